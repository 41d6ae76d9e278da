#pragma once
// Factory defaults of the device-wide configuration records, as a device of each profiled type answers
// them: its own address and ports, time and services off, the storage and alarms its type has.

#include <cstdint>

namespace QuadrelSim
{

class CSimDevice;

class CDeviceConfigDefaults
{
public:
    // The model text of the device's general parameters: what its configuration file names.
    static const char* ModelName(const CSimDevice& device);
    // Each fills a zeroed block of its command's size; index is the block's channel or entry.
    static void DeviceParam(const CSimDevice& device, int32_t index, uint8_t* block);
    static void DeviceCfgV40(const CSimDevice& device, int32_t index, uint8_t* block);
    static void NetCfg(const CSimDevice& device, int32_t index, uint8_t* block);
    static void Ddns(const CSimDevice& device, int32_t index, uint8_t* block);
    static void Ntp(const CSimDevice& device, int32_t index, uint8_t* block);
    static void ZoneDst(const CSimDevice& device, int32_t index, uint8_t* block);
    static void Email(const CSimDevice& device, int32_t index, uint8_t* block);
    static void Ftp(const CSimDevice& device, int32_t index, uint8_t* block);
    static void Snmp(const CSimDevice& device, int32_t index, uint8_t* block);
    static void Upnp(const CSimDevice& device, int32_t index, uint8_t* block);
    static void Poe(const CSimDevice& device, int32_t index, uint8_t* block);
    static void Bonjour(const CSimDevice& device, int32_t index, uint8_t* block);
    static void Qos(const CSimDevice& device, int32_t index, uint8_t* block);
    static void Https(const CSimDevice& device, int32_t index, uint8_t* block);
    static void HttpsCertificates(const CSimDevice& device, int32_t index, uint8_t* block);
    static void Wifi(const CSimDevice& device, int32_t index, uint8_t* block);
    static void WifiAccessPoints(const CSimDevice& device, int32_t index, uint8_t* block);
    static void WpsPin(const CSimDevice& device, int32_t index, uint8_t* block);
    static void MenuOutput(const CSimDevice& device, int32_t index, uint8_t* block);
    static void NetUsing(const CSimDevice& device, int32_t index, uint8_t* block);
    static void HdGroups(const CSimDevice& device, int32_t index, uint8_t* block);
    static void RaidAdapter(const CSimDevice& device, int32_t index, uint8_t* block);
    static void RaidSwitch(const CSimDevice& device, int32_t index, uint8_t* block);
    static void IpParaV30(const CSimDevice& device, int32_t index, uint8_t* block);
    static void ZeroPreview(const CSimDevice& device, int32_t index, uint8_t* block);
    static void AuxAlarms(const CSimDevice& device, int32_t index, uint8_t* block);
    static void VideoOut(const CSimDevice& device, int32_t index, uint8_t* block);
    static void CustomProtocol(const CSimDevice& device, int32_t index, uint8_t* block);
    static void Rtsp(const CSimDevice& device, int32_t index, uint8_t* block);
    static void Scale(const CSimDevice& device, int32_t index, uint8_t* block);
    static void IpcProtocols(const CSimDevice& device, int32_t index, uint8_t* block);
    static void PtzProtocols(const CSimDevice& device, int32_t index, uint8_t* block);
    static void AtmFrame(const CSimDevice& device, int32_t index, uint8_t* block);
    static void AtmProtocols(const CSimDevice& device, int32_t index, uint8_t* block);
    // Records with nothing but their size word by default (the first 32-bit word of the block).
    template <uint32_t SIZE> static void SizeOnly(const CSimDevice&, int32_t, uint8_t* block)
    {
        const uint32_t size = SIZE;
        for (int i = 0; i < 4; ++i)
            block[i] = static_cast<uint8_t>(size >> (8 * i));
    }
};

} // namespace QuadrelSim
