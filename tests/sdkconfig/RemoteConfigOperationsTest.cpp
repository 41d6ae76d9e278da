/*
 * Runs the operations of CRemoteConfigApp and CChannelConfigApp against a simulated device and
 * checks both their return values and the SDK calls they make. Each fixture test adds its own
 * device and logs in through LoggedIn, which empties the call journal, so later counts cover only
 * the operations under test. Some tests inject faults or read the device's stored blocks directly
 * to see what a set really wrote. Return conventions differ between operations: most report
 * failure as -1, some gets return the SDK's error code, and reboot and restore return a positive
 * value on success. The last test needs no device and covers the version texts.
 */
#include "quadrel/SimFixture.h"

#include "InfoMgr/CapabilitySet/CChannelConfigApp.h"
#include "InfoMgr/CapabilitySet/CCompressAbilityTable.h"
#include "InfoMgr/CapabilitySet/CRemoteConfigApp.h"

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Vexmira;

namespace
{

// Shared setup for the device tests: one logged-in device per test, and helpers that read the
// journal of SDK calls.
class RemoteConfigOperations : public SimFixture
{
protected:
    // Adds a device, logs in and returns the user ID. The journal is cleared last, so the calls
    // made by the login do not count. The login is checked with EXPECT because ASSERT cannot be
    // used in a function that returns a value; after a failed login the test therefore carries on
    // with the negative ID.
    int32_t LoggedIn(QuadrelSim::DeviceKind kind, int iType, const std::string& strAddress)
    {
        QuadrelSim::DeviceSetup setup = Device(kind, strAddress, iType);
        // BlocksFollowTheirRules depends on these two inputs: its expected number of calls grows
        // with each input.
        setup.alarmInCount = 2;
        m_iDevice = Add(setup);
        const int32_t iUserID = Login(strAddress);
        EXPECT_GE(iUserID, 0);
        QuadrelSim::ClearJournal();
        return iUserID;
    }

    // Counts only config gets and sets. Remote control, reboot and ability requests have SDK
    // functions of their own and must be counted by name.
    static int Calls()
    {
        return QuadrelSim::CountCalls("QDR_GetDVRConfig") + QuadrelSim::CountCalls("QDR_SetDVRConfig");
    }

    // Lists the config calls in the order they were made, so tests can check sequence as well as
    // content. Characters 4 to 6 of the function name are the verb, which turns QDR_GetDVRConfig
    // into "Get" followed by the journalled arguments.
    static std::vector<std::string> ConfigCalls()
    {
        std::vector<std::string> vecCalls;
        for (const QuadrelSim::JournalEntry& entry : QuadrelSim::Journal())
        {
            if (entry.function == "QDR_GetDVRConfig" || entry.function == "QDR_SetDVRConfig")
                vecCalls.push_back(entry.function.substr(4, 3) + " " + entry.arguments);
        }
        return vecCalls;
    }

