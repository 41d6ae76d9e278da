/*
 * Drives the picture store through its process-wide wrapper: pictures go in under a key, and the
 * tests check their place, their file modes, their removal by age and what happens while no store
 * exists. The fixture signs in, points the system parameters at a capture folder inside the test's
 * own application folder, and leaves Init to each test, because the store takes its folder at that
 * call. The wrapper is a singleton shared by the tests, so every test ends by releasing it. The
 * last test leaves the store aside and calls the storage callback directly, following its event to
 * the alarm manager's listener.
 */
#include "Alarm/Core/CAlarmFactoryV30.h"
#include "Alarm/Core/CAlarmMgr.h"
#include "Alarm/Core/CAlarmMgrMessageListener.h"
#include "InfoMgr/CSystemParam.h"
#include "InfoMgr/CSystemParamMgr.h"
#include "InfoMgr/FileMgr/CStowenWrapper.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "SignedInTestFixture.h"
#include "support/FileSafetyTestSupport.h"

#include <stowen/StowenControl.h>

#include <utime.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace Vexmira;

namespace
{

// Keeps the codes in order of arrival, so that a test can compare the whole sequence and notice an
// extra code as well as a missing one.
class CCodeListener : public CAlarmMgrMessageListener
{
public:
    void OnCode(int code) override { m_vecCodes.push_back(code); }
    std::vector<int> m_vecCodes;
};

// A fresh application folder whose system parameters name a capture folder in it.
class CStowenWrapperTest : public CSignedInFixture
{
protected:
    void SetUp() override
    {
        // A failed ASSERT leaves just the function it stands in, so the wrapper macro is needed to
        // stop here when the base set-up fails. The next lines need the parameters which that
        // set-up loads.
        ASSERT_NO_FATAL_FAILURE(CSignedInFixture::SetUp());
        m_strCapture = m_strAppDir + "/Capture";
        ASSERT_TRUE(Params().GetSystemParam()->SetCaptureFile(m_strCapture));
    }

    void TearDown() override
    {
        // Releases the store before the base fixture is taken down. Init keeps a store that is
        // already there, so one left over would carry this test's folder into the next test.
        Wrapper().Release();
        CSignedInFixture::TearDown();
    }

    static CStowenWrapper& Wrapper() { return *CSingleton<CStowenWrapper>::GetInstance(); }

    // Stores a small picture; the stored file's path, or empty when the store refused.
    static std::string StorePicture(const char* key, const std::string& bytes = "JPEGDATA")
    {
        char path[STOWEN_STORED_PATH_SIZE] = {};
        if (!Wrapper().Store(key, bytes.data(), static_cast<uint32_t>(bytes.size()), path))
            return std::string();
        return path;
    }

    // Sets access and modification time alike, in whole seconds, so that a file can be given an
    // age without waiting.
    static void SetFileTime(const std::string& path, int64_t time)
    {
        utimbuf times;
        times.actime = static_cast<time_t>(time);
        times.modtime = static_cast<time_t>(time);
        ASSERT_EQ(0, ::utime(path.c_str(), &times));
    }

