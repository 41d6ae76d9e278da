/*
 * Stores the outputs of decoders in TInfo_DecoderOutput and the numbered regions of each output in
 * TInfo_DecoderOutputRegion. One lock covers both tables, and each operation holds it around its
 * work in RunTableWork. Both output queries go through SelectOutputs, which maps rows by column
 * position. An output can be written whole or one group of fields at a time. Regions refer to
 * their output by its LSH, so an output has to be inserted, and its key known, before regions can
 * be added to it. For adding and deleting regions, number 255 stands for all of them.
 */
#include "CDecoderOutputDataProcess.h"

#include "WalluxDatabase.h"

#include "DataProcess/CSQLite3Database.h"
#include "DataProcess/CSQLite3Recordset.h"
#include "DataProcess/CSQLite3Transaction.h"
#include "DataProcess/FixedText.h"
#include <kolt/Kolt.h>

#include <string>

namespace Wallux
{

namespace
{

// Shared by the output and the region operations, so work on one table also waits for work on the
// other.
KOLT_Mutex& OutputTableLock()
{
    static KOLT_Mutex s_mutex;
    return s_mutex;
}

// Runs either output query and maps its rows. The statement has to select every column in table
// order, because the indexes below are table positions; a shorter column list would put values in
// the wrong fields.
void SelectOutputs(std::vector<tagDecoderOutputData>& out, const char* pszSql,
                   const Vexmira::CSQLiteParams& params)
{
    KOLT_Guard guard(OutputTableLock());
    // Emptied before the query, so the caller never sees rows of an earlier call mixed with new
    // ones.
    out.clear();
    RunTableWork(
        [&]
        {
            Vexmira::CSQLite3Recordset rs;
            if (!GetResourceSysDatabase()->Query(pszSql, params, rs))
                return;
            for (; !rs.IsEOF(); rs.MoveNext())
            {
                tagDecoderOutputData rec;
                rec.LSH = rs.GetInt(0);
                Vexmira::CopyFixedText(rec.Name, rs.GetString(1));
                rec.DecoderLSH = rs.GetInt(2);
                rec.OutputNo = rs.GetInt(3);
                rec.OutputType = rs.GetInt(4);
                rec.IsEnable = rs.GetInt(5) != 0;
                rec.DivideType = rs.GetInt(6);
                rec.XPos = rs.GetInt(7);
                rec.YPos = rs.GetInt(8);
                rec.Width = rs.GetInt(9);
                rec.Height = rs.GetInt(10);
                // Columns 11 and 12 are skipped: Height is at 10 and the background key at 13.
                rec.BackGroundLsh = rs.GetInt(13);
                rec.ScreenType = rs.GetInt(14);
                rec.EnableWnd = rs.GetInt(15);
                out.push_back(rec);
            }
        });
}

} // namespace

// Sorted by OutputNo, since SQL promises no row order without ORDER BY.
void CDecoderOutputDataProcess::SelectByDecoderLSH(std::vector<tagDecoderOutputData>& out, int decoderLSH)
{
    SelectOutputs(out, "SELECT * FROM TInfo_DecoderOutput WHERE DecoderLSH = ? ORDER BY OutputNo;",
                  {decoderLSH});
}

// Both values have to match, so outputs on the same background with another screen type are left
// out.
void CDecoderOutputDataProcess::SelectByBackGround(std::vector<tagDecoderOutputData>& out, int backGroundLsh,
                                                   int screenType)
{
    SelectOutputs(
        out,
        "SELECT * FROM TInfo_DecoderOutput WHERE BackGroundLsh = ? and ScreenType = ? ORDER BY OutputNo;",
        {backGroundLsh, screenType});
}

// The record's BackGroundLsh is not among the inserted columns; Update or Fields::Place writes it.
// On success the record receives its new row key, which the later updates need to find the row.
void CDecoderOutputDataProcess::Insert(tagDecoderOutputData& rec)
{
    KOLT_Guard guard(OutputTableLock());
    RunTableWork(
        [&rec]
        {
            int64_t i64Key = -1;
            if (GetResourceSysDatabase()->Insert("INSERT INTO TInfo_DecoderOutput (Name, DecoderLSH, "
                                                 "OutputNo, OutputType, IsEnable, DivideType, "
                                                 "XPos, YPos, Width, Height, ScreenType, EnableWnd) VALUES "
                                                 "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);",
                                                 {rec.Name, rec.DecoderLSH, rec.OutputNo, rec.OutputType,
                                                  rec.IsEnable ? 1 : 0, rec.DivideType, rec.XPos, rec.YPos,
                                                  rec.Width, rec.Height, rec.ScreenType, rec.EnableWnd},
                                                 i64Key) &&
                i64Key >= 0)
                rec.LSH = static_cast<int32_t>(i64Key);
        });
}

// Overwrites all the listed columns, background included, so the record should hold current values
// for each of them. To change one group only, UpdateFields leaves the other columns as stored.
void CDecoderOutputDataProcess::Update(const tagDecoderOutputData& rec)
{
    KOLT_Guard guard(OutputTableLock());
    RunTableWork(
        [&rec]
        {
            GetResourceSysDatabase()->Exec("UPDATE TInfo_DecoderOutput SET Name = ?, DecoderLSH = ?, "
                                           "OutputNo = ?, OutputType = ?, IsEnable = ?, "
                                           "DivideType = ?, BackGroundLsh = ?, XPos = ?, YPos = ?, Width = "
                                           "?, Height = ?, ScreenType = ?, "
                                           "EnableWnd = ? WHERE LSH = ?;",
                                           {rec.Name, rec.DecoderLSH, rec.OutputNo, rec.OutputType,
                                            rec.IsEnable ? 1 : 0, rec.DivideType, rec.BackGroundLsh, rec.XPos,
                                            rec.YPos, rec.Width, rec.Height, rec.ScreenType, rec.EnableWnd,
                                            rec.LSH});
        });
}

// Uses only the row key and the members of the chosen group; the rest of the record may be out of
// date without harm to the row.
void CDecoderOutputDataProcess::UpdateFields(const tagDecoderOutputData& rec, Fields fields)
{
    KOLT_Guard guard(OutputTableLock());
    RunTableWork(
        [&rec, fields]
        {
            Vexmira::CSQLite3Database& db = *GetResourceSysDatabase();
            // There is no default case: a value outside those listed changes nothing and reports
            // nothing.
            switch (fields)
            {
            case Fields::Name:
                db.Exec("UPDATE TInfo_DecoderOutput SET Name = ? WHERE LSH = ?;", {rec.Name, rec.LSH});
                break;
            // Writes the output number along with the type, so both members have to be filled in.
            case Fields::Type:
                db.Exec("UPDATE TInfo_DecoderOutput SET OutputNo = ?, OutputType = ? WHERE LSH = ?;",
                        {rec.OutputNo, rec.OutputType, rec.LSH});
                break;
            case Fields::DivideType:
                db.Exec("UPDATE TInfo_DecoderOutput SET DivideType = ? WHERE LSH = ?;",
                        {rec.DivideType, rec.LSH});
                break;
            case Fields::ScreenType:
                db.Exec("UPDATE TInfo_DecoderOutput SET ScreenType = ? WHERE LSH = ?;",
                        {rec.ScreenType, rec.LSH});
                break;
            // The screen type is not part of the place. SelectByBackGround filters on both, so a
            // move to a background under another screen type also needs Fields::ScreenType.
            case Fields::Place:
                db.Exec("UPDATE TInfo_DecoderOutput SET BackGroundLsh = ?, XPos = ?, YPos = ? WHERE LSH = ?;",
                        {rec.BackGroundLsh, rec.XPos, rec.YPos, rec.LSH});
                break;
            case Fields::Size:
                db.Exec("UPDATE TInfo_DecoderOutput SET Width = ?, Height = ? WHERE LSH = ?;",
                        {rec.Width, rec.Height, rec.LSH});
                break;
            case Fields::EnableWnd:
                db.Exec("UPDATE TInfo_DecoderOutput SET EnableWnd = ? WHERE LSH = ?;",
                        {rec.EnableWnd, rec.LSH});
                break;
            }
        });
}

// Takes the decoder's key, not an output's, and removes all of that decoder's outputs in one
// statement.
void CDecoderOutputDataProcess::DeleteByDecoderLSH(int decoderLSH)
{
    KOLT_Guard guard(OutputTableLock());
    RunTableWork(
        [decoderLSH] {
            GetResourceSysDatabase()->Exec("DELETE FROM TInfo_DecoderOutput WHERE (DecoderLSH = ?);",
                                           {decoderLSH});
        });
}

// The columns are named here, so indexes 0 to 3 follow this SELECT and not the table's layout.
// There is no ORDER BY, so callers cannot count on the regions coming in number order.
void CDecoderOutputDataProcess::SelectRegions(std::vector<tagDecoderOutputRegion>& out, int outputLSH)
{
    KOLT_Guard guard(OutputTableLock());
    out.clear();
    RunTableWork(
        [&]
        {
            Vexmira::CSQLite3Recordset rs;
            if (!GetResourceSysDatabase()->Query("SELECT DecoderOutputLSH, RegionNo, RegionIndex, Usage FROM "
                                                 "TInfo_DecoderOutputRegion WHERE DecoderOutputLSH = ?;",
                                                 {outputLSH}, rs))
                return;
            for (; !rs.IsEOF(); rs.MoveNext())
                out.push_back({rs.GetInt(0), rs.GetInt(1), rs.GetString(2), rs.GetInt(3)});
        });
}

// Region number 255 adds regions 0 to 15, all with the same index text and usage; another number
// adds just that one.
void CDecoderOutputDataProcess::InsertRegion(int outputLSH, int regionNo, const std::string& strRegionIndex,
                                             int usage)
{
    KOLT_Guard guard(OutputTableLock());
    RunTableWork(
        [&]
        {
            Vexmira::CSQLite3Database* pDb = GetResourceSysDatabase();
            // Opened before the first insert so that the sixteen rows of a 255 call are committed
            // together.
            Vexmira::CSQLite3Transaction transaction(*pDb);
            // 255 gives 0 to 15, sixteen rows; 3 gives 3 to 3, a single row.
            const int iFirst = regionNo == 255 ? 0 : regionNo;
            const int iLast = regionNo == 255 ? 15 : regionNo;
            for (int i = iFirst; i <= iLast; ++i)
                pDb->Exec("INSERT INTO TInfo_DecoderOutputRegion (DecoderOutputLSH, RegionNo, RegionIndex, "
                          "Usage) VALUES (?, ?, ?, ?);",
                          {outputLSH, i, strRegionIndex, usage});
            // Without this check a failed commit would look like success to the caller.
            if (!transaction.Commit())
                ThrowTableError(1, "the output's regions were not stored");
        });
}

// The region number is matched as given: 255 has no special meaning here, so changing sixteen
// regions takes sixteen calls. A region without a row is not added.
void CDecoderOutputDataProcess::UpdateRegion(const std::string& strRegionIndex, int usage, int outputLSH,
                                             int regionNo)
{
    KOLT_Guard guard(OutputTableLock());
    RunTableWork(
        [&]
        {
            GetResourceSysDatabase()->Exec("UPDATE TInfo_DecoderOutputRegion SET RegionIndex = ?, Usage = ? "
                                           "WHERE (DecoderOutputLSH = ? AND RegionNo = ?);",
                                           {strRegionIndex, usage, outputLSH, regionNo});
        });
}

void CDecoderOutputDataProcess::DeleteRegion(int outputLSH, int regionNo)
{
    KOLT_Guard guard(OutputTableLock());
    RunTableWork(
        [&]
        {
            // 255 drops the number from the condition, so all rows of the output go, whatever
            // their region number.
            if (regionNo == 255)
                GetResourceSysDatabase()->Exec(
                    "DELETE FROM TInfo_DecoderOutputRegion WHERE DecoderOutputLSH = ?;", {outputLSH});
            else
                GetResourceSysDatabase()->Exec(
                    "DELETE FROM TInfo_DecoderOutputRegion WHERE (DecoderOutputLSH = ? AND RegionNo = ?);",
                    {outputLSH, regionNo});
        });
}

} // namespace Wallux
