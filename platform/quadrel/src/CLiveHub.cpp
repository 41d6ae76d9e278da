/*
 * Sends looping media clips to live viewers and silent audio to voice talks. Viewers of the same
 * device, channel and stream kind share one producer, made for the first of them and dropped after
 * the last; one ticker thread calls the producers when their blocks fall due, and each block is
 * restamped, given its padding packets and passed to the viewers' callbacks. The hub's mutex
 * guards its tables only, so waits for a callback in flight are made outside it. Voice talks run
 * on a thread of their own each, paced by the same world clock.
 */
#include "CLiveHub.h"

#include "CPtzModel.h"
#include "CRecordIndex.h"
#include "CSimWorld.h"
#include <quadrel/SimControl.h>
#include <vxstream/CameraView.h>
#include <vxstream/ClipBlocks.h>
#include <vxstream/VxStream.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <mutex>

namespace QuadrelSim
{

namespace
{
constexpr int64_t FRAME_MS = 40;
constexpr int64_t MAX_LAG_MS = 1000;       // a producer further behind skips ahead instead of bursting
constexpr uint32_t TALK_FRAME_BYTES = 320; // 40 ms of 8-kHz G.711

} // namespace

// Loads a clip once for everyone who uses it at the same time. The table holds weak pointers, so a
// clip is freed with its last user and loaded again on the next request. The lock is held while
// loading, so two first callers do not load it twice. Null means the file could not be loaded;
// nothing is kept of that, and the next call tries again.
std::shared_ptr<const vxs::ClipBlocks> SharedClipBlocks(const std::string& path)
{
    static std::mutex mutex;
    static std::map<std::string, std::weak_ptr<const vxs::ClipBlocks>> clips;
    std::lock_guard<std::mutex> lock(mutex);
    if (std::shared_ptr<const vxs::ClipBlocks> clip = clips[path].lock())
        return clip;
    auto clip = std::make_shared<vxs::ClipBlocks>();
    std::string problem;
    if (!vxs::LoadClipBlocks(path, clip.get(), &problem))
        return nullptr;
    clips[path] = clip;
    return clip;
}

// One looping source shared by its viewers. Delivery holds m_mtxDeliver, so removing a viewer waits
// for a callback in flight (the lock is re-entrant: a viewer may stop itself from its callback).
// Its schedule (m_iNext, the clip position, the stamp) is the ticker's: set before it joins, then only
// touched from the ticker's thread.
class CLiveProducer
{
public:
    // The clip must not be null: its head is copied here. m_pClip is declared before m_head and
    // therefore set first.
    CLiveProducer(int deviceId, int channel, bool zeroChannel, std::shared_ptr<const vxs::ClipBlocks> clip)
        : m_iDevice(deviceId), m_iChannel(channel), m_bZero(zeroChannel), m_pClip(std::move(clip)),
          m_head(m_pClip->head)
    {
    }

    void Add(int32_t handle, LiveSink sink, void* user)
    {
        std::lock_guard<std::recursive_mutex> lock(m_mtxDeliver);
        // The viewer joins with its head unsent, so Deliver gives it the stream head before its
        // first block.
        m_viewers.push_back({handle, sink, user, false});
    }
    // True when no viewer is left.
    bool Remove(int32_t handle)
    {
        std::lock_guard<std::recursive_mutex> lock(m_mtxDeliver);
        m_viewers.erase(std::remove_if(m_viewers.begin(), m_viewers.end(),
                                       [handle](const Viewer& v) { return v.handle == handle; }),
                        m_viewers.end());
        return m_viewers.empty();
    }
    // Only leaves a note: the position belongs to the ticker's thread, which makes the jump at the
    // next Tick. Several requests before that count as one.
    void JumpToKeyFrame() { m_bJump = true; }
    // Raises the profile serial in the stream head and has every viewer get the head again before
    // its next block. Should the head not parse, the old bytes are sent again unchanged.
    void NewHead()
    {
        std::lock_guard<std::recursive_mutex> lock(m_mtxDeliver);
        vxs::StreamHead head;
        if (vxs::ReadHead(m_head.data(), m_head.size(), &head))
        {
            ++head.profileSerial;
            m_head = vxs::HeadBytes(head);
        }
        for (Viewer& viewer : m_viewers)
            viewer.headSent = false;
    }
    int DeviceId() const { return m_iDevice; }

