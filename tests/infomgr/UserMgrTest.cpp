/*
 * Tests accounts, logins and rights through the singleton user manager on a fresh database. Most
 * tests create the same three users, act as one of them by logging in, and compare the objects in
 * memory with rows read by direct SQL. Clear followed by Init stands for a program restart: it
 * ends the login and reloads the users from the tables. What a call may do depends on who is
 * logged in, so the order of logins inside a test is part of what it checks.
 */
#include "DataProcess/CSQLite3Recordset.h"
#include "DataProcess/DataProcessHelper.h"
#include "InfoMgr/UserMgr/CPasswordHash.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "InfoMgr/UserMgr/UserRights.h"
#include "InfoMgrTestFixture.h"
#include "Public/CError.h"

#include <sodium.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <thread>
#include <vector>

using namespace Vexmira;

namespace
{

// Gives each test an empty user list and cheap password hashing. The manager is a singleton that
// outlives the tests, so it is cleared both before and after each one.
class CUserMgrTest : public CInfoMgrFixture
{
protected:
    void SetUp() override
    {
        CInfoMgrFixture::SetUp();
        // The smallest work factor keeps the many hashes of these tests fast; one test checks the
        // program's own.
        CPasswordHash::SetLimits(crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN);
        Mgr().Clear();
        Mgr().Init();
    }

    void TearDown() override
    {
        Mgr().Clear();
        CPasswordHash::ResetLimits();
        CInfoMgrFixture::TearDown();
    }

    static CUserMgr& Mgr() { return *CSingleton<CUserMgr>::GetInstance(); }

    // The super user "root" (logged in), then administrator "adm" and operator "op".
    void MakeUsers()
    {
        // The registration has to come first: it logs root in, and AddUser is refused while nobody
        // is logged in. Tests that call this helper therefore start with root as the current user.
        ASSERT_NE(nullptr, Mgr().RegisterSuperUser("root", "rootpw"));
        ASSERT_NE(nullptr, Mgr().AddUser("adm", "admpw", USER_LEVEL_ADMINISTRATOR));
        ASSERT_NE(nullptr, Mgr().AddUser("op", "oppw", USER_LEVEL_OPERATOR));
        // Pointers into the list last only until the next addition.
        m_pAdmin = Mgr().GetUserByName("adm");
        // The numbers, unlike the pointer, stay usable after additions, restarts and even the
        // deletion of the user, for example to look for rows left behind.
        m_iAdminLsh = Mgr().GetUserByName("adm")->GetUserData()->LSH;
        m_iOperatorLsh = Mgr().GetUserByName("op")->GetUserData()->LSH;
    }

    // A permission row written directly, whether or not the user's level may hold it.
    static void AddRow(int user, int kind, int device, int stream)
    {
        // The arguments are bound in column order, which differs from the parameter order: kind is
        // the second parameter but the last value. A device or stream of -1 means that the row
        // names none.
        ASSERT_TRUE(
            ExecuteSQL("INSERT INTO TInfo_UserPermission (UserLSH, DeviceLSH, StreamLSH, PermissionType) "
                       "VALUES (?, ?, ?, ?);",
                       {user, device, stream, kind}));
    }

    static std::string QueryText(const std::string& sql, const CSQLiteParams& params)
    {
        // Without a matching row the result stays empty, so it looks the same as a stored empty
        // text. With several rows the last one wins.
        std::string text;
        QueryRows(sql, params, [&text](const CSQLite3Recordset& rs) { text = rs.GetString(0); });
        return text;
    }

    // Everything stored about users and rights, to show that a refusal changed nothing.
    static std::string Snapshot()
    {
        // Both queries are sorted, because otherwise equal tables could give different strings.
        // Login counts and times are included, so a refused login that still stamped the user
        // would be noticed. The loop bounds 6 and 4 must match the number of selected columns.
        std::string all;
        QueryRows("SELECT LSH, Name, Password, Type, LoginTimes, LastLoginTime FROM TInfo_User ORDER BY LSH;",
                  {},
                  [&all](const CSQLite3Recordset& rs)
                  {
                      for (int i = 0; i < 6; ++i)
                          all += rs.GetString(i) + "|";
                      all += "\n";
                  });
        QueryRows("SELECT UserLSH, DeviceLSH, StreamLSH, PermissionType FROM TInfo_UserPermission "
                  "ORDER BY UserLSH, PermissionType, DeviceLSH, StreamLSH;",
                  {},
                  [&all](const CSQLite3Recordset& rs)
                  {
                      for (int i = 0; i < 4; ++i)
                          all += rs.GetString(i) + "|";
                      all += "\n";
                  });
        return all;
    }

