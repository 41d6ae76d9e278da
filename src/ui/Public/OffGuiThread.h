#pragma once
// The one way the UI runs work off the GUI thread, in two forms:
//  - RunBehindWaitDialog: the user waits on the modal wait dialog while a worker runs; the result is
//    returned on the GUI thread once the worker has ended.
//  - RunInBackground: the work runs on a pool thread and its result is delivered on the GUI thread
//    unless the returned CBackgroundJob has gone or was cancelled meanwhile.
// Both hand over through marks the thread checker sees. A worker class of its own is kept only where
// the system names one.

#include "Public/CBackgroundJob.h"
#include "Public/HandOff.h"

#include <QString>
#include <QThread>
#include <QThreadPool>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>

class QWidget;

struct WaitDialogOptions;
// Shows the wait dialog while the thread (started from inside its loop) runs; false when cancelled.
bool WaitBehindDialog(QWidget* pParent, const WaitDialogOptions& options, QThread* pThread);
// Shows the wait dialog while a worker thread the system names runs; start() starts it from inside the
// dialog's loop. True when the thread ended; on Cancel false at once, the thread left to end on its own:
// the caller tells it to stop and drops what it still sends.
bool WaitBehindDialog(QWidget* pParent, const WaitDialogOptions& options, QThread& thread,
                      const std::function<void()>& start);

struct WaitDialogOptions
{
    QString strTitle;
    bool bCancelAllowed = false;
    // A dialog shown before or without a main window: a splash-screen window with no parent.
    bool bSplash = false;
    QString strMovie = QStringLiteral(":/images/Loading.gif");
};

// Runs the thread (a worker class the system names) behind the wait dialog: true when it ended, false
// when the user cancelled; either way the thread has ended on return.
bool RunBehindWaitDialog(QWidget* pParent, const WaitDialogOptions& options, QThread& thread);

// Runs work on a worker behind the wait dialog. Gives work's result, or nothing when the user
// cancelled: then the call returns at once and the work's result, when it comes, is dropped. Work
// without a result gives true when it ended.
template <class Work> auto RunBehindWaitDialog(QWidget* pParent, const WaitDialogOptions& options, Work work)
{
    using Result = std::invoke_result_t<Work&>;
    using Slot = std::conditional_t<std::is_void_v<Result>, bool, Result>;
    struct Shared
    {
        std::mutex mutex;
        std::optional<Slot> result;
    };
    auto pShared = std::make_shared<Shared>();
    QThread* pThread = QThread::create(
        [pShared, work = std::move(work)]() mutable
        {
            if constexpr (std::is_void_v<Result>)
            {
                work();
                std::lock_guard lock(pShared->mutex);
                pShared->result.emplace(true);
            }
            else
            {
                Slot result = work();
                std::lock_guard lock(pShared->mutex);
                pShared->result.emplace(std::move(result));
            }
        });
    // A cancelled wait leaves the worker to end on its own.
    Vexmira::MarkThreadEnd(pThread);
    QObject::connect(
        pThread, &QThread::finished, pThread,
        [pThread]
        {
            Vexmira::WaitJoined(pThread);
            pThread->deleteLater();
        },
        Qt::QueuedConnection);
    const bool bEnded = WaitBehindDialog(pParent, options, pThread);
    std::lock_guard lock(pShared->mutex);
    if constexpr (std::is_void_v<Result>)
        return bEnded && pShared->result.has_value();
    else
        return bEnded ? std::move(pShared->result) : std::optional<Result>();
}

// deliver(result) runs on the GUI thread (deliver() for work without a result).
template <class Work, class Deliver>
CBackgroundJob RunInBackground(Work work, Deliver deliver, QThreadPool* pPool = QThreadPool::globalInstance())
{
    auto pState = std::make_shared<CBackgroundJob::State>();
    pState->finished.start();
    QObject* pReceiver = Vexmira::HandedCallReceiver(); // made here, on the GUI thread
    Vexmira::StartOnPool(pPool,
                         [pState, pReceiver, work = std::move(work), deliver = std::move(deliver)]() mutable
                         {
                             auto handOver = [pState, pReceiver](std::function<void()> fn)
                             {
                                 Vexmira::PostHandedEvent(
                                     pReceiver, new Vexmira::CHandedCall(pReceiver,
                                                                         [pState, fn = std::move(fn)]
                                                                         {
                                                                             if (!pState->bCancelled)
                                                                                 fn();
                                                                             pState->bDelivered = true;
                                                                             pState->finished.finish();
                                                                         }));
                             };
                             if constexpr (std::is_void_v<std::invoke_result_t<Work&>>)
                             {
                                 work();
                                 handOver([deliver = std::move(deliver)]() mutable { deliver(); });
                             }
                             else
                             {
                                 handOver([deliver = std::move(deliver), result = work()]() mutable
                                          { deliver(std::move(result)); });
                             }
                         });
    return CBackgroundJob(std::move(pState));
}
