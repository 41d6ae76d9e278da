/*
 * Compares the two shipped databases with what the program's table classes expect of them. One
 * test reads the real schema from SQLite and holds it against lists of tables and columns, most of
 * them taken from the classes themselves, and also checks file mode and integrity. Another checks
 * the seed rows, above all the recording templates with their days and segments. The last asks
 * SQLite for the plan of a list of queries and fails if one scans a table or needs a separate
 * sort. The schema and plan checks open the databases read-only, so they leave the shipped files
 * as they are.
 */
#include "DataProcess/CAlarmGuardDataProcess.h"
#include "DataProcess/CAlarmLogDataProcess.h"
#include "DataProcess/CChannelDataProcess.h"
#include "DataProcess/CClipFileDataProcess.h"
#include "DataProcess/CDecoderDataProcess.h"
#include "DataProcess/CDecoderOutputDataProcess.h"
#include "DataProcess/CDecoderOutputRegionDataProcess.h"
#include "DataProcess/CDecoderOutputWndDivideDataProcess.h"
#include "DataProcess/CDeviceDataProcess.h"
#include "DataProcess/CEmailDataProcess.h"
#include "DataProcess/CEmapDataProcess.h"
#include "DataProcess/CGroupDataProcess.h"
#include "DataProcess/CHotSpotDataProcess.h"
#include "DataProcess/CHotZoneDataProcess.h"
#include "DataProcess/CNVRDataProcess.h"
#include "DataProcess/COperationLogDataProcess.h"
#include "DataProcess/CPresetDataProcess.h"
#include "DataProcess/CRecordScheduleDataProcess.h"
#include "DataProcess/CRecordScheduleTemplateDataProcess.h"
#include "DataProcess/CRecordingTimeDataProcess.h"
#include "DataProcess/CSMSDataProcess.h"
#include "DataProcess/CSQLite3Database.h"
#include "DataProcess/CSQLite3Recordset.h"
#include "DataProcess/CSnapshotFileDataProcess.h"
#include "DataProcess/CStreamDataProcess.h"
#include "DataProcess/CStreamOnWallDataProcess.h"
#include "DataProcess/CSystemLogDataProcess.h"
#include "DataProcess/CSystemParamDataProcess.h"
#include "DataProcess/CUserDataProcess.h"
#include "DataProcess/CUserPermissionDataProcess.h"
#include "DataProcessTestFixture.h"

#include <sys/stat.h>

#include <algorithm>
#include <map>
#include <set>

using namespace Vexmira;

