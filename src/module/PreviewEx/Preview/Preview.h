#pragma once

#include "InfoMgr/CHandle.h"
#include "InfoMgr/FileMgr/CFileMgr.h"
#include "InfoMgr/UserMgr/RightKind.h"
#include "Playback/CPlayStream.h"
#include "PreviewEx/CRealStreamWrapper.h"
#include "PreviewEx/PTZ/PTZCtrl.h"
#include "PreviewEx/Record/Record.h"
#include "Public/CErrorCode.h"
#include "Public/CEventObservable.h"
#include "Public/CObserver.h"

#include <kolt/Kolt.h>
#include <rendo/Rendo.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

namespace Vexmira
{

class CStream;

// What a snapshot of a preview needs to know about its camera.
struct tagCaptureParam
{
    int iUserID = -1;
    int iChannelNo = -1;
    int iChannelLSH = -1;
    int iStreamLSH = -1;
    std::string strCameraName;
    std::string strGroupName;
};

// Subject of a preview: the event and the notifying thread's id.
class CObservablePreview : public CEventObservable<CObservablePreview>
{
public:
    int32_t GetNotifyThreadId() const { return m_iThreadId.load(); }

protected:
    std::atomic<int32_t> m_iThreadId{0};
};

// One camera shown live in one window. It joins the shared live stream of its camera, opens the player
// on the first stream head and feeds it every block.
//
// Observers of a preview are notified on the SDK's data thread, the stream's connect thread and the
// callers' threads, and must only queue: calling back into the preview from inside notification 7 or
// 8 deadlocks, since StopPreview holds the preview lock while it waits for the connect thread.
// StopPreview can block up to the device SDK's connect time-out (it waits for a connect in flight).
class CBasePreview : public CObservablePreview,
                     public CObserver,
                     public CRealStreamImpl,
                     public CBaseErrorCode
{
public:
    enum State : int32_t
    {
        STATE_STARTED = 1,
        STATE_STOPPED = 2,
        STATE_RECORD_STARTED = 3,
        STATE_RECORD_STOPPED = 4,
        STATE_RECORD_FILE = 5,
        STATE_RECORD_FAILED = 6,
        STATE_CONNECTED = 7,
        STATE_CONNECT_FAILED = 8,
        STATE_SOUND_OPENED = 9,
        STATE_SOUND_CLOSED = 10,
        STATE_VOLUME = 11,
    };
    static constexpr uint32_t MODULE_PREVIEW = 4;

    CBasePreview();
    ~CBasePreview() override;
    CBasePreview(const CBasePreview&) = delete;
    CBasePreview& operator=(const CBasePreview&) = delete;

    virtual void SetState(int32_t iEvent, int32_t iThreadId);
    virtual void Reset();
    virtual bool GetRealStreamParam(tagRealStreamParam& param) = 0;
    virtual int GetUserID() = 0;
    virtual int GetChannelNo() = 0;
    virtual bool GetCaptureParam(tagCaptureParam& param) = 0;
    virtual bool GetRecordParam(tagRecordParam& param) = 0;
    // The name of the camera's device for log lines; empty when there is none to name.
    virtual std::string GetDeviceName() { return std::string(); }
    virtual bool CheckSource() { return true; }
    // The camera the preview shows; empty for a preview of a raw channel.
    virtual CHandle<CStream> GetStream() { return CHandle<CStream>(); }
    // Whether the logged-in operator holds a right on the camera's device; a raw channel has none to ask.
    virtual bool HasRight(RightKind) { return true; }
    virtual void OnStop() {}

    bool StartPreview(void* pWindow);
    void StopPreview();
    bool Play(bool bRun);
    bool SetDisplayRegion(float fLeft, float fTop, float fRight, float fBottom);
    bool RegisterDrawFun(VIDRA_DRAW_CB pCallback, void* pUser);
    bool RefreshPlay();
    bool Capture();
    // A local recording of what the preview receives; needs the preview to run.
    bool StartRecord();
    void StopRecord();
    bool IsRecording() const { return m_record.IsRecording(); }
    CLIPFILE_DATA GetLastClip();
    bool IsPreviewing() const { return m_bAttached.load(); }
    bool OpenSound();
    bool CloseSound();
    bool IsSoundOpened() const { return m_playStream.IsSoundOpened(); }
    bool SetVolume(uint16_t usVolume);
    uint16_t GetVolume() const { return m_playStream.GetVolume(); }
    SnapshotFileInfo GetLastSnapshot();
    int GetDisplayBuffers() const { return m_iDisplayBuffers; }
    int GetBFrameThrow() const { return m_iBFrameThrow; }
    uint64_t GetLastError() const;

    void InputData(const uint8_t* pData, uint32_t uiSize, int iType) override;
    void Update() override;

protected:
    // True when the notification belonged to the preview's own subjects.
    bool HandleOwnEvents();
    void SetLastError(int32_t iSource, uint32_t uiCode);
    void OpenPlayer(const uint8_t* pHead);
    // A file the recording finished: its times from the local player, a thumbnail and a clip row.
    void FinishRecordFile();

    CRealStreamWrapper m_wrapper;
    CPlayStream m_playStream;
    CRecord m_record;
    CLIPFILE_DATA m_struLastClip;
    std::mutex m_mtxClip;
    std::atomic<bool> m_bSourceSet{false};
    std::atomic<bool> m_bAttached{false};
    void* m_pWindow = nullptr;
    SnapshotFileInfo m_struLastSnapshot;
    int m_iBFrameThrow = 0;
    int m_iDisplayBuffers = 15;
    // The draw hook is set by the caller's thread and taken by the delivery thread when the player opens.
    std::mutex m_mtxDraw;
    VIDRA_DRAW_CB m_pDrawCallback = nullptr;
    void* m_pDrawUser = nullptr;
    // Names of the camera cached at StartPreview, so a dropped block logs without model locks.
    std::string m_strDeviceName;
    int m_iLogChannel = -1;
    uint64_t m_u64LastDropLog = 0;
    int m_iDropsHeld = 0;
    KOLT_Mutex m_mutex;
    mutable std::mutex m_mtxError;
};

// A preview of a camera of the resource model; also answers PTZ questions for it. Capture needs
// right 3 and a local recording right 4 on the camera's device.
class CPreviewStream : public CBasePreview, public CPTZCtrlImpl
{
public:
    CPreviewStream() = default;
    ~CPreviewStream() override;

