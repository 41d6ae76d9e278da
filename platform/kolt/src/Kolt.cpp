#include <kolt/Kolt.h>
#include <kolt/KoltDsoAlias.h>

#include <arpa/inet.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <netdb.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace
{
thread_local int t_lastError = 0;

int Fail(int err)
{
    t_lastError = err;
    return -1;
}

struct Semaphore
{
    std::mutex mutex;
    std::condition_variable cond;
    unsigned int count = 0;
};

struct Event
{
    std::mutex mutex;
    std::condition_variable cond;
    bool manual = false;
    bool signalled = false;
};

struct Thread
{
    std::thread thread;
};

struct Pool
{
    std::mutex mutex;
    std::condition_variable cond;
    std::condition_variable space;
    std::deque<std::pair<KOLT_JOB_PROC, void*>> jobs;
    std::vector<std::thread> workers;
    unsigned int maxQueued = 0;
    bool stopping = false;
};

std::atomic<int> g_initCount{0};
} // namespace

// ---- locks ---------------------------------------------------------------------------------
int KOLT_Mutex::Lock()
{
    m_mutex.lock();
    return 0;
}

int KOLT_Mutex::Unlock()
{
    m_mutex.unlock();
    return 0;
}

bool KOLT_Mutex::TryLock()
{
    return m_mutex.try_lock();
}

int KOLT_MutexCreate(KOLT_MUTEX* mutex)
{
    if (!mutex)
        return -1;
    *mutex = new (std::nothrow) std::recursive_mutex;
    return *mutex ? 0 : -1;
}

int KOLT_MutexLock(KOLT_MUTEX* mutex)
{
    if (!mutex || !*mutex)
        return -1;
    static_cast<std::recursive_mutex*>(*mutex)->lock();
    return 0;
}

int KOLT_MutexUnlock(KOLT_MUTEX* mutex)
{
    if (!mutex || !*mutex)
        return -1;
    static_cast<std::recursive_mutex*>(*mutex)->unlock();
    return 0;
}

int KOLT_MutexDestroy(KOLT_MUTEX* mutex)
{
    if (!mutex || !*mutex)
        return -1;
    delete static_cast<std::recursive_mutex*>(*mutex);
    *mutex = nullptr;
    return 0;
}

// ---- semaphores ----------------------------------------------------------------------------
int KOLT_SemCreate(KOLT_SEM* sem, unsigned int initCount)
{
    if (!sem)
        return -1;
    auto* s = new (std::nothrow) Semaphore;
    if (!s)
        return Fail(ENOMEM);
    s->count = initCount;
    *sem = s;
    return 0;
}

int KOLT_SemPost(KOLT_SEM* sem)
{
    if (!sem || !*sem)
        return -1;
    auto* s = static_cast<Semaphore*>(*sem);
    // Notify under the lock: a waiter may destroy the semaphore as soon as it returns.
    std::lock_guard<std::mutex> lock(s->mutex);
    ++s->count;
    s->cond.notify_one();
    return 0;
}

int KOLT_SemWait(KOLT_SEM* sem)
{
    if (!sem || !*sem)
        return -1;
    auto* s = static_cast<Semaphore*>(*sem);
    std::unique_lock<std::mutex> lock(s->mutex);
    s->cond.wait(lock, [s] { return s->count > 0; });
    --s->count;
    return 0;
}

int KOLT_SemTimedWait(KOLT_SEM* sem, unsigned int timeoutMs)
{
    if (!sem || !*sem)
        return -1;
    auto* s = static_cast<Semaphore*>(*sem);
    std::unique_lock<std::mutex> lock(s->mutex);
    if (!s->cond.wait_for(lock, std::chrono::milliseconds(timeoutMs), [s] { return s->count > 0; }))
        return Fail(ETIMEDOUT);
    --s->count;
    return 0;
}

int KOLT_SemDestroy(KOLT_SEM* sem)
{
    if (!sem || !*sem)
        return -1;
    delete static_cast<Semaphore*>(*sem);
    *sem = nullptr;
    return 0;
}

