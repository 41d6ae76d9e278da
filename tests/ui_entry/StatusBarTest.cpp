// The status bar: gauges, memory watch, date change and the user pop-up, with figures and a clock the
// test sets.
#include "Shell/StatusMoreWidget.h"
#include "Shell/StatusWidget.h"
#include "ui_shell/ShellTestFixture.h"

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace
{

// Tests the status bar by overriding its two inputs, ReadFigures() and Now(), so that both hand
// back public members. A test writes figures or now, calls ShowStatus() to refresh at once, then
// looks at painted cells, signals or texts. The bar also refreshes from a timer of its own, so a
// test that counts signals has to stop that timer or leave the bar unshown. The pop-up tests need
// no figures: they send enter, leave, key and click events and check whether MoreWidget() is
// visible, where it sits and what it says.
class CFigureStatusWidget : public StatusWidget
{
public:
    Figures figures;
    // One second before midnight, so the date test crosses into the next day just by moving to
    // 00:00:00.
    QDateTime now = QDateTime(QDate(2026, 3, 14), QTime(23, 59, 59));

protected:
    Figures ReadFigures() const override { return figures; }
    QDateTime Now() const override { return now; }
};

// Shown at the size the page frame gives it, so the gauges have their place.
std::unique_ptr<CFigureStatusWidget> MakeStatusBar()
{
    // Away from the pointer: an entering pointer would open the pop-up by itself.
    QCursor::setPos(0, 0);
    auto pBar = std::make_unique<CFigureStatusWidget>();
    pBar->setFixedSize(186, 36);
    pBar->move(600, 400);
    pBar->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(pBar.get()));
    // Pending events run before the hide below, so an enter event still queued cannot reopen the
    // pop-up afterwards. Tests that call OnBtnDetailClick() count on a closed pop-up, because that
    // call toggles it.
    QApplication::processEvents();
    pBar->MoreWidget()->hide();
    return pBar;
}

