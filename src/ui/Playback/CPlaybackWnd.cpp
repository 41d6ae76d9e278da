#include "CPlaybackWnd.h"

#include "CPlaybackPageData.h"
#include "Playback/CPlaybackRemote.h"
#include "Public/CObserverBridge.h"

CPlaybackWnd::CPlaybackWnd(CPlaybackPageData* pData, QWidget* pParent) : CPlayerFrame(pParent), m_pData(pData)
{
}

CPlaybackWnd::~CPlaybackWnd()
{
    DetachPlayback();
}

void CPlaybackWnd::SetName(const QString& strName)
{
    m_strName = strName;
    setToolTip(strName.toHtmlEscaped());
}

void CPlaybackWnd::Reset()
{
    SetName(QString());
}

void CPlaybackWnd::AttachPlayback(Vexmira::CPlaybackRemote* pPlayback)
{
    DetachPlayback();
    if (!pPlayback)
        return;
    m_pBridge =
        std::make_unique<Vexmira::CObserverBridge>(pPlayback,
                                                   [this]
                                                   {
                                                       CPlaybackRemoteEvent event =
                                                           m_pData->MakePlaybackEvent(m_iIndex, 0, 0);
                                                       const int32_t iType = event.GetEventType();
                                                       if (iType != 0)
                                                       {
                                                           std::lock_guard<std::mutex> lock(m_pendingMutex);
                                                           m_pending.push_back(std::move(event));
                                                       }
                                                       return iType;
                                                   });
    connect(m_pBridge.get(), &Vexmira::CObserverBridge::SignalEvent, this, &CPlaybackWnd::OnBridgeEvent);
}

void CPlaybackWnd::DetachPlayback()
{
    m_pBridge.reset();
    std::lock_guard<std::mutex> lock(m_pendingMutex);
    m_pending.clear();
}

void CPlaybackWnd::OnBridgeEvent()
{
    CPlaybackRemoteEvent event;
    {
        std::lock_guard<std::mutex> lock(m_pendingMutex);
        if (m_pending.empty())
            return;
        event = m_pending.front();
        m_pending.pop_front();
    }
    emit SignalPlaybackEvent(event);
}
