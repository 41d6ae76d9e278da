// The records and slots of the ZeroChannel page: the records are described, the slots are
// not built yet and do nothing.
#include "CDeviceConfig.h"

void CDeviceConfig::InitialControls_Zero() {}

void CDeviceConfig::ShowDeviceInfo_Zero() {}

void CDeviceConfig::SetDeviceInfo_Zero() {}

void CDeviceConfig::SaveDeviceInfo_Zero() {}

void CDeviceConfig::ZeroChannelSet() {}

void CDeviceConfig::DescribePage_Zero(PageTable& table)
{
    using App = Vexmira::CRemoteConfigApp;
    table.Add(Record("zero channel", m_struZeroChanCfg, &App::GetZeroChanCfg, &App::SetZeroChanCfg))
        .Result(&m_iRetZero)
        .Log(Vexmira::OPLOG_ZERO_CHANNEL_CONFIG,
             QT_TRANSLATE_NOOP("QObject", "Zero Channel Param Configuration"));
    table.Add(Record("zero channel order", m_struZeroZoomCfg, &App::GetZeroChanCfg2, &App::SetZeroChanCfg2))
        .Result(&m_iRetZero)
        .Log(Vexmira::OPLOG_ZERO_CHANNEL_CONFIG,
             QT_TRANSLATE_NOOP("QObject", "Zero Channel Param Configuration"));
}
