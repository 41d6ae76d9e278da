#pragma once

#include <QStyledItemDelegate>

// The cell editor of every CTableView: a combo box for cells with choices, a date-time or date edit
// for cells with dates, else a line edit limited by the cell's pattern and length.
class CTableDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    // A CTableView parent passes the two signals on as its own.
    explicit CTableDelegate(QObject* pParent = nullptr);

    void paint(QPainter* pPainter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* pParent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* pEditor, const QModelIndex& index) const override;
    void setModelData(QWidget* pEditor, QAbstractItemModel* pModel, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* pEditor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

signals:
    void SignalEditingFinished(const QModelIndex& index);
    void SignalComboBoxTextChanged(const QModelIndex& index);
};

// The resource trees' delegate: group rows on a bar with an expand arrow at the right, child rows
// with a selection image and up to two icons at the right.
class CTreeViewDelegate : public CTableDelegate
{
    Q_OBJECT

public:
    explicit CTreeViewDelegate(QObject* pParent = nullptr);

    void paint(QPainter* pPainter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};
