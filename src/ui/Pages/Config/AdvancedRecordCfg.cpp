/*
 * Lets the operator edit three single-byte fields of a record block: the keeping time in days,
 * redundant recording and audio. Setup shows the bytes in the controls, and on OK TakeControls
 * compares each control with what its byte would show and writes back those that differ. The block
 * must therefore be in place before Setup runs.
 */
#include "AdvancedRecordCfg.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>

#include <algorithm>

namespace
{

// Fields of the record schedule block.
constexpr size_t REC_DURATION = 492;
constexpr size_t REC_REDUNDANT = 496;
constexpr size_t REC_AUDIO = 497;
constexpr int REC_MAX_DURATION = 60;

} // namespace

AdvancedRecordCfg::AdvancedRecordCfg(QWidget* pParent) : CBaseDialog(pParent, true, true, true, false, true)
{
    auto* pContent = new QWidget;
    pContent->setObjectName("m_pAdvancedRecordContent");
    auto* pLayout = new QFormLayout(pContent);
    m_pDuration = new QSpinBox(pContent);
    m_pDuration->setObjectName("m_pDurationSpin");
    m_pDuration->setRange(0, REC_MAX_DURATION);
    m_pRedundant = new QCheckBox(pContent);
    m_pRedundant->setObjectName("m_pRedundantCheck");
    m_pAudio = new QCheckBox(pContent);
    m_pAudio->setObjectName("m_pAudioCheck");
    m_pRedundantLabel = new QLabel(tr("Redundant Record:"), pContent);
    pLayout->addRow(tr("Expired Time (day):"), m_pDuration);
    pLayout->addRow(m_pRedundantLabel, m_pRedundant);
    pLayout->addRow(tr("Record Audio:"), m_pAudio);
    SetContentWidget(pContent);
    // The OK handler calls accept() itself once the controls are stored, so a caller that sees the
    // dialog accepted finds the block up to date.
    SetAutoAccept(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this,
            [this]
            {
                TakeControls();
                accept();
            });
    setFixedSize(360, 230);
}

AdvancedRecordCfg::~AdvancedRecordCfg() = default;

void AdvancedRecordCfg::FillPreRecordList(int iType)
{
    // The pre-record times come with the record schedule; the type is kept for them.
    m_iDeviceType = iType;
}

void AdvancedRecordCfg::Setup(bool bRedundancy)
{
    m_pRedundantLabel->setVisible(bRedundancy);
    m_pRedundant->setVisible(bRedundancy);
    // A byte above the limit is shown as the limit: 200 appears as 60. TakeControls applies the
    // same clamp, finds 60 equal to 60 and keeps 200.
    m_pDuration->setValue(std::min<int>(m_record.data()[REC_DURATION], REC_MAX_DURATION));
    m_pRedundant->setChecked(m_record.data()[REC_REDUNDANT] != 0);
    m_pAudio->setChecked(m_record.data()[REC_AUDIO] != 0);
}

void AdvancedRecordCfg::TakeControls()
{
    uint8_t* pRecord = m_record.data();
    // An untouched control leaves its byte as read.
    if (m_pDuration->value() != std::min<int>(pRecord[REC_DURATION], REC_MAX_DURATION))
    {
        pRecord[REC_DURATION] = static_cast<uint8_t>(m_pDuration->value());
    }
    // Any non-zero byte counts as on, so a stored 5 stays 5 while the box remains ticked.
    if (m_pRedundant->isChecked() != (pRecord[REC_REDUNDANT] != 0))
    {
        pRecord[REC_REDUNDANT] = m_pRedundant->isChecked() ? 1 : 0;
    }
    if (m_pAudio->isChecked() != (pRecord[REC_AUDIO] != 0))
    {
        pRecord[REC_AUDIO] = m_pAudio->isChecked() ? 1 : 0;
    }
}

#include "moc_AdvancedRecordCfg.cpp"
