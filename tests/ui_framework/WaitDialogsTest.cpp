/*
 * Drives the waiting dialog, the name and log backup dialogs and a frame that runs inside a host
 * dialog, and checks how each one ends. Calls to exec() block, so the action that ends the dialog
 * is queued with a zero timer beforehand and runs inside its event loop. The name and backup
 * dialogs are merely shown, and their signals are recorded by spies. Refused input shows up as a
 * balloon, so those tests use the balloon fixture.
 */
#include "Public/CInputInfoDlg.h"
#include "Public/CLogBackup.h"
#include "Public/CMutiroleDialog.h"
#include "Public/CPathComboBox.h"
#include "Public/CPushButton.h"
#include "Public/CToolTip.h"
#include "Public/CValidateLineEdit.h"
#include "Public/ChaseDialog.h"
#include "support/UiTestSupport.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QMovie>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "BalloonFixture.h"
#include "support/TimeLimitTestSupport.h"

#include <gtest/gtest.h>

namespace
{

TEST(WaitDialog, StopRequestedBeforeExecEndsAtTheFirstPoll)
{
    ChaseDialog dialog(nullptr, ":/images/Loading.gif", "Importing devices", true);
    // The request comes before there is an event loop to end, so it must be remembered until the
    // first poll inside exec() finds it.
    dialog.SetStopChase();
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    // The upper limit is one poll interval plus 300 ms for starting and closing the dialog.
    EXPECT_LE(clock.elapsed(), TimeLimit(ChaseDialog::PollMs + 300));
}

TEST(WaitDialog, RejectRequestAndCancelBothEndWithZeroAndSignalCancel)
{
    // Both ways out must look the same to the caller: exec() returns Rejected, and the cancel
    // signal comes exactly once, not once for the click and again for the closing.
    struct Row
    {
        const char* pszName;
        std::function<void(ChaseDialog&)> act;
    } rows[] = {
        {"reject request", [](ChaseDialog& d) { d.OnSlotRejectChase(); }},
        {"Cancel button", [](ChaseDialog& d) { d.CancelButton()->click(); }},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.pszName);
        ChaseDialog dialog(nullptr, ":/images/Loading.gif", "Upgrading database", true);
        QSignalSpy cancel(&dialog, &ChaseDialog::SignalCancel);
        // The dialog is the context object, so the queued call is dropped if the dialog is gone;
        // row outlives the call because exec() returns within this pass of the loop.
        QTimer::singleShot(0, &dialog, [&dialog, &row] { row.act(dialog); });
        EXPECT_EQ(dialog.exec(), QDialog::Rejected);
        EXPECT_EQ(cancel.count(), 1);
    }
}

TEST(WaitDialog, ImmediateStopAcceptsAtOnce)
{
    ChaseDialog dialog(nullptr, ":/images/Loading.gif", "Saving", false);
    QTimer::singleShot(0, &dialog, &ChaseDialog::OnImmediatelyStopChase);
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
}

TEST(WaitDialog, WithoutCancelNoButtonsAndReturnDoesNotEndTheWait)
{
    ChaseDialog dialog(nullptr, ":/images/Loading.gif", "Importing devices", false);
    // show() returns at once, unlike exec(), so the keys can be sent from here and the dialog
    // examined after each.
    dialog.show();
    EXPECT_FALSE(dialog.BottomFrame()->isVisible());
    EXPECT_FALSE(dialog.CancelButton()->isVisible());
    EXPECT_EQ(dialog.size(), QSize(280, 190));
    // QDialog itself would act on these keys, Escape by rejecting, which would hide the dialog
    // while the work is still running.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
    {
        QTest::keyClick(&dialog, key);
        EXPECT_TRUE(dialog.isVisible()) << key;
    }
    ASSERT_NE(dialog.AnimationLabel()->movie(), nullptr);
    EXPECT_EQ(dialog.AnimationLabel()->movie()->state(), QMovie::Running);
}

using InputDialog = CBalloonFixture;

