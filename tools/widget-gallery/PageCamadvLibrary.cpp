// The camera's smart-analysis dialog with the analysis library's panel on a world camera, and "Copy to"
// with some of the group's cameras ticked.
#include "Gallery.h"

#include "InfoMgr/DeviceMgr/CDevice.h"
#include "Pages/Config/CameraPages/CSmartDevCfg.h"
#include "Pages/Config/CameraPages/StreamCfgCopy.h"
#include "Public/Model/CModelMgr.h"
#include "Public/Table/CTableView.h"

namespace
{

QImage ShootSmart()
{
    const Vexmira::CHandle<Vexmira::CDevice> hDevice =
        GalleryWorldEncoder("Car park encoder", "192.0.2.76", "GALLERY-SMART", 2);
    TESSVIA_CHANNEL record{};
    if (!hDevice.IsEmpty())
        CSmartDevCfg::FillChannelRecord(*hDevice.Pin(), 2, record);
    CSmartDevCfg dialog(nullptr);
    dialog.SetChannelInfo(record);
    if (!dialog.InitLibrary())
        return {};
    return GrabWithPopups(&dialog);
}
const GalleryRegistrar s_smart("camadv-smart", "panel", &ShootSmart);

QImage ShootCopy()
{
    PrepareGallerySite(true);
    Vexmira::CSingleton<CModelMgr>::GetInstance()->Rebuild();
    QAbstractItemModel* pGroups =
        Vexmira::CSingleton<CModelMgr>::GetInstance()->GetModel(CModelMgr::GroupModelKey);
    StreamCfgCopy dialog(nullptr);
    dialog.SetTitle(StreamCfgCopy::tr("Copy to"));
    dialog.InitStreamList(pGroups, pGroups != nullptr ? pGroups->index(0, 0) : QModelIndex(), 0, 0);
    // One of the two ticked: the header box shows the part.
    dialog.Table()->SetItemCheckState(0, 0, true);
    return GrabWithPopups(&dialog);
}
const GalleryRegistrar s_copy("camadv-copy", "some", &ShootCopy);

} // namespace
