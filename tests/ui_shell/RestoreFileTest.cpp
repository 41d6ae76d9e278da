/*
 * Exercises saving and restoring the client's windows: which pages each one shows, in what order,
 * where it stands and on which screen. Reading tests write a ClientRestore.xml by hand, let the
 * view manager parse it and query the restored views by index. The last tests go the other way:
 * they register live widgets, rearrange their pages, write the file and read it back with a second
 * manager. Screen areas are handed in where a position is checked against them, so those results
 * do not depend on the machine's monitors.
 */
#include "Shell/CViewMgr.h"
#include "Shell/ClientReaderProperty.h"
#include "Shell/ClientWriterProperty.h"

#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace
{

// GoogleTest builds a new fixture for each test, so every test starts with an empty folder and a
// manager that has read nothing.
class RestoreFile : public ::testing::Test
{
protected:
    // Replaces the previous file of the same name. The QFile closes on return, so the content is
    // complete when the manager opens the path.
    QString Write(const QByteArray& body)
    {
        const QString strPath = m_dir.filePath("ClientRestore.xml");
        QFile file(strPath);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(body);
        return strPath;
    }

    QByteArray ReadBack() const
    {
        QFile file(m_dir.filePath("ClientRestore.xml"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    QTemporaryDir m_dir;
    CViewMgr m_views;
};

TEST_F(RestoreFile, ReadingRules)
{
    // Only Views elements directly below the root count. The one inside Other is nested too deep
    // and the lower-case one has another name, so two windows remain of four candidates.
    const QString strPath = Write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Vexmira>\n"
                                  "<Views Screen=\"0\" ViewType=\"3\" WindowFullScreen=\"0\" X=\"10\" "
                                  "Y=\"20\" Width=\"800\" Height=\"600\">\n"
                                  "<View>1</View>\n<View>3</View>\n<View>3</View>\n</Views>\n"
                                  "<Other><Views Screen=\"0\" ViewType=\"9\"><View>9</View></Views></Other>\n"
                                  "<Views ViewType=\"5\" X=\"abc\" "
                                  "Y=\"\">\n<View>3</View>\n<View>5</View>\n<Tab>7</Tab>\n<View/>\n</Views>\n"
                                  "<views><View>8</View></views>\n"
                                  "</Vexmira>\n");
    ASSERT_TRUE(m_views.ReadRestoreFile(strPath));
    EXPECT_TRUE(m_views.IsRestored());
    ASSERT_EQ(m_views.GetRestoreViewCount(), 2);
    const ClientReaderProperty* pFirst = m_views.GetRestoreView(0);
    EXPECT_EQ(pFirst->GetPos(), QPoint(10, 20));
    EXPECT_EQ(pFirst->GetSize(), QSize(800, 600));
    EXPECT_FALSE(pFirst->IsFullScreen());
    EXPECT_EQ(pFirst->GetCurrentPage(), 3);
    // Repeats within one window stay.
    EXPECT_EQ(pFirst->GetPages(), std::vector<int>({1, 3, 3}));
    const ClientReaderProperty* pSecond = m_views.GetRestoreView(1);
    // No WindowFullScreen: full screen. Text that is no number: 0; an empty attribute: -1.
    EXPECT_TRUE(pSecond->IsFullScreen());
    EXPECT_EQ(pSecond->GetPos(), QPoint(0, -1));
    EXPECT_EQ(pSecond->GetScreen(), -1);
    // Type 3 is restored only in the first window; any tag counts, an empty one reads as -1.
    EXPECT_EQ(pSecond->GetPages(), std::vector<int>({5, 7, -1}));
    // An index outside the list gives null in both directions, so callers can test the pointer
    // instead of the count.
    EXPECT_EQ(m_views.GetRestoreView(2), nullptr);
    EXPECT_EQ(m_views.GetRestoreView(-1), nullptr);
}

TEST_F(RestoreFile, ABrokenOrMissingFileRestoresNothing)
{
    EXPECT_FALSE(m_views.ReadRestoreFile(m_dir.filePath("missing.xml")));
    EXPECT_FALSE(m_views.IsRestored());
    ASSERT_TRUE(
        m_views.ReadRestoreFile(Write("<Vexmira><Views Screen=\"0\"><View>2</View></Views></Vexmira>")));
    // The failed read takes back the restored flag but leaves the view from the successful read in
    // place. IsRestored therefore speaks of the latest read, not of whether views exist.
    EXPECT_FALSE(m_views.ReadRestoreFile(Write("<Vexmira><Views>")));
    EXPECT_FALSE(m_views.IsRestored());
    // What was read before stays.
    EXPECT_EQ(m_views.GetRestoreViewCount(), 1);
}

// Two screens side by side, each with a task bar of 40 pixels at the bottom.
TEST_F(RestoreFile, YIsKeptWithinTheSavedScreen)
{
    // The first list holds the full screens, the second the parts left free by the task bar. The
    // limits expected below come from the second list.
    m_views.SetScreenAreas({QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)},
                           {QRect(0, 0, 1920, 1040), QRect(1920, 0, 1280, 984)});
    // Y is held between the top of the free area and its last row, which is the height less one:
    // 1040 gives 1039 and 984 gives 983. The rows around 1039 and 1040 pin down that edge.
    const struct
    {
        const char* pszScreen;
        int iY;
        int iExpected;
    } cases[] = {
        {"0", 100, 100},
        {"0", 1039, 1039},
        {"0", 1040, 1039},
        {"0", 5000, 1039},
        {"0", -300, 0},
        // The screen's own height counts, not that of the screen before it.
        {"1", 1000, 983},
        {"1", 983, 983},
        // Saved on a screen this machine lacks: the last one.
        {"5", 1030, 983},
        // No screen: the default one.
        {"-1", 1060, 1039},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.pszScreen) + " " + std::to_string(c.iY));
        // A Views element without any View child still counts as a window, so these short bodies
        // are enough. A successful read replaces the earlier views, so index 0 is the window of
        // the current row.
        ASSERT_TRUE(m_views.ReadRestoreFile(Write(QByteArray("<Vexmira><Views Screen=\"") + c.pszScreen +
                                                  "\" Y=\"" + QByteArray::number(c.iY) + "\"/></Vexmira>")));
        EXPECT_EQ(m_views.GetRestoreView(0)->GetPos().y(), c.iExpected);
    }
}

