#pragma once
// The mechanics of the world's PTZ cameras: pan, tilt and zoom move on the world clock while a
// continuous command runs, presets store positions, cruise routes and patterns replay them. State is
// evaluated lazily at the world time of each call, so a paused clock moves nothing.

#include <quadrel/Quadrel.h>
#include <quadrel/SimControl.h>
#include <vxstream/CameraView.h>

#include <array>
#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

namespace QuadrelSim
{

class CPtzModel
{
public:
    static CPtzModel& Instance();

    // All return a QDR error code; the caller has checked that the channel has PTZ.
    uint32_t Control(int deviceId, int channel, uint32_t command, uint32_t stop, uint32_t speed, int64_t now);
    uint32_t Preset(int deviceId, int channel, uint32_t command, uint32_t preset, int64_t now);
    uint32_t Cruise(int deviceId, int channel, uint32_t command, int route, int point, uint16_t value,
                    int64_t now);
    uint32_t GetCruise(int deviceId, int channel, int route, QDR_CRUISE_RET* cruise);
    uint32_t Track(int deviceId, int channel, uint32_t command, int64_t now);
    uint32_t SelZoomIn(int deviceId, int channel, const QDR_POINT_FRAME& frame, int64_t now);
    uint32_t ResetLens(int deviceId, int channel, int64_t now);
    PtzState State(int deviceId, int channel, int64_t now);
    // What the channel's picture shows now; home for a channel no PTZ call has reached.
    vxs::CameraView View(int deviceId, int channel, int64_t now);
    void Reset();

private:
    struct Position
    {
        double pan = 180.0; // degrees, 0 <= pan < 360
        double tilt = 45.0; // degrees, 0 (horizon) to 90 (straight down)
        double zoom = 1.0;  // 1x to 30x
    };
    struct Motion
    {
        uint32_t command = 0; // 0: still
        uint32_t speed = 0;
        int64_t since = 0;
    };
    struct PatternStep
    {
        int64_t offset = 0; // ms after the recording began
        uint32_t command = 0;
        uint32_t stop = 0;
        uint32_t speed = 0;
    };
    struct Channel
    {
        Position pos;
        Motion motion;
        bool autoScan = false;
        bool light = false;
        bool wiper = false;
        std::array<bool, 257> presetSet{};
        std::array<Position, 257> presets{};
        std::array<QDR_CRUISE_RET, 17> routes{};
        int runningRoute = 0;
        int64_t routeSince = 0;
        bool recording = false;
        int64_t recordSince = 0;
        Position patternStart;
        std::vector<PatternStep> pattern;
        int64_t patternLength = 0;
        bool patternRecorded = false;
        bool patternRunning = false;
        int64_t patternSince = 0;
    };

    // A channel first met has the factory presets 1 to 4 (the four sides of its view), as a dome
    // leaves the factory with a few, so a first "call preset" moves it.
    Channel& At(int deviceId, int channel);
    // Where the running motion or program has brought the channel by the time.
    Position PositionAt(const Channel& ch, int64_t now) const;
    // Brings the position up to the time and leaves the motions running from there.
    void Settle(Channel& ch, int64_t now);
    static void Move(Position& pos, const Motion& motion, int64_t ms);
    static Position PatternAt(const Channel& ch, int64_t elapsed);
    Position RouteAt(const Channel& ch, int64_t elapsed) const;
    void StopPrograms(Channel& ch, int64_t now);

    std::mutex m_mtx;
    std::map<std::pair<int, int>, Channel> m_mapChannels; // (device, channel)
};

} // namespace QuadrelSim
