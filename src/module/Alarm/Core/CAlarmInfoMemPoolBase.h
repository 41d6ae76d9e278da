#pragma once

#include <kolt/Kolt.h>

#include <boost/pool/pool.hpp>

#include <cstddef>

#include <memory>
#include <new>
#include <utility>

namespace Vexmira
{

// The pool of one concrete alarm-info class T (T derives from CAlarmInfoMemPoolBase<T>). Alarms
// arrive in bursts, so objects are drawn from blocks that start at 32 objects and double, and
// released chunks are reused in constant time; block memory is never given back, and the pool outlives
// every static holder of an alarm.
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
            Pool().free(static_cast<T*>(chunk));
            throw;
        }
    }

    // A raw chunk of T's pool; std::bad_alloc when the pool cannot grow.
    static void* Alloc()
    {
        void* chunk = nullptr;
        {
            KOLT_Guard guard(s_mutex);
            chunk = Pool().malloc();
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
        Pool().free(p);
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
            Pool().free(static_cast<T*>(chunk));
            throw;
        }
    }

public:
    // Objects the pool's next block will hold: 32 until the first block is taken, then doubling.
    static std::size_t NextBlockSize()
    {
        KOLT_Guard guard(s_mutex);
        return Pool().get_next_size();
    }

private:
    static boost::pool<>& Pool()
    {
        // Never destroyed: an alarm held by another static object may go back to it at exit.
        static boost::pool<>* s_pPool = new boost::pool<>(sizeof(T), 32, 0);
        return *s_pPool;
    }

    inline static KOLT_Mutex s_mutex;
};

} // namespace Vexmira
