/*
 * Keeps a hash map from stream key to owning group and stream handle, and takes one mutex inside
 * every method. Results leave as copies, so no caller holds a reference into the map once the lock
 * is gone.
 */
#include "CStreamIndex.h"

#include "CStream.h"

namespace Vexmira
{

void CStreamIndex::Add(const CGroup* pGroup, const CHandle<CStream>& hStream)
{
    const auto pStream = hStream.TryPin();
    if (!pStream)
    {
        return;
    }
    // Read while the stream is pinned and before the mutex is taken, so no call into the stream
    // runs under the lock.
    const int32_t iKey = pStream->GetLSH();
    std::lock_guard guard(m_mutex);
    // Overwrites an entry already under the key: after a move, the last group to add the stream
    // owns it.
    m_mapStreams[iKey] = Entry{pGroup, hStream};
}

void CStreamIndex::Remove(const CGroup* pGroup, int32_t iStreamKey)
{
    std::lock_guard guard(m_mutex);
    const auto it = m_mapStreams.find(iStreamKey);
    if (it != m_mapStreams.end() && it->second.pGroup == pGroup)
    {
        m_mapStreams.erase(it);
    }
}

void CStreamIndex::RemoveGroup(const CGroup* pGroup)
{
    std::lock_guard guard(m_mutex);
    std::erase_if(m_mapStreams, [pGroup](const auto& item) { return item.second.pGroup == pGroup; });
}

bool CStreamIndex::Find(int32_t iStreamKey, Entry& entry) const
{
    std::lock_guard guard(m_mutex);
    const auto it = m_mapStreams.find(iStreamKey);
    if (it == m_mapStreams.end())
    {
        return false;
    }
    entry = it->second;
    return true;
}

size_t CStreamIndex::Size() const
{
    std::lock_guard guard(m_mutex);
    return m_mapStreams.size();
}

std::vector<std::pair<int32_t, const CGroup*>> CStreamIndex::Keys() const
{
    std::lock_guard guard(m_mutex);
    std::vector<std::pair<int32_t, const CGroup*>> vecKeys;
    vecKeys.reserve(m_mapStreams.size());
    for (const auto& [iKey, entry] : m_mapStreams)
    {
        vecKeys.emplace_back(iKey, entry.pGroup);
    }
    return vecKeys;
}

} // namespace Vexmira
