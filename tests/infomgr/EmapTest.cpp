// E-maps with their hot spots and hot zones, and the e-map manager: loading, editing with the
// notifications observers rely on, and removal that leaves a database the next start loads.

#include "DataProcess/CSQLite3Recordset.h"
#include "DeviceTestFixture.h"
#include "InfoMgr/CEmap.h"
#include "InfoMgr/CEmapMgr.h"
#include "InfoMgr/CGroup.h"
#include "InfoMgr/CGroupMgr.h"
#include "InfoMgr/CHotSpot.h"
#include "InfoMgr/CHotZone.h"
#include "InfoMgr/CStream.h"
#include "Public/CError.h"
#include "RootSignIn.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

using namespace Vexmira;

namespace
{

// Event codes that reach a map's link, with the mark each add event carried; -1 once the handle is
// empty.
class CEmapEvents : public CObserver
{
public:
    // Only events sent after this point are recorded, so a test builds its map first and creates
    // the log just before the step it checks.
    explicit CEmapEvents(const CHandle<CEmap>& hEmap) : m_hEmap(hEmap) { Attach(m_hEmap.GetLink()); }
    ~CEmapEvents() override { Detach(m_hEmap.GetLink()); }

    // Code and marks are copied while the notification runs, because the map resets them
    // afterwards: a later GetEventType gives 0 and GetEventHotSpot an empty handle.
    void Update() override
    {
        try
        {
            // The first use of the handle throws if the map is gone, before anything is pushed. A
            // -1 therefore has no partner in the two argument lists, and the three lists share
            // their indexes only up to that entry.
            const int iEvent = m_hEmap->GetEventType();
            m_vecEvents.push_back(iEvent);
            m_vecSpotArgs.push_back(m_hEmap->GetEventHotSpot());
            m_vecZoneArgs.push_back(m_hEmap->GetEventHotZone());
        }
        catch (const CHandleException&)
        {
            m_vecEvents.push_back(-1);
        }
    }

    CHandle<CEmap> m_hEmap;
    std::vector<int> m_vecEvents;
    std::vector<CHandle<CHotSpot>> m_vecSpotArgs;
    std::vector<CHandle<CHotZone>> m_vecZoneArgs;
};

// Gives the first column of the last row the query returns. The start value keeps a missing row
// apart from a stored empty text.
std::string QueryText(const std::string& strSql, const CSQLiteParams& params)
{
    std::string strValue = "<no row>";
    QueryRows(strSql, params, [&](const CSQLite3Recordset& rs) { strValue = rs.GetString(0); });
    return strValue;
}

// No table can hold -1 rows, so a query that leaves iValue untouched cannot pass for an empty
// table.
int64_t Count(const std::string& strSql, const CSQLiteParams& params)
{
    int64_t iValue = -1;
    QueryInt(strSql, params, iValue);
    return iValue;
}

// The database key of a camera in a group, which stays valid as a number after the stream object
// has been freed.
int32_t StreamKey(const CHandle<CStream>& hStream)
{
    StreamInfo struInfo;
    hStream->GetInfo(struInfo);
    return struInfo.LSH;
}

} // namespace

// The world of these tests is one device with four cameras: the first three are in the group
// Lobby, the fourth is in Yard. That fourth one is the foreign camera which a map of Lobby must
// not take.
class EmapTest : public CDeviceFixture
{
protected:
    void SetUp() override
    {
        CDeviceFixture::SetUp();
        // Signing in comes before the device and the groups are made, since adding a device asks
        // for the user's right. The macro is needed because a failed ASSERT inside SignIn returns
        // from SignIn alone, and SetUp would carry on.
        ASSERT_NO_FATAL_FAILURE(m_root.SignIn());
        CHandle<CDevice> hDevice =
            Manager()->AddCompanyDevice("map device", "192.0.2.40", PORT, "admin", "12345", 3, 4);
        ASSERT_FALSE(hDevice.IsEmpty());
        hDevice->GetChannels(m_vecChannels);
        ASSERT_EQ(4u, m_vecChannels.size());
        m_hGroup = Groups()->AddGroup("Lobby");
        m_hOtherGroup = Groups()->AddGroup("Yard");
        ASSERT_FALSE(m_hGroup.IsEmpty());
        ASSERT_FALSE(m_hOtherGroup.IsEmpty());
        // The keys are kept as numbers because Restart frees the groups, and the handles can then
        // no longer tell which groups they meant.
        m_iGroupLSH = m_hGroup->GetInfo()->LSH;
        m_iOtherGroupLSH = m_hOtherGroup->GetInfo()->LSH;
        for (unsigned i = 0; i < 3; ++i)
        {
            m_vecStreams.push_back(m_hGroup->AddStream(m_vecChannels[i], static_cast<unsigned>(-1)));
            ASSERT_FALSE(m_vecStreams.back().IsEmpty());
        }
        m_hForeignStream = m_hOtherGroup->AddStream(m_vecChannels[3], static_cast<unsigned>(-1));
        ASSERT_FALSE(m_hForeignStream.IsEmpty());
    }

    static CEmapMgr* Emaps() { return CSingleton<CEmapMgr>::GetInstance(); }
    static CGroupMgr* Groups() { return CSingleton<CGroupMgr>::GetInstance(); }

    // What the next start does: everything freed, then loaded from the database again.
    void Restart()
    {
        // Freed from the top down: maps refer to groups and their streams, and streams to the
        // channels of a device. Loading below runs the other way, because a map row whose group is
        // not loaded yet would stop Init with a CError.
        Emaps()->Release();
        Groups()->Release();
        Manager()->Clear();
        Manager()->Init();
        Groups()->Init();
        Emaps()->Init();
        // Handles from before the reload are of no use, so groups and Lobby's streams are fetched
        // anew. m_vecChannels and m_hForeignStream are not, and a test should not use them after a
        // Restart.
        m_hGroup = Groups()->GetGroupByLSH(m_iGroupLSH);
        m_hOtherGroup = Groups()->GetGroupByLSH(m_iOtherGroupLSH);
        m_vecStreams.clear();
        m_hGroup->GetStreams(m_vecStreams);
    }

