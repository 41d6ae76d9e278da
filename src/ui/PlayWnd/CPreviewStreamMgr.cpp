#include "CPreviewStreamMgr.h"

#include "InfoMgr/CStream.h"
#include "PreviewEx/Preview/Preview.h"
#include "Public/CObserverBridge.h"

namespace
{

// The state fits 8 bits; camera keys are row ids far below 2^23.
constexpr int kStateBits = 8;

} // namespace

CPreviewStreamMgr::CPreviewStreamMgr(QObject* pParent)
    : QObject(pParent), m_pPreview(std::make_unique<Vexmira::CPreviewStream>())
{
    m_pBridge = std::make_unique<Vexmira::CObserverBridge>(m_pPreview.get(), [this] { return ReadState(); });
    connect(m_pBridge.get(), &Vexmira::CObserverBridge::SignalEvent, this, &CPreviewStreamMgr::OnState);
}

CPreviewStreamMgr::~CPreviewStreamMgr()
{
    m_pBridge.reset();
    m_pPreview.reset();
}

int32_t CPreviewStreamMgr::ReadState()
{
    const int32_t iState = m_pPreview->GetEventType();
    if (iState == Vexmira::CBasePreview::STATE_CONNECTED)
    {
        if (m_bStreamUp.exchange(true))
        {
            return -1;
        }
    }
    else if (iState == Vexmira::CBasePreview::STATE_CONNECT_FAILED)
    {
        if (!m_bStreamUp.exchange(false))
        {
            return -1;
        }
    }
    else if (iState == Vexmira::CBasePreview::STATE_STOPPED)
    {
        m_bStreamUp = true;
    }
    const auto pStream = m_pPreview->GetStream().TryPin();
    if (!pStream)
        return -1;
    // Only the key: a settings save may be writing the rest of the record on the GUI thread meanwhile.
    return (pStream->GetLSH() << kStateBits) | (iState & ((1 << kStateBits) - 1));
}

void CPreviewStreamMgr::OnState(int iPacked)
{
    if (iPacked < 0)
    {
        return;
    }
    emit UpdatePlayStateSig(iPacked & ((1 << kStateBits) - 1), static_cast<uint>(iPacked >> kStateBits));
}
