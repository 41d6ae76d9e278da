/*
 * Answers whether the disk has room and whether the configured folders can take files, and clears
 * cached channel pictures. The space checks go through QuerySpace, and the default folders come
 * from the system parameters through SystemData. Failures come back as result codes, false or
 * empty strings, so callers must test them before they write.
 */
#include "DiskSpace.h"

#include "InfoMgr/CSystemParam.h"
#include "InfoMgr/CSystemParamMgr.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/DeviceMgr/ChannelPicture.h"
#include "Playback/CStreamDownloader.h"
#include "Public/CErrorCodeTranslator.h"
#include "Public/CSingleton.h"
#include "Public/FileAccess/FileAccess.h"
#include "Public/UiUtilities.h"

#include <basal/Basal.h>

#include <QCoreApplication>
#include <QFile>

#include <vector>

using Vexmira::CHandle;
using Vexmira::CHandleException;
using Vexmira::CSingleton;

namespace
{

// Null when there are no system parameters; the two path getters turn that into an empty path.
const Vexmira::SYSTEM_PARAM_DATA* SystemData()
{
    const Vexmira::CSystemParam* pParam =
        CSingleton<Vexmira::CSystemParamMgr>::GetInstance()->GetSystemParam();
    return pParam != nullptr ? &pParam->GetData() : nullptr;
}

// The whole folder is measured (its nearest existing ancestor): a file system is mounted anywhere.
bool QuerySpace(const QString& strPath, uint64_t& u64Total, uint64_t& u64Free)
{
    if (strPath.isEmpty())
        return false;
    const QByteArray path = QFile::encodeName(strPath);
    // Measured into locals first, so a failed query leaves the caller's figures untouched.
    uint64_t u64T = 0;
    uint64_t u64F = 0;
    if (GetLocalDriveSpace(path.constData(), &u64T, &u64F) != 0)
        return false;
    u64Total = u64T;
    u64Free = u64F;
    return true;
}

} // namespace

int g_CheckDiskSpace(const QString& strPath, uint64_t u64Needed)
{
    uint64_t u64Total = 0;
    uint64_t u64Free = 0;
    if (!QuerySpace(strPath, u64Total, u64Free))
        return DISK_SPACE_QUERY_FAILED;
    // Exactly the needed amount is enough: 536870912 free bytes satisfy the 512 MiB asked for
    // pictures, one byte less does not.
    return u64Free >= u64Needed ? DISK_SPACE_ENOUGH : DISK_SPACE_NOT_ENOUGH;
}

int g_CheckPictureDiskSpace(const QString& strPath)
{
    // If the configured folder is empty as well, the answer is DISK_SPACE_QUERY_FAILED, not a
    // shortage.
    return g_CheckDiskSpace(strPath.isEmpty() ? g_GetCapturePath() : strPath, PICTURE_SPACE_NEEDED);
}

int g_CheckVideoDiskSpace(const QString& strPath)
{
    return g_CheckDiskSpace(strPath.isEmpty() ? g_GetVideoPath() : strPath, VIDEO_SPACE_NEEDED);
}

bool g_GetDiskSpace(const QString& strPath, uint64_t& u64Total, uint64_t& u64Free)
{
    return QuerySpace(strPath, u64Total, u64Free);
}

QString g_GetCapturePath()
{
    const Vexmira::SYSTEM_PARAM_DATA* pData = SystemData();
    return pData != nullptr ? LocalToQString(pData->CaptureFile) : QString();
}

QString g_GetVideoPath()
{
    const Vexmira::SYSTEM_PARAM_DATA* pData = SystemData();
    return pData != nullptr ? LocalToQString(pData->VideoFile) : QString();
}

QString g_StorageFolderRefusal(bool bVideo)
{
    const QString strFolder = bVideo ? g_GetVideoPath() : g_GetCapturePath();
    std::string strCanonical;
    // Only the verdict is used; the canonical path is discarded and the message shows the folder
    // as configured.
    if (Vexmira::CheckStorageFolder(QStringToStdString(strFolder), strCanonical) == Vexmira::FOLDER_USABLE)
        return QString();
    // Named as the options page names the setting, so the operator knows where to go.
    const QString strSetting =
        bVideo ? QCoreApplication::translate("CSystemOptionWidget", "Video Files Saved to:")
               : QCoreApplication::translate("CSystemOptionWidget", "Images Saved to:");
    if (strFolder.isEmpty())
        return QCoreApplication::translate("DiskSpace", "No folder is set for these files. Choose one in "
                                                        "System Option, \"%1\"")
            .arg(strSetting);
    // Both texts go into one arg() call, which fills the places in a single pass. With chained
    // calls, a folder named "/data/%2" would have its own "%2" replaced by the setting name.
    return QCoreApplication::translate("DiskSpace", "The folder \"%1\" cannot be written. Choose another in "
                                                    "System Option, \"%2\"")
        .arg(strFolder, strSetting);
}

QString g_DownloadExceptionText(uint64_t u64Error, const QString& strException)
{
    // Module, source and code must all match, so the same code number from another module keeps
    // the caller's text. The result DISK_SPACE_NOT_ENOUGH doubles as the number of the local error
    // text.
    if (u64Error == Vexmira::MakeErrorCode64(Vexmira::ERR_MODULE_PLAYBACK, Vexmira::ERR_SOURCE_SELF,
                                             Vexmira::CStreamDownloader::CODE_DISK_FULL))
        return Vexmira::CSingleton<CErrorCodeTranslator>::GetInstance()->GetLocalErrorText(
            DISK_SPACE_NOT_ENOUGH);
    return strException;
}

void g_ClearChannelPictures()
{
    std::vector<CHandle<Vexmira::CDevice>> vecDevices;
    // Works on a list of handles, so a device can vanish during the loop; TryPin then gives null
    // and the loop moves on.
    CSingleton<Vexmira::CDeviceMgr>::GetInstance()->GetAllDevices(vecDevices);
    for (const CHandle<Vexmira::CDevice>& hDevice : vecDevices)
    {
        // Deleted meanwhile: its pictures went with it.
        if (const auto pDevice = hDevice.TryPin())
            Vexmira::DeleteChannelPicture(pDevice->GetInfo()->LSH);
    }
}

void g_RefreshDeviceChannels(const CHandle<Vexmira::CDevice>& hDevice)
{
    if (hDevice.IsEmpty())
        return;
    // -1 means the key was never read. The key is taken before the refresh because the handle may
    // fail afterwards: if key 7 was read and the refresh throws, the pictures of 7 are still
    // deleted; if GetInfo throws, nothing is. Key 0 counts as valid.
    int32_t iDeviceLSH = -1;
    try
    {
        iDeviceLSH = hDevice->GetInfo()->LSH;
        hDevice->RefreshDevice();
    }
    catch (const CHandleException&)
    {
        // Deleted during the refresh: its pictures, when its key was read, are deleted below all the same.
    }
    if (iDeviceLSH >= 0)
        Vexmira::DeleteChannelPicture(iDeviceLSH);
}
