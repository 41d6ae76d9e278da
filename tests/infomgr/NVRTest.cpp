/*
 * Drives the NVR manager and its NVR objects against the database and a simulated device network,
 * comparing what the objects report with the rows in TInfo_NVR. NVRs are made through the manager
 * and held by handles; a device has to be placed in the simulated world before a Login can reach
 * it. A restart is imitated by Release followed by Init on the same singleton, so what is read
 * afterwards comes from the rows. Failed operations are checked from several sides: return value,
 * error code, events, open sessions and stored rows.
 */
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "InfoMgrTestFixture.h"
#include "LinkEventLog.h"
#include "ResourceErrorText.h"
#include "RootSignIn.h"

#include "DataProcess/CAlarmGuardDataProcess.h"
#include "DataProcess/CChannelDataProcess.h"
#include "DataProcess/CSQLite3Recordset.h"
#include "DataProcess/CSecretStore.h"
#include "DataProcess/DataProcessHelper.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

using namespace Vexmira;
using QuadrelSim::DeviceKind;

namespace
{

// Reads the table afresh through the data-process layer, so a check on rows does not lean on the
// list the manager holds in memory.
std::vector<tagNVRData> StoredNvrRows()
{
    std::vector<tagNVRData> rows;
    CNVRDataProcess::SelectAll(rows);
    return rows;
}

// Compares field by field, the login identifier included, so that a failed login which wrote
// anything to these columns shows up. The text fields need strcmp, because == on them would
// compare addresses and not characters.
bool SameRow(const tagNVRData& a, const tagNVRData& b)
{
    return a.LSH == b.LSH && !std::strcmp(a.Name, b.Name) && !std::strcmp(a.Address, b.Address) &&
           !std::strcmp(a.UserName, b.UserName) && !std::strcmp(a.UserPwd, b.UserPwd) && a.Port == b.Port &&
           !std::strcmp(a.Identifier, b.Identifier) && !std::strcmp(a.IPServerAddr, b.IPServerAddr) &&
           a.LoginType == b.LoginType && !std::strcmp(a.IDForLoginIPServer, b.IDForLoginIPServer);
}

} // namespace

class NVRTest : public CInfoMgrFixture
{
protected:
    void SetUp() override
    {
        CInfoMgrFixture::SetUp();
        // A fatal assertion inside SignIn leaves only SignIn itself. The wrapper makes SetUp
        // return as well, so the manager is not loaded without a signed-in root.
        ASSERT_NO_FATAL_FAILURE(m_root.SignIn());
        m_pMgr = CSingleton<CNVRMgr>::GetInstance();
        m_pMgr->Init();
    }
    // The defaults are the account and port with which the simulated NVRs of these tests can be
    // logged in to, so a test spells out only what it wants to differ. A refused add shows as an
    // empty handle.
    CHandle<CNVR> Add(const std::string& name, const std::string& address, uint16_t port = 8000,
                      const std::string& password = "12345")
    {
        return m_pMgr->AddNVRByAddress(name, address, port, "admin", password);
    }

    CNVRMgr* m_pMgr = nullptr;
    CRootSignIn m_root;
};

