/*
 * Runs one pane of the playback page: a video surface with title, time and speed, plus the tool
 * buttons and menu actions that command the pane's playback object. The object is looked up by
 * m_iIndex at each use, because it can be missing or replaced. Commands go out to it, or to the
 * group's m_pSynPlayback while panes play in step, and the controls mostly change later, when the
 * object's events come back. Those events arrive on the notifying thread, wait in m_pending and
 * reach OnPlaybackRemoteEvent on the GUI thread. The area drawn in m_area serves digital zoom, the
 * overlay and the smart search.
 */
#include "CPlaybackWnd.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/DiskSpace.h"
#include "BusinessRelated/OperationLog.h"
#include "BusinessRelated/Permission.h"
#include "BusinessRelated/StreamQueries.h"
#include "CPlaybackDownLoad.h"
#include "CPlaybackEditTag.h"
#include "CPlaybackPageData.h"
#include "CPlaybackPaneSearch.h"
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
#include "Public/CErrorCodeTranslator.h"
#include "Public/CObserverBridge.h"
#include "Public/CSingleton.h"
#include "Public/ImageIcon.h"
#include "Public/TimeLine/CLineEditDialog.h"
#include "Public/UiUtilities.h"
#include "Public/Video/CVideoSurface.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QResizeEvent>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

using namespace Vexmira;

namespace
{

const char* const kNoTime = "0000-00-00 00:00:00";
constexpr int kTitleHeight = 18;
constexpr int kTimeWidth = 110;
// About three ticks a second, so the shown second follows the play time closely.
constexpr int kOsdIntervalMs = 300;
// The playback object's codes of the player's sound notices.
constexpr int kSoundOpened = 18;
constexpr int kSoundClosed = 19;
// The whole-picture search grid and the size of a drawn grid cell.
constexpr int kGridColumns = 22;
constexpr int kGridRows = 18;
// A nominal size: FullAreaGrid stretches the cells to fill the picture, so the drawn grid is not
// the 22 by 18 grid that is searched.
constexpr int kDrawnCell = 30;

// The texts are kept untranslated and go through tr() in the constructor. Tip and menu text are
// separate because they can differ, as with Capture and Snapshot.
struct ToolEntry
{
    const char* pszIcon;
    const char* pszTip;
    const char* pszAction;
    bool bLeft;
};

// In the order of CPlaybackWnd::Tool.
const ToolEntry kTools[CPlaybackWnd::TOOL_COUNT] = {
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
    // Stays off until SetStream gives the pane a camera.
    SetToolBarEnabled(false);
    ShowPlaySlider(false);
    // Camera and group names are outside text: never read as markup.
    m_pTitleLabel->setObjectName(QStringLiteral("m_pTitlelabel"));
    m_pTitleLabel->setTextFormat(Qt::PlainText);
    m_pTimeLabel->setObjectName(QStringLiteral("m_pTimeLabel"));
    m_pTimeLabel->setText(QString::fromLatin1(kNoTime));
    m_pSpeedLabel->setObjectName(QStringLiteral("m_pSpeedLabel"));
    m_pSpeedLabel->setAlignment(Qt::AlignCenter);
    m_pSpeedLabel->hide();
    m_pSurface->setObjectName(QStringLiteral("m_pframePlay"));

    QList<QToolButton*> listLeft;
    QList<QToolButton*> listRight;
    // The index serves as Tool value, row of kTools and slot of both arrays, so a new tool must be
    // entered at the same place in the enum and the table.
    for (int i = 0; i < TOOL_COUNT; ++i)
    {
        const ToolEntry& tool = kTools[i];
        const QIcon icon = GetCachedIcon(QString::fromLatin1(tool.pszIcon));
        auto* pButton = new QToolButton(this);
        pButton->setIcon(icon);
        pButton->setToolTip(tr(tool.pszTip));
        const QSize size = tool.bLeft ? QSize(36, 22) : QSize(22, 22);
        pButton->setMinimumSize(size);
        pButton->setMaximumSize(size);
        // The play and pause buttons start enabled, while the menu actions all start disabled
        // until a camera or an event switches them on.
        pButton->setEnabled(i == TOOL_PLAY || i == TOOL_PAUSE);
        (tool.bLeft ? listLeft : listRight) << pButton;
        m_arrButtons[i] = pButton;
        m_arrActions[i] = new QAction(icon, tr(tool.pszAction), this);
        m_arrActions[i]->setEnabled(false);
    }
    // OnPlay does not select the pane itself, unlike the other tool slots, so the button does it
    // first.
    connect(m_arrButtons[TOOL_PLAY], &QToolButton::clicked, this,
            [this]
            {
                OnSelectedThis();
                OnPlay();
            });
    // The pairs are used twice, for the buttons here and for the menu actions below, which keeps
    // both ways into a tool the same.
    const std::pair<Tool, void (CPlaybackWnd::*)()> toolSlots[] = {
        {TOOL_PAUSE, &CPlaybackWnd::OnPause},       {TOOL_STOP, &CPlaybackWnd::OnStop},
        {TOOL_SLOW, &CPlaybackWnd::OnSlowPlay},     {TOOL_FAST, &CPlaybackWnd::OnFastPlay},
        {TOOL_FRAME, &CPlaybackWnd::OnSingleFrame},
    };
    for (const auto& [tool, slot] : toolSlots)
        connect(m_arrButtons[tool], &QToolButton::clicked, this, slot);
    connect(m_arrActions[TOOL_PLAY], &QAction::triggered, this, &CPlaybackWnd::OnPlay);
    const std::pair<Tool, void (CPlaybackWnd::*)()> toolOnlySlots[] = {
        {TOOL_ZOOM, &CPlaybackWnd::OnDigitalZoom},  {TOOL_TAG, &CPlaybackWnd::OnOpenTag},
        {TOOL_SMART, &CPlaybackWnd::OnOpenDynamic}, {TOOL_CAPTURE, &CPlaybackWnd::OnSnapshot},
        {TOOL_RECORD, &CPlaybackWnd::OnRecord},     {TOOL_SOUND, &CPlaybackWnd::OnOpenVoice},
    };
    for (const auto& [tool, slot] : toolOnlySlots)
        connect(m_arrButtons[tool], &QToolButton::clicked, this, slot);
    // Connected apart from the tables because OnDownLoad returns the dialog and so does not fit
    // their slot type.
    connect(m_arrButtons[TOOL_DOWNLOAD], &QToolButton::clicked, this, &CPlaybackWnd::OnDownLoad);
    for (const auto& [tool, slot] : toolSlots)
        connect(m_arrActions[tool], &QAction::triggered, this, slot);
    for (const auto& [tool, slot] : toolOnlySlots)
        connect(m_arrActions[tool], &QAction::triggered, this, slot);
    connect(m_arrActions[TOOL_DOWNLOAD], &QAction::triggered, this, &CPlaybackWnd::OnDownLoad);
    // The page toggles full screen on its own button's click.
    m_pFullScreenAction = new QAction(GetCachedIcon(QStringLiteral(":/images/MenuBar/FullScreen.png")),
                                      tr("Full Screen"), this);
    connect(m_pFullScreenAction, &QAction::triggered, this, [this] { emit SignalFullScreenRequested(); });

    m_pToolBar->SetButtons(listLeft, listRight);
    m_pToolBar->UpdateLayout();
    for (int i = 0; i < TOOL_COUNT; ++i)
        SetStyleState(m_arrButtons[i], "paneTool", QString::fromLatin1(kTools[i].bLeft ? "bar" : "icon"));
    // Play and pause take turns; ShowPlayButton shows one and hides the other.
    m_arrButtons[TOOL_PAUSE]->hide();

    m_pSurface->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_pSurface, &QWidget::customContextMenuRequested, this, &CPlaybackWnd::OnRightMouseResponse);
    connect(m_pOsdTimer, &QTimer::timeout, this, &CPlaybackWnd::OnUpdateOSDTime);
    // The mouse events for zooming and area drawing go to the surface, not to this widget, so they
    // are caught in eventFilter.
    m_pSurface->installEventFilter(this);
    // Queued, so an event is handled from the event loop after OnBridgeEvent has returned, in the
    // order of sending.
    connect(this, &CPlaybackWnd::SignalPlaybackRemoteEvent, this, &CPlaybackWnd::OnPlaybackRemoteEvent,
            Qt::QueuedConnection);
}

