/*
 * Checks the assertion macro: its second argument runs in the caller's own scope when the
 * condition fails, and a failure is written to the log with the condition's text, file and line.
 * Small helpers and a loop use return, an assignment and continue as that action.
 */
#include "Public/VxAssert.h"
#include "Log/LogService.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace
{

int Checked(int iValue, int& iEvaluated)
{
    // The increment sits inside the condition, so evaluating it twice would show in the count; it
    // gives a non-zero value here, which leaves the result to iValue.
    VX_ASSERT(++iEvaluated && iValue >= 0, return -1);
    return iValue;
}

int Clamped(int iIndex, int iCount)
{
    // With index 12 and count 8 the action sets 7, and execution goes on to the return.
    VX_ASSERT(iIndex < iCount, iIndex = iCount - 1);
    return iIndex;
}

} // namespace

TEST(VxAssertTest, ActionRunsOnlyWhenTheConditionFailsAndTheConditionIsEvaluatedOnce)
{
    int iEvaluated = 0;
    EXPECT_EQ(5, Checked(5, iEvaluated));
    EXPECT_EQ(1, iEvaluated);
    EXPECT_EQ(-1, Checked(-5, iEvaluated));
    EXPECT_EQ(2, iEvaluated);
    EXPECT_EQ(3, Clamped(3, 8));
    EXPECT_EQ(7, Clamped(12, 8));

    int iVisited = 0;
    for (int i = 0; i < 4; ++i)
    {
        // The continue must reach this loop, so the macro cannot wrap its action in a loop of its
        // own.
        VX_ASSERT(i != 2, continue);
        ++iVisited;
    }
    EXPECT_EQ(3, iVisited);
}

#ifndef VX_ASSERT_ABORT
TEST(VxAssertTest, FailureIsLoggedWithTheConditionAndItsPlace)
{
    std::string strPattern = (fs::temp_directory_path() / "vxassertXXXXXX").string();
    ASSERT_NE(nullptr, ::mkdtemp(strPattern.data()));
    const fs::path dir = strPattern;
    InitLogService();
    SetLogLevel(LOG_INF);
    EnableLogTarget(LOG_TARGET_FILE, (dir.string() + "/").c_str(), 0, 0);
    // Must stay directly above the assertion, whose line number it works out.
    const int iLine = __LINE__ + 1;
    VX_ASSERT(dir.empty(), (void)0);
    FiniLogService(false);

    std::ifstream in(dir / "ClientLog_1_W.log", std::ios::binary);
    const std::string strContent((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(std::string::npos, strContent.find("[ERR] [qe]VX_ASSERT(dir.empty()) failed at "));
    EXPECT_NE(std::string::npos, strContent.find("VxAssertTest.cpp:" + std::to_string(iLine)));
    fs::remove_all(dir);
}
#endif
