#pragma once
// Waits of tests that are not a wait for something to happen. A bare QTest::qWait is refused by the
// layout check: every wait says what it is for.

#include <QTest>

#include <functional>

// True when fnHappened stayed false for the whole window: nothing that should not happen did. It
// returns as soon as it happens, so a fault fails at once and a pass costs the window.
inline bool StaysFalseFor(const std::function<bool()>& fnHappened, int iMs)
{
    return !QTest::qWaitFor(fnHappened, iMs);
}

// Runs the event loop for a span in which the code under test works on its own timer (a screen
// settling for a photograph, a worker's passes, the double-click interval). Not a wait for a result.
inline void LetTimePass(int iMs)
{
    static_cast<void>(QTest::qWaitFor([] { return false; }, iMs));
}
