#pragma once

#include <atomic>
#include <cstdint>

namespace Vexmira
{

// Locks for objects that exist by the thousand (observables, observers, handles, channels): a
// pthread mutex takes 40 bytes, these take 4 and 12. No spinning: waiters sleep on a futex.
// Same interface as std::mutex, so std::lock_guard and std::unique_lock work.
class CCompactMutex
{
public:
    CCompactMutex() noexcept;
    ~CCompactMutex();
    CCompactMutex(const CCompactMutex&) = delete;
    CCompactMutex& operator=(const CCompactMutex&) = delete;

    void lock() noexcept;
    bool try_lock() noexcept;
    void unlock() noexcept;

private:
    void LockContended() noexcept;
    void WakeOne() noexcept;

    // 0 free, 1 held, 2 held and a thread may be sleeping on it.
    std::atomic<uint32_t> m_state{0};
};

// Re-entrant: the owning thread may lock again and unlocks as often as it locked.
class CCompactRecursiveMutex
{
public:
    CCompactRecursiveMutex() noexcept = default;
    CCompactRecursiveMutex(const CCompactRecursiveMutex&) = delete;
    CCompactRecursiveMutex& operator=(const CCompactRecursiveMutex&) = delete;

    void lock() noexcept;
    bool try_lock() noexcept;
    void unlock() noexcept;

private:
    CCompactMutex m_lock;
    // Read by other threads only to learn they are not the owner, so relaxed is enough.
    std::atomic<uint32_t> m_owner{0};
    uint32_t m_count = 0;
};

static_assert(sizeof(CCompactMutex) == 4 && sizeof(CCompactRecursiveMutex) == 12);

} // namespace Vexmira
