#pragma once

#include "CXmlMarkup.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vexmira
{

// Forward-lookup reading of one capability text. Every lookup searches the current level after the
// element found last, so elements out of the expected order count as absent. Names are constants
// without '/', so the markup never reads them as paths. Numbers are read without any locale: blanks
// skipped, decimal digits up to the first other character; no digit, a sign where none belongs or
// a value outside 32 bits gives no number (0 where a number is needed).
class CCapabilityReader
{
public:
    // Where a value's text comes from: the resolved text, or the raw markup between the tags.
    enum class From
    {
        Data,
        Raw,
    };

    // Which repeated entries are kept.
    enum class Keep
    {
        Any,      // every entry found, an empty one included
        NonEmpty, // entries whose content is not empty, valid or not
        Valid,    // entries that came out valid
    };

    explicit CCapabilityReader(const std::string& strText) : m_xml(strText) {}

    static std::optional<uint32_t> ReadUnsigned(std::string_view text) { return Read<uint32_t>(text); }
    static std::optional<int32_t> ReadSigned(std::string_view text) { return Read<int32_t>(text); }
    static uint32_t ToUnsigned(std::string_view text) { return ReadUnsigned(text).value_or(0); }
    static int32_t ToSigned(std::string_view text) { return ReadSigned(text).value_or(0); }
    static bool ToFlag(std::string_view text) { return ToSigned(text) == 1; }
    // Comma-separated numbers; empty pieces are skipped, any other piece gives one number.
    static std::vector<int32_t> ToNumberList(std::string_view text)
    {
        std::vector<int32_t> vecValues;
        ForEachPiece(text, [&](std::string_view piece) { vecValues.push_back(ToSigned(piece)); });
        return vecValues;
    }
    // Calls the function with every non-empty comma-separated piece, in order.
    template <typename F> static void ForEachPiece(std::string_view text, F&& function)
    {
        while (!text.empty())
        {
            const size_t nComma = text.find(',');
            const std::string_view piece = text.substr(0, nComma);
            if (!piece.empty())
                function(piece);
            if (nComma == std::string_view::npos)
                break;
            text.remove_prefix(nComma + 1);
        }
    }

    // Steps into the root element when the text has one; otherwise lookups stay at the top level.
    bool Root(const char* pName) { return m_xml.FindElement(pName) && m_xml.EnterElement(); }
    bool Find(const char* pName) { return m_xml.FindElement(pName); }
    bool Enter() { return m_xml.EnterElement(); }
    bool Leave() { return m_xml.LeaveElement(); }

    std::string Data() const { return m_xml.GetData(); }
    std::string Raw() const { return m_xml.GetElementContent(); }
    std::string Get(From from) const { return from == From::Data ? Data() : Raw(); }
    std::string Attribute(const char* pName) const { return m_xml.GetAttribute(pName); }
    uint32_t AttributeNumber(const char* pName) const { return ToUnsigned(Attribute(pName)); }

    // Each of these looks the element up and, when found, stores its value and answers true.
    bool Number(const char* pName, uint32_t& nValue, From from = From::Data)
    {
        return Store(pName, nValue, from, [](const std::string& str) { return ToUnsigned(str); });
    }
    bool Signed(const char* pName, int32_t& iValue, From from = From::Data)
    {
        return Store(pName, iValue, from, [](const std::string& str) { return ToSigned(str); });
    }
    bool Flag(const char* pName, bool& bValue)
    {
        return Store(pName, bValue, From::Data, [](const std::string& str) { return ToFlag(str); });
    }
    bool Text(const char* pName, std::string& strValue, From from = From::Data)
    {
        return Store(pName, strValue, from, [](const std::string& str) { return str; });
    }
    bool NumberList(const char* pName, std::vector<int32_t>& vecValues, From from = From::Data)
    {
        return Store(pName, vecValues, from, [](const std::string& str) { return ToNumberList(str); });
    }
    // A switch keeps its value when the text does not begin with a number.
    bool Switch(const char* pName, bool& bValue)
    {
        if (!Find(pName))
            return false;
        if (const std::optional<int32_t> value = ReadSigned(Raw()))
            bValue = *value != 0;
        return true;
    }

    // Parses the element's raw content into the record; true when found and the record is valid.
    template <typename Record> bool Content(const char* pName, Record& record)
    {
        if (!Find(pName))
            return false;
        record.Parse(Raw());
        return record.valid;
    }
    // Parses the element's "opt" attribute into an option list; true when found and it is valid.
    template <typename List> bool Options(const char* pName, List& options)
    {
        if (!Find(pName))
            return false;
        options.Parse(Attribute("opt"));
        return options.valid;
    }
    // Assigns the element's "min" and "max" attributes (missing or empty: 0) to a range.
    template <typename Range> bool Bounds(const char* pName, Range& range)
    {
        if (!Find(pName))
            return false;
        range.AssignBounds(AttributeNumber("min"), AttributeNumber("max"));
        return true;
    }

    // Builds one entry from each repeated element at the current level, at most nMax of them.
    template <typename Entry>
    void Repeated(const char* pEntry, std::vector<Entry>& vecEntries, Keep keep,
                  size_t nMax = std::numeric_limits<size_t>::max())
    {
        for (size_t nRead = 0; nRead < nMax && Find(pEntry); ++nRead)
        {
            const std::string strContent = Raw();
            if (keep != Keep::Any && strContent.empty())
                continue;
            Entry entry(strContent);
            if (keep != Keep::Valid || entry.valid)
                vecEntries.push_back(std::move(entry));
        }
    }
    // The same inside a list element; true when the list element was found.
    template <typename Entry>
    bool Entries(const char* pList, const char* pEntry, std::vector<Entry>& vecEntries, Keep keep)
    {
        if (!Find(pList))
            return false;
        Enter();
        Repeated(pEntry, vecEntries, keep);
        Leave();
        return true;
    }

private:
    template <typename T> static std::optional<T> Read(std::string_view text)
    {
        size_t nStart = 0;
        while (nStart < text.size() && IsBlank(text[nStart]))
            ++nStart;
        T value{};
        const std::from_chars_result result =
            std::from_chars(text.data() + nStart, text.data() + text.size(), value);
        if (result.ec != std::errc())
            return std::nullopt;
        return value;
    }
    static bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

    template <typename T, typename Convert>
    bool Store(const char* pName, T& value, From from, Convert convert)
    {
        if (!Find(pName))
            return false;
        value = convert(Get(from));
        return true;
    }

    CXmlMarkup m_xml;
};

} // namespace Vexmira
