// Writes one test clip: the test picture encoded with libx264 (one thread, so the bytes are the same
// on every build), a G.711 track with a 100-ms beep at the start of each second, and an index packet
// after each key frame.
#include <vxstream/TestPattern.h>
#include <vxstream/VxStream.h>

extern "C"
{
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
}

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace
{

struct Options
{
    int variant = 0;
    bool main = false;
    int seconds = 10;
    std::string out;
};

constexpr int FPS = 25;
constexpr int GOP = 25;
// Whole milliseconds: 1000 / 25 is exactly 40. A rate that does not divide 1000 would be cut short
// here, and stamps and audio would drift from the picture.
constexpr int FRAME_MS = 1000 / FPS;
constexpr int AUDIO_SAMPLES = 8000 * FRAME_MS / 1000; // one 40-ms packet per frame

// Takes the arguments as key and value pairs and refuses an unknown key or a bad value. atoi gives
// 0 for text that is no number, which the range check at the end turns down.
bool ParseOptions(int argc, char** argv, Options* options)
{
    for (int i = 1; i + 1 < argc; i += 2)
    {
        const std::string key = argv[i];
        const std::string value = argv[i + 1];
        if (key == "--variant" && value.size() == 1 && value[0] >= 'A' && value[0] <= 'D')
            options->variant = value[0] - 'A';
        else if (key == "--profile" && (value == "sub" || value == "main"))
            options->main = value == "main";
        else if (key == "--seconds")
            options->seconds = std::atoi(value.c_str());
        else if (key == "--out")
            options->out = value;
        else
            return false;
    }
    return !options->out.empty() && options->seconds > 0 && options->seconds <= 60;
}

// Samples are counted from the clip's start, not the packet's, so the sine runs on unbroken from
// one packet to the next. A packet holds 320 samples and the beep 800, so it fills frames 0 and 1
// and the first half of frame 2, then starts again at frame 25 (sample 8000).
std::vector<uint8_t> AudioPayload(int frame)
{
    std::vector<uint8_t> payload(AUDIO_SAMPLES);
    for (int i = 0; i < AUDIO_SAMPLES; ++i)
    {
        const int sample = frame * AUDIO_SAMPLES + i;
        const int inSecond = sample % 8000;
        double value = 0.0;
        if (inSecond < 800) // 100 ms of 1 kHz
            value = 12000.0 * std::sin(2.0 * M_PI * 1000.0 * sample / 8000.0);
        payload[static_cast<size_t>(i)] = vxs::MuLawEncode(static_cast<int16_t>(std::lround(value)));
    }
    return payload;
}

// Appends packets to the caller's buffer, which must outlive the writer. All packet types share
// one sequence, and the place, stamp and time of the last key packet are kept for the index that
// follows it.
class ClipWriter
{
public:
    explicit ClipWriter(std::vector<uint8_t>& out) : m_out(out) {}

    void Packet(uint8_t type, uint32_t stamp, const uint8_t* payload, size_t length)
    {
        vxs::PacketHeader header;
        header.type = type;
        // Sixteen bits are enough: the longest clip, 60 seconds, has 1500 picture, 1500 audio and
        // 60 index packets.
        header.sequence = m_sequence++;
        header.stamp = stamp;
        // The clips' own calendar: 2012-03-04 12:00:00 plus the stamp.
        const uint32_t second = stamp / 1000;
        header.packedTime =
            vxs::PackFields(2012, 3, 4, 12, static_cast<int>(second / 60), static_cast<int>(second % 60));
        header.length = static_cast<uint32_t>(length);
        if (type == vxs::PACKET_KEY)
        {
            // Taken before the append, so it is the offset of the key packet's first byte.
            m_lastKeyOffset = m_out.size();
            m_lastKeyStamp = stamp;
            m_lastKeyTime = header.packedTime;
        }
        vxs::AppendPacket(m_out, header, payload);
    }

    // Call this right after the key packet. The distance is measured before the index itself is
    // appended, so it leads from the start of the index packet back to the start of the key
    // packet.
    void Index(uint32_t stamp)
    {
        vxs::IndexEntry entry{m_lastKeyStamp, m_lastKeyTime,
                              static_cast<uint32_t>(m_out.size() - m_lastKeyOffset)};
        uint8_t payload[vxs::INDEX_PAYLOAD_SIZE];
        vxs::WriteIndexPayload(entry, payload);
        Packet(vxs::PACKET_INDEX, stamp, payload, sizeof(payload));
    }

private:
    std::vector<uint8_t>& m_out;
    uint16_t m_sequence = 0;
    size_t m_lastKeyOffset = 0;
    uint32_t m_lastKeyStamp = 0;
    uint32_t m_lastKeyTime = 0;
};

int Fail(const char* what)
{
    std::fprintf(stderr, "vxgen: %s\n", what);
    return 1;
}

} // namespace

