// Changes to groups, cameras and NVRs ask the signed-in user's rights in the module layer itself: a
// refusal reports failure and leaves memory, database and observers as they were.

#include "GroupTestFixture.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "InfoMgr/UserMgr/CUser.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "InfoMgr/UserMgr/RightCheck.h"
#include "RootSignIn.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using namespace Vexmira;

namespace
{

CUserMgr& Users()
{
    return *CSingleton<CUserMgr>::GetInstance();
}

CNVRMgr& NVRs()
{
    return *CSingleton<CNVRMgr>::GetInstance();
}

// Gives each test one device with three channels, one group holding the first two of them as
// cameras C and D, and one NVR, all added while the root user is signed in. Tests that refuse a
// change compare Snapshot() before and after it, so they need no check of their own for each kind
// of object.
class ModuleRightsTest : public CGroupFixture
{
protected:
    void SetUp() override
    {
        CGroupFixture::SetUp();
        // Signing in has to come before the additions below, because with nobody signed in the
        // managers refuse them. The macro is needed because a fatal assertion inside SignIn()
        // returns only from SignIn(), and SetUp() would otherwise carry on.
        ASSERT_NO_FATAL_FAILURE(m_root.SignIn());
        Servers()->Init();
        Groups()->Init();
        NVRs().Init();
        m_hDevice = AddHandDevice("Hall", 3);
        ASSERT_FALSE(m_hDevice.IsEmpty());
        m_vecChannels = ChannelsOf(m_hDevice);
        ASSERT_EQ(3u, m_vecChannels.size());
        m_hGroup = Groups()->AddGroup("Entrance");
        ASSERT_FALSE(m_hGroup.IsEmpty());
        // C goes in first and D second, so C stands at index 0. Moving D to index 0 is therefore a
        // real change of order, which the move case relies on.
        m_hCameraC = m_hGroup->AddStream(m_vecChannels[0], APPEND);
        m_hCameraD = m_hGroup->AddStream(m_vecChannels[1], APPEND);
        ASSERT_FALSE(m_hCameraC.IsEmpty());
        ASSERT_FALSE(m_hCameraD.IsEmpty());
        m_hNVR = NVRs().AddNVRByAddress("Store", "192.0.2.50", 8000, "admin", "12345");
        ASSERT_FALSE(m_hNVR.IsEmpty());
    }