// Refusals are counted in rows: two NVRs are stored first, the refused calls must leave the count
// at two, and one more valid add brings it to three.
TEST_F(NVRTest, AddRefusesEmptyAndDuplicateInputWithoutWritingARow)
{
    ASSERT_FALSE(Add("North", "192.0.2.10").IsEmpty());
    ASSERT_FALSE(
        m_pMgr->AddNVRByIPServer("Remote", 8000, "admin", "12345", "192.0.2.99", "SN-REMOTE").IsEmpty());

    struct Case
    {
        const char* m_pName;
        const char* m_pAddress;
        uint16_t m_uPort;
        const char* m_pUser;
        const char* m_pPwd;
    };
    // Each entry breaks one rule and is otherwise valid, so the refusal has a single cause. The
    // first one, for example, takes the name North but uses the free address 192.0.2.11.
    const Case refused[] = {
        {"North", "192.0.2.11", 8000, "admin", "12345"},  // name taken
        {"South", "192.0.2.10", 8000, "admin", "12345"},  // address and port taken
        {"Remote", "192.0.2.12", 8000, "admin", "12345"}, // name of the IP-server NVR
        {"", "192.0.2.13", 8000, "admin", "12345"},       {"South", "", 8000, "admin", "12345"},
        {"South", "192.0.2.13", 8000, "", "12345"},       {"South", "192.0.2.13", 8000, "admin", ""},
    };
    // Both ways of adding share the rules, so each of the seven entries is refused twice, once as
    // an address and once as a host name.
    for (const Case& c : refused)
    {
        EXPECT_TRUE(
            m_pMgr->AddNVRByAddress(c.m_pName, c.m_pAddress, c.m_uPort, c.m_pUser, c.m_pPwd).IsEmpty())
            << c.m_pName << " " << c.m_pAddress;
        EXPECT_TRUE(
            m_pMgr->AddNVRByHostName(c.m_pName, c.m_pAddress, c.m_uPort, c.m_pUser, c.m_pPwd).IsEmpty());
    }
    // Names are unique across login types: North was added by address and still blocks an NVR
    // behind an IP server. The next call has a free name and fails on its empty identifier alone.
    EXPECT_TRUE(m_pMgr->AddNVRByIPServer("North", 8000, "admin", "12345", "192.0.2.99", "SN-2").IsEmpty());
    EXPECT_TRUE(m_pMgr->AddNVRByIPServer("Other", 8000, "admin", "12345", "192.0.2.99", "").IsEmpty());
    EXPECT_EQ(2u, StoredNvrRows().size());

    // the same address on another port is another NVR
    CHandle<CNVR> south = Add("South", "192.0.2.10", 8001);
    ASSERT_FALSE(south.IsEmpty());
    EXPECT_EQ(3u, StoredNvrRows().size());
    // The three lookups must lead to the same NVR as the handle that the add returned.
    EXPECT_TRUE(south == m_pMgr->GetNVRByAddress("192.0.2.10", 8001));
    EXPECT_TRUE(south == m_pMgr->GetNVRByLSH(south->GetInfo()->LSH));
    EXPECT_TRUE(south == m_pMgr->GetNVRByName("South"));
    EXPECT_TRUE(m_pMgr->GetNVRByAddress("192.0.2.10", 8002).IsEmpty());
    // the IP-server NVR has an empty address, which never matches
    EXPECT_TRUE(m_pMgr->GetNVRByAddress("", 8000).IsEmpty());
    // Indexes start at zero and follow the order of adding: North is 0, Remote 1 and South 2.
    // Index 3 is one past the end and gives an empty handle.
    EXPECT_TRUE(m_pMgr->GetNVR(3).IsEmpty());
    EXPECT_TRUE(south == m_pMgr->GetNVR(2));
}

TEST_F(NVRTest, RowsSurviveARestartAndTheIPServerRowKeepsItsFields)
{
    Add("North", "192.0.2.10");
    m_pMgr->AddNVRByIPServer("Remote", 8010, "viewer", "secret", "192.0.2.99", "SN-REMOTE");
    // Release empties the list in memory but leaves the rows, which is what makes the following
    // Init a restart.
    m_pMgr->Release();
    std::vector<CHandle<CNVR>> none;
    m_pMgr->GetNVRs(none);
    EXPECT_TRUE(none.empty());

    m_pMgr->Init();
    // Loading keeps the order in which the NVRs were added, so index 0 is North and index 1 is
    // Remote.
    std::vector<CHandle<CNVR>> nvrs;
    m_pMgr->GetNVRs(nvrs);
    ASSERT_EQ(2u, nvrs.size());
    EXPECT_STREQ("North", nvrs[0]->GetInfo()->Name);
    const tagNVRData* remote = nvrs[1]->GetInfo();
    EXPECT_STREQ("Remote", remote->Name);
    // An NVR behind an IP server has no address of its own until a login has looked it up, and
    // none took place here.
    EXPECT_STREQ("", remote->Address);
    EXPECT_STREQ("viewer", remote->UserName);
    EXPECT_STREQ("secret", remote->UserPwd);
    EXPECT_EQ(8010, remote->Port);
    EXPECT_STREQ("192.0.2.99", remote->IPServerAddr);
    EXPECT_EQ(CNVR::LOGIN_BY_IP_SERVER, remote->LoginType);
    EXPECT_STREQ("SN-REMOTE", remote->IDForLoginIPServer);
}

