#pragma once

#include "module/MonitorInfo/MonitorInfo_Base.h"

namespace Wallux
{

struct tagBigScreenInfoData;

// A decoder big screen's main monitor; its screen number is 0-based.
class CDecoderMainMonitorInfo : public MonitorInfo_Base
{
public:
    using MonitorInfo_Base::MonitorInfo_Base;
    VX_MONITOR_KIND(CDecoderMainMonitorInfo, false, true, false, false)
    bool IsNormalMonitor() const override { return false; }
    bool GetScreenNo(int* pScreenNo) const;
    bool GetExtraValue(int* pMainValue) const;
    bool SetExtraValue(int iMainValue);
    // As for a matrix screen, with the decoder in place of the matrix.
    bool GetBigScreenRecord(tagBigScreenInfoData& row) const;
};

} // namespace Wallux
