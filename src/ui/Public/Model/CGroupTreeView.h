#pragma once

#include "Public/Table/CTableView.h"

// The group and camera tree: tells which item was right-clicked.
class CGroupTreeView : public CTreeView
{
    Q_OBJECT

public:
    explicit CGroupTreeView(QWidget* pParent = nullptr);

signals:
    void ItemRightClicked(QModelIndex& index);

protected:
    void contextMenuEvent(QContextMenuEvent* pEvent) override;
};
