#pragma once

#include "TvWall/CTvwallPTZControl.h"
#include "module/MonitorInfo/CMonitorInfoMgr.h"

#include "Public/CErrorCode.h"

namespace Wallux
{

// The PTZ panel's target for one wall window: the camera that window decodes, steered through the
// decoder. One per opened panel; the frame deletes it when it cannot be bound.
class CTvwallPTZControl : public ::CTvwallPTZControl, public Vexmira::CBaseErrorCode
{
public:
    // Binds the monitor and its window: the selected window of a normal monitor, window 0 of any other.
    bool SetMonitor(const MONITORINFO_ID& monitorId);
    const MONITORINFO_ID& GetMonitorId() const { return m_monitorId; }
    int GetWindow() const override { return m_iWnd; }

    bool CanControl() override { return IsDecoding(); }
    bool IsDecoding() override;
    bool PTZControl(int iCommand, int iStop, int iSpeed) override;
    bool PTZPreset(int iCommand, int iPreset) override;
    bool PTZCruise(int iCommand, uint8_t byRoute, uint8_t byPoint, uint16_t usValue) override;
    bool PTZTrack(int iCommand) override;
    // A wall window lists no patrol points: the caller's zeroed buffer stays as it is.
    bool GetCruisePath(int iRoute, void* pPoints);
    bool GetWndPtzByte(int iIndex, char* pValue) const override;
    bool SetWndPtzByte(int iIndex, char cValue) override;

private:
    MONITORINFO_ID m_monitorId;
    int m_iWnd = -1;
};

} // namespace Wallux
