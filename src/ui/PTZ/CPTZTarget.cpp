/*
 * Sends a panel's PTZ commands to one of two places, fixed by the mode at construction: a bound
 * camera through the PTZ controller, or a bound TV-wall window. SetStream or SetWallTarget must
 * bind first; without a binding, commands return false. Moves, presets, tracks and cruises pass
 * through Command, which sends, reports a camera failure and logs a success. Control also
 * remembers the last direction start so that a repeat is not sent again. The action flags are
 * handled apart from the commands, on the channel or in the wall window's bytes.
 */
#include "CPTZTarget.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/OperationLog.h"
#include "BusinessRelated/StreamQueries.h"
#include "InfoMgr/CStream.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "PreviewEx/PTZ/PTZCtrl.h"
#include "Public/UiUtilities.h"
#include "TvWall/CTvwallPTZControl.h"

#include <QCoreApplication>
#include <QWidget>

#include <chrono>
#include <map>

#include <quadrel/Quadrel.h>

using namespace Vexmira;

namespace
{

// A failing camera steered by the mouse would raise a notice on every move: one per camera and error
// code within this time is enough.
constexpr auto NOTICE_INTERVAL = std::chrono::seconds(5);

// True for the first failure of a camera and code, then again once the interval has passed since
// the last notice shown. Suppressed failures do not move the stored time: with failures at 0, 3
// and 5 seconds, those at 0 and 5 are shown.
bool ShouldNotify(int32_t iStreamLSH, uint64_t u64Error)
{
    static std::map<std::pair<int32_t, uint64_t>, std::chrono::steady_clock::time_point> s_mapLast;
    const auto now = std::chrono::steady_clock::now();
    auto [it, bNew] = s_mapLast.try_emplace({iStreamLSH, u64Error}, now);
    if (!bNew && now - it->second < NOTICE_INTERVAL)
        return false;
    it->second = now;
    return true;
}

bool IsDirection(int iCommand)
{
    // Treats the directions as one unbroken run of command codes, so the two ends must stay the
    // first and last of them.
    return iCommand >= QDR_PTZ_TILT_UP && iCommand <= QDR_PTZ_DOWN_RIGHT;
}

} // namespace

// The controller is created in mode 1 as well, so GetLastError can use it without a check.
CPTZTarget::CPTZTarget(QObject* pParent, int iMode)
    : m_iMode(iMode), m_pParent(pParent), m_pController(std::make_unique<CStreamPTZCtrl>())
{
}

// Defined here because the unique_ptr needs the complete controller type to delete it, and the
// header only declares that type.
CPTZTarget::~CPTZTarget() = default;

bool CPTZTarget::SetStream(const CHandle<CStream>& hStream)
{
    if (m_iMode != MODE_STREAM)
        return false;
    if (hStream == m_hStream)
        return true;
    m_hStream = g_IsZeroChannelStream(hStream) ? CHandle<CStream>() : hStream;
    m_pController->SetStream(m_hStream);
    // The new camera has not received the last move. Without this reset, the same direction at the
    // same speed would count as a repeat and never be sent to it.
    m_iLastMoveCommand = 0;
    m_iLastMoveSpeed = -1;
    return true;
}

// Null unbinds and returns true only while a window is bound; otherwise it equals the current
// target and gives false. The window is held as a plain pointer and not owned, so it has to be
// unbound before it is destroyed.
bool CPTZTarget::SetWallTarget(CTvwallPTZControl* pWallTarget)
{
    if (m_iMode != MODE_TVWALL || pWallTarget == m_pWallTarget)
        return false;
    if (!pWallTarget)
    {
        m_pWallTarget = nullptr;
        return true;
    }
    // The wall library's windows know no camera of the program's, only that they decode one.
    const CHandle<CStream> hStream = pWallTarget->GetStream();
    if (hStream.IsEmpty())
    {
        if (!pWallTarget->IsDecoding())
            return false;
        m_pWallTarget = pWallTarget;
        return true;
    }
    // A zero channel leaves no window bound, not even the old one, and still returns true.
    m_pWallTarget = g_IsZeroChannelStream(hStream) ? nullptr : pWallTarget;
    return true;
}

