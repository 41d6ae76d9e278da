/*
 * Checks a title bar that shows a name, buttons added by its owner, an expand button and an info
 * button. The Bar fixture adds three buttons under ids that are not in ascending order, so the
 * tests can tell an id from a place in the row. Clicks, double clicks and enter and leave events
 * are sent to the bar or its parts, and spies check that each gives one signal. The number 7 given
 * to the constructor comes back in the reports, which tells an owner which bar is speaking.
 */
#include "Public/CPushButton.h"
#include "Public/CTitleBar.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include "WidgetTestSupport.h"

#include <gtest/gtest.h>

namespace
{

struct Bar
{
    Bar()
    {
        bar.resize(600, 28);
        // The ids 2, 0, 4 are added in this order on purpose of the checks below: the row follows
        // the order of adding, not the ids. The buttons also cover an empty text and an empty
        // tooltip.
        bar.AddButton(2, "Refresh", "Refresh the pictures", QIcon());
        bar.AddButton(0, "", "Modify", QIcon(":/images/Import/GroupList/group.png"));
        bar.AddButton(4, "Set", "", QIcon());
        bar.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&bar));
    }
    CTitleBar bar{28, QString("Lobby camera group with a rather long name"), 7};
};

TEST(TitleBar, OwnersButtonsSitInOrderBeforeTheExpandButton)
{
    Bar b;
    EXPECT_EQ(b.bar.objectName(), "CTitleBar");
    EXPECT_EQ(b.bar.GetLsh(), 7u);
    EXPECT_EQ(b.bar.Button(2)->size(), QSize(32, 24));
    EXPECT_EQ(b.bar.ExpandButton()->size(), QSize(22, 22));
    EXPECT_EQ(b.bar.ExInfoButton()->size(), QSize(24, 24));
    // The right end of the label is compared, not its left, so a long name that ran under the
    // first button would fail here.
    const int xLabel = b.bar.TitleLabel()->geometry().right();
    const QList<int> xs = {b.bar.Button(2)->x(), b.bar.Button(0)->x(), b.bar.Button(4)->x(),
                           b.bar.ExpandButton()->x()};
    EXPECT_LT(xLabel, xs[0]);
    EXPECT_LT(xs[0], xs[1]);
    EXPECT_LT(xs[1], xs[2]);
    EXPECT_LT(xs[2], xs[3]);
    EXPECT_EQ(b.bar.Button(0)->toolTip(), "Modify");
    EXPECT_TRUE(b.bar.Button(0)->text().isEmpty());
    EXPECT_FALSE(b.bar.Button(0)->icon().isNull());
    // The button has the text Set but was given no tooltip, and the text does not step in for it.
    EXPECT_TRUE(b.bar.Button(4)->toolTip().isEmpty());

    QSignalSpy clicked(&b.bar, &CTitleBar::SignalBtnClicked);
    b.bar.Button(0)->click();
    ASSERT_EQ(clicked.count(), 1);
    // The report names the button by its id, here 0, although it is second in the row, and then
    // gives the bar's number.
    EXPECT_EQ(clicked.at(0).at(0).toInt(), 0);
    EXPECT_EQ(clicked.at(0).at(1).toUInt(), 7u);
}

TEST(TitleBar, EnablingStatesAndTitle)
{
    Bar b;
    EXPECT_EQ(b.bar.TitleLabel()->toolTip(), "Lobby camera group with a rather long name");
    // Names come from devices: shown as text, never as markup.
    CTitleBar marked(28, "<b>Gate</b>", 1);
    // A QLabel left on its default format would detect the tags and show the word in bold.
    EXPECT_EQ(marked.TitleLabel()->textFormat(), Qt::PlainText);

    struct Row
    {
        int iId;
        bool bEnabled;
        QList<bool> states; // ids 2, 0, 4
    };
    // The rows build on each other: button 0 stays disabled through the row with id 9 and is
    // enabled by the third, so the order of the rows matters.
    const Row rows[] = {
        {0, false, {true, false, true}},
        {9, false, {true, false, true}}, // never added: nothing changes
        {0, true, {true, true, true}},
        {4, false, {true, true, false}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.iId);
        b.bar.SetBtnEnabled(row.iId, row.bEnabled);
        EXPECT_EQ(QList<bool>({b.bar.Button(2)->isEnabled(), b.bar.Button(0)->isEnabled(),
                               b.bar.Button(4)->isEnabled()}),
                  row.states);
    }
    // A new bar starts in the expanded state, which shows Shrink; state false shows Expand.
    EXPECT_EQ(b.bar.ExpandButton()->toolTip(), "Shrink");
    b.bar.SetExpandState(false);
    EXPECT_EQ(b.bar.ExpandButton()->toolTip(), "Expand");
    b.bar.SetExpandState(true);
    EXPECT_EQ(b.bar.ExpandButton()->toolTip(), "Shrink");
}

TEST(TitleBar, DoubleClicksEnterLeaveAndExpandReports)
{
    Bar b;
    QSignalSpy doubled(&b.bar, &CTitleBar::SignalDbClicked);
    QSignalSpy expand(&b.bar, &CTitleBar::SignalExpandBtnClicked);
    QSignalSpy show(&b.bar, &CTitleBar::SignalShowExInfo);
    QSignalSpy hide(&b.bar, &CTitleBar::SignalHideExInfo);
    QSignalSpy enter(&b.bar, &CTitleBar::SignalEnter);
    QSignalSpy leave(&b.bar, &CTitleBar::SignalLeave);
    // On the label and on a free part of the bar: once each.
    SendMouse(b.bar.TitleLabel(), QEvent::MouseButtonDblClick, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
    SendMouse(&b.bar, QEvent::MouseButtonDblClick, QPoint(400, 4), Qt::LeftButton, Qt::LeftButton);
    // A total of two also shows that a double click on the label is not counted a second time by
    // the bar underneath it.
    ASSERT_EQ(doubled.count(), 2);
    EXPECT_EQ(doubled.at(1).at(0).toUInt(), 7u);
    b.bar.ExpandButton()->click();
    EXPECT_EQ(expand.count(), 1);
    QEnterEvent enterEvent(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(b.bar.ExInfoButton(), &enterEvent);
    QEvent leaveEvent(QEvent::Leave);
    QApplication::sendEvent(b.bar.ExInfoButton(), &leaveEvent);
    // Entering and leaving the info button asks for the extra information to be shown and hidden.
    EXPECT_EQ(show.count(), 1);
    EXPECT_EQ(hide.count(), 1);
    QApplication::sendEvent(&b.bar, &enterEvent);
    QApplication::sendEvent(&b.bar, &leaveEvent);
    // Still one after both enter events: the one sent to the info button did not count as entering
    // the bar.
    EXPECT_EQ(enter.count(), 1);
    EXPECT_EQ(leave.count(), 1);
}

} // namespace