    CRootSignIn m_root;
    std::vector<CHandle<CChannel>> m_vecChannels;
    CHandle<CGroup> m_hGroup;
    CHandle<CGroup> m_hOtherGroup;
    std::vector<CHandle<CStream>> m_vecStreams;
    CHandle<CStream> m_hForeignStream;
    int32_t m_iGroupLSH = -1;
    int32_t m_iOtherGroupLSH = -1;
};

TEST_F(EmapTest, MapsLoadWithTheirHotSpotsAndHotZones)
{
    CHandle<CEmap> hLobby = Emaps()->AddEmap(m_hGroup, "/maps/lobby.png");
    CHandle<CEmap> hYard = Emaps()->AddEmap(m_hOtherGroup, "/maps/yard.png");
    // The third camera is marked before the first, so the check after the reload can tell the
    // order of adding from the order of the cameras.
    CHandle<CHotSpot> hFirst = hLobby->AddHotSpot(m_vecStreams[2]);
    CHandle<CHotSpot> hSecond = hLobby->AddHotSpot(m_vecStreams[0]);
    hFirst->SetPos(120, 45);
    hFirst->SetColor(3);
    hSecond->SetPicIndex(2);
    hLobby->AddHotZone("to yard", 7, 8, 5, 1, hYard->GetInfo().LSH);
    hLobby->SetViewPos(-30, 40);
    hLobby->SetLockScale(true);
    hLobby->SetScale(0.5);
    // Keys are read before Restart, while the handles still lead to their objects.
    const int32_t iLobbyLSH = hLobby->GetInfo().LSH;
    const int32_t iYardLSH = hYard->GetInfo().LSH;
    const int32_t iFirstStream = StreamKey(m_vecStreams[2]);

    Restart();

    ASSERT_TRUE(hLobby.IsEmpty()) << "the old objects are gone";
    CHandle<CEmap> hLoaded = Emaps()->GetEmapByGroup(m_hGroup);
    ASSERT_FALSE(hLoaded.IsEmpty());
    // Both lookups have to lead to the same loaded object, not to two copies of one row.
    EXPECT_TRUE(hLoaded == Emaps()->GetEmapByLSH(iLobbyLSH));
    const tagEmapData struMap = hLoaded->GetInfo();
    EXPECT_STREQ("Lobby", struMap.Name);
    EXPECT_STREQ("/maps/lobby.png", struMap.MapFilePath);
    EXPECT_EQ(-30, struMap.ViewXPos);
    EXPECT_EQ(40, struMap.ViewYPos);
    EXPECT_TRUE(struMap.IsLockScale);
    EXPECT_DOUBLE_EQ(0.5, struMap.Scale);

    std::vector<CHandle<CHotSpot>> vecSpots;
    hLoaded->GetHotSpots(vecSpots);
    ASSERT_EQ(2u, vecSpots.size());
    // The first mark is still the one of the third camera, so the order of adding survives the
    // reload.
    const tagHotSpotData struSpot = vecSpots[0]->GetInfo();
    EXPECT_EQ(iFirstStream, struSpot.StreamLSH);
    EXPECT_EQ(iLobbyLSH, struSpot.EmapLSH);
    EXPECT_EQ(120, struSpot.XPos);
    EXPECT_EQ(45, struSpot.YPos);
    EXPECT_EQ(3, struSpot.Color);
    EXPECT_EQ(2, vecSpots[1]->GetInfo().PicIndex);
    // This mark was never given a colour, so the default of -1 must come back from the row as
    // well.
    EXPECT_EQ(-1, vecSpots[1]->GetInfo().Color);
    // Each hot spot holds its camera, the group's own handle.
    EXPECT_EQ(iFirstStream, StreamKey(vecSpots[0]->GetStream()));
    EXPECT_TRUE(hLoaded->GetHotSpotByStream(vecSpots[0]->GetStream()) == vecSpots[0]);

    std::vector<CHandle<CHotZone>> vecZones;
    hLoaded->GetHotZones(vecZones);
    ASSERT_EQ(1u, vecZones.size());
    const tagHotZoneData struZone = vecZones[0]->GetInfo();
    EXPECT_STREQ("to yard", struZone.Name);
    EXPECT_EQ(7, struZone.XPos);
    EXPECT_EQ(8, struZone.YPos);
    EXPECT_EQ(5, struZone.Color);
    EXPECT_EQ(1, struZone.PicIndex);
    EXPECT_EQ(iLobbyLSH, struZone.LocationEMapLSH);
    EXPECT_EQ(iYardLSH, struZone.AssociatedEMapLSH);

    CHandle<CEmap> hYardLoaded = Emaps()->GetEmapByLSH(iYardLSH);
    ASSERT_FALSE(hYardLoaded.IsEmpty());
    // Still holds the zone of the lobby map; cleared so that the empty check speaks of the yard
    // map whatever the getter does with old entries.
    vecZones.clear();
    hYardLoaded->GetHotZones(vecZones);
    EXPECT_TRUE(vecZones.empty());
    // Just two maps were added, so a key 100 above the second one belongs to no map, and the
    // lookup answers with an empty handle.
    EXPECT_TRUE(Emaps()->GetEmapByLSH(iYardLSH + 100).IsEmpty());
}

