// The NAS file library's view of the recordings: the files a recorder keeps on a share, played
// through the same hub as device playback.

#include "CPlaybackHub.h"
#include <quadrel/Quadrel.h>
#include <quadrel/SimControl.h>
#include <quadrel/SimWorld.h>

#include <algorithm>

namespace QuadrelSim
{

namespace
{
constexpr CPlaybackHub::Owner NAS_OWNER = CPlaybackHub::OWNER_FILE_SDK;
} // namespace

int32_t OpenNasStream(const std::string& host, const std::string& share, int channel, int64_t from,
                      int64_t to, LiveSink sink, void* user, uint32_t* error)
{
    std::vector<RecordedSpan> spans;
    int recorderId = -1;
    int clipChannel = channel;
    for (const NasRecording& file : NasRecordings(host, share, channel, from, to))
    {
        // One recorder's files: a share shared by two recorders serves the first one found.
        if (recorderId != -1 && file.recorderId != recorderId)
            continue;
        const int64_t start = std::max(file.start, from);
        const int64_t end = std::min(file.end - 1, to); // files cover [start, end)
        if (end < start)
            continue;
        if (recorderId == -1)
        {
            recorderId = file.recorderId;
            if (file.sourceChannel > 0)
                clipChannel = file.sourceChannel;
        }
        spans.push_back({start, end});
    }
    if (spans.empty())
    {
        *error = QDR_ERR_NOT_SUPPORTED;
        return -1;
    }
    CPlaybackHub& hub = CPlaybackHub::Instance();
    const int32_t token = hub.Open(NAS_OWNER, recorderId, channel, clipChannel, std::move(spans), error);
    if (token >= 0)
        hub.SetCallback(NAS_OWNER, token, sink, user);
    return token;
}

bool StartNasStream(int32_t token)
{
    return CPlaybackHub::Instance().Start(NAS_OWNER, token) == QDR_ERR_NONE;
}

int NasStreamPosition(int32_t token)
{
    uint32_t position = 0;
    if (CPlaybackHub::Instance().Position(NAS_OWNER, token, &position) != QDR_ERR_NONE)
        return -1;
    return static_cast<int>(position);
}

bool CloseNasStream(int32_t token)
{
    return CPlaybackHub::Instance().Close(NAS_OWNER, token) == QDR_ERR_NONE;
}

} // namespace QuadrelSim
