#pragma once

#include "InfoMgr/CHandle.h"

#include <QDate>
#include <QList>
#include <QObject>

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Vexmira
{
class CPlaybackRemote;
class CStream;
} // namespace Vexmira

// Finds on which days of a range a camera has recordings, on a worker of its own, for a calendar's
// marks. The newest request wins; a request the last one covers is answered at once.
// Stays a thread of its own: it is a long-lived worker that lives with its page and takes requests.
class CCheckRemoteFileExistThread : public QObject
{
    Q_OBJECT

public:
    struct CheckTask
    {
        QDate begin;
        QDate end;
        Vexmira::CHandle<Vexmira::CStream> hStream;
        bool bForce = false;
    };

    explicit CCheckRemoteFileExistThread(QObject* pParent = nullptr);
    ~CCheckRemoteFileExistThread() override;

    bool StartThread();
    void StopCheck();
    void StartCheck(const CheckTask& task);
    // The days of the last finished search; none while a request waits or runs.
    void GetExistFileDate(QList<QDate>& listDates) const;

signals:
    // From the worker thread: connect queued.
    void SignalCheckFinish();

protected:
    // The days (any time within each) with recordings; runs on the worker.
    virtual void SearchDays(const Vexmira::CHandle<Vexmira::CStream>& hStream, int64_t i64Begin,
                            int64_t i64End, std::vector<int64_t>& vecDays);

private:
    void Run();

    std::unique_ptr<Vexmira::CPlaybackRemote> m_pPlayback;
    mutable std::mutex m_mutex;
    std::condition_variable m_cvTask;
    Vexmira::CHandle<Vexmira::CStream> m_hStream;
    bool m_bNewTask = false;
    bool m_bBusy = false;
    bool m_bQuit = false;
    int64_t m_i64Begin = 0;
    int64_t m_i64End = 0;
    std::vector<int64_t> m_vecResult;
    std::thread m_worker;
};
