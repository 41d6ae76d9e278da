#pragma once

#include "kolt/Kolt.h"

#include <memory>

namespace Vexmira
{

// Process-wide object created on first use and destroyed at exit. The function-local statics make
// the creation mutex die before the holder, and later-created singletons die first.
template <typename T>
class CSingleton
{
public:
    static T* GetInstance()
    {
        static std::unique_ptr<T> s_holder;
        static KOLT_Mutex s_mutex;
        T* p = s_holder.get();
        if (p)
            return p;
        KOLT_Guard guard(s_mutex);
        if (!s_holder)
            s_holder.reset(new T());
        return s_holder.get();
    }

protected:
    CSingleton() = default;
    ~CSingleton() = default;
};

} // namespace Vexmira