// ---- events --------------------------------------------------------------------------------
int KOLT_EventCreate(KOLT_EVENT* event, bool manualReset, bool initialState)
{
    if (!event)
        return -1;
    auto* e = new (std::nothrow) Event;
    if (!e)
        return Fail(ENOMEM);
    e->manual = manualReset;
    e->signalled = initialState;
    *event = e;
    return 0;
}

int KOLT_EventSet(KOLT_EVENT* event)
{
    if (!event || !*event)
        return -1;
    auto* e = static_cast<Event*>(*event);
    std::lock_guard<std::mutex> lock(e->mutex);
    e->signalled = true;
    e->cond.notify_all();
    return 0;
}

int KOLT_EventReset(KOLT_EVENT* event)
{
    if (!event || !*event)
        return -1;
    auto* e = static_cast<Event*>(*event);
    std::lock_guard<std::mutex> lock(e->mutex);
    e->signalled = false;
    return 0;
}

int KOLT_EventWait(KOLT_EVENT* event, int timeoutMs)
{
    if (!event || !*event)
        return -1;
    auto* e = static_cast<Event*>(*event);
    std::unique_lock<std::mutex> lock(e->mutex);
    if (timeoutMs < 0)
        e->cond.wait(lock, [e] { return e->signalled; });
    else if (!e->cond.wait_for(lock, std::chrono::milliseconds(timeoutMs), [e] { return e->signalled; }))
        return Fail(ETIMEDOUT);
    if (!e->manual)
        e->signalled = false;
    return 0;
}

int KOLT_EventDestroy(KOLT_EVENT* event)
{
    if (!event || !*event)
        return -1;
    delete static_cast<Event*>(*event);
    *event = nullptr;
    return 0;
}

// ---- threads -------------------------------------------------------------------------------
KOLT_HANDLE KOLT_Thread_Create(KOLT_THREAD_PROC proc, void* param, unsigned int /*stackSize*/)
{
    if (!proc)
        return nullptr;
    auto* t = new (std::nothrow) Thread;
    if (!t)
        return nullptr;
    try
    {
        t->thread = std::thread([proc, param] { proc(param); });
    }
    catch (const std::system_error& e)
    {
        t_lastError = e.code().value();
        delete t;
        return nullptr;
    }
    return t;
}

int KOLT_Thread_Wait(KOLT_HANDLE thread)
{
    if (!thread)
        return -1;
    auto* t = static_cast<Thread*>(thread);
    if (t->thread.get_id() == std::this_thread::get_id())
        return Fail(EDEADLK);
    if (t->thread.joinable())
        t->thread.join();
    delete t;
    return 0;
}

int KOLT_Thread_Detach(KOLT_HANDLE thread)
{
    if (!thread)
        return -1;
    auto* t = static_cast<Thread*>(thread);
    if (t->thread.joinable())
        t->thread.detach();
    delete t;
    return 0;
}

void KOLT_Thread_Exit()
{
    // Threads end by returning from their procedure; nothing to unwind here.
}

int32_t KOLT_Thread_GetSelfId()
{
    return static_cast<int32_t>(::syscall(SYS_gettid));
}

KOLT_HANDLE KOLT_ThreadPool_CreateEx(unsigned int threads, unsigned int /*stackSize*/, unsigned int maxQueued)
{
    if (threads == 0)
        threads = 1;
    auto* pool = new (std::nothrow) Pool;
    if (!pool)
        return nullptr;
    pool->maxQueued = maxQueued;
    for (unsigned int i = 0; i < threads; ++i)
    {
        pool->workers.emplace_back(
            [pool]
            {
                for (;;)
                {
                    std::pair<KOLT_JOB_PROC, void*> job;
                    {
                        std::unique_lock<std::mutex> lock(pool->mutex);
                        pool->cond.wait(lock, [pool] { return pool->stopping || !pool->jobs.empty(); });
                        if (pool->jobs.empty())
                            return;
                        job = pool->jobs.front();
                        pool->jobs.pop_front();
                    }
                    pool->space.notify_one();
                    job.first(job.second);
                }
            });
    }
    return pool;
}

