// The drawing tools under the preview that the motion, tampering and Display pages share: the
// sensitivity, whole area and delete tools, and the areas the preview draws for the page shown.
#include "CStreamConfig.h"

#include "CCameraDisplayPage.h"
#include "CCameraMotionPage.h"

#include "CStreamPreviewWnd.h"
#include "ui_CStreamConfigClass.h"

#include <QLoggingCategory>

namespace
{

// Debug output of this category can be switched off with the Qt logging rule
// vx.camcfg.debug=false.
Q_LOGGING_CATEGORY(lcCamCfg, "vx.camcfg")

// A device area (x, y, width, height) as the preview draws it.
QRect PreviewArea(const QDR_AREA& area)
{
    const int x = area.x;
    const int y = area.y;
    QRect rc;
    // QRect only carries two corners here. Each corner is halved by itself, not the width, so x 3
    // with width 5 gives left 1 and right 4.
    rc.setCoords(x / 2, y / 2, (x + area.width) / 2, (y + area.height) / 2);
    return rc;
}

// The preview's area back into the device's four values; an area the user left where the device's
// values put it keeps them, odd ones too.
void StoreArea(QDR_AREA& area, const QRect& rc)
{
    // Halving drops the odd bit and doubling cannot bring it back: x 3 with width 5 would return
    // as 2 and 6. Comparing in preview units finds an area nobody moved and leaves it alone.
    if (PreviewArea(area) == rc)
        return;
    area.x = static_cast<uint16_t>(rc.left() * 2);
    area.y = static_cast<uint16_t>(rc.top() * 2);
    // The corners are subtracted because QRect::width() counts one more than their difference,
    // which would make the stored area two units wider.
    area.width = static_cast<uint16_t>((rc.right() - rc.left()) * 2);
    area.height = static_cast<uint16_t>((rc.bottom() - rc.top()) * 2);
}

QString AreaText(const QDR_AREA& area)
{
    return QStringLiteral("(%1, %2, %3, %4)").arg(area.x).arg(area.y).arg(area.width).arg(area.height);
}

} // namespace

QRect CStreamConfig::DeviceAreaToPreview(const QDR_AREA& area)
{
    return PreviewArea(area);
}

void CStreamConfig::PreviewAreaToDevice(QDR_AREA& area, const QRect& rc)
{
    StoreArea(area, rc);
}

// m_pSchedulePage must exist before this runs, since it is dereferenced here. UpdateDrawTools in
// turn needs the m_pMotionPage built here as soon as it is called for PAGE_MOTION or PAGE_COVER.
void CStreamConfig::SetupDetectionPages()
{
    Ui::CStreamConfigClass& ui = *m_pUi;
    m_pMotionPage = std::make_unique<CCameraMotionPage>(m_shared, *m_pSchedulePage);
    // The lambda reads m_iCurrentPage when the signal arrives, so the tools follow the page shown
    // then and not the one shown at setup.
    connect(m_pMotionPage.get(), &CCameraMotionPage::DrawToolsChanged, this,
            [this] { UpdateDrawTools(m_iCurrentPage); });
    ui.m_plabel_Sensitivity->setTextFormat(Qt::PlainText);
    connect(ui.m_pcheckBox_Tampering, &QCheckBox::stateChanged, this,
            &CStreamConfig::OnTamperingCheckStateChanged);
    connect(ui.m_pSlider_Sensitivity, &QSlider::valueChanged, this,
            &CStreamConfig::OnSliderSensitivityValueChanged);
    connect(ui.m_pbtnWhole, &QToolButton::clicked, this, &CStreamConfig::OnBtnWholeArea);
    connect(ui.m_pbtnDelete, &QToolButton::clicked, this, &CStreamConfig::OnBtnDelet);
    connect(ui.m_pbtnDeleteAll, &QToolButton::clicked, this, &CStreamConfig::OnBtnDeletAll);
}

void CStreamConfig::OnTamperingCheckStateChanged()
{
    UpdateDrawTools(m_iCurrentPage);
}

