// The record-type filter of a row: the "All" box, OK and Cancel, a press outside.
#include "Public/TimeLine/CTimeSliderFilterPopup.h"

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

// Drives the popup through its boxes and slots, with three record types (1, 2 and 100) added
// afresh before each test. The "All" box and the type boxes steer each other, while OK reports the
// ticked types through SignalFilter and makes them the accepted set. Cancel and a press outside go
// back to that set, which holds all the types until the first OK.
class TimelineFilterPopup : public ::testing::Test
{
protected:
    void SetUp() override
    {
        popup.AddFilter(QIcon(), "Continuous", 1);
        popup.AddFilter(QIcon(), "Motion & Alarm", 2);
        popup.AddFilter(QIcon(), "Smart Search", 100);
    }
    // Reads the newest report only. The spy must have caught at least one signal, as last() on an
    // empty spy is out of range.
    QList<int> Filtered(const QSignalSpy& spy) const { return spy.last().at(0).value<QList<int>>(); }

    CTimeSliderFilterPopup popup;
};

TEST_F(TimelineFilterPopup, AllFollowsTheTypeBoxes)
{
    EXPECT_EQ(popup.AllBox()->checkState(), Qt::Checked);
    popup.TypeBox(2)->setChecked(false);
    EXPECT_EQ(popup.AllBox()->checkState(), Qt::PartiallyChecked);
    // A click on the partial box ticks every type.
    popup.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&popup));
    QTest::mouseClick(popup.AllBox(), Qt::LeftButton);
    EXPECT_TRUE(popup.TypeBox(2)->isChecked());
    EXPECT_EQ(popup.AllBox()->checkState(), Qt::Checked);
    for (int iType : {1, 2, 100})
    {
        popup.TypeBox(iType)->setChecked(false);
    }
    EXPECT_EQ(popup.AllBox()->checkState(), Qt::Unchecked);
    // Setting the state from code ticks the types too, without a click.
    popup.AllBox()->setCheckState(Qt::Checked);
    EXPECT_TRUE(popup.TypeBox(100)->isChecked());
}

TEST_F(TimelineFilterPopup, AmpersandsShowAsThemselves)
{
    // Qt takes a single ampersand in a button text as the mark of a shortcut key, so each one is
    // doubled: "A&B&C" becomes "A&&B&&C" and no shortcut arises.
    popup.AddFilter(QIcon(), "A&B&C", 7);
    EXPECT_EQ(popup.TypeBox(2)->text(), "Motion && Alarm");
    EXPECT_EQ(popup.TypeBox(7)->text(), "A&&B&&C");
    EXPECT_TRUE(popup.TypeBox(7)->shortcut().isEmpty());
}

TEST_F(TimelineFilterPopup, CancelBringsBackOnlyTheAcceptedTypes)
{
    QSignalSpy filters(&popup, &CTimeSliderFilterPopup::SignalFilter);
    popup.TypeBox(2)->setChecked(false);
    popup.OnClickOkBtn();
    EXPECT_EQ(Filtered(filters), QList<int>({1, 100}));
    // The accepted set is now 1 and 100. Cancel ticks 1 again but leaves the newly ticked 2 as it
    // is, so the next OK reports 1, 2 and 100.
    popup.TypeBox(2)->setChecked(true);
    popup.TypeBox(1)->setChecked(false);
    popup.OnClickCancelBtn();
    EXPECT_TRUE(popup.TypeBox(1)->isChecked());
    EXPECT_TRUE(popup.TypeBox(2)->isChecked());
    EXPECT_FALSE(popup.isVisible());
    popup.OnClickOkBtn();
    EXPECT_EQ(Filtered(filters), QList<int>({1, 2, 100}));
}

TEST_F(TimelineFilterPopup, PressOutsideCancelsAndIsNotReplayed)
{
    popup.TypeBox(1)->setChecked(false);
    popup.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&popup));
    const QPoint outside = popup.geometry().bottomRight() + QPoint(40, 40);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(popup.mapFromGlobal(outside)), QPointF(outside),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&popup, &press);
    EXPECT_FALSE(popup.isVisible());
    EXPECT_TRUE(popup.testAttribute(Qt::WA_NoMouseReplay));
    EXPECT_TRUE(popup.TypeBox(1)->isChecked());
}

TEST_F(TimelineFilterPopup, ClearedPopupReportsNoTypes)
{
    QSignalSpy filters(&popup, &CTimeSliderFilterPopup::SignalFilter);
    EXPECT_FALSE(popup.HasNoFilters());
    popup.ClearFilters();
    EXPECT_TRUE(popup.HasNoFilters());
    // OK still sends its signal when no types are left, with an empty list.
    popup.OnClickOkBtn();
    EXPECT_TRUE(Filtered(filters).isEmpty());
}

} // namespace
