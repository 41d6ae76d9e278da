#include "CDSTSettings.h"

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
constexpr size_t START = 28; // month, week, weekday, hour, minute: u32 each
constexpr size_t END = 48;

const char* const MONTHS[] = {
    QT_TRANSLATE_NOOP("DlgDSTSettings", "January"),   QT_TRANSLATE_NOOP("DlgDSTSettings", "February"),
    QT_TRANSLATE_NOOP("DlgDSTSettings", "March"),     QT_TRANSLATE_NOOP("DlgDSTSettings", "April"),
    QT_TRANSLATE_NOOP("DlgDSTSettings", "May"),       QT_TRANSLATE_NOOP("DlgDSTSettings", "June"),
    QT_TRANSLATE_NOOP("DlgDSTSettings", "July"),      QT_TRANSLATE_NOOP("DlgDSTSettings", "August"),
    QT_TRANSLATE_NOOP("DlgDSTSettings", "September"), QT_TRANSLATE_NOOP("DlgDSTSettings", "October"),
    QT_TRANSLATE_NOOP("DlgDSTSettings", "November"),  QT_TRANSLATE_NOOP("DlgDSTSettings", "December")};
const char* const WEEKS[] = {QT_TRANSLATE_NOOP("DlgDSTSettings", "First"), QT_TRANSLATE_NOOP("DlgDSTSettings", "Second"),
                             QT_TRANSLATE_NOOP("DlgDSTSettings", "Third"), QT_TRANSLATE_NOOP("DlgDSTSettings", "Fourth"),
                             QT_TRANSLATE_NOOP("DlgDSTSettings", "The last")};
const char* const DAYS[] = {QT_TRANSLATE_NOOP("DlgDSTSettings", "Sun."), QT_TRANSLATE_NOOP("DlgDSTSettings", "Mon."),
                            QT_TRANSLATE_NOOP("DlgDSTSettings", "Tue."), QT_TRANSLATE_NOOP("DlgDSTSettings", "Wed."),
                            QT_TRANSLATE_NOOP("DlgDSTSettings", "Thu."), QT_TRANSLATE_NOOP("DlgDSTSettings", "Fri."),
                            QT_TRANSLATE_NOOP("DlgDSTSettings", "Sat.")};

} // namespace DstRecord