int KOLT_ThreadPool_WorkEx(KOLT_HANDLE handle, KOLT_JOB_PROC job, void* param, int waitIfFull)
{
    if (!handle || !job)
        return -1;
    auto* pool = static_cast<Pool*>(handle);
    {
        std::unique_lock<std::mutex> lock(pool->mutex);
        if (pool->stopping)
            return -1;
        if (pool->maxQueued && pool->jobs.size() >= pool->maxQueued)
        {
            if (!waitIfFull)
                return -1;
            pool->space.wait(lock, [pool] { return pool->stopping || pool->jobs.size() < pool->maxQueued; });
            if (pool->stopping)
                return -1;
        }
        pool->jobs.emplace_back(job, param);
    }
    pool->cond.notify_one();
    return 0;
}

int KOLT_ThreadPool_Destroy(KOLT_HANDLE handle)
{
    if (!handle)
        return -1;
    auto* pool = static_cast<Pool*>(handle);
    {
        std::lock_guard<std::mutex> lock(pool->mutex);
        pool->stopping = true;
    }
    pool->cond.notify_all();
    pool->space.notify_all();
    for (auto& w : pool->workers)
        w.join();
    delete pool;
    return 0;
}

// ---- time ----------------------------------------------------------------------------------
void KOLT_Sleep(unsigned int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

uint64_t KOLT_GetTimeTick64()
{
    using namespace std::chrono;
    return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

uint32_t KOLT_GetTimeTick()
{
    return static_cast<uint32_t>(KOLT_GetTimeTick64());
}

namespace
{
std::atomic<KOLT_TIME_SOURCE> g_timeSource{nullptr};
}

int64_t KOLT_GetCalendarTime()
{
    const KOLT_TIME_SOURCE source = g_timeSource.load();
    return source ? source() : static_cast<int64_t>(std::time(nullptr));
}

void KOLT_SetTimeSource(KOLT_TIME_SOURCE source)
{
    g_timeSource.store(source);
}

// ---- debugger output -----------------------------------------------------------------------
void KOLT_OutputDebug(const char* format, ...)
{
    if (!format)
        return;
    char buffer[4096];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof(buffer), format, args);
    va_end(args);
    std::fputs(buffer, stderr);
    const size_t len = std::strlen(buffer);
    if (len == 0 || buffer[len - 1] != '\n')
        std::fputc('\n', stderr);
}

int KOLT_GetLastError()
{
    return t_lastError;
}

// ---- files ---------------------------------------------------------------------------------
KOLT_FILE KOLT_OpenFile(const char* path, uint32_t flags, uint32_t /*mode*/)
{
    if (!path)
        return Fail(EINVAL);
    int oflags = 0;
    const bool rd = flags & KOLT_FILE_READ;
    const bool wr = flags & (KOLT_FILE_WRITE | KOLT_FILE_APPEND);
    if (rd && wr)
        oflags = O_RDWR;
    else if (wr)
        oflags = O_WRONLY;
    else
        oflags = O_RDONLY;
    if (flags & KOLT_FILE_CREATE)
        oflags |= O_CREAT;
    if (flags & KOLT_FILE_APPEND)
        oflags |= O_APPEND;
    if (flags & KOLT_FILE_TRUNCATE)
        oflags |= O_TRUNC;
    oflags |= O_CLOEXEC;
    const int fd = ::open(path, oflags, 0644);
    if (fd < 0)
        return Fail(errno);
    return fd;
}

int KOLT_CloseFile(KOLT_FILE file)
{
    if (file < 0)
        return -1;
    return ::close(file) == 0 ? 0 : Fail(errno);
}

int KOLT_ReadFile(KOLT_FILE file, void* buffer, uint32_t length, uint32_t* read)
{
    if (file < 0 || (!buffer && length))
        return Fail(EINVAL);
    ssize_t n;
    do
        n = ::read(file, buffer, length);
    while (n < 0 && errno == EINTR);
    if (n < 0)
        return Fail(errno);
    if (read)
        *read = static_cast<uint32_t>(n);
    return 0;
}

int KOLT_WriteFile(KOLT_FILE file, const void* buffer, uint32_t length, uint32_t* written)
{
    if (file < 0 || (!buffer && length))
        return Fail(EINVAL);
    const char* p = static_cast<const char*>(buffer);
    uint32_t done = 0;
    while (done < length)
    {
        const ssize_t n = ::write(file, p + done, length - done);
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            if (written)
                *written = done;
            return Fail(errno);
        }
        done += static_cast<uint32_t>(n);
    }
    if (written)
        *written = done;
    return 0;
}

