#pragma once

#include "CHandle.h"
#include "CHandleOwner.h"
#include "Public/CErrorCode.h"
#include "Public/CNoncopyable.h"
#include "Public/CObserver.h"
#include "Public/CSingleton.h"

#include <kolt/Kolt.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Vexmira
{

class CEmap;
class CGroup;

// Owns every e-map: loads them at start-up, creates the map of a camera group, removes maps, and
// drops the map of a group that goes. Each group has at most one map. Reached through
// CSingleton<CEmapMgr>::GetInstance().
class CEmapMgr : public CSingleton<CEmapMgr>,
                 private CNoncopyable,
                 public CObserver,
                 public CThreadErrorCode<CEmapMgr>
{
    friend class CSingleton<CEmapMgr>;

public:
    // Throws CError kind 4 when a map's group or a hot spot's camera does not exist; the maps loaded
    // before it stay.
    void Init();
    // Frees every map without touching the database.
    void Release();

    // Adding and removing maps needs the signed-in user's e-map right: without it nothing changes,
    // the answer is empty or nothing, and this thread's last error says why.
    // The group's map, created when it has none (the path is then not used). Empty when the group
    // is gone or the row could not be written.
    CHandle<CEmap> AddEmap(const CHandle<CGroup>& hGroup, const std::string& strMapFilePath);
    // Deletes the map with its row, its hot spots and hot zones, and the hot zones of other maps
    // that lead to it.
    void RemoveEmap(const CHandle<CEmap>& hEmap);
    CHandle<CEmap> GetEmapByLSH(int32_t iLSH) const;
    CHandle<CEmap> GetEmapByGroup(const CHandle<CGroup>& hGroup) const;

    // A group link notified: drops the first map whose group is gone; when the group was deleted,
    // the zones of other maps that lead to the dropped map go too.
    void Update() override;

private:
    CEmapMgr() = default;
    ~CEmapMgr() override;

    static void DeleteRows(int32_t iEmapLSH);
    static void DropZonesLeadingTo(int32_t iEmapLSH, const std::vector<CHandle<CEmap>>& vecOthers);

    CHandleOwner<CEmap> m_emapOwner;
    std::vector<CHandle<CEmap>> m_vecEmaps;
    // Group notifications may come from another thread than the GUI thread's edits.
    mutable KOLT_Mutex m_listMutex;
};

} // namespace Vexmira