CDSTSettings::CDSTSettings(QWidget* pParent) : CBaseDialog(pParent)
{
    using namespace DstRecord;
    auto* pForm = new QWidget(this);
    pForm->setObjectName(QStringLiteral("DlgDSTSettings"));
    pForm->setStyleSheet(QStringLiteral("QLineEdit,QComboBox,QCheckBox,QLabel{height:24px;}"));
    auto* pLayoutWidget = new QWidget(pForm);
    pLayoutWidget->setObjectName(QStringLiteral("layoutWidget"));
    pLayoutWidget->setGeometry(10, 20, 520, 132);
    auto* pGrid = new QGridLayout(pLayoutWidget);
    pGrid->setObjectName(QStringLiteral("gridLayout_36"));
    pGrid->setContentsMargins(0, 0, 0, 0);
    m_pChkBoxEnableDST = new QCheckBox(tr("Enable DST"), pLayoutWidget);
    m_pChkBoxEnableDST->setObjectName(QStringLiteral("m_pChkBoxEnableDST"));
    pGrid->addWidget(m_pChkBoxEnableDST, 0, 0);
    const auto list = [pLayoutWidget](const char* pszName, std::span<const char* const> items)
    {
        auto* pBox = new CComboBox(pLayoutWidget);
        pBox->setObjectName(QString::fromLatin1(pszName));
        pBox->setMinimumWidth(80);
        for (const char* pszItem : items)
            pBox->addItem(QCoreApplication::translate("DlgDSTSettings", pszItem));
        return pBox;
    };
    const auto hour = [pLayoutWidget](const char* pszName)
    {
        auto* pBox = new QSpinBox(pLayoutWidget);
        pBox->setObjectName(QString::fromLatin1(pszName));
        pBox->setRange(0, 23);
        pBox->setFixedSize(50, 22);
        return pBox;
    };
    const std::span<const char* const> months(MONTHS);
    const std::span<const char* const> weeks(WEEKS);
    const std::span<const char* const> days(DAYS);
    m_pStartMonthComboBox = list("m_pStartMonthComboBox", months);
    m_pStartIndexComboBox = list("m_pStartIndexComboBox", weeks);
    m_pStartWeekComboBox = list("m_pStartWeekComboBox", days);
    m_pspinBoxStartHour = hour("m_pspinBoxStartHour");
    m_pEndMonthComboBox = list("m_pEndMonthComboBox", months);
    m_pEndIndexComboBox = list("m_pEndIndexComboBox", weeks);
    m_pEndWeekComboBox = list("m_pEndWeekComboBox", days);
    m_pspinBoxEndHour = hour("m_pspinBoxEndHour");
    m_pComboBoxDSTBias = new CComboBox(pLayoutWidget);
    m_pComboBoxDSTBias->setObjectName(QStringLiteral("m_pComboBoxDSTBias"));
    m_pComboBoxDSTBias->setMinimumWidth(160);
    const auto label = [pLayoutWidget](const QString& strText, const char* pszName)
    { return NetDialogForm::NewLabel(pLayoutWidget, strText, 0, pszName); };
    QLabel* pStart = label(tr("Start Time:"), "m_pLabelDSTStartTime");
    QLabel* pStartMin = label(QStringLiteral(": 00"), "m_pLabelDSTStartTimeMin");
    QLabel* pEnd = label(tr("End Time:"), "m_pLabelDSTStopTime");
    QLabel* pEndMin = label(QStringLiteral(": 00"), "m_pLabelDSTStopTimeMin");
    QLabel* pBias = label(tr("DST Bias:"), "m_pLabelDSTBias");
    const QWidget* const aRows[2][6] = {
        {pStart, m_pStartMonthComboBox, m_pStartIndexComboBox, m_pStartWeekComboBox, m_pspinBoxStartHour, pStartMin},
        {pEnd, m_pEndMonthComboBox, m_pEndIndexComboBox, m_pEndWeekComboBox, m_pspinBoxEndHour, pEndMin}};
    for (int iRow = 0; iRow < 2; ++iRow)
        for (int iColumn = 0; iColumn < 6; ++iColumn)
            pGrid->addWidget(const_cast<QWidget*>(aRows[iRow][iColumn]), iRow + 1, iColumn);
    pGrid->addWidget(pBias, 3, 0);
    pGrid->addWidget(m_pComboBoxDSTBias, 3, 1, 1, 2);
    m_apFields = {pStart, pEnd, pBias, pStartMin, pEndMin, m_pStartMonthComboBox, m_pStartIndexComboBox,
                  m_pStartWeekComboBox, m_pEndMonthComboBox, m_pEndIndexComboBox, m_pEndWeekComboBox,
                  m_pspinBoxStartHour, m_pspinBoxEndHour, m_pComboBoxDSTBias};
    SetContentWidget(pForm);
    setFixedSize(510, 290);
    SetCloseBtnVisible(true);
    SetAutoAccept(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CDSTSettings::SlotSettings);
    connect(m_pChkBoxEnableDST, &QCheckBox::stateChanged, this, &CDSTSettings::OnEnableDSTChecked);
    OnEnableDSTChecked(0);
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
        ShowIndex(pBox, nValue < static_cast<uint32_t>(pBox->count()) ? static_cast<int>(nValue) : -1);
    };
    CComboBox* const apStart[] = {m_pStartMonthComboBox, m_pStartIndexComboBox, m_pStartWeekComboBox};
    CComboBox* const apEnd[] = {m_pEndMonthComboBox, m_pEndIndexComboBox, m_pEndWeekComboBox};
    for (size_t i = 0; i < 3; ++i)
    {
        showIndex(apStart[i], START + 4 * i);
        showIndex(apEnd[i], END + 4 * i);
    }
    m_pspinBoxStartHour->setValue(static_cast<int>(std::min<uint32_t>(ReadU32(m_struDSTCfg, START + 12), 23)));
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
    if (m_pChkBoxEnableDST->isChecked() != (ReadU32(m_struDSTCfg, ENABLE) != 0))
        WriteRecordField(m_struDSTCfg, ENABLE, 4, m_pChkBoxEnableDST->isChecked() ? 1u : 0u);
    CComboBox* const apStart[] = {m_pStartMonthComboBox, m_pStartIndexComboBox, m_pStartWeekComboBox};
    CComboBox* const apEnd[] = {m_pEndMonthComboBox, m_pEndIndexComboBox, m_pEndWeekComboBox};
    for (size_t i = 0; i < 3; ++i)
    {
        if (Edited(apStart[i]) && apStart[i]->currentIndex() >= 0)
            WriteRecordField(m_struDSTCfg, START + 4 * i, 4, static_cast<uint32_t>(apStart[i]->currentIndex()));
        if (Edited(apEnd[i]) && apEnd[i]->currentIndex() >= 0)
            WriteRecordField(m_struDSTCfg, END + 4 * i, 4, static_cast<uint32_t>(apEnd[i]->currentIndex()));
    }
    WriteRecordField(m_struDSTCfg, START + 12, 4, static_cast<uint32_t>(m_pspinBoxStartHour->value()));
    WriteRecordField(m_struDSTCfg, END + 12, 4, static_cast<uint32_t>(m_pspinBoxEndHour->value()));
    if (Edited(m_pComboBoxDSTBias) && m_pComboBoxDSTBias->currentIndex() >= 0)
        m_struDSTCfg[BIAS] = static_cast<uint8_t>(m_pComboBoxDSTBias->currentData().toUInt());
    qCDebug(lcNetDlg) << "DST enable" << m_pChkBoxEnableDST->isChecked();
    accept();
}
