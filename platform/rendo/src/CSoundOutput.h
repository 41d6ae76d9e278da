#pragma once
// The one sound output of the process: the sounding port's PCM goes into a ring that one audio thread
// drains, into the system's output when there is one, else into a counting sink at real-time pace.

#include "rendo/RendoControl.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>

namespace rendo
{

// Counts beeps: a loud stretch after at least 200 ms of quiet.
class CBeepCounter
{
public:
    void Feed(const int16_t* samples, size_t count);
    uint64_t Beeps() const { return m_beeps; }

private:
    uint64_t m_beeps = 0;
    size_t m_quiet = 1600;
};

class CSoundOutput
{
public:
    static CSoundOutput& Instance();

    bool Play(int32_t port);
    bool Stop();
    bool SetVolume(int32_t port, uint16_t volume);
    int32_t SoundingPort() const { return m_port.load(); }
    void Push(int32_t port, const int16_t* samples, size_t count);
    void ForgetPort(int32_t port); // a closing port stops sounding

    void SetSink(RendoSoundSink sink);
    RendoSoundCounters Counters();

    // For the pull device of the system output.
    size_t Pull(int16_t* out, size_t max);

private:
    CSoundOutput() = default;
    ~CSoundOutput();
    void EnsureThread();
    void CountingLoop();

    std::atomic<int32_t> m_port{-1};
    std::atomic<uint16_t> m_volume{0x7FFF};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<int16_t> m_ring; // at most two seconds
    RendoSoundSink m_sink = RendoSoundSink::Automatic;
    std::thread m_thread;
    bool m_quit = false;
    bool m_system = false;
    uint64_t m_samples = 0;
    CBeepCounter m_beeps;
};

} // namespace rendo
