// The records and slots of the Other page: serial ports and daylight saving: the records are described, the
// slots are not built yet and do nothing.
#include "CDeviceConfig.h"

void CDeviceConfig::InitialControls_Other() {}

void CDeviceConfig::ShowDeviceInfo_Other() {}

void CDeviceConfig::COMChange() {}

void CDeviceConfig::ShowRS232Info(int) {}

void CDeviceConfig::COMWorkModeChange() {}

void CDeviceConfig::SetDeviceInfo_Other() {}

void CDeviceConfig::SaveDeviceInfo_Other() {}

void CDeviceConfig::OnEnableDSTChecked(int) {}

void CDeviceConfig::DescribePage_Other(PageTable& table)
{
    using App = Vexmira::CRemoteConfigApp;
    table.Add(Record("serial ports", m_struRS232Cfg, &App::GetOtherCfg, &App::SetOtherCfg))
        .Result(&m_iRetOther)
        .Log(Vexmira::OPLOG_OTHER_CONFIG, QT_TRANSLATE_NOOP("QObject", "Other Param Configuration"));
}