    // Counts the stored rows whether or not the user's level lets them take effect; HasRight is
    // the call that weighs both.
    static int64_t RightRows(int user)
    {
        return QueryValue("SELECT COUNT(*) FROM TInfo_UserPermission WHERE UserLSH = ?;", {user});
    }

    // Points into the manager's list and is not owned. It must not be used after a later AddUser
    // or Clear.
    CUser* m_pAdmin = nullptr;
    int m_iAdminLsh = -1;
    int m_iOperatorLsh = -1;
};

TEST_F(CUserMgrTest, FirstUserIsRegisteredAsLoggedInSuperUser)
{
    EXPECT_FALSE(Mgr().IsLoggedIn());
    EXPECT_EQ(nullptr, Mgr().GetLastLoginUser());
    // The refused empty name must leave the list empty, or the real registration below would no
    // longer be the first.
    EXPECT_EQ(nullptr, Mgr().RegisterSuperUser("", "pw"));

    CUser* pRoot = Mgr().RegisterSuperUser("root", "pw");
    ASSERT_NE(nullptr, pRoot);
    EXPECT_EQ(USER_DATA::SuperAdmin, pRoot->GetUserData()->Type);
    // Registration counts as the first login, which is why the login after the restart brings the
    // counter to 2.
    EXPECT_EQ(1, pRoot->GetUserData()->LoginTimes);
    EXPECT_GT(pRoot->GetUserData()->LastLoginTime, 0);
    USER_DATA current;
    ASSERT_TRUE(Mgr().GetCurrentUser(current));
    EXPECT_STREQ("root", current.Name);
    // The super user's level is stored as 0; administrators are 1 and operators 2.
    EXPECT_EQ(0, QueryValue("SELECT Type FROM TInfo_User WHERE Name = 'root';"));

    // Only the first user can be registered this way.
    EXPECT_EQ(nullptr, Mgr().RegisterSuperUser("other", "pw"));
    EXPECT_EQ(1, QueryValue("SELECT COUNT(*) FROM TInfo_User;"));

    // The next start finds it again.
    Mgr().Clear();
    Mgr().Init();
    EXPECT_FALSE(Mgr().IsLoggedIn());
    EXPECT_TRUE(Mgr().Login("root", "pw"));
    EXPECT_EQ(2, Mgr().GetUserByName("root")->GetUserData()->LoginTimes);
}

TEST_F(CUserMgrTest, PasswordIsStoredAsSaltedSlowHashOfTheWholeText)
{
    // At 80 characters the password is longer than the 64 tried below, so a version cut at 64
    // would be accepted if anything dropped the rest.
    const std::string longPassword(80, 'p');
    ASSERT_NE(nullptr, Mgr().RegisterSuperUser("root", longPassword));
    const std::string stored = QueryText("SELECT Password FROM TInfo_User WHERE Name = 'root';", {});
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // that the text begins with this prefix.
    EXPECT_EQ(0, stored.rfind("$argon2id$", 0)) << stored;
    EXPECT_EQ(std::string::npos, stored.find("pppp"));

    // Nothing typed is cut: the first 64 characters alone are not the password.
    EXPECT_FALSE(Mgr().Login("root", longPassword.substr(0, 64)));
    EXPECT_TRUE(Mgr().Login("root", longPassword));

    // Salted, and made with the interactive limits unless a test lowers them.
    std::string again;
    // The same password gives a different text because each hash gets its own random salt. Stored
    // hashes can therefore be verified but not compared for equality.
    ASSERT_TRUE(CPasswordHash::Make(longPassword, again));
    EXPECT_NE(stored, again);
    CPasswordHash::ResetLimits();
    std::string program;
    ASSERT_TRUE(CPasswordHash::Make("secret", program));
    // libsodium returns 0 here only if the hash was made with exactly these limits, so this checks
    // the cost that the program uses outside the tests.
    EXPECT_EQ(0, crypto_pwhash_str_needs_rehash(program.c_str(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                                crypto_pwhash_MEMLIMIT_INTERACTIVE));
}

TEST_F(CUserMgrTest, RefusedLoginsChangeNothing)
{
    MakeUsers();
    ASSERT_TRUE(Mgr().Login("op", "oppw"));
    // Taken after the successful login, since that login itself changes the counter and time of
    // "op".
    const std::string before = Snapshot();

    struct Case
    {
        const char* name;
        const char* password;
    };
    // Names and passwords are both case-sensitive: "OPPW" and "OP" fail just like an unknown name.
    // A failed attempt must also leave the earlier login in place, which the loop checks after
    // each case.
    const Case cases[] = {
        {"op", "wrong"}, {"op", "OPPW"}, {"op", ""}, {"nobody", "oppw"}, {"OP", "oppw"}, {"", "oppw"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.name) + " / " + c.password);
        EXPECT_FALSE(Mgr().Login(c.name, c.password));
        USER_DATA current;
        ASSERT_TRUE(Mgr().GetCurrentUser(current));
        EXPECT_STREQ("op", current.Name);
    }
    EXPECT_EQ(before, Snapshot());
}

TEST_F(CUserMgrTest, EmptyPasswordsAreRefusedAndAnEmptyStoredValueNeverMatches)
{
    // The refusal must not leave a half-made user behind: MakeUsers can register root only while
    // the list is empty.
    EXPECT_EQ(nullptr, Mgr().RegisterSuperUser("root", ""));
    EXPECT_EQ(0, Mgr().GetUserCount());
    MakeUsers();
    EXPECT_EQ(nullptr, Mgr().AddUser("nopw", "", USER_LEVEL_OPERATOR));
    EXPECT_EQ(nullptr, Mgr().GetUserByName("nopw"));
    EXPECT_FALSE(Mgr().GetUserByName("op")->SetPassword(""));

    struct Case
    {
        const char* name;
        CSQLiteValue stored;
    };
    const Case cases[] = {{"empty text", std::string()}, {"NULL", nullptr}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Written by SQL because AddUser and SetPassword refuse empty passwords. The reload that
        // follows makes the manager take up the stored value.
        ASSERT_TRUE(ExecuteSQL("UPDATE TInfo_User SET Password = ? WHERE Name = 'op';", {c.stored}));
        Mgr().Clear();
        Mgr().Init();
        // A stored value that is not a hash is compared as clear text, so an empty entry would
        // equal an empty stored password if that case were not refused separately.
        for (const char* typed : {"", "oppw", "x"})
            EXPECT_FALSE(Mgr().Login("op", typed)) << typed;
        EXPECT_FALSE(Mgr().IsLoggedIn());
    }
}

TEST_F(CUserMgrTest, LoginTakesAsLongForANameThatHasNoAccount)
{
    // A few milliseconds per check, so that the comparison stands out of the noise.
    CPasswordHash::SetLimits(3, 8u << 20);
    MakeUsers();
    // Interleaved, so that a change in the machine's load falls on both names alike.
    auto known = std::chrono::steady_clock::duration::max();
    auto unknown = known;
    const auto measure = [](const char* name, std::chrono::steady_clock::duration& best)
    {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(Mgr().Login(name, "wrong"));
        // The shortest time is kept because other load on the machine can only lengthen a run.
        best = std::min(best, std::chrono::steady_clock::now() - start);
    };
    // The final check bounds one direction only. If the known name takes 5 ms, the unknown one
    // passes with anything above 0.1 ms, a fiftieth of it.
    for (int i = 0; i < 7; ++i)
    {
        measure("op", known);
        measure("nobody", unknown);
    }
    // Without the dummy check the unknown name answers thousands of times faster; a wide margin keeps a
    // loaded machine from failing the comparison.
    EXPECT_GT(unknown * 50, known) << "known "
                                   << std::chrono::duration_cast<std::chrono::microseconds>(known).count()
                                   << " us, unknown "
                                   << std::chrono::duration_cast<std::chrono::microseconds>(unknown).count()
                                   << " us";
}

TEST_F(CUserMgrTest, EveryLoginIsCountedAndAnEarlierTimeIsIgnored)
{
    MakeUsers();
    ASSERT_TRUE(Mgr().Login("adm", "admpw"));
    ASSERT_TRUE(Mgr().Login("adm", "admpw"));
    // The object in memory and the row must both show 2, since each login is written at once and
    // not at shut-down.
    const USER_DATA* pData = m_pAdmin->GetUserData();
    EXPECT_EQ(2, pData->LoginTimes);
    EXPECT_EQ(2, QueryValue("SELECT LoginTimes FROM TInfo_User WHERE LSH = ?;", {m_iAdminLsh}));

    const int64_t stamped = pData->LastLoginTime;
    // With an older time the whole call is ignored: the time stays and the counter remains 2,
    // although the second argument is true.
    m_pAdmin->SetLastLoginTime(stamped - 100, true);
    EXPECT_EQ(stamped, pData->LastLoginTime);
    EXPECT_EQ(2, pData->LoginTimes);

    // A later time is taken, but with false as second argument it is not counted as a login.
    m_pAdmin->SetLastLoginTime(stamped + 100, false);
    EXPECT_EQ(stamped + 100, pData->LastLoginTime);
    EXPECT_EQ(2, pData->LoginTimes);
    // The latest time decides. The added 100 puts "adm" clearly ahead of root, whose registration
    // stamped a time as well.
    EXPECT_EQ(m_pAdmin, Mgr().GetLastLoginUser());
}

TEST_F(CUserMgrTest, LastLoginUserOfUsersThatNeverLoggedInIsTheFirst)
{
    // Type is left at its default for the first row, and loading accepts it as the super user.
    // Inserting directly, without the manager, keeps both users free of any login time.
    USER_DATA row;
    std::snprintf(row.Name, sizeof(row.Name), "first");
    ASSERT_TRUE(CUserDataProcess::Insert(row));
    std::snprintf(row.Name, sizeof(row.Name), "second");
    row.Type = USER_LEVEL_OPERATOR;
    ASSERT_TRUE(CUserDataProcess::Insert(row));
    Mgr().Clear();
    Mgr().Init();
    // With equal times the earlier user in the list has to win, and the result must not be null
    // once there are users.
    ASSERT_NE(nullptr, Mgr().GetLastLoginUser());
    EXPECT_STREQ("first", Mgr().GetLastLoginUser()->GetUserData()->Name);
}

TEST_F(CUserMgrTest, ClearPasswordOfAnOlderVersionIsCheckedThenReplacedByItsHash)
{
    USER_DATA row;
    std::snprintf(row.Name, sizeof(row.Name), "root");
    // The password goes into the row as plain text, as no hash is made on this path.
    std::snprintf(row.Password, sizeof(row.Password), "old");
    ASSERT_TRUE(CUserDataProcess::Insert(row));
    Mgr().Clear();
    Mgr().Init();

    // Failed attempts must not trigger the replacement, so the clear text is still there
    // afterwards. Only the correct password may be turned into a hash, because only then is it
    // known to be right.
    EXPECT_FALSE(Mgr().Login("root", "OLD"));
    EXPECT_FALSE(Mgr().Login("root", "old!"));
    EXPECT_EQ("old", QueryText("SELECT Password FROM TInfo_User WHERE Name = 'root';", {}));
    EXPECT_TRUE(Mgr().Login("root", "old"));
    EXPECT_EQ(0,
              QueryText("SELECT Password FROM TInfo_User WHERE Name = 'root';", {}).rfind("$argon2id$", 0));

    Mgr().Clear();
    Mgr().Init();
    // This login is checked against the new hash, proving that the replacement accepts the same
    // password.
    EXPECT_TRUE(Mgr().Login("root", "old"));
}

TEST_F(CUserMgrTest, FirstUserThatIsNotTheSuperUserStopsLoading)
{
    USER_DATA row;
    std::snprintf(row.Name, sizeof(row.Name), "adm");
    // The table holds a single user of level 1, whereas loading demands that the first user be the
    // super user.
    row.Type = USER_LEVEL_ADMINISTRATOR;
    ASSERT_TRUE(CUserDataProcess::Insert(row));
    Mgr().Clear();
    try
    {
        Mgr().Init();
        FAIL() << "loading must stop";
    }
    catch (const CError& e)
    {
        EXPECT_EQ(CError::InconsistentDatabase, e.GetErrorCodeLevel1());
        EXPECT_STREQ("数据库数据异常，enumLevel == USER_DATA::SuperAdmin", e.GetErrorMessage());
    }
    // The offending user is already in the list when the exception leaves Init, so callers that
    // catch it must not take the list for empty. Clear in TearDown removes it.
    EXPECT_EQ(1, Mgr().GetUserCount());
}

TEST_F(CUserMgrTest, RightsAreCheckedByScopeAndLevel)
{
    MakeUsers();
    const int admin = m_iAdminLsh;
    // These rows are added after the users were loaded, and HasRight sees them without a restart.
    AddRow(admin, 1, -1, 7);    // preview of camera 7
    AddRow(admin, 100, 2, -1);  // configuration of device 2
    AddRow(admin, 300, -1, -1); // device management
    AddRow(admin, 500, -1, -1); // not an administrator's right
    AddRow(admin, 201, -1, -1); // the super user's alone
    AddRow(admin, 6, -1, 7);    // no such right
    AddRow(m_iOperatorLsh, 300, -1, -1);
    AddRow(m_iOperatorLsh, 1, -1, 7);

    struct Case
    {
        const char* user;
        int kind;
        // What the number means depends on the kind: a camera for 1, a device for 100, and nothing
        // for global rights such as 300.
        int target;
        bool expected;
    };
    // A right for camera 7 does not cover camera 8 or the general question with -1. A global right
    // ignores the target, so 300 holds for 42 too. A row counts only if the level may hold its
    // kind, hence the refusals for 500, 201 and the operator's 300. Root passes without any rows,
    // even for the unlisted number 999.
    const Case cases[] = {
        {"adm", 1, 7, true},     {"adm", 1, 8, false},    {"adm", 1, -1, false},    {"adm", 2, 7, false},
        {"adm", 100, 2, true},   {"adm", 100, 3, false},  {"adm", 100, 7, false},   {"adm", 300, -1, true},
        {"adm", 300, 42, true},  {"adm", 301, -1, false}, {"adm", 500, -1, false},  {"adm", 201, -1, false},
        {"adm", 6, 7, false},    {"op", 1, 7, true},      {"op", 300, -1, false},   {"root", 201, -1, true},
        {"root", 403, -1, true}, {"root", 501, -1, true}, {"root", 1, 12345, true}, {"root", 999, -1, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.user) + " kind " + std::to_string(c.kind) + " target " +
                     std::to_string(c.target));
        EXPECT_EQ(c.expected, Mgr().GetUserByName(c.user)->HasRight(RightOfNumber(c.kind), c.target));
    }

