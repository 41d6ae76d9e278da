// The NVR configuration dialog's pages on "Main NVR": a visit and a save send nothing, edits send
// exactly their block with the bytes they change, and blocks the NVR would not give are never sent.
// Every row also runs on an NVR that answers only the older 132-byte general block.
#include "NVRConfigFixture.h"

#include "DataProcess/CIPParaBlock.h"

#include <QComboBox>
#include <QLineEdit>

#include <cstring>

namespace
{

// Opens the dialog's pages on a logged-in NVR, edits a few fields and compares what was sent with
// what the NVR then holds. JournalSets tells which commands a save wrote, and Peek shows the bytes
// that arrived. The bool parameter picks the form of the general block the NVR answers, which
// decides the command and offsets a test has to use. Faults are injected before the dialog opens,
// so that its reads meet them. Message boxes are answered by CNVRBoxes, which also records their
// texts.
class ConfigPageRoundTrip : public CNVRConfigFixture, public ::testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, since AddMainNVR registers the NVR in the world it
        // prepares.
        CNVRConfigFixture::SetUp();
        m_id = AddMainNVR();
        // The older NVR answers the general block only in its 132-byte form.
        if (GetParam())
        {
            // Both the read and the write of the larger form are refused, which leaves the dialog
            // commands 100 and 101. The faults last until ClearFaults, which TearDown calls.
            RefuseReads(1100);
            RefuseWrites(1101);
        }
    }

    // The NVR's id in the simulated world, used by Peek and PokeConfig. It is not the login's user
    // id.
    int m_id = -1;
};

TEST_P(ConfigPageRoundTrip, NVRAVisitOfEveryPageAndASaveSendNothing)
{
    CNVRBoxes boxes;
    ASSERT_TRUE(RunConfig(
        [&](CNVRConfig& dialog)
        {
            for (int iRow = Row::ROW_STATUS; iRow < Row::ROW_COUNT; ++iRow)
                ShowPage(dialog, iRow);
            for (int iRow = Row::ROW_GENERAL; iRow < Row::ROW_COUNT; ++iRow)
            {
                EXPECT_TRUE(dialog.IsPageLoaded(iRow)) << iRow;
                EXPECT_FALSE(dialog.IsPageFailed(iRow)) << iRow;
            }
            EXPECT_EQ(Form(dialog).m_plineEdit_SerialNumber->text(), "SIM202-MAIN");
            // From here on the journal holds just what the save itself sends.
            QuadrelSim::ClearJournal();
            Save(dialog);
            EXPECT_EQ(JournalSets(), std::vector<std::string>{});
            // A save with nothing to send still reports success.
            EXPECT_EQ(LastNotice(), "Save successful.");
            Close(dialog);
            // Covers closing as well: with nothing changed, neither the save nor the close may ask
            // a question.
            EXPECT_TRUE(boxes.Texts().isEmpty()) << boxes.Texts().join('|').toStdString();
        }));
}

TEST_P(ConfigPageRoundTrip, NVRGeneralNameIsCutOnACharacter)
{
    // Command 100 reads the 132-byte form and 1100 the larger one. The name lies at the same
    // offset in both.
    const std::vector<uint8_t> vecBefore = Peek(m_id, GetParam() ? 100 : 1100);
    ASSERT_TRUE(RunConfig(
        [&](CNVRConfig& dialog)
        {
            ShowPage(dialog, Row::ROW_GENERAL);
            // 31 bytes and a character of two or three: the character does not fit and is left out.
            Form(dialog).m_plineEdit_DeviceName->setText(QString(31, 'N') +
                                                         QString::fromUtf8("\xE4\xB8\xAD"));
            Save(dialog);
            // The older NVR is first offered the larger form and refuses it, then gets the
            // 132-byte one. The journal records refused calls too, so both commands appear.
            const std::vector<std::string> vecExpected = GetParam()
                                                             ? std::vector<std::string>{"1101/-1", "101/-1"}
                                                             : std::vector<std::string>{"1101/-1"};
            EXPECT_EQ(JournalSets(), vecExpected);
        }));
    const std::vector<uint8_t> vecAfter = Peek(m_id, GetParam() ? 100 : 1100);
    ASSERT_EQ(vecBefore.size(), vecAfter.size());
    // The name field is bytes 4 to 35. The text is 31 + 3 = 34 bytes long, and a plain cut at 32
    // would leave one stray byte of the last character. Comparing all 32 bytes also checks the
    // closing zero.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(vecAfter.data() + 4), 32),
              std::string(31, 'N') + '\0');
    // Only the name changed.
    for (size_t i = 0; i < vecAfter.size(); ++i)
    {
        if (i < 4 || i >= 36)
        {
            EXPECT_EQ(vecBefore[i], vecAfter[i]) << i;
        }
    }
}

