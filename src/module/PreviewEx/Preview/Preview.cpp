/*
 * Runs the live preview of one camera: joins its stream, shows it in a window, records it to files
 * and takes snapshots. StartPreview attaches to m_wrapper, which delivers the stream head and data
 * to InputData; from there blocks go to m_record while recording and to m_playStream for display.
 * The wrapper, player and recorder report back through Update, where HandleOwnEvents turns their
 * events into states for outside observers. The derived classes supply the source, which must be
 * set before StartPreview. m_mutex guards starting and stopping, while the last error, draw
 * callback and last clip have locks of their own.
 */
#include "Preview.h"

#include "InfoMgr/CGroup.h"
#include "InfoMgr/CSMS.h"
#include "InfoMgr/CStream.h"
#include "InfoMgr/CSystemParam.h"
#include "InfoMgr/CSystemParamMgr.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "Log/LogService.h"
#include "Playback/CPlaybackLocal.h"
#include "Playback/StreamFileNames.h"
#include "PreviewEx/PreviewCodes.h"
#include "Public/CSingleton.h"
#include "Public/FileAccess/FileAccess.h"

#include <quadrel/Quadrel.h>

#include <cstring>
#include <filesystem>
#include <sys/stat.h>

namespace Vexmira
{

namespace
{

using namespace PreviewCodes;

constexpr uint32_t CODE_CHANNEL_UNAVAILABLE = 24;
constexpr uint32_t CODE_NO_STREAM = 25;
constexpr uint64_t DROP_LOG_MS = 10000;
constexpr uint16_t DEVICE_PICTURE_SIZE = 2;

const CSystemParam* SystemParam()
{
    return CSingleton<CSystemParamMgr>::GetInstance()->GetSystemParam();
}

int32_t FileSize(const std::string& strPath)
{
    struct stat st = {};
    return ::stat(strPath.c_str(), &st) == 0 ? static_cast<int32_t>(st.st_size) : 0;
}

} // namespace

// ---- CBasePreview ---------------------------------------------------------------------------------

CBasePreview::CBasePreview()
{
    // These three parts notify this object through Update, which carries no argument;
    // HandleOwnEvents finds out which one is speaking.
    CObserver::Attach(&m_wrapper);
    CObserver::Attach(&m_playStream);
    CObserver::Attach(&m_record);
}

CBasePreview::~CBasePreview()
{
    // Detached first, so that the stop below does not come back through Update on an object being
    // destroyed. The derived destructors here run the same two steps while their own members still
    // exist, so for them the preview is already stopped by now.
    DetachAll();
    CBasePreview::Reset();
}

void CBasePreview::SetState(int32_t iEvent, int32_t iThreadId)
{
    // The lock spans the whole notification, so event and thread id belong together. An observer
    // compares the id with its own thread to tell that the event is being delivered to it right
    // now; 0 means no delivery.
    const auto lock = LockNotifications();
    m_iThreadId.store(iThreadId);
    Notify(iEvent);
    m_iThreadId.store(0);
}

void CBasePreview::Reset()
{
    StopPreview();
    m_bSourceSet = false;
}

void CBasePreview::SetLastError(int32_t iSource, uint32_t uiCode)
{
    std::lock_guard<std::mutex> lock(m_mtxError);
    SetErrorCode(MODULE_PREVIEW, iSource, uiCode);
}

uint64_t CBasePreview::GetLastError() const
{
    std::lock_guard<std::mutex> lock(m_mtxError);
    return GetErrorCode();
}

bool CBasePreview::StartPreview(void* pWindow)
{
    KOLT_Guard guard(m_mutex);
    if (!m_bSourceSet)
    {
        SetLastError(SOURCE_SELF, CODE_UNKNOWN);
        return false;
    }
    // Starting again replaces a running preview. StopPreview takes m_mutex once more on this
    // thread, so the mutex has to allow nested locking by its holder.
    StopPreview();
    if (!CheckSource())
        return false;
    if (const CSystemParam* pParam = SystemParam())
    {
        const int iPlay = pParam->GetData().PlayPerformance;
        if (iPlay >= 0 && iPlay <= 2)
            m_iBFrameThrow = iPlay;
        // Settings 0, 1 and 2 give 3, 7 and 15 display buffers. A value outside that range keeps
        // the current number, as with the B-frame setting above; OpenPlayer applies both.
        static const int s_aiBuffers[] = {3, 7, 15};
        const int iNetwork = pParam->GetData().NetworkPerformance;
        if (iNetwork >= 0 && iNetwork <= 2)
            m_iDisplayBuffers = s_aiBuffers[iNetwork];
    }
    m_pWindow = pWindow;
    {
        // A draw callback lasts for one start: an earlier one is dropped here, so the caller has
        // to register again after StartPreview.
        std::lock_guard<std::mutex> lock(m_mtxDraw);
        m_pDrawCallback = nullptr;
        m_pDrawUser = nullptr;
    }
    tagRealStreamParam param;
    guard.Release();
    const bool bParam = GetRealStreamParam(param);
    const std::string strDeviceName = GetDeviceName();
    KOLT_Guard again(m_mutex);
    if (!bParam)
    {
        SetLastError(SOURCE_SELF, CODE_UNKNOWN);
        return false;
    }
    m_strDeviceName = strDeviceName;
    m_iLogChannel = param.iChannel;
    // Marked before joining: a running stream hands a joiner its head on the delivery thread before
    // Attach returns, and a head turned away there never comes again (the player would stay shut).
    m_bAttached = true;
    bool bAttached = false;
    m_wrapper.Attach(&bAttached, this, param);
    // On failure this takes back the mark set above, so StopPreview has nothing to undo and
    // OpenPlayer ignores a late head.
    m_bAttached = bAttached;
    if (!bAttached)
    {
        SetLastError(m_wrapper.GetErrorSource(), static_cast<uint32_t>(m_wrapper.GetErrorCode()));
        return false;
    }
    // Released first: observers run inside SetState, and one that waits for another thread using
    // this preview could otherwise block for good.
    again.Release();
    SetState(STATE_STARTED, KOLT_Thread_GetSelfId());
    return true;
}

void CBasePreview::StopPreview()
{
    // The recorder is stopped before m_mutex is taken and even when nothing is attached, while the
    // stream and its source are still in place.
    m_record.Stop();
    KOLT_Guard guard(m_mutex);
    if (!m_bAttached)
        return;
    m_playStream.CloseSound();
    // The order matters from here on. Clearing m_bAttached makes OpenPlayer turn away a late head,
    // the player is made non-blocking before Detach so that a full player does not hold up the
    // delivery being ended, and the player is stopped last, when nothing feeds it.
    m_bAttached = false;
    m_playStream.SetNonBlocking();
    m_wrapper.Detach(this);
    m_playStream.Stop();
    guard.Release();
    OnStop();
    SetState(STATE_STOPPED, KOLT_Thread_GetSelfId());
}

// Opens the player for a stream head, on the thread that delivers it. m_mutex is not taken,
// because StartPreview holds it while Attach can be delivering this very head from another thread.
// Sound, buffer settings and the draw callback are applied again after each successful Play.
void CBasePreview::OpenPlayer(const uint8_t* pHead)
{
    if (!m_bAttached)
        return;
    const bool bHadSound = m_playStream.IsSoundOpened();
    if (!m_playStream.Play(pHead, CRealStream::HEAD_BYTES, m_pWindow, true, true))
        return;
    if (bHadSound)
        m_playStream.OpenSound();
    m_playStream.ThrowBFrameNum(static_cast<uint32_t>(m_iBFrameThrow));
    m_playStream.SetDisplayBuf(static_cast<uint32_t>(m_iDisplayBuffers));
    VIDRA_DRAW_CB pCallback = nullptr;
    void* pUser = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mtxDraw);
        pCallback = m_pDrawCallback;
        pUser = m_pDrawUser;
    }
    if (pCallback)
        m_playStream.RegisterDrawFun(pCallback, pUser);
}

