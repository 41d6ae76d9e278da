#pragma once

#include "Public/CBaseDialog.h"

// The device's Bonjour announcement; the page's launcher runs it without a record.
class CBonjourCfg : public CBaseDialog
{
    Q_OBJECT

public:
    explicit CBonjourCfg(QWidget* pParent = nullptr);
    ~CBonjourCfg() override;

public slots:
    void OnSlotSettings();
};
