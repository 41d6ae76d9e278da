/*
 * Shows groups and cameras as a tree without a header and turns mouse input into drags and
 * signals. mousePressEvent keeps the press point, mouseMoveEvent waits until the pointer has gone
 * far enough from it, and StartDrag then offers the row found at that point. Double and right
 * clicks are sent out as signals without calling the base class.
 */
#include "ui/TvWall/TreeView.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QHeaderView>
#include <QMimeData>
#include <QMouseEvent>
#include <QStandardItemModel>

namespace Wallux
{

TreeView::TreeView(QWidget* pParent) : QTreeView(pParent)
{
    header()->hide();
    setIndentation(14);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setExpandsOnDoubleClick(false);
    setDragEnabled(true);
}

QByteArray TreeView::DragPayload(int iGroupRow, int iCameraRow)
{
    QByteArray payload;
    // The division rounds toward zero, so a camera row of -1 gives FF 00 00 00 where a shift would
    // give FF four times; 300 gives 2C 01 00 00.
    for (const int iValue : {iGroupRow, iCameraRow})
    {
        // Each byte is the low 8 bits of the value divided by 1, 256, 65536 and 16777216.
        for (const int iDivisor : {1, 256, 65536, 16777216})
            payload.append(static_cast<char>((iValue / iDivisor) & 0xFF));
    }
    return payload;
}

void TreeView::SetBranchFlag(int iFlag)
{
    setRootIsDecorated(iFlag != 0);
}

int TreeView::GetExpandState() const
{
    const QAbstractItemModel* pModel = model();
    if (pModel == nullptr)
        return 1;
    const int iRows = pModel->rowCount();
    int iExpanded = 0;
    for (int i = 0; i < iRows; ++i)
    {
        if (isExpanded(pModel->index(i, 0)))
            ++iExpanded;
    }
    // Tested first, so that a model without rows gives 0 and not 2, as 0 would equal iRows.
    if (iExpanded == 0)
        return 0;
    return iExpanded == iRows ? 2 : 1;
}

void TreeView::mousePressEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton)
        m_ptPress = pEvent->position().toPoint();
    QTreeView::mousePressEvent(pEvent);
}

bool TreeView::StartDrag(QMouseEvent* pEvent)
{
    // The row under the press counts, as the pointer may be over another one by now.
    const QModelIndex index = indexAt(m_ptPress);
    if (!index.isValid())
        return true;
    // The second camera of the third group gives 2 and 1, the group itself 2 and -1.
    const bool bCamera = index.parent().isValid();
    const int iGroupRow = bCamera ? index.parent().row() : index.row();
    const int iCameraRow = bCamera ? index.row() : -1;
    const auto* pModel = qobject_cast<const QStandardItemModel*>(model());
    const QStandardItem* pItem = pModel != nullptr ? pModel->itemFromIndex(index) : nullptr;
    if (pItem == nullptr || !pItem->isDragEnabled())
        return true;
    auto* pMime = new QMimeData();
    pMime->setData(MIME_TYPE, DragPayload(iGroupRow, iCameraRow));
    auto* pDrag = new QDrag(this);
    pDrag->setMimeData(pMime);
    pDrag->setPixmap(
        QPixmap(bCamera ? ":/images/public/TreeView/camera.png" : ":/images/Import/GroupList/group.png"));
    setCurrentIndex(index);
    // Returns only after the drop or its cancelling.
    pDrag->exec(Qt::MoveAction);
    QTreeView::mouseMoveEvent(pEvent);
    return true;
}

void TreeView::mouseMoveEvent(QMouseEvent* pEvent)
{
    if ((pEvent->buttons() & Qt::LeftButton) != 0 &&
        (pEvent->position().toPoint() - m_ptPress).manhattanLength() >= QApplication::startDragDistance())
    {
        StartDrag(pEvent);
        return;
    }
    QTreeView::mouseMoveEvent(pEvent);
}

void TreeView::mouseDoubleClickEvent(QMouseEvent* pEvent)
{
    // Not const, because the signal takes a non-const reference.
    QModelIndex index = indexAt(pEvent->position().toPoint());
    if (index.isValid())
        emit ItemDoubleClicked(index);
}

void TreeView::contextMenuEvent(QContextMenuEvent* pEvent)
{
    QModelIndex index = indexAt(pEvent->pos());
    if (index.isValid())
        emit ItemRightClicked(index);
}

} // namespace Wallux
