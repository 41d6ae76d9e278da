#pragma once

#include "InfoMgr/CapabilitySet/CfgBlock.h"
#include "Public/CBaseDialog.h"

// The smart-analysis settings of a camera: they need the analysis configuration library, which this
// client does not have, so Init always fails and the caller says so.
class CSmartDevCfg : public CBaseDialog
{
    Q_OBJECT

public:
    // The 208-byte device record: address (16), port (4), channel (1), user (32), password (16).
    using DeviceRecord = Vexmira::tagCfgBlock<208>;
    static constexpr size_t PASSWORD_AT = 53;
    static constexpr size_t PASSWORD_WIDTH = 16;

    explicit CSmartDevCfg(QWidget* pParent);
    ~CSmartDevCfg() override;

    void SetDeviceInfo(const DeviceRecord& record);
    // Starts the library for the dialog's video window with the record; the password is wiped from
    // the dialog's copy whatever the outcome.
    bool Init();

private:
    DeviceRecord m_record;
};
