#pragma once

#include "Public/TsanSync.h"

#include <QCoreApplication>
#include <QEvent>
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

} // namespace Vexmira
