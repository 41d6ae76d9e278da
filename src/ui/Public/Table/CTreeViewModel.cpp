/*
 * Presents the row tree to Qt's views by placing each row's address in its indexes and turning
 * indexes back into rows through GetItem. Reads go straight to the row, while changes are checked
 * first, then made between Qt's begin and end calls, so that views and persistent indexes stay in
 * step with the tree. A hidden root stands for the invalid index and supplies the columns for all
 * levels. Rows changed directly, past the model, are not announced.
 */
#include "CTreeViewModel.h"

#include "CTreeViewItem.h"

#include <QTreeView>

namespace
{
constexpr int kHeaderAlignment = Qt::AlignLeft | Qt::AlignVCenter;
} // namespace

// The parent object has two roles: it owns the model, and it is the view whose rows ExpandRow
// opens if it turns out to be a QTreeView.
CTreeViewModel::CTreeViewModel(QObject* pParent)
    : QAbstractItemModel(pParent), m_pRoot(new CTreeViewItem(nullptr)), m_pView(pParent)
{
}

CTreeViewModel::~CTreeViewModel()
{
    delete m_pRoot;
}

CTreeViewItem* CTreeViewModel::GetItem(const QModelIndex& index) const
{
    if (index.isValid())
    {
        if (auto* pItem = static_cast<CTreeViewItem*>(index.internalPointer()))
            return pItem;
    }
    return m_pRoot;
}

QModelIndex CTreeViewModel::index(int iRow, int iColumn, const QModelIndex& parent) const
{
    // Only the first column has children; row and column must lie inside the parent.
    if (parent.isValid() && parent.column() != 0)
        return {};
    if (!hasIndex(iRow, iColumn, parent))
        return {};
    CTreeViewItem* pChild = GetItem(parent)->Child(iRow);
    // All columns of a row share one pointer and differ only in the index's column. The index is
    // usable only as long as that row exists.
    return pChild != nullptr ? createIndex(iRow, iColumn, pChild) : QModelIndex();
}

QModelIndex CTreeViewModel::parent(const QModelIndex& index) const
{
    if (!index.isValid())
        return {};
    CTreeViewItem* pParent = GetItem(index)->Parent();
    // Top-level rows answer with an invalid index, because the root itself is never given one.
    if (pParent == nullptr || pParent == m_pRoot)
        return {};
    // A parent is always reported in column 0, matching index(), which refuses children under
    // other columns.
    return createIndex(pParent->Row(), 0, pParent);
}

int CTreeViewModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() && parent.column() > 0)
        return 0;
    return GetItem(parent)->ChildCount();
}

int CTreeViewModel::columnCount(const QModelIndex& /*parent*/) const
{
    return m_pRoot->ColumnCount();
}

QVariant CTreeViewModel::data(const QModelIndex& index, int iRole) const
{
    if (!index.isValid())
        return {};
    return GetItem(index)->Data(index.column(), iRole);
}

bool CTreeViewModel::setData(const QModelIndex& index, const QVariant& value, int iRole)
{
    if (!index.isValid())
        return false;
    if (!GetItem(index)->SetData(index.column(), iRole, value))
        return false;
    // Also for an unchanged value: the views' check-state rules run on every store.
    emit dataChanged(index, index, {iRole == Qt::EditRole ? Qt::DisplayRole : iRole});
    return true;
}

QVariant CTreeViewModel::headerData(int iSection, Qt::Orientation orientation, int iRole) const
{
    // Answered before the section and orientation are looked at, as the root stores no alignment.
    if (iRole == Qt::TextAlignmentRole)
        return kHeaderAlignment;
    if (orientation == Qt::Horizontal)
        return m_pRoot->HeaderData(iSection, iRole);
    return {};
}

bool CTreeViewModel::setHeaderData(int iSection, Qt::Orientation orientation, const QVariant& value,
                                   int iRole)
{
    if (!m_pRoot->SetHeaderData(iSection, iRole, value))
        return false;
    emit headerDataChanged(orientation, iSection, iSection);
    return true;
}

bool CTreeViewModel::insertRows(int iPosition, int iCount, const QModelIndex& parent)
{
    CTreeViewItem* pParent = GetItem(parent);
    // Everything is checked before the begin call: once a range is announced, exactly those rows
    // must appear and the end call must follow.
    if (iCount <= 0 || iPosition < 0 || iPosition > pParent->ChildCount() ||
        (parent.isValid() && parent.column() != 0))
        return false;
    // The last row is inclusive: 3 rows at position 2 are announced as 2 to 4.
    beginInsertRows(parent, iPosition, iPosition + iCount - 1);
    const bool bResult = pParent->InsertChildren(iPosition, iCount);
    endInsertRows();
    // Has to follow endInsertRows, since the view does not know the row before that.
    ExpandRow(iPosition, parent);
    return bResult;
}

