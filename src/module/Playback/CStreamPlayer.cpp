/*
 * Plays recorded files in a window: a remote source delivers stream data, a play stream shows it,
 * and a worker thread moves on from file to file until the list ends. The basic player works
 * through one list, while the mixed one picks between a device list and an NVR list at each
 * position. SetParam and the file lists are accepted only while idle, and a start needs the
 * parameters first. GetStreamAndPlayFile starts the source and waits until OnData has opened the
 * play stream with the stream head. m_mutex guards the playing state, with a current index of -1
 * for idle, and smaller mutexes cover what the callbacks share. Events of the play stream come
 * back through Update and go on to the player's own observers.
 */
#include "CStreamPlayer.h"

#include "InfoMgr/CSystemParam.h"
#include "InfoMgr/CSystemParamMgr.h"
#include "InfoMgr/FileMgr/CFileMgr.h"
#include "Log/LogService.h"
#include "Public/CError.h"
#include "Public/CSingleton.h"

#include "StreamFileNames.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>

namespace Vexmira
{

namespace
{
// May return null, so callers check the result before reading a setting.
const CSystemParam* PlayerSystemParam()
{
    return CSingleton<CSystemParamMgr>::GetInstance()->GetSystemParam();
}

// A negative time, used here for "not set", gives a row of zeros instead of a converted date.
std::string PlayerTimeText(int64_t i64Time)
{
    return i64Time < 0 ? std::string("0000-00-00 00:00:00") : FormatLocalTime(i64Time, "%Y-%m-%d %H:%M:%S");
}
} // namespace

// Computed once and kept in a static, so a change of the environment variable after the first call
// has no effect.
uint32_t CStreamPlayer::FirstDataWaitMs()
{
    // Under a loaded test run the simulated recorder's first data can take seconds to be scheduled.
    static const uint32_t s_uMs = []
    {
        const char* pszFactor = std::getenv("VX_TEST_TIME_FACTOR");
        // Text that is no number parses as 0 and is clamped to 1, which leaves the normal wait;
        // 250 is clamped to 100.
        const long lFactor = pszFactor != nullptr ? std::strtol(pszFactor, nullptr, 10) : 1;
        return FIRST_DATA_WAIT_MS * static_cast<uint32_t>(std::clamp(lFactor, 1L, 100L));
    }();
    return s_uMs;
}

// The play stream's events arrive in Update and the source's data in OnData, both from here on.
CStreamPlayer::CStreamPlayer(bool bRecordFiles) : m_bRecordFiles(bRecordFiles)
{
    CObserver::Attach(&m_playStream);
    m_remoteStream.SetDataCallback(&CStreamPlayer::DataCallback, this);
}

CStreamPlayer::~CStreamPlayer()
{
    // StopPlayback returns early on an idle player without stopping the thread, hence the separate
    // Stop below.
    Reset();
    // A thread that ended itself (the list was played) may still be on its way out.
    Stop();
    DetachAll();
}

// Run reaches MoveOn and SetIdle through virtual calls; once this destructor has finished they
// would resolve to the base versions and leave the NVR index out.
CMixStreamPlayerEx::~CMixStreamPlayerEx()
{
    // The mixed player's own state is gone before the base's destructor runs: stop here.
    Reset();
    Stop();
}

void CStreamPlayer::SetState(int32_t iEvent)
{
    Notify(iEvent);
}

// Ends a running playback with EVENT_EXCEPTION and sends nothing when idle. The parameter object
// stays, but the cleared flag makes StartPlayback and PlayFile fail with CODE_NO_PARAM until
// SetParam succeeds again.
void CStreamPlayer::Reset()
{
    StopPlayback(true);
    KOLT_Guard guard(m_mutex);
    m_bParamSet = false;
}

// Takes ownership of the parameters. They are refused during playback because StartSource and
// OnData read them while a file plays.
bool CStreamPlayer::SetParam(std::unique_ptr<CStreamPlayerParam> pParam)
{
    KOLT_Guard guard(m_mutex);
    if (!IsIdleLocked())
    {
        SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, CODE_PLAYING);
        return false;
    }
    // A window and a channel are required in each case; the channel row matters only when clips
    // and snapshots are to be entered as rows.
    if (!pParam || !pParam->GetWindow() || pParam->GetChannel() == -1 ||
        (m_bRecordFiles && pParam->GetChannelLsh() == -1))
    {
        SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, CODE_BAD_PARAM);
        return false;
    }
    // The camera's rows and names are copied, so clips and snapshots have their owner without
    // going back to the parameters.
    STREAM_FILE_INFO owner;
    owner.ChannelLSH = pParam->GetChannelLsh();
    owner.StreamLSH = pParam->GetCameraLsh();
    owner.FirstName = pParam->GetGroupName();
    owner.SecondName = pParam->GetCameraName();
    m_clipOwner = owner;
    m_captureOwner = owner;
    m_pParam = std::move(pParam);
    m_bParamSet = true;
    return true;
}

