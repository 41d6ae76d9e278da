/*
 * Covers user accounts and their rights: keys, field limits, grouping of rights, permission checks
 * and failed statements. Each right is a kind, optionally tied to one camera or device, and the
 * fixture's Rights folds a user's rows into kind-and-targets pairs for direct comparison. The two
 * tables are tested separately, so the grouping and checking tests use user numbers that have no
 * account. The failure test needs stored rows and the recording handler in place first.
 */
#include "DataProcess/CUserDataProcess.h"
#include "DataProcess/CUserPermissionDataProcess.h"
#include "TableTestSupport.h"

using namespace Vexmira;
using namespace TableTest;

namespace
{

class CUserTablesTest : public CDataProcessTest
{
protected:
    static USER_DATA User(const std::string& name, const std::string& password, int type)
    {
        USER_DATA user;
        Set(user.Name, name);
        Set(user.Password, password);
        user.Type = type;
        return user;
    }

    // Starts from one dummy row, so a select that appends instead of replacing would show an extra
    // pair. Row order is kept, so comparisons also check the order of kinds and targets.
    static std::vector<std::pair<int, std::vector<int32_t>>> Rights(int userLsh)
    {
        std::vector<USER_PERMISSION_DATA> rows(1);
        EXPECT_TRUE(CUserPermissionDataProcess::SelectByUser(rows, userLsh));
        std::vector<std::pair<int, std::vector<int32_t>>> rights;
        for (const USER_PERMISSION_DATA& row : rows)
            rights.emplace_back(row.PermissionType, row.Targets);
        return rights;
    }

