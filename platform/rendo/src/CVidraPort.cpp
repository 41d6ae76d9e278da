#include "CVidraPort.h"
#include "CReleaser.h"
#include "CSurfaceRegistry.h"
#include <vxstream/TestPattern.h>

#include "FfmpegCalls.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <optional>
#include <system_error>
#include <utility>

namespace rendo
{

namespace
{
std::atomic<double> g_fileTimeScale{1.0};
constexpr size_t CHUNK = 64 * 1024;
constexpr size_t PACKET_BUFFER = 64 * 1024; // most frames fit; a larger one gets a buffer of its size
constexpr size_t SPARE_FRAMES = 2;          // the one the decoder tries next and the one shown last
constexpr auto LATE_LIMIT = std::chrono::milliseconds(500);
// A live frame due this soon is shown at once: a timer wake-up for less than this costs more CPU than
// the few milliseconds of smoothing are worth, and nobody sees a frame shown that much early.
constexpr auto EARLY_SLACK = std::chrono::milliseconds(5);

// Every open port expands its audio, heard or not (the beep counter reads it): a table look-up per
// sample rather than a call and a few shifts.
const std::array<int16_t, 256>& MuLawTable()
{
    static const std::array<int16_t, 256> table = []
    {
        std::array<int16_t, 256> t{};
        for (size_t code = 0; code < t.size(); ++code)
            t[code] = vxs::MuLawDecode(static_cast<uint8_t>(code));
        return t;
    }();
    return table;
}
} // namespace

double FileTimeScale()
{
    return g_fileTimeScale.load();
}

void SetFileTimeScale(double scale)
{
    g_fileTimeScale = scale > 0 ? scale : 1.0;
}

CVidraPort::CVidraPort(int32_t port) : m_port(port)
{
    m_spareFrames.reserve(SPARE_FRAMES);
}

CVidraPort::~CVidraPort()
{
    StopThread();
    // A port freed while open still holds the frames waiting to be shown.
    ReleaseSourceLater();
    if (m_file)
        std::fclose(m_file);
}

// ---- opening and closing -------------------------------------------------------------------

bool CVidraPort::SetStreamOpenMode(int32_t mode)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (mode != VIDRA_STREAM_REALTIME && mode != VIDRA_STREAM_FILE)
    {
        SetError(VIDRA_ERR_PARAMETER);
        return false;
    }
    if (m_source != Source::None)
    {
        SetError(VIDRA_ERR_ORDER);
        return false;
    }
    m_openMode = mode;
    return true;
}

bool CVidraPort::OpenDecoder()
{
    if (!ff::Load())
        return false;
    // Damaged streams are expected here; the decoder's complaints are no news to anyone.
    static std::once_flag quiet;
    std::call_once(quiet, [] { ff::av_log_set_level(AV_LOG_FATAL); });
    const AVCodec* codec = ff::avcodec_find_decoder(AV_CODEC_ID_H264);
    if (!codec)
        return false;
    m_pDecoder = ff::avcodec_alloc_context3(codec);
    m_pPacket = ff::av_packet_alloc();
    if (!m_pDecoder || !m_pPacket)
        return false;
    // Up to 4CIF one thread decodes in time; larger pictures share a few cores.
    const bool large = static_cast<int>(m_head.width) * m_head.height > 704 * 576;
    m_pDecoder->thread_count =
        large ? static_cast<int>(std::min(4u, std::max(1u, std::thread::hardware_concurrency()))) : 1;
    return ff::avcodec_open2(m_pDecoder, codec, nullptr) >= 0;
}

namespace
{
// What a closed port held, freed on the releaser's thread.
struct Leftovers
{
    AVCodecContext* decoder = nullptr;
    AVPacket* packet = nullptr;
    AVBufferRef* packetBuffer = nullptr;
    std::vector<AVFrame*> frames;
    std::unique_ptr<uint8_t[]> ring;
    std::vector<uint8_t> chunk;
    vxs::CStreamIndex index;

    Leftovers() = default;
    Leftovers(const Leftovers&) = delete;
    Leftovers& operator=(const Leftovers&) = delete;
    ~Leftovers()
    {
        for (AVFrame*& frame : frames)
            ff::av_frame_free(&frame);
        ff::av_packet_free(&packet);
        ff::av_buffer_unref(&packetBuffer);
        ff::avcodec_free_context(&decoder);
    }
};

void ReleaseLater(std::shared_ptr<Leftovers> leftovers)
{
    CReleaser::Instance().Later([leftovers = std::move(leftovers)]() mutable { leftovers.reset(); });
}
} // namespace

