// The NVR dialog's page reads and its save run as jobs behind the wait dialog: against an NVR whose call
// hangs, Cancel frees the window at once while the call goes on, and the late result is dropped.
#include "NVRConfigFixture.h"
#include "support/WaitDialogCancel.h"

#include <QLineEdit>
#include <QScopeGuard>

#include <string>
#include <vector>

namespace
{

using Row = CNVRConfig;

class NVRJobCancel : public CNVRConfigFixture
{
};

// A page whose read hangs stays unloaded after Cancel, takes nothing of the late read, and is read on
// its next visit.
TEST_F(NVRJobCancel, ACancelledReadLeavesThePageUnloadedUntilItsNextVisit)
{
    AddMainNVR();
    ASSERT_TRUE(RunConfig(
        [&](CNVRConfig& dialog)
        {
            auto release = qScopeGuard([] { QuadrelSim::ReleaseHangs(); });
            QuadrelSim::InjectFault({"QDR_GetDVRConfig", 0, -1, 1, -1, 1034, 0});
            ExpectFreedAtOnce(CancelWhileHung([&] { ShowPage(dialog, Row::ROW_EXCEPTION); }));
            EXPECT_FALSE(dialog.IsPageLoaded(Row::ROW_EXCEPTION));

            ReleaseAndWait("QDR_GetDVRConfig");
            EXPECT_FALSE(dialog.IsPageLoaded(Row::ROW_EXCEPTION)) << "the late read is dropped";
            EXPECT_FALSE(dialog.IsPageFailed(Row::ROW_EXCEPTION));

            ShowPage(dialog, Row::ROW_GENERAL);
            QuadrelSim::ClearJournal();
            ShowPage(dialog, Row::ROW_EXCEPTION);
            EXPECT_EQ(QuadrelSim::CountCalls("QDR_GetDVRConfig"), 1) << "the next visit reads again";
            EXPECT_TRUE(dialog.IsPageLoaded(Row::ROW_EXCEPTION));
            EXPECT_FALSE(dialog.IsPageFailed(Row::ROW_EXCEPTION));
        }));
}

// A save whose write hangs: Cancel frees the window, nothing is reported or taken as written, and the
// next save sends the block again.
TEST_F(NVRJobCancel, ACancelledSaveTakesNothingAsWritten)
{
    AddMainNVR();
    ASSERT_TRUE(RunConfig(
        [&](CNVRConfig& dialog)
        {
            auto release = qScopeGuard([] { QuadrelSim::ReleaseHangs(); });
            // The User page read: the save's right check needs no job of its own before the writes.
            ShowPage(dialog, Row::ROW_USER);
            ShowPage(dialog, Row::ROW_GENERAL);
            Form(dialog).m_plineEdit_DeviceName->setText("Renamed");
            const QString strNoticeBefore = LastNotice();
            QuadrelSim::InjectFault({"QDR_SetDVRConfig", 0, -1, 1, -1, 0, 0});
            ExpectFreedAtOnce(CancelWhileHung([&] { Save(dialog); }));

            ReleaseAndWait("QDR_SetDVRConfig");
            EXPECT_EQ(LastNotice(), strNoticeBefore) << "no report after a cancelled save";
            EXPECT_EQ(dialog.SaveResult(CNVRConfig::SAVE_GENERAL), 0);

            QuadrelSim::ClearJournal();
            CNVRBoxes boxes(0);
            Save(dialog);
            EXPECT_EQ(JournalSets().size(), 1u) << "the block still differs and is sent again";
            QuadrelSim::ClearJournal();
            Save(dialog);
            EXPECT_TRUE(JournalSets().empty()) << "taken as written once the save ended";
        }));
}

} // namespace
