/*
 * Tests the control panel page: which modules its three lists offer, what hovering shows and
 * marks, and which window a click opens a page in. The fixture creates the panel through the page
 * manager and registers two probe frames as views; a click travels from the list item through the
 * panel to a probe, which only records the requested type. Items are identified by the page type
 * stored under Qt::UserRole. Pages, views and the TV-wall library are process-wide state, so a
 * guard resets pages and views around each test and starts it without the library.
 */
#include "FrameTestSupport.h"

#include "Frame/PageTypes.h"
#include "Pages/Panel/CControlPanelFrame.h"
#include "Public/CListWidget.h"

#include <QDialog>
#include <QIcon>
#include <QLabel>
#include <QListWidgetItem>

namespace
{

class ControlPanel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The cast gives null if the factory returns some other class for this type, and the
        // assertion then stops the test before its body runs.
        m_pPanel = qobject_cast<CControlPanelFrame*>(Pages()->CreatePage(PageType::ControlPanel));
        ASSERT_NE(m_pPanel, nullptr);
        // View 0 plays the main window and view 1 a detached one; the click table depends on these
        // numbers.
        GetViewMgr()->AddView(0, &m_frame0, &m_frame0);
        GetViewMgr()->AddView(1, &m_frame1, &m_frame1);
    }

    // Searches the three lists in turn and returns the first item of that type, or null when no
    // list offers it. One test uses the null to show that the TV wall is absent; elsewhere the
    // type has to be on offer, since the result is often dereferenced at once.
    QListWidgetItem* ItemOf(int iType) const
    {
        for (CListWidget* pList :
             {m_pPanel->OperationList(), m_pPanel->ManagementList(), m_pPanel->ConfigList()})
        {
            for (int i = 0; i < pList->count(); ++i)
            {
                if (pList->item(i)->data(Qt::UserRole).toInt() == iType)
                    return pList->item(i);
            }
        }
        return nullptr;
    }

    // Keeps the list's own order, so comparing the result checks the sequence as well as the
    // contents: 14 and 15 have to come before 11 and 12.
    static std::vector<int> Types(const QListWidget* pList)
    {
        std::vector<int> vecTypes;
        for (int i = 0; i < pList->count(); ++i)
            vecTypes.push_back(pList->item(i)->data(Qt::UserRole).toInt());
        return vecTypes;
    }

    // Declared first, so the shared state is reset before the other members exist and before SetUp
    // creates the panel.
    CPageStateGuard m_guard;
    // The view registry deletes frames without a parent; these belong to the host.
    QWidget m_host;
    // Allocated with m_host as parent, which deletes them; m_host must therefore stay declared
    // above them.
    CFrameProbe& m_frame0 = *new CFrameProbe(&m_host);
    CFrameProbe& m_frame1 = *new CFrameProbe(&m_host);
    CControlPanelFrame* m_pPanel = nullptr;
};

