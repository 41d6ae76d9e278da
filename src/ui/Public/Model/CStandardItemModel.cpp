/*
 * Passes each edit unchanged to the base and returns its result.
 */
#include "CStandardItemModel.h"

bool CStandardItemModel::setData(const QModelIndex& index, const QVariant& value, int iRole)
{
    return QStandardItemModel::setData(index, value, iRole);
}

#include "moc_CStandardItemModel.cpp"
