/*
 * Checks how CFileMgr deletes and finds clip and snapshot files, each of which has a row keyed by
 * LSH and, usually, a file on disk. The fixture builds real Video and Capture folders, stores them
 * through the system options and clears the error code, so a test can create files, add rows for
 * them, call a delete or search, and then look at the disk, the row and the stored code. The
 * delete tests hold to one rule: a delete that is refused or fails leaves the row in place. Others
 * cover paths that lead out of the two folders, folders that may not be chosen at all, and
 * searches by group.
 */
#include "DataProcess/DataProcessHelper.h"
#include "DataProcess/FixedText.h"
#include "GroupTestFixture.h"
#include "InfoMgr/CSystemParam.h"
#include "InfoMgr/CSystemParamMgr.h"
#include "InfoMgr/FileMgr/CFileMgr.h"
#include "InfoMgr/UserMgr/CPasswordHash.h"
#include "InfoMgr/UserMgr/CUserMgr.h"

#include <sodium.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

using namespace Vexmira;

namespace
{

namespace fs = std::filesystem;

// A fresh application folder whose system options name its Video and Capture folders.
class CFileMgrTest : public CGroupFixture
{
protected:
    // The order matters: the base fixture provides m_strAppDir, the users are set up before the
    // system options, and the folders exist before their paths are stored.
    void SetUp() override
    {
        CGroupFixture::SetUp();
        // The lowest password hashing cost libsodium accepts keeps registering the user quick, as
        // this runs before each test.
        CPasswordHash::SetLimits(crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN);
        Users().Init();
        ASSERT_NE(nullptr, Users().RegisterSuperUser("root", "pw"));
        Params().Init();
        m_strVideo = m_strAppDir + "/Video";
        m_strCapture = m_strAppDir + "/Capture";
        fs::create_directories(m_strVideo);
        fs::create_directories(m_strCapture);
        fs::create_directories(m_strAppDir + "/Other");
        ASSERT_TRUE(Params().GetSystemParam()->SetVideoFile(m_strVideo));
        // The slash at the end is deliberate: with Video stored without one and Capture with one,
        // the tests cover both spellings of a storage folder.
        ASSERT_TRUE(Params().GetSystemParam()->SetCaptureFile(m_strCapture + "/"));
        // Cleared last, so a code read by a test comes from the test's own calls and not from the
        // setup.
        Files()->SetErrorCode(0, 0, 0);
    }

    // The hash limits are set on the class and not on an object, so without the reset they would
    // carry over into later tests in the same process.
    void TearDown() override
    {
        CPasswordHash::ResetLimits();
        CGroupFixture::TearDown();
    }

    static CFileMgr* Files() { return CSingleton<CFileMgr>::GetInstance(); }
    static CSystemParamMgr& Params() { return *CSingleton<CSystemParamMgr>::GetInstance(); }
    static CUserMgr& Users() { return *CSingleton<CUserMgr>::GetInstance(); }

    // The unnamed stream is closed at the end of its statement, so the data is on disk before the
    // path is returned. An existing file is overwritten. The parent folder must exist already,
    // since opening a stream does not create it.
    static std::string Touch(const std::string& strPath)
    {
        std::ofstream(strPath) << "data";
        return strPath;
    }

    // Adds only the row and never creates the file, so a test can describe a file that is missing.
    // The file name is the last part of the path: "/x/Video/clip.mp4" gives "clip.mp4". Returns
    // the new row's key.
    static int32_t AddClip(const std::string& strPath, int32_t iStreamLSH = 7, int64_t i64Created = 1000)
    {
        return Files()
            ->AddClipFile(3, iStreamLSH, 0, i64Created, fs::path(strPath).filename().string(), "", strPath,
                          900, 990, 4)
            .LSH;
    }

    // The snapshot counterpart of AddClip: again only a row, with the stream key and creation time
    // open to the caller because the group search filters on them.
    static int32_t AddSnapshot(const std::string& strPath, int32_t iStreamLSH = 7, int64_t i64Created = 1000)
    {
        return Files()
            ->AddSnapshotFile(3, iStreamLSH, i64Created, fs::path(strPath).filename().string(), strPath, 4)
            .LSH;
    }

