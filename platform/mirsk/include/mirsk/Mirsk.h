#pragma once
// NAS file library: reads recordings straight from a network share mapped to a local drive.
// Calls return a handle >= 0 (or non-zero) on success; after a failure MIRSK_GetLastError tells why.

#include <stdint.h>

#ifdef __cplusplus
extern "C"
{
#endif

    typedef int32_t MIRSK_BOOL;

    // Error numbers (MIRSK_GetLastError), per thread.
    enum
    {
        MIRSK_ERR_NONE = 0,
        MIRSK_ERR_PARAMETER = 1, // a null or malformed argument, an end before the start
        MIRSK_ERR_OPEN = 4,      // the drive holds no readable share
        MIRSK_ERR_READ = 8,      // the share stopped answering while a stream ran
        MIRSK_ERR_NO_FILE = 10,  // no recording of the channel in the range
        MIRSK_ERR_DIR = 14,      // the path names no mapped drive
    };

    // Data types of the blocks handed to the callback: as the device SDK's playback.
    enum
    {
        MIRSK_SYSHEAD = 1,
        MIRSK_STREAMDATA = 2,
    };

    // Where the files are: a local path on a mapped drive ("Z:" or a path below it).
    typedef struct
    {
        const char* path;
        int32_t reserved[3]; // 0
    } MIRSK_PATH;

    typedef struct
    {
        int32_t year; // four digits
        int32_t month;
        int32_t day;
        int32_t hour;
        int32_t minute;
        int32_t second;
    } MIRSK_TIME;

    // Runs on the library's own thread and may block; the buffer is valid during the call only.
    typedef void (*MIRSK_DATA_CALLBACK)(int32_t handle, uint32_t dataType, uint8_t* buffer, uint32_t size,
                                        void* user);

    // The recording of the recorder's channel on the share between two local times; delivery starts at
    // once. bufferCount is the number of blocks the library may hold (callers pass 16). -1 on failure.
    int32_t MIRSK_GetStreamByTimeEx(const MIRSK_PATH* path, const MIRSK_TIME* start, const MIRSK_TIME* end,
                                    int32_t channel, int32_t bufferCount, MIRSK_DATA_CALLBACK callback,
                                    void* user);
    // Returns after a callback in flight has returned; none runs afterwards.
    MIRSK_BOOL MIRSK_Stop(int32_t handle);
    // 0..100 of the range delivered, 100 when all of it is; 200 when the handle is unknown or broke.
    int32_t MIRSK_GetPos(int32_t handle);
    uint32_t MIRSK_GetLastError(void);

#ifdef __cplusplus
} // extern "C"

static_assert(sizeof(MIRSK_TIME) == 24);
#endif
