#include "CHTTPSCfg.h"

CHTTPSCfg::CHTTPSCfg(QWidget* pParent) : CBaseDialog(pParent)
{
    SetCloseBtnVisible(true);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CHTTPSCfg::OnSlotSettings);
    setFixedSize(400, 240);
}

CHTTPSCfg::~CHTTPSCfg() = default;

void CHTTPSCfg::OnSlotSettings() {}
