#pragma once
// What a device's network settings do once saved: DDNS registration, PPPoE dial-up, and the device's
// clock (its drift, NTP, time zone and daylight saving).

#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace QuadrelSim
{

class CSimDevice;

class CNetworkServices
{
public:
    static CNetworkServices& Instance();
    void Reset();

    // QDR_ERR_PARAMETER for a block the device refuses (an enabled FTP server without a host IPv4
    // address or a port), else 0.
    static uint32_t CheckSet(uint32_t key, const void* block, uint32_t size);
    // A block was saved (the world locked): DDNS and the network record start their services.
    void AfterSet(CSimDevice& device, uint32_t key, const std::vector<uint8_t>& after);

    void SetPppoeAccount(int id, const std::string& user, const std::string& password);
    void AddTimeServer(const std::string& host);
    void SetClockOffset(int id, int64_t offsetMs);
    int64_t LocalTime(int id);
    // The time of a device log entry made now: world time for a device whose clock was never set (no
    // drift, zone or summer time), else the seconds whose local fields read the device's wall clock.
    int64_t LogSeconds(int id);

private:
    std::mutex m_mtx;
    std::map<int, std::pair<std::string, std::string>> m_mapPppoe;
    std::set<std::string> m_setTimeServers;
    std::map<int, std::pair<int64_t, int64_t>> m_mapClocks; // offset, world time it was set
};

} // namespace QuadrelSim
