/*
 * Keeps three percentage shares at a sum of 100 while the operator moves one of them. Each slider
 * and spin box reports to the slot of its share, which sets both controls of a share and
 * rebalances the others; these changes emit valueChanged again, so the slots run nested until
 * nothing changes. ShowSettings loads the record through the same slots, and OnSlotSettings writes
 * the slider values back on OK.
 */
#include "CHDDDrawFrame.h"

#include "ui_CHDDDrawFrame.h"

#include <algorithm>

namespace
{

// The limits fit together: with ordinary and pictures in range, the rest lies between 100 - 40 -
// 30 = 30 and 100 - 20 - 0 = 80, which is the draw-frame range. If one limit changes alone, the
// remainder can be clamped and the sum misses 100.
constexpr int ORDINARY_MIN = 20;
constexpr int ORDINARY_MAX = 40;
constexpr int DRAW_FRAME_MIN = 30;
constexpr int DRAW_FRAME_MAX = 80;
constexpr int PICTURE_MIN = 0;
constexpr int PICTURE_MAX = 30;

} // namespace

CHDDDrawFrame::CHDDDrawFrame(QWidget* pParent) : CBaseDialog(pParent), m_pUi(new Ui::CHDDDrawFrame)
{
    Ui::CHDDDrawFrame& ui = *m_pUi;
    ui.setupUi(GetContentFrame());
    setFixedSize(384, 265);
    SetCloseBtnVisible(true);
    disconnect(OkButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(OkButton(), &QAbstractButton::clicked, this, &CHDDDrawFrame::OnSlotSettings);
    const struct
    {
        CSlider* pSlider;
        CIntSpinBox* pSpin;
        int iMin;
        int iMax;
        void (CHDDDrawFrame::*pSlot)(int);
    } rows[] = {
        {ui.m_pOrdinarySlider, ui.m_pOrdinaryspinBox, ORDINARY_MIN, ORDINARY_MAX,
         &CHDDDrawFrame::OnShowOrdinarySlider},
        {ui.m_pDrawFrameSlider, ui.m_pDrawFramespinBox, DRAW_FRAME_MIN, DRAW_FRAME_MAX,
         &CHDDDrawFrame::OnShowDrawFrameSlider},
        {ui.m_pPictureSlider, ui.m_pPicturespinBox, PICTURE_MIN, PICTURE_MAX,
         &CHDDDrawFrame::OnShowPictureSlider},
    };
    // Ranges come before the connections: raising a minimum above the current value moves the
    // control, which would already start a rebalance.
    for (const auto& row : rows)
    {
        row.pSlider->setRange(row.iMin, row.iMax);
        row.pSlider->setTickPosition(QSlider::NoTicks);
        row.pSlider->setSingleStep(1);
        row.pSlider->SetShowValueTip(true);
        row.pSpin->setRange(row.iMin, row.iMax);
        row.pSpin->setSingleStep(1);
        row.pSpin->SetTextReadOnly(true);
    }
    for (const auto& row : rows)
    {
        connect(row.pSlider, &QSlider::valueChanged, this, row.pSlot);
        connect(row.pSpin, &QSpinBox::valueChanged, this, row.pSlot);
    }
}

CHDDDrawFrame::~CHDDDrawFrame() = default;

// Setting a control to the value it already has emits nothing, which ends the recursion between
// the slots; a value out of range is clamped by the control.
void CHDDDrawFrame::SetOrdinary(int iValue)
{
    m_pUi->m_pOrdinarySlider->setValue(iValue);
    m_pUi->m_pOrdinaryspinBox->setValue(iValue);
}

void CHDDDrawFrame::SetDrawFrame(int iValue)
{
    m_pUi->m_pDrawFrameSlider->setValue(iValue);
    m_pUi->m_pDrawFramespinBox->setValue(iValue);
}

void CHDDDrawFrame::SetPicture(int iValue)
{
    m_pUi->m_pPictureSlider->setValue(iValue);
    m_pUi->m_pPicturespinBox->setValue(iValue);
}

void CHDDDrawFrame::OnShowOrdinarySlider(int iValue)
{
    const int iPicture = m_pUi->m_pPictureSlider->value();
    SetOrdinary(iValue);
    SetDrawFrame(100 - iPicture - iValue);
}

void CHDDDrawFrame::OnShowPictureSlider(int iValue)
{
    const int iOrdinary = m_pUi->m_pOrdinarySlider->value();
    SetPicture(iValue);
    SetDrawFrame(100 - iValue - iOrdinary);
}

// The draw-frame share stays as set: pictures take the rest as far as their range goes, ordinary
// recording what remains; the nested runs bring the draw-frame controls back to the value.
void CHDDDrawFrame::OnShowDrawFrameSlider(int iValue)
{
    const int iOrdinary = m_pUi->m_pOrdinarySlider->value();
    if (iOrdinary + m_pUi->m_pPictureSlider->value() + iValue == 100)
        return;
    // From 20, 80 and 0 (ordinary, draw-frame, pictures), moving draw-frame to 40 asks for 40
    // pictures, clamped to 30, and that nested run puts draw-frame at 50. Ordinary then gets 100 -
    // 40 - 30 = 30, and its slot brings draw-frame back to 40.
    SetPicture(100 - iValue - iOrdinary);
    const int iPicture = m_pUi->m_pPictureSlider->value();
    if (iPicture + iValue + iOrdinary != 100)
        SetOrdinary(100 - iValue - iPicture);
}

void CHDDDrawFrame::ShowSettings()
{
    Ui::CHDDDrawFrame& ui = *m_pUi;
    const auto& record = m_struDrawFrameQuotaCfg;
    ui.m_pOrdinarySlider->setValue(record.ordinary);
    ui.m_pDrawFrameSlider->setValue(record.drawFrame);
    ui.m_pPictureSlider->setValue(record.picture);
    ui.m_pOrdinaryspinBox->setValue(record.ordinary);
    ui.m_pDrawFramespinBox->setValue(record.drawFrame);
    ui.m_pPicturespinBox->setValue(record.picture);
    // A record that does not add up (all zeros stands at 20, 30 and 0) is shown rebalanced, so that OK
    // stores shares the device takes: ordinary and picture in their ranges, draw-frame the rest.
    const int iOrdinary = std::clamp<int>(record.ordinary, ORDINARY_MIN, ORDINARY_MAX);
    const int iPicture = std::clamp<int>(record.picture, PICTURE_MIN, PICTURE_MAX);
    if (ui.m_pOrdinarySlider->value() + ui.m_pDrawFrameSlider->value() + ui.m_pPictureSlider->value() != 100)
    {
        // Draw-frame goes last, so that it takes what the two final shares leave: a record of
        // zeros ends at 20, 80 and 0.
        SetPicture(iPicture);
        SetOrdinary(iOrdinary);
        SetDrawFrame(100 - iOrdinary - iPicture);
    }
}

void CHDDDrawFrame::OnSlotSettings()
{
    // No share exceeds 80, so the casts lose nothing; the record's other bytes stay as they were.
    m_struDrawFrameQuotaCfg.drawFrame = static_cast<uint8_t>(m_pUi->m_pDrawFrameSlider->value());
    m_struDrawFrameQuotaCfg.picture = static_cast<uint8_t>(m_pUi->m_pPictureSlider->value());
    m_struDrawFrameQuotaCfg.ordinary = static_cast<uint8_t>(m_pUi->m_pOrdinarySlider->value());
    accept();
}
