/*
 * Checks how three slider widgets turn clicks, drags, wheel turns and keys into values, reports
 * and value tips. Points for the mouse events are computed from the widget style, so the tests do
 * not depend on one style's handle size. A scale of three or more texts makes the plain slider
 * snap to evenly spread positions, while the interval slider snaps to steps of 16 on release. The
 * order of reports matters and is recorded as text. The value tip is one shared label, so a tip
 * left open can be seen by whatever runs next.
 */
#include "Public/CIntervalLabel.h"
#include "Public/CIntervalSlider.h"
#include "Public/CSlider.h"
#include "Public/CToolTip.h"
#include "Public/CVideoSlider.h"

#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>

#include "WidgetTestSupport.h"
#include "support/TimeLimitTestSupport.h"
#include "support/UiTestSupport.h"

#include <gtest/gtest.h>

namespace
{

// Exposes the style option, so the tests find the point of a value as the slider does.
class TestSlider : public CSlider
{
public:
    using CSlider::CSlider;
    using QSlider::initStyleOption;

    // The point of the groove where a press centres the handle on the value.
    QPoint PointOf(int iValue) const
    {
        QStyleOptionSlider opt;
        initStyleOption(&opt);
        const QRect groove = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove, this);
        const QRect handle = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this);
        // The distance the handle's left edge can travel: the groove's width less the handle's
        // width.
        const int iSpan = groove.right() - handle.width() + 1 - groove.x();
        // upsideDown comes from the style option, so an inverted slider gives the mirrored
        // position.
        const int iPos = QStyle::sliderPositionFromValue(minimum(), maximum(), iValue, iSpan, opt.upsideDown);
        // iPos is where the handle's left edge goes; adding the offset from that edge to its
        // centre gives the point to press.
        return QPoint(groove.x() + iPos + (handle.center().x() - handle.left()), handle.center().y());
    }
    // The handle's rectangle at the current value, in the slider's own coordinates. It is out of
    // date as soon as the value changes.
    QRect Handle() const
    {
        QStyleOptionSlider opt;
        initStyleOption(&opt);
        return style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this);
    }
};

// Records the slider's reports in the order they came.
struct Reports
{
    // Both lambdas hold this object's address, so it must not be copied or moved and has to live
    // as long as the slider can still report.
    explicit Reports(CSlider& slider)
    {
        QObject::connect(&slider, &CSlider::SignalLevelChanged,
                         [this](int i) { log << QString("level %1").arg(i); });
        QObject::connect(&slider, &CSlider::SignalSliderChangedReleased,
                         [this](int v) { log << QString("released %1").arg(v); });
    }
    QStringList log;
};

QString TipText()
{
    CToolLabel* pLabel = CToolLabel::Instance();
    // A tip that is still visible but about to hide counts as gone. The null check comes first
    // because the label may not exist yet.
    return pLabel != nullptr && pLabel->isVisible() && !pLabel->IsHidePending() ? pLabel->text() : QString();
}

struct Shown
{
    // Texts are optional: without them the slider keeps a plain range of 0 to 99 with no positions
    // to snap to.
    explicit Shown(const QStringList& texts = {})
    {
        slider.setRange(0, 99);
        if (!texts.isEmpty())
        {
            slider.SetScaleTexts(texts);
        }
        slider.resize(240, 40);
        slider.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&slider));
    }
    TestSlider slider{Qt::Horizontal};
};

TEST(Slider, PositionsAndSnappingOfTheScale)
{
    struct Row
    {
        QStringList texts;
        int iValue;
        QList<int> positions;
        int iSnapped;
    };
    // Positions divide the range evenly and are cut to whole numbers: 99 / 2 gives 49, 99 / 3
    // gives 33. For 73 the distances are 24 down and 26 up, so it goes to 49; for 40 they are 7
    // and 26, so it goes to 33.
    const Row rows[] = {
        {{"1", "2", "3"}, 74, {0, 49, 99}, 99}, // 74 - 49 = 25 is not less than 99 - 74: the upper one
        {{"1", "2", "3"}, 73, {0, 49, 99}, 49},
        {{"1", "2", "3"}, 99, {0, 49, 99}, 99},
        {{"1", "2", "3"}, 0, {0, 49, 99}, 0},
        {{"a", "b", "c", "d"}, 40, {0, 33, 66, 99}, 33},
        {{"a", "b"}, 74, {}, 74}, // two texts: a plain value slider
        {{}, 12, {}, 12},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.texts.join(',').toStdString() + " @" + std::to_string(row.iValue));
        TestSlider slider(Qt::Horizontal);
        slider.setRange(0, 99);
        slider.SetScaleTexts(row.texts);
        EXPECT_EQ(slider.tickPosition(), QSlider::TicksBelow);
        EXPECT_EQ(slider.ScalePositions(), row.positions);
        EXPECT_EQ(slider.SnapToScale(row.iValue), row.iSnapped);
    }
    // Built without an orientation, the slider is vertical.
    TestSlider vertical;
    EXPECT_EQ(vertical.orientation(), Qt::Vertical);
}

