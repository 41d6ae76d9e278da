// The group manager finds a camera by its key through an index the groups keep; after every kind of
// change to the groups' camera lists the index must say what a walk over every group says.

#include "GroupTestFixture.h"
#include "InfoMgr/CStreamIndex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace Vexmira;

namespace
{

// Compares two views of the same cameras: the index, and a fresh walk over the groups that doesn't
// consult it. The helpers are static and work on the group manager singleton, so they can be
// called after any step, a restart included.
class StreamIndexTest : public CRootGroupFixture
{
protected:
    // Every camera of every group, walked as the manager did before it kept the index.
    static std::vector<std::pair<int32_t, const CGroup*>> Scanned()
    {
        std::vector<std::pair<int32_t, const CGroup*>> vecKeys;
        std::vector<CHandle<CGroup>> vecGroups;
        Groups()->GetAllGroups(vecGroups);
        // Pairs each camera key with the plain address of its group. The address serves as an
        // identity to compare and is not used to reach the group.
        for (const CHandle<CGroup>& hGroup : vecGroups)
        {
            std::vector<CHandle<CStream>> vecStreams;
            hGroup->GetStreams(vecStreams);
            for (const CHandle<CStream>& hStream : vecStreams)
                vecKeys.emplace_back(Info(hStream).LSH, hGroup.Pin().get());
        }
        // Sorted by key and then by group address, since the order of the walk and the order of
        // the index need not match.
        std::sort(vecKeys.begin(), vecKeys.end());
        return vecKeys;
    }

    // The index holds exactly the walked cameras, and FindStream answers each with its own group's
    // handle and its camera.
    static void ExpectIndexAgrees()
    {
        const auto vecScanned = Scanned();
        auto vecIndexed = Groups()->GetStreamIndex().Keys();
        std::sort(vecIndexed.begin(), vecIndexed.end());
        // Comparing the full sorted lists finds a missing entry, a stale one, a duplicate and a
        // camera filed under the wrong group.
        EXPECT_EQ(vecScanned, vecIndexed);
        std::vector<CHandle<CGroup>> vecGroups;
        Groups()->GetAllGroups(vecGroups);
        for (const CHandle<CGroup>& hGroup : vecGroups)
        {
            std::vector<CHandle<CStream>> vecStreams;
            hGroup->GetStreams(vecStreams);
            for (const CHandle<CStream>& hStream : vecStreams)
            {
                // Both handles start empty, so a match below shows that FindStream filled them in.
                CHandle<CGroup> hFoundGroup;
                CHandle<CStream> hFound;
                const int32_t iKey = Info(hStream).LSH;
                EXPECT_TRUE(Groups()->FindStream(hFoundGroup, hFound, iKey)) << iKey;
                EXPECT_TRUE(hFoundGroup == hGroup) << iKey;
                EXPECT_TRUE(hFound == hStream) << iKey;
                EXPECT_TRUE(Groups()->GetGroupOfStream(hStream) == hGroup) << iKey;
            }
        }
    }

    static void ExpectNotFound(int32_t iKey)
    {
        // Starts from a real group on purpose: a failed search has to clear the caller's handle,
        // not merely leave it alone. This needs at least one group to exist.
        CHandle<CGroup> hGroup = Groups()->GetGroupAt(0);
        CHandle<CStream> hStream;
        EXPECT_FALSE(Groups()->FindStream(hGroup, hStream, iKey)) << iKey;
        EXPECT_TRUE(hGroup.IsEmpty()) << iKey;
        EXPECT_TRUE(hStream.IsEmpty());
    }
};

} // namespace

