#include "CCameraEffects.h"

#include "CConfigCatalog.h"
#include "CRecordIndex.h"
#include "CSimDevice.h"
#include "CSimWorld.h"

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

uint32_t CCameraEffects::LevelOfValue(uint32_t value)
{
    static const uint32_t kValues[] = {0, 25, 50, 75, 100, 128, 160, 192, 224, 255};
    uint32_t level = 1;
    for (uint32_t i = 0; i < 10; ++i)
        if (kValues[i] <= value)
            level = i + 1;
    return level;
}

uint32_t CCameraEffects::SetSingleEffect(int32_t userId, const uint8_t* record)
{
    int32_t channel = 0;
    uint32_t parameter = 0;
    uint32_t value = 0;
    std::memcpy(&channel, record, 4);
    std::memcpy(&parameter, record + 4, 4);
    std::memcpy(&value, record + 8, 4);
    if (parameter > 5)
        return QDR_ERR_PARAMETER;
    if (parameter > 3)
        return QDR_ERR_NONE; // sharpness and noise reduction do not show in the test picture
    if (value > 255)
        return QDR_ERR_PARAMETER;
    const int id = World().DeviceOfSession(userId);
    // A record for no video channel of the device changes no picture; the command still succeeds.
    World().OnDevice(id,
                     [&](CSimDevice& device)
                     {
                         const ConfigCommand* effect = CConfigCatalog::Find(KEY_GET_VIDEO_EFFECT, nullptr);
                         const int32_t index = device.IndexOf(*effect, channel);
                         if (!device.IsValidIndex(*effect, index))
                             return;
                         const uint32_t level = LevelOfValue(value);
                         std::memcpy(device.Block(*effect, index).data() + 4 * parameter, &level, 4);
                     });
    return QDR_ERR_NONE;
}

void CCameraEffects::EffectDefaults(const uint8_t* request, uint8_t* answer)
{
    uint32_t mode = 0;
    std::memcpy(&mode, request + 8, 4);
    // Standard sits in the middle; the numbered modes lean brighter, Custom keeps the middle.
    const uint32_t base = mode >= 1 && mode <= 3 ? 128 + 32 * mode : 128;
    const uint32_t values[9] = {base, 128, 128, 128, 50, 50, 0, 0, 0};
    std::memcpy(answer, values, 36);
}

} // namespace QuadrelSim
