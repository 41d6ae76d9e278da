// Names and keys as the rows keep them, across every kind of object the operator names: a name the
// field would keep nothing of is no name, and an object whose row could not be written is not made.

#include "AcceptingErrorHandler.h"
#include "DataProcess/CNVRDataProcess.h"
#include "DataProcess/CUserDataProcess.h"
#include "GroupTestFixture.h"
#include "InfoMgr/CEmap.h"
#include "InfoMgr/CEmapMgr.h"
#include "InfoMgr/CHotSpot.h"
#include "InfoMgr/CHotZone.h"
#include "InfoMgr/CSMS.h"
#include "InfoMgr/NVRMgr/CNVR.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "InfoMgr/UserMgr/CPasswordHash.h"
#include "InfoMgr/UserMgr/CUser.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "InfoMgr/UserMgr/UserRights.h"
#include "Public/CError.h"
#include "Public/CErrorHandleCenter.h"
#include "Public/CErrorImpl.h"

#include <sodium.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Vexmira;

// One object of every named kind: a signed-in super user with one operator, a device, an NVR, a
// server, a group with a camera on a map with a hot spot and a hot zone.
class NameAsStoredTest : public CGroupFixture
{
protected:
    // The order is fixed by what each object needs: the stream needs a group and a channel of the
    // device, the map needs the group, and the hot spot needs the stream. Each step is asserted,
    // so a failure shows up where it happens and not later as an empty handle.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CGroupFixture::SetUp());
        // Password hashing is slow on purpose. The smallest limits libsodium allows keep the tests
        // quick, and they have to be set before the first user is registered.
        CPasswordHash::SetLimits(crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN);
        Users()->Init();
        ASSERT_NE(nullptr, Users()->RegisterSuperUser("root", "pw"));
        ASSERT_NE(nullptr, Users()->AddUser("alice", "pw", USER_LEVEL_OPERATOR));
        NVRs()->Init();

        m_hDevice = AddHandDevice("device", 1);
        ASSERT_FALSE(m_hDevice.IsEmpty());
        m_hNVR = NVRs()->AddNVRByAddress("nvr", "192.0.2.50", PORT, "admin", "pw");
        ASSERT_FALSE(m_hNVR.IsEmpty());
        m_hServer = Servers()->AddSMS("server", "192.0.2.60", 554);
        ASSERT_FALSE(m_hServer.IsEmpty());
        m_hGroup = Groups()->AddGroup("group");
        ASSERT_FALSE(m_hGroup.IsEmpty());
        m_hStream = m_hGroup->AddStream(ChannelsOf(m_hDevice)[0], static_cast<unsigned>(-1));
        ASSERT_FALSE(m_hStream.IsEmpty());
        m_hEmap = Emaps()->AddEmap(m_hGroup, "/maps/group.png");
        ASSERT_FALSE(m_hEmap.IsEmpty());
        m_hHotSpot = m_hEmap->AddHotSpot(m_hStream);
        ASSERT_FALSE(m_hHotSpot.IsEmpty());
        m_hHotZone = m_hEmap->AddHotZone("zone", 1, 2, 3, 0, -1);
        ASSERT_FALSE(m_hHotZone.IsEmpty());
    }

    // Undoes SetUp in reverse: the handler and the hash limits belong to this class and go before
    // the base fixture is taken down.
    void TearDown() override
    {
        // The centre was given the address of a member, which must not stay registered once the
        // fixture is destroyed. The flag limits this to tests that called AcceptErrors.
        if (m_bHandlerRegistered)
            CSingleton<CErrorHandleCenter>::GetInstance()->Unregister(&m_handler);
        CPasswordHash::ResetLimits();
        CGroupFixture::TearDown();
    }

    static CUserMgr* Users() { return CSingleton<CUserMgr>::GetInstance(); }
    static CNVRMgr* NVRs() { return CSingleton<CNVRMgr>::GetInstance(); }
    static CEmapMgr* Emaps() { return CSingleton<CEmapMgr>::GetInstance(); }

    // Called only by a test that expects errors. The handler counts them in m_iCount, which lets
    // the test check that each failure was reported once.
    void AcceptErrors()
    {
        CSingleton<CErrorHandleCenter>::GetInstance()->Register(&m_handler);
        m_bHandlerRegistered = true;
    }

    // Every stored name of the named kinds, "table:name", in a fixed order.
    static std::vector<std::string> StoredNames()
    {
        std::vector<std::string> vecNames;
        // A table name cannot be bound as an SQL parameter, so it is joined into the text; the
        // names are constants from this list.
        for (const char* table : {"TInfo_User", "TInfo_Device", "TInfo_NVR", "TInfo_SMS", "TInfo_Group",
                                  "TInfo_Stream", "TInfo_Emap", "TInfo_HotSpot", "TInfo_HotZone"})
        {
            // Without ORDER BY the order of rows is not guaranteed, and two snapshots of the same
            // data could then differ.
            QueryRows(std::string("SELECT Name FROM ") + table + " ORDER BY LSH;", {},
                      [&](const CSQLite3Recordset& rs)
                      { vecNames.push_back(std::string(table) + ":" + rs.GetString(0)); });
        }
        return vecNames;
    }

    CAcceptingHandler m_handler;
    bool m_bHandlerRegistered = false;
    CHandle<CDevice> m_hDevice;
    CHandle<CNVR> m_hNVR;
    CHandle<CSMS> m_hServer;
    CHandle<CGroup> m_hGroup;
    CHandle<CStream> m_hStream;
    CHandle<CEmap> m_hEmap;
    CHandle<CHotSpot> m_hHotSpot;
    CHandle<CHotZone> m_hHotZone;
};

