/*
 * Turns a left-button release into tick changes on the model. It only writes Qt::CheckStateRole
 * and leaves the limits to the model, which may take a tick back at once.
 */
#include "CPlaybackGroupView.h"

#include <QMouseEvent>

CPlaybackGroupView::CPlaybackGroupView(QWidget* pParent) : CGroupTreeView(pParent) {}

void CPlaybackGroupView::mouseReleaseEvent(QMouseEvent* pEvent)
{
    CGroupTreeView::mouseReleaseEvent(pEvent);
    QAbstractItemModel* pModel = model();
    if (pEvent->button() != Qt::LeftButton || pModel == nullptr)
        return;
    const Qt::KeyboardModifiers mods = pEvent->modifiers();
    if (mods & Qt::ShiftModifier)
    {
        const QModelIndexList rows =
            selectionModel() != nullptr ? selectionModel()->selectedRows() : QModelIndexList();
        // With two of three selected rows ticked this ends false, so all three are set to ticked.
        bool bAllTicked = true;
        for (const QModelIndex& row : rows)
            bAllTicked = bAllTicked && row.data(Qt::CheckStateRole).toBool();
        // One at a time through the model, so its limits apply to each in turn.
        for (const QModelIndex& row : rows)
            pModel->setData(row, bAllTicked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
        return;
    }
    // Ctrl passes even together with another key, while Alt alone ends here.
    if (mods != Qt::NoModifier && !(mods & Qt::ControlModifier))
        return;
    const QModelIndex index = indexAt(pEvent->position().toPoint());
    // A row without a parent is a group, so a plain click on it changes no tick.
    if (!index.isValid() || !index.parent().isValid())
        return;
    const bool bTicked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    pModel->setData(index, bTicked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}