int KOLT_FileSeek(KOLT_FILE file, int64_t offset, int whence, int64_t* newPos)
{
    const int w = whence == KOLT_SEEK_CUR ? SEEK_CUR : whence == KOLT_SEEK_END ? SEEK_END : SEEK_SET;
    const off_t pos = ::lseek(file, static_cast<off_t>(offset), w);
    if (pos < 0)
        return Fail(errno);
    if (newPos)
        *newPos = pos;
    return 0;
}

namespace
{
void FillStat(const struct stat& st, KOLT_FILE_STAT* out)
{
    out->size = static_cast<uint64_t>(st.st_size);
    out->modifyTime = st.st_mtime;
    out->isDir = S_ISDIR(st.st_mode);
}
} // namespace

int KOLT_FileStat(KOLT_FILE file, KOLT_FILE_STAT* out)
{
    struct stat st;
    if (!out || ::fstat(file, &st) != 0)
        return Fail(errno);
    FillStat(st, out);
    return 0;
}

int KOLT_PathStat(const char* path, KOLT_FILE_STAT* out)
{
    struct stat st;
    if (!path || !out || ::stat(path, &st) != 0)
        return Fail(errno);
    FillStat(st, out);
    return 0;
}

int KOLT_DeleteFile(const char* path)
{
    if (!path)
        return Fail(EINVAL);
    return ::unlink(path) == 0 ? 0 : Fail(errno);
}

int KOLT_RenameFile(const char* from, const char* to)
{
    if (!from || !to)
        return Fail(EINVAL);
    return ::rename(from, to) == 0 ? 0 : Fail(errno);
}

int KOLT_CopyFile(const char* from, const char* to, int failIfExists)
{
    if (!from || !to)
        return Fail(EINVAL);
    std::error_code ec;
    const auto opt = failIfExists ? std::filesystem::copy_options::none
                                  : std::filesystem::copy_options::overwrite_existing;
    if (!std::filesystem::copy_file(from, to, opt, ec) || ec)
        return Fail(ec ? ec.value() : EEXIST);
    return 0;
}

int KOLT_AccessFile(const char* path, int mode)
{
    if (!path)
        return Fail(EINVAL);
    int m = F_OK;
    if (mode & 2)
        m |= W_OK;
    if (mode & 4)
        m |= R_OK;
    return ::access(path, m) == 0 ? 0 : Fail(errno);
}

int KOLT_MakeDir(const char* path)
{
    if (!path || !*path)
        return Fail(EINVAL);
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec)
        return Fail(ec.value());
    return std::filesystem::is_directory(path, ec) ? 0 : Fail(ENOTDIR);
}

int KOLT_GetCurExePath(char* buffer, uint32_t size)
{
    if (!buffer || size == 0)
        return Fail(EINVAL);
    const ssize_t n = ::readlink("/proc/self/exe", buffer, size - 1);
    if (n <= 0)
    {
        buffer[0] = 0;
        return Fail(errno);
    }
    buffer[n] = 0;
    return 0;
}

// ---- dynamic libraries -------------------------------------------------------------------
namespace
{
struct DsoAlias
{
    bool absent = false;
    std::string target;
};
std::mutex g_dsoAliasMutex;
std::map<std::string, DsoAlias> g_dsoAliases;
} // namespace