// Both names have a length above zero, so a plain test for an empty string would let them through;
// the check has to look at what the field would keep. The length 5 in the second is needed because
// a string built from the literal alone would end at the zero byte.
TEST_F(NameAsStoredTest, NameCutToNothingIsRefusedLikeAnEmptyOne)
{
    // Longer than every name field and made of continuation bytes only, so the cut on a character
    // boundary keeps nothing; or a zero byte first, so the field reads empty.
    const std::vector<std::pair<const char*, std::string>> names = {
        {"continuation bytes", std::string(300, '\x80')},
        {"zero byte first", std::string("\0name", 5)},
    };
    // Fetched once and used by the rename lambda in both rounds; the adds that are refused in
    // between do not touch this user.
    CUser* pAlice = Users()->GetUserByName("alice");
    ASSERT_NE(nullptr, pAlice);
    // Taken once for both rounds. As nothing may be accepted, the second round must still find the
    // state from before the first.
    const std::vector<std::string> vecBefore = StoredNames();
    for (const auto& [label, given] : names)
    {
        SCOPED_TRACE(label);
        // The lambdas below capture it, and clang 14 cannot capture a structured binding.
        const std::string& name = given;
        struct Case
        {
            const char* label;
            // True means that the name was taken: a user pointer that is not null, a handle that
            // is not empty, or a rename that reports success.
            std::function<bool()> accepted;
        };
        const std::vector<Case> cases = {
            {"add user", [&] { return Users()->AddUser(name, "pw", USER_LEVEL_OPERATOR) != nullptr; }},
            {"rename user", [&] { return pAlice->SetName(name); }},
            {"add device by address",
             [&] {
                 return !Manager()->AddDeviceByAddress(name, "192.0.2.70", PORT, "admin", "pw", "").IsEmpty();
             }},
            {"add device by host name",
             [&] {
                 return !Manager()
                             ->AddDeviceByHostName(name, "cam.example", PORT, "admin", "pw", "")
                             .IsEmpty();
             }},
            {"add device through a server",
             [&] {
                 return !Manager()
                             ->AddDeviceByIPServer(name, "admin", "pw", "192.0.2.200", 7071, "id", 2, "")
                             .IsEmpty();
             }},
            {"add made-up device",
             [&] {
                 return !Manager()->AddCompanyDevice(name, "192.0.2.71", PORT, "admin", "pw", 3, 1).IsEmpty();
             }},
            {"rename device by address",
             [&] { return m_hDevice->ModifyByAddress(name, "192.0.2.72", PORT, "admin", "pw", ""); }},
            {"rename device by host name",
             [&] { return m_hDevice->ModifyByHostName(name, "cam.example", PORT, "admin", "pw", ""); }},
            {"rename device through a server", [&]
             { return m_hDevice->ModifyByIPServer(name, "admin", "pw", "192.0.2.200", 7071, "id", 2, ""); }},
            {"rename made-up device",
             [&] { return m_hDevice->Modify(name, "192.0.2.1", PORT, "admin", "pw", 3, 1); }},
            {"add NVR by address",
             [&] { return !NVRs()->AddNVRByAddress(name, "192.0.2.73", PORT, "admin", "pw").IsEmpty(); }},
            {"add NVR by host name",
             [&] { return !NVRs()->AddNVRByHostName(name, "nvr.example", PORT, "admin", "pw").IsEmpty(); }},
            {"add NVR through a server", [&]
             { return !NVRs()->AddNVRByIPServer(name, PORT, "admin", "pw", "192.0.2.200", "id").IsEmpty(); }},
            {"rename NVR by address",
             [&] { return m_hNVR->ModifyByAddress(name, "192.0.2.50", PORT, "admin", "pw"); }},
            {"rename NVR by host name",
             [&] { return m_hNVR->ModifyByHostName(name, "nvr.example", PORT, "admin", "pw"); }},
            {"rename NVR through a server",
             [&] { return m_hNVR->ModifyByIPServer(name, PORT, "admin", "pw", "192.0.2.200", "id"); }},
            {"add server", [&] { return !Servers()->AddSMS(name, "192.0.2.74", 554).IsEmpty(); }},
            {"rename server", [&] { return m_hServer->SetName(name); }},
            {"add group", [&] { return !Groups()->AddGroup(name).IsEmpty(); }},
            {"rename group", [&] { return m_hGroup->SetName(name); }},
            {"rename camera", [&] { return m_hStream->SetName(name); }},
            {"rename e-map", [&] { return m_hEmap->SetName(name); }},
            {"rename hot spot", [&] { return m_hHotSpot->SetName(name); }},
            {"rename hot zone", [&] { return m_hHotZone->SetName(name); }},
        };
        for (const Case& c : cases)
        {
            SCOPED_TRACE(c.label);
            EXPECT_FALSE(c.accepted());
        }
        // One comparison covers both kinds of mistake: an add that went through makes the list
        // longer, and a rename that went through changes an entry.
        EXPECT_EQ(vecBefore, StoredNames());
    }
    // The rows alone would miss a rename that changed the object in memory and then failed to
    // store it. Camera, map and hot spot are left out here because SetUp gave them no name to
    // compare with.
    EXPECT_STREQ("alice", pAlice->GetUserData()->Name);
    EXPECT_STREQ("device", m_hDevice->GetInfo()->Name);
    EXPECT_STREQ("nvr", m_hNVR->GetInfo()->Name);
    EXPECT_STREQ("server", m_hServer->GetInfo()->Name);
    EXPECT_STREQ("group", m_hGroup->GetInfo()->Name);
    EXPECT_STREQ("zone", m_hHotZone->GetInfo().Name);
}

