/*
 * Drives a picture group widget through its public calls and through mouse events, then compares
 * the layout it reports with worked pixel sums. The fixture gives it fixed sizes and waits until
 * it is exposed, so positions and page breaks can be predicted. Tests add groups by name, get back
 * a group number and use that number to find the title bar and thumbnails now on the page. These
 * lookups are repeated after a change of page, collapse or selection instead of keeping old
 * pointers. Refused calls are checked through collected debug lines, and reports through signal
 * spies.
 */
#include "Public/CPageInfo.h"
#include "Public/CPicLabel.h"
#include "Public/CPicLabelList.h"
#include "Public/CPictureGroup.h"
#include "Public/CPushButton.h"
#include "Public/CTitleBar.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include "WidgetTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <thread>

namespace
{

// The camera import page's sizes (title 28, thumbnails 96 by 75, indent 25), the group box
// boxHeight high and 800 wide (the pager takes 31 more).
struct Import
{
    // The pager's 31 pixels are added on top, so the group box itself gets exactly iBoxHeight.
    // With the default 600 the widget is 631 high.
    explicit Import(int iBoxHeight = 600)
    {
        group.SetItemSize(28, 96, 75, 25);
        group.resize(800, iBoxHeight + 31);
        group.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&group));
    }
    // Gives null when the group has no thumbnail list on the current page, for example while it is
    // collapsed or another group is shown alone.
    CPicLabelList* List(unsigned int uiLsh) const
    {
        // The result of GetPicLabelList is ignored here, so this null is what tells callers that
        // nothing was found.
        CPicLabelList* pList = nullptr;
        group.GetPicLabelList(uiLsh, pList);
        return pList;
    }
    // Covers the thumbnails on the current page, not the whole group: 20 pictures split 14 and 6
    // give 6 labels on page 2. Without a list the result is empty, so a caller that indexes it
    // must know that the group is shown.
    QList<CPicLabel*> Labels(unsigned int uiLsh) const
    {
        QList<CPicLabel*> labels;
        if (CPicLabelList* pList = List(uiLsh))
        {
            pList->GetPicLabels(&labels);
        }
        return labels;
    }
    // Searches the bars now shown, so the result is null for a group whose title is not among
    // them. Call it again after a layout change.
    CTitleBar* Bar(unsigned int uiLsh) const
    {
        for (CTitleBar* pBar : group.TitleBars())
        {
            if (pBar->GetLsh() == uiLsh)
            {
                return pBar;
            }
        }
        return nullptr;
    }
    CPictureGroup group;
};

TEST(PictureGroup, ImportPageExample800x600)
{
    Import import;
    // The 31 pixels of the pager are outside the box, which leaves the 800 by 600 that the sums
    // below start from.
    EXPECT_EQ(import.group.GroupBox()->size(), QSize(800, 600));
    EXPECT_EQ(import.group.AddGroup("Front door", FakePictures(20)), 1u);
    ASSERT_EQ(import.group.TitleBars().size(), 1);
    // CW 792, CH 584, cells 98 by 77, (800 - 25) / 103 = 7 per row.
    EXPECT_EQ(import.Bar(1)->geometry(), QRect(5, 10, 792, 28));
    // The list starts where the title ends, 10 + 28 = 38, and is 800 - 25 = 775 wide. 20 pictures
    // at 7 per row need 3 rows of 82, and 5 more pixels close the run.
    CPicLabelList* pList = import.List(1);
    ASSERT_NE(pList, nullptr);
    EXPECT_EQ(pList->geometry(), QRect(22, 38, 775, 3 * 82 + 5));
    EXPECT_EQ(pList->PageCount(), 1);
    EXPECT_EQ(pList->Pages().front().iColumns, 7);
    EXPECT_EQ(pList->Pages().front().iRows, 3);
    EXPECT_EQ(import.Labels(1).size(), 20);
    // A cell is 2 pixels larger than the thumbnail in both directions: 96 + 2 by 75 + 2.
    EXPECT_EQ(import.Labels(1).front()->size(), QSize(98, 77));
    EXPECT_EQ(import.group.PageCount(), 1);
    EXPECT_EQ(import.group.GetPageInfoHeight(), 31);
}

