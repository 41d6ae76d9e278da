#include "CPlaybackWnd.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/DiskSpace.h"
#include "BusinessRelated/OperationLog.h"
#include "BusinessRelated/Permission.h"
#include "BusinessRelated/StreamQueries.h"
#include "CPlaybackEditTag.h"
#include "CPlaybackPageData.h"
#include "CPlaybackTagToolBar.h"
#include "InfoMgr/CGroup.h"
#include "InfoMgr/CStream.h"
#include "InfoMgr/CStreamRefMgr.h"
#include "InfoMgr/LocalLogMgr/LogCodes.h"
#include "PlayWnd/CInterfaceSplitManager.h"
#include "PlayWnd/CPlayWndBottom.h"
#include "Playback/CPlaybackFile.h"
#include "Playback/CPlaybackRemote.h"
#include "Playback/CStreamPlayer.h"
#include "Playback/SynPlaybackRemote.h"
#include "Public/CObserverBridge.h"
#include "Public/CToolButton.h"
#include "Public/TimeLine/CMultiTimeSlider.h"
#include "Public/UiUtilities.h"
#include "Public/Video/CVideoSurface.h"

#include <QAction>
#include <QDateTime>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QResizeEvent>
#include <QTimer>
#include <QToolButton>

using namespace Vexmira;

namespace
{

const char* const kLeftStyle =
    "QToolButton{border-image:url(:/images/MainView/PlayBack/playbar_normal.png); border: none;}\n"
    "QToolButton:hover{border-image:url(:/images/MainView/PlayBack/playbar_hover.png); border: none;}";
const char* const kRightStyle = " QToolButton{border: transparent;color: rgb(255, 255, 255);}"
                                "QToolButton:hover{border-image: url(:/images/MainView/Preview/hover.png);}";
const char* const kHighlightStyle = "QToolButton{border-image: url(:/images/MainView/Preview/hover.png);}";
const char* const kNoTime = "0000-00-00 00:00:00";
constexpr int kTitleHeight = 18;
constexpr int kTimeWidth = 110;
constexpr int kOsdIntervalMs = 300;

struct ToolSpec
{
    const char* pszIcon;
    const char* pszTip;
    const char* pszAction;
    bool bLeft;
};

// In the order of CPlaybackWnd::Tool.
const ToolSpec kTools[CPlaybackWnd::TOOL_COUNT] = {
    {":/images/MainView/PlayBack/play.png", QT_TRANSLATE_NOOP("CPlaybackWnd", "Play"),
     QT_TRANSLATE_NOOP("CPlaybackWnd", "Play"), true},
    {":/images/MainView/PlayBack/pause.png", QT_TRANSLATE_NOOP("CPlaybackWnd", "Pause"),
     QT_TRANSLATE_NOOP("CPlaybackWnd", "Pause"), true},
    {":/images/MainView/PlayBack/stop.png", QT_TRANSLATE_NOOP("CPlaybackWnd", "Stop"),
     QT_TRANSLATE_NOOP("CPlaybackWnd", "Stop"), true},
    {":/images/MainView/PlayBack/playslowly.png", QT_TRANSLATE_NOOP("CPlaybackWnd", "Slow"),
     QT_TRANSLATE_NOOP("CPlaybackWnd", "Slow"), true},
    {":/images/MainView/PlayBack/playfastly.png", QT_TRANSLATE_NOOP("CPlaybackWnd", "Fast"),
     QT_TRANSLATE_NOOP("CPlaybackWnd", "Fast"), true},
    {":/images/MainView/PlayBack/forwardplay.png", QT_TRANSLATE_NOOP("CPlaybackWnd", "Single Frame"),
     QT_TRANSLATE_NOOP("CPlaybackWnd", "Single Frame"), true},
    {":/images/MainView/Preview/eZoom.png", QT_TRANSLATE_NOOP("CPlaybackWnd", "Digital Zoom"),
     QT_TRANSLATE_NOOP("CPlaybackWnd", "Digital Zoom"), true},
    {":/images/Playback/ShowTagToolBar.png", QT_TRANSLATE_NOOP("CPlaybackWnd", "Tag Control"),
     QT_TRANSLATE_NOOP("CPlaybackWnd", "Tag Control"), false},
    {":/images/Playback/SwitchDynamicAnalysis.png", QT_TRANSLATE_NOOP("CPlaybackWnd", "Smart Search"),
     QT_TRANSLATE_NOOP("CPlaybackWnd", "Smart Search"), false},
    {":/images/MainView/Preview/snapshot.png", QT_TRANSLATE_NOOP("CPlaybackWnd", "Capture"),
     QT_TRANSLATE_NOOP("CPlaybackWnd", "Snapshot"), false},
    {":/images/MainView/Preview/record.png", QT_TRANSLATE_NOOP("CPlaybackWnd", "Start Recording"),
     QT_TRANSLATE_NOOP("CPlaybackWnd", "Start Recording"), false},
    {":/images/MainView/Preview/DownLoad.png", QT_TRANSLATE_NOOP("CPlaybackWnd", "Download"),
     QT_TRANSLATE_NOOP("CPlaybackWnd", "DownLoad"), false},
    {":/images/public/Volume/CloseSound.png", QT_TRANSLATE_NOOP("CPlaybackWnd", "Open Sound"),
     QT_TRANSLATE_NOOP("CPlaybackWnd", "Open Sound"), false},
};

} // namespace

