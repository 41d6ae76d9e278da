/*
 * Reads, adds and deletes snapshot index rows. The selects ask for whole rows and build records
 * through ReadRow, which takes columns by position, so the table, Columns() and ReadRow have to
 * agree on one order. Times pass through FormatDateTime both when a row is written and when a
 * range is searched, so that stored values and bounds have the same form.
 */
#include "CSnapshotFileDataProcess.h"

#include "CSQLite3Recordset.h"
#include "DataProcessHelper.h"
#include "FixedText.h"
#include "Public/FormatDateTime.h"

namespace Vexmira
{

namespace
{

SnapshotFileInfo ReadRow(const CSQLite3Recordset& rs)
{
    SnapshotFileInfo row;
    row.LSH = rs.GetInt(0);
    row.ChannelLSH = rs.GetInt(1);
    row.StreamLSH = rs.GetInt(2);
    row.CreateTime = rs.GetDateTime(3);
    CopyFixedText(row.FileName, rs.GetString(4));
    CopyFixedText(row.FilePath, rs.GetString(5));
    row.FileSize = rs.GetInt(6);
    return row;
}

} // namespace

const std::vector<std::string>& CSnapshotFileDataProcess::Columns()
{
    static const std::vector<std::string> s_columns = {"LSH",      "ChannelLSH", "StreamLSH", "CreateTime",
                                                       "FileName", "FilePath",   "FileSize"};
    return s_columns;
}

bool CSnapshotFileDataProcess::SelectByLSH(SnapshotFileInfo& out, int lsh)
{
    bool found = false;
    SnapshotFileInfo row;
    QueryRows("SELECT * FROM TInfo_SnapshotFile WHERE (LSH = ?);", {lsh},
              [&found, &row](const CSQLite3Recordset& rs)
              {
                  // LSH is the row key, so one row is expected; should more arrive, the first is
                  // kept.
                  if (!found)
                      row = ReadRow(rs);
                  found = true;
              });
    // The caller's record is overwritten even when nothing was found, so no values of an earlier
    // lookup remain in it.
    out = found ? row : SnapshotFileInfo();
    return found;
}

bool CSnapshotFileDataProcess::SelectByStream(std::vector<SnapshotFileInfo>& out, int64_t begin, int64_t end,
                                              int streamLsh)
{
    out.clear();
    return QueryRows(
        "SELECT * FROM TInfo_SnapshotFile WHERE (CreateTime >= ? AND CreateTime <= ? AND StreamLSH = ?);",
        {FormatDateTime(begin), FormatDateTime(end), streamLsh},
        [&out](const CSQLite3Recordset& rs) { out.push_back(ReadRow(rs)); });
}

bool CSnapshotFileDataProcess::SelectByStreams(std::vector<SnapshotFileInfo>& out, int64_t begin, int64_t end,
                                               const std::vector<int>& streams)
{
    out.clear();
    std::string sql = "SELECT * FROM TInfo_SnapshotFile WHERE (CreateTime >= ? AND CreateTime <= ?";
    CSQLiteParams params = {FormatDateTime(begin), FormatDateTime(end)};
    // The text so far has two placeholders and an open bracket. AppendKeyList extends both the SQL
    // and the parameters, so it must run after the two times are in params and before the bracket
    // is closed.
    AppendKeyList(sql, params, "StreamLSH", streams);
    sql += ");";
    return QueryRows(sql, params, [&out](const CSQLite3Recordset& rs) { out.push_back(ReadRow(rs)); });
}

bool CSnapshotFileDataProcess::Insert(SnapshotFileInfo& row)
{
    int key = -1;
    const bool ok =
        InsertSQL("INSERT INTO TInfo_SnapshotFile (ChannelLSH, StreamLSH, CreateTime, FileName, FilePath, "
                  "FileSize) VALUES (?, ?, ?, ?, ?, ?);",
                  {row.ChannelLSH, row.StreamLSH, FormatDateTime(row.CreateTime), row.FileName, row.FilePath,
                   row.FileSize},
                  key);
    // A failed insert also clears a key the record held before, so a reused record can't point at
    // an older row.
    row.LSH = ok ? key : -1;
    return ok && key != -1;
}

bool CSnapshotFileDataProcess::Delete(int lsh)
{
    return ExecuteSQL("DELETE FROM TInfo_SnapshotFile WHERE (LSH = ?);", {lsh});
}

} // namespace Vexmira
