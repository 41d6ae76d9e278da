#include "CEmapMgr.h"

#include "CEmap.h"
#include "CGroup.h"
#include "CGroupMgr.h"
#include "CHotZone.h"
#include "DataProcess/CNetSysTransaction.h"
#include "DataProcess/DataProcessHelper.h"
#include "DataProcess/FixedText.h"
#include "InfoMgr/UserMgr/RightCheck.h"
#include "Public/CError.h"

#include <algorithm>
#include <cstddef>

namespace Vexmira
{

CEmapMgr::~CEmapMgr()
{
    Release();
}

void CEmapMgr::Init()
{
    std::vector<tagEmapData> vecRows;
    CEmapDataProcess::SelectAll(vecRows);
    for (const tagEmapData& struRow : vecRows)
    {
        CHandle<CGroup> hGroup = CSingleton<CGroupMgr>::GetInstance()->GetGroupByLSH(struRow.GroupLSH);
        if (hGroup.IsEmpty())
        {
            throw CError(CError::InconsistentDatabase, "数据库数据异常，!hGroup.Empty()", 0);
        }
        CHandle<CEmap> hEmap = m_emapOwner.Create(struRow, hGroup);
        {
            KOLT_Guard guard(m_listMutex);
            m_vecEmaps.push_back(hEmap);
        }
        CObserver::Attach(hGroup.GetLink());
    }
}

void CEmapMgr::Release()
{
    std::vector<CHandle<CEmap>> vecEmaps;
    {
        KOLT_Guard guard(m_listMutex);
        vecEmaps.swap(m_vecEmaps);
    }
    for (CHandle<CEmap>& hEmap : vecEmaps)
    {
        CObserver::Detach(hEmap->GetGroup().GetLink());
        m_emapOwner.Destroy(hEmap);
    }
}

CHandle<CEmap> CEmapMgr::AddEmap(const CHandle<CGroup>& hGroup, const std::string& strMapFilePath)
{
    if (!MayManage(RIGHT_EMAP_CONFIGURATION, "CEmapMgr::AddEmap", *this))
    {
        return CHandle<CEmap>();
    }
    CHandle<CEmap> hExisting = GetEmapByGroup(hGroup);
    if (!hExisting.IsEmpty())
    {
        return hExisting;
    }

    tagEmapData struRow;
    {
        const CHandle<CGroup>::CPin pGroup = hGroup.TryPin();
        if (!pGroup)
        {
            return CHandle<CEmap>();
        }
        const tagGroupData* pGroupData = pGroup->GetInfo();
        CopyFixedText(struRow.Name, FixedText(pGroupData->Name));
        struRow.GroupLSH = pGroupData->LSH;
    }
    CopyFixedText(struRow.MapFilePath, strMapFilePath);
    if (!CEmapDataProcess::Insert(struRow))
    {
        return CHandle<CEmap>();
    }

    CHandle<CEmap> hEmap = m_emapOwner.Create(struRow, hGroup);
    {
        KOLT_Guard guard(m_listMutex);
        m_vecEmaps.push_back(hEmap);
    }
    CObserver::Attach(hGroup.GetLink());
    return hEmap;
}

void CEmapMgr::DeleteRows(int32_t iEmapLSH)
{
    // Marks on the map, and zones elsewhere that lead to it, would otherwise outlive it: a hot spot
    // row that no map loads, or a zone that opens nothing.
    CNetSysTransaction transaction;
    CEmapDataProcess::Delete(iEmapLSH);
    ExecuteSQL("DELETE FROM TInfo_HotSpot WHERE EmapLSH = ?;", {iEmapLSH});
    ExecuteSQL("DELETE FROM TInfo_HotZone WHERE LocationEMapLSH = ? OR AssociatedEMapLSH = ?;",
               {iEmapLSH, iEmapLSH});
    if (transaction.IsActive())
    {
        transaction.Commit();
    }
}

void CEmapMgr::DropZonesLeadingTo(int32_t iEmapLSH, const std::vector<CHandle<CEmap>>& vecOthers)
{
    // Through the maps, so that their observers hear of it.
    for (const CHandle<CEmap>& hOther : vecOthers)
    {
        try
        {
            std::vector<CHandle<CHotZone>> vecZones;
            hOther->GetHotZones(vecZones);
            for (const CHandle<CHotZone>& hZone : vecZones)
            {
                if (hZone->GetInfo().AssociatedEMapLSH == iEmapLSH)
                {
                    hOther->DropHotZone(hZone);
                }
            }
        }
        catch (const CHandleException&)
        {
            // That map or one of its zones went meanwhile, and its zones with it.
        }
    }
}

void CEmapMgr::RemoveEmap(const CHandle<CEmap>& hEmap)
{
    if (!MayManage(RIGHT_EMAP_CONFIGURATION, "CEmapMgr::RemoveEmap", *this))
    {
        return;
    }
    // Taken out of the list first, so that Update cannot take the same map meanwhile.
    CHandle<CEmap> hRemoved;
    size_t uIndex = 0;
    std::vector<CHandle<CEmap>> vecOthers;
    {
        KOLT_Guard guard(m_listMutex);
        const auto it = std::find(m_vecEmaps.begin(), m_vecEmaps.end(), hEmap);
        if (it == m_vecEmaps.end())
        {
            return;
        }
        hRemoved = *it;
        uIndex = static_cast<size_t>(it - m_vecEmaps.begin());
        m_vecEmaps.erase(it);
        vecOthers = m_vecEmaps;
    }
    const int32_t iEmapLSH = hRemoved->GetInfo().LSH;
    try
    {
        DropZonesLeadingTo(iEmapLSH, vecOthers);
        DeleteRows(iEmapLSH);
    }
    catch (...)
    {
        KOLT_Guard guard(m_listMutex);
        m_vecEmaps.insert(
            m_vecEmaps.begin() + static_cast<std::ptrdiff_t>(std::min(uIndex, m_vecEmaps.size())), hRemoved);
        throw;
    }
    CObserver::Detach(hRemoved->GetGroup().GetLink());
    m_emapOwner.Destroy(hRemoved);
}

CHandle<CEmap> CEmapMgr::GetEmapByLSH(int32_t iLSH) const
{
    KOLT_Guard guard(m_listMutex);
    for (const CHandle<CEmap>& hEmap : m_vecEmaps)
    {
        if (hEmap->GetInfo().LSH == iLSH)
        {
            return hEmap;
        }
    }
    return CHandle<CEmap>();
}

CHandle<CEmap> CEmapMgr::GetEmapByGroup(const CHandle<CGroup>& hGroup) const
{
    KOLT_Guard guard(m_listMutex);
    for (const CHandle<CEmap>& hEmap : m_vecEmaps)
    {
        if (hEmap->GetGroup() == hGroup)
        {
            return hEmap;
        }
    }
    return CHandle<CEmap>();
}

void CEmapMgr::Update()
{
    CHandle<CEmap> hGone;
    int32_t iEmapLSH = -1;
    std::vector<CHandle<CEmap>> vecOthers;
    {
        KOLT_Guard guard(m_listMutex);
        for (auto it = m_vecEmaps.begin(); it != m_vecEmaps.end(); ++it)
        {
            const CHandle<CEmap>::CPin pEmap = it->Pin();
            if (pEmap->GetGroup().IsEmpty())
            {
                hGone = *it;
                iEmapLSH = pEmap->GetInfo().LSH;
                m_vecEmaps.erase(it);
                break;
            }
        }
        vecOthers = m_vecEmaps;
    }
    if (hGone.IsEmpty())
    {
        return;
    }
    // The notifying group link holds its observer list while it calls us, so the manager stays
    // attached to it; the link drops the manager when it goes.
    m_emapOwner.Destroy(hGone);

    // A deleted group took the map's row with it; a group freed at shut-down leaves it. Only a
    // deleted map's zones elsewhere lead nowhere now.
    int64_t iStored = 1;
    QueryInt("SELECT COUNT(*) FROM TInfo_Emap WHERE LSH = ?;", {iEmapLSH}, iStored);
    if (iStored == 0)
    {
        DropZonesLeadingTo(iEmapLSH, vecOthers);
        ExecuteSQL("DELETE FROM TInfo_HotZone WHERE AssociatedEMapLSH = ?;", {iEmapLSH});
    }
}

} // namespace Vexmira
