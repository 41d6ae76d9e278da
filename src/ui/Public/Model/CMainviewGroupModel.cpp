/*
 * Gives each group row two fixed children, clips first and snapshots second, which can be neither
 * edited nor dragged. Groups the base lists at construction get theirs in the constructor, later
 * ones in AddGroup once the base has accepted them.
 */
#include "CMainviewGroupModel.h"

#include "Public/Table/ItemRoles.h"
#include "Public/UiUtilities.h"

#include <mutex>

ClipsItem::ClipsItem()
{
    setEditable(false);
    setDragEnabled(false);
    setData(VxItemKind::LocalClips, VxRole::ItemTypeRole);
}

SnapShotsItem::SnapShotsItem()
{
    setEditable(false);
    setDragEnabled(false);
    setData(VxItemKind::SnapShots, VxRole::ItemTypeRole);
}

CMainviewGroupModel::CMainviewGroupModel(QObject* pParent) : CGroupModel(pParent)
{
    // While the base constructor runs, a virtual AddGroup call cannot reach this class's override,
    // so groups already listed are completed here.
    for (int i = 0; i < GetGroupCount(); ++i)
        AppendFixedRows(i);
}

bool CMainviewGroupModel::AddGroup(const GroupHandle& hGroup)
{
    if (!CGroupModel::AddGroup(hGroup))
        return false;
    // Looked up only after the base has inserted the group; a row of -1 yields a null item and
    // adds nothing.
    AppendFixedRows(FindGroupRow(hGroup));
    return true;
}

void CMainviewGroupModel::AppendFixedRows(int iGroupRow)
{
    QStandardItem* pGroup = item(iGroupRow);
    if (pGroup == nullptr)
        return;
    auto* pClips = new ClipsItem;
    pClips->setIcon(QIcon(GetCachedPixmap(QStringLiteral(":/images/public/TreeView/localClip.png"))));
    pClips->setText(tr("Local Clips"));
    auto* pSnapShots = new SnapShotsItem;
    pSnapShots->setIcon(QIcon(GetCachedPixmap(QStringLiteral(":/images/public/TreeView/clip_snapshot.png"))));
    pSnapShots->setText(tr("SnapShots"));
    pGroup->appendRow(pClips);
    pGroup->appendRow(pSnapShots);
}

QModelIndex CMainviewGroupModel::IndexFromItem(QStandardItem* pItem)
{
    std::lock_guard guard(m_mutex);
    if (pItem == nullptr || pItem->model() != this)
        return {};
    return indexFromItem(pItem);
}

#include "moc_CMainviewGroupModel.cpp"
