#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace Wallux
{

// A screen control of a screen-control server, placed on a background.
struct tagScreenCtrlData
{
    int32_t LSH = -1;
    char Name[65] = {};
    int32_t ServerLSH = 0;
    int32_t CtrlNo = 1000;
    int32_t CtrlType = 0;
    // Not stored in the table.
    char Text1[65] = {};
    char Text2[65] = {};
    char Text3[65] = {};
    char Text4[257] = {};
    int32_t PortNum = 0;
    int32_t RowNum = 0;
    int32_t ColumnNum = 0;
    int32_t BackLsh = 0;
    int32_t XPos = 0;
    int32_t YPos = 0;
    int32_t Spare[7] = {};
};
static_assert(std::is_trivially_copyable_v<tagScreenCtrlData> && sizeof(tagScreenCtrlData) == 588);
static_assert(offsetof(tagScreenCtrlData, ServerLSH) == 72 && offsetof(tagScreenCtrlData, PortNum) == 536 &&
              offsetof(tagScreenCtrlData, YPos) == 556);

// TInfo_ScreenCtrl of the resource database. A failure throws CError kind 3.
class CScreenCtrlDataProcess
{
public:
    static void SelectByBackGround(std::vector<tagScreenCtrlData>& out, int backLsh);
    static void UpdatePosition(int lsh, int backLsh, int xPos, int yPos);
};

} // namespace Wallux