// Each case runs the same add twice, first with a trigger that refuses the row and then without
// it. The second run shows that the arguments were valid and that the failed attempt left nothing
// behind, such as a name that counts as taken.
TEST_F(NameAsStoredTest, ObjectWhoseRowCannotBeWrittenIsNotMade)
{
    // Has to come before the first refused insert, so that the handler sees every failure counted
    // below.
    AcceptErrors();
    struct Case
    {
        const char* label;
        const char* table;
        std::function<bool()> made;
        // Counts what the manager holds in memory, since the table cannot show an object that was
        // kept without a row.
        std::function<size_t()> count;
    };
    // The three NVR cases share one table and one manager, and each leaves its NVR behind after
    // the second run. They therefore use different names and addresses, or the next case would be
    // refused as a duplicate.
    const std::vector<Case> cases = {
        {"NVR by address", "TInfo_NVR",
         [] { return !NVRs()->AddNVRByAddress("nvr 1", "192.0.2.80", PORT, "admin", "pw").IsEmpty(); },
         []
         {
             std::vector<CHandle<CNVR>> vec;
             NVRs()->GetNVRs(vec);
             return vec.size();
         }},
        {"NVR by host name", "TInfo_NVR",
         [] { return !NVRs()->AddNVRByHostName("nvr 2", "nvr.example", PORT, "admin", "pw").IsEmpty(); },
         []
         {
             std::vector<CHandle<CNVR>> vec;
             NVRs()->GetNVRs(vec);
             return vec.size();
         }},
        {"NVR through a server", "TInfo_NVR",
         []
         { return !NVRs()->AddNVRByIPServer("nvr 3", PORT, "admin", "pw", "192.0.2.200", "id").IsEmpty(); },
         []
         {
             std::vector<CHandle<CNVR>> vec;
             NVRs()->GetNVRs(vec);
             return vec.size();
         }},
        {"server", "TInfo_SMS", [] { return !Servers()->AddSMS("new server", "192.0.2.81", 554).IsEmpty(); },
         []
         {
             std::vector<CHandle<CSMS>> vec;
             Servers()->GetAllSMS(vec);
             return vec.size();
         }},
        {"group", "TInfo_Group", [] { return !Groups()->AddGroup("new group").IsEmpty(); },
         []
         {
             std::vector<CHandle<CGroup>> vec;
             Groups()->GetAllGroups(vec);
             return vec.size();
         }},
        {"user", "TInfo_User", [] { return Users()->AddUser("bob", "pw", USER_LEVEL_OPERATOR) != nullptr; },
         []
         {
             std::vector<CUser*> vec;
             Users()->GetAllUsers(vec);
             return vec.size();
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        // Taken anew for each case, because earlier cases have added objects for good.
        const size_t uBefore = c.count();
        // RAISE(ABORT) makes the INSERT fail inside SQLite while reading still works, so the add
        // passes its own checks and fails only at writing the row.
        ASSERT_TRUE(ExecuteSQL(std::string("CREATE TRIGGER IF NOT EXISTS refuse_insert BEFORE INSERT ON ") +
                               c.table + " BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
        // The counter runs on through all cases, so the check compares with its value just before
        // the attempt.
        const int iErrors = m_handler.m_iCount;
        EXPECT_FALSE(c.made());
        EXPECT_EQ(iErrors + 1, m_handler.m_iCount.load()) << "the failure reaches the error-handling centre";
        // The count in memory must not move either, or the manager would offer an object that is
        // gone after a restart.
        EXPECT_EQ(uBefore, c.count());
        // Needed for the second attempt and for the next case: the trigger name is unique in the
        // whole database, and with IF NOT EXISTS a leftover trigger would silently stay on the old
        // table.
        ASSERT_TRUE(ExecuteSQL("DROP TRIGGER refuse_insert;"));
        // Once the table takes rows again, the same object is made with a real key.
        EXPECT_TRUE(c.made());
        EXPECT_EQ(uBefore + 1, c.count());
    }
    // No stored row has the key -1. A manager that kept an object after a failed insert could have
    // it listed under that key, so each one is asked for it.
    EXPECT_EQ(nullptr, Users()->GetUserByLSH(-1));
    EXPECT_TRUE(NVRs()->GetNVRByLSH(-1).IsEmpty());
    EXPECT_TRUE(Servers()->GetSMSByLSH(-1).IsEmpty());
    EXPECT_TRUE(Groups()->GetGroupByLSH(-1).IsEmpty());
}
