/*
 * Joins one camera's recordings from two places, the device itself and the NVR that may also
 * record it, and offers them for search, playback and download. A search fills the device and NVR
 * lists and their combination; StartPlayback and the downloads refuse to run until one of the
 * first two holds something. Playing is left to m_player and downloading to m_downloader, whose
 * errors are copied into this object. Their events and the camera's own arrive in Update, which
 * renumbers or acts on them. m_mtxSearch guards the result lists, m_mtxLabel serializes label and
 * smart searches, and m_mtxStream guards the bound camera.
 */
#include "CPlaybackRemote.h"

#include "InfoMgr/UserMgr/RightCheck.h"

#include "DataProcess/CDeviceDataProcess.h"
#include "DataProcess/CGroupDataProcess.h"
#include "InfoMgr/CStream.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "InfoMgr/NVRMgr/CNVR.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Log/LogService.h"
#include "Public/CSingleton.h"

#include <quadrel/Quadrel.h>

#include <algorithm>
#include <cstring>
#include <new>

namespace Vexmira
{

namespace
{
// Size of the area block at the start of a smart search condition, 6144 bytes. The level follows
// directly after it.
constexpr size_t SMART_AREA_BYTES = 64 * 96;

// A text field read by its own width, up to its first NUL.
std::string FieldText(const uint8_t* pField, size_t iWidth)
{
    const auto* p = reinterpret_cast<const char*>(pField);
    return std::string(p, strnlen(p, iWidth));
}

uint16_t Get16At(const uint8_t* p)
{
    // Low byte first, whatever the host's byte order: the bytes 0x40 0x1F give 0x1F40, which is
    // 8000.
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

int32_t CurrentThreadId()
{
    return KOLT_Thread_GetSelfId();
}
} // namespace

// Publishes an event together with two values that observers read back from this object while they
// are being notified. The notification lock is held throughout, so another thread's event cannot
// replace the values halfway.
bool CObservablePlaybackRemote::NotifyWith(int32_t iEvent, int32_t iValue, int32_t iSecond)
{
    const auto lock = LockNotifications();
    // Puts the previous values back on leaving, for the case that an observer raises another event
    // from inside its own notification. If the outer event carries 3 and the inner one -1, the
    // observers still to be told about the outer event read 3 again. Being declared after the
    // lock, it is destroyed first, so the restore still happens under the lock.
    struct CRestore
    {
        std::atomic<int32_t>& value;
        std::atomic<int32_t>& second;
        int32_t outerValue;
        int32_t outerSecond;
        ~CRestore()
        {
            value.store(outerValue);
            second.store(outerSecond);
        }
    } restore{m_iValue, m_iSecond, m_iValue.load(), m_iSecond.load()};
    m_iValue.store(iValue);
    m_iSecond.store(iSecond);
    return CEventObservable<CPlaybackRemote>::Notify(iEvent);
}

bool CObservablePlaybackRemote::Notify(int32_t iEvent, int32_t iValue)
{
    // The single value goes into the second slot and the first is set to -1. Update passes its
    // thread id as the last argument in both overloads, so for its events the id is found in the
    // second slot either way.
    return NotifyWith(iEvent, -1, iValue);
}

bool CObservablePlaybackRemote::Notify(int32_t iEvent, int32_t iValue, int32_t iExtra)
{
    return NotifyWith(iEvent, iValue, iExtra);
}

CPlaybackRemote::CPlaybackRemote()
{
    // One observer is attached to both subjects, and later to the camera as well, so Update has to
    // work out which of them called.
    CObserver::Attach(&m_player);
    CObserver::Attach(&m_downloader);
}

CPlaybackRemote::~CPlaybackRemote()
{
    DetachAll();
    Reset();
}

void CPlaybackRemote::SetStream(const CHandle<CStream>& hStream)
{
    {
        std::lock_guard<std::mutex> lock(m_mtxStream);
        // Binding the same camera again keeps its search results and any running playback or
        // download.
        if (hStream == m_hStream)
            return;
    }
    // Called with m_mtxStream free. Reset takes m_mtxSearch, and a search asks for the stream
    // while it holds m_mtxSearch, so keeping m_mtxStream here would take the two locks in opposite
    // orders.
    Reset();
    // The observer registration runs outside m_mtxStream: a notification of the camera holds the
    // camera's lock and then asks for the stream here (Update), so the other order could deadlock.
    CHandle<CStream> hOld;
    // The old camera and the observing flag are taken out together under the lock, so the detach
    // below happens just once and only for a camera that had been attached.
    bool bWasObserving = false;
    {
        std::lock_guard<std::mutex> lock(m_mtxStream);
        hOld = m_hStream;
        bWasObserving = m_bObserving;
        m_bObserving = false;
        m_hStream = CHandle<CStream>();
    }
    if (bWasObserving)
        CObserver::Detach(hOld.GetLink());
    try
    {
        // A zero channel has no recordings: the object stays unbound.
        if (hStream.IsEmpty() || hStream->GetChannel()->GetInfo()->ChannelType == CChannel::TYPE_ZERO)
            return;
    }
    catch (const CHandleException&)
    {
        // A camera whose channel went: unbound, with the reason.
        SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, CODE_CAMERA_UNAVAILABLE);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_mtxStream);
        m_hStream = hStream;
        m_bObserving = true;
    }
    // The attach comes after the handle is stored. A notification that arrived earlier would find
    // no stream in Update and run Reset.
    CObserver::Attach(hStream.GetLink());
}

