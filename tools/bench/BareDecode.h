#pragma once
// Bare libavcodec beside a player: the recorded clips' video packets, one decoder per stream as the
// player has, and the process's CPU time to compare the two by.

#include <vxfeed/CClipFeeder.h>
#include <vxstream/CStreamReader.h>

#include "CYuvScaler.h"

extern "C"
{
#include <libavcodec/avcodec.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <dirent.h>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <sched.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace VxBench
{

// Process totals: CPU time, page faults, and the switches of threads that waited or were preempted.
struct Usage
{
    double cpu = 0;
    long faults = 0;
    long waits = 0;
    long preempts = 0;
};

inline Usage UsageNow()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                       static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    return {cpu, usage.ru_minflt + usage.ru_majflt, usage.ru_nvcsw, usage.ru_nivcsw};
}

// Each thread's CPU seconds so far, summed by thread name; the GUI (main) thread as "gui". Read from the
// kernel's per-thread times, at its clock-tick grain. Threads that ended meanwhile are lost to it, so a
// stretch is measured while its threads run.
using ThreadTimes = std::map<std::string, double>;

inline ThreadTimes ThreadTimesNow()
{
    ThreadTimes times;
    const double tick = static_cast<double>(sysconf(_SC_CLK_TCK));
    const std::string self = std::to_string(getpid());
    DIR* dir = opendir("/proc/self/task");
    if (!dir)
        return times;
    while (const dirent* entry = readdir(dir))
    {
        const std::string tid = entry->d_name;
        if (tid == "." || tid == "..")
            continue;
        std::ifstream statFile("/proc/self/task/" + tid + "/stat");
        std::string stat;
        std::getline(statFile, stat);
        const size_t close = stat.rfind(')'); // the name may hold spaces and brackets
        const size_t open = stat.find('(');
        if (close == std::string::npos || open == std::string::npos)
            continue;
        // After the name: the state and 10 more fields, then utime and stime.
        std::istringstream rest(stat.substr(close + 2));
        std::string field;
        for (int i = 0; i < 11; ++i)
            rest >> field;
        unsigned long long user = 0, system = 0;
        if (!(rest >> user >> system))
            continue;
        const std::string name = tid == self ? "gui" : stat.substr(open + 1, close - open - 1);
        times[name] += static_cast<double>(user + system) / tick;
    }
    closedir(dir);
    return times;
}

// A stretch's CPU time by thread name, the simulated world's threads (named with worldPrefix) summed
// apart from the program's own. total is the process's CPU time over the stretch: what no named thread
// took (threads that ended meanwhile) counts as the program's.
struct CpuSplit
{
    double world = 0;
    double own = 0;
    ThreadTimes byName; // the stretch's seconds per name
};

inline CpuSplit SplitCpu(const ThreadTimes& before, const ThreadTimes& after, double total,
                         const std::string& worldPrefix)
{
    CpuSplit split;
    for (const auto& [name, seconds] : after)
    {
        const auto it = before.find(name);
        const double spent = std::max(0.0, seconds - (it == before.end() ? 0.0 : it->second));
        split.byName[name] = spent;
        if (name.rfind(worldPrefix, 0) == 0)
            split.world += spent;
    }
    split.own = std::max(0.0, total - split.world);
    return split;
}

// "cpu_threads name=seconds ..." over the named threads that took time, busiest first, and the shares
// of the reference's time of the decode workers, the GUI thread and the rest of the program.
inline void PrintCpuSplit(const CpuSplit& split, const char* decodeName, double reference)
{
    std::vector<std::pair<std::string, double>> names(split.byName.begin(), split.byName.end());
    std::sort(names.begin(), names.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::printf("cpu_threads");
    for (const auto& [name, seconds] : names)
        if (seconds >= 0.005)
            std::printf(" %s=%.2fs", name.c_str(), seconds);
    std::printf("\n");
    const auto of = [&](const std::string& name)
    {
        const auto it = split.byName.find(name);
        return it == split.byName.end() ? 0.0 : it->second;
    };
    const double decode = of(decodeName);
    const double gui = of("gui");
    const double other = std::max(0.0, split.own - decode - gui);
    const double base = std::max(reference, 1e-6);
    std::printf("cpu_world=%.2fs cpu_own=%.2fs (decode=%.2fs gui=%.2fs other=%.2fs); over_paced_bare "
                "decode=%.3f gui=%.3f other=%.3f\n",
                split.world, split.own, decode, gui, other, decode / base, gui / base, other / base);
}

// The process's resident memory now and its peak so far, in megabytes.
inline double StatusMegabytes(const char* key)
{
    std::ifstream status("/proc/self/status");
    const std::string prefix = std::string(key) + ":";
    for (std::string line; std::getline(status, line);)
        if (line.rfind(prefix, 0) == 0)
            return std::atof(line.c_str() + prefix.size()) / 1024.0;
    return 0;
}
inline double ResidentMegabytes()
{
    return StatusMegabytes("VmRSS");
}
inline double PeakResidentMegabytes()
{
    return StatusMegabytes("VmHWM");
}
inline int ThreadCount()
{
    return static_cast<int>(StatusMegabytes("Threads") * 1024.0 + 0.5);
}

// keys, when given, tells which of them are key frames.
inline std::vector<std::vector<uint8_t>> VideoPackets(const std::string& path,
                                                      std::vector<bool>* keys = nullptr)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    vxs::CStreamReader reader(bytes.size() + 1024);
    reader.Feed(bytes.data(), bytes.size());
    std::vector<std::vector<uint8_t>> packets;
    vxs::StreamItem item;
    while (reader.Next(&item))
        if (item.kind == vxs::StreamItem::Packet &&
            (item.packet.type == vxs::PACKET_KEY || item.packet.type == vxs::PACKET_DELTA))
        {
            std::vector<uint8_t> p(item.payload, item.payload + item.packet.length);
            p.resize(p.size() + AV_INPUT_BUFFER_PADDING_SIZE, 0);
            packets.push_back(std::move(p));
            if (keys)
                keys->push_back(item.packet.type == vxs::PACKET_KEY);
        }
    return packets;
}

// How a bare decoder shows each frame it decoded.
enum class BareConvert
{
    None,    // decoded only
    Own,     // converted and scaled to RGB32 at the target size by the player's own bilinear scaler
    Library, // the same by the codec library's general scaler (fast bilinear)
};

// Bare libavcodec: one decoder per port as the player has, the same frames, taken in turns across
// the ports as they arrive live, so both sides pay for many streams sharing the caches.
class BareDecoder
{
public:
    explicit BareDecoder(const std::vector<std::vector<uint8_t>>& clip) : m_clip(clip)
    {
        const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_H264);
        m_ctx = avcodec_alloc_context3(codec);
        m_ctx->thread_count = 1;
        m_ok = avcodec_open2(m_ctx, codec, nullptr) >= 0;
        m_packet = av_packet_alloc();
        m_frame = av_frame_alloc();
    }
    ~BareDecoder()
    {
        sws_freeContext(m_sws);
        av_frame_free(&m_frame);
        av_packet_free(&m_packet);
        avcodec_free_context(&m_ctx);
    }
    bool Ok() const { return m_ok; }
    // Every decoded frame is converted to RGB32 at this size too, as a client showing it must; an
    // empty size or BareConvert::None decodes only.
    void SetTarget(int width, int height, BareConvert how = BareConvert::Library)
    {
        m_width = width;
        m_height = height;
        m_convert = how;
        m_picture.assign(
            static_cast<size_t>(std::max(width, 0)) * static_cast<size_t>(std::max(height, 0)) * 4, 0);
    }
    // DecodeFrame(i) decodes the clip's frame offset + i.
    void SetOffset(size_t offset) { m_offset = offset; }
    // Or, once given, the clip's frame frames[i]: the very frames a port decoded, in its order.
    void SetFrames(std::vector<size_t> frames)
    {
        m_frames = std::move(frames);
        m_listed = true;
    }
    // How many frames DecodeFrame takes: those listed, else any number.
    size_t Length() const { return m_listed ? m_frames.size() : std::numeric_limits<size_t>::max(); }
    void DecodeFrame(size_t i)
    {
        const size_t index = m_listed ? m_frames[i] : m_offset + i;
        const std::vector<uint8_t>& p = m_clip[index % m_clip.size()];
        m_packet->data = const_cast<uint8_t*>(p.data());
        m_packet->size = static_cast<int>(p.size() - AV_INPUT_BUFFER_PADDING_SIZE);
        avcodec_send_packet(m_ctx, m_packet);
        while (avcodec_receive_frame(m_ctx, m_frame) == 0)
        {
            if (m_width > 0 && m_height > 0 && m_convert != BareConvert::None)
                Convert();
            av_frame_unref(m_frame);
        }
    }

private:
    void Convert()
    {
        // As the player does: its own scaler where it takes the frame, else the general one.
        if (m_convert == BareConvert::Own && m_frame->format == AV_PIX_FMT_YUV420P &&
            (m_frame->width != m_width || m_frame->height != m_height) && rendo::CYuvScaler::Available() &&
            m_scaler.Prepare(m_frame->width, m_frame->height, m_width, m_height))
        {
            const uint8_t* planes[3] = {m_frame->data[0], m_frame->data[1], m_frame->data[2]};
            m_scaler.Scale(planes, m_frame->linesize, m_picture.data(), m_width * 4);
            return;
        }
        m_sws = sws_getCachedContext(m_sws, m_frame->width, m_frame->height,
                                     static_cast<AVPixelFormat>(m_frame->format), m_width, m_height,
                                     AV_PIX_FMT_BGRA, SWS_FAST_BILINEAR, nullptr, nullptr, nullptr);
        if (!m_sws)
            return;
        uint8_t* out[1] = {m_picture.data()};
        const int stride[1] = {m_width * 4};
        sws_scale(m_sws, m_frame->data, m_frame->linesize, 0, m_frame->height, out, stride);
    }

    const std::vector<std::vector<uint8_t>>& m_clip;
    SwsContext* m_sws = nullptr;
    rendo::CYuvScaler m_scaler;
    BareConvert m_convert = BareConvert::Library;
    size_t m_offset = 0;
    std::vector<size_t> m_frames;
    bool m_listed = false;
    int m_width = 0;
    int m_height = 0;
    std::vector<uint8_t> m_picture;
    AVCodecContext* m_ctx = nullptr;
    AVPacket* m_packet = nullptr;
    AVFrame* m_frame = nullptr;
    bool m_ok = false;
};

