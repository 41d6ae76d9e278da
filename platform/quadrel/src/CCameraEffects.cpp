#include "CCameraEffects.h"

#include "CRecordIndex.h"

#include <quadrel/Quadrel.h>

#include <cstring>
#include <map>
#include <mutex>
#include <utility>

namespace QuadrelSim
{

namespace
{

struct RateChange
{
    int64_t from = 0;
    uint32_t bytesPerSecond = 0;
};

std::mutex g_mtxRates;
std::map<std::pair<int, int>, RateChange> g_mapRates;

} // namespace

uint32_t CCameraEffects::BitrateKbps(uint32_t value)
{
    if ((value & kCustomBitrate) != 0)
        return (value & ~kCustomBitrate) >> 10;
    static const uint32_t kCodes[] = {16,   32,   48,   64,   80,   96,   128,  160,  192,  224,
                                      256,  320,  384,  448,  512,  640,  768,  896,  1024, 1280,
                                      1536, 1792, 2048, 2560, 3072, 4096, 5120, 6144, 7168, 8192};
    return value >= 1 && value <= 30 ? kCodes[value - 1] : 0;
}

void CCameraEffects::CompressWritten(int deviceId, int channel, const uint8_t* block, int64_t nowSeconds)
{
    QDR_COMPRESS_CFG compress;
    std::memcpy(&compress, block, sizeof(compress));
    const uint32_t kbps = BitrateKbps(compress.mainStream.videoBitrate);
    std::lock_guard<std::mutex> lock(g_mtxRates);
    if (kbps == 0)
    {
        g_mapRates.erase({deviceId, channel});
        return;
    }
    g_mapRates[{deviceId, channel}] = RateChange{nowSeconds, kbps * 1024 / 8};
}

uint32_t CCameraEffects::BytesPerSecond(int deviceId, int channel, int64_t startSeconds)
{
    std::lock_guard<std::mutex> lock(g_mtxRates);
    const auto it = g_mapRates.find({deviceId, channel});
    if (it == g_mapRates.end() || startSeconds < it->second.from)
        return CRecordIndex::kBytesPerSecond;
    return it->second.bytesPerSecond;
}

void CCameraEffects::Reset()
{
    std::lock_guard<std::mutex> lock(g_mtxRates);
    g_mapRates.clear();
}

} // namespace QuadrelSim
