#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace Wallux
{

// A matrix device: one row of TMatrix.
struct tagMatrixData
{
    int32_t GlobNum = 0;
    int32_t LocalNum = 0;
    int32_t Lsh = 0;
    int32_t Lsh_Dom = 0;
    char MatrixName[64] = {};
    char UserName[64] = {};
    // Clear in memory only.
    char UserPwd[64] = {};
    char DeviceIP[64] = {};
    char GateWay[64] = {};
    char Identifier[256] = {};
    uint16_t Port = 0;
    uint8_t Spare[2] = {};
    int32_t GuardState = 0;
    int32_t MatrixType = 0;
};
static_assert(std::is_trivially_copyable_v<tagMatrixData> && sizeof(tagMatrixData) == 604);
static_assert(offsetof(tagMatrixData, MatrixName) == 16 && offsetof(tagMatrixData, Identifier) == 336 &&
              offsetof(tagMatrixData, Port) == 592 && offsetof(tagMatrixData, GuardState) == 596 &&
              offsetof(tagMatrixData, MatrixType) == 600);

// TMatrix of the resource database, read by column position. A failure throws CError kind 3.
class CMatrixDataProcess
{
public:
    // The matrices of one domain; both of the library's connections are open afterwards.
    static bool SelectByDomain(std::vector<tagMatrixData>& out, int domain);
    // False, with a cleared record, when no row has the key.
    static bool SelectByLSH(tagMatrixData& out, int lsh);
};

} // namespace Wallux
