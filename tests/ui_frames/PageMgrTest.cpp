/*
 * Tests the page manager without real windows: creating pages by type or by table row, finding and
 * forgetting them, and choosing the frame that shows them. Pages are kept in a registry that holds
 * one object per type. Which frame is asked depends on the view manager, so tests of opening first
 * register two probe frames there, and these record the calls they get. View 0 stands for the main
 * window and view 1 for a detached one.
 */
#include "FrameTestSupport.h"

#include "Frame/CBaseFrame.h"
#include "Frame/PageTypes.h"
#include "Shell/ClientWriterProperty.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

namespace
{

// Holds two probe frames, which are not registered until a test calls AddTwoViews, so a test can
// also run with no view at all.
class PageFrameManager : public ::testing::Test
{
protected:
    // View 0 and a detached view 1, each a probe.
    void AddTwoViews()
    {
        GetViewMgr()->AddView(0, &m_frame0, &m_frame0);
        GetViewMgr()->AddView(1, &m_frame1, &m_frame1);
    }

    // Declared first, so it is built before the widgets and destroyed after them.
    CPageStateGuard m_guard;
    // The view registry deletes frames without a parent; these belong to the host.
    QWidget m_host;
    // The host owns the probes as their parent and deletes them; the references only give access.
    // The host must be declared before them because their construction uses it.
    CFrameProbe& m_frame0 = *new CFrameProbe(&m_host);
    CFrameProbe& m_frame1 = *new CFrameProbe(&m_host);
};

// Pairs a page type with the class name its page must have.
struct FactoryRow
{
    int iType;
    const char* pszClass; // null: no page
};

TEST_F(PageFrameManager, FactoryGivesOnePagePerTypeAndNoneForTypesWithoutPage)
{
    const FactoryRow rows[] = {
        {0, nullptr},
        {-1, nullptr},
        {15, nullptr},
        {21, nullptr},
        // The TV-wall library is missing: its pages say so.
        {6, "CAbsentLibraryPage"},
        {13, "CAbsentLibraryPage"},
        {17, "CAbsentLibraryPage"},
        {3, "CElectronicMap"},
        {4, "CEventSearch"},
        {5, "CPlayBackWidget"},
        {7, "CImportStream"},
        {8, "CLocalLogWidget"},
        {9, "CUserManagement"},
        {10, "CDeviceManage"},
        {11, "CNVRManage"},
        {12, "CSMSManage"},
        {14, "CStreamConfig"},
        {16, "CAlarmEvent"},
    };
    for (const FactoryRow& row : rows)
    {
        SCOPED_TRACE(row.iType);
        CBaseFrame* pPage = Pages()->CreatePage(row.iType);
        if (row.pszClass == nullptr)
        {
            // A type without a page gives null, and the checks below would dereference it, so the
            // row ends here.
            EXPECT_EQ(pPage, nullptr);
            continue;
        }
        ASSERT_NE(pPage, nullptr);
        // The name comes from the meta-object, so it shows the real class behind the base pointer.
        EXPECT_STREQ(pPage->metaObject()->className(), row.pszClass);
        EXPECT_EQ(pPage->GetPageType(), row.iType);
        // Creating a page neither places nor opens it: it has no parent until a frame takes it.
        EXPECT_EQ(pPage->parent(), nullptr);
        EXPECT_FALSE(pPage->IsOpen());
        // The second call finds the page; the registry does not grow.
        const qsizetype iCount = Pages()->GetPages().size();
        // For a known type, creating means finding: the same object comes back.
        EXPECT_EQ(Pages()->CreatePage(row.iType), pPage);
        EXPECT_EQ(Pages()->FindPage(row.iType), pPage);
        EXPECT_EQ(Pages()->GetPages().size(), iCount);
    }
}

TEST_F(PageFrameManager, RegistryKeepsEachPageOnceAndForgetsDeletedPages)
{
    CBaseFrame* pMap = Pages()->CreatePage(PageType::Emap);
    CBaseFrame* pLog = Pages()->CreatePage(PageType::LocalLog);
    ASSERT_EQ(Pages()->GetPages().size(), 2);
    // Registering a page that is already known changes neither the count nor the order.
    Pages()->RegisterPage(pMap);
    EXPECT_EQ(Pages()->GetPages().size(), 2);
    EXPECT_EQ(Pages()->GetPages().front().data(), pMap);
    // The page is deleted directly, not through the manager, and still its entry must go.
    delete pMap;
    ASSERT_EQ(Pages()->GetPages().size(), 1);
    EXPECT_EQ(Pages()->GetPages().front().data(), pLog);
    EXPECT_EQ(Pages()->FindPage(PageType::Emap), nullptr);
    // Shows that DeleteAllPages destroys the pages and does not merely empty the list.
    QPointer<CBaseFrame> pGuard = pLog;
    Pages()->DeleteAllPages();
    EXPECT_TRUE(pGuard.isNull());
    EXPECT_TRUE(Pages()->GetPages().isEmpty());
}

TEST_F(PageFrameManager, NamesAndIconsComeFromTheDescriptorTable)
{
    struct Row
    {
        int iType;
        const char* pszName;
        const char* pszIcon;
    };
    const Row rows[] = {
        {1, "Control Panel", ":images/Tab/ico_Control-Panel.png"},
        {2, "Main View", ":images/Tab/ico_Main-View.png"},
        {18, "Main View(2)", ":images/Tab/ico_Main-View.png"},
        {5, "Playback", ":images/Tab/PlayBackTab.png"},
        {15, "System Option", ":images/Tab/ico_System-Option.png"},
        // The TV-wall library's pages and the server pages, past the rows start-up makes.
        {6, "TV Wall", ":images/Tab/ico_TV-Wall.png"},
        {13, "Decoder Management", ":images/Tab/ico_Decoder-Management.png"},
        {17, "Screen Management", ":images/Tab/ico_Screen-Management.png"},
        {11, "NVR Management", ":images/Tab/ico_NVR-Management.png"},
        {12, "Stream Media Server Management", ":images/Tab/ico_SMS-Management.png"},
        {0, "", ""},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.iType);
        // Type 0 has no entry and gives an empty name and an empty icon path.
        EXPECT_EQ(Pages()->GetPageName(row.iType), QString::fromUtf8(row.pszName));
        EXPECT_EQ(Pages()->GetTabIcon(row.iType), QString::fromUtf8(row.pszIcon));
    }
    // The count is smaller than the table: rows past it exist too, and row 20 is read below.
    EXPECT_EQ(Pages()->GetPageCount(), 15);
    EXPECT_EQ(Pages()->GetPageTable(1), nullptr);
    const tagPageInfo* pRows = Pages()->GetPageTable(0);
    ASSERT_NE(pRows, nullptr);
    // An unused row is marked by type -1 and an empty name.
    EXPECT_EQ(pRows[20].iPageType, -1);
    EXPECT_TRUE(pRows[20].strTabName.isEmpty());
    // This hover icon is a string of 26 spaces, so a test for an empty string would not catch it.
    EXPECT_EQ(pRows[14].strHoverIcon, QString(26, QLatin1Char(' ')));
}

