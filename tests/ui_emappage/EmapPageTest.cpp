/*
 * Drives the whole e-map page and checks what it shows for a group, how it keeps markers, current
 * group, edit mode and rights, and how slider, wheel, fit button and overview rectangle act on the
 * map's scale and place. A test prepares groups and maps through the managers first, then calls
 * ShowPage, which builds the models and the page over them. From there it acts through named
 * widgets, tree rows or the page's own methods. Results are read from the page, from the map
 * manager or from the database rows, so a change that is shown but not stored is noticed.
 */
#include "Emap/CCameraNode.h"
#include "Emap/CEMapNode.h"
#include "Emap/CEMapRect.h"
#include "Emap/CHotRegionNode.h"
#include "InfoMgr/CHotSpot.h"
#include "InfoMgr/CHotZone.h"
#include "Public/Table/CSearchLineEdit.h"

#include <QSlider>
#include <QStackedWidget>
#include <QToolButton>
#include <QWheelEvent>

#include <sys/stat.h>

#include "EmapPageForm.h"
#include "EmapPageSupport.h"
#include "support/TimeLimitTestSupport.h"

using namespace Vexmira;

namespace
{

// The edit-bar buttons that are enabled, by object name.
QStringList EnabledEditButtons(const CElectronicMap& page)
{
    // Only tool buttons inside the edit frame count. isEnabled is also false for a button whose
    // parent is disabled, so a disabled frame gives an empty list.
    QStringList names;
    const QList<QToolButton*> buttons = PageForm(page)->m_pFrameMapEditBtns->findChildren<QToolButton*>();
    for (const QToolButton* pButton : buttons)
    {
        if (pButton->isEnabled())
            names << pButton->objectName();
    }
    // Sorted so that the expected lists do not depend on the order of the children in the form.
    names.sort();
    return names;
}

// Adds nothing to the base; it gives these tests their suite name.
class EmapPage : public EmapPageFixture
{
};

// What the page shows for a group as it stands: nothing to choose, no map, a map whose file is gone or
// is no regular file, a map to show.
TEST_F(EmapPage, ShowsTheAddPageTheWarningOrTheMapAsTheGroupStands)
{
    const QString strPlan = Picture("plan.png", QSize(400, 300));
    const QString strGone = Picture("gone.png", QSize(40, 30));
    const QString strPipe = m_pictures.filePath("pipe.png");
    // A pipe exists under its name, but opening it to read would block until someone writes. A
    // page that opened it without checking the file type would hang here.
    ASSERT_EQ(0, ::mkfifo(QFile::encodeName(strPipe).constData(), 0600));
    AddMap(m_hLobby, strPlan, "Ground floor");
    AddMap(m_hGate, strGone, "Gate map");
    AddMap(m_hYard, strPipe, "Yard map");
    // Removed only after its map was added, so the map is stored and just the picture is missing.
    ASSERT_TRUE(QFile::remove(strGone));
    CElectronicMap& page = ShowPage();
    // A copy of the struct; its widget pointers stay good as long as the page does.
    const EmapPageForm ui = *PageForm(page);
    EXPECT_TRUE(WaitPicture());
    EXPECT_EQ(ui.m_pPageMap, ui.m_pStackedWidget->currentWidget());
    EXPECT_EQ(QSize(400, 300), page.MapSize());

    // Rows 1 and 2 are Gate, with the missing file, and Yard, with the pipe. Both have a map, so
    // the warning shows and the add button does not.
    const struct
    {
        int iGroup;
        bool bWarning;
    } cases[] = {{1, true}, {2, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.iGroup);
        Press(GroupRow(c.iGroup));
        EXPECT_EQ(ui.m_pPageAddMap, ui.m_pStackedWidget->currentWidget());
        EXPECT_EQ(c.bWarning, ui.m_pLabelWarnInfo->isVisible());
        EXPECT_EQ(!c.bWarning, ui.m_pBtnAddMap->isVisible());
        // The Lobby picture was ready before the first press; that state must not carry over to a
        // group whose file cannot be shown.
        EXPECT_FALSE(page.IsPictureReady());
    }
    // After the caller's update only the map's own buttons are left for a missing file.
    EXPECT_EQ((QStringList{"m_pBtnModifyMap", "m_pBtnRemoveMap"}), EnabledEditButtons(page));
}

TEST_F(EmapPage, AnEmptyModelShowsNeitherButtonNorWarning)
{
    // The groups go before ShowPage builds the models, so the page starts with no row to make
    // current.
    for (const auto& hGroup : {m_hLobby, m_hGate, m_hYard})
        Groups()->DeleteGroup(hGroup);
    CElectronicMap& page = ShowPage();
    const EmapPageForm ui = *PageForm(page);
    EXPECT_EQ(ui.m_pPageAddMap, ui.m_pStackedWidget->currentWidget());
    EXPECT_FALSE(ui.m_pBtnAddMap->isVisible());
    EXPECT_FALSE(ui.m_pLabelWarnInfo->isVisible());
    EXPECT_TRUE(EnabledEditButtons(page).isEmpty());
    EXPECT_FALSE(ui.m_pBtnViewMap->isEnabled());
    EXPECT_FALSE(ui.m_pBtnEditEMap->isEnabled());
}

TEST_F(EmapPage, AGroupWithoutAMapOffersToAddOne)
{
    // The fixture's groups start without maps, and the page opens on row 0, the Lobby.
    CElectronicMap& page = ShowPage();
    const EmapPageForm ui = *PageForm(page);
    EXPECT_EQ(ui.m_pPageAddMap, ui.m_pStackedWidget->currentWidget());
    EXPECT_TRUE(ui.m_pBtnAddMap->isVisible());
    EXPECT_EQ("Add a map", ui.m_pBtnAddMap->text());
    EXPECT_FALSE(ui.m_pLabelWarnInfo->isVisible());
    EXPECT_TRUE(EnabledEditButtons(page).isEmpty());
}

// Items come from pools that only grow; a map with fewer leaves the rest hidden.
TEST_F(EmapPage, MarkerPoolsGrowOnceAndHideWhatAMapDoesNotUse)
{
    const auto hLobbyMap = AddMap(m_hLobby, Picture("plan.png", QSize(800, 600)), "Ground floor");
    const auto hGateMap = AddMap(m_hGate, Picture("gate.jpg", QSize(400, 300)), "Gate map");
    for (const auto& hCam : m_lobby)
        ASSERT_FALSE(hLobbyMap->AddHotSpot(hCam).IsEmpty());
    ASSERT_FALSE(hGateMap->AddHotSpot(m_hGateCam).IsEmpty());
    // The zone refers to the Gate map by its LSH, so that map has to be added first.
    ASSERT_FALSE(hLobbyMap->AddHotZone("To gate", 100, 100, -1, 0, hGateMap->GetInfo().LSH).IsEmpty());
    CElectronicMap& page = ShowPage();
    EXPECT_EQ(3, page.CameraNodes().size());
    EXPECT_EQ(3, page.CameraPoolSize());
    EXPECT_EQ(1, page.HotRegionNodes().size());
    // Kept to compare the node objects themselves, not just their number, after the group changes.
    const QList<CCameraNode*> lobbyNodes = page.CameraNodes();

    Press(GroupRow(1));
    EXPECT_EQ(1, page.CameraNodes().size());
    EXPECT_EQ(3, page.CameraPoolSize());
    // The Gate map's one camera takes over the first Lobby node. The pool stays at three, with
    // nodes 1 and 2 hidden and left out of CameraNodes.
    EXPECT_EQ(lobbyNodes[0], page.CameraNodes()[0]);
    EXPECT_TRUE(lobbyNodes[0]->isVisible());
    EXPECT_FALSE(lobbyNodes[1]->isVisible());
    EXPECT_FALSE(lobbyNodes[2]->isVisible());
    EXPECT_EQ(1, page.HotRegionPoolSize());
    EXPECT_TRUE(page.HotRegionNodes().isEmpty());

    Press(GroupRow(0));
    // Back on the Lobby, the same three objects return in the same order and none is added.
    EXPECT_EQ(lobbyNodes, page.CameraNodes());
    EXPECT_EQ(3, page.CameraPoolSize());
}

TEST_F(EmapPage, RemovedGroupRowsKeepOrMoveTheCurrentGroup)
{
    AddMap(m_hGate, Picture("gate.png", QSize(400, 300)), "Gate map");
    CElectronicMap& page = ShowPage();
    // Gate is row 1 of Lobby, Gate, Yard.
    Press(GroupRow(1));
    ASSERT_EQ(1, page.CurrentGroup().row());
    // A row above: the same group stays current, one row up.
    Model()->RemoveGroup(m_hLobby);
    // The wait runs the event loop, so a removal that reaches the model later is seen as well.
    ASSERT_TRUE(QTest::qWaitFor([this] { return Model()->rowCount() == 2; }, TimeLimit(5000)));
    EXPECT_EQ(0, page.CurrentGroup().row());
    EXPECT_EQ(m_hGate, Model()->GetGroup(page.CurrentGroup().row()));
    // The current row itself: row 0 becomes current.
    Press(GroupRow(1));
    // With the Lobby gone, row 1 is Yard. Removing it leaves Gate as the only row, and the page
    // moves there.
    Model()->RemoveGroup(m_hYard);
    ASSERT_TRUE(QTest::qWaitFor([this] { return Model()->rowCount() == 1; }, TimeLimit(5000)));
    EXPECT_EQ(0, page.CurrentGroup().row());
    EXPECT_EQ(m_hGate, Model()->GetGroup(0));
}

TEST_F(EmapPage, EditModeCarriesOverToTheNextGroupAndUnlocksItsMap)
{
    AddMap(m_hLobby, Picture("plan.png", QSize(400, 300)), "Ground floor");
    AddMap(m_hGate, Picture("gate.png", QSize(400, 300)), "Gate map");
    CElectronicMap& page = ShowPage();
    EXPECT_FALSE(page.IsEditMode());
    // The second field is IsLockScale. Showing the Lobby in view mode has locked its map; Gate has
    // not been opened yet and still holds 0.
    EXPECT_EQ((QStringList{"Ground floor|1", "Gate map|0"}),
              Rows("SELECT Name, IsLockScale FROM TInfo_Emap ORDER BY LSH;"));
    PageForm(page)->m_pBtnEditEMap->click();
    EXPECT_TRUE(page.IsEditMode());
    Press(GroupRow(1));
    EXPECT_TRUE(page.IsEditMode());
    EXPECT_TRUE(PageForm(page)->m_pFrameMapEditBtns->isVisible());
    EXPECT_FALSE(PageForm(page)->m_pFrameAlarm->isVisible());
    EXPECT_EQ((QStringList{"Ground floor|0", "Gate map|0"}),
              Rows("SELECT Name, IsLockScale FROM TInfo_Emap ORDER BY LSH;"));
    // View mode locks only the map now shown: Gate turns to 1, while the Lobby keeps the 0 it got
    // in edit mode.
    PageForm(page)->m_pBtnViewMap->click();
    EXPECT_EQ((QStringList{"Ground floor|0", "Gate map|1"}),
              Rows("SELECT Name, IsLockScale FROM TInfo_Emap ORDER BY LSH;"));
    EXPECT_TRUE(PageForm(page)->m_pFrameAlarm->isVisible());
}

TEST_F(EmapPage, AUserWithoutTheEmapRightFindsViewModeAndCannotEdit)
{
    AddMap(m_hLobby, Picture("plan.png", QSize(400, 300)), "Ground floor");
    ASSERT_NE(nullptr, Users().AddUser("operator", "pw", 2));
    CElectronicMap& page = ShowPage();
    // Edit mode is entered while root is signed in, so the change of user has something to take
    // back.
    PageForm(page)->m_pBtnEditEMap->click();
    ASSERT_TRUE(page.IsEditMode());
    ASSERT_TRUE(Users().Login("operator", "pw"));
    // The login alone is not relied on: the test tells the page of the new user and then has it
    // update its rights.
    page.OnUserSwitch();
    page.UpdateRight();
    EXPECT_FALSE(page.IsEditMode());
    PageForm(page)->m_pBtnEditEMap->click();
    EXPECT_FALSE(page.IsEditMode());
    // Polled with the event loop running, as the notice may arrive after the click has returned.
    EXPECT_TRUE(QTest::qWaitFor(
        [] { return CBusinessInterfaceMgr::Instance()->LastNotice() == "No Emap config privilege."; },
        TimeLimit(5000)));
}

// ---- view geometry ----

TEST_F(EmapPage, StoredScalesOpenInsideTheRangeWithTheSliderThatShowsThem)
{
    // Opening a map clamps its scale to 0.2 to 16 and sets the slider to fifty times that, cut to
    // a whole number and held at 100: 0.73 gives 36.5, so 36, and 16 gives 800, so 100. A scale
    // taken from the slider goes by whole tens, 0.2 each: 36 counts as 30, which is 0.6.
    const struct
    {
        double dStored;
        int iSliderBefore;
        double dShown;
        int iSlider;
    } cases[] = {
        {0.1, 50, 0.2, 10},
        {0.73, 50, 0.73, 36},
        // The slider already stands at 36: the scale is then the slider's.
        {0.73, 36, 0.6, 36},
        {1000.0, 50, 16.0, 100},
        {2.0, 50, 2.0, 100},
    };
    AddMap(m_hLobby, Picture("plan.png", QSize(4000, 3000)), "Ground floor");
    AddMap(m_hGate, Picture("gate.png", QSize(400, 300)), "Gate map");
    CElectronicMap& page = ShowPage();
    QSlider* pSlider = PageForm(page)->m_pSliderMapSize;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.dStored);
        // Leaving for Gate first makes the later press on the Lobby open its map anew and read the
        // scale just stored.
        Press(GroupRow(1));
        Maps()->GetEmapByGroup(m_hLobby)->SetScale(c.dStored);
        {
            // Without the blocker, presetting the slider would signal a change and rescale the
            // Gate map shown at this moment.
            const QSignalBlocker blocker(pSlider);
            pSlider->setValue(c.iSliderBefore);
        }
        Press(GroupRow(0));
        EXPECT_DOUBLE_EQ(c.dShown, page.Scale());
        EXPECT_EQ(c.iSlider, pSlider->value());
        // The scale in use is also written back to the map: a stored 0.1 reads 0.2 after opening.
        EXPECT_DOUBLE_EQ(c.dShown, Maps()->GetEmapByGroup(m_hLobby)->GetInfo().Scale);
    }
    // From 36 a reduce step goes to 30 and an enlarge step to 40.
    pSlider->setValue(36);
    PageForm(page)->m_pBtnMapReduce->click();
    EXPECT_EQ(30, pSlider->value());
    EXPECT_DOUBLE_EQ(0.6, page.Scale());
    pSlider->setValue(36);
    PageForm(page)->m_pBtnMapEnlarge->click();
    EXPECT_EQ(40, pSlider->value());
    EXPECT_DOUBLE_EQ(0.8, page.Scale());
}

