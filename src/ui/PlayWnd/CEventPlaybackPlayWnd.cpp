/*
 * Ties one player of the playback engine to a pane's title, buttons, menu actions and log rows.
 * SetIndex must run before SetPlaybackEvent, which picks the player by that index and hangs a
 * bridge on it. The player's thread queues event carriers under m_mtxPlayer; the GUI thread takes
 * them out and passes them to HandlePlayerEvent. User commands run the other way, and the record
 * and sound controls change when the matching event comes back, not on the click. A camera chosen
 * from a channel menu likewise waits in m_hPendingStream until the player reports a start.
 */
#include "CEventPlaybackPlayWnd.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/DiskSpace.h"
#include "BusinessRelated/OperationLog.h"
#include "CEventSearchDownLoad.h"
#include "CPlayWndBottom.h"
#include "CPlayWndGroup.h"
#include "InfoMgr/CStream.h"
#include "InfoMgr/CStreamRefMgr.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "InfoMgr/LocalLogMgr/LogCodes.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "InfoMgr/UserMgr/RightKind.h"
#include "Playback/CPlaybackEvent.h"
#include "Playback/CStreamPlayer.h"
#include "Public/CErrorCodeTranslator.h"
#include "Public/CObserverBridge.h"
#include "Public/CSingleton.h"
#include "Public/UiUtilities.h"
#include "Public/Video/CVideoSurface.h"

#include <QAction>
#include <QCursor>
#include <QDateTime>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QToolButton>

#include <ctime>

using Vexmira::CHandle;
using Vexmira::CHandleException;
using Vexmira::CSingleton;
using Vexmira::CStream;
using Vexmira::CStreamPlayer;

namespace
{

// Stands in the time label before the first SetPlayTime and again after PlayStopped; it has the
// same layout as kPaneTimeFormat, so the label keeps its width.
const char* const kPaneNoTime = "0000-00-00 00:00:00";
const char* const kPaneTimeFormat = "yyyy-MM-dd hh:mm:ss";
const char* const kPaneRecordIcon = ":/images/MainView/Preview/record.png";
const char* const kPaneRecordingIcon = ":/images/MainView/Preview/Recording.png";
const char* const kPaneSoundOffIcon = ":/images/public/Volume/CloseSound.png";
const char* const kPaneSoundOnIcon = ":/images/public/Volume/OpenSound.png";
const char* const kPaneSwitchIcon = ":/images/MainView/Preview/Switchcamera.png";

bool PaneUserHas(Vexmira::RightKind iRight, int32_t iTarget)
{
    return CSingleton<Vexmira::CUserMgr>::GetInstance()->HasRight(iRight, iTarget);
}

CBusinessInterfaceMgr* PaneNotices()
{
    return CBusinessInterfaceMgr::Instance();
}

QString PaneDiskErrorText(int iCode)
{
    return CSingleton<CErrorCodeTranslator>::GetInstance()->GetLocalErrorText(static_cast<uint32_t>(iCode));
}

// The toolbar button and the menu action stand for the same command, so both change here together
// and cannot show different states. The button takes the text as a tool tip because it carries
// just an icon.
void PaneRestyle(QToolButton* pButton, QAction* pAction, const char* pszIcon, const QString& strText)
{
    const QIcon icon{QString::fromLatin1(pszIcon)};
    pButton->setIcon(icon);
    pButton->setToolTip(strText);
    pAction->setIcon(icon);
    pAction->setText(strText);
}

} // namespace