TEST_P(ConfigPageRoundTrip, NVRChannelsTwoCamerasAddedAreLinkedAndLogged)
{
    const auto vecStreams = AddSiteCameras();
    ASSERT_EQ(vecStreams.size(), 2u);
    const int32_t iNVRLSH = m_hNVR->GetInfo()->LSH;
    ASSERT_TRUE(RunConfig(
        [&](CNVRConfig& dialog)
        {
            ShowPage(dialog, Row::ROW_CHANNEL);
            EXPECT_EQ(Form(dialog).m_pDigitalView->count(), 2);
            // The steps are queued first, because the click below returns only when the Add dialog
            // has closed.
            QTimer::singleShot(0, &dialog,
                               [&]
                               {
                                   auto* pAdd = qobject_cast<CBaseDialog*>(QApplication::activeModalWidget());
                                   ASSERT_NE(pAdd, nullptr);
                                   auto* pTable = pAdd->findChild<CTableView*>("m_ptableWidgetStream");
                                   ASSERT_EQ(pTable->GetRowCount(), 2);
                                   pTable->SetItemCheckState(0, 0, true);
                                   pTable->SetItemCheckState(1, 0, true);
                                   QTest::mouseClick(pAdd->OkButton(), Qt::LeftButton);
                               });
            Form(dialog).m_pDigitalAddBtn->click();
            EXPECT_EQ(Form(dialog).m_pDigitalView->count(), 4);
            Save(dialog);
            // Both cameras travel in one write of the whole IP-channel block.
            EXPECT_EQ(JournalSets(), std::vector<std::string>{"1063/0"});
        }));
    EXPECT_EQ(NVRLSHOf(vecStreams[0]), iNVRLSH);
    EXPECT_EQ(NVRLSHOf(vecStreams[1]), iNVRLSH);
    // The log gets one row for the saved block, not one for each camera.
    EXPECT_EQ(LoggedRows(1202, "Channel Param Configuration", iNVRLSH), 1);
    // Both channels of the encoder share one IP device entry of the NVR.
    std::vector<uint8_t> vecBlock = Peek(m_id, 1062, 0);
    const Vexmira::CIPParaBlock block(vecBlock);
    const int iFirstNew = FIRST_ENTRY + 2;
    EXPECT_NE(block.DeviceNumber(iFirstNew), 0);
    EXPECT_EQ(block.DeviceNumber(iFirstNew), block.DeviceNumber(iFirstNew + 1));
    EXPECT_EQ(block.DeviceIPv4(block.DeviceNumber(iFirstNew) - 1), "192.0.2.90");

    // One removed: the other still needs the device entry, and only the removed one is unlinked.
    CNVRBoxes boxes;
    ASSERT_TRUE(RunConfig(
        [&](CNVRConfig& dialog)
        {
            ShowPage(dialog, Row::ROW_CHANNEL);
            // Rows 0 and 1 are the original cameras, so row 3 is the second of the two just added.
            Form(dialog).m_pDigitalView->setCurrentRow(3);
            Form(dialog).m_pDigitalRemBtn->click();
            EXPECT_EQ(boxes.Texts(), QStringList{"Are you sure you want to delete channel?"});
            Save(dialog);
        }));
    vecBlock = Peek(m_id, 1062, 0);
    const Vexmira::CIPParaBlock after(vecBlock);
    EXPECT_EQ(after.DeviceNumber(iFirstNew + 1), 0);
    // Device numbers count from 1 and entries from 0, hence the subtraction. The remaining camera
    // still names this entry, so it must not be freed.
    EXPECT_TRUE(after.DeviceInUse(after.DeviceNumber(iFirstNew) - 1));
    EXPECT_EQ(NVRLSHOf(vecStreams[0]), iNVRLSH);
    EXPECT_EQ(NVRLSHOf(vecStreams[1]), -1);
}

