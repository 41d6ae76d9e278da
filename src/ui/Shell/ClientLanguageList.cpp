/*
 * Loads the translations found in a folder, picks one by the settings and installs it. Numbers 0
 * to 11 stand for the languages, and 12 to 23 for the same languages in a second edition that
 * shares the files but has its own start-up pictures. The constructor tries every number, and Load
 * keeps those whose required files loaded. GetCurrentLanguage looks up the chosen number afresh on
 * each call, and InstallTranslators passes that entry to Qt and the number to the TV-wall library.
 */
#include "ClientLanguageList.h"

#include "ClientLanguageProperty.h"
#include "Public/ClientConfigList.h"
#include "Public/InterfaceLocale.h"
#include "Public/UiUtilities.h"
#include "WalluxBridge/CWalluxBridge.h"

#include <QApplication>
#include <QFont>

#include <algorithm>

namespace
{
// The suffixes are parts of file names, not locale codes ("gr", "du", "cz"), so the locale has
// columns of its own. The name is UTF-8 text.
struct LanguageRow
{
    const char* m_pszName;
    const char* m_pszSuffix;
    const char* m_pszQtFile;
    QLocale::Language m_language;
    QLocale::Territory m_territory;
};

// By language number modulo 12.
constexpr LanguageRow s_Languages[12] = {
    {"English", "en", "qt_en_CN", QLocale::English, QLocale::UnitedStates},
    {"简体中文", "zh", "qt_zh_CN", QLocale::Chinese, QLocale::China},
    {"Ελληνικά", "gr", "qt_gr", QLocale::Greek, QLocale::Greece},
    {"Nederlands", "du", "qt_du", QLocale::Dutch, QLocale::Netherlands},
    {"Čeština", "cz", "qt_cz", QLocale::Czech, QLocale::CzechRepublic},
    {"Slovenčina", "sl", "qt_sl", QLocale::Slovak, QLocale::Slovakia},
    {"Français", "fr", "qt_fr", QLocale::French, QLocale::France},
    {"Italiano", "it", "qt_it", QLocale::Italian, QLocale::Italy},
    {"Русский", "ru", "qt_ru", QLocale::Russian, QLocale::Russia},
    {"한국어", "ko", "qt_ko", QLocale::Korean, QLocale::SouthKorea},
    {"ไทย", "th", "qt_th", QLocale::Thai, QLocale::Thailand},
    {"繁體中文", "zh_TW", "qt_zh_TW", QLocale::Chinese, QLocale::Taiwan},
};

// Row positions in s_Languages, so moving a row means changing these too. kEditions is both the
// number of rows and the distance between the editions: 1 and 13 are both Chinese.
constexpr int kEnglish = 0;
constexpr int kChinese = 1;
constexpr int kKorean = 9;
constexpr int kThai = 10;
constexpr int kEditions = 12;
} // namespace

// Only this constructor registers a locale source; a list built over a given folder does not. The
// stored function holds this pointer, so the list must live as long as the source can be asked.
ClientLanguageList::ClientLanguageList() : ClientLanguageList(GetAppPath())
{
    // The process-wide list tells the calendars and schedule days which locale names their days.
    SetInterfaceLocaleSource(
        [this]() -> std::optional<QLocale>
        {
            if (const ClientLanguageProperty* pEntry = GetCurrentLanguage())
                return pEntry->GetLocale();
            return std::nullopt;
        });
}

ClientLanguageList::ClientLanguageList(const QString& strFolder) : m_strFolder(strFolder)
{
    for (int i = 0; i < LanguageCount; ++i)
        Load(i);
}

ClientLanguageList::~ClientLanguageList() = default;

// The remainder picks the row, so 13 gives row 1 and Vexmira_zh.qm, just as 1 does. The number
// must not be negative: its remainder would index before the table.
QString ClientLanguageList::ProgramFile(int iLanguage)
{
    return QStringLiteral("translations/Vexmira_%1.qm").arg(s_Languages[iLanguage % kEditions].m_pszSuffix);
}

QString ClientLanguageList::QtFile(int iLanguage)
{
    return QStringLiteral("translations/%1.qm").arg(s_Languages[iLanguage % kEditions].m_pszQtFile);
}

// Compares the full number, not the remainder: 1 and 13 have pictures of their own, while 11 and
// 23, traditional Chinese, take the English ones.
QString ClientLanguageList::BackgroundPath(int iLanguage)
{
    if (iLanguage == kChinese)
        return QStringLiteral(":/images/Loading_bg_Chinese.png");
    if (iLanguage == kChinese + kEditions)
        return QStringLiteral(":/images/Loading_bg_Chinese_Zan.png");
    if (iLanguage >= kEditions)
        return QStringLiteral(":/images/Loading_bg_English_Zan.png");
    return QStringLiteral(":/images/Loading_bg_English.png");
}

QString ClientLanguageList::NativeName(int iLanguage)
{
    return QString::fromUtf8(s_Languages[iLanguage % kEditions].m_pszName);
}

