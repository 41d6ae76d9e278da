/*
 * Runs the PTZ panel: mouse presses, arrow keys and outside calls become commands on m_pTarget,
 * which also holds the on/off states that the buttons are drawn from. SetCurrentPreview and
 * SetWallTarget choose what is controlled and renew the registration with CPTZMgr, through which
 * changes are announced to other panels. A movement runs from a start command to a stop command,
 * so m_iHeldCommand remembers the one in progress and must be stopped before the target changes.
 * Action states change only after the target has accepted the command. Presets and patrol points
 * are numbered from 1, table rows from 0.
 */
#include "CPTZControlWnd.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/OperationLog.h"
#include "BusinessRelated/Permission.h"
#include "BusinessRelated/StreamQueries.h"
#include "CPTZMgr.h"
#include "CPTZTarget.h"
#include "DataProcess/CPresetDataProcess.h"
#include "DataProcess/FixedText.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "InfoMgr/UserMgr/RightKind.h"
#include "PreviewEx/Preview/Preview.h"
#include "Public/CInputInfoDlg.h"
#include "Public/CSingleton.h"
#include "Public/CToolTip.h"
#include "Public/CWarningDlg.h"
#include "Public/UiUtilities.h"
#include "TvWall/CTvwallPTZControl.h"
#include "ui_CPTZAddPatrolPath.h"
#include "ui_CPTZControlClass.h"

#include <QDebug>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include <cstring>

#include <quadrel/Quadrel.h>

using namespace Vexmira;

namespace
{

// The preset table has one fixed row for each preset, so row and preset number differ by exactly
// one throughout.
constexpr int PRESET_COUNT = 255;
constexpr int ROUTE_COUNT = 16;
// Limits both the points a user can add and how far RefreshPatrolTable reads into the returned
// route.
constexpr int MAX_PATROL_POINTS = 32;
constexpr int BLINK_MS = 500;
const char* const ACTIVE_PROPERTY = "ptzActive";
const char* const ICON_LIGHT = ":/images/MainView/PTZ/light.png";
const char* const ICON_LIGHT_OFF = ":/images/MainView/PTZ/LightFalse.png";
const char* const ICON_WIPER = ":/images/MainView/PTZ/rain_brush.png";
const char* const ICON_WIPER_OFF = ":/images/MainView/PTZ/WiperLeft.png";
const char* const ICON_REMOVE = ":/images/button/Remove.png";
const char* const ICON_ADD = ":/images/button/tool_btn_add.png";

CPTZMgr& Mgr()
{
    return *CSingleton<CPTZMgr>::GetInstance();
}

// Covers the commands that need a start and a later stop. It relies on the numeric order of the
// SDK constants: whatever lies inside the two ranges counts as a movement.
bool IsMoveCommand(int iCommand)
{
    return (iCommand >= QDR_PTZ_ZOOM_IN && iCommand <= QDR_PTZ_IRIS_CLOSE) ||
           (iCommand >= QDR_PTZ_TILT_UP && iCommand <= QDR_PTZ_DOWN_RIGHT);
}

} // namespace

// Builds the form, then the timers and the target, and only then wires the signals, because the
// slots use all three.
CPTZControlWnd::CPTZControlWnd(QWidget* pParent, int iMode)
    : CBaseDialog(pParent, Part::OkButton | Part::CancelButton),
      m_pUi(std::make_unique<Ui::CPTZControlClass>())
{
    auto* pForm = new QWidget(this);
    m_pUi->setupUi(pForm);
    SetContentWidget(pForm);
    m_pLightTimer = new QTimer(this);
    m_pWiperTimer = new QTimer(this);
    m_pLightTimer->setObjectName(QStringLiteral("m_pLightTimer"));
    m_pWiperTimer->setObjectName(QStringLiteral("m_pWiperTimer"));
    m_pTarget = std::make_unique<CPTZTarget>(pParent, iMode);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    SetTitle(QStringLiteral("PTZ"));
    SetCloseBtnVisible(true);

    // Filled before the connects below: the first item added to the route combo changes its
    // current index, which would otherwise already run OnChangePatrolRoute and read a route.
    InitTables();
    SetButtonToolTips();

    const Ui::CPTZControlClass& ui = *m_pUi;
    connect(ui.m_pBtnPresetEdit, &QToolButton::clicked, this, &CPTZControlWnd::OnClickBtnPresetEdit);
    connect(ui.m_pBtnPresetRemove, &QToolButton::clicked, this, &CPTZControlWnd::OnClickBtnPresetRemove);
    connect(ui.m_pBtnPresetRun, &QToolButton::clicked, this, &CPTZControlWnd::OnClickBtnPresetRun);
    connect(ui.m_pBtnPatternStart, &QToolButton::clicked, this, &CPTZControlWnd::OnClickBtnPatternStart);
    connect(ui.m_pBtnPatternEnd, &QToolButton::clicked, this, &CPTZControlWnd::OnClickBtnPatternEnd);
    connect(ui.m_pBtnPatternRun, &QToolButton::clicked, this, &CPTZControlWnd::OnClickBtnPatternRun);
    connect(ui.m_pBtnPatternStop, &QToolButton::clicked, this, &CPTZControlWnd::OnStopRunPattern);
    connect(ui.m_pBtnPatrolRun, &QToolButton::clicked, this, &CPTZControlWnd::OnClickBtnPatrolRun);
    connect(ui.m_pBtnPatrolStop, &QToolButton::clicked, this, &CPTZControlWnd::OnClickBtnPatrolStop);
    connect(ui.m_pBtnPatrolEdit, &QToolButton::clicked, this, &CPTZControlWnd::OnClickBtnPatrolEdit);
    connect(ui.m_pTreeViewPreset, &CTableView::doubleClicked, this, &CPTZControlWnd::OnDoubleClickedPreset);
    connect(ui.m_pTreeViewPatrol, &CTableView::ClickedBtn, this, &CPTZControlWnd::OnPatrolTableClicked);
    connect(ui.m_pTreeViewPatrol, &CTableView::doubleClicked, this, &CPTZControlWnd::OnDoubleClickedPatrol);
    connect(ui.m_pComboPatrol, &QComboBox::currentIndexChanged, this, &CPTZControlWnd::OnChangePatrolRoute);
    connect(ui.m_pBtnMiddle, &QPushButton::clicked, this, &CPTZControlWnd::OnAutoTurn);
    connect(ui.m_pBtn3D, &QPushButton::clicked, this, &CPTZControlWnd::OnClickBtn3D);
    connect(ui.m_pBtnKeyFocus, &QPushButton::clicked, this, &CPTZControlWnd::ClickBtnOneKeyFocus);
    connect(ui.m_pBtnResetPos, &QPushButton::clicked, this, &CPTZControlWnd::ClickBtnResetPosition);
    connect(ui.m_pBtnLight, &QPushButton::clicked, this, &CPTZControlWnd::OnClickBtnLight);
    connect(ui.m_pBtnWiper, &QPushButton::clicked, this, &CPTZControlWnd::OnClickBtnWiper);
    connect(ui.m_pTabWidget, &QTabWidget::currentChanged, this, &CPTZControlWnd::OnTabChanged);
    connect(m_pLightTimer, &QTimer::timeout, this, &CPTZControlWnd::OnUpdateLightIcon);
    connect(m_pWiperTimer, &QTimer::timeout, this, &CPTZControlWnd::OnUpdateWiperIcon);
    connect(this, &CPTZControlWnd::UpdateBtnsStateSig, this, &CPTZControlWnd::OnUpdateBtnsState);
    connect(this, &CPTZControlWnd::UpdateTableSig, this, &CPTZControlWnd::OnUpdateTable);
    connect(this, &CPTZControlWnd::SetDefaultTableSig, this, &CPTZControlWnd::OnSetTablesDefault);
    // OnClickBtn3D is a toggle. ClosePanel emits this signal only while 3D positioning is on, so
    // here the toggle can only switch it off.
    connect(this, &CPTZControlWnd::SignalPTZWndClosed, this, &CPTZControlWnd::OnClickBtn3D);

    ui.m_pBtn3D->setToolTip(tr("3D Positioning"));
    ui.m_pBtnLight->setToolTip(tr("Light"));
    ui.m_pBtnWiper->setToolTip(tr("Wiper"));
    ui.m_pBtnKeyFocus->setToolTip(tr("One-Touch Focus"));
    ui.m_pBtnResetPos->setToolTip(tr("Lens Initialization"));
    // The movement and lens buttons are watched through eventFilter instead of clicked, because a
    // movement must start on the press and end on the release, while clicked comes only after
    // both.
    for (QWidget* pButton :
         {static_cast<QWidget*>(ui.m_pBtnLeftUp), static_cast<QWidget*>(ui.m_pBtnUp),
          static_cast<QWidget*>(ui.m_pBtnRightUp), static_cast<QWidget*>(ui.m_pBtnLeft),
          static_cast<QWidget*>(ui.m_pBtnRight), static_cast<QWidget*>(ui.m_pBtnLeftDown),
          static_cast<QWidget*>(ui.m_pBtnDown), static_cast<QWidget*>(ui.m_pBtnRightDown),
          static_cast<QWidget*>(ui.m_pBtnFocusDistanceAdd), static_cast<QWidget*>(ui.m_pBtnFocusDistanceSub),
          static_cast<QWidget*>(ui.m_pBtnFocusPointAdd), static_cast<QWidget*>(ui.m_pBtnFocusPointSub),
          static_cast<QWidget*>(ui.m_pBtnApertureAdd), static_cast<QWidget*>(ui.m_pBtnApertureSub)})
        pButton->installEventFilter(this);

    // The close button is answered by ClosePanel, which has to switch off 3D positioning and
    // release the targets as well as hide the window.
    SetAutoClose(false);
    connect(this, &CBaseDialog::ClickedCloseBtnSig, this, &CPTZControlWnd::OnClickedCloseBtn);

    if (iMode == CPTZTarget::MODE_TVWALL)
    {
        // The page is chosen by position, so changing the order of the tabs in the form changes
        // which page wall mode loses.
        ui.m_pTabWidget->removeTab(2);
        ui.m_pBtn3D->hide();
    }
}

