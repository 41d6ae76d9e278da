#pragma once

#include <quadrel/Quadrel.h>
#include <wallux/WalluxApi.h>

#include <cstdint>
#include <string>

namespace Wallux
{

// A device of this type joins its outputs into big screens.
inline constexpr uint16_t kTypeSpliceDecoder = 701;

// Whether a 65-byte text field holds the text as the field would keep it.
bool SameText64(const char (&field)[65], const std::string& strText);

// How a decoder's login data were used: the device was asked, no address was found for its host name,
// or the record names no login type this library knows.
enum class LoginAttempt
{
    Tried,
    NoAddress,
    UnknownType,
};

// Logs in with a record's login data by its login type: address, host name (its first address) or IP
// server (asked by serial number, then by name). Returns the login id, -1 when there is none; the
// address the IP server gave goes into szAddress.
int32_t LoginWithRecord(const tagDecoderData& rec, QDR_DEVICEINFO_V30& info, char (&szAddress)[65],
                        LoginAttempt& attempt);
// The device type a login reported: a splice decoder reports 255 with "64" in its serial number.
uint16_t ReportedDeviceType(const QDR_DEVICEINFO_V30& info);
// The serial number of a login's answer, which fills its 48 bytes without a terminator when it is long.
std::string ReportedSerial(const QDR_DEVICEINFO_V30& info);

} // namespace Wallux
