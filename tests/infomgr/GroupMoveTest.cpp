// Moving a camera between groups: it keeps its row, so its key, its name and users' rights on it
// stay; only its mark on the old group's map goes. A refused move changes nothing.

#include "GroupTestFixture.h"
#include "InfoMgr/CEmap.h"
#include "InfoMgr/CEmapMgr.h"
#include "InfoMgr/CHotSpot.h"
#include "InfoMgr/UserMgr/CUser.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "InfoMgr/UserMgr/RightCheck.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

using namespace Vexmira;

// Starts each test with two groups on one device: "source" shows channels 0 and 1, "target"
// channels 2 and 3. The camera to be moved is the first in "source" and carries everything a move
// could lose: a name of its own, an operator's right and a mark on the map.
class GroupMoveTest : public CRootGroupFixture
{
public:
    void SetUp() override
    {
        CRootGroupFixture::SetUp();
        // The case that fills the target needs many channels. It starts with 2 cameras there and
        // adds from channel 4 on, so it takes MAX_GROUP_STREAMS + 2 channels in all.
        m_hDevice = AddHandDevice("lobby", 70);
        ASSERT_FALSE(m_hDevice.IsEmpty());
        m_vecChannels = ChannelsOf(m_hDevice);
        m_hSource = Groups()->AddGroup("source");
        m_hTarget = Groups()->AddGroup("target");
        ASSERT_FALSE(m_hSource.IsEmpty());
        ASSERT_FALSE(m_hTarget.IsEmpty());
        for (unsigned i = 0; i < 2; ++i)
            ASSERT_FALSE(m_hSource->AddStream(m_vecChannels[i], APPEND).IsEmpty());
        m_hMoved = m_hSource->GetStreamAt(0);
        ASSERT_TRUE(m_hMoved->SetName("Front door"));
        // Kept apart from the handle, because the handle turns empty after a successful move while
        // the key must still find the row.
        m_iMoved = Info(m_hMoved).LSH;
        ASSERT_FALSE(m_hTarget->AddStream(m_vecChannels[2], APPEND).IsEmpty());
        ASSERT_FALSE(m_hTarget->AddStream(m_vecChannels[3], APPEND).IsEmpty());

        // An operator with the preview right on the camera, and the camera marked on its group's map.
        CUserMgr& users = *CSingleton<CUserMgr>::GetInstance();
        CUser* pOperator = users.AddUser("oper", "pw", 2);
        ASSERT_NE(nullptr, pOperator);
        ASSERT_TRUE(pOperator->GrantRight(RIGHT_PREVIEW, m_iMoved));
        m_hMap = Emaps()->AddEmap(m_hSource, "/maps/source.png");
        ASSERT_FALSE(m_hMap.IsEmpty());
        ASSERT_FALSE(m_hMap->AddHotSpot(m_hMoved).IsEmpty());
        // The second mark is the control: it must still be on the map when the moved camera's mark
        // has gone.
        ASSERT_FALSE(m_hMap->AddHotSpot(m_hSource->GetStreamAt(1)).IsEmpty());
    }

    static CEmapMgr* Emaps() { return CSingleton<CEmapMgr>::GetInstance(); }

    // Also false when the operator no longer exists, so a lost user fails the test and does not
    // crash it.
    static bool OperatorMayPreview(int32_t iStreamLSH)
    {
        const CUser* pOperator = CSingleton<CUserMgr>::GetInstance()->GetUserByName("oper");
        return pOperator != nullptr && pOperator->HasRight(RIGHT_PREVIEW, iStreamLSH);
    }

    // Count is used here to read a value and not to count: the query yields the group key in the
    // camera's row.
    static int64_t StoredGroupOf(int32_t iStreamLSH)
    {
        return Count("SELECT GroupLSH FROM TInfo_Stream WHERE LSH = ?;", iStreamLSH);
    }

    CHandle<CDevice> m_hDevice;
    std::vector<CHandle<CChannel>> m_vecChannels;
    CHandle<CGroup> m_hSource;
    CHandle<CGroup> m_hTarget;
    CHandle<CStream> m_hMoved;
    CHandle<CEmap> m_hMap;
    int32_t m_iMoved = -1;
};

