// SimControl of the playback streams: thin calls into the hub.

#include "CPlaybackHub.h"
#include <quadrel/SimControl.h>

namespace QuadrelSim
{

void SetPlaybackRate(double rate)
{
    CPlaybackHub::Instance().SetRate(rate);
}

void StallPlayback(int64_t afterBytes)
{
    CPlaybackHub::Instance().Stall(afterBytes);
}

int PlaybackStreamCount()
{
    return CPlaybackHub::Instance().Streams();
}

} // namespace QuadrelSim
