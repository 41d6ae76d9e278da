/*
 * Plays a stream on one player port from the blocks its caller feeds in, and cuts clips and
 * snapshots out of it. Play opens the player; InputData hands it each block and, for a recording,
 * then passes the block to the history ring and the running clip. StartClips begins a file from
 * that history, WriteClipData extends and splits it, and FinishClip or FailClip closes the matter
 * with an event. m_mutex guards the header, history and clip state; m_bOpened gates the player
 * calls and releases a waiting feeder.
 */
#include "CPlayStream.h"
#include "CPlaybackLocal.h"
#include "CStorageException.h"
#include "PlaybackCodes.h"
#include "PlayerSteps.h"
#include "StreamFileNames.h"

#include "InfoMgr/CSystemParam.h"
#include "InfoMgr/CSystemParamMgr.h"
#include "Log/LogService.h"
#include "Public/CSingleton.h"
#include "Public/FormatDateTime.h"
#include "Public/Utilities/Utilities.h"

#include <parsix/Parsix.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

namespace Vexmira
{

namespace
{

using namespace PlaybackCodes;

constexpr uint32_t CODE_CLIP_FILE = 17;
constexpr uint32_t CODE_NO_ANALYSER = 20;
constexpr uint32_t CODE_NO_PORT = 25;
// The header is handled at this fixed length: compared in IsSameHeader and written at the front of
// each clip file.
constexpr uint32_t HEADER_BYTES = 40;
// The player's input: a live stream is read as it comes and never fills it; a recording is sent ahead as
// fast as there is room, so a file-mode player fills its whole buffer: half a megabyte is several seconds
// of a main stream, and 16 panes no longer hold 32 MB of it.
constexpr uint32_t PLAYER_BUFFER_BYTES = 2 * 1024 * 1024;
constexpr uint32_t FILE_PLAYER_BUFFER_BYTES = 512 * 1024;
// Decoded frames a player holds ahead of the picture shown. Live frames are shown as they come; a
// recording is decoded ahead, and each frame held is a whole picture (600 KB at D1): five are a fifth of
// a second for the decode workers to fall behind by, where fifteen held 150 MB for 16 panes.
constexpr uint32_t DISPLAY_FRAMES = 5;
// Input goes to the player and the analyser in pieces no longer than this, so a long block never
// waits for more room than either has.
constexpr uint32_t PIECE_BYTES = 256 * 1024;
static_assert(PIECE_BYTES <= FILE_PLAYER_BUFFER_BYTES, "a piece must fit in the player's input");
// A feeder waiting for room in the player's input looks at the stop and non-blocking flags at least
// this often; otherwise it is woken when the player takes input.
constexpr uint32_t INPUT_WAIT_MS = 100;
constexpr uint32_t PACKET_KEY_FRAME = 1;

// A folder setting with its closing separator.
std::string FolderOf(const char* pszSetting)
{
    // "/data/clips" becomes "/data/clips/", while an empty setting stays empty, which StartClips
    // uses to refuse a clip without a root folder.
    std::string strFolder = pszSetting;
    if (!strFolder.empty() && strFolder.back() != '/')
        strFolder += '/';
    return strFolder;
}

std::string TimeOrZeros(int64_t i64Time)
{
    return FormatDateTimeCompact(i64Time);
}

// "cam_8123" with "_A_B" becomes "cam_A_B_8123"; a text without an underscore gets the insert at
// its end.
std::string InsertBeforeLastUnderscore(const std::string& strText, const std::string& strInsert)
{
    const size_t pos = strText.rfind('_');
    return pos == std::string::npos ? strText + strInsert
                                    : strText.substr(0, pos) + strInsert + strText.substr(pos);
}

// Feeds data to the analyser in pieces until a key frame packet shows. Returns the bytes fed; with
// a key frame, the analyser's data from its first byte on (to the end of what was fed) and, when
// pDate is empty, the packet's date; without one, how many bytes at the end of the input belong to
// a packet not yet whole.
uint32_t FeedToKeyFrame(int32_t iHandle, const uint8_t* pData, uint32_t uiSize, bool& bFound,
                        const uint8_t*& pTail, uint32_t& uiTail, uint32_t& uiPending, std::string* pDate)
{
    bFound = false;
    pTail = nullptr;
    uiTail = 0;
    uiPending = 0;
    uint32_t uiFed = 0;
    uint32_t uiLastLength = 0; // of the last packet handed out since the last piece
    while (uiFed < uiSize && !bFound)
    {
        const uint32_t uiPiece = std::min(PIECE_BYTES, uiSize - uiFed);
        ParsixInputData(iHandle, pData + uiFed, uiPiece);
        uiFed += uiPiece;
        uiLastLength = 0;
        PARSIX_PACKET packet = {};
        while (ParsixGetPacketEx(iHandle, &packet) == PARSIX_OK)
        {
            uiLastLength = packet.length;
            if (packet.type != PACKET_KEY_FRAME)
                continue;
            bFound = true;
            // The search for a split passes no pDate, and a date already known from the file's
            // start time is not overwritten.
            if (pDate && pDate->empty() && packet.year != 0)
            {
                char szDate[16];
                std::snprintf(szDate, sizeof(szDate), "%04u%02u%02u", packet.year, packet.month, packet.day);
                *pDate = szDate;
            }
            break;
        }
    }
    if (ParsixGetTail(iHandle, &pTail, &uiTail) != PARSIX_OK)
    {
        pTail = nullptr;
        uiTail = 0;
    }
    // A tail of 900 bytes whose last packet took 700 leaves 200 pending. If the last piece gave no
    // packet, the whole tail is pending. The minimum keeps the unsigned difference from wrapping
    // below zero.
    if (!bFound)
    {
        // The tail starts at the last packet handed out, or at the read position when none was.
        uiPending = uiTail - std::min(uiTail, uiLastLength);
        pTail = nullptr;
        uiTail = 0;
    }
    return uiFed;
}

} // namespace

bool CObservablePlayStream::Notify(int32_t iEvent)
{
    // The thread id belongs to the notification as the event does: set and cleared under the
    // notification lock, and a notification from inside another one puts the outer id back.
    const auto lock = LockNotifications();
    // Declared after the lock, so it is destroyed before it: the outer id is back in place while
    // the lock is still held, also when an observer throws.
    struct CRestore
    {
        std::atomic<int32_t>& id;
        int32_t outer;
        ~CRestore() { id.store(outer); }
    } restore{m_iThreadId, m_iThreadId.load()};
    m_iThreadId.store(KOLT_Thread_GetSelfId());
    return CEventObservable<CPlayStream>::Notify(iEvent);
}

// The port is taken once and kept through any number of Play and Stop calls. The registration lets
// the static display callback, which is given only a port number, find this object.
CPlayStream::CPlayStream(uint32_t uiClipSplitBytes) : m_uiClipSplitBytes(uiClipSplitBytes)
{
    int32_t iPort = -1;
    if (Vidra_GetPort(&iPort))
    {
        m_iPort = iPort;
        CPlayPortMap::Register(m_iPort, this);
    }
}

CPlayStream::~CPlayStream()
{
    // The sound controller notifies from its callers' threads.
    DetachAll();
    // Stop comes before the rest because it still uses the port and clears the history. The port
    // is unregistered before it is freed; in the other order a new owner of the same number could
    // lose its registration.
    Stop();
    m_pHistory.reset();
    if (m_iPort >= 0)
    {
        CPlayPortMap::Unregister(m_iPort);
        Vidra_FreePort(m_iPort);
        m_iPort = -1;
    }
}

bool CPlayStream::Refuse(uint32_t uiCode)
{
    SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, uiCode);
    return false;
}

