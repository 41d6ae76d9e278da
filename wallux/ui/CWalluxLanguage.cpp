#include "CWalluxLanguage.h"

#include "WalluxPaths.h"
#include "module/ClientLanguage.h"

#include <QCoreApplication>

#include <memory>

namespace Wallux
{

namespace
{

constexpr int kLanguages = 12;
constexpr int kCodes = 24;

// The suffixes of the library's and of Qt's files, by language index.
constexpr const char* kSuffixes[kLanguages][2] = {
    {"en", "en_CN"}, {"zh", "zh_CN"}, {"gr", "gr"}, {"du", "du"}, {"cz", "cz"}, {"sl", "sl"},
    {"fr", "fr"},    {"it", "it"},    {"ru", "ru"}, {"ko", "ko"}, {"th", "th"}, {"zh_TW", "zh_TW"},
};

int s_iIndex = 0;
std::unique_ptr<QTranslator> s_pLibrary;
std::unique_ptr<QTranslator> s_pQt;

} // namespace

void CWalluxLanguage::SetLanguage(int iCode)
{
    if (iCode >= 0 && iCode < kCodes)
        s_iIndex = iCode % kLanguages;
    SetClientLanguageProperty(s_iIndex);
    if (!Install(s_iIndex))
        Install(0);
}

int CWalluxLanguage::GetLanguage()
{
    return s_iIndex;
}

int CWalluxLanguage::FindSuffix(const QString& strSuffix)
{
    for (int i = 0; i < kLanguages; ++i)
    {
        if (strSuffix == QLatin1String(kSuffixes[i][0]))
            return i;
    }
    return -1;
}

bool CWalluxLanguage::Install(int iIndex)
{
    const QString strFolder = ApplicationFolder() + QStringLiteral("translations/");
    auto pLibrary = std::make_unique<QTranslator>();
    auto pQt = std::make_unique<QTranslator>();
    if (!pLibrary->load(strFolder + QStringLiteral("wallux_%1.qm").arg(QLatin1String(kSuffixes[iIndex][0]))))
        return false;
    static_cast<void>(
        pQt->load(strFolder + QStringLiteral("qt_%1.qm").arg(QLatin1String(kSuffixes[iIndex][1]))));
    if (s_pLibrary)
        QCoreApplication::removeTranslator(s_pLibrary.get());
    if (s_pQt)
        QCoreApplication::removeTranslator(s_pQt.get());
    s_pLibrary = std::move(pLibrary);
    s_pQt = std::move(pQt);
    QCoreApplication::installTranslator(s_pLibrary.get());
    if (!s_pQt->isEmpty())
        QCoreApplication::installTranslator(s_pQt.get());
    return true;
}

} // namespace Wallux
