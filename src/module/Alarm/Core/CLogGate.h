#pragma once

#include <atomic>
#include <cstdint>

namespace Vexmira
{

// Lets one log line of a kind through per period, so that a flood of the same fault from a device
// cannot fill the log.
class CLogGate
{
public:
    explicit CLogGate(int64_t periodMs = 10000) : m_i64PeriodMs(periodMs) {}

    // True when the line may be written now.
    bool Pass();

private:
    const int64_t m_i64PeriodMs;
    std::atomic<int64_t> m_i64Next{0};
};

} // namespace Vexmira
