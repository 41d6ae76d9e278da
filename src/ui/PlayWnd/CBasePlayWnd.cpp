/*
 * Plays one local recording in a dialog and keeps the controls in step with the player. The
 * buttons, a dropped file and PlayFile lead to calls on m_pPlayback, whose answers come back
 * queued through the observer bridge, and HandleEvent turns them into button states, texts and log
 * rows. While a file runs, a one-second timer moves the slider and the time text, except during a
 * drag. Zoom is a flag of its own, m_bZoom, which the draw callback reads. A path has to be stored
 * before OnStartPlay, which does nothing without one.
 */
#include "CBasePlayWnd.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/OperationLog.h"
#include "InfoMgr/CSystemParam.h"
#include "InfoMgr/CSystemParamMgr.h"
#include "InfoMgr/FileMgr/CFileMgr.h"
#include "Playback/CPlaybackLocal.h"
#include "PlayerControls.h"
#include "Public/CFileDialog.h"
#include "Public/CObserverBridge.h"
#include "Public/CSingleton.h"
#include "Public/UiUtilities.h"
#include "ui_CBasePlayWndClass.h"

#include <QCloseEvent>
#include <QDebug>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QPainter>
#include <QStyle>
#include <QTimer>
#include <QUrl>

#include <ctime>

namespace
{

// SetFileName compares with >=, so the longest path it stores has 255 bytes, counted after the
// conversion from QString.
constexpr size_t kMaxPathBytes = 256;
const QString kNoTime = QStringLiteral("00:00:00/00:00:00");

const Vexmira::SYSTEM_PARAM_DATA* SystemParams()
{
    const Vexmira::CSystemParam* pParam =
        Vexmira::CSingleton<Vexmira::CSystemParamMgr>::GetInstance()->GetSystemParam();
    return pParam == nullptr ? nullptr : &pParam->GetData();
}

QString TimeText(const QTime& time)
{
    return time.toString("hh:mm:ss");
}

} // namespace

