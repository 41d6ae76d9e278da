// The NVR and stream-media server dialogs: adding and changing an NVR, a batch of found NVRs, and a
// server's entry and configuration.
#include "Gallery.h"

#include "InfoMgr/CSMSMgr.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "Pages/Devices/CAddNvrDialog.h"
#include "Pages/Devices/CAddSMSDlg.h"
#include "Pages/Devices/CSMSConfigDlg.h"
#include "Public/Model/CModelMgr.h"
#include "Public/Model/CTempSettings.h"
#include "Public/Table/CTableView.h"

#include <quadrel/Quadrel.h>
#include <quadrel/SimControl.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

#include <cstring>

namespace
{

// Looks a line edit up by its object name. The result is null when the dialog has no such child,
// and the callers here use it unchecked, so the names they pass must match the dialogs' own.
QLineEdit* Field(QWidget& dialog, const char* pszName)
{
    return dialog.findChild<QLineEdit*>(QString::fromLatin1(pszName));
}

// The gallery's stream-media server, answering at its address.
Vexmira::CHandle<Vexmira::CSMS> GalleryServer()
{
    // The site comes first, because the lookup by name below runs against it.
    PrepareGallerySite(true);
    QDR_Init();
    auto* pServers = Vexmira::CSingleton<Vexmira::CSMSMgr>::GetInstance();
    auto hSMS = pServers->GetSMSByName("Media server");
    // Both configuration pages call this, so a server already in the list is handed back and
    // neither the simulated device nor the entry is added twice.
    if (!hSMS.IsEmpty())
        return hSMS;
    QuadrelSim::DeviceSetup setup;
    setup.kind = QuadrelSim::DeviceKind::StreamServer;
    setup.address = "192.0.2.150";
    setup.port = 554;
    // The simulated server goes in with the address and port that the entry below names, so that
    // the entry has something to reach.
    QuadrelSim::AddDevice(setup);
    hSMS = pServers->AddSMS("Media server", "192.0.2.150", 554);
    // Needed only on this path: the list has just changed, and the shared models are rebuilt from
    // it before a dialog reads them.
    Vexmira::CSingleton<CModelMgr>::GetInstance()->Rebuild();
    return hSMS;
}

QImage ShootAdd()
{
    PrepareGallerySite(true);
    // The login is remembered before the dialog is built, so that it is already there when the
    // dialog fills its fields. It is cleared again only after the picture is taken, which keeps it
    // out of later shots.
    Vexmira::CSingleton<CTempSettings>::GetInstance()->RememberNVRLogin("admin", "remembered");
    CAddNvrDialog dialog(Vexmira::CHandle<Vexmira::CNVR>(), nullptr);
    dialog.SetTitle(CAddNvrDialog::tr("Add NVR"));
    dialog.SetOkBtnText(CAddNvrDialog::tr("Add"));
    Field(dialog, "m_pNickNameLEdit")->setText("Annex NVR");
    Field(dialog, "m_pIpLEdit")->setText("192.0.2.33");
    const QImage image = GrabWithPopups(&dialog);
    CTempSettings::Clear();
    return image;
}
const GalleryRegistrar s_add("nvr", "add", &ShootAdd);

QImage ShootModify()
{
    PrepareGallerySite(true);
    auto* pNVRs = Vexmira::CSingleton<Vexmira::CNVRMgr>::GetInstance();
    auto hNVR = pNVRs->GetNVRByName("Main NVR");
    // An NVR left by an earlier page under this name is reused, so the address and login given
    // here count only when none was found.
    if (hNVR.IsEmpty())
        hNVR = pNVRs->AddNVRByAddress("Main NVR", "192.0.2.30", 8000, "admin", "stored-secret");
    // The handle of an existing NVR goes in here, where the adding pages pass an empty one.
    CAddNvrDialog dialog(hNVR, nullptr);
    dialog.SetTitle(CAddNvrDialog::tr("Connection Settings"));
    dialog.SetOkBtnText(CAddNvrDialog::tr("Modify"));
    return GrabWithPopups(&dialog);
}
const GalleryRegistrar s_modify("nvr", "modify", &ShootModify);

QImage ShootBatch()
{
    PrepareGallerySite(true);
    CAddNvrDialog dialog(Vexmira::CHandle<Vexmira::CNVR>(), nullptr);
    dialog.SetTitle(CAddNvrDialog::tr("Add NVR"));
    dialog.SetOkBtnText(CAddNvrDialog::tr("Add"));
    PEXD_DEVICE_INFO first{};
    std::strcpy(first.szIPv4Address, "192.0.2.30");
    first.iPort = 8000;
    first.byValid = 1;
    // The copy takes over port 8000 and the valid mark. Only the address is then overwritten, so
    // the two rows differ in nothing else.
    PEXD_DEVICE_INFO second = first;
    std::strcpy(second.szIPv4Address, "192.0.2.33");
    dialog.SetBatchMode();
    dialog.SetBatchDevices({first, second});
    Field(dialog, "m_pUserNameLEdit")->setText("admin");
    return GrabWithPopups(&dialog);
}
const GalleryRegistrar s_batch("nvr", "batch", &ShootBatch);

QImage ShootSMSAdd()
{
    PrepareGallerySite(true);
    CAddSMSDlg dialog(Vexmira::CHandle<Vexmira::CSMS>(), nullptr);
    dialog.SetTitle(CAddSMSDlg::tr("Add Stream Media Server"));
    dialog.SetOkBtnText(CAddSMSDlg::tr("Add"));
    Field(dialog, "m_pNickLEdit")->setText("Relay");
    Field(dialog, "m_pIpLEdit")->setText("192.0.2.51");
    return GrabWithPopups(&dialog);
}
const GalleryRegistrar s_smsAdd("sms", "add", &ShootSMSAdd);

QImage ShootConfigPorts()
{
    // The dialog is new for each shot while the server behind it is shared. It is taken as it
    // opens, with no tab chosen.
    CSMSConfigDlg dialog(GalleryServer(), nullptr);
    return GrabWithPopups(&dialog);
}
const GalleryRegistrar s_configPorts("sms", "config-ports", &ShootConfigPorts);

QImage ShootConfigCameras()
{
    CSMSConfigDlg dialog(GalleryServer(), nullptr);
    dialog.findChild<QTabWidget*>("m_ptabWidget")->setCurrentIndex(1);
    // The first group with cameras.
    auto* pGroups = dialog.findChild<QComboBox*>("m_pcombGroup");
    auto* pCameras = dialog.findChild<CTableView*>("m_ptableCamera");
    // Choosing a group must fill the table within the call, since no events are run between the
    // steps. The loop ends at the first group that leaves rows. If the table has rows from the
    // start, the combo box is not touched; if no group has cameras, the last one stays chosen.
    for (int i = 0; i < pGroups->count() && pCameras->GetRowCount() == 0; ++i)
        pGroups->setCurrentIndex(i);
    // With no rows there is nothing to tick, and the empty table is shot as it is.
    if (pCameras->GetRowCount() > 0)
        pCameras->SetItemCheckState(0, 0, true);
    return GrabWithPopups(&dialog);
}
const GalleryRegistrar s_configCameras("sms", "config-cameras", &ShootConfigCameras);

} // namespace
