/*
 * Checks that the alarm log listener turns an alarm into the right row of TLog_Alarm, that it
 * registers with the alarm manager properly, and that alarm objects are pooled. The row tests
 * build a test alarm, hand it straight to OnAlarm without the manager, flush the log manager's
 * queue and read the table back to compare the fields. They share the user manager singleton: a
 * row is expected only after a super user has been registered, and it must carry that user's LSH.
 * The registration and pool tests touch no rows.
 */
#include "Alarm/Core/CAlarmInfo.h"
#include "Alarm/Core/CAlarmInfoMemPoolBase.h"
#include "Alarm/Core/CAlarmMgr.h"
#include "Alarm/Core/CVCAAlarmInfoBase.h"
#include "DataProcess/CAlarmLogDataProcess.h"
#include "DataProcess/CSQLite3Recordset.h"
#include "DataProcess/FixedText.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "InfoMgr/UserMgr/CPasswordHash.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "ModuleCore/CAlarmAppLog.h"
#include "infomgr/InfoMgrTestFixture.h"

#include <sodium.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Vexmira;

namespace
{

// An alarm of any type from any kind of sender, with or without a channel.
class CTestAlarm : public CAlarmInfo, public CAlarmInfoMemPoolBase<CTestAlarm>
{
public:
    // The first four parameters are all int32_t, so swapped arguments compile; the order is type,
    // sender kind, sender LSH, channel LSH.
    CTestAlarm(int32_t type, int32_t sourceType, int32_t sourceLSH, int32_t channelLSH,
               const std::string& text, int64_t time)
        : CAlarmInfo(sourceType, sourceLSH, text, time), m_iType(type), m_iChannelLSH(channelLSH)
    {
    }
    int32_t GetType() const override { return m_iType; }
    int32_t GetChannelLSH() const override { return m_iChannelLSH; }
    const char* GetTypeName() const override { return "Motion detection alarm"; }
    CAlarmInfo* Clone() const override { return CloneObject(*this); }

private:
    int32_t m_iType;
    int32_t m_iChannelLSH;
};

// A rule alarm that may bring a stored picture; its type is the test's choice, in the range or not.
class CTestVCAAlarm : public CVCAAlarmInfoBase, public CAlarmInfoMemPoolBase<CTestVCAAlarm>
{
public:
    // Sender kind, sender LSH 5 and the text are fixed here, so expected rows must repeat them; a
    // pictureLSH of -1 stands for no picture.
    CTestVCAAlarm(int32_t type, int32_t channelLSH, int32_t pictureLSH, int64_t time)
        : CVCAAlarmInfoBase(SOURCE_DEVICE, 5, channelLSH, "Lobby entrance", time, pictureLSH), m_iType(type)
    {
    }
    int32_t GetType() const override { return m_iType; }
    const char* GetTypeName() const override { return "Loitering alarm"; }
    CAlarmInfo* Clone() const override { return CloneObject(*this); }

private:
    int32_t m_iType;
};

// The row fields that differ between cases. An LSH of -1 means the column names nothing; time,
// user and comment are checked by ExpectEntry itself.
struct Expected
{
    int32_t device, channel, nvr, decoder, type;
    bool snapshot;
    int32_t snapshotLSH;
    const char* content;
    const char* details;
};

// Gives each test an emptied user manager and its own listener, which starts out unregistered.
class CAlarmAppLogTest : public CInfoMgrFixture
{
protected:
    void SetUp() override
    {
        CInfoMgrFixture::SetUp();
        // The libsodium minimum costs keep the password hashing in RegisterSuperUser fast;
        // TearDown must reset them because the limits outlive the test.
        CPasswordHash::SetLimits(crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN);
        // The singleton survives from test to test, so users left by an earlier one are dropped
        // before Init.
        Users().Clear();
        Users().Init();
    }

    void TearDown() override
    {
        Users().Clear();
        CPasswordHash::ResetLimits();
        CInfoMgrFixture::TearDown();
    }

    static CUserMgr& Users() { return *CSingleton<CUserMgr>::GetInstance(); }

