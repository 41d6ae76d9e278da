#pragma once

#include <kolt/Kolt.h>

#include <atomic>
#include <condition_variable>
#include <cstdarg>
#include <cstdint>
#include <deque>

namespace Vexmira
{

// The process-wide text log: callers copy formatted lines into a ring buffer, one writer thread
// hands them to the console, the debugger output and the rotating files.
class CLogService
{
public:
    static constexpr uint32_t BUFFER_SIZE = 2097152;
    static constexpr uint32_t LINE_BUFFER_SIZE = 10240;
    static constexpr uint32_t DEFAULT_MAX_FILE_SIZE = 2097152;
    static constexpr uint32_t WRITER_STACK_SIZE = 131072;
    static constexpr uint32_t MAX_DIR_LENGTH = 256;
    static constexpr uint32_t WRAP_MODULUS = 100;

    CLogService();
    virtual ~CLogService();
    CLogService(const CLogService&) = delete;
    CLogService& operator=(const CLogService&) = delete;

    static CLogService* GetInstance();

    int32_t Start();
    // bWait: the writer first writes every queued line; otherwise queued lines are dropped.
    // Either way the writer has ended when Stop returns, so the buffer can go.
    int32_t Stop(bool bWait);
    int32_t SetFileTarget(bool bOn, const char* pszDir, uint32_t uMaxSize, bool bWrap);
    int32_t SetLogDir(const char* pszDir, uint32_t uMaxSize);
    int32_t PushMessage(const char* pData, uint32_t uLength);
    virtual int32_t WriteFile(const char* pData, uint32_t uLength);
    // Returns once every line queued before the call has been handed to the targets.
    void Flush();

    // Formats one line and queues it (the body of WriteLog).
    int32_t WriteLogV(int32_t iLevel, const char* pszFile, int32_t iLine, const char* pszFormat,
                      va_list args);

    void SetLevel(int32_t iLevel) { m_iLevel.store(iLevel); }
    int32_t GetLevel() const { return m_iLevel.load(); }
    void SetConsoleOn(bool bOn) { m_bConsoleOn.store(bOn); }
    void SetDebuggerOn(bool bOn) { m_bDebuggerOn.store(bOn); }
    bool IsFileOn() const { return m_bFileOn.load(); }
    bool IsAnyTargetOn() const { return m_bConsoleOn.load() || m_bDebuggerOn.load() || m_bFileOn.load(); }
    void SetStartRefused(bool bRefused) { m_bStartRefused.store(bRefused); }
    bool IsStarted() const { return m_bStarted.load(); }

protected:
    struct QueuedLine
    {
        char* pData;
        uint32_t uLength; // with the terminating zero byte
        uint32_t uUsed;   // length plus the buffer end skipped before it
    };

    static void* WriteThread(void* pParam);
    void WriteLoop();
    void CloseFileLocked();
    void CloseDirLocked();
    bool OpenDirLocked();
    void FinishFileLocked();
    int32_t OpenFileLocked();
    bool IsFullLocked(uint32_t uLength) const;
    void ContinueNumberingLocked();
    void FileName(char* pszOut, uint32_t uSize, bool bWriting, bool bWithDirectory) const;

    std::atomic<bool> m_bStarted{false};
    std::atomic<int32_t> m_iLevel{3};
    KOLT_Mutex m_StateLock;
    std::atomic<bool> m_bStartRefused{false};
    std::atomic<bool> m_bConsoleOn{false};
    std::atomic<bool> m_bDebuggerOn{false};
    std::atomic<bool> m_bFileOn{false};
    KOLT_HANDLE m_hWriteThread = nullptr;
    std::atomic<int32_t> m_iStopRequested{0};
    std::atomic<bool> m_bDropQueued{false};

    KOLT_Mutex m_QueueLock;
    char* m_pBuffer = nullptr;
    char* m_pWritePos = nullptr;
    uint32_t m_uFreeBytes = 0;
    std::deque<QueuedLine> m_Queue;
    uint64_t m_uQueuedCount = 0;
    uint64_t m_uWrittenCount = 0;
    // Under m_QueueLock: a line queued, a line written or a stop asked is told to whoever waits for it.
    std::condition_variable_any m_cvQueue;
    bool m_bWriterWaiting = false;
    uint32_t m_uFlushWaiters = 0;

    KOLT_Mutex m_FileLock;
    KOLT_FILE m_hFile = -1;
    int m_iDirFd = -1; // the log folder, opened when the file target is turned on
    uint32_t m_uFileNumber = 0;
    bool m_bWrapNumbering = true;
    uint32_t m_uMaxFileSize = 0;
    char m_szDirectory[260] = {};
};

} // namespace Vexmira
