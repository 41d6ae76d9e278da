#pragma once

#include <kolt/Kolt.h>

#include <boost/pool/object_pool.hpp>

#include <memory>
#include <new>
#include <utility>

namespace Vexmira
{

// The pool of one concrete alarm-info class T (T derives from CAlarmInfoMemPoolBase<T>). Alarms
// arrive in bursts, so objects are drawn from blocks that start at 32 objects and double, and
// released chunks are reused; block memory goes back to the heap only when the pool ends at exit.
template <typename T> class CAlarmInfoMemPoolBase
{
public:
    template <typename... Args> static T* Create(Args&&... args)
    {
        void* chunk = Alloc();
        try
        {
            return ::new (chunk) T(std::forward<Args>(args)...);
        }
        catch (...)
        {
            KOLT_Guard guard(s_mutex);
            s_pool.free(static_cast<T*>(chunk));
            throw;
        }
    }

    // A raw chunk of T's pool; std::bad_alloc when the pool cannot grow.
    static void* Alloc()
    {
        void* chunk = nullptr;
        {
            KOLT_Guard guard(s_mutex);
            chunk = s_pool.malloc();
        }
        if (!chunk)
            throw std::bad_alloc();
        return chunk;
    }

    // Destroys the object and gives its chunk back; false for null. The deleter of every shared
    // pointer to a T.
    static bool Destroy(T* p)
    {
        if (!p)
            return false;
        KOLT_Guard guard(s_mutex);
        p->~T();
        s_pool.free(p);
        return true;
    }

protected:
    // The body of T's Clone: a copy in a new chunk of the same pool.
    static T* CloneObject(const T& source)
    {
        void* chunk = Alloc();
        try
        {
            return ::new (chunk) T(source);
        }
        catch (...)
        {
            KOLT_Guard guard(s_mutex);
            s_pool.free(static_cast<T*>(chunk));
            throw;
        }
    }

private:
    inline static KOLT_Mutex s_mutex;
    inline static boost::object_pool<T> s_pool{32, 0};
};

} // namespace Vexmira
