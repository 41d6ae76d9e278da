/*
 * Implements a lock on one 32-bit word that sleeps in the kernel through a futex, and a re-entrant
 * lock built on it. Without contention, locking and unlocking are each one atomic operation and no
 * system call. A thread that finds the word taken sets it to 2 before sleeping, and the unlock
 * that reads back 2 wakes one sleeper.
 */
#include "CCompactMutex.h"

#include "TsanSync.h"

#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>

#if defined(VX_TSAN_ANNOTATIONS)
#define VX_TSAN_MUTEX(call) call
#else
#define VX_TSAN_MUTEX(call)
#endif

namespace Vexmira
{

// The futex calls pass the kernel the atomic's own address, so it must be a plain word.
static_assert(std::atomic<uint32_t>::is_always_lock_free);

namespace
{

// Never 0: 0 marks a free recursive lock.
uint32_t ThreadTag() noexcept
{
    static thread_local const uint32_t tag = static_cast<uint32_t>(gettid());
    return tag;
}

} // namespace

CCompactMutex::CCompactMutex() noexcept
{
    VX_TSAN_MUTEX(__tsan_mutex_create(this, 0));
}

CCompactMutex::~CCompactMutex()
{
    VX_TSAN_MUTEX(__tsan_mutex_destroy(this, 0));
}

void CCompactMutex::lock() noexcept
{
    VX_TSAN_MUTEX(__tsan_mutex_pre_lock(this, 0));
    uint32_t expected = 0;
    if (!m_state.compare_exchange_strong(expected, 1, std::memory_order_acquire, std::memory_order_relaxed))
        LockContended();
    VX_TSAN_MUTEX(__tsan_mutex_post_lock(this, 0, 0));
}

bool CCompactMutex::try_lock() noexcept
{
    VX_TSAN_MUTEX(__tsan_mutex_pre_lock(this, __tsan_mutex_try_lock));
    uint32_t expected = 0;
    const bool bLocked =
        m_state.compare_exchange_strong(expected, 1, std::memory_order_acquire, std::memory_order_relaxed);
    VX_TSAN_MUTEX(__tsan_mutex_post_lock(
        this, __tsan_mutex_try_lock | (bLocked ? 0 : __tsan_mutex_try_lock_failed), 0));
    return bLocked;
}

void CCompactMutex::unlock() noexcept
{
    VX_TSAN_MUTEX(__tsan_mutex_pre_unlock(this, 0));
    // A holds 1, B swaps in 2 and sleeps; A reads back 2 and wakes B, whose next swap returns 0.
    if (m_state.exchange(0, std::memory_order_release) == 2)
        WakeOne();
    VX_TSAN_MUTEX(__tsan_mutex_post_unlock(this, 0));
}

void CCompactMutex::LockContended() noexcept
{
    // Whoever takes the lock here marks it contended, so its unlock wakes the next sleeper.
    while (m_state.exchange(2, std::memory_order_acquire) != 0)
    {
        // Sleeps only while the word still reads 2, so an unlock just before this call is not
        // missed; an early return merely repeats the swap.
        syscall(SYS_futex, reinterpret_cast<uint32_t*>(&m_state), FUTEX_WAIT_PRIVATE, 2U, nullptr, nullptr,
                0);
    }
}

void CCompactMutex::WakeOne() noexcept
{
    syscall(SYS_futex, reinterpret_cast<uint32_t*>(&m_state), FUTEX_WAKE_PRIVATE, 1, nullptr, nullptr, 0);
}

void CCompactRecursiveMutex::lock() noexcept
{
    const uint32_t self = ThreadTag();
    // Only this thread stores its own tag, so a match proves it holds the lock.
    if (m_owner.load(std::memory_order_relaxed) == self)
    {
        ++m_count;
        return;
    }
    m_lock.lock();
    m_owner.store(self, std::memory_order_relaxed);
    m_count = 1;
}

bool CCompactRecursiveMutex::try_lock() noexcept
{
    const uint32_t self = ThreadTag();
    if (m_owner.load(std::memory_order_relaxed) == self)
    {
        ++m_count;
        return true;
    }
    if (!m_lock.try_lock())
        return false;
    m_owner.store(self, std::memory_order_relaxed);
    m_count = 1;
    return true;
}

void CCompactRecursiveMutex::unlock() noexcept
{
    if (--m_count == 0)
    {
        // Cleared before the release; afterwards it could wipe the next owner's tag.
        m_owner.store(0, std::memory_order_relaxed);
        m_lock.unlock();
    }
}

} // namespace Vexmira
