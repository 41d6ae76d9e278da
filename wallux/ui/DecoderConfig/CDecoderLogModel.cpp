/*
 * Holds log rows as plain text and serves them to a Qt view as a flat, read-only table. Batches of
 * items are turned into strings on arrival and the items deleted, so the view never depends on
 * them. Views read through data, which goes through the bounds check in Text.
 */
#include "CDecoderLogModel.h"

#include "Public/Table/CTreeViewItem.h"

namespace Wallux
{

CDecoderLogModel::CDecoderLogModel(const QStringList& lstHeaders, QObject* pParent)
    : QAbstractTableModel(pParent), m_lstHeaders(lstHeaders)
{
}

void CDecoderLogModel::AppendItems(const QList<CTreeViewItem*>& lstItems)
{
    if (lstItems.isEmpty())
        return;
    const int iFirst = static_cast<int>(m_deqRows.size());
    // Qt takes the last row inclusively: 50 items after 200 rows announce 200 to 249. The
    // announcement must come before the rows change.
    beginInsertRows(QModelIndex(), iFirst, iFirst + static_cast<int>(lstItems.size()) - 1);
    for (CTreeViewItem* pItem : lstItems)
    {
        std::array<QString, COLUMNS>& row = m_deqRows.emplace_back();
        for (int i = 0; i < COLUMNS; ++i)
            row[static_cast<size_t>(i)] = pItem->Data(i, Qt::DisplayRole).toString();
        delete pItem;
    }
    endInsertRows();
}

void CDecoderLogModel::Clear()
{
    if (m_deqRows.empty())
        return;
    beginResetModel();
    m_deqRows.clear();
    endResetModel();
}

QString CDecoderLogModel::Text(int iRow, int iColumn) const
{
    if (iRow < 0 || iRow >= rowCount() || iColumn < 0 || iColumn >= COLUMNS)
        return {};
    return m_deqRows[static_cast<size_t>(iRow)][static_cast<size_t>(iColumn)];
}

int CDecoderLogModel::rowCount(const QModelIndex& parent) const
{
    // Cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(m_deqRows.size());
}

int CDecoderLogModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : COLUMNS;
}

QVariant CDecoderLogModel::data(const QModelIndex& index, int iRole) const
{
    // The tool tip is given for the description column only.
    if (!index.isValid() ||
        (iRole != Qt::DisplayRole && !(iRole == Qt::ToolTipRole && index.column() == DESCRIPTION)))
        return {};
    return Text(index.row(), index.column());
}

QVariant CDecoderLogModel::headerData(int iSection, Qt::Orientation orientation, int iRole) const
{
    if (orientation != Qt::Horizontal || iRole != Qt::DisplayRole || iSection < 0 ||
        iSection >= m_lstHeaders.size())
        return {};
    return m_lstHeaders.at(iSection);
}

} // namespace Wallux
