// The import page's device tree over the demo world: the encoders' blocks of captured channel
// pictures beside the site's devices of other makers, which show the stock picture.
#include "Gallery.h"

#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "Pages/Devices/CDevinfoMoreWidget.h"
#include "Pages/Devices/CImportDevTree.h"
#include "Public/CPictureGroup.h"
#include "Public/CPushButton.h"
#include "Public/CSingleton.h"
#include "Public/CTitleBar.h"
#include "Public/Model/CModelMgr.h"

#include <quadrel/Quadrel.h>
#include <quadrel/SimControl.h>

#include <QElapsedTimer>

namespace
{

// The tree over the demo world, every picture in; bPopup rests the pointer on the recorder's title.
QImage ShootDeviceTree(bool bPopup)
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
        // The world was made anew: a login of an earlier page is gone with it.
        if (!hDevice.IsEmpty())
        {
            hDevice->Logout();
            hDevice->Login();
        }
    }
    Vexmira::CSingleton<CModelMgr>::GetInstance()->Rebuild();
    CImportDevTree tree;
    tree.resize(760, 560);
    tree.SetModel(Vexmira::CSingleton<CModelMgr>::GetInstance()->GetModel(CModelMgr::DeviceModelKey));
    tree.UpdateRights();
    tree.show();
    QElapsedTimer timer;
    timer.start();
    while (!tree.PendingBlocks().isEmpty() && timer.elapsed() < 20000)
        Settle(100);
    if (!bPopup)
        return GrabWithPopups(&tree);
    const QList<CTitleBar*> bars = tree.PictureGroup()->TitleBars();
    CTitleBar* pBar = bars.isEmpty() ? nullptr : bars.back();
    QuadrelSim::PauseClock();
    if (pBar != nullptr)
        emit pBar->ExInfoButton()->SignalMouseEnter();
    timer.restart();
    while ((tree.DevInfo()->IsReading() || QuadrelSim::FlowTestCount() < 1) && timer.elapsed() < 5000)
        Settle(20);
    // A flow report.
    QuadrelSim::AdvanceClock(1000);
    QuadrelSim::SettleEvents();
    Settle();
    const QImage shot = GrabWithPopups(&tree, {tree.DevInfo()});
    tree.StopLoading();
    QuadrelSim::ResumeClock();
    return shot;
}

const GalleryRegistrar s_deviceTree("import", "device-tree", [] { return ShootDeviceTree(false); });
const GalleryRegistrar s_deviceTreePopup("import", "device-tree-popup", [] { return ShootDeviceTree(true); });

} // namespace
