#pragma once

#include <QPointer>
#include <QTranslator>

namespace Wallux
{

// The library's translations: translations/wallux_<language>.qm with Qt's own file of that language,
// installed into the host's application. GUI thread only.
class CWalluxLanguage
{
public:
    // Codes 0-23 fold onto the twelve languages (n and n + 12 are one language); a larger code keeps
    // the language chosen before. Installs the language's translators, the default language's when its
    // own files are missing.
    static void SetLanguage(int iCode);
    // The language index now chosen (0-11).
    static int GetLanguage();
    // The index of the language whose library file is translations/wallux_<suffix>.qm; -1 for none.
    static int FindSuffix(const QString& strSuffix);

private:
    static bool Install(int iIndex);
};

} // namespace Wallux
