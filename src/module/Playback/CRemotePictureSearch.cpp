/*
 * Runs a picture search as a loop over the SDK's find handle and keeps the results in two vectors
 * with matching indexes, the records and the local paths. A path stays empty until GetPicture has
 * stored that picture, so the first request goes to the device and later ones are answered from
 * the vector. SetDevice has to come first, since Search and GetPicture refuse to work without a
 * login and channel. Search and GetPicture hold m_mutex for their whole run, so other calls that
 * need it wait for them; Stop uses a separate mutex and flag to get through meanwhile.
 */
#include "CRemotePictureSearch.h"

#include "CStorageException.h"
#include "CStorageStream.h"
#include "InfoMgr/CapabilitySet/CDeviceOperationApp.h"
#include "Public/FileAccess/FileAccess.h"
#include "Public/ModuleText.h"
#include "Public/Utilities/Utilities.h"
#include "SdkTime.h"

#include <quadrel/Quadrel.h>

#include <chrono>
#include <cstdio>
#include <cstring>

namespace Vexmira
{

namespace
{

constexpr uint32_t CODE_CANCELLED = 22; // "The user to cancel the operation."
constexpr uint32_t kPictureBusyPollMs = 10;
constexpr size_t kMaxNameLength = 64;

} // namespace

CRemotePictureSearch::~CRemotePictureSearch()
{
    KOLT_Guard guard(m_mutex);
    ClearLocked();
}

void CRemotePictureSearch::Clear()
{
    KOLT_Guard guard(m_mutex);
    ClearLocked();
}

// The caller holds m_mutex. The records are freed here, so pointers handed out by Search end with
// them.
void CRemotePictureSearch::ClearLocked()
{
    m_vecPictures.clear();
    m_vecLocalPaths.clear();
    // The stored folder ends in "/", which is cut off for the delete call; before the first
    // SetDevice it is empty and there is nothing to delete.
    if (!m_strCacheFolder.empty())
        DeleteDirRecursive(m_strCacheFolder.substr(0, m_strCacheFolder.size() - 1).c_str());
}

void CRemotePictureSearch::SetDevice(int iLoginId, int iChannel)
{
    KOLT_Guard guard(m_mutex);
    // Must run before m_strCacheFolder is replaced, because it deletes the folder that the member
    // names at that moment.
    ClearLocked();
    m_iLoginId = iLoginId;
    m_iChannel = iChannel;
    // "PictureCache/" is appended directly, so the base has to bring its own trailing separator.
    const std::string base = ApplicationDirectory.empty() ? GetExeDir() : ApplicationDirectory;
    m_strCacheFolder =
        base + "PictureCache/" + std::to_string(iLoginId) + "_" + std::to_string(iChannel) + "/";
}

std::string CRemotePictureSearch::SafePictureName(const std::string& strDeviceName)
{
    const std::string whole = strDeviceName.substr(0, strDeviceName.find('\0'));
    const size_t slash = whole.find_last_of("/\\");
    const std::string base = slash == std::string::npos ? whole : whole.substr(slash + 1);
    std::string name;
    for (const char c : base)
    {
        // Without the cast, bytes from 0x80 up could count as negative where char is signed, and
        // UTF-8 letters would be dropped.
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F)
            name += c;
    }
    if (name.size() != base.size() || name.size() > kMaxNameLength)
    {
        // FNV-1a over the device's whole name.
        uint32_t hash = 2166136261u;
        // Hashing the whole name, folders included, gives "a/x" and "b/x" different hashes when
        // both need a suffix.
        for (const char c : whole)
            hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
        char suffix[10];
        std::snprintf(suffix, sizeof(suffix), "~%08x", hash);
        // The suffix is "~" plus 8 hex digits, 9 bytes without its NUL, so at most 55 bytes of the
        // name stay and the total is at most 64.
        size_t keep = std::min(name.size(), kMaxNameLength - (sizeof(suffix) - 1));
        // Steps back while the first byte cut off is a UTF-8 continuation byte. With a three-byte
        // character at bytes 54 to 56, keep goes from 55 to 54 and the whole character is dropped.
        while (keep > 0 && keep < name.size() && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80)
            --keep;
        name = name.substr(0, keep) + suffix;
    }
    // An empty result, as for a name ending in a slash, makes GetPicture use "picture_" and the
    // index instead.
    if (name.empty() || name == "." || name == "..")
        return {};
    return name;
}

void CRemotePictureSearch::Stop()
{
    {
        // Under the pause's lock: a search about to pause sees the flag or gets the wake.
        std::lock_guard<std::mutex> lock(m_mtxStop);
        m_bStop = true;
    }
    m_cvStop.notify_all();
}

bool CRemotePictureSearch::PauseUnlessStopped(uint32_t uMilliseconds)
{
    std::unique_lock<std::mutex> lock(m_mtxStop);
    // The predicate is checked again on each wake, so a spurious one does not end the pause;
    // wait_for returns its value, true for a stop, hence the negation.
    return !m_cvStop.wait_for(lock, std::chrono::milliseconds(uMilliseconds),
                              [this] { return m_bStop.load(); });
}

