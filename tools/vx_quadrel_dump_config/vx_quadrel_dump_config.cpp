// Writes the factory configuration each profiled device type of the simulated world answers, one file
// per type and command: DIR/<type>/<command>.hex, its size and the 32-byte lines that are not all zero.
// Commands a type refuses get no file. The golden copies live in tests/fixtures/config/golden.
//
// Usage: vx_quadrel_dump_config DIR
#include <quadrel/Quadrel.h>
#include <quadrel/SimControl.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{

struct Profiled
{
    int type;
    QuadrelSim::DeviceKind kind;
};

// The thirteen profiles of the remote configuration, each with the kind it is set up as.
const Profiled TYPES[] = {
    {65, QuadrelSim::DeviceKind::Encoder},   {196, QuadrelSim::DeviceKind::Encoder},
    {199, QuadrelSim::DeviceKind::Encoder},  {202, QuadrelSim::DeviceKind::NVR},
    {31, QuadrelSim::DeviceKind::Camera},    {43, QuadrelSim::DeviceKind::Encoder},
    {205, QuadrelSim::DeviceKind::Camera},   {705, QuadrelSim::DeviceKind::Encoder},
    {2301, QuadrelSim::DeviceKind::Encoder}, {200, QuadrelSim::DeviceKind::Encoder},
    {118, QuadrelSim::DeviceKind::Encoder},  {32, QuadrelSim::DeviceKind::Camera},
    {201, QuadrelSim::DeviceKind::Encoder},
};

// "size N", then "OFFSET HEX" for each 32-byte line that holds a non-zero byte (offsets in hex).
std::string Hex(const std::vector<uint8_t>& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string text = "size " + std::to_string(bytes.size()) + "\n";
    for (size_t line = 0; line < bytes.size(); line += 32)
    {
        const size_t end = std::min(bytes.size(), line + 32);
        if (std::all_of(bytes.begin() + static_cast<std::ptrdiff_t>(line),
                        bytes.begin() + static_cast<std::ptrdiff_t>(end), [](uint8_t b) { return b == 0; }))
            continue;
        char offset[16];
        std::snprintf(offset, sizeof(offset), "%06zx ", line);
        text += offset;
        for (size_t i = line; i < end; ++i)
        {
            text += digits[bytes[i] >> 4];
            text += digits[bytes[i] & 15];
        }
        text += '\n';
    }
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: vx_quadrel_dump_config DIR\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    QuadrelSim::ResetWorld();
    if (!QDR_Init())
        return 1;
    int index = 0;
    for (const Profiled& profiled : TYPES)
    {
        QuadrelSim::DeviceSetup setup;
        setup.kind = profiled.kind;
        setup.deviceType = profiled.type;
        setup.address = "192.0.2." + std::to_string(10 + index++);
        setup.users = {{"admin", "Dump-1"}, {"operator", "Dump-2"}};
        setup.zeroCount = 1;
        if (profiled.kind == QuadrelSim::DeviceKind::NVR)
            setup.ipCount = 4;
        else
            setup.analogCount = 4;
        std::string error;
        if (QuadrelSim::AddDevice(setup, &error) < 0)
        {
            std::fprintf(stderr, "type %d: %s\n", profiled.type, error.c_str());
            return 1;
        }
        const int id = QuadrelSim::FindDevice(setup.address, setup.port);
        QDR_DEVICEINFO_V30 info{};
        const int32_t userId = QDR_Login_V30(setup.address.c_str(), setup.port, "admin", "Dump-1", &info);
        if (userId < 0)
            return 1;
        const int32_t firstChannel = profiled.kind == QuadrelSim::DeviceKind::NVR ? 33 : 1;
        std::filesystem::create_directories(dir / std::to_string(profiled.type));
        for (uint32_t command : QuadrelSim::ConfigGetCommands())
        {
            // Device blocks answer channel -1, channel blocks their first channel, the rest 0 or 1.
            std::vector<uint8_t> buffer;
            uint32_t returned = 0;
            bool answered = false;
            for (int32_t channel : {-1, firstChannel, 0, 1})
            {
                // Blocks that begin with their size need it in the caller's buffer.
                if (!QuadrelSim::DefaultConfig(id, command, channel, &buffer))
                    continue;
                const uint32_t size = static_cast<uint32_t>(buffer.size());
                std::fill(buffer.begin(), buffer.end(), 0);
                std::memcpy(buffer.data(), &size, sizeof(size));
                if (QDR_GetDVRConfig(userId, command, channel, buffer.data(), size, &returned))
                {
                    answered = true;
                    break;
                }
            }
            if (!answered)
                continue;
            buffer.resize(returned);
            std::ofstream(dir / std::to_string(profiled.type) / (std::to_string(command) + ".hex"),
                          std::ios::binary)
                << Hex(buffer);
        }
    }
    QDR_Cleanup();
    return 0;
}
