#pragma once

#include "module/MonitorInfo/MonitorInfo_Base.h"

namespace Wallux
{

class ScreenCrtlMonitorInfo : public MonitorInfo_Base
{
public:
    using MonitorInfo_Base::MonitorInfo_Base;
    VX_MONITOR_KIND(ScreenCrtlMonitorInfo, false, false, false, false)
    bool IsNormalMonitor() const override { return false; }
    bool GetScreenCtrlLsh(int* pLsh) const;
    // The server's normal child monitors lose their parent.
    bool DetachChildren();
};

} // namespace Wallux
