/*
 * Maps each registered panel to the channel it had at that time, and passes an action state change
 * on to the live panels whose recorded channel equals the caller's current one.
 */
#include "CPTZMgr.h"

#include "CPTZControlWnd.h"
#include "InfoMgr/DeviceMgr/CChannel.h"

#include <vector>

bool CPTZMgr::Register(CPTZControlWnd* pPanel)
{
    if (!pPanel)
        return false;
    const Vexmira::CHandle<Vexmira::CChannel> hChannel = pPanel->GetChannelHandle();
    if (hChannel.IsEmpty())
        return false;
    // The channel is recorded as it is now; a panel that moves to another channel must register
    // again, which replaces its entry.
    m_mapPanels[pPanel] = Entry{pPanel, hChannel};
    return true;
}

bool CPTZMgr::Unregister(CPTZControlWnd* pPanel)
{
    if (!pPanel)
        return false;
    m_mapPanels.erase(pPanel);
    return true;
}

void CPTZMgr::NotifyChannelPanels(CPTZControlWnd* pPanel, int iKind, int iNumber)
{
    if (!pPanel)
        return;
    const Vexmira::CHandle<Vexmira::CChannel> hChannel = pPanel->GetChannelHandle();
    // The list first: a panel may unregister while it refreshes.
    std::vector<QPointer<CPTZControlWnd>> vecPanels;
    for (const auto& [pKey, entry] : m_mapPanels)
        if (entry.pPanel && entry.hChannel == hChannel)
            vecPanels.push_back(entry.pPanel);
    for (const QPointer<CPTZControlWnd>& pOther : vecPanels)
        if (pOther)
            pOther->RefreshActionState(iKind, iNumber);
}
