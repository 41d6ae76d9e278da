/*
 * Edits one holiday of the model in a private copy of its record. ShowHoliday copies the record
 * from the model and spreads its bytes over the widgets. The mode byte decides how the date bytes
 * are read and which date row is shown. OnSlotSaveConfig turns the widgets back into bytes, checks
 * them and offers the whole record to the model, which can still refuse it. The dialog closes only
 * when the model accepts, so a refused edit stays on screen to be corrected.
 */
#include "CHolidayConfig.h"
#include "ui_UiHolidayConfig.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "Public/CRegExpValidator.h"
#include "Public/CToolTip.h"
#include "Public/UiUtilities.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace HolidayEdit
{

constexpr size_t ENABLE = CHolidayTempModel::ENABLE;
constexpr size_t MODE = CHolidayTempModel::MODE;
constexpr size_t DATES = CHolidayTempModel::DATES;
constexpr size_t NAME = CHolidayTempModel::NAME;
constexpr size_t NAME_BYTES = CHolidayTempModel::NAME_BYTES;

// The lists start at index 0 and the stored numbers at 1, so the first entry gives 1 and the
// twelfth gives 12. A box with nothing selected has index -1 and gives 0.
uint8_t Value(const QComboBox* pBox)
{
    return static_cast<uint8_t>(pBox->currentIndex() + 1);
}

// The inverse of Value: a stored 1 selects index 0, and a stored 0 becomes -1, which leaves the
// box blank.
void ShowValue(QComboBox* pBox, uint8_t nValue)
{
    pBox->setCurrentIndex(static_cast<int>(nValue) - 1);
}

// Four bytes: the year with its low byte first, then month and day. 2024 is 0x07E8, so 5 March
// 2024 is stored as E8 07 03 05.
void WriteDate(uint8_t* p, const QDate& date)
{
    const auto nYear = static_cast<uint16_t>(date.year());
    p[0] = static_cast<uint8_t>(nYear & 0xFF);
    p[1] = static_cast<uint8_t>(nYear >> 8);
    p[2] = static_cast<uint8_t>(date.month());
    p[3] = static_cast<uint8_t>(date.day());
}

// Puts the year together again from its low and high byte: E8 07 gives 0x07E8, or 2024.
QDate ReadDate(const uint8_t* p)
{
    return QDate(p[0] | (p[1] << 8), p[2], p[3]);
}

// The text is looked up in the "QObject" context, so callers mark it with QT_TRANSLATE_NOOP under
// that same context or the translation is not found.
void Notice(const char* pszText, QWidget* pParent)
{
    CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
        QCoreApplication::translate("QObject", pszText), pParent, false);
}

} // namespace HolidayEdit

