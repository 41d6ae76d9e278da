// Playback panes: the selection border, the tool bar on hover, the digital-zoom rectangle and the
// numbered, selectable group of panes.
#include "PlayWnd/CEventPlaybackPlayWnd.h"
#include "PlayWnd/CPlayWndBottom.h"
#include "PlayWnd/CPlayWndFrame.h"
#include "PlayWnd/CPlayWndGroup.h"
#include "support/TimeLimitTestSupport.h"

#include <QCursor>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

// Exercises playback panes, the zoom frame inside them and the group that numbers them, by sending
// mouse, enter and leave events and reading back pixels, geometry and signals. A pane shows its
// selection as a coloured border and hides its tool bar on leave, unless the pointer has moved
// onto the bar's overflow popup. The zoom frame keeps its drag as fractions of its own size, with
// (-1, -1) for no rectangle. The group gives its panes an index and a caption and reports a new
// selection by signal.
TEST(PlayerFrame, SelectionBorderAndToolBarPlace)
{
    CEventPlaybackPlayWnd pane;
    pane.resize(320, 240);
    pane.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
    pane.SetSelected(1);
    // The pixel at x = 0, halfway down, belongs to the left border.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return pane.grab().toImage().pixelColor(0, 120) == QColor(Qt::yellow); }, TimeLimit(5000)));
    pane.SetSelected(0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return pane.grab().toImage().pixelColor(0, 120) == QColor(Qt::black); },
                                TimeLimit(5000)));
    // The bar stays one pixel inside the border: 320 - 2 = 318 wide, and 211 + 28 = 239 leaves the
    // last row free.
    EXPECT_EQ(pane.ToolBar()->geometry(), QRect(1, 240 - 29, 318, 28));
}

TEST(PlayerFrame, LeaveHidesTheBarEvenWithTheOptionOff)
{
    // No system parameters are loaded here, so the hover option reads as off.
    CEventPlaybackPlayWnd pane;
    pane.resize(320, 240);
    QSignalSpy shown(&pane, &CPlayerFrame::SignalShow);
    QSignalSpy hidden(&pane, &CPlayerFrame::SignalHide);
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(&pane, &enter);
    // The pane was never shown, so isHidden is used: it reads the bar's own state, whatever its
    // parent's.
    EXPECT_TRUE(pane.ToolBar()->isHidden());
    EXPECT_EQ(shown.count(), 0);

    // The bar is shown by hand, because the enter event did not do it; the leave event must hide
    // it all the same and signal once.
    pane.ToolBar()->show();
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&pane, &leave);
    EXPECT_TRUE(pane.ToolBar()->isHidden());
    EXPECT_EQ(hidden.count(), 1);
}

TEST(PlayerFrame, LeavingOntoTheOverflowPopupKeepsTheBar)
{
    CEventPlaybackPlayWnd pane;
    pane.resize(320, 240);
    CPlayWndBottom* pBar = pane.ToolBar();
    QList<QToolButton*> left;
    QList<QToolButton*> right;
    // Six buttons of 60 pixels need 360, more than the 320 of the pane, so some have to move to
    // the overflow popup and the arrow appears.
    for (int i = 0; i < 6; ++i)
    {
        auto* pButton = new QToolButton(pBar);
        pButton->setFixedSize(60, 24);
        (i == 0 ? left : right) << pButton;
    }
    pBar->SetButtons(left, right);
    pane.move(200, 200);
    pane.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
    pBar->show();
    pBar->UpdateLayout();
    QToolButton* pArrow = pBar->findChild<QToolButton*>("m_pBtnExtend");
    ASSERT_TRUE(QTest::qWaitFor([&] { return pArrow->isVisible(); }, TimeLimit(5000)));
    // The click goes to the native window, so the centre of the arrow is first mapped from the
    // button to the pane.
    QTest::mouseClick(pane.windowHandle(), Qt::LeftButton, {}, pArrow->mapTo(&pane, pArrow->rect().center()));
    QFrame* pPopup = pBar->ExtendWnd();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pPopup->isVisible(); }, TimeLimit(5000)));

    // The pointer goes from the pane onto the popup: the bar stays for the popup's buttons.
    QCursor::setPos(pPopup->geometry().center());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&pane, &leave);
    EXPECT_TRUE(pBar->isVisible());
    // The answer depends on where the cursor is, so the cursor has to be moved before the leave
    // event is sent.
    EXPECT_TRUE(pBar->IsMouseOverExtendWnd());

    // Leaving the pane anywhere else takes the bar away.
    QCursor::setPos(QPoint(100, 100));
    // The same event as before; only the cursor differs, now at (100, 100) and outside the pane
    // that was moved to (200, 200).
    QCoreApplication::sendEvent(&pane, &leave);
    EXPECT_FALSE(pBar->IsMouseOverExtendWnd());
    EXPECT_TRUE(pBar->isHidden());
}