// The list changes only while idle, so that m_iCurrent keeps pointing at the file it was set for.
bool CStreamPlayer::SetFiles(const PlaybackFileList& files)
{
    KOLT_Guard guard(m_mutex);
    if (!IsIdleLocked())
    {
        SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, CODE_PLAYING);
        return false;
    }
    m_vecFiles = files;
    return true;
}

bool CMixStreamPlayerEx::SetFiles(const PlaybackFileList& deviceFiles, const PlaybackFileList& nvrFiles)
{
    KOLT_Guard guard(m_mutex);
    if (!IsIdleLocked())
    {
        SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, CODE_PLAYING);
        return false;
    }
    m_vecFiles = deviceFiles;
    m_vecNVRFiles = nvrFiles;
    return true;
}

// The callback is kept as well as passed on, because OnData registers it again each time a new
// head reopens the play stream.
void CStreamPlayer::RegisterDrawFun(VIDRA_DRAW_CB pCallback, void* pUser)
{
    KOLT_Guard guard(m_mutex);
    {
        // OnData reads this pair without m_mutex, so it is guarded by the mutex that OnData does
        // take.
        std::lock_guard<std::mutex> lock(m_mtxFirstData);
        if (pCallback == m_pfnDraw && pUser == m_pDrawUser)
            return;
        m_pfnDraw = pCallback;
        m_pDrawUser = pUser;
    }
    m_playStream.RegisterDrawFun(pCallback, pUser);
}

// A value outside 0 to 2, or missing system parameters, leaves the previous setting in place.
// OnData applies it when the play stream opens.
void CStreamPlayer::TakeBFrameSetting()
{
    const CSystemParam* pParam = PlayerSystemParam();
    if (!pParam)
        return;
    const int32_t iValue = pParam->GetData().PlayPerformance;
    if (iValue >= 0 && iValue <= 2)
        m_uiBFrames = static_cast<uint32_t>(iValue);
}

void CStreamPlayer::SetIdle()
{
    m_iCurrent = -1;
}

// Both indexes must go to -1 together; one left over would still mark its list as one to search.
void CMixStreamPlayerEx::SetIdle()
{
    m_iCurrent = -1;
    m_iNVRCurrent = -1;
}

// Called with m_mutex held, which StopClips locks again, so the mutex has to allow re-entry by its
// owner. The clip is ended before the play stream that writes it is stopped.
void CStreamPlayer::StopAll()
{
    StopClips();
    m_playStream.Stop();
    m_remoteStream.Stop();
    m_iSpeed = 0;
    SetIdle();
}

bool CStreamPlayer::IsPlaying()
{
    KOLT_Guard guard(m_mutex);
    return !IsIdleLocked();
}

// Stops what is playing, locates the file for the time, waits for its first data and only then
// starts the thread. Failure leaves the player idle with the error code set and no EVENT_STARTED.
bool CStreamPlayer::StartPlayback(int64_t i64Time)
{
    {
        // Checked before anything is stopped, so a refused start leaves a running playback
        // untouched.
        KOLT_Guard guard(m_mutex);
        if (!m_bParamSet)
        {
            SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, CODE_NO_PARAM);
            return false;
        }
        if (IsBadStartTime(i64Time))
        {
            SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, CODE_BAD_PARAM);
            return false;
        }
    }
    StopPlayback(false);
    KOLT_Guard guard(m_mutex);
    TakeBFrameSetting();
    PrepareStart();
    if (!LocateFileAndPlay(i64Time))
    {
        StopAll();
        return false;
    }
    // Run takes the mutex on its first pass and observers may call back into the player, so both
    // the thread and the event start with it free. Run would end at once if the index were still
    // -1 by then.
    guard.Release();
    Start();
    SendEvent(EVENT_STARTED);
    return true;
}

void CMixStreamPlayerEx::PrepareStart()
{
    // The preference is read once per start; a changed setting counts from the next StartPlayback.
    const CSystemParam* pParam = PlayerSystemParam();
    m_bPreferNVR = pParam && pParam->GetData().PlaybackPriority == 1;
    // Index 0 only marks a list as one to search. LocateFileAndPlay replaces it with the real
    // index, or with -1 when the list has nothing for the time.
    m_iCurrent = 0;
    m_iNVRCurrent = 0;
}

void CMixStreamPlayerEx::PrepareRelocate()
{
    // Both lists are searched again.
    m_iCurrent = 0;
    m_iNVRCurrent = 0;
}

const char* CStreamPlayer::RelocateFailureText() const
{
    return "[qe][CStreamPlayer::SetPlaybackTime] StatePlayException after failed to LocateFileAndPlay and "
           "there is "
           "file left.";
}

const char* CMixStreamPlayerEx::RelocateFailureText() const
{
    return "[qe][CMixStreamPlayerEx::SetPlaybackTime] StatePlayException after failed to LocateFileAndPlay";
}

// Plays a clone that begins at the located time, so the listed file keeps its own range.
// m_iCurrent is set only after the stream has opened; on failure it keeps its old value unless the
// wait for data timed out.
bool CStreamPlayer::LocateFileAndPlay(int64_t i64Time)
{
    const std::pair<int, int64_t> at = LocateFile(m_vecFiles, i64Time);
    if (at.first == -1)
    {
        SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, CODE_NO_FILE);
        return false;
    }
    m_pCurrentFile.reset(m_vecFiles[at.first]->Clone(at.second, -1));
    if (!GetStreamAndPlayFile(m_pCurrentFile))
        return false;
    m_iCurrent = at.first;
    return true;
}

