/*
 * Finds or takes the still picture of a channel and remembers, per channel, a picture size code
 * for later captures. GetChannelPicture returns the stored file while it can be accessed;
 * otherwise it captures a new one through CaptureChannelPicture and stores the path on the
 * channel. CaptureChannelPicture starts with the caller's size and falls back to the remembered
 * size, the size the device reports and one derived from the main stream's resolution. The size
 * map is shared by all channels and has its own mutex, held just for the map access and not during
 * an SDK call.
 */
#include "ChannelPicture.h"

#include "CChannel.h"
#include "DataProcess/CDeviceDataProcess.h"
#include "DataProcess/FixedText.h"
#include "Log/LogService.h"
#include "Public/FileAccess/FileAccess.h"
#include "Public/ModuleText.h"
#include "Public/Utilities/Utilities.h"

#include <kolt/Kolt.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <map>
#include <memory>
#include <optional>

namespace Vexmira
{

namespace
{

constexpr int32_t PICTURE_SIZE_UNSUPPORTED = -1;
constexpr int32_t PICTURE_ABILITY_MAIN = 1;

KOLT_Mutex g_pictureFolderMutex;
KOLT_Mutex g_pictureSizeMutex;
// Per channel LSH, the picture size code that the last successful fallback used.
std::map<int32_t, int32_t> g_mapPictureSize;

// The application folder is the executable's folder in the program; tests point it at their own.
std::string PictureFolder()
{
    KOLT_Guard guard(g_pictureFolderMutex);
    const std::string strBase = ApplicationDirectory.empty() ? GetExeDir() : ApplicationDirectory;
    return strBase + "ChannelPicture/";
}

// Maps a stream's resolution code to the picture size code a capture takes. The two numberings
// differ, so a code outside the table gives PICTURE_SIZE_UNSUPPORTED instead of being passed on.
int32_t PictureSizeOfResolution(int32_t iResolution)
{
    switch (iResolution)
    {
    case 1:
        return 0;
    case 2:
        return 1;
    case 16:
        return 6;
    case 17:
        return 3;
    case 18:
        return 4;
    case 19:
        return 5;
    case 20:
        return 7;
    case 21:
        return 8;
    default:
        break;
    }
    // The codes 27 to 37 run parallel to the size codes 9 to 19, so one subtraction maps them: 27
    // gives 9 and 37 gives 19.
    if (iResolution >= 27 && iResolution <= 37)
    {
        return iResolution - 18;
    }
    return PICTURE_SIZE_UNSUPPORTED;
}

// The optional keeps "nothing remembered" apart from size code 0, which is a valid size.
std::optional<int32_t> CachedPictureSize(int32_t iChannelLSH)
{
    KOLT_Guard guard(g_pictureSizeMutex);
    const auto it = g_mapPictureSize.find(iChannelLSH);
    if (it == g_mapPictureSize.end())
    {
        return std::nullopt;
    }
    return it->second;
}

void CachePictureSize(int32_t iChannelLSH, int32_t iSize)
{
    KOLT_Guard guard(g_pictureSizeMutex);
    g_mapPictureSize[iChannelLSH] = iSize;
}

void ForgetPictureSize(int32_t iChannelLSH)
{
    KOLT_Guard guard(g_pictureSizeMutex);
    g_mapPictureSize.erase(iChannelLSH);
}

// The first size of the device's main-stream picture sizes, if it tells one.
std::optional<int32_t> AskPictureSize(int32_t iUserID, int32_t iChannelNo)
{
    auto pAbility = std::make_unique<QDR_PICTURE_ABILITY>();
    if (!QDR_GetDeviceAbility(iUserID, QDR_ABILITY_PICTURE_SIZE, &iChannelNo, sizeof(iChannelNo),
                              pAbility.get(), sizeof(QDR_PICTURE_ABILITY)))
    {
        return std::nullopt;
    }
    // The entry count comes from the device, so it is capped at the array's length before the loop
    // indexes with it.
    const int32_t iEntries =
        std::min<int32_t>(pAbility->entryCount, static_cast<int32_t>(std::size(pAbility->entries)));
    for (int32_t i = 0; i < iEntries; ++i)
    {
        const QDR_PICTURE_SIZE_ENTRY& struEntry = pAbility->entries[i];
        if (struEntry.type == PICTURE_ABILITY_MAIN)
        {
            // Without this check sizes[0] would be returned although the entry says it holds no
            // size.
            if (struEntry.sizeCount == 0)
            {
                return std::nullopt;
            }
            return struEntry.sizes[0];
        }
    }
    return std::nullopt;
}

bool Capture(int32_t& iError, int32_t iUserID, int32_t iChannelNo, const QDR_JPEGPARA& struParam,
             int32_t iSize, const std::string& strFilePath)
{
    // The caller's parameters are reused for each attempt, so the size goes into a copy.
    QDR_JPEGPARA struTry = struParam;
    struTry.pictureSize = static_cast<uint16_t>(iSize);
    if (QDR_CaptureJPEGPicture(iUserID, iChannelNo, &struTry, strFilePath.c_str()))
    {
        return true;
    }
    // iError is written on failure alone. A success after failed attempts leaves the earlier code
    // in it, so it means something only when the whole capture returns false.
    iError = static_cast<int32_t>(QDR_GetLastError());
    return false;
}

} // namespace

// Makes at most three captures in one call: the caller's size, then the remembered or reported
// size, then the reported size or the one from the stream resolution.
bool CaptureChannelPicture(int32_t& iError, int32_t iUserID, int32_t iChannelNo, int32_t iChannelLSH,
                           const QDR_JPEGPARA& struParam, const std::string& strFilePath)
{
    if (Capture(iError, iUserID, iChannelNo, struParam, struParam.pictureSize, strFilePath))
    {
        return true;
    }
    // Kept so that the resolution fallback at the end does not repeat the size tried last.
    int32_t iLastTried = struParam.pictureSize;

    if (const std::optional<int32_t> cached = CachedPictureSize(iChannelLSH))
    {
        iLastTried = *cached;
        if (Capture(iError, iUserID, iChannelNo, struParam, *cached, strFilePath))
        {
            return true;
        }
        if (const std::optional<int32_t> answered = AskPictureSize(iUserID, iChannelNo))
        {
            // The remembered size has just failed. If the device still reports that same size,
            // another attempt would only repeat it, and iError already holds the code of the
            // failure.
            if (*answered == *cached)
            {
                return false;
            }
            // Stored before the attempt, so the reported size stays remembered even if this
            // capture fails. The resolution fallback is not reached on this path.
            CachePictureSize(iChannelLSH, *answered);
            return Capture(iError, iUserID, iChannelNo, struParam, *answered, strFilePath);
        }
        // The device reports no size to replace the failed one, so the entry goes and the stream
        // resolution decides below.
        ForgetPictureSize(iChannelLSH);
    }
    else if (const std::optional<int32_t> answered = AskPictureSize(iUserID, iChannelNo))
    {
        CachePictureSize(iChannelLSH, *answered);
        iLastTried = *answered;
        if (Capture(iError, iUserID, iChannelNo, struParam, *answered, strFilePath))
        {
            return true;
        }
    }

    // Last fallback. If the configuration cannot be read, iError changes from the capture's error
    // to that of this call.
    QDR_COMPRESS_CFG struCompress{};
    if (!QDR_GetDVRConfig(iUserID, QDR_GET_COMPRESS_CFG, iChannelNo, &struCompress, sizeof(struCompress),
                          nullptr))
    {
        iError = static_cast<int32_t>(QDR_GetLastError());
        return false;
    }
    const int32_t iSize = PictureSizeOfResolution(struCompress.mainStream.resolution);
    // Resolution 19 maps to size 5, for example; if 5 was tried last, there is nothing new to try
    // and iError keeps the code of that capture.
    if (iSize == PICTURE_SIZE_UNSUPPORTED || iSize == iLastTried)
    {
        return false;
    }
    if (Capture(iError, iUserID, iChannelNo, struParam, iSize, strFilePath))
    {
        return true;
    }
    const char* pszText = QDR_GetErrorMsg(nullptr);
    VX_LOG(LOG_ERR, "[qe][GetPicturePath]抓图失败，错误码：%d，原因：'%s'，文件名：'%s'", iError,
           pszText != nullptr ? pszText : "", strFilePath.c_str());
    return false;
}

std::string GetChannelPicture(const CHandle<CChannel>& hChannel, bool bRefresh)
{
    if (hChannel.IsEmpty())
    {
        return std::string();
    }
    try
    {
        const CHandle<CChannel>::CPin pChannelObject = hChannel.Pin();
        const tagChannelData* pChannel = pChannelObject->GetInfo();
        const std::string strStored = hChannel->GetPicturePath();
        // A stored path counts only while its file can be accessed; a missing file leads to a new
        // capture just as a refresh does.
        if (!bRefresh && !strStored.empty() && KOLT_AccessFile(strStored.c_str(), 0) == 0)
        {
            return strStored;
        }
        const std::string strFolder = PictureFolder();
        // A zero channel gets the shared example picture without any capture, whether it is online
        // or not.
        if (pChannel->ChannelType == CChannel::TYPE_ZERO)
        {
            const std::string strExample = strFolder + "example_pic.png";
            hChannel->SetPicturePath(strExample);
            return strExample;
        }
        if (hChannel->IsOnline())
        {
            const std::shared_ptr<const tagDeviceData> pDevice = hChannel->GetDeviceData();
            if (pDevice != nullptr)
            {
                char szDevice[16] = {};
                std::snprintf(szDevice, sizeof(szDevice), "%u", static_cast<unsigned>(pDevice->LSH));
                char szFile[64] = {};
                // Device LSH 3, channel number 33 and channel LSH 120 give "3_33_120.jpg". Three
                // numbers of up to ten digits each fit the buffer.
                std::snprintf(szFile, sizeof(szFile), "%u_%u_%u.jpg", static_cast<unsigned>(pDevice->LSH),
                              static_cast<unsigned>(pChannel->ChannelNo),
                              static_cast<unsigned>(pChannel->LSH));
                // The folder is named by the device LSH alone, which lets DeleteChannelPicture
                // remove all pictures of a device by that number.
                const std::string strDeviceFolder = strFolder + szDevice;
                // Camera pictures are the user's alone, whatever the umask.
                MakePrivateDir(strFolder);
                MakePrivateDir(strDeviceFolder);
                const std::string strPath = strDeviceFolder + "/" + szFile;
                int32_t iError = 0;
                const QDR_JPEGPARA struDefault{0, 0};
                if (CaptureChannelPicture(iError, hChannel->GetUserID(), pChannel->ChannelNo, pChannel->LSH,
                                          struDefault, strPath))
                {
                    // The capture call writes the file itself, so its access can be narrowed only
                    // afterwards.
                    NarrowFileToOwner(strPath);
                    hChannel->SetPicturePath(strPath);
                    return strPath;
                }
            }
        }
        // Reached when the channel is offline, has no device data or the capture failed. Clearing
        // the path makes the next call try a capture again; after a failed refresh the earlier
        // path is dropped too.
        hChannel->SetPicturePath(std::string());
        return std::string();
    }
    catch (const CHandleException&)
    {
        // The channel was deleted while its picture was being taken: it has none.
        return std::string();
    }
}

// The number becomes the last part of the path: 12 removes "ChannelPicture/12" and what lies in
// it.
void DeleteChannelPicture(int32_t iNumber)
{
    const std::string strPath = PictureFolder() + std::to_string(iNumber);
    DeleteDirRecursive(strPath.c_str());
}

void ForgetChannelPictureSizes()
{
    KOLT_Guard guard(g_pictureSizeMutex);
    g_mapPictureSize.clear();
}

} // namespace Vexmira
