// The Alarm page over the world's hybrid recorder: inputs swapped in and out of the widgets, a renamed
// input renamed in the device list only after its write, the sensor type's reboot question, the weekly
// editor's day end, arming an unarmed input, and a refused input write.
#include "support/DevcfgHarness.h"

#include "InfoMgr/DeviceMgr/CAlarmIn.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "Pages/Config/Services/CAlarmAction.h"
#include "Pages/Config/Services/CAuxAlarmAction.h"
#include "Public/CComboBox.h"
#include "Public/CTitleWidget.h"
#include "Public/Schedule/ScheduleWidget.h"
#include "Public/Table/CTableView.h"
#include "support/TimeLimitTestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

namespace
{

using Row = CDeviceConfig;

// Reads use 1024 and writes 1025. A journal entry such as "1025/1" is the write command followed
// by the zero-based index of the input.
constexpr uint32_t ALARM_IN_GET = 1024;
// Byte offset of the week within an input's record. A day takes 32 bytes and a segment 4: start
// hour, start minute, stop hour, stop minute. Day 1 therefore starts at 140 + 32 = 172, and seven
// days fill 224 bytes.
constexpr size_t SCHEDULE = 140;

// Drives the whole dialog against a simulated device. Steps run inside RunDialog's callback; where
// stored bytes matter, the test reads them with Peek after RunDialog has returned, so it checks
// the device and not the widgets.
class AlarmPageTest : public CDevcfgFixture
{
};

// Follows one edit through a switch of input, a refused save and an accepted one. Nothing is typed
// again between the two saves, so the second proves that the refusal left the edit pending.
TEST_F(AlarmPageTest, ARenamedInputKeepsItsNameAcrossSwitchesAndIsRenamedAfterItsWrite)
{
    int id = -1;
    const auto hDevice = AddProfileDevice(196, "192.0.2.160", &id);
    ASSERT_TRUE(RunDialog(hDevice,
                          [&](CDeviceConfig& dialog)
                          {
                              Ui::DeviceWndConfig& ui = Form(dialog);
                              ShowPage(dialog, Row::ROW_ALARM);
                              FillValid(dialog, true);
                              // Index 1 is edited and index 2 is the input switched to, so at
                              // least three entries are needed.
                              ASSERT_GE(ui.m_pcomboBox_AlarmIn->count(), 3);
                              EXPECT_EQ(ui.m_pcomboBox_AlarmIn->itemText(0), "A<-1");
                              EXPECT_EQ(ui.m_plineEdit_AlarmInIP->text(), "Local");
                              ui.m_pcomboBox_AlarmIn->setCurrentIndex(1);
                              ui.m_plineEdit_AlarmInName->setText("Back door");
                              // Leaving input 1 has to put the typed name into that input's own
                              // record. Input 2 must then show its own name, and coming back must
                              // show the typed one.
                              ui.m_pcomboBox_AlarmIn->setCurrentIndex(2);
                              EXPECT_NE(ui.m_plineEdit_AlarmInName->text(), "Back door");
                              ui.m_pcomboBox_AlarmIn->setCurrentIndex(1);
                              EXPECT_EQ(ui.m_plineEdit_AlarmInName->text(), "Back door");

                              // Refused: reported, the device list keeps the old name, nothing logged.
                              QuadrelSim::InjectFault({"QDR_SetDVRConfig", 23, 0, 1, -1, 1025, 0});
                              // The injected fault names command 1025, so it hits the write of the
                              // input record. It is used up here, as the next save goes through.
                              Save(dialog);
                              EXPECT_EQ(Notices()->LastNotice(),
                                        dialog.GetDeviceName() + " Save failed! Error item:Alarm In");
                              EXPECT_NE(AlarmInName(hDevice, 1), "Back door");
                              EXPECT_EQ(LoggedRows(1209, "Alarm In Param Configuration"), 0);

                              // Clears the refused attempt from the journal, so the comparison
                              // below sees the second save alone.
                              QuadrelSim::ClearJournal();
                              Save(dialog);
                              EXPECT_EQ(JournalSets(), std::vector<std::string>{"1025/1"});
                              EXPECT_EQ(AlarmInName(hDevice, 1), "Back door");
                              // One row after two saves: the accepted write is logged, the refused
                              // one is not.
                              EXPECT_EQ(LoggedRows(1209, "Alarm In Param Configuration"), 1);
                              EXPECT_TRUE(Close(dialog).isEmpty());
                          }));
    const std::vector<uint8_t> vecRecord = Peek(id, ALARM_IN_GET, 1);
    // The name starts at byte 4 of the record. Building the string from a pointer stops at the
    // first zero byte, so whatever follows the name does not take part in the comparison.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(vecRecord.data() + 4)), "Back door");
}

// Checks that saving a changed sensor type brings up the reboot question with its exact text. The
// question is collected in a list outside the callback, so it can be compared once the dialog is
// gone.
TEST_F(AlarmPageTest, ANewSensorTypeAsksToReboot)
{
    const auto hDevice = AddProfileDevice(196, "192.0.2.161");
    QStringList lstAsked;
    ASSERT_TRUE(RunDialog(hDevice,
                          [&](CDeviceConfig& dialog)
                          {
                              Ui::DeviceWndConfig& ui = Form(dialog);
                              ShowPage(dialog, Row::ROW_ALARM);
                              FillValid(dialog, true);
                              // The stored type has to differ from NC for this to be a change;
                              // choosing the value already shown would leave the record as it was.
                              ui.m_pcomboBox_AlarmInStatus->setCurrentIndex(
                                  ui.m_pcomboBox_AlarmInStatus->findText("NC"));
                              // Must exist before the save, so that it is in place when the
                              // question appears.
                              CQuestionAnswerer answerer(0);
                              Save(dialog);
                              // The question may come up after Save has returned, hence the wait.
                              // Its result is not checked here: on a timeout the list stays empty
                              // and the comparison after the dialog fails.
                              QTest::qWaitFor([&] { return !answerer.Asked().isEmpty(); }, TimeLimit(2000));
                              lstAsked = answerer.Asked();
                          }));
    EXPECT_EQ(lstAsked,
              QStringList{"Save successful. The parameters will take effect after rebooting device, "
                          "reboot now?"});
}

// The editor's 23:59:59 is the end of the day, 24:00; any other end is stored as it is.
TEST_F(AlarmPageTest, TheEditorsDayEndIsStoredAs2400)
{
    int id = -1;
    const auto hDevice = AddProfileDevice(196, "192.0.2.162", &id);
    ASSERT_TRUE(RunDialog(hDevice,
                          [&](CDeviceConfig& dialog)
                          {
                              Ui::DeviceWndConfig& ui = Form(dialog);
                              ShowPage(dialog, Row::ROW_ALARM);
                              FillValid(dialog, true);
                              // Ticked before the editor is opened, because arming an unarmed
                              // input fills its week with whole days. Done after the edit, that
                              // would overwrite the segments set below.
                              ui.m_pcheckBox_AlarmInEnable->setChecked(true);
                              // OnShowAlarmInSchedule does not return while the editor is open, so
                              // the steps are queued first. The zero timer fires in the editor's
                              // own event loop, when the editor is the active modal widget.
                              QTimer::singleShot(
                                  0, &dialog,
                                  []
                                  {
                                      auto* pEditor =
                                          qobject_cast<ScheduleWidget*>(QApplication::activeModalWidget());
                                      ASSERT_NE(pEditor, nullptr);
                                      // Starts from the week the editor holds and replaces two
                                      // days, so the other days go back as they were.
                                      ScheduleWeek week = pEditor->GetSchedule();
                                      week[0] = {ScheduleTimeSegment(QTime(8, 0), QTime(23, 59, 59), 7)};
                                      week[1] = {ScheduleTimeSegment(QTime(8, 0), QTime(12, 0), 7)};
                                      pEditor->SetSchedule(week);
                                      pEditor->accept();
                                  });
                              dialog.OnShowAlarmInSchedule();
                              QuadrelSim::ClearJournal();
                              Save(dialog);
                              EXPECT_EQ(JournalSets(), std::vector<std::string>{"1025/0"});
                          }));
    const std::vector<uint8_t> vecRecord = Peek(id, ALARM_IN_GET, 0);
    // Day 0, first segment: 8:00 to 23:59:59 in the editor becomes the bytes 8, 0, 24, 0. The
    // seconds have no byte of their own, so the end is rounded up to the full day.
    EXPECT_EQ(std::vector<uint8_t>(vecRecord.begin() + SCHEDULE, vecRecord.begin() + SCHEDULE + 4),
              (std::vector<uint8_t>{8, 0, 24, 0}));
    // Day 1 lies 32 bytes further on. Its end of 12:00 is stored as 12, 0, which shows that the
    // rounding is kept for the day's last second.
    EXPECT_EQ(std::vector<uint8_t>(vecRecord.begin() + SCHEDULE + 32, vecRecord.begin() + SCHEDULE + 36),
              (std::vector<uint8_t>{8, 0, 12, 0}));
}

// Arming an input stored as unarmed gives it the whole of every day; an armed input keeps its week.
TEST_F(AlarmPageTest, ArmingAnUnarmedInputArmsItAllDay)
{
    int id = -1;
    const auto hDevice = AddProfileDevice(196, "192.0.2.163", &id);
    // The record is changed in the simulated device before the dialog opens, so the dialog reads
    // the unarmed state as the stored one.
    std::vector<uint8_t> vecRecord = Peek(id, ALARM_IN_GET, 1);
    // Byte 37 is the arming flag; the same byte must read 1 after the save.
    vecRecord[37] = 0;
    // Clears the 7 * 32 = 224 bytes of the week, so any segment found afterwards was put there by
    // the tick.
    std::fill(vecRecord.begin() + SCHEDULE, vecRecord.begin() + SCHEDULE + 224, 0);
    ASSERT_TRUE(QuadrelSim::PokeConfig(id, ALARM_IN_GET, 1, vecRecord));
    ASSERT_TRUE(RunDialog(hDevice,
                          [&](CDeviceConfig& dialog)
                          {
                              Ui::DeviceWndConfig& ui = Form(dialog);
                              ShowPage(dialog, Row::ROW_ALARM);
                              FillValid(dialog, true);
                              // Moves to the prepared record, as the page opens on input 0. The
                              // switch itself must show the box unticked and the schedule
                              // disabled.
                              ui.m_pcomboBox_AlarmIn->setCurrentIndex(1);
                              EXPECT_FALSE(ui.m_pcheckBox_AlarmInEnable->isChecked());
                              EXPECT_FALSE(ui.m_pComboboxAlarmInSchedule->isEnabled());
                              ui.m_pcheckBox_AlarmInEnable->setChecked(true);
                              EXPECT_TRUE(ui.m_pComboboxAlarmInSchedule->isEnabled());
                              QuadrelSim::ClearJournal();
                              Save(dialog);
                              EXPECT_EQ(JournalSets(), std::vector<std::string>{"1025/1"});
                          }));
    vecRecord = Peek(id, ALARM_IN_GET, 1);
    EXPECT_EQ(vecRecord[37], 1);
    // Compares the first two segments of each day: 0:00 to 24:00, then an empty one. For day 6 the
    // bytes start at 140 + 192 = 332.
    for (int d = 0; d < 7; ++d)
        EXPECT_EQ(std::vector<uint8_t>(vecRecord.begin() + SCHEDULE + 32 * d,
                                       vecRecord.begin() + SCHEDULE + 32 * d + 8),
                  (std::vector<uint8_t>{0, 0, 24, 0, 0, 0, 0, 0}))
            << "day " << d;
}

// The camera's other alarms: the emergency alarm's switch is shown, not edited, and has no name; the
// PIR alarm has a name and no wireless choice; unticking a switch turns its settings button off.
TEST_F(AlarmPageTest, TheOtherAlarmsShowTheirKind)
{
    const auto hDevice = AddProfileDevice(31, "192.0.2.165");
    ASSERT_TRUE(
        RunDialog(hDevice,
                  [&](CDeviceConfig& dialog)
                  {
                      Ui::DeviceWndConfig& ui = Form(dialog);
                      ShowPage(dialog, Row::ROW_ALARM);
                      // The second tab holds the other alarms and has to be enabled for this
                      // device type before it can be selected.
                      ASSERT_TRUE(ui.m_ptabAlarm->isTabEnabled(1));
                      ui.m_ptabAlarm->setCurrentIndex(1);
                      // Kinds are chosen by the value stored with the entry, 1 for PIR and 3 for
                      // emergency, so the test does not depend on their order in the list.
                      ui.m_pcomboBox_AlarmType->setCurrentIndex(ui.m_pcomboBox_AlarmType->findData(1));
                      EXPECT_EQ(ui.m_plineEdit_AlarmName->text(), "PIR Alarm");
                      // isVisibleTo asks whether the widget would show if the tab widget were
                      // shown, so the answer does not depend on the window being on screen.
                      EXPECT_FALSE(ui.m_pcomboBox_AlarmInput->isVisibleTo(ui.m_ptabAlarm));
                      EXPECT_TRUE(ui.m_pcheckBox_EnableAlarm->isEnabled());
                      // Ticked first and unticked after, so the button is seen to follow the box
                      // both ways, whatever state the device had stored.
                      ui.m_pcheckBox_EnableAlarm->setChecked(true);
                      EXPECT_TRUE(ui.m_ppushButton_ActionSet->isEnabled());
                      ui.m_pcheckBox_EnableAlarm->setChecked(false);
                      EXPECT_FALSE(ui.m_ppushButton_ActionSet->isEnabled());
                      ui.m_pcomboBox_AlarmType->setCurrentIndex(ui.m_pcomboBox_AlarmType->findData(3));
                      EXPECT_FALSE(ui.m_pcheckBox_EnableAlarm->isEnabled());
                      EXPECT_FALSE(ui.m_plineEdit_AlarmName->isVisibleTo(ui.m_ptabAlarm));
                  }));
}

// The action settings of input 1: Cancel and OK without a tick change nothing; a ticked output and
// channel land on their own bytes of the record, written at the save.
TEST_F(AlarmPageTest, TheActionSettingsTickOutputsAndChannels)
{
    int id = -1;
    const auto hDevice = AddProfileDevice(196, "192.0.2.164", &id);
    // Taken before the dialog opens, as the base for counting changed bytes at the end.
    const std::vector<uint8_t> vecBefore = Peek(id, ALARM_IN_GET, 0);
    ASSERT_TRUE(RunDialog(
        hDevice,
        [&](CDeviceConfig& dialog)
        {
            ShowPage(dialog, Row::ROW_ALARM);
            FillValid(dialog, true);
            // Queues the steps, then opens the action dialog, which blocks until it is closed.
            // That blocking keeps fnSteps alive for the timer's lambda, which captures it by
            // reference; each set of steps must therefore end by closing the dialog.
            const auto run = [&](const std::function<void(CAlarmAction&)>& fnSteps)
            {
                QTimer::singleShot(0, &dialog,
                                   [&]
                                   {
                                       auto* pAction =
                                           qobject_cast<CAlarmAction*>(QApplication::activeModalWidget());
                                       ASSERT_NE(pAction, nullptr);
                                       fnSteps(*pAction);
                                   });
                dialog.ShowAlarmInActionDlg();
            };
            run([](CAlarmAction& action) { QTest::mouseClick(action.CancelButton(), Qt::LeftButton); });
            run([](CAlarmAction& action) { QTest::mouseClick(action.OkButton(), Qt::LeftButton); });
            QuadrelSim::ClearJournal();
            Save(dialog);
            // Covers both runs above: neither Cancel nor an untouched OK may make the record count
            // as changed.
            EXPECT_TRUE(JournalSets().empty());
            run(
                [](CAlarmAction& action)
                {
                    EXPECT_EQ(action.TitleWidget()->GetTitle(), "Alarm In Action Settings");
                    ASSERT_GE(action.OutputList()->RowCount(), 2);
                    ASSERT_GE(action.ChannelList()->RowCount(), 3);
                    // Rows count from 0 here: output row 1 belongs to byte 44 + 1 and channel row
                    // 2 to byte 364 + 2, the two bytes checked after the dialog.
                    action.OutputList()->SetItemCheckState(1, 0, true);
                    action.ChannelList()->SetItemCheckState(2, 0, true);
                    QTest::mouseClick(action.OkButton(), Qt::LeftButton);
                });
            QuadrelSim::ClearJournal();
            Save(dialog);
            EXPECT_EQ(JournalSets(), std::vector<std::string>{"1025/0"});
        }));
    const std::vector<uint8_t> vecAfter = Peek(id, ALARM_IN_GET, 0);
    EXPECT_EQ(vecAfter[44 + 1], 1);
    EXPECT_EQ(vecAfter[364 + 2], 1);
    std::vector<size_t> vecChanged;
    for (size_t i = 0; i < vecAfter.size(); ++i)
        if (vecAfter[i] != vecBefore[i])
            vecChanged.push_back(i);
    // At most two and not exactly two, since a box that was already ticked leaves its byte as it
    // was.
    EXPECT_LE(vecChanged.size(), 2u);
}

// An input record with bits the dialog does not show (8), the FTP bit, a channel linked by a 2, and
// preset and patrol both on for channel 0 with a preset number out of range, over a device of four
// analog channels, two own outputs, one IP output and IP cameras in slots 0 and 2 from channel 5.
struct ActionRecords
{
    std::array<uint8_t, sizeof(QDR_ALARMIN_CFG)> record{};
    std::array<uint8_t, 180> device{};
    // The newer IP block. Fill passes either this one or the older block below, never both.
    std::vector<uint8_t> ipPara = std::vector<uint8_t>(50792, 0);
    std::vector<uint8_t> legacy = std::vector<uint8_t>(sizeof(QDR_IPPARA_CFG_V30), 0);
    // Room for 96 outputs of 280 bytes each. An entry left at zero is not listed, so the two
    // entries filled below give two own outputs.
    std::vector<uint8_t> outputs = std::vector<uint8_t>(96 * 280, 0);
    std::vector<uint8_t> ipOutputs = std::vector<uint8_t>(1284, 0);