void CVidraPort::ReleaseSourceLater()
{
    auto left = std::make_shared<Leftovers>();
    left->decoder = std::exchange(m_pDecoder, nullptr);
    left->packet = std::exchange(m_pPacket, nullptr);
    left->packetBuffer = std::exchange(m_packetBuffer, nullptr);
    left->frames.reserve(m_queue.size() + m_spareFrames.size() + 1);
    for (Queued& q : m_queue)
        left->frames.push_back(std::exchange(q.frame, nullptr));
    m_queue.clear();
    left->frames.insert(left->frames.end(), m_spareFrames.begin(), m_spareFrames.end());
    m_spareFrames.clear();
    left->frames.push_back(std::exchange(m_lastFrame, nullptr));
    left->ring = m_ring.Reset(0);
    left->chunk.swap(m_chunk);
    left->index = std::exchange(m_index, vxs::CStreamIndex());
    ReleaseLater(std::move(left));
}

void CVidraPort::CloseDecoder()
{
    ff::avcodec_free_context(&m_pDecoder);
    ff::av_packet_free(&m_pPacket);
    ff::av_buffer_unref(&m_packetBuffer);
    for (AVFrame*& frame : m_spareFrames)
        ff::av_frame_free(&frame);
    m_spareFrames.clear();
}

bool CVidraPort::StartThread()
{
    m_quit = false;
    return CDecodePool::Instance().Add(shared_from_this());
}

bool CVidraPort::StopThread()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_quit = true;
    }
    return CDecodePool::Instance().Remove(this);
}

void CVidraPort::Retire()
{
    // The port's number may be taken again at once: whatever still holds this object (a call in
    // flight, the turn whose callback freed it) must neither play on nor silence the new port.
    StopThread();
    CSoundOutput::Instance().ForgetPort(m_port);
}

void CVidraPort::Wake()
{
    CDecodePool::Instance().Wake(this);
}

bool CVidraPort::OpenStream(const uint8_t* header, uint32_t length, uint32_t bufferSize)
{
    m_renderer.SetCaption({}); // the last source's device does not caption the next one
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_source != Source::None)
    {
        SetError(VIDRA_ERR_ORDER);
        return false;
    }
    vxs::StreamHead head;
    if (!vxs::ReadHead(header, length, &head))
    {
        SetError(VIDRA_ERR_HEADER);
        return false;
    }
    if (head.videoCodec != vxs::VIDEO_H264)
    {
        SetError(VIDRA_ERR_VERSION);
        return false;
    }
    m_head = head;
    m_ring.Reset(std::clamp<uint32_t>(bufferSize, 64 * 1024, 16 * 1024 * 1024));
    // Bytes after the head are the stream's first data.
    if (length > vxs::HEAD_SIZE)
        m_ring.Write(header + vxs::HEAD_SIZE, std::min<size_t>(length - vxs::HEAD_SIZE, m_ring.Free()));
    m_reader.Reset();
    m_view = vxs::CameraView();
    m_levels = vxs::PictureLevels();
    m_displayBuf = m_openMode == VIDRA_STREAM_REALTIME ? 5 : 15;
    if (!OpenDecoder())
    {
        CloseDecoder();
        SetError(VIDRA_ERR_MEMORY);
        return false;
    }
    m_source = Source::Stream;
    if (!StartThread())
    {
        m_source = Source::None;
        CloseDecoder();
        SetError(VIDRA_ERR_THREAD);
        return false;
    }
    return true;
}

bool CVidraPort::OpenFile(const char* path)
{
    m_renderer.SetCaption({}); // the last source's device does not caption the next one
    std::unique_lock<std::mutex> lock(m_mutex);
    if (!path || !*path)
    {
        SetError(VIDRA_ERR_PARAMETER);
        return false;
    }
    if (m_source != Source::None)
    {
        SetError(VIDRA_ERR_ORDER);
        return false;
    }
    FILE* file = std::fopen(path, "rb");
    if (!file)
    {
        SetError(VIDRA_ERR_OPEN_FILE);
        return false;
    }
    if (!m_index.Scan(path) || m_index.Heads().empty() || m_index.Keys().empty())
    {
        std::fclose(file);
        SetError(VIDRA_ERR_DATA);
        return false;
    }
    m_head = m_index.Heads().front().head;
    if (m_head.videoCodec != vxs::VIDEO_H264)
    {
        std::fclose(file);
        SetError(VIDRA_ERR_VERSION);
        return false;
    }
    m_file = file;
    m_path = path;
    m_fileEnd = false;
    m_endNotified = false;
    m_reader.Reset();
    m_view = vxs::CameraView();
    m_levels = vxs::PictureLevels();
    m_displayBuf = 15;
    m_level = 0;
    m_posBaseSet = false;
    if (!OpenDecoder())
    {
        CloseDecoder();
        std::fclose(m_file);
        m_file = nullptr;
        SetError(VIDRA_ERR_MEMORY);
        return false;
    }
    m_source = Source::File;
    if (!StartThread())
    {
        m_source = Source::None;
        CloseDecoder();
        std::fclose(m_file);
        m_file = nullptr;
        SetError(VIDRA_ERR_THREAD);
        return false;
    }
    return true;
}