TEST_F(StreamIndexTest, FindStreamAgreesWithAWalkOverEveryGroupAfterEveryChangeOfTheirCameraLists)
{
    const CHandle<CDevice> hLobby = AddHandDevice("lobby", 8);
    const CHandle<CDevice> hYard = AddHandDevice("yard", 3);
    const std::vector<CHandle<CChannel>> lobby = ChannelsOf(hLobby);
    const std::vector<CHandle<CChannel>> yard = ChannelsOf(hYard);
    const CHandle<CGroup> hFirst = Groups()->AddGroup("first");
    const CHandle<CGroup> hSecond = Groups()->AddGroup("second");
    const CHandle<CGroup> hThird = Groups()->AddGroup("third");
    std::vector<int32_t> vecGone;
    // Notes the key while the camera still exists. After the removal its handle is empty and the
    // key could no longer be read from it.
    const auto remember = [&vecGone](const CHandle<CStream>& hStream)
    { vecGone.push_back(Info(hStream).LSH); };

    // The steps run in order on the same groups, and each builds on the camera lists the one
    // before left. Inserting, dropping or reordering a step shifts the indexes that later steps
    // use.
    const struct
    {
        const char* pszChange;
        std::function<void()> change;
    } changes[] = {
        {"added at the end and in front",
         [&]
         {
             // Afterwards the first group holds lobby[0] to lobby[5], and the second holds
             // lobby[0] before lobby[6], so one channel is shown in two groups under two camera
             // keys. The third takes the yard channels at index 1, which for the first of them
             // lies past the end of an empty list.
             for (size_t i = 0; i < 6; ++i)
                 ASSERT_FALSE(hFirst->AddStream(lobby[i], APPEND).IsEmpty());
             ASSERT_FALSE(hSecond->AddStream(lobby[6], APPEND).IsEmpty());
             ASSERT_FALSE(hSecond->AddStream(lobby[0], 0).IsEmpty());
             for (const auto& hChannel : yard)
                 ASSERT_FALSE(hThird->AddStream(hChannel, 1).IsEmpty());
         }},
        {"a channel refused twice", [&] { EXPECT_TRUE(hFirst->AddStream(lobby[0], APPEND).IsEmpty()); }},
        {"reordered", [&] { ASSERT_TRUE(hFirst->MoveStream(hFirst->GetStreamAt(0), 4)); }},
        {"removed by index",
         [&]
         {
             // The reorder left lobby[0] at index 4. Removing index 1 brings it to 3, and moving
             // index 0 to the other group brings it to 2, which is the index the refused move
             // takes.
             remember(hFirst->GetStreamAt(1));
             hFirst->RemoveStreamAt(1);
         }},
        {"removed by handle",
         [&]
         {
             // The second group is lobby[0], lobby[6] here, so lobby[6] goes. Its remaining
             // lobby[0] is what later makes the move of the same channel from the first group
             // fail.
             const CHandle<CStream> hStream = hSecond->GetStreamAt(1);
             remember(hStream);
             hSecond->RemoveStream(hStream);
         }},
        {"moved to another group",
         [&] { ASSERT_FALSE(Groups()->MoveStreamToGroup(hFirst->GetStreamAt(0), hSecond, 0).IsEmpty()); }},
        {"moved within its group",
         [&] { ASSERT_FALSE(Groups()->MoveStreamToGroup(hSecond->GetStreamAt(0), hSecond, 9).IsEmpty()); }},
        {"a move refused: the target shows the channel",
         [&] { EXPECT_TRUE(Groups()->MoveStreamToGroup(hFirst->GetStreamAt(2), hSecond, 0).IsEmpty()); }},
        {"channels deleted by the device",
         [&]
         {
             // The keys are collected before Modify takes the device from three channels to two,
             // because the cameras of yard[2] go with their channel.
             std::vector<CHandle<CStream>> vecStreams;
             hThird->GetStreams(vecStreams);
             for (const auto& hStream : vecStreams)
                 if (Info(hStream).ChannelLSH == yard[2]->GetInfo()->LSH)
                     remember(hStream);
             ASSERT_TRUE(hYard->Modify("yard", "192.0.2.1", hYard->GetInfo()->Port, "admin", "pw", 3, 2));
         }},
        {"a device's cameras removed from every group",
         [&]
         {
             // The two yard cameras that are left are noted first, since the call below empties
             // their handles.
             std::vector<CHandle<CStream>> vecStreams;
             hThird->GetStreams(vecStreams);
             for (const auto& hStream : vecStreams)
                 remember(hStream);
             Groups()->RemoveDeviceStreams(hYard);
         }},
        {"a group deleted",
         [&]
         {
             std::vector<CHandle<CStream>> vecStreams;
             hSecond->GetStreams(vecStreams);
             for (const auto& hStream : vecStreams)
                 remember(hStream);
             Groups()->DeleteGroup(hSecond);
         }},
        {"every group loaded again", [&] { Restart(); }},
    };
    for (const auto& step : changes)
    {
        SCOPED_TRACE(step.pszChange);
        // The ASSERTs in a step return from its lambda alone; without this macro the loop would go
        // on with half-changed groups.
        ASSERT_NO_FATAL_FAILURE(step.change());
        ASSERT_NO_FATAL_FAILURE(ExpectIndexAgrees());
        // The list grows over the steps, so a key that went early is looked up again after every
        // later change, the reload included.
        for (int32_t iKey : vecGone)
            ExpectNotFound(iKey);
    }
    // Two empty views would agree as well, so this makes sure the last comparison had cameras in
    // it. The first group got six, lost one by index and one to the second group, and keeps four.
    EXPECT_FALSE(Scanned().empty()) << "the cameras of the first group stay through the restart";
}
