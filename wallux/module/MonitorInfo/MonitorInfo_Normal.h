#pragma once

#include "module/MonitorInfo/MonitorInfo_Base.h"

namespace Wallux
{

class MonitorInfo_Normal : public MonitorInfo_Base
{
public:
    using MonitorInfo_Base::MonitorInfo_Base;
    VX_MONITOR_KIND(MonitorInfo_Normal, true, true, true, false)
    // A normal monitor has no record of its own kind: it shares any monitor's record.
    static bool AssignKind(MonitorInfo_Base& self, const MonitorInfo_Base& other)
    {
        return static_cast<MonitorInfo_Normal&>(self).MonitorInfo_Base::Assign(other);
    }
    // One cell at the manager's display scale; false for a negative id, row, column or background.
    bool Init(const MONITORINFO_ID& id, int iRow, int iColumn, int iBackGroundLsh);
};

} // namespace Wallux
