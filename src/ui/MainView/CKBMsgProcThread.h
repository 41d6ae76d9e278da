#pragma once

#include <QObject>
#include <QString>

class ILiveViewHost;

// Turns the actions of the control keyboard and the joysticks into moves of the selected live window
// (switch-window mode) or PTZ commands for its camera (PTZ-control mode), through the live view's host it
// is given. Lives on the GUI thread; the keyboard library's threads only post actions to it.
class CKBMsgProcThread : public QObject
{
    Q_OBJECT

public:
    // The roles of a posted action (a CCustomEvent of type VxEvent::KeyboardAction).
    enum Role
    {
        ROLE_ACTION = 33,
        ROLE_NUMBER = 34,
        ROLE_EXTRA = 35,
        ROLE_CODE = 36,
        ROLE_PARAM = 37,
    };

    // What one action asks of the live view.
    struct Step
    {
        enum Kind
        {
            None,
            Select, // move the selection: 0 up, 1 down, 2 previous, 3 next
            PTZ,
        };
        Kind kind = None;
        int iDirection = -1;
        int iCommand = -1;
        int iFlag = 0;
        int iSpeed = 0;
        // The notice of a mode change; empty otherwise.
        QString strMessage;
    };

    explicit CKBMsgProcThread(QObject* pParent = nullptr);
    ~CKBMsgProcThread() override = default;

    // The live view the steps move; without one an action only switches the mode.
    void SetHost(ILiveViewHost* pHost) { m_pHost = pHost; }

    // The step for one action and number; switches the mode and remembers the running PTZ command.
    Step Translate(int iAction, int iNumber);
    // The device's PTZ command of an action; -1 for actions that have none.
    static int CommandOf(int iAction);
    bool IsSwitchWindowMode() const { return m_bSwitchWindowMode; }
    int LastPTZCommand() const { return m_iLastPTZCommand; }

protected:
    void customEvent(QEvent* pEvent) override;

private:
    ILiveViewHost* m_pHost = nullptr;
    int m_iLastPTZCommand = -1;
    bool m_bSwitchWindowMode = false;
    int m_iLastSwitchAction = -1;
};
