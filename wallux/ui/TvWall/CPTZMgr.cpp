/*
 * Keeps a list of guarded pointers to the open panels, so a panel destroyed without Unregister
 * reads as null and is passed over on redraw.
 */
#include "ui/TvWall/CPTZMgr.h"

#include "ui/TvWall/CPTZControlWnd.h"

#include <algorithm>

namespace Wallux
{

CPTZMgr& CPTZMgr::Instance()
{
    static CPTZMgr s_mgr;
    return s_mgr;
}

void CPTZMgr::Register(CPTZControlWnd* pPanel)
{
    if (pPanel != nullptr && std::find(m_vecPanels.begin(), m_vecPanels.end(), pPanel) == m_vecPanels.end())
        m_vecPanels.emplace_back(pPanel);
}

void CPTZMgr::Unregister(CPTZControlWnd* pPanel)
{
    // Entries whose panel has already been destroyed are swept out here as well, whichever panel
    // is leaving.
    std::erase_if(m_vecPanels,
                  [pPanel](const QPointer<CPTZControlWnd>& p) { return p.isNull() || p == pPanel; });
}

void CPTZMgr::UpdateAllPanels()
{
    // A copy: a panel may go while another redraws.
    const std::vector<QPointer<CPTZControlWnd>> vecPanels = m_vecPanels;
    for (const QPointer<CPTZControlWnd>& pPanel : vecPanels)
        if (pPanel)
            pPanel->UpdateStates();
}

} // namespace Wallux
