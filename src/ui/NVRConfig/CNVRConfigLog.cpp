// The Log page of the NVR configuration dialog.
#include "CNVRConfig.h"

void CNVRConfig::InitialControls_Log() {}
void CNVRConfig::InitialMainType() {}
// Returns true without asking the NVR for anything, so the page has no failure to report.
bool CNVRConfig::GetDeviceConfig_Log()
{
    return true;
}
void CNVRConfig::ShowDeviceInfo_Log() {}
void CNVRConfig::QueryRemoteLog() {}
void CNVRConfig::QueryModeChange() {}
void CNVRConfig::MainTypeChange() {}
void CNVRConfig::OnCancelFindLog() {}
void CNVRConfig::OnSetLogInfoToView(QList<CTreeViewItem*>, int, int) {}
void CNVRConfig::OnSetLogInfoNullToView() {}
// Returns false for every event, so none is claimed as handled by the log page.
bool CNVRConfig::CustomEvent_Log(QEvent*)
{
    return false;
}
void CNVRConfig::StopLogSearch() {}
