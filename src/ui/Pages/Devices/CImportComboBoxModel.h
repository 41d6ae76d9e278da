#pragma once

#include <QPointer>
#include <QStandardItemModel>

// The import page's device selector: row 0 is "All", row r + 1 names the device of row r of the device
// model and follows its changes.
class CImportComboBoxModel : public QStandardItemModel
{
    Q_OBJECT

public:
    explicit CImportComboBoxModel(QObject* pParent = nullptr);

    // False for a null model; otherwise mirrors it from now on.
    bool SetSourceModel(QAbstractItemModel* pModel);

public slots:
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void rowsInserted(const QModelIndex& parent, int iFirst, int iLast);
    void rowsRemoved(const QModelIndex& parent, int iFirst, int iLast);

private:
    // The device's name of a source row; false (logged) when the row cannot be read.
    bool ReadName(int iRow, QString& strName) const;

    QPointer<QAbstractItemModel> m_pSource;
};