TEST(PictureGroup, RowsAndPagesOfTheLayout)
{
    struct Group
    {
        const char* name;
        int iPictures;
    };
    // One expected stretch of a group on one page. A group that is split over pages has one of
    // these per page.
    struct Run
    {
        unsigned uiGroup;
        int iPage;
        // False for the part of a group that goes on from the page before, which then starts at y
        // 8 instead of 38.
        bool bTitle;
        int iY;
        // Picture rows times 82 plus 5, except where a group is cut by the page end: then the run
        // takes the full 551 below its title.
        int iHeight;
        int iPictures;
    };
    struct Row
    {
        const char* name;
        int iBoxHeight;
        QList<Group> groups;
        QList<Run> runs;
        int iPages;
    };
    // In the first row, group A ends at 38 + 251 = 289, B's title takes 28, and so B's pictures
    // start at 317. In the third, A ends at 38 + 497 = 535, and B's 28 + 87 would reach 650 in a
    // box of 600, so B moves to page 2 with its title.
    const Row rows[] = {
        {"two groups on one page",
         600,
         {{"A", 20}, {"B", 7}},
         {{1, 1, true, 38, 251, 20}, {2, 1, true, 317, 87, 7}},
         1},
        // 551 below the title holds 6 rows of 7; the run fills the page, the rest goes on at y 8.
        {"a group continues without a title",
         600,
         {{"A", 50}},
         {{1, 1, true, 38, 6 * 82 + 59, 42}, {1, 2, false, 8, 2 * 82 + 5, 8}},
         2},
        {"a group that no longer fits starts a page",
         600,
         {{"A", 42}, {"B", 3}},
         {{1, 1, true, 38, 6 * 82 + 5, 42}, {2, 2, true, 38, 87, 3}},
         2},
        {"an empty group is a title", 600, {{"A", 0}}, {{1, 1, true, 38, 5, 0}}, 1},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        Import import(row.iBoxHeight);
        for (const Group& g : row.groups)
        {
            import.group.AddGroup(g.name, FakePictures(g.iPictures, g.name));
        }
        const QList<GROUPROW_INFO>& runs = import.group.Rows();
        // Stops the test on a different number of runs, since the loop indexes both lists with the
        // same i.
        ASSERT_EQ(runs.size(), row.runs.size());
        for (int i = 0; i < runs.size(); ++i)
        {
            SCOPED_TRACE(i);
            EXPECT_EQ(runs[i].uiGroupLsh, row.runs[i].uiGroup);
            EXPECT_EQ(runs[i].iPage, row.runs[i].iPage);
            EXPECT_EQ(runs[i].iWithTitle == 1, row.runs[i].bTitle);
            EXPECT_EQ(runs[i].iX, 22);
            EXPECT_EQ(runs[i].iY, row.runs[i].iY);
            EXPECT_EQ(runs[i].iHeight, row.runs[i].iHeight);
            EXPECT_EQ(runs[i].listPictures.size(), row.runs[i].iPictures);
        }
        EXPECT_EQ(import.group.PageCount(), row.iPages);
        // The pager keeps a page count of its own, which has to follow the layout.
        EXPECT_EQ(import.group.Pager()->PageCount(), static_cast<unsigned>(row.iPages));
    }
}

TEST(PictureGroup, DuplicateNamesAndUnknownGroupsChangeNothing)
{
    Import import;
    import.group.AddGroup("A", FakePictures(3));
    CDebugCollector debug;
    // A refused group is answered with 0, which is free for this because the numbers given out
    // here start at 1.
    EXPECT_EQ(import.group.AddGroup("A", FakePictures(9)), 0u);
    EXPECT_FALSE(import.group.ModifyGroup(5, "X", {}));
    EXPECT_FALSE(import.group.DeleteGroup(5));
    import.group.SetGroupPictures(5, FakePictures(1));
    CPicLabelList* pList = nullptr;
    EXPECT_FALSE(import.group.GetPicLabelList(5, pList));
    EXPECT_FALSE(import.group.SetShowGroup(5));
    const QStringList lines = CDebugCollector::Take();
    // Six calls were refused but five lines are expected, so calls and lines do not pair up one to
    // one.
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], "The group with the same Name is existed.");
    // Just the fixed start and end of the text are compared; what stands between them is left
    // open.
    EXPECT_TRUE(lines[1].startsWith("GroupLsh ") && lines[1].endsWith("is not existed."));
    EXPECT_EQ(lines[3], "The group is not existed.");
    EXPECT_EQ(import.group.Rows().size(), 1);
    EXPECT_EQ(import.Labels(1).size(), 3);

    // A number given again after a delete starts with a fresh state.
    EXPECT_EQ(import.group.AddGroup("B", FakePictures(2)), 2u);
    import.group.OnExpandBtnClicked(import.Bar(2));
    // Group 2 was collapsed by the expand click before it is deleted. If that state outlived the
    // group, C would take over number 2 collapsed and have no labels.
    EXPECT_TRUE(import.group.DeleteGroup(2));
    EXPECT_EQ(import.group.AddGroup("C", FakePictures(2)), 2u);
    EXPECT_EQ(import.Labels(2).size(), 2);
}

