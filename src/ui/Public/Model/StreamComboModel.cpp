/*
 * Flattens the cameras of one group into list rows. SetSourceModel fills the list and connects the
 * source's signals, and the slots then carry later insertions, removals and renames over.
 * m_vecSourceRows translates between the two models: entry k is the source child shown in own row
 * k + m_iOffset, so rows and entries must be added and removed together. ForgetGroup ends the
 * following and empties the list when the group or the source is gone.
 */
#include "StreamComboModel.h"

#include "CGroupModel.h"
#include "InfoMgr/CStream.h"
#include "Public/Table/ItemRoles.h"

#include <algorithm>

namespace
{
// The camera's LSH; false when its handle is empty or empties while it is read.
bool ReadStreamLSH(const CGroupModel::StreamHandle& hStream, int32_t& iLSH)
{
    const auto pStream = hStream.TryPin();
    if (!pStream)
        return false;
    Vexmira::StreamInfo info;
    pStream->GetInfo(info);
    iLSH = info.LSH;
    return true;
}
} // namespace

// With the "All Camera" row in front, the offset is 1 and the first camera stands in row 1;
// without it, the first camera stands in row 0.
StreamComboModel::StreamComboModel(bool bAllCameras)
    : QStandardItemModel(nullptr), m_iOffset(bAllCameras ? 1 : 0)
{
    if (bAllCameras)
    {
        auto* pAll = new QStandardItem(tr("All Camera"));
        pAll->setToolTip(tr("All Camera"));
        pAll->setData(-1, Qt::UserRole);
        appendRow(pAll);
    }
}

bool StreamComboModel::SetSourceModel(QStandardItemModel* pSource, int iGroupRow)
{
    if (pSource == nullptr)
        return false;
    QModelIndex group;
    if (iGroupRow >= 0)
    {
        // A row the source lacks gives an invalid index. This is tested before any member changes,
        // so a refused call leaves the former group listed and connected.
        group = pSource->index(iGroupRow, 0);
        if (!group.isValid())
            return false;
    }
    // Needed even when the same source is set again for another group: a second set of connections
    // would run rowsInserted twice and list one new camera twice.
    if (m_pSource != nullptr)
        disconnect(m_pSource, nullptr, this, nullptr);
    m_pSource = pSource;
    m_groupIndex = group;
    m_iGroupRow = group.isValid() ? iGroupRow : -1;
    ClearCameraRows();
    if (!group.isValid())
        return true;
    // Children without a readable camera are left out here. If child 1 of 0, 1 and 2 has none,
    // m_vecSourceRows becomes {0, 2}.
    for (int i = 0; i < pSource->rowCount(group); ++i)
        InsertCameraRow(i, false);
    connect(pSource, &QAbstractItemModel::dataChanged, this, &StreamComboModel::dataChanged);
    connect(pSource, &QAbstractItemModel::rowsInserted, this, &StreamComboModel::rowsInserted);
    connect(pSource, &QAbstractItemModel::rowsRemoved, this, &StreamComboModel::rowsRemoved);
    // A reset takes the group with it.
    connect(pSource, &QAbstractItemModel::modelReset, this, &StreamComboModel::ForgetGroup);
    // A source destroyed tells its rows nothing: its cameras must not stay on offer.
    connect(pSource, &QObject::destroyed, this, &StreamComboModel::ForgetGroup);
    return true;
}

void StreamComboModel::ClearCameraRows()
{
    if (rowCount() > m_iOffset)
        removeRows(m_iOffset, rowCount() - m_iOffset);
    m_vecSourceRows.clear();
}

void StreamComboModel::ForgetGroup()
{
    // When the source's destroyed signal leads here, the QPointer is already null and there is
    // nothing left to disconnect.
    if (m_pSource != nullptr)
        disconnect(m_pSource, nullptr, this, nullptr);
    m_groupIndex = QPersistentModelIndex();
    m_iGroupRow = -1;
    ClearCameraRows();
}

bool StreamComboModel::IsChosenGroup(const QModelIndex& parent) const
{
    // Two invalid indexes compare equal, so without the validity tests a top-level parent would
    // pass for the chosen group while none is chosen.
    return parent.isValid() && m_groupIndex.isValid() && parent == m_groupIndex;
}