    // Hands the alarm to the listener and writes what it queued.
    std::vector<ALARM_LOG_DATA> Record(const CAlarmInfo& alarm)
    {
        // Record runs several times within one test; without this delete, rows of earlier cases
        // would break the count of one in ExpectEntry.
        ExecuteSQL("DELETE FROM TLog_Alarm;");
        m_log.OnAlarm(&alarm);
        // OnAlarm only queues the entry. Release writes it out, so it has to come before the
        // query.
        CSingleton<CLocalLogMgr>::GetInstance()->Release();
        std::vector<ALARM_LOG_DATA> rows;
        // The column order here must match the indexes 0 to 11 read below.
        QueryRows("SELECT DeviceLSH, ChannelLSH, NVRLSH, DecoderLSH, HappenTime, LogType, Content, Details, "
                  "CurrentUserLSH, Comment, IsSnapshot, SnapShotFileLSH FROM TLog_Alarm;",
                  {},
                  [&rows](const CSQLite3Recordset& rs)
                  {
                      ALARM_LOG_DATA row;
                      row.DeviceLSH = rs.GetInt(0);
                      row.ChannelLSH = rs.GetInt(1);
                      row.NVRLSH = rs.GetInt(2);
                      row.DecoderLSH = rs.GetInt(3);
                      row.HappenTime = rs.GetDateTime(4);
                      row.LogType = rs.GetInt(5);
                      CopyFixedText(row.Content, rs.GetString(6));
                      CopyFixedText(row.Details, rs.GetString(7));
                      row.CurrentUserLSH = rs.GetInt(8);
                      CopyFixedText(row.Comment, rs.GetString(9));
                      row.IsSnapshot = rs.GetInt(10) != 0;
                      row.SnapShotFileLSH = rs.GetInt(11);
                      rows.push_back(row);
                  });
        return rows;
    }

    void ExpectEntry(const CAlarmInfo& alarm, const Expected& expected)
    {
        const std::vector<ALARM_LOG_DATA> rows = Record(alarm);
        // Guards rows[0]. A failed ASSERT leaves only this function, so a caller's loop still goes
        // on to its next case.
        ASSERT_EQ(1u, rows.size());
        const ALARM_LOG_DATA& row = rows[0];
        EXPECT_EQ(expected.device, row.DeviceLSH);
        EXPECT_EQ(expected.channel, row.ChannelLSH);
        EXPECT_EQ(expected.nvr, row.NVRLSH);
        EXPECT_EQ(expected.decoder, row.DecoderLSH);
        EXPECT_EQ(kTime, row.HappenTime);
        EXPECT_EQ(expected.type, row.LogType);
        EXPECT_STREQ(expected.content, row.Content);
        EXPECT_STREQ(expected.details, row.Details);
        // The test has to store the logged-in user's LSH in m_iUserLSH before it calls
        // ExpectEntry.
        EXPECT_EQ(m_iUserLSH, row.CurrentUserLSH);
        EXPECT_EQ(expected.snapshot, row.IsSnapshot);
        EXPECT_EQ(expected.snapshotLSH, row.SnapShotFileLSH);
        EXPECT_STREQ("", row.Comment);
    }