CPTZControlWnd::~CPTZControlWnd()
{
    // Sent while m_pTarget still exists; without it a camera that is moving when the panel is
    // destroyed would get no stop from here. Unregistering then takes this pointer out of the
    // manager before it becomes invalid.
    StopHeldCommand();
    Mgr().Unregister(this);
}

// ---- binding -------------------------------------------------------------------------------------

bool CPTZControlWnd::SetCurrentPreview(CBasePreview* pPreview)
{
    // Stays empty when there is no preview or it isn't running, and the code below then unbinds
    // the panel from its camera.
    CHandle<CStream> hStream;
    if (pPreview && pPreview->IsPreviewing())
    {
        hStream = pPreview->GetStream();
        // Binding the same preview and stream again changes nothing, so a held movement, the open
        // tab and 3D positioning are left alone.
        if (pPreview == m_pCurrentPreview && hStream == m_pTarget->GetStream())
            return true;
        if (hStream.IsEmpty() && m_pTarget->GetStream().IsEmpty() && pPreview == m_pCurrentPreview)
            return true;
        // The right is checked only for a real stream. A running preview with an empty stream
        // leaves the controls enabled or disabled as they were.
        if (!hStream.IsEmpty())
            SetControlsEnabled(g_CheckStreamPermission(RIGHT_PTZ_CONTROL, hStream, this, 0));
        // Not reset when the panel is unbound. Binding the same preview again still works, because
        // its stream then differs from the target's empty one and the early return above doesn't
        // apply.
        m_pCurrentPreview = pPreview;
    }
    else
        SetControlsEnabled(false);

    // The stop and the end of 3D positioning must come before SetStream: both act on m_pTarget,
    // and afterwards the stop would go to the new camera while the old one kept moving.
    StopHeldCommand();
    m_pTarget->Set3DPositionOn(false);
    Mgr().NotifyChannelPanels(this, KIND_3D, -1);
    m_pUi->m_pTabWidget->setCurrentIndex(0);
    // Registration, tables and buttons are renewed only when SetStream returns true. The old
    // registration is dropped first, and a panel left with an empty stream isn't registered again
    // but shows default tables.
    if (m_pTarget->SetStream(hStream))
    {
        Mgr().Unregister(this);
        if (m_pTarget->GetStream().IsEmpty())
            emit SetDefaultTableSig();
        else
        {
            Mgr().Register(this);
            emit UpdateTableSig();
        }
        emit UpdateBtnsStateSig();
    }
    return true;
}

void CPTZControlWnd::SetWallTarget(CTvwallPTZControl* pWallTarget)
{
    // A null target skips the permission check and leaves the enabled state as it is; the call
    // then only serves to unbind.
    if (pWallTarget)
        SetControlsEnabled(
            g_CheckStreamPermission(RIGHT_PTZ_CONTROL, pWallTarget->GetStream(), this, NOTIFY_SHOW));
    m_pUi->m_pTabWidget->setCurrentIndex(0);
    // On false neither the registration nor the tables are touched, though the first tab has
    // already been selected.
    if (!m_pTarget->SetWallTarget(pWallTarget))
        return;
    Mgr().Unregister(this);
    if (m_pTarget->GetWallTarget())
    {
        Mgr().Register(this);
        emit UpdateTableSig();
    }
    else
        emit SetDefaultTableSig();
    OnUpdateBtnsState();
}

void CPTZControlWnd::Set3DButtonVisible(bool bVisible)
{
    m_pUi->m_pBtn3D->setVisible(bVisible);
}

CHandle<CStream> CPTZControlWnd::GetStream() const
{
    return m_pTarget->GetStream();
}

CHandle<CChannel> CPTZControlWnd::GetChannelHandle() const
{
    return m_pTarget->GetChannel();
}

void CPTZControlWnd::ShowCruiseTab(bool bShow)
{
    m_pUi->m_pTabWidget->setTabVisible(m_pUi->m_pTabWidget->indexOf(m_pUi->m_pTabCruise), bShow);
}

// The order matters. The 3D signal goes out while a target is still bound, since OnClickBtn3D does
// nothing without one. Hiding then runs hideEvent, which stops a held movement on the camera it
// was started on. Only after that are the preview and the wall target released.
void CPTZControlWnd::ClosePanel()
{
    if (m_pTarget->Is3DPositionOn())
        emit SignalPTZWndClosed();
    hide();
    SetCurrentPreview(nullptr);
    SetWallTarget(nullptr);
}

void CPTZControlWnd::OnClickedCloseBtn()
{
    ClosePanel();
}

