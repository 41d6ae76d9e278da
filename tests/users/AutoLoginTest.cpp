/*
 * Checks automatic login by means of a token file that stands for one user. The fixture logs adm
 * in with the needed right and the setting saved, a test issues the token, and Restart drops the
 * state in memory and reads it again, so AutoLogin has to work from what was stored. The
 * parameterised cases each change one thing between issue and restart and expect the login to be
 * refused. Other tests cover a setting without a token, a user without the right, and removal of a
 * void token.
 */
#include "UserTestFixture.h"

#include "DataProcess/CSecretStore.h"
#include "Public/ModuleText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <sys/stat.h>

namespace
{

class AutoLoginTest : public CUserTestFixture
{
protected:
    void SetUp() override
    {
        // A fatal failure in the base SetUp only returns from that function. The wrapper stops
        // this one too, before it uses users that may not exist.
        ASSERT_NO_FATAL_FAILURE(CUserTestFixture::SetUp());
        // The administrator holds 401 and chose automatic login.
        ASSERT_TRUE(Users().GetUserByName("adm")->GrantRight(Vexmira::RIGHT_LOCAL_PARAMETERS, -1));
        ASSERT_TRUE(Users().Login("adm", "adm-pass"));
        Params().GetSystemParam()->SetAutoLogin(true);
        Params().GetSystemParam()->Save();
    }

    std::string TokenPath() const
    {
        return Vexmira::ApplicationDirectory + Vexmira::CUserMgr::AutoLoginFileName;
    }

    // What a new start of the program sees: the users, the settings and the key read again.
    static void Restart()
    {
        // Users, settings and key are all dropped before any is read again, so a change that was
        // made in memory but not stored is lost here, as it would be in a real restart.
        Users().Clear();
        Params().Release();
        Vexmira::CSecretStore::Forget();
        Params().Init();
        Users().Init();
    }

