#pragma once

#include <cstdint>
#include <string>

namespace Vexmira
{

// Local time of a time in seconds since 1970 as "%Y-%m-%d %H:%M:%S"; a negative time (or one the
// calendar cannot show in that form) gives "0000-00-00 00:00:00".
std::string FormatDateTime(int64_t time);
// The same text written into a caller's buffer (19 characters and the zero byte).
void FormatDateTime(int64_t time, char (&buffer)[20]);

} // namespace Vexmira
