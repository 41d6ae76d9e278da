/*
 * Checks the platform wrappers for locks, semaphores, threads, pools, files and addresses against
 * the real system, each test standing alone. Most calls return 0 for success and -1 for failure,
 * but KOLT_InetPton returns 1 when it succeeds. Objects made by a create call are released by the
 * matching wait, destroy, close or free call.
 */
#include <kolt/Kolt.h>

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>

TEST(KoltMutex, IsReentrant)
{
    KOLT_Mutex m;
    KOLT_Guard outer(m);
    EXPECT_TRUE(m.TryLock()); // same thread may take it again
    // Gives back only the inner lock; the guard releases its own when the test ends, before the
    // mutex declared ahead of it is destroyed.
    m.Unlock();
}

TEST(KoltSem, TimedWaitTimesOutThenTakesPost)
{
    KOLT_SEM sem = nullptr;
    ASSERT_EQ(0, KOLT_SemCreate(&sem, 0));
    // The count starts at 0, so this wait can only run out. The post then raises it to 1 for the
    // next wait to take.
    EXPECT_EQ(-1, KOLT_SemTimedWait(&sem, 10));
    EXPECT_EQ(0, KOLT_SemPost(&sem));
    EXPECT_EQ(0, KOLT_SemTimedWait(&sem, 10));
    EXPECT_EQ(0, KOLT_SemDestroy(&sem));
}

TEST(KoltThread, CreateRunsProcedureAndWaitJoins)
{
    std::atomic<int> ran{0};
    KOLT_HANDLE t = KOLT_Thread_Create(
        [](void* p) -> void*
        {
            // Storing the thread's own id proves two things: non-zero means the procedure ran, and
            // a value unlike the caller's means it ran on another thread.
            static_cast<std::atomic<int>*>(p)->store(KOLT_Thread_GetSelfId());
            return nullptr;
        },
        &ran, 0);
    ASSERT_NE(nullptr, t);
    EXPECT_EQ(0, KOLT_Thread_Wait(t));
    EXPECT_NE(0, ran.load());
    EXPECT_NE(KOLT_Thread_GetSelfId(), ran.load());
}

TEST(KoltThreadPool, RunsEveryJobBeforeDestroyReturns)
{
    std::atomic<int> count{0};
    KOLT_HANDLE pool = KOLT_ThreadPool_CreateEx(3, 0, 4);
    ASSERT_NE(nullptr, pool);
    for (int i = 0; i < 50; ++i)
        ASSERT_EQ(0, KOLT_ThreadPool_WorkEx(
                         pool,
                         [](void* p) -> void*
                         {
                             ++*static_cast<std::atomic<int>*>(p);
                             return nullptr;
                         },
                         &count, 1));
    // Destroy has to finish the queued jobs first. They write to a counter on this stack frame,
    // and all 50 are expected right afterwards.
    EXPECT_EQ(0, KOLT_ThreadPool_Destroy(pool));
    EXPECT_EQ(50, count.load());
}

TEST(KoltFiles, WriteSeekStatRenameCopyDelete)
{
    // The process id keeps test runs going on at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("kolt_" + std::to_string(::getpid()));
    const std::string sub = (dir / "a" / "b").string();
    // Neither "a" nor its parent exists yet, so one call has to create the whole chain.
    ASSERT_EQ(0, KOLT_MakeDir(sub.c_str()));
    ASSERT_EQ(0, KOLT_MakeDir(sub.c_str())); // existing folder is fine
    const std::string f = sub + "/x.bin";
    KOLT_FILE fd = KOLT_OpenFile(f.c_str(), KOLT_FILE_WRITE | KOLT_FILE_CREATE, 0);
    ASSERT_GE(fd, 0);
    uint32_t written = 0;
    ASSERT_EQ(0, KOLT_WriteFile(fd, "hello", 5, &written));
    EXPECT_EQ(5u, written);
    int64_t pos = 0;
    ASSERT_EQ(0, KOLT_FileSeek(fd, 0, KOLT_SEEK_END, &pos));
    EXPECT_EQ(5, pos);
    KOLT_FILE_STAT st{};
    ASSERT_EQ(0, KOLT_FileStat(fd, &st));
    EXPECT_EQ(5u, st.size);
    KOLT_CloseFile(fd);
    const std::string g = sub + "/y.bin";
    EXPECT_EQ(0, KOLT_RenameFile(f.c_str(), g.c_str()));
    EXPECT_EQ(-1, KOLT_AccessFile(f.c_str(), 0));
    // The rename freed the old name, so the first copy succeeds and the second meets an existing
    // file.
    EXPECT_EQ(0, KOLT_CopyFile(g.c_str(), f.c_str(), 1));
    EXPECT_EQ(-1, KOLT_CopyFile(g.c_str(), f.c_str(), 1)); // refuses to overwrite
    EXPECT_EQ(0, KOLT_DeleteFile(g.c_str()));
    EXPECT_NE(0, KOLT_DeleteFile(g.c_str()));
    std::filesystem::remove_all(dir);
}

TEST(KoltNet, InetPtonAndResolve)
{
    unsigned char buf[16];
    EXPECT_EQ(1, KOLT_InetPton(KOLT_AF_INET, "192.0.2.1", buf));
    EXPECT_EQ(-1, KOLT_InetPton(KOLT_AF_INET, "camera.local", buf));
    KOLT_ADDRINFO* res = nullptr;
    ASSERT_EQ(0, KOLT_GetAddrInfo("127.0.0.1", &res));
    ASSERT_NE(nullptr, res);
    EXPECT_EQ(KOLT_AF_INET, res->family);
    // The address bytes are in network order, so 127 comes first.
    EXPECT_EQ(127, res->address[0]);
    KOLT_FreeAddrInfo(res);
    EXPECT_EQ(-1, KOLT_GetAddrInfo("", &res));
}

TEST(KoltExe, PathIsAbsolute)
{
    char path[4096];
    ASSERT_EQ(0, KOLT_GetCurExePath(path, sizeof(path)));
    EXPECT_EQ('/', path[0]);
}
