#pragma once

#include "module/MonitorInfo/MonitorInfo_Base.h"

namespace Wallux
{

struct tagBigScreenInfoData;

// A matrix big screen's main monitor.
class MainMonitorInfo : public MonitorInfo_Base
{
public:
    using MonitorInfo_Base::MonitorInfo_Base;
    VX_MONITOR_KIND(MainMonitorInfo, false, true, false, false)
    bool IsNormalMonitor() const override { return false; }
    bool GetOwnerLsh(int* pLsh) const;
    bool GetScreenNo(int* pScreenNo) const;
    bool GetExtraValue(int* pMainValue) const;
    bool SetExtraValue(int iMainValue);
    // The screen's row for saving: the matrix, number, background and cell; name and key left alone.
    bool GetBigScreenRecord(tagBigScreenInfoData& row) const;
};

} // namespace Wallux
