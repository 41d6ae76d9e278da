#include "CCameraPage.h"

#include "InfoMgr/CStream.h"
#include "InfoMgr/CapabilitySet/CAlarmCapability.h"
#include "InfoMgr/CapabilitySet/CAudioVideoCompressInfoCapability.h"
#include "InfoMgr/CapabilitySet/CBasicCapability.h"
#include "InfoMgr/CapabilitySet/CCameraParamCapability.h"
#include "InfoMgr/CapabilitySet/CVideoPicCapability.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "Public/CSingleton.h"

CameraConfigShared::CameraConfigShared()
    : pDeviceCfg(std::make_unique<QDR_DEVICECFG_V40>()), pIPParaCfg(std::make_unique<QDR_IPPARA_CFG>()),
      pAlarmOutCfg(std::make_unique<QDR_ALARMOUT_LIST>()),
      pIPAlarmOutCfg(std::make_unique<QDR_IPALARMOUT_CFG>()),
      pAudioInCfg(std::make_unique<QDR_AUDIO_IN_CFG>()), pVideoOutCfg(std::make_unique<QDR_VIDEOOUT_CFG>()),
      pCompressAbility(std::make_unique<Vexmira::CAudioVideoCompressInfoCapability>()),
      pCameraParamAbility(std::make_unique<Vexmira::CCameraParamCapability>()),
      pBasicAbility(std::make_unique<Vexmira::CBasicCapability>()),
      pAlarmAbility(std::make_unique<Vexmira::CAlarmCapability>()),
      pVideoPicAbility(std::make_unique<Vexmira::CVideoPicCapability>())
{
}

CameraConfigShared::~CameraConfigShared() = default;

int32_t CameraConfigShared::GetDeviceUserID(const Vexmira::CHandle<Vexmira::CStream>& hStream)
{
    if (hStream.IsEmpty())
    {
        return -1;
    }
    try
    {
        const Vexmira::CHandle<Vexmira::CDevice> hDevice =
            Vexmira::CSingleton<Vexmira::CDeviceMgr>::GetInstance()->GetDeviceByChannel(
                hStream->GetChannel());
        if (hDevice.IsEmpty())
        {
            iUserID = -1;
            return -1;
        }
        if (!hDevice->IsLogin())
        {
            hDevice->Login();
        }
        iUserID = hDevice->IsLogin() ? hDevice->GetUserID() : -1;
    }
    catch (const Vexmira::CHandleException&)
    {
        // The channel or its device went: no login to use.
        iUserID = -1;
    }
    return iUserID;
}

int CameraConfigShared::DeviceType() const
{
    return pDeviceCfg->deviceType;
}

void CameraConfigShared::ClearDeviceBlocks()
{
    *pDeviceCfg = {};
    *pIPParaCfg = {};
    *pAlarmOutCfg = {};
    *pIPAlarmOutCfg = {};
    *pAudioInCfg = {};
    *pVideoOutCfg = {};
}

CCameraPage::CCameraPage(const char* pszName, CameraConfigShared& shared)
    : CConfigPage(pszName), m_shared(shared), m_pUi(shared.pUi)
{
}