    // Everything the rights table guards, in memory and in the database.
    std::string Snapshot() const
    {
        // Writes the state in memory and the state in the database into one string. A single
        // comparison then catches a change on either side, and a failing check prints both texts
        // in full.
        std::ostringstream out;
        // Count() binds -1 to the placeholder in each of these queries, so a row is counted unless
        // its LSH is -1.
        out << "groups=" << Groups()->GetGroupCount() << " rows="
            << Count("SELECT COUNT(*) FROM TInfo_Group "
                     "WHERE LSH <> ?;",
                     -1);
        std::vector<CHandle<CGroup>> vecGroups;
        Groups()->GetAllGroups(vecGroups);
        for (const auto& hGroup : vecGroups)
        {
            out << " [" << hGroup->GetName() << ":";
            // The names are written in the order Names() returns them, so a camera that changed
            // its place alters the text even when the set of cameras is the same.
            for (const std::string& strName : Names(hGroup))
                out << strName << ",";
            out << "]";
        }
        // The two stored camera rows are looked up by LSH, so a changed stream type or name shows
        // here even if the counts stay equal.
        out << " C=" << StoredStream(Info(m_hCameraC).LSH) << " D=" << StoredStream(Info(m_hCameraD).LSH);
        out << " cameras=" << Count("SELECT COUNT(*) FROM TInfo_Stream WHERE LSH <> ?;", -1);
        out << " devices=" << Manager()->GetDeviceCount()
            << " deviceRows=" << Count("SELECT COUNT(*) FROM TInfo_Device WHERE LSH <> ?;", -1);
        std::vector<CHandle<CDevice>> vecDevices;
        Manager()->GetAllDevices(vecDevices);
        // The rows are read straight from the table and not through the manager, so that they can
        // be set against what the manager holds in memory.
        std::vector<tagDeviceData> vecRows;
        CDeviceDataProcess::SelectAll(vecRows);
        // Keyed by LSH so that each device finds its own row, whatever order the table and the
        // manager return them in.
        std::map<int32_t, tagDeviceData> mapRows;
        for (const tagDeviceData& row : vecRows)
            mapRows[row.LSH] = row;
        for (const auto& hDevice : vecDevices)
        {
            // For a device without a row, operator[] inserts a default record instead of failing;
            // the text then differs from one taken while the row existed. This is also why the map
            // can't be const.
            const tagDeviceData& row = mapRows[hDevice->GetInfo()->LSH];
            // The stored fields come first and the ones in memory after them, so an update that
            // reached only one side still changes the text.
            out << " <" << row.Name << "@" << row.Address << ":" << row.Port << "/" << row.LoginType << "/"
                << row.CompanyType << " " << hDevice->GetInfo()->Name << "@" << hDevice->GetInfo()->Address
                << " channels=" << ChannelsOf(hDevice).size() << ">";
        }
        out << " nvrs=" << NVRs().GetNVRCount()
            << " nvrRows=" << Count("SELECT COUNT(*) FROM TInfo_NVR WHERE LSH <> ?;", -1);
        for (int i = 0; i < NVRs().GetNVRCount(); ++i)
        {
            const tagNVRData* pInfo = NVRs().GetNVR(static_cast<unsigned>(i))->GetInfo();
            out << " {" << pInfo->Name << "@" << pInfo->Address << ":" << pInfo->Port << "}";
        }
        return out.str();
    }

    CRootSignIn m_root;
    CHandle<CDevice> m_hDevice;
    // Channels 0 and 1 are in the group as C and D. Channel 2 stays out of it, so the case that
    // adds a camera has a free channel to try.
    std::vector<CHandle<CChannel>> m_vecChannels;
    CHandle<CGroup> m_hGroup;
    CHandle<CStream> m_hCameraC;
    CHandle<CStream> m_hCameraD;
    CHandle<CNVR> m_hNVR;
};

} // namespace

