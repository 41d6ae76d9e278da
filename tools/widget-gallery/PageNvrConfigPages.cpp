// The NVR configuration dialog's schedule copy dialog, its HDD page while a disk formats and each of
// its pages.
#include "Gallery.h"

#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "Pages/Config/NvrPages/CNVRConfig.h"
#include "Pages/Config/NvrPages/NVRScheCopy.h"
#include "Public/Table/CTableView.h"

#include <quadrel/Quadrel.h>
#include <quadrel/SimControl.h>

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>

namespace
{

// The gallery's NVR of the simulated world, logged in; its login id, -1 when it cannot log in.
int32_t GalleryNVRLogin()
{
    PrepareGallerySite(true);
    QDR_Init();
    auto* pNVRs = Vexmira::CSingleton<Vexmira::CNVRMgr>::GetInstance();
    // A name of its own: the NVR page's shots list a "Main NVR" the world has no device for.
    auto hNVR = pNVRs->GetNVRByName("Archive NVR");
    if (hNVR.IsEmpty())
    {
        QuadrelSim::DeviceSetup setup;
        setup.kind = QuadrelSim::DeviceKind::NVR;
        setup.address = "192.0.2.130";
        setup.port = 8000;
        setup.serial = "GALLERY-NVR-CFG";
        setup.users.push_back({"admin", "12345"});
        setup.diskCount = 3;
        QuadrelSim::AddDevice(setup);
        hNVR = pNVRs->AddNVRByAddress("Archive NVR", "192.0.2.130", 8000, "admin", "12345");
    }
    if (hNVR.IsEmpty() || !(hNVR->IsLogin() || hNVR->Login()))
        return -1;
    return hNVR->GetUserID();
}

QImage ShootScheduleCopy()
{
    NVRScheCopy dialog;
    dialog.SetTitle(NVRScheCopy::tr("Copy to"));
    for (int i = 2; i <= 8; ++i)
        dialog.AppendChannel(QStringLiteral("IP Camera%1").arg(i, 2, 10, QLatin1Char('0')), 31 + i);
    dialog.Table()->SetItemCheckState(1, 0, true);
    dialog.Table()->SetItemCheckState(2, 0, true);
    return GrabWithPopups(&dialog);
}
const GalleryRegistrar s_scheduleCopy("nvrcfg", "schedule-copy", &ShootScheduleCopy);

// The first disk at 40 %: the dialog waits, disabled, for the format to end.
QImage ShootFormat()
{
    CNVRConfig dialog;
    dialog.SetTitle(QCoreApplication::translate("CNVRManage", "NVR Parameters"));
    dialog.SetUserID(GalleryNVRLogin());
    if (!dialog.ShowDeviceInfo())
        return {};
    const auto child = [&dialog]<class T>(T*, const char* pszName)
    { return dialog.findChild<T*>(QString::fromLatin1(pszName)); };
    child(static_cast<QListWidget*>(nullptr), "m_pListWidget")->setCurrentRow(CNVRConfig::ROW_HDD);
    CTableView* pDisks = child(static_cast<CTableView*>(nullptr), "m_pHDDTreeView");
    if (pDisks->GetRowCount() > 0)
        pDisks->SetItemCheckState(0, 0, true);
    child(static_cast<QProgressBar*>(nullptr), "m_pHDDProgressBar")->setValue(40);
    child(static_cast<QLabel*>(nullptr), "m_pLabelFormatHDDNo")
        ->setText(CNVRConfig::tr("Formatting HDD ") + QStringLiteral("1"));
    child(static_cast<QPushButton*>(nullptr), "m_pHDDFromatBtn")->setEnabled(false);
    dialog.setEnabled(false);
    return GrabWithPopups(&dialog);
}
const GalleryRegistrar s_format("nvrcfg", "format", &ShootFormat);

} // namespace

namespace
{

// The NVR configuration dialog with one page of its list in front, for the fit audit.
QImage ShootNvrPage(int iRow)
{
    CNVRConfig dialog;
    dialog.SetTitle(QCoreApplication::translate("CNVRManage", "NVR Parameters"));
    dialog.SetUserID(GalleryNVRLogin());
    if (!dialog.ShowDeviceInfo())
        return {};
    auto* pList = dialog.findChild<QListWidget*>(QStringLiteral("m_pListWidget"));
    const QListWidgetItem* pItem = pList->item(iRow);
    if (pItem == nullptr || pItem->isHidden())
        return {};
    dialog.show();
    pList->setCurrentRow(iRow);
    return GrabWithPopups(&dialog);
}

const struct
{
    const char* pszState;
    int iRow;
} kNvrPages[] = {
    {"status", CNVRConfig::ROW_STATUS},    {"general", CNVRConfig::ROW_GENERAL},
    {"channels", CNVRConfig::ROW_CHANNEL}, {"schedule", CNVRConfig::ROW_SCHEDULE},
    {"network", CNVRConfig::ROW_NETWORK},  {"user", CNVRConfig::ROW_USER},
    {"hdd", CNVRConfig::ROW_HDD},          {"exception", CNVRConfig::ROW_EXCEPTION},
    {"files", CNVRConfig::ROW_FILES},      {"log", CNVRConfig::ROW_LOG},
};

const bool s_nvrPages = []
{
    for (const auto& page : kNvrPages)
        GalleryRegistrar("nvrcfg-pages", page.pszState, [iRow = page.iRow] { return ShootNvrPage(iRow); });
    return true;
}();

} // namespace