bool CVidraPort::Close(bool file)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // From the port's own callback the turn in progress still uses what closing frees.
        if (m_source != (file ? Source::File : Source::Stream) || CDecodePool::InTurnOf(this))
        {
            SetError(VIDRA_ERR_ORDER);
            return false;
        }
    }
    StopThread();
    std::lock_guard<std::mutex> lock(m_mutex);
    ReleaseSourceLater();
    if (m_file)
        std::fclose(m_file);
    m_file = nullptr;
    m_source = Source::None;
    m_playing = m_paused = m_singleStep = false;
    m_steps = 0;
    m_level = 0;
    m_token = 0;
    m_crop = QRect();
    m_hasShown = false;
    m_shownTime = vxs::PACKED_TIME_NONE;
    m_shownPosMs = 0;
    m_posBaseSet = false;
    m_flush = false;
    m_seekKey = -1;
    m_dataPending = false;
    m_stampTimes.clear();
    m_reader.Reset();
    CSoundOutput::Instance().ForgetPort(m_port);
    return true;
}

bool CVidraPort::InputData(const uint8_t* data, uint32_t length)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_source != Source::Stream)
        {
            SetError(VIDRA_ERR_ORDER);
            return false;
        }
    }
    if (!data || length == 0)
    {
        SetError(VIDRA_ERR_PARAMETER);
        return false;
    }
    if (!m_ring.Write(data, length))
    {
        if (m_openMode == VIDRA_STREAM_REALTIME)
            ++m_counters.dropped;
        SetError(VIDRA_ERR_BUFFER_FULL);
        return false;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_dataPending = true;
    }
    // Woken after the lock is let go, the port's turn does not block on it at once.
    Wake();
    return true;
}

bool CVidraPort::WaitInputRoom(uint32_t length, uint32_t timeoutMs)
{
    // Without the port's lock: its turns go on taking input meanwhile.
    if (m_ring.WaitForRoom(length, std::chrono::milliseconds(timeoutMs)))
        return true;
    SetError(VIDRA_ERR_BUFFER_FULL);
    return false;
}

bool CVidraPort::ResetSourceBuffer()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_source != Source::Stream)
    {
        SetError(VIDRA_ERR_ORDER);
        return false;
    }
    m_ring.Clear();
    m_flush = true;
    Wake();
    return true;
}

uint32_t CVidraPort::SourceBufferRemain() const
{
    return static_cast<uint32_t>(m_ring.Buffered());
}

// ---- files ---------------------------------------------------------------------------------

bool CVidraPort::SetFileEndCallback(VIDRA_FILE_END_CB callback, void* user)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_endCb = callback;
    m_endUser = user;
    return true;
}

bool CVidraPort::GetFileTimeEx(uint32_t* start, uint32_t* end, uint32_t* third)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_source != Source::File)
    {
        SetError(VIDRA_ERR_ORDER);
        return false;
    }
    if (!start || !end)
    {
        SetError(VIDRA_ERR_PARAMETER);
        return false;
    }
    *start = m_index.FirstTime();
    *end = m_index.LastTime();
    if (third)
        *third = static_cast<uint32_t>(m_index.Keys().size());
    return true;
}

uint32_t CVidraPort::GetFileTime()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_source != Source::File)
    {
        SetError(VIDRA_ERR_FILE_INFO);
        return 0;
    }
    return static_cast<uint32_t>((m_index.DurationMs() + 999) / 1000);
}

float CVidraPort::GetPlayPos()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_source != Source::File || m_index.DurationMs() == 0)
        return 0.0f;
    if (m_endNotified)
        return 1.0f;
    return std::min(1.0f, static_cast<float>(m_shownPosMs) / static_cast<float>(m_index.DurationMs()));
}

bool CVidraPort::SetPlayPos(float position)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_source != Source::File)
    {
        SetError(VIDRA_ERR_ORDER);
        return false;
    }
    if (!(position >= 0.0f && position <= 1.0f))
    {
        SetError(VIDRA_ERR_PARAMETER);
        return false;
    }
    const int key =
        m_index.KeyAtOrBefore(static_cast<uint64_t>(position * static_cast<double>(m_index.DurationMs())));
    if (key < 0)
    {
        SetError(VIDRA_ERR_POSITION);
        return false;
    }
    m_seekKey = key;
    Wake();
    return true;
}