// Looks up the time in each list still marked for searching and plays the better match. A list
// that finds nothing drops to -1 and is skipped until MoveOn, PrepareStart or PrepareRelocate
// marks it again.
bool CMixStreamPlayerEx::LocateFileAndPlay(int64_t i64Time)
{
    std::pair<int, int64_t> nvr;
    std::pair<int, int64_t> device;
    if (m_iNVRCurrent != -1)
    {
        nvr = LocateFile(m_vecNVRFiles, i64Time);
        m_iNVRCurrent = nvr.first;
    }
    if (m_iCurrent != -1)
    {
        device = LocateFile(m_vecFiles, i64Time);
        m_iCurrent = device.first;
    }
    if (m_iNVRCurrent == -1 && m_iCurrent == -1)
    {
        SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, CODE_NO_FILE);
        return false;
    }
    // A located time equal to the requested one means the list has a recording at that very
    // moment, while a later one means a gap first. The index is tested too, since the pair of an
    // unsearched list holds only zeros.
    const bool nvrCovers = m_iNVRCurrent != -1 && nvr.second == i64Time;
    const bool deviceCovers = m_iCurrent != -1 && device.second == i64Time;
    // Coverage comes first, then the earlier start, and the preference settles ties. For time
    // 1000, NVR 1000 against device 1060 takes the NVR file even if the device is preferred; NVR
    // 1090 against device 1060 takes the device file; 1060 in both follows m_bPreferNVR.
    bool useNVR = false;
    if (nvrCovers && deviceCovers)
        useNVR = m_bPreferNVR;
    else if (nvrCovers || deviceCovers)
        useNVR = nvrCovers;
    else if (m_iNVRCurrent == -1)
        useNVR = false;
    else if (m_iCurrent == -1)
        useNVR = true;
    else if (nvr.second != device.second)
        useNVR = nvr.second < device.second;
    else
        useNVR = m_bPreferNVR;
    const std::pair<int, int64_t>& chosen = useNVR ? nvr : device;
    const PlaybackFileList& list = useNVR ? m_vecNVRFiles : m_vecFiles;
    m_pCurrentFile.reset(list[chosen.first]->Clone(chosen.second, -1));
    if (!GetStreamAndPlayFile(m_pCurrentFile))
        return false;
    m_bPlayingNVR = useNVR;
    VX_LOG(
        LOG_DBG,
        useNVR
            ? "[qe][CMixStreamPlayerEx::LocateFileAndPlay]Play a NVR video file successfully. [%s, %s]"
            : "[qe][CMixStreamPlayerEx::LocateFileAndPlay]Play a Non-NVR video file successfully. [%s, %s]",
        PlayerTimeText(m_pCurrentFile->GetStartTime()).c_str(),
        PlayerTimeText(m_pCurrentFile->GetEndTime()).c_str());
    return true;
}

// Fills in login and channel before it can fail. The caller tells the failures apart by the login:
// -1 means the error code was set here, anything else means the remote stream holds it.
bool CStreamPlayer::StartSource(const PlaybackFilePtr& file, int32_t* pUserID, int32_t* pChannel)
{
    *pUserID = m_pParam->GetUserId();
    *pChannel = m_pParam->GetChannel();
    if (*pUserID == -1)
    {
        SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF,
                     file->GetType() == CPlaybackFile::TYPE_NVR_CONTINUOUS ? CODE_NVR_OFFLINE
                                                                           : CODE_DVR_OFFLINE);
        return false;
    }
    return m_remoteStream.StartByTime(file, *pUserID, *pChannel);
}

// Chooses the login by the kind of file: NVR files use the NVR's login and channel, other files
// the device's own.
bool CMixStreamPlayerEx::StartSource(const PlaybackFilePtr& file, int32_t* pUserID, int32_t* pChannel)
{
    const auto* pMix = dynamic_cast<const CMixStreamPlayerParam*>(m_pParam.get());
    if (file->GetType() == CPlaybackFile::TYPE_NVR_CONTINUOUS)
    {
        *pUserID = pMix ? pMix->GetNvrUserId() : -1;
        *pChannel = pMix ? pMix->GetNvrChannel() : -1;
        // Parameters of another type also end here with -1, which is why pMix can be used without
        // a check further down.
        if (*pUserID == -1)
        {
            SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, CODE_NVR_OFFLINE);
            return false;
        }
        const auto* pNVRFile = static_cast<const CNVRContinuousFile*>(file.get());
        const auto* pEx = dynamic_cast<const CMixStreamPlayerParamEx*>(m_pParam.get());
        // This kind of recorder is asked with the device's own channel and its address, port and
        // identifier, though still through the NVR login.
        if (pMix->IsPCNVR() && pNVRFile->IsPCNVR() && pEx)
        {
            *pChannel = m_pParam->GetChannel();
            PCNVR_DEVICE_ADDRESS device;
            device.iPort = pEx->GetDevicePort();
            device.strAddress = pEx->GetDeviceAddress();
            device.strSerialNo = pEx->GetDeviceId();
            return m_remoteStream.StartByTimePCNVR(file, *pUserID, *pChannel, device);
        }
        return m_remoteStream.StartByTime(file, *pUserID, *pChannel);
    }
    *pUserID = m_pParam->GetUserId();
    *pChannel = m_pParam->GetChannel();
    if (*pUserID == -1)
    {
        SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, CODE_DVR_OFFLINE);
        return false;
    }
    return m_remoteStream.StartByTime(file, *pUserID, *pChannel);
}

