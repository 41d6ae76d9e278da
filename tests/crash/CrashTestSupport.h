#pragma once
// The SQLite shell as another process on a database: fed commands through a pipe that any thread may
// write to, it reports a point reached by writing a marker file, and it can be killed at any moment.

#include "support/ThreadTestSupport.h"
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

extern char** environ;

namespace CrashTest
{

class CSqliteShell
{
public:
    explicit CSqliteShell(const std::string& database)
    {
        int fds[2] = {-1, -1};
        if (::pipe2(fds, O_CLOEXEC) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        std::string program = "/usr/bin/sqlite3";
        std::string path = database;
        char* argv[] = {program.data(), path.data(), nullptr};
        if (posix_spawn(&m_pid, argv[0], &actions, nullptr, argv, environ) != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[0]);
        m_fd = fds[1];
    }
    ~CSqliteShell()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        Kill();
    }
    CSqliteShell(const CSqliteShell&) = delete;
    CSqliteShell& operator=(const CSqliteShell&) = delete;

    bool Started() const { return m_pid > 0 && m_fd >= 0; }
    bool Send(const std::string& commands) const
    {
        return ::write(m_fd, commands.data(), commands.size()) == static_cast<ssize_t>(commands.size());
    }
    // Runs the commands, then waits (at most 20 s) until the shell has got past them.
    bool RunAndWait(const std::string& commands, const std::filesystem::path& marker) const
    {
        std::filesystem::remove(marker);
        if (!Send(commands + "\n.once '" + marker.string() + "'\nSELECT 1;\n"))
            return false;
        return PollUntil([&marker] { return std::filesystem::exists(marker); }, std::chrono::seconds(20));
    }
    void Kill()
    {
        if (m_pid <= 0)
            return;
        ::kill(m_pid, SIGKILL);
        int status = 0;
        while (::waitpid(m_pid, &status, 0) < 0 && errno == EINTR)
        {
        }
        m_pid = -1;
    }

private:
    pid_t m_pid = -1;
    int m_fd = -1;
};

} // namespace CrashTest

#include <sys/resource.h>

namespace CrashTest
{

// Files of this process may grow to a size and no further while it lives: a full disk for each
// file's bytes beyond it (a write fails with EFBIG instead of ENOSPC; the signal is ignored).
class CFileSizeLimit
{
public:
    explicit CFileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldSignal = ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        m_bSet = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~CFileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        ::signal(SIGXFSZ, m_oldSignal);
    }
    CFileSizeLimit(const CFileSizeLimit&) = delete;
    CFileSizeLimit& operator=(const CFileSizeLimit&) = delete;

    bool IsSet() const { return m_bSet; }

private:
    rlimit m_old = {};
    sighandler_t m_oldSignal = SIG_DFL;
    bool m_bSet = false;
};

} // namespace CrashTest