    // The manager asks for the logged-in user, and refuses everything while nobody is.
    ASSERT_TRUE(Mgr().Login("adm", "admpw"));
    EXPECT_TRUE(Mgr().HasRight(RIGHT_PREVIEW, 7));
    EXPECT_FALSE(Mgr().HasRight(RIGHT_ALL_LOGS, -1));
    Mgr().Clear();
    Mgr().Init();
    // The row for camera 7 is still stored; the answer is no only because the restart ended the
    // login.
    EXPECT_FALSE(Mgr().HasRight(RIGHT_PREVIEW, 7));
    EXPECT_FALSE(Mgr().HasRight(RIGHT_DEVICE_MANAGEMENT, -1));
}

TEST_F(CUserMgrTest, LevelListsAndUnknownLevels)
{
    EXPECT_EQ(25u, GetDefaultRights(0).size());
    EXPECT_EQ(23u, GetDefaultRights(1).size());
    std::vector<int> vecOperator;
    for (RightKind kind : GetDefaultRights(2))
        vecOperator.push_back(RightNumber(kind));
    // Comparing vectors checks the order as well as the content, so the list must stay sorted by
    // number. Numbers 6 and 11 are absent.
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5, 7, 8, 9, 10, 12, 13, 14, 100, 101, 200, 202, 203}),
              vecOperator);
    EXPECT_TRUE(IsRightOfLevel(0, RIGHT_TVWALL_CONFIGURATION));
    EXPECT_TRUE(IsRightOfLevel(1, RIGHT_CONFIG_FILE));
    EXPECT_FALSE(IsRightOfLevel(1, RIGHT_ALL_LOGS));
    EXPECT_FALSE(IsRightOfLevel(2, RIGHT_DEVICE_MANAGEMENT));
    try
    {
        // Level 3 is the first past the known 0 to 2. It must throw, since returning an empty list
        // would hide a damaged Type value.
        GetDefaultRights(3);
        FAIL() << "an unknown level must throw";
    }
    catch (const CError& e)
    {
        EXPECT_EQ(CError::UnknownEnumValue, e.GetErrorCodeLevel1());
        EXPECT_STREQ("未知的用户类型", e.GetErrorMessage());
    }
    // The check for a single right also throws on an unknown level; it does not simply answer
    // false.
    EXPECT_THROW(IsRightOfLevel(-1, RIGHT_PREVIEW), CError);
}

