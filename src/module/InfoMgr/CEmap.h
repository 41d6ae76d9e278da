#pragma once

#include "CHandle.h"
#include "CHandleOwner.h"
#include "CObservableEmap.h"
#include "DataProcess/CEmapDataProcess.h"
#include "Public/CObserver.h"

#include <kolt/Kolt.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Vexmira
{

class CGroup;
class CHotSpot;
class CHotZone;
class CStream;

// An e-map: the picture of one camera group, with the group's cameras placed on it as hot spots and
// links to other maps as hot zones. It owns its hot spots and hot zones and observes the cameras of
// its hot spots, so that a camera that goes takes its hot spot with it. Created and deleted by the
// e-map manager; reached through CHandle<CEmap>.
class CEmap : public CObservableEmap, public CObserver
{
public:
    enum
    {
        EVENT_NAME_CHANGED = 1,
        EVENT_HOTSPOT_ADDED = 2,
        EVENT_HOTSPOT_REMOVED = 3,
        EVENT_HOTZONE_ADDED = 4,
        EVENT_HOTZONE_REMOVED = 5,
    };

    // Loads the map's hot spots and hot zones; throws CError kind 4 when a hot spot's camera is not
    // in the group.
    CEmap(const tagEmapData& struInfo, const CHandle<CGroup>& hGroup);
    // Releases the marks without touching the database.
    ~CEmap() override;
    CEmap(const CEmap&) = delete;
    CEmap& operator=(const CEmap&) = delete;

    tagEmapData GetInfo() const { return m_struInfo; }
    CHandle<CGroup> GetGroup() const { return m_hGroup; }
    // The mark just added, while event 2 (hot spot) or event 4 (hot zone) runs; empty otherwise.
    CHandle<CHotSpot> GetEventHotSpot() const;
    CHandle<CHotZone> GetEventHotZone() const;

    // Changing the map, its hot spots and hot zones needs the signed-in user's e-map right: without
    // it nothing changes, the answer is false, an empty handle or nothing, and the last error says
    // why. Viewing (position, scale, lock) needs no right.

    // False for an empty text.
    bool SetName(const std::string& strName);
    bool SetMapFilePath(const std::string& strPath);
    void SetViewPos(int32_t iX, int32_t iY);
    void SetLockScale(bool bLock);
    void SetScale(double dScale);

    // The camera's hot spot; an existing one is returned as it is. Empty when the camera is gone,
    // is not a camera of the map's group, or its row could not be written.
    CHandle<CHotSpot> AddHotSpot(const CHandle<CStream>& hStream);
    void RemoveHotSpot(unsigned uIndex);
    void RemoveHotSpot(const CHandle<CHotSpot>& hHotSpot);
    int32_t IndexOfHotSpot(const CHandle<CHotSpot>& hHotSpot) const;
    void GetHotSpots(std::vector<CHandle<CHotSpot>>& vecHotSpots) const;
    CHandle<CHotSpot> GetHotSpotByStream(const CHandle<CStream>& hStream) const;

    // Empty when the row could not be written.
    CHandle<CHotZone> AddHotZone(const std::string& strName, int32_t iX, int32_t iY, int32_t iColor,
                                 int32_t iPicIndex, int32_t iAssociatedEmapLSH);
    void RemoveHotZone(unsigned uIndex);
    void RemoveHotZone(const CHandle<CHotZone>& hHotZone);
    int32_t IndexOfHotZone(const CHandle<CHotZone>& hHotZone) const;
    void GetHotZones(std::vector<CHandle<CHotZone>>& vecHotZones) const;

    struct MarkPosition
    {
        int32_t iLSH = 0;
        int32_t iX = 0;
        int32_t iY = 0;
    };
    // Stores the positions of hot spots and hot zones of this map, named by their LSH, in one batch:
    // unchanged positions and LSHs not on the map are passed over. Needs the e-map right; false when it
    // is missing or the batch did not commit.
    bool SetMarkPositions(const std::vector<MarkPosition>& vecHotSpots,
                          const std::vector<MarkPosition>& vecHotZones);

    // A camera link notified: drops the first hot spot whose camera is gone.
    void Update() override;

private:
    // The manager drops zones leading to a map it removes, also where the user's right does not reach.
    friend class CEmapMgr;

    void LoadMarks();
    void ReleaseMarks();
    // The unchecked paths of the removals.
    void RemoveHotSpotAt(unsigned uIndex);
    void RemoveHotZoneAt(unsigned uIndex);
    void DropHotZone(const CHandle<CHotZone>& hHotZone);
    // Removes the handle at the index from the list under the lock; empty when out of range.
    template <typename T> CHandle<T> TakeAt(std::vector<CHandle<T>>& vecHandles, unsigned uIndex);
    // Undoes TakeAt when the row could not be deleted.
    template <typename T>
    void PutBack(std::vector<CHandle<T>>& vecHandles, unsigned uIndex, const CHandle<T>& hHandle);

    tagEmapData m_struInfo;
    CHandle<CGroup> m_hGroup;
    CHandleOwner<CHotSpot> m_hotSpotOwner;
    CHandleOwner<CHotZone> m_hotZoneOwner;
    std::vector<CHandle<CHotSpot>> m_vecHotSpots;
    std::vector<CHandle<CHotZone>> m_vecHotZones;
    // Camera notifications reach Update on device threads while the GUI thread edits the map; the
    // lists are guarded, and no observer link is attached, detached or notified under this mutex.
    mutable KOLT_Mutex m_listMutex;
};

} // namespace Vexmira
