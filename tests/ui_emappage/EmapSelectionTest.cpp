/*
 * Drives the e-map page through its own slots and reads the outcome back from the map nodes, the
 * group tree and the buttons. The fixture builds three maps that link to one another before the
 * page is shown, then opens the groups in the tree, so each test starts from the same rows. Camera
 * i of a group sits at child row i + 1 of that group, which is how the checks tie a node on the
 * map to a row in the tree. Selection, current row and shown group carry over from one call to the
 * next within a test, so the order of the steps matters.
 */
#include "Emap/CCameraNode.h"
#include "Emap/CHotRegionNode.h"
#include "InfoMgr/CHotSpot.h"
#include "InfoMgr/CHotZone.h"
#include "Public/Table/CSearchLineEdit.h"
#include "Public/UiUtilities.h"

#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

#include "EmapPageForm.h"
#include "EmapPageSupport.h"

using namespace Vexmira;

namespace
{

// Lobby's map holds its three cameras ("North Gate", "gate south", "Lobby Desk") and a region to each
// of Gate's and Yard's maps; Gate's map holds its camera "Gate Post" and a region back to Lobby.
class EmapSelection : public EmapPageFixture
{
protected:
    // The maps, cameras and regions must exist before ShowPage. A fatal failure in the base set-up
    // returns only from that function, so it is checked here before its groups and cameras are
    // used.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(EmapPageFixture::SetUp());
        m_hLobbyMap = AddMap(m_hLobby, Picture("plan.png", QSize(2000, 1500)), "Ground floor");
        m_hGateMap = AddMap(m_hGate, Picture("gate.png", QSize(800, 600)), "Gate map");
        m_hYardMap = AddMap(m_hYard, Picture("yard.png", QSize(800, 600)), "Yard map");
        const char* names[] = {"North Gate", "gate south", "Lobby Desk"};
        // Added in the order of m_lobby, so camera 0 is "North Gate", 1 "gate south" and 2 "Lobby
        // Desk", at x = 100, 300 and 500.
        for (int i = 0; i < 3; ++i)
        {
            const auto hSpot = m_hLobbyMap->AddHotSpot(m_lobby[i]);
            ASSERT_TRUE(hSpot->SetName(names[i]));
            hSpot->SetPos(100 + 200 * i, 100);
        }
        ASSERT_TRUE(m_hGateMap->AddHotSpot(m_hGateCam)->SetName("Gate Post"));
        // The order gives the region indexes used below: on Lobby's map 0 leads to Gate and 1 to
        // Yard.
        ASSERT_FALSE(m_hLobbyMap->AddHotZone("To gate", 100, 400, -1, 0, MapKey(m_hGateMap)).IsEmpty());
        ASSERT_FALSE(m_hLobbyMap->AddHotZone("To yard", 300, 400, -1, 0, MapKey(m_hYardMap)).IsEmpty());
        ASSERT_FALSE(m_hGateMap->AddHotZone("Back", 100, 400, -1, 0, MapKey(m_hLobbyMap)).IsEmpty());
        ShowPage();
        PageForm(*m_pPage)->m_pBtnEditEMap->click();
        // A search skips collapsed groups, so the tests need the groups open from the start.
        PageForm(*m_pPage)->m_pGroupsTree->expandAll();
    }

    static int MapKey(const CHandle<CEmap>& hMap) { return hMap->GetInfo().LSH; }

    // One flag for each camera in node order, so a whole selection is compared with one list.
    QList<bool> Selected() const
    {
        QList<bool> looks;
        for (const CCameraNode* pNode : m_pPage->CameraNodes())
            looks << pNode->IsSelected();
        return looks;
    }
    // True only while two or more cameras are selected; a camera selected alone is true in
    // Selected() and false here.
    QList<bool> Multi() const
    {
        QList<bool> looks;
        for (const CCameraNode* pNode : m_pPage->CameraNodes())
            looks << pNode->IsMultiSelected();
        return looks;
    }
    QList<bool> RegionsSelected() const
    {
        QList<bool> looks;
        for (const CHotRegionNode* pNode : m_pPage->HotRegionNodes())
            looks << pNode->IsSelected();
        return looks;
    }

    // Changing the text of the inner line edit starts a search by itself. Setting the same text
    // again changes nothing, so a repeated search goes through OnClickSearch.
    void Search(const QString& strText)
    {
        PageForm(*m_pPage)->m_pSearchLineEdit->findChild<QLineEdit*>()->setText(strText);
    }

    CHandle<CEmap> m_hLobbyMap;
    CHandle<CEmap> m_hGateMap;
    CHandle<CEmap> m_hYardMap;
};

