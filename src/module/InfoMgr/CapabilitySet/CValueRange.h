#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vexmira
{

// The recurring shapes of allowed values in capability documents. Each record begins with its valid
// flag; parsing never clears it and never resets what was read before.

// The optional "Default" of a setting.
struct CDefaultValue
{
    bool valid = false;
    uint32_t value = 0;

    bool operator==(const CDefaultValue&) const = default;
};

// "Min" and "Max" (and "Default") child elements, or "min" and "max" attributes through AssignBounds.
struct CValueRange
{
    bool valid = false;
    uint32_t Min = 0;
    uint32_t Max = 0;
    CDefaultValue Default;

    explicit CValueRange(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);
    // Valid when either bound is not 0; the default is untouched.
    void AssignBounds(uint32_t nMin, uint32_t nMax);

    bool operator==(const CValueRange&) const = default;
};

// A "Range" child of comma-separated numbers with an optional "Default".
struct CValueList
{
    bool valid = false;
    std::vector<int32_t> values;
    CDefaultValue Default;

    explicit CValueList(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);
    // An empty list leaves the flag as it was.
    void AssignValues(const std::vector<int32_t>& vecValues);

    bool operator==(const CValueList&) const = default;
};

// Either shape; the list is read only when the range stays invalid.
struct CValueRangeOrList
{
    bool valid = false;
    CValueRange range;
    CValueList list;

    explicit CValueRangeOrList(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    bool operator==(const CValueRangeOrList&) const = default;
};

// A comma-separated list of words, from an attribute or an element's text.
struct COptionList
{
    bool valid = false;
    std::vector<std::string> options;

    explicit COptionList(const std::string& strText = std::string());
    void Parse(const std::string& strText);

    bool operator==(const COptionList&) const = default;
};

} // namespace Vexmira
