#pragma once

#include "Public/CBaseDialog.h"
#include "module/DecoderMgr/CDecoder.h"

#include <memory>

namespace Ui
{
class DlgTVWallDecOut;
}

namespace Wallux
{

// Edits one decoder output: nick name, video format, display format and resolution. It reads the output's
// display configuration from the device, offers what the decoder and the output support and on OK sends
// the configuration to the device; the name and a changed output type are stored only after the device
// took it.
class CTVWallDecOut : public CBaseDialog
{
    Q_OBJECT

public:
    static constexpr int MAX_NAME_BYTES = 32;

    explicit CTVWallDecOut(QWidget* pParent);
    ~CTVWallDecOut() override;

    bool InitOutputInfo(const CHandle<CDecoder>& hDecoder, const CHandle<CDecOutput>& hOutput);
    bool CheckNickName(int& iErrorCode);
    QString GetErrorText(int iErrorCode) const;
    CHandle<CDecOutput> FindOutputByName(const QString& strName) const;

    Ui::DlgTVWallDecOut* Form() const { return m_pForm.get(); }

public slots:
    void DispFormatComboSelected(int iIndex);
    void OnBtnOkClick();

private:
    std::unique_ptr<Ui::DlgTVWallDecOut> m_pForm;
    CHandle<CDecoder> m_hDecoder;
    CHandle<CDecOutput> m_hOutput;
    bool m_bMultiFormat = false;
    int m_iResolution = 0;
    int m_iDispChanType = 0;
    int m_iVideoFormat = 0;
};

} // namespace Wallux