    // Must precede m_t0: members are initialised in declaration order and LocalTime depends on the
    // zone.
    CPinnedTimeZone m_zone{"CST-8"};
    const int64_t m_t0 = LocalTime(2012, 3, 4, 5, 6, 7);
};

using RightList = std::vector<std::pair<int, std::vector<int32_t>>>;

TEST_F(CUserTablesTest, UsersReadBackAsWrittenAndKeysAreNeverReused)
{
    // A password field must hold a full hash string.
    const std::string hash = "$argon2id$v=19$m=262144,t=3,p=1$" + std::string(95, 'h');
    // The hash has a 32-character prefix and 95 more characters, 127 in total, so the field needs
    // at least 128 bytes with the terminator.
    USER_DATA admin = User(kQuoted, hash, USER_DATA::SuperAdmin);
    admin.LoginTimes = 12;
    admin.LastLoginTime = m_t0;
    ASSERT_TRUE(CUserDataProcess::Insert(admin));
    // sizeof does not evaluate its operand, so naming wide inside its own initialiser reads
    // nothing uninitialised.
    USER_DATA wide = User(FullWidthText(sizeof(wide.Name)), "'", 2);
    ASSERT_TRUE(CUserDataProcess::Insert(wide));
    USER_DATA cut = User(OverWidthText(sizeof(cut.Name)), "p", 1);
    EXPECT_EQ(Text(cut.Name), OverWidthKept(sizeof(cut.Name)));
    ASSERT_TRUE(CUserDataProcess::Insert(cut));
    EXPECT_GT(admin.LSH, 0);
    EXPECT_GT(wide.LSH, admin.LSH);
    EXPECT_GT(cut.LSH, wide.LSH);

    std::vector<USER_DATA> users(1);
    ASSERT_TRUE(CUserDataProcess::SelectAll(users));
    // Users come back in key order, so indexes 0, 1 and 2 are admin, wide and cut.
    ASSERT_EQ(users.size(), 3u);
    EXPECT_EQ(users[0].LSH, admin.LSH);
    EXPECT_EQ(Text(users[0].Name), kQuoted);
    EXPECT_EQ(Text(users[0].Password), hash);
    EXPECT_EQ(users[0].Type, USER_DATA::SuperAdmin);
    EXPECT_EQ(users[0].LoginTimes, 12);
    EXPECT_EQ(users[0].LastLoginTime, m_t0);
    EXPECT_EQ(Text(users[1].Name), FullWidthText(sizeof(wide.Name)));
    EXPECT_EQ(Text(users[1].Password), "'");
    EXPECT_EQ(users[1].Type, 2);
    EXPECT_EQ(Text(users[2].Name), OverWidthKept(sizeof(cut.Name)));
    EXPECT_EQ(Scalar("SELECT Name FROM TInfo_User WHERE Type = 0;"), kQuoted);
    EXPECT_EQ(Scalar("SELECT LastLoginTime FROM TInfo_User WHERE Type = 0;"), "2012-03-04 05:06:07");

    wide.LoginTimes = 3;
    wide.LastLoginTime = m_t0 + 60;
    wide.Type = 1;
    Set(wide.Password, "new'one");
    ASSERT_TRUE(CUserDataProcess::Update(wide));
    // Removes the highest key, the case that tells whether keys are reused: with keys 1, 2 and 3,
    // a plain SQLite rowid table would hand out 3 again, the largest remaining key plus one.
    ASSERT_TRUE(CUserDataProcess::Delete(cut.LSH));
    CUserDataProcess::SelectAll(users);
    ASSERT_EQ(users.size(), 2u);
    EXPECT_EQ(Text(users[0].Name), kQuoted);
    EXPECT_EQ(users[1].LSH, wide.LSH);
    EXPECT_EQ(Text(users[1].Password), "new'one");
    EXPECT_EQ(users[1].Type, 1);
    EXPECT_EQ(users[1].LoginTimes, 3);
    EXPECT_EQ(users[1].LastLoginTime, m_t0 + 60);

    // A new user never takes the key of a deleted one (whose right rows may still be there).
    USER_DATA next = User("next", "p", 2);
    ASSERT_TRUE(CUserDataProcess::Insert(next));
    EXPECT_GT(next.LSH, cut.LSH);
}

TEST_F(CUserTablesTest, LastLoginTextOfAnotherLengthReadsAsZero)
{
    USER_DATA user = User("u", "p", 1);
    user.LastLoginTime = m_t0;
    ASSERT_TRUE(CUserDataProcess::Insert(user));
    // This text has 17 characters where the usual form has 19. The time stored first was not zero,
    // so the 0 read below comes from the changed text.
    ASSERT_TRUE(ExecuteSQL("UPDATE TInfo_User SET LastLoginTime = '2012-3-4 05:06:07';"));
    std::vector<USER_DATA> users;
    CUserDataProcess::SelectAll(users);
    ASSERT_EQ(users.size(), 1u);
    EXPECT_EQ(users[0].LastLoginTime, 0);
}

TEST_F(CUserTablesTest, RightsAreGroupedByKindWithTheirTargets)
{
    // Granted out of order, kind 3 before 1 and camera 9 before 5, while the expected list is
    // ascending in both. User 2's grant of 201 must not add a second 201 entry for user 1.
    ASSERT_TRUE(CUserPermissionDataProcess::InsertStream(1, 3, 7));
    ASSERT_TRUE(CUserPermissionDataProcess::InsertStream(1, 1, 9));
    ASSERT_TRUE(CUserPermissionDataProcess::InsertStream(1, 1, 5));
    ASSERT_TRUE(CUserPermissionDataProcess::InsertDevice(1, 100, 2));
    ASSERT_TRUE(CUserPermissionDataProcess::Insert(1, 201));
    ASSERT_TRUE(CUserPermissionDataProcess::Insert(2, 201));
    EXPECT_EQ(Rights(1), (RightList{{1, {5, 9}}, {3, {7}}, {100, {2}}, {201, {}}}));

    // Kind 0 is dropped; kinds no operation grants are listed without targets.
    ASSERT_TRUE(CUserPermissionDataProcess::InsertStream(3, 0, 4));
    ASSERT_TRUE(CUserPermissionDataProcess::InsertStream(3, 6, 4));
    ASSERT_TRUE(CUserPermissionDataProcess::InsertDevice(3, 11, 4));
    // Target 4 was given for both, yet neither kind 6 for a camera nor kind 11 for a device passes
    // it on.
    EXPECT_EQ(Rights(3), (RightList{{6, {}}, {11, {}}}));
    EXPECT_TRUE(Rights(99).empty());
}

TEST_F(CUserTablesTest, ChecksGrantsAndDeletes)
{
    ASSERT_TRUE(CUserPermissionDataProcess::Insert(1, 300));
    // A repeated global or device grant answers false and adds no row, whereas the repeated camera
    // grant below succeeds and shows up as {7, 7}.
    EXPECT_FALSE(CUserPermissionDataProcess::Insert(1, 300));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TInfo_UserPermission WHERE PermissionType = 300;"), "1");
    ASSERT_TRUE(CUserPermissionDataProcess::InsertDevice(1, 100, 2));
    EXPECT_FALSE(CUserPermissionDataProcess::InsertDevice(1, 100, 2));
    ASSERT_TRUE(CUserPermissionDataProcess::InsertDevice(1, 100, 3));
    ASSERT_TRUE(CUserPermissionDataProcess::InsertStream(1, 1, 7));
    ASSERT_TRUE(CUserPermissionDataProcess::InsertStream(1, 1, 7));
    EXPECT_EQ(Rights(1), (RightList{{1, {7, 7}}, {100, {2, 3}}, {300, {}}}));
    ASSERT_TRUE(CUserPermissionDataProcess::Insert(2, 300));
    ASSERT_TRUE(CUserPermissionDataProcess::Insert(2, 301));

    struct Case
    {
        const char* name;
        std::function<bool()> check;
        bool expected;
    };
    // Some refused cases are near misses: user 2 holds right 301 and user 1 holds device 2, so a
    // check must match the user as well as the kind and target.
    const std::vector<Case> cases = {
        {"global held", [] { return CUserPermissionDataProcess::HasPermission(1, 300); }, true},
        {"global not held", [] { return CUserPermissionDataProcess::HasPermission(1, 301); }, false},
        {"camera held", [] { return CUserPermissionDataProcess::HasStreamPermission(1, 1, 7); }, true},
        {"other camera", [] { return CUserPermissionDataProcess::HasStreamPermission(1, 1, 8); }, false},
        {"device held", [] { return CUserPermissionDataProcess::HasDevicePermission(1, 100, 3); }, true},
        {"other device", [] { return CUserPermissionDataProcess::HasDevicePermission(1, 100, 4); }, false},
        {"other user", [] { return CUserPermissionDataProcess::HasDevicePermission(2, 100, 2); }, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.check(), c.expected) << c.name;

    // Deletes by user and kind, which takes both camera 7 rows at once.
    ASSERT_TRUE(CUserPermissionDataProcess::Delete(1, 1));
    EXPECT_EQ(Rights(1), (RightList{{100, {2, 3}}, {300, {}}}));
    ASSERT_TRUE(CUserPermissionDataProcess::DeleteByUser(1));
    EXPECT_TRUE(Rights(1).empty());
    EXPECT_EQ(Rights(2), (RightList{{300, {}}, {301, {}}}));
}

TEST_F(CUserTablesTest, FailedStatementsAreReportedAndLoseNothing)
{
    USER_DATA kept = User("kept", "p", 0);
    ASSERT_TRUE(CUserDataProcess::Insert(kept));
    // Gives TInfo_UserPermission a row for the helper to guard, and one that the two delete cases
    // match.
    ASSERT_TRUE(CUserPermissionDataProcess::Insert(kept.LSH, 300));
    CRecordingErrorHandler& handler = HandleErrors(true);

    USER_DATA fresh = User("new", "p", 1);
    // Keeps the key of kept, so the update addresses a stored row and reaches the trigger.
    USER_DATA changed = kept;
    Set(changed.Name, "changed");
    // The grants name rights that are not stored yet, so a false answer comes from the lock or the
    // trigger and not from a duplicate.
    const std::vector<WriteCase> cases = {
        {"user insert", "TInfo_User", [&fresh] { return CUserDataProcess::Insert(fresh); }},
        {"user update", "TInfo_User", [&changed] { return CUserDataProcess::Update(changed); }},
        {"user delete", "TInfo_User", [&kept] { return CUserDataProcess::Delete(kept.LSH); }},
        {"global grant", "TInfo_UserPermission", [] { return CUserPermissionDataProcess::Insert(1, 301); }},
        {"camera grant", "TInfo_UserPermission",
         [] { return CUserPermissionDataProcess::InsertStream(1, 1, 7); }},
        {"device grant", "TInfo_UserPermission",
         [] { return CUserPermissionDataProcess::InsertDevice(1, 100, 2); }},
        {"kind delete", "TInfo_UserPermission",
         [&kept] { return CUserPermissionDataProcess::Delete(kept.LSH, 300); }},
        {"user's rights delete", "TInfo_UserPermission",
         [&kept] { return CUserPermissionDataProcess::DeleteByUser(kept.LSH); }},
    };
    for (const WriteCase& c : cases)
        ExpectFailuresAreReportedAndLoseNothing(handler, NetSysPath(), c);
    EXPECT_EQ(fresh.LSH, -1);

    // A failed check answers false after reporting.
    CExclusiveLock lock(NetSysPath());
    // Drops the entry left by the last case. The right itself is still stored, so the false answer
    // below stems from the lock.
    handler.m_vEntries.clear();
    EXPECT_FALSE(CUserPermissionDataProcess::HasPermission(kept.LSH, 300));
    EXPECT_EQ(handler.m_vEntries.size(), 1u);
}

} // namespace
