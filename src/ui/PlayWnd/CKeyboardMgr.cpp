/*
 * Handles requests for a control keyboard and joystick, none of which succeed: OpenKeyboard closes
 * the port and reports failure.
 */
#include "CKeyboardMgr.h"

#include "Log/LogService.h"

bool CKeyboardMgr::OpenKeyboard(int iPort)
{
    if (m_iPort == iPort && iPort != -1)
        return true;
    CloseKeyboard();
    const QString strDevice = PortDevice(iPort);
    // Ports outside 1 to 4 have no device name, so they fail without a log entry.
    if (!strDevice.isEmpty())
    {
        WriteLog(LOG_INF, __FILE__, __LINE__,
                 "[qe][CKeyboardMgr::OpenKeyboard]No keyboard library to open %s.",
                 strDevice.toUtf8().constData());
    }
    return false;
}

QString CKeyboardMgr::PortDevice(int iPort)
{
    if (iPort < 1 || iPort > 4)
        return QString();
    return QStringLiteral("/dev/ttyS%1").arg(iPort - 1);
}

bool CKeyboardMgr::OpenJoystick()
{
    return false;
}

void CKeyboardMgr::CloseKeyboard()
{
    m_iPort = -1;
}