CPlaybackWnd::CPlaybackWnd(CPlaybackPageData* pData, QWidget* pParent)
    : CPlayerFrame(pParent), m_pData(pData), m_pTitleLabel(new QLabel(this)), m_pTimeLabel(new QLabel(this)),
      m_pSpeedLabel(new QLabel(this)), m_pOsdTimer(new QTimer(this))
{
    setAcceptDrops(true);
    SetToolBarEnabled(false);
    ShowPlaySlider(false);
    // Camera and group names are outside text: never read as markup.
    m_pTitleLabel->setObjectName(QStringLiteral("m_pTitlelabel"));
    m_pTitleLabel->setTextFormat(Qt::PlainText);
    m_pTitleLabel->setStyleSheet(QStringLiteral(
        "QLabel#m_pTitlelabel{border-image:url(:/images/title/title_bg.png);color:rgb(255,255,255);}"));
    m_pTimeLabel->setObjectName(QStringLiteral("m_pTimeLabel"));
    m_pTimeLabel->setText(QString::fromLatin1(kNoTime));
    m_pTimeLabel->setStyleSheet(QStringLiteral("QLabel#m_pTimeLabel{border-image:url(:/images/title/"
                                               "title_bg.png);color:rgb(0,255,0);font-size:11px;}"));
    m_pSpeedLabel->setObjectName(QStringLiteral("m_pSpeedLabel"));
    m_pSpeedLabel->setAlignment(Qt::AlignCenter);
    m_pSpeedLabel->setStyleSheet(
        QStringLiteral("QLabel{background-color:rgb(0,0,0);color:rgb(255,255,255);font-size:14px;}"));
    m_pSpeedLabel->hide();
    m_pSurface->setObjectName(QStringLiteral("m_pframePlay"));
    m_pSurface->setStyleSheet(QStringLiteral("QFrame#m_pframePlay{background-color: rgb(77,82 ,86);}"));

    QList<QToolButton*> listLeft;
    QList<QToolButton*> listRight;
    for (int i = 0; i < TOOL_COUNT; ++i)
    {
        const ToolSpec& spec = kTools[i];
        const QIcon icon(QString::fromLatin1(spec.pszIcon));
        auto* pButton = new QToolButton(this);
        pButton->setIcon(icon);
        pButton->setToolTip(tr(spec.pszTip));
        const QSize size = spec.bLeft ? QSize(36, 22) : QSize(22, 22);
        pButton->setMinimumSize(size);
        pButton->setMaximumSize(size);
        pButton->setStyleSheet(QString::fromLatin1(spec.bLeft ? kLeftStyle : kRightStyle));
        pButton->setEnabled(i == TOOL_PLAY || i == TOOL_PAUSE);
        (spec.bLeft ? listLeft : listRight) << pButton;
        m_arrButtons[i] = pButton;
        m_arrActions[i] = new QAction(icon, tr(spec.pszAction), this);
        m_arrActions[i]->setEnabled(false);
    }
    connect(m_arrButtons[TOOL_PLAY], &QToolButton::clicked, this,
            [this]
            {
                OnSelectedThis();
                OnPlay();
            });
    const std::pair<Tool, void (CPlaybackWnd::*)()> toolSlots[] = {
        {TOOL_PAUSE, &CPlaybackWnd::OnPause},       {TOOL_STOP, &CPlaybackWnd::OnStop},
        {TOOL_SLOW, &CPlaybackWnd::OnSlowPlay},     {TOOL_FAST, &CPlaybackWnd::OnFastPlay},
        {TOOL_FRAME, &CPlaybackWnd::OnSingleFrame},
    };
    for (const auto& [tool, slot] : toolSlots)
        connect(m_arrButtons[tool], &QToolButton::clicked, this, slot);
    connect(m_arrActions[TOOL_PLAY], &QAction::triggered, this, &CPlaybackWnd::OnPlay);
    for (const auto& [tool, slot] : toolSlots)
        connect(m_arrActions[tool], &QAction::triggered, this, slot);
    // The page toggles full screen on its own button's click.
    m_pFullScreenAction =
        new QAction(QIcon(QStringLiteral(":/images/MenuBar/FullScreen.png")), tr("Full Screen"), this);
    connect(m_pFullScreenAction, &QAction::triggered, this,
            [this]
            {
                if (m_pData->m_pFullScreenBtn != nullptr)
                    emit m_pData->m_pFullScreenBtn->clicked();
            });

    m_pToolBar->SetButtons(listLeft, listRight);
    m_pToolBar->UpdateLayout();
    m_arrButtons[TOOL_PAUSE]->hide();

    m_pSurface->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_pSurface, &QWidget::customContextMenuRequested, this, &CPlaybackWnd::OnRightMouseResponse);
    connect(m_pOsdTimer, &QTimer::timeout, this, &CPlaybackWnd::OnUpdateOSDTime);
    m_pSurface->installEventFilter(this);
    connect(this, &CPlaybackWnd::SignalPlaybackRemoteEvent, this, &CPlaybackWnd::OnPlaybackRemoteEvent,
            Qt::QueuedConnection);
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

