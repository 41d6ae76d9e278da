#pragma once
// Decodes and draws one device stream through one player port: live preview in real-time mode,
// remote playback in file mode. Pause, speed steps, single frames, zoom, a draw hook, JPEG
// snapshots, the shared sound output and, in file mode, clips of what is shown.

#include "DataProcess/CClipFileDataProcess.h"
#include "DataProcess/CSnapshotFileDataProcess.h"
#include "Public/CErrorCode.h"
#include "Public/CEventObservable.h"
#include "Public/CObserver.h"

#include "CHistoryRing.h"
#include "CStorageStream.h"
#include "PlayerPortMap.h"
#include "PlayerSteps.h"
#include "SnapshotHandshake.h"

#include <kolt/Kolt.h>
#include <rendo/Rendo.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Vexmira
{

// Who the files of a stream belong to; the names are the camera's group and the camera.
struct STREAM_FILE_INFO
{
    int32_t ChannelLSH = -1;
    int32_t StreamLSH = -1;
    std::string FirstName;
    std::string SecondName;
};

class CPlayStream;

// Notifies under its own lock and tells observers which thread notifies.
class CObservablePlayStream : public CEventObservable<CPlayStream>
{
public:
    bool Notify(int32_t iEvent) override;
    int32_t GetNotifyThreadId() const { return m_iThreadId.load(); }

private:
    std::atomic<int32_t> m_iThreadId{0};
};

class CPlayStream : public CObservablePlayStream, public CObserver, public CBaseErrorCode
{
public:
    enum Event : int32_t
    {
        EVENT_CLIP_DONE = 1,
        EVENT_CLIP_FAILED = 2,
        EVENT_SOUND_ON = 3,
        EVENT_SOUND_OFF = 4,
        EVENT_VOLUME = 5,
    };
    enum Input : int32_t
    {
        INPUT_TAKEN = 0,
        INPUT_NOT_OPEN = 1,
        INPUT_FULL = 2,
    };
    static constexpr uint32_t HISTORY_BYTES = 2 * 1024 * 1024;
    static constexpr uint32_t CLIP_SPLIT_BYTES = 1024u * 1024 * 1024;

    // A clip goes on in a new file once it would pass uiClipSplitBytes.
    explicit CPlayStream(uint32_t uiClipSplitBytes = CLIP_SPLIT_BYTES);
    ~CPlayStream() override;
    CPlayStream(const CPlayStream&) = delete;
    CPlayStream& operator=(const CPlayStream&) = delete;

    bool Play(const uint8_t* pHeader, uint32_t uiHeaderLength, void* pWindow, bool bNonBlocking,
              bool bRealTime);
    int32_t InputData(const uint8_t* pBlock, uint32_t uiLength);
    bool IsSameHeader(const uint8_t* pHeader);
    // A call waiting for buffer space gives up at its next try.
    void SetNonBlocking() { m_bNonBlocking = true; }
    void Stop();

    bool SetDisplayBuf(uint32_t uiFrames);
    bool RefreshPlay();
    bool RegisterDrawFun(VIDRA_DRAW_CB pCallback, void* pUser);
    bool ResetSourceBuffer();
    int32_t GetSourceBufferRemain();
    int32_t GetPlayedTime();
    // Seconds since 1970 of the shown frame; -1 when none.
    int64_t GetSpecialData();
    bool GetPictureSize(int32_t& iWidth, int32_t& iHeight);

    bool Pause(bool bPause);
    bool Fast();
    bool Slow();
    // The number of levels moved towards the target (negative: slower); 0 for a target outside -3..3.
    int32_t SetSpeed(int32_t iTarget);
    bool OneByOne();
    bool NormalSpeed();
    bool ThrowBFrameNum(uint32_t uiCount);
    bool SetDisplayRegion(float fLeft, float fTop, float fRight, float fBottom);

    bool Snapshot(const STREAM_FILE_INFO& owner, const std::string& strPath);
    SnapshotFileInfo GetLastSnapshot() const { return m_struLastSnapshot; }
    bool StartClips(const STREAM_FILE_INFO& owner, int64_t i64FileStartTime);
    void StopClips();
    bool IsClipping() const { return m_bClipping; }
    CLIPFILE_DATA GetLastClip() const { return m_struLastClip; }
    std::string GetLastClipPath() const { return m_strLastClipPath; }

    bool OpenSound();
    bool CloseSound();
    bool SetVolume(uint16_t usVolume);
    uint16_t GetVolume() const;
    bool IsSoundOpened() const { return m_sound.Owns(); }
    void Update() override;

    int32_t GetPort() const { return m_iPort; }
    bool IsOpened() const { return m_bOpened; }
    bool IsPaused() const { return m_bPaused; }
    bool IsSingleFrame() const { return m_bSingleFrame; }
    int32_t GetSpeedLevel() const { return m_iSpeedLevel; }
    uint32_t GetThrowBFrame() const { return m_uiBFrames; }

    static void PlayPortDisplayCallback(int32_t iPort, char* pBuffer, int32_t iSize, int32_t iWidth,
                                        int32_t iHeight, int32_t iStamp, int32_t iType, int32_t iReserved);

private:
    void OnDisplay(char* pBuffer, int32_t iSize, int32_t iWidth, int32_t iHeight, int32_t iType);
    CSnapshotHandshake::Result RequestSnapshot(const std::string& strPath);
    bool Refuse(uint32_t uiCode = 0);
    bool PlayerFailed();
    bool Step(bool bFaster);
    void WriteClipData(const uint8_t* pBlock, uint32_t uiLength);
    // Names the closed clip file after its time range, takes its thumbnail and tells observers.
    bool FinishClip();
    void FailClip();
    // Feeds a block to the clip's analyser (opened when needed; the clip fails without one); true
    // with the data from the first key frame on.
    bool FindClipKeyFrame(const uint8_t* pBlock, uint32_t uiLength, uint32_t& uiFed, const uint8_t*& pTail,
                          uint32_t& uiTail, uint32_t& uiPending);
    void CloseClipAnalyser();

    const uint32_t m_uiClipSplitBytes;
    int32_t m_iPort = -1;
    std::atomic<bool> m_bOpened{false};
    void* m_pWindow = nullptr;
    // Read by the delivery thread while the caller's thread pauses or steps.
    std::atomic<bool> m_bPaused{false};
    std::atomic<bool> m_bSingleFrame{false};
    int32_t m_iSpeedLevel = 0;
    std::atomic<bool> m_bNonBlocking{false};
    std::atomic<bool> m_bRealTime{false};
    uint32_t m_uiBFrames = 0;
    uint8_t m_header[40] = {};
    std::unique_ptr<CHistoryRing> m_pHistory;
    int32_t m_iClipAnalyser = -1;
    CStorageStream m_clipWriter;
    std::atomic<bool> m_bClipping{false};
    bool m_bClipWaitsForKey = false;
    // Past the split size: the bytes of a packet not yet whole, written once it is known whether
    // it is the key frame that starts the next file.
    std::vector<uint8_t> m_vecClipHeld;
    uint32_t m_uiClipWritten = 0;
    STREAM_FILE_INFO m_clipOwner;
    // The clip's name and path before its time range is put in.
    std::string m_strClipName;
    std::string m_strClipPath;
    int64_t m_i64ClipStart = -1;
    CLIPFILE_DATA m_struLastClip;
    std::string m_strLastClipPath;
    CSnapshotHandshake m_snapshot;
    std::mutex m_snapshotWaitMutex; // the display callback is registered while a snapshot waits
    int m_iSnapshotWaits = 0;
    SnapshotFileInfo m_struLastSnapshot;
    CSoundShare m_sound;
    KOLT_Mutex m_mutex;
};

using CPlayPortMap = CPlayerPortMap<CPlayStream>;

} // namespace Vexmira
