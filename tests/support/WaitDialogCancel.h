#pragma once
// Cancelling a job behind the wait dialog while the simulated world holds its call: how soon the window
// was free, the GUI thread's longest stall meanwhile, and the calls still held, as a test measures them.

#include "Public/CPushButton.h"
#include "Public/ChaseDialog.h"
#include "support/GuiGapProbe.h"
#include "support/ModalTestSupport.h"
#include "support/TimeLimitTestSupport.h"
#include "support/WaitTestSupport.h"

#include <quadrel/SimControl.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

struct CancelledWait
{
    qint64 i64FreedMs = -1;    // Cancel clicked to the window's own call returning; -1: no wait dialog
    qint64 i64LongestGap = -1; // the GUI thread's longest stall meanwhile
    int iHanging = 0;          // calls still held when the window was free again
};

// Runs fnStart (which opens the wait dialog), clicks the dialog's Cancel once the dialog shows (after
// ChaseDialog::ShowDelayMs) and the world holds a call, and measures until fnStart returns.
inline CancelledWait CancelWhileHung(const std::function<void()>& fnStart)
{
    CancelledWait result;
    CGuiGapProbe probe;
    QElapsedTimer freed;
    bool bClicked = false;
    WhenModal<ChaseDialog>(
        [&](ChaseDialog* pChase)
        {
            EXPECT_TRUE(QTest::qWaitFor([pChase]
                                        { return pChase->isVisible() && QuadrelSim::HangingCalls() >= 1; },
                                        TimeLimit(5000)));
            if (pChase->CancelButton() == nullptr)
            {
                ADD_FAILURE() << "the wait dialog has no Cancel";
                return;
            }
            probe.Restart();
            freed.start();
            bClicked = true;
            QTest::mouseClick(pChase->CancelButton(), Qt::LeftButton);
        });
    fnStart();
    if (!bClicked)
        return result;
    result.i64FreedMs = freed.elapsed();
    result.i64LongestGap = probe.LongestGapMs();
    result.iHanging = QuadrelSim::HangingCalls();
    return result;
}

// Runs fnFree (the window's own Cancel or Close, clicked while the world holds a call) and measures as
// CancelWhileHung does, the GUI thread's gap from the probe's start.
inline CancelledWait FreeWhileHung(const CGuiGapProbe& probe, const std::function<void()>& fnFree)
{
    CancelledWait result;
    QElapsedTimer freed;
    freed.start();
    fnFree();
    result.i64FreedMs = freed.elapsed();
    result.i64LongestGap = probe.LongestGapMs();
    result.iHanging = QuadrelSim::HangingCalls();
    return result;
}

// Lets the held calls go and waits for the pool's workers when the test ends, however it ends; dismissed
// where the test lets them go itself.
inline auto ReleaseHangsAtEnd()
{
    return qScopeGuard(
        []
        {
            QuadrelSim::ReleaseHangs();
            QThreadPool::globalInstance()->waitForDone(TimeLimit(10000));
        });
}

// Cancel freed the window within the measures, the call still running.
inline void ExpectFreedAtOnce(const CancelledWait& cancelled)
{
    ASSERT_GE(cancelled.i64FreedMs, 0) << "no wait dialog was cancelled";
    // The measures go into the test's report (--gtest_output=xml) for the record.
    ::testing::Test::RecordProperty("freed_ms", std::to_string(cancelled.i64FreedMs));
    ::testing::Test::RecordProperty("longest_gap_ms", std::to_string(cancelled.i64LongestGap));
    EXPECT_LT(cancelled.i64FreedMs, TimeLimit(100));
    EXPECT_LT(cancelled.i64LongestGap, TimeLimit(50));
    EXPECT_GE(cancelled.iHanging, 1) << "the call still runs";
}

// Lets the held calls go and waits until one of strFunction came back, its late result posted.
inline void ReleaseAndWait(const std::string& strFunction)
{
    QuadrelSim::ReleaseHangs();
    EXPECT_TRUE(QTest::qWaitFor(
        [&]
        {
            const std::vector<QuadrelSim::JournalEntry> journal = QuadrelSim::Journal();
            return QuadrelSim::HangingCalls() == 0 &&
                   std::any_of(journal.begin(), journal.end(),
                               [&](const QuadrelSim::JournalEntry& entry)
                               { return entry.function == strFunction && entry.endMs != 0; });
        },
        TimeLimit(5000)));
    // What the worker hands back waits in the GUI thread's queue.
    DeliverQueuedEvents();
}

struct HeldWait
{
    bool bHeld = false;        // a wait dialog showed while the world held a call
    bool bCancelShown = false; // that dialog offered Cancel
    qint64 i64LongestGap = -1; // the GUI thread's longest stall while the call was held
    int iHanging = 0;          // calls held at the end of that time
};

// Runs fnStart; once a wait dialog shows while the world holds a call (the dialogs of jobs before it are
// let by), turns the event loop a few times measuring the GUI thread, runs fnMeanwhile, then lets the
// held calls go, and measures until fnStart returns.
inline HeldWait ReleaseWhileHeld(const std::function<void()>& fnStart,
                                 const std::function<void()>& fnMeanwhile = {})
{
    HeldWait result;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &watch,
                     [&]
                     {
                         auto* pWait = qobject_cast<ChaseDialog*>(QApplication::activeModalWidget());
                         if (pWait == nullptr || QuadrelSim::HangingCalls() < 1)
                             return;
                         watch.stop();
                         result.bHeld = true;
                         result.bCancelShown =
                             pWait->CancelButton() != nullptr && pWait->CancelButton()->isVisible();
                         CGuiGapProbe probe;
                         int iTurns = 0;
                         EXPECT_TRUE(QTest::qWaitFor([&] { return ++iTurns > 5; }, TimeLimit(1000)));
                         result.i64LongestGap = probe.LongestGapMs();
                         result.iHanging = QuadrelSim::HangingCalls();
                         if (fnMeanwhile)
                             fnMeanwhile();
                         QuadrelSim::ReleaseHangs();
                     });
    watch.start(10);
    fnStart();
    return result;
}

// A call the device cannot stop: its wait dialog has no Cancel and the window kept answering while held.
inline void ExpectAnsweringWithoutCancel(const HeldWait& held)
{
    ASSERT_TRUE(held.bHeld) << "no wait dialog showed while the call was held";
    ::testing::Test::RecordProperty("longest_gap_ms", std::to_string(held.i64LongestGap));
    EXPECT_FALSE(held.bCancelShown) << "the device cannot stop it";
    EXPECT_LT(held.i64LongestGap, TimeLimit(50));
    EXPECT_GE(held.iHanging, 1) << "the call was still held";
}
