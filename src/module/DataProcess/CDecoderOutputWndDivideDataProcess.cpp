/*
 * Stores a list of division types per decoder output, one row for each type, and reads it back as
 * plain integers. Insert only adds rows; it does not remove types already stored for the output.
 */
#include "CDecoderOutputWndDivideDataProcess.h"

#include "CNetSysTransaction.h"
#include "CSQLite3Recordset.h"
#include "DataProcessHelper.h"

namespace Vexmira
{

namespace
{

constexpr const char* kInsert =
    "INSERT INTO TInfo_DecoderOutputWndDivide (WndDivideType, DecoderOutputLSH) VALUES (?, ?);";

} // namespace

const std::vector<std::string>& CDecoderOutputWndDivideDataProcess::Columns()
{
    static const std::vector<std::string> s_columns = {"WndDivideType", "DecoderOutputLSH"};
    return s_columns;
}

bool CDecoderOutputWndDivideDataProcess::SelectByOutputLSH(std::vector<int32_t>& out,
                                                           int32_t decoderOutputLSH)
{
    out.clear();
    return QueryRows("SELECT WndDivideType FROM TInfo_DecoderOutputWndDivide WHERE DecoderOutputLSH = ? "
                     "ORDER BY DecoderOutputLSH;",
                     {decoderOutputLSH},
                     [&out](const CSQLite3Recordset& rs) { out.push_back(rs.GetInt(0)); });
}

bool CDecoderOutputWndDivideDataProcess::Insert(const std::vector<int32_t>& wndDivideTypes,
                                                int32_t decoderOutputLSH)
{
    // An empty list counts as success without touching the database.
    if (wndDivideTypes.empty())
        return true;
    // A single INSERT is atomic in SQLite by itself, so it needs no explicit transaction.
    if (wndDivideTypes.size() == 1)
        return ExecuteSQL(kInsert, {wndDivideTypes.front(), decoderOutputLSH});

    // Opened before the first row so that the whole list shares it. With types 1, 4 and 9 and a
    // failure at 4, type 9 is not tried and the row for 1 is undone.
    CNetSysTransaction transaction;
    if (!transaction.IsActive())
        return false;
    for (int32_t type : wndDivideTypes)
    {
        // The first failure dooms the batch; the commit then rolls it back.
        if (!ExecuteSQL(kInsert, {type, decoderOutputLSH}))
            break;
    }
    return transaction.Commit();
}

} // namespace Vexmira
