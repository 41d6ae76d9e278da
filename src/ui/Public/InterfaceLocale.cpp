/*
 * Holds one replaceable locale source and asks it anew on each query; no answer is kept here.
 */
#include "InterfaceLocale.h"

namespace
{
InterfaceLocaleSource& Source()
{
    static InterfaceLocaleSource s_source;
    return s_source;
}
} // namespace

void SetInterfaceLocaleSource(InterfaceLocaleSource source)
{
    Source() = std::move(source);
}

std::optional<QLocale> GetInterfaceLocale()
{
    if (!Source())
        return std::nullopt;
    return Source()();
}