// Takes one block of the stream; iType 1 marks the stream head. The recorder is served before the
// player, so a paused, closed or full player costs picture but not recorded data.
void CBasePreview::InputData(const uint8_t* pData, uint32_t uiSize, int iType)
{
    if (iType == 1)
    {
        if (m_record.IsRecording())
        {
            if (!m_record.IsHeadWritten())
                m_record.WriteHead(pData, uiSize);
            m_record.WriteData(pData, uiSize, iType);
        }
        // The same head can come again after a reconnect: the open player then simply goes on, and
        // only a different head opens it anew.
        if (m_playStream.IsSameHeader(pData))
            KOLT_OutputDebug("[qe][CBasePreview::InputData]same stream head");
        else
            OpenPlayer(pData);
        return;
    }
    if (m_record.IsRecording())
    {
        // Recording can begin in the middle of a stream, long after its head went by, so the head
        // is fetched from the wrapper; it has to precede the data in the file.
        if (!m_record.IsHeadWritten())
        {
            uint8_t byHead[CRealStream::HEAD_BYTES] = {};
            m_wrapper.GetStreamHead(byHead);
            m_record.WriteHead(byHead, sizeof(byHead));
        }
        m_record.WriteData(pData, uiSize, iType);
    }
    if (m_playStream.IsPaused() || !m_playStream.IsOpened())
        return;
    if (m_playStream.InputData(pData, uiSize) != CPlayStream::INPUT_FULL)
        return;
    // One line per 10 s with the count of the drops held back, not one per block.
    const uint64_t u64Now = KOLT_GetTimeTick64();
    // The first drop is logged at once. With drops at 5000, 8000, 12000 and 16000 ms, the line at
    // 5000 reports 0 more, the next two fall within 10000 ms of it and are only counted, and the
    // line at 16000 reports 2 more.
    if (m_u64LastDropLog != 0 && u64Now - m_u64LastDropLog < DROP_LOG_MS)
    {
        ++m_iDropsHeld;
        return;
    }
    VX_LOG(LOG_ERR,
           "[qe][CBasePreview::InputData]Skip input stream into rendo, due to the rendo buffer is full. "
           "Device name "
           "= [%s], channel no = [%d] (%d more since the last line)",
           m_strDeviceName.c_str(), m_iLogChannel, m_iDropsHeld);
    m_u64LastDropLog = u64Now;
    m_iDropsHeld = 0;
}

