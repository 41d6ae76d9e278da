#pragma once
/* Hooks of the keyboard library for tests and the demo only. */

#include <stdbool.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C"
{
#endif

    /* Delivers an action to the callback of the device type's handler, on that handler's own thread.
       False while the type has no handler. */
    bool PadrikSim_Post(int32_t deviceType, int32_t action, int32_t num, int32_t extra, const char* code,
                        const char* param);
    /* Opens `path` for the port name (e.g. "COM1"); a null or empty path removes the mapping. */
    void PadrikSim_MapPort(const char* port, const char* path);
    /* The next keyboard start fails as if its reader (4002) or dispatcher (4003) thread could not be
       started; 0 clears it. */
    void PadrikSim_FailThreadStart(int32_t which);
    /* The keyboard handler's last error (0 without a handler). */
    int32_t PadrikSim_LastError(void);
    /* Frames waiting for the keyboard's dispatcher (0 without a handler). */
    int32_t PadrikSim_QueuedFrames(void);
    /* Frames the keyboard handler dropped on a full queue (0 without a handler). */
    int64_t PadrikSim_DroppedFrames(void);

#ifdef __cplusplus
}
#endif
