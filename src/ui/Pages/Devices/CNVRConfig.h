#pragma once

#include "InfoMgr/CapabilitySet/CfgBlock.h"
#include "Public/CBaseDialog.h"

#include <cstdint>

// The remote configuration of one NVR, on the NVR's own login, which it borrows for its whole life and
// never logs in or out itself. For now it reads the general block; its pages come with their own work.
class CNVRConfig : public CBaseDialog
{
    Q_OBJECT

public:
    explicit CNVRConfig(QWidget* pParent = nullptr);
    ~CNVRConfig() override;

    void SetUserID(int32_t iUserID) { m_iUserID = iUserID; }
    int32_t GetUserID() const { return m_iUserID; }
    // Reads the NVR's general block; false when it cannot be read (the dialog is then not shown).
    bool ShowDeviceInfo();

private:
    int32_t m_iUserID = -1;
    Vexmira::tagCfgBlock<132> m_struDeviceCfg{};
};
