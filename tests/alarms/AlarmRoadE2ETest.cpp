// One alarm's road on the world clock: an armed encoder logs in and opens its channel, a motion alarm
// reaches the listeners and the local alarm log once however often it repeats, ends 10 s after the
// last repetition, a broken link logs the encoder out and closes the channel until it logs in again,
// and disarming or deleting the encoder closes its channel.

#include "Alarm/Core/CAlarmFactoryV30.h"
#include "AlarmFixture.h"
#include "DataProcess/DataProcessHelper.h"
#include "ExceptionMgr/CExceptionMgr.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "ModuleCore/CAlarmAppLog.h"

#include <functional>

using namespace Vexmira;

namespace
{

int AlarmLogRows()
{
    int iCount = 0;
    QueryRows("SELECT COUNT(*) FROM TLog_Alarm;", {},
              [&iCount](const CSQLite3Recordset& rs) { iCount = rs.GetInt(0); });
    return iCount;
}

class AlarmRoadE2E : public CAlarmFixture
{
protected:
    void SetUp() override
    {
        CAlarmFixture::SetUp();
        CSingleton<CLocalLogMgr>::GetInstance()->Init();
        ExecuteSQL("DELETE FROM TLog_Alarm;");
        ASSERT_TRUE(CSingleton<CExceptionMgr>::GetInstance()->Start());
        Alarms()->Init();
        Alarms()->AddAlarmListener(&m_log);
        Alarms()->AddAlarmListener(&m_recorder);
        // The centre counts the world's time.
        QuadrelSim::PauseClock();
        SetAlarmTickSource([] { return static_cast<uint32_t>(QuadrelSim::Now()); });
    }
    void TearDown() override
    {
        Alarms()->RemoveAlarmListener(&m_recorder);
        Alarms()->RemoveAlarmListener(&m_log);
        Alarms()->Fini();
        CSingleton<CExceptionMgr>::GetInstance()->Stop();
        CSingleton<CLocalLogMgr>::GetInstance()->Release();
        QuadrelSim::ResumeClock();
        CAlarmFixture::TearDown();
    }

    // Raises motion on camera 1; the logins it went to, once the factory has handled it.
    int Motion()
    {
        QuadrelSim::RaisedAlarm alarm;
        alarm.command = 0x4000;
        alarm.type = 3;
        alarm.channels = {0};
        const uint64_t u64Before = Alarms()->GetFactory().GetStats().m_u64Handled;
        const int iSent = QuadrelSim::RaiseAlarm(m_iWorldDVR, alarm);
        QuadrelSim::SettleAlarms();
        if (iSent > 0)
            EXPECT_TRUE(
                WaitUntil([&] { return Alarms()->GetFactory().GetStats().m_u64Handled > u64Before; }));
        return iSent;
    }

    CAlarmAppLog m_log;
    CAlarmRecorder m_recorder;
};

} // namespace

TEST_F(AlarmRoadE2E, FromTheWorldToTheAlarmLogAndBack)
{
    // Armed while logged out: the login opens the channel.
    m_hDVR->Logout();
    ASSERT_FALSE(Alarms()->ArmDevice(m_hDVR).IsEmpty());
    QuadrelSim::ClearJournal();
    ASSERT_TRUE(m_hDVR->Login());
    EXPECT_EQ(1, QuadrelSim::CountCalls("QDR_SetupAlarmChan_V41"));
    ASSERT_TRUE(QuadrelSim::IsAlarmChannelOpen(m_hDVR->GetUserID()));

    // One alarm, one row; a minute of repetitions adds nothing; it ends once, after 10 s.
    ASSERT_EQ(1, Motion());
    EXPECT_TRUE(WaitUntil([] { return AlarmLogRows() == 1; }));
    for (int i = 0; i < 30; ++i)
    {
        QuadrelSim::AdvanceClock(2000);
        ASSERT_EQ(1, Motion());
    }
    EXPECT_EQ((std::vector<std::string>{"+3 DVR C1"}), m_recorder.Heard());
    // The centre's thread sweeps on the world clock: its first sweep at 9 s ends nothing yet. The count is
    // read before the clock moves, since that sweep may come before this thread looks again.
    const uint64_t u64Sweeps = CAlarmCenter::GetInstance()->GetStats().m_u64Sweeps;
    QuadrelSim::AdvanceClock(9000);
    EXPECT_TRUE(
        WaitUntil([u64Sweeps] { return CAlarmCenter::GetInstance()->GetStats().m_u64Sweeps > u64Sweeps; }));
    EXPECT_EQ(0, m_recorder.Count("-"));
    QuadrelSim::AdvanceClock(2000);
    EXPECT_TRUE(WaitUntil([this] { return m_recorder.Count("-") == 1; }));
    EXPECT_EQ(1, AlarmLogRows());

    // A broken link: logged out at once, the channel closed, alarms meanwhile go nowhere; the next login
    // opens it again.
    const int32_t iBroken = m_hDVR->GetUserID();
    const int64_t iWorldAtDrop = QuadrelSim::Now();
    ASSERT_TRUE(QuadrelSim::DropConnection(iBroken));
    EXPECT_TRUE(WaitUntil([this] { return !m_hDVR->IsLogin(); }));
    // The world's clock stood still: the report itself logged it out, no timed sweep.
    EXPECT_EQ(iWorldAtDrop, QuadrelSim::Now());
    EXPECT_FALSE(QuadrelSim::IsAlarmChannelOpen(iBroken));
    EXPECT_EQ(0, Motion());
    ASSERT_TRUE(m_hDVR->Login()); // what the login sweep does for every object not logged in
    EXPECT_TRUE(QuadrelSim::IsAlarmChannelOpen(m_hDVR->GetUserID()));
    EXPECT_EQ(1, Motion());

    // Disarmed: nothing is delivered any more.
    ASSERT_TRUE(Alarms()->DisarmDevice(m_hDVR));
    EXPECT_EQ(0, Motion());

    // Deleting an armed encoder, as the device list does, closes its channel.
    ASSERT_FALSE(Alarms()->ArmDevice(m_hDVR).IsEmpty());
    const int32_t iUser = m_hDVR->GetUserID();
    ASSERT_TRUE(QuadrelSim::IsAlarmChannelOpen(iUser));
    Alarms()->RemoveDeviceGuard(m_hDVR);
    Manager()->DeleteDevice(m_hDVR);
    EXPECT_FALSE(QuadrelSim::IsAlarmChannelOpen(iUser));
    EXPECT_EQ(0, QuadrelSim::AlarmChannelCount());
}