void CPTZControlWnd::SetControlsEnabled(bool bEnabled)
{
    // A held movement is stopped before the frame is disabled: ButtonCommand ignores disabled
    // buttons, so the later release of the mouse would no longer send the stop.
    if (!bEnabled)
    {
        StopHeldCommand();
        m_pUi->m_pTabWidget->setCurrentIndex(0);
    }
    m_pUi->m_pContentFrame->setEnabled(bEnabled);
}

bool CPTZControlWnd::IsControlsEnabled() const
{
    return m_pUi->m_pContentFrame->isEnabled();
}

// ---- commands ------------------------------------------------------------------------------------

bool CPTZControlWnd::ExecuteCommand(int iCommand, int iStop, int iSpeed)
{
    // The entry point for callers that have a command number rather than a button. Light, wiper
    // and auto pan are toggles that ignore iStop, so calling once for the press and once for the
    // release would switch them twice.
    switch (iCommand)
    {
    case QDR_PTZ_LIGHT_POWER:
        return ToggleLight();
    case QDR_PTZ_WIPER_POWER:
        return ToggleWiper();
    case QDR_PTZ_AUTO_PAN:
        return ToggleAutoScan();
    // For this command iStop carries the preset number, not a stop flag.
    case QDR_PTZ_GOTO_PRESET:
        return GotoPreset(iStop);
    default:
        break;
    }
    // Other commands are refused with false and never reach the target.
    if (!IsMoveCommand(iCommand))
        return false;
    // A speed of 0 or less means the slider's current value; the key handlers pass 0 for this
    // reason.
    return MoveCommand(iCommand, iStop, iSpeed <= 0 ? m_pUi->m_pSliderSpeed->value() : iSpeed);
}

bool CPTZControlWnd::SelZoomIn(const QDR_POINT_FRAME& frame)
{
    return m_pTarget->SelZoomIn(frame);
}

// Starts a movement when iStop is 0 and ends it otherwise. Only one command is remembered as held,
// the last one that was started successfully.
bool CPTZControlWnd::MoveCommand(int iCommand, int iStop, int iSpeed)
{
    if (!IsMoveCommand(iCommand))
        return false;
    if (iStop)
    {
        // Only the stop of the remembered command clears it. If Left is pressed, then Up, and Left
        // is released, Up stays remembered and StopHeldCommand can still end it. It is cleared
        // before the stop is sent, so a refused stop isn't repeated later.
        if (m_iHeldCommand == iCommand)
            m_iHeldCommand = 0;
        return m_pTarget->Control(iCommand, 1, iSpeed);
    }
    // A refused start leaves the held command and the running actions as they were.
    if (!m_pTarget->Control(iCommand, 0, iSpeed))
        return false;
    m_iHeldCommand = iCommand;
    // A manual movement takes over from auto scan and a running pattern, so both are marked as
    // ended. 3D positioning stays on.
    StopRunningActions(true, true, false);
    return true;
}

// The common way out for whatever can cut a movement short: hiding, losing focus, disabling,
// rebinding and destruction. It may be called at any time, since 0 means that nothing is held.
void CPTZControlWnd::StopHeldCommand()
{
    if (m_iHeldCommand)
        MoveCommand(m_iHeldCommand, 1, m_pUi->m_pSliderSpeed->value());
    m_iHeldCommand = 0;
}

// Returns -1 both for a widget outside the table and for a disabled button, so the event filter
// needs a single test for a usable command.
int CPTZControlWnd::ButtonCommand(QObject* pButton) const
{
    const Ui::CPTZControlClass& ui = *m_pUi;
    const std::pair<QWidget*, int> table[] = {
        {ui.m_pBtnLeftUp, QDR_PTZ_UP_LEFT},           {ui.m_pBtnUp, QDR_PTZ_TILT_UP},
        {ui.m_pBtnRightUp, QDR_PTZ_UP_RIGHT},         {ui.m_pBtnLeft, QDR_PTZ_PAN_LEFT},
        {ui.m_pBtnRight, QDR_PTZ_PAN_RIGHT},          {ui.m_pBtnLeftDown, QDR_PTZ_DOWN_LEFT},
        {ui.m_pBtnDown, QDR_PTZ_TILT_DOWN},           {ui.m_pBtnRightDown, QDR_PTZ_DOWN_RIGHT},
        {ui.m_pBtnFocusDistanceAdd, QDR_PTZ_ZOOM_IN}, {ui.m_pBtnFocusDistanceSub, QDR_PTZ_ZOOM_OUT},
        {ui.m_pBtnFocusPointAdd, QDR_PTZ_FOCUS_NEAR}, {ui.m_pBtnFocusPointSub, QDR_PTZ_FOCUS_FAR},
        {ui.m_pBtnApertureAdd, QDR_PTZ_IRIS_OPEN},    {ui.m_pBtnApertureSub, QDR_PTZ_IRIS_CLOSE}};
    for (const auto& [pWidget, iCommand] : table)
        if (pWidget == pButton)
            return pWidget->isEnabled() ? iCommand : -1;
    return -1;
}

bool CPTZControlWnd::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // Without a target the press is ignored here, but the event is still passed on below, so the
    // button behaves normally.
    if (m_pTarget->HasTarget() &&
        (pEvent->type() == QEvent::MouseButtonPress || pEvent->type() == QEvent::MouseButtonRelease))
    {
        const int iCommand = ButtonCommand(pWatched);
        // Press sends 0 for start and release sends 1 for stop. Other mouse buttons neither start
        // a movement nor end one begun with the left button.
        if (iCommand > 0 && static_cast<QMouseEvent*>(pEvent)->button() == Qt::LeftButton)
            MoveCommand(iCommand, pEvent->type() == QEvent::MouseButtonPress ? 0 : 1,
                        m_pUi->m_pSliderSpeed->value());
    }
    return QDialog::eventFilter(pWatched, pEvent);
}

void CPTZControlWnd::keyPressEvent(QKeyEvent* pEvent)
{
    // KeyCommand returns 0 for keys that don't move the camera; those go to
    // KeyPressClosingOnEscape at the end.
    if (const int iCommand = KeyCommand(pEvent->key()))
    {
        // A held key repeats its press events. Only the first one starts the movement, otherwise
        // the camera would be sent a start on each repeat.
        if (pEvent->isAutoRepeat())
            return;
        qDebug() << "==tib== CPTZControlWnd::keyPressEvent PTZControl " << iCommand;
        ExecuteCommand(iCommand, 0, 0);
        QDialog::keyPressEvent(pEvent);
        return;
    }
    KeyPressClosingOnEscape(pEvent);
}

void CPTZControlWnd::keyReleaseEvent(QKeyEvent* pEvent)
{
    if (const int iCommand = KeyCommand(pEvent->key()))
    {
        // Auto-repeat also produces release events while the key is still down; acting on them
        // would stop the movement too early.
        if (pEvent->isAutoRepeat())
            return;
        qDebug() << "==tib== CPTZControlWnd::keyReleaseEvent PTZControl " << iCommand;
        ExecuteCommand(iCommand, 1, 0);
    }
    QWidget::keyReleaseEvent(pEvent);
}

void CPTZControlWnd::hideEvent(QHideEvent* pEvent)
{
    // Once the window is hidden, the release of the button or key may not arrive here, so the
    // movement is ended now.
    StopHeldCommand();
    CBaseDialog::hideEvent(pEvent);
}

void CPTZControlWnd::changeEvent(QEvent* pEvent)
{
    // When another window becomes active, the key release goes there. Without this stop the camera
    // would keep moving after an arrow key was let go.
    if (pEvent->type() == QEvent::ActivationChange && !isActiveWindow())
        StopHeldCommand();
    CBaseDialog::changeEvent(pEvent);
}

