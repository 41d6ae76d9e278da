#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace Vexmira
{

// One encoding device (TInfo_Device), fields in column order. The record crosses into the TV-wall
// library, so its 928-byte layout is fixed.
struct tagDeviceData
{
    int32_t LSH = -1;
    char Name[65] = {};
    char Address[65] = {};
    char UserName[65] = {};
    // The clear password; the table keeps it sealed.
    char UserPwd[65] = {};
    uint16_t Port = 8000;
    char Identifier[257] = {};
    char IPServerAddr[65] = {};
    char MulticastAddr[41] = {};
    int32_t LoginType = 0;
    int32_t InputChanNum = 0;
    int32_t InputIpChanNum = 0;
    int32_t RealChanNum = 0;
    int32_t RealIpChanNum = 0;
    int32_t ZeroChanNum = 0;
    int32_t StarChanNo = 1;
    int32_t DVRType = -1;
    char IDForLoginIPServer[257] = {};
    uint16_t ServerPort = 80;
    int32_t CompanyType = 0;
};

static_assert(std::is_standard_layout_v<tagDeviceData> && std::is_trivially_copyable_v<tagDeviceData>);
static_assert(sizeof(tagDeviceData) == 928);
static_assert(offsetof(tagDeviceData, Name) == 4 && offsetof(tagDeviceData, Address) == 69 &&
              offsetof(tagDeviceData, UserName) == 134 && offsetof(tagDeviceData, UserPwd) == 199 &&
              offsetof(tagDeviceData, Port) == 264 && offsetof(tagDeviceData, Identifier) == 266 &&
              offsetof(tagDeviceData, IPServerAddr) == 523 && offsetof(tagDeviceData, MulticastAddr) == 588 &&
              offsetof(tagDeviceData, LoginType) == 632 && offsetof(tagDeviceData, InputChanNum) == 636 &&
              offsetof(tagDeviceData, InputIpChanNum) == 640 && offsetof(tagDeviceData, RealChanNum) == 644 &&
              offsetof(tagDeviceData, RealIpChanNum) == 648 && offsetof(tagDeviceData, ZeroChanNum) == 652 &&
              offsetof(tagDeviceData, StarChanNo) == 656 && offsetof(tagDeviceData, DVRType) == 660 &&
              offsetof(tagDeviceData, IDForLoginIPServer) == 664 &&
              offsetof(tagDeviceData, ServerPort) == 922 && offsetof(tagDeviceData, CompanyType) == 924);

// TInfo_Device: the registered encoding devices (DVRs, NVRs used as encoders, IP cameras).
class CDeviceDataProcess
{
public:
    static const std::vector<std::string>& Columns();

    static bool SelectAll(std::vector<tagDeviceData>& out);
    // True when a row other than lsh (-1 for a new device) has this name; also true when the check
    // failed and a handler took the failure, so that no duplicate slips through.
    static bool IsNameUsed(const std::string& name, int32_t lsh);
    // True when a row other than lsh reached at its stored address (by address or host name) has this
    // address and port: one device registered twice would log in twice. True too when the check failed.
    static bool IsAddressUsed(const std::string& address, uint16_t port, int32_t lsh);
    // Sets the record's LSH to the key of the new row (unchanged when the insert failed).
    static bool Insert(tagDeviceData& row);
    static bool Update(const tagDeviceData& row);
    static bool Delete(int32_t lsh);
};

} // namespace Vexmira
