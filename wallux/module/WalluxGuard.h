#pragma once

#include <type_traits>

namespace Wallux
{

// Called inside a catch block: logs what was caught under the operation's name.
void LogCaught(const char* pszWhere) noexcept;

// Runs work that may reach the database or the device model from an export or a slot: whatever it
// throws is logged under the operation's name and the default answer is given, so nothing leaves the
// library or unwinds through Qt's event loop.
template <typename T, typename Work> T Guarded(const char* pszWhere, T fallback, Work&& work) noexcept
{
    try
    {
        return work();
    }
    catch (...)
    {
        LogCaught(pszWhere);
        return fallback;
    }
}

template <typename Work> void GuardedVoid(const char* pszWhere, Work&& work) noexcept
{
    try
    {
        work();
    }
    catch (...)
    {
        LogCaught(pszWhere);
    }
}

} // namespace Wallux

// WALLUX_GUARD("name", default, { body returning the answer; });
#define WALLUX_GUARD(pszWhere, fallback, ...)                                                                \
    return ::Wallux::Guarded<std::decay_t<decltype(fallback)>>((pszWhere), (fallback), [&]() __VA_ARGS__)
// WALLUX_GUARD_VOID("name", { body; });
#define WALLUX_GUARD_VOID(pszWhere, ...) ::Wallux::GuardedVoid((pszWhere), [&]() __VA_ARGS__)
