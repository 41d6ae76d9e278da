/*
 * Takes the PCM of one sounding port, scales it by the volume and queues it for a single audio
 * thread, started by the first Play. Push fills the ring from the caller's side. The thread
 * empties it, either in CountingLoop or through Pull when a plugin asks for samples, and both ways
 * feed the sample and beep counters. One mutex guards the ring, counters, sink choice and quit
 * flag; port and volume are atomics.
 */
#include "CSoundOutput.h"

#include "RendoAudioHost.h"

#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace rendo
{

namespace
{
constexpr size_t RING_LIMIT = 16000; // two seconds at 8 kHz

// The system output's plugin, from the folder of this library; null when it is not there.
RendoAudioPlayFn LoadAudioPlugin()
{
    // The search runs once per process, so a failed load is remembered too and not tried again.
    static const RendoAudioPlayFn play = []() -> RendoAudioPlayFn
    {
        Dl_info info{};
        if (!dladdr(reinterpret_cast<void*>(&LoadAudioPlugin), &info) || !info.dli_fname)
            return nullptr;
        std::string path = info.dli_fname;
        const size_t slash = path.rfind('/');
        // With a slash the folder is kept, "/a/b.so" giving "/a/"; without one the bare plugin
        // name is left to dlopen's own search.
        path = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + RENDO_AUDIO_PLUGIN;
        void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!library)
        {
            std::fprintf(stderr, "rendo: no system sound output: %s\n", dlerror());
            return nullptr;
        }
        return reinterpret_cast<RendoAudioPlayFn>(dlsym(library, RENDO_AUDIO_ENTRY));
    }();
    return play;
}
} // namespace

void CBeepCounter::Feed(const int16_t* samples, size_t count)
{
    // 10-ms windows at 8 kHz.
    for (size_t at = 0; at + 80 <= count; at += 80)
    {
        int peak = 0;
        // Widened to int first: the magnitude of -32768 does not fit an int16_t.
        for (size_t i = at; i < at + 80; ++i)
            peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
        if (peak > 2000)
        {
            // 1600 samples are 20 quiet windows. After 19 of them (1520) a loud window still
            // belongs to the same beep. The count carries over from call to call.
            if (m_quiet >= 1600)
                ++m_beeps;
            m_quiet = 0;
        }
        else
            m_quiet += 80;
    }
}

CSoundOutput& CSoundOutput::Instance()
{
    static CSoundOutput* output = new CSoundOutput; // the audio thread may outlive static destruction
    return *output;
}

CSoundOutput::~CSoundOutput()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_quit = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

bool CSoundOutput::Play(int32_t port)
{
    if (port < 0)
        return false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Otherwise the new port would begin with up to two seconds of the previous one's sound.
        m_ring.clear();
    }
    m_port = port;
    EnsureThread();
    return true;
}

bool CSoundOutput::Stop()
{
    m_port = -1;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_ring.clear();
    return true;
}

bool CSoundOutput::SetVolume(int32_t port, uint16_t volume)
{
    if (port != m_port.load())
        return false;
    m_volume = volume;
    return true;
}

// The exchange silences the output only if this port is still the sounding one; a port that took
// over meanwhile keeps playing.
void CSoundOutput::ForgetPort(int32_t port)
{
    int32_t expected = port;
    if (m_port.compare_exchange_strong(expected, -1))
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_ring.clear();
    }
}

void CSoundOutput::Push(int32_t port, const int16_t* samples, size_t count)
{
    if (port != m_port.load())
        return;
    const int volume = m_volume.load();
    std::lock_guard<std::mutex> lock(m_mutex);
    // 0x7FFF leaves a sample as it is and 0xFFFF doubles it: 1000 becomes 2000, while 20000 is
    // clamped to 32767. Even -32768 * 65535 fits a 32-bit int.
    for (size_t i = 0; i < count; ++i)
        m_ring.push_back(static_cast<int16_t>(std::clamp(samples[i] * volume / 0x7FFF, -32768, 32767)));
    while (m_ring.size() > RING_LIMIT)
        m_ring.pop_front();
}

// May return fewer than max, or 0 on an empty ring; the rest of out is left untouched.
size_t CSoundOutput::Pull(int16_t* out, size_t max)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const size_t n = std::min(max, m_ring.size());
    std::copy_n(m_ring.begin(), n, out);
    m_ring.erase(m_ring.begin(), m_ring.begin() + static_cast<std::ptrdiff_t>(n));
    m_samples += n;
    m_beeps.Feed(out, n);
    return n;
}

void CSoundOutput::SetSink(RendoSoundSink sink)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sink = sink;
}

RendoSoundCounters CSoundOutput::Counters()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    RendoSoundCounters counters;
    counters.samples = m_samples;
    counters.beeps = m_beeps.Beeps();
    counters.port = m_port.load();
    counters.system = m_system;
    return counters;
}

void CSoundOutput::EnsureThread()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Checked under the lock, so two Play calls at once cannot start two threads.
    if (m_thread.joinable())
        return;
    m_thread = std::thread([this] { CountingLoop(); });
}

void CSoundOutput::CountingLoop()
{
    // The system output, when the plugin finds one; else, and after it, count.
    bool tryPlugin = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        tryPlugin = m_sink == RendoSoundSink::Automatic;
    }
    if (RendoAudioPlayFn play = tryPlugin ? LoadAudioPlugin() : nullptr)
    {
        RendoAudioHost host{};
        host.owner = this;
        host.started = [](void* owner)
        {
            CSoundOutput* self = static_cast<CSoundOutput*>(owner);
            std::lock_guard<std::mutex> lock(self->m_mutex);
            self->m_system = true;
        };
        host.pull = [](void* owner, int16_t* out, size_t max)
        { return static_cast<CSoundOutput*>(owner)->Pull(out, max); };
        host.volume = [](void* owner)
        { return static_cast<CSoundOutput*>(owner)->m_volume.load() / 65535.0 * 2.0; };
        host.keepGoing = [](void* owner)
        {
            CSoundOutput* self = static_cast<CSoundOutput*>(owner);
            std::lock_guard<std::mutex> lock(self->m_mutex);
            return !self->m_quit && self->m_sink == RendoSoundSink::Automatic;
        };
        // Runs on this thread. Once it returns, the thread ends if quitting, else goes on to count
        // and does not try the plugin again.
        play(&host);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_system = false;
        if (m_quit)
            return;
    }
    // Counting sink: takes what a real output would take, 8 samples a millisecond.
    auto last = std::chrono::steady_clock::now();
    std::vector<int16_t> buffer;
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_quit)
    {
        // Waiting lets go of the mutex, so Push can add samples meanwhile.
        m_wake.wait_for(lock, std::chrono::milliseconds(20));
        const auto now = std::chrono::steady_clock::now();
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now - last).count();
        last = now;
        // The amount follows the time really passed, so an early or late wake-up does no harm: 20
        // ms asks for 160 samples, a long stall for 16000 at most.
        const size_t want = std::min<size_t>(static_cast<size_t>(ms) * 8, RING_LIMIT);
        const size_t n = std::min(want, m_ring.size());
        // Feed needs contiguous samples, which a deque does not give.
        buffer.assign(m_ring.begin(), m_ring.begin() + static_cast<std::ptrdiff_t>(n));
        m_ring.erase(m_ring.begin(), m_ring.begin() + static_cast<std::ptrdiff_t>(n));
        m_samples += n;
        m_beeps.Feed(buffer.data(), buffer.size());
    }
}

} // namespace rendo
