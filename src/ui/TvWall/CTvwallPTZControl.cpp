/*
 * Refuses each PTZ request with a fixed answer, whatever the arguments: false, an empty stream
 * handle or window 0.
 */
#include "CTvwallPTZControl.h"

#include "InfoMgr/CStream.h"

bool CTvwallPTZControl::CanControl()
{
    return false;
}

Vexmira::CHandle<Vexmira::CStream> CTvwallPTZControl::GetStream()
{
    return {};
}

bool CTvwallPTZControl::PTZControl(int, int, int)
{
    return false;
}

bool CTvwallPTZControl::PTZCruise(int, uint8_t, uint8_t, uint16_t)
{
    return false;
}

bool CTvwallPTZControl::PTZPreset(int, int)
{
    return false;
}

bool CTvwallPTZControl::PTZTrack(int)
{
    return false;
}

bool CTvwallPTZControl::IsDecoding()
{
    return false;
}

int CTvwallPTZControl::GetWindow() const
{
    return 0;
}

// The buffer is left unwritten, so callers must check the result before reading it.
bool CTvwallPTZControl::GetWndPtzByte(int, char*) const
{
    return false;
}

bool CTvwallPTZControl::SetWndPtzByte(int, char)
{
    return false;
}