// Brings the shared tools in line with iPage and its check box. The slider gets its range first,
// then the page's values are loaded from its working copy, and only then does the preview get its
// drawing type and its enabled state. Switching a check box therefore also reloads what the page
// draws.
void CStreamConfig::UpdateDrawTools(int iPage)
{
    Ui::CStreamConfigClass& ui = *m_pUi;
    bool bEnabled = false;
    // Each page has its own switch: PAGE_DISPLAY goes by m_pcheckBox_Tampering and PAGE_COVER by
    // m_pcheckBox_Cover. Any other page leaves bEnabled false, which hides all the tools.
    if (iPage == PAGE_DISPLAY)
        bEnabled = ui.m_pcheckBox_Tampering->isChecked();
    else if (iPage == PAGE_MOTION)
        bEnabled = ui.m_pcheckBox_Motion->isChecked();
    else if (iPage == PAGE_COVER)
        bEnabled = ui.m_pcheckBox_Cover->isChecked();
    const bool bOsd = GetDrawMode() == 1;
    bool bSlider = false, bWhole = false, bDelete = false, bDeleteAll = false, bMode = false;
    if (bEnabled && iPage == PAGE_DISPLAY)
    {
        bDelete = bDeleteAll = !bOsd;
        bMode = true;
    }
    else if (bEnabled && iPage == PAGE_MOTION)
    {
        bSlider = bWhole = bDelete = bDeleteAll = true;
    }
    else if (bEnabled && iPage == PAGE_COVER)
    {
        bSlider = bWhole = bDelete = true;
    }
    {
        // Narrowing the range can clamp the old page's value and emit valueChanged. The signal is
        // held back because the value that counts is set further down by the ShowDrawArea
        // functions.
        const QSignalBlocker blocker(ui.m_pSlider_Sensitivity);
        if (iPage == PAGE_MOTION)
            ui.m_pSlider_Sensitivity->setRange(-1, 5);
        else if (iPage == PAGE_COVER)
            ui.m_pSlider_Sensitivity->setRange(1, 3);
    }
    ui.m_plabel_Sensitivity->setVisible(bSlider);
    ui.m_pSlider_Sensitivity->setVisible(bSlider);
    ui.m_pbtnWhole->setVisible(bWhole);
    ui.m_pbtnDelete->setVisible(bDelete);
    ui.m_pbtnDeleteAll->setVisible(bDeleteAll);
    ui.m_pcomboBox_DrawMode->setVisible(bMode);
    if (iPage == PAGE_DISPLAY && !bEnabled)
    {
        // A Display page that is switched off goes back to the draw mode with data 1. The signal
        // is blocked so that this reset does not pass for a choice of the user, and it comes
        // before SetPreviewDrawType asks for the mode.
        const QSignalBlocker blocker(ui.m_pcomboBox_DrawMode);
        ui.m_pcomboBox_DrawMode->setCurrentIndex(ui.m_pcomboBox_DrawMode->findData(1));
    }
    if (iPage == PAGE_DISPLAY)
        m_pDisplayPage->ShowDrawArea(bEnabled);
    else if (iPage == PAGE_MOTION)
        ShowDrawAreaMotion(bEnabled);
    else if (iPage == PAGE_COVER)
        ShowDrawAreaTamper(bEnabled);
    SetPreviewDrawType(iPage);
    if (m_shared.pPreviewWnd != nullptr)
        m_shared.pPreviewWnd->SetDrawEnabled(iPage == PAGE_DISPLAY || bEnabled);
}

// The flag is ignored: the sensitivity and grid are loaded even when detection is off, and the
// caller decides about drawing through SetDrawEnabled.
void CStreamConfig::ShowDrawAreaMotion(bool)
{
    const QDR_MOTION_CFG& motion = m_pMotionPage->Motion().working;
    const uint8_t nSensitivity = motion.sensitivity;
    // The device's 255 stands at the slider's -1 end; 0 to 5 pass unchanged and a larger value is
    // clamped to 5 by the slider.
    m_pUi->m_pSlider_Sensitivity->setValue(nSensitivity == 255 ? -1 : nSensitivity);
    // setValue emits nothing when the value stays the same, so the label is refreshed by hand. It
    // reads the slider again to show the clamped value.
    OnSliderSensitivityValueChanged(m_pUi->m_pSlider_Sensitivity->value());
    if (m_shared.pPreviewWnd == nullptr)
        return;
    for (int r = 0; r < CStreamPreviewWnd::GRID_ROWS; ++r)
        for (int c = 0; c < CStreamPreviewWnd::GRID_COLS; ++c)
            m_shared.pPreviewWnd->SetGridCell(r, c, motion.area[r][c]);
    // The areas are built from the grid, so every cell has to be set before this call.
    m_shared.pPreviewWnd->AreasFromGrid();
}