TEST_P(ConfigPageRoundTrip, NVRChannelsUnreadOrRefusedBlocksLeaveTheLinks)
{
    const auto vecStreams = AddSiteCameras();
    ASSERT_EQ(vecStreams.size(), 2u);
    // The first camera is linked to the NVR, though no IP channel carries it.
    vecStreams[0]->GetChannel()->SetNVR(m_hNVR);
    // An unread block: the page is marked failed and the save neither sends nor unlinks.
    RefuseReads(1062);
    ASSERT_TRUE(RunConfig(
        [&](CNVRConfig& dialog)
        {
            ShowPage(dialog, Row::ROW_CHANNEL);
            EXPECT_TRUE(dialog.IsPageFailed(Row::ROW_CHANNEL));
            EXPECT_EQ(LastNotice(), "Main NVR Read parameters failed.");
            EXPECT_FALSE(Form(dialog).m_pDigitalAddBtn->isEnabled());
            Save(dialog);
            EXPECT_EQ(JournalSets(), std::vector<std::string>{});
        }));
    EXPECT_EQ(NVRLSHOf(vecStreams[0]), m_hNVR->GetInfo()->LSH);
    // Clears every fault, including those SetUp injected for the older NVR, so these are put back
    // for the second half.
    QuadrelSim::ClearFaults();
    if (GetParam())
    {
        RefuseReads(1100);
        RefuseWrites(1101);
    }
    // A refused block: reported, and the links stay as the NVR records.
    RefuseWrites(1063);
    CNVRBoxes boxes;
    ASSERT_TRUE(RunConfig(
        [&](CNVRConfig& dialog)
        {
            ShowPage(dialog, Row::ROW_CHANNEL);
            Form(dialog).m_pDigitalView->setCurrentRow(0);
            Form(dialog).m_pDigitalRemBtn->click();
            Save(dialog);
            EXPECT_EQ(LastNotice(), "Main NVR Save failed! Error item:Channels ");
        }));
    EXPECT_EQ(NVRLSHOf(vecStreams[0]), m_hNVR->GetInfo()->LSH);
    // A refused write leaves no log row, as nothing changed on the NVR.
    EXPECT_EQ(LoggedRows(1202, "Channel Param Configuration"), 0);
}

TEST_P(ConfigPageRoundTrip, NVRNetworkPortAsksForAReboot)
{
    // Cancel from the first box on: one recorded text is more than 0, so the hook returns 0 and
    // the reboot is declined. An accepted reboot would add QDR_RebootDVR to the journal list
    // checked below.
    CNVRBoxes boxes(0);
    ASSERT_TRUE(RunConfig(
        [&](CNVRConfig& dialog)
        {
            ShowPage(dialog, Row::ROW_NETWORK);
            Type(Form(dialog).m_plineEdit_DevicePort, "8100");
            Save(dialog);
            EXPECT_EQ(JournalSets(), std::vector<std::string>{"1001/-1"});
            EXPECT_EQ(boxes.Texts(),
                      QStringList{"Save successful. The parameters will take effect after rebooting device, "
                                  "reboot now?"});
        }));
    const std::vector<uint8_t> vecNet = Peek(m_id, 1000);
    uint16_t nPort = 0;
    // The port is a 16-bit value at offset 296 of the network block. It is written with 1001 and
    // read back with 1000.
    std::memcpy(&nPort, vecNet.data() + 296, 2);
    EXPECT_EQ(nPort, 8100);
}