// Update does not say who called, so each part is asked for an event in progress whose notifying
// thread is this one; an event under delivery on another thread is left to that thread. True means
// the event came from one of the parts, even if no state follows from it, and
// CPreviewStream::Update then skips its camera events.
bool CBasePreview::HandleOwnEvents()
{
    const int32_t iSelf = KOLT_Thread_GetSelfId();
    const int32_t iWrapperEvent = m_wrapper.GetEventType();
    if (iWrapperEvent != 0 && m_wrapper.GetNotifyThreadId() == iSelf)
    {
        // On the connect thread: no preview lock here (StopPreview may hold it while it waits for
        // this thread).
        if (iWrapperEvent == CRealStreamWrapper::EVENT_CONNECTED)
            SetState(STATE_CONNECTED, iSelf);
        else if (iWrapperEvent == CRealStreamWrapper::EVENT_CONNECT_FAILED)
        {
            // Stored before the state goes out, so an observer of the failure can already read the
            // reason.
            SetLastError(m_wrapper.GetNotifySource(), static_cast<uint32_t>(m_wrapper.GetNotifyCode()));
            SetState(STATE_CONNECT_FAILED, iSelf);
        }
        return true;
    }
    const int32_t iPlayEvent = m_playStream.GetEventType();
    if (iPlayEvent != 0 && m_playStream.GetNotifyThreadId() == iSelf)
    {
        if (iPlayEvent == CPlayStream::EVENT_SOUND_ON)
            SetState(STATE_SOUND_OPENED, iSelf);
        else if (iPlayEvent == CPlayStream::EVENT_SOUND_OFF)
            SetState(STATE_SOUND_CLOSED, iSelf);
        else if (iPlayEvent == CPlayStream::EVENT_VOLUME)
            SetState(STATE_VOLUME, iSelf);
        return true;
    }
    const int32_t iRecordEvent = m_record.GetEventType();
    if (iRecordEvent != 0 && m_record.GetNotifyThreadId() == iSelf)
    {
        if (iRecordEvent == CRecord::EVENT_STARTED)
            SetState(STATE_RECORD_STARTED, iSelf);
        else if (iRecordEvent == CRecord::EVENT_STOPPED)
            SetState(STATE_RECORD_STOPPED, iSelf);
        else if (iRecordEvent == CRecord::EVENT_FAILED)
            SetState(STATE_RECORD_FAILED, iSelf);
        else if (iRecordEvent == CRecord::EVENT_FILE_DONE)
            FinishRecordFile();
        return true;
    }
    return false;
}

