/*
 * Drives alarms into CEMapStreamAlarm, the holder, and checks what it keeps for each camera and
 * what the camera and region nodes on a map then show. An alarm enters either through the
 * CEMapAlarm relay, called from other threads and connected by signals, or straight through
 * ProcessAlarm. The holder finds cameras through the group model, so the fixture fills groups,
 * maps and model before it creates the holder. Nodes must be registered with the holder to blink,
 * and may be added before or after the alarm.
 */
#include "Alarm/Core/CAlarmInfo.h"
#include "Alarm/Core/CAlarmInfoMemPoolBase.h"
#include "BusinessRelated/StreamQueries.h"
#include "Emap/CCameraNode.h"
#include "Emap/CEMapAlarm.h"
#include "Emap/CEMapAlarmReceiver.h"
#include "Emap/CEMapStreamAlarm.h"
#include "Emap/CHotRegionNode.h"
#include "InfoMgr/CEmap.h"
#include "InfoMgr/CEmapMgr.h"
#include "InfoMgr/CHotSpot.h"
#include "InfoMgr/CHotZone.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "Public/Model/CGroupModel.h"
#include "Public/UiUtilities.h"
#include "infomgr/GroupTestFixture.h"
#include "infomgr/RootSignIn.h"

#include <QDateTime>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "EmapTestSupport.h"
#include "support/TimeLimitTestSupport.h"

using namespace Vexmira;

namespace
{

// An alarm with a fixed type and type name, so that only device, channel and time vary. The tests
// build it on the stack, so a receiver must not hold its address after the call returns.
class CTestAlarm : public CAlarmInfo, public CAlarmInfoMemPoolBase<CTestAlarm>
{
public:
    CTestAlarm(int32_t deviceLSH, int32_t channelLSH, int64_t time)
        : CAlarmInfo(SOURCE_DEVICE, deviceLSH, "dev", time), m_iChannelLSH(channelLSH)
    {
    }
    int32_t GetType() const override { return 1; }
    int32_t GetChannelLSH() const override { return m_iChannelLSH; }
    const char* GetTypeName() const override { return "Motion detection alarm"; }
    CAlarmInfo* Clone() const override { return CloneObject(*this); }

private:
    int32_t m_iChannelLSH;
};

// Keeps the menu's own order, which the tests rely on to check that the newest alarm comes first.
QStringList MenuTexts(const QMenu* pMenu)
{
    QStringList texts;
    const QList<QAction*> actions = pMenu->actions();
    for (const QAction* pAction : actions)
    {
        texts << pAction->text();
    }
    return texts;
}

// Lobby (two cameras) has map A, Gate (one camera) map B, Yard (one camera) none; a region on A leads
// to B, and a region on B back to A.
class EmapAlarmPath : public CGroupFixture
{
protected:
    // The order matters: cameras must be in their groups before hot spots can name them, and both
    // maps must exist before the regions, since each region stores the other map's LSH.
    void SetUp() override
    {
        CGroupFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(m_root.SignIn());
        const auto channels = ChannelsOf(AddHandDevice("dev", 4));
        m_hLobby = Groups()->AddGroup("Lobby");
        m_hGate = Groups()->AddGroup("Gate");
        m_hYard = Groups()->AddGroup("Yard");
        m_lobby = {m_hLobby->AddStream(channels[0], APPEND), m_hLobby->AddStream(channels[1], APPEND)};
        m_hGateCam = m_hGate->AddStream(channels[2], APPEND);
        m_hYardCam = m_hYard->AddStream(channels[3], APPEND);
        Maps()->Init();
        m_hMapA = Maps()->AddEmap(m_hLobby, "/tmp/a.png");
        m_hMapB = Maps()->AddEmap(m_hGate, "/tmp/b.png");
        ASSERT_FALSE(m_hMapA.IsEmpty() || m_hMapB.IsEmpty());
        ASSERT_FALSE(m_hMapA->AddHotSpot(m_lobby[1]).IsEmpty());
        ASSERT_FALSE(m_hMapB->AddHotSpot(m_hGateCam).IsEmpty());
        m_hZoneAB = m_hMapA->AddHotZone("To gate", 0, 0, -1, 0, m_hMapB->GetInfo().LSH);
        m_hZoneBA = m_hMapB->AddHotZone("To lobby", 0, 0, -1, 0, m_hMapA->GetInfo().LSH);
        // Locked scale is the view mode here: a region shows the alarms of a linked map only while
        // that map is locked.
        m_hMapA->SetLockScale(true);
        m_hMapB->SetLockScale(true);
        for (const auto& hGroup : {m_hLobby, m_hGate, m_hYard})
        {
            m_model.AddGroup(hGroup);
        }
        m_pHolder = std::make_unique<CEMapStreamAlarm>(&m_model);
    }

