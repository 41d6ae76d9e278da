/*
 * Remembers what the main view shows: its layout text, the stream in each window and the groups
 * being cycled. Start loads this from three state tables and Persist replaces the stored rows with
 * the state in memory. Windows added while running also take a preview reference in the stream
 * registry, which answers most "in use" questions; windows loaded by Start take none, and a flag
 * on each entry records the difference. The mutex guards only the lists and the text: it is
 * released before the registry, the group manager or the database is called.
 */
#include "CWorkStateMgr.h"

#include "CGroup.h"
#include "CGroupMgr.h"
#include "CStream.h"
#include "CStreamRefMgr.h"
#include "DataProcess/CNetSysTransaction.h"
#include "DataProcess/CSQLite3Recordset.h"
#include "DataProcess/DataProcessHelper.h"
#include "PreviewEx/CRealStreamMgr.h"

#include <algorithm>
#include <cstdlib>

namespace Vexmira
{

namespace
{

// Only the main view's rows are kept here.
constexpr int32_t MAIN_VIEW_MODULE = 1;

CStreamRefMgr* Registry()
{
    return CSingleton<CStreamRefMgr>::GetInstance();
}

// Writes the form that SplitNumbers reads back: {30, 1, 4} becomes "30,1,4", and an empty vector
// becomes an empty text.
std::string JoinNumbers(const std::vector<int32_t>& vecNumbers)
{
    std::string strText;
    for (size_t i = 0; i < vecNumbers.size(); ++i)
    {
        if (i != 0)
        {
            strText += ",";
        }
        strText += std::to_string(vecNumbers[i]);
    }
    return strText;
}

// Parts between commas, empty parts skipped, each read as a decimal integer.
std::vector<int32_t> SplitNumbers(const std::string& strText)
{
    std::vector<int32_t> vecNumbers;
    size_t uStart = 0;
    // For "5,7" the start goes 0, 2, 4 and the loop ends past size 3. A start equal to the size,
    // after a trailing comma or for an empty text, gives an empty part that is skipped.
    while (uStart <= strText.size())
    {
        size_t uEnd = strText.find(',', uStart);
        if (uEnd == std::string::npos)
        {
            uEnd = strText.size();
        }
        if (uEnd > uStart)
        {
            const std::string strPart = strText.substr(uStart, uEnd - uStart);
            vecNumbers.push_back(static_cast<int32_t>(std::strtol(strPart.c_str(), nullptr, 10)));
        }
        uStart = uEnd + 1;
    }
    return vecNumbers;
}

} // namespace

// Reads all rows into locals first and takes the mutex only to move them in. The lists are
// appended to whatever is already held, while the layout text is replaced.
void CWorkStateMgr::Start()
{
    std::string strLayout;
    bool bHasLayoutRow = false;
    QueryRows("SELECT Param2 FROM TState_Module WHERE ModuleNo = ?;", {MAIN_VIEW_MODULE},
              [&](const CSQLite3Recordset& rs)
              {
                  // Should several rows match, the first one counts.
                  if (!bHasLayoutRow)
                  {
                      strLayout = rs.GetString(0);
                      bHasLayoutRow = true;
                  }
              });
    if (!bHasLayoutRow)
    {
        // Persist only updates this row, so without it the layout text would never be stored.
        ExecuteSQL("INSERT INTO TState_Module(Param2, ModuleNo) VALUES (?, ?);",
                   {std::string(), MAIN_VIEW_MODULE});
    }

    std::list<CWindowEntry> lstWindows;
    QueryRows("SELECT StreamLSH, Param1 FROM TState_Stream WHERE ModuleNo = ?;", {MAIN_VIEW_MODULE},
              [&](const CSQLite3Recordset& rs) {
                  // False: no registry reference was taken for a loaded window, so removing it
                  // must not release one.
                  lstWindows.push_back(CWindowEntry{rs.GetInt(0), rs.GetInt(1), false});
              });

    std::list<GroupCycle> lstCycles;
    QueryRows("SELECT GroupLSH, Param2 FROM TState_Group WHERE ModuleNo = ?;", {MAIN_VIEW_MODULE},
              [&](const CSQLite3Recordset& rs)
              {
                  std::vector<int32_t> vecCycle = SplitNumbers(rs.GetString(1));
                  // Text without any number yields no cycle, matching AddGroupCycle, which refuses
                  // an empty one.
                  if (!vecCycle.empty())
                  {
                      lstCycles.emplace_back(rs.GetInt(0), std::move(vecCycle));
                  }
              });

    KOLT_Guard guard(m_mutex);
    m_strLayoutText = strLayout;
    m_lstWindowStreams.splice(m_lstWindowStreams.end(), lstWindows);
    m_lstGroupCycles.splice(m_lstGroupCycles.end(), lstCycles);
}

// Opens the transaction first and copies the state under the mutex inside it, so the statements
// below run without the lock on one consistent snapshot. Old rows are deleted and all current ones
// inserted, which spares working out what changed.
void CWorkStateMgr::Persist()
{
    CNetSysTransaction transaction;
    std::string strLayout;
    std::list<CWindowEntry> lstWindows;
    std::list<GroupCycle> lstCycles;
    {
        KOLT_Guard guard(m_mutex);
        strLayout = m_strLayoutText;
        lstWindows = m_lstWindowStreams;
        lstCycles = m_lstGroupCycles;
    }
    ExecuteSQL("DELETE FROM TState_Stream WHERE ModuleNo = ?;", {MAIN_VIEW_MODULE});
    ExecuteSQL("DELETE FROM TState_Group WHERE ModuleNo = ?;", {MAIN_VIEW_MODULE});
    ExecuteSQL("UPDATE TState_Module SET Param2 = ? WHERE ModuleNo = ?;", {strLayout, MAIN_VIEW_MODULE});
    for (const CWindowEntry& entry : lstWindows)
    {
        ExecuteSQL("INSERT INTO TState_Stream (StreamLSH, Param1, ModuleNo) VALUES (?, ?, ?);",
                   {entry.m_iStreamLSH, entry.m_iWindowIndex, MAIN_VIEW_MODULE});
    }
    for (const GroupCycle& cycle : lstCycles)
    {
        ExecuteSQL("INSERT INTO TState_Group (GroupLSH, Param2, ModuleNo) VALUES (?, ?, ?);",
                   {cycle.first, JoinNumbers(cycle.second), MAIN_VIEW_MODULE});
    }
    if (transaction.IsActive())
    {
        transaction.Commit();
    }
}

// Empties the memory only: stored rows stay, and registry references are not released here.
void CWorkStateMgr::Reset()
{
    KOLT_Guard guard(m_mutex);
    m_lstWindowStreams.clear();
    m_lstGroupCycles.clear();
    m_strLayoutText.clear();
}

bool CWorkStateMgr::AddWindowStream(const CHandle<CStream>& hStream, int32_t iWindowIndex)
{
    // The key is read before the reference is taken, so a stream that goes in between leaves no
    // reference behind.
    StreamInfo struStream;
    {
        const auto pStream = hStream.TryPin();
        if (!pStream)
        {
            return false;
        }
        pStream->GetInfo(struStream);
    }
    // Taken before the entry is added, so every entry marked as referenced has its own count. The
    // same stream in two windows gives two entries and a count of 2; closing one window leaves it
    // in use.
    if (!Registry()->AddRef(hStream, CStreamRefMgr::MODULE_PREVIEW))
    {
        return false;
    }
    KOLT_Guard guard(m_mutex);
    m_lstWindowStreams.push_back(CWindowEntry{struStream.LSH, iWindowIndex, true});
    return true;
}

// The caller must hold m_mutex. Removes the earliest entry of the stream, whatever its window:
// with stream 7 in windows 3 and then 5, the entry for window 3 goes first. bReferenced is written
// only when an entry was found.
bool CWorkStateMgr::RemoveFirstWindowLocked(int32_t iStreamLSH, bool& bReferenced)
{
    const auto it =
        std::find_if(m_lstWindowStreams.begin(), m_lstWindowStreams.end(),
                     [iStreamLSH](const CWindowEntry& entry) { return entry.m_iStreamLSH == iStreamLSH; });
    if (it == m_lstWindowStreams.end())
    {
        return false;
    }
    bReferenced = it->m_bReferenced;
    m_lstWindowStreams.erase(it);
    return true;
}

void CWorkStateMgr::RemoveWindowStream(int32_t iStreamLSH)
{
    bool bReferenced = false;
    {
        KOLT_Guard guard(m_mutex);
        if (!RemoveFirstWindowLocked(iStreamLSH, bReferenced))
        {
            return;
        }
    }
    // Released after the block has dropped m_mutex, so this lock and the registry's are never held
    // together.
    if (bReferenced)
    {
        Registry()->Release(iStreamLSH, CStreamRefMgr::MODULE_PREVIEW);
    }
}

void CWorkStateMgr::AddGroupCycle(int32_t iGroupLSH, const std::vector<int32_t>& vecCycle)
{
    if (vecCycle.empty())
    {
        return;
    }
    KOLT_Guard guard(m_mutex);
    // No check for duplicates: a group added twice is listed twice, and OnGroupDeleted removes
    // both.
    m_lstGroupCycles.emplace_back(iGroupLSH, vecCycle);
}

bool CWorkStateMgr::IsGroupCycling(int32_t iGroupLSH) const
{
    KOLT_Guard guard(m_mutex);
    return std::any_of(m_lstGroupCycles.begin(), m_lstGroupCycles.end(),
                       [iGroupLSH](const GroupCycle& cycle) { return cycle.first == iGroupLSH; });
}

void CWorkStateMgr::Clear()
{
    std::list<CWindowEntry> lstWindows;
    {
        KOLT_Guard guard(m_mutex);
        // Takes all windows out in one step, so their references can be released after the lock is
        // gone and a window added meanwhile is not lost from the list. The layout text is kept.
        lstWindows.swap(m_lstWindowStreams);
        m_lstGroupCycles.clear();
    }
    // Outside the lock: Stop takes the lock inside its transaction, so the other order could deadlock.
    ExecuteSQL("DELETE FROM TState_Stream WHERE ModuleNo = ?;", {MAIN_VIEW_MODULE});
    ExecuteSQL("DELETE FROM TState_Group WHERE ModuleNo = ?;", {MAIN_VIEW_MODULE});
    for (const CWindowEntry& entry : lstWindows)
    {
        // One release per window that took a reference, so a stream shown in two such windows is
        // released twice.
        if (entry.m_bReferenced)
        {
            Registry()->Release(entry.m_iStreamLSH, CStreamRefMgr::MODULE_PREVIEW);
        }
    }
}

// Changes the memory only; the text reaches the database with Persist.
void CWorkStateMgr::SetLayoutText(const std::string& strText)
{
    KOLT_Guard guard(m_mutex);
    if (strText != m_strLayoutText)
    {
        m_strLayoutText = strText;
    }
}

// Must run while the group can still be found by its key, since its streams are read from it. If
// it cannot be pinned, the stream list stays empty and no window entry is removed.
void CWorkStateMgr::OnGroupDeleted(int32_t iGroupLSH)
{
    bool bWasCycling = false;
    {
        KOLT_Guard guard(m_mutex);
        const size_t uBefore = m_lstGroupCycles.size();
        m_lstGroupCycles.remove_if([iGroupLSH](const GroupCycle& cycle) { return cycle.first == iGroupLSH; });
        // A smaller list shows that the group was cycling; only then are window entries looked
        // for.
        bWasCycling = m_lstGroupCycles.size() != uBefore;
    }
    if (bWasCycling)
    {
        CHandle<CGroup> hGroup = CSingleton<CGroupMgr>::GetInstance()->GetGroupByLSH(iGroupLSH);
        std::vector<CHandle<CStream>> vecStreams;
        if (const auto pGroup = hGroup.TryPin())
        {
            pGroup->GetStreams(vecStreams);
        }
        for (const CHandle<CStream>& hStream : vecStreams)
        {
            if (const auto pStream = hStream.TryPin())
            {
                StreamInfo struStream;
                pStream->GetInfo(struStream);
                bool bReferenced = false;
                // The registry forgets the group's references below.
                KOLT_Guard guard(m_mutex);
                // Removes at most one window entry per stream of the group. The flag it returns is
                // not used, because ForgetGroup drops the counts in one go.
                RemoveFirstWindowLocked(struStream.LSH, bReferenced);
            }
        }
    }
    // Runs for groups that were not cycling too. A later release for one of the dropped entries
    // finds nothing in the registry and does nothing.
    Registry()->ForgetGroup(iGroupLSH);
}

std::string CWorkStateMgr::GetLayoutText() const
{
    KOLT_Guard guard(m_mutex);
    return m_strLayoutText;
}

std::list<CWorkStateMgr::WindowStream> CWorkStateMgr::GetWindowStreams() const
{
    KOLT_Guard guard(m_mutex);
    std::list<WindowStream> lstWindows;
    for (const CWindowEntry& entry : m_lstWindowStreams)
    {
        // The reference flag is left out: it matters only for releasing.
        lstWindows.emplace_back(entry.m_iStreamLSH, entry.m_iWindowIndex);
    }
    return lstWindows;
}

std::list<CWorkStateMgr::GroupCycle> CWorkStateMgr::GetGroupCycles() const
{
    KOLT_Guard guard(m_mutex);
    return m_lstGroupCycles;
}

bool CWorkStateMgr::IsStreamInUse(int32_t iStreamLSH) const
{
    return Registry()->IsStreamReferenced(iStreamLSH);
}

// Looks at references only; whether the group is being cycled is a separate question for
// IsGroupCycling.
bool CWorkStateMgr::IsGroupInUse(int32_t iGroupLSH) const
{
    return Registry()->IsGroupReferenced(iGroupLSH);
}

// A device counts as in use when one of its streams is referenced, or when a cycling group
// contains it even though no reference exists at the moment.
bool CWorkStateMgr::IsDeviceInUse(int32_t iDeviceLSH) const
{
    if (Registry()->IsDeviceReferenced(iDeviceLSH))
    {
        return true;
    }
    std::vector<int32_t> vecCycling;
    {
        KOLT_Guard guard(m_mutex);
        for (const GroupCycle& cycle : m_lstGroupCycles)
        {
            // Only the keys are copied, so the group manager is asked without m_mutex held.
            vecCycling.push_back(cycle.first);
        }
    }
    if (vecCycling.empty())
    {
        return false;
    }
    const std::vector<int> vecGroups = CSingleton<CGroupMgr>::GetInstance()->GetGroupsOfDevice(iDeviceLSH);
    return std::any_of(vecCycling.begin(), vecCycling.end(),
                       [&vecGroups](int32_t iGroupLSH) {
                           // With groups 4 and 9 cycling and the device in groups 9 and 12, group
                           // 9 matches and the answer is true.
                           return std::find(vecGroups.begin(), vecGroups.end(), iGroupLSH) != vecGroups.end();
                       });
}

bool CWorkStateMgr::IsSMSInUse(int32_t iSMSLSH) const
{
    // Direct sources carry the server key -1 too; -1 names no server.
    if (iSMSLSH == -1)
    {
        return false;
    }
    return CSingleton<CRealStreamMgr>::GetInstance()->IsSMSInUse(iSMSLSH);
}

std::string CWorkStateMgr::DumpState() const
{
    std::string strState = "Group cycling: \n";
    // Works on a copy of the cycles, so the mutex is already free when the registry takes its own
    // lock in Dump. The two halves may therefore show slightly different moments.
    for (const GroupCycle& cycle : GetGroupCycles())
    {
        strState += "Group LSH: " + std::to_string(cycle.first) + "\n";
        strState += "Cycline time and windows: " + JoinNumbers(cycle.second) + "\n";
    }
    strState += "Stream work state: \n";
    strState += Registry()->Dump();
    return strState;
}

} // namespace Vexmira