CHandle<CStream> CPlaybackRemote::GetStream()
{
    std::lock_guard<std::mutex> lock(m_mtxStream);
    return m_hStream;
}

// Ends playback and download and drops the search results, with m_mtxSearch held so that no search
// can refill the lists in between. Observers hear of it only if there was something to drop.
void CPlaybackRemote::Reset()
{
    KOLT_Guard guard(m_mtxSearch);
    m_player.Reset();
    m_downloader.Reset();
    m_iNVRUserID = -1;
    m_iNVRChannel = -1;
    if (m_vecDeviceFiles.empty() && m_vecNVRFiles.empty())
        return;
    m_vecDeviceFiles.clear();
    m_vecNVRFiles.clear();
    m_vecCombined.clear();
    // The lock is released before observers are told, so that one of them can call back into the
    // search methods, even through another thread, without waiting on this one.
    guard.Release();
    Notify(EVENT_LISTS_CLEARED, CurrentThreadId());
}

bool CPlaybackRemote::IsStreamOnline()
{
    // The pin keeps the camera alive between the null test and the IsOnline call. A camera that
    // cannot be pinned counts as offline.
    const auto pStream = GetStream().TryPin();
    return pStream && pStream->IsOnline();
}

// Finds the channel under which the NVR records this camera, by reading the NVR's table of IP
// channels and comparing each entry with the device's address or identifier. The outputs tell the
// failures apart: a user ID of -1 means the NVR was not logged in or did not give its table, while
// a valid user ID with channel -1 means it answered but no channel was found.
bool CPlaybackRemote::FindNVRChannel(int32_t* pNVRUserID, int32_t* pNVRChannel, bool* pPCNVR,
                                     const CHandle<CStream>& hStream)
{
    *pNVRUserID = -1;
    *pNVRChannel = -1;
    *pPCNVR = false;
    const CHandle<CChannel>& hChannel = hStream->GetChannel();
    const CHandle<CNVR> hNVR = hChannel->GetNVR();
    if (hNVR.IsEmpty() || !hNVR->IsLogin())
        return false;
    *pNVRUserID = hNVR->GetUserID();
    QDR_IPPARA_CFG config{};
    uint32_t uiReturned = 0;
    if (!QDR_GetDVRConfig(*pNVRUserID, QDR_GET_IPPARA_CFG, 0, &config, sizeof(config), &uiReturned))
    {
        *pNVRUserID = -1;
        // The user ID is taken back, so that callers do not treat an NVR that refused its
        // configuration as reachable.
        return false;
    }
    const auto pDevice = hChannel->GetDeviceData();
    if (!pDevice)
        return false;
    // The text fields have a fixed width and may fill it without a NUL, so the length is bounded
    // by the field's size.
    const std::string strAddress(pDevice->Address, strnlen(pDevice->Address, sizeof(pDevice->Address)));
    const std::string strIdentifier(pDevice->Identifier,
                                    strnlen(pDevice->Identifier, sizeof(pDevice->Identifier)));
    const uint16_t usPort = pDevice->Port;
    const int32_t iChannelNo = hChannel->GetInfo()->ChannelNo;
    // The count comes from the NVR. The cap keeps the loop to 64 entries even if a larger number
    // is reported.
    const uint32_t uiCount = std::min<uint32_t>(config.ipChannels, 64);
    for (uint32_t i = 0; i < uiCount; ++i)
    {
        const auto* entry = reinterpret_cast<const uint8_t*>(&config.streams[i]);
        bool bMatch = false;
        // The first byte selects how the rest of the entry is laid out. Types 0 and 1 are compared
        // by address, port and channel number, types 2 and 5 by identifier and channel number; an
        // entry of another type never matches.
        switch (entry[0])
        {
        case 0:
        {
            const int iDevice = entry[5];
            // The device number counts from 1, so 3 leads to ipDevices[2]. A 0 would index before
            // the table, and a number above 64 is left out as well.
            if (iDevice < 1 || iDevice > 64)
                break;
            const QDR_IPDEVICE_INFO& device = config.ipDevices[iDevice - 1];
            const auto* raw = reinterpret_cast<const uint8_t*>(&device);
            // Each address field by its own width.
            bMatch = device.enable == 1 && device.port == usPort && entry[6] == iChannelNo &&
                     (strAddress == FieldText(raw + 116, 16) || strAddress == FieldText(raw + 132, 128) ||
                      strAddress == FieldText(raw + 52, 64));
            break;
        }
        case 1:
        {
            const uint8_t* sub = entry + 228;
            // The port is compared first because it is the cheap test. The address may stand in
            // one of three fields of 16, 128 and 64 bytes, and a match in one of them is enough.
            bMatch = Get16At(sub + 144) == usPort && sub[146] == iChannelNo &&
                     (strAddress == FieldText(sub, 16) || strAddress == FieldText(sub + 16, 128) ||
                      strAddress == FieldText(sub + 156, 64));
            break;
        }
        case 2:
        {
            const uint8_t* sub = entry + 4;
            // This layout is matched without address or port, so a device whose address changed is
            // still found by its identifier.
            bMatch = strIdentifier == FieldText(sub + 190, 96) && sub[286] == iChannelNo;
            break;
        }
        case 5:
        {
            const uint8_t* sub = entry + 4;
            bMatch = strIdentifier == FieldText(sub + 108, 96) && sub[204] == iChannelNo;
            break;
        }
        default:
            break;
        }
        // The first matching entry wins. Its position gives the channel: with firstIpChannel 33,
        // the third entry has i = 2 and becomes channel 35.
        if (bMatch)
        {
            *pNVRChannel = static_cast<int32_t>(config.firstIpChannel + i);
            // A software NVR keeps the device's recordings by the device's identity.
            *pPCNVR = hNVR->HasMinorVersion();
            return true;
        }
    }
    return false;
}

