// The decoder configuration's maintenance: the Other page (serial port, automatic restart), upgrade,
// restart, factory reset and the configuration file. Placeholders until that work lands.
#include "CDecoderConfig.h"

namespace Wallux
{

void CDecoderConfig::ShowDeviceInfo_Other() {}

void CDecoderConfig::SetDeviceInfo_Other() {}

void CDecoderConfig::SaveDeviceInfo_Other()
{
    WritePage(ROW_OTHER);
}

void CDecoderConfig::UpgradeDevice() {}

void CDecoderConfig::UpdateOnTimer() {}

void CDecoderConfig::RebootDevice() {}

void CDecoderConfig::ResetDevice() {}

void CDecoderConfig::ImportRemoteCfgFile() {}

void CDecoderConfig::ExportRemoteCfgFile() {}

} // namespace Wallux
