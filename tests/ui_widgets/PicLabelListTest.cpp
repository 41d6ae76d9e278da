/*
 * Checks the thumbnail list: how it splits pictures into pages, numbers them, builds the labels of
 * one page and handles selection by mouse. Pages follow from the list's size when pictures are set
 * or the size changes, and labels exist only for the page shown, so a test needs a size, then
 * pictures, then ShowPage before it can touch a label. Numbers start at 1 and stay with their
 * picture, while label indices start at 0 on each page. User data sits in a map that the list
 * fills but the test frees.
 */
#include "Public/CPicLabel.h"
#include "Public/CPicLabelList.h"
#include "Public/CUserDataInterface.h"

#include <QSignalSpy>
#include <QTest>

#include "WidgetTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

QList<int> PageSizes(const CPicLabelList& list)
{
    QList<int> sizes;
    for (const PICPAGE_INFO& page : list.Pages())
    {
        sizes << page.iPicCount;
    }
    return sizes;
}

// The labels come in picture order, so on page 1 index i carries number i + 1 as long as nothing
// was deleted. A list without a built page gives an empty result.
QList<CPicLabel*> Labels(const CPicLabelList& list)
{
    QList<CPicLabel*> labels;
    list.GetPicLabels(&labels);
    return labels;
}

QList<bool> Selection(const CPicLabelList& list)
{
    QList<bool> selected;
    for (const CPicLabel* pLabel : Labels(list))
    {
        selected << pLabel->IsSelected();
    }
    return selected;
}

// The snapshot panel's list: 600 by 400, thumbnails 172 by 120, shown on its first page.
struct Panel
{
    // The order matters: the size decides the pages, the data map must be known before the
    // pictures fill it, and labels exist only after ShowPage.
    explicit Panel(int n = 20)
    {
        host.resize(1000, 1500);
        list.resize(600, 400);
        list.SetDataMap(&data);
        lsh = list.SetPictures(FakePictures(n));
        list.ShowPage(1);
        // Qt holds back the resize events of a hidden widget until it is shown. With the host
        // visible, a later resize of the list reaches it at once.
        host.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&host));
    }
    // The list does not free the user data, so whatever is still in the map is freed here. An
    // entry the list took out has to be freed by the test.
    ~Panel() { qDeleteAll(data); }
    // Declared before the list, which keeps using it through SetDataMap, and so destroyed after
    // it.
    QMap<unsigned int, CUserDataInterface*> data;
    // A child, as in the snapshot panel: its layout does not hold a window at a minimum size.
    QWidget host;
    // Has to follow host: members are destroyed in reverse order, so the list leaves its parent
    // first. The other way round, host would delete a child that is a member and not on the heap.
    CPicLabelList list{172, 120, &host};
    QList<unsigned int> lsh;
};

TEST(PicLabelList, PagesFollowTheSize)
{
    struct Row
    {
        const char* name;
        QSize size;
        int iPictures;
        QList<int> pages;
        int iColumns;
        int iRows;
    };
    // A thumbnail takes its size plus 5 pixels, 177 by 125. At 600 by 400 that gives 3 columns and
    // 3 rows, nine a page, so 20 pictures make 9, 9 and 2.
    const Row rows[] = {
        {"3 columns (600 / 177), 3 rows (400 / 125)", QSize(600, 400), 20, {9, 9, 2}, 3, 3},
        {"exactly full pages", QSize(600, 400), 18, {9, 9}, 3, 3},
        {"one picture", QSize(600, 400), 1, {1}, 3, 1}, // the last page counts its own rows
        {"one column", QSize(182, 400), 7, {3, 3, 1}, 1, 3},
        {"one row", QSize(600, 125), 7, {3, 3, 1}, 3, 1},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        CPicLabelList list(172, 120);
        EXPECT_EQ(list.objectName(), "CPicLabelList");
        list.resize(row.size);
        // Attached after the resize, so only the signal of SetPictures counts. It carries the
        // number of pages and the current page.
        QSignalSpy info(&list, &CPicLabelList::SignalSetPageInfo);
        const QList<unsigned int> lsh = list.SetPictures(FakePictures(row.iPictures));
        // Stops here on a wrong size, as front and back must not be called on an empty list.
        ASSERT_EQ(lsh.size(), row.iPictures);
        EXPECT_EQ(lsh.front(), 1u);
        EXPECT_EQ(lsh.back(), static_cast<unsigned>(row.iPictures));
        EXPECT_EQ(PageSizes(list), row.pages);
        EXPECT_EQ(list.Pages().front().iColumns, row.iColumns);
        EXPECT_EQ(list.Pages().front().iRows, row.iRows);
        ASSERT_EQ(info.count(), 1);
        EXPECT_EQ(info.at(0).at(0).toUInt(), static_cast<unsigned>(row.pages.size()));
        EXPECT_EQ(info.at(0).at(1).toUInt(), 1u);
    }
}