    // The holder goes first, while the maps, groups and model it works with still exist.
    void TearDown() override
    {
        m_pHolder.reset();
        Maps()->Release();
        CSingleton<CLocalLogMgr>::GetInstance()->Release();
        CGroupFixture::TearDown();
    }

    static CEmapMgr* Maps() { return CSingleton<CEmapMgr>::GetInstance(); }

    // Builds what the relay would send: the device and channel that identify the camera, and the
    // text by which a later clean finds the same alarm again.
    static EMAP_AlARM_INFO Info(const CHandle<CStream>& hStream, const QString& strText)
    {
        EMAP_AlARM_INFO info;
        g_GetDeviceAndChannelLSH(info.DeviceLSH, info.ChannelLSH, hStream);
        info.AlarmText = strText;
        return info;
    }

    QStringList Alarms(const CHandle<CStream>& hStream) const
    {
        QStringList alarms;
        m_pHolder->GetAlarms(hStream, alarms);
        return alarms;
    }

    // The node has its stream before the holder receives it. When alarms are already kept for that
    // camera, the new node is expected to show them at once.
    CCameraNode* ShowCamera(const CHandle<CStream>& hStream)
    {
        auto* pNode = new CCameraNode(&m_scene.view, m_scene.pMap);
        pNode->SetEditMode(false);
        pNode->SetStream(hStream);
        m_pHolder->AddCameraNode(pNode);
        pNode->SetStreamAlarm(m_pHolder.get());
        return pNode;
    }

    CHotRegionNode* ShowRegion(const CHandle<CHotZone>& hZone)
    {
        auto* pNode = new CHotRegionNode(&m_scene.view, m_scene.pMap);
        pNode->SetEditMode(false);
        pNode->SetHotZone(hZone);
        pNode->SetPage(&m_scene.page);
        m_pHolder->AddHotRegionNode(pNode);
        pNode->SetStreamAlarm(m_pHolder.get());
        return pNode;
    }

    CRootSignIn m_root;
    CHandle<CGroup> m_hLobby, m_hGate, m_hYard;
    std::vector<CHandle<CStream>> m_lobby;
    CHandle<CStream> m_hGateCam, m_hYardCam;
    CHandle<CEmap> m_hMapA, m_hMapB;
    CHandle<CHotZone> m_hZoneAB, m_hZoneBA;
    CGroupModel m_model;
    EmapSceneFixture m_scene;
    // Built on the address of m_model, hence declared after it and destroyed before it.
    std::unique_ptr<CEMapStreamAlarm> m_pHolder;
};

TEST_F(EmapAlarmPath, AnAlarmFromTheCoreBlinksItsCameraWithItsTimeAndType)
{
    CCameraNode* pNode = ShowCamera(m_lobby[1]);
    CEMapAlarm relay;
    QObject::connect(&relay, &CEMapAlarm::SendAlarmSignal, m_pHolder.get(), &CEMapStreamAlarm::ProcessAlarm);
    QObject::connect(&relay, &CEMapAlarm::SendCleanAlarmSignal, m_pHolder.get(),
                     &CEMapStreamAlarm::OnCleanHotspotAlarm);
    // Only the two LSH values are used; the text is left for the relay to build from the alarm.
    const EMAP_AlARM_INFO target = Info(m_lobby[1], QString());
    // Past 2038: a time cut to 32 bits would show another hour.
    const int64_t iTime = (int64_t{1} << 32) + 3600 * 5 + 61;
    CTestAlarm alarm(target.DeviceLSH, target.ChannelLSH, iTime);
    // The join only proves that OnAlarm returned. The holder lives in the test's thread, so the
    // wait below has to run the event loop before the node can change.
    std::thread([&] { relay.GetReceiver()->OnAlarm(&alarm); }).join();
    EXPECT_TRUE(QTest::qWaitFor([&] { return pNode->IsAlarmOn(); }, TimeLimit(5000)));
    // The time of day is local, then a space and the type name. In UTC the full value 4294985357
    // gives 11:29:17, while its low 32 bits, 18061, would give 05:01:01.
    const QString strText =
        QDateTime::fromSecsSinceEpoch(iTime).toString("hh:mm:ss") + QStringLiteral(" Motion detection alarm");
    EXPECT_EQ(Alarms(m_lobby[1]), QStringList{strText});
    EXPECT_EQ(MenuTexts(pNode->AlarmListMenu())[0], strText);
    // The same alarm object gives the same time and type, so the clean carries the very text that
    // was kept.
    std::thread([&] { relay.GetReceiver()->OnAlarmEnd(&alarm); }).join();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !pNode->IsAlarmOn(); }, TimeLimit(5000)));
    EXPECT_TRUE(Alarms(m_lobby[1]).isEmpty());
}

