// Camera groups and the group manager: loading, adding, ordering and removing cameras and groups,
// following device changes, and what each removal leaves in the database.

#include "DataProcess/CChannelDataProcess.h"
#include "DataProcess/CDeviceDataProcess.h"
#include "DataProcess/CSMSDataProcess.h"
#include "DataProcess/FixedText.h"
#include "GroupTestFixture.h"
#include "Public/CError.h"
#include "RootSignIn.h"
#include "WalluxBridge/CWalluxBridge.h"

#include <QtCore/QtGlobal>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

using namespace Vexmira;

namespace
{

// A stored device of another maker with one made-up channel row per name.
int32_t SeedDevice(const std::string& strName, const std::vector<std::string>& vecChannelNames,
                   std::vector<int32_t>& vecChannelKeys)
{
    // Writes rows straight into the database, so the device manager sees this device only after
    // its Init. The new channel keys are appended to vecChannelKeys in name order, so a test can
    // use entry i for the i-th name.
    tagDeviceData struDevice;
    CopyFixedText(struDevice.Name, strName);
    CopyFixedText(struDevice.Address, "192.0.2.9");
    CopyFixedText(struDevice.UserName, "admin");
    CopyFixedText(struDevice.UserPwd, "pw");
    struDevice.CompanyType = 3;
    EXPECT_TRUE(CDeviceDataProcess::Insert(struDevice));
    for (size_t i = 0; i < vecChannelNames.size(); ++i)
    {
        tagChannelData struChannel;
        CopyFixedText(struChannel.Name, vecChannelNames[i]);
        // Insert has written the new device key into struDevice.LSH, so the device row must go in
        // before its channels, which are tied to it by that key.
        struChannel.DeviceLSH = struDevice.LSH;
        struChannel.ChannelType = 3;
        // Channel numbers start at 1: the name at index 0 gets number 1, the one at index 2 gets
        // number 3.
        struChannel.ChannelNo = static_cast<int32_t>(i) + 1;
        EXPECT_TRUE(CChannelDataProcess::Insert(struChannel));
        vecChannelKeys.push_back(struChannel.LSH);
    }
    return struDevice.LSH;
}

// Stores a bare group row and returns the key that Insert leaves in the struct. The group manager
// is not told, so a test has to call Groups()->Init() afterwards to get a CGroup for it.
int32_t SeedGroup(const std::string& strName)
{
    tagGroupData struGroup;
    CopyFixedText(struGroup.Name, strName);
    EXPECT_TRUE(CGroupDataProcess::Insert(struGroup));
    return struGroup.LSH;
}

// Stores a camera row past the group manager and its checks. Nothing here tests that iChannel
// exists, which lets a test store a camera whose channel is gone. A sequence of -1 means no stored
// place, and a server key of -1 means no server.
int32_t SeedStream(int32_t iGroup, int32_t iChannel, int32_t iSequence, const std::string& strName,
                   int32_t iSMS = -1)
{
    StreamInfo struStream;
    CopyFixedText(struStream.Name, strName);
    struStream.GroupLSH = iGroup;
    struStream.ChannelLSH = iChannel;
    struStream.Sequence = iSequence;
    struStream.SMSLSH = iSMS;
    EXPECT_TRUE(CStreamDataProcess::Insert(struStream));
    return struStream.LSH;
}

// Stores a map for the group and one zone lying on that map, and returns the map's key. Deleting
// the group has to reach the zone through the map, as the zone row holds the map's key and not the
// group's.
int32_t SeedEmap(int32_t iGroup)
{
    int iKey = -1;
    EXPECT_TRUE(
        InsertSQL("INSERT INTO TInfo_Emap (Name, GroupLSH, MapFilePath, ViewXPos, ViewYPos, IsLockScale, "
                  "Scale) VALUES ('map', ?, '', 0, 0, 0, 1.0);",
                  {iGroup}, iKey));
    EXPECT_TRUE(ExecuteSQL("INSERT INTO TInfo_HotZone (Name, XPos, YPos, Color, PicIndex, LocationEMapLSH, "
                           "AssociatedEMapLSH) VALUES ('zone', 0, 0, -1, 0, ?, -1);",
                           {iKey}));
    return iKey;
}

// Notifications that reach the camera object itself (its link is emptied before the object goes).
class CObjectEventLog : public CObserver
{
public:
    // Attaches to the camera object, not to the link behind a handle, so it still hears events
    // sent after the link is emptied. It holds a plain pointer and does not keep the camera alive;
    // m_pStream must not be used once the camera is gone.
    explicit CObjectEventLog(CStream* pStream) : m_pStream(pStream) { Attach(pStream); }
    // Reads the event type while the camera is still notifying, when the object is certain to
    // exist. No handle is involved, so there is no empty-handle case to catch here.
    void Update() override { m_vecEvents.push_back(m_pStream->GetEventType()); }

    CStream* m_pStream;
    std::vector<int> m_vecEvents;
};

} // namespace

using GroupTest = CRootGroupFixture;