CBasePlayWnd::CBasePlayWnd(QWidget* pParent, bool bWithOpenButton)
    : CBaseDialog(pParent, Parts()), m_pUi(std::make_unique<Ui::CBasePlayWndClass>()),
      m_pPlayback(std::make_unique<Vexmira::CPlaybackLocal>()), m_totalTime(0, 0, 0)
{
    Ui::CBasePlayWndClass& ui = *m_pUi;
    ui.setupUi(GetContentFrame());
    SetTitle(tr("Player"));
    SetCloseBtnVisible(true);
    setModal(false);
    setAcceptDrops(true);

    m_pCifBtn->show();
    m_p4CifBtn->show();
    connect(m_pCifBtn, &QPushButton::clicked, this, &CBasePlayWnd::OnCifBtnClicked);
    connect(m_p4CifBtn, &QPushButton::clicked, this, &CBasePlayWnd::On4CifBtnClicked);
    OnCifBtnClicked();

    m_pTimer = new QTimer(this);
    m_pTimer->setInterval(1000);
    connect(m_pTimer, &QTimer::timeout, this, &CBasePlayWnd::OnTimer);
    connect(ui.m_pBtnPlay, &QToolButton::clicked, this, &CBasePlayWnd::OnStartPlay);
    connect(ui.m_pBtnNormal, &QToolButton::clicked, this, &CBasePlayWnd::OnNormal);
    connect(ui.m_pBtnPause, &QToolButton::clicked, this, &CBasePlayWnd::OnPause);
    connect(ui.m_pBtnStop, &QToolButton::clicked, this, &CBasePlayWnd::OnStopPlay);
    connect(ui.m_pBtnSlow, &QToolButton::clicked, this, &CBasePlayWnd::OnSlow);
    connect(ui.m_pBtnFast, &QToolButton::clicked, this, &CBasePlayWnd::OnFast);
    connect(ui.m_pBtnFrame, &QToolButton::clicked, this, &CBasePlayWnd::OnFrame);
    connect(ui.m_pBtnZoom, &QToolButton::clicked, this, &CBasePlayWnd::OnEnableZoom);
    connect(ui.m_pBtnSnapshot, &QToolButton::clicked, this, &CBasePlayWnd::OnSnapshot);
    connect(ui.m_pSlider, &CPlaySlider::SliderMousePress, this, &CBasePlayWnd::OnMousePressSlider);
    connect(ui.m_pSlider, &CPlaySlider::SliderMouseRelease, this, &CBasePlayWnd::SliderChanged);
    connect(this, &CBasePlayWnd::StateStopPlaySignal, this, &CBasePlayWnd::OnStateStopPlayEvent);
    connect(this, &CBasePlayWnd::SignalFilePlayEnd, this, &CBasePlayWnd::OnStopPlay);

    // The two sound buttons are named for what a click does, while the icon shows the present
    // state: m_pBtnToOpenSound is the one on view while the sound is off.
    ui.m_pBtnToOpenSound->SetIcon(QIcon(":/images/public/Volume/CloseSound.png"));
    ui.m_pBtnToOpenSound->SetEnabled(false);
    connect(ui.m_pBtnToOpenSound, &CVolumeButton::SignalVoiceOpened, this, &CBasePlayWnd::OnOpenVoiceClicked);
    ui.m_pBtnToCloseSound->SetIcon(QIcon(":/images/public/Volume/OpenSound.png"));
    ui.m_pBtnToCloseSound->SetEnabled(true);
    connect(ui.m_pBtnToCloseSound, &CVolumeButton::SignalVolumeValueChanged, this,
            &CBasePlayWnd::OnVolumeChanged);
    connect(ui.m_pBtnToCloseSound, &CVolumeButton::SignalVoiceOpened, this,
            &CBasePlayWnd::OnCloseVoiceClicked);

    PlayerControls::SetToolTips(ui);
    ui.m_pBtnPath->setToolTip(tr("Open file"));
    // The bridge does not exist yet, so no event can set the first look; the stop handler is
    // called directly to give it.
    OnStateStopPlayEvent();
    // Only a stop disables the slider.
    ui.m_pSlider->setEnabled(true);
    ui.m_pBtnToOpenSound->SetValue(m_pPlayback->GetVolume());

    ui.m_pFramePlayWnd->installEventFilter(this);
    installEventFilter(this);
    if (bWithOpenButton)
    {
        connect(ui.m_pBtnPath, &QToolButton::clicked, this, &CBasePlayWnd::OpenFile);
    }
    else
    {
        ui.m_pBtnPath->hide();
    }
    // Floats over the picture.
    ui.m_pLabelSpeed->setParent(ui.m_pFramePlayWnd->parentWidget());
    // The label now shares its parent with the video frame, so without the raise the frame could
    // cover it.
    ui.m_pLabelSpeed->raise();
    ui.m_pLabelSpeed->hide();
    ui.m_pLabelState->setText(kNoTime);
    // The player notifies on its own thread too, and twice within one command on the way back to
    // normal speed: its news always reaches the widgets queued.
    m_pBridge = std::make_unique<Vexmira::CObserverBridge>(m_pPlayback.get());
    connect(m_pBridge.get(), &Vexmira::CObserverBridge::SignalEvent, this, &CBasePlayWnd::HandleEvent);
}

CBasePlayWnd::~CBasePlayWnd()
{
    // No notification may reach a half-destroyed window.
    m_pBridge.reset();
    // The player goes while the form and m_bZoom still exist, because its draw callback uses both.
    m_pPlayback.reset();
}

void CBasePlayWnd::SetFileName(const std::string& strPath)
{
    if (strPath.empty() || strPath.size() >= kMaxPathBytes)
    {
        return;
    }
    m_strFileName = strPath;
}

void CBasePlayWnd::SetFileName(const QString& strPath)
{
    SetFileName(QStringToStdString(strPath));
}

bool CBasePlayWnd::PlayFile(const QString& strPath)
{
    m_strFailure.clear();
    SetFileName(strPath);
    // SetFileName drops a path it cannot take without a word, so the stored path is compared with
    // the wanted one. With a.mp4 stored and a path of 300 bytes passed in, a.mp4 stays, the two
    // differ and the call fails instead of starting the old file. An empty path may match an empty
    // store, but then isFile refuses it.
    if (QStringToStdString(strPath) != m_strFileName || !QFileInfo(strPath).isFile())
    {
        m_strFailure = tr("Cannot play %1.").arg(QFileInfo(strPath).fileName());
        return false;
    }
    OnStartPlay();
    // OnStartPlay returns 0 even when the player refuses the file, so the open state is what tells
    // success.
    if (!m_pPlayback->IsOpen())
    {
        m_strFailure = tr("Cannot play %1.").arg(QFileInfo(strPath).fileName());
        return false;
    }
    return true;
}

void CBasePlayWnd::StopPlay()
{
    OnStopPlay();
}

