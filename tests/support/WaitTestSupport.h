#pragma once
// Waits of widget tests that are not a wait for one result. Real time is never waited out (the layout
// check refuses qWait, LetTimePass and every sleep in tests): each of these ends on a condition.

#include "support/TimeLimitTestSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

#include <functional>

// True when fnHappened stayed false for the whole window: nothing that should not happen did. It
// returns as soon as it happens, so a fault fails at once and a pass costs the window.
inline bool StaysFalseFor(const std::function<bool()>& fnHappened, int iMs)
{
    return !QTest::qWaitFor(fnHappened, TimeLimit(iMs));
}

// True once fnValue has kept one value for iQuietMs, within iLimitMs: what was under way (paints, frames
// in flight, late notifications) has come to rest. Runs the event loop meanwhile.
template <typename Value>
bool SettlesWithin(const std::function<Value()>& fnValue, int iQuietMs, int iLimitMs = 5000)
{
    Value last = fnValue();
    QElapsedTimer since;
    since.start();
    return QTest::qWaitFor(
        [&]
        {
            const Value now = fnValue();
            if (now != last)
            {
                last = now;
                since.restart();
            }
            return since.elapsed() >= iQuietMs;
        },
        TimeLimit(iLimitMs));
}

// Delivers what is queued now (queued signals, layout requests, updates), twice, so that what the first
// round queued is delivered too.
inline void DeliverQueuedEvents()
{
    for (int i = 0; i < 2; ++i)
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}