// ---- action buttons ------------------------------------------------------------------------------

void CPTZControlWnd::NotifyKind(int iKind)
{
    // The last argument is a preset number, which only KIND_PRESET needs; -1 stands for none.
    Mgr().NotifyChannelPanels(this, iKind, -1);
}

// Sends start or stop depending on the state in m_pTarget and flips that state only after the
// command was accepted. On failure it returns false and the button keeps its look.
bool CPTZControlWnd::ToggleAutoScan()
{
    const int iSpeed = m_pUi->m_pSliderSpeed->value();
    if (m_pTarget->IsAutoScanOn())
    {
        if (!m_pTarget->Control(QDR_PTZ_AUTO_PAN, 1, iSpeed))
            return false;
        m_pTarget->SetAutoScanOn(false, iSpeed);
        NotifyKind(KIND_AUTO_SCAN);
        return true;
    }
    if (!m_pTarget->Control(QDR_PTZ_AUTO_PAN, 0, iSpeed))
        return false;
    m_pTarget->SetAutoScanOn(true, iSpeed);
    NotifyKind(KIND_AUTO_SCAN);
    // The first flag is false because true would at once clear the auto-scan state that was set
    // two lines above.
    StopRunningActions(false, true, false);
    return true;
}

void CPTZControlWnd::OnAutoTurn()
{
    if (m_pTarget->HasTarget())
        ToggleAutoScan();
}

void CPTZControlWnd::OnClickBtn3D()
{
    if (!m_pTarget->HasTarget())
        return;
    // Sends no camera command itself: it flips the state and announces it, and emits
    // SignalOpen3DPos only when switching on.
    const bool bOn = !m_pTarget->Is3DPositionOn();
    m_pTarget->Set3DPositionOn(bOn);
    NotifyKind(KIND_3D);
    if (bOn)
        emit SignalOpen3DPos();
}

// Shared by light and wiper. bOn is the state before the click: with the light on, the command
// goes out with 1 to stop it and the setter then gets false; with it off, 0 is sent and the setter
// gets true.
bool CPTZControlWnd::ToggleSwitch(int iCommand, int iKind, bool bOn, bool (CPTZTarget::*pSetter)(bool))
{
    // A wall window that shows nothing has no camera to switch.
    if (!m_pTarget->IsDecoding())
        return false;
    // A refused command returns before the setter, so the stored state doesn't run ahead of the
    // camera.
    if (!m_pTarget->Control(iCommand, bOn ? 1 : 0, m_pUi->m_pSliderSpeed->value()))
        return false;
    (m_pTarget.get()->*pSetter)(!bOn);
    NotifyKind(iKind);
    return true;
}

bool CPTZControlWnd::ToggleLight()
{
    return ToggleSwitch(QDR_PTZ_LIGHT_POWER, KIND_LIGHT, m_pTarget->IsLightOn(), &CPTZTarget::SetLightOn);
}

bool CPTZControlWnd::ToggleWiper()
{
    return ToggleSwitch(QDR_PTZ_WIPER_POWER, KIND_WIPER, m_pTarget->IsWiperOn(), &CPTZTarget::SetWiperOn);
}

void CPTZControlWnd::OnClickBtnLight()
{
    if (m_pTarget->HasTarget())
        ToggleLight();
}

void CPTZControlWnd::OnClickBtnWiper()
{
    if (m_pTarget->HasTarget())
        ToggleWiper();
}

void CPTZControlWnd::ShowLensFailure(const QString& strText)
{
    // The error carries two 32-bit codes in one value, the first in the upper half. For example
    // 0x0000000300000007 is passed on as 3 and 7.
    const uint64_t u64Error = m_pTarget->GetLastError();
    CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
        CBusinessInterfaceMgr::GetErrorInformation(static_cast<uint32_t>(u64Error >> 32),
                                                   static_cast<uint32_t>(u64Error), QString(), strText),
        this, false);
}

void CPTZControlWnd::ClickBtnOneKeyFocus()
{
    // The conditions are evaluated from left to right, so the focus command is sent only with a
    // target and a channel. Without them the click does nothing and shows no message; only a
    // failed command does.
    if (m_pTarget->HasTarget() && !m_pTarget->GetChannel().IsEmpty() && !m_pTarget->FocusOnePush())
        ShowLensFailure(tr("Onekey focus failed."));
}

void CPTZControlWnd::ClickBtnResetPosition()
{
    if (m_pTarget->HasTarget() && !m_pTarget->GetChannel().IsEmpty() && !m_pTarget->ResetLens())
        ShowLensFailure(tr("Reset length failed."));
}

// Brings the recorded states and the buttons into line after another action has taken over. It
// sends no stop to the camera. Each flag selects one action, and callers pass false for the action
// they have just started or want to keep.
void CPTZControlWnd::StopRunningActions(bool bAutoScan, bool bPattern, bool bPos3D)
{
    if (!m_pTarget->HasTarget())
        return;
    if (bAutoScan && m_pTarget->IsAutoScanOn())
    {
        m_pTarget->SetAutoScanOn(false);
        NotifyKind(KIND_AUTO_SCAN);
    }
    if (bPattern && m_pTarget->IsPatternRunning())
    {
        m_pTarget->SetPatternRunning(false);
        UpdatePatternButtons();
    }
    if (bPos3D && m_pTarget->Is3DPositionOn())
    {
        m_pTarget->Set3DPositionOn(false);
        NotifyKind(KIND_3D);
    }
}

void CPTZControlWnd::SetActiveLook(QWidget* pButton, bool bActive)
{
    SetStyleState(pButton, ACTIVE_PROPERTY, bActive);
}

// Redraws one kind of control from the state in m_pTarget and sends nothing, so it can be repeated
// without affecting the camera. iNumber matters only for presets.
void CPTZControlWnd::RefreshActionState(int iKind, int iNumber)
{
    Ui::CPTZControlClass& ui = *m_pUi;
    switch (iKind)
    {
    case KIND_3D:
        SetActiveLook(ui.m_pBtn3D, m_pTarget->Is3DPositionOn());
        break;
    case KIND_AUTO_SCAN:
        SetActiveLook(ui.m_pBtnMiddle, m_pTarget->IsAutoScanOn());
        break;
    case KIND_LIGHT:
    case KIND_WIPER:
    {
        const bool bLight = iKind == KIND_LIGHT;
        QPushButton* pButton = bLight ? ui.m_pBtnLight : ui.m_pBtnWiper;
        QTimer* pTimer = bLight ? m_pLightTimer : m_pWiperTimer;
        if (bLight ? m_pTarget->IsLightOn() : m_pTarget->IsWiperOn())
        {
            // The checkable flag serves as the blink phase. It starts false with the lit icon; the
            // first tick after 500 ms sets it to true and shows the dark icon, the second sets it
            // back to false and shows the lit one.
            pButton->setCheckable(false);
            pButton->setIcon(QIcon(QString::fromLatin1(bLight ? ICON_LIGHT : ICON_WIPER)));
            pTimer->start(BLINK_MS);
        }
        else
        {
            // The timer stops before the icon is set, so no further tick can turn the lit icon
            // back on.
            pTimer->stop();
            pButton->setIcon(QIcon(QString::fromLatin1(bLight ? ICON_LIGHT_OFF : ICON_WIPER_OFF)));
        }
        break;
    }
    case KIND_PRESET:
        // The range check keeps the row iNumber - 1 inside the table: preset 1 is row 0 and preset
        // 255 is row 254.
        if (iNumber >= 1 && iNumber <= PRESET_COUNT && !GetChannelHandle().IsEmpty())
        {
            ui.m_pTreeViewPreset->SetItemText(iNumber - 1, 1, PresetDisplayName(iNumber));
            // Patrol rows copy their names from the preset table, so they are rebuilt after the
            // new name is in place. If another tab is open, OnTabChanged does this when the cruise
            // tab is next shown.
            if (ui.m_pTabWidget->currentWidget() == ui.m_pTabCruise)
                RefreshPatrolTable();
        }
        break;
    default:
        break;
    }
}