TEST(Slider, PressesThatAreIgnored)
{
    struct Row
    {
        const char* name;
        int iMin, iMax;
        Qt::MouseButton button;
        Qt::MouseButtons buttons;
    };
    const Row rows[] = {
        {"minimum equals maximum", 5, 5, Qt::LeftButton, Qt::LeftButton},
        {"left while right is held", 0, 99, Qt::LeftButton, Qt::LeftButton | Qt::RightButton},
        {"right button: no page stepping", 0, 99, Qt::RightButton, Qt::RightButton},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        Shown shown;
        shown.slider.setRange(row.iMin, row.iMax);
        shown.slider.setValue(row.iMin);
        Reports reports(shown.slider);
        // Three quarters along the range is well away from the handle at the minimum, so with 0 to
        // 99 a press that was taken would move the value towards 74. For the range 5 to 5 it is
        // simply 5.
        const QPoint pt = shown.slider.PointOf(row.iMin + (row.iMax - row.iMin) * 3 / 4);
        SendMouse(&shown.slider, QEvent::MouseButtonPress, pt, row.button, row.buttons);
        SendMouse(&shown.slider, QEvent::MouseButtonRelease, pt, row.button, Qt::NoButton);
        EXPECT_EQ(shown.slider.value(), row.iMin);
        EXPECT_TRUE(reports.log.isEmpty()) << reports.log.join(';').toStdString();
    }
}

TEST(Slider, ClickOnTheGrooveSnapsToTheScaleAndShowsItsText)
{
    Shown shown({"1", "2", "3"});
    shown.slider.SetShowValueTip(true);
    Reports reports(shown.slider);
    Click(&shown.slider, shown.slider.PointOf(74));
    EXPECT_EQ(shown.slider.value(), 99);
    // A groove click reports the level first and then the value already snapped. Levels count from
    // 0, so level 2 is the third text.
    EXPECT_EQ(reports.log, QStringList({"level 2", "released 99"}));
    EXPECT_EQ(TipText(), "3");

    // At the current level: no level report, and the visible tip goes.
    reports.log.clear();
    // 90 is 9 from 99 and 41 from 49, so it snaps to where the slider already stands, and the
    // release is not reported either.
    Click(&shown.slider, shown.slider.PointOf(90));
    EXPECT_EQ(shown.slider.value(), 99);
    EXPECT_EQ(reports.log, QStringList());
    EXPECT_TRUE(QTest::qWaitFor([] { return TipText().isEmpty(); }, TimeLimit(2000)));
}

