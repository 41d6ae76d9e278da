/*
 * Keeps the wall backgrounds in TInfo_ScreenBackGround: list, add, change and remove. Each
 * operation runs as one piece of RunTableWork on the shared resource connection, which is opened
 * by the first request. Rows are addressed by LSH, which Insert obtains from the database and
 * hands back through the record.
 */
#include "CScreenBackGroundDataProcess.h"

#include "WalluxDatabase.h"

#include "DataProcess/CSQLite3Database.h"
#include "DataProcess/CSQLite3Recordset.h"
#include "DataProcess/FixedText.h"
#include <kolt/Kolt.h>

namespace Wallux
{

void CScreenBackGroundDataProcess::Select(std::vector<tagScreenBackGroundData>& out)
{
    // Emptied before the query, so a failure never leaves the previous list in place.
    out.clear();
    RunTableWork(
        [&out]
        {
            Vexmira::CSQLite3Recordset rs;
            if (!GetResourceSysDatabase()->Query("SELECT * FROM TInfo_ScreenBackGround", {}, rs))
                return;
            for (; !rs.IsEOF(); rs.MoveNext())
            {
                tagScreenBackGroundData rec;
                rec.LSH = rs.GetInt(0);
                Vexmira::CopyFixedText(rec.BackgroundName, rs.GetString(1));
                rec.RowNum = rs.GetInt(2);
                rec.ColumnNum = rs.GetInt(3);
                out.push_back(rec);
            }
        });
}

void CScreenBackGroundDataProcess::Insert(tagScreenBackGroundData& rec)
{
    // One lock for all callers of Insert, since it is a function static; Update and Delete do not
    // take it.
    static KOLT_Mutex s_mtxTable;
    KOLT_Guard guard(s_mtxTable);
    RunTableWork(
        [&rec]
        {
            // The record's LSH changes only when the insert succeeds and yields a key of 0 or
            // more; otherwise it keeps its former value.
            int64_t i64Key = -1;
            if (GetResourceSysDatabase()->Insert("INSERT INTO TInfo_ScreenBackGround (BackgroundName, "
                                                 "RowNum, ColumnNum) VALUES (?, ?, ?);",
                                                 {rec.BackgroundName, rec.RowNum, rec.ColumnNum}, i64Key) &&
                i64Key >= 0)
                rec.LSH = static_cast<int32_t>(i64Key);
        });
}

// Needs the stored LSH in the record. An LSH without a row changes nothing and raises no error.
void CScreenBackGroundDataProcess::Update(const tagScreenBackGroundData& rec)
{
    RunTableWork(
        [&rec]
        {
            GetResourceSysDatabase()->Exec("UPDATE TInfo_ScreenBackGround SET BackgroundName = ?, RowNum = "
                                           "?, ColumnNum = ? WHERE (LSH = ?);",
                                           {rec.BackgroundName, rec.RowNum, rec.ColumnNum, rec.LSH});
        });
}

void CScreenBackGroundDataProcess::Delete(int lsh)
{
    RunTableWork(
        [lsh]
        { GetResourceSysDatabase()->Exec("DELETE FROM TInfo_ScreenBackGround WHERE (LSH = ?);", {lsh}); });
}

} // namespace Wallux
