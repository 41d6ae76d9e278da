/*
 * Drives one player port through the life of one opened file: the constructor gets and registers
 * the port, PlayFile opens a file on it, Stop closes that file and the destructor gives the port
 * back. The controls act on the port and report failure through Refuse, when the call does not fit
 * the state, or PlayerFailed, when the player rejected it. Callbacks from the player carry a port
 * number, which the port map turns back into the object. Shown frames travel that way to
 * m_snapshot, where Capture waits for its picture to be written.
 */
#include "CPlaybackLocal.h"
#include "PlaybackCodes.h"
#include "PlayerSteps.h"
#include "StreamFileNames.h"

#include "InfoMgr/CSystemParam.h"
#include "InfoMgr/CSystemParamMgr.h"
#include "Log/LogService.h"
#include "Public/CSingleton.h"
#include "Public/Utilities/Utilities.h"

#include <vxstream/VxStream.h>

#include <ctime>

namespace Vexmira
{

using namespace PlaybackCodes;

int64_t CPlaybackLocal::UnpackTime(uint32_t uiPacked)
{
    // One reading of the stream's packed times: an impossible day is -1, not the next month's.
    return vxs::UnpackLocalTime(uiPacked);
}

CPlaybackLocal::CPlaybackLocal()
{
    int32_t iPort = -1;
    // Without a port m_iPort keeps its -1: nothing is registered, PlayFile refuses and the
    // destructor has nothing to free.
    if (Vidra_GetPort(&iPort))
    {
        m_iPort = iPort;
        CPlaybackLocalPortMap::Register(m_iPort, this);
    }
}

CPlaybackLocal::~CPlaybackLocal()
{
    // The sound controller notifies from its callers' threads.
    DetachAll();
    Stop();
    if (m_iPort >= 0)
    {
        // The map entry goes before the port is freed. Once free, the number can be handed to
        // another object, whose entry must not be the one removed here.
        CPlaybackLocalPortMap::Unregister(m_iPort);
        Vidra_FreePort(m_iPort);
        m_iPort = -1;
    }
}

bool CPlaybackLocal::Refuse(uint32_t uiCode)
{
    SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, uiCode);
    return false;
}

// Returns false so that a caller can write "call || PlayerFailed()" and have the error recorded
// only when the call failed.
bool CPlaybackLocal::PlayerFailed()
{
    SetErrorCode(ERR_MODULE_PLAYBACK, SOURCE_PLAYER_LIBRARY,
                 static_cast<uint32_t>(Vidra_GetLastError(m_iPort)));
    return false;
}

bool CPlaybackLocal::PlayFile(const std::string& strPath, void* pWindow)
{
    if (m_iPort < 0)
        return Refuse();
    // One port holds one file, so the previous one is closed first. This comes before the path is
    // looked at, so an empty path also ends the running playback.
    Stop();
    if (strPath.empty())
        return Refuse();
    if (!Vidra_OpenFile(m_iPort, strPath.c_str()) || !Vidra_SetFileEndCallback(m_iPort, &OnFileEnd, this))
        return PlayerFailed();
    uint32_t uiStart = 0, uiEnd = 0, uiThird = 0;
    if (!Vidra_GetFileTimeEx(m_iPort, &uiStart, &uiEnd, &uiThird))
    {
        // The file has to be closed here, because m_bOpen is still false and a later Stop would
        // return without doing it.
        Vidra_CloseFile(m_iPort);
        return PlayerFailed();
    }
    m_i64FileStart = UnpackTime(uiStart);
    m_i64FileEnd = UnpackTime(uiEnd);
    m_iFileDuration = static_cast<int32_t>(Vidra_GetFileTime(m_iPort));
    if (!Vidra_Play(m_iPort, pWindow) || !Vidra_SetDisplayCallBack(m_iPort, &OnDisplay))
    {
        Vidra_CloseFile(m_iPort);
        return PlayerFailed();
    }
    m_pWindow = pWindow;
    m_bOpen = true;
    m_strFilePath = strPath;
    Notify(EVENT_PLAY);
    return true;
}

