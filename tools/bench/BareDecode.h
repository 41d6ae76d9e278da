#pragma once
// Bare libavcodec beside a player: the recorded clips' video packets, one decoder per stream as the
// player has, and the process's CPU time to compare the two by.

#include <vxfeed/CClipFeeder.h>
#include <vxstream/CStreamReader.h>

extern "C"
{
#include <libavcodec/avcodec.h>
}

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <dirent.h>
#include <fstream>
#include <iterator>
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

// The CPU seconds so far of the player's decode workers and of the GUI (main) thread; the rest of the
// process is its total less these. Read from the kernel's per-thread times, at its clock-tick grain.
struct ThreadSplit
{
    double decode = 0;
    double gui = 0;
};

inline ThreadSplit ThreadSplitNow(const char* decodeName)
{
    ThreadSplit split;
    const double tick = static_cast<double>(sysconf(_SC_CLK_TCK));
    const std::string self = std::to_string(getpid());
    DIR* dir = opendir("/proc/self/task");
    if (!dir)
        return split;
    while (const dirent* entry = readdir(dir))
    {
        const std::string tid = entry->d_name;
        if (tid == "." || tid == "..")
            continue;
        std::ifstream statFile("/proc/self/task/" + tid + "/stat");
        std::string stat;
        std::getline(statFile, stat);
        const size_t close = stat.rfind(')'); // the name may hold spaces and brackets
        std::ifstream commFile("/proc/self/task/" + tid + "/comm");
        std::string comm;
        std::getline(commFile, comm);
        if (close == std::string::npos)
            continue;
        // After the name: the state and 10 more fields, then utime and stime.
        std::istringstream rest(stat.substr(close + 2));
        std::string field;
        for (int i = 0; i < 11; ++i)
            rest >> field;
        unsigned long long user = 0, system = 0;
        if (!(rest >> user >> system))
            continue;
        const double seconds = static_cast<double>(user + system) / tick;
        if (tid == self)
            split.gui += seconds;
        else if (comm == decodeName)
            split.decode += seconds;
    }
    closedir(dir);
    return split;
}

// A stretch's CPU time split between the decode workers, the GUI thread and the rest of the process, in
// seconds and in shares of the bare decode's time: where a ratio over the bare decode comes from.
inline void PrintSplit(const ThreadSplit& before, const ThreadSplit& after, double total, double bare)
{
    const double decode = after.decode - before.decode;
    const double gui = after.gui - before.gui;
    const double other = std::max(0.0, total - decode - gui);
    const double base = std::max(bare, 1e-6);
    std::printf("cpu_split decode=%.2fs gui=%.2fs other=%.2fs; over_bare decode=%.3f gui=%.3f other=%.3f\n",
                decode, gui, other, decode / base, gui / base, other / base);
}

inline std::vector<std::vector<uint8_t>> VideoPackets(const std::string& path)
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
        }
    return packets;
}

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
        av_frame_free(&m_frame);
        av_packet_free(&m_packet);
        avcodec_free_context(&m_ctx);
    }
    bool Ok() const { return m_ok; }
    void DecodeFrame(size_t i)
    {
        const std::vector<uint8_t>& p = m_clip[i % m_clip.size()];
        m_packet->data = const_cast<uint8_t*>(p.data());
        m_packet->size = static_cast<int>(p.size() - AV_INPUT_BUFFER_PADDING_SIZE);
        avcodec_send_packet(m_ctx, m_packet);
        while (avcodec_receive_frame(m_ctx, m_frame) == 0)
            av_frame_unref(m_frame);
    }

private:
    const std::vector<std::vector<uint8_t>>& m_clip;
    AVCodecContext* m_ctx = nullptr;
    AVPacket* m_packet = nullptr;
    AVFrame* m_frame = nullptr;
    bool m_ok = false;
};

// The cores this process may run on.
inline int AllowedCores()
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    sched_getaffinity(0, sizeof(allowed), &allowed);
    return std::max(1, CPU_COUNT(&allowed));
}

// Frames [0, frames) of every decoder, the decoders dealt round to the workers and taken frame by frame
// across them, as live streams arrive.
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
