/*
 * Follows an alarm from a simulated recorder to a blinking camera marker on a map. The simulator
 * raises it, the alarm core counts it and passes it to the relay's receiver, and the relay's
 * signals bring it to the holder, which keeps the texts of each camera. The work is spread over
 * threads, so the tests wait for conditions while events are processed instead of reading results
 * at once. One test follows a single alarm to its end, the other loads the same path from four
 * threads.
 */
#include "Alarm/Core/CAlarmFactoryV30.h"
#include "Alarm/Core/CAlarmMgr.h"
#include "Emap/CCameraNode.h"
#include "Emap/CEMapAlarm.h"
#include "Emap/CEMapAlarmReceiver.h"
#include "Emap/CEMapStreamAlarm.h"
#include "ExceptionMgr/CExceptionMgr.h"
#include "InfoMgr/CEmap.h"
#include "InfoMgr/CEmapMgr.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "Public/Model/CGroupModel.h"
#include "alarms/AlarmFixture.h"

#include <QMenu>
#include <QRegularExpression>
#include <QTest>

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "EmapTestSupport.h"
#include "support/TimeLimitTestSupport.h"

using namespace Vexmira;

namespace
{

// The world's recorder raises alarms; the alarm core hands them to the e-map's receiver on its own
// threads; the group "watch" (four cameras) has a map with camera 1 on it.
class EmapAlarmPathWorld : public CAlarmFixture
{
protected:
    // The services come up before the map and the relay that are used with them. The listener is
    // added before the recorder is armed, so an alarm cannot arrive while nobody listens.
    void SetUp() override
    {
        CAlarmFixture::SetUp();
        CSingleton<CLocalLogMgr>::GetInstance()->Init();
        ASSERT_TRUE(CSingleton<CExceptionMgr>::GetInstance()->Start());
        Alarms()->Init();
        CSingleton<CEmapMgr>::GetInstance()->Init();
        const auto hMap = CSingleton<CEmapMgr>::GetInstance()->AddEmap(m_hGroup, "/tmp/watch.png");
        ASSERT_FALSE(hMap.IsEmpty());
        m_model.AddGroup(m_hGroup);
        m_pHolder = std::make_unique<CEMapStreamAlarm>(&m_model);
        m_pRelay = std::make_unique<CEMapAlarm>();
        QObject::connect(m_pRelay.get(), &CEMapAlarm::SendAlarmSignal, m_pHolder.get(),
                         &CEMapStreamAlarm::ProcessAlarm);
        QObject::connect(m_pRelay.get(), &CEMapAlarm::SendCleanAlarmSignal, m_pHolder.get(),
                         &CEMapStreamAlarm::OnCleanHotspotAlarm);
        Alarms()->AddAlarmListener(m_pRelay->GetReceiver());
        ASSERT_FALSE(Alarms()->ArmDevice(m_hDVR).IsEmpty());
        std::vector<CHandle<CStream>> streams;
        m_hGroup->GetStreams(streams);
        m_hCamera1 = streams.at(0);
        // Made under the map picture, which owns it as its parent item; nothing here deletes it.
        m_pNode = new CCameraNode(&m_scene.view, m_scene.pMap);
        m_pNode->SetEditMode(false);
        m_pNode->SetStream(m_hCamera1);
        m_pHolder->AddCameraNode(m_pNode);
        m_pNode->SetStreamAlarm(m_pHolder.get());
    }

    // The relay goes before the holder its signals are sent to. The alarm core then ends before
    // the map, exception and log services.
    void TearDown() override
    {
        m_pRelay.reset();
        m_pHolder.reset();
        Alarms()->Fini();
        CSingleton<CEmapMgr>::GetInstance()->Release();
        CSingleton<CExceptionMgr>::GetInstance()->Stop();
        CSingleton<CLocalLogMgr>::GetInstance()->Release();
        CAlarmFixture::TearDown();
    }

    // Raises an alarm of the record type on the world's recorder and waits until the factory took it.
    void Raise(int iType, std::vector<int> channels, std::vector<int> disks = {})
    {
        QuadrelSim::RaisedAlarm alarm;
        alarm.command = 0x4000;
        alarm.type = iType;
        alarm.channels = std::move(channels);
        alarm.disks = std::move(disks);
        // Read before raising: a count taken afterwards might already include this alarm, and the
        // wait below would then run to its limit.
        const uint64_t u64Before = Alarms()->GetFactory().GetStats().m_u64Handled;
        ASSERT_GT(QuadrelSim::RaiseAlarm(m_iWorldDVR, alarm), 0);
        QuadrelSim::SettleAlarms();
        // Only the factory's count is awaited here. The marker and the texts change later, so
        // callers wait for those themselves.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return Alarms()->GetFactory().GetStats().m_u64Handled > u64Before; }, TimeLimit(5000)));
    }

