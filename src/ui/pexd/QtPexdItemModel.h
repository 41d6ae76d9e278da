/*
 * Fixes the column positions that the constructor and the header titles share.
 */
#pragma once

#include <QStandardItemModel>

// The discovery table: seven read-only columns, headers left and vertically centred.
class QtPexdItemModel : public QStandardItemModel
{
    Q_OBJECT

public:
    enum Column
    {
        ID_COLUMN = 0,
        ADDED_COLUMN = 1,
        TYPE_COLUMN = 2,
        IP_COLUMN = 3,
        PORT_COLUMN = 4,
        SERIAL_COLUMN = 5,
        START_TIME_COLUMN = 6,
        // One past the last index; a new column goes before it and needs its own case in
        // headerData, or its header has no title.
        COLUMN_COUNT = 7,
    };

    explicit QtPexdItemModel(QObject* pParent = nullptr);

    QVariant headerData(int iSection, Qt::Orientation orientation,
                        int iRole = Qt::DisplayRole) const override;
};
