/*
 * Chooses, fills and reads back a cell's editor by the roles its index carries, and paints the
 * rows of the resource trees. ComboItemsRole wins over DateTimeRole, that over DateRole, and a
 * line edit is the fallback. createEditor, setEditorData and setModelData test the roles in this
 * same order, so a change in one has to be made in all three. The view calls them in turn: create,
 * fill, then write back on commit. The tree delegate changes the painting alone and inherits the
 * editing.
 */
#include "CTableDelegate.h"

#include "CTableView.h"
#include "ItemRoles.h"
#include "Public/CDateTimeEdit.h"
#include "Public/CRegExpValidator.h"
#include "Public/CUserDataInterface.h"
#include "Public/UiUtilities.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
#include <qdrawutil.h>

namespace
{
// Keys inside each CUserDataInterface of ComboItemsRole; whoever fills that list has to store text
// and icon under the same keys.
constexpr int kTextKey = 0;
constexpr int kIconKey = 1;
const char kDateFormat[] = "yyyy-MM-dd";

// VxRole::RegExpRole holds a QRegularExpression; a QString is taken as the pattern itself.
QRegularExpression PatternOf(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<QRegularExpression>())
        return value.toRegularExpression();
    return QRegularExpression(value.toString());
}

// The margins mark the image's fixed edges: the corners keep their size and the parts between them
// stretch to fill the row.
void DrawBorderImage(QPainter* pPainter, const QRect& rect, const QPixmap& pixmap)
{
    // Left 3, top 1, right 3, bottom 2.
    qDrawBorderPixmap(pPainter, rect, QMargins(3, 1, 3, 2), pixmap);
}
} // namespace

CTableDelegate::CTableDelegate(QObject* pParent) : QStyledItemDelegate(pParent)
{
    if (auto* pView = qobject_cast<CTableView*>(pParent))
    {
        connect(this, &CTableDelegate::SignalEditingFinished, pView, &CTableView::SignalEditingFinished);
        connect(this, &CTableDelegate::SignalComboBoxTextChanged, pView,
                &CTableView::SignalComboBoxTextChanged);
    }
}

