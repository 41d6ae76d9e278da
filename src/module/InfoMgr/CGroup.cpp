/*
 * Keeps the cameras of one group in three structures that change together: the ordered list, the
 * per-device map and an optional index shared through a pointer. The constructor fills them from
 * the stored rows; later additions and removals edit them under m_lock. Observers, the TV-wall
 * library and the device links are called with that lock released, because they may read the group
 * again. Failures of observers are collected so that a change runs to its end, and the first one
 * is thrown afterwards. The group observes each device it has cameras of, and Update drops the
 * cameras whose channels have gone.
 */
#include "CGroup.h"

#include "CGroupRows.h"
#include "CStream.h"
#include "CStreamIndex.h"
#include "DataProcess/CNetSysTransaction.h"
#include "DataProcess/CStreamDataProcess.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/UserMgr/RightCheck.h"
#include "InfoMgrText.h"
#include "Log/LogService.h"
#include "Public/CError.h"
#include "Public/CSingleton.h"
#include "WalluxBridge/CWalluxBridge.h"

#include <algorithm>

namespace Vexmira
{

namespace
{

// What the TV-wall library is told about a camera.
void TellWall(Wallux::WallOperation eOperation, int32_t iStreamLSH)
{
    // The library's answer does not change what the group did.
    CSingleton<CWalluxBridge>::GetInstance()->UpdateGroup(eOperation, Wallux::WallGroupKind::Camera,
                                                          iStreamLSH);
}

// Works only inside a catch block, since std::current_exception is null elsewhere. The first
// failure stays and later ones are dropped: if cameras 2 and 5 both fail, the caller sees that of
// camera 2.
void KeepFirstFailure(std::exception_ptr& pFailure)
{
    if (!pFailure)
    {
        pFailure = std::current_exception();
    }
}

} // namespace

CGroup::CGroup(const tagGroupData& struInfo, std::shared_ptr<CStreamIndex> pIndex)
    : m_struInfo(struInfo), m_pIndex(std::move(pIndex))
{
    // LoadStreams can throw after some cameras were created and devices attached, so everything
    // done so far is undone by hand before the exception goes on.
    try
    {
        LoadStreams();
    }
    catch (...)
    {
        // The destructor does not run for a failed construction: free what was loaded, no rows change.
        StreamList vecLoaded;
        vecLoaded.swap(m_vecStreams);
        m_mapDevices.clear();
        // The index was given this object's address, which becomes invalid once the constructor
        // throws.
        if (m_pIndex)
        {
            m_pIndex->RemoveGroup(this);
        }
        // A second failure during clean-up is dropped, so that the caller gets the one that
        // stopped the loading.
        std::exception_ptr pIgnored;
        FreeStreamObjects(vecLoaded, pIgnored);
        std::lock_guard guard(m_observeMutex);
        for (const CHandle<CDevice>& hDevice : m_setObserved)
        {
            CObserver::Detach(hDevice.GetLink());
        }
        m_setObserved.clear();
        throw;
    }
}

// Detaching comes before the cameras are released, so that Update is not started by a device while
// the list is being emptied.
CGroup::~CGroup()
{
    {
        // No device notification may reach a group that is going away.
        std::lock_guard guard(m_observeMutex);
        for (const CHandle<CDevice>& hDevice : m_setObserved)
        {
            CObserver::Detach(hDevice.GetLink());
        }
        m_setObserved.clear();
    }
    try
    {
        // ReleaseStreams throws a kept observer failure only as its last step, so swallowing it
        // here leaves no camera unfreed.
        ReleaseStreams();
    }
    catch (...)
    {
        // An observer that fails cannot keep the group alive.
    }
}

// ---- loading ------------------------------------------------------------------------------------

void CGroup::LoadStreams()
{
    std::vector<StreamInfo> vecRows;
    CStreamDataProcess::SelectByGroupLSH(vecRows, m_struInfo.LSH);
    CDeviceMgr* pDeviceMgr = CSingleton<CDeviceMgr>::GetInstance();
    for (const StreamInfo& struRow : vecRows)
    {
        CHandle<CDevice> hDevice;
        CHandle<CChannel> hChannel;
        if (!pDeviceMgr->FindDeviceAndChannel(hDevice, hChannel, struRow.ChannelLSH))
        {
            // A stored channel that is not loaded means the devices were not loaded first: refuse,
            // and keep the rows.
            if (CGroupRows::IsChannelStored(struRow.ChannelLSH))
            {
                throw CError(CError::InconsistentDatabase,
                             "数据库数据异常，!hDevice.Empty() && !hChannel.Empty()", 0);
            }
            // The channel (or its device) was deleted: the camera can never load again, so it must
            // not stop this or any later start-up.
            VX_LOG(
                LOG_ERR,
                "[qe][CGroup::LoadStreams]Camera '%s' (%d) of group '%s' refers to the deleted channel %d; "
                "the camera is removed.",
                FixedText(struRow.Name).c_str(), struRow.LSH, FixedText(m_struInfo.Name).c_str(),
                struRow.ChannelLSH);
            CGroupRows::DeleteStreams({struRow.LSH});
            continue;
        }
        CHandle<CStream> hStream = m_streamOwner.Create(struRow, hChannel, this);
        // Asked before the next line, because operator[] creates the missing entry and the device
        // would then look known. With three cameras of one device, only the first leads to
        // ObserveDevice.
        const bool bNewDevice = m_mapDevices.find(hDevice) == m_mapDevices.end();
        m_mapDevices[hDevice].push_back(hStream);
        m_vecStreams.push_back(hStream);
        IndexLocked(hStream);
        if (bNewDevice)
        {
            ObserveDevice(hDevice);
        }
    }
}

// ---- lookups ------------------------------------------------------------------------------------

int32_t CGroup::StreamKey(const CHandle<CStream>& hStream)
{
    // The pin keeps the camera alive while its LSH is read; a camera already gone gives -1 instead
    // of an exception.
    const auto pStream = hStream.TryPin();
    return pStream ? pStream->GetLSH() : -1;
}

CHandle<CStream> CGroup::GetStreamAt(unsigned uIndex) const
{
    std::shared_lock lock(m_lock);
    // An index past the end gives an empty handle.
    return uIndex < m_vecStreams.size() ? m_vecStreams[uIndex] : CHandle<CStream>();
}

void CGroup::GetStreams(std::vector<CHandle<CStream>>& vecStreams) const
{
    std::shared_lock lock(m_lock);
    // Whatever the caller's vector held is replaced. The handles are copied, so the caller can
    // walk them without holding the group's lock.
    vecStreams.clear();
    vecStreams.reserve(m_vecStreams.size());
    vecStreams.insert(vecStreams.end(), m_vecStreams.begin(), m_vecStreams.end());
}

int CGroup::GetStreamCount() const
{
    std::shared_lock lock(m_lock);
    return static_cast<int>(m_vecStreams.size());
}

int CGroup::IndexOf(const CHandle<CStream>& hStream) const
{
    std::shared_lock lock(m_lock);
    const auto it = std::find(m_vecStreams.begin(), m_vecStreams.end(), hStream);
    // RemoveStream relies on the -1: turned into an unsigned it is larger than any index in the
    // list, and RemoveStreamAt ignores it.
    return it == m_vecStreams.end() ? -1 : static_cast<int>(it - m_vecStreams.begin());
}

CHandle<CStream> CGroup::FindStreamByLSH(int iStreamLSH) const
{
    std::shared_lock lock(m_lock);
    for (const CHandle<CStream>& hStream : m_vecStreams)
    {
        // Cameras that went while their handle is still listed are passed over rather than ending
        // the search.
        const auto pStream = hStream.TryPin();
        if (pStream && pStream->GetLSH() == iStreamLSH)
        {
            return hStream;
        }
    }
    return CHandle<CStream>();
}

CHandle<CStream> CGroup::FindStreamByChannelLSH(int iChannelLSH) const
{
    std::shared_lock lock(m_lock);
    for (const CHandle<CStream>& hStream : m_vecStreams)
    {
        // The try block sits inside the loop, so a lost handle skips just that camera and the
        // search goes on.
        try
        {
            if (hStream->GetChannel()->GetInfo()->LSH == iChannelLSH)
            {
                return hStream;
            }
        }
        catch (const CHandleException&)
        {
            // A camera whose channel is gone cannot be the one asked for.
        }
    }
    return CHandle<CStream>();
}

bool CGroup::HasDevice(int iDeviceLSH) const
{
    std::shared_lock lock(m_lock);
    // RemoveStreams erases a device's entry with its last camera, so a device found here normally
    // has a camera in the group.
    for (const auto& [hDevice, vecStreams] : m_mapDevices)
    {
        const auto pDevice = hDevice.TryPin();
        if (pDevice && pDevice->GetInfo()->LSH == iDeviceLSH)
        {
            return true;
        }
    }
    return false;
}

// Maps each living device's LSH to the channel LSHs of its cameras. A device 7 with cameras on
// channels 31 and 32 gives 7 -> {31, 32}.
void CGroup::GetDeviceChannels(std::map<int, std::vector<int>>& mapChannels) const
{
    std::shared_lock lock(m_lock);
    mapChannels.clear();
    for (const auto& [hDevice, vecStreams] : m_mapDevices)
    {
        int iDeviceLSH = -1;
        {
            // The device is pinned just long enough to copy its LSH, and the pin is gone before
            // the cameras are pinned.
            const auto pDevice = hDevice.TryPin();
            if (!pDevice)
            {
                continue;
            }
            iDeviceLSH = pDevice->GetInfo()->LSH;
        }
        std::vector<int>& vecChannels = mapChannels[iDeviceLSH];
        for (const CHandle<CStream>& hStream : vecStreams)
        {
            if (const auto pStream = hStream.TryPin())
            {
                StreamInfo struInfo;
                pStream->GetInfo(struInfo);
                vecChannels.push_back(struInfo.ChannelLSH);
            }
        }
    }
}

// ---- changes ------------------------------------------------------------------------------------

bool CGroup::HoldsChannelLocked(const CHandle<CDevice>& hDevice, int32_t iChannelLSH) const
{
    // The caller holds m_lock, shared or exclusive. Looking at the cameras of one device is
    // enough, because a channel belongs to one device.
    const auto itDevice = m_mapDevices.find(hDevice);
    if (itDevice == m_mapDevices.end())
    {
        return false;
    }
    for (const CHandle<CStream>& hStream : itDevice->second)
    {
        const auto pStream = hStream.TryPin();
        if (!pStream)
        {
            continue;
        }
        StreamInfo struInfo;
        pStream->GetInfo(struInfo);
        if (struInfo.ChannelLSH == iChannelLSH)
        {
            return true;
        }
    }
    return false;
}

// Tests for the channel twice: first under the shared lock, to spare a needless row and object,
// then under the exclusive lock together with the insertion. Empty when the group already has the
// channel; a channel or device that is gone shows as CHandleException, which AddStream catches.
CHandle<CStream> CGroup::CreateStream(const CHandle<CDevice>& hDevice, const CHandle<CChannel>& hChannel,
                                      unsigned uPosition)
{
    // pChannel points into the pinned object, so the pin must last for as long as pChannel is
    // read.
    const CHandle<CChannel>::CPin pChannelObject = hChannel.Pin();
    const tagChannelData* pChannel = pChannelObject->GetInfo();
    {
        std::shared_lock lock(m_lock);
        if (HoldsChannelLocked(hDevice, pChannel->LSH))
        {
            return CHandle<CStream>();
        }
    }

    // The camera is built without the group's lock: it attaches itself to its channel's link, which
    // may be notifying observers that read this group.
    StreamInfo struInfo;
    // The default name joins device and channel: "Gate" and "Cam1" give "Gate_Cam1".
    CopyFixedText(struInfo.Name, FixedText(hDevice->GetInfo()->Name) + "_" + FixedText(pChannel->Name));
    struInfo.GroupLSH = m_struInfo.LSH;
    struInfo.ChannelLSH = pChannel->LSH;
    // The row comes before the object, so that the camera is built from the record as stored, with
    // the LSH that the undo path below also needs.
    CStreamDataProcess::Insert(struInfo);
    StreamList vecNew{m_streamOwner.Create(struInfo, hChannel, this)};

    {
        std::unique_lock lock(m_lock);
        // Test and insertion share one lock, so two threads cannot both add a channel. If A and B
        // both passed the first test for channel 31 and A inserts first, B finds it here and
        // undoes its own object and row.
        if (!HoldsChannelLocked(hDevice, pChannel->LSH))
        {
            InsertLocked(hDevice, vecNew[0], uPosition);
            return vecNew[0];
        }
    }
    // Another thread added the channel meanwhile.
    std::exception_ptr pIgnored;
    FreeStreamObjects(vecNew, pIgnored);
    CGroupRows::DeleteStreams({struInfo.LSH});
    return CHandle<CStream>();
}

CHandle<CStream> CGroup::AddStream(const CHandle<CChannel>& hChannel, unsigned uPosition)
{
    if (hChannel.IsEmpty() || !MayManage(RIGHT_GROUP_MANAGEMENT, "CGroup::AddStream", *this))
    {
        return CHandle<CStream>();
    }
    const CHandle<CDevice> hDevice = CSingleton<CDeviceMgr>::GetInstance()->GetDeviceByChannel(hChannel);
    if (hDevice.IsEmpty())
    {
        return CHandle<CStream>();
    }
    CHandle<CStream> hStream;
    try
    {
        // Only the creation is inside the try block. A CHandleException from AnnounceAdded must
        // not be answered with an empty handle, since the camera is in the group by then.
        hStream = CreateStream(hDevice, hChannel, uPosition);
    }
    catch (const CHandleException&)
    {
        // The channel or its device went meanwhile.
        return CHandle<CStream>();
    }
    if (!hStream.IsEmpty())
    {
        AnnounceAdded(hDevice, hStream);
    }
    return hStream;
}

// Needs m_lock held exclusively. With three cameras, position 1 puts the new one between the first
// and the second, and 3 or more puts it last.
void CGroup::InsertLocked(const CHandle<CDevice>& hDevice, const CHandle<CStream>& hStream,
                          unsigned uPosition)
{
    if (uPosition < m_vecStreams.size())
    {
        m_vecStreams.insert(m_vecStreams.begin() + uPosition, hStream);
    }
    else
    {
        m_vecStreams.push_back(hStream);
    }
    m_mapDevices[hDevice].push_back(hStream);
    IndexLocked(hStream);
}

void CGroup::IndexLocked(const CHandle<CStream>& hStream)
{
    if (m_pIndex)
    {
        m_pIndex->Add(this, hStream);
    }
}

void CGroup::UnindexLocked(const CHandle<CStream>& hStream)
{
    if (!m_pIndex)
    {
        return;
    }
    // The index entry is found by the LSH, which is read from the camera itself, so this has to
    // run before the camera is freed.
    if (const auto pStream = hStream.TryPin())
    {
        m_pIndex->Remove(this, pStream->GetLSH());
    }
}

// Call without m_lock: observers may read the group, and ObserveDevice takes m_observeMutex, which
// comes before m_lock in the locking order. An observer's failure is held back until the wall has
// been told; the camera stays in the group even then.
void CGroup::AnnounceAdded(const CHandle<CDevice>& hDevice, const CHandle<CStream>& hStream)
{
    ObserveDevice(hDevice);
    std::exception_ptr pFailure;
    // Observers get a pointer to this local list, so it is valid only while the notification runs.
    StreamList vecNew{hStream};
    NotifyGroup(EVENT_STREAMS_ADDED, &vecNew, pFailure);
    TellWall(Wallux::WallOperation::Add, StreamKey(hStream));
    if (pFailure)
    {
        std::rethrow_exception(pFailure);
    }
}

bool CGroup::ReleaseStream(const CHandle<CStream>& hStream)
{
    // The last argument keeps the database row, so that AdoptStream can build a camera from it
    // again. False when the camera was not in the group.
    return RemoveStreams({hStream}, true, true);
}

// Takes in a camera from a given row. Unlike CreateStream it writes nothing to the database and
// does not test whether the channel is already held. Empty when the channel has no device.
CHandle<CStream> CGroup::AdoptStream(const StreamInfo& struRow, const CHandle<CChannel>& hChannel,
                                     unsigned uPosition)
{
    const CHandle<CDevice> hDevice = CSingleton<CDeviceMgr>::GetInstance()->GetDeviceByChannel(hChannel);
    if (hDevice.IsEmpty())
    {
        return CHandle<CStream>();
    }
    // Built without the group's lock, as in CreateStream.
    const CHandle<CStream> hStream = m_streamOwner.Create(struRow, hChannel, this);
    {
        std::unique_lock lock(m_lock);
        InsertLocked(hDevice, hStream, uPosition);
    }
    AnnounceAdded(hDevice, hStream);
    return hStream;
}

// uPosition is the place the camera has afterwards. Moving A to 2 in A B C D first leaves B C D,
// then gives B C A D. The new order lives in memory until SaveSequence stores it.
bool CGroup::MoveStream(const CHandle<CStream>& hStream, unsigned uPosition)
{
    if (!MayManage(RIGHT_GROUP_MANAGEMENT, "CGroup::MoveStream", *this))
    {
        return false;
    }
    {
        std::unique_lock lock(m_lock);
        const auto it = std::find(m_vecStreams.begin(), m_vecStreams.end(), hStream);
        if (it == m_vecStreams.end())
        {
            return false;
        }
        // Already in place: success, with no notification.
        if (static_cast<unsigned>(it - m_vecStreams.begin()) == uPosition)
        {
            return true;
        }
        // Copied because the erase invalidates the iterator.
        const CHandle<CStream> hMoved = *it;
        m_vecStreams.erase(it);
        if (uPosition < m_vecStreams.size())
        {
            m_vecStreams.insert(m_vecStreams.begin() + uPosition, hMoved);
        }
        else
        {
            m_vecStreams.push_back(hMoved);
        }
    }
    // Sent after the lock is released, since an observer that reads the order takes the same
    // non-recursive lock.
    Notify(EVENT_ORDER_CHANGED);
    return true;
}

void CGroup::RemoveStreamAt(unsigned uIndex)
{
    if (!MayManage(RIGHT_GROUP_MANAGEMENT, "CGroup::RemoveStreamAt", *this))
    {
        return;
    }
    // The index is turned into a handle under the lock. Should the list shift before the removal,
    // the chosen camera still goes and not its neighbour.
    CHandle<CStream> hStream;
    {
        std::shared_lock lock(m_lock);
        if (uIndex >= m_vecStreams.size())
        {
            return;
        }
        hStream = m_vecStreams[uIndex];
    }
    RemoveStreams({hStream}, true);
}

void CGroup::RemoveStream(const CHandle<CStream>& hStream)
{
    // The right is asked by RemoveStreamAt.
    RemoveStreamAt(static_cast<unsigned>(IndexOf(hStream)));
}

void CGroup::RemoveDeviceStreams(const CHandle<CDevice>& hDevice)
{
    StreamList vecStreams;
    {
        std::shared_lock lock(m_lock);
        const auto it = m_mapDevices.find(hDevice);
        if (it == m_mapDevices.end())
        {
            return;
        }
        // A copy, because RemoveStreams erases from this very list while it walks its argument.
        vecStreams = it->second;
    }
    // The group stays attached to the device until its link goes.
    RemoveStreams(vecStreams, false);
}

// The order matters: observers and the wall are told while the cameras are still in the group,
// then the rows go, then the list entries, then the objects, and last the group's observers hear
// of it. Must be called without m_lock. True when this call took out at least one camera.
bool CGroup::RemoveStreams(const StreamList& vecStreams, bool bDetachEmptied, bool bKeepRows)
{
    std::exception_ptr pFailure;
    for (const CHandle<CStream>& hStream : vecStreams)
    {
        NotifyStream(hStream, CStream::EVENT_REMOVING, pFailure);
    }
    // The library asks back for each camera, so it is told while the camera is still in the group.
    std::vector<int32_t> vecKeys;
    for (const CHandle<CStream>& hStream : vecStreams)
    {
        // The LSHs are collected now for the row deletion, while the camera objects still exist.
        const int32_t iKey = StreamKey(hStream);
        vecKeys.push_back(iKey);
        TellWall(Wallux::WallOperation::Remove, iKey);
    }
    // Kept apart from observer failures because it takes precedence at the end. The cameras leave
    // the group in memory even when deleting the rows failed.
    std::exception_ptr pDatabaseFailure;
    try
    {
        if (!bKeepRows)
        {
            CGroupRows::DeleteStreams(vecKeys);
        }
    }
    catch (...)
    {
        pDatabaseFailure = std::current_exception();
    }

    StreamList vecRemoved;
    std::vector<CHandle<CDevice>> vecEmptied;
    {
        std::unique_lock lock(m_lock);
        for (const CHandle<CStream>& hStream : vecStreams)
        {
            // Only cameras found here go into vecRemoved and get freed, so when two threads remove
            // the same camera just one of them destroys it.
            const auto it = std::find(m_vecStreams.begin(), m_vecStreams.end(), hStream);
            if (it == m_vecStreams.end())
            {
                // Another thread removed it first.
                continue;
            }
            m_vecStreams.erase(it);
            UnindexLocked(hStream);
            vecRemoved.push_back(hStream);
            // Searches by camera instead of asking the camera for its device, which may no longer
            // be reachable.
            for (auto itDevice = m_mapDevices.begin(); itDevice != m_mapDevices.end(); ++itDevice)
            {
                StreamList& vecOfDevice = itDevice->second;
                const auto itStream = std::find(vecOfDevice.begin(), vecOfDevice.end(), hStream);
                if (itStream == vecOfDevice.end())
                {
                    continue;
                }
                vecOfDevice.erase(itStream);
                if (vecOfDevice.empty())
                {
                    // The device handle is copied before its map entry goes. The erase invalidates
                    // itDevice and vecOfDevice, so the loop must end right after it.
                    vecEmptied.push_back(itDevice->first);
                    m_mapDevices.erase(itDevice);
                }
                break;
            }
        }
    }
    // Callers inside a device's notification pass false, because detaching would change the
    // observer list that the link is walking.
    if (bDetachEmptied)
    {
        for (const CHandle<CDevice>& hDevice : vecEmptied)
        {
            UnobserveIfUnused(hDevice);
        }
    }
    FreeStreamObjects(vecRemoved, pFailure);
    // Nothing is announced when other threads had already removed all of the cameras.
    if (!vecRemoved.empty())
    {
        NotifyGroup(EVENT_STREAMS_REMOVED, nullptr, pFailure);
    }
    // With both kinds of failure the database's is thrown and the observer's is dropped.
    if (pDatabaseFailure)
    {
        std::rethrow_exception(pDatabaseFailure);
    }
    if (pFailure)
    {
        std::rethrow_exception(pFailure);
    }
    return !vecRemoved.empty();
}

bool CGroup::SetName(const std::string& strName)
{
    if (!MayManage(RIGHT_GROUP_MANAGEMENT, "CGroup::SetName", *this))
    {
        return false;
    }
    // The record is copied under the lock so that the database write and the notification can run
    // without it; an observer may then call GetName.
    tagGroupData struRecord;
    {
        // Renames may come from several threads while readers take the name with GetName.
        std::unique_lock lock(m_lock);
        if (KeepsNothing(m_struInfo.Name, strName))
        {
            return false;
        }
        // An unchanged name counts as success, with no write and no notification.
        if (SameFixedText(m_struInfo.Name, strName))
        {
            return true;
        }
        CopyFixedText(m_struInfo.Name, strName);
        struRecord = m_struInfo;
    }
    CGroupDataProcess::Update(struRecord);
    Notify(EVENT_NAME_CHANGED);
    return true;
}

std::string CGroup::GetName() const
{
    std::shared_lock lock(m_lock);
    return FixedText(m_struInfo.Name);
}

void CGroup::SaveSequence()
{
    // Held over all the updates, so that the stored numbers describe one single order. The list C
    // A B stores C as 0, A as 1 and B as 2.
    std::shared_lock lock(m_lock);
    CNetSysTransaction transaction;
    for (size_t i = 0; i < m_vecStreams.size(); ++i)
    {
        CStreamDataProcess::UpdateSequence(static_cast<int32_t>(i), StreamKey(m_vecStreams[i]));
    }
    if (transaction.IsActive())
    {
        transaction.Commit();
    }
}

// The notification carries no sender, so the device that sent it is found by its event type, which
// is not 0 while it notifies.
void CGroup::Update()
{
    StreamList vecGone;
    {
        std::shared_lock lock(m_lock);
        for (const auto& [hDevice, vecStreams] : m_mapDevices)
        {
            int32_t iEvent = 0;
            try
            {
                iEvent = hDevice->GetEventType();
            }
            catch (const CHandleException&)
            {
                // A deleted device: its link told of it; look on for the device that notified.
                continue;
            }
            if (iEvent == 0)
            {
                continue;
            }
            // Other device events do not change which cameras the group has.
            if (iEvent != CDevice::EVENT_CHANNELS_REMOVED)
            {
                return;
            }
            for (const CHandle<CStream>& hStream : vecStreams)
            {
                const auto pStream = hStream.TryPin();
                // The camera still exists but the handle to its channel has become empty: its
                // channel is among those removed.
                if (pStream && pStream->GetChannel().IsEmpty())
                {
                    vecGone.push_back(hStream);
                }
            }
            break;
        }
    }
    // Done after the shared lock is released, because RemoveStreams takes the same lock
    // exclusively and would wait for itself.
    if (!vecGone.empty())
    {
        // This runs inside the device link's notification, so the group may not detach from it here.
        RemoveStreams(vecGone, false);
    }
}

// ---- helpers ------------------------------------------------------------------------------------

void CGroup::ObserveDevice(const CHandle<CDevice>& hDevice)
{
    // The test and the attachment share one lock, so two threads adding cameras of the same device
    // attach the group once.
    std::lock_guard guard(m_observeMutex);
    if (m_setObserved.count(hDevice) != 0)
    {
        return;
    }
    // Attached first, so that a failed Attach leaves no entry claiming the device is observed.
    CObserver::Attach(hDevice.GetLink());
    m_setObserved.insert(hDevice);
}

// Locks m_observeMutex before m_lock; taking them the other way round elsewhere could deadlock.
void CGroup::UnobserveIfUnused(const CHandle<CDevice>& hDevice)
{
    std::lock_guard guard(m_observeMutex);
    {
        // Looks again, because another thread may have added a camera of this device since
        // RemoveStreams released the lock. If that camera is inserted just after this look, its
        // own ObserveDevice call waits for m_observeMutex and attaches again.
        std::shared_lock lock(m_lock);
        if (m_mapDevices.count(hDevice) != 0)
        {
            return;
        }
    }
    const auto it = m_setObserved.find(hDevice);
    if (it == m_setObserved.end())
    {
        return;
    }
    CObserver::Detach(hDevice.GetLink());
    m_setObserved.erase(it);
}

// Empties the group without touching rows or telling the wall.
void CGroup::ReleaseStreams()
{
    std::exception_ptr pFailure;
    StreamList vecStreams;
    {
        std::shared_lock lock(m_lock);
        vecStreams = m_vecStreams;
    }
    for (const CHandle<CStream>& hStream : vecStreams)
    {
        NotifyStream(hStream, CStream::EVENT_REMOVING, pFailure);
    }
    {
        std::unique_lock lock(m_lock);
        // The copy served the notifications only. The swap takes the list as it is now, including
        // cameras added or removed while observers ran.
        vecStreams.clear();
        vecStreams.swap(m_vecStreams);
        if (m_pIndex)
        {
            m_pIndex->RemoveGroup(this);
        }
    }
    FreeStreamObjects(vecStreams, pFailure);
    // Sent even when the group had no cameras, unlike in RemoveStreams.
    NotifyGroup(EVENT_STREAMS_REMOVED, nullptr, pFailure);
    if (pFailure)
    {
        std::rethrow_exception(pFailure);
    }
}

// Two passes: every camera still alive leaves the group before the first one is destroyed. A
// CError from the destruction is kept in pFailure for the caller to throw.
void CGroup::FreeStreamObjects(StreamList& vecStreams, std::exception_ptr& pFailure)
{
    for (const CHandle<CStream>& hStream : vecStreams)
    {
        if (const auto pStream = hStream.TryPin())
        {
            pStream->LeaveGroup();
        }
    }
    try
    {
        m_streamOwner.DestroyAll(vecStreams);
    }
    catch (const CError&)
    {
        KeepFirstFailure(pFailure);
    }
}

// One camera's failing observer must not stop the caller's loop, so a CError is kept for later;
// exception types not caught here still go through.
void CGroup::NotifyStream(const CHandle<CStream>& hStream, int iEvent, std::exception_ptr& pFailure)
{
    try
    {
        hStream->Notify(iEvent);
    }
    catch (const CHandleException&)
    {
        // The camera, or a handle its observers used, went meanwhile: the other cameras are told still.
    }
    catch (const CError&)
    {
        KeepFirstFailure(pFailure);
    }
}

// pStreams is null for removals, since the cameras have been freed by then and there is nothing to
// hand over.
void CGroup::NotifyGroup(int iEvent, StreamList* pStreams, std::exception_ptr& pFailure)
{
    try
    {
        NotifyWithStreams(iEvent, pStreams);
    }
    catch (const CError&)
    {
        KeepFirstFailure(pFailure);
    }
}

} // namespace Vexmira
