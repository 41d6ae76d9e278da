/*
 * Checks the file access helpers against a real file system: the modes they leave on folders and
 * files, what they agree to open, and which folders they accept for storage. Each fixture test
 * works in a temporary folder of its own that is removed afterwards. Settings that belong to the
 * whole process need more care, so HOME is put back at the end of its test and the core dump
 * setting is changed only in a child process.
 */
#include "Public/FileAccess/FileAccess.h"
#include "support/FileSafetyTestSupport.h"

#include <gtest/gtest.h>

#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;
using namespace Vexmira;

namespace
{

class FileAccessTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "vx_fileaccess_XXXXXX").string();
        // mkdtemp writes the chosen name over the six X in place, so it needs a writable buffer,
        // and the string holds the real path only afterwards.
        ASSERT_NE(nullptr, ::mkdtemp(pattern.data()));
        m_dir = pattern;
    }
    void TearDown() override
    {
        // With an error code remove_all reports a failure here instead of throwing out of
        // TearDown.
        std::error_code ignored;
        fs::remove_all(m_dir, ignored);
    }

    fs::path m_dir;
};

TEST_F(FileAccessTest, PrivateFoldersAndNarrowedFilesWhateverTheUmask)
{
    // With a mask of 0 the system takes no bits away, so a mode of 0700 below can only come from
    // the function itself.
    const VxTest::CUmask noMask(0);
    const fs::path nested = m_dir / "a" / "b" / "Log";
    // The slash at the end must do no harm. The parents made on the way have to be private too,
    // not only the last folder.
    ASSERT_TRUE(MakePrivateDir(nested.string() + "/"));
    for (const fs::path& folder : {m_dir / "a", m_dir / "a" / "b", nested})
        EXPECT_EQ(0700, VxTest::Mode(folder.string())) << folder;

    // An existing folder of the user's is narrowed; one reached through a link is used, not changed.
    const fs::path loose = m_dir / "loose";
    fs::create_directory(loose);
    fs::permissions(loose, fs::perms(0775));
    const fs::path target = m_dir / "target";
    fs::create_directory(target);
    fs::permissions(target, fs::perms(0755));
    fs::create_directory_symlink(target, m_dir / "link");
    // The folder goes from 0775 to 0700, while the one behind the link has to keep its 0755.
    EXPECT_TRUE(MakePrivateDir(loose.string()));
    EXPECT_TRUE(MakePrivateDir((m_dir / "link").string()));
    EXPECT_EQ(0700, VxTest::Mode(loose.string()));
    EXPECT_EQ(0755, VxTest::Mode(target.string()));

    const fs::path file = m_dir / "file";
    std::ofstream(file) << "x";
    fs::permissions(file, fs::perms(0664));
    fs::create_symlink(target, m_dir / "filelink");
    EXPECT_TRUE(NarrowFileToOwner(file.string()));
    // A link and a missing file both count as success, so a caller need not check for them first.
    EXPECT_TRUE(NarrowFileToOwner((m_dir / "filelink").string()));
    EXPECT_TRUE(NarrowFileToOwner((m_dir / "missing").string()));
    EXPECT_EQ(0600, VxTest::Mode(file.string()));
    // A file already stands at that path, so no folder can be there and the call has to report it.
    EXPECT_FALSE(MakePrivateDir(file.string()));
}

TEST_F(FileAccessTest, OnlyRegularFilesAreOpenedForReading)
{
    const fs::path file = m_dir / "plain";
    std::ofstream(file) << "x";
    // A plain open of a fifo for reading waits until somebody opens it for writing, which makes it
    // the case that could hang.
    const fs::path fifo = m_dir / "fifo";
    ASSERT_EQ(0, ::mkfifo(fifo.c_str(), 0600));
    fs::create_symlink(file, m_dir / "link");
    struct Case
    {
        fs::path path;
        bool noFollow;
        bool opened;
    };
    // The link is the only path whose result depends on the flag: opened when links are followed,
    // refused when they are not.
    const Case cases[] = {
        {file, false, true},
        {file, true, true},
        {m_dir / "link", false, true},
        {m_dir / "link", true, false},
        {fifo, false, false},
        {m_dir, false, false},
        {m_dir / "none", false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.path.string() + (c.noFollow ? " (no link followed)" : ""));
        int fd = -1;
        // The time limit turns a call that blocks on the fifo into a failed test instead of a run
        // that never ends.
        ASSERT_TRUE(VxTest::ReturnsWithin(
            std::chrono::seconds(5), [&] { fd = OpenRegularFile(c.path.string(), c.noFollow); },
            fifo.string()));
        // Zero is a valid descriptor, so the test is for not negative. The starting value of -1
        // stands for nothing opened.
        EXPECT_EQ(c.opened, fd >= 0);
        if (fd >= 0)
            ::close(fd);
    }
}

