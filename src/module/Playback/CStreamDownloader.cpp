/*
 * Downloads a list of recordings into the video folder, one after another, and turns what it
 * stored into clip rows. The calling thread starts the first file and waits for its stream head;
 * the worker then polls the position in Run, finishes files and starts the next. Stream data
 * arrives through OnData, which takes the storage and first-data locks but not m_mutex, so a
 * thread may wait for data while holding m_mutex. m_iCurrent is the state: an index while a
 * download runs, -1 when idle. Events are sent with m_mutex released.
 */
#include "CStreamDownloader.h"

#include "DataProcess/CClipFileDataProcess.h"
#include "InfoMgr/CSystemParam.h"
#include "InfoMgr/CSystemParamMgr.h"
#include "InfoMgr/FileMgr/CFileMgr.h"
#include "InfoMgr/UserMgr/RightCheck.h"
#include "Log/LogService.h"
#include "Public/CError.h"
#include "Public/CSingleton.h"

#include "CPlaybackLocal.h"
#include "CStorageException.h"
#include "StreamFileNames.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>

namespace Vexmira
{

namespace
{
namespace fs = std::filesystem;

const CSystemParam* DownloaderSystemParam()
{
    return CSingleton<CSystemParamMgr>::GetInstance()->GetSystemParam();
}

// The video folder of the system options, with a trailing "/"; empty when there is none.
std::string DownloadVideoFolder()
{
    const CSystemParam* pParam = DownloaderSystemParam();
    if (!pParam || pParam->GetData().VideoFile[0] == '\0')
        return {};
    std::string folder = pParam->GetData().VideoFile;
    if (folder.back() != '/')
        folder += '/';
    return folder;
}

int64_t DownloadedFileSize(const std::string& strPath)
{
    std::error_code ec;
    const auto size = fs::file_size(strPath, ec);
    return ec ? 0 : static_cast<int64_t>(size);
}

void DeleteDownloadedFile(const std::string& strPath)
{
    std::error_code ec;
    fs::remove(strPath, ec);
}

// "_" + start + "_" + end goes in front of the last "_".
std::string NameWithRange(const std::string& strText, const std::string& strRange)
{
    // For "Gate_500" and "_A_B" this gives "Gate_A_B_500", so the number stays last, where
    // RenameToFreeName looks for it.
    const size_t at = strText.rfind('_');
    if (at == std::string::npos)
        return strText + strRange;
    return strText.substr(0, at) + strRange + strText.substr(at);
}

// The number after the last "_" of a name, counted on to find a free one.
std::string WithNumber(const std::string& strText, uint64_t uNumber)
{
    return strText.substr(0, strText.rfind('_') + 1) + std::to_string(uNumber);
}

constexpr int kFreeNameTries = 1000;

// A new empty file of its own at "<strStem><number>", the number counted on from uFirst while the
// name is taken: two downloads started in one millisecond never write into one file.
bool CreateOwnFile(const std::string& strStem, uint64_t uFirst, std::string& strPath)
{
    for (int i = 0; i < kFreeNameTries; ++i)
    {
        strPath = strStem + std::to_string(uFirst + static_cast<uint64_t>(i));
        // O_EXCL makes the test for a taken name and the creation one step, so two callers cannot
        // both get the name. With 700 and 701 taken, the third try creates 702; an error other
        // than EEXIST ends the search, since another number would not help.
        const int fd = ::open(strPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0)
        {
            ::close(fd);
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

// Renames the file to "<base><ext>", or with the number after the base's last "_" counted on while that
// name is taken: a finished file of the same name is never replaced.
bool RenameToFreeName(const std::string& strFrom, const std::string& strBase, const std::string& strExt,
                      std::string& strPath)
{
    const size_t at = strBase.rfind('_');
    // A base ending in "_500" is first tried unchanged, then as "_501", "_502" and so on.
    const uint64_t uFirst =
        at == std::string::npos ? 0 : std::strtoull(strBase.c_str() + at + 1, nullptr, 10);
    for (int i = 0; i < kFreeNameTries; ++i)
    {
        strPath = (i == 0 ? strBase : WithNumber(strBase, uFirst + static_cast<uint64_t>(i))) + strExt;
        if (::renameat2(AT_FDCWD, strFrom.c_str(), AT_FDCWD, strPath.c_str(), RENAME_NOREPLACE) == 0)
            return true;
        if (errno == EEXIST)
            continue;
        // EINVAL and ENOSYS can mean that the file system or the kernel lacks RENAME_NOREPLACE;
        // other errors end the search.
        if (errno != EINVAL && errno != ENOSYS)
            return false;
        // A file system without the no-replace rename: a link fails as well on a name that is taken.
        if (::link(strFrom.c_str(), strPath.c_str()) == 0)
        {
            ::unlink(strFrom.c_str());
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}
} // namespace

CStreamDownloader::CStreamDownloader()
{
    // One registration serves all streams; it stands before any start because the remote stream
    // hands the callback on when it opens.
    m_remoteStream.SetDataCallback(&CStreamDownloader::DataCallback, this);
}

CStreamDownloader::~CStreamDownloader()
{
    Reset();
}

// Takes ownership of the parameters; on refusal they are destroyed with the argument. While a
// download runs they cannot be exchanged, because StartDownloadFile reads them again for each
// file.
bool CStreamDownloader::SetParam(std::unique_ptr<CStreamDownloaderParam> pParam)
{
    KOLT_Guard guard(m_mutex);
    if (m_iCurrent != -1 || !pParam)
    {
        SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, CODE_REFUSED);
        return false;
    }
    m_pParam = std::move(pParam);
    m_bParamSet = true;
    return true;
}

// Stores a right that MayStart checks when a download begins, not at the files that follow. With
// none stored, MayStart lets the download through.
void CStreamDownloader::RequireRight(RightKind iRight, int32_t iTarget)
{
    KOLT_Guard guard(m_mutex);
    m_iRequiredRight = iRight;
    m_iRightTarget = iTarget;
}

bool CStreamDownloader::MayStart()
{
    if (!m_iRequiredRight || MayManageTarget(*m_iRequiredRight, m_iRightTarget, "CStreamDownloader"))
        return true;
    SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, ERR_CODE_NO_RIGHT);
    return false;
}

// Ends a running download as an exception and then demands a new SetParam before the next start.
void CStreamDownloader::Reset()
{
    StopDownload(true);
    KOLT_Guard guard(m_mutex);
    m_bParamSet = false;
}

bool CStreamDownloader::IsDownloading()
{
    // Reads the index without m_mutex, so it answers at once even while a start waits for its
    // first data.
    return m_iCurrent != -1;
}

int32_t CStreamDownloader::GetCurrentIndex()
{
    return m_iCurrent;
}

int32_t CStreamDownloader::GetFinishedIndex()
{
    KOLT_Guard guard(m_mutex);
    return m_iFinished;
}

bool CStreamDownloader::SetDownloadSpeed(int32_t iKbps)
{
    KOLT_Guard guard(m_mutex);
    if (m_remoteStream.SetDownloadSpeed(iKbps))
        return true;
    CopyErrorCode(m_remoteStream.GetErrorCode());
    return false;
}

CLIPFILE_DATA CStreamDownloader::GetFinishedClip()
{
    KOLT_Guard guard(m_mutex);
    return m_struFinishedClip;
}

std::string CStreamDownloader::GetFinishedPath()
{
    KOLT_Guard guard(m_mutex);
    return m_strFinishedPath;
}

// Reports 100 when idle and 0 while the size of the current file is 0. With 250 of 1000 bytes
// stored the result is 25; the cap covers a stored file that turns out larger than the listed
// size.
int32_t CStreamDownloader::GetFileProgress()
{
    KOLT_Guard guard(m_mutex);
    if (m_iCurrent == -1)
        return 100;
    const uint32_t size = m_pCurrentFile ? m_pCurrentFile->GetSize() : 0;
    if (size == 0)
        return 0;
    return static_cast<int32_t>(std::min<int64_t>(100, m_i64FileWritten * 100 / size));
}

int32_t CStreamDownloader::GetProgress()
{
    KOLT_Guard guard(m_mutex);
    const int64_t downloaded = m_i64Downloaded;
    int32_t iPercent = 0;
    // 100 needs both an idle state and a byte count equal to the total. Before that the value is
    // rounded and capped at 99: 506 of 1000 bytes give 51, and 999 of 1000 give 99.
    if (m_i64Total != 0 && downloaded == m_i64Total && m_iCurrent == -1)
        iPercent = 100;
    else if (m_i64Total != 0)
        iPercent = static_cast<int32_t>(std::min<double>(
            99.0, static_cast<double>(downloaded) * 100.0 / static_cast<double>(m_i64Total) + 0.5));
    // What was shown once is not taken back while the same download goes on.
    m_iProgressShown = std::max(m_iProgressShown, iPercent);
    return m_iProgressShown;
}

// Clears the progress and result index of the previous download and marks this one as running by
// setting m_iCurrent to 0, which makes SetParam refuse from here on. A path that fails afterwards
// must call Finish to go back to idle.
bool CStreamDownloader::PrepareStart(const PlaybackFileList& files)
{
    m_vecFiles = files;
    m_iFinished = -1;
    m_iCurrent = 0;
    m_i64Downloaded = 0;
    m_iProgressShown = 0;
    // A download that breaks off reports its own cause, never one left from an earlier download.
    CopyErrorCode(0);
    return true;
}

// Returns to idle and lets go of the lists. A caller that still needs the index copies m_iCurrent
// to m_iFinished beforehand, because it is lost here.
void CStreamDownloader::Finish()
{
    m_iCurrent = -1;
    m_vecFiles.clear();
    m_vecResumeIndexes.clear();
    m_vecResumeClips.clear();
    m_pCurrentFile.reset();
}

// Downloads whole files in list order. resumeIndexes and resumeClips run in parallel: with {0, 2}
// and {11, 12}, file 2 continues the partial file of clip 12. Lists of different length are
// refused, and a clip of -1 means a new file.
bool CStreamDownloader::Download(const PlaybackFileList& files, const std::vector<int32_t>& resumeIndexes,
                                 const std::vector<int32_t>& resumeClips)
{
    StopDownload(false);
    KOLT_Guard guard(m_mutex);
    if (!m_bParamSet || files.empty() || resumeIndexes.size() != resumeClips.size() || !MayStart())
        return false;
    PrepareStart(files);
    m_vecResumeIndexes = resumeIndexes;
    m_vecResumeClips = resumeClips;
    m_i64Total = 0;
    for (const PlaybackFilePtr& file : files)
        m_i64Total += file ? file->GetSize() : 0;
    m_pCurrentFile = m_vecFiles[0];
    if (!StartFirstFile())
        return false;
    m_bByTime = false;
    // Copied while the lock is held, because another call may change m_iCurrent once it is
    // released.
    const int32_t iFirst = m_iCurrent;
    guard.Release();
    // Told before the worker runs: a file that fails at once must not report its end before its start.
    SendEvent(EVENT_FILE_STARTED, iFirst);
    SendEvent(EVENT_STARTED);
    Start();
    return true;
}

// Downloads the part of the recordings between two times. The list has to be ordered by raw start
// time, as the loop below and SelectFileFor stop at the first file that begins too late.
bool CStreamDownloader::DownloadByTime(const PlaybackFileList& files, int64_t i64Start, int64_t i64End)
{
    StopDownload(false);
    KOLT_Guard guard(m_mutex);
    if (!m_bParamSet || files.empty() || i64Start < 0 || i64Start > i64End)
    {
        SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, CODE_REFUSED);
        return false;
    }
    if (!MayStart())
        return false;
    const CSystemParam* pParam = DownloaderSystemParam();
    m_bPreferNVR = pParam && pParam->GetData().PlaybackPriority == 1;
    PrepareStart(files);
    m_vecResumeIndexes.clear();
    m_vecResumeClips.clear();
    m_i64RangeStart = i64Start;
    m_i64RangeEnd = i64End;
    m_i64Total = 0;
    for (const PlaybackFilePtr& file : files)
    {
        if (!file || file->GetRawEndTime() <= i64Start)
            continue;
        if (file->GetRawStartTime() >= i64End)
            break;
        const int64_t from = std::max(file->GetRawStartTime(), i64Start);
        const int64_t to = std::min(file->GetRawEndTime(), i64End);
        // A file cut by the range counts in proportion to its time, both ends included: for 1000
        // bytes from 0 to 99 and a range from 50 to 200, 50 of 100 units give 500 bytes. The total
        // is therefore an estimate.
        if (from == file->GetRawStartTime() && to == file->GetRawEndTime())
            m_i64Total += file->GetSize();
        else
            m_i64Total += static_cast<int64_t>(
                static_cast<double>(file->GetSize()) * static_cast<double>(to - from + 1) /
                    static_cast<double>(file->GetRawEndTime() - file->GetRawStartTime() + 1) +
                0.5);
    }
    if (!SelectFileFor(i64Start))
    {
        Finish();
        return false;
    }
    if (!StartFirstFile())
        return false;
    // Tells Run which of the two follow-up methods takes over when a file is complete.
    m_bByTime = true;
    guard.Release();
    SendEvent(EVENT_STARTED);
    Start();
    return true;
}

// Starts the first file on the calling thread, so that an offline device or a silent stream shows
// in the return value. On failure the download is back to idle.
bool CStreamDownloader::StartFirstFile()
{
    {
        std::lock_guard<std::mutex> lock(m_mtxFirstData);
        // The semaphore has to exist before the stream opens, because the head can arrive before
        // the start call returns.
        m_pFirstData = std::make_shared<KOLT_Sema>(0);
    }
    if (!StartDownloadFile())
    {
        std::lock_guard<std::mutex> lock(m_mtxFirstData);
        m_pFirstData.reset();
        Finish();
        return false;
    }
    return WaitFirstData();
}

// Mutex held. On a time-out the target is closed; a new file goes, a partial one being resumed stays.
bool CStreamDownloader::WaitFirstData()
{
    std::shared_ptr<KOLT_Sema> pSem;
    {
        std::lock_guard<std::mutex> lock(m_mtxFirstData);
        // The shared copy keeps the semaphore alive during the wait while m_mtxFirstData is free
        // again; OnData needs that lock to post.
        pSem = m_pFirstData;
    }
    const bool bGot = pSem && pSem->TimedWait(FIRST_DATA_WAIT_MS) == 0;
    {
        std::lock_guard<std::mutex> lock(m_mtxFirstData);
        // Once it is reset, OnData finds no semaphore, and the heads of later files wake nobody.
        m_pFirstData.reset();
    }
    if (bGot)
        return true;
    // The stream is stopped before the storage lock is taken: OnData takes the same lock, and a
    // stop that waited for a running callback would otherwise hang.
    m_remoteStream.Stop();
    {
        std::lock_guard<std::mutex> lock(m_mtxStorage);
        m_storage.StopStorage(std::string());
    }
    if (m_iResumeClip == -1 && m_strFilePath != m_strFinishedPath)
        DeleteDownloadedFile(m_strFilePath);
    m_iFinished = m_iCurrent;
    Finish();
    VX_LOG(LOG_ERR, "[qe][CStreamDownloader::Download]get stream timeout, max resonse time: %d.",
           static_cast<int>(FIRST_DATA_WAIT_MS));
    SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, CODE_NO_STREAM);
    return false;
}

// Chooses the file to fetch from i64Time on and cuts it to the range. m_iCurrent has already moved
// when a file beyond the range makes it return false, so the callers go on to Finish.
bool CStreamDownloader::SelectFileFor(int64_t i64Time)
{
    std::vector<int32_t> candidates;
    size_t stop = m_vecFiles.size();
    for (size_t i = 0; i < m_vecFiles.size(); ++i)
    {
        const CPlaybackFile& file = *m_vecFiles[i];
        if (file.GetRawStartTime() > i64Time)
        {
            stop = i;
            break;
        }
        // A file counts from its start up to but not including its end, so it is not picked again
        // at its own end time.
        if (file.GetRawEndTime() > i64Time)
            candidates.push_back(static_cast<int32_t>(i));
    }
    // In a gap the next files are taken, all those that share the earliest later start: with files
    // starting at 300, 300 and 400 and a time of 200, the two at 300 are candidates.
    if (candidates.empty() && stop < m_vecFiles.size())
    {
        const int64_t start = m_vecFiles[stop]->GetRawStartTime();
        for (size_t i = stop; i < m_vecFiles.size() && m_vecFiles[i]->GetRawStartTime() == start; ++i)
            candidates.push_back(static_cast<int32_t>(i));
    }
    if (candidates.empty())
        return false;
    // The first candidate on the preferred side wins; if there is none, the last candidate stays
    // chosen. Kinds other than TYPE_NVR_CONTINUOUS, NAS files among them, count as the other side.
    int32_t chosen = candidates.back();
    for (int32_t i : candidates)
    {
        const bool bNVR = m_vecFiles[i]->GetType() == CPlaybackFile::TYPE_NVR_CONTINUOUS;
        if (bNVR == m_bPreferNVR)
        {
            chosen = i;
            break;
        }
    }
    m_iCurrent = chosen;
    const PlaybackFilePtr& file = m_vecFiles[chosen];
    if (file->GetRawStartTime() >= m_i64RangeEnd)
        return false;
    // A file already running at i64Time is cloned to begin there, with -1 passed as the end when
    // it ends within the range. The clone goes to m_pCurrentFile, and m_vecFiles keeps its entry.
    if (file->GetRawStartTime() < i64Time)
        m_pCurrentFile.reset(
            file->Clone(i64Time, file->GetRawEndTime() <= m_i64RangeEnd ? -1 : m_i64RangeEnd));
    else if (file->GetRawEndTime() <= m_i64RangeEnd)
        m_pCurrentFile = file;
    else
        m_pCurrentFile.reset(file->Clone(i64Time, m_i64RangeEnd));
    return true;
}

// Opens the target file and then the stream for m_pCurrentFile; m_mutex must be held. The storage
// comes first because OnData can deliver from the moment the stream starts.
bool CStreamDownloader::StartDownloadFile()
{
    const int32_t kind = m_pCurrentFile->GetType();
    const int32_t iUserID = m_pParam->GetUserId(kind);
    if (iUserID == -1)
    {
        SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF,
                     kind == CPlaybackFile::TYPE_DVR_CONTINUOUS ? CODE_DVR_OFFLINE : CODE_NVR_OFFLINE);
        return false;
    }
    const int32_t iChannel = m_pParam->GetChannel(kind);
    const std::string strVideo = DownloadVideoFolder();
    m_i64FileWritten = 0;
    m_iResumeClip = -1;
    // Resuming: the partial file of a clip row, only inside the video folder.
    const auto at = std::find(m_vecResumeIndexes.begin(), m_vecResumeIndexes.end(), m_iCurrent.load());
    if (at != m_vecResumeIndexes.end())
    {
        const int32_t iClip = m_vecResumeClips[static_cast<size_t>(at - m_vecResumeIndexes.begin())];
        CLIPFILE_DATA row;
        if (iClip != -1 && CFileMgr::GetInstance()->GetClipFileByLSH(row, iClip))
        {
            const std::string strPath = row.FilePath;
            if (!strVideo.empty() && IsInsideFolder(strPath, strVideo))
            {
                m_iResumeClip = iClip;
                m_strFilePath = strPath;
                m_strFileName = strPath.substr(strPath.find_last_of("/\\") + 1);
                CPlaybackLocal local;
                // The end of what is stored becomes the new start of the request. If the partial
                // file cannot be played, the request stays as it was and the storage leaves out
                // packets up to the last stamp it finds.
                if (local.PlayFile(strPath, nullptr))
                {
                    m_pCurrentFile.reset(
                        m_pCurrentFile->Clone(local.GetFileEndTime(), m_pCurrentFile->GetRawEndTime()));
                    local.Stop();
                    m_i64Downloaded = DownloadedFileSize(strPath);
                }
            }
            else
                VX_LOG(LOG_ERR,
                       "[qe][CStreamDownloader::StartDownloadFile]resume path outside the video folder, a "
                       "new file is written: %s",
                       strPath.c_str());
        }
    }
    if (m_iResumeClip == -1)
    {
        if (strVideo.empty())
        {
            SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, CODE_DOWNLOAD_FAILED);
            return false;
        }
        // The file name will end in "_" plus a number, a form that NameWithRange and
        // RenameToFreeName rely on later.
        const std::string strStem = OwnerNamePart(m_pParam->GetGroupName(), m_pParam->GetCameraName()) + "_";
        // The folder is named after the first 8 of the 14 digits, year to day. The start comes
        // from the entry in m_vecFiles, so a start cut to the range does not change the day.
        const std::string strFolder =
            strVideo +
            FormatLocalTime(m_vecFiles[m_iCurrent]->GetRawStartTime(), "%Y%m%d%H%M%S").substr(0, 8) + "/";
        std::error_code ec;
        // The path is checked before a folder is made, as group and camera names go into it. The
        // comma expression tests ec because create_directories also returns false for a folder
        // that exists.
        if (!IsInsideFolder(strFolder + strStem, strVideo) || (fs::create_directories(strFolder, ec), ec) ||
            !CreateOwnFile(strFolder + strStem, GetProcessClockMs(), m_strFilePath))
        {
            SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, CODE_DOWNLOAD_FAILED);
            return false;
        }
        m_strFileName = m_strFilePath.substr(strFolder.size());
        m_i64CreateTime = static_cast<int64_t>(std::time(nullptr));
    }
    m_bWriteFailed = false;
    {
        std::lock_guard<std::mutex> lock(m_mtxStorage);
        // Append mode fits both cases: a fresh file is empty, so the storage sets up no analyser
        // and writes everything, while a partial one is searched for its last packet.
        if (!m_storage.StartStorage(m_strFilePath, true))
        {
            CopyErrorCode(m_storage.GetErrorCode());
            return false;
        }
    }
    ::chmod(m_strFilePath.c_str(), 0600);
    bool bStarted = false;
    const auto* pEx = dynamic_cast<const CStreamDownloaderParamEx*>(m_pParam.get());
    const auto* pNVR = dynamic_cast<const CNVRContinuousFile*>(m_pCurrentFile.get());
    // A PC-NVR recording is requested by the device's identity, which the extended parameters
    // carry; without them the ordinary start is used.
    if (pNVR && pNVR->IsPCNVR() && pEx)
    {
        PCNVR_DEVICE_ADDRESS device;
        device.iPort = pEx->GetDevicePort();
        device.strAddress = pEx->GetDeviceAddress();
        device.strSerialNo = pEx->GetDeviceId();
        // The channel is looked up under TYPE_DVR_CONTINUOUS, not under the file's own kind as the
        // user id is.
        bStarted = m_remoteStream.StartByTimePCNVR(
            m_pCurrentFile, iUserID, m_pParam->GetChannel(CPlaybackFile::TYPE_DVR_CONTINUOUS), device);
    }
    else
        bStarted = m_remoteStream.StartByTime(m_pCurrentFile, iUserID, iChannel);
    if (bStarted)
        return true;
    CopyErrorCode(m_remoteStream.GetErrorCode());
    {
        std::lock_guard<std::mutex> lock(m_mtxStorage);
        m_storage.StopStorage(std::string());
    }
    // A partial file meant for resuming stays for the next try.
    if (m_iResumeClip == -1)
        DeleteDownloadedFile(m_strFilePath);
    return false;
}

