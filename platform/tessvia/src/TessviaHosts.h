#pragma once
// The library's look-up of a host window token (the widget registered under it, or nullptr).

#include <cstdint>

class QWidget;

namespace Tessvia
{

QWidget* HostWindow(uint32_t uToken);

} // namespace Tessvia
