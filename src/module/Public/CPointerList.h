#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Vexmira
{

// An ordered list of pointers that keeps its first entry in place: most observables have one
// observer and most observers one subject, and a list node per entry cost more than the object.
// Indexes stay valid across push_back (entries never move except by erase).
template <typename T> class CPointerList
{
public:
    CPointerList() = default;
    CPointerList(const CPointerList&) = delete;
    CPointerList& operator=(const CPointerList&) = delete;
    ~CPointerList()
    {
        if (m_capacity > 1)
            delete[] m_pMany;
    }

    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    T*& operator[](std::size_t index) { return Data()[index]; }
    T* operator[](std::size_t index) const { return Data()[index]; }

    void push_back(T* pValue)
    {
        if (m_size == m_capacity)
            Grow();
        Data()[m_size++] = pValue;
    }

    // The index of the first entry equal to pValue, or size().
    std::size_t find(const T* pValue) const
    {
        T* const* pData = Data();
        return static_cast<std::size_t>(std::find(pData, pData + m_size, pValue) - pData);
    }

    void erase(std::size_t index)
    {
        T** pData = Data();
        std::copy(pData + index + 1, pData + m_size, pData + index);
        --m_size;
    }

    // Erases every entry equal to pValue, keeping the order of the rest.
    void remove(const T* pValue)
    {
        T** pData = Data();
        m_size = static_cast<uint32_t>(std::remove(pData, pData + m_size, pValue) - pData);
    }

    std::vector<T*> ToVector() const
    {
        T* const* pData = Data();
        return std::vector<T*>(pData, pData + m_size);
    }

private:
    T** Data() { return m_capacity > 1 ? m_pMany : &m_pOne; }
    T* const* Data() const { return m_capacity > 1 ? m_pMany : &m_pOne; }

    void Grow()
    {
        const uint32_t newCapacity = m_capacity < 4 ? 4 : m_capacity * 2;
        T** pNew = new T*[newCapacity];
        std::copy(Data(), Data() + m_size, pNew);
        if (m_capacity > 1)
            delete[] m_pMany;
        m_pMany = pNew;
        m_capacity = newCapacity;
    }

    union
    {
        T* m_pOne = nullptr;
        T** m_pMany;
    };
    uint32_t m_size = 0;
    uint32_t m_capacity = 1;
};

} // namespace Vexmira
