/*
 * Checks a button that opens a small volume panel: where the panel appears on a 1920 by 1080
 * screen, which volume it shows, who decides whether sound is on, and how a second click closes
 * it. The Placed fixture puts the button at an exact screen position. The volume itself lives in
 * the single CSoundControler instance, so a value set by one test is still there for the next.
 */
#include "Public/CVolumeButton.h"
#include "Public/CVolumeWidget.h"
#include "Public/FitRectToScreen.h"

#include "Alarm/Core/CSoundControler.h"

#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include "WidgetTestSupport.h"
#include "support/TimeLimitTestSupport.h"
#include "support/WaitTestSupport.h"

#include <gtest/gtest.h>

namespace
{

using Vexmira::CSoundControler;

// A 30 by 30 volume button in a window of its own at a place on the 1920 by 1080 screen.
struct Placed
{
    explicit Placed(const QPoint& pt, int iSize = 30)
    {
        // Without a window frame, nothing but the button takes up room at the chosen point.
        host.setWindowFlags(Qt::FramelessWindowHint);
        host.setGeometry(QRect(pt, QSize(iSize, iSize)));
        button.setGeometry(0, 0, iSize, iSize);
        host.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&host));
    }
    // Must stay declared before the button, its child: the button is then destroyed first and
    // leaves its parent, which would otherwise try to delete a member.
    QWidget host;
    CVolumeButton button{&host};
};

TEST(VolumeButton, PanelPlacement)
{
    struct Row
    {
        const char* name;
        QPoint ptButton;
        int iSize;
        QPoint ptPanel;
    };
    // The panel is 27 by 128. Above a button of 30 at (900, 500) it starts at x 900 + (30 - 27) /
    // 2 = 901 and y 500 - 128 = 372. At x 1900 it would start at 1901 and end at 1927, so it moves
    // to 1892. A button of 20 at x 0 would give a negative x, which becomes 0.
    const Row rows[] = {
        {"centred above the button", {900, 500}, 30, {901, 372}},
        {"near the right edge, still on the screen", {1890, 500}, 30, {1891, 372}},
        // Would run past 1919: moved to end one pixel inside the right edge.
        {"at the right edge", {1900, 500}, 30, {1892, 372}},
        // No room above: below the button instead of cut off.
        {"at the top", {900, 0}, 30, {901, 30}},
        {"at the bottom", {900, 1050}, 30, {901, 922}},
        {"at the left edge", {0, 500}, 20, {0, 372}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        Placed placed(row.ptButton, row.iSize);
        placed.button.ShowPopup();
        CVolumeWidget* pPanel = placed.button.Popup();
        EXPECT_TRUE(pPanel->isVisible());
        EXPECT_EQ(pPanel->size(), QSize(27, 128));
        EXPECT_EQ(pPanel->pos(), row.ptPanel);
    }
}

TEST(VolumeButton, FitRectToScreen)
{
    QWidget widget;
    struct Row
    {
        QRect rect;
        QPoint ptFitted;
    };
    // Both directions are corrected in one call: (1910, 1070) becomes (1892, 951). A negative y
    // only becomes 0 here, so the step to below the button in the placement test is made by
    // ShowPopup.
    const Row rows[] = {
        {{100, 100, 27, 128}, {100, 100}},         {{1900, 100, 27, 128}, {1919 - 27, 100}},
        {{100, 1000, 27, 128}, {100, 1079 - 128}}, {{-5, -9, 27, 128}, {0, 0}},
        {{1910, 1070, 27, 128}, {1892, 951}},
    };
    for (const Row& row : rows)
    {
        EXPECT_EQ(FitRectToScreen(row.rect, &widget).topLeft(), row.ptFitted)
            << row.rect.x() << "," << row.rect.y();
    }
}

TEST(VolumeButton, OpeningShowsTheControllersVolumeQuietly)
{
    struct Row
    {
        bool bSet;
        uint16_t usVolume;
    };
    // The first row reads the starting volume of 32767, so it has to run before anything in the
    // process sets another one. The last row leaves the volume at 0.
    const Row rows[] = {{false, 32767}, {true, 1234}, {true, 65535}, {true, 0}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.usVolume);
        if (row.bSet)
        {
            CSoundControler::GetInstance()->SetVolume(row.usVolume);
        }
        EXPECT_EQ(CSoundControler::GetInstance()->GetVolume(), row.usVolume);
        Placed placed({900, 500});
        // The spy is in place before the panel opens, so a signal caused merely by loading the
        // volume into the slider would be caught.
        QSignalSpy changed(&placed.button, &CVolumeButton::SignalVolumeValueChanged);
        placed.button.ShowPopup();
        EXPECT_EQ(placed.button.Popup()->GetValue(), row.usVolume);
        EXPECT_EQ(changed.count(), 0);
    }
}

TEST(VolumeButton, SoundOnAndOffIsTheOwnersDecision)
{
    Placed placed({900, 500});
    placed.button.ShowPopup();
    QSlider* pSlider = placed.button.Popup()->Slider();
    QSignalSpy opened(&placed.button, &CVolumeButton::SignalVoiceOpened);
    QSignalSpy changed(&placed.button, &CVolumeButton::SignalVolumeValueChanged);
    // Sound starts off, and until it is on the slider takes no input.
    EXPECT_FALSE(pSlider->isEnabled());
    Click(pSlider, QPoint(10, 10));
    EXPECT_EQ(changed.count(), 0);

    placed.button.Popup()->SoundButton()->click();
    ASSERT_EQ(opened.count(), 1);
    EXPECT_TRUE(opened.at(0).at(0).toBool());
    // The click only asks for sound. The state stays off until the owner answers with
    // SetEnabled(true).
    EXPECT_FALSE(placed.button.IsSoundOn());

    placed.button.SetEnabled(true);
    EXPECT_TRUE(pSlider->isEnabled());
    pSlider->setValue(40000);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 40000);
    placed.button.Popup()->SoundButton()->click();
    // The request is the opposite of the present state: true while sound was off, false now that
    // it is on.
    EXPECT_FALSE(opened.at(1).at(0).toBool());

    const QIcon icon(":/images/public/TreeView/camera.png");
    // One call has to leave an icon on both the button and the sound button in its panel.
    placed.button.SetIcon(icon);
    EXPECT_FALSE(placed.button.icon().isNull());
    EXPECT_FALSE(placed.button.Popup()->SoundButton()->icon().isNull());
}

TEST(VolumeButton, ClickOnTheButtonClosesTheOpenPanelWithoutReopeningIt)
{
    Placed placed({900, 500});
    WindowClick(&placed.button, QPoint(15, 15));
    CVolumeWidget* pPanel = placed.button.Popup();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pPanel->isVisible(); }, TimeLimit(1000)));
    WindowClick(&placed.button, QPoint(15, 15));
    // Watches for 100 ms, so a panel that closed and came back a moment later would fail too.
    EXPECT_TRUE(StaysFalseFor([&] { return pPanel->isVisible(); }, 100));
    // With this attribute Qt does not pass the press that closes a popup on to the widget below,
    // so the button does not take it as a new click.
    EXPECT_TRUE(pPanel->testAttribute(Qt::WA_NoMouseReplay));
    // Hiding the button hides its panel.
    placed.button.ShowPopup();
    placed.button.hide();
    EXPECT_FALSE(pPanel->isVisible());
}

} // namespace