bool CBasePlayWnd::IsPlaying() const
{
    return m_pPlayback->IsOpen();
}

QString CBasePlayWnd::StatusText() const
{
    return m_strFailure.isEmpty() ? m_pUi->m_pLabelState->text() : m_strFailure;
}

CVideoSurface* CBasePlayWnd::Surface() const
{
    return m_pUi->m_pFramePlayWnd;
}

QAbstractButton* CBasePlayWnd::OpenButton() const
{
    return m_pUi->m_pBtnPath;
}

// Returns -1 only when no path is stored; a refusal by the player is shown to the user and still
// gives 0. The controls are not touched here, they change when EVENT_PLAY arrives.
int CBasePlayWnd::OnStartPlay()
{
    if (m_strFileName.empty())
    {
        return -1;
    }
    int iPerformance = 0;
    if (const Vexmira::SYSTEM_PARAM_DATA* pData = SystemParams())
    {
        // Only 1 and 2 pass through: a stored 3 gives 0, and so does a missing parameter set.
        iPerformance =
            (pData->PlayPerformance == 1 || pData->PlayPerformance == 2) ? pData->PlayPerformance : 0;
    }
    if (m_pPlayback->PlayFile(m_strFileName, m_pUi->m_pFramePlayWnd->WindowHandle()))
    {
        m_pPlayback->SetThrowBFrame(static_cast<uint32_t>(iPerformance));
        m_pPlayback->RegisterDrawFun(&CBasePlayWnd::DrawZoomCallback, this);
    }
    else
    {
        CBusinessInterfaceMgr::Instance()->ShowErrorInformation(m_pPlayback->GetErrorCode(), QString(),
                                                                tr("Start playback failed!"), this);
    }
    return 0;
}

int CBasePlayWnd::OnStopPlay()
{
    m_pPlayback->Stop();
    // Zoom ends together with the playback, so the next file does not start with zoom switched on.
    LeaveZoom();
    return 0;
}

int CBasePlayWnd::OnPause()
{
    m_pPlayback->Pause(true);
    return 0;
}

int CBasePlayWnd::OnNormal()
{
    m_pPlayback->NormalSpeed();
    return 0;
}

int CBasePlayWnd::OnFast()
{
    m_pPlayback->Fast();
    return 0;
}

int CBasePlayWnd::OnSlow()
{
    m_pPlayback->Slow();
    return 0;
}

int CBasePlayWnd::OnFrame()
{
    m_pPlayback->OneByOne();
    return 0;
}

