#pragma once

#include <QString>

#include <functional>

// Plays a sound file once and returns at once. The system options and the alarm panel play through it.
// A file that is still playing is not started again: alarms may ask for their sound far faster than it
// lasts. Where there is no audio output nothing is played and one log line says so.
class CSoundPlayer
{
public:
    // Where the sounds go: the audio output, or a stand-in of the tests.
    class Output
    {
    public:
        virtual ~Output() = default;
        virtual void Start(const QString& strAbsolutePath) = 0;
        // From Start until the sound has ended or failed to load.
        virtual bool IsPlaying(const QString& strAbsolutePath) const = 0;
    };

    // GUI thread. A relative path, or a path that is playing, is dropped; a file that cannot be played
    // is dropped without a message.
    static void Play(const QString& strAbsolutePath);
    // Replaces the audio output (not owned); null brings it back.
    static void SetOutput(Output* pOutput);
    // Replaces the audio output with a function told of each sound started, which ends at once; an
    // empty function brings the audio output back.
    using Player = std::function<void(const QString& strAbsolutePath)>;
    static void SetPlayer(Player player);
};