    ActionRecords()
    {
        record[0] = 0xFC;
        record[1] = 0x03;
        // Bytes 40 and 41 hold the handling bits, lowest first: 0x09 sets bits 0 and 3, and 0x03
        // in the next byte sets bits 8 and 9.
        record[40] = 0x09;
        record[41] = 0x03;
        record[44] = 1;
        // A link stored as 2 counts as ticked. It must stay 2 when the user leaves it alone and
        // become 0 when it is unticked.
        record[364 + 1] = 2;
        // The flags and numbers sit in tables of 64 bytes, one byte a channel: preset flags at 428
        // and numbers at 492, patrol flags at 748 and numbers at 812. The preset number at 492
        // stays 0, below what the spin box shows.
        record[428] = 1;
        record[748] = 1;
        record[812] = 3;
        device[124] = 4;
        device[125] = 1;
        device[138] = 196;
        // The IP channels begin at 5 counted from one, which is index 4, right after the four
        // analog channels. Slots are 496 bytes apart, so the next two lines fill slots 0 and 2 and
        // leave slot 1 empty.
        ipPara[16] = 5;
        ipPara[19033] = 1;
        ipPara[19033 + 2 * 496] = 2;
        // Slots in the older block are 36 bytes apart, so this fills slot 1, shown as IP Camera
        // 02.
        legacy[9509 + 36] = 3;
        outputs[0] = 24;
        outputs[280] = 24;
        ipOutputs[4] = 1;
        ipOutputs[5] = 1;
    }

