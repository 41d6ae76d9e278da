#pragma once

#include <Qt>

// The node kind of the TV-wall decoder tree: an output's type code, or a decoder.
namespace TvwallRole
{
constexpr int NodeKindRole = Qt::UserRole + 1;
constexpr int DecoderNode = 5;
// Output type codes run from 0 to this one.
constexpr int LastOutputType = 4;
} // namespace TvwallRole
