#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace Wallux
{

// A wall background: a grid of cells on which monitors stand.
struct tagScreenBackGroundData
{
    int32_t LSH = -1;
    char BackgroundName[33] = {};
    int32_t RowNum = 0;
    int32_t ColumnNum = 0;
};
static_assert(std::is_trivially_copyable_v<tagScreenBackGroundData> && sizeof(tagScreenBackGroundData) == 48);
static_assert(offsetof(tagScreenBackGroundData, RowNum) == 40);

// TInfo_ScreenBackGround of the resource database. A failure throws CError kind 3.
class CScreenBackGroundDataProcess
{
public:
    static void Select(std::vector<tagScreenBackGroundData>& out);
    // Holds the table's lock; the new key goes into the record.
    static void Insert(tagScreenBackGroundData& rec);
    static void Update(const tagScreenBackGroundData& rec);
    static void Delete(int lsh);
};

} // namespace Wallux
