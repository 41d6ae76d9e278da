// The wall scene view and its selection, driven with the mouse offscreen: clicks and rubber bands, the
// red and yellow marks, Ctrl-clicks on rove windows, drags and resizes inside their limits, the close
// button's log entry, and the arrangement operations of the selection.
#include "wallux/MonitorTestSupport.h"

#include "module/CallBack/CLogCallBack.h"
#include "ui/Monitor/CMonitorWidgetMgr.h"
#include "ui/TvWall/TvwallScene.h"
#include "ui/TvWall/TvwallSceneReal.h"
#include "ui/TvWall/TvwallSceneSelector.h"

#include <QMouseEvent>
#include <QRubberBand>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <mutex>

namespace
{

using Wallux::MONITORINFO_ID;
using Wallux::TvwallSceneSelector;

// The tests place monitors in an 800 by 600 wall scene and act on it either with mouse events or
// with direct calls to the canvas and the selector. SceneFixture builds the scene on top of
// MonitorWorld. Its helpers first store a monitor's information and then put a widget for that id
// into the scene, because canvas and selector work on both. Results are read back from widget
// geometry, highlight numbers, signal counts and the current monitor's id. Log entries arrive
// through a plain callback function, so they are kept here at file level, under a mutex.
std::mutex s_mtxLog;
std::vector<std::pair<int, std::string>> s_vecLog;

// Keeps just the type and the text of an entry, in order of arrival. The text must not be null,
// since a std::string is built from it.
bool RecordLog(int32_t, int32_t, int32_t, uint32_t, uint32_t, int32_t iType, const char* pszText, int32_t,
               bool, int32_t, bool, int32_t)
{
    std::lock_guard lock(s_mtxLog);
    s_vecLog.emplace_back(iType, pszText);
    return true;
}

class SceneFixture : public MonitorWorld
{
protected:
    void SetUp() override
    {
        MonitorWorld::SetUp();
        m_pScene = std::make_unique<Wallux::TvwallScene>();
        m_pScene->resize(800, 600);
    }

    void TearDown() override
    {
        // The reverse of SetUp: the scene is emptied and destroyed while the monitors and widgets
        // of the world still exist.
        m_pScene->ClearScene();
        m_pScene.reset();
        // The callback sits in a singleton that outlives the test, so it is taken out here or
        // later tests would go on filling the list.
        Vexmira::CSingleton<Wallux::CLogCallBack>::GetInstance()->SetAddOperationLogCallBack(nullptr);
        MonitorWorld::TearDown();
    }

    static Wallux::CMonitorWidgetMgr& Widgets()
    {
        return *Vexmira::CSingleton<Wallux::CMonitorWidgetMgr>::GetInstance();
    }
    Wallux::TvwallSceneReal* Canvas() const { return m_pScene->GetCanvas(); }
    TvwallSceneSelector* Selector() const { return Canvas()->GetSelector(); }

    // A grid cell at that rectangle, shown on a pooled widget of the scene.
    Wallux::Monitor* Cell(const QRect& rect, int iPool)
    {
        MonitorSetup setup;
        setup.rect = rect;
        const MONITORINFO_ID id = AddMonitor(setup);
        // Pool indices start at 0, so index 4 needs a pool of 5. Each cell of a test takes an
        // index of its own, or two cells would share a widget.
        Widgets().EnsurePoolSize(iPool + 1);
        Wallux::Monitor* pMonitor = nullptr;
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and cannot
        // stand in a function that returns a pointer.
        EXPECT_TRUE(Widgets().GetPoolMonitor(iPool, pMonitor));
        EXPECT_TRUE(m_pScene->AddMonitor(id, pMonitor));
        return pMonitor;
    }

    // A monitor of a type with a widget of its own (big screens, rove windows), under the parent widget.
    Wallux::Monitor* Owned(int iType, const QRect& rect, QWidget* pParent = nullptr,
                           const MONITORINFO_ID& parent = MONITORINFO_ID{})
    {
        MonitorSetup setup;
        setup.type = iType;
        setup.rect = rect;
        const MONITORINFO_ID id = AddMonitor(setup);
        // An id of -1 means no parent was given. The link is stored before the widget is fetched
        // and added, so both steps already find it.
        if (parent.id != -1)
            InfoMgr().GetMonitorInfo(id)->SetParentID(parent);
        Wallux::Monitor* pMonitor = Widgets().GetMonitorWidget(id);
        EXPECT_NE(nullptr, pMonitor);
        EXPECT_TRUE(m_pScene->AddMonitor(id, pMonitor, pParent));
        return pMonitor;
    }