TEST(PictureGroup, CollapsingLeavesTheTitleAndMovesTheNextGroupUp)
{
    Import import;
    import.group.AddGroup("A", FakePictures(20));
    import.group.AddGroup("B", FakePictures(5));
    // B's title follows directly on A's list: 38 + 3 * 82 + 5 = 289.
    EXPECT_EQ(import.Bar(2)->y(), 289);
    import.Bar(1)->ExpandButton()->click();
    QApplication::processEvents();
    // The bar is looked up again after the click, and the check stops the test before a null bar
    // is used below.
    ASSERT_NE(import.Bar(1), nullptr);
    EXPECT_EQ(import.List(1), nullptr);
    EXPECT_EQ(import.Bar(1)->ExpandButton()->toolTip(), "Expand");
    // The collapsed group keeps the 5 pixels of an empty run, so B moves from 289 up to 43.
    EXPECT_EQ(import.Bar(2)->y(), 38 + 5);
    import.group.ExpandAll();
    EXPECT_NE(import.List(1), nullptr);
    EXPECT_EQ(import.Bar(1)->ExpandButton()->toolTip(), "Shrink");
    import.group.CollapseAll();
    EXPECT_EQ(import.List(1), nullptr);
    EXPECT_EQ(import.List(2), nullptr);
}

TEST(PictureGroup, ShownGroupAloneTakesThePage)
{
    Import import;
    import.group.AddGroup("A", FakePictures(20));
    import.group.AddGroup("B", FakePictures(5));
    EXPECT_TRUE(import.group.SetShowGroup(2));
    // Showing the same group a second time succeeds and must not switch back to the full view.
    EXPECT_TRUE(import.group.SetShowGroup(2));
    // The run of the group that is not shown stays in the list and is marked with page 0, while
    // shown pages count from 1.
    EXPECT_EQ(import.group.Rows().front().iPage, 0);
    ASSERT_EQ(import.group.TitleBars().size(), 1);
    EXPECT_EQ(import.Bar(2)->y(), 10);
    EXPECT_EQ(import.List(1), nullptr);
    // Group number 0 ends the single view and brings both groups back.
    EXPECT_TRUE(import.group.SetShowGroup(0));
    EXPECT_EQ(import.group.TitleBars().size(), 2);
}