TEST_F(EmapTest, InconsistentRowsStopTheLoadWithTheConditionThatFailed)
{
    CHandle<CEmap> hLobby = Emaps()->AddEmap(m_hGroup, "/maps/lobby.png");
    const int32_t iLobbyLSH = hLobby->GetInfo().LSH;
    // The maps are freed first so that the next Init reads the planted rows. The rows go in by SQL
    // because AddHotSpot and AddEmap refuse a foreign camera and an empty group.
    Emaps()->Release();

    struct Case
    {
        const char* pszSql;
        // The full text is compared, including the condition at its end, so the two cases cannot
        // be mistaken for each other although they share one error code.
        const char* pszMessage;
    };
    // A hot spot of a camera outside the map's group, and a map of a group that does not exist.
    const Case cases[] = {
        {"INSERT INTO TInfo_HotSpot (Name, EmapLSH, StreamLSH, XPos, YPos, Color, PicIndex) "
         "VALUES ('stray', ?, ?, 0, 0, -1, 0);",
         "数据库数据异常，!hStream.Empty()"},
        {"INSERT INTO TInfo_Emap (Name, GroupLSH, MapFilePath, ViewXPos, ViewYPos, IsLockScale, Scale) "
         "VALUES ('orphan', ?, ?, 0, 0, 0, 1.0);",
         "数据库数据异常，!hGroup.Empty()"},
    };
    // The map row itself is valid; what does not fit is the camera, which belongs to Yard while
    // the map belongs to Lobby.
    ASSERT_TRUE(ExecuteSQL(cases[0].pszSql, {iLobbyLSH, StreamKey(m_hForeignStream)}));
    try
    {
        Emaps()->Init();
        FAIL() << "the stray hot spot was accepted";
    }
    catch (const CError& error)
    {
        EXPECT_EQ(CError::InconsistentDatabase, error.GetErrorCodeLevel1());
        EXPECT_STREQ(cases[0].pszMessage, error.GetErrorMessage());
    }
    // A map whose marks fail to load is not kept half filled; it is missing from the manager
    // altogether.
    EXPECT_TRUE(Emaps()->GetEmapByLSH(iLobbyLSH).IsEmpty());
    // The stray mark has to go, or the second load would stop at it again and never reach the map
    // without a group.
    ASSERT_TRUE(ExecuteSQL("DELETE FROM TInfo_HotSpot;"));

    // A key 50 above that of the last group added stands for a group that does not exist.
    ASSERT_TRUE(ExecuteSQL(cases[1].pszSql, {m_hOtherGroup->GetInfo()->LSH + 50, "/maps/none.png"}));
    try
    {
        Emaps()->Init();
        FAIL() << "the map of a missing group was accepted";
    }
    catch (const CError& error)
    {
        EXPECT_EQ(CError::InconsistentDatabase, error.GetErrorCodeLevel1());
        EXPECT_STREQ(cases[1].pszMessage, error.GetErrorMessage());
    }
    // The rows before the failing one stay loaded.
    EXPECT_FALSE(Emaps()->GetEmapByLSH(iLobbyLSH).IsEmpty());
}

TEST_F(EmapTest, AddEmapKeepsOneMapPerGroup)
{
    // The path is longer than the field takes: of the 300 characters 256 are kept, as the check
    // further down shows.
    CHandle<CEmap> hMap = Emaps()->AddEmap(m_hGroup, std::string(300, 'p'));
    ASSERT_FALSE(hMap.IsEmpty());
    // A second call for the same group hands back the existing map and ignores the new path; the
    // row count and the unchanged path below confirm it.
    EXPECT_TRUE(hMap == Emaps()->AddEmap(m_hGroup, "/maps/other.png"));
    EXPECT_EQ(1, Count("SELECT COUNT(*) FROM TInfo_Emap;", {}));
    const tagEmapData struMap = hMap->GetInfo();
    EXPECT_STREQ("Lobby", struMap.Name);
    EXPECT_EQ(m_hGroup->GetInfo()->LSH, struMap.GroupLSH);
    EXPECT_EQ(std::string(256, 'p'), struMap.MapFilePath);
    EXPECT_EQ(0, struMap.ViewXPos);
    EXPECT_FALSE(struMap.IsLockScale);
    EXPECT_DOUBLE_EQ(1.0, struMap.Scale);
    EXPECT_TRUE(hMap == Emaps()->GetEmapByGroup(m_hGroup));
    EXPECT_TRUE(Emaps()->GetEmapByGroup(m_hOtherGroup).IsEmpty());
    EXPECT_TRUE(Emaps()->AddEmap(CHandle<CGroup>(), "/maps/x.png").IsEmpty());
}

// A setter that must not write is caught by a sentinel put into the row behind the object's back:
// any write of the row would overwrite it.
TEST_F(EmapTest, MapSettersWriteOnlyRealChanges)
{
    CHandle<CEmap> hMap = Emaps()->AddEmap(m_hGroup, "/maps/lobby.png");
    CEmapEvents events(hMap);
    const int32_t iLSH = hMap->GetInfo().LSH;
    // The path column serves as the trap because the setters write the whole row from memory: a
    // call such as SetViewPos(0, 9) also puts the real path back over the sentinel.
    auto plantSentinel = [&]
    { ExecuteSQL("UPDATE TInfo_Emap SET MapFilePath = 'sentinel' WHERE LSH = ?;", {iLSH}); };
    auto rowWritten = [&]
    { return QueryText("SELECT MapFilePath FROM TInfo_Emap WHERE LSH = ?;", {iLSH}) != "sentinel"; };

    struct Case
    {
        const char* pszWhat;
        std::function<void()> change;
        bool bWrites;
    };
    // The cases run in this order on one map and build on each other. Setting a value that is
    // already there returns true without a write, while an empty path or name returns false. The
    // scale cases put the tolerance between 1e-11 and 1e-9: the first counts as equal to 1.0, the
    // second as a change.
    const Case cases[] = {
        {"same view position", [&] { hMap->SetViewPos(0, 0); }, false},
        {"new view position", [&] { hMap->SetViewPos(0, 9); }, true},
        {"same lock", [&] { hMap->SetLockScale(false); }, false},
        {"new lock", [&] { hMap->SetLockScale(true); }, true},
        {"scale off by 1e-11", [&] { hMap->SetScale(1.0 + 1e-11); }, false},
        {"scale off by 1e-9", [&] { hMap->SetScale(1.0 + 1e-9); }, true},
        {"same path", [&] { EXPECT_TRUE(hMap->SetMapFilePath("/maps/lobby.png")); }, false},
        {"empty path", [&] { EXPECT_FALSE(hMap->SetMapFilePath("")); }, false},
        {"new path", [&] { EXPECT_TRUE(hMap->SetMapFilePath("/maps/new.png")); }, true},
        {"same name", [&] { EXPECT_TRUE(hMap->SetName("Lobby")); }, false},
        {"empty name", [&] { EXPECT_FALSE(hMap->SetName("")); }, false},
    };
    for (const Case& c : cases)
    {
        // Planted anew for each case, since a case that writes replaces it. The object does not
        // notice, so "same path" is measured against the path in memory and not against the
        // sentinel in the row.
        plantSentinel();
        c.change();
        EXPECT_EQ(c.bWrites, rowWritten()) << c.pszWhat;
    }
    EXPECT_TRUE(events.m_vecEvents.empty()) << "only a new name is announced";
    EXPECT_EQ("/maps/new.png", std::string(hMap->GetInfo().MapFilePath));

    // 68 characters, of which the name keeps the first 64.
    std::string strLong(64, 'L');
    strLong += "tail";
    EXPECT_TRUE(hMap->SetName(strLong));
    EXPECT_EQ(std::string(64, 'L'), QueryText("SELECT Name FROM TInfo_Emap WHERE LSH = ?;", {iLSH}));
    // Differs from the name before only after the 64th character. Once cut it equals the stored
    // name, so the call succeeds but sends no second event.
    std::string strSamePrefix(64, 'L');
    strSamePrefix += "other tail";
    EXPECT_TRUE(hMap->SetName(strSamePrefix));
    EXPECT_EQ((std::vector<int>{CEmap::EVENT_NAME_CHANGED}), events.m_vecEvents);
    // The event code is reset after the observers have been told, so outside a notification it
    // reads 0.
    EXPECT_EQ(0, hMap->GetEventType());
}