// Every guarded change, tried with nobody signed in: each reports failure and nothing moves.
TEST_F(ModuleRightsTest, EveryGuardedChangeIsRefusedWithNobodySignedIn)
{
    struct Case
    {
        const char* pszName;
        // True when the operation reported that it did nothing.
        std::function<bool()> refused;
    };
    // Building the table changes nothing: the lambdas run in the loop further down, after the
    // sign-out. They capture by reference and use the fixture's handles as they are at that time.
    const std::vector<Case> vecCases = {
        {"stream type", [&] { return !m_hCameraC->SetStreamType(1); }},
        {"camera name", [&] { return !m_hCameraC->SetName("Renamed"); }},
        {"add group", [&] { return Groups()->AddGroup("Yard").IsEmpty(); }},
        {"delete group",
         [&]
         {
             // This case returns true whatever the call did, so a deletion that went through is
             // caught only by the snapshot comparison after it. The other delete and remove cases
             // work the same way.
             Groups()->DeleteGroup(m_hGroup);
             return true;
         }},
        {"delete group at",
         [&]
         {
             // The fixture adds just one group, so index 0 is valid and only the rights check
             // keeps the group from being deleted.
             Groups()->DeleteGroupAt(0);
             return true;
         }},
        {"rename group", [&] { return !m_hGroup->SetName("Exit"); }},
        {"add camera", [&] { return m_hGroup->AddStream(m_vecChannels[2], APPEND).IsEmpty(); }},
        {"move camera", [&] { return !m_hGroup->MoveStream(m_hCameraD, 0); }},
        {"remove camera",
         [&]
         {
             m_hGroup->RemoveStream(m_hCameraC);
             return true;
         }},
        {"remove camera at",
         [&]
         {
             m_hGroup->RemoveStreamAt(0);
             return true;
         }},
        {"add NVR by address",
         [&] { return NVRs().AddNVRByAddress("Other", "192.0.2.51", 8000, "admin", "12345").IsEmpty(); }},
        {"add NVR by host name",
         [&] { return NVRs().AddNVRByHostName("Other", "nvr.example", 8000, "admin", "12345").IsEmpty(); }},
        {"add NVR by server",
         [&] {
             return NVRs().AddNVRByIPServer("Other", 8000, "admin", "12345", "192.0.2.99", "SN-9").IsEmpty();
         }},
        {"remove NVR",
         [&]
         {
             NVRs().RemoveNVR(m_hNVR);
             return true;
         }},
        {"remove NVR at",
         [&]
         {
             // The unsigned literal selects the overload that takes an index; the case before it
             // passes a handle.
             NVRs().RemoveNVR(0u);
             return true;
         }},
        {"modify NVR by address",
         [&] { return !m_hNVR->ModifyByAddress("Moved", "192.0.2.52", 8001, "admin", "12345"); }},
        {"modify NVR by host name",
         [&] { return !m_hNVR->ModifyByHostName("Moved", "nvr.example", 8001, "admin", "12345"); }},
        {"modify NVR by server",
         [&] { return !m_hNVR->ModifyByIPServer("Moved", 8001, "admin", "12345", "192.0.2.99", "SN-9"); }},
        {"add device by address",
         [&] {
             return Manager()->AddDeviceByAddress("Yard", "192.0.2.60", 8000, "admin", "12345", "").IsEmpty();
         }},
        {"add device by host name",
         [&] {
             return Manager()
                 ->AddDeviceByHostName("Yard", "dvr.example", 8000, "admin", "12345", "")
                 .IsEmpty();
         }},
        {"add device by server",
         [&]
         {
             return Manager()
                 ->AddDeviceByIPServer("Yard", "admin", "12345", "192.0.2.99", 7071, "SN-7",
                                       CDevice::LOGIN_BY_IP_SERVER, "")
                 .IsEmpty();
         }},
        {"add another maker's camera", [&]
         { return Manager()->AddCompanyDevice("Yard", "192.0.2.61", 80, "admin", "12345", 3, 2).IsEmpty(); }},
        {"delete device",
         [&]
         {
             Manager()->DeleteDevice(m_hDevice);
             return true;
         }},
        {"delete device at",
         [&]
         {
             Manager()->DeleteDeviceAt(0);
             return true;
         }},
        {"modify device",
         [&] { return !m_hDevice->Modify("Moved", "192.0.2.62", 80, "admin", "12345", 3, 2); }},
        {"modify device by address",
         [&] { return !m_hDevice->ModifyByAddress("Moved", "192.0.2.62", 8000, "admin", "12345", ""); }},
        {"modify device by host name",
         [&] { return !m_hDevice->ModifyByHostName("Moved", "dvr.example", 8000, "admin", "12345", ""); }},
        {"modify device by server",
         [&]
         {
             return !m_hDevice->ModifyByIPServer("Moved", "admin", "12345", "192.0.2.99", 7071, "SN-7",
                                                 CDevice::LOGIN_BY_IP_SERVER, "");
         }},
    };
    // One baseline serves all cases. A change that slips through in one case therefore makes the
    // later ones fail too, and the first failing trace names the one to look at.
    const std::string strBefore = Snapshot();
    // The logs are attached after the fixture's own additions and before the first attempt, so any
    // event in them comes from a change that should have been refused.
    CLinkEventLog<CStream> cameraEvents(m_hCameraC);
    CGroupEventLog groupEvents(m_hGroup);
    // Ends the fixture's sign-in. The assertion after it is fatal because with a user still signed
    // in the cases would really delete and rename things.
    Users().Clear();
    ASSERT_FALSE(Users().IsLoggedIn());
    for (const Case& c : vecCases)
    {
        SCOPED_TRACE(c.pszName);
        EXPECT_TRUE(c.refused());
        EXPECT_EQ(strBefore, Snapshot());
    }
    EXPECT_TRUE(cameraEvents.m_vecEvents.empty());
    EXPECT_TRUE(groupEvents.m_vecEvents.empty());
    // The refusals that have a last error say why.
    const uint64_t kRefused = MakeErrorCode64(ERR_MODULE_RESOURCE, ERR_SOURCE_SELF, ERR_NO_USER_RIGHT);
    // Objects and managers each keep their own last error, so each one is asked separately.
    EXPECT_EQ(kRefused, m_hCameraC->GetErrorCode());
    EXPECT_EQ(kRefused, m_hGroup->GetErrorCode());
    EXPECT_EQ(kRefused, m_hNVR->GetErrorCode());
    EXPECT_EQ(kRefused, Groups()->GetErrorCode());
    EXPECT_EQ(kRefused, m_hDevice->GetErrorCode());
    EXPECT_EQ(kRefused, Manager()->GetErrorCode());
}

