// The Exception page of the NVR configuration dialog.
#include "CNVRConfig.h"

void CNVRConfig::InitialControls_Exception() {}
bool CNVRConfig::GetDeviceConfig_Exception()
{
    return true;
}
void CNVRConfig::ShowDeviceInfo_Exception() {}
void CNVRConfig::SetDeviceInfo_Exception() {}
void CNVRConfig::SaveDeviceInfo_Exception() {}
void CNVRConfig::GetExceptionType(int) {}
void CNVRConfig::ShowExceptionAction(int) {}