void CPTZControlWnd::OnUpdateBtnsState()
{
    // Presets are left out because they concern a table row, not a button state.
    for (int iKind : {KIND_AUTO_SCAN, KIND_3D, KIND_LIGHT, KIND_WIPER})
        RefreshActionState(iKind, -1);
    UpdatePatternButtons();
}

void CPTZControlWnd::OnUpdateLightIcon()
{
    QPushButton* pButton = m_pUi->m_pBtnLight;
    // The phase before this tick decides the icon: true means that the dark icon was showing, so
    // the lit one is next.
    const bool bWasCheckable = pButton->isCheckable();
    pButton->setCheckable(!bWasCheckable);
    pButton->setIcon(QIcon(QString::fromLatin1(bWasCheckable ? ICON_LIGHT : ICON_LIGHT_OFF)));
}

void CPTZControlWnd::OnUpdateWiperIcon()
{
    QPushButton* pButton = m_pUi->m_pBtnWiper;
    // Same blink phase as for the light, kept in the wiper button's own flag so that the two blink
    // independently.
    const bool bWasCheckable = pButton->isCheckable();
    pButton->setCheckable(!bWasCheckable);
    pButton->setIcon(QIcon(QString::fromLatin1(bWasCheckable ? ICON_WIPER : ICON_WIPER_OFF)));
}

// ---- tables --------------------------------------------------------------------------------------

void CPTZControlWnd::InitTables()
{
    Ui::CPTZControlClass& ui = *m_pUi;
    CTableView* pPreset = ui.m_pTreeViewPreset;
    pPreset->SetColumnCount(2);
    pPreset->SetHeaderLabels({tr("No."), tr("Name")});
    pPreset->setColumnWidth(0, 30);
    // Rows are created once here and later only get new texts. Numbers are padded to two digits: 7
    // shows as 07, 100 as 100.
    for (int i = 0; i < PRESET_COUNT; ++i)
    {
        const int iRow = pPreset->AppendRow();
        pPreset->SetItemText(iRow, 0, QString::asprintf("%02d", i + 1));
        pPreset->SetItemText(iRow, 1, tr("Preset ") + QString::number(i + 1));
    }
    // Selecting the first row gives the preset buttons a valid current index from the start.
    pPreset->setCurrentIndex(pPreset->GetIndex(0, 0));

    // Track 1 sits at combo index 0; CurrentRoute adds the one back.
    for (int i = 1; i <= ROUTE_COUNT; ++i)
        ui.m_pComboPatrol->addItem(tr("Track") + QLatin1Char(' ') + QString::number(i));

    CTableView* pPatrol = ui.m_pTreeViewPatrol;
    // The columns are the add or remove button, the point number, the preset name, the dwell time
    // and the speed. The number cell also carries the preset number as user data.
    pPatrol->SetColumnCount(5);
    const int aiWidths[] = {20, 20, 70, 30, 30};
    for (int i = 0; i < 5; ++i)
        pPatrol->setColumnWidth(i, aiWidths[i]);
    pPatrol->setHeaderHidden(true);
    AppendPatrolAddRow();
}

void CPTZControlWnd::SetButtonToolTips()
{
    Ui::CPTZControlClass& ui = *m_pUi;
    ui.m_pBtnPresetRun->setToolTip(tr("Call Preset"));
    ui.m_pBtnPresetEdit->setToolTip(tr("Add/Modify Preset"));
    ui.m_pBtnPresetRemove->setToolTip(tr("Remove Preset"));
    ui.m_pBtnPatternRun->setToolTip(tr("Call Pattern"));
    ui.m_pBtnPatternStop->setToolTip(tr("Stop Pattern"));
    ui.m_pBtnPatternStart->setToolTip(tr("Start Recording Pattern"));
    ui.m_pBtnPatternEnd->setToolTip(tr("Stop Recording Pattern"));
    ui.m_pBtnPatrolRun->setToolTip(tr("Call Patrol"));
    ui.m_pBtnPatrolStop->setToolTip(tr("Stop Patrol"));
    ui.m_pBtnPatrolEdit->setToolTip(tr("Modify patrol point"));
}

QString CPTZControlWnd::PresetDisplayName(int iPreset) const
{
    // The channel is pinned only for the lookup. When it can't be pinned, or has no name for this
    // preset, the numbered default name is returned, so the table never shows an empty name.
    if (const auto pChannel = GetChannelHandle().TryPin())
    {
        const std::string strName = pChannel->GetPresetName(iPreset);
        if (!strName.empty())
            return LocalToQString(strName.c_str());
    }
    return tr("Preset ") + QString::number(iPreset);
}

void CPTZControlWnd::RefreshPresetTable()
{
    // Without a channel the table keeps its present texts instead of being filled with defaults.
    if (GetChannelHandle().IsEmpty())
        return;
    for (int i = 0; i < PRESET_COUNT; ++i)
    {
        m_pUi->m_pTreeViewPreset->SetItemText(i, 0, QString::asprintf("%02d", i + 1));
        m_pUi->m_pTreeViewPreset->SetItemText(i, 1, PresetDisplayName(i + 1));
    }
}

void CPTZControlWnd::OnUpdateTable()
{
    RefreshPresetTable();
}

void CPTZControlWnd::OnSetTablesDefault()
{
    // Puts the names back to their defaults for a panel without a target. The patrol table is
    // emptied completely, including its add row, which comes back with the next
    // RefreshPatrolTable.
    CTableView* pPreset = m_pUi->m_pTreeViewPreset;
    for (int i = 0; i < PRESET_COUNT; ++i)
        pPreset->SetItemText(i, 1, tr("Preset ") + QString::number(i + 1));
    pPreset->setCurrentIndex(pPreset->GetIndex(0, 0));
    if (m_pUi->m_pTreeViewPatrol->RowCount() > 0)
        m_pUi->m_pTreeViewPatrol->Clear();
}

void CPTZControlWnd::OnTabChanged(int iIndex)
{
    // Switching to the cruise tab reads the route again, so the table shows the current points and
    // preset names.
    if (m_pUi->m_pTabWidget->widget(iIndex) == m_pUi->m_pTabCruise)
        RefreshPatrolTable();
}

// ---- presets -------------------------------------------------------------------------------------

bool CPTZControlWnd::GotoPreset(int iPreset)
{
    // The other states are cleared only when the camera accepts the preset, because a refused call
    // leaves auto scan or a pattern as it was.
    if (!m_pTarget->Preset(QDR_PTZ_GOTO_PRESET, iPreset))
        return false;
    StopRunningActions(true, true, false);
    return true;
}

