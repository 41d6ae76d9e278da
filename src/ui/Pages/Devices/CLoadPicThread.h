#pragma once

#include "InfoMgr/CHandle.h"

#include <QEvent>
#include <QList>
#include <QString>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace Vexmira
{
class CChannel;
class CDevice;
} // namespace Vexmira

// One channel whose picture is wanted.
struct PictureRequest
{
    Vexmira::CHandle<Vexmira::CDevice> hDevice;
    Vexmira::CHandle<Vexmira::CChannel> hChannel;
    // Capture anew even when the stored picture exists (the operator asked for a refresh).
    bool bRefresh = false;
    // The asker's number for the request, handed back with the result.
    quint64 uTicket = 0;
};

// Posted to the loader's receiver for every request handled: the channel's picture file now, empty
// when it has none.
class CPictureReadyEvent : public QEvent
{
public:
    CPictureReadyEvent(int iDeviceLSH, quint64 uTicket, const QString& strPath);

    int DeviceLSH() const { return m_iDeviceLSH; }
    quint64 Ticket() const { return m_uTicket; }
    const QString& Path() const { return m_strPath; }

private:
    int m_iDeviceLSH;
    quint64 m_uTicket;
    QString m_strPath;
};

// Captures channel pictures one at a time, in queue order, logging devices in as needed. The thread
// starts with the first request and ends about a second after its queue ran empty; a later request
// starts it again. Results reach the parent as CPictureReadyEvent.
// Stays a thread: it is a long-lived queue reader, each picture handed over as it comes.
class CLoadPicThread : public QThread
{
    Q_OBJECT

public:
    // How long the thread waits for more requests before it ends.
    static constexpr int IDLE_MS = 1000;

    explicit CLoadPicThread(QObject* pParent);
    ~CLoadPicThread() override;

    // Queues the request and starts the thread when it is not running; never waits. Always true.
    bool AddRequest(const PictureRequest& request);
    // Ends the run after the request in hand; the rest stays queued for the next start. Never waits:
    // the caller waits for the thread.
    void Stop();
    bool IsLoading() const { return m_bRunning.load(); }
    int QueuedCount() const;

protected:
    void run() override;

private:
    void Handle(const PictureRequest& request);
    void OnFinished();

    QObject* const m_pReceiver;
    // Standard locks, not Qt's: the thread checker sees these.
    mutable std::mutex m_queueMutex;
    std::condition_variable m_wake;
    QList<PictureRequest> m_queue;
    // Set while a run serves the queue or is about to; cleared by the run under the queue mutex.
    std::atomic<bool> m_bRunning{false};
    bool m_bStop = false;
    // A request came while the last run was on its way out: start again once it has finished.
    bool m_bRestart = false;
};
