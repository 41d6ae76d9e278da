/*
 * Turns one shown month into a table of dates for a QTableView. Nothing is stored per cell: data,
 * flags and GetCellFormat work out their answers from the shown year and month, the first weekday
 * and the two offsets that make room for the label row and column. GetCellDate maps a cell to a
 * date and GetDateCell maps a date back to its cell, so the two must be changed together. The
 * setters for page, limits and layout finish a real change with RefreshAll, which makes attached
 * views read the cells again.
 */
#include "CCalendarModel.h"

#include <QPalette>
#include <QTableView>

CCalendarModel::CCalendarModel(QObject* pParent)
    : QAbstractTableModel(pParent), m_date(QDate::currentDate()), m_minDate(QDate::fromJulianDay(1)),
      m_maxDate(7999, 12, 31), m_iShownYear(m_date.year()), m_iShownMonth(m_date.month()),
      m_rangeBegin(m_date), m_rangeEnd(m_date)
{
}

// A table: cells have no children of their own.
int CCalendarModel::rowCount(const QModelIndex& parent) const
{
    // The offset is 1 with the label row, which gives 7 rows, and 0 without it, which gives 6.
    return parent.isValid() ? 0 : m_iFirstDayRow + 6;
}

int CCalendarModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_iFirstDayColumn + 7;
}

bool CCalendarModel::insertRows(int row, int count, const QModelIndex& parent)
{
    beginInsertRows(parent, row, row + count - 1);
    endInsertRows();
    return true;
}

bool CCalendarModel::insertColumns(int column, int count, const QModelIndex& parent)
{
    beginInsertColumns(parent, column, column + count - 1);
    endInsertColumns();
    return true;
}

bool CCalendarModel::removeRows(int row, int count, const QModelIndex& parent)
{
    beginRemoveRows(parent, row, row + count - 1);
    endRemoveRows();
    return true;
}

bool CCalendarModel::removeColumns(int column, int count, const QModelIndex& parent)
{
    beginRemoveColumns(parent, column, column + count - 1);
    endRemoveColumns();
    return true;
}

// The date is clamped before the signal goes out, so listeners get the value really stored: with a
// maximum of 10 May, a request for 20 May is reported as 10 May. The shown page stays where it is.
void CCalendarModel::SetDate(const QDate& date)
{
    if (date == m_date)
        return;
    m_date = date;
    if (m_date < m_minDate)
        m_date = m_minDate;
    else if (m_date > m_maxDate)
        m_date = m_maxDate;
    emit SignalDateChanged(m_date);
}

// Kept for the getters alone; no cell text, format or flag in this class depends on the range.
void CCalendarModel::SetSelectRange(const QDate& begin, const QDate& end)
{
    m_rangeBegin = begin;
    m_rangeEnd = end;
}

// Page and selected date are independent, so browsing leaves m_date alone. A year and month that
// form no valid date are stored too and give a grid without dates.
void CCalendarModel::SetShownPage(int iYear, int iMonth)
{
    if (iYear == m_iShownYear && iMonth == m_iShownMonth)
        return;
    m_iShownYear = iYear;
    m_iShownMonth = iMonth;
    RefreshAll();
}

void CCalendarModel::SetMinDate(const QDate& date)
{
    if (!date.isValid() || date == m_minDate)
        return;
    m_minDate = date;
    // The limit set last wins: a minimum beyond the maximum pulls the maximum up with it, so the
    // span shrinks to one day and never turns round.
    if (m_maxDate < m_minDate)
        m_maxDate = m_minDate;
    if (m_date < m_minDate)
        m_date = m_minDate;
    RefreshAll();
}

void CCalendarModel::SetMaxDate(const QDate& date)
{
    if (!date.isValid() || date == m_maxDate)
        return;
    m_maxDate = date;
    if (m_minDate > m_maxDate)
        m_minDate = m_maxDate;
    if (m_date > m_maxDate)
        m_date = m_maxDate;
    RefreshAll();
}

