#pragma once

#include <QItemDelegate>
#include <QStyleOptionViewItem>

class CCalendarWidget;

// Paints the day cells with the calendar pictures; cells with a date go through the calendar's
// PaintCell so that it can add its marks.
class CCalendarDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    explicit CCalendarDelegate(CCalendarWidget* pCalendar, QObject* pParent = nullptr);

    void paint(QPainter* pPainter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    void PaintDateCell(QPainter* pPainter, const QRect& rect, const QDate& date) const;

protected:
    void drawDisplay(QPainter* pPainter, const QStyleOptionViewItem& option, const QRect& rect,
                     const QString& strText) const override;
    void drawDecoration(QPainter* pPainter, const QStyleOptionViewItem& option, const QRect& rect,
                        const QPixmap& pixmap) const override;

private:
    CCalendarWidget* m_pCalendar;
    // The option of the cell being painted, reused by PaintDateCell.
    mutable QStyleOptionViewItem m_storedOption;
};