// Reads the player's last error, so it is called before any clean-up on the port, which could
// replace that error.
bool CPlayStream::PlayerFailed()
{
    SetErrorCode(ERR_MODULE_PLAYBACK, SOURCE_PLAYER_LIBRARY,
                 static_cast<uint32_t>(Vidra_GetLastError(m_iPort)));
    return false;
}

// Closes what was playing and opens the player for a live stream or a recording. Each failure
// undoes the steps done before it, and m_bOpened is set last, so the other methods refuse until
// the player, header and window are ready. The display callback is cleared here and installed only
// while a snapshot waits.
bool CPlayStream::Play(const uint8_t* pHeader, uint32_t uiHeaderLength, void* pWindow, bool bNonBlocking,
                       bool bRealTime)
{
    if (m_iPort < 0)
        return Refuse(CODE_NO_PORT);
    Stop();
    if (!Vidra_SetStreamOpenMode(m_iPort, bRealTime ? 0 : 1) || !Vidra_SetDisplayCallBack(m_iPort, nullptr) ||
        !Vidra_OpenStream(m_iPort, pHeader, uiHeaderLength,
                          bRealTime ? PLAYER_BUFFER_BYTES : FILE_PLAYER_BUFFER_BYTES))
        return PlayerFailed();
    if (!Vidra_SetDisplayBuf(m_iPort, DISPLAY_FRAMES))
    {
        PlayerFailed();
        Vidra_CloseStream(m_iPort);
        return false;
    }
    // The ring is made at the first recording and reused by later ones, as Stop only empties it. A
    // live stream never allocates one.
    if (!bRealTime && !m_pHistory)
        m_pHistory = std::make_unique<CHistoryRing>(HISTORY_BYTES);
    if (!Vidra_Play(m_iPort, pWindow))
    {
        PlayerFailed();
        Vidra_Stop(m_iPort);
        Vidra_CloseStream(m_iPort);
        return false;
    }
    if (!bRealTime)
    {
        KOLT_Guard guard(m_mutex);
        // Zeroed first, so a header shorter than 40 bytes is padded with zeros and the full length
        // can be compared and written later.
        std::memset(m_header, 0, sizeof(m_header));
        std::memcpy(m_header, pHeader, std::min<uint32_t>(uiHeaderLength, HEADER_BYTES));
        if (m_iClipAnalyser >= 0)
            ParsixOpenStreamEx(m_iClipAnalyser, m_header);
    }
    m_pWindow = pWindow;
    m_bNonBlocking = bNonBlocking;
    m_bRealTime = bRealTime;
    m_bOpened = true;
    return true;
}

