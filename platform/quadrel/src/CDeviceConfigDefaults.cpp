#include "CDeviceConfigDefaults.h"

#include "CCapabilityProfiles.h"
#include "CConfigCatalog.h"
#include "CNetworkEffects.h"
#include "CSimDevice.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace QuadrelSim
{

namespace
{

template <typename T> T* RecordOf(uint8_t* block)
{
    return reinterpret_cast<T*>(block);
}

template <typename T> void PutText(T& field, const std::string& text)
{
    CopyText(field, sizeof(field), text);
}

bool IsIPv6(const std::string& address)
{
    return address.find(':') != std::string::npos;
}

// The device's own address in the block's IPv4 or IPv6 field.
void SetAddress(QDR_IPADDR& block, const std::string& address)
{
    if (IsIPv6(address))
        PutText(block.ipv6, address);
    else
        PutText(block.ipv4, address);
}

// The first address of the device's /24 (its router), or nothing for an IPv6 address.
std::string GatewayOf(const std::string& address)
{
    const size_t dot = address.rfind('.');
    if (IsIPv6(address) || dot == std::string::npos)
        return {};
    return address.substr(0, dot) + ".1";
}

// A MAC of the locally administered range, one per device and card.
void SetMac(uint8_t* mac, int deviceId, int card)
{
    const uint8_t bytes[6] = {0x02,
                              0x51,
                              0x44,
                              static_cast<uint8_t>(deviceId >> 8),
                              static_cast<uint8_t>(deviceId),
                              static_cast<uint8_t>(card)};
    std::memcpy(mac, bytes, sizeof(bytes));
}

int TypeOf(const CSimDevice& device)
{
    return device.Setup().deviceType;
}

bool IsNvr(const CSimDevice& device)
{
    return device.Setup().kind == DeviceKind::NVR;
}

// The device's channel numbers in order: analog channels, then IP channels.
std::vector<int> ChannelNumbers(const CSimDevice& device)
{
    const DeviceSetup& s = device.Setup();
    std::vector<int> numbers;
    for (int j = 0; j < s.analogCount; ++j)
        numbers.push_back(s.startChannel + j);
    for (int l = 0; l < s.ipCount; ++l)
        numbers.push_back(device.FirstIpChannel() + l);
    return numbers;
}

const char* TypeName(const CSimDevice& device)
{
    switch (TypeOf(device))
    {
    case 118:
        return "ATM DVR";
    case 196:
        return "Hybrid DVR";
    case 199:
        return "RAID NVR";
    case 200:
        return "Encode Server";
    case 2301:
        return "Mobile DVR";
    default:
        break;
    }
    switch (device.Setup().kind)
    {
    case DeviceKind::NVR:
        return "NVR";
    case DeviceKind::Camera:
        return "IP Camera";
    case DeviceKind::Decoder:
        return "Decoder";
    default:
        return "DVR";
    }
}

template <typename Entry> void AddProtocol(Entry* entries, uint32_t* count, uint32_t code, const char* text)
{
    entries[*count].code = code;
    PutText(entries[*count].description, text);
    ++*count;
}

} // namespace

const char* CDeviceConfigDefaults::ModelName(const CSimDevice& device)
{
    return TypeName(device);
}

void CDeviceConfigDefaults::DeviceParam(const CSimDevice& device, int32_t, uint8_t* block)
{
    const DeviceSetup& s = device.Setup();
    auto* p = RecordOf<QDR_DEVICE_PARAM>(block);
    p->size = sizeof(QDR_DEVICE_PARAM);
    CopyText(p->deviceName, sizeof(p->deviceName), s.name);
    p->deviceId = static_cast<uint32_t>(device.Id());
    p->recycleRecord = 1;
    CopyText(reinterpret_cast<char*>(p->serialNumber), sizeof(p->serialNumber), s.serial, true);
    p->softwareVersion = s.softwareVersion;
    p->softwareBuildDate = 0x00180101;
    p->dspVersion = 0x00050000;
    p->dspBuildDate = 0x00180101;
    p->alarmInCount = static_cast<uint8_t>(s.alarmInCount);
    p->alarmOutCount = static_cast<uint8_t>(s.alarmOutCount);
    p->rs232Count = 1;
    p->rs485Count = 1;
    p->networkPortCount = 1;
    p->diskControllerCount = s.diskCount > 0 ? 1 : 0;
    p->diskCount = static_cast<uint8_t>(s.diskCount);
    p->deviceTypeByte = static_cast<uint8_t>(s.deviceType <= 255 ? s.deviceType : 255);
    p->analogChannels = static_cast<uint8_t>(s.analogCount);
    p->startChannel = static_cast<uint8_t>(s.startChannel);
    if (s.kind == DeviceKind::Decoder)
    {
        p->decodeChannels = static_cast<uint8_t>(s.decodeChannels);
        p->vgaCount = static_cast<uint8_t>(s.vgaOutputs);
    }
    else
    {
        p->vgaCount = s.analogCount + s.ipCount > 1 ? 1 : 0;
    }
    p->usbCount = 2;
    p->audioChannels = s.analogCount > 0 ? 1 : 0;
    p->maxIpChannels = static_cast<uint8_t>(s.ipCount);
}

// The older device parameters, then zero channels, support bits, the storage mode and the full type.
void CDeviceConfigDefaults::DeviceCfgV40(const CSimDevice& device, int32_t index, uint8_t* block)
{
    DeviceParam(device, index, block);
    const DeviceSetup& s = device.Setup();
    auto* p = RecordOf<QDR_DEVICECFG_V40>(block);
    p->common.size = sizeof(QDR_DEVICECFG_V40);
    p->common.panelVersion = 3; // the front panel's own firmware
    p->common.hardwareVersion = 0x00010000;
    p->zeroChannels = static_cast<uint8_t>(s.zeroCount > 0 ? s.zeroCount : 0);
    if (ProfileOf(s).raid)
        p->support1 |= 0x20;
    if (ProfileOf(s).compressionBlock)
        p->support1 |= 0x04; // the fixed compression lists
    p->ipcPlug = s.ipCount > 0 ? 1 : 0;
    // Bit 0: SNMP v3 (the yard camera has it though its capability names v1 and v2c only).
    if (IsNvr(device) || ProfileOf(s).raid || s.deviceType == 31)
        p->support2 |= 0x01;
    p->deviceType = static_cast<uint16_t>(s.deviceType);
    PutText(p->deviceTypeName, TypeName(device));
}

// One card on the device's own address in a /24 behind its router; the second card of two-card types
// waits unconfigured.
void CDeviceConfigDefaults::NetCfg(const CSimDevice& device, int32_t, uint8_t* block)
{
    const DeviceSetup& s = device.Setup();
    auto* p = RecordOf<QDR_NETCFG_V30>(block);
    p->size = sizeof(QDR_NETCFG_V30);
    const int cards = s.networkCards > 1 ? 2 : 1;
    for (int c = 0; c < cards; ++c)
    {
        QDR_ETHERNET_V30& card = p->ethernet[c];
        card.netInterface = 5;
        card.mtu = 1500;
        SetMac(card.mac, device.Id(), c);
        PutText(card.mask.ipv4, "255.255.255.0");
    }
    SetAddress(p->ethernet[0].address, s.address);
    if (IsIPv6(s.address))
    {
        PutText(p->ethernet[0].address.ipv4, "0.0.0.0");
        PutText(p->ethernet[0].mask.ipv6, "64");
    }
    p->ethernet[0].devicePort = s.port;
    p->useDhcp = 0;
    const std::string gateway = GatewayOf(s.address);
    PutText(p->gateway.ipv4, gateway.empty() ? "0.0.0.0" : gateway);
    PutText(p->dns1.ipv4, gateway.empty() ? "0.0.0.0" : gateway);
    PutText(p->dns2.ipv4, "0.0.0.0");
    PutText(p->alarmHost.ipv4, "0.0.0.0");
    p->httpPort = 80;
    PutText(p->multicast.ipv4, "0.0.0.0");
    PutText(p->multicast.ipv6, "::");
}

void CDeviceConfigDefaults::Ddns(const CSimDevice&, int32_t, uint8_t* block)
{
    auto* p = RecordOf<QDR_DDNSCFG>(block);
    for (QDR_DDNS_ENTRY& entry : p->entries)
    {
        entry.port = 80;
        entry.status = 1; // not registered
    }
}

// Synchronisation off, hourly when turned on, the device's clock on UTC.
void CDeviceConfigDefaults::Ntp(const CSimDevice&, int32_t, uint8_t* block)
{
    auto* p = RecordOf<QDR_NTPCFG>(block);
    PutText(p->server, "ntp.example.org");
    p->interval = 60;
    p->port = 123;
}

// No summer time; when turned on, from the last Sunday of March 02:00 to the last Sunday of October
// 03:00, one hour.
void CDeviceConfigDefaults::ZoneDst(const CSimDevice&, int32_t, uint8_t* block)
{
    auto* p = RecordOf<QDR_ZONE_DST_CFG>(block);
    p->size = sizeof(QDR_ZONE_DST_CFG);
    p->dstBias = 60;
    p->begin = {2, 4, 0, 2, 0};
    p->end = {9, 4, 0, 3, 0};
}

void CDeviceConfigDefaults::Email(const CSimDevice&, int32_t, uint8_t* block)
{
    auto* p = RecordOf<QDR_EMAILCFG>(block);
    p->size = sizeof(QDR_EMAILCFG);
    p->mode = 1;
    p->interval = 5;
    p->smtpPort = 25;
}

void CDeviceConfigDefaults::Ftp(const CSimDevice&, int32_t, uint8_t* block)
{
    auto* p = RecordOf<QDR_FTPCFG>(block);
    p->size = sizeof(QDR_FTPCFG);
    PutText(p->server, "0.0.0.0");
    p->port = 21;
    p->topDirectory = 1;
    p->subDirectory = 1;
}

void CDeviceConfigDefaults::Snmp(const CSimDevice& device, int32_t, uint8_t* block)
{
    auto* p = RecordOf<QDR_SNMPCFG>(block);
    p->size = sizeof(QDR_SNMPCFG);
    p->enableV2c = 1;
    p->port = 161;
    p->trapPort = 162;
    PutText(p->readCommunity, "public");
    PutText(p->writeCommunity, "private");
    PutText(p->trapAddress, "0.0.0.0");
    // v3 stays off; its users have no password until the operator gives one.
    PutText(p->users[0].userName, IsNvr(device) ? "nvradmin" : "camadmin");
    PutText(p->users[1].userName, "monitor");
    p->users[0].securityLevel = p->users[1].securityLevel = 1;
}

// Mapping off; when on, the web, SDK and RTSP ports are mapped to themselves.
void CDeviceConfigDefaults::Upnp(const CSimDevice& device, int32_t, uint8_t* block)
{
    auto* p = RecordOf<QDR_UPNPCFG>(block);
    p->size = sizeof(QDR_UPNPCFG);
    const uint16_t ports[] = {80, device.Setup().port, 554};
    for (size_t i = 0; i < 3; ++i)
    {
        p->ports[i].enable = 1;
        p->ports[i].port = ports[i];
    }
}

// The recorders' internal network of their PoE ports.
void CDeviceConfigDefaults::Poe(const CSimDevice& device, int32_t, uint8_t* block)
{
    if (!HasPoe(device.Setup()))
        return;
    auto* p = RecordOf<QDR_POECFG>(block);
    PutText(p->address.ipv4, "198.51.100.1");
    PutText(p->mask, "255.255.255.0");
}

// Announced under the device's name.
void CDeviceConfigDefaults::Bonjour(const CSimDevice& device, int32_t, uint8_t* block)
{
    auto* p = RecordOf<QDR_BONJOUR_CFG>(block);
    p->size = sizeof(QDR_BONJOUR_CFG);
    PutText(p->friendlyName, device.Setup().name);
}

// Off; every kind of traffic unmarked.
void CDeviceConfigDefaults::Qos(const CSimDevice&, int32_t, uint8_t* block)
{
    RecordOf<QDR_QOS_CFG>(block)->size = sizeof(QDR_QOS_CFG);
}

// Off, on the usual port.
void CDeviceConfigDefaults::Https(const CSimDevice&, int32_t, uint8_t* block)
{
    auto* p = RecordOf<QDR_HTTPS_CFG>(block);
    p->size = sizeof(QDR_HTTPS_CFG);
    p->port = 443;
}

// No certificate yet.
void CDeviceConfigDefaults::HttpsCertificates(const CSimDevice&, int32_t, uint8_t* block)
{
    RecordOf<QDR_HTTPS_CERT_CFG>(block)->size = sizeof(QDR_HTTPS_CERT_CFG);
}

// No network joined yet; addresses by DHCP.
void CDeviceConfigDefaults::Wifi(const CSimDevice& device, int32_t, uint8_t* block)
{
    auto* p = RecordOf<QDR_WIFICFG>(block);
    p->size = sizeof(QDR_WIFICFG);
    p->useDhcp = 1;
    p->dnsAuto = 1;
    SetMac(p->mac, 0xB000 + device.Id(), 0);
}

// The list follows the world at each read too.
void CDeviceConfigDefaults::WifiAccessPoints(const CSimDevice& device, int32_t, uint8_t* block)
{
    CNetworkEffects::FillAccessPoints(device, block);
}

// Eight digits, the last one the WPS check digit of the seven before it.
void CDeviceConfigDefaults::WpsPin(const CSimDevice& device, int32_t, uint8_t* block)
{
    auto* p = RecordOf<QDR_WPS_PIN>(block);
    p->size = sizeof(QDR_WPS_PIN);
    const unsigned pin = 1234000u + static_cast<unsigned>(device.Id()) % 1000u;
    unsigned sum = 0;
    unsigned rest = pin;
    for (int i = 0; i < 7; ++i, rest /= 10)
        sum += (rest % 10) * (i % 2 == 0 ? 3 : 1);
    char text[16];
    std::snprintf(text, sizeof(text), "%07u%u", pin, (10 - sum % 10) % 10);
    std::memcpy(p->pin, text, 8);
}

void CDeviceConfigDefaults::MenuOutput(const CSimDevice&, int32_t, uint8_t* block)
{
    RecordOf<QDR_MENU_OUTPUT_CFG>(block)->size = sizeof(QDR_MENU_OUTPUT_CFG);
}

// Nobody previews or plays back; each IP camera on line streams its main stream to the recorder.
void CDeviceConfigDefaults::NetUsing(const CSimDevice& device, int32_t, uint8_t* block)
{
    auto* p = RecordOf<QDR_NET_USING_INFO>(block);
    p->size = sizeof(QDR_NET_USING_INFO);
    const DeviceSetup& s = device.Setup();
    for (int l = 0; l < s.ipCount && l < static_cast<int>(s.ipSources.size()); ++l)
        if (s.ipSources[l].online && !s.ipSources[l].address.empty())
            p->ipcModuleKbps += 4096;
}

// One group holding every disk and channel: analog channel j at byte j, IP channel l at byte 32 + l.
void CDeviceConfigDefaults::HdGroups(const CSimDevice& device, int32_t, uint8_t* block)
{
    auto* p = RecordOf<QDR_HDGROUP_CFG>(block);
    p->size = sizeof(QDR_HDGROUP_CFG);
    p->groupCount = 1;
    p->groups[0].groupNo = 1;
    const DeviceSetup& s = device.Setup();
    for (int j = 0; j < s.analogCount && j < 32; ++j)
        p->groups[0].channels[j] = 1;
    for (int l = 0; l < s.ipCount && l < 32; ++l)
        p->groups[0].channels[32 + l] = 1;
}

void CDeviceConfigDefaults::RaidAdapter(const CSimDevice& device, int32_t, uint8_t* block)
{
    auto* p = RecordOf<QDR_RAID_ADAPTER_INFO>(block);
    p->size = sizeof(QDR_RAID_ADAPTER_INFO);
    if (!ProfileOf(device.Setup()).raid)
        return;
    p->version[0] = 1;
    p->version[1] = 2;
    p->version[2] = 0;
    p->version[3] = 25;
    p->interfaces = 8;
    p->migration = 1;
    p->expansion = 1;
    p->interfaceTypes = 1; // SATA
    p->raidLevels = (1u << 0) | (1u << 1) | (1u << 5) | (1u << 6) | (1u << 10);
}

void CDeviceConfigDefaults::RaidSwitch(const CSimDevice& device, int32_t, uint8_t* block)
{
    auto* p = RecordOf<QDR_RAID_SWITCH_CFG>(block);
    p->size = sizeof(QDR_RAID_SWITCH_CFG);
    // An adapter says nothing of how the disks are used: RAID is on only where the world file says so.
    p->raidMode = device.Setup().raidEnabled ? 1 : 0;
}

// The first 32 IP channels of the current IP-channel block in the older form.
void CDeviceConfigDefaults::IpParaV30(const CSimDevice& device, int32_t, uint8_t* block)
{
    bool isSet = false;
    const ConfigCommand* current = CConfigCatalog::Find(QDR_GET_IPPARA_CFG, &isSet);
    std::vector<uint8_t> bytes(sizeof(QDR_IPPARA_CFG), 0);
    current->fillDefault(device, 0, bytes.data());
    QDR_IPPARA_CFG now;
    std::memcpy(&now, bytes.data(), sizeof(now));
    // A decoder lays the block out its own way (its IP devices first); the fields are the same.
    const auto fill = [&now]<class T>(T* p)
    {
        p->size = sizeof(T);
        std::memcpy(p->analogEnable, now.analogEnable, sizeof(p->analogEnable));
        std::memcpy(p->ipDevices, now.ipDevices, sizeof(p->ipDevices));
        for (int l = 0; l < 32; ++l)
        {
            p->channels[l].enable = now.streams[l].enable;
            p->channels[l].ipDevice = now.streams[l].ipDevice;
            p->channels[l].channel = now.streams[l].channel;
        }
    };
    if (device.Setup().kind == DeviceKind::Decoder)
        fill(RecordOf<QDR_DECODER_IPPARA_CFG>(block));
    else
        fill(RecordOf<QDR_IPPARA_CFG_V30>(block));
}

// The smallest split that shows every channel, in channel order; windows beyond them show none.
void CDeviceConfigDefaults::ZeroPreview(const CSimDevice& device, int32_t, uint8_t* block)
{
    auto* p = RecordOf<QDR_ZERO_PREVIEW_CFG>(block);
    p->size = sizeof(QDR_ZERO_PREVIEW_CFG);
    const std::vector<int> channels = ChannelNumbers(device);
    const size_t n = channels.size();
    p->splitMode = n <= 1 ? 0 : n <= 4 ? 1 : n <= 9 ? 2 : 3;
    std::memset(p->windowOrder, 255, sizeof(p->windowOrder));
    for (size_t w = 0; w < n && w < sizeof(p->windowOrder); ++w)
        p->windowOrder[w] = static_cast<uint8_t>(channels[w]);
}

// The auxiliary alarms the type has, in the order PIR, wireless, emergency; actions off.
void CDeviceConfigDefaults::AuxAlarms(const CSimDevice& device, int32_t, uint8_t* block)
{
    auto* p = RecordOf<QDR_AUX_ALARM_CFG>(block);
    p->size = sizeof(QDR_AUX_ALARM_CFG);
    const CapabilityProfile& profile = ProfileOf(device.Setup());
    int e = 0;
    if (profile.pir)
    {
        p->entries[e].kind = 1;
        PutText(reinterpret_cast<QDR_AUX_PIR*>(p->entries[e++].block)->name, "PIR Alarm");
    }
    if (profile.wireless)
    {
        p->entries[e].kind = 2;
        auto* wireless = reinterpret_cast<QDR_AUX_WIRELESS*>(p->entries[e++].block);
        for (int w = 0; w < 8; ++w)
            PutText(wireless[w].name, "Wireless " + std::to_string(w + 1));
    }
    if (profile.callHelp)
        p->entries[e].kind = 3;
}

void CDeviceConfigDefaults::VideoOut(const CSimDevice&, int32_t, uint8_t* block)
{
    auto* p = RecordOf<QDR_VIDEOOUT_CFG>(block);
    p->size = sizeof(QDR_VIDEOOUT_CFG);
    p->videoStandard = 0;
}

// Custom protocol 1-16: named, sub stream off, both streams RTSP on its port.
void CDeviceConfigDefaults::CustomProtocol(const CSimDevice&, int32_t index, uint8_t* block)
{
    auto* p = RecordOf<QDR_CUSTOM_PROTOCOL>(block);
    p->size = sizeof(QDR_CUSTOM_PROTOCOL);
    PutText(p->name, "Custom " + std::to_string(index));
    for (QDR_CUSTOM_STREAM* stream : {&p->mainStream, &p->subStream})
    {
        stream->type = 1; // RTSP, the one type there is
        stream->port = 554;
    }
}

void CDeviceConfigDefaults::Rtsp(const CSimDevice&, int32_t, uint8_t* block)
{
    auto* p = RecordOf<QDR_RTSPCFG>(block);
    p->size = sizeof(QDR_RTSPCFG);
    p->port = 554;
}

void CDeviceConfigDefaults::Scale(const CSimDevice&, int32_t, uint8_t* block)
{
    auto* p = RecordOf<QDR_SCALECFG>(block);
    p->size = sizeof(QDR_SCALECFG);
    p->mainScale = 1;
}

// Code 0 is the devices' own protocol, the one an IP-device entry carries by default.
void CDeviceConfigDefaults::IpcProtocols(const CSimDevice&, int32_t, uint8_t* block)
{
    auto* p = RecordOf<QDR_IPC_PROTO_LIST>(block);
    p->size = sizeof(QDR_IPC_PROTO_LIST);
    AddProtocol(p->entries, &p->count, 0, "ZAN Private");
    AddProtocol(p->entries, &p->count, 1, "ONVIF");
    AddProtocol(p->entries, &p->count, 2, "RTSP");
}

void CDeviceConfigDefaults::PtzProtocols(const CSimDevice&, int32_t, uint8_t* block)
{
    auto* p = RecordOf<QDR_PTZ_PROTOCOL_LIST>(block);
    p->size = sizeof(QDR_PTZ_PROTOCOL_LIST);
    AddProtocol(p->entries, &p->count, 0, "PELCO-D");
    AddProtocol(p->entries, &p->count, 1, "PELCO-P");
    AddProtocol(p->entries, &p->count, 2, "Transparent");
}

// The ATM recorders listen for an ATM on the IP network; the others keep the record empty.
void CDeviceConfigDefaults::AtmFrame(const CSimDevice& device, int32_t, uint8_t* block)
{
    auto* p = RecordOf<QDR_ATM_FRAME_FORMAT>(block);
    p->size = sizeof(QDR_ATM_FRAME_FORMAT);
    if (TypeOf(device) != 118)
        return;
    p->enable = 1;
    p->inputMode = 1;
    PutText(p->atmAddress.ipv4, "0.0.0.0");
    p->port = 7000;
    p->protocol = 21;
}

void CDeviceConfigDefaults::AtmProtocols(const CSimDevice& device, int32_t, uint8_t* block)
{
    auto* p = RecordOf<QDR_ATM_PROTOCOL>(block);
    p->size = sizeof(QDR_ATM_PROTOCOL);
    if (TypeOf(device) != 118)
        return;
    AddProtocol(p->networkInterception.entries, &p->networkInterception.count, 1, "NDC");
    AddProtocol(p->networkInterception.entries, &p->networkInterception.count, 2, "DDC");
    AddProtocol(p->serialInterception.entries, &p->serialInterception.count, 11, "NDC");
    AddProtocol(p->serialInterception.entries, &p->serialInterception.count, 12, "DDC");
    AddProtocol(p->ipNetwork.entries, &p->ipNetwork.count, 21, "ISO 8583");
    AddProtocol(p->ipNetwork.entries, &p->ipNetwork.count, 22, "Plain text");
    AddProtocol(p->serialNetwork.entries, &p->serialNetwork.count, 31, "Plain text");
    p->custom.code = 100;
    PutText(p->custom.description, "Customize");
}

} // namespace QuadrelSim