// Starts the source for one file and returns once the play stream is open or has failed. The
// caller holds m_mutex throughout, so Run and the public controls wait until this is settled.
bool CStreamPlayer::GetStreamAndPlayFile(const PlaybackFilePtr& file)
{
    // A data callback blocked in the play stream returns; old data goes.
    m_playStream.SetNonBlocking();
    m_playStream.ResetSourceBuffer();
    // Shared ownership lets a callback that copied the pointer still post after this method has
    // timed out and dropped its own reference.
    auto pSem = std::make_shared<KOLT_Sema>(0);
    {
        std::lock_guard<std::mutex> lock(m_mtxFirstData);
        // Set before the source starts, since the head may arrive before StartSource returns. The
        // file's start time goes with it, for a clip that continues into this file.
        m_pFirstData = pSem;
        m_i64DataFileStart = file->GetStartTime();
    }
    // Without a pending semaphore OnData ignores a repeated identical head, so it has to go as
    // soon as the wait is over, on each way out.
    auto dropSemaphore = [this]
    {
        std::lock_guard<std::mutex> lock(m_mtxFirstData);
        m_pFirstData.reset();
    };
    int32_t iUserID = -1;
    int32_t iChannel = -1;
    if (!StartSource(file, &iUserID, &iChannel))
    {
        dropSemaphore();
        // With a login of -1 StartSource has already set the offline code, which a copy from the
        // remote stream would overwrite.
        if (iUserID != -1)
        {
            CopyErrorCode(m_remoteStream.GetErrorCode());
            if (dynamic_cast<CMixStreamPlayerEx*>(this))
                VX_LOG(LOG_ERR,
                       "[qe][CStreamPlayer::GetStreamAndPlayFile]m_stream.StartByTime failed, UserID; %d, "
                       "ChannelNo: "
                       "%d.",
                       iUserID, iChannel);
        }
        return false;
    }
    if (pSem->TimedWait(FirstDataWaitMs()) != 0)
    {
        dropSemaphore();
        // Data may have filled the buffer again during the wait, so a blocked callback is released
        // before the source is stopped.
        m_playStream.SetNonBlocking();
        m_remoteStream.Stop();
        m_playStream.Stop();
        VX_LOG(
            LOG_ERR,
            "[qe][CStreamPlayer::GetStreamAndPlayFile]get stream timeout, max resonse time: %d, UserID; %d, "
            "ChannelNo: %d.",
            static_cast<int>(FirstDataWaitMs()), iUserID, iChannel);
        SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, CODE_NO_STREAM);
        // Going idle here lets SetPlaybackTime see that the playback ended with a timeout and
        // report a stop rather than an exception.
        SetIdle();
        SendEvent(EVENT_NO_STREAM);
        return false;
    }
    dropSemaphore();
    // The wait ends when the head has been handled, even if opening failed, so the state of the
    // play stream decides.
    if (m_playStream.IsOpened())
        return true;
    VX_LOG(LOG_ERR,
           "[qe][CStreamPlayer::GetStreamAndPlayFile]m_player.Play falied, max resonse time: %d, UserID; %d, "
           "ChannelNo: %d.",
           static_cast<int>(FirstDataWaitMs()), iUserID, iChannel);
    CopyErrorCode(m_playStream.GetErrorCode());
    return false;
}

void CStreamPlayer::DataCallback(int32_t, uint32_t uiDataType, uint8_t* pBuffer, uint32_t uiSize, void* pUser)
{
    static_cast<CStreamPlayer*>(pUser)->OnData(uiDataType, pBuffer, uiSize);
}

