#pragma once

#include <QLocale>

#include <functional>
#include <optional>

// The locale of the interface language, for widgets that name months and days. The shell's language
// list installs where it comes from; without it (tests, tools) there is none and widgets keep theirs.
using InterfaceLocaleSource = std::function<std::optional<QLocale>()>;
void SetInterfaceLocaleSource(InterfaceLocaleSource source);
std::optional<QLocale> GetInterfaceLocale();
