/*
 * Creates a table with no rows and a fixed set of columns, and answers header requests from code,
 * so no header items have to be stored.
 */
#include "QtPexdItemModel.h"

QtPexdItemModel::QtPexdItemModel(QObject* pParent) : QStandardItemModel(0, COLUMN_COUNT, pParent) {}

QVariant QtPexdItemModel::headerData(int iSection, Qt::Orientation orientation, int iRole) const
{
    if (orientation != Qt::Horizontal)
        return QStandardItemModel::headerData(iSection, orientation, iRole);
    if (iRole == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    // Roles such as font or colour, like the whole vertical header, are left to the base class.
    if (iRole != Qt::DisplayRole)
        return QStandardItemModel::headerData(iSection, orientation, iRole);
    switch (iSection)
    {
    case ID_COLUMN:
        return tr("ID");
    case ADDED_COLUMN:
        return tr("Be Added");
    case TYPE_COLUMN:
        return tr("Device Type");
    case IP_COLUMN:
        return tr("IP");
    case PORT_COLUMN:
        return tr("Port");
    case SERIAL_COLUMN:
        return tr("Serial Number");
    case START_TIME_COLUMN:
        return tr("Start Time");
    // A section outside the enum, such as 7, gets an invalid QVariant and so no title.
    default:
        return QVariant();
    }
}

#include "moc_QtPexdItemModel.cpp"
