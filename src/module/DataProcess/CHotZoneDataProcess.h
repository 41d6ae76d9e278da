#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vexmira
{

// A zone on a map that opens another map (TInfo_HotZone), fields in column order.
struct tagHotZoneData
{
    int32_t LSH = -1;
    char Name[65] = {};
    int32_t XPos = 0;
    int32_t YPos = 0;
    // -1: none.
    int32_t Color = -1;
    int32_t PicIndex = 0;
    // The map the zone lies on.
    int32_t LocationEMapLSH = -1;
    // The map the zone opens.
    int32_t AssociatedEMapLSH = -1;
};

// TInfo_HotZone: the zones that link one map to another.
class CHotZoneDataProcess
{
public:
    static const std::vector<std::string>& Columns();

    // The zones lying on the map.
    static bool SelectByEmap(std::vector<tagHotZoneData>& out, int32_t emapLSH);
    // Sets the record's LSH to the key of the new row (unchanged when the insert failed).
    static bool Insert(tagHotZoneData& row);
    static bool Update(const tagHotZoneData& row);
    static bool Delete(int32_t lsh);
};

} // namespace Vexmira
