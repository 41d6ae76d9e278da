/*
 * Tests the camera and hot region markers on the map picture, using a fixture that supplies the
 * scene, view, map and page. Marker positions are in map units while the marker's own size follows
 * the screen, so the distance from corner to centre is divided by the zoom. Alarms fill a menu of
 * three entries and keep the scene's blink clock running. Mouse events enter through the view's
 * viewport and come out as signals, menus or moves, depending on the edit mode and the spot hit.
 */
#include "Emap/CCameraNode.h"
#include "Emap/CEMapBlinkClock.h"
#include "Emap/CHotRegionNode.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "EmapTestSupport.h"
#include "support/TimeLimitTestSupport.h"

namespace
{

// Blank entries stay in the list, so a test can compare unused menu rows by their position.
QStringList Texts(const QMenu* pMenu)
{
    QStringList texts;
    const QList<QAction*> actions = pMenu->actions();
    for (const QAction* pAction : actions)
    {
        texts << pAction->text();
    }
    return texts;
}

// The wait's condition also stores the menu it found. On a time-out the result is null and a
// failure is recorded, but the test runs on, so the caller has to check the pointer before using
// it.
QMenu* OpenPopup()
{
    QMenu* pMenu = nullptr;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return (pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr; },
        TimeLimit(5000)));
    return pMenu;
}

// Qt names the popup opened last, so nested ones close from the top down. One left open would take
// the mouse events meant for the view.
void CloseAllPopups()
{
    while (QWidget* pPopup = QApplication::activePopupWidget())
    {
        pPopup->close();
    }
}

TEST(EmapMarker, DraggedPastThePictureTheCentreStopsOnTheEdgeAtEveryZoom)
{
    for (const double dScale : {1.0, 2.0, 0.5})
    {
        EmapSceneFixture f;
        f.pMap->SetZoom(dScale);
        // Declared after the fixture, the marker is destroyed before the scene it sits in.
        CCameraNode node(&f.view, f.pMap);
        node.setPos(5000, 5000);
        // The marker's half size is 45 by 40 on the screen and the map is 400 by 300. At zoom 2 x
        // stops at 400 - 22.5 = 377.5, at zoom 0.5 at 400 - 90 = 310; in both cases the centre is
        // at 400.
        EXPECT_DOUBLE_EQ(node.pos().x(), 400 - 45 / dScale) << dScale;
        EXPECT_DOUBLE_EQ(node.pos().y(), 300 - 40 / dScale) << dScale;
        node.setPos(-5000, -5000);
        EXPECT_DOUBLE_EQ(node.pos().x(), -45 / dScale) << dScale;
        EXPECT_DOUBLE_EQ(node.pos().y(), -40 / dScale) << dScale;
    }
}

TEST(EmapMarker, ZoomKeepsTheCentreAtItsPlaceOnThePicture)
{
    EmapSceneFixture f;
    CCameraNode middle(&f.view, f.pMap);
    CHotRegionNode corner(&f.view, f.pMap);
    // The markers learn of a new zoom through this slot, so the connections must stand before
    // SetZoom is called.
    QObject::connect(f.pMap, &CEMapNode::SizeChanged, &middle, &CEMapMarker::ParentItemSizeChanged);
    QObject::connect(f.pMap, &CEMapNode::SizeChanged, &corner, &CEMapMarker::ParentItemSizeChanged);
    // Positions are written as the wanted centre minus the half size. The centre (100, 150) on a
    // map of 400 by 300 gives the relative place 0.25, 0.5.
    middle.setPos(100 - 45, 150 - 40);
    corner.setPos(-45, -40);
    EXPECT_EQ(middle.GetRelativeCentre(), QPointF(0.25, 0.5));
    ASSERT_TRUE(f.pMap->SetZoom(2.0));
    // At zoom 2 the half size is 22.5 by 20 map units, so the corner has to move for the centre to
    // stay at (100, 150).
    EXPECT_EQ(middle.pos(), QPointF(100 - 22.5, 150 - 20));
    EXPECT_EQ(middle.GetRelativeCentre(), QPointF(0.25, 0.5));
    EXPECT_EQ(corner.pos(), QPointF(-22.5, -20));
}