    // ExpectEntry compares HappenTime with this value, so alarms passed to it must be built with
    // it.
    static constexpr int64_t kTime = 1710000000;
    CAlarmAppLog m_log;
    int32_t m_iUserLSH = -1;
};

// SetUp leaves no user logged in, so even after the flush the table stays empty.
TEST_F(CAlarmAppLogTest, NoEntryWhileNobodyIsLoggedIn)
{
    const CTestAlarm alarm(3, CAlarmInfo::SOURCE_DEVICE, 5, 12, "Hall", kTime);
    EXPECT_TRUE(Record(alarm).empty());
}

TEST_F(CAlarmAppLogTest, EntryNamesTheSenderByItsKind)
{
    const CUser* pUser = Users().RegisterSuperUser("root", "pw");
    ASSERT_NE(nullptr, pUser);
    USER_DATA user;
    // Registering the super user also logs it in, which is why a current user exists without a
    // Login call.
    ASSERT_TRUE(Users().GetCurrentUser(user));
    m_iUserLSH = user.LSH;

    struct Case
    {
        int32_t sourceType;
        Expected expected;
    };
    // Sender LSH 5 moves to the device, NVR or decoder column by kind, and the other two stay -1.
    // The unknown kind 7 still gets a row, but with no sender, and its channel 12 is dropped to -1
    // as well.
    const Case cases[] = {
        {CAlarmInfo::SOURCE_DEVICE, {5, 12, -1, -1, 3, false, -1, "Motion detection alarm", "Hall"}},
        {CAlarmInfo::SOURCE_NVR, {-1, 12, 5, -1, 3, false, -1, "Motion detection alarm", "Hall"}},
        {CAlarmInfo::SOURCE_DECODER, {-1, 12, -1, 5, 3, false, -1, "Motion detection alarm", "Hall"}},
        {7, {-1, -1, -1, -1, 3, false, -1, "Motion detection alarm", "Hall"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.sourceType);
        ExpectEntry(CTestAlarm(3, c.sourceType, 5, 12, "Hall", kTime), c.expected);
    }
}

TEST_F(CAlarmAppLogTest, OnlyRuleAlarmsWithAPictureLinkTheSnapshot)
{
    ASSERT_NE(nullptr, Users().RegisterSuperUser("root", "pw"));
    USER_DATA user;
    ASSERT_TRUE(Users().GetCurrentUser(user));
    m_iUserLSH = user.LSH;

    struct Case
    {
        int32_t type, picture;
        bool snapshot;
        int32_t snapshotLSH;
    };
    // 901 and 909 are the ends of the rule range, 900 and 910 lie just outside: picture 17 on type
    // 900 gives no snapshot and -1. Type 905 with picture -1 is in range but has nothing to link.
    const Case cases[] = {
        {905, 17, true, 17}, {905, -1, false, -1}, {901, 4, true, 4},
        {909, 4, true, 4},   {900, 17, false, -1}, {910, 17, false, -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.picture));
        ExpectEntry(CTestVCAAlarm(c.type, 13, c.picture, kTime),
                    {5, 13, -1, -1, c.type, c.snapshot, c.snapshotLSH, "Loitering alarm", "Lobby entrance"});
    }
    // A non-rule alarm never links one.
    ExpectEntry(CTestAlarm(905, CAlarmInfo::SOURCE_DEVICE, 6, -1, "Disk", kTime),
                {6, -1, -1, -1, 905, false, -1, "Motion detection alarm", "Disk"});
}

TEST_F(CAlarmAppLogTest, ListenerRegistersOnceAndUnregistersItself)
{
    CAlarmMgr* pAlarmMgr = CSingleton<CAlarmMgr>::GetInstance();
    EXPECT_FALSE(m_log.IsRegistered());
    EXPECT_EQ(-1, m_log.GetDeviceFilter());
    EXPECT_EQ(-1, m_log.GetChannelFilter());
    EXPECT_FALSE(m_log.IsTypeFiltered(3));
    pAlarmMgr->AddAlarmListener(&m_log);
    // Adding twice must count once, so that the single removal below is enough to unregister.
    pAlarmMgr->AddAlarmListener(&m_log);
    EXPECT_TRUE(m_log.IsRegistered());
    pAlarmMgr->RemoveAlarmListener(&m_log);
    EXPECT_FALSE(m_log.IsRegistered());
    pAlarmMgr->RemoveAlarmListener(&m_log);

    auto pScoped = std::make_unique<CAlarmAppLog>();
    pAlarmMgr->AddAlarmListener(pScoped.get());
    // Destroyed while still registered: the listener has to take itself out, or the manager would
    // keep a dangling pointer.
    pScoped.reset();
    // The centre holds no trace of it: a listener at a new address registers normally.
    pAlarmMgr->AddAlarmListener(&m_log);
    EXPECT_TRUE(m_log.IsRegistered());
    pAlarmMgr->RemoveAlarmListener(&m_log);
}

TEST(AlarmInfoPoolTest, ObjectsComeFromAndReturnToTheirPool)
{
    CTestVCAAlarm* pAlarm = CTestVCAAlarm::Create(905, 13, 17, 1234);
    CAlarmInfo* pCopy = pAlarm->Clone();
    // Clone returns the base type; the cast proves that the copy kept its concrete class, which
    // Destroy needs.
    auto* pVCACopy = dynamic_cast<CTestVCAAlarm*>(pCopy);
    ASSERT_NE(nullptr, pVCACopy);
    EXPECT_NE(pAlarm, pVCACopy);
    EXPECT_EQ(905, pVCACopy->GetType());
    EXPECT_EQ(13, pVCACopy->GetChannelLSH());
    EXPECT_EQ(17, pVCACopy->GetPictureLSH());
    EXPECT_EQ(1234, pVCACopy->GetTime());
    EXPECT_EQ("Lobby entrance", pVCACopy->GetSourceText());

    // A released chunk is handed out again.
    EXPECT_TRUE(CTestVCAAlarm::Destroy(pVCACopy));
    CTestVCAAlarm* pNext = CTestVCAAlarm::Create(901, 1, -1, 1);
    // Only the addresses are compared; pVCACopy was released and must not be dereferenced.
    EXPECT_EQ(static_cast<void*>(pVCACopy), static_cast<void*>(pNext));
    EXPECT_TRUE(CTestVCAAlarm::Destroy(pNext));
    EXPECT_FALSE(CTestVCAAlarm::Destroy(nullptr));

    // From here pShared owns pAlarm. The deleter hands it back to its pool instead of calling
    // delete, so no manual Destroy may follow.
    AlarmInfoPtr pShared(pAlarm,
                         [](CAlarmInfo* p) { CTestVCAAlarm::Destroy(static_cast<CTestVCAAlarm*>(p)); });
    EXPECT_TRUE(IsVCAAlarmType(pShared->GetType()));
    EXPECT_FALSE(IsVCAAlarmType(900));
    EXPECT_FALSE(IsVCAAlarmType(910));
}

} // namespace
