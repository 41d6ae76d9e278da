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
    // The largest grid a background may have, stored rows included.
    static constexpr int32_t MAX_ROWS = 16;
    static constexpr int32_t MAX_COLUMNS = 16;

    int32_t LSH = -1;
    char BackgroundName[33] = {};
    int32_t RowNum = 0;
    int32_t ColumnNum = 0;

    bool HasAllowedSize() const
    {
        return RowNum >= 1 && RowNum <= MAX_ROWS && ColumnNum >= 1 && ColumnNum <= MAX_COLUMNS;
    }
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
