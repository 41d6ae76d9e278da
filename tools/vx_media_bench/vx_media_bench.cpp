// Feeds N live ports from the test clips into offscreen tiles for a while, then decodes the same
// packets with bare libavcodec in the same run, and prints the ratio of process CPU time, the lowest
// frame rate of a tile and the frames dropped. With --paced a third half decodes them bare once more,
// fed as the live ports were: what waiting for frames to arrive costs, with no player at all.
#include "bench/BareDecode.h"
#include "vxfeed/CClipFeeder.h"
#include <rendo/Rendo.h>
#include <rendo/RendoControl.h>
#include <rendo/VideoSurface.h>

#include <QImage>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <sched.h>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <utility>
#include <vector>

namespace
{

using VxBench::BareDecoder;
using VxBench::PacedBareCpu;
using VxBench::Usage;
using VxBench::UsageNow;
using VxBench::VideoPackets;

// Holds the defaults of a run. ParseOptions overwrites them and then checks the ranges; an empty
// media is filled in by main with the folder beside the executable.
struct Options
{
    int ports = 64;
    std::string profile = "sub";
    int seconds = 20;
    int tileWidth = 240;
    int tileHeight = 135;
    // When false, a missed target still exits with 0; the verdict is printed either way.
    bool check = true;
    bool perPort = false; // counters of every port too
    bool paced = false;   // the bare decode fed at the live pace as well
    std::string media;
};

// Takes pictures in place of a widget and counts them; the frame rates come from that count. main
// keeps ownership and registers a raw pointer, so a tile has to live until its token is
// unregistered.
class OffscreenTile : public IVidraSurface
{
public:
    explicit OffscreenTile(QSize size) : m_size(size) {}
    QSize TargetSize() const override { return m_size; }
    bool IsVisible() const override { return true; }
    void Present(const QImage& image) override
    {
        m_last = image; // holds the picture as a widget would until its next repaint
        ++m_presents;
    }
    uint64_t Presents() const { return m_presents.load(); }

private:
    QSize m_size;
    QImage m_last;
    // Atomic because main reads the count while the ports are still playing.
    std::atomic<uint64_t> m_presents{0};
};

// The value is looked up before `&& ++i` steps over it; i is at least 1, so the increment is
// always true and only moves the index. A value missing at the end reads as an empty string, which
// becomes 0 for --ports and --seconds and fails the range check at the end. An unknown option
// fails at once.
bool ParseOptions(int argc, char** argv, Options* o)
{
    for (int i = 1; i < argc; ++i)
    {
        const std::string key = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : "";
        if (key == "--no-check")
            o->check = false;
        else if (key == "--per-port")
            o->perPort = true;
        else if (key == "--paced")
            o->paced = true;
        else if (key == "--ports" && ++i)
            o->ports = std::atoi(value);
        else if (key == "--profile" && ++i)
            o->profile = value;
        else if (key == "--seconds" && ++i)
            o->seconds = std::atoi(value);
        else if (key == "--media" && ++i)
            o->media = value;
        else if (key == "--tile" && ++i)
        {
            // Both numbers have to be read: 240x135 yields 2, while 240 alone yields 1 and is
            // refused.
            if (std::sscanf(value, "%dx%d", &o->tileWidth, &o->tileHeight) != 2)
                return false;
        }
        else
            return false;
    }
    // A tile size of 0 is accepted, unlike 0 ports or seconds: with a width of 0 main passes no
    // window to Vidra_Play.
    return o->ports > 0 && o->ports <= VIDRA_MAX_PORTS && o->seconds > 0 &&
           (o->profile == "sub" || o->profile == "main") && o->tileWidth >= 0 && o->tileHeight >= 0;
}

// Returns the folder with its trailing slash, so /opt/vx/vx_media_bench gives /opt/vx/. If the
// link cannot be read the string is empty, rfind returns npos, npos + 1 wraps to 0 and the result
// is empty, which makes the media path relative to the working directory.
std::string ExeDir()
{
    char path[4096] = {};
    // readlink adds no terminator, so the string is built from the returned length.
    const ssize_t n = readlink("/proc/self/exe", path, sizeof(path) - 1);
    std::string dir(path, n > 0 ? static_cast<size_t>(n) : 0);
    return dir.substr(0, dir.rfind('/') + 1);
}

} // namespace

