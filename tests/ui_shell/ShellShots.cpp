// Photographs the shell's dialogs and the splash screen as a user meets them (scripts/run-shell-shots.sh):
// DIR/broadcast.png, DIR/broadcast-notice.png, DIR/arming-<tab>.png, DIR/snapshot.png, DIR/splash.png.
#include "Shell/CBroadCastWidget.h"
#include "Shell/CDeviceSetalarm.h"
#include "Shell/CSplashScreen.h"
#include "Shell/DeviceBroadCastModel.h"
#include "ShellTestFixture.h"

#include "Alarm/Core/CAlarmMgr.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "Public/CInformationDlg.h"
#include "Public/SnapShotDialog.h"
#include "Public/Table/CHeaderView.h"
#include "Public/Table/CTableView.h"
#include "WalluxBridge/CWalluxBridge.h"
#include "support/WaitTestSupport.h"

#include <QDir>
#include <QLinearGradient>
#include <QPainter>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace Vexmira;

namespace
{

QString ShotsDir()
{
    // The default applies only when the variable is unset; a variable set to nothing yields an
    // empty folder name.
    return qEnvironmentVariable("VX_SHOTS_DIR", QDir::tempPath() + "/vx-shell-shots");
}

void Save(QWidget* pWidget, const QString& strName)
{
    DeliverQueuedEvents(); // the page lays itself out
    // An expectation rather than an assertion, so one picture that cannot be written is reported
    // by name and the later ones are still taken.
    EXPECT_TRUE(pWidget->grab().save(ShotsDir() + "/" + strName + ".png")) << strName.toStdString();
}

class ShellShots : public CShellFixture
{
};

TEST_F(ShellShots, Photograph)
{
    // Saving a pixmap does not create folders, so this must come before the first Save; a failure
    // here shows up as failed saves.
    QDir().mkpath(ShotsDir());
    AddWorldEncoder("192.0.2.41", true);
    AddWorldEncoder("192.0.2.42", true);
    // No audio means no analog channels and no alarm inputs either, so the broadcast dialog also
    // meets a device of that kind.
    AddWorldEncoder("192.0.2.43", false);
    AddByAddress("Entrance DVR", "192.0.2.41");
    AddByAddress("Parking lot DVR", "192.0.2.42");
    AddByAddress("Lobby camera (no audio)", "192.0.2.43");
    AddNVR("Main recorder", "192.0.2.50");
    CSingleton<CAlarmMgr>::GetInstance()->Init();
    CSingleton<CWalluxBridge>::GetInstance()->SetLibraryFile(VX_FAKE_WALLUX);
    // The models are rebuilt from what the managers hold at this moment, so this follows the last
    // device and recorder added.
    BuildModels();

    {
        CBroadCastWidget dialog;
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        auto* pHeader = qobject_cast<CHeaderView*>(dialog.View()->header());
        // A header view takes its mouse events on its viewport, and the check box is painted
        // there, not a child widget; hence the click at the centre of its rectangle.
        QTest::mouseClick(pHeader->viewport(), Qt::LeftButton, {}, pHeader->CheckBoxRect().center());
        Save(&dialog, "broadcast");
        // The notice is optional: with none open, no broadcast-notice picture is written and the
        // test does not fail.
        if (CInformationDlg* pNotice = CInformationDlg::Current())
            Save(pNotice, "broadcast-notice");
        pHeader = qobject_cast<CHeaderView*>(dialog.View()->header());
        QTest::mouseClick(pHeader->viewport(), Qt::LeftButton, {}, pHeader->CheckBoxRect().center());
    }
    {
        CAlarmMgr* pAlarms = CSingleton<CAlarmMgr>::GetInstance();
        // Armed before the dialog is constructed, so that its pages open with an armed device to
        // show.
        pAlarms->ArmDevice(Manager()->GetDeviceByName("Parking lot DVR"));
        CDeviceSetalarm dialog;
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        for (int i = 0; i < 3; ++i)
        {
            // The index becomes part of the file name, giving arming-0 to arming-2. A tab widget
            // ignores an index it does not have, so with fewer tabs the previous page would be
            // photographed again.
            dialog.Tabs()->setCurrentIndex(i);
            Save(&dialog, QStringLiteral("arming-%1").arg(i));
        }
        dialog.reject();
        // Pairs with the Init near the top, and the library path set there is emptied as well.
        pAlarms->Fini();
        CSingleton<CWalluxBridge>::GetInstance()->SetLibraryFile(std::string());
    }
    {
        QImage picture(1280, 720, QImage::Format_RGB32);
        QPainter painter(&picture);
        QLinearGradient gradient(0, 0, 1280, 720);
        gradient.setColorAt(0, QColor(40, 90, 150));
        gradient.setColorAt(1, QColor(200, 170, 90));
        // A new QImage has undefined pixels; filling the whole rectangle gives each one a value
        // before the text is drawn.
        painter.fillRect(picture.rect(), gradient);
        painter.setPen(Qt::white);
        painter.setFont(QFont("DejaVu Sans", 48));
        painter.drawText(picture.rect(), Qt::AlignCenter, "Entrance 2026-12-14 04:00:00");
        // Painting has to be finished before the image is written; the .jpg suffix below selects
        // the format.
        painter.end();
        const QString strPath = m_strAppDir.c_str() + QStringLiteral("/snapshot.jpg");
        ASSERT_TRUE(picture.save(strPath));
        auto* pDialog = new SnapShotDialog;
        pDialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(pDialog));
        pDialog->SetFilePath(strPath);
        Save(pDialog, "snapshot");
        pDialog->close();
    }
    {
        CSplashScreen splash(QPixmap(":/images/Loading_bg_English.png"));
        splash.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&splash));
        splash.OnShowMessage(CSplashScreen::InitClientText(6, 15));
        splash.OnShowVersionMessage(QStringLiteral("Version 1.0.0"));
        Save(&splash, "splash");
    }
}

} // namespace
