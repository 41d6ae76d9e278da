/*
 * Maps the slider's five positions to dwell seconds through DWELL_STEPS and keeps the settings in
 * the form's controls alone, so getters read back what the user or a setter chose last.
 */
#include "CCyclePreviewParams.h"

#include "ui_CyclePreviewCtrl.h"

#include <algorithm>
#include <array>

namespace
{
// Dwell seconds by slider position.
constexpr std::array<int, 5> DWELL_STEPS = {20, 40, 60, 180, 300};
} // namespace

CCyclePreviewParams::CCyclePreviewParams(QWidget* pParent)
    : CBottomBarPopup(pParent), m_pUi(std::make_unique<Ui::CyclePreviewCtrl>())
{
    m_pUi->setupUi(this);
    setObjectName("CCyclePreviewParams");
    m_pUi->m_pRadioMore->setChecked(true);
    SetDwellTime(DWELL_STEPS.front());
}

CCyclePreviewParams::~CCyclePreviewParams() = default;

void CCyclePreviewParams::SetEditable(bool bEditable)
{
    m_pUi->m_pRadioSingle->setEnabled(bEditable);
    m_pUi->m_pRadioMore->setEnabled(bEditable);
    m_pUi->m_pSliderTime->setEnabled(bEditable);
}

void CCyclePreviewParams::SetMoreWindows(bool bMore)
{
    (bMore ? m_pUi->m_pRadioMore : m_pUi->m_pRadioSingle)->setChecked(true);
}

bool CCyclePreviewParams::IsMoreWindows() const
{
    return m_pUi->m_pRadioMore->isChecked();
}

void CCyclePreviewParams::SetDwellTime(unsigned int uSeconds)
{
    int iPosition = 0;
    // The steps ascend, so the last one not above uSeconds wins: 100 passes 20, 40 and 60 and
    // gives position 2. Below 20 the position stays 0.
    for (int i = 0; i < static_cast<int>(DWELL_STEPS.size()); ++i)
    {
        if (uSeconds >= static_cast<unsigned int>(DWELL_STEPS[i]))
        {
            iPosition = i;
        }
    }
    m_pUi->m_pSliderTime->setValue(iPosition);
}

int CCyclePreviewParams::GetDwellTime() const
{
    const int iPosition = m_pUi->m_pSliderTime->value();
    // The clamp keeps the index inside the table whatever range the form gives the slider.
    return DWELL_STEPS[std::clamp(iPosition, 0, static_cast<int>(DWELL_STEPS.size()) - 1)];
}

#include "moc_CCyclePreviewParams.cpp"
