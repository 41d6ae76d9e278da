// The slots of the Resource page: the device's resource usage: not built yet, each does nothing.
#include "CDeviceConfig.h"

void CDeviceConfig::InitialControls_Usage() {}

void CDeviceConfig::UpdateResourceUsage() {}

void CDeviceConfig::ShowDeviceInfo_Usage() {}