TEST(PlayWndFrame, ZoomRectangleFollowsTheDrag)
{
    CPlayWndFrame frame;
    frame.resize(200, 100);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    const QPointF none(-1, -1);

    QTest::mousePress(&frame, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(&frame, QPoint(110, 60));
    // Points are fractions of the 200 x 100 frame: the press at (10, 10) gives 10/200 = 0.05 and
    // 10/100 = 0.10, the move to (110, 60) gives 0.55 and 0.60.
    EXPECT_NEAR(frame.StartPoint().x(), 0.05, 1e-4);
    EXPECT_NEAR(frame.StartPoint().y(), 0.10, 1e-4);
    EXPECT_NEAR(frame.EndPoint().x(), 0.55, 1e-4);
    EXPECT_NEAR(frame.EndPoint().y(), 0.60, 1e-4);

    // Beyond the frame the end point sticks to its edges, and the drawing stays inside the image.
    QMouseEvent far(QEvent::MouseMove, QPointF(500, -30), QPointF(500, -30), Qt::NoButton, Qt::LeftButton,
                    {});
    QCoreApplication::sendEvent(&frame, &far);
    // Both coordinates are clamped on their own: 500 is past the right edge and gives 1, -30 is
    // above the top and gives 0.
    EXPECT_EQ(frame.EndPoint(), QPointF(1, 0));
    QMouseEvent down(QEvent::MouseMove, QPointF(500, 300), QPointF(500, 300), Qt::NoButton, Qt::LeftButton,
                     {});
    QCoreApplication::sendEvent(&frame, &down);
    QImage img(200, 100, QImage::Format_RGB32);
    img.fill(Qt::black);
    {
        // The inner block ends the painter before the pixels of the image are read.
        QPainter painter(&img);
        frame.DrawZoomRect(painter);
    }
    const QColor pen(172, 168, 168);
    // The end point is now (1, 1), which scales to (200, 100), one past the last pixel. The lines
    // must therefore be drawn at 199 and 99 to be seen.
    EXPECT_EQ(img.pixelColor(199, 50), pen) << "right edge at width - 1";
    EXPECT_EQ(img.pixelColor(100, 99), pen) << "bottom edge at height - 1";
    EXPECT_EQ(img.pixelColor(10, 50), pen) << "left edge at the press";
    EXPECT_EQ(img.pixelColor(100, 50), QColor(Qt::black));

    QTest::mouseRelease(&frame, Qt::LeftButton, {}, QPoint(150, 80));
    // A release drops the rectangle, and the next drawing must leave the black image untouched.
    EXPECT_EQ(frame.StartPoint(), none);
    EXPECT_EQ(frame.EndPoint(), none);
    img.fill(Qt::black);
    {
        QPainter painter(&img);
        frame.DrawZoomRect(painter);
    }
    EXPECT_EQ(img.pixelColor(199, 50), QColor(Qt::black)) << "nothing drawn without a rectangle";

    // Two buttons held start no rectangle; the release still clears.
    QMouseEvent both(QEvent::MouseButtonPress, QPointF(20, 20), QPointF(20, 20), Qt::RightButton,
                     Qt::LeftButton | Qt::RightButton, {});
    QCoreApplication::sendEvent(&frame, &both);
    QTest::mouseMove(&frame, QPoint(120, 70));
    EXPECT_EQ(frame.EndPoint(), none);
}

TEST(PlayWndGroup, NumbersAndSelectsItsPanes)
{
    CEventPlaybackPlayWnd a, b, c, outsider;
    // Declared after the panes and so destroyed before them, while the panes it refers to still
    // exist.
    CPlayWndGroup group;
    QSignalSpy clicked(&group, &CPlayWndGroup::Clicked);
    group.SetWindows({&a, &b, &c});
    // Captions count from 1 with two digits while indexes count from 0, so index 1 is "
    // Window02:".
    EXPECT_EQ(b.Caption(), " Window02:");
    EXPECT_EQ(c.GetGroup(), &group);
    EXPECT_EQ(group.GetSelectedIndex(), -1);

    QTest::mouseClick(&b, Qt::LeftButton);
    ASSERT_EQ(clicked.count(), 1);
    // takeFirst also empties the spy, so the counts that follow start from zero.
    EXPECT_EQ(clicked.takeFirst().at(0).toInt(), 1);
    EXPECT_TRUE(b.IsSelected());

    group.SelectWindow(&b);
    EXPECT_EQ(clicked.count(), 0) << "already selected";

    // A pane outside the group can still be selected: it takes the selection from b, and the
    // signal carries -1 because it has no index here.
    group.SelectWindow(&outsider);
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.takeFirst().at(0).toInt(), -1);
    EXPECT_FALSE(b.IsSelected());
    EXPECT_TRUE(outsider.IsSelected());

    // A new set detaches the old panes and numbers from 0 again.
    group.SetWindows({&c, &a});
    EXPECT_EQ(b.GetGroup(), nullptr);
    EXPECT_EQ(group.IndexOf(&c), 0);
    EXPECT_EQ(c.Caption(), " Window01:") << "renumbered, not appended";
    EXPECT_EQ(group.IndexOf(&b), -1);
}
