#pragma once
// Player library: decodes streams of the one stream format and draws them into video surfaces.
// Ports 0..255, decoded on a few worker threads they share. Calls return non-zero on success; the
// reason of a failure is read with Vidra_GetLastError (port).

#include <cstdint>

class QPainter;

enum : int32_t
{
    VIDRA_MAX_PORTS = 256,
    VIDRA_STREAM_REALTIME = 0, // live: paced by stamps, frames dropped rather than queued
    VIDRA_STREAM_FILE = 1,     // file: input waits for room, speed steps and pause
    VIDRA_FRAME_YUV = 3,       // display callback type: the buffer is a VIDRA_FRAME
    VIDRA_NO_TIME = -1,        // Vidra_GetSpecialData without a shown frame (all bits set)
};

// Failure reasons; the texts of the player and file table, plus 2 for calls in the wrong order.
enum : int32_t
{
    VIDRA_NOERROR = 0,
    VIDRA_ERR_PARAMETER = 1,
    VIDRA_ERR_ORDER = 2,
    VIDRA_ERR_MEMORY = 3,
    VIDRA_ERR_OPEN_FILE = 4,
    VIDRA_ERR_THREAD = 5,
    VIDRA_ERR_DATA = 6,
    VIDRA_ERR_NO_PORT = 7,
    VIDRA_ERR_READ_FILE = 8,
    VIDRA_ERR_FILE_INFO = 9,
    VIDRA_ERR_POSITION = 11,
    VIDRA_ERR_BUFFER_FULL = 12,
    VIDRA_ERR_HEADER = 13,
    VIDRA_ERR_PATH = 14,
    VIDRA_ERR_VERSION = 15,
};

// A decoded picture, valid only during the display callback.
struct VIDRA_FRAME
{
    const uint8_t* y;
    const uint8_t* u;
    const uint8_t* v;
    int32_t yStride;
    int32_t uStride;
    int32_t vStride;
    int32_t width;
    int32_t height;
    uint32_t packedTime;
    uint32_t stamp;
};

struct VIDRA_RECT
{
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};

// buffer: a VIDRA_FRAME for type VIDRA_FRAME_YUV; size its size.
using VIDRA_DISPLAY_CB = void (*)(int32_t port, char* buffer, int32_t size, int32_t width, int32_t height,
                                  int32_t stamp, int32_t type, int32_t reserved);
// Paints over the picture before the surface gets it; painter is a QPainter on the picture.
using VIDRA_DRAW_CB = void (*)(int32_t port, QPainter* painter, void* user);
using VIDRA_FILE_END_CB = void (*)(int32_t port, void* user);

extern "C"
{
    int Vidra_GetPort(int32_t* port); // the lowest free port
    int Vidra_FreePort(int32_t port);
    int32_t Vidra_GetLastError(int32_t port);

    // Streams: the head, then blocks of packets through Vidra_InputData.
    int Vidra_SetStreamOpenMode(int32_t port, int32_t mode);
    int Vidra_OpenStream(int32_t port, const uint8_t* header, uint32_t headerLength, uint32_t bufferSize);
    int Vidra_CloseStream(int32_t port);
    // Copies the block, or refuses it at once when the input buffer is full; never waits.
    int Vidra_InputData(int32_t port, const uint8_t* data, uint32_t length);
    // Waits until a block of length bytes fits the input buffer (1), or the buffer is emptied, reset or
    // closed, or timeoutMs passes (0 unless it fits then): a feeder that must not drop waits here
    // rather than polling.
    int Vidra_WaitInputRoom(int32_t port, uint32_t length, uint32_t timeoutMs);
    int Vidra_ResetSourceBuffer(int32_t port);
    uint32_t Vidra_GetSourceBufferRemain(int32_t port);

    // Files.
    int Vidra_OpenFile(int32_t port, const char* path);
    int Vidra_CloseFile(int32_t port);
    int Vidra_SetFileEndCallback(int32_t port, VIDRA_FILE_END_CB callback, void* user);
    // Packed times of the first and last packet; third: the number of key frames.
    int Vidra_GetFileTimeEx(int32_t port, uint32_t* start, uint32_t* end, uint32_t* third);
    uint32_t Vidra_GetFileTime(int32_t port); // seconds
    float Vidra_GetPlayPos(int32_t port);
    int Vidra_SetPlayPos(int32_t port, float position); // 0..1, from the key frame before it

    // Playing. window: a surface token (rendo/VideoSurface.h); 0 decodes without drawing.
    int Vidra_Play(int32_t port, void* window);
    int Vidra_Stop(int32_t port);
    int Vidra_Pause(int32_t port, uint32_t pause);
    int Vidra_Fast(int32_t port);
    int Vidra_Slow(int32_t port);
    int Vidra_OneByOne(int32_t port);
    int Vidra_ThrowBFrameNum(int32_t port, uint32_t count);
    int Vidra_SetDisplayBuf(int32_t port, uint32_t frames);
    int Vidra_RefreshPlay(int32_t port);
    uint32_t Vidra_GetPlayedTime(int32_t port);  // seconds
    uint32_t Vidra_GetSpecialData(int32_t port); // packed time of the shown frame, all bits set for none
    int Vidra_GetPictureSize(int32_t port, int32_t* width, int32_t* height);
    // Digital zoom: the source rectangle in picture pixels; enable 0 or a null rectangle shows all.
    int Vidra_SetDisplayRegion(int32_t port, uint32_t region, const VIDRA_RECT* rect, void* window,
                               int enable);
    int Vidra_SetDisplayCallBack(int32_t port, VIDRA_DISPLAY_CB callback);
    int Vidra_RegisterDrawFun(int32_t port, VIDRA_DRAW_CB callback, void* user);

    // Snapshot of a frame handed to the display callback.
    int Vidra_ConvertToJpegFile(char* buffer, int32_t size, int32_t width, int32_t height, int32_t type,
                                const char* path);

    // Sound: one port of the process sounds at a time.
    int Vidra_PlaySound(int32_t port);
    int Vidra_StopSound();
    int Vidra_SetVolume(int32_t port, uint16_t volume);
}
