// The decoder configuration dialog's frame over the simulated decoders: opening, the right checks of
// saving (the decoder's own account table on both the Save button and the close path, and the library's
// gate), the close question and the card server's reduced pages.
#include "DecoderConfigHarness.h"

#include "Public/ChaseDialog.h"
#include "support/GuiGapProbe.h"
#include "support/TimeLimitTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QScopeGuard>

#include <gtest/gtest.h>

namespace
{

using Wallux::CDecoderConfig;

// Adds to the shared fixture a device setup with a restricted account. It is handed to AddProfile,
// which applies it before the decoder enters the simulated world.
class DecoderConfigFrame : public CDecoderConfigFixture
{
protected:
    // The decoder's account lacks the right to change parameters.
    static void WithoutParameterRight(QuadrelSim::DeviceSetup& setup)
    {
        // The assignment replaces the whole list, so no other account is left that could carry the
        // right.
        setup.users = {{kUser, kPassword, 1, {0, 4}}};
    }
};

// The right checks of saving, beside the pages' round trips.
using ConfigPageRoundTripRights = DecoderConfigFrame;

// Both rounds use the same decoder but open a new dialog, so the refused edit of the first round
// does not carry over into the second.
TEST_F(ConfigPageRoundTripRights, AnAccountWithoutTheParameterRightSavesNothingOnEitherPath)
{
    const auto hDecoder = AddProfile(701, "192.0.2.62", nullptr, WithoutParameterRight);
    for (const bool bClosePath : {false, true})
    {
        SCOPED_TRACE(bClosePath ? "close" : "save");
        QStringList lstNotices;
        std::vector<std::string> vecSets;
        ASSERT_TRUE(RunDialog(hDecoder,
                              [&](CDecoderConfig& dialog)
                              {
                                  // The User page is never shown: the table is read for the check.
                                  ShowPage(dialog, CDecoderConfig::ROW_GENERAL);
                                  // The edit gives both paths something to save; without a change,
                                  // an empty list of writes would prove nothing.
                                  SetText(Form(dialog).m_plineEdit_DeviceName, "Renamed");
                                  QuadrelSim::ClearJournal();
                                  // Has to live while Save or Close runs. With the default
                                  // argument it clicks OK on every question box, so the close path
                                  // goes on to try the save.
                                  CDecoderAnswers answers;
                                  if (bClosePath)
                                      Close(dialog);
                                  else
                                      Save(dialog);
                                  // The answers object ends with this step, so its notices are
                                  // copied out for the checks that follow the dialog.
                                  lstNotices = answers.Notices();
                                  vecSets = JournalSets();
                              }));
        EXPECT_TRUE(vecSets.empty());
        EXPECT_EQ(QStringList{"Failed to save decoder, Reason:No privilege."}, lstNotices);
    }
}

TEST_F(ConfigPageRoundTripRights, WithoutTheDecoderManagementRightTheLibrarySendsNoChange)
{
    const auto hDecoder = AddProfile(27, "192.0.2.63");
    // Withdraws the right that the fixture's SetUp granted. The decoder's own account is left as
    // it was, so the refusal can only come from the library's side.
    Vexmira::CSingleton<Wallux::CWallRights>::GetInstance()->SetDecoderManageRight(false);
    QStringList lstNotices;
    std::vector<std::string> vecSets;
    ASSERT_TRUE(RunDialog(hDecoder,
                          [&](CDecoderConfig& dialog)
                          {
                              ShowPage(dialog, CDecoderConfig::ROW_GENERAL);
                              // Showing the User page reads the account table beforehand, so the
                              // save needs no read of its own for the right check.
                              ShowPage(dialog, CDecoderConfig::ROW_USER);
                              SetText(Form(dialog).m_plineEdit_DeviceName, "Renamed");
                              QuadrelSim::ClearJournal();
                              CDecoderAnswers answers;
                              Save(dialog);
                              lstNotices = answers.Notices();
                              vecSets = JournalSets();
                          }));
    EXPECT_TRUE(vecSets.empty());
    // The text names the page that failed and not a missing privilege, which sets this refusal
    // apart from the one by the decoder's account table. The blank at the end belongs to it.
    EXPECT_EQ(QStringList{"Save failed! Error item:General "}, lstNotices);
}

TEST_F(DecoderConfigFrame, ClosingWithAnEditAsksAndCancelDropsIt)
{
    const auto hDecoder = AddProfile(706, "192.0.2.64");
    QStringList lstQuestions;
    std::vector<std::string> vecSets;
    ASSERT_TRUE(RunDialog(hDecoder,
                          [&](CDecoderConfig& dialog)
                          {
                              ShowPage(dialog, CDecoderConfig::ROW_NETWORK);
                              SetText(Form(dialog).m_plineEdit_DevicePort, "8020");
                              QuadrelSim::ClearJournal();
                              // Zero means Cancel from the first question on: once its text is
                              // stored the list holds 1 entry, 1 > 0, and the box is closed
                              // instead of confirmed.
                              CDecoderAnswers answers(0);
                              Close(dialog);
                              lstQuestions = answers.Questions();
                              vecSets = JournalSets();
                              // Must be checked inside the steps, because RunDialog itself closes
                              // a dialog that is still visible after them.
                              EXPECT_FALSE(dialog.isVisible());
                          }));
    EXPECT_EQ(QStringList{"Do you want to save the modified settings?"}, lstQuestions);
    EXPECT_TRUE(vecSets.empty());
}

TEST_F(DecoderConfigFrame, ACardServerShowsItsReducedPages)
{
    // The device type 201 is what selects the reduced form; the other tests here use other types.
    const auto hDecoder = AddProfile(201, "192.0.2.65");
    ASSERT_TRUE(RunDialog(hDecoder,
                          [&](CDecoderConfig& dialog)
                          {
                              Ui_DecodeWndConfig& ui = Form(dialog);
                              EXPECT_TRUE(ui.m_pListWidget->item(CDecoderConfig::ROW_ALARM)->isHidden());
                              EXPECT_TRUE(ui.m_pListWidget->item(CDecoderConfig::ROW_OTHER)->isHidden());
                              EXPECT_FALSE(ui.m_pListWidget->item(CDecoderConfig::ROW_LOG)->isHidden());
                              EXPECT_EQ(2, ui.m_pcomboBox_ExceptionType->count());
                              EXPECT_FALSE(ui.m_pcomboBox_NICType->isEnabled());
                              EXPECT_FALSE(ui.m_plineEdit_DeviceNumber->isEnabled());
                              // Collecting the texts lets one comparison cover the number of
                              // entries, their wording and their order.
                              QStringList majors;
                              for (int i = 0; i < ui.m_pMainTypecomboBox->count(); ++i)
                                  majors << ui.m_pMainTypecomboBox->itemText(i);
                              EXPECT_EQ((QStringList{"All", "Exception", "Operation"}), majors);
                              Close(dialog);
                          }));
}

TEST_F(DecoderConfigFrame, ADecoderThatCannotBeReadDoesNotOpen)
{
    const auto hDecoder = AddProfile(701, "192.0.2.66");
    // Set only after AddProfile has logged the decoder in, so that the failure is left for the
    // dialog's own first read.
    QuadrelSim::FailNext("QDR_GetDVRConfig", 10);
    CDecoderAnswers answers;
    // The steps are empty because they must not run: RunDialog gives false when the dialog did not
    // open.
    EXPECT_FALSE(RunDialog(hDecoder, [](CDecoderConfig&) {}));
    EXPECT_EQ(QStringList{"Login failed!"}, answers.Notices());
}

// The first read hangs: the dialog waits behind the wait dialog, whose Cancel frees the window at once
// while the decoder still holds the call; nothing opens and nothing is said.
TEST_F(DecoderConfigFrame, ADecoderThatDoesNotAnswerIsLeftAtTheWaitDialog)
{
    const auto hDecoder = AddProfile(701, "192.0.2.67");
    QuadrelSim::Fault hang;
    hang.function = "QDR_GetDVRConfig";
    // A delay of -1 holds the call until ReleaseHangs is called, not for a length of time.
    hang.delayMs = -1;
    QuadrelSim::InjectFault(hang);
    // Frees the held call on every way out of the test, since a worker left inside it would never
    // finish.
    const auto release = qScopeGuard([] { QuadrelSim::ReleaseHangs(); });
    CDecoderAnswers answers;
    CGuiGapProbe probe;
    bool bHeld = false;
    QElapsedTimer cancel;
    // Queued before RunDialog because that call blocks; the timer fires from the event loop that
    // runs while the wait dialog is up.
    QTimer::singleShot(0,
                       [&]
                       {
                           ChaseDialog* pWait = nullptr;
                           bHeld = QTest::qWaitFor(
                               [&]
                               {
                                   pWait = qobject_cast<ChaseDialog*>(QApplication::activeModalWidget());
                                   // Both conditions are needed: a click made before the decoder
                                   // holds the call would not show that Cancel works during a
                                   // hang.
                                   return pWait != nullptr && QuadrelSim::HangingCalls() >= 1;
                               },
                               TimeLimit(5000));
                           // From here on: building the dialog's form before the wait is no device's doing.
                           probe.Restart();
                           cancel.start();
                           // The wait above can time out without a dialog, and bHeld then reports
                           // it.
                           if (pWait != nullptr)
                               QTest::mouseClick(pWait->CancelButton(), Qt::LeftButton);
                       });
    EXPECT_FALSE(RunDialog(hDecoder, [](CDecoderConfig&) {}));
    EXPECT_TRUE(bHeld);
    // The clock runs from just before the click until RunDialog has returned, so it covers the
    // whole way out of the dialog.
    EXPECT_LT(cancel.elapsed(), TimeLimit(100));
    EXPECT_LT(probe.LongestGapMs(), TimeLimit(50));
    // The call is still held at this point, which proves that the window was freed by Cancel and
    // not by an answer.
    EXPECT_GE(QuadrelSim::HangingCalls(), 1);
    EXPECT_TRUE(answers.Notices().isEmpty());

    // The worker's last read ends it: the world stays until then.
    QuadrelSim::ReleaseHangs();
    EXPECT_TRUE(QTest::qWaitFor(
        []
        {
            // The journal is read afresh on each poll. A refused read would be listed as
            // "1060/-1=0" and would not match, so only a successful one ends the wait.
            const std::vector<std::string> vecGets = JournalGets();
            return std::find(vecGets.begin(), vecGets.end(), "1060/-1") != vecGets.end();
        },
        TimeLimit(5000)));
}

} // namespace
