/*
 * Edits the stored record of a stream-media server and talks to the server itself through the
 * stream-media client. Edits check the user's right, refuse empty values and clashes with other
 * servers, then update the row and notify observers if something changed. Failures leave an error
 * code: ERR_SOURCE_SELF marks those found here, ERR_SOURCE_SMS those from the client. Remote
 * configuration joins both sides, as a successful change on the server also moves the stored port.
 */
#include "CSMS.h"

#include "CSMSMgr.h"
#include "InfoMgr/UserMgr/RightCheck.h"
#include "InfoMgrText.h"

#include <ostrum/Ostrum.h>

#include <cstring>

namespace Vexmira
{

namespace
{

// Set for an empty name or address, and by Modify also when the row could not be written.
constexpr uint32_t ERR_SMS_INVALID_INPUT = 0x60101;
// Another server already has the name, or the same address and port together.
constexpr uint32_t ERR_SMS_REPEATED = 0x60102;
// The stream-media client could not open a connection to the server.
constexpr uint32_t ERR_SMS_CONNECT = 60;
// Management port the state query goes to.
constexpr uint16_t SMS_PRIVATE_PORT = 11119;

} // namespace

CSMS::CSMS(const tagSMSData& info) : m_struInfo(info) {}

CSMS::~CSMS() = default;

bool CSMS::SetName(const std::string& name)
{
    if (!MayManage(RIGHT_SMS_MANAGEMENT, "CSMS::SetName", *this))
        return false;
    KOLT_Guard guard(m_mutex);
    if (KeepsNothing(m_struInfo.Name, name))
    {
        SetErrorCode(ERR_MODULE_RESOURCE, ERR_SOURCE_SELF, ERR_SMS_INVALID_INPUT);
        return false;
    }
    // The server's own key is passed along so that its own record is not taken for a clash when
    // the name stays the same.
    const bool taken = CSingleton<CSMSMgr>::GetInstance()->AnyOther(
        [&name](const tagSMSData& other) { return SameFixedText(other.Name, name); }, m_struInfo.LSH);
    if (taken)
    {
        SetErrorCode(ERR_MODULE_RESOURCE, ERR_SOURCE_SELF, ERR_SMS_REPEATED);
        return false;
    }
    if (!SameFixedText(m_struInfo.Name, name))
    {
        CopyFixedText(m_struInfo.Name, name);
        CSMSDataProcess::Update(m_struInfo);
        // Observers may read the server while they are told.
        guard.Release();
        Notify(EVENT_CHANGED);
    }
    return true;
}

bool CSMS::SetAddress(const std::string& address, uint16_t port)
{
    if (!MayManage(RIGHT_SMS_MANAGEMENT, "CSMS::SetAddress", *this))
        return false;
    return StoreAddress(address, port);
}

// Changes name, address and port as one step: every check comes before the first change, so a
// refusal leaves the record as it was and observers hear of one change instead of two.
bool CSMS::Modify(const std::string& name, const std::string& address, uint16_t port)
{
    if (!MayManage(RIGHT_SMS_MANAGEMENT, "CSMS::Modify", *this))
        return false;
    KOLT_Guard guard(m_mutex);
    if (KeepsNothing(m_struInfo.Name, name) || address.empty())
    {
        SetErrorCode(ERR_MODULE_RESOURCE, ERR_SOURCE_SELF, ERR_SMS_INVALID_INPUT);
        return false;
    }
    CSMSMgr* pServers = CSingleton<CSMSMgr>::GetInstance();
    // An address clashes only together with its port: two servers may share an address if one uses
    // port 8000 and the other 8001.
    if (pServers->AnyOther([&name](const tagSMSData& other) { return SameFixedText(other.Name, name); },
                           m_struInfo.LSH) ||
        pServers->AnyOther([&address, port](const tagSMSData& other)
                           { return SameFixedText(other.Address, address) && other.Port == port; },
                           m_struInfo.LSH))
    {
        SetErrorCode(ERR_MODULE_RESOURCE, ERR_SOURCE_SELF, ERR_SMS_REPEATED);
        return false;
    }
    // The new values go into a copy, so m_struInfo still matches the stored row if the update
    // fails.
    tagSMSData changed = m_struInfo;
    CopyFixedText(changed.Name, name);
    CopyFixedText(changed.Address, address);
    changed.Port = port;
    // Fields not set above are equal by copying, so only name, address and port can make a
    // difference. Without one, success is returned with no write and no notice.
    if (std::memcmp(&changed, &m_struInfo, sizeof(changed)) == 0)
        return true;
    // One row, one statement: all three are written or none is.
    if (!CSMSDataProcess::Update(changed))
    {
        SetErrorCode(ERR_MODULE_RESOURCE, ERR_SOURCE_SELF, ERR_SMS_INVALID_INPUT);
        return false;
    }
    m_struInfo = changed;
    guard.Release();
    Notify(EVENT_CHANGED);
    return true;
}

// Shared by SetAddress and RemoteConfig, which check the user's right before calling. RemoteConfig
// already holds m_mutex here, so the mutex must let the same thread take it again.
bool CSMS::StoreAddress(const std::string& address, uint16_t port)
{
    KOLT_Guard guard(m_mutex);
    if (address.empty())
    {
        SetErrorCode(ERR_MODULE_RESOURCE, ERR_SOURCE_SELF, ERR_SMS_INVALID_INPUT);
        return false;
    }
    const bool taken = CSingleton<CSMSMgr>::GetInstance()->AnyOther(
        [&address, port](const tagSMSData& other)
        { return SameFixedText(other.Address, address) && other.Port == port; },
        m_struInfo.LSH);
    if (taken)
    {
        SetErrorCode(ERR_MODULE_RESOURCE, ERR_SOURCE_SELF, ERR_SMS_REPEATED);
        return false;
    }
    // Gathers both comparisons, so a new address and a new port lead to one write and one notice.
    bool changed = false;
    if (!SameFixedText(m_struInfo.Address, address))
    {
        CopyFixedText(m_struInfo.Address, address);
        changed = true;
    }
    if (m_struInfo.Port != port)
    {
        m_struInfo.Port = port;
        changed = true;
    }
    if (changed)
    {
        CSMSDataProcess::Update(m_struInfo);
        Notify(EVENT_CHANGED);
    }
    return true;
}

// Connects to the server on privatePort and sends that same port along with the new settings. The
// lock is held throughout, so the address cannot change through the setters between the connection
// and the update of the record.
bool CSMS::RemoteConfig(uint16_t listenPort, uint16_t lowerPort, uint16_t upperPort, uint16_t privatePort)
{
    if (!MayManage(RIGHT_SMS_MANAGEMENT, "CSMS::RemoteConfig", *this))
        return false;
    KOLT_Guard guard(m_mutex);
    const MF_HANDLE client = MF_ClientInit(m_struInfo.Address, privatePort);
    if (client == 0)
    {
        SetErrorCode(ERR_MODULE_RESOURCE, ERR_SOURCE_SMS, ERR_SMS_CONNECT);
        return false;
    }
    bool result = false;
    int32_t error = 0;
    // A result other than 0 means failure, and the client's reason in error is passed on as the
    // error code.
    if (MF_ClientRemoteConfig(client, listenPort, privatePort, upperPort, lowerPort, &error) != 0)
    {
        SetErrorCode(ERR_MODULE_RESOURCE, ERR_SOURCE_SMS, static_cast<uint32_t>(error));
    }
    else
    {
        // The record follows the new listen port; a clash with another server does not undo the
        // remote change.
        StoreAddress(FixedText(m_struInfo.Address), listenPort);
        result = true;
    }
    // Reached on success and failure alike, so a client that was opened is released once; the
    // early return above has none to release.
    MF_ClientDestroy(client);
    return result;
}

// The caller's three ports are written only on success and keep their former values otherwise, so
// the result must be tested before they are read.
bool CSMS::QueryState(uint16_t* lowerPort, uint16_t* upperPort, uint16_t* listenPort)
{
    const MF_HANDLE client = MF_ClientInit(m_struInfo.Address, SMS_PRIVATE_PORT);
    if (client == 0)
    {
        SetErrorCode(ERR_MODULE_RESOURCE, ERR_SOURCE_SMS, ERR_SMS_CONNECT);
        return false;
    }
    // The query also fills these two values, which are not handed to the caller.
    int32_t unused1 = -1;
    int32_t unused2 = -1;
    uint16_t lower = 0;
    uint16_t upper = 0;
    uint16_t listen = 0;
    int32_t error = -1;
    bool result = false;
    if (MF_StateQuery(client, &unused1, &unused2, &lower, &upper, &listen, &error) != 0)
    {
        SetErrorCode(ERR_MODULE_RESOURCE, ERR_SOURCE_SMS, static_cast<uint32_t>(error));
    }
    else
    {
        *lowerPort = lower;
        *upperPort = upper;
        *listenPort = listen;
        result = true;
    }
    MF_ClientDestroy(client);
    return result;
}

} // namespace Vexmira
