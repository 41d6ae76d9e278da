/*
 * Searches a device for recordings of motion or of one alarm input and plays the found files side
 * by side, one channel to a pane. A FindEventFiles call fills the file list and the index by
 * channel, SetPlayChannels binds indexed channels to the panes' players and downloaders, and
 * StartPlay starts the players and then the thread. Pass by pass, Run pauses and resumes panes to
 * keep them close together in recorded time, until no pane has a current file. A new search or
 * ClearSearch is refused while that thread runs. When the observed device logs out, Update stops
 * the thread and resets the panes.
 */
#include "CPlaybackEvent.h"

#include "InfoMgr/DeviceMgr/CAlarmIn.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/UserMgr/RightCheck.h"
#include "Log/LogService.h"
#include "Public/CSingleton.h"

#include "SdkTime.h"

#include <quadrel/Quadrel.h>

#include <algorithm>
#include <cstring>
#include <ctime>

namespace Vexmira
{

namespace
{
// First capacity of the result lists, not a limit; they grow past it.
constexpr size_t RESERVE = 128;
// A search page with fewer files than this, after the correction by iExtra, is taken as the last
// one.
constexpr int32_t PAGE_LIMIT = 4000;
constexpr uint32_t BUSY_WAIT_MS = 10;
constexpr uint16_t MAJOR_MOTION = 0;
constexpr uint16_t MAJOR_ALARM_IN = 1;

CHandle<CDevice> DeviceByLSH(int32_t iLSH)
{
    return CSingleton<CDeviceMgr>::GetInstance()->GetDeviceByLSH(iLSH);
}

// iFlag is the index of the one flag to set. A negative difference cast to size_t becomes huge, so
// the range check drops it like any index past the end, and the condition then goes out with no
// flag set.
QDR_EVENTCOND Condition(uint16_t usMajor, int64_t i64Start, int64_t i64End, size_t iFlag)
{
    QDR_EVENTCOND condition{};
    condition.majorType = usMajor;
    condition.minorType = 0xFFFF;
    condition.start = ToSdkTime(i64Start);
    condition.stop = ToSdkTime(i64End);
    if (iFlag < sizeof(condition.flags))
        condition.flags[iFlag] = 1;
    return condition;
}
} // namespace

// Every pane index gets its player and downloader here, whatever the number of panes in use, so
// the other methods use them without a null check.
CPlaybackEvent::CPlaybackEvent()
{
    for (size_t i = 0; i < PANES; ++i)
    {
        m_players[i] = std::make_unique<CStreamPlayer>(true);
        m_downloaders[i] = std::make_unique<CStreamDownloader>();
    }
}

// Observation ends first, so that a device notice does not reach an object being torn down. The
// thread must be stopped while the members Run works with still exist.
CPlaybackEvent::~CPlaybackEvent()
{
    DetachAll();
    StopAndResetPanes();
}

// The thread goes first, because a pass of Run could otherwise pause or resume a player that is
// just being reset.
void CPlaybackEvent::StopAndResetPanes()
{
    Stop();
    for (size_t i = 0; i < PANES; ++i)
    {
        m_players[i]->Reset();
        m_downloaders[i]->Reset();
    }
    m_bPlaying = false;
}

// Keeps at most one device observed. The old link is read from m_hDevice, so the detach has to
// come before the handle is replaced. An empty handle just ends the observation.
void CPlaybackEvent::ObserveDevice(const CHandle<CDevice>& hDevice)
{
    if (m_bObserving)
        CObserver::Detach(m_hDevice.GetLink());
    m_hDevice = hDevice;
    m_bObserving = !m_hDevice.IsEmpty();
    if (m_bObserving)
        CObserver::Attach(m_hDevice.GetLink());
}

// Runs the whole search on the caller's thread with m_mutex held, so other calls that take the
// lock wait until it is done. An empty handle or a channel of TYPE_ZERO is refused without setting
// an error code.
bool CPlaybackEvent::FindEventFiles(const CHandle<CChannel>& hChannel, int64_t i64Start, int64_t i64End)
{
    try
    {
        if (hChannel.IsEmpty() || hChannel->GetInfo()->ChannelType == CChannel::TYPE_ZERO)
            return false;
        KOLT_Guard guard(m_mutex);
        // SwitchChannel looks files up in the search result during playback, so the result must
        // not be replaced while the thread runs.
        if (IsRunning())
        {
            SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, CODE_BUSY);
            return false;
        }
        if (!hChannel->IsOnline())
        {
            SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, CODE_CHANNEL_UNAVAILABLE);
            return false;
        }
        ObserveDevice(DeviceByLSH(hChannel->GetInfo()->DeviceLSH));
        if (m_hDevice.IsEmpty() || !m_hDevice->IsLogin())
        {
            SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, CODE_CHANNEL_UNAVAILABLE);
            return false;
        }
        const int32_t iStartChannel = m_hDevice->GetStartChannel();
        // The flag is the channel's offset from the device's first channel: with a start channel
        // of 33, channel 35 sets flags[2]. SearchPages adds the start channel again when it builds
        // the index.
        QDR_EVENTCOND condition =
            Condition(MAJOR_MOTION, i64Start, i64End,
                      static_cast<size_t>(hChannel->GetInfo()->ChannelNo - iStartChannel));
        return SearchPages(m_hDevice->GetUserID(), &condition, i64Start, iStartChannel);
    }
    catch (const CHandleException& e)
    {
        VX_LOG(LOG_INF, "Event search: the camera or its device went meanwhile [%s]", e.what());
        SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, CODE_CHANNEL_UNAVAILABLE);
        return false;
    }
}