TEST_F(EmapTest, HotSpotsAreAddedOncePerCameraOfTheGroupAndRemovedWithTheirRow)
{
    CHandle<CEmap> hMap = Emaps()->AddEmap(m_hGroup, "/maps/lobby.png");
    CEmapEvents events(hMap);
    const int32_t iLSH = hMap->GetInfo().LSH;

    CHandle<CHotSpot> hSpot = hMap->AddHotSpot(m_vecStreams[1]);
    ASSERT_FALSE(hSpot.IsEmpty());
    // An ASSERT, because the next line reads the first recorded argument and needs it to exist.
    ASSERT_EQ((std::vector<int>{CEmap::EVENT_HOTSPOT_ADDED}), events.m_vecEvents);
    EXPECT_TRUE(events.m_vecSpotArgs[0] == hSpot) << "observers see the new hot spot during event 2";
    // The new mark is offered to observers just for the length of the notification and cleared
    // afterwards.
    EXPECT_TRUE(hMap->GetEventHotSpot().IsEmpty());
    StreamInfo struStream;
    m_vecStreams[1]->GetInfo(struStream);
    const tagHotSpotData struSpot = hSpot->GetInfo();
    // A new mark takes its name from the camera and starts at position 0 with colour -1.
    EXPECT_STREQ(struStream.Name, struSpot.Name);
    EXPECT_EQ(struStream.LSH, struSpot.StreamLSH);
    EXPECT_EQ(iLSH, struSpot.EmapLSH);
    EXPECT_EQ(0, struSpot.XPos);
    EXPECT_EQ(-1, struSpot.Color);
    EXPECT_EQ(1, Count("SELECT COUNT(*) FROM TInfo_HotSpot WHERE LSH = ? AND StreamLSH = ?;",
                       {struSpot.LSH, struStream.LSH}));

    // The same camera again: the existing mark, nothing written, nothing announced.
    EXPECT_TRUE(hSpot == hMap->AddHotSpot(m_vecStreams[1]));
    // A camera of another group would make the next start fail, and a gone camera has no mark.
    EXPECT_TRUE(hMap->AddHotSpot(m_hForeignStream).IsEmpty());
    // An empty stream handle is answered with an empty mark; the counts below show that neither a
    // row nor an event came of it.
    EXPECT_TRUE(hMap->AddHotSpot(CHandle<CStream>()).IsEmpty());
    EXPECT_EQ(1, Count("SELECT COUNT(*) FROM TInfo_HotSpot;", {}));
    EXPECT_EQ(1u, events.m_vecEvents.size());

    CHandle<CHotSpot> hOther = hMap->AddHotSpot(m_vecStreams[0]);
    // Indexes follow the order of adding, and an unknown handle gives -1.
    EXPECT_EQ(1, hMap->IndexOfHotSpot(hOther));
    EXPECT_EQ(-1, hMap->IndexOfHotSpot(CHandle<CHotSpot>()));
    // The u suffix picks the overload that takes an index; the other one takes a handle. With two
    // marks on the map, index 5 is past the end.
    hMap->RemoveHotSpot(5u);
    hMap->RemoveHotSpot(CHandle<CHotSpot>());
    EXPECT_EQ(2u, events.m_vecEvents.size()) << "out of range and unknown handles change nothing";

    hMap->RemoveHotSpot(hSpot);
    // The test's own handle turns empty too, because handles share one object and the map has
    // destroyed it.
    EXPECT_TRUE(hSpot.IsEmpty());
    EXPECT_EQ(CEmap::EVENT_HOTSPOT_REMOVED, events.m_vecEvents.back());
    EXPECT_EQ(0, Count("SELECT COUNT(*) FROM TInfo_HotSpot WHERE LSH = ?;", {struSpot.LSH}));
    // The second mark has moved up from index 1 to 0 after the removal, so this call takes that
    // one.
    hMap->RemoveHotSpot(0u);
    EXPECT_TRUE(hOther.IsEmpty());
    EXPECT_EQ(0, Count("SELECT COUNT(*) FROM TInfo_HotSpot;", {}));
    EXPECT_TRUE(hMap->GetHotSpotByStream(m_vecStreams[0]).IsEmpty());
}

TEST_F(EmapTest, ACameraThatLeavesTheGroupTakesItsHotSpotAlong)
{
    CHandle<CEmap> hMap = Emaps()->AddEmap(m_hGroup, "/maps/lobby.png");
    CHandle<CHotSpot> hKept = hMap->AddHotSpot(m_vecStreams[0]);
    CHandle<CHotSpot> hGone = hMap->AddHotSpot(m_vecStreams[1]);
    // Created after both marks, so their add events are not in the log and the removal stands
    // alone.
    CEmapEvents events(hMap);

    // Nothing is called on the map here. It has to learn from the group that the camera has gone
    // and drop the mark and its row by itself.
    m_hGroup->RemoveStream(m_vecStreams[1]);

    EXPECT_TRUE(hGone.IsEmpty());
    EXPECT_FALSE(hKept.IsEmpty());
    EXPECT_EQ((std::vector<int>{CEmap::EVENT_HOTSPOT_REMOVED}), events.m_vecEvents);
    std::vector<CHandle<CHotSpot>> vecSpots;
    hMap->GetHotSpots(vecSpots);
    ASSERT_EQ(1u, vecSpots.size());
    EXPECT_TRUE(vecSpots[0] == hKept);

    // Renaming a camera that keeps its mark changes nothing on the map.
    m_vecStreams[0]->SetName("renamed");
    EXPECT_EQ(1u, events.m_vecEvents.size());

    // The reload is the real proof that the row is gone: a mark left behind for a camera outside
    // the group would stop Init with the inconsistent database error.
    Restart();
    CHandle<CEmap> hLoaded = Emaps()->GetEmapByGroup(m_hGroup);
    ASSERT_FALSE(hLoaded.IsEmpty());
    vecSpots.clear();
    hLoaded->GetHotSpots(vecSpots);
    EXPECT_EQ(1u, vecSpots.size());
}

