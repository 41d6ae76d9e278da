/*
 * Pins down how CUserMgr checks a login. VerifyLogin tests name and password and hands out a
 * ticket, and Login with that ticket makes the user current. Failures are counted per name: the
 * fifth locks it for 30 seconds, and each further failure after a lock has run out doubles the
 * time up to 900 seconds, until a success resets the count. The tests move time with Advance
 * instead of waiting. The others cover empty input, what reaches the system log, how long a ticket
 * is good, and how passwords are stored.
 */
#include "UserTestFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

using namespace std::chrono_literals;
using Vexmira::CUserMgr;
using Check = Vexmira::CUserMgr::LoginCheck;

namespace
{

class LoginLockoutTest : public CUserTestFixture
{
protected:
    // The ticket is dropped, so this checks a password without changing who is logged in. If pLeft
    // is given, it receives the seconds left of a lock.
    Check Try(const std::string& name, const std::string& password, int* pLeft = nullptr)
    {
        uint64_t ticket = 0;
        return Users().VerifyLogin(name, password, ticket, pLeft);
    }

    // Accepts any answer but Accepted, so it serves for existing and unknown names alike.
    void FailTimes(const std::string& name, int times)
    {
        for (int i = 0; i < times; ++i)
            EXPECT_NE(Check::Accepted, Try(name, "wrong")) << name << " attempt " << i;
    }
};

// The same rules hold for a name that exists and for one that does not: the answer must not tell
// which names are accounts by locking only those.
struct LockCase
{
    const char* name;
    const char* rightPassword;
    Check wrongAnswer;
};

class LockPerNameTest : public LoginLockoutTest, public ::testing::WithParamInterface<LockCase>
{
};

TEST_P(LockPerNameTest, FiveFailuresLockThirtySecondsThenEachFailureDoubles)
{
    const LockCase c = GetParam();
    FailTimes(c.name, 4);
    // The fifth failure still gets the normal answer; the lock it sets is first seen by the next
    // attempt.
    EXPECT_EQ(c.wrongAnswer, Try(c.name, "wrong"));
    int left = 0;
    // Locked: even the right password is refused, without being counted.
    EXPECT_EQ(Check::LockedOut, Try(c.name, c.rightPassword, &left));
    EXPECT_EQ(30, left);
    // One second before the end. The ten refused attempts that follow must not lengthen the lock,
    // so 30 - 29 = 1 second is left.
    Advance(29s);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(Check::LockedOut, Try(c.name, "wrong"));
    EXPECT_EQ(1, Users().LockSecondsLeft(c.name));
    Advance(1s);
    EXPECT_EQ(0, Users().LockSecondsLeft(c.name));
    // A further failure before any success locks twice as long.
    EXPECT_EQ(c.wrongAnswer, Try(c.name, "wrong"));
    EXPECT_EQ(Check::LockedOut, Try(c.name, c.rightPassword, &left));
    EXPECT_EQ(60, left);
    Advance(60s);
    // Only the existing name has a password that can succeed; for the unknown one there is no
    // success that could reset the count.
    if (c.wrongAnswer == Check::WrongPassword)
    {
        EXPECT_EQ(Check::Accepted, Try(c.name, c.rightPassword));
        // The success reset the name: four failures lock nothing.
        FailTimes(c.name, 4);
        EXPECT_EQ(0, Users().LockSecondsLeft(c.name));
    }
    // Other names are not locked by this one.
    EXPECT_EQ(Check::Accepted, Try("op", "op-pass"));
}

INSTANTIATE_TEST_SUITE_P(Names, LockPerNameTest,
                         ::testing::Values(LockCase{"adm", "adm-pass", Check::WrongPassword},
                                           LockCase{"ghost", "adm-pass", Check::UnknownUser}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoginLockoutTest, LockDoublesUpToFifteenMinutes)
{
    FailTimes("adm", 5);
    // Doubling from 30 gives 480 at the fifth lock; the next would be 960 and is cut to 900, where
    // it stays.
    const int expected[] = {30, 60, 120, 240, 480, 900, 900};
    for (size_t i = 0; i < std::size(expected); ++i)
    {
        // The first lock comes from the five failures above, so a single further failure is added
        // only from the second round on.
        if (i > 0)
            FailTimes("adm", 1);
        EXPECT_EQ(expected[i], Users().LockSecondsLeft("adm")) << "lock " << i;
        Advance(std::chrono::seconds(expected[i]));
    }
}

TEST_F(LoginLockoutTest, TheConvenienceLoginObeysTheLock)
{
    FailTimes("root", 5);
    // Login by name and password must count as the same door: the right password is refused while
    // the lock lasts.
    EXPECT_FALSE(Users().Login("root", "Super-pass-1"));
    Advance(30s);
    EXPECT_TRUE(Users().Login("root", "Super-pass-1"));
}

TEST_F(LoginLockoutTest, EmptyInputIsRefusedUncounted)
{
    // Six rounds are more than the five failures that lock a name, so if empty input were counted,
    // the last check would find adm locked.
    for (int i = 0; i < 6; ++i)
    {
        EXPECT_EQ(Check::EmptyPassword, Try("adm", ""));
        EXPECT_EQ(Check::EmptyName, Try("", "adm-pass"));
    }
    EXPECT_EQ(Check::Accepted, Try("adm", "adm-pass"));
}

TEST_F(LoginLockoutTest, EmptyPasswordIsRefusedWhereverOneIsSet)
{
    EXPECT_EQ(nullptr, Users().AddUser("nopw", "", 2));
    EXPECT_EQ(nullptr, Users().GetUserByName("nopw"));
    EXPECT_FALSE(Users().GetUserByName("op")->SetPassword(""));
    // The refused change must leave the old password working.
    EXPECT_EQ(Check::Accepted, Try("op", "op-pass"));
    // The super user is registered with no users stored, so the manager is emptied, the rows are
    // deleted and the empty table is loaded before the attempt.
    Users().Clear();
    ASSERT_TRUE(Vexmira::ExecuteSQL("DELETE FROM TInfo_User;"));
    Users().Init();
    EXPECT_EQ(nullptr, Users().RegisterSuperUser("root2", ""));
    EXPECT_EQ(0, Users().GetUserCount());
}

TEST_F(LoginLockoutTest, FailureWritesTheNameOnlyToTheSystemLog)
{
    EXPECT_EQ(Check::WrongPassword, Try("adm", "secret-typo"));
    EXPECT_EQ(Check::UnknownUser, Try("ghost", "other-typo"));
    FailTimes("adm", 4);
    // Refusals during the lock are not failures of their own.
    EXPECT_EQ(Check::LockedOut, Try("adm", "adm-pass"));
    const auto rows = SystemLogRows();
    // One failure for adm, one for ghost and four more for adm make six rows. Those five for adm
    // lock the name, and the refusal that follows adds none.
    ASSERT_EQ(6u, rows.size());
    // The row holds the user's LSH, or -1 for an unknown name, and not the text that was typed.
    EXPECT_EQ(std::make_pair(4, "User Login Failed@" + std::to_string(LshOf("adm"))), rows[0]);
    EXPECT_EQ(std::make_pair(4, std::string("User Login Failed@-1")), rows[1]);
    std::string everything;
    Vexmira::QueryRows("SELECT Content FROM TLog_System;", {},
                       [&everything](const Vexmira::CSQLite3Recordset& rs)
                       { everything += rs.GetString(0); });
    // Both mistyped passwords end in "typo", so one search over the joined rows covers them.
    EXPECT_EQ(std::string::npos, everything.find("typo"));
}

TEST_F(LoginLockoutTest, TicketIsGoodOnceAndOnlyTheLatest)
{
    uint64_t first = 0;
    uint64_t second = 0;
    ASSERT_EQ(Check::Accepted, Users().VerifyLogin("adm", "adm-pass", first));
    ASSERT_EQ(Check::Accepted, Users().VerifyLogin("op", "op-pass", second));
    EXPECT_NE(first, second);
    // The second check replaced the first ticket, although it was for another user.
    EXPECT_FALSE(Users().Login(first));
    // Zero is what a failed check leaves in the ticket, so it must not log anybody in.
    EXPECT_FALSE(Users().Login(uint64_t{0}));
    EXPECT_TRUE(Users().Login(second));
    Vexmira::USER_DATA current;
    ASSERT_TRUE(Users().GetCurrentUser(current));
    EXPECT_EQ(LshOf("op"), current.LSH);
    EXPECT_FALSE(Users().Login(second));
    // A failed check leaves no ticket behind.
    uint64_t none = 1;
    EXPECT_EQ(Check::WrongPassword, Users().VerifyLogin("adm", "wrong", none));
    EXPECT_EQ(0u, none);
}

TEST_F(LoginLockoutTest, TicketOfADeletedUserLogsNobodyIn)
{
    uint64_t ticket = 0;
    ASSERT_EQ(Check::Accepted, Users().VerifyLogin("op", "op-pass", ticket));
    ASSERT_TRUE(Users().DeleteUser("op"));
    EXPECT_FALSE(Users().Login(ticket));
    Vexmira::USER_DATA current;
    ASSERT_TRUE(Users().GetCurrentUser(current));
    // Neither the check nor the refused ticket changes the session, so root from the fixture is
    // still the current user.
    EXPECT_EQ(LshOf("root"), current.LSH);
}

TEST_F(LoginLockoutTest, StoredPasswordsAreHashes)
{
    std::vector<std::string> stored;
    Vexmira::QueryRows("SELECT Password FROM TInfo_User;", {},
                       [&stored](const Vexmira::CSQLite3Recordset& rs)
                       { stored.push_back(rs.GetString(0)); });
    ASSERT_EQ(3u, stored.size());
    // rfind with position 0 looks only at the start, so it gives 0 exactly when the text begins
    // with the prefix.
    for (const std::string& text : stored)
        EXPECT_EQ(0u, text.rfind("$argon2id$", 0)) << text;
}

} // namespace
