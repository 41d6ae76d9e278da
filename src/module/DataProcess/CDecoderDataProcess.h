#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace Vexmira
{

// The program's decoder record: one row of TInfo_Decoder followed by fields of the decoder model
// that are not stored. Its 928-byte layout is fixed.
struct tagDecoderData
{
    int32_t LSH = -1;
    char Name[65] = {};
    char Address[65] = {};
    char UserName[65] = {};
    // The clear password; the table keeps it sealed.
    char UserPwd[65] = {};
    uint16_t Port = 8000;
    char Identifier[257] = {};
    char Reserved[257] = {};
    char IPServerAddr[65] = {};
    // 0 by address, 1 by host name, 2 through the IP server.
    int32_t LoginType = 0;
    int32_t BNCOutputNum = 0;
    int32_t VGAOutputNum = 0;
    int32_t HDMIOutputNum = 0;
    int32_t DVIOutputNum = 0;
    int32_t ReservedInt1[4] = {1, 9, 25, 29};
    int32_t DecodingResolution = 1;
    int32_t ReservedInt2[2] = {-1, -1};
    uint16_t ReservedShort = 0;
    int32_t ReservedInt3[4] = {0, 0, 0, 0};
    int32_t ReservedInt4[3] = {1, 0, 1};
};

static_assert(std::is_standard_layout_v<tagDecoderData> && std::is_trivially_copyable_v<tagDecoderData>);
static_assert(sizeof(tagDecoderData) == 928);
static_assert(offsetof(tagDecoderData, Name) == 4 && offsetof(tagDecoderData, Address) == 69 &&
              offsetof(tagDecoderData, UserName) == 134 && offsetof(tagDecoderData, UserPwd) == 199 &&
              offsetof(tagDecoderData, Port) == 264 && offsetof(tagDecoderData, Identifier) == 266 &&
              offsetof(tagDecoderData, Reserved) == 523 && offsetof(tagDecoderData, IPServerAddr) == 780 &&
              offsetof(tagDecoderData, LoginType) == 848 && offsetof(tagDecoderData, BNCOutputNum) == 852 &&
              offsetof(tagDecoderData, VGAOutputNum) == 856 &&
              offsetof(tagDecoderData, HDMIOutputNum) == 860 &&
              offsetof(tagDecoderData, DVIOutputNum) == 864 &&
              offsetof(tagDecoderData, ReservedInt1) == 868 &&
              offsetof(tagDecoderData, DecodingResolution) == 884 &&
              offsetof(tagDecoderData, ReservedInt2) == 888 &&
              offsetof(tagDecoderData, ReservedShort) == 896 &&
              offsetof(tagDecoderData, ReservedInt3) == 900 && offsetof(tagDecoderData, ReservedInt4) == 916);

// TInfo_Decoder: the hardware decoders of the program's own decoder model. Rows are neither added
// nor removed by the program.
class CDecoderDataProcess
{
public:
    static const std::vector<std::string>& Columns();

    static bool SelectAll(std::vector<tagDecoderData>& out);
    // True when another decoder row (key other than lsh) holds this serial number; false also when
    // the check failed and a handler took the failure.
    static bool IsIdentifierUsed(const std::string& identifier, int32_t lsh);
    static bool Update(const tagDecoderData& row);
};

} // namespace Vexmira
