/*
 * Limits log output without a lock: of the threads racing on an expired time, the one whose
 * exchange succeeds gets true, and the others test again against the new time.
 */
#include <padrik/CLogThrottle.h>

#include <kolt/Kolt.h>

bool CLogThrottle::Allow()
{
    const uint64_t now = KOLT_GetTimeTick64();
    uint64_t next = m_nextMs.load();
    while (now >= next)
    {
        if (m_nextMs.compare_exchange_weak(next, now + m_intervalMs))
            return true;
    }
    return false;
}
