#pragma once

#include "InfoMgr/CHandle.h"

#include <cstdint>

namespace Vexmira
{
class CStream;
}

// PTZ of the camera shown on the selected TV-wall window, sent through the wall's decoder. This base
// has no wall behind it: it is never ready and refuses every command; the wall's own control derives
// from it.
class CTvwallPTZControl
{
public:
    virtual ~CTvwallPTZControl() = default;

    virtual bool CanControl();
    virtual Vexmira::CHandle<Vexmira::CStream> GetStream();
    // Speed -1 sends the command without a speed.
    virtual bool PTZControl(int iCommand, int iStop, int iSpeed);
    virtual bool PTZCruise(int iCommand, uint8_t byRoute, uint8_t byPoint, uint16_t usValue);
    // Only QDR_PTZ_SET_PRESET, QDR_PTZ_CLE_PRESET and QDR_PTZ_GOTO_PRESET are passed on.
    virtual bool PTZPreset(int iCommand, int iPreset);
    virtual bool PTZTrack(int iCommand);
    // Whether the bound window shows a stream; the light and wiper act only then.
    virtual bool IsDecoding();
    // The bound wall window, 0 when nothing is bound.
    virtual int GetWindow() const;
    // The panel's toggles are kept per wall window: index 0 light, 1 wiper, 2 automatic turning.
    virtual bool GetWndPtzByte(int iIndex, char* pValue) const;
    virtual bool SetWndPtzByte(int iIndex, char cValue);
};
