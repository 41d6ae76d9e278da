#include "CGroupTreeView.h"

#include <QContextMenuEvent>

CGroupTreeView::CGroupTreeView(QWidget* pParent) : CTreeView(pParent) {}

void CGroupTreeView::contextMenuEvent(QContextMenuEvent* pEvent)
{
    QModelIndex idx = indexAt(pEvent->pos());
    if (idx.isValid())
        emit ItemRightClicked(idx);
}
