#include "DataProcess/CDatabaseVersion.h"
#include "DataProcessTestFixture.h"

#include <sys/stat.h>

#include <filesystem>

using namespace Vexmira;

namespace
{

std::string VersionText(const CDatabaseVersion& version)
{
    return version.ToString();
}

TEST(DatabaseVersion, FromInteger)
{
    const std::pair<int32_t, const char*> cases[] = {
        {100000000, "1.0.0.0"},        {100020000, "1.0.2.0"}, {101002003, "1.1.2.3"},
        {2147483647, "21.47.483.647"}, {0, "0.0.0.0"},         {-5, "0.0.0.0"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(VersionText(CDatabaseVersion(value)), text) << value;
    EXPECT_TRUE(CDatabaseVersion(100000000).IsValid());
    EXPECT_FALSE(CDatabaseVersion(0).IsValid());
    EXPECT_FALSE(CDatabaseVersion(-5).IsValid());
}

TEST(DatabaseVersion, FromText)
{
    const std::pair<const char*, const char*> cases[] = {
        {"1.0.2.0", "1.0.2.0"},         {"20.99.999.999", "20.99.999.999"},
        {"21.0.0.0", "0.0.0.0"},        {"1.2.3", "0.0.0.0"},
        {"1.0.100.0", "0.0.0.0"},       {"1.1.100.0", "1.1.100.0"},
        {"1.0.99.9999", "1.0.99.9999"}, {"1.1.0.1000", "0.0.0.0"},
        {"1.0.2.0.7", "1.0.2.0"},       {"1.x.2.0", "0.0.0.0"},
        {"1.-1.2.0", "0.0.0.0"},        {"", "0.0.0.0"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(VersionText(CDatabaseVersion(std::string(text))), expected) << text;
}

TEST(DatabaseVersion, Ordering)
{
    const CDatabaseVersion v1020(std::string("1.0.2.0"));
    const CDatabaseVersion v10100(std::string("1.0.10.0"));
    const CDatabaseVersion v1200(std::string("1.2.0.0"));
    const CDatabaseVersion v1099990(std::string("1.0.9999.0"));
    EXPECT_TRUE(v1020 < v10100);
    EXPECT_FALSE(v10100 < v1020);
    EXPECT_TRUE(v1200 > CDatabaseVersion(std::string("1.0.99.0")));
    EXPECT_FALSE(v1099990.IsValid()); // 9999 is out of range for the third part
    // The same version from a text and from a number must be equal, with neither side smaller.
    EXPECT_TRUE(v1020 >= CDatabaseVersion(100020000));
    EXPECT_TRUE(v1020 == CDatabaseVersion(100020000));
    EXPECT_FALSE(v1020 < CDatabaseVersion(100020000));
    EXPECT_FALSE(v1020 > CDatabaseVersion(100020000));
}

TEST(DatabaseVersion, SplitString)
{
    // Nothing between two separators, or after the last, gives no token. A piece of blanks alone
    // does give an empty one, and of a piece with several words only the first is kept: " 1 x"
    // becomes "1".
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"1..2", {"1", "2"}},
        {"a.b.", {"a", "b"}},
        {"", {}},
        {" 1 x. .3", {"1", "", "3"}},
    };
    for (const auto& [text, expected] : cases)
    {
        // The old token must go even when the text is empty and yields none.
        std::vector<std::string> tokens{"stale"};
        CDatabaseVersion::SplitString(text, '.', tokens);
        EXPECT_EQ(tokens, expected) << text;
    }
}

// Adds nothing to the base fixture; its own name keeps the tests that need files apart from those
// on plain values.
class CDatabaseVersionReadTest : public CDataProcessTest
{
};

TEST_F(CDatabaseVersionReadTest, ReadsTheShippedFilesWithoutChangingThem)
{
    // Size and modification time, down to the nanosecond, are taken before and after, so a rewrite
    // of equal length is noticed too.
    struct stat before
    {
    };
    ASSERT_EQ(::stat(NetSysPath().c_str(), &before), 0);
    // The two readers use different tables: ReadDBVersion the defaults row of TCfg_SystemParam,
    // ReadInfoVersion TInfo_Version. That is why the resource file can answer one and not the
    // other.
    EXPECT_EQ(VersionText(CDatabaseVersion::ReadDBVersion(NetSysPath())), "1.0.2.0");
    EXPECT_EQ(VersionText(CDatabaseVersion::ReadInfoVersion(NetSysPath())), "1.0.2.0");
    // The resource file has no system-parameter table: zero.
    EXPECT_EQ(VersionText(CDatabaseVersion::ReadInfoVersion(ResourceSysPath())), "1.0.1.0");
    EXPECT_FALSE(CDatabaseVersion::ReadDBVersion(ResourceSysPath()).IsValid());
    struct stat after
    {
    };
    ASSERT_EQ(::stat(NetSysPath().c_str(), &after), 0);
    EXPECT_EQ(after.st_size, before.st_size);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
}

TEST_F(CDatabaseVersionReadTest, MissingFilesAndTablesGiveTheZeroVersion)
{
    const std::string missing = m_strDir + "/Missing.db";
    EXPECT_FALSE(CDatabaseVersion::ReadDBVersion(missing).IsValid());
    EXPECT_FALSE(CDatabaseVersion::ReadInfoVersion(missing).IsValid());
    // SQLite can create a file that it is asked to open; a mere version check must not leave an
    // empty database behind.
    EXPECT_FALSE(std::filesystem::exists(missing));

    const std::string notADatabase = m_strDir + "/Text.db";
    {
        // The file needs some content, because SQLite takes an empty file for a valid empty
        // database.
        FILE* file = std::fopen(notADatabase.c_str(), "w");
        ASSERT_NE(file, nullptr);
        std::fputs("this is not a database file, only text of some length to fill a header page", file);
        std::fclose(file);
    }
    EXPECT_FALSE(CDatabaseVersion::ReadDBVersion(notADatabase).IsValid());
    EXPECT_FALSE(CDatabaseVersion::ReadInfoVersion(notADatabase).IsValid());

    // No defaults row: zero; a version table without its table: zero.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(NetSysPath().c_str(), &db), SQLITE_OK);
    // One statement for each reader: the deleted row takes the version from ReadDBVersion, the
    // dropped table from ReadInfoVersion.
    sqlite3_exec(db, "DELETE FROM TCfg_SystemParam WHERE ConfigType = 0; DROP TABLE TInfo_Version;", nullptr,
                 nullptr, nullptr);
    sqlite3_close(db);
    EXPECT_FALSE(CDatabaseVersion::ReadDBVersion(NetSysPath()).IsValid());
    EXPECT_FALSE(CDatabaseVersion::ReadInfoVersion(NetSysPath()).IsValid());
}

// Files written elsewhere keep the version as text as well as as a number.
TEST_F(CDatabaseVersionReadTest, TheStoredVersionMayBeTextOrNumber)
{
    // The values are SQL literals, so the inner quotes make the difference between text and
    // number. Text of digits alone is read like the number, dotted text by its parts. One bad part
    // spoils the whole: '1.0.x.0' gives zero, not 1.0.0.0.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"100010000", "1.0.1.0"}, {"'100010000'", "1.0.1.0"}, {"'1.0.2.0'", "1.0.2.0"},
        {"'1.2.3.4'", "1.2.3.4"}, {"'1.0.x.0'", "0.0.0.0"},   {"'version one'", "0.0.0.0"},
        {"NULL", "0.0.0.0"},      {"''", "0.0.0.0"},
    };
    for (const auto& [value, expected] : cases)
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(NetSysPath().c_str(), &db), SQLITE_OK);
        const std::string sql = "UPDATE TCfg_SystemParam SET DatabaseVersion = " + value +
                                " WHERE ConfigType = 0; UPDATE TInfo_Version SET DatabaseVersion = " + value +
                                ";";
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        // Closed before reading, so that the readers meet a finished file with no other connection
        // on it.
        sqlite3_close(db);
        EXPECT_EQ(VersionText(CDatabaseVersion::ReadDBVersion(NetSysPath())), expected) << value;
        EXPECT_EQ(VersionText(CDatabaseVersion::ReadInfoVersion(NetSysPath())), expected) << value;
    }
}

} // namespace
