/*
 * Fetches channel pictures on a worker thread and posts one event per request to the parent.
 * AddRequest queues under m_queueMutex and wakes or starts the thread; run takes requests in order
 * and releases the lock around Handle, so a slow capture does not block callers. The three state
 * flags change only under that mutex. A request that meets a run on its way out is left to
 * OnFinished, which starts the thread again.
 */
#include "CLoadPicThread.h"

#include "InfoMgr/DeviceMgr/CChannel.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/DeviceMgr/ChannelPicture.h"
#include "Public/CustomEventTypes.h"
#include "Public/HandOff.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <chrono>

CPictureReadyEvent::CPictureReadyEvent(int iDeviceLSH, quint64 uTicket, const QString& strPath)
    : QEvent(VxEvent::PictureReady), m_iDeviceLSH(iDeviceLSH), m_uTicket(uTicket), m_strPath(strPath)
{
}

CLoadPicThread::CLoadPicThread(QObject* pParent) : QThread(pParent), m_pReceiver(pParent)
{
    // Queued, so OnFinished runs in the thread this object lives in; the ending thread could not
    // wait for itself.
    connect(
        this, &QThread::finished, this, [this] { OnFinished(); }, Qt::QueuedConnection);
    Vexmira::MarkThreadEnd(this);
}

CLoadPicThread::~CLoadPicThread()
{
    Stop();
    // Stop only sets the flag; run still uses the mutex and the queue, so it must be over before
    // they are destroyed.
    Vexmira::WaitJoined(this);
}

bool CLoadPicThread::AddRequest(const PictureRequest& request)
{
    std::unique_lock lock(m_queueMutex);
    m_queue.append(request);
    m_bStop = false;
    if (m_bRunning.load())
    {
        m_wake.notify_one();
        return true;
    }
    m_bRunning = true;
    // The loop has ended but the thread has not, and start() does nothing on a running thread.
    if (isRunning())
    {
        m_bRestart = true;
        return true;
    }
    start(QThread::InheritPriority);
    return true;
}

void CLoadPicThread::OnFinished()
{
    std::unique_lock lock(m_queueMutex);
    if (!m_bRestart)
    {
        return;
    }
    m_bRestart = false;
    if (m_bStop)
    {
        m_bRunning = false;
        return;
    }
    lock.unlock();
    // finished() comes just before the thread is gone; this wait is the last moment of the old run.
    wait();
    lock.lock();
    start(QThread::InheritPriority);
}

void CLoadPicThread::Stop()
{
    std::unique_lock lock(m_queueMutex);
    m_bStop = true;
    m_wake.notify_all();
}

int CLoadPicThread::QueuedCount() const
{
    std::unique_lock lock(m_queueMutex);
    return static_cast<int>(m_queue.size());
}

void CLoadPicThread::run()
{
    std::unique_lock lock(m_queueMutex);
    while (!m_bStop)
    {
        if (m_queue.isEmpty())
        {
            m_wake.wait_for(lock, std::chrono::milliseconds(IDLE_MS));
            if (m_queue.isEmpty())
            {
                break;
            }
            continue;
        }
        const PictureRequest request = m_queue.takeFirst();
        lock.unlock();
        Handle(request);
        lock.lock();
    }
    // The lock is still held, so no request can slip in between the last queue check and this.
    m_bRunning = false;
}

void CLoadPicThread::Handle(const PictureRequest& request)
{
    int iDeviceLSH = -1;
    QString strPath;
    try
    {
        // Read first, so a later exception still reports the device; otherwise it stays -1.
        iDeviceLSH = request.hDevice->GetInfo()->LSH;
        const std::string strStored = request.hChannel->GetPicturePath();
        const bool bHave =
            !request.bRefresh && !strStored.empty() && QFileInfo::exists(QString::fromStdString(strStored));
        if (!bHave && !request.hDevice->IsLogin())
        {
            // A failed login leaves the channels offline: the capture then records that there is none.
            request.hDevice->Login();
        }
        strPath = QString::fromStdString(Vexmira::GetChannelPicture(request.hChannel, request.bRefresh));
    }
    catch (const Vexmira::CHandleException&)
    {
        // The device or channel went meanwhile; its block goes with it.
        strPath.clear();
    }
    // Posted after an exception too, so the asker gets its ticket back.
    auto* pEvent = new CPictureReadyEvent(iDeviceLSH, request.uTicket, strPath);
    Vexmira::PostHandedEvent(m_pReceiver, pEvent);
}

#include "moc_CLoadPicThread.cpp"
