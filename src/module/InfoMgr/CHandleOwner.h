#pragma once

#include "CHandle.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Vexmira
{

// Holds the strong references of the objects one owner (a manager, or an object for its parts)
// creates; the handles it gives out see them weakly. Destroy is the one way an object leaves the
// model: every copy of its handle turns empty at once, and the object is freed when the last call
// in flight through a handle returns.
template <typename T> class CHandleOwner
{
public:
    CHandleOwner() = default;
    CHandleOwner(const CHandleOwner&) = delete;
    CHandleOwner& operator=(const CHandleOwner&) = delete;
    // Objects never destroyed go with the owner; their handles turn empty without a notice.
    ~CHandleOwner() = default;

    // The first handle of a new object, observing it.
    template <typename... Args> CHandle<T> Create(Args&&... args)
    {
        std::shared_ptr<T> pObject = std::make_shared<T>(std::forward<Args>(args)...);
        CHandle<T> hObject(pObject, true);
        std::lock_guard lock(m_mutex);
        m_vecObjects.push_back(std::move(pObject));
        return hObject;
    }

    // Empties the link (its observers get their last notice, seeing the handle empty), then lets the
    // object go. An empty handle is left alone. An observer's failure is passed on once the object
    // has been let go.
    void Destroy(CHandle<T>& hObject)
    {
        const std::shared_ptr<T> pPinned = hObject.Lock();
        if (pPinned == nullptr)
        {
            return;
        }
        const CRelease release{*this, pPinned.get()};
        hObject.SetObject(nullptr, true);
    }

    // Destroy for each, in order; the first observer failure is passed on after all are gone.
    void DestroyAll(std::vector<CHandle<T>>& vecObjects)
    {
        std::exception_ptr pFailure;
        for (CHandle<T>& hObject : vecObjects)
        {
            try
            {
                Destroy(hObject);
            }
            catch (...)
            {
                if (!pFailure)
                {
                    pFailure = std::current_exception();
                }
            }
        }
        if (pFailure)
        {
            std::rethrow_exception(pFailure);
        }
    }

private:
    // Drops the owner's reference also when emptying the link throws.
    struct CRelease
    {
        CHandleOwner& m_owner;
        const T* m_pObject;
        ~CRelease() { m_owner.Release(m_pObject); }
    };

    // The caller still pins the object, so it is never freed under the lock.
    void Release(const T* pObject)
    {
        std::lock_guard lock(m_mutex);
        const auto it = std::find_if(m_vecObjects.begin(), m_vecObjects.end(),
                                     [pObject](const std::shared_ptr<T>& p) { return p.get() == pObject; });
        if (it != m_vecObjects.end())
        {
            *it = std::move(m_vecObjects.back());
            m_vecObjects.pop_back();
        }
    }

    std::mutex m_mutex;
    std::vector<std::shared_ptr<T>> m_vecObjects;
};

} // namespace Vexmira