bool CPlaybackRemote::SearchRecordFiles(PlaybackFileList* pOut, int64_t i64Start, int64_t i64End,
                                        int iFileType, int iLockFilter, const std::string& strCardNumber)
{
    // The search lock is taken inside the called method, so an exception has already released it
    // when the handler runs, and the error is set without holding m_mtxSearch.
    try
    {
        return SearchRecordFilesLocked(pOut, i64Start, i64End, iFileType, iLockFilter, strCardNumber);
    }
    catch (const std::bad_alloc&)
    {
        // The searches' object pools ran out: the caller (a UI worker) gets an error, not an exception.
        pOut->clear();
        SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, CODE_DVR_LOOKUP);
        return false;
    }
}

// Searches the device first and then the NVR, and merges what they return into one list ordered by
// start time. A refusal by the device alone does not fail the search when the NVR also keeps this
// camera: the recordings there are still returned, with the device's error left in the error code.
bool CPlaybackRemote::SearchRecordFilesLocked(PlaybackFileList* pOut, int64_t i64Start, int64_t i64End,
                                              int iFileType, int iLockFilter,
                                              const std::string& strCardNumber)
{
    KOLT_Guard guard(m_mtxSearch);
    pOut->clear();
    // A search replaces the stored lists and may use the same connections, so it is refused while
    // playback or download is running. The caller's list has already been emptied by then.
    if (m_player.IsPlaying() || m_downloader.IsDownloading())
    {
        SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, CODE_REFUSED);
        return false;
    }
    const CHandle<CStream> hStream = GetStream();
    if (hStream.IsEmpty())
    {
        SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, CODE_CAMERA_UNAVAILABLE);
        return false;
    }
    // bFailed decides the return value. bDeviceFailed is kept apart, because it only counts once
    // it is known that no NVR channel was found for the camera.
    bool bFailed = false;
    bool bDeviceFailed = false;
    try
    {
        if (hStream->IsOnline())
        {
            const CHandle<CChannel>& hChannel = hStream->GetChannel();
            const int32_t iUserID = hChannel->GetUserID();
            NasTable nas;
            ReadNasTable(iUserID, &nas);
            if (!m_deviceSearch.FindFiles(&m_vecDeviceFiles, iUserID, hChannel->GetInfo()->ChannelNo, nas,
                                          false, i64Start, i64End, iFileType, iLockFilter, strCardNumber))
            {
                CopyErrorCode(m_deviceSearch.GetErrorCode());
                m_vecDeviceFiles.clear();
                bDeviceFailed = true;
            }
        }
        else
            m_vecDeviceFiles.clear();
    }
    catch (const CHandleException&)
    {
        SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, CODE_DVR_LOOKUP);
        bFailed = true;
    }
    if (!bFailed)
    {
        try
        {
            if (FindNVRChannel(&m_iNVRUserID, &m_iNVRChannel, &m_bPCNVR, hStream))
            {
                if (!m_bPCNVR)
                {
                    if (!m_nvrSearch.FindFiles(&m_vecNVRFiles, m_iNVRUserID, m_iNVRChannel, NasTable(), true,
                                               i64Start, i64End, iFileType, iLockFilter, strCardNumber))
                    {
                        CopyErrorCode(m_nvrSearch.GetErrorCode());
                        m_vecNVRFiles.clear();
                    }
                }
                else
                {
                    // This kind of NVR is asked twice: once by its own channel number, giving a,
                    // and once by the device's channel number and device data, giving b. Both
                    // results together form the NVR list.
                    PlaybackFileList a;
                    PlaybackFileList b;
                    if (!m_nvrSearch.FindFiles(&a, m_iNVRUserID, m_iNVRChannel, NasTable(), true, i64Start,
                                               i64End, iFileType, iLockFilter, strCardNumber))
                    {
                        CopyErrorCode(m_nvrSearch.GetErrorCode());
                        m_vecNVRFiles.clear();
                    }
                    else
                    {
                        const auto pDevice = hStream->GetChannel()->GetDeviceData();
                        if (pDevice && m_pcnvrSearch.FindFilesPCNVR(
                                           &b, m_iNVRUserID, hStream->GetChannel()->GetInfo()->ChannelNo,
                                           i64Start, i64End, iFileType, iLockFilter, strCardNumber, *pDevice))
                        {
                            m_vecNVRFiles = b;
                            m_vecNVRFiles.insert(m_vecNVRFiles.end(), a.begin(), a.end());
                            // One list alone stays in the order its search gave it, so the sort is
                            // needed only when both contribute.
                            if (!a.empty() && !b.empty())
                                std::sort(m_vecNVRFiles.begin(), m_vecNVRFiles.end(), LessByStart);
                        }
                        else
                        {
                            CopyErrorCode(m_pcnvrSearch.GetErrorCode());
                            // The second search failed, so the files of the first are kept for the
                            // caller although the method returns false.
                            m_vecNVRFiles = a;
                            bFailed = true;
                        }
                    }
                }
            }
            else
            {
                m_vecNVRFiles.clear();
                // No recorder keeps the camera either: the device's refusal is the answer.
                if (bDeviceFailed)
                    bFailed = true;
                else if (m_iNVRUserID == -1 && !hStream->IsOnline())
                {
                    SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, CODE_CAMERA_UNAVAILABLE);
                    bFailed = true;
                }
            }
        }
        catch (const CHandleException&)
        {
            SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, CODE_NVR_LOOKUP);
            bFailed = true;
        }
    }
    *pOut = m_vecDeviceFiles;
    // Device files starting at 100 and 300 and an NVR file starting at 200 are appended as 100,
    // 300, 200 and then sorted to 100, 200, 300.
    pOut->insert(pOut->end(), m_vecNVRFiles.begin(), m_vecNVRFiles.end());
    if (!m_vecDeviceFiles.empty() && !m_vecNVRFiles.empty())
        std::sort(pOut->begin(), pOut->end(), LessByStart);
    // The combined list and the conditions are stored after a partly failed search too.
    // EstimateDownloadSize and StartDownloadByTime work from this list, and GetSearchCondition
    // returns the conditions.
    m_vecCombined = *pOut;
    m_i64SearchStart = i64Start;
    m_i64SearchEnd = i64End;
    m_iFileType = iFileType;
    m_iLockFilter = iLockFilter;
    m_strCardNumber = strCardNumber;
    return !bFailed;
}