void CPlaybackLocal::Stop()
{
    KOLT_Guard guard(m_mutex);
    // A second Stop ends here, so observers get one EVENT_STOP per opened file.
    if (!m_bOpen)
        return;
    // CloseSound tests m_bOpen, so it has to run before the flag is cleared below.
    CloseSound();
    Vidra_SetDisplayCallBack(m_iPort, nullptr);
    Vidra_Stop(m_iPort);
    Vidra_CloseFile(m_iPort);
    m_pWindow = nullptr;
    m_bOpen = m_bPaused = m_bSingleFrame = false;
    m_iSpeedLevel = 0;
    m_uiBFrames = 0;
    Notify(EVENT_STOP);
}

int32_t CPlaybackLocal::GetPlayedTime()
{
    return m_bOpen ? static_cast<int32_t>(Vidra_GetPlayedTime(m_iPort)) : 0;
}

int32_t CPlaybackLocal::GetPlayPos()
{
    // The player reports a fraction: 0.5 becomes 50, and 0.999 becomes 99 because the cast drops
    // the rest. SetPlayPos goes the other way, 25 becoming 0.25.
    return m_bOpen ? static_cast<int32_t>(Vidra_GetPlayPos(m_iPort) * 100.0f) : 0;
}

bool CPlaybackLocal::SetPlayPos(int32_t iPercent)
{
    if (!m_bOpen || !Vidra_SetPlayPos(m_iPort, static_cast<float>(iPercent) / 100.0f))
        return false;
    if (m_bPaused || m_bSingleFrame)
        Vidra_OneByOne(m_iPort); // so the new picture shows
    return true;
}

int64_t CPlaybackLocal::GetCurrentTime()
{
    return m_bOpen ? UnpackTime(Vidra_GetSpecialData(m_iPort)) : -1;
}

bool CPlaybackLocal::RefreshPlay()
{
    return m_bOpen && Vidra_RefreshPlay(m_iPort);
}

bool CPlaybackLocal::Pause(bool bPause)
{
    if (!m_bOpen)
        return Refuse();
    // Asking for the state already held succeeds without a player call and without an event.
    if (m_bPaused == bPause)
        return true;
    const bool bDone = Vidra_Pause(m_iPort, bPause ? 1 : 0) != 0;
    m_bPaused = bPause;
    if (!bDone)
        return PlayerFailed();
    Notify(bPause ? EVENT_PAUSE : EVENT_RESUME);
    return true;
}

bool CPlaybackLocal::OneByOne()
{
    if (!m_bOpen)
        return Refuse();
    if (!Vidra_OneByOne(m_iPort))
        return PlayerFailed();
    // Stepping replaces the pause in the flags. With m_bPaused false, a later Pause(true) still
    // reaches the player instead of returning at the equality check.
    m_bPaused = false;
    m_bSingleFrame = true;
    Notify(EVENT_STEP);
    return true;
}

bool CPlaybackLocal::Step(bool bFaster)
{
    if (!m_bOpen)
        return Refuse();
    const PlayerStep step = bFaster ? StepFaster(m_iPort, m_iSpeedLevel, m_uiBFrames)
                                    : StepSlower(m_iPort, m_iSpeedLevel, m_uiBFrames);
    if (step == PlayerStep::Refused)
        return Refuse();
    if (step == PlayerStep::PlayerFailed)
        return PlayerFailed();
    Notify(bFaster ? EVENT_FAST : EVENT_SLOW);
    return true;
}

bool CPlaybackLocal::Fast()
{
    return Step(true);
}

bool CPlaybackLocal::Slow()
{
    return Step(false);
}

bool CPlaybackLocal::NormalSpeed()
{
    Pause(false);
    // Walks the level back one step at a time, so level 2 takes two Slow calls. A step that fails
    // ends the loop with the level where it stands.
    while (m_iSpeedLevel > 0 && Slow())
    {
    }
    while (m_iSpeedLevel < 0 && Fast())
    {
    }
    m_bSingleFrame = false;
    const bool bDone = m_bOpen && Vidra_Play(m_iPort, m_pWindow);
    Notify(EVENT_NORMAL);
    return bDone || PlayerFailed();
}

bool CPlaybackLocal::SetThrowBFrame(uint32_t uiCount)
{
    if (!Vidra_ThrowBFrameNum(m_iPort, uiCount))
        return PlayerFailed();
    m_uiBFrames = uiCount;
    return true;
}

