/*
 * Builds small e-map scenes and one pop-up tool bar, renders them to images and registers each
 * drawing function under the "emap-items" page. The icon functions create an EmapShotScene, put
 * nodes on its map at fixed grid positions, set their state and let the harness render the result.
 * The tool bar function needs no scene and grabs an ordinary widget. The registrars are
 * namespace-scope constants, so the function pointers are handed over during static
 * initialisation.
 */
#include "Gallery.h"

#include "Emap/CCameraNode.h"
#include "Emap/CEMapNode.h"
#include "Emap/CEMapPreviewBottom.h"
#include "Emap/CEMapSceneHarness.h"
#include "Emap/CHotRegionNode.h"

#include <QFrame>
#include <QGraphicsScene>
#include <QGraphicsView>

namespace
{

struct EmapShotScene
{
    EmapShotScene(int iWidth, int iHeight)
        : harness(QSize(iWidth, iHeight), QSize(iWidth, iHeight)), view(harness.View()), pMap(harness.Map())
    {
        // A scene without a set rectangle takes the bounds of its items, so the picture's origin
        // would shift with the nodes placed in it.
        harness.Scene().setSceneRect(0, 0, iWidth, iHeight);
    }

    QImage Shoot() { return harness.Shoot(); }

    // Must stay the first member: members are initialised in declaration order, and view and pMap
    // are both taken from the harness.
    CEMapSceneHarness harness;
    QGraphicsView& view;
    CEMapNode* pMap = nullptr;
};

// The number of columns follows this list, but the scene in ShootEmapIcons is sized for seven. An
// eighth colour would start at x = 5 + 7 * 96 = 677 in a scene 682 wide.
const QList<QColor> kEmapColours = {QColor(146, 189, 86), Qt::red,   Qt::yellow,
                                    QColor(74, 141, 224), Qt::white, Qt::cyan,
                                    QColor(255, 140, 0)};

// Six camera icons down, seven colours across; the last row the map-link icons.
QImage ShootEmapIcons()
{
    // Cells of 96 by 86 with a margin of 5 on each side give 682 by 612.
    EmapShotScene shot(7 * 96 + 10, 7 * 86 + 10);
    for (int iIcon = 0; iIcon < 7; ++iIcon)
    {
        for (int iColour = 0; iColour < kEmapColours.size(); ++iColour)
        {
            // The cast gives both branches of the conditional one type; the compiler would not
            // find the common base by itself.
            CEMapMarker* pNode = iIcon < 6 ? static_cast<CEMapMarker*>(new CCameraNode(&shot.view, shot.pMap))
                                           : new CHotRegionNode(&shot.view, shot.pMap);
            // A camera row shows one icon type in every colour. The last row changes the type with
            // the column, and % 6 wraps the seventh column back to type 0.
            pNode->SetIconType(iIcon < 6 ? iIcon : iColour % 6);
            pNode->SetColor(kEmapColours[iColour]);
            pNode->SetName(iIcon < 6 ? QStringLiteral("Cam %1-%2").arg(iIcon).arg(iColour)
                                     : QStringLiteral("Floor %1").arg(iColour + 1));
            pNode->setPos(5 + iColour * 96, 5 + iIcon * 86);
        }
    }
    return shot.Shoot();
}
const GalleryRegistrar s_emapIcons("emap-items", "icons", &ShootEmapIcons);

// Plain, selected in edit mode, a long name cut at the end, a markup-like name shown as text.
QImage ShootEmapSelection()
{
    EmapShotScene shot(4 * 100 + 20, 110);
    const QStringList names = {"Lobby", "Gate & Yard", "Warehouse loading dock east side", "<b>Door</b>"};
    for (int i = 0; i < names.size(); ++i)
    {
        auto* pNode = new CCameraNode(&shot.view, shot.pMap);
        pNode->SetName(names[i]);
        // True for 1, 2 and 3, so just "Lobby" stays plain.
        pNode->SetSelected(i % 2 == 1 || i == 2);
        pNode->setPos(10 + i * 100, 15);
    }
    return shot.Shoot();
}
const GalleryRegistrar s_emapSelection("emap-items", "selection", &ShootEmapSelection);

// The alarm badge in both phases, on a camera and on a map link, in view mode.
QImage ShootEmapBadges()
{
    EmapShotScene shot(4 * 100 + 20, 110);
    for (int i = 0; i < 4; ++i)
    {
        if (i < 2)
        {
            auto* pNode = new CCameraNode(&shot.view, shot.pMap);
            pNode->SetEditMode(false);
            pNode->SetName(QStringLiteral("Cam %1").arg(i + 1));
            pNode->UpdateAlarmList({QStringLiteral("09:13:27 Motion detection alarm")});
            // One timer step made by hand puts the second camera in the other phase, with no wait
            // for a real timer.
            if (i == 1)
                pNode->AlarmOnTimer();
            pNode->setPos(10 + i * 100, 20);
        }
        else
        {
            auto* pNode = new CHotRegionNode(&shot.view, shot.pMap);
            pNode->SetEditMode(false);
            pNode->SetName(QStringLiteral("Floor %1").arg(i));
            pNode->AddLinkedAlarm(i, QStringLiteral("Cam %1").arg(i));
            if (i == 3)
                pNode->HotRegionAlarmOnTimer();
            pNode->setPos(10 + i * 100, 20);
        }
    }
    return shot.Shoot();
}
const GalleryRegistrar s_emapBadges("emap-items", "badges", &ShootEmapBadges);

} // namespace

namespace
{

// A popup's tool bar over its video, the digital zoom on.
QImage ShootEmapPopupToolBar()
{
    QFrame video;
    video.resize(360, 120);
    video.setAutoFillBackground(true);
    QPalette palette = video.palette();
    palette.setColor(QPalette::Window, QColor(20, 24, 30));
    video.setPalette(palette);
    // Declared after its parent so that it is destroyed first. In the other order the frame's
    // destructor would try to delete a child that lives on the stack.
    CEMapPreviewBottom bar(&video);
    bar.setGeometry(0, 92, 360, 28);
    bar.SetEZoomOn(true);
    bar.show();
    bar.UpdateLayout();
    return GrabWithPopups(&video);
}
const GalleryRegistrar s_emapPopupToolBar("emap-items", "popup-toolbar", &ShootEmapPopupToolBar);

} // namespace