TEST_F(FileAccessTest, RootHomeAndSystemFoldersAreProtected)
{
    const std::string home = (m_dir / "home").string();
    fs::create_directory(home);
    const char* old = std::getenv("HOME");
    // Copied at once, because the setenv below may invalidate the pointer that getenv returned.
    // After that the pointer is only compared with null.
    const std::string oldHome = old ? old : "";
    ::setenv("HOME", home.c_str(), 1);
    struct Case
    {
        std::string folder;
        bool isProtected;
    };
    // Some folders are protected with what lies below them, as /etc and /etc/vexmira are. Others
    // are protected only themselves: /var is, /var/lib/vexmira is not, and the home folder is
    // while its Videos folder is not. The spellings with a slash at the end or with ".." must come
    // out as the same home folder.
    const Case cases[] = {
        {"/", true},
        {"/etc", true},
        {"/etc/vexmira", true},
        {"/usr/share/doc", true},
        {"/tmp", true},
        {"/var", true},
        {"/home", true},
        {home, true},
        {home + "/", true},
        {home + "/../home", true},
        {home + "/Videos", false},
        {"/var/lib/vexmira", false},
        {"/media/disk", false},
        {m_dir.string(), false},
    };
    // EXPECT lets the loop go on after a mismatch, so HOME is still put back below.
    for (const Case& c : cases)
        EXPECT_EQ(c.isProtected, IsProtectedFolder(c.folder)) << c.folder;
    if (old)
        ::setenv("HOME", oldHome.c_str(), 1);
    else
        ::unsetenv("HOME");
}

TEST_F(FileAccessTest, StorageFoldersAreCanonicalWritableAndNotProtected)
{
    // The temporary folder may itself be reached through a link. The expected paths are compared
    // as text, so they must start from the resolved one.
    const fs::path dir = fs::canonical(m_dir);
    const fs::path video = dir / "Video";
    fs::create_directory(video);
    fs::create_directory_symlink(video, dir / "link");
    fs::create_directory_symlink("/etc", dir / "etc-link");
    std::ofstream(dir / "file") << "x";
    const fs::path readOnly = dir / "ro";
    fs::create_directory(readOnly);
    // The folder can still be listed and entered, so only the missing write permission can make it
    // unusable.
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec);
    // The super user writes anywhere: the read-only rows say nothing then.
    const bool bRoot = ::geteuid() == 0;
    struct Case
    {
        std::string path;
        int result;
        std::string canonical; // for FOLDER_USABLE
    };
    // The path is resolved before it is judged: "link" comes out as the Video folder, and
    // "etc-link" is refused for where it leads. A path that does not exist yet depends on the
    // folder above it, so "new/deeper" is usable under the writable folder, while "ro/new" is not
    // under the read-only one.
    const Case cases[] = {
        {video.string(), FOLDER_USABLE, video.string()},
        {video.string() + "/", FOLDER_USABLE, video.string()},
        {(dir / "Video/../Video/./").string(), FOLDER_USABLE, video.string()},
        {(dir / "link").string(), FOLDER_USABLE, video.string()},
        {(dir / "new/deeper").string(), FOLDER_USABLE, (dir / "new/deeper").string()},
        {"", FOLDER_NOT_ABSOLUTE, ""},
        {"Video", FOLDER_NOT_ABSOLUTE, ""},
        {"./Video", FOLDER_NOT_ABSOLUTE, ""},
        {"/", FOLDER_PROTECTED, ""},
        {"/etc/vexmira", FOLDER_PROTECTED, ""},
        {"/usr/local/share/video", FOLDER_PROTECTED, ""},
        {(dir / "etc-link").string(), FOLDER_PROTECTED, ""},
        {(dir / "file").string(), FOLDER_NOT_A_FOLDER, ""},
        {(dir / "file/below").string(), FOLDER_NOT_A_FOLDER, ""},
        {readOnly.string(), bRoot ? FOLDER_USABLE : FOLDER_NOT_WRITABLE, readOnly.string()},
        {(readOnly / "new").string(), bRoot ? FOLDER_USABLE : FOLDER_NOT_WRITABLE,
         (readOnly / "new").string()},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.path);
        // A marker value shows that the output is written only for a usable folder and left alone
        // on a refusal.
        std::string canonical = "untouched";
        EXPECT_EQ(c.result, CheckStorageFolder(c.path, canonical));
        EXPECT_EQ(c.result == FOLDER_USABLE ? c.canonical : "untouched", canonical);
    }
    // Checking makes nothing.
    EXPECT_FALSE(fs::exists(dir / "new"));
    fs::permissions(readOnly, fs::perms::owner_all);
}

TEST(FileAccess, CoreDumpsAreTurnedOff)
{
    // In a child, so that the test program itself keeps its setting.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        // The result travels back as the exit code. _exit ends the child at once, so it neither
        // runs the remaining tests nor flushes output buffers copied from the parent.
        DisableCoreDumps();
        ::_exit(::prctl(PR_GET_DUMPABLE) == 0 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(child, ::waitpid(child, &status, 0));
    // A child killed by a signal has no exit code, so a normal end is required as well as the code
    // 0.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

} // namespace
