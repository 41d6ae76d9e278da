// The Files page of the NVR configuration dialog.
#include "CNVRConfig.h"

void CNVRConfig::InitialControls_Files() {}
// Returns true without asking the NVR for anything, so the page has no failure to report.
bool CNVRConfig::GetDeviceConfig_Files()
{
    return true;
}
void CNVRConfig::ShowDeviceInfo_File() {}
void CNVRConfig::QueryRemoteFile() {}
void CNVRConfig::OnRecordFileListClick(const QModelIndex&) {}
void CNVRConfig::OnCancelFindFile() {}
void CNVRConfig::OnSetFileInfoToView(QList<CTreeViewItem*>, int, int) {}
void CNVRConfig::OnSetFileInfoNullToView() {}
// Returns false for every event, so none is claimed as handled by this page.
bool CNVRConfig::CustomEvent_Files(QEvent*)
{
    return false;
}
void CNVRConfig::StopFileSearch() {}