    std::string m_strCapture;
};

TEST_F(CStowenWrapperTest, StoresUnderTheKeyInTheCaptureFolder)
{
    Wrapper().Init(&CAlarmFactoryV30::StorageCallback);
    const std::string path = StorePicture("192.0.2.7_8000_3", "picture bytes");
    ASSERT_FALSE(path.empty());
    // With a start position of 0, rfind can match at the very front alone, so a result of 0 means
    // that the path begins with the capture folder.
    EXPECT_EQ(0u, path.rfind(m_strCapture + "/", 0)) << path;
    EXPECT_NE(std::string::npos, path.find("192.0.2.7_8000_3")) << path;
    std::ifstream file(path, std::ios::binary);
    EXPECT_EQ("picture bytes", std::string(std::istreambuf_iterator<char>(file), {}));
    EXPECT_NE(path, StorePicture("192.0.2.7_8000_3"));
}

TEST_F(CStowenWrapperTest, AlarmPicturesAreTheUsersAloneWhateverTheUmask)
{
    // A umask of 0 takes no permission bits away, so the modes read below are the ones the store
    // itself set and not the result of a strict environment.
    const VxTest::CUmask noMask(0);
    Wrapper().Init(&CAlarmFactoryV30::StorageCallback);
    const std::string path = StorePicture("192.0.2.7_8000_3");
    ASSERT_FALSE(path.empty());
    const std::filesystem::path root = std::filesystem::path(m_strCapture) / "AlarmPicture";
    EXPECT_EQ(0700, VxTest::Mode(root.string()));
    // Climbs from the picture's folder up to AlarmPicture and checks every folder between them.
    // The ASSERT ends the climb if the path leaves that root; the parent of "/" is "/" again, so
    // the loop would otherwise never stop.
    for (std::filesystem::path folder = std::filesystem::path(path).parent_path(); folder != root;
         folder = folder.parent_path())
    {
        ASSERT_NE(std::string::npos, folder.string().find(root.string())) << folder;
        EXPECT_EQ(0700, VxTest::Mode(folder.string())) << folder;
    }
    EXPECT_EQ(0600, VxTest::Mode(path));
}

TEST_F(CStowenWrapperTest, DeletesWhatIsADayOlderThanTheCutOff)
{
    Wrapper().Init(&CAlarmFactoryV30::StorageCallback);
    // The first two pictures share a key, so their different fate below comes from the file time
    // alone. The third keeps the time at which it was written.
    const std::string older = StorePicture("192.0.2.1_8000_1");
    const std::string newer = StorePicture("192.0.2.1_8000_1");
    const std::string recent = StorePicture("192.0.2.2_8000_1");
    ASSERT_FALSE(older.empty());
    ASSERT_FALSE(newer.empty());
    ASSERT_FALSE(recent.empty());
    // The two times lie one second either side of the limit: the cut-off of 10 March 00:00:00 less
    // one day is 9 March 00:00:00.
    SetFileTime(older, LocalTime(2024, 3, 8, 23, 59, 59));
    SetFileTime(newer, LocalTime(2024, 3, 9, 0, 0, 1));

    // Local midnight of 10 March removes what is older than 00:00:00 on 9 March.
    EXPECT_TRUE(Wrapper().DeleteBefore(LocalTime(2024, 3, 10, 0, 0, 0)));
    EXPECT_FALSE(std::filesystem::exists(older));
    EXPECT_TRUE(std::filesystem::exists(newer));
    EXPECT_TRUE(std::filesystem::exists(recent));

    // A time within the first day of 1970 asks nothing of the store.
    SetFileTime(newer, 0);
    // 86399 is one second short of a day, so taking a day off would give a time before 1970. The
    // call answers false, and even a file dated 0 stays.
    EXPECT_FALSE(Wrapper().DeleteBefore(86399));
    EXPECT_TRUE(std::filesystem::exists(newer));
}

TEST_F(CStowenWrapperTest, NothingIsStoredWithoutAStore)
{
    EXPECT_TRUE(StorePicture("192.0.2.1_8000_1").empty());
    EXPECT_FALSE(Wrapper().DeleteBefore(LocalTime(2024, 3, 10, 0, 0, 0)));

    // Makes the creation inside the next Init fail. The wrapper must then behave as if Init had
    // not been called, and the Init after that must succeed.
    Stowen_FailNextNew(1);
    Wrapper().Init(&CAlarmFactoryV30::StorageCallback);
    EXPECT_TRUE(StorePicture("192.0.2.1_8000_1").empty());
    EXPECT_FALSE(Wrapper().DeleteBefore(LocalTime(2024, 3, 10, 0, 0, 0)));

    Wrapper().Init(&CAlarmFactoryV30::StorageCallback);
    EXPECT_FALSE(StorePicture("192.0.2.1_8000_1").empty());
    Wrapper().Release();
    EXPECT_TRUE(StorePicture("192.0.2.1_8000_1").empty());
    EXPECT_FALSE(Wrapper().DeleteBefore(LocalTime(2024, 3, 10, 0, 0, 0)));

    // Without system parameters the store has no folder to keep pictures in.
    Params().Release();
    Wrapper().Init(&CAlarmFactoryV30::StorageCallback);
    EXPECT_TRUE(StorePicture("192.0.2.1_8000_1").empty());
}

TEST_F(CStowenWrapperTest, SecondInitKeepsTheStoreItHas)
{
    Wrapper().Init(&CAlarmFactoryV30::StorageCallback);
    // Changes the folder while a store exists. The second Init must not pick it up, so the picture
    // still lands in the first folder.
    ASSERT_TRUE(Params().GetSystemParam()->SetCaptureFile(m_strAppDir + "/Elsewhere"));
    Wrapper().Init(&CAlarmFactoryV30::StorageCallback);
    EXPECT_EQ(0u, StorePicture("192.0.2.1_8000_1").rfind(m_strCapture + "/", 0));

    // A new store after a release takes the folder of that moment.
    Wrapper().Release();
    Wrapper().Init(&CAlarmFactoryV30::StorageCallback);
    EXPECT_EQ(0u, StorePicture("192.0.2.1_8000_1").rfind(m_strAppDir + "/Elsewhere/", 0));
}

TEST_F(CStowenWrapperTest, StorageEventOneReachesTheAlarmMessageListener)
{
    CCodeListener listener;
    CAlarmMgr* pAlarmMgr = CSingleton<CAlarmMgr>::GetInstance();
    // The alarm manager is a singleton and the listener a local, so the pointer has to be taken
    // back before the test returns.
    pAlarmMgr->SetMessageListener(&listener);
    char text[] = "store";
    EXPECT_EQ(1, CAlarmFactoryV30::StorageCallback(1, text, 0, nullptr));
    // Events 2 and 0 are answered with 1 like event 1 but must not reach the listener, and a null
    // text is accepted.
    EXPECT_EQ(1, CAlarmFactoryV30::StorageCallback(2, text, 1, nullptr));
    EXPECT_EQ(1, CAlarmFactoryV30::StorageCallback(0, nullptr, 0, nullptr));
    pAlarmMgr->SetMessageListener(nullptr);
    // With no listener set, event 1 still returns 1 and adds no code, which is why the list below
    // holds a single 1.
    EXPECT_EQ(1, CAlarmFactoryV30::StorageCallback(1, text, 0, nullptr));
    EXPECT_EQ(std::vector<int>{1}, listener.m_vecCodes);
}

} // namespace
