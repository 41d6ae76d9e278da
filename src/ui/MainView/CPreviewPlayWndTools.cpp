// The live window's device tools (intelligent analysis, tracking zoom), its own camera cycle, the
// PTZ panel binding, the reset look and the small queries the page asks.
#include "CMainViewMulit.h"
#include "CPreviewPlayBottom.h"
#include "CPreviewPlayWnd.h"
#include "ILiveViewHost.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/Permission.h"
#include "BusinessRelated/StreamQueries.h"
#include "InfoMgr/CGroup.h"
#include "InfoMgr/CStream.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/UserMgr/RightKind.h"
#include "PTZ/CPTZControlWnd.h"
#include "PlayWnd/CPreviewStreamMgr.h"
#include "PreviewEx/Cycle/PreviewStreamCycle.h"
#include "PreviewEx/Preview/Preview.h"
#include "Public/CSingleton.h"
#include "Public/CSlider.h"
#include "Public/Video/CVideoSurface.h"
#include "StreamState/CStreamStateWnd.h"

#include <QAction>
#include <QCoreApplication>
#include <QTimer>
#include <QToolButton>

#include <utility>

namespace
{
// The opener lives in a function-local static, so it is built at its first use and does not depend
// on the order in which static objects are set up. It returns a reference so that one caller can
// replace the function and another can call it. Until SetStreamConfigOpener has run it is an empty
// function, which OpenStreamConfig tests for.
std::function<void(const Vexmira::CHandle<Vexmira::CStream>&)>& StreamConfigOpener()
{
    static std::function<void(const Vexmira::CHandle<Vexmira::CStream>&)> s_fnOpener;
    return s_fnOpener;
}

} // namespace

// The opener is shared by all windows: setting it again replaces it for each of them, and an empty
// function turns OpenStreamConfig into a no-op.
void CPreviewPlayWnd::SetStreamConfigOpener(
    std::function<void(const Vexmira::CHandle<Vexmira::CStream>&)> fnOpener)
{
    StreamConfigOpener() = std::move(fnOpener);
}

void CPreviewPlayWnd::OpenStreamConfig(const Vexmira::CHandle<Vexmira::CStream>& hStream)
{
    if (!hStream.IsEmpty() && StreamConfigOpener())
    {
        StreamConfigOpener()(hStream);
    }
}

void CPreviewPlayWnd::ShowDeviceMessage(const QString& strText)
{
    CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(strText, this, false);
}

// The switch goes by m_bIntelligent, the window's own record, and asks the device for the
// opposite. The record and the menu text move only after the device accepted the change, so a
// failed read or write leaves both as they were and the next click tries the same direction again.
void CPreviewPlayWnd::IntelligentSwitch()
{
    const Vexmira::CHandle<Vexmira::CStream> hStream = GetCurrentStream();
    int iChannelNo = -1;
    const Vexmira::CHandle<Vexmira::CDevice> hDevice = g_GetStreamDevice(hStream, iChannelNo);
    bool bOn = false;
    if (hDevice.IsEmpty() || !hDevice->GetIntelligentState(bOn))
    {
        ShowDeviceMessage(tr("Get Intelligent State failed."));
        return;
    }
    const bool bStart = !m_bIntelligent;
    if (!hDevice->SetIntelligentState(bStart, g_GetStreamLSH(hStream)))
    {
        ShowDeviceMessage(bStart ? tr("Failed to start intelligent analysis.")
                                 : tr("Failed to stop intelligent analysis"));
        return;
    }
    m_bIntelligent = bStart;
    m_pIntelligentAction->setText(bStart ? tr("Stop intelligent analysis")
                                         : tr("Start intelligent analysis"));
}

// Reads the tracking zoom ratio of the camera now playing; on failure it shows the message and
// returns false. The text is translated here, so a caller passes a literal marked with QT_TR_NOOP,
// or the translation tools would not find it.
bool CPreviewPlayWnd::ReadTrackRecord(int& iRatio, const char* pszFailure)
{
    int iChannelNo = -1;
    const Vexmira::CHandle<Vexmira::CDevice> hDevice = g_GetStreamDevice(GetCurrentStream(), iChannelNo);
    if (hDevice.IsEmpty() || !hDevice->GetTrackZoomRatio(iChannelNo, iRatio))
    {
        ShowDeviceMessage(tr(pszFailure));
        return false;
    }
    return true;
}

void CPreviewPlayWnd::TrackRate()
{
    // Bottom() has to come first: m_pBottom can be null elsewhere in this class, and the lines
    // below use it unchecked.
    Bottom()->ToggleTrackingZoom();
    m_pBottom->SetMode(0, false);
    if (m_pBottom->IsTrackingZoom())
    {
        // Only a user who may configure the camera moves the slider.
        m_pBottom->m_pTrackSlider->setEnabled(
            g_HasStreamPermission(Vexmira::RIGHT_CAMERA_CONFIGURATION, GetCurrentStream()));
        int iRatio = 0;
        if (ReadTrackRecord(iRatio, QT_TR_NOOP("Failed to get the tracking zoom ratio value.")))
        {
            // The blocker keeps setValue from emitting valueChanged, so showing the device's own
            // ratio is not taken for a choice of the user.
            const QSignalBlocker blocker(m_pBottom->m_pTrackSlider);
            m_pBottom->m_pTrackSlider->setValue(iRatio);
        }
    }
    ActivateWindow();
}

