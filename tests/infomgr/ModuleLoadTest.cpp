// The module start-up and shut-down: the whole resource model loads in start-up order from one
// database and stays loadable after any kind of object is removed; a start-up that fails stops what
// it started.

#include "GroupTestFixture.h"
#include "InfoMgr/CEmap.h"
#include "InfoMgr/CEmapMgr.h"
#include "InfoMgr/CSystemParam.h"
#include "InfoMgr/CSystemParamMgr.h"
#include "InfoMgr/DecoderMgr/CDecoderMgr.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "InfoMgr/UserMgr/CPasswordHash.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "ModuleCore/InitModule.h"
#include "Public/CError.h"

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
        ASSERT_NO_THROW(InitModule(0));
    }

    void TearDown() override
    {
        FiniModule();
        CPasswordHash::ResetLimits();
        CGroupFixture::TearDown();
    }

    // Shut down, then start as the next process would.
    static void Restart()
    {
        FiniModule();
        ResetModule();
        ASSERT_NO_THROW(InitModule(0));
    }

    // One object of every kind, all stored.
    void Populate()
    {
        // Signed in as the super user, who may change everything.
        ASSERT_NE(nullptr, Mgr<CUserMgr>()->RegisterSuperUser("root", "first password"));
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
    static size_t GroupCount()
    {
        std::vector<CHandle<CGroup>> vecGroups;
        Groups()->GetAllGroups(vecGroups);
        return vecGroups.size();
    }
    // "NVRs devices servers groups decoders users", the shape the checks compare.
    static std::string Counts()
    {
        return std::to_string(NVRCount()) + " " + std::to_string(DeviceCount()) + " " +
               std::to_string(ServerCount()) + " " + std::to_string(GroupCount()) + " " +
               std::to_string(DecoderCount()) + " " + std::to_string(Mgr<CUserMgr>()->GetUserCount());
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
        TearDown();
        SetUp();
    }
}

// A second start-up changes nothing; the shut-down stops the threads first and empties every manager,
// and the module stays started, so a later start-up does not load anything again.
TEST_F(CModuleLoadTest, StartsOnceAndShutsDownInReverse)
{
    Populate();
    EXPECT_TRUE(Mgr<CLocalLogMgr>()->IsRunning());
    ASSERT_NO_THROW(InitModule(0));
    EXPECT_EQ("1 1 1 1 1 2", Counts());
    ASSERT_NE(nullptr, Mgr<CSystemParamMgr>()->GetSystemParam());

    // The device SDK's clean-up succeeds.
    EXPECT_EQ(1, FiniModule());
    EXPECT_FALSE(Mgr<CLocalLogMgr>()->IsRunning());
    EXPECT_EQ("0 0 0 0 0 0", Counts());
    EXPECT_EQ(nullptr, Mgr<CSystemParamMgr>()->GetSystemParam());

    ASSERT_NO_THROW(InitModule(0));
    EXPECT_EQ("0 0 0 0 0 0", Counts());
    EXPECT_EQ(0, FiniModule());
}

// Database content that breaks the model stops the start-up with the manager's CError: what started
// before it is stopped again, the module is not started (the shut-down does nothing), and once the
// content is mended the next start-up loads everything exactly once.
TEST_F(CModuleLoadTest, FailedStartUpStopsWhatItStarted)
{
    struct Case
    {
        const char* name;
        const char* breakSql;
        const char* mendSql;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"an e-map's group is missing", "UPDATE TInfo_Emap SET GroupLSH = GroupLSH + 100000;",
         "UPDATE TInfo_Emap SET GroupLSH = GroupLSH - 100000;", "数据库数据异常，!hGroup.Empty()"},
        {"no system parameters", "UPDATE TCfg_SystemParam SET ConfigType = ConfigType + 100;",
         "UPDATE TCfg_SystemParam SET ConfigType = ConfigType - 100;",
         "数据库数据异常，CSystemParamDataProcess::Select(struSysParamData, SYSTEM_PARAM_DATA::Default)"},
        {"the first user is no super user", "UPDATE TInfo_User SET Type = Type + 10;",
         "UPDATE TInfo_User SET Type = Type - 10;", "数据库数据异常，enumLevel == USER_DATA::SuperAdmin"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Populate();
        FiniModule();
        ResetModule();
        ASSERT_TRUE(ExecuteSQL(c.breakSql, {}));

        try
        {
            InitModule(0);
            ADD_FAILURE() << "the start-up must fail";
        }
        catch (const CError& error)
        {
            EXPECT_EQ(CError::InconsistentDatabase, error.GetErrorCodeLevel1());
            EXPECT_STREQ(c.message, error.GetErrorMessage());
        }
        EXPECT_EQ("0 0 0 0 0 0", Counts());
        EXPECT_FALSE(Mgr<CLocalLogMgr>()->IsRunning());
        EXPECT_EQ(0, FiniModule());

        ASSERT_TRUE(ExecuteSQL(c.mendSql, {}));
        ASSERT_NO_THROW(InitModule(0));
        EXPECT_EQ("1 1 1 1 1 2", Counts());
        EXPECT_FALSE(Mgr<CEmapMgr>()->GetEmapByGroup(Groups()->GetGroupByName("lobby")).IsEmpty());

        TearDown();
        SetUp();
    }
}
