/*
 * Connects the event playback page's widgets and panes with one playback object, m_pEvent.
 * PreparePlayWnds assigns the channels of a search result to panes and hands their windows to
 * m_pEvent; OnStartPlayback needs that assignment and otherwise only shows a notice. While
 * something plays, a timer calls OnUpdateTime, which moves the time slider, updates the panes and
 * notices when playback has ended. The buttons' enabled states go through ApplyControls, one named
 * step at a time.
 */
#include "CEventPlaybackControl.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/DiskSpace.h"
#include "BusinessRelated/OperationLog.h"
#include "InfoMgr/CGroup.h"
#include "InfoMgr/CStream.h"
#include "InfoMgr/CSystemParam.h"
#include "InfoMgr/CSystemParamMgr.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/LocalLogMgr/LogCodes.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "InfoMgr/UserMgr/RightKind.h"
#include "PlayWnd/CEventPlaybackPlayWnd.h"
#include "PlayWnd/CPlayWndGroup.h"
#include "Playback/CPlaybackEvent.h"
#include "Public/CCustomEvent.h"
#include "Public/CErrorCodeTranslator.h"
#include "Public/CIntervalSlider.h"
#include "Public/CSingleton.h"
#include "Public/CVolumeButton.h"
#include "Public/TimeLine/CTimeSlider.h"
#include "Public/UiUtilities.h"
#include "Shell/CViewMgr.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>

using Vexmira::CHandle;
using Vexmira::CHandleException;
using Vexmira::CSingleton;
using Vexmira::CStream;

namespace
{

// Gives 0 when there are no system parameters.
int SystemDisplayScale()
{
    const Vexmira::CSystemParam* pParam =
        CSingleton<Vexmira::CSystemParamMgr>::GetInstance()->GetSystemParam();
    return pParam == nullptr ? 0 : pParam->GetDataCopy().DisplayScale;
}

} // namespace

CEventPlaybackControl::CEventPlaybackControl(const Widgets& widgets, Vexmira::CPlaybackEvent* pEvent,
                                             QObject* pParent)
    : QObject(pParent), m_w(widgets), m_pEvent(pEvent), m_pGroup(new CPlayWndGroup(this)),
      m_pRefreshTimer(new QTimer(this))
{
    // Only the interval is set here. OnStartPlayback starts the timer and SetStopState stops it.
    m_pRefreshTimer->setInterval(kRefreshMs);
    connect(m_pRefreshTimer, &QTimer::timeout, this, &CEventPlaybackControl::OnUpdateTime);

    m_pGroup->SetWindows(m_w.panes);
    if (!m_w.panes.isEmpty())
        m_pGroup->SelectWindow(m_w.panes.front());
    connect(m_pGroup, &CPlayWndGroup::Clicked, this, &CEventPlaybackControl::OnClickPlayWnd);
    const int iScale = SystemDisplayScale();
    for (CEventPlaybackPlayWnd* pPane : m_w.panes)
    {
        pPane->SetDisplayScale(iScale);
        pPane->SetPlaybackEvent(m_pEvent);
        // OnDoubleClicked has two overloads, one for a pane's index and one for a table cell, so
        // each connection has to name the one it means.
        connect(pPane, &CEventPlaybackPlayWnd::DoubleClicked, this,
                qOverload<int>(&CEventPlaybackControl::OnDoubleClicked));
        connect(pPane, &CEventPlaybackPlayWnd::SignalVoiceEnableChanded, this,
                &CEventPlaybackControl::OnVoiceEnableChanded);
        connect(pPane, &CEventPlaybackPlayWnd::SignalVoiceStateChanged, this,
                &CEventPlaybackControl::OnVoiceStateChanged);
        connect(pPane, &CEventPlaybackPlayWnd::FullScreenCtrl, this,
                &CEventPlaybackControl::OnFullScreenCtrl);
        // Connected before this class's own OnPause below. Qt calls slots in the order of
        // connection, so the panes handle the click before m_pEvent is paused.
        connect(m_w.pBtnPause, &QAbstractButton::clicked, pPane, &CEventPlaybackPlayWnd::OnPause);
    }

    // There is no sound to control until a pane that plays is selected.
    m_w.pVolumeBtn->SetEnabled(false);
    connect(m_w.pVolumeBtn, &CVolumeButton::SignalVolumeValueChanged, this,
            &CEventPlaybackControl::OnVolumeChanged);
    connect(m_w.pVolumeBtn, &CVolumeButton::SignalVoiceOpened, this, &CEventPlaybackControl::OnOpenVoice);
    connect(m_w.pSlider, &CIntervalSlider::SetMultiple, this, &CEventPlaybackControl::OnMultiple);
    connect(m_w.pBtnPlay, &QAbstractButton::clicked, this, &CEventPlaybackControl::OnPlay);
    connect(m_w.pBtnPause, &QAbstractButton::clicked, this, &CEventPlaybackControl::OnPause);
    connect(m_w.pBtnStop, &QAbstractButton::clicked, this, &CEventPlaybackControl::OnStopAll);
    connect(m_w.pBtnStepPlay, &QAbstractButton::clicked, this, &CEventPlaybackControl::OnStepPlay);
    connect(m_w.pBtnFullScreen, &QAbstractButton::clicked, this, &CEventPlaybackControl::OnFullScreenCtrl);
    connect(m_w.pTableEvent, &QAbstractItemView::doubleClicked, this,
            qOverload<const QModelIndex&>(&CEventPlaybackControl::OnDoubleClicked));
    connect(m_w.pTimeSlider, qOverload<time_t>(&CTimeSlider::MouseClick), this,
            [this](time_t t) { OnStartPlayback(static_cast<qint64>(t)); });
    connect(m_w.pTimeSlider, &CTimeSlider::MouseEnter, this, &CEventPlaybackControl::EnterTimeSliderArea);
    connect(m_w.pTimeSlider, &CTimeSlider::MouseLeave, this, &CEventPlaybackControl::LeaveTimeSliderArea);
    m_w.pTimeSlider->ShowNormalSize();
    // Lets eventFilter see the Escape key while the play area is a window of its own.
    m_w.pFramePlayArea->installEventFilter(this);
    ApplyControls(Step::Cleared);
}

