#pragma once

#include "Public/CBaseDialog.h"

// The device's HTTPS certificate; the page's launcher runs it without a record.
class CHTTPSCfg : public CBaseDialog
{
    Q_OBJECT

public:
    explicit CHTTPSCfg(QWidget* pParent = nullptr);
    ~CHTTPSCfg() override;

public slots:
    void OnSlotSettings();
};
