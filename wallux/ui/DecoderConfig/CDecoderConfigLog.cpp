// The decoder configuration's Log page: the device log search. Placeholders until that work lands.
#include "CDecoderConfig.h"

namespace Wallux
{

void CDecoderConfig::ShowDeviceInfo_Log() {}

void CDecoderConfig::QueryRemoteLog() {}

void CDecoderConfig::QueryModeChange() {}

void CDecoderConfig::MainTypeChange() {}

void CDecoderConfig::OnCancelFindLog() {}

void CDecoderConfig::OnSetLogInfoToView(QList<CTreeViewItem*> /*lstItems*/, int /*iDone*/, int /*iTotal*/) {}

void CDecoderConfig::OnSetLogInfoNullToView() {}

} // namespace Wallux
