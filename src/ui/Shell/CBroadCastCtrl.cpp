/*
 * Guards the SDK's one audio capture and the adding and removing of devices. Start and Stop are
 * tied together by m_bStarted, so a repeated call changes nothing and the destructor can call Stop
 * in either state. AddDevice runs through right, login and SDK add in that order and gives up at
 * the first that fails. Failures are reported by return value, with the detail stored through
 * SetErrorCode.
 */
#include "CBroadCastCtrl.h"

#include "InfoMgr/CHandle.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/UserMgr/CUserMgr.h"

#include <quadrel/Quadrel.h>

using Vexmira::CHandleException;

CBroadCastCtrl::~CBroadCastCtrl()
{
    Stop();
}

// Call it directly after the failed SDK call, before another one can replace the SDK's last error.
void CBroadCastCtrl::SetSdkError()
{
    SetErrorCode(ErrorModule, Vexmira::ERR_SOURCE_SDK, QDR_GetLastError());
}

bool CBroadCastCtrl::IsStarted() const
{
    std::lock_guard lock(m_mtx);
    return m_bStarted;
}

bool CBroadCastCtrl::Start()
{
    std::lock_guard lock(m_mtx);
    if (m_bStarted)
        return true;
    if (!QDR_ClientAudioStart_V30(nullptr, nullptr))
    {
        SetSdkError();
        return false;
    }
    m_bStarted = true;
    return true;
}

void CBroadCastCtrl::Stop()
{
    std::lock_guard lock(m_mtx);
    if (!m_bStarted)
        return;
    QDR_ClientAudioStop();
    m_bStarted = false;
}

int CBroadCastCtrl::AddDevice(const Vexmira::CHandle<Vexmira::CDevice>& hDevice, int iVoiceChannel)
{
    if (hDevice.IsEmpty())
        return -1;
    try
    {
        // Asked here too, not only by the dialog: no path reaches the device without the right.
        if (!Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance()->HasRight(BroadcastRight,
                                                                             hDevice->GetInfo()->LSH))
        {
            SetErrorCode(ErrorModule, Vexmira::ERR_SOURCE_SELF, NoRightCode);
            return -1;
        }
        // Held across the login too, so a Stop or RemoveDevice from another thread waits until the
        // device has answered.
        std::lock_guard lock(m_mtx);
        if (hDevice->GetUserID() < 0 && !hDevice->Login())
        {
            const uint64_t uError = hDevice->GetErrorCode();
            const uint32_t uHigh = static_cast<uint32_t>(uError >> 32);
            // Carries the device's own error over unchanged instead of naming module 8:
            // 0x0008000000000191 would split into module 8, source 0 and code 401.
            SetErrorCode(uHigh >> 16, static_cast<int32_t>(uHigh & 0xFFFF), static_cast<uint32_t>(uError));
            return -1;
        }
        const int32_t iHandle = QDR_AddDVR_V30(hDevice->GetUserID(), static_cast<uint32_t>(iVoiceChannel));
        if (iHandle < 0)
        {
            SetSdkError();
            return -1;
        }
        return iHandle;
    }
    catch (const CHandleException&)
    {
        // The device went meanwhile.
        SetErrorCode(ErrorModule, Vexmira::ERR_SOURCE_SELF, 0);
        return -1;
    }
}

bool CBroadCastCtrl::RemoveDevice(int iHandle)
{
    std::lock_guard lock(m_mtx);
    if (!QDR_DelDVR_V30(iHandle))
    {
        SetSdkError();
        return false;
    }
    return true;
}