    int64_t Next() const { return m_iNext; }
    void StartAt(int64_t first) { m_iNext = first; }
    // The block due now goes out, and the next one is scheduled.
    void Tick()
    {
        // One reading of the clock serves the whole block: lag, time stamp and camera view all
        // refer to the same moment.
        const int64_t now = World().Clock().Now();
        // Example: at 5030 with the block due at 3000 the lag is 2030, which is 50 whole frames,
        // so the due time moves to 5000. The clip position does not move with it: the missed time
        // is dropped, not the pictures.
        if (now - m_iNext > MAX_LAG_MS)
            m_iNext +=
                (now - m_iNext) / FRAME_MS * FRAME_MS; // whole frames: the device's clock keeps its phase
        const size_t count = m_pClip->blocks.size();
        if (m_bJump.exchange(false))
        {
            // The search starts behind the current block, goes round the end of the clip and tries
            // the current one last. In a clip of 100 blocks with key blocks at 0 and 50, position
            // 10 jumps to 50 and position 60 to 0. Without a key block the position stays.
            for (size_t step = 1; step <= count; ++step)
                if (m_pClip->blocks[(m_uPos + step) % count].key)
                {
                    m_uPos = (m_uPos + step) % count;
                    break;
                }
        }
        const vxs::ClipBlock& block = m_pClip->blocks[m_uPos];
        const size_t following = (m_uPos + 1) % count;
        // A block lasts until the stamp of the next one, and the last block until the end of the
        // loop: with loopMs 4000 and a last stamp of 3960 that is 40 ms.
        const int64_t interval = following == 0
                                     ? static_cast<int64_t>(m_pClip->loopMs) - block.stamp
                                     : static_cast<int64_t>(m_pClip->blocks[following].stamp) - block.stamp;
        // Moved on before the early return below. A silent producer left at its old due time would
        // count as due on every pass, and the ticker would spin. The fallback for a gap of zero or
        // less serves the same end.
        m_iNext += interval > 0 ? interval : FRAME_MS;
        if (CLiveHub::Instance().IsSilent() || !World().IsLiveSourceUp(m_iDevice, m_iChannel, m_bZero))
            return; // nothing goes out; the clip stands still, as a stalled device's would
        // The clip is shared and constant, so stamps are written into this producer's own copy.
        m_bytes = block.bytes;
        const uint32_t packed = vxs::PackLocalTime(now / 1000);
        // Each offset marks a packet within the block, and all packets of one block get the same
        // stamp. It counts on across the loop, where the clip's own stamps would start over.
        for (size_t at : block.packets)
            vxs::RestampPacket(m_bytes.data() + at, m_uStamp, packed);
        m_prefix.clear();
        // The caption goes with every key frame, so a viewer that joins or skips ahead has it at once.
        if (block.key)
            vxs::AppendCaptionPacket(m_prefix, World().LiveCaption(m_iDevice, m_iChannel, m_bZero), m_uStamp,
                                     packed);
        // A turned or zoomed camera says where it looks before every frame, and once more when it is
        // home again.
        const vxs::CameraView view =
            m_bZero ? vxs::CameraView() : CPtzModel::Instance().View(m_iDevice, m_iChannel, now);
        if (!view.IsHome() || !(view == m_lastView))
            vxs::AppendViewPacket(m_prefix, view, m_uStamp, packed);
        // Kept so that the return to the home view is noticed: the first home view differs from
        // the turned one and is sent, the second equals it and is not.
        m_lastView = view;
        // So do picture levels away from the middle: the camera's own adjustment shows in what it sends.
        const vxs::PictureLevels levels = World().LiveLevels(m_iDevice, m_iChannel, m_bZero);
        if (!levels.IsMiddle() || !(levels == m_lastLevels))
            vxs::AppendLevelsPacket(m_prefix, levels, m_uStamp, packed);
        m_lastLevels = levels;
        // Joined before delivery, so that splitting into pieces covers padding and block as one
        // run of bytes.
        m_bytes.insert(m_bytes.begin(), m_prefix.begin(), m_prefix.end());
        Deliver(m_bytes);
        // Advances only for blocks that went out: after a silence or a skipped lag the stamps
        // continue without a gap.
        m_uStamp += static_cast<uint32_t>(interval > 0 ? interval : FRAME_MS);
        m_uPos = following;
    }

private:
    struct Viewer
    {
        int32_t handle;
        LiveSink sink;
        void* user;
        bool headSent;
    };

