#pragma once

#include "Public/TsanSync.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QThread>
#include <QThreadPool>

#include <functional>
#include <utility>

namespace Vexmira
{

// The pool hands the task to its thread under a lock of Qt's that the thread checker cannot see; the
// task takes this mark before it reads anything it was given.
inline const char g_cPoolHandOff = 0;

template <class Task> void StartOnPool(QThreadPool* pPool, Task&& task)
{
    // The mark follows the task's construction, so everything the task holds is covered.
    std::function<void()> run = [task = std::forward<Task>(task)]() mutable
    {
        TsanAcquire(&g_cPoolHandOff);
        task();
    };
    TsanRelease(&g_cPoolHandOff);
    pPool->start(std::move(run));
}

// Posts an event built on a worker; the receiver calls TakeHandedEvent first in its handler, before it
// reads the event (Qt's event queue orders the two under a lock the thread checker cannot see).
inline void PostHandedEvent(QObject* pReceiver, QEvent* pEvent)
{
    TsanRelease(pEvent);
    QCoreApplication::postEvent(pReceiver, pEvent);
}

inline void TakeHandedEvent(const QEvent* pEvent)
{
    TsanAcquire(pEvent);
}

// Qt joins a thread out of the checker's sight. MarkThreadEnd has the thread mark its end on its own
// finished signal (after everything it did, the signal's own reads of the object included); WaitJoined
// waits for the thread and takes the mark.
inline void MarkThreadEnd(QThread* pThread)
{
    QObject::connect(
        pThread, &QThread::finished, pThread, [pThread] { TsanRelease(pThread); }, Qt::DirectConnection);
}

inline void WaitJoined(QThread* pThread)
{
    pThread->wait();
    TsanAcquire(pThread);
}

// A call a worker hands to the GUI thread. Qt's own queued calls build their functor inside Qt's
// templates after any mark the caller could set, so the checker takes the functor's contents as
// raced; this event is complete before it is marked and posted.
class CHandedCall : public QEvent
{
public:
    static QEvent::Type EventType()
    {
        static const QEvent::Type type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }
    CHandedCall(QObject* pContext, std::function<void()> fn)
        : QEvent(EventType()), m_pContext(pContext), m_fn(std::move(fn))
    {
    }
    // An event still queued when the application ends is deleted by Qt on the GUI thread without being
    // handled: the mark of its posting is taken here too.
    ~CHandedCall() override { TakeHandedEvent(this); }
    // Runs unless the context has gone meanwhile.
    void Run()
    {
        if (m_pContext)
            m_fn();
    }

private:
    QPointer<QObject> m_pContext;
    std::function<void()> m_fn;
};

class CHandedCallReceiver : public QObject
{
public:
    bool event(QEvent* pEvent) override
    {
        // First: even the event's type was written by the posting thread.
        TakeHandedEvent(pEvent);
        if (pEvent->type() != CHandedCall::EventType())
            return QObject::event(pEvent);
        static_cast<CHandedCall*>(pEvent)->Run();
        return true;
    }
};

// The receiver of handed calls, on the application's thread; it lives as long as the process.
inline QObject* HandedCallReceiver()
{
    static QObject* const pReceiver = []
    {
        QObject* p = new CHandedCallReceiver;
        p->moveToThread(QCoreApplication::instance()->thread());
        return p;
    }();
    return pReceiver;
}

// Runs fn on the GUI thread, after the calls handed before it, unless pContext (an object of the GUI
// thread) has been deleted by then.
inline void InvokeHanded(QObject* pContext, std::function<void()> fn)
{
    QCoreApplication* pApp = QCoreApplication::instance();
    if (!pApp || pContext->thread() != pApp->thread())
    {
        QMetaObject::invokeMethod(pContext, std::move(fn), Qt::QueuedConnection);
        return;
    }
    PostHandedEvent(HandedCallReceiver(), new CHandedCall(pContext, std::move(fn)));
}

} // namespace Vexmira
