#include "CLocalLogMgr.h"

#include "CAlarmLogUpdateCommentCmd.h"
#include "DataProcess/CDeviceDataProcess.h"
#include "DataProcess/CNetSysTransaction.h"
#include "DataProcess/CSQLite3Database.h"
#include "DataProcess/DataProcessHelper.h"
#include "DataProcess/FixedText.h"
#include "InfoMgr/CGroup.h"
#include "InfoMgr/CGroupMgr.h"
#include "InfoMgr/CHandle.h"
#include "InfoMgr/CStream.h"
#include "InfoMgr/CSystemParam.h"
#include "InfoMgr/CSystemParamMgr.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "InfoMgr/FileMgr/CStowenWrapper.h"
#include "Log/LogService.h"
#include "Public/CError.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <map>
#include <span>

namespace Vexmira
{

namespace
{

constexpr int64_t kSecondsPerDay = 86400;
constexpr unsigned int kPassIntervalMs = 100;
// A backlog this large is written at once: under a burst the writer would otherwise sit out the pass
// interval while rows pile up, and the batches would only grow.
constexpr size_t kBacklogRows = 2048;
// How long the shut-down waits for a database held by another process, and how often a file found
// free may refuse the batch before the shut-down gives up: a refusal while another process holds the
// file costs the connection's busy wait (a second), so that limit comes first.
constexpr int kDrainMs = 10000;
constexpr int kDrainFreeButRefused = 10;
// One transaction holds the shared connection for at most this many rows or about this long.
constexpr size_t kTransactionRows = 2048;
constexpr auto kTransactionTime = std::chrono::milliseconds(50);

int64_t RunTimeNow()
{
    return static_cast<int64_t>(::time(nullptr));
}

void AppendDeviceChannels(const CHandle<CGroup>& hGroup, std::vector<int32_t>& vecDevices,
                          std::vector<int32_t>& vecChannels)
{
    std::map<int, std::vector<int>> mapChannels;
    hGroup->GetDeviceChannels(mapChannels);
    for (const auto& [iDeviceLSH, vecChannelLSHs] : mapChannels)
    {
        vecDevices.push_back(iDeviceLSH);
        vecChannels.insert(vecChannels.end(), vecChannelLSHs.begin(), vecChannelLSHs.end());
    }
}

// Threads take the queues in turn as they first log, so the first few have one each.
size_t QueueOfThisThread(size_t uQueues)
{
    static std::atomic<size_t> s_uNextThread{0};
    thread_local const size_t t_uThread = s_uNextThread.fetch_add(1, std::memory_order_relaxed);
    return t_uThread % uQueues;
}

void SortUnique(std::vector<int32_t>& vecKeys)
{
    std::sort(vecKeys.begin(), vecKeys.end());
    vecKeys.erase(std::unique(vecKeys.begin(), vecKeys.end()), vecKeys.end());
}

} // namespace

std::atomic<int64_t> CLocalLogMgr::s_i64NextPurgeTime{0};
std::atomic<CLocalLogMgr::TimeSource> CLocalLogMgr::s_pfnTime{nullptr};

CLocalLogMgr::~CLocalLogMgr()
{
    {
        std::lock_guard<std::mutex> lock(m_mtxWake);
        m_bStopping = true;
    }
    m_cvWake.notify_all();
    Stop();
}

void CLocalLogMgr::SetTimeSource(TimeSource pfnTime)
{
    s_pfnTime.store(pfnTime);
}

int64_t CLocalLogMgr::Now()
{
    TimeSource pfnTime = s_pfnTime.load();
    return pfnTime ? pfnTime() : RunTimeNow();
}

int64_t CLocalLogMgr::GetLocalMidnight(int32_t iOffsetDays)
{
    // Days are counted on the calendar: around a daylight-saving change a day lasts 23 or 25 hours,
    // and a step of 86,400 s would land on the same day or skip one.
    const time_t t = static_cast<time_t>(Now());
    struct tm tmLocal = {};
    if (!::localtime_r(&t, &tmLocal))
        return static_cast<int64_t>(t) + static_cast<int64_t>(iOffsetDays) * kSecondsPerDay;
    tmLocal.tm_mday += iOffsetDays;
    tmLocal.tm_hour = 0;
    tmLocal.tm_min = 0;
    tmLocal.tm_sec = 0;
    tmLocal.tm_isdst = -1;
    return static_cast<int64_t>(::mktime(&tmLocal));
}

void CLocalLogMgr::Init()
{
    DeleteExpiredLogs();
    try
    {
        if (!CAlarmLogDataProcess::SeedKeys())
            WriteLog(LOG_ERR, __FILE__, __LINE__, "[qe][CLocalLogMgr::Init]alarm log keys not read");
    }
    catch (const CError& error)
    {
        // Alarms then carry no key and their rows take the table's own.
        WriteLog(LOG_ERR, __FILE__, __LINE__,
                 "[qe][CLocalLogMgr::Init]alarm log keys not read, error: %d, %s", error.GetErrorCodeLevel2(),
                 error.GetErrorMessage());
    }
    {
        std::lock_guard<std::mutex> lock(m_mtxWake);
        m_bStopping = false;
    }
    Start();
}

void CLocalLogMgr::Release()
{
    {
        std::lock_guard<std::mutex> lock(m_mtxWake);
        m_bStopping = true;
    }
    m_cvWake.notify_all();
    Stop();
    // What was queued is written before the module goes. A database locked by another process is
    // waited out for a while, on the file's own lock; rows still unwritten then are counted in the log,
    // not dropped unseen.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kDrainMs);
    int iFreeButRefused = 0;
    while (TakeQueues())
    {
        ExecuteCmds();
        const bool bWaiting = std::any_of(m_batches.begin(), m_batches.end(),
                                          [](const CLogRowQueue& batch) { return !batch.IsEmpty(); });
        if (!bWaiting)
            continue;
        // A file found free that refuses the batch again and again is not held by another process:
        // waiting would not help.
        const bool bFree = std::chrono::steady_clock::now() < deadline &&
                           iFreeButRefused < kDrainFreeButRefused &&
                           GetNetSysDB()->WaitUntilWritable(deadline);
        if (bFree)
        {
            ++iFreeButRefused;
            continue;
        }
        size_t uRows = 0;
        for (CLogRowQueue& batch : m_batches)
        {
            uRows += batch.RowCount();
            batch.Clear();
        }
        WriteLog(LOG_ERR, __FILE__, __LINE__,
                 "[qe][CLocalLogMgr::Release]%zu log rows could not be stored: the database stayed busy",
                 uRows);
        break;
    }
    CAlarmLogDataProcess::ForgetKeys();
}

void CLocalLogMgr::AddAlarmLog(int32_t iDeviceLSH, int32_t iChannelLSH, int32_t iNVRLSH, int32_t iDecoderLSH,
                               int64_t i64HappenTime, int32_t iLogType, const std::string& strContent,
                               const std::string& strDetails, int32_t iCurrentUserLSH, bool bIsSnapshot,
                               int32_t iSnapShotFileLSH, int32_t iLSH)
{
    Queue(CLogRowQueue::AlarmRow{iLSH, iDeviceLSH, iChannelLSH, iNVRLSH, iDecoderLSH, i64HappenTime, iLogType,
                                 strContent, strDetails, iCurrentUserLSH, bIsSnapshot, iSnapShotFileLSH});
}

void CLocalLogMgr::UpdateAlarmLogComment(const std::string& strComment, int32_t iLSH)
{
    AddLocalLogCmd(new CAlarmLogUpdateCommentCmd(strComment, iLSH));
}

void CLocalLogMgr::UpdateAlarmLogComment(const std::string& strComment, const ALARM_LOG_KEY& key)
{
    AddLocalLogCmd(new CAlarmLogUpdateCommentCmd(strComment, key));
}

void CLocalLogMgr::AddOperationLog(int32_t iDeviceLSH, int32_t iGroupLSH, int32_t iStreamLSH,
                                   int64_t i64HappenTime, OperationLogCode iLogType,
                                   const std::string& strContent, int32_t iCurrentUserLSH, bool bIsSnapshot,
                                   int32_t iSnapShotFileLSH, bool bIsClip, int32_t iClipFileLSH)
{
    Queue(CLogRowQueue::OperationRow{iDeviceLSH, iGroupLSH, iStreamLSH, i64HappenTime,
                                     LogCodeNumber(iLogType), strContent, iCurrentUserLSH, bIsSnapshot,
                                     iSnapShotFileLSH, bIsClip, iClipFileLSH});
}

void CLocalLogMgr::AddSystemLog(int64_t i64HappenTime, SystemLogType iLogType, const std::string& strContent,
                                int32_t iCurrentUserLSH)
{
    Queue(CLogRowQueue::SystemRow{i64HappenTime, LogCodeNumber(iLogType), strContent, iCurrentUserLSH});
}

template <typename Row> void CLocalLogMgr::Queue(Row&& row)
{
    CallerQueue& queue = m_queues[QueueOfThisThread(kQueues)];
    std::unique_lock<std::mutex> lock(queue.mtx);
    while (queue.rows.NeedsBlock())
    {
        lock.unlock();
        std::unique_ptr<unsigned char[]> pBlock = CLogRowQueue::NewBlock();
        lock.lock();
        queue.rows.AddSpare(std::move(pBlock));
    }
    // Numbered under the queue's lock: when the worker holds every queue's lock, each number taken so
    // far belongs to a row in a queue.
    const uint64_t u64Seq = m_u64NextSeq.fetch_add(1, std::memory_order_relaxed);
    queue.rows.Push(std::forward<Row>(row), u64Seq);
    lock.unlock();
    if (u64Seq + 1 - m_u64TakenSeq.load(std::memory_order_relaxed) == kBacklogRows)
    {
        // Under the worker's lock, so that the wake-up cannot fall between its check and its wait.
        {
            std::lock_guard<std::mutex> wake(m_mtxWake);
        }
        m_cvWake.notify_one();
    }
}

void CLocalLogMgr::AddLocalLogCmd(CLocalLogCmd* pCmd)
{
    if (pCmd)
        Queue(std::unique_ptr<CLocalLogCmd>(pCmd));
}

bool CLocalLogMgr::TakeQueues()
{
    // Every lock at once, each for a few moves: a row numbered later than one taken is not left behind
    // it in another queue, so each batch is the rows up to some number, whole.
    for (CallerQueue& queue : m_queues)
        queue.mtx.lock();
    bool bRows = false;
    for (size_t i = 0; i < kQueues; ++i)
    {
        CLogRowQueue& batch = m_batches[i];
        CLogRowQueue& rows = m_queues[i].rows;
        if (batch.IsEmpty())
            batch.SwapRows(rows);
        else
            batch.Append(rows);
        batch.GiveSpareTo(rows);
        bRows = bRows || !batch.IsEmpty();
    }
    m_u64TakenSeq.store(m_u64NextSeq.load(std::memory_order_relaxed), std::memory_order_relaxed);
    for (CallerQueue& queue : m_queues)
        queue.mtx.unlock();
    return bRows;
}

bool CLocalLogMgr::CollectAlarmScope(int32_t iGroupLSH, int32_t iStreamLSH, std::vector<int32_t>& vecDevices,
                                     std::vector<int32_t>& vecChannels)
{
    vecDevices.clear();
    vecChannels.clear();
    try
    {
        CGroupMgr* pGroupMgr = CSingleton<CGroupMgr>::GetInstance();
        if (iGroupLSH == -1)
        {
            std::vector<CHandle<CGroup>> vecGroups;
            pGroupMgr->GetAllGroups(vecGroups);
            for (const CHandle<CGroup>& hGroup : vecGroups)
                AppendDeviceChannels(hGroup, vecDevices, vecChannels);
            SortUnique(vecDevices);
            SortUnique(vecChannels);
            return true;
        }
        const CHandle<CGroup> hGroup = pGroupMgr->GetGroupByLSH(iGroupLSH);
        if (hGroup.IsEmpty())
            return false;
        if (iStreamLSH == -1)
        {
            AppendDeviceChannels(hGroup, vecDevices, vecChannels);
            return true;
        }
        const CHandle<CStream> hStream = hGroup->FindStreamByLSH(iStreamLSH);
        if (hStream.IsEmpty())
            return false;
        const CHandle<CChannel> hChannel = hStream->GetChannel();
        const std::shared_ptr<const tagDeviceData> pDevice = hChannel->GetDeviceData();
        if (!pDevice)
            return false;
        vecDevices.push_back(pDevice->LSH);
        vecChannels.push_back(hChannel->GetInfo()->LSH);
        return true;
    }
    catch (const CHandleException&)
    {
        // A group, camera or channel went away while it was read.
        vecDevices.clear();
        vecChannels.clear();
        return false;
    }
}

void CLocalLogMgr::SearchAlarmLog(std::vector<ALARM_LOG_DATA>& vecResult, int32_t iLogType,
                                  int32_t iCurrentUserLSH, int32_t iGroupLSH, int32_t iStreamLSH,
                                  int64_t i64Start, int64_t i64End)
{
    vecResult.clear();
    std::vector<int32_t> vecDevices;
    std::vector<int32_t> vecChannels;
    if (!CollectAlarmScope(iGroupLSH, iStreamLSH, vecDevices, vecChannels))
        return;
    CAlarmLogDataProcess::Select(vecResult, iLogType, iCurrentUserLSH, vecDevices, vecChannels, i64Start,
                                 i64End);
}

void CLocalLogMgr::SearchDecoderAlarmLog(std::vector<ALARM_LOG_DATA>& vecResult, int32_t iLogType,
                                         int32_t iCurrentUserLSH, int64_t i64Start, int64_t i64End)
{
    try
    {
        CAlarmLogDataProcess::Select(vecResult, iLogType, iCurrentUserLSH, i64Start, i64End);
    }
    catch (const CHandleException&)
    {
        // What was appended before the decoder went stays.
    }
}

void CLocalLogMgr::SearchOperationLog(std::vector<tagOperationLogData>& vecResult, int32_t iCategory,
                                      int32_t iCurrentUserLSH, int32_t iGroupLSH, int32_t iStreamLSH,
                                      int64_t i64Start, int64_t i64End)
{
    COperationLogDataProcess::Select(vecResult, iCategory, iCurrentUserLSH, iGroupLSH, iStreamLSH, i64Start,
                                     i64End);
    if (iGroupLSH == -1)
        return;
    std::vector<tagOperationLogData> vecWithoutGroup;
    COperationLogDataProcess::SelectWithoutGroup(vecWithoutGroup, iCategory, iCurrentUserLSH, i64Start,
                                                 i64End);
    vecResult.insert(vecResult.end(), vecWithoutGroup.begin(), vecWithoutGroup.end());
}

void CLocalLogMgr::SearchSystemLog(std::vector<tagSystemLogData>& vecResult, int32_t iLogType,
                                   int32_t iCurrentUserLSH, int64_t i64Start, int64_t i64End)
{
    CSystemLogDataProcess::Select(vecResult, iLogType, iCurrentUserLSH, i64Start, i64End);
}

bool CLocalLogMgr::InitInstance()
{
    WriteLog(LOG_INF, __FILE__, __LINE__, "[qe][CLocalLogMgr::InitInstance]开始线程");
    return true;
}

void CLocalLogMgr::ExitInstance()
{
    WriteLog(LOG_INF, __FILE__, __LINE__, "[qe][CLocalLogMgr::ExitInstance]结束线程");
}

bool CLocalLogMgr::Run()
{
    if (TakeQueues())
        ExecuteCmds();
    std::unique_lock<std::mutex> lock(m_mtxWake);
    m_cvWake.wait_for(lock, std::chrono::milliseconds(kPassIntervalMs),
                      [this]
                      {
                          return m_bStopping || m_u64NextSeq.load(std::memory_order_relaxed) -
                                                        m_u64TakenSeq.load(std::memory_order_relaxed) >=
                                                    kBacklogRows;
                      });
    return !m_bStopping;
}

void CLocalLogMgr::ExecuteCmds()
{
    const std::vector<CLogRowQueue::Row> vecRows = CLogRowQueue::InOrder(m_batches);
    bool bPurge = s_i64NextPurgeTime.load() < Now();
    size_t uAt = 0;
    bool bFirst = true;
    do
    {
        // Between transactions a login or search waiting for the shared connection takes it.
        if (!bFirst)
            GetNetSysDB()->LetWaitersIn(kTransactionTime);
        if (!WriteSlice(vecRows, uAt, bPurge))
        {
            if (bFirst)
                return; // nothing was written: the rows wait for the next pass, before those queued since
            CLogRowQueue::ExecuteEach(std::span(vecRows).subspan(uAt));
            break;
        }
        bFirst = false;
    } while (uAt < vecRows.size());
    for (CLogRowQueue& batch : m_batches)
        batch.Clear();
}

bool CLocalLogMgr::WriteSlice(const std::vector<CLogRowQueue::Row>& vecRows, size_t& uAt, bool& bPurge)
{
    const std::span<const CLogRowQueue::Row> rest =
        std::span(vecRows).subspan(uAt, std::min(vecRows.size() - uAt, kTransactionRows));
    size_t uDone = 0;
    bool bFailed = false;
    bool bCommitted = false;
    bool bBegun = false;
    try
    {
        // Rolled back when it goes out of scope uncommitted, so no error leaves it open.
        CNetSysTransaction transaction;
        bBegun = transaction.IsActive();
        if (bBegun)
        {
            CLogRowQueue::ExecuteUntil(rest, std::chrono::steady_clock::now() + kTransactionTime, uDone);
            if (bPurge)
                DeleteExpiredLogs();
            bCommitted = transaction.Commit();
        }
    }
    catch (const CError& error)
    {
        bFailed = true;
        WriteLog(LOG_ERR, __FILE__, __LINE__,
                 "[qe][CLocalLogMgr::ExecuteCmds]The batch was rolled back, error: %d, %s",
                 error.GetErrorCodeLevel2(), error.GetErrorMessage());
    }
    if (!bBegun)
        return false;
    // A failing row stops the slice at itself.
    const size_t uSlice = std::min(rest.size(), uDone + (bFailed ? 1 : 0));
    if (!bCommitted)
    {
        // A failed row dooms the whole slice; write each row on its own so that it costs only itself.
        CLogRowQueue::ExecuteEach(rest.first(uSlice));
        if (bPurge)
        {
            try
            {
                DeleteExpiredLogs();
            }
            catch (const CError&)
            {
            }
        }
    }
    bPurge = false;
    uAt += uSlice;
    return true;
}

void CLocalLogMgr::DeleteExpiredLogs()
{
    // Set first, so that a failing purge waits for the next midnight instead of dooming every batch.
    s_i64NextPurgeTime.store(GetLocalMidnight(1));
    const CSystemParam* pSystemParam = CSingleton<CSystemParamMgr>::GetInstance()->GetSystemParam();
    if (!pSystemParam)
        return;
    const int32_t iRetentionDays = pSystemParam->GetDataCopy().LogRetentionTime;
    if (iRetentionDays <= 0)
    {
        // A cut-off at or after today's midnight would delete the whole log.
        WriteLog(LOG_ERR, __FILE__, __LINE__,
                 "[qe][CLocalLogMgr::DeleteExpiredLogs]Invalid log retention time: %d", iRetentionDays);
        return;
    }
    const int64_t i64Cutoff = GetLocalMidnight(-iRetentionDays);
    CAlarmLogDataProcess::DeleteBefore(i64Cutoff);
    COperationLogDataProcess::DeleteBefore(i64Cutoff);
    CSystemLogDataProcess::DeleteBefore(i64Cutoff);
    CSingleton<CStowenWrapper>::GetInstance()->DeleteBefore(i64Cutoff);
}

} // namespace Vexmira
