// The instant-playback side of a live window: the second surface, the playback controls of the bottom
// bar and the playback menu, clips, tags and the tag download.
#include "CPreviewPlayWnd.h"

#include "CMainviewPreviewWndTop.h"
#include "CPreviewPlayBottom.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/DiskSpace.h"
#include "BusinessRelated/OperationLog.h"
#include "BusinessRelated/Permission.h"
#include "BusinessRelated/PreviewActions.h"
#include "BusinessRelated/StreamQueries.h"
#include "InfoMgr/CGroupMgr.h"
#include "InfoMgr/CStream.h"
#include "InfoMgr/CapabilitySet/CDeviceTypeSet.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "InfoMgr/UserMgr/RightKind.h"
#include "Log/LogService.h"
#include "PlayWnd/CPlayBackSearch.h"
#include "Playback/CPlaybackRemote.h"
#include "PreviewEx/Preview/Preview.h"
#include "Public/CErrorCodeTranslator.h"
#include "Public/CPushButton.h"
#include "Public/CSingleton.h"
#include "Public/ImageIcon.h"
#include "Public/TimeLine/CLineEditDialog.h"
#include "Public/UiUtilities.h"
#include "Public/Video/CVideoSurface.h"
#include "RemoteDownload/CRemoteSearchDownLoad.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QIcon>
#include <QMenu>
#include <QTimer>
#include <QToolButton>

#include <cstring>

namespace
{
const char* const ICON_PLAY = ":/images/MainView/PlayBack/play.png";
const char* const ICON_PAUSE = ":/images/MainView/PlayBack/pause.png";

// Every lookup goes through the one context "CPreviewPlayWnd". Callers wrap their literals in
// QT_TRANSLATE_NOOP with that same context, because lupdate cannot collect a text that reaches
// translate() only through a variable.
QString PlaybackTr(const char* pszText)
{
    return QCoreApplication::translate("CPreviewPlayWnd", pszText);
}

// The record's text; a record from a module layer that filled all 257 bytes still ends here.
QString PlaybackDataText(const REMOTE_PLAYBACK_DATA& data)
{
    // strnlen stops at the array's size, and the std::string copy supplies the terminating zero
    // that c_str() must deliver when the array holds none.
    const size_t uLength = strnlen(data.szFileName, sizeof(data.szFileName));
    return LocalToQString(std::string(data.szFileName, uLength).c_str());
}

using BarButton = QToolButton* CPreviewPlayBottom::*;

// A window without a bar sets only the action: a bar made later takes the looks of the actions.
void SetLook(CPreviewPlayBottom* pBar, BarButton button, QAction* pAction, const char* pszIcon,
             const QString& strText)
{
    if (pBar != nullptr)
    {
        (pBar->*button)->setIcon(GetCachedIcon(pszIcon));
        (pBar->*button)->setToolTip(strText);
    }
    pAction->setIcon(GetCachedIcon(pszIcon));
    pAction->setText(strText);
}

// The buttons come as member pointers rather than QToolButton pointers, so a caller can build the
// list even when there is no bar to take them from. Without a bar the buttons are skipped, but the
// actions are still set, which keeps the menu right.
void EnableAll(CPreviewPlayBottom* pBar, std::initializer_list<BarButton> buttons,
               std::initializer_list<QAction*> actions, bool bEnabled)
{
    for (BarButton button : buttons)
    {
        if (pBar != nullptr)
        {
            (pBar->*button)->setEnabled(bEnabled);
        }
    }
    for (QAction* pAction : actions)
    {
        pAction->setEnabled(bEnabled);
    }
}

// Low and High split a 64-bit time into the two 32-bit halves that the playback calls take. Going
// through uint64_t first makes the shift in High fill with zeros. For example 0x100000005 gives
// Low 5 and High 1, while 1700000000 gives itself and 0.
uint32_t Low(int64_t i64Time)
{
    return static_cast<uint32_t>(static_cast<uint64_t>(i64Time));
}

uint32_t High(int64_t i64Time)
{
    return static_cast<uint32_t>(static_cast<uint64_t>(i64Time) >> 32);
}

} // namespace

