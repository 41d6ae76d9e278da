/*
 * Shows and edits a daylight saving record in which nearly all values are 32-bit fields.
 * ShowSettings turns stored values into list rows and hours, and SlotSettings writes them back at
 * the same offsets, so both must walk the lists in the same order. The enable box only decides
 * whether the other fields can be edited; it does not stop them from being stored.
 */
#include "CDSTSettings.h"

#include "ui_DlgDSTSettings.h"

#include "NetDialogForm.h"
#include "ServiceDialogFields.h"

#include "Public/CComboBox.h"
#include "Public/RecordFields.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

#include <span>

namespace DstRecord
{

constexpr size_t ENABLE = 20;
constexpr size_t BIAS = 24;
// Within a group the fields are 4 bytes apart: the start month is at 28, the week at 32, the
// weekday at 36, the hour at 40 and the minute at 44. The end group at 48 repeats this and closes
// the 68-byte record.
constexpr size_t START = 28; // month, week, weekday, hour, minute: u32 each
constexpr size_t END = 48;

} // namespace DstRecord

CDSTSettings::CDSTSettings(QWidget* pParent) : CBaseDialog(pParent)
{
    auto* pForm = new QWidget(this);
    Ui::DlgDSTSettings ui;
    ui.setupUi(pForm);
    pForm->setProperty("cfgRole", QStringLiteral("serviceRows"));
    m_pChkBoxEnableDST = ui.m_pChkBoxEnableDST;
    m_pStartMonthComboBox = ui.m_pStartMonthComboBox;
    m_pStartIndexComboBox = ui.m_pStartIndexComboBox;
    m_pStartWeekComboBox = ui.m_pStartWeekComboBox;
    m_pspinBoxStartHour = ui.m_pspinBoxStartHour;
    m_pEndMonthComboBox = ui.m_pEndMonthComboBox;
    m_pEndIndexComboBox = ui.m_pEndIndexComboBox;
    m_pEndWeekComboBox = ui.m_pEndWeekComboBox;
    m_pspinBoxEndHour = ui.m_pspinBoxEndHour;
    m_pComboBoxDSTBias = ui.m_pComboBoxDSTBias;
    m_apFields = {ui.m_pLabelDSTStartTime,    ui.m_pLabelDSTStopTime,    ui.m_pLabelDSTBias,
                  ui.m_pLabelDSTStartTimeMin, ui.m_pLabelDSTStopTimeMin, m_pStartMonthComboBox,
                  m_pStartIndexComboBox,      m_pStartWeekComboBox,      m_pEndMonthComboBox,
                  m_pEndIndexComboBox,        m_pEndWeekComboBox,        m_pspinBoxStartHour,
                  m_pspinBoxEndHour,          m_pComboBoxDSTBias};
    SetContentWidget(pForm);
    setFixedSize(510, 290);
    SetCloseBtnVisible(true);
    SetAutoAccept(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CDSTSettings::SlotSettings);
    connect(m_pChkBoxEnableDST, &QCheckBox::stateChanged, this, &CDSTSettings::OnEnableDSTChecked);
    // Sets the disabled state directly, since a box that is already unchecked sends no signal when
    // ShowSettings unchecks it.
    OnEnableDSTChecked(0);
    // The minutes travel as item data, so the stored bias is matched by value and not by row: 60
    // is row 1.
    for (const int iMinutes : {30, 60, 90, 120})
        m_pComboBoxDSTBias->addItem(tr("%1m").arg(iMinutes), iMinutes);
}

CDSTSettings::~CDSTSettings() = default;