TEST_F(NVRTest, StartUpSealsPasswordsAnOlderVersionLeftClear)
{
    // The manager has to be empty before the row goes in, because it is the loading in Init that
    // finds and seals the clear password.
    m_pMgr->Release();
    int lsh = -1;
    // Plain SQL goes round the manager, which would have sealed the password on an add. The key of
    // the new row comes back in lsh.
    ASSERT_TRUE(InsertSQL("INSERT INTO TInfo_NVR (Name, Address, UserName, UserPwd, Port) VALUES "
                          "('Old', '192.0.2.40', 'admin', 'left clear', 8000);",
                          {}, lsh));
    m_pMgr->Init();
    std::string stored;
    // Reads the column itself, since the object hands out the clear text and could not show
    // whether the row was sealed.
    ASSERT_TRUE(QueryRows("SELECT UserPwd FROM TInfo_NVR WHERE (LSH = ?);", {lsh},
                          [&stored](const CSQLite3Recordset& rs) { stored = rs.GetString(0); }));
    EXPECT_TRUE(CSecretStore::IsCurrentForm(stored)) << stored;
    const CHandle<CNVR> nvr = m_pMgr->GetNVRByLSH(lsh);
    ASSERT_FALSE(nvr.IsEmpty());
    // Sealing changes only the stored form; the loaded object still has to give the password that
    // Login needs.
    EXPECT_STREQ("left clear", nvr->GetInfo()->UserPwd);
}

TEST_F(NVRTest, ModifyKeepsNamesAndAddressesUnique)
{
    CHandle<CNVR> north = Add("North", "192.0.2.10");
    CHandle<CNVR> south = Add("South", "192.0.2.20");

    // Four refusals with one cause each: the name of North, the address and port of North, an
    // empty user name, and the name of North again by way of an IP server.
    EXPECT_FALSE(south->ModifyByAddress("North", "192.0.2.21", 8000, "admin", "12345"));
    EXPECT_FALSE(south->ModifyByHostName("South", "192.0.2.10", 8000, "admin", "12345"));
    EXPECT_FALSE(south->ModifyByAddress("South", "192.0.2.21", 8000, "", "12345"));
    EXPECT_FALSE(south->ModifyByIPServer("North", 8000, "admin", "12345", "192.0.2.99", "SN"));
    // A refused change must leave the object as it was, not half updated.
    EXPECT_STREQ("192.0.2.20", south->GetInfo()->Address);

    // its own current values, and another NVR's address on another port, are fine
    EXPECT_TRUE(south->ModifyByAddress("South", "192.0.2.20", 8000, "admin", "12345"));
    EXPECT_TRUE(south->ModifyByHostName("South", "192.0.2.10", 8001, "operator", "pw"));
    // Reloading makes the checks below read what the last change wrote to the row, not what the
    // object kept in memory.
    m_pMgr->Release();
    m_pMgr->Init();
    const tagNVRData* stored = m_pMgr->GetNVRByName("South")->GetInfo();
    EXPECT_STREQ("192.0.2.10", stored->Address);
    EXPECT_EQ(8001, stored->Port);
    EXPECT_STREQ("operator", stored->UserName);
    EXPECT_STREQ("pw", stored->UserPwd);
    // The login type follows the method used for the last accepted change, here ModifyByHostName
    // after ModifyByAddress.
    EXPECT_EQ(CNVR::LOGIN_BY_HOST_NAME, stored->LoginType);
}

