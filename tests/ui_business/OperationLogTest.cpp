/*
 * Calls the functions that log operator actions on cameras, PTZ, maps and hotspots, then reads the
 * written rows back and compares them field by field. The fixture supplies one group with a camera
 * in it and leaves nobody signed in, so a test that needs a user signs in first. Rows are matched
 * to calls by position, which makes the order of the calls part of each test. The return value is
 * checked along with the rows: false goes with no row written.
 */
#include "BusinessRelated/OperationLog.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "InfoMgr/UserMgr/CPasswordHash.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "OperationRows.h"
#include "infomgr/GroupTestFixture.h"

#include <sodium.h>

#include <ctime>

#include <gtest/gtest.h>

using namespace Vexmira;

namespace
{

using Row = OperationRow;

// A group with two cameras on a hand-added device; the super user "root" signed in.
class OperationLog : public CGroupFixture
{
protected:
    // Adding the device, group and camera needs a signed-in user, so the super user is registered
    // first. The hash limits are lowered before that to keep the password hashing quick.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CGroupFixture::SetUp());
        CPasswordHash::SetLimits(crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN);
        Users().Clear();
        Users().Init();
        // The camera is set up by the super user; the tests start with nobody signed in.
        ASSERT_NE(nullptr, Users().RegisterSuperUser("root", "pw"));
        const auto hDevice = AddHandDevice("dev", 2);
        m_hGroup = Groups()->AddGroup("Parking");
        // Takes the second of the device's two channels.
        m_hStream = m_hGroup->AddStream(ChannelsOf(hDevice)[1], -1);
        ASSERT_FALSE(m_hStream.IsEmpty());
        // Clearing signs the super user out again; loading the users anew keeps the account, so
        // SignIn() can use it later.
        Users().Clear();
        Users().Init();
    }

    // The log manager is released first, while the users and the base fixture it worked with are
    // still up.
    void TearDown() override
    {
        LogMgr().Release();
        Users().Clear();
        CPasswordHash::ResetLimits();
        CGroupFixture::TearDown();
    }

    static CUserMgr& Users() { return *CSingleton<CUserMgr>::GetInstance(); }
    static CLocalLogMgr& LogMgr() { return *CSingleton<CLocalLogMgr>::GetInstance(); }

    // A fatal assertion leaves only this function, not the test that calls it. Callers therefore
    // wrap it in ASSERT_NO_FATAL_FAILURE.
    void SignIn() { ASSERT_TRUE(Users().Login("root", "pw")); }

    static std::vector<Row> Rows() { return ReadOperationRows(); }

    StreamInfo Camera() const { return Info(m_hStream); }

    CHandle<CGroup> m_hGroup;
    CHandle<CStream> m_hStream;
};

TEST_F(OperationLog, StreamRowsCarryTheCameraAndTheCodesText)
{
    ASSERT_NO_FATAL_FAILURE(SignIn());
    USER_DATA user;
    ASSERT_TRUE(Users().GetCurrentUser(user));
    // The last three codes have no text. They are still written and still return true, only with
    // empty content.
    struct Case
    {
        int iCode;
        const char* pszText;
    } cases[] = {{200, "Start Preview"},
                 {201, "Stop Preview"},
                 {204, "Preview Snapshot"},
                 {205, "Start Preview Record"},
                 {206, "Stop Preview Record"},
                 {400, "Start Voice Talk"},
                 {500, "Synchronize Time"},
                 {806, "Playback Snapshot"},
                 {202, ""},
                 {207, ""},
                 {1500, ""}};
    for (const Case& c : cases)
    {
        EXPECT_TRUE(g_AddStreamOperationLog(static_cast<OperationLogCode>(c.iCode), m_hStream)) << c.iCode;
    }
    const std::vector<Row> rows = Rows();
    // Has to be fatal: the loop below uses the row's index for the table of cases as well.
    ASSERT_EQ(rows.size(), std::size(cases));
    for (size_t i = 0; i < rows.size(); ++i)
    {
        SCOPED_TRACE(cases[i].iCode);
        EXPECT_EQ(rows[i].iType, cases[i].iCode);
        EXPECT_EQ(rows[i].strContent, cases[i].pszText);
        // The camera is recorded by its group and stream; the device field stays at -1.
        EXPECT_EQ(rows[i].iDevice, -1);
        EXPECT_EQ(rows[i].iGroup, Camera().GroupLSH);
        EXPECT_EQ(rows[i].iStream, Camera().LSH);
        EXPECT_EQ(rows[i].iUser, user.LSH);
        // Even the snapshot and record codes leave the picture and clip fields at 0 and -1.
        EXPECT_EQ(rows[i].iSnapshot, 0);
        EXPECT_EQ(rows[i].iSnapshotFile, -1);
        EXPECT_EQ(rows[i].iClip, 0);
        EXPECT_EQ(rows[i].iClipFile, -1);
    }
}

