#pragma once
// A search held by a hung device call: the hang is staged on construction, every held call is let go
// and the workers waited for on destruction (no test leaves a thread behind), and Leave measures how the
// window answers once the operator left the search while the call is still held.

#include "support/GuiGapProbe.h"
#include "support/TimeLimitTestSupport.h"
#include "support/WaitTestSupport.h"

#include <quadrel/SimControl.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <functional>

class CHeldSearch
{
public:
    explicit CHeldSearch(const QuadrelSim::Fault& fault) { QuadrelSim::InjectFault(fault); }
    ~CHeldSearch()
    {
        LetGo();
        QuadrelSim::ClearFaults();
    }
    CHeldSearch(const CHeldSearch&) = delete;
    CHeldSearch& operator=(const CHeldSearch&) = delete;

    // Times leave (a cancel, the window closing): the window is free at once, the GUI thread keeps its
    // pace, and the call still runs in the world.
    static void Leave(const std::function<void()>& leave)
    {
        CGuiGapProbe probe;
        QElapsedTimer clock;
        clock.start();
        leave();
        const qint64 i64FreedMs = clock.elapsed();
        EXPECT_LT(i64FreedMs, TimeLimit(100));
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the window is free";
        EXPECT_TRUE(QTest::qWaitFor([&] { return clock.elapsed() > 150; }, TimeLimit(1000)));
        EXPECT_LT(probe.LongestGapMs(), TimeLimit(50));
        EXPECT_GE(QuadrelSim::HangingCalls(), 1) << "the call still runs";
        ::testing::Test::RecordProperty("freed_ms", static_cast<int>(i64FreedMs));
        ::testing::Test::RecordProperty("longest_gui_gap_ms", static_cast<int>(probe.LongestGapMs()));
    }

    // Lets the held call go and waits for the workers; what they handed over last is taken.
    static void LetGo()
    {
        QuadrelSim::ReleaseHangs();
        EXPECT_TRUE(QThreadPool::globalInstance()->waitForDone(TimeLimit(10000)));
        DeliverQueuedEvents();
    }
};
