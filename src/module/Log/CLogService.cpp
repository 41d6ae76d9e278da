#include "CLogService.h"

#include "LogService.h"
#include "Public/FileAccess/FileAccess.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <new>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace Vexmira
{

namespace
{
const char* const s_aszLevelNames[] = {"DISABLE", "ERR", "DBG", "INF"};
const char s_szDefaultDir[] = "sdklog/";
const char s_szFilePrefix[] = "ClientLog_";

// Set while a thread reports a failed queue insert, so that report cannot recurse.
thread_local bool t_bReportingPushFailure = false;

// "ClientLog_<k>.log" or "ClientLog_<k>_W.log": the number k, 0 when the name is neither.
uint32_t ParseLogNumber(const std::string& strName, bool& bWriting)
{
    const size_t uPrefix = sizeof(s_szFilePrefix) - 1;
    if (strName.compare(0, uPrefix, s_szFilePrefix) != 0)
        return 0;
    size_t uPos = uPrefix;
    uint32_t uNumber = 0;
    size_t uDigits = 0;
    while (uPos < strName.size() && strName[uPos] >= '0' && strName[uPos] <= '9')
    {
        // Nine digits at most: no overflow, and the next number still fits.
        if (++uDigits > 9)
            return 0;
        uNumber = uNumber * 10 + static_cast<uint32_t>(strName[uPos] - '0');
        ++uPos;
    }
    if (uDigits == 0)
        return 0;
    const std::string strRest = strName.substr(uPos);
    if (strRest == ".log")
        bWriting = false;
    else if (strRest == "_W.log")
        bWriting = true;
    else
        return 0;
    return uNumber;
}

// Outside texts (device names, peers' messages) reach lines through the caller's arguments: a line
// break or terminal control in them must not start a line of their own making.
void ReplaceControlCharacters(char* pText, uint32_t uLength)
{
    for (uint32_t i = 0; i < uLength; ++i)
    {
        const auto c = static_cast<unsigned char>(pText[i]);
        if (c < 0x20 || c == 0x7F)
            pText[i] = '?';
        // C1 controls, U+0080 to U+009F, are C2 80 to C2 9F in UTF-8.
        else if (c == 0xC2 && i + 1 < uLength && static_cast<unsigned char>(pText[i + 1]) >= 0x80 &&
                 static_cast<unsigned char>(pText[i + 1]) <= 0x9F)
        {
            pText[i] = '?';
            pText[++i] = '?';
        }
    }
}
} // namespace

CLogService::CLogService() = default;

CLogService::~CLogService()
{
    // Queued lines are still written; lines of objects that outlive the service are refused at once.
    m_bStartRefused.store(true);
    Stop(true);
    m_bConsoleOn.store(false);
    m_bDebuggerOn.store(false);
    KOLT_Guard guard(m_FileLock);
    CloseFileLocked();
    CloseDirLocked();
}

CLogService* CLogService::GetInstance()
{
    static CLogService s_instance;
    return &s_instance;
}

int32_t CLogService::Start()
{
    KOLT_Guard guard(m_StateLock);
    if (m_bStarted.load())
        return 0;
    if (m_bStartRefused.load())
        return -2;
    {
        KOLT_Guard queueGuard(m_QueueLock);
        if (!m_pBuffer)
        {
            m_pBuffer = static_cast<char*>(std::malloc(BUFFER_SIZE));
            if (!m_pBuffer)
                return -1;
        }
        m_pWritePos = m_pBuffer;
        m_uFreeBytes = BUFFER_SIZE;
        m_Queue.clear();
        m_uQueuedCount = 0;
        m_uWrittenCount = 0;
    }
    m_iStopRequested.store(0);
    m_bDropQueued.store(false);
    m_hWriteThread = KOLT_Thread_Create(&CLogService::WriteThread, this, WRITER_STACK_SIZE);
    if (!m_hWriteThread)
        return -1;
    m_bStarted.store(true);
    return 0;
}

int32_t CLogService::Stop(bool bWait)
{
    KOLT_Guard guard(m_StateLock);
    if (!m_bStarted.load())
        return 0;
    {
        // Under the queue lock, so no line is accepted after the writer's last look at the queue.
        KOLT_Guard queueGuard(m_QueueLock);
        m_bStarted.store(false);
        m_bDropQueued.store(!bWait);
        m_iStopRequested.store(1);
    }
    m_cvQueue.notify_all();
    if (m_hWriteThread)
    {
        KOLT_Thread_Wait(m_hWriteThread);
        m_hWriteThread = nullptr;
    }
    SetFileTarget(false, nullptr, 0, true);
    KOLT_Guard queueGuard(m_QueueLock);
    m_Queue.clear();
    std::free(m_pBuffer);
    m_pBuffer = nullptr;
    m_pWritePos = nullptr;
    m_uFreeBytes = 0;
    return 0;
}

int32_t CLogService::SetFileTarget(bool bOn, const char* pszDir, uint32_t uMaxSize, bool bWrap)
{
    KOLT_Guard guard(m_FileLock);
    if (!bOn)
    {
        CloseFileLocked();
        CloseDirLocked();
        m_bFileOn.store(false);
        m_szDirectory[0] = 0;
        m_uMaxFileSize = 0;
        m_bWrapNumbering = true;
        return 0;
    }
    const int32_t iResult = SetLogDir(pszDir, uMaxSize);
    if (iResult == 0)
    {
        m_bWrapNumbering = bWrap;
        ContinueNumberingLocked();
    }
    return iResult;
}

int32_t CLogService::SetLogDir(const char* pszDir, uint32_t uMaxSize)
{
    KOLT_Guard guard(m_FileLock);
    if (pszDir && std::strlen(pszDir) > MAX_DIR_LENGTH)
        return -6;
    // Lines must not go on into a file of the former folder, nor be renamed into the new one.
    CloseFileLocked();
    CloseDirLocked();
    const char* pszSource = pszDir ? pszDir : s_szDefaultDir;
    std::snprintf(m_szDirectory, sizeof(m_szDirectory), "%s", pszSource);
    size_t uLength = std::strlen(m_szDirectory);
    for (size_t i = 0; i < uLength; ++i)
    {
        if (m_szDirectory[i] == '\\')
            m_szDirectory[i] = '/';
    }
    if (uLength == 0 || m_szDirectory[uLength - 1] != '/')
    {
        m_szDirectory[uLength] = '/';
        m_szDirectory[uLength + 1] = 0;
    }
    m_uMaxFileSize = uMaxSize ? uMaxSize : DEFAULT_MAX_FILE_SIZE;
    // The log tells what the user watched and when: the folder is the user's alone.
    MakePrivateDir(m_szDirectory);
    OpenDirLocked();
    m_bFileOn.store(true);
    return 0;
}

int32_t CLogService::PushMessage(const char* pData, uint32_t uLength)
{
    bool bQueueFailed = false;
    bool bWakeWriter = false;
    {
        KOLT_Guard guard(m_QueueLock);
        if (!m_bStarted.load() || !m_pBuffer)
            return -2;
        if (m_uFreeBytes == BUFFER_SIZE)
            m_pWritePos = m_pBuffer; // nothing in use: start from the front again
        const uint32_t uTail = static_cast<uint32_t>(m_pBuffer + BUFFER_SIZE - m_pWritePos);
        const bool bWrapAround = uTail < uLength;
        // The skipped end of the buffer stays in use until the writer has passed this line.
        const uint32_t uUsed = uLength + (bWrapAround ? uTail : 0);
        if (uUsed < uLength || m_uFreeBytes < uUsed)
            return -4;
        char* pTarget = bWrapAround ? m_pBuffer : m_pWritePos;
        std::memcpy(pTarget, pData, uLength);
        try
        {
            m_Queue.push_back(QueuedLine{pTarget, uLength, uUsed});
            m_pWritePos = pTarget + uLength;
            m_uFreeBytes -= uUsed;
            ++m_uQueuedCount;
            bWakeWriter = m_bWriterWaiting;
        }
        catch (const std::bad_alloc&)
        {
            bQueueFailed = true;
        }
    }
    if (bWakeWriter)
        m_cvQueue.notify_all();
    if (!bQueueFailed)
        return 0;
    if (!t_bReportingPushFailure)
    {
        t_bReportingPushFailure = true;
        WriteLog(LOG_ERR, __FILE__, __LINE__, "push_back allo exception");
        t_bReportingPushFailure = false;
    }
    return -4;
}

int32_t CLogService::WriteLogV(int32_t iLevel, const char* pszFile, int32_t iLine, const char* pszFormat,
                               va_list args)
{
    (void)iLine;
    if (!pszFile || !pszFormat)
        return -6;
    if (iLevel > m_iLevel.load())
        return -3;
    // Only the named levels have a name to write.
    if (iLevel < 0 || iLevel > 3)
        return -3;
    if (!IsAnyTargetOn())
        return -5;
    if (!m_bStarted.load())
    {
        const int32_t iResult = Start();
        if (iResult != 0)
            return iResult;
    }

    char szLine[LINE_BUFFER_SIZE];
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    const int iHeader =
        std::snprintf(szLine, sizeof(szLine), "[%04u-%02u-%02u %02u:%02u:%02u.%03u][%s] ",
                      static_cast<unsigned>(local.tm_year + 1900), static_cast<unsigned>(local.tm_mon + 1),
                      static_cast<unsigned>(local.tm_mday), static_cast<unsigned>(local.tm_hour),
                      static_cast<unsigned>(local.tm_min), static_cast<unsigned>(local.tm_sec),
                      static_cast<unsigned>(now.tv_nsec / 1000000), s_aszLevelNames[iLevel]);
    if (iHeader < 0 || static_cast<uint32_t>(iHeader) + 3 > sizeof(szLine))
        return -7;
    const int iText =
        std::vsnprintf(szLine + iHeader, sizeof(szLine) - static_cast<size_t>(iHeader), pszFormat, args);
    if (iText < 0)
        return -7;
    const uint32_t uEnd = static_cast<uint32_t>(iHeader) + static_cast<uint32_t>(iText);
    if (uEnd + 3 > sizeof(szLine))
        return -7;
    ReplaceControlCharacters(szLine + iHeader, static_cast<uint32_t>(iText));
    szLine[uEnd] = '\r';
    szLine[uEnd + 1] = '\n';
    szLine[uEnd + 2] = 0;
    return PushMessage(szLine, uEnd + 3);
}

void* CLogService::WriteThread(void* pParam)
{
    static_cast<CLogService*>(pParam)->WriteLoop();
    return nullptr;
}

void CLogService::WriteLoop()
{
    for (;;)
    {
        QueuedLine line{};
        {
            std::unique_lock<KOLT_Mutex> lock(m_QueueLock);
            if (m_Queue.empty() && m_iStopRequested.load() == 0)
            {
                m_bWriterWaiting = true;
                m_cvQueue.wait(lock, [this] { return !m_Queue.empty() || m_iStopRequested.load() != 0; });
                m_bWriterWaiting = false;
            }
            if (m_iStopRequested.load() != 0 && (m_Queue.empty() || m_bDropQueued.load()))
                break;
            line = m_Queue.front();
            m_Queue.pop_front();
        }
        if (m_bConsoleOn.load())
        {
            std::fputs(line.pData, stdout);
            std::fflush(stdout);
        }
        if (m_bDebuggerOn.load())
            KOLT_OutputDebug("%s", line.pData);
        WriteFile(line.pData, line.uLength - 1);
        bool bFlushWaits = false;
        {
            KOLT_Guard guard(m_QueueLock);
            m_uFreeBytes += line.uUsed;
            ++m_uWrittenCount;
            bFlushWaits = m_uFlushWaiters != 0;
        }
        if (bFlushWaits)
            m_cvQueue.notify_all();
    }
}

void CLogService::Flush()
{
    KOLT_Guard stateGuard(m_StateLock);
    std::unique_lock<KOLT_Mutex> lock(m_QueueLock);
    const uint64_t uTarget = m_uQueuedCount;
    ++m_uFlushWaiters;
    m_cvQueue.wait(lock, [this, uTarget] { return m_uWrittenCount >= uTarget || !m_bStarted.load(); });
    --m_uFlushWaiters;
}

int32_t CLogService::WriteFile(const char* pData, uint32_t uLength)
{
    KOLT_Guard guard(m_FileLock);
    if (!m_bFileOn.load())
        return 0;
    if (m_hFile >= 0 && IsFullLocked(uLength))
        FinishFileLocked();
    if (m_hFile < 0)
    {
        if (OpenFileLocked() != 0)
            return -8;
        // A file left open by an earlier run is continued; it may be full already.
        if (IsFullLocked(uLength))
        {
            FinishFileLocked();
            if (OpenFileLocked() != 0)
                return -8;
        }
    }
    KOLT_WriteFile(m_hFile, pData, uLength, nullptr);
    return 0;
}

bool CLogService::IsFullLocked(uint32_t uLength) const
{
    KOLT_FILE_STAT stat{};
    if (KOLT_FileStat(m_hFile, &stat) != 0)
        return false;
    // An empty file takes any line, so an oversized line does not leave empty files behind.
    return stat.size > 0 && stat.size + uLength > m_uMaxFileSize;
}

void CLogService::CloseFileLocked()
{
    if (m_hFile >= 0)
    {
        KOLT_CloseFile(m_hFile);
        m_hFile = -1;
    }
}

void CLogService::CloseDirLocked()
{
    if (m_iDirFd >= 0)
    {
        ::close(m_iDirFd);
        m_iDirFd = -1;
    }
}

bool CLogService::OpenDirLocked()
{
    if (m_iDirFd >= 0)
        return true;
    // Names inside the folder are then reached from it alone, whatever happens to the path meanwhile.
    m_iDirFd = ::open(m_szDirectory, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return m_iDirFd >= 0;
}

void CLogService::FinishFileLocked()
{
    CloseFileLocked();
    char szWriting[300];
    char szFinished[300];
    FileName(szWriting, sizeof(szWriting), true, false);
    FileName(szFinished, sizeof(szFinished), false, false);
    if (m_iDirFd >= 0)
        ::renameat(m_iDirFd, szWriting, m_iDirFd, szFinished);
    m_uFileNumber = m_bWrapNumbering ? (m_uFileNumber + 1) % WRAP_MODULUS : m_uFileNumber + 1;
}

int32_t CLogService::OpenFileLocked()
{
    char szWriting[300];
    char szFinished[300];
    FileName(szWriting, sizeof(szWriting), true, false);
    FileName(szFinished, sizeof(szFinished), false, false);
    int fd = -1;
    if (OpenDirLocked())
    {
        // A link put in place of a log name goes, never what it points to.
        ::unlinkat(m_iDirFd, szFinished, 0);
        fd = ::openat(m_iDirFd, szWriting,
                      O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    }
    struct stat info
    {
    };
    // Lines are appended only to a plain file of the user's own that no other name shares: never to a
    // file a link or a FIFO leads to.
    if (fd >= 0 && (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid() ||
                    info.st_nlink != 1))
    {
        ::close(fd);
        fd = -1;
    }
    if (fd < 0)
    {
        FileName(szWriting, sizeof(szWriting), true, true);
        KOLT_OutputDebug("LogService OpenFile[%s] failed", szWriting);
        return -8;
    }
    // A file left by an earlier version may be readable by others.
    if ((info.st_mode & 077) != 0)
        ::fchmod(fd, 0600);
    ::fcntl(fd, F_SETFL, O_APPEND);
    m_hFile = fd;
    return 0;
}

void CLogService::FileName(char* pszOut, uint32_t uSize, bool bWriting, bool bWithDirectory) const
{
    std::snprintf(pszOut, uSize, "%s%s%u%s", bWithDirectory ? m_szDirectory : "", s_szFilePrefix,
                  m_uFileNumber + 1, bWriting ? "_W.log" : ".log");
}

// Earlier runs' files stay: numbering goes on after the highest number in the folder, and a file
// left open ("_W") by an earlier run is continued.
void CLogService::ContinueNumberingLocked()
{
    uint32_t uHighestFinished = 0;
    uint32_t uHighestWriting = 0;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(m_szDirectory, ec), end; !ec && it != end; it.increment(ec))
    {
        bool bWriting = false;
        const uint32_t uNumber = ParseLogNumber(it->path().filename().string(), bWriting);
        if (uNumber == 0)
            continue;
        uint32_t& uHighest = bWriting ? uHighestWriting : uHighestFinished;
        if (uNumber > uHighest)
            uHighest = uNumber;
    }
    if (m_bWrapNumbering)
    {
        // With wrapping the highest number is not the newest; the open file marks where the last run was.
        if (uHighestWriting > 0)
            m_uFileNumber = (uHighestWriting - 1) % WRAP_MODULUS;
        else
            m_uFileNumber = uHighestFinished % WRAP_MODULUS;
    }
    else if (uHighestWriting > uHighestFinished)
        m_uFileNumber = uHighestWriting - 1;
    else
        m_uFileNumber = uHighestFinished;
}

} // namespace Vexmira