// Builds the controls once for the life of the pane. Capture, record and sound start disabled
// because they need a running player; PlayStarted enables them and PlayStopped disables them
// again. Download and channel switching do not depend on a running picture and start enabled.
CEventPlaybackPlayWnd::CEventPlaybackPlayWnd(QWidget* pParent)
    : CPlayerFrame(pParent), m_pTitleLabel(new QLabel(this)), m_pTimeLabel(new QLabel(this))
{
    m_switchCtrl.m_pOwner = this;
    SetShowToolBarOnHover(false);
    ShowPlaySlider(false);

    m_pTitleLabel->setObjectName("m_pTitlelabel");
    // Plain text keeps Qt from reading markup into a group or camera name that happens to contain
    // angle brackets.
    m_pTitleLabel->setTextFormat(Qt::PlainText);
    m_pTimeLabel->setObjectName("m_pTimeLabel");
    m_pTimeLabel->setTextFormat(Qt::PlainText);
    m_pTimeLabel->setText(kPaneNoTime);
    m_pSurface->setObjectName("m_pframePlay");

    // The slot is passed as a member pointer, so one helper can create and connect the buttons.
    // The pane is their parent and deletes them.
    auto makeButton = [this](const QString& strTip, const char* pszIcon, bool bEnabled,
                             void (CEventPlaybackPlayWnd::*slot)())
    {
        auto* pButton = new QToolButton(this);
        pButton->setFixedSize(22, 22);
        SetStyleState(pButton, "paneTool", QStringLiteral("icon"));
        pButton->setToolTip(strTip);
        pButton->setIcon(QIcon(QString::fromLatin1(pszIcon)));
        pButton->setEnabled(bEnabled);
        connect(pButton, &QToolButton::clicked, this, slot);
        return pButton;
    };
    m_pDownloadBtn = makeButton(tr("Download"), ":/images/MainView/Preview/DownLoad.png", true,
                                &CEventPlaybackPlayWnd::OnDownLoad);
    m_pCaptureBtn = makeButton(tr("Capture"), ":/images/MainView/Preview/snapshot.png", false,
                               &CEventPlaybackPlayWnd::OnSnapshot);
    m_pRecordBtn =
        makeButton(tr("Start Recording"), kPaneRecordIcon, false, &CEventPlaybackPlayWnd::OnRecord);
    m_pSoundBtn = makeButton(tr("Open Sound"), kPaneSoundOffIcon, false, &CEventPlaybackPlayWnd::OnOpenVoice);
    m_switchCtrl.m_pButton =
        makeButton(tr("Switch a channel"), kPaneSwitchIcon, true, &CEventPlaybackPlayWnd::OnSelectChannel);
    // The toolbar order is set by this list, not by the order of creation above.
    m_pToolBar->SetButtons(QList<QToolButton*>(),
                           QList<QToolButton*>{m_pCaptureBtn, m_pRecordBtn, m_switchCtrl.m_pButton,
                                               m_pDownloadBtn, m_pSoundBtn});
    m_pToolBar->UpdateLayout();

    m_pSurface->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_pSurface, &QWidget::customContextMenuRequested, this,
            &CEventPlaybackPlayWnd::RightMouseResponse);

    // The actions belong to the pane rather than to a menu: RightMouseResponse builds its menu
    // anew for each click, and the enabled state, icon and text set by player events have to
    // survive between two menus.
    auto makeAction = [this](const QString& strText, const char* pszIcon, bool bEnabled)
    {
        auto* pAction = new QAction(QIcon(QString::fromLatin1(pszIcon)), strText, this);
        pAction->setEnabled(bEnabled);
        return pAction;
    };
    m_pDownloadAct = makeAction(tr("DownLoad"), ":/images/MainView/Preview/DownLoad.png", true);
    m_pSnapshotAct = makeAction(tr("Snapshot"), ":/images/MainView/Preview/snapshot.png", false);
    m_pRecordAct = makeAction(tr("Start Recording"), kPaneRecordIcon, false);
    m_pSoundAct = makeAction(tr("Open Sound"), kPaneSoundOffIcon, false);
    m_pFullScreenAct = makeAction(tr("Full Screen"), ":/images/MenuBar/FullScreen.png", true);
    connect(m_pDownloadAct, &QAction::triggered, this, &CEventPlaybackPlayWnd::OnDownLoad);
    connect(m_pSnapshotAct, &QAction::triggered, this, &CEventPlaybackPlayWnd::OnSnapshot);
    connect(m_pRecordAct, &QAction::triggered, this, &CEventPlaybackPlayWnd::OnRecord);
    connect(m_pSoundAct, &QAction::triggered, this, &CEventPlaybackPlayWnd::OnOpenVoice);
    // FullScreenCtrl is a signal, so the action is just forwarded to whoever listens; the pane
    // does not change any window itself.
    connect(m_pFullScreenAct, &QAction::triggered, this, &CEventPlaybackPlayWnd::FullScreenCtrl);

    // This menu lives as long as the pane and serves as the submenu of the context menu. Its
    // connection is made once here and still holds after RightMouseResponse clears and refills the
    // entries.
    m_switchCtrl.m_pMenu = new QMenu(tr("Select a channel"), this);
    m_switchCtrl.m_pMenu->setIcon(QIcon(QString::fromLatin1(kPaneSwitchIcon)));
    connect(m_switchCtrl.m_pMenu, &QMenu::triggered, this, &CEventPlaybackPlayWnd::OnSelectAct);
}

CEventPlaybackPlayWnd::~CEventPlaybackPlayWnd()
{
    // The bridge first, so that no notification reaches a pane being torn down.
    m_pBridge.reset();
    // SelectSelf and the channel functions test this pointer, so they do nothing from here on.
    m_pGroup = nullptr;
}

void CEventPlaybackPlayWnd::SetFrameName(const QString& strName)
{
    setObjectName(strName);
    SetSelected(0);
}

// The index is zero-based and doubles as the pane number in calls to the engine, while the title
// counts from one: index 2 gives " Window03:" in the untranslated text. The label falls back to
// the bare prefix, so names have to be set again with SetStreamName afterwards.
void CEventPlaybackPlayWnd::SetIndex(int iIndex)
{
    m_iIndex = iIndex;
    // Set, not appended: a pane renumbered by a new set must not keep its old number too.
    m_strTitlePrefix =
        QLatin1Char(' ') + tr("Window") + QLatin1Char('0') + QString::number(iIndex + 1) + QLatin1Char(':');
    m_pTitleLabel->setText(m_strTitlePrefix);
}

