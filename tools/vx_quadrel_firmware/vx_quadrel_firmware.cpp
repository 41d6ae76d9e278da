// Writes a firmware file the simulated devices of a family take:
//   vx_quadrel_firmware --family encoder|camera|nvr|decoder --version MAJOR.MINOR.BUILD [--date YYYY-MM-DD]
//   FILE vx_quadrel_firmware --demo DIR   one file of the next version per family, as the demo offers them

#include <quadrel/SimFirmware.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

namespace
{

// Packed as ParseVersion does it: 4 << 24 | 2 << 16 | 0 is version 4.2.0, which the demo file
// names spell out and have to match.
constexpr uint32_t DEMO_VERSION = 0x04020000; // one past the demo devices' 4.1.0
// Year within the century, month and day, a byte each: 0x1A is 26. Also the date used when --date
// is absent.
constexpr uint32_t DEMO_DATE = 0x001A0301;    // 2026-03-01

// Bytes enough to look like an image; what matters to a device is the header.
std::string Image()
{
    // Whole lines of 25 characters are added until 64 KiB is reached, so the result is slightly
    // longer: 2622 lines, 65550 bytes. It is the same on each call.
    std::string image;
    const char line[] = "simulated firmware image\n";
    while (image.size() < 64 * 1024)
        image += line;
    return image;
}

bool WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing first flushes the buffer, so a disk that fills up at the last moment is still
    // noticed by the test below.
    out.close();
    if (!out)
        std::fprintf(stderr, "vx_quadrel_firmware: cannot write %s\n", path.c_str());
    return static_cast<bool>(out);
}

// The extra %c catches trailing text: 4.2.0 reads three fields, 4.2.0b reads four and is refused.
// The limits are the widths of the packed fields, 8, 8 and 16 bits, and the result is left
// untouched on failure.
bool ParseVersion(const char* text, uint32_t* version)
{
    unsigned major = 0, minor = 0, build = 0;
    char end = 0;
    if (std::sscanf(text, "%u.%u.%u%c", &major, &minor, &build, &end) != 3 || major > 255 || minor > 255 ||
        build > 0xFFFF)
        return false;
    *version = major << 24 | minor << 16 | build;
    return true;
}

// Only the last two digits of the year are stored, hence the limit to 2000 through 2099.
// 2026-03-01 becomes 26 << 16 | 3 << 8 | 1.
bool ParseDate(const char* text, uint32_t* date)
{
    unsigned year = 0, month = 0, day = 0;
    char end = 0;
    if (std::sscanf(text, "%u-%u-%u%c", &year, &month, &day, &end) != 3 || year < 2000 || year > 2099 ||
        month < 1 || month > 12 || day < 1 || day > 31)
        return false;
    *date = (year % 100) << 16 | month << 8 | day;
    return true;
}

int Usage()
{
    std::fprintf(stderr, "usage: vx_quadrel_firmware --family encoder|camera|nvr|decoder --version "
                         "MAJOR.MINOR.BUILD [--date YYYY-MM-DD] FILE\n"
                         "       vx_quadrel_firmware --demo DIR\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    using namespace QuadrelSim;
    if (argc == 3 && std::strcmp(argv[1], "--demo") == 0)
    {
        // Stops at the first file that cannot be written; those before it stay.
        for (FirmwareFamily family :
             {FirmwareFamily::Encoder, FirmwareFamily::Camera, FirmwareFamily::NVR, FirmwareFamily::Decoder})
        {
            const std::string path = std::string(argv[2]) + "/" + FirmwareFamilyName(family) + "-V4.2.0.dav";
            if (!WriteFile(path, MakeFirmware({family, DEMO_VERSION, DEMO_DATE}, Image())))
                return 1;
        }
        return 0;
    }
    FirmwareInfo info;
    info.buildDate = DEMO_DATE;
    const char* out = nullptr;
    for (int i = 1; i < argc; ++i)
    {
        // An option at the very end has no value, matches no branch and falls through to the usage
        // text, as does a second file name.
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--family") == 0 && hasValue)
            info.family = FirmwareFamilyNamed(argv[++i]);
        else if (std::strcmp(argv[i], "--version") == 0 && hasValue)
        {
            if (!ParseVersion(argv[++i], &info.version))
                return Usage();
        }
        else if (std::strcmp(argv[i], "--date") == 0 && hasValue)
        {
            if (!ParseDate(argv[++i], &info.buildDate))
                return Usage();
        }
        else if (argv[i][0] != '-' && out == nullptr)
            out = argv[i];
        else
            return Usage();
    }
    // Zero counts as no version given, so 0.0.0 is refused as well.
    if (out == nullptr || info.family == FirmwareFamily::None || info.version == 0)
        return Usage();
    return WriteFile(out, MakeFirmware(info, Image())) ? 0 : 1;
}
