/*
 * Keeps the camera rows of the groups: lists a group in display order, and inserts, updates, moves
 * and deletes single rows. Reading goes by column position, so a change to the table has to be
 * followed in Columns(), in the indexes of SelectByGroupLSH and in the value lists of Insert and
 * Update.
 */
#include "CStreamDataProcess.h"

#include "CSQLite3Recordset.h"
#include "DataProcessHelper.h"
#include "FixedText.h"
#include "Log/LogService.h"

#include <new>

namespace Vexmira
{

const std::vector<std::string>& CStreamDataProcess::Columns()
{
    static const std::vector<std::string> s_columns = {"LSH",        "Name",     "GroupLSH", "ChannelLSH",
                                                       "StreamType", "Protocol", "SMSLSH",   "StreamIndex",
                                                       "IsInAlarm",  "Sequence"};
    return s_columns;
}

bool CStreamDataProcess::SelectByGroupLSH(std::vector<StreamInfo>& out, int32_t groupLSH)
{
    out.clear();
    // In ascending order -1 sorts before 0, so SQL delivers the rows without a position first.
    // They are held here and appended at the end: keys 4, 7, 2 with sequences -1, 0, 1 come out as
    // 7, 2, 4. Only -1 is treated so; another negative value stays in front.
    std::vector<StreamInfo> unplaced;
    try
    {
        const bool ok =
            QueryRows("SELECT * FROM TInfo_Stream WHERE GroupLSH = ? ORDER BY Sequence, LSH;", {groupLSH},
                      [&](const CSQLite3Recordset& rs)
                      {
                          StreamInfo row;
                          row.LSH = rs.GetInt(0);
                          CopyFixedText(row.Name, rs.GetString(1));
                          row.GroupLSH = rs.GetInt(2);
                          row.ChannelLSH = rs.GetInt(3);
                          row.StreamType = rs.GetInt(4);
                          row.Protocol = rs.GetInt(5);
                          row.SMSLSH = rs.GetInt(6);
                          CopyFixedText(row.StreamIndex, rs.GetString(7));
                          row.IsInAlarm = rs.GetInt(8) != 0;
                          row.Sequence = rs.GetInt(9);
                          (row.Sequence == -1 ? unplaced : out).push_back(row);
                      });
        out.insert(out.end(), unplaced.begin(), unplaced.end());
        return ok;
    }
    catch (const std::bad_alloc&)
    {
        // Running out of memory ends as a plain false rather than an exception for the caller; out
        // may then hold part of the group.
        WriteLog(LOG_ERR, __FILE__, __LINE__,
                 "[qe][CStreamDataProcess::SelectByGroupLSH]Vector exceeds the maximum limit, max size: %d, "
                 "real size: %d",
                 static_cast<int>(out.max_size()), static_cast<int>(out.size()));
        return false;
    }
}

// The new key is written straight into row.LSH, with no reset to -1 beforehand. LSH is left out of
// the column list because the database assigns it.
bool CStreamDataProcess::Insert(StreamInfo& row)
{
    return InsertSQL(
        "INSERT INTO TInfo_Stream (Name, GroupLSH, ChannelLSH, StreamType, Protocol, SMSLSH, StreamIndex, "
        "IsInAlarm, Sequence) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?);",
        {row.Name, row.GroupLSH, row.ChannelLSH, row.StreamType, row.Protocol, row.SMSLSH, row.StreamIndex,
         row.IsInAlarm ? 1 : 0, row.Sequence},
        row.LSH);
}

// Writes the whole record, Sequence included, so a copy read before UpdateSequence would put the
// old position back. The values follow the order of the placeholders, with the key last for the
// WHERE.
bool CStreamDataProcess::Update(const StreamInfo& row)
{
    return ExecuteSQL(
        "UPDATE TInfo_Stream SET Name = ?, GroupLSH = ?, ChannelLSH = ?, StreamType = ?, Protocol = ?, "
        "SMSLSH = ?, StreamIndex = ?, IsInAlarm = ?, Sequence = ? WHERE LSH = ?;",
        {row.Name, row.GroupLSH, row.ChannelLSH, row.StreamType, row.Protocol, row.SMSLSH, row.StreamIndex,
         row.IsInAlarm ? 1 : 0, row.Sequence, row.LSH});
}

bool CStreamDataProcess::UpdateSequence(int32_t sequence, int32_t lsh)
{
    return ExecuteSQL("UPDATE TInfo_Stream SET Sequence = ? WHERE LSH = ?;", {sequence, lsh});
}

bool CStreamDataProcess::Delete(int32_t lsh)
{
    return ExecuteSQL("DELETE FROM TInfo_Stream WHERE (LSH = ?);", {lsh});
}

} // namespace Vexmira
