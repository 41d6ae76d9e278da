/*
 * Keeps a list of faults behind one mutex and hands them out call by call, each stamped on arrival
 * with the release generation.
 */
#include "CFaultPlan.h"

namespace QuadrelSim
{

void CFaultPlan::Add(const Fault& fault)
{
    // A fault without a count or a function could not match usefully, so it is dropped silently.
    if (fault.count <= 0 || fault.function.empty())
        return;
    std::lock_guard<std::mutex> lock(m_mtxFaults);
    m_listFaults.push_back({fault, m_iReleaseGeneration});
}

std::optional<CFaultPlan::Taken> CFaultPlan::Take(const std::string& function, int32_t userId,
                                                  uint32_t command)
{
    std::lock_guard<std::mutex> lock(m_mtxFaults);
    for (auto it = m_listFaults.begin(); it != m_listFaults.end(); ++it)
    {
        Fault& f = it->fault;
        if (f.function != function || (f.userId != -1 && f.userId != userId) ||
            (f.command != 0 && f.command != command))
            continue;
        if (f.skip > 0)
        {
            // A skipped call is used up here: faults further down the list are not tried for it.
            --f.skip;
            return std::nullopt;
        }
        Taken taken = *it;
        if (--f.count <= 0)
            m_listFaults.erase(it);
        return taken;
    }
    return std::nullopt;
}

void CFaultPlan::Clear()
{
    {
        std::lock_guard<std::mutex> lock(m_mtxFaults);
        m_listFaults.clear();
    }
    ReleaseHangs();
}

} // namespace QuadrelSim
