#pragma once

#include <QPointer>
#include <QStandardItemModel>

class CGroupModel;

// The groups of a group model as a flat list for combo boxes, optionally after an "All Group" row;
// it follows the source's rows and names, never its cameras.
class GroupComboModel : public QStandardItemModel
{
    Q_OBJECT

public:
    explicit GroupComboModel(bool bWithAll);

    // False for null; a source set before stops updating this model.
    bool SetSourceModel(CGroupModel* pSource);

public slots:
    void OnSourceDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void OnSourceRowsInserted(const QModelIndex& parent, int iFirst, int iLast);
    void OnSourceRowsRemoved(const QModelIndex& parent, int iFirst, int iLast);

private:
    void InsertGroupRow(int iSourceRow);

    QPointer<CGroupModel> m_pSource;
    int m_iOffset;
};
