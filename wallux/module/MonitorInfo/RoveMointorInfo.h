#pragma once

#include "module/MonitorInfo/MonitorInfo_Base.h"

namespace Wallux
{

// A rove window floating on a big screen; its output is its parent's.
class RoveMointorInfo : public MonitorInfo_Base
{
public:
    using MonitorInfo_Base::MonitorInfo_Base;
    VX_MONITOR_KIND(RoveMointorInfo, false, true, false, true)
    bool RequiresOutputBinding() const override { return false; }
    bool IsNormalMonitor() const override { return false; }
    bool IsOutputBound() const override { return false; }
    bool GetOutputNo(int* pOutputNo) const override;
    bool GetLayerNo(int* pLayer) const;
    bool SetLayerNo(int iLayer);
    bool GetWndNo(int* pWndNo) const;
    bool GetInputIdx(int* pInput) const;
    bool GetRoveBlock(tagRoveBlock& block) const;
    bool SetRoveBlock(const tagRoveBlock& block);
};

} // namespace Wallux
