// The Channels page's edges: a full NVR, a cancelled Add, a first IP channel of 0, the details of a
// channel, and the write gate on an NVR's login (right 303; a schedule that changes also 203).
#include "NVRConfigFixture.h"

#include "DataProcess/CIPParaBlock.h"
#include "InfoMgr/CapabilitySet/CConfigWriteGate.h"
#include "Public/Table/CTableView.h"

#include <quadrel/Quadrel.h>

#include <QLabel>
#include <QListWidget>

namespace
{

using Vexmira::CConfigWriteGate;
using Vexmira::RightKind;

// Drives the Channels page against a simulated NVR. Most tests read the NVR's block 1062 with
// Peek, edit it and put it back with PokeConfig, then open the dialog through RunConfig, work the
// widgets and press Save. What the page wrote is judged by peeking at the block again, so the poke
// has to come before RunConfig and the second Peek after it. The last test opens no dialog: it
// installs its own rights checks in the write gate and asks the gate directly.
class NVRChannels : public CNVRConfigFixture
{
};

TEST_F(NVRChannels, AFullNVROpensNoAddDialog)
{
    AddMainNVR(NVRSetup(64));
    ASSERT_TRUE(RunConfig(
        [&](CNVRConfig& dialog)
        {
            ShowPage(dialog, Row::ROW_CHANNEL);
            EXPECT_EQ(Form(dialog).m_pDigitalView->count(), 64);
            // The watch has to exist before the click, because a modal dialog would keep click()
            // from returning. Here it proves that none was opened.
            CModalWatch watch;
            Form(dialog).m_pDigitalAddBtn->click();
            EXPECT_FALSE(watch.Seen());
            EXPECT_EQ(LastNotice(), "Digital Channels number already achieved maximum.");
        }));
}

TEST_F(NVRChannels, ACancelledAddChangesNothing)
{
    const int id = AddMainNVR();
    ASSERT_TRUE(RunConfig(
        [&](CNVRConfig& dialog)
        {
            ShowPage(dialog, Row::ROW_CHANNEL);
            CModalWatch watch; // rejects the Add dialog
            Form(dialog).m_pDigitalAddBtn->click();
            EXPECT_TRUE(watch.Seen());
            EXPECT_EQ(Form(dialog).m_pDigitalView->count(), 2);
            Save(dialog);
            // Save after a cancelled Add finds nothing changed, so no set command reaches the NVR.
            EXPECT_EQ(JournalSets(), std::vector<std::string>{});
        }));
    // Entry 2 is the one after the two listed channels, at STREAMS plus two whole entries. Its
    // byte 5 is still 0, so the cancelled Add left no trace there.
    EXPECT_EQ(Peek(id, 1062, 0)[Vexmira::CIPParaBlock::STREAMS + 2 * Vexmira::CIPParaBlock::STREAM_SIZE + 5],
              0);
}

// An NVR reporting 0 as its first IP channel lists its channels from the first entry, as from 1.
TEST_F(NVRChannels, AFirstIPChannelOfZeroCountsFromOne)
{
    const int id = AddMainNVR();
    std::vector<uint8_t> vecBlock = Peek(id, 1062, 0);
    vecBlock[Vexmira::CIPParaBlock::FIRST_IP] = 0;
    ASSERT_TRUE(QuadrelSim::PokeConfig(id, 1062, 0, vecBlock));
    ASSERT_TRUE(RunConfig(
        [&](CNVRConfig& dialog)
        {
            ShowPage(dialog, Row::ROW_CHANNEL);
            ASSERT_EQ(Form(dialog).m_pDigitalView->count(), 2);
            EXPECT_EQ(Form(dialog).m_pDigitalView->item(0)->text(), "IPC 01");
            // The text counts from 1 but the user role holds the entry's index from 0, so "IPC 01"
            // must carry 0.
            EXPECT_EQ(Form(dialog).m_pDigitalView->item(0)->data(Qt::UserRole).toInt(), 0);
            EXPECT_EQ(Form(dialog).m_pDigitalView->item(1)->text(), "IPC 02");
        }));
}

TEST_F(NVRChannels, AChannelOfNoGroupSaysSoAndNoSelectionDisablesRemove)
{
    AddMainNVR();
    ASSERT_TRUE(RunConfig(
        [&](CNVRConfig& dialog)
        {
            Ui::NVRWndConfig& ui = Form(dialog);
            ShowPage(dialog, Row::ROW_CHANNEL);
            ui.m_pDigitalView->setCurrentRow(1);
            EXPECT_EQ(ui.m_pIpcInfoLabel->text(), "IPC 02\nNo groups containing this camera are found.");
            EXPECT_TRUE(ui.m_pDigitalRemBtn->isEnabled());
            // clearSelection() leaves row 1 as the current row, so this passes only if the page
            // follows the selection and not the current row.
            ui.m_pDigitalView->clearSelection();
            EXPECT_FALSE(ui.m_pDigitalRemBtn->isEnabled());
            EXPECT_EQ(ui.m_pIpcInfoLabel->text(), "");
        }));
}

// Two direct channels of one IP device: removing one keeps the device's entry, removing the last one
// frees it as well.
TEST_F(NVRChannels, RemovingTheLastDirectChannelOfADeviceFreesItsEntry)
{
    const int id = AddMainNVR();
    std::vector<uint8_t> vecBlock = Peek(id, 1062, 0);
    {
        // The block object edits vecBlock in place, so the bytes poked below carry these changes.
        Vexmira::CIPParaBlock block(vecBlock);
        block.SetDeviceInUse(4, true);
        block.SetDeviceIPv4(4, "192.0.2.95");
        block.SetDevicePort(4, 8000);
        for (int i : {0, 1})
        {
            block.SetSourceType(i, 0);
            // Device numbers count from 1, and 0 means no device. The device at index 4 is
            // therefore number 5.
            block.SetDeviceNumber(i, 5);
            block.SetChannel(i, static_cast<uint8_t>(i + 1));
        }
    }
    ASSERT_TRUE(QuadrelSim::PokeConfig(id, 1062, 0, vecBlock));
    // Each call opens a new dialog, so the second removal starts from what the first one saved to
    // the NVR.
    const auto removeRow = [&](int iRow)
    {
        CNVRBoxes boxes;
        return RunConfig(
            [&](CNVRConfig& dialog)
            {
                ShowPage(dialog, Row::ROW_CHANNEL);
                Form(dialog).m_pDigitalView->setCurrentRow(iRow);
                Form(dialog).m_pDigitalRemBtn->click();
                Save(dialog);
            });
    };
    ASSERT_TRUE(removeRow(1));
    vecBlock = Peek(id, 1062, 0);
    EXPECT_EQ(Vexmira::CIPParaBlock(vecBlock).DeviceNumber(1), 0);
    // Channel 0 still names device number 5, so the device entry at index 4 has to stay.
    EXPECT_TRUE(Vexmira::CIPParaBlock(vecBlock).DeviceInUse(4));
    ASSERT_TRUE(removeRow(0));
    vecBlock = Peek(id, 1062, 0);
    const Vexmira::CIPParaBlock after(vecBlock);
    EXPECT_EQ(after.DeviceNumber(0), 0);
    // No channel names the device any more, so its entry is free and its address is wiped with it.
    EXPECT_FALSE(after.DeviceInUse(4));
    EXPECT_EQ(after.DeviceIPv4(4), "");
}

// A channel of source type 3 goes from the list only: its entry stays as the NVR holds it.
TEST_F(NVRChannels, RemovingAChannelOfTypeThreeLeavesItsEntry)
{
    const int id = AddMainNVR();
    std::vector<uint8_t> vecBlock = Peek(id, 1062, 0);
    Vexmira::CIPParaBlock(vecBlock).SetSourceType(0, 3);
    // A marker byte in the stream area: if Save rebuilt the entry from known fields alone, the
    // comparison at the end would show it.
    vecBlock[Vexmira::CIPParaBlock::STREAMS + 40] = 0x3C;
    ASSERT_TRUE(QuadrelSim::PokeConfig(id, 1062, 0, vecBlock));
    CNVRBoxes boxes;
    ASSERT_TRUE(RunConfig(
        [&](CNVRConfig& dialog)
        {
            ShowPage(dialog, Row::ROW_CHANNEL);
            QListWidget* pView = Form(dialog).m_pDigitalView;
            const int iCount = pView->count();
            // The row is looked up by its entry index, not assumed to be row 0. If it stays -1 the
            // assertion below stops before anything is removed.
            int iRow = -1;
            for (int r = 0; r < iCount; ++r)
                if (pView->item(r)->data(Qt::UserRole).toInt() == 0)
                    iRow = r;
            ASSERT_GE(iRow, 0);
            pView->setCurrentRow(iRow);
            Form(dialog).m_pDigitalRemBtn->click();
            EXPECT_EQ(pView->count(), iCount - 1);
            Save(dialog);
        }));
    // vecBlock still holds the poked bytes, so this compares the whole block and not just the
    // removed channel's entry.
    EXPECT_EQ(Peek(id, 1062, 0), vecBlock);
}

// With 60 of the 64 entries taken, five checked cameras are refused and four fill the free entries,
// lowest first.
TEST_F(NVRChannels, FourFreeEntriesTakeFourCamerasNotFive)
{
    const int id = AddMainNVR();
    const auto vecStreams = AddSiteCameras(5);
    ASSERT_EQ(vecStreams.size(), 5u);
    std::vector<uint8_t> vecBlock = Peek(id, 1062, 0);
    {
        Vexmira::CIPParaBlock block(vecBlock);
        block.SetDeviceInUse(0, true);
        block.SetDeviceIPv4(0, "192.0.2.91");
        // Entries 0 to 59 name device number 1, which is the device at index 0. Entries 60 to 63
        // get number 0 and are the free ones.
        for (int i = 0; i < Vexmira::CIPParaBlock::SLOTS; ++i)
        {
            block.SetSourceType(i, 0);
            block.SetDeviceNumber(i, i < 60 ? 1 : 0);
            block.SetChannel(i, i < 60 ? static_cast<uint8_t>(i + 1) : 0);
        }
    }
    ASSERT_TRUE(QuadrelSim::PokeConfig(id, 1062, 0, vecBlock));
    ASSERT_TRUE(RunConfig(
        [&](CNVRConfig& dialog)
        {
            ShowPage(dialog, Row::ROW_CHANNEL);
            ASSERT_EQ(Form(dialog).m_pDigitalView->count(), 60);
            // The timer is set before the click because m_pDigitalAddBtn->click() returns only
            // when the Add dialog closes. The lambda runs inside that dialog's own event loop.
            QTimer::singleShot(0, &dialog,
                               [&]
                               {
                                   auto* pAdd = qobject_cast<CBaseDialog*>(QApplication::activeModalWidget());
                                   ASSERT_NE(pAdd, nullptr);
                                   auto* pTable = pAdd->findChild<CTableView*>("m_ptableWidgetStream");
                                   ASSERT_EQ(pTable->GetRowCount(), 5);
                                   for (int iRow = 0; iRow < 5; ++iRow)
                                       pTable->SetItemCheckState(iRow, 0, true);
                                   // Five checked rows against four free entries: the dialog must
                                   // stay open and take none of them.
                                   QTest::mouseClick(pAdd->OkButton(), Qt::LeftButton);
                                   EXPECT_TRUE(pAdd->isVisible());
                                   EXPECT_EQ(LastNotice(),
                                             "Digital Channels number already achieved maximum.");
                                   // With row 0 unchecked, rows 1 to 4 are left, exactly as many
                                   // as the free entries, and the second OK goes through.
                                   pTable->SetItemCheckState(0, 0, false);
                                   QTest::mouseClick(pAdd->OkButton(), Qt::LeftButton);
                               });
            Form(dialog).m_pDigitalAddBtn->click();
            EXPECT_EQ(Form(dialog).m_pDigitalView->count(), 64);
            Save(dialog);
        }));
    vecBlock = Peek(id, 1062, 0);
    const Vexmira::CIPParaBlock after(vecBlock);
    for (int i = 60; i < 64; ++i)
    {
        // Not 0 means the entry was filled, and not 1 means it names a device other than the one
        // holding the first 60 entries.
        EXPECT_NE(after.DeviceNumber(i), 0) << i;
        EXPECT_NE(after.DeviceNumber(i), 1) << i;
        EXPECT_EQ(after.Channel(i), i - 58) << i; // the encoder's channels 2 to 5, in row order
    }
    // The camera of row 0 was unchecked before the second OK, so it must not have been assigned to
    // the NVR.
    EXPECT_EQ(NVRLSHOf(vecStreams[0]), -1);
}

// On an NVR's login the gate asks for the NVR-management right; a record schedule whose days differ
// from what the NVR holds also needs the schedule right.
TEST_F(NVRChannels, TheWriteGateOnAnNVRLogin)
{
    AddMainNVR();
    const int32_t iUserID = m_hNVR->GetUserID();
    bool bNVRRight = false;
    bool bScheduleRight = false;
    CConfigWriteGate::tagChecks checks;
    checks.signedIn = [] { return true; };
    // The two flags are captured by reference, so each case below changes the rights without
    // installing the checks again. Rights of other kinds are denied.
    checks.hasRight = [&](RightKind kind, int32_t)
    {
        return (kind == RightKind::RIGHT_NVR_MANAGEMENT && bNVRRight) ||
               (kind == RightKind::RIGHT_RECORD_SCHEDULE && bScheduleRight);
    };
    // Camera rights are granted throughout, so a refusal below cannot come from them.
    checks.hasRightOnCamera = [](RightKind, int32_t, int32_t) { return true; };
    checks.isNVRLogin = [iUserID](int32_t iLogin) { return iLogin == iUserID; };
    CConfigWriteGate::Install(checks);
    std::vector<uint8_t> vecSchedule(508, 0);
    uint32_t nReturned = 0;
    ASSERT_TRUE(QDR_GetDVRConfig(iUserID, 1004, 1, vecSchedule.data(), 508, &nReturned));
    std::vector<uint8_t> vecChanged = vecSchedule;
    // Flipping a bit makes the schedule differ whatever the NVR held, which a fixed value could
    // not promise.
    vecChanged[8] ^= 1; // a day's first segment
    // The schedule right alone opens nothing. The NVR right alone passes a schedule equal to the
    // NVR's own but not a changed one, which takes both.
    const struct
    {
        bool bNVR;
        bool bSchedule;
        bool bSame;
        bool bChanged;
    } cases[] = {
        {false, true, false, false},
        {true, false, true, false},
        {true, true, true, true},
    };
    for (const auto& c : cases)
    {
        bNVRRight = c.bNVR;
        bScheduleRight = c.bSchedule;
        EXPECT_EQ(CConfigWriteGate::MayChangeDevice(iUserID), c.bNVR);
        EXPECT_EQ(CConfigWriteGate::MayChangeChannel(iUserID, 1), c.bNVR);
        EXPECT_EQ(CConfigWriteGate::MaySetBlock(iUserID, 1005, 1, vecSchedule.data(), 508), c.bSame);
        EXPECT_EQ(CConfigWriteGate::MaySetBlock(iUserID, 1005, 1, vecChanged.data(), 508), c.bChanged);
        EXPECT_EQ(CConfigWriteGate::MayRead(iUserID, 1006), c.bNVR);
    }
    // A device's login keeps the device right.
    EXPECT_FALSE(CConfigWriteGate::MayChangeDevice(iUserID + 1000));
}

} // namespace
