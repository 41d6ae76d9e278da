// The Alarm page alone on its records: inputs and outputs swapped in and out of one set of widgets over
// the device form, driven by a bare frame, against the simulated world. The outputs come from the read
// the dialog's first show makes.

#include "PageHost.h"

#include "Pages/Config/DevicePages/CAlarmPage.h"

#include "InfoMgr/CapabilitySet/CAlarmCapability.h"
#include "InfoMgr/CapabilitySet/CBasicCapability.h"
#include "Public/UiUtilities.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

// Named: the unity build puts this file beside the dialog's alarm tests.
namespace AlarmPageAlone
{

constexpr uint32_t ALARM_IN_GET = 1024;
constexpr uint32_t ALARM_OUT_GET = 1026;
constexpr size_t SENSOR_AT = offsetof(QDR_ALARMIN_CFG, sensorType);
constexpr size_t DELAY_AT = offsetof(QDR_ALARMOUT_CFG, holdDelay);

class AlarmPage : public CDevicePageFixture
{
protected:
    // The page of a device of type 196 after the dialog's first show: the general parameters and the
    // outputs read, the lists' switches wired as the dialog wires them.
    CAlarmPage& Open(const char* pszAddress)
    {
        Login(196, pszAddress);
        EXPECT_EQ(m_app.GetDeviceCfgV40(m_shared.lUserID,
                                        Vexmira::ServiceBlock(&Vexmira::CRemoteConfigApp::GetDeviceCfgV40,
                                                              m_shared.deviceCfg.working)),
                  0);
        m_shared.deviceCfg.TakeFetched();
        CAlarmPage& page = m_host.AddPage<CAlarmPage>(
            m_shared, CAlarmPage::Device{m_basicCap, m_alarmCap, [this] { ++m_iReboots; }});
        m_host.AddReportLine({&page.m_iRetAlarmIn, &page.m_iRetAlarmIn2}, "CDeviceConfig", "Alarm In ");
        m_host.AddReportLine({&page.m_iRetAlarmOut, &page.m_iRetAlarmOut2}, "CDeviceConfig", "Alarm Out ");
        m_host.AddReportLine({&page.m_iRetOtherAlarm}, "CDeviceConfig", "Other Alarm");
        QObject::connect(m_ui.m_pcomboBox_AlarmIn, &QComboBox::currentIndexChanged, &page,
                         &CAlarmPage::GetAlarmIn);
        QObject::connect(m_ui.m_pcomboBox_AlarmOut, &QComboBox::currentIndexChanged, &page,
                         &CAlarmPage::GetAlarmOut);
        QObject::connect(m_ui.m_pcheckBox_AlarmInEnable, &QCheckBox::stateChanged, &page,
                         &CAlarmPage::SetAlarmInState);
        EXPECT_TRUE(page.TakeOutputs(CAlarmPage::ReadOutputs(m_shared.lUserID)));
        m_host.VisitPage(0);
        EXPECT_FALSE(m_host.Page(0).ReadFailed());
        return page;
    }

    void Save()
    {
        m_host.ClearResults();
        m_host.ReadPages();
        QuadrelSim::ClearJournal();
        m_host.SavePages();
    }

    Vexmira::CBasicCapability m_basicCap;
    Vexmira::CAlarmCapability m_alarmCap;
    int m_iReboots = 0; // times the page asked the dialog for a reboot
};

// The widgets show the first input and output as the device holds them; an input renamed while another
// was shown keeps its name, and the save writes only the two records that changed, each on its own, and
// renames the input in the device list after its write.
TEST_F(AlarmPage, ShowsTheFirstInputAndOutputAndWritesOnlyTheChangedRecords)
{
    CAlarmPage& page = Open("192.0.2.176");
    const QDR_ALARMIN_CFG& input = page.m_struAlarmInCfg.fetched.inputs[0];
    const QDR_ALARMOUT_CFG& output = page.m_struAlarmOutCfg.fetched.outputs[0];
    ASSERT_EQ(m_ui.m_pcomboBox_AlarmIn->count(), 2); // the device's own; no IP channels read
    EXPECT_EQ(m_ui.m_pcomboBox_AlarmIn->itemText(0), "A<-1");
    EXPECT_EQ(m_ui.m_plineEdit_AlarmInIP->text(), "Local");
    EXPECT_EQ(m_ui.m_plineEdit_AlarmInName->text(), FixedTextToQString(input.name, sizeof(input.name)));
    EXPECT_EQ(m_ui.m_pcomboBox_AlarmInStatus->currentData().toInt(), input.sensorType);
    EXPECT_EQ(m_ui.m_pcheckBox_AlarmInEnable->isChecked(), input.handleAlarm != 0);
    ASSERT_GE(m_ui.m_pcomboBox_AlarmOut->count(), 1);
    EXPECT_EQ(m_ui.m_pcomboBox_AlarmOut->itemText(0), "A->1");
    EXPECT_EQ(m_ui.m_pcomboBox_AlarmOutDelay->currentData().toUInt(), output.holdDelay);

    m_ui.m_pcomboBox_AlarmIn->setCurrentIndex(1);
    m_ui.m_plineEdit_AlarmInName->setText("Back door");
    m_ui.m_pcomboBox_AlarmIn->setCurrentIndex(0);
    EXPECT_EQ(m_ui.m_plineEdit_AlarmInName->text(), FixedTextToQString(input.name, sizeof(input.name)));
    m_ui.m_pcomboBox_AlarmIn->setCurrentIndex(1);
    EXPECT_EQ(m_ui.m_plineEdit_AlarmInName->text(), "Back door");
    const uint32_t nDelay = output.holdDelay == 3 ? 4u : 3u;
    m_ui.m_pcomboBox_AlarmOutDelay->setCurrentIndex(m_ui.m_pcomboBox_AlarmOutDelay->findData(nDelay));

    Save();
    EXPECT_EQ(JournalSets(), (std::vector<std::string>{"1027/0", "1025/1"}));
    EXPECT_TRUE(m_host.FailedItems().isEmpty());
    EXPECT_FALSE(m_host.AnyRecordDiffers());
    EXPECT_EQ(m_iReboots, 0);
    EXPECT_EQ(AlarmInName(m_hDevice, 1), "Back door");
    const std::vector<uint8_t> vecInput = Peek(m_id, ALARM_IN_GET, 1);
    ASSERT_EQ(vecInput.size(), sizeof(QDR_ALARMIN_CFG));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(vecInput.data() + offsetof(QDR_ALARMIN_CFG, name))),
              "Back door");
    const std::vector<uint8_t> vecOutput = Peek(m_id, ALARM_OUT_GET, 0);
    ASSERT_EQ(vecOutput.size(), sizeof(QDR_ALARMOUT_CFG));
    EXPECT_EQ(vecOutput[DELAY_AT], nDelay);
}

