/*
 * Handles the name filter, the sort role and the selection for pages whose table shows a proxy
 * over a source model. Rows here are proxy rows until SelectedSources maps them to the source.
 */
#include "ListPageSupport.h"

#include "Public/Table/CTableView.h"
#include "Public/Table/ItemRoles.h"

#include <QRegularExpression>
#include <QSortFilterProxyModel>

#include <algorithm>

namespace ListPage
{

void FilterByName(CTableView* pTable, QSortFilterProxyModel* pProxy, const QString& strText)
{
    // The text is escaped, so a typed "." matches itself; an empty text matches each row.
    pProxy->setFilterRegularExpression(QRegularExpression(QRegularExpression::escape(strText.trimmed()),
                                                          QRegularExpression::CaseInsensitiveOption));
    // Without a match index(0, 0) is invalid and no row stays current.
    pTable->setCurrentIndex(pProxy->index(0, 0));
}

void ChooseSortRole(QSortFilterProxyModel* pProxy, int iColumn)
{
    pProxy->setSortRole(iColumn == 1 ? VxRole::SortKeyRole : static_cast<int>(Qt::DisplayRole));
}

std::vector<QPersistentModelIndex> SelectedSources(CTableView* pTable, QSortFilterProxyModel* pProxy,
                                                   QModelIndexList& lstRows)
{
    lstRows = pTable->selectionModel()->selectedRows(0);
    std::sort(lstRows.begin(), lstRows.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    std::vector<QPersistentModelIndex> vecSources;
    for (const QModelIndex& index : lstRows)
        vecSources.emplace_back(pProxy->mapToSource(index));
    return vecSources;
}

void SelectAfterRemoval(CTableView* pTable, QSortFilterProxyModel* pProxy, const QModelIndexList& lstRows)
{
    // The indexes still hold their row numbers from before the removal. Removing only row 3
    // selects row 2.
    const int iFirstRow = lstRows.isEmpty() ? 0 : lstRows.first().row();
    const bool bOne = lstRows.size() == 1 && iFirstRow != 0;
    pTable->setCurrentIndex(pProxy->index(bOne ? iFirstRow - 1 : 0, 0));
}

} // namespace ListPage
