// Re-addressing a device and restoring its factory password through discovery.
#include "PexdFixture.h"

#include <quadrel/SimWorld.h>

using namespace QuadrelSim;

namespace
{
constexpr const char* DvrMac = "02:00:00:00:00:10";

DeviceSetup WorldDevice(int id)
{
    DeviceSetup setup;
    EXPECT_TRUE(GetDevice(id, &setup));
    return setup;
}
} // namespace

using PexdNetwork = PexdFixture;

TEST_F(PexdNetwork, RightPasswordMovesTheDeviceAndItsLoginsFollowTheNewAddress)
{
    const int id = Add(Discoverable(DeviceKind::Encoder, "192.0.2.10", "SIM-DVR-0001", DvrMac));
    const int32_t oldLogin = Login("192.0.2.10", 8000, m_strPassword);
    ASSERT_GE(oldLogin, 0);
    ASSERT_EQ(1, PEXD_Start_V20(&PexdReportLog::Callback, &m_log));
    ASSERT_TRUE(m_log.WaitFor([](const auto& r) { return r.size() == 1; }));

    // Upper case and dashes name the same MAC address.
    ASSERT_EQ(1, PEXD_SendUpdateIp("02-00-00-00-00-10", "192.0.2.110", "255.255.0.0", m_strPassword.c_str(),
                                   "8010"));
    const DeviceSetup moved = WorldDevice(id);
    EXPECT_EQ("192.0.2.110", moved.address);
    EXPECT_EQ(8010, moved.port);
    EXPECT_EQ("255.255.0.0", moved.discovery.mask);

    ASSERT_TRUE(m_log.WaitFor([](const auto& r)
                              { return CountReports(r, "SIM-DVR-0001", PEXD_EVENT_CHANGED) == 1; }));
    const PexdReceived changed = m_log.Reports().back();
    EXPECT_STREQ("192.0.2.110", changed.info.szIPv4Address);
    EXPECT_EQ(8010, changed.info.iPort);

    EXPECT_LT(Login("192.0.2.10", 8000, m_strPassword), 0);
    const int32_t newLogin = Login("192.0.2.110", 8010, m_strPassword);
    EXPECT_GE(newLogin, 0);
    EXPECT_EQ(id, DeviceOfSession(newLogin));
    // The old login broke with the move.
    QDR_WORKSTATE_V30 state{};
    EXPECT_FALSE(QDR_GetDVRWorkState_V30(oldLogin, &state));
}

