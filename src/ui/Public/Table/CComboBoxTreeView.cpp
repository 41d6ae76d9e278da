/*
 * Strips the tree at construction; it starts without a parent, so its creator owns it.
 */
#include "CComboBoxTreeView.h"

#include <QHeaderView>

CComboBoxTreeView::CComboBoxTreeView() : CTreeView(nullptr)
{
    setRootIsDecorated(false);
    SetDrawRowLine(false);
    header()->hide();
}

#include "moc_CComboBoxTreeView.cpp"
