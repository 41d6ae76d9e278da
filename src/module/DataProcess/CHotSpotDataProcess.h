#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vexmira
{

// One camera placed on a map (TInfo_HotSpot), fields in column order.
struct tagHotSpotData
{
    int32_t LSH = -1;
    char Name[65] = {};
    int32_t EmapLSH = -1;
    int32_t StreamLSH = -1;
    int32_t XPos = 0;
    int32_t YPos = 0;
    // -1: none.
    int32_t Color = -1;
    int32_t PicIndex = 0;
};

// TInfo_HotSpot: the cameras placed on the maps.
class CHotSpotDataProcess
{
public:
    static const std::vector<std::string>& Columns();

    static bool SelectByEmap(std::vector<tagHotSpotData>& out, int32_t emapLSH);
    // Sets the record's LSH to the key of the new row (unchanged when the insert failed).
    static bool Insert(tagHotSpotData& row);
    static bool Update(const tagHotSpotData& row);
    static bool Delete(int32_t lsh);
};

} // namespace Vexmira
