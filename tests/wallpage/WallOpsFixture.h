#pragma once
// The TV-wall page over the simulated decoders with the host's camera group "Hall": the page, its wall
// of monitors the test places, the operator's clicks and what the operator is told and the log keeps.
#include "wallux/WallFixture.h"

#include "support/GuiGapProbe.h"
#include "support/TimeLimitTestSupport.h"

#include "DataProcess/CSQLite3Database.h"
#include "module/CallBack/CLogCallBack.h"
#include "module/ScreenMgr/CScreenBackGroundMgr.h"
#include "ui/CTvwallStreamModelEx.h"
#include "ui/CWallModels.h"
#include "ui/DisplayMainFrame.h"
#include "ui/Monitor/CMonitorWidgetMgr.h"
#include "ui/TvWall/CInfoPopup.h"
#include "ui/TvWall/CWarnDlg.h"
#include "ui/TvWall/TreeView.h"
#include "ui/TvWall/TvwallScene.h"
#include "ui/TvWall/TvwallSceneReal.h"
#include "ui/TvWall/TvwallSceneSelector.h"
#include "ui/WalluxPaths.h"

#include "support/GuiGapProbe.h"
#include "support/TimeLimitTestSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTest>
#include <QThreadPool>
#include <QTimer>
#include <QToolButton>

#include <quadrel/SimControl.h>

#include <memory>
#include <mutex>
#include <set>

namespace wallops
{

using Wallux::DisplayMainFrame;
using Wallux::Monitor;
using Wallux::MONITORINFO_ID;

inline std::mutex s_mtxLog;
inline std::vector<int> s_vecLogCodes;

inline bool RecordLog(int32_t, int32_t, int32_t, uint32_t, uint32_t, int32_t iType, const char*, int32_t,
                      bool, int32_t, bool, int32_t)
{
    std::lock_guard lock(s_mtxLog);
    s_vecLogCodes.push_back(iType);
    return true;
}

// The host's one camera group "Hall": Lobby (1), Gate (2) and a zero channel (3).
inline constexpr int kGroup = 1;
inline const char* const kNames[] = {"", "Lobby", "Gate", "Zero"};

inline void FillStream(int iStream, Wallux::tagStreamData* pStream)
{
    pStream->LSH = iStream;
    pStream->GroupLSH = kGroup;
    pStream->ChannelLSH = 100 + iStream;
    std::snprintf(pStream->Name, sizeof(pStream->Name), "%s", kNames[iStream]);
}

// Holds the calls the fault names until the hangs are released; the guard releases them and waits for
// the workers, so that no test leaves a thread behind.
[[nodiscard]] inline auto HoldCalls(QuadrelSim::Fault fault)
{
    fault.delayMs = -1;
    QuadrelSim::InjectFault(fault);
    return qScopeGuard(
        []
        {
            QuadrelSim::ReleaseHangs();
            QThreadPool::globalInstance()->waitForDone();
        });
}

class WallPageFixture : public WallWorld
{
protected:
    void SetUp() override
    {
        WallWorld::SetUp();
        Wallux::SetHostFolder(QString::fromStdString(m_strFolder));
        HostCamera(1, "10.1.1.31", "Lobby");
        HostCamera(2, "10.1.1.32", "Gate");
        HostCamera(3, "10.1.1.33", "Zero");
        auto& host = *Vexmira::CSingleton<Wallux::CGroupStreamCallBack>::GetInstance();
        host.SetGetAllGroupsCallBack(
            [](Wallux::tagGroupData* pGroups, int32_t iCapacity) -> int32_t
            {
                if (pGroups != nullptr && iCapacity > 0)
                    pGroups[0].LSH = kGroup;
                return 1;
            });
        host.SetFindGroupCallBack(
            [](int32_t iGroup, Wallux::tagGroupData* pGroup, Wallux::tagStreamData* pStreams,
               int32_t iCapacity) -> int32_t
            {
                if (iGroup != kGroup)
                    return -1;
                if (pGroup != nullptr)
                {
                    pGroup->LSH = kGroup;
                    std::snprintf(pGroup->Name, sizeof(pGroup->Name), "Hall");
                }
                for (int i = 0; pStreams != nullptr && i < iCapacity && i < 3; ++i)
                    FillStream(i + 1, &pStreams[i]);
                return 3;
            });
        host.SetFindStreamCallBack(
            [](int32_t iGroup, int32_t iStream, Wallux::tagStreamData* pStream)
            {
                if (iGroup != kGroup || iStream < 1 || iStream > 3)
                    return false;
                FillStream(iStream, pStream);
                return true;
            });
        host.SetFindGroupAndStreamCallBack(
            [](int32_t iStream, Wallux::tagGroupData* pGroup, Wallux::tagStreamData* pStream)
            {
                if (iStream < 1 || iStream > 3)
                    return false;
                pGroup->LSH = kGroup;
                FillStream(iStream, pStream);
                return true;
            });
        host.SetGetChannelByStreamCallBack(
            [](int32_t iStream, Wallux::tagChannelData* pChannel)
            {
                if (!ChannelOf(iStream, pChannel))
                    return false;
                pChannel->ChannelType = iStream == 3 ? 2 : 0;
                return true;
            });
        Vexmira::CSingleton<Wallux::CDeviceChannelCallBack>::GetInstance()->SetFindStreamByDevCallBack(
            [](const char* pszAddress, uint16_t, uint8_t, Wallux::tagStreamData* pStream)
            {
                for (const auto& [iStream, camera] : Cameras())
                    if (camera.Address == pszAddress)
                    {
                        FillStream(iStream, pStream);
                        return true;
                    }
                return false;
            });
        Vexmira::CSingleton<Wallux::CLogCallBack>::GetInstance()->SetAddOperationLogCallBack(&RecordLog);
        {
            std::lock_guard lock(s_mtxLog);
            s_vecLogCodes.clear();
        }
        Wallux::SetInfoPopupObserver([this](const QString& strText) { m_vecPopups.push_back(strText); });

        m_pFrame = std::make_unique<DisplayMainFrame>();
        m_pFrame->OnGetBigScreenTimer();
        for (int iStream = 1; iStream <= 3; ++iStream)
            Tree()->OnStreamEvent(iStream, 1);
        m_hDecoder = WallDecoder("10.1.1.20", 28, &m_iWorldId);
    }

