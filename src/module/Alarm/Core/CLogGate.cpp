/*
 * Limits a log line to one per period by keeping the next permitted time in an atomic.
 */
#include "CLogGate.h"

#include <chrono>

namespace Vexmira
{

bool CLogGate::Pass()
{
    const int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::steady_clock::now().time_since_epoch())
                            .count();
    int64_t next = m_i64Next.load();
    // Of several threads that read the same due time, one wins the exchange and the others get
    // false.
    return now >= next && m_i64Next.compare_exchange_strong(next, now + m_i64PeriodMs);
}

} // namespace Vexmira