CEventPlaybackControl::~CEventPlaybackControl()
{
    if (m_w.pFramePlayArea != nullptr)
        m_w.pFramePlayArea->removeEventFilter(this);
}

// AddLog reads these keys for each entry it writes, so they have to be set before playback is
// started or stopped for the entry to name the right group and camera.
void CEventPlaybackControl::SetLogKeys(int32_t iGroupLSH, int32_t iStreamLSH)
{
    m_iGroupLSH = iGroupLSH;
    m_iStreamLSH = iStreamLSH;
}

// Single table of which controls each step enables. Paused, for example, is {1, 0, 1, 0, 0}: Play
// and Stop can be used, while Pause, Step and speed cannot.
void CEventPlaybackControl::ApplyControls(Step step)
{
    // Play, Pause, Stop, Step, speed; -1 leaves a control as it is.
    struct Row
    {
        int aiEnabled[5];
        bool bResetSpeed;
    };
    Row row{};
    switch (step)
    {
    case Step::Cleared:
        row = {{0, 0, 0, 0, 0}, true};
        break;
    // Only Play is touched, so preparing a new result does not disable the other controls.
    case Step::Prepared:
        row = {{1, -1, -1, -1, -1}, false};
        break;
    // The speed slider is not reset, because this step is also used for a jump to another time
    // during playback.
    case Step::StartRequested:
        row = {{0, 1, 1, 1, 1}, false};
        break;
    case Step::Resumed:
        row = {{0, 1, 1, 1, 1}, true};
        break;
    case Step::Paused:
        row = {{1, 0, 1, 0, 0}, false};
        break;
    // Stop and Step keep their state, so the operator can go on stepping picture by picture; Play
    // leaves the stepping.
    case Step::Stepped:
        row = {{1, 0, -1, -1, 0}, true};
        break;
    case Step::Stopped:
        row = {{1, 0, 0, 0, 0}, true};
        break;
    }
    // The order must match the columns of aiEnabled: the loop pairs the two arrays by index.
    QWidget* aControls[5] = {m_w.pBtnPlay, m_w.pBtnPause, m_w.pBtnStop, m_w.pBtnStepPlay, m_w.pSlider};
    for (int i = 0; i < 5; ++i)
    {
        if (row.aiEnabled[i] != -1)
            aControls[i]->setEnabled(row.aiEnabled[i] == 1);
    }
    if (row.bResetSpeed)
        m_w.pSlider->Reset();
}

void CEventPlaybackControl::ClearState()
{
    ApplyControls(Step::Cleared);
}

// Changes only the controls and the timer. The playback itself is stopped by StopPlayback, or has
// already ended when OnUpdateTime calls this.
void CEventPlaybackControl::SetStopState()
{
    ApplyControls(Step::Stopped);
    m_pRefreshTimer->stop();
}

