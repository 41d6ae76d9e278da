// Runs on one screen with device pixel ratio 2.
#include "Public/CBaseDialog.h"
#include "Public/CWarningDlg.h"
#include "support/UiTestSupport.h"

#include <QGuiApplication>
#include <QProgressBar>
#include <QScreen>

#include <gtest/gtest.h>

namespace
{

TEST(AppStyle, DevicePixelRatioTwoDrawsTheBaseDialogWithoutWarnings)
{
    // The later checks multiply sizes by 2 and so hold only at this ratio; on another screen the
    // assertion ends the test here.
    ASSERT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0);
    CWarningCollector warnings;
    CWarningDlg dialog;
    dialog.SetTitle("Snapshot");
    dialog.SetText("The picture was saved.");
    dialog.SetCloseBtnVisible(true);
    dialog.show();
    const QImage img = dialog.grab().toImage();
    QProgressBar bar;
    bar.setValue(40);
    bar.resize(200, 14);
    bar.grab();
    EXPECT_EQ(img.devicePixelRatio(), 2.0);
    EXPECT_EQ(img.size(), dialog.size() * 2);
    // Take() comes after both grabs, so a warning raised while painting the progress bar counts as
    // well as one from the dialog.
    EXPECT_TRUE(CWarningCollector::Take().isEmpty());
    // The title band is dark, the body light.
    const QRgb title = img.pixel(img.width() / 2, 20);
    // pixel() takes device pixels: x = 40 is 20 logical pixels from the left edge.
    const QRgb body = img.pixel(40, img.height() / 2);
    EXPECT_LT(qGray(title), 110);
    EXPECT_GT(qGray(body), 200);
}

} // namespace
