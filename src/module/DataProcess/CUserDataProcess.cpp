/*
 * Maps the rows of TInfo_User to user records and back, with LSH as the key that ties a record to
 * its row. Insert hands out that key, and Update and Delete find the row by it. The password text
 * passes through unchanged in both directions.
 */
#include "CUserDataProcess.h"

#include "CSQLite3Recordset.h"
#include "DataProcessHelper.h"
#include "FixedText.h"
#include "Public/FormatDateTime.h"

#include <sodium.h>

namespace Vexmira
{

// The libsodium constant counts the terminating zero too, so a field of this size holds the
// longest hash string whole. A shorter field would cut the hash, and a cut hash no longer
// verifies.
static_assert(sizeof(USER_DATA::Password) >= crypto_pwhash_STRBYTES,
              "a password hash string must fit the record");

const std::vector<std::string>& CUserDataProcess::Columns()
{
    static const std::vector<std::string> s_columns = {"LSH",  "Name",       "Password",
                                                       "Type", "LoginTimes", "LastLoginTime"};
    return s_columns;
}

bool CUserDataProcess::SelectAll(std::vector<USER_DATA>& out)
{
    out.clear();
    // The indexes below are positions in the table itself, in the order listed by Columns.
    return QueryRows("SELECT * FROM TInfo_User;", {},
                     [&out](const CSQLite3Recordset& rs)
                     {
                         USER_DATA user;
                         user.LSH = rs.GetInt(0);
                         CopyFixedText(user.Name, rs.GetString(1));
                         CopyFixedText(user.Password, rs.GetString(2));
                         user.Type = rs.GetInt(3);
                         user.LoginTimes = rs.GetInt(4);
                         user.LastLoginTime = rs.GetDateTime(5);
                         out.push_back(user);
                     });
}

bool CUserDataProcess::Insert(USER_DATA& user)
{
    int key = -1;
    const bool ok = InsertSQL(
        "INSERT INTO TInfo_User (Name, Password, Type, LoginTimes, LastLoginTime) VALUES (?, ?, ?, ?, ?);",
        {user.Name, user.Password, user.Type, user.LoginTimes, FormatDateTime(user.LastLoginTime)}, key);
    // A failed insert also clears any key the record had before, so a stale LSH cannot lead a
    // later Update or Delete to another row.
    user.LSH = ok ? key : -1;
    return ok && key != -1;
}

bool CUserDataProcess::Update(const USER_DATA& user)
{
    // LSH comes last in the list because its placeholder stands in the WHERE clause, after the
    // five assignments.
    return ExecuteSQL(
        "UPDATE TInfo_User SET Name = ?, Password = ?, Type = ?, LoginTimes = ?, LastLoginTime = ? WHERE "
        "(LSH = ?);",
        {user.Name, user.Password, user.Type, user.LoginTimes, FormatDateTime(user.LastLoginTime), user.LSH});
}

bool CUserDataProcess::Delete(int lsh)
{
    return ExecuteSQL("DELETE FROM TInfo_User WHERE (LSH = ?);", {lsh});
}

} // namespace Vexmira
