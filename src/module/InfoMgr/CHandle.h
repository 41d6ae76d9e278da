#pragma once

#include <exception>
#include <memory>
#include <string>

#include <kolt/Kolt.h>

#include "Public/CObservable.h"
#include "Public/CObserver.h"

namespace Vexmira
{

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

// Copyable reference to a model object owned by its manager. All copies share one link; when the
// manager empties the link, every copy turns empty at once and throws on dereference instead of
// touching freed memory. The handle never extends the object's lifetime.
template <typename T> class CHandle
{
public:
    // Observes the object on behalf of every copy, so observers attached here also learn when the
    // object goes away.
    class CLink : public CObservable, public CObserver
    {
    public:
        CLink() = default;
        CLink(T* pObject, bool bObserve) { SetObject(pObject, bObserve); }
        CLink(const CLink&) = delete;
        CLink& operator=(const CLink&) = delete;
        // The object may be notifying on another thread while the last handle goes.
        ~CLink() override { DetachAll(); }

        void SetObject(T* pObject, bool bObserve)
        {
            T* pOld = nullptr;
            bool bOldObserve = false;
            {
                KOLT_Guard guard(m_mutex);
                pOld = m_pObject;
                bOldObserve = m_bObserve;
            }
            if (pObject == pOld && bObserve == bOldObserve)
            {
                return;
            }
            if (pOld != nullptr && bOldObserve)
            {
                CObserver::Detach(AsObservable(pOld));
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
                CObserver::Attach(AsObservable(pObject));
            }
            NotifyObservers();
        }

        void Update() override { NotifyObservers(); }

    private:
        friend class CHandle;

        static CObservable* AsObservable(T* pObject) { return pObject; }

        bool m_bEmpty = true;
        KOLT_Mutex m_mutex;
        T* m_pObject = nullptr;
        bool m_bObserve = false;
    };

    CHandle() : m_pLink(std::make_shared<CLink>()) {}
    CHandle(T* pObject, bool bObserve) : m_pLink(std::make_shared<CLink>(pObject, bObserve)) {}
    CHandle(const CHandle& other) : m_pLink(other.m_pLink) {}
    CHandle& operator=(const CHandle& other)
    {
        KOLT_Guard guard(m_mutex);
        m_pLink = other.m_pLink;
        return *this;
    }
    ~CHandle() = default;

    T* operator->() const
    {
        KOLT_Guard guard(m_mutex);
        KOLT_Guard linkGuard(m_pLink->m_mutex);
        if (IsEmpty())
        {
            throw CGeneralHandleException<T>("empty Handle cannot be dereferenced");
        }
        return m_pLink->m_pObject;
    }

    bool IsEmpty() const
    {
        KOLT_Guard guard(m_mutex);
        KOLT_Guard linkGuard(m_pLink->m_mutex);
        return m_pLink->m_bEmpty || m_pLink->m_pObject == nullptr;
    }

    CObservable* GetLink() const
    {
        KOLT_Guard guard(m_mutex);
        return m_pLink.get();
    }

    // Retargets or empties every copy, since the link is shared.
    void SetObject(T* pObject, bool bObserve)
    {
        KOLT_Guard guard(m_mutex);
        if (pObject == nullptr)
        {
            KOLT_Guard linkGuard(m_pLink->m_mutex);
            m_pLink->m_bEmpty = true;
        }
        m_pLink->SetObject(pObject, bObserve);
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
    std::shared_ptr<CLink> m_pLink;
    mutable KOLT_Mutex m_mutex;
};

} // namespace Vexmira
