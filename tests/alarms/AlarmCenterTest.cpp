// The alarm centre: what it drops, holds, refreshes and ends, and whom it tells.

#include "AlarmFixture.h"

#include <stdexcept>

using namespace Vexmira;

namespace
{

CAlarmCenter* Center()
{
    return CSingleton<CAlarmCenter>::GetInstance();
}

class CAlarmCenterTest : public CAlarmFixture
{
protected:
    AlarmInfoPtr Motion(int no, const std::string& strText = "")
    {
        return MakeAlarmInfo<CMotionDetectionAlarmInfo>(
            0, DVRLSH(), ChannelLSH(no), strText.empty() ? "DVR C" + std::to_string(no) : strText);
    }
};

} // namespace

// A motion alarm repeated every 2 s for a minute is told once and ends once, 9 to 11 s after its last
// repetition, with the first object; the tick wraps its 32 bits on the way.
TEST_F(CAlarmCenterTest, ARepeatedAlarmIsToldOnceAndEndsTenSecondsAfterTheLast)
{
    CAlarmRecorder recorder;
    Center()->AddListener(&recorder);
    const AlarmInfoPtr pFirst = Motion(1);
    Center()->ProcessAlarm({pFirst});
    for (int i = 0; i < 30; ++i)
    {
        Pass(2000);
        Center()->ProcessAlarm({Motion(1)});
    }
    EXPECT_EQ((std::vector<std::string>{"+3 DVR C1"}), recorder.Heard());
    uint32_t uWaited = 0;
    while (recorder.Count("-") == 0 && uWaited < 20000)
    {
        Pass(500);
        uWaited += 500;
    }
    EXPECT_GE(uWaited, 9000u);
    EXPECT_LE(uWaited, 11000u);
    ASSERT_EQ(2u, recorder.Objects().size());
    EXPECT_EQ(pFirst.get(), recorder.Objects()[1]);
    EXPECT_EQ(0u, Center()->HeldCount());
}

// Alarms of one channel with different texts are two alarms; a rule alarm is told on every arrival,
// never held, never ended and never replayed.
TEST_F(CAlarmCenterTest, TextsAndRuleAlarms)
{
    CAlarmRecorder recorder;
    Center()->AddListener(&recorder);
    Center()->ProcessAlarm({Motion(2, "DVR C2"), Motion(2, "DVR other")});
    const AlarmInfoPtr pRule =
        MakeAlarmInfo<CVCAIntrusionAlarmInfo>(0, DVRLSH(), ChannelLSH(2), "DVR C2", 5, -1);
    Center()->ProcessAlarm({pRule});
    Center()->ProcessAlarm({pRule});
    EXPECT_EQ(2u, Center()->HeldCount());
    CAlarmRecorder late;
    Center()->AddListener(&late);
    EXPECT_EQ((std::vector<std::string>{"+3 DVR C2", "+3 DVR other"}), late.Heard());
    Pass(11000);
    EXPECT_EQ((std::vector<std::string>{"+3 DVR C2", "+3 DVR other", "+904 DVR C2", "+904 DVR C2",
                                        "-3 DVR C2", "-3 DVR other"}),
              recorder.Heard());
}

