#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vexmira
{

// One stream-media server (TInfo_SMS), fields in column order.
struct tagSMSData
{
    int32_t LSH = -1;
    char Name[65] = {};
    char Address[65] = {};
    uint16_t Port = 554;
    int32_t Protocol = 0;
};

// TInfo_SMS: the stream-media servers through which cameras may be relayed.
class CSMSDataProcess
{
public:
    static const std::vector<std::string>& Columns();

    static bool SelectAll(std::vector<tagSMSData>& out);
    // Sets the record's LSH to the key of the new row (unchanged when the insert failed).
    static bool Insert(tagSMSData& row);
    static bool Update(const tagSMSData& row);
    static bool Delete(int32_t lsh);
};

} // namespace Vexmira
