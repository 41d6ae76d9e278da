/*
 * Shows the grid of a CCalendarModel and turns keys, wheel and mouse into date signals. It never
 * sets the model's date or page itself; changeDate, SignalSelectDate and showDate leave that to
 * their receivers. A drag runs through press, move and release, which share the press cell and the
 * valid-press flag. NoSelection acts as a read-only mode in which the key and mouse handlers hold
 * back, while the wheel still asks for other months.
 */
#include "CCalendarView.h"

#include "CCalendarModel.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QWheelEvent>

CCalendarView::CCalendarView(QWidget* pParent) : QTableView(pParent)
{
    // A new view is read-only until another selection mode is set.
    setSelectionMode(NoSelection);
    setTabKeyNavigation(false);
    setShowGrid(false);
    // Weekday names and week numbers are ordinary cells of the model, so the table's own headers
    // are not needed.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

CCalendarModel* CCalendarView::CalendarModel() const
{
    return qobject_cast<CCalendarModel*>(model());
}

QDate CCalendarView::DateOfIndex(const QModelIndex& index) const
{
    const CCalendarModel* pModel = CalendarModel();
    if (pModel == nullptr || !index.isValid())
        return QDate();
    return pModel->GetCellDate(index.row(), index.column());
}

QModelIndex CCalendarView::CellOfDate(const QDate& date) const
{
    const CCalendarModel* pModel = CalendarModel();
    if (pModel == nullptr)
        return QModelIndex();
    int iRow = -1;
    int iColumn = -1;
    pModel->GetDateCell(date, iRow, iColumn);
    if (iRow < 0 || iColumn < 0)
        return QModelIndex();
    return pModel->index(iRow, iColumn);
}

QDate CCalendarView::GetDateAtPos(const QPoint& pos) const
{
    const CCalendarModel* pModel = CalendarModel();
    if (pModel == nullptr)
        return QDate();
    const QDate date = DateOfIndex(indexAt(pos));
    // Days beyond the limits count as no date, so a press on one is treated like a press on a
    // label.
    if (date.isValid() && date >= pModel->GetMinDate() && date <= pModel->GetMaxDate())
        return date;
    return QDate();
}

bool CCalendarView::event(QEvent* pEvent)
{
    if (pEvent->type() == QEvent::FocusOut)
        emit focusout();
    return QTableView::event(pEvent);
}

// Moves by date and not by cell, so a step may leave the shown page: Down on 28 May asks for 4
// June. The receiver of changeDate has to move the current cell; the index is read again
// afterwards, so a change made during the signal is returned.
QModelIndex CCalendarView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    if (CalendarModel() == nullptr)
        return QTableView::moveCursor(cursorAction, modifiers);
    if (selectionMode() == NoSelection)
        return currentIndex();
    QDate date = DateOfIndex(currentIndex());
    const bool bRightToLeft = isRightToLeft();
    switch (cursorAction)
    {
    case MoveUp:
        date = date.addDays(-7);
        break;
    case MoveDown:
        date = date.addDays(7);
        break;
    case MoveLeft:
        // In a right-to-left layout the later day lies on the left, so the sign flips.
        date = date.addDays(bRightToLeft ? 1 : -1);
        break;
    case MoveRight:
        date = date.addDays(bRightToLeft ? -1 : 1);
        break;
    case MoveHome:
        date = QDate(date.year(), date.month(), 1);
        break;
    case MoveEnd:
        date = QDate(date.year(), date.month(), date.daysInMonth());
        break;
    case MovePageUp:
        // addMonths shortens the day where the target month needs it: 31 May becomes 30 April.
        date = date.addMonths(-1);
        break;
    case MovePageDown:
        date = date.addMonths(1);
        break;
    case MoveNext:
    case MovePrevious:
        return currentIndex();
    default:
        break;
    }
    emit changeDate(date, true, false);
    return currentIndex();
}

void CCalendarView::keyPressEvent(QKeyEvent* pEvent)
{
    if (selectionMode() != NoSelection)
    {
        const int iKey = pEvent->key();
        if (iKey == Qt::Key_Return || iKey == Qt::Key_Enter || iKey == Qt::Key_Select)
        {
            emit editingFinished();
            return;
        }
    }
    QTableView::keyPressEvent(pEvent);
}

void CCalendarView::wheelEvent(QWheelEvent* pEvent)
{
    // A usual wheel notch is 120 units. Turning it towards the user gives -120, so iSteps is -1
    // and the next month is asked for; a smaller delta rounds to 0 and repeats the current date.
    const int iSteps = pEvent->angleDelta().y() / 120;
    const QDate date = DateOfIndex(currentIndex()).addMonths(-iSteps);
    emit showDate(date);
    pEvent->accept();
}

void CCalendarView::mousePressEvent(QMouseEvent* pEvent)
{
    const CCalendarModel* pModel = CalendarModel();
    if (pModel == nullptr)
    {
        QTableView::mousePressEvent(pEvent);
        return;
    }
    if (pEvent->button() != Qt::LeftButton || selectionMode() == NoSelection)
        return;
    m_bPressInShownMonth = false;
    const QDate date = GetDateAtPos(pEvent->position().toPoint());
    if (date.isValid())
    {
        m_bValidPress = true;
        const QModelIndex cell = CellOfDate(date);
        if (cell.isValid())
        {
            m_pressCell = cell;
            // A run of days can start just in the shown month; a press on a neighbouring month's
            // day still counts as a click.
            m_bPressInShownMonth = date.month() == pModel->GetShownMonth();
            // NoUpdate moves the current cell without touching the selection.
            selectionModel()->setCurrentIndex(cell, QItemSelectionModel::NoUpdate);
        }
    }
    else
    {
        m_pressCell = QModelIndex();
        m_bValidPress = false;
        pEvent->ignore();
    }
    m_runEndCell = m_pressCell;
}