std::vector<int> ClientLanguageList::Languages() const
{
    std::vector<int> vecLanguages;
    for (const auto& pEntry : m_vecLanguages)
    {
        // Folds both editions into one number, so entries 1 and 13 add a single 1.
        const int iLanguage = pEntry->GetLanguage() % kEditions;
        if (std::find(vecLanguages.begin(), vecLanguages.end(), iLanguage) == vecLanguages.end())
            vecLanguages.push_back(iLanguage);
    }
    std::sort(vecLanguages.begin(), vecLanguages.end());
    return vecLanguages;
}

void ClientLanguageList::Load(int iLanguage)
{
    // The lookup makes a repeated call for a loaded number do nothing, so a number has at most one
    // entry.
    if (iLanguage < 0 || iLanguage >= LanguageCount || FindLanguage(iLanguage) != nullptr)
        return;
    auto pEntry = std::make_unique<ClientLanguageProperty>(iLanguage);
    auto* pTranslator = new QTranslator;
    auto* pExtra = new QTranslator;
    auto* pQt = new QTranslator;
    pEntry->m_pTranslator = pTranslator;
    pEntry->m_pExtraTranslator = pExtra;
    pEntry->m_pQtTranslator = pQt;

    const int iBase = iLanguage % kEditions;
    const QString strProgram = m_strFolder + ProgramFile(iLanguage);
    const QString strQt = m_strFolder + QtFile(iLanguage);
    bool bKeep = false;
    if (iBase == kChinese)
    {
        // The analysis library's texts are optional.
        static_cast<void>(pExtra->load(m_strFolder + QStringLiteral("translations/tessvia_zh_cn.qm")));
        // Unlike the other languages, Chinese needs Qt's file as well; without it the entry is
        // dropped.
        bKeep = pTranslator->load(strProgram) && pQt->load(strQt);
    }
    else if (iBase == kEnglish)
    {
        // English is the source language: kept with or without its files.
        static_cast<void>(pTranslator->load(strProgram));
        static_cast<void>(pQt->load(strQt));
        bKeep = true;
    }
    else
    {
        bKeep = pTranslator->load(strProgram);
        // Without Qt's file the language still shows, with Qt's own texts in English.
        if (bKeep)
            static_cast<void>(pQt->load(strQt));
    }
    if (!bKeep)
        return;
    const LanguageRow& row = s_Languages[iBase];
    pEntry->m_locale = QLocale(row.m_language, row.m_territory);
    SetBackground(iLanguage, pEntry.get());
    m_vecLanguages.push_back(std::move(pEntry));
}

void ClientLanguageList::SetBackground(int iLanguage, ClientLanguageProperty* pEntry) const
{
    if (pEntry != nullptr)
        pEntry->m_strBackground = BackgroundPath(iLanguage);
}

ClientLanguageProperty* ClientLanguageList::FindLanguage(int iLanguage) const
{
    for (const auto& pEntry : m_vecLanguages)
    {
        if (pEntry->GetLanguage() == iLanguage)
            return pEntry.get();
    }
    return nullptr;
}

int ClientLanguageList::SelectedLanguage()
{
    const ClientConfigList* pConfig = Vexmira::CSingleton<ClientConfigList>::GetInstance();
    const int iTranslator = pConfig->ReadInt(ClientConfigList::Translator);
    const int iVersion = pConfig->ReadInt(ClientConfigList::VersionType);
    // Translator 1 gives 1 when VersionType is not 0, and 13 when it is. Values outside 0 to 11
    // pass unchanged: 13 stays 13, and a number without an entry is left to the fall-back in
    // GetCurrentLanguage.
    if (iTranslator >= 0 && iTranslator < kEditions)
        return iVersion != 0 ? iTranslator : iTranslator + kEditions;
    return iTranslator;
}

ClientLanguageProperty* ClientLanguageList::GetCurrentLanguage() const
{
    if (ClientLanguageProperty* pEntry = FindLanguage(SelectedLanguage()))
        return pEntry;
    // Found even without translation files, because Load keeps English regardless.
    return FindLanguage(kEnglish);
}

void InstallTranslators(const ClientLanguageList& list)
{
    const ClientLanguageProperty* pEntry = list.GetCurrentLanguage();
    if (pEntry == nullptr)
        return;
    Vexmira::CSingleton<CWalluxBridge>::GetInstance()->SetLanguage(pEntry->GetLanguage());
    // Qt asks the translator installed last first, so Qt's own file is searched before the extra
    // one and the program's. Qt does not take ownership, so the list must outlive the use of its
    // translators. The application object must already exist.
    for (QTranslator* pTranslator :
         {pEntry->GetTranslator(), pEntry->GetExtraTranslator(), pEntry->GetQtTranslator()})
    {
        if (pTranslator != nullptr && !pTranslator->isEmpty())
            QCoreApplication::installTranslator(pTranslator);
    }
    // The remainder covers both editions: 10 and 22 both get Tahoma.
    const int iBase = pEntry->GetLanguage() % kEditions;
    if (iBase == kThai || iBase == kKorean)
    {
        QFont font(iBase == kThai ? QStringLiteral("Tahoma") : QStringLiteral("Batang"), 9);
        font.setStyleHint(QFont::SansSerif, QFont::PreferAntialias);
        QApplication::setFont(font);
    }
}

void InstallTranslators()
{
    InstallTranslators(*Vexmira::CSingleton<ClientLanguageList>::GetInstance());
}