CPlaybackWnd::~CPlaybackWnd()
{
    // The bridge calls back into this object, so it has to go before the members it uses.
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
    // Window numbers are shown from one with two digits: index 0 gives "01:", index 11 gives
    // "12:".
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
    // A tool tip may take its text for rich text, so the names are escaped here, while the label
    // is set to plain text.
    m_pTitleLabel->setToolTip(strTitle.toHtmlEscaped());
}

CPlaybackEditTag* CPlaybackWnd::OnEditTag()
{
    // Built at first use and then kept until Reset drops it.
    if (m_pEditTag == nullptr)
    {
        m_pEditTag = new CPlaybackEditTag(m_pData, m_iIndex, this);
        // As a window of its own the dialog floats freely, yet it stays a child and is deleted
        // with the pane.
        m_pEditTag->setWindowFlags(m_pEditTag->windowFlags() | Qt::Window);
        connect(m_pEditTag, &CPlaybackEditTag::SignalDeleteTag, this, &CPlaybackWnd::OnDeleteTag);
        connect(m_pEditTag, &CPlaybackEditTag::SignalSetPlaybackTime, this,
                &CPlaybackWnd::SignalSetPlaybackTime);
    }
    // Set at each opening, since the pane may show another camera than last time.
    m_pEditTag->SetTitle(tr("Tag files edit") + QStringLiteral("(") + m_strTitlePrefix + m_strGroupName +
                         QStringLiteral(" ") + m_strStreamName + QStringLiteral(")"));
    m_pEditTag->show();
    m_pEditTag->raise();
    return m_pEditTag;
}

