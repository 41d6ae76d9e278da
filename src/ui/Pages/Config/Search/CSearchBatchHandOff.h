#pragma once

#include <QList>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>

class CTableView;
class CTreeViewItem;
class QEvent;
class QThread;
struct ProgressInfo;

// After its progress closed a search thread is still closing the device's searches: a search started at
// once would find it running. Waits for its end, still taking what it posts.
void FinishSearchThread(QThread& thread);

// A batch of search rows (record files or device log) into its table, the last row shown; its counts.
ProgressInfo AppendSearchRows(QEvent* pEvent, CTableView* pTable);

// The hand-off of a search thread's rows to its owner, one batch at a time: the worker emits a batch
// under the lock and waits until the owner has taken it (WakeUp) or a stop comes. The rows of a batch
// belong to it until the owner claims them with TakeHandOff; a batch nobody claimed is deleted when
// the next one is sent, when a new search starts, or with the hand-off itself.
class CSearchBatchHandOff
{
public:
    CSearchBatchHandOff();
    ~CSearchBatchHandOff();
    CSearchBatchHandOff(const CSearchBatchHandOff&) = delete;
    CSearchBatchHandOff& operator=(const CSearchBatchHandOff&) = delete;

    // Before a run starts: the stop of the last search is cleared and its unclaimed batch dropped.
    void Reset();
    void Stop();
    void WakeUp();
    bool IsStopped() const { return m_bStop; }

    // The owner claims the rows before it reads them (they were built on the worker): true when they
    // are its own now; false when they were dropped (a new search, or a later batch went out).
    bool TakeHandOff(const QList<CTreeViewItem*>& lstItems);

    // The worker's side: fnEmit sends the batch while the lock is held, so that a wake-up cannot come
    // before the wait; then it waits unless a stop was asked for.
    void Deliver(const QList<CTreeViewItem*>& lstItems, const std::function<void()>& fnEmit);

private:
    void DropPending();

    std::mutex m_mutex;
    std::condition_variable m_wakeUp;
    std::atomic<bool> m_bStop{false};
    bool m_bWoken = false;
    QList<CTreeViewItem*> m_lstPending; // the batch emitted and not yet claimed
};