TEST_F(OperationLog, PtzRows)
{
    // Command 29 has a text for start and another for stop. Command 21 is logged on start only:
    // its stop returns false and adds no row, which the null text stands for. Four calls thus give
    // three rows.
    struct Case
    {
        int iCommand;
        bool bStart;
        bool bResult;
        const char* pszText;
    } cases[] = {{29, true, true, "Start auto turn"},
                 {29, false, true, "Stop auto turn"},
                 {21, true, true, "PTZ Control"},
                 {21, false, false, nullptr}};
    std::vector<std::string> expected;
    for (const Case& c : cases)
    {
        EXPECT_EQ(g_AddPTZOperationLog(m_hStream, c.iCommand, c.bStart), c.bResult) << c.iCommand;
        if (c.pszText != nullptr)
            expected.push_back(c.pszText);
    }
    // The preset number is accepted but does not appear in the row's text.
    EXPECT_TRUE(g_AddPresetOperationLog(m_hStream, 5));
    EXPECT_TRUE(g_AddTrackOperationLog(m_hStream));
    EXPECT_TRUE(g_AddCruiseOperationLog(m_hStream));
    expected.insert(expected.end(), {"PTZ Preset Operation", "PTZ Track Operation", "PTZ Cruise Operation"});
    const std::vector<Row> rows = Rows();
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t i = 0; i < rows.size(); ++i)
    {
        // All six rows share the one type, so only the text tells the operations apart.
        EXPECT_EQ(rows[i].iType, 300);
        EXPECT_EQ(rows[i].strContent, expected[i]);
    }
}

TEST_F(OperationLog, NobodySignedInWritesUserMinusOne)
{
    // No SignIn() here: the action is logged all the same, with -1 in place of the user.
    EXPECT_TRUE(g_AddStreamOperationLog(OPLOG_START_PREVIEW, m_hStream));
    const std::vector<Row> rows = Rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].iUser, -1);
}

TEST_F(OperationLog, EmptyHandlesWriteNothing)
{
    EXPECT_FALSE(g_AddStreamOperationLog(OPLOG_START_PREVIEW, CHandle<CStream>()));
    EXPECT_FALSE(g_AddPTZOperationLog(CHandle<CStream>(), 29, true));
    EXPECT_FALSE(g_AddPresetOperationLog(CHandle<CStream>()));
    EXPECT_FALSE(g_AddHotspotOperationLog(OPLOG_ADD_HOTSPOT, CHandle<CStream>()));
    EXPECT_FALSE(g_AddEmapOperationLog(OPLOG_ADD_MAP, CHandle<CGroup>()));
    EXPECT_TRUE(Rows().empty());
}

TEST_F(OperationLog, MapAndHotspotRows)
{
    EXPECT_TRUE(g_AddEmapOperationLog(OPLOG_ADD_MAP, m_hGroup));
    EXPECT_TRUE(g_AddEmapOperationLog(OPLOG_MODIFY_HOTZONE, m_hGroup));
    // A hotspot code given to the map function, and below a map code given to the hotspot
    // function. Both calls succeed and write a row, but without text, since each function has
    // texts for its own codes only.
    EXPECT_TRUE(g_AddEmapOperationLog(OPLOG_ADD_HOTSPOT, m_hGroup));
    EXPECT_TRUE(g_AddHotspotOperationLog(OPLOG_MODIFY_HOTSPOT, m_hStream));
    EXPECT_TRUE(g_AddHotspotOperationLog(OPLOG_ADD_MAP, m_hStream));
    const std::vector<Row> rows = Rows();
    ASSERT_EQ(rows.size(), 5u);
    const int iGroup = m_hGroup->GetInfo()->LSH;
    EXPECT_EQ(rows[0].strContent, "Add Map");
    EXPECT_EQ(rows[1].strContent, "Modify HotZone");
    EXPECT_EQ(rows[2].strContent, "");
    for (int i = 0; i < 3; ++i)
    {
        // Map rows name the group and leave the stream at -1, while hotspot rows name the camera.
        EXPECT_EQ(rows[i].iGroup, iGroup);
        EXPECT_EQ(rows[i].iStream, -1);
    }
    EXPECT_EQ(rows[3].strContent, "Modify hotspot");
    EXPECT_EQ(rows[3].iStream, Camera().LSH);
    EXPECT_EQ(rows[4].strContent, "");
}

TEST_F(OperationLog, TimeIsNow)
{
    // Taken before the call, so that the row's time can be held between this and a second reading.
    // The search range is one second wider on both sides, so a row on its edge is still found; the
    // exact limits are checked afterwards.
    const int64_t before = std::time(nullptr);
    EXPECT_TRUE(g_AddStreamOperationLog(OPLOG_STOP_PREVIEW, m_hStream));
    LogMgr().Release();
    std::vector<tagOperationLogData> found;
    LogMgr().SearchOperationLog(found, -1, -1, -1, -1, before - 1, std::time(nullptr) + 1);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_GE(found[0].HappenTime, before);
    EXPECT_LE(found[0].HappenTime, static_cast<int64_t>(std::time(nullptr)));
}

} // namespace
