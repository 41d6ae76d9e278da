#pragma once
// One remote-playback pane: bound to a camera, it finds the camera's recordings on the device, on the
// NVR that mirrors the camera and (for a PC-NVR) by the device's identity, plays them through a mixed
// stream player, downloads them, keeps record labels, runs the smart search and walks its hits, lists
// the days with recordings, and reports all of it to its observers as numbered events.

#include "InfoMgr/CHandle.h"
#include "InfoMgr/UserMgr/RightKind.h"
#include "Public/CErrorCode.h"
#include "Public/CEventObservable.h"
#include "Public/CObserver.h"

#include "CPlaybackFile.h"
#include "CRemoteFindDatas.h"
#include "CStreamDownloader.h"
#include "CStreamPlayer.h"

#include <kolt/Kolt.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace Vexmira
{

class CStream;
class CPlaybackRemote;

// Notifications carry the code, an event value and a second value (the notifying thread's id).
class CObservablePlaybackRemote : public CEventObservable<CPlaybackRemote>
{
public:
    bool Notify(int32_t iEvent) override { return Notify(iEvent, 0); }
    // The value goes into the second value.
    virtual bool Notify(int32_t iEvent, int32_t iValue);
    bool Notify(int32_t iEvent, int32_t iValue, int32_t iExtra);
    int32_t GetEventValue() const { return m_iValue.load(); }
    int32_t GetSecondValue() const { return m_iSecond.load(); }

private:
    bool NotifyWith(int32_t iEvent, int32_t iValue, int32_t iSecond);

    std::atomic<int32_t> m_iValue{-1};
    std::atomic<int32_t> m_iSecond{0};
};

class CPlaybackRemote : public CObservablePlaybackRemote, public CObserver, public CBaseErrorCode
{
public:
    enum Event : int32_t
    {
        EVENT_DOWNLOAD_STARTED = 21,
        EVENT_DOWNLOAD_STOPPED = 22,
        EVENT_DOWNLOAD_DONE = 23,
        EVENT_DOWNLOAD_EXCEPTION = 24,
        EVENT_DOWNLOAD_FILE_STARTED = 25,
        EVENT_DOWNLOAD_FILE_DONE = 26,
        EVENT_LISTS_CLEARED = 28,
    };
    enum Code : uint32_t
    {
        CODE_REFUSED = 0,
        CODE_CAMERA_UNAVAILABLE = 2,
        CODE_DVR_LOOKUP = 3,
        CODE_NVR_LOOKUP = 4,
        CODE_NO_FILES = 6,
        CODE_BAD_PARAM = 8,
        CODE_LABEL_INSERT = 24,
        CODE_NO_SMART_FILE = 26,
        CODE_NO_RIGHT = 401,
    };
    static constexpr int64_t SMART_STEP = 5;

    CPlaybackRemote();
    ~CPlaybackRemote() override;
    CPlaybackRemote(const CPlaybackRemote&) = delete;
    CPlaybackRemote& operator=(const CPlaybackRemote&) = delete;

    void SetStream(const CHandle<CStream>& hStream);
    CHandle<CStream> GetStream();
    void Reset();
    bool IsStreamOnline();
    bool IsPlayerOpen() { return m_player.IsPlaying(); }
    bool IsDownloading() { return m_downloader.IsDownloading(); }
    bool IsPaused() { return m_player.IsPaused(); }
    int32_t GetPlaySpeed() const { return m_player.GetPlaySpeed(); }
    int64_t GetPlayTime() { return m_player.GetPlayTime(); }
    std::string GetSnapshotPath() { return m_player.GetSnapshotPath(); }
    // The record of the last snapshot taken.
    SnapshotFileInfo GetFileInfo() { return m_player.GetLastSnapshot(); }
    CLIPFILE_DATA GetLastClip() { return m_player.GetLastClip(); }

    bool SearchRecordFiles(PlaybackFileList* pOut, int64_t i64Start, int64_t i64End, int iFileType,
                           int iLockFilter, const std::string& strCardNumber);
    void GetSearchCondition(int64_t* pStart, int64_t* pEnd, int* pFileType, int* pLockFilter,
                            std::string* pCardNumber);
    void SearchRecordDays(std::vector<int64_t>* pOut, int64_t i64Start, int64_t i64End, int iFileType,
                          int iLockFilter, const std::string& strCardNumber);
    // The condition block: a 6144-byte motion area (64 rows of 96 cells) and the level (1..3) after it.
    bool SearchSmartFiles(PlaybackFileList* pOut, int64_t i64Start, int64_t i64End, const void* pCondition,
                          int iConditionLength);
    bool IsFilesExisted(int64_t i64Time, int iFileType, int iLockFilter, const std::string& strCardNumber);
    uint64_t EstimateDownloadSize(int64_t i64Start, int64_t i64End);

    bool SearchRecordLabels(PlaybackFileList* pOut, int64_t i64Start, int64_t i64End,
                            const std::string& strName);
    PlaybackFilePtr AddRecordLabel(const std::string& strName);
    bool ModifyRecordLabel(const std::string& strName, int64_t i64LabelTime);
    bool DeleteRecordLabel(int64_t i64LabelTime);
    // The labels of the last label search and those added since; a copy, so it outlives the next search.
    PlaybackFileList GetRecordLabels();
    // The player calls it for every picture it shows, on the player's thread.
    void RegisterDrawFun(VIDRA_DRAW_CB pCallback, void* pUser) { m_player.RegisterDrawFun(pCallback, pUser); }

    bool StartPlayback(void* pWindow, int64_t i64Time);
    void StopPlayback();
    bool SetPlaybackTime(int64_t i64Time);
    bool Pause(bool bPause);
    bool Fast();
    bool Slow();
    bool OneByOne();
    bool NormalSpeed();
    bool RefreshPlay();
    bool Capture();
    bool StartClips();
    bool SetDisplayRegion(float fLeft, float fTop, float fRight, float fBottom);
    bool OpenSound();
    bool SetVolume(uint16_t usVolume);
    int32_t SetPlaySpeed(int32_t iLevel);
    void StopClip();
    bool CloseSound();
    bool IsSoundOpened() const { return m_player.IsSoundOpened(); }
    bool IsClipping() const { return m_player.IsClipping(); }
    // The last start by time went through the NAS file path: tags are refused then.
    bool IsNasStream() const { return m_player.IsNasStream(); }
    PlaybackFilePtr GetCurrentFile() { return m_player.GetCurrentFile(); }
    CLIPFILE_DATA GetClipFileInfo() { return m_player.GetLastClip(); }
    std::string GetClipPath() const { return m_player.GetClipPath(); }
    uint16_t GetVolume() const { return m_player.GetVolume(); }

    int64_t JumpToNextSmartFile();
    int64_t JumpToPreviousSmartFile();
    bool HasNextSmartFile(int64_t i64Time);
    bool HasPreviousSmartFile(int64_t i64Time);

    bool StartDownload(const PlaybackFileList& files, const std::vector<int32_t>& resumeIndexes,
                       const std::vector<int32_t>& resumeClips);
    bool StartDownloadByTime(int64_t i64Start, int64_t i64End);
    void StopDownload();
    CLIPFILE_DATA GetFinishedClip() { return m_downloader.GetFinishedClip(); }
    int32_t GetDownloadIndex() { return m_downloader.GetCurrentIndex(); }
    int32_t GetFinishedIndex() { return m_downloader.GetFinishedIndex(); }
    int32_t GetDownloadProgress() { return m_downloader.GetProgress(); }
    // Caps a running download at that many kbit/s; (3, 0, 0) without one, (3, 1, SDK error) refused.
    bool SetDownloadSpeed(int32_t iKbps);
    int32_t GetDownloadedIndex() { return m_downloader.GetFinishedIndex(); }
    int32_t GetDownloadingIndex() { return m_downloader.GetCurrentIndex(); }
    CLIPFILE_DATA GetDownloadFileInfo() { return m_downloader.GetFinishedClip(); }

    // The NVR channel that mirrors the camera: NVR login, its channel and whether it is a PC-NVR.
    static bool FindNVRChannel(int32_t* pNVRUserID, int32_t* pNVRChannel, bool* pPCNVR,
                               const CHandle<CStream>& hStream);

    CMixStreamPlayerEx& GetPlayer() { return m_player; }
    CStreamDownloader& GetDownloader() { return m_downloader; }

    void Update() override;

private:
    template <typename F> bool PlayerCall(F call);
    // Whether the operator holds the right on the camera's device; else (3, 0, 401).
    bool CheckRight(RightKind iRight);
    bool SearchRecordFilesLocked(PlaybackFileList* pOut, int64_t i64Start, int64_t i64End, int iFileType,
                                 int iLockFilter, const std::string& strCardNumber);
    bool BuildDownloaderParam();

    CMixStreamPlayerEx m_player{true};
    CStreamDownloader m_downloader;
    CHandle<CStream> m_hStream;
    bool m_bObserving = false;
    int32_t m_iNVRUserID = -1;
    int32_t m_iNVRChannel = -1;
    bool m_bPCNVR = false;
    PlaybackFileList m_vecDeviceFiles;
    PlaybackFileList m_vecNVRFiles;
    PlaybackFileList m_vecCombined;
    CRemoteFindFileDatas m_deviceSearch;
    CRemoteFindFileDatas m_nvrSearch;
    CRemoteFindFileDatas m_pcnvrSearch;
    CRemoteFindLabelDatas m_labelSearch;
    CRemoteSmartSearchDatas m_smartSearch;
    CRemoteFindFileDatas m_daySearch;
    PlaybackFileList m_vecSmartHits;
    int64_t m_i64SearchStart = 0;
    int64_t m_i64SearchEnd = 0;
    int m_iFileType = 255;
    int m_iLockFilter = 255;
    std::string m_strCardNumber;
    KOLT_Mutex m_mtxSearch;
    KOLT_Mutex m_mtxLabel;
    std::mutex m_mtxStream;
};

} // namespace Vexmira