// Runs in order: options, encoder, stream head, frames, flush, file. The whole clip is built in
// memory and written at the end. The exit code is 2 for bad arguments, 1 for a failed run and 0
// once the output is in place.
int main(int argc, char** argv)
{
    Options options;
    if (!ParseOptions(argc, argv, &options))
    {
        std::fprintf(stderr, "usage: vxgen --variant A..D --profile sub|main [--seconds N] --out FILE\n");
        return 2;
    }
    const int width = options.main ? 704 : 352;
    const int height = options.main ? 576 : 288;
    const int kbps = options.main ? 1024 : 256;

    av_log_set_level(AV_LOG_ERROR);
    const AVCodec* codec = avcodec_find_encoder_by_name("libx264");
    if (!codec)
        return Fail("libavcodec has no libx264 encoder");
    AVCodecContext* ctx = avcodec_alloc_context3(codec);
    ctx->width = width;
    ctx->height = height;
    ctx->time_base = {1, FPS};
    ctx->framerate = {FPS, 1};
    ctx->pix_fmt = AV_PIX_FMT_YUV420P;
    ctx->gop_size = GOP;
    // Without B-frames the packets come out in display order, so the stamps made from their pts
    // only rise.
    ctx->max_b_frames = 0;
    ctx->bit_rate = kbps * 1000;
    ctx->rc_max_rate = kbps * 1000;
    // The buffer holds one second at the full rate, which bounds how far a large key frame may
    // exceed the average.
    ctx->rc_buffer_size = kbps * 1000;
    ctx->thread_count = 1;
    av_opt_set(ctx->priv_data, "preset", "veryfast", 0);
    av_opt_set(ctx->priv_data, "tune", "zerolatency", 0);
    av_opt_set(ctx->priv_data, "profile", "baseline", 0);
    // Every key frame carries SPS and PPS, so a stream may start at any of them; no scene cuts, so
    // key frames come exactly once a GOP.
    av_opt_set(ctx->priv_data, "x264-params", "repeat-headers=1:scenecut=0:min-keyint=25:keyint=25", 0);
    if (avcodec_open2(ctx, codec, nullptr) < 0)
        return Fail("cannot open the encoder");

    AVFrame* frame = av_frame_alloc();
    frame->format = AV_PIX_FMT_YUV420P;
    frame->width = width;
    frame->height = height;
    av_frame_get_buffer(frame, 0);
    AVPacket* packet = av_packet_alloc();

    // The head opens the buffer and the writer appends behind it. Key offsets therefore count the
    // head too, but the index stores only a difference, so that cancels out.
    std::vector<uint8_t> out = vxs::HeadBytes(
        [&]
        {
            vxs::StreamHead head;
            head.audioCodec = vxs::AUDIO_G711U;
            head.kind = options.main ? vxs::KIND_MAIN : vxs::KIND_SUB;
            head.width = static_cast<uint16_t>(width);
            head.height = static_cast<uint16_t>(height);
            head.fps100 = FPS * 100;
            head.gop = GOP;
            head.kbps = static_cast<uint32_t>(kbps);
            head.profileSerial = options.main ? 2 : 1;
            return head;
        }());
    ClipWriter writer(out);

    const int frames = options.seconds * FPS;
    int written = 0;
    // Takes every packet the encoder has ready. EAGAIN means it wants another frame and EOF that
    // the flush is done; both are success. Each picture is followed by its index, if it is a key
    // frame, and then by its 40 ms of audio.
    auto drain = [&]() -> bool
    {
        for (;;)
        {
            const int r = avcodec_receive_packet(ctx, packet);
            if (r == AVERROR(EAGAIN) || r == AVERROR_EOF)
                return true;
            if (r < 0)
                return false;
            // The time base is 1/FPS, so pts is the frame number: frame 30 gets stamp 1200.
            const uint32_t stamp = static_cast<uint32_t>(packet->pts * FRAME_MS);
            const bool key = packet->flags & AV_PKT_FLAG_KEY;
            writer.Packet(key ? vxs::PACKET_KEY : vxs::PACKET_DELTA, stamp, packet->data,
                          static_cast<size_t>(packet->size));
            if (key)
                writer.Index(stamp);
            const std::vector<uint8_t> audio = AudioPayload(static_cast<int>(packet->pts));
            writer.Packet(vxs::PACKET_AUDIO, stamp, audio.data(), audio.size());
            ++written;
            av_packet_unref(packet);
        }
    };
    for (int i = 0; i < frames; ++i)
    {
        // The encoder may still hold a reference to the last picture's buffer; this gives the
        // frame a buffer of its own before it is drawn over.
        av_frame_make_writable(frame);
        vxs::DrawTestFrame(options.variant, i, width, height, frame->data[0], frame->linesize[0],
                           frame->data[1], frame->linesize[1], frame->data[2], frame->linesize[2]);
        frame->pts = i;
        // The loop restarts at frame 0, so the clip starts and ends on a GOP boundary.
        frame->pict_type = (i % GOP == 0) ? AV_PICTURE_TYPE_I : AV_PICTURE_TYPE_NONE;
        if (avcodec_send_frame(ctx, frame) < 0 || !drain())
            return Fail("encoding failed");
    }
    // A null frame starts the flush, and the last drain then reads up to EOF. The count must
    // match, because a lost picture would also leave a gap in the audio.
    avcodec_send_frame(ctx, nullptr);
    if (!drain() || written != frames)
        return Fail("the encoder lost frames");

    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&ctx);

    // The clip is written under a temporary name and renamed only when complete, so a failed write
    // does not leave half a clip under the requested name.
    const std::string temp = options.out + ".part";
    FILE* file = std::fopen(temp.c_str(), "wb");
    if (!file)
        return Fail("cannot write the output");
    const bool ok = std::fwrite(out.data(), 1, out.size(), file) == out.size();
    // fclose comes first so that the file is closed even after a short write. Its result counts,
    // since buffered bytes may fail only then.
    if (std::fclose(file) != 0 || !ok || std::rename(temp.c_str(), options.out.c_str()) != 0)
        return Fail("cannot write the output");
    return 0;
}