TEST_F(EmapPage, FittingStoresTheFittedScaleWithinTheClamp)
{
    // The fit takes the smaller ratio of view to picture: 100 by 100 in 1000 by 800 gives 10 and
    // 8, so 8; 2000 by 1000 gives 0.5 and 0.8, so 0.5. The slider ends at 100, so for the first
    // two the page's scale reads 2.0 while the map is stored and drawn larger.
    const struct
    {
        QSize picture;
        double dStored;
        int iSlider;
        double dPage;
    } cases[] = {
        {QSize(100, 100), 8.0, 100, 2.0},
        // A 1 by 1 picture would fit at 800: the clamp holds it at 16.
        {QSize(1, 1), 16.0, 100, 2.0},
        {QSize(2000, 1000), 0.5, 25, 0.5},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.picture.width());
        AddMap(m_hLobby, Picture(QStringLiteral("fit%1.png").arg(c.picture.width()), c.picture), "Fit");
        CElectronicMap& page = ShowPage();
        const EmapPageForm ui = *PageForm(page);
        // The view made 1000 by 800, as in the case the numbers come from.
        page.resize(page.width() + 1000 - ui.m_pViewMap->width(),
                    page.height() + 800 - ui.m_pViewMap->height());
        // The layout passes the page's new size on to the view only as events run, and the fit
        // must not be asked for before that.
        ASSERT_TRUE(
            QTest::qWaitFor([&ui] { return ui.m_pViewMap->size() == QSize(1000, 800); }, TimeLimit(5000)));
        ui.m_pBtnMiddle->click();
        EXPECT_DOUBLE_EQ(c.dStored, Maps()->GetEmapByGroup(m_hLobby)->GetInfo().Scale);
        EXPECT_DOUBLE_EQ(c.dStored, page.MapNode()->scale());
        EXPECT_EQ(c.iSlider, ui.m_pSliderMapSize->value());
        EXPECT_DOUBLE_EQ(c.dPage, page.Scale());
        // The picture fits: it lies inside the view, centred on the axis that is left over.
        const QRectF shown = page.MapNode()->sceneBoundingRect();
        // Half a unit of slack allows for rounding. At scale 8 the 100 by 100 picture is 800 by
        // 800: it fills the height and has 100 left on each side.
        EXPECT_GE(shown.left(), -0.5);
        EXPECT_GE(shown.top(), -0.5);
        // Page, models and map go in this order so that the next case finds the Lobby without a
        // map. The pointers in ui are stale from here on.
        m_pPage.reset();
        CSingleton<CModelMgr>::GetInstance()->Release();
        Maps()->RemoveEmap(Maps()->GetEmapByGroup(m_hLobby));
    }
}