TEST_F(RestoreFile, AViewOfAScreenThatIsGoneMovesLeft)
{
    m_views.SetScreenAreas({QRect(0, 0, 1920, 1080)}, {QRect(0, 0, 1920, 1080)});
    // For each missing screen between the saved one and the last existing one, X moves left by one
    // width of 1920: 2000 becomes 80 for screen 1, and 4000 becomes 160 for screen 2.
    ASSERT_TRUE(m_views.ReadRestoreFile(
        Write("<Vexmira><Views Screen=\"1\" X=\"2000\" Y=\"10\" WindowFullScreen=\"0\"/>"
              "<Views Screen=\"2\" X=\"4000\" Y=\"10\" WindowFullScreen=\"0\"/></Vexmira>")));
    const ClientReaderProperty* pView = m_views.GetRestoreView(0);
    EXPECT_EQ(pView->GetScreen(), 0);
    EXPECT_EQ(pView->GetPos(), QPoint(80, 10));
    // Asking again does not move it further.
    EXPECT_EQ(m_views.GetRestoreView(0)->GetPos(), QPoint(80, 10));
    EXPECT_EQ(m_views.GetRestoreView(1)->GetPos(), QPoint(160, 10));
}

TEST_F(RestoreFile, TabOrderUpkeepAndWriting)
{
    QWidget mainWindow;
    mainWindow.setGeometry(30, 40, 1024, 700);
    // This frame is a child of the main window and goes with it. The second frame has no parent,
    // so the manager's Clear has to delete it, and the QPointer turns null when that happens.
    auto* pFrame0 = new QWidget(&mainWindow);
    QPointer<QWidget> pFrame1 = new QWidget;
    pFrame1->setGeometry(200, 300, 640, 480);
    // A view has a frame, which GetViewWidget returns, and a window, which FindViewWidgetByPage
    // returns and whose geometry is saved. In the second view they are the same widget.
    m_views.AddView(0, pFrame0, &mainWindow);
    m_views.AddView(1, pFrame1, pFrame1);
    // A position past the end appends, so 99 puts the pages down in the order 1, 3, 4. Inserting 2
    // at position 0 then moves them all back by one.
    for (int iType : {1, 3, 4})
        m_views.InsertPage(0, 99, iType);
    m_views.InsertPage(0, 0, 2);
    EXPECT_EQ(m_views.GetView(0)->m_lstPages, QList<int>({2, 1, 3, 4}));
    // A tab dragged into the second window leaves the first.
    m_views.InsertPage(1, 0, 3);
    EXPECT_EQ(m_views.GetView(0)->m_lstPages, QList<int>({2, 1, 4}));
    EXPECT_EQ(m_views.FindViewIndexByPage(3), 1);
    EXPECT_EQ(m_views.FindViewWidgetByPage(3), pFrame1.data());
    EXPECT_EQ(m_views.FindViewWidgetByPage(2), &mainWindow);
    EXPECT_EQ(m_views.GetViewWidget(0), pFrame0);
    EXPECT_EQ(m_views.FindViewIndexByPage(42), -1);
    // The target counts in the list after the page has been taken out: 2, 1, 4 without its first
    // entry is 1, 4, and position 2 is then its end.
    m_views.MovePage(0, 0, 2);
    EXPECT_EQ(m_views.GetView(0)->m_lstPages, QList<int>({1, 4, 2}));
    // With three pages the last valid position is 2, so 3 is ignored and the order stays.
    m_views.MovePage(0, 0, 3);
    EXPECT_EQ(m_views.GetView(0)->m_lstPages, QList<int>({1, 4, 2}));
    // The second argument here and in SetCurrentPage is the page's type, not its position: this
    // takes out 4 and leaves 1 and 2.
    m_views.RemovePage(0, 4);
    m_views.SetCurrentPage(0, 2);
    m_views.SetCurrentPage(1, 3);

    ASSERT_TRUE(m_views.WriteRestoreFile(m_dir.filePath("ClientRestore.xml")));
    const QByteArray written = ReadBack();
    EXPECT_TRUE(written.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")) << written.toStdString();

    // A separate manager makes sure that the values come from the file and not from what the first
    // one still holds in memory.
    CViewMgr reader;
    // One large screen contains both saved positions, so nothing is moved and they must come back
    // unchanged.
    reader.SetScreenAreas({QRect(0, 0, 1920, 1080)}, {QRect(0, 0, 1920, 1080)});
    ASSERT_TRUE(reader.ReadRestoreFile(m_dir.filePath("ClientRestore.xml")));
    ASSERT_EQ(reader.GetRestoreViewCount(), 2);
    EXPECT_EQ(reader.GetRestoreView(0)->GetPages(), std::vector<int>({1, 2}));
    EXPECT_EQ(reader.GetRestoreView(0)->GetCurrentPage(), 2);
    EXPECT_EQ(reader.GetRestoreView(0)->GetPos(), QPoint(30, 40));
    EXPECT_EQ(reader.GetRestoreView(0)->GetSize(), QSize(1024, 700));
    EXPECT_FALSE(reader.GetRestoreView(0)->IsFullScreen());
    EXPECT_EQ(reader.GetRestoreView(1)->GetPages(), std::vector<int>({3}));
    EXPECT_EQ(reader.GetRestoreView(1)->GetPos(), QPoint(200, 300));

    // The frame's destructor takes its entry out; clearing deletes a frame without a parent.
    m_views.RemoveView(0);
    EXPECT_EQ(m_views.GetViewCount(), 1);
    m_views.Clear();
    EXPECT_TRUE(pFrame1.isNull());
    EXPECT_EQ(m_views.GetViewCount(), 0);
}

TEST_F(RestoreFile, AFileThatCannotBeWrittenIsReportedAndTheOldOneStays)
{
    Write("<Vexmira/>");
    QWidget window;
    // The frame may be null as long as there is a window to take the geometry from.
    m_views.AddView(0, nullptr, &window);
    // The folder does not exist, so the file cannot be created there and the manager has to report
    // it through its return value.
    const QString strBlocked = m_dir.filePath("no-such-folder/ClientRestore.xml");
    EXPECT_FALSE(m_views.WriteRestoreFile(strBlocked));
    EXPECT_EQ(ReadBack(), "<Vexmira/>");
}

} // namespace