// Same course as the search by channel, but the flag index is the alarm input's number as it
// stands, with no start channel taken off. The start channel is still passed on, since the files
// found are indexed by the channels they cover.
bool CPlaybackEvent::FindEventFiles(const CHandle<CAlarmIn>& hAlarmIn, int64_t i64Start, int64_t i64End)
{
    try
    {
        if (hAlarmIn.IsEmpty())
        {
            SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, CODE_ALARM_IN_UNAVAILABLE);
            return false;
        }
        KOLT_Guard guard(m_mutex);
        if (IsRunning())
        {
            SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, CODE_BUSY);
            return false;
        }
        const auto pDeviceData = hAlarmIn->GetDeviceData();
        // Without device data an empty handle is observed, which the check below then refuses.
        ObserveDevice(pDeviceData ? DeviceByLSH(pDeviceData->LSH) : CHandle<CDevice>());
        if (m_hDevice.IsEmpty() || !m_hDevice->IsLogin())
        {
            SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, CODE_ALARM_IN_UNAVAILABLE);
            return false;
        }
        QDR_EVENTCOND condition =
            Condition(MAJOR_ALARM_IN, i64Start, i64End, static_cast<size_t>(hAlarmIn->GetNumber()));
        return SearchPages(m_hDevice->GetUserID(), &condition, i64Start, m_hDevice->GetStartChannel());
    }
    catch (const CHandleException& e)
    {
        VX_LOG(LOG_INF, "Event search: the alarm input or its device went meanwhile [%s]", e.what());
        SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, CODE_ALARM_IN_UNAVAILABLE);
        return false;
    }
}

