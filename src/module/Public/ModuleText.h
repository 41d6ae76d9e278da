#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Vexmira
{

// Process-wide text table: English defaults at static initialisation, replaced by their translations
// by the application object before the module layer starts, then only read.
constexpr std::size_t TABLE_PREFIX_TEXT_LEN = 129;
constexpr std::size_t KIND_NAME_TEXT_LEN = 63;
constexpr std::size_t ALARM_TEXT_LEN = 257;
constexpr std::size_t GUARD_FORMAT_TEXT_LEN = 500;
constexpr std::size_t DECODER_OUTPUT_KIND_COUNT = 5;
constexpr std::size_t ALARM_TYPE_NAME_COUNT = 26;
constexpr std::size_t GUARD_FORMAT_COUNT = 3;
constexpr std::size_t DECODER_ALARM_TEXT_COUNT = 11;

extern char g_TableMismatchPrefix[TABLE_PREFIX_TEXT_LEN];
extern char g_MissingTablePrefix[TABLE_PREFIX_TEXT_LEN];
// Prefixes of default channel names ("%s%02d").
extern char g_CameraNamePrefix[KIND_NAME_TEXT_LEN];
extern char g_IPCameraNamePrefix[KIND_NAME_TEXT_LEN];
extern char g_ZeroCameraNamePrefix[KIND_NAME_TEXT_LEN];
// Prefixes of default decoder output names, indexed by output type: BNC, VGA, HDMI, DVI, HD.
extern char g_DecoderOutputNamePrefix[DECODER_OUTPUT_KIND_COUNT][KIND_NAME_TEXT_LEN];
extern char g_AlarmTypeName[ALARM_TYPE_NAME_COUNT][ALARM_TEXT_LEN];
// Arming failure formats of devices, NVRs and decoders (name, error code).
extern char g_GuardFailedFormat[GUARD_FORMAT_COUNT][GUARD_FORMAT_TEXT_LEN];
// The executable's folder followed by "/"; set once by the application object.
extern std::string ApplicationDirectory;
extern char g_DecoderAlarmText[DECODER_ALARM_TEXT_COUNT][ALARM_TEXT_LEN];

// Copies a text into a fixed field of the given width: at most width - 1 bytes, never cutting a UTF-8
// sequence in two, and zero-fills the rest.
void SetTextEntry(char* entry, std::size_t width, std::string_view text);

template <std::size_t N> void SetTextEntry(char (&entry)[N], std::string_view text)
{
    SetTextEntry(entry, N, text);
}

} // namespace Vexmira
