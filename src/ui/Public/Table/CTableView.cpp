/*
 * Gives a tree view a table interface by row and column, with button cells and a header that
 * reports check states, and builds a tree with linked check boxes on it. HasRow and HasCell guard
 * the writes by row number, so a missing row is ignored; calls that need a CTreeViewItem work with
 * CTreeViewModel alone. A click is recognised by comparing the released cell with m_pressedIndex
 * from the press. In the tree, a changed check state arrives through dataChanged in OnDataChanged,
 * which writes to parent and children and can thereby be entered again.
 */
#include "CTableView.h"

#include "CHeaderView.h"
#include "CTableDelegate.h"
#include "CTreeViewItem.h"
#include "CTreeViewModel.h"
#include "ItemRoles.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionHeader>

CTableView::CTableView(QWidget* pParent) : QTreeView(pParent)
{
    auto* pHeader = new CHeaderView(Qt::Horizontal, this);
    setHeader(pHeader);
    // The view is passed as the parent so that the delegate connects its editing signals to it.
    setItemDelegate(new CTableDelegate(this));
    setAllColumnsShowFocus(true);
    setIndentation(0);
    setExpandsOnDoubleClick(false);
    setRootIsDecorated(false);
    header()->setSectionsClickable(true);
    header()->setSectionsMovable(false);
    m_pOwnModel = new CTreeViewModel(this);
    // Calls the base class directly: expandAll and the replacing of the built-in model in this
    // class's setModel are not wanted yet. It also creates the selection model that
    // ConnectSelectionModel needs.
    QTreeView::setModel(m_pOwnModel);
    connect(pHeader, &CHeaderView::SignalCheckStateChanged, this, &CTableView::SignalHeaderCheckStateChanged);
    ConnectSelectionModel();
}

void CTableView::showEvent(QShowEvent* pEvent)
{
    QTreeView::showEvent(pEvent);
    WidenColumnsToTitles();
}

// Widens columns that are too narrow for their titles and leaves wider ones alone: a title that
// needs 90 pixels raises a width of 60 to 90 but does not touch one of 120. Hidden, untitled and
// zero-width columns are skipped, as are those the user cannot resize.
void CTableView::WidenColumnsToTitles()
{
    QHeaderView* pHeader = header();
    const QAbstractItemModel* pModel = model();
    if (pHeader == nullptr || pModel == nullptr || pHeader->isHidden())
        return;
    // The style sheet's font of the header, not the view's.
    pHeader->ensurePolished();
    for (int i = 0; i < pHeader->count(); ++i)
    {
        // A stretched last section is sized too: the size it is given becomes its floor when the table
        // leaves it little room.
        const QString strTitle = pModel->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
        if (pHeader->isSectionHidden(i) || strTitle.isEmpty() || pHeader->sectionSize(i) == 0 ||
            pHeader->sectionResizeMode(i) != QHeaderView::Interactive)
            continue;
        QStyleOptionHeader opt;
        opt.initFrom(pHeader);
        opt.orientation = Qt::Horizontal;
        opt.section = i;
        opt.text = strTitle;
        const int iNeeded =
            pHeader->style()->sizeFromContents(QStyle::CT_HeaderSection, &opt, QSize(), pHeader).width();
        if (pHeader->sectionSize(i) < iNeeded)
            pHeader->resizeSection(i, iNeeded);
    }
}

void CTableView::ConnectSelectionModel()
{
    // When setModel gets the model already in use, the selection model stays the same;
    // UniqueConnection then prevents a second connection, which would report each change twice.
    if (selectionModel() != nullptr)
        connect(selectionModel(), &QItemSelectionModel::currentChanged, this, &CTableView::currentItemChanged,
                Qt::UniqueConnection);
}

