#include "CAlarmGuard.h"

#include "CAlarmMgr.h"
#include "InfoMgr/CHandle.h"
#include "Log/LogService.h"
#include "Public/CSingleton.h"
#include "Public/ModuleText.h"

#include <quadrel/Quadrel.h>

#include <cstring>

namespace Vexmira
{

namespace
{

const char* const kEnglishGuardFormats[GUARD_FORMAT_COUNT] = {
    "Failed to setup alarm, device name: %s, error code: %d.",
    "Failed to setup alarm, NVR name: %s, error code: %d.",
    "Failed to setup alarm, decoder name: %s, error code: %d.",
};

// Fills a translated format with the name and the code. The format comes from a translation file, so
// it is never handed to a printf: it must hold exactly one %s and one %d (and %% for a percent sign),
// or the English text is used.
bool FillFormat(const std::string& strFormat, const std::string& strName, int code, std::string& strOut)
{
    int iNames = 0;
    int iCodes = 0;
    strOut.clear();
    for (std::size_t i = 0; i < strFormat.size(); ++i)
    {
        if (strFormat[i] != '%')
        {
            strOut += strFormat[i];
            continue;
        }
        const char conversion = i + 1 < strFormat.size() ? strFormat[++i] : '\0';
        if (conversion == '%')
            strOut += '%';
        else if (conversion == 's' && ++iNames == 1)
            strOut += strName;
        else if (conversion == 'd' && ++iCodes == 1)
            strOut += std::to_string(code);
        else
            return false;
    }
    return iNames == 1 && iCodes == 1;
}

} // namespace

std::string FormatGuardFailure(int iKind, const std::string& strName, int code)
{
    std::string strText;
    const char* pszFormat = g_GuardFailedFormat[iKind];
    if (!FillFormat(std::string(pszFormat, strnlen(pszFormat, GUARD_FORMAT_TEXT_LEN)), strName, code,
                    strText))
        FillFormat(kEnglishGuardFormats[iKind], strName, code, strText);
    return strText;
}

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
                SetTextEntry(szText, FormatGuardFailure(FailureFormat(), ResourceName(), code));
                strFailure = szText;
                WriteLog(LOG_DBG, __FILE__, __LINE__, "[qe][%s::OnGuard]%s", LogPrefix(), szText);
            }
        }
        catch (const CHandleException&)
        {
            // The resource went while its alarm channel was being set up: it stays unarmed.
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
            // The resource went before its login was read: there is no login to close the channel on.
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
        // The resource went between the two questions: it cannot be armed.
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
        // The resource went before its event was read: there is nothing to follow.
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
