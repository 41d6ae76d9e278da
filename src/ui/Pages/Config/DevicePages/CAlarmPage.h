#pragma once

#include "CDevicePage.h"

#include "InfoMgr/CapabilitySet/CAlarmCapability.h"
#include "InfoMgr/CapabilitySet/CBasicCapability.h"

#include <functional>

class QComboBox;

namespace Vexmira
{
class CDeviceTypeSet;
} // namespace Vexmira

// The Alarm page: one input and one output at a time in one set of widgets (name, sensor, arming and
// schedule of an input; delay and schedule of an output), swapped in and out of their records when the
// operator picks another one. Its save writes each changed record on its own. The "Other Alarm" tab edits
// the names and switches of the PIR, wireless and emergency alarms; their linkage dialog is not built yet.
class CAlarmPage : public CDevicePage
{
public:
    // What the dialog knows of the device from its first show and does for the page.
    struct Device
    {
        const Vexmira::CBasicCapability& basicCap;
        const Vexmira::CAlarmCapability& alarmCap; // names the kinds of the "Other Alarm" tab
        std::function<void()> needReboot;          // a written sensor type takes effect after a reboot
    };

    CAlarmPage(DeviceConfigShared& shared, Device device);

    // One read fills the input records, the IP input list and the input holidays; the outputs come with
    // the first show.
    void Describe(PageTable& table) override;
    // With the first read: whether a holiday-schedule device answers the holiday query.
    std::function<FetchApply()> FetchJob() override;
    void Show() override;
    // The shown input, output and other alarm into their records.
    void Read() override;
    // Each changed input, output and holiday record on its own.
    void Save() override;

    // The outputs, their IP list and their holidays, read with the dialog's first show: the read on a
    // worker, then taken on the GUI thread (true when read).
    struct Outputs
    {
        bool bRead = false;
        QDR_ALARMOUT_LIST outputs{};
        QDR_IPALARMOUT_CFG ipOutputs{};
        QDR_ALARMOUT_HOLIDAY_LIST holidays{};
    };
    static Outputs ReadOutputs(int iUserID);
    bool TakeOutputs(const Outputs& outputs);

    void ShowAlarmInActionDlg();
    void GetAlarmIn(int iPosition);
    void ShowAlarmInAction(int iIndex);
    void GetAlarmOut(int iPosition);
    void ShowAlarmOutAction(int iIndex);
    void OnShowAlarmInSchedule();
    void OnShowAlarmOutSchedule();
    void SetAlarmInState();
    void OnAlarmTypeChanged(int iPosition);
    void OnAlarmState();
    void OnActionSet();
    void OnWirelessChanged(int iPosition);
    void SetAuxAlarmSingle();
    void ShowAuxAlarmSingle();

    CRecordPair<QDR_ALARMIN_LIST> m_struAlarmInCfg;
    CRecordPair<QDR_IPALARMIN_CFG> m_struIPAlarmInCfg;
    CRecordPair<QDR_ALARMIN_HOLIDAY_LIST> m_struAlarmInHolidayCfg;
    CRecordPair<QDR_AUX_ALARM_CFG> m_struAuxAlarmCfg;
    // The Exception page names the outputs too.
    CRecordPair<QDR_ALARMOUT_LIST> m_struAlarmOutCfg;
    CRecordPair<QDR_IPALARMOUT_CFG> m_struIPAlarmOutCfg;
    CRecordPair<QDR_ALARMOUT_HOLIDAY_LIST> m_struAlarmOutHolidayCfg;
    // Save results ("Alarm In ", "Alarm Out ", "Other Alarm"; the last is not reported).
    int m_iRetAlarmIn = 0;
    int m_iRetAlarmIn2 = 0;
    int m_iRetAlarmOut = 0;
    int m_iRetAlarmOut2 = 0;
    int m_iRetOtherAlarm = 0;
    int m_iRetAuxAlarm = 0;

private:
    struct State
    {
        int iCurAlarmIn = 0;   // the input record the widgets hold
        int iCurAlarmOut = 0;  // the output record the widgets hold
        int iHolidayDay = -1;  // the device keeps holidays: -1 not asked yet, then 0 or 1
        bool bShown = false;   // the page was shown: the lists' switches store the widgets
        int iAuxAlarmType = 1; // the kind of other alarm the tab shows: 1 PIR, 2 wireless, 3 emergency
        int iCurWireless = 0;  // the wireless alarm the tab shows
    };

    static const Vexmira::CDeviceTypeSet& Types();
    int DeviceType() const { return m_shared.deviceCfg.fetched.deviceType; }
    // The holiday day of a schedule: for the holiday types on devices that answer the holiday query.
    bool AlarmHolidayDay();
    // The widgets into the input and the output they show.
    void StoreAlarmIn();
    void StoreAlarmOut();
    // The weekly editor over a schedule and, where the device keeps one, its holiday day; true on OK.
    bool EditAlarmSchedule(QDR_SCHED_TIME (&schedule)[7][8], QDR_HOLIDAY_SCHED_CFG& holiday,
                           QComboBox* pCaption);
    void PrepareOtherAlarms();

    Device m_device;
    State m_alarm;
};
