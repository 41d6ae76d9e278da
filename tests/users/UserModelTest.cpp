/*
 * Checks the table model that lists users, and the functions that turn right numbers and user
 * levels into names and back. What the model lists depends on who is logged in when it is built or
 * reloaded, so the tests log in first and then compare its rows as flat strings. Later changes
 * reach the model only through the calls made on it here, and it finds a changed user by the key
 * stored in the row.
 */
#include "UserTestFixture.h"

#include "InfoMgr/UserMgr/UserRights.h"
#include "Public/Model/UserModel.h"
#include "Public/Model/UserNames.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <string>

namespace
{

class UserModelTest : public CUserTestFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CUserTestFixture::SetUp());
        // A second administrator makes the lists differ: "root" sees it, "adm" does not.
        ASSERT_NE(nullptr, Users().AddUser("adm2", "adm2-pass", 1));
    }

    // "number|name|type" per row.
    static QStringList Rows(const UserModel& model)
    {
        QStringList rows;
        for (int iRow = 0; iRow < model.rowCount(); ++iRow)
            rows << QStringList{model.item(iRow, 0)->text(), model.item(iRow, 1)->text(),
                                model.item(iRow, 2)->text()}
                        .join('|');
        return rows;
    }
};

struct ViewerCase
{
    const char* viewer;
    const char* password;
    QStringList rows;
};

class UserModelViewerTest : public UserModelTest, public ::testing::WithParamInterface<ViewerCase>
{
};

TEST_P(UserModelViewerTest, ListsWhatTheLoggedInUserMaySee)
{
    const ViewerCase c = GetParam();
    // Replaces the login of "root" before the model is built, because the constructor already
    // fills the rows.
    ASSERT_TRUE(Users().Login(c.viewer, c.password));
    UserModel model;
    EXPECT_EQ(c.rows, Rows(model));
    for (int iRow = 0; iRow < model.rowCount(); ++iRow)
    {
        const QString strName = model.item(iRow, 1)->text();
        const uint key = model.item(iRow, 1)->data(UserModel::UserKeyRole).toUInt();
        // The row without a type stands for all users together, so it carries a key with all bits
        // set instead of the LSH of one user.
        if (model.item(iRow, 2)->text().isEmpty())
            EXPECT_EQ(0xFFFFFFFFu, key);
        else
            EXPECT_EQ(static_cast<uint>(LshOf(strName.toStdString())), key) << strName.toStdString();
        EXPECT_FALSE(model.item(iRow, 1)->isEditable());
    }
}

// Number 0 is reserved for the "All User" row. An operator does not get that row, and his own
// still starts at 1.
INSTANTIATE_TEST_SUITE_P(
    Viewers, UserModelViewerTest,
    ::testing::Values(ViewerCase{"root",
                                 "Super-pass-1",
                                 {"0|All User|", "1|root|Super User", "2|adm|Administrator", "3|op|Operator",
                                  "4|adm2|Administrator"}},
                      ViewerCase{"adm", "adm-pass", {"0|All User|", "1|adm|Administrator", "2|op|Operator"}},
                      ViewerCase{"op", "op-pass", {"1|op|Operator"}}),
    [](const auto& info) { return std::string(info.param.viewer); });

TEST_F(UserModelTest, EmptyUntilSomebodyLogsIn)
{
    // Clear drops the login made by the fixture, and Init brings the stored users back without
    // one, so "op" can still log in further down.
    Users().Clear();
    Users().Init();
    UserModel model;
    EXPECT_EQ(0, model.rowCount());
    EXPECT_EQ("User Name", model.headerData(1, Qt::Horizontal).toString());
    ASSERT_TRUE(Users().Login("op", "op-pass"));
    // The model was built while nobody was logged in, so it has to be filled again.
    model.Reload();
    EXPECT_EQ(QStringList{"1|op|Operator"}, Rows(model));
}

TEST_F(UserModelTest, AddedUserIsNumberedByItsRowAndUpdatesFindTheirRowByKey)
{
    ASSERT_TRUE(Users().Login("adm", "adm-pass"));
    UserModel model;
    // The rows are "All User", "adm" and "op", so the next user lands in row 3 and gets the number
    // 3.
    ASSERT_EQ(3, model.rowCount());
    ASSERT_NE(nullptr, Users().AddUser("op2", "op2-pass", 2));
    model.AddUser(Users().GetUserByName("op2"));
    EXPECT_EQ("3|op2|Operator", Rows(model).at(3));
    ASSERT_TRUE(Users().GetUserByName("op2")->SetName("op-renamed"));
    // The name in the row is already out of date at this point, so only the key can lead to it.
    model.UpdateUser(Users().GetUserByName("op-renamed"));
    EXPECT_EQ("3|op-renamed|Operator", Rows(model).at(3));
    // adm2 is not listed for an administrator: nothing changes.
    const QStringList before = Rows(model);
    model.UpdateUser(Users().GetUserByName("adm2"));
    EXPECT_EQ(before, Rows(model));
}

TEST(UserNamesTest, RightsAndLevelsRoundTripThroughTheirNames)
{
    // Every right a super user can hold, and the ones only it holds.
    std::vector<int> kinds;
    // The default rights of level 0 do not cover every number, so five more are added by hand
    // below.
    for (Vexmira::RightKind kind : Vexmira::GetDefaultRights(0))
        kinds.push_back(Vexmira::RightNumber(kind));
    kinds.insert(kinds.end(), {201, 302, 303, 304, 403});
    for (const int iKind : kinds)
    {
        const QString strName = GetPermissionName(iKind);
        // This right has no name, so it cannot be looked up by one.
        if (iKind == 202)
            EXPECT_TRUE(strName.isEmpty());
        else
            EXPECT_EQ(iKind, GetPermissionByName(strName)) << strName.toStdString();
    }
    for (const int iKind : {6, 11, 202, 999, -1})
        EXPECT_TRUE(GetPermissionName(iKind).isEmpty()) << iKind;
    EXPECT_EQ("NoPermission", GetPermissionName(0));
    EXPECT_EQ(0, GetPermissionByName("No Permission"));
    EXPECT_EQ("Import | Export Configuration File", GetPermissionName(404));
    // The missing name of an unnamed right must not turn into a valid number, and 0 would be one.
    EXPECT_EQ(-1, GetPermissionByName(QString()));
    for (const int iLevel : {0, 1, 2})
        EXPECT_EQ(iLevel, GetUserTypeByName(GetUserTypeName(iLevel)));
    // An unknown name gives -1 and not 0, since 0 is itself a level.
    EXPECT_EQ(-1, GetUserTypeByName("Guest"));
}

} // namespace