void CPlaybackRemote::GetSearchCondition(int64_t* pStart, int64_t* pEnd, int* pFileType, int* pLockFilter,
                                         std::string* pCardNumber)
{
    // The copy is made under the search lock, so the five values belong to the same search.
    KOLT_Guard guard(m_mtxSearch);
    *pStart = m_i64SearchStart;
    *pEnd = m_i64SearchEnd;
    *pFileType = m_iFileType;
    *pLockFilter = m_iLockFilter;
    *pCardNumber = m_strCardNumber;
}

// Has no return value: a failure shows as an empty list with an error code. The search lock is not
// taken, and the NVR's user and channel are kept in locals, so the members set by a file search
// stay as they are.
void CPlaybackRemote::SearchRecordDays(std::vector<int64_t>* pOut, int64_t i64Start, int64_t i64End,
                                       int iFileType, int iLockFilter, const std::string& strCardNumber)
{
    pOut->clear();
    const CHandle<CStream> hStream = GetStream();
    if (hStream.IsEmpty())
    {
        SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, CODE_CAMERA_UNAVAILABLE);
        return;
    }
    try
    {
        std::vector<int64_t> device;
        std::vector<int64_t> nvr;
        const CHandle<CChannel>& hChannel = hStream->GetChannel();
        if (hStream->IsOnline())
            m_daySearch.GetRecordDays(&device, hChannel->GetUserID(), hChannel->GetInfo()->ChannelNo,
                                      i64Start, i64End, iFileType, iLockFilter, strCardNumber);
        int32_t iNVRUser = -1;
        int32_t iNVRChannel = -1;
        bool bPCNVR = false;
        if (FindNVRChannel(&iNVRUser, &iNVRChannel, &bPCNVR, hStream))
        {
            m_daySearch.GetRecordDays(&nvr, iNVRUser, iNVRChannel, i64Start, i64End, iFileType, iLockFilter,
                                      strCardNumber);
            const auto pDevice = hChannel->GetDeviceData();
            if (bPCNVR && pDevice)
            {
                std::vector<int64_t> pc;
                m_daySearch.GetRecordDaysPCNVR(&pc, iNVRUser, hChannel->GetInfo()->ChannelNo, i64Start,
                                               i64End, iFileType, iLockFilter, strCardNumber, *pDevice);
                nvr.insert(nvr.end(), pc.begin(), pc.end());
            }
        }
        // With days from one side only, that side is the answer; with none on either side the
        // output is empty.
        if (device.empty() || nvr.empty())
        {
            *pOut = device.empty() ? nvr : device;
            return;
        }
        std::set_union(device.begin(), device.end(), nvr.begin(), nvr.end(), std::back_inserter(*pOut));
    }
    catch (const CHandleException&)
    {
        pOut->clear();
        SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, CODE_DVR_LOOKUP);
    }
}

bool CPlaybackRemote::SearchSmartFiles(PlaybackFileList* pOut, int64_t i64Start, int64_t i64End,
                                       const void* pCondition, int iConditionLength)
{
    // m_mtxLabel is held for the whole search and m_mtxSearch only for the swap.
    // EstimateDownloadSize takes the two in the same order, and that order has to be kept to avoid
    // a deadlock.
    KOLT_Guard guard(m_mtxLabel);
    pOut->clear();
    if (!IsStreamOnline())
    {
        SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, CODE_CAMERA_UNAVAILABLE);
        return false;
    }
    // The buffer must hold the 6144 bytes of area and the 4 bytes of level, 6148 in all. A shorter
    // one would be read past its end.
    if (!pCondition || iConditionLength < static_cast<int>(SMART_AREA_BYTES + sizeof(int32_t)))
    {
        SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, CODE_BAD_PARAM);
        return false;
    }
    try
    {
        const CHandle<CStream> hStream = GetStream();
        const CHandle<CChannel>& hChannel = hStream->GetChannel();
        const auto* pArea = static_cast<const uint8_t*>(pCondition);
        int32_t iLevel = 0;
        // Copied instead of read through a cast pointer, since the caller's buffer need not be
        // aligned for an int32_t.
        std::memcpy(&iLevel, pArea + SMART_AREA_BYTES, sizeof(iLevel));
        // The hits are found aside and swapped in under the lock the jumps and their checks read them
        // under (the play time display asks while a search runs).
        PlaybackFileList vecHits;
        const bool bFound = m_smartSearch.Search(
            &vecHits, hChannel->GetUserID(), hChannel->GetInfo()->ChannelNo, i64Start, i64End, pArea, iLevel);
        if (!bFound)
        {
            // A failed search stores an empty list as well, so the jumps cannot land on hits of an
            // earlier condition.
            vecHits.clear();
            CopyErrorCode(m_smartSearch.GetErrorCode());
        }
        {
            KOLT_Guard searchGuard(m_mtxSearch);
            m_vecSmartHits = vecHits;
        }
        *pOut = std::move(vecHits);
        return bFound;
    }
    catch (const CHandleException&)
    {
        SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, CODE_DVR_LOOKUP);
        return false;
    }
}

