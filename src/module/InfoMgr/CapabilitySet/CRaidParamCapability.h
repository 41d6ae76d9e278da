#pragma once

#include "CValueRange.h"

#include <cstdint>
#include <string>

namespace Vexmira
{

// The migration targets of each source RAID level, picked by level code 1 to 9 in this order.
struct CMigrateArrayTypeCapability
{
    bool valid = false;
    CValueList RAID0;
    CValueList RAID1;
    CValueList RAID10;
    CValueList RAID1E;
    CValueList RAID5;
    CValueList RAID6;
    CValueList RAID50;
    CValueList JBOD;
    CValueList RAID60;

    explicit CMigrateArrayTypeCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    bool operator==(const CMigrateArrayTypeCapability&) const = default;
};

// The array management a RAID adapter offers. A feature list is offered only when it holds values;
// the counts never make the record valid.
struct CRaidParamCapability
{
    bool valid = false;
    CValueList RaidType;
    CValueList RaidAutoRebuild;
    CValueList AdapterUpgrade;
    int32_t MaxPdCount = 0;
    int32_t MaxArrayCount = 0;
    int32_t MaxVdCount = 0;
    int32_t MaxCreateVdCount = 0;
    CValueList SpareType;
    CValueList RaidMode;
    CValueList RebuildArray;
    CValueList MigrateArray;
    CMigrateArrayTypeCapability MigrateArrayType;
    CValueList ScanArray;
    CValueList StopArray;
    CValueList ArrayInitType;
    CValueList VdInitType;
    int32_t MinVdSize = 0;

    explicit CRaidParamCapability(const std::string& strText = std::string());
    void Parse(const std::string& strText);

    bool operator==(const CRaidParamCapability&) const = default;
};

} // namespace Vexmira
