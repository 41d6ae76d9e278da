/*
 * Shares one stream object among callers with equal parameter records and deletes it with the last
 * use. Three vectors change together under one mutex, so an index found in one is valid in the
 * others. Each GetRealStream needs one matching ReleaseRealStream.
 */
#include "CRealStreamMgr.h"

#include <algorithm>
#include <memory>

namespace Vexmira
{

CRealStreamMgr::~CRealStreamMgr()
{
    // Streams still in use are deleted too, so users must be gone by now.
    for (CRealStream* stream : m_vecStreams)
        delete stream;
}

CRealStream* CRealStreamMgr::GetRealStream(const tagRealStreamParam& param)
{
    KOLT_Guard guard(m_mutex);
    const auto it = std::find(m_vecKeys.begin(), m_vecKeys.end(), param);
    if (it != m_vecKeys.end())
    {
        const size_t index = static_cast<size_t>(it - m_vecKeys.begin());
        ++m_vecCounts[index];
        return m_vecStreams[index];
    }
    m_vecKeys.push_back(param);
    // Created under the lock, so two callers with the same record cannot both create a source.
    m_vecStreams.push_back(new CRealStream(m_vecKeys.back()));
    m_vecCounts.push_back(1);
    return m_vecStreams.back();
}

bool CRealStreamMgr::ReleaseRealStream(CRealStream** stream)
{
    if (stream == nullptr)
        return false;
    // Declared before the guard and so destroyed after it, once the mutex is free.
    std::unique_ptr<CRealStream> pLast;
    KOLT_Guard guard(m_mutex);
    const auto it = std::find(m_vecStreams.begin(), m_vecStreams.end(), *stream);
    if (it == m_vecStreams.end())
        return false;
    const size_t index = static_cast<size_t>(it - m_vecStreams.begin());
    // From 2 to 1 the source and the caller's pointer stay; from 1 to 0 both go.
    if (--m_vecCounts[index] < 1)
    {
        // Ended after the registry's lock is released: ending a source stops its thread and
        // detaches its observers, which take their own locks.
        pLast.reset(m_vecStreams[index]);
        m_vecKeys.erase(m_vecKeys.begin() + static_cast<std::ptrdiff_t>(index));
        m_vecStreams.erase(m_vecStreams.begin() + static_cast<std::ptrdiff_t>(index));
        m_vecCounts.erase(m_vecCounts.begin() + static_cast<std::ptrdiff_t>(index));
        *stream = nullptr;
    }
    return true;
}

bool CRealStreamMgr::IsSMSInUse(int smsLSH)
{
    std::vector<tagRealStreamParam> keys;
    {
        KOLT_Guard guard(m_mutex);
        // Compared on a copy, outside the lock; the answer may be outdated on return.
        keys = m_vecKeys;
    }
    return std::any_of(keys.begin(), keys.end(),
                       [smsLSH](const tagRealStreamParam& key) { return key.struSMS.LSH == smsLSH; });
}

int CRealStreamMgr::GetUseCount(const tagRealStreamParam& param)
{
    KOLT_Guard guard(m_mutex);
    const auto it = std::find(m_vecKeys.begin(), m_vecKeys.end(), param);
    return it == m_vecKeys.end() ? 0 : m_vecCounts[static_cast<size_t>(it - m_vecKeys.begin())];
}

} // namespace Vexmira