namespace
{

using ColumnList = std::vector<std::string>;

// The columns of every table of NetSys.db, in the order rows are decoded by position: the list each
// table class decodes by, and for the tables that no table class reads, the list written out here.
const std::map<std::string, ColumnList>& ExpectedNetSysTables()
{
    // Built on the first call and kept, so Columns() of the classes runs when a test asks and not
    // during static initialisation, where the order between source files is not fixed.
    static const std::map<std::string, ColumnList> s_tables = {
        {"TInfo_AlarmGuard", CAlarmGuardDataProcess::Columns()},
        {"TLog_Alarm", CAlarmLogDataProcess::Columns()},
        {"TInfo_Channel", CChannelDataProcess::Columns()},
        {"TInfo_ClipFile", CClipFileDataProcess::Columns()},
        {"TInfo_Decoder", CDecoderDataProcess::Columns()},
        {"TInfo_DecoderOutput", CDecoderOutputDataProcess::Columns()},
        {"TInfo_DecoderOutputRegion", CDecoderOutputRegionDataProcess::Columns()},
        {"TInfo_DecoderOutputWndDivide", CDecoderOutputWndDivideDataProcess::Columns()},
        {"TInfo_Device", CDeviceDataProcess::Columns()},
        {"TInfo_Group", CGroupDataProcess::Columns()},
        {"TInfo_Stream", CStreamDataProcess::Columns()},
        {"TInfo_NVR", CNVRDataProcess::Columns()},
        {"TInfo_SMS", CSMSDataProcess::Columns()},
        {"TInfo_Preset", CPresetDataProcess::Columns()},
        {"TInfo_Emap", CEmapDataProcess::Columns()},
        {"TInfo_HotSpot", CHotSpotDataProcess::Columns()},
        {"TInfo_HotZone", CHotZoneDataProcess::Columns()},
        {"TLog_Operation", COperationLogDataProcess::Columns()},
        {"TLog_System", CSystemLogDataProcess::Columns()},
        {"TInfo_User", CUserDataProcess::Columns()},
        {"TInfo_UserPermission", CUserPermissionDataProcess::Columns()},
        {"TCfg_RecordScheduleTemplate", CRecordScheduleTemplateDataProcess::Columns()},
        {"TCfg_RecordSchedule", CRecordScheduleDataProcess::Columns()},
        {"TCfg_RecordingTime", CRecordingTimeDataProcess::Columns()},
        {"TCfg_SystemParam", CSystemParamDataProcess::Columns()},
        {"TCfg_Email", CEmailDataProcess::Columns()},
        {"TInfo_SnapshotFile", CSnapshotFileDataProcess::Columns()},
        {"TInfo_StreamOnWall", CStreamOnWallDataProcess::Columns()},
        {"TCfg_SysAdd", {"isSwitch", "WindowNum"}},
        {"TInfo_TVWall", {"LSH", "CurOutputCfg"}},
        {"TInfo_Version", {"DatabaseVersion"}},
        {"TState_Module", {"ModuleNo", "Param2"}},
        {"TState_Stream", {"StreamLSH", "Param1", "ModuleNo"}},
        {"TState_Group", {"GroupLSH", "Param2", "ModuleNo"}},
    };
    return s_tables;
}

// A table name found in both databases need not have the same source for its columns:
// TInfo_Decoder and TInfo_DecoderOutput are spelled out here, while the other map takes them from
// their classes. A new column in such a class therefore does not change this list. TMatrix spells
// its first column "Lsh", so the key check in ExpectTables, which looks for "LSH", passes over it.
const std::map<std::string, ColumnList>& ExpectedResourceSysTables()
{
    static const std::map<std::string, ColumnList> s_tables = {
        {"TInfo_Version", {"DatabaseVersion"}},
        {"TInfo_DecoderOutputRegion", CDecoderOutputRegionDataProcess::Columns()},
        {"TInfo_DecoderOutputWndDivide", CDecoderOutputWndDivideDataProcess::Columns()},
        {"TInfo_StreamOnWall", CStreamOnWallDataProcess::Columns()},
        {"TInfo_TVWall", {"LSH", "CurOutputCfg"}},
        {"TMatrix",
         {"Lsh", "Lsh_Dom", "GlobNum", "LocalNum", "MatrixName", "UserName", "UserPwd", "DeviceIP", "GateWay",
          "Port", "Identifier", "MatrixType", "GuardState"}},
        {"TInfo_Decoder",
         {"LSH",          "Name",          "Address",      "UserName",           "UserPwd",
          "Port",         "Identifier",    "IPServerAddr", "LoginType",          "BNCOutputNum",
          "VGAOutputNum", "HDMIOutputNum", "DVIOutputNum", "DecodingResolution", "Lsh_Matrix",
          "SubSysType",   "SlotNum",       "GuardState",   "Reserved1",          "Reserved2",
          "Reserved3",    "Reserved4",     "Reserved5",    "Reserved6",          "IDForLoginIPServer",
          "ServerPort"}},
        {"TInfo_DecoderOutput",
         {"LSH", "Name", "DecoderLSH", "OutputNo", "OutputType", "IsEnable", "DivideType", "XPos", "YPos",
          "Width", "Height", "Reserved1", "Reserved2", "BackGroundLsh", "ScreenType", "EnableWnd"}},
        {"TInfo_BigScreenInfo",
         {"LSH", "BigScreenName", "MatrixLsh", "DecLsh", "BigScreenID", "BackGroundLsh", "XPos", "YPos"}},
        {"TInfo_ScreenBackGround", {"LSH", "BackgroundName", "RowNum", "ColumnNum"}},
        {"TInfo_ScreenCtrl",
         {"LSH", "Name", "ServerLSH", "CtrlNo", "CtrlType", "PortNum", "RowNum", "ColumnNum", "BackLsh",
          "XPos", "YPos"}},
        {"TInfo_ScreenServer",
         {"LSH", "Name", "Address", "UserName", "UserPwd", "Port", "Reserved1", "LoginType", "ComPortNum"}},
    };
    return s_tables;
}

// The creation text is kept beside the columns because the column listing does not tell whether a
// key is AUTOINCREMENT.
struct TableInfo
{
    ColumnList columns;
    std::string sql;
};

// Works in two passes: the first collects table names with their creation texts, the second asks
// for the columns of each name found. The result is keyed by table name, so the order in which
// SQLite lists the tables does not matter.
std::map<std::string, TableInfo> ReadSchema(const std::string& path)
{
    CSQLite3Database db;
    db.OpenReadOnly(path);
    std::map<std::string, TableInfo> tables;
    {
        // The inner block ends this recordset before the column queries start.
        CSQLite3Recordset rs;
        // SQLite's internal tables are left out, such as sqlite_sequence, which exists as soon as
        // a table uses AUTOINCREMENT. In LIKE the underscore stands for any one character, so a
        // table of our own whose name starts with "sqlite" and goes on would be skipped too.
        db.Query("SELECT name, sql FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%';",
                 rs);
        for (; !rs.IsEOF(); rs.MoveNext())
            tables[rs.GetString(0)].sql = rs.GetString(1);
    }
    for (auto& [name, info] : tables)
    {
        CSQLite3Recordset rs;
        db.Query("SELECT name FROM pragma_table_info(?) ORDER BY cid;", {name}, rs);
        for (; !rs.IsEOF(); rs.MoveNext())
            info.columns.push_back(rs.GetString(0));
    }
    return tables;
}

// Compares the names as whole sets first, so that a missing table and an unexpected extra one both
// fail with the two lists printed. The columns are then checked for each expected table.
void ExpectTables(const std::string& path, const std::map<std::string, ColumnList>& expected)
{
    const std::map<std::string, TableInfo> actual = ReadSchema(path);
    std::set<std::string> actualNames;
    for (const auto& entry : actual)
        actualNames.insert(entry.first);
    std::set<std::string> expectedNames;
    for (const auto& entry : expected)
        expectedNames.insert(entry.first);
    EXPECT_EQ(actualNames, expectedNames) << path;
    for (const auto& [name, columns] : expected)
    {
        auto found = actual.find(name);
        // The comparison of names has already reported a missing table; going on would read past
        // the end of the map.
        if (found == actual.end())
            continue;
        // The comparison of vectors includes the order: two swapped columns fail even if the names
        // are complete, because rows are decoded by position.
        EXPECT_EQ(found->second.columns, columns) << name;
        // Keys are assigned by SQLite and never reused.
        if (!columns.empty() && columns[0] == "LSH")
        {
            // A plain text search, so the creation statement must have this spelling and spacing.
            // AUTOINCREMENT is what stops SQLite from giving the key of a deleted last row to a
            // new one, which rows elsewhere might still refer to.
            EXPECT_NE(found->second.sql.find("LSH INTEGER PRIMARY KEY AUTOINCREMENT"), std::string::npos)
                << name;
        }
    }
}

class CShippedSchemaTest : public CDataProcessTest
{
};

TEST_F(CShippedSchemaTest, EveryTableAndColumnInOrder)
{
    ExpectTables(VX_NETSYS_BENCHMARK, ExpectedNetSysTables());
    ExpectTables(VX_RESOURCESYS_BENCHMARK, ExpectedResourceSysTables());
    for (const char* path : {VX_NETSYS_BENCHMARK, VX_RESOURCESYS_BENCHMARK})
    {
        struct stat info
        {
        };
        ASSERT_EQ(::stat(path, &info), 0);
        // st_mode also holds the file type; the mask leaves the permission bits. 0600 is read and
        // write for the owner and nothing for others.
        EXPECT_EQ(info.st_mode & 0777, 0600u) << path;
        // integrity_check answers with the single text "ok" when it finds no damage, and otherwise
        // with descriptions of the problems.
        EXPECT_EQ(ScalarOn(path, "PRAGMA integrity_check;"), "ok") << path;
    }
}

TEST_F(CShippedSchemaTest, SeedRows)
{
    // One defaults row, no user row, and the schema version.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TCfg_SystemParam;"), "1");
    // Joins four columns into one text, so that one comparison covers the whole set of defaults.
    EXPECT_EQ(
        Scalar("SELECT ConfigType || ',' || DatabaseVersion || ',' || LogRetentionTime || ',' || SyncTime "
               "FROM TCfg_SystemParam;"),
        "0,100020000,30,00:00:00");
    // group_concat joins the versions of all rows, so a second row would give
    // "100020000,100020000" and fail: the check covers the number of rows as well as the value.
    EXPECT_EQ(Scalar("SELECT group_concat(DatabaseVersion) FROM TInfo_Version;"), "100020000");
    for (const char* table : {"TInfo_User", "TInfo_Device", "TCfg_Email", "TLog_Alarm", "TState_Module"})
        EXPECT_EQ(Scalar(std::string("SELECT COUNT(*) FROM ") + table + ";"), "0") << table;

    // 66 templates numbered 1 to 66, each with day rows 0 to 7.
    EXPECT_EQ(Scalar("SELECT COUNT(*) || ',' || MIN(No) || ',' || MAX(No) FROM TCfg_RecordScheduleTemplate;"),
              "66,1,66");
    // The inner query gives one row for each template whose days are complete, and the outer one
    // counts them. Eight rows with eight different days between 0 and 7 leave no room for a gap or
    // a duplicate; a template with day 3 twice and no day 4 has 8 rows but 7 different days and
    // drops out.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM (SELECT TemplateNo FROM TCfg_RecordSchedule GROUP BY TemplateNo "
                     "HAVING COUNT(DISTINCT DayOfWeek) = 8 AND COUNT(*) = 8 AND MIN(DayOfWeek) = 0 AND "
                     "MAX(DayOfWeek) = 7);"),
              "66");
    // Looks for day rows whose template does not exist, which the count above would not tell from
    // proper ones.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TCfg_RecordSchedule WHERE TemplateNo NOT IN "
                     "(SELECT No FROM TCfg_RecordScheduleTemplate);"),
              "0");

    // Segments per template: (template, day, segments as begin-end/code).
    const std::tuple<int, int, const char*> segments[] = {
        {1, 0, "00:00:00-23:59:59/0"},  {1, 7, "00:00:00-23:59:59/0"},
        {2, 4, "08:00:00-17:59:59/0"},  {2, 5, ""},
        {3, 6, "00:00:00-23:59:59/1"},  {4, 0, ""},
        {12, 3, "00:00:00-23:59:59/3"}, {24, 0, "08:00:00-17:59:59/4"},
        {34, 7, "00:00:00-23:59:59/5"}, {46, 2, "08:00:00-17:59:59/6"},
        {58, 1, "00:00:00-23:59:59/1"}, {66, 0, ""},
    };
    for (const auto& [templateNo, day, expected] : segments)
    {
        // group_concat over no rows is NULL, which IFNULL turns into the empty text that the table
        // above uses. A missing day row would give the same empty text, so the checks of the day
        // rows above are needed to give these cases their meaning.
        const std::string sql =
            "SELECT IFNULL(group_concat(BeginTime || '-' || EndTime || '/' || RecordType), '') FROM "
            "TCfg_RecordingTime "
            "WHERE RecordScheduleLSH = (SELECT LSH FROM TCfg_RecordSchedule WHERE TemplateNo = " +
            std::to_string(templateNo) + " AND DayOfWeek = " + std::to_string(day) + ");";
        EXPECT_EQ(Scalar(sql), expected) << templateNo << "/" << day;
    }
}

