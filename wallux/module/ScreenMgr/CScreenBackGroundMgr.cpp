/*
 * Owns the wall backgrounds and answers questions about them by key or name. Lookups run under the
 * shared lock and copy data out, so callers of the queries get no pointer that could outlive its
 * background. Loading goes through CScreenBuilder, which calls back into AddBackGround. Locks are
 * taken in one order: this manager's, then the background's, then the monitor manager's.
 */
#include "CScreenBackGroundMgr.h"

#include "CScreenBackGround.h"
#include "CScreenBuilder.h"

#include "DataProcess/FixedText.h"
#include "Public/CSingleton.h"

#include <algorithm>
#include <mutex>

namespace Wallux
{

CScreenBackGroundMgr::~CScreenBackGroundMgr()
{
    ReleaseAll();
}

CScreenBackGround* CScreenBackGroundMgr::FindLocked(int iLsh) const
{
    // A plain search in list order; GetLsh takes each background's own lock for the moment of the
    // compare.
    const auto it = std::find_if(m_vecBackGrounds.begin(), m_vecBackGrounds.end(),
                                 [iLsh](const CScreenBackGround* p) { return p->GetLsh() == iLsh; });
    return it == m_vecBackGrounds.end() ? nullptr : *it;
}

bool CScreenBackGroundMgr::LoadAll()
{
    std::vector<tagScreenBackGroundData> vecRows;
    CScreenBackGroundDataProcess::Select(vecRows);
    // The manager's lock must not be held here, because the builder calls AddBackGround and
    // FindBackGround, which take it. A row whose key is already listed is refused there, so
    // loading twice adds no second copy.
    for (const tagScreenBackGroundData& rec : vecRows)
        Vexmira::CSingleton<CScreenBuilder>::GetInstance()->BuildStoredBackGround(rec);
    return true;
}

void CScreenBackGroundMgr::ReleaseAll()
{
    std::vector<CScreenBackGround*> vecOld;
    {
        std::unique_lock lock(m_mutex);
        // The list is emptied under the lock and the objects are deleted after it, so the
        // destructors, which remove monitors one by one, do not keep other callers waiting.
        vecOld.swap(m_vecBackGrounds);
    }
    for (CScreenBackGround* p : vecOld)
        delete p;
}

void CScreenBackGroundMgr::GetAllBackGrounds(std::vector<tagScreenBackGroundData>& out) const
{
    std::shared_lock lock(m_mutex);
    out.clear();
    // The order of adding is kept; CScreenBuilder takes the first entry as its video wall.
    for (const CScreenBackGround* p : m_vecBackGrounds)
    {
        tagScreenBackGroundData rec;
        p->GetData(rec);
        out.push_back(rec);
    }
}

bool CScreenBackGroundMgr::FindBackGround(int iLsh, tagScreenBackGroundData& out) const
{
    std::shared_lock lock(m_mutex);
    const CScreenBackGround* p = FindLocked(iLsh);
    if (p == nullptr)
        return false;
    p->GetData(out);
    return true;
}

bool CScreenBackGroundMgr::FindBackGroundByName(const std::string& strName, int& iLsh) const
{
    std::shared_lock lock(m_mutex);
    for (const CScreenBackGround* p : m_vecBackGrounds)
    {
        tagScreenBackGroundData rec;
        p->GetData(rec);
        // The first background with the name wins, and iLsh is left untouched when none has it.
        if (Vexmira::FixedText(rec.BackgroundName) == strName)
        {
            iLsh = rec.LSH;
            return true;
        }
    }
    return false;
}

bool CScreenBackGroundMgr::AddBackGround(CScreenBackGround* pBackGround)
{
    if (pBackGround == nullptr)
        return false;
    const int iLsh = pBackGround->GetLsh();
    {
        std::shared_lock lock(m_mutex);
        if (FindLocked(iLsh) != nullptr)
            return false;
    }
    std::unique_lock lock(m_mutex);
    // Checked again: another add may have come between the two locks.
    if (FindLocked(iLsh) != nullptr)
        return false;
    // From here on the destructor also removes the monitors with this key, so the flag is set only
    // once the key is known to be unique.
    pBackGround->m_bListed = true;
    m_vecBackGrounds.push_back(pBackGround);
    return true;
}

bool CScreenBackGroundMgr::ModifyBackGround(const tagScreenBackGroundData& rec)
{
    std::unique_lock lock(m_mutex);
    CScreenBackGround* p = FindLocked(rec.LSH);
    // Only the record is replaced: the monitors are neither added, removed nor moved when the grid
    // size changes. The record is found by its own key, so a key cannot be changed this way.
    return p != nullptr && p->SetData(rec);
}

bool CScreenBackGroundMgr::RemoveBackGround(int iLsh)
{
    CScreenBackGround* pGone = nullptr;
    {
        std::unique_lock lock(m_mutex);
        pGone = FindLocked(iLsh);
        if (pGone == nullptr)
            return false;
        // Once it is off the list no lookup of this class can reach it, and the exclusive lock has
        // waited for those still running, so it can be deleted outside the lock.
        m_vecBackGrounds.erase(std::find(m_vecBackGrounds.begin(), m_vecBackGrounds.end(), pGone));
    }
    delete pGone;
    return true;
}

bool CScreenBackGroundMgr::GetMonitors(int iLsh, std::vector<MONITORINFO_ID>& out) const
{
    std::shared_lock lock(m_mutex);
    const CScreenBackGround* p = FindLocked(iLsh);
    if (p == nullptr)
        return false;
    // The background clears out before filling it; for a key that is not listed, out stays as it
    // was.
    p->GetMonitors(out);
    return true;
}

bool CScreenBackGroundMgr::GetMonitorBlock(int iLsh, int iRow, int iColumn, int iRows, int iColumns,
                                           std::vector<MONITORINFO_ID>& out, int iType) const
{
    std::shared_lock lock(m_mutex);
    const CScreenBackGround* p = FindLocked(iLsh);
    return p != nullptr && p->GetMonitorBlock(iRow, iColumn, iRows, iColumns, out, iType);
}

bool CScreenBackGroundMgr::GetJoinMonitors(int iLsh, const MONITORINFO_ID& start, int iRows, int iColumns,
                                           std::vector<MONITORINFO_ID>& out) const
{
    std::shared_lock lock(m_mutex);
    const CScreenBackGround* p = FindLocked(iLsh);
    if (p == nullptr)
        return false;
    tagScreenBackGroundData rec;
    p->GetData(rec);
    const int iColumnNum = rec.ColumnNum;
    std::vector<MONITORINFO_ID> vecIds;
    p->GetMonitors(vecIds);
    // The start is matched by number alone, so an id with an outdated type still finds its place.
    const auto itStart = std::find_if(vecIds.begin(), vecIds.end(),
                                      [&start](const MONITORINFO_ID& id) { return id.id == start.id; });
    // A start monitor that is not on this background leaves no block to walk.
    if (itStart == vecIds.end() || iColumnNum <= 0)
        return false;
    const int k = static_cast<int>(itStart - vecIds.begin());
    for (int i = k; i < static_cast<int>(vecIds.size()); ++i)
    {
        // With 5 columns and a 2 x 2 block from index 7 (row 1, column 2), the walk keeps 7, 8, 12
        // and 13; 9 lies in column 4 and 17 in row 3.
        if (i % iColumnNum < k % iColumnNum || i % iColumnNum >= k % iColumnNum + iColumns ||
            i / iColumnNum >= k / iColumnNum + iRows)
            continue;
        out.push_back(vecIds[static_cast<size_t>(i)]);
        // The walk ends at the first monitor that is not normal, so on false out holds the block
        // only up to that one.
        if (vecIds[static_cast<size_t>(i)].type != 1)
            return false;
    }
    return true;
}

} // namespace Wallux