TEST_F(EmapTest, HotZonesLinkMapsAndAreRemovedOnlyByTheirOwnMap)
{
    CHandle<CEmap> hLobby = Emaps()->AddEmap(m_hGroup, "/maps/lobby.png");
    CHandle<CEmap> hYard = Emaps()->AddEmap(m_hOtherGroup, "/maps/yard.png");
    CEmapEvents events(hLobby);
    const int32_t iLobbyLSH = hLobby->GetInfo().LSH;

    // This zone sits on the lobby map and leads to the same map, so both of its map keys are
    // equal. The 70 characters of its name are cut to 64.
    CHandle<CHotZone> hSelf = hLobby->AddHotZone(std::string(70, 'z'), 1, 2, 3, 4, iLobbyLSH);
    ASSERT_FALSE(hSelf.IsEmpty());
    ASSERT_EQ((std::vector<int>{CEmap::EVENT_HOTZONE_ADDED}), events.m_vecEvents);
    EXPECT_TRUE(events.m_vecZoneArgs[0] == hSelf) << "observers see the new hot zone during event 4";
    const tagHotZoneData struZone = hSelf->GetInfo();
    EXPECT_EQ(std::string(64, 'z'), struZone.Name);
    EXPECT_EQ(iLobbyLSH, struZone.LocationEMapLSH);
    EXPECT_EQ(iLobbyLSH, struZone.AssociatedEMapLSH) << "a zone may lead to its own map";
    EXPECT_EQ(1, Count("SELECT COUNT(*) FROM TInfo_HotZone WHERE LSH = ? AND LocationEMapLSH = ? AND "
                       "AssociatedEMapLSH = ?;",
                       {struZone.LSH, iLobbyLSH, iLobbyLSH}));

    CHandle<CHotZone> hForeign = hYard->AddHotZone("back", 0, 0, -1, 0, iLobbyLSH);
    // The foreign zone leads to the lobby but sits on the yard map. Being the target does not make
    // the lobby its owner, so the call changes nothing.
    hLobby->RemoveHotZone(hForeign);
    // One zone is on the map, so index 3 is past the end and is ignored.
    hLobby->RemoveHotZone(3u);
    EXPECT_FALSE(hForeign.IsEmpty());
    EXPECT_EQ(0, hLobby->IndexOfHotZone(hSelf));
    EXPECT_EQ(-1, hLobby->IndexOfHotZone(hForeign));
    // Still the one add event: the lobby's observers are not told of the zone that the yard map
    // gained, even though it leads here.
    EXPECT_EQ(1u, events.m_vecEvents.size());

    hLobby->RemoveHotZone(0u);
    EXPECT_TRUE(hSelf.IsEmpty());
    EXPECT_EQ(CEmap::EVENT_HOTZONE_REMOVED, events.m_vecEvents.back());
    EXPECT_EQ(0, Count("SELECT COUNT(*) FROM TInfo_HotZone WHERE LSH = ?;", {struZone.LSH}));
    // The row that is left is the yard map's zone "back".
    EXPECT_EQ(1, Count("SELECT COUNT(*) FROM TInfo_HotZone;", {}));
}

TEST_F(EmapTest, MarkSettersWriteOnlyRealChanges)
{
    CHandle<CEmap> hMap = Emaps()->AddEmap(m_hGroup, "/maps/lobby.png");
    CHandle<CHotSpot> hSpot = hMap->AddHotSpot(m_vecStreams[0]);
    CHandle<CHotZone> hZone = hMap->AddHotZone("zone", 5, 6, 7, 8, -1);
    const int32_t iSpot = hSpot->GetInfo().LSH;
    const int32_t iZone = hZone->GetInfo().LSH;
    // A mark is named after its camera, so the text for the "same name" case is read from the mark
    // instead of being written out.
    const std::string strSpotName = hSpot->GetInfo().Name;
    // Same trap as for the map's setters, here in the Name column of both tables: a position,
    // colour or icon that is written brings the real name along and removes the sentinel.
    auto plant = [&]
    {
        ExecuteSQL("UPDATE TInfo_HotSpot SET Name = 'sentinel' WHERE LSH = ?;", {iSpot});
        ExecuteSQL("UPDATE TInfo_HotZone SET Name = 'sentinel' WHERE LSH = ?;", {iZone});
    };
    auto spotWritten = [&]
    { return QueryText("SELECT Name FROM TInfo_HotSpot WHERE LSH = ?;", {iSpot}) != "sentinel"; };
    auto zoneWritten = [&]
    { return QueryText("SELECT Name FROM TInfo_HotZone WHERE LSH = ?;", {iZone}) != "sentinel"; };

    struct Case
    {
        const char* pszWhat;
        std::function<void()> change;
        bool bWrites;
    };
    // Every case touches the hot spot and the hot zone alike, since one bWrites is checked against
    // both rows. Values carry over from case to case, which is why the last checks of the test
    // find YPos 1, Color 2 and PicIndex 4.
    const Case cases[] = {
        {"same position",
         [&]
         {
             hSpot->SetPos(0, 0);
             hZone->SetPos(5, 6);
         },
         false},
        {"same colour",
         [&]
         {
             EXPECT_TRUE(hSpot->SetColor(-1));
             EXPECT_TRUE(hZone->SetColor(7));
         },
         false},
        {"same icon",
         [&]
         {
             EXPECT_TRUE(hSpot->SetPicIndex(0));
             EXPECT_TRUE(hZone->SetPicIndex(8));
         },
         false},
        {"empty name",
         [&]
         {
             EXPECT_FALSE(hSpot->SetName(""));
             EXPECT_FALSE(hZone->SetName(""));
         },
         false},
        {"same name",
         [&]
         {
             EXPECT_TRUE(hSpot->SetName(strSpotName));
             EXPECT_TRUE(hZone->SetName("zone"));
         },
         false},
        {"new position",
         [&]
         {
             // One coordinate changes on each mark, Y from 0 to 1 on the spot and X from 5 to 6 on
             // the zone, so a comparison that looks at just one of the two would miss a change.
             hSpot->SetPos(0, 1);
             hZone->SetPos(6, 6);
         },
         true},
        {"new colour",
         [&]
         {
             hSpot->SetColor(2);
             hZone->SetColor(2);
         },
         true},
        {"new icon",
         [&]
         {
             hSpot->SetPicIndex(4);
             hZone->SetPicIndex(4);
         },
         true},
    };
    for (const Case& c : cases)
    {
        plant();
        c.change();
        EXPECT_EQ(c.bWrites, spotWritten()) << c.pszWhat;
        EXPECT_EQ(c.bWrites, zoneWritten()) << c.pszWhat;
    }

    const std::string strLong(70, 'n');
    EXPECT_TRUE(hSpot->SetName(strLong));
    EXPECT_TRUE(hZone->SetName(strLong));
    EXPECT_EQ(std::string(64, 'n'), QueryText("SELECT Name FROM TInfo_HotSpot WHERE LSH = ?;", {iSpot}));
    EXPECT_EQ(std::string(64, 'n'), QueryText("SELECT Name FROM TInfo_HotZone WHERE LSH = ?;", {iZone}));
    // The object holds the cut name as well, so memory and row agree without a reload.
    EXPECT_EQ(std::string(64, 'n'), std::string(hSpot->GetInfo().Name));
    const tagHotSpotData struSpot = hSpot->GetInfo();
    EXPECT_EQ(1, struSpot.YPos);
    EXPECT_EQ(2, struSpot.Color);
    EXPECT_EQ(4, struSpot.PicIndex);
}

