/*
 * Exercises the rank, delay, guarded tool and radio-edit controls with simulated clicks and keys,
 * and checks both the signals they emit and the state they show. Time is handled in two ways: the
 * delay button's own timer is set by the test, so no real delay has to pass, while the click guard
 * is left to run out in real time and is polled. The controls are built anew in each test, so none
 * depends on another.
 */
#include "Public/CDelayButton.h"
#include "Public/CRadioEditComb.h"
#include "Public/CRankButton.h"
#include "Public/CToolButton.h"
#include "Public/CValidateLineEdit.h"

#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include "support/TimeLimitTestSupport.h"
#include "support/UiTestSupport.h"

#include <gtest/gtest.h>

namespace
{

// Reads the dynamic property "lit" from the child push buttons in child order, which the expected
// lists take as lowest rank first. A button without the property counts as unlit.
QList<bool> Lit(const CRankButton& rank)
{
    QList<bool> lit;
    for (QPushButton* pButton : rank.findChildren<QPushButton*>())
    {
        lit << pButton->property("lit").toBool();
    }
    return lit;
}

// A rank lights its own button and those below it: rank 2 gives true, true, false. Ranks 0 and 4
// lie outside the range, so they are refused with no signal and no change.
TEST(Buttons, RankButtonRows)
{
    CRankButton rank;
    EXPECT_EQ(rank.GetRank(), 1u);
    EXPECT_EQ(Lit(rank), (QList<bool>{true, false, false}));
    QSignalSpy click(&rank, &CRankButton::ClickRank);
    QSignalSpy changed(&rank, &CRankButton::RankChanged);
    EXPECT_FALSE(rank.SetRank(0));
    EXPECT_FALSE(rank.SetRank(4));
    EXPECT_EQ(rank.GetRank(), 1u);
    EXPECT_EQ(changed.count(), 0);

    QList<QPushButton*> buttons = rank.findChildren<QPushButton*>();
    // Has to stop the test when it fails, because the buttons are accessed by index below.
    ASSERT_EQ(buttons.size(), 3);
    EXPECT_EQ(buttons[0]->text(), "Low");
    EXPECT_EQ(buttons[2]->text(), "High");
    // Clicking the rank already set reports the click but no change, which is what separates the
    // two signals.
    buttons[0]->click();
    EXPECT_EQ(click.count(), 1);
    EXPECT_EQ(changed.count(), 0);
    buttons[2]->click();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toUInt(), 3u);
    EXPECT_EQ(Lit(rank), (QList<bool>{true, true, true}));
    EXPECT_TRUE(rank.SetRank(2));
    EXPECT_EQ(Lit(rank), (QList<bool>{true, true, false}));
}

TEST(Buttons, DelayButtonReportsOnceTheDelayAfterTheLastRelease)
{
    // The test drives the button's timer: a stalled test thread cannot make the delay look early or late.
    CDelayButton button;
    button.show();
    QTimer& delay = button.DelayTimer();
    QSignalSpy delayed(&button, &CDelayButton::SignalDelayRelease);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_TRUE(delay.isActive());
    EXPECT_EQ(delay.interval(), CDelayButton::DelayMs);
    EXPECT_EQ(delayed.count(), 0);
    // Part of the delay has passed (marked by a different interval); a second release starts it again.
    delay.start(CDelayButton::DelayMs * 1000);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_TRUE(delay.isActive());
    // The interval is the evidence of a restart. The timer was running already, so being active
    // proves nothing, but only a new start replaces the thousandfold interval with DelayMs.
    EXPECT_EQ(delay.interval(), CDelayButton::DelayMs);
    EXPECT_EQ(delayed.count(), 0);
    // The delay ends: one report, and nothing more pending.
    delay.start(0);
    // With an interval of 0 the timer fires as soon as events are processed, so the report comes
    // from the button's normal timeout path.
    EXPECT_TRUE(delayed.wait(TimeLimit(5000)));
    EXPECT_EQ(delayed.count(), 1);
    EXPECT_FALSE(delay.isActive());
}

