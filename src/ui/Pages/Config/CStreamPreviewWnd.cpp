#include "CStreamPreviewWnd.h"

#include "BusinessRelated/PreviewActions.h"
#include "PlayWnd/CPreviewStreamMgr.h"
#include "PreviewEx/Preview/Preview.h"
#include "Public/Video/CVideoSurface.h"

namespace
{

constexpr int WIDTH = 352;
constexpr int PAL_LINES = 288;
constexpr int NTSC_LINES = 240;

} // namespace

CStreamPreviewWnd::CStreamPreviewWnd(QWidget* pParent)
    : QWidget(pParent), m_pStreamMgr(new CPreviewStreamMgr(this)), m_pSurface(new CVideoSurface(this))
{
    setFixedSize(WIDTH, PAL_LINES);
    m_pSurface->setGeometry(0, 0, WIDTH, PAL_LINES);
    m_pSurface->SetVideoActive(false);
    connect(m_pStreamMgr, &CPreviewStreamMgr::UpdatePlayStateSig, this, &CStreamPreviewWnd::OnPlayState);
}

CStreamPreviewWnd::~CStreamPreviewWnd()
{
    Release();
}

Vexmira::CPreviewStream* CStreamPreviewWnd::Preview() const
{
    return m_pStreamMgr == nullptr ? nullptr : m_pStreamMgr->GetPreview();
}

bool CStreamPreviewWnd::StartPreview(const Vexmira::CHandle<Vexmira::CStream>& hStream)
{
    Vexmira::CPreviewStream* pPreview = Preview();
    if (pPreview == nullptr)
    {
        return false;
    }
    m_pSurface->SetVideoActive(true);
    if (!g_StartPreview(pPreview, hStream, m_pSurface->WindowHandle(), parentWidget()))
    {
        m_pSurface->SetVideoActive(false);
        emit SingalPreviewFailed();
        return false;
    }
    return true;
}

void CStreamPreviewWnd::StopPreview()
{
    Vexmira::CPreviewStream* pPreview = Preview();
    if (pPreview != nullptr && pPreview->IsPreviewing())
    {
        pPreview->StopPreview();
    }
    m_pSurface->Clear();
    m_pSurface->SetVideoActive(false);
}

void CStreamPreviewWnd::Release()
{
    StopPreview();
}

bool CStreamPreviewWnd::IsReady() const
{
    Vexmira::CPreviewStream* pPreview = Preview();
    return pPreview != nullptr && pPreview->IsPreviewing();
}

void CStreamPreviewWnd::SetVideoStandard(bool bNtsc)
{
    const int iLines = bNtsc ? NTSC_LINES : PAL_LINES;
    m_iGridRows = bNtsc ? 15 : 18;
    setFixedSize(WIDTH, iLines);
    m_pSurface->setGeometry(0, 0, WIDTH, iLines);
}

void CStreamPreviewWnd::OnPlayState(int iState, uint)
{
    switch (iState)
    {
    case Vexmira::CBasePreview::STATE_STARTED:
    case Vexmira::CBasePreview::STATE_CONNECTED:
        emit SingalPreviewStarted();
        break;
    case Vexmira::CBasePreview::STATE_STOPPED:
        emit SignalPreviewStopped();
        break;
    case Vexmira::CBasePreview::STATE_CONNECT_FAILED:
        emit SingalPreviewFailed();
        break;
    default:
        break;
    }
}

#include "moc_CStreamPreviewWnd.cpp"