TEST(PicLabelList, TooSmallKeepsTheOldPagesAndFewerPagesMoveTheCurrentOne)
{
    Panel panel;
    panel.list.ShowPage(3);
    EXPECT_EQ(Labels(panel.list).size(), 2);
    QSignalSpy info(&panel.list, &CPicLabelList::SignalSetPageInfo);
    // Each size is one pixel short of the smallest that works. A width of 182 still gives a
    // column, the 177 of a thumbnail plus 5 more at the edge; a height of 125 still gives a row.
    for (const QSize size : {QSize(181, 400), QSize(600, 124)})
    {
        panel.list.resize(size);
        EXPECT_EQ(PageSizes(panel.list), QList<int>({9, 9, 2}));
    }
    EXPECT_EQ(info.count(), 0);

    // Room for all on one page: page 3 is gone, the signal names page 1.
    panel.list.resize(600, 1400);
    // 1400 / 125 gives 11 rows of 3, room for 33 pictures, so the 20 fit on one page.
    ASSERT_EQ(info.count(), 1);
    EXPECT_EQ(info.at(0).at(0).toUInt(), 1u);
    EXPECT_EQ(info.at(0).at(1).toUInt(), 1u);
    EXPECT_EQ(panel.list.CurrentPage(), 1u);
}

TEST(PicLabelList, ShowPageBuildsOnlyThatPage)
{
    Panel panel;
    const QList<CPicLabel*> first = Labels(panel.list);
    ASSERT_EQ(first.size(), 9);
    EXPECT_EQ(first[4]->GetLsh(), 5u);
    EXPECT_EQ(first[4]->size(), QSize(172, 120));
    // Index 4 is the second column of the second row: a margin of 5 plus one step each way gives
    // 182, 130.
    EXPECT_EQ(first[4]->geometry().topLeft(), QPoint(5 + 177, 5 + 125));
    // With three pages, 0 and 4 lie just outside the range. The same label pointers afterwards
    // show that nothing was rebuilt.
    for (const unsigned uiPage : {0u, 4u})
    {
        panel.list.ShowPage(uiPage);
        EXPECT_EQ(panel.list.CurrentPage(), 1u);
        EXPECT_EQ(Labels(panel.list), first);
    }
    panel.list.OnShowPage(2);
    ASSERT_EQ(Labels(panel.list).size(), 9);
    EXPECT_EQ(Labels(panel.list).front()->GetLsh(), 10u);
    // The first number is that of the whole list, not of page 2, which is now shown.
    EXPECT_EQ(panel.list.GetFirstLsh(), 1);
    EXPECT_EQ(panel.list.GetNextLsh(10), 11);
    // The last number has no successor and 99 is unknown; both give -1.
    EXPECT_EQ(panel.list.GetNextLsh(20), -1);
    EXPECT_EQ(panel.list.GetNextLsh(99), -1);
    EXPECT_FALSE(panel.list.GetPicLabels(nullptr));
}

TEST(PicLabelList, AddModifyDeleteAndNumbering)
{
    Panel panel;
    // A path already in the list gets its existing number back and adds nothing: after both calls
    // the map has 21 entries, not 22.
    EXPECT_EQ(panel.list.AddPicture("/nowhere/pic/3.jpg"), 3u);
    EXPECT_EQ(panel.list.AddPicture("/nowhere/new.jpg"), 21u);
    EXPECT_EQ(panel.data.size(), 21);

    // Has to be in place before the two calls that name an unknown number, 77 here and 99 below,
    // since each writes one line.
    CDebugCollector debug;
    EXPECT_FALSE(panel.list.ModifyPicture(77, "/x.jpg"));
    EXPECT_TRUE(panel.list.ModifyPicture(4, "/nowhere/four.jpg"));
    EXPECT_EQ(panel.list.Paths()[3], "/nowhere/four.jpg");

    // Fetched before the deletion, which takes the entry out of the map but leaves the object
    // alive. Afterwards the map could no longer lead to it.
    CUserDataInterface* pKept = panel.data.value(2);
    // The unknown 99 is reported but neither stops the deletion of 3 nor turns the result false.
    EXPECT_TRUE(panel.list.DeletePictures({2, 99, 3}));
    const QStringList lines = CDebugCollector::Take();
    ASSERT_EQ(lines.size(), 2);
    for (const QString& strLine : lines)
    {
        EXPECT_TRUE(strLine.startsWith("PicLsh ") && strLine.endsWith("is not existed."))
            << strLine.toStdString();
    }
    EXPECT_TRUE(lines[1].contains("99"));
    // The remaining pictures keep their numbers, so gaps stay, and a number is no longer its
    // position plus one.
    EXPECT_EQ(panel.list.Lshs().mid(0, 3), QList<unsigned int>({1, 4, 5}));
    EXPECT_EQ(panel.list.Paths().size(), panel.list.Lshs().size());
    EXPECT_FALSE(panel.data.contains(2));
    delete pKept; // the owner frees its data
    // Deleting also drops the labels of the shown page, so label pointers from before must not be
    // used again.
    EXPECT_TRUE(Labels(panel.list).isEmpty());

    // Everything deleted: numbering starts again at 1.
    EXPECT_TRUE(panel.list.DeletePictures(panel.list.Lshs()));
    EXPECT_TRUE(panel.list.DeletePictures({}));
    EXPECT_EQ(panel.list.SetPictures(FakePictures(2, "again")), QList<unsigned int>({1, 2}));
}