// Each step works on the selection the step before left, so the rows of the table cannot be
// reordered. Ctrl toggles one camera: from {0, 1, 2} a Ctrl-click on 1 leaves {0, 2} with camera
// 2's row 3 current, and one on 2 then leaves camera 0 with row 1.
TEST_F(EmapSelection, CtrlClicksGatherCamerasAndTheLastOneLeftShowsTheSingleLook)
{
    CElectronicMap& page = *m_pPage;
    const struct
    {
        int iClicked;
        bool bCtrl;
        QList<bool> selected;
        QList<bool> multi;
        int iCurrentRow;
    } steps[] = {
        {0, true, {true, false, false}, {false, false, false}, 1},
        {1, true, {true, true, false}, {true, true, false}, 2},
        {2, true, {true, true, true}, {true, true, true}, 3},
        {1, true, {true, false, true}, {true, false, true}, 3},
        // One left: the single look, and its row is the tree's current one.
        {2, true, {true, false, false}, {false, false, false}, 1},
        // A plain click leaves only itself.
        {2, false, {false, false, true}, {false, false, false}, 3},
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.iClicked);
        page.HotspotClicked(step.iClicked, step.bCtrl);
        EXPECT_EQ(step.selected, Selected());
        EXPECT_EQ(step.multi, Multi());
        EXPECT_EQ(ChildRow(0, step.iCurrentRow), PageForm(page)->m_pGroupsTree->currentIndex());
    }
    // A region click clears the cameras, and the other way round.
    page.HotRegionClicked(0, true);
    // The inner parentheses keep the commas of the braced list from splitting the macro's
    // arguments.
    EXPECT_EQ((QList<bool>{false, false, false}), Selected());
    EXPECT_TRUE(page.SelectedHotspots().isEmpty());
    EXPECT_EQ((QList<bool>{true, false}), RegionsSelected());
    page.HotspotClicked(1, true);
    EXPECT_EQ((QList<bool>{false, false}), RegionsSelected());
    EXPECT_TRUE(page.SelectedHotRegions().isEmpty());
    // Indexes outside the pool change nothing.
    page.HotspotClicked(7, false);
    // 7 is past the three cameras and -1 is below the first region, so camera 1 stays selected
    // from the click before.
    page.HotRegionClicked(-1, false);
    EXPECT_EQ((QList<bool>{false, true, false}), Selected());
}

// The text is split at blanks and a name matches when it contains each part, upper and lower case
// told apart. "gate" therefore passes over "North Gate" and finds "gate south".
TEST_F(EmapSelection, KeywordsMatchAnywhereInAnyOrderAndInTheirOwnCase)
{
    CElectronicMap& page = *m_pPage;
    const struct
    {
        QString strText;
        // Index of the camera that must be found, or -1 when no name matches and the tree's
        // current row must stay on the group.
        int iSelected;
    } cases[] = {
        {"Gate North", 0},
        {"gate", 1},
        {"Desk Lobby", 2},
        {"desk", -1},
        // An empty part between two blanks is in every name.
        {"Gate  North", 0},
        {"Lobby Gate", -1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.strText.toStdString());
        Press(GroupRow(0));
        page.HotspotClicked(0, false);
        // A search goes on from the current row, so each case is put back on the group; otherwise
        // its result would depend on where the last case ended.
        PageForm(page)->m_pGroupsTree->setCurrentIndex(GroupRow(0));
        Search(c.strText);
        int iSelected = -1;
        for (int i = 0; i < page.CameraNodes().size(); ++i)
        {
            if (page.CameraNodes()[i]->IsSelected())
                iSelected = i;
        }
        if (c.iSelected >= 0)
        {
            EXPECT_EQ(c.iSelected, iSelected);
            EXPECT_EQ(ChildRow(0, c.iSelected + 1), PageForm(page)->m_pGroupsTree->currentIndex());
        }
        else
        {
            EXPECT_EQ(GroupRow(0), PageForm(page)->m_pGroupsTree->currentIndex());
        }
    }
    EXPECT_TRUE(page.CheckSearchString("North Gate", "Gate North"));
    EXPECT_FALSE(page.CheckSearchString("gate North", "North Gate"));
    // The first argument holds the keywords, the second the name; empty keywords match whatever
    // the name is.
    EXPECT_TRUE(page.CheckSearchString("", "anything"));
}

