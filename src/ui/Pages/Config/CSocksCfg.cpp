#include "CSocksCfg.h"

CSocksCfg::CSocksCfg(QWidget* pParent) : CBaseDialog(pParent)
{
    SetCloseBtnVisible(true);
    setFixedSize(400, 240);
}

CSocksCfg::~CSocksCfg() = default;
