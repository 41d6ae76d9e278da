/*
 * Keeps the setting blocks last written to a channel and answers from them how its files, motion
 * events and alarm outputs behave. The write methods store a block with its world time under
 * device and channel, and the queries decode it again on each call. Only the latest write is kept,
 * so the queries that take a time treat an earlier moment as if nothing had been written. The PTZ
 * and picture-level methods keep no state here and work on the device's own blocks through the
 * world.
 */
#include "CCameraEffects.h"

#include "CChannelConfigDefaults.h"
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

// The rate of the last bitrate write. Files that start before it get the world's default, not the
// rate of an earlier write.
struct RateChange
{
    int64_t from = 0;
    uint32_t bytesPerSecond = 0;
};

// Guards all four maps below, not just the rates.
std::mutex g_mtxRates;
std::map<std::pair<int, int>, RateChange> g_mapRates;

// A block written to a channel and the world time (seconds) it holds from.
struct Written
{
    int64_t from = 0;
    std::vector<uint8_t> block;
};
std::map<std::pair<int, int>, Written> g_mapRecordWeeks;
std::map<std::pair<int, int>, Written> g_mapPictures;
// The last reported signal state of a channel; a regained signal stays in the map as false.
std::map<std::pair<int, int>, bool> g_mapLost;

// The record schedule block.
constexpr size_t kRecordOn = 4;
// Seven day entries of 4 bytes, each a 16-bit all-day flag and then the record type, fill 8 to 35.
// The segments follow at 36, with 64 bytes a day.
constexpr size_t kAllDay = 8;
constexpr size_t kWeek = 36;
// Copies the bytes into a zeroed structure, so a block shorter than the structure leaves the rest
// zero.
QDR_PICTURE_CFG PictureOf(const Written& written)
{
    QDR_PICTURE_CFG picture{};
    std::memcpy(&picture, written.block.data(), std::min(sizeof(picture), written.block.size()));
    return picture;
}

// Copied rather than cast, since a byte offset need not be aligned for a 32-bit read. The caller
// must keep at + 4 within the block.
uint32_t Word(const std::vector<uint8_t>& block, size_t at)
{
    uint32_t value = 0;
    std::memcpy(&value, block.data() + at, sizeof(value));
    return value;
}

// Monday 0 .. Sunday 6 of a time, and its seconds into that local day.
void LocalDay(int64_t time, int* weekday, int64_t* dayStart)
{
    const time_t s = static_cast<time_t>(time);
    std::tm t{};
    localtime_r(&s, &t);
    *weekday = (t.tm_wday + 6) % 7;
    *dayStart = CRecordIndex::LocalSeconds(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, 0, 0, 0);
}

// Seconds of a segment (start hour, minute, stop hour, minute; 24:00 the day's end) into its day.
void SegmentSeconds(const uint8_t* p, int64_t* begin, int64_t* end)
{
    *begin = p[0] * 3600 + p[1] * 60;
    *end = p[2] * 3600 + p[3] * 60;
}

// The week is 7 days of 8 segments of 4 bytes, so Tuesday's third segment starts at 32 * 1 + 4 * 2
// = 40. The stop time is exclusive, which makes an unused 0:00 to 0:00 segment match nothing.
bool Armed(const uint8_t* week, int64_t time)
{
    int weekday = 0;
    int64_t dayStart = 0;
    LocalDay(time, &weekday, &dayStart);
    const int64_t second = time - dayStart;
    for (int s = 0; s < 8; ++s)
    {
        int64_t begin = 0, end = 0;
        SegmentSeconds(week + 32 * weekday + 4 * s, &begin, &end);
        if (second >= begin && second < end)
            return true;
    }
    return false;
}

// Which file types a segment's record type gives.
bool TypeRecords(int recordType, int fileType)
{
    // Types 3 and 4 give both motion and alarm files. Types 5 and 10 to 13 give no file at all.
    const bool continuous = recordType == 0 || (recordType >= 6 && recordType <= 9) || recordType >= 14;
    if (fileType == 0)
        return continuous;
    if (fileType == 1)
        return recordType == 1 || recordType == 3 || recordType == 4;
    return recordType == 2 || recordType == 3 || recordType == 4;
}

