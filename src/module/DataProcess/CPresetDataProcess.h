#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace Vexmira
{

// The name of one PTZ preset of a device channel (TInfo_Preset), fields in column order.
struct tagPresetData
{
    int32_t LSH = -1;
    char Name[65] = {};
    int32_t ChannelLSH = -1;
    int32_t PresetNo = -1;
};

// TInfo_Preset: the named presets of the channels. Rows are never deleted.
class CPresetDataProcess
{
public:
    static const std::vector<std::string>& Columns();

    // The channel's presets by ascending preset number.
    static bool SelectByChannel(std::vector<tagPresetData>& out, int32_t channelLSH);
    // Every row, by channel, each channel's rows in the order SelectByChannel gives them.
    static bool SelectAllByChannel(std::unordered_map<int32_t, std::vector<tagPresetData>>& out);
    // Sets the record's LSH to the key of the new row (unchanged when the insert failed).
    static bool Insert(tagPresetData& row);
    static bool Update(const tagPresetData& row);
};

} // namespace Vexmira
