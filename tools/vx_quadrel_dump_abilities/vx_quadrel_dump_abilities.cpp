// Writes the capability documents each profiled device type of the simulated world answers, one file
// per type and ability: DIR/<type>/<ability>.xml. Abilities a type refuses get no file.
//
// Usage: vx_quadrel_dump_abilities DIR
#include <quadrel/Quadrel.h>
#include <quadrel/SimControl.h>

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

// The types with a profile row of their own, each with the kind it is set up as.
const Profiled TYPES[] = {
    {65, QuadrelSim::DeviceKind::Encoder},   {196, QuadrelSim::DeviceKind::Encoder},
    {199, QuadrelSim::DeviceKind::Encoder},  {202, QuadrelSim::DeviceKind::NVR},
    {31, QuadrelSim::DeviceKind::Camera},    {43, QuadrelSim::DeviceKind::Encoder},
    {205, QuadrelSim::DeviceKind::Camera},   {705, QuadrelSim::DeviceKind::Encoder},
    {2301, QuadrelSim::DeviceKind::Encoder},
};

// The request each ability is asked with: every channel, or the first one.
std::string Request(int ability)
{
    switch (ability)
    {
    case 4:
        return "<CurrentCompressInfo><ChannelNumber>1</ChannelNumber><VideoEncodeType>1</VideoEncodeType>"
               "<VideoResolution>19</VideoResolution></CurrentCompressInfo>";
    case 8:
        return "<AudioVideoCompressInfo><AudioChannelNumber>1</AudioChannelNumber><VoiceTalkChannelNumber>1"
               "</VoiceTalkChannelNumber><VideoChannelNumber>1</VideoChannelNumber></AudioVideoCompressInfo>";
    case 9:
        return "<CAMERAPARA><ChannelNumber>0xff</ChannelNumber></CAMERAPARA>";
    case 10:
        return "<AlarmAbility version=\"2.0\"><channelID>0xff</channelID></AlarmAbility>";
    case 11:
        return "<DynChannelAbility version=\"2.0\"><channelNO>1</channelNO></DynChannelAbility>";
    case 13:
        return "<NetAppAbility version=\"2.0\"><Net/></NetAppAbility>";
    case 14:
        return "<VideoPicAbility version=\"2.0\"><channelNO>1</channelNO></VideoPicAbility>";
    case 15:
        return "<JpegCaptureAbility version=\"2.0\"><channelNO>1</channelNO></JpegCaptureAbility>";
    default:
        return std::string();
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: vx_quadrel_dump_abilities DIR\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    QuadrelSim::ResetWorld();
    if (!QDR_Init())
        return 1;
    int written = 0;
    for (const Profiled& profiled : TYPES)
    {
        QuadrelSim::DeviceSetup setup;
        setup.kind = profiled.kind;
        setup.deviceType = profiled.type;
        setup.address = "192.0.2." + std::to_string(10 + written % 200);
        setup.port = static_cast<uint16_t>(9000 + profiled.type % 1000);
        setup.users = {{"admin", "Dump-1"}};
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
        QDR_DEVICEINFO_V30 info{};
        const int32_t userId = QDR_Login_V30(setup.address.c_str(), setup.port, "admin", "Dump-1", &info);
        if (userId < 0)
            return 1;
        std::filesystem::create_directories(dir / std::to_string(profiled.type));
        for (int ability = 1; ability <= 15; ++ability)
        {
            const std::string request = Request(ability);
            // NVRs number their channels from the first IP channel.
            std::string asked = request;
            if (profiled.kind == QuadrelSim::DeviceKind::NVR)
            {
                for (const char* tag : {"<channelNO>1<", "<ChannelNumber>1<", "<VideoChannelNumber>1<"})
                {
                    const size_t at = asked.find(tag);
                    if (at != std::string::npos)
                        asked.replace(at + std::strlen(tag) - 2, 1, "33");
                }
            }
            std::vector<char> buffer(4 << 20, '\0');
            if (!QDR_GetDeviceAbility(
                    userId, static_cast<uint32_t>(ability), asked.empty() ? nullptr : asked.data(),
                    static_cast<uint32_t>(asked.size()), buffer.data(), static_cast<uint32_t>(buffer.size())))
                continue;
            std::ofstream(dir / std::to_string(profiled.type) / (std::to_string(ability) + ".xml"),
                          std::ios::binary)
                << buffer.data();
            ++written;
        }
        QDR_Logout_V30(userId);
    }
    QDR_Cleanup();
    std::printf("%d documents\n", written);
    return 0;
}