bool CPlaybackRemote::IsFilesExisted(int64_t i64Time, int iFileType, int iLockFilter,
                                     const std::string& strCardNumber)
{
    if (!IsStreamOnline())
    {
        SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, CODE_CAMERA_UNAVAILABLE);
        return false;
    }
    try
    {
        const CHandle<CChannel>& hChannel = GetStream()->GetChannel();
        return m_daySearch.IsFilesExisted(hChannel->GetUserID(), hChannel->GetInfo()->ChannelNo, i64Time,
                                          iFileType, iLockFilter, strCardNumber);
    }
    catch (const CHandleException&)
    {
        SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, CODE_DVR_LOOKUP);
        return false;
    }
}

uint64_t CPlaybackRemote::EstimateDownloadSize(int64_t i64Start, int64_t i64End)
{
    // Only a reversed range is turned away here. The estimate covers the files of the last search,
    // so it needs SearchRecordFiles to have run.
    if (i64Start > i64End)
        return 0;
    KOLT_Guard guard(m_mtxLabel);
    KOLT_Guard search(m_mtxSearch);
    return EstimateBytes(m_vecCombined, i64Start, i64End);
}

bool CPlaybackRemote::SearchRecordLabels(PlaybackFileList* pOut, int64_t i64Start, int64_t i64End,
                                         const std::string& strName)
{
    KOLT_Guard guard(m_mtxLabel);
    if (!IsStreamOnline())
    {
        SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, CODE_CAMERA_UNAVAILABLE);
        return false;
    }
    try
    {
        const CHandle<CChannel>& hChannel = GetStream()->GetChannel();
        if (!m_labelSearch.FindLabels(pOut, hChannel->GetUserID(), hChannel->GetInfo()->ChannelNo, i64Start,
                                      i64End, strName))
        {
            // Drops whatever the search had collected before it failed, so the caller does not
            // take part of the labels for all of them.
            pOut->clear();
            CopyErrorCode(m_labelSearch.GetErrorCode());
            return false;
        }
        return true;
    }
    catch (const CHandleException&)
    {
        SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, CODE_DVR_LOOKUP);
        return false;
    }
}

PlaybackFilePtr CPlaybackRemote::AddRecordLabel(const std::string& strName)
{
    KOLT_Guard guard(m_mtxLabel);
    if (!IsStreamOnline())
    {
        SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, CODE_CAMERA_UNAVAILABLE);
        return nullptr;
    }
    // A label marks the moment being played, so it needs a running playback. A play time of -1
    // means there is no such moment and the label is refused.
    const int64_t i64Time = m_player.GetPlayTime();
    if (i64Time == -1)
    {
        SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, CODE_LABEL_INSERT);
        return nullptr;
    }
    // The label is inserted through the handle of the stream being played, while changing and
    // deleting go by the device's user ID and the label's time.
    PlaybackFilePtr label = m_labelSearch.InsertLabel(i64Time, m_player.GetStreamHandle(), strName);
    if (!label)
        CopyErrorCode(m_labelSearch.GetErrorCode());
    return label;
}

PlaybackFileList CPlaybackRemote::GetRecordLabels()
{
    KOLT_Guard guard(m_mtxLabel);
    return m_labelSearch.GetLabels();
}

bool CPlaybackRemote::ModifyRecordLabel(const std::string& strName, int64_t i64LabelTime)
{
    KOLT_Guard guard(m_mtxLabel);
    if (!IsStreamOnline())
    {
        SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, CODE_CAMERA_UNAVAILABLE);
        return false;
    }
    try
    {
        return m_labelSearch.ModifyLabel(GetStream()->GetChannel()->GetUserID(), strName, i64LabelTime);
    }
    catch (const CHandleException&)
    {
        // The camera or its channel went after the online check: the label is left as it was.
        return false;
    }
}

bool CPlaybackRemote::DeleteRecordLabel(int64_t i64LabelTime)
{
    KOLT_Guard guard(m_mtxLabel);
    if (!IsStreamOnline())
    {
        SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, CODE_CAMERA_UNAVAILABLE);
        return false;
    }
    try
    {
        return m_labelSearch.DeleteLabel(GetStream()->GetChannel()->GetUserID(), i64LabelTime);
    }
    catch (const CHandleException&)
    {
        // The camera or its channel went after the online check: the label is not deleted.
        return false;
    }
}

