#include "CKBMsgProcThread.h"

#include "CKeyboardMgr.h"
#include "CKeyboardTarget.h"
#include "ILiveViewHost.h"

#include "Public/CCustomEvent.h"
#include "Public/HandOff.h"

namespace
{
constexpr int ACTION_RELEASE = 3041;
constexpr int ACTION_MODE_KEY = 3044;
constexpr int ACTION_PRESET = 5000;
constexpr int ACTION_BUTTON_DOWN = 2012;
constexpr int MODE_BUTTON = 12;
constexpr int COMMAND_GOTO_PRESET = 39;

// 0 up, 1 down, 2 previous, 3 next for the direction keys and the stick; -1 for the rest.
int DirectionOf(int iAction)
{
    if (iAction >= 3021 && iAction <= 3024)
        return iAction - 3021;
    if (iAction >= 4021 && iAction <= 4024)
        return iAction - 4021;
    return -1;
}
} // namespace

CKBMsgProcThread::CKBMsgProcThread(QObject* pParent) : QObject(pParent) {}

int CKBMsgProcThread::CommandOf(int iAction)
{
    if (iAction == 3002 || iAction == 3003)
        return iAction - 3000;
    if ((iAction >= 3011 && iAction <= 3016) || (iAction >= 3021 && iAction <= 3029))
        return iAction - 3000;
    if (iAction == 3052)
        return 29;
    if (iAction >= 4021 && iAction <= 4024)
        return iAction - 4000;
    if (iAction == ACTION_PRESET)
        return COMMAND_GOTO_PRESET;
    return -1;
}

CKBMsgProcThread::Step CKBMsgProcThread::Translate(int iAction, int iNumber)
{
    Step step;
    const bool bModeButton = iAction == ACTION_BUTTON_DOWN && iNumber == MODE_BUTTON;
    if (iAction == ACTION_MODE_KEY || bModeButton)
    {
        // One mode for the keyboard and the joysticks together.
        m_bSwitchWindowMode = !m_bSwitchWindowMode;
        if (iAction == ACTION_MODE_KEY)
            step.strMessage = m_bSwitchWindowMode ? tr("The keyboard is currently switch window mode.")
                                                  : tr("The keyboard is currently PTZ control mode.");
        else
            step.strMessage = m_bSwitchWindowMode ? tr("The joystick is currently switch window mode.")
                                                  : tr("The joystick is currently PTZ control mode.");
    }

    if (m_bSwitchWindowMode)
    {
        // A key held down or a stick held in one direction moves the selection once; the release
        // arms the next move.
        if (iAction == m_iLastSwitchAction)
            return step;
        m_iLastSwitchAction = iAction;
        step.iDirection = DirectionOf(iAction);
        if (step.iDirection >= 0)
            step.kind = Step::Select;
        return step;
    }

    if (iAction == ACTION_RELEASE)
    {
        // Stops the running move; with none running there is nothing to stop.
        if (m_iLastPTZCommand < 0)
            return step;
        step.kind = Step::PTZ;
        step.iCommand = m_iLastPTZCommand;
        step.iFlag = 1;
        step.iSpeed = iNumber;
        return step;
    }
    if (iAction == ACTION_PRESET || (iAction == ACTION_BUTTON_DOWN && !bModeButton))
    {
        // The preset number rides in the stop flag; joystick button n calls preset n.
        step.kind = Step::PTZ;
        step.iCommand = COMMAND_GOTO_PRESET;
        step.iFlag = iNumber;
        step.iSpeed = iNumber;
        return step;
    }
    const int iCommand = CommandOf(iAction);
    // An action without a command sends nothing and leaves the running move to its own stop.
    if (iCommand < 0)
        return step;
    m_iLastPTZCommand = iCommand;
    step.kind = Step::PTZ;
    step.iCommand = iCommand;
    step.iSpeed = iNumber;
    return step;
}

void CKBMsgProcThread::customEvent(QEvent* pEvent)
{
    // The keyboard library's thread built the event.
    Vexmira::TakeHandedEvent(pEvent);
    if (pEvent->type() != VxEvent::KeyboardAction)
    {
        QObject::customEvent(pEvent);
        return;
    }
    const auto* pAction = dynamic_cast<const CCustomEvent*>(pEvent);
    const int iWindow = Vexmira::CSingleton<CKeyboardTarget>::GetInstance()->GetWindow();
    if (pAction == nullptr || iWindow < 0)
        return;
    const Step step = Translate(pAction->GetData(ROLE_ACTION).toInt(), pAction->GetData(ROLE_NUMBER).toInt());
    Vexmira::CSingleton<CKeyboardMgr>::GetInstance()->ShowMessage(step.strMessage);
    if (m_pHost == nullptr)
        return;
    if (step.kind == Step::Select)
        m_pHost->SelectNeighbourWindow(iWindow, step.iDirection);
    else if (step.kind == Step::PTZ)
        m_pHost->PreviewWndPTZControl(iWindow, step.iCommand, step.iFlag, step.iSpeed);
}
