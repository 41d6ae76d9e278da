#pragma once

#include <QStandardItemModel>

// A plain item model for the tables of dialogs; setData is its own so that pages may hook it.
class CStandardItemModel : public QStandardItemModel
{
    Q_OBJECT

public:
    using QStandardItemModel::QStandardItemModel;

    bool setData(const QModelIndex& index, const QVariant& value, int iRole = Qt::EditRole) override;
};
