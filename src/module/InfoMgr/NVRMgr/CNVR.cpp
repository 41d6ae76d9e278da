/*
 * Logs one NVR in and out through the Quadrel SDK and changes its stored row. Login finds the
 * address, signs in, checks that the device is an NVR not stored under another row, reads its
 * parameters and only then notifies; a failed check signs out again through FailAfterLogin.
 * m_mutex covers the session and is held during the network calls, so IsLogin and GetUserID wait
 * for a running login. The serial number has its own lock and m_bRemoved is atomic, so using them
 * does not wait.
 */
#include "CNVR.h"

#include "CNVRMgr.h"
#include "InfoMgr/InfoMgrText.h"
#include "InfoMgr/UserMgr/RightCheck.h"
#include "Log/LogService.h"
#include "Public/CError.h"
#include "Public/Utilities/Utilities.h"

#include <quadrel/Quadrel.h>

#include <memory>
#include <vector>

namespace Vexmira
{

namespace
{

constexpr uint32_t ERR_NVR_DNS = 0x50102;
constexpr uint32_t ERR_NVR_NOT_NVR = 0x50109;
constexpr uint32_t ERR_NVR_EXISTS = 0x5010A;
constexpr uint16_t NVR_DEVICE_TYPE = 202;
constexpr uint16_t IP_SERVER_PORT = 7071;
constexpr size_t SERIAL_LENGTH = 48;

} // namespace

CNVR::CNVR(const tagNVRData& info) : m_struInfo(info) {}

// Ends a session still open, so that no SDK login outlives its NVR.
CNVR::~CNVR()
{
    Logout();
}

bool CNVR::IsLogin() const
{
    KOLT_Guard guard(m_mutex);
    // Ids from 0 up are sessions; -1 stands for not logged in.
    return m_iUserID >= 0;
}

int32_t CNVR::GetUserID() const
{
    KOLT_Guard guard(m_mutex);
    return m_iUserID;
}

bool CNVR::HasIdentifier(const std::string& identifier) const
{
    std::lock_guard lock(m_identifierMutex);
    return SameFixedText(m_struInfo.Identifier, identifier);
}

// Login calls this with m_mutex held, so the lock order is m_mutex, then m_identifierMutex.
// HasIdentifier takes only the second.
void CNVR::SetIdentifier(const std::string& serial)
{
    std::lock_guard lock(m_identifierMutex);
    CopyFixedText(m_struInfo.Identifier, serial);
}

bool CNVR::HasMinorVersion() const
{
    KOLT_Guard guard(m_mutex);
    // False until a login has read the device parameters; a logout does not reset it.
    return m_bMinorVersion;
}

std::string CNVR::GetLoginAddress()
{
    switch (m_struInfo.LoginType)
    {
    case LOGIN_BY_ADDRESS:
        return FixedText(m_struInfo.Address);
    case LOGIN_BY_HOST_NAME:
    {
        const std::vector<std::string> addresses = ResolveHostAddresses(FixedText(m_struInfo.Address));
        if (addresses.empty())
        {
            SetErrorCode(ERR_MODULE_RESOURCE, ERR_SOURCE_SELF, ERR_NVR_DNS);
            return std::string();
        }
        // A host name may resolve to several addresses; the first is used and the others are not
        // tried.
        return addresses.front();
    }
    case LOGIN_BY_IP_SERVER:
    {
        // Known at the IP server by serial number, or else by name.
        const std::string id = FixedText(m_struInfo.IDForLoginIPServer);
        const auto idLength = static_cast<uint16_t>(id.size());
        char address[65] = {};
        // The second query is sent only if the first one fails; both write into the same buffer.
        if (QDR_GetDVRIPByResolveSvr(m_struInfo.IPServerAddr, IP_SERVER_PORT, "", 0, id.c_str(), idLength,
                                     address) ||
            QDR_GetDVRIPByResolveSvr(m_struInfo.IPServerAddr, IP_SERVER_PORT, id.c_str(), idLength, "", 0,
                                     address))
        {
            return FixedText(address);
        }
        // No error is set here: Login skips the sign-in for an empty address and reports the SDK's
        // last error instead.
        return std::string();
    }
    default:
        throw CError(CError::UnknownEnumValue, "未知的登录类型", 0);
    }
}

void CNVR::LogLoginFailure(uint32_t errorNo, const char* errorMessage) const
{
    WriteLog(LOG_ERR, __FILE__, __LINE__,
             "[qe][CNVR]Login NVR failed, NVR name: '%s', error code: %d, error message: '%s'",
             m_struInfo.Name, static_cast<int>(errorNo), errorMessage ? errorMessage : "");
}

// For failures after the session exists; the caller holds m_mutex. An SDK error code is read as
// the argument, so before the logout here, which therefore cannot replace it.
void CNVR::FailAfterLogin(uint32_t source, uint32_t code)
{
    QDR_Logout_V30(m_iUserID);
    m_iUserID = -1;
    SetErrorCode(ERR_MODULE_RESOURCE, static_cast<int32_t>(source), code);
}

// An NVR already logged in returns true at once, without a second notice. On every failure
// m_iUserID is -1 again, so a later call starts afresh.
bool CNVR::Login()
{
    KOLT_Guard guard(m_mutex);
    if (m_iUserID >= 0)
        return true;
    if (m_bRemoved)
        return false;

    const std::string address = GetLoginAddress();
    // GetLoginAddress has already set ERR_NVR_DNS; going on would replace it with an SDK error.
    if (address.empty() && m_struInfo.LoginType == LOGIN_BY_HOST_NAME)
        return false;

    QDR_DEVICEINFO_V30 deviceInfo = {};
    if (!address.empty())
        m_iUserID = QDR_Login_V30(address.c_str(), m_struInfo.Port, m_struInfo.UserName, m_struInfo.UserPwd,
                                  &deviceInfo);
    // Also reached when the IP server gave no address, because the id is then still -1.
    if (m_iUserID < 0)
    {
        m_iUserID = -1;
        const uint32_t errorNo = QDR_GetLastError();
        if (!m_bRemoved)
            LogLoginFailure(errorNo, QDR_GetErrorMsg(nullptr));
        SetErrorCode(ERR_MODULE_RESOURCE, ERR_SOURCE_SDK, errorNo);
        return false;
    }

    if (deviceInfo.deviceType != NVR_DEVICE_TYPE)
    {
        FailAfterLogin(ERR_SOURCE_SELF, ERR_NVR_NOT_NVR);
        return false;
    }

    // The serial number may fill all 48 bytes without a terminating zero, so the search for its
    // end stops at SERIAL_LENGTH.
    const std::string serial(
        reinterpret_cast<const char*>(deviceInfo.serialNumber),
        ::strnlen(reinterpret_cast<const char*>(deviceInfo.serialNumber), SERIAL_LENGTH));
    // The NVR's own LSH goes along so that the serial stored by an earlier login of this row does
    // not count as a duplicate.
    if (CNVRDataProcess::IsIdentifierUsed(serial, m_struInfo.LSH))
    {
        FailAfterLogin(ERR_SOURCE_SELF, ERR_NVR_EXISTS);
        return false;
    }

    QDR_DEVICE_PARAM deviceParam = {};
    deviceParam.size = sizeof(deviceParam);
    if (!QDR_GetDVRConfig(m_iUserID, QDR_GET_DEVICE_PARAM, 0, &deviceParam, sizeof(deviceParam), nullptr))
    {
        FailAfterLogin(ERR_SOURCE_SDK, QDR_GetLastError());
        return false;
    }
    // The low 16 bits hold the minor version: 0x00040003 gives 3 and so true, 0x00040000 gives 0
    // and so false.
    m_bMinorVersion = (deviceParam.softwareVersion & 0xFFFF) != 0;

    // Only whether the NVR answers matters here.
    auto ipParam = std::make_unique<QDR_IPPARA_CFG>();
    ipParam->size = sizeof(QDR_IPPARA_CFG);
    if (!QDR_GetDVRConfig(m_iUserID, QDR_GET_IPPARA_CFG, 0, ipParam.get(), sizeof(QDR_IPPARA_CFG), nullptr))
    {
        FailAfterLogin(ERR_SOURCE_SDK, QDR_GetLastError());
        return false;
    }

    // Removed while the login ran: its row is gone and nobody may hear of it any more.
    if (m_bRemoved)
    {
        QDR_Logout_V30(m_iUserID);
        m_iUserID = -1;
        return false;
    }

    // An NVR added through the IP server starts without an address, so the one just resolved is
    // kept.
    if (m_struInfo.LoginType == LOGIN_BY_IP_SERVER)
        CopyFixedText(m_struInfo.Address, address);

    // Reading without m_identifierMutex is enough here: the field is written only by a login, and
    // m_mutex admits one at a time. The row is written back only when the serial differs, so
    // repeated logins to the same device cost no update.
    if (FixedText(m_struInfo.Identifier) != serial)
    {
        SetIdentifier(serial);
        CNVRDataProcess::Update(m_struInfo);
    }

    // Observers are called without m_mutex, so other threads can ask for the login state while a
    // notice is being handled.
    guard.Release();
    // A removal that came meanwhile is seen here; one that comes later waits to empty the link until
    // this notice is out. The NVR then goes, logging out, once this call returns.
    const auto notifying = LockNotifications();
    if (m_bRemoved)
        return false;
    Notify(EVENT_LOGIN);
    WriteLog(LOG_ERR, __FILE__, __LINE__, "[qe][CNVR]Login NVR successful, NVR name: '%s'", m_struInfo.Name);
    return true;
}

// The begin notice goes out before the lock is taken, while the session, if there is one, is still
// usable. Taking m_mutex then waits for a running login. EVENT_LOGOUT follows only if a session
// was ended, and after the lock is released.
void CNVR::Logout()
{
    Notify(EVENT_LOGOUT_BEGIN);
    KOLT_Guard guard(m_mutex);
    if (m_iUserID < 0)
        return;
    QDR_Logout_V30(m_iUserID);
    m_iUserID = -1;
    guard.Release();
    Notify(EVENT_LOGOUT);
}

// Returns false and leaves the row alone if the NVR is logged in, a text is missing, or the name
// or address is taken. IsLogin takes m_mutex again on this thread, so the mutex has to be
// re-entrant.
bool CNVR::Modify(const std::string& name, const std::string& address, uint16_t port,
                  const std::string& userName, const std::string& userPwd, int32_t loginType)
{
    if (!MayManage(RIGHT_NVR_MANAGEMENT, "CNVR::Modify", *this))
        return false;
    KOLT_Guard guard(m_mutex);
    if (IsLogin() || KeepsNothing(m_struInfo.Name, name) || address.empty() || userName.empty() ||
        userPwd.empty())
        return false;
    // The list lock is taken here while this NVR's m_mutex is held. The manager must therefore
    // never wait for an NVR's m_mutex while holding its list lock. The address counts as taken
    // only together with the port: the same address with ports 8000 and 8001 makes two NVRs.
    const bool taken = CSingleton<CNVRMgr>::GetInstance()->FindOtherNVR(
        [&](const tagNVRData& other) {
            return SameFixedText(other.Name, name) ||
                   (SameFixedText(other.Address, address) && other.Port == port);
        },
        m_struInfo.LSH);
    if (taken)
        return false;
    CopyFixedText(m_struInfo.Name, name);
    CopyFixedText(m_struInfo.Address, address);
    CopyFixedText(m_struInfo.UserName, userName);
    CopyFixedText(m_struInfo.UserPwd, userPwd);
    m_struInfo.Port = port;
    m_struInfo.LoginType = loginType;
    CNVRDataProcess::Update(m_struInfo);
    return true;
}

bool CNVR::ModifyByAddress(const std::string& name, const std::string& address, uint16_t port,
                           const std::string& userName, const std::string& userPwd)
{
    return Modify(name, address, port, userName, userPwd, LOGIN_BY_ADDRESS);
}

bool CNVR::ModifyByHostName(const std::string& name, const std::string& address, uint16_t port,
                            const std::string& userName, const std::string& userPwd)
{
    return Modify(name, address, port, userName, userPwd, LOGIN_BY_HOST_NAME);
}

bool CNVR::ModifyByIPServer(const std::string& name, uint16_t port, const std::string& userName,
                            const std::string& userPwd, const std::string& ipServerAddr,
                            const std::string& idForLoginIPServer)
{
    if (!MayManage(RIGHT_NVR_MANAGEMENT, "CNVR::ModifyByIPServer", *this))
        return false;
    KOLT_Guard guard(m_mutex);
    if (KeepsNothing(m_struInfo.Name, name) || userName.empty() || userPwd.empty() || ipServerAddr.empty() ||
        idForLoginIPServer.empty())
        return false;
    // Only the name is compared, since the address is not known until a login has asked the IP
    // server.
    const bool taken = CSingleton<CNVRMgr>::GetInstance()->FindOtherNVR(
        [&name](const tagNVRData& other) { return SameFixedText(other.Name, name); }, m_struInfo.LSH);
    if (taken)
        return false;
    CopyFixedText(m_struInfo.Name, name);
    m_struInfo.Port = port;
    CopyFixedText(m_struInfo.UserName, userName);
    CopyFixedText(m_struInfo.UserPwd, userPwd);
    CopyFixedText(m_struInfo.IPServerAddr, ipServerAddr);
    m_struInfo.LoginType = LOGIN_BY_IP_SERVER;
    CopyFixedText(m_struInfo.IDForLoginIPServer, idForLoginIPServer);
    CNVRDataProcess::Update(m_struInfo);
    return true;
}

} // namespace Vexmira
