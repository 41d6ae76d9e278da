/*
 * Drags tabs within a bar, out of it and into a second bar, and checks both bars' logs, texts and
 * page types. A test can replace the blocking system drag by setting m_fnRunDrag, which gets the
 * finished QDrag and delivers its payload to the target scene as drag events. The drop action
 * returned decides whether the source also reports "out", which happens when nobody took the tab.
 * Logs are cleared after the set-up, so what remains comes from the drag itself.
 */
#include "Public/DragData.h"

#include <QWheelEvent>

#include "TabTestSupport.h"

namespace
{

// The two lists run in parallel: the tab at index 3 has the page type 5, and the type is what
// comes back as the tab's data.
const QStringList s_texts = {"Main View", "Playback", "E-Map", "Камера 3", "Event Search"};
const QList<int> s_types = {2, 3, 4, 5, 6};

// What a drag carried, as the target saw it.
struct Carried
{
    // Stays -1 if the payload was never decoded, so a drag that did not run is not mistaken for
    // tab 0.
    int iIndex = -1;
    int iData = -1;
    QString strText;
    bool bIcon = false;
    QSize pixmap;
};

// Runs the drag into the target bar at a point of its scene; the source widget is the drag's own
// unless bForeign, which makes it look like a drag from another program.
std::function<Qt::DropAction(QDrag*)> Into(TabBar& target, const QPointF& pt, Carried* pCarried = nullptr,
                                           bool bForeign = false)
{
    // The target and pCarried are held by address and must outlive the drag, while the point is
    // copied.
    return [&target, pt, pCarried, bForeign](QDrag* pDrag)
    {
        if (pCarried != nullptr)
        {
            // The index and the page type travel together in one encoded block; the text is a
            // separate UTF-8 entry and the icon is the image data.
            g_DecodeDragData(pDrag->mimeData()->data("TabItemData"), pCarried->iIndex, pCarried->iData);
            pCarried->strText = QString::fromUtf8(pDrag->mimeData()->data("TabItemText"));
            pCarried->bIcon = !pDrag->mimeData()->imageData().value<QIcon>().isNull();
            pCarried->pixmap = pDrag->pixmap().size();
        }
        // A null source is how a drag from another program appears to the receiver.
        QWidget* pSource = bForeign ? nullptr : qobject_cast<QWidget*>(pDrag->source());
        return DeliverDrag(target.scene, pDrag->mimeData(), pt, pSource);
    };
}

// Presses the current tab and drags it up out of the bar.
void DragOut(TabBar& bar)
{
    // The tab to be dragged is the current one, so callers select it first.
    const QPoint ptStart = bar.At(bar.scene.CurrentIndex());
    bar.Press(ptStart);
    // The same x with y at -30 leaves the bar upwards, so the move cannot count as a sideways
    // reorder.
    bar.MoveTo(QPoint(ptStart.x(), -30));
    bar.Release(QPoint(ptStart.x(), -30));
}

QPointF RightHalf(const TabBar& bar, int iTab)
{
    // Three quarters of the way across the tab and 20 below its top, in scene coordinates. A drop
    // there goes behind the tab, so for tab 1 the new index is 2.
    return bar.scene.Tab(iTab)->sceneBoundingRect().topLeft() +
           QPointF(bar.scene.Tab(iTab)->Width() * 0.75, 20);
}

TEST(TabDrag, TabThreeOfFiveDroppedNowhere)
{
    TabBar source(1000, s_texts, s_types);
    source.scene.SetCurrentIndex(3);
    source.log.clear();
    // Offscreen the real drag ends at once with nothing taken: the "dropped nowhere" path.
    DragOut(source);
    // With tab 3 gone, its left neighbour at index 2 becomes current before the drag leaves the
    // bar. "out" comes last, when it is known that nobody took the tab.
    EXPECT_EQ(source.log, QStringList({"current 2", "leave", "out"}));
    EXPECT_EQ(source.scene.Count(), 4);
    // The tab itself is already removed, but its page type is still kept by the scene for whoever
    // handles "out".
    EXPECT_EQ(source.scene.DragData().toInt(), 5);
    EXPECT_FALSE(source.Texts().contains("Камера 3"));
}

TEST(TabDrag, DropOnTheRightHalfOfAnotherBarsSecondTab)
{
    TabBar source(1000, s_texts, s_types);
    TabBar target(1000, {"Control Panel", "Device Management", "Local Log"}, {1, 7, 8});
    target.scene.SetCurrentIndex(0);
    source.scene.SetCurrentIndex(3);
    source.log.clear();
    target.log.clear();
    Carried carried;
    source.scene.m_fnRunDrag = Into(target, RightHalf(target, 1), &carried);
    DragOut(source);
    // The target names index 2 as current both before and after it reports the added tab.
    EXPECT_EQ(target.log, QStringList({"current 2", "added 2", "current 2"}));
    // There is no "out" here, since the other bar took the tab.
    EXPECT_EQ(source.log, QStringList({"current 2", "leave"}));
    EXPECT_EQ(target.Texts(), QStringList({"Control Panel", "Device Management", "Камера 3", "Local Log"}));
    EXPECT_EQ(target.scene.TabData(2).toInt(), 5);
    EXPECT_FALSE(target.scene.Tab(2)->Icon().isNull());
    EXPECT_TRUE(target.scene.Tab(2)->IsSelected());
    EXPECT_EQ(carried.iIndex, 3);
    EXPECT_EQ(carried.iData, 5);
    EXPECT_EQ(carried.strText, "Камера 3");
    EXPECT_TRUE(carried.bIcon);
    // The size of the drag picture when nobody has set one of their own.
    EXPECT_EQ(carried.pixmap, QSize(200, 150));
}

TEST(TabDrag, RefusedDropsLeaveTheTabToItsSource)
{
    struct Row
    {
        const char* name;
        QList<int> targetTypes;
        QStringList targetTexts;
        bool bForeign;
        bool bEmptySpaceAtLeft;
        bool bAdded;
    };
    // A page is recognised by its type: 5 in the target refuses the drop even under the text
    // "Other", while type 9 does not, although the text is the same.
    const Row rows[] = {
        {"a payload from another program",
         {1, 7, 8},
         {"Control Panel", "Device Management", "Local Log"},
         true,
         false,
         false},
        {"the page is in that bar already",
         {1, 5, 8},
         {"Control Panel", "Other", "Local Log"},
         false,
         false,
         false},
        // Same text and icon, another page type: a different page.
        {"same text and icon, other page",
         {1, 9, 8},
         {"Control Panel", "Камера 3", "Local Log"},
         false,
         false,
         true},
        {"left of the first tab",
         {1, 7, 8},
         {"Control Panel", "Device Management", "Local Log"},
         false,
         true,
         false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        TabBar source(1000, s_texts, s_types);
        TabBar target(1000, row.targetTexts, row.targetTypes);
        source.scene.SetCurrentIndex(3);
        source.log.clear();
        target.log.clear();
        // The first tab starts at x 5, so x 2 lies in the gap before it.
        const QPointF pt = row.bEmptySpaceAtLeft ? QPointF(2, 20) : RightHalf(target, 1);
        source.scene.m_fnRunDrag = Into(target, pt, nullptr, row.bForeign);
        DragOut(source);
        EXPECT_EQ(target.scene.Count(), row.bAdded ? 4 : 3);
        EXPECT_EQ(target.log.contains("added 2"), row.bAdded);
        // Refused: the source frame opens the page in a window of its own.
        EXPECT_EQ(source.log.contains("out"), !row.bAdded);
    }
}

TEST(TabDrag, DropOnEmptyBarSpaceAppendsAndShowsTheMark)
{
    TabBar source(1000, s_texts, s_types);
    TabBar target(1000, {"Control Panel", "Local Log"}, {1, 8});
    source.scene.SetCurrentIndex(4);
    target.log.clear();
    bool bMarkShown = false;
    source.scene.m_fnRunDrag = [&](QDrag* pDrag)
    {
        // Far to the right of the two tabs, on empty bar space.
        const QPointF pt(900, 20);
        QGraphicsSceneDragDropEvent enter(QEvent::GraphicsSceneDragEnter);
        QGraphicsSceneDragDropEvent move(QEvent::GraphicsSceneDragMove);
        // Enter and move are sent by hand without a drop, so the mark can be read while the drag
        // is still hovering.
        for (QGraphicsSceneDragDropEvent* pEvent : {&enter, &move})
        {
            pEvent->setScenePos(pt);
            pEvent->setMimeData(pDrag->mimeData());
            pEvent->setSource(qobject_cast<QWidget*>(pDrag->source()));
            pEvent->setProposedAction(Qt::MoveAction);
            QApplication::sendEvent(&target.scene, pEvent);
        }
        // The mark sits on the right edge of the last tab.
        bMarkShown = target.scene.Tab(1)->IsDragOver() && !target.scene.Tab(1)->IsPutFront();
        return DeliverDrag(target.scene, pDrag->mimeData(), pt, qobject_cast<QWidget*>(pDrag->source()));
    };
    DragOut(source);
    EXPECT_TRUE(bMarkShown);
    // The drop has to clear the mark.
    EXPECT_FALSE(target.scene.Tab(1)->IsDragOver());
    EXPECT_EQ(target.log, QStringList({"current 2", "added 2", "current 2"}));
    EXPECT_EQ(target.Texts().back(), "Event Search");
}

TEST(TabDrag, FixedFirstTab)
{
    // Cannot be dragged out or reordered.
    TabBar bar(1000, {"Control Panel", "Main View", "Playback"}, {1, 2, 3});
    bar.scene.SetTabFixed(0, true);
    bar.scene.SetCurrentIndex(0);
    bar.log.clear();
    // Tried upwards first and then sideways in small steps; neither may add a line to the log.
    DragOut(bar);
    const QPoint ptStart = bar.At(0);
    bar.Press(ptStart);
    for (int dx = 5; dx <= 200; dx += 5)
    {
        bar.MoveTo(ptStart + QPoint(dx, 0));
    }
    bar.Release(ptStart + QPoint(200, 0));
    EXPECT_TRUE(bar.log.isEmpty()) << bar.log.join(';').toStdString();
    EXPECT_EQ(bar.scene.Count(), 3);
    // The place of the first tab as laid out, so it has not been left shifted by the sideways drag
    // either.
    EXPECT_EQ(bar.scene.Tab(0)->pos(), QPointF(5, 2));

    // The wheel still reaches it.
    bar.scene.SetCurrentIndex(1);
    // One notch away from the user selects the tab to the left, here from 1 to 0.
    QWheelEvent wheel(QPointF(50, 20), QPointF(bar.view.mapToGlobal(QPoint(50, 20))), QPoint(),
                      QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(bar.Port(), &wheel);
    EXPECT_EQ(bar.scene.CurrentIndex(), 0);

    // A tab dropped on its left half goes behind it.
    TabBar source(1000, s_texts, s_types);
    source.scene.SetCurrentIndex(4);
    // On an ordinary tab the left half would mean in front of it, at index 0. Here the drop must
    // end up at index 1.
    const QPointF ptLeftHalf = bar.scene.Tab(0)->sceneBoundingRect().topLeft() + QPointF(10, 20);
    source.scene.m_fnRunDrag = Into(bar, ptLeftHalf);
    bar.log.clear();
    DragOut(source);
    EXPECT_EQ(bar.log, QStringList({"current 1", "added 1", "current 1"}));
    EXPECT_EQ(bar.scene.TabData(1).toInt(), 6);
}

TEST(TabDrag, ReorderReportsTheMoves)
{
    struct Row
    {
        const char* name;
        int iCurrent;
        // Negative values drag to the left.
        double dShift; // in tab widths
        QStringList log;
        QStringList order;
    };
    // "moved" gives the old and the new index. To the right, the neighbours passed are reported
    // one after the other; to the left, a single report covers the dragged tab. Without any move
    // the current tab is still reported on release.
    const Row rows[] = {
        {"right over two neighbours: each moves one place left",
         0,
         1.8,
         {"moved 1 0", "moved 2 1", "current 2"},
         {"Tab B", "Tab C", "Tab A", "Tab D"}},
        {"left over two neighbours: one move",
         2,
         -1.8,
         {"moved 2 0", "current 0"},
         {"Tab C", "Tab A", "Tab B", "Tab D"}},
        {"not far enough", 1, 0.4, {"current 1"}, {"Tab A", "Tab B", "Tab C", "Tab D"}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        TabBar bar(1000, {"Tab A", "Tab B", "Tab C", "Tab D"});
        bar.scene.SetCurrentIndex(row.iCurrent);
        bar.log.clear();
        const int iShift = static_cast<int>(bar.scene.Tab(0)->Width() * row.dShift);
        const QPoint ptStart = bar.At(row.iCurrent);
        const int iStep = iShift > 0 ? 5 : -5;
        bar.Press(ptStart);
        // Small steps let the bar handle the neighbours one at a time. Comparing absolute values
        // makes the loop work in both directions, and the release then goes to the exact end
        // point.
        for (int dx = iStep; std::abs(dx) <= std::abs(iShift); dx += iStep)
        {
            bar.MoveTo(ptStart + QPoint(dx, 0));
        }
        bar.Release(ptStart + QPoint(iShift, 0));
        EXPECT_EQ(bar.log, row.log);
        EXPECT_EQ(bar.Texts(), row.order);
    }
}

TEST(TabDrag, FramesPictureIsTheDragPixmap)
{
    TabBar source(1000, s_texts, s_types);
    TabBar target(1000, {"Control Panel"}, {1});
    source.scene.SetCurrentIndex(1);
    // The picture is set while the leave signal is being handled, which is still early enough for
    // the drag to pick it up in place of the 200 by 150 default.
    QObject::connect(&source.scene, &CTabScene::SignalDragLeaveTabBar,
                     [&] { source.scene.SetDragPixmap(QPixmap(QSize(60, 40))); });
    Carried carried;
    source.scene.m_fnRunDrag = Into(target, QPointF(900, 20), &carried);
    DragOut(source);
    EXPECT_EQ(carried.pixmap, QSize(60, 40));
    // Index 1 of the source is "Playback" with page type 3, and the target stores that same type
    // for the new tab.
    EXPECT_EQ(carried.iData, 3);
    EXPECT_EQ(target.scene.TabData(1).toInt(), 3);
}

} // namespace