    // Draws a band in canvas coordinates. Press and release go to the canvas itself, even where a
    // monitor covers the point, so a band can start on top of a cell.
    void Band(const QPoint& from, const QPoint& to)
    {
        QTest::mousePress(Canvas(), Qt::LeftButton, {}, from);
        QTest::mouseMove(Canvas(), to);
        QTest::mouseRelease(Canvas(), Qt::LeftButton, {}, to);
    }

    std::unique_ptr<Wallux::TvwallScene> m_pScene;
};

// Adds nothing to the fixture. TEST_F takes the suite name from the class, so the selection tests
// can be filtered apart from those of SceneView.
class SceneSelector : public SceneFixture
{
};

class SceneView : public SceneFixture
{
};

// A band over a 2 x 2 grid: the top-left cell is current (red), the others selected (yellow); a click on
// one of them inside the selection only moves the red mark, one outside selects it alone.
TEST_F(SceneSelector, ABandOverAGridMakesTheTopLeftCurrentAndAClickMovesTheRedMark)
{
    std::vector<Wallux::Monitor*> cells;
    // The remainder gives the column and the quotient the row: i = 2 lands at (0, 100) and i = 3
    // at (100, 100).
    for (int i = 0; i < 4; ++i)
        cells.push_back(Cell(QRect((i % 2) * 100, (i / 2) * 100, 100, 100), i));
    Wallux::Monitor* pOutside = Cell(QRect(300, 300, 100, 100), 4);
    QSignalSpy band(m_pScene.get(), &Wallux::TvwallScene::SigSelectRubberBand);
    Band(QPoint(50, 50), QPoint(150, 150));
    EXPECT_EQ(1, band.count());
    // Highlight 2 is the current monitor, 3 a selected one that is not current, and 1 a monitor
    // outside the selection.
    EXPECT_EQ(2, cells[0]->GetHighlight());
    EXPECT_EQ(QColor(225, 1, 2), cells[0]->GetHighlightColor());
    for (int i = 1; i < 4; ++i)
    {
        EXPECT_EQ(3, cells[i]->GetHighlight()) << i;
        EXPECT_EQ(QColor(255, 237, 49), cells[i]->GetHighlightColor());
    }
    EXPECT_EQ(1, pOutside->GetHighlight());
    EXPECT_EQ(cells[0]->GetMonitorId(), m_pScene->GetCurrentMonitorID());

    Canvas()->OnMonitorAreaClick(cells[3]->GetMonitorId(), 0, true);
    EXPECT_EQ(3, cells[0]->GetHighlight());
    EXPECT_EQ(2, cells[3]->GetHighlight());
    // The click inside the selection moved the mark and dropped nobody; the next one, outside it,
    // leaves a count of 1.
    EXPECT_EQ(4, Selector()->GetCount());
    Canvas()->OnMonitorAreaClick(pOutside->GetMonitorId(), 0, true);
    EXPECT_EQ(1, Selector()->GetCount());
    EXPECT_EQ(1, cells[3]->GetHighlight());
    EXPECT_EQ(2, pOutside->GetHighlight());
    // A window index past 15 is no window.
    Canvas()->OnMonitorAreaClick(cells[1]->GetMonitorId(), 16, true);
    EXPECT_EQ(pOutside->GetMonitorId(), m_pScene->GetCurrentMonitorID());
}

TEST_F(SceneSelector, AddRemoveAndTheCurrentMonitorWithTiesByTopLeftAndId)
{
    // pLeft and pSame share a rectangle, so position cannot decide between them. pLow lies
    // furthest left but lower down, which shows that the top edge is compared before the left one.
    Wallux::Monitor* pFirst = Cell(QRect(100, 100, 50, 50), 0);
    Wallux::Monitor* pLeft = Cell(QRect(40, 100, 50, 50), 1);
    Wallux::Monitor* pSame = Cell(QRect(40, 100, 50, 50), 2);
    Wallux::Monitor* pLow = Cell(QRect(0, 300, 50, 50), 3);
    Selector()->Add(pFirst);
    Selector()->Add(pLeft);
    EXPECT_EQ(pLeft, Selector()->GetCurrentWidget());
    Selector()->Add(pSame);
    EXPECT_EQ(pLeft, Selector()->GetCurrentWidget());
    Selector()->Add(pLow);
    // QRect takes its second point as inclusive. The box ends at position plus size, 100 + 50 =
    // 150 and 300 + 50 = 350, one past the last pixels 149 and 349, so it is 151 wide.
    EXPECT_EQ(QRect(QPoint(0, 100), QPoint(150, 350)), Selector()->GetBoundingRect());

    // The current one removed: the top-most remaining, the tie at (40, 100) going to the smaller id.
    Selector()->Remove(pLeft);
    EXPECT_EQ(1, pLeft->GetHighlight());
    EXPECT_EQ(pSame, Selector()->GetCurrentWidget());
    EXPECT_EQ(2, pSame->GetHighlight());
    for (Wallux::Monitor* pMonitor : {pSame, pFirst, pLow})
        Selector()->Remove(pMonitor);
    EXPECT_EQ(nullptr, Selector()->GetCurrentWidget());
    EXPECT_FALSE(Selector()->HasValidCurrent());
    EXPECT_EQ(MONITORINFO_ID{}, m_pScene->GetCurrentMonitorID());
    // A null widget is ignored and does not count as a selected one.
    Selector()->Add(nullptr);
    EXPECT_EQ(0, Selector()->GetCount());
}

// Distribution 0/10/101 puts the middle at 50; centring a span of 0..100 in a height of 200 moves by 49;
// below the counts the operations need nothing moves.
TEST_F(SceneSelector, ArrangementsFollowTheirArithmeticAndTheirMinimumCounts)
{
    Wallux::Monitor* pA = Cell(QRect(0, 0, 30, 30), 0);
    Wallux::Monitor* pB = Cell(QRect(10, 10, 30, 30), 1);
    Wallux::Monitor* pC = Cell(QRect(20, 101, 30, 30), 2);
    // With pA alone selected there is nothing to line up, and pB, which is not selected, must keep
    // its place and size.
    Selector()->SetCurrent(pA);
    Selector()->AlignLeft();
    Selector()->SameSize();
    EXPECT_EQ(QRect(10, 10, 30, 30), pB->geometry());
    Selector()->Add(pB);
    Selector()->DistributeVertically();
    // Two monitors have no middle one, so distributing them leaves pB at 10.
    EXPECT_EQ(10, pB->y());
    Selector()->Add(pC);
    Selector()->DistributeVertically();
    // With three, the tops run from 0 to 101 and the middle goes to 101 / 2 = 50 in whole numbers.
    // The outer two stay, and so does the x of pB.
    EXPECT_EQ(QRect(10, 50, 30, 30), pB->geometry());
    EXPECT_EQ(101, pC->y());
    EXPECT_EQ(0, pA->y());

    Selector()->AlignLeft();
    EXPECT_EQ(0, pB->x());
    EXPECT_EQ(0, pC->x());
    pC->setGeometry(0, 70, 30, 30);
    // pC was moved directly and not through the selector, so the bounds have to be recomputed
    // before they are used.
    Selector()->UpdateBounds();
    // pC ends at 70 + 30 = 100, which counts as inclusive and makes 101 rows. The centring below
    // rests on it: (200 - 101) / 2 = 49, taking pA from 0 to 49 and pC from 70 to 119.
    ASSERT_EQ(101, Selector()->GetBoundingRect().height());
    Selector()->CenterVertically(QRect(0, 0, 500, 200));
    EXPECT_EQ(49, pA->y());
    EXPECT_EQ(119, pC->y());
    Selector()->SameWidth();
    // The first SameWidth found equal widths. After this resize the second has a difference to
    // carry over, and pC takes the 44 of pA.
    pA->resize(44, 30);
    Selector()->SameWidth();
    EXPECT_EQ(44, pC->width());
    Selector()->AlignRight();
    EXPECT_EQ(pA->geometry().right(), pB->geometry().right());
}

TEST_F(SceneView, AThinBandIsAClickAndABandThatTouchesByOnePixelSelects)
{
    Wallux::Monitor* pCell = Cell(QRect(100, 100, 100, 100), 0);
    Selector()->SetCurrent(pCell);
    QSignalSpy unselect(m_pScene.get(), &Wallux::TvwallScene::UnSelect);
    QSignalSpy band(m_pScene.get(), &Wallux::TvwallScene::SigSelectRubberBand);
    // A click on the monitor keeps the selection; 9 x 200 on empty canvas is a click that clears it.
    Band(QPoint(150, 150), QPoint(151, 151));
    EXPECT_EQ(1, Selector()->GetCount());
    // From 300 to 308 is 9 pixels. One narrow side is enough to make it a click, however long the
    // other side is.
    Band(QPoint(300, 0), QPoint(308, 199));
    EXPECT_EQ(0, Selector()->GetCount());
    EXPECT_EQ(1, unselect.count());
    EXPECT_EQ(0, band.count());
    EXPECT_FALSE(Canvas()->GetRubberBand()->isVisible());

    // The cell covers 100 to 199, so the band shares just its last corner pixel.
    Band(QPoint(199, 199), QPoint(260, 260));
    EXPECT_EQ(1, band.count());
    EXPECT_TRUE(Selector()->Contains(pCell));
    // A real band over empty canvas still sends the band signal and clears the selection; it is
    // not turned into a click.
    Band(QPoint(400, 400), QPoint(460, 460));
    EXPECT_EQ(2, band.count());
    EXPECT_EQ(0, Selector()->GetCount());

    m_pScene->SetOperateMode(0, false);
    QTest::mousePress(Canvas(), Qt::LeftButton, {}, QPoint(10, 10));
    // isVisibleTo asks whether the band was shown relative to the canvas, which can be answered
    // although the scene itself is not on screen.
    EXPECT_FALSE(Canvas()->GetRubberBand()->isVisibleTo(Canvas()));
    // This stretch of 70 pixels would count as a band in the earlier mode; in mode 0 the signal
    // count stays at 2.
    QTest::mouseRelease(Canvas(), Qt::LeftButton, {}, QPoint(80, 80));
    EXPECT_EQ(2, band.count());
}

TEST_F(SceneView, CtrlClickTogglesARoveWindowCtrlShiftIsAPlainClickAndDoubleClicksAreSwallowed)
{
    Wallux::Monitor* pA = Owned(4, QRect(10, 10, 100, 80));
    Wallux::Monitor* pB = Owned(4, QRect(200, 10, 100, 80));
    const QPoint inside(50, 40);
    QTest::mouseClick(pA, Qt::LeftButton, {}, inside);
    QTest::mouseClick(pB, Qt::LeftButton, Qt::ControlModifier, inside);
    EXPECT_EQ(2, Selector()->GetCount());
    // The window just clicked becomes current although pA lies further left, unlike Add, which
    // goes by position.
    EXPECT_EQ(pB, Selector()->GetCurrentWidget());
    QTest::mouseClick(pB, Qt::LeftButton, Qt::ControlModifier, inside);
    EXPECT_EQ(1, Selector()->GetCount());
    EXPECT_EQ(pA, Selector()->GetCurrentWidget());
    QTest::mouseClick(pB, Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier, inside);
    // Were Shift ignored, Ctrl would have added pB and the count would be 2. Instead pB replaces
    // pA.
    EXPECT_EQ(1, Selector()->GetCount());
    EXPECT_EQ(pB, Selector()->GetCurrentWidget());

    // The event is built by hand so that the filter's answer can be read: true keeps it from the
    // monitor, false lets it through, as for the move below. The call goes through QObject, where
    // eventFilter is public.
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(inside), pA->mapToGlobal(QPointF(inside)),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    EXPECT_TRUE(static_cast<QObject*>(Canvas())->eventFilter(pA, &dbl));
    QMouseEvent move(QEvent::MouseMove, QPointF(inside), pA->mapToGlobal(QPointF(inside)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    EXPECT_FALSE(static_cast<QObject*>(Canvas())->eventFilter(pA, &move));
}

// A matrix rove window stops at the extent of the monitors on the canvas, dragging moves the selected big
// screens and rove windows but no cell, and a left-edge resize keeps 7 pixels.
TEST_F(SceneView, DragsStayInsideTheirLimitsAndMoveTheSelectionButNoCell)
{
    Wallux::Monitor* pCell = Cell(QRect(0, 0, 400, 300), 0);
    Wallux::Monitor* pScreen = Owned(2, QRect(0, 300, 200, 100));
    Wallux::Monitor* pRove = Owned(4, QRect(300, 200, 80, 60));
    Selector()->SetCurrent(pCell);
    Selector()->Add(pScreen);
    Selector()->Add(pRove);
    ASSERT_EQ(3, Selector()->GetCount());

    // The extent: the cell's right edge 399 and the screen's bottom edge.
    const QRect rove = pRove->geometry();
    // The cell starts at 0 and is 400 wide, so its last column is 399. The bottom limit is read
    // from the screen's actual geometry, with the cell's last row, 299, as the least.
    const int iRight = 399;
    const int iBottom = std::max(pScreen->geometry().bottom(), 299);
    // If the window keeps its given rectangle, its right edge is 379 and the 50 is cut to 20,
    // while the 5 downwards passes unchanged. Each axis is limited on its own.
    EXPECT_EQ(QPoint(iRight - rove.right(), 5), Canvas()->ClampMove(pRove, QPoint(50, 5)));
    EXPECT_EQ(QPoint(-rove.left(), iBottom - rove.bottom()), Canvas()->ClampMove(pRove, QPoint(-400, 500)));
    const QPoint screenBefore = pScreen->pos();
    // The offset is limited for the dragged window alone and then applied to the whole selection,
    // so the screen moves by the same amount.
    const QPoint offset = Canvas()->ClampMove(pRove, QPoint(50, 5));
    Selector()->MoveBy(offset);
    EXPECT_EQ(rove.topLeft() + offset, pRove->pos());
    EXPECT_EQ(screenBefore + offset, pScreen->pos());
    EXPECT_EQ(QPoint(0, 0), pCell->pos());

    // Left edge (area 8): narrower than 7 is refused; to the left stops at the limit.
    pRove->setGeometry(100, 100, 10, 10);
    // The window is 10 wide: moving the left edge by 4 would leave 6 and is refused outright,
    // while 3 leaves exactly 7 and passes. A move of -150 is cut to -100, where the edge reaches
    // 0.
    EXPECT_EQ(QPoint(0, 0), Canvas()->ClampResize(pRove, QPoint(4, 9), 8));
    EXPECT_EQ(QPoint(3, 0), Canvas()->ClampResize(pRove, QPoint(3, 0), 8));
    EXPECT_EQ(QPoint(-100, 0), Canvas()->ClampResize(pRove, QPoint(-150, 0), 8));
    // Right edge: shrinking below 7 is refused, growing stops at the limit.
    EXPECT_EQ(QPoint(0, 0), Canvas()->ClampResize(pRove, QPoint(-4, 0), 9));
    // The right edge is at 109, so it can grow by 399 - 109 = 290.
    EXPECT_EQ(QPoint(iRight - 109, 0), Canvas()->ClampResize(pRove, QPoint(400, 0), 9));
    // A monitor without information has no limit: nothing moves.
    QWidget stray;
    EXPECT_EQ(QPoint(0, 0), Canvas()->ClampMove(&stray, QPoint(5, 5)));
}

TEST_F(SceneView, AScreenControlRoveWindowStopsAtItsParentsPictureArea)
{
    Wallux::Monitor* pParent = Owned(5, QRect(0, 0, 400, 300));
    // The picture area is read only after the parent was shown and its events were handled, so
    // that its layout is done.
    pParent->show();
    QApplication::processEvents();
    const QRect picture = pParent->GetFrameRect();
    ASSERT_FALSE(picture.isEmpty());
    Wallux::Monitor* pRove =
        Owned(6, QRect(picture.x() + 10, picture.y() + 10, 50, 40), pParent, pParent->GetMonitorId());
    // Far beyond the limits in both directions, so the window must end exactly on the picture's
    // right and top edges.
    const QPoint moved = Canvas()->ClampMove(pRove, QPoint(1000, -1000));
    EXPECT_EQ(picture.right(), pRove->geometry().right() + moved.x());
    EXPECT_EQ(picture.top(), pRove->geometry().top() + moved.y());
}

TEST_F(SceneView, ClosingAMonitorLogsTheBigScreensAndRoveWindowsEvenWhenTheDeviceRefuses)
{
    Vexmira::CSingleton<Wallux::CLogCallBack>::GetInstance()->SetAddOperationLogCallBack(&RecordLog);
    {
        std::lock_guard lock(s_mtxLog);
        s_vecLog.clear();
    }
    MonitorSetup setup;
    const MONITORINFO_ID cell = AddMonitor(setup);
    setup.type = 2;
    const MONITORINFO_ID screen = AddMonitor(setup);
    Canvas()->OnMonitorBtnClose(cell);
    Canvas()->OnMonitorBtnClose(screen);
    // These two ids were never added to the world. The entry is chosen by the type in the id, 4 or
    // 7, and is written all the same.
    Canvas()->OnMonitorBtnClose(MONITORINFO_ID{77, 4});
    Canvas()->OnMonitorBtnClose(MONITORINFO_ID{78, 7});
    // Taken after the last close, because RecordLog locks the same mutex, which is not recursive.
    std::lock_guard lock(s_mtxLog);
    // Four closes give three entries, in the order of the calls: closing the plain cell writes
    // none.
    const std::vector<std::pair<int, std::string>> expected = {{1712, "Delete Matrix BigScreen"},
                                                               {1714, "Delete Matrix RoveWindow"},
                                                               {1718, "Delete Decoder BigScreen"}};
    EXPECT_EQ(expected, s_vecLog);
}

// The older names of the scene's operations do what the current ones do.
TEST_F(SceneView, TheOlderNamesAreTheSameOperations)
{
    Wallux::Monitor* pCell = Cell(QRect(0, 0, 100, 100), 0);
    Wallux::Monitor* pScreen = Owned(2, QRect(100, 0, 100, 100));
    Canvas()->OnMonitorAreaClick(pCell->GetMonitorId(), 0, false);
    EXPECT_EQ(m_pScene->GetCurrentMonitorID(), m_pScene->GetCurrentMonitor());
    EXPECT_EQ(pCell, m_pScene->GetCurrentMonitorWidget());
    // The 0 switches off the cell's menu and also becomes the canvas's operate mode; the call
    // after it switches the menu on for the big screen alone.
    m_pScene->ResetCellWidgets(0, true);
    EXPECT_EQ(0, pCell->IsMenuEnabled());
    EXPECT_EQ(0, Canvas()->GetOperateMode());
    EXPECT_TRUE(m_pScene->ResetMonitorWidget(pScreen->GetMonitorId(), 1, false));
    EXPECT_EQ(1, pScreen->IsMenuEnabled());
    EXPECT_FALSE(m_pScene->ResetMonitorWidget(MONITORINFO_ID{4242, 4}, 1, false));
    // The name is changed in the stored information first; UpdateMonitorName then carries it to
    // the title label.
    InfoMgr().GetMonitorInfo(pScreen->GetMonitorId())->SetName("Hall screen");
    m_pScene->UpdateMonitorName(pScreen->GetMonitorId());
    EXPECT_EQ(QStringLiteral("Hall screen"), pScreen->GetTitleLabel()->text());
    std::vector<MONITORINFO_ID> vecSelected;
    m_pScene->GetSelectedMonitors(vecSelected);
    EXPECT_EQ(std::vector<MONITORINFO_ID>{pCell->GetMonitorId()}, vecSelected);
    m_pScene->ClearSelection();
    EXPECT_EQ(MONITORINFO_ID{}, m_pScene->GetCurrentMonitor());
    EXPECT_EQ(1, pCell->GetHighlight());
}

TEST_F(SceneView, DisplayScalesSizeTheCanvas)
{
    // Scales 0, 1 and 2 are 1, 1.5 and 2 times 3890. Scale 5 gives the same size as 2.
    for (const auto& [iScale, iSize] : {std::pair{0, 3890}, {1, 5835}, {2, 7780}, {5, 7780}})
    {
        m_pScene->SetDisplayScale(iScale);
        EXPECT_EQ(iSize, Canvas()->minimumWidth()) << iScale;
        EXPECT_EQ(iSize, Canvas()->GetCanvasSize());
    }
}

} // namespace
