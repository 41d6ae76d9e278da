/*
 * Plays a device's recorded spans to a callback by repeating a media clip over the recorded time.
 * The hub turns an open request into a stream under a handle, and the caller then sets a callback
 * and starts it. Each started stream has its own thread, which takes frames from a plan, waits for
 * them on the world clock, restamps a copy and delivers it. That thread asks the hub for rate and
 * stall limit at every frame, so the hub must not hold its lock while it waits for a thread to
 * end.
 */
#include "CPlaybackHub.h"

#include "CLiveHub.h"
#include "CSimWorld.h"
#include <quadrel/Quadrel.h>
#include <quadrel/SimControl.h>
#include <vxstream/ClipBlocks.h>
#include <vxstream/VxStream.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <ctime>
#include <limits>
#include <thread>

namespace QuadrelSim
{

namespace
{
// Stands in wherever the clip's stamps give no positive distance between two blocks.
constexpr int64_t PLAY_FRAME_MS = 40;
constexpr int64_t PLAY_DAY_SECONDS = 86400;
constexpr int64_t ORIGIN_DAYS_BACK = 30;

CSimWorld& PlayWorld()
{
    return CSimWorld::Instance();
}

// Guards the origin below, where -1 means not chosen yet.
std::mutex g_originMutex;
int64_t g_originMs = -1;

int64_t PlayLocalMidnight(int64_t seconds)
{
    const time_t t = static_cast<time_t>(seconds);
    std::tm tm = {};
    localtime_r(&t, &tm);
    tm.tm_hour = 0;
    tm.tm_min = 0;
    tm.tm_sec = 0;
    // Lets mktime decide whether summer time applies at midnight, which can differ from the moment
    // passed in.
    tm.tm_isdst = -1;
    return static_cast<int64_t>(mktime(&tm));
}

// The % operator keeps the sign of the value, so -1 with modulus 10 is corrected from -1 to 9.
int64_t PlayPosMod(int64_t value, int64_t modulus)
{
    const int64_t r = value % modulus;
    return r < 0 ? r + modulus : r;
}

// Drops reversed spans, sorts the rest and joins those that overlap or touch, so no second is
// played twice. A span with equal start and end is kept and lasts one second.
std::vector<RecordedSpan> MergedSpans(std::vector<RecordedSpan> spans)
{
    spans.erase(
        std::remove_if(spans.begin(), spans.end(), [](const RecordedSpan& s) { return s.end < s.start; }),
        spans.end());
    std::sort(spans.begin(), spans.end(),
              [](const RecordedSpan& a, const RecordedSpan& b) { return a.start < b.start; });
    std::vector<RecordedSpan> out;
    for (const RecordedSpan& span : spans)
    {
        // Ends are inclusive, hence the + 1: 10-19 and 20-30 become 10-30, while 10-19 and 21-30
        // stay apart. The max keeps the longer end when a span lies inside the one before.
        if (!out.empty() && span.start <= out.back().end + 1)
            out.back().end = std::max(out.back().end, span.end);
        else
            out.push_back(span);
    }
    return out;
}
} // namespace

// Chosen at the first call and then shared by all streams until Reset, so their stamps can be
// compared. Thirty days are 2592000000 ms, which still fits an unsigned 32-bit stamp.
int64_t PlaybackStampOrigin()
{
    std::lock_guard<std::mutex> lock(g_originMutex);
    if (g_originMs < 0)
        g_originMs =
            PlayLocalMidnight(PlayWorld().Clock().Now() / 1000 - ORIGIN_DAYS_BACK * PLAY_DAY_SECONDS) * 1000;
    return g_originMs;
}

// The frames of the recorded spans in order: each span starts at the clip's key frame at or before its
// start (never before a frame already planned) and ends before the second after its end.
class CFramePlan
{
public:
    // One planned frame: the clip block to send, its recorded time in milliseconds since 1970 and
    // the time until the next block.
    struct Frame
    {
        size_t block = 0;
        int64_t recMs = 0;
        int64_t intervalMs = PLAY_FRAME_MS;
    };