// Feeds one block to the player in pieces: 600 KB go in as 256, 256 and 88 KB. The history and the
// clip get the block only after the player has taken all of it, so a call that ends in INPUT_FULL
// or INPUT_NOT_OPEN adds nothing to either.
int32_t CPlayStream::InputData(const uint8_t* pBlock, uint32_t uiLength)
{
    if (!m_bOpened)
        return INPUT_NOT_OPEN;
    for (uint32_t uiDone = 0; uiDone < uiLength;)
    {
        const uint32_t uiPiece = std::min(PIECE_BYTES, uiLength - uiDone);
        // Waits without holding m_mutex. Stop needs that mutex in StopClips before it clears
        // m_bOpened, so a feeder waiting under it would keep Stop from ever releasing it. Both
        // flags are looked at again after each refused piece.
        while (!Vidra_InputData(m_iPort, pBlock + uiDone, uiPiece))
        {
            if (!m_bOpened)
                return INPUT_NOT_OPEN;
            if (m_bNonBlocking)
                return INPUT_FULL;
            Vidra_WaitInputRoom(m_iPort, uiPiece, INPUT_WAIT_MS);
        }
        uiDone += uiPiece;
    }
    if (m_bRealTime)
        return INPUT_TAKEN;
    KOLT_Guard guard(m_mutex);
    if (m_pHistory)
        m_pHistory->Append(pBlock, uiLength);
    WriteClipData(pBlock, uiLength);
    return INPUT_TAKEN;
}

// pHeader must point to at least 40 bytes; null gives false. After Stop the stored header is all
// zeros, so the header of the last stream no longer matches unless it was zero itself.
bool CPlayStream::IsSameHeader(const uint8_t* pHeader)
{
    KOLT_Guard guard(m_mutex);
    return pHeader && std::memcmp(pHeader, m_header, HEADER_BYTES) == 0;
}

// Ends the clip and the sound while the stream still counts as open, because CloseSound does
// nothing once m_bOpened is false. Clearing the flag then turns feeders away before the player is
// stopped and closed. Pause, speed and frame-dropping state are reset for the next Play; a second
// call does nothing.
void CPlayStream::Stop()
{
    if (!m_bOpened)
        return;
    StopClips();
    CloseSound();
    m_bOpened = false;
    Vidra_Stop(m_iPort);
    if (!Vidra_CloseStream(m_iPort))
        VX_LOG(LOG_ERR, "[qe][CPlayStream::Stop]failed to Vidra_CloseStream, error code: %d",
               static_cast<int>(Vidra_GetLastError(m_iPort)));
    m_bPaused = m_bSingleFrame = false;
    m_iSpeedLevel = 0;
    m_pWindow = nullptr;
    m_uiBFrames = 0;
    KOLT_Guard guard(m_mutex);
    std::memset(m_header, 0, sizeof(m_header));
    if (m_pHistory)
        m_pHistory->Clear();
}

bool CPlayStream::SetDisplayBuf(uint32_t uiFrames)
{
    if (!m_bOpened)
        return Refuse();
    return Vidra_SetDisplayBuf(m_iPort, uiFrames) || PlayerFailed();
}

bool CPlayStream::RefreshPlay()
{
    if (!m_bOpened)
        return Refuse();
    return Vidra_RefreshPlay(m_iPort) || PlayerFailed();
}

bool CPlayStream::RegisterDrawFun(VIDRA_DRAW_CB pCallback, void* pUser)
{
    if (!m_bOpened)
        return Refuse();
    return Vidra_RegisterDrawFun(m_iPort, pCallback, pUser) || PlayerFailed();
}

bool CPlayStream::ResetSourceBuffer()
{
    return m_bOpened && Vidra_ResetSourceBuffer(m_iPort);
}

int32_t CPlayStream::GetSourceBufferRemain()
{
    return m_bOpened ? static_cast<int32_t>(Vidra_GetSourceBufferRemain(m_iPort)) : 0;
}

int32_t CPlayStream::GetPlayedTime()
{
    return m_bOpened ? static_cast<int32_t>(Vidra_GetPlayedTime(m_iPort)) : 0;
}

// Gives -1 when nothing is open; Snapshot and StartClips test for that value before they build a
// name or date from the time.
int64_t CPlayStream::GetSpecialData()
{
    return m_bOpened ? CPlaybackLocal::UnpackTime(Vidra_GetSpecialData(m_iPort)) : -1;
}