void CPlaybackWnd::AttachPlayback(CPlaybackRemote* pPlayback)
{
    // Drops the old bridge and its waiting events first; a null object therefore simply detaches
    // the pane.
    DetachPlayback();
    if (!pPlayback)
        return;
    // Update on the notifying thread: the page data builds the carrier; nothing of the GUI is touched.
    m_pBridge = std::make_unique<CObserverBridge>(pPlayback,
                                                  [this]
                                                  {
                                                      // This runs while the GUI thread may be changing the
                                                      // camera, which is why the two ids are read by
                                                      // atomic loads.
                                                      CPlaybackRemoteEvent event = m_pData->MakePlaybackEvent(
                                                          m_iIndex, m_iGroupLSH.load(), m_iStreamLSH.load());
                                                      const int32_t iType = event.GetEventType();
                                                      // Type 0 is not queued. For other types the event is
                                                      // stored before the callback returns, so it is there
                                                      // when the signal is handled.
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
    // The bridge goes before the queue is emptied. The other way round, an event could slip in
    // between and be taken for one of the next playback object.
    m_pBridge.reset();
    std::lock_guard<std::mutex> lock(m_pendingMutex);
    m_pending.clear();
}

void CPlaybackWnd::OnBridgeEvent()
{
    CPlaybackRemoteEvent event;
    {
        // Takes one event per signal and holds the lock just for that, so the notifying thread is
        // not kept waiting by the slots. The queue can be empty when DetachPlayback cleared it
        // while a signal was on its way.
        std::lock_guard<std::mutex> lock(m_pendingMutex);
        if (m_pending.empty())
            return;
        event = m_pending.front();
        m_pending.pop_front();
    }
    emit SignalPlaybackRemoteEvent(event);
    // The download dialog gets its events by this second signal, which OnSetDownState connects
    // when a download begins.
    emit SignalPlaybackDownLoadEvent(event);
}

void CPlaybackWnd::SetDisplayRatio(int iMode)
{
    m_iDisplayRatio = iMode;
    // Must pass the same inner size as resizeEvent: the widget less its margins and the title
    // line.
    FitVideoFrame(width() - 2 * m_iHMargin, height() - 2 * m_iVMargin - kTitleHeight);
}

// Also renews the speed label, which is why the faster and slower events need no other call.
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

// Button and menu action are switched together so that the two cannot disagree.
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
    // Without a playback object the pane can still be shown empty.
    CPlaybackRemote* pRemote = m_pData->PlaybackOf(m_iIndex);
    // A camera needs a playback object to play it, so the call is ignored without one; an empty
    // handle goes on and clears the pane.
    if (pRemote == nullptr && !hStream.IsEmpty())
        return;
    if (pRemote != nullptr)
        pRemote->SetStream(hStream);
    emit SignalTimeRowCleared(m_iIndex);
    if (hStream.IsEmpty())
    {
        SetToolEnabled(TOOL_DOWNLOAD, false);
        SetToolBarEnabled(false);
        m_arrActions[TOOL_PLAY]->setEnabled(false);
        m_strStateText.clear();
        m_strGroupName.clear();
        m_strStreamName.clear();
        // -1 stands for no camera in the ids that events and log entries are made with.
        m_iStreamLSH = -1;
        m_iGroupLSH = -1;
        SetToolEnabled(TOOL_TAG, false);
        emit SignalHideTagToolBar();
        // Tells the surface that no player draws on it now; the update then repaints it.
        m_pSurface->SetVideoActive(false);
        m_pSurface->update();
    }
    else
    {
        SetToolBarEnabled(true);
        SetToolEnabled(TOOL_DOWNLOAD, true);
        m_arrActions[TOOL_PLAY]->setEnabled(true);
        if (const auto pStream = hStream.TryPin())
        {
            StreamInfo info;
            pStream->GetInfo(info);
            const auto pGroup = g_GetStreamGroup(hStream).TryPin();
            // A camera whose group can't be reached gets an empty group name.
            m_strGroupName = pGroup ? LocalToQString(pGroup->GetName().c_str()) : QString();
            m_strStreamName = LocalToQString(info.Name);
            m_iStreamLSH = info.LSH;
            m_iGroupLSH = info.GroupLSH;
        }
        UpdateTagControls();
    }
    UpdateTitle();
}

void CPlaybackWnd::Reset()
{
    // 0 stands for no tool frame, 1 for the smart search frame and 2 for the tag tool bar. A pane
    // that has not been given an index has no entry to clear.
    if (m_iIndex >= 0)
        m_pData->ToolFrame(m_iIndex) = 0;
    OnToolBarHide();
    if (m_pDownload != nullptr)
    {
        // The download dialog is stopped and reset but kept for the next use.
        m_pDownload->OnStopDonload();
        m_pDownload->hide();
        m_pDownload->ResetDownloadState();
    }
    if (m_pEditTag != nullptr)
    {
        m_pEditTag->hide();
        // Deleted later, as the dialog may still be handling an event; the pointer is cleared at
        // once so that OnEditTag builds a new one.
        m_pEditTag->deleteLater();
        m_pEditTag = nullptr;
    }
    SetStream(CHandle<CStream>());
}

void CPlaybackWnd::OnSelectedThis()
{
    if (m_pData->GetCurWnd() == m_iIndex)
        return;
    // Comes first because UpdateTagControls, called at the end, reports the add buttons for the
    // current pane alone.
    m_pData->SelectWindow(m_iIndex);
    emit SignalSelected(m_iIndex);
    emit SignalDrawAreaState(m_bDrawArea);
    UpdateTagControls();
}

void CPlaybackWnd::TakeOverGroupSpeed()
{
    // Playback in step covers panes 0 to 3, so a pane from 4 on keeps its own speed.
    if (!m_pData->IsSynPlaying() || m_iIndex >= 4)
        return;
    int iLevel = 0;
    for (const auto& [iWnd, pOther] : m_pData->m_mapPlayback)
    {
        // Leaving the loop here relies on the map being ordered by pane number.
        if (iWnd >= 4)
            break;
        // The last other pane with a camera decides. If pane 1 plays at level 1, a joining pane 3
        // goes to 2x; with no other camera the level stays 0, normal speed.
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
    // With an open player, play means going on: the group is resumed, or a single pane returns to
    // normal speed. Opening it again is left to the part below.
    if (pRemote->IsPlayerOpen())
    {
        const bool bDone = m_pData->IsSynPlaying() ? m_pData->ResumeSynPlayback() : pRemote->NormalSpeed();
        if (!bDone)
            m_pData->ShowPlaybackError(m_iIndex);
        return;
    }
    // The buttons are not changed here; that happens when the started event arrives.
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
    // Set before the pause is sent, because the paused event reads it to tell the user's pause
    // from one made by the group. The flag belongs to this pane alone, and that event lowers it
    // again.
    m_bPausedByUser = true;
    const bool bDone = m_pData->IsSynPlaying() ? m_pData->m_pSynPlayback->Pause(true) : pRemote->Pause(true);
    if (!bDone)
    {
        m_pData->ShowPlaybackError(m_iIndex);
        return;
    }
    // A pane the group holds for the others is paused already and hears no pause: it takes the user's
    // pause at once instead of reading "Synchronizing" with its play button off.
    if (!m_strStateText.isEmpty())
    {
        ClearStateText();
        SetToolEnabled(TOOL_PLAY, true);
    }
}

void CPlaybackWnd::OnStop()
{
    OnSelectedThis();
    CPlaybackRemote* pRemote = m_pData->PlaybackOf(m_iIndex);
    if (pRemote == nullptr)
        return;
    pRemote->StopPlayback();
    // Asked after the stop, so the group is resumed if it is still playing in step without this
    // pane.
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
    // The new level is read back from the playback object, so the label is renewed after an
    // accepted change.
    if (bDone)
        UpdateSpeedLabel();
}

void CPlaybackWnd::OnSingleFrame()
{
    OnSelectedThis();
    CPlaybackRemote* pRemote = m_pData->PlaybackOf(m_iIndex);
    if (pRemote == nullptr)
        return;
    // In step playback the frame is advanced for the group as a whole, so the panes stay together.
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

void CPlaybackWnd::AddPlaybackLog(Vexmira::OperationLogCode iCode, const QString& strText)
{
    g_AddOperationLog(m_iGroupLSH.load(), m_iStreamLSH.load(), iCode, strText);
}

// Shared by the started and continued events, so it must give the full state whatever the controls
// showed before.
void CPlaybackWnd::ShowPlayingState()
{
    ClearStateText();
    m_pOsdTimer->start(kOsdIntervalMs);
    for (Tool tool : {TOOL_FRAME, TOOL_FAST, TOOL_SLOW, TOOL_STOP, TOOL_CAPTURE, TOOL_RECORD, TOOL_SOUND})
        SetToolEnabled(tool, true);
    emit SignalVolumeEnabled(m_iIndex, true);
    ShowPlayButton(false);
    // The play button is hidden by now, so just its menu action has to be switched off.
    m_arrActions[TOOL_PLAY]->setEnabled(false);
    m_arrActions[TOOL_PAUSE]->setEnabled(true);
    UpdateTagControls();
    SetToolEnabled(TOOL_ZOOM, true);
    // The player draws on the surface now.
    m_pSurface->SetVideoActive(true);
    // Comes last and may switch the tool off, as not every pane allows a smart search.
    SetToolEnabled(TOOL_SMART, m_pData->CanSmartSearch(m_iIndex));
}

// Shared by the stop, the end of the recording and the network failure; it undoes ShowPlayingState
// and drops zoom and drawn areas.
void CPlaybackWnd::ShowStoppedState(const CPlaybackRemoteEvent& event)
{
    ClearStateText();
    ShowPlayButton(true);
    m_arrActions[TOOL_PAUSE]->setEnabled(false);
    SetToolEnabled(TOOL_PLAY, true);
    for (Tool tool : {TOOL_STOP, TOOL_FRAME, TOOL_FAST, TOOL_SLOW})
        SetToolEnabled(tool, false);
    emit SignalDrawAreaState(false);
    // Leaves zoom through the common path, so that button, cursor and display region are reset
    // together.
    if (m_bDigitalZoom)
        StopDigitalZoom();
    m_bDrawArea = false;
    for (Tool tool : {TOOL_CAPTURE, TOOL_RECORD, TOOL_SOUND})
        SetToolEnabled(tool, false);
    emit SignalVolumeEnabled(m_iIndex, false);
    UpdateTagControls();
    SetToolEnabled(TOOL_ZOOM, false);
    SetToolEnabled(TOOL_SMART, false);
    emit SignalHideAnalysisFrame();
    m_pSurface->SetVideoActive(false);
    m_pSurface->update();
    // The id comes from the event: it was queued, and the pane may have been given another camera
    // since.
    ReleaseOtherStreamRef(event.GetStreamLSH());
    // Must be lowered before ClearDrawnArea, which ends in SyncDrawHook: with the flag still up
    // the painter would stay registered.
    m_bFullScreenArea = false;
    ClearDrawnArea();
    m_pOsdTimer->stop();
    m_pTimeLabel->setText(QString::fromLatin1(kNoTime));
    // Makes the next playback write its time at the first tick, even if it starts at the second
    // shown last.
    m_i64OsdTime = -1;
    m_pSpeedLabel->hide();
    AddPlaybackLog(OPLOG_STOP_REMOTE_PLAYBACK, tr("Stop Remote Playback"));
}

void CPlaybackWnd::OnPlaybackRemoteEvent(const CPlaybackRemoteEvent& event)
{
    CPlaybackRemote* pRemote = m_pData->PlaybackOf(m_iIndex);
    const bool bSyn = m_pData->IsSynPlaying();
    // The buttons follow these events rather than the clicks, so a change made by the group or the
    // device shows in the same way as one made by the user.
    switch (event.GetEventType())
    {
    case CStreamPlayer::EVENT_STARTED:
        emit SignalPlay(m_iIndex);
        ShowPlayingState();
        AddPlaybackLog(OPLOG_START_REMOTE_PLAYBACK, tr("Start Remote Playback"));
        if (pRemote != nullptr)
        {
            // Matched by ReleaseOtherStreamRef in ShowStoppedState.
            AddOtherStreamRef(pRemote->GetStream());
            // Forced, because m_bDrawHooked may still describe the earlier playback and would
            // otherwise suppress the registration.
            SyncDrawHook(true);
        }
        break;
    case CStreamPlayer::EVENT_CONTINUED:
        ShowPlayingState();
        break;
    case 3:
        EnablePlayControls(false);
        break;
    // Switches on again what code 3 switched off, then brings the pane back to the speed of its
    // group.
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
        for (Tool tool : {TOOL_FAST, TOOL_SLOW, TOOL_CAPTURE})
            SetToolEnabled(tool, false);
        // In step playback a pause the user did not ask for in this pane means that the group is
        // holding it. Play and single frame are then off, as the pane goes on with the group.
        if (bSyn && !m_bPausedByUser)
        {
            m_strStateText = tr("Synchronizing");
            UpdateTitle();
            SetToolEnabled(TOOL_PLAY, false);
            SetToolEnabled(TOOL_FRAME, false);
        }
        else
        {
            SetToolEnabled(TOOL_PLAY, true);
            // Paused is where single frames are stepped from.
            SetToolEnabled(TOOL_FRAME, true);
        }
        // Lowered after one pause, so that the next one made by the group is not taken for the
        // user's.
        m_bPausedByUser = false;
        break;
    case CStreamPlayer::EVENT_RESUMED:
        ShowPlayButton(false);
        m_arrActions[TOOL_PAUSE]->setEnabled(true);
        for (Tool tool : {TOOL_FRAME, TOOL_FAST, TOOL_SLOW, TOOL_CAPTURE})
            SetToolEnabled(tool, true);
        // Removes "Synchronizing" from the title once the group lets the pane go on.
        ClearStateText();
        SetToolEnabled(TOOL_PLAY, false);
        break;
    case CStreamPlayer::EVENT_FASTER:
    case CStreamPlayer::EVENT_SLOWER:
        ClearStateText();
        break;
    case CStreamPlayer::EVENT_STEP:
        // A step leaves the picture standing, so the controls look as when paused. The single
        // frame tool is not touched, which allows the next step.
        ClearStateText();
        SetToolEnabled(TOOL_CAPTURE, false);
        ShowPlayButton(true);
        m_arrActions[TOOL_PAUSE]->setEnabled(false);
        SetToolEnabled(TOOL_PLAY, true);
        SetToolEnabled(TOOL_FAST, false);
        SetToolEnabled(TOOL_SLOW, false);
        SetToolEnabled(TOOL_STOP, true);
        break;
    // Returning to normal speed can follow a pause, steps or another speed, so the controls are
    // set completely.
    case CStreamPlayer::EVENT_NORMAL:
        ShowPlayButton(false);
        m_arrActions[TOOL_PLAY]->setEnabled(false);
        m_arrActions[TOOL_PAUSE]->setEnabled(true);
        for (Tool tool : {TOOL_STOP, TOOL_FRAME, TOOL_FAST, TOOL_SLOW, TOOL_CAPTURE})
            SetToolEnabled(tool, true);
        ClearStateText();
        break;
    case CStreamPlayer::EVENT_CLIP_STARTED:
        SetRecordState(true);
        AddPlaybackLog(OPLOG_START_PLAYBACK, tr("Remote Start Recording"));
        break;
    case CStreamPlayer::EVENT_CLIP_STOPPED:
        SetRecordState(false);
        break;
    case CStreamPlayer::EVENT_CLIP_SAVED:
    {
        const CLIPFILE_DATA& clip = event.GetPlayerFile();
        g_AddClipOperationLog(OPLOG_STOP_PLAYBACK, m_iGroupLSH.load(), m_iStreamLSH.load(),
                              tr("Remote Stop Recording"), clip.LSH);
        // Without a path no notice is shown, though the clip is logged all the same.
        const QString strPath = LocalToQString(clip.FilePath);
        if (!strPath.isEmpty())
            CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(strPath, m_pData->m_pPage,
                                                                                  true);
        // Set by OnUpdateOSDTime when it ended the clip for lack of space. The reason is told
        // here, after the clip was saved, and reset so that it appears once.
        if (m_iDiskCode != DISK_SPACE_ENOUGH)
        {
            ShowDiskCode(m_iDiskCode);
            m_iDiskCode = DISK_SPACE_ENOUGH;
        }
        break;
    }
    case kSoundOpened:
        SetSoundState(true);
        break;
    case kSoundClosed:
        SetSoundState(false);
        break;
    default:
        // The end of a clip's saving (17) changes no control; download codes belong to the dialog.
        break;
    }
}

QString CPlaybackWnd::SpeedText(int iLevel)
{
    static const char* const kTexts[] = {"1/8x", "1/4x", "1/2x", "1x", "2x", "4x", "8x"};
    // The level is the power of two of the speed: -3 reads entry 0, "1/8x", 0 reads entry 3, "1x",
    // and 3 reads entry 6, "8x". Levels outside give an empty text instead of reading past the
    // table.
    if (iLevel < -3 || iLevel > 3)
        return QString();
    return QString::fromLatin1(kTexts[iLevel + 3]);
}

void CPlaybackWnd::UpdateSpeedLabel()
{
    // Besides hiding the label from an idle pane, the open player proves that the playback object
    // dereferenced below exists.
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
        // The free space is watched while a clip is written. The code is kept for the clip-saved
        // event, which shows it.
        m_iDiskCode = g_CheckVideoDiskSpace(QString());
        if (m_iDiskCode != DISK_SPACE_ENOUGH)
            pRemote->StopClip();
    }
    const int64_t i64Time = pRemote->GetPlayTime();
    // The previous and next buttons are shared by the panes, so the current one alone may set
    // them.
    if (m_pData->GetCurWnd() == m_iIndex)
        emit SignalSmartStepsEnabled(pRemote->HasPreviousSmartFile(i64Time),
                                     pRemote->HasNextSmartFile(i64Time));
    // Ticks several times a second in every pane: the time is written out only when its second changed.
    if (i64Time >= 0 && i64Time != m_i64OsdTime)
    {
        m_i64OsdTime = i64Time;
        m_pTimeLabel->setText(
            QDateTime::fromSecsSinceEpoch(i64Time).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    }
}

// Ratio 1 is 4:3 and 2 is 16:9; other modes fill the space, as iRw stays 0 and no division takes
// place.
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
        // Shrinks the side that is too long. For 4:3 in 800 by 450 the width becomes 4 * 450 / 3 =
        // 600; in 400 by 450 that would not fit, so the height becomes 3 * 400 / 4 = 300.
        if (iRw * iHeight / iRh < iWidth)
            w = iRw * iHeight / iRh;
        else
            h = iRh * iWidth / iRw;
    }
    // Centres the picture in the inner area: 600 of 800 leaves 100 on either side, before margin
    // and title line are added.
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
    // The player is refreshed at the next paint, so several resizes in a row cost one refresh.
    m_bRefreshPending = true;
    if (m_pData->GetCurWnd() == m_iIndex)
    {
        // Sends the show signal again for the frame open on the current pane, so its receiver can
        // follow the new size.
        const int iTool = m_pData->ToolFrame(m_iIndex);
        if (iTool == 1)
            emit SignalShowDynamicFrame(m_iIndex);
        else if (iTool == 2)
            emit SignalShowTagToolBar(m_iIndex);
    }
}

void CPlaybackWnd::paintEvent(QPaintEvent* pEvent)
{
    // The flag stays up while no player is open, so a resize of an idle pane is made good once it
    // plays.
    if (m_bRefreshPending && IsPlayerOpen())
    {
        m_bRefreshPending = false;
        m_pData->PlaybackOf(m_iIndex)->RefreshPlay();
    }
    CPlayerFrame::paintEvent(pEvent);
}

QMenu* CPlaybackWnd::BuildContextMenu()
{
    // A new menu each time, but with the pane's own actions: they keep their state and outlive the
    // menu, which does not own them.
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
    // Full screen is recognised by the frameless flag of the parent, so the text is right even if
    // the mode was changed elsewhere.
    const bool bFull = pParent != nullptr && pParent->windowFlags().testFlag(Qt::FramelessWindowHint);
    m_pFullScreenAction->setText(bFull ? tr("Exit Full Screen") : tr("Full Screen"));
    pMenu->addAction(m_pFullScreenAction);
    return pMenu;
}

void CPlaybackWnd::OnRightMouseResponse(const QPoint&)
{
    QMenu* pMenu = BuildContextMenu();
    // popup() returns at once, so the menu has to delete itself when it closes.
    pMenu->setAttribute(Qt::WA_DeleteOnClose);
    pMenu->popup(QCursor::pos());
}

void CPlaybackWnd::mousePressEvent(QMouseEvent* pEvent)
{
    // Selects the pane before the base class handles the press, so what follows applies to this
    // pane.
    OnSelectedThis();
    CPlayerFrame::mousePressEvent(pEvent);
}

void CPlaybackWnd::mouseDoubleClickEvent(QMouseEvent*)
{
    CSplitLayout* pLayout = m_pData->m_pSplitLayout.get();
    if (m_pData->PlaybackOf(m_iIndex) == nullptr || pLayout == nullptr)
        return;
    const bool bMaximized = pLayout->IsMaximized(this);
    // An idle pane can't be enlarged, but one that stopped while enlarged can still be brought
    // back.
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
    // Qt gives a null source for a drag from another program; such drags are refused, as is the
    // pane's own.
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
    // The action is set and then accepted with accept(), so it stays a move whatever the source
    // proposed.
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
    // The dragged data is not read here: receivers learn just which pane was hit.
    emit SignalSearchSelected(m_iIndex);
}

void CPlaybackWnd::dragEnterEvent(QDragEnterEvent* pEvent)
{
    HandleDragEnter(pEvent, pEvent->source());
}

void CPlaybackWnd::dragMoveEvent(QDragMoveEvent* pEvent)
{
    // The data format was checked on entering, so the source is enough here.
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
    emit SignalVolumeShown(m_iIndex, pRemote->IsSoundOpened());
    const bool bCanTag = m_pData->CanTag(m_iIndex);
    SetToolEnabled(TOOL_TAG, bCanTag);
    // A greyed button alone leaves the operator guessing: the tip says why.
    const QString strTip =
        bCanTag ? tr("Tag Control") : tr("Tag Control: this device does not support tags.");
    m_arrButtons[TOOL_TAG]->setToolTip(strTip);
    m_arrActions[TOOL_TAG]->setToolTip(strTip);
    // The add buttons sit on a tool bar shared by the panes, so a pane that is not current must
    // not change them.
    if (m_pData->GetCurWnd() != m_iIndex || !bCanTag)
        return;
    // Stays false without an open player or a current file. Device recordings, events and labels
    // allow tags; a network storage recording does so unless the stream itself is a network
    // storage one.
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
    // Callers that change m_bFullScreenArea do so first, since the hook is decided from the area
    // and that flag together.
    m_area.Clear();
    SyncDrawHook();
}

void CPlaybackWnd::SyncDrawHook(bool bForce)
{
    // A painter on every picture of sixteen panes costs more than the rare area drawn on them.
    const bool bWanted = CZoomArea::HasBothPoints(m_area.Load()) || m_bFullScreenArea;
    CPlaybackRemote* pRemote = m_pData->PlaybackOf(m_iIndex);
    // Leaves the registration alone when nothing changed, which matters during a drag, where this
    // is called for each move.
    if (pRemote == nullptr || (bWanted == m_bDrawHooked && !bForce))
        return;
    // The pane travels along as user pointer and comes back in DrawCallback; removing the painter
    // clears both.
    pRemote->RegisterDrawFun(bWanted ? &CPlaybackWnd::DrawCallback : nullptr, bWanted ? this : nullptr);
    m_bDrawHooked = bWanted;
}

void CPlaybackWnd::SetZoomCursor(bool bOn)
{
    m_bZoomCursor = bOn;
    // The two numbers are the hot spot, the point inside the picture that counts as the mouse
    // position.
    if (bOn)
        setCursor(QCursor(QPixmap(QStringLiteral(":/images/cursor/EZoom.png")), 11, 11));
    else
        setCursor(Qt::ArrowCursor);
}

CHandle<CStream> CPlaybackWnd::BoundStream() const
{
    CPlaybackRemote* pRemote = m_pData->PlaybackOf(m_iIndex);
    return pRemote == nullptr ? CHandle<CStream>() : pRemote->GetStream();
}

bool CPlaybackWnd::CheckCameraRight(Vexmira::RightKind iRight, const QString& strRefusal)
{
    // False has two meanings: without a camera it is returned silently, without the right a
    // message is shown first.
    const CHandle<CStream> hStream = BoundStream();
    if (hStream.IsEmpty())
        return false;
    if (g_HasStreamPermission(iRight, hStream))
        return true;
    // The remote tools name their own refusal: the shared texts are those of the live view.
    CBusinessInterfaceMgr::Instance()->ShowInformation(m_strStreamName + QLatin1Char(' ') + strRefusal, this);
    return false;
}

void CPlaybackWnd::ShowDiskCode(int iCode)
{
    CBusinessInterfaceMgr::Instance()->ShowInformation(
        CSingleton<CErrorCodeTranslator>::GetInstance()->GetLocalErrorText(static_cast<uint32_t>(iCode)),
        this);
}

// Used when something else ends the zoom, so a refused region is not reported, unlike in
// OnDigitalZoom.
void CPlaybackWnd::StopDigitalZoom()
{
    m_bDigitalZoom = false;
    SetZoomCursor(false);
    SetStyleState(m_arrButtons[TOOL_ZOOM], "active", false);
    if (CPlaybackRemote* pRemote = m_pData->PlaybackOf(m_iIndex))
        pRemote->SetDisplayRegion(0, 0, 0, 0);
}

void CPlaybackWnd::OnDigitalZoom()
{
    OnSelectedThis();
    CPlaybackRemote* pRemote = m_pData->PlaybackOf(m_iIndex);
    if (pRemote == nullptr || !pRemote->IsPlayerOpen())
        return;
    m_bDigitalZoom = !m_bDigitalZoom;
    if (m_bDigitalZoom)
    {
        SetStyleState(m_arrButtons[TOOL_ZOOM], "active", true);
        // Removes an area drawn for the search, which would otherwise show as the zoom outline.
        ClearDrawnArea();
        // No enter event comes when the mouse is already over the surface, so the cursor is set
        // here.
        if (m_pSurface->underMouse())
            SetZoomCursor(true);
    }
    else
    {
        SetZoomCursor(false);
        if (!pRemote->SetDisplayRegion(0, 0, 0, 0))
            m_pData->ShowPlaybackError(m_iIndex);
        SetStyleState(m_arrButtons[TOOL_ZOOM], "active", false);
    }
    // Zooming and drawing a search area both use m_area, so switching zoom ends the drawing.
    m_bDrawArea = false;
    emit SignalDrawAreaState(false);
    m_bFullScreenArea = false;
    SyncDrawHook();
}

bool CPlaybackWnd::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched != m_pSurface)
        return CPlayerFrame::eventFilter(pWatched, pEvent);
    CPlaybackRemote* pRemote = m_pData->PlaybackOf(m_iIndex);
    const bool bOpen = pRemote != nullptr && pRemote->IsPlayerOpen();
    switch (pEvent->type())
    {
    case QEvent::MouseButtonPress:
        // Noted even without a player; whether a drag comes of it is decided on the move.
        m_area.Press(*static_cast<QMouseEvent*>(pEvent));
        break;
    case QEvent::MouseMove:
        // Moves count while zoom or area drawing is on. With the whole picture chosen there is
        // nothing to draw, so they are ignored.
        if (bOpen && (m_bDrawArea || m_bDigitalZoom) && !m_bFullScreenArea &&
            m_area.Drag(static_cast<QMouseEvent*>(pEvent)->position(), m_pSurface->width(),
                        m_pSurface->height()))
        {
            SyncDrawHook();
            update();
        }
        break;
    case QEvent::MouseButtonRelease:
        if (bOpen && m_area.IsDragging())
        {
            m_area.EndDrag();
            // The points are fractions of the surface, negative while unset: a drag from 160, 90
            // to 480, 270 on 640 by 360 gives 0.25, 0.25 and 0.75, 0.75.
            const auto [ptFirst, ptSecond] = m_area.Load();
            // A click without a drag leaves the picture as it is.
            if (m_bDigitalZoom && ptFirst.x() >= 0 && ptSecond.x() >= 0)
            {
                // Unsorted: a drag to the left passes a right edge left of the left one.
                if (!pRemote->SetDisplayRegion(
                        static_cast<float>(ptFirst.x()), static_cast<float>(ptFirst.y()),
                        static_cast<float>(ptSecond.x()), static_cast<float>(ptSecond.y())))
                    m_pData->ShowPlaybackError(m_iIndex);
                // The zoom outline has done its work; a search area is kept instead, because
                // OnAnalysis still needs it.
                ClearDrawnArea();
            }
            update();
        }
        break;
    case QEvent::Enter:
        if (m_bDigitalZoom)
            SetZoomCursor(true);
        break;
    case QEvent::Leave:
        SetZoomCursor(false);
        break;
    default:
        break;
    }
    // The surface events are passed on after use, so the base class sees them too.
    return CPlayerFrame::eventFilter(pWatched, pEvent);
}

