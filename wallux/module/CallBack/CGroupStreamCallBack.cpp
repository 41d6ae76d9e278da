/*
 * Holds the host's group and stream functions, with a stub in any slot the host leaves empty, and
 * builds three queries on two of them. FindGroup and GetAllGroups size a buffer from a first call
 * and fill it with a second, while FindStreamIndex searches what FindGroup returns. Both paired
 * queries load their pointer once, so the two calls reach the same function even if a setter runs
 * in between.
 */
#include "CGroupStreamCallBack.h"

#include <algorithm>
#include <vector>

namespace Wallux
{

namespace
{

int32_t StubFindGroup(int32_t, tagGroupData*, tagStreamData*, int32_t)
{
    // Must be negative: FindGroup would take 0 as a known group without cameras.
    return -1;
}

bool StubGetStream(int32_t, int32_t, tagStreamData*)
{
    return false;
}

bool StubFindStream(int32_t, int32_t, tagStreamData*)
{
    return false;
}

bool StubFindGroupAndStream(int32_t, tagGroupData*, tagStreamData*)
{
    return false;
}

int32_t StubGetAllGroups(tagGroupData*, int32_t)
{
    return 0;
}

bool StubGetChannelByStream(int32_t, tagChannelData*)
{
    return false;
}

bool StubGetStreamHandle(int32_t, void** ppStream)
{
    // Clears the caller's handle as well, so no stale pointer is left in it after a failed lookup.
    if (ppStream != nullptr)
        *ppStream = nullptr;
    return false;
}

template <typename Fn> Fn OrStub(Fn pFn, Fn pStub)
{
    return pFn != nullptr ? pFn : pStub;
}

} // namespace

CGroupStreamCallBack::CGroupStreamCallBack()
    : m_pFindGroup(StubFindGroup), m_pGetStream(StubGetStream), m_pFindStream(StubFindStream),
      m_pFindGroupAndStream(StubFindGroupAndStream), m_pGetAllGroups(StubGetAllGroups),
      m_pGetChannelByStream(StubGetChannelByStream), m_pGetStreamHandle(StubGetStreamHandle)
{
}

void CGroupStreamCallBack::SetFindGroupCallBack(FindGroupCallBack pFn)
{
    m_pFindGroup = OrStub<FindGroupCallBack>(pFn, StubFindGroup);
}

void CGroupStreamCallBack::SetGetStreamCallBack(GetStreamCallBack pFn)
{
    m_pGetStream = OrStub<GetStreamCallBack>(pFn, StubGetStream);
}

void CGroupStreamCallBack::SetFindStreamCallBack(FindStreamCallBack pFn)
{
    m_pFindStream = OrStub<FindStreamCallBack>(pFn, StubFindStream);
}

void CGroupStreamCallBack::SetFindGroupAndStreamCallBack(FindGroupAndStreamCallBack pFn)
{
    m_pFindGroupAndStream = OrStub<FindGroupAndStreamCallBack>(pFn, StubFindGroupAndStream);
}

void CGroupStreamCallBack::SetGetAllGroupsCallBack(GetAllGroupsCallBack pFn)
{
    m_pGetAllGroups = OrStub<GetAllGroupsCallBack>(pFn, StubGetAllGroups);
}

void CGroupStreamCallBack::SetGetChannelByStreamCallBack(GetChannelByStreamCallBack pFn)
{
    m_pGetChannelByStream = OrStub<GetChannelByStreamCallBack>(pFn, StubGetChannelByStream);
}

void CGroupStreamCallBack::SetGetStreamHandleCallBack(GetStreamHandleCallBack pFn)
{
    m_pGetStreamHandle = OrStub<GetStreamHandleCallBack>(pFn, StubGetStreamHandle);
}

bool CGroupStreamCallBack::FindGroup(int32_t iGroupLSH, tagGroupData& group,
                                     std::vector<tagStreamData>& vecStreams) const
{
    const FindGroupCallBack pFind = GetFindGroupCallBack();
    tagGroupData found;
    // The null buffer with capacity 0 asks for the count alone. A count of 0 is still a success.
    const int32_t iCount = pFind(iGroupLSH, &found, nullptr, 0);
    if (iCount < 0)
        return false;
    std::vector<tagStreamData> vecRead(static_cast<size_t>(iCount));
    // A group that changed between the two calls is taken as the second call gives it, up to what was asked.
    const int32_t iFilled = pFind(iGroupLSH, &found, vecRead.data(), iCount);
    if (iFilled < 0)
        return false;
    // If the first call says 5 and the second 7, 5 records are kept; if the second says 3, 3 are
    // kept. Without the minimum, resize would add records the host never filled.
    vecRead.resize(static_cast<size_t>(std::min(iFilled, iCount)));
    // Outputs change only once both calls have succeeded. Cameras are appended, so entries already
    // in the caller's vector stay in front.
    group = found;
    vecStreams.insert(vecStreams.end(), vecRead.begin(), vecRead.end());
    return true;
}

std::vector<tagGroupData> CGroupStreamCallBack::GetAllGroups() const
{
    const GetAllGroupsCallBack pGet = GetGetAllGroupsCallBack();
    const int32_t iCount = pGet(nullptr, 0);
    if (iCount <= 0)
        return {};
    std::vector<tagGroupData> vecGroups(static_cast<size_t>(iCount));
    // After a first count of 4, a second answer of 6 keeps 4, 2 keeps 2, and -1 becomes 0 instead
    // of a huge size in the cast.
    vecGroups.resize(static_cast<size_t>(std::clamp(pGet(vecGroups.data(), iCount), 0, iCount)));
    return vecGroups;
}

bool CGroupStreamCallBack::FindStreamIndex(int32_t iGroupLSH, int32_t iStreamLSH, int32_t* pIndex) const
{
    // The vector must start empty because FindGroup appends; earlier entries would shift the
    // index.
    tagGroupData group;
    std::vector<tagStreamData> vecStreams;
    if (!FindGroup(iGroupLSH, group, vecStreams))
        return false;
    for (size_t i = 0; i < vecStreams.size(); ++i)
    {
        if (vecStreams[i].LSH == iStreamLSH)
        {
            // A null pIndex makes this a plain membership test.
            if (pIndex != nullptr)
                *pIndex = static_cast<int32_t>(i);
            return true;
        }
    }
    return false;
}

} // namespace Wallux
