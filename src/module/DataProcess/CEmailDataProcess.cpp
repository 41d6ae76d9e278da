/*
 * Loads and saves the mail account as a single record, opening the password on read and sealing it
 * on write. Select also notes whether the stored password could be opened, under the same table
 * and row pair that Save hands to MakeSealedValue. Save chooses between update and insert by
 * counting rows.
 */
#include "CEmailDataProcess.h"

#include "CSQLite3Recordset.h"
#include "CSecretStore.h"
#include "DataProcessHelper.h"
#include "FixedText.h"
#include "LoginRowFields.h"

namespace Vexmira
{

namespace
{

// With kRow this forms the name of the password's mark. Select, Save and DeleteAll must use the
// same pair, or they would refer to different marks.
constexpr const char* kTable = "TCfg_Email";
// The table holds one row.
constexpr int32_t kRow = 0;

} // namespace

const std::vector<std::string>& CEmailDataProcess::Columns()
{
    static const std::vector<std::string> s_columns = {"SMTPAddr",  "SMTPPort", "SMTPUserName", "SMTPPwd",
                                                       "EmailFrom", "EmailTo",  "IsSSL"};
    return s_columns;
}

bool CEmailDataProcess::Select(EMAIL_DATA& out)
{
    bool found = false;
    EMAIL_DATA row;
    QueryRows("SELECT * FROM TCfg_Email;", {},
              [&found, &row](const CSQLite3Recordset& rs)
              {
                  // Later rows are skipped, so the first one read wins.
                  if (found)
                      return;
                  found = true;
                  CopyFixedText(row.SMTPAddr, rs.GetString(0));
                  row.SMTPPort = static_cast<uint16_t>(rs.GetInt(1));
                  CopyFixedText(row.SMTPUserName, rs.GetString(2));
                  std::string password;
                  // Decrypt runs first and its negated result is recorded, so a successful read
                  // also clears a mark left by an earlier failure.
                  CSecretStore::SetUnopened(kTable, kRow, !CSecretStore::Decrypt(rs.GetString(3), password));
                  CopyFixedText(row.SMTPPwd, password);
                  CSecretStore::Wipe(password);
                  CopyFixedText(row.EmailFrom, rs.GetString(4));
                  CopyFixedText(row.EmailTo, rs.GetString(5));
                  row.IsSSL = rs.GetInt(6) != 0;
              });
    // The caller's record is replaced as a whole, so none of its old values survive when no row
    // was found.
    out = found ? row : EMAIL_DATA();
    CSecretStore::Wipe(row.SMTPPwd);
    return found;
}

bool CEmailDataProcess::Save(const EMAIL_DATA& in)
{
    // The count decides two things: whether a stored password may be kept, and which statement
    // runs. With 0 there is nothing to keep and a row is inserted.
    int64_t count = 0;
    if (!QueryInt("SELECT COUNT(*) FROM TCfg_Email;", {}, count))
        return false;
    std::string clear = FixedText(in.SMTPPwd);
    CSQLiteValue sealedPassword;
    const bool sealed = MakeSealedValue(kTable, kRow, clear, count > 0, sealedPassword);
    // Wiped before the result is tested, so the failure path leaves no clear copy in this string
    // either.
    CSecretStore::Wipe(clear);
    if (!sealed)
        return false;
    // The INSERT names no columns, so this order must equal the table's own order as well as that
    // of the UPDATE.
    const CSQLiteParams params = {in.SMTPAddr,  in.SMTPPort, in.SMTPUserName, sealedPassword,
                                  in.EmailFrom, in.EmailTo,  in.IsSSL};
    if (count > 0)
        return ExecuteSQL("UPDATE TCfg_Email SET SMTPAddr = ?, SMTPPort = ?, SMTPUserName = ?, "
                          "SMTPPwd = COALESCE(?, SMTPPwd), "
                          "EmailFrom = ?, EmailTo = ?, IsSSL = ?;",
                          params);
    return ExecuteSQL("INSERT INTO TCfg_Email VALUES (?, ?, ?, ?, ?, ?, ?);", params);
}

bool CEmailDataProcess::DeleteAll()
{
    CSecretStore::SetUnopened(kTable, kRow, false);
    return ExecuteSQL("DELETE FROM TCfg_Email;");
}

} // namespace Vexmira
