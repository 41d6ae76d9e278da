// A page's reads and a save's writes run as one job behind the wait dialog: against a device whose call
// hangs, Cancel frees the window at once while the call goes on, the late result is dropped, and the
// page is read again on its next visit.
#include "support/ConfigRowsOnCopies.h"
#include "support/DevcfgHarness.h"
#include "support/WaitDialogCancel.h"

#include <QScopeGuard>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

using Row = CDeviceConfig;

class ConfigJobCancelTest : public CDevcfgFixture
{
protected:
    static const PageRecord& Record(CDeviceConfig& dialog, int iRow, const char* pszName)
    {
        for (const PageRecord& record : std::as_const(dialog).Page(iRow).records)
        {
            if (std::strcmp(record.pszName, pszName) == 0)
                return record;
        }
        static const PageRecord none;
        ADD_FAILURE() << "no record " << pszName;
        return none;
    }
};

// A page whose read hangs: Cancel frees the window at once, the page stays unread (disabled) and the
// late record is not taken; the next visit reads it and the page is shown as read.
TEST_F(ConfigJobCancelTest, ACancelledReadLeavesThePageUnreadUntilItsNextVisit)
{
    int id = -1;
    const auto hDevice = AddProfileDevice(196, "192.0.2.120", &id);
    const std::vector<uint8_t> vecDevice = Peek(id, 1034);
    ASSERT_TRUE(RunDialog(
        hDevice,
        [&](CDeviceConfig& dialog)
        {
            auto release = qScopeGuard([] { QuadrelSim::ReleaseHangs(); });
            QuadrelSim::InjectFault({"QDR_GetDVRConfig", 0, -1, 1, -1, 1034, 0});
            const CancelledWait cancelled = CancelWhileHung([&] { ShowPage(dialog, Row::ROW_EXCEPTION); });
            ExpectFreedAtOnce(cancelled);
            QWidget* pPage = Form(dialog).m_pStackedWidget->widget(Row::ROW_EXCEPTION);
            EXPECT_FALSE(dialog.Page(Row::ROW_EXCEPTION).IsLoaded());
            EXPECT_FALSE(pPage->isEnabled()) << "shown as an unread page";

            ReleaseAndWait("QDR_GetDVRConfig");
            const CRecordView late = Record(dialog, Row::ROW_EXCEPTION, "exceptions").view();
            EXPECT_TRUE(
                std::all_of(late.pFetched, late.pFetched + late.nSize, [](uint8_t b) { return b == 0; }))
                << "the late read is dropped";
            EXPECT_FALSE(dialog.Page(Row::ROW_EXCEPTION).IsLoaded());

            ShowPage(dialog, Row::ROW_GENERAL);
            QuadrelSim::ClearJournal();
            ShowPage(dialog, Row::ROW_EXCEPTION);
            EXPECT_EQ(JournalGets(), std::vector<std::string>{"1034/-1"}) << "the next visit reads again";
            EXPECT_TRUE(dialog.Page(Row::ROW_EXCEPTION).IsEditable());
            EXPECT_TRUE(pPage->isEnabled());
            const CRecordView read = Record(dialog, Row::ROW_EXCEPTION, "exceptions").view();
            ASSERT_EQ(read.nSize, vecDevice.size());
            EXPECT_TRUE(std::equal(read.pFetched, read.pFetched + read.nSize, vecDevice.begin()));
        }));
}

// A save whose write hangs: Cancel frees the window at once, nothing is reported or taken as written,
// and the record still differs; a later save writes it and reports it.
TEST_F(ConfigJobCancelTest, ACancelledSaveTakesNothingAsWritten)
{
    int id = -1;
    const auto hDevice = AddProfileDevice(196, "192.0.2.121", &id);
    ASSERT_TRUE(RunDialog(hDevice,
                          [&](CDeviceConfig& dialog)
                          {
                              auto release = qScopeGuard([] { QuadrelSim::ReleaseHangs(); });
                              for (const int iRow : {Row::ROW_EXCEPTION, Row::ROW_NETWORK, Row::ROW_OTHER})
                                  ShowPage(dialog, iRow);
                              FillValid(dialog, true);
                              Edit(dialog, Row::ROW_EXCEPTION, "exceptions", 3000, 0x5A);
                              const QString strNoticeBefore = Notices()->LastNotice();
                              QuadrelSim::InjectFault({"QDR_SetDVRConfig", 0, -1, 1, -1, 1035, 0});
                              QuadrelSim::ClearJournal();
                              const CancelledWait cancelled = CancelWhileHung([&] { Save(dialog); });
                              ExpectFreedAtOnce(cancelled);

                              ReleaseAndWait("QDR_SetDVRConfig");
                              EXPECT_EQ(Peek(id, 1034)[3000], 0x5A)
                                  << "the device took the write that was under way";
                              EXPECT_TRUE(Record(dialog, Row::ROW_EXCEPTION, "exceptions").Differs())
                                  << "nothing is taken as written";
                              EXPECT_EQ(Notices()->LastNotice(), strNoticeBefore)
                                  << "no report after a cancelled save";

                              QuadrelSim::ClearJournal();
                              Save(dialog);
                              EXPECT_EQ(JournalSets(), std::vector<std::string>{"1035/-1"});
                              EXPECT_EQ(Notices()->LastNotice(), "Save successful.");
                              EXPECT_FALSE(Record(dialog, Row::ROW_EXCEPTION, "exceptions").Differs());
                          }));
    EXPECT_EQ(LoggedRows(1213, "Exception Param Configuration"), 1) << "logged once, for the reported write";
}

// No row of the device dialog's pages reaches into its records from a worker, and none is left to the
// GUI thread: every row that calls the device is run on copies.
TEST_F(ConfigJobCancelTest, EveryRowOfTheDeviceDialogCallsTheDeviceOnCopies)
{
    const auto hDevice = AddProfileDevice(196, "192.0.2.122");
    ASSERT_TRUE(RunDialog(hDevice,
                          [&](CDeviceConfig& dialog)
                          {
                              for (int iRow = 0; iRow < Row::ROW_COUNT; ++iRow)
                                  ShowPage(dialog, iRow);
                              ExpectEveryRowOnCopies(dialog);
                          }));
}

} // namespace