    // Clip and spans are held by reference and must outlive the plan.
    CFramePlan(const vxs::ClipBlocks& clip, const std::vector<RecordedSpan>& spans)
        : m_clip(clip), m_spans(spans)
    {
    }

    // Treats the clip as repeated end to end, with loops starting at multiples of its length. The
    // clip needs at least one key block, as each span opens on one. False means that all spans are
    // used up.
    bool Next(Frame* frame)
    {
        const size_t count = m_clip.blocks.size();
        // Keeps the modulo below from dividing by zero.
        const int64_t loop = std::max<int64_t>(1, m_clip.loopMs);
        for (;;)
        {
            if (!m_bInSpan)
            {
                if (m_iSpan >= m_spans.size())
                    return false;
                const RecordedSpan& span = m_spans[m_iSpan];
                const int64_t startMs = span.start * 1000;
                // The end second is included, so a span of 100 to 109 stops before 110000 ms.
                m_iEndMs = (span.end + 1) * 1000;
                // With a loop of 10000 ms, a start at 123000 lies in the loop that began at
                // 120000.
                const int64_t loopStart = startMs - PlayPosMod(startMs, loop);
                // The key frame at or before the start, in this loop or the one before.
                bool found = false;
                // Searches backwards, so the latest fitting key wins. In that example a single key
                // at stamp 5000 would fall at 125000, too late, so the previous loop supplies it
                // at 115000.
                for (int back = 0; back < 2 && !found; ++back)
                    for (size_t i = count; i-- > 0;)
                    {
                        const int64_t at = loopStart - back * loop + m_clip.blocks[i].stamp;
                        if (m_clip.blocks[i].key && at <= startMs)
                        {
                            m_iBlock = i;
                            m_iRecMs = at;
                            found = true;
                            break;
                        }
                    }
                if (!found)
                {
                    m_iBlock = 0;
                    m_iRecMs = loopStart + m_clip.blocks[0].stamp;
                }
                // Stamps keep rising: never go back behind what was already planned.
                while (m_iRecMs <= m_iLastMs || !m_clip.blocks[m_iBlock].key)
                    Step();
                // The position is now a key frame later than anything planned. If frames up to
                // 109960 were planned and the key before the next span is at 108000, the steps
                // above moved on to a later key.
                m_bInSpan = true;
            }
            // Also passes over a span whose first usable key frame lies beyond its end; such a
            // span yields no frame.
            if (m_iRecMs >= m_iEndMs)
            {
                m_bInSpan = false;
                ++m_iSpan;
                continue;
            }
            frame->block = m_iBlock;
            frame->recMs = m_iRecMs;
            frame->intervalMs = Interval();
            m_iLastMs = m_iRecMs;
            Step();
            return true;
        }
    }

private:
    // The last block runs to the end of the loop: stamp 9960 in a loop of 10000 gives 40.
    int64_t Interval() const
    {
        const size_t count = m_clip.blocks.size();
        const size_t next = (m_iBlock + 1) % count;
        const int64_t interval =
            next == 0 ? static_cast<int64_t>(m_clip.loopMs) - m_clip.blocks[m_iBlock].stamp
                      : static_cast<int64_t>(m_clip.blocks[next].stamp) - m_clip.blocks[m_iBlock].stamp;
        return interval > 0 ? interval : PLAY_FRAME_MS;
    }
    void Step()
    {
        // The time moves before the index, because Interval measures from the current block.
        m_iRecMs += Interval();
        m_iBlock = (m_iBlock + 1) % m_clip.blocks.size();
    }

