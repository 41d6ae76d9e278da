#pragma once
// Portable runtime: threads, locks, semaphores, time, files, name resolution and system figures.
// A C-style interface with a few C++ lock classes, as its callers expect.

#include <cstddef>
#include <cstdint>
#include <mutex>

#if defined(__GNUC__)
#define KOLT_PRINTF(a, b) __attribute__((format(printf, a, b)))
#else
#define KOLT_PRINTF(a, b)
#endif

using KOLT_HANDLE = void*;
using KOLT_THREAD_PROC = void* (*)(void* param);

// ---- locks ---------------------------------------------------------------------------------
// Re-entrant: handles, NVRs, decoders and servers lock their mutex again while holding it.
class KOLT_Mutex
{
public:
    KOLT_Mutex() = default;
    KOLT_Mutex(const KOLT_Mutex&) {}
    KOLT_Mutex& operator=(const KOLT_Mutex&) { return *this; }
    int Lock();
    int Unlock();
    bool TryLock();
    // std lock concept, so std::lock_guard / std::unique_lock work too
    void lock() { m_mutex.lock(); }
    void unlock() { m_mutex.unlock(); }
    bool try_lock() { return m_mutex.try_lock(); }

private:
    std::recursive_mutex m_mutex;
};

class KOLT_Guard
{
public:
    explicit KOLT_Guard(KOLT_Mutex& mutex) : m_pMutex(&mutex) { m_pMutex->Lock(); }
    explicit KOLT_Guard(KOLT_Mutex* mutex) : m_pMutex(mutex)
    {
        if (m_pMutex)
            m_pMutex->Lock();
    }
    ~KOLT_Guard() { Release(); }
    KOLT_Guard(const KOLT_Guard&) = delete;
    KOLT_Guard& operator=(const KOLT_Guard&) = delete;
    void Release()
    {
        if (m_pMutex)
        {
            m_pMutex->Unlock();
            m_pMutex = nullptr;
        }
    }

private:
    KOLT_Mutex* m_pMutex;
};

// Handle-style mutex for C callers; also re-entrant.
using KOLT_MUTEX = KOLT_HANDLE;
int KOLT_MutexCreate(KOLT_MUTEX* mutex);
int KOLT_MutexLock(KOLT_MUTEX* mutex);
int KOLT_MutexUnlock(KOLT_MUTEX* mutex);
int KOLT_MutexDestroy(KOLT_MUTEX* mutex);

// ---- semaphores ----------------------------------------------------------------------------
using KOLT_SEM = KOLT_HANDLE;
int KOLT_SemCreate(KOLT_SEM* sem, unsigned int initCount); // 0 or -1
int KOLT_SemPost(KOLT_SEM* sem);
int KOLT_SemWait(KOLT_SEM* sem);                              // waits without a limit
int KOLT_SemTimedWait(KOLT_SEM* sem, unsigned int timeoutMs); // 0 taken, -1 timed out or failed
int KOLT_SemDestroy(KOLT_SEM* sem);

class KOLT_Sema
{
public:
    explicit KOLT_Sema(unsigned int initCount = 0) { KOLT_SemCreate(&m_sem, initCount); }
    ~KOLT_Sema() { KOLT_SemDestroy(&m_sem); }
    KOLT_Sema(const KOLT_Sema&) = delete;
    KOLT_Sema& operator=(const KOLT_Sema&) = delete;
    int Post() { return KOLT_SemPost(&m_sem); }
    int Wait() { return KOLT_SemWait(&m_sem); }
    int TimedWait(unsigned int timeoutMs) { return KOLT_SemTimedWait(&m_sem, timeoutMs); }

private:
    KOLT_SEM m_sem = nullptr;
};

// ---- events --------------------------------------------------------------------------------
using KOLT_EVENT = KOLT_HANDLE;
int KOLT_EventCreate(KOLT_EVENT* event, bool manualReset, bool initialState);
int KOLT_EventSet(KOLT_EVENT* event);
int KOLT_EventReset(KOLT_EVENT* event);
int KOLT_EventWait(KOLT_EVENT* event, int timeoutMs); // -1 waits without a limit; 0 signalled, -1 not
int KOLT_EventDestroy(KOLT_EVENT* event);

// ---- threads -------------------------------------------------------------------------------
KOLT_HANDLE KOLT_Thread_Create(KOLT_THREAD_PROC proc, void* param, unsigned int stackSize); // 0 on failure
int KOLT_Thread_Wait(KOLT_HANDLE thread);   // joins and frees the handle: 0 or -1
int KOLT_Thread_Detach(KOLT_HANDLE thread); // frees the handle without joining
void KOLT_Thread_Exit();                    // ends the current thread (returns from the procedure)
int32_t KOLT_Thread_GetSelfId();

