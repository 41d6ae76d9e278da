#pragma once
// The player's ports as the page benchmarks' instruction-counted runs see them.

#include "BareDecode.h"
#include "InstructionCount.h"

#include <QSize>

#include <rendo/Rendo.h>
#include <rendo/RendoControl.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace VxBench
{

// The player ports that decode, in port order.
inline std::vector<int32_t> PlayingPorts()
{
    std::vector<int32_t> ports;
    for (int32_t port = 0; port < VIDRA_MAX_PORTS; ++port)
    {
        RendoPortCounters counters;
        if (RendoControl_GetCounters(port, &counters) && counters.decoded > 0)
            ports.push_back(port);
    }
    return ports;
}

inline RendoPortCounters CountersOf(int32_t port)
{
    RendoPortCounters counters;
    RendoControl_GetCounters(port, &counters);
    return counters;
}

// Waits until the ports' decoded and presented frames have stood still for a while: what came is shown.
inline void SettlePorts(const std::vector<int32_t>& ports)
{
    const auto sum = [&]
    {
        uint64_t total = 0;
        for (int32_t port : ports)
        {
            const RendoPortCounters c = CountersOf(port);
            total += c.decoded * 3 + c.presented;
        }
        return total;
    };
    uint64_t last = sum();
    int still = 0;
    UncountedWait(
        [&]
        {
            const uint64_t now = sum();
            still = now == last ? still + 1 : 0;
            last = now;
            return still >= 40;
        });
}

// Every port records the frames it decodes from now on.
inline void TraceFrames(const std::vector<int32_t>& ports)
{
    for (int32_t port : ports)
        RendoControl_TraceFrames(port, true);
}

// The clip frames each port decoded since TraceFrames, in its order. Frames decoded ahead and not yet
// shown are read once shown: stepOn() shows one more of every port and returns once it did (none for
// live ports, which show what they decode at once). False, with the reason, when a frame's index
// cannot be read.
inline bool TracedClipFrames(const std::vector<int32_t>& ports, const std::function<void()>& stepOn,
                             std::vector<std::vector<size_t>>* frames, std::string* error)
{
    std::vector<size_t> decoded;
    for (int32_t port : ports)
        decoded.push_back(RendoControl_TracedFrames(port).size());
    const auto shown = [&]
    {
        for (size_t i = 0; i < ports.size(); ++i)
        {
            const std::vector<RendoTracedFrame> trace = RendoControl_TracedFrames(ports[i]);
            for (size_t f = 0; f < decoded[i]; ++f)
                if (trace[f].barcode < 0)
                    return false;
        }
        return true;
    };
    // A port holds no more frames decoded ahead than its display buffer's largest.
    for (int more = 0; more <= 50 && !shown(); ++more)
        if (stepOn)
            stepOn();
    frames->clear();
    for (size_t i = 0; i < ports.size(); ++i)
    {
        RendoControl_TraceFrames(ports[i], false);
        const std::vector<RendoTracedFrame> trace = RendoControl_TracedFrames(ports[i]);
        frames->emplace_back();
        for (size_t f = 0; f < decoded[i]; ++f)
        {
            if (trace[f].barcode < 0)
            {
                *error = "port " + std::to_string(ports[i]) + ": frame " + std::to_string(f) +
                         " it decoded was never shown";
                return false;
            }
            frames->back().push_back(static_cast<size_t>(trace[f].barcode));
        }
        if (frames->back().empty())
        {
            *error = "port " + std::to_string(ports[i]) + " decoded nothing";
            return false;
        }
    }
    return true;
}

// What one port decoded in the counted run, to be decoded again bare: its clip, the clip's key frames,
// its tile's size and the clip frames in the port's order.
struct BareSource
{
    const std::vector<std::vector<uint8_t>>* clip = nullptr;
    const std::vector<bool>* keys = nullptr;
    QSize size;
    std::vector<size_t> frames;
};

// The counted bare parts: the sources' frames decoded and shown at their tile's size by the player's own
// scaler ("bare"), by the codec library's scaler ("bare-library"), and decoded only ("bare-decode"),
// each after a part that readies the decoders from the key frame before their first frame.
inline bool CountBare(const std::vector<BareSource>& sources, int workers, std::string* error)
{
    const struct
    {
        BareConvert how;
        const char* part;
        const char* setup;
    } passes[] = {{BareConvert::Own, "bare", "bare-setup"},
                  {BareConvert::Library, "bare-library", "bare-library-setup"},
                  {BareConvert::None, "bare-decode", "bare-decode-setup"}};
    size_t most = 0;
    for (const BareSource& source : sources)
        most = std::max(most, source.frames.size());
    for (const auto& pass : passes)
    {
        std::vector<std::unique_ptr<BareDecoder>> decoders;
        for (const BareSource& source : sources)
        {
            decoders.push_back(std::make_unique<BareDecoder>(*source.clip));
            if (source.clip->empty() || source.frames.empty() || !decoders.back()->Ok())
            {
                *error = "cannot decode the clips";
                return false;
            }
            decoders.back()->SetTarget(source.size.width(), source.size.height(), pass.how);
            StartAt(*decoders.back(), *source.keys, source.frames.front());
            decoders.back()->SetFrames(source.frames);
        }
        MarkPart(pass.setup);
        DecodeBare(decoders, most, std::max(1, std::min(workers, static_cast<int>(decoders.size()))));
        MarkPart(pass.part);
    }
    return true;
}

} // namespace VxBench
