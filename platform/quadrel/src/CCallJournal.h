#pragma once
// Every call into the stand-ins, newest last, bounded so a long demo run does not grow without end.

#include <quadrel/SimControl.h>

#include <deque>
#include <mutex>

namespace QuadrelSim
{

class CCallJournal
{
public:
    static constexpr size_t MaxEntries = 10000;

    void Add(JournalEntry entry);
    std::vector<JournalEntry> Entries() const;
    int Count(const std::string& function) const;
    void Clear();

private:
    mutable std::mutex m_mtxEntries;
    std::deque<JournalEntry> m_dqEntries;
};

} // namespace QuadrelSim