// ---- playing -------------------------------------------------------------------------------

bool CVidraPort::Play(uintptr_t token)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_source == Source::None)
    {
        SetError(VIDRA_ERR_ORDER);
        return false;
    }
    m_token = token;
    m_playing = true;
    m_paused = false;
    m_singleStep = false;
    m_steps = 0;
    m_reanchor = true;
    Wake();
    return true;
}

bool CVidraPort::Stop()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_source == Source::None)
    {
        SetError(VIDRA_ERR_ORDER);
        return false;
    }
    m_playing = false;
    m_token = 0;
    // No present of this port runs once Stop returns (unless Stop runs inside one).
    if (!CDecodePool::InTurnOf(this))
        m_idle.wait(lock, [&] { return !m_presenting; });
    m_hasShown = false;
    m_shownTime = vxs::PACKED_TIME_NONE;
    if (m_lastFrame)
    {
        auto left = std::make_shared<Leftovers>();
        left->frames.push_back(std::exchange(m_lastFrame, nullptr));
        ReleaseLater(std::move(left));
    }
    return true;
}

bool CVidraPort::Pause(bool pause)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_playing)
    {
        SetError(VIDRA_ERR_ORDER);
        return false;
    }
    m_paused = pause;
    if (!pause)
        m_singleStep = false;
    m_reanchor = true;
    Wake();
    return true;
}

bool CVidraPort::Speed(int step)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_playing || m_level + step > 3 || m_level + step < -3)
    {
        SetError(VIDRA_ERR_ORDER);
        return false;
    }
    m_level += step;
    m_reanchor = true;
    Wake();
    return true;
}

bool CVidraPort::OneByOne()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_playing)
    {
        SetError(VIDRA_ERR_ORDER);
        return false;
    }
    m_singleStep = true;
    ++m_steps;
    Wake();
    return true;
}

bool CVidraPort::ThrowBFrameNum(uint32_t count)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (count > 2)
    {
        SetError(VIDRA_ERR_PARAMETER);
        return false;
    }
    m_bFrames = count; // the streams have no B-frames: nothing to drop
    return true;
}

bool CVidraPort::SetDisplayBuf(uint32_t frames)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (frames < 1 || frames > 50)
    {
        SetError(VIDRA_ERR_PARAMETER);
        return false;
    }
    m_displayBuf = frames;
    Wake(); // a file-mode port waiting for room may decode again
    return true;
}

bool CVidraPort::RefreshPlay()
{
    AVFrame* frame = nullptr;
    uintptr_t token = 0;
    QRect crop;
    VIDRA_DRAW_CB draw = nullptr;
    void* user = nullptr;
    uint32_t shown = vxs::PACKED_TIME_NONE;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_source == Source::None)
        {
            SetError(VIDRA_ERR_ORDER);
            return false;
        }
        if (!m_lastFrame || !m_token)
            return true;
        frame = ff::av_frame_clone(m_lastFrame);
        token = m_token;
        crop = m_crop;
        draw = m_drawCb;
        user = m_drawUser;
        shown = m_shownTime;
    }
    // On the caller's thread; the surface only stores the picture and asks for a repaint later.
    CSurfacePin pin(token);
    if (pin && pin->IsVisible())
    {
        const QImage image = m_renderer.Render(frame, crop, pin->TargetSize(), m_port, draw, user, shown);
        if (!image.isNull())
            pin->Present(image);
    }
    ff::av_frame_free(&frame);
    return true;
}

uint32_t CVidraPort::GetPlayedTime()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<uint32_t>(m_shownPosMs / 1000);
}

uint32_t CVidraPort::GetSpecialData()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_hasShown ? m_shownTime : vxs::PACKED_TIME_NONE;
}

bool CVidraPort::GetPictureSize(int32_t* width, int32_t* height)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!width || !height)
    {
        SetError(VIDRA_ERR_PARAMETER);
        return false;
    }
    if (m_source == Source::None)
    {
        SetError(VIDRA_ERR_ORDER);
        return false;
    }
    *width = m_lastFrame ? m_lastFrame->width : m_head.width;
    *height = m_lastFrame ? m_lastFrame->height : m_head.height;
    return true;
}

bool CVidraPort::SetDisplayRegion(const VIDRA_RECT* rect, bool enable)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!enable || !rect)
    {
        m_crop = QRect();
        return true;
    }
    if (rect->left < 0 || rect->top < 0 || rect->left >= rect->right || rect->top >= rect->bottom)
    {
        SetError(VIDRA_ERR_PARAMETER);
        return false;
    }
    m_crop = QRect(QPoint(rect->left, rect->top), QPoint(rect->right - 1, rect->bottom - 1));
    return true;
}

