#include "CPreviewPlayWnd.h"

#include "CMainviewPreviewWndTop.h"
#include "CPreviewPlayBottom.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/OperationLog.h"
#include "BusinessRelated/Permission.h"
#include "BusinessRelated/PreviewActions.h"
#include "BusinessRelated/StreamQueries.h"
#include "InfoMgr/CGroup.h"
#include "InfoMgr/CGroupMgr.h"
#include "InfoMgr/CStream.h"
#include "InfoMgr/CWorkStateMgr.h"
#include "InfoMgr/CapabilitySet/CDeviceTypeSet.h"
#include "InfoMgr/UserMgr/RightKind.h"
#include "PTZ/CPTZControlWnd.h"
#include "PlayWnd/CPreviewStreamMgr.h"
#include "PlayWnd/CSoundTalkMgr.h"
#include "PlayWnd/MainViewBusiness.h"
#include "PreviewEx/Preview/Preview.h"
#include "Public/CPushButton.h"
#include "Public/CSingleton.h"
#include "Public/CSlider.h"
#include "Public/DragData.h"
#include "Public/UiUtilities.h"
#include "Public/Video/CVideoSurface.h"

#include <QAction>
#include <QCoreApplication>
#include <QDropEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>

namespace
{
const char* const STYLE_UNSELECTED =
    "CPreviewPlayWnd{border: 1px solid black; background-color: rgb(77,82 ,86);}";
const char* const STYLE_SELECTED =
    "CPreviewPlayWnd{border: 1px solid yellow; background-color: rgb(77,82 ,86);}";

QString Tr(const char* pszText)
{
    return QCoreApplication::translate("CPreviewPlayWnd", pszText);
}

// A camera found by its key; empty when it is gone or the key is -1.
Vexmira::CHandle<Vexmira::CStream> FindStream(uint uStreamLsh)
{
    Vexmira::CHandle<Vexmira::CGroup> hGroup;
    Vexmira::CHandle<Vexmira::CStream> hStream;
    if (static_cast<int32_t>(uStreamLsh) == -1 ||
        !Vexmira::CSingleton<Vexmira::CGroupMgr>::GetInstance()->FindStream(hGroup, hStream,
                                                                            static_cast<int>(uStreamLsh)))
    {
        return {};
    }
    return hStream;
}

} // namespace

CPreviewPlayWnd::CPreviewPlayWnd(int iIndex, QWidget* pParent)
    : CBasePreviewPlayFrame(pParent), m_iIndex(iIndex)
{
    CreateMenus();
    setAcceptDrops(true);

    connect(m_pStreamMgr, &CPreviewStreamMgr::UpdatePlayStateSig, this, &CPreviewPlayWnd::UpdatePreviewState,
            Qt::QueuedConnection);
    connect(m_pTalkMgr, &CSoundTalkMgr::SignalUpdateTalkState, this, &CPreviewPlayWnd::SetVoiceTalkState);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setMouseTracking(true);

    m_pPreviewSurface = new CVideoSurface(this);
    m_pPreviewSurface->setObjectName("m_pPreviewSurface");
    m_pPreviewSurface->move(m_iMarginX, m_iMarginY);
    m_pPreviewSurface->setMouseTracking(true);
    m_pPreviewSurface->installEventFilter(this);
    m_pPlaybackSurface = new CVideoSurface(this);
    m_pPlaybackSurface->setObjectName("m_pPlaybackSurface");
    m_pPlaybackSurface->move(m_iMarginX, m_iMarginY);
    m_pPreviewSurface->raise();
    m_pPlaybackSurface->setMouseTracking(true);
    m_pPlaybackSurface->hide();
    m_pPreviewSurface->SetVideoActive(false);

    m_pTop = new CMainviewPreviewWndTop(this);
    m_pTop->setStyleSheet("border: none;");
    m_pTop->setMouseTracking(true);
    m_pTop->hide();
    m_pBottom = new CPreviewPlayBottom(this);
    m_pBottom->setStyleSheet("border: none;");
    m_pBottom->installEventFilter(this);
    m_pBottom->setMouseTracking(true);
    m_pBottom->hide();
    connect(m_pBottom->m_pSnapshot, &QToolButton::clicked, this, &CPreviewPlayWnd::Snapshot);
    connect(m_pBottom->m_pRecord, &QToolButton::clicked, this, &CPreviewPlayWnd::LocalRecord);
    connect(m_pBottom->m_pTalk, &QToolButton::clicked, this, &CPreviewPlayWnd::VoiceTalk);
    connect(m_pBottom->m_pStop, &QToolButton::clicked, this, &CPreviewPlayWnd::StopPreviewSlot);
    connect(m_pBottom->m_pSound, &QToolButton::clicked, this, &CPreviewPlayWnd::VoiceCtrl);
    connect(m_pBottom->m_pEZoom, &QToolButton::clicked, this, &CPreviewPlayWnd::EZoom);
    connect(this, &QWidget::customContextMenuRequested, this, &CPreviewPlayWnd::ShowMenu);

    setStyleSheet(STYLE_UNSELECTED);
    EnableLiveActions(false);
    SetRecordLook(false);
    setFocusPolicy(Qt::StrongFocus);
    m_pWheelTimer = new QTimer(this);
    m_pWheelTimer->setSingleShot(true);
    m_pWheelTimer->setInterval(100);
    connect(m_pWheelTimer, &QTimer::timeout, this,
            [this]
            {
                PreviewWndPTZControl(m_iWheelCommand, 1, 0);
                m_iWheelCommand = -1;
                RunNextWheelStep();
            });

    connect(this, &CPreviewPlayWnd::SignalPreviewWndEnableUpdate, this,
            &CPreviewPlayWnd::OnPreviewWndEnableUpdate);
    connect(this, &CPreviewPlayWnd::SignalShowMessage, this, &CPreviewPlayWnd::OnShowMessage);
    connect(this, &CPreviewPlayWnd::SignalCloseDownload, this, &CPreviewPlayWnd::OnCloseDownload);
    InitPlayback();
}