// The search runs on from the current row and wraps at the end: Lobby's "North Gate", then Gate's
// "Gate Post", then "North Gate" again.
TEST_F(EmapSelection, RepeatedSearchesStepThroughMatchesAndSkipCollapsedGroups)
{
    CElectronicMap& page = *m_pPage;
    // "Gate" is in "North Gate" and "Gate Post"; typing on searches again below the current row.
    Search("Gate");
    EXPECT_EQ(ChildRow(0, 1), PageForm(page)->m_pGroupsTree->currentIndex());
    page.OnClickSearch();
    EXPECT_EQ(ChildRow(1, 1), PageForm(page)->m_pGroupsTree->currentIndex());
    // A match in another group also makes that group the page's current one.
    EXPECT_EQ(1, page.CurrentGroup().row());
    page.OnClickSearch();
    EXPECT_EQ(ChildRow(0, 1), PageForm(page)->m_pGroupsTree->currentIndex());
    // Gate collapsed: only Lobby's match is left.
    PageForm(page)->m_pGroupsTree->collapse(GroupRow(1));
    page.OnClickSearch();
    // The only match left is the current row itself, so the search comes full circle to it.
    EXPECT_EQ(ChildRow(0, 1), PageForm(page)->m_pGroupsTree->currentIndex());
    EXPECT_EQ(0, page.CurrentGroup().row());
}

TEST_F(EmapSelection, ParentButtonsGoToTheFirstMapThatLinksHere)
{
    CElectronicMap& page = *m_pPage;
    const EmapPageForm ui = *PageForm(page);
    const struct
    {
        int iGroup;
        bool bEnabled;
        int iParentGroup;
    } cases[] = {
        // Lobby is linked from Gate only; Gate and Yard from Lobby.
        {0, true, 1},
        {1, true, 0},
        {2, true, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.iGroup);
        // The parent step of the case before has left the page on another group, so each case
        // first goes to its own.
        Press(GroupRow(c.iGroup));
        EXPECT_EQ(c.bEnabled, ui.m_BtnParentMap->isEnabled());
        EXPECT_EQ(c.bEnabled, ui.m_BtnParentViewMap->isEnabled());
        page.OnGotoParentMap();
        EXPECT_EQ(c.iParentGroup, page.CurrentGroup().row());
    }
    // Nothing links to Lobby any more: both buttons off.
    m_hGateMap->RemoveHotZone(0U);
    // The loop ended on Lobby, so the page goes to Yard and back to have the buttons set anew.
    Press(GroupRow(2));
    Press(GroupRow(0));
    EXPECT_FALSE(ui.m_BtnParentMap->isEnabled());
    EXPECT_FALSE(ui.m_BtnParentViewMap->isEnabled());
    // A region leads to its map; the region linking there is selected on the way back.
    page.HotRegionClicked(1, false);
    page.OnGotoLinkMap();
    EXPECT_EQ(2, page.CurrentGroup().row());
}

TEST_F(EmapSelection, TheExpandMenuTicksWhatAllGroupsAlreadyAre)
{
    CElectronicMap& page = *m_pPage;
    const QImage ticked = GetCachedPixmap(":/images/public/CheckBox/checkbox.png").toImage();
    const QImage unticked = GetCachedPixmap(":/images/public/CheckBox/uncheckbox.png").toImage();
    QMenu* pMenu = page.GroupMenu();
    const QList<QAction*> actions = pMenu->actions();
    ASSERT_EQ((QStringList{"All Expand", "All Shrink"}),
              (QStringList{actions[0]->text(), actions[1]->text()}));
    // Images of different formats never compare equal, so the icon is drawn at the picture's size
    // and converted to its format first.
    const auto look = [&actions](int i, const QImage& image)
    { return actions[i]->icon().pixmap(image.size()).toImage().convertToFormat(image.format()) == image; };
    const struct
    {
        const char* pszState;
        std::function<void()> fnSet;
        bool bExpandTicked;
        bool bShrinkTicked;
    } cases[] = {
        {"all expanded", [&page] { PageForm(page)->m_pGroupsTree->expandAll(); }, true, false},
        {"all collapsed", [&page] { PageForm(page)->m_pGroupsTree->collapseAll(); }, false, true},
        {"mixed",
         [&page, this]
         {
             PageForm(page)->m_pGroupsTree->collapseAll();
             PageForm(page)->m_pGroupsTree->expand(GroupRow(1));
         },
         false, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszState);
        c.fnSet();
        QModelIndex group = GroupRow(0);
        page.ItemRightClicked(group);
        // Hidden at once so that no open popup is carried into the next case; the icons can still
        // be read.
        pMenu->hide();
        EXPECT_TRUE(look(0, c.bExpandTicked ? ticked : unticked));
        EXPECT_TRUE(look(1, c.bShrinkTicked ? ticked : unticked));
    }
    // The last case left only group 1 open, so group 2 being open shows that the action worked.
    actions[0]->trigger();
    EXPECT_TRUE(PageForm(page)->m_pGroupsTree->isExpanded(GroupRow(2)));
    actions[1]->trigger();
    EXPECT_FALSE(PageForm(page)->m_pGroupsTree->isExpanded(GroupRow(0)));
}

} // namespace
