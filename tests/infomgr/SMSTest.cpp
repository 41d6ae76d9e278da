/*
 * Checks how stream media servers are added, renamed, deleted, used by streams and configured
 * remotely. The tests drive the server manager or a server handle, then compare three views of the
 * result: what the handle returns, the error code and events it leaves, and the rows read back
 * from storage. They share one singleton manager, which the fixture initialises only after signing
 * in. The tests of refused changes also check that names, addresses, ports or rows stayed as they
 * were.
 */
#include "InfoMgr/CSMSMgr.h"
#include "InfoMgrTestFixture.h"
#include "LinkEventLog.h"
#include "PreviewEx/CRealStreamMgr.h"
#include "ResourceErrorText.h"
#include "RootSignIn.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace Vexmira;

namespace
{

// Reads the servers through the data process instead of the manager, so a check on these rows
// shows what was saved and not just what the manager holds in memory.
std::vector<tagSMSData> StoredSmsRows()
{
    std::vector<tagSMSData> rows;
    CSMSDataProcess::SelectAll(rows);
    return rows;
}

} // namespace

class SMSTest : public CInfoMgrFixture
{
protected:
    void SetUp() override
    {
        CInfoMgrFixture::SetUp();
        // Adding, changing and deleting servers ask for the user's right.
        ASSERT_NO_FATAL_FAILURE(m_root.SignIn());
        // A failed sign-in returns from SetUp before this line and leaves m_pMgr null. GoogleTest
        // then skips the test body, so no test dereferences it.
        m_pMgr = CSingleton<CSMSMgr>::GetInstance();
        m_pMgr->Init();
    }
    // Kept as a member because its destructor resets the password hash limits: the cheap hashing
    // has to last as long as the fixture.
    CRootSignIn m_root;
    CSMSMgr* m_pMgr = nullptr;
};

TEST_F(SMSTest, AddKeepsNamesAndAddressesUnique)
{
    CHandle<CSMS> first = m_pMgr->AddSMS("Relay A", "192.0.2.50", 554);
    ASSERT_FALSE(first.IsEmpty());
    EXPECT_EQ(554, first->GetInfo()->Port);

    struct Case
    {
        const char* m_pName;
        const char* m_pAddress;
        uint16_t m_uPort;
        uint32_t m_uError; // the refusal says why
    };
    const Case refused[] = {
        {"Relay B", "192.0.2.50", 554, CSMSMgr::ERR_SMS_ADDRESS_TAKEN},
        {"Relay A", "192.0.2.51", 554, CSMSMgr::ERR_SMS_NAME_TAKEN},
        {"", "192.0.2.52", 554, CSMSMgr::ERR_SMS_INVALID_INPUT},
        {"Relay C", "", 554, CSMSMgr::ERR_SMS_INVALID_INPUT},
    };
    for (const Case& c : refused)
    {
        EXPECT_TRUE(m_pMgr->AddSMS(c.m_pName, c.m_pAddress, c.m_uPort).IsEmpty())
            << c.m_pName << c.m_pAddress;
        EXPECT_EQ(MakeErrorCode64(ERR_MODULE_RESOURCE, ERR_SOURCE_SELF, c.m_uError), m_pMgr->GetErrorCode())
            << c.m_pName << c.m_pAddress;
    }
    EXPECT_EQ(1u, StoredSmsRows().size());

    CHandle<CSMS> second = m_pMgr->AddSMS("Relay B", "192.0.2.50", 8554);
    ASSERT_FALSE(second.IsEmpty());
    EXPECT_TRUE(second == m_pMgr->GetSMSByLSH(second->GetInfo()->LSH));
    EXPECT_TRUE(second == m_pMgr->GetSMSByName("Relay B"));
    // the address lookup ignores the port and finds the first
    EXPECT_TRUE(first == m_pMgr->GetSMSByAddress("192.0.2.50"));
    // Lookup by name needs the whole name; a shared prefix finds nothing.
    EXPECT_TRUE(m_pMgr->GetSMSByName("Relay").IsEmpty());

    // Release and Init make the manager load the servers again, so the checks below see stored
    // values, in the order the servers were added.
    m_pMgr->Release();
    m_pMgr->Init();
    std::vector<CHandle<CSMS>> servers;
    m_pMgr->GetAllSMS(servers);
    ASSERT_EQ(2u, servers.size());
    EXPECT_STREQ("Relay A", servers[0]->GetInfo()->Name);
    EXPECT_STREQ("192.0.2.50", servers[1]->GetInfo()->Address);
    EXPECT_EQ(8554, servers[1]->GetInfo()->Port);
}

