#pragma once
// What a simulated wall decoder keeps: per output its display configuration, wall position, picture
// adjustment and enlarged window; per decoding channel its enable flag, its source (one camera or a
// loop list), its logo; its windows, scenes and big screens. Lives in its device and is guarded by
// the world's lock like the rest of the device.

#include <quadrel/Quadrel.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace QuadrelSim
{

class CSimDevice;
struct DeviceSetup;

class CSimDecoder
{
public:
    enum class Verdict
    {
        None,          // nothing to decode
        Decoding,      // the camera took the account
        ConnectFailed, // no camera there, or it refused the account
    };

    // One camera as the decoder keeps it: the account's password is checked when the source is set
    // and then forgotten, so only the verdict stays.
    struct Source
    {
        QDR_DECODE_SERVER_PART server{};
        QDR_DECODE_DEVICE_PART device{}; // password blank
        Verdict verdict = Verdict::None;
        int cameraDevice = -1;
        int cameraChannel = 0;
        std::string cameraName;
    };

    struct Channel
    {
        bool enabled = true;
        int sourceKind = 0; // 0 none, 1 dynamic, 2 loop
        Source dynamic;
        std::vector<Source> loop;
        uint32_t cycleTime = 0;
        bool loopOn = false;
        int64_t loopStartMs = 0;
        bool logoUploaded = false;
        bool logoShown = false;
        QDR_LOGO_CFG logo{};
    };

    struct Output
    {
        int no = 0;
        int type = 0; // 0 BNC, 1 VGA, 2 HDMI, 3 DVI, 4 HD
        QDR_MATRIX_DISPLAY_CFG_V41 display{};
        QDR_OUTPUT_WALL_POS wallPos{};
        int enlargedWindow = 0; // 1-based, 0 none
        std::map<uint32_t, int32_t> picture;
    };

    // The decoder's outputs and channels, made from the setup on first use.
    void Build(const DeviceSetup& setup);
    bool IsBuilt() const { return m_bBuilt; }
    Output* FindOutput(int no);
    Channel* FindChannel(int no);
    const std::map<int, Output>& Outputs() const { return m_mapOutputs; }
    int FirstChannel() const { return m_iFirstChannel; }
    int ChannelCount() const { return static_cast<int>(m_mapChannels.size()); }
    // The source a channel shows at that world time, null when none.
    const Source* ShownSource(int channel, int64_t nowMs) const;
    int LoopIndex(const Channel& channel, int64_t nowMs) const;

    // Big screens, windows and scenes: raw records by key.
    std::map<int32_t, std::vector<uint8_t>> m_mapJoins;      // 1140 by screen
    std::map<int32_t, std::vector<uint8_t>> m_mapAllWindows; // 1503 by screen
    std::map<uint32_t, QDR_DEC_WINDOW_CFG> m_mapWindows;     // 9003 by window 1-32
    std::map<uint32_t, QDR_DEC_SCENE_CFG> m_mapScenes;       // 9007 by scene 1-4
    uint32_t m_uCurrentScene = 0;

    // Scene commands: 4 saves the whole wall into the scene, 3 brings it back (and makes the scene
    // current), 2 empties the scene. False for a scene never saved.
    void SaveScene(uint32_t scene);
    bool RestoreScene(uint32_t scene);
    void ClearScene(uint32_t scene);

private:
    // The world file's decoding channels, connected as a dynamic decode connects them.
    void SeedDecodes(const DeviceSetup& setup);
    // The world file's scenes saved on the decoder, the current one shown.
    void SeedScenes(const DeviceSetup& setup);

    struct Wall
    {
        std::map<int, Output> outputs;
        std::map<int, Channel> channels;
        std::map<int32_t, std::vector<uint8_t>> joins;
        std::map<int32_t, std::vector<uint8_t>> allWindows;
        std::map<uint32_t, QDR_DEC_WINDOW_CFG> windows;
    };
    std::map<uint32_t, Wall> m_mapSceneWalls;

    bool m_bBuilt = false;
    int m_iFirstChannel = 1;
    std::map<int, Output> m_mapOutputs;
    std::map<int, Channel> m_mapChannels;
};

// The decoder connects to the camera of a dynamic decode: the verdict stays, the password does not.
CSimDecoder::Source TakeDecodeSource(const QDR_DECODE_SERVER_PART& server,
                                     const QDR_DECODE_DEVICE_PART& device);

// Decoder factory values of a device type, applied where the setup leaves counts at -1.
struct DecoderProfile
{
    int channels;
    int vga;
    int bnc;
    int hdmi;
    int dvi;
    int bigScreens;
    bool audio;
};
DecoderProfile DecoderProfileOf(int deviceType);

// The answer of the decoder abilities 608 and 624 made from a completed setup: QDR_ERR_NONE, or
// QDR_ERR_NOT_SUPPORTED when the type does not answer that ability.
uint32_t DecoderAbility(const DeviceSetup& setup, uint32_t type, std::vector<uint8_t>* answer);

// QDR_GetDeviceConfig / QDR_SetDeviceConfig of the decoder commands 9001-9008 (in for sets, out
// for gets); QDR_ERR_...
bool IsDecoderDeviceCommand(uint32_t command);
uint32_t DecoderDeviceConfig(int32_t userId, uint32_t command, uint32_t count, const void* condition,
                             uint32_t conditionSize, void* status, const void* in, void* out,
                             uint32_t recordSize);
// QDR_GetDVRConfig / QDR_SetDVRConfig of a decoder's big screens and rove windows (1140, 1141, 1202,
// 1503), with the world locked; QDR_ERR_...
// PTZ through a decoder: the camera its channel shows now. QDR_ERR_NOT_SUPPORTED when the login is
// not a decoder's (the command is for the login's own channel).
uint32_t DecodedCamera(int32_t userId, int32_t channel, int* deviceId, int32_t* cameraChannel);
bool IsDecoderScreenCommand(uint32_t command);
uint32_t DecoderScreenConfig(CSimDevice& device, uint32_t command, int32_t channel, bool set, const void* in,
                             void* out, uint32_t size, uint32_t* returned);

} // namespace QuadrelSim
