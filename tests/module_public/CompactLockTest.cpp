#include "Public/CCompactMutex.h"
#include "Public/CPointerList.h"
#include "support/ThreadTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

using namespace Vexmira;

template <typename T> class CompactLockTest : public ::testing::Test
{
};

using CompactLocks = ::testing::Types<CCompactMutex, CCompactRecursiveMutex>;
TYPED_TEST_SUITE(CompactLockTest, CompactLocks);

// A plain counter changed by several threads at once: any lapse of exclusion loses increments.
// Short critical sections under contention drive the sleeping path as well as the fast one.
TYPED_TEST(CompactLockTest, ExcludesOtherThreadsUnderContention)
{
    TypeParam lock;
    long lCounter = 0;
    constexpr int kThreads = 6;
    constexpr int kRounds = 40000;
    RunOnThreads(kThreads,
                 [&](int t)
                 {
                     for (int i = 0; i < kRounds; ++i)
                     {
                         if (t % 2 == 0)
                         {
                             std::lock_guard guard(lock);
                             ++lCounter;
                         }
                         else
                         {
                             while (!lock.try_lock())
                                 std::this_thread::yield();
                             ++lCounter;
                             lock.unlock();
                         }
                     }
                 });
    EXPECT_EQ(static_cast<long>(kThreads) * kRounds, lCounter);
}

// A thread asleep in lock() wakes when the holder lets go.
TYPED_TEST(CompactLockTest, WaiterWakesWhenTheHolderUnlocks)
{
    TypeParam lock;
    lock.lock();
    std::atomic<bool> bEntered{false};
    std::thread waiter(
        [&]
        {
            std::lock_guard guard(lock);
            bEntered = true;
        });
    EXPECT_TRUE(StaysFalseWithin([&] { return bEntered.load(); }, std::chrono::milliseconds(50)));
    lock.unlock();
    waiter.join();
    EXPECT_TRUE(bEntered.load());
}

TEST(CompactLock, PlainLockRefusesEveryOtherTryWhileHeld)
{
    CCompactMutex lock;
    lock.lock();
    EXPECT_FALSE(lock.try_lock());
    EXPECT_FALSE(std::async(std::launch::async, [&] { return lock.try_lock(); }).get());
    lock.unlock();
    EXPECT_TRUE(std::async(std::launch::async,
                           [&]
                           {
                               const bool bLocked = lock.try_lock();
                               if (bLocked)
                                   lock.unlock();
                               return bLocked;
                           })
                    .get());
}

// The owner locks three times (once by try_lock); other threads get in only after the third unlock.
TEST(CompactLock, RecursiveLockIsFreeOnlyAfterAsManyUnlocks)
{
    CCompactRecursiveMutex lock;
    auto otherThreadGetsIn = [&]
    {
        return std::async(std::launch::async,
                          [&]
                          {
                              if (!lock.try_lock())
                                  return false;
                              lock.unlock();
                              return true;
                          })
            .get();
    };
    lock.lock();
    lock.lock();
    ASSERT_TRUE(lock.try_lock());
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_FALSE(otherThreadGetsIn()) << "after " << i << " unlocks";
        lock.unlock();
    }
    EXPECT_TRUE(otherThreadGetsIn());
    // Free again for its first owner, as a fresh lock.
    ASSERT_TRUE(lock.try_lock());
    lock.unlock();
}

TEST(PointerList, KeepsOrderAcrossGrowthEraseAndRemove)
{
    int values[8] = {};
    int* p[8];
    for (int i = 0; i < 8; ++i)
        p[i] = &values[i];
    auto contents = [](const CPointerList<int>& list) { return list.ToVector(); };

    CPointerList<int> list;
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(0u, list.find(p[0]));
    list.push_back(p[0]);
    EXPECT_EQ(std::vector<int*>({p[0]}), contents(list));
    // Past the entry kept in place, then past the first heap store.
    for (int i = 1; i < 6; ++i)
        list.push_back(p[i]);
    EXPECT_EQ(std::vector<int*>({p[0], p[1], p[2], p[3], p[4], p[5]}), contents(list));
    EXPECT_EQ(3u, list.find(p[3]));
    EXPECT_EQ(list.size(), list.find(p[7]));

    // Entries cleared in place and removed later, as a notification does.
    list[1] = nullptr;
    list[4] = nullptr;
    list.remove(nullptr);
    EXPECT_EQ(std::vector<int*>({p[0], p[2], p[3], p[5]}), contents(list));
    list.erase(0);
    list.erase(list.find(p[5]));
    EXPECT_EQ(std::vector<int*>({p[2], p[3]}), contents(list));
    list.erase(0);
    list.erase(0);
    EXPECT_TRUE(list.empty());
    list.push_back(p[6]);
    EXPECT_EQ(std::vector<int*>({p[6]}), contents(list));
}
