#include "CTvwallCtrl.h"

#include <quadrel/QuadrelDecoder.h>

#include <QDebug>

namespace Wallux
{

namespace
{

void PtzLogFail(const char* pText)
{
    if (pText != nullptr)
        qDebug(pText, static_cast<int>(QDR_GetLastError()));
}

} // namespace

bool CTvwallCtrl::ResolvePtz(const MONITORINFO_ID& monitorId, int iWnd, const char* pLoginText,
                             tagWndTarget& out)
{
    // A rove window's decoder must be logged in already; a failed login of a normal monitor sets (5, 0, 1).
    const LoginMode mode = monitorId.type == 4 ? LoginMode::Require : LoginMode::Login;
    if (monitorId.type != 4 && iWnd >= MONITOR_WINDOWS)
        return false;
    return ResolveWindow(monitorId, mode, pLoginText, out, true, monitorId.type == 4 ? -1 : iWnd);
}

bool CTvwallCtrl::PTZControl(const MONITORINFO_ID& monitorId, int iWnd, int iCommand, int iStop, int iSpeed)
{
    tagWndTarget target;
    if (!ResolvePtz(monitorId, iWnd, "[Wallux][TvwallCtrl]PTZControl faild:[Login],lastError:%d", target))
        return false;
    if (iSpeed == -1)
    {
        if (QDR_PTZControl_Other(target.LoginId, target.Channel, static_cast<uint32_t>(iCommand),
                                 static_cast<uint32_t>(iStop)))
            return true;
        PtzLogFail("[Wallux][TvwallCtrl]PTZControl faild:[QDR_PTZControl_Other],lastError:%d");
        return false;
    }
    if (QDR_PTZControlWithSpeed_Other(target.LoginId, target.Channel, static_cast<uint32_t>(iCommand),
                                      static_cast<uint32_t>(iStop), static_cast<uint32_t>(iSpeed)))
        return true;
    PtzLogFail("[Wallux][TvwallCtrl]PTZControl faild:[QDR_PTZControlWithSpeed_Other],lastError:%d");
    return false;
}

bool CTvwallCtrl::PTZPreset(const MONITORINFO_ID& monitorId, int iWnd, int iCommand, int iPreset)
{
    if (iCommand != QDR_PTZ_SET_PRESET && iCommand != QDR_PTZ_CLE_PRESET && iCommand != QDR_PTZ_GOTO_PRESET)
        return false;
    tagWndTarget target;
    if (!ResolvePtz(monitorId, iWnd, "[Wallux][TvwallCtrl]PTZPreset faild:[Login],lastError:%d", target))
        return false;
    if (QDR_PTZPreset_Other(target.LoginId, target.Channel, static_cast<uint32_t>(iCommand),
                            static_cast<uint32_t>(iPreset)))
        return true;
    PtzLogFail("[Wallux][TvwallCtrl][PTZPreset] faild:[QDR_PTZPreset_Other],lastError:%d");
    return false;
}

bool CTvwallCtrl::PTZCruise(const MONITORINFO_ID& monitorId, int iWnd, int iCommand, int iRoute, int iPoint,
                            uint16_t usValue)
{
    tagWndTarget target;
    if (!ResolvePtz(monitorId, iWnd, nullptr, target))
        return false;
    if (QDR_PTZCruise_Other(target.LoginId, target.Channel, static_cast<uint32_t>(iCommand),
                            static_cast<uint8_t>(iRoute), static_cast<uint8_t>(iPoint), usValue))
        return true;
    PtzLogFail("[Wallux][TvwallCtrl][PTZCruise] faild:[QDR_PTZCruise_Other],lastError:%d");
    return false;
}

bool CTvwallCtrl::PTZTrack(const MONITORINFO_ID& monitorId, int iWnd, int iCommand)
{
    tagWndTarget target;
    if (!ResolvePtz(monitorId, iWnd, nullptr, target))
        return false;
    if (QDR_PTZTrack_Other(target.LoginId, target.Channel, static_cast<uint32_t>(iCommand)))
        return true;
    PtzLogFail("[Wallux][TvwallCtrl][PTZTrack] faild:[QDR_PTZTrack_Other],lastError:%d");
    return false;
}

} // namespace Wallux
