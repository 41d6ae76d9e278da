/*
 * Checks the life of the balloon label, of which CToolLabel::Instance() gives the current one or
 * null. ShowText creates it or reuses it, an empty text or a Leave event starts a delayed hide,
 * and window activation closes it without that request. As the label is shared by the whole
 * process, the tests run on a common fixture and read its state through Instance(). The display
 * time and the placement are checked directly on the label.
 */
#include "Public/CToolTip.h"

#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

#include "support/UiTestSupport.h"

#include "BalloonFixture.h"
#include "support/TimeLimitTestSupport.h"

#include <gtest/gtest.h>

namespace
{

using ToolTip = CBalloonFixture;

TEST_F(ToolTip, EmptyTextCreatesNothingAndHidesAVisibleBalloonLater)
{
    // With no balloon on show, an empty text must not create one just to hide it.
    CToolTip::ShowText(QPoint(100, 100), QString(), nullptr);
    EXPECT_EQ(CToolLabel::Instance(), nullptr);
    CToolTip::ShowText(QPoint(100, 100), "Port cannot be empty.", nullptr);
    CToolLabel* pLabel = CToolLabel::Instance();
    ASSERT_NE(pLabel, nullptr);
    EXPECT_TRUE(pLabel->isVisible());
    EXPECT_EQ(pLabel->objectName(), "ctooltip_label");
    CToolTip::ShowText(QPoint(100, 100), QString(), nullptr);
    // The hide is merely scheduled here: the label stays visible until the timer fires, and then
    // the instance goes back to null.
    EXPECT_TRUE(pLabel->IsHidePending());
    EXPECT_TRUE(pLabel->isVisible());
    // One real wait: the 300 ms hide.
    EXPECT_TRUE(QTest::qWaitFor([] { return CToolLabel::Instance() == nullptr; }, TimeLimit(2000)));
}

TEST_F(ToolTip, SameTextDoesNothingNewTextIsReused)
{
    CToolTip::ShowText(QPoint(100, 100), "Port cannot be empty.", nullptr);
    CToolLabel* pLabel = CToolLabel::Instance();
    const int iTimer = pLabel->ExpireTimerId();
    CToolTip::ShowText(QPoint(100, 100), "Port cannot be empty.", nullptr);
    // An unchanged timer id shows that repeating the same text at the same place does not restart
    // the display time.
    EXPECT_EQ(pLabel->ExpireTimerId(), iTimer);
    const QPoint before = pLabel->pos();

    CToolTip::ShowText(QPoint(300, 300), "Port range is 1 to 65535. Please enter another port number.",
                       nullptr);
    // New text goes into the existing label, so pointers to it stay valid.
    EXPECT_EQ(CToolLabel::Instance(), pLabel);
    EXPECT_EQ(pLabel->text(), "Port range is 1 to 65535. Please enter another port number.");
    // The offset from the given point is 2 to the right and 21 down: 300 + 2 and 300 + 21.
    EXPECT_EQ(pLabel->pos(), QPoint(302, 321));
    EXPECT_NE(pLabel->pos(), before);
    // The label must have grown with the longer text, or the end would be cut off.
    EXPECT_GE(pLabel->width(), pLabel->fontMetrics().horizontalAdvance(pLabel->text()));
}

TEST_F(ToolTip, DisplayTimeGrowsWithTheText)
{
    // Up to 100 characters the time is 8000 ms, and each further one adds 40 ms: 150 characters
    // give 8000 + 50 * 40 = 10000.
    struct Row
    {
        int iLength;
        int iMs;
    } rows[] = {{1, 8000}, {100, 8000}, {101, 8040}, {150, 10000}, {350, 18000}};
    for (const Row& row : rows)
    {
        EXPECT_EQ(CToolLabel::DisplayTime(QString(row.iLength, 'x')), row.iMs) << row.iLength;
    }
}

TEST_F(ToolTip, PlacementStaysOnTheScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    CToolTip::ShowText(QPoint(10, 10), "Name cannot be empty.", nullptr);
    CToolLabel* pLabel = CToolLabel::Instance();
    // The text stays the same through all the rows, so one measured size serves for each expected
    // position.
    const QSize size = pLabel->size();
    // Where the balloon would leave the screen it flips to the other side of the point: the x
    // offset of 2 is then reduced by the width and 4 more, the y offset of 21 by the height and 24
    // more. In the corner both happen together.
    struct Row
    {
        const char* pszName;
        QPoint pt;
        QPoint expected;
    } rows[] = {
        {"room below and right", QPoint(100, 100), QPoint(102, 121)},
        {"right edge", QPoint(screen.right() - 5, 100),
         QPoint(screen.right() - 5 + 2 - size.width() - 4, 121)},
        {"bottom edge", QPoint(100, screen.bottom() - 5),
         QPoint(102, screen.bottom() - 5 + 21 - size.height() - 24)},
        {"corner", QPoint(screen.right(), screen.bottom()),
         QPoint(screen.right() + 2 - size.width() - 4, screen.bottom() + 21 - size.height() - 24)},
    };
    for (const Row& row : rows)
    {
        pLabel->PlaceTip(row.pt, nullptr);
        EXPECT_EQ(pLabel->pos(), row.expected) << row.pszName;
        EXPECT_TRUE(screen.contains(pLabel->geometry())) << row.pszName;
    }
}

TEST_F(ToolTip, LeaveStartsTheHideClicksAndKeysDoNot)
{
    QLineEdit field;
    field.show();
    // The field is not handed over as the parent, so the label has to notice events of widgets it
    // was not told about.
    CToolTip::ShowText(field.mapToGlobal(QPoint(0, 0)), "File path cannot be empty.", nullptr);
    CToolLabel* pLabel = CToolLabel::Instance();
    QTest::mouseClick(&field, Qt::LeftButton);
    QTest::keyClicks(&field, "abc");
    EXPECT_FALSE(pLabel->IsHidePending());
    QEvent leave(QEvent::Leave);
    // sendEvent delivers the event before it returns, so the pending hide can be checked without
    // waiting.
    QApplication::sendEvent(&field, &leave);
    EXPECT_TRUE(pLabel->IsHidePending());
}

TEST_F(ToolTip, WindowActivationClosesTheBalloonAtOnce)
{
    QLineEdit field;
    CToolTip::ShowText(QPoint(50, 50), "Name cannot be empty.", nullptr);
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&field, &activate);
    // Deletion needs the event loop, hence a wait instead of a direct check.
    EXPECT_TRUE(QTest::qWaitFor([] { return CToolLabel::Instance() == nullptr; }, TimeLimit(1000)));
}

TEST_F(ToolTip, QuotedInputIsNeverMarkup)
{
    CToolTip::ShowText(QPoint(50, 50), "Name <img src='x'> already exists.", nullptr);
    // Qt's automatic format could take the quoted name for rich text and try to show an image;
    // plain text prints it as typed.
    EXPECT_EQ(CToolLabel::Instance()->textFormat(), Qt::PlainText);
}

TEST_F(ToolTip, HideTextHidesWithoutDeleting)
{
    CToolTip::ShowText(QPoint(50, 50), "Name cannot be empty.", nullptr);
    CToolLabel* pLabel = CToolLabel::Instance();
    CToolTip::HideText();
    EXPECT_FALSE(pLabel->isVisible());
    // HideText differs from an empty text: the label disappears at once, but the object remains
    // for the next ShowText.
    EXPECT_EQ(CToolLabel::Instance(), pLabel);
    EXPECT_EQ(pLabel->font().pointSize(), 10);
}

} // namespace
