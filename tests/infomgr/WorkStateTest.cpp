// The run-state keeper: what the main view showed is saved at shut-down and loaded at the next
// start, its window streams hold live references, and deleted groups leave the state.

#include "DataProcess/CSQLite3Recordset.h"
#include "DeviceTestFixture.h"
#include "InfoMgr/CGroup.h"
#include "InfoMgr/CGroupMgr.h"
#include "InfoMgr/CStream.h"
#include "InfoMgr/CStreamRefMgr.h"
#include "InfoMgr/CWorkStateMgr.h"
#include "RootSignIn.h"

#include <gtest/gtest.h>

#include <list>
#include <string>
#include <utility>
#include <vector>

using namespace Vexmira;

namespace
{

using WindowStreams = std::list<CWorkStateMgr::WindowStream>;
using GroupCycles = std::list<CWorkStateMgr::GroupCycle>;

// The saved rows of the main view, in row order: "stream:window" and "group:list".
std::vector<std::string> SavedRows(const std::string& strSql)
{
    // Both columns are read as text, so a row of stream 12 in window 5 becomes "12:5", and the
    // same helper serves the integer column Param1 and the text column Param2. A query without
    // rows gives an empty vector.
    std::vector<std::string> vecRows;
    QueryRows(strSql, {},
              [&](const CSQLite3Recordset& rs)
              { vecRows.push_back(rs.GetString(0) + ":" + rs.GetString(1)); });
    return vecRows;
}

} // namespace

// Signs in root and builds the world the tests share: group Hall with two cameras of the state
// device, and group Gate with a third camera of the same device. The idle device is in no group,
// so it serves as the counter-example when the keeper is asked which devices are in use.
class WorkStateTest : public CDeviceFixture
{
protected:
    CRootSignIn m_root;

    void SetUp() override
    {
        CDeviceFixture::SetUp();
        // A fatal assertion inside SignIn() only leaves SignIn() itself. The macro passes the
        // failure on, so the set-up stops here too.
        ASSERT_NO_FATAL_FAILURE(m_root.SignIn());
        m_hDevice = Manager()->AddCompanyDevice("state device", "192.0.2.60", PORT, "admin", "12345", 3, 3);
        m_hOtherDevice =
            Manager()->AddCompanyDevice("idle device", "192.0.2.61", PORT, "admin", "12345", 3, 1);
        ASSERT_FALSE(m_hDevice.IsEmpty());
        ASSERT_FALSE(m_hOtherDevice.IsEmpty());
        std::vector<CHandle<CChannel>> vecChannels;
        m_hDevice->GetChannels(vecChannels);
        m_hGroup = Groups()->AddGroup("Hall");
        m_hOtherGroup = Groups()->AddGroup("Gate");
        // Channels 0 to 2 are taken by index, so the state device has to deliver at least three.
        m_hFirst = m_hGroup->AddStream(vecChannels[0], static_cast<unsigned>(-1));
        m_hSecond = m_hGroup->AddStream(vecChannels[1], static_cast<unsigned>(-1));
        m_hGate = m_hOtherGroup->AddStream(vecChannels[2], static_cast<unsigned>(-1));
        ASSERT_FALSE(m_hFirst.IsEmpty() || m_hSecond.IsEmpty() || m_hGate.IsEmpty());
        m_iGroupLSH = m_hGroup->GetInfo()->LSH;
        m_iOtherGroupLSH = m_hOtherGroup->GetInfo()->LSH;
    }

    static CWorkStateMgr* Keeper() { return CSingleton<CWorkStateMgr>::GetInstance(); }
    static CGroupMgr* Groups() { return CSingleton<CGroupMgr>::GetInstance(); }
    // The keeper's lists and the StreamLSH column hold this key, not the handle, so expected
    // values are built from it.
    static int32_t Key(const CHandle<CStream>& hStream)
    {
        StreamInfo struInfo;
        hStream->GetInfo(struInfo);
        return struInfo.LSH;
    }