TEST_F(SMSTest, RenameAndReaddressWithTheUniquenessRules)
{
    CHandle<CSMS> a = m_pMgr->AddSMS("Relay A", "192.0.2.50", 554);
    CHandle<CSMS> b = m_pMgr->AddSMS("Relay B", "192.0.2.60", 554);
    CLinkEventLog<CSMS> events(b);

    // Setting the values a server already has succeeds, since its own entry doesn't count as a
    // duplicate, and sends no event.
    EXPECT_TRUE(b->SetName("Relay B"));
    EXPECT_TRUE(b->SetAddress("192.0.2.60", 554));
    EXPECT_TRUE(events.m_vecEvents.empty());

    struct Case
    {
        const char* m_pWhat;
        std::function<bool()> m_fnChange;
        uint32_t m_uiCode;
    };
    // A value taken by another server gives 0x60102, an empty one 0x60101. The empty address uses
    // the free port 8554, so only the emptiness can cause the refusal.
    const Case refusals[] = {
        {"another's name", [&] { return b->SetName("Relay A"); }, 0x60102},
        {"empty name", [&] { return b->SetName(""); }, 0x60101},
        {"another's address and port", [&] { return b->SetAddress("192.0.2.50", 554); }, 0x60102},
        {"empty address", [&] { return b->SetAddress("", 8554); }, 0x60101},
    };
    for (const Case& c : refusals)
    {
        EXPECT_FALSE(c.m_fnChange()) << c.m_pWhat;
        EXPECT_EQ(ResourceError(ERR_SOURCE_SELF, c.m_uiCode), b->GetErrorCode()) << c.m_pWhat;
    }
    EXPECT_STREQ("Relay B", b->GetInfo()->Name);
    EXPECT_STREQ("192.0.2.60", b->GetInfo()->Address);
    EXPECT_TRUE(events.m_vecEvents.empty());

    // another server's address on another port is fine
    EXPECT_TRUE(b->SetAddress("192.0.2.50", 8554));
    EXPECT_TRUE(b->SetName("Relay Z"));
    // One event for each real change, the address and then the name; the refusals and unchanged
    // values before them added none.
    EXPECT_EQ((std::vector<int>{CSMS::EVENT_CHANGED, CSMS::EVENT_CHANGED}), events.m_vecEvents);
    const std::vector<tagSMSData> rows = StoredSmsRows();
    ASSERT_EQ(2u, rows.size());
    EXPECT_STREQ("Relay Z", rows[1].Name);
    EXPECT_STREQ("192.0.2.50", rows[1].Address);
    EXPECT_EQ(8554, rows[1].Port);
}

TEST_F(SMSTest, DeleteEmptiesEveryCopyAndOnlyItsRow)
{
    CHandle<CSMS> a = m_pMgr->AddSMS("Relay A", "192.0.2.50", 554);
    CHandle<CSMS> b = m_pMgr->AddSMS("Relay B", "192.0.2.60", 554);
    CHandle<CSMS> copy = a;
    CLinkEventLog<CSMS> events(copy);

    // An empty handle and an index one past the end (two servers, so 0 and 1 are valid) must
    // delete nothing.
    m_pMgr->DeleteSMS(CHandle<CSMS>());
    m_pMgr->DeleteSMSAt(2);
    EXPECT_EQ(2u, StoredSmsRows().size());

    m_pMgr->DeleteSMS(a);
    EXPECT_TRUE(copy.IsEmpty());
    // The log is attached through the copy, yet deleting through the original handle reaches it,
    // exactly once.
    EXPECT_EQ(std::vector<int>{-1}, events.m_vecEvents);
    EXPECT_EQ(-1, m_pMgr->IndexOf(copy));
    // b moves up from index 1 to 0 once a is gone, so an index kept across a deletion is stale.
    EXPECT_EQ(0, m_pMgr->IndexOf(b));
    const std::vector<tagSMSData> rows = StoredSmsRows();
    ASSERT_EQ(1u, rows.size());
    EXPECT_STREQ("Relay B", rows[0].Name);

    // the name and address are free again
    EXPECT_FALSE(m_pMgr->AddSMS("Relay A", "192.0.2.50", 554).IsEmpty());
}