// Rows are seeded first and the managers load them afterwards, so this covers reading stored data
// and not the Add calls. The channel behind ch[0] is shown in both groups, which makes the lookups
// by camera key and by channel key give different answers.
TEST_F(GroupTest, LoadsGroupsWithTheirCamerasFromTheDatabase)
{
    std::vector<int32_t> ch;
    const int32_t iDevice = SeedDevice("lobby", {"Door", "Hall", "Stairs"}, ch);
    tagSMSData struServer;
    CopyFixedText(struServer.Name, "relay");
    CopyFixedText(struServer.Address, "192.0.2.50");
    ASSERT_TRUE(CSMSDataProcess::Insert(struServer));
    const int32_t iEntrance = SeedGroup("entrance");
    const int32_t iYard = SeedGroup("yard");
    // The three rows are inserted in an order that differs from their sequences: hall -1, door 1,
    // stairs 0. Loading must give stairs (0), door (1), then hall, as a camera without a stored
    // place comes after the placed ones.
    SeedStream(iEntrance, ch[1], -1, "hall");
    SeedStream(iEntrance, ch[0], 1, "door", struServer.LSH);
    SeedStream(iEntrance, ch[2], 0, "stairs");
    const int32_t iYardDoor = SeedStream(iYard, ch[0], -1, "yard door");

    // Devices and servers are loaded before groups because a camera row names a channel and
    // possibly a server by key. A camera whose channel is stored but not loaded makes the group
    // Init throw.
    Manager()->Init();
    Servers()->Init();
    Groups()->Init();

    std::vector<CHandle<CGroup>> vecGroups;
    Groups()->GetAllGroups(vecGroups);
    ASSERT_EQ(2u, vecGroups.size());
    const CHandle<CGroup> hEntrance = vecGroups[0];
    const CHandle<CGroup> hYard = vecGroups[1];
    EXPECT_STREQ("entrance", hEntrance->GetInfo()->Name);
    EXPECT_EQ((std::vector<std::string>{"stairs", "door", "hall"}), Names(hEntrance)) << "stored order first";
    // Index 3 is one past the last of three cameras: the answer is an empty handle, not an
    // exception.
    EXPECT_TRUE(hEntrance->GetStreamAt(3).IsEmpty());

    const CHandle<CStream> hDoor = hEntrance->GetStreamAt(1);
    EXPECT_EQ(struServer.LSH, Info(hDoor).SMSLSH);
    EXPECT_EQ(ch[0], hDoor->GetChannel()->GetInfo()->LSH);
    // Compares addresses, not contents: the camera shares its group's data record, so it needs no
    // copy that would have to follow a rename.
    EXPECT_EQ(hEntrance->GetInfo(), hDoor->GetGroupData().get());

    std::map<int, std::vector<int>> mapChannels;
    hEntrance->GetDeviceChannels(mapChannels);
    // Cameras load as stairs, door, hall, which stand on ch[2], ch[0] and ch[1]; the key list
    // follows that order and not the channel numbers.
    EXPECT_EQ((std::map<int, std::vector<int>>{{iDevice, {ch[2], ch[0], ch[1]}}}), mapChannels)
        << "per device in the order the cameras were loaded";
    EXPECT_EQ((std::vector<int>{iEntrance, iYard}), Groups()->GetGroupsOfDevice(iDevice));
    EXPECT_TRUE(Groups()->GetGroupsOfDevice(iDevice + 1).empty());

    CHandle<CGroup> hFoundGroup;
    CHandle<CStream> hFound;
    // The search goes through the groups by camera key and fills both handles. The yard camera is
    // in the second group, so a search that stopped at the first group would miss it.
    ASSERT_TRUE(Groups()->FindStream(hFoundGroup, hFound, iYardDoor));
    EXPECT_EQ(hYard, hFoundGroup);
    EXPECT_EQ(hYard->GetStreamAt(0), hFound);
    EXPECT_EQ(hYard, Groups()->GetGroupOfStream(hFound));
    // Both groups show ch[0], so the result depends on the order of the groups in the list.
    ASSERT_TRUE(Groups()->FindStreamByChannelLSH(hFoundGroup, hFound, ch[0]));
    EXPECT_EQ(hEntrance, hFoundGroup) << "the first group in list order";
    EXPECT_EQ(hDoor, hFound);
    // Both handles still hold the previous hit here. A failed search has to empty them, or a
    // caller that ignores the result would go on with the wrong camera.
    EXPECT_FALSE(Groups()->FindStream(hFoundGroup, hFound, 424242));
    EXPECT_TRUE(hFoundGroup.IsEmpty());
    EXPECT_TRUE(hFound.IsEmpty());
    EXPECT_EQ(hYard, Groups()->GetGroupByLSH(iYard));
    EXPECT_EQ(hYard, Groups()->GetGroupByName("yard"));
    // Group names are compared with regard to case, so "Yard" does not find "yard".
    EXPECT_TRUE(Groups()->GetGroupByName("Yard").IsEmpty());

    const CHandle<CDevice> hDevice = Manager()->GetDeviceByLSH(iDevice);
    EXPECT_TRUE(ChannelsOf(hDevice)[2]->HasStreams());
    // Each group observes the device through its link, which is how it learns of deleted channels.
    // Both groups show a camera of this device, so both must be attached after loading.
    EXPECT_TRUE(hDevice.GetLink()->HasObserver(hEntrance.Pin().get()));
    EXPECT_TRUE(hDevice.GetLink()->HasObserver(hYard.Pin().get()));
}

