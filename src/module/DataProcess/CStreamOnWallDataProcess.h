#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vexmira
{

// One camera assigned to a window region of a decoder output (TInfo_StreamOnWall), fields in column
// order.
struct tagStreamOnWallData
{
    int32_t LSH = -1;
    int32_t DecoderOutputLSH = -1;
    int32_t RegionNo = -1;
    int32_t GroupLSH = -1;
    int32_t StreamLSH = -1;
    bool StreamEnable = false;
};

// TInfo_StreamOnWall: a region's assignments are replaced as a whole (delete, then one insert each).
class CStreamOnWallDataProcess
{
public:
    static const std::vector<std::string>& Columns();

    // The region's assignments in table order. False when a failure was reported and handled.
    static bool SelectByRegion(std::vector<tagStreamOnWallData>& out, int decoderOutputLsh, int regionNo);
    // Sets row.LSH to the key of the new row; -1 (and false) when the row could not be written.
    static bool Insert(tagStreamOnWallData& row);
    static bool DeleteByRegion(int decoderOutputLsh, int regionNo);
};

} // namespace Vexmira
