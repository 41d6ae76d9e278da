/*
 * Plays one recorded file from a remote device and keeps the dialog's buttons, slider and time
 * label in step with the player. SetPlayParam and SetPlayFile supply the source and the file, and
 * both are refused while playing. The playback buttons only send requests; the player's
 * notifications come back through the bridge to HandleEvent, which changes the controls. A
 * one-second timer moves the slider and the clock in between, except while paused or stepping. The
 * flag m_bZoom ties together the zoom button, the cursor, the mouse filter and the draw callback.
 */
#include "CRemotePlayWnd.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/OperationLog.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Playback/CPlaybackFile.h"
#include "Playback/CStreamPlayer.h"
#include "Playback/SdkTime.h"
#include "PlayerControls.h"
#include "Public/CObserverBridge.h"
#include "Public/CSingleton.h"
#include "Public/UiUtilities.h"
#include "ui_CRemotePlayWndClass.h"

#include <QCloseEvent>
#include <QDate>
#include <QDebug>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <ctime>

namespace
{

const QString kNoRemoteTime = QStringLiteral("00:00:00/00:00:00");

} // namespace

CRemotePlayWnd::CRemotePlayWnd(QWidget* pParent)
    : CBaseDialog(pParent, Parts()), m_pUi(std::make_unique<Ui::CRemotePlayWndClass>()),
      m_pPlayer(std::make_unique<Vexmira::CStreamPlayer>(false)), m_totalTime(0, 0, 0)
{
    Ui::CRemotePlayWndClass& ui = *m_pUi;
    ui.setupUi(GetContentFrame());
    SetTitle(tr("Player"));
    SetCloseBtnVisible(true);
    setModal(false);
    m_pCifBtn->show();
    m_p4CifBtn->show();
    connect(m_pCifBtn, &QPushButton::clicked, this, &CRemotePlayWnd::OnCifBtnClicked);
    connect(m_p4CifBtn, &QPushButton::clicked, this, &CRemotePlayWnd::On4CifBtnClicked);
    OnCifBtnClicked();
    m_pTimer = new QTimer(this);
    m_pTimer->setInterval(1000);
    connect(m_pTimer, &QTimer::timeout, this, &CRemotePlayWnd::OnTimer);
    connect(ui.m_pBtnPlay, &QPushButton::clicked, this, &CRemotePlayWnd::OnStartPlay);
    connect(ui.m_pBtnNormal, &QPushButton::clicked, this, &CRemotePlayWnd::OnNormal);
    connect(ui.m_pBtnPause, &QPushButton::clicked, this, &CRemotePlayWnd::OnPause);
    connect(ui.m_pBtnStop, &QPushButton::clicked, this, &CRemotePlayWnd::OnStopPlay);
    connect(ui.m_pBtnSlow, &QPushButton::clicked, this, &CRemotePlayWnd::OnSlow);
    connect(ui.m_pBtnFast, &QPushButton::clicked, this, &CRemotePlayWnd::OnFast);
    connect(ui.m_pBtnFrame, &QPushButton::clicked, this, &CRemotePlayWnd::OnFrame);
    connect(ui.m_pBtnZoom, &QToolButton::clicked, this, &CRemotePlayWnd::OnEnableZoom);
    connect(ui.m_pBtnSnapshot, &QPushButton::clicked, this, &CRemotePlayWnd::OnSnapshot);
    connect(ui.m_pSlider, &CPlaySlider::SliderMousePress, this, &CRemotePlayWnd::OnMousePressSlider);
    connect(ui.m_pSlider, &CPlaySlider::SliderMouseRelease, this, &CRemotePlayWnd::OnSliderChanged);
    connect(this, &CRemotePlayWnd::SignalStateStopPlay, this, &CRemotePlayWnd::OnStateStopPlayEvent);
    connect(this, &CRemotePlayWnd::SignalFilePlayEnd, this, &CRemotePlayWnd::OnStopPlay);
    connect(this, &CRemotePlayWnd::SignalStateOpenSound, this, &CRemotePlayWnd::OnStateOpenSound);
    connect(this, &CRemotePlayWnd::SignalStateCloseSound, this, &CRemotePlayWnd::OnStateCloseSound);
    // Each sound button is named for what a click does, while its icon shows the present state:
    // the one that opens sound carries the closed icon.
    ui.m_pBtnToOpenSound->SetIcon(QIcon(":/images/public/Volume/CloseSound.png"));
    ui.m_pBtnToOpenSound->SetEnabled(false);
    connect(ui.m_pBtnToOpenSound, &CVolumeButton::SignalVoiceOpened, this,
            &CRemotePlayWnd::OnOpenVoiceClicked);
    ui.m_pBtnToCloseSound->SetIcon(QIcon(":/images/public/Volume/OpenSound.png"));
    ui.m_pBtnToCloseSound->SetEnabled(true);
    connect(ui.m_pBtnToCloseSound, &CVolumeButton::SignalVolumeValueChanged, this,
            &CRemotePlayWnd::OnVolumeChanged);
    connect(ui.m_pBtnToCloseSound, &CVolumeButton::SignalVoiceOpened, this,
            &CRemotePlayWnd::OnCloseVoiceClicked);
    PlayerControls::SetToolTips(ui);
    // Puts the controls into their stopped state. It stops m_pTimer, so the timer must have been
    // created by now.
    OnStateStopPlayEvent();
    ui.m_pSlider->setEnabled(true);
    ui.m_pBtnSnapshot->hide();
    ui.m_pBtnToOpenSound->SetValue(m_pPlayer->GetVolume());
    // Qt runs the filter installed last first, so the dialog sees a mouse release before the
    // frame's own filter clears the zoom rectangle.
    ui.m_pFramePlayWnd->installEventFilter(this);
    installEventFilter(this);
    // As a sibling of the video frame, raised above it, the speed label can lie over the picture.
    ui.m_pLabelSpeed->setParent(ui.m_pFramePlayWnd->parentWidget());
    ui.m_pLabelSpeed->raise();
    ui.m_pLabelSpeed->hide();
    ui.m_pLabelState->setText(kNoRemoteTime);
    // Codes 2, 6 and 7 come from the player's own thread: every notification reaches the widgets queued.
    m_pBridge = std::make_unique<Vexmira::CObserverBridge>(m_pPlayer.get());
    connect(m_pBridge.get(), &Vexmira::CObserverBridge::SignalEvent, this, &CRemotePlayWnd::HandleEvent);
}