bool CPlaybackLocal::RegisterDrawFun(VIDRA_DRAW_CB pCallback, void* pUser)
{
    return Vidra_RegisterDrawFun(m_iPort, pCallback, pUser) || PlayerFailed();
}

bool CPlaybackLocal::SetDisplayRegion(float fLeft, float fTop, float fRight, float fBottom)
{
    return SetPlayerZoom(m_iPort, fLeft, fTop, fRight, fBottom) || PlayerFailed();
}

bool CPlaybackLocal::OpenSound()
{
    return m_sound.OpenFor(*this, m_iPort);
}

bool CPlaybackLocal::CloseSound()
{
    return m_bOpen && m_sound.Close(this);
}

bool CPlaybackLocal::SetVolume(uint16_t usVolume)
{
    return m_sound.SetVolumeFor(*this, m_bOpen, usVolume) || Refuse();
}

uint16_t CPlaybackLocal::GetVolume() const
{
    return m_sound.GetVolume();
}

void CPlaybackLocal::Update()
{
    m_sound.UpdateFor(*this);
}

bool CPlaybackLocal::Capture(const std::string& strPath)
{
    if (!m_bOpen || m_bPaused || m_bSingleFrame)
        return Refuse(CODE_SNAPSHOT);
    std::string strSnapPath = strPath;
    if (strSnapPath.empty())
    {
        const CSystemParam* pParam = CSingleton<CSystemParamMgr>::GetInstance()->GetSystemParam();
        if (!pParam)
            return Refuse(CODE_SNAPSHOT);
        // The file's own name, made safe, inside the capture folder.
        std::string strName = m_strFilePath.substr(m_strFilePath.find_last_of("/\\") + 1);
        // For /rec/cam1.mp4 the part after the last slash is cam1.mp4 and the cut at the last dot
        // leaves cam1. With no separator npos + 1 wraps to 0, and with no dot substr runs to the
        // end, so the whole name is kept.
        strName = SanitizeFileName(strName.substr(0, strName.rfind('.')));
        const std::string strFolder = std::string(pParam->GetData().CaptureFile) +
                                      FormatLocalTime(static_cast<int64_t>(std::time(nullptr)), "%Y%m%d") +
                                      "/";
        // The name joins the file's name, the time inside the recording and the process clock in
        // milliseconds, which tells apart two pictures of the same recorded second.
        strSnapPath = strFolder + strName + "_" + FormatLocalTime(GetCurrentTime(), "%Y%m%d%H%M%S") + "_" +
                      std::to_string(GetProcessClockMs()) + ".jpg";
        if (!IsInsideFolder(strSnapPath, pParam->GetData().CaptureFile))
            return Refuse(CODE_SNAPSHOT);
        MakeDirRecursive(strFolder.c_str());
    }
    // The wait for the picture runs without m_mutex. The lock is taken only to store the path, so
    // GetCapturePath is not held up meanwhile.
    if (m_snapshot.Request(strSnapPath, SNAPSHOT_WAIT_MS) != CSnapshotHandshake::Result::Written)
        return PlayerFailed();
    KOLT_Guard guard(m_mutex);
    m_strCapturePath = strSnapPath;
    return true;
}

std::string CPlaybackLocal::GetCapturePath() const
{
    KOLT_Guard guard(m_mutex);
    return m_strCapturePath;
}

void CPlaybackLocal::OnFileEnd(int32_t iPort, void*)
{
    // The object is looked up by port and the user pointer is left unused, so a callback for a
    // port that is no longer registered does nothing.
    if (CPlaybackLocal* pPlayer = CPlaybackLocalPortMap::Find(iPort))
        pPlayer->Notify(EVENT_END);
}

void CPlaybackLocal::OnDisplay(int32_t iPort, char* pBuffer, int32_t iSize, int32_t iWidth, int32_t iHeight,
                               int32_t, int32_t iType, int32_t)
{
    if (CPlaybackLocal* pPlayer = CPlaybackLocalPortMap::Find(iPort))
        pPlayer->m_snapshot.OnFrame(pBuffer, iSize, iWidth, iHeight, iType);
}

} // namespace Vexmira
