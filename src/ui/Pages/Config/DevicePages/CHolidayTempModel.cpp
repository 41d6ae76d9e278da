/*
 * Keeps the holiday block twice, as edited and as last read, and builds the table's rows from the
 * edited one. TakeRead fills both copies, SetHoliday changes the edited one after the overlap
 * test, and both rebuild the table through RefreshTable. The records stay raw bytes that are read
 * through field offsets, and the date mode decides how the bytes of the date area are laid out.
 * The device calls are static and need no model.
 */
#include "CHolidayTempModel.h"

#include "InfoMgr/CapabilitySet/ConfigBlockCalls.h"
#include "Public/InterfaceLocale.h"
#include "Public/SharedFormIcons.h"
#include "Public/UiUtilities.h"

#include <QDate>
#include <QIcon>

#include <cstring>
#include <optional>

namespace HolidayTable
{

constexpr uint32_t GET_HOLIDAY = 1240;
constexpr uint32_t SET_HOLIDAY = 1241;
constexpr size_t RECORDS = offsetof(QDR_HOLIDAY_CFG, entries);
constexpr size_t ENABLE = CHolidayTempModel::ENABLE;
constexpr size_t MODE = CHolidayTempModel::MODE;
constexpr size_t DATES = CHolidayTempModel::DATES;
constexpr size_t NAME = CHolidayTempModel::NAME;

enum DateMode : uint8_t
{
    BY_MONTH = 0,
    BY_WEEK = 1,
    BY_DAY = 2,
};

// Indexed by the record's week number minus 1, so the order matters. The blanks around the words
// separate them from the month and the weekday in WeekText.
const char* const WEEK_TEXTS[] = {
    QT_TRANSLATE_NOOP("CHolidayTempModel", " First Week "),
    QT_TRANSLATE_NOOP("CHolidayTempModel", " Second Week "),
    QT_TRANSLATE_NOOP("CHolidayTempModel", " Third Week "),
    QT_TRANSLATE_NOOP("CHolidayTempModel", " Fourth Week "),
    QT_TRANSLATE_NOOP("CHolidayTempModel", " The Last Week "),
};

QLocale ClientLocale()
{
    return GetInterfaceLocale().value_or(QLocale());
}

uint16_t ReadYear(const uint8_t* p)
{
    // Low byte first: 0xE8, 0x07 gives 232 + 7 * 256 = 2024.
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

QString MonthDayText(int iMonth, int iDay)
{
    // An empty slot (no month) shows no date.
    if (iMonth < 1 || iMonth > 12)
        return QString();
    // 5 March reads "5.Mar" in English and has the long month name first in the languages without
    // a branch of their own.
    const QLocale locale = ClientLocale();
    if (locale.language() == QLocale::Chinese)
        return QString::number(iMonth) + QCoreApplication::translate("CHolidayTempModel", "month") +
               QLatin1Char(' ') + QString::number(iDay) +
               QCoreApplication::translate("CHolidayTempModel", "Day2");
    if (locale.language() == QLocale::English)
        return QString::number(iDay) + QLatin1Char('.') +
               locale.standaloneMonthName(iMonth, QLocale::ShortFormat);
    return locale.standaloneMonthName(iMonth, QLocale::LongFormat) + QLatin1Char(' ') + QString::number(iDay);
}

QString WeekText(int iMonth, int iWeek, int iWeekday)
{
    const QLocale locale = ClientLocale();
    // A week number outside 1 to 5 leaves the week out instead of reading past the texts. Qt
    // counts weekdays from 1, Monday, to 7, Sunday, and gives an empty name for other numbers.
    const QString strWeek = iWeek >= 1 && iWeek <= 5
                                ? QCoreApplication::translate("CHolidayTempModel", WEEK_TEXTS[iWeek - 1])
                                : QString();
    return locale.standaloneMonthName(iMonth, QLocale::LongFormat) + strWeek +
           locale.standaloneDayName(iWeekday, QLocale::LongFormat);
}

// The date of one end of a holiday for the overlap test; by-month holidays fall in a leap year, so
// that 29 February is a date like any other.
QDate EndDate(const uint8_t* pRecord, bool bStart)
{
    const uint8_t* pDates = pRecord + DATES;
    // By month the four bytes are start month, start day, end month, end day. By day each end
    // takes four bytes: a two-byte year, the month and the day.
    if (pRecord[MODE] == BY_MONTH)
        return bStart ? QDate(2000, pDates[0], pDates[1]) : QDate(2000, pDates[2], pDates[3]);
    return bStart ? QDate(ReadYear(pDates), pDates[2], pDates[3])
                  : QDate(ReadYear(pDates + 4), pDates[6], pDates[7]);
}

// One end of a holiday as the table shows it; the by-week and by-day ends lie at their own offsets.
QString DateText(const uint8_t* pRecord, bool bStart)
{
    const uint8_t* pDates = pRecord + DATES;
    switch (pRecord[MODE])
    {
    case BY_MONTH:
        return bStart ? MonthDayText(pDates[0], pDates[1]) : MonthDayText(pDates[2], pDates[3]);
    case BY_WEEK:
    {
        // A by-week end takes three bytes, month, week and weekday, so the second end starts at 3.
        const uint8_t* p = pDates + (bStart ? 0 : 3);
        return WeekText(p[0], p[1], p[2]);
    }
    case BY_DAY:
    {
        const uint8_t* p = pDates + (bStart ? 0 : 4);
        return QStringLiteral("%1-%2-%3").arg(ReadYear(p)).arg(p[2]).arg(p[3]);
    }
    default:
        return QString();
    }
}

} // namespace HolidayTable

CHolidayTempModel::CHolidayTempModel(QObject* pParent) : QStandardItemModel(pParent) {}

CHolidayTempModel::~CHolidayTempModel() = default;

std::optional<CHolidayTempModel::Block> CHolidayTempModel::ReadBlock(int iUserID)
{
    using namespace HolidayTable;
    Block abyBlock{};
    if (Vexmira::GetConfigBlock(iUserID, GET_HOLIDAY, -1, abyBlock.data(), BLOCK_BYTES,
                                Vexmira::CFG_GET_PLAIN) != 0)
        return std::nullopt;
    return abyBlock;
}

int CHolidayTempModel::WriteBlock(int iUserID, uint8_t* pBlock)
{
    return Vexmira::SetConfigBlock(iUserID, HolidayTable::SET_HOLIDAY, -1, pBlock, BLOCK_BYTES, false);
}

void CHolidayTempModel::TakeRead(const std::optional<Block>& read)
{
    // After a refused read the blocks keep their zeros and the table is not built; WasRead tells
    // this from a device whose holidays are blank.
    m_bRead = read.has_value();
    if (!m_bRead)
        return;
    m_abyCurrent = *read;
    // Both copies start equal, so the model does not count as modified until an edit.
    m_abySaved = m_abyCurrent;
    RefreshTable();
}

const uint8_t* CHolidayTempModel::GetHoliday(int iRow) const
{
    using namespace HolidayTable;
    if (iRow < 0 || iRow >= HOLIDAYS)
        return nullptr;
    return m_abyCurrent.data() + RECORDS + RECORD_BYTES * static_cast<size_t>(iRow);
}

bool CHolidayTempModel::SetHoliday(int iRow, const Record& record)
{
    using namespace HolidayTable;
    // A refused record leaves the block and the table as they were. The overlap test comes before
    // the copy, since it compares with the other rows of the current block.
    if (iRow < 0 || iRow >= HOLIDAYS || IsTimeCross(iRow, record))
        return false;
    std::memcpy(m_abyCurrent.data() + RECORDS + RECORD_BYTES * static_cast<size_t>(iRow), record.data(),
                RECORD_BYTES);
    RefreshTable();
    return true;
}

bool CHolidayTempModel::IsTimeCross(int iRow, const Record& record) const
{
    using namespace HolidayTable;
    // A disabled holiday may overlap others, and by-week holidays are not tested. The rest are
    // compared with enabled holidays of the same mode, as a by-month date has no year to set
    // against a by-day one.
    if (record[ENABLE] == 0)
        return false;
    const uint8_t nMode = record[MODE];
    if (nMode != BY_MONTH && nMode != BY_DAY)
        return false;
    const QDate start = EndDate(record.data(), true);
    const QDate end = EndDate(record.data(), false);
    for (int iOther = 0; iOther < HOLIDAYS; ++iOther)
    {
        const uint8_t* pOther = GetHoliday(iOther);
        // The row being edited is skipped, or its old dates would block a small change to them.
        if (iOther == iRow || pOther[ENABLE] == 0 || pOther[MODE] != nMode)
            continue;
        const QDate otherStart = EndDate(pOther, true);
        const QDate otherEnd = EndDate(pOther, false);
        // The ends count as part of a holiday, so two that share a day cross. The last test finds
        // a new holiday that encloses the other: with 3 to 4 May present, 1 to 10 May has neither
        // end inside it.
        if ((start >= otherStart && start <= otherEnd) || (end >= otherStart && end <= otherEnd) ||
            (start <= otherStart && end >= otherEnd))
            return true;
    }
    return false;
}

QString CHolidayTempModel::StartText(const uint8_t* pRecord)
{
    return HolidayTable::DateText(pRecord, true);
}

QString CHolidayTempModel::EndText(const uint8_t* pRecord)
{
    return HolidayTable::DateText(pRecord, false);
}

void CHolidayTempModel::RefreshTable()
{
    using namespace HolidayTable;
    // This drops the headers and the old items too, so both are made anew and item pointers or
    // indexes kept from before no longer hold.
    clear();
    setColumnCount(6);
    setHorizontalHeaderLabels(
        {tr("Index"), tr("Holiday Name"), tr("Status"), tr("Start Date"), tr("End Date"), tr("Edit")});
    const QIcon edit = SharedIcon(QStringLiteral(":/images/MainView/PTZ/modify.png"));
    for (int iRow = 0; iRow < HOLIDAYS; ++iRow)
    {
        const uint8_t* pRecord = GetHoliday(iRow);
        QList<QStandardItem*> lstCells{
            new QStandardItem(QString::number(iRow + 1)),
            new QStandardItem(FixedName32ToQString(reinterpret_cast<const char*>(pRecord + NAME), true)),
            new QStandardItem(pRecord[ENABLE] != 0 ? tr("Open") : tr("Close")),
            new QStandardItem(StartText(pRecord)),
            new QStandardItem(EndText(pRecord)),
            new QStandardItem(edit, QString()),
        };
        lstCells.back()->setData(true, BUTTON_ROLE);
        // Cells are not edited in place; changes go through the editor and SetHoliday, which tests
        // for overlaps.
        for (QStandardItem* pCell : lstCells)
            pCell->setEditable(false);
        appendRow(lstCells);
    }
}