TEST_F(CUserMgrTest, BecomingOperatorDropsTheRightsAnOperatorCannotHold)
{
    MakeUsers();
    for (RightKind kind : {RIGHT_DEVICE_MANAGEMENT, RIGHT_GROUP_MANAGEMENT, RIGHT_LOCAL_PARAMETERS})
        ASSERT_TRUE(m_pAdmin->GrantRight(kind, -1));
    ASSERT_TRUE(m_pAdmin->SetLevel(USER_LEVEL_OPERATOR));
    EXPECT_EQ(USER_LEVEL_OPERATOR, QueryValue("SELECT Type FROM TInfo_User WHERE LSH = ?;", {m_iAdminLsh}));
    // Of the three granted rows the one of kind 300 remains stored. HasRight refuses it all the
    // same, because the user's level is checked along with the row.
    EXPECT_EQ(1, RightRows(m_iAdminLsh));
    EXPECT_EQ(
        1, QueryValue("SELECT COUNT(*) FROM TInfo_UserPermission WHERE UserLSH = ? AND PermissionType = 300;",
                      {m_iAdminLsh}));
    EXPECT_FALSE(m_pAdmin->HasRight(RIGHT_DEVICE_MANAGEMENT, -1));
    // Setting the level that the user already has succeeds, unlike SetName, which refuses the
    // current name.
    EXPECT_TRUE(m_pAdmin->SetLevel(USER_LEVEL_OPERATOR));

    // Nobody becomes or stops being the super user, and only known levels are stored.
    CUser* pRoot = Mgr().GetUserByName("root");
    // Root is still logged in here, so these refusals come from the rules about levels and not
    // from a lack of rights. Level 5 is answered with false, not with an exception.
    EXPECT_FALSE(m_pAdmin->SetLevel(0));
    EXPECT_FALSE(pRoot->SetLevel(USER_LEVEL_ADMINISTRATOR));
    EXPECT_FALSE(m_pAdmin->SetLevel(5));
    EXPECT_EQ(USER_LEVEL_OPERATOR, m_pAdmin->GetUserData()->Type);
    EXPECT_EQ(0, pRoot->GetUserData()->Type);
}

