/*
 * Works out where a camera points from the motion that is running and the time since it began, so
 * nothing here needs a timer or thread. Calls that change the movement first fold the elapsed time
 * into the channel's stored position through Settle; PositionAt then chooses between cruise route,
 * pattern and plain motion. These exclude each other because StopPrograms runs before one of them
 * starts. The channels share one map and one mutex, which the private helpers expect to be held.
 */
#include "CPtzModel.h"

#include <algorithm>
#include <cmath>

namespace QuadrelSim
{

namespace
{
constexpr int PTZ_PRESETS = 256;
constexpr int PTZ_ROUTES = 16;
constexpr int PTZ_POINTS = 32;
constexpr double PAN_DEG_PER_S = 5.0; // per speed step
constexpr double ZOOM_PER_S = 0.5;    // per speed step
constexpr double MAX_ZOOM = 30.0;
constexpr double FOV_H = 60.0; // field of view at 1x
constexpr double FOV_V = 34.0;
constexpr uint32_t AUTO_SCAN = QDR_PTZ_AUTO_PAN;

// The range test relies on the codes from tilt up to down-right being directions without a gap; a
// code added between them would count as a movement.
bool IsMove(uint32_t command)
{
    return (command >= QDR_PTZ_TILT_UP && command <= QDR_PTZ_DOWN_RIGHT) || command == QDR_PTZ_ZOOM_IN ||
           command == QDR_PTZ_ZOOM_OUT;
}

// fmod keeps the sign of its first argument, so a negative angle needs a full turn added: 370
// becomes 10 and -10 becomes 350.
double WrapPan(double pan)
{
    pan = std::fmod(pan, 360.0);
    return pan < 0 ? pan + 360.0 : pan;
}

} // namespace

CPtzModel& CPtzModel::Instance()
{
    static CPtzModel model;
    return model;
}

// Advances pos at constant speed for ms. Pan right at speed 4 for 1500 ms gives 5 * 4 * 1.5 = 30
// degrees, so a pan of 350 ends at 20. Tilt stops at its ends instead of wrapping.
void CPtzModel::Move(Position& pos, const Motion& motion, int64_t ms)
{
    if (!motion.command || ms <= 0)
        return;
    const double seconds = static_cast<double>(ms) / 1000.0;
    const double deg = PAN_DEG_PER_S * motion.speed * seconds;
    double dPan = 0;
    double dTilt = 0;
    switch (motion.command)
    {
    case QDR_PTZ_TILT_UP:
        dTilt = -deg;
        break;
    case QDR_PTZ_TILT_DOWN:
        dTilt = deg;
        break;
    case QDR_PTZ_PAN_LEFT:
        dPan = -deg;
        break;
    case QDR_PTZ_PAN_RIGHT:
    case AUTO_SCAN:
        dPan = deg;
        break;
    case QDR_PTZ_UP_LEFT:
        dTilt = -deg, dPan = -deg;
        break;
    case QDR_PTZ_UP_RIGHT:
        dTilt = -deg, dPan = deg;
        break;
    case QDR_PTZ_DOWN_LEFT:
        dTilt = deg, dPan = -deg;
        break;
    case QDR_PTZ_DOWN_RIGHT:
        dTilt = deg, dPan = deg;
        break;
    case QDR_PTZ_ZOOM_IN:
        pos.zoom = std::min(MAX_ZOOM, pos.zoom + ZOOM_PER_S * motion.speed * seconds);
        break;
    case QDR_PTZ_ZOOM_OUT:
        pos.zoom = std::max(1.0, pos.zoom - ZOOM_PER_S * motion.speed * seconds);
        break;
    default:
        break;
    }
    pos.pan = WrapPan(pos.pan + dPan);
    pos.tilt = std::clamp(pos.tilt + dTilt, 0.0, 90.0);
}

// Replays the steps from patternStart up to the wanted moment, so the result does not depend on
// earlier calls. With a length of 10000 ms, pan right at speed 2 at 1000 and its stop at 4000, an
// elapsed time of 12500 gives t = 2500: 1.5 s of motion, or 15 degrees.
CPtzModel::Position CPtzModel::PatternAt(const Channel& ch, int64_t elapsed)
{
    Position pos = ch.patternStart;
    // A recording stopped at the instant it began has length 0, which must not reach the modulo.
    if (ch.patternLength <= 0)
        return pos;
    const int64_t t = elapsed % ch.patternLength; // each loop starts again where the recording began
    Motion motion;
    int64_t last = 0;
    for (const PatternStep& step : ch.pattern)
    {
        if (step.offset > t)
            break;
        Move(pos, motion, step.offset - last);
        last = step.offset;
        if (step.stop)
        {
            if (motion.command == step.command)
                motion = Motion{};
        }
        else
            motion = Motion{step.command, step.speed, 0};
    }
    Move(pos, motion, t - last);
    return pos;
}

// The camera stands at each point for its dwell and jumps to the next. With dwells of 0 and 5
// seconds the first counts as 1 second and the cycle is 6000 ms; an elapsed time of 7500 gives t =
// 1500, which is 500 ms into the second point.
CPtzModel::Position CPtzModel::RouteAt(const Channel& ch, int64_t elapsed) const
{
    const QDR_CRUISE_RET& route = ch.routes[ch.runningRoute];
    int64_t cycle = 0;
    int count = 0;
    for (; count < PTZ_POINTS && route.points[count].preset; ++count)
        cycle += std::max<int64_t>(1, route.points[count].dwell) * 1000;
    // The points of a running route can be cleared, and an empty route has no cycle to divide by.
    if (!count)
        return ch.pos;
    int64_t t = elapsed % cycle;
    for (int i = 0; i < count; ++i)
    {
        const int64_t dwell = std::max<int64_t>(1, route.points[i].dwell) * 1000;
        if (t < dwell)
        {
            const int preset = route.points[i].preset;
            return ch.presetSet[preset] ? ch.presets[preset] : ch.pos;
        }
        t -= dwell;
    }
    return ch.pos;
}

CPtzModel::Position CPtzModel::PositionAt(const Channel& ch, int64_t now) const
{
    if (ch.runningRoute)
        return RouteAt(ch, now - ch.routeSince);
    if (ch.patternRunning)
        return PatternAt(ch, now - ch.patternSince);
    Position pos = ch.pos;
    Move(pos, ch.motion, now - ch.motion.since);
    return pos;
}

// A plain motion must restart at now, or the time already folded into pos would count again at the
// next call. Routes and patterns keep their own start times and run on undisturbed.
void CPtzModel::Settle(Channel& ch, int64_t now)
{
    ch.pos = PositionAt(ch, now);
    ch.motion.since = now;
}

// Settle comes first because it reads the very flags and motion cleared below; the camera then
// rests where it had got to. A pattern recording is not ended, so moves made during it go on being
// recorded.
void CPtzModel::StopPrograms(Channel& ch, int64_t now)
{
    Settle(ch, now);
    ch.runningRoute = 0;
    ch.patternRunning = false;
    ch.autoScan = false;
    ch.motion = Motion{0, 0, now};
}

uint32_t CPtzModel::Control(int deviceId, int channel, uint32_t command, uint32_t stop, uint32_t speed,
                            int64_t now)
{
    std::lock_guard<std::mutex> lock(m_mtx);
    Channel& ch = At(deviceId, channel);
    if (ch.recording && (IsMove(command) || command == AUTO_SCAN))
        ch.pattern.push_back(PatternStep{now - ch.recordSince, command, stop, speed});
    if (command == QDR_PTZ_LIGHT_POWER)
        ch.light = !stop;
    else if (command == QDR_PTZ_WIPER_POWER)
        ch.wiper = !stop;
    else if (IsMove(command) || command == AUTO_SCAN)
    {
        if (!stop)
        {
            // A new direction replaces whatever was running.
            StopPrograms(ch, now);
            ch.motion = Motion{command, speed, now};
            ch.autoScan = command == AUTO_SCAN;
        }
        else
        {
            Settle(ch, now);
            // A late stop for a direction that has already been replaced must not halt the new
            // one, so the commands are compared.
            if (ch.motion.command == command)
                ch.motion = Motion{0, 0, now};
            if (command == AUTO_SCAN)
                ch.autoScan = false;
        }
    }
    return QDR_ERR_NONE;
}

uint32_t CPtzModel::Preset(int deviceId, int channel, uint32_t command, uint32_t preset, int64_t now)
{
    if (preset < 1 || preset > PTZ_PRESETS)
        return QDR_ERR_PARAMETER;
    std::lock_guard<std::mutex> lock(m_mtx);
    Channel& ch = At(deviceId, channel);
    switch (command)
    {
    case QDR_PTZ_SET_PRESET:
        Settle(ch, now);
        ch.presets[preset] = ch.pos;
        ch.presetSet[preset] = true;
        return QDR_ERR_NONE;
    case QDR_PTZ_CLE_PRESET:
        ch.presetSet[preset] = false;
        return QDR_ERR_NONE;
    case QDR_PTZ_GOTO_PRESET:
        // Refused before anything is stopped, so a running motion goes on.
        if (!ch.presetSet[preset])
            return QDR_ERR_NOT_EXIST;
        StopPrograms(ch, now);
        ch.pos = ch.presets[preset];
        return QDR_ERR_NONE;
    default:
        return QDR_ERR_NONE; // other preset commands only reach the journal
    }
}

uint32_t CPtzModel::Cruise(int deviceId, int channel, uint32_t command, int route, int point, uint16_t value,
                           int64_t now)
{
    if (route < 1 || route > PTZ_ROUTES)
        return QDR_ERR_PARAMETER;
    // Commands that address a point need 1 to 32, since point - 1 indexes the list below; for
    // others the point is not checked.
    const bool pointCommand = (command >= QDR_PTZ_FILL_PRE_SEQ && command <= QDR_PTZ_CLE_PRE_SEQ) ||
                              command == QDR_PTZ_SEQ_POINT_BEGIN || command == QDR_PTZ_SEQ_POINT_END;
    if (pointCommand && (point < 1 || point > PTZ_POINTS))
        return QDR_ERR_PARAMETER;
    std::lock_guard<std::mutex> lock(m_mtx);
    Channel& ch = At(deviceId, channel);
    QDR_CRUISE_RET& points = ch.routes[route];
    switch (command)
    {
    case QDR_PTZ_FILL_PRE_SEQ:
        if (value < 1 || value > PTZ_PRESETS)
            return QDR_ERR_PARAMETER;
        points.points[point - 1].preset = static_cast<uint8_t>(value);
        break;
    case QDR_PTZ_SET_SEQ_DWELL:
        points.points[point - 1].dwell = static_cast<uint8_t>(value);
        break;
    case QDR_PTZ_SET_SEQ_SPEED:
        points.points[point - 1].speed = static_cast<uint8_t>(value);
        break;
    case QDR_PTZ_CLE_PRE_SEQ:
        // Later points move up, so the list stays without holes.
        std::copy(points.points + point, points.points + PTZ_POINTS, points.points + point - 1);
        // The copy leaves the last entry in place; without blanking it, a full list would show its
        // last point twice.
        points.points[PTZ_POINTS - 1] = QDR_CRUISE_POINT{};
        break;
    case QDR_PTZ_RUN_SEQ:
        if (!points.points[0].preset)
            return QDR_ERR_OPERATION;
        StopPrograms(ch, now);
        ch.runningRoute = route;
        ch.routeSince = now;
        break;
    case QDR_PTZ_STOP_SEQ:
        if (ch.runningRoute == route)
        {
            // Settled while the route is still set, so the camera stays at the point it had
            // reached.
            Settle(ch, now);
            ch.runningRoute = 0;
        }
        break;
    default:
        break; // the frame of a new point
    }
    return QDR_ERR_NONE;
}

uint32_t CPtzModel::GetCruise(int deviceId, int channel, int route, QDR_CRUISE_RET* cruise)
{
    if (route < 1 || route > PTZ_ROUTES)
        return QDR_ERR_PARAMETER;
    std::lock_guard<std::mutex> lock(m_mtx);
    *cruise = At(deviceId, channel).routes[route];
    return QDR_ERR_NONE;
}

// A channel has one pattern. Starting a recording drops the old one at once, and a run is refused
// until a stop completes the new one.
uint32_t CPtzModel::Track(int deviceId, int channel, uint32_t command, int64_t now)
{
    std::lock_guard<std::mutex> lock(m_mtx);
    Channel& ch = At(deviceId, channel);
    switch (command)
    {
    case QDR_PTZ_PATTERN_RECORD:
        StopPrograms(ch, now);
        ch.recording = true;
        ch.recordSince = now;
        ch.patternStart = ch.pos;
        ch.pattern.clear();
        ch.patternLength = 0;
        ch.patternRecorded = false;
        return QDR_ERR_NONE;
    case QDR_PTZ_PATTERN_STOP:
        if (ch.recording)
        {
            ch.recording = false;
            ch.patternRecorded = true;
            ch.patternLength = now - ch.recordSince;
        }
        else if (ch.patternRunning)
        {
            Settle(ch, now);
            ch.patternRunning = false;
        }
        return QDR_ERR_NONE;
    case QDR_PTZ_PATTERN_RUN:
        if (ch.recording || !ch.patternRecorded)
            return QDR_ERR_OPERATION;
        StopPrograms(ch, now);
        ch.patternRunning = true;
        ch.patternSince = now;
        return QDR_ERR_NONE;
    default:
        return QDR_ERR_NONE;
    }
}

// Coordinates run from 0 to 255 across the picture. A frame from x 153 to 255 has its centre at
// 0.8, so cx is 0.3; at zoom 2 pan moves by 0.3 * 60 / 2 = 9 degrees, and the width of 102 gives a
// factor of 2.5 and zoom 5.
uint32_t CPtzModel::SelZoomIn(int deviceId, int channel, const QDR_POINT_FRAME& frame, int64_t now)
{
    std::lock_guard<std::mutex> lock(m_mtx);
    Channel& ch = At(deviceId, channel);
    StopPrograms(ch, now);
    const double cx = (frame.xTop + frame.xBottom) / 2.0 / 255.0 - 0.5;
    const double cy = (frame.yTop + frame.yBottom) / 2.0 / 255.0 - 0.5;
    // Pan and tilt depend on the zoom in which the frame was drawn, so they must be computed
    // before zoom changes.
    ch.pos.pan = WrapPan(ch.pos.pan + cx * FOV_H / ch.pos.zoom);
    ch.pos.tilt = std::clamp(ch.pos.tilt + cy * FOV_V / ch.pos.zoom, 0.0, 90.0);
    // The floor of 8 prevents a division by zero and limits one call to a factor of about 32.
    // Equal x values only centre the picture.
    const double width = std::max(8, std::abs(frame.xBottom - frame.xTop));
    const double factor = 255.0 / width;
    if (frame.xTop < frame.xBottom) // drawn left to right: zoom in on the rectangle
        ch.pos.zoom = std::min(MAX_ZOOM, ch.pos.zoom * factor);
    else if (frame.xTop > frame.xBottom)
        ch.pos.zoom = std::max(1.0, ch.pos.zoom / factor);
    return QDR_ERR_NONE;
}

uint32_t CPtzModel::ResetLens(int deviceId, int channel, int64_t now)
{
    std::lock_guard<std::mutex> lock(m_mtx);
    Channel& ch = At(deviceId, channel);
    Settle(ch, now);
    if (ch.motion.command == QDR_PTZ_ZOOM_IN || ch.motion.command == QDR_PTZ_ZOOM_OUT)
        ch.motion = Motion{0, 0, now};
    ch.pos.zoom = 1.0;
    return QDR_ERR_NONE;
}

PtzState CPtzModel::State(int deviceId, int channel, int64_t now)
{
    std::lock_guard<std::mutex> lock(m_mtx);
    Channel& ch = At(deviceId, channel);
    Settle(ch, now);
    PtzState state;
    state.pan = ch.pos.pan;
    state.tilt = ch.pos.tilt;
    state.zoom = ch.pos.zoom;
    state.moving = static_cast<int>(ch.motion.command);
    state.autoScan = ch.autoScan;
    state.light = ch.light;
    state.wiper = ch.wiper;
    state.runningRoute = ch.runningRoute;
    state.patternRecording = ch.recording;
    state.patternRunning = ch.patternRunning;
    return state;
}

// Uses find and not At, so asking for a picture creates no channel. A pan of 240 gives x = (240 -
// 180) / 60 = 1 and a tilt of 62 gives y = 17 / 34 = 0.5.
vxs::CameraView CPtzModel::View(int deviceId, int channel, int64_t now)
{
    std::lock_guard<std::mutex> lock(m_mtx);
    const auto it = m_mapChannels.find({deviceId, channel});
    if (it == m_mapChannels.end())
        return {};
    // Only looked at: the pictures leave the mechanics' state as the calls left it.
    const Position pos = PositionAt(it->second, now);
    // A turn by one field of view shows the next copy of the picture; the home position shows it whole.
    const Position home;
    vxs::CameraView view;
    view.x = (pos.pan - home.pan) / FOV_H;
    view.y = (pos.tilt - home.tilt) / FOV_V;
    view.zoom = pos.zoom;
    return view;
}

// The caller must hold m_mtx. The reference survives later insertions, as std::map does not move
// its elements, but not a Reset. Factory preset 1 is pan 0 at 1x, preset 4 is pan 270 at 4x.
CPtzModel::Channel& CPtzModel::At(int deviceId, int channel)
{
    const auto [it, bNew] = m_mapChannels.try_emplace({deviceId, channel});
    if (bNew)
    {
        constexpr double kPans[] = {0.0, 90.0, 180.0, 270.0};
        for (int i = 0; i < 4; ++i)
        {
            it->second.presets[static_cast<size_t>(i + 1)] = Position{kPans[i], 30.0, 1.0 + i};
            it->second.presetSet[static_cast<size_t>(i + 1)] = true;
        }
    }
    return it->second;
}

void CPtzModel::Reset()
{
    std::lock_guard<std::mutex> lock(m_mtx);
    m_mapChannels.clear();
}

} // namespace QuadrelSim
