/*
 * Checks how a tab bar scene places, hides, selects, moves, fixes and removes its tabs, and what
 * it reports on the way. The layout tests put tabs on a bare scene and compare them with a second
 * calculation of the layout rule. The other tests drive a shown bar and mostly compare its log of
 * signals, in order, with the expected lines. Setup calls write to that log too, so it is cleared
 * just before the step under test. Tab widths depend on the font of the machine and are therefore
 * measured.
 */
#include "Public/CArrowItem.h"
#include "Public/CGraphicsItem.h"

#include <QMenu>
#include <QWheelEvent>

#include "TabTestSupport.h"
#include "support/TimeLimitTestSupport.h"
#include "support/WaitTestSupport.h"

namespace
{

// The layout rule: tabs from x 5 while (bar width - 32) holds them; the rest reached by the menu.
struct Expected
{
    // Tabs that fit, counted from the front; equal to the size of xs.
    int iVisible = 0;
    QList<qreal> xs;
};

// Works the layout out again from the bar width and the texts, taking only the tab widths from
// CTabItem. At 400 wide there is room for 368: tabs of 150 leave 218, then 68, then -82, so two
// fit, at x 5 and x 155.
Expected Lay(int iWidth, const QStringList& texts)
{
    Expected e;
    int iAvailable = iWidth - 17 - 15;
    // The offset of 5 shifts the tabs but is not taken off the available width.
    qreal x = 5;
    for (const QString& strText : texts)
    {
        iAvailable = static_cast<int>(iAvailable - CTabItem::WidthFor(strText));
        // A remainder of exactly 0 still fits. The first tab that does not fit ends the loop, so a
        // narrower one behind it stays hidden as well.
        if (iAvailable < 0)
        {
            break;
        }
        e.xs << x;
        x += CTabItem::WidthFor(strText);
        ++e.iVisible;
    }
    return e;
}

TEST(TabScene, TabWidthIsTheTextInArialNinePointPlus80)
{
    const QFont font("Arial", 9);
    EXPECT_EQ(CTabItem::TabFont(), font);
    CTabItem item(QIcon(), "Playback");
    EXPECT_EQ(item.boundingRect(), QRectF(0, 0, QFontMetrics(font).horizontalAdvance("Playback") + 80, 39));
    // The close area is 20 wide and starts 25 before the right end, which leaves 5 pixels beside
    // it.
    EXPECT_EQ(item.CloseRect(), QRectF(item.Width() - 25, 2, 20, 20));
}

TEST(TabScene, LayoutFitsWhatTheBarHolds)
{
    const QStringList wide = {"Monitoring Wall", "Monitoring Wall", "Monitoring Wall"};
    // The fixed count of 2 in the first row holds only if two of these tabs fit into 400 - 32 =
    // 368 and three do not, so a font outside that range stops the test at the assertion.
    const qreal w = CTabItem::WidthFor(wide[0]);
    // Three tabs of 150 in the Part's example; here the same rule with the measured width.
    ASSERT_TRUE(2 * w <= 368 && 3 * w > 368) << w;
    struct Row
    {
        const char* name;
        int iWidth;
        QStringList texts;
        // -1 where the count depends on the measured texts and only Lay can tell it.
        int iVisible;
        bool bArrow;
    };
    const Row rows[] = {
        {"400 wide: two fit, the third is hidden", 400, wide, 2, true},
        {"wide enough for all", 1000, wide, 3, false},
        {"no tabs", 400, {}, 0, false},
        {"mixed widths", 420, {"Main View", "E-Map", "Device Management", "Playback"}, -1, true},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        CTabScene scene;
        scene.setSceneRect(0, 0, row.iWidth, 42);
        for (const QString& strText : row.texts)
        {
            scene.InsertTab(-1, QIcon(), strText, 1);
        }
        const Expected e = Lay(row.iWidth, row.texts);
        if (row.iVisible >= 0)
        {
            EXPECT_EQ(e.iVisible, row.iVisible);
        }
        EXPECT_EQ(scene.VisibleCount(), e.iVisible);
        for (int i = 0; i < scene.Count(); ++i)
        {
            const bool bShown = i < e.iVisible;
            EXPECT_EQ(scene.Tab(i)->isVisible(), bShown) << i;
            if (bShown)
            {
                EXPECT_EQ(scene.Tab(i)->pos(), QPointF(e.xs[i], 2)) << i;
            }
        }
        EXPECT_EQ(scene.ArrowItem()->isVisible(), row.bArrow);
        if (row.bArrow)
        {
            // At 400 wide the arrow stands at x 378.
            EXPECT_EQ(scene.ArrowItem()->pos(), QPointF(row.iWidth - 22, 2));
        }
        // The menu lists every tab.
        EXPECT_EQ(scene.TabMenu()->actions().size(), row.texts.size());
        EXPECT_EQ(scene.HideItem()->boundingRect().width(), row.iWidth);
    }
}

TEST(TabScene, NarrowerThan32ChangesNothing)
{
    CTabScene scene;
    scene.setSceneRect(0, 0, 600, 42);
    scene.InsertTab(-1, QIcon(), "Main View", 2);
    scene.InsertTab(-1, QIcon(), "Playback", 3);
    const QPointF before = scene.Tab(1)->pos();
    // 31 - 32 is below zero, so the layout made at 600 must survive the insertion. The new tab
    // takes index 0 and pushes Playback from 1 to 2, yet Playback keeps its place and the new tab
    // stays hidden.
    scene.setSceneRect(0, 0, 31, 42);
    scene.InsertTab(0, QIcon(), "E-Map", 4);
    EXPECT_EQ(scene.VisibleCount(), 2);
    EXPECT_EQ(scene.Tab(2)->pos(), before);
    EXPECT_FALSE(scene.Tab(0)->isVisible());
}

TEST(TabScene, MenuChoiceOfAHiddenTabBringsItToTheFront)
{
    TabBar bar(400, {"Monitoring Wall", "Monitoring Wall", "Hidden Page 3rd"}, {2, 3, 4});
    ASSERT_EQ(bar.scene.VisibleCount(), 2);
    // Starts from a visible current tab, so that the step to the hidden one is a real change of
    // selection.
    bar.scene.SetCurrentIndex(1);
    bar.log.clear();
    bar.scene.TabMenu()->actions()[2]->trigger();
    // The move is reported first, and the selection that follows already uses the new index. The
    // tab takes its data 4 along to index 0.
    EXPECT_EQ(bar.log, QStringList({"moved 2 0", "current 0"}));
    EXPECT_EQ(bar.scene.TabData(0).toInt(), 4);
    EXPECT_EQ(bar.scene.CurrentIndex(), 0);
    EXPECT_TRUE(bar.scene.Tab(0)->IsSelected());

    // A visible tab from the menu is simply selected.
    bar.log.clear();
    // The menu follows the new order: the tab data now run 4, 2, 3, so action 1 is the tab with
    // data 2.
    bar.scene.TabMenu()->actions()[1]->trigger();
    EXPECT_EQ(bar.log, QStringList({"current 1"}));

    // So is a hidden one through SetCurrentIndex.
    bar.log.clear();
    bar.scene.SetCurrentIndex(2);
    EXPECT_EQ(bar.log, QStringList({"moved 2 0", "current 0"}));
}

TEST(TabScene, CurrentIndexReports)
{
    TabBar bar(1000, {"Main View", "Playback", "E-Map"}, {2, 3, 4});
    bar.scene.SetCurrentIndex(2);
    bar.log.clear();
    // The index that is already current, one past the end and a negative one are all ignored
    // without a report.
    bar.scene.SetCurrentIndex(2);
    bar.scene.SetCurrentIndex(7);
    bar.scene.SetCurrentIndex(-1);
    EXPECT_TRUE(bar.log.isEmpty());
    // Every layout selects again and says so.
    bar.view.resize(900, 42);
    // A visible widget handles its resize event before resize returns, so the log can be read
    // without waiting.
    EXPECT_EQ(bar.log, QStringList({"current 2"}));
    EXPECT_EQ(bar.scene.TabData(2).toInt(), 4);
    // An index past the last tab gives an invalid QVariant.
    EXPECT_FALSE(bar.scene.TabData(3).isValid());
}

TEST(TabScene, RemovingTabs)
{
    struct Row
    {
        const char* name;
        int iTabs;
        int iCurrent;
        int iRemove;
        QStringList log;
        // -1 when no tab is left; the count is then checked instead of the selection.
        int iNewCurrent;
    };
    // With tab 2 current, removing tab 0 shifts the current tab down to 1, while removing tab 2
    // itself hands the selection to its left neighbour 1. The current index is reported after a
    // removal even when its number stays 0.
    const Row rows[] = {
        {"the current of three, at the end", 3, 2, 2, {"current 1"}, 1},
        {"before the current", 3, 2, 0, {"current 1"}, 1},
        {"after the current", 3, 0, 2, {"current 0"}, 0},
        {"the first while current", 3, 0, 0, {"current 0"}, 0},
        {"the only tab: nothing is selected", 1, 0, 0, {}, -1},
        {"out of range", 2, 1, 5, {}, 1},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        TabBar bar(1000, QStringList({"Main View", "Playback", "E-Map"}).mid(0, row.iTabs));
        bar.scene.SetCurrentIndex(row.iCurrent);
        bar.log.clear();
        bar.scene.RemoveTab(row.iRemove);
        EXPECT_EQ(bar.log, row.log);
        if (row.iNewCurrent >= 0)
        {
            EXPECT_EQ(bar.scene.CurrentIndex(), row.iNewCurrent);
            EXPECT_TRUE(bar.scene.Tab(row.iNewCurrent)->IsSelected());
        }
        else
        {
            EXPECT_EQ(bar.scene.Count(), 0);
        }
    }
}

TEST(TabScene, PressSelectsOrAsksToClose)
{
    TabBar bar(1000, {"Main View", "Playback", "E-Map"});
    bar.scene.SetCurrentIndex(0);
    bar.log.clear();
    // The close area of a tab that is not current still asks to close it; the bar removes nothing.
    const QPointF close = bar.scene.Tab(2)->CloseRect().center();
    // CloseRect is in the tab's own coordinates, so the point passes through the scene to the view
    // before it can be pressed.
    const QPoint ptClose = bar.view.mapFromScene(bar.scene.Tab(2)->mapToScene(close));
    bar.Press(ptClose);
    bar.Release(ptClose);
    EXPECT_EQ(bar.log, QStringList({"close 2"}));
    EXPECT_EQ(bar.scene.Count(), 3);
    bar.log.clear();
    // 0.3 of the width keeps clear of the close area. Even a tab of the minimum width 80 is
    // pressed at 24, and its close area begins at 55.
    bar.Press(bar.At(1, 0.3));
    bar.Release(bar.At(1, 0.3));
    EXPECT_EQ(bar.log, QStringList({"current 1"}));
    // Pressing the current tab again reports nothing.
    bar.log.clear();
    bar.Press(bar.At(1, 0.3));
    bar.Release(bar.At(1, 0.3));
    EXPECT_TRUE(bar.log.isEmpty());
}

TEST(TabScene, WheelSteps)
{
    // Two of the three tabs fit, so index 1 is the last one the wheel may reach.
    TabBar bar(400, {"Monitoring Wall", "Monitoring Wall", "Monitoring Wall"});
    bar.scene.SetCurrentIndex(0);
    struct Row
    {
        int iDelta;
        int iCurrent;
    };
    // Up goes left; down goes right but not past the last visible tab.
    const Row rows[] = {{-120, 1}, {-120, 1}, {120, 0}, {120, 0}};
    // The rows share one bar, each going on from the index the row before left. The second and the
    // fourth push against an end and must change nothing.
    for (const Row& row : rows)
    {
        QWheelEvent wheel(QPointF(50, 20), QPointF(bar.view.mapToGlobal(QPoint(50, 20))), QPoint(),
                          QPoint(0, row.iDelta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(bar.Port(), &wheel);
        EXPECT_EQ(bar.scene.CurrentIndex(), row.iCurrent);
    }
}

TEST(TabScene, FixingMovesTheTabToTheFront)
{
    TabBar bar(1000, {"Main View", "Playback", "Control Panel"}, {2, 3, 1});
    bar.log.clear();
    bar.scene.SetTabFixed(2, true);
    // Only the first line is compared: the move has to come before anything else that fixing
    // reports.
    EXPECT_EQ(bar.log.front(), "moved 2 0");
    EXPECT_EQ(bar.scene.FixedCount(), 1);
    EXPECT_TRUE(bar.scene.Tab(0)->IsFixed());
    EXPECT_EQ(bar.scene.TabData(0).toInt(), 1);
    bar.log.clear();
    // Fixing a tab that is already fixed, or an index out of range, stays silent.
    bar.scene.SetTabFixed(0, true);
    bar.scene.SetTabFixed(9, true);
    EXPECT_TRUE(bar.log.isEmpty());
    // A second fixed tab that already stands behind the first does not move.
    bar.scene.SetTabFixed(1, true);
    EXPECT_TRUE(bar.log.isEmpty());
    EXPECT_EQ(bar.scene.FixedCount(), 2);
    // Unfixing lowers the count but reports no move.
    bar.scene.SetTabFixed(0, false);
    EXPECT_EQ(bar.scene.FixedCount(), 1);
    EXPECT_TRUE(bar.log.isEmpty());
    // Removing a tab in the fixed front part counts it out.
    bar.scene.RemoveTab(0);
    EXPECT_EQ(bar.scene.FixedCount(), 0);
}

TEST(TabScene, ArrowOpensTheMenuAndTheClosingClickDoesNotReopenIt)
{
    TabBar bar(400, {"Monitoring Wall", "Monitoring Wall", "Monitoring Wall"});
    QMenu* pMenu = bar.scene.TabMenu();
    // A point inside the arrow, 8 right and 20 down from its top left corner; the same offset is
    // taken off again to find where the menu belongs. For an arrow at (378, 2) that is (380, 43),
    // below the bar of height 42.
    const QPoint ptArrow = bar.view.mapFromScene(bar.scene.ArrowItem()->scenePos() + QPointF(8, 20));
    auto click = [&]
    {
        bar.Press(ptArrow);
        bar.Release(ptArrow);
    };
    click();
    // The menu need not be open yet when the click returns, so its appearance is waited for.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pMenu->isVisible(); }, TimeLimit(1000)));
    // Just under the bar, at the arrow.
    EXPECT_EQ(pMenu->pos(), bar.view.viewport()->mapToGlobal(ptArrow - QPoint(8, 20) + QPoint(2, 41)));
    // The click on the arrow that closes the menu reaches the arrow too: it opens nothing.
    pMenu->hide();
    click();
    EXPECT_TRUE(StaysFalseFor([&] { return pMenu->isVisible(); }, 50));
    // Just one click is swallowed; the next has to open the menu again.
    click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return pMenu->isVisible(); }, TimeLimit(1000)));
    pMenu->hide();
}

TEST(TabScene, CloseMarkHover)
{
    TabBar bar(1000, {"Main View", "Playback"});
    bar.scene.SetCurrentIndex(0);
    CTabItem* pTab = bar.scene.Tab(0);
    const QPoint ptClose = bar.view.mapFromScene(pTab->mapToScene(pTab->CloseRect().center()));
    SendMouse(bar.Port(), QEvent::MouseMove, bar.At(0, 0.2), Qt::NoButton, Qt::NoButton);
    EXPECT_FALSE(pTab->IsCloseHover());
    SendMouse(bar.Port(), QEvent::MouseMove, ptClose, Qt::NoButton, Qt::NoButton);
    EXPECT_TRUE(pTab->IsCloseHover());
    // The mouse jumps from the close area straight to another tab, so the first tab must lose its
    // hover state without a further move over itself.
    SendMouse(bar.Port(), QEvent::MouseMove, bar.At(1, 0.2), Qt::NoButton, Qt::NoButton);
    EXPECT_FALSE(pTab->IsCloseHover());
}

} // namespace
