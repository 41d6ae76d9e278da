#pragma once

#include "Public/Table/CLocationComboBox.h"

class CGroupTreeView;
class QAction;

// The camera chooser: a searchable pop-up tree of the shared group model. The choice is a (group
// row, camera row) pair that stays on the same camera while groups and cameras come and go, and
// moves to a neighbour when the chosen camera goes.
class CGroupComboBox : public CLocationComboBox
{
    Q_OBJECT

public:
    // Shows the shared group model; null takes it from the model registry.
    explicit CGroupComboBox(QWidget* pParent = nullptr, QAbstractItemModel* pModel = nullptr);

    QModelIndex CurrentIndex() const;
    void SetCurrentIndex(const QModelIndex& index);
    void SetCurrent(int iGroupRow, int iStreamRow);
    CGroupTreeView* TreeView() const { return m_pTreeView; }

signals:
    void SignalPressed(const QModelIndex& index);
    void SignalCurrentIndexChanged(const QModelIndex& index);

public slots:
    void OnPressed(const QModelIndex& index);
    void OnRowsInserted(const QModelIndex& parent, int iFirst, int iLast);
    void OnRowsRemoved(const QModelIndex& parent, int iFirst, int iLast);
    void OnDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void OnItemRightClicked(QModelIndex& index);
    void OnExpandStateChanged();

private:
    void ShowOnly(const QString& strText);

    int m_iGroupRow = -1;
    int m_iStreamRow = -1;
    CGroupTreeView* m_pTreeView;
    QAction* m_pExpandAction;
    QAction* m_pShrinkAction;
};