// Listeners hear newest first; filters by channel (any sender), by device and by type; registering
// twice changes nothing; a listener that throws does not keep the others from hearing.
TEST_F(CAlarmCenterTest, ListenerOrderFiltersAndFaults)
{
    std::vector<std::string> order;
    std::mutex mtxOrder;
    struct COrdered : CAlarmRecorder
    {
        COrdered(const char* pszName, std::vector<std::string>& order, std::mutex& mutex, bool bThrow)
            : m_pszName(pszName), m_order(order), m_mutex(mutex), m_bThrow(bThrow)
        {
        }
        void OnAlarm(const CAlarmInfo* pAlarm) override
        {
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_order.push_back(m_pszName);
            }
            CAlarmRecorder::OnAlarm(pAlarm);
            if (m_bThrow)
                throw std::runtime_error("listener fault");
        }
        const char* m_pszName;
        std::vector<std::string>& m_order;
        std::mutex& m_mutex;
        bool m_bThrow;
    };
    COrdered x("X", order, mtxOrder, false), y("Y", order, mtxOrder, true), z("Z", order, mtxOrder, false);
    for (CAlarmListener* pListener : {static_cast<CAlarmListener*>(&x), static_cast<CAlarmListener*>(&y),
                                      static_cast<CAlarmListener*>(&z), static_cast<CAlarmListener*>(&x)})
        Center()->AddListener(pListener);
    CAlarmRecorder byChannel(12345, ChannelLSH(3));
    CAlarmRecorder byDevice(DVRLSH(), -1);
    CAlarmRecorder noMotion(-1, -1, 3);
    for (CAlarmListener* pListener :
         {static_cast<CAlarmListener*>(&byChannel), static_cast<CAlarmListener*>(&byDevice),
          static_cast<CAlarmListener*>(&noMotion)})
        Center()->AddListener(pListener);

    Center()->ProcessAlarm({Motion(3), MakeAlarmInfo<CHDDFullAlarmInfo>(0, DVRLSH(), "DVR HDD1"),
                            MakeAlarmInfo<CHDDFullAlarmInfo>(1, 4242, "NVR HDD2")});
    EXPECT_EQ((std::vector<std::string>{"Z", "Y", "X", "Z", "Y", "X", "Z", "Y", "X"}), order);
    EXPECT_EQ((std::vector<std::string>{"+3 DVR C3"}), byChannel.Heard());
    EXPECT_EQ((std::vector<std::string>{"+3 DVR C3", "+1 DVR HDD1"}), byDevice.Heard());
    EXPECT_EQ((std::vector<std::string>{"+1 DVR HDD1", "+1 NVR HDD2"}), noMotion.Heard());
    Center()->EndAllAlarms();
    EXPECT_EQ((std::vector<std::string>{"+1 DVR HDD1", "+1 NVR HDD2", "-1 DVR HDD1", "-1 NVR HDD2"}),
              noMotion.Heard());
    EXPECT_EQ(0u, Center()->HeldCount());

    // A removed listener hears nothing more; one destroyed while registered leaves the list.
    const std::size_t uHeard = byDevice.Heard().size();
    Center()->RemoveListener(&byDevice);
    {
        CAlarmRecorder shortLived;
        Center()->AddListener(&shortLived);
        EXPECT_TRUE(shortLived.IsRegistered());
    }
    Center()->ProcessAlarm({Motion(1)});
    EXPECT_EQ(uHeard, byDevice.Heard().size());
}

// A listener may remove itself, and another, from its own call: the delivery goes on to the rest, the
// removed ones hear nothing more, and a listener may ask the centre for its held count while called.
TEST_F(CAlarmCenterTest, AListenerRemovingItselfFromItsCallLeavesTheOthersHearing)
{
    struct CRemover : CAlarmRecorder
    {
        void OnAlarm(const CAlarmInfo* pAlarm) override
        {
            CAlarmRecorder::OnAlarm(pAlarm);
            m_uHeldSeen = Center()->HeldCount();
            Center()->RemoveListener(this);
            if (m_pOther != nullptr)
                Center()->RemoveListener(m_pOther);
        }
        CAlarmListener* m_pOther = nullptr;
        std::size_t m_uHeldSeen = 0;
    };
    CAlarmRecorder removedByAnother;
    CAlarmRecorder stays;
    CRemover remover;
    remover.m_pOther = &removedByAnother;
    // Alarms still held from before would be told to each listener as it registers.
    Center()->EndAllAlarms();
    // Newest first: the remover is called first, the one it removes would be called last.
    Center()->AddListener(&removedByAnother);
    Center()->AddListener(&stays);
    Center()->AddListener(&remover);
    Center()->ProcessAlarm({Motion(1)});
    Center()->EndAllAlarms();
    EXPECT_EQ((std::vector<std::string>{"+3 DVR C1"}), remover.Heard());
    EXPECT_EQ(1u, remover.m_uHeldSeen);
    EXPECT_EQ((std::vector<std::string>{"+3 DVR C1", "-3 DVR C1"}), stays.Heard());
    EXPECT_TRUE(removedByAnother.Heard().empty());
    EXPECT_FALSE(remover.IsRegistered());
    EXPECT_TRUE(stays.IsRegistered());
}

