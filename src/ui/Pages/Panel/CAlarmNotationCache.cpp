/*
 * Keeps the notation texts in a deque ordered from oldest to newest and finds them by a linear
 * search over the whole key. Put neither adds a second entry for a key nor stores an empty text,
 * so an empty result from Take means that nothing was held.
 */
#include "CAlarmNotationCache.h"

#include <algorithm>

void CAlarmNotationCache::Put(const AlarmNotationKey& key, const QString& strText)
{
    const auto it = std::find_if(m_entries.begin(), m_entries.end(),
                                 [&key](const Entry& entry) { return entry.key == key; });
    if (it != m_entries.end())
    {
        // Replacing a text keeps the entry's place in the queue, so editing it does not postpone
        // its removal.
        if (strText.isEmpty())
            m_entries.erase(it);
        else
            it->strText = strText;
        return;
    }
    if (strText.isEmpty())
        return;
    m_entries.push_back(Entry{key, strText});
    while (m_entries.size() > static_cast<size_t>(MaxEntries))
        m_entries.pop_front();
}

void CAlarmNotationCache::Remove(const AlarmNotationKey& key)
{
    const auto it = std::find_if(m_entries.begin(), m_entries.end(),
                                 [&key](const Entry& entry) { return entry.key == key; });
    if (it != m_entries.end())
        m_entries.erase(it);
}

QString CAlarmNotationCache::Take(const AlarmNotationKey& key)
{
    const auto it = std::find_if(m_entries.begin(), m_entries.end(),
                                 [&key](const Entry& entry) { return entry.key == key; });
    if (it == m_entries.end())
        return QString();
    // Moved to a local before the erase, which destroys the entry.
    QString strText = it->strText;
    m_entries.erase(it);
    return strText;
}
