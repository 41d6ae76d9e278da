/*
 * Stores the records of clips on local disk and finds them by key, by recording period or by
 * creation time. Times are written and compared as formatted text and turned back into numbers on
 * reading. The two list searches share ReadRows, which replaces the content of the output vector;
 * the search by key fills a single record.
 */
#include "CClipFileDataProcess.h"

#include "CSQLite3Recordset.h"
#include "DataProcessHelper.h"
#include "FixedText.h"
#include "Public/FormatDateTime.h"

namespace Vexmira
{

namespace
{

// Takes the columns by position, in the order of Columns(). The file size is read as 64 bits,
// because a clip may exceed what 32 bits hold.
void ReadRow(const CSQLite3Recordset& rs, CLIPFILE_DATA& row)
{
    row.LSH = rs.GetInt(0);
    row.ChannelLSH = rs.GetInt(1);
    row.StreamLSH = rs.GetInt(2);
    row.FileType = rs.GetInt(3);
    row.CreateTime = rs.GetDateTime(4);
    CopyFixedText(row.FileName, rs.GetString(5));
    CopyFixedText(row.Picture, rs.GetString(6));
    CopyFixedText(row.FilePath, rs.GetString(7));
    row.FileStartTime = rs.GetDateTime(8);
    row.FileStopTime = rs.GetDateTime(9);
    row.FileSize = rs.GetInt64(10);
}

bool ReadRows(const std::string& sql, const CSQLiteParams& params, std::vector<CLIPFILE_DATA>& out)
{
    // Cleared before the query, so that a failed read does not leave the rows of an earlier search
    // behind.
    out.clear();
    return QueryRows(sql, params,
                     [&out](const CSQLite3Recordset& rs)
                     {
                         CLIPFILE_DATA row;
                         ReadRow(rs, row);
                         out.push_back(row);
                     });
}

} // namespace

const std::vector<std::string>& CClipFileDataProcess::Columns()
{
    static const std::vector<std::string> s_columns = {
        "LSH",     "ChannelLSH", "StreamLSH",     "FileType",     "CreateTime", "FileName",
        "Picture", "FilePath",   "FileStartTime", "FileStopTime", "FileSize"};
    return s_columns;
}

bool CClipFileDataProcess::SelectByLSH(CLIPFILE_DATA& row, int32_t lsh)
{
    // Reset first, so that a key without a row does not leave the caller's old values in the
    // record.
    row = CLIPFILE_DATA();
    bool found = false;
    QueryRows("SELECT * FROM TInfo_ClipFile WHERE (LSH = ?);", {lsh},
              [&](const CSQLite3Recordset& rs)
              {
                  // The callback has no way to end the query, so the flag keeps the first row and
                  // passes over others.
                  if (found)
                      return;
                  ReadRow(rs, row);
                  found = true;
              });
    return found;
}

bool CClipFileDataProcess::SelectByStream(std::vector<CLIPFILE_DATA>& out, int64_t beginTime, int64_t endTime,
                                          int32_t streamLSH)
{
    // Two periods overlap when each begins no later than the other ends. For 10:00 to 11:00, a
    // clip from 09:50 to 10:00 is found, and one starting at 11:00:01 is not.
    return ReadRows(
        "SELECT * FROM TInfo_ClipFile WHERE (FileStopTime >= ? AND FileStartTime <= ? AND StreamLSH = ?);",
        {FormatDateTime(beginTime), FormatDateTime(endTime), streamLSH}, out);
}

bool CClipFileDataProcess::SelectByCreateTime(std::vector<CLIPFILE_DATA>& out, int64_t beginTime,
                                              int64_t endTime, const std::vector<int32_t>& streamLSHs)
{
    std::string sql = "SELECT * FROM TInfo_ClipFile WHERE (CreateTime >= ? AND CreateTime <= ? AND ";
    // The two times fill the first two question marks; AppendInList has to come after them, as its
    // condition does in the text.
    CSQLiteParams params{FormatDateTime(beginTime), FormatDateTime(endTime)};
    // Compared as unsigned 32-bit numbers, so that a -1 in the list names no clip.
    AppendInList(sql, params, "StreamLSH", streamLSHs, true);
    sql += ");";
    return ReadRows(sql, params, out);
}

bool CClipFileDataProcess::Insert(CLIPFILE_DATA& row)
{
    // LSH is missing from the column list, so the table assigns it, and row.LSH is passed to
    // receive it.
    return InsertSQL(
        "INSERT INTO TInfo_ClipFile (ChannelLSH, StreamLSH, FileType, CreateTime, FileName, Picture, "
        "FilePath, FileStartTime, FileStopTime, FileSize) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?);",
        {row.ChannelLSH, row.StreamLSH, row.FileType, FormatDateTime(row.CreateTime), row.FileName,
         row.Picture, row.FilePath, FormatDateTime(row.FileStartTime), FormatDateTime(row.FileStopTime),
         row.FileSize},
        row.LSH);
}

bool CClipFileDataProcess::UpdateFileSize(int64_t fileSize, int32_t lsh)
{
    return ExecuteSQL("UPDATE TInfo_ClipFile SET FileSize = ? WHERE LSH = ?;", {fileSize, lsh});
}

bool CClipFileDataProcess::Delete(int32_t lsh)
{
    return ExecuteSQL("DELETE FROM TInfo_ClipFile WHERE (LSH = ?);", {lsh});
}

bool CClipFileDataProcess::DeleteByPath(const std::string& filePath)
{
    // Removes every row that holds this path; the path must equal the stored text, as no pattern
    // is used.
    return ExecuteSQL("DELETE FROM TInfo_ClipFile WHERE (FilePath = ?);", {filePath});
}

} // namespace Vexmira
