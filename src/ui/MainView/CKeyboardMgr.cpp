/*
 * Bridges the keyboard library and the GUI thread: the callback packs an action into an event and
 * posts it to the receiver that was passed as user data when the device was initialised. Keyboard
 * and joystick are opened and freed separately but share that callback and receiver. The open flag
 * and port number change together, after the last step that can fail, so a failed open leaves the
 * manager closed.
 */
#include "CKeyboardMgr.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "Log/LogService.h"
#include "Public/CCustomEvent.h"
#include "Public/ClientConfigList.h"
#include "Public/HandOff.h"
#include "Public/UiUtilities.h"

#include <QDebug>
#include <QFileInfo>

#include <padrik/Padrik.h>

namespace
{
// The longest code or parameter text taken from the library: the keyboard's entries are a few digits.
constexpr size_t TEXT_LIMIT = 64;

QString BoundedText(const char* pszText)
{
    return FixedNameToQString(pszText, TEXT_LIMIT);
}
} // namespace

int32_t KBMsgCallback(int32_t iMessage, int32_t iAction, int32_t iNumber, int32_t iExtra, const char* pszCode,
                      const char* pszParam, void* pUser)
{
    if (iMessage != KB_MESSAGE || pUser == nullptr)
        return 0;
    // The event is handled after this callback has returned, so it carries texts of its own
    // instead of the library's pointers.
    const QString strCode = BoundedText(pszCode);
    const QString strParam = BoundedText(pszParam);
    qDebug() << "Action:" << iAction << "Num:" << iNumber << "nExtra:" << iExtra << "pchCode:" << strCode
             << "pchParam:" << strParam;
    auto* pEvent = new CCustomEvent(VxEvent::KeyboardAction);
    pEvent->SetData(iAction, CKBMsgProcThread::ROLE_ACTION);
    pEvent->SetData(iNumber, CKBMsgProcThread::ROLE_NUMBER);
    pEvent->SetData(iExtra, CKBMsgProcThread::ROLE_EXTRA);
    pEvent->SetData(strCode, CKBMsgProcThread::ROLE_CODE);
    pEvent->SetData(strParam, CKBMsgProcThread::ROLE_PARAM);
    Vexmira::PostHandedEvent(static_cast<QObject*>(pUser), pEvent);
    return 1;
}

CKeyboardMgr::~CKeyboardMgr()
{
    CloseKeyboard();
    CloseJoystick();
}

bool CKeyboardMgr::OpenKeyboard(int iPort)
{
    if (iPort == m_iPort)
        return true;
    // The former port goes before the new one is tried, so a failure ends with no keyboard open,
    // not with the old one.
    CloseKeyboard();
    if (!KB_InitDLL(KB_DEVICE_KEYBOARD, &KBMsgCallback, &m_receiver))
        return false;
    const QString strDevice = PortDevice(iPort);
    if (strDevice.isEmpty())
    {
        // The open flag is still false here, so CloseKeyboard would skip the library; each failure
        // after KB_InitDLL has to free it on the spot.
        KB_FreeDLL(KB_DEVICE_KEYBOARD);
        return false;
    }
    // The library opens devices under /dev only: a link elsewhere (a test terminal's) goes by its target.
    const QByteArray device =
        (strDevice.startsWith(QLatin1String("/dev/")) ? strDevice : QFileInfo(strDevice).canonicalFilePath())
            .toLocal8Bit();
    // The parameter points into the buffer of device, which must outlive the KB_OpenCom call.
    const KB_COM_PARAM param{device.constData(), 9600, 8, 1, 0, 0};
    if (!KB_OpenCom(KB_DEVICE_KEYBOARD, &param))
    {
        WriteLog(LOG_INF, __FILE__, __LINE__, "[tib][CKeyboardMgr::OpenKeyboard]Cannot open %s.",
                 device.constData());
        KB_FreeDLL(KB_DEVICE_KEYBOARD);
        return false;
    }
    m_bKeyboardOpen = true;
    m_iPort = iPort;
    return true;
}

void CKeyboardMgr::CloseKeyboard()
{
    if (!m_bKeyboardOpen)
        return;
    KB_FreeDLL(KB_DEVICE_KEYBOARD);
    m_bKeyboardOpen = false;
    m_iPort = -1;
}

bool CKeyboardMgr::OpenJoystick()
{
    if (m_bJoystickActive)
        return true;
    // A failed start leaves the flag false, so a later call tries again.
    m_bJoystickActive = KB_InitDLL(KB_DEVICE_JOYSTICK, &KBMsgCallback, &m_receiver);
    return m_bJoystickActive;
}

void CKeyboardMgr::CloseJoystick()
{
    if (!m_bJoystickActive)
        return;
    KB_FreeDLL(KB_DEVICE_JOYSTICK);
    m_bJoystickActive = false;
}

QString CKeyboardMgr::PortDevice(int iPort)
{
    // The four settings are consecutive: port 3 reads KeyboardPort1 + 2 and falls back to
    // /dev/ttyS2.
    if (iPort < 1 || iPort > 4)
        return QString();
    // A USB-serial adapter or any other device stands in for the port when Setup.xml names it.
    const ClientConfig* pItem = Vexmira::CSingleton<ClientConfigList>::GetInstance()->FindItem(
        ClientConfigList::KeyboardPort1 + iPort - 1);
    if (pItem != nullptr && !pItem->GetValue().trimmed().isEmpty())
        return pItem->GetValue().trimmed();
    return QStringLiteral("/dev/ttyS%1").arg(iPort - 1);
}

void CKeyboardMgr::ShowMessage(const QString& strText)
{
    if (strText.isEmpty())
        return;
    CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(strText, m_pMessageParent, false);
}
