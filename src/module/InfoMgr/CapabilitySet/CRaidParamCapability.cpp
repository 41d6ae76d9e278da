/*
 * Reads a "RAID" text into one record of feature lists, counts and migration targets. The lists
 * and the nested migration record decide whether the answer is valid; the counts go through
 * ReadCount, which opens a second reader on the element's content and reports nothing back. Empty
 * text changes nothing, and the flags are only ever set, so each answer needs a record of its own.
 */
#include "CRaidParamCapability.h"

#include "Public/Markup/CCapabilityReader.h"

namespace Vexmira
{

namespace
{

// A count element holds its number in a "Value" child.
void ReadCount(CCapabilityReader& reader, const char* pName, int32_t& iCount)
{
    // The second reader is a temporary whose result is dropped. When the element is missing,
    // iCount keeps its value, which is 0 in a new record.
    if (reader.Find(pName))
        CCapabilityReader(reader.Raw()).Signed("Value", iCount);
}

} // namespace

CMigrateArrayTypeCapability::CMigrateArrayTypeCapability(const std::string& strContent)
{
    Parse(strContent);
}

void CMigrateArrayTypeCapability::Parse(const std::string& strContent)
{
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    // One readable level is enough for the flag, so a valid record can still have levels without
    // targets.
    valid |= reader.Content("RAID0", RAID0);
    valid |= reader.Content("RAID1", RAID1);
    valid |= reader.Content("RAID10", RAID10);
    valid |= reader.Content("RAID1E", RAID1E);
    valid |= reader.Content("RAID5", RAID5);
    valid |= reader.Content("RAID6", RAID6);
    valid |= reader.Content("RAID50", RAID50);
    valid |= reader.Content("JBOD", JBOD);
    valid |= reader.Content("RAID60", RAID60);
}

CRaidParamCapability::CRaidParamCapability(const std::string& strText)
{
    Parse(strText);
}

void CRaidParamCapability::Parse(const std::string& strText)
{
    if (strText.empty())
        return;
    CCapabilityReader reader(strText);
    reader.Root("RAID");
    valid |= reader.Content("RaidType", RaidType);
    valid |= reader.Content("RaidAutoRebuild", RaidAutoRebuild);
    valid |= reader.Content("AdapterUpgrade", AdapterUpgrade);
    ReadCount(reader, "MaxPdCount", MaxPdCount);
    ReadCount(reader, "MaxArrayCount", MaxArrayCount);
    ReadCount(reader, "MaxVdCount", MaxVdCount);
    ReadCount(reader, "MaxCreateVdCount", MaxCreateVdCount);
    valid |= reader.Content("SpareType", SpareType);
    valid |= reader.Content("RaidMode", RaidMode);
    valid |= reader.Content("RebuildArray", RebuildArray);
    valid |= reader.Content("MigrateArray", MigrateArray);
    valid |= reader.Content("MigrateArrayType", MigrateArrayType);
    valid |= reader.Content("ScanArray", ScanArray);
    valid |= reader.Content("StopArray", StopArray);
    valid |= reader.Content("ArrayInitType", ArrayInitType);
    valid |= reader.Content("VdInitType", VdInitType);
    ReadCount(reader, "MinVdSize", MinVdSize);
}

} // namespace Vexmira
