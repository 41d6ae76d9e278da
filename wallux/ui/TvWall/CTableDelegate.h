#pragma once

#include <QStyledItemDelegate>

class QAbstractItemView;

namespace Wallux
{

// The item delegate of the library's tables and trees: its own row backgrounds and branch arrows, rows
// 26 high, and editors chosen by data role (a combo box, a date-time or date edit, or a line editor with
// a byte limit).
class CTableDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    enum : int
    {
        ROLE_EDIT_TEXT = 2,
        ROLE_COMBO_LIST = 133,
        ROLE_COMBO_INDEX = 134,
        ROLE_PANEL = 135,
        ROLE_DATE_TIME = 138,
        ROLE_DATE = 139,
        ROLE_MAX_BYTES = 153,
        ROW_HEIGHT = 26,
    };

    explicit CTableDelegate(QAbstractItemView* pView, QObject* pParent = nullptr);

    void paint(QPainter* pPainter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* pParent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* pEditor, const QModelIndex& index) const override;
    void setModelData(QWidget* pEditor, QAbstractItemModel* pModel, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* pEditor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

private:
    void PaintBackground(QPainter* pPainter, const QStyleOptionViewItem& option, const QRect& rect) const;

    QAbstractItemView* m_pView;
};

} // namespace Wallux
