/*
 * Converts schema versions between a packed integer, dotted text and four comparable parts, and
 * reads them from database files. Read opens the file and passes the first column to FromColumn,
 * which chooses between the integer and the text form through FromValue. Whatever cannot be parsed
 * or read ends as the zero version, which IsValid rejects.
 */
#include "CDatabaseVersion.h"

#include "CSQLite3Database.h"
#include "CSQLite3Recordset.h"
#include "CSQlite3Error.h"

#include <sqlite3.h>

#include <charconv>
#include <tuple>

namespace Vexmira
{

namespace
{

// Accepts a token only when all of it is a number within the limit: "12" passes, while "", "1a"
// and "-1" fail. part is left untouched on failure, and the limits used here all fit into 16 bits.
bool ParsePart(const std::string& token, unsigned limit, uint16_t& part)
{
    unsigned value = 0;
    const char* end = token.data() + token.size();
    auto [next, error] = std::from_chars(token.data(), end, value);
    if (token.empty() || error != std::errc() || next != end || value > limit)
        return false;
    part = static_cast<uint16_t>(value);
    return true;
}

} // namespace

CDatabaseVersion::CDatabaseVersion(int32_t value)
{
    if (value < 0)
        return;
    m_usFirst = static_cast<uint16_t>(value / 100000000);
    m_usSecond = static_cast<uint16_t>(value % 100000000 / 1000000);
    if (m_usSecond == 0)
    {
        m_usThird = static_cast<uint16_t>(value % 1000000 / 10000);
        m_usFourth = static_cast<uint16_t>(value % 10000);
    }
    else
    {
        m_usThird = static_cast<uint16_t>(value % 1000000 / 1000);
        m_usFourth = static_cast<uint16_t>(value % 1000);
    }
}

CDatabaseVersion::CDatabaseVersion(const std::string& text)
{
    std::vector<std::string> tokens;
    SplitString(text, '.', tokens);
    // Parts after the fourth are ignored, so "1.0.2.0.5" reads as 1.0.2.0.
    if (tokens.size() < 4)
        return;
    // Parsed into a separate object, so that a bad later part does not leave a half-filled
    // version.
    CDatabaseVersion parsed;
    if (!ParsePart(tokens[0], 20, parsed.m_usFirst) || !ParsePart(tokens[1], 99, parsed.m_usSecond))
        return;
    // The limits of the last two parts follow the digit split of the integer constructor, so the
    // second part has to be parsed first.
    const bool wide = parsed.m_usSecond != 0;
    if (!ParsePart(tokens[2], wide ? 999 : 99, parsed.m_usThird) ||
        !ParsePart(tokens[3], wide ? 999 : 9999, parsed.m_usFourth))
        return;
    *this = parsed;
}

bool CDatabaseVersion::IsValid() const
{
    return m_usFirst != 0 || m_usSecond != 0 || m_usThird != 0 || m_usFourth != 0;
}

bool CDatabaseVersion::operator==(const CDatabaseVersion& other) const
{
    return std::tie(m_usFirst, m_usSecond, m_usThird, m_usFourth) ==
           std::tie(other.m_usFirst, other.m_usSecond, other.m_usThird, other.m_usFourth);
}

bool CDatabaseVersion::operator<(const CDatabaseVersion& other) const
{
    return std::tie(m_usFirst, m_usSecond, m_usThird, m_usFourth) <
           std::tie(other.m_usFirst, other.m_usSecond, other.m_usThird, other.m_usFourth);
}

bool CDatabaseVersion::operator>(const CDatabaseVersion& other) const
{
    return other < *this;
}

bool CDatabaseVersion::operator>=(const CDatabaseVersion& other) const
{
    return *this > other || *this == other;
}

std::string CDatabaseVersion::ToString() const
{
    return std::to_string(m_usFirst) + "." + std::to_string(m_usSecond) + "." + std::to_string(m_usThird) +
           "." + std::to_string(m_usFourth);
}

CDatabaseVersion CDatabaseVersion::FromValue(const std::string& text, bool isInteger)
{
    if (!isInteger)
        return CDatabaseVersion(text);
    int32_t value = 0;
    const auto [next, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed and fit 32 bits; "3000000000" overflows and gives the zero
    // version.
    return error == std::errc() && next == text.data() + text.size() ? CDatabaseVersion(value)
                                                                     : CDatabaseVersion();
}

CDatabaseVersion CDatabaseVersion::FromColumn(const CSQLite3Recordset& recordset)
{
    // Files written elsewhere keep the version as text ("1.0.1.0") as well as as a number.
    const int type = recordset.GetColumnType(0);
    if (type == SQLITE_NULL)
        return CDatabaseVersion();
    // Fetched after the type, because SQLite no longer defines a column's type once its value has
    // been converted.
    const std::string text = recordset.GetString(0);
    if (type == SQLITE_INTEGER)
        return FromValue(text, true);
    const bool digitsOnly = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    return FromValue(text, digitsOnly);
}

CDatabaseVersion CDatabaseVersion::Read(const std::string& path, const char* sql, int32_t valueWithoutRow)
{
    CSQLite3Database database;
    try
    {
        database.OpenReadOnly(path);
        CDatabaseVersion version;
        {
            // The inner block destroys the recordset before Close, since SQLite cannot fully close
            // a connection that still has an open statement.
            CSQLite3Recordset recordset;
            database.Query(sql, recordset);
            version = recordset.IsEOF() ? CDatabaseVersion(valueWithoutRow) : FromColumn(recordset);
        }
        database.Close();
        return version;
    }
    catch (const CSQlite3Error&)
    {
        database.Close();
        return CDatabaseVersion();
    }
}

CDatabaseVersion CDatabaseVersion::ReadDBVersion(const std::string& path)
{
    // The -1 makes a missing row read as the zero version, because the integer constructor ignores
    // negative values.
    return Read(path, "SELECT DatabaseVersion FROM TCfg_SystemParam WHERE ConfigType = 0", -1);
}

CDatabaseVersion CDatabaseVersion::ReadInfoVersion(const std::string& path)
{
    return Read(path, "SELECT DatabaseVersion FROM TInfo_Version", 100000000);
}

void CDatabaseVersion::SplitString(const std::string& text, char separator, std::vector<std::string>& tokens)
{
    tokens.clear();
    // Keeps only the first word of a piece, so " 2 x" becomes "2". A piece of blanks becomes an
    // empty token, which ParsePart then refuses.
    auto append = [&tokens](const std::string& part)
    {
        const size_t begin = part.find_first_not_of(" \t\r\n\v\f");
        if (begin == std::string::npos)
        {
            tokens.emplace_back();
            return;
        }
        const size_t end = part.find_first_of(" \t\r\n\v\f", begin);
        tokens.push_back(part.substr(begin, end == std::string::npos ? std::string::npos : end - begin));
    };
    size_t start = 0;
    size_t found;
    while ((found = text.find(separator, start)) != std::string::npos)
    {
        // Nothing is added between adjacent separators: "1..2" gives two tokens, not three.
        if (found > start)
            append(text.substr(start, found - start));
        start = found + 1;
    }
    if (start < text.size())
        append(text.substr(start));
}

} // namespace Vexmira