TEST_F(NVRTest, ALoggedInNVRRefusesAddressChangesButTakesAnIPServer)
{
    AddWorldDevice(DeviceKind::NVR, "192.0.2.10", 8000);
    CHandle<CNVR> north = Add("North", "192.0.2.10");
    ASSERT_TRUE(north->Login());

    // The address is fixed while a session is open, and the refusal covers the whole call: the new
    // name is not taken over either.
    EXPECT_FALSE(north->ModifyByAddress("Renamed", "192.0.2.11", 8000, "admin", "12345"));
    EXPECT_STREQ("North", north->GetInfo()->Name);
    // The change to an IP server is accepted during a session, but Address keeps the value the
    // session was opened with.
    EXPECT_TRUE(north->ModifyByIPServer("Renamed", 8000, "admin", "12345", "192.0.2.99", "SN"));
    EXPECT_STREQ("Renamed", north->GetInfo()->Name);
    EXPECT_STREQ("192.0.2.10", north->GetInfo()->Address);
}

TEST_F(NVRTest, LoginOverTheWorld)
{
    AddWorldDevice(DeviceKind::NVR, "192.0.2.10", 8000, -1, "NVR-SERIAL-1");
    AddWorldDevice(DeviceKind::Encoder, "192.0.2.30", 8000);
    QuadrelSim::DeviceSetup hidden;
    hidden.kind = DeviceKind::NVR;
    hidden.address = "192.0.2.40";
    hidden.users.push_back({"admin", "12345"});
    // This device exists but does not answer, whereas nothing at all stands at 192.0.2.50. Both
    // must end in the same connect error.
    hidden.reachable = false;
    QuadrelSim::AddDevice(hidden);
    // an unreachable device costs the connect time-out of world time
    QuadrelSim::SetClockScale(1000.0);

    struct Case
    {
        const char* m_pName;
        const char* m_pAddress;
        const char* m_pPassword;
        uint64_t m_ulError;
    };
    // The expected code joins the source of the error with its number. The first three come from
    // the device SDK; the encoder is turned down by the program itself, hence ERR_SOURCE_SELF.
    const Case cases[] = {
        {"wrong password", "192.0.2.10", "wrong", ResourceError(ERR_SOURCE_SDK, QDR_ERR_PASSWORD)},
        {"nobody there", "192.0.2.50", "12345", ResourceError(ERR_SOURCE_SDK, QDR_ERR_CONNECT)},
        {"unreachable", "192.0.2.40", "12345", ResourceError(ERR_SOURCE_SDK, QDR_ERR_CONNECT)},
        {"an encoder", "192.0.2.30", "12345", ResourceError(ERR_SOURCE_SELF, 0x50109)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_pName);
        // The label of the case doubles as the NVR's name, and the part after the loop finds the
        // first NVR by it. The addresses differ because two NVRs may not share address and port.
        CHandle<CNVR> nvr = Add(c.m_pName, c.m_pAddress, 8000, c.m_pPassword);
        ASSERT_FALSE(nvr.IsEmpty());
        // Taken after the add, so the snapshot already holds the new NVR and any later difference
        // is due to the login.
        const std::vector<tagNVRData> before = StoredNvrRows();
        CLinkEventLog<CNVR> events(nvr);
        EXPECT_FALSE(nvr->Login());
        EXPECT_FALSE(nvr->IsLogin());
        EXPECT_EQ(-1, nvr->GetUserID());
        EXPECT_EQ(c.m_ulError, nvr->GetErrorCode());
        EXPECT_TRUE(events.m_vecEvents.empty());
        // Zero also for the encoder, so a device of the wrong kind leaves no session open behind
        // it.
        EXPECT_EQ(0, QuadrelSim::SessionCount());
        const std::vector<tagNVRData> after = StoredNvrRows();
        // Fatal, because the loop below indexes both vectors by the size of the first.
        ASSERT_EQ(before.size(), after.size());
        for (size_t i = 0; i < before.size(); ++i)
            EXPECT_TRUE(SameRow(before[i], after[i])) << i;
    }

    // the operator corrects the password of the first one
    CHandle<CNVR> right = m_pMgr->GetNVRByName("wrong password");
    ASSERT_TRUE(right->ModifyByAddress("right password", "192.0.2.10", 8000, "admin", "12345"));
    CLinkEventLog<CNVR> events(right);
    ASSERT_TRUE(right->Login());
    EXPECT_TRUE(right->IsLogin());
    EXPECT_EQ(std::vector<int>{CNVR::EVENT_LOGIN}, events.m_vecEvents);
    EXPECT_TRUE(right == m_pMgr->GetNVRByUserID(right->GetUserID()));
    // The identifier was empty until now; the login filled it with the serial number of the
    // device.
    EXPECT_TRUE(right == m_pMgr->GetNVRByIdentifier("NVR-SERIAL-1"));
    // the serial number is stored once; a second login writes nothing and calls nothing
    EXPECT_EQ(1, QueryValue("SELECT COUNT(*) FROM TInfo_NVR WHERE Identifier = 'NVR-SERIAL-1';"));
    const int logins = QuadrelSim::CountCalls("QDR_Login_V30");
    EXPECT_TRUE(right->Login());
    EXPECT_EQ(logins, QuadrelSim::CountCalls("QDR_Login_V30"));

    right->Logout();
    EXPECT_EQ((std::vector<int>{CNVR::EVENT_LOGIN, CNVR::EVENT_LOGOUT_BEGIN, CNVR::EVENT_LOGOUT}),
              events.m_vecEvents);
    EXPECT_EQ(0, QuadrelSim::SessionCount());
    // Logging out twice is harmless but not silent: the second call raises EVENT_LOGOUT_BEGIN and
    // stops there, which makes four events in all.
    right->Logout();
    EXPECT_EQ(CNVR::EVENT_LOGOUT_BEGIN, events.m_vecEvents.back());
    EXPECT_EQ(4u, events.m_vecEvents.size());
}

