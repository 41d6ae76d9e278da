// The Alarm page over the world's hybrid recorder: inputs swapped in and out of the widgets, a renamed
// input renamed in the device list only after its write, the sensor type's reboot question, the weekly
// editor's day end, arming an unarmed input, and a refused input write.
#include "support/DevcfgHarness.h"

#include "InfoMgr/DeviceMgr/CAlarmIn.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "Pages/Config/CAlarmAction.h"
#include "Public/CTitleWidget.h"
#include "Public/Schedule/ScheduleWidget.h"
#include "Public/Table/CTableView.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace
{

using Row = CDeviceConfig;

// The read command, used to look at the record the device holds. The page writes with 1025, so the
// journal lines in these tests begin with that number.
constexpr uint32_t ALARM_IN_GET = 1024;
// The week starts here: seven days of 32 bytes, each with eight segments of four bytes, start hour
// and minute, then end hour and minute. Day 1 starts at 140 + 32 = 172 and the week ends at 140 +
// 224 = 364.
constexpr size_t SCHEDULE = 140;

class AlarmPageTest : public CDevcfgFixture
{
protected:
    // Looks the input up by its number in the device's own list, not on the page, so a test can
    // tell an edit still waiting in the dialog from a name the rest of the program already sees.
    // An absent number gives a text of its own rather than an empty name.
    static std::string AlarmInName(const Vexmira::CHandle<Vexmira::CDevice>& hDevice, int iNumber)
    {
        std::vector<Vexmira::CHandle<Vexmira::CAlarmIn>> vecInputs;
        hDevice->GetAlarmIns(vecInputs);
        for (const auto& hInput : vecInputs)
        {
            if (hInput->GetNumber() == iNumber)
                return hInput->GetName();
        }
        return "no input";
    }
};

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
                              ASSERT_GE(ui.m_pcomboBox_AlarmIn->count(), 3);
                              EXPECT_EQ(ui.m_pcomboBox_AlarmIn->itemText(0), "A<-1");
                              EXPECT_EQ(ui.m_plineEdit_AlarmInIP->text(), "Local");
                              // The page has one set of widgets for all inputs. Leaving input 1
                              // has to put its edited name aside, input 2 has to show its own, and
                              // coming back has to bring the edit out again, all before anything
                              // is written.
                              ui.m_pcomboBox_AlarmIn->setCurrentIndex(1);
                              ui.m_plineEdit_AlarmInName->setText("Back door");
                              ui.m_pcomboBox_AlarmIn->setCurrentIndex(2);
                              EXPECT_NE(ui.m_plineEdit_AlarmInName->text(), "Back door");
                              ui.m_pcomboBox_AlarmIn->setCurrentIndex(1);
                              EXPECT_EQ(ui.m_plineEdit_AlarmInName->text(), "Back door");

                              // Refused: reported, the device list keeps the old name, nothing logged.
                              QuadrelSim::InjectFault({"QDR_SetDVRConfig", 23, 0, 1, -1, 1025, 0});
                              // The injected fault meets the 1025 write of this save. The second
                              // save below goes through without another edit, so the new name must
                              // stay pending after the refusal.
                              Save(dialog);
                              EXPECT_EQ(Notices()->LastNotice(),
                                        dialog.GetDeviceName() + " Save failed! Error item:Alarm In");
                              // The list may be renamed only once the device has taken the record;
                              // otherwise the program would show a name the device does not have.
                              EXPECT_NE(AlarmInName(hDevice, 1), "Back door");
                              EXPECT_EQ(LoggedRows(1209, "Alarm In Param Configuration"), 0);

                              // The journal is emptied so that the next check sees the second save
                              // alone and not the refused attempt.
                              QuadrelSim::ClearJournal();
                              Save(dialog);
                              // Command and input number: only input 1 is written, although inputs
                              // 0 and 2 were on show too. Visiting an input must not mark it as
                              // changed.
                              EXPECT_EQ(JournalSets(), std::vector<std::string>{"1025/1"});
                              EXPECT_EQ(AlarmInName(hDevice, 1), "Back door");
                              EXPECT_EQ(LoggedRows(1209, "Alarm In Param Configuration"), 1);
                              EXPECT_TRUE(Close(dialog).isEmpty());
                          }));
    // The dialog is gone by now, so this is the device's copy and not the page's. The name starts
    // at byte 4 and is read up to its terminating zero.
    const std::vector<uint8_t> vecRecord = Peek(id, ALARM_IN_GET, 1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(vecRecord.data() + 4)), "Back door");
}

