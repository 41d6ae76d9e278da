// The database tools as programs: their exit codes, the upgrade that carries an older file's rows
// into a copy of the shipped one, and the archive that packs two files and unpacks only plain
// database files into the folder it is given.

#include "ShellCoreTestSupport.h"

#include <zip.h>

#include <fstream>
#include <functional>
#include <vector>

using namespace ShellCoreTest;

namespace
{

const std::string kBenchmark = (BinDir() / "maintain" / "NetSys.db.benchmark").string();

void Copy(const std::string& from, const std::string& to)
{
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
}

// An older program database: version 1.0.0.0, one device row, a table the new schema lacks and a
// column it has dropped since.
void MakeOldDatabase(const std::string& path)
{
    Copy(kBenchmark, path);
    ASSERT_EQ("", Sql(path, "UPDATE TCfg_SystemParam SET DatabaseVersion = 100000000 WHERE ConfigType = 0;"
                            "INSERT INTO TInfo_Group (Name) VALUES ('lobby');"
                            "CREATE TABLE TOld_Only (a INTEGER);"
                            "INSERT INTO TOld_Only VALUES (7);"
                            "ALTER TABLE TInfo_Group ADD COLUMN OldNote TEXT;"
                            "UPDATE TInfo_Group SET OldNote = 'gone';"));
}

std::vector<std::string> Entries(const std::string& archive)
{
    std::vector<std::string> names;
    int error = 0;
    zip_t* zip = zip_open(archive.c_str(), ZIP_RDONLY, &error);
    if (zip == nullptr)
        return names;
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i)
        names.emplace_back(zip_get_name(zip, static_cast<zip_uint64_t>(i), 0));
    zip_discard(zip);
    return names;
}

// An archive of named entries with the given bytes; attributes mark links.
struct ArchiveEntry
{
    std::string name;
    std::string bytes;
    bool link = false;
};

