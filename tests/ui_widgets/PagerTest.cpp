/*
 * Checks the pager by its visible buttons, its stored page and the signal it sends. The pager has
 * ten page buttons that are relabelled for the group of ten holding the current page, so the tests
 * read texts and hidden states through small helpers instead of fixed positions. The page count
 * has to be set before a page can be shown. A page change, whether by call or by click, sends
 * SignalShowPage, which is why several tests attach their spy only after the first page is up.
 */
#include "Public/CPageInfo.h"
#include "Public/CPushButton.h"

#include <QSignalSpy>

#include "support/UiTestSupport.h"

#include <gtest/gtest.h>

namespace
{

// The pager is never shown here, so isVisible would be false for each button. isHidden still tells
// which ones the pager itself has hidden.
QStringList ShownPages(const CPageInfo& pager)
{
    QStringList shown;
    for (int i = 0; i < 10; ++i)
    {
        if (!pager.PageButton(i)->isHidden())
        {
            shown << pager.PageButton(i)->text();
        }
    }
    return shown;
}

// Texts are joined rather than the first one returned, so two buttons marked at once give
// something like "1113" and fail the comparison.
QString CurrentButton(const CPageInfo& pager)
{
    QString strCurrent;
    for (int i = 0; i < 10; ++i)
    {
        if (!pager.PageButton(i)->isHidden() && pager.PageButton(i)->property("current").toBool())
        {
            strCurrent += pager.PageButton(i)->text();
        }
    }
    return strCurrent;
}

// Both ends are included: Range(21, 25) gives five texts.
QStringList Range(int iFrom, int iTo)
{
    QStringList texts;
    for (int i = iFrom; i <= iTo; ++i)
    {
        texts << QString::number(i);
    }
    return texts;
}

TEST(Pager, NewPagerShowsNothing)
{
    CPageInfo pager;
    EXPECT_EQ(pager.size(), QSize(215, 31));
    EXPECT_TRUE(ShownPages(pager).isEmpty());
    EXPECT_TRUE(pager.PreviousButton()->isHidden());
    EXPECT_TRUE(pager.NextButton()->isHidden());
    EXPECT_EQ(pager.PreviousButton()->text(), "Previous");
    EXPECT_EQ(pager.NextButton()->text(), "Next");
}

// Groups start at 1, 11, 21 and so on: page 13 of 25 lies in 11 to 20 with a group on either side,
// while page 21 opens the last group, cut short at 25.
TEST(Pager, ShowPageShowsTheGroupOfTenAroundThePage)
{
    struct Row
    {
        unsigned uiCount;
        unsigned uiPage;
        // 0 when the page is shown, -1 when it is refused.
        int iResult;
        QStringList shown;
        QString strCurrent;
        bool bPrevious;
        bool bNext;
    };
    const Row rows[] = {
        {25, 13, 0, Range(11, 20), "13", true, true}, {25, 21, 0, Range(21, 25), "21", true, false},
        {25, 1, 0, Range(1, 10), "1", false, true},   {10, 10, 0, Range(1, 10), "10", false, false},
        {3, 2, 0, Range(1, 3), "2", false, false},    {25, 0, -1, {}, "", false, false}, // nothing changes
        {25, 26, -1, {}, "", false, false},                                              // beyond the count
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.uiCount) + "/" + std::to_string(row.uiPage));
        CPageInfo pager;
        // Attached before SetPageCount, so the count of one below also proves that setting the
        // count sends no signal.
        QSignalSpy shown(&pager, &CPageInfo::SignalShowPage);
        EXPECT_EQ(pager.SetPageCount(row.uiCount), 0);
        EXPECT_EQ(pager.ShowPage(row.uiPage), row.iResult);
        EXPECT_EQ(ShownPages(pager), row.shown);
        EXPECT_EQ(CurrentButton(pager), row.strCurrent);
        EXPECT_EQ(!pager.PreviousButton()->isHidden(), row.bPrevious);
        EXPECT_EQ(!pager.NextButton()->isHidden(), row.bNext);
        if (row.iResult == 0)
        {
            ASSERT_EQ(shown.count(), 1);
            EXPECT_EQ(shown.at(0).at(0).toUInt(), row.uiPage);
            EXPECT_EQ(pager.CurrentPage(), row.uiPage);
        }
        else
        {
            // A refused page leaves the new pager as it was: no signal, and 0 as the current page.
            EXPECT_EQ(shown.count(), 0);
            EXPECT_EQ(pager.CurrentPage(), 0u);
        }
    }
}

TEST(Pager, NextAndPreviousJumpToTheFirstPageOfTheNeighbouringGroup)
{
    CPageInfo pager;
    pager.SetPageCount(25);
    pager.ShowPage(13);
    QSignalSpy shown(&pager, &CPageInfo::SignalShowPage);
    // The jump goes to the start of the next group, 21, and not ten pages on to 23. Going back
    // likewise lands on 11, not on the 13 it started from.
    pager.NextButton()->click();
    EXPECT_EQ(ShownPages(pager), Range(21, 25));
    EXPECT_EQ(CurrentButton(pager), "21");
    EXPECT_TRUE(pager.NextButton()->isHidden());
    EXPECT_FALSE(pager.PreviousButton()->isHidden());
    pager.PreviousButton()->click();
    EXPECT_EQ(ShownPages(pager), Range(11, 20));
    EXPECT_EQ(CurrentButton(pager), "11");
    ASSERT_EQ(shown.count(), 2);
    EXPECT_EQ(shown.at(0).at(0).toUInt(), 21u);
    EXPECT_EQ(shown.at(1).at(0).toUInt(), 11u);
}

TEST(Pager, ClickingTheShownPageSendsNothing)
{
    CPageInfo pager;
    pager.SetPageCount(25);
    pager.ShowPage(13);
    QSignalSpy shown(&pager, &CPageInfo::SignalShowPage);
    // The index counts within the shown group, which starts at 11, so index 2 is page 13 and index
    // 6 is page 17.
    pager.PageButton(2)->click(); // "13"
    EXPECT_EQ(shown.count(), 0);
    pager.PageButton(6)->click(); // "17"
    ASSERT_EQ(shown.count(), 1);
    EXPECT_EQ(shown.at(0).at(0).toUInt(), 17u);
    EXPECT_EQ(CurrentButton(pager), "17");
    EXPECT_EQ(pager.CurrentPage(), 17u);

    // Empty look again, page count and page kept.
    pager.HideAll();
    EXPECT_TRUE(ShownPages(pager).isEmpty());
    EXPECT_TRUE(pager.NextButton()->isHidden());
    EXPECT_EQ(pager.PageCount(), 25u);
    EXPECT_EQ(pager.CurrentPage(), 17u);
}

} // namespace
