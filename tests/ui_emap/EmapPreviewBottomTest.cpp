/*
 * Checks the button bar laid over the bottom of a preview window. The bar is made hidden at a
 * small starting size, then stretched across a 400 by 300 parent, so that layout, tool tips, icons
 * and the zoom highlight can be read from the widgets themselves.
 */
#include "Emap/CEMapPreviewBottom.h"

#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace
{

// Renders both icons at 20 by 20 and compares the pixels, since QIcon has no equality operator.
bool SameIcon(const QIcon& icon, const char* pszPath)
{
    return icon.pixmap(20, 20).toImage() == QIcon(QString::fromLatin1(pszPath)).pixmap(20, 20).toImage();
}

TEST(EmapPreviewBottom, StartsHiddenWithItsSevenButtonsRightAligned)
{
    QWidget video;
    video.resize(400, 300);
    video.show();
    CEMapPreviewBottom bar(&video);
    EXPECT_FALSE(bar.isVisible());
    EXPECT_EQ(bar.size(), QSize(44, 28));
    const QList<QToolButton*> buttons = {bar.m_pBtnSnapshot, bar.m_pBtnRecord, bar.m_pBtnVoiceTalk,
                                         bar.m_pBtnEZoom,    bar.m_pBtnPTZ,    bar.m_pBtnStreamConfig,
                                         bar.m_pBtnSound};
    const QStringList tips = {"Snapshot", "Record",           "Voice Talk", "Digital Zoom",
                              "PTZ",      "Camera Configure", "Voice"};
    // Full width along the parent's bottom edge: 272 + 28 = 300.
    bar.setGeometry(0, 272, 400, 28);
    bar.show();
    bar.UpdateLayout();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&video));
    // Half of the bar's 400; moved on to each button's x in turn, so one comparison covers both
    // side and order.
    int iLastX = 200;
    for (int i = 0; i < buttons.size(); ++i)
    {
        EXPECT_EQ(buttons[i]->toolTip(), tips[i]);
        EXPECT_EQ(buttons[i]->size(), QSize(25, 25)) << i;
        EXPECT_TRUE(buttons[i]->isVisible()) << i;
        // Nothing on the left: the row starts past the middle and keeps the table's order.
        EXPECT_GT(buttons[i]->x(), iLastX) << i;
        iLastX = buttons[i]->x();
    }
    EXPECT_TRUE(SameIcon(bar.m_pBtnSound->icon(), ":/images/public/Volume/CloseSound.png"));
    EXPECT_TRUE(SameIcon(bar.m_pBtnSnapshot->icon(), ":/images/MainView/Preview/snapshot.png"));
    bar.SetEZoomOn(true);
    EXPECT_TRUE(bar.m_pBtnEZoom->property("active").toBool());
    bar.SetEZoomOn(false);
    EXPECT_FALSE(bar.m_pBtnEZoom->property("active").toBool());
}

} // namespace