    static bool HasClip(int32_t iLSH)
    {
        CLIPFILE_DATA struClip;
        return Files()->GetClipFileByLSH(struClip, iLSH);
    }

    static bool HasSnapshot(int32_t iLSH)
    {
        SnapshotFileInfo struSnapshot;
        return Files()->GetSnapshotFileByLSH(struSnapshot, iLSH);
    }

    // Keeps the low 32 bits of the 64-bit code, which hold the error number: 0x0002000000090101
    // gives 0x90101.
    static uint32_t StoredCode() { return static_cast<uint32_t>(Files()->GetErrorCode()); }

    std::string m_strVideo;
    std::string m_strCapture;
};

TEST_F(CFileMgrTest, DeletesTheFileAndItsPictureBeforeTheRow)
{
    const std::string strClip = Touch(m_strVideo + "/clip.mp4");
    const std::string strPicture = Touch(m_strVideo + "/clip.jpg");
    const int32_t iClip = AddClip(strClip);
    ASSERT_GT(iClip, 0);
    EXPECT_TRUE(Files()->DelClipFile(iClip, true));
    EXPECT_FALSE(fs::exists(strClip));
    EXPECT_FALSE(fs::exists(strPicture));
    EXPECT_FALSE(HasClip(iClip));

    // Only the last three characters give way to "jpg".
    const std::string strLong = Touch(m_strVideo + "/clip2.h264");
    // "clip2.h264" loses "264" and gains "jpg", which gives "clip2.hjpg" and not "clip2.jpg".
    const std::string strLongPicture = Touch(m_strVideo + "/clip2.hjpg");
    // No row was added for this path, so this also shows that deleting by path succeeds without
    // one.
    EXPECT_TRUE(Files()->DelClipFileByPath(strLong, true));
    EXPECT_FALSE(fs::exists(strLong));
    EXPECT_FALSE(fs::exists(strLongPicture));

    // A file already gone counts as deleted; its picture and row go.
    const std::string strMissingPicture = Touch(m_strVideo + "/gone.jpg");
    // The clip itself is never created; only its picture is on disk.
    const int32_t iMissing = AddClip(m_strVideo + "/gone.mp4");
    EXPECT_TRUE(Files()->DelClipFile(iMissing, true));
    EXPECT_FALSE(fs::exists(strMissingPicture));
    EXPECT_FALSE(HasClip(iMissing));

    const std::string strSnapshot = Touch(m_strCapture + "/shot.jpg");
    const int32_t iSnapshot = AddSnapshot(strSnapshot);
    EXPECT_TRUE(Files()->DelSnapshotFile(iSnapshot, true));
    EXPECT_FALSE(fs::exists(strSnapshot));
    EXPECT_FALSE(HasSnapshot(iSnapshot));

    // Without the file flag only the row goes; a key without a row touches nothing.
    const std::string strKept = Touch(m_strVideo + "/kept.mp4");
    const int32_t iKept = AddClip(strKept);
    EXPECT_TRUE(Files()->DelClipFile(iKept, false));
    EXPECT_TRUE(fs::exists(strKept));
    EXPECT_FALSE(HasClip(iKept));
    // The row went with the call above, so this key no longer leads to a path and the file must
    // survive even with the file flag set.
    EXPECT_TRUE(Files()->DelClipFile(iKept, true));
    EXPECT_TRUE(Files()->DelSnapshotFile(999999, true));
    EXPECT_TRUE(fs::exists(strKept));
    // The code was last cleared in SetUp, so zero here means that no call in the whole test stored
    // an error.
    EXPECT_EQ(0u, StoredCode());
}

TEST_F(CFileMgrTest, RefusesFilesOutsideTheStorageFoldersAndKeepsTheRow)
{
    const std::string strOutside = Touch(m_strAppDir + "/Other/clip.mp4");
    fs::create_symlink(strOutside, m_strVideo + "/link.mp4");
    fs::create_directory_symlink(m_strAppDir + "/Other", m_strCapture + "/linked");
    // In order: a plain path outside, a climb out through "..", a link to a file, a link to a
    // folder on the way, a sibling folder whose name merely starts like the storage folder, and
    // the storage folder itself. The first four all reach the same outside file, by different
    // routes.
    const std::string paths[] = {
        strOutside,
        m_strVideo + "/../Other/clip.mp4",
        m_strVideo + "/link.mp4",
        m_strCapture + "/linked/clip.mp4",
        m_strVideo + "2/clip.mp4",
        m_strVideo,
    };
    // "Video2" begins with the text "Video", so a check that only compared the start of the path
    // would wrongly accept it.
    fs::create_directories(m_strVideo + "2");
    const std::string strSibling = Touch(m_strVideo + "2/clip.mp4");
    for (const std::string& strPath : paths)
    {
        SCOPED_TRACE(strPath);
        const int32_t iClip = AddClip(strPath);
        Files()->SetErrorCode(0, 0, 0);
        EXPECT_FALSE(Files()->DelClipFile(iClip, true));
        EXPECT_EQ(0x90102u, StoredCode());
        EXPECT_TRUE(HasClip(iClip));

        // Both ways of deleting a clip report 0x90102, so without clearing in between the second
        // check could pass on the code left by the first.
        Files()->SetErrorCode(0, 0, 0);
        EXPECT_FALSE(Files()->DelClipFileByPath(strPath, true));
        EXPECT_EQ(0x90102u, StoredCode());
        EXPECT_TRUE(HasClip(iClip));

        const int32_t iSnapshot = AddSnapshot(strPath);
        // Needs no clearing first, because snapshots report 0x90101 and the code left from the
        // clip calls is 0x90102.
        EXPECT_FALSE(Files()->DelSnapshotFile(iSnapshot, true));
        EXPECT_EQ(0x90101u, StoredCode());
        EXPECT_TRUE(HasSnapshot(iSnapshot));
    }
    EXPECT_TRUE(fs::exists(strOutside));
    EXPECT_TRUE(fs::exists(strSibling));
    EXPECT_TRUE(fs::is_directory(m_strVideo));
    // The last call in the loop was a refused snapshot delete. Its full code has 0x20000 in the
    // upper half and 0x90101 in the lower, together 0x0002000000090101.
    EXPECT_EQ((0x20000ull << 32) | 0x90101u, Files()->GetErrorCode());
}

// Checks the gap between checking a path and deleting the file: a folder on the way may become a
// link after the check. Where the two threads meet is up to the scheduler, so the race is run 100
// times.
TEST_F(CFileMgrTest, FolderSwappedForALinkDuringADeleteNeverLeadsOutside)
{
    const std::string strInside = m_strCapture + "/day";
    const std::string strParked = m_strCapture + "/parked";
    const std::string strOutside = m_strAppDir + "/Other/clip.jpg";
    for (int round = 0; round < 100; ++round)
    {
        SCOPED_TRACE(round);
        fs::create_directory(strInside);
        Touch(strInside + "/clip.jpg");
        // Has the same name as the file inside, so that "day/clip.jpg" names this file whenever
        // "day" is the link.
        Touch(strOutside);
        fs::create_directory_symlink(m_strAppDir + "/Other", strParked);
        std::atomic<bool> bStop{false};
        std::atomic<int> iSwaps{0};
        // Swaps the folder and the link as fast as it can while the delete runs.
        std::thread swapper(
            [&]
            {
                // RENAME_EXCHANGE swaps the two names in one atomic step, so "day" always exists,
                // either as the real folder or as the link, and the delete never meets a moment
                // without it.
                while (!bStop.load())
                {
                    ::renameat2(AT_FDCWD, strInside.c_str(), AT_FDCWD, strParked.c_str(), RENAME_EXCHANGE);
                    ++iSwaps;
                }
            });
        // Waits until the swapper is well under way; otherwise the delete could finish before the
        // first swap.
        while (iSwaps.load() < 10)
            std::this_thread::yield();
        // The result is ignored, since success and refusal are both right depending on what "day"
        // was at that moment. Only the outside file's survival counts.
        Files()->DelClipFileByPath(strInside + "/clip.jpg", true);
        // The thread must be joined before the assertion below: a failed ASSERT returns from the
        // test, and destroying a std::thread that is still joinable ends the process.
        bStop = true;
        swapper.join();
        ASSERT_TRUE(fs::exists(strOutside)) << "a file outside the capture folder was deleted";
        // After an odd number of swaps the link is left at "day". Swapping back makes "parked" the
        // link again, so the remove below takes only the link; on a real folder with a file in it,
        // fs::remove would throw.
        if (fs::is_symlink(strInside))
        {
            ASSERT_EQ(0,
                      ::renameat2(AT_FDCWD, strInside.c_str(), AT_FDCWD, strParked.c_str(), RENAME_EXCHANGE));
        }
        fs::remove(strParked);
        fs::remove_all(strInside);
    }
}

TEST_F(CFileMgrTest, StorageFoldersMayNotBeTheRootTheHomeOrASystemFolder)
{
    const std::string strHome = m_strAppDir + "/Other";
    const char* pszOldHome = std::getenv("HOME");
    // Copied at once, because setenv may invalidate the text that getenv returned. Later the old
    // pointer is only tested for null.
    const std::string strOldHome = pszOldHome ? pszOldHome : "";
    ::setenv("HOME", strHome.c_str(), 1);
    CSystemParam* pParam = Params().GetSystemParam();
    // The last three entries are the same home folder spelled differently, so a plain text
    // comparison with HOME would miss two of them.
    for (const std::string& strFolder : {std::string("/"), std::string("/etc"), std::string("/usr/share/doc"),
                                         std::string("/tmp"), strHome, strHome + "/", strHome + "/../Other"})
    {
        SCOPED_TRACE(strFolder);
        EXPECT_FALSE(pParam->SetVideoFile(strFolder));
        EXPECT_FALSE(pParam->SetCaptureFile(strFolder));
    }
    // Only the home folder itself is barred; a folder below it may be used.
    EXPECT_TRUE(pParam->SetVideoFile(strHome + "/Videos"));
    EXPECT_TRUE(pParam->SetVideoFile(m_strVideo));

    // A folder stored by an older version or by hand is not used for deleting either.
    for (const std::string& strStored : {std::string("/"), strHome})
    {
        SCOPED_TRACE(strStored);
        Params().GetSystemParam()->Save();
        // Written straight to the table, because SetVideoFile refuses these folders, as shown
        // above.
        ASSERT_TRUE(ExecuteSQL("UPDATE TCfg_SystemParam SET VideoFile = ? WHERE (ConfigType = ?);",
                               {strStored, SYSTEM_PARAM_DATA::User}));
        // Releasing and initialising again makes the manager load the altered row. The assertion
        // that follows proves the bad folder really is in force before the delete is tried.
        Params().Release();
        Params().Init();
        ASSERT_EQ(strStored, FixedText(Params().GetSystemParam()->GetData().VideoFile));
        // Lies below both "/" and the home folder, so the delete would be allowed if the stored
        // folder were accepted.
        const std::string strFile = Touch(strHome + "/clip.mp4");
        EXPECT_FALSE(Files()->DelClipFileByPath(strFile, true));
        EXPECT_TRUE(fs::exists(strFile));
    }
    // A HOME that was not set is removed again and not left as an empty string, which is a
    // different state.
    if (pszOldHome)
        ::setenv("HOME", strOldHome.c_str(), 1);
    else
        ::unsetenv("HOME");
}

TEST_F(CFileMgrTest, FileThatCannotBeDeletedKeepsItsRow)
{
    // A folder stands for a file that unlink cannot remove.
    const std::string strClip = m_strVideo + "/busy.mp4";
    const std::string strSnapshot = m_strCapture + "/busy.jpg";
    fs::create_directory(strClip);
    fs::create_directory(strSnapshot);
    // This is the picture name derived from "busy.mp4". It must outlive the failed deletes, so the
    // picture may not go before the clip itself.
    const std::string strPicture = Touch(m_strVideo + "/busy.jpg");

    const int32_t iClip = AddClip(strClip);
    EXPECT_FALSE(Files()->DelClipFile(iClip, true));
    EXPECT_EQ(0x90102u, StoredCode());
    EXPECT_TRUE(HasClip(iClip));
    EXPECT_FALSE(Files()->DelClipFileByPath(strClip, true));
    EXPECT_TRUE(HasClip(iClip));
    EXPECT_TRUE(fs::exists(strPicture));

    const int32_t iSnapshot = AddSnapshot(strSnapshot);
    EXPECT_FALSE(Files()->DelSnapshotFile(iSnapshot, true));
    EXPECT_EQ(0x90101u, StoredCode());
    EXPECT_TRUE(HasSnapshot(iSnapshot));

    // An empty path is refused even when only the row is to go.
    EXPECT_FALSE(Files()->DelClipFileByPath("", false));
}

TEST_F(CFileMgrTest, GroupSearchesFindTheFilesOfTheGroupsCameras)
{
    const CHandle<CDevice> hDevice = AddHandDevice("maker", 3);
    const auto vecChannels = ChannelsOf(hDevice);
    const CHandle<CGroup> hGroup = Groups()->AddGroup("lobby");
    const CHandle<CGroup> hEmpty = Groups()->AddGroup("empty");
    const int32_t iFirst = Info(hGroup->AddStream(vecChannels[0], -1)).LSH;
    const int32_t iSecond = Info(hGroup->AddStream(vecChannels[1], -1)).LSH;

    AddClip(m_strVideo + "/a.mp4", iFirst, 100);
    AddClip(m_strVideo + "/b.mp4", iSecond, 200);
    AddClip(m_strVideo + "/c.mp4", iSecond, 5000);
    // The time fits the search range but the stream key belongs to no camera in the group, while
    // "c.mp4" is the reverse: right camera, time 5000 outside 0 to 1000.
    AddClip(m_strVideo + "/d.mp4", iSecond + 1000, 150);
    AddSnapshot(m_strCapture + "/a.jpg", iFirst, 100);
    AddSnapshot(m_strCapture + "/d.jpg", iSecond + 1000, 150);

    // Starts with a dummy entry to show that a search replaces the contents of the vector and does
    // not append.
    std::vector<CLIPFILE_DATA> vecClips(1);
    Files()->SearchClipFilesByGroup(vecClips, 0, 1000, hGroup);
    std::vector<std::string> vecNames;
    for (const CLIPFILE_DATA& clip : vecClips)
        vecNames.emplace_back(clip.FileName);
    // Sorted because the test makes no demand on the order of the results.
    std::sort(vecNames.begin(), vecNames.end());
    EXPECT_EQ((std::vector<std::string>{"a.mp4", "b.mp4"}), vecNames);

    std::vector<SnapshotFileInfo> vecSnapshots;
    Files()->SearchSnapshotFilesByGroup(vecSnapshots, 0, 1000, hGroup);
    ASSERT_EQ(1u, vecSnapshots.size());
    EXPECT_STREQ("a.jpg", vecSnapshots[0].FileName);

    // The vector still holds the two clips found above, so an empty result shows it was cleared.
    // For the null group below, an entry is put back first for the same reason.
    Files()->SearchClipFilesByGroup(vecClips, 0, 1000, hEmpty);
    EXPECT_TRUE(vecClips.empty());
    vecClips.resize(1);
    Files()->SearchClipFilesByGroup(vecClips, 0, 1000, CHandle<CGroup>());
    EXPECT_TRUE(vecClips.empty());
}

} // namespace