    // Hands the bytes to each viewer, in one or more pieces, with the stream head first where it
    // is still owed. Callbacks run inside this loop and may add or remove viewers, so the loop
    // goes over a list of handles taken beforehand and keeps no iterator across a callback. A
    // viewer added meanwhile starts with the next block.
    void Deliver(std::vector<uint8_t>& bytes)
    {
        std::lock_guard<std::recursive_mutex> lock(m_mtxDeliver);
        std::vector<int32_t> handles;
        for (const Viewer& viewer : m_viewers)
            handles.push_back(viewer.handle);
        const size_t pieces = static_cast<size_t>(std::max(1, CLiveHub::Instance().SplitPieces()));
        for (int32_t handle : handles)
        {
            // A callback may have removed viewers (itself included): look each one up afresh.
            auto it = std::find_if(m_viewers.begin(), m_viewers.end(),
                                   [handle](const Viewer& v) { return v.handle == handle; });
            if (it == m_viewers.end())
                continue;
            // A copy, because the callback may erase the entry that it points to.
            const Viewer viewer = *it;
            if (!viewer.headSent)
            {
                // Marked before the callback: afterwards the iterator may no longer be valid.
                it->headSent = true;
                std::vector<uint8_t> head = m_head;
                viewer.sink(handle, QDR_SYSHEAD, head.data(), static_cast<uint32_t>(head.size()),
                            viewer.user);
            }
            // Rounded up, so there are never more pieces than asked for: 1000 bytes in 3 pieces go
            // out as 334, 334 and 332. Three bytes in 5 pieces make three calls of one byte.
            const size_t piece = (bytes.size() + pieces - 1) / pieces;
            for (size_t at = 0; at < bytes.size(); at += piece)
            {
                // Asked again before each piece, so that a viewer that stops itself during one
                // piece does not get the rest of the block.
                if (std::none_of(m_viewers.begin(), m_viewers.end(),
                                 [handle](const Viewer& v) { return v.handle == handle; }))
                    break;
                viewer.sink(handle, QDR_STREAMDATA, bytes.data() + at,
                            static_cast<uint32_t>(std::min(piece, bytes.size() - at)), viewer.user);
            }
        }
    }

    const int m_iDevice;
    const int m_iChannel;
    const bool m_bZero;
    const std::shared_ptr<const vxs::ClipBlocks> m_pClip;
    std::vector<uint8_t> m_head; // the clip's, or a new one after NewHead
    std::recursive_mutex m_mtxDeliver;
    std::vector<Viewer> m_viewers;
    // Atomic because requests set it from other threads while the ticker's thread takes it.
    std::atomic<bool> m_bJump{false};
    int64_t m_iNext = 0;
    size_t m_uPos = 0;
    uint32_t m_uStamp = 0;
    // A member, so its memory is used again from block to block.
    std::vector<uint8_t> m_bytes;
    std::vector<uint8_t> m_prefix; // padding in front of the block: caption, view
    vxs::CameraView m_lastView;
    vxs::PictureLevels m_lastLevels;
};

// Every producer's blocks go out from one world thread, each device's channels on the device's frame
// clock, as a recorder's come from one encoder: one wake-up serves every channel of a device, where a
// thread per channel at its own phase woke 25 times a second each, and so did the players it fed.
// Devices keep apart by a quarter frame, so that not every player of the world decodes at once.
class CLiveTicker
{
public:
    ~CLiveTicker()
    {
        // The flag is set before the kick, so the woken thread sees it and leaves its loop. A
        // thread cannot join itself, hence the comparison of ids.
        m_bStop = true;
        World().Clock().Kick();
        if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
            m_thread.join();
        else if (m_thread.joinable())
            m_thread.detach();
    }

