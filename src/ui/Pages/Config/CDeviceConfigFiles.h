#pragma once

#include "RemoteFileSearchThread.h"

class CRemotePlayWnd;

// The state of the Files page: record-file and picture searches of CDeviceConfig; its slots are defined in
// CDeviceConfigFiles.cpp.
struct DeviceConfigFilesState
{
    bool bRecordFileMode = true;
    RemoteFileSearchThread fileSearchThread;
    int iFileSearchChannel = 0;               // the SDK channel of the last record-file search, for playback
    CRemotePlayWnd* pRemotePlayWnd = nullptr; // made on first use, a child of the dialog
};
