/*
 * Serves a matrix big screen's owner, screen number and main value from the monitor record, and
 * fills the row the screen is saved as.
 */
#include "MainMonitorInfo.h"

#include "module/MonitorInfo/Private/MonitorRecord.h"

#include "module/ResourceData/CBigScreenInfoDataProcess.h"

namespace Wallux
{

bool MainMonitorInfo::GetOwnerLsh(int* pLsh) const
{
    return pLsh != nullptr && Read([&](const tagMonitorData& d) { return *pLsh = d.OwnerLsh, true; });
}

bool MainMonitorInfo::GetScreenNo(int* pScreenNo) const
{
    return pScreenNo != nullptr &&
           Read([&](const tagMonitorData& d) { return *pScreenNo = d.ScreenNo, true; });
}

// Until a main value is set the record holds -1, and that is handed out as a success.
bool MainMonitorInfo::GetExtraValue(int* pMainValue) const
{
    return pMainValue != nullptr &&
           Read([&](const tagMonitorData& d) { return *pMainValue = d.MainValue, true; });
}

bool MainMonitorInfo::SetExtraValue(int iMainValue)
{
    return Write([&](tagMonitorData& d) { return d.MainValue = iMainValue, true; });
}

bool MainMonitorInfo::GetBigScreenRecord(tagBigScreenInfoData& row) const
{
    // Filling the row inside the callback takes its fields from one state of the record.
    return Read([&](const tagMonitorData& d) { return FillBigScreenRecord(d, true, row); });
}

} // namespace Wallux