void CPlaybackWnd::BuildMotionScope()
{
    // Emptied first, since the cells are only ever set below and an earlier area would remain.
    std::fill(m_vecMotionScope.begin(), m_vecMotionScope.end(), 0);
    if (m_bFullScreenArea)
    {
        // Rows lie kScopeColumns apart, but just the first 22 places of a row are used, so filling
        // the vector in one go would mark places outside the grid.
        for (int r = 0; r < kGridRows; ++r)
            std::fill_n(m_vecMotionScope.begin() + r * kScopeColumns, kGridColumns, 1);
        return;
    }
    const int w = m_pSurface->width();
    const int h = m_pSurface->height();
    const auto [ptFirst, ptSecond] = m_area.Load();
    const QRect area(QPoint(static_cast<int>(ptFirst.x() * w), static_cast<int>(ptFirst.y() * h)),
                     QPoint(static_cast<int>(ptSecond.x() * w), static_cast<int>(ptSecond.y() * h)));
    // Whole pixels: at a width of 670 a cell is 30 wide, and the last 10 pixels belong to no cell.
    const int iCellW = w / kGridColumns;
    const int iCellH = h / kGridRows;
    // Edges as the picture's pixels run: a cell is in when all its pixels are.
    for (int r = 0; r < kGridRows; ++r)
    {
        for (int c = 0; c < kGridColumns; ++c)
        {
            // On 660 by 360 a cell is 30 by 20. An area from 0.25, 0.25 to 0.5, 0.5 spans pixels
            // 165, 90 to 330, 180 and marks columns 6 to 10 and rows 5 to 8: column 5 starts at
            // 150, too far left, and column 10 ends exactly at 330.
            const QRect cell(c * iCellW, r * iCellH, iCellW, iCellH);
            if (area.left() <= cell.left() && area.top() <= cell.top() &&
                cell.left() + iCellW <= area.right() && cell.top() + iCellH <= area.bottom())
                m_vecMotionScope[static_cast<size_t>(r * kScopeColumns + c)] = 1;
        }
    }
}

