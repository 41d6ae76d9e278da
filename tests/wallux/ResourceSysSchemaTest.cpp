// The resource database's library tables as the library reads them: by column position, so the
// positions are pinned, and columns it never names have defaults that new rows take.
#include "support/FactoryFiles.h"

#include "DataProcess/CSQLite3Database.h"
#include "DataProcess/CSQLite3Recordset.h"

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace
{

// Pins the layout of the factory database's tables for readers that go by column number. Columns
// reads a table's names and defaults from SQLite itself in column order, so a vector index is a
// column position. The test then compares the column counts and selected positions with its own
// list, and the defaults with fixed values. Adding, removing or moving a column in a listed table
// means changing that list together with the code that reads it.
struct ColumnInfo
{
    std::string strName;
    std::string strDefault;
};

std::vector<ColumnInfo> Columns(const std::string& strTable)
{
    Vexmira::CSQLite3Database db;
    db.OpenReadOnly(FactoryDatabase("ResourceSys.db").string());
    Vexmira::CSQLite3Recordset rs;
    db.Query("SELECT name, dflt_value FROM pragma_table_info(?) ORDER BY cid;", {strTable}, rs);
    std::vector<ColumnInfo> columns;
    for (; !rs.IsEOF(); rs.MoveNext())
        columns.push_back({rs.GetString(0), rs.GetString(1)});
    return columns;
}

struct Pinned
{
    const char* pszTable;
    size_t uCount;
    // Zero-based positions; columns left out of the map are covered by the total count alone.
    std::map<size_t, std::string> positions;
};

TEST(ResourceSysSchema, TheLibrarysColumnsStandWhereItReadsThem)
{
    const std::vector<Pinned> tables = {
        {"TInfo_Decoder",
         26,
         {{0, "LSH"},
          {4, "UserPwd"},
          {6, "Identifier"},
          {14, "Lsh_Matrix"},
          {15, "SubSysType"},
          {16, "SlotNum"},
          {17, "GuardState"},
          {24, "IDForLoginIPServer"},
          {25, "ServerPort"}}},
        {"TInfo_DecoderOutput",
         16,
         {{2, "DecoderLSH"},
          {5, "IsEnable"},
          {10, "Height"},
          {13, "BackGroundLsh"},
          {14, "ScreenType"},
          {15, "EnableWnd"}}},
        {"TInfo_BigScreenInfo", 8, {{1, "BigScreenName"}, {4, "BigScreenID"}, {7, "YPos"}}},
        {"TInfo_ScreenBackGround", 4, {{1, "BackgroundName"}, {3, "ColumnNum"}}},
        {"TInfo_ScreenCtrl", 11, {{2, "ServerLSH"}, {8, "BackLsh"}, {10, "YPos"}}},
        {"TInfo_ScreenServer", 9, {{4, "UserPwd"}, {7, "LoginType"}, {8, "ComPortNum"}}},
        {"TMatrix", 13, {{0, "Lsh"}, {1, "Lsh_Dom"}, {6, "UserPwd"}, {9, "Port"}, {12, "GuardState"}}},
    };
    for (const Pinned& table : tables)
    {
        SCOPED_TRACE(table.pszTable);
        const std::vector<ColumnInfo> columns = Columns(table.pszTable);
        // Stops the test on a wrong count, since the lookups by position that follow are
        // unchecked. Position 25 needs the full 26 columns of TInfo_Decoder.
        ASSERT_EQ(table.uCount, columns.size());
        for (const auto& [uPosition, strName] : table.positions)
            EXPECT_EQ(strName, columns[uPosition].strName) << uPosition;
        for (const ColumnInfo& column : columns)
        {
            // A search limited to position 0 makes this a prefix test.
            if (column.strName.rfind("Reserved", 0) == 0)
                EXPECT_EQ("0", column.strDefault) << column.strName;
        }
    }
    // A new output stands on no background until it is placed.
    EXPECT_EQ("-1", Columns("TInfo_DecoderOutput")[13].strDefault);
}

} // namespace
