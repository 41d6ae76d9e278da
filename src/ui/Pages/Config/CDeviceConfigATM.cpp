// The records and slots of the ATM page: the records are described, the slots are
// not built yet and do nothing.
#include "CDeviceConfig.h"

void CDeviceConfig::InitialControls_ATM() {}

void CDeviceConfig::ShowDeviceInfo_ATM() {}

void CDeviceConfig::SetDeviceInfo_ATM() {}

void CDeviceConfig::SaveDeviceInfo_ATM() {}

void CDeviceConfig::OnSetATMEnable() {}

void CDeviceConfig::OnInputModeChanged(int) {}

void CDeviceConfig::SetATMType(int) {}

void CDeviceConfig::OnATMTypeChanged(const QString&) {}

void CDeviceConfig::OnClickPacketSet() {}

void CDeviceConfig::OnClickTransactionSet() {}

void CDeviceConfig::OnClickChannelSet() {}

void CDeviceConfig::DescribePage_ATM(PageTable& table)
{
    using App = Vexmira::CRemoteConfigApp;
    table.Add(Record("frame format", m_struAtmFrameFormat, &App::GetAtmFrameFormat, &App::SetAtmFrameFormat))
        .Result(&m_iRetAtm);
    table.Add(Record("protocols", m_struAtmProtocol, &App::GetAtmProtocol, nullptr)).NotCompared();
}