// Moves the pane to another engine, or detaches it when pEvent is null. In both cases m_pPlayer is
// non-null only when m_pPlaybackEvent is too, and MayActOnCamera relies on that when it tests the
// player alone.
void CEventPlaybackPlayWnd::SetPlaybackEvent(Vexmira::CPlaybackEvent* pEvent)
{
    // The old bridge goes first; otherwise the old player could still queue a carrier after
    // m_pending has been cleared below.
    m_pBridge.reset();
    m_pPlaybackEvent = pEvent;
    CStreamPlayer* pPlayer = pEvent != nullptr ? pEvent->GetPlayer(static_cast<size_t>(m_iIndex)) : nullptr;
    {
        QMutexLocker lock(&m_mtxPlayer);
        m_pPlayer = pPlayer;
        m_pending.clear();
    }
    if (pPlayer == nullptr)
        return;
    // The code and the camera key are read on the player's thread, as it notifies; the carrier waits
    // here until the bridge delivers its code on the GUI thread.
    m_pBridge = std::make_unique<Vexmira::CObserverBridge>(pPlayer,
                                                           [this, pPlayer]
                                                           {
                                                               // The lock covers both the read of m_iStreamLSH,
                                                               // which TakeStream writes on the GUI thread, and the
                                                               // queue. The returned code serves as a wake-up:
                                                               // OnBridgeEvent ignores it and takes the full
                                                               // carrier from m_pending.
                                                               QMutexLocker lock(&m_mtxPlayer);
                                                               m_pending.emplace_back(pPlayer, m_iStreamLSH);
                                                               return m_pending.back().GetEventType();
                                                           });
    connect(m_pBridge.get(), &Vexmira::CObserverBridge::SignalEvent, this,
            &CEventPlaybackPlayWnd::OnBridgeEvent);
}

// One delivery takes one carrier from the front, so events are handled in the order the player
// raised them. An empty queue is a normal case, because SetPlaybackEvent may have cleared it
// before a delivery arrived.
void CEventPlaybackPlayWnd::OnBridgeEvent(int)
{
    CStreamPlayerEvent event;
    {
        QMutexLocker lock(&m_mtxPlayer);
        if (m_pending.empty())
            return;
        // The carrier is copied out and the lock released before it is handled: a start event can
        // lead to TakeStream, which locks the same non-recursive mutex and would deadlock here.
        event = m_pending.front();
        m_pending.pop_front();
    }
    HandlePlayerEvent(event);
}

// A second way in for the same carriers, posted to the pane as Qt events. A module event that is
// no player event is dropped, while other event types go on to the base class.
void CEventPlaybackPlayWnd::customEvent(QEvent* pEvent)
{
    if (pEvent->type() == VxEvent::ModuleEvent)
    {
        if (auto* pPlayerEvent = dynamic_cast<CStreamPlayerEvent*>(pEvent))
            HandlePlayerEvent(*pPlayerEvent);
        return;
    }
    CPlayerFrame::customEvent(pEvent);
}

void CEventPlaybackPlayWnd::SetDisplayScale(int iMode)
{
    m_iDisplayScale = iMode;
    LayoutPicture();
}

// Fits the surface into the area below the title and centres it. With mode 1 and an area of 400 x
// 200, 4 * 200 / 3 = 266 is less than 400, so the picture is 266 x 200 and moves 67 to the right.
// With mode 2 and 400 x 300, 16 * 300 / 9 = 533 is too wide, so the height shrinks to 9 * 400 / 16
// = 225 and the picture moves 37 down.
void CEventPlaybackPlayWnd::LayoutPicture()
{
    const int iAreaWidth = width() - 2 * m_iHMargin;
    const int iAreaHeight = height() - 2 * m_iVMargin - kTitleHeight;
    // Negative values mean no fixed ratio: the block below is then skipped and the surface takes
    // the whole area.
    int iAspectW = -1;
    int iAspectH = -1;
    if (m_iDisplayScale == 1)
    {
        iAspectW = 4;
        iAspectH = 3;
    }
    else if (m_iDisplayScale == 2)
    {
        iAspectW = 16;
        iAspectH = 9;
    }
    int iWidth = iAreaWidth;
    int iHeight = iAreaHeight;
    if (iAspectW > 0 && iAspectH > 0)
    {
        if (iAspectW * iAreaHeight / iAspectH < iAreaWidth)
            iWidth = iAspectW * iAreaHeight / iAspectH;
        else
            iHeight = iAspectH * iAreaWidth / iAspectW;
    }
    m_pSurface->setGeometry((iAreaWidth - iWidth) / 2 + m_iHMargin,
                            (iAreaHeight - iHeight) / 2 + m_iVMargin + kTitleHeight, iWidth, iHeight);
}

