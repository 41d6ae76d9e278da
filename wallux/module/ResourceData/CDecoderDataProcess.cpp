/*
 * Stores decoders as rows of TInfo_Decoder and reads them back into records. Each operation holds
 * the table's lock while its statement runs inside RunTableWork. Passwords are sealed before they
 * are written and opened as rows are read. A password that could not be opened is tracked by table
 * name and row key, which lets Update tell an unreadable password from one that was really
 * cleared.
 */
#include "CDecoderDataProcess.h"

#include "TableText.h"
#include "WalluxDatabase.h"

#include "DataProcess/CSQLite3Database.h"
#include "DataProcess/CSQLite3Recordset.h"
#include <kolt/Kolt.h>

namespace Wallux
{

namespace
{

// Names this table to the secret store. Reading, IsUnopened and SetUnopened have to use the same
// text, or a row's unopened mark would not be found again.
constexpr const char* kDecoderTable = "Wallux.TInfo_Decoder";

KOLT_Mutex& DecoderTableLock()
{
    static KOLT_Mutex s_mutex;
    return s_mutex;
}

// Maps one row by position, so the indexes depend on the table's column order. Columns 18 to 23
// are not read: after GuardState at 17 the next one used is 24.
tagDecoderData ReadDecoderRow(const Vexmira::CSQLite3Recordset& rs)
{
    tagDecoderData rec;
    rec.LSH = rs.GetInt(0);
    Vexmira::CopyFixedText(rec.Name, rs.GetString(1));
    Vexmira::CopyFixedText(rec.Address, rs.GetString(2));
    Vexmira::CopyFixedText(rec.UserName, rs.GetString(3));
    // Needs rec.LSH, which is why the key is read first: table name and key together identify the
    // password.
    OpenPassword(rec.UserPwd, rs.GetString(4), kDecoderTable, rec.LSH);
    rec.Port = static_cast<uint16_t>(rs.GetInt(5));
    Vexmira::CopyFixedText(rec.Identifier, rs.GetString(6));
    Vexmira::CopyFixedText(rec.IPServerAddr, rs.GetString(7));
    rec.LoginType = rs.GetInt(8);
    rec.BNCOutputNum = rs.GetInt(9);
    rec.VGAOutputNum = rs.GetInt(10);
    rec.HDMIOutputNum = rs.GetInt(11);
    rec.DVIOutputNum = rs.GetInt(12);
    rec.DecodingResolution = rs.GetInt(13);
    rec.Lsh_Matrix = rs.GetInt(14);
    rec.SubSysType = static_cast<uint16_t>(rs.GetInt(15));
    rec.SlotNum = rs.GetInt(16);
    rec.GuardState = rs.GetInt(17);
    Vexmira::CopyFixedText(rec.IDForLoginIPServer, rs.GetString(24));
    rec.ServerPort = static_cast<uint16_t>(rs.GetInt(25));
    return rec;
}

} // namespace

void CDecoderDataProcess::Select(std::vector<tagDecoderData>& out)
{
    KOLT_Guard guard(DecoderTableLock());
    out.clear();
    RunTableWork(
        [&out]
        {
            // Declared outside the loop so that one batch spans the opening of all the rows'
            // passwords.
            Vexmira::CSecretStore::CReadBatch batch;
            Vexmira::CSQLite3Recordset rs;
            if (!GetResourceSysDatabase()->Query("SELECT * FROM TInfo_Decoder;", {}, rs))
                return;
            for (; !rs.IsEOF(); rs.MoveNext())
                out.push_back(ReadDecoderRow(rs));
        });
}

void CDecoderDataProcess::Insert(tagDecoderData& rec)
{
    KOLT_Guard guard(DecoderTableLock());
    // Sealed ahead of the table work, so the statement binds the sealed text and not the plain
    // password.
    const std::string strSealed = SealPassword(rec.UserPwd);
    RunTableWork(
        [&]
        {
            // Stays -1 unless the insert supplies a key, and the record's LSH is then left as it
            // was.
            int64_t i64Key = -1;
            if (GetResourceSysDatabase()->Insert(
                    "INSERT INTO TInfo_Decoder (Name, Address, UserName, UserPwd, Port, Identifier, "
                    "IPServerAddr, "
                    "LoginType, BNCOutputNum, VGAOutputNum, HDMIOutputNum, DVIOutputNum, DecodingResolution, "
                    "Lsh_Matrix, SubSysType, SlotNum, GuardState, IDForLoginIPServer, ServerPort) VALUES (?, "
                    "?, ?, "
                    "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);",
                    {rec.Name, rec.Address, rec.UserName, strSealed, rec.Port, rec.Identifier,
                     rec.IPServerAddr, rec.LoginType, rec.BNCOutputNum, rec.VGAOutputNum, rec.HDMIOutputNum,
                     rec.DVIOutputNum, rec.DecodingResolution, rec.Lsh_Matrix, rec.SubSysType, rec.SlotNum,
                     rec.GuardState, rec.IDForLoginIPServer, rec.ServerPort},
                    i64Key) &&
                i64Key >= 0)
                rec.LSH = static_cast<int32_t>(i64Key);
        });
}

void CDecoderDataProcess::Update(const tagDecoderData& rec)
{
    KOLT_Guard guard(DecoderTableLock());
    // A password that could not be opened reads as empty: it stays sealed as it was until a new one is given.
    const bool bKeepPassword =
        rec.UserPwd[0] == '\0' && Vexmira::CSecretStore::IsUnopened(kDecoderTable, rec.LSH);
    // An empty password on a row marked unopened leaves the stored text alone. An empty password
    // on an unmarked row is sealed and stored like any other, which clears the old one.
    const std::string strSealed = bKeepPassword ? std::string() : SealPassword(rec.UserPwd);
    RunTableWork(
        [&]
        {
            // The values bind by position: bKeepPassword and strSealed fill the two marks of the
            // CASE, and rec.LSH comes last for the WHERE. A new column needs its value at the same
            // place in the list.
            GetResourceSysDatabase()->Exec(
                "UPDATE TInfo_Decoder SET Name = ?, Address = ?, UserName = ?, UserPwd = CASE WHEN ? THEN "
                "UserPwd "
                "ELSE ? END, Port = ?, Identifier = ?, IPServerAddr = ?, LoginType = ?, BNCOutputNum = ?, "
                "VGAOutputNum = ?, HDMIOutputNum = ?, DVIOutputNum = ?, DecodingResolution = ?, SubSysType = "
                "?, "
                "GuardState = ?, IDForLoginIPServer = ?, ServerPort = ? WHERE (LSH = ?);",
                {rec.Name, rec.Address, rec.UserName, bKeepPassword, strSealed, rec.Port, rec.Identifier,
                 rec.IPServerAddr, rec.LoginType, rec.BNCOutputNum, rec.VGAOutputNum, rec.HDMIOutputNum,
                 rec.DVIOutputNum, rec.DecodingResolution, rec.SubSysType, rec.GuardState,
                 rec.IDForLoginIPServer, rec.ServerPort, rec.LSH});
        });
    // Reached only when the table work did not throw. After a failed update the mark remains, so a
    // later empty password still keeps the sealed text.
    if (!bKeepPassword)
        Vexmira::CSecretStore::SetUnopened(kDecoderTable, rec.LSH, false);
}

// A key that no row has matches nothing, which is not an SQL error.
void CDecoderDataProcess::Delete(int lsh)
{
    KOLT_Guard guard(DecoderTableLock());
    RunTableWork([lsh]
                 { GetResourceSysDatabase()->Exec("DELETE FROM TInfo_Decoder WHERE (LSH = ?);", {lsh}); });
}

void CDecoderDataProcess::DeleteAll()
{
    KOLT_Guard guard(DecoderTableLock());
    RunTableWork([] { GetResourceSysDatabase()->Exec("DELETE FROM TInfo_Decoder;"); });
}

} // namespace Wallux