// Handles type 1 as the stream head and type 2 as stream data, and ignores other types. It does
// not lock m_mutex, because GetStreamAndPlayFile holds that while waiting for the head handled
// here.
void CStreamPlayer::OnData(uint32_t uiDataType, uint8_t* pBuffer, uint32_t uiSize)
{
    if (uiDataType == 2)
    {
        m_playStream.InputData(pBuffer, uiSize);
        return;
    }
    if (uiDataType != 1)
        return;
    std::shared_ptr<KOLT_Sema> pSem;
    int64_t i64FileStart = -1;
    VIDRA_DRAW_CB pfnDraw = nullptr;
    void* pDrawUser = nullptr;
    {
        // The shared values are copied out so that the lock is not held while the play stream
        // opens.
        std::lock_guard<std::mutex> lock(m_mtxFirstData);
        pSem = m_pFirstData;
        i64FileStart = m_i64DataFileStart;
        pfnDraw = m_pfnDraw;
        pDrawUser = m_pDrawUser;
    }
    // A repeated head in mid-file needs no action. While a start is waiting, even an identical
    // head must go through, or the semaphore would never be posted.
    if (!pSem && m_playStream.IsSameHeader(pBuffer))
        return;
    // A new head reopens the play stream with what it had: clip, sound and speed go on.
    const bool bClipping = m_playStream.IsClipping();
    const bool bSound = m_playStream.IsSoundOpened();
    const int32_t iLevel = m_playStream.GetSpeedLevel();
    if (m_playStream.Play(pBuffer, uiSize, m_pParam ? m_pParam->GetWindow() : nullptr, false, false))
    {
        m_playStream.RegisterDrawFun(pfnDraw, pDrawUser);
        if (bClipping)
            m_playStream.StartClips(m_clipOwner, i64FileStart);
        if (bSound)
            m_playStream.OpenSound();
        m_playStream.SetSpeed(iLevel);
        m_playStream.ThrowBFrameNum(m_uiBFrames);
    }
    // Posted after Play, so the waiter finds the final open state, and posted on failure too, so
    // it need not sit out the whole wait.
    if (pSem)
        pSem->Post();
}

bool CStreamPlayer::InitInstance()
{
    VX_LOG(LOG_INF, "[qe][CStreamPlayer::InitInstance]开始线程");
    return true;
}

void CStreamPlayer::ExitInstance()
{
    VX_LOG(LOG_INF, "[qe][CStreamPlayer::ExitInstance]结束线程");
}

// Entered and left with m_mutex held by Run. The mutex is let go around each event so that
// observers can call the player from other threads, then taken again for Run's guard to release.
// False ends the thread.
bool CStreamPlayer::MoveOn()
{
    ++m_iCurrent;
    // With three files, moving on from index 2 gives 3, which ends the list.
    if (m_iCurrent >= static_cast<int32_t>(m_vecFiles.size()))
    {
        StopAll();
        m_mutex.Unlock();
        SendEvent(EVENT_ALL_PLAYED);
        m_mutex.Lock();
        return false;
    }
    m_pCurrentFile = m_vecFiles[m_iCurrent];
    if (!GetStreamAndPlayFile(m_pCurrentFile))
    {
        StopAll();
        VX_LOG(LOG_ERR,
               "[qe][CStreamPlayer::Run] StatePlayException after get stream timeout, max resonse time: %d, "
               "UserID; "
               "%d, ChannelNo: %d.",
               static_cast<int>(FirstDataWaitMs()), m_pParam ? m_pParam->GetUserId() : -1,
               m_pParam ? m_pParam->GetChannel() : -1);
        m_mutex.Unlock();
        SendEvent(EVENT_EXCEPTION);
        m_mutex.Lock();
        return false;
    }
    m_mutex.Unlock();
    SendEvent(EVENT_CONTINUED);
    m_mutex.Lock();
    return true;
}

// Unlike the basic player it does not step an index; it searches both lists by time, so playback
// can change between device and NVR at each file end.
bool CMixStreamPlayerEx::MoveOn()
{
    // One past the end of the finished file: after a file ending at 1000 the search starts at
    // 1001.
    const int64_t i64Next = m_pCurrentFile ? m_pCurrentFile->GetEndTime() + 1 : -1;
    // Both lists are searched again from the next position.
    const bool bHadIndex = m_iCurrent != -1 || m_iNVRCurrent != -1;
    m_iCurrent = m_vecFiles.empty() ? -1 : 0;
    m_iNVRCurrent = m_vecNVRFiles.empty() ? -1 : 0;
    if (i64Next >= 0 && LocateFileAndPlay(i64Next))
    {
        m_mutex.Unlock();
        SendEvent(EVENT_CONTINUED);
        m_mutex.Lock();
        return true;
    }
    // After a search, an index other than -1 means that a file was located but could not be
    // started, which counts as an exception rather than as the end of the lists.
    const bool bLeft = (m_iCurrent != -1 || m_iNVRCurrent != -1) && bHadIndex;
    StopAll();
    m_mutex.Unlock();
    if (bLeft)
    {
        VX_LOG(LOG_ERR, "[qe][CMixStreamPlayerEx::Run] StatePlayException after failed to LocateFileAndPlay");
        SendEvent(EVENT_EXCEPTION);
    }
    else
        SendEvent(EVENT_ALL_PLAYED);
    m_mutex.Lock();
    return false;
}