TEST_F(InputDialog, BlankNamesAreRefusedAndGoodOnesTrimmed)
{
    CInputInfoDlg dialog;
    dialog.show();
    QSignalSpy ok(&dialog, &CInputInfoDlg::ClickedOKSig);
    // Spaces alone count as empty: no signal, a balloon with the reason, and the dialog stays open
    // for another try.
    dialog.SetText("   ");
    dialog.OkButton()->click();
    EXPECT_EQ(ok.count(), 0);
    ASSERT_NE(CToolLabel::Instance(), nullptr);
    EXPECT_EQ(CToolLabel::Instance()->text(), "Name cannot be empty.");
    EXPECT_TRUE(dialog.isVisible());

    dialog.SetText("  North gate  ");
    // Return takes the same path as the OK button, and the name arrives without its outer spaces.
    QTest::keyClick(&dialog, Qt::Key_Return);
    ASSERT_EQ(ok.count(), 1);
    EXPECT_EQ(ok.at(0).at(0).toString(), "North gate");
    // The second argument is the top left corner of the name field in global coordinates.
    EXPECT_EQ(ok.at(0).at(1).toPoint(), dialog.NameEdit()->mapToGlobal(QPoint(0, 0)));
    // The receiver closes the dialog, not the dialog itself.
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(InputDialog, NameIsLimitedTo64Bytes)
{
    CInputInfoDlg dialog;
    dialog.show();
    // Each of these characters is one byte, so 64 of the 70 remain whichever codec is set.
    QTest::keyClicks(dialog.NameEdit(), QString(70, 'n'));
    EXPECT_EQ(dialog.GetText().size(), 64);
}

TEST_F(InputDialog, LogBackupNeedsAPath)
{
    CLogBackup dialog;
    dialog.show();
    QSignalSpy accepted(&dialog, &CLogBackup::SignalAccepted);
    dialog.OkButton()->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(accepted.count(), 0);
    ASSERT_NE(CToolLabel::Instance(), nullptr);
    EXPECT_EQ(CToolLabel::Instance()->text(), "File path cannot be empty.");

    dialog.PathBox()->addItem("/tmp/OperationLog.xml");
    dialog.OkButton()->click();
    ASSERT_EQ(accepted.count(), 1);
    EXPECT_EQ(accepted.at(0).at(0).toString(), "/tmp/OperationLog.xml");
    // Unlike the name dialog, this one accepts by itself once a path is there.
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.OkButton()->text(), "Backup");
}

TEST(MutiroleDialog, RunsModallyInItsHostAndIgnoresKeysWithoutOne)
{
    CMutiroleDialog frame;
    frame.resize(200, 100);
    // Without a host there is nothing to accept, and the key must neither create a host nor fail.
    QTest::keyClick(&frame, Qt::Key_Return);
    EXPECT_EQ(frame.HostDialog(), nullptr);

    // Queued before ExecInDialog, which blocks; the host is looked up when the lambda runs, as it
    // does not exist yet at this point.
    QTimer::singleShot(0, &frame, [&frame] { frame.HostDialog()->OkButton()->click(); });
    EXPECT_EQ(frame.ExecInDialog(nullptr, "Image Parameters"), 1);
    QTimer::singleShot(0, &frame,
                       [&frame]
                       {
                           // Escape must leave the host open, so the 0 below comes from the Close
                           // button.
                           QTest::keyClick(&frame, Qt::Key_Escape);
                           EXPECT_TRUE(frame.HostDialog()->isVisible());
                           frame.HostDialog()->CloseButton()->click();
                       });
    EXPECT_EQ(frame.ExecInDialog(nullptr, "Image Parameters"), 0);
    QTimer::singleShot(0, &frame, [&frame] { QTest::keyClick(&frame, Qt::Key_Return); });
    // Return on the frame counts as OK in the host and gives 1. This third run also shows that the
    // frame can be hosted again after both outcomes.
    EXPECT_EQ(frame.ExecInDialog(nullptr, "Image Parameters"), 1);
}

} // namespace