bool CPTZTarget::HasTarget() const
{
    if (m_iMode == MODE_STREAM)
        return !m_hStream.IsEmpty();
    // A bound wall window need not be steerable, so the window itself is asked, while in mode 0 a
    // bound camera is enough.
    return m_iMode == MODE_TVWALL && m_pWallTarget && m_pWallTarget->CanControl();
}

bool CPTZTarget::IsDecoding() const
{
    if (m_iMode == MODE_TVWALL)
        return m_pWallTarget && m_pWallTarget->IsDecoding();
    return m_iMode == MODE_STREAM && !m_hStream.IsEmpty();
}

CHandle<CStream> CPTZTarget::GetStream() const
{
    if (m_iMode == MODE_STREAM)
        return m_hStream;
    if (m_iMode == MODE_TVWALL && m_pWallTarget)
        return m_pWallTarget->GetStream();
    return {};
}

// Gives an empty handle when there is no stream or it can't be pinned, which ReadFlag and
// WriteFlag then meet as a channel that does not pin.
CHandle<CChannel> CPTZTarget::GetChannel() const
{
    const auto pStream = GetStream().TryPin();
    return pStream ? pStream->GetChannel() : CHandle<CChannel>();
}

// Runs the reader while the channel is pinned; without a channel the flag reads as off. In mode 1
// the channel is the one behind the wall window's stream.
template <typename Read> bool CPTZTarget::ReadFlag(Read read) const
{
    const auto pChannel = GetChannel().TryPin();
    return pChannel && read(*pChannel);
}

template <typename Write> bool CPTZTarget::WriteFlag(Write write)
{
    if (const auto pChannel = GetChannel().TryPin())
        write(*pChannel);
    return true;
}

namespace
{
// The wall keeps three bytes per window.
constexpr int WALL_LIGHT = 0;
constexpr int WALL_WIPER = 1;
constexpr int WALL_AUTO_TURN = 2;
} // namespace

// Any value other than zero means on; no window or a failed read means off.
bool CPTZTarget::ReadWallByte(int iIndex) const
{
    char cValue = 0;
    return m_pWallTarget && m_pWallTarget->GetWndPtzByte(iIndex, &cValue) && cValue != 0;
}

bool CPTZTarget::WriteWallByte(int iIndex, bool bOn)
{
    return m_pWallTarget && m_pWallTarget->SetWndPtzByte(iIndex, bOn ? 1 : 0);
}

// 3D positioning and the two pattern flags have no wall byte, so they are the channel's in both
// modes.
bool CPTZTarget::Is3DPositionOn() const
{
    return ReadFlag([](const CChannel& c) { return c.Is3DPositionOn(); });
}

bool CPTZTarget::IsAutoScanOn() const
{
    if (m_iMode == MODE_TVWALL)
        return ReadWallByte(WALL_AUTO_TURN);
    return ReadFlag([](const CChannel& c) { return c.IsAutoPanRunning(); });
}

bool CPTZTarget::IsLightOn() const
{
    if (m_iMode == MODE_TVWALL)
        return ReadWallByte(WALL_LIGHT);
    return ReadFlag([](const CChannel& c) { return c.IsLightOn(); });
}

bool CPTZTarget::IsWiperOn() const
{
    if (m_iMode == MODE_TVWALL)
        return ReadWallByte(WALL_WIPER);
    return ReadFlag([](const CChannel& c) { return c.IsWiperOn(); });
}

bool CPTZTarget::IsPatternRecording() const
{
    return ReadFlag([](const CChannel& c) { return c.IsPatternRecording(); });
}

bool CPTZTarget::IsPatternRunning() const
{
    return ReadFlag([](const CChannel& c) { return c.IsPatternRunning(); });
}

bool CPTZTarget::Set3DPositionOn(bool bOn)
{
    return WriteFlag([bOn](CChannel& c) { c.Set3DPositionOn(bOn); });
}