void CEventPlaybackPlayWnd::resizeEvent(QResizeEvent* pEvent)
{
    CPlayerFrame::resizeEvent(pEvent);
    // The time label keeps its fixed width at the right edge and the title gets the rest. With 400
    // between the margins the title is 285 wide and the time takes the last 115.
    const int iWidth = pEvent->size().width() - 2 * m_iHMargin;
    m_pTitleLabel->setGeometry(m_iHMargin, m_iVMargin, iWidth - kTimeWidth, kTitleHeight);
    m_pTimeLabel->setGeometry(m_iHMargin + iWidth - kTimeWidth, m_iVMargin, kTimeWidth, kTitleHeight);
    LayoutPicture();
    // Keeps the toolbar above the sibling widgets, so that the surface cannot cover it.
    m_pToolBar->raise();
}

// Returns the pane to having no camera; SetStream undoes the disabling. The time label is left
// alone here, since PlayStopped resets it.
void CEventPlaybackPlayWnd::Reset()
{
    SetShowToolBarOnHover(false);
    m_switchCtrl.m_pMenu->setEnabled(false);
    m_pDownloadAct->setEnabled(false);
    m_strGroupName.clear();
    m_strStreamName.clear();
    m_pTitleLabel->setText(m_strTitlePrefix);
    // The dialog's destructor stops its download, so nothing goes on loading for a camera the pane
    // no longer shows. Deleting null is harmless, and the QPointer becomes null by itself.
    delete m_pDownload.data();
    m_hStream = CHandle<CStream>();
    m_strStatus.clear();
}

// Returns false when the handle cannot be pinned, and then leaves the output arguments as they
// were, so callers that start with -1 keep -1. The pin is held in pStream while the record is
// copied.
bool CEventPlaybackPlayWnd::ReadInfo(const CHandle<CStream>& hStream, QString& strName, int32_t& iLSH,
                                     int32_t& iGroupLSH) const
{
    const auto pStream = hStream.TryPin();
    if (!pStream)
        return false;
    Vexmira::StreamInfo info;
    pStream->GetInfo(info);
    strName = FixedNameToQString(info.Name);
    iLSH = info.LSH;
    iGroupLSH = info.GroupLSH;
    return true;
}

// The handle is taken even when the camera can no longer be read; the two keys then keep their
// former values.
void CEventPlaybackPlayWnd::TakeStream(const CHandle<CStream>& hStream)
{
    m_hStream = hStream;
    QString strName;
    int32_t iLSH = -1;
    int32_t iGroupLSH = -1;
    if (ReadInfo(hStream, strName, iLSH, iGroupLSH))
    {
        // The player's thread reads m_iStreamLSH while it builds a carrier, so the keys change
        // under the lock. ReadInfo runs before it, which keeps the locked part short.
        QMutexLocker lock(&m_mtxPlayer);
        m_iStreamLSH = iLSH;
        m_iGroupLSH = iGroupLSH;
    }
}

void CEventPlaybackPlayWnd::SetStream(const CHandle<CStream>& hStream)
{
    TakeStream(hStream);
    SetShowToolBarOnHover(true);
    m_switchCtrl.m_pMenu->setEnabled(true);
    m_pDownloadAct->setEnabled(true);
}

void CEventPlaybackPlayWnd::SetStreamName(const QString& strGroupName, const QString& strStreamName)
{
    m_strGroupName = strGroupName;
    m_strStreamName = strStreamName;
    m_pTitleLabel->setText(TitleText());
}

// Takes seconds since the epoch and shows them in local time. Zero counts as a real time, so it is
// not the way to get back to the placeholder.
void CEventPlaybackPlayWnd::SetPlayTime(qint64 i64Time)
{
    if (i64Time < 0)
        return;
    m_pTimeLabel->setText(QDateTime::fromSecsSinceEpoch(i64Time).toString(kPaneTimeFormat));
}

QString CEventPlaybackPlayWnd::Caption() const
{
    return m_pTitleLabel->text();
}

QString CEventPlaybackPlayWnd::TimeText() const
{
    return m_pTimeLabel->text();
}

CEventSearchDownLoad* CEventPlaybackPlayWnd::DownloadDialog() const
{
    return m_pDownload.data();
}

QWidget* CEventPlaybackPlayWnd::PlayFrame() const
{
    return m_pSurface;
}

QString CEventPlaybackPlayWnd::TitleText() const
{
    return m_strTitlePrefix + m_strGroupName + QLatin1Char(' ') + m_strStreamName;
}

// Appends the status in parentheses when there is one. With group "Gate" and camera "Cam1" in the
// first pane, a held pane reads " Window01:Gate Cam1(Synchronizing)".
void CEventPlaybackPlayWnd::RefreshTitle()
{
    QString strTitle = TitleText();
    if (!m_strStatus.isEmpty())
        strTitle += QLatin1Char('(') + m_strStatus + QLatin1Char(')');
    m_pTitleLabel->setText(strTitle);
}

