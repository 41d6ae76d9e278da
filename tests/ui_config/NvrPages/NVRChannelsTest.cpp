// The Channels page's edges: a full NVR, a cancelled Add, a first IP channel of 0, the details of a
// channel, the IP device entries that added and removed channels take and free, and the write gate on
// an NVR's login (right 303; a schedule that changes also 203).
#include "NVRConfigFixture.h"

#include "DataProcess/CIPParaBlock.h"
#include "DataProcess/CStreamDataProcess.h"
#include "InfoMgr/CapabilitySet/CConfigWriteGate.h"
#include "Public/SharedFormIcons.h"
#include "Public/Table/CTableView.h"

#include <quadrel/Quadrel.h>

#include <QComboBox>
#include <QLabel>
#include <QListWidget>

#include <set>

namespace
{

using Vexmira::CConfigWriteGate;
using Vexmira::RightKind;

// Drives the Channels page through its list and its Add and Remove buttons, then judges the result
// mostly by the bytes the simulated NVR holds. A test that needs a special starting state reads
// block 1062 with Peek, edits it and puts it back with PokeConfig before RunConfig opens the
// dialog. Changes reach the NVR through Save, so the block is read again after RunConfig returns.
// The Add dialog is modal, so its steps are queued before the click that opens it. The last test
// uses no dialog and asks the write gate directly.
class NVRChannels : public CNVRConfigFixture
{
protected:
    // Collects the distinct cache keys of the row icons. Rows that share one icon give a set of
    // one key, and an empty list gives an empty set, so a comparison with a single key also fails
    // when nothing is listed.
    static std::set<qint64> RowIcons(const QListWidget& view)
    {
        std::set<qint64> setKeys;
        for (int i = 0; i < view.count(); ++i)
            setKeys.insert(view.item(i)->icon().cacheKey());
        return setKeys;
    }

