// The records and slots of the Alarm page: alarm inputs, outputs and other alarms: the records are described,
// the slots are not built yet and do nothing.
#include "CDeviceConfig.h"

void CDeviceConfig::InitialControls_Alarm() {}

void CDeviceConfig::ShowAlarmInActionDlg() {}

void CDeviceConfig::ShowDeviceInfo_Alarm() {}

void CDeviceConfig::GetAlarmIn(int) {}

void CDeviceConfig::ShowAlarmInAction(int) {}

void CDeviceConfig::GetAlarmOut(int) {}

void CDeviceConfig::ShowAlarmOutAction(int) {}

void CDeviceConfig::SetDeviceInfo_Alarm() {}

void CDeviceConfig::SaveDeviceInfo_Alarm() {}

void CDeviceConfig::OnShowAlarmInSchedule() {}

void CDeviceConfig::OnShowAlarmOutSchedule() {}

void CDeviceConfig::SetAlarmInState() {}

void CDeviceConfig::OnAlarmTypeChanged(int) {}

void CDeviceConfig::OnAlarmState() {}

void CDeviceConfig::OnActionSet() {}

void CDeviceConfig::OnWirelessChanged(int) {}

void CDeviceConfig::SetAuxAlarmSingle() {}

void CDeviceConfig::ShowAuxAlarmSingle() {}

// One read fills the input records, the IP input list and the input holidays; the outputs come with
// the first show. The pages write them per input, in their own slots.
void CDeviceConfig::DescribePage_Alarm(PageTable& table)
{
    PageRecord inputs;
    inputs.pszName = "alarm inputs";
    inputs.view = [this] { return CRecordView::Of(m_struAlarmInCfg); };
    inputs.get = [this](int32_t, uint8_t*)
    {
        return m_pRemoteConfigApp->GetAlarmInCfg(m_lUserID, &m_struAlarmInCfg.working,
                                                 &m_struIPAlarmInCfg.working,
                                                 &m_struAlarmInHolidayCfg.working);
    };
    table.Add(std::move(inputs)).Result(&m_iRetAlarmIn);
    const auto holidays = [this] { return Types().IsHolidayScheduleType(DeviceType()); };
    PageRecord ipInputs;
    ipInputs.pszName = "IP alarm inputs";
    ipInputs.view = [this] { return CRecordView::Of(m_struIPAlarmInCfg); };
    table.Add(std::move(ipInputs)).NotCompared();
    PageRecord inHolidays;
    inHolidays.pszName = "alarm input holidays";
    inHolidays.view = [this] { return CRecordView::Of(m_struAlarmInHolidayCfg); };
    table.Add(std::move(inHolidays)).When(holidays).Result(&m_iRetAlarmIn2);
    PageRecord outputs;
    outputs.pszName = "alarm outputs";
    outputs.view = [this] { return CRecordView::Of(m_struAlarmOutCfg); };
    table.Add(std::move(outputs)).ReadByFrame().Result(&m_iRetAlarmOut);
    PageRecord outHolidays;
    outHolidays.pszName = "alarm output holidays";
    outHolidays.view = [this] { return CRecordView::Of(m_struAlarmOutHolidayCfg); };
    table.Add(std::move(outHolidays)).ReadByFrame().When(holidays).Result(&m_iRetAlarmOut2);
    using App = Vexmira::CRemoteConfigApp;
    table.Add(Record("other alarms", m_struAuxAlarmCfg, &App::GetAuxAlarmCfg, &App::SetAuxAlarmCfg))
        .When([this] { return m_struAlarmCap.valid; })
        .NotCompared()
        .Result(&m_iRetOtherAlarm);
}