    // Loads the same input record over either kind of device. With bLegacy the newer IP block is
    // passed as null and the older one takes its place; the remaining blocks are the same in both
    // cases.
    void Fill(CAlarmAction& action, bool bLegacy) const
    {
        action.SetIPParaSupported(!bLegacy);
        action.SetAlarmInCfg(record.data());
        action.SetDeviceCfg(device.data());
        action.SetIPParaCfg(bLegacy ? nullptr : ipPara.data());
        if (bLegacy)
            action.SetIPParaCfgLegacy(legacy.data(), true);
        action.SetAlarmOutCfg(outputs.data(), ipOutputs.data());
    }
};

// Checks the display alone, without pressing OK: first over the newer IP block with FTP not
// offered, then over the older block with FTP offered.
TEST(AlarmActionTest, TheSettingsShowTheRecord)
{
    const ActionRecords records;
    CAlarmAction action;
    records.Fill(action, false);
    action.ShowAlarmActionInfo(false);
    EXPECT_TRUE(action.HandlingBox(0)->isChecked());
    EXPECT_FALSE(action.HandlingBox(1)->isChecked());
    EXPECT_TRUE(action.HandlingBox(3)->isChecked());
    // Bit 9 is set in the record, but false was passed to ShowAlarmActionInfo, so its box stays
    // hidden.
    EXPECT_TRUE(action.HandlingBox(9)->isHidden());
    EXPECT_TRUE(action.OutputList()->isEnabled());
    // Two own outputs and one IP output; the IP output comes last.
    ASSERT_EQ(action.OutputList()->RowCount(), 3);
    EXPECT_EQ(action.OutputList()->GetItemText(2, 0), "D1->1");
    ASSERT_EQ(action.ChannelBox()->count(), 6);
    EXPECT_EQ(action.ChannelBox()->itemText(4), "IP Camera 01");
    // The list closes up over the empty slot 1, so position and channel differ: entry 5 is slot 2,
    // channel index 4 + 2 = 6. Code that needs the channel has to take the entry's data, not its
    // position.
    EXPECT_EQ(action.ChannelBox()->itemData(5).toInt(), 6);
    // Of two actions stored for one channel the later shows; the preset's 0 shows as 1.
    EXPECT_FALSE(action.PtzBox(0)->isChecked());
    EXPECT_TRUE(action.PtzBox(1)->isChecked());
    EXPECT_EQ(action.PtzNumber(1)->value(), 3);
    EXPECT_EQ(action.PtzNumber(0)->value(), 1);
    // Box 3 is the switch for alarm outputs, so the list of outputs follows it.
    action.HandlingBox(3)->setChecked(false);
    EXPECT_FALSE(action.OutputList()->isEnabled());

    CAlarmAction older;
    records.Fill(older, true);
    older.ShowAlarmActionInfo(true);
    EXPECT_FALSE(older.HandlingBox(9)->isHidden());
    EXPECT_TRUE(older.HandlingBox(9)->isChecked());
    // Four analog channels and the one camera of the older block.
    ASSERT_EQ(older.ChannelBox()->count(), 5);
    EXPECT_EQ(older.ChannelBox()->itemText(4), "IP Camera 02");
    // In the older block IP channels start at index 32, so slot 1 is 32 + 1 = 33.
    EXPECT_EQ(older.ChannelBox()->itemData(4).toInt(), 33);
}

// One row of the table: which dialog to build, what to do in it, and the bytes that should differ
// afterwards. Bytes not named in the row must keep their stored value.
struct ActionEdit
{
    const char* pszName;
    // Passed to ShowAlarmActionInfo; true offers the FTP box.
    bool bExtended;
    bool bLegacy;
    // May be empty, which means OK is pressed on an untouched dialog.
    std::function<void(CAlarmAction&)> fnEdit;
    std::vector<std::pair<size_t, uint8_t>> vecBytes; // what the record holds after OK
};

// Each control writes its own bytes and nothing else; OK unchanged gives the record back byte-equal.
TEST(AlarmActionTest, EachControlWritesItsBytes)
{
    // Builds an edit that sets one handling box. The inner lambda copies the bit and the state, as
    // it runs long after this call has returned.
    const auto tick = [](int iBit, bool bOn)
    { return [=](CAlarmAction& a) { a.HandlingBox(iBit)->setChecked(bOn); }; };
    // Expected values start from the stored bits. Audio adds bit 1 to 0x09 and gives 0x0B; FTP off
    // takes bit 9 from byte 41, so 0x03 becomes 0x01 and the unshown bit 8 stays.
    const std::vector<ActionEdit> vecEdits{
        {"unchanged", false, false, {}, {}},
        {"unchanged, FTP offered", true, false, {}, {}},
        {"unchanged, older block", true, true, {}, {}},
        {"audio", false, false, tick(1, true), {{40, 0x0B}}},
        {"monitor off", false, false, tick(0, false), {{40, 0x08}}},
        {"centre and e-mail",
         false,
         false,
         [&](CAlarmAction& a)
         {
             // Bits 2 and 4 on top of 0x09 give 0x09 + 0x04 + 0x10 = 0x1D.
             tick(2, true)(a);
             tick(4, true)(a);
         },
         {{40, 0x1D}}},
        {"output off", false, false, tick(3, false), {{40, 0x01}}},
        {"FTP off", true, false, tick(9, false), {{41, 0x01}}},
        {"second output",
         false,
         false,
         [](CAlarmAction& a) { a.OutputList()->SetItemCheckState(1, 0, true); },
         {{45, 1}}},
        {"IP output",
         false,
         false,
         [](CAlarmAction& a) { a.OutputList()->SetItemCheckState(2, 0, true); },
         {{44 + 32, 1}}},
        {"camera 02 off",
         false,
         false,
         [](CAlarmAction& a) { a.ChannelList()->SetItemCheckState(1, 0, false); },
         {{365, 0}}},
        {"IP camera 03",
         false,
         false,
         [](CAlarmAction& a) { a.ChannelList()->SetItemCheckState(5, 0, true); },
         {{364 + 6, 1}}},
        {"older IP camera 02",
         false,
         true,
         [](CAlarmAction& a) { a.ChannelList()->SetItemCheckState(4, 0, true); },
         {{364 + 33, 1}}},
        {"preset 7",
         false,
         false,
         [](CAlarmAction& a)
         {
             // Ticking the preset clears the patrol flag at 748, since the dialog lets one action
             // stand for a channel. The preset flag at 428 was already 1 and the patrol's number
             // at 812 stays, so neither is listed as a change.
             a.PtzBox(0)->setChecked(true);
             a.PtzNumber(0)->setValue(7);
         },
         {{492, 7}, {748, 0}}},
        {"pattern 4 on IP camera 01, then back",
         false,
         false,
         [](CAlarmAction& a)
         {
             // Entry 4 is channel index 4, so the pattern's flag goes to 876 + 4 and its number to
             // 940 + 4. Choosing another channel must keep these edits.
             a.ChannelBox()->setCurrentIndex(4);
             a.PtzBox(2)->setChecked(true);
             a.PtzNumber(2)->setValue(4);
             a.ChannelBox()->setCurrentIndex(0);
             // Channel 0 is shown again but not edited, so its stored pair of preset and patrol
             // flags must survive the visit; the row lists no byte of channel 0.
             EXPECT_TRUE(a.PtzBox(1)->isChecked());
         },
         {{876 + 4, 1}, {940 + 4, 4}}},
    };
    const ActionRecords records;
    for (const ActionEdit& edit : vecEdits)
    {
        SCOPED_TRACE(edit.pszName);
        // A fresh dialog for each row, so that no edit carries over into the next.
        CAlarmAction action;
        records.Fill(action, edit.bLegacy);
        action.ShowAlarmActionInfo(edit.bExtended);
        if (edit.fnEdit)
            edit.fnEdit(action);
        QTest::mouseClick(action.OkButton(), Qt::LeftButton);
        EXPECT_EQ(action.result(), QDialog::Accepted);
        std::array<uint8_t, sizeof(QDR_ALARMIN_CFG)> expected = records.record;
        for (const auto& [nOffset, byValue] : edit.vecBytes)
            expected[nOffset] = byValue;
        // Goes through the whole record, so a stray write anywhere fails with its offset.
        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(action.AlarmInCfg()[i], expected[i]) << "byte " << i;
    }
}

// The same kind of row as ActionEdit, for the dialog of the other alarms. iKind chooses the block
// and its layout: 1 for PIR, 3 for emergency.
struct AuxEdit
{
    const char* pszName;
    int iKind;
    std::function<void(CAuxAlarmAction&)> fnEdit;
    std::vector<std::pair<size_t, uint8_t>> vecBytes;
};

// PIR and emergency blocks (their fields sit apart) over two analog channels and own outputs 1 and 3:
// unshown handling bits and the linkage of what is not listed stay; the second listed output (own output
// 3) is entry 2, whatever was skipped before it.
TEST(AlarmActionTest, TheOtherAlarmsSettingsWriteTheirBytes)
{
    std::array<uint8_t, 180> device{};
    device[124] = 2;
    std::vector<uint8_t> outputs(96 * 280, 0);
    // Entries 0 and 2 are filled and entry 1 stays zero, so the list has two rows and row 1 stands
    // for entry 2.
    outputs[0] = 24;
    outputs[2 * 280] = 24;
    // In the PIR block the handling bits start at byte 36, the outputs at 40 and the channels at
    // 136.
    std::vector<uint8_t> pir(264, 0x00);
    pir[36] = 0x41; // bits 0 and 6
    // Output entry 40 and, on the next line, channel 10 are linked but not listed by the dialog.
    // Code that rebuilt the linkage from the visible rows would lose them.
    pir[40 + 40] = 1;
    pir[136 + 10] = 1;
    // In the emergency block the handling bits start at byte 4, the outputs at 8 and the channels
    // at 104.
    std::vector<uint8_t> emergency(232, 0x00);
    emergency[5] = 0x82; // bits 9 and 15
    emergency[104] = 1;
    // Sound and light is bit 5, so 0x41 becomes 0x61. Output 3 goes to byte 40 + 2 = 42, although
    // it is row 1. Emergency FTP off takes bit 9 away and leaves 0x80, the unshown bit 15.
    const std::vector<AuxEdit> vecEdits{
        {"PIR unchanged", 1, {}, {}},
        {"emergency unchanged", 3, {}, {}},
        {"PIR sound and light",
         1,
         [](CAuxAlarmAction& a) { a.HandlingBox(5)->setChecked(true); },
         {{36, 0x61}}},
        {"PIR output 3",
         1,
         [](CAuxAlarmAction& a) { a.OutputList()->SetItemCheckState(1, 0, true); },
         {{42, 1}}},
        {"PIR camera 02",
         1,
         [](CAuxAlarmAction& a) { a.ChannelList()->SetItemCheckState(1, 0, true); },
         {{137, 1}}},
        {"emergency FTP off",
         3,
         [](CAuxAlarmAction& a) { a.HandlingBox(9)->setChecked(false); },
         {{5, 0x80}}},
        {"emergency audio", 3, [](CAuxAlarmAction& a) { a.HandlingBox(1)->setChecked(true); }, {{4, 0x02}}},
        {"emergency output 1",
         3,
         [](CAuxAlarmAction& a) { a.OutputList()->SetItemCheckState(0, 0, true); },
         {{8, 1}}},
        {"emergency camera 01 off",
         3,
         [](CAuxAlarmAction& a) { a.ChannelList()->SetItemCheckState(0, 0, false); },
         {{104, 0}}},
    };
    for (const AuxEdit& edit : vecEdits)
    {
        SCOPED_TRACE(edit.pszName);
        const std::vector<uint8_t>& block = edit.iKind == 1 ? pir : emergency;
        CAuxAlarmAction action;
        action.SetDeviceCfg(device.data());
        action.SetAlarmOutCfg(outputs.data());
        action.SetActionCfg(edit.iKind, block.data());
        action.ShowActionInfo(edit.iKind);
        ASSERT_EQ(action.OutputList()->RowCount(), 2);
        // The label carries the output's own number, not its place in the list.
        EXPECT_EQ(action.OutputList()->GetItemText(1, 0), "Analog AlarmOut 3");
        ASSERT_EQ(action.ChannelList()->RowCount(), 2);
        if (edit.fnEdit)
            edit.fnEdit(action);
        QTest::mouseClick(action.OkButton(), Qt::LeftButton);
        std::vector<uint8_t> expected = block;
        for (const auto& [nOffset, byValue] : edit.vecBytes)
            expected[nOffset] = byValue;
        // Compares the whole vector, so the length of the block must be kept as well as its bytes.
        EXPECT_EQ(action.ActionCfg(), expected);
    }
}

// The camera's PIR alarm: Settings opens its action settings; Cancel after a tick and OK unchanged
// write nothing; a ticked audio warning goes out in the one other-alarms record.
TEST_F(AlarmPageTest, TheOtherAlarmsSettingsEditThePirBlock)
{
    int id = -1;
    const auto hDevice = AddProfileDevice(31, "192.0.2.166", &id);
    // The PIR block starts at byte 4 + 4 = 8 of the record and its switch is 32 bytes into the
    // block. The handling bits at offset 36 of the block are thus byte 44 of the record.
    constexpr size_t PIR_ENABLE = 4 + 4 + 32;
    std::vector<uint8_t> vecBefore = Peek(id, 3209, 1);
    ASSERT_EQ(vecBefore[4], 1);
    // The Settings button is off while the alarm is unticked, so the switch is stored as on before
    // the dialog reads the record.
    vecBefore[PIR_ENABLE] = 1;
    ASSERT_TRUE(QuadrelSim::PokeConfig(id, 3209, 1, vecBefore));
    ASSERT_TRUE(RunDialog(
        hDevice,
        [&](CDeviceConfig& dialog)
        {
            Ui::DeviceWndConfig& ui = Form(dialog);
            ShowPage(dialog, Row::ROW_ALARM);
            ui.m_ptabAlarm->setCurrentIndex(1);
            ui.m_pcomboBox_AlarmType->setCurrentIndex(ui.m_pcomboBox_AlarmType->findData(1));
            ASSERT_TRUE(ui.m_ppushButton_ActionSet->isEnabled());
            const auto run = [&](const std::function<void(CAuxAlarmAction&)>& fnSteps)
            {
                // Queued before the click, because the click opens a modal dialog and returns when
                // that dialog is closed.
                QTimer::singleShot(
                    0, &dialog,
                    [&]
                    {
                        auto* pAction = qobject_cast<CAuxAlarmAction*>(QApplication::activeModalWidget());
                        ASSERT_NE(pAction, nullptr);
                        EXPECT_EQ(pAction->TitleWidget()->GetTitle(), "PIR Alarm Action Settings");
                        fnSteps(*pAction);
                    });
                QTest::mouseClick(ui.m_ppushButton_ActionSet, Qt::LeftButton);
            };
            run(
                [](CAuxAlarmAction& action)
                {
                    // Flips the box instead of ticking it, so there is a real change to throw away
                    // whatever the device had stored.
                    action.HandlingBox(1)->setChecked(!action.HandlingBox(1)->isChecked());
                    QTest::mouseClick(action.CancelButton(), Qt::LeftButton);
                });
            run([](CAuxAlarmAction& action) { QTest::mouseClick(action.OkButton(), Qt::LeftButton); });
            QuadrelSim::ClearJournal();
            Save(dialog);
            // Opening the settings twice, once cancelled and once confirmed without an edit, must
            // leave nothing to write.
            EXPECT_TRUE(JournalSets().empty());
            run(
                [](CAuxAlarmAction& action)
                {
                    action.HandlingBox(1)->setChecked(!action.HandlingBox(1)->isChecked());
                    QTest::mouseClick(action.OkButton(), Qt::LeftButton);
                });
            QuadrelSim::ClearJournal();
            Save(dialog);
            EXPECT_EQ(JournalSets(), std::vector<std::string>{"3210/1"});
        }));
    const std::vector<uint8_t> vecAfter = Peek(id, 3209, 1);
    std::vector<size_t> vecChanged;
    for (size_t i = 0; i < vecAfter.size(); ++i)
        if (vecAfter[i] != vecBefore[i])
            vecChanged.push_back(i);
    // One changed byte in the whole record: the first byte of the PIR block's handling bits.
    EXPECT_EQ(vecChanged, std::vector<size_t>{4 + 4 + 36});
    // XOR shows which bits changed, not which way: 0x02 is bit 1, the audio warning, and it holds
    // whether the flip set or cleared it.
    EXPECT_EQ(vecAfter[4 + 4 + 36] ^ vecBefore[4 + 4 + 36], 0x02);
}

} // namespace
