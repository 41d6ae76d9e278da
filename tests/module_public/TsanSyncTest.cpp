// The marks of a hand-off the thread checker cannot see, in checker builds of either compiler.

#include "Public/TsanSync.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace
{

// A value handed from one thread to another through fences around a relaxed flag: sound, but the checker
// does not follow fences, so only the marks make the hand-off visible to it. Without them a checker build
// reports a race here.
TEST(TsanSync, AMarkedHandOffIsSeenByTheChecker)
{
    int iValue = 0;
    std::atomic<int> flag{0};
    std::thread writer(
        [&]
        {
            iValue = 42;
            Vexmira::TsanRelease(&flag);
            std::atomic_thread_fence(std::memory_order_release);
            flag.store(1, std::memory_order_relaxed);
        });
    // The reader must not join first: a join is a hand-off the checker sees by itself.
    while (flag.load(std::memory_order_relaxed) == 0)
        std::this_thread::yield();
    std::atomic_thread_fence(std::memory_order_acquire);
    Vexmira::TsanAcquire(&flag);
    EXPECT_EQ(42, iValue);
    writer.join();
}

} // namespace
