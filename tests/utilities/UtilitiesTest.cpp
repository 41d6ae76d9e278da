/*
 * Checks the utility functions against real system state: folders and links on disk, the running
 * executable, the host resolver and the memory figures of this process. The file system cases work
 * inside a TempDir, so whatever they leave behind goes with it. The alarm label cases share
 * LabelCase and Source, and two of them write an SDK reply as raw bytes and copy it into the
 * structure, which ties the label functions to the byte layout. One case changes the working
 * directory and has to put it back, since the whole process shares it.
 */
#include "Public/Utilities/Utilities.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace Vexmira;

namespace
{

// Removal hangs on the destructor, so it also happens when an ASSERT leaves the test early.
class TempDir
{
public:
    TempDir()
    {
        // mkdtemp replaces the six X characters in place, so the pattern must be a writable string
        // and not a constant.
        std::string pattern = (fs::temp_directory_path() / "vxutilXXXXXX").string();
        m_path = ::mkdtemp(pattern.data());
    }
    ~TempDir()
    {
        // With an error_code remove_all reports a failure instead of throwing, and a throw out of
        // a destructor would end the program.
        std::error_code ec;
        fs::remove_all(m_path, ec);
    }
    const fs::path& Path() const { return m_path; }

private:
    fs::path m_path;
};

TEST(IsValidTimeString, AcceptsOnlyHourMinuteSecondWithOneOrTwoDigits)
{
    for (const char* text : {"23:59:59", "0:0:0", "00:00:00", "9:05:7"})
        EXPECT_TRUE(IsValidTimeString(text)) << text;
    // The first three go one past each limit (24, 60, 60). The rest have a wrong number of parts,
    // three digits, an empty part, or a blank or sign that number parsing functions such as strtol
    // would accept.
    for (const char* text :
         {"24:00:00", "12:60:00", "12:00:60", "12:00", "12:00:00:00", "123:00:00", "12::00", "1a:00:00", "",
          ":00:00", "12:00:", " 1:00:00", "12:00:00 ", "-1:00:00", "+1:00:00"})
        EXPECT_FALSE(IsValidTimeString(text)) << text;
    EXPECT_FALSE(IsValidTimeString(nullptr));
}

TEST(MakeDirRecursive, CreatesEveryFolderBeforeASeparatorButNotTheLastPart)
{
    TempDir tmp;
    const std::string root = tmp.Path().string();
    MakeDirRecursive((root + "/a/b/c/file.txt").c_str());
    EXPECT_TRUE(fs::is_directory(tmp.Path() / "a" / "b" / "c"));
    EXPECT_FALSE(fs::exists(tmp.Path() / "a" / "b" / "c" / "file.txt"));

    // A backslash separates folders too: the check looks for y inside x, not for one name with
    // backslashes in it. Nothing follows z, so it counts as the last part.
    MakeDirRecursive((root + "\\x\\y\\z").c_str());
    EXPECT_TRUE(fs::is_directory(tmp.Path() / "x" / "y"));
    EXPECT_FALSE(fs::exists(tmp.Path() / "x" / "y" / "z"));

    MakeDirRecursive((root + "/a/b/c/").c_str()); // existing folders are no error
    EXPECT_TRUE(fs::is_directory(tmp.Path() / "a" / "b" / "c"));

    // A folder made by mistake would land in the temporary folder, where the next check looks. The
    // old directory is restored before tmp is destroyed.
    const fs::path cwd = fs::current_path();
    fs::current_path(tmp.Path());
    MakeDirRecursive("noseparator");
    EXPECT_FALSE(fs::exists(tmp.Path() / "noseparator"));
    fs::current_path(cwd);
}

TEST(DeleteDirRecursive, RemovesTheTreeButNotWhatALinkPointsTo)
{
    TempDir tmp;
    const fs::path tree = tmp.Path() / "tree";
    const fs::path outside = tmp.Path() / "outside";
    fs::create_directories(tree / "sub" / "deeper");
    fs::create_directories(outside);
    std::ofstream(tree / "top.txt") << "x";
    std::ofstream(tree / "sub" / "deeper" / "leaf.txt") << "x";
    std::ofstream(outside / "keep.txt") << "keep";
    // The link sits inside the tree and leads to a folder beside it. A deletion that followed it
    // would take keep.txt along.
    fs::create_directory_symlink(outside, tree / "sub" / "link");

    EXPECT_TRUE(DeleteDirRecursive(tree.string().c_str()));
    EXPECT_FALSE(fs::exists(tree));
    EXPECT_TRUE(fs::exists(outside / "keep.txt"));

    const fs::path file = tmp.Path() / "single.txt";
    std::ofstream(file) << "x";
    EXPECT_TRUE(DeleteDirRecursive(file.string().c_str()));
    EXPECT_FALSE(fs::exists(file));
    EXPECT_FALSE(DeleteDirRecursive((tmp.Path() / "missing").string().c_str()));
}

TEST(DeleteDirRecursive, RefusesPathsLongerThanItsBufferAndKeepsThem)
{
    TempDir tmp;
    fs::path deep = tmp.Path() / "tree";
    // Three names of 90 characters with their separators make 273, so the path passes 260 wherever
    // the temporary folder lies, while each name stays below the usual limit of 255.
    for (int i = 0; i < 3; ++i)
        deep /= std::string(90, static_cast<char>('a' + i));
    fs::create_directories(deep);
    std::ofstream(deep / "leaf.txt") << "x";
    ASSERT_GT((deep / "leaf.txt").string().size(), 260u);

    // The long names lie below the path passed in, so the refusal met on the way down must come
    // back as the result.
    EXPECT_FALSE(DeleteDirRecursive((tmp.Path() / "tree").string().c_str()));
    EXPECT_TRUE(fs::exists(deep / "leaf.txt"));
}

TEST(GetExeDir, IsTheExecutablesFolderWithTrailingSeparator)
{
    const std::string expected = fs::read_symlink("/proc/self/exe").parent_path().string() + "/";
    const std::string& dir = GetExeDir();
    EXPECT_EQ(expected, dir);
    // Equal addresses show that both calls return the same stored string, not a fresh one.
    EXPECT_EQ(&dir, &GetExeDir());
}

// One alarm source with the text expected for each direction; an empty text means no label.
struct LabelCase
{
    uint8_t id;
    uint8_t number;
    const char* in;
    const char* out;
};

tagIPAlarmSource Source(const LabelCase& c)
{
    return tagIPAlarmSource{c.id, c.number};
}

TEST(IPAlarmLabels, V40FindsTheFirstStreamModeEntryWithTheId)
{
    // Fill the reply the way the SDK lays it out: IP device id at byte 19033 + 496 * entry.
    std::vector<uint8_t> reply(sizeof(tagIPChannelCfgV40), 0);
    // Pairs of entry and id. Entry 2 lands on byte 19033 + 992 = 20025 and is labelled D3, as
    // labels count from one. Id 5 stands in entry 4 as well, so D3 rather than D5 proves that the
    // first match wins.
    const std::pair<int, uint8_t> ids[] = {{0, 7}, {2, 5}, {4, 5}, {63, 200}};
    for (const auto& [entry, id] : ids)
        reply[19033 + 496 * entry] = id;
    auto cfg = std::make_unique<tagIPChannelCfgV40>();
    std::memcpy(cfg.get(), reply.data(), reply.size());

    const LabelCase cases[] = {
        {5, 1, "D3<-1", "D3->1"}, {7, 0, "D1<-0", "D1->0"}, {200, 255, "D64<-255", "D64->255"},
        {9, 1, "", ""},           {0, 1, "", ""}, // free entries hold id 0, still no label
    };
    for (const LabelCase& c : cases)
    {
        const tagIPAlarmSource source = Source(c);
        EXPECT_EQ(c.in, FormatIPAlarmInLabelV40(cfg.get(), &source)) << int(c.id);
        EXPECT_EQ(c.out, FormatIPAlarmOutLabelV40(cfg.get(), &source)) << int(c.id);
    }
    // Id 5 has an entry, so an empty text can only come from the null argument.
    const tagIPAlarmSource source{5, 1};
    EXPECT_EQ("", FormatIPAlarmInLabelV40(nullptr, &source));
    EXPECT_EQ("", FormatIPAlarmOutLabelV40(cfg.get(), nullptr));
}

TEST(IPAlarmLabels, ThirtyTwoChannelFormSearchesItsIPChannels)
{
    // IP device id at byte 9509 + 36 * channel.
    std::vector<uint8_t> reply(sizeof(tagIPChannelCfg), 0);
    reply[9509 + 36 * 1] = 4;
    reply[9509 + 36 * 31] = 4;
    reply[9509 + 36 * 31 - 1] = 9; // the enable byte of the same channel is not an id
    auto cfg = std::make_unique<tagIPChannelCfg>();
    std::memcpy(cfg.get(), reply.data(), reply.size());

    const LabelCase cases[] = {{4, 2, "D2<-2", "D2->2"}, {9, 1, "", ""}, {0, 1, "", ""}};
    for (const LabelCase& c : cases)
    {
        const tagIPAlarmSource source = Source(c);
        EXPECT_EQ(c.in, FormatIPAlarmInLabel(cfg.get(), &source)) << int(c.id);
        EXPECT_EQ(c.out, FormatIPAlarmOutLabel(cfg.get(), &source)) << int(c.id);
    }
}

TEST(IPAlarmLabels, DirectFormUsesTheIdBelow64)
{
    // Here the id itself is the channel number, with nothing added: 63 gives D63, while 64 and 0
    // give no label. The configuration may be null.
    const LabelCase cases[] = {
        {3, 2, "D3<-2", "D3->2"}, {63, 255, "D63<-255", "D63->255"}, {64, 1, "", ""}, {255, 1, "", ""},
        {0, 1, "", ""},
    };
    for (const LabelCase& c : cases)
    {
        const tagIPAlarmSource source = Source(c);
        EXPECT_EQ(c.in, FormatIPAlarmInLabelDirect(nullptr, &source)) << int(c.id);
        EXPECT_EQ(c.out, FormatIPAlarmOutLabelDirect(nullptr, &source)) << int(c.id);
    }
}

TEST(GetDeviceTypeName, KnownCodesHaveNamesOthersAreUnknown)
{
    EXPECT_EQ("DVR", GetDeviceTypeName(1));
    EXPECT_EQ("NVR", GetDeviceTypeName(151));
    EXPECT_NE("Unknown", GetDeviceTypeName(202));
    for (uint32_t code : {0u, 203u, 1000u, 0xFFFFFFFFu})
        EXPECT_EQ("Unknown", GetDeviceTypeName(code)) << code;
}

TEST(ResolveHostAddresses, FormatsBothFamiliesInFull)
{
    EXPECT_TRUE(ResolveHostAddresses("").empty());
    EXPECT_EQ(std::vector<std::string>{"192.0.2.10"}, ResolveHostAddresses("192.0.2.10"));
    EXPECT_EQ(std::vector<std::string>{"2001:0db8:0000:0000:0000:0000:00ab:0001"},
              ResolveHostAddresses("2001:db8::ab:1"));
    // Contains is used because localhost may also resolve to an IPv6 address.
    EXPECT_THAT(ResolveHostAddresses("localhost"), ::testing::Contains("127.0.0.1"));
}

TEST(GetProcessMemory, CountsTouchedPrivateMemoryNotReservedAddressSpace)
{
    ::testing::internal::CaptureStdout();
    const uint64_t before = GetProcessMemory();
    const std::string printed = ::testing::internal::GetCapturedStdout();
    ASSERT_GT(before, 0u);

    std::vector<std::string> labels;
    std::istringstream lines(printed);
    for (std::string line; std::getline(lines, line);)
    {
        EXPECT_THAT(line, ::testing::MatchesRegex(".*: [0-9]+K"));
        labels.push_back(line.substr(0, line.find(':')));
    }
    EXPECT_EQ((std::vector<std::string>{"缺页中断次数", "内存使用高峰值", "内存使用", "页面缓存池高峰",
                                        "页面缓存池", "非分页缓存池高峰", "非分页缓存池", "分页文件",
                                        "分页文件的高峰"}),
              labels);

    // One GiB is mapped but just 32 MiB is written, and untouched pages take no memory. The figure
    // must therefore grow by at least 30 MiB, allowing 2 MiB of drift, and by less than 512 MiB.
    constexpr size_t kReserved = size_t(1) << 30;
    void* reserved = ::mmap(nullptr, kReserved, PROT_READ | PROT_WRITE,
                            MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    ASSERT_NE(MAP_FAILED, reserved);
    constexpr size_t kTouched = size_t(32) << 20;
    std::memset(reserved, 1, kTouched);

    ::testing::internal::CaptureStdout();
    const uint64_t after = GetProcessMemory();
    ::testing::internal::GetCapturedStdout();
    ::munmap(reserved, kReserved);
    EXPECT_GE(after, before + kTouched - (size_t(2) << 20));
    EXPECT_LT(after, before + kReserved / 2);
}

} // namespace