// Both limits are replaced before they are compared, so the old ones have no influence. A reversed
// pair is swapped: 20 May and 10 May become 10 to 20 May.
void CCalendarModel::SetDateLimits(const QDate& minimum, const QDate& maximum)
{
    m_minDate = minimum;
    m_maxDate = maximum;
    if (m_minDate > m_maxDate)
        std::swap(m_minDate, m_maxDate);
    if (m_date < m_minDate)
        m_date = m_minDate;
    if (m_date > m_maxDate)
        m_date = m_maxDate;
    RefreshAll();
}

// Leaving format 0 adds row 0 and returning to 0 takes it out, so views must be told about a row.
// Between two other formats the row stays and just its text changes.
void CCalendarModel::SetHeaderFormat(int iFormat)
{
    if (iFormat == m_iHeaderFormat)
        return;
    const int iOld = m_iHeaderFormat;
    // The row count must change between the begin and the end of the announcement.
    if (iOld == 0)
    {
        beginInsertRows(QModelIndex(), 0, 0);
        m_iHeaderFormat = iFormat;
        m_iFirstDayRow = 1;
        endInsertRows();
    }
    else if (iFormat == 0)
    {
        beginRemoveRows(QModelIndex(), 0, 0);
        m_iHeaderFormat = iFormat;
        m_iFirstDayRow = 0;
        endRemoveRows();
    }
    else
    {
        m_iHeaderFormat = iFormat;
    }
    RefreshAll();
}

// Expects 1 to 7, Monday to Sunday, because the column arithmetic wraps around only once.
void CCalendarModel::SetFirstWeekDay(int iDay)
{
    if (iDay == m_iFirstWeekDay)
        return;
    m_iFirstWeekDay = iDay;
    RefreshAll();
}

void CCalendarModel::SetWeekNumbersShown(bool bShow)
{
    if (bShow == m_bWeekNumbersShown)
        return;
    if (bShow)
    {
        beginInsertColumns(QModelIndex(), 0, 0);
        m_bWeekNumbersShown = true;
        // columnCount adds this offset to 7, so it has to change between the begin and end calls.
        m_iFirstDayColumn = 1;
        endInsertColumns();
    }
    else
    {
        beginRemoveColumns(QModelIndex(), 0, 0);
        m_bWeekNumbersShown = false;
        m_iFirstDayColumn = 0;
        endRemoveColumns();
    }
    RefreshAll();
}

// With Sunday (7) first and an offset of 1, column 2 gives k = 1 and 7 + 1 = 8, which wraps to 1,
// Monday. A column outside the seven day columns also yields Sunday, so the column must be checked
// beforehand.
int CCalendarModel::GetWeekDayOfColumn(int iColumn) const
{
    const int k = iColumn - m_iFirstDayColumn;
    if (k < 0 || k > 6)
        return Qt::Sunday;
    int iDay = m_iFirstWeekDay + k;
    if (iDay > 7)
        iDay -= 7;
    return iDay;
}

// Inverse of GetWeekDayOfColumn: with Sunday first and an offset of 1, Wednesday (3) gives 3 - 7 =
// -4, which wraps to 3 and so means column 4.
int CCalendarModel::GetColumnOfWeekDay(int iDay) const
{
    if (iDay < 1 || iDay > 7)
        return -1;
    int k = iDay - m_iFirstWeekDay;
    if (k < 0)
        k += 7;
    return k + m_iFirstDayColumn;
}

// Finds the first day that exists in the shown month, normally the 1st. For an impossible page
// such as month 13 the result is invalid, and callers then return no date or cell.
QDate CCalendarModel::ReferenceDate() const
{
    for (int iDay = 1; iDay <= 31; ++iDay)
    {
        const QDate date(m_iShownYear, m_iShownMonth, iDay);
        if (date.isValid())
            return date;
    }
    return QDate();
}