QList<QRect> CPlaybackWnd::FullAreaGrid(int w, int h)
{
    QList<QRect> cells;
    const int n = w / kDrawnCell;
    const int m = h / kDrawnCell;
    // A picture smaller than one cell gets no grid, which also keeps the divisions below from
    // dividing by zero.
    if (n == 0 || m == 0)
        return cells;
    // Fractional sizes spread the remainder: 100 pixels make 3 columns of 33.3, starting at 0, 33
    // and 66 and ending at 100.
    const double dCellW = static_cast<double>(w) / n;
    const double dCellH = static_cast<double>(h) / m;
    for (int i = 0; i < n; ++i)
    {
        for (int j = 0; j < m; ++j)
        {
            const QPoint ptTopLeft(static_cast<int>(i * dCellW), static_cast<int>(j * dCellH));
            const QPoint ptBottomRight(static_cast<int>((i + 1) * dCellW),
                                       static_cast<int>((j + 1) * dCellH));
            // QRect counts its lower right corner as inside, so one pixel is taken off to keep
            // neighbours from overlapping.
            cells << QRect(ptTopLeft, ptBottomRight - QPoint(1, 1));
        }
    }
    return cells;
}

void CPlaybackWnd::DrawOnVideo(QPainter& painter, int w, int h) const
{
    // While zooming the outline is the whole overlay; the red search area is left out.
    if (m_bDigitalZoom)
    {
        m_area.DrawOutline(painter, w, h);
        return;
    }
    // The painter belongs to the caller, so pen and brush are put back at the end.
    painter.save();
    painter.setPen(m_penRed);
    painter.setBrush(Qt::NoBrush);
    if (m_bFullScreenArea)
    {
        for (const QRect& cell : FullAreaGrid(w, h))
            painter.drawRect(cell);
    }
    else
    {
        // Both points are taken in one load, so the check and the drawing use the same pair even
        // if the area changes meanwhile.
        const std::pair<QPointF, QPointF> points = m_area.Load();
        const auto& [ptFirst, ptSecond] = points;
        if (CZoomArea::HasBothPoints(points))
            painter.drawRect(
                QRect(QPoint(static_cast<int>(ptFirst.x() * w), static_cast<int>(ptFirst.y() * h)),
                      QPoint(static_cast<int>(ptSecond.x() * w), static_cast<int>(ptSecond.y() * h))));
    }
    painter.restore();
}

