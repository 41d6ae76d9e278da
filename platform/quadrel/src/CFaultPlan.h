#pragma once
// Faults injected by tests, consumed by the calls they match, in the order they were injected.

#include <quadrel/SimControl.h>

#include <atomic>
#include <list>
#include <mutex>
#include <optional>

namespace QuadrelSim
{

class CFaultPlan
{
public:
    struct Taken
    {
        Fault fault;
        uint64_t releaseGeneration; // a hang ends once ReleaseHangs was called after the fault was added
    };

    void Add(const Fault& fault);
    // The first fault for this call, with its count taken down by one.
    std::optional<Taken> Take(const std::string& function, int32_t userId, uint32_t command = 0);
    void Clear();

    void ReleaseHangs() { ++m_iReleaseGeneration; }
    uint64_t ReleaseGeneration() const { return m_iReleaseGeneration; }

private:
    std::mutex m_mtxFaults;
    std::list<Taken> m_listFaults;
    std::atomic<uint64_t> m_iReleaseGeneration{0};
};

} // namespace QuadrelSim
