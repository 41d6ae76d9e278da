#pragma once
// Live streams, PTZ state and voice talks of the world. A producer per (device, channel, stream,
// zero channel) loops its clip, stamped from the world clock, and serves every viewer of that key:
// real plays of the SDK and the stream-media client's players alike. One world thread (the ticker)
// sends every producer's blocks.

#include <quadrel/Quadrel.h>
#include <quadrel/SimWorld.h>

#include <array>
#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace vxs
{
struct ClipBlocks;
}

namespace QuadrelSim
{

// The blocks of a media clip, shared by every stream of the world that plays it while any does: 64
// cameras showing four clips hold four copies, not 64. Null when the clip cannot be read.
std::shared_ptr<const vxs::ClipBlocks> SharedClipBlocks(const std::string& path);

class CLiveProducer;
class CLiveTicker;

class CLiveHub
{
public:
    static CLiveHub& Instance();
    CLiveHub();
    ~CLiveHub();

    // ---- real play ----
    int32_t StartPlay(int32_t userId, int channel, bool subStream, bool zeroChannel,
                      QDR_REALDATA_CALLBACK callback, void* user, uint32_t* error);
    uint32_t StopPlay(int32_t handle, bool zeroChannel);
    uint32_t MakeKeyFrame(int32_t userId, int channel, bool subStream, bool zeroChannel);
    // The stream-media client's viewers: checked by device id, no login.
    int32_t Attach(int deviceId, int channel, bool subStream, bool zeroChannel, LiveSink sink, void* user,
                   uint32_t* error);
    void Detach(int32_t token);

    // ---- PTZ ----
    // Whether a PTZ call may run; the device of the login on success (the mechanics are CPtzModel's).
    uint32_t Ptz(int32_t userId, int channel, int* deviceId = nullptr);
    bool SetPtzSupported(int deviceId, bool supported);

    // ---- work state ----
    // Adds what the device's channels do now: recording from the record index at world time, links
    // from the open real plays, and the injected signal losses and bit rates.
    void OverlayWorkState(int deviceId, QDR_WORKSTATE_V30* state);
    bool SetChannelWork(int deviceId, int channel, bool signalLost, int64_t bitRate);

    // ---- voice talk ----
    int32_t StartVoice(int32_t userId, QDR_VOICEDATA_CALLBACK callback, void* user, uint32_t* error);
    uint32_t StopVoice(int32_t handle);
    int VoiceTalks();

    // ---- control ----
    void Silence(int64_t ms);
    bool ChangeHead(int deviceId);
    void SetSplit(int pieces);
    void Stall(bool stalled);
    int Producers();
    int Viewers();
    // Ends every producer and talk (a world reset).
    void Reset();

    // For the producers.
    bool IsSilent();
    int SplitPieces() const { return m_iSplit; }

private:
    using Key = std::tuple<int, int, bool, bool>;
    struct Talk
    {
        int32_t handle = -1;
        QDR_VOICEDATA_CALLBACK callback = nullptr;
        void* user = nullptr;
        std::thread thread;
        std::atomic<bool> stop{false};
    };

    int32_t Subscribe(const Key& key, int32_t handle, LiveSink sink, void* user, uint32_t* error);
    void Unsubscribe(int32_t handle);
    void RunTalk(Talk* talk);

    std::unique_ptr<CLiveTicker> m_pTicker; // outlives the producers' map
    std::mutex m_mtx;
    std::map<Key, std::shared_ptr<CLiveProducer>> m_mapProducers;
    std::map<int32_t, Key> m_mapViewers; // handle or token -> producer
    int32_t m_iNextHandle = 0;
    int64_t m_iSilentUntil = 0;
    std::atomic<int> m_iSplit{1};
    std::atomic<bool> m_bStalled{false};
    std::set<int> m_setNoPtz;
    struct ChannelWork
    {
        bool signalLost = false;
        int64_t bitRate = -1;
    };
    std::map<std::pair<int, int>, ChannelWork> m_mapWork; // (device, channel)
    std::map<int32_t, std::unique_ptr<Talk>> m_mapTalks;
    int32_t m_iNextTalk = 0;
};

} // namespace QuadrelSim