// Each case builds a fresh group with cameras 1 to 3 and adds the fourth at the given position.
// Position 1 turns 01, 02, 03 into 01, 04, 02, 03. Positions 3, 7 and APPEND all end in the same
// list, since a position at or past the end means the end.
TEST_F(GroupTest, AddStreamPlacesTheCameraAndRefusesAChannelTwice)
{
    const CHandle<CDevice> hDevice = AddHandDevice("lobby", 4);
    const std::vector<CHandle<CChannel>> ch = ChannelsOf(hDevice);
    struct Case
    {
        unsigned position;
        std::vector<std::string> names;
    };
    const std::vector<std::string> vecAppended = {"lobby_Camera01", "lobby_Camera02", "lobby_Camera03",
                                                  "lobby_Camera04"};
    const std::vector<Case> cases = {
        {0, {"lobby_Camera04", "lobby_Camera01", "lobby_Camera02", "lobby_Camera03"}},
        {1, {"lobby_Camera01", "lobby_Camera04", "lobby_Camera02", "lobby_Camera03"}},
        {3, vecAppended},
        {7, vecAppended},
        {APPEND, vecAppended},
    };
    CHandle<CGroup> hGroup;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.position);
        hGroup = Groups()->AddGroup("group " + std::to_string(c.position));
        for (size_t i = 0; i < 3; ++i)
            ASSERT_FALSE(hGroup->AddStream(ch[i], APPEND).IsEmpty());
        // Created after the first three cameras are in, so the log holds just the event of the
        // fourth.
        CGroupEventLog log(hGroup);
        const CHandle<CStream> hStream = hGroup->AddStream(ch[3], c.position);
        ASSERT_FALSE(hStream.IsEmpty());
        EXPECT_EQ(c.names, Names(hGroup));
        EXPECT_EQ((std::vector<int>{CGroup::EVENT_STREAMS_ADDED}), log.m_vecEvents);
        EXPECT_EQ((std::vector<CHandle<CStream>>{hStream}), log.m_vecNamed[0]);
        EXPECT_EQ(hGroup->GetInfo()->LSH, Info(hStream).GroupLSH);
        // The sequence in the row is -1 even for the camera put at position 0: adding stores the
        // camera but not its place in the list. Places are written when the groups are released.
        EXPECT_EQ("lobby_Camera04|-1|1|0|-1", StoredStream(Info(hStream).LSH));
    }

    // hGroup is still the group of the last case, with four cameras in it, so ch[3] is already
    // shown there.
    const int32_t iGroup = hGroup->GetInfo()->LSH;
    const int64_t iRows = Count("SELECT COUNT(*) FROM TInfo_Stream WHERE GroupLSH = ?;", iGroup);
    CGroupEventLog log(hGroup);
    // A channel already in the group and an empty channel handle are both refused with an empty
    // handle. The checks below make sure that the refusal leaves no event, no row and no change in
    // the list.
    EXPECT_TRUE(hGroup->AddStream(ch[3], 0).IsEmpty());
    EXPECT_TRUE(hGroup->AddStream(CHandle<CChannel>(), 0).IsEmpty());
    EXPECT_TRUE(log.m_vecEvents.empty());
    EXPECT_EQ(iRows, Count("SELECT COUNT(*) FROM TInfo_Stream WHERE GroupLSH = ?;", iGroup));
    EXPECT_EQ(vecAppended, Names(hGroup));
}

TEST_F(GroupTest, NewCameraNameIsCutTo128Characters)
{
    std::vector<int32_t> ch;
    // Seeded rows are used because AddHandDevice names its channels itself, as "Camera01" and so
    // on, which is too short to reach the limit.
    SeedDevice(std::string(64, 'D'), {std::string(64, 'C')}, ch);
    Manager()->Init();
    const CHandle<CGroup> hGroup = Groups()->AddGroup("g");
    CHandle<CDevice> hDevice;
    CHandle<CChannel> hChannel;
    ASSERT_TRUE(Manager()->FindDeviceAndChannel(hDevice, hChannel, ch[0]));
    const CHandle<CStream> hStream = hGroup->AddStream(hChannel, APPEND);
    // The name is device name, underscore, channel name: 64 + 1 + 64 = 129 characters. Cutting to
    // 128 drops the last one, so 63 of the 64 C's remain.
    EXPECT_EQ(std::string(64, 'D') + "_" + std::string(63, 'C'), std::string(Info(hStream).Name));
}

TEST_F(GroupTest, MoveStreamReordersAndTheOrderIsStoredAtRelease)
{
    const CHandle<CDevice> hDevice = AddHandDevice("lobby", 3);
    const std::vector<CHandle<CChannel>> ch = ChannelsOf(hDevice);
    const CHandle<CGroup> hGroup = Groups()->AddGroup("g");
    std::vector<int32_t> vecKeys;
    for (const CHandle<CChannel>& hChannel : ch)
        vecKeys.push_back(Info(hGroup->AddStream(hChannel, APPEND)).LSH);
    // This camera shows the same channel as the first camera of "g" but belongs to another group.
    // MoveStream has to refuse it by camera, not accept it because the channel matches.
    const CHandle<CStream> hOther = Groups()->AddGroup("other")->AddStream(ch[0], APPEND);
    const std::vector<std::string> vecMoved = {"lobby_Camera03", "lobby_Camera01", "lobby_Camera02"};

    CGroupEventLog log(hGroup);
    EXPECT_TRUE(hGroup->MoveStream(hGroup->GetStreamAt(2), 0));
    EXPECT_EQ(vecMoved, Names(hGroup));
    // Moving a camera to the place it already has counts as success but sends no event. That is
    // why the three MoveStream calls leave a single EVENT_ORDER_CHANGED in the log.
    EXPECT_TRUE(hGroup->MoveStream(hGroup->GetStreamAt(0), 0)) << "already there";
    EXPECT_FALSE(hGroup->MoveStream(hOther, 1));
    EXPECT_EQ(vecMoved, Names(hGroup));
    EXPECT_EQ((std::vector<int>{CGroup::EVENT_ORDER_CHANGED}), log.m_vecEvents);
    EXPECT_EQ("lobby_Camera03|-1|1|0|-1", StoredStream(vecKeys[2])) << "the order is stored only at release";

    // Restart releases the groups, which writes each camera's place as its sequence: Camera03 gets
    // 0, Camera01 gets 1, Camera02 gets 2. The old objects are freed by it, so the group is
    // fetched again by name below.
    Restart();
    EXPECT_EQ("lobby_Camera03|-1|1|0|0", StoredStream(vecKeys[2]));
    EXPECT_EQ("lobby_Camera01|-1|1|0|1", StoredStream(vecKeys[0]));
    EXPECT_EQ("lobby_Camera02|-1|1|0|2", StoredStream(vecKeys[1]));
    EXPECT_EQ(vecMoved, Names(Groups()->GetGroupByName("g")));
}

