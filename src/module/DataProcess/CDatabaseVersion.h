#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vexmira
{

class CSQLite3Recordset;

// The schema version of a database file: four parts, kept in the file as one integer
// (first * 10^8 + second * 10^6 + ...). The zero version means that no valid version is known.
class CDatabaseVersion
{
public:
    CDatabaseVersion() = default;
    explicit CDatabaseVersion(int32_t value);
    explicit CDatabaseVersion(const std::string& text);

    bool IsValid() const;
    bool operator==(const CDatabaseVersion& other) const;
    bool operator<(const CDatabaseVersion& other) const;
    bool operator>(const CDatabaseVersion& other) const;
    bool operator>=(const CDatabaseVersion& other) const;

    uint16_t GetFirst() const { return m_usFirst; }
    uint16_t GetSecond() const { return m_usSecond; }
    uint16_t GetThird() const { return m_usThird; }
    uint16_t GetFourth() const { return m_usFourth; }
    // The parts joined by ".", e.g. "1.0.2.0".
    std::string ToString() const;

    // The version kept in the system-parameter table of a database file. Both readers open the file
    // read-only on a connection of their own, never create or change a file, and answer the zero
    // version for anything that fails.
    static CDatabaseVersion ReadDBVersion(const std::string& path);
    // The version kept in the version table; an empty table reads as 1.0.0.0.
    static CDatabaseVersion ReadInfoVersion(const std::string& path);
    static void SplitString(const std::string& text, char separator, std::vector<std::string>& tokens);
    // A stored value: an integer as written by this program, or text either as digits or as
    // "a.b.c.d"; the zero version for anything else.
    static CDatabaseVersion FromValue(const std::string& text, bool isInteger);

private:
    static CDatabaseVersion FromColumn(const CSQLite3Recordset& recordset);
    static CDatabaseVersion Read(const std::string& path, const char* sql, int32_t valueWithoutRow);

    uint16_t m_usFirst = 0;
    uint16_t m_usSecond = 0;
    uint16_t m_usThird = 0;
    uint16_t m_usFourth = 0;
};

} // namespace Vexmira
