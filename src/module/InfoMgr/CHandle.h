#pragma once

#include <exception>
#include <memory>
#include <mutex>
#include <string>

#include <kolt/Kolt.h>

#include "Public/CCompactMutex.h"
#include "Public/CObservable.h"
#include "Public/CObserver.h"

namespace Vexmira
{

template <typename T> class CHandleOwner;

// Thrown when an empty handle is dereferenced; callers catch this and treat the object as gone.
class CHandleException : public std::exception
{
public:
    explicit CHandleException(std::string strMessage);
    ~CHandleException() override;
    const char* what() const noexcept override;

private:
    std::string m_strMessage;
};

// One kind per handled type, so a catch can tell which handle was empty.
template <typename T> class CGeneralHandleException : public CHandleException
{
public:
    using CHandleException::CHandleException;
};

// Copyable reference to a model object owned by its CHandleOwner. All copies share one link, which
// sees the object weakly: when the owner empties the link, every copy turns empty at once and throws
// on dereference. A call through the handle pins the object, so an object removed meanwhile is freed
// only when the last call in flight returns.
// A default handle makes its link only when something could tell links apart (a copy, an
// observer, SetObject, a comparison): most such handles stay empty for their whole life.
template <typename T> class CHandle
{
public:
    // A strong reference for the length of a call: h->Foo() keeps the object alive to the end of the
    // statement. Keep a pin (from Pin()) instead of a raw pointer where one statement is not enough.
    // Only a pin from TryPin() can be empty; test it first.
    class CPin
    {
    public:
        T* operator->() const noexcept { return m_pObject.get(); }
        T& operator*() const noexcept { return *m_pObject; }
        T* get() const noexcept { return m_pObject.get(); }
        explicit operator bool() const noexcept { return m_pObject != nullptr; }

    private:
        friend class CHandle;
        explicit CPin(std::shared_ptr<T> pObject) : m_pObject(std::move(pObject)) {}

        std::shared_ptr<T> m_pObject;
    };

    // Observes the object on behalf of every copy, so observers attached here also learn when the
    // object goes away.
    class CLink : public CObservable, public CObserver
    {
    public:
        CLink() = default;
        CLink(std::shared_ptr<T> pObject, bool bObserve) { SetObject(std::move(pObject), bObserve); }
        CLink(const CLink&) = delete;
        CLink& operator=(const CLink&) = delete;
        // The object may be notifying on another thread while the last handle goes.
        ~CLink() override { DetachAll(); }

        void SetObject(std::shared_ptr<T> pObject, bool bObserve)
        {
            // Held to the end, so the old object cannot go while the link detaches from it.
            std::shared_ptr<T> pOld;
            bool bSame = false;
            bool bOldObserve = false;
            {
                std::lock_guard guard(m_mutex);
                pOld = m_pObject.lock();
                bOldObserve = m_bObserve;
                // Compared by owner, so an object that has already gone differs from a null one.
                bSame = !m_pObject.owner_before(pObject) && !pObject.owner_before(m_pObject);
            }
            if (bSame && bObserve == bOldObserve)
            {
                return;
            }
            if (pOld != nullptr && bOldObserve)
            {
                CObserver::Detach(AsObservable(pOld.get()));
            }
            {
                std::lock_guard guard(m_mutex);
                m_pObject = pObject;
                m_bObserve = bObserve;
                if (pObject != nullptr)
                {
                    m_bEmpty = false;
                }
            }
            if (pObject != nullptr && bObserve)
            {
                CObserver::Attach(AsObservable(pObject.get()));
            }
            NotifyObservers();
        }

        void Update() override { NotifyObservers(); }

    private:
        friend class CHandle;

        static CObservable* AsObservable(T* pObject) { return pObject; }

        bool m_bEmpty = true;
        bool m_bObserve = false;
        CCompactRecursiveMutex m_mutex;
        std::weak_ptr<T> m_pObject;
    };

    CHandle() = default;
    CHandle(std::shared_ptr<T> pObject, bool bObserve)
        : m_pLink(std::make_shared<CLink>(std::move(pObject), bObserve))
    {
    }
    // A second link to a pinned object: not equal to the handles it was pinned through.
    CHandle(const CPin& pinObject, bool bObserve) : CHandle(pinObject.m_pObject, bObserve) {}
    CHandle(const CHandle& other) : m_pLink(other.SharedLink()) {}
    CHandle& operator=(const CHandle& other)
    {
        std::shared_ptr<CLink> pLink = other.SharedLink();
        {
            std::lock_guard guard(m_mutex);
            m_pLink.swap(pLink);
        }
        // The old link may go with its last copy here; its end locks its observers, so not under ours.
        return *this;
    }
    ~CHandle() = default;

    CPin operator->() const { return Pin(); }

    // The object pinned for as long as the pin lives; throws when the handle is empty.
    CPin Pin() const
    {
        std::shared_ptr<T> pObject = Lock();
        if (pObject == nullptr)
        {
            throw CGeneralHandleException<T>("empty Handle cannot be dereferenced");
        }
        return CPin(std::move(pObject));
    }

    // As Pin(), but an empty handle gives an empty pin: for callers to which an object deleted meanwhile
    // is a normal outcome, not an error.
    //     if (const auto pStream = hStream.TryPin())
    //         pStream->GetInfo(info);
    CPin TryPin() const { return CPin(Lock()); }

    bool IsEmpty() const
    {
        std::lock_guard guard(m_mutex);
        if (m_pLink == nullptr)
        {
            return true;
        }
        std::lock_guard linkGuard(m_pLink->m_mutex);
        return m_pLink->m_bEmpty || m_pLink->m_pObject.expired();
    }

    CObservable* GetLink() const
    {
        std::lock_guard guard(m_mutex);
        return &LinkLocked();
    }

    // Retargets or empties every copy, since the link is shared.
    void SetObject(std::shared_ptr<T> pObject, bool bObserve)
    {
        std::lock_guard guard(m_mutex);
        CLink& link = LinkLocked();
        if (pObject == nullptr)
        {
            std::lock_guard linkGuard(link.m_mutex);
            link.m_bEmpty = true;
        }
        link.SetObject(std::move(pObject), bObserve);
    }

    // Identity of the shared link only: the object is not looked at, so an emptied handle still
    // equals its copies and keeps its place in an ordered map.
    friend bool operator==(const CHandle& left, const CHandle& right)
    {
        return &left == &right || left.SharedLink() == right.SharedLink();
    }
    friend bool operator<(const CHandle& left, const CHandle& right)
    {
        return &left != &right && left.SharedLink().owner_before(right.SharedLink());
    }

private:
    friend class CHandleOwner<T>;

    // Null when the handle is empty.
    std::shared_ptr<T> Lock() const
    {
        std::lock_guard guard(m_mutex);
        if (m_pLink == nullptr)
        {
            return nullptr;
        }
        std::lock_guard linkGuard(m_pLink->m_mutex);
        return m_pLink->m_bEmpty ? nullptr : m_pLink->m_pObject.lock();
    }

    // Entered with m_mutex held.
    CLink& LinkLocked() const
    {
        if (m_pLink == nullptr)
        {
            m_pLink = std::make_shared<CLink>();
        }
        return *m_pLink;
    }

    std::shared_ptr<CLink> SharedLink() const
    {
        std::lock_guard guard(m_mutex);
        LinkLocked();
        return m_pLink;
    }

    // Null until the link is first needed.
    mutable std::shared_ptr<CLink> m_pLink;
    mutable CCompactRecursiveMutex m_mutex;
};

} // namespace Vexmira
