// Room on the disk before pictures and videos are written, and the cache of channel pictures.

#include "BusinessRelated/DiskSpace.h"
#include "InfoMgr/CSystemParam.h"
#include "InfoMgr/CSystemParamMgr.h"
#include "InfoMgr/UserMgr/CPasswordHash.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Public/CErrorCodeTranslator.h"
#include "infomgr/GroupTestFixture.h"

#include <basal/BasalControl.h>

#include <sodium.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

using namespace Vexmira;

namespace
{

// The ULL suffix on the first factor makes the product 64 bits wide, and GiB takes that width
// over. Plain int factors would overflow from 2 GiB on.
constexpr uint64_t MiB = 1024ULL * 1024;
constexpr uint64_t GiB = 1024 * MiB;

// The super user signed in, so that the folders can be set.
class DiskSpace : public CGroupFixture
{
protected:
    // The base fixture goes first, and the assertion ends the set-up here if it failed. The hash
    // limits are lowered before the super user is registered, because hashing the password at full
    // cost would slow down each test. Simulated disk space is reset last, so a test starts with
    // none set.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CGroupFixture::SetUp());
        CPasswordHash::SetLimits(crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN);
        Users().Init();
        ASSERT_NE(nullptr, Users().RegisterSuperUser("root", "pw"));
        Params().Init();
        Basal::ResetPathSpace();
    }
    // Undoes the set-up before the base fixture goes. The simulated space, the user manager and
    // the hash limits outlive the fixture object, so whatever stayed set would reach the next
    // test.
    void TearDown() override
    {
        Basal::ResetPathSpace();
        Users().Clear();
        CPasswordHash::ResetLimits();
        CGroupFixture::TearDown();
    }
    static CUserMgr& Users() { return *CSingleton<CUserMgr>::GetInstance(); }
    static CSystemParamMgr& Params() { return *CSingleton<CSystemParamMgr>::GetInstance(); }
};

// Free space equal to the threshold is enough. Pictures need 512 MiB and videos 2 GiB; the result
// is 0 for enough and 2 for too little.
TEST_F(DiskSpace, FreeSpaceAgainstBothThresholdsOnAllSixtyFourBits)
{
    struct Case
    {
        uint64_t m_u64Free;
        int m_iPicture;
        int m_iVideo;
    };
    // The rows sit on and one byte below each threshold: 512 MiB gives 0 for pictures and 2 for
    // video, one byte less gives 2 for both. The largest value would turn into -1 if it were
    // compared as a signed number, and would then fail.
    const Case cases[] = {
        {512 * MiB, 0, 2},
        {512 * MiB - 1, 2, 2},
        {0, 2, 2},
        {2 * GiB, 0, 0},
        {2 * GiB - 1, 0, 2},
        {5 * GiB, 0, 0},
        // 4 GiB + 1 byte would pass as 1 byte on 32 bits
        {4 * GiB + 1, 0, 0},
        {UINT64_MAX, 0, 0},
    };
    for (const Case& c : cases)
    {
        // The space is set for the parent folder while the checks ask for folders below it, so the
        // answer has to come from the nearest folder that has figures.
        Basal::SetPathSpace("/media/cap", 8 * GiB, c.m_u64Free);
        EXPECT_EQ(c.m_iPicture, g_CheckPictureDiskSpace("/media/cap/pictures")) << c.m_u64Free;
        EXPECT_EQ(c.m_iVideo, g_CheckVideoDiskSpace("/media/cap/video")) << c.m_u64Free;
        EXPECT_EQ(c.m_iPicture, g_CheckDiskSpace("/media/cap", PICTURE_SPACE_NEEDED)) << c.m_u64Free;
    }
    // The local snapshot page's own threshold: the bytes it is about to copy.
    Basal::SetPathSpace("/media/cap", 8 * GiB, 1000);
    // With 1000 bytes free, a need of 1000 just fits and 1001 does not. A need of zero is met as
    // well.
    EXPECT_EQ(0, g_CheckDiskSpace("/media/cap", 1000));
    EXPECT_EQ(2, g_CheckDiskSpace("/media/cap", 1001));
    EXPECT_EQ(0, g_CheckDiskSpace("/media/cap", 0));
}