    const vxs::ClipBlocks& m_clip;
    const std::vector<RecordedSpan>& m_spans;
    size_t m_iSpan = 0;
    bool m_bInSpan = false;
    size_t m_iBlock = 0;
    int64_t m_iRecMs = 0;
    int64_t m_iEndMs = 0;
    // The lowest value, so the first span is not held back by an earlier frame.
    int64_t m_iLastMs = std::numeric_limits<int64_t>::min();
};

// One open playback. It must be owned by a shared_ptr, because Start hands its thread a reference
// to the stream itself. The mutex covers the callback, the progress and the state flags; the
// controls polled while waiting are atomics.
class CPlaybackStream : public std::enable_shared_from_this<CPlaybackStream>
{
public:
    CPlaybackStream(CPlaybackHub::Owner owner, int32_t handle, int deviceId, int channel,
                    std::vector<RecordedSpan> spans, std::shared_ptr<const vxs::ClipBlocks> clip)
        : m_owner(owner), m_iHandle(handle), m_iDevice(deviceId), m_iChannel(channel),
          m_spans(std::move(spans)), m_pClip(std::move(clip)), m_head(m_pClip->head)
    {
        vxs::StreamHead head;
        // Marks the head as a file with its source: device 3, channel 2 gives 3 * 65536 + 2 =
        // 196610. A head that cannot be read is sent as the clip has it.
        if (vxs::ReadHead(m_head.data(), m_head.size(), &head))
        {
            head.kind = vxs::KIND_FILE;
            head.sourceTag = static_cast<uint32_t>(deviceId) << 16 | static_cast<uint32_t>(channel & 0xFFFF);
            m_head = vxs::HeadBytes(head);
        }
        // Walks the whole plan once just to add up the bytes, which Position needs for its
        // percentage. Run builds a second plan from the same input and gets the same frames.
        CFramePlan plan(*m_pClip, m_spans);
        CFramePlan::Frame frame;
        while (plan.Next(&frame))
            m_iTotal += m_pClip->blocks[frame.block].bytes.size();
    }
    ~CPlaybackStream()
    {
        if (m_thread.joinable())
        {
            // The thread's own reference may be the last one, and then this runs on that thread,
            // which cannot join itself. Destroying a std::thread that is still joinable would end
            // the process.
            if (m_thread.get_id() == std::this_thread::get_id())
                m_thread.detach();
            else
                m_thread.join();
        }
    }

    CPlaybackHub::Owner Owner() const { return m_owner; }
    int DeviceId() const { return m_iDevice; }
    int Channel() const { return m_iChannel; }
    bool Empty() const { return m_iTotal == 0; }

    void SetCallback(LiveSink callback, void* user)
    {
        // Callback and user pointer change together under the lock, so Deliver never pairs one
        // with the other's predecessor.
        std::lock_guard<std::mutex> lock(m_mtx);
        m_pfnCallback = callback;
        m_pUser = user;
    }
    void Start()
    {
        std::lock_guard<std::mutex> lock(m_mtx);
        // A stream runs once; further calls do nothing, even after it has finished.
        if (m_bStarted)
            return;
        m_bStarted = true;
        // The thread keeps the stream alive while it runs: a callback may close its own handle.
        m_thread = std::thread(
            [self = shared_from_this()]
            {
                NameWorldThread("qdr-playback");
                self->Run();
            });
    }
    void Pause(bool pause)
    {
        // The flag is set before the kick, so the woken thread sees the new value. A frame already
        // waiting for its due time is still delivered before the pause holds.
        m_bPaused = pause;
        PlayWorld().Clock().Kick();
    }
    // A stalled stream reports a timeout. The cap of 99 reserves 100 for a finished thread: 500 of
    // 2000 bytes gives 25, and all bytes delivered still gives 99 until the thread is done.
    uint32_t Position(uint32_t* position)
    {
        std::lock_guard<std::mutex> lock(m_mtx);
        if (m_bStalled)
            return QDR_ERR_TIMEOUT;
        if (m_bDone || m_iTotal == 0)
            *position = 100;
        else
            *position = static_cast<uint32_t>(std::min<uint64_t>(99, m_iDelivered * 100 / m_iTotal));
        return QDR_ERR_NONE;
    }
    // A cap of 0 means none. The thread reads it after each frame, so a change works on a running
    // stream.
    void SetSpeed(uint32_t kbps) { m_uKbps = kbps; }
    // Waits for the thread, so a callback in flight has returned (unless the caller is that callback).
    void Stop()
    {
        m_bStop = true;
        PlayWorld().Clock().Kick();
        if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
            m_thread.join();
    }

private:
    bool Wait(int64_t deadline)
    {
        return PlayWorld().Clock().WaitUntil(deadline, [this] { return m_bStop.load(); });
    }
    void WaitWhilePaused()
    {
        // There is no real deadline here, so resuming or stopping is what ends the wait.
        PlayWorld().Clock().WaitUntil(std::numeric_limits<int64_t>::max(),
                                      [this] { return m_bStop.load() || !m_bPaused.load(); });
    }
    // Copies the callback under the lock and calls it outside, so the callback may itself use this
    // stream or close it.
    void Deliver(uint32_t type, uint8_t* data, uint32_t size)
    {
        LiveSink callback = nullptr;
        void* user = nullptr;
        {
            std::lock_guard<std::mutex> lock(m_mtx);
            callback = m_pfnCallback;
            user = m_pUser;
        }
        if (callback && !m_bStop)
            callback(m_iHandle, type, data, size, user);
    }