// Keeps the latest ratio from 1 to 15 as pending and ignores other values. During a drag each move
// restarts the timer instead of sending, so a drag over 3, 5 and 7 leaves just 7 pending and
// spares the device the steps between.
void CPreviewPlayWnd::OnTrackValueChanged(int iValue)
{
    if (iValue < 1 || iValue > 15)
    {
        return;
    }
    m_iPendingTrack = iValue;
    if (Bottom()->m_pTrackSlider->isSliderDown())
    {
        m_pTrackTimer->start();
        return;
    }
    // A click on the groove or a key step is a finished choice.
    SendTrackValue();
}

void CPreviewPlayWnd::SendTrackValue()
{
    // Stopping the timer and taking the value out together keep one choice from being sent twice:
    // a later call finds -1 and returns at the range check.
    m_pTrackTimer->stop();
    const int iValue = std::exchange(m_iPendingTrack, -1);
    if (iValue < 1 || iValue > 15)
    {
        return;
    }
    // The read is a gate: a device that cannot report its ratio gets no write, and the user sees
    // one message instead of two.
    int iRatio = 0;
    if (!ReadTrackRecord(iRatio, QT_TR_NOOP("Failed to get the tracking zoom ratio value ")))
    {
        return;
    }
    const Vexmira::CHandle<Vexmira::CStream> hStream = GetCurrentStream();
    int iChannelNo = -1;
    const Vexmira::CHandle<Vexmira::CDevice> hDevice = g_GetStreamDevice(hStream, iChannelNo);
    if (hDevice.IsEmpty() || !hDevice->SetTrackZoomRatio(iChannelNo, iValue, g_GetStreamLSH(hStream)))
    {
        ShowDeviceMessage(tr("Failed to set the tracking zoom ratio value"));
    }
}

void CPreviewPlayWnd::ResetPTZButtonStyle()
{
    if (m_pBottom != nullptr)
    {
        CPreviewPlayBottom::SetButtonActive(m_pBottom->m_pPTZ, false);
    }
}