TEST_P(ConfigPageRoundTrip, NVRNetworkDNSOnlyOnAnotherTypeAsksNothing)
{
    // A recorder type that applies DNS servers at once (the type code of the general block).
    std::vector<uint8_t> vecGeneral = Peek(m_id, GetParam() ? 100 : 1100);
    // The type code sits at byte 123 of the 132-byte form and at byte 138 of the larger one. It is
    // changed before the dialog opens and reads it.
    if (GetParam())
        vecGeneral[123] = 96;
    else
        vecGeneral[138] = 96;
    ASSERT_TRUE(QuadrelSim::PokeConfig(m_id, GetParam() ? 100 : 1100, -1, vecGeneral));
    CNVRBoxes boxes;
    ASSERT_TRUE(RunConfig(
        [&](CNVRConfig& dialog)
        {
            ShowPage(dialog, Row::ROW_NETWORK);
            QTimer::singleShot(0, &dialog,
                               [&]
                               {
                                   auto* pAdvance =
                                       qobject_cast<CBaseDialog*>(QApplication::activeModalWidget());
                                   ASSERT_NE(pAdvance, nullptr);
                                   const QList<QLineEdit*> lstEdits = pAdvance->findChildren<QLineEdit*>();
                                   ASSERT_FALSE(lstEdits.isEmpty());
                                   // The first edit field of the dialog takes the DNS server.
                                   // Nothing else on the network page is changed, since a new port
                                   // would bring the reboot question.
                                   Type(lstEdits.front(), "192.0.2.53");
                                   QTest::mouseClick(pAdvance->OkButton(), Qt::LeftButton);
                               });
            Form(dialog).pAdvanceBtn->click();
            Save(dialog);
            EXPECT_EQ(JournalSets(), std::vector<std::string>{"1001/-1"});
            // The block is sent as for a port change, but on this type no box may appear.
            EXPECT_TRUE(boxes.Texts().isEmpty()) << boxes.Texts().join('|').toStdString();
            EXPECT_EQ(LastNotice(), "Save successful.");
        }));
    const std::vector<uint8_t> vecNet = Peek(m_id, 1000);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(vecNet.data() + 1052)), "192.0.2.53");
}

// A NIC type the list does not offer shows no entry and goes back as the NVR reported it.
TEST_P(ConfigPageRoundTrip, NVRNetworkKeepsAnUnlistedNICType)
{
    std::vector<uint8_t> vecNet = Peek(m_id, 1000);
    vecNet[292] = 9;
    ASSERT_TRUE(QuadrelSim::PokeConfig(m_id, 1000, -1, vecNet));
    CNVRBoxes boxes(0);
    ASSERT_TRUE(RunConfig(
        [&](CNVRConfig& dialog)
        {
            ShowPage(dialog, Row::ROW_NETWORK);
            EXPECT_EQ(Form(dialog).m_pcomboBox_NICType->currentIndex(), -1);
            // The port is changed just to make the save send the network block, since an unchanged
            // page sends nothing.
            Type(Form(dialog).m_plineEdit_DevicePort, "8100");
            Save(dialog);
            EXPECT_EQ(JournalSets(), std::vector<std::string>{"1001/-1"});
        }));
    // The list has no entry for 9, so the byte must come from the block as it was read and not
    // from the empty selection.
    EXPECT_EQ(Peek(m_id, 1000)[292], 9);
}

// Runs every test above twice, with false for the larger general block and true for the 132-byte
// one. The names given here end the test names, so they must differ from each other.
INSTANTIATE_TEST_SUITE_P(NVR, ConfigPageRoundTrip, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info)
                         { return info.param ? "MainNVR132" : "MainNVR"; });

} // namespace