// pCondition must point to a QDR_EVENTCOND; its start time is moved forward for each further page.
// The result is false only when the very first page cannot be opened. If a later one fails, the
// files found so far are kept and the result is true, with the SDK's error code set.
bool CPlaybackEvent::SearchPages(int32_t iUserID, void* pCondition, int64_t i64Start, int32_t iStartChannel)
{
    auto* condition = static_cast<QDR_EVENTCOND*>(pCondition);
    m_vecFound.clear();
    m_vecFound.reserve(RESERVE);
    m_mapChannels.clear();
    bool bAnyPage = false;
    // Lower than any time from -1 up, so the first full page passes the check that the search
    // advances.
    int64_t i64LastStart = -2;
    for (;;)
    {
        const int32_t hFind = QDR_FindFileByEvent(iUserID, condition);
        if (hFind < 0)
        {
            SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SDK, QDR_GetLastError());
            return bAnyPage;
        }
        bAnyPage = true;
        PlaybackFileList page;
        int32_t iExtra = 0;
        for (;;)
        {
            QDR_EVENTDATA data{};
            const int32_t iResult = QDR_FindNextEvent(hFind, &data);
            if (iResult == QDR_FIND_BUSY)
            {
                // On the caller's thread, which this search cannot stop; the device gives no notice.
                KOLT_Sleep(BUSY_WAIT_MS);
                continue;
            }
            // Any other result, whether the end of the list or an error, closes the page with the
            // files read so far.
            if (iResult != QDR_FIND_FOUND)
                break;
            int64_t i64RecStart = FromSdkTime(data.start);
            const int64_t i64RecEnd = FromSdkTime(data.stop);
            // Cuts a recording to the asked range: for a search from 1000, one of 900 to 1100 is
            // kept as 1000 to 1100, and one that ends at 950 is dropped. i64Start stays the start
            // of the whole search on later pages too.
            if (i64RecStart < i64Start)
            {
                if (i64RecEnd <= i64Start)
                    continue;
                i64RecStart = i64Start;
                ++iExtra;
            }
            // A recording without length is not kept but still took a place in the device's page,
            // so it is counted in iExtra.
            if (i64RecStart == i64RecEnd)
            {
                ++iExtra;
                continue;
            }
            // One shared object stands for the recording in the file list and under each channel
            // it covers. SwitchChannel depends on this when it looks for the same start time in
            // another channel's list.
            auto file = std::make_shared<CDVREventFile>(i64RecStart, i64RecEnd);
            page.push_back(file);
            for (size_t i = 0; i < sizeof(data.channels); ++i)
            {
                if (data.channels[i] != 1)
                    continue;
                // The key is a real channel number: start channel 33 and flag 2 give 35, which
                // compares directly with ChannelNo.
                auto& list = m_mapChannels[iStartChannel + static_cast<int32_t>(i)];
                if (list.empty())
                    list.reserve(RESERVE);
                list.push_back(file);
            }
        }
        QDR_FindClose_V30(hFind);
        m_vecFound.insert(m_vecFound.end(), page.begin(), page.end());
        // iExtra lowers the mark for a full page: of 4000 records two without length leave 3998
        // files, and 3998 is not below 4000 - 2, so the search goes on. The test for an empty page
        // also guarantees that back() below has an element.
        if (page.empty() || static_cast<int32_t>(page.size()) < PAGE_LIMIT - iExtra)
            return true;
        // A full page: the next one starts at the end of the last file found.
        const int64_t i64Next = m_vecFound.back()->GetRawEndTime();
        // If the end time did not move past the previous one, the next search would start at the
        // same point and could repeat without end. Two full pages that both end at 5000 stop here,
        // and what was found counts as a success.
        if (i64Next <= i64LastStart)
        {
            VX_LOG(LOG_ERR, "[qe][CPlaybackEvent::FindEventFiles]the search does not advance, stopped");
            return true;
        }
        i64LastStart = i64Next;
        condition->start = ToSdkTime(i64Next);
    }
}

bool CPlaybackEvent::ClearSearch()
{
    KOLT_Guard guard(m_mutex);
    if (IsRunning())
    {
        SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, CODE_BUSY);
        return false;
    }
    // The empty handle also detaches from the device, so its later events no longer reach Update.
    ObserveDevice(CHandle<CDevice>());
    m_mapChannels.clear();
    m_vecFound.clear();
    m_vecPaneChannels.clear();
    m_vecPaneWindows.clear();
    m_vecPaneCameras.clear();
    m_strGroupName.clear();
    return true;
}