void CPlaybackWnd::DrawCallback(int32_t, QPainter* pPainter, void* pUser)
{
    // A plain function for the player to call; pUser is the pane that SyncDrawHook registered. The
    // size comes from the painter's device, so the fractions fit whatever is drawn on.
    if (pPainter == nullptr || pPainter->device() == nullptr || pUser == nullptr)
        return;
    static_cast<const CPlaybackWnd*>(pUser)->DrawOnVideo(*pPainter, pPainter->device()->width(),
                                                         pPainter->device()->height());
}

void CPlaybackWnd::OnOpenDynamic()
{
    // A second click on the current pane closes the frame. If another pane is current, the click
    // selects this one and shows its frame again.
    if (m_pData->ToolFrame(m_iIndex) == 1 && m_pData->GetCurWnd() == m_iIndex)
    {
        emit SignalHideAnalysisFrame();
        m_pData->ToolFrame(m_iIndex) = 0;
        OnSelectedThis();
        return;
    }
    // Noted before the pane is selected, so that slots of SignalSelected already find the new
    // value.
    m_pData->ToolFrame(m_iIndex) = 1;
    OnSelectedThis();
    emit SignalShowDynamicFrame(m_iIndex);
}

void CPlaybackWnd::OnOpenTag()
{
    if (m_pData->ToolFrame(m_iIndex) == 2 && m_pData->GetCurWnd() == m_iIndex)
    {
        emit SignalHideTagToolBar();
        m_pData->ToolFrame(m_iIndex) = 0;
        OnSelectedThis();
        return;
    }
    // Replaces a 1 left by the smart search, so a pane has one tool frame at a time.
    m_pData->ToolFrame(m_iIndex) = 2;
    OnSelectedThis();
    emit SignalShowTagToolBar(m_iIndex);
}

