/*
 * Forwards PTZ commands to CTvwallCtrl for one monitor window and reads that window's state from
 * CMonitorInfoMgr. SetMonitor has to succeed first, since the other calls use the monitor and
 * window it stored. The state queries look the monitor's info up anew, so they return false once
 * it can no longer be found.
 */
#include "CTvwallPTZControl.h"

#include "Public/CSingleton.h"
#include "module/TvwallCtrl/CTvwallCtrl.h"

namespace Wallux
{

namespace
{

CMonitorInfoMgr& Monitors()
{
    return *Vexmira::CSingleton<CMonitorInfoMgr>::GetInstance();
}

CTvwallCtrl& WallCtrl()
{
    return *Vexmira::CSingleton<CTvwallCtrl>::GetInstance();
}

} // namespace

// The id is stored before the checks and the window after them, so after false the object holds
// the new id with the earlier window and must not be used. A bound output also needs decoder and
// output numbers of 0 or more; an unbound monitor skips that test.
bool CTvwallPTZControl::SetMonitor(const MONITORINFO_ID& monitorId)
{
    m_monitorId = monitorId;
    const auto pInfo = Monitors().GetMonitorInfo(monitorId);
    if (!pInfo)
        return false;
    if (pInfo->IsOutputBound())
    {
        int iDecoderLsh = -1;
        int iOutputNo = -1;
        if (!pInfo->GetDecoderLsh(&iDecoderLsh) || !pInfo->GetOutputNo(&iOutputNo) || iDecoderLsh < 0 ||
            iOutputNo < 0)
            return false;
    }
    int iWnd = 0;
    if (monitorId.type == 1 && !pInfo->GetCurWnd(&iWnd))
        return false;
    if (iWnd < 0 || iWnd >= MONITOR_WINDOWS)
        return false;
    m_iWnd = iWnd;
    return true;
}

// Show state 1 is enough; otherwise the window must be looping with loop state 1.
bool CTvwallPTZControl::IsDecoding()
{
    const auto pInfo = Monitors().GetMonitorInfo(m_monitorId);
    if (!pInfo)
        return false;
    int iShow = 0;
    if (pInfo->GetWndShowState(m_iWnd, &iShow) && iShow == 1)
        return true;
    bool bLoop = false;
    int iLoopState = 0;
    return pInfo->GetWndLoopFlag(m_iWnd, &bLoop) && bLoop && pInfo->GetWndLoopState(m_iWnd, &iLoopState) &&
           iLoopState == 1;
}

bool CTvwallPTZControl::PTZControl(int iCommand, int iStop, int iSpeed)
{
    return WallCtrl().PTZControl(m_monitorId, m_iWnd, iCommand, iStop, iSpeed);
}

bool CTvwallPTZControl::PTZPreset(int iCommand, int iPreset)
{
    return WallCtrl().PTZPreset(m_monitorId, m_iWnd, iCommand, iPreset);
}

bool CTvwallPTZControl::PTZCruise(int iCommand, uint8_t byRoute, uint8_t byPoint, uint16_t usValue)
{
    return WallCtrl().PTZCruise(m_monitorId, m_iWnd, iCommand, byRoute, byPoint, usValue);
}

bool CTvwallPTZControl::PTZTrack(int iCommand)
{
    return WallCtrl().PTZTrack(m_monitorId, m_iWnd, iCommand);
}

bool CTvwallPTZControl::GetCruisePath(int, void*)
{
    return true;
}

// With id -1 or no monitor info, pValue is left unwritten.
bool CTvwallPTZControl::GetWndPtzByte(int iIndex, char* pValue) const
{
    if (m_monitorId.id == -1)
        return false;
    const auto pInfo = Monitors().GetMonitorInfo(m_monitorId);
    return pInfo && pInfo->GetWndPtzByte(m_iWnd, iIndex, pValue);
}

bool CTvwallPTZControl::SetWndPtzByte(int iIndex, char cValue)
{
    if (m_monitorId.id == -1)
        return false;
    const auto pInfo = Monitors().GetMonitorInfo(m_monitorId);
    return pInfo && pInfo->SetWndPtzByte(m_iWnd, iIndex, cValue);
}

} // namespace Wallux
