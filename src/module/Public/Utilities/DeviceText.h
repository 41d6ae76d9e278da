#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Vexmira
{

// A text field of a device record as the device filled it: up to its first zero byte, never past the
// field. bUtf8 when the bytes are well-formed UTF-8; a character cut by the end of a full field is
// left out of them then, so a name the device cut at the field width still reads as UTF-8.
struct DeviceTextField
{
    std::string_view bytes;
    bool bUtf8 = false;
};
DeviceTextField ReadDeviceText(const char* pField, size_t uWidth);

// The field's text for the program: UTF-8 when it is, else the bytes as sent (the client codec reads
// them when they are shown); control characters become blanks.
std::string DeviceTextToStdString(const char* pField, size_t uWidth);
template <size_t N> std::string DeviceTextToStdString(const char (&field)[N])
{
    return DeviceTextToStdString(field, N);
}

} // namespace Vexmira
