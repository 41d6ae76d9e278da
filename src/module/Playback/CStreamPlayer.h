#pragma once
// Plays the recordings of one camera from a chosen time on: asks the remote source for the file that
// covers the time, feeds the stream into its play stream and, on its worker thread, moves on to the
// next file once a file has been delivered and drawn. CMixStreamPlayerEx plays the device's and the
// NVR's lists at once and picks the list for every next piece.

#include "Public/CBaseThread.h"
#include "Public/CErrorCode.h"
#include "Public/CObserver.h"

#include "CPlayStream.h"
#include "CPlaybackFile.h"
#include "CRemoteStream.h"
#include "CTaggedObservable.h"

#include <kolt/Kolt.h>

#include <atomic>
#include <memory>
#include <mutex>

namespace Vexmira
{

class CStreamPlayer;
using CObservableStreamPlayer = CTaggedObservable<CStreamPlayer>;

class CStreamPlayer : public CObservableStreamPlayer,
                      public CObserver,
                      public CBaseThread,
                      public CBaseErrorCode
{
public:
    enum Event : int32_t
    {
        EVENT_STARTED = 1,
        EVENT_CONTINUED = 2,
        EVENT_STOPPED = 5,
        EVENT_ALL_PLAYED = 6,
        EVENT_EXCEPTION = 7,
        EVENT_PAUSED = 8,
        EVENT_RESUMED = 9,
        EVENT_FASTER = 10,
        EVENT_SLOWER = 11,
        EVENT_STEP = 12,
        EVENT_NORMAL = 13,
        EVENT_CLIP_STARTED = 14,
        EVENT_CLIP_STOPPED = 15,
        EVENT_CLIP_SAVED = 16,
        EVENT_CLIP_FAILED = 17,
        EVENT_NO_STREAM = 18,
        EVENT_SOUND_ON = 19,
        EVENT_SOUND_OFF = 20,
        EVENT_VOLUME = 21,
    };
    enum Code : uint32_t
    {
        CODE_PLAYING = 1,
        CODE_BAD_PARAM = 8,
        CODE_NO_PARAM = 9,
        CODE_NO_STREAM = 14,
        CODE_NO_FILE = 16,
        CODE_DVR_OFFLINE = 48,
        CODE_NVR_OFFLINE = 49,
    };
    static constexpr uint32_t FIRST_DATA_WAIT_MS = 5000;
    // The limit as applied: a test runner on a busy machine stretches it by its time factor.
    static uint32_t FirstDataWaitMs();
    static constexpr uint32_t PASS_MS = 40;

    explicit CStreamPlayer(bool bRecordFiles);
    ~CStreamPlayer() override;
    CStreamPlayer(const CStreamPlayer&) = delete;
    CStreamPlayer& operator=(const CStreamPlayer&) = delete;

    virtual void SetState(int32_t iEvent);
    virtual bool StartPlayback(int64_t i64Time);
    virtual void StopPlayback(bool bException = false);
    virtual bool IsPlaying();
    virtual bool SetPlaybackTime(int64_t i64Time);
    virtual PlaybackFilePtr GetCurrentFile();

    // Stops with the exception flag and forgets the parameters.
    void Reset();
    bool SetParam(std::unique_ptr<CStreamPlayerParam> pParam);
    bool SetFiles(const PlaybackFileList& files);
    void RegisterDrawFun(VIDRA_DRAW_CB pCallback, void* pUser);
    // Listed file iIndex from its start, shown from i64Marker on (event playback).
    bool PlayFile(int32_t iIndex, int64_t i64Marker);

    int64_t GetPlayTime();
    int32_t GetPlayedTime();
    bool Pause(bool bPause);
    bool IsPaused();
    bool Fast();
    bool Slow();
    int32_t SetSpeed(int32_t iLevel);
    bool OneByOne();
    bool NormalSpeed();
    int32_t GetPlaySpeed() const { return m_iSpeed.load(); }
    bool RefreshPlay();
    bool SetDisplayRegion(float fLeft, float fTop, float fRight, float fBottom);
    bool Capture();
    bool StartClips();
    void StopClips();
    bool IsClipping() const { return m_bClipping.load(); }
    bool OpenSound();
    bool CloseSound();
    bool IsSoundOpened() const { return m_playStream.IsSoundOpened(); }
    bool SetVolume(uint16_t usVolume);
    uint16_t GetVolume() const { return m_playStream.GetVolume(); }
    std::string GetClipPath() const { return m_playStream.GetLastClipPath(); }
    bool IsNasStream() const { return m_remoteStream.IsNASMapped(); }

    SnapshotFileInfo GetLastSnapshot();
    std::string GetSnapshotPath();
    CLIPFILE_DATA GetLastClip();
    // The SDK handle of the stream being played, -1 when none (labels are set through it).
    int32_t GetStreamHandle() const { return m_remoteStream.GetHandle(); }
    // The player library's port the pictures go through.
    int32_t GetPlayPort() const { return m_playStream.GetPort(); }
    const CStreamPlayerParam* GetParam() const { return m_pParam.get(); }

    void Update() override;

protected:
    virtual bool LocateFileAndPlay(int64_t i64Time);
    // The listed event whose shown stretch (lead-in and tail included) holds the time; -1 for none.
    int32_t ShownEventAt(int64_t i64Time) const;
    // Listed file iIndex over its raw range, an event shown from i64Time on; mutex held.
    bool PlayEventFrom(int32_t iIndex, int64_t i64Time);
    virtual bool GetStreamAndPlayFile(const PlaybackFilePtr& file);
    bool InitInstance() override;
    void ExitInstance() override;
    bool Run() override;

    // Starts the source for the file; false with the error set (also *pUserID -1 for no login).
    virtual bool StartSource(const PlaybackFilePtr& file, int32_t* pUserID, int32_t* pChannel);
    virtual void SetIdle();
    virtual bool IsIdleLocked() const { return m_iCurrent == -1; }
    // The list has been played: the next piece or the end. Mutex held; false ends the thread.
    virtual bool MoveOn();
    virtual const char* Name() const { return "CStreamPlayer"; }
    // -1 is the mixed player's only refused time; the single-list player refuses every negative one.
    virtual bool IsBadStartTime(int64_t i64Time) const { return i64Time < 0; }
    // Before a start and before a new time is located; mutex held.
    virtual void PrepareStart() {}
    virtual void PrepareRelocate() {}
    virtual const char* RelocateFailureText() const;
    // Everything stops: clip, play stream, source; speed 0; idle.
    void StopAll();
    void TakeBFrameSetting();
    void SendEvent(int32_t iEvent) { SetState(iEvent); }
    static void DataCallback(int32_t iHandle, uint32_t uiDataType, uint8_t* pBuffer, uint32_t uiSize,
                             void* pUser);
    void OnData(uint32_t uiDataType, uint8_t* pBuffer, uint32_t uiSize);

    CRemoteStream m_remoteStream;
    CPlayStream m_playStream;
    const bool m_bRecordFiles;
    bool m_bParamSet = false;
    std::unique_ptr<CStreamPlayerParam> m_pParam;
    STREAM_FILE_INFO m_clipOwner;
    STREAM_FILE_INFO m_captureOwner;
    uint32_t m_uiBFrames = 0;
    PlaybackFileList m_vecFiles;
    int32_t m_iCurrent = -1;
    PlaybackFilePtr m_pCurrentFile;
    VIDRA_DRAW_CB m_pfnDraw = nullptr; // with m_mtxFirstData
    void* m_pDrawUser = nullptr;
    std::atomic<int32_t> m_iSpeed{0};
    std::atomic<bool> m_bClipping{false};
    float m_region[4] = {0, 0, 0, 0};
    // The last saved clip has a lock of its own, taken with no other: the observers of "clip saved" read
    // it inside the notification, which the player may send while it holds m_mutex.
    mutable std::mutex m_mtxLastClip;
    CLIPFILE_DATA m_struLastClip;
    SnapshotFileInfo m_struLastSnapshot;
    // Guards what the data thread reads: the semaphore, the draw hook, the start of the file it feeds.
    std::mutex m_mtxFirstData;
    std::shared_ptr<KOLT_Sema> m_pFirstData;
    int64_t m_i64DataFileStart = -1;
    KOLT_Mutex m_mutex;
};

class CMixStreamPlayerEx : public CStreamPlayer
{
public:
    explicit CMixStreamPlayerEx(bool bRecordFiles) : CStreamPlayer(bRecordFiles) {}
    ~CMixStreamPlayerEx() override;

    PlaybackFilePtr GetCurrentFile() override;
    bool SetFiles(const PlaybackFileList& deviceFiles, const PlaybackFileList& nvrFiles);
    // Which list the current piece comes from.
    bool IsPlayingNVR() const { return m_bPlayingNVR.load(); }

protected:
    bool LocateFileAndPlay(int64_t i64Time) override;
    bool StartSource(const PlaybackFilePtr& file, int32_t* pUserID, int32_t* pChannel) override;
    void SetIdle() override;
    bool IsIdleLocked() const override { return m_iCurrent == -1 && m_iNVRCurrent == -1; }
    bool MoveOn() override;
    const char* Name() const override { return "CMixStreamPlayerEx"; }
    bool IsBadStartTime(int64_t i64Time) const override { return i64Time == -1; }
    void PrepareStart() override;
    void PrepareRelocate() override;
    const char* RelocateFailureText() const override;

private:
    PlaybackFileList m_vecNVRFiles;
    int32_t m_iNVRCurrent = -1;
    bool m_bPreferNVR = false;
    std::atomic<bool> m_bPlayingNVR{false};
};

} // namespace Vexmira
