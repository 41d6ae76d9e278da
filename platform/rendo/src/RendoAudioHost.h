#pragma once
// The system sound output lives in a plugin beside the player library, so that only a process that
// really sounds through the system loads Qt's multimedia libraries and the sound server's client.
#include <cstddef>
#include <cstdint>

extern "C"
{
    struct RendoAudioHost
    {
        void* owner;
        // The plugin found an output and starts playing.
        void (*started)(void* owner);
        // Fills up to max samples (8 kHz mono); returns how many.
        size_t (*pull)(void* owner, int16_t* out, size_t max);
        // Gain, 0 to 2.
        double (*volume)(void* owner);
        // False ends the playing.
        bool (*keepGoing)(void* owner);
    };

    // Plays until keepGoing says no; false at once when there is no output to play into.
    typedef bool (*RendoAudioPlayFn)(const RendoAudioHost* host);
}

#define RENDO_AUDIO_PLUGIN "librendo_audio.so"
#define RENDO_AUDIO_ENTRY "RendoAudio_Play"
