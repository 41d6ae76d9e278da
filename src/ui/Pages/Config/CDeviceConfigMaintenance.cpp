// The slots of the upgrade and maintenance actions of the Other page and the bottom bar: not built yet, each
// does nothing.
#include "CDeviceConfig.h"

void CDeviceConfig::UpgradeDevice() {}

void CDeviceConfig::UpdateOnTimer() {}

void CDeviceConfig::OnRemoteControlSet() {}

void CDeviceConfig::RebootDevice() {}

void CDeviceConfig::ResetDevice() {}

void CDeviceConfig::ImportRemoteCfgFile() {}

void CDeviceConfig::ExportRemoteCfgFile() {}