    void TearDown() override
    {
        m_pFrame.reset();
        // A device job the page left behind ends before the world and its database go.
        QThreadPool::globalInstance()->waitForDone();
        DisplayMainFrame::Release();
        Wallux::SetInfoPopupObserver({});
        Vexmira::CSingleton<Wallux::CLogCallBack>::GetInstance()->SetAddOperationLogCallBack(nullptr);
        Vexmira::CSingleton<Wallux::CDeviceChannelCallBack>::GetInstance()->SetFindStreamByDevCallBack(
            nullptr);
        auto& host = *Vexmira::CSingleton<Wallux::CGroupStreamCallBack>::GetInstance();
        host.SetGetAllGroupsCallBack(nullptr);
        host.SetFindGroupCallBack(nullptr);
        host.SetFindStreamCallBack(nullptr);
        host.SetFindGroupAndStreamCallBack(nullptr);
        WallWorld::TearDown();
    }

    static Wallux::CTvwallStreamModelEx* Tree() { return Wallux::StreamTreeModel(); }
    static Wallux::CMonitorWidgetMgr& Widgets()
    {
        return *Vexmira::CSingleton<Wallux::CMonitorWidgetMgr>::GetInstance();
    }
    Wallux::TreeView* TreeView() const { return m_pFrame->findChild<Wallux::TreeView*>("m_pGroupTree"); }

