#pragma once
// Plays the part of live devices: each port gets one clip's blocks (a frame with its audio) every
// 40 ms, looped with stamps and times running on, ports spread evenly over the frame interval.

#include <vxstream/ClipBlocks.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

class CClipFeeder
{
public:
    ~CClipFeeder();

    // A clip per variant; false when a file is missing or not a clip.
    bool Load(const std::vector<std::string>& paths, std::string* error);
    const std::vector<uint8_t>& Head(size_t clip) const { return m_clips[clip].head; }
    size_t Clips() const { return m_clips.size(); }

    // Port i plays clip i mod Clips().
    void Start(const std::vector<int32_t>& ports);
    void Stop();
    uint64_t Refused() const { return m_refused.load(); }

    // The timetable: the ports fall into Groups(n) groups spread evenly over each frame interval (like
    // independent devices, without a wake-up per port); port i of n arrives with group GroupOf(i, n).
    static size_t Groups(size_t ports) { return std::min<size_t>(8, ports); }
    static size_t GroupOf(size_t port, size_t ports) { return port * Groups(ports) / ports; }
    // When the group's blocks of frame interval tick are due.
    static std::chrono::steady_clock::time_point Due(std::chrono::steady_clock::time_point start,
                                                     uint64_t tick, size_t group, size_t groups)
    {
        return start + std::chrono::microseconds(tick * kFrameUs + group * kFrameUs / groups);
    }

private:
    static constexpr uint64_t kFrameUs = 40000;

    void Run(std::vector<int32_t> ports);

    std::vector<vxs::ClipBlocks> m_clips;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<uint64_t> m_refused{0};
};