void CTableView::setModel(QAbstractItemModel* pModel)
{
    CTreeViewModel* pOwn = m_pOwnModel;
    QTreeView::setModel(pModel);
    // The built-in model goes as soon as another one, or null, takes its place, but after the view
    // has let go of it. Pointers and indexes taken from it are dead from here on.
    if (pOwn != nullptr && pOwn != pModel)
        delete pOwn;
    // The view now has another selection model; keep forwarding its changes.
    ConnectSelectionModel();
    expandAll();
    // A shown table switching its model gets its widths right after: their titles are looked at then.
    if (isVisible())
        QMetaObject::invokeMethod(this, &CTableView::WidenColumnsToTitles, Qt::QueuedConnection);
}

// Counts top-level rows, so child rows are out of reach of the calls by row number. The model is
// null after setModel(nullptr), and then no row exists.
bool CTableView::HasRow(int iRow) const
{
    return model() != nullptr && iRow >= 0 && iRow < model()->rowCount();
}

bool CTableView::HasCell(int iRow, int iColumn) const
{
    return HasRow(iRow) && iColumn >= 0 && iColumn < model()->columnCount();
}

bool CTableView::EnsureColumn(int iColumn)
{
    if (model() == nullptr || iColumn < 0)
        return false;
    // One column is asked for at iColumn, and the count is read again below because the model may
    // refuse.
    if (iColumn >= model()->columnCount())
        model()->insertColumns(iColumn, 1);
    return iColumn < model()->columnCount();
}

int CTableView::AppendRow()
{
    if (model() == nullptr)
        return -1;
    const int iRow = model()->rowCount();
    return model()->insertRows(iRow, 1) ? iRow : -1;
}

int CTableView::InsertRowAtTop()
{
    return model() != nullptr && model()->insertRows(0, 1) ? 0 : -1;
}

// Puts the new row before an existing one. A row equal to the row count is refused, so an empty
// table needs AppendRow or InsertRowAtTop.
int CTableView::InsertRow(int iRow)
{
    return HasRow(iRow) && model()->insertRows(iRow, 1) ? iRow : -1;
}

void CTableView::RemoveRow(int iRow)
{
    if (HasRow(iRow))
        model()->removeRows(iRow, 1);
}

void CTableView::RemoveLastRow()
{
    if (GetRowCount() > 0)
        model()->removeRows(GetRowCount() - 1, 1);
}

int CTableView::GetRowCount() const
{
    return model() != nullptr ? model()->rowCount() : 0;
}

void CTableView::AppendItems(const QList<CTreeViewItem*>& lstItems)
{
    if (lstItems.isEmpty())
        return;
    auto* pModel = qobject_cast<CTreeViewModel*>(model());
    if (pModel == nullptr)
    {
        // The items are handed over with the call, so they are deleted when the model cannot take
        // them. The caller must not use them afterwards.
        qDeleteAll(lstItems);
        return;
    }
    pModel->InsertItems(pModel->rowCount(), lstItems);
}

void CTableView::Clear()
{
    if (auto* pModel = qobject_cast<CTreeViewModel*>(model()))
        pModel->Clear();
}

int CTableView::SetHeaderLabels(const QStringList& lstLabels)
{
    if (model() == nullptr)
        return 0;
    // A new column is asked for at each label's position, so columns already there move to the
    // right with their titles. SetHeaderText is the call that renames a column.
    for (int i = 0; i < lstLabels.size(); ++i)
    {
        model()->insertColumns(i, 1);
        model()->setHeaderData(i, Qt::Horizontal, lstLabels.at(i));
    }
    return static_cast<int>(lstLabels.size());
}

void CTableView::SetHeaderText(int iColumn, const QString& strText)
{
    if (EnsureColumn(iColumn))
        model()->setHeaderData(iColumn, Qt::Horizontal, strText);
}

// Grows the table to iCount columns and empties the titles of all of them; columns beyond that are
// not removed. Counting upwards matters, since each step can add the one column that comes next.
void CTableView::SetColumnCount(int iCount)
{
    for (int i = 0; i < iCount; ++i)
        SetHeaderText(i, QString());
}

