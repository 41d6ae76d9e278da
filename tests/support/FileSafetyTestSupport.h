#pragma once

// Helpers of the tests on file modes, planted links and FIFOs.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <future>
#include <string>
#include <thread>

namespace VxTest
{

// The process's umask for one scope.
class CUmask
{
public:
    explicit CUmask(mode_t mask) : m_old(::umask(mask)) {}
    ~CUmask() { ::umask(m_old); }
    CUmask(const CUmask&) = delete;
    CUmask& operator=(const CUmask&) = delete;

private:
    mode_t m_old;
};

// Permission bits of the entry itself (a link is not followed); -1 when it is missing.
inline int Mode(const std::string& strPath)
{
    struct stat info
    {
    };
    return ::lstat(strPath.c_str(), &info) == 0 ? static_cast<int>(info.st_mode & 07777) : -1;
}

// Runs the call on a thread of its own and tells whether it returned within the time. A call that
// hangs on opening the FIFO is released by opening the FIFO's other end, so the test goes on.
inline bool ReturnsWithin(std::chrono::milliseconds limit, const std::function<void()>& call,
                          const std::string& strFifo)
{
    // A writer released by the read end closing again must not end the test program.
    std::signal(SIGPIPE, SIG_IGN);
    std::packaged_task<void()> task(call);
    std::future<void> done = task.get_future();
    std::thread worker(std::move(task));
    const bool bInTime = done.wait_for(limit) == std::future_status::ready;
    while (done.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready)
    {
        // A reader waits for a writer and a writer for a reader: open both ends once.
        for (int flags : {O_WRONLY | O_NONBLOCK, O_RDONLY | O_NONBLOCK})
        {
            const int fd = ::open(strFifo.c_str(), flags | O_CLOEXEC);
            if (fd >= 0)
                ::close(fd);
        }
    }
    worker.join();
    return bInTime;
}

} // namespace VxTest