    void SetStream(const CHandle<CStream>& hStream);
    CHandle<CStream> GetStream() override;

    bool GetRealStreamParam(tagRealStreamParam& param) override;
    int GetUserID() override;
    int GetChannelNo() override;
    bool GetCaptureParam(tagCaptureParam& param) override;
    bool GetRecordParam(tagRecordParam& param) override;
    std::string GetDeviceName() override;
    bool CheckSource() override;
    bool HasRight(RightKind iRight) override;
    void Update() override;

private:
    CHandle<CStream> m_hStream;
    bool m_bObserving = false;
    std::mutex m_mtxStream;
};

// A preview of a raw device channel by login id and channel number (no capture).
class CPreviewChannel : public CBasePreview
{
public:
    ~CPreviewChannel() override;
    bool SetChannel(int iUserID, int iChannelNo, bool bZeroChannel);
    bool GetRealStreamParam(tagRealStreamParam& param) override;
    int GetUserID() override { return m_iUserID; }
    int GetChannelNo() override { return m_iChannelNo; }
    bool GetCaptureParam(tagCaptureParam&) override { return false; }
    bool GetRecordParam(tagRecordParam&) override { return false; }

private:
    int m_iUserID = -1;
    int m_iChannelNo = -1;
    bool m_bZeroChannel = false;
};

} // namespace Vexmira
