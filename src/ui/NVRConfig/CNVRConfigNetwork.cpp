// The Network and User pages of the NVR configuration dialog.
#include "CNVRConfig.h"

void CNVRConfig::InitialControls_Network() {}
void CNVRConfig::InitialControls_User() {}
bool CNVRConfig::GetDeviceConfig_Network()
{
    return true;
}
bool CNVRConfig::GetDeviceConfig_User()
{
    return true;
}
void CNVRConfig::ShowNTPSettingsDlg() {}
void CNVRConfig::ShowDDNSSettingsDlg() {}
void CNVRConfig::ShowAdvanceSettingsDlg() {}
void CNVRConfig::ShowDeviceInfo_Network() {}
void CNVRConfig::SetDeviceInfo_Network() {}
void CNVRConfig::SaveDeviceInfo_Network() {}
void CNVRConfig::AddRemoteUser() {}
void CNVRConfig::ModifyRemoteUser() {}
void CNVRConfig::DeleteRemoteUser() {}
void CNVRConfig::ShowDeviceInfo_User() {}
void CNVRConfig::SetDeviceInfo_User() {}
void CNVRConfig::SaveDeviceInfo_User() {}
void CNVRConfig::OnDoubleClicked(const QModelIndex&) {}
void CNVRConfig::OnSelectionChanged(const QItemSelection&, const QItemSelection&) {}
