// Writes the capability documents each profiled device type of the simulated world answers, one file
// per type and ability: DIR/<type>/<ability>.xml. Abilities a type refuses get no file.
// With --decoders: the binary decoder abilities (608, or 624 and 544 for type 201) of each decoder profile,
// and the matrix ability (560) of a matrix with five boards, as DIR/<type>/<ability>.hex, 32 bytes a line
// behind their offset.
//
// Usage: vx_quadrel_dump_abilities [--decoders] DIR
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

// The type number also names the output folder; the kind decides whether the device is given IP or
// analog channels.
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
    {2301, QuadrelSim::DeviceKind::Encoder}, {188, QuadrelSim::DeviceKind::Encoder},
};

// The request each ability is asked with: every channel, or the first one.
std::string Request(int ability)
{
    // Abilities without a case get an empty string, which main turns into a null request of length
    // 0.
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

// The decoder types with a profile of their own that answer a binary ability.
const int DECODER_TYPES[] = {27, 28, 29, 201, 701, 703, 706, 131, 133, QuadrelSim::MATRIX_DEVICE_TYPE};

std::string HexLines(const std::vector<uint8_t>& bytes)
{
    std::string text;
    char part[24];
    for (size_t i = 0; i < bytes.size(); ++i)
    {
        if (i % 32 == 0)
        {
            // Four digits are a minimum, not a limit: a larger offset just widens the column, and
            // the buffer has room for all 16 digits of a 64-bit size.
            std::snprintf(part, sizeof(part), "%04zx", i);
            text += part;
        }
        std::snprintf(part, sizeof(part), " %02x", bytes[i]);
        text += part;
        // Ends a full line or the last, shorter one. When the last byte also fills its line both
        // tests hold, yet only one newline is added.
        if (i % 32 == 31 || i + 1 == bytes.size())
            text += '\n';
    }
    return text;
}

// Adds one device per type, logs in, asks for its abilities and logs out again. The first failure
// ends the dump with 1, leaving the files written so far; main calls QDR_Cleanup in either case.
int DumpDecoders(const std::filesystem::path& dir)
{
    int written = 0;
    for (int type : DECODER_TYPES)
    {
        QuadrelSim::DeviceSetup setup;
        setup.kind = QuadrelSim::DeviceKind::Decoder;
        setup.deviceType = type;
        // The count rises once per type, so the last part of the address runs from 100 to 109 for
        // the ten types and no two devices share one.
        setup.address = "192.0.2." + std::to_string(100 + written);
        setup.users = {{"admin", "Dump-1"}};
        if (type == QuadrelSim::MATRIX_DEVICE_TYPE)
        {
            // Only the matrix gets boards. Four of the five are alike; the last has 2 instead of 0
            // in its first field.
            setup.bigScreens = 4;
            for (int slot = 0; slot < 5; ++slot)
                setup.decoderSlots.push_back({slot == 4 ? 2 : 0, 4, 1, 1, {1, 4}, -1, {}});
        }
        std::string error;
        if (QuadrelSim::AddDevice(setup, &error) < 0)
        {
            std::fprintf(stderr, "type %d: %s\n", type, error.c_str());
            return 1;
        }
        QDR_DEVICEINFO_V30 info{};
        const int32_t userId = QDR_Login_V30(setup.address.c_str(), setup.port, "admin", "Dump-1", &info);
        // Each ability is paired with the size of its own structure, because that size is the
        // length of the buffer passed and of the dump. The list below is replaced, not extended,
        // for type 201 and the matrix.
        std::vector<std::pair<uint32_t, size_t>> abilities{
            {QDR_ABILITY_DECODER_V41, sizeof(QDR_DECODER_ABILITY_V41)}};
        if (type == 201)
            abilities = {{QDR_ABILITY_CARD_DECODER, sizeof(QDR_CARD_DECODER_ABILITY)},
                         {QDR_ABILITY_SLOT_DECODER, sizeof(QDR_SLOT_DECODER_ABILITY)}};
        else if (type == QuadrelSim::MATRIX_DEVICE_TYPE)
            abilities = {{QDR_ABILITY_MATRIX, sizeof(QDR_MATRIX_ABILITY)}};
        for (const auto& [ability, size] : abilities)
        {
            // Starts out as zeros, so bytes the call leaves alone show up as 00 in the dump.
            std::vector<uint8_t> answer(size);
            // A failed login is caught here as well: the test for a negative id comes first, so no
            // ability is asked with it.
            if (userId < 0 || !QDR_GetDeviceAbility(userId, ability, nullptr, 0, answer.data(),
                                                    static_cast<uint32_t>(answer.size())))
            {
                std::fprintf(stderr, "type %d: ability %u refused (%u)\n", type, ability, QDR_GetLastError());
                return 1;
            }
            // Does nothing when the folder exists, as on the second ability of type 201.
            std::filesystem::create_directories(dir / std::to_string(type));
            // The stream is a temporary, so the file is flushed and closed at the end of this
            // statement.
            std::ofstream(dir / std::to_string(type) / (std::to_string(ability) + ".hex"), std::ios::binary)
                << HexLines(answer);
        }
        ++written;
        QDR_Logout_V30(userId);
    }
    std::printf("%d decoder abilities\n", written);
    return 0;
}

} // namespace

