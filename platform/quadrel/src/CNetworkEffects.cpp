/*
 * Simulates a device's network services by reacting to configuration reads, writes and remote
 * controls, with the results kept partly in the device's configuration blocks and partly in a
 * NetworkState hung on the device. A written block first passes RefuseSet, and AfterSet then
 * starts what follows from it: a UPnP wait or a delayed wireless join. Joins run later as
 * scheduled world events that find the device again by its id and end in TakeAddress, whether
 * begun by a set or by WPS. BeforeGet refreshes the blocks whose content depends on world time or
 * on the access points. The functions at the end let a caller set up the surroundings and read the
 * join result.
 */
#include "CNetworkEffects.h"

#include "CConfigCatalog.h"
#include "CSimDevice.h"
#include "CSimWorld.h"

#include <quadrel/Quadrel.h>
#include <quadrel/QuadrelDeviceConfig.h>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>

namespace QuadrelSim
{

// What a device's network has come to beyond its stored blocks. StateOf creates it on first use,
// so a device without one behaves like these defaults.
struct NetworkState
{
    // Separate from the list so that an empty list can be set on purpose: the device then sees no
    // access points instead of falling back to its setup or type.
    bool accessPointsSet = false;
    std::vector<WifiApSetup> accessPoints;
    bool router = true;
    WifiJoinState join;
    // Raised before each new PIN, so that successive PINs of one device differ.
    unsigned pinSerial = 0;
    // World time from which the port mappings count as valid; -1 while no wait was started or UPnP
    // was switched off.
    int64_t upnpValidAt = -1;
};

namespace
{

constexpr uint32_t SNMP_GET = 1114;
constexpr uint32_t UPNP_GET = 6111;
constexpr uint32_t WIFI_GET = 307;
constexpr uint32_t AP_LIST_GET = 305;
constexpr uint32_t WPS_GET = 3218;
constexpr uint32_t WPS_PIN_GET = 3221;
constexpr int64_t JOIN_MS = 5000;
constexpr int64_t WPS_JOIN_MS = 10000;
constexpr int64_t UPNP_VALID_MS = 10000;
constexpr char ROUTER_ADDRESS[] = "198.51.100.7";
constexpr size_t MIN_V3_PASSWORD = 8;

NetworkState& StateOf(CSimDevice& device)
{
    if (!device.m_pNetwork)
        device.m_pNetwork = std::make_shared<NetworkState>();
    return *device.m_pNetwork;
}

std::vector<uint8_t>& BlockOf(CSimDevice& device, uint32_t key)
{
    // Find's result is dereferenced unchecked, so the key must be one the catalog knows.
    bool isSet = false;
    return device.Block(*CConfigCatalog::Find(key, &isSet), 0);
}

// For reading only: a block still shared with equal defaults stays shared.
const std::vector<uint8_t>& ReadBlockOf(CSimDevice& device, uint32_t key)
{
    bool isSet = false;
    return device.ReadBlock(*CConfigCatalog::Find(key, &isSet), 0);
}

template <size_t N> std::string Text(const char (&field)[N])
{
    // Fields may be filled to the last byte without a terminator, so the length is bounded by the
    // field.
    return std::string(field, strnlen(field, N));
}

template <size_t N> void PutText(char (&field)[N], const std::string& text)
{
    // Longer text is cut to the field, and text that fills it leaves no terminator; Text reads
    // both correctly.
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), std::min(N, text.size()));
}

// Weighs the digits 3, 1, 3... from the right and returns what lifts the sum to a multiple of ten.
// For 1234567 the sum is 21+6+15+4+9+2+3 = 60, so the digit is 0.
char CheckDigit(unsigned seven)
{
    unsigned sum = 0;
    for (int i = 0; i < 7; ++i, seven /= 10)
        sum += (seven % 10) * (i % 2 == 0 ? 3 : 1);
    // The outer remainder turns 10 into 0 when the sum is already a multiple of ten.
    return static_cast<char>('0' + (10 - sum % 10) % 10);
}

