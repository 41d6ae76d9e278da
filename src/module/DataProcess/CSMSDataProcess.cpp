/*
 * Reads and maintains the server rows of TInfo_SMS, each method running one statement. SelectAll
 * maps columns to fields by position, while the writing methods bind values in the order of their
 * placeholders.
 */
#include "CSMSDataProcess.h"

#include "CSQLite3Recordset.h"
#include "DataProcessHelper.h"
#include "FixedText.h"

namespace Vexmira
{

const std::vector<std::string>& CSMSDataProcess::Columns()
{
    static const std::vector<std::string> s_columns = {"LSH", "Name", "Address", "Port", "Protocol"};
    return s_columns;
}

bool CSMSDataProcess::SelectAll(std::vector<tagSMSData>& out)
{
    out.clear();
    // Without an ORDER BY, SQLite does not promise any row order, so callers should not rely on
    // one.
    return QueryRows("SELECT * FROM TInfo_SMS;", {},
                     [&out](const CSQLite3Recordset& rs)
                     {
                         tagSMSData row;
                         row.LSH = rs.GetInt(0);
                         CopyFixedText(row.Name, rs.GetString(1));
                         CopyFixedText(row.Address, rs.GetString(2));
                         // The field has 16 bits, so stored values from 0 to 65535 come back
                         // unchanged.
                         row.Port = static_cast<uint16_t>(rs.GetInt(3));
                         row.Protocol = rs.GetInt(4);
                         out.push_back(row);
                     });
}

bool CSMSDataProcess::Insert(tagSMSData& row)
{
    // The key is assigned by the database and comes back through row.LSH.
    return InsertSQL("INSERT INTO TInfo_SMS (Name, Address, Port, Protocol) VALUES (?, ?, ?, ?);",
                     {row.Name, row.Address, row.Port, row.Protocol}, row.LSH);
}

bool CSMSDataProcess::Update(const tagSMSData& row)
{
    // Every column except the key is rewritten, so the record must be complete, not just hold the
    // changed fields.
    return ExecuteSQL("UPDATE TInfo_SMS SET Name = ?, Address = ?, Port = ?, Protocol = ? WHERE (LSH = ?);",
                      {row.Name, row.Address, row.Port, row.Protocol, row.LSH});
}

bool CSMSDataProcess::Delete(int32_t lsh)
{
    return ExecuteSQL("DELETE FROM TInfo_SMS WHERE (LSH = ?);", {lsh});
}

} // namespace Vexmira