void CStreamDownloader::DataCallback(int32_t, uint32_t uiDataType, uint8_t* pBuffer, uint32_t uiSize,
                                     void* pUser)
{
    static_cast<CStreamDownloader*>(pUser)->OnData(uiDataType, pBuffer, uiSize);
}

// Runs when a block is delivered and must stay off m_mutex, which the starting thread holds while
// it waits for the head. CStorageException is caught here so that it does not pass through the SDK
// that called.
void CStreamDownloader::OnData(uint32_t uiDataType, uint8_t* pBuffer, uint32_t uiSize)
{
    if (uiDataType != 1 && uiDataType != 2)
        return;
    try
    {
        std::lock_guard<std::mutex> lock(m_mtxStorage);
        // After a failed write nothing more goes in: the worker ends the download as failed.
        if (!m_bWriteFailed)
        {
            // The return value is counted, not uiSize: while a resumed file seeks its join, blocks
            // can be received without being stored.
            const uint32_t uiWritten = m_storage.InputData(pBuffer, uiSize);
            m_i64Downloaded += uiWritten;
            m_i64FileWritten += uiWritten;
        }
    }
    catch (const CStorageException&)
    {
        // A full disk or a file that cannot grow: the file would end short of what was asked.
        m_bWriteFailed = true;
    }
    // The head wakes the waiting start even after a failed write; Run then sees m_bWriteFailed and
    // ends the download.
    if (uiDataType == 1)
    {
        std::lock_guard<std::mutex> lock(m_mtxFirstData);
        if (m_pFirstData)
            m_pFirstData->Post();
    }
}