    CHandle<CDevice> m_hDevice;
    CHandle<CDevice> m_hOtherDevice;
    CHandle<CGroup> m_hGroup;
    CHandle<CGroup> m_hOtherGroup;
    CHandle<CStream> m_hFirst;
    CHandle<CStream> m_hSecond;
    CHandle<CStream> m_hGate;
    int32_t m_iGroupLSH = -1;
    int32_t m_iOtherGroupLSH = -1;
};

// Runs one full round: start, fill, stop, look at the tables, empty the keeper, start again. The
// keeper is a singleton, so the next start happens on the same object and has to be staged by
// emptying it first.
TEST_F(WorkStateTest, StateSavedAtStopIsLoadedAtTheNextStart)
{
    Keeper()->Start();
    EXPECT_EQ(1, QueryValue("SELECT COUNT(*) FROM TState_Module WHERE ModuleNo = 1 AND Param2 = '';"))
        << "a database without the layout row gets one";

    // The second camera goes in first, and window 5 before window 0. The expected rows therefore
    // show that insertion order is kept, not an order by key or window.
    ASSERT_TRUE(Keeper()->AddWindowStream(m_hSecond, 5));
    ASSERT_TRUE(Keeper()->AddWindowStream(m_hFirst, 0));
    // The first number is the cycling time and the rest are window numbers. They are saved joined
    // by commas, as "30,0,1,2".
    Keeper()->AddGroupCycle(m_iGroupLSH, {30, 0, 1, 2});
    // An empty list is not saved: the check of TState_Group below expects one row only, that of
    // m_iGroupLSH.
    Keeper()->AddGroupCycle(m_iGroupLSH + 7, {});
    Keeper()->SetLayoutText("0-4_1-0_2-0_3-0_");
    // Rows of other modules are not the main view's.
    ASSERT_TRUE(ExecuteSQL("INSERT INTO TState_Stream (StreamLSH, Param1, ModuleNo) VALUES (99, 9, 2);"));
    Keeper()->Stop();

    EXPECT_EQ((std::vector<std::string>{std::to_string(Key(m_hSecond)) + ":5",
                                        std::to_string(Key(m_hFirst)) + ":0"}),
              SavedRows("SELECT StreamLSH, Param1 FROM TState_Stream WHERE ModuleNo = 1;"));
    EXPECT_EQ((std::vector<std::string>{std::to_string(m_iGroupLSH) + ":30,0,1,2"}),
              SavedRows("SELECT GroupLSH, Param2 FROM TState_Group WHERE ModuleNo = 1;"));
    EXPECT_EQ(
        1,
        QueryValue("SELECT COUNT(*) FROM TState_Module WHERE ModuleNo = 1 AND Param2 = '0-4_1-0_2-0_3-0_';"));
    // The foreign row outlives the stop, so saving may replace rows of module 1 only.
    EXPECT_EQ(1, QueryValue("SELECT COUNT(*) FROM TState_Stream WHERE ModuleNo = 2;"));

    // A second stop writes the same rows, not a second copy.
    Keeper()->Stop();
    EXPECT_EQ(2u, SavedRows("SELECT StreamLSH, Param1 FROM TState_Stream WHERE ModuleNo = 1;").size());

    // The next start: the keeper begins empty and reads what was saved.
    const WindowStreams lstSaved = Keeper()->GetWindowStreams();
    const GroupCycles lstCycles = Keeper()->GetGroupCycles();
    // Both lists were copied out beforehand because they are the expected values later. Clear()
    // takes the saved rows with it: if they stayed, the inserts below would double them and the
    // comparison with lstSaved would fail.
    Keeper()->Clear();
    // This empties the text in memory only. The layout row keeps what Stop() wrote, so the text
    // found after the next start can only come from the database.
    Keeper()->SetLayoutText("");
    for (const auto& [iStream, iWindow] : lstSaved)
    {
        ExecuteSQL("INSERT INTO TState_Stream (StreamLSH, Param1, ModuleNo) VALUES (?, ?, 1);",
                   {iStream, iWindow});
    }
    ExecuteSQL("INSERT INTO TState_Group (GroupLSH, Param2, ModuleNo) VALUES (?, '30,0,1,2', 1);",
               {m_iGroupLSH});
    Keeper()->Start();
    EXPECT_EQ(lstSaved, Keeper()->GetWindowStreams());
    EXPECT_EQ(lstCycles, Keeper()->GetGroupCycles());
    EXPECT_EQ("0-4_1-0_2-0_3-0_", Keeper()->GetLayoutText());
    EXPECT_TRUE(Keeper()->IsGroupCycling(m_iGroupLSH));
    // The layout row already exists at this start, so no second one may be added.
    EXPECT_EQ(1, QueryValue("SELECT COUNT(*) FROM TState_Module WHERE ModuleNo = 1;"));
}