CRemotePlayWnd::~CRemotePlayWnd()
{
    // The bridge goes first so that no notification reaches a dialog being destroyed. Playback
    // then ends before the widgets go, because the draw callback holds this object as its user
    // pointer and reads m_pUi.
    m_pBridge.reset();
    m_pPlayer->StopPlayback(false);
    m_pPlayer.reset();
}

// Gives -1 for fields that form no valid date or clock time, second 60 included; SetPlayFile turns
// that into a refusal.
int64_t CRemotePlayWnd::ToLocalTime(const QDR_TIME& time)
{
    // mktime would roll month 13 or day 45 into a later date: such fields are no date at all.
    if (!QDate(time.year, time.month, time.day).isValid() || time.hour < 0 || time.hour > 23 ||
        time.minute < 0 || time.minute > 59 || time.second < 0 || time.second > 59)
    {
        return -1;
    }
    return Vexmira::FromSdkTime(time);
}

// Turns a slider position in percent into a time, rounded to the nearest second by the added 50.
// In a 90-second file, position 33 gives (2970 + 50) / 100 = 30 seconds after the start. Positions
// are held to 0..99, so 100 lands 3564 seconds into a 3600-second file and not on its very end.
int64_t CRemotePlayWnd::SeekTarget(int64_t i64Start, uint32_t uLength, int iValue)
{
    const int64_t i64Value = std::clamp(iValue, 0, 99);
    return i64Start + (static_cast<int64_t>(uLength) * i64Value + 50) / 100;
}

