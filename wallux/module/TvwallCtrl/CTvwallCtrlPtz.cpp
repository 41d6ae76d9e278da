/*
 * Sends pan-tilt-zoom commands for the channel shown in a monitor window, through one job per
 * command. PreparePtz picks the window and builds the job, a static-style Run step makes the
 * device call inside RunWindowJob, and FinishWindowJob turns the job into the result. The four PTZ
 * methods run these steps in that order in one call. The job carries the state between them, so it
 * must outlive the Run step.
 */
#include "CTvwallCtrl.h"

#include <quadrel/QuadrelDecoder.h>

#include <QDebug>

namespace Wallux
{

namespace
{

// The text is used as a printf format, so it must hold exactly one %d, filled with the last device
// error. Call it straight after the failing call, before another one can replace that error.
void PtzLogFail(const char* pText)
{
    if (pText != nullptr)
        qDebug(pText, static_cast<int>(QDR_GetLastError()));
}

} // namespace

std::optional<tagWndJob> CTvwallCtrl::PreparePtz(const MONITORINFO_ID& monitorId, int iWnd)
{
    // Type 4 ignores the caller's window index and passes -1 instead, so the upper bound applies
    // to the other types only.
    if (monitorId.type != 4 && iWnd >= MONITOR_WINDOWS)
        return std::nullopt;
    return PrepareWindowJob(monitorId, false, monitorId.type == 4 ? -1 : iWnd);
}

bool CTvwallCtrl::RunPtzControl(tagWndJob& job, int iCommand, int iStop, int iSpeed)
{
    return RunWindowJob(
        job, "[Wallux][TvwallCtrl]PTZControl faild:[Login],lastError:%d",
        [&](int32_t iLoginId, int iChannel)
        {
            // A speed of -1 means no speed was given and selects the call without one; a speed of
            // 4, say, goes to the WithSpeed call. Without this branch -1 would be cast to
            // 4294967295.
            if (iSpeed == -1)
            {
                if (QDR_PTZControl_Other(iLoginId, iChannel, static_cast<uint32_t>(iCommand),
                                         static_cast<uint32_t>(iStop)))
                    return true;
                PtzLogFail("[Wallux][TvwallCtrl]PTZControl faild:[QDR_PTZControl_Other],"
                           "lastError:%d");
                return false;
            }
            if (QDR_PTZControlWithSpeed_Other(iLoginId, iChannel, static_cast<uint32_t>(iCommand),
                                              static_cast<uint32_t>(iStop), static_cast<uint32_t>(iSpeed)))
                return true;
            PtzLogFail("[Wallux][TvwallCtrl]PTZControl faild:[QDR_PTZControlWithSpeed_Other],"
                       "lastError:%d");
            return false;
        });
}

bool CTvwallCtrl::RunPtzPreset(tagWndJob& job, int iCommand, int iPreset)
{
    // Checked before RunWindowJob, so another command returns false with the job untouched.
    if (iCommand != QDR_PTZ_SET_PRESET && iCommand != QDR_PTZ_CLE_PRESET && iCommand != QDR_PTZ_GOTO_PRESET)
        return false;
    return RunWindowJob(job, "[Wallux][TvwallCtrl]PTZPreset faild:[Login],lastError:%d",
                        [&](int32_t iLoginId, int iChannel)
                        {
                            if (QDR_PTZPreset_Other(iLoginId, iChannel, static_cast<uint32_t>(iCommand),
                                                    static_cast<uint32_t>(iPreset)))
                                return true;
                            PtzLogFail(
                                "[Wallux][TvwallCtrl][PTZPreset] faild:[QDR_PTZPreset_Other],lastError:%d");
                            return false;
                        });
}

bool CTvwallCtrl::RunPtzCruise(tagWndJob& job, int iCommand, int iRoute, int iPoint, uint16_t usValue)
{
    return RunWindowJob(
        job, nullptr,
        [&](int32_t iLoginId, int iChannel)
        {
            // Route and point are narrowed to 8 bits: 255 passes unchanged, 256 would arrive as 0.
            if (QDR_PTZCruise_Other(iLoginId, iChannel, static_cast<uint32_t>(iCommand),
                                    static_cast<uint8_t>(iRoute), static_cast<uint8_t>(iPoint), usValue))
                return true;
            PtzLogFail("[Wallux][TvwallCtrl][PTZCruise] faild:[QDR_PTZCruise_Other],lastError:%d");
            return false;
        });
}

bool CTvwallCtrl::RunPtzTrack(tagWndJob& job, int iCommand)
{
    return RunWindowJob(job, nullptr,
                        [&](int32_t iLoginId, int iChannel)
                        {
                            if (QDR_PTZTrack_Other(iLoginId, iChannel, static_cast<uint32_t>(iCommand)))
                                return true;
                            PtzLogFail(
                                "[Wallux][TvwallCtrl][PTZTrack] faild:[QDR_PTZTrack_Other],lastError:%d");
                            return false;
                        });
}

bool CTvwallCtrl::PTZControl(const MONITORINFO_ID& monitorId, int iWnd, int iCommand, int iStop, int iSpeed)
{
    std::optional<tagWndJob> job = PreparePtz(monitorId, iWnd);
    if (!job)
        return false;
    // The returned bool is dropped: FinishWindowJob gets the job after a failed run too, and its
    // answer is the result.
    RunPtzControl(*job, iCommand, iStop, iSpeed);
    return FinishWindowJob(*job);
}

bool CTvwallCtrl::PTZPreset(const MONITORINFO_ID& monitorId, int iWnd, int iCommand, int iPreset)
{
    // Repeats RunPtzPreset's check so that no job is prepared or finished for a refused command.
    if (iCommand != QDR_PTZ_SET_PRESET && iCommand != QDR_PTZ_CLE_PRESET && iCommand != QDR_PTZ_GOTO_PRESET)
        return false;
    std::optional<tagWndJob> job = PreparePtz(monitorId, iWnd);
    if (!job)
        return false;
    RunPtzPreset(*job, iCommand, iPreset);
    return FinishWindowJob(*job);
}

bool CTvwallCtrl::PTZCruise(const MONITORINFO_ID& monitorId, int iWnd, int iCommand, int iRoute, int iPoint,
                            uint16_t usValue)
{
    std::optional<tagWndJob> job = PreparePtz(monitorId, iWnd);
    if (!job)
        return false;
    RunPtzCruise(*job, iCommand, iRoute, iPoint, usValue);
    return FinishWindowJob(*job);
}

bool CTvwallCtrl::PTZTrack(const MONITORINFO_ID& monitorId, int iWnd, int iCommand)
{
    std::optional<tagWndJob> job = PreparePtz(monitorId, iWnd);
    if (!job)
        return false;
    RunPtzTrack(*job, iCommand);
    return FinishWindowJob(*job);
}

} // namespace Wallux