// Runs some time after the event was raised, because events arrive queued; volume, position and
// speed are asked from the player now and may be newer than the event.
void CBasePlayWnd::HandleEvent(int iEvent)
{
    Ui::CBasePlayWndClass& ui = *m_pUi;
    using Vexmira::CPlaybackLocal;
    switch (iEvent)
    {
    case CPlaybackLocal::EVENT_END:
        // The signal is connected to OnStopPlay, so a file that runs out is closed the same way as
        // by the stop button.
        emit SignalFilePlayEnd();
        break;
    case CPlaybackLocal::EVENT_PLAY:
        ShowPlayingControls();
        ui.m_pBtnToOpenSound->setEnabled(true);
        ui.m_pBtnToCloseSound->setEnabled(true);
        ui.m_pBtnZoom->setEnabled(true);
        ui.m_pBtnToCloseSound->SetValue(m_pPlayback->GetVolume());
        m_pTimer->start(1000);
        ui.m_pSlider->setValue(0);
        ui.m_pSlider->setEnabled(true);
        ui.m_pLabelSpeed->setText("X1");
        // The total is kept for the later time texts; a duration of 3725 seconds gives 01:02:05.
        m_totalTime = QTime(0, 0, 0).addSecs(m_pPlayback->GetFileDuration());
        ui.m_pLabelState->setText("00:00:00/" + TimeText(m_totalTime));
        g_AddFileOperationLog(m_ids.iDeviceLSH, m_ids.iGroupLSH, m_ids.iStreamLSH,
                              Vexmira::OPLOG_START_LOCAL_PLAYBACK);
        ui.m_pLabelSpeed->show();
        break;
    case CPlaybackLocal::EVENT_STOP:
        ui.m_pLabelState->setText(kNoTime);
        emit StateStopPlaySignal();
        g_AddFileOperationLog(m_ids.iDeviceLSH, m_ids.iGroupLSH, m_ids.iStreamLSH,
                              Vexmira::OPLOG_STOP_LOCAL_PLAYBACK);
        break;
    case CPlaybackLocal::EVENT_PAUSE:
        ShowPausedControls();
        // These four are disabled after the shared paused look is set, so their state does not
        // depend on what that helper does to them.
        for (QWidget* pButton : {ui.m_pBtnFast, ui.m_pBtnSlow, ui.m_pBtnFrame, ui.m_pBtnSnapshot})
        {
            pButton->setEnabled(false);
        }
        break;
    case CPlaybackLocal::EVENT_STEP:
        ShowPausedControls();
        ui.m_pBtnFrame->setEnabled(true);
        for (QWidget* pButton : {ui.m_pBtnFast, ui.m_pBtnSlow, ui.m_pBtnSnapshot})
        {
            pButton->setEnabled(false);
        }
        // The timer leaves the slider alone in single-frame mode, so each step has to move it
        // here.
        ui.m_pSlider->setValue(m_pPlayback->GetPlayPos());
        break;
    case CPlaybackLocal::EVENT_FAST:
    case CPlaybackLocal::EVENT_SLOW:
        ShowPlayingControls();
        ShowSpeed();
        break;
    case CPlaybackLocal::EVENT_NORMAL:
        ShowPlayingControls();
        ui.m_pLabelSpeed->setText("X1");
        break;
    case CPlaybackLocal::EVENT_SOUND_ON:
        ui.m_pBtnToOpenSound->hide();
        ui.m_pBtnToCloseSound->show();
        ui.m_pBtnToCloseSound->SetValue(m_pPlayback->GetVolume());
        break;
    case CPlaybackLocal::EVENT_SOUND_OFF:
        ui.m_pBtnToCloseSound->hide();
        ui.m_pBtnToOpenSound->show();
        ui.m_pBtnToOpenSound->SetValue(m_pPlayback->GetVolume());
        break;
    default:
        break;
    }
}

void CBasePlayWnd::ShowPlayingControls()
{
    PlayerControls::ShowPlaying(*m_pUi);
    m_pUi->m_pBtnSnapshot->setEnabled(true);
}

void CBasePlayWnd::ShowPausedControls()
{
    PlayerControls::ShowPaused(*m_pUi);
}

void CBasePlayWnd::ShowSpeed()
{
    const int iLevel = m_pPlayback->GetSpeedLevel();
    m_pUi->m_pLabelSpeed->setText(PlayerControls::SpeedText(iLevel));
}

void CBasePlayWnd::OnStateStopPlayEvent()
{
    Ui::CBasePlayWndClass& ui = *m_pUi;
    // The casts give the braced list one element type, without which the loop over different
    // widget classes would not compile.
    for (QWidget* pWidget :
         {static_cast<QWidget*>(ui.m_pBtnPause), static_cast<QWidget*>(ui.m_pBtnNormal),
          static_cast<QWidget*>(ui.m_pBtnToCloseSound), static_cast<QWidget*>(ui.m_pLabelSpeed)})
    {
        pWidget->hide();
    }
    for (QWidget* pButton :
         {static_cast<QWidget*>(ui.m_pBtnStop), static_cast<QWidget*>(ui.m_pBtnFast),
          static_cast<QWidget*>(ui.m_pBtnSlow), static_cast<QWidget*>(ui.m_pBtnFrame),
          static_cast<QWidget*>(ui.m_pBtnSnapshot), static_cast<QWidget*>(ui.m_pBtnToOpenSound),
          static_cast<QWidget*>(ui.m_pBtnToCloseSound), static_cast<QWidget*>(ui.m_pBtnZoom)})
    {
        pButton->setEnabled(false);
    }
    ui.m_pBtnPlay->show();
    ui.m_pBtnToOpenSound->show();
    ui.m_pBtnToOpenSound->SetValue(m_pPlayback->GetVolume());
    m_pTimer->stop();
    ui.m_pSlider->setValue(0);
    ui.m_pSlider->setEnabled(false);
}

void CBasePlayWnd::ShowPlayedTime()
{
    // After a stop the text must stay at zeros, so a closed player changes nothing. With 65
    // seconds played of 3725 the label reads 00:01:05/01:02:05.
    if (m_pPlayback->IsOpen())
    {
        const QTime played = QTime(0, 0, 0).addSecs(m_pPlayback->GetPlayedTime());
        m_pUi->m_pLabelState->setText(TimeText(played) + "/" + TimeText(m_totalTime));
    }
}

