#pragma once

#include "Public/CBaseDialog.h"

#include <quadrel/QuadrelDeviceConfig.h>

#include <cstdint>
#include <memory>

namespace Ui
{
class CHDDDrawFrame;
}

// The shares of the disks for ordinary recording (20 to 40 %), draw-frame recording (30 to 80 %) and
// pictures (0 to 30 %), each on a slider and a spin box, always adding up to 100, over a copy of the
// device's 68-byte record; the caller takes the record back when the dialog is accepted.
class CHDDDrawFrame : public CBaseDialog
{
    Q_OBJECT

public:
    explicit CHDDDrawFrame(QWidget* pParent = nullptr);
    ~CHDDDrawFrame() override;

    void ShowSettings();

    QDR_DRAW_FRAME_CFG m_struDrawFrameQuotaCfg{};

    Ui::CHDDDrawFrame& Form() const { return *m_pUi; }

private slots:
    void OnShowOrdinarySlider(int iValue);
    void OnShowDrawFrameSlider(int iValue);
    void OnShowPictureSlider(int iValue);
    void OnSlotSettings();

private:
    void SetOrdinary(int iValue);
    void SetDrawFrame(int iValue);
    void SetPicture(int iValue);

    std::unique_ptr<Ui::CHDDDrawFrame> m_pUi;
};