// The wireless card takes its DHCP address: 192.0.2.200 and the device's number.
void TakeAddress(CSimDevice& device, const std::string& ssid, bool byWps)
{
    NetworkState& state = StateOf(device);
    std::vector<uint8_t>& block = BlockOf(device, WIFI_GET);
    QDR_WIFICFG wifi;
    std::memcpy(&wifi, block.data(), sizeof(wifi));
    const std::string address = "192.0.2.20" + std::to_string(device.Id() % 10);
    // After a plain set the block already holds the network's name and modes; a WPS join has to
    // write them from the access point.
    if (byWps)
    {
        PutText(wifi.ssid, ssid);
        for (const WifiApSetup& ap : CNetworkEffects::AccessPoints(device))
            if (ap.ssid == ssid)
            {
                wifi.workMode = ap.workMode;
                wifi.securityMode = ap.securityMode;
            }
    }
    if (wifi.useDhcp != 0)
    {
        PutText(wifi.address, address);
        PutText(wifi.mask, "255.255.255.0");
        PutText(wifi.gateway, "192.0.2.1");
    }
    std::memcpy(block.data(), &wifi, sizeof(wifi));
    state.join.ssid = ssid;
    // Without DHCP the stored static address is kept and reported.
    state.join.address = wifi.useDhcp != 0 ? address : Text(wifi.address);
    state.join.byWps = byWps;
}

// The record's key for its security mode, as the access point would compare it.
std::string KeyOf(const QDR_WIFICFG& wifi)
{
    switch (wifi.securityMode)
    {
    case 1:
    {
        const int32_t active = wifi.security.wep.activeKey;
        // An index outside 0 to 3 yields an empty key instead of reading past the four keys.
        return active >= 0 && active <= 3 ? Text(wifi.security.wep.keys[active]) : std::string();
    }
    case 2:
    case 4:
        return Text(wifi.security.psk.key);
    default:
        return {};
    }
}

} // namespace

std::vector<WifiApSetup> CNetworkEffects::AccessPoints(const CSimDevice& device)
{
    // Reads the pointer directly because the device is const here and StateOf could create the
    // state.
    if (device.m_pNetwork && device.m_pNetwork->accessPointsSet)
        return device.m_pNetwork->accessPoints;
    if (!device.Setup().wifiAccessPoints.empty())
        return device.Setup().wifiAccessPoints;
    // The yard camera's adapter sees the office, the guests and the lab.
    if (device.Setup().deviceType == 31)
        return {{"Office-5G", 0, 4, 36, 78, 300, "vexmira-office", false},
                {"Guest", 0, 0, 6, 55, 54, "", false},
                {"Lab-Ent", 0, 5, 11, 41, 150, "", true}};
    return {{"Office", 0, 4, 1, 82, 150, "vexmira-office", false},
            {"Office-Guest", 0, 0, 6, 64, 54, "", false},
            {"Warehouse", 0, 4, 11, 31, 54, "warehouse-key", true}};
}

uint32_t CNetworkEffects::RefuseSet(const CSimDevice&, uint32_t key, const uint8_t* block)
{
    if (key != SNMP_GET)
        return QDR_ERR_NONE;
    QDR_SNMPCFG snmp;
    std::memcpy(&snmp, block, sizeof(snmp));
    // With v3 off the users are not looked at, so incomplete entries pass.
    if (snmp.enableV3 == 0)
        return QDR_ERR_NONE;
    // Every entry of the array must hold, not just the first. Level 1 needs only a name, level 2
    // also an authentication password, level 3 a privacy password as well, each of at least eight
    // characters.
    for (const QDR_SNMP_V3USER& user : snmp.users)
    {
        if (Text(user.userName).empty() || user.securityLevel < 1 || user.securityLevel > 3)
            return QDR_ERR_PARAMETER;
        if (user.securityLevel >= 2 && Text(user.authPassword).size() < MIN_V3_PASSWORD)
            return QDR_ERR_PARAMETER;
        if (user.securityLevel == 3 && Text(user.privPassword).size() < MIN_V3_PASSWORD)
            return QDR_ERR_PARAMETER;
    }
    return QDR_ERR_NONE;
}