TEST_F(EmapAlarmPath, AlarmsFromFourThreadsAllReachTheGuiThread)
{
    CCameraNode* pNode = ShowCamera(m_lobby[0]);
    CEMapAlarm relay;
    QObject::connect(&relay, &CEMapAlarm::SendAlarmSignal, m_pHolder.get(), &CEMapStreamAlarm::ProcessAlarm);
    int iArrived = 0;
    // With the relay as context the counter runs in the test's thread and needs no lock. It is
    // connected after the holder, so once it reads 200 the holder has handled all 200 alarms too.
    QObject::connect(&relay, &CEMapAlarm::SendAlarmSignal, &relay, [&] { ++iArrived; });
    const std::vector<CHandle<CStream>> cameras = {m_lobby[0], m_lobby[1], m_hGateCam, m_hYardCam};
    std::vector<std::thread> threads;
    for (const auto& hCamera : cameras)
    {
        const EMAP_AlARM_INFO target = Info(hCamera, QString());
        // The target is copied into the thread, because the loop variable is gone before the
        // thread ends.
        threads.emplace_back(
            [&relay, target]
            {
                for (int i = 0; i < 50; ++i)
                {
                    // One second apart, so the 50 texts of a camera all differ.
                    CTestAlarm alarm(target.DeviceLSH, target.ChannelLSH, 1765000000 + i);
                    relay.GetReceiver()->OnAlarm(&alarm);
                }
            });
    }
    for (std::thread& thread : threads)
    {
        thread.join();
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return iArrived == 200; }, TimeLimit(5000)));
    EXPECT_TRUE(pNode->IsAlarmOn());
    // Of the 50 alarms sent for this camera only three stay; the yard camera below keeps none, its
    // group having no map.
    EXPECT_EQ(Alarms(m_lobby[0]).size(), 3);
    EXPECT_EQ(Alarms(m_hGateCam).size(), 3);
    EXPECT_TRUE(Alarms(m_hYardCam).isEmpty());
}

TEST_F(EmapAlarmPath, OnlyCamerasOfGroupsWithAMapRecordAlarms)
{
    CCameraNode* pNode = ShowCamera(m_lobby[1]);
    // Channel -1 names the device as a whole, so the alarm must not land on a camera that merely
    // belongs to that device.
    EMAP_AlARM_INFO deviceWide = Info(m_lobby[1], "10:00:00 HDD full");
    deviceWide.ChannelLSH = -1;
    m_pHolder->ProcessAlarm(deviceWide);
    m_pHolder->ProcessAlarm(Info(m_hYardCam, "10:00:01 Motion"));
    EXPECT_FALSE(pNode->IsAlarmOn());
    EXPECT_TRUE(Alarms(m_lobby[1]).isEmpty());
    EXPECT_TRUE(Alarms(m_hYardCam).isEmpty());
    // A map made later shows nothing for what came before it.
    Maps()->AddEmap(m_hYard, "/tmp/c.png");
    CCameraNode* pYard = ShowCamera(m_hYardCam);
    EXPECT_FALSE(pYard->IsAlarmOn());
}