    // The monitor on the page's wall.
    Monitor* Show(const MONITORINFO_ID& id)
    {
        if (id.type != 1)
        {
            // Big screens, rove windows and screen-control monitors are the registry's own widgets.
            Monitor* pMonitor = Widgets().GetMonitorWidget(id);
            EXPECT_TRUE(m_pFrame->GetScene()->AddMonitor(id, pMonitor));
            return pMonitor;
        }
        Widgets().EnsurePoolSize(m_iPool + 1);
        Monitor* pMonitor = nullptr;
        EXPECT_TRUE(Widgets().GetPoolMonitor(m_iPool++, pMonitor));
        EXPECT_TRUE(m_pFrame->GetScene()->AddMonitor(id, pMonitor));
        return pMonitor;
    }
    // The operator clicks window n of the monitor; the page has had the decoder's answer about the
    // window's state on return.
    void Click(Monitor* pMonitor, int iWnd)
    {
        pMonitor->ClearSelection();
        pMonitor->SelectSubArea(iWnd, true);
        EXPECT_TRUE(QTest::qWaitFor([this] { return !m_pFrame->IsReadingWindowState(); }));
    }

    // The operator drops the camera tree's current item on the monitor; the page has had the devices'
    // answer on return.
    void Drop(const MONITORINFO_ID& id)
    {
        emit m_pFrame->GetScene()->MonitorDropSignal(0, 0, id, 0);
        WaitForDevice();
    }

    // The page has had the devices' answer to what it sent.
    void WaitForDevice()
    {
        EXPECT_TRUE(QTest::qWaitFor([this] { return !m_pFrame->IsWaitingForDevice(); }));
    }

    // A rove window of the current cell's decoder, opened over the cell once the decoder answered;
    // {-1, 1} when none was opened.
    MONITORINFO_ID OpenedRove()
    {
        MONITORINFO_ID rove;
        if (m_pFrame->OpenDecoderRoveWindow([&rove](const MONITORINFO_ID& id) { rove = id; }))
            WaitForDevice();
        return rove;
    }

    // The names of the enabled operation buttons.
    std::set<std::string> Enabled() const
    {
        std::set<std::string> setNames;
        for (const char* pszName :
             {"m_pBtnStart", "m_pBtnStop", "m_pBtnCycle", "m_pBtnPauseCycle", "m_pBtnSplit1", "m_pBtnSplit4",
              "m_pBtnSplit9", "m_pBtnSplit16", "m_pBtnPreview", "m_pBtnAlarm", "m_pBtnPtz", "m_pBtnReset"})
        {
            const auto* pButton = m_pFrame->findChild<QToolButton*>(pszName);
            if (pButton != nullptr && pButton->isEnabled())
                setNames.insert(std::string(pszName).substr(6));
        }
        return setNames;
    }

    // The camera tree's row of the group, or of its camera n.
    void SelectInTree(int iStream)
    {
        const QModelIndex group = Tree()->index(Tree()->FindGroupRow(kGroup), 0);
        TreeView()->setCurrentIndex(iStream == 0 ? group : Tree()->index(iStream - 1, 0, group));
    }

    // A 2 x 3 background shown on the page, its cells in row-major order.
    std::vector<Monitor*> Background()
    {
        Wallux::tagScreenBackGroundData rec;
        rec.LSH = 7;
        std::snprintf(rec.BackgroundName, sizeof(rec.BackgroundName), "Control room");
        rec.RowNum = 2;
        rec.ColumnNum = 3;
        EXPECT_NE(Vexmira::CSingleton<Wallux::CScreenBuilder>::GetInstance()->BuildNewBackGround(rec),
                  nullptr);
        emit m_pFrame->RefreshFrameSiganl();
        std::vector<MONITORINFO_ID> vecIds;
        Vexmira::CSingleton<Wallux::CScreenBackGroundMgr>::GetInstance()->GetMonitors(7, vecIds);
        std::vector<Monitor*> vecCells;
        for (const MONITORINFO_ID& id : vecIds)
        {
            Monitor* pCell = nullptr;
            if (id.type == 1 && Widgets().FindMonitorWidget(id, pCell))
                vecCells.push_back(pCell);
        }
        return vecCells;
    }