// Plays the files of the last search from the given time. It works on copies of the lists, so
// m_mtxSearch is not held while the player stops and starts.
bool CPlaybackRemote::StartPlayback(void* pWindow, int64_t i64Time)
{
    const CHandle<CStream> hStream = GetStream();
    if (hStream.IsEmpty())
    {
        SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, CODE_CAMERA_UNAVAILABLE);
        return false;
    }
    PlaybackFileList device;
    PlaybackFileList nvr;
    {
        KOLT_Guard guard(m_mtxSearch);
        if (m_vecDeviceFiles.empty() && m_vecNVRFiles.empty())
        {
            SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, CODE_NO_FILES);
            return false;
        }
        device = m_vecDeviceFiles;
        nvr = m_vecNVRFiles;
    }
    // Reached only when there is a camera and there are files, so a refusal above leaves the
    // running playback alone.
    StopPlayback();
    std::unique_ptr<CStreamPlayerParam> pParam;
    try
    {
        const CHandle<CChannel>& hChannel = hStream->GetChannel();
        StreamInfo info;
        hStream->GetInfo(info);
        const auto pGroup = hStream->GetGroupData();
        const std::string strGroup = pGroup ? std::string(pGroup->Name) : std::string();
        const std::string strName = info.Name;
        const int32_t iUserID = hChannel->GetUserID();
        const int32_t iChannelNo = hChannel->GetInfo()->ChannelNo;
        const int32_t iChannelLSH = hChannel->GetInfo()->LSH;
        // Looked up again, because the NVR's login may have changed since the search. The result
        // is not tested: without a matching channel the values set by the lookup go into the
        // parameters as they are.
        FindNVRChannel(&m_iNVRUserID, &m_iNVRChannel, &m_bPCNVR, hStream);
        const auto pDevice = hChannel->GetDeviceData();
        // The extended parameters add the device's port, address and identifier, by which this
        // kind of NVR finds the recordings. Without device data the plain form is used.
        if (m_bPCNVR && pDevice)
            pParam = std::make_unique<CMixStreamPlayerParamEx>(
                pWindow, iUserID, iChannelNo, info.LSH, iChannelLSH, strGroup, strName, m_iNVRUserID,
                m_iNVRChannel, true, pDevice->Port, pDevice->Address, pDevice->Identifier);
        else
            pParam = std::make_unique<CMixStreamPlayerParam>(pWindow, iUserID, iChannelNo, info.LSH,
                                                             iChannelLSH, strGroup, strName, m_iNVRUserID,
                                                             m_iNVRChannel, false);
    }
    catch (const CHandleException&)
    {
        SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, CODE_BAD_PARAM);
        return false;
    }
    // The order matters: the player gets its connection data, then the files, and only then the
    // start time. The first step that fails skips the rest, and its error is copied below.
    if (!m_player.SetParam(std::move(pParam)) || !m_player.SetFiles(device, nvr) ||
        !m_player.StartPlayback(i64Time))
    {
        CopyErrorCode(m_player.GetErrorCode());
        return false;
    }
    return true;
}

void CPlaybackRemote::StopPlayback()
{
    m_player.StopPlayback(false);
}

bool CPlaybackRemote::SetPlaybackTime(int64_t i64Time)
{
    return PlayerCall([&] { return m_player.SetPlaybackTime(i64Time); });
}

// Runs one player operation and, if it fails, copies the player's error, so that callers have only
// this object to ask for the reason.
template <typename F> bool CPlaybackRemote::PlayerCall(F call)
{
    if (call())
        return true;
    CopyErrorCode(m_player.GetErrorCode());
    return false;
}

bool CPlaybackRemote::Pause(bool bPause)
{
    return PlayerCall([&] { return m_player.Pause(bPause); });
}

bool CPlaybackRemote::Fast()
{
    return PlayerCall([&] { return m_player.Fast(); });
}

bool CPlaybackRemote::Slow()
{
    return PlayerCall([&] { return m_player.Slow(); });
}

bool CPlaybackRemote::OneByOne()
{
    return PlayerCall([&] { return m_player.OneByOne(); });
}

bool CPlaybackRemote::NormalSpeed()
{
    return PlayerCall([&] { return m_player.NormalSpeed(); });
}

bool CPlaybackRemote::RefreshPlay()
{
    return PlayerCall([&] { return m_player.RefreshPlay(); });
}

bool CPlaybackRemote::CheckRight(RightKind iRight)
{
    // Camera rights are held per camera, not per device.
    const bool bAllowed = HasRightOnCamera(iRight, GetStream());
    // The code is set here, so methods that join CheckRight and the player call with && need no
    // error handling of their own: a missing right stops them before the player is touched.
    if (!bAllowed)
        SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, CODE_NO_RIGHT);
    return bAllowed;
}

bool CPlaybackRemote::Capture()
{
    // A snapshot needs right 3 on the camera.
    return CheckRight(RIGHT_SNAPSHOT) && PlayerCall([&] { return m_player.Capture(); });
}

void CPlaybackRemote::StopClip()
{
    m_player.StopClips();
}

bool CPlaybackRemote::CloseSound()
{
    return PlayerCall([&] { return m_player.CloseSound(); });
}

bool CPlaybackRemote::SetDownloadSpeed(int32_t iKbps)
{
    // Does by hand what PlayerCall does, because the error to copy here is the downloader's.
    if (m_downloader.SetDownloadSpeed(iKbps))
        return true;
    CopyErrorCode(m_downloader.GetErrorCode());
    return false;
}

bool CPlaybackRemote::StartClips()
{
    // Clipping a remote recording needs right 9 here too, not only in the window that asks.
    return CheckRight(RIGHT_REMOTE_RECORD) && PlayerCall([&] { return m_player.StartClips(); });
}

