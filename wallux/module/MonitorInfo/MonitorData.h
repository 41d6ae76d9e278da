#pragma once

#include "module/MonitorInfo/MONITORINFO_ID.h"
#include "module/MonitorInfo/RoveBlock.h"

#include <QRect>

#include <array>
#include <cstdint>
#include <mutex>
#include <vector>

namespace Wallux
{

// A big screen's split.
struct tagRowColumn
{
    int Row = 1;
    int Column = 1;
};

enum : int
{
    MONITOR_WINDOWS = 16,
    DECODE_SOURCE_SIZE = 268, // the device-channel part of a decode source
    LOOP_SOURCE_SIZE = 31512, // a whole loop list
    WND_PTZ_BYTES = 3,        // light, wiper, automatic turning
};

// What is kept of one monitor: where it stands, how it is split, what drives it and the state of each
// of its windows. Decode and loop sources are kept with their camera passwords blanked.
struct tagMonitorData
{
    int32_t MonitorType = 1;
    int32_t BackGroundLsh = -1;
    int32_t Row = -1;
    int32_t Column = -1;
    int32_t RowNum = 1;
    int32_t ColumnNum = 1;
    MONITORINFO_ID Id;
    char Name[64] = {}; // at most 63 bytes, cut on a character boundary, and the end
    QRect Rect;

    // The decoder output behind the monitor.
    int32_t DecoderLsh = -1;
    int32_t OutputLsh = -1;
    int32_t OutputNo = -1;
    int32_t SlotNo = -1;

    // Big screens: owning matrix and the device's screen number; rove windows: layer, window and input.
    int32_t OwnerLsh = -1;
    int32_t ScreenNo = -1;
    int32_t MainValue = -1; // big screens: the device entry's main value
    int32_t LayerNo = 0;
    int32_t WndNo = 0;
    int32_t InputIdx = 0;
    int32_t ScreenCtrlLsh = -1;
    int32_t DecodeChan = -1;
    // Rove windows: the device's record of the window; screen-control rove windows: their three values.
    tagRoveBlock RoveBlock;
    std::array<int32_t, 3> SCtrlValues{-1, -1, -1};
    MONITORINFO_ID Parent;
    std::vector<MONITORINFO_ID> Children;

    int32_t WndNum = 1;
    int32_t CurWnd = -1;
    std::array<int32_t, MONITOR_WINDOWS> WndValue{};
    std::array<int32_t, MONITOR_WINDOWS> WndShowState{};
    std::array<bool, MONITOR_WINDOWS> WndLoopFlag{};
    std::array<int32_t, MONITOR_WINDOWS> WndLoopState{};
    std::array<bool, MONITOR_WINDOWS> WndSound{};
    std::array<std::array<char, WND_PTZ_BYTES>, MONITOR_WINDOWS> WndPtz{};
    // Allocated when a window gets a source: a wall of thousands of idle cells stays small.
    std::array<std::vector<uint8_t>, MONITOR_WINDOWS> DecodeSource;
    // Allocated when a window gets a loop list.
    std::array<std::vector<uint8_t>, MONITOR_WINDOWS> LoopSource;

    tagMonitorData() { WndValue.fill(1); }
};

// The stored data of one monitor with the lock every view takes.
struct tagMonitorStore
{
    mutable std::mutex Mutex;
    tagMonitorData Data;
};

} // namespace Wallux
