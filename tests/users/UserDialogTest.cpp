/*
 * Drives the user dialog and its rights table through their widgets and models, then reads the
 * outcome back from the user manager and the operation log. A dialog built with a null user adds
 * one, and a dialog built with a user modifies that one. Edits stay in the dialog and its rights
 * model until Save is clicked or Return is pressed. The tests share the one user manager that the
 * base fixture resets, with "root" logged in unless a test logs in somebody else, so users, login
 * and groups have to be in place before the dialog is built.
 */
#include "UserUiSupport.h"

#include "InfoMgr/UserMgr/UserRights.h"
#include "Pages/Users/CUserConfig.h"
#include "Pages/Users/CUserPerModel.h"
#include "Public/CComboBox.h"
#include "Public/CPasswordLineEdit.h"
#include "Public/CPushButton.h"
#include "Public/CToolTip.h"
#include "Public/CValidateLineEdit.h"
#include "Public/Table/CHeaderView.h"
#include "Public/Table/CTableView.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace
{

// Two groups of cameras of one device, and a second device without cameras in groups.
class UserDialogTest : public CUserUiFixture
{
protected:
    void SetUp() override
    {
        // A fatal assertion inside the base only returns from the base, so this wrapper is what
        // stops the setup here instead of going on with users or models half made.
        ASSERT_NO_FATAL_FAILURE(CUserUiFixture::SetUp());
        const auto hDevice = AddHandDevice("dev", 3);
        AddHandDevice("spare", 1);
        const auto channels = ChannelsOf(hDevice);
        // Three cameras of "dev" end up in groups, two in Lobby and one in Gate, and nothing of
        // "spare" does. The target counts of 3 in the tests rest on this split.
        m_hLobby = Groups()->AddGroup("Lobby");
        m_hGate = Groups()->AddGroup("Gate");
        m_hLobby->AddStream(channels[0], APPEND);
        m_hLobby->AddStream(channels[1], APPEND);
        m_hGate->AddStream(channels[2], APPEND);
    }

    // Looks at column 0 only, where the check box sits. A partially checked row counts as not
    // checked.
    static int CheckedRows(const CUserPerModel& model)
    {
        int iChecked = 0;
        for (int iRow = 0; iRow < model.rowCount(); ++iRow)
            iChecked += model.item(iRow, 0)->checkState() == Qt::Checked ? 1 : 0;
        return iChecked;
    }

    // findChildren also finds edits nested inside other widgets, and text() returns the real
    // content even when the field masks it. The search is for the prefix of a stored hash and for
    // "-pass", which the passwords of the three fixture users have in common.
    static bool HoldsStoredText(const QWidget& dialog)
    {
        for (const QLineEdit* pEdit : dialog.findChildren<QLineEdit*>())
        {
            if (pEdit->text().contains("$argon2id$") || pEdit->text().contains("-pass"))
                return true;
        }
        return false;
    }

    // Without a tip so far this gives an empty string, so a comparison fails with a readable
    // difference instead of a crash.
    static QString ShownTip() { return CToolLabel::Instance() ? CToolLabel::Instance()->text() : QString(); }

    // The first camera row of the right tree under the group at that row.
    static QModelIndex CameraIndex(const CUserConfig& dialog, int iGroupRow, int iCamera)
    {
        // Groups are the top level and cameras their children, so a camera is found by its row
        // under the index of its group: (0, 1) is the second camera of the first group.
        const QAbstractItemModel* pModel = dialog.TargetsModel();
        return pModel->index(iCamera, 0, pModel->index(iGroupRow, 0));
    }

    // Kept so that tests can name cameras by group after SetUp: streams 0 and 1 in Lobby, stream 0
    // in Gate.
    Vexmira::CHandle<Vexmira::CGroup> m_hLobby;
    Vexmira::CHandle<Vexmira::CGroup> m_hGate;
};

// Changing the type swaps the whole table: 22 checked rows for an administrator become 16
// unchecked ones for an operator, and no grant of the first type may survive in the model.
TEST_F(UserDialogTest, SuperUserAddsAnAdministratorWithEverythingOrAnOperatorWithNothing)
{
    CUserConfig dialog(nullptr, nullptr);
    EXPECT_EQ("Administrator", dialog.TypeBox()->currentText());
    CUserPerModel& rights = *dialog.RightsModel();
    EXPECT_EQ(22, rights.rowCount());
    EXPECT_EQ(22, CheckedRows(rights));
    // A checked row does not tell for which targets it holds, so the target sets are counted as
    // well. Right 1 has to name the three grouped cameras.
    EXPECT_EQ(3u, rights.GetTargets(1).size());
    EXPECT_EQ(2u, rights.GetTargets(100).size());
    dialog.TypeBox()->setCurrentText("Operator");
    EXPECT_EQ(16, rights.rowCount());
    EXPECT_EQ(0, CheckedRows(rights));
    EXPECT_TRUE(rights.Rights().empty());
}

TEST_F(UserDialogTest, AnAdministratorAddsOnlyOperatorsStartingWithNothing)
{
    // Takes over from "root" before the dialog is built, because the types on offer depend on who
    // is logged in.
    ASSERT_TRUE(Users().Login("adm", "adm-pass"));
    CUserConfig dialog(nullptr, nullptr);
    EXPECT_EQ(1, dialog.TypeBox()->count());
    EXPECT_EQ("Operator", dialog.TypeBox()->currentText());
    EXPECT_FALSE(dialog.TypeBox()->isEnabled());
    EXPECT_EQ(0, CheckedRows(*dialog.RightsModel()));
}

TEST_F(UserDialogTest, SuperUsersOwnDialogShowsEverythingReadOnly)
{
    CUserConfig dialog(nullptr, Users().GetUserByName("root"));
    CUserPerModel& rights = *dialog.RightsModel();
    // Two rows more than the 22 an administrator gets. They cannot be checked or unchecked here,
    // and of the fields tested only the password stays open to change.
    EXPECT_EQ(24, rights.rowCount());
    EXPECT_EQ(24, CheckedRows(rights));
    EXPECT_FALSE(rights.item(0, 0)->isCheckable());
    EXPECT_FALSE(dialog.DefaultButton()->isEnabled());
    EXPECT_FALSE(dialog.NameEdit()->isEnabled());
    EXPECT_FALSE(dialog.TypeBox()->isEnabled());
    EXPECT_TRUE(dialog.PasswordEdit()->isEnabled());
    EXPECT_FALSE(dialog.SaveButton()->isEnabled());
}

TEST_F(UserDialogTest, CheckingCamerasOnTheRightDecidesTheRowOnTheLeft)
{
    CUserConfig dialog(nullptr, Users().GetUserByName("op"));
    CUserPerModel& rights = *dialog.RightsModel();
    ASSERT_EQ(1, rights.KindOfRow(0));
    // The tree on the right edits the targets of the current row on the left, so the row of right
    // 1 has to be current before a camera is checked.
    dialog.RightsView()->setCurrentIndex(rights.index(0, 0));
    // Lobby was added first and is group row 0, so the camera at (0, 0) is its first stream.
    // Targets are stored by LSH, not by row.
    const int iLobbyFirst = Info(m_hLobby->GetStreamAt(0)).LSH;
    dialog.TargetsModel()->setData(CameraIndex(dialog, 0, 0), Qt::Checked, Qt::CheckStateRole);
    EXPECT_EQ(Qt::Checked, rights.item(0, 0)->checkState());
    EXPECT_EQ((std::set<int>{iLobbyFirst}), rights.GetTargets(1));
    EXPECT_TRUE(dialog.SaveButton()->isEnabled());
    // It was the only target, so the set becomes empty and the right goes with it. Target -1 asks
    // for the right itself without naming a camera.
    dialog.TargetsModel()->setData(CameraIndex(dialog, 0, 0), Qt::Unchecked, Qt::CheckStateRole);
    EXPECT_EQ(Qt::Unchecked, rights.item(0, 0)->checkState());
    EXPECT_FALSE(rights.Contains(1, -1));
}

TEST_F(UserDialogTest, TargetsAreASet)
{
    // Uses the model alone, without a dialog. Right 1 goes through {7}, {7}, {7, 8}, then {8}, {8}
    // and the empty set, and its check box has to follow.
    CUserPerModel rights(nullptr, true);
    rights.ResetForNewUser(Vexmira::USER_LEVEL_OPERATOR);
    rights.AddTarget(1, 7);
    rights.AddTarget(1, 7);
    rights.AddTarget(1, 8);
    // Removing a target twice takes nothing else with it; the last one takes the right.
    rights.RemoveTarget(1, 7);
    rights.RemoveTarget(1, 7);
    EXPECT_TRUE(rights.Contains(1, 8));
    EXPECT_EQ(Qt::Checked, rights.item(rights.RowOfKind(1), 0)->checkState());
    rights.RemoveTarget(1, 8);
    EXPECT_FALSE(rights.Contains(1, -1));
    EXPECT_EQ(Qt::Unchecked, rights.item(rights.RowOfKind(1), 0)->checkState());
    // An empty set changes nothing.
    rights.SetTargets(2, {});
    EXPECT_FALSE(rights.Contains(2, -1));
}

TEST_F(UserDialogTest, CheckingTheAllBoxGrantsEveryRightForEveryTarget)
{
    Vexmira::CUser* pOperator = Users().GetUserByName("op");
    // One existing grant, for the Gate camera, makes the table start partly filled, so the box has
    // to complete a set and not only fill empty ones.
    ASSERT_TRUE(pOperator->GrantRight(Vexmira::RIGHT_PREVIEW, Info(m_hGate->GetStreamAt(0)).LSH));
    CUserConfig dialog(nullptr, pOperator);
    dialog.show();
    auto* pHeader = dialog.RightsView()->header();
    // The click below is aimed at a rectangle on the screen, so the window must be exposed and
    // laid out first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const auto* pBox = qobject_cast<const CHeaderView*>(pHeader);
    ASSERT_NE(nullptr, pBox);
    // The rectangle is passed as a position in the viewport of the header, which is the widget
    // that receives the mouse events.
    QTest::mouseClick(pHeader->viewport(), Qt::LeftButton, {}, pBox->CheckBoxRect().center());
    CUserPerModel& rights = *dialog.RightsModel();
    EXPECT_EQ(16, CheckedRows(rights));
    EXPECT_EQ(3u, rights.GetTargets(1).size());
    EXPECT_EQ(2u, rights.GetTargets(101).size());
    // Until here the grants live only in the rights model; saving writes them to the user. The
    // second Lobby camera had no grant before, so finding it proves the write.
    dialog.SaveButton()->click();
    EXPECT_TRUE(pOperator->HasRight(Vexmira::RIGHT_PREVIEW, Info(m_hLobby->GetStreamAt(1)).LSH));
    EXPECT_TRUE(pOperator->HasRight(Vexmira::RIGHT_SEND_EMAIL, -1));
}

// Another user removed while the dialog is open moves the list's objects: the save still changes the
// user the dialog was opened for, and only that one.
TEST_F(UserDialogTest, ASaveAfterAnotherUserWentChangesTheUserOfTheDialog)
{
    // "a2" stands between two others, so deleting "a1" moves both it and "a3". A dialog that kept
    // only the old place in the list would then reach the wrong user.
    for (const char* pszName : {"a1", "a2", "a3"})
        ASSERT_NE(nullptr, Users().AddUser(pszName, "Pass-word-1", Vexmira::USER_LEVEL_OPERATOR));
    // Read before the deletion, as the LSH stays with a user while its name and its place may
    // change.
    const int iSecond = Users().GetUserByName("a2")->GetUserData()->LSH;
    const int iThird = Users().GetUserByName("a3")->GetUserData()->LSH;
    CUserConfig dialog(nullptr, Users().GetUserByName("a2"));
    ASSERT_TRUE(Users().DeleteUser("a1"));
    dialog.NameEdit()->setText("renamed");
    ASSERT_TRUE(dialog.SaveButton()->isEnabled());
    dialog.SaveButton()->click();
    ASSERT_NE(nullptr, Users().GetUserByName("renamed"));
    // The same LSH under the new name shows that the user was renamed, not replaced by a new one.
    EXPECT_EQ(iSecond, Users().GetUserByName("renamed")->GetUserData()->LSH);
    ASSERT_NE(nullptr, Users().GetUserByName("a3"));
    EXPECT_EQ(iThird, Users().GetUserByName("a3")->GetUserData()->LSH);
    EXPECT_EQ(nullptr, Users().GetUserByName("a2"));
}

TEST_F(UserDialogTest, PasswordFieldsStartEmptyAndUntouchedKeepThePassword)
{
    CUserConfig dialog(nullptr, Users().GetUserByName("op"));
    EXPECT_FALSE(HoldsStoredText(dialog));
    EXPECT_EQ("(unchanged)", dialog.PasswordEdit()->placeholderText());
    EXPECT_FALSE(dialog.SaveButton()->isEnabled());
    // Return does nothing while there is nothing to save.
    QTest::keyClick(&dialog, Qt::Key_Return);
    // The rows with code 1902 count the saved modifications: none now, one after the new password,
    // two after the new name.
    EXPECT_EQ(0, OperationRows(1902));

    dialog.PasswordEdit()->setText("op-new-1");
    dialog.VerifyEdit()->setText("op-new-1");
    ASSERT_TRUE(dialog.SaveButton()->isEnabled());
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_TRUE(Users().GetUserByName("op")->CheckPassword("op-new-1"));
    EXPECT_EQ(1, OperationRows(1902));
    // A save brings the dialog back to its starting state, with empty password fields and nothing
    // to save, so the next change in the same dialog is judged afresh.
    EXPECT_FALSE(dialog.SaveButton()->isEnabled());
    EXPECT_TRUE(dialog.PasswordEdit()->text().isEmpty());

    // A new name only: the password stays.
    dialog.NameEdit()->setText("op-renamed");
    dialog.SaveButton()->click();
    EXPECT_NE(nullptr, Users().GetUserByName("op-renamed"));
    EXPECT_TRUE(Users().GetUserByName("op-renamed")->CheckPassword("op-new-1"));
    EXPECT_EQ(2, OperationRows(1902));
}

// One refused input with the exact tip it must show. The name becomes the suffix of the test name,
// so it may hold only letters, digits and underscores.
struct RefusalCase
{
    const char* name;
    const char* userName;
    const char* password;
    const char* verify;
    const char* tip;
    // Modifying, empty fields mean "unchanged": an empty password is refused only when adding.
    bool alsoModifying;
};

class UserDialogRefusalTest : public UserDialogTest, public ::testing::WithParamInterface<RefusalCase>
{
};

TEST_P(UserDialogRefusalTest, RefusesAndStoresNothing)
{
    const RefusalCase c = GetParam();
    // Both modes run within one test, and the trace below names the mode in a failure message.
    for (const bool bAdding : {true, false})
    {
        if (!bAdding && !c.alsoModifying)
            continue;
        SCOPED_TRACE(bAdding ? "adding" : "modifying");
        CUserConfig dialog(nullptr, bAdding ? nullptr : Users().GetUserByName("op"));
        dialog.show();
        dialog.NameEdit()->setText(c.userName);
        dialog.PasswordEdit()->setText(c.password);
        dialog.VerifyEdit()->setText(c.verify);
        const int iUsers = Users().GetUserCount();
        // A click on a disabled button does nothing, so these cases need Save to be enabled and
        // the refusal to come from the save itself.
        dialog.SaveButton()->click();
        EXPECT_EQ(c.tip, ShownTip());
        EXPECT_EQ(iUsers, Users().GetUserCount());
        // The dialog has to stay unaccepted, so that the input can be corrected.
        EXPECT_NE(QDialog::Accepted, dialog.result());
        EXPECT_EQ(0, OperationRows(1902));
        EXPECT_TRUE(Users().GetUserByName("op")->CheckPassword("op-pass"));
    }
}

// Each row breaks a single rule, so the tip can only come from that rule. Two blanks count as an
// empty name, and "adm" is taken by a fixture user whether "op" is being renamed or somebody is
// added.
INSTANTIATE_TEST_SUITE_P(Fields, UserDialogRefusalTest,
                         ::testing::Values(RefusalCase{"EmptyName", "  ", "x-pass-1", "x-pass-1",
                                                       "User name cannot be empty.", true},
                                           RefusalCase{"NameTaken", "adm", "x-pass-1", "x-pass-1",
                                                       "This user name already exist.", true},
                                           RefusalCase{"Mismatch", "newbie", "x-pass-1", "x-pass-2",
                                                       "The password you typed do not match.", true},
                                           RefusalCase{"EmptyPassword", "newbie", "", "",
                                                       "Password cannot be empty.", false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
