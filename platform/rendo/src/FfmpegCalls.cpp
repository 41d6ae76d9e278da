/*
 * Opens FFmpeg's libraries at run time and passes calls on to them through a table of function
 * pointers, under FFmpeg's own names. Load fills the table once, for the whole process. The two
 * functions that create a scaling context call Load themselves; the others use the table as it is,
 * so their pointers are null until Load has succeeded. The freeing functions check their argument
 * before they touch the table.
 */
#include "FfmpegCalls.h"

#include <dlfcn.h>

#include <cstdio>
#include <mutex>
#include <string>

namespace rendo::ff
{

namespace
{

// Each pointer takes its type from FFmpeg's own declaration, so it follows the headers. The
// leading :: is needed because functions of the same names exist in this namespace.
struct Calls
{
    decltype(&::avcodec_find_decoder) find_decoder = nullptr;
    decltype(&::avcodec_alloc_context3) alloc_context3 = nullptr;
    decltype(&::avcodec_open2) open2 = nullptr;
    decltype(&::avcodec_free_context) free_context = nullptr;
    decltype(&::avcodec_send_packet) send_packet = nullptr;
    decltype(&::avcodec_receive_frame) receive_frame = nullptr;
    decltype(&::avcodec_flush_buffers) flush_buffers = nullptr;
    decltype(&::av_packet_alloc) packet_alloc = nullptr;
    decltype(&::av_packet_free) packet_free = nullptr;
    decltype(&::av_packet_unref) packet_unref = nullptr;
    decltype(&::av_buffer_alloc) buffer_alloc = nullptr;
    decltype(&::av_buffer_ref) buffer_ref = nullptr;
    decltype(&::av_buffer_is_writable) buffer_is_writable = nullptr;
    decltype(&::av_buffer_unref) buffer_unref = nullptr;
    decltype(&::av_frame_alloc) frame_alloc = nullptr;
    decltype(&::av_frame_clone) frame_clone = nullptr;
    decltype(&::av_frame_get_buffer) frame_get_buffer = nullptr;
    decltype(&::av_frame_unref) frame_unref = nullptr;
    decltype(&::av_frame_free) frame_free = nullptr;
    decltype(&::av_log_set_level) log_set_level = nullptr;
    decltype(&::sws_getContext) getContext = nullptr;
    decltype(&::sws_getCachedContext) getCachedContext = nullptr;
    decltype(&::sws_scale) scale = nullptr;
    decltype(&::sws_freeContext) freeContext = nullptr;
    // True only when every pointer above was found; the table must not be used otherwise.
    bool loaded = false;
};

// Written once inside call_once and read without a lock afterwards. Passing through Load is what
// makes the filled table visible to a thread.
Calls g_calls;
std::once_flag g_once;

// The run-time names of the libraries the headers belong to: a different major version is a
// different interface.
void* OpenLibrary(const char* name, int major)
{
    const std::string file = std::string(name) + ".so." + std::to_string(major);
    // RTLD_NOW makes a library with unresolved symbols fail here and not in the middle of a later
    // call; RTLD_LOCAL keeps its symbols from serving other libraries' lookups.
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        std::fprintf(stderr, "rendo: cannot load %s: %s\n", file.c_str(), dlerror());
    return handle;
}

// The address from dlsym has no type and takes that of the field passed in. The compiler cannot
// notice a name paired with the wrong field, so the two must be kept in step by hand.
template <typename Fn> bool Resolve(void* library, const char* symbol, Fn& out)
{
    out = reinterpret_cast<Fn>(dlsym(library, symbol));
    if (!out)
        std::fprintf(stderr, "rendo: the codec libraries lack %s\n", symbol);
    return out != nullptr;
}

void LoadOnce()
{
    // Kept open for the life of the process: decoders and frames may outlive any owner.
    void* util = OpenLibrary("libavutil", LIBAVUTIL_VERSION_MAJOR);
    void* codec = OpenLibrary("libavcodec", LIBAVCODEC_VERSION_MAJOR);
    void* scale = OpenLibrary("libswscale", LIBSWSCALE_VERSION_MAJOR);
    // Checked only after all three were tried, so each library that is missing gets its own line
    // on stderr. The table then stays empty and loaded stays false.
    if (!util || !codec || !scale)
        return;
    // The chain of && stops at the first missing symbol, so only that one is reported and the
    // pointers after it stay null.
    Calls c;
    const bool ok =
        Resolve(codec, "avcodec_find_decoder", c.find_decoder) &&
        Resolve(codec, "avcodec_alloc_context3", c.alloc_context3) &&
        Resolve(codec, "avcodec_open2", c.open2) && Resolve(codec, "avcodec_free_context", c.free_context) &&
        Resolve(codec, "avcodec_send_packet", c.send_packet) &&
        Resolve(codec, "avcodec_receive_frame", c.receive_frame) &&
        Resolve(codec, "avcodec_flush_buffers", c.flush_buffers) &&
        Resolve(codec, "av_packet_alloc", c.packet_alloc) &&
        Resolve(codec, "av_packet_free", c.packet_free) &&
        Resolve(codec, "av_packet_unref", c.packet_unref) &&
        Resolve(util, "av_buffer_alloc", c.buffer_alloc) && Resolve(util, "av_buffer_ref", c.buffer_ref) &&
        Resolve(util, "av_buffer_is_writable", c.buffer_is_writable) &&
        Resolve(util, "av_buffer_unref", c.buffer_unref) && Resolve(util, "av_frame_alloc", c.frame_alloc) &&
        Resolve(util, "av_frame_clone", c.frame_clone) &&
        Resolve(util, "av_frame_get_buffer", c.frame_get_buffer) &&
        Resolve(util, "av_frame_unref", c.frame_unref) && Resolve(util, "av_frame_free", c.frame_free) &&
        Resolve(util, "av_log_set_level", c.log_set_level) &&
        Resolve(scale, "sws_getContext", c.getContext) &&
        Resolve(scale, "sws_getCachedContext", c.getCachedContext) && Resolve(scale, "sws_scale", c.scale) &&
        Resolve(scale, "sws_freeContext", c.freeContext);
    // The table is stored even when incomplete; this flag is what tells a usable one from a
    // partial one.
    c.loaded = ok;
    g_calls = c;
}

} // namespace

// A failure is final: LoadOnce has then run and is not tried again, and every later call returns
// false at once.
bool Load()
{
    std::call_once(g_once, LoadOnce);
    return g_calls.loaded;
}

const AVCodec* avcodec_find_decoder(enum AVCodecID id)
{
    return g_calls.find_decoder(id);
}

AVCodecContext* avcodec_alloc_context3(const AVCodec* codec)
{
    return g_calls.alloc_context3(codec);
}

int avcodec_open2(AVCodecContext* context, const AVCodec* codec, AVDictionary** options)
{
    return g_calls.open2(context, codec, options);
}

// Null, or a pointer to null, returns before the table is used, so cleaning up works even when the
// libraries were never loaded. FFmpeg sets the caller's pointer to null, which makes a second call
// harmless.
void avcodec_free_context(AVCodecContext** context)
{
    if (context && *context)
        g_calls.free_context(context);
}

int avcodec_send_packet(AVCodecContext* context, const AVPacket* packet)
{
    return g_calls.send_packet(context, packet);
}

int avcodec_receive_frame(AVCodecContext* context, AVFrame* frame)
{
    return g_calls.receive_frame(context, frame);
}

void avcodec_flush_buffers(AVCodecContext* context)
{
    g_calls.flush_buffers(context);
}

AVPacket* av_packet_alloc()
{
    return g_calls.packet_alloc();
}

void av_packet_free(AVPacket** packet)
{
    if (packet && *packet)
        g_calls.packet_free(packet);
}

// Lets go of the packet's data but keeps the packet itself for reuse; av_packet_free ends it.
void av_packet_unref(AVPacket* packet)
{
    if (packet)
        g_calls.packet_unref(packet);
}

AVBufferRef* av_buffer_alloc(size_t size)
{
    return g_calls.buffer_alloc(size);
}

AVBufferRef* av_buffer_ref(const AVBufferRef* buffer)
{
    return g_calls.buffer_ref(buffer);
}

int av_buffer_is_writable(const AVBufferRef* buffer)
{
    return g_calls.buffer_is_writable(buffer);
}

// Drops one reference and clears the caller's pointer; the data goes with its last reference.
void av_buffer_unref(AVBufferRef** buffer)
{
    if (buffer && *buffer)
        g_calls.buffer_unref(buffer);
}

AVFrame* av_frame_alloc()
{
    return g_calls.frame_alloc();
}

AVFrame* av_frame_clone(const AVFrame* frame)
{
    return g_calls.frame_clone(frame);
}

int av_frame_get_buffer(AVFrame* frame, int align)
{
    return g_calls.frame_get_buffer(frame, align);
}

// Empties the frame for reuse, unlike av_frame_free, which also releases the frame and clears the
// pointer.
void av_frame_unref(AVFrame* frame)
{
    if (frame)
        g_calls.frame_unref(frame);
}

void av_frame_free(AVFrame** frame)
{
    if (frame && *frame)
        g_calls.frame_free(frame);
}

void av_log_set_level(int level)
{
    g_calls.log_set_level(level);
}

// Loads the libraries itself, since a picture may need scaling before any decoder was opened. A
// failed load looks to the caller like a context that could not be made: null.
SwsContext* sws_getContext(int srcW, int srcH, enum AVPixelFormat srcFormat, int dstW, int dstH,
                           enum AVPixelFormat dstFormat, int flags, SwsFilter* srcFilter,
                           SwsFilter* dstFilter, const double* param)
{
    return Load() ? g_calls.getContext(srcW, srcH, srcFormat, dstW, dstH, dstFormat, flags, srcFilter,
                                       dstFilter, param)
                  : nullptr;
}

// FFmpeg may free the context passed in and return another, so the caller has to replace its
// pointer with the result and must not use the old one again.
SwsContext* sws_getCachedContext(SwsContext* context, int srcW, int srcH, enum AVPixelFormat srcFormat,
                                 int dstW, int dstH, enum AVPixelFormat dstFormat, int flags,
                                 SwsFilter* srcFilter, SwsFilter* dstFilter, const double* param)
{
    return Load() ? g_calls.getCachedContext(context, srcW, srcH, srcFormat, dstW, dstH, dstFormat, flags,
                                             srcFilter, dstFilter, param)
                  : nullptr;
}

// Needs no Load of its own: a valid context can only come from the two functions above, which have
// loaded the libraries.
int sws_scale(SwsContext* context, const uint8_t* const srcSlice[], const int srcStride[], int srcSliceY,
              int srcSliceH, uint8_t* const dst[], const int dstStride[])
{
    return g_calls.scale(context, srcSlice, srcStride, srcSliceY, srcSliceH, dst, dstStride);
}

// Takes the pointer by value, so the caller's variable is not cleared and must not be used or
// freed again.
void sws_freeContext(SwsContext* context)
{
    if (context)
        g_calls.freeContext(context);
}

} // namespace rendo::ff
