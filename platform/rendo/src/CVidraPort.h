#pragma once
// One player port: its input (a ring for streams, the file for files), its turns on the shared decode
// workers, the queue of decoded frames and the presentation to the display callback and the surface.

#include "CDecodePool.h"
#include "CFrameRenderer.h"
#include "CInputRing.h"
#include "CSoundOutput.h"
#include "rendo/Rendo.h"
#include "rendo/RendoControl.h"
#include <vxstream/CStreamIndex.h>
#include <vxstream/CStreamReader.h>
#include <vxstream/CameraView.h>

#include <QRect>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct AVBufferRef;
struct AVCodecContext;
struct AVFrame;
struct AVPacket;

namespace rendo
{

class CVidraPort : public CDecodePool::Task, public std::enable_shared_from_this<CVidraPort>
{
public:
    explicit CVidraPort(int32_t port);
    ~CVidraPort() override;
    CVidraPort(const CVidraPort&) = delete;
    CVidraPort& operator=(const CVidraPort&) = delete;

    // Freed: stops playing now, though calls in flight may still hold the object.
    void Retire();
    int32_t LastError() const { return m_lastError.load(); }
    void SetError(int32_t error) { m_lastError = error; }

    bool SetStreamOpenMode(int32_t mode);
    bool OpenStream(const uint8_t* header, uint32_t length, uint32_t bufferSize);
    bool OpenFile(const char* path);
    bool Close(bool file); // CloseStream / CloseFile
    bool InputData(const uint8_t* data, uint32_t length);
    bool WaitInputRoom(uint32_t length, uint32_t timeoutMs);
    bool ResetSourceBuffer();
    uint32_t SourceBufferRemain() const;

    bool SetFileEndCallback(VIDRA_FILE_END_CB callback, void* user);
    bool GetFileTimeEx(uint32_t* start, uint32_t* end, uint32_t* third);
    uint32_t GetFileTime();
    float GetPlayPos();
    bool SetPlayPos(float position);

    bool Play(uintptr_t token);
    bool Stop();
    bool Pause(bool pause);
    bool Speed(int step);
    bool OneByOne();
    bool ThrowBFrameNum(uint32_t count);
    bool SetDisplayBuf(uint32_t frames);
    bool RefreshPlay();
    uint32_t GetPlayedTime();
    uint32_t GetSpecialData();
    bool GetPictureSize(int32_t* width, int32_t* height);
    bool SetDisplayRegion(const VIDRA_RECT* rect, bool enable);
    bool SetDisplayCallBack(VIDRA_DISPLAY_CB callback);
    bool RegisterDrawFun(VIDRA_DRAW_CB callback, void* user);

    RendoPortCounters Counters();
    void ResetCounters();
    void TraceFrames(bool on);
    std::vector<RendoTracedFrame> TracedFrames();

private:
    using Clock = std::chrono::steady_clock;
    enum class Source
    {
        None,
        Stream,
        File,
    };
    struct Queued
    {
        AVFrame* frame;
        uint32_t stamp;
        uint32_t packedTime;
        std::chrono::steady_clock::time_point arrived; // live: when the block that ended it came
    };

    bool StartThread();
    bool StopThread(); // false when called from the port's own turn (it stops after the turn)
    void Wake();
    CDecodePool::Clock::time_point RunTurn() override;
    bool ReadMore();                  // turn: more bytes into the reader; false at the end of a file
    bool DecodeNext(bool* sourceEnd); // turn: one item
    void DecodeVideo(const vxs::StreamItem& item);
    void DecodeAudio(const vxs::StreamItem& item);
    // The decoded picture as the camera's view shows it: a new frame, and the decoded one goes back
    // to the spares; the decoded one itself when the view cannot be drawn.
    AVFrame* Viewed(AVFrame* decoded);
    AVFrame* Leveled(AVFrame* decoded);
    // A new frame of the decoded one's format and size (with its stamp), or null.
    AVFrame* NewFrameLike(const AVFrame* decoded);
    bool OpenDecoder();
    void CloseDecoder();
    void ClearQueue();
    // Closing: the decoder, the frames, the input and the index go to the releaser; the port is left
    // as if they had been freed.
    void ReleaseSourceLater();
    void Present(Queued& queued);
    Clock::time_point DueOf(uint32_t stamp) const;
    // The frame of that stamp is due at; its data came at arrived.
    void Reanchor(uint32_t stamp, Clock::time_point at, Clock::time_point arrived);
    double Rate() const;