int CBasePlayWnd::OnTimer()
{
    // Between press and release the handle belongs to the user; an update would pull it back to
    // the playing position.
    if (m_bDragging)
    {
        return 0;
    }
    if (!m_pPlayback->IsPaused() && !m_pPlayback->IsSingleFrame())
    {
        m_pUi->m_pSlider->setValue(m_pPlayback->GetPlayPos());
    }
    ShowPlayedTime();
    return 0;
}

int CBasePlayWnd::OnMousePressSlider(int)
{
    m_bDragging = true;
    return 0;
}

int CBasePlayWnd::SliderChanged(int iPos)
{
    // Cleared whether or not the seek works, because a flag left set would keep the timer from
    // updating the slider and the time.
    m_bDragging = false;
    if (m_pPlayback->IsOpen() && m_pPlayback->SetPlayPos(iPos))
    {
        ShowPlayedTime();
    }
    return 0;
}

int CBasePlayWnd::OnSnapshot()
{
    // The button is disabled in these states too, but that follows from a queued event, and the
    // slot is public, so the state is tested again.
    if (!m_pPlayback->IsOpen() || m_pPlayback->IsPaused() || m_pPlayback->IsSingleFrame())
    {
        return 0;
    }
    if (!m_pPlayback->Capture(std::string()))
    {
        CBusinessInterfaceMgr::Instance()->ShowErrorInformation(m_pPlayback->GetErrorCode(), QString(),
                                                                tr("Snapshot failed!"), this);
        return 0;
    }
    const std::string strPath = m_pPlayback->GetCapturePath();
    CBusinessInterfaceMgr::Instance()->ShowSnapshotAtScreenRightBottom(LocalToQString(strPath.c_str()), this);
    // Only a file with a known camera key gets a snapshot record; for others the picture is just
    // saved and shown.
    if (m_ids.iStreamLSH != -1)
    {
        // Takes the part after the last slash of either kind: pics/a.jpg gives a.jpg. With no
        // slash find_last_of returns npos, and adding 1 wraps to 0, which keeps the whole string.
        const std::string strName = strPath.substr(strPath.find_last_of("/\\") + 1);
        const QFileInfo info(LocalToQString(strPath.c_str()));
        const int32_t iSize = info.isFile() ? static_cast<int32_t>(info.size()) : 0;
        Vexmira::CSingleton<Vexmira::CFileMgr>::GetInstance()->AddSnapshotFile(
            m_ids.iChannelLSH, m_ids.iStreamLSH, static_cast<int64_t>(std::time(nullptr)), strName, strPath,
            iSize);
    }
    return 0;
}

bool CBasePlayWnd::IsMp4FileDrop(const QMimeData* pData)
{
    if (pData == nullptr || pData->urls().size() != 1)
    {
        return false;
    }
    // Any file may be dragged here: only a local, regular file of our own recording kind is played.
    const QUrl url = pData->urls().constFirst();
    const QString strPath = url.toLocalFile();
    return url.isLocalFile() && strPath.endsWith(".mp4") && QFileInfo(strPath).isFile();
}

void CBasePlayWnd::OpenFile()
{
    QString strFolder = LocalToQString(m_strFileName.c_str());
    // The dialog opens at the last file, or at the configured video path when none is stored;
    // without system parameters the folder stays empty.
    if (m_strFileName.empty())
    {
        if (const Vexmira::SYSTEM_PARAM_DATA* pData = SystemParams())
        {
            strFolder = LocalToQString(pData->VideoFile);
        }
    }
    const QString strPath = CFileDialog::GetOpenFileName(this, tr("Select Video File"), strFolder,
                                                         tr("Video Files") + " (*.mp4)");
    if (strPath.isEmpty())
    {
        return;
    }
    m_strFileName = QStringToStdString(strPath);
    OnStartPlay();
}

// Each call flips the zoom. Going in, the flag is set last, so the callback draws nothing until
// the look and the cursor are ready. Going out, it is cleared before the display region is reset
// with four zeros, so the callback stops drawing the rectangle first.
int CBasePlayWnd::OnEnableZoom()
{
    if (!m_bZoom)
    {
        SetZoomLook(true);
        m_pUi->m_pFramePlayWnd->SetZoomCursor(true);
        m_bZoom = true;
    }
    else
    {
        SetZoomLook(false);
        m_bZoom = false;
        m_pPlayback->SetDisplayRegion(0, 0, 0, 0);
        m_pUi->m_pFramePlayWnd->SetZoomCursor(false);
    }
    return 0;
}