void CBasePreview::Update()
{
    HandleOwnEvents();
}

bool CBasePreview::Play(bool bRun)
{
    KOLT_Guard guard(m_mutex);
    if (!m_bAttached)
    {
        SetLastError(SOURCE_SELF, CODE_UNKNOWN);
        return false;
    }
    const bool bPaused = m_playStream.IsPaused();
    // Running and paused are opposites, so a difference means the wanted state is already there.
    // Play(true) on a running player compares true with false and returns; on a paused one both
    // are true and the code goes on to Pause(false).
    if (bRun != bPaused)
        return true;
    // Data buffered before the switch is discarded, so a resumed preview goes on with live
    // pictures and not with stale ones.
    m_playStream.ResetSourceBuffer();
    if (!m_playStream.Pause(!bRun))
    {
        SetLastError(SOURCE_SELF, static_cast<uint32_t>(m_playStream.GetErrorCode()));
        return false;
    }
    return true;
}

bool CBasePreview::SetDisplayRegion(float fLeft, float fTop, float fRight, float fBottom)
{
    if (m_playStream.SetDisplayRegion(fLeft, fTop, fRight, fBottom))
        return true;
    SetLastError(SOURCE_SELF, static_cast<uint32_t>(m_playStream.GetErrorCode()));
    return false;
}

bool CBasePreview::RefreshPlay()
{
    if (m_playStream.RefreshPlay())
        return true;
    SetLastError(SOURCE_SELF, static_cast<uint32_t>(m_playStream.GetErrorCode()));
    return false;
}

bool CBasePreview::RegisterDrawFun(VIDRA_DRAW_CB pCallback, void* pUser)
{
    {
        // Stored before the player is asked: if the player is not open yet and refuses, the
        // callback is kept and OpenPlayer registers it once a head arrives.
        std::lock_guard<std::mutex> lock(m_mtxDraw);
        m_pDrawCallback = pCallback;
        m_pDrawUser = pUser;
    }
    if (m_playStream.RegisterDrawFun(pCallback, pUser))
        return true;
    const uint32_t uiCode = static_cast<uint32_t>(m_playStream.GetErrorCode());
    // A refusal without an error code is reported as a missing stream, so the failure does not
    // show as code 0.
    SetLastError(SOURCE_SELF, uiCode != 0 ? uiCode : CODE_NO_STREAM);
    return false;
}

bool CBasePreview::OpenSound()
{
    return m_playStream.OpenSound();
}

bool CBasePreview::CloseSound()
{
    return m_playStream.CloseSound();
}

bool CBasePreview::SetVolume(uint16_t usVolume)
{
    return m_playStream.SetVolume(usVolume);
}

SnapshotFileInfo CBasePreview::GetLastSnapshot()
{
    KOLT_Guard guard(m_mutex);
    return m_struLastSnapshot;
}

