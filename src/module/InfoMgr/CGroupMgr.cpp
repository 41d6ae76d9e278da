#include "CGroupMgr.h"

#include "CGroupRows.h"
#include "CSMSMgr.h"
#include "CStream.h"
#include "CStreamIndex.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/UserMgr/RightCheck.h"
#include "InfoMgrText.h"

#include <algorithm>

namespace Vexmira
{

namespace
{

// The first group whose lookup finds a stream, with that stream; both empty when none does. A group
// whose object is already gone is passed over.
template <typename Lookup>
bool FindInGroups(const std::vector<CHandle<CGroup>>& vecGroups, CHandle<CGroup>& hGroup,
                  CHandle<CStream>& hStream, Lookup lookup)
{
    for (const CHandle<CGroup>& hCandidate : vecGroups)
    {
        try
        {
            const CHandle<CStream> hFound = lookup(hCandidate);
            if (!hFound.IsEmpty())
            {
                hGroup = hCandidate;
                hStream = hFound;
                return true;
            }
        }
        catch (const CHandleException&)
        {
            // The group or a handle the lookup went through is gone: look on in the others.
        }
    }
    hGroup = CHandle<CGroup>();
    hStream = CHandle<CStream>();
    return false;
}

} // namespace

CGroupMgr::CGroupMgr() : m_pIndex(std::make_shared<CStreamIndex>()) {}

CGroupMgr::~CGroupMgr()
{
    try
    {
        WriteLock lock(m_lock);
        FreeAllGroups(lock);
    }
    catch (...)
    {
    }
}

void CGroupMgr::Init()
{
    WriteLock lock(m_lock);
    // Cameras look their channels and servers up while loading. Creating both managers first also
    // makes them outlive this one at exit.
    CSingleton<CDeviceMgr>::GetInstance();
    CSingleton<CSMSMgr>::GetInstance();
    std::vector<tagGroupData> vecRows;
    CGroupDataProcess::SelectAll(vecRows);
    m_vecGroups.reserve(m_vecGroups.size() + vecRows.size());
    for (const tagGroupData& struRow : vecRows)
    {
        m_vecGroups.push_back(m_groupOwner.Create(struRow, m_pIndex));
    }
}

void CGroupMgr::Release()
{
    WriteLock lock(m_lock);
    SaveAllSequencesLocked();
    FreeAllGroups(lock);
}

void CGroupMgr::FreeAllGroups(WriteLock& lock)
{
    std::vector<CHandle<CGroup>> vecGroups;
    vecGroups.swap(m_vecGroups);
    lock.unlock();
    try
    {
        m_groupOwner.DestroyAll(vecGroups);
    }
    catch (...)
    {
        // An observer that fails cannot keep a group alive.
    }
    lock.lock();
}

CHandle<CGroup> CGroupMgr::FindByNameLocked(const std::string& strName) const
{
    for (const CHandle<CGroup>& hGroup : m_vecGroups)
    {
        const auto pGroup = hGroup.TryPin();
        if (pGroup && SameFixedText(pGroup->GetInfo()->Name, strName))
        {
            return hGroup;
        }
    }
    return CHandle<CGroup>();
}

CHandle<CGroup> CGroupMgr::AddGroup(const std::string& strName)
{
    // A group without a name could never be told apart in the tree.
    if (KeptText<sizeof(tagGroupData::Name)>(strName).empty() || !GetGroupByName(strName).IsEmpty() ||
        !MayManage(RIGHT_GROUP_MANAGEMENT, "CGroupMgr::AddGroup", *this))
    {
        return CHandle<CGroup>();
    }
    WriteLock lock(m_lock);
    // Asked again under the write lock: two additions of one name must not both succeed.
    if (!FindByNameLocked(strName).IsEmpty())
    {
        return CHandle<CGroup>();
    }
    tagGroupData struInfo;
    CopyFixedText(struInfo.Name, strName);
    // A row that could not be written makes no group: its cameras would be stored under key -1.
    if (!CGroupDataProcess::Insert(struInfo))
    {
        return CHandle<CGroup>();
    }
    m_vecGroups.push_back(m_groupOwner.Create(struInfo, m_pIndex));
    return m_vecGroups.back();
}

void CGroupMgr::DeleteGroupAt(unsigned uIndex)
{
    if (!MayManage(RIGHT_GROUP_MANAGEMENT, "CGroupMgr::DeleteGroupAt", *this))
    {
        return;
    }
    CHandle<CGroup> hGroup = GetGroupAt(uIndex);
    {
        const auto pGroup = hGroup.TryPin();
        if (!pGroup)
        {
            return;
        }
        CGroupRows::DeleteGroup(pGroup->GetInfo()->LSH);
    }
    {
        WriteLock lock(m_lock);
        const auto it = std::find(m_vecGroups.begin(), m_vecGroups.end(), hGroup);
        if (it == m_vecGroups.end())
        {
            // Another thread deleted it meanwhile.
            return;
        }
        m_vecGroups.erase(it);
    }
    try
    {
        m_groupOwner.Destroy(hGroup);
    }
    catch (...)
    {
        // An observer that fails cannot keep the group alive.
    }
}

void CGroupMgr::DeleteGroup(const CHandle<CGroup>& hGroup)
{
    // The right is asked by DeleteGroupAt.
    DeleteGroupAt(static_cast<unsigned>(IndexOf(hGroup)));
}

int CGroupMgr::GetGroupCount() const
{
    std::shared_lock lock(m_lock);
    return static_cast<int>(m_vecGroups.size());
}

int CGroupMgr::GetAllStreamCount() const
{
    std::vector<CHandle<CGroup>> vecGroups;
    GetAllGroups(vecGroups);
    int iTotal = 0;
    for (const CHandle<CGroup>& hGroup : vecGroups)
    {
        try
        {
            iTotal += hGroup->GetStreamCount();
        }
        catch (const CHandleException&)
        {
            // Deleted meanwhile: its cameras went with it.
        }
    }
    return iTotal;
}

CHandle<CGroup> CGroupMgr::GetGroupAt(unsigned uIndex) const
{
    std::shared_lock lock(m_lock);
    return uIndex < m_vecGroups.size() ? m_vecGroups[uIndex] : CHandle<CGroup>();
}

void CGroupMgr::GetAllGroups(std::vector<CHandle<CGroup>>& vecGroups) const
{
    std::shared_lock lock(m_lock);
    vecGroups.resize(m_vecGroups.size());
    std::copy(m_vecGroups.begin(), m_vecGroups.end(), vecGroups.begin());
}

CHandle<CGroup> CGroupMgr::GetGroupByLSH(int iLSH) const
{
    std::shared_lock lock(m_lock);
    for (const CHandle<CGroup>& hGroup : m_vecGroups)
    {
        const auto pGroup = hGroup.TryPin();
        if (pGroup && pGroup->GetInfo()->LSH == iLSH)
        {
            return hGroup;
        }
    }
    return CHandle<CGroup>();
}

CHandle<CGroup> CGroupMgr::GetGroupByName(const std::string& strName) const
{
    std::shared_lock lock(m_lock);
    return FindByNameLocked(strName);
}

int CGroupMgr::IndexOf(const CHandle<CGroup>& hGroup) const
{
    std::shared_lock lock(m_lock);
    const auto it = std::find(m_vecGroups.begin(), m_vecGroups.end(), hGroup);
    return it == m_vecGroups.end() ? -1 : static_cast<int>(it - m_vecGroups.begin());
}

bool CGroupMgr::FindStream(CHandle<CGroup>& hGroup, CHandle<CStream>& hStream, int iStreamLSH) const
{
    std::shared_lock lock(m_lock);
    CStreamIndex::Entry entry;
    if (m_pIndex->Find(iStreamLSH, entry) && !entry.hStream.IsEmpty())
    {
        // A group being deleted has left the list already: its cameras are not found, as before.
        for (const CHandle<CGroup>& hCandidate : m_vecGroups)
        {
            const auto pCandidate = hCandidate.TryPin();
            if (pCandidate && pCandidate.get() == entry.pGroup)
            {
                hGroup = hCandidate;
                hStream = entry.hStream;
                return true;
            }
        }
    }
    hGroup = CHandle<CGroup>();
    hStream = CHandle<CStream>();
    return false;
}

bool CGroupMgr::FindStreamByChannelLSH(CHandle<CGroup>& hGroup, CHandle<CStream>& hStream,
                                       int iChannelLSH) const
{
    std::shared_lock lock(m_lock);
    return FindInGroups(m_vecGroups, hGroup, hStream,
                        [iChannelLSH](const CHandle<CGroup>& hCandidate)
                        { return hCandidate->FindStreamByChannelLSH(iChannelLSH); });
}

CHandle<CGroup> CGroupMgr::GetGroupOfStream(const CHandle<CStream>& hStream) const
{
    StreamInfo struInfo;
    hStream->GetInfo(struInfo);
    CHandle<CGroup> hGroup;
    CHandle<CStream> hFound;
    FindStream(hGroup, hFound, struInfo.LSH);
    return hGroup;
}

std::vector<CHandle<CGroup>> CGroupMgr::CopyList() const
{
    std::shared_lock lock(m_lock);
    return m_vecGroups;
}

std::vector<int> CGroupMgr::GetGroupsOfDevice(int iDeviceLSH) const
{
    std::vector<int> vecKeys;
    for (const CHandle<CGroup>& hGroup : CopyList())
    {
        const auto pGroup = hGroup.TryPin();
        if (pGroup && pGroup->HasDevice(iDeviceLSH))
        {
            vecKeys.push_back(pGroup->GetInfo()->LSH);
        }
    }
    return vecKeys;
}

void CGroupMgr::RemoveDeviceStreams(const CHandle<CDevice>& hDevice)
{
    if (!MayManage(RIGHT_DEVICE_MANAGEMENT, "CGroupMgr::RemoveDeviceStreams", *this))
    {
        return;
    }
    // Worked on a copy: the TV-wall library looks cameras up through this manager while each group
    // tells it of the removal.
    for (const CHandle<CGroup>& hGroup : CopyList())
    {
        try
        {
            hGroup->RemoveDeviceStreams(hDevice);
        }
        catch (const CHandleException&)
        {
            // The group, or a camera or channel it was telling of the removal, went meanwhile.
        }
    }
}

CHandle<CStream> CGroupMgr::MoveStreamToGroup(const CHandle<CStream>& hStream, const CHandle<CGroup>& hTarget,
                                              unsigned uPosition)
{
    if (!MayManage(RIGHT_GROUP_MANAGEMENT, "CGroupMgr::MoveStreamToGroup", *this))
    {
        return CHandle<CStream>();
    }
    const auto refuse = [this](uint32_t uCode)
    {
        SetErrorCode(ERR_MODULE_RESOURCE, ERR_SOURCE_SELF, uCode);
        return CHandle<CStream>();
    };
    if (hStream.IsEmpty() || IndexOf(hTarget) < 0)
    {
        return refuse(ERR_GROUP_INVALID_INPUT);
    }
    try
    {
        StreamInfo struRow;
        hStream->GetInfo(struRow);
        const CHandle<CChannel> hChannel = hStream->GetChannel();
        const CHandle<CGroup> hSource = GetGroupOfStream(hStream);
        if (hSource.IsEmpty() || hChannel.IsEmpty())
        {
            return refuse(ERR_GROUP_INVALID_INPUT);
        }
        if (hSource == hTarget)
        {
            return hTarget->MoveStream(hStream, uPosition) ? hStream : refuse(ERR_GROUP_INVALID_INPUT);
        }
        // Asked before anything changes, so a refused move loses nothing.
        const int iCount = hTarget->GetStreamCount();
        if (iCount >= MAX_GROUP_STREAMS)
        {
            return refuse(ERR_GROUP_FULL);
        }
        if (!hTarget->FindStreamByChannelLSH(hChannel->GetInfo()->LSH).IsEmpty())
        {
            return refuse(ERR_CAMERA_EXISTS);
        }
        const unsigned uPlace = std::min(uPosition, static_cast<unsigned>(iCount));
        struRow.GroupLSH = hTarget->GetInfo()->LSH;
        struRow.Sequence = static_cast<int32_t>(uPlace);
        if (!CGroupRows::MoveStream(struRow.LSH, struRow.GroupLSH, struRow.Sequence))
        {
            SetErrorCode(ERR_MODULE_RESOURCE, ERR_SOURCE_DATABASE, 0);
            return CHandle<CStream>();
        }
        hSource->ReleaseStream(hStream);
        return hTarget->AdoptStream(struRow, hChannel, uPlace);
    }
    catch (const CHandleException&)
    {
        // The camera, its channel or a group went meanwhile.
        return refuse(ERR_GROUP_INVALID_INPUT);
    }
}

void CGroupMgr::SaveAllSequences()
{
    std::shared_lock lock(m_lock);
    SaveAllSequencesLocked();
}

void CGroupMgr::SaveAllSequencesLocked() const
{
    for (const CHandle<CGroup>& hGroup : m_vecGroups)
    {
        try
        {
            hGroup->SaveSequence();
        }
        catch (const CHandleException&)
        {
            // A group or camera gone meanwhile has no sequence to keep; the others are saved still.
        }
    }
}

} // namespace Vexmira