    // The camera table's Add dialog: the group of combo row iGroupRow shown, every row checked, OK.
    static void CheckAllOfGroupOnAdd(CNVRConfig& dialog, int iGroupRow, int iExpectedRows)
    {
        // Queued before the click at the end, because click() does not return until the modal
        // dialog has closed. The zero timer fires inside that dialog's own event loop, where
        // activeModalWidget() finds it.
        QTimer::singleShot(0, &dialog,
                           [iGroupRow, iExpectedRows]
                           {
                               auto* pAdd = qobject_cast<CBaseDialog*>(QApplication::activeModalWidget());
                               ASSERT_NE(pAdd, nullptr);
                               // The rows depend on the group shown, so the group is chosen before
                               // the table is counted and checked.
                               pAdd->findChild<QComboBox*>("m_pcombGroup")->setCurrentIndex(iGroupRow);
                               auto* pTable = pAdd->findChild<CTableView*>("m_ptableWidgetStream");
                               EXPECT_EQ(pTable->GetRowCount(), iExpectedRows);
                               for (int iRow = 0; iRow < pTable->GetRowCount(); ++iRow)
                                   pTable->SetItemCheckState(iRow, 0, true);
                               QTest::mouseClick(pAdd->OkButton(), Qt::LeftButton);
                           });
        Form(dialog).m_pDigitalAddBtn->click();
    }
};

TEST_F(NVRChannels, AFullNVROpensNoAddDialog)
{
    // All 64 IP slots get a camera address, so no entry is left for an Add to fill.
    AddMainNVR(NVRSetup(64));
    ASSERT_TRUE(RunConfig(
        [&](CNVRConfig& dialog)
        {
            ShowPage(dialog, Row::ROW_CHANNEL);
            EXPECT_EQ(Form(dialog).m_pDigitalView->count(), 64);
            // Set up before the click so that it would catch a dialog opened by it. The page must
            // answer with a notice instead.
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
            // The page counts as unchanged after the cancelled Add, so the save has no block to
            // send.
            EXPECT_EQ(JournalSets(), std::vector<std::string>{});
        }));
    // The two cameras occupy entries 0 and 1, so entry 2 is the one an accepted Add would have
    // filled. Its byte is found at two stream sizes past the start of the stream area.
    EXPECT_EQ(Peek(id, 1062, 0)[Vexmira::CIPParaBlock::STREAMS + 2 * Vexmira::CIPParaBlock::STREAM_SIZE + 5],
              0);
}

// An NVR reporting 0 as its first IP channel lists its channels from the first entry, as from 1.
TEST_F(NVRChannels, AFirstIPChannelOfZeroCountsFromOne)
{
    const int id = AddMainNVR();
    std::vector<uint8_t> vecBlock = Peek(id, 1062, 0);
    // NVRSetup reports 1 here. The byte is overwritten before the dialog opens, so the page builds
    // its list from the 0.
    vecBlock[Vexmira::CIPParaBlock::FIRST_IP] = 0;
    ASSERT_TRUE(QuadrelSim::PokeConfig(id, 1062, 0, vecBlock));
    ASSERT_TRUE(RunConfig(
        [&](CNVRConfig& dialog)
        {
            ShowPage(dialog, Row::ROW_CHANNEL);
            ASSERT_EQ(Form(dialog).m_pDigitalView->count(), 2);
            EXPECT_EQ(Form(dialog).m_pDigitalView->item(0)->text(), "IPC 01");
            // The row's user data is the entry index counted from 0, while its text counts from 1:
            // entry 0 is shown as "IPC 01".
            EXPECT_EQ(Form(dialog).m_pDigitalView->item(0)->data(Qt::UserRole).toInt(), 0);
            EXPECT_EQ(Form(dialog).m_pDigitalView->item(1)->text(), "IPC 02");
        }));
}

TEST_F(NVRChannels, AChannelOfNoGroupSaysSoAndNoSelectionDisablesRemove)
{
    // No group is created in this test, so neither of the two listed channels can belong to one.
    AddMainNVR();
    ASSERT_TRUE(RunConfig(
        [&](CNVRConfig& dialog)
        {
            Ui::NVRWndConfig& ui = Form(dialog);
            ShowPage(dialog, Row::ROW_CHANNEL);
            ui.m_pDigitalView->setCurrentRow(1);
            EXPECT_EQ(ui.m_pIpcInfoLabel->text(), "IPC 02\nNo groups containing this camera are found.");
            EXPECT_TRUE(ui.m_pDigitalRemBtn->isEnabled());
            // Without a selection there is no channel to remove or describe, so the button is
            // disabled and the details are emptied.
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
        // The block object edits vecBlock in place. The vector is what PokeConfig sends to the NVR
        // afterwards.
        Vexmira::CIPParaBlock block(vecBlock);
        block.SetDeviceInUse(4, true);
        block.SetDeviceIPv4(4, "192.0.2.95");
        block.SetDevicePort(4, 8000);
        for (int i : {0, 1})
        {
            block.SetSourceType(i, 0);
            // A channel names its device by a number counted from 1, while device entries are
            // indexed from 0: number 5 means entry 4. Number 0 means that the channel has no
            // device.
            block.SetDeviceNumber(i, 5);
            block.SetChannel(i, static_cast<uint8_t>(i + 1));
        }
    }
    ASSERT_TRUE(QuadrelSim::PokeConfig(id, 1062, 0, vecBlock));
    // Opens a dialog of its own for every removal and saves it, so the second removal starts from
    // the block the first one left on the NVR. The boxes object answers the delete question with
    // OK; without it the question would wait for a user.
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
    // Channel 0 still names device 5 after this removal, so entry 4 has to stay in use.
    ASSERT_TRUE(removeRow(1));
    vecBlock = Peek(id, 1062, 0);
    EXPECT_EQ(Vexmira::CIPParaBlock(vecBlock).DeviceNumber(1), 0);
    EXPECT_TRUE(Vexmira::CIPParaBlock(vecBlock).DeviceInUse(4));
    // Now no channel names device 5 any more. Entry 4 must be released and its address emptied
    // too.
    ASSERT_TRUE(removeRow(0));
    vecBlock = Peek(id, 1062, 0);
    const Vexmira::CIPParaBlock after(vecBlock);
    EXPECT_EQ(after.DeviceNumber(0), 0);
    EXPECT_FALSE(after.DeviceInUse(4));
    EXPECT_EQ(after.DeviceIPv4(4), "");
}

// A channel of source type 3 goes from the list only: its entry stays as the NVR holds it.
TEST_F(NVRChannels, RemovingAChannelOfTypeThreeLeavesItsEntry)
{
    const int id = AddMainNVR();
    std::vector<uint8_t> vecBlock = Peek(id, 1062, 0);
    Vexmira::CIPParaBlock(vecBlock).SetSourceType(0, 3);
    // Puts a non-zero byte into the stream area, so that clearing the area on removal would show
    // in the comparison at the end.
    vecBlock[Vexmira::CIPParaBlock::STREAMS + 40] = 0x3C;
    ASSERT_TRUE(QuadrelSim::PokeConfig(id, 1062, 0, vecBlock));
    CNVRBoxes boxes;
    ASSERT_TRUE(RunConfig(
        [&](CNVRConfig& dialog)
        {
            ShowPage(dialog, Row::ROW_CHANNEL);
            QListWidget* pView = Form(dialog).m_pDigitalView;
            const int iCount = pView->count();
            // The row is looked up by the entry index it carries, not by its position. It stays -1
            // when no row carries entry 0, and the assertion below then stops the steps.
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
    // The whole block is compared, so neither the removed channel's entry nor any other byte may
    // differ from what was put in.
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
        // Entries 0 to 59 become channels 1 to 60 of device number 1, which is device entry 0.
        // Entries 60 to 63 get device number 0 and are therefore free.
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
            QTimer::singleShot(0, &dialog,
                               [&]
                               {
                                   auto* pAdd = qobject_cast<CBaseDialog*>(QApplication::activeModalWidget());
                                   ASSERT_NE(pAdd, nullptr);
                                   auto* pTable = pAdd->findChild<CTableView*>("m_ptableWidgetStream");
                                   ASSERT_EQ(pTable->GetRowCount(), 5);
                                   for (int iRow = 0; iRow < 5; ++iRow)
                                       pTable->SetItemCheckState(iRow, 0, true);
                                   QTest::mouseClick(pAdd->OkButton(), Qt::LeftButton);
                                   // Five checked rows do not fit four free entries. The dialog
                                   // stays open with the notice, so the choice can be corrected in
                                   // place.
                                   EXPECT_TRUE(pAdd->isVisible());
                                   EXPECT_EQ(LastNotice(),
                                             "Digital Channels number already achieved maximum.");
                                   // Leaves rows 1 to 4 checked, exactly as many as there are free
                                   // entries. The second OK then closes the dialog, and only after
                                   // that does the click below return.
                                   pTable->SetItemCheckState(0, 0, false);
                                   QTest::mouseClick(pAdd->OkButton(), Qt::LeftButton);
                               });
            Form(dialog).m_pDigitalAddBtn->click();
            EXPECT_EQ(Form(dialog).m_pDigitalView->count(), 64);
            // Listed and added rows show the process's one channel icon: icons of their own would add
            // their pixmaps to the pixmap cache at every opening.
            EXPECT_EQ(RowIcons(*Form(dialog).m_pDigitalView),
                      std::set<qint64>{SharedIcon(":/images/DeviceConfig/Digital_Channel.png").cacheKey()});
            Save(dialog);
        }));
    vecBlock = Peek(id, 1062, 0);
    const Vexmira::CIPParaBlock after(vecBlock);
    for (int i = 60; i < 64; ++i)
    {
        // Not 0 means that the entry was filled. Not 1 means that the encoder got a device entry
        // of its own and was not taken for the device of the first 60 channels.
        EXPECT_NE(after.DeviceNumber(i), 0) << i;
        EXPECT_NE(after.DeviceNumber(i), 1) << i;
        EXPECT_EQ(after.Channel(i), i - 58) << i; // the encoder's channels 2 to 5, in row order
    }
    // The camera unchecked before the second OK was not added, so its channel has no link to the
    // NVR.
    EXPECT_EQ(NVRLSHOf(vecStreams[0]), -1);
}

// A new channel of a device the NVR already knows takes that device's entry: one reached by host name
// matches on name and port, one reached by address on address and port; an entry of another port or
// of the other kind of name is not the device's.
TEST_F(NVRChannels, ANewChannelReusesTheEntryOfItsDevice)
{
    // A device entry placed in the block before the dialog opens. The index n counts from 0, and
    // the name or the address is left empty.
    struct tagEntry
    {
        int n;
        const char* pszDomain;
        const char* pszIPv4;
        uint16_t nPort;
    };
    // In the first case entry 3 has the right name but port PORT + 1, and entry 4 has the right
    // address and port but no name, so entry 5 is the match. In the last case entry 4 holds the
    // address text as a host name and must be passed over.
    const struct
    {
        const char* pszName;
        bool bByHostName;
        const char* pszHost;
        const char* pszAddress;
        std::vector<tagEntry> vecEntries;
        int iReused; // the entry expected to be taken, -1 for a new one
    } cases[] = {
        {"by host name, the entry of that name and port",
         true,
         "yard.example",
         "192.0.2.90",
         {{3, "yard.example", "", PORT + 1}, {4, "", "192.0.2.90", PORT}, {5, "yard.example", "", PORT}},
         5},
        {"by host name, no entry of that port",
         true,
         "gate.example",
         "192.0.2.91",
         {{3, "gate.example", "", PORT + 1}, {4, "", "192.0.2.91", PORT}},
         -1},
        {"by address, the entry of that address and port",
         false,
         "",
         "192.0.2.92",
         {{3, "", "192.0.2.92", PORT + 1}, {4, "192.0.2.92", "", PORT}, {5, "", "192.0.2.92", PORT}},
         5},
    };
    const int id = AddMainNVR();
    // Kept so that every case starts from the same two channels. Without it, the channel and
    // device entries of an earlier case would still be there in the next.
    const std::vector<uint8_t> vecOriginal = Peek(id, 1062, 0);
    // Groups of earlier cases are not removed, so the group of the current case sits one row
    // further down the Add dialog's list each time.
    int iGroupRow = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        QuadrelSim::DeviceSetup encoder = EncoderSetup(c.pszAddress);
        encoder.hostName = c.pszHost;
        encoder.serial = std::string("ENC-") + c.pszAddress;
        // One channel means one row in the Add dialog, which CheckAllOfGroupOnAdd expects below.
        encoder.analogCount = 1;
        AddWorld(encoder);
        const auto hDevice =
            c.bByHostName ? Manager()->AddDeviceByHostName(c.pszName, c.pszHost, PORT, "admin", "12345", "")
                          : AddByAddress(c.pszName, c.pszAddress);
        ASSERT_FALSE(hDevice.IsEmpty());
        ASSERT_TRUE(hDevice->IsLogin() || hDevice->Login());
        std::vector<Vexmira::CHandle<Vexmira::CChannel>> vecChannels;
        hDevice->GetChannels(vecChannels);
        ASSERT_FALSE(vecChannels.empty());
        const auto hGroup = Vexmira::CSingleton<Vexmira::CGroupMgr>::GetInstance()->AddGroup(c.pszName);
        ASSERT_FALSE(hGroup->AddStream(vecChannels.front(), -1).IsEmpty());
        BuildModels();

        std::vector<uint8_t> vecBlock = vecOriginal;
        int iFree = -1;
        {
            Vexmira::CIPParaBlock block(vecBlock);
            for (const tagEntry& entry : c.vecEntries)
            {
                block.SetDeviceInUse(entry.n, true);
                block.SetDeviceDomain(entry.n, entry.pszDomain);
                block.SetDeviceIPv4(entry.n, entry.pszIPv4);
                block.SetDevicePort(entry.n, entry.nPort);
            }
            // Taken after the prepared entries are in place and before the dialog runs: this is
            // the entry a device without a match should get.
            iFree = block.FreeDevice();
        }
        ASSERT_TRUE(QuadrelSim::PokeConfig(id, 1062, 0, vecBlock));
        ASSERT_TRUE(RunConfig(
            [&](CNVRConfig& dialog)
            {
                ShowPage(dialog, Row::ROW_CHANNEL);
                CheckAllOfGroupOnAdd(dialog, iGroupRow, 1);
                EXPECT_EQ(Form(dialog).m_pDigitalView->count(), 3);
                Save(dialog);
            }));
        ++iGroupRow;

        const std::vector<uint8_t> vecAfter = Peek(id, 1062, 0);
        const Vexmira::CIPParaBlock after = Vexmira::CIPParaBlock::View(vecAfter);
        // Turns the expected entry into the channel's device number, which is one higher: reusing
        // entry 5 gives number 6.
        const int iDevice = c.iReused >= 0 ? c.iReused : iFree;
        EXPECT_EQ(after.SourceType(2), 0);
        EXPECT_EQ(after.DeviceNumber(2), iDevice + 1);
        EXPECT_EQ(after.Channel(2), 1);
        // If an entry was reused, the first free one is still iFree. If a new one was needed,
        // iFree is now taken and FreeDevice gives something else. The two sides must agree in both
        // cases.
        EXPECT_EQ(after.FreeDevice() == iFree, c.iReused >= 0) << "no other entry was taken";
        // Reached by the case with no matching port. That device was added by host name, so its
        // new entry holds the name and port and leaves the address empty.
        if (c.iReused < 0)
        {
            EXPECT_EQ(after.DeviceDomain(iFree), c.pszHost);
            EXPECT_EQ(after.DeviceIPv4(iFree), "");
            EXPECT_EQ(after.DevicePort(iFree), PORT);
        }
    }
}

// A group that holds the main and the sub stream of one device channel (as rows that a group's own add
// refuses but the database may hold): both are listed, checking both fills one entry.
TEST_F(NVRChannels, MainAndSubStreamOfOneChannelTakeOneEntry)
{
    const int id = AddMainNVR();
    const auto vecStreams = AddSiteCameras(1);
    ASSERT_EQ(vecStreams.size(), 1u);
    ASSERT_TRUE(vecStreams[0]->SetStreamType(0));
    // The second row starts as a copy of the stored one, so it refers to the same device channel.
    // Only the fields that make it a separate sub stream are then changed.
    Vexmira::StreamInfo row{};
    vecStreams[0]->GetInfo(row);
    row.LSH = -1;
    row.StreamType = 1;
    row.Sequence = 1;
    std::snprintf(row.Name, sizeof row.Name, "%s", "site encoder sub stream");
    // Written straight to the database, because adding the stream through the group would be
    // refused.
    ASSERT_TRUE(Vexmira::CStreamDataProcess::Insert(row));
    // The inserted row becomes part of the group only when the module is read in again. The group
    // is then looked up by name, and the handles from before the reload are not used any more.
    ReloadModule();
    const auto hGroup = Vexmira::CSingleton<Vexmira::CGroupMgr>::GetInstance()->GetGroupByName("Site");
    ASSERT_FALSE(hGroup.IsEmpty());
    ASSERT_EQ(hGroup->GetStreamCount(), 2);

    ASSERT_TRUE(RunConfig(
        [&](CNVRConfig& dialog)
        {
            ShowPage(dialog, Row::ROW_CHANNEL);
            CheckAllOfGroupOnAdd(dialog, 0, 2);
            // Two checked rows raise the count from 2 to 3, since both stand for the same device
            // channel.
            EXPECT_EQ(Form(dialog).m_pDigitalView->count(), 3);
            Save(dialog);
        }));
    const std::vector<uint8_t> vecAfter = Peek(id, 1062, 0);
    const Vexmira::CIPParaBlock after = Vexmira::CIPParaBlock::View(vecAfter);
    EXPECT_EQ(after.SourceType(2), 0);
    ASSERT_NE(after.DeviceNumber(2), 0);
    EXPECT_EQ(after.DeviceIPv4(after.DeviceNumber(2) - 1), "192.0.2.90");
    EXPECT_EQ(after.Channel(2), 1);
    EXPECT_TRUE(after.IsFree(3));
    // The link to the NVR is kept on the channel, which both streams share, so both report it.
    for (int i = 0; i < 2; ++i)
        EXPECT_NE(NVRLSHOf(hGroup->GetStreamAt(i)), -1) << i;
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
    // Reads the two flags by reference, so the loop below can change the rights without installing
    // the checks again. Every other kind of right is refused.
    checks.hasRight = [&](RightKind kind, int32_t)
    {
        return (kind == RightKind::RIGHT_NVR_MANAGEMENT && bNVRRight) ||
               (kind == RightKind::RIGHT_RECORD_SCHEDULE && bScheduleRight);
    };
    // Always grants the right on a camera, so that a refusal seen below cannot come from this
    // check.
    checks.hasRightOnCamera = [](RightKind, int32_t, int32_t) { return true; };
    checks.isNVRLogin = [iUserID](int32_t iLogin) { return iLogin == iUserID; };
    CConfigWriteGate::Install(checks);
    std::vector<uint8_t> vecSchedule(508, 0);
    uint32_t nReturned = 0;
    // The schedule is read with command 1004 and offered to the gate with 1005. Starting from the
    // NVR's own bytes gives the gate a block that changes nothing.
    ASSERT_TRUE(QDR_GetDVRConfig(iUserID, 1004, 1, vecSchedule.data(), 508, &nReturned));
    std::vector<uint8_t> vecChanged = vecSchedule;
    // Flipping one bit makes the copy differ from the NVR's schedule whatever the byte held
    // before.
    vecChanged[8] ^= 1; // a day's first segment
    // The schedule right alone permits nothing. The NVR right alone passes the unchanged schedule
    // but not the changed one, and both rights together pass both.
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