TEST(Buttons, DelayButtonToggledOnNeverReports)
{
    CDelayButton button;
    button.setCheckable(true);
    button.show();
    QTimer& delay = button.DelayTimer();
    QSignalSpy delayed(&button, &CDelayButton::SignalDelayRelease);
    QTest::mouseClick(&button, Qt::LeftButton);
    ASSERT_TRUE(button.isChecked());
    // The delay ends while the button is on: it starts again instead of reporting.
    delay.start(0);
    // The test set the interval to 0, so its return to DelayMs shows that the timeout was handled
    // and the timer started again. Checking the signal count before that would prove nothing.
    EXPECT_TRUE(QTest::qWaitFor([&] { return delay.interval() == CDelayButton::DelayMs; }, TimeLimit(5000)));
    EXPECT_TRUE(delay.isActive());
    EXPECT_EQ(delayed.count(), 0);
}

TEST(Buttons, ToolButtonGuardLosesASecondClickWithinTheInterval)
{
    CToolButton button;
    button.SetClickGuard(true);
    button.SetGuardInterval(500);
    button.show();
    QSignalSpy clicked(&button, &QToolButton::clicked);
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
    // Keeps clicking until one gets through. The attempts come much closer together than 500 ms,
    // so this also requires that a lost click does not restart the guard interval; otherwise the
    // second click would never arrive.
    EXPECT_TRUE(QTest::qWaitFor(
        [&]
        {
            QTest::mouseClick(&button, Qt::LeftButton);
            return clicked.count() == 2;
        },
        TimeLimit(2000)));

    // A button whose guard was never switched on delivers both quick clicks.
    CToolButton free;
    free.show();
    QSignalSpy freeClicked(&free, &QToolButton::clicked);
    QTest::mouseClick(&free, Qt::LeftButton);
    QTest::mouseClick(&free, Qt::LeftButton);
    EXPECT_EQ(freeClicked.count(), 2);
}

// Only the text on the radio button is shortened, ending in the ellipsis character U+2026. The
// stored text, the tooltip and the label keep it whole.
TEST(Buttons, RadioEditCombElidesAndKeepsTheFullTextAsToolTip)
{
    CRadioEditComb comb;
    comb.show();
    const QString strLong = "Weekday schedule for the parking entrance";
    comb.OnSetText(strLong);
    EXPECT_EQ(comb.GetText(), strLong);
    EXPECT_NE(comb.RadioButton()->text(), strLong);
    EXPECT_TRUE(comb.RadioButton()->text().endsWith(QChar(0x2026)));
    EXPECT_EQ(comb.RadioButton()->toolTip(), strLong);
    EXPECT_EQ(comb.Label()->text(), strLong);
}

TEST(Buttons, RadioEditCombEscapeKeepsTextAndSelection)
{
    CRadioEditComb comb;
    comb.SetId(4);
    comb.SetMode(2);
    comb.show();
    comb.OnSetText("Day");
    comb.SetSelected(true, true);
    comb.EditField()->setFocus();
    QTest::keyClicks(comb.EditField(), "x");
    // Read after the x is typed, so Escape has to leave the typed letter in place and not go back
    // to Day. The Return at the end then yields Dayx.
    const QString strBefore = comb.GetText();
    QTest::keyClick(comb.EditField(), Qt::Key_Escape);
    EXPECT_EQ(comb.GetText(), strBefore);
    EXPECT_EQ(comb.EditField()->text(), strBefore);
    EXPECT_TRUE(comb.IsSelected());
    EXPECT_TRUE(comb.property("selected").toBool());
    QTest::keyClick(comb.EditField(), Qt::Key_Return);
    EXPECT_EQ(comb.GetText(), "Dayx");
}

// The signal carries the id given to SetId, so a receiver can tell several such controls apart. In
// this mode, choosing the entry leaves the edit field hidden.
TEST(Buttons, RadioEditCombReportsItsIdWhenChosen)
{
    CRadioEditComb comb;
    comb.SetId(7);
    comb.SetMode(1);
    comb.show();
    QSignalSpy selected(&comb, &CRadioEditComb::SignalSelected);
    comb.RadioButton()->click();
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.at(0).at(0).toInt(), 7);
    EXPECT_TRUE(comb.RadioButton()->isChecked());
    EXPECT_TRUE(comb.EditField()->isHidden());
}

} // namespace
