// The device configuration's maintenance dialogs: the remote control and the firmware upgrade of the
// Other page at 40 %.
#include "Gallery.h"

#include "InfoMgr/DeviceMgr/CDevice.h"
#include "Pages/Config/DevicePages/CDeviceConfig.h"
#include "Pages/Config/DevicePages/DeviceWndConfigForm.h"
#include "Pages/Config/Services/CRemoteControlSet.h"
#include "Pages/Config/Services/ui_CRemoteControlSet.h"
#include "Public/CPathComboBox.h"

#include <quadrel/Quadrel.h>
#include <quadrel/SimControl.h>

#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <memory>

namespace
{

// Renders the device configuration's maintenance dialogs as gallery pictures: the remote control
// form in two states and an upgrade held partway. The dialogs live in function statics; the remote
// control one stays until the next shot replaces it, while the upgrade one is destroyed once its
// picture is taken. The upgrade shot drives the real button against a simulated recorder, with the
// world clock paused before the dialog is built, so the picture depends on simulated time and not
// on the machine's speed.
QImage ShootRemoteControl(bool bSelfDefined)
{
    static std::unique_ptr<CRemoteControlSet> s_pDialog;
    s_pDialog = std::make_unique<CRemoteControlSet>();
    s_pDialog->SetTitle(QObject::tr("Remote Control Config"));
    if (bSelfDefined)
    {
        Ui::CRemoteControlSet& ui = *s_pDialog->Form();
        // The last entry is found by count, so the choice holds when entries are added before it;
        // the typed 45 goes in after the choice.
        ui.m_pcomboBoxDelayTime->setCurrentIndex(ui.m_pcomboBoxDelayTime->count() - 1);
        ui.m_plineEditDelayTime->setText("45");
        ui.m_pcomboBoxStudyType->setCurrentIndex(1);
        ui.m_pcomboBoxStudy->setCurrentIndex(4);
    }
    s_pDialog->show();
    return GrabWithPopups(s_pDialog.get());
}

const GalleryRegistrar s_remote1("devcfg-remote-control", "default",
                                 [] { return ShootRemoteControl(false); });
const GalleryRegistrar s_remote2("devcfg-remote-control", "self-defined-delay-door-detector",
                                 [] { return ShootRemoteControl(true); });

// The dialog of a recorder with an upgrade running, polled on a stopped world clock to 40 %.
QImage ShootUpgrade()
{
    int iWorldId = -1;
    const auto hDevice =
        GalleryWorldEncoder("Warehouse recorder", "192.0.2.95", "GALLERY-UPGRADE", 4, &iWorldId, 196);
    if (hDevice.IsEmpty())
        return {};
    static QTemporaryDir s_dir;
    const QString strFile = s_dir.filePath("recorder firmware.dav");
    {
        // The inner scope closes the file, so all 64 * 1024 = 65536 bytes are written out before
        // the upgrade opens it.
        QFile file(strFile);
        if (file.open(QIODevice::WriteOnly))
            file.write(QByteArray(64 * 1024, 'f'));
    }
    static std::unique_ptr<CDeviceConfig> s_pDialog;
    s_pDialog.reset();
    // Set before the dialog exists, so that its polls come quickly in real time while the world
    // clock stands still.
    DeviceConfigMaintenanceState::s_iUpgradePollMs = 20;
    QuadrelSim::PauseClock();
    s_pDialog = std::make_unique<CDeviceConfig>(hDevice->GetUserID(), nullptr);
    s_pDialog->SetTitle(CDeviceConfig::tr("Device Parameters"));
    if (!s_pDialog->ShowDeviceInfo())
        return {};
    Ui::DeviceWndConfig& ui = *s_pDialog->Form();
    s_pDialog->show();
    ui.m_pListWidget->setCurrentRow(CDeviceConfig::ROW_OTHER);
    // The tab is found by the button it holds rather than by a fixed index, so reordering the tabs
    // does not break the shot.
    for (int i = 0; i < ui.m_pTabWidgetOther->count(); ++i)
    {
        if (ui.m_pTabWidgetOther->widget(i)->isAncestorOf(ui.m_ppushButton_Update))
            ui.m_pTabWidgetOther->setCurrentIndex(i);
    }
    ui.m_pcomboBox_Updatefile->clear();
    ui.m_pcomboBox_Updatefile->addItem(strFile);
    ui.m_ppushButton_Update->click();
    QuadrelSim::AdvanceClock(8000);
    // The bar follows by polling, so advancing the clock is not enough: the wait runs until a poll
    // has brought the value to 40 or more. The lambda refers to the dialog's form, which must stay
    // alive until then.
    GalleryWaitFor([&ui] { return ui.m_pprogressBar_Update->value() >= 40; });
    const QImage shot = GrabWithPopups(s_pDialog.get());
    // Gone before the pages after this one change the world: its upgrade handle closes with it.
    s_pDialog.reset();
    QuadrelSim::ResumeClock();
    DeviceConfigMaintenanceState::s_iUpgradePollMs = 1000;
    return shot;
}

const GalleryRegistrar s_upgrade("devcfg-upgrade", "at-40-percent", &ShootUpgrade);

} // namespace