bool CPlayStream::GetPictureSize(int32_t& iWidth, int32_t& iHeight)
{
    iWidth = iHeight = 0;
    return m_bOpened && Vidra_GetPictureSize(m_iPort, &iWidth, &iHeight);
}

bool CPlayStream::Pause(bool bPause)
{
    if (!m_bOpened)
        return Refuse();
    // A repeated request succeeds without reaching the player.
    if (m_bPaused == bPause)
        return true;
    if (!Vidra_Pause(m_iPort, bPause ? 1 : 0))
        return PlayerFailed();
    m_bPaused = bPause;
    return true;
}

// Moves the speed by one level through the shared player steps, which work on m_iSpeedLevel. A
// step refused by the rules sets this class's own error, a step the player rejected sets the
// library's. Success also ends the paused state.
bool CPlayStream::Step(bool bFaster)
{
    if (!m_bOpened)
        return Refuse();
    const PlayerStep step = bFaster ? StepFaster(m_iPort, m_iSpeedLevel, m_uiBFrames)
                                    : StepSlower(m_iPort, m_iSpeedLevel, m_uiBFrames);
    if (step == PlayerStep::Refused)
        return Refuse();
    if (step == PlayerStep::PlayerFailed)
        return PlayerFailed();
    m_bPaused = false;
    return true;
}

bool CPlayStream::Fast()
{
    return Step(true);
}

bool CPlayStream::Slow()
{
    return Step(false);
}

// Walks one level at a time towards a target from -3 to 3. From 0 to 3 a full success returns 3,
// the signed distance moved; if the step after level 1 fails, the result is 2, the distance still
// to go. A target out of range, a closed stream or a level already reached gives 0.
int32_t CPlayStream::SetSpeed(int32_t iTarget)
{
    if (iTarget < -3 || iTarget > 3 || !m_bOpened)
        return 0;
    const int32_t iStart = m_iSpeedLevel;
    while (m_iSpeedLevel != iTarget)
    {
        if (!Step(m_iSpeedLevel < iTarget))
            return iTarget - m_iSpeedLevel;
    }
    return iTarget - iStart;
}

bool CPlayStream::OneByOne()
{
    if (!m_bOpened)
        return Refuse();
    if (!Vidra_OneByOne(m_iPort))
        return PlayerFailed();
    m_bPaused = false;
    // Snapshot refuses while this is set; NormalSpeed and Stop clear it.
    m_bSingleFrame = true;
    return true;
}

// Lifts the pause, then steps back to level 0 from whichever side the speed is on. A step that
// fails ends its loop and the rest still runs. The final Vidra_Play needs the window that Play
// stored.
bool CPlayStream::NormalSpeed()
{
    if (!m_bOpened)
        return Refuse();
    Pause(false);
    while (m_iSpeedLevel > 0 && Slow())
    {
    }
    while (m_iSpeedLevel < 0 && Fast())
    {
    }
    m_bSingleFrame = false;
    return Vidra_Play(m_iPort, m_pWindow) || PlayerFailed();
}

bool CPlayStream::ThrowBFrameNum(uint32_t uiCount)
{
    if (!m_bOpened)
        return Refuse();
    if (!Vidra_ThrowBFrameNum(m_iPort, uiCount))
        return PlayerFailed();
    // Kept only after the player accepted it, because Step hands this count to the speed steps.
    m_uiBFrames = uiCount;
    return true;
}

bool CPlayStream::SetDisplayRegion(float fLeft, float fTop, float fRight, float fBottom)
{
    if (!m_bOpened)
        return Refuse();
    return SetPlayerZoom(m_iPort, fLeft, fTop, fRight, fBottom) || PlayerFailed();
}