// The speed is not used in either mode; only the on or off state is kept.
bool CPTZTarget::SetAutoScanOn(bool bOn, int)
{
    if (m_iMode == MODE_TVWALL)
        return WriteWallByte(WALL_AUTO_TURN, bOn);
    return WriteFlag([bOn](CChannel& c) { c.SetAutoPanRunning(bOn); });
}

bool CPTZTarget::SetLightOn(bool bOn)
{
    if (m_iMode == MODE_TVWALL)
        return WriteWallByte(WALL_LIGHT, bOn);
    return WriteFlag([bOn](CChannel& c) { c.SetLightOn(bOn); });
}

bool CPTZTarget::SetWiperOn(bool bOn)
{
    if (m_iMode == MODE_TVWALL)
        return WriteWallByte(WALL_WIPER, bOn);
    return WriteFlag([bOn](CChannel& c) { c.SetWiperOn(bOn); });
}

bool CPTZTarget::SetPatternRecording(bool bOn)
{
    return WriteFlag([bOn](CChannel& c) { c.SetPatternRecording(bOn); });
}

bool CPTZTarget::SetPatternRunning(bool bOn)
{
    return WriteFlag([bOn](CChannel& c) { c.SetPatternRunning(bOn); });
}

// Only for mode 0, as it names the camera in m_hStream. Nothing is shown when the camera's details
// can't be read or the same error was shown for it a moment ago. A parent that is not a widget
// becomes null in the cast.
void CPTZTarget::ShowFailure()
{
    StreamInfo info;
    if (!g_GetStreamInfo(m_hStream, info))
        return;
    const uint64_t u64Error = m_pController->GetErrorCode();
    if (!ShouldNotify(info.LSH, u64Error))
        return;
    CBusinessInterfaceMgr::Instance()->ShowErrorInformation(
        u64Error, LocalToQString(info.Name),
        QCoreApplication::translate("CPTZTarget", "controls PTZ failed."), qobject_cast<QWidget*>(m_pParent));
}

// Calls send with exactly one pointer set, the controller in mode 0 or the wall window in mode 1,
// and the lambdas choose their call by testing the first. The kind picks the operation log;
// iCommand and bStart matter only to the Control log and are not what is sent.
template <typename Send> bool CPTZTarget::Command(Kind kind, int iCommand, bool bStart, Send send)
{
    // Taken before sending, so the log names the camera that was bound when the command went out.
    const CHandle<CStream> hStream = GetStream();
    bool bDone = false;
    if (m_iMode == MODE_STREAM && !m_hStream.IsEmpty())
    {
        bDone = send(m_pController.get(), nullptr);
        if (!bDone)
        {
            ShowFailure();
            return false;
        }
    }
    else if (m_iMode == MODE_TVWALL && m_pWallTarget)
    {
        // A wall failure is returned without a notice, because the error code and the camera's
        // name for one come from mode 0 only.
        bDone = send(nullptr, m_pWallTarget);
        if (!bDone)
            return false;
    }
    else
        return false;
    switch (kind)
    {
    case Kind::Control:
        g_AddPTZOperationLog(hStream, iCommand, bStart);
        break;
    case Kind::Preset:
        g_AddPresetOperationLog(hStream);
        break;
    case Kind::Track:
        g_AddTrackOperationLog(hStream);
        break;
    case Kind::Cruise:
        g_AddCruiseOperationLog(hStream);
        break;
    }
    return true;
}

