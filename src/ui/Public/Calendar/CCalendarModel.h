/*
 * Declares the table model behind a month calendar whose cells are computed on request. It keeps
 * two independent things: the shown page, which decides the dates in the grid, and the selected
 * date, which is clamped to the limits. The two first-day offsets tie the layout together, since
 * counts, cell lookups and labels all start from them. Fonts, colours and the widget's locale come
 * from the view given to SetView.
 */
#pragma once

#include <QAbstractTableModel>
#include <QDate>
#include <QMap>
#include <QTextCharFormat>

class QTableView;

// The month grid: 6 week rows by 7 day columns around the shown month, with an optional header row
// of weekday names and an optional column of week numbers. Holds the selected date and the limits.
class CCalendarModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit CCalendarModel(QObject* pParent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool insertColumns(int column, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeColumns(int column, int count, const QModelIndex& parent = QModelIndex()) override;

    // The view is not owned. It is asked for its palette, font and locale whenever cells are read,
    // so the pointer must stay valid while it is set.
    void SetView(QTableView* pView) { m_pView = pView; }
    void SetDate(const QDate& date);
    QDate GetDate() const { return m_date; }
    void SetSelectRange(const QDate& begin, const QDate& end);
    QDate GetRangeBegin() const { return m_rangeBegin; }
    QDate GetRangeEnd() const { return m_rangeEnd; }
    void SetShownPage(int iYear, int iMonth);
    int GetShownYear() const { return m_iShownYear; }
    int GetShownMonth() const { return m_iShownMonth; }
    void SetMinDate(const QDate& date);
    void SetMaxDate(const QDate& date);
    void SetDateLimits(const QDate& minimum, const QDate& maximum);
    QDate GetMinDate() const { return m_minDate; }
    QDate GetMaxDate() const { return m_maxDate; }
    void SetHeaderFormat(int iFormat);
    int GetHeaderFormat() const { return m_iHeaderFormat; }
    void SetFirstWeekDay(int iDay);
    int GetFirstWeekDay() const { return m_iFirstWeekDay; }
    void SetWeekNumbersShown(bool bShow);
    bool IsWeekNumbersShown() const { return m_bWeekNumbersShown; }
    // Sends no dataChanged; the choice shows when the cells are next read.
    void SetOtherMonthDaysShown(bool bShow) { m_bOtherMonthDaysShown = bShow; }
    bool IsOtherMonthDaysShown() const { return m_bOtherMonthDaysShown; }

    QDate GetCellDate(int iRow, int iColumn) const;
    // (-1, -1) when the date has no cell on the shown page.
    void GetDateCell(const QDate& date, int& iRow, int& iColumn) const;
    int GetWeekDayOfColumn(int iColumn) const;
    int GetColumnOfWeekDay(int iDay) const;
    int FirstDayRow() const { return m_iFirstDayRow; }
    int FirstDayColumn() const { return m_iFirstDayColumn; }

    // Handed out by reference, so edits are not announced and show when the cells are next read.
    QMap<Qt::DayOfWeek, QTextCharFormat>& WeekdayFormats() { return m_weekdayFormats; }
    QMap<QDate, QTextCharFormat>& DateFormats() { return m_dateFormats; }
    QTextCharFormat& HeaderFormat() { return m_headerFormat; }

signals:
    // Sent by SetDate alone; a limit setter that moves the date does so without it.
    void SignalDateChanged(QDate date);

private:
    void RefreshAll();
    QDate ReferenceDate() const;
    int ColumnOfFirst(const QDate& reference) const;
    QString GetWeekDayName(int iDay) const;
    QTextCharFormat GetCellFormat(int iRow, int iColumn) const;
    QLocale ViewLocale() const;

    // 1 while week numbers are shown, otherwise 0; must agree with m_bWeekNumbersShown.
    int m_iFirstDayColumn = 1;
    // 1 while m_iHeaderFormat is not 0, otherwise 0.
    int m_iFirstDayRow = 1;
    // Must stay declared ahead of the shown year, month and range, which the constructor
    // initialises from it.
    QDate m_date;
    QDate m_minDate;
    QDate m_maxDate;
    int m_iShownYear;
    int m_iShownMonth;
    int m_iFirstWeekDay = Qt::Sunday;
    // 0 means no label row; 1, 2 and 3 choose narrow, short and long weekday names.
    int m_iHeaderFormat = 2;
    bool m_bWeekNumbersShown = true;
    bool m_bOtherMonthDaysShown = true;
    QMap<Qt::DayOfWeek, QTextCharFormat> m_weekdayFormats;
    QMap<QDate, QTextCharFormat> m_dateFormats;
    QTextCharFormat m_headerFormat;
    QTableView* m_pView = nullptr;
    QDate m_rangeBegin;
    QDate m_rangeEnd;
};
