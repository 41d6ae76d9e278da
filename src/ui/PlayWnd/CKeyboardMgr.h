#pragma once

#include "Public/CNoncopyable.h"
#include "Public/CSingleton.h"

#include <QString>

class QWidget;

// The control keyboard on a serial port and the joystick. This build has no keyboard library, so
// nothing opens; the program runs on without them.
class CKeyboardMgr : private Vexmira::CNoncopyable
{
    friend class Vexmira::CSingleton<CKeyboardMgr>;

public:
    // Ports 1 to 4 are the serial ports; false, with the port closed, for any other and while no
    // keyboard library is present.
    bool OpenKeyboard(int iPort);
    // The serial device of port COMn: "/dev/ttyS0" for 1 to "/dev/ttyS3" for 4; empty for any other.
    static QString PortDevice(int iPort);
    bool OpenJoystick();
    void CloseKeyboard();
    void SetMessageParent(QWidget* pParent) { m_pMessageParent = pParent; }
    QWidget* MessageParent() const { return m_pMessageParent; }
    int Port() const { return m_iPort; }

private:
    CKeyboardMgr() = default;

    int m_iPort = -1;
    QWidget* m_pMessageParent = nullptr;
};