void CPTZControlWnd::OnClickBtnPresetRun()
{
    const QModelIndex index = m_pUi->m_pTreeViewPreset->currentIndex();
    // Row 0 is preset 1, hence the added one.
    if (m_pTarget->HasTarget() && index.isValid())
        GotoPreset(index.row() + 1);
}

void CPTZControlWnd::OnDoubleClickedPreset(const QModelIndex& index)
{
    if (m_pTarget->HasTarget() && index.isValid())
        GotoPreset(index.row() + 1);
}

void CPTZControlWnd::OnClickBtnPresetEdit()
{
    const QModelIndex index = m_pUi->m_pTreeViewPreset->currentIndex();
    if (!m_pTarget->HasTarget() || !index.isValid())
        return;
    std::string strStored;
    {
        // The block ends the pin before the modal dialog opens, so the channel isn't held for as
        // long as the user takes to type.
        const auto pChannel = GetChannelHandle().TryPin();
        if (!pChannel)
            return;
        strStored = pChannel->GetPresetName(index.row() + 1);
    }
    CInputInfoDlg dialog(this);
    g_MoveBesideWidget(this, &dialog);
    dialog.SetTitle(strStored.empty() ? tr("Add Preset") : tr("Modify Preset"));
    dialog.SetText(LocalToQString(strStored.c_str()));
    // OnSavePresetData runs while exec() is still waiting. It closes the dialog by emitting
    // ClosePresetDlg, and on a duplicate name it returns without doing so, which leaves the dialog
    // open for another try.
    connect(&dialog, &CInputInfoDlg::ClickedOKSig, this, &CPTZControlWnd::OnSavePresetData);
    connect(this, &CPTZControlWnd::ClosePresetDlg, &dialog, &QDialog::accept);
    dialog.exec();
}

void CPTZControlWnd::OnSavePresetData(const QString& strName, const QPoint& ptPos)
{
    CTableView* pPreset = m_pUi->m_pTreeViewPreset;
    // The row is taken from the table's current selection, not handed over by the dialog, and is
    // checked because no selection gives -1.
    const int iRow = pPreset->currentIndex().row();
    if (iRow < 0 || iRow >= PRESET_COUNT)
        return;
    // Compared as it will be stored: cut to the stored field on a character boundary.
    const std::string strStored = KeptText<sizeof(tagPresetData::Name)>(QStringToStdString(strName));
    const QString strKept = LocalToQString(strStored.c_str());
    // Compared with the names as displayed, so the default name of another preset is taken too:
    // naming row 0 "Preset 5" is refused while row 4 still shows it. The row's own name is
    // skipped, so saving it unchanged works.
    for (int i = 0; i < PRESET_COUNT; ++i)
    {
        if (i != iRow && pPreset->GetItemText(i, 1) == strKept)
        {
            CToolTip::ShowText(ptPos, tr("This preset name already exist."));
            return;
        }
    }
    // The camera stores the position first and the name follows only if that worked, so a refused
    // preset doesn't receive a new name.
    if (m_pTarget->Preset(QDR_PTZ_SET_PRESET, iRow + 1))
    {
        g_AddStreamOperationLog(OPLOG_PTZ_CONTROL, GetStream());
        // The table takes the new name only if the channel stored it; otherwise it keeps showing
        // the old one.
        if (const auto pChannel = GetChannelHandle().TryPin();
            pChannel && pChannel->SetPresetName(strStored, iRow + 1))
            pPreset->SetItemText(iRow, 1, strKept);
        StopRunningActions(true, true, false);
        Mgr().NotifyChannelPanels(this, KIND_PRESET, iRow + 1);
    }
    // Reached after success and after a refusal by the camera, so both close the dialog.
    emit ClosePresetDlg();
}

void CPTZControlWnd::OnClickBtnPresetRemove()
{
    const QModelIndex index = m_pUi->m_pTreeViewPreset->currentIndex();
    if (!m_pTarget->HasTarget() || !index.isValid())
        return;
    // Fixed before the question is shown, so the preset that gets deleted is the one selected when
    // the button was clicked.
    const int iPreset = index.row() + 1;
    if (GetChannelHandle().IsEmpty())
        return;
    // Read before the deletion because the failure message names the preset.
    const QString strName = PresetDisplayName(iPreset);
    if (ShowQuestionBox(tr("Information"), tr("Are you sure want to delete?"), this) != QDialog::Accepted)
        return;
    if (!m_pTarget->Preset(QDR_PTZ_CLE_PRESET, iPreset))
    {
        CBusinessInterfaceMgr::Instance()->ShowInformation(tr("Delete preset failed: ") + strName, this);
        return;
    }
    // An empty name makes PresetDisplayName fall back to the numbered default. It is cleared only
    // after the camera has deleted the preset.
    if (const auto pChannel = GetChannelHandle().TryPin())
        pChannel->SetPresetName(std::string(), iPreset);
    StopRunningActions(true, true, false);
    Mgr().NotifyChannelPanels(this, KIND_PRESET, iPreset);
    CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(tr("Delete preset success."), this,
                                                                          false);
}

// ---- patterns ------------------------------------------------------------------------------------

void CPTZControlWnd::UpdatePatternButtons()
{
    // Recording takes precedence over running, so at most one of the two stop buttons is enabled,
    // and start and run are available only when neither is going on.
    Ui::CPTZControlClass& ui = *m_pUi;
    const bool bRecording = m_pTarget->IsPatternRecording();
    const bool bRunning = !bRecording && m_pTarget->IsPatternRunning();
    const bool bIdle = !bRecording && !bRunning;
    ui.m_pBtnPatternEnd->setEnabled(bRecording);
    ui.m_pBtnPatternStop->setEnabled(bRunning);
    ui.m_pBtnPatternStart->setEnabled(bIdle);
    ui.m_pBtnPatternRun->setEnabled(bIdle);
}

void CPTZControlWnd::OnClickBtnPatternStart()
{
    // The state changes only if the camera accepted the record command; otherwise the buttons stay
    // in their idle arrangement.
    if (!m_pTarget->HasTarget() || !m_pTarget->Track(QDR_PTZ_PATTERN_RECORD))
        return;
    m_pTarget->SetPatternRecording(true);
    UpdatePatternButtons();
    StopRunningActions(true, true, false);
}

void CPTZControlWnd::OnClickBtnPatternEnd()
{
    // Ending a recording and stopping a run send the same command. The two handlers differ only in
    // which state they clear.
    if (!m_pTarget->HasTarget() || !m_pTarget->Track(QDR_PTZ_PATTERN_STOP))
        return;
    m_pTarget->SetPatternRecording(false);
    UpdatePatternButtons();
}

void CPTZControlWnd::OnClickBtnPatternRun()
{
    if (!m_pTarget->HasTarget())
        return;
    // Guards the state as well as the button: UpdatePatternButtons disables the run button during
    // recording, and this test covers a call that comes while it is still enabled.
    if (m_pTarget->IsPatternRecording())
    {
        CBusinessInterfaceMgr::Instance()->ShowMessageInfo(tr("Information"),
                                                           tr("Please stop recording pattern!"), this);
        return;
    }
    if (!m_pTarget->Track(QDR_PTZ_PATTERN_RUN))
        return;
    m_pTarget->SetPatternRunning(true);
    UpdatePatternButtons();
    // The pattern flag is false here because true would clear the running state that was just set.
    // Only auto scan is marked as ended.
    StopRunningActions(true, false, false);
}