TEST_F(PexdNetwork, RefusalsLeaveTheWorldUnchanged)
{
    const int id = Add(Discoverable(DeviceKind::Encoder, "192.0.2.10", "SIM-DVR-0001", DvrMac));
    Add(Discoverable(DeviceKind::Encoder, "192.0.2.11", "SIM-DVR-0002", "02:00:00:00:00:11"));
    const std::string wrong = m_strPassword + "x";
    struct Case
    {
        const char* what;
        const char* mac;
        const char* address;
        const char* mask;
        const std::string* password;
        const char* port;
    };
    const Case cases[] = {
        {"wrong password", DvrMac, "192.0.2.110", "255.255.255.0", &wrong, "8000"},
        {"unknown MAC", "02:00:00:00:00:99", "192.0.2.110", "255.255.255.0", &m_strPassword, "8000"},
        {"address taken", DvrMac, "192.0.2.11", "255.255.255.0", &m_strPassword, "8000"},
        {"not an address", DvrMac, "192.0.2", "255.255.255.0", &m_strPassword, "8000"},
        {"IPv6", DvrMac, "2001:db8::1", "255.255.255.0", &m_strPassword, "8000"},
        {"holes in the mask", DvrMac, "192.0.2.110", "255.0.255.0", &m_strPassword, "8000"},
        {"port 0", DvrMac, "192.0.2.110", "255.255.255.0", &m_strPassword, "0"},
        {"port 65536", DvrMac, "192.0.2.110", "255.255.255.0", &m_strPassword, "65536"},
        {"port not a number", DvrMac, "192.0.2.110", "255.255.255.0", &m_strPassword, "80a"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(0, PEXD_SendUpdateIp(c.mac, c.address, c.mask, c.password->c_str(), c.port)) << c.what;
        const DeviceSetup setup = WorldDevice(id);
        EXPECT_EQ("192.0.2.10", setup.address) << c.what;
        EXPECT_EQ(8000, setup.port) << c.what;
        EXPECT_EQ("255.255.255.0", setup.discovery.mask) << c.what;
    }
    EXPECT_EQ(0, PEXD_SendUpdateIp(nullptr, "192.0.2.110", "255.255.255.0", m_strPassword.c_str(), "8000"));
    EXPECT_EQ(0, PEXD_SendUpdateIp(DvrMac, "192.0.2.110", "255.255.255.0", nullptr, "8000"));
    // A device that does not answer discovery cannot be moved through it.
    SetDiscoverable(id, false);
    EXPECT_EQ(0, PEXD_SendUpdateIp(DvrMac, "192.0.2.110", "255.255.255.0", m_strPassword.c_str(), "8000"));
    EXPECT_EQ("192.0.2.10", WorldDevice(id).address);
}

TEST_F(PexdNetwork, FiveWrongTriesLockTheDeviceForSixtyWorldSeconds)
{
    const int id = Add(Discoverable(DeviceKind::Encoder, "192.0.2.10", "SIM-DVR-0001", DvrMac));
    PauseClock();
    const std::string wrong = m_strPassword + "x";
    for (int i = 0; i < DiscoveryTriesBeforeLock; ++i)
        EXPECT_EQ(0, PEXD_SendUpdateIp(DvrMac, "192.0.2.110", "255.255.255.0", wrong.c_str(), "8000"));
    // Locked: the right password and the right code are refused too, the lock is shared.
    EXPECT_EQ(0, PEXD_SendUpdateIp(DvrMac, "192.0.2.110", "255.255.255.0", m_strPassword.c_str(), "8000"));
    EXPECT_EQ(0, PEXD_SendSetUserPasswd(DvrMac, "192.0.2.10", "255.255.255.0", m_strCode.c_str(), "8000"));
    AdvanceClock(DiscoveryLockMs - 1);
    EXPECT_EQ(0, PEXD_SendUpdateIp(DvrMac, "192.0.2.110", "255.255.255.0", m_strPassword.c_str(), "8000"));
    EXPECT_EQ("192.0.2.10", WorldDevice(id).address);
    AdvanceClock(1);
    EXPECT_EQ(1, PEXD_SendUpdateIp(DvrMac, "192.0.2.110", "255.255.255.0", m_strPassword.c_str(), "8000"));

    // A success clears the count: four wrong tries, a right one, four more do not lock.
    for (int round = 0; round < 2; ++round)
    {
        for (int i = 0; i < DiscoveryTriesBeforeLock - 1; ++i)
            EXPECT_EQ(0, PEXD_SendUpdateIp(DvrMac, "192.0.2.111", "255.255.255.0", wrong.c_str(), "8000"));
        EXPECT_EQ(1, PEXD_SendUpdateIp(DvrMac, round ? "192.0.2.112" : "192.0.2.111", "255.255.255.0",
                                       m_strPassword.c_str(), "8000"));
    }
    EXPECT_EQ("192.0.2.112", WorldDevice(id).address);
}

TEST_F(PexdNetwork, ResetCodeRestoresTheFactoryPassword)
{
    Add(Discoverable(DeviceKind::Encoder, "192.0.2.10", "SIM-DVR-0001", DvrMac));
    const std::string wrong = m_strCode + "x";
    EXPECT_EQ(0, PEXD_SendSetUserPasswd(DvrMac, "192.0.2.10", "255.255.255.0", wrong.c_str(), "8000"));
    EXPECT_EQ(0, PEXD_SendSetUserPasswd(DvrMac, "192.0.2.10", "255.255.255.0", "", "8000"));
    EXPECT_EQ(0, PEXD_SendSetUserPasswd(DvrMac, "192.0.2.10", "255.255.255.0", nullptr, "8000"));
    EXPECT_GE(Login("192.0.2.10", 8000, m_strPassword), 0);

    EXPECT_EQ(1, PEXD_SendSetUserPasswd(DvrMac, "192.0.2.10", "255.255.255.0", m_strCode.c_str(), "8000"));
    EXPECT_LT(Login("192.0.2.10", 8000, m_strPassword), 0);
    EXPECT_GE(Login("192.0.2.10", 8000, m_strFactory), 0);

    // A device without a reset code refuses every code, the empty one too.
    DeviceSetup bare = Discoverable(DeviceKind::Encoder, "192.0.2.11", "SIM-DVR-0002", "02:00:00:00:00:11");
    bare.discovery.resetCode.clear();
    Add(bare);
    EXPECT_EQ(0, PEXD_SendSetUserPasswd("02:00:00:00:00:11", "192.0.2.11", "255.255.255.0", "", "8000"));
}

TEST_F(PexdNetwork, JournalKeepsTheCallsButNoSecret)
{
    Add(Discoverable(DeviceKind::Encoder, "192.0.2.10", "SIM-DVR-0001", DvrMac));
    const std::string wrong = m_strPassword + "x";
    PEXD_SendUpdateIp(DvrMac, "192.0.2.110", "255.255.255.0", wrong.c_str(), "8000");
    PEXD_SendUpdateIp(DvrMac, "192.0.2.110", "255.255.255.0", m_strPassword.c_str(), "8000");
    PEXD_SendSetUserPasswd(DvrMac, "192.0.2.110", "255.255.255.0", m_strCode.c_str(), "8000");
    EXPECT_EQ(2, CountCalls("PEXD_SendUpdateIp"));
    EXPECT_EQ(1, CountCalls("PEXD_SendSetUserPasswd"));
    for (const JournalEntry& entry : Journal())
    {
        EXPECT_EQ(std::string::npos, entry.arguments.find(m_strPassword)) << entry.function;
        EXPECT_EQ(std::string::npos, entry.arguments.find(m_strCode)) << entry.function;
        EXPECT_EQ(std::string::npos, entry.arguments.find(m_strFactory)) << entry.function;
    }
    const std::vector<JournalEntry> journal = Journal();
    const JournalEntry& refused = journal[journal.size() - 3];
    EXPECT_EQ("PEXD_SendUpdateIp", refused.function);
    EXPECT_EQ(0, refused.result);
    EXPECT_EQ(QDR_ERR_PASSWORD, refused.error);
    EXPECT_NE(std::string::npos, refused.arguments.find("mac=02:00:00:00:00:10"));
}