void CBasePlayWnd::SetZoomLook(bool bOn)
{
    PlayerControls::SetZoomLook(m_pUi->m_pBtnZoom, bOn);
}

// OnEnableZoom is a toggle, so it may only be called here while zoom is on; otherwise it would
// switch zoom on.
void CBasePlayWnd::LeaveZoom()
{
    if (m_bZoom)
    {
        OnEnableZoom();
    }
}

// pUser is the window that OnStartPlay registered. The call can come from the player's thread
// while the user toggles zoom, which is why the flag tested here is atomic.
void CBasePlayWnd::DrawZoomCallback(int32_t, QPainter* pPainter, void* pUser)
{
    auto* pThis = static_cast<CBasePlayWnd*>(pUser);
    if (pThis != nullptr && pPainter != nullptr && pThis->m_bZoom)
    {
        pThis->m_pUi->m_pFramePlayWnd->DrawZoomRect(*pPainter);
    }
}

void CBasePlayWnd::OnCifBtnClicked()
{
    PlayerControls::SetSize(*m_pUi, this, m_pCifBtn, m_p4CifBtn, false);
}

void CBasePlayWnd::On4CifBtnClicked()
{
    PlayerControls::SetSize(*m_pUi, this, m_pCifBtn, m_p4CifBtn, true);
}

void CBasePlayWnd::OnVolumeChanged(int iValue)
{
    qDebug("[qe]CBasePlayWnd::OnVolumeChanged %d", iValue);
    PlayerControls::ChangeVolume(*m_pUi, *m_pPlayback, iValue);
}

void CBasePlayWnd::OnOpenVoiceClicked(bool bOpen)
{
    PlayerControls::OpenVoice(*m_pUi, *m_pPlayback, bOpen, this);
}

void CBasePlayWnd::OnCloseVoiceClicked(bool bClose)
{
    PlayerControls::CloseVoice(*m_pUi, *m_pPlayback, bClose);
}

// No event is swallowed: after the handling here, each path ends in the base class filter, which
// decides the result.
bool CBasePlayWnd::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    Ui::CBasePlayWndClass& ui = *m_pUi;
    if (pWatched == this)
    {
        switch (pEvent->type())
        {
        case QEvent::DragEnter:
        {
            auto* pDrag = static_cast<QDragEnterEvent*>(pEvent);
            // Qt delivers a drop only after the drag was accepted, so the file is judged here
            // first.
            if (IsMp4FileDrop(pDrag->mimeData()))
            {
                pDrag->acceptProposedAction();
            }
            else
            {
                pDrag->ignore();
            }
            break;
        }
        case QEvent::Drop:
        {
            auto* pDrop = static_cast<QDropEvent*>(pEvent);
            if (IsMp4FileDrop(pDrop->mimeData()))
            {
                // The old playback is stopped and zoom is left before the path changes, the same
                // steps as in OnStopPlay.
                m_pPlayback->Stop();
                LeaveZoom();
                m_strFileName = QStringToStdString(pDrop->mimeData()->urls().constFirst().toLocalFile());
                OnStartPlay();
            }
            pDrop->acceptProposedAction();
            break;
        }
        case QEvent::Enter:
            if (m_pPlayback->IsOpen())
            {
                ui.m_pLabelSpeed->show();
            }
            break;
        case QEvent::Leave:
            ui.m_pLabelSpeed->hide();
            break;
        default:
            break;
        }
    }
    else if (pWatched == ui.m_pFramePlayWnd)
    {
        PlayerControls::FollowFrame(ui, *m_pPlayback, m_bZoom, pEvent);
    }
    return CBaseDialog::eventFilter(pWatched, pEvent);
}

void CBasePlayWnd::paintEvent(QPaintEvent* pEvent)
{
    if (m_pPlayback->IsOpen())
    {
        m_pPlayback->RefreshPlay();
    }
    CBaseDialog::paintEvent(pEvent);
}

// Closing also forgets the file, so OnStartPlay returns -1 until a new path is set; the next
// showing starts stopped, unzoomed and in the first size.
void CBasePlayWnd::closeEvent(QCloseEvent* pEvent)
{
    m_pPlayback->Stop();
    LeaveZoom();
    m_strFileName.clear();
    OnCifBtnClicked();
    CBaseDialog::closeEvent(pEvent);
}
