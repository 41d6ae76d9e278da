/*
 * Drives CUserLoginDialog through its form without running a modal loop: Fill enters name and
 * password, OnLogin or the Return key submits, and the tests then look at the dialog result, the
 * tip, the current user, the system log, the token file and the open pages. User manager,
 * settings, page hooks and the library path of the Wallux bridge are shared by the whole process,
 * so the order of set-up and reset matters. A fake library records the rights passed to it, which
 * lets the tests check what a change of user sends and when.
 */
#include "UserTestFixture.h"

#include "Frame/CBaseFrame.h"
#include "Frame/PageTypes.h"
#include "Login/CUserLoginDialog.h"
#include "Public/CToolTip.h"
#include "Public/ModuleText.h"
#include "VexmiraMain.h"
#include "WalluxBridge/CWalluxBridge.h"

#include <QLibrary>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

using namespace std::chrono_literals;

namespace
{

class LoginDialogUsersTest : public CUserTestFixture
{
protected:
    // The hooks are static and the bridge is a singleton, so both would carry over into the next
    // test. A hook left in place could also refer to local variables of a finished test.
    void TearDown() override
    {
        CUserLoginDialog::SetPageHooks({});
        Vexmira::CSingleton<CWalluxBridge>::GetInstance()->SetLibraryFile(std::string());
        CUserTestFixture::TearDown();
    }

    // The name goes where the current form takes it: a line edit when registering, typed text in
    // an editable combo box, otherwise a list entry. Registration also needs the password
    // repeated. For a name not in a fixed list, findText gives -1, which clears the selection.
    static void Fill(CUserLoginDialog& dialog, const QString& strUser, const QString& strPassword)
    {
        Ui::UserLoginWidget* pForm = dialog.Form();
        if (dialog.IsRegistering())
        {
            pForm->m_pEditUserName->setText(strUser);
            pForm->pVerPassword->setText(strPassword);
        }
        else if (pForm->pUserComboBox->isEditable())
            pForm->pUserComboBox->setEditText(strUser);
        else
            pForm->pUserComboBox->setCurrentIndex(pForm->pUserComboBox->findText(strUser));
        pForm->pPassword->setText(strPassword);
    }

    // The label may not have been created yet; that counts as no tip shown.
    static QString ShownTip() { return CToolLabel::Instance() ? CToolLabel::Instance()->text() : QString(); }