void CEventPlaybackPlayWnd::ClearStatus()
{
    m_strStatus.clear();
    RefreshTitle();
}

void CEventPlaybackPlayWnd::SelectSelf()
{
    if (m_pGroup != nullptr)
        m_pGroup->SelectWindow(this);
}

// Opens the download dialog for the files found on this pane's channel. The user's right is
// checked against the camera as it is now, and a missing right is reported without opening the
// dialog.
void CEventPlaybackPlayWnd::OnDownLoad()
{
    SelectSelf();
    QString strName;
    int32_t iLSH = -1;
    int32_t iGroupLSH = -1;
    if (m_pPlaybackEvent == nullptr || !ReadInfo(m_hStream, strName, iLSH, iGroupLSH))
        return;
    if (!PaneUserHas(Vexmira::RIGHT_DOWNLOAD_REMOTE_FILE, iLSH))
    {
        PaneNotices()->ShowInformationAtScreenRightBottom(
            strName + QLatin1Char(' ') + tr("No remote download privilege."), this, false);
        return;
    }
    const auto mapFiles = m_pPlaybackEvent->GetChannelIndex();
    const std::vector<int32_t> vecPanes = m_pPlaybackEvent->GetPaneChannels();
    if (m_iIndex < 0 || static_cast<size_t>(m_iIndex) >= vecPanes.size())
        return;
    // Two lookups are needed: the pane index gives a channel number, and that number is the key of
    // the file lists. If pane 1 shows channel 7, entry 7 of the map is used. A pane without a
    // channel or a channel without files ends the command silently.
    const auto it = mapFiles.find(vecPanes[static_cast<size_t>(m_iIndex)]);
    if (it == mapFiles.end())
        return;
    const QString strTitle = m_strTitlePrefix + m_strGroupName + QLatin1Char(' ') + m_strStreamName;
    // An open dialog is used again with its file list and ticks intact. That list belongs to one
    // channel, which is why Reset and OnSelectAct delete the dialog when the pane's camera goes or
    // changes.
    if (m_pDownload.isNull())
    {
        m_pDownload = new CEventSearchDownLoad(m_switchCtrl, it->second,
                                               m_pPlaybackEvent->GetDownloader(static_cast<size_t>(m_iIndex)),
                                               strTitle, this);
    }
    m_pDownload->SetSourceTitle(strTitle);
    m_pDownload->SetStreamLSH(m_iGroupLSH, m_iStreamLSH);
    m_pDownload->show();
    m_pDownload->raise();
}

// The checks run from cheap and silent to those that show a notice, and the first failure ends
// them. On success strName holds the camera's name, which the callers put into their own error
// notices.
bool CEventPlaybackPlayWnd::MayActOnCamera(Vexmira::RightKind iRight, const QString& strRefusal,
                                           bool bRefusalInList, int (*pfnDiskCheck)(const QString&),
                                           QString& strName)
{
    SelectSelf();
    if (m_pPlayer == nullptr || m_hStream.IsEmpty())
        return false;
    int32_t iLSH = -1;
    int32_t iGroupLSH = -1;
    if (!ReadInfo(m_hStream, strName, iLSH, iGroupLSH))
        return false;
    if (!PaneUserHas(iRight, iLSH))
    {
        const QString strText = strName + QLatin1Char(' ') + strRefusal;
        if (bRefusalInList)
            PaneNotices()->ShowInformation(strText, this);
        else
            PaneNotices()->ShowInformationAtScreenRightBottom(strText, this, false);
        return false;
    }
    // Zero means there is room; another value is an error code that is translated for the notice.
    const int iDisk = pfnDiskCheck(QString());
    if (iDisk != 0)
    {
        PaneNotices()->ShowInformation(PaneDiskErrorText(iDisk), this);
        return false;
    }
    // The last conditions refuse without a notice: the engine must have a channel for this pane,
    // and its player must be playing.
    return static_cast<size_t>(m_iIndex) < m_pPlaybackEvent->GetPaneChannels().size() &&
           m_pPlayer->IsPlaying();
}

// The engine takes the picture, but the file details are read back from the pane's player, so they
// are fetched right after a successful capture, before another one could replace them.
void CEventPlaybackPlayWnd::OnSnapshot()
{
    QString strName;
    if (!MayActOnCamera(Vexmira::RIGHT_SNAPSHOT, tr("No remote snapshot privilege."), false,
                        g_CheckPictureDiskSpace, strName))
        return;
    if (m_pPlaybackEvent->Capture(static_cast<size_t>(m_iIndex)))
    {
        const Vexmira::SnapshotFileInfo snapshot = m_pPlayer->GetLastSnapshot();
        g_AddSnapshotOperationLog(Vexmira::OPLOG_PLAYBACK_SNAPSHOT, m_iGroupLSH, m_iStreamLSH,
                                  snapshot.CreateTime, tr("Remote Capture"), snapshot.LSH);
        PaneNotices()->ShowSnapshotAtScreenRightBottom(LocalToQString(m_pPlayer->GetSnapshotPath().c_str()),
                                                       this);
    }
    else
    {
        PaneNotices()->ShowErrorInformation(m_pPlaybackEvent->GetErrorCode(), strName, tr("Snapshot failed."),
                                            this);
    }
}

