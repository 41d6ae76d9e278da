// The Channels page of the NVR configuration dialog: its IP channels and the cameras they record.
#include "CNVRConfig.h"

void CNVRConfig::InitialControls_Channel() {}
void CNVRConfig::ShowDeviceInfo_Channel() {}
void CNVRConfig::SetDeviceInfo_Channel() {}
void CNVRConfig::SaveDeviceInfo_Channel() {}
void CNVRConfig::AddIPC() {}
void CNVRConfig::DeleteIPC() {}
void CNVRConfig::ShowIPCInfo() {}
void CNVRConfig::SlotDigitalSelectionChanged(const QItemSelection&, const QItemSelection&) {}
QString CNVRConfig::GetIPCListSelectItemInfo()
{
    return {};
}