CPlaybackEditTag* CPlaybackWnd::OnEditTag()
{
    if (m_pEditTag == nullptr)
    {
        m_pEditTag = new CPlaybackEditTag(m_pData, m_iIndex, this);
        m_pEditTag->setWindowFlags(m_pEditTag->windowFlags() | Qt::Window);
        connect(m_pEditTag, &CPlaybackEditTag::SignalSetPlaybackTime, this,
                &CPlaybackWnd::SignalSetPlaybackTime);
    }
    m_pEditTag->SetTitle(tr("Tag files edit") + QStringLiteral("(") + m_strTitlePrefix + m_strGroupName +
                         QStringLiteral(" ") + m_strStreamName + QStringLiteral(")"));
    m_pEditTag->show();
    m_pEditTag->raise();
    return m_pEditTag;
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

void CPlaybackWnd::SetDisplayRatio(int iMode)
{
    m_iDisplayRatio = iMode;
    FitVideoFrame(width() - 2 * m_iHMargin, height() - 2 * m_iVMargin - kTitleHeight);
}

void CPlaybackWnd::ClearStateText()
{
    m_strStateText.clear();
    UpdateTitle();
    UpdateSpeedLabel();
}

bool CPlaybackWnd::IsPlayerOpen() const
{
    CPlaybackRemote* pRemote = m_pData->PlaybackOf(m_iIndex);
    return pRemote != nullptr && pRemote->IsPlayerOpen();
}

void CPlaybackWnd::SetToolEnabled(Tool tool, bool bOn)
{
    m_arrButtons[tool]->setEnabled(bOn);
    m_arrActions[tool]->setEnabled(bOn);
}

void CPlaybackWnd::ShowPlayButton(bool bPlay)
{
    m_arrButtons[TOOL_PLAY]->setVisible(bPlay);
    m_arrButtons[TOOL_PAUSE]->setVisible(!bPlay);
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
        SetToolEnabled(TOOL_DOWNLOAD, false);
        SetToolBarEnabled(false);
        m_arrActions[TOOL_PLAY]->setEnabled(false);
        m_strStateText.clear();
        m_strGroupName.clear();
        m_strStreamName.clear();
        m_iStreamLSH = -1;
        m_iGroupLSH = -1;
        SetToolEnabled(TOOL_TAG, false);
        if (m_pData->m_pTagToolBar != nullptr)
            m_pData->m_pTagToolBar->hide();
        m_pSurface->SetVideoActive(false);
        m_pSurface->update();
    }
    else
    {
        SetToolBarEnabled(true);
        SetToolEnabled(TOOL_DOWNLOAD, true);
        m_arrActions[TOOL_PLAY]->setEnabled(true);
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
        UpdateTagControls();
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

void CPlaybackWnd::OnSelectedThis()
{
    if (m_pData->GetCurWnd() == m_iIndex)
        return;
    m_pData->SelectWindow(m_iIndex);
    emit SignalSelected(m_iIndex);
    if (m_pData->m_pDrawAreaBtn != nullptr)
        m_pData->m_pDrawAreaBtn->setStyleSheet(
            QString::fromLatin1(m_bDrawArea ? kHighlightStyle : kLeftStyle));
    UpdateTagControls();
}

void CPlaybackWnd::TakeOverGroupSpeed()
{
    if (!m_pData->IsSynPlaying() || m_iIndex >= 4)
        return;
    int iLevel = 0;
    for (const auto& [iWnd, pOther] : m_pData->m_mapPlayback)
    {
        if (iWnd >= 4)
            break;
        if (iWnd != m_iIndex && pOther != nullptr && !pOther->GetStream().IsEmpty())
            iLevel = pOther->GetPlaySpeed();
    }
    if (CPlaybackRemote* pRemote = m_pData->PlaybackOf(m_iIndex))
        pRemote->SetPlaySpeed(iLevel);
}

void CPlaybackWnd::OnPlay()
{
    CPlaybackRemote* pRemote = m_pData->PlaybackOf(m_iIndex);
    if (pRemote == nullptr)
        return;
    const CHandle<CStream> hStream = pRemote->GetStream();
    if (hStream.IsEmpty())
        return;
    if (!g_CheckStreamPermission(RIGHT_PLAYBACK_REMOTE_FILE, hStream, this, NOTIFY_SHOW))
        return;
    if (pRemote->IsPlayerOpen())
    {
        const bool bDone = m_pData->IsSynPlaying() ? m_pData->ResumeSynPlayback() : pRemote->NormalSpeed();
        if (!bDone)
            m_pData->ShowPlaybackError(m_iIndex);
        return;
    }
    if (!pRemote->StartPlayback(GetPlayHwnd(), 0))
    {
        m_pData->ShowPlaybackError(m_iIndex);
        return;
    }
    TakeOverGroupSpeed();
}

void CPlaybackWnd::OnPause()
{
    OnSelectedThis();
    CPlaybackRemote* pRemote = m_pData->PlaybackOf(m_iIndex);
    if (pRemote == nullptr)
        return;
    m_bPausedByUser = true;
    const bool bDone = m_pData->IsSynPlaying() ? m_pData->m_pSynPlayback->Pause(true) : pRemote->Pause(true);
    if (!bDone)
        m_pData->ShowPlaybackError(m_iIndex);
}

void CPlaybackWnd::OnStop()
{
    OnSelectedThis();
    CPlaybackRemote* pRemote = m_pData->PlaybackOf(m_iIndex);
    if (pRemote == nullptr)
        return;
    pRemote->StopPlayback();
    if (m_pData->IsSynPlaying())
        m_pData->ResumeSynPlayback();
}

void CPlaybackWnd::OnFastPlay()
{
    ChangeSpeed(true);
}

void CPlaybackWnd::OnSlowPlay()
{
    ChangeSpeed(false);
}

void CPlaybackWnd::ChangeSpeed(bool bFaster)
{
    OnSelectedThis();
    CPlaybackRemote* pRemote = m_pData->PlaybackOf(m_iIndex);
    if (pRemote == nullptr)
        return;
    // A refused change is not reported.
    bool bDone = false;
    if (m_pData->IsSynPlaying())
        bDone = bFaster ? m_pData->m_pSynPlayback->Fast() : m_pData->m_pSynPlayback->Slow();
    else
        bDone = bFaster ? pRemote->Fast() : pRemote->Slow();
    if (bDone)
        UpdateSpeedLabel();
}

void CPlaybackWnd::OnSingleFrame()
{
    OnSelectedThis();
    CPlaybackRemote* pRemote = m_pData->PlaybackOf(m_iIndex);
    if (pRemote == nullptr)
        return;
    if (m_pData->IsSynPlaying())
        m_pData->m_pSynPlayback->OneByOne();
    else if (!pRemote->OneByOne())
        m_pData->ShowPlaybackError(m_iIndex);
}

void CPlaybackWnd::EnablePlayControls(bool bOn)
{
    for (Tool tool : {TOOL_PLAY, TOOL_PAUSE, TOOL_FRAME, TOOL_FAST, TOOL_SLOW})
        SetToolEnabled(tool, bOn);
}

void CPlaybackWnd::AddPlaybackLog(int iCode, const QString& strText)
{
    g_AddOperationLog(m_iGroupLSH.load(), m_iStreamLSH.load(), iCode, strText);
}

void CPlaybackWnd::ShowPlayingState()
{
    ClearStateText();
    m_pOsdTimer->start(kOsdIntervalMs);
    for (Tool tool : {TOOL_FRAME, TOOL_FAST, TOOL_SLOW, TOOL_STOP, TOOL_CAPTURE, TOOL_RECORD, TOOL_SOUND})
        SetToolEnabled(tool, true);
    m_pData->SetVolumeEnabled(m_iIndex, true);
    ShowPlayButton(false);
    m_arrActions[TOOL_PLAY]->setEnabled(false);
    m_arrActions[TOOL_PAUSE]->setEnabled(true);
    UpdateTagControls();
    SetToolEnabled(TOOL_ZOOM, true);
    // The player draws on the surface now.
    m_pSurface->SetVideoActive(true);
    SetToolEnabled(TOOL_SMART, m_pData->CanSmartSearch(m_iIndex));
}

void CPlaybackWnd::ShowStoppedState(const CPlaybackRemoteEvent& event)
{
    ClearStateText();
    ShowPlayButton(true);
    m_arrActions[TOOL_PAUSE]->setEnabled(false);
    SetToolEnabled(TOOL_PLAY, true);
    for (Tool tool : {TOOL_STOP, TOOL_FRAME, TOOL_FAST, TOOL_SLOW})
        SetToolEnabled(tool, false);
    if (m_pData->m_pDrawAreaBtn != nullptr)
        m_pData->m_pDrawAreaBtn->setStyleSheet(QString::fromLatin1(kLeftStyle));
    if (m_bDigitalZoom)
        StopDigitalZoom();
    m_bDrawArea = false;
    for (Tool tool : {TOOL_CAPTURE, TOOL_RECORD, TOOL_SOUND})
        SetToolEnabled(tool, false);
    m_pData->SetVolumeEnabled(m_iIndex, false);
    UpdateTagControls();
    SetToolEnabled(TOOL_ZOOM, false);
    SetToolEnabled(TOOL_SMART, false);
    if (m_pData->m_pAnalysisFrame != nullptr)
        m_pData->m_pAnalysisFrame->hide();
    m_pSurface->SetVideoActive(false);
    m_pSurface->update();
    ReleaseOtherStreamRef(event.GetStreamLSH());
    ClearDrawnArea();
    m_bFullScreenArea = false;
    m_pOsdTimer->stop();
    m_pTimeLabel->setText(QString::fromLatin1(kNoTime));
    m_pSpeedLabel->hide();
    AddPlaybackLog(OPLOG_STOP_REMOTE_PLAYBACK, tr("Stop Remote Playback"));
}

void CPlaybackWnd::OnPlaybackRemoteEvent(const CPlaybackRemoteEvent& event)
{
    CPlaybackRemote* pRemote = m_pData->PlaybackOf(m_iIndex);
    const bool bSyn = m_pData->IsSynPlaying();
    switch (event.GetEventType())
    {
    case CStreamPlayer::EVENT_STARTED:
        emit SignalPlay(m_iIndex);
        ShowPlayingState();
        AddPlaybackLog(OPLOG_START_REMOTE_PLAYBACK, tr("Start Remote Playback"));
        if (pRemote != nullptr)
            AddOtherStreamRef(pRemote->GetStream());
        break;
    case CStreamPlayer::EVENT_CONTINUED:
        ShowPlayingState();
        break;
    case 3:
        EnablePlayControls(false);
        break;
    case 4:
        EnablePlayControls(true);
        TakeOverGroupSpeed();
        break;
    case CStreamPlayer::EVENT_STOPPED:
        ShowStoppedState(event);
        break;
    case CStreamPlayer::EVENT_ALL_PLAYED:
        ShowStoppedState(event);
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
            m_strTitlePrefix + tr("Playback complete."), m_pData->m_pPage, false);
        break;
    case CStreamPlayer::EVENT_EXCEPTION:
        ShowStoppedState(event);
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
            m_strTitlePrefix + tr("Network exception occurs during VOD, VOD is terminated."),
            m_pData->m_pPage, false);
        break;
    case CStreamPlayer::EVENT_PAUSED:
        ShowPlayButton(true);
        m_arrActions[TOOL_PAUSE]->setEnabled(false);
        for (Tool tool : {TOOL_FRAME, TOOL_FAST, TOOL_SLOW, TOOL_CAPTURE})
            SetToolEnabled(tool, false);
        if (bSyn && !m_bPausedByUser)
        {
            m_strStateText = tr("Synchronizing");
            UpdateTitle();
            SetToolEnabled(TOOL_PLAY, false);
        }
        else
        {
            SetToolEnabled(TOOL_PLAY, true);
        }
        m_bPausedByUser = false;
        break;
    case CStreamPlayer::EVENT_RESUMED:
        ShowPlayButton(false);
        m_arrActions[TOOL_PAUSE]->setEnabled(true);
        for (Tool tool : {TOOL_FRAME, TOOL_FAST, TOOL_SLOW, TOOL_CAPTURE})
            SetToolEnabled(tool, true);
        ClearStateText();
        SetToolEnabled(TOOL_PLAY, false);
        break;
    case CStreamPlayer::EVENT_FASTER:
    case CStreamPlayer::EVENT_SLOWER:
        ClearStateText();
        break;
    case CStreamPlayer::EVENT_STEP:
        ClearStateText();
        SetToolEnabled(TOOL_CAPTURE, false);
        ShowPlayButton(true);
        m_arrActions[TOOL_PAUSE]->setEnabled(false);
        SetToolEnabled(TOOL_PLAY, true);
        SetToolEnabled(TOOL_FAST, false);
        SetToolEnabled(TOOL_SLOW, false);
        SetToolEnabled(TOOL_STOP, true);
        break;
    case CStreamPlayer::EVENT_NORMAL:
        ShowPlayButton(false);
        m_arrActions[TOOL_PLAY]->setEnabled(false);
        m_arrActions[TOOL_PAUSE]->setEnabled(true);
        for (Tool tool : {TOOL_STOP, TOOL_FRAME, TOOL_FAST, TOOL_SLOW, TOOL_CAPTURE})
            SetToolEnabled(tool, true);
        ClearStateText();
        break;
    default:
        // Clip, sound and download codes belong to the tools; anything else is not ours.
        break;
    }
}

