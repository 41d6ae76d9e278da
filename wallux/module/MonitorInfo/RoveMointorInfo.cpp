/*
 * Gives locked access to the rove fields of the shared record, and finds the window's output
 * number by asking its parent through the manager.
 */
#include "RoveMointorInfo.h"

#include "CMonitorInfoMgr.h"

#include "Public/CSingleton.h"

namespace Wallux
{

bool RoveMointorInfo::GetRoveBlock(tagRoveBlock& block) const
{
    // The comma makes the lambda answer true after the copy, so false means that the view holds no
    // record.
    return Read([&](const tagMonitorData& d) { return block = d.RoveBlock, true; });
}

bool RoveMointorInfo::SetRoveBlock(const tagRoveBlock& block)
{
    return Write([&](tagMonitorData& d) { return d.RoveBlock = block, true; });
}

bool RoveMointorInfo::GetOutputNo(int* pOutputNo) const
{
    // The window shows its parent's output: without a known parent it has none.
    if (pOutputNo == nullptr)
        return false;
    *pOutputNo = -1;
    MONITORINFO_ID parent;
    // A negative id counts as no parent; the caller then keeps the -1 set above.
    if (!GetParent(&parent) || parent.id < 0)
        return false;
    const auto pParent = Vexmira::CSingleton<CMonitorInfoMgr>::GetInstance()->GetMonitorInfo(parent);
    // The call is virtual: a parent that is itself a rove window asks its own parent in turn.
    return pParent != nullptr && pParent->GetOutputNo(pOutputNo);
}

bool RoveMointorInfo::GetLayerNo(int* pLayer) const
{
    return pLayer != nullptr && Read([&](const tagMonitorData& d) { return *pLayer = d.LayerNo, true; });
}

bool RoveMointorInfo::SetLayerNo(int iLayer)
{
    return Write([&](tagMonitorData& d) { return d.LayerNo = iLayer, true; });
}

bool RoveMointorInfo::GetWndNo(int* pWndNo) const
{
    return pWndNo != nullptr && Read([&](const tagMonitorData& d) { return *pWndNo = d.WndNo, true; });
}

bool RoveMointorInfo::GetInputIdx(int* pInput) const
{
    return pInput != nullptr && Read([&](const tagMonitorData& d) { return *pInput = d.InputIdx, true; });
}

} // namespace Wallux
