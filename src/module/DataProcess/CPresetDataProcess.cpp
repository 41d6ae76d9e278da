/*
 * Reads and writes the preset names in TInfo_Preset. Both selects turn rows into records through
 * ReadPresetRow and differ only in whether they fill one list or a map keyed by channel.
 */
#include "CPresetDataProcess.h"

#include "CSQLite3Recordset.h"
#include "DataProcessHelper.h"
#include "FixedText.h"

namespace Vexmira
{

const std::vector<std::string>& CPresetDataProcess::Columns()
{
    static const std::vector<std::string> s_columns = {"LSH", "Name", "ChannelLSH", "PresetNo"};
    return s_columns;
}

namespace
{

// Relies on the column order of SELECT *, the same as in Columns(); both selects depend on it.
tagPresetData ReadPresetRow(const CSQLite3Recordset& rs)
{
    tagPresetData row;
    row.LSH = rs.GetInt(0);
    CopyFixedText(row.Name, rs.GetString(1));
    row.ChannelLSH = rs.GetInt(2);
    row.PresetNo = rs.GetInt(3);
    return row;
}

} // namespace

bool CPresetDataProcess::SelectByChannel(std::vector<tagPresetData>& out, int32_t channelLSH)
{
    out.clear();
    return QueryRows("SELECT * FROM TInfo_Preset WHERE ChannelLSH = ? ORDER BY PresetNo;", {channelLSH},
                     [&out](const CSQLite3Recordset& rs) { out.push_back(ReadPresetRow(rs)); });
}

bool CPresetDataProcess::SelectAllByChannel(std::unordered_map<int32_t, std::vector<tagPresetData>>& out)
{
    out.clear();
    return QueryRows("SELECT * FROM TInfo_Preset ORDER BY ChannelLSH, PresetNo;", {},
                     [&out](const CSQLite3Recordset& rs)
                     {
                         const tagPresetData row = ReadPresetRow(rs);
                         // The first row of a channel creates its list, so a channel without
                         // presets has no entry in the map. The ORDER BY keeps each list sorted by
                         // PresetNo.
                         out[row.ChannelLSH].push_back(row);
                     });
}

bool CPresetDataProcess::Insert(tagPresetData& row)
{
    // row.LSH is not among the values; it is handed over last, to receive the new key.
    return InsertSQL("INSERT INTO TInfo_Preset (Name, ChannelLSH, PresetNo) VALUES (?, ?, ?);",
                     {row.Name, row.ChannelLSH, row.PresetNo}, row.LSH);
}

bool CPresetDataProcess::Update(const tagPresetData& row)
{
    // LSH is bound last because its placeholder stands in the WHERE clause, after those of the SET
    // list.
    return ExecuteSQL("UPDATE TInfo_Preset SET Name = ?, ChannelLSH = ?, PresetNo = ? WHERE LSH = ?;",
                      {row.Name, row.ChannelLSH, row.PresetNo, row.LSH});
}

} // namespace Vexmira