// Readies the decoder to go on from the clip's frame first (DecodeFrame(0) decodes it), as a player
// that has played up to there: the frames from the key frame before it are decoded (and converted)
// first.
inline void StartAt(BareDecoder& decoder, const std::vector<bool>& keys, size_t first)
{
    const size_t n = keys.size();
    if (n == 0)
        return;
    first %= n;
    // At least one frame before it, so that what a first frame sets up is not counted with the rest.
    size_t key = (first + n - 1) % n;
    while (!keys[key] && key != first)
        key = (key + n - 1) % n;
    const size_t before = (first + n - key) % n == 0 ? n : (first + n - key) % n;
    decoder.SetOffset(key);
    for (size_t i = 0; i < before; ++i)
        decoder.DecodeFrame(i);
    decoder.SetOffset(first);
}

// The cores this process may run on.
inline int AllowedCores()
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    sched_getaffinity(0, sizeof(allowed), &allowed);
    return std::max(1, CPU_COUNT(&allowed));
}

// Frames [0, frames) of every decoder (as many as it lists, when fewer), the decoders dealt round to the
// workers and taken frame by frame across them, as live streams arrive.
inline void DecodeBare(std::vector<std::unique_ptr<BareDecoder>>& decoders, size_t frames, int workers)
{
    std::vector<std::thread> threads;
    const size_t count = decoders.size();
    for (int w = 0; w < workers; ++w)
        threads.emplace_back(
            [&, w]
            {
                for (size_t frame = 0; frame < frames; ++frame)
                    for (size_t i = static_cast<size_t>(w); i < count; i += static_cast<size_t>(workers))
                        if (frame < decoders[i]->Length())
                            decoders[i]->DecodeFrame(frame);
            });
    for (std::thread& t : threads)
        t.join();
}

