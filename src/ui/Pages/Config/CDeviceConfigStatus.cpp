// The slots of the Status page: device information and the network flow test: not built yet, each does
// nothing.
#include "CDeviceConfig.h"

void CDeviceConfig::InitialControls_Status() {}

void CDeviceConfig::ShowDeviceInfo_Status() {}

void CDeviceConfig::StopNetworkFlowTest() {}