void CStreamConfig::ShowDrawAreaTamper(bool)
{
    const QDR_TAMPER_CFG& tamper = m_pMotionPage->Tamper().working;
    const uint32_t nValue = tamper.enable;
    // The level is held in the enable field. The slider runs from 1 to 3, so 0 is shown as 1.
    m_pUi->m_pSlider_Sensitivity->setValue(nValue == 0 ? 1 : static_cast<int>(nValue));
    OnSliderSensitivityValueChanged(m_pUi->m_pSlider_Sensitivity->value());
    if (m_shared.pPreviewWnd == nullptr)
        return;
    // The page has a single area, always at index 0; areas left from another page are cleared
    // before it is set.
    m_shared.pPreviewWnd->ClearAreas();
    m_shared.pPreviewWnd->SetArea(0, PreviewArea(tamper.area));
    qCDebug(lcCamCfg).noquote() << "==tib== CStreamConfig::ShowDrawAreaTamper area handed over :"
                                << AreaText(tamper.area);
}

void CStreamConfig::SetPreviewDrawType(int iPage)
{
    if (m_shared.pPreviewWnd == nullptr || !m_shared.pPreviewWnd->IsReady())
        return;
    int iType = CStreamPreviewWnd::DRAW_NONE;
    if (iPage == PAGE_DISPLAY)
        iType = GetDrawMode() == 1 ? CStreamPreviewWnd::DRAW_OVERLAY : CStreamPreviewWnd::DRAW_PRIVACY;
    else if (iPage == PAGE_MOTION)
        iType = CStreamPreviewWnd::DRAW_MOTION;
    else if (iPage == PAGE_COVER)
        iType = CStreamPreviewWnd::DRAW_TAMPER;
    m_shared.pPreviewWnd->SetDrawType(iType);
}

void CStreamConfig::OnBtnWholeArea()
{
    if (m_shared.pPreviewWnd == nullptr || !m_shared.pPreviewWnd->IsReady())
        return;
    m_shared.pPreviewWnd->ClearAreas();
    QRect rc;
    // The whole picture in preview units. StoreArea doubles it to 704 by 576 for the device.
    rc.setCoords(0, 0, 352, 288);
    m_shared.pPreviewWnd->SetArea(0, rc);
    m_shared.pPreviewWnd->SetSelectedArea(0);
}

void CStreamConfig::OnBtnDelet()
{
    if (m_shared.pPreviewWnd == nullptr || !m_shared.pPreviewWnd->IsReady() ||
        m_shared.pPreviewWnd->SelectedArea() < 0)
        return;
    QRect rc;
    // The slot is overwritten with zeros, not removed. The selection is dropped afterwards because
    // SetArea still needs its index.
    rc.setCoords(0, 0, 0, 0);
    m_shared.pPreviewWnd->SetArea(m_shared.pPreviewWnd->SelectedArea(), rc);
    m_shared.pPreviewWnd->SetSelectedArea(-1);
}

void CStreamConfig::OnBtnDeletAll()
{
    if (m_shared.pPreviewWnd == nullptr || !m_shared.pPreviewWnd->IsReady())
        return;
    m_shared.pPreviewWnd->ClearAreas();
    m_shared.pPreviewWnd->SetSelectedArea(-1);
}

void CStreamConfig::OnSliderSensitivityValueChanged(int iValue)
{
    m_pUi->m_plabel_Sensitivity->setText(tr("Sensitivity(%1) ").arg(iValue));
}
