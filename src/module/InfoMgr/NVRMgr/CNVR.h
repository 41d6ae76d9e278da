#pragma once

#include "CObservableNVR.h"
#include "DataProcess/CNVRDataProcess.h"
#include "Public/CErrorCode.h"

#include <kolt/Kolt.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

namespace Vexmira
{

// An NVR used as a storage server: its row, its SDK login and what the login reads from it. Owned
// by CNVRMgr; everyone else holds CHandle<CNVR>.
class CNVR : public CObservableNVR, public CBaseErrorCode
{
public:
    enum
    {
        EVENT_LOGIN = 1,        // logged in, values read
        EVENT_LOGOUT_BEGIN = 2, // a logout begins (also when not logged in)
        EVENT_LOGOUT = 3,       // was logged in, now logged out
    };
    enum
    {
        LOGIN_BY_ADDRESS = 0,
        LOGIN_BY_HOST_NAME = 1,
        LOGIN_BY_IP_SERVER = 2,
    };

    explicit CNVR(const tagNVRData& info);
    ~CNVR() override;
    CNVR(const CNVR&) = delete;
    CNVR& operator=(const CNVR&) = delete;

    const tagNVRData* GetInfo() const { return &m_struInfo; }
    // Whether the stored serial number is this one (compared as the field keeps it); safe while a login
    // writes it on another thread.
    bool HasIdentifier(const std::string& identifier) const;
    bool IsLogin() const;
    int32_t GetUserID() const;
    bool HasMinorVersion() const;

    bool Login();
    void Logout();
    // Called by the manager before it lets the NVR go: a login still in flight then ends logged out,
    // notifying and logging nothing.
    void MarkRemoved() { m_bRemoved = true; }

    // False, changing nothing, without the signed-in user's NVR-management right (last error
    // ERR_NO_USER_RIGHT).
    bool ModifyByAddress(const std::string& name, const std::string& address, uint16_t port,
                         const std::string& userName, const std::string& userPwd);
    bool ModifyByHostName(const std::string& name, const std::string& address, uint16_t port,
                          const std::string& userName, const std::string& userPwd);
    bool ModifyByIPServer(const std::string& name, uint16_t port, const std::string& userName,
                          const std::string& userPwd, const std::string& ipServerAddr,
                          const std::string& idForLoginIPServer);

private:
    bool Modify(const std::string& name, const std::string& address, uint16_t port,
                const std::string& userName, const std::string& userPwd, int32_t loginType);
    // Address to log in at by the login type; empty when there is none (the error is set then).
    std::string GetLoginAddress();
    void LogLoginFailure(uint32_t errorNo, const char* errorMessage) const;
    void FailAfterLogin(uint32_t source, uint32_t code);
    void SetIdentifier(const std::string& serial);

    tagNVRData m_struInfo;
    int32_t m_iUserID = -1;
    bool m_bMinorVersion = false;
    mutable KOLT_Mutex m_mutex;
    std::atomic<bool> m_bRemoved{false};
    // Guards the identifier alone: look-ups by serial number must not wait for a login.
    mutable std::mutex m_identifierMutex;
};

} // namespace Vexmira