void CDSTSettings::ShowSettings()
{
    using namespace DstRecord;
    using ServiceFields::ShowIndex;
    m_pChkBoxEnableDST->setChecked(ReadU32(m_struDSTCfg, ENABLE) != 0);
    const auto showIndex = [this](CComboBox* pBox, size_t nOffset)
    {
        const uint32_t nValue = ReadU32(m_struDSTCfg, nOffset);
        // The stored value is itself the row. It is compared unsigned, so a huge value cannot turn
        // into a negative row; a 12 in a list of 12 rows gives -1, no selection.
        ShowIndex(pBox, nValue < static_cast<uint32_t>(pBox->count()) ? static_cast<int>(nValue) : -1);
    };
    CComboBox* const apStart[] = {m_pStartMonthComboBox, m_pStartIndexComboBox, m_pStartWeekComboBox};
    CComboBox* const apEnd[] = {m_pEndMonthComboBox, m_pEndIndexComboBox, m_pEndWeekComboBox};
    for (size_t i = 0; i < 3; ++i)
    {
        showIndex(apStart[i], START + 4 * i);
        showIndex(apEnd[i], END + 4 * i);
    }
    // The hour is the fourth field of its group, 12 bytes in. It is limited to 23 before the cast,
    // which keeps large values from becoming negative.
    m_pspinBoxStartHour->setValue(
        static_cast<int>(std::min<uint32_t>(ReadU32(m_struDSTCfg, START + 12), 23)));
    m_pspinBoxEndHour->setValue(static_cast<int>(std::min<uint32_t>(ReadU32(m_struDSTCfg, END + 12), 23)));
    ShowIndex(m_pComboBoxDSTBias, m_pComboBoxDSTBias->findData(static_cast<int>(m_struDSTCfg[BIAS])));
}

void CDSTSettings::OnEnableDSTChecked(int iState)
{
    for (QWidget* pWidget : m_apFields)
        pWidget->setEnabled(iState == Qt::Checked);
}

// A list without a current row, or a row the operator did not change, keeps the stored value.
void CDSTSettings::SlotSettings()
{
    using namespace DstRecord;
    using ServiceFields::Edited;
    // Written only when the on or off state differs, so a stored non-zero value other than 1
    // survives if the box stays checked.
    if (m_pChkBoxEnableDST->isChecked() != (ReadU32(m_struDSTCfg, ENABLE) != 0))
        WriteRecordField(m_struDSTCfg, ENABLE, 4, m_pChkBoxEnableDST->isChecked() ? 1u : 0u);
    CComboBox* const apStart[] = {m_pStartMonthComboBox, m_pStartIndexComboBox, m_pStartWeekComboBox};
    CComboBox* const apEnd[] = {m_pEndMonthComboBox, m_pEndIndexComboBox, m_pEndWeekComboBox};
    for (size_t i = 0; i < 3; ++i)
    {
        if (Edited(apStart[i]) && apStart[i]->currentIndex() >= 0)
            WriteRecordField(m_struDSTCfg, START + 4 * i, 4,
                             static_cast<uint32_t>(apStart[i]->currentIndex()));
        if (Edited(apEnd[i]) && apEnd[i]->currentIndex() >= 0)
            WriteRecordField(m_struDSTCfg, END + 4 * i, 4, static_cast<uint32_t>(apEnd[i]->currentIndex()));
    }
    // Unlike the lists, the hours are written without an edit check, so a stored hour above 23 is
    // replaced by the one shown. The minutes are not touched.
    WriteRecordField(m_struDSTCfg, START + 12, 4, static_cast<uint32_t>(m_pspinBoxStartHour->value()));
    WriteRecordField(m_struDSTCfg, END + 12, 4, static_cast<uint32_t>(m_pspinBoxEndHour->value()));
    // Just one byte is written, matching the single byte that ShowSettings reads.
    if (Edited(m_pComboBoxDSTBias) && m_pComboBoxDSTBias->currentIndex() >= 0)
        m_struDSTCfg[BIAS] = static_cast<uint8_t>(m_pComboBoxDSTBias->currentData().toUInt());
    qCDebug(lcNetDlg) << "DST enable" << m_pChkBoxEnableDST->isChecked();
    accept();
}