// Saves the next displayed frame as a picture and records it in m_struLastSnapshot. With an empty
// strPath the file goes into a folder of the shown day under the capture root; a given path is
// used as it is. Refuses at once while paused or in single-frame mode, and the record changes only
// when the picture was written.
bool CPlayStream::Snapshot(const STREAM_FILE_INFO& owner, const std::string& strPath)
{
    if (!m_bOpened || m_bPaused || m_bSingleFrame)
        return Refuse(CODE_SNAPSHOT);
    const int64_t i64Shown = GetSpecialData();
    if (i64Shown == -1)
        return Refuse(CODE_SNAPSHOT);
    const std::string strName = OwnerNamePart(owner.FirstName, owner.SecondName) + "_" +
                                FormatLocalTime(i64Shown, "%Y%m%d%H%M%S") + "_" +
                                std::to_string(GetProcessClockMs()) + ".jpg";
    std::string strSnapPath = strPath;
    if (strSnapPath.empty())
    {
        const CSystemParam* pParam = CSingleton<CSystemParamMgr>::GetInstance()->GetSystemParam();
        if (!pParam)
            return Refuse(CODE_SNAPSHOT);
        const std::string strRoot = FolderOf(pParam->GetData().CaptureFile);
        const std::string strFolder = strRoot + FormatLocalTime(i64Shown, "%Y%m%d") + "/";
        strSnapPath = strFolder + strName;
        // The name contains the owner's text, so the finished path is checked against the root
        // before a folder is made.
        if (!IsInsideFolder(strSnapPath, strRoot))
            return Refuse(CODE_SNAPSHOT);
        MakeDirRecursive(strFolder.c_str());
    }
    switch (RequestSnapshot(strSnapPath))
    {
    case CSnapshotHandshake::Result::NoFrame:
        VX_LOG(LOG_ERR, "[qe]CPlayStream::Snapshot没有回调函数上来");
        return Refuse(CODE_SNAPSHOT);
    case CSnapshotHandshake::Result::NotWritten:
        return PlayerFailed();
    case CSnapshotHandshake::Result::Written:
        break;
    }
    KOLT_FILE_STAT stat = {};
    SnapshotFileInfo record;
    record.ChannelLSH = owner.ChannelLSH;
    record.StreamLSH = owner.StreamLSH;
    record.CreateTime = static_cast<int64_t>(std::time(nullptr));
    std::snprintf(record.FileName, sizeof(record.FileName), "%s", strName.c_str());
    std::snprintf(record.FilePath, sizeof(record.FilePath), "%s", strSnapPath.c_str());
    // A file that cannot be examined is recorded with size 0; the snapshot still counts as taken.
    record.FileSize = KOLT_PathStat(strSnapPath.c_str(), &stat) == 0 ? static_cast<int32_t>(stat.size) : 0;
    m_struLastSnapshot = record;
    return true;
}

CSnapshotHandshake::Result CPlayStream::RequestSnapshot(const std::string& strPath)
{
    // Frames are handed up only while a snapshot waits for one: a display callback on every frame costs
    // each shown frame a call out of the decode worker (and often the wake-up of another worker).
    {
        std::lock_guard<std::mutex> lock(m_snapshotWaitMutex);
        // The first waiter installs the callback and later ones only raise the count. If
        // installing fails, the count is taken back, so the next request tries again.
        if (m_iSnapshotWaits++ == 0 && !Vidra_SetDisplayCallBack(m_iPort, &PlayPortDisplayCallback))
        {
            --m_iSnapshotWaits;
            return CSnapshotHandshake::Result::NoFrame;
        }
    }
    // Waits with the mutex released, so that other snapshots can join or leave meanwhile.
    const CSnapshotHandshake::Result result = m_snapshot.Request(strPath, SNAPSHOT_WAIT_MS);
    std::lock_guard<std::mutex> lock(m_snapshotWaitMutex);
    // With two waiters the first to finish lowers the count from 2 to 1 and leaves the callback in
    // place; the second removes it. Count and callback change under one lock, so a new request
    // cannot fall between them.
    if (--m_iSnapshotWaits == 0)
        Vidra_SetDisplayCallBack(m_iPort, nullptr);
    return result;
}

