#pragma once

#include <QString>

#include <functional>

// Plays a sound file once and returns at once; silent where there is no audio output. The system
// options and the alarm panel play through it, and tests put an observer in the player's place.
class CSoundPlayer
{
public:
    using Player = std::function<void(const QString& strAbsolutePath)>;

    // GUI thread. The path is absolute; a file that cannot be played is dropped without a message.
    static void Play(const QString& strAbsolutePath);
    // Replaces the audio output; an empty player brings it back.
    static void SetPlayer(Player player);
};
