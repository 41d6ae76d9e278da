/*
 * Keeps the state the camera settings pages share and wraps a page's device reads so that the
 * login happens inside the job. LoginOf finds the camera's device without calling it and puts its
 * handle in a DeviceLogin; a job calls that on its worker, where a deleted device shows up as a
 * handle exception and turns into a negative id. LoggedInRead builds on this and hands back a
 * function that stores the id and applies the data. CopyTargets must run before EndCopy, which
 * clears the flag and the list it reads.
 */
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

int32_t CameraConfigShared::DeviceLogin::operator()() const
{
    if (hDevice.IsEmpty())
        return -1;
    try
    {
        // An open login is reused. The second IsLogin check below tells whether Login worked, so a
        // refused login gives -1.
        if (!hDevice->IsLogin())
            hDevice->Login();
        return hDevice->IsLogin() ? hDevice->GetUserID() : -1;
    }
    catch (const Vexmira::CHandleException&)
    {
        // The device was deleted meanwhile.
        return DEVICE_GONE;
    }
}

CameraConfigShared::DeviceLogin CameraConfigShared::LoginOf(const Vexmira::CHandle<Vexmira::CStream>& hStream)
{
    if (hStream.IsEmpty())
        return {};
    try
    {
        return {Vexmira::CSingleton<Vexmira::CDeviceMgr>::GetInstance()->GetDeviceByChannel(
            hStream->GetChannel())};
    }
    catch (const Vexmira::CHandleException&)
    {
        // The channel or its device went: nothing to log in.
        return {};
    }
}

int32_t CameraConfigShared::GetDeviceUserID(const Vexmira::CHandle<Vexmira::CStream>& hStream)
{
    const DeviceLogin login = LoginOf(hStream);
    try
    {
        // The empty test comes first, so the handle is not followed when LoginOf found no device.
        iUserID = !login.IsEmpty() && login.hDevice->IsLogin() ? login.hDevice->GetUserID() : -1;
    }
    catch (const Vexmira::CHandleException&)
    {
        // The device went meanwhile: no login to use.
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
    // A kind outside the array, or one with no copy asked, gives an empty list that a caller can
    // loop over as it is.
    if (nKind >= arrCopy.size() || !arrCopy[nKind])
        return vecTargets;
    for (const int iLsh : arrCopyStreams[nKind])
    {
        // A camera that has gone gives an empty stream and is skipped, so the result can be
        // shorter than the chosen list. Nothing is logged in here: the write job does that by
        // calling the target's login.
        CopyTarget target{CStreamConfig::CopyTarget(iLsh), {}, -1};
        if (target.hStream.IsEmpty())
            continue;
        target.iChannel = CStreamConfig::GetChannelNo(target.hStream);
        target.login = LoginOf(target.hStream);
        vecTargets.push_back(std::move(target));
    }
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

std::function<CConfigPage::FetchApply()> CCameraPage::LoggedInRead(
    std::function<FetchApply(int32_t iUserID)> read)
{
    return
        [this, login = CameraConfigShared::LoginOf(m_shared.hStream), read = std::move(read)]() -> FetchApply
    {
        const int32_t iUserID = login();
        // Both negative answers, -1 and DEVICE_GONE, end the read with an empty function, so the
        // shared id and the page's records stay untouched.
        if (iUserID < 0)
            return {};
        // The read itself runs here, on the worker; the shared id is written later, when the
        // returned function is applied, and also when the read gave nothing to apply.
        return [this, iUserID, apply = read(iUserID)]
        {
            m_shared.iUserID = iUserID;
            if (apply)
                apply();
        };
    };
}