void CEventPlaybackControl::AddLog(Vexmira::OperationLogCode iCode, const QString& strText)
{
    g_AddOperationLog(m_iGroupLSH, m_iStreamLSH, iCode, strText);
}

// Matches the channels of the search result with the group's cameras and gives the permitted ones
// a pane each, in the order of mapFiles. Channels, windows, names and camera keys are then passed
// as parallel lists in which entry i belongs to pane i.
void CEventPlaybackControl::PreparePlayWnds(const CHandle<Vexmira::CGroup>& hGroup,
                                            const CHandle<Vexmira::CDevice>& hDevice,
                                            const QString& strGroupText)
{
    const auto mapFiles = m_pEvent->GetChannelIndex();
    // Without files or a group the method returns before anything is reset, so the earlier
    // assignment stays.
    if (mapFiles.empty() || hGroup.IsEmpty())
        return;
    QString strGroupName;
    // Stays -1 when the device cannot be pinned.
    int32_t iDeviceLSH = -1;
    {
        const auto pGroup = hGroup.TryPin();
        if (!pGroup)
            return;
        strGroupName = LocalToQString(pGroup->GetInfo()->Name);
        // A device gone meanwhile matches no channel, as an empty one.
        if (const auto pDevice = hDevice.TryPin())
            iDeviceLSH = pDevice->GetInfo()->LSH;
    }
    // The results of the previous search are cleared before the new lookup, since the loop below
    // only appends to the lists.
    m_bResultChannel = false;
    m_listPaneChannels.clear();
    m_listPermitted.clear();
    for (CEventPlaybackPlayWnd* pPane : m_w.panes)
        pPane->Reset();

    std::vector<CHandle<CStream>> vecStreams;
    std::vector<std::string> vecNames;
    std::vector<int32_t> vecCameraLSHs;
    try
    {
        hGroup->GetStreams(vecStreams);
        for (const auto& [iChannel, files] : mapFiles)
        {
            for (const CHandle<CStream>& hStream : vecStreams)
            {
                if (hStream.IsEmpty())
                    continue;
                const CHandle<Vexmira::CChannel>& hChannel = hStream->GetChannel();
                const Vexmira::tagChannelData* pChannel = hChannel.IsEmpty() ? nullptr : hChannel->GetInfo();
                // The number alone is not enough: channels of different devices can share it, so
                // the device has to match too.
                if (pChannel == nullptr || pChannel->DeviceLSH != iDeviceLSH ||
                    pChannel->ChannelType == Vexmira::CChannel::TYPE_ZERO || pChannel->ChannelNo != iChannel)
                    continue;
                // Set before the right is checked. OnStartPlayback can then tell a result without
                // cameras from one whose cameras the user may not play.
                m_bResultChannel = true;
                Vexmira::StreamInfo info;
                hStream->GetInfo(info);
                if (CSingleton<Vexmira::CUserMgr>::GetInstance()->HasRight(
                        Vexmira::RIGHT_PLAYBACK_REMOTE_FILE, info.LSH))
                {
                    // Only as many channels as there are panes get one, but all permitted ones are
                    // remembered. With 4 panes and 6 permitted channels, m_listPaneChannels ends
                    // with 4 entries and m_listPermitted with 6.
                    if (m_listPaneChannels.size() < m_w.panes.size())
                    {
                        // The number of channels placed so far is the index of the next free pane,
                        // so the panes fill without gaps even when a channel is refused.
                        CEventPlaybackPlayWnd* pPane = m_w.panes.at(m_listPaneChannels.size());
                        const QString strName = FixedNameToQString(info.Name);
                        pPane->SetStream(hStream);
                        pPane->SetStreamName(strGroupName, strName);
                        m_listPaneChannels << iChannel;
                        vecNames.push_back(QStringToStdString(strName));
                        vecCameraLSHs.push_back(info.LSH);
                    }
                    m_listPermitted << iChannel;
                }
                // The first matching camera settles the channel, permitted or not; a second camera
                // on the same channel would otherwise take another pane.
                break;
            }
        }
    }
    catch (const CHandleException&)
    {
        // The group or one of its cameras was deleted meanwhile: nothing is set up to play.
        return;
    }
    m_pGroup->SetSearchData(m_listPermitted, QList<CHandle<CStream>>(vecStreams.begin(), vecStreams.end()));
    std::vector<int32_t> vecChannels(m_listPaneChannels.begin(), m_listPaneChannels.end());
    std::vector<void*> vecWindows;
    for (int i = 0; i < m_listPaneChannels.size(); ++i)
        vecWindows.push_back(m_w.panes.at(i)->GetPlayHwnd());
    m_pEvent->SetPlayChannels(vecChannels, vecWindows, vecNames, QStringToStdString(strGroupText),
                              vecCameraLSHs);
    // Selects the first event, so Play has a row to start from before the operator has chosen one.
    if (m_w.pTableEvent->model() != nullptr)
        m_w.pTableEvent->setCurrentIndex(m_w.pTableEvent->model()->index(0, 0));
    ApplyControls(Step::Prepared);
}

