/*
 * Keeps a list of device names in step with a source model, shifted down by one row behind a fixed
 * first entry. SetSourceModel copies the names once and then connects three slots that repeat
 * later changes, insertions and removals. Filling and inserting go through ReadName, whereas a
 * change takes the source's display text directly.
 */
#include "CImportComboBoxModel.h"

#include "Log/LogService.h"
#include "Public/Model/DeviceModel.h"
#include "Public/UiUtilities.h"

#include <algorithm>

CImportComboBoxModel::CImportComboBoxModel(QObject* pParent) : QStandardItemModel(pParent)
{
    appendRow(new QStandardItem(tr("All")));
}

bool CImportComboBoxModel::SetSourceModel(QAbstractItemModel* pModel)
{
    if (pModel == nullptr)
        return false;
    // Without this, a replaced model would go on editing rows that now mirror another one.
    if (m_pSource != nullptr)
        disconnect(m_pSource, nullptr, this, nullptr);
    m_pSource = pModel;
    // Row 0 belongs to no device and survives a change of source.
    if (rowCount() > 1)
        removeRows(1, rowCount() - 1);
    for (int iRow = 0; iRow < pModel->rowCount(); ++iRow)
    {
        QString strName;
        if (ReadName(iRow, strName))
            appendRow(new QStandardItem(strName));
    }
    connect(pModel, &QAbstractItemModel::dataChanged, this, &CImportComboBoxModel::dataChanged);
    connect(pModel, &QAbstractItemModel::rowsInserted, this, &CImportComboBoxModel::rowsInserted);
    connect(pModel, &QAbstractItemModel::rowsRemoved, this, &CImportComboBoxModel::rowsRemoved);
    return true;
}

void CImportComboBoxModel::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    if (topLeft.column() != 0 || m_pSource == nullptr)
        return;
    for (int iRow = topLeft.row(); iRow <= bottomRight.row(); ++iRow)
    {
        const QModelIndex source = topLeft.sibling(iRow, 0);
        if (!source.isValid())
            break;
        // Source row 4 is item row 5; a row that has no item here is passed over.
        if (QStandardItem* pItem = item(iRow + 1, 0))
            pItem->setText(source.data(Qt::DisplayRole).toString());
    }
}

void CImportComboBoxModel::rowsInserted(const QModelIndex& parent, int iFirst, int iLast)
{
    if (parent.isValid() || m_pSource == nullptr)
        return;
    for (int iRow = iFirst; iRow <= iLast; ++iRow)
    {
        QString strName;
        // The position is capped at the end of the list, since insertion beyond rowCount() would
        // fail.
        if (m_pSource->index(iRow, 0).isValid() && ReadName(iRow, strName))
            insertRow(std::min(iRow + 1, rowCount()), new QStandardItem(strName));
    }
}

void CImportComboBoxModel::rowsRemoved(const QModelIndex& parent, int iFirst, int iLast)
{
    if (parent.isValid())
        return;
    // Rows past the end were never mirrored (unreadable devices): remove what is there.
    const int iFrom = iFirst + 1;
    // With "All" and four devices (rowCount 5), removing source rows 2 to 4 gives iFrom 3 and
    // min(5, 4) - 3 + 1 = 2, so rows 3 and 4 go.
    const int iCount = std::min(iLast + 1, rowCount() - 1) - iFrom + 1;
    if (iFrom < rowCount() && iCount > 0)
        removeRows(iFrom, iCount);
}

bool CImportComboBoxModel::ReadName(int iRow, QString& strName) const
{
    const auto* pDevices = qobject_cast<const DeviceModel*>(m_pSource.data());
    // Any other model has no login record to read, so its display text serves as the name.
    if (pDevices == nullptr)
    {
        strName = m_pSource->index(iRow, 0).data().toString();
        return true;
    }
    IMPORT_DEVICE_INFO info;
    if (!pDevices->GetDeviceLoginInfo(iRow, &info))
    {
        VX_LOG(LOG_ERR, "wun---Error: Get DB data error.%s,%d", __FILE__, __LINE__);
        return false;
    }
    strName = LocalToQString(info.Name);
    return true;
}

#include "moc_CImportComboBoxModel.cpp"
