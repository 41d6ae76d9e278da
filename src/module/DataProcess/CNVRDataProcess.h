#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vexmira
{

// One NVR managed as such (TInfo_NVR), fields in column order.
struct tagNVRData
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
    int32_t LoginType = 0;
    char IDForLoginIPServer[257] = {};
};

// TInfo_NVR: the NVRs and their login data.
class CNVRDataProcess
{
public:
    static const std::vector<std::string>& Columns();

    static bool SelectAll(std::vector<tagNVRData>& out);
    // True when a row other than lsh holds this serial number; also true when the check failed and a
    // handler took the failure, so that no duplicate slips through.
    static bool IsIdentifierUsed(const std::string& identifier, int32_t lsh);
    // Sets the record's LSH to the key of the new row (unchanged when the insert failed).
    static bool Insert(tagNVRData& row);
    static bool Update(const tagNVRData& row);
    static bool Delete(int32_t lsh);
};

} // namespace Vexmira