std::vector<int32_t> CPlaybackEvent::GetPaneChannels()
{
    KOLT_Guard guard(m_mutex);
    return m_vecPaneChannels;
}

// Checks the right for the camera set for the pane, not for the device's channel number. A pane
// without a camera entry is refused in the same way, with ERR_CODE_NO_RIGHT.
bool CPlaybackEvent::PaneMay(size_t iPane, RightKind iRight, const char* pszCaller)
{
    if (iPane < m_vecPaneCameras.size() && MayManageTarget(iRight, m_vecPaneCameras[iPane], pszCaller))
        return true;
    SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, ERR_CODE_NO_RIGHT);
    return false;
}

// Returns a copy taken under the lock, so the caller can walk it while a new search refills the
// list. The file objects themselves are shared.
PlaybackFileList CPlaybackEvent::GetFoundFiles()
{
    KOLT_Guard guard(m_mutex);
    return m_vecFound;
}

std::map<int32_t, PlaybackFileList> CPlaybackEvent::GetChannelIndex()
{
    KOLT_Guard guard(m_mutex);
    return m_mapChannels;
}

// Called with m_mutex held. The pane's window and camera must already be stored, because the
// player takes the window and the downloader is tied to the camera's download right here. The
// channel should be in the index: looking up an absent one would add an empty entry.
void CPlaybackEvent::SetPaneParams(size_t iPane, const CHandle<CChannel>& hChannel, int32_t iUserID,
                                   const std::string& strGroup, const std::string& strName)
{
    const tagChannelData* pInfo = hChannel->GetInfo();
    m_players[iPane]->SetParam(std::make_unique<CStreamPlayerParam>(
        m_vecPaneWindows[iPane], iUserID, pInfo->ChannelNo, -1, pInfo->LSH, strGroup, strName));
    m_players[iPane]->SetFiles(m_mapChannels[pInfo->ChannelNo]);
    m_downloaders[iPane]->SetParam(std::make_unique<CStreamDownloaderParam>(
        std::map<int32_t, int32_t>{{1, iUserID}}, std::map<int32_t, int32_t>{{1, pInfo->ChannelNo}}, -1,
        pInfo->LSH, strGroup, strName));
    m_downloaders[iPane]->RequireRight(RIGHT_DOWNLOAD_REMOTE_FILE,
                                       iPane < m_vecPaneCameras.size() ? m_vecPaneCameras[iPane] : -1);
}

// The vectors run in parallel, one entry per pane. Everything is checked before playback is
// touched, so a wrong choice leaves running playback and the current panes as they are.
bool CPlaybackEvent::SetPlayChannels(const std::vector<int32_t>& vecChannels,
                                     const std::vector<void*>& vecWindows,
                                     const std::vector<std::string>& vecNames,
                                     const std::string& strGroupName,
                                     const std::vector<int32_t>& vecCameraLSHs)
{
    try
    {
        {
            // This lock ends with its block because StopPlay takes m_mutex itself, and so does the
            // thread it stops.
            KOLT_Guard guard(m_mutex);
            if (m_hDevice.IsEmpty() || !m_hDevice->IsLogin() || vecChannels.size() > PANES ||
                vecWindows.size() != vecChannels.size() || vecNames.size() != vecChannels.size() ||
                vecCameraLSHs.size() != vecChannels.size())
                return false;
            for (int32_t iChannel : vecChannels)
                if (m_mapChannels.find(iChannel) == m_mapChannels.end())
                    return false;
        }
        StopPlay();
        KOLT_Guard guard(m_mutex);
        m_vecPaneChannels = vecChannels;
        m_vecPaneWindows = vecWindows;
        m_vecPaneCameras = vecCameraLSHs;
        m_strGroupName = strGroupName;
        std::vector<CHandle<CChannel>> vecDeviceChannels;
        m_hDevice->GetChannels(vecDeviceChannels);
        const int32_t iUserID = m_hDevice->GetUserID();
        for (size_t i = 0; i < vecChannels.size(); ++i)
        {
            for (const CHandle<CChannel>& hChannel : vecDeviceChannels)
            {
                if (hChannel->GetInfo()->ChannelNo != vecChannels[i])
                    continue;
                // StopPlay does nothing when the thread is not running and does not touch
                // downloads, so both are stopped here before they get new parameters.
                m_players[i]->StopPlayback(false);
                m_downloaders[i]->StopDownload(false);
                SetPaneParams(i, hChannel, iUserID, strGroupName, vecNames[i]);
                break;
            }
        }
        return true;
    }
    catch (const CHandleException&)
    {
        // The device or one of its channels was deleted while the panes were set: the choice fails.
        return false;
    }
}

