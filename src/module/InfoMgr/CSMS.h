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

    bool SetName(const std::string& name);
    bool SetAddress(const std::string& address, uint16_t port);
    bool RemoteConfig(uint16_t listenPort, uint16_t lowerPort, uint16_t upperPort, uint16_t privatePort);
    // The outputs are written only on success.
    bool QueryState(uint16_t* lowerPort, uint16_t* upperPort, uint16_t* listenPort);

private:
    tagSMSData m_struInfo;
    KOLT_Mutex m_mutex;
};

} // namespace Vexmira