// One pass of the worker thread: checks the source's position, then moves on, ends on failure or
// pauses. Returning false ends the thread.
bool CStreamPlayer::Run()
{
    KOLT_Guard guard(m_mutex);
    if (IsIdleLocked())
        return false;
    int32_t iPos = 0;
    try
    {
        iPos = m_remoteStream.GetStreamPos();
    }
    catch (const CError& error)
    {
        // A file kind no source serves: the playback ends as on a failed source.
        VX_LOG(LOG_ERR, "[qe][%s::Run] %s", Name(), error.what());
        SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, 0);
        iPos = CRemoteStream::POS_FAILED;
    }
    // The source finishes earlier than the picture, so the next file waits until the play stream
    // has used up its buffer.
    if (iPos == CRemoteStream::POS_DONE && m_playStream.GetSourceBufferRemain() == 0)
        return MoveOn();
    if (iPos == CRemoteStream::POS_FAILED)
    {
        // Read before StopAll, which stops the stream the handle belongs to.
        const int32_t iHandle = m_remoteStream.GetHandle();
        try
        {
            StopAll();
        }
        catch (const CError&)
        {
            // Stopping can throw for the same reason as the position query. The player must still
            // become idle, or IsPlaying would go on reporting a playback whose thread has ended.
            SetIdle();
        }
        VX_LOG(LOG_ERR,
               "[qe][CStreamPlayer::Run] StatePlayException after m_stream.GetStreamPos() == 200. "
               "StreamHandle = [%d]",
               iHandle);
        guard.Release();
        SendEvent(EVENT_EXCEPTION);
        return false;
    }
    // The pause runs with the mutex free, so that the public methods get their turn between
    // passes.
    guard.Release();
    PauseUnlessStopped(PASS_MS);
    return true;
}

// Seeks within a running playback without restarting the thread, which waits at the mutex
// meanwhile. On an idle player it is a normal start. If the new position cannot be played, the
// whole playback ends.
bool CStreamPlayer::SetPlaybackTime(int64_t i64Time)
{
    KOLT_Guard guard(m_mutex);
    if (IsIdleLocked())
    {
        guard.Release();
        return StartPlayback(i64Time);
    }
    if (i64Time == -1)
    {
        SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, CODE_BAD_PARAM);
        return false;
    }
    PrepareRelocate();
    const int32_t iEvent = ShownEventAt(i64Time);
    if (iEvent != -1 ? PlayEventFrom(iEvent, i64Time) : LocateFileAndPlay(i64Time))
    {
        guard.Release();
        SendEvent(EVENT_CONTINUED);
        return true;
    }
    // Noted before StopAll makes the player idle in either case. Idle at this point means that the
    // first data timed out or the mixed player found no file in its lists, and this is reported as
    // a stop.
    const bool bIdle = IsIdleLocked();
    guard.Release();
    // Run needs the mutex to finish its pass, so the thread is stopped with it free.
    Stop();
    {
        KOLT_Guard again(m_mutex);
        StopAll();
    }
    if (bIdle)
        SendEvent(EVENT_STOPPED);
    else
    {
        VX_LOG(LOG_ERR, "%s", RelocateFailureText());
        SendEvent(EVENT_EXCEPTION);
    }
    return false;
}

// Does nothing and sends nothing when idle, so repeated calls produce one event. The mutex is free
// during Stop, since Run may be waiting for it.
void CStreamPlayer::StopPlayback(bool bException)
{
    {
        KOLT_Guard guard(m_mutex);
        if (IsIdleLocked())
            return;
    }
    Stop();
    {
        KOLT_Guard guard(m_mutex);
        m_region[0] = m_region[1] = m_region[2] = m_region[3] = 0;
        try
        {
            StopAll();
        }
        catch (const CError& error)
        {
            VX_LOG(LOG_ERR, "[qe][%s::StopPlayback] %s", Name(), error.what());
            // A throw from StopAll can skip its last step, so the idle state is set here as well.
            SetIdle();
        }
    }
    if (bException)
    {
        VX_LOG(LOG_ERR,
               "[qe][%s::StopPlayback] StatePlayException after failed to %s::StopPlayback with "
               "bException = true",
               Name(), Name());
        SendEvent(EVENT_EXCEPTION);
    }
    else
        SendEvent(EVENT_STOPPED);
}

// Returns the first event file whose shown range holds the time, or -1. The end is exclusive: a
// range from 100 to 160 matches 100 and 159 but not 160.
int32_t CStreamPlayer::ShownEventAt(int64_t i64Time) const
{
    // An event is shown with its lead-in and tail; the raw lookup would restart it half a minute
    // before its beginning, or before the time itself.
    for (size_t i = 0; i < m_vecFiles.size(); ++i)
    {
        const CPlaybackFile& file = *m_vecFiles[i];
        if (file.GetType() == CPlaybackFile::TYPE_DVR_EVENT && file.GetStartTime() <= i64Time &&
            i64Time < file.GetEndTime())
            return static_cast<int32_t>(i);
    }
    return -1;
}

// Clones the listed file over its raw range and has an event begin exactly at the given time. For
// other kinds of file the time is not applied and the clone plays from its raw start.
bool CStreamPlayer::PlayEventFrom(int32_t iIndex, int64_t i64Time)
{
    const PlaybackFilePtr& listed = m_vecFiles[static_cast<size_t>(iIndex)];
    PlaybackFilePtr slice(listed->Clone(listed->GetRawStartTime(), listed->GetRawEndTime()));
    if (auto* pEvent = dynamic_cast<CDVREventFile*>(slice.get()))
        pEvent->SetExplicitStartTime(i64Time);
    m_pCurrentFile = slice;
    if (!GetStreamAndPlayFile(m_pCurrentFile))
        return false;
    m_iCurrent = iIndex;
    return true;
}

