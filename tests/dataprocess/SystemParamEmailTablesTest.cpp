/*
 * Checks how the system-parameter and mail-settings classes store their records, from the first
 * save through updates and deletes to failed statements. The parameter table holds a defaults row
 * (ConfigType 0) beside an optional user row (ConfigType 1); Save and DeleteUserRow touch the
 * latter alone. Mail settings are a single row whose password is stored in changed form. Expected
 * records come from the fixture's static builders, and raw SQL confirms what the classes put in
 * the tables.
 */
#include "DataProcess/CEmailDataProcess.h"
#include "DataProcess/CSystemParamDataProcess.h"
#include "TableTestSupport.h"

#include <cstring>

using namespace Vexmira;
using namespace TableTest;

namespace
{

class CSystemParamEmailTablesTest : public CDataProcessTest
{
protected:
    // Several values differ from the defaults row, such as 20 against 5 for TVWallCycleTime and
    // 300 against 180 for InstantPlaybackTime, so a read of the wrong row shows up.
    static SYSTEM_PARAM_DATA UserParams()
    {
        SYSTEM_PARAM_DATA in;
        in.TVWallCycleTime = 20;
        in.LogRetentionTime = 7;
        in.PictureQuality = 2;
        in.PlaybackPriority = 1;
        in.IsEnableToolBar = false;
        in.IsAutoStart = true;
        in.IsAutoLogin = false;
        Set(in.VideoFile, "/home/o'neil/video/");
        Set(in.CaptureFile, kQuoted);
        Set(in.DeviceConfigFile, FullWidthText(sizeof(in.DeviceConfigFile)));
        // Set cuts this text on the way in, so the record already holds the shortened form that a
        // read must return.
        Set(in.MotionSoundFile, OverWidthText(sizeof(in.MotionSoundFile)));
        Set(in.VideoAbnormalSoundFile, "v.wav");
        Set(in.AlarmInputSoundFile, "a.wav");
        Set(in.DeviceAbnormalSoundFile, "d.wav");
        in.ConfigType = SYSTEM_PARAM_DATA::Default; // ignored: only the user's row is written
        in.DatabaseVersion = 7;                     // never written
        in.NetworkPerformance = 2;
        in.PlayPerformance = 1;
        in.DisplayScale = 2;
        in.IsAutoSyncTime = true;
        Set(in.SyncTime, "23:45:01");
        in.IsResumePreview = true;
        in.InstantPlaybackTime = 300;
        in.COMJoystick = 3;
        return in;
    }

    // Leaves out ConfigType and DatabaseVersion, which Save does not take from the record:
    // UserParams says Default and 7, while the stored row reads User and 0.
    static void ExpectSameRow(const SYSTEM_PARAM_DATA& got, const SYSTEM_PARAM_DATA& in)
    {
        EXPECT_EQ(got.TVWallCycleTime, in.TVWallCycleTime);
        EXPECT_EQ(got.LogRetentionTime, in.LogRetentionTime);
        EXPECT_EQ(got.PictureQuality, in.PictureQuality);
        EXPECT_EQ(got.PlaybackPriority, in.PlaybackPriority);
        EXPECT_EQ(got.IsEnableToolBar, in.IsEnableToolBar);
        EXPECT_EQ(got.IsAutoStart, in.IsAutoStart);
        EXPECT_EQ(got.IsAutoLogin, in.IsAutoLogin);
        EXPECT_EQ(Text(got.VideoFile), Text(in.VideoFile));
        EXPECT_EQ(Text(got.CaptureFile), Text(in.CaptureFile));
        EXPECT_EQ(Text(got.DeviceConfigFile), Text(in.DeviceConfigFile));
        EXPECT_EQ(Text(got.MotionSoundFile), Text(in.MotionSoundFile));
        EXPECT_EQ(Text(got.VideoAbnormalSoundFile), Text(in.VideoAbnormalSoundFile));
        EXPECT_EQ(Text(got.AlarmInputSoundFile), Text(in.AlarmInputSoundFile));
        EXPECT_EQ(Text(got.DeviceAbnormalSoundFile), Text(in.DeviceAbnormalSoundFile));
        EXPECT_EQ(got.NetworkPerformance, in.NetworkPerformance);
        EXPECT_EQ(got.PlayPerformance, in.PlayPerformance);
        EXPECT_EQ(got.DisplayScale, in.DisplayScale);
        EXPECT_EQ(got.IsAutoSyncTime, in.IsAutoSyncTime);
        EXPECT_EQ(Text(got.SyncTime), Text(in.SyncTime));
        EXPECT_EQ(got.IsResumePreview, in.IsResumePreview);
        EXPECT_EQ(got.InstantPlaybackTime, in.InstantPlaybackTime);
        EXPECT_EQ(got.COMJoystick, in.COMJoystick);
    }

