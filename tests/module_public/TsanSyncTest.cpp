// The marks of a hand-off the thread checker cannot see, in checker builds of either compiler.

#include "Public/TsanSync.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{

#if defined(__x86_64__)
// A flag written and read by plain instructions the checker does not instrument, as a lock inside an
// uninstrumented library would be; the memory clobbers keep the compiler from moving other accesses
// across them, and x86 keeps stores and loads in order.
void StoreUnseen(int& iFlag)
{
    asm volatile("movl $1, %0" : "=m"(iFlag) : : "memory");
}

int LoadUnseen(const int& iFlag)
{
    int iValue = 0;
    asm volatile("movl %1, %0" : "=r"(iValue) : "m"(iFlag) : "memory");
    return iValue;
}
#endif

// A value handed from one thread to another through a flag the checker cannot see: only the marks make
// the hand-off visible to it. Without them a checker build reports a race on the value here.
TEST(TsanSync, AMarkedHandOffIsSeenByTheChecker)
{
#if defined(__x86_64__)
    int iValue = 0;
    int iFlag = 0;
    std::thread writer(
        [&]
        {
            iValue = 42;
            Vexmira::TsanRelease(&iFlag);
            StoreUnseen(iFlag);
        });
    // The reader must not join first: a join is a hand-off the checker sees by itself.
    while (LoadUnseen(iFlag) == 0)
        std::this_thread::yield();
    Vexmira::TsanAcquire(&iFlag);
    EXPECT_EQ(42, iValue);
    writer.join();
#else
    GTEST_SKIP() << "the unseen flag is written for x86-64";
#endif
}

} // namespace
