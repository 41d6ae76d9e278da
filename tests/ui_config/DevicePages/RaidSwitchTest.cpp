// The RAID switch of the array recorder: asked, written, the dialog closed; the device's next restart
// makes one raw array of its disks, which formats to the normal state.
#include "MaintHarness.h"

#include "InfoMgr/CapabilitySet/CRemoteConfigApp.h"

#include <QCheckBox>

namespace
{

constexpr uint32_t RAID_GET = 6001;
// Offset of the mode byte within the block that RAID_GET reads.
constexpr size_t RAID_MODE = 4;

class RaidSwitchTest : public CMaintFixture
{
protected:
    // Reads the whole block, changes the mode byte and puts the block back, so the other bytes
    // keep their values. It returns void because the ASSERT macros need that, and a failed one
    // leaves only this function, not the calling test.
    static void SetRaid(int id, uint8_t uMode)
    {
        std::vector<uint8_t> vecBlock;
        ASSERT_TRUE(QuadrelSim::PeekConfig(id, RAID_GET, -1, &vecBlock));
        vecBlock[RAID_MODE] = uMode;
        ASSERT_TRUE(QuadrelSim::PokeConfig(id, RAID_GET, -1, vecBlock));
    }
};

TEST_F(RaidSwitchTest, SwitchingRaidOnMakesOneRawArrayAfterTheRestart)
{
    int id = -1;
    const auto hDevice = AddDiskDevice(199, "192.0.2.180", {0, 0, 0}, &id);
    // Has to come before the dialog opens, since the page shows the mode it reads from the device:
    // 0 gives the unchecked box expected below.
    SetRaid(id, 0);
    QStringList lstAsked;
    ASSERT_TRUE(RunDialog(hDevice,
                          [&](CDeviceConfig& dialog)
                          {
                              ShowPage(dialog, CDeviceConfig::ROW_HDD);
                              QCheckBox* pRaid = Form(dialog).m_pcheckBoxRaid;
                              ASSERT_TRUE(pRaid->isVisibleTo(&dialog));
                              EXPECT_FALSE(pRaid->isChecked());
                              EXPECT_EQ(Form(dialog).m_pHDDTreeView->GetRowCount(), 3);
                              // Cancelled first: the box goes back and nothing is written.
                              {
                                  // The block ends this answerer's life before the accepting one
                                  // is made, so a refusal cannot answer the second question.
                                  CQuestionAnswerer answerer(0);
                                  // The box is checked on the very next line, so the question must
                                  // be asked and answered within the click.
                                  pRaid->click();
                                  EXPECT_FALSE(pRaid->isChecked());
                                  lstAsked << answerer.Asked();
                              }
                              EXPECT_TRUE(JournalSets().empty());
                              // Without an argument the answerer agrees, and the switch goes
                              // through.
                              CQuestionAnswerer answerer;
                              pRaid->click();
                              lstAsked << answerer.Asked();
                              EXPECT_FALSE(dialog.isVisible());
                          }));
    EXPECT_EQ(lstAsked.size(), 2);
    EXPECT_EQ(lstAsked.value(1),
              "Switch of the raid will take effect after rebooting device and it will close the "
              "config window, are you sure you want to continue?");
    // The journal is not cleared in this test, so this one set is all that was written since the
    // start, the cancelled click included.
    EXPECT_EQ(JournalSets(), std::vector<std::string>{"6002/-1"});
    // Nothing changes before the restart.
    EXPECT_EQ(Peek(id, 1054)[4], 3);
    ASSERT_GT(Vexmira::CRemoteConfigApp().RebootDevice(hDevice->GetUserID()), 0);
    // The restart runs on simulated time: pending events are handled first, then the clock moves
    // 30000 on, and the second settling handles what that set off.
    QuadrelSim::SettleEvents();
    QuadrelSim::AdvanceClock(30000);
    QuadrelSim::SettleEvents();

    // A new dialog, because the first one closed itself, and its page reads the device as it is
    // after the restart.
    ASSERT_TRUE(RunDialog(hDevice,
                          [&](CDeviceConfig& dialog)
                          {
                              ShowPage(dialog, CDeviceConfig::ROW_HDD);
                              CTableView* pTable = Form(dialog).m_pHDDTreeView;
                              EXPECT_TRUE(Form(dialog).m_pcheckBoxRaid->isChecked());
                              ASSERT_EQ(pTable->GetRowCount(), 1);
                              EXPECT_EQ(pTable->GetItemText(0, 5), "Virtual Disk");
                              EXPECT_EQ(pTable->GetItemText(0, 4), "Raw");
                              // The array has the capacity of its three disks together: 3 *
                              // 1907729 = 5723187.
                              EXPECT_EQ(pTable->GetItemText(0, 2), QString::number(3 * 1907729));
                              // The array's row is ticked before the format button is pressed, and
                              // the answerer must exist by then to agree to the question.
                              pTable->SetItemCheckState(0, 0, true);
                              CQuestionAnswerer answerer;
                              QTest::mouseClick(Form(dialog).m_pHDDFromatBtn, Qt::LeftButton);
                              // The dialog stays disabled while formatting runs, so its being
                              // enabled again marks the end. The checks below need that.
                              ASSERT_TRUE(
                                  PollUntil("QDR_GetFormatProgress", [&] { return dialog.isEnabled(); }));
                              EXPECT_EQ(Form(dialog).m_pHDDProgressBar->value(), 100);
                              EXPECT_TRUE(WaitNotice("HDD formatting succeed."));
                              // Read from the same table without reopening the page, so the row
                              // itself must have been refreshed.
                              EXPECT_EQ(pTable->GetItemText(0, 4), "Normal Status");
                          }));
}

} // namespace