// Thread pool: a fixed number of workers taking jobs in order.
using KOLT_JOB_PROC = void* (*)(void* param);
KOLT_HANDLE KOLT_ThreadPool_CreateEx(unsigned int threads, unsigned int stackSize, unsigned int maxQueued);
int KOLT_ThreadPool_WorkEx(KOLT_HANDLE pool, KOLT_JOB_PROC job, void* param, int waitIfFull);
int KOLT_ThreadPool_Destroy(KOLT_HANDLE pool); // waits for queued and running jobs

// ---- time ----------------------------------------------------------------------------------
void KOLT_Sleep(unsigned int ms);
uint32_t KOLT_GetTimeTick();   // milliseconds of a steady clock, wraps
uint64_t KOLT_GetTimeTick64(); // milliseconds of a steady clock
// Calendar time in seconds since 1970: the system clock, or the source a simulated world installs
// (null puts the system clock back).
using KOLT_TIME_SOURCE = int64_t (*)();
int64_t KOLT_GetCalendarTime();
void KOLT_SetTimeSource(KOLT_TIME_SOURCE source);

// ---- debugger output -----------------------------------------------------------------------
// Goes to standard error, never to the log files.
void KOLT_OutputDebug(const char* format, ...) KOLT_PRINTF(1, 2);

// ---- errors --------------------------------------------------------------------------------
int KOLT_GetLastError(); // errno of the calling thread's last failed call

// ---- files ---------------------------------------------------------------------------------
enum : uint32_t
{
    KOLT_FILE_READ = 0x1,
    KOLT_FILE_WRITE = 0x2,
    KOLT_FILE_CREATE = 0x4,
    KOLT_FILE_APPEND = 0x8,
    KOLT_FILE_TRUNCATE = 0x10,
};
enum : uint32_t
{
    KOLT_ATTR_READONLY = 0x1000, // open for reading only; nothing is changed
    KOLT_ATTR_KEEP = 0x2000,     // existing content stays
};
enum : int
{
    KOLT_SEEK_SET = 0,
    KOLT_SEEK_CUR = 1,
    KOLT_SEEK_END = 2,
};
using KOLT_FILE = int; // -1 when not open

struct KOLT_FILE_STAT
{
    uint64_t size;
    int64_t modifyTime; // seconds since 1970
    bool isDir;
};

KOLT_FILE KOLT_OpenFile(const char* path, uint32_t flags, uint32_t mode);
int KOLT_CloseFile(KOLT_FILE file);
int KOLT_ReadFile(KOLT_FILE file, void* buffer, uint32_t length, uint32_t* read);
int KOLT_WriteFile(KOLT_FILE file, const void* buffer, uint32_t length, uint32_t* written);
int KOLT_FileSeek(KOLT_FILE file, int64_t offset, int whence, int64_t* newPos);
int KOLT_FileStat(KOLT_FILE file, KOLT_FILE_STAT* stat);
int KOLT_PathStat(const char* path, KOLT_FILE_STAT* stat);
int KOLT_DeleteFile(const char* path); // 0 on success
int KOLT_RenameFile(const char* from, const char* to);
int KOLT_CopyFile(const char* from, const char* to, int failIfExists); // 0 or -1
int KOLT_AccessFile(const char* path, int mode); // 0 exists (mode 0) or is accessible; -1 otherwise
int KOLT_MakeDir(const char* path);              // creates missing parents too; an existing folder is fine
int KOLT_GetCurExePath(char* buffer, uint32_t size); // full path of the executable; 0 or -1

// ---- dynamic libraries -------------------------------------------------------------------
KOLT_HANDLE KOLT_LoadDSo(const char* path);
void* KOLT_GetDsoSym(KOLT_HANDLE dso, const char* name);
int KOLT_UnloadDSo(KOLT_HANDLE dso);

// ---- network names -------------------------------------------------------------------------
enum : int
{
    KOLT_AF_INET = 2,
    KOLT_AF_INET6 = 10,
};
// 1 when the text is a literal address of the family, -1 otherwise.
int KOLT_InetPton(int family, const char* text, void* out);

struct KOLT_ADDRINFO
{
    int family;          // KOLT_AF_INET or KOLT_AF_INET6
    uint8_t address[16]; // network byte order; 4 bytes used for IPv4
    KOLT_ADDRINFO* next;
};
int KOLT_GetAddrInfo(const char* host, KOLT_ADDRINFO** result); // 0 or -1
void KOLT_FreeAddrInfo(KOLT_ADDRINFO* result);
// A resolver consulted before the system's, like a hosts file: it fills *result (items made with
// KOLT_NewAddrInfo) and returns 0, or returns -1 to leave the name to the system. Null removes it.
using KOLT_HOST_RESOLVER = int (*)(const char* host, KOLT_ADDRINFO** result);
void KOLT_SetHostResolver(KOLT_HOST_RESOLVER resolver);
KOLT_ADDRINFO* KOLT_NewAddrInfo(int family, const void* address);

// ---- runtime lifetime ----------------------------------------------------------------------
int KOLT_Init(); // counted
int KOLT_Fini();