TEST_F(EmapAlarmPath, FourAlarmsKeepTheLastThreeAndEndsRemoveOnlyTheirOwn)
{
    CCameraNode* pNode = ShowCamera(m_lobby[0]);
    // The fourth alarm pushes out the first, leaving the texts of seconds 02, 03 and 04.
    for (const char* pText : {"10:00:01 Motion", "10:00:02 Motion", "10:00:03 Sensor", "10:00:04 Motion"})
    {
        m_pHolder->ProcessAlarm(Info(m_lobby[0], pText));
    }
    const QStringList kept{"10:00:02 Motion", "10:00:03 Sensor", "10:00:04 Motion"};
    EXPECT_EQ(Alarms(m_lobby[0]), kept);
    // The menu runs newest first, the reverse of what GetAlarms returns.
    EXPECT_EQ(MenuTexts(pNode->AlarmListMenu()),
              (QStringList{"10:00:04 Motion", "10:00:03 Sensor", "10:00:02 Motion"}));
    // This alarm was already pushed out, so its end matches no kept text and must not take another
    // one with it.
    m_pHolder->OnCleanHotspotAlarm(Info(m_lobby[0], "10:00:01 Motion"));
    EXPECT_EQ(Alarms(m_lobby[0]), kept);
    // A refresh still reaches the marker: its list is rewritten from the kept texts.
    pNode->AlarmListMenu()->actions()[0]->setText("stale");
    m_pHolder->OnCleanHotspotAlarm(Info(m_lobby[0], "09:59:59 Motion"));
    EXPECT_EQ(MenuTexts(pNode->AlarmListMenu())[0], "10:00:04 Motion");
    // Iterates over the test's own list, so the holder's list can shrink meanwhile. The marker
    // goes out once the last text is removed.
    for (const QString& strText : kept)
    {
        m_pHolder->OnCleanHotspotAlarm(Info(m_lobby[0], strText));
    }
    EXPECT_FALSE(pNode->IsAlarmOn());
    EXPECT_TRUE(Alarms(m_lobby[1]).isEmpty());
}

TEST_F(EmapAlarmPath, RegionLinkingToTheAlarmedMapBlinksAndItsClearEmptiesThatGroup)
{
    CHotRegionNode* pToGate = ShowRegion(m_hZoneAB);
    CHotRegionNode* pToLobby = ShowRegion(m_hZoneBA);
    m_pHolder->ProcessAlarm(Info(m_hGateCam, "10:00:01 Motion"));
    EXPECT_TRUE(pToGate->IsAlarmOn());
    // The link back to A does not echo B's alarm.
    EXPECT_FALSE(pToLobby->IsAlarmOn());
    // The region's menu names the hot spot on the linked map, not the time and text of the alarm.
    const QString strSpot = FixedNameToQString(m_hMapB->GetHotSpotByStream(m_hGateCam)->GetInfo().Name);
    EXPECT_EQ(MenuTexts(pToGate->AlarmListMenu())[0], strSpot + "  Alarm");

    // Clearing turns the region off and asks the page to clear the linked map. The page only
    // records that here, so the test calls ClearGroupAlarms itself to empty the group.
    pToGate->OnClearHotRegionAlarm();
    ASSERT_EQ(m_scene.page.calls.last(),
              QStringLiteral("ClearLinkedMapAlarm %1").arg(m_hMapB->GetInfo().LSH));
    EXPECT_FALSE(pToGate->IsAlarmOn());
    m_pHolder->ClearGroupAlarms(m_hMapB->GetGroup());
    EXPECT_TRUE(Alarms(m_hGateCam).isEmpty());
}

TEST_F(EmapAlarmPath, OpeningAMapShowsTheLinkedAlarmsOnlyOfMapsInViewMode)
{
    // The alarm comes before any node exists, so each region below must take its state from the
    // holder as it is added.
    m_pHolder->ProcessAlarm(Info(m_hGateCam, "10:00:01 Motion"));
    EXPECT_TRUE(ShowRegion(m_hZoneAB)->IsAlarmOn());
    // The alarm has not ended; only the mode of map B changes, and a newly shown region to it
    // stays dark.
    m_hMapB->SetLockScale(false);
    EXPECT_FALSE(ShowRegion(m_hZoneAB)->IsAlarmOn());
}

TEST_F(EmapAlarmPath, ACameraInsertedAboveKeepsAlarmsOnTheirCameras)
{
    m_pHolder->ProcessAlarm(Info(m_lobby[0], "10:00:01 Motion"));
    // Position 0 moves the two old cameras from rows 0 and 1 to 1 and 2. Alarms kept by row number
    // would now show on the wrong camera.
    const auto hNew = m_hLobby->AddStream(ChannelsOf(AddHandDevice("more", 1))[0], 0);
    ASSERT_FALSE(hNew.IsEmpty());
    const QModelIndex lobby = m_model.IndexOfGroup(m_hLobby);
    // The model takes in the new camera through the event loop, so wait for its third row before
    // sending that camera an alarm.
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_model.rowCount(lobby) == 3; }, TimeLimit(5000)));
    m_pHolder->ProcessAlarm(Info(hNew, "10:00:02 Motion"));
    EXPECT_EQ(Alarms(m_lobby[0]), QStringList{"10:00:01 Motion"});
    EXPECT_EQ(Alarms(hNew), QStringList{"10:00:02 Motion"});
    EXPECT_TRUE(Alarms(m_lobby[1]).isEmpty());
}

} // namespace
