#pragma once
// The input buffer of a stream port: writers copy whole blocks or are refused at once; one that must
// not drop waits for room apart.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>

namespace rendo
{

class CInputRing
{
public:
    // Returns the old buffer, for the caller to free where it suits.
    std::unique_ptr<uint8_t[]> Reset(size_t capacity);
    bool Write(const uint8_t* data, size_t length); // all or nothing
    // since: when the oldest of the bytes read was written (the ring's first block after it was empty).
    size_t Read(uint8_t* out, size_t max, std::chrono::steady_clock::time_point* since = nullptr);
    size_t Buffered() const;
    size_t Free() const;
    void Clear();
    // Waits until length bytes fit, the ring is emptied or reset, or timeout passes; true when they fit.
    // A ring without room at all (closed) does not wait.
    bool WaitForRoom(size_t length, std::chrono::milliseconds timeout);

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_room; // bytes were read, or the ring was emptied or reset
    uint64_t m_resets = 0;
    std::unique_ptr<uint8_t[]> m_data; // not zeroed: only written bytes are read
    size_t m_capacity = 0;
    size_t m_head = 0; // next byte to read
    size_t m_size = 0;
    std::chrono::steady_clock::time_point m_since; // first write into the empty ring
};

} // namespace rendo