    static EMAIL_DATA Mail(const std::string& password)
    {
        EMAIL_DATA in;
        Set(in.SMTPAddr, "smtp.example.org");
        in.SMTPPort = 465;
        Set(in.SMTPUserName, "o'neil");
        Set(in.SMTPPwd, password);
        Set(in.EmailFrom, kQuoted);
        Set(in.EmailTo, FullWidthText(sizeof(in.EmailTo)));
        in.IsSSL = true;
        return in;
    }
};

TEST_F(CSystemParamEmailTablesTest, DefaultsRowAndMissingUserRow)
{
    SYSTEM_PARAM_DATA out;
    out.isSwitch = 1;
    out.WindowNum = 9;
    ASSERT_TRUE(CSystemParamDataProcess::Select(out, SYSTEM_PARAM_DATA::Default));
    EXPECT_EQ(out.ConfigType, SYSTEM_PARAM_DATA::Default);
    EXPECT_EQ(out.TVWallCycleTime, 5);
    EXPECT_EQ(out.LogRetentionTime, 30);
    EXPECT_TRUE(out.IsEnableToolBar);
    EXPECT_FALSE(out.IsAutoLogin);
    EXPECT_EQ(out.DatabaseVersion, 100020000);
    EXPECT_EQ(Text(out.SyncTime), "00:00:00");
    EXPECT_EQ(out.InstantPlaybackTime, 180);
    // The window-switch values are not part of the row.
    EXPECT_EQ(out.isSwitch, 1);
    EXPECT_EQ(out.WindowNum, 9);

    // No user row: the whole record is zero bytes.
    EXPECT_FALSE(CSystemParamDataProcess::Select(out, SYSTEM_PARAM_DATA::User));
    // The comparison covers the whole record byte for byte, so isSwitch and WindowNum, which a
    // found row leaves alone, must be cleared as well when no row exists. Padding counts too,
    // since memcmp looks at it.
    const SYSTEM_PARAM_DATA zero = []
    {
        SYSTEM_PARAM_DATA record;
        std::memset(static_cast<void*>(&record), 0, sizeof(record));
        return record;
    }();
    EXPECT_EQ(std::memcmp(&out, &zero, sizeof(out)), 0);
}

TEST_F(CSystemParamEmailTablesTest, SaveInsertsTheUserRowOnceThenUpdatesIt)
{
    // Taken before a user row exists; after two saves and a delete of the user row the dump must
    // match it again.
    const std::string defaults = DumpTable(NetSysPath(), "TCfg_SystemParam");
    SYSTEM_PARAM_DATA in = UserParams();
    EXPECT_EQ(Text(in.MotionSoundFile), OverWidthKept(sizeof(in.MotionSoundFile)));
    ASSERT_TRUE(CSystemParamDataProcess::Save(in));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TCfg_SystemParam WHERE ConfigType = 1;"), "1");

    SYSTEM_PARAM_DATA out;
    ASSERT_TRUE(CSystemParamDataProcess::Select(out, SYSTEM_PARAM_DATA::User));
    ExpectSameRow(out, in);
    EXPECT_EQ(out.ConfigType, SYSTEM_PARAM_DATA::User);
    EXPECT_EQ(out.DatabaseVersion, 0);
    EXPECT_EQ(Scalar("SELECT CaptureFile FROM TCfg_SystemParam WHERE ConfigType = 1;"), kQuoted);
    // typeof names the storage class, so it would expose a number kept as text.
    EXPECT_EQ(Scalar("SELECT typeof(PlaybackPriority) FROM TCfg_SystemParam WHERE ConfigType = 1;"),
              "integer");

    // Changes a number, a text and a flag; the second Save must find the existing row and update
    // it, keeping the count at 1.
    in.LogRetentionTime = 90;
    Set(in.VideoFile, "/srv/'video'/");
    in.IsAutoSyncTime = false;
    ASSERT_TRUE(CSystemParamDataProcess::Save(in));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TCfg_SystemParam WHERE ConfigType = 1;"), "1");
    ASSERT_TRUE(CSystemParamDataProcess::Select(out, SYSTEM_PARAM_DATA::User));
    ExpectSameRow(out, in);

    // The defaults row is never written.
    ASSERT_TRUE(CSystemParamDataProcess::DeleteUserRow());
    EXPECT_FALSE(CSystemParamDataProcess::Select(out, SYSTEM_PARAM_DATA::User));
    EXPECT_EQ(DumpTable(NetSysPath(), "TCfg_SystemParam"), defaults);
}

TEST_F(CSystemParamEmailTablesTest, LongerSyncTimeReadsAsItsFirstEightCharacters)
{
    // Raw SQL is used because Save writes just the user row. The stored text has 12 characters, of
    // which 12:34:56 survives.
    ASSERT_TRUE(ExecuteSQL("UPDATE TCfg_SystemParam SET SyncTime = '12:34:56.789' WHERE ConfigType = 0;"));
    SYSTEM_PARAM_DATA out;
    ASSERT_TRUE(CSystemParamDataProcess::Select(out, SYSTEM_PARAM_DATA::Default));
    EXPECT_EQ(Text(out.SyncTime), "12:34:56");
}

TEST_F(CSystemParamEmailTablesTest, MailSettingsKeepOneRowAndASealedPassword)
{
    // Filled beforehand so that a miss has something to reset: the port must go from 465 back to
    // 25.
    EMAIL_DATA out = Mail("x");
    EXPECT_FALSE(CEmailDataProcess::Select(out));
    EXPECT_EQ(out.SMTPPort, 25);
    EXPECT_EQ(Text(out.SMTPAddr), "");
    EXPECT_EQ(Text(out.SMTPPwd), "");

    // Fills the field to its last usable byte: sizeof minus 4 letters plus a three-byte character
    // leaves one byte for the terminator.
    const std::string password = FullWidthText(sizeof(out.SMTPPwd));
    EMAIL_DATA in = Mail(password);
    ASSERT_TRUE(CEmailDataProcess::Save(in));
    Set(in.SMTPPwd, "s3cr'et");
    in.SMTPPort = 587;
    ASSERT_TRUE(CEmailDataProcess::Save(in));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TCfg_Email;"), "1");

    ASSERT_TRUE(CEmailDataProcess::Select(out));
    EXPECT_EQ(Text(out.SMTPAddr), "smtp.example.org");
    EXPECT_EQ(out.SMTPPort, 587);
    EXPECT_EQ(Text(out.SMTPUserName), "o'neil");
    EXPECT_EQ(Text(out.SMTPPwd), "s3cr'et");
    EXPECT_EQ(Text(out.EmailFrom), kQuoted);
    EXPECT_EQ(Text(out.EmailTo), FullWidthText(sizeof(out.EmailTo)));
    EXPECT_TRUE(out.IsSSL);

    const std::string stored = Scalar("SELECT SMTPPwd FROM TCfg_Email;");
    EXPECT_FALSE(stored.empty());
    // The prefix s3cr stands before the apostrophe, so quote doubling could not hide a password
    // stored as plain text.
    EXPECT_EQ(stored.find("s3cr"), std::string::npos);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TCfg_Email WHERE instr(SMTPPwd, 's3cr') > 0;"), "0");

    // A full-width multi-byte password survives sealing.
    Set(in.SMTPPwd, password);
    ASSERT_TRUE(CEmailDataProcess::Save(in));
    ASSERT_TRUE(CEmailDataProcess::Select(out));
    EXPECT_EQ(Text(out.SMTPPwd), password);

    ASSERT_TRUE(CEmailDataProcess::DeleteAll());
    // out still holds the last mail read, with port 587, so the defaults below must come from this
    // failed select.
    EXPECT_FALSE(CEmailDataProcess::Select(out));
    EXPECT_EQ(out.SMTPPort, 25);
    EXPECT_EQ(Text(out.SMTPPwd), "");
    EXPECT_FALSE(out.IsSSL);
}

TEST_F(CSystemParamEmailTablesTest, FailedStatementsAreReportedAndLoseNothing)
{
    // The failure helper demands a non-empty table. TCfg_SystemParam already has its defaults row,
    // but the mail table starts empty.
    ASSERT_TRUE(CEmailDataProcess::Save(Mail("kept")));
    CRecordingErrorHandler& handler = HandleErrors(true);
    const std::vector<WriteCase> cases = {
        {"first save", "TCfg_SystemParam", [] { return CSystemParamDataProcess::Save(UserParams()); }},
        {"mail save", "TCfg_Email", [] { return CEmailDataProcess::Save(Mail("new")); }},
        {"mail delete", "TCfg_Email", [] { return CEmailDataProcess::DeleteAll(); }},
    };
    for (const WriteCase& c : cases)
        ExpectFailuresAreReportedAndLoseNothing(handler, NetSysPath(), c);

    // With a user row stored, neither a failed update nor a failed delete loses it.
    HandleErrors(true);
    // The helper's refusing triggers stay on the table after the first round and would block the
    // save that sets up the user row. The helper creates them again for the cases below.
    ASSERT_TRUE(ExecuteSQL("DROP TRIGGER vx_refuse_INSERT_TCfg_SystemParam;"));
    ASSERT_TRUE(ExecuteSQL("DROP TRIGGER vx_refuse_UPDATE_TCfg_SystemParam;"));
    ASSERT_TRUE(ExecuteSQL("DROP TRIGGER vx_refuse_DELETE_TCfg_SystemParam;"));
    ASSERT_TRUE(CSystemParamDataProcess::Save(UserParams()));
    // With the user row present, Save has a row to update, unlike the first save above, which had
    // to insert one.
    const std::vector<WriteCase> userRow = {
        {"second save", "TCfg_SystemParam",
         [] { return CSystemParamDataProcess::Save(SYSTEM_PARAM_DATA()); }},
        {"user row delete", "TCfg_SystemParam", [] { return CSystemParamDataProcess::DeleteUserRow(); }},
    };
    for (const WriteCase& c : userRow)
        ExpectFailuresAreReportedAndLoseNothing(handler, NetSysPath(), c);

    // Without a handler the error reaches the caller.
    handler.m_bAnswer = false;
    // The delete still fails because the refusing triggers on TCfg_Email were not dropped; with
    // m_bAnswer false that failure surfaces as a CError instead of a false result.
    EXPECT_THROW(CEmailDataProcess::DeleteAll(), CError);
}

} // namespace
