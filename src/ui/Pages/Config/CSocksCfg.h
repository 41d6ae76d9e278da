#pragma once

#include "Public/CBaseDialog.h"

// The device's SOCKS proxy; the page's launcher runs it without a record.
class CSocksCfg : public CBaseDialog
{
    Q_OBJECT

public:
    explicit CSocksCfg(QWidget* pParent = nullptr);
    ~CSocksCfg() override;
};
