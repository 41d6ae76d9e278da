// The device configuration's maintenance dialogs: the remote control, a disk's attribute and the
// firmware upgrade of the Other page at 40 %.
#include "Gallery.h"

#include "InfoMgr/DeviceMgr/CDevice.h"
#include "Pages/Config/CDeviceConfig.h"
#include "Pages/Config/CDeviceLogBackup.h"
#include "Pages/Config/CExportPicture.h"
#include "Pages/Config/CHDDAttribute.h"
#include "Pages/Config/CHDDDrawFrame.h"
#include "Pages/Config/CHDDGroupAttribute.h"
#include "Pages/Config/CNFSSettings.h"
#include "Pages/Config/CRemoteControlSet.h"
#include "Pages/Config/ui_CRemoteControlSet.h"
#include "Pages/Config/ui_DeviceWndConfig.h"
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

QImage ShootRemoteControl(bool bSelfDefined)
{
    static std::unique_ptr<CRemoteControlSet> s_pDialog;
    s_pDialog = std::make_unique<CRemoteControlSet>();
    s_pDialog->SetTitle(QObject::tr("Remote Control Config"));
    if (bSelfDefined)
    {
        Ui::CRemoteControlSet& ui = *s_pDialog->Form();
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

QImage ShootAttribute(int iStorageMode)
{
    static std::unique_ptr<CHDDAttribute> s_pDialog;
    s_pDialog = std::make_unique<CHDDAttribute>();
    s_pDialog->SetTitle(QObject::tr("HDD Attribute Settings"));
    s_pDialog->m_iDiskNumber = 1;
    s_pDialog->m_iGroup = 3;
    s_pDialog->m_byAttribute = 2;
    s_pDialog->m_iStorageMode = iStorageMode;
    s_pDialog->ShowHDDAttribute();
    s_pDialog->show();
    return GrabWithPopups(s_pDialog.get());
}

const GalleryRegistrar s_attribute1("devcfg-hdd-attribute", "group-mode", [] { return ShootAttribute(0); });
const GalleryRegistrar s_attribute2("devcfg-hdd-attribute", "quota-mode", [] { return ShootAttribute(1); });

// The storage sub-dialogs as the HDD and Files pages open them.
template <class D> QImage ShootStorage(std::unique_ptr<D> pDialog, const QString& strTitle)
{
    static std::unique_ptr<QWidget> s_pDialog;
    pDialog->SetTitle(strTitle);
    pDialog->show();
    s_pDialog = std::move(pDialog);
    return GrabWithPopups(s_pDialog.get());
}

QImage ShootNetDisk()
{
    auto pDialog = std::make_unique<CNFSSettings>();
    const std::string strAddress = "192.0.2.40";
    const std::string strPath = "/export/recordings";
    std::copy(strAddress.begin(), strAddress.end(), pDialog->m_aRecord.begin() + 4);
    std::copy(strPath.begin(), strPath.end(), pDialog->m_aRecord.begin() + 4 + 152);
    pDialog->m_aRecord[4 + 128] = 0x01; // port 2049
    pDialog->m_aRecord[4 + 129] = 0x08;
    pDialog->m_aRecord[4 + 148] = 1;
    pDialog->ShowSettings(false);
    return ShootStorage(std::move(pDialog), QObject::tr("Net Disk Settings"));
}

QImage ShootGroups()
{
    auto pDialog = std::make_unique<CHDDGroupAttribute>();
    pDialog->m_iAnalogChannels = 8;
    pDialog->m_aGroupCfg[4] = 1;
    pDialog->m_aGroupCfg[8] = 1;
    for (int i = 0; i < 5; ++i)
        pDialog->m_aGroupCfg[12 + static_cast<size_t>(i)] = 1;
    pDialog->ShowHDDGroupInfo();
    return ShootStorage(std::move(pDialog), QObject::tr("HDD Group Settings"));
}

QImage ShootDrawFrame()
{
    auto pDialog = std::make_unique<CHDDDrawFrame>();
    pDialog->m_aRecord[4] = 30;
    pDialog->ShowSettings();
    return ShootStorage(std::move(pDialog), QObject::tr("Draw Frame Settings"));
}

QImage ShootLogBackup()
{
    auto pDialog = std::make_unique<CDeviceLogBackup>();
    pDialog->LoadBackupDevices();
    return ShootStorage(std::move(pDialog), QObject::tr("Backup Log"));
}

QImage ShootExport()
{
    std::vector<Vexmira::tagRemotePicture> vecPictures(3);
    auto pDialog = std::make_unique<CExportPicture>(
        vecPictures, 3 * 180 * 1024, -1, QStringLiteral("Camera 01"), QStringLiteral("192.0.2.40"));
    pDialog->SetFolder(QStringLiteral("/home/operator/Pictures"));
    return ShootStorage(std::move(pDialog), QObject::tr("Export Picture"));
}

const GalleryRegistrar s_netDisk("devcfg-net-disk", "nas-entry", [] { return ShootNetDisk(); });
const GalleryRegistrar s_groups("devcfg-hdd-groups", "group-1", [] { return ShootGroups(); });
const GalleryRegistrar s_drawFrame("devcfg-draw-frame", "thirty-percent", [] { return ShootDrawFrame(); });
const GalleryRegistrar s_logBackup("devcfg-log-backup", "no-backup-devices", [] { return ShootLogBackup(); });
const GalleryRegistrar s_export("devcfg-export-picture", "three-pictures", [] { return ShootExport(); });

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
        QFile file(strFile);
        if (file.open(QIODevice::WriteOnly))
            file.write(QByteArray(64 * 1024, 'f'));
    }
    static std::unique_ptr<CDeviceConfig> s_pDialog;
    s_pDialog.reset();
    DeviceConfigMaintenanceState::s_iUpgradePollMs = 20;
    QuadrelSim::PauseClock();
    s_pDialog = std::make_unique<CDeviceConfig>(hDevice->GetUserID(), nullptr);
    s_pDialog->SetTitle(QObject::tr("Device Parameters"));
    if (!s_pDialog->ShowDeviceInfo())
        return {};
    Ui::DeviceWndConfig& ui = *s_pDialog->Form();
    s_pDialog->show();
    ui.m_pListWidget->setCurrentRow(CDeviceConfig::ROW_OTHER);
    for (int i = 0; i < ui.m_pTabWidgetOther->count(); ++i)
    {
        if (ui.m_pTabWidgetOther->widget(i)->isAncestorOf(ui.m_ppushButton_Update))
            ui.m_pTabWidgetOther->setCurrentIndex(i);
    }
    ui.m_pcomboBox_Updatefile->clear();
    ui.m_pcomboBox_Updatefile->addItem(strFile);
    ui.m_ppushButton_Update->click();
    QuadrelSim::AdvanceClock(8000);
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