// Call with g_mtxRates held and keep it while using the result: the pointer leads into the map,
// where the next write replaces the block. A time equal to the write's own already counts.
const Written* Find(const std::map<std::pair<int, int>, Written>& map, int deviceId, int channel,
                    int64_t time)
{
    const auto it = map.find({deviceId, channel});
    return it == map.end() || time < it->second.from ? nullptr : &it->second;
}

} // namespace

uint32_t CCameraEffects::BitrateKbps(uint32_t value)
{
    // A custom value loses its flag bit and is divided by 1024: 0x80000000 + 2048 * 1024 gives
    // 2048. Anything under 1024 comes out as 0, like an unknown code.
    if ((value & kCustomBitrate) != 0)
        return (value & ~kCustomBitrate) >> 10;
    static const uint32_t kCodes[] = {16,   32,   48,   64,   80,   96,   128,  160,  192,  224,
                                      256,  320,  384,  448,  512,  640,  768,  896,  1024, 1280,
                                      1536, 1792, 2048, 2560, 3072, 4096, 5120, 6144, 7168, 8192};
    // Codes count from 1, so code 1 is 16 and code 23 is 2048.
    return value >= 1 && value <= 30 ? kCodes[value - 1] : 0;
}

void CCameraEffects::CompressWritten(int deviceId, int channel, const uint8_t* block, int64_t nowSeconds)
{
    QDR_COMPRESS_CFG compress;
    std::memcpy(&compress, block, sizeof(compress));
    const uint32_t kbps = BitrateKbps(compress.mainStream.videoBitrate);
    std::lock_guard<std::mutex> lock(g_mtxRates);
    // An unknown code also forgets the earlier rate, so the channel's files return to the default
    // size.
    if (kbps == 0)
    {
        g_mapRates.erase({deviceId, channel});
        return;
    }
    // 2048 kbit/s becomes 262144 bytes per second. The product fits 32 bits, because a custom rate
    // was itself shifted down from 31 bits.
    g_mapRates[{deviceId, channel}] = RateChange{nowSeconds, kbps * 1024 / 8};
}

uint32_t CCameraEffects::BytesPerSecond(int deviceId, int channel, int64_t startSeconds)
{
    std::lock_guard<std::mutex> lock(g_mtxRates);
    const auto it = g_mapRates.find({deviceId, channel});
    // The start alone decides, so a file already running at the write keeps the default rate to
    // its end.
    if (it == g_mapRates.end() || startSeconds < it->second.from)
        return CRecordIndex::kBytesPerSecond;
    return it->second.bytesPerSecond;
}

void CCameraEffects::Reset()
{
    std::lock_guard<std::mutex> lock(g_mtxRates);
    g_mapRates.clear();
    g_mapRecordWeeks.clear();
    g_mapPictures.clear();
    g_mapLost.clear();
}

void CCameraEffects::RecordWritten(int deviceId, int channel, const uint8_t* block, int64_t nowSeconds)
{
    std::lock_guard<std::mutex> lock(g_mtxRates);
    // Reads 508 bytes, so the caller must pass a block at least that long.
    g_mapRecordWeeks[{deviceId, channel}] = Written{nowSeconds, std::vector<uint8_t>(block, block + 508)};
}

