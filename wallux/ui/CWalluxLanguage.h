#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

#include <memory>
#include <vector>

namespace Wallux
{

// The library's languages: per translation module and language number, the module's file and Qt's own
// file of that language, loaded once from the application folder. The host passes its language number;
// the library installs its own texts (module 3) in that language. GUI thread only.
class CWalluxLanguage
{
public:
    enum Module
    {
        Configuration = 1,
        IoGroup = 2,
        Library = 3,
    };

    struct Entry
    {
        int m_iLanguage = -1;
        int m_iModule = 0;
        QLocale m_locale;
        std::unique_ptr<QTranslator> m_pModuleTranslator;
        std::unique_ptr<QTranslator> m_pQtTranslator;
    };

    // Loads the entries from FOLDER + "translations/": the configuration and io-group modules of English
    // and Chinese (numbers 0 and 1), then the library's own texts of every number 0 to 23. English is kept
    // with its module file; every other entry needs Qt's file of its language too.
    explicit CWalluxLanguage(const QString& strFolder);
    ~CWalluxLanguage();
    CWalluxLanguage(const CWalluxLanguage&) = delete;
    CWalluxLanguage& operator=(const CWalluxLanguage&) = delete;

    const std::vector<std::unique_ptr<Entry>>& Entries() const { return m_vecEntries; }
    // The entry of a module and number, else that module's entry of number 0; null when neither loaded.
    const Entry* Find(int iModule, int iLanguage) const;
    // Numbers 12 to 23 fold onto 0 to 11; a number outside 0 to 23 keeps the one chosen before. Installs
    // the library's texts and Qt's of the chosen language in place of those installed before, and makes
    // its locale the one the calendars and schedules of the library use.
    void Choose(int iCode);
    int Current() const { return m_iCurrent; }

    // The process-wide list, loaded from the application folder at the first call.
    static void SetLanguage(int iCode);
    static int GetLanguage();
    // The index of the language whose library file is translations/wallux_<suffix>.qm; -1 for none.
    static int FindSuffix(const QString& strSuffix);

private:
    void Load(int iModule, int iLanguage);
    void Uninstall();

    QString m_strFolder;
    std::vector<std::unique_ptr<Entry>> m_vecEntries;
    int m_iCurrent = 0;
    const Entry* m_pInstalled = nullptr;
};

} // namespace Wallux
