// The dump tool regenerates the golden configuration defaults byte for byte.

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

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
    ASSERT_TRUE(dump.waitForFinished(60000));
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
