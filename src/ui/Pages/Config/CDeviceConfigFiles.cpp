// The slots of the Files page: record-file and picture searches: not built yet, each does nothing.
#include "CDeviceConfig.h"

// Holds empty bodies for the record-file and picture search slots, so a call to one of them
// returns at once and leaves DeviceConfigFilesState untouched. StopFileSearches is also called
// from OnRaidEnabled on the HDD page just before the dialog closes, so its signature has to stay
// callable without arguments from there.
void CDeviceConfig::InitialControls_Files() {}

void CDeviceConfig::WakeFileSearch(int) {}

void CDeviceConfig::OnExportPicture() {}

void CDeviceConfig::BackupFile() {}

void CDeviceConfig::ShowDeviceInfo_File() {}

void CDeviceConfig::QueryRemoteFile() {}

void CDeviceConfig::OnCancelFindFile() {}

void CDeviceConfig::OnSetFileInfoToView(QList<CTreeViewItem*>, int, int) {}

void CDeviceConfig::OnSetFileInfoNullToView() {}

void CDeviceConfig::OnRecordFileListClick(const QModelIndex&) {}

void CDeviceConfig::OnRecordFileRadioClick() {}

void CDeviceConfig::OnSnapshotFileRadioClick() {}

void CDeviceConfig::OnSnapshotSearchClick() {}

void CDeviceConfig::OnSetSnapshotInfo(QList<CTreeViewItem*>, int, int) {}

void CDeviceConfig::OnSnapshotSearchException(int) {}

void CDeviceConfig::OnCancelSearchSnapshot() {}

void CDeviceConfig::OnSnapshotListClick(const QModelIndex&) {}

void CDeviceConfig::OnClickNextPicture() {}

void CDeviceConfig::OnClickBeforePicture() {}

void CDeviceConfig::StopFileSearches() {}