bool CTreeViewModel::InsertItem(CTreeViewItem* pItem, int iPosition, const QModelIndex& parent)
{
    CTreeViewItem* pParent = GetItem(parent);
    if (pItem == nullptr)
        return false;
    if (iPosition < 0 || iPosition > pParent->ChildCount() || (parent.isValid() && parent.column() != 0))
    {
        delete pItem;
        return false;
    }
    beginInsertRows(parent, iPosition, iPosition);
    // InsertChild does not set this link, and without it parent() would give a wrong answer for
    // the row.
    pItem->SetParent(pParent);
    const bool bResult = pParent->InsertChild(iPosition, pItem);
    endInsertRows();
    ExpandRow(iPosition, parent);
    return bResult;
}

// Unlike the single inserts, this expands none of the new rows.
bool CTreeViewModel::InsertItems(int iPosition, const QList<CTreeViewItem*>& lstItems,
                                 const QModelIndex& parent)
{
    CTreeViewItem* pParent = GetItem(parent);
    // An empty batch must not reach the begin call, where the last row would come before the
    // first.
    if (lstItems.isEmpty())
        return false;
    if (iPosition < 0 || iPosition > pParent->ChildCount() || (parent.isValid() && parent.column() != 0))
    {
        qDeleteAll(lstItems);
        return false;
    }
    beginInsertRows(parent, iPosition, iPosition + static_cast<int>(lstItems.size()) - 1);
    const bool bResult = pParent->InsertChildItems(iPosition, lstItems);
    endInsertRows();
    return bResult;
}

bool CTreeViewModel::insertColumns(int iPosition, int iCount, const QModelIndex& /*parent*/)
{
    // Columns belong to the root whatever the parent, so they are announced there.
    if (iCount <= 0 || iPosition < 0 || iPosition > m_pRoot->ColumnCount())
        return false;
    beginInsertColumns(QModelIndex(), iPosition, iPosition + iCount - 1);
    const bool bResult = m_pRoot->InsertColumns(iPosition, iCount);
    endInsertColumns();
    return bResult;
}

bool CTreeViewModel::removeRows(int iPosition, int iCount, const QModelIndex& parent)
{
    if (iCount <= 0 || iPosition < 0 || iPosition + iCount > rowCount(parent))
        return false;
    CTreeViewItem* pParent = GetItem(parent);
    // Announced while the rows are still alive, so that listeners can read them; RemoveChildren
    // then deletes them with their subtrees.
    beginRemoveRows(parent, iPosition, iPosition + iCount - 1);
    const bool bResult = pParent->RemoveChildren(iPosition, iCount);
    endRemoveRows();
    return bResult;
}

bool CTreeViewModel::removeColumns(int iPosition, int iCount, const QModelIndex& /*parent*/)
{
    if (iCount <= 0 || iPosition < 0 || iPosition + iCount > m_pRoot->ColumnCount())
        return false;
    beginRemoveColumns(QModelIndex(), iPosition, iPosition + iCount - 1);
    const bool bResult = m_pRoot->RemoveColumns(iPosition, iCount);
    endRemoveColumns();
    // Without columns no index can be made for any row, so the remaining rows go too. This waits
    // for endRemoveColumns so that the two announcements do not nest.
    if (m_pRoot->ColumnCount() == 0 && m_pRoot->ChildCount() > 0)
        removeRows(0, m_pRoot->ChildCount());
    return bResult;
}

Qt::ItemFlags CTreeViewModel::flags(const QModelIndex& index) const
{
    // Qt's rule for the root: at most drop-enabled.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    return GetItem(index)->GetFlags(index.column());
}

// Deletes the rows but keeps the columns, titles and header check states, which live in the root.
// The reset invalidates all indexes, persistent ones included, so callers must fetch new ones.
void CTreeViewModel::Clear()
{
    beginResetModel();
    m_pRoot->RemoveChildren(0, m_pRoot->ChildCount());
    endResetModel();
}

void CTreeViewModel::ExpandRow(int iRow, const QModelIndex& parent)
{
    // The pointer becomes null when the view is destroyed, and the cast also gives null for a
    // parent that is no tree view; both cases do nothing.
    if (auto* pView = qobject_cast<QTreeView*>(m_pView.data()))
    {
        const QModelIndex idx = index(iRow, 0, parent);
        // The creating view may show another model by now, and an index of this one would mean
        // nothing to it.
        if (idx.isValid() && pView->model() == this)
            pView->expand(idx);
    }
}

#include "moc_CTreeViewModel.cpp"