// Gives the column of the 1st modulo 7, whichever day the reference is. With Sunday first and an
// offset of 1, a 1st on Wednesday gives (4 - 1 + 8) % 7 = 4. A 1st on Saturday belongs in column 7
// but comes out as 0, which the row shift in GetCellDate and GetDateCell evens out.
int CCalendarModel::ColumnOfFirst(const QDate& reference) const
{
    return (GetColumnOfWeekDay(reference.dayOfWeek()) - reference.day() % 7 + 8) % 7;
}

QDate CCalendarModel::GetCellDate(int iRow, int iColumn) const
{
    if (iRow < m_iFirstDayRow || iRow > m_iFirstDayRow + 5 || iColumn < m_iFirstDayColumn ||
        iColumn > m_iFirstDayColumn + 6)
        return QDate();
    const QDate reference = ReferenceDate();
    if (!reference.isValid())
        return QDate();
    const int p = ColumnOfFirst(reference);
    int iWeekRow = iRow - m_iFirstDayRow;
    // A month that starts on the first weekday opens its second row, so a week of the month before shows.
    if (p - m_iFirstDayColumn < 1)
        iWeekRow -= 1;
    // Counts days from the reference. With p = 4 and the 1st as reference, the first week row and
    // column 4 give 0 + 4 - 4 - 1 + 1 = 0, the 1st itself. With p = 0 for a Saturday start,
    // iWeekRow is -1 there, and column 7 gives -7 + 7 - 0 - 1 + 1 = 0 again.
    const QDate date = reference.addDays(7 * iWeekRow + iColumn - p - reference.day() + 1);
    if (!m_bOtherMonthDaysShown && date.month() != m_iShownMonth)
        return QDate();
    return date;
}

void CCalendarModel::GetDateCell(const QDate& date, int& iRow, int& iColumn) const
{
    iRow = -1;
    iColumn = -1;
    const QDate reference = ReferenceDate();
    if (!reference.isValid() || !date.isValid())
        return;
    const int p = ColumnOfFirst(reference);
    // Position counted from the first day cell. With p = 4 and an offset of 1, the 15th gives 14 -
    // 1 + 4 + 1 - 1 = 17, so r = 2 and c = 3: the third week row, column 4.
    const qint64 q = reference.daysTo(date) - m_iFirstDayColumn + p + reference.day() - 1;
    qint64 c = q % 7;
    qint64 r = q / 7;
    // Division rounds toward zero, so a negative position needs correcting: q = -1 gives c = -1
    // and r = 0, which become c = 6 and r = -1.
    if (c < 0)
    {
        c += 7;
        r -= 1;
    }
    if (p - m_iFirstDayColumn < 1)
        r += 1;
    if (r < 0 || r > 5 || c < 0 || c > 6)
        return;
    iRow = static_cast<int>(r) + m_iFirstDayRow;
    iColumn = static_cast<int>(c) + m_iFirstDayColumn;
}

QLocale CCalendarModel::ViewLocale() const
{
    return m_pView != nullptr ? m_pView->locale() : QLocale();
}

QString CCalendarModel::GetWeekDayName(int iDay) const
{
    const QLocale locale = ViewLocale();
    switch (m_iHeaderFormat)
    {
    case 1:
    {
        // If the locale's standalone name equals the ordinary narrow one, it is cut to one letter;
        // a distinct standalone name is kept whole.
        const QString strStandalone = locale.standaloneDayName(iDay, QLocale::NarrowFormat);
        if (strStandalone == locale.dayName(iDay, QLocale::NarrowFormat))
            return strStandalone.left(1);
        return strStandalone;
    }
    case 2:
        return locale.dayName(iDay, QLocale::ShortFormat);
    case 3:
        return locale.dayName(iDay, QLocale::LongFormat);
    default:
        return QString();
    }
}

