/*
 * Keeps a tree of rows in which a row owns its children and holds its cells as short role/value
 * lists that grow on first write. The same class serves as a model's root, where the header
 * vectors matter: the length of the title vector is the column count. The ways of inserting
 * children differ in who sets the parent link. Nothing here emits a signal, so a view hears of a
 * change only when the model around the rows announces it.
 */
#include "CTreeViewItem.h"

#include "ItemRoles.h"

#include <algorithm>

namespace
{
// Selectable, drop-enabled, user-checkable, enabled; never editable or draggable by default.
constexpr Qt::ItemFlags kDefaultFlags =
    Qt::ItemIsSelectable | Qt::ItemIsDropEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
} // namespace

// Records the upward link only; the row is missing from the parent's child list until an insert
// method puts it there.
CTreeViewItem::CTreeViewItem(CTreeViewItem* pParent) : m_pParent(pParent) {}

CTreeViewItem::~CTreeViewItem()
{
    // Deletes the whole subtree, since each child does the same in turn. The parent's list is not
    // touched, so a row must be taken out of it first, as RemoveChildren does.
    qDeleteAll(m_lstChildren);
}

CTreeViewItem* CTreeViewItem::Child(int iRow) const
{
    return iRow >= 0 && iRow < ChildCount() ? m_lstChildren.at(iRow) : nullptr;
}

// Searches the parent's list, so the cost grows with the number of siblings. A row without a
// parent reports 0, and one that its parent does not list yet reports -1.
int CTreeViewItem::Row() const
{
    return m_pParent != nullptr ? static_cast<int>(m_pParent->m_lstChildren.indexOf(this)) : 0;
}

QVariant CTreeViewItem::Data(int iColumn, int iRole) const
{
    if (iRole == Qt::EditRole)
        iRole = Qt::DisplayRole;
    if (iColumn < 0 || iColumn >= static_cast<int>(m_vecCells.size()))
        return {};
    for (const auto& pair : m_vecCells[iColumn])
    {
        if (pair.first == iRole)
            return pair.second;
    }
    return {};
}

bool CTreeViewItem::SetData(int iColumn, int iRole, const QVariant& value)
{
    if (iColumn < 0)
        return false;
    if (iRole == Qt::EditRole)
        iRole = Qt::DisplayRole;
    // Writing column 4 of an empty row creates five cells, the first four without any role.
    if (iColumn >= static_cast<int>(m_vecCells.size()))
        m_vecCells.resize(iColumn + 1);
    auto& cell = m_vecCells[iColumn];
    for (auto& pair : cell)
    {
        if (pair.first == iRole)
        {
            if (!(pair.second == value))
                pair.second = value;
            // An unchanged value still counts as success, and CTreeViewModel::setData relies on
            // that to announce every store.
            return true;
        }
    }
    cell.emplace_back(iRole, value);
    return true;
}

QVariant CTreeViewItem::HeaderData(int iSection, int iRole) const
{
    if (iSection < 0 || iSection >= ColumnCount())
        return {};
    if (iRole == Qt::CheckStateRole)
        return m_vecHeaderCheck[iSection];
    if (iRole == Qt::DisplayRole)
        return m_vecHeaderText[iSection];
    return {};
}

bool CTreeViewItem::SetHeaderData(int iSection, int iRole, const QVariant& value)
{
    if (iSection < 0 || iSection >= ColumnCount())
        return false;
    // Roles other than the check state land in the title, including the EditRole that the model's
    // setHeaderData uses by default.
    if (iRole == Qt::CheckStateRole)
        m_vecHeaderCheck[iSection] = value;
    else
        m_vecHeaderText[iSection] = value;
    return true;
}

bool CTreeViewItem::InsertColumns(int iPosition, int iCount)
{
    if (iPosition < 0 || iPosition > ColumnCount() || iCount < 0)
        return false;
    m_vecHeaderText.insert(m_vecHeaderText.begin() + iPosition, iCount, QVariant());
    m_vecHeaderCheck.insert(m_vecHeaderCheck.begin() + iPosition, iCount, QVariant());
    // A child can have fewer header columns than this row, so the position is clamped: 3 becomes 0
    // for a child that has none.
    for (CTreeViewItem* pChild : std::as_const(m_lstChildren))
        pChild->InsertColumns(std::min(iPosition, pChild->ColumnCount()), iCount);
    return true;
}

