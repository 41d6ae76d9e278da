/*
 * Forwards the panel's calls to the bound wall window's control and turns a missing target into a
 * plain false, zero or default id. Commands and the decoding test go through Active(), which also
 * checks the kind; the id, window and state calls test only the pointer, which SetTarget leaves
 * null for any other kind. The target is borrowed: nothing here deletes it.
 */
#include "ui/TvWall/CPTZTarget.h"

#include "ui/TvWall/CTvwallPTZControl.h"

namespace Wallux
{

namespace
{

// The three bytes a wall window keeps for the panel.
constexpr int STATE_LIGHT = 0;
constexpr int STATE_WIPER = 1;
constexpr int STATE_AUTO_TURN = 2;

} // namespace

bool CPTZTarget::SetTarget(CTvwallPTZControl* pTarget)
{
    // Another kind is refused before the assignment, so its m_pTarget stays null for the object's
    // whole life.
    if (m_iKind != KIND_TVWALL || pTarget == m_pTarget)
        return false;
    m_pTarget = pTarget;
    return true;
}

CTvwallPTZControl* CPTZTarget::Active() const
{
    return m_iKind == KIND_TVWALL ? m_pTarget : nullptr;
}

bool CPTZTarget::IsDecoding() const
{
    CTvwallPTZControl* pTarget = Active();
    return pTarget != nullptr && pTarget->IsDecoding();
}

bool CPTZTarget::PTZControl(int iCommand, int iStop, int iSpeed)
{
    CTvwallPTZControl* pTarget = Active();
    return pTarget != nullptr && pTarget->PTZControl(iCommand, iStop, iSpeed);
}

bool CPTZTarget::PTZPreset(int iCommand, int iPreset)
{
    CTvwallPTZControl* pTarget = Active();
    return pTarget != nullptr && pTarget->PTZPreset(iCommand, iPreset);
}

bool CPTZTarget::PTZTrack(int iCommand)
{
    CTvwallPTZControl* pTarget = Active();
    return pTarget != nullptr && pTarget->PTZTrack(iCommand);
}

bool CPTZTarget::PTZCruise(int iCommand, int iRoute, int iPoint, uint16_t usValue)
{
    CTvwallPTZControl* pTarget = Active();
    // The route and point are narrowed to one byte, so only 0 to 255 arrive unchanged; 256 would
    // arrive as 0.
    return pTarget != nullptr &&
           pTarget->PTZCruise(iCommand, static_cast<uint8_t>(iRoute), static_cast<uint8_t>(iPoint), usValue);
}

bool CPTZTarget::GetCruisePath(int iRoute, void* pPoints)
{
    CTvwallPTZControl* pTarget = Active();
    return pTarget != nullptr && pTarget->GetCruisePath(iRoute, pPoints);
}

MONITORINFO_ID CPTZTarget::GetMonitorId() const
{
    return m_pTarget != nullptr ? m_pTarget->GetMonitorId() : MONITORINFO_ID{};
}

int CPTZTarget::GetWindow() const
{
    return m_pTarget != nullptr ? m_pTarget->GetWindow() : 0;
}

bool CPTZTarget::ReadState(int iIndex) const
{
    char cValue = 0;
    // False covers three cases: no target, a byte that could not be read, and a stored 0. Any
    // other value counts as on.
    return m_pTarget != nullptr && m_pTarget->GetWndPtzByte(iIndex, &cValue) && cValue != 0;
}

bool CPTZTarget::WriteState(int iIndex, bool bOn)
{
    return m_pTarget != nullptr && m_pTarget->SetWndPtzByte(iIndex, bOn ? 1 : 0);
}

bool CPTZTarget::GetLightState() const
{
    return ReadState(STATE_LIGHT);
}

bool CPTZTarget::GetWiperState() const
{
    return ReadState(STATE_WIPER);
}

bool CPTZTarget::GetAutoTurnState() const
{
    return ReadState(STATE_AUTO_TURN);
}

bool CPTZTarget::SetLightState(bool bOn)
{
    return WriteState(STATE_LIGHT, bOn);
}

bool CPTZTarget::SetWiperState(bool bOn)
{
    return WriteState(STATE_WIPER, bOn);
}

bool CPTZTarget::SetAutoTurnState(bool bOn)
{
    return WriteState(STATE_AUTO_TURN, bOn);
}

} // namespace Wallux