TEST_F(GroupTest, RemoveStreamEmptiesTheHandleAndDeletesTheRowsNamingIt)
{
    const CHandle<CDevice> hDevice = AddHandDevice("lobby", 2);
    const std::vector<CHandle<CChannel>> ch = ChannelsOf(hDevice);
    const CHandle<CGroup> hGroup = Groups()->AddGroup("g");
    const CHandle<CStream> hFirst = hGroup->AddStream(ch[0], APPEND);
    const CHandle<CStream> hSecond = hGroup->AddStream(ch[1], APPEND);
    // The keys are read before the removal, because afterwards hFirst is empty and can no longer
    // be asked for its row.
    const int32_t iFirst = Info(hFirst).LSH;
    const int32_t iSecond = Info(hSecond).LSH;
    // Both cameras get the same kind of rows, so the counts below show that the removal deletes by
    // camera key and does not clear the tables.
    AddRowsNaming(iFirst);
    AddRowsNaming(iSecond);
    // The camera has to be online for the offline event to be sent as it goes.
    ch[0]->SetOnline();

    // Three logs watch one removal from different places: the camera's link, the camera object,
    // and the group's link. The link is emptied between the two events of the object, so the link
    // log ends in -1 and does not see EVENT_OFFLINE.
    CLinkEventLog<CStream> linkLog(hFirst);
    CObjectEventLog objectLog(hFirst.Pin().get());
    CGroupEventLog groupLog(hGroup);
    hGroup->RemoveStream(hFirst);

    EXPECT_TRUE(hFirst.IsEmpty());
    EXPECT_EQ((std::vector<int>{CStream::EVENT_REMOVING, -1}), linkLog.m_vecEvents);
    EXPECT_EQ((std::vector<int>{CStream::EVENT_REMOVING, CStream::EVENT_OFFLINE}), objectLog.m_vecEvents)
        << "an online camera says it goes offline as it goes";
    EXPECT_EQ((std::vector<int>{CGroup::EVENT_STREAMS_REMOVED}), groupLog.m_vecEvents);
    EXPECT_EQ((std::vector<std::string>{"lobby_Camera02"}), Names(hGroup));
    EXPECT_FALSE(ch[0]->HasStreams());
    EXPECT_EQ("", StoredStream(iFirst));
    EXPECT_EQ(0, Count("SELECT COUNT(*) FROM TInfo_UserPermission WHERE StreamLSH = ?;", iFirst));
    EXPECT_EQ(0, Count("SELECT COUNT(*) FROM TInfo_HotSpot WHERE StreamLSH = ?;", iFirst));
    EXPECT_EQ(1, Count("SELECT COUNT(*) FROM TInfo_UserPermission WHERE StreamLSH = ?;", iSecond));
    EXPECT_EQ(1, Count("SELECT COUNT(*) FROM TInfo_HotSpot WHERE StreamLSH = ?;", iSecond));

    // Cameras that are not (or no longer) in the group, and indexes past the end, change nothing.
    hGroup->RemoveStream(hFirst);
    // One camera is left, at index 0, so index 1 is just past the end.
    hGroup->RemoveStreamAt(1);
    EXPECT_EQ(1u, groupLog.m_vecEvents.size());

    // The group follows a device only while it shows a camera of it.
    EXPECT_TRUE(hDevice.GetLink()->HasObserver(hGroup.Pin().get()));
    hGroup->RemoveStreamAt(0);
    EXPECT_FALSE(hDevice.GetLink()->HasObserver(hGroup.Pin().get()));
    EXPECT_TRUE(hSecond.IsEmpty());
}

TEST_F(GroupTest, DeletedChannelsTakeExactlyTheirCamerasFromEveryGroup)
{
    const CHandle<CDevice> hDevice = AddHandDevice("lobby", 4);
    const std::vector<CHandle<CChannel>> ch = ChannelsOf(hDevice);
    const CHandle<CGroup> hFirst = Groups()->AddGroup("first");
    const CHandle<CGroup> hSecond = Groups()->AddGroup("second");
    std::vector<int32_t> vecGone;
    // The first group gets channels 1, 3 and 4 and the second gets 4 and 1's neighbour, channel 2.
    // Indexes 2 and 3 are the channels to be deleted, so vecGone collects two keys from the first
    // group and one from the second.
    for (size_t i : {0, 2, 3})
    {
        const int32_t iKey = Info(hFirst->AddStream(ch[i], APPEND)).LSH;
        if (i >= 2)
            vecGone.push_back(iKey);
    }
    vecGone.push_back(Info(hSecond->AddStream(ch[3], APPEND)).LSH);
    hSecond->AddStream(ch[1], APPEND);
    for (int32_t iKey : vecGone)
        AddRowsNaming(iKey);

    CGroupEventLog firstLog(hFirst);
    CGroupEventLog secondLog(hSecond);
    // Two made-up channels fewer: the device deletes channels 3 and 4.
    ASSERT_TRUE(hDevice->Modify("lobby", "192.0.2.1", PORT, "admin", "pw", 3, 2));

    EXPECT_EQ((std::vector<std::string>{"lobby_Camera01"}), Names(hFirst));
    EXPECT_EQ((std::vector<std::string>{"lobby_Camera02"}), Names(hSecond));
    // The first group loses two cameras and still sends one event: a group reports the cameras
    // lost to one device change together.
    EXPECT_EQ((std::vector<int>{CGroup::EVENT_STREAMS_REMOVED}), firstLog.m_vecEvents);
    EXPECT_EQ((std::vector<int>{CGroup::EVENT_STREAMS_REMOVED}), secondLog.m_vecEvents);
    for (int32_t iKey : vecGone)
    {
        EXPECT_EQ("", StoredStream(iKey));
        EXPECT_EQ(0, Count("SELECT COUNT(*) FROM TInfo_UserPermission WHERE StreamLSH = ?;", iKey));
        EXPECT_EQ(0, Count("SELECT COUNT(*) FROM TInfo_HotSpot WHERE StreamLSH = ?;", iKey));
    }
    EXPECT_TRUE(hDevice.GetLink()->HasObserver(hFirst.Pin().get())) << "the device still has a camera here";
}