// Closes the current target and makes it a finished clip, returning false if none comes of it.
// m_mutex must be held.
bool CStreamDownloader::StopDownloadFile()
{
    m_remoteStream.Stop();
    bool bClosed = false;
    {
        std::lock_guard<std::mutex> lock(m_mtxStorage);
        // An empty name closes without renaming, as the final name needs times read from the
        // closed file below. False means no file was open.
        bClosed = m_storage.StopStorage(std::string());
    }
    if (!bClosed)
    {
        SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, CODE_DOWNLOAD_FAILED);
        return false;
    }
    if (m_bWriteFailed)
    {
        // Short of what was asked: neither a finished file nor a row; a resumed part stays for a retry.
        if (m_iResumeClip == -1)
            DeleteDownloadedFile(m_strFilePath);
        SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, CODE_DISK_FULL);
        return false;
    }
    if (m_iResumeClip != -1)
    {
        m_strFinishedPath = m_strFilePath;
        // A resumed clip keeps its name and row; the size is updated and the row read back so that
        // GetFinishedClip shows the new value.
        CClipFileDataProcess::UpdateFileSize(DownloadedFileSize(m_strFilePath), m_iResumeClip);
        CFileMgr::GetInstance()->GetClipFileByLSH(m_struFinishedClip, m_iResumeClip);
        return true;
    }
    CPlaybackLocal local;
    if (!local.PlayFile(m_strFilePath, nullptr))
    {
        VX_LOG(LOG_ERR, "[qe][CStreamDownloader::StopDownloadFile]打开下载的文件失败：%s",
               m_strFilePath.c_str());
        DeleteDownloadedFile(m_strFilePath);
        return false;
    }
    // The times in the name come from the stored stream, not from the request, which it may not
    // fully cover. "G_500" turns into "G_<start>_<end>_500.mp4".
    const std::string strRange = "_" + FormatLocalTime(local.GetFileStartTime(), "%Y%m%d%H%M%S") + "_" +
                                 FormatLocalTime(local.GetFileEndTime(), "%Y%m%d%H%M%S");
    std::string strPath;
    if (!RenameToFreeName(m_strFilePath, NameWithRange(m_strFilePath, strRange), ".mp4", strPath))
    {
        local.Stop();
        // The download stays under its temporary name; the caller reports the failure.
        VX_LOG(LOG_ERR, "[qe][CStreamDownloader::StopDownloadFile]rename failed, the download stays at %s",
               m_strFilePath.c_str());
        m_strFinishedPath = m_strFilePath;
        SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, CODE_DOWNLOAD_FAILED);
        return false;
    }
    // The 4 characters are ".mp4". The picture takes its stem from the name actually obtained, so
    // the two match even when the number was counted on.
    const std::string strStem = strPath.substr(0, strPath.size() - 4);
    const std::string strPicture = strStem + ".jpg";
    if (!local.Capture(strPicture))
        VX_LOG(LOG_ERR, "[qe][CStreamDownloader::StopDownloadFile]抓图失败：%s", strPicture.c_str());
    else
        ::chmod(strPicture.c_str(), 0600);
    local.Stop();
    const std::string strName = strPath.substr(strPath.find_last_of('/') + 1);
    const std::string strPictureName = strPicture.substr(strPicture.find_last_of('/') + 1);
    ::chmod(strPath.c_str(), 0600);
    m_strFinishedPath = strPath;
    // The row gets the times of m_pCurrentFile, whereas the file name carries the measured ones.
    m_struFinishedClip = CFileMgr::GetInstance()->AddClipFile(
        m_pParam->GetChannelLsh(), m_pParam->GetCameraLsh(), 1, m_i64CreateTime, strName, strPictureName,
        strPath, m_pCurrentFile->GetStartTime(), m_pCurrentFile->GetEndTime(), DownloadedFileSize(strPath));
    return true;
}