bool CRemotePictureSearch::Search(std::vector<tagRemotePicture*>* pOut, int64_t i64Start, int64_t i64End,
                                  int iType, const std::string& strCardNumber)
{
    m_bStop = false;
    KOLT_Guard guard(m_mutex);
    ClearLocked();
    if (pOut)
        pOut->clear();
    // Start equal to end is accepted. The earlier results are already gone at this point, so a
    // refused call leaves an empty list.
    if (m_iLoginId == -1 || m_iChannel == -1 || i64End < i64Start || i64Start < 0)
    {
        SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, 0);
        return false;
    }
    // ClearLocked has just deleted the folder, so it is made anew.
    MakePrivateDir(m_strCacheFolder);

    QDR_PICTURE_COND cond{};
    cond.size = sizeof(cond);
    cond.channel = m_iChannel;
    cond.pictureType = static_cast<uint8_t>(iType);
    cond.useCard = strCardNumber.empty() ? 0 : 1;
    // A longer card number is cut to the field; a shorter one is followed by the zeros cond was
    // initialised with.
    std::memcpy(cond.cardNumber, strCardNumber.data(),
                std::min(strCardNumber.size(), sizeof(cond.cardNumber)));
    cond.start = ToSdkTime(i64Start);
    cond.stop = ToSdkTime(i64End);
    const int32_t handle = QDR_FindPicture(m_iLoginId, &cond);
    if (handle == -1)
    {
        SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SDK, QDR_GetLastError());
        return false;
    }
    bool ok = true;
    for (;;)
    {
        // Checked on each pass, including the one after a busy pause, which is why that pause's
        // return value is not needed.
        if (m_bStop)
        {
            SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, CODE_CANCELLED);
            ok = false;
            break;
        }
        QDR_PICTURE_INFO info{};
        const int32_t status = QDR_FindNextPicture(handle, &info);
        if (status == QDR_FIND_BUSY)
        {
            // The device tells nothing when it is ready: it is asked again after the pause.
            PauseUnlessStopped(kPictureBusyPollMs);
            continue;
        }
        if (status == QDR_FIND_FAILED)
        {
            SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SDK, QDR_GetLastError());
            ok = false;
            break;
        }
        // Any other status ends the list normally, so a search that finds nothing still succeeds
        // with an empty list.
        if (status != QDR_FIND_FOUND)
            break;
        auto picture = std::make_unique<tagRemotePicture>();
        // strnlen bounds the read, because a name that fills the field has no terminating NUL.
        picture->strFileName.assign(info.fileName, strnlen(info.fileName, sizeof(info.fileName)));
        picture->i64Time = FromSdkTime(info.time);
        // The limit is applied before the cast: a listed size of 0xFFFFFFFF becomes 33554432
        // instead of a negative int.
        picture->iSize = static_cast<int>(std::min<uint32_t>(info.fileSize, MAX_PICTURE_BYTES));
        picture->strCardNumber.assign(info.cardNumber, strnlen(info.cardNumber, sizeof(info.cardNumber)));
        m_vecPictures.push_back(std::move(picture));
    }
    // Reached from every exit of the loop, so the handle is closed after a stop or failure too.
    // Records found until then are kept and handed out although the result is false.
    QDR_CloseFindPicture(handle);
    m_vecLocalPaths.assign(m_vecPictures.size(), std::string());
    if (pOut)
        for (const auto& p : m_vecPictures)
            pOut->push_back(p.get());
    return ok;
}

int CRemotePictureSearch::GetPictureCount()
{
    KOLT_Guard guard(m_mutex);
    return static_cast<int>(m_vecPictures.size());
}

bool CRemotePictureSearch::GetPicture(std::string* pPath, int iIndex)
{
    KOLT_Guard guard(m_mutex);
    if (m_iLoginId == -1 || m_iChannel == -1 || iIndex < 0 ||
        static_cast<size_t>(iIndex) >= m_vecPictures.size())
    {
        SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, 0);
        return false;
    }
    const size_t index = static_cast<size_t>(iIndex);
    if (!m_vecLocalPaths[index].empty())
    {
        if (pPath)
            *pPath = m_vecLocalPaths[index];
        return true;
    }
    const tagRemotePicture& picture = *m_vecPictures[index];
    const std::string name = SafePictureName(picture.strFileName);
    const std::string target =
        m_strCacheFolder + (name.empty() ? "picture_" + std::to_string(index) : name) + ".jpg";
    std::vector<char> buffer(static_cast<size_t>(std::max(picture.iSize, 0)));
    uint32_t returned = 0;
    // The device is asked with its own unchanged name; the cleaned one serves only for the local
    // file.
    if (!CDeviceOperationApp().GetPicture(m_iLoginId, m_iChannel, picture.strFileName, buffer.data(),
                                          static_cast<uint32_t>(buffer.size()), &returned))
    {
        SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SDK,
                     static_cast<uint32_t>(CDeviceOperationApp::LastError()));
        return false;
    }
    // Only the bytes that came are written, never more than the buffer holds.
    returned = std::min<uint32_t>(returned, static_cast<uint32_t>(buffer.size()));
    MakePrivateDir(m_strCacheFolder);
    CStorageStream storage;
    if (!storage.StartStorage(target))
    {
        const uint64_t code = storage.GetErrorCode();
        // Bits 32 to 47 of the storage code become the source and the low 32 bits the error
        // number: 0x0000000200000011 gives source 2 and error 17.
        SetErrorCode(ERR_MODULE_PLAYBACK, static_cast<int32_t>((code >> 32) & 0xFFFF),
                     static_cast<uint32_t>(code));
        return false;
    }
    try
    {
        storage.InputData(reinterpret_cast<const uint8_t*>(buffer.data()), returned);
        storage.StopStorage(std::string());
    }
    catch (const CStorageException&)
    {
        storage.StopStorage(std::string());
        KOLT_DeleteFile(target.c_str());
        SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, 17);
        return false;
    }
    // Set only after the file has been stored, so after a failure the entry stays empty and the
    // next call fetches the picture again.
    m_vecLocalPaths[index] = target;
    if (pPath)
        *pPath = target;
    return true;
}

} // namespace Vexmira
