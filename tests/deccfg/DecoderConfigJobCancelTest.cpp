// A decoder page's reads and a save's writes run as one job behind the wait dialog, on copies of the
// records: against a decoder whose call hangs, Cancel frees the window at once while the call goes on,
// the late result is dropped, and the page is read again on its next visit.
#include "DecoderConfigHarness.h"

#include "support/ConfigRowsOnCopies.h"
#include "support/WaitDialogCancel.h"

#include <QLineEdit>
#include <QScopeGuard>
#include <QStackedWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace
{

using Wallux::CDecoderConfig;

class DecoderJobCancel : public CDecoderConfigFixture
{
protected:
    // A hang of a call of the function for the command, after iSkip such calls passed.
    static void Hang(const char* pszFunction, uint32_t nCommand, int iSkip = 0)
    {
        QuadrelSim::Fault hang;
        hang.function = pszFunction;
        hang.delayMs = -1;
        hang.command = nCommand;
        hang.skip = iSkip;
        QuadrelSim::InjectFault(hang);
    }
    // Lets the held call go and waits until it came back ("command/channel"), what the worker hands
    // over delivered.
    static void ReleaseAndWaitFor(const std::string& strFunction, const std::string& strCall)
    {
        QuadrelSim::ReleaseHangs();
        EXPECT_TRUE(QTest::qWaitFor(
            [&]
            {
                for (const QuadrelSim::JournalEntry& entry : QuadrelSim::Journal())
                {
                    if (entry.function == strFunction && entry.endMs != 0 &&
                        Argument(entry.arguments, "command") + "/" + Argument(entry.arguments, "channel") ==
                            strCall)
                        return true;
                }
                return false;
            },
            TimeLimit(5000)));
        DeliverQueuedEvents();
    }
    // Nothing a visit reads has reached the page's fetched copies.
    static bool NothingTaken(const CDecoderConfig& dialog, int iPage)
    {
        for (const PageRecord& record : std::as_const(dialog).Page(iPage).records)
        {
            const CRecordView view = record.view ? record.view() : CRecordView();
            if (record.bReadOnVisit && !std::all_of(view.pFetched, view.pFetched + view.nSize,
                                                    [](uint8_t byte) { return byte == 0; }))
                return false;
        }
        return true;
    }
    static bool Contains(const std::vector<std::string>& vecCalls, const std::string& strCall)
    {
        return std::find(vecCalls.begin(), vecCalls.end(), strCall) != vecCalls.end();
    }
};

// A page and the last read of its visit, which the decoder holds.
struct HeldRead
{
    const char* pszName;
    int iPage;
    uint32_t nCommand;
    int32_t iChannel = -1;
    int iSkip = 0; // the command's reads before it
    std::string Call() const { return std::to_string(nCommand) + "/" + std::to_string(iChannel); }
};

void PrintTo(const HeldRead& held, std::ostream* pStream)
{
    *pStream << held.pszName;
}

class DecoderReadCancel : public DecoderJobCancel, public ::testing::WithParamInterface<HeldRead>
{
};

// Cancel frees the window at once; the page stays unread and disabled, and the late records are not
// taken; the next visit reads the page again and it takes edits.
TEST_P(DecoderReadCancel, ACancelledReadLeavesThePageUnreadUntilItsNextVisit)
{
    const HeldRead& held = GetParam();
    const auto hDecoder = AddProfile(701, "192.0.2.91", nullptr,
                                     [](QuadrelSim::DeviceSetup& setup)
                                     {
                                         setup.alarmInCount = 4;
                                         setup.alarmOutCount = 2;
                                     });
    ASSERT_TRUE(RunDialog(hDecoder,
                          [&](CDecoderConfig& dialog)
                          {
                              const auto release = qScopeGuard([] { QuadrelSim::ReleaseHangs(); });
                              CDecoderAnswers answers;
                              Hang("QDR_GetDVRConfig", held.nCommand, held.iSkip);
                              ExpectFreedAtOnce(CancelWhileHung([&] { ShowPage(dialog, held.iPage); }));
                              QWidget* pPage = Form(dialog).m_pStackedWidget->widget(held.iPage);
                              EXPECT_FALSE(std::as_const(dialog).Page(held.iPage).IsLoaded());
                              EXPECT_FALSE(pPage->isEnabled()) << "shown as an unread page";

                              ReleaseAndWaitFor("QDR_GetDVRConfig", held.Call());
                              EXPECT_TRUE(NothingTaken(dialog, held.iPage)) << "the late read is dropped";
                              EXPECT_FALSE(std::as_const(dialog).Page(held.iPage).IsLoaded());

                              ShowPage(dialog, CDecoderConfig::ROW_STATUS);
                              QuadrelSim::ClearJournal();
                              ShowPage(dialog, held.iPage);
                              const std::vector<std::string> vecGets = JournalGets();
                              EXPECT_TRUE(Contains(vecGets, held.Call()))
                                  << "the next visit reads again: " << ::testing::PrintToString(vecGets);
                              EXPECT_TRUE(std::as_const(dialog).Page(held.iPage).IsEditable());
                              EXPECT_TRUE(pPage->isEnabled());
                              EXPECT_FALSE(NothingTaken(dialog, held.iPage));
                          }));
}

INSTANTIATE_TEST_SUITE_P(Pages, DecoderReadCancel,
                         ::testing::Values(HeldRead{"Network", CDecoderConfig::ROW_NETWORK, 1010},
                                           HeldRead{"Alarm", CDecoderConfig::ROW_ALARM, 1248, 3, 3},
                                           HeldRead{"User", CDecoderConfig::ROW_USER, 1006},
                                           HeldRead{"Exception", CDecoderConfig::ROW_EXCEPTION, 1034},
                                           HeldRead{"Other", CDecoderConfig::ROW_OTHER, 1710}),
                         [](const ::testing::TestParamInfo<HeldRead>& info) { return info.param.pszName; });

// A save whose write hangs: Cancel frees the window at once; nothing is reported or taken as written
// (the decoder keeps what it took before), and the next save writes both pages again and reports.
TEST_F(DecoderJobCancel, ACancelledSaveTakesNothingAsWrittenAndReportsNothing)
{
    int id = -1;
    const auto hDecoder = AddProfile(701, "192.0.2.92", &id);
    ASSERT_TRUE(RunDialog(
        hDecoder,
        [&](CDecoderConfig& dialog)
        {
            const auto release = qScopeGuard([] { QuadrelSim::ReleaseHangs(); });
            // The User page read: the save's right check needs no read of its own.
            for (const int iPage :
                 {CDecoderConfig::ROW_GENERAL, CDecoderConfig::ROW_NETWORK, CDecoderConfig::ROW_USER})
                ShowPage(dialog, iPage);
            SetText(Form(dialog).m_plineEdit_DeviceName, "Hall decoder");
            SetText(Form(dialog).m_plineEdit_DevicePort, "8020");
            CDecoderAnswers answers;
            Hang("QDR_SetDVRConfig", 1001);
            QuadrelSim::ClearJournal();
            ExpectFreedAtOnce(CancelWhileHung([&] { Save(dialog); }));

            ReleaseAndWaitFor("QDR_SetDVRConfig", "1001/-1");
            EXPECT_EQ(JournalSets(), (std::vector<std::string>{"1101/-1", "1001/-1"}));
            const std::vector<uint8_t> vecDevice = Peek(id, 1100);
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(vecDevice.data()) + 4, 12), "Hall decoder")
                << "the decoder took the write under way";
            EXPECT_TRUE(answers.Notices().isEmpty()) << "no report after a cancelled save";
            EXPECT_TRUE(answers.Questions().isEmpty());

            QuadrelSim::ClearJournal();
            Save(dialog);
            EXPECT_EQ(JournalSets(), (std::vector<std::string>{"1101/-1", "1001/-1"}))
                << "nothing was taken as written";
            EXPECT_EQ(answers.Notices(), QStringList{"Save successful."});
            QuadrelSim::ClearJournal();
            Save(dialog);
            EXPECT_TRUE(JournalSets().empty());
        }));
}

