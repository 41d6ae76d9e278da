#pragma once

#include "Public/CBaseDialog.h"
#include "ui/WallTreeSupport.h"

#include <memory>

namespace Ui
{
class DlgDecoderResoluntionCfg;
}
class QComboBox;

namespace Wallux
{

// The decoding resolution of a matrix board (kind 8): 4CIF, 720P and, without BNC outputs, 1080P. It
// stores the value in the decoder's record and row; nothing goes to the device.
class CDecoderResolutionCfg : public CBaseDialog
{
    Q_OBJECT

public:
    explicit CDecoderResolutionCfg(QWidget* pParent);
    ~CDecoderResolutionCfg() override;

    // False when the dialog must not be shown: no decoder, not a board, or a stored value not offered.
    bool SetDecoder(const HDecoder& hDecoder);
    bool InitResolution(const HDecoder& hDecoder) { return SetDecoder(hDecoder); }
    QComboBox* ResolutionCombo() const;

public slots:
    void OnBtnOkClick();

private:
    std::unique_ptr<Ui::DlgDecoderResoluntionCfg> m_pForm;
    HDecoder m_hDecoder;
};

} // namespace Wallux