// Saves one picture in a folder per day under the capture root and books it as a snapshot row. The
// device is asked first and the player second; the row is added only once a file with content
// exists.
bool CBasePreview::Capture()
{
    if (!m_bAttached)
        return false;
    if (!HasRight(RIGHT_SNAPSHOT))
    {
        SetLastError(SOURCE_SELF, CODE_NO_RIGHT);
        return false;
    }
    tagCaptureParam param;
    if (!GetCaptureParam(param))
    {
        SetLastError(SOURCE_SELF, CODE_UNKNOWN);
        return false;
    }
    const CSystemParam* pParam = SystemParam();
    std::string strRoot = pParam ? pParam->GetData().CaptureFile : "";
    // The day is appended directly, so /pics has to become /pics/; otherwise the pictures would
    // land beside the root and not in it.
    if (!strRoot.empty() && strRoot.back() != '/')
        strRoot += '/';
    const int64_t i64Now = static_cast<int64_t>(std::time(nullptr));
    const std::string strDate = i64Now < 0 ? std::string(8, '0') : FormatLocalTime(i64Now, "%Y%m%d");
    const std::string strFolder = strRoot + strDate + "/";
    // The process clock in milliseconds keeps two captures within the same second from sharing a
    // file name.
    const std::string strName = OwnerNamePart(param.strGroupName, param.strCameraName) + "_" +
                                FormatLocalTime(i64Now, "%Y%m%d%H%M%S") + "_" +
                                std::to_string(GetProcessClockMs()) + ".jpg";
    const std::string strPath = strFolder + strName;
    std::error_code error;
    // A folder made here on first use is the user's alone: the pictures show what the cameras saw.
    if (!strRoot.empty() && !std::filesystem::exists(strRoot, error))
        MakePrivateDir(strRoot);
    // The checks run left to right, so no folder is created for an empty root or a path outside
    // it. The comma discards the result of create_directories, which is also false for a folder
    // that already exists, and lets the error code decide.
    if (strRoot.empty() || !IsInsideFolder(strPath, strRoot) ||
        (std::filesystem::create_directories(strFolder, error), error))
    {
        SetLastError(SOURCE_SELF, CODE_UNKNOWN);
        return false;
    }
    // The device's picture first, the player's when the device cannot give one.
    // A picture counts only when it reached the disk: a full disk can leave an empty file behind.
    QDR_JPEGPARA jpeg{DEVICE_PICTURE_SIZE, 0};
    bool bDone =
        QDR_CaptureJPEGPicture(param.iUserID, param.iChannelNo, &jpeg, strPath.c_str()) != QDR_FALSE &&
        FileSize(strPath) > 0;
    // Fetched right after the device attempt, before the player is tried. When both ways fail,
    // this device code is the one reported.
    const uint32_t uiDeviceError = bDone ? 0 : QDR_GetLastError();
    if (!bDone)
    {
        STREAM_FILE_INFO owner;
        owner.ChannelLSH = param.iChannelLSH;
        owner.StreamLSH = param.iStreamLSH;
        owner.FirstName = param.strGroupName;
        owner.SecondName = param.strCameraName;
        bDone = m_playStream.Snapshot(owner, strPath) && FileSize(strPath) > 0;
    }
    if (!bDone)
    {
        // A failed attempt may have left an empty file behind; it is removed so that no such file
        // stays without a row.
        std::filesystem::remove(strPath, error);
        SetLastError(SOURCE_DEVICE_SDK, uiDeviceError);
        return false;
    }
    const SnapshotFileInfo row = CFileMgr::GetInstance()->AddSnapshotFile(
        param.iChannelLSH, param.iStreamLSH, i64Now, strName, strPath, FileSize(strPath));
    // The lock is taken only to publish the row for GetLastSnapshot, not during the slow capture
    // itself.
    KOLT_Guard guard(m_mutex);
    m_struLastSnapshot = row;
    return true;
}

bool CBasePreview::StartRecord()
{
    if (!m_bAttached)
    {
        SetLastError(SOURCE_SELF, CODE_UNKNOWN);
        return false;
    }
    if (!HasRight(RIGHT_RECORD))
    {
        SetLastError(SOURCE_SELF, CODE_NO_RIGHT);
        return false;
    }
    tagRecordParam param;
    if (!GetRecordParam(param))
    {
        SetLastError(SOURCE_SELF, CODE_UNKNOWN);
        return false;
    }
    uint8_t byHead[CRealStream::HEAD_BYTES] = {};
    m_wrapper.GetStreamHead(byHead);
    if (!m_record.Start(param, byHead, sizeof(byHead)))
    {
        SetLastError(m_record.GetErrorSource(),
                     static_cast<uint32_t>(m_record.CSimpleErrorCode::GetErrorCode()));
        return false;
    }
    // Decoding can begin only at a key frame, so one is requested at once; otherwise the start of
    // the file could not be shown until the next regular one.
    m_wrapper.MakeKeyFrame();
    return true;
}