bool CTableView::SetHeaderCheckState(int iColumn, bool bChecked)
{
    if (model() == nullptr || iColumn < 0 || iColumn >= model()->columnCount())
        return false;
    model()->setHeaderData(iColumn, Qt::Horizontal, bChecked ? Qt::Checked : Qt::Unchecked,
                           Qt::CheckStateRole);
    const QString strText = model()->headerData(iColumn, Qt::Horizontal).toString();
    // A title with two leading blanks loses them, whichever check state is set; one with four
    // keeps two until the next call.
    if (strText.startsWith(QLatin1String("  ")))
        model()->setHeaderData(iColumn, Qt::Horizontal, strText.mid(2));
    return true;
}

void CTableView::SetItemText(int iRow, int iColumn, const QString& strText)
{
    EnsureColumn(iColumn);
    if (!HasCell(iRow, iColumn))
        return;
    const QModelIndex idx = model()->index(iRow, iColumn);
    model()->setData(idx, strText, Qt::EditRole);
    // The tool tip repeats the text, so that it can be read in full when the column cuts it off.
    model()->setData(idx, strText, Qt::ToolTipRole);
}

QString CTableView::GetItemText(int iRow, int iColumn) const
{
    return HasCell(iRow, iColumn) ? model()->index(iRow, iColumn).data().toString() : QString();
}

void CTableView::SetItemCheckState(int iRow, int iColumn, bool bChecked)
{
    if (HasCell(iRow, iColumn))
        model()->setData(model()->index(iRow, iColumn), bChecked ? Qt::Checked : Qt::Unchecked,
                         Qt::CheckStateRole);
}

bool CTableView::SetItemData(int iRow, int iColumn, const QVariant& value, int iRole)
{
    // The row alone is checked and no column is added, so iColumn has to exist already.
    return HasRow(iRow) && model()->setData(model()->index(iRow, iColumn), value, iRole);
}

QVariant CTableView::GetItemData(int iRow, int iColumn, int iRole) const
{
    return HasRow(iRow) ? model()->index(iRow, iColumn).data(iRole) : QVariant();
}

QModelIndex CTableView::GetIndex(int iRow, int iColumn, const QModelIndex& parent) const
{
    return model() != nullptr ? model()->index(iRow, iColumn, parent) : QModelIndex();
}

CTreeViewItem* CTableView::GetItem(const QModelIndex& index) const
{
    auto* pModel = qobject_cast<CTreeViewModel*>(model());
    return index.isValid() && pModel != nullptr ? pModel->GetItem(index) : nullptr;
}

void CTableView::SetItemButton(int iRow, int iColumn, const QString& strText, const QIcon& icon)
{
    EnsureColumn(iColumn);
    if (!HasRow(iRow))
        return;
    const QModelIndex idx = model()->index(iRow, iColumn);
    // The mouse handlers look at this role to emit PressedBtn and ClickedBtn; icon and text are
    // for display.
    model()->setData(idx, true, VxRole::ButtonRole);
    model()->setData(idx, icon, Qt::DecorationRole);
    model()->setData(idx, strText, Qt::DisplayRole);
}

void CTableView::SetItemButtonFlag(int iRow, int iColumn, bool bOn)
{
    EnsureColumn(iColumn);
    if (!HasRow(iRow))
        return;
    const QModelIndex idx = model()->index(iRow, iColumn);
    model()->setData(idx, bOn, VxRole::ButtonRole);
    // No icon: an icon-less value in place of the button's icon.
    model()->setData(idx, 0, Qt::DecorationRole);
}

void CTableView::SetItemMaxLength(int iRow, int iColumn, int iLength)
{
    if (HasRow(iRow))
        model()->setData(model()->index(iRow, iColumn), iLength, VxRole::MaxLengthRole);
}

// Flags are kept in the CTreeViewItem, so with another kind of model this gives empty flags and
// SetItemFlags does nothing.
Qt::ItemFlags CTableView::GetItemFlags(int iRow, int iColumn) const
{
    CTreeViewItem* pItem = HasCell(iRow, iColumn) ? GetItem(model()->index(iRow, iColumn)) : nullptr;
    return pItem != nullptr ? pItem->GetFlags(iColumn) : Qt::ItemFlags();
}

