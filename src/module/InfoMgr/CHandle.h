#pragma once

#include <exception>
#include <memory>
#include <string>

#include <kolt/Kolt.h>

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
template <typename T> class CHandle
{
public:
    // A strong reference for the length of a call: h->Foo() keeps the object alive to the end of the
    // statement. Keep a pin (from Pin()) instead of a raw pointer where one statement is not enough.
    class CPin
    {
    public:
        T* operator->() const noexcept { return m_pObject.get(); }
        T& operator*() const noexcept { return *m_pObject; }
        T* get() const noexcept { return m_pObject.get(); }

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
                KOLT_Guard guard(m_mutex);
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
                KOLT_Guard guard(m_mutex);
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
        KOLT_Mutex m_mutex;
        std::weak_ptr<T> m_pObject;
        bool m_bObserve = false;
    };

    CHandle() : m_pLink(std::make_shared<CLink>()) {}
    CHandle(std::shared_ptr<T> pObject, bool bObserve)
        : m_pLink(std::make_shared<CLink>(std::move(pObject), bObserve))
    {
    }
    // A second link to a pinned object: not equal to the handles it was pinned through.
    CHandle(const CPin& pinObject, bool bObserve) : CHandle(pinObject.m_pObject, bObserve) {}
    CHandle(const CHandle& other) : m_pLink(other.m_pLink) {}
    CHandle& operator=(const CHandle& other)
    {
        KOLT_Guard guard(m_mutex);
        m_pLink = other.m_pLink;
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

    bool IsEmpty() const
    {
        KOLT_Guard guard(m_mutex);
        KOLT_Guard linkGuard(m_pLink->m_mutex);
        return m_pLink->m_bEmpty || m_pLink->m_pObject.expired();
    }

    CObservable* GetLink() const
    {
        KOLT_Guard guard(m_mutex);
        return m_pLink.get();
    }

    // Retargets or empties every copy, since the link is shared.
    void SetObject(std::shared_ptr<T> pObject, bool bObserve)
    {
        KOLT_Guard guard(m_mutex);
        if (pObject == nullptr)
        {
            KOLT_Guard linkGuard(m_pLink->m_mutex);
            m_pLink->m_bEmpty = true;
        }
        m_pLink->SetObject(std::move(pObject), bObserve);
    }

    // Identity of the shared link only: no lock, and the object is not looked at, so an emptied
    // handle still equals its copies and keeps its place in an ordered map.
    friend bool operator==(const CHandle& left, const CHandle& right)
    {
        return left.m_pLink == right.m_pLink;
    }
    friend bool operator<(const CHandle& left, const CHandle& right)
    {
        return left.m_pLink.owner_before(right.m_pLink);
    }

private:
    friend class CHandleOwner<T>;

    // Null when the handle is empty.
    std::shared_ptr<T> Lock() const
    {
        KOLT_Guard guard(m_mutex);
        KOLT_Guard linkGuard(m_pLink->m_mutex);
        return m_pLink->m_bEmpty ? nullptr : m_pLink->m_pObject.lock();
    }

    std::shared_ptr<CLink> m_pLink;
    mutable KOLT_Mutex m_mutex;
};

} // namespace Vexmira