// Delivers the enter event synchronously and leaves the real pointer where it is, so the caller
// can check the pop-up on the next line.
void SendEnter(QWidget* pWidget)
{
    QEnterEvent enter(QPointF(5, 5), pWidget->mapToGlobal(QPointF(5, 5)),
                      pWidget->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(pWidget, &enter);
}

class StatusBarTest : public CShellFixture
{
protected:
    void SetUp() override
    {
        CShellFixture::SetUp();
        // The result is dropped here; the memory test later spies on the object this call returns.
        Notices();
    }
};

// The level is the load in tens, rounded up and held between 0 and 9: 10 gives 1, 11 gives 2, 80
// gives 8. From 81 upwards it stays at 9, and a negative load gives 0.
TEST_F(StatusBarTest, LoadPercentTurnsIntoLitCells)
{
    const struct
    {
        int iPercent;
        int iLevel;
    } cases[] = {{-20, 0}, {0, 0}, {1, 1}, {10, 1}, {11, 2}, {80, 8}, {81, 9}, {95, 9}, {100, 9}, {250, 9}};
    for (const auto& c : cases)
        EXPECT_EQ(c.iLevel, StatusWidget::LoadLevel(c.iPercent)) << c.iPercent << " %";
}

TEST_F(StatusBarTest, GaugesPaintRedCellsUpToTheLevelAndGreenOnes)
{
    auto pBar = MakeStatusBar();
    const QColor red(248, 8, 9);
    const QColor green(134, 183, 66);
    // The network gauge gets the complement, so the two gauges differ in every round and swapped
    // bars would show. For 35 the CPU level is 4 and the network level, from 65, is 7; for 0 they
    // are 0 and 9.
    for (const int iPercent : {95, 0, 35})
    {
        pBar->figures.iCpuLoad = iPercent;
        pBar->figures.iNetworkLoad = 100 - iPercent;
        pBar->ShowStatus();
        const QImage shot = pBar->grab().toImage();
        // Integer division: a bar 41 pixels wide gives cells of 4, and the samples are taken 2
        // pixels into each cell, away from its edges.
        const int iCell = pBar->CpuBarRect().width() / 10;
        ASSERT_GT(iCell, 2);
        for (int i = 0; i < 10; ++i)
        {
            const QPoint cpu(pBar->CpuBarRect().left() + i * iCell + iCell / 2,
                             pBar->CpuBarRect().center().y());
            const QPoint net(pBar->NetworkBarRect().left() + i * iCell + iCell / 2,
                             pBar->NetworkBarRect().center().y());
            // Cells with an index below the level are red. As the level stops at 9, the tenth cell
            // stays green even at a load of 100.
            EXPECT_EQ(i < StatusWidget::LoadLevel(iPercent) ? red : green, shot.pixelColor(cpu))
                << iPercent << " %, CPU cell " << i;
            EXPECT_EQ(i < StatusWidget::LoadLevel(100 - iPercent) ? red : green, shot.pixelColor(net))
                << 100 - iPercent << " %, network cell " << i;
        }
    }
}

TEST_F(StatusBarTest, BarsLieRightOfTheirCaptions)
{
    auto pBar = MakeStatusBar();
    EXPECT_EQ(41, pBar->CpuBarRect().width());
    EXPECT_EQ(41, pBar->NetworkBarRect().width());
    EXPECT_LT(pBar->CpuBarRect().bottom(), pBar->NetworkBarRect().top());
    EXPECT_LE(pBar->CpuBarRect().right(), pBar->width());
}

// The signal comes on every refresh at or above the limit; the notice once per crossing.
TEST_F(StatusBarTest, MemoryAtTheLimitStopsPreviewAndWarnsOncePerCrossing)
{
    auto pBar = MakeStatusBar();
    // Only the refreshes of the table: on a slow run the bar's own timer would add one in between.
    for (QTimer* pTimer : pBar->findChildren<QTimer*>())
        pTimer->stop();
    // The spies are attached after the bar has been shown and its timers stopped, so refreshes
    // made while it was being set up are not counted.
    QSignalSpy memory(pBar.get(), &StatusWidget::SignalMemNotEnough);
    QSignalSpy notices(Notices(), &CBusinessInterfaceMgr::SignalNoticeShown);
    const uint64_t uLimit = 1449132032ull;
    // The limit is written out as a number above, so a change of the constant fails here instead
    // of silently moving the whole table.
    ASSERT_EQ(uLimit, StatusWidget::MemoryLimit);
    // Both counts are running totals since the spies were attached. Staying at or above the limit
    // adds signals but no notice; the drop to one byte below it re-arms the notice, so the next
    // step at the limit brings the totals to 4 and 2.
    const struct
    {
        uint64_t uMemory;
        int iSignals;
        int iNotices;
    } steps[] = {
        {uLimit - 1, 0, 0}, {uLimit, 1, 1}, {uLimit + 10, 2, 1}, {uLimit, 3, 1},
        {uLimit - 1, 3, 1}, {uLimit, 4, 2}, {0, 4, 2},
    };
    for (const auto& step : steps)
    {
        pBar->figures.uMemory = step.uMemory;
        pBar->ShowStatus();
        EXPECT_EQ(step.iSignals, memory.count()) << step.uMemory;
        EXPECT_EQ(step.iNotices, notices.count()) << step.uMemory;
    }
    EXPECT_EQ("System resource not enough, all preview will stopped.", Notices()->LastNotice());
}

TEST_F(StatusBarTest, DateSignalOnTheFirstRefreshAndAfterMidnightOnly)
{
    // Not shown: waiting for a window lets the bar's own timer refresh it first on a slow machine.
    auto pBar = std::make_unique<CFigureStatusWidget>();
    QSignalSpy dates(pBar.get(), &StatusWidget::SignalCurrentDateChange);
    // The first refresh has no earlier date to compare with and therefore signals; the second, on
    // the same date, must not.
    pBar->ShowStatus();
    ASSERT_EQ(1, dates.count());
    EXPECT_EQ(QDate(2026, 3, 14), dates.at(0).at(0).toDate());
    EXPECT_EQ("23:59:59", pBar->TimeText());
    EXPECT_EQ("2026-03-14", pBar->DateText());
    pBar->ShowStatus();
    EXPECT_EQ(1, dates.count());
    pBar->now = QDateTime(QDate(2026, 3, 15), QTime(0, 0, 0));
    // Two refreshes after midnight, but one more signal: the new date is remembered by the first
    // of them.
    pBar->ShowStatus();
    pBar->ShowStatus();
    ASSERT_EQ(2, dates.count());
    EXPECT_EQ(QDate(2026, 3, 15), dates.at(1).at(0).toDate());
}

TEST_F(StatusBarTest, PopUpShowsTheLoggedInUserAndKeepsItsTextsWithoutOne)
{
    StatusMoreWidget more;
    StatusMoreWidget* pMore = &more;
    EXPECT_EQ("", pMore->UserText());
    // These are the texts the pop-up holds before its first Refresh(), not data of a user.
    EXPECT_EQ("08:00 2010-10-28", pMore->LoginTimeText());
    pMore->Refresh();
    EXPECT_EQ("root", pMore->UserText());
    EXPECT_EQ("Super User", pMore->UserTypeText());
    Vexmira::USER_DATA user;
    ASSERT_TRUE(Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance()->GetCurrentUser(user));
    // The expected text is built from the same user record, with the seconds taken as unsigned
    // before they widen to the 64-bit argument.
    EXPECT_EQ(
        QDateTime::fromSecsSinceEpoch(static_cast<uint32_t>(user.LastLoginTime)).toString("hh:mm yyyy-MM-dd"),
        pMore->LoginTimeText());
    SignInOperator();
    // No Refresh() runs between the sign-in and this Clear(), so the pop-up still holds root.
    // Refreshing without a current user must leave that text alone, neither blanking it nor
    // showing the operator.
    Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance()->Clear();
    pMore->Refresh();
    EXPECT_EQ("root", pMore->UserText());
}

TEST_F(StatusBarTest, MouseOnTheBarOpensThePopUpBelowItsRightEdgeUnlessTheWindowIsMinimised)
{
    QWidget window;
    window.resize(600, 200);
    // The window becomes the parent and deletes the bar, so the test must not delete it.
    auto* pBar = new CFigureStatusWidget;
    pBar->setParent(&window);
    pBar->setGeometry(400, 10, 186, 36);
    pBar->SetMainWindow(&window);
    window.showMinimized();
    QApplication::processEvents();
    ASSERT_TRUE(window.isMinimized());
    SendEnter(pBar);
    EXPECT_FALSE(pBar->MoreWidget()->isVisible());

    window.showNormal();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    SendEnter(pBar);
    StatusMoreWidget* pMore = pBar->MoreWidget();
    ASSERT_TRUE(pMore->isVisible());
    // QRect::right() and bottom() are inclusive: the bar at 400, 10 with size 186 by 36 ends at
    // 585 and 45. The pop-up's left edge is thus 585 less its own width, in window coordinates,
    // before mapping to the screen.
    EXPECT_EQ(
        window.mapToGlobal(QPoint(pBar->geometry().right() - pMore->width(), pBar->geometry().bottom())),
        pMore->pos());
    EXPECT_EQ("root", pMore->UserText());

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(pBar, &leave);
    EXPECT_FALSE(pMore->isVisible());
}

TEST_F(StatusBarTest, PopUpClosesOnItsKeysAndOnAClickOutside)
{
    auto pBar = MakeStatusBar();
    StatusMoreWidget* pMore = pBar->MoreWidget();
    for (const int iKey : {int(Qt::Key_Escape), int(Qt::Key_Return), int(Qt::Key_Enter), int(Qt::Key_F4)})
    {
        pBar->OnBtnDetailClick();
        ASSERT_TRUE(pMore->isVisible());
        // The pop-up closes on ShortcutOverride, which Qt sends ahead of the ordinary key press.
        // Each round reopens it, so every key is tried on a visible pop-up.
        QKeyEvent key(QEvent::ShortcutOverride, iKey, Qt::NoModifier);
        QApplication::sendEvent(pMore, &key);
        EXPECT_FALSE(pMore->isVisible()) << iKey;
    }
    pBar->OnBtnDetailClick();
    QKeyEvent other(QEvent::ShortcutOverride, Qt::Key_A, Qt::NoModifier);
    QApplication::sendEvent(pMore, &other);
    EXPECT_TRUE(pMore->isVisible());
    QTest::mouseClick(pMore, Qt::LeftButton, Qt::NoModifier, QPoint(pMore->width() / 2, pMore->height() / 2));
    EXPECT_TRUE(pMore->isVisible());
    // The position is relative to the pop-up, so this point lies above and left of it, although
    // the pop-up itself receives the click.
    QTest::mouseClick(pMore, Qt::LeftButton, Qt::NoModifier, QPoint(-20, -20));
    EXPECT_FALSE(pMore->isVisible());
    // The detail button toggles.
    pBar->OnBtnDetailClick();
    // The outside click had closed the pop-up, so the call before this one opened it and this one
    // closes it.
    pBar->OnBtnDetailClick();
    EXPECT_FALSE(pMore->isVisible());
}

// A second stop, with sampling already ended, must return 0 just like the first.
TEST_F(StatusBarTest, SamplingStopsOnRequest)
{
    StatusWidget bar;
    EXPECT_EQ(0, bar.StopSampling());
    EXPECT_EQ(0, bar.StopSampling());
}

} // namespace