// Opens a clip file and fills it from the history, so the clip reaches back before the call. The
// mutex is held throughout: the window pointer is valid only until the next Append, which
// InputData makes under the same mutex. The analyser used here is a temporary one, closed on each
// way out after it was obtained. A clip already running is left as it is and counts as success.
bool CPlayStream::StartClips(const STREAM_FILE_INFO& owner, int64_t i64FileStartTime)
{
    KOLT_Guard guard(m_mutex);
    if (!m_bOpened || m_bRealTime || !m_pHistory)
        return Refuse();
    if (m_bClipping)
        return true;
    m_clipOwner = owner;
    const int32_t iHandle = ParsixGetSafeHandle();
    if (iHandle < 0)
        return Refuse(CODE_NO_ANALYSER);
    if (ParsixOpenStreamEx(iHandle, m_header) != PARSIX_OK)
        VX_LOG(LOG_ERR, "[qe][CPlayStream::StartClips]failed to ParsixOpenStreamEx");
    std::string strDate =
        i64FileStartTime != -1 ? FormatLocalTime(i64FileStartTime, "%Y%m%d") : std::string();

    // The clip starts at the oldest key frame the history still holds.
    uint32_t uiSize = 0;
    const uint8_t* pWindow = m_pHistory->OldestFirst(uiSize);
    bool bFound = false;
    const uint8_t* pTail = nullptr;
    uint32_t uiTail = 0;
    uint32_t uiPending = 0;
    const uint32_t uiFed =
        FeedToKeyFrame(iHandle, pWindow, uiSize, bFound, pTail, uiTail, uiPending, &strDate);
    // The day comes from the file's start time, else from the key frame packet, else from the
    // picture shown; without any of them no clip is started.
    if (strDate.empty())
    {
        const int64_t i64Shown = GetSpecialData();
        if (i64Shown == -1)
        {
            ParsixClose(iHandle);
            return false;
        }
        strDate = FormatLocalTime(i64Shown, "%Y%m%d");
    }
    const CSystemParam* pParam = CSingleton<CSystemParamMgr>::GetInstance()->GetSystemParam();
    const std::string strRoot = pParam ? FolderOf(pParam->GetData().VideoFile) : std::string();
    const std::string strFolder = strRoot + strDate + "/";
    m_strClipName = OwnerNamePart(m_clipOwner.FirstName, m_clipOwner.SecondName) + "_" +
                    std::to_string(GetProcessClockMs());
    m_strClipPath = strFolder + m_strClipName;
    // Checked before the folder is made, since the name holds the owner's text.
    if (strRoot.empty() || !IsInsideFolder(m_strClipPath, strRoot))
    {
        ParsixClose(iHandle);
        return Refuse(CODE_CLIP_FILE);
    }
    MakeDirRecursive(strFolder.c_str());
    m_i64ClipStart = static_cast<int64_t>(std::time(nullptr));
    if (!m_clipWriter.StartStorage(m_strClipPath))
    {
        // The writer packs three values into one code: 0x0002000100000011 splits into module 2,
        // source 1 and code 17.
        const uint64_t u64Code = m_clipWriter.GetErrorCode();
        SetErrorCode(static_cast<uint32_t>(u64Code >> 48), static_cast<int32_t>((u64Code >> 32) & 0xFFFF),
                     static_cast<uint32_t>(u64Code));
        ParsixClose(iHandle);
        return false;
    }
    try
    {
        // In a window of 1000000 bytes whose key frame starts at 62144, one piece of 262144 is fed
        // and the tail is 200000. The file gets 40 + 200000 + 737856 = 937896 bytes. The tail
        // points into the analyser's data, so the analyser is closed only afterwards.
        m_clipWriter.InputData(m_header, HEADER_BYTES);
        m_uiClipWritten = HEADER_BYTES;
        if (pTail)
        {
            m_clipWriter.InputData(pTail, uiTail);
            m_uiClipWritten += uiTail;
        }
        m_clipWriter.InputData(pWindow + uiFed, uiSize - uiFed);
        m_uiClipWritten += uiSize - uiFed;
        // Without a key frame in the window the clip would begin inside a packet: it begins at the
        // next key frame instead.
        m_bClipWaitsForKey = !bFound;
    }
    catch (const CStorageException&)
    {
        // Nothing of a clip that could not be written stays behind.
        try
        {
            // Stopping may throw as well; that is swallowed so that the file is still deleted and
            // the analyser closed.
            m_clipWriter.StopStorage(std::string());
        }
        catch (const CStorageException&)
        {
        }
        KOLT_DeleteFile(m_strClipPath.c_str());
        m_bClipping = false;
        m_uiClipWritten = 0;
        ParsixClose(iHandle);
        return Refuse(CODE_CLIP_FILE);
    }
    m_bClipping = true;
    ParsixClose(iHandle);
    return true;
}