bool CPlaybackRemote::SetDisplayRegion(float fLeft, float fTop, float fRight, float fBottom)
{
    return PlayerCall([&] { return m_player.SetDisplayRegion(fLeft, fTop, fRight, fBottom); });
}

bool CPlaybackRemote::OpenSound()
{
    return PlayerCall([&] { return m_player.OpenSound(); });
}

bool CPlaybackRemote::SetVolume(uint16_t usVolume)
{
    return PlayerCall([&] { return m_player.SetVolume(usVolume); });
}

int32_t CPlaybackRemote::SetPlaySpeed(int32_t iLevel)
{
    return m_player.SetSpeed(iLevel);
}

// Moves playback to the start of the next smart hit and returns that time, or -1 with an error
// code. The search looks SMART_STEP ahead of the play time, so a hit about to begin counts as
// already reached.
int64_t CPlaybackRemote::JumpToNextSmartFile()
{
    const int64_t t = GetPlayTime();
    if (t == -1)
    {
        SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, CODE_REFUSED);
        return -1;
    }
    KOLT_Guard guard(m_mtxSearch);
    const auto at = LocateFile(m_vecSmartHits, t + SMART_STEP);
    if (at.first == -1)
    {
        SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, CODE_NO_SMART_FILE);
        return -1;
    }
    int64_t i64Target = m_vecSmartHits[at.first]->GetRawStartTime();
    // If the looked-up time lies inside the located hit, that hit is the current one and the
    // following is taken: index 2 leads to index 3. Otherwise the located hit is itself the
    // target.
    if (Contains(*m_vecSmartHits[at.first], t + SMART_STEP))
    {
        // With four hits the last index is 3, and 3 + 1 reaches the size, so there is no next hit
        // to go to.
        if (at.first + 1 >= static_cast<int>(m_vecSmartHits.size()))
        {
            SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, CODE_NO_SMART_FILE);
            return -1;
        }
        i64Target = m_vecSmartHits[at.first + 1]->GetRawStartTime();
    }
    if (!m_player.SetPlaybackTime(i64Target))
    {
        CopyErrorCode(m_player.GetErrorCode());
        return -1;
    }
    return i64Target;
}

int64_t CPlaybackRemote::JumpToPreviousSmartFile()
{
    const int64_t t = GetPlayTime();
    if (t == -1)
    {
        SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, CODE_REFUSED);
        return -1;
    }
    KOLT_Guard guard(m_mtxSearch);
    if (m_vecSmartHits.empty())
    {
        SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, CODE_NO_SMART_FILE);
        return -1;
    }
    const auto at = LocateFile(m_vecSmartHits, t - SMART_STEP);
    if (at.first == 0)
        return -1;
    // Index 3 leads to hit 2. When no hit is located the last one is taken, which size() - 1 can
    // name because the empty list was turned away above.
    const size_t iTarget = at.first == -1 ? m_vecSmartHits.size() - 1 : static_cast<size_t>(at.first - 1);
    const int64_t i64Target = m_vecSmartHits[iTarget]->GetRawStartTime();
    if (!m_player.SetPlaybackTime(i64Target))
    {
        CopyErrorCode(m_player.GetErrorCode());
        return -1;
    }
    return i64Target;
}

bool CPlaybackRemote::HasNextSmartFile(int64_t i64Time)
{
    KOLT_Guard guard(m_mtxSearch);
    // The tests run from left to right: an unknown play time and an empty list are answered first,
    // so back() is not called on an empty vector, which would be undefined.
    return i64Time != -1 && !m_vecSmartHits.empty() &&
           i64Time + SMART_STEP < m_vecSmartHits.back()->GetRawEndTime();
}

bool CPlaybackRemote::HasPreviousSmartFile(int64_t i64Time)
{
    KOLT_Guard guard(m_mtxSearch);
    return i64Time != -1 && !m_vecSmartHits.empty() &&
           i64Time - SMART_STEP > m_vecSmartHits.front()->GetRawEndTime();
}

// Collects what the downloader needs to log on to both sources. The two maps share their keys: 1
// stands for the device and 5 for the NVR, so a source's user ID and channel are found under the
// same number.
bool CPlaybackRemote::BuildDownloaderParam()
{
    try
    {
        const CHandle<CStream> hStream = GetStream();
        const CHandle<CChannel>& hChannel = hStream->GetChannel();
        StreamInfo info;
        hStream->GetInfo(info);
        const auto pGroup = hStream->GetGroupData();
        std::map<int32_t, int32_t> users{{1, hChannel->GetUserID()}};
        std::map<int32_t, int32_t> channels{{1, hChannel->GetInfo()->ChannelNo}};
        FindNVRChannel(&m_iNVRUserID, &m_iNVRChannel, &m_bPCNVR, hStream);
        // Key 5 is added only when the lookup gave an NVR login, so otherwise the downloader sees
        // the device as its only source.
        if (m_iNVRUserID != -1)
        {
            users[5] = m_iNVRUserID;
            channels[5] = m_iNVRChannel;
        }
        const std::string strGroup = pGroup ? std::string(pGroup->Name) : std::string();
        const auto pDevice = hChannel->GetDeviceData();
        std::unique_ptr<CStreamDownloaderParam> pParam;
        if (m_bPCNVR && pDevice)
            pParam = std::make_unique<CStreamDownloaderParamEx>(
                users, channels, info.LSH, hChannel->GetInfo()->LSH, strGroup, info.Name, pDevice->Port,
                pDevice->Address, pDevice->Identifier);
        else
            pParam = std::make_unique<CStreamDownloaderParam>(users, channels, info.LSH,
                                                              hChannel->GetInfo()->LSH, strGroup, info.Name);
        if (!m_downloader.SetParam(std::move(pParam)))
        {
            CopyErrorCode(m_downloader.GetErrorCode());
            return false;
        }
        return true;
    }
    catch (const CHandleException&)
    {
        SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, CODE_DVR_LOOKUP);
        return false;
    }
}

