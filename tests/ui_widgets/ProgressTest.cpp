/*
 * Feeds a progress dialog with current and total counts and checks the bar, the accepted signal
 * and the cancel path. Reports are made directly, or queued from a worker thread and delivered
 * once the main thread runs its event loop. A report that reaches the total accepts the dialog,
 * and Cancel rejects it.
 */
#include "Public/CProgress.h"
#include "support/WaitTestSupport.h"

#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <thread>

namespace
{

TEST(Progress, Form)
{
    CProgress dialog;
    EXPECT_EQ(dialog.size(), QSize(374, 184));
    EXPECT_EQ(dialog.TitleWidget()->GetTitle(), "Progress");
    // The dialog is never shown in this test. isHidden() still tells a button that was hidden on
    // purpose from one that would appear with the dialog, which isVisible() could not.
    EXPECT_TRUE(dialog.OkButton()->isHidden());
    EXPECT_FALSE(dialog.CancelButton()->isHidden());
    EXPECT_EQ(dialog.ProgressBar()->value(), 0);
    EXPECT_EQ(dialog.ProgressBar()->maximum(), 100);
    EXPECT_FALSE(dialog.ProgressBar()->isTextVisible());
    EXPECT_TRUE(dialog.ProgressLabel()->text().isEmpty());
    EXPECT_EQ(dialog.ProgressBar()->geometry(), QRect(10, 50, 331, 23));
}

TEST(Progress, ReportsMoveTheBar)
{
    struct Report
    {
        int iCurrent;
        int iTotal;
        int iBar;
        bool bAccepted;
    };
    struct Row
    {
        const char* name;
        QList<Report> reports;
    };
    // The bar shows whole percent, cut off: 2 of 3 is 66. Above the total it stops at 100, as 5 of
    // 4 would be 125. A total of 0 or less leaves the last value standing.
    const Row rows[] = {
        {"thirds", {{1, 3, 33, false}, {2, 3, 66, false}, {3, 3, 100, true}}},
        {"more than the total", {{5, 4, 100, true}}},
        {"a total of 0 tells nothing", {{1, 4, 25, false}, {1, 0, 25, false}}},
        {"a negative total tells nothing", {{1, 2, 50, false}, {1, -4, 50, false}}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        CProgress dialog;
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        for (const Report& report : row.reports)
        {
            dialog.OnProgressChanged(report.iCurrent, report.iTotal);
            EXPECT_EQ(dialog.ProgressBar()->value(), report.iBar);
            // Acceptance happens within the call that reaches the total, without waiting for the
            // event loop.
            EXPECT_EQ(accepted.count(), report.bAccepted ? 1 : 0);
        }
        // The refresh timer accepts a finished dialog only once.
        const int iAccepted = row.reports.back().bAccepted ? 1 : 0;
        EXPECT_TRUE(StaysFalseFor([&] { return accepted.count() != iAccepted; }, 250));
    }
}

TEST(Progress, ReportsFromAWorkerThreadArriveQueued)
{
    CProgress dialog;
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    std::thread worker(
        [&dialog]
        {
            for (int i = 1; i <= 4; ++i)
            {
                // The queued call is matched by the type name given to Q_ARG, so it must equal the
                // slot's parameter type. The extra parentheses keep the macro from splitting the
                // value at its comma.
                QMetaObject::invokeMethod(&dialog, "OnProgressChanged", Qt::QueuedConnection,
                                          Q_ARG(ProgressInfo, (ProgressInfo{i, 4})));
            }
        });
    // The worker is finished before the event loop runs, so the four reports are still queued here
    // and wait() delivers them in order.
    worker.join();
    EXPECT_TRUE(accepted.wait(2000));
    EXPECT_EQ(dialog.ProgressBar()->value(), 100);
}

TEST(Progress, CancelEndsTheDialogOnce)
{
    CProgress dialog;
    QSignalSpy cancel(&dialog, &CProgress::SignalCancel);
    dialog.OnProgressChanged(2, 5);
    // exec() blocks, so the click is scheduled beforehand and fires inside the dialog's own event
    // loop.
    QTimer::singleShot(50, dialog.CancelButton(), &QPushButton::click);
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_EQ(cancel.count(), 1);
    // 2 of 5 gives 40, and cancelling leaves the bar there.
    EXPECT_EQ(dialog.ProgressBar()->value(), 40);
}

} // namespace