// Call this after the playback surface, the playback menu and m_pPlaybackAction exist, since all
// three are used here without a check.
void CPreviewPlayWnd::InitPlayback()
{
    m_pPlayBackSearch = new CPlayBackSearch(m_iIndex, this);
    // Queued delivery runs the handler from the event loop, after the emitting call has returned,
    // and in this window's thread. Qt copies the arguments for that, so REMOTE_PLAYBACK_DATA has
    // to be known to its meta-type system.
    connect(m_pPlayBackSearch, &CPlayBackSearch::UpdatePlayStateSig, this,
            &CPreviewPlayWnd::UpdatePlaybackState, Qt::QueuedConnection);
    connect(m_pPlayBackSearch, &CPlayBackSearch::SignalUpdateSwitchFile, this,
            &CPreviewPlayWnd::OnSlotUpdateSwitchFile);
    m_pPlaybackSurface->SetVideoActive(false);

    // Only set up here. PlaybackRecord starts it once a clip runs; state 15 or a check that finds
    // no clip stops it.
    m_pDiskCheckTimer = new QTimer(this);
    m_pDiskCheckTimer->setInterval(3000);
    connect(m_pDiskCheckTimer, &QTimer::timeout, this, &CPreviewPlayWnd::CheckPlaybackVedioSpace);
    // Runs between state 1 and SetPlaybackStopState and keeps m_i64LastPlayTime current twice a
    // second.
    m_pPlayTimeTimer = new QTimer(this);
    m_pPlayTimeTimer->setInterval(500);
    connect(m_pPlayTimeTimer, &QTimer::timeout, this, &CPreviewPlayWnd::UpdatePlaybackTime);

    // The members are filled purely by position: the first menu entry that is no separator becomes
    // m_pPlayAction, the twelfth m_pPreviewAction. The menu must hold at least these twelve
    // entries in this order, so moving or inserting one means changing this list too.
    const QList<QAction*> actions = PlaybackActions();
    QAction* const* ppAction = actions.constData();
    for (QAction** ppMember :
         {&m_pPlayAction, &m_pPlaybackStopAction, &m_pFastAction, &m_pSlowAction, &m_pFrameAction,
          &m_pQuickTagAction, &m_pCustomTagAction, &m_pDownloadTagAction, &m_pPlaybackSnapshotAction,
          &m_pPlaybackRecordAction, &m_pPlaybackSoundAction, &m_pPreviewAction})
    {
        *ppMember = *ppAction++;
    }

    // The bar's buttons are wired to the same slots when the bar is made.
    using Trigger = std::pair<QAction*, void (CPreviewPlayWnd::*)()>;
    for (const auto& [pAction, slot] :
         {Trigger{m_pPlayAction, &CPreviewPlayWnd::PlaybackStartPlay},
          Trigger{m_pPlaybackStopAction, &CPreviewPlayWnd::PlaybackStopPlay},
          Trigger{m_pFastAction, &CPreviewPlayWnd::PlaybackFast},
          Trigger{m_pSlowAction, &CPreviewPlayWnd::PlaybackSlow},
          Trigger{m_pFrameAction, &CPreviewPlayWnd::PlaybackFrame},
          Trigger{m_pQuickTagAction, &CPreviewPlayWnd::OnSlotQuickAddTag},
          Trigger{m_pCustomTagAction, &CPreviewPlayWnd::OnSlotCustomAddTag},
          Trigger{m_pDownloadTagAction, &CPreviewPlayWnd::OnSlotDownLoadTag},
          Trigger{m_pPlaybackSnapshotAction, &CPreviewPlayWnd::PlaybackSnapshot},
          Trigger{m_pPlaybackRecordAction, &CPreviewPlayWnd::PlaybackRecord},
          Trigger{m_pPlaybackSoundAction, &CPreviewPlayWnd::PlaybackVoiceCtrl},
          Trigger{m_pPreviewAction, &CPreviewPlayWnd::SwitchState}})
    {
        connect(pAction, &QAction::triggered, this, slot);
    }
    // This action and m_pPreviewAction share one slot. SwitchState looks at the bar's mode, not at
    // the sender, to decide which way to go.
    connect(m_pPlaybackAction, &QAction::triggered, this, &CPreviewPlayWnd::SwitchState);
}

// Leaves out the separators, so they can be added to or removed from the menu without shifting the
// positions InitPlayback relies on.
QList<QAction*> CPreviewPlayWnd::PlaybackActions() const
{
    QList<QAction*> actions;
    for (QAction* pAction : m_pPlaybackMenu->actions())
    {
        if (!pAction->isSeparator())
        {
            actions << pAction;
        }
    }
    return actions;
}

// Null has two sources, no search object or a search object without a playback, and callers need
// only the one test for both.
Vexmira::CPlaybackRemote* CPreviewPlayWnd::Playback() const
{
    return m_pPlayBackSearch != nullptr ? m_pPlayBackSearch->Playback() : nullptr;
}

bool CPreviewPlayWnd::IsPlaybackOpen() const
{
    return Playback() != nullptr && Playback()->IsPlayerOpen();
}

bool CPreviewPlayWnd::IsPlaybackRecording() const
{
    return Playback() != nullptr && Playback()->IsClipping();
}

// Answers for the mode on view only: a local recording of the live stream does not count while the
// window is in playback mode, nor a clip while it is live.
bool CPreviewPlayWnd::IsRecording() const
{
    return IsPlaybackMode() ? IsPlaybackRecording() : IsLocalRecording();
}

// Needs the search object from InitPlayback. The day's start is turned into a date in local time,
// the default of fromSecsSinceEpoch.
QDate CPreviewPlayWnd::GetSearchDate() const
{
    return QDateTime::fromSecsSinceEpoch(m_pPlayBackSearch->GetDayBeginTime()).date();
}

CRemoteSearchDownLoad* CPreviewPlayWnd::DownloadDialog() const
{
    return m_pDownloadDialog.data();
}