void CBasePreview::StopRecord()
{
    m_record.Stop();
}

CLIPFILE_DATA CBasePreview::GetLastClip()
{
    std::lock_guard<std::mutex> lock(m_mtxClip);
    return m_struLastClip;
}

// Books a finished recording: checks the file, reads its times and a thumbnail through a local
// playback, adds the clip row and announces it. It runs inside the recorder's notification. The
// camera's ids are asked for again here, so the source must still be the recorded camera.
void CBasePreview::FinishRecordFile()
{
    const std::string strPath = m_record.GetFinishedFile();
    tagRecordParam param;
    if (strPath.empty() || !GetRecordParam(param))
        return;
    // A row only for a file that is there under the path the row keeps.
    struct stat info = {};
    // The path has to be shorter than the row's FilePath array, which also needs room for the
    // terminating zero.
    if (strPath.size() >= sizeof(CLIPFILE_DATA::FilePath) || ::stat(strPath.c_str(), &info) != 0 ||
        !S_ISREG(info.st_mode))
    {
        VX_LOG(LOG_ERR, "[qe][CBasePreview::FinishRecordFile]No row for [%s]", strPath.c_str());
        return;
    }
    // The file stays whatever happens here: a recording is never deleted for a missing thumbnail.
    int64_t i64Start = -1;
    // Both times stay -1 when the file cannot be played back, and the row is added all the same.
    int64_t i64End = -1;
    std::string strPicture;
    {
        CPlaybackLocal local;
        if (local.PlayFile(strPath, nullptr))
        {
            i64Start = local.GetFileStartTime();
            i64End = local.GetFileEndTime();
            // For /rec/a.mp4 the picture is /rec/a.jpg, beside the recording. The row keeps just
            // a.jpg, or an empty name when the capture fails.
            const size_t dot = strPath.rfind('.');
            const std::string strPicturePath =
                (dot == std::string::npos ? strPath : strPath.substr(0, dot)) + ".jpg";
            if (local.Capture(strPicturePath))
                strPicture = strPicturePath.substr(strPicturePath.find_last_of("/\\") + 1);
            else
                VX_LOG(LOG_ERR, "[qe][CRecord::StateFinishFile]thumbnail failed: %s", strPicturePath.c_str());
        }
        local.Stop();
    }
    // Without a separator find_last_of gives npos, and npos + 1 wraps to 0, so the whole path
    // becomes the name.
    const std::string strName = strPath.substr(strPath.find_last_of("/\\") + 1);
    const CLIPFILE_DATA row =
        CFileMgr::GetInstance()->AddClipFile(param.iChannelLSH, param.iStreamLSH, 0, i64Start, strName,
                                             strPicture, strPath, i64Start, i64End, FileSize(strPath));
    {
        std::lock_guard<std::mutex> lock(m_mtxClip);
        m_struLastClip = row;
    }
    // Sent after m_struLastClip is stored, so an observer that calls GetLastClip on this event
    // gets the new row.
    SetState(STATE_RECORD_FILE, KOLT_Thread_GetSelfId());
}

// ---- CPreviewStream -------------------------------------------------------------------------------

CPreviewStream::~CPreviewStream()
{
    // Done here and not left to the base destructor, since by then this class's stream handle and
    // overrides are gone.
    DetachAll();
    CBasePreview::Reset();
}

