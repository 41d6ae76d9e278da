/*
 * Maps the rows of the channel table to fixed-layout records and back. Both reading methods clear
 * their output and fill it through ReadChannelRow, while the writing methods bind the fields in
 * the order of the question marks. A new row gets its key from the table.
 */
#include "CChannelDataProcess.h"

#include "CSQLite3Recordset.h"
#include "DataProcessHelper.h"
#include "FixedText.h"

namespace Vexmira
{

const std::vector<std::string>& CChannelDataProcess::Columns()
{
    static const std::vector<std::string> s_columns = {"LSH",       "Name",        "DeviceLSH", "ChannelType",
                                                       "ChannelNo", "PicturePath", "NVRLSH"};
    return s_columns;
}

namespace
{

// Depends on the column order of SELECT *, which has to stay that of Columns().
tagChannelData ReadChannelRow(const CSQLite3Recordset& rs)
{
    tagChannelData row;
    row.LSH = rs.GetInt(0);
    CopyFixedText(row.Name, rs.GetString(1));
    row.DeviceLSH = rs.GetInt(2);
    row.ChannelType = rs.GetInt(3);
    row.ChannelNo = rs.GetInt(4);
    CopyFixedText(row.PicturePath, rs.GetString(5));
    row.NVRLSH = rs.GetInt(6);
    return row;
}

} // namespace

bool CChannelDataProcess::SelectByDeviceLSH(std::vector<tagChannelData>& out, int32_t deviceLSH)
{
    out.clear();
    return QueryRows("SELECT * FROM TInfo_Channel WHERE DeviceLSH = ?;", {deviceLSH},
                     [&out](const CSQLite3Recordset& rs) { out.push_back(ReadChannelRow(rs)); });
}

bool CChannelDataProcess::SelectAllByDevice(std::unordered_map<int32_t, std::vector<tagChannelData>>& out)
{
    out.clear();
    // Sorting by key gives each device's vector ascending keys, even when the rows of several
    // devices are mixed. A device without channels gets no entry in the map.
    return QueryRows("SELECT * FROM TInfo_Channel ORDER BY LSH;", {},
                     [&out](const CSQLite3Recordset& rs)
                     {
                         const tagChannelData row = ReadChannelRow(rs);
                         out[row.DeviceLSH].push_back(row);
                     });
}

bool CChannelDataProcess::CountByType(int32_t& analogCount, int32_t& ipCount, int32_t& zeroCount,
                                      int32_t deviceLSH)
{
    // The position in this array is the ChannelType that is counted: 0 analog, 1 IP, 2 zero.
    // Channels of type 3 enter none of the counts.
    int32_t* const counts[] = {&analogCount, &ipCount, &zeroCount};
    bool ok = true;
    for (int32_t type = 0; type < 3; ++type)
    {
        // COUNT always yields one row: false here means a failure that a handler took.
        int64_t count = 0;
        // The query stands before "&& ok" so that it still runs after an earlier type has failed;
        // the other way round, the remaining counts would be skipped and stay 0.
        ok = QueryInt("SELECT COUNT(*) FROM TInfo_Channel WHERE (DeviceLSH = ? AND ChannelType = ?);",
                      {deviceLSH, type}, count) &&
             ok;
        *counts[type] = static_cast<int32_t>(count);
    }
    return ok;
}

bool CChannelDataProcess::Insert(tagChannelData& row)
{
    return InsertSQL(
        "INSERT INTO TInfo_Channel (Name, DeviceLSH, ChannelType, ChannelNo, PicturePath, NVRLSH) "
        "VALUES (?, ?, ?, ?, ?, ?);",
        {row.Name, row.DeviceLSH, row.ChannelType, row.ChannelNo, row.PicturePath, row.NVRLSH}, row.LSH);
}

bool CChannelDataProcess::Update(const tagChannelData& row)
{
    // The key is bound last, for the WHERE clause, and is not changed itself. A key without a row
    // changes nothing.
    return ExecuteSQL(
        "UPDATE TInfo_Channel SET Name = ?, DeviceLSH = ?, ChannelType = ?, ChannelNo = ?, "
        "PicturePath = ?, NVRLSH = ? WHERE LSH = ?;",
        {row.Name, row.DeviceLSH, row.ChannelType, row.ChannelNo, row.PicturePath, row.NVRLSH, row.LSH});
}

bool CChannelDataProcess::Delete(int32_t lsh)
{
    return ExecuteSQL("DELETE FROM TInfo_Channel WHERE (LSH = ?);", {lsh});
}

bool CChannelDataProcess::DeleteByDeviceLSH(int32_t deviceLSH)
{
    return ExecuteSQL("DELETE FROM TInfo_Channel WHERE (DeviceLSH = ?);", {deviceLSH});
}

} // namespace Vexmira
