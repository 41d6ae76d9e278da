// The NAS file library's view of the recordings: the files a recorder keeps on a share, played
// through the same hub as device playback.

#include "CPlaybackHub.h"
#include "CRecordIndex.h"
#include <quadrel/Quadrel.h>
#include <quadrel/SimControl.h>
#include <quadrel/SimWorld.h>

namespace QuadrelSim
{

namespace
{
constexpr CPlaybackHub::Owner NAS_OWNER = CPlaybackHub::OWNER_FILE_SDK;
constexpr int NAS_FIRST_DISK = 8;
constexpr int NAS_LAST_DISK = 11;
} // namespace

int32_t OpenNasStream(const std::string& host, const std::string& share, int channel, int64_t from,
                      int64_t to, LiveSink sink, void* user, uint32_t* error)
{
    const CRecordIndex& index = CRecordIndex::Instance();
    const std::string path = host + "/" + share;
    for (int id : DeviceIds())
    {
        DeviceSetup setup;
        if (!GetDevice(id, &setup))
            continue;
        std::vector<RecordedSpan> spans;
        int clipChannel = channel;
        for (const RecordedFile& file : index.Files({id, channel, 0}, from, to))
        {
            if (file.nasDisk < NAS_FIRST_DISK || file.nasDisk > NAS_LAST_DISK)
                continue;
            const size_t nas = static_cast<size_t>((file.nasDisk - NAS_FIRST_DISK) * 2 + file.nasValue);
            if (nas >= setup.netDisks.size() ||
                CRecordIndex::NasPath(setup.netDisks[nas].address, setup.netDisks[nas].directory,
                                      file.dataDir) != path)
                continue;
            const int64_t start = std::max(file.start, from);
            const int64_t end = std::min(file.end - 1, to); // files cover [start, end)
            if (end < start)
                continue;
            if (spans.empty() && file.sourceChannel > 0)
                clipChannel = file.sourceChannel;
            spans.push_back({start, end});
        }
        if (spans.empty())
            continue;
        CPlaybackHub& hub = CPlaybackHub::Instance();
        const int32_t token = hub.Open(NAS_OWNER, id, channel, clipChannel, std::move(spans), error);
        if (token >= 0)
            hub.SetCallback(NAS_OWNER, token, sink, user);
        return token;
    }
    *error = QDR_ERR_NOT_SUPPORTED;
    return -1;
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