// The player runs first and is shut down completely before the bare decode starts, because both
// are measured as CPU time of this one process. Exits with 0 when the targets are met or not
// checked, 1 when they are missed and 2 when the run could not be set up.
int main(int argc, char** argv)
{
    Options o;
    if (!ParseOptions(argc, argv, &o))
    {
        std::fprintf(stderr,
                     "usage: vx_media_bench [--ports N] [--profile sub|main] [--seconds S] [--tile WxH] "
                     "[--media DIR] [--no-check] [--per-port] [--paced]\n");
        return 2;
    }
    if (o.media.empty())
        o.media = ExeDir() + "media";
    std::vector<std::string> paths;
    for (const char* variant : {"A", "B", "C", "D"})
        paths.push_back(o.media + "/" + variant + "_" + o.profile + ".vxs");
    CClipFeeder feeder;
    std::string error;
    if (!feeder.Load(paths, &error))
    {
        std::fprintf(stderr, "vx_media_bench: %s\n", error.c_str());
        return 2;
    }
    RendoControl_SetSoundSink(RendoSoundSink::Counting);

    std::vector<std::unique_ptr<OffscreenTile>> tiles;
    std::vector<uintptr_t> tokens;
    std::vector<int32_t> ports;
    for (int i = 0; i < o.ports; ++i)
    {
        int32_t port = -1;
        tiles.push_back(std::make_unique<OffscreenTile>(QSize(o.tileWidth, o.tileHeight)));
        tokens.push_back(VidraSurface_Register(tiles.back().get()));
        // Clips are dealt out in turn: with four of them, port 5 gets clip 1. The bare decoders
        // below use the same remainder, so both sides decode the same mix.
        const std::vector<uint8_t>& head = feeder.Head(static_cast<size_t>(i) % feeder.Clips());
        // The chain stops at the first call that fails, so the error printed below belongs to that
        // step.
        if (!Vidra_GetPort(&port) || !Vidra_SetStreamOpenMode(port, VIDRA_STREAM_REALTIME) ||
            !Vidra_OpenStream(port, head.data(), static_cast<uint32_t>(head.size()), 2 * 1024 * 1024) ||
            !Vidra_Play(port, o.tileWidth > 0 ? reinterpret_cast<void*>(tokens.back()) : nullptr))
        {
            std::fprintf(stderr, "vx_media_bench: cannot open port %d (error %d)\n", i,
                         Vidra_GetLastError(port));
            return 2;
        }
        // Ports are kept in tile order; the per-port lines rely on ports[i] and tiles[i] belonging
        // together.
        ports.push_back(port);
    }

    // One second to settle, then the measured stretch.
    feeder.Start(ports);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    std::vector<uint64_t> startPresents;
    for (const auto& tile : tiles)
        startPresents.push_back(tile->Presents());
    // The port counters run from the opening of the port, so what was dropped while settling is
    // summed here and taken off later.
    uint64_t startDropped = 0;
    for (int32_t port : ports)
    {
        RendoPortCounters c;
        RendoControl_GetCounters(port, &c);
        startDropped += c.dropped;
    }
    const uint64_t startRefused = feeder.Refused();
    const Usage usage0 = UsageNow();
    const auto wall0 = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(o.seconds));
    const Usage usage1 = UsageNow();
    const double cpuPlayer = usage1.cpu - usage0.cpu;
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
    // The slowest tile decides, not the average. Over 20 seconds, 490 pictures make 24.5 a second,
    // just enough for the target below.
    double minFps = 1e9;
    for (size_t i = 0; i < tiles.size(); ++i)
        minFps = std::min(minFps, static_cast<double>(tiles[i]->Presents() - startPresents[i]) / wall);
    // The decoded, presented and dropped figures are the port's totals including the settling
    // second; only the tile figure covers the measured stretch alone.
    if (o.perPort)
        for (size_t i = 0; i < ports.size(); ++i)
        {
            RendoPortCounters c;
            RendoControl_GetCounters(ports[i], &c);
            std::printf("port %d decoded=%llu presented=%llu dropped=%llu tile=%llu\n", ports[i],
                        (unsigned long long)c.decoded, (unsigned long long)c.presented,
                        (unsigned long long)c.dropped,
                        (unsigned long long)(tiles[i]->Presents() - startPresents[i]));
        }
    // Frames the feeder could not hand over count as dropped too, next to those the ports report.
    uint64_t dropped = feeder.Refused() - startRefused;
    for (int32_t port : ports)
    {
        RendoPortCounters c;
        RendoControl_GetCounters(port, &c);
        dropped += c.dropped;
    }
    dropped -= startDropped;
    // Feeding ends before the ports are closed, so nothing is sent to a port that has been freed.
    feeder.Stop();
    for (int32_t port : ports)
    {
        Vidra_Stop(port);
        Vidra_CloseStream(port);
        Vidra_FreePort(port);
    }
    // Tokens go only after their ports have stopped, while the tiles still exist.
    for (uintptr_t token : tokens)
        VidraSurface_Unregister(token);

    // The same number of frames, bare, spread over as many threads as cores are allowed.
    std::vector<std::vector<std::vector<uint8_t>>> clips;
    for (const std::string& path : paths)
        clips.push_back(VideoPackets(path));
    // Uses the measured time rather than the requested seconds, at 25 frames a second and rounded:
    // 20.1 s gives 502.5 + 0.5, so 503 frames.
    const size_t framesPerPort = static_cast<size_t>(wall * 25.0 + 0.5);
    std::vector<std::unique_ptr<BareDecoder>> decoders;
    for (int i = 0; i < o.ports; ++i)
    {
        // Reading the clips and opening the decoders happens before usage2 is taken, so neither
        // counts as decoding time.
        decoders.push_back(std::make_unique<BareDecoder>(clips[static_cast<size_t>(i) % clips.size()]));
        if (!decoders.back()->Ok())
            return 2;
    }
    // More workers than decoders would have nothing to do.
    const int workers = std::min(VxBench::AllowedCores(), o.ports);
    const Usage usage2 = UsageNow();
    VxBench::DecodeBare(decoders, framesPerPort, workers);
    const Usage usage3 = UsageNow();
    const double cpuBare = usage3.cpu - usage2.cpu;
    // The floor of 1e-6 keeps the division defined if no CPU time was registered. A player at 11 s
    // against 10 s bare gives 1.1.
    const double ratio = cpuPlayer / std::max(cpuBare, 1e-6);
    // The workers stop when the queue is empty: the last group's frames are decoded before they end.
    const double cpuPaced = o.paced ? PacedBareCpu(decoders, framesPerPort, framesPerPort, workers) : 0;

    std::printf("ports=%d profile=%s seconds=%d tile=%dx%d frames_per_port=%zu\n", o.ports, o.profile.c_str(),
                o.seconds, o.tileWidth, o.tileHeight, framesPerPort);
    std::printf("cpu_player=%.2fs cpu_bare=%.2fs\n", cpuPlayer, cpuBare);
    std::printf(
        "player: page_faults=%ld waits=%ld preempted=%ld; bare: page_faults=%ld waits=%ld preempted=%ld\n",
        usage1.faults - usage0.faults, usage1.waits - usage0.waits, usage1.preempts - usage0.preempts,
        usage3.faults - usage2.faults, usage3.waits - usage2.waits, usage3.preempts - usage2.preempts);
    if (o.paced)
        std::printf("cpu_paced_bare=%.2fs paced_bare/bare=%.3f player/paced_bare=%.3f\n", cpuPaced,
                    cpuPaced / std::max(cpuBare, 1e-6), cpuPlayer / std::max(cpuPaced, 1e-6));
    std::printf("ratio=%.3f min_fps=%.2f dropped=%llu\n", ratio, minFps,
                static_cast<unsigned long long>(dropped));
    // All three have to hold at once; a single dropped frame is enough to miss.
    const bool met = ratio <= 1.20 && minFps >= 24.5 && dropped == 0;
    std::printf("targets ratio<=1.20 min_fps>=24.5 dropped=0: %s\n", met ? "met" : "NOT met");
    std::fflush(stdout);
    return met || !o.check ? 0 : 1;
}
