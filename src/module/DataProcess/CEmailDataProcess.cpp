#include "CEmailDataProcess.h"

#include "CSQLite3Recordset.h"
#include "CSecretStore.h"
#include "DataProcessHelper.h"
#include "FixedText.h"

namespace Vexmira
{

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
                  if (found)
                      return;
                  found = true;
                  CopyFixedText(row.SMTPAddr, rs.GetString(0));
                  row.SMTPPort = static_cast<uint16_t>(rs.GetInt(1));
                  CopyFixedText(row.SMTPUserName, rs.GetString(2));
                  std::string password;
                  CSecretStore::Decrypt(rs.GetString(3), password);
                  CopyFixedText(row.SMTPPwd, password);
                  CopyFixedText(row.EmailFrom, rs.GetString(4));
                  CopyFixedText(row.EmailTo, rs.GetString(5));
                  row.IsSSL = rs.GetInt(6) != 0;
              });
    out = found ? row : EMAIL_DATA();
    return found;
}

bool CEmailDataProcess::Save(const EMAIL_DATA& in)
{
    std::string sealedPassword;
    if (!CSecretStore::Encrypt(FixedText(in.SMTPPwd), sealedPassword))
        return false;
    int64_t count = 0;
    if (!QueryInt("SELECT COUNT(*) FROM TCfg_Email;", {}, count))
        return false;
    const CSQLiteParams params = {in.SMTPAddr,  in.SMTPPort, in.SMTPUserName, sealedPassword,
                                  in.EmailFrom, in.EmailTo,  in.IsSSL};
    if (count > 0)
        return ExecuteSQL("UPDATE TCfg_Email SET SMTPAddr = ?, SMTPPort = ?, SMTPUserName = ?, SMTPPwd = ?, "
                          "EmailFrom = ?, EmailTo = ?, IsSSL = ?;",
                          params);
    return ExecuteSQL("INSERT INTO TCfg_Email VALUES (?, ?, ?, ?, ?, ?, ?);", params);
}

bool CEmailDataProcess::DeleteAll()
{
    return ExecuteSQL("DELETE FROM TCfg_Email;");
}

} // namespace Vexmira