// The save's right check reads the user table when the User page was never shown: a held read is
// cancelled at once, saves nothing and says nothing; the next save reads the table again and saves.
TEST_F(DecoderJobCancel, ACancelledReadOfTheRightTableSavesNothing)
{
    const auto hDecoder = AddProfile(701, "192.0.2.93");
    ASSERT_TRUE(RunDialog(hDecoder,
                          [&](CDecoderConfig& dialog)
                          {
                              const auto release = qScopeGuard([] { QuadrelSim::ReleaseHangs(); });
                              ShowPage(dialog, CDecoderConfig::ROW_GENERAL);
                              SetText(Form(dialog).m_plineEdit_DeviceName, "Hall decoder");
                              CDecoderAnswers answers;
                              Hang("QDR_GetDVRConfig", 1006);
                              QuadrelSim::ClearJournal();
                              ExpectFreedAtOnce(CancelWhileHung([&] { Save(dialog); }));
                              ReleaseAndWaitFor("QDR_GetDVRConfig", "1006/-1");
                              EXPECT_TRUE(JournalSets().empty());
                              EXPECT_TRUE(answers.Notices().isEmpty());

                              QuadrelSim::ClearJournal();
                              Save(dialog);
                              EXPECT_EQ(JournalGets(), std::vector<std::string>{"1006/-1"});
                              EXPECT_EQ(JournalSets(), std::vector<std::string>{"1101/-1"});
                              EXPECT_EQ(answers.Notices(), QStringList{"Save successful."});
                          }));
}

// No row of the decoder dialog's pages reaches into its records from a worker: every row that calls
// the decoder runs on copies, so every page's read and every save is a job of the wait dialog.
TEST_F(DecoderJobCancel, EveryRowCallsTheDecoderOnCopies)
{
    const auto hDecoder = AddProfile(701, "192.0.2.94");
    ASSERT_TRUE(RunDialog(hDecoder, [&](CDecoderConfig& dialog) { ExpectEveryRowOnCopies(dialog); }));
}

} // namespace