bool CStreamDownloader::InitInstance()
{
    VX_LOG(LOG_INF, "[qe][CStreamDownloader::InitInstance]开始线程");
    return true;
}

void CStreamDownloader::ExitInstance()
{
    VX_LOG(LOG_INF, "[qe][CStreamDownloader::ExitInstance]结束线程");
}

// Makes one pass of the worker: true means go on, false that the download is over. The lock is
// given up before the pause so that other calls get in between.
bool CStreamDownloader::Run()
{
    KOLT_Guard guard(m_mutex);
    if (m_iCurrent == -1)
        return false;
    int32_t iPos = 0;
    try
    {
        iPos = m_remoteStream.GetStreamPos();
    }
    catch (const CError& error)
    {
        VX_LOG(LOG_ERR, "[qe][CStreamDownloader::Run] %s", error.what());
        SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, 0);
        iPos = CRemoteStream::POS_FAILED;
    }
    // A failed write outranks the position, as the stream may well reach 100 although its last
    // block was not stored.
    if (m_bWriteFailed)
        iPos = CRemoteStream::POS_FAILED;
    if (iPos == CRemoteStream::POS_DONE)
        return m_bByTime ? DownloadByTimeInThread() : DownloadInThread();
    if (iPos == CRemoteStream::POS_FAILED)
    {
        // Read before StopDownloadFile, because stopping the stream sets its handle back to -1.
        const int32_t iHandle = m_remoteStream.GetHandle();
        int32_t iClip = -1;
        try
        {
            // What arrived before the failure can still become a clip; its LSH goes out with the
            // exception event, or -1 when no clip came of it.
            if (StopDownloadFile())
                iClip = m_struFinishedClip.LSH;
        }
        catch (const CError&)
        {
        }
        m_iFinished = m_iCurrent;
        Finish();
        guard.Release();
        VX_LOG(LOG_ERR,
               "[qe][CStreamDownloader::Run] StatePlayException after m_stream.GetStreamPos() == 200. "
               "StreamHandle = [%d]",
               iHandle);
        SendEvent(EVENT_EXCEPTION, iClip);
        return false;
    }
    guard.Release();
    PauseUnlessStopped(PASS_MS);
    return true;
}

