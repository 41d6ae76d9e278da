// The group tree while a camera is dragged over it, and the live view's camera tree with its camera
// menu open.
#include "Gallery.h"

#include "MainView/CMainviewGroupView.h"
#include "Public/Model/CGroupTreeView.h"
#include "Public/Table/ItemRoles.h"

#include <QDragMoveEvent>
#include <QMenu>
#include <QMimeData>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace
{

const QString s_strItemModelType = QStringLiteral("application/x-qstandarditemmodeldatalist");

// Fills the model in the shape of the shared group trees; with bFixedRows each group ends with the
// live view's "Local Clips" and "SnapShots" rows.
void FillGroups(QStandardItemModel& model, bool bFixedRows)
{
    model.clear();
    const char* groups[] = {"Entrance", "Parking", "Warehouse"};
    const char* cameras[] = {"Door", "Hall", "Gate"};
    for (const char* pszGroup : groups)
    {
        auto* pGroup = new QStandardItem(QIcon(":/images/Import/GroupList/group.png"), pszGroup);
        pGroup->setData(VxItemKind::Group, VxRole::ItemTypeRole);
        for (const char* pszCamera : cameras)
        {
            auto* pCamera = new QStandardItem(QIcon(":/images/public/TreeView/camera.png"),
                                              QString("%1 %2").arg(pszGroup, pszCamera));
            pCamera->setData(VxItemKind::Camera, VxRole::ItemTypeRole);
            pGroup->appendRow(pCamera);
        }
        if (bFixedRows)
        {
            pGroup->appendRow(
                new QStandardItem(QIcon(":/images/public/TreeView/localClip.png"), "Local Clips"));
            pGroup->appendRow(
                new QStandardItem(QIcon(":/images/public/TreeView/clip_snapshot.png"), "SnapShots"));
        }
        model.appendRow(pGroup);
    }
}

// Lets the gallery hover a drag of the tree's own.
class CHoveredTree : public CGroupTreeView
{
public:
    void Hover(const QPoint& pos, QMimeData* pData)
    {
        setState(QAbstractItemView::DraggingState);
        QDragMoveEvent move(pos, Qt::MoveAction, pData, Qt::LeftButton, Qt::NoModifier);
        ForwardSnappedMove(&move);
    }
};

QImage ShootGroupTreeDrop()
{
    static QStandardItemModel s_model;
    FillGroups(s_model, false);
    QWidget host;
    auto* pLayout = new QVBoxLayout(&host);
    pLayout->setContentsMargins(4, 4, 4, 4);
    auto* pTree = new CHoveredTree;
    pLayout->addWidget(pTree);
    // As the group editor sets it up.
    pTree->SetMultiSelection(true);
    pTree->SetGroupDragEnabled(false);
    pTree->SetMimeType(s_strItemModelType);
    pTree->setDragDropMode(QAbstractItemView::DragDrop);
    pTree->setAcceptDrops(true);
    pTree->setModel(&s_model);
    host.resize(280, 330);
    host.show();
    Settle();
    pTree->expand(s_model.index(0, 0));
    const QModelIndex target = s_model.index(1, 0, s_model.index(0, 0));
    pTree->setCurrentIndex(s_model.index(0, 0, s_model.index(0, 0)));
    Settle();
    // A camera dragged over the lower half of "Entrance Hall": the line falls below it.
    QMimeData data;
    data.setData(s_strItemModelType, QByteArray());
    const QRect r = pTree->visualRect(target);
    pTree->Hover(QPoint(r.center().x(), r.bottom() - 2), &data);
    Settle();
    return GrabWithPopups(&host);
}
const GalleryRegistrar s_groupTreeDrop("trees", "group-tree-drop", &ShootGroupTreeDrop);

QImage ShootLiveViewMenu()
{
    static QStandardItemModel s_model;
    FillGroups(s_model, true);
    QWidget host;
    auto* pLayout = new QVBoxLayout(&host);
    pLayout->setContentsMargins(4, 4, 4, 4);
    auto* pTree = new CMainviewGroupView;
    pLayout->addWidget(pTree);
    pTree->setModel(&s_model);
    host.resize(460, 400);
    host.show();
    Settle();
    pTree->expand(s_model.index(0, 0));
    const QModelIndex camera = s_model.index(1, 0, s_model.index(0, 0));
    pTree->setCurrentIndex(camera);
    Settle();
    // A main-stream camera shown in a live window, with voice talk running.
    CMainviewGroupView::CameraMenuState state;
    state.uStream = 7;
    state.bPreviewing = true;
    state.bTalking = true;
    pTree->ApplyCameraMenuState(state);
    QMenu* pMenu = pTree->CameraMenu();
    const QRect r = pTree->visualRect(camera);
    pMenu->popup(pTree->viewport()->mapToGlobal(QPoint(r.center().x(), r.bottom())));
    Settle();
    QImage shot = GrabWithPopups(&host, {pMenu});
    pMenu->hide();
    return shot;
}
const GalleryRegistrar s_liveViewMenu("trees", "live-view-camera-menu", &ShootLiveViewMenu);

} // namespace
