// The NVR management list, as the camera settings page opens it in a dialog.
#include "Gallery.h"

#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "Pages/Devices/CNVRManage.h"
#include "Public/CBaseDialog.h"
#include "Public/Model/CModelMgr.h"
#include "Public/Model/NVRModel.h"

#include <quadrel/Quadrel.h>
#include <quadrel/SimControl.h>

#include <string>

namespace
{

// An NVR of the simulated world on the site and in the shared NVR list, added on first use.
void AddGalleryNVR(const std::string& strName, const std::string& strAddress, const std::string& strSerial)
{
    auto* pNVRs = Vexmira::CSingleton<Vexmira::CNVRMgr>::GetInstance();
    if (!pNVRs->GetNVRByName(strName).IsEmpty())
        return;
    QuadrelSim::DeviceSetup setup;
    setup.kind = QuadrelSim::DeviceKind::NVR;
    setup.name = strName;
    setup.address = strAddress;
    setup.port = 8000;
    setup.serial = strSerial;
    setup.users.push_back({"admin", "12345"});
    QuadrelSim::AddDevice(setup);
    const auto hNVR = pNVRs->AddNVRByAddress(strName, strAddress, 8000, "admin", "12345");
    if (auto* pModel = qobject_cast<NVRModel*>(
            Vexmira::CSingleton<CModelMgr>::GetInstance()->GetModel(CModelMgr::NVRModelKey)))
        pModel->AddNVR(hNVR);
    if (!hNVR.IsEmpty())
        hNVR->Login();
}

QImage ShootNVRList()
{
    PrepareGallerySite(true);
    QDR_Init();
    AddGalleryNVR("Storage room NVR", "192.0.2.120", "GALLERY-NVR-1");
    AddGalleryNVR("Parking NVR", "192.0.2.121", "GALLERY-NVR-2");
    // The serials come with the logins, through the list's queue.
    QAbstractItemModel* pNVRs =
        Vexmira::CSingleton<CModelMgr>::GetInstance()->GetModel(CModelMgr::NVRModelKey);
    GalleryWaitFor(
        [pNVRs]
        {
            for (int i = 0; pNVRs != nullptr && i < pNVRs->rowCount(); ++i)
                if (pNVRs->index(i, 2).data().toString().isEmpty())
                    return false;
            return true;
        },
        3000);
    CBaseDialog dialog(nullptr, false, false, false, false);
    dialog.SetTitle(CNVRManage::tr("NVR Management"));
    dialog.SetCloseBtnVisible(true);
    dialog.SetContentWidget(new CNVRManage);
    dialog.setFixedSize(868, 600);
    return GrabWithPopups(&dialog);
}
const GalleryRegistrar s_nvrList("camcfg", "nvr-list", &ShootNVRList);

} // namespace
