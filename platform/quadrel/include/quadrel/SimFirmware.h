#pragma once
// Firmware files of the simulated devices: a 32-byte header (magic, family, version, build date, image
// size, CRC-32 of header and image), then the image. A device takes only a sound file of its own family.
// Tests and the demo's firmware tool make them.

#include <quadrel/SimControl.h>

#include <cstdint>
#include <string>

namespace QuadrelSim
{

enum class FirmwareFamily : uint32_t
{
    None = 0, // takes no firmware (stream-media and IP servers)
    Encoder = 1,
    Camera = 2,
    NVR = 3,
    Decoder = 4,
};

struct FirmwareInfo
{
    FirmwareFamily family = FirmwareFamily::None;
    uint32_t version = 0;   // as the device reports it: major << 24 | minor << 16 | build
    uint32_t buildDate = 0; // yy << 16 | mm << 8 | dd
};

enum class FirmwareCheck
{
    Good,
    NotFirmware, // no header, a header of another layout, or a size that does not match
    WrongFamily,
    BadChecksum,
};

inline constexpr size_t FIRMWARE_HEADER_BYTES = 32;

FirmwareFamily FirmwareFamilyOf(DeviceKind kind);
// The family's name in file names and on the tool's command line ("encoder", ...); empty for None.
std::string FirmwareFamilyName(FirmwareFamily family);
// None for a name that is no family.
FirmwareFamily FirmwareFamilyNamed(const std::string& name);
std::string MakeFirmware(const FirmwareInfo& info, const std::string& image);
// What a device of that family makes of the file; info is filled from a Good file only.
FirmwareCheck CheckFirmware(const std::string& file, FirmwareFamily family, FirmwareInfo* info = nullptr);
// A sound file for the world device with that id; empty when there is no such device.
std::string FirmwareFor(int id, uint32_t version, uint32_t buildDate, const std::string& image = "image");

} // namespace QuadrelSim