// The stream type is a right per camera: an Operator holding it on D only may change D, not C.
TEST_F(ModuleRightsTest, StreamTypeNeedsTheCameraRightOfThatCamera)
{
    // The account is created and given its right while the fixture's user is still signed in; from
    // Login() on, the rights of the new user are the ones that count.
    CUser* pOperator = Users().AddUser("op", "op-pw", 2);
    ASSERT_NE(nullptr, pOperator);
    // The right is tied to the LSH of one camera. C has a different LSH, so the same request on C
    // must fail.
    ASSERT_TRUE(pOperator->GrantRight(RIGHT_CAMERA_CONFIGURATION, Info(m_hCameraD).LSH));
    ASSERT_TRUE(Users().Login("op", "op-pw"));

    const int32_t iTypeC = Info(m_hCameraC).StreamType;
    const std::string strRowC = StoredStream(Info(m_hCameraC).LSH);
    CLinkEventLog<CStream> eventsC(m_hCameraC);
    // 1 - type turns 0 into 1 and 1 into 0, so the request asks for a real change whichever of the
    // two the camera starts with.
    EXPECT_FALSE(m_hCameraC->SetStreamType(1 - iTypeC));
    EXPECT_EQ(iTypeC, Info(m_hCameraC).StreamType);
    EXPECT_EQ(strRowC, StoredStream(Info(m_hCameraC).LSH));
    EXPECT_TRUE(eventsC.m_vecEvents.empty());

    const int32_t iTypeD = Info(m_hCameraD).StreamType;
    CLinkEventLog<CStream> eventsD(m_hCameraD);
    EXPECT_TRUE(m_hCameraD->SetStreamType(1 - iTypeD));
    EXPECT_EQ(1 - iTypeD, Info(m_hCameraD).StreamType);
    // Comparing the whole vector demands exactly one event: a second notification or one of
    // another kind fails as well.
    EXPECT_EQ(std::vector<int>{CStream::EVENT_STREAM_TYPE_CHANGED}, eventsD.m_vecEvents);

    // The Operator has no group right either.
    EXPECT_FALSE(m_hCameraD->SetName("Renamed"));
}

// The counts answer under each manager's lock and follow additions and removals.
TEST_F(ModuleRightsTest, CountsFollowTheManagers)
{
    EXPECT_EQ(1, Groups()->GetGroupCount());
    EXPECT_EQ(2, m_hGroup->GetStreamCount());
    EXPECT_EQ(1, NVRs().GetNVRCount());
    EXPECT_EQ(1, Manager()->GetDeviceCount());
    // Starting from the counts above, the cameras go from 2 to 1, the NVRs from 1 to 0 and, with
    // the new group, the groups from 1 to 2.
    m_hGroup->RemoveStream(m_hCameraC);
    NVRs().RemoveNVR(m_hNVR);
    ASSERT_FALSE(Groups()->AddGroup("Yard").IsEmpty());
    EXPECT_EQ(2, Groups()->GetGroupCount());
    EXPECT_EQ(1, m_hGroup->GetStreamCount());
    EXPECT_EQ(0, NVRs().GetNVRCount());
}

