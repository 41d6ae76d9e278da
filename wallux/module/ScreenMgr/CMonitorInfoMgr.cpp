#include "CMonitorInfoMgr.h"

#include <mutex>

namespace Wallux
{

bool MonitorInfo_Base::GetRow(int* pRow) const
{
    if (m_pData == nullptr || pRow == nullptr)
        return false;
    *pRow = m_pData->Row;
    return true;
}

bool MonitorInfo_Base::GetColumn(int* pColumn) const
{
    if (m_pData == nullptr || pColumn == nullptr)
        return false;
    *pColumn = m_pData->Column;
    return true;
}

bool MonitorInfo_Base::GetBackGroundLsh(int* pLsh) const
{
    if (m_pData == nullptr || pLsh == nullptr)
        return false;
    *pLsh = m_pData->BackGroundLsh;
    return true;
}

bool MonitorInfo_Base::GetMonitorType(int* pType) const
{
    if (m_pData == nullptr || pType == nullptr)
        return false;
    *pType = m_pData->MonitorType;
    return true;
}

bool MonitorInfo_Base::SetMonitorType(int iType)
{
    if (m_pData == nullptr)
        return false;
    m_pData->MonitorType = iType;
    return true;
}

bool MonitorInfo_Base::IsNormalMonitor() const
{
    return m_pData != nullptr && m_pData->MonitorType == 1;
}

MONITORINFO_ID CMonitorInfoMgr::AddMonitorInfo(int iType, const tagMonitorData& data)
{
    std::unique_lock lock(m_mutex);
    const MONITORINFO_ID id{m_iNextId++, iType};
    m_mapMonitors.emplace(id.id, Entry{iType, std::make_shared<tagMonitorData>(data)});
    return id;
}

std::unique_ptr<MonitorInfo_Base> CMonitorInfoMgr::GetMonitorInfo(const MONITORINFO_ID& id) const
{
    std::shared_lock lock(m_mutex);
    const auto it = m_mapMonitors.find(id.id);
    if (it == m_mapMonitors.end())
        return nullptr;
    return std::make_unique<MonitorInfo_Base>(it->second.pData);
}

bool CMonitorInfoMgr::RemoveMonitorInfo(const MONITORINFO_ID& id)
{
    std::unique_lock lock(m_mutex);
    return m_mapMonitors.erase(id.id) != 0;
}

bool CMonitorInfoMgr::GetMonitorsOfBackGround(int iBackGroundLsh, std::vector<MONITORINFO_ID>& out) const
{
    std::shared_lock lock(m_mutex);
    for (const auto& [iId, entry] : m_mapMonitors)
    {
        if (entry.pData->BackGroundLsh == iBackGroundLsh)
            out.push_back({iId, entry.type});
    }
    return true;
}

int CMonitorInfoMgr::GetMonitorCount() const
{
    std::shared_lock lock(m_mutex);
    return static_cast<int>(m_mapMonitors.size());
}

} // namespace Wallux