bool CVidraPort::SetDisplayCallBack(VIDRA_DISPLAY_CB callback)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_displayCb = callback;
    return true;
}

bool CVidraPort::RegisterDrawFun(VIDRA_DRAW_CB callback, void* user)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_drawCb = callback;
    m_drawUser = user;
    return true;
}

RendoPortCounters CVidraPort::Counters()
{
    RendoPortCounters c;
    c.decoded = m_counters.decoded;
    c.presented = m_counters.presented;
    c.dropped = m_counters.dropped;
    c.audioPackets = m_counters.audioPackets;
    c.beeps = m_counters.beeps;
    c.lastBarcode = m_counters.lastBarcode;
    c.keyOnlySkips = m_counters.keyOnlySkips;
    std::lock_guard<std::mutex> lock(m_mutex);
    c.throwBFrames = m_bFrames;
    c.speedLevel = m_level;
    c.stepsPending = static_cast<uint32_t>(m_steps) + (m_presenting ? 1U : 0U);
    c.surface = m_token;
    return c;
}

void CVidraPort::ResetCounters()
{
    m_counters.decoded = m_counters.presented = m_counters.dropped = 0;
    m_counters.audioPackets = m_counters.beeps = m_counters.keyOnlySkips = 0;
    m_counters.lastBarcode = -1;
}

void CVidraPort::TraceFrames(bool on)
{
    std::lock_guard<std::mutex> lock(m_traceMutex);
    if (on)
    {
        // Room up front: growing it would count among the very turns it records.
        m_trace.clear();
        m_trace.reserve(1024);
        m_traceShown = 0;
        m_traceUnshown = 0;
    }
    m_tracing = on;
}

std::vector<RendoTracedFrame> CVidraPort::TracedFrames()
{
    std::lock_guard<std::mutex> lock(m_traceMutex);
    return m_trace;
}

// ---- the port thread -----------------------------------------------------------------------

double CVidraPort::Rate() const
{
    if (m_source == Source::Stream && m_openMode == VIDRA_STREAM_REALTIME)
        return 1.0;
    return std::ldexp(1.0, m_curLevel) * FileTimeScale();
}

void CVidraPort::Reanchor(uint32_t stamp, Clock::time_point at, Clock::time_point arrived)
{
    m_anchorClock = at;
    m_anchorStamp = stamp;
    m_anchorArrived = arrived;
}

CVidraPort::Clock::time_point CVidraPort::DueOf(uint32_t stamp) const
{
    const double ms =
        static_cast<double>(static_cast<int64_t>(stamp) - static_cast<int64_t>(m_anchorStamp)) / Rate();
    return m_anchorClock +
           std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::milli>(ms));
}

void CVidraPort::ClearQueue()
{
    for (Queued& q : m_queue)
        ff::av_frame_free(&q.frame);
    m_queue.clear();
}

bool CVidraPort::ReadMore()
{
    // Only a port with a source reads: the many that wait for one (every window's player is taken at
    // start) hold no buffer.
    if (m_chunk.empty())
        m_chunk.resize(CHUNK);
    size_t got = 0;
    if (m_source == Source::Stream)
        got = m_ring.Read(m_chunk.data(), m_chunk.size(), &m_chunkArrival);
    else if (m_file)
        got = std::fread(m_chunk.data(), 1, m_chunk.size(), m_file);
    if (got == 0)
        return false;
    if (!m_reader.Feed(m_chunk.data(), got))
    {
        // Cannot happen while items are taken after each feed; start afresh rather than stall.
        m_reader.Reset();
        m_reader.Feed(m_chunk.data(), got);
    }
    return true;
}

bool CVidraPort::DecodeNext(bool* sourceEnd)
{
    vxs::StreamItem item;
    while (!m_reader.Next(&item))
    {
        if (!ReadMore())
        {
            *sourceEnd = m_source == Source::File;
            return false;
        }
    }
    if (item.kind == vxs::StreamItem::Head)
        return true; // an in-band head: the decoder follows the new SPS by itself
    switch (item.packet.type)
    {
    case vxs::PACKET_KEY:
    case vxs::PACKET_DELTA:
        DecodeVideo(item);
        break;
    case vxs::PACKET_AUDIO:
        DecodeAudio(item);
        break;
    case vxs::PACKET_PADDING:
        if (std::string caption; vxs::ReadCaptionPayload(item.payload, item.packet.length, &caption))
            m_renderer.SetCaption(caption);
        else if (!vxs::ReadLevelsPayload(item.payload, item.packet.length, &m_levels))
            vxs::ReadViewPayload(item.payload, item.packet.length, &m_view);
        break;
    default:
        break;
    }
    return true;
}

