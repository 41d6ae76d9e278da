/*
 * Loads pairs of translators, a module's own texts and Qt's, and switches the application from one
 * language to another. The constructor fills m_vecEntries through Load; Choose folds the language
 * number, looks up the entry with Find, takes out the pair of m_pInstalled and installs the new
 * one. m_pInstalled points to an entry owned by the list, so that entry must stay while it is
 * installed. SetLanguage works on one static list, while GetLanguage reads back the property that
 * Choose wrote.
 */
#include "CWalluxLanguage.h"

#include "Public/InterfaceLocale.h"
#include "WalluxPaths.h"
#include "module/ClientLanguage.h"

#include <QCoreApplication>

namespace Wallux
{

namespace
{

constexpr int kLanguages = 12;
constexpr int kCodes = 24;

struct LanguageRow
{
    const char* m_pszSuffix;
    const char* m_pszQtSuffix;
    QLocale::Language m_language;
    QLocale::Territory m_territory;
};

// By language number modulo 12: the suffix of the library's files and of Qt's, and the locale.
constexpr LanguageRow kRows[kLanguages] = {
    {"en", "en_CN", QLocale::English, QLocale::UnitedStates},
    {"zh", "zh_CN", QLocale::Chinese, QLocale::China},
    {"gr", "gr", QLocale::Greek, QLocale::Greece},
    {"du", "du", QLocale::Dutch, QLocale::Netherlands},
    {"cz", "cz", QLocale::Czech, QLocale::CzechRepublic},
    {"sl", "sl", QLocale::Slovak, QLocale::Slovakia},
    {"fr", "fr", QLocale::French, QLocale::France},
    {"it", "it", QLocale::Italian, QLocale::Italy},
    {"ru", "ru", QLocale::Russian, QLocale::Russia},
    {"ko", "ko", QLocale::Korean, QLocale::SouthKorea},
    {"th", "th", QLocale::Thai, QLocale::Thailand},
    {"zh_TW", "zh_TW", QLocale::Chinese, QLocale::Taiwan},
};

// Indexed by module number; the modules start at 1, so place 0 is left empty.
constexpr const char* kModuleStems[] = {"", "configuration", "iogroup", "wallux"};

std::optional<QLocale> s_locale;

} // namespace

CWalluxLanguage::CWalluxLanguage(const QString& strFolder) : m_strFolder(strFolder)
{
    for (const int iModule : {Configuration, IoGroup})
    {
        for (const int iLanguage : {0, 1})
            Load(iModule, iLanguage);
    }
    for (int i = 0; i < kCodes; ++i)
        Load(Library, i);
}

// The body runs before the members are destroyed, so the translators still exist when they are
// taken out.
CWalluxLanguage::~CWalluxLanguage()
{
    Uninstall();
}

void CWalluxLanguage::Load(int iModule, int iLanguage)
{
    // Module 3 with number 13 takes row 13 % 12 = 1 and so loads wallux_zh.qm and qt_zh_CN.qm.
    const LanguageRow& row = kRows[iLanguage % kLanguages];
    auto pEntry = std::make_unique<Entry>();
    pEntry->m_iLanguage = iLanguage;
    pEntry->m_iModule = iModule;
    pEntry->m_pModuleTranslator = std::make_unique<QTranslator>();
    pEntry->m_pQtTranslator = std::make_unique<QTranslator>();
    const QString strFolder = m_strFolder + QStringLiteral("translations/");
    const bool bModule = pEntry->m_pModuleTranslator->load(
        strFolder +
        QStringLiteral("%1_%2.qm").arg(QLatin1String(kModuleStems[iModule]), QLatin1String(row.m_pszSuffix)));
    const bool bQt = pEntry->m_pQtTranslator->load(
        strFolder + QStringLiteral("qt_%1.qm").arg(QLatin1String(row.m_pszQtSuffix)));
    const bool bEnglish = iLanguage % kLanguages == 0;
    // An entry that fails here is dropped together with its translators; Find then answers with
    // number 0 of that module if that one loaded.
    if (!bModule || (!bEnglish && !bQt))
        return;
    pEntry->m_locale = QLocale(row.m_language, row.m_territory);
    m_vecEntries.push_back(std::move(pEntry));
}

const CWalluxLanguage::Entry* CWalluxLanguage::Find(int iModule, int iLanguage) const
{
    const Entry* pFallback = nullptr;
    for (const auto& pEntry : m_vecEntries)
    {
        if (pEntry->m_iModule != iModule)
            continue;
        if (pEntry->m_iLanguage == iLanguage)
            return pEntry.get();
        if (pEntry->m_iLanguage == 0)
            pFallback = pEntry.get();
    }
    return pFallback;
}

void CWalluxLanguage::Uninstall()
{
    // At process exit the application may be gone with its translators.
    if (m_pInstalled == nullptr || QCoreApplication::instance() == nullptr)
        return;
    QCoreApplication::removeTranslator(m_pInstalled->m_pModuleTranslator.get());
    QCoreApplication::removeTranslator(m_pInstalled->m_pQtTranslator.get());
    m_pInstalled = nullptr;
}

void CWalluxLanguage::Choose(int iCode)
{
    // 20 becomes 8; -1 or 24 leaves m_iCurrent as it is, and the steps below install that language
    // again.
    if (iCode >= 0 && iCode < kCodes)
        m_iCurrent = iCode % kLanguages;
    SetClientLanguageProperty(m_iCurrent);
    const Entry* pEntry = Find(Library, m_iCurrent);
    Uninstall();
    if (pEntry == nullptr)
        return;
    QCoreApplication::installTranslator(pEntry->m_pModuleTranslator.get());
    // Qt asks the translator installed last first, so its own file is searched before the
    // module's. English may have been kept without a Qt file; its translator is then empty and is
    // left out.
    if (!pEntry->m_pQtTranslator->isEmpty())
        QCoreApplication::installTranslator(pEntry->m_pQtTranslator.get());
    m_pInstalled = pEntry;
    s_locale = pEntry->m_locale;
    // The source reads s_locale when it is called, so it follows later choices too.
    SetInterfaceLocaleSource([]() { return s_locale; });
}

void CWalluxLanguage::SetLanguage(int iCode)
{
    static CWalluxLanguage s_list(ApplicationFolder());
    s_list.Choose(iCode);
}

int CWalluxLanguage::GetLanguage()
{
    return ClientLanguageProperty();
}

// Compares exactly with the library's suffix, not with Qt's: zh_TW gives 11, zh_CN gives -1.
int CWalluxLanguage::FindSuffix(const QString& strSuffix)
{
    for (int i = 0; i < kLanguages; ++i)
    {
        if (strSuffix == QLatin1String(kRows[i].m_pszSuffix))
            return i;
    }
    return -1;
}

} // namespace Wallux
