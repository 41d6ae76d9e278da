#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace Vexmira
{

// One camera group (TInfo_Group), fields in column order, followed by a field that travels with the
// record into the TV-wall library and is not stored.
struct tagGroupData
{
    int32_t LSH = -1;
    char Name[65] = {};
    char GroupIndex[65] = {};
    int32_t Reserved = -1;
};

static_assert(std::is_standard_layout_v<tagGroupData> && std::is_trivially_copyable_v<tagGroupData>);
static_assert(sizeof(tagGroupData) == 140);
static_assert(offsetof(tagGroupData, GroupIndex) == 69 && offsetof(tagGroupData, Reserved) == 136);

// TInfo_Group: the camera groups.
class CGroupDataProcess
{
public:
    static const std::vector<std::string>& Columns();

    static bool SelectAll(std::vector<tagGroupData>& out);
    // Sets the record's LSH to the key of the new row (unchanged when the insert failed).
    static bool Insert(tagGroupData& row);
    static bool Update(const tagGroupData& row);
    static bool Delete(int32_t lsh);
};

} // namespace Vexmira
