/*
 * Builds and checks firmware files, which are a fixed-size header followed by the image.
 * MakeFirmware fills the header and stamps a checksum last, and CheckFirmware reads the same
 * offsets back, testing the form, then the checksum, then the family. Both sides share the offsets
 * and word helpers, so a layout change must suit both. FirmwareFor takes the family from the kind
 * of a device in the world.
 */
#include "CSimWorld.h"
#include <quadrel/SimFirmware.h>

#include <zlib.h>

#include <array>
#include <cstring>

namespace QuadrelSim
{

namespace
{

constexpr char FIRMWARE_MAGIC[4] = {'Q', 'D', 'F', 'W'};
constexpr uint32_t FIRMWARE_LAYOUT = 1;
// Offsets in the header; all values little-endian.
constexpr size_t AT_LAYOUT = 4;
constexpr size_t AT_FAMILY = 8;
constexpr size_t AT_VERSION = 12;
constexpr size_t AT_DATE = 16;
constexpr size_t AT_SIZE = 20;
constexpr size_t AT_CRC = 28;

// Everything but the checksum field itself.
uint32_t FileCrc(const std::string& file)
{
    // The file must hold at least a full header, or the subtraction below wraps round.
    // CheckFirmware tests this before calling.
    const auto* bytes = reinterpret_cast<const Bytef*>(file.data());
    // Covers bytes 0 to 27, including the four between size and checksum that no field uses. The
    // second call carries this value on over the image.
    const uLong head = crc32_z(0, bytes, AT_CRC);
    return static_cast<uint32_t>(
        crc32_z(head, bytes + FIRMWARE_HEADER_BYTES, file.size() - FIRMWARE_HEADER_BYTES));
}

// Lowest byte first: 0x12345678 is stored as 78 56 34 12. The string must already reach at + 4.
void PutWord(std::string& file, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        file[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

uint32_t GetWord(const std::string& file, size_t at)
{
    uint32_t value = 0;
    // Going through uint8_t stops a byte of 0x80 or more from being sign-extended over the higher
    // bits.
    for (int i = 0; i < 4; ++i)
        value |= static_cast<uint32_t>(static_cast<uint8_t>(file[at + i])) << (8 * i);
    return value;
}

constexpr std::array<std::pair<FirmwareFamily, const char*>, 4> FAMILY_NAMES = {
    {{FirmwareFamily::Encoder, "encoder"},
     {FirmwareFamily::Camera, "camera"},
     {FirmwareFamily::NVR, "nvr"},
     {FirmwareFamily::Decoder, "decoder"}}};

} // namespace

FirmwareFamily FirmwareFamilyOf(DeviceKind kind)
{
    switch (kind)
    {
    case DeviceKind::Encoder:
        return FirmwareFamily::Encoder;
    case DeviceKind::Camera:
        return FirmwareFamily::Camera;
    case DeviceKind::NVR:
        return FirmwareFamily::NVR;
    case DeviceKind::Decoder:
        return FirmwareFamily::Decoder;
    default:
        return FirmwareFamily::None;
    }
}

std::string FirmwareFamilyName(FirmwareFamily family)
{
    for (const auto& [f, name] : FAMILY_NAMES)
        if (f == family)
            return name;
    return std::string();
}

FirmwareFamily FirmwareFamilyNamed(const std::string& name)
{
    for (const auto& [f, n] : FAMILY_NAMES)
        if (name == n)
            return f;
    return FirmwareFamily::None;
}

std::string MakeFirmware(const FirmwareInfo& info, const std::string& image)
{
    std::string file(FIRMWARE_HEADER_BYTES, '\0');
    std::memcpy(file.data(), FIRMWARE_MAGIC, sizeof(FIRMWARE_MAGIC));
    PutWord(file, AT_LAYOUT, FIRMWARE_LAYOUT);
    PutWord(file, AT_FAMILY, static_cast<uint32_t>(info.family));
    PutWord(file, AT_VERSION, info.version);
    PutWord(file, AT_DATE, info.buildDate);
    PutWord(file, AT_SIZE, static_cast<uint32_t>(image.size()));
    file += image;
    // Must come last, since the checksum covers the other header fields and the image.
    PutWord(file, AT_CRC, FileCrc(file));
    return file;
}

FirmwareCheck CheckFirmware(const std::string& file, FirmwareFamily family, FirmwareInfo* info)
{
    // The length test comes first because the other tests read the header. The stored size must
    // match exactly, so extra bytes at the end are refused as well as missing ones.
    if (file.size() < FIRMWARE_HEADER_BYTES ||
        std::memcmp(file.data(), FIRMWARE_MAGIC, sizeof(FIRMWARE_MAGIC)) != 0 ||
        GetWord(file, AT_LAYOUT) != FIRMWARE_LAYOUT ||
        GetWord(file, AT_SIZE) != file.size() - FIRMWARE_HEADER_BYTES)
        return FirmwareCheck::NotFirmware;
    if (GetWord(file, AT_CRC) != FileCrc(file))
        return FirmwareCheck::BadChecksum;
    if (family == FirmwareFamily::None || GetWord(file, AT_FAMILY) != static_cast<uint32_t>(family))
        return FirmwareCheck::WrongFamily;
    // Filled only when every test has passed; on failure the caller's struct is left as it was.
    if (info)
    {
        info->family = family;
        info->version = GetWord(file, AT_VERSION);
        info->buildDate = GetWord(file, AT_DATE);
    }
    return FirmwareCheck::Good;
}

std::string FirmwareFor(int id, uint32_t version, uint32_t buildDate, const std::string& image)
{
    DeviceSetup setup;
    // An unknown id gives an empty string. A device kind without a family still gives a file, but
    // CheckFirmware refuses it.
    if (!World().GetDevice(id, &setup))
        return std::string();
    return MakeFirmware({FirmwareFamilyOf(setup.kind), version, buildDate}, image);
}

} // namespace QuadrelSim
