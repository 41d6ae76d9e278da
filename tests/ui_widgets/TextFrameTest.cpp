/*
 * Checks a small text frame that the user drags over a preview: how it follows the mouse, how a
 * release pulls it back inside its limit, and how it looks while held. The Osd fixture shows a
 * frame of known size at a chosen point, and the tests send it press, move and release events.
 * Positions are then compared with numbers that follow from the frame's size and the limit, and
 * signals are counted with spies.
 */
#include "Public/CTextFrame.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include "WidgetTestSupport.h"

#include <gtest/gtest.h>

namespace
{

// An 80 by 20 text over a preview from (100, 100) to (500, 400).
struct Osd
{
    explicit Osd(const QPoint& pt, bool bLimit = true)
    {
        frame.SetMaxWidth(400);
        frame.SetID(3);
        frame.SetText("Gate 1");
        if (bLimit)
        {
            // Both corners belong to the limit: right() is 500 and bottom() is 400, not one less.
            frame.SetLimitRect(QPoint(100, 100), QPoint(500, 400));
        }
        // Set after the text, so the size is 80 by 20 whatever the font makes of it; the expected
        // positions depend on that.
        frame.setFixedSize(80, 20);
        frame.move(pt);
        frame.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&frame));
    }
    CTextFrame frame;
};

TEST(TextFrame, ReleaseBringsTheFrameBackInsideOnce)
{
    struct Row
    {
        const char* name;
        QPoint ptAt;
        QPoint ptAfter;
    };
    // A corrected edge ends up one pixel inside the limit: 100 + 1 = 101 on the left and at the
    // top, 500 - 80 - 1 = 419 on the right, 400 - 20 - 1 = 379 at the bottom. One release corrects
    // one edge, and left or right goes before top or bottom, so (90, 90) becomes (101, 90) with y
    // still outside.
    const Row rows[] = {
        {"inside", {200, 200}, {200, 200}},
        {"left of the limit", {90, 200}, {101, 200}},
        {"past the right edge (450 + 80 > 500)", {450, 200}, {419, 200}},
        {"above the limit", {200, 90}, {200, 101}},
        {"past the bottom edge", {200, 390}, {200, 379}},
        {"past the left and the top: the left only", {90, 90}, {101, 90}},
        {"past the right and the bottom: the right only", {450, 390}, {419, 390}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        Osd osd(row.ptAt);
        EXPECT_EQ(osd.frame.LimitRect().right(), 500);
        EXPECT_EQ(osd.frame.LimitRect().bottom(), 400);
        QSignalSpy released(&osd.frame, &CTextFrame::SignalMouseRelease);
        Click(&osd.frame, QPoint(10, 10));
        EXPECT_EQ(osd.frame.pos(), row.ptAfter);
        // Exactly one report per release, also without movement.
        ASSERT_EQ(released.count(), 1);
        EXPECT_EQ(released.at(0).at(0).toInt(), 3);
        // The report carries the corrected position, so it has to be sent after the frame is moved
        // back.
        EXPECT_EQ(released.at(0).at(1).toPoint(), row.ptAfter);
    }
}

TEST(TextFrame, DraggingFollowsTheMouseInsideTheLimit)
{
    struct Row
    {
        const char* name;
        bool bLimit;
        QPoint ptStart;
        QPoint ptMoveBy;
        QPoint ptAfterMove;
    };
    // Pressed at (10, 10) and moved by (30, 5), the frame shifts by the same amount. With a move
    // of 400 the mouse is at x 200 + 10 + 400 = 610, beyond 500, and the frame stays put. Without
    // a limit it does not follow at all.
    const Row rows[] = {
        {"inside", true, {200, 200}, {30, 5}, {230, 205}},
        {"the mouse outside the limit", true, {200, 200}, {400, 0}, {200, 200}},
        {"no limit set", false, {200, 200}, {30, 5}, {200, 200}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        Osd osd(row.ptStart, row.bLimit);
        QSignalSpy pressed(&osd.frame, &CTextFrame::SignalMousePressed);
        SendMouse(&osd.frame, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
        EXPECT_EQ(pressed.count(), 1);
        EXPECT_TRUE(osd.frame.IsPressed());
        SendMouse(&osd.frame, QEvent::MouseMove, QPoint(10, 10) + row.ptMoveBy, Qt::NoButton, Qt::LeftButton);
        EXPECT_EQ(osd.frame.pos(), row.ptAfterMove);
        SendMouse(&osd.frame, QEvent::MouseButtonRelease, QPoint(10, 10), Qt::LeftButton, Qt::NoButton);
        EXPECT_FALSE(osd.frame.IsPressed());
        // Without a limit the release leaves the frame where it is.
        EXPECT_EQ(osd.frame.pos(), row.ptAfterMove);
    }
}

TEST(TextFrame, LookWhileHeld)
{
    Osd osd({200, 200});
    QLabel* pLabel = osd.frame.TextLabel();
    EXPECT_EQ(osd.frame.objectName(), "CTextFrame");
    EXPECT_EQ(pLabel->objectName(), "m_pTextLabel");
    // The label leaves a margin of 2 on each side: 80 - 4 = 76 and 20 - 4 = 16.
    EXPECT_EQ(pLabel->geometry(), QRect(2, 2, 76, 16));
    EXPECT_EQ(pLabel->font(), CTextFrame::GetFont());
    EXPECT_EQ(CTextFrame::GetFont(), QFont("Arial", 12));
    // Needs a frame of its own, because setFixedSize in Osd has already replaced the maximum width
    // of 400 with 80.
    CTextFrame wide;
    wide.SetMaxWidth(400);
    EXPECT_EQ(wide.maximumWidth(), 400);
    EXPECT_EQ(pLabel->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    SendMouse(&osd.frame, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(pLabel->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(osd.frame.cursor().shape(), Qt::ClosedHandCursor);
    SendMouse(&osd.frame, QEvent::MouseButtonRelease, QPoint(10, 10), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(pLabel->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    EXPECT_EQ(osd.frame.cursor().shape(), Qt::ArrowCursor);
}

} // namespace
