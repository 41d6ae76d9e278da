/*
 * Mirrors the top-level rows of a group model by position alone: source row r sits at r +
 * m_iOffset here, and no lookup by id exists. SetSourceModel copies the present rows and then
 * connects three slots, which repeat each later insertion, removal and rename at the shifted
 * position. The mapping holds only while every top-level row of the source has its counterpart
 * here, in the same order.
 */
#include "GroupComboModel.h"

#include "CGroupModel.h"
#include "InfoMgr/CGroup.h"
#include "Public/Table/ItemRoles.h"
#include "Public/UiUtilities.h"

GroupComboModel::GroupComboModel(bool bWithAll) : QStandardItemModel(nullptr), m_iOffset(bWithAll ? 1 : 0)
{
    if (bWithAll)
    {
        auto* pAll = new QStandardItem(tr("All Group"));
        // Group rows carry their LSH in this role, so -1 marks the row that stands for no single
        // group.
        pAll->setData(-1, Qt::UserRole);
        appendRow(pAll);
    }
}

bool GroupComboModel::SetSourceModel(CGroupModel* pSource)
{
    if (pSource == nullptr)
        return false;
    // Also needed when the same source is set again: a second set of connections would insert and
    // remove every row twice.
    if (m_pSource != nullptr)
        disconnect(m_pSource, nullptr, this, nullptr);
    m_pSource = pSource;
    // Starts behind the offset, so the "All Group" row survives a change of source.
    if (rowCount() > m_iOffset)
        removeRows(m_iOffset, rowCount() - m_iOffset);
    for (int i = 0; i < pSource->rowCount(); ++i)
        InsertGroupRow(i);
    connect(pSource, &QAbstractItemModel::dataChanged, this, &GroupComboModel::OnSourceDataChanged);
    connect(pSource, &QAbstractItemModel::rowsInserted, this, &GroupComboModel::OnSourceRowsInserted);
    connect(pSource, &QAbstractItemModel::rowsRemoved, this, &GroupComboModel::OnSourceRowsRemoved);
    return true;
}

void GroupComboModel::InsertGroupRow(int iSourceRow)
{
    auto* pItem = new QStandardItem();
    // A group gone meanwhile keeps its place until the source removes it. The pin keeps the record
    // the row is read from alive to the last field.
    if (const auto pGroup = m_pSource->GetGroup(iSourceRow).TryPin())
    {
        const Vexmira::tagGroupData* pInfo = pGroup->GetInfo();
        const QString strName = LocalToQString(pInfo->Name);
        pItem->setText(strName);
        pItem->setToolTip(strName);
        pItem->setData(static_cast<unsigned>(pInfo->LSH), Qt::UserRole);
    }
    // With an offset of 1, source row 2 goes to row 3; if only 2 rows exist yet, the minimum turns
    // that into an append at 2.
    insertRow(std::min(iSourceRow + m_iOffset, rowCount()), pItem);
}

void GroupComboModel::OnSourceRowsInserted(const QModelIndex& parent, int iFirst, int iLast)
{
    // Ascending order matters, as each insertion makes room for the next: source rows 2 to 3 land
    // at 3 and 4 with an offset of 1.
    for (int i = iFirst; i <= iLast; ++i)
    {
        const QModelIndex idx = m_pSource->index(i, 0, parent);
        if (idx.isValid() && !parent.isValid() && idx.data(VxRole::ItemTypeRole).toInt() == VxItemKind::Group)
            InsertGroupRow(i);
    }
}

void GroupComboModel::OnSourceRowsRemoved(const QModelIndex& parent, int iFirst, int iLast)
{
    if (parent.isValid())
        return;
    const int iFrom = iFirst + m_iOffset;
    // The end is cut to the last row here. With an offset of 1 and 5 rows, removing source rows 2
    // to 3 gives iFrom 3 and min(4, 4) - 3 + 1 = 2 rows.
    const int iCount = std::min(iLast + m_iOffset, rowCount() - 1) - iFrom + 1;
    if (iFrom >= m_iOffset && iCount > 0)
        removeRows(iFrom, iCount);
}

void GroupComboModel::OnSourceDataChanged(const QModelIndex& topLeft, const QModelIndex& /*bottomRight*/)
{
    if (topLeft.column() != 0 || topLeft.parent().isValid() ||
        topLeft.data(VxRole::ItemTypeRole).toInt() != VxItemKind::Group)
        return;
    const QModelIndex mine = index(topLeft.row() + m_iOffset, 0);
    if (!mine.isValid())
        return;
    // Only text and tooltip follow the source; the LSH stored at insertion stays.
    const QVariant name = topLeft.data(Qt::DisplayRole);
    setData(mine, name, Qt::DisplayRole);
    setData(mine, name, Qt::ToolTipRole);
}

#include "moc_GroupComboModel.cpp"
