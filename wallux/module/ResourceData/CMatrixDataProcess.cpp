/*
 * Loads matrix devices from TMatrix into flat records. Both selects bind their key, run the query
 * inside RunTableWork so that an SQLite failure surfaces as CError, and let ReadMatrixRow turn the
 * current row into a record. Passwords are opened on the way, so the records carry them in clear.
 */
#include "CMatrixDataProcess.h"

#include "TableText.h"
#include "WalluxDatabase.h"

#include "DataProcess/CSQLite3Database.h"
#include "DataProcess/CSQLite3Recordset.h"

namespace Wallux
{

namespace
{

// The table's column order is not the struct's: column 11 fills MatrixType and column 12
// GuardState, although GuardState comes first in memory. With SELECT *, a column inserted into
// TMatrix would shift every later field.
tagMatrixData ReadMatrixRow(const Vexmira::CSQLite3Recordset& rs)
{
    tagMatrixData rec;
    rec.Lsh = rs.GetInt(0);
    rec.Lsh_Dom = rs.GetInt(1);
    rec.GlobNum = rs.GetInt(2);
    rec.LocalNum = rs.GetInt(3);
    Vexmira::CopyFixedText(rec.MatrixName, rs.GetString(4));
    Vexmira::CopyFixedText(rec.UserName, rs.GetString(5));
    // Needs rec.Lsh filled already, because a password that cannot be opened is marked under that
    // key.
    OpenPassword(rec.UserPwd, rs.GetString(6), "Wallux.TMatrix", rec.Lsh);
    Vexmira::CopyFixedText(rec.DeviceIP, rs.GetString(7));
    Vexmira::CopyFixedText(rec.GateWay, rs.GetString(8));
    rec.Port = static_cast<uint16_t>(rs.GetInt(9));
    Vexmira::CopyFixedText(rec.Identifier, rs.GetString(10));
    rec.MatrixType = rs.GetInt(11);
    rec.GuardState = rs.GetInt(12);
    return rec;
}

} // namespace

bool CMatrixDataProcess::SelectByDomain(std::vector<tagMatrixData>& out, int domain)
{
    out.clear();
    // The host's database is opened here too: the users and schedules of the wall's dialogs live there.
    GetNetSysDatabase();
    RunTableWork(
        [&]
        {
            Vexmira::CSecretStore::CReadBatch batch;
            Vexmira::CSQLite3Recordset rs;
            if (!GetResourceSysDatabase()->Query("SELECT * FROM TMatrix WHERE Lsh_Dom = ?;", {domain}, rs))
                return;
            for (; !rs.IsEOF(); rs.MoveNext())
                out.push_back(ReadMatrixRow(rs));
        });
    return true;
}

bool CMatrixDataProcess::SelectByLSH(tagMatrixData& out, int lsh)
{
    // Cleared first, so a missing row or a throwing query leaves no stale fields.
    out = tagMatrixData();
    return RunTableWork(
        [&]
        {
            Vexmira::CSQLite3Recordset rs;
            if (!GetResourceSysDatabase()->Query("SELECT * FROM TMatrix WHERE Lsh = ?;", {lsh}, rs) ||
                rs.IsEOF())
                return false;
            out = ReadMatrixRow(rs);
            return true;
        });
}

} // namespace Wallux