    // Gives the producer its first due time and puts it on the list; the thread is started with
    // the first producer. The due time must be set before the list is touched, since the ticker
    // reads it from then on.
    void Add(const std::shared_ptr<CLiveProducer>& producer)
    {
        // The first block waits for the device's next frame tick.
        const int64_t phase = (producer->DeviceId() % 4 + 4) % 4 * FRAME_MS / 4;
        const int64_t now = World().Clock().Now();
        // Rounds up to the device's next frame tick. Device 5 has phase 10; at 1003 that gives
        // (1003 - 10 + 39) / 40 = 25 whole frames, so 1000 + 10 = 1010. Channels of one device
        // thus fall due together.
        producer->StartAt((now - phase + FRAME_MS - 1) / FRAME_MS * FRAME_MS + phase);
        {
            std::lock_guard<std::mutex> lock(m_mtx);
            m_producers.push_back(producer);
            if (!m_thread.joinable())
                m_thread = std::thread(
                    [this]
                    {
                        NameWorldThread("qdr-live");
                        Run();
                    });
        }
        // The thread may be asleep until a later block of another producer; flag and kick make it
        // work out the earliest due time again.
        m_bChanged = true;
        World().Clock().Kick();
    }

    // No block of the producer goes out once this returns, unless it is called from a delivery.
    void Remove(const CLiveProducer* producer)
    {
        std::shared_ptr<CLiveProducer> gone; // let go of outside the lock
        std::unique_lock<std::mutex> lock(m_mtx);
        auto it = std::find_if(m_producers.begin(), m_producers.end(),
                               [producer](const auto& p) { return p.get() == producer; });
        if (it != m_producers.end())
        {
            gone = std::move(*it);
            m_producers.erase(it);
        }
        // The ticker's own thread must not wait here: it would be waiting for the delivery it is
        // itself in the middle of.
        if (std::this_thread::get_id() != m_thread.get_id())
            m_cvIdle.wait(lock, [&] { return m_pInFlight != producer; });
    }

private:
    // Sleeps until the earliest due time, then ticks each producer that is due. The list's lock is
    // let go while sleeping and while ticking, so producers can join and leave at both times. All
    // producers share this thread, so a callback that takes long holds up the blocks of every
    // other one.
    void Run()
    {
        CWorldClock& clock = World().Clock();
        std::unique_lock<std::mutex> lock(m_mtx);
        while (!m_bStop)
        {
            // With no producers this stays at the maximum, and the thread sleeps until Add or the
            // destructor wakes it.
            int64_t earliest = std::numeric_limits<int64_t>::max();
            for (const auto& producer : m_producers)
                earliest = std::min(earliest, producer->Next());
            // Cleared under the lock, after the scan. Add sets the flag after it has put its
            // producer on the list, so one that this scan missed raises the flag again and ends
            // the wait.
            m_bChanged = false;
            lock.unlock();
            const bool due =
                clock.WaitUntil(earliest, [this] { return m_bStop.load() || m_bChanged.load(); });
            lock.lock();
            if (!due)
                continue;
            const int64_t now = clock.Now();
            // Shared pointers keep the producers of this pass alive while the lock is released for
            // their ticks.
            std::vector<std::shared_ptr<CLiveProducer>> pass;
            for (const auto& producer : m_producers)
                if (producer->Next() <= now)
                    pass.push_back(producer);
            for (const auto& producer : pass)
            {
                // One removed by an earlier delivery of this pass stays quiet.
                if (m_bStop ||
                    std::find(m_producers.begin(), m_producers.end(), producer) == m_producers.end())
                    continue;
                // Set before the lock is released, so that a Remove coming in during the tick sees
                // it and waits.
                m_pInFlight = producer.get();
                lock.unlock();
                producer->Tick();
                lock.lock();
                m_pInFlight = nullptr;
                m_cvIdle.notify_all();
            }
        }
    }