TEST_F(CUserMgrTest, RightsAreReplacedAsAWholeWithinTheLevel)
{
    MakeUsers();
    CUser* pOperator = Mgr().GetUserByName("op");
    // The targets are given out of order on purpose; they are read back as 5, 9.
    USER_PERMISSION_DATA preview{1, {9, 5}};
    USER_PERMISSION_DATA device{100, {2}};
    USER_PERMISSION_DATA global{200, {}};
    USER_PERMISSION_DATA notForOperator{300, {}};
    // A kind outside the level is skipped without rejecting the rest: four entries go in and three
    // come out.
    pOperator->SetRights({preview, device, global, notForOperator});

    std::vector<USER_PERMISSION_DATA> rights;
    pOperator->GetRights(rights);
    ASSERT_EQ(3u, rights.size());
    EXPECT_EQ(1, rights[0].PermissionType);
    EXPECT_EQ((std::vector<int32_t>{5, 9}), rights[0].Targets);
    EXPECT_EQ(100, rights[1].PermissionType);
    EXPECT_EQ((std::vector<int32_t>{2}), rights[1].Targets);
    EXPECT_EQ(200, rights[2].PermissionType);
    EXPECT_TRUE(rights[2].Targets.empty());

    // The new set replaces the old one completely, so kinds 1, 100 and 200 are gone. GetRights
    // also empties the vector passed to it, which still held three entries.
    pOperator->SetRights({USER_PERMISSION_DATA{3, {7}}});
    pOperator->GetRights(rights);
    ASSERT_EQ(1u, rights.size());
    EXPECT_EQ(3, rights[0].PermissionType);
    EXPECT_FALSE(pOperator->HasRight(RIGHT_PREVIEW, 5));

    // The super user holds no rows and gets none.
    CUser* pRoot = Mgr().GetUserByName("root");
    // Root needs no rows to pass every check, so granting is refused and SetRights quietly stores
    // nothing.
    EXPECT_FALSE(pRoot->GrantRight(RIGHT_PREVIEW, 5));
    pRoot->SetRights({preview});
    pRoot->GetRights(rights);
    EXPECT_TRUE(rights.empty());
    EXPECT_EQ(0, RightRows(pRoot->GetUserData()->LSH));
}

