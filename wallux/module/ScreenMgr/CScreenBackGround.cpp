/*
 * Holds the record of one wall background under a lock and finds the monitors standing on it. The
 * background keeps no list of its monitors: it asks CMonitorInfoMgr for those that carry its key,
 * in id order. GetMonitorBlock turns positions in that list into grid cells.
 */
#include "CScreenBackGround.h"

#include "Public/CSingleton.h"

#include <mutex>

namespace Wallux
{

namespace
{

CMonitorInfoMgr& Monitors()
{
    return *Vexmira::CSingleton<CMonitorInfoMgr>::GetInstance();
}

} // namespace

CScreenBackGround::~CScreenBackGround()
{
    if (!m_bListed)
        return;
    // The ids are gathered first and removed afterwards, since the search and the removal each
    // take the monitor manager's lock.
    std::vector<MONITORINFO_ID> vecIds;
    Monitors().GetMonitorsOfBackGround(m_struData.LSH, vecIds);
    for (const MONITORINFO_ID& id : vecIds)
        Monitors().RemoveMonitorInfo(id);
}

void CScreenBackGround::GetData(tagScreenBackGroundData& out) const
{
    std::shared_lock lock(m_mutex);
    out = m_struData;
}

bool CScreenBackGround::SetData(const tagScreenBackGroundData& rec)
{
    std::unique_lock lock(m_mutex);
    m_struData = rec;
    return true;
}

int CScreenBackGround::GetLsh() const
{
    std::shared_lock lock(m_mutex);
    return m_struData.LSH;
}

void CScreenBackGround::GetMonitors(std::vector<MONITORINFO_ID>& out) const
{
    out.clear();
    // GetLsh has let go of this object's lock before the monitor manager is asked.
    Monitors().GetMonitorsOfBackGround(GetLsh(), out);
}

bool CScreenBackGround::GetMonitorBlock(int iRow, int iColumn, int iRows, int iColumns,
                                        std::vector<MONITORINFO_ID>& out, int iType) const
{
    std::shared_lock lock(m_mutex);
    const int iColumnNum = m_struData.ColumnNum;
    // A ColumnNum of 0 or less is refused here because the code below divides by it.
    if (m_struData.RowNum < iRows || iColumnNum < iColumns || iColumnNum <= 0)
        return false;
    std::vector<MONITORINFO_ID> vecIds;
    // The key is read straight from the record, as GetLsh would take the lock that is already
    // held.
    Monitors().GetMonitorsOfBackGround(m_struData.LSH, vecIds);
    const int iCount = static_cast<int>(vecIds.size());
    int k = -1;
    for (int i = 0; i < iCount && k < 0; ++i)
    {
        const std::unique_ptr<MonitorInfo_Base> pInfo =
            Monitors().GetMonitorInfo(vecIds[static_cast<size_t>(i)]);
        int iAtRow = -1;
        int iAtColumn = -1;
        if (pInfo && pInfo->GetRow(&iAtRow) && pInfo->GetColumn(&iAtColumn) && iAtRow == iRow &&
            iAtColumn == iColumn && vecIds[static_cast<size_t>(i)].type == iType)
            k = i;
    }
    if (k < 0)
        return false;
    // The monitors were built row by row, ColumnNum per row: list index i stands in row i / C, column i % C.
    for (int i = k; i < iCount; ++i)
    {
        // With 4 columns and a 2 x 2 block from index 5 (row 1, column 1), indexes 5, 6, 9 and 10
        // match; 8 is in column 0 and 13 in row 3. No lower row limit is needed because the walk
        // starts at k. A block reaching past the right edge gives fewer monitors and still true.
        if (i % iColumnNum >= k % iColumnNum && i % iColumnNum < k % iColumnNum + iColumns &&
            i / iColumnNum < k / iColumnNum + iRows)
            out.push_back(vecIds[static_cast<size_t>(i)]);
    }
    return true;
}

} // namespace Wallux
