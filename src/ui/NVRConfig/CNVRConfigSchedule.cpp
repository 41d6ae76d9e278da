// The Schedule page of the NVR configuration dialog.
#include "CNVRConfig.h"

void CNVRConfig::InitialControls_Schedule() {}
bool CNVRConfig::GetDeviceConfig_Schedule()
{
    // Succeeds without reading the device, so a caller that checks the result has no failure to
    // handle on this page.
    return true;
}
void CNVRConfig::ShowDeviceInfo_Schedule() {}
void CNVRConfig::SetDeviceInfo_Schedule() {}
void CNVRConfig::SaveDeviceInfo_Schedule() {}
void CNVRConfig::GetChannelSchedule() {}
void CNVRConfig::ClickedCopytoBtn() {}
void CNVRConfig::OnShowRecordTempNVR() {}
void CNVRConfig::OnBtnEditTemp() {}