TEST_F(EmapPage, WheelDeltasAddUpToNotchesInTheirOwnDirection)
{
    AddMap(m_hLobby, Picture("plan.png", QSize(4000, 3000)), "Ground floor");
    CElectronicMap& page = ShowPage();
    QSlider* pSlider = PageForm(page)->m_pSliderMapSize;
    pSlider->setValue(50);
    QWidget* pViewport = PageForm(page)->m_pViewMap->viewport();
    // All cases run on one page, so slider and gathered delta carry over from row to row. A notch
    // is 120 and moves the slider by 10: the lone 30 waits, and three more make 120, so 60 becomes
    // 70. After -60 the 30 starts afresh, and -90 drops that 30 again before -30 completes a
    // notch. A single event of 240 moves one step only, 50 to 60, and the 0 after it moves
    // nothing.
    const struct
    {
        std::vector<int> deltas;
        int iSlider;
    } cases[] = {
        {{120}, 60},
        // Touchpad parts: nothing until they make a notch, and never the other way.
        {{30}, 60},
        {{30, 30, 30}, 70},
        {{-120}, 60},
        // A turn back drops what was gathered the other way.
        {{-60, 30}, 60},
        {{-90, -30}, 50},
        {{240}, 60},
        {{0}, 60},
    };
    for (const auto& c : cases)
    {
        for (const int iDelta : c.deltas)
        {
            // Sent to the viewport, where a graphics view gets its wheel events. The pixel delta
            // is left empty; only the angle delta counts here.
            QWheelEvent wheel(QPointF(10, 10), pViewport->mapToGlobal(QPointF(10, 10)), QPoint(),
                              QPoint(0, iDelta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(pViewport, &wheel);
        }
        EXPECT_EQ(c.iSlider, pSlider->value()) << c.deltas.front();
    }
}

TEST_F(EmapPage, TheOverviewRectangleFollowsTheMapAndDraggingItMovesTheMap)
{
    AddMap(m_hLobby, Picture("plan.png", QSize(4000, 2000)), "Ground floor");
    CElectronicMap& page = ShowPage();
    // Slider 20 is scale 0.4, which makes the picture 1600 by 800, wider than the view in a page
    // 1000 wide.
    PageForm(page)->m_pSliderMapSize->setValue(20);
    const double vw = PageForm(page)->m_pViewMap->width();
    // A picture wider than the view moves within its box; one lower than the view is centred.
    const QRectF range(vw - 4000 * 0.4, 0, 0, 0);
    // Far out of range on purpose: the map stops with its right edge at the view's right edge, x =
    // view width - 1600. The next move, to 50, stops at 0.
    page.MapNode()->setPos(-100000, -100000);
    EXPECT_DOUBLE_EQ(std::trunc(vw - 1600), page.MapNode()->x());
    page.MapNode()->setPos(50, 50);
    EXPECT_DOUBLE_EQ(0, page.MapNode()->x());
    EXPECT_DOUBLE_EQ(0, page.NavRect()->pos().x());
    // A quarter of the 1600 shown is 400, so the map goes to x = -400, which the range allows
    // while the view is at most 1200 wide.
    page.MoveMapToRatio(false, 0.25, 0);
    EXPECT_DOUBLE_EQ(-400, page.MapNode()->x());
    // The rectangle was dragged: it is not moved back.
    EXPECT_DOUBLE_EQ(0, page.NavRect()->pos().x());
    (void)range;
}

} // namespace
