#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace Wallux
{

// A joined screen of a matrix (MatrixLsh set, DecLsh 0) or of a decoder (MatrixLsh 0, DecLsh set).
struct tagBigScreenInfoData
{
    int32_t LSH = 0;
    char BigScreenName[33] = {};
    int32_t MatrixLsh = 0;
    int32_t DecLsh = 0;
    // The screen's number on its device.
    int32_t BigScreenID = -1;
    int32_t BackGroundLsh = 0;
    int32_t XPos = 0;
    int32_t YPos = 0;
};
static_assert(std::is_trivially_copyable_v<tagBigScreenInfoData> && sizeof(tagBigScreenInfoData) == 64);
static_assert(offsetof(tagBigScreenInfoData, MatrixLsh) == 40 && offsetof(tagBigScreenInfoData, YPos) == 60);

// TInfo_BigScreenInfo of the resource database; every operation holds the table's lock. A failure
// throws CError kind 3.
class CBigScreenInfoDataProcess
{
public:
    static void SelectByDevice(int matrixLsh, int decLsh, std::vector<tagBigScreenInfoData>& out);
    static void Insert(tagBigScreenInfoData& rec);
    static void Delete(int matrixLsh, int decLsh, int bigScreenID);
    static void DeleteByBackGround(int backGroundLsh);
};

} // namespace Wallux