TEST_F(AlarmPageTest, ANewSensorTypeAsksToReboot)
{
    const auto hDevice = AddProfileDevice(196, "192.0.2.161");
    // Declared outside the dialog's steps because the answerer ends with them, while the check on
    // what it was asked comes after the dialog has closed.
    QStringList lstAsked;
    ASSERT_TRUE(RunDialog(hDevice,
                          [&](CDeviceConfig& dialog)
                          {
                              Ui::DeviceWndConfig& ui = Form(dialog);
                              ShowPage(dialog, Row::ROW_ALARM);
                              FillValid(dialog, true);
                              // The type is picked by its text, so the test does not depend on the
                              // order of the entries.
                              ui.m_pcomboBox_AlarmInStatus->setCurrentIndex(
                                  ui.m_pcomboBox_AlarmInStatus->findText("NC"));
                              // It must exist before Save, so that a modal question finds someone
                              // to answer it; with nobody there the test would hang in the
                              // question.
                              CQuestionAnswerer answerer(0);
                              Save(dialog);
                              // The question may come after Save has returned, so events are run
                              // for up to two seconds, ending as soon as it is asked. A timeout
                              // needs no check of its own: the list stays empty and the comparison
                              // below fails.
                              QTest::qWaitFor([&] { return !answerer.Asked().isEmpty(); }, 2000);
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
                              ui.m_pcheckBox_AlarmInEnable->setChecked(true);
                              // The steps are queued before the editor opens because
                              // OnShowAlarmInSchedule does not return until the editor closes. The
                              // zero timer fires inside the editor's own event loop, where it is
                              // the active modal widget.
                              QTimer::singleShot(
                                  0, &dialog,
                                  []
                                  {
                                      auto* pEditor =
                                          qobject_cast<ScheduleWidget*>(QApplication::activeModalWidget());
                                      ASSERT_NE(pEditor, nullptr);
                                      ScheduleWeek week = pEditor->GetSchedule();
                                      // Two days are set so that both rules show in one write: day
                                      // 0 runs to the last second QTime can express, since it has
                                      // no 24:00, and day 1 ends at noon as the counterpart that
                                      // must not be altered.
                                      week[0] = {ScheduleTimeSegment(QTime(8, 0), QTime(23, 59, 59), 7)};
                                      week[1] = {ScheduleTimeSegment(QTime(8, 0), QTime(12, 0), 7)};
                                      pEditor->SetSchedule(week);
                                      pEditor->accept();
                                  });
                              dialog.OnShowAlarmInSchedule();
                              // Cleared after the editor has closed, so the single entry expected
                              // below belongs to the save.
                              QuadrelSim::ClearJournal();
                              Save(dialog);
                              EXPECT_EQ(JournalSets(), std::vector<std::string>{"1025/0"});
                          }));
    // Day 0 begins at 140 and must read 8:00 to 24:00, bytes 8, 0, 24, 0. The next check looks 32
    // bytes on, at 172, where day 1 keeps 8, 0, 12, 0. The seconds have no byte in the record.
    const std::vector<uint8_t> vecRecord = Peek(id, ALARM_IN_GET, 0);
    EXPECT_EQ(std::vector<uint8_t>(vecRecord.begin() + SCHEDULE, vecRecord.begin() + SCHEDULE + 4),
              (std::vector<uint8_t>{8, 0, 24, 0}));
    EXPECT_EQ(std::vector<uint8_t>(vecRecord.begin() + SCHEDULE + 32, vecRecord.begin() + SCHEDULE + 36),
              (std::vector<uint8_t>{8, 0, 12, 0}));
}