    // The simulator's handle for the device, not the login's user ID. PeekConfig needs it; it
    // stays -1 until LoggedIn has run.
    int m_iDevice = -1;
};

// Refusals must happen before the SDK is reached. Both the bad login and the bad argument are
// therefore checked by return value and by a call count of zero.
TEST_F(RemoteConfigOperations, BadLoginsAndNullBlocksMakeNoCall)
{
    // The returned ID is not needed, since the operations below get -1 or 0 as their login. The
    // call still matters for the cleared journal it leaves behind.
    LoggedIn(QuadrelSim::DeviceKind::Encoder, 65, "192.0.2.80");
    CRemoteConfigApp remote;
    CChannelConfigApp channel;
    // The blocks live on the heap because some are large, and make_unique zero-fills them. They
    // are declared before the operations, whose lambdas hold references to them and must not
    // outlive them.
    auto pDevice = std::make_unique<tagCfgBlock<132>>();
    auto pEmail = std::make_unique<tagCfgBlock<564>>();
    auto pAlarms = std::make_unique<CRemoteConfigApp::AlarmInBlocks>();
    auto pIPList = std::make_unique<CRemoteConfigApp::IPAlarmInList>();
    auto pProtocols = std::make_unique<CRemoteConfigApp::CustomProtocols>();
    auto pRecord = std::make_unique<tagCfgBlock<508>>();
    tagOsdCfg osd;
    // Each entry takes the login as a parameter, so the list says nothing about which login is
    // tried. The name serves only to identify a failing entry.
    const std::vector<std::pair<const char*, std::function<int(int32_t)>>> operations = {
        {"GetDeviceCfg", [&](int32_t id) { return remote.GetDeviceCfg(id, pDevice.get()); }},
        {"SetDeviceCfg", [&](int32_t id) { return remote.SetDeviceCfg(id, pDevice.get()); }},
        {"GetEmailCfg", [&](int32_t id) { return remote.GetEmailCfg(id, pEmail.get()); }},
        {"SetEmailCfg", [&](int32_t id) { return remote.SetEmailCfg(id, pEmail.get()); }},
        {"GetAlarmInCfg", [&](int32_t id) { return remote.GetAlarmInCfg(id, pAlarms.get(), pIPList.get()); }},
        {"GetCustomProtocols", [&](int32_t id) { return remote.GetCustomProtocols(id, pProtocols.get()); }},
        {"SetCustomProtocols", [&](int32_t id) { return remote.SetCustomProtocols(id, pProtocols.get()); }},
        {"GetRecordCfg", [&](int32_t id) { return channel.GetRecordCfg(id, 1, pRecord.get()); }},
        {"SetRecordCfg", [&](int32_t id) { return channel.SetRecordCfg(id, 1, pRecord.get()); }},
        {"GetOsdCfg", [&](int32_t id) { return channel.GetOsdCfg(id, 1, &osd); }},
        {"SetOsdCfg", [&](int32_t id) { return channel.SetOsdCfg(id, 1, &osd, false); }},
    };
    pAlarms->bytes[0] = 1;
    for (const auto& [pName, operation] : operations)
    {
        // Adds the operation's name to a failure message; without it every entry would fail on the
        // same line with the same text.
        SCOPED_TRACE(pName);
        EXPECT_EQ(-1, operation(-1));
    }
    EXPECT_EQ(0, Calls());
    // Null blocks and negative channels.
    EXPECT_EQ(-1, remote.SetDeviceCfg(0, nullptr));
    // Login 0 is not negative, so the refusals from here on can be put down to the null block or
    // the negative channel.
    EXPECT_EQ(-1, remote.GetDeviceCfg(0, nullptr));
    EXPECT_EQ(-1, remote.SetEmailCfg(0, nullptr));
    // The channel is the only bad argument here, as the block is real. The temporary owner lives
    // until the end of the full expression, so the raw pointer stays valid throughout the call.
    EXPECT_EQ(-1, channel.GetCompressCfg(0, -1, std::make_unique<tagCfgBlock<116>>().get()));
    EXPECT_EQ(-1, channel.SetOsdCfg(0, 1, nullptr, true));
    // The journal was not cleared in between, so this zero covers the whole test, including the
    // eleven operations above.
    EXPECT_EQ(0, Calls());
}

// Keeps the blocks handed to the operations alive, every byte set, so no first word is 0.
class BlockPool
{
public:
    // Hands out a new block on each call and keeps ownership, so callers must not delete the
    // pointer; it is valid as long as the pool. Filling with 1 matters because some sets return 0
    // without a call when the first word is zero, which would look like success instead of a
    // refusal. Block may be any default-constructible type with a bytes array.
    template <typename Block> Block* Get()
    {
        auto pBlock = std::make_shared<Block>();
        pBlock->bytes.fill(1);
        m_vecBlocks.push_back(pBlock);
        return pBlock.get();
    }

private:
    // Holding the blocks as shared_ptr<void> lets one vector own blocks of different types. Each
    // pointer still remembers how to destroy its real type.
    std::vector<std::shared_ptr<void>> m_vecBlocks;
};

// A broad sweep over both classes with one rule: login -1 gives -1 and leaves no trace in the
// journal. The list is written by hand, so a new operation is covered only once it has an entry
// here.
TEST_F(RemoteConfigOperations, EveryOperationRefusesANegativeLoginWithoutACall)
{
    // The simulator has a live, logged-in device, so a call that slipped through would have
    // something to reach and would show in the journal.
    LoggedIn(QuadrelSim::DeviceKind::Encoder, 65, "192.0.2.85");
    CRemoteConfigApp remote;
    CChannelConfigApp channel;
    BlockPool pool;
    // These arguments are not byte blocks from the pool, so they are plain locals. The lambdas
    // refer to them, which is why they stand before the list.
    tagOsdCfg osd;
    tagPrivacyMaskCfg mask;
    tagVideoEffect effect;
    CCompressAbilityTable table;
    // Every other argument is made acceptable, with a real block and a channel of 1 where one is
    // needed, so that the login is the only reason to refuse. The pool is asked inside the lambda,
    // so a block is created when its operation runs and not while the list is built.
    const std::vector<std::pair<const char*, std::function<int()>>> operations = {
        {"RemoteConfigApp::GetDeviceCfg",
         [&] { return remote.GetDeviceCfg(-1, pool.Get<tagCfgBlock<132>>()); }},
        {"RemoteConfigApp::SetDeviceCfg",
         [&] { return remote.SetDeviceCfg(-1, pool.Get<tagCfgBlock<132>>()); }},
        {"RemoteConfigApp::GetDeviceCfgV40",
         [&] { return remote.GetDeviceCfgV40(-1, pool.Get<tagCfgBlock<180>>()); }},
        {"RemoteConfigApp::SetDeviceCfgV40",
         [&] { return remote.SetDeviceCfgV40(-1, pool.Get<tagCfgBlock<180>>()); }},
        {"RemoteConfigApp::GetNetCfg", [&] { return remote.GetNetCfg(-1, pool.Get<tagCfgBlock<1956>>()); }},
        {"RemoteConfigApp::SetNetCfg", [&] { return remote.SetNetCfg(-1, pool.Get<tagCfgBlock<1956>>()); }},
        {"RemoteConfigApp::GetNetExtCfg",
         [&] { return remote.GetNetExtCfg(-1, pool.Get<tagCfgBlock<1000>>()); }},
        {"RemoteConfigApp::SetNetExtCfg",
         [&] { return remote.SetNetExtCfg(-1, pool.Get<tagCfgBlock<1000>>()); }},
        {"RemoteConfigApp::GetBondingCfg",
         [&] { return remote.GetBondingCfg(-1, pool.Get<tagCfgBlock<3848>>()); }},
        {"RemoteConfigApp::SetBondingCfg",
         [&] { return remote.SetBondingCfg(-1, pool.Get<tagCfgBlock<3848>>()); }},
        {"RemoteConfigApp::GetDDNSCfg", [&] { return remote.GetDDNSCfg(-1, pool.Get<tagCfgBlock<1900>>()); }},
        {"RemoteConfigApp::SetDDNSCfg", [&] { return remote.SetDDNSCfg(-1, pool.Get<tagCfgBlock<1900>>()); }},
        {"RemoteConfigApp::GetNTPCfg", [&] { return remote.GetNTPCfg(-1, pool.Get<tagCfgBlock<80>>()); }},
        {"RemoteConfigApp::SetNTPCfg", [&] { return remote.SetNTPCfg(-1, pool.Get<tagCfgBlock<80>>()); }},
        {"RemoteConfigApp::GetDSTCfg", [&] { return remote.GetDSTCfg(-1, pool.Get<tagCfgBlock<68>>()); }},
        {"RemoteConfigApp::SetDSTCfg", [&] { return remote.SetDSTCfg(-1, pool.Get<tagCfgBlock<68>>()); }},
        {"RemoteConfigApp::GetEmailCfg",
         [&] { return remote.GetEmailCfg(-1, pool.Get<tagCfgBlock<564>>()); }},
        {"RemoteConfigApp::SetEmailCfg",
         [&] { return remote.SetEmailCfg(-1, pool.Get<tagCfgBlock<564>>()); }},
        {"RemoteConfigApp::GetFtpCfg", [&] { return remote.GetFtpCfg(-1, pool.Get<tagCfgBlock<108>>()); }},
        {"RemoteConfigApp::SetFtpCfg", [&] { return remote.SetFtpCfg(-1, pool.Get<tagCfgBlock<108>>()); }},
        {"RemoteConfigApp::GetFtpCfg2", [&] { return remote.GetFtpCfg2(-1, pool.Get<tagCfgBlock<108>>()); }},
        {"RemoteConfigApp::SetFtpCfg2", [&] { return remote.SetFtpCfg2(-1, pool.Get<tagCfgBlock<108>>()); }},
        {"RemoteConfigApp::GetSnmpCfg", [&] { return remote.GetSnmpCfg(-1, pool.Get<tagCfgBlock<320>>()); }},
        {"RemoteConfigApp::SetSnmpCfg", [&] { return remote.SetSnmpCfg(-1, pool.Get<tagCfgBlock<320>>()); }},
        {"RemoteConfigApp::GetUpnpCfg", [&] { return remote.GetUpnpCfg(-1, pool.Get<tagCfgBlock<360>>()); }},
        {"RemoteConfigApp::SetUpnpCfg", [&] { return remote.SetUpnpCfg(-1, pool.Get<tagCfgBlock<360>>()); }},
        {"RemoteConfigApp::GetPoeIPCfg",
         [&] { return remote.GetPoeIPCfg(-1, pool.Get<tagCfgBlock<272>>()); }},
        {"RemoteConfigApp::SetPoeIPCfg",
         [&] { return remote.SetPoeIPCfg(-1, pool.Get<tagCfgBlock<272>>()); }},
        {"RemoteConfigApp::GetWifiCfg", [&] { return remote.GetWifiCfg(-1, pool.Get<tagCfgBlock<296>>()); }},
        {"RemoteConfigApp::SetWifiCfg", [&] { return remote.SetWifiCfg(-1, pool.Get<tagCfgBlock<296>>()); }},
        {"RemoteConfigApp::GetWifiCfg2", [&] { return remote.GetWifiCfg2(-1, pool.Get<tagCfgBlock<8>>()); }},
        {"RemoteConfigApp::SetWifiCfg2", [&] { return remote.SetWifiCfg2(-1, pool.Get<tagCfgBlock<8>>()); }},
        {"RemoteConfigApp::GetWifiApList",
         [&] { return remote.GetWifiApList(-1, pool.Get<tagCfgBlock<1048>>()); }},
        {"RemoteConfigApp::GetWpsCfg", [&] { return remote.GetWpsCfg(-1, pool.Get<tagCfgBlock<36>>()); }},
        {"RemoteConfigApp::SetWpsCfg", [&] { return remote.SetWpsCfg(-1, pool.Get<tagCfgBlock<36>>()); }},
        {"RemoteConfigApp::GetWpsDevicePin",
         [&] { return remote.GetWpsDevicePin(-1, pool.Get<tagCfgBlock<44>>()); }},
        {"RemoteConfigApp::GetMenuOutputModeCfg",
         [&] { return remote.GetMenuOutputModeCfg(-1, pool.Get<tagCfgBlock<68>>()); }},
        {"RemoteConfigApp::SetMenuOutputModeCfg",
         [&] { return remote.SetMenuOutputModeCfg(-1, pool.Get<tagCfgBlock<68>>()); }},
        {"RemoteConfigApp::GetSyncCfg", [&] { return remote.GetSyncCfg(-1, pool.Get<tagCfgBlock<12>>()); }},
        {"RemoteConfigApp::SetSyncCfg", [&] { return remote.SetSyncCfg(-1, pool.Get<tagCfgBlock<12>>()); }},
        {"RemoteConfigApp::GetBandwidthInfo",
         [&] { return remote.GetBandwidthInfo(-1, pool.Get<tagCfgBlock<52>>()); }},
        {"RemoteConfigApp::GetUserCfg",
         [&] { return remote.GetUserCfg(-1, pool.Get<tagCfgBlock<25348>>()); }},
        {"RemoteConfigApp::SetUserCfg",
         [&] { return remote.SetUserCfg(-1, pool.Get<tagCfgBlock<25348>>()); }},
        {"RemoteConfigApp::GetExceptionCfg",
         [&] { return remote.GetExceptionCfg(-1, pool.Get<tagCfgBlock<3204>>()); }},
        {"RemoteConfigApp::SetExceptionCfg",
         [&] { return remote.SetExceptionCfg(-1, pool.Get<tagCfgBlock<3204>>()); }},
        {"RemoteConfigApp::GetOtherCfg",
         [&] { return remote.GetOtherCfg(-1, pool.Get<tagCfgBlock<492>>()); }},
        {"RemoteConfigApp::SetOtherCfg",
         [&] { return remote.SetOtherCfg(-1, pool.Get<tagCfgBlock<492>>()); }},
        {"RemoteConfigApp::GetHDCfg", [&] { return remote.GetHDCfg(-1, pool.Get<tagCfgBlock<4760>>()); }},
        {"RemoteConfigApp::SetHDCfg", [&] { return remote.SetHDCfg(-1, pool.Get<tagCfgBlock<4760>>()); }},
        {"RemoteConfigApp::GetHDGroupCfg",
         [&] { return remote.GetHDGroupCfg(-1, pool.Get<tagCfgBlock<1224>>()); }},
        {"RemoteConfigApp::SetHDGroupCfg",
         [&] { return remote.SetHDGroupCfg(-1, pool.Get<tagCfgBlock<1224>>()); }},
        {"RemoteConfigApp::GetHDDrawFrameCfg",
         [&] { return remote.GetHDDrawFrameCfg(-1, pool.Get<tagCfgBlock<68>>()); }},
        {"RemoteConfigApp::SetHDDrawFrameCfg",
         [&] { return remote.SetHDDrawFrameCfg(-1, pool.Get<tagCfgBlock<68>>()); }},
        {"RemoteConfigApp::GetNfsCfg", [&] { return remote.GetNfsCfg(-1, pool.Get<tagCfgBlock<5508>>()); }},
        {"RemoteConfigApp::SetNfsCfg", [&] { return remote.SetNfsCfg(-1, pool.Get<tagCfgBlock<5508>>()); }},
        {"RemoteConfigApp::GetEsataMinisasCfg",
         [&] { return remote.GetEsataMinisasCfg(-1, pool.Get<tagCfgBlock<148>>()); }},
        {"RemoteConfigApp::SetEsataMinisasCfg",
         [&] { return remote.SetEsataMinisasCfg(-1, pool.Get<tagCfgBlock<148>>()); }},
        {"RemoteConfigApp::GetRaidAdapterCfg",
         [&] { return remote.GetRaidAdapterCfg(-1, pool.Get<tagCfgBlock<48>>()); }},
        {"RemoteConfigApp::SetRaidAdapterCfg",
         [&] { return remote.SetRaidAdapterCfg(-1, pool.Get<tagCfgBlock<48>>()); }},
        {"RemoteConfigApp::GetRaidSwitchCfg",
         [&] { return remote.GetRaidSwitchCfg(-1, pool.Get<tagCfgBlock<40>>()); }},
        {"RemoteConfigApp::SetRaidSwitchCfg",
         [&] { return remote.SetRaidSwitchCfg(-1, pool.Get<tagCfgBlock<40>>()); }},
        {"RemoteConfigApp::GetIPParaCfgLegacy",
         [&] { return remote.GetIPParaCfgLegacy(-1, pool.Get<tagCfgBlock<10660>>()); }},
        {"RemoteConfigApp::GetIPParaCfgV40",
         [&] { return remote.GetIPParaCfgV40(-1, pool.Get<tagCfgBlock<50792>>()); }},
        {"RemoteConfigApp::SetIPParaCfgV40",
         [&] { return remote.SetIPParaCfgV40(-1, pool.Get<tagCfgBlock<50792>>()); }},
        {"RemoteConfigApp::SetIPCPasswordCfg",
         [&] { return remote.SetIPCPasswordCfg(-1, 1, pool.Get<tagCfgBlock<68>>()); }},
        {"RemoteConfigApp::SetIPCNetCfg",
         [&] { return remote.SetIPCNetCfg(-1, 1, pool.Get<tagCfgBlock<276>>()); }},
        {"RemoteConfigApp::GetZeroChanCfg",
         [&] { return remote.GetZeroChanCfg(-1, pool.Get<tagCfgBlock<48>>()); }},
        {"RemoteConfigApp::SetZeroChanCfg",
         [&] { return remote.SetZeroChanCfg(-1, pool.Get<tagCfgBlock<48>>()); }},
        {"RemoteConfigApp::GetZeroChanCfg2",
         [&] { return remote.GetZeroChanCfg2(-1, pool.Get<tagCfgBlock<288>>()); }},
        {"RemoteConfigApp::SetZeroChanCfg2",
         [&] { return remote.SetZeroChanCfg2(-1, pool.Get<tagCfgBlock<288>>()); }},
        {"RemoteConfigApp::GetAuxAlarmCfg",
         [&] { return remote.GetAuxAlarmCfg(-1, pool.Get<tagCfgBlock<15332>>()); }},
        {"RemoteConfigApp::SetAuxAlarmCfg",
         [&] { return remote.SetAuxAlarmCfg(-1, pool.Get<tagCfgBlock<15332>>()); }},
        {"RemoteConfigApp::GetVideoOutCfg",
         [&] { return remote.GetVideoOutCfg(-1, pool.Get<tagCfgBlock<1372>>()); }},
        {"RemoteConfigApp::GetRtspCfg", [&] { return remote.GetRtspCfg(-1, pool.Get<tagCfgBlock<60>>()); }},
        {"RemoteConfigApp::SetRtspCfg", [&] { return remote.SetRtspCfg(-1, pool.Get<tagCfgBlock<60>>()); }},
        {"RemoteConfigApp::GetScaleCfg", [&] { return remote.GetScaleCfg(-1, pool.Get<tagCfgBlock<20>>()); }},
        {"RemoteConfigApp::SetScaleCfg", [&] { return remote.SetScaleCfg(-1, pool.Get<tagCfgBlock<20>>()); }},
        {"RemoteConfigApp::GetWorkState",
         [&] { return remote.GetWorkState(-1, pool.Get<tagCfgBlock<57760>>()); }},
        {"RemoteConfigApp::GetIPCProtoList",
         [&] { return remote.GetIPCProtoList(-1, pool.Get<tagCfgBlock<1016>>()); }},
        {"RemoteConfigApp::GetUpnpNatState",
         [&] { return remote.GetUpnpNatState(-1, pool.Get<tagCfgBlock<3992>>()); }},
        {"RemoteConfigApp::GetAtmFrameFormat",
         [&] { return remote.GetAtmFrameFormat(-1, pool.Get<tagCfgBlock<2084>>()); }},
        {"RemoteConfigApp::SetAtmFrameFormat",
         [&] { return remote.SetAtmFrameFormat(-1, pool.Get<tagCfgBlock<2084>>()); }},
        {"RemoteConfigApp::GetAtmProtocol",
         [&] { return remote.GetAtmProtocol(-1, pool.Get<tagCfgBlock<36920>>()); }},
        {"RemoteConfigApp::GetPhysicalDiskList",
         [&] { return remote.GetPhysicalDiskList(-1, pool.Get<tagCfgBlock<2760>>()); }},
        {"RemoteConfigApp::GetArrayList",
         [&] { return remote.GetArrayList(-1, pool.Get<tagCfgBlock<1544>>()); }},
        {"RemoteConfigApp::GetVirtualDiskList",
         [&] { return remote.GetVirtualDiskList(-1, pool.Get<tagCfgBlock<18440>>()); }},
        {"RemoteConfigApp::GetArraySpaceAlloc",
         [&] { return remote.GetArraySpaceAlloc(-1, 1, pool.Get<tagCfgBlock<2052>>()); }},
        {"RemoteConfigApp::RebootDevice", [&] { return remote.RebootDevice(-1); }},
        {"RemoteConfigApp::RestoreConfig", [&] { return remote.RestoreConfig(-1); }},
        {"RemoteConfigApp::RemoteControlArm",
         [&] { return remote.RemoteControlArm(-1, QDR_REMOTE_CONTROL_ARM, pool.Get<tagCfgBlock<40>>()); }},
        {"RemoteConfigApp::RemoteControlStudy", [&]
         { return remote.RemoteControlStudy(-1, QDR_REMOTE_CONTROL_STUDY, pool.Get<tagCfgBlock<24>>()); }},
        {"RemoteConfigApp::RemoteControlDetectorStudy",
         [&] {
             // A real command is passed on purpose. RemoteControlArm also refuses a negative
             // command, so a bad one in these remote control entries could hide a missing login
             // check.
             return remote.RemoteControlDetectorStudy(-1, QDR_DOOR_DETECTOR_STUDY,
                                                      pool.Get<tagCfgBlock<24>>());
         }},
        {"RemoteConfigApp::SetWPSConnectCfg",
         [&] { return remote.SetWPSConnectCfg(-1, pool.Get<tagCfgBlock<80>>()); }},
        {"RemoteConfigApp::UpdateWpsDevicePin", [&] { return remote.UpdateWpsDevicePin(-1); }},
        {"RemoteConfigApp::DeleteInvalidDisk",
         [&] { return remote.DeleteInvalidDisk(-1, pool.Get<tagCfgBlock<40>>()); }},
        {"RemoteConfigApp::GetAlarmInCfg",
         [&]
         {
             // Includes the holiday blocks, which other calls in these tests leave out, so the
             // longest form of the call is refused as well.
             return remote.GetAlarmInCfg(-1, pool.Get<CRemoteConfigApp::AlarmInBlocks>(),
                                         pool.Get<CRemoteConfigApp::IPAlarmInList>(),
                                         pool.Get<CRemoteConfigApp::AlarmInHolidayBlocks>());
         }},
        {"RemoteConfigApp::GetAlarmOutCfg",
         [&]
         {
             // The output counterpart of the entry above: local blocks, the list for IP channels,
             // then the holiday blocks.
             return remote.GetAlarmOutCfg(-1, pool.Get<CRemoteConfigApp::AlarmOutBlocks>(),
                                          pool.Get<CRemoteConfigApp::IPAlarmOutList>(),
                                          pool.Get<CRemoteConfigApp::AlarmOutHolidayBlocks>());
         }},
        {"RemoteConfigApp::SetAlarmInCfg",
         [&] { return remote.SetAlarmInCfg(-1, pool.Get<tagCfgBlock<1020>>(), 1); }},
        {"RemoteConfigApp::SetAlarmInHolidayCfg",
         [&] { return remote.SetAlarmInHolidayCfg(-1, pool.Get<tagCfgBlock<276>>(), 1); }},
        {"RemoteConfigApp::SetAlarmOutCfg",
         [&] { return remote.SetAlarmOutCfg(-1, pool.Get<tagCfgBlock<280>>(), 1); }},
        {"RemoteConfigApp::SetAlarmOutHolidayCfg",
         [&] { return remote.SetAlarmOutHolidayCfg(-1, pool.Get<tagCfgBlock<276>>(), 1); }},
        {"RemoteConfigApp::GetCustomProtocols",
         [&] { return remote.GetCustomProtocols(-1, pool.Get<CRemoteConfigApp::CustomProtocols>()); }},
        {"RemoteConfigApp::SetCustomProtocols",
         [&] { return remote.SetCustomProtocols(-1, pool.Get<CRemoteConfigApp::CustomProtocols>()); }},
        {"ChannelConfigApp::GetAVCompressAbility",
         [&] { return channel.GetAVCompressAbility(-1, 1, table); }},
        {"ChannelConfigApp::GetCameraExtCfg",
         [&] { return channel.GetCameraExtCfg(-1, 1, pool.Get<tagCfgBlock<248>>()); }},
        {"ChannelConfigApp::SetCameraExtCfg",
         [&] { return channel.SetCameraExtCfg(-1, 1, pool.Get<tagCfgBlock<248>>()); }},
        {"ChannelConfigApp::GetCompressCfg",
         [&] { return channel.GetCompressCfg(-1, 1, pool.Get<tagCfgBlock<116>>()); }},
        {"ChannelConfigApp::SetCompressCfg",
         [&] { return channel.SetCompressCfg(-1, 1, pool.Get<tagCfgBlock<116>>()); }},
        {"ChannelConfigApp::GetCompressExtCfg",
         [&] { return channel.GetCompressExtCfg(-1, 1, pool.Get<tagCfgBlock<68>>()); }},
        {"ChannelConfigApp::GetAudioEncodeCfg",
         [&] { return channel.GetAudioEncodeCfg(-1, 1, pool.Get<tagCfgBlock<8>>()); }},
        {"ChannelConfigApp::SetAudioEncodeCfg",
         [&] { return channel.SetAudioEncodeCfg(-1, 1, pool.Get<tagCfgBlock<8>>()); }},
        {"ChannelConfigApp::GetAudioInputCfg",
         [&] { return channel.GetAudioInputCfg(-1, 1, pool.Get<tagCfgBlock<8>>()); }},
        {"ChannelConfigApp::SetAudioInputCfg",
         [&] { return channel.SetAudioInputCfg(-1, 1, pool.Get<tagCfgBlock<8>>()); }},
        {"ChannelConfigApp::GetRecordCfg",
         [&] { return channel.GetRecordCfg(-1, 1, pool.Get<tagCfgBlock<508>>()); }},
        {"ChannelConfigApp::SetRecordCfg",
         [&] { return channel.SetRecordCfg(-1, 1, pool.Get<tagCfgBlock<508>>()); }},
        {"ChannelConfigApp::GetRecordHolidayCfg",
         [&] { return channel.GetRecordHolidayCfg(-1, 1, pool.Get<tagCfgBlock<92>>()); }},
        {"ChannelConfigApp::SetRecordHolidayCfg",
         [&] { return channel.SetRecordHolidayCfg(-1, 1, pool.Get<tagCfgBlock<92>>()); }},
        {"ChannelConfigApp::GetRecordExtraCfg",
         [&] { return channel.GetRecordExtraCfg(-1, 1, pool.Get<tagCfgBlock<596>>()); }},
        {"ChannelConfigApp::SetRecordExtraCfg",
         [&] { return channel.SetRecordExtraCfg(-1, 1, pool.Get<tagCfgBlock<596>>()); }},
        {"ChannelConfigApp::GetRecordPlanCfg",
         [&] { return channel.GetRecordPlanCfg(-1, 1, pool.Get<tagCfgBlock<1840>>()); }},
        {"ChannelConfigApp::SetRecordPlanCfg",
         [&] { return channel.SetRecordPlanCfg(-1, 1, pool.Get<tagCfgBlock<1840>>()); }},
        {"ChannelConfigApp::GetRecordAuxCfg",
         [&] { return channel.GetRecordAuxCfg(-1, 1, pool.Get<tagCfgBlock<36>>()); }},
        {"ChannelConfigApp::SetRecordAuxCfg",
         [&] { return channel.SetRecordAuxCfg(-1, 1, pool.Get<tagCfgBlock<36>>()); }},
        {"ChannelConfigApp::GetShowStringCfg",
         [&] { return channel.GetShowStringCfg(-1, 1, pool.Get<tagCfgBlock<420>>()); }},
        {"ChannelConfigApp::SetShowStringCfg",
         [&] { return channel.SetShowStringCfg(-1, 1, pool.Get<tagCfgBlock<420>>()); }},
        {"ChannelConfigApp::GetPTZDecoderCfg",
         [&] { return channel.GetPTZDecoderCfg(-1, 1, pool.Get<tagCfgBlock<784>>()); }},
        {"ChannelConfigApp::SetPTZDecoderCfg",
         [&] { return channel.SetPTZDecoderCfg(-1, 1, pool.Get<tagCfgBlock<784>>()); }},
        {"ChannelConfigApp::GetDiskQuotaCfg",
         [&] { return channel.GetDiskQuotaCfg(-1, 1, pool.Get<tagCfgBlock<160>>()); }},
        {"ChannelConfigApp::SetDiskQuotaCfg",
         [&] { return channel.SetDiskQuotaCfg(-1, 1, pool.Get<tagCfgBlock<160>>()); }},
        {"ChannelConfigApp::GetIPCNetInterfaceCfg",
         [&] { return channel.GetIPCNetInterfaceCfg(-1, 1, pool.Get<tagCfgBlock<132>>()); }},
        {"ChannelConfigApp::SetIPCNetInterfaceCfg",
         [&] { return channel.SetIPCNetInterfaceCfg(-1, 1, pool.Get<tagCfgBlock<132>>()); }},
        {"ChannelConfigApp::GetCameraParamCfg",
         [&] { return channel.GetCameraParamCfg(-1, 1, pool.Get<tagCfgBlock<152>>()); }},
        {"ChannelConfigApp::SetCameraParamCfg",
         [&] { return channel.SetCameraParamCfg(-1, 1, pool.Get<tagCfgBlock<152>>()); }},
        {"ChannelConfigApp::GetChannelHolidayCfg",
         [&] { return channel.GetChannelHolidayCfg(-1, 1, 1242, pool.Get<tagCfgBlock<276>>()); }},
        {"ChannelConfigApp::SetChannelHolidayCfg",
         [&] { return channel.SetChannelHolidayCfg(-1, 1, 1242, pool.Get<tagCfgBlock<276>>()); }},
        {"ChannelConfigApp::GetOsdCfg", [&] { return channel.GetOsdCfg(-1, 1, &osd); }},
        {"ChannelConfigApp::SetOsdCfg", [&] { return channel.SetOsdCfg(-1, 1, &osd, false); }},
        {"ChannelConfigApp::GetVideoLossCfg",
         [&] { return channel.GetVideoLossCfg(-1, 1, pool.Get<tagCfgBlock<328>>()); }},
        {"ChannelConfigApp::SetVideoLossCfg",
         [&] { return channel.SetVideoLossCfg(-1, 1, pool.Get<tagCfgBlock<328>>()); }},
        {"ChannelConfigApp::GetMotionCfg",
         [&] { return channel.GetMotionCfg(-1, 1, pool.Get<tagCfgBlock<6536>>()); }},
        {"ChannelConfigApp::SetMotionCfg",
         [&] { return channel.SetMotionCfg(-1, 1, pool.Get<tagCfgBlock<6536>>()); }},
        {"ChannelConfigApp::GetTamperCfg",
         [&] { return channel.GetTamperCfg(-1, 1, pool.Get<tagCfgBlock<336>>()); }},
        {"ChannelConfigApp::SetTamperCfg",
         [&] { return channel.SetTamperCfg(-1, 1, pool.Get<tagCfgBlock<336>>()); }},
        {"ChannelConfigApp::GetPrivacyMaskCfg", [&] { return channel.GetPrivacyMaskCfg(-1, 1, &mask); }},
        {"ChannelConfigApp::SetPrivacyMaskCfg", [&] { return channel.SetPrivacyMaskCfg(-1, 1, &mask); }},
        {"ChannelConfigApp::GetVideoEffect", [&] { return channel.GetVideoEffect(-1, 1, &effect); }},
        {"ChannelConfigApp::SetVideoEffect", [&] { return channel.SetVideoEffect(-1, 1, &effect); }},
        {"ChannelConfigApp::GetSingleVideoEffect",
         [&]
         {
             // The three blocks are the condition, the result and the status, in that order. All
             // are real, so none of them can be the cause of the refusal.
             return channel.GetSingleVideoEffect(-1, 1, pool.Get<tagCfgBlock<44>>(),
                                                 pool.Get<tagCfgBlock<36>>(), pool.Get<tagCfgBlock<4>>());
         }},
        {"ChannelConfigApp::SetSingleVideoEffect",
         [&] { return channel.SetSingleVideoEffect(-1, 1, pool.Get<tagCfgBlock<24>>()); }},
        {"ChannelConfigApp::GetPTZProtocols",
         [&] { return channel.GetPTZProtocols(-1, pool.Get<tagCfgBlock<4016>>()); }},
        {"ChannelConfigApp::GetCompressAbility",
         [&] { return channel.GetCompressAbility(-1, 1, pool.Get<tagCfgBlock<160232>>()); }},
        {"ChannelConfigApp::GetPTZProtocolsEx",
         [&] { return channel.GetPTZProtocolsEx(-1, 1, pool.Get<tagCfgBlock<4016>>()); }},
    };
    // EXPECT rather than ASSERT lets the loop go on after a failure, so one run names every
    // operation that breaks the rule.
    for (const auto& [pName, operation] : operations)
        EXPECT_EQ(-1, operation()) << pName;
    // Wider than Calls(), which looks at two functions only: this also covers remote control,
    // reboot, restore and the ability requests.
    EXPECT_TRUE(QuadrelSim::Journal().empty());
}

// Covers the rules that differ from block to block: how an unsupported block is reported, when the
// size word is written, when a set is skipped, and which calls a combined alarm read makes.
TEST_F(RemoteConfigOperations, BlocksFollowTheirRules)
{
    const int32_t iUserID = LoggedIn(QuadrelSim::DeviceKind::Encoder, 65, "192.0.2.81");
    CRemoteConfigApp remote;
    // The Lobby DVR has no daylight saving time and no Wi-Fi: the error-code gets say 23.
    auto pDst = std::make_unique<tagCfgBlock<68>>();
    // This get returns the SDK error itself and not -1, so callers have to compare with 0 and
    // cannot just test for a negative value.
    EXPECT_EQ(23, remote.GetDSTCfg(iUserID, pDst.get()));
    auto pWifi = std::make_unique<tagCfgBlock<296>>();
    EXPECT_EQ(23, remote.GetWifiCfg(iUserID, pWifi.get()));
    // The set for the same unsupported block reports -1, so a get and its set do not share one
    // failure convention.
    EXPECT_EQ(-1, remote.SetWifiCfg(iUserID, pWifi.get()));
    auto pNtp = std::make_unique<tagCfgBlock<80>>();
    EXPECT_EQ(0, remote.GetNTPCfg(iUserID, pNtp.get()));

    // The e-mail set writes its size into the caller's block; the device keeps it.
    auto pEmail = std::make_unique<tagCfgBlock<564>>();
    // A marker away from the size word, so the comparison after reading back proves that the
    // content travelled and not just the header.
    pEmail->bytes[100] = 7;
    EXPECT_EQ(0, remote.SetEmailCfg(iUserID, pEmail.get()));
    // The block is a plain byte array, so the word is copied out with memcpy, which avoids any
    // alignment or aliasing trouble. The block began as zeros, so the 564 found here can only come
    // from the set.
    uint32_t nWord = 0;
    std::memcpy(&nWord, pEmail->data(), sizeof(nWord));
    EXPECT_EQ(564u, nWord);
    auto pBack = std::make_unique<tagCfgBlock<564>>();
    EXPECT_EQ(0, remote.GetEmailCfg(iUserID, pBack.get()));
    // Compares all 564 bytes, the size word included. They match because the set had already
    // written that word into pEmail before it was compared.
    EXPECT_EQ(pEmail->bytes, pBack->bytes);

    // A zero first word sends nothing.
    QuadrelSim::ClearJournal();
    // A new block is all zeros, so its first word is 0 and the set is skipped. The result is still
    // 0: a return of 0 from these sets does not prove that anything reached the device.
    auto pAlarm = std::make_unique<tagCfgBlock<1020>>();
    EXPECT_EQ(0, remote.SetAlarmInCfg(iUserID, pAlarm.get(), 0));
    EXPECT_EQ(0, remote.SetAlarmOutHolidayCfg(iUserID, std::make_unique<tagCfgBlock<276>>().get(), 0));
    EXPECT_EQ(0, Calls());
    // One non-zero byte among the first four is enough to make the set go out. The same byte is
    // looked for in the combined read further down.
    pAlarm->bytes[0] = 1;
    EXPECT_EQ(0, remote.SetAlarmInCfg(iUserID, pAlarm.get(), 1));
    // Exactly one, because the two skipped sets before it left nothing in the journal.
    EXPECT_EQ(1, QuadrelSim::CountCalls("QDR_SetDVRConfig"));

    // Without IP channels (byte 131 of the device block is 0) the IP list is never read: only the
    // two local inputs are.
    QuadrelSim::ClearJournal();
    // Each of these holds the blocks of many inputs back to back, so input n starts at n times the
    // size of one block.
    auto pAlarms = std::make_unique<CRemoteConfigApp::AlarmInBlocks>();
    auto pIPList = std::make_unique<CRemoteConfigApp::IPAlarmInList>();
    auto pHolidays = std::make_unique<CRemoteConfigApp::AlarmInHolidayBlocks>();
    // Five calls are expected: the device block that tells whether there are IP channels, then an
    // alarm block and a holiday block for each of the two local inputs.
    EXPECT_EQ(0, remote.GetAlarmInCfg(iUserID, pAlarms.get(), pIPList.get(), pHolidays.get()));
    const std::vector<std::string> vecCalls = ConfigCalls();
    // ASSERT, because vecCalls[4] is read below and a shorter list would be indexed past its end.
    ASSERT_EQ(5u, vecCalls.size());
    // Command 1050 is the read of the IP list, so it must not appear in any of the calls.
    for (const std::string& strCall : vecCalls)
        EXPECT_EQ(std::string::npos, strCall.find("command=1050")) << strCall;
    // The last call is the holiday block of the second input. Inputs are numbered from 0, so that
    // one is channel 1.
    EXPECT_NE(std::string::npos, vecCalls[4].find("command=1248, channel=1"));
    // Slot 1 starts at byte 1 * 1020. Finding 1 there also shows that the alarm set sends the
    // first byte as the caller gave it, unlike the e-mail set, which writes its size there.
    EXPECT_EQ(1, pAlarms->bytes[1020]); // the block set above, in slot 1
}

// Covers the per-channel blocks whose get or set does more than pass one block through, mainly
// those stored as part of the larger picture block.
TEST_F(RemoteConfigOperations, ChannelBlocksAndThePictureBlock)
{
    const int32_t iUserID = LoggedIn(QuadrelSim::DeviceKind::Encoder, 65, "192.0.2.82");
    CChannelConfigApp channel;
    // The camera parameters are read from channel 0 and written to the channel asked.
    auto pCamera = std::make_unique<tagCfgBlock<152>>();
    // Channel 3 is asked for in both calls, so the journal can show which channel each of them
    // really used.
    EXPECT_EQ(0, channel.GetCameraParamCfg(iUserID, 3, pCamera.get()));
    EXPECT_EQ(0, channel.SetCameraParamCfg(iUserID, 3, pCamera.get()));
    const std::vector<std::string> vecCalls = ConfigCalls();
    // Guards the two indexed checks below, and shows that neither operation made an extra config
    // call.
    ASSERT_EQ(2u, vecCalls.size());
    EXPECT_NE(std::string::npos, vecCalls[0].find("command=1067, channel=0"));
    EXPECT_NE(std::string::npos, vecCalls[1].find("command=1068, channel=3"));

    // Keeping the name leaves the device's channel name and still writes the other fields.
    tagOsdCfg before;
    // The values from before the change are the reference for the name check, so the test stops if
    // they cannot be read.
    ASSERT_EQ(0, channel.GetOsdCfg(iUserID, 2, &before));
    // Starting from the device's own values means that only the three fields changed below differ
    // from what it already holds.
    tagOsdCfg changed = before;
    std::strcpy(changed.sChanName, "Renamed");
    changed.wOSDTopLeftX = 321;
    changed.byFontSize = 3;
    // The last argument asks to keep the device's name. The caller's "Renamed" must then be
    // ignored, while the position and the font size from the same block are written.
    EXPECT_EQ(0, channel.SetOsdCfg(iUserID, 2, &changed, true));
    tagOsdCfg after;
    ASSERT_EQ(0, channel.GetOsdCfg(iUserID, 2, &after));
    EXPECT_STREQ(before.sChanName, after.sChanName);
    EXPECT_EQ(321, after.wOSDTopLeftX);
    EXPECT_EQ(3, after.byFontSize);
    // The same block again with the flag off: now the name is written too, which shows that the
    // flag and not the block decided the first time.
    EXPECT_EQ(0, channel.SetOsdCfg(iUserID, 2, &changed, false));
    ASSERT_EQ(0, channel.GetOsdCfg(iUserID, 2, &after));
    EXPECT_STREQ("Renamed", after.sChanName);

    // A picture block that cannot be read is never sent.
    QuadrelSim::ClearJournal();
    // Fails only the next config get. SetMotionCfg has to read the picture block before it can
    // place the motion part in it, so this hits the read inside the set.
    QuadrelSim::FailNext("QDR_GetDVRConfig", 29);
    auto pMotion = std::make_unique<tagCfgBlock<6536>>();
    EXPECT_EQ(-1, channel.SetMotionCfg(iUserID, 2, pMotion.get()));
    // Without the current picture block there is nothing to merge into, and writing anyway would
    // overwrite the channel's other picture settings.
    EXPECT_EQ(0, QuadrelSim::CountCalls("QDR_SetDVRConfig"));
    // The single fault is used up, so the second set can read, merge and write. Byte 10 is the
    // marker to look for in the stored block.
    pMotion->bytes[10] = 9;
    EXPECT_EQ(0, channel.SetMotionCfg(iUserID, 2, pMotion.get()));
    std::vector<uint8_t> vecPicture;
    // Looks at the block stored in the device for command 1002 and channel 2, without going
    // through CChannelConfigApp, so an error shared by its get and set could not cancel out.
    ASSERT_TRUE(QuadrelSim::PeekConfig(m_iDevice, 1002, 2, &vecPicture));
    // The motion part starts at byte 768 of the picture block, so its byte 10 is stored at 778.
    EXPECT_EQ(9, vecPicture[768 + 10]);

    // No holiday entry in use: not supported, though the read succeeded.
    EXPECT_FALSE(channel.IsHolidayCfgSupported(iUserID));
    // A bad login gives the same false as a device without holiday entries, so the result alone
    // does not tell a caller which of the two it was.
    EXPECT_FALSE(channel.IsHolidayCfgSupported(-1));
}

// Covers operations that use SDK functions of their own, then the two that upset the device. The
// reboot comes last because it takes down the login that every earlier step needs.
TEST_F(RemoteConfigOperations, CallsOfTheirOwnRebootAndReset)
{
    const int32_t iUserID = LoggedIn(QuadrelSim::DeviceKind::Encoder, 65, "192.0.2.83");
    CRemoteConfigApp remote;
    CChannelConfigApp channel;
    // One-block calls give back what was set.
    auto pRtsp = std::make_unique<tagCfgBlock<60>>();
    // A single marker byte, far enough in to lie beyond the first word, shows that the content and
    // not just the success code comes back.
    pRtsp->bytes[5] = 42;
    EXPECT_EQ(0, remote.SetRtspCfg(iUserID, pRtsp.get()));
    auto pRtspBack = std::make_unique<tagCfgBlock<60>>();
    EXPECT_EQ(0, remote.GetRtspCfg(iUserID, pRtspBack.get()));
    EXPECT_EQ(42, pRtspBack->bytes[5]);
    // The Lobby DVR has no RAID adapter: its lists are not there (the recorder's are read elsewhere).
    EXPECT_EQ(-1, remote.GetPhysicalDiskList(iUserID, std::make_unique<tagCfgBlock<2760>>().get()));
    // The method itself returns only -1; the reason is kept in the SDK. It is read right after the
    // failed call, before another call can replace it.
    EXPECT_EQ(QDR_ERR_NOT_SUPPORTED, QDR_GetLastError());
    EXPECT_EQ(-1, remote.GetVirtualDiskList(iUserID, std::make_unique<tagCfgBlock<18440>>().get()));
    EXPECT_EQ(0, remote.GetWorkState(iUserID, std::make_unique<tagCfgBlock<57760>>().get()));
    // Four different values, so fields that got swapped on the way would show. Saturation is the
    // third and must come back as 3.
    tagVideoEffect effect{1, 2, 3, 4};
    EXPECT_EQ(0, channel.SetVideoEffect(iUserID, 2, &effect));
    tagVideoEffect back;
    EXPECT_EQ(0, channel.GetVideoEffect(iUserID, 2, &back));
    EXPECT_EQ(3u, back.dwSaturation);
    // Channel 9 is refused on the device that has just accepted channel 2, so the channel number
    // is checked on this path too.
    EXPECT_EQ(-1, channel.GetVideoEffect(iUserID, 9, &back));
    // Only devices of a profile with the binary compression ability answer it.
    EXPECT_EQ(-1, channel.GetCompressAbility(iUserID, 1, std::make_unique<tagCfgBlock<160232>>().get()));

    // Remote control: the caller's block gets its size word; a negative command makes no call.
    auto pArm = std::make_unique<tagCfgBlock<40>>();
    // The block goes in as zeros and the method fills in its size, so callers need not prepare
    // that word themselves.
    EXPECT_EQ(0, remote.RemoteControlArm(iUserID, QDR_REMOTE_CONTROL_ARM, pArm.get()));
    // Only the lowest byte of the size word is checked. That is enough on a little-endian
    // platform, as 40 fits in one byte.
    EXPECT_EQ(40, pArm->bytes[0]);
    // The successful call above is in the journal; without clearing it, the count of zero below
    // would fail.
    QuadrelSim::ClearJournal();
    EXPECT_EQ(-1, remote.RemoteControlArm(iUserID, -1, pArm.get()));
    EXPECT_EQ(0, QuadrelSim::CountCalls("QDR_RemoteControl"));
    EXPECT_EQ(0, remote.UpdateWpsDevicePin(iUserID));
    // One call uses all three: the condition goes in, and the result and status blocks receive the
    // answer.
    auto pCondition = std::make_unique<tagCfgBlock<44>>();
    auto pResult = std::make_unique<tagCfgBlock<36>>();
    auto pStatus = std::make_unique<tagCfgBlock<4>>();
    EXPECT_EQ(0, channel.GetSingleVideoEffect(iUserID, 1, pCondition.get(), pResult.get(), pStatus.get()));
    // The same blocks with channel 2 fail, so on this device the single-effect call succeeds for
    // channel 1 and not for its neighbour.
    EXPECT_EQ(-1, channel.GetSingleVideoEffect(iUserID, 2, pCondition.get(), pResult.get(), pStatus.get()));
    EXPECT_EQ(0, channel.SetSingleVideoEffect(iUserID, 1, std::make_unique<tagCfgBlock<24>>().get()));

    // A restore brings the factory blocks back.
    auto pNtp = std::make_unique<tagCfgBlock<80>>();
    ASSERT_EQ(0, remote.GetNTPCfg(iUserID, pNtp.get()));
    // A copy by value, because pNtp is changed and then overwritten by the reads that follow.
    const auto factory = *pNtp;
    // Flipping a bit gives a different value whatever the factory byte was, whereas a fixed value
    // might happen to match it and leave the restore nothing to undo.
    pNtp->bytes[9] ^= 1;
    ASSERT_EQ(0, remote.SetNTPCfg(iUserID, pNtp.get()));
    // Success is a positive value here, not 0 as with the gets and sets, so a check for 0 would
    // take a successful restore for a failure.
    EXPECT_GT(remote.RestoreConfig(iUserID), 0);
    EXPECT_EQ(0, remote.GetNTPCfg(iUserID, pNtp.get()));
    EXPECT_EQ(factory.bytes, pNtp->bytes);

    // A reboot breaks the login for a while; a negative login makes no call.
    QuadrelSim::ClearJournal();
    // Checked before the real reboot, while the journal is still empty, so a count of zero is
    // clear proof that no call was made.
    EXPECT_EQ(-1, remote.RebootDevice(-1));
    EXPECT_EQ(0, QuadrelSim::CountCalls("QDR_RebootDVR"));
    // The clock has to stop before the reboot. If it kept running, the device could be back before
    // the check below finds the link down.
    QuadrelSim::PauseClock();
    EXPECT_GT(remote.RebootDevice(iUserID), 0);
    // Like the other error-code gets, this one passes on the SDK's own number, 7, and not -1.
    EXPECT_EQ(7, remote.GetNTPCfg(iUserID, pNtp.get())); // the link is down
    // Moves the paused clock past the reboot, then lets the pending events run, so the link is
    // restored before the next read and no real waiting is needed.
    QuadrelSim::AdvanceClock(20000);
    QuadrelSim::SettleEvents();
    // The same user ID works again, so callers need not log in anew after a reboot.
    EXPECT_EQ(0, remote.GetNTPCfg(iUserID, pNtp.get()));
}

// The counterpart of the refusal in the test above: the same request made to a camera, which does
// answer it, with the content checked list by list.
TEST_F(RemoteConfigOperations, BinaryCompressionAbility)
{
    const int32_t iUserID = LoggedIn(QuadrelSim::DeviceKind::Camera, 205, "192.0.2.84");
    CChannelConfigApp channel;
    auto pBlock = std::make_unique<tagCfgBlock<160232>>();
    ASSERT_EQ(0, channel.GetCompressAbility(iUserID, 1, pBlock.get()));
    // The method fills raw bytes, which are copied into the SDK's struct to reach the fields by
    // name. The struct must not be larger than the block, or memcpy would read past its end.
    QDR_COMPRESSION_ABILITY ability;
    std::memcpy(&ability, pBlock->data(), sizeof(ability));
    EXPECT_EQ(160232u, ability.size);
    // Must hold before lists[0] to lists[3] are looked at, since only the first listCount lists
    // carry an answer.
    ASSERT_EQ(4, ability.listCount);
    const QDR_COMPRESSION_LIST& main = ability.lists[0];
    EXPECT_EQ(1, main.type);
    ASSERT_EQ(4, main.nodeCount);
    // A node pairs a code with its display text; here code 19 goes with "720P".
    EXPECT_EQ(19, main.nodes[0].value);
    EXPECT_STREQ("720P", main.nodes[0].text);
    // The types run 1, 2, 3 and then 6, so a list has to be found by its type and not by its
    // position.
    EXPECT_EQ(2, ability.lists[1].type);
    EXPECT_EQ(3, ability.lists[2].type);
    EXPECT_EQ(6, ability.lists[3].type);
    EXPECT_EQ(23, ability.lists[3].nodes[0].value);
    // The request fails for channel 5 although channel 1 was answered, so the ability is tied to a
    // channel and not to the device as a whole.
    EXPECT_EQ(-1, channel.GetCompressAbility(iUserID, 5, pBlock.get()));
}

// Sets and gets treat a failing slot differently: a set gives up at once, while a get skips the
// slot and goes on. Both are shown with a fault aimed at one particular slot.
TEST_F(RemoteConfigOperations, CustomProtocolsStopAtTheFirstFailure)
{
    const int32_t iUserID = LoggedIn(QuadrelSim::DeviceKind::Encoder, 65, "192.0.2.86");
    CRemoteConfigApp remote;
    auto pProtocols = std::make_unique<CRemoteConfigApp::CustomProtocols>();
    // Slots are 812 bytes each, so this is byte 1 of slot 2, at 1625. It sits behind the slot that
    // fails in the read below, and so shows that reading went on.
    pProtocols->bytes[812 * 2 + 1] = 5;
    // The fault counts only sets with command 6117 and lets two of them pass, so it strikes the
    // third slot.
    QuadrelSim::Fault third{"QDR_SetDVRConfig", 29};
    third.command = 6117;
    third.skip = 2;
    QuadrelSim::InjectFault(third);
    EXPECT_EQ(-1, remote.SetCustomProtocols(iUserID, pProtocols.get()));
    const std::vector<std::string> vecCalls = ConfigCalls();
    // Three calls and no fourth: the failed one is the last. The two slots before it have been
    // written by then, so -1 here does not mean that the device is unchanged.
    ASSERT_EQ(3u, vecCalls.size());
    // Channels count from 1 while slots count from 0, so slot 2 goes out as channel 3.
    EXPECT_NE(std::string::npos, vecCalls[2].find("channel=3"));
    // Reads ignore a failure: the slot stays zero and the others are read.
    ASSERT_EQ(0, remote.SetCustomProtocols(iUserID, pProtocols.get()));
    // Lets one read pass and fails the next, which is the one for slot 1. The set just before has
    // stored the marker in slot 2.
    QuadrelSim::Fault second{"QDR_GetDVRConfig", 29};
    second.command = 6116;
    second.skip = 1;
    QuadrelSim::InjectFault(second);
    auto pBack = std::make_unique<CRemoteConfigApp::CustomProtocols>();
    // Filled with 9 so that a zero found afterwards must have been written by the get and cannot
    // be left over from a new block.
    pBack->bytes.fill(9);
    // The result is 0 in spite of the failed slot, so callers cannot learn from it that a slot is
    // missing.
    EXPECT_EQ(0, remote.GetCustomProtocols(iUserID, pBack.get()));
    // Byte 1 of slot 1, at 813: cleared, and no longer the 9 it held before the call.
    EXPECT_EQ(0, pBack->bytes[812 + 1]);
    EXPECT_EQ(5, pBack->bytes[812 * 2 + 1]);
}

// Covers both layouts of the version word and both forms of the build date. These are static
// functions, so neither a device nor a login is involved.
TEST(RemoteConfigVersions, VersionTexts)
{
    // The build word holds the year in its upper 16 bits, then the month and the day in one byte
    // each. The year may be stored short, as 12, or in full, as 2012.
    const uint32_t nBuild12 = (12u << 16) | (3u << 8) | 5u;
    const uint32_t nBuild2012 = (2012u << 16) | (3u << 8) | 5u;
    const uint32_t nBuild2024 = (2024u << 16) | (11u << 8) | 30u;
    // A non-zero top byte selects the three-part form: 3 in the top byte, 1 in the next and 2 in
    // the low 16 bits give "V3.1.2".
    EXPECT_EQ("V3.1.2 build 120305", CRemoteConfigApp::FormatVersion((3u << 24) | (1u << 16) | 2u, nBuild12));
    // The top byte is zero, so the two halves of the word are the two parts: 2 and 5 give "V2.5".
    EXPECT_EQ("V2.5 build 120305", CRemoteConfigApp::FormatVersion((2u << 16) | 5u, nBuild12));
    // The short form cuts 2012 to 12, so it gives the same text as a build word that stored 12 to
    // begin with. FormatVersion keeps all four digits, as the next check shows.
    EXPECT_EQ("V2.5 build 120305", CRemoteConfigApp::FormatVersionShort((2u << 16) | 5u, nBuild2012));
    EXPECT_EQ("V2.5 build 20120305", CRemoteConfigApp::FormatVersion((2u << 16) | 5u, nBuild2012));
    // A year after 2015 keeps its digits instead of a masked number.
    EXPECT_EQ("V4.0 build 241130", CRemoteConfigApp::FormatVersionShort(4u << 16, nBuild2024));
    // The third part is printed even when it is zero. It is the top byte that chooses the form, so
    // 0x04010000 gives "V4.1.0" while 4 in the upper half gives "V4.0".
    EXPECT_EQ("V4.1.0 build 20241130", CRemoteConfigApp::FormatVersion(0x04010000u, nBuild2024));
}

} // namespace
