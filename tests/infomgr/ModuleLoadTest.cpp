// The whole resource model loads in start-up order from one database, and stays loadable after any
// kind of object is removed.

#include "GroupTestFixture.h"
#include "InfoMgr/CEmap.h"
#include "InfoMgr/CEmapMgr.h"
#include "InfoMgr/CSystemParam.h"
#include "InfoMgr/CSystemParamMgr.h"
#include "InfoMgr/DecoderMgr/CDecoderMgr.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "InfoMgr/UserMgr/CPasswordHash.h"
#include "InfoMgr/UserMgr/CUserMgr.h"

#include <sodium.h>

#include <functional>

using namespace Vexmira;

namespace
{

template <typename T> T* Mgr()
{
    return CSingleton<T>::GetInstance();
}

class CModuleLoadTest : public CGroupFixture
{
protected:
    void SetUp() override
    {
        CGroupFixture::SetUp();
        CPasswordHash::SetLimits(crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN);
        Mgr<CNVRMgr>()->Init();
        Mgr<CDecoderMgr>()->Init();
        Mgr<CEmapMgr>()->Init();
        Mgr<CSystemParamMgr>()->Init();
        Mgr<CUserMgr>()->Init();
    }

    void TearDown() override
    {
        ShutDown();
        CPasswordHash::ResetLimits();
        CGroupFixture::TearDown();
    }

    // Module shut-down order: users, parameters, maps, decoders, groups, servers, devices, NVRs.
    static void ShutDown()
    {
        Mgr<CUserMgr>()->Clear();
        Mgr<CSystemParamMgr>()->Release();
        Mgr<CEmapMgr>()->Release();
        Mgr<CDecoderMgr>()->Clear();
        Groups()->Release();
        Servers()->Release();
        Manager()->Clear();
        Mgr<CNVRMgr>()->Release();
    }

    // Module start-up order: NVRs, devices, servers, groups, decoders, maps, parameters, users.
    static void StartUp()
    {
        Mgr<CNVRMgr>()->Init();
        Manager()->Init();
        Servers()->Init();
        Groups()->Init();
        Mgr<CDecoderMgr>()->Init();
        Mgr<CEmapMgr>()->Init();
        Mgr<CSystemParamMgr>()->Init();
        Mgr<CUserMgr>()->Init();
    }

    static void Restart()
    {
        ShutDown();
        ASSERT_NO_THROW(StartUp());
    }

    // One object of every kind, all stored.
    void Populate()
    {
        AddWorldDevice(QuadrelSim::DeviceKind::NVR, "192.0.2.30", 8000, 202, "NVR-SERIAL");
        ASSERT_FALSE(Mgr<CNVRMgr>()->AddNVRByAddress("nvr", "192.0.2.30", 8000, "admin", "12345").IsEmpty());
        CHandle<CDevice> hDevice = AddHandDevice("dvr", 2);
        ASSERT_FALSE(hDevice.IsEmpty());
        ASSERT_FALSE(Servers()->AddSMS("sms", "192.0.2.50", 554).IsEmpty());
        CHandle<CGroup> hGroup = Groups()->AddGroup("lobby");
        ASSERT_FALSE(hGroup.IsEmpty());
        const auto vecChannels = ChannelsOf(hDevice);
        ASSERT_EQ(2u, vecChannels.size());
        CHandle<CStream> hFirst = hGroup->AddStream(vecChannels[0], 0);
        ASSERT_FALSE(hFirst.IsEmpty());
        ASSERT_FALSE(hGroup->AddStream(vecChannels[1], 1).IsEmpty());
        CHandle<CEmap> hEmap = Mgr<CEmapMgr>()->AddEmap(hGroup, "lobby.png");
        ASSERT_FALSE(hEmap.IsEmpty());
        ASSERT_FALSE(hEmap->AddHotSpot(hFirst).IsEmpty());
        int iDecoder = -1;
        ASSERT_TRUE(
            InsertSQL("INSERT INTO TInfo_Decoder (Name, Address, UserName, UserPwd, Port, Identifier, "
                      "IPServerAddr, LoginType, BNCOutputNum, VGAOutputNum, HDMIOutputNum, "
                      "DVIOutputNum, DecodingResolution) VALUES ('wall', '192.0.2.40', 'admin', "
                      "'12345', 8000, '', '', 0, 0, 0, 0, 0, 1);",
                      {}, iDecoder));
        // Decoders are only ever added by the TV-wall library, so the manager picks the row up on load.
        Mgr<CDecoderMgr>()->Clear();
        Mgr<CDecoderMgr>()->Init();
        ASSERT_EQ(1u, DecoderCount());
        ASSERT_NE(nullptr, Mgr<CUserMgr>()->RegisterSuperUser("root", "first password"));
        ASSERT_NE(nullptr, Mgr<CUserMgr>()->AddUser("guard", "second password", 2));
        Mgr<CSystemParamMgr>()->GetSystemParam()->SetLogRetentionTime(7);
    }

