/*
 * Drives the MF_ client calls against a simulated stream server and checks queries, remote
 * configuration, refusals and injected faults. The fixture resets the world and adds one server
 * before a test, and resets it again afterwards. Tests change that world through the simulator's
 * control calls and read its journal to see what was called. A handle of 0 means the client could
 * not be made; the other client calls return 0 on success, and query and configuration also give
 * an error code through a pointer.
 */
#include <ostrum/Ostrum.h>
#include <quadrel/SimControl.h>

#include <gtest/gtest.h>

using namespace QuadrelSim;

namespace
{

class OstrumTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetWorld();
        DeviceSetup server;
        server.kind = DeviceKind::StreamServer;
        server.address = "192.0.2.50";
        server.hostName = "media.sim";
        server.port = 554;
        server.lowerPort = 10000;
        server.upperPort = 10500;
        m_server = AddDevice(server);
        ASSERT_GT(m_server, 0);
    }

    void TearDown() override { ResetWorld(); }

    struct State
    {
        int32_t result;
        int32_t error;
        uint16_t lower;
        uint16_t upper;
        uint16_t listen;
        int32_t clients;
    };

    static State Query(MF_HANDLE client)
    {
        State s{};
        int32_t streams = -1;
        // Client count and error start at -1, so a call that leaves them unwritten cannot pass for
        // one that reported one client and no error.
        s.clients = -1;
        s.error = -1;
        s.result = MF_StateQuery(client, &s.clients, &streams, &s.lower, &s.upper, &s.listen, &s.error);
        return s;
    }

    int m_server = -1;
};

} // namespace

TEST_F(OstrumTest, QueryAndConfigureThroughThePrivatePort)
{
    const MF_HANDLE client = MF_ClientInit("192.0.2.50", 11119);
    ASSERT_NE(0u, client);
    State s = Query(client);
    ASSERT_EQ(0, s.result);
    EXPECT_EQ(0, s.error);
    EXPECT_EQ(10000, s.lower);
    EXPECT_EQ(10500, s.upper);
    EXPECT_EQ(554, s.listen);
    EXPECT_EQ(1, s.clients);

    int32_t error = -1;
    // The upper bound is passed before the lower one: 30400, then 30000. The query gives them back
    // in the opposite order.
    ASSERT_EQ(0, MF_ClientRemoteConfig(client, 8554, 11200, 30400, 30000, &error));
    EXPECT_EQ(0, error);
    s = Query(client);
    EXPECT_EQ(30000, s.lower);
    EXPECT_EQ(30400, s.upper);
    EXPECT_EQ(8554, s.listen);
    EXPECT_EQ(0, MF_ClientDestroy(client));

    // The server now answers on its new private port only, also by host name.
    EXPECT_EQ(0u, MF_ClientInit("192.0.2.50", 11119));
    const MF_HANDLE again = MF_ClientInit("media.sim", 11200);
    ASSERT_NE(0u, again);
    EXPECT_EQ(1, Query(again).clients);
    EXPECT_EQ(0, MF_ClientDestroy(again));
    // Three queries and one configuration make four; the failed and successful MF_ClientInit calls
    // are not part of this count.
    EXPECT_EQ(4, CountCalls("MF_StateQuery") + CountCalls("MF_ClientRemoteConfig"));
}

TEST_F(OstrumTest, RefusalsCarryTheirErrorAndChangeNothing)
{
    EXPECT_EQ(0u, MF_ClientInit("192.0.2.51", 11119));
    EXPECT_EQ(0u, MF_ClientInit("", 11119));
    EXPECT_EQ(0u, MF_ClientInit(nullptr, 11119));

    const MF_HANDLE client = MF_ClientInit("192.0.2.50", 11119);
    ASSERT_NE(0u, client);
    // The fields follow the argument order of MF_ClientRemoteConfig. The cases are equal bounds,
    // an upper bound below the lower one, a listen port equal to the private port, and a listen
    // port of zero.
    struct Case
    {
        uint16_t listen, privatePort, upper, lower;
    } bad[] = {{8554, 11119, 30000, 30000},
               {8554, 11119, 30000, 30400},
               {11119, 11119, 30400, 30000},
               {0, 11119, 30400, 30000}};
    for (const Case& c : bad)
    {
        // Starts at 0, so the expected code can only come from the call itself.
        int32_t error = 0;
        EXPECT_NE(0, MF_ClientRemoteConfig(client, c.listen, c.privatePort, c.upper, c.lower, &error));
        EXPECT_EQ(MF_ERR_PARAMETER, error);
    }
    // The listen port is still 554, so none of the refused requests was applied in part.
    EXPECT_EQ(554, Query(client).listen);

    // A server that goes away breaks the client; a destroyed client is gone.
    ASSERT_TRUE(SetReachable(m_server, false));
    State s = Query(client);
    EXPECT_NE(0, s.result);
    EXPECT_EQ(MF_ERR_NETWORK, s.error);
    // A client whose server is gone can still be destroyed. After that the same handle gives a
    // session error instead of a network error, and destroying it again fails.
    EXPECT_EQ(0, MF_ClientDestroy(client));
    s = Query(client);
    EXPECT_NE(0, s.result);
    EXPECT_EQ(MF_ERR_SESSION, s.error);
    EXPECT_NE(0, MF_ClientDestroy(client));
    SetClockScale(1.0e5); // an unreachable server costs the connect time-out, in world time
    EXPECT_EQ(0u, MF_ClientInit("192.0.2.50", 11119));
    // Taken right after the failed init, so the last journal entry is that call and its start and
    // end times give the length of the wait.
    const JournalEntry init = Journal().back();
    EXPECT_GE(init.endMs - init.startMs, 3000);
}

TEST_F(OstrumTest, InjectedFaultsReachTheStreamClient)
{
    const MF_HANDLE client = MF_ClientInit("192.0.2.50", 11119);
    // The fault is used up by one call: the first query fails with it and the second succeeds on
    // the same client.
    FailNext("MF_StateQuery", MF_ERR_SERVER);
    State s = Query(client);
    EXPECT_NE(0, s.result);
    EXPECT_EQ(MF_ERR_SERVER, s.error);
    EXPECT_EQ(0, Query(client).result);

    FailNext("MF_ClientInit", MF_ERR_NETWORK);
    EXPECT_EQ(0u, MF_ClientInit("192.0.2.50", 11119));
    const JournalEntry last = Journal().back();
    EXPECT_EQ("MF_ClientInit", last.function);
    // The journal keeps the error as an unsigned value, so the constant is cast before the
    // comparison.
    EXPECT_EQ(static_cast<uint32_t>(MF_ERR_NETWORK), last.error);
    MF_ClientDestroy(client);
}