// Closes the finished file and starts the next in the list. Run's guard holds m_mutex on entry: it
// is released around events so that listeners can call back into the object, and locked again
// before returning because the guard still counts on holding it.
bool CStreamDownloader::DownloadInThread()
{
    const bool bStopped = StopDownloadFile();
    if (bStopped)
    {
        m_iFinished = m_iCurrent;
        const int32_t iFinished = m_iFinished;
        m_mutex.Unlock();
        SendEvent(EVENT_FILE_DONE, iFinished);
        m_mutex.Lock();
    }
    if (m_iCurrent + 1 < static_cast<int32_t>(m_vecFiles.size()))
    {
        ++m_iCurrent;
        m_pCurrentFile = m_vecFiles[m_iCurrent];
        if (StartDownloadFile())
        {
            const int32_t iStarted = m_iCurrent;
            m_mutex.Unlock();
            SendEvent(EVENT_FILE_STARTED, iStarted);
            m_mutex.Lock();
            return true;
        }
        Finish();
        VX_LOG(
            LOG_ERR,
            "[qe][CStreamDownloader::DownloadInThread] StatePlayException after failed to StartDownloadFile");
        m_mutex.Unlock();
        SendEvent(EVENT_EXCEPTION, -1);
        m_mutex.Lock();
        return false;
    }
    Finish();
    m_mutex.Unlock();
    if (bStopped)
    {
        // The listed sizes need not match the stored bytes, so the count is set to the total;
        // GetProgress needs the two equal to report 100.
        m_i64Downloaded = m_i64Total;
        SendEvent(EVENT_ALL_DONE);
    }
    else
    {
        VX_LOG(
            LOG_ERR,
            "[qe][CStreamDownloader::DownloadInThread] StatePlayException after failed to StopDownloadFile");
        SendEvent(EVENT_EXCEPTION, -1);
    }
    m_mutex.Lock();
    return false;
}

