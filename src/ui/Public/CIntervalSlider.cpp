/*
 * Puts a slider above its scale of speed texts and turns a release of the handle into a step
 * index. The number of texts in the label also sets the number of steps, so changing that list
 * changes the indexes that SetMultiple reports.
 */
#include "CIntervalSlider.h"

#include "CIntervalLabel.h"
#include "CSlider.h"
#include "CVideoSlider.h"

#include <QGridLayout>
#include <QVBoxLayout>

CIntervalSlider::CIntervalSlider(QWidget* pParent) : QFrame(pParent)
{
    setMaximumSize(16777215, 46);
    auto* pGridLayout = new QGridLayout(this);
    pGridLayout->setObjectName("pGridLayout");
    pGridLayout->setContentsMargins(0, 6, 0, 0);
    pGridLayout->setHorizontalSpacing(6);
    pGridLayout->setVerticalSpacing(8);
    auto* pVLayout = new QVBoxLayout;
    pVLayout->setObjectName("pVLayout");

    // Made without a parent; the layout on this frame hands both the slider and the label to it.
    m_pSlider = new CVideoSlider(nullptr);
    // Seven texts leave six gaps, and 96 divides evenly into them: 16 units each.
    m_pSlider->setRange(0, 96);
    connect(m_pSlider, &CVideoSlider::SliderRelease, this, &CIntervalSlider::OnSliderReleased);
    m_pSlider->setObjectName("m_pSlider");
    m_pSlider->setOrientation(Qt::Horizontal);
    pVLayout->addWidget(m_pSlider);

    m_pLabel = new CIntervalLabel(nullptr);
    m_pLabel->SetScaleTexts({"1/8x", "1/4x", "1/2x", "1x", "2x", "4x", "8x"});
    m_pLabel->setObjectName("m_pLabel");
    pVLayout->addWidget(m_pLabel);

    pGridLayout->addLayout(pVLayout, 0, 0, 1, 1);
}

void CIntervalSlider::Reset()
{
    // The middle, 48, is three gaps of 16 from the left, which is index 3, "1x".
    m_pSlider->setValue((m_pSlider->maximum() + m_pSlider->minimum()) / 2);
}

void CIntervalSlider::OnSliderReleased()
{
    const QList<int> positions = CSlider::StepPositions(m_pSlider->minimum(), m_pSlider->maximum(),
                                                        static_cast<int>(m_pLabel->ScaleTexts().size()));
    const int iIndex = CSlider::NearestStep(positions, m_pSlider->value());
    if (iIndex < 0)
    {
        return;
    }
    // The handle is moved before the signal, so a receiver that reads the slider finds the snapped
    // value.
    m_pSlider->setValue(positions[iIndex]);
    emit SetMultiple(iIndex);
}

#include "moc_CIntervalSlider.cpp"
