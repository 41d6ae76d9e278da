/*
 * Keeps the hot spots and hot zones of one map together with their database rows and tells
 * observers about changes. A hot spot stands for a camera stream of the map's group, and the map
 * observes that stream's link to learn when the camera goes. The objects belong to two owners; the
 * lists hold handles, and m_listMutex guards the lists alone: database calls, Attach, Detach and
 * Notify run outside it. A mark is added in the order row, object, list entry, event, and removed
 * on request in the order list entry, row, object, event.
 */
#include "CEmap.h"

#include "CGroup.h"
#include "CHotSpot.h"
#include "CHotZone.h"
#include "CStream.h"
#include "DataProcess/CNetSysTransaction.h"
#include "InfoMgr/UserMgr/RightCheck.h"
#include "InfoMgrText.h"
#include "Public/CError.h"

#include <algorithm>
#include <cmath>

namespace Vexmira
{

namespace
{

// Keeps a notification argument set exactly while the notification runs, also when an observer
// failure leaves it with an exception.
template <typename T> class CEventArgument
{
public:
    // Observers read the argument through GetEventHotSpot or GetEventHotZone while Notify runs.
    // The field points at a local variable of the adding method, so it must be null again before
    // that variable dies; declaring the argument after the handle ensures this, as locals are
    // destroyed in reverse order.
    CEventArgument(CAtomicValue<T*>& field, T* pValue) : m_field(field) { m_field.Set(pValue); }
    ~CEventArgument() { m_field.Set(nullptr); }
    CEventArgument(const CEventArgument&) = delete;
    CEventArgument& operator=(const CEventArgument&) = delete;

private:
    CAtomicValue<T*>& m_field;
};

template <typename T> int32_t IndexIn(const std::vector<CHandle<T>>& vecHandles, const CHandle<T>& hWanted)
{
    const auto it = std::find(vecHandles.begin(), vecHandles.end(), hWanted);
    return it == vecHandles.end() ? -1 : static_cast<int32_t>(it - vecHandles.begin());
}

} // namespace

template <typename T> CHandle<T> CEmap::TakeAt(std::vector<CHandle<T>>& vecHandles, unsigned uIndex)
{
    // Bounds check, copy and erase share one lock, so a mark is handed to one caller only; an
    // index past the end gives an empty handle. Only the list entry goes: the object lives until
    // its owner destroys it.
    KOLT_Guard guard(m_listMutex);
    if (uIndex >= vecHandles.size())
    {
        return CHandle<T>();
    }
    CHandle<T> hTaken = vecHandles[uIndex];
    vecHandles.erase(vecHandles.begin() + uIndex);
    return hTaken;
}

template <typename T>
void CEmap::PutBack(std::vector<CHandle<T>>& vecHandles, unsigned uIndex, const CHandle<T>& hHandle)
{
    KOLT_Guard guard(m_listMutex);
    // The list may have shrunk since TakeAt. Taken from index 3 of four marks, with two more
    // removed meanwhile, the mark goes back at min(3, 1) = 1, behind the one that is left.
    vecHandles.insert(vecHandles.begin() + std::min<size_t>(uIndex, vecHandles.size()), hHandle);
}

CEmap::CEmap(const tagEmapData& struInfo, const CHandle<CGroup>& hGroup)
    : m_struInfo(struInfo), m_hGroup(hGroup)
{
    try
    {
        LoadMarks();
    }
    catch (...)
    {
        // The destructor does not run for a failed construction: free what was loaded.
        ReleaseMarks();
        throw;
    }
}

CEmap::~CEmap()
{
    ReleaseMarks();
}

void CEmap::LoadMarks()
{
    std::vector<tagHotSpotData> vecSpotRows;
    CHotSpotDataProcess::SelectByEmap(vecSpotRows, m_struInfo.LSH);
    for (const tagHotSpotData& struRow : vecSpotRows)
    {
        CHandle<CStream> hStream;
        if (const auto pGroup = m_hGroup.TryPin())
        {
            hStream = pGroup->FindStreamByLSH(struRow.StreamLSH);
        }
        if (hStream.IsEmpty())
        {
            // One such row ends the whole load, also when the group itself is gone; the
            // constructor then releases the marks loaded before it and passes the error on.
            throw CError(CError::InconsistentDatabase, "数据库数据异常，!hStream.Empty()", 0);
        }
        CHandle<CHotSpot> hHotSpot = m_hotSpotOwner.Create(struRow, hStream);
        {
            KOLT_Guard guard(m_listMutex);
            m_vecHotSpots.push_back(hHotSpot);
        }
        // Attached only once the hot spot is in the list, so that an Update call arriving right
        // away can find it.
        CObserver::Attach(hStream.GetLink());
    }

    std::vector<tagHotZoneData> vecZoneRows;
    CHotZoneDataProcess::SelectByEmap(vecZoneRows, m_struInfo.LSH);
    for (const tagHotZoneData& struRow : vecZoneRows)
    {
        CHandle<CHotZone> hHotZone = m_hotZoneOwner.Create(struRow);
        KOLT_Guard guard(m_listMutex);
        m_vecHotZones.push_back(hHotZone);
    }
}

void CEmap::ReleaseMarks()
{
    std::vector<CHandle<CHotSpot>> vecHotSpots;
    std::vector<CHandle<CHotZone>> vecHotZones;
    {
        // The lists are emptied under the lock and the marks let go outside it. A camera link
        // holds its observer list while it calls Update, which waits for this lock; detaching with
        // the lock held could block both threads.
        KOLT_Guard guard(m_listMutex);
        vecHotSpots.swap(m_vecHotSpots);
        vecHotZones.swap(m_vecHotZones);
    }
    for (CHandle<CHotSpot>& hHotSpot : vecHotSpots)
    {
        // The link is reached through the hot spot, so it must be detached before the hot spot is
        // destroyed.
        CObserver::Detach(hHotSpot->GetStream().GetLink());
        m_hotSpotOwner.Destroy(hHotSpot);
    }
    m_hotZoneOwner.DestroyAll(vecHotZones);
}

CHandle<CHotSpot> CEmap::GetEventHotSpot() const
{
    // Set only while AddHotSpot notifies; RemoveHotSpotAt and Update set no argument for their
    // event.
    CHandle<CHotSpot>* pHotSpot = m_pEventHotSpot.Get();
    return pHotSpot != nullptr ? *pHotSpot : CHandle<CHotSpot>();
}

CHandle<CHotZone> CEmap::GetEventHotZone() const
{
    CHandle<CHotZone>* pHotZone = m_pEventHotZone.Get();
    return pHotZone != nullptr ? *pHotZone : CHandle<CHotZone>();
}

bool CEmap::SetName(const std::string& strName)
{
    if (!MayManage(RIGHT_EMAP_CONFIGURATION, "CEmap::SetName", *this))
    {
        return false;
    }
    if (KeepsNothing(m_struInfo.Name, strName))
    {
        return false;
    }
    if (SameFixedText(m_struInfo.Name, strName))
    {
        return true;
    }
    CopyFixedText(m_struInfo.Name, strName);
    CEmapDataProcess::Update(m_struInfo);
    Notify(EVENT_NAME_CHANGED);
    return true;
}

bool CEmap::SetMapFilePath(const std::string& strPath)
{
    if (!MayManage(RIGHT_EMAP_CONFIGURATION, "CEmap::SetMapFilePath", *this))
    {
        return false;
    }
    if (strPath.empty())
    {
        return false;
    }
    if (!SameFixedText(m_struInfo.MapFilePath, strPath))
    {
        CopyFixedText(m_struInfo.MapFilePath, strPath);
        CEmapDataProcess::Update(m_struInfo);
    }
    return true;
}

void CEmap::SetViewPos(int32_t iX, int32_t iY)
{
    // Only a real change reaches the database. View position, scale lock and scale ask for no
    // right and send no event, unlike the name.
    if (iX == m_struInfo.ViewXPos && iY == m_struInfo.ViewYPos)
    {
        return;
    }
    m_struInfo.ViewXPos = iX;
    m_struInfo.ViewYPos = iY;
    CEmapDataProcess::Update(m_struInfo);
}

void CEmap::SetLockScale(bool bLock)
{
    if (bLock == m_struInfo.IsLockScale)
    {
        return;
    }
    m_struInfo.IsLockScale = bLock;
    CEmapDataProcess::Update(m_struInfo);
}

void CEmap::SetScale(double dScale)
{
    // The negated comparison also turns away NaN, for which the test for greater is false. A step
    // from 1.0 to 1.00000000001 is below the limit and ignored; one from 1.0 to 1.01 is stored.
    if (!(std::fabs(dScale - m_struInfo.Scale) > 1e-10))
    {
        return;
    }
    m_struInfo.Scale = dScale;
    CEmapDataProcess::Update(m_struInfo);
}

CHandle<CHotSpot> CEmap::AddHotSpot(const CHandle<CStream>& hStream)
{
    if (!MayManage(RIGHT_EMAP_CONFIGURATION, "CEmap::AddHotSpot", *this))
    {
        return CHandle<CHotSpot>();
    }
    CHandle<CHotSpot> hExisting = GetHotSpotByStream(hStream);
    // Adding a camera that is already on the map returns its hot spot, without a new row or event.
    if (!hExisting.IsEmpty())
    {
        return hExisting;
    }

    tagHotSpotData struRow;
    try
    {
        StreamInfo struStream;
        hStream->GetInfo(struStream);
        // The next load refuses a hot spot whose camera is not in the map's group.
        if (m_hGroup->FindStreamByLSH(struStream.LSH).IsEmpty())
        {
            return CHandle<CHotSpot>();
        }
        CopyFixedText(struRow.Name, FixedText(struStream.Name));
        struRow.StreamLSH = struStream.LSH;
    }
    catch (const CHandleException&)
    {
        // The camera or the map's group was deleted meanwhile: no hot spot is made.
        return CHandle<CHotSpot>();
    }
    struRow.EmapLSH = m_struInfo.LSH;
    if (!CHotSpotDataProcess::Insert(struRow))
    {
        return CHandle<CHotSpot>();
    }

    CHandle<CHotSpot> hHotSpot = m_hotSpotOwner.Create(struRow, hStream);
    {
        KOLT_Guard guard(m_listMutex);
        m_vecHotSpots.push_back(hHotSpot);
    }
    CObserver::Attach(hStream.GetLink());

    CEventArgument<CHandle<CHotSpot>> argument(m_pEventHotSpot, &hHotSpot);
    Notify(EVENT_HOTSPOT_ADDED);
    return hHotSpot;
}

void CEmap::RemoveHotSpot(unsigned uIndex)
{
    if (MayManage(RIGHT_EMAP_CONFIGURATION, "CEmap::RemoveHotSpot", *this))
    {
        RemoveHotSpotAt(uIndex);
    }
}

// Does no right check itself; both RemoveHotSpot overloads check before they get here.
void CEmap::RemoveHotSpotAt(unsigned uIndex)
{
    // Taken out of the list first, so that Update, which may run on another thread, cannot take
    // the same hot spot.
    CHandle<CHotSpot> hHotSpot = TakeAt(m_vecHotSpots, uIndex);
    if (hHotSpot.IsEmpty())
    {
        return;
    }
    try
    {
        CHotSpotDataProcess::Delete(hHotSpot->GetInfo().LSH);
    }
    catch (...)
    {
        // The deletion failed, so the mark returns to the list and the caller gets the error.
        // Nothing was detached or destroyed yet, so no more needs undoing.
        PutBack(m_vecHotSpots, uIndex, hHotSpot);
        throw;
    }
    CObserver::Detach(hHotSpot->GetStream().GetLink());
    m_hotSpotOwner.Destroy(hHotSpot);
    Notify(EVENT_HOTSPOT_REMOVED);
}

void CEmap::RemoveHotSpot(const CHandle<CHotSpot>& hHotSpot)
{
    if (!MayManage(RIGHT_EMAP_CONFIGURATION, "CEmap::RemoveHotSpot", *this))
    {
        return;
    }
    const int32_t iIndex = IndexOfHotSpot(hHotSpot);
    if (iIndex >= 0)
    {
        RemoveHotSpotAt(static_cast<unsigned>(iIndex));
    }
}

int32_t CEmap::IndexOfHotSpot(const CHandle<CHotSpot>& hHotSpot) const
{
    KOLT_Guard guard(m_listMutex);
    return IndexIn(m_vecHotSpots, hHotSpot);
}

void CEmap::GetHotSpots(std::vector<CHandle<CHotSpot>>& vecHotSpots) const
{
    KOLT_Guard guard(m_listMutex);
    // Copies the handles, so the caller can walk them without the lock. A mark may be removed
    // meanwhile, which is why SetMarkPositions expects a CHandleException when it uses them.
    vecHotSpots = m_vecHotSpots;
}

CHandle<CHotSpot> CEmap::GetHotSpotByStream(const CHandle<CStream>& hStream) const
{
    KOLT_Guard guard(m_listMutex);
    for (const CHandle<CHotSpot>& hHotSpot : m_vecHotSpots)
    {
        if (hHotSpot->GetStream() == hStream)
        {
            return hHotSpot;
        }
    }
    return CHandle<CHotSpot>();
}

CHandle<CHotZone> CEmap::AddHotZone(const std::string& strName, int32_t iX, int32_t iY, int32_t iColor,
                                    int32_t iPicIndex, int32_t iAssociatedEmapLSH)
{
    if (!MayManage(RIGHT_EMAP_CONFIGURATION, "CEmap::AddHotZone", *this))
    {
        return CHandle<CHotZone>();
    }
    tagHotZoneData struRow;
    CopyFixedText(struRow.Name, strName);
    struRow.XPos = iX;
    struRow.YPos = iY;
    struRow.Color = iColor;
    struRow.PicIndex = iPicIndex;
    struRow.LocationEMapLSH = m_struInfo.LSH;
    struRow.AssociatedEMapLSH = iAssociatedEmapLSH;
    if (!CHotZoneDataProcess::Insert(struRow))
    {
        return CHandle<CHotZone>();
    }

    CHandle<CHotZone> hHotZone = m_hotZoneOwner.Create(struRow);
    {
        KOLT_Guard guard(m_listMutex);
        m_vecHotZones.push_back(hHotZone);
    }
    CEventArgument<CHandle<CHotZone>> argument(m_pEventHotZone, &hHotZone);
    Notify(EVENT_HOTZONE_ADDED);
    return hHotZone;
}

void CEmap::RemoveHotZone(unsigned uIndex)
{
    if (MayManage(RIGHT_EMAP_CONFIGURATION, "CEmap::RemoveHotZone", *this))
    {
        RemoveHotZoneAt(uIndex);
    }
}

void CEmap::RemoveHotZoneAt(unsigned uIndex)
{
    CHandle<CHotZone> hHotZone = TakeAt(m_vecHotZones, uIndex);
    if (hHotZone.IsEmpty())
    {
        return;
    }
    try
    {
        CHotZoneDataProcess::Delete(hHotZone->GetInfo().LSH);
    }
    catch (...)
    {
        PutBack(m_vecHotZones, uIndex, hHotZone);
        throw;
    }
    // A hot zone has no camera link, so there is nothing to detach first.
    m_hotZoneOwner.Destroy(hHotZone);
    Notify(EVENT_HOTZONE_REMOVED);
}

void CEmap::RemoveHotZone(const CHandle<CHotZone>& hHotZone)
{
    if (MayManage(RIGHT_EMAP_CONFIGURATION, "CEmap::RemoveHotZone", *this))
    {
        DropHotZone(hHotZone);
    }
}

// The removal without the right check, which RemoveHotZone makes before calling. A zone that is
// not on this map is ignored.
void CEmap::DropHotZone(const CHandle<CHotZone>& hHotZone)
{
    const int32_t iIndex = IndexOfHotZone(hHotZone);
    if (iIndex >= 0)
    {
        RemoveHotZoneAt(static_cast<unsigned>(iIndex));
    }
}

int32_t CEmap::IndexOfHotZone(const CHandle<CHotZone>& hHotZone) const
{
    KOLT_Guard guard(m_listMutex);
    return IndexIn(m_vecHotZones, hHotZone);
}

void CEmap::GetHotZones(std::vector<CHandle<CHotZone>>& vecHotZones) const
{
    KOLT_Guard guard(m_listMutex);
    vecHotZones = m_vecHotZones;
}

bool CEmap::SetMarkPositions(const std::vector<MarkPosition>& vecHotSpots,
                             const std::vector<MarkPosition>& vecHotZones)
{
    if (!MayManage(RIGHT_EMAP_CONFIGURATION, "CEmap::SetMarkPositions", *this))
    {
        return false;
    }
    std::vector<CHandle<CHotSpot>> vecSpots;
    std::vector<CHandle<CHotZone>> vecZones;
    GetHotSpots(vecSpots);
    GetHotZones(vecZones);
    // Hot spots and hot zones alike: the mark of that LSH, if it is still on the map, takes the place.
    const auto place = [](const std::vector<MarkPosition>& vecMarks, const auto& vecHandles)
    {
        for (const MarkPosition& mark : vecMarks)
        {
            // Given marks 7 and 9 when only 7 is still on the map, 7 moves and 9 is skipped
            // without an error.
            const auto it = std::find_if(vecHandles.begin(), vecHandles.end(),
                                         [&mark](const auto& h)
                                         { return !h.IsEmpty() && h->GetInfo().LSH == mark.iLSH; });
            if (it != vecHandles.end())
            {
                (*it)->SetPos(mark.iX, mark.iY);
            }
        }
    };
    CNetSysTransaction transaction;
    try
    {
        place(vecHotSpots, vecSpots);
        place(vecHotZones, vecZones);
    }
    catch (const CHandleException&)
    {
        // A mark removed meanwhile: the positions written so far still go in.
    }
    // With no active batch there is nothing to commit and the answer is true; otherwise it is the
    // result of the commit.
    return !transaction.IsActive() || transaction.Commit();
}

void CEmap::Update()
{
    CHandle<CHotSpot> hHotSpot;
    {
        KOLT_Guard guard(m_listMutex);
        // The call does not say which camera went, so the hot spot is found by its stream handle
        // having become empty. One is removed per call; when none is empty the notification is
        // ignored.
        const auto it = std::find_if(m_vecHotSpots.begin(), m_vecHotSpots.end(),
                                     [](const CHandle<CHotSpot>& h) { return h->GetStream().IsEmpty(); });
        if (it == m_vecHotSpots.end())
        {
            return;
        }
        hHotSpot = *it;
        // Erased in the same locked step as the search, so RemoveHotSpotAt cannot take it as well.
        // No row is deleted here; a row left without its camera would make the next LoadMarks
        // throw.
        m_vecHotSpots.erase(it);
    }
    // The notifying camera link holds its observer list while it calls us, so the map cannot detach
    // from it here; the link drops the map when it goes, or the map drops the link when it goes.
    m_hotSpotOwner.Destroy(hHotSpot);
    Notify(EVENT_HOTSPOT_REMOVED);
}

} // namespace Vexmira