// Both modes start from a reset world and fill it with their own devices. A device has to be added
// before the login, and the login gives the user id that every ability request needs.
int main(int argc, char** argv)
{
    const bool decoders = argc == 3 && std::strcmp(argv[1], "--decoders") == 0;
    if (argc != 2 && !decoders)
    {
        std::fprintf(stderr, "usage: vx_quadrel_dump_abilities [--decoders] DIR\n");
        return 2;
    }
    // The folder is the last argument in both forms of the command.
    const std::filesystem::path dir = argv[argc - 1];
    if (decoders)
    {
        QuadrelSim::ResetWorld();
        if (!QDR_Init())
            return 1;
        const int result = DumpDecoders(dir);
        QDR_Cleanup();
        return result;
    }
    QuadrelSim::ResetWorld();
    if (!QDR_Init())
        return 1;
    int written = 0;
    for (const Profiled& profiled : TYPES)
    {
        QuadrelSim::DeviceSetup setup;
        setup.kind = profiled.kind;
        setup.deviceType = profiled.type;
        // The count here is of documents, not devices. At most 15 for each of ten types keeps it
        // below 200, so the remainder never wraps.
        setup.address = "192.0.2." + std::to_string(10 + written % 200);
        // Types 705 and 2301 get ports 9705 and 9301. The ports of the listed types all differ, so
        // address and port together stay unique even if a type wrote no document and the address
        // repeats.
        setup.port = static_cast<uint16_t>(9000 + profiled.type % 1000);
        setup.users = {{"admin", "Dump-1"}};
        // The four IP channels of an NVR are what the channel number 33 below refers to.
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
        // Tries all numbers from 1 to 15; a refused one is skipped and does not end the run.
        for (int ability = 1; ability <= 15; ++ability)
        {
            const std::string request = Request(ability);
            // NVRs number their channels from the first IP channel.
            std::string asked = request;
            if (profiled.kind == QuadrelSim::DeviceKind::NVR)
            {
                for (const char* tag : {"<channelNO>1<", "<ChannelNumber>1<", "<VideoChannelNumber>1<"})
                {
                    // The closing bracket in the tag makes sure the whole value is 1, and the
                    // opening one keeps the audio and voice channel numbers of ability 8 from
                    // matching. Requests for 0xff stay as they are.
                    const size_t at = asked.find(tag);
                    // The digit is the last character but one of the tag: <channelNO>1< has 13
                    // characters, so it sits at offset 11, and that one character becomes 33.
                    if (at != std::string::npos)
                        asked.replace(at + std::strlen(tag) - 2, 1, "33");
                }
            }
            // 4 MiB of zeros, made anew for each ability, so the text ends at the first zero byte
            // after the answer and nothing of an earlier one remains.
            std::vector<char> buffer(4 << 20, '\0');
            if (!QDR_GetDeviceAbility(
                    userId, static_cast<uint32_t>(ability), asked.empty() ? nullptr : asked.data(),
                    static_cast<uint32_t>(asked.size()), buffer.data(), static_cast<uint32_t>(buffer.size())))
                continue;
            // Writes up to the first zero byte, not the whole buffer.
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