// Starts at a chosen list entry instead of searching by time; when it ends, the basic player goes
// on with the next entry. Bad arguments are refused before a running playback is stopped.
bool CStreamPlayer::PlayFile(int32_t iIndex, int64_t i64Marker)
{
    {
        KOLT_Guard guard(m_mutex);
        if (!m_bParamSet)
        {
            SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, CODE_NO_PARAM);
            return false;
        }
        if (i64Marker < 0 || iIndex < 0 || iIndex >= static_cast<int32_t>(m_vecFiles.size()))
        {
            SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, CODE_BAD_PARAM);
            return false;
        }
    }
    StopPlayback(false);
    KOLT_Guard guard(m_mutex);
    TakeBFrameSetting();
    if (!PlayEventFrom(iIndex, i64Marker))
    {
        StopAll();
        return false;
    }
    guard.Release();
    Start();
    SendEvent(EVENT_STARTED);
    return true;
}

// Returns the listed file with its full range, not the shortened clone that may be playing.
PlaybackFilePtr CStreamPlayer::GetCurrentFile()
{
    KOLT_Guard guard(m_mutex);
    if (IsIdleLocked() || m_iCurrent >= static_cast<int32_t>(m_vecFiles.size()))
        return nullptr;
    return m_vecFiles[m_iCurrent];
}

// Returns the file being played, possibly a shortened clone, since one index alone does not tell
// which list it belongs to.
PlaybackFilePtr CMixStreamPlayerEx::GetCurrentFile()
{
    KOLT_Guard guard(m_mutex);
    return IsIdleLocked() ? nullptr : m_pCurrentFile;
}

// -1 when idle, whereas GetPlayedTime gives 0.
int64_t CStreamPlayer::GetPlayTime()
{
    KOLT_Guard guard(m_mutex);
    return IsIdleLocked() ? -1 : m_playStream.GetSpecialData();
}

int32_t CStreamPlayer::GetPlayedTime()
{
    KOLT_Guard guard(m_mutex);
    return IsIdleLocked() ? 0 : m_playStream.GetPlayedTime();
}

bool CStreamPlayer::Pause(bool bPause)
{
    KOLT_Guard guard(m_mutex);
    const bool bWas = m_playStream.IsPaused();
    if (!m_playStream.Pause(bPause))
    {
        CopyErrorCode(m_playStream.GetErrorCode());
        return false;
    }
    guard.Release();
    // Repeating the current state succeeds without a second event.
    if (bWas != bPause)
        SendEvent(bPause ? EVENT_PAUSED : EVENT_RESUMED);
    return true;
}

// Stepping through single frames also counts as paused.
bool CStreamPlayer::IsPaused()
{
    KOLT_Guard guard(m_mutex);
    return m_playStream.IsPaused() || m_playStream.IsSingleFrame();
}

bool CStreamPlayer::Fast()
{
    KOLT_Guard guard(m_mutex);
    if (!m_playStream.Fast())
        return false;
    // The level is read back from the play stream, which decides how far one step goes.
    m_iSpeed = m_playStream.GetSpeedLevel();
    guard.Release();
    SendEvent(EVENT_FASTER);
    return true;
}

bool CStreamPlayer::Slow()
{
    KOLT_Guard guard(m_mutex);
    if (!m_playStream.Slow())
        return false;
    m_iSpeed = m_playStream.GetSpeedLevel();
    guard.Release();
    SendEvent(EVENT_SLOWER);
    return true;
}

// The sign of the result gives the direction: 2 sends EVENT_FASTER, -1 sends EVENT_SLOWER, and 0
// means nothing changed and sends no event.
int32_t CStreamPlayer::SetSpeed(int32_t iLevel)
{
    KOLT_Guard guard(m_mutex);
    const int32_t iMoved = m_playStream.SetSpeed(iLevel);
    if (iMoved == 0)
        return 0;
    m_iSpeed = iLevel;
    guard.Release();
    SendEvent(iMoved > 0 ? EVENT_FASTER : EVENT_SLOWER);
    return iMoved;
}

bool CStreamPlayer::OneByOne()
{
    KOLT_Guard guard(m_mutex);
    if (!m_playStream.OneByOne())
        return false;
    guard.Release();
    SendEvent(EVENT_STEP);
    return true;
}

bool CStreamPlayer::NormalSpeed()
{
    KOLT_Guard guard(m_mutex);
    if (!m_playStream.NormalSpeed())
        return false;
    m_iSpeed = 0;
    guard.Release();
    SendEvent(EVENT_NORMAL);
    return true;
}

bool CStreamPlayer::RefreshPlay()
{
    KOLT_Guard guard(m_mutex);
    return m_playStream.RefreshPlay();
}