    static size_t DeviceCount()
    {
        std::vector<CHandle<CDevice>> vecDevices;
        Manager()->GetAllDevices(vecDevices);
        return vecDevices.size();
    }
    static size_t NVRCount()
    {
        std::vector<CHandle<CNVR>> vecNVRs;
        Mgr<CNVRMgr>()->GetNVRs(vecNVRs);
        return vecNVRs.size();
    }
    static size_t ServerCount()
    {
        std::vector<CHandle<CSMS>> vecServers;
        Servers()->GetAllSMS(vecServers);
        return vecServers.size();
    }
    static size_t DecoderCount()
    {
        std::vector<CHandle<CDecoder>> vecDecoders;
        Mgr<CDecoderMgr>()->GetAllDecoders(vecDecoders);
        return vecDecoders.size();
    }
};

} // namespace

TEST_F(CModuleLoadTest, EveryKindLoadsBackInStartUpOrder)
{
    Populate();
    Restart();

    EXPECT_EQ(1u, NVRCount());
    EXPECT_EQ(1u, DeviceCount());
    EXPECT_EQ(1u, ServerCount());
    CHandle<CGroup> hGroup = Groups()->GetGroupByName("lobby");
    ASSERT_FALSE(hGroup.IsEmpty());
    EXPECT_EQ((std::vector<std::string>{"dvr_Camera01", "dvr_Camera02"}), Names(hGroup));
    EXPECT_EQ(1u, DecoderCount());
    CHandle<CEmap> hEmap = Mgr<CEmapMgr>()->GetEmapByGroup(hGroup);
    ASSERT_FALSE(hEmap.IsEmpty());
    EXPECT_EQ(7, Mgr<CSystemParamMgr>()->GetSystemParam()->GetData().LogRetentionTime);
    EXPECT_EQ(2, Mgr<CUserMgr>()->GetUserCount());
    EXPECT_FALSE(Mgr<CUserMgr>()->IsLoggedIn());
    EXPECT_TRUE(Mgr<CUserMgr>()->Login("root", "first password"));
}

TEST_F(CModuleLoadTest, RemovingAnyKindLeavesADatabaseThatLoadsAgain)
{
    struct Case
    {
        const char* name;
        std::function<void()> remove;
        std::function<bool()> gone;
    };
    const std::vector<Case> cases = {
        {"user",
         []
         {
             ASSERT_TRUE(Mgr<CUserMgr>()->Login("root", "first password"));
             ASSERT_TRUE(Mgr<CUserMgr>()->DeleteUser("guard"));
         },
         [] { return Mgr<CUserMgr>()->GetUserCount() == 1; }},
        {"map",
         []
         { Mgr<CEmapMgr>()->RemoveEmap(Mgr<CEmapMgr>()->GetEmapByGroup(Groups()->GetGroupByName("lobby"))); },
         [] { return Mgr<CEmapMgr>()->GetEmapByGroup(Groups()->GetGroupByName("lobby")).IsEmpty(); }},
        {"decoder", [] { Mgr<CDecoderMgr>()->DeleteDecoder(Mgr<CDecoderMgr>()->GetDecoderAt(0)); },
         [] { return DecoderCount() == 0; }},
        {"group", [] { Groups()->DeleteGroup(Groups()->GetGroupByName("lobby")); },
         [] { return Groups()->GetGroupByName("lobby").IsEmpty(); }},
        {"server", [] { Servers()->DeleteSMSAt(0); }, [] { return ServerCount() == 0; }},
        {"device with its cameras",
         []
         {
             std::vector<CHandle<CDevice>> vecDevices;
             Manager()->GetAllDevices(vecDevices);
             ASSERT_EQ(1u, vecDevices.size());
             Groups()->RemoveDeviceStreams(vecDevices[0]);
             Manager()->DeleteDevice(vecDevices[0]);
         },
         [] { return DeviceCount() == 0; }},
        {"NVR", [] { Mgr<CNVRMgr>()->RemoveNVR(0u); }, [] { return NVRCount() == 0; }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Populate();
        c.remove();
        Restart();
        EXPECT_TRUE(c.gone());
        // The next start-up after that is as good as the first.
        Restart();
        EXPECT_TRUE(c.gone());

        // Fresh database for the next kind.
        ShutDown();
        TearDown();
        SetUp();
    }
}
