#pragma once
// The devices' network services as a person sees them work: the SNMP agent refuses a v3 setup it cannot
// run, UPnP maps the ports on the router, the wireless card joins the network it was given and answers
// WPS as a device would.

#include <quadrel/SimControl.h>

#include <cstdint>
#include <vector>

namespace QuadrelSim
{

class CSimDevice;
class CSimWorld;
struct ConfigCommand;

class CNetworkEffects
{
public:
    // The access points the device sees: the ones set for it, else its type's.
    static std::vector<WifiApSetup> AccessPoints(const CSimDevice& device);
    // The access-point list (305) as the device sees it now.
    static void FillAccessPoints(const CSimDevice& device, uint8_t* block);
    // A block the device refuses to take: 0 or the error (under the world's lock).
    static uint32_t RefuseSet(const CSimDevice& device, uint32_t key, const uint8_t* block);
    // After a set the device took (under the world's lock).
    static void AfterSet(CSimWorld& world, CSimDevice& device, uint32_t key,
                         const std::vector<uint8_t>& after);
    // Blocks that follow the world: the access-point list and the mapping state, written into the device's
    // block before it is read; any other block is left as stored (under the world's lock).
    static void BeforeGet(CSimDevice& device, const ConfigCommand& entry, int32_t index);
    // The WPS remote controls (3223 a new PIN, 3220 connect): 0 or the error (under the world's lock).
    static uint32_t RemoteControl(CSimWorld& world, CSimDevice& device, uint32_t command,
                                  const uint8_t* block);
    // A WPS PIN: eight digits, the last the check digit of the seven before.
    static bool IsValidWpsPin(const char* pin, size_t length);
};

} // namespace QuadrelSim