void CPreviewStream::SetStream(const CHandle<CStream>& hStream)
{
    {
        std::lock_guard<std::mutex> lock(m_mtxStream);
        if (hStream == m_hStream)
            return;
    }
    // The old camera's preview and recording end while m_hStream still names it, because
    // GetRecordParam reads the ids for the clip row from there. Reset also clears m_bSourceSet, so
    // the mark is set again below.
    Reset();
    CHandle<CStream> hOld;
    bool bWasObserving = false;
    {
        std::lock_guard<std::mutex> lock(m_mtxStream);
        hOld = m_hStream;
        bWasObserving = m_bObserving;
        m_hStream = hStream;
        m_bObserving = !hStream.IsEmpty();
        m_bSourceSet = true;
    }
    // Outside the stream lock: a notification of the stream holds its link's lock and then reads the
    // stream under ours, so taking them the other way round could deadlock.
    if (bWasObserving)
        CObserver::Detach(hOld.GetLink());
    if (!hStream.IsEmpty())
        CObserver::Attach(hStream.GetLink());
}

CHandle<CStream> CPreviewStream::GetStream()
{
    std::lock_guard<std::mutex> lock(m_mtxStream);
    return m_hStream;
}

bool CPreviewStream::CheckSource()
{
    const CHandle<CStream> hStream = GetStream();
    // A camera that is gone and one that is offline end in the same error; TryPin gives an empty
    // result here where the arrow operator would throw.
    if (const auto pStream = hStream.TryPin(); pStream && pStream->IsOnline())
        return true;
    SetLastError(SOURCE_SELF, CODE_CHANNEL_UNAVAILABLE);
    return false;
}

bool CPreviewStream::GetRealStreamParam(tagRealStreamParam& param)
{
    try
    {
        const CHandle<CStream> hStream = GetStream();
        StreamInfo info;
        hStream->GetInfo(info);
        const CHandle<CChannel> hChannel = hStream->GetChannel();
        const auto pChannel = hChannel.Pin();
        param.iUserID = pChannel->GetUserID();
        param.iChannel = pChannel->GetInfo()->ChannelNo;
        param.strAddress = pChannel->GetLoginAddress();
        const auto pDevice = pChannel->GetDeviceData();
        param.uPort = pDevice ? pDevice->Port : 0;
        param.bZeroChannel = pChannel->GetInfo()->ChannelType == 2;
        const CHandle<CSMS> hSMS = hStream->GetSMS();
        // Without a streaming server the request is mode 0 with the camera's own protocol as link
        // mode. With one it is mode 1, link mode 0 and the server's data, and the device's user
        // name and password are filled in as well.
        if (hSMS.IsEmpty())
        {
            param.iMode = 0;
            param.iStreamType = info.StreamType;
            param.iLinkMode = info.Protocol;
            param.struSMS = tagSMSData();
        }
        else
        {
            param.iMode = 1;
            param.iStreamType = info.StreamType;
            param.iLinkMode = 0;
            param.struSMS = *hSMS->GetInfo();
            if (pDevice)
            {
                param.strUserName = pDevice->UserName;
                param.strPassword = pDevice->UserPwd;
            }
        }
        return true;
    }
    catch (const CHandleException&)
    {
        // The camera, its channel or its streaming server went meanwhile: there is nothing to open.
        return false;
    }
}

bool CPreviewStream::HasRight(RightKind iRight)
{
    return HasRightOnCamera(iRight, GetStream());
}

int CPreviewStream::GetUserID()
{
    return LoginOfCamera(GetStream());
}

int CPreviewStream::GetChannelNo()
{
    return ChannelNoOfCamera(GetStream());
}

std::string CPreviewStream::GetDeviceName()
{
    try
    {
        const auto pDevice = GetStream()->GetChannel()->GetDeviceData();
        // The name only serves the log line about dropped input, so an empty one does not make
        // StartPreview fail.
        return pDevice ? std::string(pDevice->Name) : std::string();
    }
    catch (const CHandleException&)
    {
        // The camera or its channel went meanwhile: no device name to show.
        return std::string();
    }
}

bool CPreviewStream::GetRecordParam(tagRecordParam& param)
{
    try
    {
        const CHandle<CStream> hStream = GetStream();
        StreamInfo info;
        hStream->GetInfo(info);
        const auto pChannel = hStream->GetChannel().Pin();
        const auto pDevice = pChannel->GetDeviceData();
        // Stricter than GetRealStreamParam, which goes on with port 0: a recording needs the
        // device's address and port, so missing device data is a refusal.
        if (!pDevice)
            return false;
        param.strAddress = pDevice->Address;
        param.uPort = pDevice->Port;
        param.iChannelNo = pChannel->GetInfo()->ChannelNo;
        param.iStreamLSH = info.LSH;
        param.iSMSLSH = info.SMSLSH;
        param.iChannelLSH = pChannel->GetInfo()->LSH;
        return true;
    }
    catch (const CHandleException&)
    {
        // The camera or its channel went meanwhile: there is nothing to record.
        return false;
    }
}