void CPTZControlWnd::OnStopRunPattern()
{
    // A refused stop leaves the pattern marked as running, so the stop button stays enabled and
    // can be used again.
    if (!m_pTarget->HasTarget() || !m_pTarget->Track(QDR_PTZ_PATTERN_STOP))
        return;
    m_pTarget->SetPatternRunning(false);
    UpdatePatternButtons();
}

// ---- patrols -------------------------------------------------------------------------------------

int CPTZControlWnd::CurrentRoute() const
{
    // Routes count from 1 to 16 while the combo index starts at 0. With no selection the index is
    // -1 and the result 0.
    return m_pUi->m_pComboPatrol->currentIndex() + 1;
}

void CPTZControlWnd::OnChangePatrolRoute(int)
{
    RefreshPatrolTable();
}

void CPTZControlWnd::OnClickBtnPatrolRun()
{
    if (!m_pTarget->HasTarget())
        return;
    // The other actions are marked as ended before the command is sent and whatever its result,
    // unlike in OnClickBtnPatrolStop, which waits for success.
    StopRunningActions(true, true, false);
    m_pTarget->Cruise(QDR_PTZ_RUN_SEQ, static_cast<uint8_t>(CurrentRoute()), 0, 0);
}

void CPTZControlWnd::OnClickBtnPatrolStop()
{
    if (m_pTarget->HasTarget() &&
        m_pTarget->Cruise(QDR_PTZ_STOP_SEQ, static_cast<uint8_t>(CurrentRoute()), 0, 0))
        StopRunningActions(true, true, false);
}

void CPTZControlWnd::AppendPatrolAddRow()
{
    // Keeps the rule that the last row is the add row. OnPatrolTableClicked tells adding from
    // removing by this position alone, so it must be appended after the last point.
    CTableView* pPatrol = m_pUi->m_pTreeViewPatrol;
    const int iRow = pPatrol->AppendRow();
    pPatrol->SetItemButton(iRow, 0, QString(), QIcon(QString::fromLatin1(ICON_ADD)));
}

// Fills the cells of a row that already exists and leaves the button in column 0 to the caller.
// The time gets an "s" for display, which ModifyPatrolPoint strips again.
void CPTZControlWnd::SetPatrolRow(int iRow, int iPreset, const QString& strName, const QString& strTime,
                                  const QString& strSpeed)
{
    CTableView* pPatrol = m_pUi->m_pTreeViewPatrol;
    pPatrol->SetItemText(iRow, 1, QString::number(iRow + 1));
    pPatrol->SetItemData(iRow, 1, iPreset, Qt::UserRole);
    pPatrol->SetItemText(iRow, 2, strName);
    pPatrol->SetItemText(iRow, 3, strTime + QStringLiteral("s"));
    pPatrol->SetItemText(iRow, 4, strSpeed);
}

void CPTZControlWnd::RefreshPatrolTable()
{
    CTableView* pPatrol = m_pUi->m_pTreeViewPatrol;
    // The table is rebuilt from the camera's answer each time, so rows are never patched into an
    // outdated list.
    pPatrol->Clear();
    QDR_CRUISE_RET route;
    // Zeroed because a preset of 0 marks the end of the list; entries that the query doesn't fill
    // then end the loop below.
    std::memset(&route, 0, sizeof(route));
    if (m_pTarget->GetCruise(CurrentRoute(), route))
    {
        int iCount = 0;
        // Stops at the first entry with preset 0 or after 32 points. Presets 5, 9, 0 give two
        // rows, whatever follows. The bound is tested first so that the array isn't read past that
        // limit.
        for (; iCount < MAX_PATROL_POINTS && route.points[iCount].preset != 0; ++iCount)
        {
            const QDR_CRUISE_POINT& point = route.points[iCount];
            const int iRow = pPatrol->AppendRow();
            // The name comes from the preset table, where preset 5 is row 4.
            SetPatrolRow(iRow, point.preset, m_pUi->m_pTreeViewPreset->GetItemText(point.preset - 1, 1),
                         QString::number(point.dwell), QString::number(point.speed));
        }
        // Only the last point gets a remove button, matching RemovePatrolPoint, which takes points
        // off the end only.
        if (iCount > 0)
            pPatrol->SetItemButton(iCount - 1, 0, QString(), QIcon(QString::fromLatin1(ICON_REMOVE)));
    }
    // Added also when the route is empty or couldn't be read, so there is always a row to add a
    // point from.
    AppendPatrolAddRow();
    pPatrol->setCurrentIndex(pPatrol->GetIndex(0, 0));
    pPatrol->viewport()->update();
}

void CPTZControlWnd::OnPatrolTableClicked(const QModelIndex& index)
{
    if (!m_pTarget->HasTarget() || !index.isValid())
        return;
    // With three points the table has four rows: a click in row 3 adds a point, any other goes to
    // RemovePatrolPoint, which accepts only row 2.
    if (m_pUi->m_pTreeViewPatrol->RowCount() == index.row() + 1)
        AddPatrolPoint(index.row());
    else
        RemovePatrolPoint(index.row());
}

void CPTZControlWnd::OnDoubleClickedPatrol(const QModelIndex& index)
{
    OpenPatrolPoint(index);
}

void CPTZControlWnd::OnClickBtnPatrolEdit()
{
    OpenPatrolPoint(m_pUi->m_pTreeViewPatrol->currentIndex());
}

void CPTZControlWnd::OpenPatrolPoint(const QModelIndex& index)
{
    // The add row is excluded because it holds no point: with four rows, row 3 gives 3 + 1 >= 4
    // and returns.
    if (!m_pTarget->HasTarget() || !index.isValid() ||
        index.row() + 1 >= m_pUi->m_pTreeViewPatrol->RowCount())
        return;
    ModifyPatrolPoint(index.row());
}

void CPTZControlWnd::PreparePatrolPointForm(Ui::CPTZAddPatrolPath& form)
{
    // The combo shares the preset table's model, so its index is the preset's row, and
    // ReadPatrolPointForm gets the preset number by adding one.
    form.m_pComboPreset->setModel(m_pUi->m_pTreeViewPreset->model());
    form.m_pComboPreset->setModelColumn(1);
    form.m_pEditTime->setToolTip(tr("Patrol time ranges from 1 to 30."));
    form.m_pEditSpeed->setToolTip(tr("Patrol speed ranges from 1 to 40."));
    form.m_pEditTime->setFocus();
}

void CPTZControlWnd::ReadPatrolPointForm(Ui::CPTZAddPatrolPath& form, int& iPreset, int& iTime, int& iSpeed,
                                         QString& strName) const
{
    // A value of -1 means that nothing was entered. Reading stops at the first empty field, so an
    // empty time also leaves the speed at -1, and callers must test the time first to show the
    // right message.
    iPreset = iTime = iSpeed = -1;
    strName.clear();
    if (form.m_pEditTime->text().isEmpty())
        return;
    iTime = form.m_pEditTime->value();
    if (form.m_pEditSpeed->text().isEmpty())
        return;
    iSpeed = form.m_pEditSpeed->value();
    strName = form.m_pComboPreset->currentText();
    iPreset = form.m_pComboPreset->currentIndex() + 1;
}

