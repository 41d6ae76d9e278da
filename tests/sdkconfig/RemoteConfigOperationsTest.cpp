#include "quadrel/SimFixture.h"

#include "InfoMgr/CapabilitySet/CChannelConfigApp.h"
#include "InfoMgr/CapabilitySet/CRemoteConfigApp.h"

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Vexmira;

namespace
{

class RemoteConfigOperations : public SimFixture
{
protected:
    int32_t LoggedIn(QuadrelSim::DeviceKind kind, int iType, const std::string& strAddress)
    {
        QuadrelSim::DeviceSetup setup = Device(kind, strAddress, iType);
        setup.alarmInCount = 2;
        m_iDevice = Add(setup);
        const int32_t iUserID = Login(strAddress);
        EXPECT_GE(iUserID, 0);
        QuadrelSim::ClearJournal();
        return iUserID;
    }

    static int Calls()
    {
        return QuadrelSim::CountCalls("QDR_GetDVRConfig") + QuadrelSim::CountCalls("QDR_SetDVRConfig");
    }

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

    int m_iDevice = -1;
};

TEST_F(RemoteConfigOperations, BadLoginsAndNullBlocksMakeNoCall)
{
    LoggedIn(QuadrelSim::DeviceKind::Encoder, 65, "192.0.2.80");
    CRemoteConfigApp remote;
    CChannelConfigApp channel;
    auto pDevice = std::make_unique<tagCfgBlock<132>>();
    auto pEmail = std::make_unique<tagCfgBlock<564>>();
    auto pAlarms = std::make_unique<CRemoteConfigApp::AlarmInBlocks>();
    auto pIPList = std::make_unique<CRemoteConfigApp::IPAlarmInList>();
    auto pProtocols = std::make_unique<CRemoteConfigApp::CustomProtocols>();
    auto pRecord = std::make_unique<tagCfgBlock<508>>();
    tagOsdCfg osd;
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
        SCOPED_TRACE(pName);
        EXPECT_EQ(-1, operation(-1));
    }
    EXPECT_EQ(0, Calls());
    // Null blocks and negative channels.
    EXPECT_EQ(-1, remote.SetDeviceCfg(0, nullptr));
    EXPECT_EQ(-1, remote.GetDeviceCfg(0, nullptr));
    EXPECT_EQ(-1, remote.SetEmailCfg(0, nullptr));
    EXPECT_EQ(-1, channel.GetCompressCfg(0, -1, std::make_unique<tagCfgBlock<116>>().get()));
    EXPECT_EQ(-1, channel.SetOsdCfg(0, 1, nullptr, true));
    EXPECT_EQ(0, Calls());
}

TEST_F(RemoteConfigOperations, BlocksFollowTheirRules)
{
    const int32_t iUserID = LoggedIn(QuadrelSim::DeviceKind::Encoder, 65, "192.0.2.81");
    CRemoteConfigApp remote;
    // The Lobby DVR has no daylight saving time and no Wi-Fi: the error-code gets say 23.
    auto pDst = std::make_unique<tagCfgBlock<68>>();
    EXPECT_EQ(23, remote.GetDSTCfg(iUserID, pDst.get()));
    auto pWifi = std::make_unique<tagCfgBlock<296>>();
    EXPECT_EQ(23, remote.GetWifiCfg(iUserID, pWifi.get()));
    EXPECT_EQ(-1, remote.SetWifiCfg(iUserID, pWifi.get()));
    auto pNtp = std::make_unique<tagCfgBlock<80>>();
    EXPECT_EQ(0, remote.GetNTPCfg(iUserID, pNtp.get()));

    // The e-mail set writes its size into the caller's block; the device keeps it.
    auto pEmail = std::make_unique<tagCfgBlock<564>>();
    pEmail->bytes[100] = 7;
    EXPECT_EQ(0, remote.SetEmailCfg(iUserID, pEmail.get()));
    uint32_t nWord = 0;
    std::memcpy(&nWord, pEmail->data(), sizeof(nWord));
    EXPECT_EQ(564u, nWord);
    auto pBack = std::make_unique<tagCfgBlock<564>>();
    EXPECT_EQ(0, remote.GetEmailCfg(iUserID, pBack.get()));
    EXPECT_EQ(pEmail->bytes, pBack->bytes);

    // A zero first word sends nothing.
    QuadrelSim::ClearJournal();
    auto pAlarm = std::make_unique<tagCfgBlock<1020>>();
    EXPECT_EQ(0, remote.SetAlarmInCfg(iUserID, pAlarm.get(), 0));
    EXPECT_EQ(0, remote.SetAlarmOutHolidayCfg(iUserID, std::make_unique<tagCfgBlock<276>>().get(), 0));
    EXPECT_EQ(0, Calls());
    pAlarm->bytes[0] = 1;
    EXPECT_EQ(0, remote.SetAlarmInCfg(iUserID, pAlarm.get(), 1));
    EXPECT_EQ(1, QuadrelSim::CountCalls("QDR_SetDVRConfig"));

    // Without IP channels (byte 131 of the device block is 0) the IP list is never read: only the
    // two local inputs are.
    QuadrelSim::ClearJournal();
    auto pAlarms = std::make_unique<CRemoteConfigApp::AlarmInBlocks>();
    auto pIPList = std::make_unique<CRemoteConfigApp::IPAlarmInList>();
    auto pHolidays = std::make_unique<CRemoteConfigApp::AlarmInHolidayBlocks>();
    EXPECT_EQ(0, remote.GetAlarmInCfg(iUserID, pAlarms.get(), pIPList.get(), pHolidays.get()));
    const std::vector<std::string> vecCalls = ConfigCalls();
    ASSERT_EQ(5u, vecCalls.size());
    for (const std::string& strCall : vecCalls)
        EXPECT_EQ(std::string::npos, strCall.find("command=1050")) << strCall;
    EXPECT_NE(std::string::npos, vecCalls[4].find("command=1248, channel=1"));
    EXPECT_EQ(1, pAlarms->bytes[1020]); // the block set above, in slot 1
}

