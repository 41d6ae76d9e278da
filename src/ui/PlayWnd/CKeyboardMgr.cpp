#include "CKeyboardMgr.h"

bool CKeyboardMgr::OpenKeyboard(int iPort)
{
    if (m_iPort == iPort && iPort != -1)
        return true;
    CloseKeyboard();
    // No keyboard library: ports 1 to 4 would be "COM1" to "COM4", and none opens.
    return false;
}

bool CKeyboardMgr::OpenJoystick()
{
    return false;
}

void CKeyboardMgr::CloseKeyboard()
{
    m_iPort = -1;
}