    const int32_t m_port;
    std::atomic<int32_t> m_lastError{0};

    // Guarded by m_mutex: what callers set and read.
    mutable std::mutex m_mutex;
    std::condition_variable m_idle;
    int32_t m_openMode = VIDRA_STREAM_REALTIME;
    Source m_source = Source::None;
    vxs::StreamHead m_head;
    bool m_playing = false;
    bool m_paused = false;
    bool m_singleStep = false;
    int m_steps = 0;
    int m_level = 0;
    uint32_t m_displayBuf = 5;
    uint32_t m_bFrames = 0;
    uintptr_t m_token = 0;
    QRect m_crop;
    VIDRA_DISPLAY_CB m_displayCb = nullptr;
    VIDRA_DRAW_CB m_drawCb = nullptr;
    void* m_drawUser = nullptr;
    VIDRA_FILE_END_CB m_endCb = nullptr;
    void* m_endUser = nullptr;
    bool m_flush = false;
    int m_seekKey = -1;
    bool m_reanchor = true;
    bool m_quit = false;
    bool m_presenting = false;
    uint32_t m_shownTime = vxs::PACKED_TIME_NONE;
    uint64_t m_shownPosMs = 0;
    bool m_hasShown = false;
    AVFrame* m_lastFrame = nullptr; // the shown frame, for refresh and picture size
    struct Counters
    {
        std::atomic<uint64_t> decoded{0}, presented{0}, dropped{0}, audioPackets{0}, beeps{0},
            keyOnlySkips{0};
        std::atomic<int32_t> lastBarcode{-1};
    } m_counters;
    // The trace of decoded frames; the turns only pay for a flag while it is off.
    std::atomic<bool> m_tracing{false};
    std::mutex m_traceMutex;
    std::vector<RendoTracedFrame> m_trace;
    size_t m_traceShown = 0;               // the first traced frame not yet shown
    std::atomic<size_t> m_traceUnshown{0}; // traced frames not yet shown
    bool m_dataPending = false;
    int m_curLevel = 0;
    bool m_soundOn = false;
    std::deque<std::pair<uint32_t, uint32_t>> m_stampTimes; // stamp -> packed time of packets in the decoder
    std::string m_path;
    vxs::CStreamIndex m_index;

    // The turns' own (one worker at a time).
    CInputRing m_ring;
    FILE* m_file = nullptr;
    bool m_fileEnd = false;
    bool m_endNotified = false;
    vxs::CStreamReader m_reader;
    std::vector<uint8_t> m_chunk;
    Clock::time_point m_chunkArrival; // when the oldest block of the last read came
    AVBufferRef* m_packetBuffer = nullptr;
    AVCodecContext* m_pDecoder = nullptr;
    AVPacket* m_pPacket = nullptr;
    std::vector<AVFrame*> m_spareFrames; // emptied, for the decoder's next pictures
    std::deque<Queued> m_queue;
    bool m_skipToKey = false;
    vxs::CameraView m_view;      // where the source's camera looks, from its stream
    vxs::PictureLevels m_levels; // the source's camera's picture levels, from its stream
    Clock::time_point m_anchorClock;
    uint32_t m_anchorStamp = 0;
    Clock::time_point m_anchorArrived; // live: when the data of the anchor's frame came
    uint64_t m_posBaseMs = 0;
    uint32_t m_posBaseStamp = 0;
    bool m_posBaseSet = false;
    std::vector<int16_t> m_pcm;
    CBeepCounter m_beeps;
    CFrameRenderer m_renderer;
};

double FileTimeScale();

} // namespace rendo
