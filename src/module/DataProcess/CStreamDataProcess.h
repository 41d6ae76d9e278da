#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace Vexmira
{

// One camera (stream) of a group (TInfo_Stream), fields in column order; 228 bytes, copied whole
// into callers' buffers.
struct StreamInfo
{
    int32_t LSH = -1;
    char Name[129] = {};
    int32_t GroupLSH = -1;
    int32_t ChannelLSH = -1;
    int32_t StreamType = 1;
    int32_t Protocol = 0;
    int32_t SMSLSH = -1;
    char StreamIndex[65] = {};
    bool IsInAlarm = false;
    // Position in the group, -1 unset.
    int32_t Sequence = -1;
};

static_assert(std::is_standard_layout_v<StreamInfo> && std::is_trivially_copyable_v<StreamInfo>);
static_assert(sizeof(StreamInfo) == 228);
static_assert(offsetof(StreamInfo, GroupLSH) == 136 && offsetof(StreamInfo, SMSLSH) == 152 &&
              offsetof(StreamInfo, StreamIndex) == 156 && offsetof(StreamInfo, IsInAlarm) == 221 &&
              offsetof(StreamInfo, Sequence) == 224);

// TInfo_Stream: the cameras, each in one group and bound to one device channel.
class CStreamDataProcess
{
public:
    static const std::vector<std::string>& Columns();

    // The group's cameras by position, then key; those without a position follow, by key.
    static bool SelectByGroupLSH(std::vector<StreamInfo>& out, int32_t groupLSH);
    // Sets the record's LSH to the key of the new row (unchanged when the insert failed).
    static bool Insert(StreamInfo& row);
    static bool Update(const StreamInfo& row);
    static bool UpdateSequence(int32_t sequence, int32_t lsh);
    static bool Delete(int32_t lsh);
};

} // namespace Vexmira