CPreviewPlayWnd::~CPreviewPlayWnd()
{
    // Queued states of a preview stopped here must not reach a half-destroyed window.
    disconnect(m_pStreamMgr, nullptr, this, nullptr);
    ReleasePlayback();
    Vexmira::CPreviewStream* pPreview = Preview();
    if (pPreview != nullptr && pPreview->IsPreviewing())
    {
        pPreview->StopPreview();
    }
}

QAction* CPreviewPlayWnd::AddLiveAction(const char* pszText, const char* pszIcon)
{
    QAction* pAction = m_pLiveMenu->addAction(QIcon(pszIcon), Tr(pszText));
    pAction->setEnabled(false);
    m_listLiveTools << pAction;
    return pAction;
}

QAction* CPreviewPlayWnd::AddPlaybackAction(const char* pszText, const char* pszIcon, bool bEnabled)
{
    QAction* pAction = m_pPlaybackMenu->addAction(QIcon(pszIcon), Tr(pszText));
    pAction->setEnabled(bEnabled);
    return pAction;
}

void CPreviewPlayWnd::CreateMenus()
{
    m_pLiveMenu = new QMenu(this);
    m_pSnapshotAction = AddLiveAction(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Snapshot"),
                                      ":/images/MainView/Preview/snapshot.png");
    m_pRecordAction = AddLiveAction(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Start Recording"),
                                    ":/images/MainView/Preview/record.png");
    m_pLiveMenu->addSeparator();
    m_pTalkAction = AddLiveAction(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Start Talking"),
                                  ":/images/MainView/Preview/speech.png");
    m_pPTZAction = AddLiveAction(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "PTZ Control"),
                                 ":/images/MainView/Preview/PTZ.png");
    m_pZoomAction =
        AddLiveAction(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Zoom"), ":/images/MainView/Preview/eZoom.png");
    m_pStreamStateAction = AddLiveAction(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Camera State"),
                                         ":/images/MainView/Preview/StreamState.png");
    m_pStreamConfigAction = AddLiveAction(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Camera Configure"),
                                          ":/images/MainView/Preview/stream_configure.png");
    m_pCheckTimeAction = AddLiveAction(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Synchronize Time"),
                                       ":/images/MainView/Preview/Synchronization.png");
    m_pSoundAction = AddLiveAction(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Open Sound"),
                                   ":/images/public/Volume/CloseSound.png");
    m_pLiveMenu->addSeparator();
    m_pStopAction = AddLiveAction(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Stop Preview"),
                                  ":/images/MainView/ButtonIcon/StopViewing.png");
    m_pPlaybackAction = AddLiveAction(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Playback"),
                                      ":/images/MainView/Preview/playback.png");
    m_pLiveMenu->addSeparator();
    m_pFullScreenAction =
        m_pLiveMenu->addAction(QIcon(":/images/MenuBar/FullScreen.png"),
                               Tr(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Exit Full Screen")));
    m_pIntelligentAction =
        m_pLiveMenu->addAction(Tr(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Start intelligent analysis")));
    m_pIntelligentAction->setEnabled(false);
    connect(m_pSnapshotAction, &QAction::triggered, this, &CPreviewPlayWnd::Snapshot);
    connect(m_pRecordAction, &QAction::triggered, this, &CPreviewPlayWnd::LocalRecord);
    connect(m_pTalkAction, &QAction::triggered, this, &CPreviewPlayWnd::VoiceTalk);
    connect(m_pCheckTimeAction, &QAction::triggered, this, &CPreviewPlayWnd::CheckTime);
    connect(m_pSoundAction, &QAction::triggered, this, &CPreviewPlayWnd::VoiceCtrl);
    connect(m_pStopAction, &QAction::triggered, this, &CPreviewPlayWnd::StopPreviewSlot);
    connect(m_pZoomAction, &QAction::triggered, this, &CPreviewPlayWnd::EZoom);

    m_pPlaybackMenu = new QMenu(this);
    AddPlaybackAction(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Play"), ":/images/MainView/PlayBack/play.png",
                      true);
    AddPlaybackAction(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Stop"), ":/images/MainView/PlayBack/stop.png",
                      false);
    AddPlaybackAction(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Fast"),
                      ":/images/MainView/PlayBack/playfastly.png", false);
    AddPlaybackAction(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Slow"),
                      ":/images/MainView/PlayBack/playslowly.png", false);
    AddPlaybackAction(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Play Single Frame"),
                      ":/images/MainView/PlayBack/forwardplay.png", false);
    m_pPlaybackMenu->addSeparator();
    AddPlaybackAction(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Quick Add Tag"),
                      ":/images/MainView/Preview/QuickAddTag.png", false);
    AddPlaybackAction(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Custom Add Tag"),
                      ":/images/MainView/Preview/CustomAddTag.png", false);
    AddPlaybackAction(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Download Tag"),
                      ":/images/MainView/Preview/DownLoadTag.png", true);
    AddPlaybackAction(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Snapshot"),
                      ":/images/MainView/Preview/snapshot.png", false);
    AddPlaybackAction(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Start Recording"),
                      ":/images/MainView/Preview/record.png", false);
    AddPlaybackAction(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Open Sound"),
                      ":/images/public/Volume/CloseSound.png", false);
    m_pPlaybackMenu->addSeparator();
    AddPlaybackAction(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Preview"),
                      ":/images/MainView/Preview/playback.png", true);
    m_pPlaybackMenu->addSeparator();
    m_pPlaybackMenu->addAction(m_pFullScreenAction);
}

Vexmira::CPreviewStream* CPreviewPlayWnd::Preview() const
{
    return m_pStreamMgr->GetPreview();
}

void CPreviewPlayWnd::SetParentView(CMainViewMulit* pView)
{
    m_pParentView = pView;
}

void CPreviewPlayWnd::SetSelected(int iSelected)
{
    if (iSelected != 0 && iSelected != 1)
    {
        return;
    }
    m_bSelected = iSelected == 1;
    setStyleSheet(m_bSelected ? STYLE_SELECTED : STYLE_UNSELECTED);
}

void CPreviewPlayWnd::ActivateWindow()
{
    setFocus(Qt::OtherFocusReason);
}

QString CPreviewPlayWnd::CameraName(const Vexmira::CHandle<Vexmira::CStream>& hStream) const
{
    try
    {
        Vexmira::StreamInfo info;
        hStream->GetInfo(info);
        return LocalToQString(info.Name);
    }
    catch (const Vexmira::CHandleException&)
    {
        return {};
    }
}

bool CPreviewPlayWnd::StartPreview(const Vexmira::CHandle<Vexmira::CStream>& hStream)
{
    if (IsPreviewing())
    {
        StopPreview();
    }
    if (hStream.IsEmpty() || !LoginStreamDevice(hStream, this))
    {
        return false;
    }
    if (!g_HasStreamPermission(Vexmira::RIGHT_PREVIEW, hStream))
    {
        emit SignalShowMessage(Tr(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Information")),
                               CameraName(hStream) + " " +
                                   Tr(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "No preview privilege.")));
        return false;
    }
    const bool bStarted = g_StartPreview(Preview(), hStream, m_pPreviewSurface->WindowHandle(), this);
    if (bStarted)
    {
        m_pBottom->SetTrackingZoomAvailable(
            Vexmira::CSingleton<Vexmira::CDeviceTypeSet>::GetInstance()->IsIntelligentType(
                g_GetStreamDeviceType(hStream)));
        m_pBottom->SetMode(m_pBottom->GetMode(), false);
        Vexmira::CSingleton<Vexmira::CWorkStateMgr>::GetInstance()->AddWindowStream(hStream, m_iIndex);
    }
    return bStarted;
}

void CPreviewPlayWnd::StopAllWork()
{
    StopInstantPlayback();
    emit SignalCloseDownload();
    if (IsLocalRecording())
    {
        StopLocalRecord();
    }
    if (IsSoundOpened())
    {
        CloseSound();
    }
}

void CPreviewPlayWnd::StopPreview()
{
    StopAllWork();
    Vexmira::CPreviewStream* pPreview = Preview();
    if (pPreview != nullptr && pPreview->IsPreviewing())
    {
        pPreview->StopPreview();
    }
}

bool CPreviewPlayWnd::IsPreviewing() const
{
    const Vexmira::CPreviewStream* pPreview = Preview();
    return pPreview != nullptr && pPreview->IsPreviewing();
}

bool CPreviewPlayWnd::IsLocalRecording() const
{
    return IsPreviewing() && Preview()->IsRecording();
}

bool CPreviewPlayWnd::IsSoundOpened() const
{
    return IsPreviewing() && Preview()->IsSoundOpened();
}

bool CPreviewPlayWnd::OpenSound()
{
    return IsPreviewing() && Preview()->OpenSound();
}

bool CPreviewPlayWnd::CloseSound()
{
    return IsPreviewing() && Preview()->CloseSound();
}

bool CPreviewPlayWnd::SetVolume(uint16_t usVolume)
{
    return Preview()->SetVolume(usVolume);
}

uint16_t CPreviewPlayWnd::GetVolume() const
{
    return Preview()->GetVolume();
}

bool CPreviewPlayWnd::EmitPreviewWndEnableUpdate(bool bValue)
{
    emit SignalPreviewWndEnableUpdate(bValue ? 1 : 0);
    return true;
}

bool CPreviewPlayWnd::StartLocalRecord(const Vexmira::CHandle<Vexmira::CStream>& hStream)
{
    if (!IsPreviewing() || !g_CheckStreamPermission(Vexmira::RIGHT_RECORD, hStream, this, NOTIFY_SHOW))
    {
        return false;
    }
    if (Preview()->StartRecord())
    {
        emit LocalRecordSignal();
        return true;
    }
    CBusinessInterfaceMgr::Instance()->ShowObjectError(
        Preview(), CameraName(hStream), Tr(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "start recording failed.")),
        this);
    return false;
}

bool CPreviewPlayWnd::StopLocalRecord()
{
    if (!IsPreviewing())
    {
        return false;
    }
    Preview()->StopRecord();
    emit LocalRecordSignal();
    return true;
}

void CPreviewPlayWnd::ToggleRecord()
{
    if (IsPlaybackMode())
    {
        PlaybackRecord();
    }
    else
    {
        LocalRecord();
    }
}

void CPreviewPlayWnd::LocalRecord()
{
    ActivateWindow();
    if (IsLocalRecording())
    {
        StopLocalRecord();
    }
    else
    {
        StartLocalRecord(GetStream());
    }
}

void CPreviewPlayWnd::Snapshot()
{
    ActivateWindow();
    if (!IsPreviewing())
    {
        return;
    }
    if (IsPlaybackMode())
    {
        PlaybackSnapshot();
        return;
    }
    QString strPath;
    if (PreviewSnapshot(Preview(), strPath, this) && m_pParentView != nullptr)
    {
        CBusinessInterfaceMgr::Instance()->ShowSnapshotAtScreenRightBottom(strPath, this);
    }
}

void CPreviewPlayWnd::CheckTime()
{
    ActivateWindow();
    if (IsPreviewing() && SyncStreamDeviceTime(GetStream(), this) && m_pParentView != nullptr)
    {
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
            Tr(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Synchronize time successful.")), this, false);
    }
}

void CPreviewPlayWnd::VoiceCtrl()
{
    if (IsSoundOpened())
    {
        CloseSound();
    }
    else if (IsPreviewing() && !OpenSound())
    {
        CBusinessInterfaceMgr::Instance()->ShowObjectError(
            Preview(), CameraName(GetStream()),
            Tr(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Open sound failed.")), this);
    }
    ActivateWindow();
}

void CPreviewPlayWnd::VoiceTalk()
{
    ActivateWindow();
    const Vexmira::CHandle<Vexmira::CStream> hStream = GetStream();
    if (hStream.IsEmpty() || !g_CheckStreamPermission(Vexmira::RIGHT_VOICE_TALK, hStream, this, NOTIFY_SHOW))
    {
        return;
    }
    if (m_pTalkMgr->IsTalking(hStream))
    {
        m_pTalkMgr->StopTalk(hStream);
        g_AddStreamOperationLog(Vexmira::OPLOG_STOP_VOICE_TALK, hStream);
    }
    else if (m_pTalkMgr->StartTalk(hStream))
    {
        g_AddStreamOperationLog(Vexmira::OPLOG_START_VOICE_TALK, hStream);
    }
}

void CPreviewPlayWnd::StopPreviewSlot()
{
    StopPreview();
    ActivateWindow();
}

void CPreviewPlayWnd::SetVoiceTalkState(int iState, uint uStreamLsh)
{
    if (static_cast<int32_t>(uStreamLsh) == -1 ||
        g_GetStreamLSH(GetStream()) != static_cast<int32_t>(uStreamLsh))
    {
        return;
    }
    SetTalkLook(iState == 1);
    if (iState == 3 && m_pParentView != nullptr)
    {
        CBusinessInterfaceMgr::Instance()->ShowInformation(
            CameraName(GetStream()) + " " + Tr(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Voice talk exception.")),
            this);
    }
    emit SignalTalkState(iState == 1, uStreamLsh);
}

void CPreviewPlayWnd::UpdateZeroChannelState(const Vexmira::CHandle<Vexmira::CStream>& hStream)
{
    const bool bEnabled = !g_IsZeroChannelStream(hStream);
    for (QAction* pAction :
         {m_pSnapshotAction, m_pPTZAction, m_pStreamStateAction, m_pPlaybackAction, m_pSoundAction})
    {
        pAction->setEnabled(bEnabled);
    }
    for (QToolButton* pButton : {m_pBottom->m_pSnapshot, m_pBottom->m_pPTZ, m_pBottom->m_pStreamState,
                                 m_pBottom->m_pSwitch, m_pBottom->m_pSound})
    {
        pButton->setEnabled(bEnabled);
    }
}

void CPreviewPlayWnd::UpdatePreviewState(int iState, uint uStreamLsh)
{
    const Vexmira::CHandle<Vexmira::CStream> hStream = FindStream(uStreamLsh);
    CBusinessInterfaceMgr* pNotices = CBusinessInterfaceMgr::Instance();
    switch (iState)
    {
    case Vexmira::CBasePreview::STATE_STARTED:
        SetStartedLook();
        emit PreviewStartSig(uStreamLsh);
        break;
    case Vexmira::CBasePreview::STATE_STOPPED:
        SetStopPreivewState(hStream, uStreamLsh);
        break;
    case Vexmira::CBasePreview::STATE_RECORD_STARTED:
        SetRecordLook(true);
        emit SignalRecordState(true, uStreamLsh);
        break;
    case Vexmira::CBasePreview::STATE_RECORD_STOPPED:
        SetRecordLook(false);
        emit SignalRecordState(false, uStreamLsh);
        break;
    case Vexmira::CBasePreview::STATE_RECORD_FILE:
        ReportLocalRecord();
        break;
    case Vexmira::CBasePreview::STATE_RECORD_FAILED:
        pNotices->ShowInformationAtScreenRightBottom(
            Tr(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "The disk free space is not enough for recording.")),
            this, false);
        break;
    case Vexmira::CBasePreview::STATE_CONNECTED:
        pNotices->ShowInformation(CameraName(hStream) + " " +
                                      Tr(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Reconnect successful.")),
                                  this);
        break;
    case Vexmira::CBasePreview::STATE_CONNECT_FAILED:
        pNotices->ShowObjectError(
            Preview(), CameraName(hStream),
            Tr(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Get stream failed, begin reconnect.")), this);
        break;
    case Vexmira::CBasePreview::STATE_SOUND_OPENED:
        SetSoundLook(true);
        break;
    case Vexmira::CBasePreview::STATE_SOUND_CLOSED:
        SetSoundLook(false);
        break;
    default:
        break;
    }
}

void CPreviewPlayWnd::SetStartedLook()
{
    m_bStartedLook = true;
    EnableLiveActions(true);
    emit SignalPreviewWndEnableUpdate(0);
    UpdateZeroChannelState(GetStream());
    if (m_bSelected)
    {
        emit SignalStartCheckRemoteFile();
    }
}

void CPreviewPlayWnd::SetStopPreivewState(const Vexmira::CHandle<Vexmira::CStream>& hStream, uint uStreamLsh)
{
    m_bStartedLook = false;
    EnableLiveActions(false);
    if (!hStream.IsEmpty())
    {
        g_AddStreamOperationLog(Vexmira::OPLOG_STOP_PREVIEW, hStream);
    }
    LeavePlayback();
    m_pBottom->hide();
    m_pTop->hide();
    emit SignalPreviewWndEnableUpdate(1);
    SetTalkLook(false);
    SetRecordLook(false);
    SetSoundLook(false);
    emit PreviewStopSig(uStreamLsh);
    update();
    m_iPTZCommand = -1;
    m_bPTZButtonHeld = false;
    m_bEZoom = false;
    m_pBottom->m_pEZoom->setStyleSheet(CPreviewPlayBottom::ToolButtonStyle());
    if (m_bSelected)
    {
        emit SignalResetCalenderStatus();
    }
    if (static_cast<int32_t>(uStreamLsh) != -1)
    {
        Vexmira::CSingleton<Vexmira::CWorkStateMgr>::GetInstance()->RemoveWindowStream(
            static_cast<int32_t>(uStreamLsh));
    }
}

void CPreviewPlayWnd::SetRecordLook(bool bRecording)
{
    m_strRecordText = bRecording ? Tr(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Stop recording"))
                                 : Tr(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Start recording"));
    m_strRecordIcon =
        bRecording ? ":/images/MainView/Preview/Recording.png" : ":/images/MainView/Preview/record.png";
    m_pRecordAction->setText(bRecording ? Tr(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Stop Recording"))
                                        : Tr(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Start Recording")));
    m_pTop->m_pRecord->setText(m_strRecordText);
    m_pTop->m_pRecord->setIcon(QIcon(m_strRecordIcon));
    m_pBottom->m_pRecord->setIcon(QIcon(m_strRecordIcon));
    m_pBottom->m_pRecord->setToolTip(m_strRecordText);
}

void CPreviewPlayWnd::SetSoundLook(bool bOpened)
{
    m_pSoundAction->setIcon(
        QIcon(bOpened ? ":/images/public/Volume/OpenSound.png" : ":/images/public/Volume/CloseSound.png"));
    m_pSoundAction->setText(bOpened ? Tr(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Close Sound"))
                                    : Tr(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Open Sound")));
    m_pBottom->m_pSound->setIcon(m_pSoundAction->icon());
    m_pBottom->m_pSound->setToolTip(m_pSoundAction->text());
}

void CPreviewPlayWnd::SetTalkLook(bool bTalking)
{
    m_pTalkAction->setText(bTalking ? Tr(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Stop Talking"))
                                    : Tr(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Start Talking")));
    m_pBottom->m_pTalk->setIcon(
        QIcon(bTalking ? ":/images/MainView/Preview/Talking.png" : ":/images/MainView/Preview/speech.png"));
    m_pBottom->m_pTalk->setToolTip(m_pTalkAction->text());
}

void CPreviewPlayWnd::EnableLiveActions(bool bEnabled)
{
    for (QAction* pAction : m_listLiveTools)
    {
        pAction->setEnabled(bEnabled);
    }
    m_pBottom->m_pStop->setEnabled(bEnabled);
}

void CPreviewPlayWnd::OnPreviewWndEnableUpdate(int iValue)
{
    m_pPreviewSurface->SetVideoActive(iValue == 0);
}

void CPreviewPlayWnd::OnShowMessage(QString strTitle, QString strText)
{
    Q_UNUSED(strTitle);
    CBusinessInterfaceMgr::Instance()->ShowInformation(strText, this);
}

void CPreviewPlayWnd::SetDisplayScale(int iMode)
{
    m_iDisplayRatio = iMode;
    LayoutVideoArea(width() - 2 * m_iMarginX, height() - 2 * m_iMarginY);
}

void CPreviewPlayWnd::GetDisplayRatio(int& iRatioWidth, int& iRatioHeight) const
{
    iRatioWidth = m_iDisplayRatio == 1 ? 4 : m_iDisplayRatio == 2 ? 16 : -1;
    iRatioHeight = m_iDisplayRatio == 1 ? 3 : m_iDisplayRatio == 2 ? 9 : -1;
}

void CPreviewPlayWnd::LayoutVideoArea(int iWidth, int iHeight)
{
    int iRatioWidth = 0;
    int iRatioHeight = 0;
    GetDisplayRatio(iRatioWidth, iRatioHeight);
    int iAreaWidth = iWidth;
    int iAreaHeight = iHeight;
    if (iRatioWidth > 0 && iRatioHeight > 0)
    {
        FitSizeKeepAspect(iRatioWidth, iRatioHeight, iWidth, iHeight, iAreaWidth, iAreaHeight);
    }
    m_videoArea = QRect((iWidth - iAreaWidth) / 2 + m_iMarginX, (iHeight - iAreaHeight) / 2 + m_iMarginY,
                        iAreaWidth, iAreaHeight);
    m_pPreviewSurface->setGeometry(m_videoArea);
    m_pPlaybackSurface->setGeometry(m_videoArea);
}

bool CPreviewPlayWnd::event(QEvent* pEvent)
{
    // The bottom bar floats over the video while the pointer is on a running window.
    if (pEvent->type() == QEvent::Enter && IsPreviewing())
    {
        m_pTop->setVisible(IsPlaybackMode() && IsPlaybackOpen());
        m_pBottom->show();
        m_pBottom->raise();
    }
    else if (pEvent->type() == QEvent::Leave && !IsMouseInside())
    {
        m_pTop->hide();
        m_pBottom->hide();
    }
    return CBasePreviewPlayFrame::event(pEvent);
}

void CPreviewPlayWnd::resizeEvent(QResizeEvent* pEvent)
{
    const int iWidth = pEvent->size().width();
    const int iHeight = pEvent->size().height();
    LayoutVideoArea(iWidth - 2 * m_iMarginX, iHeight - 2 * m_iMarginY);
    m_pTop->setGeometry(iWidth - m_iMarginX - m_pTop->width(), m_iMarginY, m_pTop->width(), 27);
    m_pBottom->setGeometry(m_iMarginX, iHeight - 2 * m_iMarginY - 27, iWidth - 2 * m_iMarginX, 27);
    const int iSliderWidth = static_cast<int>(m_pBottom->width() * 0.8);
    m_pBottom->m_pTrackSlider->setFixedSize(iSliderWidth, 22);
    CBasePreviewPlayFrame::resizeEvent(pEvent);
}

void CPreviewPlayWnd::PreviewWndPTZControl(int iCommand, int iStop, int iSpeed)
{
    if (m_pPTZWnd == nullptr || !IsPreviewing())
    {
        return;
    }
    m_pPTZWnd->SetCurrentPreview(Preview());
    const bool bRight =
        g_CheckStreamPermission(Vexmira::RIGHT_PTZ_CONTROL, GetStream(), this, iStop == 0 ? NOTIFY_SHOW : 0);
    m_pPTZWnd->SetControlsEnabled(bRight);
    if (bRight)
    {
        m_pPTZWnd->ExecuteCommand(iCommand, iStop, iSpeed);
    }
}

int CPreviewPlayWnd::GetPTZCommandAt(const QPoint& point) const
{
    const int iX = m_videoArea.x();
    const int iY = m_videoArea.y();
    const int iWidth = m_videoArea.width();
    int iHeight = m_videoArea.height();
    const int iBar = g_IsEnableToolBar() ? m_pBottom->height() : 0;
    if (height() / 2 - iBar < iHeight / 2)
    {
        iHeight -= iHeight / 2 - (height() / 2 - iBar);
    }
    const int iC1 = iX + iWidth / 3;
    const int iC2 = iC1 + iWidth / 3;
    const int iR1 = iY + iHeight / 3;
    const int iR2 = iR1 + iHeight / 3;
    const int iRow = point.y() < iR1 ? 0 : point.y() > iR2 ? 2 : 1;
    const int iColumn = point.x() < iC1 ? 0 : point.x() > iC2 ? 2 : 1;
    static const int ZONES[3][3] = {{25, 21, 26}, {23, 29, 24}, {27, 22, 28}};
    return ZONES[iRow][iColumn];
}

void CPreviewPlayWnd::StartMousePTZ(int iZone)
{
    if (m_bEZoom || iZone < 0 || g_Is3DPositionOn(Preview()))
    {
        return;
    }
    if (iZone == 29)
    {
        PreviewWndPTZControl(29, g_IsAutoPanOn(Preview()) ? 1 : 0, 0);
        return;
    }
    PreviewWndPTZControl(iZone, 0, 0);
    m_iPTZCommand = iZone;
}

void CPreviewPlayWnd::StopHeldPTZ()
{
    if (m_iPTZCommand >= 0 && m_iPTZCommand != 29)
    {
        PreviewWndPTZControl(m_iPTZCommand, 1, 0);
    }
    m_iPTZCommand = -1;
    m_bPTZButtonHeld = false;
    if (m_iHeldKeyCommand >= 0)
    {
        PreviewWndPTZControl(m_iHeldKeyCommand, 1, 0);
        m_iHeldKeyCommand = -1;
    }
}

void CPreviewPlayWnd::mousePressEvent(QMouseEvent* pEvent)
{
    const bool bWasSelected = m_bSelected;
    ActivateWindow();
    if (pEvent->button() == Qt::LeftButton && m_pPTZWnd != nullptr && m_pPTZWnd->isVisible() && bWasSelected)
    {
        StartMousePTZ(GetPTZCommandAt(pEvent->position().toPoint()));
        m_bPTZButtonHeld = true;
    }
    CBasePreviewPlayFrame::mousePressEvent(pEvent);
}

void CPreviewPlayWnd::mouseReleaseEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton && !m_bEZoom)
    {
        StopHeldPTZ();
    }
    CBasePreviewPlayFrame::mouseReleaseEvent(pEvent);
}

void CPreviewPlayWnd::keyPressEvent(QKeyEvent* pEvent)
{
    if (pEvent->isAutoRepeat())
    {
        pEvent->ignore();
        return;
    }
    const int iCommand = CPTZControlWnd::KeyCommand(pEvent->key());
    if (iCommand > 0)
    {
        PreviewWndPTZControl(iCommand, 0, 0);
        m_iHeldKeyCommand = iCommand;
    }
    CBasePreviewPlayFrame::keyPressEvent(pEvent);
}

void CPreviewPlayWnd::keyReleaseEvent(QKeyEvent* pEvent)
{
    if (pEvent->isAutoRepeat())
    {
        pEvent->ignore();
        return;
    }
    const int iCommand = CPTZControlWnd::KeyCommand(pEvent->key());
    if (iCommand > 0)
    {
        PreviewWndPTZControl(iCommand, 1, 0);
        m_iHeldKeyCommand = -1;
    }
}

void CPreviewPlayWnd::wheelEvent(QWheelEvent* pEvent)
{
    const int iDelta = pEvent->angleDelta().y();
    if (iDelta != 0 && pEvent->angleDelta().x() == 0)
    {
        // Queued rather than slept on: the other tiles keep painting while the lens moves.
        constexpr int kMaxWheelSteps = 8;
        if (m_listWheelSteps.size() < kMaxWheelSteps)
        {
            m_listWheelSteps << (iDelta > 0 ? 12 : 11);
        }
        if (m_iWheelCommand < 0)
        {
            RunNextWheelStep();
        }
    }
    CBasePreviewPlayFrame::wheelEvent(pEvent);
}

void CPreviewPlayWnd::RunNextWheelStep()
{
    if (m_listWheelSteps.isEmpty())
    {
        return;
    }
    m_iWheelCommand = m_listWheelSteps.takeFirst();
    PreviewWndPTZControl(m_iWheelCommand, 0, 0);
    m_pWheelTimer->start();
}

namespace
{
const char* const WINDOW_FORMAT = "PreviewWndIndex/0";
} // namespace

CPreviewPlayWnd* CPreviewPlayWnd::DroppedWindow(const QDropEvent* pEvent, QObject* pSourceObject) const
{
    auto* pSource = qobject_cast<CPreviewPlayWnd*>(pSourceObject);
    if (pSource == nullptr || pSource == this || !pEvent->mimeData()->hasFormat(WINDOW_FORMAT))
    {
        return nullptr;
    }
    int iIndex = -1;
    int iUnused = 0;
    g_DecodeDragData(pEvent->mimeData()->data(WINDOW_FORMAT), iIndex, iUnused);
    constexpr int kWindows = 64;
    return iIndex >= 0 && iIndex < kWindows && iIndex == pSource->GetIndex() ? pSource : nullptr;
}

void CPreviewPlayWnd::dragEnterEvent(QDragEnterEvent* pEvent)
{
    if (DroppedWindow(pEvent, pEvent->source()) != nullptr)
    {
        pEvent->setDropAction(Qt::MoveAction);
        pEvent->accept();
        return;
    }
    pEvent->ignore();
}

void CPreviewPlayWnd::dragMoveEvent(QDragMoveEvent* pEvent)
{
    if (pEvent->source() != nullptr && pEvent->source() != this)
    {
        pEvent->setDropAction(Qt::MoveAction);
        pEvent->accept();
        return;
    }
    pEvent->ignore();
}

void CPreviewPlayWnd::dropEvent(QDropEvent* pEvent)
{
    HandleDrop(pEvent, pEvent->source());
}

void CPreviewPlayWnd::HandleDrop(QDropEvent* pEvent, QObject* pSource)
{
    if (pSource == nullptr || pSource == this)
    {
        return;
    }
    if (CPreviewPlayWnd* pOther = DroppedWindow(pEvent, pSource))
    {
        SwapCameras(pOther);
    }
    pEvent->setDropAction(Qt::MoveAction);
    pEvent->accept();
}

void CPreviewPlayWnd::SwapCameras(CPreviewPlayWnd* pOther)
{
    const Vexmira::CHandle<Vexmira::CStream> hMine = GetStream();
    const Vexmira::CHandle<Vexmira::CStream> hTheirs = pOther->GetStream();
    const bool bMineRecording = IsLocalRecording();
    const bool bTheirsRecording = pOther->IsLocalRecording();
    StopPreview();
    pOther->StopPreview();
    if (!hTheirs.IsEmpty() && StartPreview(hTheirs) && bTheirsRecording)
    {
        StartLocalRecord(hTheirs);
    }
    if (!hMine.IsEmpty() && pOther->StartPreview(hMine) && bMineRecording)
    {
        pOther->StartLocalRecord(hMine);
    }
    ActivateWindow();
}

void CPreviewPlayWnd::EZoom()
{
    ActivateWindow();
    SetEZoom(!m_bEZoom);
}

void CPreviewPlayWnd::SetEZoom(bool bOn)
{
    m_bEZoom = bOn;
    if (bOn)
    {
        m_pBottom->m_pEZoom->setStyleSheet(
            "QToolButton{border-image: url(:/images/MainView/Preview/hover.png);}");
        emit SignalOpenEZoom();
    }
    else
    {
        SetDisplayRegion(2, 2, 1, 1);
        m_pBottom->m_pEZoom->setStyleSheet(CPreviewPlayBottom::ToolButtonStyle());
    }
}

void CPreviewPlayWnd::SetDisplayRegion(float fLeft, float fTop, float fRight, float fBottom)
{
    m_lastRegion = QRectF(QPointF(fLeft, fTop), QPointF(fRight, fBottom));
    if (IsPreviewing())
    {
        Preview()->SetDisplayRegion(fLeft, fTop, fRight, fBottom);
    }
}

bool CPreviewPlayWnd::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == m_pPreviewSurface && IsPreviewing() && m_bEZoom)
    {
        const auto* pMouse = dynamic_cast<QMouseEvent*>(pEvent);
        if (pEvent->type() == QEvent::MouseButtonPress && pMouse->button() == Qt::LeftButton)
        {
            m_startPoint = m_endPoint = pMouse->position().toPoint();
        }
        else if (pEvent->type() == QEvent::MouseMove && (pMouse->buttons() & Qt::LeftButton))
        {
            m_endPoint = pMouse->position().toPoint();
            update();
        }
        else if (pEvent->type() == QEvent::MouseButtonRelease && pMouse->button() == Qt::LeftButton)
        {
            if (m_startPoint.x() == m_endPoint.x())
            {
                SetDisplayRegion(1, 1, 0, 0);
            }
            else
            {
                // A drag that ends outside the surface still names a region inside the picture.
                const float fWidth = static_cast<float>(std::max(1, m_pPreviewSurface->width()));
                const float fHeight = static_cast<float>(std::max(1, m_pPreviewSurface->height()));
                const auto fraction = [](int iValue, float fSize)
                { return std::clamp(static_cast<float>(iValue) / fSize, 0.0F, 1.0F); };
                SetDisplayRegion(fraction(m_startPoint.x(), fWidth), fraction(m_startPoint.y(), fHeight),
                                 fraction(m_endPoint.x(), fWidth), fraction(m_endPoint.y(), fHeight));
            }
            update();
        }
    }
    return CBasePreviewPlayFrame::eventFilter(pWatched, pEvent);
}

void CPreviewPlayWnd::ShowMenu(const QPoint& point)
{
    if (IsPlaybackMode())
    {
        m_pPlaybackMenu->popup(mapToGlobal(point));
        return;
    }
    if (IsPreviewing())
    {
        m_pRecordAction->setEnabled(true);
        SetRecordLook(IsLocalRecording());
        m_pRecordAction->setIcon(QIcon(m_strRecordIcon));
    }
    else
    {
        m_pRecordAction->setEnabled(false);
    }
    m_pLiveMenu->popup(mapToGlobal(point));
}

void CPreviewPlayWnd::focusOutEvent(QFocusEvent* pEvent)
{
    StopHeldPTZ();
    CBasePreviewPlayFrame::focusOutEvent(pEvent);
}

void CPreviewPlayWnd::hideEvent(QHideEvent* pEvent)
{
    StopHeldPTZ();
    CBasePreviewPlayFrame::hideEvent(pEvent);
}

#include "moc_CPreviewPlayWnd.cpp"
