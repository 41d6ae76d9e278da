// The checks, replacements, upgrades and imports of the two database files, with the build's tools
// and with fake ones that fail, hang or record how they were called.

#include "AppFolderFixture.h"
#include "support/TimeLimitTestSupport.h"

#include <sys/wait.h>

#include <cerrno>
#include <chrono>

using namespace ShellCoreTest;

namespace
{

const std::string kBenchmarkVersion = "100020000";
const std::string kOlder = "100000000";
const std::string kNewer = "100030000";

} // namespace

using DatabaseFilesTest = CAppFolderFixture;

// What the checks make of the program database: a missing file leaves nothing behind, a file
// without a valid version is set aside, one that cannot be read now (locked) is left alone, and the
// upgrade is asked for when the file is older than the benchmark or has no version (is missing).
TEST_F(DatabaseFilesTest, ChecksOfTheProgramDatabase)
{
    struct Case
    {
        const char* name;
        std::function<void()> prepare;
        bool usable;
        bool upgrade;
        bool setAside;
    };
    const std::string database = Db("NetSys.db");
    const std::vector<Case> cases = {
        {"the shipped file", [] {}, true, false, false},
        {"missing", [&] { std::filesystem::remove(database); }, false, true, false},
        {"a text file", [&] { std::ofstream(database) << "no database"; }, false, true, true},
        {"no version", [&] { SetVersion("NetSys.db", "0"); }, false, true, true},
        {"a version as text", [&] { SetVersion("NetSys.db", "'1.0.0.0'"); }, true, true, false},
        {"older", [&] { SetVersion("NetSys.db", kOlder); }, true, true, false},
        {"newer", [&] { SetVersion("NetSys.db", kNewer); }, true, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(Db("NetSys.db.invalid"));
        std::filesystem::copy_file(Db("maintain/NetSys.db.benchmark"), database,
                                   std::filesystem::copy_options::overwrite_existing);
        c.prepare();
        EXPECT_EQ(c.usable, IsNetSysDbUsable());
        EXPECT_EQ(c.upgrade, IsNetSysUpgradeNeeded());
        EXPECT_EQ(c.setAside, Exists("NetSys.db.invalid"));
        EXPECT_EQ(c.usable, Exists("NetSys.db"));
    }
    // A file another connection holds locked is neither usable nor touched.
    std::filesystem::copy_file(Db("maintain/NetSys.db.benchmark"), database,
                               std::filesystem::copy_options::overwrite_existing);
    sqlite3* holder = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open(database.c_str(), &holder));
    ASSERT_EQ(SQLITE_OK, sqlite3_exec(holder, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr));
    EXPECT_EQ(DatabaseFileState::Unreadable, ReadNetSysState());
    EXPECT_FALSE(IsNetSysDbUsable());
    EXPECT_FALSE(IsNetSysUpgradeNeeded());
    sqlite3_exec(holder, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    EXPECT_TRUE(Exists("NetSys.db"));
    EXPECT_FALSE(Exists("NetSys.db.invalid"));
    EXPECT_EQ(DatabaseFileState::Valid, ReadNetSysState());
}

// A missing resource database reads as no version and so asks for the upgrade, which puts the
// benchmark in place without a tool.
TEST_F(DatabaseFilesTest, AMissingResourceDatabaseIsUpgradedFromTheBenchmark)
{
    std::filesystem::remove(Db("ResourceSys.db"));
    EXPECT_TRUE(IsResourceSysUpgradeNeeded());
    EXPECT_FALSE(Exists("ResourceSys.db"));
    QString error;
    ASSERT_TRUE(UpgradeResourceSysDb(error)) << error.toStdString();
    EXPECT_TRUE(Exists("ResourceSys.db"));
    EXPECT_FALSE(Exists("maintain/ResourceSys.db"));
    EXPECT_FALSE(IsResourceSysUpgradeNeeded());
}

// A resource database from before the TV-wall library's tables (its version table has no row) is
// upgraded by the tool: the library's tables come in and the matrices it held stay.
TEST_F(DatabaseFilesTest, AnOlderResourceDatabaseGainsTheLibrarysTables)
{
    const std::string database = Db("ResourceSys.db");
    ASSERT_EQ("", Sql(database,
                      "DELETE FROM TInfo_Version; DROP TABLE TInfo_Decoder; DROP TABLE TInfo_ScreenCtrl; "
                      "INSERT INTO TMatrix (MatrixName, Lsh_Dom) VALUES ('kept', 0);"));
    EXPECT_TRUE(IsResourceSysUpgradeNeeded());
    QString error;
    ASSERT_TRUE(UpgradeResourceSysDb(error)) << error.toStdString();
    EXPECT_FALSE(IsResourceSysUpgradeNeeded());
    EXPECT_EQ("kept", Sql(database, "SELECT MatrixName FROM TMatrix;"));
    EXPECT_EQ("0", Sql(database, "SELECT COUNT(*) FROM TInfo_Decoder;"));
    EXPECT_EQ("11", Sql(database, "SELECT COUNT(*) FROM pragma_table_info('TInfo_ScreenCtrl');"));
}

// An older program database is upgraded by the tool: its rows stay, the version becomes the
// benchmark's, the staged file goes; only tool exit code 1 counts, and a tool that runs too long is
// ended and counts as code 0. A failed upgrade leaves the database as it was. Only the tool that never
// ends is given a short time-out: a busy machine may take its time to start the others.
TEST_F(DatabaseFilesTest, UpgradeThroughTheTool)
{
    SetVersion("NetSys.db", kOlder);
    ASSERT_EQ("", Sql(Db("NetSys.db"), "INSERT INTO TInfo_Group (Name) VALUES ('kept');"));
    AddFakeTool("ExitZero", "exit 0");
    AddFakeTool("ExitTwo", "exit 2");
    AddFakeTool("Sleeper", "exec sleep 3600");
    const int iGenerousMs = TimeLimit(60000);
    struct Case
    {
        const char* name;
        const char* tool;
        int iTimeoutMs;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"exit 0", "ExitZero", iGenerousMs, "Failed to upgrade database, error code: 0"},
        {"exit 2", "ExitTwo", iGenerousMs, "Failed to upgrade database, error code: 2"},
        {"a tool that never ends", "Sleeper", 300, "Failed to upgrade database, error code: 0"},
        {"no such tool", "Missing", iGenerousMs, "Failed to upgrade database, error code: 0"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        UseTool(c.tool);
        SetDatabaseToolTimeout(c.iTimeoutMs);
        QString error;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(UpgradeNetSysDb(error));
        // Ended, not waited out: the sleeper would last an hour.
        EXPECT_LT(std::chrono::steady_clock::now() - start, TimeLimit(std::chrono::seconds(30)));
        // Reaped, the one ended at its time-out too: no process of the tool is left behind.
        errno = 0;
        EXPECT_EQ(-1, ::waitpid(-1, nullptr, WNOHANG));
        EXPECT_EQ(ECHILD, errno);
        EXPECT_EQ(c.error, error.toStdString());
        EXPECT_FALSE(Exists("maintain/NetSys.db"));
        EXPECT_EQ(kOlder, Version("NetSys.db"));
    }
    SetDatabaseToolTimeout(iGenerousMs);
    UseTool("NetSysApp.exe");
    QString error;
    ASSERT_TRUE(UpgradeNetSysDb(error)) << error.toStdString();
    EXPECT_EQ(kBenchmarkVersion, Version("NetSys.db"));
    EXPECT_EQ("kept", Sql(Db("NetSys.db"), "SELECT Name FROM TInfo_Group;"));
    EXPECT_FALSE(Exists("maintain/NetSys.db"));
    EXPECT_FALSE(Exists("NetSys.db.new"));
    EXPECT_EQ(0600, Mode(Db("NetSys.db")));
    // Not older any more: nothing to do, an empty text.
    EXPECT_FALSE(UpgradeNetSysDb(error));
    EXPECT_TRUE(error.isEmpty());
}

// A staged copy at the benchmark's version wins; one of another version is not ready and one
// without a version is set aside.
TEST_F(DatabaseFilesTest, TheStagedCopyWins)
{
    std::filesystem::copy_file(Db("NetSys.db"), Db("maintain/NetSys.db"));
    ASSERT_EQ("", Sql(Db("maintain/NetSys.db"), "INSERT INTO TInfo_Group (Name) VALUES ('staged');"));
    // Not marked complete: it may be a copy whose filling was cut off.
    EXPECT_FALSE(IsStagedNetSysReady());
    std::ofstream(Db("maintain/NetSys.db.complete")).flush();
    EXPECT_TRUE(IsStagedNetSysReady());
    QString error;
    ASSERT_TRUE(ReplaceNetSysWithStaged(error));
    EXPECT_EQ("staged", Sql(Db("NetSys.db"), "SELECT Name FROM TInfo_Group;"));
    EXPECT_FALSE(Exists("maintain/NetSys.db"));
    EXPECT_FALSE(IsStagedNetSysReady());
    EXPECT_FALSE(ReplaceNetSysWithStaged(error));
    EXPECT_EQ("Failed to replace database, unable to copy database.", error.toStdString());

    std::ofstream(Db("maintain/NetSys.db")) << "garbage";
    std::ofstream(Db("maintain/NetSys.db.complete")).flush();
    EXPECT_FALSE(IsStagedNetSysReady());
    EXPECT_TRUE(Exists("maintain/NetSys.db.invalid"));
    // A benchmark without a version is set aside too, and then there is nothing to copy.
    std::ofstream(Db("maintain/NetSys.db.benchmark")) << "garbage";
    EXPECT_FALSE(IsStagedNetSysReady());
    EXPECT_FALSE(CopyNetSysBenchmark(error));
    EXPECT_EQ("Failed to copy benchmark database, benchmark database is not existed.", error.toStdString());
}

// Imports stage a file for the next start: the same version as a plain copy without the tool, an
// older one through the tool, a newer or unversioned one refused without a change; ".mdb" files go
// to the tool, which cannot convert them.
TEST_F(DatabaseFilesTest, ImportsStageAFileForTheNextStart)
{
    AddFakeTool("Recorder", "exit 1");
    UseTool("Recorder");
    const std::string same = m_dir / "same.db";
    std::filesystem::copy_file(Db("NetSys.db"), same);
    QString error;
    ASSERT_TRUE(ImportNetSysDb(error, Q(same)));
    EXPECT_TRUE(Exists("maintain/NetSys.db"));
    EXPECT_EQ("", FakeToolLog("Recorder"));

    const std::string newer = m_dir / "newer.db";
    std::filesystem::copy_file(Db("NetSys.db"), newer);
    ASSERT_EQ(
        "", Sql(newer, "UPDATE TCfg_SystemParam SET DatabaseVersion = " + kNewer + " WHERE ConfigType = 0;"));
    std::filesystem::remove(Db("maintain/NetSys.db"));
    EXPECT_FALSE(ImportNetSysDb(error, Q(newer)));
    EXPECT_EQ("Failed to import database, the database version is higher than the benchmark database.",
              error.toStdString());
    EXPECT_FALSE(Exists("maintain/NetSys.db"));

    const std::string text = m_dir / "text.db";
    std::ofstream(text) << "words";
    EXPECT_FALSE(ImportNetSysDb(error, Q(text)));
    EXPECT_EQ("Failed to import database, the database version is NOT valid. The database path: " + text +
                  ".",
              error.toStdString());
    EXPECT_TRUE(std::filesystem::exists(text));

    UseTool("NetSysApp");
    const std::string older = m_dir / "older.db";
    std::filesystem::copy_file(Db("NetSys.db"), older);
    ASSERT_EQ("",
              Sql(older, "UPDATE TCfg_SystemParam SET DatabaseVersion = " + kOlder +
                             " WHERE ConfigType = 0; INSERT INTO TInfo_Group (Name) VALUES ('imported');"));
    ASSERT_TRUE(ImportNetSysDb(error, Q(older))) << error.toStdString();
    EXPECT_EQ("imported", Sql(Db("maintain/NetSys.db"), "SELECT Name FROM TInfo_Group;"));
    EXPECT_TRUE(IsStagedNetSysReady());

    EXPECT_FALSE(ImportLegacyMdb(error, Q(m_dir / "old.mdb")));
    EXPECT_EQ("Failed to import database, error code: 3", error.toStdString());
    EXPECT_FALSE(Exists("maintain/NetSys.db"));
}

// A file of the benchmark's version whose stored table definitions end in shell commands: the import
// refuses it and keeps the database in use; repaired, none of the commands runs and its rows come back.
TEST_F(DatabaseFilesTest, AHostileFileIsNeitherStagedNorRunByTheRepair)
{
    const std::string hostile = m_dir / "hostile.db";
    std::filesystem::copy_file(Db("NetSys.db"), hostile);
    ASSERT_EQ("", Sql(hostile, "INSERT INTO TInfo_Group (Name) VALUES ('kept');"));
    std::filesystem::rename(hostile, Db("hostile.db"));
    MakeHostile("hostile.db");
    QString error;
    EXPECT_FALSE(ImportNetSysDb(error, Q(Db("hostile.db"))));
    EXPECT_EQ("Failed to import database, the database version is NOT valid. The database path: " +
                  Db("hostile.db") + ".",
              error.toStdString());
    EXPECT_FALSE(Exists("maintain/NetSys.db"));
    EXPECT_FALSE(IsStagedNetSysReady());

    // Put in place by an import of old, it is repaired from the shipped schema.
    std::filesystem::copy_file(Db("hostile.db"), Db("NetSys.db"),
                               std::filesystem::copy_options::overwrite_existing);
    ASSERT_TRUE(RepairNetSysDb(error)) << error.toStdString();
    EXPECT_EQ(std::vector<std::string>(), Markers());
    EXPECT_EQ("kept", Sql(Db("NetSys.db.repair.bak"), "SELECT Name FROM TInfo_Group;"));
    EXPECT_EQ(Sql(Db("maintain/NetSys.db.benchmark"), "SELECT group_concat(sql) FROM sqlite_schema;"),
              Sql(Db("NetSys.db.repair.bak"), "SELECT group_concat(sql) FROM sqlite_schema;"));
    EXPECT_EQ(kBenchmarkVersion, Version("NetSys.db.repair.bak"));
}

// The kinds of file an import recognises.
TEST_F(DatabaseFilesTest, KindsOfDatabaseFile)
{
    const std::string text = m_dir / "text.db";
    std::ofstream(text) << "words";
    EXPECT_TRUE(IsNetSysDbFile(Q(Db("NetSys.db"))));
    EXPECT_FALSE(IsResourceSysDbFile(Q(Db("NetSys.db"))));
    EXPECT_TRUE(IsResourceSysDbFile(Q(Db("ResourceSys.db"))));
    EXPECT_FALSE(IsNetSysDbFile(Q(Db("ResourceSys.db"))));
    EXPECT_FALSE(IsNetSysDbFile(Q(text)));
    EXPECT_FALSE(IsResourceSysDbFile(Q(text)));
    EXPECT_FALSE(IsResourceSysDbFile(Q(m_dir / "missing.db")));
    EXPECT_FALSE(Exists("missing.db"));
}

// Only a plain name beside the program is taken as the tool.
TEST(DatabaseToolNameTest, OnlyPlainNamesAreTaken)
{
    const std::vector<std::pair<QString, QString>> cases = {
        {"NetSysApp", "NetSysApp"}, {"NetSysApp.exe", "NetSysApp"}, {"My_Tool-2.1", "My_Tool-2.1"},
        {"", "NetSysApp"},          {"../bin/sh", "NetSysApp"},     {"/bin/sh", "NetSysApp"},
        {"..", "NetSysApp"},        {"tool name", "NetSysApp"},     {"tool;rm", "NetSysApp"},
        {"tool\nrm", "NetSysApp"},  {".exe", "NetSysApp"},
    };
    for (const auto& [given, taken] : cases)
        EXPECT_EQ(taken, ValidatedToolName(given)) << given.toStdString();
}