// Downloads the chosen files, with two index lists handed on to the downloader for resuming.
// Camera, right and search results are checked before StopDownload, so a refused call does not
// break off a download already running.
bool CPlaybackRemote::StartDownload(const PlaybackFileList& files, const std::vector<int32_t>& resumeIndexes,
                                    const std::vector<int32_t>& resumeClips)
{
    if (GetStream().IsEmpty())
    {
        SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, CODE_CAMERA_UNAVAILABLE);
        return false;
    }
    // Downloads write files: right 8 is checked here, not only by the dialogs.
    if (!CheckRight(RIGHT_DOWNLOAD_REMOTE_FILE))
        return false;
    {
        // The lock covers only the look at the lists and is free again before the old download is
        // stopped and the new one is set up.
        KOLT_Guard guard(m_mtxSearch);
        if (m_vecDeviceFiles.empty() && m_vecNVRFiles.empty())
        {
            SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, CODE_REFUSED);
            return false;
        }
    }
    StopDownload();
    if (!BuildDownloaderParam())
        return false;
    if (!m_downloader.Download(files, resumeIndexes, resumeClips))
    {
        CopyErrorCode(m_downloader.GetErrorCode());
        return false;
    }
    return true;
}

bool CPlaybackRemote::StartDownloadByTime(int64_t i64Start, int64_t i64End)
{
    PlaybackFileList combined;
    {
        KOLT_Guard guard(m_mtxSearch);
        combined = m_vecCombined;
        // The range must start at 0 or later and be longer than nothing: 500 to 500 is refused,
        // 500 to 501 is accepted.
        if (GetStream().IsEmpty() || i64Start >= i64End || i64Start < 0 ||
            (m_vecDeviceFiles.empty() && m_vecNVRFiles.empty()))
        {
            SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, CODE_REFUSED);
            return false;
        }
    }
    if (!CheckRight(RIGHT_DOWNLOAD_REMOTE_FILE))
        return false;
    StopDownload();
    if (!BuildDownloaderParam())
        return false;
    // Uses the copy made under the lock above, so a search that runs meanwhile cannot change the
    // files under the downloader.
    if (!m_downloader.DownloadByTime(combined, i64Start, i64End))
    {
        CopyErrorCode(m_downloader.GetErrorCode());
        return false;
    }
    return true;
}

void CPlaybackRemote::StopDownload()
{
    m_downloader.StopDownload(false);
}

// Receives the notifications of the player, the downloader and the camera. Since they share this
// one method, the sender is recognised by its having an event in progress that was raised on the
// current thread; what fits neither player nor downloader is taken as the camera's.
void CPlaybackRemote::Update()
{
    const int32_t iThread = CurrentThreadId();
    const int32_t iPlayerEvent = m_player.GetEventType();
    if (iPlayerEvent != 0 && m_player.GetNotifyThreadId() == iThread)
    {
        // Events 1 to 17 keep their number and 19 to 21 move down by one, so 19 becomes 18 and 21
        // becomes 20. Event 18 is not passed on, which closes the gap.
        if (iPlayerEvent >= 1 && iPlayerEvent <= 17)
            Notify(iPlayerEvent, iThread);
        else if (iPlayerEvent >= 19 && iPlayerEvent <= 21)
            Notify(iPlayerEvent - 1, iThread);
        // Returns for an event that was not passed on too, so that it is not mistaken for one of
        // the downloader or the camera.
        return;
    }
    const int32_t iDownloadEvent = m_downloader.GetEventType();
    if (iDownloadEvent != 0 && m_downloader.GetNotifyThreadId() == iThread)
    {
        switch (iDownloadEvent)
        {
        case CStreamDownloader::EVENT_STARTED:
        case CStreamDownloader::EVENT_STOPPED:
        case CStreamDownloader::EVENT_ALL_DONE:
            // Downloader events move up by 20, which places them after the player's numbers: a
            // downloader event 1 would reach observers as 21.
            Notify(iDownloadEvent + 20, iThread);
            break;
        case CStreamDownloader::EVENT_FILE_STARTED:
        case CStreamDownloader::EVENT_FILE_DONE:
            // The file's place in the download, so observers need not ask the downloader back.
            Notify(iDownloadEvent + 20, m_downloader.GetEventValue(), iThread);
            break;
        case CStreamDownloader::EVENT_EXCEPTION:
            Notify(EVENT_DOWNLOAD_EXCEPTION, m_downloader.GetEventValue(), iThread);
            break;
        default:
            break;
        }
        return;
    }
    try
    {
        const CHandle<CStream> hStream = GetStream();
        // A stream handle that is empty at this point leaves nothing to play or download, so all
        // state is dropped. A camera that only went offline keeps its search results, and just
        // playback and download are stopped.
        if (hStream.IsEmpty())
            Reset();
        else if (hStream->GetEventType() == CStream::EVENT_OFFLINE)
        {
            m_player.StopPlayback(true);
            m_downloader.StopDownload(true);
        }
    }
    catch (const CHandleException&)
    {
        // The camera went between the look and the read: the next notification, of its removal, resets.
    }
}

} // namespace Vexmira
