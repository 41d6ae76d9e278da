// The e-map page over the gallery site: Lobby's floor plan with its three cameras and a region to Gate's
// map, in view and in edit mode, and the three editing dialogs as the page opens them.
#include "Gallery.h"

#include "Emap/CCameraNode.h"
#include "Emap/CEMapAddHotspot.h"
#include "Emap/CEMapAddMap.h"
#include "Emap/CEMapAddRegion.h"
#include "Emap/CEMapSceneHarness.h"
#include "InfoMgr/CEmap.h"
#include "InfoMgr/CEmapMgr.h"
#include "InfoMgr/CGroup.h"
#include "InfoMgr/CGroupMgr.h"
#include "InfoMgr/CHotSpot.h"
#include "Pages/Emap/CElectronicMap.h"
#include "Public/Model/CGroupTreeView.h"
#include "Public/Model/CModelMgr.h"
#include "Public/Model/EmapModel.h"

#include <QDir>
#include <QFile>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QToolButton>

#include <memory>

namespace
{

using Vexmira::CSingleton;

// The static directory lasts until the program ends, so paths given to the maps stay valid between
// shots. A picture is drawn once per name: a later call with the same name and another size gets
// the first file back.
QString MapPicture(const QString& strName, const QSize& size)
{
    static QTemporaryDir s_dir(QDir::tempPath() + QStringLiteral("/gallery maps XXXXXX"));
    const QString strPath = s_dir.filePath(strName);
    if (!QFile::exists(strPath))
        CEMapSceneHarness::FloorPicture(size).save(strPath);
    return strPath;
}

// Lobby gets "Ground floor" with its cameras at three places and a region to Gate's "Gate map".
void PrepareEmapSite()
{
    PrepareGallerySite(true);
    auto* pMaps = CSingleton<Vexmira::CEmapMgr>::GetInstance();
    auto* pGroups = CSingleton<Vexmira::CGroupMgr>::GetInstance();
    const auto hLobby = pGroups->GetGroupByName("Lobby");
    const auto hGate = pGroups->GetGroupByName("Gate");
    // Once Lobby has a map the site is ready, so each later shot leaves here and no second set of
    // maps is added. A missing group also ends the set-up, before anything is changed.
    if (hLobby.IsEmpty() || hGate.IsEmpty() || !pMaps->GetEmapByGroup(hLobby).IsEmpty())
        return;
    pMaps->Init();
    // Gate's map comes first because the region on Lobby's map needs its id. encodeName turns the
    // path into the bytes the file system uses.
    const auto hGateMap =
        pMaps->AddEmap(hGate, QFile::encodeName(MapPicture("gate.png", QSize(900, 600))).toStdString());
    const auto hLobbyMap =
        pMaps->AddEmap(hLobby, QFile::encodeName(MapPicture("lobby.png", QSize(1400, 900))).toStdString());
    if (hGateMap.IsEmpty() || hLobbyMap.IsEmpty())
        return;
    hGateMap->SetName("Gate map");
    hLobbyMap->SetName("Ground floor");
    hLobbyMap->SetScale(0.8);
    std::vector<Vexmira::CHandle<Vexmira::CStream>> cameras;
    hLobby->GetStreams(cameras);
    const QPoint places[] = {{120, 140}, {520, 180}, {300, 520}};
    // Stops at the shorter of the two lists: with two cameras the third place stays unused, and a
    // fourth camera gets no spot.
    for (size_t i = 0; i < cameras.size() && i < 3; ++i)
    {
        const auto hSpot = hLobbyMap->AddHotSpot(cameras[i]);
        if (!hSpot.IsEmpty())
        {
            hSpot->SetPos(places[i].x(), places[i].y());
            // The second camera is red, the others green. rgb() sets the alpha byte to 0xFF, so
            // the value does not fit a positive int32_t: red is 0xFFF03C3C, stored as -1033156.
            hSpot->SetColor(
                static_cast<int32_t>(QColor(i == 1 ? qRgb(240, 60, 60) : qRgb(146, 189, 86)).rgb()));
        }
    }
    hLobbyMap->AddHotZone("To the gate", 820, 420, static_cast<int32_t>(QColor(55, 85, 240).rgb()), 0,
                          hGateMap->GetInfo().LSH);
}

// The order matters: the site is filled first, the models are rebuilt from it, and then the page
// is created over them. The wait covers the floor picture, which need not be ready when show()
// returns. The caller owns the page and must keep it alive until its shot is taken.
std::unique_ptr<CElectronicMap> ShownPage()
{
    PrepareEmapSite();
    CSingleton<CModelMgr>::GetInstance()->Rebuild();
    auto pPage = std::make_unique<CElectronicMap>();
    pPage->resize(1180, 640);
    pPage->show();
    GalleryWaitFor([&pPage] { return pPage->IsPictureReady(); });
    return pPage;
}

QImage ShootView()
{
    const auto pPage = ShownPage();
    Settle();
    return GrabWithPopups(pPage.get());
}
const GalleryRegistrar s_emapView("emap-page", "view", &ShootView);

// Edit mode with the second camera selected: the edit bar with its tools for a camera.
QImage ShootEdit()
{
    const auto pPage = ShownPage();
    // The lookup goes by object name and the result is used at once, so renaming this button in
    // the page breaks the shot.
    pPage->findChild<QToolButton*>("m_pBtnEditEMap")->click();
    pPage->findChild<CEMapGroupView*>("m_pGroupsTree")->expandAll();
    // Row 0 under a group is its map and the cameras follow, which makes row 2 the second camera.
    const QModelIndex camera = pPage->Model()->index(2, 0, pPage->CurrentGroup());
    pPage->findChild<CEMapGroupView*>("m_pGroupsTree")->setCurrentIndex(camera);
    // setCurrentIndex emits no clicked signal, so the page's click handler is called directly.
    pPage->ClickedGroup(camera);
    Settle();
    return GrabWithPopups(pPage.get());
}
const GalleryRegistrar s_emapEdit("emap-page", "edit", &ShootEdit);

QImage ShootHotspotDialog()
{
    const auto pPage = ShownPage();
    pPage->findChild<QToolButton*>("m_pBtnEditEMap")->click();
    // Takes one camera off the map so that there is one to add. The change stays in the shared
    // site, as PrepareEmapSite does not restore the spot while Lobby still has a map.
    CSingleton<Vexmira::CEmapMgr>::GetInstance()
        ->GetEmapByGroup(pPage->Model()->GetGroup(pPage->CurrentGroup().row()))
        ->RemoveHotSpot(0U);
    // The dialog is filled from the model, so it has to wait until the model too reports the first
    // camera, row 1, as off the map.
    GalleryWaitFor(
        [&pPage]
        { return !pPage->Model()->IsCameraOnMap(pPage->Model()->index(1, 0, pPage->CurrentGroup())); });
    // A stack object with the page as parent: declared after pPage, it is destroyed before the
    // page can delete it.
    CEMapAddHotspot dialog(pPage.get());
    dialog.SetTitle(QObject::tr("Add Hotspot"));
    dialog.FillCameras(pPage->Model(), pPage->CurrentGroup(), QModelIndex());
    // Column 0 holds the tick, column 1 the name and column 2 the colour. Colour 2 is set as text
    // and as icon, since the item keeps the two apart.
    dialog.PickModel()->item(0, 0)->setCheckState(Qt::Checked);
    dialog.PickModel()->item(0, 1)->setText("Front door");
    dialog.PickModel()->item(0, 2)->setText(CEMapPickDialog::ColorText(2));
    dialog.PickModel()->item(0, 2)->setIcon(CEMapPickDialog::ColorIcon(2));
    dialog.show();
    Settle();
    return GrabWithPopups(&dialog);
}
const GalleryRegistrar s_emapHotspot("emap-page", "hotspot-dialog", &ShootHotspotDialog);

// Modify mode: one target map picked, the name and colour of the region above the table.
QImage ShootRegionDialog()
{
    const auto pPage = ShownPage();
    pPage->findChild<QToolButton*>("m_pBtnEditEMap")->click();
    // Reads the id from the first child of the second top-level row, so it relies on Gate being
    // the second group in the model. The same id then goes to FillMaps and SetModifyHotRegion,
    // which keeps the list and the picked map in step.
    const int iGate = pPage->Model()->GetMapId(pPage->Model()->index(0, 0, pPage->Model()->index(1, 0)));
    CEMapAddRegion dialog(pPage.get());
    dialog.SetTitle(QObject::tr("Modify HotRegion"));
    dialog.FillMaps(pPage->Model(), pPage->CurrentGroup(), iGate);
    dialog.SetColor(QColor(55, 85, 240));
    dialog.SetModifyHotRegion(iGate, "To the gate");
    dialog.show();
    Settle();
    return GrabWithPopups(&dialog);
}
const GalleryRegistrar s_emapRegion("emap-page", "region-dialog", &ShootRegionDialog);

// The map dialog as the page opens it to change a map: its name and picture path filled in.
QImage ShootMapDialog()
{
    const auto pPage = ShownPage();
    CEMapAddMap dialog(pPage.get());
    dialog.SetMapName("Ground floor");
    // Same name and size as in PrepareEmapSite, so the field shows the path of the map's own
    // picture.
    dialog.SetMapPath(MapPicture("lobby.png", QSize(1400, 900)));
    dialog.show();
    Settle();
    return GrabWithPopups(&dialog);
}
const GalleryRegistrar s_emapMap("emap-page", "map-dialog", &ShootMapDialog);

} // namespace
