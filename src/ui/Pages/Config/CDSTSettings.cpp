#include "CDSTSettings.h"

#include "Public/RecordFields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLocale>
#include <QSpinBox>

namespace DstRecord
{

constexpr size_t ENABLE = 20;
constexpr size_t BIAS = 24;
constexpr size_t START = 28; // month, week, weekday, hour: u32 each
constexpr size_t END = 48;

const char* const WEEKS[] = {
    QT_TRANSLATE_NOOP("CDSTSettings", "The first"), QT_TRANSLATE_NOOP("CDSTSettings", "The second"),
    QT_TRANSLATE_NOOP("CDSTSettings", "The third"), QT_TRANSLATE_NOOP("CDSTSettings", "The fourth"),
    QT_TRANSLATE_NOOP("CDSTSettings", "The last"),
};

} // namespace DstRecord

CDSTSettings::CDSTSettings(QWidget* pParent) : CBaseDialog(pParent, true, true, true, false)
{
    using namespace DstRecord;
    SetCloseBtnVisible(true);
    auto* pForm = new QWidget(this);
    auto* pLayout = new QFormLayout(pForm);
    pLayout->setContentsMargins(20, 15, 20, 15);
    pLayout->setVerticalSpacing(8);
    m_pEnable = new QCheckBox(tr("Enable DST"), pForm);
    pLayout->addRow(m_pEnable);
    const QLocale locale;
    for (int iEnd = 0; iEnd < 2; ++iEnd)
    {
        auto* pRow = new QHBoxLayout;
        auto* pMonth = new QComboBox(pForm);
        for (int m = 1; m <= 12; ++m)
            pMonth->addItem(locale.standaloneMonthName(m, QLocale::LongFormat));
        auto* pWeek = new QComboBox(pForm);
        for (const char* pszWeek : WEEKS)
            pWeek->addItem(tr(pszWeek));
        auto* pDay = new QComboBox(pForm);
        pDay->addItem(locale.standaloneDayName(7, QLocale::LongFormat)); // 0 Sunday
        for (int d = 1; d <= 6; ++d)
            pDay->addItem(locale.standaloneDayName(d, QLocale::LongFormat));
        auto* pHour = new QSpinBox(pForm);
        pHour->setRange(0, 23);
        for (QWidget* pWidget : std::initializer_list<QWidget*>{pMonth, pWeek, pDay, pHour})
            pRow->addWidget(pWidget);
        pLayout->addRow(iEnd == 0 ? tr("Start Time:") : tr("End Time:"), pRow);
        m_apDate[static_cast<size_t>(iEnd * 3)] = pMonth;
        m_apDate[static_cast<size_t>(iEnd * 3 + 1)] = pWeek;
        m_apDate[static_cast<size_t>(iEnd * 3 + 2)] = pDay;
        m_apHour[static_cast<size_t>(iEnd)] = pHour;
    }
    m_pBias = new QComboBox(pForm);
    for (const int iMinutes : {30, 60, 90, 120})
        m_pBias->addItem(tr("%1m").arg(iMinutes), iMinutes);
    pLayout->addRow(tr("DST Bias:"), m_pBias);
    SetContentWidget(pForm);
    SetAutoAccept(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CDSTSettings::SlotSettings);
    setFixedSize(510, 260);
}

CDSTSettings::~CDSTSettings() = default;

void CDSTSettings::ShowSettings()
{
    using namespace DstRecord;
    m_pEnable->setChecked(ReadU32(m_struDSTCfg, ENABLE) != 0);
    for (size_t i = 0; i < 3; ++i)
    {
        m_apDate[i]->setCurrentIndex(static_cast<int>(ReadU32(m_struDSTCfg, START + 4 * i)));
        m_apDate[3 + i]->setCurrentIndex(static_cast<int>(ReadU32(m_struDSTCfg, END + 4 * i)));
    }
    m_apHour[0]->setValue(static_cast<int>(ReadU32(m_struDSTCfg, START + 12)));
    m_apHour[1]->setValue(static_cast<int>(ReadU32(m_struDSTCfg, END + 12)));
    m_pBias->setCurrentIndex(m_pBias->findData(ReadU8(m_struDSTCfg, BIAS)));
}

// A field whose box shows nothing keeps the record's value, so that OK without edits changes nothing.
void CDSTSettings::SlotSettings()
{
    using namespace DstRecord;
    if (m_pEnable->isChecked() != (ReadU32(m_struDSTCfg, ENABLE) != 0))
        WriteRecordField(m_struDSTCfg, ENABLE, 4, m_pEnable->isChecked() ? 1u : 0u);
    for (size_t i = 0; i < 6; ++i)
    {
        if (m_apDate[i]->currentIndex() >= 0)
            WriteRecordField(m_struDSTCfg, (i < 3 ? START : END) + 4 * (i % 3), 4,
                             static_cast<uint32_t>(m_apDate[i]->currentIndex()));
    }
    WriteRecordField(m_struDSTCfg, START + 12, 4, static_cast<uint32_t>(m_apHour[0]->value()));
    WriteRecordField(m_struDSTCfg, END + 12, 4, static_cast<uint32_t>(m_apHour[1]->value()));
    if (m_pBias->currentIndex() >= 0)
        m_struDSTCfg[BIAS] = static_cast<uint8_t>(m_pBias->currentData().toUInt());
    accept();
}
