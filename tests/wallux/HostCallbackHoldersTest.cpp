// The holders of the host's callbacks: stubs until the host registers, a null registration puts the stub
// back, a second one replaces the first, and the one lookup built on them. Nothing thrown leaves a guard.
#include "Public/CError.h"
#include "Public/CSingleton.h"
#include "module/CallBack/CGroupStreamCallBack.h"
#include "module/CallBack/CLogCallBack.h"
#include "module/WalluxGuard.h"

#include <cstring>
#include <stdexcept>

#include <gtest/gtest.h>

namespace
{

using namespace Wallux;

// One shared object for the whole process: a callback registered in one test stays until another
// registration replaces it.
CGroupStreamCallBack& Groups()
{
    return *Vexmira::CSingleton<CGroupStreamCallBack>::GetInstance();
}

// A group 7 of cameras 11, 12, 11 (the first camera twice).
int32_t GroupSeven(int32_t iGroupLSH, tagGroupData* pGroup, tagStreamData* pStreams, int32_t iCapacity)
{
    // Any other key is "not found", told by -1 and not by 0, which would mean a group without
    // cameras.
    if (iGroupLSH != 7)
        return -1;
    if (pGroup != nullptr)
        pGroup->LSH = 7;
    const int32_t keys[] = {11, 12, 11};
    // Writes no more than the caller has room for, and nothing for a null array. With a capacity
    // of 2 it writes 11 and 12.
    for (int32_t i = 0; pStreams != nullptr && i < 3 && i < iCapacity; ++i)
        pStreams[i].LSH = keys[i];
    // The full count whatever the capacity, so a caller can ask for the size first and fetch the
    // records in a second call.
    return 3;
}

int32_t NoGroup(int32_t, tagGroupData*, tagStreamData*, int32_t)
{
    return -1;
}

// Counts the calls that reach CountLog; the stub does not touch it, which is how the test tells
// the two apart.
int s_iLogs = 0;

bool CountLog(int32_t, int32_t, int32_t, uint32_t, uint32_t, int32_t, const char*, int32_t, bool, int32_t,
              bool, int32_t)
{
    ++s_iLogs;
    return true;
}

TEST(HostCallbackHolders, StubsAnswerNotFoundUntilTheHostRegisters)
{
    // Puts the stub in place explicitly, so the test does not depend on what ran before it.
    Groups().SetFindGroupCallBack(nullptr);
    // 42 is no index of group 7, so finding it afterwards proves that a failed lookup wrote
    // nothing.
    int32_t iIndex = 42;
    EXPECT_FALSE(Groups().FindStreamIndex(7, 11, &iIndex));
    EXPECT_EQ(42, iIndex);
    // Starts as a non-null address, so the null read below must have been written by the stub.
    void* pStream = &iIndex;
    EXPECT_FALSE(Groups().GetGetStreamHandleCallBack()(11, &pStream));
    EXPECT_EQ(nullptr, pStream);
    EXPECT_TRUE(Groups().GetAllGroups().empty());

    Groups().SetFindGroupCallBack(GroupSeven);
    EXPECT_TRUE(Groups().FindStreamIndex(7, 11, &iIndex));
    // Camera 11 stands at positions 0 and 2 of the group; the first one is the answer.
    EXPECT_EQ(0, iIndex);
    EXPECT_TRUE(Groups().FindStreamIndex(7, 12, &iIndex));
    EXPECT_EQ(1, iIndex);
    // Set again because the successful lookups changed it. Camera 13 is missing from group 7, and
    // group 8 is refused by the callback itself; both leave the 42.
    iIndex = 42;
    EXPECT_FALSE(Groups().FindStreamIndex(7, 13, &iIndex));
    EXPECT_FALSE(Groups().FindStreamIndex(8, 11, &iIndex));
    EXPECT_EQ(42, iIndex);

    // A second registration replaces the first; a null one puts the stub back, never a null call.
    Groups().SetFindGroupCallBack(NoGroup);
    EXPECT_FALSE(Groups().FindStreamIndex(7, 11, &iIndex));
    Groups().SetFindGroupCallBack(nullptr);
    EXPECT_NE(nullptr, Groups().GetFindGroupCallBack());
    EXPECT_FALSE(Groups().FindStreamIndex(7, 11, &iIndex));
}

TEST(HostCallbackHolders, AnOperationLogBeforeRegistrationWritesNothing)
{
    CLogCallBack& logs = *Vexmira::CSingleton<CLogCallBack>::GetInstance();
    // Reset so that the counts below belong to this test alone.
    s_iLogs = 0;
    EXPECT_FALSE(
        logs.GetAddOperationLogCallBack()(-1, -1, -1, 0, 0, 11, "Add Decoder", -1, false, -1, false, -1));
    logs.SetAddOperationLogCallBack(CountLog);
    EXPECT_TRUE(
        logs.GetAddOperationLogCallBack()(-1, -1, -1, 0, 0, 11, "Add Decoder", -1, false, -1, false, -1));
    EXPECT_EQ(1, s_iLogs);
    logs.SetAddOperationLogCallBack(nullptr);
    EXPECT_FALSE(
        logs.GetAddOperationLogCallBack()(-1, -1, -1, 0, 0, 11, "Add Decoder", -1, false, -1, false, -1));
    // Still 1: after the null registration the call went to the stub, not to CountLog.
    EXPECT_EQ(1, s_iLogs);
}

// Throws a different type for each of the kinds 1 to 3 and returns true for any other, so false
// can only come from the guard.
bool GuardedThrow(int iKind)
{
    WALLUX_GUARD("test", false, {
        if (iKind == 3)
            throw Vexmira::CError(Vexmira::CError::SQLiteFailure, "no such table", 1);
        if (iKind == 1)
            throw std::out_of_range("CSQLite3Recordset, iIndex out of range");
        if (iKind == 2)
            throw 5;
        return true;
    });
}

TEST(HostCallbackHolders, AGuardGivesTheDefaultForWhateverIsThrown)
{
    // Covers a standard exception, a plain int and the library's own CError; the int shows that
    // the guard does not rely on a common base class.
    for (int iKind : {1, 2, 3})
        EXPECT_FALSE(GuardedThrow(iKind)) << iKind;
    EXPECT_TRUE(GuardedThrow(0));
}

} // namespace