// Keeps the source and hands the player the video frame's window handle with it. AddLog later
// files its entries under m_iDeviceLSH.
bool CRemotePlayWnd::SetPlayParam(int iLoginId, const std::string& strName, int iDeviceLSH, int iSourceNo,
                                  int iChannel)
{
    if (m_pPlayer->IsPlaying())
    {
        return false;
    }
    m_strName = strName;
    m_iDeviceLSH = iDeviceLSH;
    m_iSourceNo = iSourceNo;
    m_iChannel = iChannel;
    return m_pPlayer->SetParam(
        std::make_unique<Vexmira::CStreamPlayerParam>(m_pUi->m_pFramePlayWnd->WindowHandle(), iLoginId,
                                                      iChannel, -1, iSourceNo, std::string(), std::string()));
}

bool CRemotePlayWnd::SetPlayFile(const QDR_FINDDATA_V30& data)
{
    if (m_pPlayer->IsPlaying())
    {
        return false;
    }
    const int64_t i64Start = ToLocalTime(data.start);
    const int64_t i64Stop = ToLocalTime(data.stop);
    // An empty or reversed span is refused too; a negative difference would wrap to a huge value
    // in the unsigned m_uLength.
    if (i64Start < 0 || i64Stop < 0 || i64Start >= i64Stop)
    {
        return false;
    }
    // strnlen stops at the array's end, since a name that fills fileName would have no terminating
    // zero.
    const std::string strName(data.fileName, strnlen(data.fileName, sizeof(data.fileName)));
    m_pFile = std::make_shared<Vexmira::CSimplePlaybackFile>(strName, data.fileSize, i64Start, i64Stop);
    m_uLength = static_cast<uint32_t>(i64Stop - i64Start);
    return m_pPlayer->SetFiles(Vexmira::PlaybackFileList{m_pFile});
}

// Success changes no control here: the buttons, the timer and the log entry follow when
// EVENT_STARTED reaches HandleEvent. The zoom callback is registered only once playback has
// started.
int CRemotePlayWnd::OnStartPlay()
{
    if (m_pPlayer->StartPlayback(0))
    {
        m_pPlayer->RegisterDrawFun(&CRemotePlayWnd::DrawZoomCallback, this);
    }
    else
    {
        CBusinessInterfaceMgr::Instance()->ShowErrorInformation(m_pPlayer->GetErrorCode(), QString(),
                                                                tr("Start remote playback failed!"), this);
    }
    return 0;
}

int CRemotePlayWnd::OnStopPlay()
{
    m_pPlayer->StopPlayback(false);
    LeaveZoom();
    return 0;
}

int CRemotePlayWnd::OnSlow()
{
    m_pPlayer->Slow();
    return 0;
}

int CRemotePlayWnd::OnFast()
{
    m_pPlayer->Fast();
    return 0;
}

int CRemotePlayWnd::OnFrame()
{
    m_pPlayer->OneByOne();
    return 0;
}

int CRemotePlayWnd::OnNormal()
{
    m_pPlayer->NormalSpeed();
    return 0;
}

int CRemotePlayWnd::OnPause()
{
    m_pPlayer->Pause(true);
    return 0;
}

int CRemotePlayWnd::OnSnapshot()
{
    // Capture stands last in the test, so no picture is taken while the player is stopped, paused
    // or stepping.
    if (m_pPlayer->IsPlaying() && !m_pPlayer->IsPaused() && !m_bStepping && m_pPlayer->Capture())
    {
        CBusinessInterfaceMgr::Instance()->ShowSnapshotAtScreenRightBottom(
            LocalToQString(m_pPlayer->GetSnapshotPath().c_str()), this);
    }
    return 0;
}

// Writes nothing while the device is -1 or when there is no current user; the fetched user record
// serves only as that test.
void CRemotePlayWnd::AddLog(Vexmira::OperationLogCode iCode)
{
    Vexmira::USER_DATA user;
    if (m_iDeviceLSH != -1 && Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance()->GetCurrentUser(user))
    {
        g_AddDeviceOperationLog(m_iDeviceLSH, iCode, g_GetOperationLogText(iCode));
    }
}