// Sends the preset, the dwell time and the speed as three commands in that order. The first
// refusal ends the chain with false, and values already accepted are not taken back.
bool CPTZControlWnd::SetPatrolPointValues(int iRoute, int iPoint, int iPreset, int iTime, int iSpeed)
{
    const auto byRoute = static_cast<uint8_t>(iRoute);
    const auto byPoint = static_cast<uint8_t>(iPoint);
    return m_pTarget->Cruise(QDR_PTZ_FILL_PRE_SEQ, byRoute, byPoint, static_cast<uint16_t>(iPreset)) &&
           m_pTarget->Cruise(QDR_PTZ_SET_SEQ_DWELL, byRoute, byPoint, static_cast<uint16_t>(iTime)) &&
           m_pTarget->Cruise(QDR_PTZ_SET_SEQ_SPEED, byRoute, byPoint, static_cast<uint16_t>(iSpeed));
}

namespace
{

// The patrol-point dialog: the form in a base dialog, shown until accepted with both values or
// cancelled.
class CPatrolPointDialog
{
public:
    CPatrolPointDialog(QWidget* pParent, const QString& strTitle) : m_dialog(pParent)
    {
        // The form widget is a child of the dialog and is destroyed with it; m_form only refers to
        // its widgets.
        auto* pForm = new QWidget(&m_dialog);
        m_form.setupUi(pForm);
        m_dialog.SetContentWidget(pForm);
        m_dialog.SetTitle(strTitle);
        m_dialog.SetCloseBtnVisible(true);
        m_dialog.resize(300, 225);
    }
    Ui::CPTZAddPatrolPath& Form() { return m_form; }
    // Can be called repeatedly on the same object. The entered values remain in the form, so after
    // a message the user continues where they left off.
    bool Run() { return m_dialog.exec() == QDialog::Accepted; }

private:
    CBaseDialog m_dialog;
    Ui::CPTZAddPatrolPath m_form;
};

} // namespace

void CPTZControlWnd::AddPatrolPoint(int iRow)
{
    CTableView* pPatrol = m_pUi->m_pTreeViewPatrol;
    // The add row isn't a point, so 33 rows mean that all 32 points are in use.
    if (pPatrol->RowCount() - 1 >= MAX_PATROL_POINTS)
    {
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
            QObject::tr("The total patrol path number has already achieved maximum."), this, false);
        return;
    }
    CPatrolPointDialog dialog(this, tr("Add patrol point"));
    PreparePatrolPointForm(dialog.Form());
    int iPreset = -1, iTime = -1, iSpeed = -1;
    QString strName;
    // Shows the dialog again until both fields are filled in. Cancelling returns before anything
    // is sent to the camera.
    for (;;)
    {
        if (!dialog.Run())
            return;
        ReadPatrolPointForm(dialog.Form(), iPreset, iTime, iSpeed, strName);
        if (iTime < 0)
            CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(tr("Time can't be empty."),
                                                                                  this, false);
        else if (iSpeed < 0)
            CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(tr("Speed can't be empty."),
                                                                                  this, false);
        else
            break;
    }
    const int iRoute = CurrentRoute();
    const auto byRoute = static_cast<uint8_t>(iRoute);
    // iRow is the row of the add button, which is also the number of existing points. With three
    // points it is 3, and the new point becomes number 4.
    const auto byPoint = static_cast<uint8_t>(iRow + 1);
    // A new point is wrapped in a begin and an end command with its three values in between. The
    // table is changed only after the values were accepted.
    if (!m_pTarget->Cruise(QDR_PTZ_SEQ_POINT_BEGIN, byRoute, byPoint, static_cast<uint16_t>(iPreset)))
        return;
    if (!SetPatrolPointValues(iRoute, iRow + 1, iPreset, iTime, iSpeed))
        return;
    m_pTarget->Cruise(QDR_PTZ_SEQ_POINT_END, byRoute, byPoint, static_cast<uint16_t>(iPreset));
    // The remove button moves to the new last point, so the one on the previous row is taken away.
    // The first point has no previous row.
    if (iRow > 0)
        pPatrol->SetItemButtonFlag(iRow - 1, 0, false);
    // The old add row turns into the row of the new point, and a fresh add row is appended after
    // it.
    pPatrol->SetItemButton(iRow, 0, QString(), QIcon(QString::fromLatin1(ICON_REMOVE)));
    SetPatrolRow(iRow, iPreset, strName, dialog.Form().m_pEditTime->text(),
                 dialog.Form().m_pEditSpeed->text());
    AppendPatrolAddRow();
    StopRunningActions(true, true, false);
}

void CPTZControlWnd::RemovePatrolPoint(int iRow)
{
    CTableView* pPatrol = m_pUi->m_pTreeViewPatrol;
    // Accepts only the last point, which has exactly the add row after it: with three points the
    // table has four rows and only row 2 passes.
    if (iRow < 0 || pPatrol->RowCount() != iRow + 2)
        return;
    m_pTarget->Cruise(QDR_PTZ_CLE_PRE_SEQ, static_cast<uint8_t>(CurrentRoute()),
                      static_cast<uint8_t>(iRow + 1), 1);
    // The table shows what the camera holds now, also when it refused.
    RefreshPatrolTable();
    StopRunningActions(true, true, false);
}

void CPTZControlWnd::ModifyPatrolPoint(int iRow)
{
    CTableView* pPatrol = m_pUi->m_pTreeViewPatrol;
    CPatrolPointDialog dialog(this, tr("Modify patrol point"));
    Ui::CPTZAddPatrolPath& form = dialog.Form();
    PreparePatrolPointForm(form);
    // The combo lists presets by name, so the row's present preset is found by its exact text. If
    // that name is no longer listed, the combo keeps its current entry.
    const int iFound = form.m_pComboPreset->findText(pPatrol->GetItemText(iRow, 2),
                                                     Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (iFound >= 0)
        form.m_pComboPreset->setCurrentIndex(iFound);
    // The cell holds the time with its unit: "15s" becomes 15.
    form.m_pEditTime->setValue(pPatrol->GetItemText(iRow, 3).remove(QLatin1Char('s')).toInt());
    form.m_pEditSpeed->setValue(pPatrol->GetItemText(iRow, 4).toInt());
    // Each incomplete entry opens the dialog again with its values kept. The first complete one is
    // sent and ends the loop, even if the camera refuses it; the row is then left unchanged.
    while (dialog.Run())
    {
        int iPreset = -1, iTime = -1, iSpeed = -1;
        QString strName;
        ReadPatrolPointForm(form, iPreset, iTime, iSpeed, strName);
        if (iTime < 0)
        {
            CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(tr("Time can't be empty."),
                                                                                  this, false);
            continue;
        }
        if (iSpeed < 0)
        {
            CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(tr("Speed can't be empty."),
                                                                                  this, false);
            continue;
        }
        // Unlike in AddPatrolPoint there are no begin and end commands, because the point already
        // exists and only its values are replaced.
        if (SetPatrolPointValues(CurrentRoute(), iRow + 1, iPreset, iTime, iSpeed))
        {
            SetPatrolRow(iRow, iPreset, strName, form.m_pEditTime->text(), form.m_pEditSpeed->text());
            StopRunningActions(true, true, false);
        }
        break;
    }
}

// Maps the arrow keys to movements. Both key handlers use the result as a condition, so 0 must
// stay reserved for keys that aren't camera commands.
int CPTZControlWnd::KeyCommand(int iKey)
{
    switch (iKey)
    {
    case Qt::Key_Left:
        return QDR_PTZ_PAN_LEFT;
    case Qt::Key_Up:
        return QDR_PTZ_TILT_UP;
    case Qt::Key_Right:
        return QDR_PTZ_PAN_RIGHT;
    case Qt::Key_Down:
        return QDR_PTZ_TILT_DOWN;
    default:
        return 0;
    }
}