// Adds a block to the running clip; the caller holds m_mutex. Normally the block is written
// directly. While the clip waits for its first key frame, or once the size limit would be passed,
// the block goes through the analyser instead, so that a file begins at a key frame.
void CPlayStream::WriteClipData(const uint8_t* pBlock, uint32_t uiLength)
{
    if (!m_bClipping)
        return;
    try
    {
        // With a limit of 1000 and 900 written, a block of 150 starts the search for a split. Held
        // bytes count too, so later blocks stay in the search until a key frame shows. The sum is
        // made in 64 bits so that it cannot wrap.
        const bool bSplit =
            static_cast<uint64_t>(m_uiClipWritten) + m_vecClipHeld.size() + uiLength > m_uiClipSplitBytes;
        if (!m_bClipWaitsForKey && !bSplit)
        {
            m_clipWriter.InputData(pBlock, uiLength);
            m_uiClipWritten += uiLength;
            return;
        }
        // Waiting for the first key frame, or past the split size: the next file starts there.
        const uint8_t* pTail = nullptr;
        uint32_t uiTail = 0, uiFed = 0, uiPending = 0;
        const bool bFound = FindClipKeyFrame(pBlock, uiLength, uiFed, pTail, uiTail, uiPending);
        // FindClipKeyFrame may have failed the clip, which shows in m_bClipping. A clip still
        // waiting for its first key frame writes nothing of this block.
        if (!m_bClipping || (m_bClipWaitsForKey && !bFound))
            return;
        // What goes to the current file: held bytes, then the block, up to the key frame or, without
        // one, up to a packet not yet whole, which waits for the next block.
        const uint32_t uiHeld = static_cast<uint32_t>(m_vecClipHeld.size());
        const uint32_t uiKnown = uiHeld + uiFed;
        // With 100 bytes held and 1000 fed, 1100 are known. A key frame tail of 300 leaves 800 for
        // the current file: the 100 held and 700 of the block. Without a key frame and with 250
        // pending, 850 are written and the last 250 are held.
        const uint32_t uiBefore = uiKnown - std::min(uiKnown, bFound ? uiTail : uiPending);
        if (!m_bClipWaitsForKey)
        {
            const uint32_t uiFromHeld = std::min(uiBefore, uiHeld);
            m_clipWriter.InputData(m_vecClipHeld.data(), uiFromHeld);
            m_clipWriter.InputData(pBlock, uiBefore - uiFromHeld);
            m_uiClipWritten += uiBefore;
        }
        if (!bFound)
        {
            // Keeps exactly what was not written: if only 60 of 100 held bytes went out, the other
            // 40 stay in front of the whole block.
            std::vector<uint8_t> vecHeld(m_vecClipHeld.begin() + std::min(uiBefore, uiHeld),
                                         m_vecClipHeld.end());
            vecHeld.insert(vecHeld.end(), pBlock + (uiBefore > uiHeld ? uiBefore - uiHeld : 0),
                           pBlock + uiLength);
            m_vecClipHeld.swap(vecHeld);
            return;
        }
        // Copied because the tail lies in the analyser's data, which goes when the analyser is
        // closed on the next line.
        const std::vector<uint8_t> vecTail(pTail, pTail + uiTail);
        CloseClipAnalyser();
        m_vecClipHeld.clear();
        if (m_bClipWaitsForKey)
            m_bClipWaitsForKey = false;
        else
        {
            // The full file is closed and then renamed by FinishClip, which frees m_strClipPath
            // for the next part. When FinishClip returns false it has already ended the clip, so
            // nothing more may be written.
            m_clipWriter.StopStorage(std::string());
            if (!FinishClip())
                return;
            if (!m_clipWriter.StartStorage(m_strClipPath))
            {
                FailClip();
                return;
            }
            m_clipWriter.InputData(m_header, HEADER_BYTES);
            m_uiClipWritten = HEADER_BYTES;
        }
        m_clipWriter.InputData(vecTail.data(), uiTail);
        // The tail covers only what was fed; the part of the block the analyser never saw follows
        // directly after it.
        m_clipWriter.InputData(pBlock + uiFed, uiLength - uiFed);
        m_uiClipWritten += uiTail + (uiLength - uiFed);
    }
    catch (const CStorageException&)
    {
        FailClip();
    }
}

// Searches a block with an analyser that is opened at first need and kept between blocks, so a
// packet spread over two blocks is still recognised. If no analyser can be had, the clip is
// failed; the caller tells that from a plain miss by m_bClipping.
bool CPlayStream::FindClipKeyFrame(const uint8_t* pBlock, uint32_t uiLength, uint32_t& uiFed,
                                   const uint8_t*& pTail, uint32_t& uiTail, uint32_t& uiPending)
{
    uiFed = 0;
    if (m_iClipAnalyser < 0)
    {
        m_iClipAnalyser = ParsixGetSafeHandle();
        if (m_iClipAnalyser < 0)
        {
            FailClip();
            return false;
        }
        ParsixOpenStreamEx(m_iClipAnalyser, m_header);
    }
    bool bFound = false;
    uiFed = FeedToKeyFrame(m_iClipAnalyser, pBlock, uiLength, bFound, pTail, uiTail, uiPending, nullptr);
    return bFound;
}

// Writes the held bytes, closes the file and has FinishClip name it. FailClip and an unsuccessful
// FinishClip have already reset the clip state, hence the early returns; after success it is reset
// here, because FinishClip also serves splits, where the clip goes on.
void CPlayStream::StopClips()
{
    KOLT_Guard guard(m_mutex);
    if (m_bRealTime || !m_bClipping)
        return;
    try
    {
        // A packet not yet whole still belongs to this clip.
        m_clipWriter.InputData(m_vecClipHeld.data(), static_cast<uint32_t>(m_vecClipHeld.size()));
        m_uiClipWritten += static_cast<uint32_t>(m_vecClipHeld.size());
        m_vecClipHeld.clear();
        m_clipWriter.StopStorage(std::string());
    }
    catch (const CStorageException&)
    {
        FailClip();
        return;
    }
    if (!FinishClip())
        return;
    CloseClipAnalyser();
    m_bClipping = false;
    m_bClipWaitsForKey = false;
    m_uiClipWritten = 0;
}