void CTableDelegate::paint(QPainter* pPainter, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const
{
    QStyledItemDelegate::paint(pPainter, option, index);
}

QWidget* CTableDelegate::createEditor(QWidget* pParent, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    if (!index.isValid())
        return nullptr;
    const QVariant choices = index.data(VxRole::ComboItemsRole);
    if (choices.isValid())
    {
        auto* pCombo = new QComboBox(pParent);
        QList<CUserDataInterface> lstChoices = choices.value<QList<CUserDataInterface>>();
        for (const CUserDataInterface& choice : std::as_const(lstChoices))
            pCombo->addItem(choice.GetData(kIconKey).value<QIcon>(), choice.GetData(kTextKey).toString());
        const QString strText = index.data(Qt::DisplayRole).toString();
        const int iFound = pCombo->findText(strText, Qt::MatchExactly | Qt::MatchCaseSensitive);
        // With the choices A and B and the cell text C, findText gives -1, C is added as the third
        // entry and index 2 is selected. Without this, setEditorData would find no entry and a
        // commit would write an empty text over C.
        if (iFound < 0)
        {
            // The cell's own text becomes a choice, in the editor and in the cell's list.
            pCombo->addItem(strText);
            CUserDataInterface choice;
            choice.SetData(strText, kTextKey);
            lstChoices.append(choice);
            // The index hands out a const model, and createEditor gets no other. The longer list
            // is stored so that the next editor finds the text and adds no second copy.
            const_cast<QAbstractItemModel*>(index.model())
                ->setData(index, QVariant::fromValue(lstChoices), VxRole::ComboItemsRole);
            pCombo->setCurrentIndex(pCombo->count() - 1);
        }
        else
        {
            pCombo->setCurrentIndex(iFound);
        }
        pCombo->setFixedSize(option.rect.width(), option.rect.height());
        return pCombo;
    }
    const QVariant dateTime = index.data(VxRole::DateTimeRole);
    if (dateTime.isValid())
    {
        auto* pEdit = new CDateTimeEdit(pParent);
        // The day is enough at this point: the view calls setEditorData before it shows the
        // editor, and that puts in the full date and time.
        pEdit->setDate(dateTime.toDate());
        return pEdit;
    }
    const QVariant date = index.data(VxRole::DateRole);
    if (date.isValid())
    {
        auto* pEdit = new CDateEdit(pParent);
        pEdit->setDate(date.toDate());
        return pEdit;
    }
    auto* pLineEdit = new QLineEdit(pParent);
    const QVariant pattern = index.data(VxRole::RegExpRole);
    const QVariant maxLength = index.data(VxRole::MaxLengthRole);
    // A pattern, a length or both may limit the input. An empty pattern counts as none, and with a
    // length of -1 as well the field gets no validator. A validator is made a child of the field,
    // so it goes away with it.
    const QRegularExpression regExp = pattern.isValid() ? PatternOf(pattern) : QRegularExpression();
    const int iMaxLength = maxLength.isValid() ? maxLength.toInt() : -1;
    if (!regExp.pattern().isEmpty())
        pLineEdit->setValidator(new CRegExpValidator(iMaxLength, regExp, pLineEdit));
    else if (iMaxLength != -1)
        pLineEdit->setValidator(new CRegExpValidator(iMaxLength, pLineEdit));
    pLineEdit->setText(index.data(Qt::DisplayRole).toString());
    return pLineEdit;
}

void CTableDelegate::setEditorData(QWidget* pEditor, const QModelIndex& index) const
{
    if (index.data(VxRole::ComboItemsRole).isValid())
    {
        // createEditor has added the cell's text if it was missing, so it is found unless the text
        // has changed since; then -1 selects nothing.
        if (auto* pCombo = qobject_cast<QComboBox*>(pEditor))
            pCombo->setCurrentIndex(pCombo->findText(index.data(Qt::DisplayRole).toString(),
                                                     Qt::MatchExactly | Qt::MatchCaseSensitive));
        return;
    }
    const QVariant dateTime = index.data(VxRole::DateTimeRole);
    if (dateTime.isValid())
    {
        if (auto* pEdit = qobject_cast<QDateTimeEdit*>(pEditor))
            pEdit->setDateTime(dateTime.toDateTime());
        return;
    }
    const QVariant date = index.data(VxRole::DateRole);
    if (date.isValid())
    {
        if (auto* pEdit = qobject_cast<QDateTimeEdit*>(pEditor))
            pEdit->setDate(date.toDate());
        return;
    }
    QStyledItemDelegate::setEditorData(pEditor, index);
}

void CTableDelegate::setModelData(QWidget* pEditor, QAbstractItemModel* pModel,
                                  const QModelIndex& index) const
{
    if (index.data(VxRole::ComboItemsRole).isValid())
    {
        if (auto* pCombo = qobject_cast<QComboBox*>(pEditor))
        {
            // Text and icon are stored before the signal, so that its receivers can read the new
            // choice from the index. This branch does not emit SignalEditingFinished.
            pModel->setData(index, pCombo->currentText(), Qt::EditRole);
            pModel->setData(index, pCombo->itemIcon(pCombo->currentIndex()), Qt::DecorationRole);
            emit const_cast<CTableDelegate*>(this)->SignalComboBoxTextChanged(index);
        }
        return;
    }
    if (index.data(VxRole::DateTimeRole).isValid())
    {
        if (auto* pEdit = qobject_cast<QDateTimeEdit*>(pEditor))
        {
            // The value goes under its own role, while the text gets just the day: with 14:30
            // picked, the time is written to DateTimeRole and left out of the text.
            pModel->setData(index, pEdit->dateTime(), VxRole::DateTimeRole);
            pModel->setData(index, pEdit->date().toString(QLatin1String(kDateFormat)), Qt::EditRole);
        }
        return;
    }
    if (index.data(VxRole::DateRole).isValid())
    {
        if (auto* pEdit = qobject_cast<QDateTimeEdit*>(pEditor))
        {
            pModel->setData(index, pEdit->date(), VxRole::DateRole);
            pModel->setData(index, pEdit->date().toString(QLatin1String(kDateFormat)), Qt::EditRole);
        }
        return;
    }
    QStyledItemDelegate::setModelData(pEditor, pModel, index);
    // Reached by the line edit branch alone: combo boxes have a signal of their own, and date
    // cells return earlier without one. The cast is needed because setModelData is const and the
    // signal is not.
    emit const_cast<CTableDelegate*>(this)->SignalEditingFinished(index);
}

void CTableDelegate::updateEditorGeometry(QWidget* pEditor, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const
{
    if (qobject_cast<QLineEdit*>(pEditor) != nullptr && (index.flags() & Qt::ItemIsUserCheckable))
    {
        // The check box stays visible left of the field.
        QRect rect = option.rect;
        // Moving the left edge leaves the right one in place: a cell that starts at x 10 with a
        // decoration 16 wide gives a field from x 30, 20 pixels narrower than the cell.
        rect.setLeft(rect.left() + option.decorationSize.width() + 4);
        pEditor->setGeometry(rect);
        return;
    }
    if (qobject_cast<QComboBox*>(pEditor) != nullptr)
    {
        pEditor->setGeometry(option.rect);
        return;
    }
    QStyledItemDelegate::updateEditorGeometry(pEditor, option, index);
}

CTreeViewDelegate::CTreeViewDelegate(QObject* pParent) : CTableDelegate(pParent) {}

// Draws the row's images first and leaves the text to the base class at the end, since the other
// order would cover the text. A row with a valid parent is a child row; the others are group bars.
void CTreeViewDelegate::paint(QPainter* pPainter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const
{
    const QRect rect = option.rect;
    if (index.parent().isValid())
    {
        if ((option.state & QStyle::State_Selected) && pPainter->paintEngine() != nullptr)
            DrawBorderImage(pPainter, rect,
                            GetCachedPixmap(QStringLiteral(":/images/public/TreeView/TreeSelect.png")));
        const QVariant first = index.data(VxRole::FirstIconRole);
        const QVariant second = index.data(VxRole::SecondIconRole);
        // Both icons centred on the row.
        int iRight = rect.right() - 4;
        if (first.isValid())
        {
            const QPixmap pixmap = first.value<QPixmap>();
            iRight -= pixmap.width();
            pPainter->drawPixmap(iRight, rect.top() + (rect.height() - pixmap.height()) / 2, pixmap);
            iRight -= 4;
        }
        if (second.isValid())
        {
            const QPixmap pixmap = second.value<QPixmap>();
            pPainter->drawPixmap(iRight - pixmap.width(), rect.top() + (rect.height() - pixmap.height()) / 2,
                                 pixmap);
        }
    }
    else
    {
        if (pPainter->paintEngine() != nullptr)
            DrawBorderImage(pPainter, rect,
                            GetCachedPixmap(QStringLiteral(":/images/public/TreeView/TreeNormal.png")));
        const QPixmap arrow = GetCachedPixmap(QString::fromLatin1(
            (option.state & QStyle::State_Open) ? ":/images/public/TreeView/TreeArrowUp.png"
                                                : ":/images/public/TreeView/TreeArrowDown.png"));
        const QPoint pos(option.rect.width() - arrow.width() - 4,
                         rect.top() + (rect.height() - arrow.height()) / 2);
        // The hover image goes first so that the arrow lies on top of it at the same position.
        if (option.state & QStyle::State_MouseOver)
            pPainter->drawPixmap(
                pos, GetCachedPixmap(QStringLiteral(":/images/public/TreeView/TreeArrowHover.png")));
        pPainter->drawPixmap(pos, arrow);
    }
    // The images above are the row's background: the text stays dark on them.
    QStyleOptionViewItem opt = option;
    // A transparent highlight keeps the style's selection colour from covering the images already
    // drawn.
    opt.palette.setColor(QPalette::Highlight, Qt::transparent);
    opt.palette.setColor(QPalette::HighlightedText, opt.palette.color(QPalette::Text));
    CTableDelegate::paint(pPainter, opt, index);
}

#include "moc_CTableDelegate.cpp"
