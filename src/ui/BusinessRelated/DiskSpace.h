#pragma once

#include "InfoMgr/CHandle.h"

#include <QString>

#include <cstdint>

namespace Vexmira
{
class CDevice;
} // namespace Vexmira

// Room on the disk before pictures, recordings or downloads are written, and the cache of channel
// pictures beside the executable.

// Answers of the disk checks; 2 and 3 are also the local error texts' numbers.
enum DiskCheckResult : int
{
    DISK_SPACE_ENOUGH = 0,
    DISK_SPACE_NOT_ENOUGH = 2,
    DISK_SPACE_QUERY_FAILED = 3,
};

constexpr uint64_t PICTURE_SPACE_NEEDED = 512ULL * 1024 * 1024;
constexpr uint64_t VIDEO_SPACE_NEEDED = 2048ULL * 1024 * 1024;

// The free bytes of the file system holding the folder against the bytes needed; an empty path or one
// that cannot be measured gives 3.
int g_CheckDiskSpace(const QString& strPath, uint64_t u64Needed);
// An empty path checks the configured snapshot folder.
int g_CheckPictureDiskSpace(const QString& strPath);
// An empty path checks the configured video folder.
int g_CheckVideoDiskSpace(const QString& strPath);
// True with both figures; false leaves them unchanged.
bool g_GetDiskSpace(const QString& strPath, uint64_t& u64Total, uint64_t& u64Free);
QString g_GetCapturePath();
QString g_GetVideoPath();
// Empty when the snapshot (or, with bVideo, the video) folder can take files; else the text that says
// which setting to fill.
QString g_StorageFolderRefusal(bool bVideo);
// What a broken-off download says of itself: the disk-space text when the local disk filled, else the
// dialog's own exception text.
QString g_DownloadExceptionText(uint64_t u64Error, const QString& strException);

// Removes every device's folder of cached channel pictures; other entries stay.
void g_ClearChannelPictures();
// Reads the device's channels again and drops its cached pictures, whatever the refresh achieved.
void g_RefreshDeviceChannels(const Vexmira::CHandle<Vexmira::CDevice>& hDevice);