TEST_F(NVRTest, MinorVersionAndTheSecondRowOfOneNVR)
{
    QuadrelSim::DeviceSetup setup;
    setup.kind = DeviceKind::NVR;
    setup.address = "192.0.2.10";
    setup.serial = "NVR-SERIAL-1";
    setup.softwareVersion = 0x04010002;
    setup.users.push_back({"admin", "12345"});
    QuadrelSim::AddDevice(setup);
    // The same setup on a second port gives one serial number at two addresses, as when one NVR is
    // entered twice.
    setup.port = 8001;
    QuadrelSim::AddDevice(setup);

    CHandle<CNVR> first = Add("First", "192.0.2.10");
    // The answer depends on the version reported by the device, so it is false until the first
    // login.
    EXPECT_FALSE(first->HasMinorVersion());
    ASSERT_TRUE(first->Login());
    EXPECT_TRUE(first->HasMinorVersion());

    CHandle<CNVR> second = Add("Second", "192.0.2.10", 8001);
    // Address and port are free, so the add went through; only the login reveals a serial number
    // that First already holds. Its session is closed again, leaving the one of First, and the
    // identifier is not stored.
    EXPECT_FALSE(second->Login());
    EXPECT_EQ(ResourceError(ERR_SOURCE_SELF, 0x5010A), second->GetErrorCode());
    EXPECT_EQ(1, QuadrelSim::SessionCount());
    EXPECT_STREQ("", second->GetInfo()->Identifier);
}