bool CPreviewStream::GetCaptureParam(tagCaptureParam& param)
{
    try
    {
        const CHandle<CStream> hStream = GetStream();
        StreamInfo info;
        hStream->GetInfo(info);
        const auto pChannel = hStream->GetChannel().Pin();
        param.iUserID = pChannel->GetUserID();
        param.iChannelNo = pChannel->GetInfo()->ChannelNo;
        param.iChannelLSH = pChannel->GetInfo()->LSH;
        param.iStreamLSH = info.LSH;
        param.strCameraName = info.Name;
        // A camera without a group is no error; the group name is left empty.
        const auto pGroup = hStream->GetGroupData();
        param.strGroupName = pGroup ? pGroup->Name : "";
        return true;
    }
    catch (const CHandleException&)
    {
        // The camera or its channel went meanwhile: there is nothing to capture.
        return false;
    }
}

void CPreviewStream::Update()
{
    if (HandleOwnEvents())
        return;
    CHandle<CStream> hStream = GetStream();
    int32_t iEvent = 0;
    {
        // The pin lives in this block only, so the camera is not held while the preview is stopped
        // or joined again below.
        const auto pStream = hStream.TryPin();
        if (!pStream)
            return;
        iEvent = pStream->GetEventType();
    }
    if (iEvent == CStream::EVENT_ONLINE)
    {
        KOLT_Guard guard(m_mutex);
        if (!m_bAttached)
            return;
        // Back online, the device may have a new login, so the parameters are read again and the
        // stream is joined afresh. The player stays open, and if the same head arrives, InputData
        // lets it play on.
        m_wrapper.Detach(this);
        tagRealStreamParam param;
        if (!GetRealStreamParam(param))
        {
            // Released so that the stop inside Reset, and the observers it notifies, run without
            // this lock.
            guard.Release();
            Reset();
            return;
        }
        bool bAttached = false;
        // The outcome is not copied to m_bAttached: after a failed join the preview still counts
        // as attached, and the next online event tries again.
        m_wrapper.Attach(&bAttached, this, param);
    }
    else if (iEvent == CStream::EVENT_OFFLINE)
    {
        // The attached flag and the open player stay, so the picture comes back with the channel.
        KOLT_Guard guard(m_mutex);
        if (m_bAttached)
            m_wrapper.Detach(this);
    }
    else if (iEvent == CStream::EVENT_REMOVING)
        Reset();
}

// ---- CPreviewChannel ------------------------------------------------------------------------------

CPreviewChannel::~CPreviewChannel()
{
    DetachAll();
    CBasePreview::Reset();
}

bool CPreviewChannel::SetChannel(int iUserID, int iChannelNo, bool bZeroChannel)
{
    KOLT_Guard guard(m_mutex);
    // Refused while attached, because the running preview was joined with the earlier login and
    // channel. A negative login id means there is no login.
    if (m_bAttached || iUserID < 0)
        return false;
    m_iUserID = iUserID;
    m_iChannelNo = iChannelNo;
    m_bZeroChannel = bZeroChannel;
    m_bSourceSet = true;
    return true;
}

bool CPreviewChannel::GetRealStreamParam(tagRealStreamParam& param)
{
    // Plain numbers and no handles are read here, so nothing can go missing and the result is true
    // in every case. The request is mode 0 with stream type 0 and empty server data; fields not
    // set here keep their defaults.
    param.iMode = 0;
    param.iUserID = m_iUserID;
    param.iChannel = m_iChannelNo;
    param.bZeroChannel = m_bZeroChannel;
    param.iStreamType = 0;
    param.iLinkMode = 0;
    param.struSMS = tagSMSData();
    return true;
}

} // namespace Vexmira
