// What devices answer to LAN discovery: their discovery identity, re-addressing and the restore of
// the factory password, both guarded by a secret and a lock-out after repeated wrong tries.

#include "CSimDevice.h"
#include "CSimWorld.h"
#include <kolt/Kolt.h>
#include <kolt/KoltDsoAlias.h>

#include <algorithm>
#include <cctype>

namespace QuadrelSim
{

namespace
{

using Lock = std::lock_guard<std::recursive_mutex>;

// Brings a MAC to one spelling so that two can be compared as text: "AA-BB-0C" and "aa:bb:0c" both
// become "aa:bb:0c". Separators are changed but not added, so "AABB0C" stays different from both.
// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// a plain char can hold.
std::string NormalMac(const std::string& mac)
{
    std::string out;
    for (char c : mac)
        out += c == '-' ? ':' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool IsIPv4(const std::string& text)
{
    unsigned char bytes[4];
    return KOLT_InetPton(KOLT_AF_INET, text.c_str(), bytes) == 1;
}

// Ones from the top, then zeros only.
bool IsMask(const std::string& text)
{
    unsigned char bytes[4];
    if (KOLT_InetPton(KOLT_AF_INET, text.c_str(), bytes) != 1)
        return false;
    // The bytes arrive in network order, so the first one becomes the top byte whatever the byte
    // order of the machine.
    const uint32_t value = (uint32_t(bytes[0]) << 24) | (uint32_t(bytes[1]) << 16) |
                           (uint32_t(bytes[2]) << 8) | uint32_t(bytes[3]);
    const uint32_t inverted = ~value;
    return value != 0 && (inverted & (inverted + 1)) == 0;
}

} // namespace

std::vector<DiscoveredDevice> CSimWorld::Discoverable() const
{
    Lock lock(m_mtxWorld);
    std::vector<DiscoveredDevice> found;
    for (const auto& entry : m_mapDevices)
    {
        const DeviceSetup& s = entry.second->Setup();
        // The same three conditions stand in DiscoverableByMac. Keep them alike, or a device could
        // be listed here and yet answer NoDevice to a change, or the reverse.
        if (!s.discovery.discoverable || !s.reachable || !entry.second->IsSdkDevice())
            continue;
        DiscoveredDevice d;
        d.id = entry.first;
        d.serial = s.serial;
        d.mac = s.discovery.mac;
        d.address = s.address;
        d.mask = s.discovery.mask;
        d.port = s.port;
        d.typeCode = s.discovery.typeCode;
        d.description = s.discovery.description;
        d.startTime = s.discovery.startTime;
        d.version = s.discovery.version;
        found.push_back(std::move(d));
    }
    return found;
}

// Takes no lock itself: the caller must hold m_mtxWorld and keep it for as long as it uses the
// pointer, which the map's entry still owns. If two devices share a MAC, the first in map order is
// returned.
CSimDevice* CSimWorld::DiscoverableByMac(const std::string& mac) const
{
    const std::string wanted = NormalMac(mac);
    for (const auto& entry : m_mapDevices)
    {
        const DeviceSetup& s = entry.second->Setup();
        if (s.discovery.discoverable && s.reachable && entry.second->IsSdkDevice() &&
            NormalMac(s.discovery.mac) == wanted)
            return entry.second.get();
    }
    return nullptr;
}

// Both guarded operations come through here and share one counter per device, so a wrong password
// and a wrong reset code add up towards the same lock. Callers hold m_mtxWorld, which protects the
// counter and the lock time.
DiscoveryAnswer CSimWorld::CheckDiscoverySecret(CSimDevice& device, const std::string& expected,
                                                const std::string& given)
{
    const int64_t now = m_clock.Now();
    // Tested before the secret, so even the right one gets Locked during the lock time, and such
    // tries are not counted. The lock ends at the moment the clock reaches the stored time.
    if (device.m_iDiscoveryLockedUntil > now)
        return DiscoveryAnswer::Locked;
    // An empty secret never matches, so a device without a reset code cannot be restored.
    if (!expected.empty() && SameSecret(expected, given))
    {
        device.m_iDiscoveryBadTries = 0;
        return DiscoveryAnswer::Done;
    }
    // The try that reaches the limit still answers Refused; the next one gets Locked. Clearing the
    // counter here gives the device a full set of tries once the lock has run out.
    if (++device.m_iDiscoveryBadTries >= DiscoveryTriesBeforeLock)
    {
        device.m_iDiscoveryBadTries = 0;
        device.m_iDiscoveryLockedUntil = now + DiscoveryLockMs;
    }
    return DiscoveryAnswer::Refused;
}

DiscoveryAnswer CSimWorld::ChangeNetwork(const std::string& mac, const std::string& address,
                                         const std::string& mask, uint16_t port, const std::string& password)
{
    Lock lock(m_mtxWorld);
    CSimDevice* device = DiscoverableByMac(mac);
    if (!device)
        return DiscoveryAnswer::NoDevice;
    // The password of the first user is the one that counts. A device without users yields an
    // empty secret, which CheckDiscoverySecret refuses.
    const std::string expected =
        device->Setup().users.empty() ? std::string() : device->Setup().users[0].password;
    const DiscoveryAnswer answer = CheckDiscoverySecret(*device, expected, password);
    if (answer != DiscoveryAnswer::Done)
        return answer;
    // Checked only after the password, so a wrong password with a bad address answers Refused and
    // counts as a try. The setup is written after the last check, so an Invalid answer leaves it
    // unchanged.
    if (!IsIPv4(address) || !IsMask(mask) || port == 0)
        return DiscoveryAnswer::Invalid;
    const int other = FindDevice(address, port);
    // Finding the device itself is fine: it lets a caller keep address and port and change just
    // the mask.
    if (other >= 0 && other != device->Id())
        return DiscoveryAnswer::Invalid;
    DeviceSetup& setup = device->MutableSetup();
    setup.address = address;
    setup.port = port;
    setup.discovery.mask = mask;
    BreakSessionsOf(device->Id(), false);
    return DiscoveryAnswer::Done;
}

DiscoveryAnswer CSimWorld::RestorePassword(const std::string& mac, const std::string& code)
{
    Lock lock(m_mtxWorld);
    CSimDevice* device = DiscoverableByMac(mac);
    if (!device)
        return DiscoveryAnswer::NoDevice;
    const DiscoveryAnswer answer = CheckDiscoverySecret(*device, device->Setup().discovery.resetCode, code);
    if (answer != DiscoveryAnswer::Done)
        return answer;
    DeviceSetup& setup = device->MutableSetup();
    // With no users there is no password to reset, so an "admin" user is created with the factory
    // password. Otherwise only the first user's password changes; its name and the other users
    // stay.
    if (setup.users.empty())
        setup.users.push_back({"admin", setup.discovery.factoryPassword});
    else
        setup.users[0].password = setup.discovery.factoryPassword;
    return DiscoveryAnswer::Done;
}

bool CSimWorld::SetDiscoverable(int id, bool discoverable)
{
    Lock lock(m_mtxWorld);
    CSimDevice* device = Device(id);
    if (!device)
        return false;
    // Takes effect with the next lookup: a device switched off here drops out of Discoverable and
    // is no longer found by MAC for re-addressing or password restore.
    device->MutableSetup().discovery.discoverable = discoverable;
    return true;
}

std::vector<DiscoveredDevice> DiscoverableDevices()
{
    return World().Discoverable();
}

DiscoveryAnswer ChangeDeviceNetwork(const std::string& mac, const std::string& address,
                                    const std::string& mask, uint16_t port, const std::string& password)
{
    return World().ChangeNetwork(mac, address, mask, port, password);
}

DiscoveryAnswer RestoreDevicePassword(const std::string& mac, const std::string& code)
{
    return World().RestorePassword(mac, code);
}

bool SetDiscoverable(int id, bool discoverable)
{
    return World().SetDiscoverable(id, discoverable);
}

void SetPacketDriverPresent(bool present)
{
    // "" loads the running program itself: the driver's functions are part of it here.
    KOLT_SetDsoAlias("PACKET.dll", present ? "" : nullptr, 0);
}

} // namespace QuadrelSim