    std::mutex m_mtx;
    std::condition_variable m_cvIdle;
    std::vector<std::shared_ptr<CLiveProducer>> m_producers;
    const CLiveProducer* m_pInFlight = nullptr;
    std::thread m_thread;
    std::atomic<bool> m_bStop{false};
    std::atomic<bool> m_bChanged{false};
};

CLiveHub& CLiveHub::Instance()
{
    // The world is made first, so it outlives the hub and its ticker.
    CSimWorld::Instance();
    static CLiveHub hub;
    return hub;
}

CLiveHub::CLiveHub() : m_pTicker(std::make_unique<CLiveTicker>()) {}

// The ticker goes first, while the tables its callbacks may reach still exist.
CLiveHub::~CLiveHub()
{
    m_pTicker.reset(); // no block goes out while the rest goes
}

// ---- real play --------------------------------------------------------------------------------

int32_t CLiveHub::StartPlay(int32_t userId, int channel, bool subStream, bool zeroChannel,
                            QDR_REALDATA_CALLBACK callback, void* user, uint32_t* error)
{
    int deviceId = -1;
    // The login and channel are checked before the silence, so a bad request gets its own error at
    // once and does not wait for the time-out.
    if ((*error = World().LiveSource(userId, channel, zeroChannel, true, &deviceId)) != QDR_ERR_NONE)
        return -1;
    if (IsSilent())
    {
        // A silent world answers no stream request: the caller waits out its connect time-out.
        World().Sleep(World().ConnectTimeout());
        *error = QDR_ERR_TIMEOUT;
        return -1;
    }
    int32_t handle = -1;
    {
        std::lock_guard<std::mutex> lock(m_mtx);
        handle = m_iNextHandle++;
    }
    // A zero channel is filed as a sub stream whatever was asked for, so both kinds of request
    // share one producer.
    return Subscribe(Key{deviceId, channel, subStream || zeroChannel, zeroChannel}, handle, callback, user,
                     error);
}

// The way in for viewers without a login: the device is named directly. Tokens come from the same
// counter as play handles, because both are kept in one viewer table and must not collide.
int32_t CLiveHub::Attach(int deviceId, int channel, bool subStream, bool zeroChannel, LiveSink sink,
                         void* user, uint32_t* error)
{
    if ((*error = World().LiveSourceOf(deviceId, channel, zeroChannel)) != QDR_ERR_NONE)
        return -1;
    if (IsSilent())
    {
        World().Sleep(World().ConnectTimeout());
        *error = QDR_ERR_TIMEOUT;
        return -1;
    }
    int32_t token = -1;
    {
        std::lock_guard<std::mutex> lock(m_mtx);
        token = m_iNextHandle++;
    }
    return Subscribe(Key{deviceId, channel, subStream || zeroChannel, zeroChannel}, token, sink, user, error);
}

// Adds a viewer to the producer of its key, making the producer if it is the first. The hub's lock
// is held throughout, so two first viewers of one key cannot make two producers. If the clip
// cannot be loaded, nothing is entered and the handle is simply not used.
int32_t CLiveHub::Subscribe(const Key& key, int32_t handle, LiveSink sink, void* user, uint32_t* error)
{
    std::lock_guard<std::mutex> lock(m_mtx);
    auto it = m_mapProducers.find(key);
    if (it == m_mapProducers.end())
    {
        // The clip depends on channel and stream kind, not on the device, so devices playing the
        // same channel share one clip in memory.
        std::shared_ptr<const vxs::ClipBlocks> clip =
            SharedClipBlocks(MediaClipPath(std::get<1>(key), std::get<2>(key)));
        if (!clip)
        {
            *error = QDR_ERR_OPERATION;
            return -1;
        }
        auto producer = std::make_shared<CLiveProducer>(std::get<0>(key), std::get<1>(key), std::get<3>(key),
                                                        std::move(clip));
        m_pTicker->Add(producer);
        it = m_mapProducers.emplace(key, producer).first;
    }
    it->second->Add(handle, sink, user);
    m_mapViewers[handle] = key;
    return handle;
}

uint32_t CLiveHub::StopPlay(int32_t handle, bool zeroChannel)
{
    {
        std::lock_guard<std::mutex> lock(m_mtx);
        // A handle is taken only by the kind of stop that fits its start: one for a zero channel
        // is refused here unless zeroChannel is set.
        auto it = m_mapViewers.find(handle);
        if (it == m_mapViewers.end() || std::get<3>(it->second) != zeroChannel)
            return QDR_ERR_PARAMETER;
    }
    Unsubscribe(handle);
    return QDR_ERR_NONE;
}

void CLiveHub::Detach(int32_t token)
{
    Unsubscribe(token);
}

// Takes a viewer out in three steps: its entry under the hub's lock, then its callback at the
// producer, then the producer itself if nobody is left. An unknown handle is ignored, which also
// covers one stopped by another thread just before.
void CLiveHub::Unsubscribe(int32_t handle)
{
    std::shared_ptr<CLiveProducer> producer;
    Key key;
    {
        std::lock_guard<std::mutex> lock(m_mtx);
        auto it = m_mapViewers.find(handle);
        if (it == m_mapViewers.end())
            return;
        key = it->second;
        m_mapViewers.erase(it);
        auto found = m_mapProducers.find(key);
        if (found == m_mapProducers.end())
            return;
        producer = found->second;
    }
    // Outside the hub's lock: this waits for a delivery in flight, whose callback may call the hub.
    const bool empty = producer->Remove(handle);
    if (!empty)
        return;
    {
        std::lock_guard<std::mutex> lock(m_mtx);
        // The lock was open in the meantime: the producer may have been replaced after a Reset, or
        // a new viewer may have joined it. Only the same producer, with no viewer entered for its
        // key, is dropped.
        auto found = m_mapProducers.find(key);
        if (found == m_mapProducers.end() || found->second != producer)
            return;
        const bool viewed = std::any_of(m_mapViewers.begin(), m_mapViewers.end(),
                                        [&key](const auto& entry) { return entry.second == key; });
        if (viewed)
            return;
        m_mapProducers.erase(found);
    }
    // Called without the hub's lock, since it can wait for a tick whose callbacks use the hub. The
    // pointer is already null while the hub's destructor is ending the ticker.
    if (m_pTicker)
        m_pTicker->Remove(producer.get());
}

uint32_t CLiveHub::MakeKeyFrame(int32_t userId, int channel, bool subStream, bool zeroChannel)
{
    int deviceId = -1;
    if (const uint32_t error = World().LiveSource(userId, channel, zeroChannel, false, &deviceId))
        return error;
    std::lock_guard<std::mutex> lock(m_mtx);
    auto it = m_mapProducers.find(Key{deviceId, channel, subStream || zeroChannel, zeroChannel});
    // Without a viewer there is no producer to move, and the request still succeeds.
    if (it != m_mapProducers.end())
        it->second->JumpToKeyFrame();
    return QDR_ERR_NONE;
}

// ---- PTZ --------------------------------------------------------------------------------------

uint32_t CLiveHub::Ptz(int32_t userId, int channel, int* deviceId)
{
    int device = -1;
    if (const uint32_t error = World().LiveSource(userId, channel, false, true, &device))
        return error;
    // Filled in before the support check, so the caller learns the device even when PTZ is
    // refused.
    if (deviceId)
        *deviceId = device;
    std::lock_guard<std::mutex> lock(m_mtx);
    return m_setNoPtz.count(device) ? QDR_ERR_NOT_SUPPORTED : QDR_ERR_NONE;
}

bool CLiveHub::SetPtzSupported(int deviceId, bool supported)
{
    DeviceSetup setup;
    if (!World().GetDevice(deviceId, &setup))
        return false;
    std::lock_guard<std::mutex> lock(m_mtx);
    // The set lists the devices without PTZ, so a device that was never set counts as supported.
    if (supported)
        m_setNoPtz.erase(deviceId);
    else
        m_setNoPtz.insert(deviceId);
    return true;
}

// ---- work state -------------------------------------------------------------------------------

void CLiveHub::OverlayWorkState(int deviceId, QDR_WORKSTATE_V30* state)
{
    DeviceSetup setup;
    if (!World().GetDevice(deviceId, &setup))
        return;
    const int64_t nowSeconds = World().Clock().Now() / 1000;
    // Maps a channel number to its record: with a start channel of 1, channel 3 is index 2.
    // Numbers outside the 64 records give null.
    auto record = [&](int channel) -> QDR_CHANNEL_STATE_V30*
    {
        const int index = channel - setup.startChannel;
        return index >= 0 && index < 64 ? &state->channels[index] : nullptr;
    };
    for (int channel = setup.startChannel; channel < setup.startChannel + 64; ++channel)
    {
        QDR_CHANNEL_STATE_V30* c = record(channel);
        // A channel without a bit rate keeps the record status it came with. This reads the rate
        // from before the overrides below, so a rate forced to 0 does not stop the record status
        // from being worked out.
        if (!c || !c->bitRate)
            continue;
        const RecordKey key{deviceId, channel, 0};
        // A channel is recording when its index has a file for the present second.
        c->recordStatus = CRecordIndex::Instance().Files(key, nowSeconds, nowSeconds).empty() ? 0 : 1;
    }
    std::lock_guard<std::mutex> lock(m_mtx);
    // Main and sub stream viewers both add to the count already there; zero channels have no
    // record here and are left out.
    for (const auto& [handle, key] : m_mapViewers)
        if (std::get<0>(key) == deviceId && !std::get<3>(key))
            if (QDR_CHANNEL_STATE_V30* c = record(std::get<1>(key)))
                ++c->linkCount;
    for (const auto& [where, work] : m_mapWork)
    {
        if (where.first != deviceId)
            continue;
        if (QDR_CHANNEL_STATE_V30* c = record(where.second))
        {
            // The override can only report a lost signal, not bring one back; a negative bit rate
            // leaves the rate as it was.
            if (work.signalLost)
                c->signalStatus = 1;
            if (work.bitRate >= 0)
                c->bitRate = static_cast<uint32_t>(work.bitRate);
        }
    }
}

bool CLiveHub::SetChannelWork(int deviceId, int channel, bool signalLost, int64_t bitRate)
{
    DeviceSetup setup;
    if (!World().GetDevice(deviceId, &setup))
        return false;
    std::lock_guard<std::mutex> lock(m_mtx);
    m_mapWork[{deviceId, channel}] = ChannelWork{signalLost, bitRate};
    return true;
}

// ---- voice talk -------------------------------------------------------------------------------

int32_t CLiveHub::StartVoice(int32_t userId, QDR_VOICEDATA_CALLBACK callback, void* user, uint32_t* error)
{
    int deviceId = -1;
    if ((*error = World().TalkSource(userId, &deviceId)) != QDR_ERR_NONE)
        return -1;
    // Held until the talk is in the table: a callback that stops its own talk at once waits here
    // and then finds its handle.
    std::lock_guard<std::mutex> lock(m_mtx);
    auto talk = std::make_unique<Talk>();
    talk->handle = m_iNextTalk++;
    talk->callback = callback;
    talk->user = user;
    Talk* raw = talk.get();
    talk->thread = std::thread(
        [this, raw]
        {
            NameWorldThread("qdr-talk");
            RunTalk(raw);
        });
    m_mapTalks.emplace(raw->handle, std::move(talk));
    return raw->handle;
}

void CLiveHub::RunTalk(Talk* talk)
{
    CWorldClock& clock = World().Clock();
    int64_t next = clock.Now();
    std::vector<char> frame(TALK_FRAME_BYTES, static_cast<char>(0xFF)); // µ-law silence
    while (!talk->stop)
    {
        // Counted from the previous due time, so the time a callback takes does not slow the
        // stream down. 8000 samples a second at one byte each make 320 bytes in 40 ms.
        next += FRAME_MS;
        if (!clock.WaitUntil(next, [talk] { return talk->stop.load(); }))
            break;
        if (talk->callback)
            talk->callback(talk->handle, frame.data(), TALK_FRAME_BYTES, 1, talk->user);
    }
}

uint32_t CLiveHub::StopVoice(int32_t handle)
{
    // Moved out of the table under the lock, but stopped and waited for outside it, since the
    // talk's callback may itself call the hub.
    std::unique_ptr<Talk> talk;
    {
        std::lock_guard<std::mutex> lock(m_mtx);
        auto it = m_mapTalks.find(handle);
        if (it == m_mapTalks.end())
            return QDR_ERR_PARAMETER;
        talk = std::move(it->second);
        m_mapTalks.erase(it);
    }
    talk->stop = true;
    World().Clock().Kick();
    if (talk->thread.get_id() == std::this_thread::get_id())
        talk->thread.detach(); // stopped from its own callback: it ends when the callback returns
    else
        talk->thread.join();
    return QDR_ERR_NONE;
}

int CLiveHub::VoiceTalks()
{
    std::lock_guard<std::mutex> lock(m_mtx);
    return static_cast<int>(m_mapTalks.size());
}

// ---- control ----------------------------------------------------------------------------------

void CLiveHub::Silence(int64_t ms)
{
    std::lock_guard<std::mutex> lock(m_mtx);
    // Replaces an earlier end time, so Silence(0) ends a silence. At 10000, Silence(3000) lasts up
    // to but not including 13000.
    m_iSilentUntil = World().Clock().Now() + ms;
}

// Takes the hub's lock, which is not re-entrant, so it must not be called with that lock held. A
// stall has no end time and needs no look at the clock.
bool CLiveHub::IsSilent()
{
    if (m_bStalled)
        return true;
    std::lock_guard<std::mutex> lock(m_mtx);
    return World().Clock().Now() < m_iSilentUntil;
}

// Reaches the device's producers of all channels and stream kinds. False means nobody is watching
// the device, so no head was changed.
bool CLiveHub::ChangeHead(int deviceId)
{
    std::lock_guard<std::mutex> lock(m_mtx);
    bool any = false;
    for (auto& entry : m_mapProducers)
        if (entry.second->DeviceId() == deviceId)
        {
            entry.second->NewHead();
            any = true;
        }
    return any;
}

void CLiveHub::SetSplit(int pieces)
{
    // At least one piece: Deliver divides by this number.
    m_iSplit = std::max(1, pieces);
}

void CLiveHub::Stall(bool stalled)
{
    m_bStalled = stalled;
}

int CLiveHub::Producers()
{
    std::lock_guard<std::mutex> lock(m_mtx);
    return static_cast<int>(m_mapProducers.size());
}

int CLiveHub::Viewers()
{
    std::lock_guard<std::mutex> lock(m_mtx);
    return static_cast<int>(m_mapViewers.size());
}

// Ends all plays and talks and puts the controls back to their defaults. The tables are swapped
// out under the lock and emptied outside it, because both waits below can be for callbacks that
// call the hub. The handle counters run on, so a handle from before the reset does not hit a later
// play.
void CLiveHub::Reset()
{
    CPtzModel::Instance().Reset();
    std::map<Key, std::shared_ptr<CLiveProducer>> producers;
    std::map<int32_t, std::unique_ptr<Talk>> talks;
    {
        std::lock_guard<std::mutex> lock(m_mtx);
        producers.swap(m_mapProducers);
        talks.swap(m_mapTalks);
        m_mapViewers.clear();
        m_iSilentUntil = 0;
        m_setNoPtz.clear();
        m_mapWork.clear();
    }
    m_iSplit = 1;
    m_bStalled = false;
    for (auto& entry : producers)
        if (m_pTicker)
            m_pTicker->Remove(entry.second.get());
    for (auto& entry : talks)
    {
        // Stop flag first, then the kick: the talk's thread wakes from its wait, sees the flag and
        // ends, so the join does not sit out the rest of a frame.
        entry.second->stop = true;
        World().Clock().Kick();
        if (entry.second->thread.joinable())
            entry.second->thread.join();
    }
}

} // namespace QuadrelSim
