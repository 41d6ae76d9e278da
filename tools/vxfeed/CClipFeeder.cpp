/*
 * Feeds looping clips to ports from one background thread, paced by the steady clock. Load fills
 * the clip list, Start gives Run its own copy of the port list, and on each tick Run restamps one
 * block per clip and hands it to the ports group by group. Run reads the clips without a lock, so
 * Load belongs before Start or after Stop.
 */
#include "CClipFeeder.h"

#include <rendo/Rendo.h>
#include <vxstream/ClipBlocks.h>
#include <vxstream/VxStream.h>

#include <algorithm>
#include <chrono>
#include <ctime>

CClipFeeder::~CClipFeeder()
{
    Stop();
}

bool CClipFeeder::Load(const std::vector<std::string>& paths, std::string* error)
{
    m_clips.clear();
    for (const std::string& path : paths)
    {
        vxs::ClipBlocks clip;
        if (!vxs::LoadClipBlocks(path, &clip, error))
            return false;
        m_clips.push_back(std::move(clip));
    }
    return !m_clips.empty();
}

void CClipFeeder::Start(const std::vector<int32_t>& ports)
{
    // Assigning to a std::thread that is still joinable ends the program, so the old thread is
    // joined first.
    Stop();
    m_stop = false;
    m_thread = std::thread([this, ports] { Run(ports); });
}

void CClipFeeder::Stop()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
}

void CClipFeeder::Run(std::vector<int32_t> ports)
{
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const int64_t startSeconds = static_cast<int64_t>(std::time(nullptr));
    std::vector<std::vector<uint8_t>> current(m_clips.size());
    for (uint64_t tick = 0; !m_stop; ++tick)
    {
        // This tick's block of every clip, stamped as if the clip ran on for ever.
        for (size_t c = 0; c < m_clips.size(); ++c)
        {
            const vxs::ClipBlocks& clip = m_clips[c];
            const vxs::ClipBlock& block = clip.blocks[tick % clip.blocks.size()];
            // With 250 blocks and a loopMs of 10000, tick 253 is block 3 of the second round:
            // 10000 plus that block's stamp.
            const uint32_t stamp =
                static_cast<uint32_t>((tick / clip.blocks.size()) * clip.loopMs) + block.stamp;
            const uint32_t packed = vxs::PackLocalTime(startSeconds + stamp / 1000);
            current[c] = block.bytes;
            for (size_t at : block.packets)
                vxs::RestampPacket(current[c].data() + at, stamp, packed);
        }
        const size_t groups = Groups(ports.size());
        for (size_t i = 0; i < ports.size() && !m_stop; ++i)
        {
            // Due times count from the start, so late wake-ups do not add up. Of 16 ports, port 5
            // is in group 2, due 10 ms into the tick.
            std::this_thread::sleep_until(Due(start, tick, GroupOf(i, ports.size()), groups));
            const std::vector<uint8_t>& bytes = current[i % current.size()];
            if (!Vidra_InputData(ports[i], bytes.data(), static_cast<uint32_t>(bytes.size())))
                ++m_refused;
        }
    }
}