bool CPTZTarget::Control(int iCommand, int iStop, int iSpeed)
{
    if (m_iMode == MODE_STREAM)
    {
        if (m_hStream.IsEmpty())
            return false;
        // A repeat counts as done without being sent or logged. For any other command this call
        // also clears the remembered move, before it is known whether the send succeeds.
        if (IsRepeatedMove(iCommand, iStop, iSpeed))
            return true;
    }
    const bool bDone =
        Command(Kind::Control, iCommand, iStop == 0,
                [&](CStreamPTZCtrl* pCtrl, CTvwallPTZControl* pWall)
                {
                    return pCtrl ? pCtrl->PTZControl(static_cast<uint32_t>(iCommand), iStop != 0, iSpeed)
                                 : pWall->PTZControl(iCommand, iStop, iSpeed);
                });
    // Only a start that reached the camera counts as the last move, so a failed one can be retried.
    if (m_iMode == MODE_STREAM && IsDirection(iCommand) && iStop == 0)
    {
        // For example, a start at speed 4 that succeeds is remembered, and the same start again is
        // skipped; the same direction at speed 5 is sent. After a failure the values 0 and -1 are
        // stored, so the next try goes out.
        m_iLastMoveCommand = bDone ? iCommand : 0;
        m_iLastMoveSpeed = bDone ? iSpeed : -1;
    }
    return bDone;
}

bool CPTZTarget::Preset(int iCommand, int iPreset)
{
    return Command(Kind::Preset, iCommand, true,
                   [&](CStreamPTZCtrl* pCtrl, CTvwallPTZControl* pWall)
                   {
                       return pCtrl ? pCtrl->Preset(static_cast<uint32_t>(iCommand),
                                                    static_cast<uint32_t>(iPreset))
                                    : pWall->PTZPreset(iCommand, iPreset);
                   });
}

bool CPTZTarget::Track(int iCommand)
{
    return Command(Kind::Track, iCommand, true,
                   [&](CStreamPTZCtrl* pCtrl, CTvwallPTZControl* pWall) {
                       return pCtrl ? pCtrl->Track(static_cast<uint32_t>(iCommand))
                                    : pWall->PTZTrack(iCommand);
                   });
}

bool CPTZTarget::Cruise(int iCommand, uint8_t byRoute, uint8_t byPoint, uint16_t usValue)
{
    return Command(Kind::Cruise, iCommand, true,
                   [&](CStreamPTZCtrl* pCtrl, CTvwallPTZControl* pWall)
                   {
                       return pCtrl
                                  ? pCtrl->Cruise(static_cast<uint32_t>(iCommand), byRoute, byPoint, usValue)
                                  : pWall->PTZCruise(iCommand, byRoute, byPoint, usValue);
                   });
}

// Reads a route without an operation log, but with the failure notice in mode 0. In mode 1 the
// record is left untouched, so the caller has to zero it beforehand.
bool CPTZTarget::GetCruise(int iRoute, QDR_CRUISE_RET& cruise)
{
    if (m_iMode == MODE_STREAM && !m_hStream.IsEmpty())
    {
        if (m_pController->GetCruise(cruise, iRoute))
            return true;
        ShowFailure();
        return false;
    }
    // The wall reads no routes: the caller's zeroed record stands for an empty one.
    return m_iMode == MODE_TVWALL && m_pWallTarget;
}

bool CPTZTarget::SelZoomIn(const QDR_POINT_FRAME& frame)
{
    // This and the two lens commands below go straight to the controller, bypassing Command: a
    // failure raises no notice here and a success is not logged.
    return m_iMode == MODE_STREAM && !m_hStream.IsEmpty() && m_pController->SelZoomIn(frame);
}

bool CPTZTarget::FocusOnePush()
{
    return m_iMode == MODE_STREAM && !m_hStream.IsEmpty() && m_pController->FocusOnePush();
}

bool CPTZTarget::ResetLens()
{
    return m_iMode == MODE_STREAM && !m_hStream.IsEmpty() && m_pController->ResetLens();
}

uint64_t CPTZTarget::GetLastError() const
{
    return m_pController->GetErrorCode();
}

// Not a pure test: a stop or a command that is no direction forgets the last move, so the same
// start after a stop is sent again. A direction start changes nothing here; Control records it
// once the result is known.
bool CPTZTarget::IsRepeatedMove(int iCommand, int iStop, int iSpeed)
{
    if (IsDirection(iCommand) && iStop == 0)
        return iCommand == m_iLastMoveCommand && iSpeed == m_iLastMoveSpeed;
    m_iLastMoveCommand = 0;
    m_iLastMoveSpeed = -1;
    return false;
}