    // Gives -1 when nobody is logged in, so a comparison with a real user's LSH fails instead of
    // reading an unset record.
    static int CurrentLsh()
    {
        Vexmira::USER_DATA current;
        return Users().GetCurrentUser(current) ? current.LSH : -1;
    }
};

TEST_F(AutoLoginTest, TokenLogsItsUserInAfterARestart)
{
    const int adm = LshOf("adm");
    ASSERT_TRUE(Users().IssueAutoLogin());
    // This defines a zeroed variable of the system type, not a new type. The struct keyword is
    // needed because stat is also the name of the function called below.
    struct stat info
    {
    };
    ASSERT_EQ(0, ::stat(TokenPath().c_str(), &info));
    // The mask drops the file type bits and keeps the permissions: 0600 means that only the owner
    // may read or write the token.
    EXPECT_EQ(0600u, info.st_mode & 0777);
    std::ifstream file(TokenPath());
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The token must be in the form CSecretStore writes, and the user's password hash,
    // recognisable by its prefix, must not be readable in it.
    EXPECT_TRUE(Vexmira::CSecretStore::IsCurrentForm(text));
    EXPECT_EQ(std::string::npos, text.find("$argon2id$"));

    Restart();
    // Nobody may be logged in at this point, otherwise the check after AutoLogin would not show
    // that the token did it.
    EXPECT_FALSE(Users().IsLoggedIn());
    EXPECT_TRUE(Users().AutoLogin());
    EXPECT_EQ(adm, CurrentLsh());
}

// One way to void a token. The function runs after the token is issued and before the restart; an
// ASSERT inside it leaves only the lambda, and the test body carries on.
struct VoidCase
{
    const char* name;
    std::function<void()> after;
};

class AutoLoginVoidTest : public AutoLoginTest, public ::testing::WithParamInterface<VoidCase>
{
};

TEST_P(AutoLoginVoidTest, LogsNobodyIn)
{
    ASSERT_TRUE(Users().IssueAutoLogin());
    GetParam().after();
    Restart();
    EXPECT_FALSE(Users().AutoLogin());
    EXPECT_FALSE(Users().IsLoggedIn());
    // Whatever voided it, the users are all still there to log in by hand.
    EXPECT_TRUE(Users().Login("root", "Super-pass-1"));
}

INSTANTIATE_TEST_SUITE_P(
    Voided, AutoLoginVoidTest,
    ::testing::Values(
        VoidCase{"NewPassword", []
                 { ASSERT_TRUE(CUserTestFixture::Users().GetUserByName("adm")->SetPassword("adm-pass-2")); }},
        VoidCase{"UserDeleted",
                 []
                 {
                     // root takes over the session first, so adm is deleted as another user and
                     // not as the one logged in.
                     ASSERT_TRUE(CUserTestFixture::Users().Login("root", "Super-pass-1"));
                     ASSERT_TRUE(CUserTestFixture::Users().DeleteUser("adm"));
                 }},
        VoidCase{"RightWithdrawn",
                 []
                 {
                     ASSERT_TRUE(CUserTestFixture::Users().Login("root", "Super-pass-1"));
                     CUserTestFixture::Users().GetUserByName("adm")->SetRights({});
                 }},
        VoidCase{"BoxUnchecked", [] { CUserTestFixture::Users().RevokeAutoLogin(); }},
        VoidCase{"SettingOff",
                 []
                 {
                     // Only the setting is switched off and saved; this case does not touch the
                     // token file itself.
                     CUserTestFixture::Params().GetSystemParam()->SetAutoLogin(false);
                     CUserTestFixture::Params().GetSystemParam()->Save();
                 }},
        VoidCase{"TokenDamaged",
                 []
                 {
                     const std::string path =
                         Vexmira::ApplicationDirectory + Vexmira::CUserMgr::AutoLoginFileName;
                     // Opening with both in and out keeps the content, so just the characters at
                     // offsets 12 and 13 are overwritten and the rest of the token stays as
                     // issued.
                     std::fstream file(path, std::ios::in | std::ios::out);
                     file.seekp(12);
                     file.put('A');
                     file.seekp(13);
                     file.put('B');
                 }},
        VoidCase{"TokenInClear",
                 []
                 {
                     const std::string path =
                         Vexmira::ApplicationDirectory + Vexmira::CUserMgr::AutoLoginFileName;
                     // The plain text names the right user, yet it must be refused because it is
                     // not in the stored form. The temporary stream closes at the end of the
                     // statement, so the file is complete before the restart.
                     std::ofstream(path, std::ios::trunc) << CUserTestFixture::LshOf("adm") << " 00";
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AutoLoginTest, SettingAloneLogsNobodyIn)
{
    // The setting set straight in the database, as an older version stored it, without a token.
    ASSERT_TRUE(Vexmira::ExecuteSQL("UPDATE TCfg_SystemParam SET IsAutoLogin = 1;"));
    Restart();
    // Confirms that the setting was really read as on; otherwise the refusal below could come from
    // the setting and not from the absent token.
    ASSERT_TRUE(Params().GetSystemParam()->GetData().IsAutoLogin);
    EXPECT_FALSE(Users().AutoLogin());
    EXPECT_FALSE(Users().IsLoggedIn());
}

TEST_F(AutoLoginTest, OnlyAHolderOfTheRightGetsAToken)
{
    ASSERT_TRUE(Users().Login("op", "op-pass"));
    // The setting is still on from SetUp, so what op lacks is the right. The refusal must also
    // leave no file behind.
    EXPECT_FALSE(Users().IssueAutoLogin());
    EXPECT_FALSE(std::filesystem::exists(TokenPath()));
}

TEST_F(AutoLoginTest, VoidTokenIsDeleted)
{
    ASSERT_TRUE(Users().IssueAutoLogin());
    ASSERT_TRUE(Users().GetUserByName("adm")->SetPassword("adm-pass-2"));
    Restart();
    EXPECT_FALSE(Users().AutoLogin());
    // The file must be gone once the refused AutoLogin has returned, so that a later start finds
    // no token to try.
    EXPECT_FALSE(std::filesystem::exists(TokenPath()));
}

} // namespace