TEST(PicLabelList, ToolTipsAndSelectedData)
{
    Panel panel(4);
    // Tips are matched by position: the third text goes to index 2.
    panel.list.SetToolTips({"a", "b", "c", "d"});
    EXPECT_EQ(Labels(panel.list)[2]->toolTip(), "c");
    panel.list.SelectLsh(2);
    panel.list.SelectLsh(4);
    QMap<unsigned int, CUserDataInterface*> out;
    // A stale entry, put in to prove that GetSelected empties the map before it fills it.
    out.insert(99, nullptr);
    EXPECT_EQ(panel.list.GetSelected(out), QList<unsigned int>({2, 4}));
    EXPECT_EQ(out.keys(), QList<unsigned int>({2, 4}));
    EXPECT_EQ(out.value(2), panel.data.value(2));
    panel.list.SelectAll();
    EXPECT_EQ(Selection(panel.list), QList<bool>({true, true, true, true}));
    panel.list.ClearSelection();
    EXPECT_EQ(Selection(panel.list), QList<bool>({false, false, false, false}));
}

TEST(PicLabelList, MouseSelection)
{
    struct Row
    {
        const char* name;
        QList<int> before;
        bool bCtrl;
        // For a press on a thumbnail the point stays empty and a fixed spot inside the label is
        // used.
        QPoint ptPress; // on a thumbnail (its index) or, with -1, a point of the list
        int iPressLabel;
        QPoint ptTo;      // null: a click
        QList<int> after; // selected thumbnails
    };
    // Columns start at x 5, 182 and 359, rows at y 5, 130 and 255. The band from 560, 10 to 100,
    // 200 starts right of the last column, which ends at 531, and crosses two rows: 0 to 5. The
    // last band reaches up to y 250, just below the second row, so index 5 stays out and only 8 is
    // hit.
    const Row rows[] = {
        {"click selects the thumbnail, the others keep their state", {0}, false, {}, 4, {}, {0, 4}},
        {"Ctrl-click unselects a selected one", {0, 1}, true, {}, 1, {}, {0}},
        {"Ctrl-click selects an unselected one", {0}, true, {}, 2, {}, {0, 2}},
        {"band without Ctrl selects exactly what it crosses",
         {8},
         false,
         {560, 10},
         -1,
         {100, 200},
         {0, 1, 2, 3, 4, 5}},
        {"band with Ctrl flips what was selected", {0, 1}, true, {560, 10}, -1, {100, 60}, {2}},
        {"band upwards and left", {}, false, {400, 380}, -1, {360, 250}, {8}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        // A new panel for each row, so no selection carries over.
        Panel panel;
        const QList<CPicLabel*> labels = Labels(panel.list);
        for (const int i : row.before)
        {
            labels[i]->SetSelected(true);
        }
        const Qt::KeyboardModifiers mods = row.bCtrl ? Qt::ControlModifier : Qt::NoModifier;
        if (row.iPressLabel >= 0)
        {
            // The thumbnail reports the press, then passes it on to the list.
            QSignalSpy clicked(&panel.list, &CPicLabelList::SignalLabelClicked);
            SendMouse(labels[row.iPressLabel], QEvent::MouseButtonPress, QPoint(20, 20), Qt::LeftButton,
                      Qt::LeftButton, mods);
            SendMouse(labels[row.iPressLabel], QEvent::MouseButtonRelease, QPoint(20, 20), Qt::LeftButton,
                      Qt::NoButton, mods);
            EXPECT_EQ(clicked.count(), 1);
        }
        else
        {
            SendMouse(&panel.list, QEvent::MouseButtonPress, row.ptPress, Qt::LeftButton, Qt::LeftButton,
                      mods);
            // A move names no button of its own; the held one is passed separately, and at the
            // release none is held any more.
            SendMouse(&panel.list, QEvent::MouseMove, row.ptTo, Qt::NoButton, Qt::LeftButton, mods);
            SendMouse(&panel.list, QEvent::MouseButtonRelease, row.ptTo, Qt::LeftButton, Qt::NoButton, mods);
        }
        QList<int> after;
        for (int i = 0; i < labels.size(); ++i)
        {
            if (labels[i]->IsSelected())
            {
                after << i;
            }
        }
        EXPECT_EQ(after, row.after);
    }
}

// The signal gives the picture's number, not its index: index 5 is number 6.
TEST(PicLabelList, DoubleClickGivesTheNumber)
{
    Panel panel;
    QSignalSpy doubled(&panel.list, &CPicLabelList::SignalLabelDbClicked);
    SendMouse(Labels(panel.list)[5], QEvent::MouseButtonDblClick, QPoint(3, 3), Qt::LeftButton,
              Qt::LeftButton);
    ASSERT_EQ(doubled.count(), 1);
    EXPECT_EQ(doubled.at(0).at(0).toUInt(), 6u);
}

} // namespace
