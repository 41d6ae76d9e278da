#pragma once
// The configuration commands the devices know: block size, what the channel argument names, and
// the factory default of each block. New commands are one more row of the table.

#include <cstdint>
#include <vector>

namespace QuadrelSim
{

class CSimDevice;

// Keys of the blocks that have a call of their own instead of a command number.
enum : uint32_t
{
    KEY_GET_RTSP = 0x7F000001,
    KEY_SET_RTSP,
    KEY_GET_SCALE,
    KEY_SET_SCALE,
    KEY_IPC_PROTOCOLS,
    KEY_UPNP_NAT,
    KEY_GET_ATM_FRAME,
    KEY_SET_ATM_FRAME,
    KEY_ATM_PROTOCOL,
    KEY_PD_LIST,
    KEY_ARRAY_LIST,
    KEY_VD_LIST,
    KEY_ARRAY_SPACE,
    KEY_PTZ_PROTOCOLS,
    KEY_PTZ_PROTOCOLS_EX,
    KEY_GET_VIDEO_EFFECT,
    KEY_SET_VIDEO_EFFECT,
    KEY_SIGNED_CERTIFICATE,
};

enum class ConfigScope
{
    Device,       // one block per device; the channel argument is ignored
    VideoChannel, // per analog or IP channel number
    AlarmInput,   // per alarm input: 0-31 local, 32 + n the n-th IP alarm input
    ZeroChannel,  // per zero channel number
    AlarmOutput,  // per alarm output: local outputs, then 32-95 for IP outputs on devices with IP channels
    IpChannel,    // per IP channel number (the first IP channel, then on)
    FixedOne,     // one block, asked as channel 1
    Protocol,     // per custom protocol 1-16
};

struct ConfigCommand
{
    uint32_t getCommand; // 0: set only
    uint32_t setCommand; // 0: get only
    uint32_t size;
    ConfigScope scope;
    bool decoders; // decoders hold the block too (otherwise only devices with video)
    void (*fillDefault)(const CSimDevice& device, int32_t index, uint8_t* block);
    // The block's first 32-bit word must hold its size: in the caller's buffer of a get, in a set.
    bool getSizeWord = false;
    bool setSizeWord = false;

    uint32_t Key() const { return getCommand ? getCommand : setCommand; }
};

class CConfigCatalog
{
public:
    // The command's row, or null; isSet tells which side of the row the number is.
    static const ConfigCommand* Find(uint32_t command, bool* isSet);
    // Every row, in table order.
    static std::vector<const ConfigCommand*> All();
};

} // namespace QuadrelSim