KOLT_HANDLE KOLT_LoadDSo(const char* path)
{
    if (!path)
        return nullptr;
    std::string target = path;
    {
        std::lock_guard<std::mutex> lock(g_dsoAliasMutex);
        auto it = g_dsoAliases.find(path);
        if (it != g_dsoAliases.end())
        {
            if (it->second.absent)
                return nullptr;
            target = it->second.target;
        }
    }
    return ::dlopen(target.empty() ? nullptr : target.c_str(), RTLD_NOW | RTLD_LOCAL);
}

void KOLT_SetDsoAlias(const char* name, const char* target, int clear)
{
    if (!name)
        return;
    std::lock_guard<std::mutex> lock(g_dsoAliasMutex);
    if (clear)
    {
        g_dsoAliases.erase(name);
        return;
    }
    DsoAlias alias;
    alias.absent = target == nullptr;
    alias.target = target ? target : "";
    g_dsoAliases[name] = alias;
}

void* KOLT_GetDsoSym(KOLT_HANDLE dso, const char* name)
{
    return dso && name ? ::dlsym(dso, name) : nullptr;
}

int KOLT_UnloadDSo(KOLT_HANDLE dso)
{
    return dso && ::dlclose(dso) == 0 ? 0 : -1;
}

// ---- network names -------------------------------------------------------------------------
int KOLT_InetPton(int family, const char* text, void* out)
{
    if (!text)
        return -1;
    unsigned char scratch[16];
    const int af = family == KOLT_AF_INET6 ? AF_INET6 : AF_INET;
    return ::inet_pton(af, text, out ? out : scratch) == 1 ? 1 : -1;
}

namespace
{
std::atomic<KOLT_HOST_RESOLVER> g_hostResolver{nullptr};
}

void KOLT_SetHostResolver(KOLT_HOST_RESOLVER resolver)
{
    g_hostResolver = resolver;
}

KOLT_ADDRINFO* KOLT_NewAddrInfo(int family, const void* address)
{
    auto* item = new (std::nothrow) KOLT_ADDRINFO{};
    if (!item || !address)
    {
        delete item;
        return nullptr;
    }
    item->family = family == KOLT_AF_INET6 ? KOLT_AF_INET6 : KOLT_AF_INET;
    std::memcpy(item->address, address, item->family == KOLT_AF_INET6 ? 16 : 4);
    return item;
}

int KOLT_GetAddrInfo(const char* host, KOLT_ADDRINFO** result)
{
    if (!host || !*host || !result)
        return -1;
    *result = nullptr;
    if (KOLT_HOST_RESOLVER resolver = g_hostResolver.load())
    {
        if (resolver(host, result) == 0 && *result)
            return 0;
        KOLT_FreeAddrInfo(*result);
        *result = nullptr;
    }
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* res = nullptr;
    if (::getaddrinfo(host, nullptr, &hints, &res) != 0 || !res)
        return -1;
    KOLT_ADDRINFO** tail = result;
    for (addrinfo* p = res; p; p = p->ai_next)
    {
        if (p->ai_family != AF_INET && p->ai_family != AF_INET6)
            continue;
        auto* item = new KOLT_ADDRINFO{};
        if (p->ai_family == AF_INET)
        {
            item->family = KOLT_AF_INET;
            std::memcpy(item->address, &reinterpret_cast<sockaddr_in*>(p->ai_addr)->sin_addr, 4);
        }
        else
        {
            item->family = KOLT_AF_INET6;
            std::memcpy(item->address, &reinterpret_cast<sockaddr_in6*>(p->ai_addr)->sin6_addr, 16);
        }
        *tail = item;
        tail = &item->next;
    }
    ::freeaddrinfo(res);
    return 0;
}

void KOLT_FreeAddrInfo(KOLT_ADDRINFO* result)
{
    while (result)
    {
        KOLT_ADDRINFO* next = result->next;
        delete result;
        result = next;
    }
}

// ---- runtime lifetime ----------------------------------------------------------------------
int KOLT_Init()
{
    ++g_initCount;
    return 0;
}

int KOLT_Fini()
{
    if (g_initCount > 0)
        --g_initCount;
    return 0;
}
