// The zoom buttons of both time lines as an operator presses them: the plus shows a shorter stretch of
// time one step per press, the minus a longer one, and each says what it does.
#include "TimelineTestSupport.h"

#include "Public/CPushButton.h"
#include "Public/TimeLine/CChartView.h"
#include "Public/TimeLine/CMultiChartView.h"
#include "Public/TimeLine/CMultiTimeSlider.h"
#include "Public/TimeLine/CTimeSlider.h"

#include <QIcon>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

bool SamePicture(const QIcon& icon, const char* pszFile, const QSize& size)
{
    return icon.pixmap(size).toImage() == QIcon(pszFile).pixmap(size).toImage();
}

template <typename Slider> void CheckZoomButtons(Slider& slider, const char* pszPlus, const char* pszMinus)
{
    CChartFrame* pView = slider.View();
    CPushButton* pPlus = pView->ZoomOutButton();
    CPushButton* pMinus = pView->ZoomInButton();
    const QSize size = pPlus->size();
    EXPECT_TRUE(SamePicture(pPlus->icon(), pszPlus, size))
        << "the button that shows less time carries the plus";
    EXPECT_TRUE(SamePicture(pMinus->icon(), pszMinus, size));
    EXPECT_EQ(pPlus->toolTip(), "Zoom in");
    EXPECT_EQ(pMinus->toolTip(), "Zoom out");

    // A whole day: the minus has nothing longer to show, the plus halves it.
    ASSERT_EQ(WindowWidth(pView), 86400);
    QTest::mouseClick(pMinus, Qt::LeftButton);
    EXPECT_EQ(WindowWidth(pView), 86400);
    QTest::mouseClick(pPlus, Qt::LeftButton);
    EXPECT_EQ(WindowWidth(pView), 43200) << "one step per press";
    QTest::mouseClick(pMinus, Qt::LeftButton);
    EXPECT_EQ(WindowWidth(pView), 86400);
}

TEST(TimelineZoomButtons, PlusZoomsInAndMinusZoomsOutOnTheMultiRowLine)
{
    CMultiTimeSlider slider;
    slider.resize(933, 126);
    slider.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&slider));
    slider.SetDate(Day);
    CheckZoomButtons(slider, ":/images/public/Timeslider/MultiZoomin.png",
                     ":/images/public/Timeslider/MultiZoomout.png");
}

TEST(TimelineZoomButtons, PlusZoomsInAndMinusZoomsOutOnTheSingleLine)
{
    CTimeSlider slider;
    slider.resize(600, 60);
    slider.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&slider));
    slider.SetDate(Day);
    // The buttons show on the large display, as the playback page shows it.
    slider.ShowMaxsize();
    CheckZoomButtons(slider, ":/images/public/Timeslider/zoomin.png",
                     ":/images/public/Timeslider/zoomout.png");
}

} // namespace