// A running download alone is not enough. m_bDownloadOpened is set when OnSlotDownLoadTag fills
// the dialog and is cleared by OnCloseDownload.
bool CPreviewPlayWnd::IsDownloadDialogBusy() const
{
    return m_bDownloadOpened && Playback() != nullptr && Playback()->IsDownloading();
}

QWidget* CPreviewPlayWnd::NoticeParent()
{
    return m_pParentView != nullptr ? static_cast<QWidget*>(m_pParentView) : this;
}

// Starts again from m_i64RestartTime, not from m_i64LastPlayTime, which UpdatePlaybackTime keeps.
void CPreviewPlayWnd::RestartPlayback()
{
    if (m_pPlayBackSearch != nullptr)
    {
        StartPlaybackAt(m_i64RestartTime);
    }
}

void CPreviewPlayWnd::StartPlaybackAt(int64_t i64Time)
{
    Vexmira::CPlaybackRemote* pPlayback = Playback();
    if (pPlayback == nullptr)
    {
        return;
    }
    // An open player is only moved to the new time. A closed one has to be started, and that call
    // also needs the native handle of the playback surface to draw on.
    if (pPlayback->IsPlayerOpen())
    {
        g_RemotePlaybackByTime(pPlayback, Low(i64Time), High(i64Time), this);
    }
    else
    {
        g_StartRemotePlayback(pPlayback, m_pPlaybackSurface->WindowHandle(), Low(i64Time), High(i64Time),
                              this);
    }
}

// Does nothing when no player is open, so the mode switch and the release can call it whatever the
// playback's state.
void CPreviewPlayWnd::StopInstantPlayback()
{
    if (Playback() != nullptr && Playback()->IsPlayerOpen())
    {
        g_StopRemotePlayback(Playback());
    }
}

// Toggles between live and playback. The bar's mode is the state it goes by: the mode is changed
// first, then SwitchPlayMode gets the new value and swaps the surfaces.
void CPreviewPlayWnd::SwitchState()
{
    ActivateWindow();
    if (BarMode() != 0)
    {
        HideTop();
        m_pBottom->SetMode(0, false);
    }
    else
    {
        // The right is checked only on the way in, and before anything is changed, so a refusal
        // leaves the window live with its bar and surfaces as they were.
        const Vexmira::CHandle<Vexmira::CStream> hStream = GetStream();
        if (!g_CheckStreamPermission(Vexmira::RIGHT_PLAYBACK_REMOTE_FILE, hStream, this, NOTIFY_SHOW))
        {
            return;
        }
        // The device type decides whether tags and their download are offered. The bar and the
        // three menu entries get the same answer, so the two stay in step.
        const bool bDownload =
            Vexmira::CSingleton<Vexmira::CDeviceTypeSet>::GetInstance()->IsPlaybackDownloadType(
                g_GetStreamDeviceType(hStream));
        Bottom()->SetMode(1, bDownload);
        for (QAction* pAction : {m_pQuickTagAction, m_pCustomTagAction, m_pDownloadTagAction})
        {
            pAction->setVisible(bDownload);
        }
        Top()->SetMode(1);
    }
    // BarMode() is read again here on purpose: after the branches above it gives the new mode, 0
    // on the way back to live and the playback mode on the way in.
    SwitchPlayMode(BarMode());
}

// Swaps the surfaces and the running streams, but leaves the bar's mode alone. Callers set that
// first, as SwitchState and LeavePlayback do.
void CPreviewPlayWnd::SwitchPlayMode(int iMode)
{
    Vexmira::CPreviewStream* pPreview = Preview();
    if (iMode == 0)
    {
        if (pPreview != nullptr && pPreview->IsPreviewing())
        {
            pPreview->Play(true);
        }
        StopInstantPlayback();
        // A download runs on the same playback object but is not ended by stopping the player, so
        // it gets its own stop.
        if (Playback() != nullptr && Playback()->IsDownloading())
        {
            Playback()->StopDownload();
        }
        m_pPlaybackSurface->hide();
        m_pPreviewSurface->show();
        // m_pCurrentSurface has to follow the visible surface in both branches.
        m_pCurrentSurface = m_pPreviewSurface;
    }
    else
    {
        // The live stream keeps running behind the playback; only its picture holds still.
        if (pPreview != nullptr && pPreview->IsPreviewing())
        {
            pPreview->Play(false);
        }
        m_pPreviewSurface->hide();
        m_pPlaybackSurface->show();
        m_pCurrentSurface = m_pPlaybackSurface;
        // Sent only on entering playback; the way back to live has no signal here.
        emit SwitchToPlayBack();
    }
}

// Forces the window back to live, unlike the toggle in SwitchState. The download dialog is stopped
// and hidden even if the window is live already, because it can stay open apart from the mode. It
// is not deleted, so OnSlotDownLoadTag can show it again.
void CPreviewPlayWnd::LeavePlayback()
{
    if (m_pDownloadDialog != nullptr)
    {
        m_pDownloadDialog->OnStop();
        m_pDownloadDialog->hide();
    }
    if (IsPlaybackMode())
    {
        Bottom()->SetMode(0, false);
        SwitchPlayMode(0);
    }
}