// Selects in reading order, as in text. From row 2, column 5 to row 4, column 3 it takes row 2
// from column 5 on, all of row 3, and row 4 up to column 3. The first index must not lie on a
// lower row than the second; within one row either order works.
void CCalendarView::SelectRun(const QModelIndex& first, const QModelIndex& second)
{
    const CCalendarModel* pModel = CalendarModel();
    const int iLastColumn = pModel->columnCount() - 1;
    QItemSelection selection;
    if (first.row() == second.row())
    {
        const int iLeft = std::min(first.column(), second.column());
        const int iRight = std::max(first.column(), second.column());
        selection.select(pModel->index(first.row(), iLeft), pModel->index(first.row(), iRight));
    }
    else
    {
        selection.select(first, pModel->index(first.row(), iLastColumn));
        for (int iRow = first.row() + 1; iRow < second.row(); ++iRow)
            selection.select(pModel->index(iRow, 0), pModel->index(iRow, iLastColumn));
        selection.select(pModel->index(second.row(), 0), second);
    }
    selectionModel()->select(selection, QItemSelectionModel::Select);
}

void CCalendarView::mouseMoveEvent(QMouseEvent* pEvent)
{
    const CCalendarModel* pModel = CalendarModel();
    if (pModel == nullptr || selectionMode() == NoSelection)
    {
        QTableView::mouseMoveEvent(pEvent);
        return;
    }
    const QDate date = GetDateAtPos(pEvent->position().toPoint());
    // Over a day of another month, or no day at all, the run keeps its last state.
    if (!date.isValid() || date.month() != pModel->GetShownMonth())
        return;
    const QModelIndex cell = CellOfDate(date);
    if (!cell.isValid())
    {
        QTableView::mouseMoveEvent(pEvent);
        return;
    }
    if (m_bPressInShownMonth && m_pressCell.isValid())
    {
        // SelectRun adds to the selection, so without this the cells of a longer run would stay
        // selected when the drag shrinks.
        selectionModel()->clearSelection();
        QModelIndex first = m_pressCell;
        QModelIndex second = cell;
        if (cell.row() < m_pressCell.row())
            std::swap(first, second);
        SelectRun(first, second);
        m_runEndCell = second;
    }
    else
    {
        selectionModel()->setCurrentIndex(cell, QItemSelectionModel::NoUpdate);
    }
    QTableView::mouseMoveEvent(pEvent);
}

void CCalendarView::mouseReleaseEvent(QMouseEvent* pEvent)
{
    const CCalendarModel* pModel = CalendarModel();
    if (pModel == nullptr)
    {
        QTableView::mouseReleaseEvent(pEvent);
        return;
    }
    if (pEvent->button() != Qt::LeftButton || selectionMode() == NoSelection)
        return;
    // Without a valid press, as after a double-click, the release must not count as a click.
    if (!m_bValidPress)
    {
        pEvent->ignore();
        m_pressCell = QModelIndex();
        return;
    }
    QDate release = GetDateAtPos(pEvent->position().toPoint());
    if (release.isValid())
    {
        const QDate press = DateOfIndex(m_pressCell);
        if (release.month() != press.month())
            release = DateOfIndex(m_runEndCell);
        // Different days are reported as a range with the earlier date first: a press on the 12th
        // and a release on the 8th send the 8th and the 12th. A single day goes out through
        // changeDate and as a range of one day.
        if (release != press && m_pressCell.isValid())
        {
            emit SignalSelectDate(std::min(press, release), std::max(press, release));
        }
        else
        {
            // The last argument of changeDate tells the receiver that several cells are still
            // selected.
            const auto iSelected = selectionModel()->selectedIndexes().size();
            emit changeDate(release, true, iSelected > 1);
            emit SignalSelectDate(release, release);
        }
        emit clicked(release);
        // Styles that activate on a single click finish editing here; for the others the
        // double-click handler does it.
        if (style()->styleHint(QStyle::SH_ItemView_ActivateItemOnSingleClick, nullptr, this))
            emit editingFinished();
    }
    m_bValidPress = false;
    // With no press cell, later moves cannot extend the run.
    m_pressCell = QModelIndex();
}

void CCalendarView::mouseDoubleClickEvent(QMouseEvent* pEvent)
{
    const CCalendarModel* pModel = CalendarModel();
    if (pModel == nullptr)
    {
        QTableView::mouseDoubleClickEvent(pEvent);
        return;
    }
    if (selectionMode() == NoSelection)
        return;
    const QDate date = GetDateAtPos(pEvent->position().toPoint());
    // A release follows the double-click, and clearing the flag keeps it from being reported as
    // another click.
    m_bValidPress = false;
    // The day must already be the model's date, so a double-click finishes nothing if the first
    // click was not taken over.
    if (date == pModel->GetDate() &&
        !style()->styleHint(QStyle::SH_ItemView_ActivateItemOnSingleClick, nullptr, this))
        emit editingFinished();
}

#include "moc_CCalendarView.cpp"