void CRemotePlayWnd::HandleEvent(int iEvent)
{
    Ui::CRemotePlayWndClass& ui = *m_pUi;
    using Vexmira::CStreamPlayer;
    switch (iEvent)
    {
    case CStreamPlayer::EVENT_STARTED:
        ShowPlayingControls();
        m_bStepping = false;
        ui.m_pBtnToOpenSound->setEnabled(true);
        ui.m_pBtnToCloseSound->setEnabled(true);
        ui.m_pBtnZoom->setEnabled(true);
        ui.m_pBtnToCloseSound->SetValue(m_pPlayer->GetVolume());
        // -1 makes the next UpdatePlayTime take the player's time at that moment as its zero
        // point.
        m_i64FirstPicture = -1;
        m_pTimer->start(1000);
        ui.m_pSlider->setValue(0);
        ui.m_pSlider->setEnabled(true);
        ui.m_pLabelSpeed->setText("X1");
        m_totalTime = QTime(0, 0, 0).addSecs(m_uLength);
        ui.m_pLabelState->setText("00:00:00/" + m_totalTime.toString("hh:mm:ss"));
        AddLog(Vexmira::OPLOG_START_REMOTE_PLAYBACK);
        ui.m_pLabelSpeed->show();
        break;
    case CStreamPlayer::EVENT_CONTINUED:
        ShowPlayingControls();
        break;
    // All three endings are treated alike: the label goes back to zeros, the signal leads to
    // OnStateStopPlayEvent, and a stop entry is logged.
    case CStreamPlayer::EVENT_STOPPED:
    case CStreamPlayer::EVENT_ALL_PLAYED:
    case CStreamPlayer::EVENT_EXCEPTION:
        ui.m_pLabelState->setText(kNoRemoteTime);
        emit SignalStateStopPlay();
        AddLog(Vexmira::OPLOG_STOP_REMOTE_PLAYBACK);
        break;
    case CStreamPlayer::EVENT_PAUSED:
        ShowPausedControls();
        break;
    case CStreamPlayer::EVENT_FASTER:
    case CStreamPlayer::EVENT_SLOWER:
        ShowSpeed();
        break;
    case CStreamPlayer::EVENT_STEP:
        // OnTimer skips its updates while this flag is set, so each step brings the slider and
        // label up to date itself. The normal-speed button replaces play and pause, and
        // EVENT_NORMAL clears the flag again.
        m_bStepping = true;
        ui.m_pBtnPlay->hide();
        ui.m_pBtnPause->hide();
        ui.m_pBtnNormal->show();
        ui.m_pBtnStop->setEnabled(true);
        ui.m_pBtnFrame->setEnabled(true);
        ui.m_pBtnFast->setEnabled(false);
        ui.m_pBtnSlow->setEnabled(false);
        UpdatePlayTime(true, true);
        break;
    case CStreamPlayer::EVENT_NORMAL:
        m_bStepping = false;
        ShowPlayingControls();
        ui.m_pLabelSpeed->setText("X1");
        break;
    case CStreamPlayer::EVENT_SOUND_ON:
        emit SignalStateOpenSound();
        break;
    case CStreamPlayer::EVENT_SOUND_OFF:
        emit SignalStateCloseSound();
        break;
    default:
        break;
    }
}

void CRemotePlayWnd::ShowPlayingControls()
{
    PlayerControls::ShowPlaying(*m_pUi);
}

// The shared paused look comes first; the speed and step buttons are then switched off on top of
// it.
void CRemotePlayWnd::ShowPausedControls()
{
    PlayerControls::ShowPaused(*m_pUi);
    for (QWidget* pButton : {m_pUi->m_pBtnFast, m_pUi->m_pBtnSlow, m_pUi->m_pBtnFrame})
    {
        pButton->setEnabled(false);
    }
}

void CRemotePlayWnd::ShowSpeed()
{
    ShowPlayingControls();
    // The level is read back from the player rather than counted from clicks, so the label shows
    // the speed the player reports.
    const int iLevel = m_pPlayer->GetPlaySpeed();
    m_pUi->m_pLabelSpeed->setText(PlayerControls::SpeedText(iLevel));
}

