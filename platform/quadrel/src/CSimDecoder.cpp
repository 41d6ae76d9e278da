/*
 * Builds and keeps the state of a simulated wall decoder. Build lays out outputs and channels from
 * the setup, gives them factory values, then seeds the decodes and last the scenes, so that a
 * saved scene already holds the seeded sources. A scene is a full copy of outputs, channels, joins
 * and windows, stored by SaveScene and put back by RestoreScene. ShownSource works out what a
 * channel shows from the time it is given, so no timer has to advance a loop.
 */
#include "CSimDecoder.h"

#include <quadrel/SimControl.h>

#include <algorithm>
#include <iterator>

namespace QuadrelSim
{

// The values follow the order of DecoderProfile: type 28 has 8 channels, 2 VGA, no BNC, 2 HDMI, no
// DVI, 2 big screens, and audio.
DecoderProfile DecoderProfileOf(int deviceType)
{
    switch (deviceType)
    {
    case 28: // two-screen decoder
        return {8, 2, 0, 2, 0, 2, true};
    case 29: // single-channel decoder
        return {2, 0, 1, 0, 0, 0, true};
    case 701: // splice decoder
        return {16, 0, 0, 4, 4, 4, true};
    case 703: // decoder without audio outputs
        return {4, 2, 0, 1, 0, 0, false};
    case 706: // video-wall controller
        return {16, 0, 0, 4, 0, 8, true};
    case 131: // matrix decoder boards
        return {8, 0, 0, 2, 2, 0, true};
    case 133:
        return {16, 2, 8, 2, 0, 0, true};
    default: // 27 and every other type
        return {4, 1, 4, 0, 0, 0, true};
    }
}

void CSimDecoder::Build(const DeviceSetup& setup)
{
    m_bBuilt = true;
    m_mapOutputs.clear();
    m_mapChannels.clear();
    auto add = [this](int no, int type)
    {
        // The first output to take a number keeps it: with VGA on 1-2 and BNC on 2-3, output 2
        // stays VGA and only 3 becomes BNC.
        if (no < 0 || no > 255 || m_mapOutputs.count(no))
            return;
        Output& output = m_mapOutputs[no];
        output.no = no;
        output.type = type;
    };
    const int type = setup.deviceType;
    if (type == 201)
    {
        m_iFirstChannel = setup.slotBase;
        // With base 32, a slot whose first output is 1 and which has two outputs gets numbers 33
        // and 34.
        for (const DecoderSlotSetup& slot : setup.decoderSlots)
            for (int j = 0; j < slot.outputs; ++j)
                add(setup.slotBase + slot.firstOutput + j, slot.kind == 2 ? 4 : 0);
    }
    else if (type == 20 || type == 4)
    {
        m_iFirstChannel = setup.startChannel;
        for (int i = 0; i < setup.bncOutputs; ++i)
            add(9 + i, 0);
    }
    else
    {
        m_iFirstChannel = setup.startChannel;
        for (int i = 0; i < setup.vgaOutputs; ++i)
            add(setup.vgaFirst + i, 1);
        for (int i = 0; i < setup.bncOutputs; ++i)
            add(setup.bncFirst + i, 0);
        for (int i = 0; i < setup.hdmiOutputs; ++i)
            add(setup.hdmiFirst + i, 2);
        for (int i = 0; i < setup.dviOutputs; ++i)
            add(setup.dviFirst + i, 3);
    }
    for (int c = 0; c < setup.decodeChannels; ++c)
        m_mapChannels[m_iFirstChannel + c] = Channel();

    // Factory display: each output one window, showing the channel of its place in the output list.
    int index = 0;
    // The map runs by ascending output number, not in the order of adding. With first channel 1
    // and 4 decoding channels, the first four outputs join channels 1 to 4 and a fifth joins none.
    for (auto& [no, output] : m_mapOutputs)
    {
        QDR_MATRIX_DISPLAY_CFG_V41& d = output.display;
        d.size = sizeof(d);
        d.videoFormat = 2;
        d.windowMode = 1;
        if (index < setup.decodeChannels)
            d.joinChannels[0] = static_cast<uint8_t>(m_iFirstChannel + index);
        // BNC and HD outputs have no resolution list, so theirs stays 0.
        const std::vector<int>* codes = output.type == 1   ? &setup.vgaResolutions
                                        : output.type == 2 ? &setup.hdmiResolutions
                                        : output.type == 3 ? &setup.dviResolutions
                                                           : nullptr;
        if (codes && !codes->empty())
            d.resolution = static_cast<uint32_t>(codes->front());
        output.wallPos.size = sizeof(output.wallPos);
        output.wallPos.outputNo = static_cast<uint32_t>(no);
        ++index;
    }
    for (uint32_t scene = 1; scene <= 4; ++scene)
    {
        QDR_DEC_SCENE_CFG s{};
        s.size = sizeof(s);
        const std::string name = "Scene " + std::to_string(scene);
        std::copy(name.begin(), name.end(), s.name);
        m_mapScenes[scene] = s;
    }
    for (uint32_t window = 1; window <= 32; ++window)
    {
        QDR_DEC_WINDOW_CFG w{};
        w.size = sizeof(w);
        m_mapWindows[window] = w;
    }
    SeedDecodes(setup);
    SeedScenes(setup);
}

void CSimDecoder::SeedDecodes(const DeviceSetup& setup)
{
    for (const DecodeSetup& decode : setup.decodes)
    {
        Channel* channel = FindChannel(decode.channel);
        if (!channel)
            continue;
        QDR_DECODE_SERVER_PART server{};
        QDR_DECODE_DEVICE_PART device{};
        // Each text is cut to one byte less than its field; the zeroed struct supplies the
        // terminator.
        std::copy_n(decode.address.begin(), std::min(decode.address.size(), sizeof(device.deviceAddress) - 1),
                    device.deviceAddress);
        device.devicePort = decode.port;
        device.channel = static_cast<uint8_t>(decode.cameraChannel);
        std::copy_n(decode.user.begin(), std::min(decode.user.size(), sizeof(device.userName) - 1),
                    device.userName);
        std::copy_n(decode.password.begin(), std::min(decode.password.size(), sizeof(device.password) - 1),
                    device.password);
        channel->dynamic = TakeDecodeSource(server, device);
        channel->sourceKind = 1;
        channel->enabled = true;
    }
}

void CSimDecoder::SeedScenes(const DeviceSetup& setup)
{
    if (setup.wallScenes.empty())
        return;
    // Every scene is laid out on this same copy, so places and windows of one scene do not leak
    // into the next. Joins and all-window records need no reset, as the loop leaves them alone.
    const Wall factory{m_mapOutputs, m_mapChannels, m_mapJoins, m_mapAllWindows, m_mapWindows};
    constexpr int UNITS = 128;
    uint32_t current = 0;
    for (const WallSceneSetup& scene : setup.wallScenes)
    {
        const auto no = static_cast<uint32_t>(scene.no);
        QDR_DEC_SCENE_CFG& record = m_mapScenes[no];
        std::fill(std::begin(record.name), std::end(record.name), '\0');
        std::copy_n(scene.name.begin(), std::min(scene.name.size(), sizeof(record.name) - 1), record.name);
        for (const WallPosSetup& place : setup.wallPlaces)
        {
            Output* output = place.scene == scene.no ? FindOutput(place.output) : nullptr;
            if (!output)
                continue;
            output->wallPos.enable = 1;
            // Places are counted whole in the setup and in units of 128 on the wall: row 1, column
            // 2 becomes 128 and 256.
            output->wallPos.row = static_cast<uint16_t>(place.row * UNITS);
            output->wallPos.column = static_cast<uint16_t>(place.column * UNITS);
        }
        for (const WallWindowSetup& window : setup.wallWindows)
        {
            if (window.scene != scene.no)
                continue;
            QDR_DEC_WINDOW_CFG& w = m_mapWindows[static_cast<uint32_t>(window.no)];
            w.open = 1;
            w.layer = static_cast<uint32_t>(window.layer);
            w.x = static_cast<uint16_t>(window.x);
            w.y = static_cast<uint16_t>(window.y);
            w.width = static_cast<uint16_t>(window.width);
            w.height = static_cast<uint16_t>(window.height);
        }
        // The wall must be saved before it is put back to the factory copy below.
        SaveScene(no);
        if (scene.current)
            current = no;
        m_mapOutputs = factory.outputs;
        m_mapChannels = factory.channels;
        m_mapWindows = factory.windows;
    }
    // The current scene is what the wall shows from the start; without one the factory wall stays.
    if (current != 0 && RestoreScene(current))
        m_uCurrentScene = current;
}

CSimDecoder::Output* CSimDecoder::FindOutput(int no)
{
    auto it = m_mapOutputs.find(no);
    return it == m_mapOutputs.end() ? nullptr : &it->second;
}

CSimDecoder::Channel* CSimDecoder::FindChannel(int no)
{
    auto it = m_mapChannels.find(no);
    return it == m_mapChannels.end() ? nullptr : &it->second;
}

int CSimDecoder::LoopIndex(const Channel& channel, int64_t nowMs) const
{
    if (channel.loop.empty())
        return 0;
    if (!channel.loopOn || channel.cycleTime == 0)
        return 0;
    // The cycle time is in seconds. With a cycle of 10 and three sources, 25 seconds after the
    // start gives index 2, and 35 seconds wraps to 0. A time before the start counts as the start.
    const int64_t elapsed = std::max<int64_t>(0, nowMs - channel.loopStartMs);
    return static_cast<int>((elapsed / (int64_t{channel.cycleTime} * 1000)) %
                            static_cast<int64_t>(channel.loop.size()));
}

// The pointer leads into the channel map, so it must not be kept across a change of the channel's
// sources or a RestoreScene. A disabled channel and an empty loop both show nothing.
const CSimDecoder::Source* CSimDecoder::ShownSource(int channel, int64_t nowMs) const
{
    auto it = m_mapChannels.find(channel);
    if (it == m_mapChannels.end() || !it->second.enabled)
        return nullptr;
    const Channel& c = it->second;
    if (c.sourceKind == 1)
        return &c.dynamic;
    if (c.sourceKind == 2 && !c.loop.empty())
        return &c.loop[static_cast<size_t>(LoopIndex(c, nowMs))];
    return nullptr;
}

void CSimDecoder::SaveScene(uint32_t scene)
{
    m_mapSceneWalls[scene] = Wall{m_mapOutputs, m_mapChannels, m_mapJoins, m_mapAllWindows, m_mapWindows};
}

// Copies the saved wall, so the scene can be restored again. Setting m_uCurrentScene is left to
// the caller, and for a scene never saved the wall stays as it was.
bool CSimDecoder::RestoreScene(uint32_t scene)
{
    const auto it = m_mapSceneWalls.find(scene);
    if (it == m_mapSceneWalls.end())
        return false;
    m_mapOutputs = it->second.outputs;
    m_mapChannels = it->second.channels;
    m_mapJoins = it->second.joins;
    m_mapAllWindows = it->second.allWindows;
    m_mapWindows = it->second.windows;
    return true;
}

// Only the saved wall goes; the scene's record in m_mapScenes keeps its name.
void CSimDecoder::ClearScene(uint32_t scene)
{
    m_mapSceneWalls.erase(scene);
}

} // namespace QuadrelSim
