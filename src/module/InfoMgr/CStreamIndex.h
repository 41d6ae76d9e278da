#pragma once

#include "CHandle.h"

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace Vexmira
{

class CGroup;
class CStream;

// Camera key -> the group that holds the camera and the camera, so that finding a camera by its key
// does not walk every camera of every group (the TV-wall library asks for each camera of a large site
// when its page first opens). The groups keep it: each change of a group's camera list is entered here
// while the group holds its write lock. Never held while another lock is taken.
class CStreamIndex
{
public:
    struct Entry
    {
        const CGroup* pGroup = nullptr;
        CHandle<CStream> hStream;
    };

    void Add(const CGroup* pGroup, const CHandle<CStream>& hStream);
    // Only the group's own entry goes: a camera moved on is already another group's.
    void Remove(const CGroup* pGroup, int32_t iStreamKey);
    void RemoveGroup(const CGroup* pGroup);
    // False when no group holds the key.
    bool Find(int32_t iStreamKey, Entry& entry) const;
    size_t Size() const;
    // Every key with its group, for checks against the groups' own lists.
    std::vector<std::pair<int32_t, const CGroup*>> Keys() const;

private:
    mutable std::mutex m_mutex;
    std::unordered_map<int32_t, Entry> m_mapStreams;
};

} // namespace Vexmira
