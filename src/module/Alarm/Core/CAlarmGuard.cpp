#include "CAlarmGuard.h"

#include "CAlarmMgr.h"
#include "InfoMgr/CHandle.h"
#include "Log/LogService.h"
#include "Public/CSingleton.h"
#include "Public/ModuleText.h"

#include <quadrel/Quadrel.h>

#include <cstdio>

namespace Vexmira
{

bool CAlarmGuard::OnGuard()
{
    std::string strFailure;
    {
        KOLT_Guard guard(m_mutex);
        try
        {
            if (IsResourceGone() || !IsResourceLoggedIn())
                return false;
            if (m_iAlarmHandle != -1)
                return true;
            m_iAlarmHandle = SetupChannel(ResourceUserID());
            if (m_iAlarmHandle == -1)
            {
                const auto code = static_cast<int>(QDR_GetLastError());
                char szText[GUARD_FORMAT_TEXT_LEN] = {};
                // The format is a translation the application set; a name and a code fill it.
                std::snprintf(szText, sizeof(szText), g_GuardFailedFormat[FailureFormat()],
                              ResourceName().c_str(), code);
                strFailure = szText;
                WriteLog(LOG_DBG, __FILE__, __LINE__, "[qe][%s::OnGuard]%s", LogPrefix(), szText);
            }
        }
        catch (const CHandleException&)
        {
            return false;
        }
    }
    if (!strFailure.empty())
    {
        CSingleton<CAlarmMgr>::GetInstance()->NotifyMessage(strFailure);
        return false;
    }
    Notify(EVENT_GUARD_ON);
    return true;
}

void CAlarmGuard::OffGuard()
{
    bool bClosed = false;
    {
        KOLT_Guard guard(m_mutex);
        try
        {
            if (!IsResourceGone() && IsResourceLoggedIn())
                bClosed = CloseChannel();
        }
        catch (const CHandleException&)
        {
            return;
        }
    }
    if (bClosed)
        Notify(EVENT_GUARD_OFF);
}

bool CAlarmGuard::IsGuarded() const
{
    KOLT_Guard guard(m_mutex);
    return m_iAlarmHandle != -1;
}

bool CAlarmGuard::CanGuard() const
{
    try
    {
        return !IsResourceGone() && IsResourceLoggedIn();
    }
    catch (const CHandleException&)
    {
        return false;
    }
}

void CAlarmGuard::Update()
{
    int32_t iEvent = 0;
    try
    {
        if (IsResourceGone())
            return;
        iEvent = ResourceEvent();
    }
    catch (const CHandleException&)
    {
        return;
    }
    if (iEvent == 1)
    {
        OnGuard();
    }
    else if (iEvent == 2)
    {
        bool bClosed = false;
        {
            KOLT_Guard guard(m_mutex);
            bClosed = CloseChannel();
        }
        if (bClosed)
            Notify(EVENT_GUARD_OFF);
    }
}

void CAlarmGuard::Release()
{
    DetachAll();
    OffGuard();
}

bool CAlarmGuard::CloseChannel()
{
    if (m_iAlarmHandle == -1)
        return false;
    QDR_CloseAlarmChan_V30(m_iAlarmHandle);
    m_iAlarmHandle = -1;
    return true;
}

} // namespace Vexmira
