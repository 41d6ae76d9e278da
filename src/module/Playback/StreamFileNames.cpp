/*
 * Turns free-form names and times into file name parts and tests whether a path lies under a
 * folder. OwnerNamePart shortens names that SanitizeFileName has already cleaned, so its limit
 * applies to the final bytes.
 */
#include "StreamFileNames.h"

#include "DataProcess/FixedText.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <iterator>

namespace Vexmira
{

std::string SanitizeFileName(const std::string& strName)
{
    std::string out;
    out.reserve(strName.size());
    for (const char c : strName)
    {
        // With a signed char, UTF-8 bytes from 0x80 up would be negative and pass for control
        // characters.
        const unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F || c == '/' || c == '\\')
            out += '_';
        else
            out += c;
    }
    // ".." anywhere and dots in front would climb or hide.
    for (size_t at = out.find(".."); at != std::string::npos; at = out.find("..", at))
        out.replace(at, 2, "_");
    // "...a" has become "_.a" and stays; ".a" becomes "a".
    while (!out.empty() && out.front() == '.')
        out.erase(out.begin());
    return out.empty() ? std::string("_") : out;
}

std::string OwnerNamePart(const std::string& strFirst, const std::string& strSecond)
{
    std::string first = SanitizeFileName(strFirst);
    std::string second = SanitizeFileName(strSecond);
    // ASCII names of 40 and 30 bytes make 71, so the first shrinks to 30, then both take turns
    // down to 27 and 28, which makes 56.
    while (first.size() + 1 + second.size() > kOwnerNamePartBytes)
    {
        std::string& longer = first.size() >= second.size() ? first : second;
        longer.resize(Utf8PrefixLength(longer, longer.size() - 1));
    }
    return (first.empty() ? std::string("_") : first) + "_" + (second.empty() ? std::string("_") : second);
}

std::string FormatLocalTime(int64_t i64Time, const char* pszFormat)
{
    if (i64Time < 0)
        return std::string();
    const time_t t = static_cast<time_t>(i64Time);
    std::tm tm = {};
    if (!localtime_r(&t, &tm))
        return std::string();
    char buffer[64] = {};
    // The expanded text must fit in 63 bytes plus the terminator.
    std::strftime(buffer, sizeof(buffer), pszFormat, &tm);
    return buffer;
}

uint64_t GetProcessClockMs()
{
    // Set on the first call, where counting begins.
    static const auto s_start = std::chrono::steady_clock::now();
    return static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - s_start)
            .count());
}

bool IsInsideFolder(const std::string& strPath, const std::string& strFolder)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path path = fs::absolute(strPath, ec).lexically_normal();
    const fs::path folder = fs::absolute(strFolder, ec).lexically_normal();
    if (ec)
        return false;
    const auto [f, p] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    // A folder written with a trailing slash ends in an empty component, which still counts as
    // matched. Whole components are compared, so "/rec2/x" is not inside "/rec", nor is "/rec"
    // itself.
    return (f == folder.end() || (std::next(f) == folder.end() && f->empty())) && p != path.end();
}

} // namespace Vexmira