// One command both starts and stops a clip, depending on what the engine reports for this pane.
// The button and the log rows are left to the clip events, so they also follow a clip that starts
// or ends by other means.
void CEventPlaybackPlayWnd::OnRecord()
{
    QString strName;
    if (!MayActOnCamera(Vexmira::RIGHT_REMOTE_RECORD, tr("No remote record privilege."), true,
                        g_CheckVideoDiskSpace, strName))
        return;
    const auto iPane = static_cast<size_t>(m_iIndex);
    if (m_pPlaybackEvent->IsClipping(iPane))
        m_pPlaybackEvent->StopClips(iPane);
    else if (!m_pPlaybackEvent->StartClips(iPane))
        PaneNotices()->ShowErrorInformation(m_pPlaybackEvent->GetErrorCode(), strName,
                                            tr("start recording failed."), this);
}

// Toggles by the player's own state rather than by the button's look; the sound events then
// restyle the button and the action.
void CEventPlaybackPlayWnd::OnOpenVoice()
{
    SelectSelf();
    if (m_pPlayer == nullptr)
        return;
    if (m_pPlayer->IsSoundOpened())
    {
        m_pPlayer->CloseSound();
        return;
    }
    if (!m_pPlayer->OpenSound())
        PaneNotices()->ShowErrorInformation(m_pPlayer->GetErrorCode(), QString(), tr("Open sound failed."),
                                            this);
}

// With search channels 1 to 5 and panes showing 1, 2, 3 and 4, just channel 5 is offered. The
// pane's own channel is on screen as well and therefore left out. Without a group or an engine the
// list is empty.
QList<int> CEventPlaybackPlayWnd::OfferedChannels() const
{
    QList<int> listOffered;
    if (m_pGroup == nullptr || m_pPlaybackEvent == nullptr)
        return listOffered;
    const std::vector<int32_t> vecPanes = m_pPlaybackEvent->GetPaneChannels();
    for (int iChannel : m_pGroup->SearchChannels())
    {
        if (std::find(vecPanes.begin(), vecPanes.end(), iChannel) == vecPanes.end())
            listOffered << iChannel;
    }
    return listOffered;
}

void CEventPlaybackPlayWnd::FillChannelMenu(QMenu* pMenu) const
{
    const QIcon icon(QStringLiteral(":/images/public/TreeView/camera.png"));
    for (int iChannel : OfferedChannels())
    {
        QAction* pAction = pMenu->addAction(icon, tr("Channel_") + QString::number(iChannel));
        // OnSelectAct reads the number back from here, so it does not depend on the translated
        // text of the entry.
        pAction->setData(iChannel);
    }
}

// The toolbar's way to the channel list. The menu lives on the stack and exec blocks until it
// closes, so the menu and its connection end together.
void CEventPlaybackPlayWnd::OnSelectChannel()
{
    SelectSelf();
    if (m_pPlaybackEvent == nullptr ||
        static_cast<size_t>(m_iIndex) >= m_pPlaybackEvent->GetPaneChannels().size())
        return;
    QMenu menu(this);
    FillChannelMenu(&menu);
    connect(&menu, &QMenu::triggered, this, &CEventPlaybackPlayWnd::OnSelectAct);
    menu.exec(QCursor::pos());
}

void CEventPlaybackPlayWnd::RightMouseResponse(const QPoint&)
{
    QMenu menu(this);
    menu.addAction(m_pSnapshotAct);
    menu.addAction(m_pRecordAct);
    menu.addAction(m_pDownloadAct);
    menu.addAction(m_pSoundAct);
    // The offered channels depend on what the panes show at this moment, so the entries are
    // rebuilt for each opening. Clearing first avoids duplicates and deletes the entries the menu
    // owns.
    m_switchCtrl.m_pMenu->clear();
    FillChannelMenu(m_switchCtrl.m_pMenu);
    menu.addMenu(m_switchCtrl.m_pMenu);
    menu.addSeparator();
    // Full screen is recognised by the frameless flag of the parent window; just the wording of
    // the action depends on it.
    const bool bFullScreen =
        parentWidget() != nullptr && parentWidget()->windowFlags().testFlag(Qt::FramelessWindowHint);
    m_pFullScreenAct->setText(bFullScreen ? tr("Exit Full Screen") : tr("Full Screen"));
    menu.addAction(m_pFullScreenAct);
    menu.exec(QCursor::pos());
}