// Takes the elapsed time as the player's time less the first time seen since the start. The first
// call after a start only sets that zero point and returns, as the elapsed time is then 0. With a
// first time of 1000, 1030 now and a 90-second file, the label reads 00:00:30/00:01:30 and the
// slider goes to 33, from 33.3 + 0.5 cut to a whole number.
void CRemotePlayWnd::UpdatePlayTime(bool bSlider, bool bLabel)
{
    if (!m_pPlayer->IsPlaying())
    {
        return;
    }
    const int64_t i64Time = m_pPlayer->GetPlayTime();
    if (m_i64FirstPicture == -1)
    {
        m_i64FirstPicture = i64Time;
    }
    const int64_t i64Elapsed = i64Time - m_i64FirstPicture;
    if (i64Elapsed <= 0)
    {
        return;
    }
    if (bLabel)
    {
        m_pUi->m_pLabelState->setText(QTime(0, 0, 0).addSecs(i64Elapsed).toString("hh:mm:ss") + "/" +
                                      m_totalTime.toString("hh:mm:ss"));
    }
    if (bSlider && m_uLength > 0)
    {
        m_pUi->m_pSlider->setValue(static_cast<int>(i64Elapsed * 100.0 / m_uLength + 0.5));
    }
}

int CRemotePlayWnd::OnTimer()
{
    if (!m_pPlayer->IsPaused() && !m_bStepping)
    {
        // During a drag only the label moves; setting the slider would pull it out of the user's
        // hand.
        UpdatePlayTime(!m_bDragging, true);
    }
    return 0;
}

int CRemotePlayWnd::OnMousePressSlider(int)
{
    m_bDragging = true;
    return 0;
}

// Seeks once, on release. The drag flag is cleared even when nothing plays, so that the timer may
// move the slider again.
int CRemotePlayWnd::OnSliderChanged(int iPos)
{
    m_bDragging = false;
    if (m_pPlayer->IsPlaying() && m_pFile != nullptr)
    {
        m_pPlayer->SetPlaybackTime(SeekTarget(m_pFile->GetStartTime(), m_uLength, iPos));
    }
    return 0;
}

// Toggles the zoom flag and brings the button and cursor in line with it. Switching off also sets
// the player's display region back to zeros; switching on leaves the region alone.
int CRemotePlayWnd::OnEnableZoom()
{
    m_bZoom = !m_bZoom;
    PlayerControls::SetZoomLook(m_pUi->m_pBtnZoom, m_bZoom);
    if (!m_bZoom)
    {
        m_pPlayer->SetDisplayRegion(0, 0, 0, 0);
    }
    m_pUi->m_pFramePlayWnd->SetZoomCursor(m_bZoom);
    return 0;
}

void CRemotePlayWnd::LeaveZoom()
{
    // OnEnableZoom is a toggle, so without this test leaving would switch zoom on.
    if (m_bZoom)
    {
        OnEnableZoom();
    }
}

// pUser is the dialog that OnStartPlay registered. The player's thread makes this call, so it
// should draw on the given painter and leave the widgets alone.
void CRemotePlayWnd::DrawZoomCallback(int32_t, QPainter* pPainter, void* pUser)
{
    auto* pThis = static_cast<CRemotePlayWnd*>(pUser);
    if (pThis != nullptr && pPainter != nullptr && pThis->m_bZoom)
    {
        pThis->m_pUi->m_pFramePlayWnd->DrawZoomRect(*pPainter);
    }
}

