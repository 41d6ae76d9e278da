// The dump tool regenerates the golden configuration defaults byte for byte.

#include "support/TimeLimitTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace
{

const std::filesystem::path GOLDEN = std::filesystem::path(VX_SOURCE_DIR) / "tests/fixtures/config/golden";

// "<type>/<command>.hex" -> bytes, for every file below the folder.
std::map<std::string, std::string> Files(const std::filesystem::path& dir)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir))
    {
        if (!entry.is_regular_file())
            continue;
        std::ifstream file(entry.path(), std::ios::binary);
        files[entry.path().lexically_relative(dir).string()] =
            std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    return files;
}

TEST(ConfigDefaultsGolden, TheWorldAnswersTheGoldenDefaults)
{
    QTemporaryDir temp(QDir::tempPath() + "/vx golden XXXXXX");
    ASSERT_TRUE(temp.isValid());
    QProcess dump;
    dump.start(QString::fromStdString(std::string(VX_BINARY_DIR) + "/bin/vx_quadrel_dump_config"),
               {temp.path()});
    ASSERT_TRUE(dump.waitForFinished(TimeLimit(60000)));
    ASSERT_EQ(0, dump.exitCode()) << dump.readAllStandardError().toStdString();
    const auto generated = Files(temp.path().toStdString());
    const auto golden = Files(GOLDEN);
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(13u, std::distance(std::filesystem::directory_iterator(GOLDEN),
                                 std::filesystem::directory_iterator()));
    EXPECT_EQ(golden.size(), generated.size());
    for (const auto& [name, text] : golden)
    {
        SCOPED_TRACE(name);
        const auto it = generated.find(name);
        ASSERT_NE(generated.end(), it);
        EXPECT_EQ(text, it->second);
    }
    // The plain cameras keep no recording schedule; the encode servers drive a PTZ by serial port.
    EXPECT_FALSE(golden.count("32/1004.hex"));
    EXPECT_TRUE(golden.count("65/1004.hex"));
    EXPECT_NE(std::string::npos, golden.at("200/1036.hex").find("000000 ec01000007000000030000000300000007"));
}

} // namespace

// Every video channel carries one of the four OSD attributes (1 to 4): 0 would leave the camera page's
// attribute list with nothing chosen.
TEST(ConfigDefaultsGolden, EveryChannelHasAnOsdAttribute)
{
    int iBlocks = 0;
    for (const auto& [name, text] : Files(GOLDEN))
    {
        if (std::filesystem::path(name).filename() != "1002.hex")
            continue;
        SCOPED_TRACE(name);
        ++iBlocks;
        // The line of offset 7680 (0x1e00); the attribute is its byte 6.
        const size_t at = text.find("001e00 ");
        ASSERT_NE(std::string::npos, at);
        const int iAttribute = std::stoi(text.substr(at + 7 + 12, 2), nullptr, 16);
        EXPECT_GE(iAttribute, 1);
        EXPECT_LE(iAttribute, 4);
    }
    EXPECT_GT(iBlocks, 0);
}

// Every video channel starts with its date and its name on lines of their own (device coordinates, twice
// the preview's, whose text is 16 pixels high): ticked together they are never drawn over each other.
TEST(ConfigDefaultsGolden, EveryChannelPlacesItsDateAndNameApart)
{
    int iBlocks = 0;
    for (const auto& entry : Files(GOLDEN))
    {
        const std::string& name = entry.first;
        const std::string& text = entry.second;
        if (std::filesystem::path(name).filename() != "1002.hex")
            continue;
        SCOPED_TRACE(name);
        ++iBlocks;
        // A little-endian word of the dump; lines of zeros are left out of it.
        const auto word = [&text](size_t nOffset)
        {
            char szLine[8];
            std::snprintf(szLine, sizeof(szLine), "%06zx ", nOffset / 32 * 32);
            const size_t at = text.find(szLine);
            if (at == std::string::npos)
                return 0;
            const size_t byte = at + 7 + 2 * (nOffset % 32);
            return std::stoi(text.substr(byte, 2), nullptr, 16) +
                   256 * std::stoi(text.substr(byte + 2, 2), nullptr, 16);
        };
        const int iDateY = word(7682);
        const int iNameY = word(110);
        EXPECT_GE(std::abs(iNameY - iDateY), 40) << "date at " << iDateY << ", name at " << iNameY;
        EXPECT_GT(word(7680), 0);
        EXPECT_GT(word(108), 0);
    }
    EXPECT_GT(iBlocks, 0);
}
