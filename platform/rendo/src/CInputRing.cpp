/*
 * Keeps bytes in a circular buffer, with one mutex over the storage, head and size. Write appends
 * behind the stored bytes and Read takes from the head, each copying in two pieces where the
 * buffer wraps. Read, Clear and Reset wake whoever is blocked in WaitForRoom.
 */
#include "CInputRing.h"

#include <algorithm>
#include <cstring>

namespace rendo
{

std::unique_ptr<uint8_t[]> CInputRing::Reset(size_t capacity)
{
    // Allocated before the lock is taken, so a failed allocation leaves the ring as it was.
    std::unique_ptr<uint8_t[]> old(capacity ? new uint8_t[capacity] : nullptr);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_data.swap(old);
        m_capacity = capacity;
        m_head = m_size = 0;
        ++m_resets;
    }
    m_room.notify_all();
    return old;
}

bool CInputRing::Write(const uint8_t* data, size_t length)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // At capacity 0 this refuses every non-empty block, so the modulo below never divides by zero.
    if (length > m_capacity - m_size || length == 0)
        return length == 0;
    if (m_size == 0)
        m_since = std::chrono::steady_clock::now();
    const size_t tail = (m_head + m_size) % m_capacity;
    // With capacity 10, head 7 and size 2, tail is 9: a block of 4 puts 1 byte there and 3 at the
    // front.
    const size_t first = std::min(length, m_capacity - tail);
    std::memcpy(m_data.get() + tail, data, first);
    std::memcpy(m_data.get(), data + first, length - first);
    m_size += length;
    return true;
}

size_t CInputRing::Read(uint8_t* out, size_t max, std::chrono::steady_clock::time_point* since)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    const size_t n = std::min(max, m_size);
    if (n == 0)
        return 0;
    if (since)
        *since = m_since;
    const size_t first = std::min(n, m_capacity - m_head);
    std::memcpy(out, m_data.get() + m_head, first);
    std::memcpy(out + first, m_data.get(), n - first);
    m_size -= n;
    // Emptied: the next block starts at the front again, so a stream read as fast as it comes keeps
    // reusing the first few pages (warm in cache) instead of walking through the whole ring.
    m_head = m_size == 0 ? 0 : (m_head + n) % m_capacity;
    lock.unlock();
    m_room.notify_all();
    return n;
}

size_t CInputRing::Buffered() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_size;
}

size_t CInputRing::Free() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_capacity - m_size;
}

void CInputRing::Clear()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_head = m_size = 0;
        ++m_resets;
    }
    m_room.notify_all();
}

bool CInputRing::WaitForRoom(size_t length, std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // A changed count ends the wait even if the ring was refilled before this thread ran again.
    const uint64_t resets = m_resets;
    const auto fits = [&] { return m_capacity > 0 && length <= m_capacity - m_size; };
    m_room.wait_for(lock, timeout, [&] { return fits() || m_resets != resets || m_capacity == 0; });
    // The room is not reserved: another writer may take it first, so a later Write can still be
    // refused.
    return fits();
}

} // namespace rendo