bool CStreamDownloader::DownloadByTimeInThread()
{
    if (StopDownloadFile())
    {
        m_iFinished = m_iCurrent;
        const int32_t iFinished = m_iFinished;
        m_mutex.Unlock();
        SendEvent(EVENT_FILE_DONE, iFinished);
        m_mutex.Lock();
    }
    // The end of the current file is the next position to cover. With a range up to 1000 and a
    // file ending at 600, the search goes on at 600; at 1000 or beyond the download is complete.
    const int64_t i64Next = m_pCurrentFile ? m_pCurrentFile->GetRawEndTime() : m_i64RangeEnd;
    if (i64Next >= m_i64RangeEnd || !SelectFileFor(i64Next))
    {
        Finish();
        m_i64Downloaded = m_i64Total;
        m_mutex.Unlock();
        SendEvent(EVENT_ALL_DONE);
        m_mutex.Lock();
        return false;
    }
    if (StartDownloadFile())
        return true;
    Finish();
    VX_LOG(LOG_ERR, "[qe][CStreamDownloader::DownloadByTimeInThread] StatePlayException after failed to "
                    "StartDownloadFile");
    m_mutex.Unlock();
    SendEvent(EVENT_EXCEPTION, -1);
    m_mutex.Lock();
    return false;
}

// Ends a running download on request. What was stored so far goes through StopDownloadFile and can
// still become a clip; when idle, no event is sent.
void CStreamDownloader::StopDownload(bool bException)
{
    // The worker is stopped before m_mutex is taken, since Run needs that lock to finish its pass.
    Stop();
    KOLT_Guard guard(m_mutex);
    if (m_iCurrent == -1)
        return;
    bool bStopped = false;
    try
    {
        bStopped = StopDownloadFile();
    }
    catch (const CError& error)
    {
        VX_LOG(LOG_ERR, "[qe][CStreamDownloader::StopDownload] %s", error.what());
    }
    m_iFinished = m_iCurrent;
    Finish();
    const int32_t iClip = bStopped ? m_struFinishedClip.LSH : -1;
    guard.Release();
    if (bException)
    {
        VX_LOG(LOG_ERR, "[qe][CStreamDownloader::StopDownload] StatePlayException after bException = true");
        SendEvent(EVENT_EXCEPTION, iClip);
    }
    else
        SendEvent(EVENT_STOPPED);
}

} // namespace Vexmira