TEST_F(GroupTest, AddGroupRefusesNamesThatAreTaken)
{
    const std::string strLong(64, 'x');
    ASSERT_FALSE(Groups()->AddGroup("Lobby").IsEmpty());
    // The group name is cut to 64 characters when stored, so this takes the name made of 64 x's.
    ASSERT_FALSE(Groups()->AddGroup(strLong + "1").IsEmpty());
    struct Case
    {
        std::string name;
        bool accepted;
    };
    // "lobby" is free although "Lobby" is taken, as case matters. The name ending in "2" differs
    // from the stored one only in its 65th character, so after the cut it is a duplicate and must
    // be refused.
    const std::vector<Case> cases = {
        {"Lobby", false},
        {"lobby", true},
        {strLong + "2", false},
        {"Yard", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const int64_t iRows = QueryValue("SELECT COUNT(*) FROM TInfo_Group;");
        const CHandle<CGroup> hGroup = Groups()->AddGroup(c.name);
        EXPECT_EQ(c.accepted, !hGroup.IsEmpty());
        // A refused name must leave the row count as it was; an accepted one adds exactly one row.
        EXPECT_EQ(iRows + (c.accepted ? 1 : 0), QueryValue("SELECT COUNT(*) FROM TInfo_Group;"));
        if (c.accepted)
        {
            EXPECT_EQ(c.name, std::string(hGroup->GetInfo()->Name));
            EXPECT_EQ(hGroup, Groups()->GetGroupByLSH(hGroup->GetInfo()->LSH));
        }
    }
}

TEST_F(GroupTest, SetNameStoresAndNotifiesOnlyChanges)
{
    const CHandle<CGroup> hGroup = Groups()->AddGroup("g");
    CGroupEventLog log(hGroup);
    EXPECT_FALSE(hGroup->SetName(""));
    // The current name is accepted as success without an event, while an empty name is refused
    // with false.
    EXPECT_TRUE(hGroup->SetName("g"));
    EXPECT_TRUE(log.m_vecEvents.empty());
    EXPECT_TRUE(hGroup->SetName(std::string(70, 'y')));
    EXPECT_EQ((std::vector<int>{CGroup::EVENT_NAME_CHANGED}), log.m_vecEvents);
    // Loading everything again shows that the new name reached the database. 70 characters were
    // given and 64 are stored, so the group is found under the shorter name.
    Restart();
    EXPECT_FALSE(Groups()->GetGroupByName(std::string(64, 'y')).IsEmpty());
}

TEST_F(GroupTest, DeleteGroupEmptiesEveryHandleAndRemovesTheRowsThatNameIt)
{
    const CHandle<CDevice> hDevice = AddHandDevice("lobby", 2);
    const std::vector<CHandle<CChannel>> ch = ChannelsOf(hDevice);
    CHandle<CGroup> hGroup = Groups()->AddGroup("g");
    const CHandle<CGroup> hKept = Groups()->AddGroup("kept");
    const int32_t iGroup = hGroup->GetInfo()->LSH;
    const int32_t iKept = hKept->GetInfo()->LSH;
    const CHandle<CStream> hFirst = hGroup->AddStream(ch[0], APPEND);
    const CHandle<CStream> hSecond = hGroup->AddStream(ch[1], APPEND);
    // The kept group shows the same channel as the deleted one, so deleting by channel instead of
    // by group would remove this camera too.
    const int32_t iKeptStream = Info(hKept->AddStream(ch[0], APPEND)).LSH;
    const int32_t iMap = SeedEmap(iGroup);
    const int32_t iKeptMap = SeedEmap(iKept);
    // The marks are placed on real maps, the deleted group's and the kept group's, so the counts
    // can tell the two sets of rows apart.
    AddRowsNaming(Info(hFirst).LSH, iMap);
    AddRowsNaming(Info(hSecond).LSH, iMap);
    AddRowsNaming(iKeptStream, iKeptMap);

    // Copies of a handle share one link. Deleting through hCopy therefore empties hGroup as well,
    // and hCopy itself although it is const.
    const CHandle<CGroup> hCopy = hGroup;
    CLinkEventLog<CStream> streamLog(hFirst);
    CGroupEventLog groupLog(hGroup);
    Groups()->DeleteGroup(hCopy);

    EXPECT_TRUE(hGroup.IsEmpty());
    EXPECT_TRUE(hCopy.IsEmpty());
    EXPECT_TRUE(hFirst.IsEmpty());
    EXPECT_TRUE(hSecond.IsEmpty());
    EXPECT_EQ((std::vector<int>{CStream::EVENT_REMOVING, -1}), streamLog.m_vecEvents);
    // The group's link is emptied before its cameras are taken out, so observers of the link get
    // only the -1 and no EVENT_STREAMS_REMOVED. The cameras still announce their own removal
    // through their links.
    EXPECT_EQ((std::vector<int>{-1}), groupLog.m_vecEvents);
    EXPECT_EQ(-1, Groups()->IndexOf(hCopy));
    EXPECT_TRUE(Groups()->GetGroupByLSH(iGroup).IsEmpty());

    EXPECT_EQ(0, Count("SELECT COUNT(*) FROM TInfo_Group WHERE LSH = ?;", iGroup));
    EXPECT_EQ(0, Count("SELECT COUNT(*) FROM TInfo_Stream WHERE GroupLSH = ?;", iGroup));
    EXPECT_EQ(0, Count("SELECT COUNT(*) FROM TInfo_Emap WHERE GroupLSH = ?;", iGroup));
    EXPECT_EQ(0, Count("SELECT COUNT(*) FROM TInfo_HotSpot WHERE EmapLSH = ?;", iMap));
    EXPECT_EQ(0, Count("SELECT COUNT(*) FROM TInfo_HotZone WHERE LocationEMapLSH = ?;", iMap));
    // Three rights were added, two for cameras of the deleted group and one for the kept camera.
    // The query counts the whole table, so a leftover right of any camera would show.
    EXPECT_EQ(1, QueryValue("SELECT COUNT(*) FROM TInfo_UserPermission;")) << "only the kept camera's right";
    EXPECT_EQ(1, Count("SELECT COUNT(*) FROM TInfo_HotSpot WHERE EmapLSH = ?;", iKeptMap));
    EXPECT_EQ(1, Count("SELECT COUNT(*) FROM TInfo_HotZone WHERE LocationEMapLSH = ?;", iKeptMap));

    // A second delete through the emptied handle must do nothing. The restart then loads what is
    // left and finds the kept group with its one camera.
    Groups()->DeleteGroup(hCopy);
    Restart();
    std::vector<CHandle<CGroup>> vecGroups;
    Groups()->GetAllGroups(vecGroups);
    ASSERT_EQ(1u, vecGroups.size());
    EXPECT_EQ((std::vector<std::string>{"lobby_Camera01"}), Names(vecGroups[0]));
}

TEST_F(GroupTest, ReleaseFreesTheCamerasAndKeepsTheirRows)
{
    const CHandle<CDevice> hDevice = AddHandDevice("lobby", 2);
    const std::vector<CHandle<CChannel>> ch = ChannelsOf(hDevice);
    const CHandle<CGroup> hGroup = Groups()->AddGroup("g");
    const CHandle<CStream> hFirst = hGroup->AddStream(ch[0], APPEND);
    const CHandle<CStream> hSecond = hGroup->AddStream(ch[1], APPEND);
    const int32_t iFirst = Info(hFirst).LSH;
    CLinkEventLog<CStream> firstLog(hFirst);
    CLinkEventLog<CStream> secondLog(hSecond);
    // The manager empties the group's link before the group goes; what the group itself says
    // reaches only observers of the object.
    class CGroupObjectLog : public CObserver
    {
    public:
        explicit CGroupObjectLog(CGroup* pGroup) : m_pGroup(pGroup) { Attach(pGroup); }
        void Update() override { m_vecEvents.push_back(m_pGroup->GetEventType()); }
        CGroup* m_pGroup;
        std::vector<int> m_vecEvents;
    } groupLog(hGroup.Pin().get());

    Groups()->Release();

    EXPECT_TRUE(hGroup.IsEmpty());
    // Release tells each camera's observers of the removal just as a real removal does, yet the
    // rows stay. An observer cannot tell from these events whether the camera was deleted or only
    // unloaded.
    EXPECT_EQ((std::vector<int>{CStream::EVENT_REMOVING, -1}), firstLog.m_vecEvents);
    EXPECT_EQ((std::vector<int>{CStream::EVENT_REMOVING, -1}), secondLog.m_vecEvents);
    // Both cameras are freed under one event of the group object.
    EXPECT_EQ((std::vector<int>{CGroup::EVENT_STREAMS_REMOVED}), groupLog.m_vecEvents);
    // The last field was -1 after AddStream and is 0 now, because Release writes the places before
    // it frees the cameras.
    EXPECT_EQ("lobby_Camera01|-1|1|0|0", StoredStream(iFirst));
    EXPECT_EQ(2, QueryValue("SELECT COUNT(*) FROM TInfo_Stream;"));
    // The devices are still loaded at this point, so the channel must have been told that its
    // camera is gone and must not keep a reference to it.
    EXPECT_FALSE(ch[0]->HasStreams());
}

TEST_F(GroupTest, StartUpDropsCamerasOfDeletedChannelsButRefusesChannelsNotLoaded)
{
    std::vector<int32_t> ch;
    SeedDevice("lobby", {"Door"}, ch);
    const int32_t iGroup = SeedGroup("g");
    const int32_t iDoor = SeedStream(iGroup, ch[0], 0, "door");
    // No channel row has the key 999999, so this camera stands for one whose channel was deleted.
    // The first Init must drop its row together with the right and the mark that name it.
    const int32_t iOrphan = SeedStream(iGroup, 999999, 1, "gone");
    AddRowsNaming(iDoor);
    AddRowsNaming(iOrphan);

    Manager()->Init();
    Servers()->Init();
    ASSERT_NO_THROW(Groups()->Init());
    EXPECT_EQ((std::vector<std::string>{"door"}), Names(Groups()->GetGroupByLSH(iGroup)));
    EXPECT_EQ("", StoredStream(iOrphan));
    EXPECT_EQ(0, Count("SELECT COUNT(*) FROM TInfo_UserPermission WHERE StreamLSH = ?;", iOrphan));
    EXPECT_EQ(0, Count("SELECT COUNT(*) FROM TInfo_HotSpot WHERE StreamLSH = ?;", iOrphan));
    EXPECT_EQ(1, Count("SELECT COUNT(*) FROM TInfo_UserPermission WHERE StreamLSH = ?;", iDoor));

    // The devices were not loaded: the channel is stored, so the camera is refused, not deleted.
    Groups()->Release();
    Manager()->Clear();
    // Written as try and catch, not EXPECT_THROW, so the error code and the message can be checked
    // as well. FAIL reports the case in which Init returns without throwing.
    try
    {
        Groups()->Init();
        FAIL() << "a camera loaded without its channel";
    }
    catch (const CError& e)
    {
        EXPECT_EQ(CError::InconsistentDatabase, e.GetErrorCodeLevel1());
        EXPECT_STREQ("数据库数据异常，!hDevice.Empty() && !hChannel.Empty()", e.GetErrorMessage());
    }
    // The row must be as it was: a start with the devices not loaded must not cost the user a
    // stored camera.
    EXPECT_EQ("door|-1|1|0|0", StoredStream(iDoor));
}

// There is no time limit in the test: a deadlock shows as a run that hangs in the loop or in join.
// The final checks make sure that 50 rounds of adding and removing leave the group with its first
// camera and the right set of observed devices.
TEST_F(GroupTest, ConcurrentCameraChangesAndNotificationsDoNotDeadlock)
{
    const CHandle<CDevice> hLobby = AddHandDevice("lobby", 1);
    const CHandle<CDevice> hYard = AddHandDevice("yard", 1);
    const CHandle<CChannel> hYardChannel = ChannelsOf(hYard)[0];
    const CHandle<CGroup> hGroup = Groups()->AddGroup("g");
    const CHandle<CSMS> hServer = Servers()->AddSMS("relay", "192.0.2.50", 554);
    const CHandle<CStream> hStay = hGroup->AddStream(ChannelsOf(hLobby)[0], APPEND);
    std::atomic<bool> bDone{false};
    // A device and a server notify all the time while the group follows and drops that device and
    // the camera takes and leaves that server.
    std::thread notifier(
        [&]
        {
            int i = 0;
            while (!bDone.load())
            {
                hYard->Notify(CDevice::EVENT_REFRESHED);
                // The name alternates, so from the second call on the server gets a name other
                // than the one it has.
                hServer->SetName(i++ % 2 == 0 ? "relay" : "relay two");
            }
        });
    for (int i = 0; i < 50; ++i)
    {
        // This is the only camera of the yard device in the group, so each round makes the group
        // start following that device and, at RemoveStream, stop again.
        const CHandle<CStream> hStream = hGroup->AddStream(hYardChannel, 0);
        if (hStream.IsEmpty())
        {
            // ASSERT would return from the test with the thread still joinable, and destroying
            // such a std::thread ends the process. Reporting and breaking lets the code below stop
            // and join it.
            ADD_FAILURE() << "round " << i;
            break;
        }
        // Even rounds give the camera the server and odd rounds take it away, so it attaches and
        // detaches while the server is notifying.
        hStay->SetSMS(i % 2 == 0 ? hServer : CHandle<CSMS>());
        hGroup->RemoveStream(hStream);
    }
    // The flag must be set before join, since the notifier loops until it sees it.
    bDone.store(true);
    notifier.join();
    EXPECT_EQ((std::vector<std::string>{"lobby_Camera01"}), Names(hGroup));
    EXPECT_FALSE(hYard.GetLink()->HasObserver(hGroup.Pin().get()));
    EXPECT_TRUE(hLobby.GetLink()->HasObserver(hGroup.Pin().get()));
}

// ---- each removal leaves a database that loads --------------------------------------------------

namespace
{

// Two devices (two channels and one), a server, and two groups whose cameras overlap.
struct RemovalWorld
{
    CHandle<CDevice> device;
    CHandle<CDevice> otherDevice;
    CHandle<CSMS> server;
    CHandle<CGroup> group;
    CHandle<CGroup> otherGroup;
};

struct RemovalCase
{
    // Also becomes the last part of the test's name, where GoogleTest accepts letters, digits and
    // underscores and needs each name to be unique.
    const char* name;
    std::function<void(RemovalWorld&)> remove;
    // How many of the four cameras built by the test are left, and load again, after the removal.
    size_t loadedCameras;
};

// Names the case in test listings.
void PrintTo(const RemovalCase& removal, std::ostream* pStream)
{
    *pStream << removal.name;
}

} // namespace

class GroupRemovalTest : public CGroupFixture, public ::testing::WithParamInterface<RemovalCase>
{
protected:
    void SetUp() override
    {
        CGroupFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(m_root.SignIn());
    }

    // A member and not a local of SetUp, so the object lives through the test body.
    CRootSignIn m_root;
};

// Builds four cameras, runs one removal, loads everything again from the database and looks for
// rows that point at something gone. The removal cases differ only in the call they make and in
// the number of cameras they leave.
TEST_P(GroupRemovalTest, LeavesADatabaseThatLoadsAgain)
{
    RemovalWorld world;
    world.device = AddHandDevice("device", 2);
    world.otherDevice = AddHandDevice("other device", 1);
    world.server = Servers()->AddSMS("relay", "192.0.2.50", 554);
    world.group = Groups()->AddGroup("group");
    world.otherGroup = Groups()->AddGroup("other group");
    const std::vector<CHandle<CChannel>> ch = ChannelsOf(world.device);
    const int32_t iMap = SeedEmap(world.group->GetInfo()->LSH);
    const int32_t iOtherMap = SeedEmap(world.otherGroup->GetInfo()->LSH);
    // Gives each camera a right and a mark on its own group's map, so a removal that forgets
    // either table is caught by the queries at the end.
    const auto add = [](const CHandle<CGroup>& hGroup, const CHandle<CChannel>& hChannel, int32_t iEmap)
    {
        const CHandle<CStream> hStream = hGroup->AddStream(hChannel, APPEND);
        AddRowsNaming(Info(hStream).LSH, iEmap);
        return hStream;
    };
    // The first device has three cameras, two here and one in the other group, and the other
    // device has one. Only this first camera uses the server.
    add(world.group, ch[0], iMap)->SetSMS(world.server);
    add(world.group, ch[1], iMap);
    add(world.group, ChannelsOf(world.otherDevice)[0], iMap);
    add(world.otherGroup, ch[0], iOtherMap);

    // An ASSERT that fails inside a case leaves only that case's function, so the restart and the
    // checks below still run.
    GetParam().remove(world);
    ASSERT_NO_THROW(Restart());

    std::vector<CHandle<CGroup>> vecGroups;
    Groups()->GetAllGroups(vecGroups);
    size_t uLoaded = 0;
    for (const CHandle<CGroup>& hGroup : vecGroups)
        uLoaded += Names(hGroup).size();
    EXPECT_EQ(GetParam().loadedCameras, uLoaded);
    // The restart itself drops cameras whose channel is gone, so this compares what was loaded
    // with what is stored after that clean-up.
    EXPECT_EQ(static_cast<int64_t>(uLoaded), QueryValue("SELECT COUNT(*) FROM TInfo_Stream;"))
        << "every stored camera is loaded";
    // Nothing names a camera, group or map that is gone.
    EXPECT_EQ(
        0, QueryValue("SELECT COUNT(*) FROM TInfo_UserPermission WHERE StreamLSH <> -1 AND StreamLSH NOT IN "
                      "(SELECT LSH FROM TInfo_Stream);"));
    EXPECT_EQ(0, QueryValue("SELECT COUNT(*) FROM TInfo_HotSpot WHERE StreamLSH NOT IN (SELECT LSH FROM "
                            "TInfo_Stream) OR EmapLSH NOT IN (SELECT LSH FROM TInfo_Emap);"));
    EXPECT_EQ(0, QueryValue(
                     "SELECT COUNT(*) FROM TInfo_Emap WHERE GroupLSH NOT IN (SELECT LSH FROM TInfo_Group);"));
    EXPECT_EQ(0,
              QueryValue("SELECT COUNT(*) FROM TInfo_HotZone WHERE LocationEMapLSH NOT IN (SELECT LSH FROM "
                         "TInfo_Emap);"));
}

// The counts start from four cameras. Removing one leaves 3; the group takes its three and leaves
// 1; the device takes three across both groups and leaves 1, with or without its cameras being
// removed first. Cutting the device to one channel takes just the second camera and leaves 3, and
// deleting the server takes none, leaving 4.
INSTANTIATE_TEST_SUITE_P(
    EachKind, GroupRemovalTest,
    ::testing::Values(
        RemovalCase{"Camera", [](RemovalWorld& w) { w.group->RemoveStreamAt(0); }, 3},
        RemovalCase{"Group",
                    [](RemovalWorld& w) { CSingleton<CGroupMgr>::GetInstance()->DeleteGroup(w.group); }, 1},
        RemovalCase{"DeviceAfterItsCameras",
                    [](RemovalWorld& w)
                    {
                        // The managers are reached through CSingleton because these functions are
                        // not members of the fixture, whose Groups() and Manager() are protected.
                        CSingleton<CGroupMgr>::GetInstance()->RemoveDeviceStreams(w.device);
                        CSingleton<CDeviceMgr>::GetInstance()->DeleteDevice(w.device);
                    },
                    1},
        RemovalCase{"DeviceAlone",
                    [](RemovalWorld& w) { CSingleton<CDeviceMgr>::GetInstance()->DeleteDevice(w.device); },
                    1},
        RemovalCase{"Channel",
                    [](RemovalWorld& w)
                    { ASSERT_TRUE(w.device->Modify("device", "192.0.2.1", 8000, "admin", "pw", 3, 1)); },
                    3},
        RemovalCase{"Server",
                    [](RemovalWorld& w) { CSingleton<CSMSMgr>::GetInstance()->DeleteSMS(w.server); }, 4}),
    [](const ::testing::TestParamInfo<RemovalCase>& info) { return std::string(info.param.name); });

// ---- the TV-wall notice -------------------------------------------------------------------------

TEST(WalluxBridgeTest, AnswersTrueWhenTheLibraryOrItsExportIsMissing)
{
    std::string strDir = (std::filesystem::temp_directory_path() / "vx-wallux-XXXXXX").string();
    // mkdtemp replaces the six X's in place, so strDir must be writable and holds the real
    // directory name only after this call.
    ASSERT_NE(nullptr, ::mkdtemp(strDir.data()));
    const std::string strNotALibrary = strDir + "/Wallux.so";
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the bridge tries the file.
    std::ofstream(strNotALibrary) << "not a library";
    // A real library that lacks the export.
    Dl_info info{};
    // dladdr returns 0 on failure. On success dli_fname is the path of the loaded library that
    // holds qVersion, which gives a valid library without a path written into the test.
    ASSERT_NE(0, ::dladdr(reinterpret_cast<void*>(&qVersion), &info));

    // Three ways to fail: no such file, a file that is not a library, and a library without the
    // wanted function.
    for (const std::string& strLibrary : {strDir + "/Missing", strNotALibrary, std::string(info.dli_fname)})
    {
        SCOPED_TRACE(strLibrary);
        CWalluxBridge bridge(strLibrary);
        EXPECT_TRUE(bridge.UpdateGroup(Wallux::WallOperation::Add, Wallux::WallGroupKind::Camera, 7));
        // The second call on the same bridge checks that an earlier failed attempt does not change
        // the answer.
        EXPECT_TRUE(bridge.UpdateGroup(Wallux::WallOperation::Remove, Wallux::WallGroupKind::Camera, 7));
    }
    // The overload with an error code does not throw on a file system error, so a failed clean-up
    // cannot fail the test.
    std::error_code ignored;
    std::filesystem::remove_all(strDir, ignored);
}

// Removing a device's cameras and the device itself needs the device-management right: an operator
// and nobody signed in are refused by both managers, and the cameras, the device and its row stay.
TEST_F(GroupTest, RemovingADeviceNeedsTheDeviceRight)
{
    CRootSignIn root;
    ASSERT_NO_FATAL_FAILURE(root.SignIn());
    const CHandle<CDevice> hDevice = AddHandDevice("kept", 2);
    const CHandle<CGroup> hGroup = Groups()->AddGroup("hall");
    ASSERT_FALSE(hGroup->AddStream(ChannelsOf(hDevice)[0], APPEND).IsEmpty());
    const int32_t iLSH = hDevice->GetInfo()->LSH;
    CUserMgr& users = *CSingleton<CUserMgr>::GetInstance();
    ASSERT_NE(nullptr, users.AddUser("oper", "pw", 2));
    // Both managers must answer with this same code, so the test compares the full 64-bit value
    // and not just that some error was set.
    const uint64_t uRefused = MakeErrorCode64(ERR_MODULE_RESOURCE, ERR_SOURCE_SELF, 0x80105);
    const struct
    {
        const char* pszWho;
        std::function<void()> signIn;
    } signers[] = {
        {"operator", [&] { ASSERT_TRUE(users.Login("oper", "pw")); }},
        {"nobody", [&] { users.Clear(); }},
    };
    for (const auto& signer : signers)
    {
        SCOPED_TRACE(signer.pszWho);
        // An ASSERT inside signIn returns only from that function. This wrapper stops the test as
        // well, so the refusals are not checked under the wrong user.
        ASSERT_NO_FATAL_FAILURE(signer.signIn());
        // The code is cleared before each call, so one left over from an earlier call or signer
        // cannot pass for this refusal.
        Groups()->SetErrorCode(0, 0, 0);
        Groups()->RemoveDeviceStreams(hDevice);
        EXPECT_EQ(uRefused, Groups()->GetErrorCode());
        Manager()->SetErrorCode(0, 0, 0);
        Manager()->DeleteDevice(hDevice);
        EXPECT_EQ(uRefused, Manager()->GetErrorCode());
        // Deletion by index is tried too. The device is the only one added, so index 0 is this
        // device, and the checks below show that it is still there.
        Manager()->DeleteDeviceAt(0);
        EXPECT_EQ(1u, Names(hGroup).size());
        EXPECT_FALSE(hDevice.IsEmpty());
        EXPECT_EQ(1, Count("SELECT COUNT(*) FROM TInfo_Device WHERE LSH = ?;", iLSH));
    }
}
