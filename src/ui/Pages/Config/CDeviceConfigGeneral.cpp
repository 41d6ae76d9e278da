// The records and slots of the General page: the records are described, the slots are
// not built yet and do nothing.
#include "CDeviceConfig.h"

void CDeviceConfig::InitialControls_General() {}

void CDeviceConfig::ShowDeviceInfo_General() {}

void CDeviceConfig::SetDeviceInfo_General() {}

void CDeviceConfig::SaveDeviceInfo_General() {}

// The general parameters (read by the first show), scaling, the camera synchronisation and the menu output.
void CDeviceConfig::DescribePage_General(PageSpec& spec)
{
    using App = Vexmira::CRemoteConfigApp;
    spec.Add(Record("device", m_struDeviceCfg, nullptr, &App::SetDeviceCfgV40))
        .ReadByFrame()
        .Result(&m_iRetGeneral)
        .Log(Vexmira::OPLOG_GENERAL_CONFIG, QT_TRANSLATE_NOOP("QObject", "General Param Configuration"));
    spec.Add(Record("scale", m_struScaleCfg, &App::GetScaleCfg, &App::SetScaleCfg))
        .Result(&m_iRetScale)
        .Log(Vexmira::OPLOG_SCALE_CONFIG, QT_TRANSLATE_NOOP("QObject", "Scale Param Configuration"));
    spec.Add(Record("sync", m_struSyncIPCCfg, &App::GetSyncCfg, &App::SetSyncCfg))
        .When([this] { return Types().IsSyncIPCType(DeviceType()); })
        .Result(&m_iRetSync)
        .Log(Vexmira::OPLOG_GENERAL_CONFIG, QT_TRANSLATE_NOOP("QObject", "Synchronous Param Configuration"));
    spec.Add(Record("menu output", m_pMenuOutputCfg, &App::GetMenuOutputModeCfg, &App::SetMenuOutputModeCfg))
        .When([this] { return OffersMenuOutput(); })
        .Result(&m_iRetMenuOutput)
        .Log(Vexmira::OPLOG_GENERAL_CONFIG,
             QT_TRANSLATE_NOOP("QObject", "Menu Output Mode Param Configuration"))
        .Reboot(RebootRule::Needed);
}
