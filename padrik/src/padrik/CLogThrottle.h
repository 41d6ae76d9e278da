#pragma once

#include <atomic>
#include <cstdint>

// Lets a repeated debug line through at most once per interval.
class CLogThrottle
{
public:
    explicit CLogThrottle(uint64_t intervalMs) : m_intervalMs(intervalMs) {}
    bool Allow();

private:
    const uint64_t m_intervalMs;
    std::atomic<uint64_t> m_nextMs{0};
};