// Used by the constructor and after each ending, so it sets every control outright instead of
// relying on the state before. Of play, pause and normal, only play stays visible.
void CRemotePlayWnd::OnStateStopPlayEvent()
{
    Ui::CRemotePlayWndClass& ui = *m_pUi;
    m_bStepping = false;
    for (QWidget* pWidget :
         {static_cast<QWidget*>(ui.m_pBtnPause), static_cast<QWidget*>(ui.m_pBtnNormal),
          static_cast<QWidget*>(ui.m_pBtnToCloseSound), static_cast<QWidget*>(ui.m_pLabelSpeed)})
    {
        pWidget->hide();
    }
    ui.m_pBtnPlay->show();
    ui.m_pBtnToOpenSound->show();
    for (QWidget* pButton :
         {static_cast<QWidget*>(ui.m_pBtnStop), static_cast<QWidget*>(ui.m_pBtnFast),
          static_cast<QWidget*>(ui.m_pBtnSlow), static_cast<QWidget*>(ui.m_pBtnFrame),
          static_cast<QWidget*>(ui.m_pBtnToOpenSound), static_cast<QWidget*>(ui.m_pBtnToCloseSound),
          static_cast<QWidget*>(ui.m_pBtnZoom)})
    {
        pButton->setEnabled(false);
    }
    m_pTimer->stop();
    ui.m_pSlider->setValue(0);
    ui.m_pSlider->setEnabled(false);
}

// Follows the player's report, not the click, so the button pair shows the player's real state.
// The button that appears takes over the current volume.
void CRemotePlayWnd::OnStateOpenSound()
{
    m_pUi->m_pBtnToOpenSound->hide();
    m_pUi->m_pBtnToCloseSound->show();
    m_pUi->m_pBtnToCloseSound->SetValue(m_pPlayer->GetVolume());
}

void CRemotePlayWnd::OnStateCloseSound()
{
    m_pUi->m_pBtnToCloseSound->hide();
    m_pUi->m_pBtnToOpenSound->show();
    m_pUi->m_pBtnToOpenSound->SetValue(m_pPlayer->GetVolume());
}

void CRemotePlayWnd::OnCifBtnClicked()
{
    PlayerControls::SetSize(*m_pUi, this, m_pCifBtn, m_p4CifBtn, false);
}

void CRemotePlayWnd::On4CifBtnClicked()
{
    PlayerControls::SetSize(*m_pUi, this, m_pCifBtn, m_p4CifBtn, true);
}

void CRemotePlayWnd::OnVolumeChanged(int iValue)
{
    qDebug("[qe]CRemotePlayWnd::OnVolumeChanged %d", iValue);
    PlayerControls::ChangeVolume(*m_pUi, *m_pPlayer, iValue);
}

void CRemotePlayWnd::OnOpenVoiceClicked(bool bOpen)
{
    PlayerControls::OpenVoice(*m_pUi, *m_pPlayer, bOpen, this);
}

void CRemotePlayWnd::OnCloseVoiceClicked(bool bClose)
{
    PlayerControls::CloseVoice(*m_pUi, *m_pPlayer, bClose);
}

// Watches two objects. The pointer entering or leaving the dialog shows or hides the speed label,
// though it is shown only during playback; events of the video frame go to the shared FollowFrame
// with the zoom flag. The base filter then decides whether the event goes on.
bool CRemotePlayWnd::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    Ui::CRemotePlayWndClass& ui = *m_pUi;
    if (pWatched == this)
    {
        if (pEvent->type() == QEvent::Enter && m_pPlayer->IsPlaying())
        {
            ui.m_pLabelSpeed->show();
        }
        else if (pEvent->type() == QEvent::Leave)
        {
            ui.m_pLabelSpeed->hide();
        }
    }
    else if (pWatched == ui.m_pFramePlayWnd)
    {
        PlayerControls::FollowFrame(ui, *m_pPlayer, m_bZoom, pEvent);
    }
    return CBaseDialog::eventFilter(pWatched, pEvent);
}

void CRemotePlayWnd::paintEvent(QPaintEvent* pEvent)
{
    if (m_pPlayer->IsPlaying())
    {
        m_pPlayer->RefreshPlay();
    }
    CBaseDialog::paintEvent(pEvent);
}

// Leaves the dialog ready for another run: playback ended, zoom off and the window back at the
// size the constructor chose.
void CRemotePlayWnd::closeEvent(QCloseEvent* pEvent)
{
    m_pPlayer->StopPlayback(false);
    LeaveZoom();
    OnCifBtnClicked();
    CBaseDialog::closeEvent(pEvent);
}