void CPreviewPlayWnd::OnCloseDownload()
{
    // Pointer and flag are cleared together: the next OnSlotDownLoadTag then builds a new dialog,
    // and IsDownloadDialogBusy answers false until it does.
    delete m_pDownloadDialog;
    m_pDownloadDialog = nullptr;
    m_bDownloadOpened = false;
}

// The button shows what a click will do, so playing gives the pause icon. pszPlayText is read only
// when bPlaying is false, which is why callers pass null with true. It differs by case: "Play"
// after a stop, "Normal Play" while paused.
void CPreviewPlayWnd::SetPlayButtonLook(bool bPlaying, const char* pszPlayText)
{
    SetLook(BarFor(!bPlaying), &CPreviewPlayBottom::m_pPlay, m_pPlayAction, bPlaying ? ICON_PAUSE : ICON_PLAY,
            bPlaying ? PlaybackTr(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Pause")) : PlaybackTr(pszPlayText));
}

void CPreviewPlayWnd::EnablePlaybackControls(bool bEnabled)
{
    EnableAll(BarFor(!bEnabled),
              {&CPreviewPlayBottom::m_pPlaybackStop, &CPreviewPlayBottom::m_pFast,
               &CPreviewPlayBottom::m_pSlow, &CPreviewPlayBottom::m_pFrame,
               &CPreviewPlayBottom::m_pPlaybackSound, &CPreviewPlayBottom::m_pPlaybackRecord,
               &CPreviewPlayBottom::m_pPlaybackSnapshot},
              {m_pPlaybackStopAction, m_pFastAction, m_pSlowAction, m_pFrameAction, m_pPlaybackSoundAction,
               m_pPlaybackRecordAction, m_pPlaybackSnapshotAction},
              bEnabled);
    // The tag controls are only ever switched off here. Whether they may be on depends on the
    // current file, which OnSlotUpdateSwitchFile decides.
    if (!bEnabled)
    {
        EnableAll(BarFor(!bEnabled),
                  {&CPreviewPlayBottom::m_pQuickAddTag, &CPreviewPlayBottom::m_pCustomAddTag},
                  {m_pQuickTagAction, m_pCustomTagAction}, false);
    }
}

void CPreviewPlayWnd::SetPlayingLook()
{
    SetPlayButtonLook(true, nullptr);
    EnablePlaybackControls(true);
    OnSlotUpdateSwitchFile();
}

// Common end of states 5, 6 and 7. hStream may be an empty handle if the stream was not found.
void CPreviewPlayWnd::SetPlaybackStopState(const Vexmira::CHandle<Vexmira::CStream>& hStream, uint uStreamLsh)
{
    SetPlayButtonLook(false, QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Play"));
    EnablePlaybackControls(false);
    m_pPlaybackSurface->SetVideoActive(false);
    // All three ways of ending are stored as 5, so the next click on play lands in the restart
    // branch of PlaybackStartPlay.
    m_iPlaybackState = 5;
    m_pPlayTimeTimer->stop();
    g_AddStreamOperationLog(Vexmira::OPLOG_STOP_REMOTE_PLAYBACK, hStream);
    VX_LOG(LOG_INF, "[wun][CPreviewPlayWnd::UpdatePlayState]Stop [State %d] Remote Playback %d", 5,
           static_cast<int32_t>(uStreamLsh));
}

// Tags are allowed by the type of the file being played, so this runs at the start and again
// whenever the search reports a switch to another file. No playback, no current file or an
// unlisted type leaves both tag controls off.
void CPreviewPlayWnd::OnSlotUpdateSwitchFile()
{
    Vexmira::CPlaybackRemote* pPlayback = Playback();
    const Vexmira::PlaybackFilePtr pFile = pPlayback != nullptr ? pPlayback->GetCurrentFile() : nullptr;
    bool bAllowed = false;
    if (pFile)
    {
        switch (pFile->GetType())
        {
        case Vexmira::CPlaybackFile::TYPE_DVR_CONTINUOUS:
        case Vexmira::CPlaybackFile::TYPE_DVR_EVENT:
        case Vexmira::CPlaybackFile::TYPE_DVR_LABEL:
            bAllowed = true;
            break;
        // This type takes tags only when the stream itself is not a NAS stream.
        case Vexmira::CPlaybackFile::TYPE_NAS_CONTINUOUS:
            bAllowed = !pPlayback->IsNasStream();
            break;
        default:
            break;
        }
    }
    EnableAll(Bottom(), {&CPreviewPlayBottom::m_pQuickAddTag, &CPreviewPlayBottom::m_pCustomAddTag},
              {m_pQuickTagAction, m_pCustomTagAction}, bAllowed);
}

// The one place where the controls follow the playback. The slots only send commands; looks,
// timers and m_iPlaybackState change here when the matching state arrives. States for clips, sound
// and downloads leave m_iPlaybackState alone, so the play button keeps its meaning while they come
// and go.
void CPreviewPlayWnd::UpdatePlaybackState(int iState, const REMOTE_PLAYBACK_DATA& data, uint uStreamLsh)
{
    Vexmira::CHandle<Vexmira::CGroup> hGroup;
    Vexmira::CHandle<Vexmira::CStream> hStream;
    // The id arrives unsigned, so "no stream" is 4294967295 and becomes -1 by the cast. The lookup
    // is skipped for it.
    const bool bFound = static_cast<int32_t>(uStreamLsh) != -1 &&
                        Vexmira::CSingleton<Vexmira::CGroupMgr>::GetInstance()->FindStream(
                            hGroup, hStream, static_cast<int>(uStreamLsh));
    if (bFound)
    {
        qDebug().noquote() << "==tib== CPreviewPlayWnd::UpdatePlayState in -- " + CameraName(hStream) +
                                  " -- " + QString::number(iState);
    }
    else
    {
        // Drops whatever a failed lookup may have left in the handle, so the cases below get
        // either the found stream or an empty handle.
        hStream = Vexmira::CHandle<Vexmira::CStream>();
        qDebug().noquote() << "==tib== CPreviewPlayWnd::UpdatePlayState in hStream is Empty -- " +
                                  QString::number(uStreamLsh) + " -- " + QString::number(iState);
    }
    CBusinessInterfaceMgr* pNotices = CBusinessInterfaceMgr::Instance();
    const bool bAttached = m_pParentView != nullptr;
    const QString strText = PlaybackDataText(data);
    // The dialog may not exist, as it is made on first use and deleted by OnCloseDownload. The
    // text goes along for state 24 only; the other states pass an empty string.
    const auto toDialog = [&]
    {
        if (m_pDownloadDialog != nullptr)
        {
            m_pDownloadDialog->OnDownloadState(iState, data.iFileIndex, iState == 24 ? strText : QString());
        }
    };
    switch (iState)
    {
    case 1:
        SetPlayingLook();
        m_pPlaybackSurface->SetVideoActive(true);
        m_pPlayTimeTimer->start();
        VX_LOG(LOG_INF, "[wun][CPreviewPlayWnd::UpdatePlayState]Start Remote Playback %d",
               static_cast<int32_t>(uStreamLsh));
        g_AddStreamOperationLog(Vexmira::OPLOG_START_REMOTE_PLAYBACK, hStream);
        m_iPlaybackState = 1;
        break;
    // Brings the controls to the playing look without touching the stored state or the time timer.
    case 2:
        SetPlayingLook();
        break;
    case 5:
        SetPlaybackStopState(hStream, uStreamLsh);
        break;
    case 6:
        SetPlaybackStopState(hStream, uStreamLsh);
        pNotices->ShowInformationAtScreenRightBottom(
            PlaybackTr(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Playback finished.")), this, false);
        break;
    case 7:
        SetPlaybackStopState(hStream, uStreamLsh);
        if (bAttached)
        {
            g_ShowPlaybackException(hStream, 0, this);
        }
        break;
    case 8:
        SetPlayButtonLook(false, QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Normal Play"));
        // Single Frame stays: paused is where single frames are stepped from.
        EnableAll(Bottom(),
                  {&CPreviewPlayBottom::m_pFast, &CPreviewPlayBottom::m_pSlow,
                   &CPreviewPlayBottom::m_pPlaybackSnapshot},
                  {m_pFastAction, m_pSlowAction, m_pPlaybackSnapshotAction}, false);
        m_iPlaybackState = 8;
        break;
    // Counterpart of state 8: the controls it switched off come back. Single Frame is in the list
    // too, though 8 leaves it on.
    case 9:
        SetPlayButtonLook(true, nullptr);
        EnableAll(Bottom(),
                  {&CPreviewPlayBottom::m_pFast, &CPreviewPlayBottom::m_pSlow, &CPreviewPlayBottom::m_pFrame,
                   &CPreviewPlayBottom::m_pPlaybackSnapshot},
                  {m_pFastAction, m_pSlowAction, m_pFrameAction, m_pPlaybackSnapshotAction}, true);
        m_iPlaybackState = 9;
        break;
    // Only stored. PlaybackStartPlay treats both as playing, so a click pauses.
    case 10:
    case 11:
        m_iPlaybackState = iState;
        break;
    // Looks the same as state 8, and PlaybackStartPlay answers both with NormalSpeed. Single Frame
    // is again left as it is, so that stepping can go on.
    case 12:
        SetPlayButtonLook(false, QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Normal Play"));
        EnableAll(Bottom(),
                  {&CPreviewPlayBottom::m_pFast, &CPreviewPlayBottom::m_pSlow,
                   &CPreviewPlayBottom::m_pPlaybackSnapshot},
                  {m_pFastAction, m_pSlowAction, m_pPlaybackSnapshotAction}, false);
        m_iPlaybackState = 12;
        break;
    case 13:
        SetPlayButtonLook(true, nullptr);
        EnableAll(Bottom(),
                  {&CPreviewPlayBottom::m_pPlaybackStop, &CPreviewPlayBottom::m_pFast,
                   &CPreviewPlayBottom::m_pSlow, &CPreviewPlayBottom::m_pFrame,
                   &CPreviewPlayBottom::m_pPlaybackSnapshot},
                  {m_pFrameAction, m_pFastAction, m_pSlowAction, m_pPlaybackSnapshotAction}, true);
        m_iPlaybackState = 13;
        break;
    case 14:
        SetLook(Bottom(), &CPreviewPlayBottom::m_pPlaybackRecord, m_pPlaybackRecordAction,
                ":/images/MainView/Preview/Recording.png",
                PlaybackTr(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Stop Recording")));
        break;
    case 15:
        SetLook(Bottom(), &CPreviewPlayBottom::m_pPlaybackRecord, m_pPlaybackRecordAction,
                ":/images/MainView/Preview/record.png",
                PlaybackTr(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Start Recording")));
        // The clip is over, so its space need not be watched until PlaybackRecord starts the timer
        // again.
        m_pDiskCheckTimer->stop();
        break;
    case 16:
        if (bAttached)
        {
            pNotices->ShowInformationAtScreenRightBottom(strText, this, true);
        }
        // A nonzero value means CheckPlaybackVedioSpace ended the clip for lack of space, so the
        // reason is shown after the clip's own notice. It is reset at once, or the next clip ended
        // by hand would show it again.
        if (m_iLastDiskCheck != 0)
        {
            pNotices->ShowInformation(
                Vexmira::CSingleton<CErrorCodeTranslator>::GetInstance()->GetLocalErrorText(
                    static_cast<uint32_t>(m_iLastDiskCheck)),
                this);
            m_iLastDiskCheck = 0;
        }
        break;
    case 18:
        SetLook(Bottom(), &CPreviewPlayBottom::m_pPlaybackSound, m_pPlaybackSoundAction,
                ":/images/public/Volume/OpenSound.png",
                PlaybackTr(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Close Voice")));
        break;
    case 19:
        SetLook(Bottom(), &CPreviewPlayBottom::m_pPlaybackSound, m_pPlaybackSoundAction,
                ":/images/public/Volume/CloseSound.png",
                PlaybackTr(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Open Voice")));
        // SetLook gives tooltip and menu entry the same text; this replaces the menu entry's
        // wording only.
        m_pPlaybackSoundAction->setText(PlaybackTr(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Open Sound")));
        break;
    // These two go to the dialog alone, without a notice on the screen.
    case 21:
    case 25:
        toDialog();
        break;
    case 22:
    case 26:
        toDialog();
        if (bAttached)
        {
            pNotices->ShowInformationAtScreenRightBottom(strText, this, true);
        }
        break;
    case 23:
        toDialog();
        if (bAttached)
        {
            pNotices->ShowInformationAtScreenRightBottom(
                PlaybackTr(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Download complete!")), this, false);
        }
        break;
    case 24:
        if (bAttached)
        {
            toDialog();
            g_ShowPlaybackException(hStream, 1, this);
        }
        break;
    default:
        break;
    }
    // Runs after every state, also those the switch ignores, so the label picks up a changed speed
    // whichever state brought it.
    UpdateSpeedLabel();
}

// The level is a power of two with a sign: 0 gives "1x", 2 gives "4x" and -3 gives "1/8x". The
// test keeps the index inside the four table entries; a level beyond 3 either way gets no digit.
QString CPreviewPlayWnd::GetSpeedText(int iLevel)
{
    static const char* const TEXTS[] = {"1", "2", "4", "8"};
    const int iAbsolute = iLevel < 0 ? -iLevel : iLevel;
    QString strText = iLevel < 0 ? QStringLiteral("1/") : QString();
    if (iAbsolute < 4)
    {
        strText += QLatin1String(TEXTS[iAbsolute]);
    }
    return strText + QLatin1Char('x');
}

void CPreviewPlayWnd::UpdateSpeedLabel()
{
    Vexmira::CPlaybackRemote* pPlayback = Playback();
    if (pPlayback == nullptr)
    {
        return;
    }
    Top()->m_pSpeed->setText(GetSpeedText(pPlayback->GetPlaySpeed()));
    // The top strip is shown only along with a visible bar in playback mode, and then only while a
    // player is open. Otherwise its visibility is left as it is.
    if (m_pBottom != nullptr && m_pBottom->isVisible() && IsPlaybackMode())
    {
        m_pTop->setVisible(pPlayback->IsPlayerOpen());
        m_pTop->raise();
    }
}

// One button with three meanings, picked by the last stored state: playing pauses, paused goes on
// at normal speed, stopped starts again through RestartPlayback. Other values do nothing. The
// stored state is not changed here, so a new state that should react to the button needs a case
// here as well as in UpdatePlaybackState.
void CPreviewPlayWnd::PlaybackStartPlay()
{
    ActivateWindow();
    Vexmira::CPlaybackRemote* pPlayback = Playback();
    if (pPlayback == nullptr)
    {
        return;
    }
    switch (m_iPlaybackState)
    {
    case 1:
    case 9:
    case 10:
    case 11:
    case 13:
        pPlayback->Pause(true);
        break;
    case 8:
    case 12:
        pPlayback->NormalSpeed();
        break;
    case 5:
    case 6:
    case 7:
        RestartPlayback();
        break;
    default:
        break;
    }
}

void CPreviewPlayWnd::PlaybackStopPlay()
{
    ActivateWindow();
    if (Playback() != nullptr)
    {
        g_StopRemotePlayback(Playback());
    }
}

// Only passes the command on. The label is read back from GetPlaySpeed in UpdateSpeedLabel, not
// worked out from the clicks; PlaybackSlow works the same way.
void CPreviewPlayWnd::PlaybackFast()
{
    ActivateWindow();
    if (Playback() != nullptr)
    {
        Playback()->Fast();
    }
}

void CPreviewPlayWnd::PlaybackSlow()
{
    ActivateWindow();
    if (Playback() != nullptr)
    {
        Playback()->Slow();
    }
}

void CPreviewPlayWnd::PlaybackFrame()
{
    ActivateWindow();
    if (Playback() != nullptr)
    {
        Playback()->OneByOne();
    }
}

// Toggles by what the playback reports, not by the button's look. Icon and texts follow with
// states 18 and 19.
void CPreviewPlayWnd::PlaybackVoiceCtrl()
{
    Vexmira::CPlaybackRemote* pPlayback = Playback();
    if (pPlayback != nullptr)
    {
        if (pPlayback->IsSoundOpened())
        {
            pPlayback->CloseSound();
        }
        else
        {
            pPlayback->OpenSound();
        }
    }
    ActivateWindow();
}

void CPreviewPlayWnd::PlaybackSnapshot()
{
    ActivateWindow();
    QString strPath;
    // The snapshot call fills strPath. The notice comes only if it succeeded and the window has a
    // parent view.
    if (Playback() != nullptr && g_RemotePlaybackSnapshot(Playback(), strPath, this) &&
        m_pParentView != nullptr)
    {
        CBusinessInterfaceMgr::Instance()->ShowSnapshotAtScreenRightBottom(strPath, this);
    }
}

// Starts or stops a clip with one button. The stream's info comes first because the right is
// checked by its LSH and the messages use its name. The right is needed for stopping too, as it is
// checked before the toggle.
void CPreviewPlayWnd::PlaybackRecord()
{
    const Vexmira::CHandle<Vexmira::CStream> hStream = GetStream();
    Vexmira::StreamInfo info;
    if (!g_GetStreamInfo(hStream, info))
        return;
    Vexmira::CPlaybackRemote* pPlayback = Playback();
    CBusinessInterfaceMgr* pNotices = CBusinessInterfaceMgr::Instance();
    if (!Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance()->HasRight(Vexmira::RIGHT_REMOTE_RECORD,
                                                                         info.LSH))
    {
        pNotices->ShowInformationAtScreenRightBottom(
            LocalToQString(info.Name) +
                PlaybackTr(QT_TRANSLATE_NOOP("CPreviewPlayWnd", " No remote record privilege.")),
            this, false);
        return;
    }
    ActivateWindow();
    if (pPlayback == nullptr)
    {
        return;
    }
    if (pPlayback->IsClipping())
    {
        pPlayback->StopClip();
        return;
    }
    // Zero means there is room; anything else is an error code for the translator. It stays in a
    // local variable, because a value in m_iLastDiskCheck would show up as the reason for ending a
    // later clip.
    const int iDisk = g_CheckVideoDiskSpace(QString());
    if (iDisk != 0)
    {
        pNotices->ShowInformation(Vexmira::CSingleton<CErrorCodeTranslator>::GetInstance()->GetLocalErrorText(
                                      static_cast<uint32_t>(iDisk)),
                                  this);
        return;
    }
    if (pPlayback->StartClips())
    {
        // From here CheckPlaybackVedioSpace looks at the space every three seconds. The button's
        // look changes only when state 14 arrives.
        m_pDiskCheckTimer->start(3000);
        return;
    }
    pNotices->ShowObjectError(pPlayback, LocalToQString(info.Name),
                              PlaybackTr(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "start recording failed.")),
                              this);
}

void CPreviewPlayWnd::CheckPlaybackVedioSpace()
{
    Vexmira::CPlaybackRemote* pPlayback = Playback();
    // The timer turns itself off if the clip has ended or the playback is gone, so nobody else has
    // to stop it in those cases.
    if (pPlayback == nullptr || !pPlayback->IsClipping())
    {
        m_pDiskCheckTimer->stop();
        return;
    }
    // Kept in the member rather than shown here: state 16 reads it, shows the reason and clears
    // it.
    m_iLastDiskCheck = g_CheckVideoDiskSpace(QString());
    if (m_iLastDiskCheck != 0)
    {
        // The saved clip's notice follows with the reason (clip file saved).
        pPlayback->StopClip();
    }
}

void CPreviewPlayWnd::UpdatePlaybackTime()
{
    if (!IsPlaybackMode() || !IsPlaybackOpen())
    {
        return;
    }
    const int64_t i64Time = Playback()->GetPlayTime();
    // A negative time is not taken over, so m_i64LastPlayTime keeps the last valid position.
    if (i64Time >= 0)
    {
        m_i64LastPlayTime = i64Time;
    }
}

// Playback() must not be null; the slots that call this check it first. A null here would be
// dereferenced.
bool CPreviewPlayWnd::AddTag(const QString& strName)
{
    Vexmira::CPlaybackRemote* pPlayback = Playback();
    if (pPlayback->AddRecordLabel(QStringToStdString(strName)))
    {
        // Searching again lets the new tag turn up among the labels that OnSlotDownLoadTag
        // fetches.
        m_pPlayBackSearch->SearchAgain();
        return true;
    }
    CBusinessInterfaceMgr::Instance()->ShowObjectError(
        pPlayback, QString(), PlaybackTr(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Add tag failed!")),
        NoticeParent());
    return false;
}

void CPreviewPlayWnd::OnSlotQuickAddTag()
{
    if (!IsPlaybackOpen())
    {
        return;
    }
    // Tagging uses the same playback object as a running download, so the user is asked to stop
    // that first.
    if (Playback()->IsDownloading())
    {
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
            PlaybackTr(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Please stop download first.")), this, false);
        return;
    }
    // An empty name marks the quick tag; only OnSlotSaveTag passes a name typed by the user.
    AddTag(QString());
}

void CPreviewPlayWnd::OnSlotCustomAddTag()
{
    if (!IsPlaybackOpen())
    {
        return;
    }
    Vexmira::CPlaybackRemote* pPlayback = Playback();
    if (pPlayback->IsDownloading())
    {
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
            PlaybackTr(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Please stop download first.")), this, false);
        return;
    }
    CLineEditDialog dialog(NoticeParent());
    dialog.SetTitle(PlaybackTr(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Add Custom Tag")));
    dialog.SetTagTime(QDateTime::fromSecsSinceEpoch(pPlayback->GetPlayTime())
                          .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    // The tag is added from this signal while exec() below is still running, so playback is held
    // still at that moment.
    connect(&dialog, &CLineEditDialog::SignalSaveInput, this, &CPreviewPlayWnd::OnSlotSaveTag);
    // The earlier state is remembered so that closing the dialog does not start a playback the
    // user had paused. If it was playing, bPaused is false and Pause(false) lets it run on.
    const bool bPaused = pPlayback->IsPaused();
    pPlayback->Pause(true);
    dialog.exec();
    pPlayback->Pause(bPaused);
}

void CPreviewPlayWnd::OnSlotSaveTag(QString strName)
{
    // Checked again although the dialog was opened with a playback: exec() runs an event loop, and
    // other handlers can run before the user saves.
    if (Playback() != nullptr)
    {
        AddTag(strName);
    }
}

void CPreviewPlayWnd::OnSlotDownLoadTag()
{
    ActivateWindow();
    Vexmira::CPlaybackRemote* pPlayback = Playback();
    if (pPlayback == nullptr)
    {
        return;
    }
    Vexmira::PlaybackFileList labels;
    m_pPlayBackSearch->GetRecordLabels(labels);
    const Vexmira::CHandle<Vexmira::CStream> hStream = GetStream();
    // Made once and then used again until OnCloseDownload deletes it, so the download type is
    // fixed by the stream at the time of creation.
    if (m_pDownloadDialog == nullptr)
    {
        m_pDownloadDialog = new CRemoteSearchDownLoad(
            m_pParentView,
            Vexmira::CSingleton<Vexmira::CDeviceTypeSet>::GetInstance()->IsPlaybackDownloadType(
                g_GetStreamDeviceType(hStream)));
    }
    // While a download runs, title and list stay untouched and the dialog is only brought to the
    // front. A new list would replace the one being worked on.
    if (!pPlayback->IsDownloading())
    {
        m_bDownloadOpened = true;
        m_pDownloadDialog->SetTitle(PlaybackTr(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Files download")) + "(" +
                                    g_GetGroupStreamName(hStream, QStringLiteral(" ")) + ")");
        m_pDownloadDialog->SetDownloadList(labels, pPlayback);
    }
    m_pDownloadDialog->show();
    m_pDownloadDialog->raise();
}

void CPreviewPlayWnd::ReleasePlayback()
{
    if (m_pDownloadDialog != nullptr)
    {
        // The dialog is given an empty list and no playback before it is deleted, so its
        // destruction does not start out from a playback that is about to be stopped.
        m_pDownloadDialog->SetDownloadList({}, nullptr);
        delete m_pDownloadDialog.data();
    }
    // Has to come before the stop: states sent while stopping would otherwise reach
    // UpdatePlaybackState, which works on the bar, the timers and the surface of a window being
    // released.
    disconnect(m_pPlayBackSearch, nullptr, this, nullptr);
    StopInstantPlayback();
}
