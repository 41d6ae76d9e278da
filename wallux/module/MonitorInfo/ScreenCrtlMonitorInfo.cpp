/*
 * Reads the record's ScreenCtrlLsh and unlinks its children of type 1 on both sides.
 */
#include "ScreenCrtlMonitorInfo.h"

#include "CMonitorInfoMgr.h"

#include "Public/CSingleton.h"

namespace Wallux
{

bool ScreenCrtlMonitorInfo::GetScreenCtrlLsh(int* pLsh) const
{
    return pLsh != nullptr && Read([&](const tagMonitorData& d) { return *pLsh = d.ScreenCtrlLsh, true; });
}

bool ScreenCrtlMonitorInfo::DetachChildren()
{
    std::vector<MONITORINFO_ID> vecChildren;
    GetChildMonitors(vecChildren, 1);
    auto& mgr = *Vexmira::CSingleton<CMonitorInfoMgr>::GetInstance();
    // Walks a copied list, because RemoveChildMonitor changes the stored one.
    for (const MONITORINFO_ID& child : vecChildren)
    {
        if (const auto pChild = mgr.GetMonitorInfo(child))
            pChild->SetParent({});
        // Runs even for a child the manager does not know.
        RemoveChildMonitor(child);
    }
    return true;
}

} // namespace Wallux
