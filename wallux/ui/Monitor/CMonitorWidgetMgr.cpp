/*
 * Keeps the registry that leads from a monitor id to its widget. Widgets of types 2, 4, 5, 6 and 7
 * are made on first request and kept in the created map, while cells come from a pool and enter
 * the normal map through RegisterNormalMonitor. Lookups pick the map by the id's type, and the
 * sink answers the wall model with the same lookups. The resets detach widgets, take them out of
 * their containers and only then delete what nothing else holds.
 */
#include "CMonitorWidgetMgr.h"

#include "Monitor.h"
#include "RoveMonitor.h"

namespace Wallux
{

CMonitorWidgetMgr::CMonitorWidgetMgr()
{
    IMonitorWidgetSink::SetSink(&m_sink);
}

CMonitorWidgetMgr::~CMonitorWidgetMgr()
{
    // Only its own sink is withdrawn; one that was set later by someone else stays in place.
    if (IMonitorWidgetSink::GetSink() == &m_sink)
        IMonitorWidgetSink::SetSink(nullptr);
}

// Returns the widget of a big or rove monitor, making it if needed. An unset id, a cell or a type
// outside the switch gives null. A widget that already exists is bound again too, so its geometry
// follows the record on each request.
Monitor* CMonitorWidgetMgr::GetMonitorWidget(const MONITORINFO_ID& id)
{
    if (id.id == -1 || id.type == 1)
        return nullptr;
    Monitor* pMonitor = nullptr;
    if (const auto it = m_mapCreated.find(id); it != m_mapCreated.end())
        pMonitor = it->second;
    else
    {
        switch (id.type)
        {
        case 2:
        case 5:
        case 7:
            pMonitor = new MainMonitor();
            break;
        case 4:
        case 6:
            pMonitor = new RoveMonitor();
            break;
        default:
            return nullptr;
        }
        m_mapCreated[id] = pMonitor;
        // This has to come before SetMonitorInfo, which works on the frame and split manager built
        // here.
        pMonitor->InitMonitor(id.type);
    }
    pMonitor->SetMonitorInfo(id);
    return pMonitor;
}

Monitor* CMonitorWidgetMgr::CreatePoolMonitor(QWidget* pParent)
{
    auto* pMonitor = new Monitor(pParent);
    pMonitor->InitMonitor(1);
    m_listPool.append(pMonitor);
    return pMonitor;
}

void CMonitorWidgetMgr::EnsurePoolSize(int iCount)
{
    while (m_listPool.size() < iCount)
        CreatePoolMonitor();
}

bool CMonitorWidgetMgr::GetPoolMonitor(int iIndex, Monitor*& pMonitor) const
{
    if (!IsValidPoolIndex(iIndex))
        return false;
    pMonitor = m_listPool.at(iIndex);
    return true;
}

bool CMonitorWidgetMgr::IsValidPoolIndex(int iIndex) const
{
    return iIndex >= 0 && iIndex < m_listPool.size();
}

void CMonitorWidgetMgr::RegisterNormalMonitor(const MONITORINFO_ID& id, Monitor* pMonitor)
{
    // The first registration wins: a second widget offered for a known id is ignored.
    if (!pMonitor || IsRegistered(id))
        return;
    m_mapNormal[id] = pMonitor;
}

bool CMonitorWidgetMgr::IsRegistered(const MONITORINFO_ID& id) const
{
    Monitor* pMonitor = nullptr;
    return FindMonitorWidget(id, pMonitor);
}

// On false the out parameter is left as it was, so callers must test the result before using it.
bool CMonitorWidgetMgr::FindMonitorWidget(const MONITORINFO_ID& id, Monitor*& pMonitor) const
{
    if (id.id == -1)
        return false;
    const auto& map = id.type == 1 ? m_mapNormal : m_mapCreated;
    const auto it = map.find(id);
    if (it == map.end())
        return false;
    pMonitor = it->second;
    return true;
}

bool CMonitorWidgetMgr::ContainsWidget(const QWidget* pWidget) const
{
    if (!pWidget)
        return false;
    for (const auto* pMap : {&m_mapNormal, &m_mapCreated})
        for (const auto& [id, pMonitor] : *pMap)
            if (pMonitor == pWidget)
                return true;
    return false;
}

bool CMonitorWidgetMgr::RefreshMonitorTitle(const MONITORINFO_ID& id)
{
    if (id.id == -1)
        return false;
    const auto& map = id.type == 1 || id.type == 3 ? m_mapNormal : m_mapCreated;
    const auto it = map.find(id);
    if (it == map.end())
        return false;
    it->second->RefreshTitle();
    return true;
}

bool CMonitorWidgetMgr::RemoveMonitorWidget(const MONITORINFO_ID& id)
{
    if (id.id == -1)
        return false;
    // Widgets under these types are not owned by the created map, so there is nothing to delete
    // and the request counts as done.
    if (id.type == 1 || id.type == 3)
        return true;
    const auto it = m_mapCreated.find(id);
    if (it == m_mapCreated.end())
        return false;
    Monitor* pMonitor = it->second;
    // The entry goes before the widget does, so no lookup can return a widget that is waiting for
    // deletion.
    m_mapCreated.erase(it);
    pMonitor->hide();
    pMonitor->deleteLater();
    return true;
}

void CMonitorWidgetMgr::CSink::ResetMonitorWidget(const MONITORINFO_ID& id)
{
    Monitor* pMonitor = nullptr;
    if (!m_mgr.FindMonitorWidget(id, pMonitor))
        return;
    // SetWindowMode ignores numbers beyond the areas a widget has, so the loop may run to the full
    // limit.
    for (int i = 0; i < MONITOR_WINDOWS; ++i)
        pMonitor->SetWindowMode(i, 1);
    pMonitor->RefreshTitle();
    pMonitor->SetWindowCount(1);
}

void CMonitorWidgetMgr::CSink::RefreshMonitorWidget(const MONITORINFO_ID& id)
{
    Monitor* pMonitor = nullptr;
    if (!m_mgr.FindMonitorWidget(id, pMonitor))
        return;
    pMonitor->ReloadGeometry();
    pMonitor->RefreshTitle();
}

bool CMonitorWidgetMgr::CSink::SetWindowMode(const MONITORINFO_ID& id, int iWnd, int iMode)
{
    Monitor* pMonitor = nullptr;
    if (!m_mgr.FindMonitorWidget(id, pMonitor))
        return false;
    pMonitor->SetWindowMode(iWnd, iMode);
    return true;
}

bool CMonitorWidgetMgr::CSink::GetInnerFrameRect(const MONITORINFO_ID& id, QRect& out) const
{
    Monitor* pMonitor = nullptr;
    if (!m_mgr.FindMonitorWidget(id, pMonitor))
        return false;
    out = pMonitor->GetFrameRect();
    return true;
}

int CMonitorWidgetMgr::CSink::GetCellViewMode() const
{
    Monitor* pCell = nullptr;
    // The first pool cell speaks for the rest; an empty pool gives -1.
    if (!m_mgr.GetPoolMonitor(0, pCell) || pCell == nullptr)
        return -1;
    return pCell->GetViewMode();
}

bool CMonitorWidgetMgr::CSink::GetSelectedAreaRect(const MONITORINFO_ID& id, QRect& out) const
{
    Monitor* pMonitor = nullptr;
    return m_mgr.FindMonitorWidget(id, pMonitor) && pMonitor->GetSelectedWindowRect(out);
}

void CMonitorWidgetMgr::GetAllMonitorWidgets(std::map<MONITORINFO_ID, Monitor*>& out) const
{
    out = m_mapNormal;
    // Insert does not overwrite, so an id present in both maps keeps its normal widget.
    out.insert(m_mapCreated.begin(), m_mapCreated.end());
}

// Widgets scale themselves by the ratio of the new to the last scale. The last scale must
// therefore be updated after the loop; set earlier, both would be equal and no widget would
// change.
void CMonitorWidgetMgr::SetDisplayScale(int iScale)
{
    CMonitorInfoMgr* pInfoMgr = Vexmira::CSingleton<CMonitorInfoMgr>::GetInstance();
    pInfoMgr->SetDisplayScale(iScale);
    for (const auto* pMap : {&m_mapNormal, &m_mapCreated})
        for (const auto& [id, pMonitor] : *pMap)
            pMonitor->RefreshScale();
    pInfoMgr->SetLastDisplayScale(iScale);
}

void CMonitorWidgetMgr::Detach(Monitor* pMonitor)
{
    // The highlight is reset while the widget still carries its id, because that also clears the
    // selected window in the record found by the id.
    pMonitor->SetHighlight(1);
    pMonitor->SetParentIfChanged(nullptr);
    pMonitor->SetVisibleIfChanged(false);
    pMonitor->SetMonitorInfo(MONITORINFO_ID{});
}

void CMonitorWidgetMgr::DropIfUnreferenced(Monitor* pMonitor)
{
    if (pMonitor->parentWidget() || m_listPool.contains(pMonitor) || ContainsWidget(pMonitor))
        return;
    pMonitor->deleteLater();
}

// Detaches each registered widget but forgets only the normal ones; created widgets stay in their
// map for reuse.
void CMonitorWidgetMgr::ResetAll()
{
    for (const auto* pMap : {&m_mapNormal, &m_mapCreated})
        for (const auto& [id, pMonitor] : *pMap)
            Detach(pMonitor);
    // The map is emptied before the test, since DropIfUnreferenced would otherwise still find each
    // widget in it.
    const std::map<MONITORINFO_ID, Monitor*> mapDropped = std::move(m_mapNormal);
    m_mapNormal.clear();
    // Pool widgets that a rove reset forgot were kept only by the scene's registration.
    for (const auto& [id, pMonitor] : mapDropped)
        DropIfUnreferenced(pMonitor);
}

// Forgets the type 4 widgets and the whole pool; type 6 stays. Pool widgets that still have a
// parent or a registration survive, the others are deleted.
void CMonitorWidgetMgr::ResetRoveMonitors()
{
    std::vector<Monitor*> vecDropped;
    for (auto it = m_mapCreated.begin(); it != m_mapCreated.end();)
    {
        if (it->first.type != 4)
        {
            ++it;
            continue;
        }
        Detach(it->second);
        vecDropped.push_back(it->second);
        it = m_mapCreated.erase(it);
    }
    const QList<Monitor*> listPool = std::move(m_listPool);
    m_listPool.clear();
    for (Monitor* pMonitor : listPool)
        vecDropped.push_back(pMonitor);
    for (Monitor* pMonitor : vecDropped)
        DropIfUnreferenced(pMonitor);
}

} // namespace Wallux
