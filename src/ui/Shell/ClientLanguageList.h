#pragma once

#include "Public/CNoncopyable.h"
#include "Public/CSingleton.h"

#include <QString>

#include <memory>
#include <vector>

class ClientLanguageProperty;

// The languages whose translation files are present, loaded once. English (0 and 12) is always there.
// The process-wide list is Vexmira::CSingleton<ClientLanguageList>::GetInstance(), loaded from the
// program's folder; tests build lists over their own folders.
class ClientLanguageList : private Vexmira::CNoncopyable
{
    friend class Vexmira::CSingleton<ClientLanguageList>;

public:
    static constexpr int LanguageCount = 24;

    // Loads the numbers 0 to 23 from "<strFolder>translations/...".
    explicit ClientLanguageList(const QString& strFolder);
    ~ClientLanguageList();

    // Keeps the entry of the number when its files loaded.
    void Load(int iLanguage);
    void SetBackground(int iLanguage, ClientLanguageProperty* pEntry) const;
    ClientLanguageProperty* FindLanguage(int iLanguage) const;
    // By the "Translator" and "VersionType" settings, read on every call; English 0 when the chosen
    // language is missing.
    ClientLanguageProperty* GetCurrentLanguage() const;
    // The number the settings choose, before the fall-back.
    static int SelectedLanguage();
    int Count() const { return static_cast<int>(m_vecLanguages.size()); }

    static QString ProgramFile(int iLanguage);
    static QString QtFile(int iLanguage);
    static QString BackgroundPath(int iLanguage);
    // The language's name in that language ("Français"), for the choice of the language.
    static QString NativeName(int iLanguage);
    // Each language present once (numbers 0 to 11), in number order.
    std::vector<int> Languages() const;

private:
    ClientLanguageList();

    QString m_strFolder;
    std::vector<std::unique_ptr<ClientLanguageProperty>> m_vecLanguages;
};

// Installs the current language: its number to the TV-wall library, its translators, and the font of
// Thai and Korean. Called once by the program entry.
void InstallTranslators();
void InstallTranslators(const ClientLanguageList& list);
