#include "CQosCfg.h"

CQosCfg::CQosCfg(QWidget* pParent) : CBaseDialog(pParent)
{
    SetCloseBtnVisible(true);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CQosCfg::OnSlotSettings);
    setFixedSize(400, 240);
}

CQosCfg::~CQosCfg() = default;

void CQosCfg::OnSlotSettings() {}