TEST_F(EmapTest, RemovingAMapTakesItsRowsAndTheZonesLeadingToIt)
{
    CHandle<CEmap> hLobby = Emaps()->AddEmap(m_hGroup, "/maps/lobby.png");
    CHandle<CEmap> hYard = Emaps()->AddEmap(m_hOtherGroup, "/maps/yard.png");
    const int32_t iLobbyLSH = hLobby->GetInfo().LSH;
    const int32_t iYardLSH = hYard->GetInfo().LSH;
    CHandle<CHotSpot> hSpot = hLobby->AddHotSpot(m_vecStreams[0]);
    // Three zones cover the three relations to the map being removed: this one sits on it, the
    // next one leads to it from another map, and the third has nothing to do with it and must
    // stay.
    CHandle<CHotZone> hOnLobby = hLobby->AddHotZone("to yard", 0, 0, -1, 0, iYardLSH);
    CHandle<CHotZone> hToLobby = hYard->AddHotZone("to lobby", 0, 0, -1, 0, iLobbyLSH);
    CHandle<CHotZone> hYardSelf = hYard->AddHotZone("self", 0, 0, -1, 0, iYardLSH);
    CEmapEvents yardEvents(hYard);

    // Removing an empty handle does nothing.
    Emaps()->RemoveEmap(CHandle<CEmap>());
    Emaps()->RemoveEmap(hLobby);

    EXPECT_TRUE(hLobby.IsEmpty());
    EXPECT_TRUE(hSpot.IsEmpty());
    EXPECT_TRUE(hOnLobby.IsEmpty());
    EXPECT_TRUE(hToLobby.IsEmpty()) << "a zone that leads to a removed map leads nowhere";
    EXPECT_FALSE(hYardSelf.IsEmpty());
    // One event, for the zone that led to the lobby. It is removed through the yard map, so the
    // yard's observers can drop it from their view.
    EXPECT_EQ((std::vector<int>{CEmap::EVENT_HOTZONE_REMOVED}), yardEvents.m_vecEvents);
    EXPECT_TRUE(Emaps()->GetEmapByGroup(m_hGroup).IsEmpty());
    EXPECT_EQ(0, Count("SELECT COUNT(*) FROM TInfo_Emap WHERE LSH = ?;", {iLobbyLSH}));
    EXPECT_EQ(0, Count("SELECT COUNT(*) FROM TInfo_HotSpot WHERE EmapLSH = ?;", {iLobbyLSH}));
    // Looks at both key columns, because a row that merely leads to the removed map would be a
    // dangling link too.
    EXPECT_EQ(0,
              Count("SELECT COUNT(*) FROM TInfo_HotZone WHERE LocationEMapLSH = ? OR AssociatedEMapLSH = ?;",
                    {iLobbyLSH, iLobbyLSH}));
    EXPECT_EQ(1, Count("SELECT COUNT(*) FROM TInfo_HotZone;", {}));

    // The database loads again, and a new map of the group starts bare.
    Restart();
    EXPECT_TRUE(Emaps()->GetEmapByLSH(iLobbyLSH).IsEmpty());
    CHandle<CEmap> hYardLoaded = Emaps()->GetEmapByLSH(iYardLSH);
    ASSERT_FALSE(hYardLoaded.IsEmpty());
    std::vector<CHandle<CHotZone>> vecZones;
    hYardLoaded->GetHotZones(vecZones);
    EXPECT_EQ(1u, vecZones.size());
    // The group may have a map again now that its old one is gone; otherwise AddEmap would have
    // returned the existing one.
    CHandle<CEmap> hNew = Emaps()->AddEmap(m_hGroup, "/maps/lobby2.png");
    std::vector<CHandle<CHotSpot>> vecSpots;
    hNew->GetHotSpots(vecSpots);
    EXPECT_TRUE(vecSpots.empty());
    // The new map gets a key of its own, so nothing that still remembers the old key can take it
    // for the removed map.
    EXPECT_NE(iLobbyLSH, hNew->GetInfo().LSH);
}

