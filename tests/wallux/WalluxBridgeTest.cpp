// The program's binding of the TV-wall library: loaded only from a trusted file, defaults without it,
// and the start-up order of its calls.
#include "WalluxBridge/CWalluxBridge.h"

#include <QLibrary>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

#include <gtest/gtest.h>

namespace
{

// QLibrary::resolve loads the fake library if needed and looks up its export, which has to exist
// because the pointer is called at once. The text is copied into the returned string, so later
// calls cannot change it.
std::string FakeCalls()
{
    return reinterpret_cast<const char* (*)()>(QLibrary::resolve(VX_FAKE_WALLUX, "FAKE_Calls"))();
}

class WalluxBridgeFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp writes the folder's real name over the six X, so it needs this string's own
        // writable buffer. The space in the name tests paths with spaces too.
        std::string strPattern = (std::filesystem::temp_directory_path() / "vx wallux-XXXXXX").string();
        ASSERT_NE(nullptr, ::mkdtemp(strPattern.data()));
        // The slash at the end matters, since the tests append names to this path directly.
        m_strDir = strPattern + "/";
        std::filesystem::create_directory(m_strDir + "program");
        // Sets the mode to 0700 whatever the umask left, so the folder itself gives no cause for
        // refusal until a test changes it.
        std::filesystem::permissions(m_strDir + "program", std::filesystem::perms::owner_all);
        m_strFile = m_strDir + "program/" + CWalluxBridge::LibraryName;
    }

    void TearDown() override
    {
        // With an error code remove_all does not throw, so a failed clean-up cannot fail a test.
        std::error_code ignored;
        std::filesystem::remove_all(m_strDir, ignored);
    }

    std::string m_strDir;
    std::string m_strFile;
};

TEST_F(WalluxBridgeFolder, WithoutTheFileEveryCallAnswersItsDefault)
{
    CWalluxBridge bridge(m_strFile);
    std::string strReason;
    EXPECT_FALSE(bridge.IsLoaded(&strReason));
    EXPECT_NE(std::string::npos, strReason.find("libWallux.so")) << strReason;
    // This default is true, unlike the false and null of the calls below: without the library a
    // group change counts as done.
    EXPECT_TRUE(bridge.UpdateGroup(Wallux::WallOperation::Add, Wallux::WallGroupKind::Camera, 7));
    EXPECT_EQ(nullptr, bridge.CreateWallux());
    EXPECT_FALSE(bridge.MonitorAlarmShow(3));
    // One record goes in and one must remain: the call neither clears the list nor adds to it.
    std::vector<Wallux::tagDecoderData> vecDecoders(1);
    bridge.GetAllDecoders(vecDecoders);
    EXPECT_EQ(1u, vecDecoders.size());
    Wallux::tagDecoderData record;
    // A marker value: still finding 77 afterwards shows that the failed search left the caller's
    // record alone.
    record.LSH = 77;
    EXPECT_FALSE(bridge.FindeDecoderBySN("DEC-5", record));
    EXPECT_EQ(77, record.LSH);
}

TEST_F(WalluxBridgeFolder, OnlyAFileOfTheFolderThatNobodyElseMayWriteIsLoaded)
{
    // The link's target is a whole library, so only its place outside the program folder can be
    // the reason for refusal.
    std::filesystem::copy_file(VX_FAKE_WALLUX, m_strDir + "elsewhere.so");
    struct Case
    {
        const char* pszName;
        std::function<void()> place;
        const char* pszReason;
    };
    // Each case breaks one condition and keeps the others. In the second the file's own mode is
    // 0755, and the folder's 0777 alone must cause the refusal.
    const std::vector<Case> cases = {
        {"group-writable file",
         [this]
         {
             std::filesystem::copy_file(VX_FAKE_WALLUX, m_strFile);
             ::chmod(m_strFile.c_str(), 0775);
         },
         "writable by others"},
        {"world-writable folder",
         [this]
         {
             std::filesystem::copy_file(VX_FAKE_WALLUX, m_strFile);
             ::chmod(m_strFile.c_str(), 0755);
             ::chmod((m_strDir + "program").c_str(), 0777);
         },
         "writable by others"},
        {"link out of the folder",
         [this] { std::filesystem::create_symlink(m_strDir + "elsewhere.so", m_strFile); }, "leads out of"},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.pszName);
        // Removes a link itself and not its target, and does nothing when the file is absent, as
        // in the first round. The folder's mode is then reset, because the second case opened it
        // to everyone.
        std::filesystem::remove(m_strFile);
        ::chmod((m_strDir + "program").c_str(), 0700);
        test.place();
        CWalluxBridge bridge(m_strFile);
        std::string strReason;
        EXPECT_FALSE(bridge.IsLoaded(&strReason));
        EXPECT_NE(std::string::npos, strReason.find(test.pszReason)) << strReason;
        EXPECT_TRUE(bridge.UpdateGroup(Wallux::WallOperation::Modify, Wallux::WallGroupKind::CameraGroup, 1));
    }
    // The same file, placed as it should be, loads; a refused one is tried again at the next call.
    std::filesystem::remove(m_strFile);
    ::chmod((m_strDir + "program").c_str(), 0700);
    std::filesystem::copy_file(VX_FAKE_WALLUX, m_strFile);
    ::chmod(m_strFile.c_str(), 0775);
    // One bridge serves both checks, so the second shows that a refusal is not remembered: only
    // the file's mode changes from 0775 to 0755 in between.
    CWalluxBridge bridge(m_strFile);
    EXPECT_FALSE(bridge.IsLoaded());
    ::chmod(m_strFile.c_str(), 0755);
    EXPECT_TRUE(bridge.IsLoaded());
}