// Starts playback at the given time in seconds since the epoch, or jumps there when something
// already plays. Table, time slider and Play button all lead here.
void CEventPlaybackControl::OnStartPlayback(qint64 i64Time)
{
    auto* pNotices = CBusinessInterfaceMgr::Instance();
    if (!m_bResultChannel)
    {
        pNotices->ShowInformationAtScreenRightBottom(tr("All channels are not available."), m_w.pPage, false);
        return;
    }
    if (m_listPaneChannels.isEmpty())
    {
        pNotices->ShowInformationAtScreenRightBottom(tr("All channels no remote playback privilege."),
                                                     m_w.pPage, false);
        return;
    }
    ApplyControls(Step::StartRequested);
    bool bStarted = true;
    // A jump keeps the running players and the timer. It leaves bStarted true, so it is logged
    // like a start.
    if (m_pEvent->IsPlaying())
    {
        m_pEvent->SetPlayTime(i64Time);
    }
    else
    {
        // Started before StartPlay, whatever its outcome: after a failed start the next tick finds
        // nothing playing and puts the controls back to stopped.
        if (!m_pRefreshTimer->isActive())
            m_pRefreshTimer->start();
        bStarted = m_pEvent->StartPlay(i64Time);
    }
    if (bStarted)
    {
        AddLog(Vexmira::OPLOG_START_REMOTE_PLAYBACK, tr("Start Remote Playback"));
        return;
    }
    // Two numbers share the 64 bits: 0x0000000500000007 splits into 5 from the high half and 7
    // from the low half. Only the low half is compared with CODE_NO_FILE.
    const uint64_t u64Error = m_pEvent->GetErrorCode();
    const auto uLow = static_cast<uint32_t>(u64Error & 0xFFFFFFFFu);
    // No recording at that time: the next tick sees nothing plays and stops quietly.
    if (uLow == Vexmira::CStreamPlayer::CODE_NO_FILE)
        return;
    pNotices->ShowErrorInformation(static_cast<uint32_t>(u64Error >> 32), uLow, QString(),
                                   tr("Start remote playback failed!"), m_w.pPage);
}