// Puts the window back to its idle live look. The bar is touched only where one exists, playback
// is left through SwitchPlayMode(0), and only the selected window resets the calendar, so clearing
// another window leaves it alone.
void CPreviewPlayWnd::ResetControls()
{
    EnableLiveActions(false);
    m_bStartedLook = false;
    if (m_pBottom != nullptr)
    {
        m_pBottom->SetMode(0, false);
        m_pBottom->hide();
    }
    HideTop();
    emit SignalPreviewWndEnableUpdate(1);
    if (IsPlaybackMode())
    {
        SwitchPlayMode(0);
    }
    ResetPTZButtonStyle();
    if (m_bSelected)
    {
        emit SignalResetCalenderStatus();
    }
    // Play, download tag, back to live and full screen stay as they are.
    SetPlayButtonLook(false, QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Play"));
    EnablePlaybackControls(false);
    m_pPlaybackSurface->SetVideoActive(false);
    m_iPlaybackState = 5;
    m_pPlayTimeTimer->stop();
}

// Binding points the panel at this window's preview. Releasing is conditional, because the panel
// may meanwhile serve another window: with the panel on camera 12 and this window on camera 15 it
// stays bound, with both on 12 it is released.
void CPreviewPlayWnd::UpdatePTZBinding(bool bBind)
{
    if (m_pPTZWnd == nullptr || Preview() == nullptr)
    {
        return;
    }
    if (bBind)
    {
        m_pPTZWnd->SetCurrentPreview(Preview());
        return;
    }
    const Vexmira::CHandle<Vexmira::CStream> hPanel = m_pPTZWnd->GetStream();
    if (hPanel.IsEmpty())
    {
        return;
    }
    const int iPanelLsh = g_GetStreamLSH(hPanel);
    const int iMineLsh = g_GetStreamLSH(GetStream());
    // A camera gone on either side releases the panel too.
    if (iPanelLsh == -1 || iMineLsh == -1 || iPanelLsh == iMineLsh)
    {
        m_pPTZWnd->SetCurrentPreview(nullptr);
    }
}

// The order of the && chain matters: without permission the group's cameras are not collected, and
// a group that yields none never reaches StartCycle, so a cycle already running is not touched by
// a refused request.
bool CPreviewPlayWnd::StartGroupCycle(const Vexmira::CHandle<Vexmira::CGroup>& hGroup, int iDwellSeconds)
{
    std::vector<Vexmira::CHandle<Vexmira::CStream>> vecStreams;
    return g_CheckGroupPreviewPermission(hGroup, this) && g_GetGroupStreams(hGroup, vecStreams) &&
           StartCycle(vecStreams, iDwellSeconds);
}

// The cycle takes lists of windows and previews; this window hands over just itself, so the
// cameras take turns in one place. Start() runs only after the parameters were accepted, and the
// state is recorded only once the cycle has started.
bool CPreviewPlayWnd::StartCycle(const std::vector<Vexmira::CHandle<Vexmira::CStream>>& vecStreams,
                                 int iDwellSeconds)
{
    if (!m_pCycle->SetCycleParam({m_pPlayHwnd}, {Preview()}, vecStreams, iDwellSeconds) || !m_pCycle->Start())
    {
        return false;
    }
    RecordCycleState();
    return true;
}

void CPreviewPlayWnd::RecordCycleState()
{
    if (m_pParentView != nullptr)
    {
        emit SignalLiveStateChanged();
    }
}

bool CPreviewPlayWnd::IsCycling() const
{
    return m_pCycle->IsRunning();
}

// May be called at any time: without a running cycle it does nothing and emits nothing. The
// signals follow Stop(), so their receivers do not act on a cycle that has yet to be stopped.
void CPreviewPlayWnd::StopCycle()
{
    if (IsCycling())
    {
        m_pCycle->Stop();
        emit SignalPreviewWndEnableUpdate(1);
        RecordCycleState();
    }
}

bool CPreviewPlayWnd::IsCycleStream(const Vexmira::CHandle<Vexmira::CStream>& hStream) const
{
    return IsCycling() && m_pCycle->HasStream(hStream);
}

bool CPreviewPlayWnd::CyclePrevious()
{
    return IsCycling() && m_pCycle->Previous();
}

bool CPreviewPlayWnd::CycleNext()
{
    return IsCycling() && m_pCycle->Next();
}

// The group is worked out from the cycle's cameras and not remembered from StartGroupCycle, so a
// cycle started from a plain list is looked up in the same way. The result is -1 while no cycle
// runs.
int CPreviewPlayWnd::GetCycleGroupLsh() const
{
    if (!IsCycling())
    {
        return -1;
    }
    return g_GetStreamsGroupLsh(m_pCycle->GetStreams());
}

// Gives an empty handle unless the window is previewing, whatever GetStream() still holds. The
// device tools here build on it and so do nothing to a camera that is not playing.
Vexmira::CHandle<Vexmira::CStream> CPreviewPlayWnd::GetCurrentStream() const
{
    return IsPreviewing() ? GetStream() : Vexmira::CHandle<Vexmira::CStream>();
}

int CPreviewPlayWnd::GetDeviceType() const
{
    return g_GetStreamDeviceType(GetCurrentStream());
}

// Mode 1 of the bar has its own snapshot button, so the answer comes from the button of the
// current mode. isEnabled() is independent of visibility: a hidden bar still answers.
bool CPreviewPlayWnd::IsSnapshotEnabled() const
{
    // A window without a bar is live, and a new bar's tools are enabled.
    const CPreviewPlayBottom* pBar = m_pBottom;
    return pBar == nullptr ||
           (pBar->GetMode() == 1 ? pBar->m_pPlaybackSnapshot : pBar->m_pSnapshot)->isEnabled();
}

bool CPreviewPlayWnd::IsRecordEnabled() const
{
    const CPreviewPlayBottom* pBar = m_pBottom;
    return pBar == nullptr || (pBar->GetMode() == 1 ? pBar->m_pPlaybackRecord : pBar->m_pRecord)->isEnabled();
}

void CPreviewPlayWnd::FullScreenCtrl()
{
    emit SignalToggleFullScreen();
}

void CPreviewPlayWnd::ShowPTZ()
{
    ActivateWindow();
    SetEZoom(false);
    if (m_pPTZWnd == nullptr || !IsPreviewing())
    {
        return;
    }
    UpdatePTZBinding(true);
    // A user without the PTZ right still gets the panel, but with its controls disabled. The panel
    // is bound first, so the controls are set for the camera it now shows.
    m_pPTZWnd->SetControlsEnabled(
        g_CheckStreamPermission(Vexmira::RIGHT_PTZ_CONTROL, GetStream(), this, NOTIFY_SHOW));
    if (m_pParentView != nullptr)
    {
        m_pPTZWnd->move(m_pParentView->Host().GetPTZPanelPos(m_pParentView));
    }
    m_pPTZWnd->show();
    m_pPTZWnd->raise();
}

void CPreviewPlayWnd::ShowStreamState()
{
    ActivateWindow();
    const Vexmira::CHandle<Vexmira::CStream> hStream = GetCurrentStream();
    if (hStream.IsEmpty())
    {
        return;
    }
    // Built at the first request and reused afterwards; as a child of this window it is deleted
    // with it. The camera is set before Refresh(), which would otherwise work on the previous one.
    if (m_pStreamStateWnd == nullptr)
    {
        m_pStreamStateWnd = new CStreamStateWnd(this);
    }
    m_pStreamStateWnd->SetStream(hStream);
    m_pStreamStateWnd->show();
    m_pStreamStateWnd->Refresh();
}

void CPreviewPlayWnd::ShowStreamConfig()
{
    ActivateWindow();
    OpenStreamConfig(GetCurrentStream());
}