TEST_F(EmapTest, ADeletedGroupTakesItsMapAndTheZonesLeadingToIt)
{
    CHandle<CEmap> hYard = Emaps()->AddEmap(m_hOtherGroup, "/maps/yard.png");
    CHandle<CHotSpot> hSpot = hYard->AddHotSpot(m_hForeignStream);
    CHandle<CEmap> hLobby = Emaps()->AddEmap(m_hGroup, "/maps/lobby.png");
    const int32_t iYardLSH = hYard->GetInfo().LSH;
    CHandle<CHotZone> hToYard = hLobby->AddHotZone("to yard", 0, 0, -1, 0, iYardLSH);
    CHandle<CHotZone> hStays = hLobby->AddHotZone("stays", 0, 0, -1, 0, hLobby->GetInfo().LSH);
    CEmapEvents lobbyEvents(hLobby);

    // No call goes to the map manager: the maps have to follow the group's own notification. The
    // deleted group's map goes first hand, and the zone on the lobby map goes because its target
    // has vanished.
    Groups()->DeleteGroup(m_hOtherGroup);

    EXPECT_TRUE(hYard.IsEmpty());
    EXPECT_TRUE(hSpot.IsEmpty());
    EXPECT_TRUE(hToYard.IsEmpty());
    // This zone leads to its own map, which is not affected.
    EXPECT_FALSE(hStays.IsEmpty());
    EXPECT_EQ((std::vector<int>{CEmap::EVENT_HOTZONE_REMOVED}), lobbyEvents.m_vecEvents);
    EXPECT_TRUE(hLobby == Emaps()->GetEmapByGroup(m_hGroup));
    EXPECT_EQ(0, Count("SELECT COUNT(*) FROM TInfo_HotZone WHERE AssociatedEMapLSH = ?;", {iYardLSH}));
    // The group's other notifications leave the maps alone.
    m_hGroup->SetName("Lobby renamed");
    // A rename also reaches those who observe the group, so the map has to look at what happened
    // before it treats the group as gone.
    EXPECT_FALSE(hLobby.IsEmpty());
    EXPECT_EQ(1u, lobbyEvents.m_vecEvents.size());

    // A map row left without its group would stop this load, as the test of the inconsistent rows
    // shows.
    Restart();
    CHandle<CEmap> hLoaded = Emaps()->GetEmapByGroup(m_hGroup);
    ASSERT_FALSE(hLoaded.IsEmpty());
    std::vector<CHandle<CHotZone>> vecZones;
    hLoaded->GetHotZones(vecZones);
    EXPECT_EQ(1u, vecZones.size());
}

TEST_F(EmapTest, GroupsFreedAtShutDownLeaveTheMapRowsAlone)
{
    CHandle<CEmap> hYard = Emaps()->AddEmap(m_hOtherGroup, "/maps/yard.png");
    CHandle<CEmap> hLobby = Emaps()->AddEmap(m_hGroup, "/maps/lobby.png");
    hYard->AddHotSpot(m_hForeignStream);
    hLobby->AddHotZone("to yard", 0, 0, -1, 0, hYard->GetInfo().LSH);

    // Out of order: the groups go while the maps are still loaded.
    Groups()->Release();
    EXPECT_TRUE(hYard.IsEmpty());
    EXPECT_TRUE(hLobby.IsEmpty());
    // Two maps, one mark and one zone were stored, and all four rows are still there for the next
    // start.
    EXPECT_EQ(2, Count("SELECT COUNT(*) FROM TInfo_Emap;", {}));
    EXPECT_EQ(1, Count("SELECT COUNT(*) FROM TInfo_HotSpot;", {}));
    EXPECT_EQ(1, Count("SELECT COUNT(*) FROM TInfo_HotZone;", {}));
}

