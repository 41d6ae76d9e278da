// The import page's device tree over the demo world: the encoders' blocks of captured channel
// pictures beside the site's devices of other makers, which show the stock picture.
#include "Gallery.h"

#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "Pages/CImportDevTree.h"
#include "Public/CSingleton.h"
#include "Public/Model/CModelMgr.h"

#include <quadrel/Quadrel.h>
#include <quadrel/SimControl.h>

#include <QElapsedTimer>

namespace
{

QImage ShootDeviceTree()
{
    PrepareGallerySite(true);
    QDR_Init();
    QuadrelSim::LoadWorldFile(QuadrelSim::DefaultWorldFile());
    auto* pDevices = Vexmira::CSingleton<Vexmira::CDeviceMgr>::GetInstance();
    for (const int iId : QuadrelSim::DeviceIds())
    {
        QuadrelSim::DeviceSetup setup;
        if (!QuadrelSim::GetDevice(iId, &setup) || setup.kind != QuadrelSim::DeviceKind::Encoder ||
            setup.users.empty())
            continue;
        auto hDevice = pDevices->GetDeviceByName(setup.name);
        if (hDevice.IsEmpty())
            hDevice = pDevices->AddDeviceByAddress(setup.name, setup.address, setup.port, setup.users[0].name,
                                                   setup.users[0].password, "");
        if (!hDevice.IsEmpty() && !hDevice->IsLogin())
            hDevice->Login();
    }
    Vexmira::CSingleton<CModelMgr>::GetInstance()->Rebuild();
    CImportDevTree tree;
    tree.resize(760, 520);
    tree.SetModel(Vexmira::CSingleton<CModelMgr>::GetInstance()->GetModel(CModelMgr::DeviceModelKey));
    tree.UpdateRights();
    tree.show();
    QElapsedTimer timer;
    timer.start();
    while (!tree.PendingBlocks().isEmpty() && timer.elapsed() < 20000)
        Settle(100);
    return GrabWithPopups(&tree);
}

const GalleryRegistrar s_deviceTree("import", "device-tree", [] { return ShootDeviceTree(); });

} // namespace