QString CPlaybackWnd::SpeedText(int iLevel)
{
    static const char* const kTexts[] = {"1/8x", "1/4x", "1/2x", "1x", "2x", "4x", "8x"};
    if (iLevel < -3 || iLevel > 3)
        return QString();
    return QString::fromLatin1(kTexts[iLevel + 3]);
}

void CPlaybackWnd::UpdateSpeedLabel()
{
    if (!m_bToolBarShown || !IsPlayerOpen())
        return;
    m_pSpeedLabel->setText(SpeedText(m_pData->PlaybackOf(m_iIndex)->GetPlaySpeed()));
    m_pSpeedLabel->show();
    m_pSpeedLabel->raise();
}

void CPlaybackWnd::OnToolBarShow()
{
    m_bToolBarShown = true;
    UpdateSpeedLabel();
}

void CPlaybackWnd::OnToolBarHide()
{
    m_bToolBarShown = false;
    m_pSpeedLabel->hide();
    setCursor(Qt::ArrowCursor);
}

void CPlaybackWnd::OnUpdateOSDTime()
{
    CPlaybackRemote* pRemote = m_pData->PlaybackOf(m_iIndex);
    if (pRemote == nullptr)
        return;
    if (pRemote->IsClipping())
    {
        m_iDiskCode = g_CheckVideoDiskSpace(QString());
        if (m_iDiskCode != DISK_SPACE_ENOUGH)
            pRemote->StopClip();
    }
    const int64_t i64Time = pRemote->GetPlayTime();
    if (m_pData->GetCurWnd() == m_iIndex)
    {
        if (m_pData->m_pPrevEventBtn != nullptr)
            m_pData->m_pPrevEventBtn->setEnabled(pRemote->HasPreviousSmartFile(i64Time));
        if (m_pData->m_pNextEventBtn != nullptr)
            m_pData->m_pNextEventBtn->setEnabled(pRemote->HasNextSmartFile(i64Time));
    }
    if (i64Time >= 0)
        m_pTimeLabel->setText(
            QDateTime::fromSecsSinceEpoch(i64Time).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
}

void CPlaybackWnd::FitVideoFrame(int iWidth, int iHeight)
{
    int iRw = 0;
    int iRh = 0;
    if (m_iDisplayRatio == 1)
    {
        iRw = 4;
        iRh = 3;
    }
    else if (m_iDisplayRatio == 2)
    {
        iRw = 16;
        iRh = 9;
    }
    int w = iWidth;
    int h = iHeight;
    if (iRw > 0)
    {
        if (iRw * iHeight / iRh < iWidth)
            w = iRw * iHeight / iRh;
        else
            h = iRh * iWidth / iRw;
    }
    m_pSurface->setGeometry((iWidth - w) / 2 + m_iHMargin, (iHeight - h) / 2 + m_iVMargin + kTitleHeight, w,
                            h);
}

void CPlaybackWnd::resizeEvent(QResizeEvent* pEvent)
{
    CPlayerFrame::resizeEvent(pEvent);
    const int iWidth = pEvent->size().width();
    const int iHeight = pEvent->size().height();
    const int m = m_iHMargin;
    FitVideoFrame(iWidth - 2 * m, iHeight - 2 * m_iVMargin - kTitleHeight);
    m_pTitleLabel->setGeometry(m, m_iVMargin, iWidth - 2 * m - kTimeWidth, kTitleHeight);
    m_pTimeLabel->setGeometry(iWidth - 2 * m - kTimeWidth, m_iVMargin, kTimeWidth, kTitleHeight);
    m_pSpeedLabel->setGeometry(iWidth - 2 * m - 44, m_iVMargin + kTitleHeight, 44, 28);
    m_bRefreshPending = true;
    if (m_pData->GetCurWnd() == m_iIndex)
    {
        const int iTool = m_pData->ToolFrame(m_iIndex);
        if (iTool == 1)
            emit SignalShowDynamicFrame(m_iIndex);
        else if (iTool == 2)
            emit SignalShowTagToolBar(m_iIndex);
    }
}

void CPlaybackWnd::paintEvent(QPaintEvent* pEvent)
{
    if (m_bRefreshPending && IsPlayerOpen())
    {
        m_bRefreshPending = false;
        m_pData->PlaybackOf(m_iIndex)->RefreshPlay();
    }
    CPlayerFrame::paintEvent(pEvent);
}

QMenu* CPlaybackWnd::BuildContextMenu()
{
    auto* pMenu = new QMenu(this);
    for (Tool tool : {TOOL_PLAY, TOOL_PAUSE, TOOL_STOP, TOOL_SLOW, TOOL_FAST, TOOL_FRAME})
        pMenu->addAction(m_arrActions[tool]);
    pMenu->addSeparator();
    pMenu->addAction(m_arrActions[TOOL_ZOOM]);
    pMenu->addSeparator();
    pMenu->addAction(m_arrActions[TOOL_TAG]);
    pMenu->addAction(m_arrActions[TOOL_SMART]);
    pMenu->addSeparator();
    for (Tool tool : {TOOL_CAPTURE, TOOL_RECORD, TOOL_DOWNLOAD, TOOL_SOUND})
        pMenu->addAction(m_arrActions[tool]);
    pMenu->addSeparator();
    const QWidget* pParent = parentWidget();
    const bool bFull = pParent != nullptr && pParent->windowFlags().testFlag(Qt::FramelessWindowHint);
    m_pFullScreenAction->setText(bFull ? tr("Exit Full Screen") : tr("Full Screen"));
    pMenu->addAction(m_pFullScreenAction);
    return pMenu;
}

void CPlaybackWnd::OnRightMouseResponse(const QPoint&)
{
    QMenu* pMenu = BuildContextMenu();
    pMenu->setAttribute(Qt::WA_DeleteOnClose);
    pMenu->popup(QCursor::pos());
}

void CPlaybackWnd::mousePressEvent(QMouseEvent* pEvent)
{
    OnSelectedThis();
    CPlayerFrame::mousePressEvent(pEvent);
}

void CPlaybackWnd::mouseDoubleClickEvent(QMouseEvent*)
{
    CSplitLayout* pLayout = m_pData->m_pSplitLayout.get();
    if (m_pData->PlaybackOf(m_iIndex) == nullptr || pLayout == nullptr)
        return;
    const bool bMaximized = pLayout->IsMaximized(this);
    if (!IsPlayerOpen() && !bMaximized)
        return;
    if (pLayout->GetMode() == 1)
        return;
    if (bMaximized && isVisible())
        pLayout->Restore();
    else
        pLayout->Maximize(this);
}

bool CPlaybackWnd::AcceptsDrag(const QMimeData* pData, const QObject* pSource) const
{
    return pSource != nullptr && pSource != this && pData != nullptr &&
           pData->hasFormat(QStringLiteral("Playback/Stream"));
}

void CPlaybackWnd::HandleDragEnter(QDragEnterEvent* pEvent, const QObject* pSource)
{
    if (!AcceptsDrag(pEvent->mimeData(), pSource))
    {
        pEvent->ignore();
        return;
    }
    pEvent->setDropAction(Qt::MoveAction);
    pEvent->accept();
}

void CPlaybackWnd::HandleDrop(QDropEvent* pEvent, const QObject* pSource)
{
    if (!AcceptsDrag(pEvent->mimeData(), pSource))
    {
        pEvent->ignore();
        return;
    }
    pEvent->setDropAction(Qt::MoveAction);
    pEvent->accept();
    emit SignalSearchSelected(m_iIndex);
}

void CPlaybackWnd::dragEnterEvent(QDragEnterEvent* pEvent)
{
    HandleDragEnter(pEvent, pEvent->source());
}

void CPlaybackWnd::dragMoveEvent(QDragMoveEvent* pEvent)
{
    if (pEvent->source() != nullptr && pEvent->source() != this)
        pEvent->accept();
    else
        pEvent->ignore();
}

void CPlaybackWnd::dropEvent(QDropEvent* pEvent)
{
    HandleDrop(pEvent, pEvent->source());
}

void CPlaybackWnd::UpdateTagControls()
{
    CPlaybackRemote* pRemote = m_pData->PlaybackOf(m_iIndex);
    if (pRemote == nullptr)
        return;
    m_pData->UpdateVolumeButton(m_iIndex, pRemote->IsSoundOpened());
    const bool bCanTag = m_pData->CanTag(m_iIndex);
    SetToolEnabled(TOOL_TAG, bCanTag);
    if (m_pData->GetCurWnd() != m_iIndex || !bCanTag)
        return;
    bool bEnable = false;
    if (pRemote->IsPlayerOpen())
    {
        const PlaybackFilePtr pFile = pRemote->GetCurrentFile();
        const int iType = pFile ? pFile->GetType() : -1;
        if (iType == CPlaybackFile::TYPE_DVR_CONTINUOUS || iType == CPlaybackFile::TYPE_DVR_EVENT ||
            iType == CPlaybackFile::TYPE_DVR_LABEL)
            bEnable = true;
        else if (iType == CPlaybackFile::TYPE_NAS_CONTINUOUS)
            bEnable = !pRemote->IsNasStream();
    }
    emit SignalEnableAddTag(bEnable);
}

void CPlaybackWnd::ClearDrawnArea()
{
    m_ptFirst = QPointF(-1.0, -1.0);
    m_ptSecond = QPointF(-1.0, -1.0);
}

void CPlaybackWnd::StopDigitalZoom()
{
    m_bDigitalZoom = false;
    setCursor(Qt::ArrowCursor);
    m_arrButtons[TOOL_ZOOM]->setStyleSheet(QString::fromLatin1(kLeftStyle));
    if (CPlaybackRemote* pRemote = m_pData->PlaybackOf(m_iIndex))
        pRemote->SetDisplayRegion(0, 0, 0, 0);
}

bool CPlaybackWnd::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    return CPlayerFrame::eventFilter(pWatched, pEvent);
}