TEST(PictureGroup, ClicksSelectAcrossGroups)
{
    Import import;
    import.group.AddGroup("A", FakePictures(4, "a"));
    import.group.AddGroup("B", FakePictures(4, "b"));
    QSignalSpy picClicked(&import.group, &CPictureGroup::SignalPicClicked);
    import.Labels(1)[0]->SetSelected(true);
    import.Labels(2)[3]->SetSelected(true);

    // A plain click: only the clicked thumbnail stays selected, in every group of the page.
    WindowClick(import.Labels(2)[1], QPoint(10, 10));
    EXPECT_EQ(picClicked.count(), 1);
    QList<CPicLabel*> selected;
    ASSERT_TRUE(import.group.GetSelectedLabels(&selected));
    // Both earlier selections are gone, including the one in group 1, where nothing was clicked.
    EXPECT_EQ(selected, QList<CPicLabel*>({import.Labels(2)[1]}));

    // Ctrl toggles the clicked one only.
    WindowClick(import.Labels(1)[2], QPoint(10, 10), Qt::ControlModifier);
    // The second Ctrl click hits the thumbnail that was already selected, so it drops out and the
    // one from group 1 remains.
    WindowClick(import.Labels(2)[1], QPoint(10, 10), Qt::ControlModifier);
    selected.clear();
    import.group.GetSelectedLabels(&selected);
    EXPECT_EQ(selected, QList<CPicLabel*>({import.Labels(1)[2]}));
    EXPECT_FALSE(import.group.GetSelectedLabels(nullptr));

    // A double-clicked title selects its whole group.
    QSignalSpy doubled(&import.group, &CPictureGroup::SignalPicDbClicked);
    // The point at x 300 is meant to hit the title itself, as a double click there selects the
    // group's thumbnails without a picture double click being reported.
    SendMouse(import.Bar(2), QEvent::MouseButtonDblClick, QPoint(300, 10), Qt::LeftButton, Qt::LeftButton);
    for (const CPicLabel* pLabel : import.Labels(2))
    {
        EXPECT_TRUE(pLabel->IsSelected());
    }
    // Thumbnail double clicks come later, through the event queue.
    SendMouse(import.Labels(1)[3], QEvent::MouseButtonDblClick, QPoint(10, 10), Qt::LeftButton,
              Qt::LeftButton);
    // Still 0 right after the event was sent. The count has to be read before wait() runs the
    // event loop, which delivers the report.
    EXPECT_EQ(doubled.count(), 0);
    EXPECT_TRUE(doubled.wait(1000));
    // The report counts pictures from 1, so the label at index 3 arrives as 4.
    EXPECT_EQ(doubled.at(0).at(0).toUInt(), 4u);
}

TEST(PictureGroup, MoveToNext)
{
    struct Row
    {
        const char* name;
        unsigned uiGroup;
        int iIndex;
        unsigned uiNextGroup;
        int iNextIndex;
    };
    // Group 2 has no pictures and is passed over: from index 2 of group 1 the selection lands on
    // index 0 of group 3. At the very end it neither wraps round nor gets lost.
    const Row rows[] = {
        {"within a group", 1, 1, 1, 2},
        {"over to the next group with pictures", 1, 2, 3, 0},
        {"the last of the last group stays", 3, 1, 3, 1},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        Import import;
        import.group.AddGroup("A", FakePictures(3, "a"));
        import.group.AddGroup("B", {});
        import.group.AddGroup("C", FakePictures(2, "c"));
        import.Labels(row.uiGroup)[row.iIndex]->SetSelected(true);
        import.group.OnMoveToNext();
        QList<CPicLabel*> selected;
        import.group.GetSelectedLabels(&selected);
        EXPECT_EQ(selected, QList<CPicLabel*>({import.Labels(row.uiNextGroup)[row.iNextIndex]}));
    }
}

TEST(PictureGroup, SelectedPicturesAreNumberedWithinTheWholeGroup)
{
    // 234 below the frame: two rows of 7 under the title, the other 6 on page 2.
    Import import(250);
    import.group.AddGroup("A", FakePictures(20));
    // The first page has 234 - 28 = 206 for pictures. Two rows take 2 * 82 + 5 = 169, while three
    // would need 251.
    EXPECT_EQ(import.group.PageCount(), 2);
    EXPECT_EQ(import.group.Rows().front().listPictures.size(), 14);
    import.group.Pager()->ShowPage(2);
    EXPECT_EQ(import.group.GetCurrentPage(), 2u);
    // The labels now belong to page 2, so index 0 here is the group's 15th picture.
    ASSERT_EQ(import.Labels(1).size(), 6);
    import.Labels(1)[0]->SetSelected(true);
    import.Labels(1)[2]->SetSelected(true);
    QMap<unsigned int, QList<unsigned int>> selected;
    // An old entry under the same group number, to show that it is replaced and not added to.
    selected.insert(1, {99});
    ASSERT_TRUE(import.group.GetSelectedPictures(&selected));
    // 14 pictures are on page 1 and numbers count from 1, so label 0 is 14 + 0 + 1 = 15 and label
    // 2 is 17.
    EXPECT_EQ(selected.value(1), QList<unsigned int>({15, 17}));
    EXPECT_FALSE(import.group.GetSelectedPictures(nullptr));
}

