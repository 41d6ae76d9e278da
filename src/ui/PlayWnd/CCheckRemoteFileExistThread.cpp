/*
 * Looks up recording days on one worker thread, so StartCheck returns without waiting for a
 * search. It stores the range and camera under m_mutex and wakes Run, which searches with the lock
 * released, publishes the days and emits the finish signal; GetExistFileDate then reads them.
 * StartThread has to run before a request can be served, and StopCheck is final, because it
 * releases the player that StartThread needs.
 */
#include "CCheckRemoteFileExistThread.h"

#include "InfoMgr/CStream.h"
#include "Playback/CPlaybackRemote.h"

#include <QDateTime>
#include <QDebug>

namespace
{

// Midnight in local time; GetExistFileDate converts back in local time as well, so the dates
// agree.
int64_t DayStart(const QDate& day)
{
    return QDateTime(day, QTime(0, 0, 0)).toSecsSinceEpoch();
}

} // namespace

CCheckRemoteFileExistThread::CCheckRemoteFileExistThread(QObject* pParent)
    : QObject(pParent), m_pPlayback(std::make_unique<Vexmira::CPlaybackRemote>())
{
}

CCheckRemoteFileExistThread::~CCheckRemoteFileExistThread()
{
    StopCheck();
}

bool CCheckRemoteFileExistThread::StartThread()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_worker.joinable() || m_pPlayback == nullptr)
    {
        return false;
    }
    m_bQuit = false;
    m_worker = std::thread(&CCheckRemoteFileExistThread::Run, this);
    return true;
}

void CCheckRemoteFileExistThread::StopCheck()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bQuit = true;
    }
    m_cvTask.notify_all();
    // The lock is already released, because Run needs it to see the flag and leave. The join waits
    // for a running search and comes before the player is freed, since the worker uses it.
    if (m_worker.joinable())
    {
        m_worker.join();
    }
    m_pPlayback.reset();
}

void CCheckRemoteFileExistThread::StartCheck(const CheckTask& task)
{
    if (m_pPlayback == nullptr)
    {
        return;
    }
    qDebug() << "==tib== CheckRemoteFileExistThread::StartCheck start";
    const int64_t t1 = DayStart(task.begin);
    const int64_t t2 = DayStart(task.end);
    bool bNew = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A range inside the last one needs no new search: after 1 to 31 May, a request for 10 to
        // 20 May with the same camera and without bForce keeps the wider result.
        bNew = t1 < m_i64Begin || t2 > m_i64End || task.hStream != m_hStream || task.bForce;
        if (bNew)
        {
            qDebug() << "==tib== CheckRemoteFileExistThread::StartCheck Set Check Param : " << task.begin
                     << " --- " << task.end;
            m_i64Begin = t1;
            m_i64End = t2;
            m_hStream = task.hStream;
            m_vecResult.clear();
            m_bNewTask = true;
        }
    }
    if (!bNew)
    {
        // The last request already covers this one. Told after the lock is let go: a receiver in this
        // thread reads the result at once.
        emit SignalCheckFinish();
        return;
    }
    m_cvTask.notify_all();
}

void CCheckRemoteFileExistThread::Run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_bQuit)
    {
        // Woken by a request or by the stop; the time-out only bounds a missed wake-up.
        m_cvTask.wait_for(lock, std::chrono::milliseconds(100), [this] { return m_bNewTask || m_bQuit; });
        if (m_bQuit)
        {
            break;
        }
        if (!m_bNewTask)
        {
            continue;
        }
        const int64_t i64Begin = m_i64Begin;
        const int64_t i64End = m_i64End;
        const Vexmira::CHandle<Vexmira::CStream> hStream = m_hStream;
        // Cleared before the search, so that a request arriving during it sets the flag again and
        // is noticed afterwards.
        m_bNewTask = false;
        m_bBusy = true;
        lock.unlock();
        std::vector<int64_t> vecDays;
        SearchDays(hStream, i64Begin, i64End, vecDays);
        lock.lock();
        m_bBusy = false;
        // A newer request meanwhile: its own search fills the result, and only it finishes.
        if (!m_bNewTask)
        {
            m_vecResult = std::move(vecDays);
            // A receiver called directly may read the result, which takes this same non-recursive
            // mutex, so the lock is let go first.
            lock.unlock();
            emit SignalCheckFinish();
            lock.lock();
        }
    }
}

void CCheckRemoteFileExistThread::SearchDays(const Vexmira::CHandle<Vexmira::CStream>& hStream,
                                             int64_t i64Begin, int64_t i64End, std::vector<int64_t>& vecDays)
{
    m_pPlayback->SetStream(hStream);
    m_pPlayback->SearchRecordDays(&vecDays, i64Begin, i64End, 255, 255, std::string());
}

void CCheckRemoteFileExistThread::GetExistFileDate(QList<QDate>& listDates) const
{
    listDates.clear();
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_bNewTask || m_bBusy)
    {
        return;
    }
    for (int64_t i64Time : m_vecResult)
    {
        listDates << QDateTime::fromSecsSinceEpoch(i64Time).date();
    }
}