// Finds the camera with the chosen channel number among the group's search results and asks the
// engine to switch this pane to it. The first camera that matches and can still be read decides:
// if the engine refuses, nothing in the pane changes and no other camera is tried.
void CEventPlaybackPlayWnd::OnSelectAct(QAction* pAction)
{
    if (pAction == nullptr || m_pGroup == nullptr || m_pPlaybackEvent == nullptr)
        return;
    const int iChannel = pAction->data().toInt();
    for (const CHandle<CStream>& hStream : m_pGroup->SearchStreams())
    {
        if (hStream.IsEmpty())
            continue;
        QString strName;
        int32_t iLSH = -1;
        int32_t iGroupLSH = -1;
        QString strChannelName;
        try
        {
            const CHandle<Vexmira::CChannel>& hChannel = hStream->GetChannel();
            if (hChannel.IsEmpty() || hChannel->GetInfo()->ChannelNo != iChannel)
                continue;
            strChannelName = FixedNameToQString(hChannel->GetInfo()->Name);
        }
        catch (const CHandleException&)
        {
            // The camera or its channel was deleted meanwhile: the next camera is tried.
            continue;
        }
        if (!ReadInfo(hStream, strName, iLSH, iGroupLSH))
            continue;
        if (!m_pPlaybackEvent->SwitchChannel(static_cast<size_t>(m_iIndex), iChannel,
                                             QStringToStdString(strName), iLSH))
            return;
        // The handle and the keys stay with the old camera until the start event arrives, so
        // events the old playback still raises are logged under the right camera. The title, by
        // contrast, changes at once.
        m_hPendingStream = hStream;
        m_strStreamName = strChannelName;
        m_pTitleLabel->setText(TitleText());
        delete m_pDownload.data();
        return;
    }
}

// Has to be called before the pause event arrives. That event consumes the flag and uses it to
// tell the operator's pause from one made by the engine.
void CEventPlaybackPlayWnd::OnPause()
{
    m_bPauseRequested = true;
}

void CEventPlaybackPlayWnd::mousePressEvent(QMouseEvent* pEvent)
{
    // Selection comes first, then the sound state is announced, so a listener can adjust to the
    // pane that has just been selected.
    SelectSelf();
    if (m_pPlayer != nullptr)
        emit SignalVoiceStateChanged(m_iIndex, m_pPlayer->IsSoundOpened());
    CPlayerFrame::mousePressEvent(pEvent);
}

void CEventPlaybackPlayWnd::mouseDoubleClickEvent(QMouseEvent* pEvent)
{
    if (!m_hStream.IsEmpty())
        emit DoubleClicked(m_iIndex);
    CPlayerFrame::mouseDoubleClickEvent(pEvent);
}

void CEventPlaybackPlayWnd::paintEvent(QPaintEvent* pEvent)
{
    if (m_pPlayer != nullptr)
        m_pPlayer->RefreshPlay();
    CPlayerFrame::paintEvent(pEvent);
}

void CEventPlaybackPlayWnd::SetCaptureEnabled(bool bEnabled)
{
    m_pCaptureBtn->setEnabled(bEnabled);
    m_pSnapshotAct->setEnabled(bEnabled);
}

void CEventPlaybackPlayWnd::SetRecordState(bool bRecording)
{
    PaneRestyle(m_pRecordBtn, m_pRecordAct, bRecording ? kPaneRecordingIcon : kPaneRecordIcon,
                bRecording ? tr("Stop Recording") : tr("Start Recording"));
}

void CEventPlaybackPlayWnd::SetSoundState(bool bOpen)
{
    PaneRestyle(m_pSoundBtn, m_pSoundAct, bOpen ? kPaneSoundOnIcon : kPaneSoundOffIcon,
                bOpen ? tr("Close Sound") : tr("Open Sound"));
    emit SignalVoiceStateChanged(m_iIndex, bOpen);
}

// Shared by a fresh start and a continued playback, so it leaves out what belongs to a fresh start
// alone, such as the stream reference.
void CEventPlaybackPlayWnd::PlayStarted()
{
    ClearStatus();
    for (QWidget* pWidget : {m_pCaptureBtn, m_pRecordBtn, m_pSoundBtn})
        pWidget->setEnabled(true);
    for (QAction* pAction : {m_pSnapshotAct, m_pRecordAct, m_pSoundAct})
        pAction->setEnabled(true);
    emit SignalVoiceEnableChanded(m_iIndex, true);
}

