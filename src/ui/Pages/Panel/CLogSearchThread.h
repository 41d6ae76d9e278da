#pragma once

#include "InfoMgr/LocalLogMgr/CLocalLogSearch.h"
#include "Public/Table/CTreeViewItem.h"

#include <QList>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>

class CLogSearchData;

// Turns the local log search conditions into table rows on a thread of its own, in batches of at most
// 500 rows: after each batch it waits until the page has shown it (ContinueSearch). The rows are read
// page by page and at most 100,000 are shown.
// Stays a thread: it is a long-lived reader that waits for the page between batches.
class CLogSearchThread : public QThread
{
    Q_OBJECT

public:
    explicit CLogSearchThread(QObject* pParent = nullptr);
    ~CLogSearchThread() override;

    // For the next run; times are seconds since 1970, -1 means any user, group or camera.
    void SetSearchCondition(int iLogType, int iMinorType, int iUserLSH, int iGroupLSH, int iCameraLSH,
                            qint64 i64Start, qint64 i64End);
    // False while a run is going on.
    bool StartSearch();
    void StopSearch();
    // The page has shown the last batch.
    void ContinueSearch();
    // The last run found more rows than it shows.
    bool IsCapped() const { return m_bCapped.load(); }
    // A receiver of SetInfoToView calls this before it reads the rows: they were built on this thread and
    // reach the receiver through Qt's event queue, whose ordering the thread checker cannot see.
    void TakeHandOff() const;

    // The table row of one entry. Column 6 gets the attachment's path, not its icon: icons are made on
    // the GUI thread (AttachIcons).
    static CTreeViewItem* MakeRow(const CLogSearchData& data, int iNumber);
    static void AttachIcons(const QList<CTreeViewItem*>& lstItems);

signals:
    // New rows, the entries delivered so far and their total.
    void SetInfoToView(const QList<CTreeViewItem*>& lstItems, int iDone, int iTotal);

protected:
    void run() override;

private:
    bool IsStopped();
    // Emits the batch under the lock and waits for the page unless a stop was asked for.
    void Deliver(const QList<CTreeViewItem*>& lstItems, int iDone, int iTotal);
    template <typename Row> void RunPages(Vexmira::CLocalLogSearch& search, int iTotal);

    std::mutex m_mutex;
    std::condition_variable m_wakeUp;
    bool m_bStop = false;                   // guarded by m_mutex
    Vexmira::LocalLogCondition m_condition; // guarded by m_mutex
    std::atomic<bool> m_bCapped{false};
};
