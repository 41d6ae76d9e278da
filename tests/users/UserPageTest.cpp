/*
 * Drives the user management page: which users it lists, which buttons it enables, and what its
 * add, remove and double-click handlers change and log. The handlers open modal dialogs and return
 * only when those close, so a test first queues its reaction with WhenModalShows and then calls
 * the handler. The page shows a model shared with other code and built in SetUp while "root" was
 * logged in, so it has to catch up with later users and logins when it is created.
 */
#include "UserUiSupport.h"

#include "Pages/Users/CUserConfig.h"
#include "Pages/Users/CUserManagement.h"
#include "Public/CPasswordLineEdit.h"
#include "Public/CPushButton.h"
#include "Public/CValidateLineEdit.h"
#include "Public/CWarningDlg.h"
#include "Public/Model/UserModel.h"
#include "Public/Table/CTableView.h"

#include <QItemSelectionModel>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace
{

class UserPageTest : public CUserUiFixture
{
protected:
    // The names of the rows the page shows, top down.
    static QStringList ShownNames(const CUserManagement& page)
    {
        QStringList names;
        const QAbstractItemModel* pModel = page.View()->model();
        for (int iRow = 0; iRow < pModel->rowCount(); ++iRow)
        {
            // The view can hide rows that its model still holds, so the row count of the model is
            // not what a user sees.
            if (!page.View()->isRowHidden(iRow, QModelIndex()))
                names << pModel->index(iRow, 1).data().toString();
        }
        return names;
    }

    // Gives the row in the model, hidden rows included, or -1 if the name is not there.
    static int RowOf(const CUserManagement& page, const QString& strName)
    {
        const QAbstractItemModel* pModel = page.View()->model();
        for (int iRow = 0; iRow < pModel->rowCount(); ++iRow)
        {
            if (pModel->index(iRow, 1).data().toString() == strName)
                return iRow;
        }
        return -1;
    }

    // Replaces the selection instead of adding to the one before. A name that is not listed gives
    // an invalid index and selects nothing.
    static void Select(CUserManagement& page, const QStringList& names)
    {
        QItemSelectionModel* pSelection = page.View()->selectionModel();
        pSelection->clearSelection();
        for (const QString& strName : names)
            pSelection->select(page.View()->model()->index(RowOf(page, strName), 0),
                               QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
};

struct PageCase
{
    const char* viewer;
    const char* password;
    QStringList shown;
    bool add;
};

class UserPageViewerTest : public UserPageTest, public ::testing::WithParamInterface<PageCase>
{
};

TEST_P(UserPageViewerTest, ShowsAndAllowsWhatTheLevelMay)
{
    const PageCase c = GetParam();
    // Added while "root" is still logged in and before the page exists. It has to show up for
    // "root" and stay out of the list of "adm".
    ASSERT_NE(nullptr, Users().AddUser("adm2", "adm2-pass", 1));
    ASSERT_TRUE(Users().Login(c.viewer, c.password));
    CUserManagement page;
    EXPECT_EQ(c.shown, ShownNames(page));
    EXPECT_EQ(c.add, page.AddButton()->isEnabled());
    Select(page, {c.viewer});
    EXPECT_TRUE(page.ModifyButton()->isEnabled());
    // Nobody removes himself.
    EXPECT_FALSE(page.RemoveButton()->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Viewers, UserPageViewerTest,
    ::testing::Values(PageCase{"root", "Super-pass-1", {"root", "adm", "op", "adm2"}, true},
                      PageCase{"adm", "adm-pass", {"adm", "op"}, true},
                      PageCase{"op", "op-pass", {"op"}, false}),
    [](const auto& info) { return std::string(info.param.viewer); });

TEST_F(UserPageTest, SelectionDecidesModifyAndRemove)
{
    CUserManagement page;
    // Modify works on a single user, Remove on several at once.
    Select(page, {"adm", "op"});
    EXPECT_FALSE(page.ModifyButton()->isEnabled());
    EXPECT_TRUE(page.RemoveButton()->isEnabled());
    // "root" is the one logged in, and a single row that may not be removed turns Remove off for
    // the whole selection.
    Select(page, {"adm", "root"});
    EXPECT_FALSE(page.RemoveButton()->isEnabled());
    Select(page, {"op"});
    EXPECT_TRUE(page.ModifyButton()->isEnabled());
    EXPECT_TRUE(page.RemoveButton()->isEnabled());
}

TEST_F(UserPageTest, FiftyOneUsersLeaveAddOffEvenRightAfterARefresh)
{
    // Starts from the users already there, three from the fixture, so the total ends exactly at
    // MaxUsers.
    for (int i = Users().GetUserCount(); i < CUserManagement::MaxUsers; ++i)
        ASSERT_NE(nullptr, Users().AddUser("u" + std::to_string(i), "pw", 2));
    CUserManagement page;
    EXPECT_FALSE(page.AddButton()->isEnabled());
    // A new selection makes the page work out its buttons again, and that must not switch Add back
    // on.
    Select(page, {"op"});
    EXPECT_FALSE(page.AddButton()->isEnabled());
}

TEST_F(UserPageTest, DeletingAsksThenRemovesBottomUpAndLogsEach)
{
    ASSERT_NE(nullptr, Users().AddUser("op2", "op2-pass", 2));
    CUserManagement page;
    Select(page, {"adm", "op", "op2"});
    // Queued before the handler is called, because the handler blocks in the event loop of the
    // box. The timer fires inside that loop and clicks the button.
    WhenModalShows<CWarningDlg>([](CWarningDlg* pBox) { pBox->CancelButton()->click(); });
    page.on_pRemoveBtn_clicked();
    EXPECT_EQ(4, Users().GetUserCount());
    EXPECT_EQ(0, OperationRows(1901));

    // Selected again so that the second round does not depend on what the cancelled one left
    // selected.
    Select(page, {"adm", "op", "op2"});
    WhenModalShows<CWarningDlg>([](CWarningDlg* pBox) { pBox->OkButton()->click(); });
    page.on_pRemoveBtn_clicked();
    // Three of the four users are gone, and each removal has its own row with code 1901.
    EXPECT_EQ(1, Users().GetUserCount());
    EXPECT_EQ((QStringList{"root"}), ShownNames(page));
    EXPECT_EQ(3, OperationRows(1901));
}

TEST_F(UserPageTest, AddingThroughTheDialogListsTheUserAndLogsIt)
{
    CUserManagement page;
    WhenModalShows<CUserConfig>(
        [](CUserConfig* pDialog)
        {
            pDialog->NameEdit()->setText("newbie");
            pDialog->PasswordEdit()->setText("newbie-pass");
            pDialog->VerifyEdit()->setText("newbie-pass");
            pDialog->SaveButton()->click();
        });
    // Returns only once the dialog has closed, so the save above must have closed it.
    page.on_pAddBtn_clicked();
    ASSERT_NE(nullptr, Users().GetUserByName("newbie"));
    EXPECT_EQ(1, OperationRows(1900));
    EXPECT_TRUE(ShownNames(page).contains("newbie"));
    // The new user is appended as the last row and becomes the current one.
    const QModelIndex current = page.View()->currentIndex();
    EXPECT_EQ(page.View()->model()->rowCount() - 1, current.row());
}

TEST_F(UserPageTest, AnOperatorModifiesOnlyHimself)
{
    ASSERT_TRUE(Users().Login("op", "op-pass"));
    CUserManagement page;
    // Only his own row is listed; modifying it opens the dialog on him.
    bool bOpened = false;
    // The flag stays false both when no dialog opens and when it opens on somebody else. Rejecting
    // closes it with nothing saved.
    WhenModalShows<CUserConfig>(
        [&bOpened](CUserConfig* pDialog)
        {
            bOpened = pDialog->NameEdit()->text() == "op";
            pDialog->reject();
        });
    // Row 0 is his own here, since an operator has no "All User" row in front.
    page.OnDoubleClicked(page.View()->model()->index(0, 1));
    EXPECT_TRUE(bOpened);
}

} // namespace
