#pragma once

#include "CObservableSMS.h"
#include "DataProcess/CSMSDataProcess.h"
#include "Public/CErrorCode.h"

#include <kolt/Kolt.h>

#include <cstdint>
#include <string>

namespace Vexmira
{

// One stream-media server: its row, the uniqueness of its name and address, and the two remote
// operations on its management port. Owned by CSMSMgr; everyone else holds CHandle<CSMS>.
class CSMS : public CObservableSMS, public CBaseErrorCode
{
public:
    enum
    {
        EVENT_CHANGED = 1 // name, address or port changed
    };

    explicit CSMS(const tagSMSData& info);
    ~CSMS() override;
    CSMS(const CSMS&) = delete;
    CSMS& operator=(const CSMS&) = delete;

    // Read without the lock.
    const tagSMSData* GetInfo() const { return &m_struInfo; }

    // Each change needs the signed-in user's stream-media-server right: refused, nothing changes and
    // the last error is ERR_NO_USER_RIGHT.
    bool SetName(const std::string& name);
    bool SetAddress(const std::string& address, uint16_t port);
    // Name, address and port stored together, or nothing is: a refusal or a failed write leaves the
    // server as it was.
    bool Modify(const std::string& name, const std::string& address, uint16_t port);
    bool RemoteConfig(uint16_t listenPort, uint16_t lowerPort, uint16_t upperPort, uint16_t privatePort);
    // The outputs are written only on success.
    bool QueryState(uint16_t* lowerPort, uint16_t* upperPort, uint16_t* listenPort);

    bool GetPortConfig(uint16_t* lowerPort, uint16_t* upperPort, uint16_t* listenPort)
    {
        return QueryState(lowerPort, upperPort, listenPort);
    }
    bool SetPortConfig(uint16_t listenPort, uint16_t lowerPort, uint16_t upperPort, uint16_t privatePort)
    {
        return RemoteConfig(listenPort, lowerPort, upperPort, privatePort);
    }

private:
    // SetAddress without the right, for the record following a remote change already allowed.
    bool StoreAddress(const std::string& address, uint16_t port);

    tagSMSData m_struInfo;
    KOLT_Mutex m_mutex;
};

} // namespace Vexmira