// Changes the channel of one pane and, during playback, brings it in at the point the other panes
// have reached. Channel and right are checked before any pane state changes, so a refusal leaves
// the pane playing what it did.
bool CPlaybackEvent::SwitchChannel(size_t iPane, int32_t iChannel, const std::string& strName,
                                   int32_t iCameraLSH)
{
    try
    {
        KOLT_Guard guard(m_mutex);
        if (m_vecPaneChannels.empty() || iPane >= m_vecPaneChannels.size() ||
            m_mapChannels.find(iChannel) == m_mapChannels.end())
        {
            SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, CODE_BUSY);
            return false;
        }
        std::vector<CHandle<CChannel>> vecDeviceChannels;
        m_hDevice->GetChannels(vecDeviceChannels);
        CHandle<CChannel> hFound;
        for (const CHandle<CChannel>& hChannel : vecDeviceChannels)
            if (hChannel->GetInfo()->ChannelNo == iChannel)
                hFound = hChannel;
        if (hFound.IsEmpty())
        {
            SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, CODE_BUSY);
            return false;
        }
        if (!MayManageTarget(RIGHT_PLAYBACK_REMOTE_FILE, iCameraLSH, "CPlaybackEvent::SwitchChannel"))
        {
            SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, ERR_CODE_NO_RIGHT);
            return false;
        }
        // Read before the player is stopped, to be given back to it once the new file plays.
        const int32_t iLevel = m_players[iPane]->GetPlaySpeed();
        m_vecPaneChannels[iPane] = iChannel;
        m_vecPaneCameras.resize(m_vecPaneChannels.size(), -1);
        m_vecPaneCameras[iPane] = iCameraLSH;
        m_players[iPane]->StopPlayback(false);
        m_downloaders[iPane]->StopDownload(false);
        const int32_t iUserID = m_hDevice->GetUserID();
        SetPaneParams(iPane, hFound, iUserID, std::string(), strName);
        if (IsRunning())
        {
            // The panes play the files with the earliest start, so the new channel needs one with
            // exactly that start. If the current files start at 1000 and 1400, it is searched for
            // 1000. Files covering several channels appear in each channel's list with the same
            // start.
            int64_t i64Earliest = -1;
            for (size_t i = 0; i < m_vecPaneChannels.size(); ++i)
            {
                const PlaybackFilePtr current = m_players[i]->GetCurrentFile();
                if (current && (i64Earliest == -1 || current->GetRawStartTime() < i64Earliest))
                    i64Earliest = current->GetRawStartTime();
            }
            const PlaybackFileList& files = m_mapChannels[iChannel];
            int32_t iAt = -1;
            for (size_t i = 0; i < files.size(); ++i)
                if (files[i]->GetRawStartTime() == i64Earliest)
                {
                    iAt = static_cast<int32_t>(i);
                    break;
                }
            // Without a matching file the switch still succeeds, but nothing is started in the
            // pane. This is also the way out when no pane has a current file and i64Earliest
            // stayed -1.
            if (iAt == -1)
            {
                VX_LOG(LOG_INF,
                       "[vok][CPlaybackEvent::SwitchChannel] There is not existing files of channel %d!",
                       iChannel);
                return true;
            }
            const int64_t i64Time = GetMinPlayTime();
            if (i64Time == -1)
            {
                SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, CODE_NO_PLAY_TIME);
                return false;
            }
            m_players[iPane]->PlayFile(iAt, i64Time);
            // In a paused engine the new pane must be held as well, since Run leaves the players
            // alone during a pause. The speed level is given back only when playback goes on.
            if (m_bPaused)
                m_players[iPane]->Pause(true);
            else if (iLevel != 0)
                m_players[iPane]->SetSpeed(iLevel);
        }
        return true;
    }
    catch (const CHandleException&)
    {
        // The device or one of its channels was deleted meanwhile: the switch fails.
        return false;
    }
}