// Finds the first segment of the start's weekday that contains the start and records the file
// type. Without one the file is not kept, and its end stays untouched.
bool CCameraEffects::RecordKeeps(int deviceId, int channel, int fileType, int64_t start, int64_t* end)
{
    std::lock_guard<std::mutex> lock(g_mtxRates);
    const Written* week = Find(g_mapRecordWeeks, deviceId, channel, start);
    if (!week)
        return true;
    if (Word(week->block, kRecordOn) == 0)
        return false;
    int weekday = 0;
    int64_t dayStart = 0;
    LocalDay(start, &weekday, &dayStart);
    const int64_t second = start - dayStart;
    // A copy of the day, because the all-day entry below may replace its first segment and the
    // stored week must stay as written.
    std::vector<uint8_t> day(week->block.begin() + kWeek + 64 * weekday,
                             week->block.begin() + kWeek + 64 * (weekday + 1));
    uint16_t allDay = 0;
    std::memcpy(&allDay, week->block.data() + kAllDay + 4 * weekday, sizeof(allDay));
    if (allDay != 0)
    {
        // Turns the all-day entry into an ordinary segment from 0:00 to 24:00 with its own record
        // type, so the loop below needs no special case.
        const uint8_t whole[8] = {0, 0, 24, 0, week->block[kAllDay + 4 * weekday + 2], 0, 0, 0};
        std::memcpy(day.data(), whole, sizeof(whole));
    }
    for (int s = 0; s < 8; ++s)
    {
        const uint8_t* p = day.data() + 8 * s;
        int64_t begin = 0, stop = 0;
        SegmentSeconds(p, &begin, &stop);
        // The end can only get earlier: a file from 8:50 to 9:20 in a segment from 8:00 to 9:00
        // ends at 9:00, while one ending at 8:55 keeps its end.
        if (second >= begin && second < stop && TypeRecords(p[4], fileType))
        {
            *end = std::min(*end, dayStart + stop);
            return true;
        }
    }
    return false;
}

void CCameraEffects::PictureWritten(int deviceId, int channel, const uint8_t* block, int64_t nowSeconds)
{
    std::lock_guard<std::mutex> lock(g_mtxRates);
    g_mapPictures[{deviceId, channel}] =
        Written{nowSeconds, std::vector<uint8_t>(block, block + sizeof(QDR_PICTURE_CFG))};
}

// Tells a channel without a write from one whose detection is off or unarmed; MotionCounts answers
// false to both.
bool CCameraEffects::MotionWritten(int deviceId, int channel, int64_t time)
{
    std::lock_guard<std::mutex> lock(g_mtxRates);
    return Find(g_mapPictures, deviceId, channel, time) != nullptr;
}

bool CCameraEffects::MotionCounts(int deviceId, int channel, int64_t time, int row, int column)
{
    std::lock_guard<std::mutex> lock(g_mtxRates);
    const Written* written = Find(g_mapPictures, deviceId, channel, time);
    if (!written)
        return false;
    const QDR_MOTION_CFG motion = PictureOf(*written).motion;
    // Armed reads the arming table as raw bytes, so its entries must stay four bytes each: start
    // hour, start minute, stop hour, stop minute.
    if (motion.enable == 0 || !Armed(&motion.arm[0][0].startHour, time))
        return false;
    // One marked cell is enough. The square is cut at the grid's 64 rows and 96 columns, so an
    // event from row 56 looks at rows 56 to 63 only.
    for (int r = row; r < row + 16 && r < 64; ++r)
        for (int c = column; c < column + 16 && c < 96; ++c)
            if (motion.area[r][c] != 0)
                return true;
    return false;
}

bool CCameraEffects::MotionRecords(int deviceId, int channel, int target)
{
    std::lock_guard<std::mutex> lock(g_mtxRates);
    const auto it = g_mapPictures.find({deviceId, channel});
    // Target channels count from 1, the flags from 0. The latest write answers, whatever its time.
    return it != g_mapPictures.end() && target >= 1 && target <= 64 &&
           PictureOf(it->second).motion.recordChannel[target - 1] != 0;
}

// Looks only at the linkage: the link bit and the output's own flag must both be set. Whether
// detection is on, armed and touched is for MotionCounts to say. Outputs count from 0 to 95.
bool CCameraEffects::MotionRaises(int deviceId, int channel, int output)
{
    std::lock_guard<std::mutex> lock(g_mtxRates);
    const auto it = g_mapPictures.find({deviceId, channel});
    if (it == g_mapPictures.end() || output < 0 || output >= 96)
        return false;
    const QDR_MOTION_CFG motion = PictureOf(it->second).motion;
    return (motion.link & QDR_LINK_ALARMOUT) != 0 && motion.alarmOut[output] != 0;
}