// The capacity is the manager's own count: the 257th device and the 17th NVR are refused, whichever
// way they come, and a removal makes room again.
TEST_F(ModuleRightsTest, DeviceAndNVRLimitsAreCountedByTheManagers)
{
    // No transaction around the fillers: it would hold the connection while the manager takes its own
    // lock, the reverse of the manager's order.
    for (int i = Manager()->GetDeviceCount(); i < static_cast<int>(CDeviceMgr::MAX_DEVICES); ++i)
        ASSERT_FALSE(AddHandDevice("Filler " + std::to_string(i), 0).IsEmpty()) << i;
    // Starts at the current count because the fixture's NVR already takes one place. With a limit
    // of 16, i runs from 1 to 15 and the addresses end in .1 to .15, so no two fillers share a
    // name or an address.
    for (int i = NVRs().GetNVRCount(); i < CNVRMgr::MAX_NVRS; ++i)
    {
        const std::string strAddress = "198.51.100." + std::to_string(i);
        ASSERT_FALSE(
            NVRs().AddNVRByAddress("NVR " + std::to_string(i), strAddress, 8000, "admin", "pw").IsEmpty());
    }
    const std::string strFull = Snapshot();
    // The limit has its own code, different from the one for a missing right, so the checks below
    // show that the count caused the refusal.
    const uint64_t kFull = MakeErrorCode64(ERR_MODULE_RESOURCE, ERR_SOURCE_SELF, CDevice::ERR_DEVICE_LIMIT);
    struct Case
    {
        const char* pszName;
        // Returns the handle and not a flag, so the same call can be expected to fail while the
        // manager is full and to succeed once there is room.
        std::function<CHandle<CDevice>()> add;
    };
    const std::vector<Case> vecDeviceCases = {
        {"by address",
         [] { return Manager()->AddDeviceByAddress("Extra", "192.0.2.70", 8000, "admin", "pw", ""); }},
        {"by host name",
         [] { return Manager()->AddDeviceByHostName("Extra", "extra.example", 8000, "admin", "pw", ""); }},
        {"by server",
         []
         {
             return Manager()->AddDeviceByIPServer("Extra", "admin", "pw", "192.0.2.99", 7071, "SN-8",
                                                   CDevice::LOGIN_BY_DDNS, "");
         }},
        {"another maker's camera",
         [] { return Manager()->AddCompanyDevice("Extra", "192.0.2.71", 80, "admin", "pw", 3, 1); }},
    };
    for (const Case& c : vecDeviceCases)
    {
        SCOPED_TRACE(c.pszName);
        EXPECT_TRUE(c.add().IsEmpty());
        EXPECT_EQ(kFull, Manager()->GetErrorCode());
    }
    EXPECT_TRUE(NVRs().AddNVRByAddress("Extra NVR", "198.51.100.99", 8000, "admin", "pw").IsEmpty());
    EXPECT_TRUE(NVRs().AddNVRByHostName("Extra NVR", "nvr.example", 8000, "admin", "pw").IsEmpty());
    EXPECT_TRUE(NVRs().AddNVRByIPServer("Extra NVR", 8000, "admin", "pw", "192.0.2.99", "SN-10").IsEmpty());
    // One comparison covers the refused devices and the refused NVRs together: neither may leave
    // an object in memory or a row behind.
    EXPECT_EQ(strFull, Snapshot());

    // Valid indexes end at the count minus one, so with 256 devices this deletes the one at index
    // 255.
    Manager()->DeleteDeviceAt(Manager()->GetDeviceCount() - 1);
    NVRs().RemoveNVR(m_hNVR);
    // Repeats a call that was refused above with the same arguments, which shows that only the
    // full manager stood in its way. The NVR after it does the same.
    EXPECT_FALSE(vecDeviceCases[0].add().IsEmpty());
    EXPECT_FALSE(NVRs().AddNVRByAddress("Extra NVR", "198.51.100.99", 8000, "admin", "pw").IsEmpty());
}
