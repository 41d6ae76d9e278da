/*
 * Draws the rows of a table or tree and picks a cell's editor by the data roles its index fills.
 * The view calls createEditor, setEditorData to load the value, updateEditorGeometry to place the
 * widget and setModelData to write the result back. These steps share no editor state: loading and
 * saving test the widget type and the role again, and fall back to QStyledItemDelegate when they
 * do not match. A new kind of editor therefore needs a branch in all three of createEditor,
 * setEditorData and setModelData.
 */
#include "ui/TvWall/CTableDelegate.h"

#include "ui/TvWall/CViewEdit.h"

#include "Public/CRegExpValidator.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QPainter>
#include <QTreeView>

namespace Wallux
{

CTableDelegate::CTableDelegate(QAbstractItemView* pView, QObject* pParent)
    : QStyledItemDelegate(pParent), m_pView(pView)
{
}

// Selection wins over hover, so a selected row under the mouse keeps the image, which is stretched
// to the rectangle. Any other state gets white.
void CTableDelegate::PaintBackground(QPainter* pPainter, const QStyleOptionViewItem& option,
                                     const QRect& rect) const
{
    if ((option.state & QStyle::State_Selected) != 0)
        pPainter->drawPixmap(rect, QPixmap(QStringLiteral(":images/public/TreeView/ViewMidItem.png")));
    else if ((option.state & QStyle::State_MouseOver) != 0)
        pPainter->fillRect(rect, QColor(251, 251, 194));
    else
        pPainter->fillRect(rect, Qt::white);
}

void CTableDelegate::paint(QPainter* pPainter, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const
{
    const bool bEnabled = (option.state & QStyle::State_Enabled) != 0;
    QStyle* pStyle = m_pView != nullptr ? m_pView->style() : QApplication::style();
    if (index.data(ROLE_PANEL).isValid())
        pStyle->drawPrimitive(QStyle::PE_PanelItemViewItem, &option, pPainter, m_pView);
    // Only a first column that starts right of x = 0 has an indentation strip to its left. The
    // strip lies outside option.rect, so it is painted here separately.
    if (index.column() == 0 && option.rect.isValid() && option.rect.x() > 0 && option.showDecorationSelected)
    {
        const QRect branch(0, option.rect.y(), option.rect.x(), option.rect.height());
        if (bEnabled)
            PaintBackground(pPainter, option, branch);
        const auto* pTree = qobject_cast<const QTreeView*>(m_pView);
        const bool bExpanded = pTree != nullptr && pTree->isExpanded(index);
        // QRect::right() is the last pixel inside, so right() + 1 is the cell's left edge: a cell
        // at x = 20 has a strip from 0 to 19 and an arrow from x = 8.
        const QRect arrow(branch.right() + 1 - 12, option.rect.y(), 16, option.rect.height());
        pPainter->drawPixmap(arrow,
                             QPixmap(bExpanded ? QStringLiteral(":images/button/down-arrow.png")
                                               : QStringLiteral(":images/button/config_right-arrow.png")));
    }
    // Must come before the base paint, which draws text and icon on top; after it, the fill would
    // hide them. A disabled item gets no fill.
    if (bEnabled)
        PaintBackground(pPainter, option, option.rect);
    QStyledItemDelegate::paint(pPainter, option, index);
}

QSize CTableDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (size.isValid())
        size.setHeight(ROW_HEIGHT);
    return size;
}

// The roles are tested in a fixed order, so a cell that fills several gets the first match: combo
// list, date-time, date, then the line editor.
QWidget* CTableDelegate::createEditor(QWidget* pParent, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    if (!index.isValid())
        return nullptr;
    if (index.data(ROLE_COMBO_LIST).isValid())
    {
        QStringList entries = index.data(ROLE_COMBO_LIST).toStringList();
        const QString strText = index.data(Qt::DisplayRole).toString();
        auto* pCombo = new QComboBox(pParent);
        const int iFound = static_cast<int>(entries.indexOf(strText));
        if (iFound < 0)
        {
            // A text the list lacks joins it, in the editor and in the model.
            entries.append(strText);
            const_cast<QAbstractItemModel*>(index.model())->setData(index, entries, ROLE_COMBO_LIST);
        }
        pCombo->addItems(entries);
        // Entries A and B with the text C have become A, B, C: size 3, so index 2 is selected.
        pCombo->setCurrentIndex(iFound < 0 ? static_cast<int>(entries.size()) - 1 : iFound);
        pCombo->setFixedSize(option.rect.size());
        return pCombo;
    }
    if (index.data(ROLE_DATE_TIME).isValid())
    {
        auto* pEdit = new QDateTimeEdit(pParent);
        pEdit->setCalendarPopup(true);
        pEdit->setDate(index.data(ROLE_DATE_TIME).toDateTime().date());
        return pEdit;
    }
    if (index.data(ROLE_DATE).isValid())
    {
        auto* pEdit = new QDateEdit(pParent);
        pEdit->setCalendarPopup(true);
        pEdit->setDate(index.data(ROLE_DATE).toDate());
        return pEdit;
    }
    auto* pEdit = new CViewEdit(pParent);
    pEdit->setText(index.data(Qt::DisplayRole).toString());
    if (index.data(ROLE_MAX_BYTES).isValid())
        pEdit->setValidator(new CRegExpValidator(index.data(ROLE_MAX_BYTES).toInt(), pEdit));
    // The editor needs its index before its signal can fire. The view is known here only as a
    // QAbstractItemView, so its signal is looked up and connected by signature text; a view
    // without it gives -1 and stays unconnected.
    pEdit->SetModelIndex(index);
    // A view that reports the end of editing hears it from the editor.
    if (m_pView != nullptr && m_pView->metaObject()->indexOfSignal("SignalEditingFinished(QModelIndex)") >= 0)
        connect(pEdit, SIGNAL(SignalEditingFinished(QModelIndex)), m_pView,
                SIGNAL(SignalEditingFinished(QModelIndex)));
    return pEdit;
}

// QDateEdit derives from QDateTimeEdit, so the narrower type is tried first, here and in
// setModelData. A combo text that is not found gives index -1, which clears the selection.
void CTableDelegate::setEditorData(QWidget* pEditor, const QModelIndex& index) const
{
    if (auto* pCombo = qobject_cast<QComboBox*>(pEditor);
        pCombo != nullptr && index.data(ROLE_COMBO_LIST).isValid())
        pCombo->setCurrentIndex(pCombo->findText(index.data(Qt::DisplayRole).toString(),
                                                 Qt::MatchExactly | Qt::MatchCaseSensitive));
    else if (auto* pDate = qobject_cast<QDateEdit*>(pEditor);
             pDate != nullptr && index.data(ROLE_DATE).isValid())
        pDate->setDate(index.data(ROLE_DATE).toDate());
    else if (auto* pDateTime = qobject_cast<QDateTimeEdit*>(pEditor);
             pDateTime != nullptr && index.data(ROLE_DATE_TIME).isValid())
        pDateTime->setDateTime(index.data(ROLE_DATE_TIME).toDateTime());
    else
        QStyledItemDelegate::setEditorData(pEditor, index);
}

void CTableDelegate::setModelData(QWidget* pEditor, QAbstractItemModel* pModel,
                                  const QModelIndex& index) const
{
    if (auto* pCombo = qobject_cast<QComboBox*>(pEditor);
        pCombo != nullptr && index.data(ROLE_COMBO_LIST).isValid())
    {
        pModel->setData(index, pCombo->currentIndex(), ROLE_COMBO_INDEX);
        pModel->setData(index, pCombo->currentText(), ROLE_EDIT_TEXT);
    }
    else if (auto* pDate = qobject_cast<QDateEdit*>(pEditor);
             pDate != nullptr && index.data(ROLE_DATE).isValid())
    {
        pModel->setData(index, pDate->date(), ROLE_DATE);
        pModel->setData(index, pDate->date().toString(QStringLiteral("yyyy-MM-dd")), ROLE_EDIT_TEXT);
    }
    else if (auto* pDateTime = qobject_cast<QDateTimeEdit*>(pEditor);
             pDateTime != nullptr && index.data(ROLE_DATE_TIME).isValid())
    {
        pModel->setData(index, pDateTime->dateTime(), ROLE_DATE_TIME);
        // The text keeps just the day, as in 2024-03-05; the time of day stays in ROLE_DATE_TIME.
        pModel->setData(index, pDateTime->date().toString(QStringLiteral("yyyy-MM-dd")), ROLE_EDIT_TEXT);
    }
    else
        QStyledItemDelegate::setModelData(pEditor, pModel, index);
}

void CTableDelegate::updateEditorGeometry(QWidget* pEditor, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const
{
    if (qobject_cast<QLineEdit*>(pEditor) != nullptr && (index.flags() & Qt::ItemIsUserCheckable) != 0)
    {
        QRect rect = option.rect;
        // setLeft moves just the left edge, so the editor narrows and the check box stays visible:
        // left 50 and a decoration 16 wide give 70.
        rect.setLeft(rect.left() + option.decorationSize.width() + 4);
        pEditor->setGeometry(rect);
        return;
    }
    QStyledItemDelegate::updateEditorGeometry(pEditor, option, index);
}

} // namespace Wallux