TEST_F(GroupMoveTest, TheCameraKeepsItsRowNameAndRightsAndLosesOnlyItsMarkOnTheOldMap)
{
    // Both logs start after the setup, so they hold only the events of the move itself.
    CGroupEventLog sourceLog(m_hSource);
    CGroupEventLog targetLog(m_hTarget);
    // Taken before the move, since this camera then slips from position 1 to position 0 in the
    // source group.
    const CHandle<CStream> hKept = m_hSource->GetStreamAt(1);

    const CHandle<CStream> hNew = Groups()->MoveStreamToGroup(m_hMoved, m_hTarget, 1);

    ASSERT_FALSE(hNew.IsEmpty());
    EXPECT_TRUE(m_hMoved.IsEmpty()) << "the old handle names an object that is gone";
    EXPECT_EQ(m_iMoved, Info(hNew).LSH);
    EXPECT_EQ("Front door", std::string(Info(hNew).Name));
    EXPECT_EQ(m_hTarget->GetInfo()->LSH, Info(hNew).GroupLSH);
    // Position 1 is counted in the target before the insert, so the camera lands between the two
    // already there.
    EXPECT_EQ((std::vector<std::string>{"lobby_Camera03", "Front door", "lobby_Camera04"}), Names(m_hTarget));
    EXPECT_EQ((std::vector<std::string>{"lobby_Camera02"}), Names(m_hSource));
    EXPECT_TRUE(m_hTarget == Groups()->GetGroupOfStream(hNew));
    EXPECT_TRUE(hNew->GetChannel() == m_vecChannels[0]);

    // Both groups' observers hear of it; the target names the camera it gained.
    EXPECT_EQ((std::vector<int>{CGroup::EVENT_STREAMS_REMOVED}), sourceLog.m_vecEvents);
    ASSERT_EQ((std::vector<int>{CGroup::EVENT_STREAMS_ADDED}), targetLog.m_vecEvents);
    EXPECT_TRUE(targetLog.m_vecNamed[0] == std::vector<CHandle<CStream>>{hNew});

    // The stored row moved with its key; rights stay, the mark on the old map goes, the other stays.
    EXPECT_EQ("Front door|-1|1|0|1", StoredStream(m_iMoved));
    EXPECT_EQ(m_hTarget->GetInfo()->LSH, StoredGroupOf(m_iMoved));
    EXPECT_TRUE(OperatorMayPreview(m_iMoved));
    EXPECT_EQ(0, Count("SELECT COUNT(*) FROM TInfo_HotSpot WHERE StreamLSH = ?;", m_iMoved));
    std::vector<CHandle<CHotSpot>> vecSpots;
    m_hMap->GetHotSpots(vecSpots);
    ASSERT_EQ(1u, vecSpots.size());
    EXPECT_TRUE(vecSpots[0]->GetStream() == hKept);

    // The next start finds it in the new group, as it was.
    Groups()->SaveAllSequences();
    Emaps()->Release();
    Restart();
    // Looked up anew by name, as the handles from before the restart are not relied on afterwards.
    CHandle<CGroup> hTarget = Groups()->GetGroupByName("target");
    ASSERT_FALSE(hTarget.IsEmpty());
    EXPECT_EQ((std::vector<std::string>{"lobby_Camera03", "Front door", "lobby_Camera04"}), Names(hTarget));
    EXPECT_FALSE(hTarget->FindStreamByLSH(m_iMoved).IsEmpty());
}

TEST_F(GroupMoveTest, APositionPastTheEndAppendsAndTheOwnGroupOnlyReorders)
{
    const CHandle<CStream> hNew = Groups()->MoveStreamToGroup(m_hMoved, m_hTarget, APPEND);
    ASSERT_FALSE(hNew.IsEmpty());
    EXPECT_EQ((std::vector<std::string>{"lobby_Camera03", "lobby_Camera04", "Front door"}), Names(m_hTarget));
    EXPECT_EQ("Front door|-1|1|0|2", StoredStream(m_iMoved));

    // Created after the first move, so it sees only the reorder.
    CGroupEventLog targetLog(m_hTarget);
    const CHandle<CStream> hSame = Groups()->MoveStreamToGroup(hNew, m_hTarget, 0);
    EXPECT_TRUE(hSame == hNew) << "a reorder keeps the camera object";
    EXPECT_EQ((std::vector<std::string>{"Front door", "lobby_Camera03", "lobby_Camera04"}), Names(m_hTarget));
    // A move within the group gives a single order event. Nothing was removed or added, so
    // observers need not drop and rebuild the camera.
    EXPECT_EQ((std::vector<int>{CGroup::EVENT_ORDER_CHANGED}), targetLog.m_vecEvents);
}

// Each refusal leaves the camera where it was, with its handle, row, rights and mark, and says why.
struct MoveRefusal
{
    const char* pszName;
    // Runs after SetUp and brings about the state that makes the move fail.
    std::function<void(GroupMoveTest&)> prepare;
    // Passes an empty handle as the target; m_hTarget itself stays valid, so its cameras can still
    // be compared.
    bool bNoTarget;
    uint32_t uError;
};

