#pragma once

class CTableView;
class QAbstractItemModel;
class QWidget;

// The page's name over a read-only list of the shared model, and a line saying its tools are not in
// this version: the servers can be seen before they can be managed here.
CTableView* AddListPlaceholder(QWidget* pPage, int iPageType, QAbstractItemModel* pModel);