    // A 2 x 2 big screen the page joined on a new join decoder's outputs 25 to 28; {-1, 1} when none.
    MONITORINFO_ID JoinedDecoderScreen(int* pWorldId = nullptr)
    {
        const auto hJoin = WallDecoder("10.1.8.20", 701, pWorldId);
        std::vector<Monitor*> vecCells;
        for (int i = 0; i < 4; ++i)
        {
            const MONITORINFO_ID id = BoundMonitor(hJoin, 25 + i, i / 2, i % 2);
            Monitors().GetMonitorInfo(id)->SetRect(QRect((i % 2) * 240, (i / 2) * 240, 240, 240));
            vecCells.push_back(Show(id));
        }
        Band(vecCells);
        AnswerNextQuestion(true);
        m_pFrame->OnSigSelectRubberBand();
        EXPECT_TRUE(QTest::qWaitFor([this] { return !m_pFrame->IsWaitingForDevice(); }));
        std::vector<MONITORINFO_ID> vecScreens;
        Monitors().GetDecoderScreens(Data(hJoin).LSH, vecScreens);
        return vecScreens.size() == 1 ? vecScreens[0] : MONITORINFO_ID{};
    }

    // The rubber band selected these monitors, in this order.
    void Band(const std::vector<Monitor*>& vecMonitors)
    {
        Wallux::TvwallSceneSelector* pSelector = m_pFrame->GetScene()->GetCanvas()->GetSelector();
        pSelector->Clear();
        for (Monitor* pMonitor : vecMonitors)
            pSelector->Add(pMonitor);
    }
    // The next question box is answered with OK or closed.
    static void AnswerNextQuestion(bool bOk)
    {
        QTimer::singleShot(0,
                           [bOk]
                           {
                               auto* pDialog =
                                   qobject_cast<Wallux::CWarnDlg*>(QApplication::activeModalWidget());
                               if (pDialog != nullptr && bOk)
                                   pDialog->OkButton()->click();
                               else if (pDialog != nullptr)
                                   pDialog->close();
                           });
    }

    // The window's region row of the page's decoder output, as the host's configuration keeps it.
    void AddRegion(int iOutputNo, int iWnd) const
    {
        Wallux::CHandle<Wallux::CDecOutput> hOutput;
        ASSERT_TRUE(m_hDecoder->GetOutputByNo(iOutputNo, hOutput));
        Vexmira::CSQLite3Database db;
        db.Open(m_strFolder + "ResourceSys.db");
        ASSERT_TRUE(db.Exec("INSERT INTO TInfo_DecoderOutputRegion VALUES (" +
                            std::to_string(hOutput->GetOutputData()->LSH) + ", " + std::to_string(iWnd) +
                            ", 'R" + std::to_string(iOutputNo) + "-" + std::to_string(iWnd) + "', 0);"));
    }

    std::vector<std::string> Texts(int iOutputNo) const
    {
        return QuadrelSim::DecoderOutputTexts(m_iWorldId, iOutputNo);
    }
    // Leaves the page while a call is held: it goes at once and the GUI thread never stalled since the
    // probe began. Then the call is let go, and what the worker handed back has been delivered on return.
    void LeaveWhileHeld(const CGuiGapProbe& probe)
    {
        QElapsedTimer leaving;
        leaving.start();
        m_pFrame.reset();
        const qint64 i64LeftMs = leaving.elapsed();
        // The measures go into the test's report (--gtest_output=xml) for the record.
        ::testing::Test::RecordProperty("left_ms", std::to_string(i64LeftMs));
        ::testing::Test::RecordProperty("longest_gap_ms", std::to_string(probe.LongestGapMs()));
        EXPECT_LT(i64LeftMs, TimeLimit(100));
        EXPECT_LT(probe.LongestGapMs(), TimeLimit(50));
        EXPECT_GE(QuadrelSim::HangingCalls(), 1);
        QuadrelSim::ReleaseHangs();
        EXPECT_TRUE(QTest::qWaitFor([] { return QThreadPool::globalInstance()->activeThreadCount() == 0; },
                                    TimeLimit(5000)));
        QCoreApplication::sendPostedEvents();
    }

    static std::vector<int> LogCodes()
    {
        std::lock_guard lock(s_mtxLog);
        return s_vecLogCodes;
    }

    std::unique_ptr<DisplayMainFrame> m_pFrame;
    Wallux::CHandle<Wallux::CDecoder> m_hDecoder;
    int m_iWorldId = -1;
    int m_iPool = 0;
    std::vector<QString> m_vecPopups;
};

} // namespace wallops
