#pragma once

#include "DataProcess/FixedText.h"

#include <cstring>
#include <string>

namespace Vexmira
{

// Whether a fixed text field holds the same text as value cut to the field's width, as the field
// would store it: names and addresses are unique in that many bytes.
template <size_t N> bool SameFixedText(const char (&field)[N], const std::string& value)
{
    char cut[N];
    CopyFixedText(cut, value);
    return std::strncmp(field, cut, N) == 0;
}

// Whether the field would keep nothing of value: a name cut to nothing is refused like an empty one.
template <size_t N> bool KeepsNothing(const char (&)[N], const std::string& value)
{
    return KeptText<N>(value).empty();
}

} // namespace Vexmira
