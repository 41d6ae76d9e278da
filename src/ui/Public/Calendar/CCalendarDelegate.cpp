/*
 * Draws the calendar grid. A cell with a date is passed to the calendar's PaintCell, and
 * PaintDateCell draws its standard look through QItemDelegate::paint, which calls back into
 * drawDecoration and then drawDisplay. PaintDateCell takes its style from the option paint stored
 * last, so paint has to have run for that cell first.
 */
#include "CCalendarDelegate.h"

#include "CCalendarModel.h"
#include "CCalendarWidget.h"

#include <QPainter>

CCalendarDelegate::CCalendarDelegate(CCalendarWidget* pCalendar, QObject* pParent)
    : QItemDelegate(pParent), m_pCalendar(pCalendar)
{
}

void CCalendarDelegate::paint(QPainter* pPainter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const
{
    // Any other model class gives an invalid date and falls through to the undated drawing below.
    const auto* pModel = qobject_cast<const CCalendarModel*>(index.model());
    const QDate date = pModel != nullptr ? pModel->GetCellDate(index.row(), index.column()) : QDate();
    if (date.isValid())
    {
        m_storedOption = option;
        m_pCalendar->PaintCell(pPainter, option.rect, date);
        return;
    }
    if (index.row() != 0)
    {
        QItemDelegate::paint(pPainter, option, index);
        return;
    }
    // The end columns have their own pictures: of seven columns, 0 is left, 6 is right and 1 to 5
    // are middle.
    const int iLastColumn = index.model()->columnCount() - 1;
    const char* pszPicture = ":/images/public/Calendar/WeekMiddle.png";
    if (index.column() == 0)
        pszPicture = ":/images/public/Calendar/WeekLeft.png";
    else if (index.column() == iLastColumn)
        pszPicture = ":/images/public/Calendar/WeekRight.png";
    pPainter->drawPixmap(option.rect, QPixmap(QString::fromLatin1(pszPicture)));
    pPainter->drawText(option.rect, Qt::AlignCenter, index.data(Qt::DisplayRole).toString());
}

void CCalendarDelegate::PaintDateCell(QPainter* pPainter, const QRect& rect, const QDate& date) const
{
    const CCalendarModel* pModel = m_pCalendar->Model();
    if (pModel == nullptr)
        return;
    int iRow = -1;
    int iColumn = -1;
    pModel->GetDateCell(date, iRow, iColumn);
    // A negative row means the date has no cell to draw.
    if (iRow < 0)
        return;
    // Only the rectangle is replaced; state, font and palette stay those of the stored option.
    m_storedOption.rect = rect;
    QItemDelegate::paint(pPainter, m_storedOption, pModel->index(iRow, iColumn));
}

void CCalendarDelegate::drawDecoration(QPainter* pPainter, const QStyleOptionViewItem& option, const QRect&,
                                       const QPixmap&) const
{
    // Covers the whole cell rather than the decoration's own rectangle, and lies under the text
    // because the base draws the decoration first.
    pPainter->fillRect(option.rect, QColor(155, 155, 155));
    pPainter->drawPixmap(option.rect, QPixmap(QStringLiteral(":/images/public/Calendar/CalendarNormal.png")));
    if (option.state & QStyle::State_MouseOver)
        pPainter->drawPixmap(option.rect,
                             QPixmap(QStringLiteral(":/images/public/Calendar/CalendarHover.png")));
}

void CCalendarDelegate::drawDisplay(QPainter* pPainter, const QStyleOptionViewItem& option, const QRect& rect,
                                    const QString& strText) const
{
    // The focus picture takes the place of the base's highlight; going on to the base would paint
    // over it.
    if (option.state & QStyle::State_Selected)
    {
        pPainter->drawPixmap(rect, QPixmap(QStringLiteral(":/images/public/Calendar/CalendarFocus.png")));
        pPainter->drawText(rect, Qt::AlignCenter, strText);
        return;
    }
    QItemDelegate::drawDisplay(pPainter, option, rect, strText);
}

#include "moc_CCalendarDelegate.cpp"
