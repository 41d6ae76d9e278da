#pragma once

#include "CLocalLogCmd.h"
#include "CLogRowQueue.h"
#include "DataProcess/CAlarmLogDataProcess.h"
#include "DataProcess/COperationLogDataProcess.h"
#include "DataProcess/CSystemLogDataProcess.h"
#include "LogCodes.h"
#include "Public/CBaseThread.h"
#include "Public/CNoncopyable.h"
#include "Public/CSingleton.h"

#include <kolt/Kolt.h>

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Vexmira
{

// The one writer of the local alarm, operation and system logs. Any thread queues rows; the worker
// writes the whole queue in one transaction every 100 ms, in the order the rows were queued, and
// after each local midnight deletes the rows older than the retention period. A calling thread appends
// to a queue of its own (threads share a queue only beyond the number of queues), so callers never wait
// for one another; each row takes a sequence number as it is appended. The worker takes every queue
// out at once, which catches every row numbered so far, and writes them in number order without the
// locks.
class CLocalLogMgr : public CSingleton<CLocalLogMgr>, private CNoncopyable, public CBaseThread
{
    friend class CSingleton<CLocalLogMgr>;

public:
    // Seconds since 1970.
    using TimeSource = int64_t (*)();

    // Purges once on the calling thread, starts handing out alarm-log keys, then starts the worker.
    void Init();
    // Stops the worker, writes what is still queued on the calling thread, then hands out no more keys.
    void Release();

    // iLSH: the key the row takes, handed out ahead (CAlarmInfo::GetLogLSH); -1 takes one on writing.
    void AddAlarmLog(int32_t iDeviceLSH, int32_t iChannelLSH, int32_t iNVRLSH, int32_t iDecoderLSH,
                     int64_t i64HappenTime, int32_t iLogType, const std::string& strContent,
                     const std::string& strDetails, int32_t iCurrentUserLSH, bool bIsSnapshot,
                     int32_t iSnapShotFileLSH, int32_t iLSH = -1);
    // The comment of the alarm-log row with that key, stored whole: what the alarm list keeps of an
    // alarm whose key was handed out.
    void UpdateAlarmLogComment(const std::string& strComment, int32_t iLSH);
    // The comment of the rows of one alarm, matched on what the alarm log wrote of it and not on the
    // user signed in then, so that a note survives a change of user. For alarms without a key: it
    // cannot tell apart two alarms alike in one second.
    void UpdateAlarmLogComment(const std::string& strComment, const ALARM_LOG_KEY& key);
    void AddOperationLog(int32_t iDeviceLSH, int32_t iGroupLSH, int32_t iStreamLSH, int64_t i64HappenTime,
                         OperationLogCode iLogType, const std::string& strContent, int32_t iCurrentUserLSH,
                         bool bIsSnapshot, int32_t iSnapShotFileLSH, bool bIsClip, int32_t iClipFileLSH);
    void AddSystemLog(int64_t i64HappenTime, SystemLogType iLogType, const std::string& strContent,
                      int32_t iCurrentUserLSH);
    // Takes ownership; null is ignored.
    void AddLocalLogCmd(CLocalLogCmd* pCmd);

    // Synchronous searches on the caller's thread; -1 filters mean any. Rows still queued are not found.
    // The alarm rows of the cameras of every group, of one group or of one camera of it (the
    // device-level rows of their devices included); empty when the group or camera is gone.
    void SearchAlarmLog(std::vector<ALARM_LOG_DATA>& vecResult, int32_t iLogType, int32_t iCurrentUserLSH,
                        int32_t iGroupLSH, int32_t iStreamLSH, int64_t i64Start, int64_t i64End);
    // The devices and channels of the cameras of every group (-1), of one group or of one camera of it,
    // each sorted without duplicates; false when the group or camera is gone.
    static bool CollectAlarmScope(int32_t iGroupLSH, int32_t iStreamLSH, std::vector<int32_t>& vecDevices,
                                  std::vector<int32_t>& vecChannels);
    void SearchDecoderAlarmLog(std::vector<ALARM_LOG_DATA>& vecResult, int32_t iLogType,
                               int32_t iCurrentUserLSH, int64_t i64Start, int64_t i64End);
    // With a group, the entries of the category, user and period logged without a group follow.
    void SearchOperationLog(std::vector<tagOperationLogData>& vecResult, int32_t iCategory,
                            int32_t iCurrentUserLSH, int32_t iGroupLSH, int32_t iStreamLSH, int64_t i64Start,
                            int64_t i64End);
    void SearchSystemLog(std::vector<tagSystemLogData>& vecResult, int32_t iLogType, int32_t iCurrentUserLSH,
                         int64_t i64Start, int64_t i64End);

    bool InitInstance() override;
    void ExitInstance() override;
    bool Run() override;

    // The clock that decides when and what the purge deletes; null restores the C run-time's.
    static void SetTimeSource(TimeSource pfnTime);

private:
    CLocalLogMgr() = default;
    // Frees what was queued after Release; nothing is written any more.
    ~CLocalLogMgr() override;

    static constexpr size_t kQueues = 8;
    struct alignas(64) CallerQueue
    {
        std::mutex mtx;
        CLogRowQueue rows;
    };

    // Writes the batches and empties them; batches that could not begin stay, ahead of the rows
    // queued since.
    void ExecuteCmds();
    // Writes rows from uAt in one transaction of limited length (with the purge when due) and moves uAt
    // past them; false, nothing written, when the transaction could not begin.
    bool WriteSlice(const std::vector<CLogRowQueue::Row>& vecRows, size_t& uAt, bool& bPurge);
    // Moves the rows of every queue behind the batches'; spare blocks go back to the queues. True when
    // the batches hold rows.
    bool TakeQueues();
    template <typename Row> void Queue(Row&& row);
    void DeleteExpiredLogs();
    static int64_t Now();
    // Local midnight of the day that lies iOffsetDays from now.
    static int64_t GetLocalMidnight(int32_t iOffsetDays);

    std::array<CallerQueue, kQueues> m_queues;
    // The next row's sequence number, taken under its queue's lock.
    std::atomic<uint64_t> m_u64NextSeq{0};
    // The next sequence number when the worker last took the queues.
    std::atomic<uint64_t> m_u64TakenSeq{0};
    std::mutex m_mtxWake;
    // Wakes the worker early when it is to stop, or when a backlog is waiting.
    std::condition_variable m_cvWake;
    bool m_bStopping = false; // guarded by m_mtxWake
    // The worker's batches, one for each queue, kept between passes for their blocks.
    std::array<CLogRowQueue, kQueues> m_batches;

    // The local midnight after which the next purge runs; 0 until the first purge.
    static std::atomic<int64_t> s_i64NextPurgeTime;
    static std::atomic<TimeSource> s_pfnTime;
};

} // namespace Vexmira