TEST_F(WorkStateTest, CycleListsAreReadPartByPart)
{
    struct Case
    {
        const char* pszStored;
        std::vector<int32_t> vecLoaded;
    };
    // The text is split at commas and empty parts are skipped: "5,,7," has the parts 5, nothing, 7
    // and nothing, which gives {5, 7}. Negative numbers pass unchanged. Text without a number,
    // such as ",,", gives an empty list.
    const Case cases[] = {
        {"30,0,1,2", {30, 0, 1, 2}}, {"5,,7,", {5, 7}}, {",12", {12}}, {"-3", {-3}}, {"", {}}, {",,", {}},
    };
    int32_t iGroup = 1000;
    GroupCycles lstExpected;
    for (const Case& c : cases)
    {
        // The rows must be in the table before Start(), which is where they are read. Each case
        // gets its own key, counted up from 1000.
        ASSERT_TRUE(ExecuteSQL("INSERT INTO TState_Group (GroupLSH, Param2, ModuleNo) VALUES (?, ?, 1);",
                               {iGroup, std::string(c.pszStored)}));
        if (!c.vecLoaded.empty())
        {
            lstExpected.emplace_back(iGroup, c.vecLoaded);
        }
        ++iGroup;
    }
    Keeper()->Start();
    EXPECT_EQ(lstExpected, Keeper()->GetGroupCycles()) << "an empty list is no cycle";
    // Key 1004 is the fifth case, the empty text.
    EXPECT_FALSE(Keeper()->IsGroupCycling(1004));
}

TEST_F(WorkStateTest, WindowStreamsHoldOneReferenceEachAndLoadedOnesNone)
{
    const int32_t iFirst = Key(m_hFirst);
    ASSERT_TRUE(
        ExecuteSQL("INSERT INTO TState_Stream (StreamLSH, Param1, ModuleNo) VALUES (?, 3, 1);", {iFirst}));
    Keeper()->Start();
    EXPECT_FALSE(Keeper()->IsStreamInUse(iFirst)) << "a loaded entry is only a memory of the last run";

    // An empty handle is refused and leaves no entry behind, as the list compared below shows.
    EXPECT_FALSE(Keeper()->AddWindowStream(CHandle<CStream>(), 1));
    ASSERT_TRUE(Keeper()->AddWindowStream(m_hFirst, 1));
    // One stream may be listed more than once. The loaded entry for window 3 stays in front of the
    // live one for window 1.
    EXPECT_EQ((WindowStreams{{iFirst, 3}, {iFirst, 1}}), Keeper()->GetWindowStreams());
    EXPECT_TRUE(Keeper()->IsStreamInUse(iFirst));
    // One live window is enough to mark the stream, its group and its device as in use.
    EXPECT_TRUE(Keeper()->IsGroupInUse(m_hGroup->GetInfo()->LSH));
    EXPECT_TRUE(Keeper()->IsDeviceInUse(m_hDevice->GetInfo()->LSH));

    // The first entry is the loaded one: removing it must not drop the live window's reference.
    Keeper()->RemoveWindowStream(iFirst);
    EXPECT_EQ((WindowStreams{{iFirst, 1}}), Keeper()->GetWindowStreams());
    EXPECT_TRUE(Keeper()->IsStreamInUse(iFirst));
    // The second camera has no window entry, so this call must change nothing for the first.
    Keeper()->RemoveWindowStream(Key(m_hSecond));
    EXPECT_TRUE(Keeper()->IsStreamInUse(iFirst));

    // Clearing drops the live reference as well as the list, so the stream and its device are free
    // again.
    Keeper()->Clear();
    EXPECT_TRUE(Keeper()->GetWindowStreams().empty());
    EXPECT_FALSE(Keeper()->IsStreamInUse(iFirst));
    EXPECT_FALSE(Keeper()->IsDeviceInUse(m_hDevice->GetInfo()->LSH));
    EXPECT_EQ(0, QueryValue("SELECT COUNT(*) FROM TState_Stream;"));
}

