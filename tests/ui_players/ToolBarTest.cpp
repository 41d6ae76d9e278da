// The play windows' tool bar: which buttons stay on the bar and which move to the overflow popup, and
// where the popup opens.
#include "PlayWnd/CPlayWndBottom.h"
#include "support/TimeLimitTestSupport.h"

#include <QHBoxLayout>
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace
{

struct Bar
{
    explicit Bar(int iWidth) { bar.resize(iWidth, 40); }
    QList<QToolButton*> Make(const QList<int>& widths)
    {
        QList<QToolButton*> out;
        for (int w : widths)
        {
            auto* pButton = new QToolButton(&bar);
            pButton->setFixedSize(w, 24);
            pButton->hide();
            out << pButton;
        }
        return out;
    }
    QHBoxLayout* Row(const char* pszName) { return bar.findChild<QHBoxLayout*>(pszName); }
    QToolButton* Arrow() { return bar.findChild<QToolButton*>("m_pBtnExtend"); }
    // 0 on the bar, 1 in the popup's top row, 2 in its bottom row, -1 nowhere.
    int Where(QWidget* pButton)
    {
        if (Row("hlayoutToolBtns")->indexOf(pButton) >= 0)
        {
            return 0;
        }
        if (Row("hlayoutExtendTop")->indexOf(pButton) >= 0)
        {
            return 1;
        }
        return Row("hlayoutExtendBottom")->indexOf(pButton) >= 0 ? 2 : -1;
    }

    CPlayWndBottom bar;
};

} // namespace

TEST(PlayToolBar, FittingTable)
{
    // Bar width 218 leaves 200 for buttons; each button takes its width + 1.
    struct Case
    {
        const char* what;
        QList<int> left, right;
        QList<int> leftWhere, rightWhere; // 0 bar, 1 popup top, 2 popup bottom
        bool bArrow;
        int iPopupHeight; // 0 when the popup is not laid out
    } const cases[] = {
        {"everything fits", {30, 30, 30}, {30, 30, 30}, {0, 0, 0}, {0, 0, 0}, false, 0},
        {"left exactly filling the room does not fit", {99, 99}, {30}, {0, 2}, {1}, true, 57},
        {"right exactly filling the room fits", {99}, {99}, {0}, {0}, false, 0},
        {"right overflow keeps the bottom row hidden", {30}, {60, 60, 60}, {0}, {0, 0, 1}, true, 31},
        {"first left already overflows", {250, 20}, {30, 30}, {2, 2}, {1, 1}, true, 57},
        {"the arrow takes the last placed button's room", {95, 95, 30}, {}, {0, 2, 2}, {}, true, 57},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Bar b(218);
        const QList<QToolButton*> left = b.Make(c.left);
        const QList<QToolButton*> right = b.Make(c.right);
        b.bar.SetButtons(left, right);
        b.bar.UpdateLayout();
        for (int i = 0; i < left.size(); ++i)
        {
            EXPECT_EQ(b.Where(left[i]), c.leftWhere[i]) << "left " << i;
        }
        for (int i = 0; i < right.size(); ++i)
        {
            EXPECT_EQ(b.Where(right[i]), c.rightWhere[i]) << "right " << i;
        }
        EXPECT_EQ(!b.Arrow()->isHidden(), c.bArrow);
        if (c.iPopupHeight != 0)
        {
            EXPECT_EQ(b.bar.ExtendWnd()->height(), c.iPopupHeight);
            EXPECT_EQ(b.bar.findChild<QFrame*>("m_pFrameExtendBottom")->isHidden(), c.iPopupHeight == 31);
        }
    }
}

TEST(PlayToolBar, TwelveButtonsKeepOnlyEleven)
{
    Bar b(2000);
    QList<QToolButton*> left = b.Make(QList<int>(12, 20));
    b.bar.SetButtons(left, QList<QToolButton*>{});
    b.bar.UpdateLayout();
    for (int i = 0; i < 11; ++i)
    {
        EXPECT_FALSE(left[i]->isHidden()) << i;
        EXPECT_EQ(b.Where(left[i]), 0) << i;
    }
    EXPECT_TRUE(left[11]->isHidden()) << "the twelfth stays as its creator left it";
    EXPECT_EQ(b.Where(left[11]), -1);

    // A new set hides the old buttons.
    const QList<QToolButton*> right = b.Make({20});
    b.bar.SetButtons(QList<QToolButton*>{}, right);
    EXPECT_TRUE(left[0]->isHidden());
    EXPECT_FALSE(right[0]->isHidden());
}

