#include "CCameraPage.h"
#include "CStreamConfig.h"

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

std::vector<CameraConfigShared::CopyTarget> CameraConfigShared::CopyTargets(size_t nKind)
{
    std::vector<CopyTarget> vecTargets;
    if (nKind >= arrCopy.size() || !arrCopy[nKind])
        return vecTargets;
    for (const int iLsh : arrCopyStreams[nKind])
    {
        CopyTarget target{CStreamConfig::CopyTarget(iLsh)};
        if (target.hStream.IsEmpty())
            continue;
        target.iChannel = CStreamConfig::GetChannelNo(target.hStream);
        target.iUserID = GetDeviceUserID(target.hStream);
        vecTargets.push_back(std::move(target));
    }
    GetDeviceUserID(hStream);
    return vecTargets;
}

void CameraConfigShared::EndCopy(size_t nKind)
{
    if (nKind >= arrCopy.size())
        return;
    arrCopy[nKind] = false;
    arrCopyStreams[nKind].clear();
}

CCameraPage::CCameraPage(const char* pszName, CameraConfigShared& shared)
    : CConfigPage(pszName), m_shared(shared), m_pUi(shared.pUi)
{
}

bool CCameraPage::ReadFromDevice()
{
    Fetch();
    return RunFetchJob(m_shared.pWidget, FetchJob());
}
