#pragma once

#include "CKBMsgProcThread.h"

#include "Public/CNoncopyable.h"
#include "Public/CSingleton.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>

// The keyboard library's callback: posts each action (message 1324) to the receiver in `pUser` as a
// keyboard event and returns 1; any other message returns 0. Runs on the library's threads.
int32_t KBMsgCallback(int32_t iMessage, int32_t iAction, int32_t iNumber, int32_t iExtra, const char* pszCode,
                      const char* pszParam, void* pUser);

// The control keyboard on a serial port and the joysticks, read by the keyboard library; their
// actions go to one receiver on the GUI thread. GUI thread only.
class CKeyboardMgr : private Vexmira::CNoncopyable
{
    friend class Vexmira::CSingleton<CKeyboardMgr>;

public:
    // Ports 1 to 4 are COM1 to COM4; the port already open answers true at once. Any other port, or a
    // port that does not open, leaves the keyboard closed and answers false.
    bool OpenKeyboard(int iPort);
    void CloseKeyboard();
    bool OpenJoystick();
    void CloseJoystick();
    // The serial device of port n: the "KeyboardPort<n>" setting of Setup.xml when present, else
    // "/dev/ttyS0" for 1 to "/dev/ttyS3" for 4; empty for any other port.
    static QString PortDevice(int iPort);

    void SetMessageParent(QWidget* pParent) { m_pMessageParent = pParent; }
    QWidget* MessageParent() const { return m_pMessageParent; }
    // A short notice at the lower right of the screen; nothing for an empty text.
    void ShowMessage(const QString& strText);

    int Port() const { return m_iPort; }
    bool IsKeyboardOpen() const { return m_bKeyboardOpen; }
    bool IsJoystickActive() const { return m_bJoystickActive; }
    CKBMsgProcThread* Receiver() { return &m_receiver; }
    // The live view the keyboard's actions move; its owner hands it over.
    void SetLiveViewHost(ILiveViewHost* pHost) { m_receiver.SetHost(pHost); }

private:
    CKeyboardMgr() = default;
    // The library's handlers go first: none may post to the receiver once it is gone.
    ~CKeyboardMgr();

    CKBMsgProcThread m_receiver;
    bool m_bKeyboardOpen = false;
    int m_iPort = -1;
    bool m_bJoystickActive = false;
    QPointer<QWidget> m_pMessageParent;
};
