#include "StreamConfigPreviewThread.h"

#include "BusinessRelated/Permission.h"
#include "InfoMgr/CStream.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "Log/LogService.h"
#include "PlayWnd/MainViewBusiness.h"
#include "PreviewEx/Preview/Preview.h"
#include "Public/UiUtilities.h"

#include <QCoreApplication>

#include <chrono>
#include <thread>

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
    CBaseThread::Stop();
}

bool StreamConfigPreviewThread::Start()
{
    return CBaseThread::Start();
}

void StreamConfigPreviewThread::Stop()
{
    // The worker may still be inside a start: stopping it first keeps the preview from outliving us.
    CBaseThread::Stop();
    DoStopPreview();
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
}

void StreamConfigPreviewThread::RequestStop()
{
    if (m_pPreview == nullptr)
        return;
    const std::lock_guard<std::mutex> lock(m_mtxRequest);
    m_bStart = false;
    m_bPending = true;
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
    if (!m_bPending.load())
    {
        // Polled, not woken: the pause lets a burst of camera changes collapse into its last request.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return true;
    }
    bool bStart = false;
    CHandle<CStream> hStream;
    uintptr_t uWindow = 0;
    {
        const std::lock_guard<std::mutex> lock(m_mtxRequest);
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