QVariant CCalendarModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const int iRow = index.row();
    const int iColumn = index.column();
    if (role == Qt::TextAlignmentRole)
        return static_cast<int>(Qt::AlignCenter);
    if (role == Qt::DisplayRole)
    {
        if (m_bWeekNumbersShown && iColumn == 0 && iRow >= m_iFirstDayRow && iRow <= m_iFirstDayRow + 5)
        {
            // weekNumber follows ISO weeks, which start on Monday. A row that begins with Sunday
            // is therefore numbered by the week starting on its second day.
            const QDate monday = GetCellDate(iRow, GetColumnOfWeekDay(Qt::Monday));
            if (monday.isValid())
                return monday.weekNumber();
        }
        if (m_iHeaderFormat != 0 && iRow == 0 && iColumn >= m_iFirstDayColumn &&
            iColumn <= m_iFirstDayColumn + 6)
            return GetWeekDayName(GetWeekDayOfColumn(iColumn));
        const QDate date = GetCellDate(iRow, iColumn);
        if (date.isValid())
            return date.day();
        return QString();
    }
    const QTextCharFormat format = GetCellFormat(iRow, iColumn);
    switch (role)
    {
    case Qt::ToolTipRole:
        return format.toolTip();
    case Qt::FontRole:
        return format.font();
    case Qt::BackgroundRole:
        return format.background().color();
    case Qt::ForegroundRole:
        return format.foreground().color();
    default:
        return QVariant();
    }
}

QTextCharFormat CCalendarModel::GetCellFormat(int iRow, int iColumn) const
{
    QTextCharFormat format;
    if (m_pView == nullptr)
        return format;
    const QPalette palette = m_pView->palette();
    QPalette::ColorGroup group = QPalette::Active;
    if (!m_pView->isEnabled())
        group = QPalette::Disabled;
    else if (!m_pView->isActiveWindow())
        group = QPalette::Inactive;
    format.setFont(m_pView->font());
    const bool bHeader = (m_bWeekNumbersShown && iColumn == 0) || (m_iHeaderFormat != 0 && iRow == 0);
    format.setBackground(palette.brush(group, bHeader ? QPalette::AlternateBase : QPalette::Base));
    format.setForeground(palette.brush(group, QPalette::Text));
    // Later merges win where they set the same property: header, then weekday, then single date.
    // The palette brushes set at the end override even those for days beyond the limits or in
    // another month.
    if (bHeader)
        format.merge(m_headerFormat);
    if (iColumn >= m_iFirstDayColumn && iColumn <= m_iFirstDayColumn + 6)
    {
        const auto day = static_cast<Qt::DayOfWeek>(GetWeekDayOfColumn(iColumn));
        if (m_weekdayFormats.contains(day))
            format.merge(m_weekdayFormats.value(day));
    }
    if (!bHeader)
    {
        const QDate date = GetCellDate(iRow, iColumn);
        format.merge(m_dateFormats.value(date));
        if (!date.isValid() || date < m_minDate || date > m_maxDate)
            format.setBackground(palette.brush(group, QPalette::Window));
        if (date.month() != m_iShownMonth)
            format.setForeground(palette.brush(QPalette::Disabled, QPalette::Text));
    }
    return format;
}

// Just real dates beyond the limits lose their flags; label cells and cells without a date keep
// the default ones.
Qt::ItemFlags CCalendarModel::flags(const QModelIndex& index) const
{
    const QDate date = GetCellDate(index.row(), index.column());
    if (date.isValid() && (date < m_minDate || date > m_maxDate))
        return Qt::NoItemFlags;
    return QAbstractTableModel::flags(index);
}

void CCalendarModel::RefreshAll()
{
    // With both label bands shown the last cell is (6, 7), so labels are refreshed along with the
    // days.
    emit dataChanged(index(0, 0), index(m_iFirstDayRow + 5, m_iFirstDayColumn + 6));
    emit headerDataChanged(Qt::Vertical, 0, m_iFirstDayRow + 5);
    emit headerDataChanged(Qt::Horizontal, 0, m_iFirstDayColumn + 6);
}

#include "moc_CCalendarModel.cpp"
