#include "StreamConfigPreviewThread.h"

#include "BusinessRelated/Permission.h"
#include "InfoMgr/CStream.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "Log/LogService.h"
#include "PlayWnd/MainViewBusiness.h"
#include "PreviewEx/Preview/Preview.h"
#include "Public/UiUtilities.h"

#include <QCoreApplication>

using Vexmira::CHandle;
using Vexmira::CStream;

namespace
{
// A channel of this type has no picture of its own to preview here.
constexpr int32_t NO_PREVIEW_CHANNEL_TYPE = 3;
} // namespace

StreamConfigPreviewThread::StreamConfigPreviewThread(Vexmira::CPreviewStream* pPreview) : m_pPreview(pPreview)
{
}

StreamConfigPreviewThread::~StreamConfigPreviewThread()
{
    EndWorker();
}

bool StreamConfigPreviewThread::Start()
{
    {
        const std::lock_guard<std::mutex> lock(m_mtxRequest);
        m_bStopping = false;
    }
    return CBaseThread::Start();
}

void StreamConfigPreviewThread::Stop()
{
    // The worker may still be inside a start: stopping it first keeps the preview from outliving us.
    EndWorker();
    DoStopPreview();
}

void StreamConfigPreviewThread::EndWorker()
{
    {
        const std::lock_guard<std::mutex> lock(m_mtxRequest);
        m_bStopping = true;
    }
    m_cvRequest.notify_all();
    CBaseThread::Stop();
}

void StreamConfigPreviewThread::QueueWake()
{
    // The worker is woken when this turn of the GUI thread ends, not at once: the camera changes of
    // one turn collapse into the last without a pause on either side.
    if (!m_bWakeQueued.exchange(true))
        QMetaObject::invokeMethod(this, &StreamConfigPreviewThread::WakeWorker, Qt::QueuedConnection);
}

void StreamConfigPreviewThread::WakeWorker()
{
    m_bWakeQueued = false;
    {
        const std::lock_guard<std::mutex> lock(m_mtxRequest);
        m_bWoken = true;
    }
    m_cvRequest.notify_one();
}

void StreamConfigPreviewThread::RequestStart(const CHandle<CStream>& hStream, uintptr_t uWindow)
{
    if (m_pPreview == nullptr)
        return;
    const std::lock_guard<std::mutex> lock(m_mtxRequest);
    m_hStream = hStream;
    m_uWindow = uWindow;
    m_bStart = true;
    m_bPending = true;
    QueueWake();
}

void StreamConfigPreviewThread::RequestStop()
{
    if (m_pPreview == nullptr)
        return;
    const std::lock_guard<std::mutex> lock(m_mtxRequest);
    m_bStart = false;
    m_bPending = true;
    QueueWake();
}

bool StreamConfigPreviewThread::InitInstance()
{
    WriteLog(LOG_INF, __FILE__, __LINE__, "[tib][StreamConfigPreviewThread]开始线程");
    return true;
}

void StreamConfigPreviewThread::ExitInstance()
{
    WriteLog(LOG_INF, __FILE__, __LINE__, "[tib][StreamConfigPreviewThread]结束线程");
}

bool StreamConfigPreviewThread::Run()
{
    bool bStart = false;
    CHandle<CStream> hStream;
    uintptr_t uWindow = 0;
    {
        std::unique_lock<std::mutex> lock(m_mtxRequest);
        m_cvRequest.wait(lock, [this] { return m_bStopping || m_bWoken; });
        if (m_bStopping)
            return false;
        m_bWoken = false;
        if (!m_bPending.load())
            return true;
        bStart = m_bStart;
        hStream = m_hStream;
        uWindow = m_uWindow;
        m_bPending = false;
    }
    // A newer request came in meanwhile: only the last of a burst is carried out.
    if (m_bPending.load())
        return true;
    try
    {
        DoStopPreview();
        if (bStart && !m_bPending.load())
            DoStartPreview(hStream, uWindow);
    }
    catch (const Vexmira::CHandleException&)
    {
        // The camera, its channel or its device was deleted meanwhile: the preview fails as a refused one.
        emit SingalPreviewFailed();
    }
    return true;
}

void StreamConfigPreviewThread::DoStopPreview()
{
    if (m_pPreview == nullptr || !m_pPreview->IsPreviewing())
        return;
    m_pPreview->StopPreview();
    m_pPreview->StopRecord();
    emit SignalPreviewStopped();
}

void StreamConfigPreviewThread::DoStartPreview(const CHandle<CStream>& hStream, uintptr_t uWindow)
{
    if (StartChecked(hStream, uWindow))
        emit SingalPreviewStarted();
    else
        emit SingalPreviewFailed();
}

bool StreamConfigPreviewThread::StartChecked(const CHandle<CStream>& hStream, uintptr_t uWindow)
{
    if (m_pPreview == nullptr || hStream.IsEmpty())
        return false;
    ++m_iStartsRun;
    if (!g_HasStreamPermission(Vexmira::RIGHT_PREVIEW, hStream))
    {
        Vexmira::StreamInfo info;
        hStream->GetInfo(info);
        emit SignalNotice(LocalToQString(info.Name) + " " +
                          QCoreApplication::translate("StreamConfigPreviewThread", "No preview privilege."));
        return false;
    }
    const CHandle<Vexmira::CChannel> hChannel = hStream->GetChannel();
    if (!hChannel.IsEmpty() && hChannel->GetInfo()->ChannelType == NO_PREVIEW_CHANNEL_TYPE)
        return false;
    if (!LoginStreamDevice(hStream, nullptr))
        return false;
    m_pPreview->SetStream(hStream);
    return m_pPreview->StartPreview(reinterpret_cast<void*>(uWindow));
}

#include "moc_StreamConfigPreviewThread.cpp"
