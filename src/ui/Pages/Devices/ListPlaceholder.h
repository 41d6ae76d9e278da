#pragma once

class CTableView;
class QAbstractItemModel;
class QWidget;

// A read-only list of the shared model over a line saying the page's tools are not in this version:
// the servers can be seen before they can be managed here. The tab or dialog title names the page.
CTableView* AddListPlaceholder(QWidget* pPage, QAbstractItemModel* pModel);
