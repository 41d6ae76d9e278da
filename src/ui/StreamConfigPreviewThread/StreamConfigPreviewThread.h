#pragma once

#include "InfoMgr/CHandle.h"
#include "Public/CBaseThread.h"

#include <QObject>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace Vexmira
{
class CPreviewStream;
class CStream;
} // namespace Vexmira

// Starts and stops the camera settings page's preview on a thread of its own, so a device login or a
// stream connection never holds the GUI thread. Requests collapse: of a burst of camera changes only
// the last is carried out. Requests come from the GUI thread; the worker sleeps until one comes.
class StreamConfigPreviewThread : public QObject, public Vexmira::CBaseThread
{
    Q_OBJECT

public:
    // The preview is not owned; it must outlive the thread's Stop.
    explicit StreamConfigPreviewThread(Vexmira::CPreviewStream* pPreview);
    ~StreamConfigPreviewThread() override;

    bool Start();
    // Ends the worker, then stops the preview on the calling thread.
    void Stop();
    void RequestStart(const Vexmira::CHandle<Vexmira::CStream>& hStream, uintptr_t uWindow);
    void RequestStop();
    // Starts actually carried out, for tests and the log.
    int StartsRun() const { return m_iStartsRun.load(); }

    bool InitInstance() override;
    void ExitInstance() override;
    bool Run() override;

signals:
    void SignalPreviewStopped();
    void SingalPreviewStarted();
    void SingalPreviewFailed();
    // A notice for the operator, shown by the GUI thread.
    void SignalNotice(const QString& strText);

private:
    void EndWorker();
    void QueueWake();
    // Runs on the GUI thread once the turn that made requests has ended.
    void WakeWorker();
    void DoStopPreview();
    void DoStartPreview(const Vexmira::CHandle<Vexmira::CStream>& hStream, uintptr_t uWindow);
    bool StartChecked(const Vexmira::CHandle<Vexmira::CStream>& hStream, uintptr_t uWindow);

    std::mutex m_mtxRequest;
    std::condition_variable m_cvRequest;
    std::atomic<bool> m_bPending{false};
    std::atomic<bool> m_bWakeQueued{false};
    bool m_bWoken = false;    // guarded by m_mtxRequest
    bool m_bStopping = false; // guarded by m_mtxRequest
    bool m_bStart = false;
    Vexmira::CHandle<Vexmira::CStream> m_hStream;
    uintptr_t m_uWindow = 0;
    Vexmira::CPreviewStream* const m_pPreview;
    std::atomic<int> m_iStartsRun{0};
};
