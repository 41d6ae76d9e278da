/*
 * Edits one percentage byte of the record in a spin box and writes it back on OK, leaving the
 * other bytes unchanged.
 */
#include "CHDDDrawFrame.h"

#include <QFormLayout>
#include <QSpinBox>

namespace
{

constexpr size_t PERCENT = 4;
constexpr int PERCENT_MAX = 100;

} // namespace

CHDDDrawFrame::CHDDDrawFrame(QWidget* pParent) : CBaseDialog(pParent)
{
    auto* pForm = new QWidget(this);
    auto* pLayout = new QFormLayout(pForm);
    m_pPercent = new QSpinBox(pForm);
    m_pPercent->setRange(0, PERCENT_MAX);
    m_pPercent->setSuffix(QStringLiteral("%"));
    pLayout->addRow(tr("Draw Frame Quota:"), m_pPercent);
    SetContentWidget(pForm);
    setFixedSize(340, 160);
    SetAutoAccept(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CHDDDrawFrame::OnAccepted);
}

void CHDDDrawFrame::ShowSettings()
{
    // A stored 130 shows as 100. OnAccepted compares against this same clamped value to detect an
    // edit, so both expressions have to stay alike.
    m_pPercent->setValue(std::min<int>(m_aRecord[PERCENT], PERCENT_MAX));
}

void CHDDDrawFrame::OnAccepted()
{
    // An out-of-range value of the device stays unless the operator changed it.
    if (m_pPercent->value() != std::min<int>(m_aRecord[PERCENT], PERCENT_MAX))
        m_aRecord[PERCENT] = static_cast<uint8_t>(m_pPercent->value());
    accept();
}