void CEventPlaybackControl::OnDoubleClicked(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    // The time comes from column 0 of the row, whichever cell was double-clicked.
    const QString strTime = index.sibling(index.row(), 0).data().toString();
    // The text carries no zone, so Qt reads it as local time; toSecsSinceEpoch then gives the UTC
    // seconds. Text in another format yields an invalid time and -1 is passed on.
    const QDateTime time = QDateTime::fromString(strTime, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    OnStartPlayback(time.isValid() ? time.toSecsSinceEpoch() : -1);
}

void CEventPlaybackControl::OnPlay()
{
    // Play has two meanings: with nothing playing it starts the selected event, and during a pause
    // or stepping it returns to normal speed.
    if (!m_pEvent->IsPlaying())
    {
        OnDoubleClicked(m_w.pTableEvent->currentIndex());
        return;
    }
    if (m_pEvent->NormalSpeed())
        ApplyControls(Step::Resumed);
    else
        ShowPlaybackError();
}

void CEventPlaybackControl::OnPause()
{
    // The controls change only after the playback object has agreed, so a failed pause leaves them
    // as they were.
    if (m_pEvent->Pause(true))
        ApplyControls(Step::Paused);
    else
        ShowPlaybackError();
}

void CEventPlaybackControl::OnStepPlay()
{
    if (m_pEvent->OneByOne())
        ApplyControls(Step::Stepped);
    else
        ShowPlaybackError();
}

void CEventPlaybackControl::OnStopAll()
{
    // The timer is stopped first, so no further tick comes once playback is being stopped.
    SetStopState();
    StopPlayback();
}

void CEventPlaybackControl::StopPlayback()
{
    // Keeps a stop from being logged when nothing was playing.
    if (!m_pEvent->IsPlaying())
        return;
    AddLog(Vexmira::OPLOG_STOP_REMOTE_PLAYBACK, tr("Stop Remote Playback"));
    m_pEvent->StopPlay();
}

void CEventPlaybackControl::StopAllDownload()
{
    for (size_t i = 0; i < Vexmira::CPlaybackEvent::PANES; ++i)
    {
        // A pane can be without a downloader, in which case null is returned.
        if (Vexmira::CStreamDownloader* pDownloader = m_pEvent->GetDownloader(i))
            pDownloader->StopDownload(false);
    }
}

void CEventPlaybackControl::OnMultiple(int iStep)
{
    // Turns the slider position into a signed speed: the position kNormalSpeedStep gives 0, one
    // above it 1 and one below it -1.
    m_pEvent->SetSpeed(iStep - kNormalSpeedStep);
}

void CEventPlaybackControl::ShowPlaybackError()
{
    const uint64_t u64Error = m_pEvent->GetErrorCode();
    CBusinessInterfaceMgr::Instance()->ShowErrorInformation(static_cast<uint32_t>(u64Error >> 32),
                                                            static_cast<uint32_t>(u64Error & 0xFFFFFFFFu),
                                                            QString(), QString(), m_w.pPage);
}

void CEventPlaybackControl::OnUpdateTime()
{
    const int64_t i64Time = m_pEvent->GetMinPlayTime();
    // -1 means that there is no play time yet; the slider then keeps its position.
    if (i64Time != -1)
        m_w.pTimeSlider->SetCurrentTime(static_cast<time_t>(i64Time));
    if (m_pEvent->IsPlaying())
    {
        for (int i = 0; i < m_w.panes.size(); ++i)
        {
            Vexmira::CStreamPlayer* pPlayer = m_pEvent->GetPlayer(static_cast<size_t>(i));
            // Panes whose own player has stopped keep their last time while the others go on.
            if (pPlayer != nullptr && pPlayer->IsPlaying())
                m_w.panes.at(i)->SetPlayTime(pPlayer->GetPlayTime());
        }
    }
    else
    {
        // Playback ended by itself or never began. This stops the timer, but the clip check below
        // still runs once more in this tick.
        SetStopState();
    }
    // The disk is checked only while at least one pane is saving a clip.
    bool bClipping = false;
    for (size_t i = 0; i < Vexmira::CPlaybackEvent::PANES; ++i)
        bClipping = bClipping || m_pEvent->IsClipping(i);
    if (!bClipping)
        return;
    const int iDisk = g_CheckVideoDiskSpace(QString());
    if (iDisk == 0)
        return;
    // A result other than 0 stops the clips of all panes, not just one, before the page is told.
    for (size_t i = 0; i < Vexmira::CPlaybackEvent::PANES; ++i)
        m_pEvent->StopClips(i);
    auto* pNotice = new CCustomEvent(kDiskNoticeEvent);
    pNotice->SetData(
        CSingleton<CErrorCodeTranslator>::GetInstance()->GetLocalErrorText(static_cast<uint32_t>(iDisk)),
        kDiskNoticeRole);
    // The event queue takes ownership of the notice and deletes it, so it has to be created with
    // new. The page handles it after this tick has returned.
    QCoreApplication::postEvent(m_w.pPage, pNotice);
}

void CEventPlaybackControl::OnClickPlayWnd(int iIndex)
{
    m_iCurrentPane = iIndex;
    // A negative index means that no pane is selected. It is tested before the cast, which would
    // turn it into a huge pane number.
    Vexmira::CStreamPlayer* pPlayer = iIndex < 0 ? nullptr : m_pEvent->GetPlayer(static_cast<size_t>(iIndex));
    m_w.pVolumeBtn->SetEnabled(pPlayer != nullptr && pPlayer->IsPlaying());
}

void CEventPlaybackControl::OnVoiceEnableChanded(int iIndex, bool bEnable)
{
    // Signals come from all panes, but the one volume button shows only the selected pane.
    if (iIndex == m_pGroup->GetSelectedIndex())
        m_w.pVolumeBtn->SetEnabled(bEnable);
}

void CEventPlaybackControl::OnVoiceStateChanged(int iIndex, bool bOpen)
{
    if (iIndex != m_pGroup->GetSelectedIndex())
        return;
    m_w.pVolumeBtn->SetEnabled(bOpen);
    m_w.pVolumeBtn->SetIcon(QIcon(bOpen ? QStringLiteral(":/images/public/Volume/BigOpenSound.png")
                                        : QStringLiteral(":/images/public/Volume/BigCloseSound.png")));
}

void CEventPlaybackControl::OnOpenVoice(bool bOpen)
{
    Vexmira::CStreamPlayer* pPlayer = m_pEvent->GetPlayer(static_cast<size_t>(m_iCurrentPane));
    if (pPlayer == nullptr)
        return;
    if (bOpen)
        pPlayer->OpenSound();
    else
        pPlayer->CloseSound();
}

void CEventPlaybackControl::OnVolumeChanged(int iValue)
{
    if (Vexmira::CStreamPlayer* pPlayer = m_pEvent->GetPlayer(static_cast<size_t>(m_iCurrentPane)))
        pPlayer->SetVolume(static_cast<uint16_t>(iValue));
}

// Switches between all panes and a single one. With 4 panes, a double click on index 2 hides 0, 1
// and 3, and the next one shows all again.
void CEventPlaybackControl::OnDoubleClicked(int iIndex)
{
    bool bAnyHidden = false;
    for (CEventPlaybackPlayWnd* pPane : m_w.panes)
        bAnyHidden = bAnyHidden || pPane->isHidden();
    // Tested before IsPlaying, so the full layout can be restored after playback has ended.
    if (bAnyHidden)
    {
        for (CEventPlaybackPlayWnd* pPane : m_w.panes)
            pPane->show();
        return;
    }
    if (!m_pEvent->IsPlaying())
        return;
    for (int i = 0; i < m_w.panes.size(); ++i)
        m_w.panes.at(i)->setVisible(i == iIndex);
}

void CEventPlaybackControl::OnFullScreenCtrl()
{
    if (IsFullScreen())
        ExitFullScreen();
    else
        EnterFullScreen();
}

void CEventPlaybackControl::EnterFullScreen()
{
    CViewMgr* pViews = GetViewMgr();
    // Remembered for ExitFullScreen, which has to show the same view again. Without a view nothing
    // is changed.
    m_pHiddenView = pViews != nullptr ? pViews->FindViewWidgetByPage(m_w.iPageType) : nullptr;
    if (m_pHiddenView.isNull())
        return;
    QScreen* pScreen = m_w.pPage->screen();
    // The window flag turns the play area from a child into a window of its own. Qt hides a widget
    // when its flags change, so it has to be shown again afterwards.
    m_w.pFramePlayArea->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // Moved after the flags, when positions count in screen coordinates, and before maximizing, so
    // it fills the screen that the page is on.
    if (pScreen != nullptr)
        m_w.pFramePlayArea->move(pScreen->geometry().topLeft());
    m_w.pFramePlayArea->showMaximized();
    m_pHiddenView->hide();
    m_bFullScreen = true;
}

void CEventPlaybackControl::ExitFullScreen()
{
    if (m_pHiddenView.isNull())
        return;
    // Without a window flag such as Qt::Dialog the play area is placed inside its parent again;
    // showNormal undoes both the hiding and the maximized state.
    m_w.pFramePlayArea->setWindowFlags(Qt::SubWindow);
    m_w.pFramePlayArea->showNormal();
    m_pHiddenView->show();
    m_bFullScreen = false;
}

void CEventPlaybackControl::EnterTimeSliderArea()
{
    // The enlarged slider takes the place of the button row while the pointer is over it;
    // LeaveTimeSliderArea reverses both steps.
    m_w.pTimeSlider->ShowMaxsize();
    m_w.pFrameBtn->hide();
}

void CEventPlaybackControl::LeaveTimeSliderArea()
{
    m_w.pTimeSlider->ShowNormalSize();
    m_w.pFrameBtn->show();
}

void CEventPlaybackControl::OnDisplayScaleChanged()
{
    const int iScale = SystemDisplayScale();
    for (CEventPlaybackPlayWnd* pPane : m_w.panes)
        pPane->SetDisplayScale(iScale);
}

bool CEventPlaybackControl::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // The type is tested before the cast, which is valid for key events only.
    if (pWatched == m_w.pFramePlayArea && pEvent->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(pEvent)->key() == Qt::Key_Escape)
    {
        if (IsFullScreen())
            ExitFullScreen();
        // Escape ends here even outside full screen, so neither the play area nor its parents
        // receive it.
        return true;
    }
    return QObject::eventFilter(pWatched, pEvent);
}
