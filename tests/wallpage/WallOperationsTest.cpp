// The TV-wall page's window operations over the simulated decoders and the host's cameras: the buttons
// each window state enables, decoding and cycling from the camera tree, division, usage, display control,
// the alarm display and the rove window a scene decoder opens for a camera.
#include "WallOpsFixture.h"

#include "support/GuiGapProbe.h"
#include "support/TimeLimitTestSupport.h"
#include "support/WaitTestSupport.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QThreadPool>
#include <QToolButton>

#include <map>
#include <set>

namespace
{

using namespace wallops;
using Wallux::DisplayMainFrame;
using Wallux::Monitor;
using Wallux::MONITORINFO_ID;

class WallOperations : public WallPageFixture
{
protected:
    // The decoders' answers to the reads of a window's state are held until the guard goes.
    [[nodiscard]] static auto HoldStateReads()
    {
        QuadrelSim::Fault hang;
        hang.function = "QDR_MatrixGetDecChanInfo_V30";
        return HoldCalls(hang);
    }
    // Output 1 of the decoder decodes the Lobby camera before the page shows a 1 x 2 wall of outputs 1 and 2.
    void DecodingBeforeThePageShows()
    {
        QDR_MATRIX_DYNAMIC_SOURCE source{};
        source.size = sizeof(source);
        std::snprintf(source.device.deviceAddress, sizeof(source.device.deviceAddress), "10.1.1.31");
        source.device.devicePort = 8000;
        source.device.channel = 1;
        std::snprintf(source.device.userName, sizeof(source.device.userName), "admin");
        std::snprintf(source.device.password, sizeof(source.device.password), "%s", kCameraPassword);
        ASSERT_TRUE(QDR_MatrixStartDynamic_V30(m_hDecoder->GetUserID(), 1, &source));
        for (const int iOutputNo : {1, 2})
        {
            Wallux::CHandle<Wallux::CDecOutput> hOutput;
            ASSERT_TRUE(m_hDecoder->GetOutputByNo(iOutputNo, hOutput));
            hOutput->SetBackGroundPos(7, 0, iOutputNo - 1);
        }
        Wallux::tagScreenBackGroundData rec;
        rec.LSH = 7;
        std::snprintf(rec.BackgroundName, sizeof(rec.BackgroundName), "Control room");
        rec.RowNum = 1;
        rec.ColumnNum = 2;
        ASSERT_NE(Vexmira::CSingleton<Wallux::CScreenBuilder>::GetInstance()->BuildStoredBackGround(rec),
                  nullptr);
    }
};

using Names = std::set<std::string>;

TEST_F(WallOperations, TheButtonsFollowTheWindowAndTheDecodedCameraIsMarkedInTheTree)
{
    Monitor* pCell = Show(BoundMonitor(m_hDecoder, 1));
    Click(pCell, 0);
    const Names grid{"Split1", "Split4", "Split9", "Split16", "Preview", "Alarm"};
    // A fresh output's channel is enabled without a source.
    Names decoding = grid;
    decoding.insert({"Stop", "Ptz"});
    EXPECT_EQ(decoding, Enabled());
    m_pFrame->OnBtnStopClick();
    WaitForDevice();
    Names idle = grid;
    idle.insert("Start");
    EXPECT_EQ(idle, Enabled());
    m_pFrame->OnBtnStartClick();
    WaitForDevice();
    EXPECT_EQ(decoding, Enabled());

    SelectInTree(1);
    Drop(pCell->GetMonitorId());
    EXPECT_EQ(Texts(1), (std::vector<std::string>{"Lobby"}));
    Click(pCell, 0);
    EXPECT_EQ(decoding, Enabled());
    // The decoded camera is the tree's current row.
    EXPECT_EQ(TreeView()->currentIndex(),
              Tree()->index(0, 0, Tree()->index(Tree()->FindGroupRow(kGroup), 0)));

    // The group cycles on the window, the zero channel left out.
    SelectInTree(0);
    Drop(pCell->GetMonitorId());
    Click(pCell, 0);
    Names cycling = grid;
    cycling.insert({"Stop", "Ptz", "PauseCycle"});
    EXPECT_EQ(cycling, Enabled());
    const auto vecLoops = Calls("QDR_MatrixSetLoopDecChanInfo_V30");
    ASSERT_FALSE(vecLoops.empty());
    EXPECT_NE(vecLoops.back().arguments.find("cameras=2"), std::string::npos) << vecLoops.back().arguments;
    m_pFrame->OnBtnPauseCycleClick();
    WaitForDevice();
    cycling.erase("PauseCycle");
    cycling.insert("Cycle");
    EXPECT_EQ(cycling, Enabled());

    EXPECT_EQ(LogCodes(), (std::vector<int>{1702, 1701, 1700, 1703, 1705}));
}

// A window shows what it decodes: the camera's name and its state, the cycle's camera count, or that it
// stands stopped.
TEST_F(WallOperations, AWindowShowsTheCameraItDecodesAndItsState)
{
    Monitor* pCell = Show(BoundMonitor(m_hDecoder, 1));
    const Wallux::AreaLabel* pLabel = pCell->GetSubAreas()[0]->GetAreaLabel();
    Click(pCell, 0);
    SelectInTree(1);
    Drop(pCell->GetMonitorId());
    Click(pCell, 0);
    EXPECT_EQ(pLabel->StateText(), "Lobby\nDecoding");
    EXPECT_EQ(pLabel->toolTip(), "Lobby\nDecoding");
    // The caption follows the decoder's state once it has answered.
    m_pFrame->OnBtnStopClick();
    WaitForDevice();
    EXPECT_EQ(pLabel->StateText(), "Stopped");
    m_pFrame->OnBtnStartClick();
    WaitForDevice();
    SelectInTree(0);
    Drop(pCell->GetMonitorId());
    Click(pCell, 0);
    EXPECT_EQ(pLabel->StateText(), "Cycling 2 camera(s)");
}

// Each tool button of the page shows a picture of its own and says what it does.
TEST_F(WallOperations, EachToolButtonHasItsOwnIconAndTooltip)
{
    std::map<QString, QString> mapIconOf;
    std::set<QString> setTips;
    for (const char* pszName :
         {"m_pBtnSplit1", "m_pBtnSplit4", "m_pBtnSplit9", "m_pBtnSplit16", "m_pBtnStart", "m_pBtnStop",
          "m_pBtnCycle", "m_pBtnPauseCycle", "m_pBtnPreview", "m_pBtnAlarm", "m_pBtnPtz", "m_pBtnReset"})
    {
        auto* pButton = m_pFrame->findChild<QToolButton*>(pszName);
        ASSERT_NE(pButton, nullptr) << pszName;
        SCOPED_TRACE(pButton->objectName().toStdString());
        const QImage image = pButton->icon().pixmap(QSize(32, 32)).toImage();
        ASSERT_FALSE(image.isNull());
        const QString strKey =
            QString::number(qHashBits(image.constBits(), static_cast<size_t>(image.sizeInBytes())));
        const auto [it, bNew] = mapIconOf.emplace(strKey, pButton->objectName());
        EXPECT_TRUE(bNew) << "same picture as " << it->second.toStdString();
        EXPECT_FALSE(pButton->toolTip().isEmpty());
        EXPECT_TRUE(setTips.insert(pButton->toolTip()).second) << pButton->toolTip().toStdString();
    }
}

// The decoder refuses to start or pause cycling: the operator is told, nothing is logged and the buttons
// stay as the window is.
TEST_F(WallOperations, ACyclingTheDecoderRefusesIsToldAndNotLogged)
{
    Monitor* pCell = Show(BoundMonitor(m_hDecoder, 1));
    Click(pCell, 0);
    SelectInTree(0);
    Drop(pCell->GetMonitorId());
    Click(pCell, 0);
    ASSERT_EQ(Enabled().count("PauseCycle"), 1u);
    m_vecPopups.clear();
    const std::vector<int> vecBefore = LogCodes();
    QuadrelSim::FailNext("QDR_MatrixSetLoopDecChanEnable", 23);
    m_pFrame->OnBtnPauseCycleClick();
    WaitForDevice();
    EXPECT_EQ(m_vecPopups, (std::vector<QString>{"The decoder did not pause cycling in this window."}));
    EXPECT_EQ(Enabled().count("PauseCycle"), 1u);
    m_pFrame->OnBtnPauseCycleClick();
    WaitForDevice();
    ASSERT_EQ(Enabled().count("Cycle"), 1u);
    m_vecPopups.clear();
    QuadrelSim::FailNext("QDR_MatrixSetLoopDecChanEnable", 23);
    m_pFrame->OnBtnCycleClick();
    WaitForDevice();
    EXPECT_EQ(m_vecPopups, (std::vector<QString>{"The decoder did not start cycling in this window."}));
    EXPECT_EQ(Enabled().count("Cycle"), 1u);
    std::vector<int> vecAfter = vecBefore;
    vecAfter.push_back(1705);
    EXPECT_EQ(LogCodes(), vecAfter);
}

// A group of zero channels only, or of no camera at all, has nothing to cycle: the operator is told and
// nothing goes to the decoder.
TEST_F(WallOperations, AGroupWithNothingToCycleIsRefusedWithANotice)
{
    Monitor* pCell = Show(BoundMonitor(m_hDecoder, 1));
    Click(pCell, 0);
    static int s_iStreams = 0;
    auto& host = *Vexmira::CSingleton<Wallux::CGroupStreamCallBack>::GetInstance();
    host.SetFindGroupCallBack(
        [](int32_t iGroup, Wallux::tagGroupData* pGroup, Wallux::tagStreamData* pStreams,
           int32_t iCapacity) -> int32_t
        {
            if (iGroup != kGroup)
                return -1;
            if (pGroup != nullptr)
                pGroup->LSH = kGroup;
            // Only the zero channel (stream 3), or nothing.
            if (s_iStreams > 0 && pStreams != nullptr && iCapacity > 0)
                FillStream(3, &pStreams[0]);
            return s_iStreams;
        });
    for (const int iStreams : {1, 0})
    {
        SCOPED_TRACE(iStreams);
        s_iStreams = iStreams;
        m_vecPopups.clear();
        QuadrelSim::ClearJournal();
        SelectInTree(0);
        m_pFrame->LoopDecodeGroup();
        WaitForDevice();
        EXPECT_EQ(m_vecPopups, (std::vector<QString>{"The group has no camera to cycle."}));
        EXPECT_EQ(QuadrelSim::CountCalls("QDR_MatrixSetLoopDecChanInfo_V30"), 0);
    }
    EXPECT_TRUE(LogCodes().empty());
}

TEST_F(WallOperations, WindowsWithoutAUsableOutputEnableNothingButAScreenControlsReset)
{
    Wallux::tagMonitorData unbound;
    Monitor* pUnbound = Show(Monitors().AddMonitorInfo(1, unbound));
    Click(pUnbound, 0);
    EXPECT_EQ(Names{}, Enabled());

    const auto hScene = WallDecoder("10.1.1.21", 706);
    Monitor* pSceneCell = Show(BoundMonitor(hScene, 1, 0, 1));
    Click(pSceneCell, 0);
    EXPECT_EQ(Names{}, Enabled());

    Monitor* pScreen = Show(Monitors().AddMonitorInfo(5, unbound));
    m_pFrame->GetScene()->GetCanvas()->OnMonitorAreaClick(pScreen->GetMonitorId(), 0, true);
    EXPECT_EQ(Names{"Reset"}, Enabled());

    m_pFrame->GetScene()->UnSelectAll();
    EXPECT_EQ(Names{}, Enabled());
}

TEST_F(WallOperations, DivisionDisablesTheWindowsTheOutputCouldNotGetAndFailuresAreExplained)
{
    // A decoder with nine decoding channels.
    QuadrelSim::DeviceSetup setup = DecoderSetup("10.1.1.22", 28, "");
    setup.decodeChannels = 9;
    AddWorld(setup);
    Wallux::tagDecoderData rec = Record("nine", "10.1.1.22");
    rec.SubSysType = 28;
    const auto hNine = Add(rec);
    ASSERT_TRUE(hNine.TryPin() && hNine->Login());
    Centre().AddDecoderRc(hNine);
    Monitor* pCell = Show(BoundMonitor(hNine, 1));
    Click(pCell, 0);
    m_pFrame->DivideWindow(16);
    WaitForDevice();
    int iWindows = 0;
    Monitors().GetMonitorInfo(pCell->GetMonitorId())->GetWndNum(&iWindows);
    EXPECT_EQ(iWindows, 16);
    std::vector<int> vecDisabled;
    for (const Wallux::MonitorSubArea* pArea : pCell->GetSubAreas())
        if (!pArea->GetAreaLabel()->IsWindowEnabled())
            vecDisabled.push_back(pArea->GetWndNo());
    EXPECT_EQ(vecDisabled, (std::vector<int>{9, 10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(LogCodes(), (std::vector<int>{1710}));

    QuadrelSim::FailNext("QDR_MatrixGetDisplayCfg_V41", 1);
    m_pFrame->DivideWindow(4);
    WaitForDevice();
    ASSERT_EQ(m_vecPopups.size(), 1u);
    EXPECT_EQ(m_vecPopups[0], Wallux::GetRcErrorText(1130, 1));
    EXPECT_EQ(LogCodes().size(), 1u);

    for (const auto& [iCode, strText] :
         std::vector<std::pair<int, QString>>{{1125, "set the decoder info failed."},
                                              {1126, Wallux::GetRcErrorText(1126, 1)},
                                              {1130, Wallux::GetRcErrorText(1130, 1)},
                                              {1275, Wallux::GetRcErrorText(1275, 1)},
                                              {1276, "set the decoder info failed."},
                                              {4, "set the decoder info failed."}})
        EXPECT_EQ(DisplayMainFrame::DivideFailureText(iCode), strText) << iCode;
}

// A division whose decoder the worker could not log in: the allocation does not try the login again on
// the GUI thread, and the operator is told why.
TEST_F(WallOperations, ADivisionWhoseDecoderRefusedItsLoginIsNotLoggedInAgainOnTheGuiThread)
{
    Monitor* pCell = Show(BoundMonitor(m_hDecoder, 1));
    Click(pCell, 0);
    WaitForDevice();
    m_hDecoder->Logout();
    QuadrelSim::FailNext("QDR_Login_V30", 23, 2);
    QuadrelSim::ClearJournal();
    m_vecPopups.clear();
    m_pFrame->DivideWindow(4);
    WaitForDevice();
    EXPECT_EQ(Calls("QDR_Login_V30").size(), 1u);
    EXPECT_EQ(m_vecPopups, (std::vector<QString>{DisplayMainFrame::DivideFailureText(1129)}));
    EXPECT_TRUE(Calls("QDR_MatrixSetDisplayCfg_V41").empty());
}

TEST_F(WallOperations, TheAlarmUsageMovesAndTheAlarmDisplayNeedsAnAlarmWindow)
{
    // No alarm window: nothing is shown and nothing logged.
    EXPECT_FALSE(m_pFrame->MonitorAlarmShow(1));
    EXPECT_TRUE(LogCodes().empty());

    Monitor* pFirst = Show(BoundMonitor(m_hDecoder, 1));
    Monitor* pSecond = Show(BoundMonitor(m_hDecoder, 2, 0, 1));
    AddRegion(1, 0);
    AddRegion(2, 0);
    Click(pFirst, 0);
    m_pFrame->OnBtnAlarmClick();
    WaitForDevice();
    Click(pSecond, 0);
    m_pFrame->OnBtnAlarmClick();
    WaitForDevice();
    std::vector<std::pair<MONITORINFO_ID, int>> vecAlarm;
    Monitors().FindWindowsWithValue(2, vecAlarm);
    ASSERT_EQ(vecAlarm.size(), 1u);
    EXPECT_EQ(vecAlarm[0].first, pSecond->GetMonitorId());
    int iUsage = 0;
    Monitors().GetMonitorInfo(pFirst->GetMonitorId())->GetWndValue(0, &iUsage);
    EXPECT_EQ(iUsage, 1);

    // A decoder that refuses the camera: the show was sent, its refusal is told on the page when the
    // decoder answers, and the log keeps nothing.
    QuadrelSim::FailNext("QDR_MatrixStartDynamic_V30", 23);
    EXPECT_TRUE(m_pFrame->MonitorAlarmShow(2));
    EXPECT_TRUE(QTest::qWaitFor([this] { return !m_pFrame->IsWaitingForDevice(); }));
    EXPECT_EQ(m_vecPopups, (std::vector<QString>{"Start Dynamic Decode failed."}));
    EXPECT_TRUE(LogCodes().empty());

    EXPECT_TRUE(m_pFrame->MonitorAlarmShow(2));
    EXPECT_TRUE(QTest::qWaitFor([this] { return !m_pFrame->IsWaitingForDevice(); }));
    EXPECT_EQ(Texts(2), (std::vector<std::string>{"Gate"}));
    EXPECT_EQ(LogCodes(), (std::vector<int>{1715}));
}

class AlarmShows : public WallOperations
{
protected:
    // Window 0 of output 2 marked for alarms.
    void MarkAlarmWindow()
    {
        Monitor* pWindow = Show(BoundMonitor(m_hDecoder, 2));
        AddRegion(2, 0);
        Click(pWindow, 0);
        m_pFrame->OnBtnAlarmClick();
        WaitForDevice();
        QuadrelSim::ClearJournal();
    }
};

// The decoder does not answer the alarm's camera: the host's call returns at once with the page free, a
// second alarm waits behind the one held, and leaving the page drops both answers and the waiting alarm.
TEST_F(AlarmShows, AnAlarmShowHeldByTheDecoderLeavesThePageFreeAndNothingLandsAfterItCloses)
{
    MarkAlarmWindow();
    const auto guard = HoldCalls({"QDR_MatrixStartDynamic_V30"});
    CGuiGapProbe probe;
    QElapsedTimer call;
    call.start();
    EXPECT_TRUE(m_pFrame->MonitorAlarmShow(2));
    EXPECT_TRUE(m_pFrame->MonitorAlarmShow(1));
    const qint64 i64CallMs = call.elapsed();
    RecordProperty("call_ms", std::to_string(i64CallMs));
    EXPECT_LT(i64CallMs, TimeLimit(50));
    ASSERT_TRUE(QTest::qWaitFor([] { return QuadrelSim::HangingCalls() == 1; }, TimeLimit(5000)));
    EXPECT_TRUE(m_pFrame->IsWaitingForDevice());

    LeaveWhileHeld(probe);
    EXPECT_TRUE(m_vecPopups.empty());
    EXPECT_TRUE(LogCodes().empty());
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_MatrixStartDynamic_V30"), 1);
}

// Alarms that come while one is out: the latest follows it and replaces those that waited, so the window
// is left showing the latest alarm's camera, and each shown alarm is logged.
TEST_F(AlarmShows, AlarmsWhileOneIsOutLeaveTheLatestShowing)
{
    MarkAlarmWindow();
    {
        const auto guard = HoldCalls({"QDR_MatrixStartDynamic_V30"});
        EXPECT_TRUE(m_pFrame->MonitorAlarmShow(2));
        ASSERT_TRUE(QTest::qWaitFor([] { return QuadrelSim::HangingCalls() == 1; }, TimeLimit(5000)));
        EXPECT_TRUE(m_pFrame->MonitorAlarmShow(2));
        EXPECT_TRUE(m_pFrame->MonitorAlarmShow(1));
        EXPECT_EQ(QuadrelSim::HangingCalls(), 1);
    }
    ASSERT_TRUE(QTest::qWaitFor([this] { return !m_pFrame->IsWaitingForDevice(); }, TimeLimit(5000)));
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_MatrixStartDynamic_V30"), 2);
    EXPECT_EQ(Texts(2), (std::vector<std::string>{"Lobby"}));
    EXPECT_EQ(LogCodes(), (std::vector<int>{1715, 1715}));
    EXPECT_TRUE(m_vecPopups.empty());
}

TEST_F(WallOperations, ZeroChannelsAreRefusedAndEnlargeReportsEachRefusedCommand)
{
    Monitor* pCell = Show(BoundMonitor(m_hDecoder, 1));
    Click(pCell, 0);
    SelectInTree(3);
    Drop(pCell->GetMonitorId());
    ASSERT_EQ(m_vecPopups.size(), 1u);
    EXPECT_EQ(m_vecPopups[0], "Start Dynamic Decode Zero channel is not support.");
    EXPECT_TRUE(Calls("QDR_MatrixStartDynamic_V30").empty());

    m_vecPopups.clear();
    QuadrelSim::FailNext("QDR_MatrixDiaplayControl", 23, 2);
    emit pCell->MonitorRegionRightMenuClick(pCell->GetMonitorId(), Monitor::ENLARGE);
    WaitForDevice();
    EXPECT_EQ(m_vecPopups, (std::vector<QString>{"Display Control failed!", "Display Control failed!"}));
}

TEST_F(WallOperations, ACameraOnASceneDecoderCellOpensARoveWindowThatGoesAgainWhenDecodingFails)
{
    const auto hScene = WallDecoder("10.1.1.21", 706);
    Monitor* pCell = Show(BoundMonitor(hScene, 1));
    Click(pCell, 0);
    SelectInTree(1);
    Drop(pCell->GetMonitorId());
    std::vector<MONITORINFO_ID> vecOfDecoder;
    Monitors().GetMonitorsOfDecoder(Data(hScene).LSH, vecOfDecoder);
    int iRoves = 0;
    for (const MONITORINFO_ID& id : vecOfDecoder)
        iRoves += id.type == 4 ? 1 : 0;
    EXPECT_EQ(iRoves, 1);
    EXPECT_EQ(LogCodes(), (std::vector<int>{1713, 1700}));

    // The device refuses the camera: the rove window opened for it closes on the device and the wall.
    QuadrelSim::FailNext("QDR_MatrixStartDynamic_V30", 23);
    Drop(pCell->GetMonitorId());
    vecOfDecoder.clear();
    Monitors().GetMonitorsOfDecoder(Data(hScene).LSH, vecOfDecoder);
    iRoves = 0;
    for (const MONITORINFO_ID& id : vecOfDecoder)
        iRoves += id.type == 4 ? 1 : 0;
    EXPECT_EQ(iRoves, 1);
    // Opened twice, closed once.
    EXPECT_EQ(Calls("QDR_SetDeviceConfig").size(), 3u);
}

// A camera dropped on a window whose decoder does not answer, at its login or at the decoding's start:
// the wall goes on meanwhile, a second drop is not sent, leaving the page frees it at once, and the
// answer that comes after the page has gone lands nowhere.
class HangingDecode : public WallPageFixture, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(HangingDecode, ACameraOnAWindowLeavesTheWallFreeAndLandsInNoClosedPage)
{
    const char* pszHanging = GetParam();
    Monitor* pCell = Show(BoundMonitor(m_hDecoder, 1));
    Click(pCell, 0);
    SelectInTree(1);
    if (std::string(pszHanging) == "QDR_Login_V30")
        m_hDecoder->Logout();
    QuadrelSim::Fault hang;
    hang.function = pszHanging;
    const auto release = HoldCalls(hang);
    QuadrelSim::ClearJournal();
    const std::vector<int> vecLogged = LogCodes();
    CGuiGapProbe probe;
    emit m_pFrame->GetScene()->MonitorDropSignal(0, 0, pCell->GetMonitorId(), 0);
    ASSERT_TRUE(QTest::qWaitFor([] { return QuadrelSim::HangingCalls() >= 1; }, TimeLimit(5000)));
    EXPECT_TRUE(m_pFrame->IsWaitingForDevice());
    emit m_pFrame->GetScene()->MonitorDropSignal(0, 0, pCell->GetMonitorId(), 0);
    DeliverQueuedEvents();
    EXPECT_EQ(QuadrelSim::HangingCalls(), 1);

    LeaveWhileHeld(probe);
    // The journal keeps a call as it ends: the held one went to the device once.
    EXPECT_EQ(Calls(pszHanging).size(), 1u);
    EXPECT_EQ(LogCodes(), vecLogged);
    EXPECT_TRUE(m_vecPopups.empty());
}

INSTANTIATE_TEST_SUITE_P(WallOperations, HangingDecode,
                         ::testing::Values("QDR_Login_V30", "QDR_MatrixStartDynamic_V30"));

// A window operation whose decoder does not answer: a cycle's pause, a camera group cycled on the window,
// a division, decoding stopped, sound, display control, the logo, or a usage whose decoder logs in. The
// wall goes on meanwhile, another operation is not sent, leaving the page frees it at once, and the late
// answer lands in no closed page.
struct tagHangingOperation
{
    const char* Name;
    const char* Function;
    void (*Request)(DisplayMainFrame& frame);
    // The decoder is logged out before the request, so that the operation logs it in.
    bool LoggedOut = false;
};

void ChooseFromMenu(DisplayMainFrame& frame, Monitor::RightMenuType type)
{
    frame.MonitorRegionRightMenuClick(frame.GetScene()->GetCurrentMonitorID(), type);
}

const tagHangingOperation kHangingOperations[] = {
    {"CyclePause", "QDR_MatrixSetLoopDecChanEnable",
     [](DisplayMainFrame& frame) { frame.OnBtnPauseCycleClick(); }},
    {"CameraGroup", "QDR_MatrixSetLoopDecChanInfo_V30",
     [](DisplayMainFrame& frame) { frame.LoopDecodeGroup(); }},
    {"Division", "QDR_MatrixSetDisplayCfg_V41", [](DisplayMainFrame& frame) { frame.DivideWindow(4); }},
    {"Stop", "QDR_MatrixSetDecChanEnable", [](DisplayMainFrame& frame) { frame.OnBtnStopClick(); }},
    {"Sound", "QDR_MatrixGetDisplayCfg_V41",
     [](DisplayMainFrame& frame) { ChooseFromMenu(frame, Monitor::OPEN_SOUND); }},
    {"Enlarge", "QDR_MatrixDiaplayControl",
     [](DisplayMainFrame& frame) { ChooseFromMenu(frame, Monitor::ENLARGE); }},
    {"Logo", "QDR_LogoSwitch", [](DisplayMainFrame& frame) { ChooseFromMenu(frame, Monitor::LOGO_SHOW); }},
    {"AlarmUsage", "QDR_Login_V30", [](DisplayMainFrame& frame) { frame.OnBtnAlarmClick(); }, true},
};

class HangingOperation : public WallPageFixture, public ::testing::WithParamInterface<tagHangingOperation>
{
};

TEST_P(HangingOperation, LeavesTheWallFreeAndLandsInNoClosedPage)
{
    Monitor* pCell = Show(BoundMonitor(m_hDecoder, 1));
    Click(pCell, 0);
    SelectInTree(0);
    Drop(pCell->GetMonitorId());
    Click(pCell, 0);
    ASSERT_EQ(Enabled().count("PauseCycle"), 1u);
    if (GetParam().LoggedOut)
        m_hDecoder->Logout();
    QuadrelSim::Fault hang;
    hang.function = GetParam().Function;
    const auto release = HoldCalls(hang);
    QuadrelSim::ClearJournal();
    m_vecPopups.clear();
    const std::vector<int> vecLogged = LogCodes();
    // A camera group is cycled from the tree's row of the group.
    SelectInTree(0);
    CGuiGapProbe probe;
    GetParam().Request(*m_pFrame);
    ASSERT_TRUE(QTest::qWaitFor([] { return QuadrelSim::HangingCalls() >= 1; }, TimeLimit(5000)));
    EXPECT_TRUE(m_pFrame->IsWaitingForDevice());
    // Neither the same operation nor another one goes out meanwhile.
    for (const tagHangingOperation& other : kHangingOperations)
        other.Request(*m_pFrame);
    DeliverQueuedEvents();
    EXPECT_EQ(QuadrelSim::HangingCalls(), 1);

    LeaveWhileHeld(probe);
    // The operation ran to its end on the device; nothing of it reached the closed page.
    EXPECT_GE(Calls(GetParam().Function).size(), 1u);
    EXPECT_EQ(LogCodes(), vecLogged);
    EXPECT_TRUE(m_vecPopups.empty());
}

INSTANTIATE_TEST_SUITE_P(WallOperations, HangingOperation, ::testing::ValuesIn(kHangingOperations),
                         [](const ::testing::TestParamInfo<tagHangingOperation>& info)
                         { return std::string(info.param.Name); });

// A window chosen while its decoder does not answer the read of its state: the page shows what it knows
// meanwhile, windows chosen while the read is out are read once after it, leaving the page frees it at
// once, and the late state lands in no closed page.
TEST_F(WallOperations, AHeldStateReadLeavesTheSelectionFreeAndLandsInNoClosedPage)
{
    Monitor* pCell = Show(BoundMonitor(m_hDecoder, 1));
    Click(pCell, 0);
    const std::set<std::string> setShown = Enabled();
    QuadrelSim::ClearJournal();
    const auto release = HoldStateReads();
    CGuiGapProbe probe;
    QElapsedTimer choosing;
    choosing.start();
    pCell->ClearSelection();
    pCell->SelectSubArea(0, true);
    EXPECT_LT(choosing.elapsed(), TimeLimit(100));
    EXPECT_EQ(Enabled(), setShown);
    ASSERT_TRUE(QTest::qWaitFor([] { return QuadrelSim::HangingCalls() >= 1; }, TimeLimit(5000)));
    EXPECT_TRUE(m_pFrame->IsWaitingForDevice());
    for (int i = 0; i < 3; ++i)
    {
        pCell->ClearSelection();
        pCell->SelectSubArea(0, true);
    }
    DeliverQueuedEvents();
    EXPECT_EQ(QuadrelSim::HangingCalls(), 1);

    LeaveWhileHeld(probe);
    EXPECT_EQ(Calls("QDR_MatrixGetDecChanInfo_V30").size(), 1u);
    EXPECT_TRUE(m_vecPopups.empty());
}

// The same read answered: the selections made while it was out are read once more, and the buttons
// show the decoder's state.
TEST_F(WallOperations, SelectionsWhileAStateReadIsOutAreReadOnceAfterIt)
{
    Monitor* pCell = Show(BoundMonitor(m_hDecoder, 1));
    Click(pCell, 0);
    m_pFrame->OnBtnStopClick();
    WaitForDevice();
    const std::set<std::string> setStopped = Enabled();
    ASSERT_EQ(setStopped.count("Start"), 1u);
    // The decoder started the window by itself meanwhile.
    ASSERT_TRUE(Vexmira::CSingleton<Wallux::CTvwallCtrl>::GetInstance()->MonitorRegionEnableShow(
        pCell->GetMonitorId(), true));
    Monitors().GetMonitorInfo(pCell->GetMonitorId())->SetWndShowState(0, 2);
    QuadrelSim::ClearJournal();
    {
        const auto release = HoldStateReads();
        pCell->ClearSelection();
        pCell->SelectSubArea(0, true);
        ASSERT_TRUE(QTest::qWaitFor([] { return QuadrelSim::HangingCalls() >= 1; }, TimeLimit(5000)));
        for (int i = 0; i < 3; ++i)
        {
            pCell->ClearSelection();
            pCell->SelectSubArea(0, true);
        }
        EXPECT_EQ(Enabled(), setStopped);
    }
    WaitForDevice();
    EXPECT_EQ(Calls("QDR_MatrixGetDecChanInfo_V30").size(), 2u);
    EXPECT_EQ(Enabled().count("Stop"), 1u);
    EXPECT_EQ(Enabled().count("Start"), 0u);
}

} // namespace

// Windows that decoded before the page showed its wall say what they decode once it shows: the camera
// and its state read from the decoder, with the decoder's still of it, and a window with nothing to decode
// says so.
TEST_F(WallOperations, WindowsDecodingBeforeThePageOpenedShowTheirCameras)
{
    DecodingBeforeThePageShows();
    emit m_pFrame->RefreshFrameSiganl();
    // The windows' states come from the decoder on a worker.
    WaitForDevice();

    std::map<int, QString> mapCaptions;
    std::map<int, bool> mapPictures;
    std::vector<MONITORINFO_ID> vecIds;
    Vexmira::CSingleton<Wallux::CScreenBackGroundMgr>::GetInstance()->GetMonitors(7, vecIds);
    for (const MONITORINFO_ID& id : vecIds)
    {
        Monitor* pCell = nullptr;
        int iOutputNo = -1;
        if (id.type == 1 && Widgets().FindMonitorWidget(id, pCell) &&
            Monitors().GetMonitorInfo(id)->GetOutputNo(&iOutputNo))
        {
            mapCaptions[iOutputNo] = pCell->GetSubAreas()[0]->GetAreaLabel()->StateText();
            mapPictures[iOutputNo] = pCell->GetSubAreas()[0]->GetAreaLabel()->HasPicture();
        }
    }
    EXPECT_EQ(mapCaptions[1], "Lobby\nDecoding");
    EXPECT_EQ(mapCaptions[2], "No camera");
    // The decoder gives a still of the camera it decodes; the window without a camera stays a plain tile.
    EXPECT_TRUE(mapPictures[1]);
    EXPECT_FALSE(mapPictures[2]);
}

// The same read held at the decoder: the wall shows at once and the page goes on, leaving it frees it at
// once, and the late states land in no closed page.
TEST_F(WallOperations, AWallWhoseDecoderHoldsTheStateReadShowsAtOnce)
{
    DecodingBeforeThePageShows();
    const auto release = HoldStateReads();
    QElapsedTimer showing;
    showing.start();
    emit m_pFrame->RefreshFrameSiganl();
    EXPECT_LT(showing.elapsed(), TimeLimit(100));
    // The refresh's own building is timed above; the probe watches the time the read is held.
    CGuiGapProbe probe;
    ASSERT_TRUE(QTest::qWaitFor([] { return QuadrelSim::HangingCalls() >= 1; }, TimeLimit(5000)));
    EXPECT_TRUE(m_pFrame->IsWaitingForDevice());
    std::vector<MONITORINFO_ID> vecIds;
    Vexmira::CSingleton<Wallux::CScreenBackGroundMgr>::GetInstance()->GetMonitors(7, vecIds);
    EXPECT_FALSE(vecIds.empty());

    LeaveWhileHeld(probe);
    EXPECT_TRUE(m_vecPopups.empty());
}
