#pragma once

#include "Pages/Config/Search/RemoteSnapshotSearchThread.h"

#include "Playback/CRemotePictureSearch.h"

#include <memory>

class CPicturePlayWnd;

// The state of the Files page beyond its record files (CRemoteFilePage): the picture search of
// CDeviceConfig; its slots are defined in CDeviceConfigFiles.cpp.
struct DeviceConfigFilesState
{
    bool bRecordFileMode = true;
    // The picture search and its thread, which goes first.
    std::unique_ptr<Vexmira::CRemotePictureSearch> pSnapshotSearch;
    std::unique_ptr<RemoteSnapshotSearchThread> pSnapshotThread;
    CPicturePlayWnd* pPicturePlayWnd = nullptr; // made on first use, a child of the dialog
    int iPictureCount = 0;
    int iCurPictureRow = 0;
};