// A new sensor type the device refuses is reported as "Alarm In", asks no reboot and stays in the page
// to be written by the next save, which asks for the reboot once it is accepted; the input's name in the
// device list is left alone by the refusal.
TEST_F(AlarmPage, ARefusedSensorTypeIsReportedAndKeptForTheNextSave)
{
    CAlarmPage& page = Open("192.0.2.177");
    const std::string strName = AlarmInName(m_hDevice, 0);
    const std::vector<uint8_t> vecBefore = Peek(m_id, ALARM_IN_GET, 0);
    ASSERT_EQ(vecBefore.size(), sizeof(QDR_ALARMIN_CFG));
    const int iSensor = vecBefore[SENSOR_AT] == 0 ? 1 : 0;
    m_ui.m_pcomboBox_AlarmInStatus->setCurrentIndex(m_ui.m_pcomboBox_AlarmInStatus->findData(iSensor));

    QuadrelSim::FailNext("QDR_SetDVRConfig", 23);
    Save();
    EXPECT_EQ(m_host.FailedItems(), QStringList{"Alarm In"});
    EXPECT_EQ(m_iReboots, 0);
    EXPECT_TRUE(m_host.AnyRecordDiffers());
    EXPECT_EQ(page.m_struAlarmInCfg.working.inputs[0].sensorType, iSensor);
    EXPECT_EQ(Peek(m_id, ALARM_IN_GET, 0), vecBefore);
    EXPECT_EQ(AlarmInName(m_hDevice, 0), strName);

    Save();
    EXPECT_EQ(JournalSets(), std::vector<std::string>{"1025/0"});
    EXPECT_TRUE(m_host.FailedItems().isEmpty());
    EXPECT_EQ(m_iReboots, 1);
    EXPECT_FALSE(m_host.AnyRecordDiffers());
    const std::vector<uint8_t> vecAfter = Peek(m_id, ALARM_IN_GET, 0);
    EXPECT_EQ(ChangedOffsets(vecBefore, vecAfter), std::vector<size_t>{SENSOR_AT});
}

// Ticking "Enable Alarm Actions" on an input stored as unarmed arms it for the whole of every day; an
// input stored as armed keeps its week when the box is ticked again.
TEST_F(AlarmPage, ArmingAnUnarmedInputArmsItAllDay)
{
    CAlarmPage& page = Open("192.0.2.178");
    const struct
    {
        uint8_t byStored;   // the input's arming as the record holds it
        uint8_t byStopHour; // the end of every day's first segment after the tick
    } cases[] = {{0, 24}, {1, 7}};
    for (const auto& c : cases)
    {
        QDR_ALARMIN_CFG& record = page.m_struAlarmInCfg.working.inputs[0];
        record.handleAlarm = c.byStored;
        for (auto& day : record.schedule)
        {
            std::fill(std::begin(day), std::end(day), QDR_SCHED_TIME{});
            day[0].startHour = 6;
            day[0].stopHour = 7;
        }
        page.ShowAlarmInAction(0);
        m_ui.m_pcheckBox_AlarmInEnable->setChecked(false);
        EXPECT_FALSE(m_ui.m_pComboboxAlarmInSchedule->isEnabled());
        m_ui.m_pcheckBox_AlarmInEnable->setChecked(true);
        EXPECT_TRUE(m_ui.m_pComboboxAlarmInSchedule->isEnabled());
        for (const auto& day : record.schedule)
        {
            EXPECT_EQ(day[0].startHour, c.byStopHour == 24 ? 0 : 6) << int(c.byStored);
            EXPECT_EQ(day[0].stopHour, c.byStopHour) << int(c.byStored);
        }
    }
}

} // namespace AlarmPageAlone