    static std::string Current()
    {
        Vexmira::USER_DATA user;
        return Users().GetCurrentUser(user) ? std::string(user.Name) : std::string();
    }

public:
    // Public because the lambdas in the test list below call it from outside the class. The rows
    // are deleted between Clear and Init, so the manager loads the empty table and agrees with it.
    static void StartWithoutUsers()
    {
        Users().Clear();
        ASSERT_TRUE(Vexmira::ExecuteSQL("DELETE FROM TInfo_User;"));
        Users().Init();
    }

protected:
    // Every text a line edit of the dialog holds; a stored hash must never be among them.
    static bool HoldsAStoredHash(const QWidget& dialog)
    {
        // findChildren goes through the whole widget tree, so the line edit inside an editable
        // combo box is examined as well.
        for (const QLineEdit* pEdit : dialog.findChildren<QLineEdit*>())
        {
            if (pEdit->text().contains("$argon2id$"))
                return true;
        }
        return false;
    }
};

// One way to open the dialog. The set-up is a plain function pointer, so the lambdas given for it
// cannot capture anything.
struct ModeCase
{
    const char* name;
    int mode;
    // Set up who is logged in (or that nobody is registered) before the dialog opens.
    void (*prepare)();
    const char* expectedUser;
};

class LoginModesTest : public LoginDialogUsersTest, public ::testing::WithParamInterface<ModeCase>
{
};

TEST_P(LoginModesTest, EmptyPasswordRefusedRightOneAccepted)
{
    const ModeCase c = GetParam();
    // Must run before the dialog is constructed. Register and Login both pass mode 0 and differ
    // only in whether any user is stored at that moment.
    c.prepare();
    CUserLoginDialog dialog(c.mode);
    dialog.show();
    EXPECT_FALSE(HoldsAStoredHash(dialog));
    // Depending on the case this is empty or "op"; the refused attempt must leave it as it was.
    const std::string before = Current();
    Fill(dialog, "root", "");
    dialog.OnLogin();
    // Rejected is also the result a dialog starts with, so this says only that the dialog was not
    // accepted.
    EXPECT_EQ(QDialog::Rejected, dialog.result());
    EXPECT_EQ("Password cannot be empty.", ShownTip());
    // Asks the dialog for its own focus child, which works even when the test window is not the
    // active one.
    EXPECT_EQ(dialog.Form()->pPassword, dialog.focusWidget());
    EXPECT_EQ(before, Current());
    Fill(dialog, "root", "Super-pass-1");
    // The second attempt uses the Return key instead of calling OnLogin, so the keyboard route is
    // covered as well.
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_EQ(QDialog::Accepted, dialog.result());
    EXPECT_EQ(c.expectedUser, Current());
    EXPECT_FALSE(HoldsAStoredHash(dialog));
}

INSTANTIATE_TEST_SUITE_P(
    Modes, LoginModesTest,
    ::testing::Values(
        ModeCase{"Register", 0, [] { LoginDialogUsersTest::StartWithoutUsers(); }, "root"},
        ModeCase{"Login", 0, [] { CUserTestFixture::Users().Clear(), CUserTestFixture::Users().Init(); },
                 "root"},
        ModeCase{"SwitchUser", 1, [] { ASSERT_TRUE(CUserTestFixture::Users().Login("op", "op-pass")); },
                 "root"},
        ModeCase{"Unlock", 2, [] { ASSERT_TRUE(CUserTestFixture::Users().Login("op", "op-pass")); }, "root"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoginDialogUsersTest, WrongPasswordsLockTheNameUntilTheClockHasPassed)
{
    // Reloading the users ends the session left by the fixture; the IsLoggedIn check further down
    // depends on that.
    Users().Clear();
    Users().Init();
    CUserLoginDialog dialog(CUserLoginDialog::ModeLogin);
    dialog.show();
    // All five failures, the fifth included, get the ordinary answer. The lock shows only at the
    // sixth attempt, which is refused although its password is right.
    for (int i = 0; i < 5; ++i)
    {
        Fill(dialog, "root", "not-it");
        dialog.OnLogin();
        EXPECT_EQ("Password is incorrect.", ShownTip());
    }
    Fill(dialog, "root", "Super-pass-1");
    dialog.OnLogin();
    EXPECT_EQ("Too many failed attempts. Try again in 30 s.", ShownTip());
    EXPECT_TRUE(dialog.Form()->pPassword->text().isEmpty());
    EXPECT_FALSE(Users().IsLoggedIn());
    Advance(30s);
    // One wrong password after the first lock has run out is enough to lock again, now for 60 s
    // instead of 30.
    Fill(dialog, "root", "not-it");
    dialog.OnLogin();
    Fill(dialog, "root", "Super-pass-1");
    dialog.OnLogin();
    EXPECT_EQ("Too many failed attempts. Try again in 60 s.", ShownTip());
    Advance(60s);
    // Only the password is entered again: the name must have stayed in the form through the
    // refusals.
    dialog.Form()->pPassword->setText("Super-pass-1");
    dialog.OnLogin();
    EXPECT_EQ(QDialog::Accepted, dialog.result());
    EXPECT_EQ("root", Current());
}

TEST_F(LoginDialogUsersTest, SystemLogHoldsEveryLoginEvent)
{
    // This direct login must not write a row either, since the log is expected to be empty after
    // the next block.
    ASSERT_TRUE(Users().Login("op", "op-pass"));
    {
        // The same user again: nothing is written.
        CUserLoginDialog same(CUserLoginDialog::ModeSwitchUser);
        Fill(same, "op", "op-pass");
        same.OnLogin();
        EXPECT_EQ(QDialog::Accepted, same.result());
        EXPECT_TRUE(SystemLogRows().empty());
    }
    {
        CUserLoginDialog wrong(CUserLoginDialog::ModeSwitchUser);
        Fill(wrong, "adm", "nope");
        wrong.OnLogin();
        Fill(wrong, "adm", "adm-pass");
        wrong.OnLogin();
    }
    {
        CUserLoginDialog unlock(CUserLoginDialog::ModeUnlock);
        Fill(unlock, "adm", "adm-pass");
        unlock.OnLogin();
        EXPECT_EQ(QDialog::Accepted, unlock.result());
    }
    // A set, because the test asks only that each type occurs, not how often or in what order.
    std::set<int> types;
    for (const auto& row : SystemLogRows())
        types.insert(row.first);
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ((std::set<int>{0, 1, 2, 3, 4}), types);
}

TEST_F(LoginDialogUsersTest, AutomaticLoginBoxIssuesAndVoidsTheToken)
{
    const std::string token = Vexmira::ApplicationDirectory + Vexmira::CUserMgr::AutoLoginFileName;
    Users().Clear();
    Users().Init();
    {
        CUserLoginDialog dialog(CUserLoginDialog::ModeLogin);
        Fill(dialog, "op", "");
        // An operator lacks 401: the box is greyed out.
        dialog.Form()->pUserComboBox->setCurrentIndex(dialog.Form()->pUserComboBox->findText("op"));
        EXPECT_FALSE(dialog.Form()->m_pChkAutoLogin->isEnabled());
        // Selecting another name must update the box at once, before any password is checked.
        dialog.Form()->pUserComboBox->setCurrentIndex(dialog.Form()->pUserComboBox->findText("root"));
        EXPECT_TRUE(dialog.Form()->m_pChkAutoLogin->isEnabled());
        dialog.Form()->m_pChkAutoLogin->setChecked(true);
        Fill(dialog, "root", "Super-pass-1");
        dialog.OnLogin();
        ASSERT_EQ(QDialog::Accepted, dialog.result());
    }
    EXPECT_TRUE(std::filesystem::exists(token));
    EXPECT_TRUE(Params().GetSystemParam()->GetData().IsAutoLogin);
    // Only the users are reloaded, which ends the session. AutoLogin must then find root through
    // the token written by the dialog.
    Users().Clear();
    Users().Init();
    EXPECT_TRUE(Users().AutoLogin());
    EXPECT_EQ("root", Current());
    {
        // root logs in again as the same user. The unchecked box must take effect all the same,
        // removing the token and switching the setting off.
        CUserLoginDialog dialog(CUserLoginDialog::ModeSwitchUser);
        dialog.Form()->m_pChkAutoLogin->setChecked(false);
        Fill(dialog, "root", "Super-pass-1");
        dialog.OnLogin();
        ASSERT_EQ(QDialog::Accepted, dialog.result());
    }
    EXPECT_FALSE(std::filesystem::exists(token));
    EXPECT_FALSE(Params().GetSystemParam()->GetData().IsAutoLogin);
}

TEST_F(LoginDialogUsersTest, AnotherUserGetsHisWallRightsPassedOn)
{
    Vexmira::CSingleton<CWalluxBridge>::GetInstance()->SetLibraryFile(VX_FAKE_WALLUX);
    // QLibrary::resolve loads the fake library and looks up the function, which is called straight
    // away. The reset clears its record, so calls from earlier tests do not count.
    reinterpret_cast<void (*)()>(QLibrary::resolve(VX_FAKE_WALLUX, "FAKE_Reset"))();
    const auto calls = []
    {
        return std::string(
            reinterpret_cast<const char* (*)()>(QLibrary::resolve(VX_FAKE_WALLUX, "FAKE_Calls"))());
    };
    {
        CUserLoginDialog same(CUserLoginDialog::ModeSwitchUser);
        Fill(same, "root", "Super-pass-1");
        same.OnLogin();
    }
    // root is already logged in, so no rights are sent for the same user.
    EXPECT_EQ("", calls());
    {
        CUserLoginDialog dialog(CUserLoginDialog::ModeSwitchUser);
        Fill(dialog, "op", "op-pass");
        dialog.OnLogin();
    }
    EXPECT_EQ("decoder=0;wall=0;screen=0;", calls());
    {
        CUserLoginDialog dialog(CUserLoginDialog::ModeUnlock);
        Fill(dialog, "root", "Super-pass-1");
        dialog.OnLogin();
    }
    // The record is not reset in between, so it holds the zeros sent for op followed by the ones
    // sent for root. Unlocking as another user passes rights on just as switching does.
    EXPECT_EQ("decoder=0;wall=0;screen=0;decoder=1;wall=1;screen=1;", calls());
}

// The pages' rights hooks run after the library holds the new user's rights.
TEST_F(LoginDialogUsersTest, WalluxBridgeRightsComeBeforeThePagesHooks)
{
    Vexmira::CSingleton<CWalluxBridge>::GetInstance()->SetLibraryFile(VX_FAKE_WALLUX);
    reinterpret_cast<void (*)()>(QLibrary::resolve(VX_FAKE_WALLUX, "FAKE_Reset"))();
    std::string strAtHook;
    CUserLoginDialog::PageHooks hooks;
    // Copies the library's record at the moment the hook runs. Had the hook come first, the copy
    // would be empty.
    hooks.userChanged = [&strAtHook]
    { strAtHook = reinterpret_cast<const char* (*)()>(QLibrary::resolve(VX_FAKE_WALLUX, "FAKE_Calls"))(); };
    CUserLoginDialog::SetPageHooks(std::move(hooks));
    {
        CUserLoginDialog dialog(CUserLoginDialog::ModeSwitchUser);
        Fill(dialog, "op", "op-pass");
        dialog.OnLogin();
    }
    // The hook holds a reference to strAtHook, so it is removed while that string still exists;
    // TearDown would come too late for that.
    CUserLoginDialog::SetPageHooks({});
    EXPECT_EQ("decoder=0;wall=0;screen=0;", strAtHook);
}

} // namespace

namespace
{

// A page that counts what it hears from the login dialog.
class CountingPage : public CBaseFrame
{
public:
    explicit CountingPage(int iType) : m_iType(iType) {}
    int GetPageType() override { return m_iType; }
    void OnUserSwitch() override { ++m_iSwitches; }
    void UpdateRight() override { ++m_iRights; }

    int m_iType = 0;
    int m_iSwitches = 0;
    int m_iRights = 0;
};

// The program's hooks: every open page, the library's three among them, applies its rights again after
// a switch to another user, and nothing happens when the same user logs in again.
TEST_F(LoginDialogUsersTest, EveryOpenPageGetsItsRightsAgainAfterAUserSwitch)
{
    // The pages are not handed to the hooks or the dialog; being open is all that lets them be
    // reached. They have to stay in scope until the last check.
    CountingPage wall(PageType::TVWall);
    CountingPage decoders(PageType::DecoderManagement);
    CountingPage screens(PageType::ScreenManagement);
    CountingPage logs(PageType::LocalLog);
    SetLoginPageHooks();
    {
        CUserLoginDialog same(CUserLoginDialog::ModeSwitchUser);
        Fill(same, "root", "Super-pass-1");
        same.OnLogin();
    }
    for (const CountingPage* pPage : {&wall, &decoders, &screens, &logs})
        EXPECT_EQ(0, pPage->m_iRights) << pPage->m_iType;
    {
        CUserLoginDialog dialog(CUserLoginDialog::ModeSwitchUser);
        Fill(dialog, "op", "op-pass");
        dialog.OnLogin();
        ASSERT_EQ(QDialog::Accepted, dialog.result());
    }
    for (const CountingPage* pPage : {&wall, &decoders, &screens, &logs})
    {
        // Exactly one: the counters are not reset after the first login, so a switch wrongly
        // reported for the same user would show here as 2.
        EXPECT_EQ(1, pPage->m_iRights) << pPage->m_iType;
        EXPECT_EQ(1, pPage->m_iSwitches) << pPage->m_iType;
    }
}

} // namespace