// Arming an input stored as unarmed gives it the whole of every day; an armed input keeps its week.
TEST_F(AlarmPageTest, ArmingAnUnarmedInputArmsItAllDay)
{
    int id = -1;
    const auto hDevice = AddProfileDevice(196, "192.0.2.163", &id);
    std::vector<uint8_t> vecRecord = Peek(id, ALARM_IN_GET, 1);
    // Byte 37 is the armed flag. The flag and all 224 bytes of the week are zeroed on the device
    // before the dialog opens, so the page has no old times to fall back on.
    vecRecord[37] = 0;
    std::fill(vecRecord.begin() + SCHEDULE, vecRecord.begin() + SCHEDULE + 224, 0);
    ASSERT_TRUE(QuadrelSim::PokeConfig(id, ALARM_IN_GET, 1, vecRecord));
    ASSERT_TRUE(RunDialog(hDevice,
                          [&](CDeviceConfig& dialog)
                          {
                              Ui::DeviceWndConfig& ui = Form(dialog);
                              ShowPage(dialog, Row::ROW_ALARM);
                              FillValid(dialog, true);
                              ui.m_pcomboBox_AlarmIn->setCurrentIndex(1);
                              EXPECT_FALSE(ui.m_pcheckBox_AlarmInEnable->isChecked());
                              // The schedule box follows the tick: it is off while the input is
                              // unarmed and must come on with the tick alone, before any save.
                              EXPECT_FALSE(ui.m_pComboboxAlarmInSchedule->isEnabled());
                              ui.m_pcheckBox_AlarmInEnable->setChecked(true);
                              EXPECT_TRUE(ui.m_pComboboxAlarmInSchedule->isEnabled());
                              QuadrelSim::ClearJournal();
                              Save(dialog);
                              EXPECT_EQ(JournalSets(), std::vector<std::string>{"1025/1"});
                          }));
    vecRecord = Peek(id, ALARM_IN_GET, 1);
    EXPECT_EQ(vecRecord[37], 1);
    // Eight bytes a day cover two segments: the first must be 0:00 to 24:00 and the second empty,
    // so the whole day is one segment. The last day is read from 140 + 32 * 6 = 332.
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
                      ASSERT_TRUE(ui.m_ptabAlarm->isTabEnabled(1));
                      ui.m_ptabAlarm->setCurrentIndex(1);
                      // The kind is found by the data stored with the entry, not by its position,
                      // so a camera that lists fewer kinds still selects the right one.
                      ui.m_pcomboBox_AlarmType->setCurrentIndex(ui.m_pcomboBox_AlarmType->findData(1));
                      EXPECT_EQ(ui.m_plineEdit_AlarmName->text(), "PIR Alarm");
                      // isVisibleTo asks whether the box would show if the tab widget did, so the
                      // answer does not depend on what is on screen at the time.
                      EXPECT_FALSE(ui.m_pcomboBox_AlarmInput->isVisibleTo(ui.m_ptabAlarm));
                      EXPECT_TRUE(ui.m_pcheckBox_EnableAlarm->isEnabled());
                      // Ticked first, so that the button is seen to come on; otherwise its being
                      // off after the untick could simply be its starting state.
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
    // The record before any edit, kept to find out at the end which bytes the save has changed.
    const std::vector<uint8_t> vecBefore = Peek(id, ALARM_IN_GET, 0);
    ASSERT_TRUE(RunDialog(
        hDevice,
        [&](CDeviceConfig& dialog)
        {
            ShowPage(dialog, Row::ROW_ALARM);
            FillValid(dialog, true);
            // Queues the steps, then opens the modal dialog, which runs them in its event loop.
            // The timer holds fnSteps by reference; that works because ShowAlarmInActionDlg
            // returns only after the dialog has closed, while the caller's function is still
            // alive.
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
            // OK without a tick hands the settings back as they were, so the input must not count
            // as changed and the save has nothing to write.
            EXPECT_TRUE(JournalSets().empty());
            run(
                [](CAlarmAction& action)
                {
                    EXPECT_EQ(action.TitleWidget()->GetTitle(), "Alarm In Action Settings");
                    // The row counts are checked before the ticks: output row 1 and channel row 2
                    // have to exist for the bytes checked below to mean anything.
                    ASSERT_GE(action.OutputList()->RowCount(), 2);
                    ASSERT_GE(action.ChannelList()->RowCount(), 3);
                    action.OutputList()->SetItemCheckState(1, 0, true);
                    action.ChannelList()->SetItemCheckState(2, 0, true);
                    QTest::mouseClick(action.OkButton(), Qt::LeftButton);
                });
            QuadrelSim::ClearJournal();
            Save(dialog);
            EXPECT_EQ(JournalSets(), std::vector<std::string>{"1025/0"});
        }));
    const std::vector<uint8_t> vecAfter = Peek(id, ALARM_IN_GET, 0);
    // The rows map straight to bytes: outputs start at 44, so row 1 is byte 45; channels start at
    // 364, right behind the week, so row 2 is byte 366.
    EXPECT_EQ(vecAfter[44 + 1], 1);
    EXPECT_EQ(vecAfter[364 + 2], 1);
    std::vector<size_t> vecChanged;
    for (size_t i = 0; i < vecAfter.size(); ++i)
        if (vecAfter[i] != vecBefore[i])
            vecChanged.push_back(i);
    // At most two, not exactly two: a byte that was already 1 in the stored record does not differ
    // after its tick.
    EXPECT_LE(vecChanged.size(), 2u);
}

} // namespace
