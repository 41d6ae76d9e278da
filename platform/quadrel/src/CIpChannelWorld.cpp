// How a recorder's IP channels meet the world's cameras: a channel is on line while the camera it names
// answers and takes the channel's account, directly or through the IP server or DDNS service that knows
// it; the camera's address (6012) and password (6008) change through the recorder.

#include "CConfigCatalog.h"
#include "CSimDevice.h"
#include "CSimWorld.h"

#include <quadrel/Quadrel.h>
#include <quadrel/QuadrelDeviceConfig.h>

#include <cstring>
#include <string>

namespace QuadrelSim
{

namespace
{

using Lock = std::lock_guard<std::recursive_mutex>;

// A text of a fixed field, up to its first zero.
std::string EntryText(const char* field, size_t width)
{
    return std::string(field, strnlen(field, width));
}

void PutText(char* field, size_t width, const std::string& text)
{
    // Zeros the rest of the field so nothing of a longer old text stays behind. A text as wide as
    // the field is stored without a closing zero, which EntryText can read back.
    std::memset(field, 0, width);
    std::memcpy(field, text.data(), std::min(width, text.size()));
}

// The host a direct entry names: its IPv4 text, else its domain name.
std::string HostOf(const QDR_IPDEVICE_INFO& info)
{
    const std::string ipv4 = EntryText(info.ipv4, sizeof(info.ipv4));
    return ipv4.empty() || ipv4 == "0.0.0.0" ? EntryText(info.domain, sizeof(info.domain)) : ipv4;
}

} // namespace

// Finds the device that would answer a direct connection: an SDK device, reachable, with this host
// and this exact port. The first match in the table's order wins, and null means nobody answers.
CSimDevice* CSimWorld::AnsweringDevice(const std::string& host, uint16_t port) const
{
    Lock lock(m_mtxWorld);
    for (const auto& entry : m_mapDevices)
    {
        CSimDevice* device = entry.second.get();
        if (device->IsSdkDevice() && device->Setup().reachable && device->MatchesHost(host) &&
            device->Setup().port == port)
            return device;
    }
    return nullptr;
}

// Looks a camera up in two steps: first the IP server device at this address and port, then a
// device registered there. A name match goes before a serial match, and reachability is left to
// the caller. Null comes back when either step finds nothing.
const CSimDevice* CSimWorld::RegisteredDevice(const std::string& server, uint16_t serverPort,
                                              const std::string& name, const std::string& serial) const
{
    Lock lock(m_mtxWorld);
    const CSimDevice* ipServer = nullptr;
    for (const auto& entry : m_mapDevices)
        if (entry.second->Setup().kind == DeviceKind::IPServer && entry.second->MatchesHost(server) &&
            entry.second->Setup().port == serverPort)
            ipServer = entry.second.get();
    if (!ipServer)
        return nullptr;
    // The registration may name the server by another host text than the caller did; it counts as
    // long as the IP server device answers to it. Without a name, a registration at the server
    // under whatever name will do.
    auto registeredHere = [&](const CSimDevice& d, const std::string* byName)
    {
        for (const Registration& r : d.Setup().registrations)
            if (ipServer->MatchesHost(r.server) && r.port == serverPort && (!byName || r.name == *byName))
                return true;
        return false;
    };
    const CSimDevice* found = nullptr;
    for (const auto& entry : m_mapDevices)
        if (!name.empty() && registeredHere(*entry.second, &name))
            found = entry.second.get();
    // The serial is a fallback, tried only while no name has matched. Both empty finds nothing.
    for (const auto& entry : m_mapDevices)
        if (!found && !serial.empty() && entry.second->Setup().serial == serial &&
            registeredHere(*entry.second, nullptr))
            found = entry.second.get();
    return found;
}

// Rewrites the enable flag of each stream entry in a copy of the IP channel configuration to say
// whether its camera is on line now. Entries with another source type, or with a direct source
// that names no device, keep the flag they came with. A block of another size is left untouched,
// since it cannot be read as this structure.
void CSimWorld::WorkOutOnline(const CSimDevice& recorder, std::vector<uint8_t>& block) const
{
    if (block.size() != sizeof(QDR_IPPARA_CFG))
        return;
    Lock lock(m_mtxWorld);
    auto* para = reinterpret_cast<QDR_IPPARA_CFG*>(block.data());
    // The reachability test matters for cameras found through a registration; AnsweringDevice has
    // already made it for direct ones.
    const auto takes = [](const CSimDevice* camera, const std::string& user, const std::string& password)
    { return camera != nullptr && camera->Setup().reachable && camera->CheckUser(user, password); };
    for (QDR_STREAM_MODE& stream : para->streams)
    {
        switch (stream.sourceType)
        {
        case 0:
        {
            // Device numbers count from 1, with 0 for none: number 1 is ipDevices[0] and 64 is
            // ipDevices[63].
            if (stream.ipDevice < 1 || stream.ipDevice > 64)
                break;
            const QDR_IPDEVICE_INFO& info = para->ipDevices[stream.ipDevice - 1];
            const std::string host = HostOf(info);
            bool online = false;
            if (info.enable != 0)
            {
                // Once a device of the world answers, its account check alone decides. The
                // recorder's made-up sources are asked only when no device has this host and port.
                if (const CSimDevice* camera = AnsweringDevice(host, info.port))
                    online = takes(camera, EntryText(info.userName, sizeof(info.userName)),
                                   EntryText(info.password, sizeof(info.password)));
                else
                    // A camera the world only makes up answers as the recorder's setup says.
                    for (const IPChannelSetup& source : recorder.Setup().ipSources)
                        online =
                            online || (source.address == host && source.port == info.port && source.online);
            }
            stream.enable = online ? 1 : 0;
            break;
        }
        case 2:
        {
            const QDR_STREAM_IPSERVER_SOURCE& server = stream.source.ipServer;
            const CSimDevice* camera =
                RegisteredDevice(EntryText(server.serverIPv4, sizeof(server.serverIPv4)), server.port,
                                 EntryText(server.deviceName, sizeof(server.deviceName)),
                                 EntryText(server.serial, sizeof(server.serial)));
            stream.enable = takes(camera, EntryText(server.userName, sizeof(server.userName)),
                                  EntryText(server.password, sizeof(server.password)))
                                ? 1
                                : 0;
            break;
        }
        case 5:
        {
            const QDR_STREAM_DDNS_SOURCE& ddns = stream.source.ddns;
            // The domain stands in for the registered name. The serial is passed empty, so the
            // fallback by serial never applies here.
            const CSimDevice* camera =
                RegisteredDevice(EntryText(ddns.server, sizeof(ddns.server)), ddns.port,
                                 EntryText(ddns.domain, sizeof(ddns.domain)), "");
            stream.enable = takes(camera, EntryText(ddns.userName, sizeof(ddns.userName)),
                                  EntryText(ddns.password, sizeof(ddns.password)))
                                ? 1
                                : 0;
            break;
        }
        default:
            break;
        }
    }
}

// Carries out a change of address or password made through the recorder, on both sides: at the
// camera, if the world has it, and in the recorder's own entry. Both must move together, or
// WorkOutOnline would look for the camera at its old address or with its old password. Key 6012 is
// the address; other keys are treated as the password, so the caller must pass only these two,
// with the matching structure in full size.
uint32_t CSimWorld::IpChannelEffect(CSimDevice& recorder, uint32_t key, int32_t index, const void* in)
{
    Lock lock(m_mtxWorld);
    // With a first IP channel of 33, index 35 gives slot 2, the third stream entry.
    const int slot = index - recorder.FirstIpChannel();
    const ConfigCommand* command = CConfigCatalog::Find(QDR_GET_IPPARA_CFG, nullptr);
    if (!command || slot < 0 || slot >= 64)
        return QDR_ERR_CHANNEL;
    // A reference into the recorder's stored block, so the writes through info below change its
    // configuration directly.
    std::vector<uint8_t>& block = recorder.Block(*command, 0);
    auto* para = reinterpret_cast<QDR_IPPARA_CFG*>(block.data());
    const QDR_STREAM_MODE& stream = para->streams[slot];
    // Only a direct entry holds an address and password to change; streams through an IP server or
    // DDNS are refused.
    if (stream.sourceType != 0 || stream.ipDevice < 1 || stream.ipDevice > 64)
        return QDR_ERR_PARAMETER;
    QDR_IPDEVICE_INFO& info = para->ipDevices[stream.ipDevice - 1];
    // Host and port are kept as they were before the change, because the camera and the made-up
    // sources are still listed under them.
    const std::string host = HostOf(info);
    const uint16_t port = info.port;
    CSimDevice* camera = AnsweringDevice(host, port);
    if (key == 6012)
    {
        QDR_IPC_NETCFG net;
        // Copied out because the caller's buffer need not be aligned for the structure.
        std::memcpy(&net, in, sizeof(net));
        const std::string address = EntryText(net.address.ipv4, sizeof(net.address.ipv4));
        if (camera)
        {
            camera->MutableSetup().address = address;
            camera->MutableSetup().port = net.port;
        }
        // Made-up cameras have no device to move, so their entries in the recorder's setup follow
        // the new address. Otherwise they would drop off line after the change.
        for (IPChannelSetup& source : recorder.MutableSetup().ipSources)
            if (source.address == host && source.port == port)
            {
                source.address = address;
                source.port = net.port;
            }
        // HostOf prefers the IPv4 text, so from here on the entry is reached by the new address
        // even if it named a domain before.
        PutText(info.ipv4, sizeof(info.ipv4), address);
        info.port = net.port;
        return QDR_ERR_NONE;
    }
    QDR_IPC_PASSWORD change;
    std::memcpy(&change, in, sizeof(change));
    const std::string user = EntryText(info.userName, sizeof(info.userName));
    const std::string oldPassword = EntryText(change.oldPassword, sizeof(change.oldPassword));
    const std::string newPassword = EntryText(change.newPassword, sizeof(change.newPassword));
    if (camera)
    {
        // The user comes from the recorder's entry, the old password from the request: it is the
        // camera's account that must accept it, not the copy the recorder holds.
        if (!camera->CheckUser(user, oldPassword))
            return QDR_ERR_PASSWORD;
        for (UserAccount& account : camera->MutableSetup().users)
            if (account.name == user)
                account.password = newPassword;
    }
    else if (EntryText(info.password, sizeof(info.password)) != oldPassword)
    {
        return QDR_ERR_PASSWORD;
    }
    // Reached only once the old password was accepted, so a refused change leaves both the camera
    // and this entry as they were.
    PutText(info.password, sizeof(info.password), newPassword);
    return QDR_ERR_NONE;
}

} // namespace QuadrelSim