void CPlaybackWnd::OnDrawArea()
{
    OnSelectedThis();
    if (!IsPlayerOpen())
        return;
    m_bDrawArea = !m_bDrawArea;
    emit SignalDrawAreaState(m_bDrawArea);
    // Drawing starts from an empty area; switching it off keeps what was drawn, ready for
    // OnAnalysis.
    if (m_bDrawArea)
        ClearDrawnArea();
    if (m_bDigitalZoom)
        StopDigitalZoom();
}

void CPlaybackWnd::OnDrawFullScreen()
{
    OnSelectedThis();
    if (!IsPlayerOpen())
        return;
    if (m_bDigitalZoom)
        StopDigitalZoom();
    // Raised before the area is cleared, so that SyncDrawHook, called from there, registers the
    // painter for the grid.
    m_bFullScreenArea = true;
    ClearDrawnArea();
    update();
}

void CPlaybackWnd::OnClearScreen()
{
    OnSelectedThis();
    // Lowered first, so that ClearDrawnArea finds nothing left to draw and removes the painter.
    m_bFullScreenArea = false;
    ClearDrawnArea();
    update();
}

void CPlaybackWnd::OnCloseDynamic()
{
    // Leaves the areas of panes that are not current as they are.
    if (m_pData->GetCurWnd() != m_iIndex)
        return;
    OnClearScreen();
    m_bDrawArea = false;
    emit SignalDrawAreaState(false);
}

bool CPlaybackWnd::RunPaneSearch(int iKind, void (CPlaybackWnd::*pFinished)())
{
    // Narrows the page's search range to this pane. It must be set before MakeRequest, which takes
    // its panes from that range.
    m_pData->SetFirstSearchWnd(m_iIndex);
    m_pData->m_iSearchCount = 1;
    if (!CPlaybackPaneSearch::RunBehindWait(this, *m_pData,
                                            CPlaybackPaneSearch::MakeRequest(*m_pData, iKind)))
        return false;
    (this->*pFinished)();
    return true;
}

void CPlaybackWnd::OnAnalysis()
{
    OnSelectedThis();
    const auto [ptFirst, ptSecond] = m_area.Load();
    // Negative coordinates mean a point is not set, so an area needs four that are zero or more.
    const bool bNoArea = ptFirst.x() < 0 || ptFirst.y() < 0 || ptSecond.x() < 0 || ptSecond.y() < 0;
    if (bNoArea && !m_bFullScreenArea)
    {
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
            tr("Draw the search area first."), m_pData->m_pPage, false);
        return;
    }
    // Has to come before RunPaneSearch, where the request is made from the page's present state.
    BuildMotionScope();
    if (RunPaneSearch(CPlaybackPaneSearch::KIND_SMART, &CPlaybackWnd::OnSearchAnalysisFinished))
    {
        // Done after a finished search; a cancelled one keeps the drawn area, so the user can
        // start again without drawing.
        OnClearScreen();
        std::fill(m_vecMotionScope.begin(), m_vecMotionScope.end(), 0);
    }
}

void CPlaybackWnd::OnSearchAnalysisFinished()
{
    emit SignalTimeRowResults(m_iIndex, CPlaybackPaneSearch::kSmartType,
                              m_pData->ResultsOf(m_iIndex).smartSpans);
}

void CPlaybackWnd::JumpToSmartHit(bool bNext)
{
    OnSelectedThis();
    CPlaybackRemote* pRemote = m_pData->PlaybackOf(m_iIndex);
    if (pRemote == nullptr)
        return;
    // -1 tells that the jump failed. Otherwise the result is the new play time, to which the group
    // is then moved so that its panes stay in step.
    const int64_t i64Time = bNext ? pRemote->JumpToNextSmartFile() : pRemote->JumpToPreviousSmartFile();
    if (i64Time == -1)
        m_pData->ShowPlaybackError(m_iIndex);
    else if (m_pData->IsSynPlaying())
        m_pData->m_pSynPlayback->SetPlaybackTime(i64Time);
    // The OSD timer enables it again once the play time has moved on.
    emit SignalSmartStepTaken(bNext);
}

void CPlaybackWnd::OnDynamicPrevious()
{
    JumpToSmartHit(false);
}

void CPlaybackWnd::OnDynamicNext()
{
    JumpToSmartHit(true);
}

bool CPlaybackWnd::CanAddLabel()
{
    CPlaybackRemote* pRemote = m_pData->PlaybackOf(m_iIndex);
    if (pRemote == nullptr || !pRemote->IsPlayerOpen())
        return false;
    // Labels are not added during a download; the user is told to stop it first.
    if (pRemote->IsDownloading())
    {
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
            tr("Please stop download first."), m_pData->m_pPage, false);
        return false;
    }
    return true;
}

void CPlaybackWnd::AfterLabelAdded(const PlaybackFilePtr& pLabel)
{
    if (!pLabel)
    {
        m_pData->ShowPlaybackError(m_iIndex);
        return;
    }
    // The page's labels are renewed before the two dialogs, if they exist, get the new one.
    OnReLoadTag();
    if (m_pDownload != nullptr)
        m_pDownload->AddTag(pLabel);
    if (m_pEditTag != nullptr)
        m_pEditTag->AddTagRow(pLabel);
}

void CPlaybackWnd::OnAddDefaultTag()
{
    if (CanAddLabel())
        AfterLabelAdded(m_pData->PlaybackOf(m_iIndex)->AddRecordLabel(std::string()));
}