void CNetworkEffects::AfterSet(CSimWorld& world, CSimDevice& device, uint32_t key,
                               const std::vector<uint8_t>& after)
{
    NetworkState& state = StateOf(device);
    if (key == UPNP_GET)
    {
        QDR_UPNPCFG upnp;
        std::memcpy(&upnp, after.data(), sizeof(upnp));
        // Each set with UPnP on restarts the wait: taken at 5000, the mappings become valid at
        // 15000.
        state.upnpValidAt = upnp.enable != 0 ? world.Clock().Now() + UPNP_VALID_MS : -1;
        return;
    }
    if (key != WIFI_GET)
        return;
    QDR_WIFICFG wifi;
    std::memcpy(&wifi, after.data(), sizeof(wifi));
    const std::string ssid = Text(wifi.ssid);
    for (const WifiApSetup& ap : AccessPoints(device))
    {
        // Name and security mode must both match; modes 3 and 5 never join through this path.
        // Without a match nothing is scheduled and the earlier join state stays.
        if (ap.ssid != ssid || ap.securityMode != wifi.securityMode || ap.securityMode == 3 ||
            ap.securityMode == 5)
            continue;
        // An open network (mode 0) joins whatever key the record holds.
        if (ap.securityMode != 0 && KeyOf(wifi) != ap.key)
            continue;
        // The event runs later, so it carries copies of the id and name, not a reference to the
        // device.
        const int id = device.Id();
        world.Schedule(world.Clock().Now() + JOIN_MS, [id, ssid]
                       { World().OnDevice(id, [&](CSimDevice& d) { TakeAddress(d, ssid, false); }); });
        return;
    }
}

void CNetworkEffects::BeforeGet(CSimDevice& device, const ConfigCommand& entry, int32_t index)
{
    // Only these two take the device's own copy of their block: a read of any other keeps the copy it
    // shares with the devices of equal defaults.
    if (entry.Key() == AP_LIST_GET)
    {
        FillAccessPoints(device, device.Block(entry, index).data());
        return;
    }
    if (entry.Key() != KEY_UPNP_NAT)
        return;
    const NetworkState& state = StateOf(device);
    QDR_UPNPCFG upnp;
    std::memcpy(&upnp, ReadBlockOf(device, UPNP_GET).data(), sizeof(upnp));
    QDR_UPNP_NAT_STATE nat{};
    // With UPnP off the loop does not run and the whole answer stays zero.
    for (size_t i = 0; i < 3 && upnp.enable != 0; ++i)
    {
        QDR_UPNP_PORT_STATE& mapped = nat.entries[i];
        mapped.enable = upnp.ports[i].enable != 0 ? 1 : 0;
        mapped.port = mapped.externalPort = upnp.ports[i].port;
        // Without a router the entry gets state 1 and no external address, however long ago UPnP
        // was enabled.
        if (!state.router)
        {
            mapped.state = 1;
            continue;
        }
        std::snprintf(mapped.externalAddress, sizeof(mapped.externalAddress), "%s", ROUTER_ADDRESS);
        // State 3 needs a started wait that has run out; until then it is 0. This is worked out at
        // each read, so no event is needed when the time comes.
        mapped.state = state.upnpValidAt >= 0 && World().Clock().Now() >= state.upnpValidAt ? 3 : 0;
    }
    std::memcpy(device.Block(entry, index).data(), &nat, sizeof(nat));
}

void CNetworkEffects::FillAccessPoints(const CSimDevice& device, uint8_t* block)
{
    QDR_WIFI_APLIST list{};
    list.size = sizeof(list);
    for (const WifiApSetup& point : AccessPoints(device))
    {
        // Only the first twenty points are written, while the count goes on: 25 points give 20
        // entries and a count of 25.
        if (list.count < 20)
        {
            QDR_WIFI_AP& ap = list.entries[list.count];
            PutText(ap.ssid, point.ssid);
            ap.workMode = point.workMode;
            ap.securityMode = point.securityMode;
            ap.channel = point.channel;
            ap.signal = point.signal;
            ap.rate = point.rate;
        }
        ++list.count;
    }
    std::memcpy(block, &list, sizeof(list));
}

