/*
 * Drives the parameter manager and its two objects, one for general settings and one for mail,
 * against a real database. Setters change data in memory and mark it modified, Save or a shut-down
 * writes it as a row, and a restart shows what really reached the disk. Checks therefore compare
 * getters, change flags and row counts. Setters obey the rights of the logged-in user, so the
 * super user is logged in before the parameters are loaded.
 */
#include "DataProcess/CClipFileDataProcess.h"
#include "DataProcess/DataProcessHelper.h"
#include "InfoMgr/CEmailParam.h"
#include "InfoMgr/CSystemParam.h"
#include "InfoMgr/CSystemParamMgr.h"
#include "InfoMgr/UserMgr/CPasswordHash.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "InfoMgr/UserMgr/UserRights.h"
#include "InfoMgrTestFixture.h"
#include "Public/CError.h"

#include <sodium.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace Vexmira;

namespace
{

// A fresh application folder with the shipped database, the super user logged in and the parameters
// loaded.
class CSystemParamTest : public CInfoMgrFixture
{
protected:
    void SetUp() override
    {
        CInfoMgrFixture::SetUp();
        // The limits must be lowered before the registration below, which hashes a password. They
        // outlive one test, so TearDown resets them.
        CPasswordHash::SetLimits(crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN);
        Users().Clear();
        Users().Init();
        // Registering also logs the user in; without that the setters used by the tests would be
        // refused.
        ASSERT_NE(nullptr, Users().RegisterSuperUser("root", "pw"));
        Mgr().Init();
        m_pParam = Mgr().GetSystemParam();
        m_pEmail = Mgr().GetEmailParam();
        ASSERT_NE(nullptr, m_pParam);
        ASSERT_NE(nullptr, m_pEmail);
    }

    void TearDown() override
    {
        // Undoes SetUp in reverse. Release comes before the base TearDown because shutting down
        // still writes unsaved changes to the database.
        Mgr().Release();
        Users().Clear();
        CPasswordHash::ResetLimits();
        CInfoMgrFixture::TearDown();
    }

    static CSystemParamMgr& Mgr() { return *CSingleton<CSystemParamMgr>::GetInstance(); }
    static CUserMgr& Users() { return *CSingleton<CUserMgr>::GetInstance(); }

    // Shut down and start again on the same database.
    void Restart()
    {
        // Release does the saving of pending changes, and Init then reads everything from the
        // tables. Pointers and GetData references taken before this call must not be used
        // afterwards, hence the two fetches.
        Mgr().Release();
        Mgr().Init();
        m_pParam = Mgr().GetSystemParam();
        m_pEmail = Mgr().GetEmailParam();
    }

    // Counts only rows holding the user's own settings. The shipped defaults sit in the same table
    // under another ConfigType, so 0 means that the defaults are in force.
    static int64_t UserRows()
    {
        return QueryValue("SELECT COUNT(*) FROM TCfg_SystemParam WHERE ConfigType = 1;");
    }

