#pragma once

#include "InfoMgr/CHandle.h"
#include "Public/Table/CTreeViewItem.h"
#include "Public/TimeLine/CDateTimePair.h"

#include <QList>
#include <QThread>

#include <condition_variable>
#include <mutex>

namespace Vexmira
{
class CAlarmIn;
class CChannel;
class CDevice;
class CPlaybackEvent;
} // namespace Vexmira

// Runs one event search of the page on a thread of its own through the page's playback engine, then
// hands the found recordings over as rows and time spans in pages of at most 500: after each page it
// waits until the page has taken it (ContinueSearch) or a stop was asked for.
// Stays a thread: it is a long-lived reader that waits for the page between pages of rows.
class CEventSearchThread : public QThread
{
    Q_OBJECT

public:
    static constexpr int PageRows = 500;

    CEventSearchThread();
    ~CEventSearchThread() override;

    void SetPlaybackEvent(Vexmira::CPlaybackEvent* pEngine) { m_pEngine = pEngine; }
    // Times are seconds since 1970. Written only while the thread is not running.
    void SetMotionSearch(const Vexmira::CHandle<Vexmira::CChannel>& hChannel, qint64 i64Start, qint64 i64End);
    void SetAlarmInSearch(const Vexmira::CHandle<Vexmira::CAlarmIn>& hAlarmIn, qint64 i64Start,
                          qint64 i64End);
    // A device that is not logged in is logged in here, before the search, so that an unreachable one
    // holds up this thread and not the GUI.
    void SetDevice(const Vexmira::CHandle<Vexmira::CDevice>& hDevice) { m_hDevice = hDevice; }

    // True (and nothing happens) while a search runs; otherwise starts one and gives false.
    bool StartSearch();
    void StopSearch();
    // The page has taken the last page of rows.
    void ContinueSearch();
    // Whether the last search got an answer; read once the thread has been joined.
    bool IsFound() const { return m_bFound; }

    // Column 0 the start in local time, column 1 the kind's name.
    static CTreeViewItem* MakeRow(qint64 i64Start, const QString& strType);

signals:
    // One page of rows (owned by the receiver from then on), the rows handed over so far and in all.
    void SetInfoToView(const QList<CTreeViewItem*>& lstItems, int iDelivered, int iTotal);
    // The spans of every recording handed over so far.
    void SetTimeToView(const QList<CDateTimePair>& lstPairs);
    void SignalSearchFail();
    void SendWriteOver();
    void SendSearchError(const QString& strText);

protected:
    void run() override;

private:
    bool IsStopped();
    void SetStopped(bool bStop);

    Vexmira::CHandle<Vexmira::CChannel> m_hChannel;
    Vexmira::CHandle<Vexmira::CAlarmIn> m_hAlarmIn;
    Vexmira::CHandle<Vexmira::CDevice> m_hDevice;
    qint64 m_i64Start = 0;
    qint64 m_i64End = 0;
    // Standard ones: the thread checker sees the wait release the lock.
    std::condition_variable m_wakeUp;
    bool m_bStop = false; // guarded by m_mutex
    std::mutex m_mutex;
    Vexmira::CPlaybackEvent* m_pEngine = nullptr;
    bool m_bMotion = true;
    bool m_bFound = false;
};
