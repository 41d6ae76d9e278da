#pragma once

#include <QAbstractItemModel>
#include <QList>
#include <QPointer>

class CTreeViewItem;

// The model of every CTableView and CTreeView: a tree of CTreeViewItem rows whose cells hold any
// roles. The root carries the header texts and check states; their number is the column count.
// Rows inserted one by one are expanded in the view that created the model.
class CTreeViewModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    explicit CTreeViewModel(QObject* pParent = nullptr);
    ~CTreeViewModel() override;

    QModelIndex index(int iRow, int iColumn, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int iRole = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int iRole = Qt::EditRole) override;
    QVariant headerData(int iSection, Qt::Orientation orientation,
                        int iRole = Qt::DisplayRole) const override;
    bool setHeaderData(int iSection, Qt::Orientation orientation, const QVariant& value,
                       int iRole = Qt::EditRole) override;
    bool insertRows(int iPosition, int iCount, const QModelIndex& parent = QModelIndex()) override;
    bool insertColumns(int iPosition, int iCount, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int iPosition, int iCount, const QModelIndex& parent = QModelIndex()) override;
    bool removeColumns(int iPosition, int iCount, const QModelIndex& parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The root for an invalid index.
    CTreeViewItem* GetItem(const QModelIndex& index) const;
    // The model takes the item, also when it refuses the position (the item is then deleted).
    bool InsertItem(CTreeViewItem* pItem, int iPosition, const QModelIndex& parent = QModelIndex());
    // One announcement for the whole batch; the model takes the items (deleted when refused).
    bool InsertItems(int iPosition, const QList<CTreeViewItem*>& lstItems,
                     const QModelIndex& parent = QModelIndex());
    void Clear();

private:
    void ExpandRow(int iRow, const QModelIndex& parent);

    CTreeViewItem* m_pRoot;
    QPointer<QObject> m_pView;
};