// A hidden bar does not show (and so polish) buttons that will show with it anyway; a button hidden by
// its creator is shown. Either way every button shows with the bar.
TEST(PlayToolBar, ButtonsOfAHiddenBarShowWithIt)
{
    for (const bool bHiddenFirst : {false, true})
    {
        SCOPED_TRACE(bHiddenFirst ? "hidden by its creator" : "never shown or hidden");
        Bar b(218);
        auto* pButton = new QToolButton(&b.bar);
        pButton->setFixedSize(30, 24);
        if (bHiddenFirst)
        {
            pButton->hide();
        }
        b.bar.SetButtons(QList<QToolButton*>{pButton}, QList<QToolButton*>{});
        b.bar.UpdateLayout();
        EXPECT_FALSE(pButton->isHidden());
        EXPECT_EQ(b.Where(pButton), 0);
        if (!bHiddenFirst)
        {
            EXPECT_FALSE(pButton->testAttribute(Qt::WA_WState_Polished));
        }
        b.bar.show();
        EXPECT_TRUE(pButton->isVisible());
        EXPECT_TRUE(pButton->testAttribute(Qt::WA_WState_Polished));
    }
}

TEST(PlayToolBar, EmptyBarKeepsThePopupAsItWas)
{
    Bar b(218);
    b.bar.SetButtons(b.Make({30}), b.Make({300}));
    b.bar.UpdateLayout();
    const QSize before = b.bar.ExtendWnd()->size();
    b.bar.SetButtons(QList<QToolButton*>{}, QList<QToolButton*>{});
    b.bar.UpdateLayout();
    EXPECT_TRUE(b.Arrow()->isHidden());
    EXPECT_EQ(b.bar.ExtendWnd()->size(), before);
}

TEST(PlayToolBar, PopupOpensOnScreenAndTheArrowClosesIt)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    struct
    {
        const char* what;
        QPoint ptBar;
        bool bLifted;
    } const cases[] = {
        {"middle of the screen", QPoint(400, 300), false},
        {"bottom edge", QPoint(400, screen.bottom() - 40), true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        Bar b(218);
        b.bar.setWindowFlags(Qt::FramelessWindowHint);
        b.bar.SetButtons(b.Make({30}), b.Make({60, 60, 60, 60, 60}));
        b.bar.move(c.ptBar);
        b.bar.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&b.bar));
        b.bar.UpdateLayout();
        QToolButton* pArrow = b.Arrow();
        ASSERT_FALSE(pArrow->isHidden());
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return pArrow->isVisible() && pArrow->width() == 10; }, TimeLimit(5000)));

        // Clicks through the window system, so that an open popup sees them first.
        const auto clickArrow = [&]
        {
            QTest::mouseClick(b.bar.windowHandle(), Qt::LeftButton, {},
                              pArrow->mapTo(&b.bar, pArrow->rect().center()));
        };
        clickArrow();
        QFrame* pPopup = b.bar.ExtendWnd();
        EXPECT_TRUE(QTest::qWaitFor([&] { return pPopup->isVisible(); }, TimeLimit(5000)));
        const QRect rc = pPopup->frameGeometry();
        EXPECT_TRUE(screen.contains(rc))
            << rc.x() << "," << rc.y() << " " << rc.width() << "x" << rc.height();
        const QPoint ptArrowCorner = pArrow->mapToGlobal(QPoint(pArrow->width(), pArrow->height()));
        EXPECT_EQ(rc.right() + 1, ptArrowCorner.x());
        if (c.bLifted)
        {
            EXPECT_LT(rc.bottom(), screen.bottom() + 1);
            // Moved up to the screen's edge, then lifted by the bar's height.
            EXPECT_NEAR(rc.top() + rc.height() + b.bar.height(), screen.bottom() + 1, 1);
        }
        else
        {
            EXPECT_EQ(rc.top(), ptArrowCorner.y());
        }

        // A click on the arrow while the popup is open only closes it.
        clickArrow();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !pPopup->isVisible(); }, TimeLimit(5000)));
        QCoreApplication::processEvents();
        EXPECT_FALSE(pPopup->isVisible());
    }
}