TEST_F(NVRTest, LoginThroughAnIPServer)
{
    QuadrelSim::DeviceSetup server;
    server.kind = DeviceKind::IPServer;
    server.address = "192.0.2.99";
    server.port = 7071;
    QuadrelSim::AddDevice(server);
    QuadrelSim::DeviceSetup nvr;
    nvr.kind = DeviceKind::NVR;
    nvr.address = "192.0.2.10";
    nvr.serial = "NVR-SERIAL-1";
    nvr.users.push_back({"admin", "12345"});
    // The registration has to name the address and port of the server above; the last value is the
    // identifier by which the NVR is looked up.
    nvr.registrations.push_back({"192.0.2.99", 7071, "north-nvr"});
    QuadrelSim::AddDevice(nvr);

    CHandle<CNVR> byName =
        m_pMgr->AddNVRByIPServer("By name", 8000, "admin", "12345", "192.0.2.99", "north-nvr");
    ASSERT_TRUE(byName->Login());
    // The login asked the server for north-nvr and stored the address it got, which was empty
    // before.
    EXPECT_STREQ("192.0.2.10", byName->GetInfo()->Address);
    byName->Logout();

    CHandle<CNVR> unknown =
        m_pMgr->AddNVRByIPServer("Unknown", 8000, "admin", "12345", "192.0.2.99", "nobody");
    EXPECT_FALSE(unknown->Login());
    EXPECT_EQ(ResourceError(ERR_SOURCE_SDK, QDR_ERR_NOT_REGISTERED), unknown->GetErrorCode());
    // A failed lookup leaves the address empty, so nothing is stored that a later login could take
    // for a result.
    EXPECT_STREQ("", unknown->GetInfo()->Address);
}

TEST_F(NVRTest, LoginByHostNameTakesTheFirstResolvedAddress)
{
    // whichever family the resolver puts first, an NVR answers there
    AddWorldDevice(DeviceKind::NVR, "127.0.0.1", 8000, -1, "NVR-LOCAL");
    AddWorldDevice(DeviceKind::NVR, "0000:0000:0000:0000:0000:0000:0000:0001", 8000, -1, "NVR-LOCAL");
    CHandle<CNVR> local = m_pMgr->AddNVRByHostName("Local", "localhost", 8000, "admin", "12345");
    ASSERT_TRUE(local->Login());
    // The host name stays in the field, unlike with an IP server, so the next login can resolve it
    // anew.
    EXPECT_STREQ("localhost", local->GetInfo()->Address);
    EXPECT_STREQ("NVR-LOCAL", local->GetInfo()->Identifier);
}

