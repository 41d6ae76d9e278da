// The HDD page of the NVR configuration dialog.
#include "CNVRConfig.h"

void CNVRConfig::InitialControls_HDD() {}
bool CNVRConfig::GetDeviceConfig_HDD()
{
    return true;
}
void CNVRConfig::ShowDeviceInfo_HDD() {}
void CNVRConfig::SetDeviceInfo_HDD() {}
void CNVRConfig::SaveDeviceInfo_HDD() {}
void CNVRConfig::FormatHDD() {}
void CNVRConfig::FormatSignalHDD() {}
void CNVRConfig::FormatOnTimer() {}