TEST_F(RemoteConfigOperations, ChannelBlocksAndThePictureBlock)
{
    const int32_t iUserID = LoggedIn(QuadrelSim::DeviceKind::Encoder, 65, "192.0.2.82");
    CChannelConfigApp channel;
    // The camera parameters are read from channel 0 and written to the channel asked.
    auto pCamera = std::make_unique<tagCfgBlock<152>>();
    EXPECT_EQ(0, channel.GetCameraParamCfg(iUserID, 3, pCamera.get()));
    EXPECT_EQ(0, channel.SetCameraParamCfg(iUserID, 3, pCamera.get()));
    const std::vector<std::string> vecCalls = ConfigCalls();
    ASSERT_EQ(2u, vecCalls.size());
    EXPECT_NE(std::string::npos, vecCalls[0].find("command=1067, channel=0"));
    EXPECT_NE(std::string::npos, vecCalls[1].find("command=1068, channel=3"));

    // Keeping the name leaves the device's channel name and still writes the other fields.
    tagOsdCfg before;
    ASSERT_EQ(0, channel.GetOsdCfg(iUserID, 2, &before));
    tagOsdCfg changed = before;
    std::strcpy(changed.sChanName, "Renamed");
    changed.wOSDTopLeftX = 321;
    changed.byFontSize = 3;
    EXPECT_EQ(0, channel.SetOsdCfg(iUserID, 2, &changed, true));
    tagOsdCfg after;
    ASSERT_EQ(0, channel.GetOsdCfg(iUserID, 2, &after));
    EXPECT_STREQ(before.sChanName, after.sChanName);
    EXPECT_EQ(321, after.wOSDTopLeftX);
    EXPECT_EQ(3, after.byFontSize);
    EXPECT_EQ(0, channel.SetOsdCfg(iUserID, 2, &changed, false));
    ASSERT_EQ(0, channel.GetOsdCfg(iUserID, 2, &after));
    EXPECT_STREQ("Renamed", after.sChanName);

    // A picture block that cannot be read is never sent.
    QuadrelSim::ClearJournal();
    QuadrelSim::FailNext("QDR_GetDVRConfig", 29);
    auto pMotion = std::make_unique<tagCfgBlock<6536>>();
    EXPECT_EQ(-1, channel.SetMotionCfg(iUserID, 2, pMotion.get()));
    EXPECT_EQ(0, QuadrelSim::CountCalls("QDR_SetDVRConfig"));
    pMotion->bytes[10] = 9;
    EXPECT_EQ(0, channel.SetMotionCfg(iUserID, 2, pMotion.get()));
    std::vector<uint8_t> vecPicture;
    ASSERT_TRUE(QuadrelSim::PeekConfig(m_iDevice, 1002, 2, &vecPicture));
    EXPECT_EQ(9, vecPicture[768 + 10]);

    // No holiday entry in use: not supported, though the read succeeded.
    EXPECT_FALSE(channel.IsHolidayCfgSupported(iUserID));
    EXPECT_FALSE(channel.IsHolidayCfgSupported(-1));
}

TEST(RemoteConfigVersions, VersionTexts)
{
    const uint32_t nBuild12 = (12u << 16) | (3u << 8) | 5u;
    const uint32_t nBuild2012 = (2012u << 16) | (3u << 8) | 5u;
    const uint32_t nBuild2024 = (2024u << 16) | (11u << 8) | 30u;
    EXPECT_EQ("V3.1.2 build 120305", CRemoteConfigApp::FormatVersion((3u << 24) | (1u << 16) | 2u, nBuild12));
    EXPECT_EQ("V2.5 build 120305", CRemoteConfigApp::FormatVersion((2u << 16) | 5u, nBuild12));
    EXPECT_EQ("V2.5 build 120305", CRemoteConfigApp::FormatVersionShort((2u << 16) | 5u, nBuild2012));
    EXPECT_EQ("V2.5 build 20120305", CRemoteConfigApp::FormatVersion((2u << 16) | 5u, nBuild2012));
    // A year after 2015 keeps its digits instead of a masked number.
    EXPECT_EQ("V4.0 build 241130", CRemoteConfigApp::FormatVersionShort(4u << 16, nBuild2024));
    EXPECT_EQ("V4.1.0 build 20241130", CRemoteConfigApp::FormatVersion(0x04010000u, nBuild2024));
}

} // namespace
