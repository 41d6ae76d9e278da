#pragma once
// The codec libraries are opened when the first port needs a decoder, not when the player library is
// loaded: most processes that link the player (the tests, the tools, the program before any video)
// never decode, and the codec libraries with their dependencies are most of their start-up time.
// Call sites use these functions in place of FFmpeg's own; the freeing ones accept null and then
// load nothing.
extern "C"
{
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

namespace rendo::ff
{

// Opens the libraries once; false (with a line on stderr) when they cannot be loaded. Every call
// below except the freeing ones needs a true answer first.
bool Load();

const AVCodec* avcodec_find_decoder(enum AVCodecID id);
AVCodecContext* avcodec_alloc_context3(const AVCodec* codec);
int avcodec_open2(AVCodecContext* context, const AVCodec* codec, AVDictionary** options);
void avcodec_free_context(AVCodecContext** context);
int avcodec_send_packet(AVCodecContext* context, const AVPacket* packet);
int avcodec_receive_frame(AVCodecContext* context, AVFrame* frame);
void avcodec_flush_buffers(AVCodecContext* context);
AVPacket* av_packet_alloc();
void av_packet_free(AVPacket** packet);
void av_packet_unref(AVPacket* packet);
AVBufferRef* av_buffer_alloc(size_t size);
AVBufferRef* av_buffer_ref(const AVBufferRef* buffer);
int av_buffer_is_writable(const AVBufferRef* buffer);
void av_buffer_unref(AVBufferRef** buffer);
AVFrame* av_frame_alloc();
AVFrame* av_frame_clone(const AVFrame* frame);
int av_frame_get_buffer(AVFrame* frame, int align);
void av_frame_unref(AVFrame* frame);
void av_frame_free(AVFrame** frame);
void av_log_set_level(int level);
SwsContext* sws_getContext(int srcW, int srcH, enum AVPixelFormat srcFormat, int dstW, int dstH,
                           enum AVPixelFormat dstFormat, int flags, SwsFilter* srcFilter,
                           SwsFilter* dstFilter, const double* param);
SwsContext* sws_getCachedContext(SwsContext* context, int srcW, int srcH, enum AVPixelFormat srcFormat,
                                 int dstW, int dstH, enum AVPixelFormat dstFormat, int flags,
                                 SwsFilter* srcFilter, SwsFilter* dstFilter, const double* param);
int sws_scale(SwsContext* context, const uint8_t* const srcSlice[], const int srcStride[], int srcSliceY,
              int srcSliceH, uint8_t* const dst[], const int dstStride[]);
void sws_freeContext(SwsContext* context);

} // namespace rendo::ff