bool CNetworkEffects::IsValidWpsPin(const char* pin, size_t length)
{
    if (length != 8)
        return false;
    unsigned seven = 0;
    // All characters are checked before any is turned into a number.
    for (size_t i = 0; i < 8; ++i)
        if (pin[i] < '0' || pin[i] > '9')
            return false;
    for (size_t i = 0; i < 7; ++i)
        seven = seven * 10 + static_cast<unsigned>(pin[i] - '0');
    return CheckDigit(seven) == pin[7];
}

uint32_t CNetworkEffects::RemoteControl(CSimWorld& world, CSimDevice& device, uint32_t command,
                                        const uint8_t* block)
{
    NetworkState& state = StateOf(device);
    if (command == QDR_UPDATE_WPS_PIN)
    {
        ++state.pinSerial;
        // The remainder keeps seven digits. Device 1's first PIN starts from 1234000 + 97 + 7919 =
        // 1242016, whose check digit is 2, giving 12420162.
        const unsigned seven =
            (1234000u + static_cast<unsigned>(device.Id()) * 97u + state.pinSerial * 7919u) % 10000000u;
        QDR_WPS_PIN pin{};
        pin.size = sizeof(pin);
        std::snprintf(pin.pin, sizeof(pin.pin), "%07u%c", seven, CheckDigit(seven));
        // Stored in the device's block, so the next read of the PIN returns it.
        std::memcpy(BlockOf(device, WPS_PIN_GET).data(), &pin, sizeof(pin));
        return QDR_ERR_NONE;
    }
    if (command != QDR_WPS_CONNECT)
        return QDR_ERR_NONE;
    QDR_WPS_CONNECT_CFG connect;
    std::memcpy(&connect, block, sizeof(connect));
    QDR_WPSCFG wps;
    std::memcpy(&wps, ReadBlockOf(device, WPS_GET).data(), sizeof(wps));
    if (wps.enable != 1)
        return QDR_ERR_OPERATION;
    // Only type 1 carries a PIN to check; other types go on without one.
    if (connect.type == 1 && !IsValidWpsPin(connect.pin, strnlen(connect.pin, sizeof(connect.pin))))
        return QDR_ERR_PARAMETER;
    const std::string wanted = Text(connect.ssid);
    std::string ssid;
    // An empty name takes the first access point offering WPS; a given name must belong to one
    // that does.
    for (const WifiApSetup& ap : AccessPoints(device))
        if (ap.wps && (wanted.empty() || wanted == ap.ssid))
        {
            ssid = ap.ssid;
            break;
        }
    if (ssid.empty())
        return QDR_ERR_OPERATION;
    const int id = device.Id();
    world.Schedule(world.Clock().Now() + WPS_JOIN_MS,
                   [id, ssid] { World().OnDevice(id, [&](CSimDevice& d) { TakeAddress(d, ssid, true); }); });
    return QDR_ERR_NONE;
}

// ---- SimControl -------------------------------------------------------------------------------

bool SetWifiAccessPoints(int id, const std::vector<WifiApSetup>& points)
{
    return World().OnDevice(id,
                            [&](CSimDevice& device)
                            {
                                NetworkState& state = StateOf(device);
                                state.accessPointsSet = true;
                                state.accessPoints = points;
                            });
}

bool SetUpnpRouter(int id, bool present)
{
    return World().OnDevice(id, [&](CSimDevice& device) { StateOf(device).router = present; });
}

WifiJoinState WifiState(int id)
{
    // Keeps its defaults if no device is found for the id.
    WifiJoinState join;
    World().OnDevice(id, [&](CSimDevice& device) { join = StateOf(device).join; });
    return join;
}

} // namespace QuadrelSim