TEST_F(NVRTest, RemovalEmptiesEveryCopyLogsOutAndDropsTheRowsThatNameIt)
{
    AddWorldDevice(DeviceKind::NVR, "192.0.2.10", 8000);
    CHandle<CNVR> north = Add("North", "192.0.2.10");
    CHandle<CNVR> south = Add("South", "192.0.2.20");
    // The keys are copied now because the handle to the removed NVR can no longer be read when the
    // rows are checked.
    const int32_t northLSH = north->GetInfo()->LSH;
    const int32_t southLSH = south->GetInfo()->LSH;
    ASSERT_TRUE(north->Login());

    tagChannelData onNorth;
    onNorth.DeviceLSH = 7;
    onNorth.NVRLSH = northLSH;
    CChannelDataProcess::Insert(onNorth);
    // The copy differs in its NVR only. Insert gives each record its own LSH, by which the queries
    // below tell the two rows apart.
    tagChannelData onSouth = onNorth;
    onSouth.NVRLSH = southLSH;
    CChannelDataProcess::Insert(onSouth);
    ALARM_GUARD_DATA armedNorth;
    armedNorth.NVRLSH = northLSH;
    CAlarmGuardDataProcess::Insert(armedNorth);
    ALARM_GUARD_DATA armedSouth;
    armedSouth.NVRLSH = southLSH;
    CAlarmGuardDataProcess::Insert(armedSouth);

    // a handle made apart from the manager's is not in the list
    CHandle<CNVR> stranger(north.Pin(), true);
    // Neither call may remove anything: the first handle is not the manager's, and index 7 is
    // beyond the two NVRs.
    m_pMgr->RemoveNVR(stranger);
    m_pMgr->RemoveNVR(7u);
    EXPECT_FALSE(north.IsEmpty());

    // Copies of a handle share their target, so removal through one must empty the other too.
    CHandle<CNVR> copy = north;
    CLinkEventLog<CNVR> events(copy);
    m_pMgr->RemoveNVR(north);
    EXPECT_TRUE(north.IsEmpty());
    EXPECT_TRUE(copy.IsEmpty());
    EXPECT_THROW((void)copy->GetInfo(), CHandleException);
    // The log holds the single event -1: although the NVR was logged in, removal ends the session
    // without the logout events that Logout raises.
    EXPECT_EQ(std::vector<int>{-1}, events.m_vecEvents);
    EXPECT_EQ(0, QuadrelSim::SessionCount());
    // An emptied handle is found nowhere, and South moves up from index 1 to 0. Code that keeps
    // indexes across a removal would hit the wrong NVR.
    EXPECT_EQ(-1, m_pMgr->IndexOfNVR(copy));
    EXPECT_EQ(0, m_pMgr->IndexOfNVR(south));

    EXPECT_EQ(0, QueryValue("SELECT COUNT(*) FROM TInfo_NVR WHERE LSH = ?;", {northLSH}));
    // The channel row outlives its NVR with the reference set to -1, whereas the alarm-guard row
    // is deleted. The rows that name South stay untouched in both tables.
    EXPECT_EQ(-1, QueryValue("SELECT NVRLSH FROM TInfo_Channel WHERE LSH = ?;", {onNorth.LSH}));
    EXPECT_EQ(southLSH, QueryValue("SELECT NVRLSH FROM TInfo_Channel WHERE LSH = ?;", {onSouth.LSH}));
    EXPECT_EQ(0, QueryValue("SELECT COUNT(*) FROM TInfo_AlarmGuard WHERE NVRLSH = ?;", {northLSH}));
    EXPECT_EQ(1, QueryValue("SELECT COUNT(*) FROM TInfo_AlarmGuard WHERE NVRLSH = ?;", {southLSH}));

    // a later NVR starts clean even if it were to get the same key
    CHandle<CNVR> later = Add("Later", "192.0.2.30");
    EXPECT_EQ(0, QueryValue("SELECT COUNT(*) FROM TInfo_Channel WHERE NVRLSH = ?;", {later->GetInfo()->LSH}));
}

TEST_F(NVRTest, ListIsWalkedWhileAnotherThreadAddsAndRemoves)
{
    // The walker only reads the list: objects removed meanwhile are not dereferenced.
    std::atomic<bool> stop{false};
    std::thread walker(
        [this, &stop]
        {
            std::vector<CHandle<CNVR>> copy;
            while (!stop)
            {
                m_pMgr->GetNVRs(copy);
                // The list can change between two calls, so the walk ends at the first empty
                // handle and not at a size taken earlier.
                for (unsigned i = 0;; ++i)
                {
                    CHandle<CNVR> nvr = m_pMgr->GetNVR(i);
                    if (nvr.IsEmpty())
                        break;
                    // The result does not matter; the call is there to read the list while the
                    // other thread changes it.
                    m_pMgr->IndexOfNVR(nvr);
                }
            }
        });
    for (int i = 0; i < 20; ++i)
    {
        CHandle<CNVR> nvr = Add("NVR " + std::to_string(i), "192.0.2." + std::to_string(i + 1));
        ASSERT_FALSE(nvr.IsEmpty());
        // The ten even numbers from 0 to 18 are removed at once, which leaves ten NVRs in the list
        // and ten rows.
        if (i % 2 == 0)
            m_pMgr->RemoveNVR(nvr);
    }
    stop = true;
    // The walker uses stop and the fixture by reference, so it has to end before either goes away.
    walker.join();
    std::vector<CHandle<CNVR>> nvrs;
    m_pMgr->GetNVRs(nvrs);
    EXPECT_EQ(10u, nvrs.size());
    EXPECT_EQ(10u, StoredNvrRows().size());
}
