#include "CBonjourCfg.h"

CBonjourCfg::CBonjourCfg(QWidget* pParent) : CBaseDialog(pParent)
{
    SetCloseBtnVisible(true);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CBonjourCfg::OnSlotSettings);
    setFixedSize(400, 240);
}

CBonjourCfg::~CBonjourCfg() = default;

void CBonjourCfg::OnSlotSettings() {}
