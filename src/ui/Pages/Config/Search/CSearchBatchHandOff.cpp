/*
 * Passes search rows from a worker to a receiver one batch at a time. Deliver stores the batch,
 * emits it and blocks until WakeUp or Stop; the receiver claims the rows with TakeHandOff.
 * Unclaimed rows are deleted here. Reset goes before a new run, since a stop flag left set makes
 * Deliver return without waiting.
 */
#include "CSearchBatchHandOff.h"

#include "CRemoteRowsEvent.h"
#include "Public/ProgressInfo.h"
#include "Public/Table/CTableView.h"
#include "Public/Table/CTreeViewItem.h"
#include "Public/TsanSync.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMetaType>
#include <QThread>

CSearchBatchHandOff::CSearchBatchHandOff()
{
    // Batches travel through queued signals.
    qRegisterMetaType<QList<CTreeViewItem*>>("QList<CTreeViewItem*>");
}

CSearchBatchHandOff::~CSearchBatchHandOff()
{
    std::lock_guard<std::mutex> locker(m_mutex);
    DropPending();
}

void CSearchBatchHandOff::DropPending()
{
    qDeleteAll(m_lstPending);
    m_lstPending.clear();
}

void CSearchBatchHandOff::Reset()
{
    std::lock_guard<std::mutex> locker(m_mutex);
    m_bStop = false;
    m_bWoken = false;
    DropPending();
}

void CSearchBatchHandOff::Stop()
{
    std::lock_guard<std::mutex> locker(m_mutex);
    m_bStop = true;
    m_wakeUp.notify_one();
}

void CSearchBatchHandOff::WakeUp()
{
    std::lock_guard<std::mutex> locker(m_mutex);
    m_bWoken = true;
    m_wakeUp.notify_one();
}

// Clearing the list without deleting passes the rows to the caller. On false they may already be
// deleted, so the caller must not touch them.
bool CSearchBatchHandOff::TakeHandOff(const QList<CTreeViewItem*>& lstItems)
{
    std::lock_guard<std::mutex> locker(m_mutex);
    Vexmira::TsanAcquire(this);
    if (lstItems.isEmpty() || m_lstPending != lstItems)
        return false;
    m_lstPending.clear();
    return true;
}

void CSearchBatchHandOff::Deliver(const QList<CTreeViewItem*>& lstItems, const std::function<void()>& fnEmit)
{
    std::unique_lock<std::mutex> locker(m_mutex);
    m_bWoken = false;
    // A batch woken past without a claim is nobody's: its rows go before the next one is sent.
    DropPending();
    m_lstPending = lstItems;
    Vexmira::TsanRelease(this);
    // Runs with the mutex held, so it must not claim or wake directly on this thread; the wait
    // below releases the mutex.
    fnEmit();
    m_wakeUp.wait(locker, [this] { return m_bStop || m_bWoken; });
}

void FinishSearchThread(QThread& thread)
{
    // Waits in 20 ms slices and handles events in between, so calls the thread queued to this one
    // still get through.
    while (!thread.wait(QDeadlineTimer(20)))
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

ProgressInfo AppendSearchRows(QEvent* pEvent, CTableView* pTable)
{
    auto* pBatch = static_cast<CRemoteRowsEvent*>(pEvent);
    // Taking the rows empties the event, so its destructor deletes none that went to the table.
    pTable->AppendItems(pBatch->TakeItems());
    pTable->scrollTo(pTable->GetIndex(pTable->GetRowCount() - 1, 0));
    int iDone = 0;
    int iTotal = 0;
    pBatch->GetCounts(iDone, iTotal);
    return ProgressInfo{iDone, iTotal};
}
