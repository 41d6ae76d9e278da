/*
 * Keeps one counted entry per pair of stream and module in a list, and two maps that point into
 * that list by group key and by device key. AddRef creates or raises an entry, Release lowers it
 * and drops it at zero, and ForgetGroup drops a whole group's entries whatever their counts. The
 * "is referenced" questions only look for the presence of an entry or a map key. One mutex guards
 * the list and both maps, which must change together.
 */
#include "CStreamRefMgr.h"

#include "CStream.h"
#include "DataProcess/CDeviceDataProcess.h"
#include "InfoMgr/DeviceMgr/CChannel.h"

#include <algorithm>

namespace Vexmira
{

bool CStreamRefMgr::AddRef(const CHandle<CStream>& hStream, int32_t iModule)
{
    KOLT_Guard guard(m_mutex);
    try
    {
        if (hStream.IsEmpty())
        {
            return false;
        }
        StreamInfo struStream;
        hStream->GetInfo(struStream);
        for (CEntry& entry : m_lstEntries)
        {
            // The first reference fixes the group and device an entry is indexed under; later ones
            // only raise the count.
            if (entry.m_iStreamLSH == struStream.LSH && entry.m_iModule == iModule)
            {
                ++entry.m_iCount;
                return true;
            }
        }
        const std::shared_ptr<const tagDeviceData> pDevice = hStream->GetChannel()->GetDeviceData();
        // Entries whose channel has no device data share the device key -1.
        const int32_t iDeviceLSH = pDevice != nullptr ? pDevice->LSH : -1;
        m_lstEntries.push_back(CEntry{struStream.LSH, iModule, 1});
        // A std::list never moves its elements, so this address stays valid in both maps until the
        // entry itself is erased.
        CEntry* pEntry = &m_lstEntries.back();
        m_mapByGroup[struStream.GroupLSH].push_back(pEntry);
        m_mapByDevice[iDeviceLSH].push_back(pEntry);
        return true;
    }
    catch (const CHandleException&)
    {
        // The camera or its channel was deleted meanwhile: no reference is counted.
        return false;
    }
}

// Looks through every list because an entry does not record its group or device key. Emptied lists
// are erased with their key, since the group and device questions test only whether the key
// exists.
void CStreamRefMgr::Unindex(EntryIndex& mapIndex, CEntry* pEntry)
{
    for (auto it = mapIndex.begin(); it != mapIndex.end();)
    {
        it->second.remove(pEntry);
        it = it->second.empty() ? mapIndex.erase(it) : std::next(it);
    }
}

void CStreamRefMgr::Release(int32_t iStreamLSH, int32_t iModule)
{
    KOLT_Guard guard(m_mutex);
    const auto it = std::find_if(m_lstEntries.begin(), m_lstEntries.end(),
                                 [&](const CEntry& entry)
                                 { return entry.m_iStreamLSH == iStreamLSH && entry.m_iModule == iModule; });
    // A release without a matching entry is ignored, as happens when ForgetGroup has already
    // dropped it.
    if (it == m_lstEntries.end())
    {
        return;
    }
    // After two AddRef calls for one stream and module the count is 2: the first Release leaves 1
    // and returns here, the second reaches 0 and removes the entry.
    if (--it->m_iCount > 0)
    {
        return;
    }
    // Both maps must let go of the pointer before the entry is erased, or they would keep a
    // dangling one.
    Unindex(m_mapByGroup, &*it);
    Unindex(m_mapByDevice, &*it);
    m_lstEntries.erase(it);
}

bool CStreamRefMgr::IsStreamReferenced(int32_t iStreamLSH) const
{
    KOLT_Guard guard(m_mutex);
    return std::any_of(m_lstEntries.begin(), m_lstEntries.end(),
                       [iStreamLSH](const CEntry& entry) { return entry.m_iStreamLSH == iStreamLSH; });
}

bool CStreamRefMgr::IsGroupReferenced(int32_t iGroupLSH) const
{
    KOLT_Guard guard(m_mutex);
    return m_mapByGroup.count(iGroupLSH) != 0;
}

bool CStreamRefMgr::IsDeviceReferenced(int32_t iDeviceLSH) const
{
    KOLT_Guard guard(m_mutex);
    return m_mapByDevice.count(iDeviceLSH) != 0;
}

void CStreamRefMgr::ForgetGroup(int32_t iGroupLSH)
{
    KOLT_Guard guard(m_mutex);
    const auto itGroup = m_mapByGroup.find(iGroupLSH);
    if (itGroup == m_mapByGroup.end())
    {
        return;
    }
    const std::list<CEntry*> lstForgotten = itGroup->second;
    m_mapByGroup.erase(itGroup);
    for (CEntry* pEntry : lstForgotten)
    {
        // A device left without entries must not keep answering "in use".
        Unindex(m_mapByDevice, pEntry);
        // Compared by address, so that just this entry goes and not another with equal values.
        m_lstEntries.remove_if([pEntry](const CEntry& entry) { return &entry == pEntry; });
    }
}

void CStreamRefMgr::Reset()
{
    KOLT_Guard guard(m_mutex);
    m_mapByGroup.clear();
    m_mapByDevice.clear();
    m_lstEntries.clear();
}

std::string CStreamRefMgr::Dump() const
{
    KOLT_Guard guard(m_mutex);
    std::string strDump;
    for (const CEntry& entry : m_lstEntries)
    {
        strDump += "Stream LSH: " + std::to_string(entry.m_iStreamLSH) + ", " + ModuleName(entry.m_iModule) +
                   ", reference: " + std::to_string(entry.m_iCount) + "\n";
    }
    return strDump;
}

std::string CStreamRefMgr::ModuleName(int32_t iModule)
{
    switch (iModule)
    {
    case MODULE_PREVIEW:
        return "Preview";
    case MODULE_EVENT_SEARCH:
        return "EventSearch";
    case MODULE_OTHER:
        return "Other";
    default:
        return "Unknow";
    }
}

bool AddOtherStreamRef(const CHandle<CStream>& hStream)
{
    return CSingleton<CStreamRefMgr>::GetInstance()->AddRef(hStream, CStreamRefMgr::MODULE_OTHER);
}

void ReleaseOtherStreamRef(int32_t iStreamLSH)
{
    CSingleton<CStreamRefMgr>::GetInstance()->Release(iStreamLSH, CStreamRefMgr::MODULE_OTHER);
}

} // namespace Vexmira