// The whole folder is measured, so a disk mounted below the first letters counts; a folder that
// cannot be measured gives 3.
TEST_F(DiskSpace, TheWholeFolderIsMeasured)
{
    // Two nested folders with different figures: the deeper one has to win for paths below it. For
    // day1 that means 10 MiB, below the 512 MiB for pictures, although /home has 90 GiB free.
    Basal::SetPathSpace("/home", 100 * GiB, 90 * GiB);
    Basal::SetPathSpace("/home/u/cap", 100 * GiB, 10 * MiB);
    EXPECT_EQ(2, g_CheckPictureDiskSpace("/home/u/cap/day1"));
    EXPECT_EQ(0, g_CheckPictureDiskSpace("/home/u/capture")) << "a prefix counts by whole names";
    EXPECT_EQ(0, g_CheckPictureDiskSpace("/home/u"));
    // Three checks leave three queries, and the first holds the complete path, which shows that it
    // was not cut down before the disk was asked.
    const std::vector<std::string> queries = Basal::PathQueries();
    ASSERT_EQ(3u, queries.size());
    EXPECT_EQ("/home/u/cap/day1", queries[0]);

    // The failure is set for the parent and has to hold for the folder below it, the first case in
    // the table.
    Basal::FailPathQuery("/mnt/gone");
    struct Case
    {
        const char* m_pszPath;
        int m_iExpected;
    };
    // Apart from the first, these paths fail for want of a leading slash, drive letters included.
    // The empty path also gives 3 here: the general check has no configured folder to fall back
    // on, unlike the picture and video checks.
    const Case cases[] = {
        {"/mnt/gone/cap", 3}, {"relative/cap", 3}, {"C:/Capture", 3}, {"D:", 3}, {"", 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.m_iExpected, g_CheckDiskSpace(c.m_pszPath, PICTURE_SPACE_NEEDED)) << c.m_pszPath;
    // 2 and 3 are the local errors the caller shows.
    EXPECT_EQ("The space of hard drive is not enough.",
              CSingleton<CErrorCodeTranslator>::GetInstance()->GetLocalErrorText(2).toStdString());
    EXPECT_EQ("Get hard device information failed.",
              CSingleton<CErrorCodeTranslator>::GetInstance()->GetLocalErrorText(3).toStdString());
}

TEST_F(DiskSpace, RealFoldersAreMeasuredAtTheirNearestExistingFolder)
{
    uint64_t u64Total = 0;
    uint64_t u64Free = 0;
    // No space is simulated in this test, so the figures come from the real disk and only their
    // relation to each other can be checked.
    ASSERT_TRUE(g_GetDiskSpace(QString::fromStdString(m_strAppDir), u64Total, u64Free));
    EXPECT_GT(u64Total, 0u);
    EXPECT_LE(u64Free, u64Total);
    uint64_t u64DeepTotal = 1;
    uint64_t u64DeepFree = 1;
    // The starting values of 1 show that the call filled in the figures. Only the totals are
    // compared, because other programs may change the free space between the two queries.
    ASSERT_TRUE(
        g_GetDiskSpace(QString::fromStdString(m_strAppDir + "/not/yet/made"), u64DeepTotal, u64DeepFree));
    EXPECT_EQ(u64Total, u64DeepTotal);
    // A failed query leaves the figures alone.
    uint64_t u64KeptTotal = 7;
    // Values that a real disk would hardly report, so a write by the failing calls would be
    // noticed.
    uint64_t u64KeptFree = 8;
    EXPECT_FALSE(g_GetDiskSpace("no/leading/slash", u64KeptTotal, u64KeptFree));
    EXPECT_FALSE(g_GetDiskSpace(QString(), u64KeptTotal, u64KeptFree));
    EXPECT_EQ(7u, u64KeptTotal);
    EXPECT_EQ(8u, u64KeptFree);
}

TEST_F(DiskSpace, EmptyPathsCheckTheConfiguredFolders)
{
    // An empty stored folder (a fresh install; the settings refuse to set one) stands for the folders
    // under the user's home.
    ASSERT_TRUE(ExecuteSQL("UPDATE TCfg_SystemParam SET CaptureFile = '', VideoFile = '';", {}));
    // The SQL went past the parameter manager, so it has to load the row again before the getters
    // are asked.
    Params().Init();
    EXPECT_EQ(g_GetCapturePath().toStdString(), CSystemParam::DefaultCaptureFolder());
    EXPECT_EQ(g_GetVideoPath().toStdString(), CSystemParam::DefaultVideoFolder());

    CSystemParam* pParam = Params().GetSystemParam();
    ASSERT_TRUE(pParam->SetCaptureFile("/srv/pictures/"));
    ASSERT_TRUE(pParam->SetVideoFile("/srv/video/"));
    EXPECT_EQ("/srv/pictures/", g_GetCapturePath());
    EXPECT_EQ("/srv/video/", g_GetVideoPath());
    // 1 GiB lies between the two thresholds, so the same figure passes for pictures and fails for
    // video. Mixed-up thresholds would show at once.
    Basal::SetPathSpace("/srv/pictures", GiB, GiB);
    Basal::SetPathSpace("/srv/video", GiB, GiB);
    EXPECT_EQ(0, g_CheckPictureDiskSpace(QString()));
    EXPECT_EQ(2, g_CheckVideoDiskSpace(QString()));
    const std::vector<std::string> queries = Basal::PathQueries();
    // The stored folders reach the query with their trailing slash. The list holds the two checks
    // alone, so reading the folders measured nothing.
    EXPECT_EQ((std::vector<std::string>{"/srv/pictures/", "/srv/video/"}), queries);
    // A given path wins over the configured folder.
    EXPECT_EQ(3, g_CheckPictureDiskSpace("elsewhere"));
}

TEST_F(DiskSpace, ClearingChannelPicturesRemovesEachDevicesFolderOnly)
{
    namespace fs = std::filesystem;
    // Each device's pictures lie in a folder named by its LSH, which is why the numbers are
    // collected from the added devices below.
    const fs::path folder = fs::path(m_strAppDir) / "ChannelPicture";
    std::vector<int32_t> vecDevices;
    for (const char* pszName : {"a", "b", "c"})
    {
        const CHandle<CDevice> hDevice = AddHandDevice(pszName, 1);
        ASSERT_FALSE(hDevice.IsEmpty());
        vecDevices.push_back(hDevice->GetInfo()->LSH);
    }
    for (int32_t iDevice : vecDevices)
    {
        fs::create_directories(folder / std::to_string(iDevice));
        std::ofstream(folder / std::to_string(iDevice) / "x.jpg") << "jpeg";
    }
    // A folder that belongs to none of the three devices and a loose file. Both have to survive,
    // which shows that clearing goes by the known devices and does not empty the parent folder.
    fs::create_directories(folder / "999");
    std::ofstream(folder / "example_pic.png") << "png";

    g_ClearChannelPictures();
    for (int32_t iDevice : vecDevices)
        EXPECT_FALSE(fs::exists(folder / std::to_string(iDevice))) << iDevice;
    EXPECT_TRUE(fs::exists(folder / "999"));
    EXPECT_TRUE(fs::exists(folder / "example_pic.png"));

    // A refresh drops the device's pictures whatever the device answered; an empty handle does nothing.
    fs::create_directories(folder / std::to_string(vecDevices[0]));
    g_RefreshDeviceChannels(Manager()->GetDeviceByLSH(vecDevices[0]));
    EXPECT_FALSE(fs::exists(folder / std::to_string(vecDevices[0])));
    g_RefreshDeviceChannels(CHandle<CDevice>());
    EXPECT_TRUE(fs::exists(folder / "999"));
}

} // namespace
