// The split picker, the cycle settings and the start button of the live-view page's bottom bar.

#include "MainView/CCyclePreviewParams.h"
#include "MainView/CMainviewStartButton.h"
#include "MainView/CSelectCutNum.h"
#include "support/TimeLimitTestSupport.h"
#include "support/UiTestSupport.h"

#include <QHBoxLayout>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace
{

// A row pairs the seconds passed to SetDwellTime with the value GetDwellTime must then return, so
// {179, 60} means that 179 s is shown as 60 s.
struct DwellCase
{
    unsigned int uSeconds;
    int iShown;
};

class DwellTime : public ::testing::TestWithParam<DwellCase>
{
};

// The rows sit on both sides of the steps 40, 60, 180 and 300: 59 falls back to 40, while 60 stays
// 60. A value below the lowest step is raised to it (0 gives 20), and one above the highest is
// held there (1000 gives 300).
TEST_P(DwellTime, ShowsTheNextLowerStep)
{
    // Locals are destroyed in reverse order, so the settings go before the button they were built
    // with.
    QWidget button;
    CCyclePreviewParams params(&button);
    params.SetDwellTime(GetParam().uSeconds);
    EXPECT_EQ(GetParam().iShown, params.GetDwellTime());
}

INSTANTIATE_TEST_SUITE_P(Steps, DwellTime,
                         ::testing::Values(DwellCase{0, 20}, DwellCase{20, 20}, DwellCase{39, 20},
                                           DwellCase{40, 40}, DwellCase{59, 40}, DwellCase{60, 60},
                                           DwellCase{179, 60}, DwellCase{180, 180}, DwellCase{299, 180},
                                           DwellCase{300, 300}, DwellCase{1000, 300}));

TEST(CycleSettings, StartAsAMoreWindowsCycleOf20sAndLockTogether)
{
    QWidget button;
    CCyclePreviewParams params(&button);
    EXPECT_TRUE(params.IsMoreWindows());
    EXPECT_EQ(20, params.GetDwellTime());
    // With this flag Qt closes the widget on a press outside it, which the PopupClosing tests
    // below depend on.
    EXPECT_TRUE(params.windowFlags().testFlag(Qt::Popup));

    params.SetMoreWindows(false);
    EXPECT_FALSE(params.IsMoreWindows());
    params.SetEditable(false);
    // These are object names, so renaming one of the widgets means changing it here too: findChild
    // returns null for a name it does not find.
    for (const char* pszName : {"m_pRadioSingle", "m_pRadioMore", "m_pSliderTime"})
    {
        EXPECT_FALSE(params.findChild<QWidget*>(pszName)->isEnabled()) << pszName;
    }
    params.SetEditable(true);
    EXPECT_TRUE(params.findChild<QWidget*>("m_pSliderTime")->isEnabled());
}

TEST(SplitPicker, ShowsOnlyTheModesThatFitAndNamesThemByType)
{
    QWidget button;
    CSelectCutNum picker(&button);
    // The limit is compared with the window count, not with the type number. Types 9 to 11 come
    // after the 16-window type 8 but have 10, 13 and 14 windows, so they stay; type 12 with 17
    // windows is the first to go.
    picker.ShowModesUpTo(16);
    // By split type: the window counts are 1 4 6 9 8 10 13 16 10 13 14 17 19 22 25 32 64.
    const bool shown[CSelectCutNum::SPLIT_TYPES] = {true, true, true,  true,  true,  true,  true,  true, true,
                                                    true, true, false, false, false, false, false, false};
    for (int iType = 1; iType <= CSelectCutNum::SPLIT_TYPES; ++iType)
    {
        // The picker itself is not shown here, so isVisible() would be false for all its buttons;
        // isHidden() tells which ones were hidden explicitly. Types count from 1, the array from
        // 0.
        EXPECT_EQ(shown[iType - 1], !picker.Button(iType)->isHidden()) << "type " << iType;
    }
    picker.ShowModesUpTo(64);
    EXPECT_FALSE(picker.Button(17)->isHidden());

    // Two layouts of 10 and two of 13 windows: the signal tells them apart by type.
    QSignalSpy spy(&picker, &CSelectCutNum::SignalClickedBtn);
    for (const int iType : {6, 9, 7, 10})
    {
        picker.Button(iType)->click();
    }
    // Fatal on purpose, since the lines below index the four recorded signals.
    ASSERT_EQ(4, spy.size());
    EXPECT_EQ(6, spy[0][0].toInt());
    EXPECT_EQ(9, spy[1][0].toInt());
    EXPECT_EQ(7, spy[2][0].toInt());
    EXPECT_EQ(10, spy[3][0].toInt());
    EXPECT_EQ("10", picker.Button(6)->text());
    EXPECT_EQ("10", picker.Button(9)->text());

    // A button that is not one of the picker's own sends no signal, so the count stays at 4.
    QToolButton stranger;
    picker.ClickedBtn(&stranger);
    EXPECT_EQ(4, spy.size());
}

TEST(StartButton, FollowsOnlyTheTwoPlayStates)
{
    CMainviewStartButton button;
    EXPECT_EQ(0, button.GetState());
    button.SetState(1);
    EXPECT_EQ(1, button.GetState());
    EXPECT_EQ("Stop Playing", button.toolTip());
    // The key changes when another icon is set, so an equal key after SetState(2) shows that the
    // refused state left the picture alone as well as the state and the tip.
    const qint64 iStopIcon = button.icon().cacheKey();
    button.SetState(2);
    EXPECT_EQ(1, button.GetState());
    EXPECT_EQ("Stop Playing", button.toolTip());
    EXPECT_EQ(iStopIcon, button.icon().cacheKey());
    button.SetState(0);
    EXPECT_EQ(0, button.GetState());
    EXPECT_EQ("Start Playing", button.toolTip());
}

// A bar with the opening button and a neighbour; the opening button toggles the pop-up as the page does.
class PopupClosing : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto* pLayout = new QHBoxLayout(&m_bar);
        m_pOpen = new QToolButton(&m_bar);
        m_pOpen->setText("Cycle");
        m_pOther = new QToolButton(&m_bar);
        m_pOther->setText("Other");
        pLayout->addWidget(m_pOpen);
        pLayout->addWidget(m_pOther);
        // Leaves space above and to the left, because the pop-up opens above the button and
        // reaches half its width past the button's left edge.
        m_bar.setGeometry(300, 600, 300, 60);
        m_bar.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_bar));
        m_pParams = new CCyclePreviewParams(m_pOpen);
        // The pop-up is the context object, so the connection ends when it is destroyed.
        QObject::connect(m_pOpen, &QToolButton::clicked, m_pParams,
                         [this]
                         {
                             // Counts the clicks that reach the button, which tells a pop-up that
                             // closed by itself from one closed by this handler.
                             ++m_iToggles;
                             if (m_pParams->isVisible())
                                 m_pParams->hide();
                             else
                                 m_pParams->ShowAboveButton(0.5);
                         });
    }

    // Through the window, as the platform delivers a click: only then does the open pop-up see it first.
    void Click(QWidget* pWidget)
    {
        QTest::mouseClick(m_bar.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          pWidget->mapTo(&m_bar, pWidget->rect().center()));
    }

    QWidget m_bar;
    QToolButton* m_pOpen = nullptr;
    QToolButton* m_pOther = nullptr;
    CCyclePreviewParams* m_pParams = nullptr;
    int m_iToggles = 0;
};

