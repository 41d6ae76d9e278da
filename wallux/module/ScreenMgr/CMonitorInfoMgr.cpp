/*
 * Keeps the wall's monitors in a map by id and hands out views on them. AddMonitorInfo copies the
 * given data into a shared record, GetMonitorInfo wraps that record in a MonitorInfo_Base, and the
 * getters and setters of the view work directly on it. The manager's lock covers the map only, not
 * the fields reached through a view. Accessors report a missing record by returning false.
 */
#include "CMonitorInfoMgr.h"

#include <cstring>
#include <mutex>

namespace Wallux
{

bool MonitorInfo_Base::GetRow(int* pRow) const
{
    // Checked before anything is written, so on false the caller's variable keeps its value.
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
    // Changes the record only; the type in ids already handed out and the one kept beside the
    // record in the map stay as they were.
    m_pData->MonitorType = iType;
    return true;
}

bool MonitorInfo_Base::IsNormalMonitor() const
{
    // A cell joined into a big screen has type 3 and so does not count as normal.
    return m_pData != nullptr && m_pData->MonitorType == 1;
}

// Makes a getter for one whole-number field, with the same rule as the getters above: false and
// nothing written when there is no record or no target.
#define VX_GET(name, field)                                                                                  \
    bool MonitorInfo_Base::name(int* p) const                                                                \
    {                                                                                                        \
        if (!m_pData || !p)                                                                                  \
            return false;                                                                                    \
        *p = m_pData->field;                                                                                 \
        return true;                                                                                         \
    }
// The second macro below does the same for the fields kept per window, where the window index must
// be 0 to 15 to stay inside the arrays of 16.
VX_GET(GetWndNum, WndNum)
VX_GET(GetDecoderLsh, DecoderLsh)
VX_GET(GetOutputNo, OutputNo)
VX_GET(GetCurWnd, CurWnd)
#define VX_GETW(name, field)                                                                                 \
    bool MonitorInfo_Base::name(int w, int* p) const                                                         \
    {                                                                                                        \
        if (!m_pData || !p || w < 0 || w > 15)                                                               \
            return false;                                                                                    \
        *p = m_pData->field[w];                                                                              \
        return true;                                                                                         \
    }
VX_GETW(GetWndValue, WndValue)
VX_GETW(GetWndShowState, WndShowState)
VX_GETW(GetWndLoopFlag, WndLoopFlag)
VX_GETW(GetWndLoopState, WndLoopState)
VX_GETW(GetWndSound, WndSound)
bool MonitorInfo_Base::IsOutputBound() const
{
    // Types 4 and 6 are the rove windows, which float over the wall; a view without a record also
    // answers false.
    return m_pData && m_pData->MonitorType != 4 && m_pData->MonitorType != 6;
}
bool MonitorInfo_Base::GetRect(QRect* p) const
{
    // A rectangle that was never set is reported as false instead of as an empty one; SetRect
    // raises the flag.
    if (!m_pData || !p || !m_pData->HasRect)
        return false;
    *p = m_pData->Rect;
    return true;
}
bool MonitorInfo_Base::SetRect(const QRect& r)
{
    if (!m_pData)
        return false;
    m_pData->Rect = r;
    m_pData->HasRect = true;
    return true;
}
bool MonitorInfo_Base::GetName(char* p, int n) const
{
    if (!m_pData)
        return false;
    std::strncpy(p, m_pData->Name, n);
    return true;
}
bool MonitorInfo_Base::SetWndNum(int n)
{
    if (!m_pData)
        return false;
    m_pData->WndNum = n;
    return true;
}
bool MonitorInfo_Base::SetWndValue(int w, int v)
{
    // Window 15 is the last one; the value itself is stored unchecked.
    if (!m_pData || w < 0 || w > 15)
        return false;
    m_pData->WndValue[w] = v;
    return true;
}
bool MonitorInfo_Base::SetCurWnd(int w)
{
    if (!m_pData)
        return false;
    m_pData->CurWnd = w;
    return true;
}
bool MonitorInfo_Base::GetRowColumn(tagRowColumn* p) const
{
    if (!m_pData)
        return false;
    p->Row = m_pData->RowNum;
    p->Column = m_pData->ColumnNum;
    return true;
}
bool MonitorInfo_Base::GetChildMonitors(std::vector<MONITORINFO_ID>& out, int iType) const
{
    if (!m_pData)
        return false;
    // Matches are added to the end of out, which is not cleared, so one vector can gather several
    // types.
    for (auto id : m_pData->Children)
        if (id.type == iType)
            out.push_back(id);
    return true;
}
bool MonitorInfo_Base::GetWndPtzByte(int w, int i, char* p) const
{
    // Each window owns 3 neighbouring bytes of the 48: window 2, index 1 is byte 2 * 3 + 1 = 7,
    // and window 15, index 2 is the last one, 47.
    if (!m_pData || w < 0 || w > 15 || i < 0 || i > 2)
        return false;
    *p = m_pData->WndPtz[w * 3 + i];
    return true;
}
bool MonitorInfo_Base::SetWndPtzByte(int w, int i, char c)
{
    if (!m_pData || w < 0 || w > 15 || i < 0 || i > 2)
        return false;
    m_pData->WndPtz[w * 3 + i] = c;
    return true;
}

MONITORINFO_ID CMonitorInfoMgr::AddMonitorInfo(int iType, const tagMonitorData& data)
{
    std::unique_lock lock(m_mutex);
    // Ids start at 1 and are not given out again after a removal. Rising ids keep the map in the
    // order of adding, which the block searches of the backgrounds build on.
    const MONITORINFO_ID id{m_iNextId++, iType};
    // The record is a copy of data; the type in the id comes from iType and not from
    // data.MonitorType, so callers pass the two alike.
    m_mapMonitors.emplace(id.id, Entry{iType, std::make_shared<tagMonitorData>(data)});
    return id;
}

std::unique_ptr<MonitorInfo_Base> CMonitorInfoMgr::GetMonitorInfo(const MONITORINFO_ID& id) const
{
    std::shared_lock lock(m_mutex);
    // Only the number is looked up; the type in the id plays no part.
    const auto it = m_mapMonitors.find(id.id);
    if (it == m_mapMonitors.end())
        return nullptr;
    // The view shares ownership of the record, so it stays usable after the monitor is removed,
    // but changes then reach no registered monitor.
    return std::make_unique<MonitorInfo_Base>(it->second.pData);
}

bool CMonitorInfoMgr::RemoveMonitorInfo(const MONITORINFO_ID& id)
{
    std::unique_lock lock(m_mutex);
    // False when the id was not registered, so removing twice does no harm.
    return m_mapMonitors.erase(id.id) != 0;
}

bool CMonitorInfoMgr::GetMonitorsOfBackGround(int iBackGroundLsh, std::vector<MONITORINFO_ID>& out) const
{
    std::shared_lock lock(m_mutex);
    for (const auto& [iId, entry] : m_mapMonitors)
    {
        // The record's current background decides, so no separate list per background has to be
        // kept in step.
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
