// Reads arbitrary text as a capability document: the first byte picks the record (a whole answer, a
// value record, a debug switch group or the compression ability table), the rest is the text. Reading must
// not fail, and a record must equal its copy and read a second time without losing what the first reading
// found.
#include "InfoMgr/CapabilitySet/CAlarmCapability.h"
#include "InfoMgr/CapabilitySet/CAudioVideoCompressInfoCapability.h"
#include "InfoMgr/CapabilitySet/CBasicCapability.h"
#include "InfoMgr/CapabilitySet/CCameraParamCapability.h"
#include "InfoMgr/CapabilitySet/CCompressAbilityTable.h"
#include "InfoMgr/CapabilitySet/CCurrentCompressInfoCapability.h"
#include "InfoMgr/CapabilitySet/CDynChannelCapability.h"
#include "InfoMgr/CapabilitySet/CJpegCaptureCapability.h"
#include "InfoMgr/CapabilitySet/CNetAppCapability.h"
#include "InfoMgr/CapabilitySet/CNetworkSettingCapability.h"
#include "InfoMgr/CapabilitySet/CRaidParamCapability.h"
#include "InfoMgr/CapabilitySet/CValueRange.h"
#include "InfoMgr/CapabilitySet/CVideoPicCapability.h"
#include "Public/Debug/DebugAlarmSwitches.h"
#include "Public/Debug/DebugPreviewSwitches.h"
#include "Public/Debug/DebugTemplateSwitches.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

using namespace Vexmira;

namespace
{

void Check(bool bHolds)
{
    if (!bHolds)
        std::abort();
}

template <typename Record> void ReadRecord(const std::string& strText)
{
    const Record record(strText);
    const Record copy = record;
    Check(copy == record);
    Record twice = record;
    twice.Parse(strText);
    Check(twice.valid == record.valid);
}

template <typename Switches> void ReadSwitches(const std::string& strText)
{
    Switches switches;
    switches.Read(strText);
    const Switches copy = switches;
    Check(copy == switches);
    // A second reading of the same text changes nothing.
    switches.Read(strText);
    Check(copy == switches);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize == 0)
        return 0;
    const std::string strText(reinterpret_cast<const char*>(pData) + 1, nSize - 1);
    switch (pData[0] % 20)
    {
    case 0:
        ReadRecord<CAlarmCapability>(strText);
        break;
    case 1:
        ReadRecord<CAudioVideoCompressInfoCapability>(strText);
        break;
    case 2:
        ReadRecord<CBasicCapability>(strText);
        break;
    case 3:
        ReadRecord<CCameraParamCapability>(strText);
        break;
    case 4:
        ReadRecord<CChannelParamCapability>(strText);
        break;
    case 5:
        ReadRecord<CCurrentCompressInfoCapability>(strText);
        break;
    case 6:
        ReadRecord<CRaidParamCapability>(strText);
        break;
    case 7:
        ReadRecord<CDynChannelCapability>(strText);
        break;
    case 8:
        ReadRecord<CJpegCaptureCapability>(strText);
        break;
    case 9:
        ReadRecord<CNetAppCapability>(strText);
        break;
    case 10:
        ReadRecord<CNetworkSettingCapability>(strText);
        break;
    case 11:
        ReadRecord<CVideoPicCapability>(strText);
        break;
    case 12:
        ReadRecord<CValueRange>(strText);
        break;
    case 13:
        ReadRecord<CValueList>(strText);
        break;
    case 14:
        ReadRecord<CValueRangeOrList>(strText);
        break;
    case 15:
        ReadRecord<COptionList>(strText);
        break;
    case 16:
        ReadSwitches<DebugPreviewSwitches>(strText);
        break;
    case 17:
        ReadSwitches<DebugAlarmSwitches>(strText);
        break;
    case 18:
        ReadSwitches<DebugTemplateSwitches>(strText);
        break;
    default:
    {
        // The fixed table never takes more than its slots, whatever the answer holds.
        CCompressAbilityTable table;
        table.Read(strText);
        for (const auto& name : table.MainResolutionName)
            Check(name.back() == '\0');
        const CCompressAbilityTable copy = table;
        Check(copy == table);
        break;
    }
    }
    return 0;
}