TEST(Slider, DraggedHandleMovesFreelyAndSnapsOnRelease)
{
    Shown shown({"1", "2", "3"});
    Reports reports(shown.slider);
    const QRect handle = shown.slider.Handle();
    // Pressing the centre keeps the grab offset equal to the one PointOf adds, so that the handle
    // follows to the intended value.
    const QPoint ptPress = handle.center();
    const QPoint ptTo = shown.slider.PointOf(60);
    SendMouse(&shown.slider, QEvent::MouseButtonPress, ptPress, Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(shown.slider.isSliderDown());
    // A move event names no button of its own; the held left button is passed in the button state.
    SendMouse(&shown.slider, QEvent::MouseMove, ptTo, Qt::NoButton, Qt::LeftButton);
    const int iUnsnapped = shown.slider.value();
    // A pixel position is turned back into a value, which may round to a neighbour of 60.
    EXPECT_NEAR(iUnsnapped, 60, 1);
    SendMouse(&shown.slider, QEvent::MouseButtonRelease, ptTo, Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(shown.slider.isSliderDown());
    // After a drag the order is the reverse of a groove click: first the released value as
    // dragged, then the level. The value is moved to the scale position 49 as well, since 60 is 11
    // from 49 and 39 from 99.
    EXPECT_EQ(reports.log, QStringList({QString("released %1").arg(iUnsnapped), "level 1"}));
    EXPECT_EQ(shown.slider.value(), 49);
}

TEST(Slider, WithTwoTextsOrFewerTheTipShowsTheNumberAndNothingIsDrawn)
{
    Shown shown({"low", "high"});
    shown.slider.SetShowValueTip(true);
    Click(&shown.slider, shown.slider.PointOf(30));
    // No scale is in force, so the value stays where the click put it and the tip falls back to
    // the number.
    EXPECT_EQ(shown.slider.value(), 30);
    EXPECT_EQ(TipText(), "30");

    shown.slider.SetShowScaleText(false);
    // Taken with the texts switched off; switching them on must give the same picture pixel for
    // pixel.
    const QImage without = shown.slider.grab().toImage();
    shown.slider.SetShowScaleText(true);
    EXPECT_EQ(shown.slider.grab().toImage(), without);

    // Three texts are drawn under the groove, and only when asked to.
    Shown three({"1", "2", "3"});
    const QImage hidden = three.slider.grab().toImage();
    three.slider.SetShowScaleText(true);
    EXPECT_NE(three.slider.grab().toImage(), hidden);
}

// The value tip sits by the slider's own row, at either end of its range: two sliders one row apart, as
// on the camera's picture page, and the tip of the upper one is by it, not by the lower one.
TEST(Slider, TheValueTipSitsByItsOwnRowAtEveryValue)
{
    QWidget window;
    TestSlider upper(Qt::Horizontal, &window);
    TestSlider lower(Qt::Horizontal, &window);
    for (TestSlider* pSlider : {&upper, &lower})
    {
        pSlider->setRange(1, 10);
        pSlider->SetShowValueTip(true);
        pSlider->resize(160, 30);
    }
    upper.move(140, 20);
    lower.move(140, 50);
    window.resize(400, 120);
    window.move(200, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Both rows are turned into screen coordinates, the same ones the tip window's geometry is
    // given in.
    const QRect upperRow(upper.mapToGlobal(QPoint(0, 0)), upper.size());
    const QRect lowerRow(lower.mapToGlobal(QPoint(0, 0)), lower.size());
    // Both ends and a middle value, with a move of the handle before each check.
    for (int iValue : {10, 1, 5})
    {
        SCOPED_TRACE(iValue);
        Click(&upper, upper.PointOf(iValue));
        EXPECT_EQ(upper.value(), iValue);
        // Text that matches also proves that the label exists and is visible, so its geometry can
        // be read next.
        ASSERT_EQ(TipText(), QString::number(iValue));
        const QRect tip = CToolLabel::Instance()->geometry();
        // Centred on its own row, clear of the middle of the next one.
        EXPECT_NEAR(tip.center().y(), upperRow.center().y(), 2);
        EXPECT_LT(tip.bottom(), lowerRow.center().y() - 4)
            << "tip at " << tip.y() << "+" << tip.height() << ", lower row at " << lowerRow.y();
        // Beside the handle, not on it.
        EXPECT_GT(tip.left(), upper.mapToGlobal(upper.Handle().topLeft()).x());
    }
    // The label is shared through Instance(), so a tip left here would still be found by TipText()
    // afterwards.
    CToolTip::HideText();
}

TEST(Slider, VideoSliderWithoutMouseStillTakesWheelAndKeys)
{
    CVideoSlider slider;
    EXPECT_EQ(slider.orientation(), Qt::Horizontal);
    EXPECT_EQ(slider.tickPosition(), QSlider::NoTicks);
    slider.setRange(0, 100);
    slider.resize(200, 24);
    slider.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&slider));
    // Counts the slider's own release report. The click with the mouse enabled must give one, and
    // the count has to stay at one through the disabled part.
    QSignalSpy released(&slider, &CVideoSlider::SliderRelease);
    Click(&slider, QPoint(180, 12));
    EXPECT_GT(slider.value(), 0);
    EXPECT_EQ(released.count(), 1);

    slider.setValue(0);
    slider.SetMouseEnabled(false);
    // Click, double click and a full drag are tried in turn, since they reach the slider through
    // different events.
    Click(&slider, QPoint(180, 12));
    SendMouse(&slider, QEvent::MouseButtonDblClick, QPoint(180, 12), Qt::LeftButton, Qt::LeftButton);
    SendMouse(&slider, QEvent::MouseButtonPress, QPoint(4, 12), Qt::LeftButton, Qt::LeftButton);
    SendMouse(&slider, QEvent::MouseMove, QPoint(150, 12), Qt::NoButton, Qt::LeftButton);
    SendMouse(&slider, QEvent::MouseButtonRelease, QPoint(150, 12), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(slider.value(), 0);
    EXPECT_EQ(released.count(), 1);

    QTest::keyClick(&slider, Qt::Key_Right);
    EXPECT_EQ(slider.value(), 1);
    // 120 is one notch of a usual wheel, turned away from the user, which raises the value.
    QWheelEvent wheel(QPointF(100, 12), QPointF(slider.mapToGlobal(QPoint(100, 12))), QPoint(),
                      QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&slider, &wheel);
    EXPECT_GT(slider.value(), 1);
}

TEST(IntervalSlider, ReleaseSnapsToTheNearestSpeed)
{
    struct Row
    {
        int iAt;
        int iValue;
        int iMultiple;
    };
    // Steps are 16 apart and the reported number is the value divided by 16. 42 is 2.6 steps and
    // becomes 3, or 48; 38 is 2.4 steps and becomes 2, or 32; 8 is exactly half a step and becomes
    // 1, or 16.
    const Row rows[] = {
        {42, 48, 3}, {38, 32, 2}, {56, 64, 4}, // half way goes up
        {96, 96, 6}, {0, 0, 0},   {8, 16, 1},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.iAt);
        CIntervalSlider selector;
        QSignalSpy multiple(&selector, &CIntervalSlider::SetMultiple);
        selector.Slider()->setValue(row.iAt);
        // A release without a press is enough: what is snapped is the value set above, not the
        // mouse position.
        SendMouse(selector.Slider(), QEvent::MouseButtonRelease, QPoint(2, 2), Qt::LeftButton, Qt::NoButton);
        EXPECT_EQ(selector.Slider()->value(), row.iValue);
        ASSERT_EQ(multiple.count(), 1);
        EXPECT_EQ(multiple.at(0).at(0).toInt(), row.iMultiple);
    }
}

TEST(IntervalSlider, ResetKeysAndWheelMoveWithoutSnapping)
{
    CIntervalSlider selector;
    EXPECT_EQ(selector.maximumHeight(), 46);
    EXPECT_EQ(selector.Slider()->objectName(), "m_pSlider");
    EXPECT_EQ(selector.Label()->objectName(), "m_pLabel");
    EXPECT_EQ(selector.Label()->ScaleTexts(), QStringList({"1/8x", "1/4x", "1/2x", "1x", "2x", "4x", "8x"}));
    QSignalSpy multiple(&selector, &CIntervalSlider::SetMultiple);
    selector.Slider()->setValue(90);
    selector.Reset();
    // 48 is three steps of 16, and the text at index 3 is "1x".
    EXPECT_EQ(selector.Slider()->value(), 48);
    QTest::keyClick(selector.Slider(), Qt::Key_Right);
    EXPECT_EQ(selector.Slider()->value(), 49);
    QWheelEvent wheel(QPointF(10, 5), QPointF(10, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(selector.Slider(), &wheel);
    // A multiple of 16 here would mean that the wheel had been snapped like a mouse release.
    EXPECT_NE(selector.Slider()->value() % 16, 0);
    // Setting the value, Reset(), the key and the wheel all change the slider without reporting a
    // speed.
    EXPECT_EQ(multiple.count(), 0);

    // One text is no scale: the old texts stay.
    selector.Label()->SetScaleTexts({"only"});
    EXPECT_EQ(selector.Label()->ScaleTexts().size(), 7);
    // Two texts are enough for this label, although the plain slider needs three before it has a
    // scale.
    selector.Label()->SetScaleTexts({"slow", "fast"});
    EXPECT_EQ(selector.Label()->ScaleTexts(), QStringList({"slow", "fast"}));
}

} // namespace