    QStringList Alarms1() const
    {
        QStringList alarms;
        m_pHolder->GetAlarms(m_hCamera1, alarms);
        return alarms;
    }

    CGroupModel m_model;
    EmapSceneFixture m_scene;
    std::unique_ptr<CEMapStreamAlarm> m_pHolder;
    std::unique_ptr<CEMapAlarm> m_pRelay;
    CHandle<CStream> m_hCamera1;
    CCameraNode* m_pNode = nullptr;
};

TEST_F(EmapAlarmPathWorld, MotionBlinksItsCameraUntilItEndsAndHddFullChangesNothing)
{
    // An ASSERT inside Raise leaves only Raise, so this wrapper is what stops the test. Type 3 on
    // channel 0 is motion on camera 1.
    ASSERT_NO_FATAL_FAILURE(Raise(3, {0}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_pNode->IsAlarmOn(); }, TimeLimit(5000)));
    ASSERT_EQ(Alarms1().size(), 1);
    EXPECT_TRUE(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d Motion").match(Alarms1()[0]).hasMatch())
        << Alarms1()[0].toStdString();
    EXPECT_EQ(m_pNode->AlarmListMenu()->actions()[0]->text(), Alarms1()[0]);

    // Type 1 comes with a disk and no channel, so the camera's list must stay at one text.
    ASSERT_NO_FATAL_FAILURE(Raise(1, {}, {1}));
    QCoreApplication::processEvents();
    EXPECT_EQ(Alarms1().size(), 1);

    // Held 10 s after it last occurred, then ended by the centre's sweep.
    Pass(9000);
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_pNode->IsAlarmOn());
    // 9 s is still within the 10 s hold; 9 + 2 = 11 s is past it, and the marker stops.
    Pass(2000);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m_pNode->IsAlarmOn(); }, TimeLimit(5000)));
    EXPECT_TRUE(Alarms1().isEmpty());
}

// Four world threads raise motion on the group's four cameras at once; each camera gets its texts, and
// only the marker on the map blinks.
TEST_F(EmapAlarmPathWorld, MotionFromFourWorldThreadsReachesEveryCamera)
{
    // Baseline for the whole batch: 4 threads with 25 alarms each make the 100 awaited below.
    const uint64_t u64Before = Alarms()->GetFactory().GetStats().m_u64Handled;
    std::atomic<int> iRaised{0};
    std::vector<std::thread> threads;
    for (int iChannel = 0; iChannel < 4; ++iChannel)
    {
        threads.emplace_back(
            [this, iChannel, &iRaised]
            {
                for (int i = 0; i < 25; ++i)
                {
                    QuadrelSim::RaisedAlarm alarm;
                    alarm.command = 0x4000;
                    alarm.type = 3;
                    alarm.channels = {iChannel};
                    // Counted here and checked after the join, so a refused alarm shows as a wrong
                    // total and not as a timeout further on.
                    iRaised += QuadrelSim::RaiseAlarm(m_iWorldDVR, alarm) > 0 ? 1 : 0;
                }
            });
    }
    for (std::thread& thread : threads)
    {
        thread.join();
    }
    ASSERT_EQ(iRaised.load(), 100);
    QuadrelSim::SettleAlarms();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return Alarms()->GetFactory().GetStats().m_u64Handled >= u64Before + 100; }, TimeLimit(10000)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_pNode->IsAlarmOn(); }, TimeLimit(5000)));
    std::vector<CHandle<CStream>> streams;
    m_hGroup->GetStreams(streams);
    ASSERT_EQ(streams.size(), 4u);
    for (const CHandle<CStream>& hStream : streams)
    {
        QStringList alarms;
        // Polled for each camera, because the factory's count can be complete before the holder
        // has the texts.
        EXPECT_TRUE(QTest::qWaitFor(
            [&]
            {
                // Emptied on every poll, so the checks below see only the latest answer.
                alarms.clear();
                m_pHolder->GetAlarms(hStream, alarms);
                return !alarms.isEmpty();
            },
            TimeLimit(5000)));
        // 25 alarms were raised for each camera, yet no more than three texts may be listed.
        EXPECT_LE(alarms.size(), 3);
        for (const QString& strAlarm : alarms)
        {
            EXPECT_TRUE(strAlarm.contains("Motion")) << strAlarm.toStdString();
        }
    }
}

} // namespace
