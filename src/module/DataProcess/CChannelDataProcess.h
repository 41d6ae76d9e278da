#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Vexmira
{

// One channel of a device (TInfo_Channel), fields in column order. The record is handed to the
// TV-wall library as it is, so its layout is fixed.
struct tagChannelData
{
    int32_t LSH = -1;
    char Name[65] = {};
    int32_t DeviceLSH = -1;
    // 0 analog input, 1 IP channel, 2 zero channel, 3 made-up channel of a device added by hand.
    int32_t ChannelType = 0;
    int32_t ChannelNo = -1;
    char PicturePath[257] = {};
    int32_t NVRLSH = -1;
};

static_assert(std::is_standard_layout_v<tagChannelData> && std::is_trivially_copyable_v<tagChannelData>);
static_assert(sizeof(tagChannelData) == 348);
static_assert(offsetof(tagChannelData, DeviceLSH) == 72 && offsetof(tagChannelData, PicturePath) == 84 &&
              offsetof(tagChannelData, NVRLSH) == 344);

// TInfo_Channel: the channels of every registered device.
class CChannelDataProcess
{
public:
    static const std::vector<std::string>& Columns();

    static bool SelectByDeviceLSH(std::vector<tagChannelData>& out, int32_t deviceLSH);
    // Every row, by device, each device's rows in the order SelectByDeviceLSH gives them.
    static bool SelectAllByDevice(std::unordered_map<int32_t, std::vector<tagChannelData>>& out);
    // The stored numbers of analog (type 0), IP (1) and zero (2) channels of a device; 0 for a count
    // that could not be read.
    static bool CountByType(int32_t& analogCount, int32_t& ipCount, int32_t& zeroCount, int32_t deviceLSH);
    // Sets the record's LSH to the key of the new row (unchanged when the insert failed).
    static bool Insert(tagChannelData& row);
    static bool Update(const tagChannelData& row);
    static bool Delete(int32_t lsh);
    static bool DeleteByDeviceLSH(int32_t deviceLSH);
};

} // namespace Vexmira
