/*
 * Keeps a bounded log of calls behind a mutex. Readers get copies or counts of what is still held,
 * so calls already pushed out no longer show.
 */
#include "CCallJournal.h"

#include <algorithm>

namespace QuadrelSim
{

void CCallJournal::Add(JournalEntry entry)
{
    std::lock_guard<std::mutex> lock(m_mtxEntries);
    // Makes room before the push, so the size never passes the limit: entry 10001 drops the first
    // one.
    if (m_dqEntries.size() >= MaxEntries)
        m_dqEntries.pop_front();
    m_dqEntries.push_back(std::move(entry));
}

std::vector<JournalEntry> CCallJournal::Entries() const
{
    std::lock_guard<std::mutex> lock(m_mtxEntries);
    return {m_dqEntries.begin(), m_dqEntries.end()};
}

int CCallJournal::Count(const std::string& function) const
{
    std::lock_guard<std::mutex> lock(m_mtxEntries);
    return static_cast<int>(std::count_if(m_dqEntries.begin(), m_dqEntries.end(),
                                          [&](const JournalEntry& e) { return e.function == function; }));
}

void CCallJournal::Clear()
{
    std::lock_guard<std::mutex> lock(m_mtxEntries);
    m_dqEntries.clear();
}

} // namespace QuadrelSim