// Channel alarms of an unknown device or channel, or of a channel no camera shows, are dropped; a
// sender-wide alarm is never looked up.
TEST_F(CAlarmCenterTest, UndeliverableAlarmsAreDropped)
{
    CAlarmRecorder recorder;
    Center()->AddListener(&recorder);
    m_hGroup->RemoveStreamAt(3);
    Center()->ProcessAlarm({MakeAlarmInfo<CMotionDetectionAlarmInfo>(0, 999999, ChannelLSH(1), "gone"),
                            MakeAlarmInfo<CMotionDetectionAlarmInfo>(0, DVRLSH(), 999999, "no channel"),
                            Motion(4, "unshown"), MakeAlarmInfo<CIllegalAccessAlarmInfo>(0, 999999, "sender"),
                            Motion(1)});
    EXPECT_EQ((std::vector<std::string>{"+8 sender", "+3 DVR C1"}), recorder.Heard());
}

// The tick counts whole seconds across a wrap of its 32-bit milliseconds.
TEST_F(CAlarmCenterTest, TickSecondsCrossTheWrap)
{
    m_uTickMs = 0xFFFFF830u; // 2 s before the wrap
    SetAlarmTickSource([this] { return m_uTickMs.load(); });
    // The count goes on from earlier tests: start on a whole second, still before the wrap.
    const uint32_t uBefore = GetTickSeconds();
    while (GetTickSeconds() == uBefore)
        ++m_uTickMs;
    const uint32_t uStart = GetTickSeconds();
    ASSERT_GT(m_uTickMs.load(), 0xFFFFF830u);
    m_uTickMs += 2500;
    EXPECT_EQ(uStart + 2, GetTickSeconds());
    m_uTickMs += 10000;
    EXPECT_EQ(uStart + 12, GetTickSeconds());
}

// The thread sweeps on the injected tick: moving it on is enough, with no real pause to wait out.
TEST_F(CAlarmCenterTest, TheThreadSweepsOnTheInjectedTick)
{
    CAlarmRecorder recorder;
    Center()->AddListener(&recorder);
    ASSERT_TRUE(Center()->Start());
    Center()->ProcessAlarm({Motion(1)});
    // Returns once a sweep has read the tick after it moved on. The count is read before the tick moves:
    // the thread may sweep before this one looks again.
    const auto passOnThread = [this](uint32_t uMs)
    {
        const uint64_t u64Before = Center()->GetStats().m_u64Sweeps;
        m_uTickMs += uMs;
        return WaitUntil([u64Before] { return Center()->GetStats().m_u64Sweeps > u64Before; });
    };
    EXPECT_TRUE(passOnThread(9000));
    EXPECT_EQ(0, recorder.Count("-"));
    EXPECT_TRUE(passOnThread(2000));
    EXPECT_TRUE(WaitUntil([&recorder] { return recorder.Count("-") == 1; }));
    Center()->Stop();
    Center()->RemoveListener(&recorder);
}

TEST_F(CAlarmCenterTest, StartTwiceRunsOneThread)
{
    ASSERT_TRUE(Center()->Start());
    EXPECT_FALSE(Center()->Start());
    Center()->Stop();
    EXPECT_FALSE(Center()->IsRunning());
}
