#pragma once

#include <atomic>

namespace Vexmira
{

// A field that one thread sets while observers on other threads read it. Copies take the current value,
// so the classes holding one stay copyable.
template <typename T> class CAtomicValue
{
public:
    CAtomicValue() = default;
    CAtomicValue(T value) : m_value(value) {}
    CAtomicValue(const CAtomicValue& other) : m_value(other.Get()) {}
    CAtomicValue& operator=(const CAtomicValue& other)
    {
        Set(other.Get());
        return *this;
    }

    T Get() const { return m_value.load(std::memory_order_acquire); }
    void Set(T value) { m_value.store(value, std::memory_order_release); }

private:
    std::atomic<T> m_value{};
};

} // namespace Vexmira
