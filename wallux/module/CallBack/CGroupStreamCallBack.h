#pragma once

#include "Public/CNoncopyable.h"

#include <wallux/WalluxApi.h>

#include <atomic>
#include <vector>

namespace Vexmira
{
template <typename T> class CSingleton;
}

namespace Wallux
{

// The host's camera-group callbacks. Every slot starts with a stub that answers "not found"; setting a
// null function puts the stub back. Reached through Vexmira::CSingleton<CGroupStreamCallBack>.
class CGroupStreamCallBack : public Vexmira::CNoncopyable
{
    friend class Vexmira::CSingleton<CGroupStreamCallBack>;

public:
    void SetFindGroupCallBack(FindGroupCallBack pFn);
    void SetGetStreamCallBack(GetStreamCallBack pFn);
    void SetFindStreamCallBack(FindStreamCallBack pFn);
    void SetFindGroupAndStreamCallBack(FindGroupAndStreamCallBack pFn);
    void SetGetAllGroupsCallBack(GetAllGroupsCallBack pFn);
    void SetGetChannelByStreamCallBack(GetChannelByStreamCallBack pFn);
    void SetGetStreamHandleCallBack(GetStreamHandleCallBack pFn);

    FindGroupCallBack GetFindGroupCallBack() const { return m_pFindGroup.load(); }
    GetStreamCallBack GetGetStreamCallBack() const { return m_pGetStream.load(); }
    FindStreamCallBack GetFindStreamCallBack() const { return m_pFindStream.load(); }
    FindGroupAndStreamCallBack GetFindGroupAndStreamCallBack() const { return m_pFindGroupAndStream.load(); }
    GetAllGroupsCallBack GetGetAllGroupsCallBack() const { return m_pGetAllGroups.load(); }
    GetChannelByStreamCallBack GetGetChannelByStreamCallBack() const { return m_pGetChannelByStream.load(); }
    GetStreamHandleCallBack GetGetStreamHandleCallBack() const { return m_pGetStreamHandle.load(); }

    // The group's record and its cameras in group order, asked of the host: the count first, then the
    // records. False when the host does not know the group.
    bool FindGroup(int32_t iGroupLSH, tagGroupData& group, std::vector<tagStreamData>& vecStreams) const;
    // Every camera group, asked the same way.
    std::vector<tagGroupData> GetAllGroups() const;
    // The position of the camera in its group (the first when it stands twice); false, the index
    // untouched, when the group or the camera is not found.
    bool FindStreamIndex(int32_t iGroupLSH, int32_t iStreamLSH, int32_t* pIndex) const;

private:
    CGroupStreamCallBack();

    std::atomic<FindGroupCallBack> m_pFindGroup;
    std::atomic<GetStreamCallBack> m_pGetStream;
    std::atomic<FindStreamCallBack> m_pFindStream;
    std::atomic<FindGroupAndStreamCallBack> m_pFindGroupAndStream;
    std::atomic<GetAllGroupsCallBack> m_pGetAllGroups;
    std::atomic<GetChannelByStreamCallBack> m_pGetChannelByStream;
    std::atomic<GetStreamHandleCallBack> m_pGetStreamHandle;
};

} // namespace Wallux