// The parameter is the key of the camera that stopped, as carried by the event. It may differ from
// m_iStreamLSH, and the reference released has to be the one taken for that camera.
void CEventPlaybackPlayWnd::PlayStopped(int32_t iStreamLSH)
{
    m_pTimeLabel->setText(kPaneNoTime);
    for (QWidget* pWidget : {m_pCaptureBtn, m_pRecordBtn, m_pSoundBtn})
        pWidget->setEnabled(false);
    for (QAction* pAction : {m_pSnapshotAct, m_pRecordAct, m_pSoundAct})
        pAction->setEnabled(false);
    emit SignalVoiceEnableChanded(m_iIndex, false);
    m_pSurface->update();
    Vexmira::ReleaseOtherStreamRef(iStreamLSH);
}

// Runs on the GUI thread and is the one place where player events change the pane. Codes without a
// case are ignored.
void CEventPlaybackPlayWnd::HandlePlayerEvent(const CStreamPlayerEvent& event)
{
    switch (event.GetEventType())
    {
    case CStreamPlayer::EVENT_STARTED:
        PlayStarted();
        if (!m_hPendingStream.IsEmpty())
        {
            // The pending camera becomes current before the reference is taken below, so the
            // reference goes to the camera that is now playing. A start without a channel switch
            // keeps the present camera.
            TakeStream(m_hPendingStream);
            m_hPendingStream = CHandle<CStream>();
        }
        if (!m_hStream.IsEmpty())
            Vexmira::AddOtherStreamRef(m_hStream);
        break;
    case CStreamPlayer::EVENT_CONTINUED:
        // The reference from the first start is still held, so none is added here; a second one
        // would have no matching release.
        PlayStarted();
        break;
    case CStreamPlayer::EVENT_STOPPED:
        ClearStatus();
        PlayStopped(event.GetValue());
        break;
    case CStreamPlayer::EVENT_ALL_PLAYED:
        ClearStatus();
        PlayStopped(event.GetValue());
        PaneNotices()->ShowInformationAtScreenRightBottom(m_strTitlePrefix + tr("Play complete."), this,
                                                          false);
        break;
    case CStreamPlayer::EVENT_EXCEPTION:
        ClearStatus();
        PlayStopped(event.GetValue());
        PaneNotices()->ShowInformation(
            m_strTitlePrefix + tr("Network exception occurs during VOD, VOD is terminated."), this);
        break;
    case CStreamPlayer::EVENT_PAUSED:
        // A pause the operator did not ask for is the engine holding this pane for the others.
        if (!m_bPauseRequested)
            m_strStatus = tr("Synchronizing");
        // Refreshed for both kinds of pause. One the operator asked for sets no status of its own.
        RefreshTitle();
        // The request counts for one pause; left set, it would hide the next hold by the engine.
        m_bPauseRequested = false;
        // Capture is off while the picture is paused or stepped, and comes back with the resumed
        // and normal events. A change of speed leaves it as it is.
        SetCaptureEnabled(false);
        break;
    case CStreamPlayer::EVENT_RESUMED:
        SetCaptureEnabled(true);
        ClearStatus();
        break;
    case CStreamPlayer::EVENT_FASTER:
    case CStreamPlayer::EVENT_SLOWER:
        ClearStatus();
        break;
    case CStreamPlayer::EVENT_STEP:
        ClearStatus();
        SetCaptureEnabled(false);
        break;
    case CStreamPlayer::EVENT_NORMAL:
        ClearStatus();
        SetCaptureEnabled(true);
        break;
    case CStreamPlayer::EVENT_CLIP_STARTED:
        SetRecordState(true);
        g_AddOperationLog(m_iGroupLSH, m_iStreamLSH, Vexmira::OPLOG_START_PLAYBACK,
                          tr("Remote Start Recording"));
        break;
    case CStreamPlayer::EVENT_CLIP_STOPPED:
        SetRecordState(false);
        break;
    case CStreamPlayer::EVENT_CLIP_SAVED:
    {
        // Without a player an empty record is used; its path is empty too, so the notice below is
        // skipped.
        const Vexmira::CLIPFILE_DATA clip =
            m_pPlayer != nullptr ? m_pPlayer->GetLastClip() : Vexmira::CLIPFILE_DATA();
        // The camera key comes from the event, because the pane may have moved to another camera
        // by the time the saved clip is handled here.
        g_AddClipOperationLog(Vexmira::OPLOG_STOP_PLAYBACK, m_iGroupLSH, event.GetValue(),
                              tr("Remote Stop Recording"), clip.LSH);
        const QString strPath = LocalToQString(clip.FilePath);
        if (!strPath.isEmpty())
            PaneNotices()->ShowInformationAtScreenRightBottom(strPath, this, true);
        break;
    }
    // Just a notice: the controls and the title stay as they are, since this event does not say
    // that playback has ended.
    case CStreamPlayer::EVENT_NO_STREAM:
        PaneNotices()->ShowInformation(m_strTitlePrefix + tr("get stream timeout."), this);
        break;
    case CStreamPlayer::EVENT_SOUND_ON:
        SetSoundState(true);
        break;
    case CStreamPlayer::EVENT_SOUND_OFF:
        SetSoundState(false);
        break;
    default:
        break;
    }
}
