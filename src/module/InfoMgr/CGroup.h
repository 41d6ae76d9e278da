#pragma once

#include "CHandle.h"
#include "CHandleOwner.h"
#include "CObserableGroup.h"
#include "DataProcess/CGroupDataProcess.h"
#include "DataProcess/CStreamDataProcess.h"
#include "Public/CObserver.h"

#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <shared_mutex>
#include <string>
#include <vector>

namespace Vexmira
{

class CChannel;
class CDevice;
class CStream;
class CStreamIndex;

// A camera group: owns its cameras in the operator's order, keeps them in TInfo_Stream and itself in
// TInfo_Group, and follows the devices its cameras come from so that cameras of deleted channels go
// with them. Created and deleted only by the group manager; everyone else holds CHandle<CGroup>.
class CGroup : public CObserableGroup, public CObserver, public std::enable_shared_from_this<CGroup>
{
public:
    enum
    {
        EVENT_STREAMS_ADDED = 1,   // the affected-streams list holds the new cameras
        EVENT_STREAMS_REMOVED = 2, // their handles are already empty
        EVENT_NAME_CHANGED = 3,
        EVENT_ORDER_CHANGED = 4,
    };

    // Loads the group's cameras. Throws CError kind 4 for a camera whose stream-media server is
    // missing, or whose channel is stored but was not loaded; a camera whose channel row is gone is
    // dropped with its rows. The index, when given, is kept with every change of the camera list.
    explicit CGroup(const tagGroupData& struInfo, std::shared_ptr<CStreamIndex> pIndex = nullptr);
    // Frees the cameras without touching the database.
    ~CGroup() override;
    CGroup(const CGroup&) = delete;
    CGroup& operator=(const CGroup&) = delete;

    // Read without the lock.
    const tagGroupData* GetInfo() const { return &m_struInfo; }
    // The name under the lock: a rename may run on another thread.
    std::string GetName() const;

    CHandle<CStream> GetStreamAt(unsigned uIndex) const;
    int GetStreamCount() const;
    void GetStreams(std::vector<CHandle<CStream>>& vecStreams) const;
    int IndexOf(const CHandle<CStream>& hStream) const;
    CHandle<CStream> FindStreamByLSH(int iStreamLSH) const;
    // Cameras whose channel is gone are passed over.
    CHandle<CStream> FindStreamByChannelLSH(int iChannelLSH) const;
    bool HasDevice(int iDeviceLSH) const;
    // Device key -> channel keys of the group's cameras of that device.
    void GetDeviceChannels(std::map<int, std::vector<int>>& mapChannels) const;

    // The four changes below need the signed-in user's group-management right: without it nothing
    // changes and the last error is ERR_NO_USER_RIGHT. Cascades from a removed device skip the check.
    // Empty handle when the channel has no device or the group already shows it. A position at or
    // past the end (e.g. -1) appends.
    CHandle<CStream> AddStream(const CHandle<CChannel>& hChannel, unsigned uPosition);
    // False when the camera is not in this group. The order is stored only by SaveSequence.
    bool MoveStream(const CHandle<CStream>& hStream, unsigned uPosition);
    // Nothing happens for an index out of range or a camera of another group.
    void RemoveStreamAt(unsigned uIndex);
    void RemoveStream(const CHandle<CStream>& hStream);
    // Removes every camera of the device (the device is about to be deleted).
    void RemoveDeviceStreams(const CHandle<CDevice>& hDevice);

    // False for an empty name and without the group-management right; 64 characters are kept.
    bool SetName(const std::string& strName);
    // Stores each camera's position in one transaction.
    void SaveSequence();

    // A device the group follows notified.
    void Update() override;

private:
    using StreamList = std::vector<CHandle<CStream>>;
    // Moves between groups keep the camera's row.
    friend class CGroupMgr;

    void LoadStreams();
    // Takes the camera out as RemoveStream does, keeping its rows; false when it is not here.
    bool ReleaseStream(const CHandle<CStream>& hStream);
    // A camera whose stored row was moved into this group; empty when its channel's device is gone.
    CHandle<CStream> AdoptStream(const StreamInfo& struRow, const CHandle<CChannel>& hChannel,
                                 unsigned uPosition);
    // Entered holding the write lock; both keep the index in step with m_vecStreams.
    void IndexLocked(const CHandle<CStream>& hStream);
    void UnindexLocked(const CHandle<CStream>& hStream);
    // Entered holding the write lock.
    void InsertLocked(const CHandle<CDevice>& hDevice, const CHandle<CStream>& hStream, unsigned uPosition);
    // Follows the device and tells the observers and the TV-wall library of a new camera.
    void AnnounceAdded(const CHandle<CDevice>& hDevice, const CHandle<CStream>& hStream);
    // Empty when the group already holds the channel.
    CHandle<CStream> CreateStream(const CHandle<CDevice>& hDevice, const CHandle<CChannel>& hChannel,
                                  unsigned uPosition);
    // Entered holding the lock in either mode.
    bool HoldsChannelLocked(const CHandle<CDevice>& hDevice, int32_t iChannelLSH) const;
    // Attaches the group to the device's link once; detaches when no camera of it is left.
    void ObserveDevice(const CHandle<CDevice>& hDevice);
    void UnobserveIfUnused(const CHandle<CDevice>& hDevice);
    // Notifies, tells the TV-wall library, deletes the rows (unless bKeepRows), takes the cameras out of
    // the containers, frees them and notifies the group; detachEmptied detaches devices left without
    // a camera. True when any was still here.
    bool RemoveStreams(const StreamList& vecStreams, bool bDetachEmptied, bool bKeepRows = false);
    void ReleaseStreams();
    // Cuts each camera's way back to the group, empties its handle and lets it go.
    void FreeStreamObjects(StreamList& vecStreams, std::exception_ptr& pFailure);
    static int32_t StreamKey(const CHandle<CStream>& hStream);
    // An observer failure is kept so that the operation can finish before it is reported.
    static void NotifyStream(const CHandle<CStream>& hStream, int iEvent, std::exception_ptr& pFailure);
    void NotifyGroup(int iEvent, StreamList* pStreams, std::exception_ptr& pFailure);

    tagGroupData m_struInfo;
    const std::shared_ptr<CStreamIndex> m_pIndex;
    CHandleOwner<CStream> m_streamOwner;
    StreamList m_vecStreams;
    std::map<CHandle<CDevice>, StreamList> m_mapDevices;
    // Guards the two containers. Never held while notifying, calling the TV-wall library or
    // attaching to a link, so observers and the library may read the group meanwhile.
    mutable std::shared_mutex m_lock;
    // Devices whose link this group is attached to, guarded by m_observeMutex (taken before m_lock).
    std::set<CHandle<CDevice>> m_setObserved;
    std::mutex m_observeMutex;
};

} // namespace Vexmira
