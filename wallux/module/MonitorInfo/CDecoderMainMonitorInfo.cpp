/*
 * Gives access to a decoder main monitor's record through the base's Read and Write, each passing
 * a small function that works on the record.
 */
#include "CDecoderMainMonitorInfo.h"

#include "module/MonitorInfo/Private/MonitorRecord.h"

#include "module/ResourceData/CBigScreenInfoDataProcess.h"

namespace Wallux
{

bool CDecoderMainMonitorInfo::GetExtraValue(int* pMainValue) const
{
    // The null test comes first, so the function never writes through a null pointer.
    return pMainValue != nullptr &&
           Read([&](const tagMonitorData& d) { return *pMainValue = d.MainValue, true; });
}

bool CDecoderMainMonitorInfo::SetExtraValue(int iMainValue)
{
    // The trailing true makes the function report success even when the value written is 0.
    return Write([&](tagMonitorData& d) { return d.MainValue = iMainValue, true; });
}

bool CDecoderMainMonitorInfo::GetScreenNo(int* pScreenNo) const
{
    return pScreenNo != nullptr &&
           Read([&](const tagMonitorData& d) { return *pScreenNo = d.ScreenNo, true; });
}

bool CDecoderMainMonitorInfo::GetBigScreenRecord(tagBigScreenInfoData& row) const
{
    return Read([&](const tagMonitorData& d) { return FillBigScreenRecord(d, false, row); });
}

} // namespace Wallux