TEST_F(PopupClosing, OpensAboveItsButtonAndClosesOnAClickOutside)
{
    Click(m_pOpen);
    ASSERT_TRUE(m_pParams->isVisible());
    const QPoint ptButton = m_pOpen->mapToGlobal(QPoint(0, 0));
    // QRect::bottom() is the last row inside the rectangle: a pop-up at y 500 with height 100 has
    // bottom 599 and touches a button at 600.
    EXPECT_EQ(ptButton.y(), m_pParams->frameGeometry().bottom() + 1);
    // The 0.5 given to ShowAboveButton is the share of the width left of the button's edge: with
    // the button at x 400 and a width of 200, the pop-up starts at 300.
    EXPECT_EQ(ptButton.x() - m_pParams->width() / 2, m_pParams->x());

    Click(m_pOther);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !m_pParams->isVisible(); }, TimeLimit(5000)));
}

TEST_F(PopupClosing, AClickOnTheOpeningButtonClosesWithoutReopening)
{
    Click(m_pOpen);
    ASSERT_TRUE(m_pParams->isVisible());
    ASSERT_EQ(1, m_iToggles);
    Click(m_pOpen);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !m_pParams->isVisible(); }, TimeLimit(5000)));
    // The closing click must not reach the button. If it did, the handler would find the pop-up
    // already hidden and show it again, and the count would be 2.
    EXPECT_EQ(1, m_iToggles);
    // The next click opens it again.
    Click(m_pOpen);
    EXPECT_TRUE(m_pParams->isVisible());
}

// A choice closes the picker, and the two layouts of 10 (and of 13) windows say which grid they are.
TEST(NewOperatorSplitPicker, AChoiceClosesThePickerAndTwinCountsSayTheirGrid)
{
    QWidget button;
    CSelectCutNum picker(&button);
    picker.ShowModesUpTo(64);
    picker.show();
    ASSERT_TRUE(picker.isVisible());
    EXPECT_NE(picker.Button(6)->toolTip(), picker.Button(9)->toolTip());
    EXPECT_EQ(picker.Button(6)->toolTip(), "10 windows on a 4 x 4 grid");
    EXPECT_EQ(picker.Button(10)->toolTip(), "13 windows on a 5 x 5 grid");
    QSignalSpy spy(&picker, &CSelectCutNum::SignalClickedBtn);
    // A real mouse click needs the picker on screen, hence the show() above.
    QTest::mouseClick(picker.Button(4), Qt::LeftButton);
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy[0][0].toInt(), 4);
    EXPECT_FALSE(picker.isVisible()) << "the picker stays open after a choice";
}

} // namespace
