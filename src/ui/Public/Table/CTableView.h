#pragma once

#include <QPersistentModelIndex>
#include <QPointer>
#include <QTreeView>

class CTreeViewItem;
class CTreeViewModel;

// The program's table: a flat CTreeViewModel with a check-box header, in-cell editors, button cells,
// thin row separators and a hover cursor, filled and read by (row, column) so that pages never touch
// the model directly.
class CTableView : public QTreeView
{
    Q_OBJECT

public:
    explicit CTableView(QWidget* pParent = nullptr);

    int AppendRow();
    int InsertRowAtTop();
    int InsertRow(int iRow);
    void RemoveRow(int iRow);
    void RemoveLastRow();
    int GetRowCount() const;
    int RowCount() const { return GetRowCount(); }
    // The model takes the rows.
    void AppendItems(const QList<CTreeViewItem*>& lstItems);
    void Clear();

    int SetHeaderLabels(const QStringList& lstLabels);
    void SetHeaderText(int iColumn, const QString& strText);
    void SetColumnCount(int iCount);
    bool SetHeaderCheckState(int iColumn, bool bChecked);

    void SetItemText(int iRow, int iColumn, const QString& strText);
    QString GetItemText(int iRow, int iColumn) const;
    void SetItemCheckState(int iRow, int iColumn, bool bChecked);
    bool SetItemData(int iRow, int iColumn, const QVariant& value, int iRole);
    QVariant GetItemData(int iRow, int iColumn, int iRole) const;
    QModelIndex GetIndex(int iRow, int iColumn, const QModelIndex& parent = QModelIndex()) const;
    CTreeViewItem* GetItem(const QModelIndex& index) const;
    void SetItemButton(int iRow, int iColumn, const QString& strText, const QIcon& icon);
    void SetItemButtonFlag(int iRow, int iColumn, bool bOn);
    void SetItemMaxLength(int iRow, int iColumn, int iLength);
    Qt::ItemFlags GetItemFlags(int iRow, int iColumn) const;
    void SetItemFlags(int iRow, int iColumn, Qt::ItemFlags flags);
    void SetIndexWidget(int iRow, int iColumn, QWidget* pWidget);

    void SetMouseTracking(bool bOn);
    void SetDrawRowLine(bool bOn);

    void setModel(QAbstractItemModel* pModel) override;

    virtual bool IsClickableIndex(const QModelIndex& index) const;

    // The pages give their columns widths chosen for the English titles: a translated title wider than
    // its column widens it, so that no header is cut. Done when shown; a page that shows its header or a
    // column later calls it then.
    void WidenColumnsToTitles();

signals:
    void SignalHeaderCheckStateChanged(int iState);
    void SignalClickRelease(const QModelIndex& index);
    void PressedBtn(const QModelIndex& index);
    void ClickedBtn(const QModelIndex& index);
    void currentItemChanged(const QModelIndex& current, const QModelIndex& previous);
    void SignalEditingFinished(const QModelIndex& index);
    void SignalComboBoxTextChanged(const QModelIndex& index);

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;
    bool viewportEvent(QEvent* pEvent) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* pEvent) override;
    void drawRow(QPainter* pPainter, const QStyleOptionViewItem& option,
                 const QModelIndex& index) const override;

    bool HasRow(int iRow) const;
    bool HasCell(int iRow, int iColumn) const;
    // Adds the column when it is the next one; false when the column still does not exist.
    bool EnsureColumn(int iColumn);

private:
    void ConnectSelectionModel();

    QPointer<CTreeViewModel> m_pOwnModel;
    bool m_bDrawRowLine = true;
    QPersistentModelIndex m_pressedIndex;
    bool m_bMouseTracking = false;
};

// The same with a tree look and the check-state rules that keep parents, children and the header box
// consistent.
class CTreeView : public CTableView
{
    Q_OBJECT

public:
    explicit CTreeView(QWidget* pParent = nullptr);

    QModelIndex InsertRowAfter(const QModelIndex& index);
    void RemoveItem(const QModelIndex& index);
    QModelIndex GetCurrentIndex() const;
    void SetItemText(const QModelIndex& index, const QString& strText);
    void SetItemText(int iRow, int iColumn, const QString& strText)
    {
        CTableView::SetItemText(iRow, iColumn, strText);
    }
    void SetItemCheckState(const QModelIndex& index, bool bChecked);
    // 0 no top-level row expanded, 2 all, 1 some; 1 without a model.
    int GetExpandState() const;

    void setModel(QAbstractItemModel* pModel) override;

public slots:
    void OnDataChanged(const QModelIndex& index);

protected:
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
};