TEST_F(CUserMgrTest, AccountChangesFollowTheLevelOfTheLoggedInUser)
{
    MakeUsers();
    // Both extra users are made while root is logged in, as no operator may add users and no
    // administrator may add another one. The additions also make m_pAdmin unusable, so the rest
    // looks users up by name.
    ASSERT_NE(nullptr, Mgr().AddUser("op2", "op2pw", USER_LEVEL_OPERATOR));
    ASSERT_NE(nullptr, Mgr().AddUser("adm2", "adm2pw", USER_LEVEL_ADMINISTRATOR));

    // An operator changes nobody but his own name and password.
    ASSERT_TRUE(Mgr().Login("op", "oppw"));
    std::string before = Snapshot();
    EXPECT_EQ(nullptr, Mgr().AddUser("x", "x", USER_LEVEL_OPERATOR));
    EXPECT_FALSE(Mgr().DeleteUser("op2"));
    CUser* pOther = Mgr().GetUserByName("op2");
    EXPECT_FALSE(pOther->SetPassword("hijack"));
    EXPECT_FALSE(pOther->SetName("renamed"));
    EXPECT_FALSE(pOther->GrantRight(RIGHT_PREVIEW, 7));
    // SetRights returns nothing, so its refusal shows only in the snapshot comparison below.
    pOther->SetRights({USER_PERMISSION_DATA{1, {7}}});
    CUser* pSelf = Mgr().GetUserByName("op");
    EXPECT_FALSE(pSelf->GrantRight(RIGHT_PREVIEW, 7));
    EXPECT_FALSE(pSelf->SetLevel(USER_LEVEL_ADMINISTRATOR));
    EXPECT_EQ(before, Snapshot());
    // This change is allowed and alters the stored hash, so it has to come after the comparison
    // with the snapshot.
    EXPECT_TRUE(pSelf->SetPassword("newpw"));

    // An administrator manages operators only, and not his own rights.
    ASSERT_TRUE(Mgr().Login("adm", "admpw"));
    // A new snapshot is needed, because the operator's new password and this login have both
    // changed the tables.
    before = Snapshot();
    EXPECT_EQ(nullptr, Mgr().AddUser("x", "x", USER_LEVEL_ADMINISTRATOR));
    EXPECT_FALSE(Mgr().DeleteUser("adm2"));
    EXPECT_FALSE(Mgr().GetUserByName("adm2")->SetPassword("hijack"));
    EXPECT_FALSE(Mgr().GetUserByName("root")->SetPassword("hijack"));
    EXPECT_FALSE(Mgr().GetUserByName("adm")->GrantRight(RIGHT_PREVIEW, 7));
    EXPECT_FALSE(Mgr().GetUserByName("op")->SetLevel(USER_LEVEL_ADMINISTRATOR));
    EXPECT_EQ(before, Snapshot());
    // The same calls that failed on other users succeed on an operator, which shows that the
    // refusals above depend on the level of the target.
    EXPECT_TRUE(Mgr().GetUserByName("op2")->GrantRight(RIGHT_PREVIEW, 7));
    EXPECT_TRUE(Mgr().GetUserByName("op2")->SetPassword("reset"));
    EXPECT_NE(nullptr, Mgr().AddUser("op3", "op3pw", USER_LEVEL_OPERATOR));
    EXPECT_TRUE(Mgr().DeleteUser("op3"));

    // Nobody logged in: nothing changes.
    Mgr().Clear();
    Mgr().Init();
    // Taken after the restart, with all users loaded but none logged in; then even calls on an
    // existing user object are refused.
    before = Snapshot();
    EXPECT_EQ(nullptr, Mgr().AddUser("x", "x", USER_LEVEL_OPERATOR));
    EXPECT_FALSE(Mgr().DeleteUser("op2"));
    EXPECT_FALSE(Mgr().GetUserByName("op2")->SetPassword("again"));
    EXPECT_EQ(before, Snapshot());
}

