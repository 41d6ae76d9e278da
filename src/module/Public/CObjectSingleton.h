#pragma once

#include "Public/VxAssert.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>

class QObject;

// Qt object created once by the application object, in the GUI thread, with a parent that owns it;
// the getter only hands it out, and hands out null again once the object is gone.
template <typename T> class CObjectSingleton
{
public:
    // A second call is a caller's fault: it is logged and hands back the object that exists.
    static T* CreateInstance(QObject* parent)
    {
        const QCoreApplication* pApp = QCoreApplication::instance();
        VX_ASSERT(pApp == nullptr || QThread::currentThread() == pApp->thread(), (void)0);
        T* pExisting = s_pInstance.load();
        VX_ASSERT(pExisting == nullptr, return pExisting);
        T* pNew = new T(parent);
        s_pBase.store(static_cast<CObjectSingleton*>(pNew));
        s_pInstance.store(pNew);
        return pNew;
    }
    static T* GetInstance() { return s_pInstance.load(); }

protected:
    CObjectSingleton() = default;
    ~CObjectSingleton()
    {
        CObjectSingleton* pSelf = this;
        if (s_pBase.compare_exchange_strong(pSelf, nullptr))
            s_pInstance.store(nullptr);
    }

private:
    static inline std::atomic<T*> s_pInstance{nullptr};
    static inline std::atomic<CObjectSingleton*> s_pBase{nullptr};
};