// Plays the written file back to prove it usable, to read its first and last time and to take its
// picture, then renames it to its final name and reports it. Returns false when the clip has been
// ended instead.
bool CPlayStream::FinishClip()
{
    CPlaybackLocal local;
    if (!local.PlayFile(m_strClipPath, nullptr))
    {
        // Nothing playable was written: no file, no event.
        KOLT_DeleteFile(m_strClipPath.c_str());
        CloseClipAnalyser();
        m_bClipping = false;
        m_bClipWaitsForKey = false;
        m_uiClipWritten = 0;
        return false;
    }
    const int64_t i64First = local.GetFileStartTime();
    const int64_t i64Last = local.GetFileEndTime();
    const std::string strRange = "_" + TimeOrZeros(i64First) + "_" + TimeOrZeros(i64Last);
    const std::string strName = InsertBeforeLastUnderscore(m_strClipName, strRange);
    const std::string strPath = InsertBeforeLastUnderscore(m_strClipPath, strRange);
    const std::string strPicture = strPath + ".jpg";
    if (!local.Capture(strPicture))
    {
        VX_LOG(LOG_ERR, "[qe][CPlayStream::StopClips]抓图失败：%s", strPicture.c_str());
        local.Stop();
        KOLT_DeleteFile(strPicture.c_str());
        FailClip();
        return false;
    }
    // The local player lets go of the file before it is renamed.
    local.Stop();
    const std::string strFinalPath = strPath + ".mp4";
    // An older file of the same name is removed so that it does not stand in the way of the
    // rename.
    KOLT_DeleteFile(strFinalPath.c_str());
    if (KOLT_RenameFile(m_strClipPath.c_str(), strFinalPath.c_str()) == -1)
    {
        KOLT_DeleteFile(strPicture.c_str());
        FailClip();
        return false;
    }
    CLIPFILE_DATA record;
    record.ChannelLSH = m_clipOwner.ChannelLSH;
    record.StreamLSH = m_clipOwner.StreamLSH;
    record.FileType = 1;
    record.CreateTime = m_i64ClipStart;
    std::snprintf(record.FileName, sizeof(record.FileName), "%s.mp4", strName.c_str());
    std::snprintf(record.Picture, sizeof(record.Picture), "%s.jpg", strName.c_str());
    std::snprintf(record.FilePath, sizeof(record.FilePath), "%s", strFinalPath.c_str());
    record.FileStartTime = i64First;
    record.FileStopTime = i64Last;
    record.FileSize = m_uiClipWritten;
    // Stored before the notification, so that an observer reading the last clip gets this one.
    m_struLastClip = record;
    m_strLastClipPath = strFinalPath;
    Notify(EVENT_CLIP_DONE);
    return true;
}

// Gives up the clip: closes the writer if it is still open, resets the state, reports the failure
// and deletes the unfinished file. The writer is closed before its file is deleted, and an error
// while closing is swallowed so that the rest still runs.
void CPlayStream::FailClip()
{
    if (m_clipWriter.IsOpen())
    {
        try
        {
            m_clipWriter.StopStorage(std::string());
        }
        catch (const CStorageException&)
        {
        }
    }
    m_bClipping = false;
    m_bClipWaitsForKey = false;
    m_uiClipWritten = 0;
    Notify(EVENT_CLIP_FAILED);
    KOLT_DeleteFile(m_strClipPath.c_str());
    CloseClipAnalyser();
}

// Drops the held bytes together with the analyser, since both belong to the same search. The
// handle is set to -1, so a repeated call is harmless and the next search opens a new one.
void CPlayStream::CloseClipAnalyser()
{
    m_vecClipHeld.clear();
    if (m_iClipAnalyser >= 0)
        ParsixClose(m_iClipAnalyser);
    m_iClipAnalyser = -1;
}

bool CPlayStream::OpenSound()
{
    if (!m_bOpened)
        return Refuse();
    return m_sound.OpenFor(*this, m_iPort);
}

bool CPlayStream::CloseSound()
{
    return m_bOpened && m_sound.Close(this);
}

bool CPlayStream::SetVolume(uint16_t usVolume)
{
    // The sound controller is told whether the stream is open and decides itself; a refusal
    // becomes this class's error.
    return m_sound.SetVolumeFor(*this, m_bOpened, usVolume) || Refuse();
}

uint16_t CPlayStream::GetVolume() const
{
    return m_sound.GetVolume();
}

void CPlayStream::Update()
{
    m_sound.UpdateFor(*this);
}

// Runs on the player's callback and passes the frame to the handshake on which RequestSnapshot
// waits.
void CPlayStream::OnDisplay(char* pBuffer, int32_t iSize, int32_t iWidth, int32_t iHeight, int32_t iType)
{
    m_snapshot.OnFrame(pBuffer, iSize, iWidth, iHeight, iType);
}

void CPlayStream::PlayPortDisplayCallback(int32_t iPort, char* pBuffer, int32_t iSize, int32_t iWidth,
                                          int32_t iHeight, int32_t, int32_t iType, int32_t)
{
    // A frame for a port that is no longer registered finds no stream and is dropped.
    if (CPlayStream* pStream = CPlayPortMap::Find(iPort))
        pStream->OnDisplay(pBuffer, iSize, iWidth, iHeight, iType);
}

} // namespace Vexmira