// Succeeds as soon as one pane starts. Panes that fail leave their player's error code, so with
// several failures the last one is reported.
bool CPlaybackEvent::StartPlay(int64_t i64Time)
{
    const auto pDevice = m_hDevice.TryPin();
    const bool bLoggedIn = pDevice && pDevice->IsLogin();
    // As the page relies on it: refused only when both hold.
    if (!bLoggedIn && m_vecPaneChannels.empty())
    {
        SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, CODE_BUSY);
        return false;
    }
    bool bAny = false;
    bool bAnyAllowed = false;
    for (size_t i = 0; i < m_vecPaneChannels.size(); ++i)
    {
        // A pane whose camera may not be played back stays dark.
        if (!PaneMay(i, RIGHT_PLAYBACK_REMOTE_FILE, "CPlaybackEvent::StartPlay"))
            continue;
        bAnyAllowed = true;
        if (m_players[i]->StartPlayback(i64Time))
            bAny = true;
        else
            CopyErrorCode(m_players[i]->GetErrorCode());
    }
    // If the thread already runs and waits in a pause, it is woken to see the cleared flag at
    // once.
    m_bPaused = false;
    WakePause();
    // Nothing plays, so a thread left from an earlier start is stopped too.
    if (!bAny)
    {
        StopPlay();
        if (!bAnyAllowed)
            SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, ERR_CODE_NO_RIGHT);
        return false;
    }
    if (!IsRunning())
    {
        // Set before the thread starts, because Run clears it when playback ends by itself; set
        // afterwards, it could stay true past the end.
        m_bPlaying = true;
        Start();
    }
    return true;
}

void CPlaybackEvent::StopPlay()
{
    if (!IsRunning())
        return;
    // Stopped before the lock is taken: each pass of Run needs m_mutex, so waiting for the thread
    // with the lock held could block both.
    Stop();
    KOLT_Guard guard(m_mutex);
    m_bPlaying = false;
    for (size_t i = 0; i < PANES; ++i)
        m_players[i]->StopPlayback(false);
    m_bPaused = false;
}

// Moves every chosen pane to the same time and ends a pause, after which Run lines the panes up
// again.
bool CPlaybackEvent::SetPlayTime(int64_t i64Time)
{
    KOLT_Guard guard(m_mutex);
    for (size_t i = 0; i < m_vecPaneChannels.size(); ++i)
        m_players[i]->SetPlaybackTime(i64Time);
    m_bPaused = false;
    WakePause();
    return true;
}

bool CPlaybackEvent::Pause(bool bPause)
{
    KOLT_Guard guard(m_mutex);
    if (!IsRunning())
    {
        SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, CODE_BUSY);
        return false;
    }
    for (size_t i = 0; i < m_vecPaneChannels.size(); ++i)
        m_players[i]->Pause(bPause);
    // The flag must change before the wake, since the woken thread reads it to decide between
    // waiting and lining up.
    m_bPaused = bPause;
    WakePause();
    return true;
}

