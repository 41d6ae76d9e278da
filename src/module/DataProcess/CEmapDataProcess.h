#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vexmira
{

// One electronic map (TInfo_Emap), fields in column order.
struct tagEmapData
{
    int32_t LSH = -1;
    char Name[65] = {};
    // The camera group that owns the map.
    int32_t GroupLSH = -1;
    char MapFilePath[257] = {};
    int32_t ViewXPos = 0;
    int32_t ViewYPos = 0;
    bool IsLockScale = false;
    double Scale = 1.0;
};

// TInfo_Emap: the map pictures with their view position and zoom.
class CEmapDataProcess
{
public:
    static const std::vector<std::string>& Columns();

    static bool SelectAll(std::vector<tagEmapData>& out);
    // Sets the record's LSH to the key of the new row (unchanged when the insert failed).
    static bool Insert(tagEmapData& row);
    static bool Update(const tagEmapData& row);
    static bool Delete(int32_t lsh);
};

} // namespace Vexmira