void CTableView::SetItemFlags(int iRow, int iColumn, Qt::ItemFlags flags)
{
    if (CTreeViewItem* pItem = HasCell(iRow, iColumn) ? GetItem(model()->index(iRow, iColumn)) : nullptr)
        pItem->SetFlags(iColumn, flags);
}

void CTableView::SetIndexWidget(int iRow, int iColumn, QWidget* pWidget)
{
    EnsureColumn(iColumn);
    // The view takes over the widget once it is set. If the row is missing, that does not happen
    // and the widget stays with the caller.
    if (HasRow(iRow))
        setIndexWidget(model()->index(iRow, iColumn), pWidget);
}

void CTableView::SetMouseTracking(bool bOn)
{
    setMouseTracking(bOn);
    // The member also switches on the hand cursor and the editing by single click in edit().
    m_bMouseTracking = bOn;
}

void CTableView::SetDrawRowLine(bool bOn)
{
    m_bDrawRowLine = bOn;
}

bool CTableView::IsClickableIndex(const QModelIndex& index) const
{
    return (index.data(VxRole::ItemFlagsRole).toInt() & Qt::ItemIsEditable) != 0 ||
           index.data(VxRole::ButtonRole).toBool();
}

void CTableView::mousePressEvent(QMouseEvent* pEvent)
{
    const QModelIndex idx = indexAt(pEvent->position().toPoint());
    // Kept for the release, which must hit the same cell to count as a click: a button pressed on
    // row 2 and let go on row 3 gives PressedBtn but no ClickedBtn.
    m_pressedIndex = idx;
    if (pEvent->button() == Qt::LeftButton && idx.data(VxRole::ButtonRole).toBool())
        emit PressedBtn(idx);
    QTreeView::mousePressEvent(pEvent);
}

void CTableView::mouseReleaseEvent(QMouseEvent* pEvent)
{
    const QModelIndex idx = indexAt(pEvent->position().toPoint());
    if (pEvent->button() == Qt::LeftButton && idx.isValid() && idx == m_pressedIndex &&
        idx.data(VxRole::ButtonRole).toBool())
        emit ClickedBtn(idx);
    QTreeView::mouseReleaseEvent(pEvent);
    // Looked up anew, since receivers of ClickedBtn may have changed the rows. It is sent for any
    // mouse button, and the index is invalid when the release hits no item.
    emit SignalClickRelease(indexAt(pEvent->position().toPoint()));
}

void CTableView::mouseMoveEvent(QMouseEvent* pEvent)
{
    if (m_bMouseTracking)
        viewport()->setCursor(IsClickableIndex(indexAt(pEvent->position().toPoint())) ? Qt::PointingHandCursor
                                                                                      : Qt::ArrowCursor);
    QTreeView::mouseMoveEvent(pEvent);
}

bool CTableView::viewportEvent(QEvent* pEvent)
{
    if (m_bMouseTracking && (pEvent->type() == QEvent::Enter || pEvent->type() == QEvent::Leave))
        viewport()->setCursor(Qt::ArrowCursor);
    return QTreeView::viewportEvent(pEvent);
}

bool CTableView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* pEvent)
{
    // In hover mode a single click opens the editor of a clickable cell.
    if (m_bMouseTracking && trigger == NoEditTriggers && pEvent != nullptr &&
        pEvent->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(pEvent)->button() == Qt::LeftButton && IsClickableIndex(index))
        trigger = DoubleClicked;
    return QTreeView::edit(index, trigger, pEvent);
}

