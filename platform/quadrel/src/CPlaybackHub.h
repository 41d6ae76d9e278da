#pragma once
// Playback of recordings by time: a stream per handle synthesises the recorded stretch from the clip
// of its channel, stamped with the recording's own times, and hands it to one callback on a world
// thread. The callback may block; delivery waits for it.

#include <quadrel/SimWorld.h>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace QuadrelSim
{

class CPlaybackStream;

// A recorded stretch: seconds since 1970 (local), both ends included.
struct RecordedSpan
{
    int64_t start = 0;
    int64_t end = 0;
};

class CPlaybackHub
{
public:
    enum Owner
    {
        OWNER_SDK = 0,
        OWNER_FILE_SDK = 1,
    };

    static CPlaybackHub& Instance();

    // A stream of the spans (merged and ordered here) showing the clip of clipChannel; the head names
    // the recorder and its channel. -1 with *error (QDR_ERR_...) when nothing is recorded or the clip
    // cannot be read.
    int32_t Open(Owner owner, int recorderId, int channel, int clipChannel, std::vector<RecordedSpan> spans,
                 uint32_t* error);
    uint32_t SetCallback(Owner owner, int32_t handle, LiveSink callback, void* user);
    uint32_t Start(Owner owner, int32_t handle);
    uint32_t Pause(Owner owner, int32_t handle, bool pause);
    // 0..100 of the bytes delivered; 100 once the last block's callback returned.
    uint32_t Position(Owner owner, int32_t handle, uint32_t* position);
    uint32_t SetSpeed(Owner owner, int32_t handle, uint32_t kbps);
    // Returns after a callback in flight returned (unless called from that callback).
    uint32_t Close(Owner owner, int32_t handle);
    bool SourceOf(Owner owner, int32_t handle, int* deviceId, int* channel);

    // ---- control ----
    void Stall(int64_t afterBytes);
    int64_t StallAfter() const;
    void SetRate(double rate);
    double Rate() const;
    int Streams();
    void Reset();

private:
    std::shared_ptr<CPlaybackStream> Find(Owner owner, int32_t handle);

    mutable std::mutex m_mtx;
    std::map<int32_t, std::shared_ptr<CPlaybackStream>> m_mapStreams;
    int32_t m_iNextHandle = 0;
    int64_t m_iStallAfter = -1;
    double m_dRate = 8.0;
};

// Packet stamps count milliseconds of recording time from this origin (local midnight, 30 days
// before the world's clock when first asked after a reset), so all stretches stamp in one order.
int64_t PlaybackStampOrigin();

} // namespace QuadrelSim