bool CTreeViewItem::RemoveColumns(int iPosition, int iCount)
{
    if (iPosition < 0 || iCount < 0 || iPosition + iCount > ColumnCount())
        return false;
    m_vecHeaderText.erase(m_vecHeaderText.begin() + iPosition, m_vecHeaderText.begin() + iPosition + iCount);
    m_vecHeaderCheck.erase(m_vecHeaderCheck.begin() + iPosition,
                           m_vecHeaderCheck.begin() + iPosition + iCount);
    // The count is cut to what the child has: removing 2 from position 1 of a child with 2 columns
    // removes 1.
    for (CTreeViewItem* pChild : std::as_const(m_lstChildren))
        pChild->RemoveColumns(iPosition, std::min(iCount, std::max(0, pChild->ColumnCount() - iPosition)));
    return true;
}

bool CTreeViewItem::InsertChildren(int iPosition, int iCount)
{
    if (iPosition < 0 || iPosition > ChildCount() || iCount < 0)
        return false;
    for (int i = 0; i < iCount; ++i)
        m_lstChildren.insert(iPosition, new CTreeViewItem(this));
    return true;
}

// Leaves the parent link to the caller; CTreeViewModel::InsertItem sets it just before.
bool CTreeViewItem::InsertChild(int iPosition, CTreeViewItem* pItem)
{
    if (iPosition < 0 || iPosition > ChildCount() || pItem == nullptr)
        return false;
    m_lstChildren.insert(iPosition, pItem);
    return true;
}

bool CTreeViewItem::InsertChildItems(int iPosition, const QList<CTreeViewItem*>& lstItems)
{
    if (iPosition < 0 || iPosition > ChildCount())
        return false;
    for (int i = 0; i < lstItems.size(); ++i)
    {
        lstItems[i]->SetParent(this);
        m_lstChildren.insert(iPosition + i, lstItems[i]);
    }
    return true;
}

bool CTreeViewItem::RemoveChildren(int iPosition, int iCount)
{
    if (iPosition < 0 || iCount < 0 || iPosition + iCount > ChildCount())
        return false;
    // The position stays the same because the following rows move up after each removal.
    for (int i = 0; i < iCount; ++i)
        delete m_lstChildren.takeAt(iPosition);
    return true;
}

Qt::ItemFlags CTreeViewItem::GetFlags(int iColumn) const
{
    const QVariant value = Data(iColumn, VxRole::ItemFlagsRole);
    // Only a cell that never had flags stored gets the defaults; a stored 0 is valid and means no
    // flags at all.
    return value.isValid() ? Qt::ItemFlags(value.toInt()) : kDefaultFlags;
}

void CTreeViewItem::SetFlags(int iColumn, Qt::ItemFlags flags)
{
    SetData(iColumn, VxRole::ItemFlagsRole, static_cast<int>(flags.toInt()));
}

void CTreeViewItem::SetFlag(int iColumn, bool bOn, Qt::ItemFlags flag)
{
    // Starts from the effective flags, so the first change also stores the defaults: switching off
    // ItemIsEnabled on a fresh cell turns 57 into 25.
    Qt::ItemFlags flags = GetFlags(iColumn);
    if (bOn)
        flags |= flag;
    else
        flags &= ~flag;
    SetFlags(iColumn, flags);
}

void CTreeViewItem::SetEnabled(int iColumn, bool bOn)
{
    SetFlag(iColumn, bOn, Qt::ItemIsEnabled);
}

void CTreeViewItem::SetItemText(int iColumn, const QString& strText)
{
    SetData(iColumn, Qt::DisplayRole, strText);
}

void CTreeViewItem::SetItemToolTip(int iColumn, const QString& strText)
{
    SetData(iColumn, Qt::ToolTipRole, strText);
}
