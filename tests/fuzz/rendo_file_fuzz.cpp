// A file the user picks is untrusted: arbitrary bytes as a clip, opened, indexed, played, moved
// around and closed by the player. No crash, leak or hang; the port always comes back.
#include <rendo/Rendo.h>
#include <rendo/RendoControl.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <unistd.h>

namespace
{
// Guards g_ends, which the end callback raises and the waiting fuzzer thread reads and resets.
std::mutex g_mutex;
std::condition_variable g_ended;
int g_ends = 0;
// The lock is released before notifying, so the woken waiter does not run straight into it.
void OnEnd(int32_t, void*)
{
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        ++g_ends;
    }
    g_ended.notify_all();
}
// The buffer holds a VIDRA_FRAME and not raw pixels, so type and size are checked before the cast.
void OnDisplay(int32_t, char* buffer, int32_t size, int32_t, int32_t, int32_t, int32_t type, int32_t)
{
    if (type != VIDRA_FRAME_YUV || size != static_cast<int32_t>(sizeof(VIDRA_FRAME)))
        std::abort();
    const VIDRA_FRAME& f = *reinterpret_cast<const VIDRA_FRAME*>(buffer);
    if (f.width <= 0 || f.height <= 0 || !f.y)
        std::abort();
    // Reads the last pixel of the last row, to prove the plane is as large as stated: 4 by 2 with
    // a stride of 8 reads y[11]. Volatile keeps the read from being optimised away.
    volatile uint8_t touch = f.y[(f.height - 1) * f.yStride + f.width - 1];
    (void)touch;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string path = "/tmp/rendo_file_fuzz_" + std::to_string(::getpid()) + ".mp4";
    if (FILE* file = std::fopen(path.c_str(), "wb"))
    {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    RendoControl_SetFileTimeScale(1000.0);
    int32_t port = -1;
    // Every input gives its port back, so failing to get one points to a leak.
    if (!Vidra_GetPort(&port))
        std::abort();
    if (Vidra_OpenFile(port, path.c_str()))
    {
        uint32_t start = 0, end = 0, keys = 0;
        Vidra_GetFileTimeEx(port, &start, &end, &keys);
        Vidra_GetFileTime(port);
        {
            // Reset before playback starts; done later, it could erase an end already reported.
            std::lock_guard<std::mutex> lock(g_mutex);
            g_ends = 0;
        }
        Vidra_SetFileEndCallback(port, &OnEnd, nullptr);
        Vidra_SetDisplayCallBack(port, &OnDisplay);
        Vidra_Play(port, nullptr);
        // The position runs from 0 to 1 inclusive: a middle byte of 250 gives 250 % 101 = 48, so
        // 0.48.
        if (size > 0 && (data[size - 1] & 1))
            Vidra_SetPlayPos(port, static_cast<float>(data[size / 2] % 101) / 100.0f);
        // Wait for the end; a short file of garbage ends at once.
        {
            std::unique_lock<std::mutex> lock(g_mutex);
            // The predicate covers an end that came before the wait. A timeout is no failure: the
            // clip is then stopped while still playing.
            g_ended.wait_for(lock, std::chrono::milliseconds(300), [] { return g_ends != 0; });
        }
        Vidra_GetPlayPos(port);
        Vidra_GetSpecialData(port);
        Vidra_Stop(port);
        if (!Vidra_CloseFile(port))
            std::abort();
    }
    // The port is freed first, so the count of open ports must then be zero.
    if (!Vidra_FreePort(port) || RendoControl_OpenPorts() != 0)
        std::abort();
    return 0;
}