TEST_F(ControlPanel, ListsHoldTheModulePagesOfTheDescriptorTable)
{
    EXPECT_EQ(m_pPanel->objectName(), "pControlPanelClass");
    EXPECT_EQ(Types(m_pPanel->OperationList()), std::vector<int>({2, 3, 4, 5, 7, 8}));
    EXPECT_EQ(Types(m_pPanel->ManagementList()), std::vector<int>({9, 10, 14, 15, 11, 12}));
    // No TV-wall library in these tests: its pages are not offered.
    EXPECT_EQ(m_pPanel->ConfigList()->count(), 0);
    const QListWidgetItem* pPlayback = ItemOf(PageType::Playback);
    ASSERT_NE(pPlayback, nullptr);
    EXPECT_EQ(pPlayback->text(), "Playback");
    EXPECT_EQ(pPlayback->toolTip(), "Playback");
    // The caption carries its own line break, so the exact position of the break is part of the
    // check.
    EXPECT_EQ(ItemOf(PageType::UserManagement)->text(), "User\nManagement");
    // An exact match: a new QListWidgetItem also starts out draggable and checkable, and neither
    // flag may remain.
    EXPECT_EQ(pPlayback->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    for (int iType : {2, 3, 4, 5, 7, 8, 9, 10, 14, 15, 11, 12})
    {
        SCOPED_TRACE(iType);
        EXPECT_FALSE(ItemOf(iType)->icon().isNull());
    }
    EXPECT_EQ(m_pPanel->OperationList()->iconSize(), QSize(80, 70));
    EXPECT_EQ(m_pPanel->OperationList()->gridSize(), QSize(126, 116));
    // Nothing has been hovered yet, so there is no description.
    EXPECT_EQ(m_pPanel->TipLabel()->text(), QString());
}

TEST_F(ControlPanel, HoverDescribesTheModuleInOneOrTwoParagraphs)
{
    struct Row
    {
        int iType;
        const char* pszFirst;
        const char* pszSecond; // null: one paragraph
    };
    // Some first paragraphs end in a space. It has to stay in the expected text, because the
    // closing tags are looked for directly behind it.
    const Row rows[] = {
        {PageType::Playback,
         "Playback: Search and play back remote record files; realize playback operation.", nullptr},
        {PageType::UserManagement, "User Management: Add, modify and delete the user.",
         "Assign operating permission to each user."},
        {PageType::MainView, "Main View: Live view and playback; realize video operations ",
         "(e.g., picture capture, recording, PTZ control, etc.)."},
        {PageType::SystemOption, "Configure the general parameters ",
         "(e.g., saving path of files, alarm sound, Email, etc.)."},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.iType);
        // The slot is called directly, so the test does not depend on where the pointer is.
        m_pPanel->OnItemEntered(ItemOf(row.iType));
        const QString strHtml = m_pPanel->TipLabel()->text();
        EXPECT_TRUE(strHtml.startsWith("<!DOCTYPE HTML PUBLIC"));
        EXPECT_TRUE(strHtml.endsWith("</body></html>"));
        EXPECT_TRUE(strHtml.contains(QString::fromUtf8(row.pszFirst) + "</span></p>"));
        // The opening of the paragraph tag is counted, so a second paragraph that should not be
        // there fails too, even if the first one is right.
        EXPECT_EQ(strHtml.count("<p style=\" margin-top:12px;"), row.pszSecond == nullptr ? 1 : 2);
        if (row.pszSecond != nullptr)
        {
            EXPECT_TRUE(strHtml.contains(QString::fromUtf8(row.pszSecond) + "</span></p>"));
        }
    }
    // A type without a description: one empty paragraph.
    EXPECT_EQ(CControlPanelFrame::DescriptionHtml(1).count("<p "), 1);
    // The coloured span closes as soon as it opens, which shows that the paragraph has no text.
    EXPECT_TRUE(CControlPanelFrame::DescriptionHtml(1).contains("color:#467735;\"></span></p>"));
}

TEST_F(ControlPanel, HoverMarksOneItemAndLeavingKeepsTheLastMarked)
{
    const QColor normal(204, 204, 204);
    const QColor hovered(171, 171, 171);
    QListWidgetItem* pMap = ItemOf(PageType::Emap);
    QListWidgetItem* pUsers = ItemOf(PageType::UserManagement);
    m_pPanel->OnItemEntered(pMap);
    EXPECT_EQ(pMap->background().color(), hovered);
    // Marking a new item has to restore the one before it: the map goes from 171 back to 204 while
    // the user item turns 171.
    m_pPanel->OnItemEntered(pUsers);
    EXPECT_EQ(pMap->background().color(), normal);
    EXPECT_EQ(pUsers->background().color(), hovered);
    // Emitted by hand in place of moving the pointer out of the list. Both the mark and the
    // description must outlast it.
    emit m_pPanel->ManagementList()->LeaveWidget();
    EXPECT_EQ(pUsers->background().color(), hovered);
    EXPECT_TRUE(m_pPanel->TipLabel()->text().contains("User Management: Add"));
    // Null: the previous item goes back, nothing else changes.
    m_pPanel->OnItemEntered(nullptr);
    EXPECT_EQ(pUsers->background().color(), normal);
    EXPECT_TRUE(m_pPanel->TipLabel()->text().contains("User Management: Add"));
}