TEST(EmapMarker, ViewModeClicksButDoesNotDrag)
{
    EmapSceneFixture f;
    auto* pNode = new CCameraNode(&f.view, f.pMap);
    pNode->setPos(100, 100);
    pNode->SetIndex(4);
    pNode->SetEditMode(false);
    QSignalSpy clicked(pNode, &CCameraNode::SingleClicked);
    const QPoint at = f.ViewPoint(pNode, QPointF(45, 70));
    // Ctrl is held here, yet the signal's second value is false: outside edit mode the key does
    // not count.
    QTest::mousePress(f.view.viewport(), Qt::LeftButton, Qt::ControlModifier, at);
    QTest::mouseMove(f.view.viewport(), at + QPoint(60, 40));
    QTest::mouseRelease(f.view.viewport(), Qt::LeftButton, Qt::ControlModifier, at + QPoint(60, 40));
    ASSERT_EQ(clicked.size(), 1);
    EXPECT_EQ(clicked[0], (QList<QVariant>{4, false}));
    EXPECT_EQ(pNode->pos(), QPointF(100, 100));

    pNode->SetEditMode(true);
    QTest::mousePress(f.view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseMove(f.view.viewport(), at + QPoint(60, 40));
    QTest::mouseRelease(f.view.viewport(), Qt::LeftButton, Qt::NoModifier, at + QPoint(60, 40));
    // The same drag of 60, 40 now carries the marker from (100, 100) to (160, 140).
    EXPECT_EQ(pNode->pos(), QPointF(160, 140));
}

TEST(EmapMarker, CtrlInEditModeSelectsAndACtrlDoubleClickAsksNoEdit)
{
    struct Row
    {
        const char* name;
        Qt::KeyboardModifiers modifiers;
        bool bCtrlInEdit;
        bool bEditAsked;
    };
    // The modifier must be Ctrl alone: together with Shift it counts as a plain click and the edit
    // is asked for.
    const Row rows[] = {
        {"plain", Qt::NoModifier, false, true},
        {"ctrl", Qt::ControlModifier, true, false},
        {"ctrl+shift", Qt::ControlModifier | Qt::ShiftModifier, false, true},
    };
    for (const Row& r : rows)
    {
        EmapSceneFixture f;
        auto* pNode = new CHotRegionNode(&f.view, f.pMap);
        // A new marker is already in edit mode, which the Ctrl row relies on.
        pNode->setPos(100, 100);
        QSignalSpy clicked(pNode, &CHotRegionNode::SingleClickHotRegion);
        QSignalSpy edit(pNode, &CHotRegionNode::SignalDBClicked);
        const QPoint at = f.ViewPoint(pNode, QPointF(45, 70));
        QTest::mouseDClick(f.view.viewport(), Qt::LeftButton, r.modifiers, at);
        QTest::mouseRelease(f.view.viewport(), Qt::LeftButton, r.modifiers, at);
        ASSERT_FALSE(clicked.isEmpty()) << r.name;
        // A double click may report more than one click, so the first one is judged and the number
        // is left open.
        EXPECT_EQ(clicked[0][1].toBool(), r.bCtrlInEdit) << r.name;
        EXPECT_EQ(edit.size(), r.bEditAsked ? 1 : 0) << r.name;
    }
}

TEST(EmapMarker, CameraListsItsLastThreeAlarmsNewestFirstAndStopsWhenTheyEnd)
{
    EmapSceneFixture f;
    CCameraNode node(&f.view, f.pMap);
    // The list comes in oldest first; the menu turns it round.
    node.UpdateAlarmList({"10:00:01 Motion", "10:00:02 Sensor", "10:00:03 Motion"});
    EXPECT_TRUE(node.IsAlarmOn());
    EXPECT_EQ(Texts(node.AlarmListMenu()),
              (QStringList{"10:00:03 Motion", "10:00:02 Sensor", "10:00:01 Motion"}));
    EXPECT_TRUE(CEMapBlinkClock::Of(&f.scene)->IsRunning());
    node.UpdateAlarmList({"10:00:03 Motion"});
    // Rows without an alarm are blanked, not removed, so the menu keeps its three entries.
    EXPECT_EQ(Texts(node.AlarmListMenu()), (QStringList{"10:00:03 Motion", "", ""}));
    // The menu is opened first so that the end of the alarms has something to close.
    node.AlarmListMenu()->popup(QPoint(10, 10));
    node.UpdateAlarmList({});
    EXPECT_FALSE(node.IsAlarmOn());
    EXPECT_FALSE(node.AlarmListMenu()->isVisible());
    EXPECT_FALSE(CEMapBlinkClock::Of(&f.scene)->IsRunning());
}

TEST(EmapMarker, OneClockBlinksOnlyTheAlarmedMarkers)
{
    EmapSceneFixture f;
    CCameraNode alarmed(&f.view, f.pMap);
    CCameraNode quiet(&f.view, f.pMap);
    alarmed.SetEditMode(false);
    alarmed.UpdateAlarmList({"10:00:01 Motion"});
    // The phase may start at either value, so the test waits for a change and not for true.
    const bool bPhase = alarmed.GetBlinkPhase();
    EXPECT_TRUE(QTest::qWaitFor([&] { return alarmed.GetBlinkPhase() != bPhase; }, TimeLimit(3000)));
    EXPECT_FALSE(quiet.GetBlinkPhase());
    // The clock is a child object of the scene, and two markers on one scene must still find the
    // same one.
    EXPECT_EQ(f.scene.findChildren<CEMapBlinkClock*>().size(), 1);
}

TEST(EmapMarker, RightClickOnAnAlarmFreeCameraOffersOnlyPreview)
{
    EmapSceneFixture f;
    auto* pNode = new CCameraNode(&f.view, f.pMap);
    pNode->setPos(100, 100);
    pNode->SetEditMode(false);
    const QPoint at = f.ViewPoint(pNode, QPointF(45, 70));
    // QTest's mouse calls do not create a context menu event, so it is built by hand, with the
    // point in viewport and in global coordinates.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, f.view.viewport()->mapToGlobal(at));
    QApplication::sendEvent(f.view.viewport(), &event);
    QMenu* pMenu = OpenPopup();
    ASSERT_NE(pMenu, nullptr);
    const QList<QAction*> actions = pMenu->actions();
    ASSERT_EQ(Texts(pMenu), (QStringList{"Preview", "Show Alarm History", "Clear Alarm"}));
    EXPECT_TRUE(actions[0]->isEnabled());
    EXPECT_FALSE(actions[1]->isEnabled());
    EXPECT_FALSE(actions[2]->isEnabled());
    CloseAllPopups();
}

TEST(EmapMarker, HotRegionBadgeShowsItsListAndTheRestJumps)
{
    EmapSceneFixture f;
    auto* pNode = new CHotRegionNode(&f.view, f.pMap);
    pNode->setPos(100, 100);
    pNode->SetEditMode(false);
    // A single ampersand in a menu text marks a shortcut letter, so the name must appear with it
    // doubled.
    pNode->AddLinkedAlarm(7, "Gate & Yard");
    QSignalSpy jumped(pNode, &CHotRegionNode::SingleGotoLinkMap);
    // The point (80, 10) is on the badge at the marker's upper right; (45, 70), used below, is on
    // the rest.
    QTest::mouseClick(f.view.viewport(), Qt::LeftButton, Qt::NoModifier, f.ViewPoint(pNode, QPointF(80, 10)));
    QMenu* pMenu = OpenPopup();
    ASSERT_EQ(pMenu, pNode->AlarmListMenu());
    EXPECT_EQ(Texts(pMenu), (QStringList{"Gate && Yard  Alarm", "", ""}));
    EXPECT_TRUE(jumped.isEmpty());
    // The list has to be gone before the next click, which the popup would otherwise take.
    CloseAllPopups();
    QTest::mouseClick(f.view.viewport(), Qt::LeftButton, Qt::NoModifier, f.ViewPoint(pNode, QPointF(45, 70)));
    EXPECT_EQ(jumped.size(), 1);
}

TEST(EmapMarker, LinkedAlarmsAreListedOnceNewestFirst)
{
    EmapSceneFixture f;
    CHotRegionNode node(&f.view, f.pMap);
    node.AddLinkedAlarm(3, "Door");
    node.AddLinkedAlarm(5, "Hall");
    // Map 3 is already listed, so this adds no row and does not lift it above map 5.
    node.AddLinkedAlarm(3, "Door");
    EXPECT_EQ(Texts(node.AlarmListMenu()), (QStringList{"Hall  Alarm", "Door  Alarm", ""}));
    // An unused row carries -1 in place of a map's number.
    EXPECT_EQ(node.AlarmListMenu()->actions()[2]->data().toInt(), -1);
    node.RemoveLinkedAlarm(5, "Hall");
    EXPECT_TRUE(node.IsAlarmOn());
    node.RemoveLinkedAlarm(3, "Door");
    EXPECT_FALSE(node.IsAlarmOn());
}

TEST(EmapMarker, SettingsKeepWhatThePageGaveAndFallBackWhereItMustShowSomething)
{
    EmapSceneFixture f;
    CCameraNode camera(&f.view, f.pMap);
    CHotRegionNode region(&f.view, f.pMap);
    EXPECT_EQ(camera.GetName(), "Camera01");
    EXPECT_EQ(region.GetName(), "HotRegion 01");
    camera.SetIconType(9);
    // An unknown type is kept as given; the fallback happens when the path is asked for.
    EXPECT_EQ(camera.GetIconType(), 9);
    EXPECT_EQ(camera.GetIconPath(), ":/images/eMap/camera.png");
    region.SetIconType(5);
    EXPECT_EQ(region.GetIconPath(), ":/images/eMap/Remove_Map.png");
    // A path that matched no resource would load as a null pixmap.
    EXPECT_FALSE(CEMapMarker::CachedPixmap(region.GetIconPath()).isNull());
    // As a colour, -1 has the same bits as opaque white, but it stands for no stored colour and
    // yields the default.
    camera.SetStoredColor(-1);
    EXPECT_EQ(camera.GetColor(), QColor(146, 189, 86));
    // Opaque red is 0xffff0000, which is negative as int32_t. Negative values other than -1 must
    // therefore still be read as colours.
    camera.SetStoredColor(static_cast<int32_t>(QColor(Qt::red).rgb()));
    EXPECT_EQ(camera.GetColor(), QColor(Qt::red));
    camera.SetIndex(3);
    // A negative index is ignored and the last good one stays.
    camera.SetIndex(-5);
    EXPECT_EQ(camera.GetIndex(), 3);
    EXPECT_EQ(qgraphicsitem_cast<CCameraNode*>(static_cast<QGraphicsItem*>(&camera)), &camera);
    // The cast compares the items' type() values, so the two marker classes need different ones.
    EXPECT_EQ(qgraphicsitem_cast<CCameraNode*>(static_cast<QGraphicsItem*>(&region)), nullptr);
}

TEST(EmapMarker, NameIsShownAsTextInTheToolTip)
{
    EmapSceneFixture f;
    CCameraNode node(&f.view, f.pMap);
    node.SetName("<img src=\"/etc/passwd\">Gate");
    EXPECT_EQ(node.GetName(), "<img src=\"/etc/passwd\">Gate");
    // Qt renders a tool tip that looks like markup as rich text. The name is therefore escaped for
    // the tip, while GetName returns it unchanged.
    EXPECT_FALSE(node.toolTip().contains("<img"));
    EXPECT_TRUE(node.toolTip().contains("&lt;img"));
}

TEST(EmapMarker, MenusCallThePageOnlyWhenOneIsSet)
{
    EmapSceneFixture f;
    CCameraNode camera(&f.view, f.pMap);
    CHotRegionNode region(&f.view, f.pMap);
    camera.ModifyHotSpot();
    region.OnGotoMap();
    EXPECT_TRUE(f.page.calls.isEmpty());
    camera.SetPage(&f.page);
    region.SetPage(&f.page);
    camera.ModifyHotSpot();
    camera.DeleteHotSpot();
    camera.OnClearAlarm();
    region.ModifyHotRegion();
    region.DeleteHotRegion();
    region.OnGotoMap();
    region.OnClearHotRegionAlarm();
    // The whole list is compared, so the order and number of the calls count, and the two made
    // before SetPage must have left nothing.
    EXPECT_EQ(f.page.calls, (QStringList{"ModifyCamera", "RemoveHotspot", "ClearHotspotAlarm", "ModHotRegion",
                                         "DeleteHotRegion", "GotoLinkMap", "ClearLinkedMapAlarm 0"}));
}

} // namespace
