#pragma once

#include "CGroup.h"
#include "CHandle.h"
#include "CHandleOwner.h"
#include "Public/CErrorCode.h"
#include "Public/CNoncopyable.h"
#include "Public/CSingleton.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <vector>

namespace Vexmira
{

class CDevice;
class CStream;
class CStreamIndex;

// Owns every camera group: loads them at start-up (after devices and stream-media servers), adds
// and deletes groups, finds groups and cameras, and at shut-down stores each group's camera order
// before freeing the groups. Reached through CSingleton<CGroupMgr>::GetInstance().
class CGroupMgr : private CNoncopyable, public CThreadErrorCode<CGroupMgr>
{
    friend class CSingleton<CGroupMgr>;

public:
    // A group that fails to load stops the loading with its CError; the groups before it stay.
    void Init();
    void Release();

    // Adding and deleting need the signed-in user's group-management right: without it nothing changes
    // and this thread's last error is ERR_NO_USER_RIGHT.
    // Empty handle when a group has the name already (compared over its first 64 characters).
    CHandle<CGroup> AddGroup(const std::string& strName);
    // Deletes the group with its cameras and the rows that belong to it alone.
    void DeleteGroupAt(unsigned uIndex);
    void DeleteGroup(const CHandle<CGroup>& hGroup);

    // The site's limits that imports and editors keep to: groups, cameras of one group, cameras of all.
    static constexpr int MAX_GROUPS = 256;
    static constexpr int MAX_GROUP_STREAMS = 64;
    static constexpr int MAX_ALL_STREAMS = 1024;

    int GetGroupCount() const;
    // Cameras of every group together.
    int GetAllStreamCount() const;
    CHandle<CGroup> GetGroupAt(unsigned uIndex) const;
    void GetAllGroups(std::vector<CHandle<CGroup>>& vecGroups) const;
    CHandle<CGroup> GetGroupByLSH(int iLSH) const;
    CHandle<CGroup> GetGroupByName(const std::string& strName) const;
    int IndexOf(const CHandle<CGroup>& hGroup) const;

    // Both outputs are emptied when no group holds the camera. Asks the camera index, not every group.
    bool FindStream(CHandle<CGroup>& hGroup, CHandle<CStream>& hStream, int iStreamLSH) const;
    bool FindStreamByChannelLSH(CHandle<CGroup>& hGroup, CHandle<CStream>& hStream, int iChannelLSH) const;
    // Throws CHandleException when the camera is gone.
    CHandle<CGroup> GetGroupOfStream(const CHandle<CStream>& hStream) const;
    std::vector<int> GetGroupsOfDevice(int iDeviceLSH) const;

    // Removes the device's cameras from every group; called before the device is deleted. Needs the
    // signed-in user's device-management right: without it nothing changes and this thread's last
    // error says why.
    void RemoveDeviceStreams(const CHandle<CDevice>& hDevice);
    void SaveAllSequences();

    // Moves a camera into another group at a position (at or past the end appends). The camera keeps
    // its row and LSH, so users' rights on it and its name stay; only its hot spot on the old group's
    // map goes. Handles to it turn empty: the answer is its new handle. In its own group it is only
    // reordered. Needs the group-management right. Empty, nothing changed and the last error set, when
    // refused: ERR_GROUP_INVALID_INPUT (camera or target gone or not managed), ERR_CAMERA_EXISTS (the
    // target shows the channel already), ERR_GROUP_FULL (the target has MAX_GROUP_STREAMS cameras).
    CHandle<CStream> MoveStreamToGroup(const CHandle<CStream>& hStream, const CHandle<CGroup>& hTarget,
                                       unsigned uPosition);
    static constexpr uint32_t ERR_CAMERA_EXISTS = 0x20102;
    static constexpr uint32_t ERR_GROUP_INVALID_INPUT = 0x20103;
    static constexpr uint32_t ERR_GROUP_FULL = 0x20105;

    // Camera key -> group and camera, kept by the groups.
    const CStreamIndex& GetStreamIndex() const { return *m_pIndex; }

private:
    using WriteLock = std::unique_lock<std::shared_mutex>;

    CGroupMgr();
    ~CGroupMgr();

    std::vector<CHandle<CGroup>> CopyList() const;
    CHandle<CGroup> FindByNameLocked(const std::string& strName) const;
    // Entered holding the lock in either mode.
    void SaveAllSequencesLocked() const;
    // Entered and left holding the write lock, which is released while the groups are deleted.
    void FreeAllGroups(WriteLock& lock);

    // Shared with the groups: one freed after the manager still reaches it.
    const std::shared_ptr<CStreamIndex> m_pIndex;
    CHandleOwner<CGroup> m_groupOwner;
    std::vector<CHandle<CGroup>> m_vecGroups;
    mutable std::shared_mutex m_lock;
};

} // namespace Vexmira
