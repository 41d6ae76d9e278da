#pragma once
// What the device, NVR and server list pages do alike with their filtered, sortable list.

#include <QModelIndexList>
#include <QPersistentModelIndex>

#include <vector>

class CTableView;
class QSortFilterProxyModel;
class QString;

namespace ListPage
{

// Rows whose name (column 0) holds the trimmed text, in any letter case; the first row becomes current.
void FilterByName(CTableView* pTable, QSortFilterProxyModel* pProxy, const QString& strText);
// The address column sorts by its key, the others by their text.
void ChooseSortRole(QSortFilterProxyModel* pProxy, int iColumn);
// The selected rows in list order, and their source rows: removing rows moves the proxy's rows under
// the later ones, so the sources are taken first.
std::vector<QPersistentModelIndex> SelectedSources(CTableView* pTable, QSortFilterProxyModel* pProxy,
                                                   QModelIndexList& lstRows);
// After a removal: the row above a single removed row further down, else the first row.
void SelectAfterRemoval(CTableView* pTable, QSortFilterProxyModel* pProxy, const QModelIndexList& lstRows);

} // namespace ListPage