bool CPlaybackEvent::OneByOne()
{
    KOLT_Guard guard(m_mutex);
    if (!IsRunning())
    {
        SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, CODE_BUSY);
        return false;
    }
    for (size_t i = 0; i < m_vecPaneChannels.size(); ++i)
        m_players[i]->OneByOne();
    // Single frames count as a pause for Run; otherwise its next pass would set the slowest pane
    // playing again.
    m_bPaused = true;
    return true;
}

// A player that answers 0 leaves an error code, but the remaining panes are still set and the call
// returns true.
bool CPlaybackEvent::SetSpeed(int32_t iLevel)
{
    KOLT_Guard guard(m_mutex);
    for (size_t i = 0; i < m_vecPaneChannels.size(); ++i)
        if (m_players[i]->SetSpeed(iLevel) == 0)
            SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, CODE_BUSY);
    return true;
}

// Also ends a pause or single-frame mode, so the thread is woken to take up lining up again.
bool CPlaybackEvent::NormalSpeed()
{
    KOLT_Guard guard(m_mutex);
    if (!IsRunning())
        return false;
    for (size_t i = 0; i < m_vecPaneChannels.size(); ++i)
        m_players[i]->NormalSpeed();
    m_bPaused = false;
    WakePause();
    return true;
}

// The position of the pane furthest behind; panes without a time (-1) do not count. Times of 1200,
// -1 and 1185 give 1185, and -1 comes back when no pane has one. Takes no lock, as SwitchChannel
// calls it with m_mutex held.
int64_t CPlaybackEvent::GetMinPlayTime()
{
    int64_t i64Min = -1;
    for (size_t i = 0; i < m_vecPaneChannels.size() && i < PANES; ++i)
    {
        const int64_t t = m_players[i]->GetPlayTime();
        if (t != -1 && (i64Min == -1 || t < i64Min))
            i64Min = t;
    }
    return i64Min;
}

bool CPlaybackEvent::Capture(size_t iPane)
{
    KOLT_Guard guard(m_mutex);
    if (iPane >= m_vecPaneChannels.size() || !PaneMay(iPane, RIGHT_SNAPSHOT, "CPlaybackEvent::Capture"))
        return false;
    // The pane reports the engine's error, so a player's refusal becomes it.
    if (m_players[iPane]->Capture())
        return true;
    CopyErrorCode(m_players[iPane]->GetErrorCode());
    return false;
}

bool CPlaybackEvent::StartClips(size_t iPane)
{
    KOLT_Guard guard(m_mutex);
    if (iPane >= m_vecPaneChannels.size())
    {
        SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, CODE_BUSY);
        return false;
    }
    if (!PaneMay(iPane, RIGHT_REMOTE_RECORD, "CPlaybackEvent::StartClips"))
        return false;
    if (m_players[iPane]->StartClips())
        return true;
    CopyErrorCode(m_players[iPane]->GetErrorCode());
    return false;
}

// Checks against PANES rather than the chosen panes and asks for no right, so a clip can still be
// stopped after the choice of panes has changed.
void CPlaybackEvent::StopClips(size_t iPane)
{
    KOLT_Guard guard(m_mutex);
    if (iPane < PANES)
        m_players[iPane]->StopClips();
}

bool CPlaybackEvent::IsClipping(size_t iPane)
{
    KOLT_Guard guard(m_mutex);
    return iPane < PANES && m_players[iPane]->IsClipping();
}

// The engine keeps ownership; the pointer must not be used after the engine is gone. Any pane
// index is served, while GetDownloader answers only for chosen panes.
CStreamPlayer* CPlaybackEvent::GetPlayer(size_t iPane)
{
    return iPane < PANES ? m_players[iPane].get() : nullptr;
}

CStreamDownloader* CPlaybackEvent::GetDownloader(size_t iPane)
{
    KOLT_Guard guard(m_mutex);
    return iPane < m_vecPaneChannels.size() ? m_downloaders[iPane].get() : nullptr;
}