    void Run()
    {
        CWorldClock& clock = PlayWorld().Clock();
        const int64_t origin = PlaybackStampOrigin();
        // The callback gets a writable pointer, so it is given a copy.
        std::vector<uint8_t> head = m_head;
        Deliver(QDR_SYSHEAD, head.data(), static_cast<uint32_t>(head.size()));
        CFramePlan plan(*m_pClip, m_spans);
        CFramePlan::Frame frame;
        int64_t due = clock.Now();
        int64_t lastKeyStamp = -1;
        uint32_t lastKeyPacked = vxs::PACKED_TIME_NONE;
        std::vector<uint8_t> bytes;
        while (!m_bStop && plan.Next(&frame))
        {
            WaitWhilePaused();
            if (m_bStop)
                break;
            // A limit of 0 stalls before the first frame, though the head has already gone out. A
            // negative limit turns stalling off.
            const int64_t stall = CPlaybackHub::Instance().StallAfter();
            if (stall >= 0 && m_iDelivered >= static_cast<uint64_t>(stall))
            {
                {
                    std::lock_guard<std::mutex> lock(m_mtx);
                    m_bStalled = true;
                }
                Wait(std::numeric_limits<int64_t>::max()); // a broken link: nothing more comes
                break;
            }
            if (!Wait(due))
                break;
            const vxs::ClipBlock& block = m_pClip->blocks[frame.block];
            // The clip's blocks are shared with other streams, so the new stamps are written into
            // a copy.
            bytes = block.bytes;
            // Milliseconds since the shared origin, so a frame recorded one day after it gets
            // 86400000. Earlier frames are held at 0.
            const uint32_t stamp = static_cast<uint32_t>(std::max<int64_t>(0, frame.recMs - origin));
            const uint32_t packed = vxs::PackLocalTime(frame.recMs / 1000);
            // Noted before the packets are handled, so an index packet in a key block refers to
            // that same block.
            if (block.key)
            {
                lastKeyStamp = stamp;
                lastKeyPacked = packed;
            }
            for (size_t at : block.packets)
            {
                vxs::RestampPacket(bytes.data() + at, stamp, packed);
                vxs::PacketHeader header;
                // Index packets refer to the latest key frame and must follow its new stamp and
                // time. They are rewritten only once a key was seen and if the payload lies wholly
                // inside the block.
                if (lastKeyStamp >= 0 &&
                    vxs::ReadPacketHeader(bytes.data() + at, bytes.size() - at, &header) &&
                    header.type == vxs::PACKET_INDEX &&
                    at + vxs::PACKET_HEADER_SIZE + vxs::INDEX_PAYLOAD_SIZE <= bytes.size())
                {
                    uint8_t* payload = bytes.data() + at + vxs::PACKET_HEADER_SIZE;
                    vxs::Put32(payload, static_cast<uint32_t>(lastKeyStamp));
                    vxs::Put32(payload + 4, lastKeyPacked);
                }
            }
            Deliver(QDR_STREAMDATA, bytes.data(), static_cast<uint32_t>(bytes.size()));
            {
                // Counted after the callback returns, under the lock because Position reads it
                // from other threads.
                std::lock_guard<std::mutex> lock(m_mtx);
                m_iDelivered += bytes.size();
            }
            // A device sends faster than real time; a speed cap spreads the bytes out.
            const double rate = std::max(0.001, CPlaybackHub::Instance().Rate());
            // At rate 8 a 40 ms frame takes 5 ms. The lower bound on the rate avoids a division by
            // zero.
            int64_t step = static_cast<int64_t>(static_cast<double>(frame.intervalMs) / rate);
            const uint32_t kbps = m_uKbps;
            if (kbps > 0)
                step = std::max<int64_t>(step, static_cast<int64_t>(bytes.size() * 8 / kbps));
            // Bits divided by kbps are milliseconds, so 100000 bytes at 2000 kbps take 400. After
            // a pause or a slow callback the schedule may lag by at most a second, which limits
            // the burst that catches up.
            due = std::max(due + step, clock.Now() - 1000);
        }
        // Reached without a stop only when the plan has run out, so a closed stream is never
        // marked as done.
        if (!m_bStop)
        {
            std::lock_guard<std::mutex> lock(m_mtx);
            m_bDone = true;
        }
    }

