#pragma once
// Copies recordings from a device or NVR to the video folder: a list of files one after the other,
// or the recording between two times with the file that covers each stretch. Each file is fetched
// through a remote source and written through a resumable writer; a finished file is named after the
// range it really holds, gets a thumbnail, becomes an .mp4 file and a clip row.

#include "DataProcess/CClipFileDataProcess.h"
#include "InfoMgr/UserMgr/RightKind.h"
#include "Public/CBaseThread.h"
#include "Public/CErrorCode.h"

#include "CPlaybackFile.h"
#include "CRemoteStream.h"
#include "CStorageStreamEx.h"
#include "CStreamDownloaderParam.h"
#include "CTaggedObservable.h"

#include <kolt/Kolt.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Vexmira
{

class CStreamDownloader;
using CObservableStreamDownloader = CTaggedObservable<CStreamDownloader>;

class CStreamDownloader : public CObservableStreamDownloader, public CBaseThread, public CBaseErrorCode
{
public:
    enum Event : int32_t
    {
        EVENT_STARTED = 1,
        EVENT_STOPPED = 2,
        EVENT_ALL_DONE = 3,
        EVENT_EXCEPTION = 4,
        EVENT_FILE_STARTED = 5,
        EVENT_FILE_DONE = 6,
    };
    enum Code : uint32_t
    {
        CODE_REFUSED = 0,
        CODE_NO_STREAM = 14,
        CODE_DOWNLOAD_FAILED = 15,
        CODE_DISK_FULL = 27,
        CODE_DVR_OFFLINE = 48,
        CODE_NVR_OFFLINE = 49,
    };
    static constexpr uint32_t FIRST_DATA_WAIT_MS = 5000;
    static constexpr uint32_t PASS_MS = 40;

    CStreamDownloader();
    ~CStreamDownloader() override;
    CStreamDownloader(const CStreamDownloader&) = delete;
    CStreamDownloader& operator=(const CStreamDownloader&) = delete;

    bool SetParam(std::unique_ptr<CStreamDownloaderParam> pParam);
    // A right the signed-in user must hold on the target before a download starts; -1 for none.
    // A refused start leaves (3, 0, 401).
    void RequireRight(RightKind iRight, int32_t iTarget);
    // resumeIndexes[i] names a listed file whose partial local file is the clip row resumeClips[i].
    bool Download(const PlaybackFileList& files, const std::vector<int32_t>& resumeIndexes,
                  const std::vector<int32_t>& resumeClips);
    bool DownloadByTime(const PlaybackFileList& files, int64_t i64Start, int64_t i64End);
    void StopDownload(bool bException = false);
    void Reset();
    bool IsDownloading();
    int32_t GetFileProgress();
    // Overall percent; never falls back during one download, 100 only when all is written.
    int32_t GetProgress();

    // Caps the running download's delivery; (3, 0, 0) when none runs.
    bool SetDownloadSpeed(int32_t iKbps);
    int32_t GetCurrentIndex();
    int32_t GetFinishedIndex();
    CLIPFILE_DATA GetFinishedClip();
    std::string GetFinishedPath();

protected:
    bool InitInstance() override;
    void ExitInstance() override;
    bool Run() override;

private:
    bool PrepareStart(const PlaybackFileList& files);
    // Mutex held.
    bool MayStart();
    // Starts the current file and waits for its head; mutex held.
    bool StartFirstFile();
    bool WaitFirstData();
    bool SelectFileFor(int64_t i64Time);
    bool StartDownloadFile();
    bool StopDownloadFile();
    bool DownloadInThread();
    bool DownloadByTimeInThread();
    // Clears the list after a download ended; mutex held.
    void Finish();
    static void DataCallback(int32_t iHandle, uint32_t uiDataType, uint8_t* pBuffer, uint32_t uiSize,
                             void* pUser);
    void OnData(uint32_t uiDataType, uint8_t* pBuffer, uint32_t uiSize);
    void SendEvent(int32_t iEvent, int32_t iValue = -1) { Notify(iEvent, iValue); }

    CRemoteStream m_remoteStream;
    CStorageStreamEx m_storage;
    std::mutex m_mtxStorage; // the writer between the data thread and the starter
    // A write of the current file failed (a full disk): the download ends as failed.
    std::atomic<bool> m_bWriteFailed{false};
    std::unique_ptr<CStreamDownloaderParam> m_pParam;
    bool m_bParamSet = false;
    PlaybackFileList m_vecFiles;
    std::vector<int32_t> m_vecResumeIndexes;
    std::vector<int32_t> m_vecResumeClips;
    PlaybackFilePtr m_pCurrentFile;
    std::atomic<int32_t> m_iCurrent{-1};
    int32_t m_iFinished = -1;
    int32_t m_iResumeClip = -1;
    std::atomic<int64_t> m_i64Downloaded{0};
    int64_t m_i64Total = 0;
    std::atomic<int64_t> m_i64FileWritten{0};
    int32_t m_iProgressShown = 0;
    std::string m_strFileName;
    std::string m_strFilePath;
    int64_t m_i64CreateTime = -1;
    std::string m_strFinishedPath;
    CLIPFILE_DATA m_struFinishedClip;
    bool m_bByTime = false;
    int64_t m_i64RangeStart = -1;
    int64_t m_i64RangeEnd = -1;
    bool m_bPreferNVR = false;
    std::optional<RightKind> m_iRequiredRight;
    int32_t m_iRightTarget = -1;
    std::mutex m_mtxFirstData;
    std::shared_ptr<KOLT_Sema> m_pFirstData;
    KOLT_Mutex m_mutex;
};

} // namespace Vexmira