// GoogleTest finds this by its name and uses it in failure messages, which would otherwise show
// the raw bytes of the struct.
void PrintTo(const MoveRefusal& refusal, std::ostream* pStream)
{
    *pStream << refusal.pszName;
}

class GroupMoveRefusalTest : public GroupMoveTest, public ::testing::WithParamInterface<MoveRefusal>
{
};

TEST_P(GroupMoveRefusalTest, LosesNothing)
{
    // An ASSERT inside prepare only leaves the lambda, so this wrapper is needed to stop the test
    // when the preparation failed.
    ASSERT_NO_FATAL_FAILURE(GetParam().prepare(*this));
    // Taken after the preparation, because some cases add cameras to the target themselves.
    const std::vector<std::string> vecTargetBefore = Names(m_hTarget);
    const std::string strRowBefore = StoredStream(m_iMoved);
    // Ensures that the code compared below was stored by the refused move.
    Groups()->SetErrorCode(0, 0, 0);

    EXPECT_TRUE(Groups()
                    ->MoveStreamToGroup(m_hMoved, GetParam().bNoTarget ? CHandle<CGroup>() : m_hTarget, 0)
                    .IsEmpty());

    EXPECT_EQ(MakeErrorCode64(ERR_MODULE_RESOURCE, ERR_SOURCE_SELF, GetParam().uError),
              Groups()->GetErrorCode());
    // Fatal, because the checks below go on using the handle.
    ASSERT_FALSE(m_hMoved.IsEmpty());
    EXPECT_TRUE(m_hSource == Groups()->GetGroupOfStream(m_hMoved));
    EXPECT_EQ((std::vector<std::string>{"Front door", "lobby_Camera02"}), Names(m_hSource));
    EXPECT_EQ(vecTargetBefore, Names(m_hTarget));
    EXPECT_EQ(strRowBefore, StoredStream(m_iMoved));
    EXPECT_EQ(m_hSource->GetInfo()->LSH, StoredGroupOf(m_iMoved));
    // The operator's single preview right is read from the table and not from the user object, so
    // it can also be checked in the case that clears the user manager.
    EXPECT_EQ(1,
              Count("SELECT COUNT(*) FROM TInfo_UserPermission WHERE PermissionType = 1 AND StreamLSH = ?;",
                    m_iMoved));
    EXPECT_EQ(1, Count("SELECT COUNT(*) FROM TInfo_HotSpot WHERE StreamLSH = ?;", m_iMoved));
    EXPECT_FALSE(m_hMap->GetHotSpotByStream(m_hMoved).IsEmpty());
}

// Covers a full target, a target already showing the same channel, no target, an operator holding
// only the preview right, and nobody signed in. The last argument turns pszName into the test's
// name, so each must be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, GroupMoveRefusalTest,
    ::testing::Values(
        MoveRefusal{"TargetFull",
                    [](GroupMoveTest& t)
                    {
                        // Starts at channel 4, since 0 to 3 are in use by the two groups. Adding
                        // channel 0 here would put the moved camera's own channel in the target
                        // and mix this case with the next one.
                        for (unsigned i = 4; t.m_hTarget->GetStreamCount() < CGroupMgr::MAX_GROUP_STREAMS;
                             ++i)
                            ASSERT_FALSE(t.m_hTarget->AddStream(t.m_vecChannels[i], APPEND).IsEmpty());
                    },
                    false, CGroupMgr::ERR_GROUP_FULL},
        MoveRefusal{"TargetShowsTheChannel",
                    [](GroupMoveTest& t)
                    { ASSERT_FALSE(t.m_hTarget->AddStream(t.m_vecChannels[0], APPEND).IsEmpty()); },
                    false, CGroupMgr::ERR_CAMERA_EXISTS},
        MoveRefusal{"NoTarget", [](GroupMoveTest&) {}, true, CGroupMgr::ERR_GROUP_INVALID_INPUT},
        MoveRefusal{"OperatorWithoutTheGroupRight",
                    [](GroupMoveTest&)
                    { ASSERT_TRUE(CSingleton<CUserMgr>::GetInstance()->Login("oper", "pw")); },
                    false, ERR_NO_USER_RIGHT},
        MoveRefusal{"NobodySignedIn", [](GroupMoveTest&) { CSingleton<CUserMgr>::GetInstance()->Clear(); },
                    false, ERR_NO_USER_RIGHT}),
    [](const ::testing::TestParamInfo<MoveRefusal>& info) { return std::string(info.param.pszName); });
