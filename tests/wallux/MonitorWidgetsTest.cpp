// The monitor widgets: menus by window state, monitor type and decoder kind; window counts and their
// layouts; selection; scaling; drops; the big screen's members; alarm and disabled windows.

#include "MonitorTestSupport.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QImage>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace Wallux;

namespace
{

// Drives Monitor and MainMonitor widgets on top of the MonitorWorld fixture. A test records a
// monitor with AddMonitor, prepares window states or decoder outputs, then lets NewMonitor build
// the widget from that record, so whatever the widget should take up while being built is set
// beforehand. Where both sides matter, results are read from the widget and from the stored
// information in InfoMgr(), since a change of count, selection or scale has to reach both. Window
// indexes start at 0, and -1 stands for no selected window.
class MonitorWidgets : public MonitorWorld
{
protected:
    // InitMonitor gets the type before SetMonitorInfo applies the record. The caller owns the
    // widget, so it goes at the end of the test, or of the loop pass that made it.
    std::unique_ptr<Monitor> NewMonitor(const MONITORINFO_ID& id)
    {
        // The class is fixed here by the id's type: 2, 5 and 7 need a MainMonitor, and type 1, 3,
        // 4 or 6 gets a plain Monitor.
        std::unique_ptr<Monitor> pMonitor = id.type == 2 || id.type == 5 || id.type == 7
                                                ? std::make_unique<MainMonitor>()
                                                : std::make_unique<Monitor>();
        pMonitor->InitMonitor(id.type);
        pMonitor->SetMonitorInfo(id);
        return pMonitor;
    }
};

// Each case builds a fresh monitor and compares the codes of its enabled menu entries for window
// 0. A decoding window with a running loop and no sound, for example, offers to stop decoding (1),
// stop the loop (3) and open the sound (4), but not their opposites 0, 2 and 5.
TEST_F(MonitorWidgets, MenuFollowsWindowStateMonitorTypeAndDecoderKind)
{
    const int iPlain = AddDecoderOfType(0, "10.9.0.1");
    const int iSound703 = AddDecoderOfType(703, "10.9.0.2");
    const int iRove706 = AddDecoderOfType(706, "10.9.0.3");
    const struct
    {
        const char* what;
        int type, decoder;
        // In order: 1 for decoding, 2 for idle or 0 for no state; whether there is a loop; 1 for a
        // running loop or 2 for a stopped one; whether sound is on. Without a loop the third value
        // has no effect, as {1, 0, 1, 0} shows by enabling neither 2 nor 3.
        WindowState state;
        // Codes of the enabled entries; the single value -1 means that no menu opens at all, which
        // differs from a menu whose entries are all disabled.
        std::set<int> enabled;
    } cases[] = {
        {"decoding, loop running, sound off", 1, iPlain, {1, 1, 1, 0}, {1, 3, 4, 10, 11, 12, 13, 14, 15}},
        {"decoding, loop stopped, sound on", 1, iPlain, {1, 1, 2, 1}, {1, 2, 5, 10, 11, 12, 13, 14, 15}},
        {"decoding without a loop", 1, iPlain, {1, 0, 1, 0}, {1, 4, 10, 11, 12, 13, 14, 15}},
        {"idle", 1, iPlain, {2, 0, 0, 0}, {0, 10}},
        {"no state", 1, iPlain, {0, 0, 0, 0}, {10}},
        {"sound of a 703 decoder", 1, iSound703, {1, 0, 0, 1}, {1, 10, 11, 12, 13, 14, 15}},
        {"idle decoder main screen", 7, iPlain, {2, 0, 0, 0}, {0, 10, 17}},
        {"idle rove window of a 706", 4, iRove706, {2, 0, 0, 0}, {0, 10, 18}},
        {"idle rove window elsewhere", 4, iPlain, {2, 0, 0, 0}, {0, 10}},
        {"decoding big screen", 2, iPlain, {1, 0, 0, 0}, {1, 4, 10, 16}},
        {"screen-control monitor", 5, iPlain, {2, 0, 0, 0}, {-1}},
        {"screen-control rove window", 6, iPlain, {2, 0, 0, 0}, {-1}},
        {"decoder not held", 1, 9999, {2, 0, 0, 0}, {-1}},
    };
    for (const auto& c : cases)
    {
        // A new record for each case keeps the state of one case from leaking into the next.
        const MONITORINFO_ID id = AddMonitor({.type = c.type, .decoderLsh = c.decoder, .outputNo = 1});
        SetWindowState(id, 0, c.state);
        auto pMonitor = NewMonitor(id);
        EXPECT_EQ(c.enabled, EnabledActions(*pMonitor, 0)) << c.what;
    }

    // The menu lists its type's entries in code order, whatever their state.
    const MONITORINFO_ID id = AddMonitor({.decoderLsh = iPlain, .outputNo = 1});
    auto pMonitor = NewMonitor(id);
    // The menu is built without being run, so its entries can be read without blocking. The 12
    // texts below stand for codes 0 to 5 and 10 to 15, the same ones the type 1 cases above enable
    // between them.
    const auto pMenu = pMonitor->BuildContextMenu(0);
    ASSERT_TRUE(pMenu);
    QStringList listTexts;
    for (QAction* pAction : pMenu->actions())
        listTexts << pAction->text();
    EXPECT_EQ(QStringList({"Start Decode", "Stop Decode", "Start Cycle Decode", "Stop Cycle Decode",
                           "Open Sound", "Close Sound", "Decoder Status", "Enlarge", "Restore", "Upload Logo",
                           "Show Logo", "Hide Logo"}),
              listTexts);

    // An output-bound monitor without its output opens none; the menu flag 0 closes it too.
    const MONITORINFO_ID unbound = AddMonitor({.decoderLsh = iPlain, .outputNo = -1});
    EXPECT_EQ(std::set<int>{-1}, EnabledActions(*NewMonitor(unbound), 0));
    pMonitor->SetMenuEnabled(0);
    EXPECT_EQ(std::set<int>{-1}, EnabledActions(*pMonitor, 0));
}

// Windows 0 and 3 get opposite states, so the answer tells which one was read. The menu is asked
// for window 3, which is decoding, yet must offer 0 and not 1, as the idle window 0 does.
TEST_F(MonitorWidgets, BigScreensAndRoveWindowsReadWindowZero)
{
    const int iDecoder = AddDecoderOfType(0, "10.9.0.4");
    for (int iType : {2, 4})
    {
        const MONITORINFO_ID id = AddMonitor(
            {.type = iType, .decoderLsh = iDecoder, .outputNo = 1, .windows = 4, .rows = 2, .columns = 2});
        SetWindowState(id, 0, {2, 0, 0, 0});
        SetWindowState(id, 3, {1, 0, 0, 0});
        auto pMonitor = NewMonitor(id);
        EXPECT_EQ((std::set<int>{0, 10}), EnabledActions(*pMonitor, 3)) << "type " << iType;
    }
}

// Takes one monitor through many counts, so each step starts from the layout and windows the step
// before left behind.
TEST_F(MonitorWidgets, WindowCountsPickTheirLayout)
{
    const MONITORINFO_ID id = AddMonitor({.windows = 4});
    auto pMonitor = NewMonitor(id);
    // The order of the cases matters. Counts without a layout of their own (2, 3, 5, 15) fall back
    // to 1x1-1, and a count that keeps the present layout is not stored. Two such counts in a row
    // would leave the second unstored, so a count with another layout stands between them.
    const struct
    {
        int count;
        const char* layout;
    } cases[] = {{9, "3x3-9"}, {2, "1x1-1"}, {16, "4x4-16"}, {3, "1x1-1"},
                 {8, "4x4-8"}, {5, "1x1-1"}, {4, "2x2-4"},   {15, "1x1-1"}};
    for (const auto& c : cases)
    {
        pMonitor->SetWindowCount(c.count);
        const CInterfaceSplitManager* pSplit = pMonitor->GetSplitManager();
        ASSERT_TRUE(pSplit->CurrentTemplate()) << c.count;
        EXPECT_EQ(QString(c.layout), pSplit->CurrentTemplate()->name) << c.count;
        // Starts at 0, a count no case uses, so a getter that wrote nothing cannot pass for a
        // match.
        int iStored = 0;
        InfoMgr().GetMonitorInfo(id)->GetWndNum(&iStored);
        EXPECT_EQ(c.count, iStored);
    }
    // The last count was 15 and its layout shows one window, but the widgets made for 16 must
    // still exist.
    EXPECT_GE(pMonitor->GetSubAreas().size(), 16u) << "windows only grow";
    // 1 and 10 windows share the layout of 15: nothing is stored.
    for (int iCount : {1, 10})
    {
        pMonitor->SetWindowCount(iCount);
        int iStored = 0;
        InfoMgr().GetMonitorInfo(id)->GetWndNum(&iStored);
        EXPECT_EQ(15, iStored);
    }

    // The present mode with a stored count changes nothing, not even the selection.
    pMonitor->SetWindowCount(9);
    pMonitor->SelectSubArea(5, true);
    pMonitor->SetWindowMode(7, 2);
    pMonitor->SetWindowCount(9);
    EXPECT_EQ(5, pMonitor->GetSelectedWindow());

    // Fewer windows: those left out return to preview, in the widget and the information.
    pMonitor->SetWindowCount(4);
    int iMode = 0;
    InfoMgr().GetMonitorInfo(id)->GetWndValue(7, &iMode);
    EXPECT_EQ(1, iMode);
    EXPECT_EQ(1, pMonitor->GetSubAreas()[7]->GetWindowMode());
    EXPECT_EQ(0, pMonitor->GetSelectedWindow()) << "a new split selects the first window";
}

// Follows the selection from the click through the signal into the stored current window, then
// through two highlight modes with different effects on it.
TEST_F(MonitorWidgets, ClicksSelectOnceAndHighlightsKeepOrClearTheSelection)
{
    const MONITORINFO_ID id = AddMonitor({.windows = 4});
    auto pMonitor = NewMonitor(id);
    pMonitor->resize(400, 300);
    pMonitor->show();
    // The windows need their real geometry before simulated clicks are aimed at them.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pMonitor.get()));
    QSignalSpy spy(pMonitor.get(), &Monitor::MonitorAreaClick);
    MonitorSubArea* pSecond = pMonitor->GetSubAreas()[1];
    QTest::mouseClick(pSecond, Qt::LeftButton);
    ASSERT_EQ(1, spy.count());
    // The signal's second argument is the window index and its third is true for this click.
    EXPECT_EQ(1, spy.at(0).at(1).toInt());
    EXPECT_TRUE(spy.at(0).at(2).toBool());
    QTest::mouseClick(pSecond, Qt::RightButton);
    EXPECT_EQ(1, spy.count()) << "the selected window again emits nothing";
    // Neither a window index nor -1, so a getter that leaves the variable alone is told apart from
    // a stored "none".
    int iCur = -5;
    InfoMgr().GetMonitorInfo(id)->GetCurWnd(&iCur);
    EXPECT_EQ(1, iCur);

    // Mode 2 keeps the selection and sets the highlight colour, while mode 3 drops the selection
    // to -1 in the widget and in the information.
    pMonitor->SetHighlight(2);
    EXPECT_EQ(1, pMonitor->GetSelectedWindow());
    EXPECT_EQ(QColor(225, 1, 2, 255), pMonitor->GetHighlightColor());
    pMonitor->SetHighlight(3);
    EXPECT_EQ(-1, pMonitor->GetSelectedWindow());
    InfoMgr().GetMonitorInfo(id)->GetCurWnd(&iCur);
    EXPECT_EQ(-1, iCur);
    // Indexes below and beyond the four windows must be ignored, leaving the selection as it was.
    pMonitor->SelectSubArea(-1, false);
    pMonitor->SelectSubArea(40, false);
    EXPECT_EQ(-1, pMonitor->GetSelectedWindow());
}

// The cases are chained: each rescales the rectangle the previous one left. From 3 to 6 everything
// doubles, so x goes from 10 to 20. A current scale of 0 counts as 3, so 6 to 0 halves it again.
// With 3 to 7 the 7 also counts as 3 and nothing moves. From 3 to 2, x becomes 10 * 2 / 3 = 6.67,
// cut to 6.
TEST_F(MonitorWidgets, ScaleChangesRescaleByTheRatio)
{
    const MONITORINFO_ID id = AddMonitor({.rect = QRect(10, 21, 240, 99)});
    auto pMonitor = NewMonitor(id);
    const struct
    {
        int last, cur;
        QRect expected;
    } cases[] = {
        {3, 6, QRect(20, 42, 480, 198)}, {6, 6, QRect(20, 42, 480, 198)}, // equal scales: nothing
        {6, 0, QRect(10, 21, 240, 99)},                                   // out of range: 3
        {3, 7, QRect(10, 21, 240, 99)},  {3, 2, QRect(6, 14, 160, 66)},   // truncated
    };
    for (const auto& c : cases)
    {
        InfoMgr().SetLastDisplayScale(c.last);
        InfoMgr().SetDisplayScale(c.cur);
        // Set again after the current scale, so RefreshScale works from the case's own last scale
        // whatever SetDisplayScale leaves there.
        InfoMgr().SetLastDisplayScale(c.last);
        pMonitor->RefreshScale();
        EXPECT_EQ(c.expected, StoredRect(id)) << c.last << " -> " << c.cur;
        EXPECT_EQ(c.expected, pMonitor->geometry());
    }
}

// Hands the drag events straight to the monitor instead of running a real drag, so they have no
// source widget. Neither the selection nor the drop signal may react.
TEST_F(MonitorWidgets, DropsFromOtherProgramsAreRefused)
{
    const MONITORINFO_ID id = AddMonitor({.windows = 4});
    auto pMonitor = NewMonitor(id);
    QSignalSpy spy(pMonitor.get(), &Monitor::MonitorDropSignal);
    QMimeData data;
    QByteArray payload(8, '\0');
    // Gives the payload some content, so the refusal cannot be put down to empty data.
    payload[0] = 3;
    payload[4] = 9;
    data.setData("Group/Stream", payload);
    QDragEnterEvent enter(QPoint(20, 20), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(pMonitor.get(), &enter);
    EXPECT_FALSE(enter.isAccepted()) << "no source widget in this process";
    EXPECT_EQ(-1, pMonitor->GetSelectedWindow());
    // Qt would not normally deliver a drop after a refused enter; sending one directly checks that
    // the drop handler refuses by itself.
    QDropEvent drop(QPointF(20, 20), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(pMonitor.get(), &drop);
    EXPECT_EQ(0, spy.count());
}

TEST_F(MonitorWidgets, BigScreenShowsItsMembersInAGrid)
{
    std::vector<MONITORINFO_ID> vecMembers;
    for (int i = 0; i < 4; ++i)
        vecMembers.push_back(AddMonitor({.type = 3, .name = "Member " + std::to_string(i + 1)}));
    // The records were added as type 3, but the big screen lists their ids as type 1. The names
    // "Member 1" to "Member 4" must still be found, so the lookup may not depend on the type in
    // the id.
    for (MONITORINFO_ID& member : vecMembers)
        member.type = 1;
    const MONITORINFO_ID id = AddMonitor({.type = 2,
                                          .rect = QRect(0, 0, 480, 480),
                                          .name = "Hall",
                                          .rows = 2,
                                          .columns = 2,
                                          .children = vecMembers});
    auto pMonitor = NewMonitor(id);
    // A child widget does not count as visible until its parents are shown, so this comes before
    // the visibility checks.
    pMonitor->show();
    ASSERT_EQ(4u, pMonitor->GetSubAreas().size());
    EXPECT_EQ("Hall", pMonitor->GetTitleLabel()->text());
    EXPECT_TRUE(pMonitor->GetCloseButton()->isVisible());
    for (int i = 0; i < 4; ++i)
    {
        const MonitorSubArea* pArea = pMonitor->GetSubAreas()[i];
        EXPECT_EQ(vecMembers[i], pArea->GetMonitorId());
        EXPECT_EQ(QString("Member %1").arg(i + 1), pArea->GetNameLabel()->text());
        EXPECT_TRUE(pArea->GetNameLabel()->isVisible());
    }
    // Members fill the 2 by 2 grid row by row: 0 is the upper left and 3 the lower right, so 3
    // must lie wholly to the right of and below 0.
    const QRect first = pMonitor->GetSubAreas()[0]->geometry();
    const QRect last = pMonitor->GetSubAreas()[3]->geometry();
    EXPECT_LT(first.right(), last.left());
    EXPECT_LT(first.bottom(), last.top());

    // A monitor id without information changes nothing on a big screen.
    pMonitor->SetMonitorInfo({12345, 2});
    EXPECT_EQ(id, pMonitor->GetMonitorId());
}

// A monitor's windows are made in the frame that lays them out (moved there, they were styled twice),
// and the member name's line, no longer measured by a polish as the monitor is built, still fits the
// sheet's bold font the name takes once shown.
TEST_F(MonitorWidgets, WindowsAreMadeInTheirFrameAndNamesFitTheBoldLineOnceShown)
{
    std::vector<MONITORINFO_ID> vecMembers;
    for (int i = 0; i < 2; ++i)
        vecMembers.push_back(AddMonitor({.type = 3, .name = "Member " + std::to_string(i + 1)}));
    for (MONITORINFO_ID& member : vecMembers)
        member.type = 1;
    const MONITORINFO_ID id = AddMonitor({.type = 2,
                                          .rect = QRect(0, 0, 480, 240),
                                          .name = "Hall",
                                          .rows = 1,
                                          .columns = 2,
                                          .children = vecMembers});
    // The monitor becomes a child of the scene below while a unique_ptr still owns it. Locals are
    // destroyed in reverse order, so the monitor is deleted first and leaves the scene; the other
    // way round, the scene would delete it and the pointer would do so again.
    QWidget scene; // before the monitor, which goes first
    scene.resize(600, 300);
    auto pMonitor = NewMonitor(id);
    // Windows beyond the current layout too: they wait in the frame for a layout that shows them.
    auto pCell = NewMonitor(AddMonitor({}));
    pCell->CreateSubAreas(4);
    ASSERT_EQ(4u, pCell->GetSubAreas().size());
    for (const auto* pOwner : {pMonitor.get(), pCell.get()})
        for (const MonitorSubArea* pArea : pOwner->GetSubAreas())
            EXPECT_EQ(pOwner->GetInnerFrame(), pArea->parentWidget()) << pArea->GetWndNo();

    // Done before the scene is shown, since a child added to an already visible widget stays
    // hidden until it is shown itself.
    pMonitor->setParent(&scene);
    scene.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&scene));
    EXPECT_TRUE(pMonitor->GetTitleLabel()->font().bold()) << "the sheet's monitor rules hold once shown";
    for (const MonitorSubArea* pArea : pMonitor->GetSubAreas())
    {
        const QLabel* pName = pArea->GetNameLabel();
        EXPECT_TRUE(pName->font().bold());
        // The height limit must match the metrics of the bold font now in use; one left from the
        // font before the style sheet applied could cut the name off.
        EXPECT_EQ(pName->fontMetrics().height(), pName->maximumHeight()) << pName->text().toStdString();
    }
}

// Window 0 gets the alarm, window 1 is disabled and window 2 stays untouched as the picture to
// compare with.
TEST_F(MonitorWidgets, AlarmWindowsShowTheAlarmPictureAndDisabledWindowsAreMarked)
{
    const MONITORINFO_ID id = AddMonitor({.windows = 4});
    auto pMonitor = NewMonitor(id);
    pMonitor->resize(400, 300);
    // The split comes before the alarm and the disabling, because a new split enables every window
    // again.
    pMonitor->SetWindowCount(4);
    pMonitor->SetWindowMode(0, 2);
    pMonitor->EnableSubArea(1, false);
    pMonitor->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pMonitor.get()));
    const QImage alarm = pMonitor->GetSubAreas()[0]->grab().toImage();
    const QImage plain = pMonitor->GetSubAreas()[2]->grab().toImage();
    // The alarm picture is red, in the lower right corner, 3 pixels in.
    const QPoint corner(alarm.width() - 3 - 10, alarm.height() - 3 - 8);
    // Limits on red and blue, in place of an exact colour, leave room for shading and scaling in
    // the picture.
    EXPECT_GT(alarm.pixelColor(corner).red(), 150);
    EXPECT_LT(alarm.pixelColor(corner).blue(), 120);
    EXPECT_NE(alarm.pixelColor(corner), plain.pixelColor(corner));
    EXPECT_TRUE(pMonitor->GetSubAreas()[0]->GetAreaLabel()->IsAlarm());
    EXPECT_FALSE(pMonitor->GetSubAreas()[1]->GetAreaLabel()->IsWindowEnabled());
    EXPECT_FALSE(pMonitor->GetSubAreas()[1]->isEnabled());
    // Splitting again enables every window.
    pMonitor->SetWindowCount(9);
    EXPECT_TRUE(pMonitor->GetSubAreas()[1]->GetAreaLabel()->IsWindowEnabled());
}