// An interrupted copy or update leaves a file cut short: it counts as an absent library with its reason,
// and the loader never maps it (a segment past the file's end faults in the loader).
TEST_F(WalluxBridgeFolder, ALibraryFileCutShortIsAbsentWithItsReason)
{
    const auto uWhole = static_cast<size_t>(std::filesystem::file_size(VX_FAKE_WALLUX));
    struct Case
    {
        const char* pszName;
        size_t uKeep;
        const char* pszReason;
    };
    // A 64-bit ELF header is 64 bytes long: 40 bytes end inside it and 200 go past it, so the
    // reason changes from the format to the length. The last case lacks a single byte.
    const std::vector<Case> cases = {
        {"empty", 0, "not a 64-bit ELF file"},
        {"inside the header", 40, "not a 64-bit ELF file"},
        {"header and a little", 200, "cut short at 200 bytes"},
        {"half", uWhole / 2, "cut short"},
        {"all but the last byte", uWhole - 1, "cut short"},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.pszName);
        std::filesystem::remove(m_strFile);
        std::filesystem::copy_file(VX_FAKE_WALLUX, m_strFile);
        // Only the copy is cut; the built library stays whole for the next case.
        std::filesystem::resize_file(m_strFile, test.uKeep);
        ::chmod(m_strFile.c_str(), 0755);
        CWalluxBridge bridge(m_strFile);
        std::string strReason;
        EXPECT_FALSE(bridge.IsLoaded(&strReason));
        EXPECT_NE(std::string::npos, strReason.find(test.pszReason)) << strReason;
        // A damaged library answers with the same defaults as a missing one.
        EXPECT_EQ(nullptr, bridge.CreateWallux());
        EXPECT_TRUE(bridge.UpdateGroup(Wallux::WallOperation::Modify, Wallux::WallGroupKind::CameraGroup, 1));
    }
    // The whole file, put back, loads.
    std::filesystem::remove(m_strFile);
    std::filesystem::copy_file(VX_FAKE_WALLUX, m_strFile);
    ::chmod(m_strFile.c_str(), 0755);
    CWalluxBridge bridge(m_strFile);
    EXPECT_TRUE(bridge.IsLoaded());
}

TEST(WalluxBridge, TheTranslatorComesFirstThenInitThenTheTwelveSetters)
{
    // The fake library's record of calls outlives a single bridge in this process, so it is
    // emptied before the bridge under test makes its first call.
    reinterpret_cast<void (*)()>(QLibrary::resolve(VX_FAKE_WALLUX, "FAKE_Reset"))();
    CWalluxBridge bridge(VX_FAKE_WALLUX);
    bridge.SetLanguage(13);
    bridge.Init();
    // The whole record is compared as one string, so a missing, repeated or swapped call fails the
    // test. The language set before Init has to come first.
    EXPECT_EQ("translator=13;init;FindSMSCallBack;FindGroupCallBack;GetStreamCallBack;FindStreamCallBack;"
              "FindGroupAndStreamCallBack;GetAllGroupsCallBack;GetChannelByStreamCallBack;"
              "FindDeviceAndChannelCallBack;FindStreamByDevCallBack;GetStreamHandleCallBack;"
              "AddOperationLogCallBack;GetSystemParamDataCallBack;",
              FakeCalls());
    // The library has no patrol flag: the call is harmless.
    bridge.SetPatrolFlag(false);
    // The answer stays true although false was just passed.
    EXPECT_TRUE(bridge.GetPatrolFlag());
}

} // namespace