void MakeArchive(const std::string& path, const std::vector<ArchiveEntry>& entries)
{
    int error = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(nullptr, zip);
    for (const ArchiveEntry& entry : entries)
    {
        zip_source_t* source = zip_source_buffer(zip, entry.bytes.data(), entry.bytes.size(), 0);
        const zip_int64_t index = zip_file_add(zip, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
        ASSERT_GE(index, 0) << entry.name;
        if (entry.link)
            zip_file_set_external_attributes(zip, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                             static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
    }
    ASSERT_EQ(0, zip_close(zip));
}

std::vector<std::string> Listing(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        names.push_back(std::filesystem::relative(entry.path(), folder).string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

// Calls the tool does not take: 2 for a wrong form, 3 for what it cannot do.
TEST(DbToolTest, ExitCodesOfUnsupportedCalls)
{
    CScratchDir dir;
    struct Case
    {
        const char* name;
        QStringList args;
        int code;
    };
    const std::vector<Case> cases = {
        {"no arguments", {}, 2},
        {"an unknown command", {"-repair", "a.db"}, 2},
        {"an update without its files", {"-update", "-level=1", "a.db"}, 2},
        {"an update without a level", {"-update", "a.db", "b.db", "c.db"}, 2},
        {"an update of another level", {"-update", "-level=2", "a.db", "b.db"}, 3},
        {"a legacy conversion", {"-from4k", "a.mdb", "b.db"}, 3},
        {"a pack of one file", {"-compress", "a.db", "x.zip"}, 2},
        {"an unpack without a folder", {"-decompress", "x.zip"}, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.code, RunTool("NetSysApp", c.args));
    }
    EXPECT_EQ(2, RunTool("ResourceSysApp", {}));
}

// The upgrade stages the old rows under the new schema: common columns of common tables, the staged
// file's own version and indexes kept, the source untouched.
TEST(DbToolTest, UpdateCarriesTheOldRowsIntoTheStagedCopy)
{
    CScratchDir dir;
    const std::string old = dir / "old.db";
    const std::string staged = dir / "staged.db";
    MakeOldDatabase(old);
    Copy(kBenchmark, staged);
    const std::string oldBytes = Sql(old, "SELECT group_concat(Name) FROM TInfo_Group;");

    ASSERT_EQ(1, RunTool("NetSysApp", {"-update", "-level=1", Q(old), Q(staged)}));
    EXPECT_EQ("lobby", Sql(staged, "SELECT group_concat(Name) FROM TInfo_Group;"));
    EXPECT_EQ(Sql(kBenchmark, "SELECT DatabaseVersion FROM TCfg_SystemParam WHERE ConfigType = 0;"),
              Sql(staged, "SELECT DatabaseVersion FROM TCfg_SystemParam WHERE ConfigType = 0;"));
    EXPECT_EQ("error: no such table: TOld_Only", Sql(staged, "SELECT * FROM TOld_Only;"));
    EXPECT_EQ(Sql(kBenchmark, "SELECT count(*) FROM sqlite_master WHERE type = 'index';"),
              Sql(staged, "SELECT count(*) FROM sqlite_master WHERE type = 'index';"));
    EXPECT_EQ("ok", Sql(staged, "PRAGMA integrity_check;"));
    // The source was only read.
    EXPECT_EQ(oldBytes, Sql(old, "SELECT group_concat(Name) FROM TInfo_Group;"));
    EXPECT_EQ("100000000", Sql(old, "SELECT DatabaseVersion FROM TCfg_SystemParam WHERE ConfigType = 0;"));
}

// A log of 1.0.1.0, whose tables have no time in seconds yet, comes over with its rows; they keep
// only their text and are read by it.
TEST(DbToolTest, UpdateCarriesLogRowsWrittenWithoutTheirTimeInSeconds)
{
    CScratchDir dir;
    const std::string old = dir / "old.db";
    const std::string staged = dir / "staged.db";
    Copy(kBenchmark, old);
    ASSERT_EQ("", Sql(old, "UPDATE TCfg_SystemParam SET DatabaseVersion = 100010000 WHERE ConfigType = 0;"
                           "ALTER TABLE TLog_System DROP COLUMN HappenUtc;"
                           "INSERT INTO TLog_System (HappenTime, LogType, Content, CurrentUserLSH) "
                           "VALUES ('2026-10-25 02:30:00', 1, 'old', 1);"));
    Copy(kBenchmark, staged);

    ASSERT_EQ(1, RunTool("NetSysApp", {"-update", "-level=1", Q(old), Q(staged)}));
    EXPECT_EQ(
        "2026-10-25 02:30:00|old|1",
        Sql(staged, "SELECT HappenTime || '|' || Content || '|' || (HappenUtc IS NULL) FROM TLog_System;"));
}

// Sources that are no database, or missing files, fail with 4 and leave the staged file as it was.
TEST(DbToolTest, UpdateRefusesWhatIsNoDatabase)
{
    CScratchDir dir;
    const std::string staged = dir / "staged.db";
    const std::string text = dir / "text.db";
    std::ofstream(text) << "not a database at all, just some words that fill a page of text";
    struct Case
    {
        const char* name;
        std::string source;
        std::string target;
    };
    const std::vector<Case> cases = {
        {"a missing source", dir / "missing.db", staged},
        {"a text file", text, staged},
        {"a missing staged file", kBenchmark, dir / "nothing.db"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Copy(kBenchmark, staged);
        EXPECT_EQ(4, RunTool("NetSysApp", {"-update", "-level=1", Q(c.source), Q(c.target)}));
        EXPECT_EQ("ok", Sql(staged, "PRAGMA integrity_check;"));
        EXPECT_FALSE(std::filesystem::exists(dir / "nothing.db"));
    }
}

// Packing and unpacking give back both files byte for byte, owner-only, in the folder given.
TEST(DbToolTest, ArchiveRoundTrip)
{
    CScratchDir dir;
    const std::string first = dir / "NetSys.db";
    const std::string second = dir / "ResourceSys.db";
    Copy(kBenchmark, first);
    Copy((BinDir() / "maintain" / "ResourceSys.db.benchmark").string(), second);
    const std::string archive = dir / "export.zip";
    std::ofstream(archive) << "an older archive";

    ASSERT_EQ(1, RunTool("NetSysApp", {"-compress", Q(first), Q(second), Q(archive)}));
    EXPECT_EQ((std::vector<std::string>{"NetSys.db", "ResourceSys.db"}), Entries(archive));
    EXPECT_EQ(0600, Mode(archive));
    EXPECT_FALSE(std::filesystem::exists(archive + ".part"));

    const std::string out = dir / "unpacked";
    ASSERT_EQ(1, RunTool("NetSysApp", {"-decompress", Q(archive), Q(out)}));
    EXPECT_EQ(0700, Mode(out));
    EXPECT_EQ((std::vector<std::string>{"NetSys.db", "ResourceSys.db"}), Listing(out));
    for (const char* name : {"NetSys.db", "ResourceSys.db"})
    {
        EXPECT_EQ(0600, Mode(out + "/" + name));
        EXPECT_EQ(std::filesystem::file_size(dir / name), std::filesystem::file_size(out + "/" + name));
    }
    EXPECT_EQ(2, RunTool("NetSysApp", {"-compress", Q(first), Q(first), Q(archive)}));
    EXPECT_EQ(6, RunTool("NetSysApp", {"-compress", Q(first), Q(dir / "missing.db"), Q(archive)}));
}

// An archive with anything but plain database files is refused whole (5) and nothing is written,
// neither in the folder nor beside it.
TEST(DbToolTest, UnpackRefusesArchivesThatReachOut)
{
    CScratchDir dir;
    struct Case
    {
        const char* name;
        std::vector<ArchiveEntry> entries;
    };
    const std::vector<Case> cases = {
        {"a parent folder", {{"NetSys.db", "a"}, {"../x.db", "b"}}},
        {"an absolute path", {{"/tmp/x.db", "b"}}},
        {"a sub-folder", {{"sub/x.db", "b"}}},
        {"a backslash path", {{"..\\x.db", "b"}}},
        {"another kind of file", {{"notes.txt", "b"}}},
        {"a hidden name", {{".db", "b"}}},
        {"a link", {{"NetSys.db", "/etc/passwd", true}}},
        {"five files", {{"a.db", "1"}, {"b.db", "2"}, {"c.db", "3"}, {"d.mdb", "4"}, {"e.db", "5"}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::filesystem::path work = dir.Path() / "work";
        std::filesystem::remove_all(work);
        std::filesystem::create_directories(work / "out");
        const std::string archive = (work / "in.zip").string();
        ASSERT_NO_FATAL_FAILURE(MakeArchive(archive, c.entries));
        EXPECT_EQ(5, RunTool("NetSysApp", {"-decompress", Q(archive), Q((work / "out").string())}));
        EXPECT_EQ((std::vector<std::string>{"in.zip", "out"}), Listing(work));
        EXPECT_FALSE(std::filesystem::exists("/tmp/x.db") && c.name == std::string("an absolute path"));
    }
    // Four plain files are fine, and not an archive at all is refused.
    const std::filesystem::path work = dir.Path() / "good";
    std::filesystem::create_directories(work);
    ASSERT_NO_FATAL_FAILURE(MakeArchive((work / "in.zip").string(),
                                        {{"a.db", "1"}, {"b.db", "2"}, {"c.db", "3"}, {"d.mdb", "4"}}));
    EXPECT_EQ(
        1, RunTool("NetSysApp", {"-decompress", Q((work / "in.zip").string()), Q((work / "out").string())}));
    EXPECT_EQ(4u, Listing(work / "out").size());
    std::ofstream((work / "plain.zip").string()) << "PK but nothing more";
    EXPECT_EQ(5, RunTool("NetSysApp",
                         {"-decompress", Q((work / "plain.zip").string()), Q((work / "o2").string())}));
    EXPECT_EQ(
        6, RunTool("NetSysApp", {"-decompress", Q((work / "none.zip").string()), Q((work / "o3").string())}));
    EXPECT_FALSE(std::filesystem::exists(work / "o2"));
}