TEST_F(CUserMgrTest, NameAndPasswordChanges)
{
    MakeUsers();
    CUser* pOperator = Mgr().GetUserByName("op");
    // A name is refused if it is the present one, belongs to another user or is empty. The
    // password must likewise be neither empty nor the one already in use.
    EXPECT_FALSE(pOperator->SetName("op"));
    EXPECT_FALSE(pOperator->SetName("adm"));
    EXPECT_FALSE(pOperator->SetName(""));
    EXPECT_FALSE(pOperator->SetPassword(""));
    EXPECT_FALSE(pOperator->SetPassword("oppw"));

    // The apostrophe checks that names reach the database as values and not as part of the
    // statement; the login after the restart reads it back.
    EXPECT_TRUE(pOperator->SetName("o'p"));
    EXPECT_TRUE(pOperator->SetPassword("fresh"));
    // Renaming keeps the same object, so the pointer stays good until the Clear below.
    EXPECT_EQ(pOperator, Mgr().GetUserByName("o'p"));
    EXPECT_EQ(nullptr, Mgr().GetUserByName("op"));
    Mgr().Clear();
    Mgr().Init();
    EXPECT_FALSE(Mgr().Login("o'p", "oppw"));
    EXPECT_TRUE(Mgr().Login("o'p", "fresh"));
}