void CPlaybackWnd::OnAddCustomTag()
{
    if (!CanAddLabel())
        return;
    CPlaybackRemote* pRemote = m_pData->PlaybackOf(m_iIndex);
    // Remembered so that a pane already paused stays paused afterwards.
    const bool bPaused = pRemote->IsPaused();
    // Held still while the user types, so the label is made at the time shown in the dialog.
    pRemote->Pause(true);
    CLineEditDialog dialog(this);
    dialog.SetTitle(tr("Add Custom Tag"));
    dialog.SetTagTime(QDateTime::fromSecsSinceEpoch(pRemote->GetPlayTime())
                          .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    // Saving calls OnAddTag from inside exec(), that is, before playback goes on.
    connect(&dialog, &CLineEditDialog::SignalSaveInput, this, &CPlaybackWnd::OnAddTag);
    dialog.exec();
    // The object may have been replaced while the dialog ran.
    if (CPlaybackRemote* pNow = m_pData->PlaybackOf(m_iIndex))
        pNow->Pause(bPaused);
}

void CPlaybackWnd::OnAddTag(const QString& strName)
{
    // Checked again, because the player may have closed while the dialog was open.
    if (!IsPlayerOpen())
        return;
    AfterLabelAdded(m_pData->PlaybackOf(m_iIndex)->AddRecordLabel(QStringToStdString(strName)));
}

void CPlaybackWnd::OnSearchTag()
{
    RunPaneSearch(CPlaybackPaneSearch::KIND_LABEL, &CPlaybackWnd::OnSearchTagFinished);
}

void CPlaybackWnd::OnReLoadTag()
{
    CPlaybackRemote* pRemote = m_pData->PlaybackOf(m_iIndex);
    if (pRemote == nullptr)
        return;
    // Changes a copy and stores it back, so the records and smart hits of the pane are kept.
    CPlaybackPageData::Results results = m_pData->ResultsOf(m_iIndex);
    // Takes the labels the playback object holds now instead of searching the device again.
    results.tags = pRemote->GetRecordLabels();
    results.tagSpans.clear();
    for (const PlaybackFilePtr& pLabel : results.tags)
    {
        if (pLabel)
            results.tagSpans << CPlaybackPaneSearch::MakeSegment(*pLabel);
    }
    m_pData->SetResults(m_iIndex, results);
    OnSearchTagFinished();
}

void CPlaybackWnd::OnSearchTagFinished()
{
    emit SignalTimeRowResults(m_iIndex, CPlaybackPaneSearch::kLabelType,
                              m_pData->ResultsOf(m_iIndex).tagSpans);
}

void CPlaybackWnd::OnDeleteTag(int iRow)
{
    // The row counts in the list as it was before the deletion, so the dialog drops it by number,
    // and the page's labels are then read anew.
    if (m_pDownload != nullptr)
        m_pDownload->RemoveTag(iRow);
    OnReLoadTag();
}

CPlaybackDownLoad* CPlaybackWnd::OnDownLoad()
{
    OnSelectedThis();
    if (BoundStream().IsEmpty() ||
        !CheckCameraRight(RIGHT_DOWNLOAD_REMOTE_FILE, tr("No remote download privilege.")))
        return nullptr;
    // One dialog per pane, made at first use; later calls set its title and data again.
    if (m_pDownload == nullptr)
    {
        m_pDownload = new CPlaybackDownLoad(m_pData, m_iIndex, this);
        m_pDownload->setWindowFlags(m_pDownload->windowFlags() | Qt::Window);
        connect(m_pDownload, &CPlaybackDownLoad::SignalBeginDownLoad, this, &CPlaybackWnd::OnSetDownState);
    }
    m_pDownload->SetDownloadTitle(m_strTitlePrefix + m_strGroupName + QStringLiteral(" ") + m_strStreamName);
    m_pDownload->InitDownloadData();
    m_pDownload->show();
    m_pDownload->raise();
    return m_pDownload;
}

void CPlaybackWnd::OnSetDownState()
{
    // Disconnects first: without it a second download would connect the dialog twice, and each
    // event would arrive double.
    disconnect(this, &CPlaybackWnd::SignalPlaybackDownLoadEvent, nullptr, nullptr);
    if (m_pDownload != nullptr)
        connect(this, &CPlaybackWnd::SignalPlaybackDownLoadEvent, m_pDownload,
                &CPlaybackDownLoad::OnPlaybackRemoteEvent, Qt::QueuedConnection);
}

void CPlaybackWnd::OnSnapshot()
{
    OnSelectedThis();
    CPlaybackRemote* pRemote = m_pData->PlaybackOf(m_iIndex);
    if (pRemote == nullptr || BoundStream().IsEmpty() ||
        !CheckCameraRight(RIGHT_SNAPSHOT, tr("No remote snapshot privilege.")))
        return;
    // Checked before the capture, so a full disk is reported as such and not as a failed snapshot.
    const int iSpace = g_CheckPictureDiskSpace(QString());
    if (iSpace != DISK_SPACE_ENOUGH)
    {
        ShowDiskCode(iSpace);
        return;
    }
    if (!pRemote->Capture())
    {
        CBusinessInterfaceMgr::Instance()->ShowObjectError(pRemote, m_strStreamName, tr("Snapshot failed."),
                                                           this);
        return;
    }
    // Read after the capture, since the time and id logged below are those of the new picture.
    const SnapshotFileInfo info = pRemote->GetFileInfo();
    g_AddSnapshotOperationLog(OPLOG_PLAYBACK_SNAPSHOT, m_iGroupLSH.load(), m_iStreamLSH.load(),
                              info.CreateTime, QCoreApplication::translate("QObject", "Remote Capture"),
                              info.LSH);
    CBusinessInterfaceMgr::Instance()->ShowSnapshotAtScreenRightBottom(
        LocalToQString(pRemote->GetSnapshotPath().c_str()), m_pData->m_pPage);
}

void CPlaybackWnd::OnRecord()
{
    OnSelectedThis();
    CPlaybackRemote* pRemote = m_pData->PlaybackOf(m_iIndex);
    if (pRemote == nullptr || BoundStream().IsEmpty() ||
        !CheckCameraRight(RIGHT_REMOTE_RECORD, tr("No remote record privilege.")))
        return;
    if (pRemote->IsClipping())
    {
        // Stopping frees space: a full disk never keeps a clip running.
        pRemote->StopClip();
        return;
    }
    const int iSpace = g_CheckVideoDiskSpace(QString());
    if (iSpace != DISK_SPACE_ENOUGH)
    {
        ShowDiskCode(iSpace);
        return;
    }
    // The button turns to recording when the clip-started event comes, so a refused start leaves
    // it as it is.
    if (!pRemote->StartClips())
        CBusinessInterfaceMgr::Instance()->ShowObjectError(pRemote, m_strStreamName,
                                                           tr("start recording failed."), this);
}

// Button and action change together, and the text names what the next click does, not the present
// state.
void CPlaybackWnd::SetRecordState(bool bRecording)
{
    const QIcon icon(QString::fromLatin1(bRecording ? ":/images/MainView/Preview/Recording.png"
                                                    : ":/images/MainView/Preview/record.png"));
    const QString strText = bRecording ? tr("Stop Recording") : tr("Start Recording");
    QToolButton* pButton = m_arrButtons[TOOL_RECORD];
    QAction* pAction = m_arrActions[TOOL_RECORD];
    pButton->setIcon(icon);
    pButton->setToolTip(strText);
    pAction->setIcon(icon);
    pAction->setText(strText);
    pAction->setToolTip(strText);
}

void CPlaybackWnd::OnOpenVoice()
{
    OnSelectedThis();
    CPlaybackRemote* pRemote = m_pData->PlaybackOf(m_iIndex);
    if (pRemote == nullptr)
        return;
    // The playback object's own state decides, as the sound can also be switched from elsewhere;
    // the icon follows with the sound event.
    if (pRemote->IsSoundOpened())
        pRemote->CloseSound();
    else if (!pRemote->OpenSound())
        m_pData->ShowPlaybackError(m_iIndex);
}

void CPlaybackWnd::SetSoundState(bool bOpen)
{
    const QIcon icon(QString::fromLatin1(bOpen ? ":/images/public/Volume/OpenSound.png"
                                               : ":/images/public/Volume/CloseSound.png"));
    const QString strText = bOpen ? tr("Close Sound") : tr("Open Sound");
    m_arrButtons[TOOL_SOUND]->setIcon(icon);
    m_arrButtons[TOOL_SOUND]->setToolTip(strText);
    m_arrActions[TOOL_SOUND]->setIcon(icon);
    m_arrActions[TOOL_SOUND]->setText(strText);
    m_arrActions[TOOL_SOUND]->setToolTip(strText);
    // The page's volume display is told of both changes; the signal after it tells just of an
    // opening.
    emit SignalVolumeShown(m_iIndex, bOpen);
    if (bOpen)
        emit SignalSoundOpened(m_iIndex);
}
