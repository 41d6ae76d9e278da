// The Status and General pages of the NVR configuration dialog.
#include "CNVRConfig.h"

void CNVRConfig::InitialControls_Status() {}
void CNVRConfig::InitialControls_General() {}
void CNVRConfig::ShowDeviceInfo_Status() {}
void CNVRConfig::ShowDeviceInfo_General() {}
void CNVRConfig::SetDeviceInfo_General() {}
void CNVRConfig::SaveDeviceInfo_General() {}