void StreamComboModel::InsertCameraRow(int iSourceRow, bool bKeepWithoutCamera)
{
    auto* pGroups = qobject_cast<CGroupModel*>(m_pSource.data());
    const CGroupModel::StreamHandle hStream =
        pGroups != nullptr ? pGroups->GetStream(m_iGroupRow, iSourceRow) : CGroupModel::StreamHandle();
    // Stays -1 when the read fails; bCamera decides below whether it is stored at all.
    int32_t iLSH = -1;
    const bool bCamera = ReadStreamLSH(hStream, iLSH);
    if (!bCamera && !bKeepWithoutCamera)
        return;
    const QString strName = m_pSource->index(iSourceRow, 0, m_groupIndex).data(Qt::DisplayRole).toString();
    auto* pItem = new QStandardItem(strName);
    pItem->setToolTip(strName);
    // A row kept without a camera gets no key: its Qt::UserRole data is an invalid QVariant, not
    // the -1 of "All Camera".
    if (bCamera)
        pItem->setData(static_cast<unsigned>(iLSH), Qt::UserRole);
    // Finds the place that keeps the source rows ascending. With {0, 3} and source row 2 the
    // position is 1, giving {0, 2, 3}, and the item goes into own row 1 + m_iOffset.
    const auto at = std::lower_bound(m_vecSourceRows.begin(), m_vecSourceRows.end(), iSourceRow);
    const int iRow = static_cast<int>(at - m_vecSourceRows.begin());
    m_vecSourceRows.insert(at, iSourceRow);
    insertRow(iRow + m_iOffset, pItem);
}

// This slot hides the base class's signal of the same name, as rowsInserted and rowsRemoved do.
// The setData calls below still emit the base signal to the views of this model.
void StreamComboModel::dataChanged(const QModelIndex& topLeft, const QModelIndex& /*bottomRight*/)
{
    if (topLeft.column() != 0 || !IsChosenGroup(topLeft.parent()) ||
        topLeft.data(VxRole::ItemTypeRole).toUInt() != VxItemKind::Camera)
        return;
    const auto it = std::find(m_vecSourceRows.begin(), m_vecSourceRows.end(), topLeft.row());
    if (it == m_vecSourceRows.end())
        return;
    const QModelIndex mine = index(static_cast<int>(it - m_vecSourceRows.begin()) + m_iOffset, 0);
    const QVariant name = topLeft.data(Qt::DisplayRole);
    setData(mine, name, Qt::DisplayRole);
    setData(mine, name, Qt::ToolTipRole);
}

void StreamComboModel::rowsInserted(const QModelIndex& parent, int iFirst, int iLast)
{
    if (!parent.isValid())
    {
        // Groups added before the chosen one move it.
        if (m_groupIndex.isValid())
            m_iGroupRow = m_groupIndex.row();
        return;
    }
    if (!IsChosenGroup(parent))
        return;
    // Existing entries move before the new ones go in, or the search in InsertCameraRow would meet
    // stale numbers. With {0, 2} and children 1 to 2 inserted, the 2 becomes 4; two new cameras
    // then give {0, 1, 2, 4}.
    const int iCount = iLast - iFirst + 1;
    for (int& iRow : m_vecSourceRows)
    {
        if (iRow >= iFirst)
            iRow += iCount;
    }
    for (int i = iFirst; i <= iLast; ++i)
    {
        const QModelIndex idx = m_pSource->index(i, 0, parent);
        // The item's kind decides here, so a camera item whose handle cannot be read yet is still
        // listed, unlike in the first fill.
        if (idx.isValid() && idx.data(VxRole::ItemTypeRole).toUInt() == VxItemKind::Camera)
            InsertCameraRow(i, true);
    }
}

void StreamComboModel::rowsRemoved(const QModelIndex& parent, int iFirst, int iLast)
{
    if (!parent.isValid())
    {
        if (m_iGroupRow < 0)
            return;
        // The persistent index has followed the removal already: invalid when the chosen group went.
        if (m_groupIndex.isValid())
            m_iGroupRow = m_groupIndex.row();
        else
            ForgetGroup();
        return;
    }
    if (!IsChosenGroup(parent))
        return;
    // Runs from the end so that an erased entry does not shift those still to be visited. With {0,
    // 2, 5} and children 2 to 3 removed, 5 becomes 3, 2 is erased with its row, and {0, 3}
    // remains.
    const int iCount = iLast - iFirst + 1;
    for (int k = static_cast<int>(m_vecSourceRows.size()) - 1; k >= 0; --k)
    {
        int& iRow = m_vecSourceRows[k];
        if (iRow > iLast)
        {
            iRow -= iCount;
        }
        else if (iRow >= iFirst)
        {
            m_vecSourceRows.erase(m_vecSourceRows.begin() + k);
            removeRow(k + m_iOffset);
        }
    }
}

#include "moc_StreamComboModel.cpp"
