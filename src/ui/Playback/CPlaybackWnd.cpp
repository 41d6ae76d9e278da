#include "CPlaybackWnd.h"

#include "BusinessRelated/StreamQueries.h"
#include "CPlaybackEditTag.h"
#include "CPlaybackPageData.h"
#include "CPlaybackTagToolBar.h"
#include "InfoMgr/CGroup.h"
#include "InfoMgr/CStream.h"
#include "Playback/CPlaybackRemote.h"
#include "Public/CObserverBridge.h"
#include "Public/TimeLine/CMultiTimeSlider.h"
#include "Public/UiUtilities.h"
#include "Public/Video/CVideoSurface.h"

#include <QLabel>
#include <QResizeEvent>

using namespace Vexmira;

CPlaybackWnd::CPlaybackWnd(CPlaybackPageData* pData, QWidget* pParent)
    : CPlayerFrame(pParent), m_pData(pData), m_pTitleLabel(new QLabel(this)), m_pTimeLabel(new QLabel(this)),
      m_pSpeedLabel(new QLabel(this))
{
    setAcceptDrops(true);
    SetToolBarEnabled(false);
    ShowPlaySlider(false);
    // Camera and group names are outside text: never read as markup.
    m_pTitleLabel->setObjectName(QStringLiteral("m_pTitlelabel"));
    m_pTitleLabel->setTextFormat(Qt::PlainText);
    m_pTimeLabel->setObjectName(QStringLiteral("m_pTimeLabel"));
    m_pTimeLabel->setText(QStringLiteral("0000-00-00 00:00:00"));
    m_pSpeedLabel->setObjectName(QStringLiteral("m_pSpeedLabel"));
    m_pSpeedLabel->setAlignment(Qt::AlignCenter);
    m_pSpeedLabel->hide();
    m_pSurface->setObjectName(QStringLiteral("m_pframePlay"));
}

CPlaybackWnd::~CPlaybackWnd()
{
    DetachPlayback();
}

void CPlaybackWnd::SetName(const QString& strName)
{
    setObjectName(strName);
    SetSelected(0);
}

void CPlaybackWnd::SetIndex(int iIndex)
{
    m_iIndex = iIndex;
    m_strTitlePrefix =
        QStringLiteral(" ") + tr("Window") + QStringLiteral("%1:").arg(iIndex + 1, 2, 10, QLatin1Char('0'));
    UpdateTitle();
}

QWidget* CPlaybackWnd::GetPlaySurface() const
{
    return m_pSurface;
}

QString CPlaybackWnd::GetTitle() const
{
    return m_pTitleLabel->text();
}

void CPlaybackWnd::UpdateTitle()
{
    QString strTitle = m_strTitlePrefix + m_strGroupName + QStringLiteral(" ") + m_strStreamName;
    if (!m_strStateText.isEmpty())
        strTitle += QStringLiteral("(") + m_strStateText + QStringLiteral(")");
    m_pTitleLabel->setText(strTitle);
    m_pTitleLabel->setToolTip(strTitle.toHtmlEscaped());
}

void CPlaybackWnd::SetStream(const CHandle<CStream>& hStream)
{
    CPlaybackRemote* pRemote = m_pData->PlaybackOf(m_iIndex);
    if (pRemote == nullptr)
        return;
    pRemote->SetStream(hStream);
    if (m_pData->m_pMultiTimeSlider != nullptr)
        m_pData->m_pMultiTimeSlider->ClearRow(m_iIndex);
    if (hStream.IsEmpty())
    {
        SetToolBarEnabled(false);
        m_strStateText.clear();
        m_strGroupName.clear();
        m_strStreamName.clear();
        m_iStreamLSH = -1;
        m_iGroupLSH = -1;
        if (m_pData->m_pTagToolBar != nullptr)
            m_pData->m_pTagToolBar->hide();
        GetPlaySurface()->setUpdatesEnabled(true);
        GetPlaySurface()->update();
    }
    else
    {
        SetToolBarEnabled(true);
        try
        {
            StreamInfo info;
            hStream->GetInfo(info);
            const CHandle<CGroup> hGroup = g_GetStreamGroup(hStream);
            const QString strGroup = hGroup.IsEmpty() ? QString() : LocalToQString(hGroup->GetName().c_str());
            m_strGroupName = strGroup;
            m_strStreamName = LocalToQString(info.Name);
            m_iStreamLSH = info.LSH;
            m_iGroupLSH = info.GroupLSH;
        }
        catch (const CHandleException&)
        {
        }
    }
    UpdateTitle();
}

void CPlaybackWnd::Reset()
{
    if (m_iIndex >= 0)
        m_pData->ToolFrame(m_iIndex) = 0;
    OnToolBarHide();
    if (m_pEditTag != nullptr)
    {
        m_pEditTag->hide();
        m_pEditTag->deleteLater();
        m_pEditTag = nullptr;
    }
    SetStream(CHandle<CStream>());
}

void CPlaybackWnd::OnToolBarHide()
{
    m_pSpeedLabel->hide();
    unsetCursor();
}

CPlaybackEditTag* CPlaybackWnd::OnEditTag()
{
    if (m_pEditTag == nullptr)
    {
        m_pEditTag = new CPlaybackEditTag(m_pData, m_iIndex, this);
        m_pEditTag->setWindowFlags(m_pEditTag->windowFlags() | Qt::Window);
        connect(m_pEditTag, &CPlaybackEditTag::SignalSetPlaybackTime, this,
                &CPlaybackWnd::SignalSetPlaybackTime);
    }
    m_pEditTag->SetTitle(tr("Tag files edit") + QStringLiteral("(") + m_strGroupName + QStringLiteral(" ") +
                         m_strStreamName + QStringLiteral(")"));
    m_pEditTag->show();
    m_pEditTag->raise();
    return m_pEditTag;
}

void CPlaybackWnd::resizeEvent(QResizeEvent* pEvent)
{
    CPlayerFrame::resizeEvent(pEvent);
    const int iWidth = pEvent->size().width();
    const int m = m_iHMargin;
    m_pTitleLabel->setGeometry(m, m_iVMargin, iWidth - 2 * m - 110, 18);
    m_pTimeLabel->setGeometry(iWidth - 2 * m - 110, m_iVMargin, 110, 18);
    m_pSpeedLabel->setGeometry(iWidth - 2 * m - 44, m_iVMargin + 18, 44, 28);
}

void CPlaybackWnd::AttachPlayback(CPlaybackRemote* pPlayback)
{
    DetachPlayback();
    if (!pPlayback)
        return;
    // Update on the notifying thread: the page data builds the carrier; nothing of the GUI is touched.
    m_pBridge = std::make_unique<CObserverBridge>(pPlayback,
                                                  [this]
                                                  {
                                                      CPlaybackRemoteEvent event = m_pData->MakePlaybackEvent(
                                                          m_iIndex, m_iGroupLSH.load(), m_iStreamLSH.load());
                                                      const int32_t iType = event.GetEventType();
                                                      if (iType != 0)
                                                      {
                                                          std::lock_guard<std::mutex> lock(m_pendingMutex);
                                                          m_pending.push_back(std::move(event));
                                                      }
                                                      return iType;
                                                  });
    connect(m_pBridge.get(), &CObserverBridge::SignalEvent, this, &CPlaybackWnd::OnBridgeEvent);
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
    emit SignalPlaybackRemoteEvent(event);
    emit SignalPlaybackDownLoadEvent(event);
}
