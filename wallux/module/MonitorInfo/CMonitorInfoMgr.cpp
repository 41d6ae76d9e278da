/*
 * Keeps the wall's monitor records in one map keyed by id number and answers questions about them.
 * Add and AddMonitorInfo put a record in behind a shared pointer, GetMonitorInfo hands back an
 * object of the class the id's type names, and many of the searches walk the map through Collect.
 * Two kinds of lock are used: the map's, shared among readers, and one in each record's store,
 * taken second where both are held. Adding, removing and swapping assert the GUI thread, while the
 * searches do not.
 */
#include "CMonitorInfoMgr.h"

#include "module/MonitorInfo/Private/MonitorRecord.h"

#include "module/TvwallCtrl/CTvwallCtrl.h"

#include "Public/CSingleton.h"
#include "Public/VxAssert.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <bitset>

namespace Wallux
{

namespace
{

// Monitors belong to the GUI thread; without an application (model tests) any thread is that thread.
bool MonitorOnGuiThread()
{
    const QCoreApplication* pApp = QCoreApplication::instance();
    return pApp == nullptr || QThread::currentThread() == pApp->thread();
}

// Counts up from 0, so the first id given is 1 and -1 stays free to mean no monitor. Being atomic,
// it needs no lock in NewId.
std::atomic<int> g_iLastMonitorId{0};

} // namespace

CMonitorInfoMgr::CMonitorInfoMgr()
{
    // Queued signals carry monitor ids under the namespaced name.
    qRegisterMetaType<MONITORINFO_ID>();
}

int CMonitorInfoMgr::NewId()
{
    return ++g_iLastMonitorId;
}

// The object made here has no record yet; callers attach a store or assign from another object.
// Null for 3 and for unknown numbers is also how callers test whether a type is valid.
std::unique_ptr<MonitorInfo_Base> CMonitorInfoMgr::MakeOfType(int iType)
{
    switch (iType)
    {
    case 1:
        return std::make_unique<MonitorInfo_Normal>();
    case 2:
        return std::make_unique<MainMonitorInfo>();
    case 4:
        return std::make_unique<RoveMointorInfo>();
    case 5:
        return std::make_unique<ScreenCrtlMonitorInfo>();
    case 6:
        return std::make_unique<SCtrlRoveMointorInfo>();
    case 7:
        return std::make_unique<CDecoderMainMonitorInfo>();
    default:
        return nullptr;
    }
}

std::unique_ptr<MonitorInfo_Base> CMonitorInfoMgr::MakeWithRecord(const tagMonitorData& data)
{
    auto pInfo = MakeOfType(data.Id.type);
    if (pInfo == nullptr)
        return nullptr;
    // The store is attached to this object alone and is not entered in the map; Add does that.
    pInfo->m_pStore = std::make_shared<tagMonitorStore>();
    pInfo->m_pStore->Data = data;
    return pInfo;
}

bool CMonitorInfoMgr::Add(const MonitorInfo_Base& info)
{
    VX_ASSERT(MonitorOnGuiThread(), return false);
    MONITORINFO_ID id;
    if (!info.GetID(&id) || id.id == -1 || MakeOfType(id.type) == nullptr)
        return false;
    auto pStored = MakeOfType(id.type);
    // Assigning to a fresh object of the id's type checks that the class fits, and an object
    // without a record is refused.
    if (!pStored->Assign(info) || !pStored->HoldsRecord())
        return false;
    std::unique_lock lock(m_mutex);
    // Emplace does not replace, so an id number already in the map keeps its entry and the call
    // returns false.
    return m_mapMonitors.emplace(id.id, Entry{id.type, pStored->m_pStore}).second;
}

MONITORINFO_ID CMonitorInfoMgr::AddMonitorInfo(int iType, const tagMonitorData& data)
{
    VX_ASSERT(MonitorOnGuiThread(), return {});
    auto pStore = std::make_shared<tagMonitorStore>();
    pStore->Data = data;
    // A covered cell is a normal monitor whose monitor type says so; 3 names no class.
    if (iType == 3)
    {
        pStore->Data.MonitorType = 3;
        iType = 1;
    }
    const MONITORINFO_ID id{NewId(), iType};
    // Whatever id the caller's data carried is overwritten, so the record and its map key agree.
    pStore->Data.Id = id;
    std::unique_lock lock(m_mutex);
    m_mapMonitors.emplace(id.id, Entry{iType, std::move(pStore)});
    return id;
}

std::unique_ptr<MonitorInfo_Base> CMonitorInfoMgr::GetMonitorInfo(const MONITORINFO_ID& id) const
{
    std::shared_ptr<tagMonitorStore> pStore;
    int iType = 1;
    {
        std::shared_lock lock(m_mutex);
        const auto it = m_mapMonitors.find(id.id);
        if (it == m_mapMonitors.end())
            return nullptr;
        // The shared pointer keeps the record alive after the lock is released, even if the
        // monitor is removed meanwhile.
        pStore = it->second.pStore;
        iType = it->second.type;
    }
    // Two objects are needed because the caller's type may differ from the stored one: the record
    // is attached to the stored class, and the assignment decides whether the requested class may
    // have it.
    auto pOut = MakeOfType(id.type);
    auto pStored = MakeOfType(iType);
    if (pOut == nullptr || pStored == nullptr)
        return nullptr;
    pStored->m_pStore = std::move(pStore);
    // Another class than the stored one yields an object without records.
    pOut->Assign(*pStored);
    return pOut;
}

std::unique_ptr<RoveMointorInfo> CMonitorInfoMgr::GetRoveMonitorInfo(const MONITORINFO_ID& id) const
{
    auto pInfo = GetMonitorInfo(id);
    // A wrong type does not give null from GetMonitorInfo but an object without a record, so both
    // the class and the record are checked.
    if (dynamic_cast<RoveMointorInfo*>(pInfo.get()) == nullptr || !pInfo->HoldsRecord())
        return nullptr;
    // The cast was proved above, and ownership passes straight from one pointer to the other.
    return std::unique_ptr<RoveMointorInfo>(static_cast<RoveMointorInfo*>(pInfo.release()));
}

bool CMonitorInfoMgr::Remove(const MONITORINFO_ID& id)
{
    VX_ASSERT(MonitorOnGuiThread(), return false);
    std::unique_lock lock(m_mutex);
    // Only the id number counts; the type in the id is not compared.
    return m_mapMonitors.erase(id.id) != 0;
}

void CMonitorInfoMgr::RemoveAll()
{
    VX_ASSERT(MonitorOnGuiThread(), return );
    // Declared before the lock so that it is destroyed after it: the old entries are freed once
    // the map is unlocked.
    std::map<int, Entry> mapGone;
    std::unique_lock lock(m_mutex);
    mapGone.swap(m_mapMonitors);
}

// Appends the ids of the entries that pass the test, in ascending id order because the map is
// sorted. The test runs with the map's lock and the record's lock held, so it must not call back
// into the manager.
template <typename Test> void CMonitorInfoMgr::Collect(std::vector<MONITORINFO_ID>& out, Test test) const
{
    std::shared_lock lock(m_mutex);
    for (const auto& [iId, entry] : m_mapMonitors)
    {
        std::lock_guard dataLock(entry.pStore->Mutex);
        if (test(entry.type, entry.pStore->Data))
            out.push_back({iId, entry.type});
    }
}

bool CMonitorInfoMgr::GetMonitorsOfBackGround(int iBackGroundLsh, std::vector<MONITORINFO_ID>& out) const
{
    // Matches are added to what the caller's vector already holds, and finding none still counts
    // as success.
    Collect(out, [&](int, const tagMonitorData& d) { return d.BackGroundLsh == iBackGroundLsh; });
    return true;
}

bool CMonitorInfoMgr::FindWindowsWithValue(int iValue, std::vector<std::pair<MONITORINFO_ID, int>>& out) const
{
    const size_t uBefore = out.size();
    std::shared_lock lock(m_mutex);
    for (const auto& [iId, entry] : m_mapMonitors)
    {
        std::lock_guard dataLock(entry.pStore->Mutex);
        const tagMonitorData& data = entry.pStore->Data;
        // A count outside the array is pulled into range: -1 gives no windows, and one larger than
        // the array stops at its end.
        const int iWindows = std::clamp(data.WndNum, 0, static_cast<int>(data.WndValue.size()));
        for (int i = 0; i < iWindows; ++i)
            if (data.WndValue[static_cast<size_t>(i)] == iValue)
                out.emplace_back(MONITORINFO_ID{iId, entry.type}, i);
    }
    // Measured against the size at entry, because the vector may have held results before the
    // call.
    return out.size() != uBefore;
}

bool CMonitorInfoMgr::GetMonitorsOfDecoder(int iDecoderLsh, std::vector<MONITORINFO_ID>& out) const
{
    const size_t uBefore = out.size();
    Collect(out, [&](int, const tagMonitorData& d) { return d.DecoderLsh == iDecoderLsh; });
    return out.size() != uBefore;
}

bool CMonitorInfoMgr::FindByDecoderOutput(int iDecoderLsh, int iOutputNo, MONITORINFO_ID& out,
                                          int iType) const
{
    std::vector<MONITORINFO_ID> vecIds;
    Collect(
        vecIds, [&](int type, const tagMonitorData& d)
        { return d.DecoderLsh == iDecoderLsh && d.OutputNo == iOutputNo && (iType == -1 || type == iType); });
    if (vecIds.empty())
        return false;
    // With several matches the lowest id wins, as Collect goes in id order. On a miss the caller's
    // id is not touched.
    out = vecIds.front();
    return true;
}

bool CMonitorInfoMgr::FindMonitorsAt(int iBackGroundLsh, int iRow, int iColumn,
                                     std::vector<MONITORINFO_ID>& out, int iType) const
{
    const size_t uBefore = out.size();
    Collect(out,
            [&](int type, const tagMonitorData& d)
            {
                return d.BackGroundLsh == iBackGroundLsh && d.Row == iRow && d.Column == iColumn &&
                       (iType == -1 || type == iType);
            });
    // A filtered search names one monitor: the first in id order.
    if (iType != -1 && out.size() > uBefore + 1)
        out.resize(uBefore + 1);
    return out.size() != uBefore;
}

bool CMonitorInfoMgr::GetMatrixScreens(int iMatrixLsh, std::vector<MONITORINFO_ID>& out) const
{
    // Type 2 screens are matched by owner and type 7 screens, in GetDecoderScreens, by decoder.
    // Both methods return true even when nothing was found.
    Collect(out, [&](int type, const tagMonitorData& d) { return type == 2 && d.OwnerLsh == iMatrixLsh; });
    return true;
}

bool CMonitorInfoMgr::GetDecoderScreens(int iDecoderLsh, std::vector<MONITORINFO_ID>& out) const
{
    Collect(out, [&](int type, const tagMonitorData& d) { return type == 7 && d.DecoderLsh == iDecoderLsh; });
    return true;
}

bool CMonitorInfoMgr::GetMaxDecoderRoveLayer(int iDecoderLsh, int* pLayer) const
{
    if (pLayer == nullptr)
        return false;
    // Starts at 0, so a decoder without type 4 monitors gives 0; layers 2 and 5 give 5.
    int iMax = 0;
    std::vector<MONITORINFO_ID> vecIds;
    // Collect serves as a locked loop here: the test gathers what it needs and returns false, so
    // the id list stays empty.
    Collect(vecIds,
            [&](int type, const tagMonitorData& d)
            {
                if (type == 4 && d.DecoderLsh == iDecoderLsh)
                    iMax = std::max(iMax, d.LayerNo);
                return false;
            });
    *pLayer = iMax;
    return true;
}

bool CMonitorInfoMgr::GetMaxRoveLayerByScreen(int iMatrixLsh, int iScreenNo, int* pLayer) const
{
    if (pLayer == nullptr)
        return false;
    // Starts at -1, unlike the decoder variant, so a screen without type 4 monitors can be told
    // from one whose highest layer is 0.
    int iMax = -1;
    std::vector<MONITORINFO_ID> vecIds;
    Collect(vecIds,
            [&](int type, const tagMonitorData& d)
            {
                if (type == 4 && d.OwnerLsh == iMatrixLsh && d.ScreenNo == iScreenNo)
                    iMax = std::max(iMax, d.LayerNo);
                return false;
            });
    *pLayer = iMax;
    return true;
}

bool CMonitorInfoMgr::FindRoveByInput(int iMatrixLsh, int iScreenNo, int iInput, MONITORINFO_ID& out) const
{
    std::vector<MONITORINFO_ID> vecIds;
    // Screen numbers repeat between matrices, so owner, screen and input must all match.
    Collect(
        vecIds, [&](int type, const tagMonitorData& d)
        { return type == 4 && d.OwnerLsh == iMatrixLsh && d.ScreenNo == iScreenNo && d.InputIdx == iInput; });
    if (vecIds.empty())
        return false;
    out = vecIds.front();
    return true;
}

bool CMonitorInfoMgr::FindRoveByWndNo(int iDecoderLsh, int iWndNo, MONITORINFO_ID& out) const
{
    std::vector<MONITORINFO_ID> vecIds;
    Collect(vecIds, [&](int type, const tagMonitorData& d)
            { return type == 4 && d.DecoderLsh == iDecoderLsh && d.WndNo == iWndNo; });
    if (vecIds.empty())
        return false;
    out = vecIds.front();
    return true;
}

bool CMonitorInfoMgr::GetFreeRoveWndNo(int iDecoderLsh, int* pWndNo) const
{
    if (pWndNo == nullptr)
        return false;
    // Sized 257 so that window numbers 0 to 256 index it directly.
    std::bitset<257> used;
    std::vector<MONITORINFO_ID> vecIds;
    Collect(vecIds,
            [&](int type, const tagMonitorData& d)
            {
                // The range test has to come before the set call, because a bitset throws on a
                // position outside its size.
                if (type == 4 && d.Id.id != -1 && d.DecoderLsh == iDecoderLsh && d.WndNo >= 0 &&
                    d.WndNo <= 256)
                    used.set(static_cast<size_t>(d.WndNo));
                return false;
            });
    // Numbering starts at 1, so 0 is never offered: with 1, 2 and 4 taken the answer is 3. With
    // all 256 taken the method fails and leaves the output alone.
    for (int i = 1; i <= 256; ++i)
    {
        if (!used.test(static_cast<size_t>(i)))
            return *pWndNo = i, true;
    }
    return false;
}

namespace
{

bool SmallestFreeScreenNo(const std::vector<int>& vecUsed, int iCount, int* pOut)
{
    // Numbers run from 0 to iCount - 1: with 0 and 2 used and a count of 4 the result is 1, while
    // 0 and 1 used with a count of 2 leaves nothing. A count of 0 or less fails at once.
    for (int i = 0; i < iCount; ++i)
    {
        if (std::find(vecUsed.begin(), vecUsed.end(), i) == vecUsed.end())
            return *pOut = i, true;
    }
    return false;
}

} // namespace

bool CMonitorInfoMgr::GetFreeDecoderScreenNo(int iDecoderLsh, int iScreenCount, int* pScreenNo) const
{
    std::vector<int> vecUsed;
    std::vector<MONITORINFO_ID> vecIds;
    Collect(vecIds,
            [&](int type, const tagMonitorData& d)
            {
                // Only type 7 monitors of this decoder occupy a number; the same number on another
                // decoder does not matter.
                if (type == 7 && d.DecoderLsh == iDecoderLsh)
                    vecUsed.push_back(d.ScreenNo);
                return false;
            });
    return pScreenNo != nullptr && SmallestFreeScreenNo(vecUsed, iScreenCount, pScreenNo);
}

bool CMonitorInfoMgr::GetFreeMatrixScreenNo(int iMatrixLsh, int iScreenCount, int* pScreenNo) const
{
    std::vector<int> vecUsed;
    std::vector<MONITORINFO_ID> vecIds;
    Collect(vecIds,
            [&](int type, const tagMonitorData& d)
            {
                if (type == 2 && d.OwnerLsh == iMatrixLsh)
                    vecUsed.push_back(d.ScreenNo);
                return false;
            });
    // A null output is refused only here, after the search, and the short circuit keeps it from
    // being written through.
    return pScreenNo != nullptr && SmallestFreeScreenNo(vecUsed, iScreenCount, pScreenNo);
}

bool CMonitorInfoMgr::SwapMonitors(const MONITORINFO_ID& first, const MONITORINFO_ID& second)
{
    VX_ASSERT(MonitorOnGuiThread(), return false);
    const auto pFirst = GetMonitorInfo(first);
    const auto pSecond = GetMonitorInfo(second);
    if (pFirst == nullptr || pSecond == nullptr)
        return false;
    // Swapping a monitor with itself changes nothing, and going on would lock the same mutex
    // twice.
    if (pFirst->SharesRecordWith(*pSecond))
        return true;
    {
        // Taking both locks in one step avoids a deadlock whichever order the two monitors are
        // given in.
        std::scoped_lock lock(pFirst->m_pStore->Mutex, pSecond->m_pStore->Mutex);
        tagMonitorData& a = pFirst->m_pStore->Data;
        tagMonitorData& b = pSecond->m_pStore->Data;
        // Checked before the first swap, so a refusal leaves both records unchanged.
        if (a.Row < 0 || a.Column < 0 || b.Row < 0 || b.Column < 0)
            return false;
        std::swap(a.Row, b.Row);
        std::swap(a.Column, b.Column);
        // Only the place moves, that is row, column and rectangle; ids, decoder bindings and
        // window values stay with their monitors.
        std::swap(a.Rect, b.Rect);
    }
    // Unbound cells take the names of their new places.
    pFirst->ResetName();
    pSecond->ResetName();
    return true;
}

int CMonitorInfoMgr::GetMonitorCount() const
{
    std::shared_lock lock(m_mutex);
    return static_cast<int>(m_mapMonitors.size());
}

bool CMonitorInfoMgr::RefreshMonitorState(const MONITORINFO_ID& id, int iWnd, QDR_MATRIX_DEC_CHAN_INFO* pRead)
{
    if (GetMonitorInfo(id) == nullptr || !ValidWnd(iWnd))
        return false;
    CTvwallCtrl& ctrl = *Vexmira::CSingleton<CTvwallCtrl>::GetInstance();
    // The read goes in three steps: prepare a job, run it, then hand the result back to the
    // controller. No job means there is nothing to run and nothing to finish.
    std::optional<tagWndStateJob> job = ctrl.PrepareWndStateRead(id, iWnd, false);
    if (!job)
        return false;
    CTvwallCtrl::RunWndStateRead(*job);
    if (!job->Read)
    {
        // Only the failure's error: the window's state stays as it was.
        ctrl.FinishWindowJob(job->Wnd);
        return false;
    }
    // The controller takes the result before the caller gets its optional copy, and that copy is
    // written only after a successful read.
    ctrl.FinishWndStateRead(*job);
    if (pRead != nullptr)
        *pRead = job->Info;
    return true;
}

} // namespace Wallux