CHolidayConfig::CHolidayConfig(CHolidayTempModel* pModel, int iRow, QWidget* pParent)
    : CBaseDialog(pParent), m_pUi(std::make_unique<Ui::UiHolidayConfig>()), m_pModel(pModel), m_iRow(iRow)
{
    SetTitle(tr("Edit Holiday"));
    SetCloseBtnVisible(true);
    auto* pForm = new QWidget(this);
    m_pUi->setupUi(pForm);
    SetContentWidget(pForm);
    m_pUi->m_pLEditHolidayName->setValidator(
        new CRegExpValidator(static_cast<int>(CHolidayTempModel::NAME_BYTES), m_pUi->m_pLEditHolidayName));
    // Sets the row visibility once by hand, because selecting an index that is already current
    // emits no signal.
    OnSlotCurrentIndexChanged(0);
    connect(m_pUi->m_pComboBoxMode, &QComboBox::currentIndexChanged, this,
            &CHolidayConfig::OnSlotCurrentIndexChanged);
    ShowHoliday(iRow);
    // Drops every connection on the OK button before adding the dialog's own, so that a click
    // cannot close the dialog without passing the checks.
    disconnect(OkButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(OkButton(), &QAbstractButton::clicked, this, &CHolidayConfig::OnSlotSaveConfig);
    setFixedSize(420, 300);
}

CHolidayConfig::~CHolidayConfig() = default;

// Leaves the form as it is when there is no model or the model has no such row.
void CHolidayConfig::ShowHoliday(int iRow)
{
    using namespace HolidayEdit;
    const uint8_t* pRecord = m_pModel != nullptr ? m_pModel->GetHoliday(iRow) : nullptr;
    if (pRecord == nullptr)
        return;
    // Takes the whole record, so bytes that no widget shows go back to the model unchanged on
    // save.
    std::memcpy(m_abyRecord.data(), pRecord, m_abyRecord.size());
    Ui::UiHolidayConfig& ui = *m_pUi;
    ui.m_pLEditHolidayName->setText(
        FixedName32ToQString(reinterpret_cast<const char*>(pRecord + NAME), true));
    ui.m_pChkBoxEnableHoliday->setChecked(pRecord[ENABLE] != 0);
    // A mode outside the list shows none of the date rows and keeps the stored mode.
    ui.m_pComboBoxMode->setCurrentIndex(pRecord[MODE] <= 2 ? pRecord[MODE] : -1);
    const uint8_t* pDates = pRecord + DATES;
    // The three modes lay out the same date bytes differently: four single bytes for mode 0, six
    // for mode 1 and two four-byte dates for mode 2. Only the widgets of the stored mode are
    // filled.
    switch (pRecord[MODE])
    {
    case 0:
        ShowValue(ui.m_pStartMonthComboBox, pDates[0]);
        ShowValue(ui.m_pStartDayComboBox, pDates[1]);
        ShowValue(ui.m_pEndMonthComboBox, pDates[2]);
        ShowValue(ui.m_pEndDayComboBox, pDates[3]);
        break;
    case 1:
        ShowValue(ui.m_pStartWeekMonthComboBox, pDates[0]);
        ShowValue(ui.m_pStartIndexComboBox, pDates[1]);
        ShowValue(ui.m_pStartWeekComboBox, pDates[2]);
        ShowValue(ui.m_pEndWeekMonthComboBox, pDates[3]);
        ShowValue(ui.m_pEndIndexComboBox, pDates[4]);
        ShowValue(ui.m_pEndWeekComboBox, pDates[5]);
        break;
    case 2:
        ui.m_pStartDateEdit->setDate(ReadDate(pDates));
        ui.m_pEndDateEdit->setDate(ReadDate(pDates + 4));
        break;
    default:
        break;
    }
}

// Shows the widgets of one mode and hides those of the other two; an index outside 0 to 2 changes
// nothing.
void CHolidayConfig::OnSlotCurrentIndexChanged(int iIndex)
{
    using namespace HolidayEdit;
    if (iIndex < 0 || iIndex > 2)
        return;
    Ui::UiHolidayConfig& ui = *m_pUi;
    for (QWidget* pWidget :
         {static_cast<QWidget*>(ui.m_pStartMonthComboBox), static_cast<QWidget*>(ui.m_pStartDayComboBox),
          static_cast<QWidget*>(ui.m_pEndMonthComboBox), static_cast<QWidget*>(ui.m_pEndDayComboBox)})
        pWidget->setVisible(iIndex == 0);
    for (QWidget* pWidget : {ui.m_pStartWeekMonthComboBox, ui.m_pStartIndexComboBox, ui.m_pStartWeekComboBox,
                             ui.m_pEndWeekMonthComboBox, ui.m_pEndIndexComboBox, ui.m_pEndWeekComboBox})
        pWidget->setVisible(iIndex == 1);
    ui.m_pStartDateEdit->setVisible(iIndex == 2);
    ui.m_pEndDateEdit->setVisible(iIndex == 2);
}

void CHolidayConfig::RefuseName(const QString& strText)
{
    using namespace HolidayEdit;
    QLineEdit* pEdit = m_pUi->m_pLEditHolidayName;
    pEdit->setFocus();
    CToolTip::ShowText(pEdit->mapToGlobal(QPoint(0, 0)), strText, pEdit);
}

// Each failed check returns before accept, leaving the dialog open. The date bytes may already be
// in the private copy by then, which is harmless to the model because it receives the record only
// through SetHoliday.
void CHolidayConfig::OnSlotSaveConfig()
{
    using namespace HolidayEdit;
    Ui::UiHolidayConfig& ui = *m_pUi;
    const QString strName = ui.m_pLEditHolidayName->text().trimmed();
    const std::string strBytes = QStringToStdString(strName, true);
    if (strName.isEmpty())
        return RefuseName(tr("Holiday name cannot be empty."));
    if (strName.contains(QLatin1Char('%')) || !HasNoSpecialChar(strName))
        return RefuseName(tr("Holiday name cannot contain the following symbol (')."));
    // The limit counts encoded bytes, not characters, since one character can take several bytes.
    // The copy into the fixed name field below relies on this check.
    if (strBytes.size() > NAME_BYTES)
        return RefuseName(tr("Holiday name is too long."));
    const int iMode = ui.m_pComboBoxMode->currentIndex();
    uint8_t* pDates = m_abyRecord.data() + DATES;
    if (iMode == 0)
    {
        const uint8_t aby[] = {Value(ui.m_pStartMonthComboBox), Value(ui.m_pStartDayComboBox),
                               Value(ui.m_pEndMonthComboBox), Value(ui.m_pEndDayComboBox)};
        if (!IsValidMonthDay(aby[0], aby[1]) || !IsValidMonthDay(aby[2], aby[3]))
            return Notice(QT_TRANSLATE_NOOP("QObject", "Holiday date error!"), this);
        // Both ends lie in one year: 24 December to 2 January is refused because 12 > 1. A single
        // day, with start equal to end, passes.
        if (aby[0] > aby[2] || (aby[0] == aby[2] && aby[1] > aby[3]))
            return Notice(QT_TRANSLATE_NOOP("QObject", "The start time should be earlier than end time."),
                          this);
        std::copy(std::begin(aby), std::end(aby), pDates);
    }
    else if (iMode == 1)
    {
        const uint8_t aby[] = {Value(ui.m_pStartWeekMonthComboBox), Value(ui.m_pStartIndexComboBox),
                               Value(ui.m_pStartWeekComboBox),      Value(ui.m_pEndWeekMonthComboBox),
                               Value(ui.m_pEndIndexComboBox),       Value(ui.m_pEndWeekComboBox)};
        // Compares the months first, then the index within the month: month 5, index 3 to month 5,
        // index 2 is refused.
        if (aby[0] > aby[3] || (aby[0] == aby[3] && aby[1] > aby[4]))
            return Notice(QT_TRANSLATE_NOOP("QObject", "Holiday date error!"), this);
        std::copy(std::begin(aby), std::end(aby), pDates);
    }
    else if (iMode == 2)
    {
        const QDate start = ui.m_pStartDateEdit->date();
        const QDate end = ui.m_pEndDateEdit->date();
        if (start > end)
            return Notice(QT_TRANSLATE_NOOP("QObject", "The start time should be earlier than end time."),
                          this);
        WriteDate(pDates, start);
        WriteDate(pDates + 4, end);
    }
    // Clears the field first so that no tail of a longer old name remains. A name of exactly
    // NAME_BYTES fills the field and has no terminator.
    std::fill_n(m_abyRecord.data() + NAME, NAME_BYTES, 0);
    std::memcpy(m_abyRecord.data() + NAME, strBytes.data(), strBytes.size());
    // A stored mode the list does not offer stays as it was.
    if (iMode >= 0 && iMode <= 2)
        m_abyRecord[MODE] = static_cast<uint8_t>(iMode);
    m_abyRecord[ENABLE] = ui.m_pChkBoxEnableHoliday->isChecked() ? 1 : 0;
    if (m_pModel == nullptr || !m_pModel->SetHoliday(m_iRow, m_abyRecord))
        return Notice(QT_TRANSLATE_NOOP("QObject", "The time cross."), this);
    accept();
}