// The bare decoders fed on the feeder's timetable: each port's frame arrives once a frame interval with
// its group, and an idle worker is woken once for a group, which it decodes whole. The fewest wake-ups a
// decoder of live streams can have: the least that the pace costs. Returns the process CPU seconds the
// stretch took.
inline double PacedBareCpu(std::vector<std::unique_ptr<BareDecoder>>& decoders, size_t firstFrame,
                           size_t frames, int workers)
{
    struct Port
    {
        size_t next = 0;    // the next frame to decode
        size_t arrived = 0; // frames arrived so far
        bool busy = false;  // queued or being decoded: one worker at a time
    };
    const size_t count = decoders.size();
    std::vector<Port> ports(count);
    for (Port& port : ports)
        port.next = port.arrived = firstFrame;
    std::mutex mutex;
    std::condition_variable cv;
    std::deque<size_t> ready;
    bool done = false;
    const Usage before = UsageNow();
    std::vector<std::thread> threads;
    for (int w = 0; w < workers; ++w)
        threads.emplace_back(
            [&]
            {
                std::unique_lock<std::mutex> lock(mutex);
                for (;;)
                {
                    cv.wait(lock, [&] { return done || !ready.empty(); });
                    if (ready.empty())
                        return;
                    const size_t i = ready.front();
                    ready.pop_front();
                    Port& port = ports[i];
                    while (port.next < port.arrived)
                    {
                        const size_t frame = port.next++;
                        lock.unlock();
                        decoders[i]->DecodeFrame(frame);
                        lock.lock();
                    }
                    port.busy = false;
                }
            });
    const size_t groups = CClipFeeder::Groups(count);
    const auto start = std::chrono::steady_clock::now();
    for (size_t tick = 0; tick < frames; ++tick)
        for (size_t i = 0; i < count;)
        {
            const size_t group = CClipFeeder::GroupOf(i, count);
            std::this_thread::sleep_until(CClipFeeder::Due(start, tick, group, groups));
            {
                std::lock_guard<std::mutex> lock(mutex);
                for (; i < count && CClipFeeder::GroupOf(i, count) == group; ++i)
                {
                    ++ports[i].arrived;
                    if (!std::exchange(ports[i].busy, true))
                        ready.push_back(i);
                }
            }
            cv.notify_one();
        }
    {
        std::lock_guard<std::mutex> lock(mutex);
        done = true;
    }
    cv.notify_all();
    for (std::thread& t : threads)
        t.join();
    return UsageNow().cpu - before.cpu;
}

} // namespace VxBench