void CVidraPort::DecodeVideo(const vxs::StreamItem& item)
{
    const bool key = item.packet.type == vxs::PACKET_KEY;
    if (!key && m_skipToKey)
    {
        ++m_counters.keyOnlySkips;
        return;
    }
    m_skipToKey = false;
    // At 4x and 8x only key frames are decoded while presentation is behind.
    if (!key && m_curLevel >= 2 && m_source == Source::File &&
        DueOf(item.packet.stamp) + std::chrono::milliseconds(40) < Clock::now())
    {
        m_skipToKey = true;
        ++m_counters.keyOnlySkips;
        return;
    }
    // A packet with a buffer of its own is only referenced by the decoder, not copied into a fresh
    // allocation; the buffer is ours again once the decoder has let go of it.
    const size_t needed = item.packet.length + AV_INPUT_BUFFER_PADDING_SIZE;
    if (!m_packetBuffer || !ff::av_buffer_is_writable(m_packetBuffer) ||
        static_cast<size_t>(m_packetBuffer->size) < needed)
    {
        ff::av_buffer_unref(&m_packetBuffer);
        m_packetBuffer = ff::av_buffer_alloc(std::max<size_t>(needed, PACKET_BUFFER));
        if (!m_packetBuffer)
            return;
    }
    std::memcpy(m_packetBuffer->data, item.payload, item.packet.length);
    std::memset(m_packetBuffer->data + item.packet.length, 0, AV_INPUT_BUFFER_PADDING_SIZE);
    m_pPacket->buf = ff::av_buffer_ref(m_packetBuffer);
    if (!m_pPacket->buf)
        return;
    m_pPacket->data = m_packetBuffer->data;
    m_pPacket->size = static_cast<int>(item.packet.length);
    m_pPacket->pts = item.packet.stamp;
    m_stampTimes.emplace_back(item.packet.stamp, item.packet.packedTime);
    while (m_stampTimes.size() > 64)
        m_stampTimes.pop_front();
    const int sent = ff::avcodec_send_packet(m_pDecoder, m_pPacket);
    ff::av_packet_unref(m_pPacket);
    if (sent < 0)
        return;
    for (;;)
    {
        // Frame structs allocated and freed at every packet sit at the top of the heap, and freeing
        // them there makes the allocator sweep its small free chunks each time: emptied ones are kept.
        if (m_spareFrames.empty())
        {
            AVFrame* fresh = ff::av_frame_alloc();
            if (!fresh)
                break;
            m_spareFrames.push_back(fresh);
        }
        AVFrame* frame = m_spareFrames.back();
        if (ff::avcodec_receive_frame(m_pDecoder, frame) < 0)
            break;
        m_spareFrames.pop_back();
        if (!m_view.IsHome())
            frame = Viewed(frame);
        if (!m_levels.IsMiddle())
            frame = Leveled(frame);
        const uint32_t stamp = static_cast<uint32_t>(frame->pts);
        uint32_t packed = vxs::PACKED_TIME_NONE;
        for (const auto& [s, t] : m_stampTimes)
            if (s == stamp)
                packed = t;
        ++m_counters.decoded;
        if (m_tracing.load(std::memory_order_relaxed))
        {
            std::lock_guard<std::mutex> trace(m_traceMutex);
            if (m_tracing)
            {
                m_trace.push_back({stamp, -1});
                ++m_traceUnshown;
            }
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        m_queue.push_back({frame, stamp, packed, m_chunkArrival});
    }
}

AVFrame* CVidraPort::NewFrameLike(const AVFrame* decoded)
{
    if (decoded->format != AV_PIX_FMT_YUV420P && decoded->format != AV_PIX_FMT_YUVJ420P)
        return nullptr;
    AVFrame* made = ff::av_frame_alloc();
    if (!made)
        return nullptr;
    made->format = decoded->format;
    made->width = decoded->width;
    made->height = decoded->height;
    if (ff::av_frame_get_buffer(made, 0) < 0)
    {
        ff::av_frame_free(&made);
        return nullptr;
    }
    made->pts = decoded->pts;
    return made;
}

// The decoder keeps its frames as references for the next ones: the levels go into a copy.
AVFrame* CVidraPort::Leveled(AVFrame* decoded)
{
    AVFrame* leveled = NewFrameLike(decoded);
    if (!leveled)
        return decoded;
    for (int plane = 0; plane < 3; ++plane)
    {
        const int width = plane == 0 ? decoded->width : (decoded->width + 1) / 2;
        const int height = plane == 0 ? decoded->height : (decoded->height + 1) / 2;
        vxs::DrawLevelsPlane(m_levels, plane, decoded->data[plane], decoded->linesize[plane], width, height,
                             leveled->data[plane], leveled->linesize[plane]);
    }
    ff::av_frame_unref(decoded);
    m_spareFrames.push_back(decoded);
    return leveled;
}

AVFrame* CVidraPort::Viewed(AVFrame* decoded)
{
    AVFrame* viewed = NewFrameLike(decoded);
    if (!viewed)
        return decoded;
    for (int plane = 0; plane < 3; ++plane)
    {
        const int width = plane == 0 ? decoded->width : (decoded->width + 1) / 2;
        const int height = plane == 0 ? decoded->height : (decoded->height + 1) / 2;
        vxs::DrawViewPlane(m_view, decoded->data[plane], decoded->linesize[plane], width, height,
                           viewed->data[plane], viewed->linesize[plane]);
    }
    ff::av_frame_unref(decoded);
    m_spareFrames.push_back(decoded);
    return viewed;
}

void CVidraPort::DecodeAudio(const vxs::StreamItem& item)
{
    if (m_head.audioCodec != vxs::AUDIO_G711U)
        return;
    const std::array<int16_t, 256>& table = MuLawTable();
    m_pcm.resize(item.packet.length);
    for (uint32_t i = 0; i < item.packet.length; ++i)
        m_pcm[i] = table[item.payload[i]];
    ++m_counters.audioPackets;
    m_beeps.Feed(m_pcm.data(), m_pcm.size());
    m_counters.beeps = m_beeps.Beeps();
    if (m_soundOn)
        CSoundOutput::Instance().Push(m_port, m_pcm.data(), m_pcm.size());
}

void CVidraPort::Present(Queued& queued)
{
    // Called with m_mutex held by the lock in RunTurn; releases it around the callbacks.
    m_presenting = true;
    const uintptr_t token = m_token;
    const QRect crop = m_crop;
    const VIDRA_DISPLAY_CB displayCb = m_displayCb;
    const VIDRA_DRAW_CB drawCb = m_drawCb;
    void* const drawUser = m_drawUser;
    m_shownTime = queued.packedTime;
    m_hasShown = true;
    if (!m_posBaseSet)
    {
        m_posBaseSet = true;
        m_posBaseMs = 0;
        m_posBaseStamp = queued.stamp;
    }
    m_shownPosMs = m_posBaseMs + (queued.stamp >= m_posBaseStamp ? queued.stamp - m_posBaseStamp : 0);
    if (m_lastFrame && m_spareFrames.size() < SPARE_FRAMES)
    {
        ff::av_frame_unref(m_lastFrame);
        m_spareFrames.push_back(std::exchange(m_lastFrame, nullptr));
    }
    ff::av_frame_free(&m_lastFrame);
    m_lastFrame = queued.frame;
    queued.frame = nullptr;
    const AVFrame* frame = m_lastFrame;
    m_mutex.unlock();

    ++m_counters.presented;
    const int32_t barcode = vxs::ReadBarcode(frame->data[0], frame->linesize[0], frame->width, frame->height);
    m_counters.lastBarcode = barcode;
    if (m_traceUnshown.load(std::memory_order_relaxed) > 0)
    {
        // Frames are shown in the order they were decoded; one traced frame is shown at most once.
        std::lock_guard<std::mutex> trace(m_traceMutex);
        for (size_t i = m_traceShown; i < m_trace.size(); ++i)
            if (m_trace[i].stamp == queued.stamp)
            {
                m_trace[i].barcode = barcode;
                m_traceShown = i + 1;
                m_traceUnshown = m_trace.size() - m_traceShown;
                break;
            }
    }
    if (displayCb)
    {
        const CDecodePool::CallOut callOut;
        VIDRA_FRAME desc{frame->data[0],     frame->data[1],     frame->data[2], frame->linesize[0],
                         frame->linesize[1], frame->linesize[2], frame->width,   frame->height,
                         queued.packedTime,  queued.stamp};
        displayCb(m_port, reinterpret_cast<char*>(&desc), static_cast<int32_t>(sizeof(desc)), frame->width,
                  frame->height, static_cast<int32_t>(queued.stamp), VIDRA_FRAME_YUV, 0);
    }
    if (token)
    {
        CSurfacePin pin(token);
        if (pin && pin->IsVisible())
        {
            std::optional<CDecodePool::CallOut> callOut; // the draw hook is the caller's
            if (drawCb)
                callOut.emplace();
            const QImage image = m_renderer.Render(frame, crop, pin->TargetSize(), m_port, drawCb, drawUser,
                                                   queued.packedTime);
            callOut.reset();
            if (!image.isNull())
                pin->Present(image);
        }
    }

    m_mutex.lock();
    m_presenting = false;
    m_idle.notify_all();
}

CDecodePool::Clock::time_point CVidraPort::RunTurn()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_quit)
        return CDecodePool::IDLE;
    if (m_flush || m_seekKey >= 0)
    {
        ClearQueue();
        m_reader.Reset();
        ff::avcodec_flush_buffers(m_pDecoder);
        m_stampTimes.clear();
        m_skipToKey = false;
        m_reanchor = true;
        if (m_seekKey >= 0 && m_file)
        {
            const vxs::KeyEntry& key = m_index.Keys()[static_cast<size_t>(m_seekKey)];
            std::fseek(m_file, static_cast<long>(key.offset), SEEK_SET);
            m_fileEnd = false;
            m_endNotified = false;
            m_posBaseSet = true;
            m_posBaseMs = m_index.KeyPosMs(m_seekKey);
            m_posBaseStamp = key.stamp;
        }
        m_flush = false;
        m_seekKey = -1;
    }
    const bool realtime = m_source == Source::Stream && m_openMode == VIDRA_STREAM_REALTIME;
    m_curLevel = realtime ? 0 : m_level;
    m_soundOn = m_playing && !m_paused && !m_singleStep && m_curLevel == 0;
    bool progressed = false;

    if (realtime || m_queue.size() < m_displayBuf)
    {
        m_dataPending = false;
        lock.unlock();
        bool sourceEnd = false;
        progressed = DecodeNext(&sourceEnd);
        lock.lock();
        if (sourceEnd)
            m_fileEnd = true;
    }
    if (realtime)
    {
        // Live video never waits: above the display buffer the oldest frame goes, and the clock is
        // anchored anew, or a delay taken on once (a late first frame) would last for good.
        while (m_queue.size() > m_displayBuf)
        {
            ff::av_frame_free(&m_queue.front().frame);
            m_queue.pop_front();
            m_reanchor = true;
            if (m_playing)
                ++m_counters.dropped;
        }
    }

    // Every change a caller makes wakes the port; only a frame's due time needs a timer.
    Clock::time_point wakeAt = CDecodePool::IDLE;
    // A seek or flush asked for while this turn decoded unlocked makes the queue stale: the next
    // turn clears it, so nothing from the old place is shown (a step after a seek showed it).
    const bool stale = m_flush || m_seekKey >= 0;
    if (m_playing && !m_queue.empty() && !stale)
    {
        Queued& front = m_queue.front();
        if (m_paused || m_singleStep)
        {
            if (m_steps > 0)
            {
                --m_steps;
                Queued q = front;
                m_queue.pop_front();
                Present(q);
                progressed = true;
            }
        }
        else
        {
            const Clock::time_point now = Clock::now();
            if (m_reanchor || front.stamp < m_anchorStamp)
            {
                // Live frames are timed from when their data came, so that the time taken to decode
                // the first one (a port opening among many, a busy core) does not delay every later
                // frame of the stream and hold it back for a wake-up of its own.
                Reanchor(front.stamp, realtime ? std::min(now, front.arrived) : Clock::now(), front.arrived);
                m_reanchor = false;
            }
            Clock::time_point due = DueOf(front.stamp);
            // From when its data came too: anchored at the end of a late decode, every later frame of the
            // port would be held back by that delay, each for a timer wake-up of its own. And data that came
            // (after the anchor's) before the clock's time for it shows the clock was set by data that came
            // late, a burst after a stall: every later frame would wait as long and sit in the queue, and
            // the next small delay would drop one.
            if (realtime &&
                (now - due > LATE_LIMIT || (front.arrived > m_anchorArrived && front.arrived < due)))
            {
                Reanchor(front.stamp, std::min(now, front.arrived), front.arrived);
                due = DueOf(front.stamp);
            }
            if (now >= due || (realtime && due - now <= EARLY_SLACK))
            {
                Queued q = front;
                m_queue.pop_front();
                Present(q);
                progressed = true;
            }
            else
                wakeAt = std::min(wakeAt, due);
        }
    }
    if (m_source == Source::File && m_fileEnd && m_queue.empty() && m_playing && !m_endNotified)
    {
        m_endNotified = true;
        const VIDRA_FILE_END_CB endCb = m_endCb;
        void* const endUser = m_endUser;
        if (endCb)
        {
            m_presenting = true;
            lock.unlock();
            {
                const CDecodePool::CallOut callOut;
                endCb(m_port, endUser);
            }
            lock.lock();
            m_presenting = false;
            m_idle.notify_all();
        }
    }
    // Pending data only counts while there is room for it: with a full display queue the port
    // would take turn after turn and starve the caller that feeds it.
    const bool canTake = realtime || m_queue.size() < m_displayBuf;
    if (!progressed && !(m_dataPending && canTake) && !m_quit && !m_flush && m_seekKey < 0)
        return wakeAt;
    return CDecodePool::AGAIN;
}

} // namespace rendo
