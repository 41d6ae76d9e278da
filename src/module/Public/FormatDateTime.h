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
// Local time as "%Y%m%d%H%M%S" (14 digits), fourteen zeros for a negative time or one past that form:
// the date and time parts of picture and clip file names.
std::string FormatDateTimeCompact(int64_t time);
// The text as a bound of a search over stored texts: a time before 1970 is the smallest text, one the
// form cannot show (past the year 9999) the largest, "9999-12-31 23:59:59".
std::string FormatDateTimeBound(int64_t time);

} // namespace Vexmira
