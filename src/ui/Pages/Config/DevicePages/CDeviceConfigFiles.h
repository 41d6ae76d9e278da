#pragma once

#include "Pages/Config/Search/RemoteFileSearchThread.h"
#include "Pages/Config/Search/RemoteSnapshotSearchThread.h"

#include "Playback/CRemotePictureSearch.h"

#include <memory>

class CPicturePlayWnd;
class CRemotePlayWnd;

// The state of the Files page: record-file and picture searches of CDeviceConfig; its slots are defined in
// CDeviceConfigFiles.cpp.
struct DeviceConfigFilesState
{
    bool bRecordFileMode = true;
    RemoteFileSearchThread fileSearchThread;
    int iFileSearchChannel = 0;               // the SDK channel of the last record-file search, for playback
    CRemotePlayWnd* pRemotePlayWnd = nullptr; // made on first use, a child of the dialog
    // The picture search and its thread, which goes first.
    std::unique_ptr<Vexmira::CRemotePictureSearch> pSnapshotSearch;
    std::unique_ptr<RemoteSnapshotSearchThread> pSnapshotThread;
    CPicturePlayWnd* pPicturePlayWnd = nullptr; // made on first use, a child of the dialog
    int iPictureCount = 0;
    int iCurPictureRow = 0;
};