    // Both objects belong to the manager and are never deleted here.
    CSystemParam* m_pParam = nullptr;
    CEmailParam* m_pEmail = nullptr;
};

TEST_F(CSystemParamTest, FirstStartLoadsTheShippedDefaults)
{
    // These numbers come from the shipped database, so a change of its default row has to be made
    // here as well.
    const SYSTEM_PARAM_DATA& data = m_pParam->GetData();
    EXPECT_TRUE(m_pParam->IsDefault());
    EXPECT_FALSE(m_pParam->IsModified());
    EXPECT_EQ(5, data.TVWallCycleTime);
    EXPECT_EQ(30, data.LogRetentionTime);
    EXPECT_TRUE(data.IsEnableToolBar);
    EXPECT_FALSE(data.IsAutoLogin);
    EXPECT_EQ(180, data.InstantPlaybackTime);
    EXPECT_STREQ("00:00:00", data.SyncTime);
    EXPECT_EQ(25, m_pEmail->GetData().SMTPPort);
    EXPECT_FALSE(m_pEmail->IsModified());
}

TEST_F(CSystemParamTest, ChangesAreSavedAsTheUserRowAndReloaded)
{
    m_pParam->SetTVWallCycleTime(60);
    m_pParam->SetNetworkPerformance(2);
    m_pParam->SetAutoLogin(true);
    EXPECT_TRUE(m_pParam->SetSyncTime("23:59:58"));
    // The apostrophe would break a statement built by pasting text together; it must come back
    // unchanged after the restart.
    EXPECT_TRUE(m_pParam->SetVideoFile("/data/video's"));
    EXPECT_TRUE(m_pParam->IsModified());
    EXPECT_FALSE(m_pParam->IsDefault());
    // Each of these flags follows its own field, so play performance, which was not touched, stays
    // unchanged while the other two are set.
    EXPECT_TRUE(m_pParam->IsVideoFileChanged());
    EXPECT_TRUE(m_pParam->IsNetworkPerformanceChanged());
    EXPECT_FALSE(m_pParam->IsPlayPerformanceChanged());

    m_pParam->Save();
    EXPECT_EQ(1, UserRows());
    // Saving clears the modified and per-field flags, but IsDefault stays false because the
    // settings in force are now the user's.
    EXPECT_FALSE(m_pParam->IsModified());
    EXPECT_FALSE(m_pParam->IsVideoFileChanged());
    EXPECT_FALSE(m_pParam->IsNetworkPerformanceChanged());
    EXPECT_FALSE(m_pParam->IsDefault());

    Restart();
    const SYSTEM_PARAM_DATA& data = m_pParam->GetData();
    EXPECT_FALSE(m_pParam->IsDefault());
    EXPECT_EQ(60, data.TVWallCycleTime);
    EXPECT_EQ(2, data.NetworkPerformance);
    EXPECT_TRUE(data.IsAutoLogin);
    EXPECT_STREQ("23:59:58", data.SyncTime);
    EXPECT_STREQ("/data/video's", data.VideoFile);
}

TEST_F(CSystemParamTest, SettingTheSameValueWritesNothing)
{
    const SYSTEM_PARAM_DATA before = m_pParam->GetData();
    // An equal value is accepted but does not mark the data as modified, so Save finds nothing to
    // write and creates no user row.
    m_pParam->SetTVWallCycleTime(before.TVWallCycleTime);
    m_pParam->SetEnableToolBar(before.IsEnableToolBar);
    EXPECT_TRUE(m_pParam->SetSyncTime(before.SyncTime));
    EXPECT_TRUE(m_pParam->SetInstantPlaybackTime(before.InstantPlaybackTime));
    EXPECT_FALSE(m_pParam->IsModified());
    m_pParam->Save();
    EXPECT_EQ(0, UserRows());
    EXPECT_TRUE(m_pParam->IsDefault());
}

TEST_F(CSystemParamTest, BadValuesAreRefusedAndChangeNothing)
{
    // A valid time is saved first, so that a refused one can be noticed both in memory and after
    // the restart.
    ASSERT_TRUE(m_pParam->SetSyncTime("08:30:00"));
    m_pParam->Save();
    const SYSTEM_PARAM_DATA before = m_pParam->GetData();

    // Hour 24, minute 60 and second 60 are each one past the end of their range. The others lack
    // the seconds, hold letters, are empty or have a three-digit hour.
    for (const char* time : {"24:00:00", "12:60:00", "12:00:60", "12:00", "ab:cd:ef", "", "123:00:00"})
    {
        SCOPED_TRACE(time);
        EXPECT_FALSE(m_pParam->SetSyncTime(time));
    }
    EXPECT_FALSE(m_pParam->SetVideoFile(""));
    EXPECT_FALSE(m_pParam->SetCaptureFile(""));
    EXPECT_FALSE(m_pParam->SetDeviceConfigFile(""));
    EXPECT_FALSE(m_pParam->SetMotionSoundFile(""));
    EXPECT_FALSE(m_pParam->SetVideoAbnormalSoundFile(""));
    EXPECT_FALSE(m_pParam->SetAlarmInputSoundFile(""));
    EXPECT_FALSE(m_pParam->SetDeviceAbnormalSoundFile(""));

    EXPECT_FALSE(m_pParam->IsModified());
    EXPECT_FALSE(m_pParam->IsVideoFileChanged());
    // Comparing the raw bytes covers all fields at once, including those this test never names.
    EXPECT_EQ(0, std::memcmp(&before, &m_pParam->GetData(), sizeof(before)));
    Restart();
    EXPECT_STREQ("08:30:00", m_pParam->GetData().SyncTime);
}

// A recording's path must fit its clip row whole: a video folder leaving no room for the longest
// recording name (an IPv6 camera's) is refused and changes nothing.
TEST_F(CSystemParamTest, AVideoFolderTooLongForItsRecordingsIsRefused)
{
    // One byte is kept for the terminating zero. The text "fits" is a slash plus room - 1 letters,
    // so exactly room characters; one more letter is refused, while a closing slash is still
    // accepted.
    const size_t room = sizeof(CLIPFILE_DATA::FilePath) - 1 - CSystemParam::kLongestRecordingName;
    const std::string fits = "/" + std::string(room - 1, 'v');
    EXPECT_TRUE(m_pParam->SetVideoFile(fits));
    EXPECT_TRUE(m_pParam->SetVideoFile(fits + "/"));
    EXPECT_FALSE(m_pParam->SetVideoFile(fits + "w"));
    EXPECT_FALSE(m_pParam->SetVideoFile("/" + std::string(200, 'v')));
    EXPECT_EQ(fits + "/", m_pParam->GetData().VideoFile);
}

TEST_F(CSystemParamTest, RestoringDefaultsDropsTheUserRow)
{
    m_pParam->SetLogRetentionTime(7);
    m_pParam->Save();
    ASSERT_EQ(1, UserRows());

    // This change is deliberately left unsaved: RestoreDefault has to discard it together with the
    // saved row, and does so without a call to Save.
    m_pParam->SetPlayPerformance(1);
    m_pParam->RestoreDefault();
    EXPECT_EQ(0, UserRows());
    EXPECT_TRUE(m_pParam->IsDefault());
    EXPECT_FALSE(m_pParam->IsPlayPerformanceChanged());
    EXPECT_EQ(30, m_pParam->GetData().LogRetentionTime);

    // Shut down without a change: still no user row.
    Restart();
    // A modified flag left behind by RestoreDefault would make the shut-down write a row here.
    EXPECT_EQ(0, UserRows());
    EXPECT_TRUE(m_pParam->IsDefault());
}

TEST_F(CSystemParamTest, UnsavedChangesAreSavedAtShutDown)
{
    // Save is not called for either object, so both values can survive only through the shut-down
    // inside Restart.
    m_pParam->SetDisplayScale(2);
    EXPECT_TRUE(m_pEmail->SetSMTPAddr("smtp.example.org"));
    Restart();
    EXPECT_EQ(2, m_pParam->GetData().DisplayScale);
    EXPECT_STREQ("smtp.example.org", m_pEmail->GetData().SMTPAddr);
}

TEST_F(CSystemParamTest, MailSettingsSaveAndRestore)
{
    EXPECT_TRUE(m_pEmail->SetSMTPAddr("mail.example.org"));
    EXPECT_TRUE(m_pEmail->SetSMTPUserName("me"));
    EXPECT_TRUE(m_pEmail->SetSMTPPwd("secret"));
    // An empty recipient is valid, unlike an empty folder or sound file.
    EXPECT_TRUE(m_pEmail->SetEmailTo(""));
    m_pEmail->SetSMTPPort(465);
    m_pEmail->SetSSL(true);
    EXPECT_TRUE(m_pEmail->IsModified());
    m_pEmail->Save();
    // The second Save must not add another row; the count below stays at 1.
    m_pEmail->Save();
    EXPECT_FALSE(m_pEmail->IsModified());
    EXPECT_EQ(1, QueryValue("SELECT COUNT(*) FROM TCfg_Email;"));

    Restart();
    EXPECT_STREQ("mail.example.org", m_pEmail->GetData().SMTPAddr);
    EXPECT_STREQ("secret", m_pEmail->GetData().SMTPPwd);
    EXPECT_EQ(465, m_pEmail->GetData().SMTPPort);
    EXPECT_TRUE(m_pEmail->GetData().IsSSL);

    m_pEmail->RestoreDefault();
    EXPECT_EQ(0, QueryValue("SELECT COUNT(*) FROM TCfg_Email;"));
    EXPECT_EQ(25, m_pEmail->GetData().SMTPPort);
    EXPECT_STREQ("", m_pEmail->GetData().SMTPAddr);
    EXPECT_FALSE(m_pEmail->IsModified());
}

TEST_F(CSystemParamTest, ChangesNeedTheLocalParametersRight)
{
    // Both objects get a saved row that differs from the defaults, so a RestoreDefault that
    // wrongly worked would show as a lost row.
    m_pParam->SetLogRetentionTime(15);
    m_pParam->Save();
    ASSERT_TRUE(m_pEmail->SetSMTPAddr("kept.example.org"));
    m_pEmail->Save();
    const SYSTEM_PARAM_DATA before = m_pParam->GetData();

    // An operator can never hold the right; an administrator only when granted.
    ASSERT_NE(nullptr, Users().AddUser("op", "pw", USER_LEVEL_OPERATOR));
    CUser* pAdmin = Users().AddUser("adm", "pw", USER_LEVEL_ADMINISTRATOR);
    ASSERT_NE(nullptr, pAdmin);
    for (const char* name : {"op", "adm"})
    {
        SCOPED_TRACE(name);
        ASSERT_TRUE(Users().Login(name, "pw"));
        // Setters without a result give no sign of a refusal, so it is proved by the flags, bytes
        // and row counts at the end of the loop.
        m_pParam->SetLogRetentionTime(1);
        m_pParam->SetAutoLogin(true);
        EXPECT_FALSE(m_pParam->SetVideoFile("/elsewhere"));
        EXPECT_FALSE(m_pParam->SetSyncTime("01:02:03"));
        EXPECT_FALSE(m_pParam->SetCOMJoystick(3));
        m_pParam->RestoreDefault();
        EXPECT_FALSE(m_pEmail->SetSMTPAddr("evil.example.org"));
        m_pEmail->SetSMTPPort(2525);
        m_pEmail->RestoreDefault();
        EXPECT_FALSE(m_pParam->IsModified());
        EXPECT_FALSE(m_pEmail->IsModified());
        EXPECT_EQ(0, std::memcmp(&before, &m_pParam->GetData(), sizeof(before)));
        EXPECT_EQ(1, UserRows());
        EXPECT_EQ(1, QueryValue("SELECT COUNT(*) FROM TCfg_Email;"));
    }

    ASSERT_TRUE(Users().Login("root", "pw"));
    // Only a higher user can grant this, as an administrator cannot change his own rights; hence
    // the switch to root and back.
    ASSERT_TRUE(pAdmin->GrantRight(RIGHT_LOCAL_PARAMETERS, -1));
    ASSERT_TRUE(Users().Login("adm", "pw"));
    m_pParam->SetLogRetentionTime(1);
    EXPECT_TRUE(m_pParam->IsModified());

    Restart();
    EXPECT_EQ(1, m_pParam->GetData().LogRetentionTime);
    EXPECT_STREQ("kept.example.org", m_pEmail->GetData().SMTPAddr);
}

TEST_F(CSystemParamTest, DatabaseWithoutParameterRowsStopsLoading)
{
    Mgr().Release();
    // This removes the shipped default row too, leaving Init nothing to fall back on.
    ASSERT_TRUE(ExecuteSQL("DELETE FROM TCfg_SystemParam;"));
    try
    {
        Mgr().Init();
        FAIL() << "loading must stop";
    }
    catch (const CError& e)
    {
        EXPECT_EQ(CError::InconsistentDatabase, e.GetErrorCodeLevel1());
        EXPECT_STREQ(
            "数据库数据异常，CSystemParamDataProcess::Select(struSysParamData, SYSTEM_PARAM_DATA::Default)",
            e.GetErrorMessage());
    }
    // After a failed Init the manager hands out no parameter object, so callers get null instead
    // of half-loaded data.
    EXPECT_EQ(nullptr, Mgr().GetSystemParam());
}

} // namespace