// The per-parent and start-up queries reach their rows through an index: a full scan of a table
// here would make start-up grow with the square of the site.
TEST_F(CShippedSchemaTest, PerParentQueriesUseAnIndex)
{
    // The queries are written out here and not taken from the table classes, so a changed
    // condition or sort order in a class has to be repeated in this list to stay covered.
    // Parentheses mark the one entry made of two adjacent literals, which the compiler joins into
    // a single query.
    const char* const queries[] = {
        "SELECT * FROM TInfo_Channel WHERE (DeviceLSH = ? AND ChannelType = ?);",
        "SELECT * FROM TInfo_Channel WHERE DeviceLSH = ?;",
        "UPDATE TInfo_Channel SET NVRLSH = -1 WHERE NVRLSH = ?;",
        "SELECT * FROM TInfo_Preset WHERE ChannelLSH = ? ORDER BY PresetNo;",
        "SELECT * FROM TInfo_Stream WHERE GroupLSH = ? ORDER BY Sequence, LSH;",
        "SELECT * FROM TInfo_Emap WHERE GroupLSH = ?;",
        "SELECT * FROM TInfo_HotSpot WHERE EmapLSH = ?;",
        "DELETE FROM TInfo_HotSpot WHERE StreamLSH = ?;",
        "SELECT * FROM TInfo_HotZone WHERE LocationEMapLSH = ?;",
        "DELETE FROM TInfo_HotZone WHERE AssociatedEMapLSH = ?;",
        ("SELECT * FROM TInfo_UserPermission WHERE (UserLSH = ?) ORDER BY PermissionType, DeviceLSH, "
         "StreamLSH;"),
        "SELECT * FROM TInfo_UserPermission WHERE (UserLSH = ? AND PermissionType = ? AND StreamLSH = ?);",
        "DELETE FROM TInfo_UserPermission WHERE StreamLSH = ?;",
        "DELETE FROM TInfo_AlarmGuard WHERE (DeviceLSH = ? AND NVRLSH = ? AND DecoderLSH = ?);",
        "SELECT * FROM TInfo_DecoderOutput WHERE DecoderLSH = ? ORDER BY OutputNo;",
        "SELECT * FROM TInfo_DecoderOutputRegion WHERE DecoderOutputLSH = ?;",
        "SELECT * FROM TInfo_DecoderOutputWndDivide WHERE DecoderOutputLSH = ?;",
        "SELECT * FROM TInfo_StreamOnWall WHERE (DecoderOutputLSH = ? AND RegionNo = ?);",
        "SELECT * FROM TInfo_ClipFile WHERE (FileStopTime >= ? AND FileStartTime <= ? AND StreamLSH = ?);",
        "DELETE FROM TInfo_ClipFile WHERE (FilePath = ?);",
        "SELECT * FROM TInfo_SnapshotFile WHERE (CreateTime >= ? AND CreateTime <= ? AND StreamLSH = ?);",
        "SELECT * FROM TCfg_RecordSchedule WHERE TemplateNo = ? ORDER BY DayOfWeek;",
        "SELECT * FROM TCfg_RecordingTime WHERE RecordScheduleLSH = ? ORDER BY BeginTime;",
        "DELETE FROM TLog_Alarm WHERE (HappenTime < ?);",
        "DELETE FROM TLog_Operation WHERE (HappenTime < ?);",
        "DELETE FROM TLog_System WHERE (HappenTime < ?);",
        "SELECT * FROM TState_Stream WHERE ModuleNo = ?;",
        "SELECT * FROM TState_Group WHERE ModuleNo = ?;",
    };
    CSQLite3Database db;
    db.OpenReadOnly(VX_NETSYS_BENCHMARK);
    for (const char* query : queries)
    {
        std::string plan;
        bool scans = false;
        {
            CSQLite3Recordset rs;
            // The plan does not depend on the values: every placeholder is bound to NULL.
            const std::string text = query;
            // Round brackets make a list with as many entries as there are placeholders, three for
            // the query on TInfo_AlarmGuard that names device, NVR and decoder. Counting question
            // marks works because none of the queries has one inside a quoted text.
            const CSQLiteParams nulls(static_cast<size_t>(std::count(text.begin(), text.end(), '?')));
            db.Query("EXPLAIN QUERY PLAN " + text, nulls, rs);
            for (; !rs.IsEOF(); rs.MoveNext())
            {
                // The rows of a query plan have the columns id, parent, an unused one and the
                // description, so index 3 is the readable step.
                const std::string step = rs.GetString(3);
                // rfind with position 0 tests for a prefix. A step such as "SEARCH ... USING
                // INDEX" passes, while "SCAN" means that the whole table or index is walked. "TEMP
                // B-TREE" appears when the index does not deliver the rows in the requested order
                // and SQLite has to sort them itself. Once set, the flag stays set for the rest of
                // the plan.
                scans = scans || step.rfind("SCAN", 0) == 0 || step.find("TEMP B-TREE") != std::string::npos;
                plan += step + "; ";
            }
        }
        // Without any steps the flag would stay false and the query would pass unchecked.
        EXPECT_FALSE(plan.empty()) << query;
        EXPECT_FALSE(scans) << query << " -> " << plan;
    }
}

} // namespace
