#pragma once

#include "module/MonitorInfo/MONITORINFO_ID.h"

#include <cstdint>

namespace Wallux
{

class CTvwallPTZControl;

// Where the wall's PTZ panel sends its commands: the camera a wall window decodes, through the window's
// decoder. Kind 1 is the wall window; any other kind sends nothing. The panel's light, wiper and
// automatic-turning states are kept per wall window in the monitor's information, so that coming back
// to a window shows what was set there. GUI thread only.
class CPTZTarget
{
public:
    static constexpr int KIND_TVWALL = 1;

    explicit CPTZTarget(int iKind) : m_iKind(iKind) {}

    int GetKind() const { return m_iKind; }
    // True when the target changed (null allowed); false for another kind or the same target.
    bool SetTarget(CTvwallPTZControl* pTarget);
    CTvwallPTZControl* GetTarget() const { return m_pTarget; }

    bool IsDecoding() const;
    bool PTZControl(int iCommand, int iStop, int iSpeed);
    bool PTZPreset(int iCommand, int iPreset);
    bool PTZTrack(int iCommand);
    bool PTZCruise(int iCommand, int iRoute, int iPoint, uint16_t usValue);
    bool GetCruisePath(int iRoute, void* pPoints);

    // {-1, 1} and window 0 without a target.
    MONITORINFO_ID GetMonitorId() const;
    int GetWindow() const;

    bool GetLightState() const;
    bool GetWiperState() const;
    bool GetAutoTurnState() const;
    bool SetLightState(bool bOn);
    bool SetWiperState(bool bOn);
    bool SetAutoTurnState(bool bOn);

private:
    CTvwallPTZControl* Active() const;
    bool ReadState(int iIndex) const;
    bool WriteState(int iIndex, bool bOn);

    const int m_iKind;
    CTvwallPTZControl* m_pTarget = nullptr;
};

} // namespace Wallux
