#pragma once

#include <kolt/Kolt.h>

#include <atomic>

namespace Vexmira
{

// Process-wide object created on first use and destroyed at exit. The function-local statics make
// the creation mutex die before the holder, and later-created singletons die first.
template <typename T> class CSingleton
{
public:
    static T* GetInstance()
    {
        static CHolder s_holder;
        static KOLT_Mutex s_mutex;
        T* p = s_holder.m_pInstance.load(std::memory_order_acquire);
        if (p)
            return p;
        KOLT_Guard guard(s_mutex);
        p = s_holder.m_pInstance.load(std::memory_order_relaxed);
        if (!p)
        {
            // A throwing constructor frees the memory and leaves the holder empty for the next try.
            p = new T();
            s_holder.m_pInstance.store(p, std::memory_order_release);
        }
        return p;
    }

protected:
    CSingleton() = default;
    ~CSingleton() = default;

private:
    // Owns the instance; the pointer is atomic because the first test runs without the mutex.
    struct CHolder
    {
        std::atomic<T*> m_pInstance{nullptr};
        ~CHolder() { delete m_pInstance.exchange(nullptr); }
    };
};

} // namespace Vexmira