// Without the e-map right (an operator, who cannot hold it, or nobody signed in) every change of a
// map and its marks is refused before anything is written: the rows, the marks and the map's events
// stay as they were, and the refusal is the last error. Viewing still moves, scales and locks.
TEST_F(EmapTest, WithoutTheEmapRightNothingChanges)
{
    CHandle<CEmap> hMap = Emaps()->AddEmap(m_hGroup, "/maps/lobby.png");
    CHandle<CEmap> hYard = Emaps()->AddEmap(m_hOtherGroup, "/maps/yard.png");
    CHandle<CHotSpot> hSpot = hMap->AddHotSpot(m_vecStreams[0]);
    CHandle<CHotZone> hZone = hMap->AddHotZone("to yard", 5, 6, 7, 8, hYard->GetInfo().LSH);
    ASSERT_FALSE(hSpot.IsEmpty());
    ASSERT_FALSE(hZone.IsEmpty());
    ASSERT_NE(nullptr, CSingleton<CUserMgr>::GetInstance()->AddUser("oper", "pw", 2));
    // One text of what the refused calls below try to change, taken from the three tables. The
    // view position, scale and lock are left out, since viewing may change those without the
    // right.
    const auto rows = []
    {
        return QueryText(
                   "SELECT group_concat(LSH || ',' || Name || ',' || MapFilePath, ';') FROM TInfo_Emap;",
                   {}) +
               " / " +
               QueryText(
                   "SELECT group_concat(Name || ',' || StreamLSH || ',' || XPos || ',' || YPos || ',' || "
                   "Color || ',' || PicIndex, ';') FROM TInfo_HotSpot;",
                   {}) +
               " / " +
               QueryText("SELECT group_concat(Name || ',' || XPos || ',' || YPos || ',' || "
                         "AssociatedEMapLSH, ';') FROM TInfo_HotZone;",
                         {});
    };
    const uint64_t uRefused = MakeErrorCode64(ERR_MODULE_RESOURCE, ERR_SOURCE_SELF, 0x80105);

    struct Signer
    {
        const char* pszWho;
        std::function<void()> signIn;
    };
    // Nobody comes last because Clear empties the user manager, and it is not loaded again until
    // Init after the loop.
    const Signer signers[] = {
        {"operator", [] { ASSERT_TRUE(CSingleton<CUserMgr>::GetInstance()->Login("oper", "pw")); }},
        {"nobody", [] { CSingleton<CUserMgr>::GetInstance()->Clear(); }},
    };
    for (const Signer& who : signers)
    {
        SCOPED_TRACE(who.pszWho);
        // The ASSERT inside the sign-in function would otherwise end that function alone, and the
        // checks would run with the wrong user.
        ASSERT_NO_FATAL_FAILURE(who.signIn());
        const std::string strBefore = rows();
        CEmapEvents events(hMap);

        // The last error is cleared before the call, so the code read afterwards can only come
        // from this refusal and not from an earlier one.
        Emaps()->SetErrorCode(0, 0, 0);
        EXPECT_TRUE(Emaps()->AddEmap(Groups()->AddGroup("Hall"), "/maps/hall.png").IsEmpty());
        EXPECT_EQ(uRefused, Emaps()->GetErrorCode());
        Emaps()->SetErrorCode(0, 0, 0);
        Emaps()->RemoveEmap(hMap);
        EXPECT_EQ(uRefused, Emaps()->GetErrorCode());
        EXPECT_FALSE(hMap.IsEmpty());
        EXPECT_TRUE(Emaps()->GetEmapByGroup(m_hGroup) == hMap);

        hMap->SetErrorCode(0, 0, 0);
        EXPECT_FALSE(hMap->SetName("renamed"));
        EXPECT_EQ(uRefused, hMap->GetErrorCode());
        EXPECT_FALSE(hMap->SetMapFilePath("/maps/other.png"));
        EXPECT_TRUE(hMap->AddHotSpot(m_vecStreams[1]).IsEmpty());
        EXPECT_TRUE(hMap->AddHotSpot(m_vecStreams[0]).IsEmpty()) << "not even the existing one";
        // Both ways of removing, by handle and by index, have to ask for the right.
        hMap->RemoveHotSpot(hSpot);
        hMap->RemoveHotSpot(0u);
        EXPECT_TRUE(hMap->AddHotZone("new", 1, 1, 1, 1, -1).IsEmpty());
        hMap->RemoveHotZone(hZone);
        hMap->RemoveHotZone(0u);
        // The marks can be changed directly, without going through the map, so their own setters
        // have to refuse too.
        EXPECT_FALSE(hSpot->SetName("renamed"));
        hSpot->SetPos(90, 91);
        EXPECT_FALSE(hSpot->SetColor(92));
        EXPECT_FALSE(hSpot->SetPicIndex(93));
        hZone->SetPos(94, 95);
        // Cleared once more, because the refusals above have already left the same code on the map
        // and would hide a batch call that sets none.
        hMap->SetErrorCode(0, 0, 0);
        // Both keys exist on this map, so the refusal is about the right and not about unknown
        // marks.
        EXPECT_FALSE(
            hMap->SetMarkPositions({{hSpot->GetInfo().LSH, 96, 97}}, {{hZone->GetInfo().LSH, 98, 99}}));
        EXPECT_EQ(uRefused, hMap->GetErrorCode());

        EXPECT_FALSE(hSpot.IsEmpty());
        EXPECT_FALSE(hZone.IsEmpty());
        EXPECT_TRUE(events.m_vecEvents.empty());
        EXPECT_EQ(strBefore, rows());

        // The new view is worked out from the current one because the second round starts where
        // the first ended: X goes 0, 1, 2, the scale 1, 2, 4 and the lock on, then off. Fixed
        // values would already be in place in the second round and prove nothing.
        const tagEmapData struBefore = hMap->GetInfo();
        hMap->SetViewPos(struBefore.ViewXPos + 1, 3);
        hMap->SetScale(struBefore.Scale * 2);
        hMap->SetLockScale(!struBefore.IsLockScale);
        EXPECT_EQ(struBefore.ViewXPos + 1, hMap->GetInfo().ViewXPos);
        EXPECT_EQ(struBefore.Scale * 2, hMap->GetInfo().Scale);
        EXPECT_NE(struBefore.IsLockScale, hMap->GetInfo().IsLockScale);
    }

    // What follows from another change still happens: a deleted group (deleted by a user who may)
    // takes its map, and the zone leading to that map goes with it.
    CSingleton<CUserMgr>::GetInstance()->Init();
    // Works because Init has just loaded the users again that Clear dropped in the last round.
    ASSERT_TRUE(CSingleton<CUserMgr>::GetInstance()->Login("root", "pw"));
    Groups()->DeleteGroup(m_hOtherGroup);
    EXPECT_TRUE(hYard.IsEmpty());
    // The zone sat on the lobby map, which stays; it goes because it led to the map of the deleted
    // group.
    EXPECT_TRUE(hZone.IsEmpty());
    EXPECT_EQ(0, Count("SELECT COUNT(*) FROM TInfo_HotZone;", {}));
}

// Marker positions moved together go in one batch: changed ones are written, unknown keys and marks of
// other maps are passed over.
TEST_F(EmapTest, MarkPositionsAreWrittenTogether)
{
    CHandle<CEmap> hMap = Emaps()->AddEmap(m_hGroup, "/maps/lobby.png");
    CHandle<CEmap> hYard = Emaps()->AddEmap(m_hOtherGroup, "/maps/yard.png");
    CHandle<CHotSpot> hFirst = hMap->AddHotSpot(m_vecStreams[0]);
    CHandle<CHotSpot> hSecond = hMap->AddHotSpot(m_vecStreams[1]);
    CHandle<CHotZone> hZone = hMap->AddHotZone("to yard", 5, 6, 7, 8, hYard->GetInfo().LSH);
    CHandle<CHotZone> hForeign = hYard->AddHotZone("back", 1, 2, 7, 8, hMap->GetInfo().LSH);
    // The inner queries sort by key, so the marks appear in the order in which they were added,
    // hot spots before the slash and hot zones after it.
    const auto positions = []
    {
        return QueryText("SELECT group_concat(XPos || ',' || YPos, ';') FROM (SELECT XPos, YPos FROM "
                         "TInfo_HotSpot ORDER BY LSH);",
                         {}) +
               " / " +
               QueryText("SELECT group_concat(XPos || ',' || YPos, ';') FROM (SELECT XPos, YPos FROM "
                         "TInfo_HotZone ORDER BY LSH);",
                         {});
    };
    // Key 987 belongs to no mark here, and hForeign sits on the yard map. Both are skipped without
    // making the call fail, so true does not mean that each entry was applied.
    EXPECT_TRUE(hMap->SetMarkPositions(
        {{hFirst->GetInfo().LSH, 10, 20}, {hSecond->GetInfo().LSH, 30, 40}, {987, 1, 1}},
        {{hZone->GetInfo().LSH, 50, 60}, {hForeign->GetInfo().LSH, 70, 80}}));
    // The last pair is the foreign zone, still at its original 1,2 instead of 70,80.
    EXPECT_EQ("10,20;30,40 / 50,60;1,2", positions());
    // The objects in memory move together with the rows, so no reload is needed to see the new
    // positions.
    EXPECT_EQ(10, hFirst->GetInfo().XPos);
    EXPECT_EQ(60, hZone->GetInfo().YPos);
    // An empty batch counts as success.
    EXPECT_TRUE(hMap->SetMarkPositions({}, {}));
}