bool CPlaybackEvent::InitInstance()
{
    VX_LOG(LOG_INF, "[qe][CPlaybackEvent::InitInstance]开始线程");
    return true;
}

void CPlaybackEvent::ExitInstance()
{
    VX_LOG(LOG_INF, "[qe][CPlaybackEvent::ExitInstance]结束线程");
}

// One pass of the thread; true asks for another, false ends it. Panes on the earliest file play
// first, panes on later files are held back, and among the first group those too far ahead wait
// for the slowest.
bool CPlaybackEvent::Run()
{
    KOLT_Guard guard(m_mutex);
    if (m_bPaused)
    {
        // Released before waiting, so that a resume, a seek or a stop can take the lock meanwhile.
        guard.Release();
        // A resume wakes the pause, so the panes are lined up again at once.
        PauseUnlessStopped(PAUSED_LOOK_MS);
        return true;
    }
    const size_t panes = std::min(m_vecPaneChannels.size(), PANES);
    const int64_t i64Now = static_cast<int64_t>(std::time(nullptr));
    // Starts from the current time, so a start that is not in the past never becomes the earliest.
    int64_t i64Earliest = i64Now;
    std::array<int64_t, PANES> starts;
    starts.fill(-1);
    for (size_t i = 0; i < panes; ++i)
    {
        const PlaybackFilePtr current = m_players[i]->GetCurrentFile();
        starts[i] = current ? current->GetRawStartTime() : -1;
        if (starts[i] != -1 && starts[i] < i64Earliest)
            i64Earliest = starts[i];
    }
    // No pane has a file that began in the past: playback is over. The second test covers the case
    // where the clock moved on a second since i64Earliest was set and the times no longer match.
    if (i64Earliest == static_cast<int64_t>(std::time(nullptr)) ||
        std::none_of(starts.begin(), starts.end(), [](int64_t s) { return s != -1; }))
    {
        m_bPlaying = false;
        m_bPaused = false;
        return false;
    }
    std::array<int64_t, PANES> plays;
    plays.fill(-1);
    int64_t i64Slowest = static_cast<int64_t>(std::time(nullptr));
    // Positions are compared only among panes whose file has the earliest start; the others keep
    // -1 and do not affect the slowest time.
    for (size_t i = 0; i < panes; ++i)
    {
        if (starts[i] != i64Earliest)
            continue;
        plays[i] = m_players[i]->GetPlayTime();
        if (plays[i] != -1 && plays[i] < i64Slowest)
            i64Slowest = plays[i];
    }
    for (size_t i = 0; i < panes; ++i)
    {
        if (starts[i] == -1)
            continue;
        // With starts of 1000, 1000 and 1600 the third pane is held until the files from 1000 are
        // done. Of the first two, one more than AHEAD_LIMIT past the slowest is paused. A pane
        // between the slowest and the limit is left as it is, so a paused one resumes only once it
        // is the slowest itself, not as soon as the gap shrinks, which avoids constant switching.
        if (starts[i] > i64Earliest)
            m_players[i]->Pause(true);
        else if (plays[i] != -1 && plays[i] - i64Slowest > AHEAD_LIMIT)
            m_players[i]->Pause(true);
        else if (plays[i] == -1 || plays[i] == i64Slowest)
            m_players[i]->Pause(false);
    }
    guard.Release();
    PauseUnlessStopped(SYNC_PASS_MS);
    return true;
}

void CPlaybackEvent::Update()
{
    // Starts as true so that a device that can no longer be pinned counts as an end. Events other
    // than the two for logout change nothing.
    bool bEnd = true;
    if (const auto pDevice = m_hDevice.TryPin())
    {
        const int32_t iEvent = pDevice->GetEventType();
        bEnd = iEvent == CDevice::EVENT_LOGOUT_BEGIN || iEvent == CDevice::EVENT_LOGOUT;
    }
    if (bEnd)
        StopAndResetPanes();
}

} // namespace Vexmira