TEST(PictureGroup, TitleButtonsAndTheirStates)
{
    Import import;
    // The first value is the number by which buttons are enabled, looked up and reported. The null
    // list passed later must leave these two in place.
    const QList<TITLE_BTN_INFO> buttons = {{0, "M", "Modify", QIcon(), true},
                                           {1, "R", "Remove", QIcon(), true}};
    import.group.SetTitleButtons(&buttons);
    import.group.SetTitleButtons(nullptr);
    import.group.AddGroup("A", FakePictures(2));
    import.group.AddGroup("B", FakePictures(2));
    import.group.SetTitleButtonEnabled(1, false, 0);
    import.group.SetTitleButtonEnabled(0, false, 2);
    import.group.SetTitleButtonEnabled(0, false, 2);
    import.group.SetTitleButtonEnabled(0, true, 2);
    import.group.SetTitleButtonEnabled(0, false, 9);
    // Shown bars change with the next page.
    EXPECT_TRUE(import.Bar(1)->Button(1)->isEnabled());
    import.group.Refresh();
    // Group number 0 in the call applied the change to the groups in general, so button 1 is off
    // here while button 0, disabled for group 2, stays on.
    EXPECT_FALSE(import.Bar(1)->Button(1)->isEnabled());
    EXPECT_TRUE(import.Bar(1)->Button(0)->isEnabled());
    EXPECT_FALSE(import.Bar(2)->Button(0)->isEnabled()); // disabled twice, enabled once

    QSignalSpy clicked(&import.group, &CPictureGroup::SignalTitleBtnClicked);
    import.Bar(2)->Button(1)->setEnabled(true);
    import.Bar(2)->Button(1)->click();
    ASSERT_EQ(clicked.count(), 1);
    // The report carries the button number first and the group number second.
    EXPECT_EQ(clicked.at(0).at(0).toInt(), 1);
    EXPECT_EQ(clicked.at(0).at(1).toUInt(), 2u);

    QSignalSpy exInfo(&import.group, &CPictureGroup::SignalShowTitleExInfo);
    emit import.Bar(2)->ExInfoButton()->SignalMouseEnter();
    emit import.Bar(2)->ExInfoButton()->SignalMouseLeave();
    ASSERT_EQ(exInfo.count(), 2);
    // On entering, the position is the bar's corner in screen coordinates; on leaving it is the
    // bar's position within its parent. The last argument tells the two cases apart.
    EXPECT_EQ(exInfo.at(0).at(1).toPoint(), import.Bar(2)->mapToGlobal(QPoint(0, 0)));
    EXPECT_TRUE(exInfo.at(0).at(2).toBool());
    EXPECT_EQ(exInfo.at(1).at(1).toPoint(), import.Bar(2)->pos());
    EXPECT_FALSE(exInfo.at(1).at(2).toBool());
}

TEST(PictureGroup, NoRoomForAPictureRowEndsTheLayout)
{
    // CH 80: a page holds a title but never a row of 82, so the pictures cannot be placed.
    std::promise<void> done;
    // The layout runs on the main thread, so an endless loop there could not be noticed by the
    // test itself. This thread waits for the promise and ends the process if it is not kept in
    // time.
    std::thread watchdog(
        [future = done.get_future()]
        {
            if (future.wait_for(std::chrono::seconds(10)) != std::future_status::ready)
            {
                std::fprintf(stderr, "the layout did not end within 10 s\n");
                // Ends the process at once without running destructors or exit handlers, since the
                // main thread is still busy in the layout.
                std::_Exit(1);
            }
        });
    {
        // The inner block destroys the widget before the promise is kept, so its teardown also
        // falls within the 10 seconds.
        Import import(96);
        CDebugCollector debug;
        EXPECT_EQ(import.group.AddGroup("A", FakePictures(20)), 1u);
        const QStringList lines = CDebugCollector::Take();
        ASSERT_EQ(lines.size(), 1);
        EXPECT_TRUE(lines[0].contains("left out"));
        // The group still gets one run for its title, with no pictures in it, and the page count
        // goes up to 2.
        ASSERT_EQ(import.group.Rows().size(), 1);
        EXPECT_TRUE(import.group.Rows().front().listPictures.isEmpty());
        EXPECT_EQ(import.group.PageCount(), 2);
    }
    done.set_value();
    watchdog.join();
}

} // namespace