TEST_F(SMSTest, InUseWhileAStreamGoesThroughTheServer)
{
    CHandle<CSMS> relay = m_pMgr->AddSMS("Relay A", "192.0.2.50", 554);
    const int lsh = relay->GetInfo()->LSH;
    CRealStreamMgr* streams = CSingleton<CRealStreamMgr>::GetInstance();
    EXPECT_FALSE(streams->IsSMSInUse(lsh));

    tagRealStreamParam viaServer;
    viaServer.iMode = 1;
    viaServer.iUserID = 3;
    viaServer.iChannel = 1;
    viaServer.struSMS = *relay->GetInfo();
    viaServer.strPassword = "one";
    // Differs from viaServer in the password alone, which doesn't tell streams apart: both
    // requests below get the same stream.
    tagRealStreamParam samePasswordAside = viaServer;
    samePasswordAside.strPassword = "two";

    CRealStream* first = streams->GetRealStream(viaServer);
    CRealStream* second = streams->GetRealStream(samePasswordAside);
    EXPECT_EQ(first, second);
    EXPECT_TRUE(streams->IsSMSInUse(lsh));
    EXPECT_FALSE(streams->IsSMSInUse(lsh + 1));

    // Each GetRealStream needs its own release. The first release leaves the pointer set and the
    // server in use; the last one nulls the caller's pointer and frees the server, and releasing a
    // null pointer returns false.
    ASSERT_TRUE(streams->ReleaseRealStream(&first));
    EXPECT_NE(nullptr, first);
    EXPECT_TRUE(streams->IsSMSInUse(lsh));
    ASSERT_TRUE(streams->ReleaseRealStream(&second));
    EXPECT_EQ(nullptr, second);
    EXPECT_FALSE(streams->IsSMSInUse(lsh));
    EXPECT_FALSE(streams->ReleaseRealStream(&second));
}

TEST_F(SMSTest, QueryStateAndRemoteConfigThroughTheStreamMediaClient)
{
    QuadrelSim::DeviceSetup setup;
    setup.kind = QuadrelSim::DeviceKind::StreamServer;
    setup.address = "192.0.2.50";
    setup.port = 554;
    ASSERT_GT(QuadrelSim::AddDevice(setup), 0);
    setup.address = "192.0.2.60";
    setup.reachable = false;
    ASSERT_GT(QuadrelSim::AddDevice(setup), 0);
    // an unreachable server costs the connect time-out of world time
    QuadrelSim::SetClockScale(1000.0);

    for (const char* address : {"192.0.2.70", "192.0.2.60"})
    {
        CHandle<CSMS> absent = m_pMgr->AddSMS(address, address, 554);
        // Distinct starting values show that a failed query leaves all three outputs untouched.
        uint16_t lower = 1;
        uint16_t upper = 2;
        uint16_t listen = 3;
        EXPECT_FALSE(absent->QueryState(&lower, &upper, &listen)) << address;
        EXPECT_EQ(ResourceError(ERR_SOURCE_SMS, 60), absent->GetErrorCode());
        EXPECT_EQ(1, lower);
        EXPECT_EQ(2, upper);
        EXPECT_EQ(3, listen);
        EXPECT_FALSE(absent->RemoteConfig(8554, 20000, 20400, 11119));
        EXPECT_EQ(554, absent->GetInfo()->Port);
    }

    CHandle<CSMS> relay = m_pMgr->AddSMS("Relay A", "192.0.2.50", 554);
    CLinkEventLog<CSMS> events(relay);
    uint16_t lower = 0;
    uint16_t upper = 0;
    uint16_t listen = 0;
    ASSERT_TRUE(relay->QueryState(&lower, &upper, &listen));
    EXPECT_EQ(10000, lower);
    EXPECT_EQ(10500, upper);
    EXPECT_EQ(554, listen);

    // The injected failure hits one call only, so the same RemoteConfig succeeds further down.
    // Until then the port stays 554 and no event is sent.
    QuadrelSim::FailNext("MF_ClientRemoteConfig", 80);
    EXPECT_FALSE(relay->RemoteConfig(8554, 20000, 20400, 11119));
    EXPECT_EQ(ResourceError(ERR_SOURCE_SMS, 80), relay->GetErrorCode());
    EXPECT_EQ(554, relay->GetInfo()->Port);
    EXPECT_TRUE(events.m_vecEvents.empty());

    ASSERT_TRUE(relay->RemoteConfig(8554, 20000, 20400, 11119));
    EXPECT_EQ(8554, relay->GetInfo()->Port);
    EXPECT_EQ(std::vector<int>{CSMS::EVENT_CHANGED}, events.m_vecEvents);
    // The relay was added after the two absent servers, so its row is the last.
    EXPECT_EQ(8554, StoredSmsRows().back().Port);
    // The query still reaches the server after its port moved from 554 to 8554, and returns the
    // range and port just configured.
    ASSERT_TRUE(relay->QueryState(&lower, &upper, &listen));
    EXPECT_EQ(20000, lower);
    EXPECT_EQ(20400, upper);
    EXPECT_EQ(8554, listen);
}