bool CStreamPlayer::SetDisplayRegion(float fLeft, float fTop, float fRight, float fBottom)
{
    KOLT_Guard guard(m_mutex);
    if (m_playStream.SetDisplayRegion(fLeft, fTop, fRight, fBottom))
    {
        m_region[0] = fLeft;
        m_region[1] = fTop;
        m_region[2] = fRight;
        m_region[3] = fBottom;
        return true;
    }
    // A refused region clears the remembered one, so the stored values are either an accepted
    // region or four zeros.
    m_region[0] = m_region[1] = m_region[2] = m_region[3] = 0;
    return false;
}

// The picture is written by the play stream. With m_bRecordFiles the remembered snapshot is what
// the file manager returns for the new row, otherwise the plain file information.
bool CStreamPlayer::Capture()
{
    KOLT_Guard guard(m_mutex);
    if (!m_playStream.Snapshot(m_captureOwner, std::string()))
    {
        CopyErrorCode(m_playStream.GetErrorCode());
        return false;
    }
    const SnapshotFileInfo shot = m_playStream.GetLastSnapshot();
    if (m_bRecordFiles)
        m_struLastSnapshot = CFileMgr::GetInstance()->AddSnapshotFile(
            m_captureOwner.ChannelLSH, m_captureOwner.StreamLSH, shot.CreateTime, shot.FileName,
            shot.FilePath, shot.FileSize);
    else
        m_struLastSnapshot = shot;
    return true;
}

// Calling it while a clip is running succeeds without a new clip or event.
bool CStreamPlayer::StartClips()
{
    KOLT_Guard guard(m_mutex);
    if (m_bClipping)
        return true;
    // The clip is given the start time of the playing file, or -1 when nothing plays. Later files
    // pass their own start through OnData.
    const int64_t i64Start = m_pCurrentFile && !IsIdleLocked() ? m_pCurrentFile->GetStartTime() : -1;
    if (!m_playStream.StartClips(m_clipOwner, i64Start))
    {
        CopyErrorCode(m_playStream.GetErrorCode());
        return false;
    }
    m_bClipping = true;
    guard.Release();
    SendEvent(EVENT_CLIP_STARTED);
    return true;
}

// Does nothing without a running clip, so StopAll can call it each time.
void CStreamPlayer::StopClips()
{
    KOLT_Guard guard(m_mutex);
    if (!m_bClipping)
        return;
    m_playStream.StopClips();
    m_bClipping = false;
    guard.Release();
    SendEvent(EVENT_CLIP_STOPPED);
}

bool CStreamPlayer::OpenSound()
{
    KOLT_Guard guard(m_mutex);
    return m_playStream.OpenSound();
}

bool CStreamPlayer::CloseSound()
{
    KOLT_Guard guard(m_mutex);
    return m_playStream.CloseSound();
}

bool CStreamPlayer::SetVolume(uint16_t usVolume)
{
    KOLT_Guard guard(m_mutex);
    return m_playStream.SetVolume(usVolume);
}

SnapshotFileInfo CStreamPlayer::GetLastSnapshot()
{
    KOLT_Guard guard(m_mutex);
    return m_struLastSnapshot;
}

std::string CStreamPlayer::GetSnapshotPath()
{
    KOLT_Guard guard(m_mutex);
    return m_struLastSnapshot.FilePath;
}

CLIPFILE_DATA CStreamPlayer::GetLastClip()
{
    // Update stores the clip under this mutex alone, so reading it does not have to wait for a
    // file start that holds m_mutex.
    std::lock_guard<std::mutex> lock(m_mtxLastClip);
    return m_struLastClip;
}

// Receives the play stream's events and passes them on as the player's own.
void CStreamPlayer::Update()
{
    switch (m_playStream.GetEventType())
    {
    case CPlayStream::EVENT_CLIP_DONE:
    {
        const CLIPFILE_DATA clip = m_playStream.GetLastClip();
        CLIPFILE_DATA row = clip;
        if (m_bRecordFiles)
            row = CFileMgr::GetInstance()->AddClipFile(
                clip.ChannelLSH, clip.StreamLSH, clip.FileType, clip.CreateTime, clip.FileName, clip.Picture,
                clip.FilePath, clip.FileStartTime, clip.FileStopTime, clip.FileSize);
        {
            // Stored before EVENT_CLIP_SAVED goes out, so an observer that calls GetLastClip on
            // that event gets this clip.
            std::lock_guard<std::mutex> lock(m_mtxLastClip);
            m_struLastClip = row;
        }
        SendEvent(EVENT_CLIP_SAVED);
        break;
    }
    case CPlayStream::EVENT_CLIP_FAILED:
        // Cleared so that StartClips can begin a new clip. StopClips will then find nothing to
        // stop, so EVENT_CLIP_STOPPED has to be sent from here.
        m_bClipping = false;
        SendEvent(EVENT_CLIP_FAILED);
        SendEvent(EVENT_CLIP_STOPPED);
        break;
    case CPlayStream::EVENT_SOUND_ON:
        SendEvent(EVENT_SOUND_ON);
        break;
    case CPlayStream::EVENT_SOUND_OFF:
        SendEvent(EVENT_SOUND_OFF);
        break;
    case CPlayStream::EVENT_VOLUME:
        SendEvent(EVENT_VOLUME);
        break;
    default:
        break;
    }
}

} // namespace Vexmira
