#pragma once
// The world's open alarm channels and what the program told the SDK about its own log and local
// configuration. Emptied with the world.

#include <quadrel/SimControl.h>

#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

namespace QuadrelSim
{

class CAlarmChannels
{
public:
    static CAlarmChannels& Instance();

    // Handle >= 0, or -1 with the error.
    int32_t Open(int32_t userId, const std::vector<uint8_t>& block, uint32_t* error);
    uint32_t Close(int32_t handle);
    int OpenCount();
    bool IsOpen(int32_t userId);
    // Live logins of the device with an open channel.
    std::vector<int32_t> OpenLoginsOf(int deviceId);
    // The login ended or broke: its channels are gone. Called with the world locked.
    void CloseLogin(int32_t userId);
    std::vector<uint8_t> LastBlock();

    void SetLog(const SdkLogSetting& setting);
    SdkLogSetting Log();
    void SetLocalConfig(const std::vector<uint8_t>& block);
    std::vector<uint8_t> LocalConfig();

    void Reset();

private:
    std::mutex m_mtx;
    std::map<int32_t, int32_t> m_mapUserOf; // handle -> login
    int32_t m_iNextHandle = 0;              // never reused, not even after a reset
    std::vector<uint8_t> m_vecLastBlock;
    SdkLogSetting m_log;
    std::vector<uint8_t> m_vecLocalConfig;
};

} // namespace QuadrelSim