void CTableView::drawRow(QPainter* pPainter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const
{
    QTreeView::drawRow(pPainter, option, index);
    if (!m_bDrawRowLine)
        return;
    // Drawn after the cells so that the line lies on top; save and restore keep its pen from the
    // painting that follows.
    pPainter->save();
    pPainter->setPen(QColor(229, 229, 229));
    pPainter->drawLine(option.rect.left() + 2, option.rect.bottom(), option.rect.right(),
                       option.rect.bottom());
    pPainter->restore();
}

CTreeView::CTreeView(QWidget* pParent) : CTableView(pParent)
{
    setIndentation(16);
    setRootIsDecorated(true);
    // The base constructor has set the built-in model without going through this class's setModel,
    // so the connection is made here.
    connect(model(), &QAbstractItemModel::dataChanged, this, &CTreeView::OnDataChanged);
}

void CTreeView::setModel(QAbstractItemModel* pModel)
{
    // Has to happen while model() still returns the old model; the base call below replaces it and
    // may delete it.
    if (model() != nullptr)
        disconnect(model(), &QAbstractItemModel::dataChanged, this, &CTreeView::OnDataChanged);
    if (pModel != nullptr)
        connect(pModel, &QAbstractItemModel::dataChanged, this, &CTreeView::OnDataChanged);
    CTableView::setModel(pModel);
}

// Adds a sibling right below index, or a last top-level row when index is invalid: for a child in
// row 2 the new row is 3 under the same parent. An invalid result means that the model refused.
QModelIndex CTreeView::InsertRowAfter(const QModelIndex& index)
{
    QAbstractItemModel* pModel = model();
    if (pModel == nullptr)
        return {};
    // Without a column, the index returned at the end would be invalid.
    if (pModel->columnCount() == 0)
        pModel->insertColumns(0, 1);
    QModelIndex parent;
    int iRow = pModel->rowCount();
    if (index.isValid())
    {
        parent = index.parent();
        iRow = index.row() + 1;
    }
    if (!pModel->insertRows(iRow, 1, parent))
        return {};
    return pModel->index(iRow, 0, parent);
}

void CTreeView::RemoveItem(const QModelIndex& index)
{
    // Works at any depth through the index's own parent, unlike RemoveRow. The index has to belong
    // to this view's model.
    if (index.isValid() && model() != nullptr)
        model()->removeRows(index.row(), 1, index.parent());
}

QModelIndex CTreeView::GetCurrentIndex() const
{
    return selectionModel() != nullptr ? selectionModel()->currentIndex() : QModelIndex();
}

void CTreeView::SetItemText(const QModelIndex& index, const QString& strText)
{
    if (!index.isValid())
        return;
    EnsureColumn(index.column());
    // An index from another model, or one outside the present rows and columns, is ignored. The
    // tool tip is not written here, unlike in the table's SetItemText.
    if (index.model() == model() &&
        model()->checkIndex(index, QAbstractItemModel::CheckIndexOption::IndexIsValid))
        model()->setData(index, strText, Qt::EditRole);
}

void CTreeView::SetItemCheckState(const QModelIndex& index, bool bChecked)
{
    if (!index.isValid())
        return;
    EnsureColumn(index.column());
    if (index.model() == model() &&
        model()->checkIndex(index, QAbstractItemModel::CheckIndexOption::IndexIsValid))
        model()->setData(index, bChecked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}

// Gives 0 when no top-level row is expanded, 2 when all are and 1 for a mix, so two open groups
// out of three give 1. An empty model gives 0, a missing one 1.
int CTreeView::GetExpandState() const
{
    if (model() == nullptr)
        return 1;
    const int iRows = model()->rowCount();
    int iExpanded = 0;
    for (int i = 0; i < iRows; ++i)
    {
        if (isExpanded(model()->index(i, 0)))
            ++iExpanded;
    }
    if (iExpanded == 0)
        return 0;
    return iExpanded == iRows ? 2 : 1;
}

namespace
{
void SetChildrenState(QAbstractItemModel* pModel, const QModelIndex& parent, int iState, bool bOnlyDiffering)
{
    const int iRows = pModel->rowCount(parent);
    for (int i = 0; i < iRows; ++i)
    {
        const QModelIndex child = pModel->index(i, 0, parent);
        const QVariant value = child.data(Qt::CheckStateRole);
        // Children without a check state are not given one.
        if (!value.isValid() || (bOnlyDiffering && value.toInt() == iState))
            continue;
        pModel->setData(child, iState, Qt::CheckStateRole);
    }
}

bool AnyChildIs(QAbstractItemModel* pModel, const QModelIndex& parent, bool (*test)(int))
{
    const int iRows = pModel->rowCount(parent);
    for (int i = 0; i < iRows; ++i)
    {
        // A child without a check state reads as 0, which is Qt::Unchecked, so it counts as not
        // checked.
        if (test(pModel->index(i, 0, parent).data(Qt::CheckStateRole).toInt()))
            return true;
    }
    return false;
}

bool IsChecked(int iState)
{
    return iState == Qt::Checked;
}

bool IsNotChecked(int iState)
{
    return iState != Qt::Checked;
}
} // namespace

// Keeps the check boxes of parents and children in step. A setData below that the model reports
// comes back here, which carries the state down level by level. With A and B unchecked under one
// parent, checking A makes the parent partial, checking B makes it checked, and unchecking A makes
// it partial again.
void CTreeView::OnDataChanged(const QModelIndex& index)
{
    QAbstractItemModel* pModel = model();
    if (pModel == nullptr || !index.isValid())
        return;
    const QVariant value = index.data(Qt::CheckStateRole);
    if (!value.isValid())
        return;
    const int iState = value.toInt();
    // Children hang below column 0, so parent and children are looked up from there even if the
    // changed cell is in another column.
    const QModelIndex self = index.siblingAtColumn(0);
    const QModelIndex parent = self.parent();
    if (parent.isValid())
    {
        const QVariant parentValue = parent.data(Qt::CheckStateRole);
        const int iParent = parentValue.toInt();
        if (iState == Qt::Checked && parentValue.isValid() && iParent != Qt::Checked)
        {
            const bool bAnyChecked = AnyChildIs(pModel, parent, IsChecked);
            const bool bAnyOther = AnyChildIs(pModel, parent, IsNotChecked);
            const int iNew =
                bAnyChecked && bAnyOther ? Qt::PartiallyChecked : (!bAnyOther ? Qt::Checked : Qt::Unchecked);
            pModel->setData(parent, iNew, Qt::CheckStateRole);
            SetChildrenState(pModel, self, Qt::Checked, false);
        }
        else if (iState == Qt::Unchecked && parentValue.isValid() &&
                 (iParent == Qt::PartiallyChecked || iParent == Qt::Checked))
        {
            pModel->setData(parent,
                            AnyChildIs(pModel, parent, IsChecked) ? Qt::PartiallyChecked : Qt::Unchecked,
                            Qt::CheckStateRole);
            SetChildrenState(pModel, self, Qt::Unchecked, false);
        }
        else if (iState == Qt::Unchecked)
        {
            // The parent is unchecked already or has no check state, so nothing goes upwards.
            SetChildrenState(pModel, self, Qt::Unchecked, false);
        }
        else if (iState == Qt::Checked && parentValue.isValid() && iParent == Qt::Checked)
        {
            // The parent is checked already, as when its own change was passed down, so just the
            // children are updated.
            SetChildrenState(pModel, self, Qt::Checked, false);
        }
    }
    else if (iState == Qt::Checked || iState == Qt::Unchecked)
    {
        // Writes to the children that differ, so a parent just set from its children does not
        // write to them all again. A partial state is not passed down, as it would overwrite the
        // mix it stands for.
        SetChildrenState(pModel, self, iState, true);
    }
    viewport()->update();
}

void CTreeView::mouseReleaseEvent(QMouseEvent* pEvent)
{
    CTableView::mouseReleaseEvent(pEvent);
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return;
    // The release has to fall on the current item's row, 2 to 26 pixels left of its right edge:
    // with rect.right() at 199 that is x 173 to 197. A release on another row therefore does not
    // toggle the current item.
    const QRect rect = visualRect(current);
    const QPoint pos = pEvent->position().toPoint();
    // The strip under the delegate's expand arrow.
    if (pos.y() >= rect.top() && pos.y() <= rect.bottom() && pos.x() >= rect.right() - 26 &&
        pos.x() <= rect.right() - 2)
        setExpanded(current, !isExpanded(current));
}

#include "moc_CTableView.cpp"
