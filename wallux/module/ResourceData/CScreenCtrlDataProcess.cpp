/*
 * Reads the screen controls placed on one background and stores a control's new place.
 * SelectByBackGround copies each matching row into a record by column position, and UpdatePosition
 * writes back only the background and the coordinates, by LSH. Both report SQLite failures through
 * RunTableWork as CError.
 */
#include "CScreenCtrlDataProcess.h"

#include "WalluxDatabase.h"

#include "DataProcess/CSQLite3Database.h"
#include "DataProcess/CSQLite3Recordset.h"
#include "DataProcess/FixedText.h"

namespace Wallux
{

void CScreenCtrlDataProcess::SelectByBackGround(std::vector<tagScreenCtrlData>& out, int backLsh)
{
    out.clear();
    RunTableWork(
        [&]
        {
            Vexmira::CSQLite3Recordset rs;
            if (!GetResourceSysDatabase()->Query(
                    "SELECT * FROM TInfo_ScreenCtrl WHERE BackLsh = ? ORDER BY BackLsh;", {backLsh}, rs))
                return;
            for (; !rs.IsEOF(); rs.MoveNext())
            {
                // A fresh record for each row keeps Text1 to Text4 and Spare zeroed, as no column
                // fills them.
                tagScreenCtrlData rec;
                rec.LSH = rs.GetInt(0);
                Vexmira::CopyFixedText(rec.Name, rs.GetString(1));
                rec.ServerLSH = rs.GetInt(2);
                rec.CtrlNo = rs.GetInt(3);
                rec.CtrlType = rs.GetInt(4);
                rec.PortNum = rs.GetInt(5);
                rec.RowNum = rs.GetInt(6);
                rec.ColumnNum = rs.GetInt(7);
                rec.BackLsh = rs.GetInt(8);
                rec.XPos = rs.GetInt(9);
                rec.YPos = rs.GetInt(10);
                out.push_back(rec);
            }
        });
}

// Name, server, port and grid size stay as stored, so a move cannot overwrite them with older
// values.
void CScreenCtrlDataProcess::UpdatePosition(int lsh, int backLsh, int xPos, int yPos)
{
    RunTableWork(
        [&]
        {
            GetResourceSysDatabase()->Exec(
                "UPDATE TInfo_ScreenCtrl SET BackLsh = ?, XPos = ?, YPos = ? WHERE LSH = ?;",
                {backLsh, xPos, yPos, lsh});
        });
}

} // namespace Wallux
