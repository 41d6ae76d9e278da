/*
 * Reads an NVR's general configuration block through a login that is already open.
 */
#include "CNVRConfig.h"

#include "InfoMgr/CapabilitySet/CRemoteConfigApp.h"

CNVRConfig::CNVRConfig(QWidget* pParent) : CBaseDialog(pParent, true, true, true, false, true)
{
    SetCloseBtnVisible(true);
    setFixedSize(868, 600);
}

CNVRConfig::~CNVRConfig() = default;

bool CNVRConfig::ShowDeviceInfo()
{
    if (m_iUserID < 0)
        return false;
    Vexmira::tagCfgBlock<132> struBlock{};
    if (Vexmira::CRemoteConfigApp().GetDeviceCfg(m_iUserID, &struBlock) != 0)
        return false;
    // Stored only after a good read, so a failure keeps the earlier block.
    m_struDeviceCfg = struBlock;
    return true;
}

#include "moc_CNVRConfig.cpp"
