#pragma once
// The input buffer of a stream port: writers copy whole blocks or are refused, never wait.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>

namespace rendo
{

class CInputRing
{
public:
    void Reset(size_t capacity);
    bool Write(const uint8_t* data, size_t length); // all or nothing
    size_t Read(uint8_t* out, size_t max);
    size_t Buffered() const;
    size_t Free() const;
    void Clear();

private:
    mutable std::mutex m_mutex;
    std::unique_ptr<uint8_t[]> m_data; // not zeroed: only written bytes are read
    size_t m_capacity = 0;
    size_t m_head = 0; // next byte to read
    size_t m_size = 0;
};

} // namespace rendo
