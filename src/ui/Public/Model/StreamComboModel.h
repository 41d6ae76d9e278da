#pragma once

#include <QPersistentModelIndex>
#include <QPointer>
#include <QStandardItemModel>

#include <vector>

// The cameras of one group of a group model as a flat list for combo boxes, optionally after an
// "All Camera" row (role Qt::UserRole: the camera's LSH, -1 on "All Camera"). It follows the
// chosen group's camera rows and names.
class StreamComboModel : public QStandardItemModel
{
    Q_OBJECT

public:
    explicit StreamComboModel(bool bAllCameras);

    // The source is a group model; a negative row empties the list and follows nothing. False, with
    // nothing changed, for a null source or a group row the source does not have.
    bool SetSourceModel(QStandardItemModel* pSource, int iGroupRow);

    int GetGroupRow() const { return m_iGroupRow; }

public slots:
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void rowsInserted(const QModelIndex& parent, int iFirst, int iLast);
    void rowsRemoved(const QModelIndex& parent, int iFirst, int iLast);

private:
    bool IsChosenGroup(const QModelIndex& parent) const;
    void InsertCameraRow(int iSourceRow, bool bKeepWithoutCamera);
    void ForgetGroup();
    void ClearCameraRows();

    QPointer<QStandardItemModel> m_pSource;
    // Persistent, so removing or adding a group before it does not leave it pointing elsewhere.
    QPersistentModelIndex m_groupIndex;
    int m_iGroupRow = -1;
    const int m_iOffset;
    // The source child row each camera row mirrors, ascending: cameras left out of the list do not
    // shift the rows after them.
    std::vector<int> m_vecSourceRows;
};
