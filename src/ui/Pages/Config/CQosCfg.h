#pragma once

#include "Public/CBaseDialog.h"

// The device's traffic priorities; the page's launcher runs it without a record.
class CQosCfg : public CBaseDialog
{
    Q_OBJECT

public:
    explicit CQosCfg(QWidget* pParent = nullptr);
    ~CQosCfg() override;

public slots:
    void OnSlotSettings();
};