TEST_F(ControlPanel, ClickOpensThePageInTheFrameThatHoldsItOrTheMainWindow)
{
    struct Row
    {
        const char* pszCase;
        std::vector<int> vecView0;
        std::vector<int> vecView1;
        int iClicked;
        int iFrame;
        int iOpened;
    };
    // The second row is the subtle one: page 2 sits in the detached window and the main window has
    // no main view, so the click does not bring the detached one forward but asks frame 0 for
    // MainView2. In the third row the page is already open in view 1, so that frame is asked
    // instead.
    const Row rows[] = {
        {"main view 1 already in the main window", {1, 2}, {}, PageType::MainView, 0, PageType::MainView},
        {"main view 1 detached, none in the main window",
         {1},
         {2},
         PageType::MainView,
         0,
         PageType::MainView2},
        {"a page open in the detached window",
         {1},
         {PageType::LocalLog},
         PageType::LocalLog,
         1,
         PageType::LocalLog},
        {"system option goes to the main window", {1}, {}, PageType::SystemOption, 0, PageType::SystemOption},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.pszCase);
        // Clearing drops the views along with their pages, so both probes are registered again for
        // each row.
        GetViewMgr()->Clear();
        GetViewMgr()->AddView(0, &m_frame0, &m_frame0);
        GetViewMgr()->AddView(1, &m_frame1, &m_frame1);
        for (int iType : row.vecView0)
            GetViewMgr()->InsertPage(0, 99, iType);
        for (int iType : row.vecView1)
            GetViewMgr()->InsertPage(1, 99, iType);
        // Emptied after the pages are inserted, so only what the click causes is compared.
        m_frame0.m_vecShown.clear();
        m_frame1.m_vecShown.clear();
        m_pPanel->ItemClicked(ItemOf(row.iClicked));
        const CFrameProbe& frame = row.iFrame == 0 ? m_frame0 : m_frame1;
        const CFrameProbe& other = row.iFrame == 0 ? m_frame1 : m_frame0;
        // Comparing the whole vector also catches a page requested twice.
        EXPECT_EQ(frame.m_vecShown, std::vector<int>({row.iOpened}));
        EXPECT_TRUE(other.m_vecShown.empty());
    }
    m_pPanel->ItemClicked(nullptr);
    // The one entry left is from the last table row; a click on no item adds nothing to either
    // frame.
    EXPECT_EQ(m_frame0.m_vecShown.size() + m_frame1.m_vecShown.size(), 1u);
}

// A new installer finds every page on the control panel: the server pages always, the TV-wall library's
// pages in a row of their own while the library is there, each opening where the others open.
TEST_F(ControlPanel, ServerPagesAlwaysAndTheLibraryPagesWhileTheLibraryIsThere)
{
    struct Row
    {
        int iType;
        const char* pszCaption;
    };
    const Row rows[] = {
        {PageType::NVRManagement, "NVR\nManagement"},
        {PageType::SMSManagement, "Stream Media\nServer"},
        {PageType::TVWall, "TV\nWall"},
        {PageType::DecoderManagement, "Decoder\nManagement"},
        {PageType::ScreenManagement, "Screen\nManagement"},
    };
    EXPECT_EQ(ItemOf(PageType::TVWall), nullptr);
    Vexmira::CSingleton<CWalluxBridge>::GetInstance()->SetLibraryFile(VX_FAKE_WALLUX);
    ASSERT_TRUE(Vexmira::CSingleton<CWalluxBridge>::GetInstance()->IsLoaded());
    // SetUp built this panel while the library was absent, so a fresh one is needed to see the
    // lists with the library loaded.
    delete m_pPanel;
    m_pPanel = qobject_cast<CControlPanelFrame*>(Pages()->CreatePage(PageType::ControlPanel));
    ASSERT_NE(m_pPanel, nullptr);
    EXPECT_EQ(Types(m_pPanel->ManagementList()), std::vector<int>({9, 10, 14, 15, 11, 12}));
    // The library's pages fill only this list; the management list above keeps the same six
    // entries as without the library.
    EXPECT_EQ(Types(m_pPanel->ConfigList()), std::vector<int>({6, 13, 17}));
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.iType);
        QListWidgetItem* pItem = ItemOf(row.iType);
        ASSERT_NE(pItem, nullptr);
        EXPECT_EQ(pItem->text(), QString::fromUtf8(row.pszCaption));
        EXPECT_FALSE(pItem->icon().isNull());
        EXPECT_FALSE(Pages()->GetPageName(row.iType).isEmpty());
        // Drawing the icon is a stronger check than isNull() on the icon itself, which can be
        // false although there is nothing to draw.
        EXPECT_FALSE(QIcon(Pages()->GetTabIcon(row.iType)).pixmap(32, 32).isNull());
        m_pPanel->OnItemEntered(pItem);
        EXPECT_TRUE(m_pPanel->TipLabel()->text().contains("Add, modify and delete") ||
                    m_pPanel->TipLabel()->text().contains("TV Wall View"));
        // Emptied for each row, so the comparison below sees this click alone.
        m_frame0.m_vecShown.clear();
        m_pPanel->ItemClicked(pItem);
        EXPECT_EQ(m_frame0.m_vecShown, std::vector<int>({row.iType}));
    }
    // The library's pages were made on the click, never before: start-up makes only the first rows.
    EXPECT_EQ(Pages()->GetPageCount(), 15);
}

} // namespace
