// The records and slots of the Channels page: analog and IP channels: the records are described, the slots
// are not built yet and do nothing.
#include "CDeviceConfig.h"

// Describes the records behind the page for IP and analog channels in DescribePage_Channel, which
// binds record members to read and write calls and to the result fields that receive their
// outcome. The other methods have empty bodies, so calling them changes nothing.
void CDeviceConfig::InitialControls_Channel() {}

void CDeviceConfig::SetAnalogChannel() {}

void CDeviceConfig::AddIPC() {}

void CDeviceConfig::ModifyIPC() {}

void CDeviceConfig::DeleteIPC() {}

void CDeviceConfig::ShowDeviceInfo_Channel() {}

void CDeviceConfig::SetDeviceInfo_Channel() {}

void CDeviceConfig::SaveDeviceInfo_Channel() {}

void CDeviceConfig::SlotAnalogSelectionChanged(const QItemSelection&, const QItemSelection&) {}

void CDeviceConfig::SlotDigitalSelectionChanged(const QItemSelection&, const QItemSelection&) {}

void CDeviceConfig::OnShowIPCConfig() {}

void CDeviceConfig::OnShowIPCPasswordCfg() {}

void CDeviceConfig::OnRefreshCamera() {}

void CDeviceConfig::OnShowCustomProCfg() {}

void CDeviceConfig::DescribePage_Channel(PageTable& table)
{
    using App = Vexmira::CRemoteConfigApp;
    // No read call is given here because the record is marked as read by the frame; this row
    // supplies the write.
    table.Add(Record("IP channels", m_pIPParaCfg, nullptr, &App::SetIPParaCfgV40))
        .ReadByFrame()
        .Result(&m_iRetChannel)
        .Log(Vexmira::OPLOG_CHANNEL_CONFIG, QT_TRANSLATE_NOOP("QObject", "Channel Param Configuration"));
    // The protocol list has a read call and no write call, so it is left out of the comparison.
    table.Add(Record("protocols", m_struIPCProtoList, &App::GetIPCProtoList, nullptr)).NotCompared();
    table
        .Add(Record("custom protocols", m_struCustomProtocol, &App::GetCustomProtocols,
                    &App::SetCustomProtocols))
        .When([this] { return Types().IsCustomProtocolType(DeviceType()); })
        .Result(&m_iRetCustomPro);
}