std::vector<int> CCameraEffects::WrittenChannels(int deviceId)
{
    std::lock_guard<std::mutex> lock(g_mtxRates);
    std::vector<int> channels;
    // The map is ordered by device and then channel, so the channels come out ascending and
    // without duplicates.
    for (const auto& [key, written] : g_mapPictures)
        if (key.first == deviceId)
            channels.push_back(key.second);
    return channels;
}

void CCameraEffects::SignalChanged(int deviceId, int channel, bool lost)
{
    std::lock_guard<std::mutex> lock(g_mtxRates);
    g_mapLost[{deviceId, channel}] = lost;
}

bool CCameraEffects::VideoLossRaises(int deviceId, int output, int64_t nowSeconds)
{
    if (output < 0 || output >= 96)
        return false;
    std::lock_guard<std::mutex> lock(g_mtxRates);
    // One lost channel that meets every condition is enough; a lost channel without a picture
    // write in force is passed over.
    for (const auto& [key, lost] : g_mapLost)
    {
        if (key.first != deviceId || !lost)
            continue;
        const Written* picture = Find(g_mapPictures, deviceId, key.second, nowSeconds);
        if (!picture)
            continue;
        const QDR_VIDEOLOSS_CFG loss = PictureOf(*picture).videoLoss;
        if (loss.enable != 0 && (loss.link & QDR_LINK_ALARMOUT) != 0 && loss.alarmOut[output] != 0 &&
            Armed(&loss.arm[0][0].startHour, nowSeconds))
            return true;
    }
    return false;
}

bool CCameraEffects::PtzLineMatches(int deviceId, int channel)
{
    // Stays true when the channel has no valid decoder index, so such a channel is not reported as
    // mismatched.
    bool matches = true;
    World().OnDevice(deviceId,
                     [&](CSimDevice& device)
                     {
                         const ConfigCommand* entry = CConfigCatalog::Find(QDR_GET_PTZ_DECODER_CFG, nullptr);
                         const int32_t index = device.IndexOf(*entry, channel);
                         if (!device.IsValidIndex(*entry, index))
                             return;
                         const std::vector<uint8_t> now = device.ReadBlock(*entry, index);
                         // Builds the default block afresh for comparison, so no copy of the
                         // original line has to be stored. Only bytes 4 to 10 and 12 to 15 are
                         // compared; changes elsewhere in the block do not count.
                         std::vector<uint8_t> made(entry->size, 0);
                         CChannelConfigDefaults::FillPtzDecoder(device, channel, made.data());
                         // Baud rate, data bits, stop bits and parity; then protocol and address.
                         matches = std::memcmp(now.data() + 4, made.data() + 4, 7) == 0 &&
                                   std::memcmp(now.data() + 12, made.data() + 12, 4) == 0;
                     });
    return matches;
}

uint32_t CCameraEffects::LevelOfValue(uint32_t value)
{
    static const uint32_t kValues[] = {0, 25, 50, 75, 100, 128, 160, 192, 224, 255};
    uint32_t level = 1;
    // The values ascend, so the last one not above the input wins: 127 gives level 5 and 128 gives
    // level 6. Inputs over 255 stay at level 10.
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
    // Returns before the range check below, so the values of parameters 4 and 5 are accepted
    // unchecked.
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
                         // The levels lie as consecutive 32-bit words in parameter order:
                         // parameter 2 with value 200 stores level 8 at byte 8.
                         std::memcpy(device.Block(*effect, index).data() + 4 * parameter, &level, 4);
                     });
    return QDR_ERR_NONE;
}

// Reads the mode at byte 8 of the request and fills 36 bytes of the answer. Modes 1, 2 and 3 start
// with 160, 192 and 224.
void CCameraEffects::EffectDefaults(const uint8_t* request, uint8_t* answer)
{
    uint32_t mode = 0;
    std::memcpy(&mode, request + 8, 4);
    // Standard sits in the middle; the numbered modes lean brighter, Custom keeps the middle.
    const uint32_t base = mode >= 1 && mode <= 3 ? 128 + 32 * mode : 128;
    // Six values, then three zero words that fill the answer up to its 36 bytes.
    const uint32_t values[9] = {base, 128, 128, 128, 50, 50, 0, 0, 0};
    std::memcpy(answer, values, 36);
}

} // namespace QuadrelSim