TEST_F(PageFrameManager, CreatePageByIndexPassesOverTheSystemOptionRowAndRowsPastTheTable)
{
    // The argument is a row of the table, not a page type. Row 13 is passed over, 15 equals the
    // page count and -1 lies before the first row.
    Pages()->CreatePageByIndex(13);
    Pages()->CreatePageByIndex(15);
    Pages()->CreatePageByIndex(-1);
    EXPECT_TRUE(Pages()->GetPages().isEmpty());
    // Row 5 gives the map, whose page type is 3.
    Pages()->CreatePageByIndex(5);
    ASSERT_EQ(Pages()->GetPages().size(), 1);
    EXPECT_EQ(Pages()->GetPages().front()->GetPageType(), PageType::Emap);
}

TEST_F(PageFrameManager, ViewIndicesOnlyGrow)
{
    // The start value is not assumed; only the steps between calls are checked.
    const int iFirst = Pages()->NextViewIndex();
    EXPECT_EQ(Pages()->NextViewIndex(), iFirst + 1);
    EXPECT_EQ(Pages()->NextViewIndex(), iFirst + 2);
}

TEST_F(PageFrameManager, RealMainViewType)
{
    struct Row
    {
        const char* pszCase;
        std::vector<int> vecView0;
        std::vector<int> vecView1;
        int iExpected;
    };
    // A main view already in the main window is chosen again. Otherwise the first type of 2, 18,
    // 19, 20 that is open nowhere is taken: with 2 and 18 detached, that is 19. When all four are
    // detached, the answer is 2 again.
    const Row rows[] = {
        {"no main view anywhere", {1}, {}, 2},
        {"main view 1 in the main window", {1, 2}, {}, 2},
        {"main view 3 in the main window", {19}, {2}, 19},
        {"main view 1 detached", {1}, {2}, 18},
        {"main views 1 and 2 detached", {1}, {2, 18}, 19},
        {"all four detached", {1}, {2, 18, 19, 20}, 2},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.pszCase);
        // Empties the record of the previous row. The probes survive this because they have a
        // parent, so they can be registered again.
        GetViewMgr()->Clear();
        AddTwoViews();
        for (int iType : row.vecView0)
            GetViewMgr()->InsertPage(0, 99, iType);
        for (int iType : row.vecView1)
            GetViewMgr()->InsertPage(1, 99, iType);
        EXPECT_EQ(Pages()->GetRealMainViewType(), row.iExpected);
    }
}

TEST_F(PageFrameManager, OpenPageGoesToTheFrameThatHoldsThePageElseToTheMainWindow)
{
    AddTwoViews();
    // Only the record says that view 1 holds this type; the page itself is not created until
    // OpenPage runs.
    GetViewMgr()->InsertPage(1, 0, PageType::CameraConfig);
    Pages()->OpenPage(PageType::CameraConfig);
    EXPECT_EQ(m_frame1.m_vecShown, std::vector<int>({PageType::CameraConfig}));
    EXPECT_TRUE(m_frame0.m_vecShown.empty());
    // OpenPage also records the type as the current page of the view it chose.
    EXPECT_EQ(GetViewMgr()->GetView(1)->m_iCurrentPage, PageType::CameraConfig);
    EXPECT_NE(Pages()->FindPage(PageType::CameraConfig), nullptr);

    // No page and no tab, but the type is recorded and the frame is told (it opens the dialog).
    Pages()->OpenPage(PageType::SystemOption);
    EXPECT_EQ(m_frame0.m_vecShown, std::vector<int>({PageType::SystemOption}));
    EXPECT_EQ(GetViewMgr()->GetView(0)->m_iCurrentPage, PageType::SystemOption);

    // The number is handed on unchanged to the main window's frame and kept apart from the pages
    // shown.
    Pages()->OpenSystemOption(3);
    EXPECT_EQ(m_frame0.m_vecSystem, std::vector<int>({3}));
    EXPECT_TRUE(m_frame1.m_vecSystem.empty());
}

TEST_F(PageFrameManager, OpenPageWithoutAnyFrameDoesNothingButCreateThePage)
{
    // No view is registered, so there is no frame to tell. The page is created all the same.
    Pages()->OpenPage(PageType::LocalLog);
    EXPECT_NE(Pages()->FindPage(PageType::LocalLog), nullptr);
}

} // namespace
