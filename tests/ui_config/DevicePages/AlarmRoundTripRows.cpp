// The Alarm page's rows of the ConfigPageRoundTrip test: an input's action settings, a renamed input,
// a sensor type (whose reboot is declined) and an output's delay, each written as its own record alone.
#include "support/DevcfgRoundTrip.h"

#include "Pages/Config/Services/CAlarmAction.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTimer>

namespace
{

constexpr uint32_t ALARM_IN_GET = 1024;
constexpr uint32_t ALARM_OUT_GET = 1026;
constexpr uint32_t AUX_ALARM_GET = 3209;
constexpr size_t WIRELESS_2 = 4 + 1908 + 4 + 232; // the camera's second entry: its wireless alarms

// Input 2 starts without a name, so that every byte of the new one shows.
void UnnamedInput2(int id)
{
    std::vector<uint8_t> vecRecord;
    ASSERT_TRUE(QuadrelSim::PeekConfig(id, ALARM_IN_GET, 1, &vecRecord));
    std::fill(vecRecord.begin() + 4, vecRecord.begin() + 36, 0);
    ASSERT_TRUE(QuadrelSim::PokeConfig(id, ALARM_IN_GET, 1, vecRecord));
}

// Input 1 without handling and without a PTZ action on the first channel.
void PlainInput1(int id)
{
    std::vector<uint8_t> vecRecord;
    ASSERT_TRUE(QuadrelSim::PeekConfig(id, ALARM_IN_GET, 0, &vecRecord));
    std::fill(vecRecord.begin() + 40, vecRecord.begin() + 44, 0);
    for (size_t nOffset : {428, 492, 748, 812, 876, 940})
        vecRecord[nOffset] = 0;
    ASSERT_TRUE(QuadrelSim::PokeConfig(id, ALARM_IN_GET, 0, vecRecord));
}

const bool s_bAlarmRows = AddRoundTripRows({
    // Input 1's action settings: an audio warning and preset 7 on the first channel.
    {"alarm input action",
     CDeviceConfig::ROW_ALARM,
     196,
     PlainInput1,
     [](CDeviceConfig& dialog)
     {
         QTimer::singleShot(0, &dialog,
                            []
                            {
                                auto* pAction =
                                    qobject_cast<CAlarmAction*>(QApplication::activeModalWidget());
                                ASSERT_NE(pAction, nullptr);
                                pAction->HandlingBox(1)->setChecked(true);
                                pAction->PtzBox(0)->setChecked(true);
                                pAction->PtzNumber(0)->setValue(7);
                                pAction->OkButton()->click();
                            });
         dialog.ShowAlarmInActionDlg();
     },
     {"1025/0"},
     {{{ALARM_IN_GET, 0}, {40, 428, 492}}}},
    {"alarm input 2 renamed",
     CDeviceConfig::ROW_ALARM,
     196,
     UnnamedInput2,
     [](CDeviceConfig& dialog)
     {
         Ui::DeviceWndConfig& ui = *dialog.Form();
         ui.m_pcomboBox_AlarmIn->setCurrentIndex(1);
         ui.m_plineEdit_AlarmInName->setText("Back door");
     },
     {"1025/1"},
     {{{ALARM_IN_GET, 1}, {4, 5, 6, 7, 8, 9, 10, 11, 12}}}},
    {"alarm sensor NC",
     CDeviceConfig::ROW_ALARM,
     196,
     {},
     [](CDeviceConfig& dialog)
     {
         Ui::DeviceWndConfig& ui = *dialog.Form();
         ui.m_pcomboBox_AlarmInStatus->setCurrentIndex(ui.m_pcomboBox_AlarmInStatus->findData(1));
         auto* pAnswerer = new CQuestionAnswerer(0);
         pAnswerer->setParent(&dialog);
     },
     {"1025/0"},
     {{{ALARM_IN_GET, 0}, {36}}}},
    {"alarm output delay",
     CDeviceConfig::ROW_ALARM,
     196,
     {},
     [](CDeviceConfig& dialog)
     {
         Ui::DeviceWndConfig& ui = *dialog.Form();
         ui.m_pcomboBox_AlarmOutDelay->setCurrentIndex(ui.m_pcomboBox_AlarmOutDelay->findData(3));
     },
     {"1027/0"},
     {{{ALARM_OUT_GET, 0}, {36}}}},
    {"other alarm visit", CDeviceConfig::ROW_ALARM, 31, {}, {}, {}, {}},
    // The camera's second wireless alarm renamed "Wireless 7" after its first was switched off: both
    // go out in the one record.
    {"other alarm wireless",
     CDeviceConfig::ROW_ALARM,
     31,
     {},
     [](CDeviceConfig& dialog)
     {
         Ui::DeviceWndConfig& ui = *dialog.Form();
         ui.m_ptabAlarm->setCurrentIndex(1);
         ui.m_pcomboBox_AlarmType->setCurrentIndex(ui.m_pcomboBox_AlarmType->findData(2));
         ui.m_pcheckBox_EnableAlarm->setChecked(true);
         ui.m_pcomboBox_AlarmInput->setCurrentIndex(1);
         ui.m_plineEdit_AlarmName->setText("Wireless 7");
     },
     {"3210/1"},
     {{{AUX_ALARM_GET, 1}, {4 + 1908 + 4 + 32, WIRELESS_2 + 9}}}},
});

} // namespace
