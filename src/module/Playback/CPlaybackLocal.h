#pragma once
// Plays one recorded file from the local disk in a window through one player port: pause, single
// frames, speed steps, position, digital zoom, a draw hook, sound and JPEG snapshots. Without a
// window it reads a file's real start and end and takes its thumbnail.

#include "Public/CErrorCode.h"
#include "Public/CEventObservable.h"
#include "Public/CObserver.h"

#include "PlayerPortMap.h"
#include "PlayerSteps.h"
#include "SnapshotHandshake.h"

#include <kolt/Kolt.h>
#include <rendo/Rendo.h>

#include <cstdint>
#include <string>

namespace Vexmira
{

class CPlaybackLocal;
using CObservablePlaybackLocal = CEventObservable<CPlaybackLocal>;

class CPlaybackLocal : public CObservablePlaybackLocal, public CObserver, public CBaseErrorCode
{
public:
    enum Event : int32_t
    {
        EVENT_PLAY = 1,
        EVENT_STOP = 2,
        EVENT_PAUSE = 3,
        EVENT_RESUME = 4,
        EVENT_STEP = 5,
        EVENT_FAST = 6,
        EVENT_SLOW = 7,
        EVENT_NORMAL = 8,
        EVENT_VOLUME = 9,
        EVENT_SOUND_ON = 10,
        EVENT_SOUND_OFF = 11,
        EVENT_END = 12,
    };

    CPlaybackLocal();
    ~CPlaybackLocal() override;
    CPlaybackLocal(const CPlaybackLocal&) = delete;
    CPlaybackLocal& operator=(const CPlaybackLocal&) = delete;

    bool PlayFile(const std::string& strPath, void* pWindow);
    void Stop();
    int32_t GetPlayedTime();
    int32_t GetPlayPos();
    bool SetPlayPos(int32_t iPercent);
    int64_t GetCurrentTime();
    int64_t GetFileStartTime() const { return m_i64FileStart; }
    int64_t GetFileEndTime() const { return m_i64FileEnd; }
    int32_t GetFileDuration() const { return m_iFileDuration; }
    bool RefreshPlay();
    bool Pause(bool bPause);
    bool OneByOne();
    bool Fast();
    bool Slow();
    bool NormalSpeed();
    bool SetThrowBFrame(uint32_t uiCount);
    bool RegisterDrawFun(VIDRA_DRAW_CB pCallback, void* pUser);
    bool SetDisplayRegion(float fLeft, float fTop, float fRight, float fBottom);
    bool OpenSound();
    bool CloseSound();
    bool SetVolume(uint16_t usVolume);
    uint16_t GetVolume() const;
    bool Capture(const std::string& strPath);
    // The file the last successful Capture wrote.
    std::string GetCapturePath() const;

    int32_t GetPort() const { return m_iPort; }
    bool IsOpen() const { return m_bOpen; }
    bool IsPaused() const { return m_bPaused; }
    bool IsSingleFrame() const { return m_bSingleFrame; }
    bool HasSound() const { return m_sound.Owns(); }
    int32_t GetSpeedLevel() const { return m_iSpeedLevel; }
    uint32_t GetThrowBFrame() const { return m_uiBFrames; }

    void Update() override;

    // The player's packed local time in seconds since 1970; -1 for all bits set.
    static int64_t UnpackTime(uint32_t uiPacked);

private:
    static void OnFileEnd(int32_t iPort, void* pUser);
    static void OnDisplay(int32_t iPort, char* pBuffer, int32_t iSize, int32_t iWidth, int32_t iHeight,
                          int32_t iStamp, int32_t iType, int32_t iReserved);
    bool Step(bool bFaster);
    bool PlayerFailed();
    bool Refuse(uint32_t uiCode = 0);

    int32_t m_iPort = -1;
    std::string m_strFilePath;
    void* m_pWindow = nullptr;
    bool m_bOpen = false;
    bool m_bPaused = false;
    bool m_bSingleFrame = false;
    int32_t m_iSpeedLevel = 0;
    CSoundShare m_sound;
    int64_t m_i64FileStart = -1;
    int64_t m_i64FileEnd = -1;
    int32_t m_iFileDuration = 0;
    uint32_t m_uiBFrames = 0;
    mutable KOLT_Mutex m_mutex;

    CSnapshotHandshake m_snapshot;
    std::string m_strCapturePath;
};

using CPlaybackLocalPortMap = CPlayerPortMap<CPlaybackLocal>;

} // namespace Vexmira