// A window the decoder gave no decoding channel says so in words, not with a bare mark, and its tooltip
// tells why; enabled again it says nothing.
TEST_F(MonitorWidgets, AWindowWithoutADecodingChannelSaysWhy)
{
    auto pMonitor = NewMonitor(AddMonitor({.windows = 4}));
    pMonitor->resize(400, 300);
    pMonitor->SetWindowCount(4);
    pMonitor->EnableSubArea(1, false);
    // Kept across the second EnableSubArea call, which updates the same label; no split comes
    // between, and the monitor need not be shown for the text and tooltip to change.
    const AreaLabel* pLabel = pMonitor->GetSubAreas()[1]->GetAreaLabel();
    EXPECT_EQ(pLabel->StateText(), "No decoding channel");
    EXPECT_EQ(pLabel->toolTip(), "The decoder has no free decoding channel for this window.");
    // The neighbouring window shows that the text belongs to the disabled window alone.
    EXPECT_TRUE(pMonitor->GetSubAreas()[0]->GetAreaLabel()->StateText().isEmpty());
    pMonitor->EnableSubArea(1, true);
    EXPECT_TRUE(pLabel->StateText().isEmpty());
    EXPECT_TRUE(pLabel->toolTip().isEmpty());
}

// With four windows and an enabled count of 2, windows 0 and 1 stay enabled while 2 and 3 are
// disabled as the widget is built.
TEST_F(MonitorWidgets, WindowsBeyondTheOutputsEnabledCountAreDisabled)
{
    const int iDecoder = AddLoggedInDecoder("10.9.0.7");
    CHandle<CDecOutput> hOutput;
    ASSERT_TRUE(Mgr().FindDecoderByLsh(iDecoder)->GetOutputByNo(1, hOutput));
    // Must be set before NewMonitor, which applies the output's count to the windows.
    hOutput->SetEnableWnd(2);
    const MONITORINFO_ID id = AddMonitor({.decoderLsh = iDecoder, .outputNo = 1, .windows = 4});
    auto pMonitor = NewMonitor(id);
    const std::vector<MonitorSubArea*>& vecAreas = pMonitor->GetSubAreas();
    ASSERT_EQ(4u, vecAreas.size());
    EXPECT_TRUE(vecAreas[1]->GetAreaLabel()->IsWindowEnabled());
    EXPECT_FALSE(vecAreas[2]->GetAreaLabel()->IsWindowEnabled());
    EXPECT_FALSE(vecAreas[3]->GetAreaLabel()->IsWindowEnabled());
    // A decoder the manager does not hold disables nothing.
    const MONITORINFO_ID stray = AddMonitor({.decoderLsh = 9999, .outputNo = 1, .windows = 4});
    auto pStray = NewMonitor(stray);
    for (MonitorSubArea* pArea : pStray->GetSubAreas())
        EXPECT_TRUE(pArea->GetAreaLabel()->IsWindowEnabled());
}

TEST_F(MonitorWidgets, ARightClickOutsideEveryWindowOpensNoMenu)
{
    const int iDecoder = AddDecoderOfType(0, "10.9.0.8");
    const MONITORINFO_ID id = AddMonitor({.decoderLsh = iDecoder, .outputNo = 1, .windows = 4});
    // An idle window on a held decoder does offer a menu, so if none opens below, the reason is
    // the place of the click.
    SetWindowState(id, 0, {2, 0, 0, 0});
    auto pMonitor = NewMonitor(id);
    pMonitor->resize(300, 300);
    pMonitor->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pMonitor.get()));
    QSignalSpy spy(pMonitor.get(), &Monitor::MonitorRegionRightMenuClick);
    // The title strip lies below the windows; a menu there would block this test.
    const QPoint onTitle = pMonitor->GetTitleLabel()->geometry().center();
    // Carries the point in the monitor's own coordinates and on the screen, as a real right click
    // would.
    QContextMenuEvent event(QContextMenuEvent::Mouse, onTitle, pMonitor->mapToGlobal(onTitle));
    QCoreApplication::sendEvent(pMonitor.get(), &event);
    EXPECT_EQ(0, spy.count());
}

} // namespace