// No window shows a stream here, so the device can only count as in use through the cycling group
// Gate, which contains one of its cameras.
TEST_F(WorkStateTest, ACyclingGroupKeepsItsDevicesInUse)
{
    const int32_t iDevice = m_hDevice->GetInfo()->LSH;
    Keeper()->AddGroupCycle(m_hOtherGroup->GetInfo()->LSH, {20, 0});
    EXPECT_TRUE(Keeper()->IsDeviceInUse(iDevice));
    EXPECT_FALSE(Keeper()->IsDeviceInUse(m_hOtherDevice->GetInfo()->LSH));
    EXPECT_FALSE(Keeper()->IsStreamInUse(Key(m_hGate))) << "cycling alone holds no stream reference";
    EXPECT_FALSE(Keeper()->IsSMSInUse(-1));
    EXPECT_FALSE(Keeper()->IsSMSInUse(1));
}

// Hall fills windows 0 and 1 and Gate window 2, but only Gate is cycling. The two deletions
// therefore take different paths through OnGroupDeleted().
TEST_F(WorkStateTest, DeletedGroupsLeaveTheState)
{
    ASSERT_TRUE(Keeper()->AddWindowStream(m_hFirst, 0));
    ASSERT_TRUE(Keeper()->AddWindowStream(m_hSecond, 1));
    ASSERT_TRUE(Keeper()->AddWindowStream(m_hGate, 2));
    Keeper()->AddGroupCycle(m_iOtherGroupLSH, {15, 2});

    // Not cycling: its window entries stay, the registry forgets its references.
    Keeper()->OnGroupDeleted(m_iGroupLSH);
    EXPECT_EQ((WindowStreams{{Key(m_hFirst), 0}, {Key(m_hSecond), 1}, {Key(m_hGate), 2}}),
              Keeper()->GetWindowStreams());
    EXPECT_FALSE(Keeper()->IsGroupInUse(m_iGroupLSH));
    EXPECT_FALSE(Keeper()->IsStreamInUse(Key(m_hFirst)));
    EXPECT_TRUE(Keeper()->IsGroupInUse(m_iOtherGroupLSH));

    // Cycling: it stops cycling and its cameras leave the windows.
    Keeper()->OnGroupDeleted(m_iOtherGroupLSH);
    EXPECT_FALSE(Keeper()->IsGroupCycling(m_iOtherGroupLSH));
    EXPECT_EQ((WindowStreams{{Key(m_hFirst), 0}, {Key(m_hSecond), 1}}), Keeper()->GetWindowStreams());
    EXPECT_FALSE(Keeper()->IsGroupInUse(m_iOtherGroupLSH));
    // Nothing holds the device any more: the references of all three cameras are gone, and so is
    // the cycle of Gate.
    EXPECT_FALSE(Keeper()->IsDeviceInUse(m_hDevice->GetInfo()->LSH));
}

TEST_F(WorkStateTest, DumpStateListsCyclesAndReferences)
{
    Keeper()->AddGroupCycle(m_iGroupLSH, {30, 0, 1});
    ASSERT_TRUE(Keeper()->AddWindowStream(m_hFirst, 4));
    ASSERT_TRUE(Keeper()->AddWindowStream(m_hFirst, 5));
    // Two windows with the same stream give one line with the count 2, not two lines. The whole
    // text is compared, so any change of wording or line breaks in the dump shows up here.
    EXPECT_EQ("Group cycling: \nGroup LSH: " + std::to_string(m_iGroupLSH) +
                  "\nCycline time and windows: 30,0,1\n" + "Stream work state: \nStream LSH: " +
                  std::to_string(Key(m_hFirst)) + ", Preview, reference: 2\n",
              Keeper()->DumpState());
    EXPECT_EQ(Keeper()->DumpState(), Keeper()->GetStateText());
}
