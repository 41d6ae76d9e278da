// Runs on two screens side by side, 1920 x 1080 each.
#include "Public/CInformationDlg.h"
#include "Public/UiUtilities.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "support/UiTestSupport.h"

#include <gtest/gtest.h>

namespace
{

TEST(Screens, TwoScreensAreThere)
{
    ASSERT_EQ(QGuiApplication::screens().size(), 2);
    EXPECT_EQ(QGuiApplication::screens().at(1)->geometry(), QRect(1920, 0, 1920, 1080));
}

TEST(Screens, ClampPointToScreenRows)
{
    // QRect::right() is left + width - 1, so the two screens cover x from 0 to 3839 and y from 0
    // to 1079. A point at (4000, 500) therefore moves to (3839, 500), while x = 2500 is already on
    // the second screen and stays.
    struct Row
    {
        QPoint in;
        QPoint out;
    } rows[] = {
        {QPoint(100, 100), QPoint(100, 100)},     {QPoint(2500, 500), QPoint(2500, 500)},
        {QPoint(-50, 500), QPoint(0, 500)},       {QPoint(4000, 500), QPoint(3839, 500)},
        {QPoint(2000, 1200), QPoint(2000, 1079)}, {QPoint(500, -30), QPoint(500, 0)},
        {QPoint(-10, -10), QPoint(0, 0)},
    };
    for (const Row& row : rows)
    {
        EXPECT_EQ(ClampPointToScreen(row.in), row.out) << row.in.x() << "," << row.in.y();
        EXPECT_EQ(BoundPointToScreen(row.in), row.out);
    }
}

TEST(Screens, NoticeGoesToTheScreenOfItsParent)
{
    QWidget window;
    window.setGeometry(2100, 100, 400, 300);
    window.show();
    CInformationDlg::ShowInformation("Device 192.0.2.10 is offline.", &window, false);
    CInformationDlg* p = CInformationDlg::Current();
    const QRect area = QGuiApplication::screens().at(1)->availableGeometry();
    // The notice sits in the bottom right corner of the available area of the second screen, where
    // its parent is, not on the primary screen.
    EXPECT_EQ(p->pos(), QPoint(area.right() - p->width(), area.bottom() - p->height()));
    EXPECT_EQ(p->parentWidget(), &window);
    // Deleting the child first takes it off the parent's list, so the window does not delete it
    // again.
    delete p;
}

TEST(Screens, RoundedRegionRows)
{
    const QRegion region = RoundedRectRegion(QRect(10, 10, 100, 50), 4);
    // The rectangle covers x 10 to 109 and y 10 to 59. Its corner pixels are cut away, while the
    // edges are full again from 10 + 4 = 14 on.
    EXPECT_FALSE(region.contains(QPoint(10, 10)));
    EXPECT_FALSE(region.contains(QPoint(109, 59)));
    EXPECT_TRUE(region.contains(QPoint(14, 10)));
    EXPECT_TRUE(region.contains(QPoint(10, 14)));
    EXPECT_TRUE(region.contains(QPoint(60, 35)));
    EXPECT_EQ(region.boundingRect(), QRect(10, 10, 100, 50));
    EXPECT_EQ(GetRoundedRegion(QRect(0, 0, 20, 20), 2), RoundedRectRegion(QRect(0, 0, 20, 20), 2));
    EXPECT_EQ(GetTopLevelWidget(nullptr), nullptr);
}

} // namespace
