#include "CAlarmMgr.h"

#include "CAlarmCenter.h"
#include "CAlarmMgrMessageListener.h"

namespace Vexmira
{

void CAlarmMgr::SetMessageListener(CAlarmMgrMessageListener* pListener)
{
    KOLT_Guard guard(m_mtxListener);
    m_pMessageListener = pListener;
}

void CAlarmMgr::NotifyMessage(const std::string& text)
{
    KOLT_Guard guard(m_mtxListener);
    if (m_pMessageListener)
        m_pMessageListener->OnMessage(text);
}

void CAlarmMgr::NotifyCode(int code)
{
    KOLT_Guard guard(m_mtxListener);
    if (m_pMessageListener)
        m_pMessageListener->OnCode(code);
}

void CAlarmMgr::AddAlarmListener(CAlarmListener* pListener)
{
    CSingleton<CAlarmCenter>::GetInstance()->AddListener(pListener);
}

void CAlarmMgr::RemoveAlarmListener(CAlarmListener* pListener)
{
    CSingleton<CAlarmCenter>::GetInstance()->RemoveListener(pListener);
}

void CAlarmMgr::RemoveDeviceGuard(const CHandle<CDevice>& /*hDevice*/) {}

void CAlarmMgr::RemoveDecoderGuard(const CHandle<CDecoder>& /*hDecoder*/) {}

} // namespace Vexmira