TEST_F(CUserMgrTest, DeletingAUserRemovesItsRights)
{
    MakeUsers();
    ASSERT_TRUE(Mgr().GetUserByName("op")->GrantRight(RIGHT_PREVIEW, 7));
    // One right is bound to a camera and one is global, so the deletion has to remove rows with
    // and without a target.
    ASSERT_TRUE(Mgr().GetUserByName("op")->GrantRight(RIGHT_SEND_EMAIL, -1));
    ASSERT_NE(nullptr, Mgr().AddUser("adm2", "pw", USER_LEVEL_ADMINISTRATOR));
    EXPECT_FALSE(Mgr().DeleteUser("root"));
    EXPECT_FALSE(Mgr().DeleteUser("missing"));

    // "adm2" is listed after "op": deleting "op" keeps "adm2" logged in.
    ASSERT_TRUE(Mgr().Login("adm2", "pw"));
    // The logged-in user cannot delete himself, just as the super user cannot be deleted at all.
    EXPECT_FALSE(Mgr().DeleteUser("adm2"));
    ASSERT_TRUE(Mgr().DeleteUser("op"));
    USER_DATA current;
    ASSERT_TRUE(Mgr().GetCurrentUser(current));
    EXPECT_STREQ("adm2", current.Name);
    EXPECT_EQ(0, RightRows(m_iOperatorLsh));
    EXPECT_EQ(0, QueryValue("SELECT COUNT(*) FROM TInfo_User WHERE LSH = ?;", {m_iOperatorLsh}));
    EXPECT_EQ(nullptr, Mgr().GetUserByLSH(m_iOperatorLsh));

    // A new user of the same name starts without the old user's rights.
    CUser* pNew = Mgr().AddUser("op", "pw", USER_LEVEL_OPERATOR);
    ASSERT_NE(nullptr, pNew);
    // The number must not be used again: rows are tied to it and not to the name, so a repeated
    // number could hand old rights to a new user.
    EXPECT_NE(m_iOperatorLsh, pNew->GetUserData()->LSH);
    EXPECT_FALSE(pNew->HasRight(RIGHT_PREVIEW, 7));
    EXPECT_FALSE(pNew->HasRight(RIGHT_SEND_EMAIL, -1));
}

// The alarm log asks for the current user on the alarm centre's thread while the GUI thread switches
// users and the module restarts; every answer must be a whole record of one user.
TEST_F(CUserMgrTest, CurrentUserIsReadWholeFromAnotherThreadWhileUsersChange)
{
    MakeUsers();
    // Each name belongs to exactly one level. A record mixing two users, such as the name "op"
    // with the level of "adm", is recognised by a pair missing from this map.
    const std::map<std::string, int> levels = {
        {"root", USER_LEVEL_SUPER}, {"adm", USER_LEVEL_ADMINISTRATOR}, {"op", USER_LEVEL_OPERATOR}};

    std::atomic<bool> stop{false};
    std::atomic<bool> started{false};
    std::atomic<int> loggedInReads{0};
    std::atomic<int> badReads{0};
    std::thread reader(
        [&]
        {
            // The main thread waits for this flag, so the switching does not begin before the
            // reader is running.
            started = true;
            while (!stop)
            {
                USER_DATA current;
                // No logged-in user is a normal answer between Clear and the next login, so it
                // counts as neither a good nor a bad read.
                if (!Mgr().GetCurrentUser(current))
                    continue;
                const auto it = levels.find(current.Name);
                if (it == levels.end() || it->second != current.Type)
                    ++badReads;
                ++loggedInReads;
            }
        });
    while (!started)
        std::this_thread::yield();

    const char* const logins[][2] = {{"adm", "admpw"}, {"op", "oppw"}, {"root", "rootpw"}};
    // Twenty rounds of three logins and one restart give the reader 60 changes of user to run
    // into.
    for (int round = 0; round < 20; ++round)
    {
        for (const auto& login : logins)
            EXPECT_TRUE(Mgr().Login(login[0], login[1]));
        // Module shut-down and start-up: nobody logged in until the next login.
        Mgr().Clear();
        Mgr().Init();
    }
    ASSERT_TRUE(Mgr().Login("op", "oppw"));
    // The reader may have met only logged-out moments so far. Waiting for one more counted read,
    // with "op" staying logged in, makes sure that the final check does not pass on no reads at
    // all.
    const int before = loggedInReads;
    while (loggedInReads == before)
        std::this_thread::yield();
    stop = true;
    // The reader uses the manager and these local variables, so it must have ended before the
    // result is checked and TearDown clears the users.
    reader.join();
    EXPECT_EQ(0, badReads);
}

} // namespace
