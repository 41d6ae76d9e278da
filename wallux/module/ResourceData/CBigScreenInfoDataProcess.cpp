/*
 * Reads, adds and deletes the joined screens kept in TInfo_BigScreenInfo. Each operation first
 * takes the one lock of this table, then runs its statement with bound values inside RunTableWork.
 * Rows are read by column position, so the table's column order has to match the indexes in
 * SelectByDevice.
 */
#include "CBigScreenInfoDataProcess.h"

#include "WalluxDatabase.h"

#include "DataProcess/CSQLite3Database.h"
#include "DataProcess/CSQLite3Recordset.h"
#include "DataProcess/FixedText.h"
#include <kolt/Kolt.h>

namespace Wallux
{

namespace
{

// The static is built on first use, and the language lets only one thread build it.
KOLT_Mutex& BigScreenTableLock()
{
    static KOLT_Mutex s_mutex;
    return s_mutex;
}

} // namespace

// Both keys have to match: a matrix's screens are found with (its key, 0), a decoder's with (0,
// its key). The list is emptied first, so old entries are gone even when the query fails.
void CBigScreenInfoDataProcess::SelectByDevice(int matrixLsh, int decLsh,
                                               std::vector<tagBigScreenInfoData>& out)
{
    KOLT_Guard guard(BigScreenTableLock());
    out.clear();
    RunTableWork(
        [&]
        {
            Vexmira::CSQLite3Recordset rs;
            if (!GetResourceSysDatabase()->Query(
                    "SELECT * FROM TInfo_BigScreenInfo where MatrixLsh = ? and DecLsh = ?;",
                    {matrixLsh, decLsh}, rs))
                return;
            for (; !rs.IsEOF(); rs.MoveNext())
            {
                tagBigScreenInfoData rec;
                rec.LSH = rs.GetInt(0);
                Vexmira::CopyFixedText(rec.BigScreenName, rs.GetString(1));
                rec.MatrixLsh = rs.GetInt(2);
                rec.DecLsh = rs.GetInt(3);
                rec.BigScreenID = rs.GetInt(4);
                rec.BackGroundLsh = rs.GetInt(5);
                rec.XPos = rs.GetInt(6);
                rec.YPos = rs.GetInt(7);
                out.push_back(rec);
            }
        });
}

// The record's LSH changes only after a successful insert that returned a key of 0 or more;
// otherwise it keeps its old value.
void CBigScreenInfoDataProcess::Insert(tagBigScreenInfoData& rec)
{
    KOLT_Guard guard(BigScreenTableLock());
    RunTableWork(
        [&rec]
        {
            int64_t i64Key = -1;
            if (GetResourceSysDatabase()->Insert("INSERT INTO TInfo_BigScreenInfo (BigScreenName, MatrixLsh, "
                                                 "DecLsh, BigScreenID, BackGroundLsh, "
                                                 "XPos, YPos) VALUES (?, ?, ?, ?, ?, ?, ?);",
                                                 {rec.BigScreenName, rec.MatrixLsh, rec.DecLsh,
                                                  rec.BigScreenID, rec.BackGroundLsh, rec.XPos, rec.YPos},
                                                 i64Key) &&
                i64Key >= 0)
                rec.LSH = static_cast<int32_t>(i64Key);
        });
}

// A screen number counts only within its device, so the two device keys are needed to hit the
// right row.
void CBigScreenInfoDataProcess::Delete(int matrixLsh, int decLsh, int bigScreenID)
{
    KOLT_Guard guard(BigScreenTableLock());
    RunTableWork(
        [&]
        {
            GetResourceSysDatabase()->Exec(
                "DELETE FROM TInfo_BigScreenInfo WHERE (MatrixLsh = ? and DecLsh = ? and BigScreenID = ?);",
                {matrixLsh, decLsh, bigScreenID});
        });
}

void CBigScreenInfoDataProcess::DeleteByBackGround(int backGroundLsh)
{
    KOLT_Guard guard(BigScreenTableLock());
    RunTableWork(
        [backGroundLsh]
        {
            GetResourceSysDatabase()->Exec("DELETE FROM TInfo_BigScreenInfo WHERE (BackGroundLsh = ?);",
                                           {backGroundLsh});
        });
}

} // namespace Wallux