    const CPlaybackHub::Owner m_owner;
    const int32_t m_iHandle;
    const int m_iDevice;
    const int m_iChannel;
    const std::vector<RecordedSpan> m_spans;
    // Must stay declared before m_head, whose initialiser reads the clip through it.
    const std::shared_ptr<const vxs::ClipBlocks> m_pClip; // shared with the world's other streams of it
    std::vector<uint8_t> m_head;                          // the clip's, marked as this recording's
    uint64_t m_iTotal = 0;

    std::mutex m_mtx; // never held during a callback
    LiveSink m_pfnCallback = nullptr;
    void* m_pUser = nullptr;
    bool m_bStarted = false;
    bool m_bDone = false;
    bool m_bStalled = false;
    uint64_t m_iDelivered = 0;
    std::atomic<bool> m_bStop{false};
    std::atomic<bool> m_bPaused{false};
    std::atomic<uint32_t> m_uKbps{0};
    std::thread m_thread;
};

CPlaybackHub& CPlaybackHub::Instance()
{
    CSimWorld::Instance();
    // Never destroyed, as the world: a player thread of the client may still ask a handle's position
    // while the process exits, and a stream's callback may be blocked in the client, so exit joins none.
    static CPlaybackHub* const pHub = new CPlaybackHub;
    return *pHub;
}

// Returns a handle, or -1 with *error set. Nothing is played until Start, so a callback can be put
// in place first.
int32_t CPlaybackHub::Open(Owner owner, int recorderId, int channel, int clipChannel,
                           std::vector<RecordedSpan> spans, uint32_t* error)
{
    spans = MergedSpans(std::move(spans));
    if (spans.empty())
    {
        *error = QDR_ERR_NOT_SUPPORTED;
        return -1;
    }
    std::shared_ptr<const vxs::ClipBlocks> clip = SharedClipBlocks(MediaClipPath(clipChannel, false));
    if (!clip)
    {
        *error = QDR_ERR_OPERATION;
        return -1;
    }
    std::lock_guard<std::mutex> lock(m_mtx);
    const int32_t handle = m_iNextHandle++;
    auto stream = std::make_shared<CPlaybackStream>(owner, handle, recorderId, channel, std::move(spans),
                                                    std::move(clip));
    // A plan without bytes is refused; the handle number is used up all the same.
    if (stream->Empty())
    {
        *error = QDR_ERR_NOT_SUPPORTED;
        return -1;
    }
    m_mapStreams[handle] = stream;
    return handle;
}

// The returned pointer keeps the stream alive even if another thread closes the handle meanwhile.
// A handle of another owner is treated like an unknown one.
std::shared_ptr<CPlaybackStream> CPlaybackHub::Find(Owner owner, int32_t handle)
{
    std::lock_guard<std::mutex> lock(m_mtx);
    auto it = m_mapStreams.find(handle);
    if (it == m_mapStreams.end() || it->second->Owner() != owner)
        return nullptr;
    return it->second;
}

uint32_t CPlaybackHub::SetCallback(Owner owner, int32_t handle, LiveSink callback, void* user)
{
    auto stream = Find(owner, handle);
    if (!stream)
        return QDR_ERR_PARAMETER;
    stream->SetCallback(callback, user);
    return QDR_ERR_NONE;
}

uint32_t CPlaybackHub::Start(Owner owner, int32_t handle)
{
    auto stream = Find(owner, handle);
    if (!stream)
        return QDR_ERR_PARAMETER;
    stream->Start();
    return QDR_ERR_NONE;
}

uint32_t CPlaybackHub::Pause(Owner owner, int32_t handle, bool pause)
{
    auto stream = Find(owner, handle);
    if (!stream)
        return QDR_ERR_PARAMETER;
    stream->Pause(pause);
    return QDR_ERR_NONE;
}

uint32_t CPlaybackHub::Position(Owner owner, int32_t handle, uint32_t* position)
{
    auto stream = Find(owner, handle);
    if (!stream)
        return QDR_ERR_PARAMETER;
    return stream->Position(position);
}

uint32_t CPlaybackHub::SetSpeed(Owner owner, int32_t handle, uint32_t kbps)
{
    auto stream = Find(owner, handle);
    if (!stream)
        return QDR_ERR_PARAMETER;
    stream->SetSpeed(kbps);
    return QDR_ERR_NONE;
}

uint32_t CPlaybackHub::Close(Owner owner, int32_t handle)
{
    std::shared_ptr<CPlaybackStream> stream;
    {
        std::lock_guard<std::mutex> lock(m_mtx);
        auto it = m_mapStreams.find(handle);
        if (it == m_mapStreams.end() || it->second->Owner() != owner)
            return QDR_ERR_PARAMETER;
        // This reference keeps the stream alive for the Stop below. Once it is out of the map, a
        // second Close on the handle gets QDR_ERR_PARAMETER.
        stream = it->second;
        m_mapStreams.erase(it);
    }
    // Outside the hub's lock: the callback in flight may call the hub.
    stream->Stop();
    return QDR_ERR_NONE;
}

bool CPlaybackHub::SourceOf(Owner owner, int32_t handle, int* deviceId, int* channel)
{
    auto stream = Find(owner, handle);
    if (!stream)
        return false;
    *deviceId = stream->DeviceId();
    *channel = stream->Channel();
    return true;
}

void CPlaybackHub::Stall(int64_t afterBytes)
{
    std::lock_guard<std::mutex> lock(m_mtx);
    m_iStallAfter = afterBytes;
}

// Called by the stream threads for every frame. Joining one of them with this lock held would
// therefore deadlock.
int64_t CPlaybackHub::StallAfter() const
{
    std::lock_guard<std::mutex> lock(m_mtx);
    return m_iStallAfter;
}

void CPlaybackHub::SetRate(double rate)
{
    std::lock_guard<std::mutex> lock(m_mtx);
    // A rate of zero or less restores the default of 8.
    m_dRate = rate > 0 ? rate : 8.0;
}

double CPlaybackHub::Rate() const
{
    std::lock_guard<std::mutex> lock(m_mtx);
    return m_dRate;
}

int CPlaybackHub::Streams()
{
    std::lock_guard<std::mutex> lock(m_mtx);
    // Streams that have played to the end still count until they are closed.
    return static_cast<int>(m_mapStreams.size());
}

void CPlaybackHub::Reset()
{
    std::map<int32_t, std::shared_ptr<CPlaybackStream>> streams;
    {
        std::lock_guard<std::mutex> lock(m_mtx);
        // Taking the whole map out under the lock lets the streams be stopped without it.
        streams.swap(m_mapStreams);
        m_iStallAfter = -1;
        m_dRate = 8.0;
    }
    for (auto& entry : streams)
        entry.second->Stop();
    // The origin is cleared after the streams were stopped, because a starting thread reads it.
    // The next playback then picks a new one from the clock.
    std::lock_guard<std::mutex> lock(g_originMutex);
    g_originMs = -1;
}

} // namespace QuadrelSim
