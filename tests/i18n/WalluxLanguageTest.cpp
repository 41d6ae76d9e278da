// The TV-wall library's languages with the catalogues the build made: which entries it keeps, and what a
// language number from the host installs.
#include "I18nSupport.h"

#include "Public/InterfaceLocale.h"
#include "ui/CWalluxLanguage.h"

#include <QCoreApplication>

using Wallux::CWalluxLanguage;

namespace
{

QString QtCancel()
{
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

// The language number of an entry of one module, -1 when the module has none.
int Found(const CWalluxLanguage& list, int iModule, int iLanguage)
{
    const CWalluxLanguage::Entry* pEntry = list.Find(iModule, iLanguage);
    return pEntry != nullptr ? pEntry->m_iLanguage : -1;
}

TEST(WalluxLanguages, EntriesFollowTheLibrarysRules)
{
    const I18nTest::TranslationFolder files;
    // Korean without the library's file.
    files.Remove("wallux_ko.qm");
    {
        const CWalluxLanguage list(files.Path());
        const struct
        {
            int iModule;
            int iAsked;
            int iFound;
        } cases[] = {
            {CWalluxLanguage::Configuration, 0, 0}, {CWalluxLanguage::Configuration, 1, 1},
            {CWalluxLanguage::IoGroup, 1, 1},       {CWalluxLanguage::IoGroup, 13, 0},
            {CWalluxLanguage::Library, 13, 13},     {CWalluxLanguage::Library, 6, 6},
            {CWalluxLanguage::Library, 18, 18},     {CWalluxLanguage::Library, 9, 0},
            {CWalluxLanguage::Configuration, 6, 0},
        };
        for (const auto& c : cases)
            EXPECT_EQ(Found(list, c.iModule, c.iAsked), c.iFound) << c.iModule << "/" << c.iAsked;
        EXPECT_EQ(list.Find(CWalluxLanguage::Library, 6)->m_locale.language(), QLocale::French);
    }
    // Without Qt's file a language other than English is dropped; English needs only its own file.
    files.Remove("qt_fr.qm");
    files.Remove("qt_en_CN.qm");
    const CWalluxLanguage list(files.Path());
    EXPECT_EQ(Found(list, CWalluxLanguage::Library, 6), 0);
    EXPECT_EQ(Found(list, CWalluxLanguage::Library, 12), 12);
    EXPECT_EQ(Found(list, CWalluxLanguage::Library, 1), 1);
}

TEST(WalluxLanguages, TheHostsNumberInstallsTheLibrarysTexts)
{
    const I18nTest::Message chinese =
        I18nTest::TranslatedSample(VX_SOURCE_DIR "/wallux/translations/wallux_zh.ts");
    const I18nTest::Message french =
        I18nTest::TranslatedSample(VX_SOURCE_DIR "/wallux/translations/wallux_fr.ts");
    const auto translated = [](const I18nTest::Message& m)
    { return QCoreApplication::translate(m.strContext.toUtf8(), m.strSource.toUtf8()); };
    const I18nTest::TranslationFolder files;
    // Greek without the library's file.
    files.Remove("wallux_gr.qm");
    CWalluxLanguage list(files.Path());
    list.Choose(13);
    EXPECT_EQ(list.Current(), 1);
    EXPECT_EQ(translated(chinese), chinese.translations.front());
    EXPECT_NE(QtCancel(), "Cancel");
    ASSERT_TRUE(GetInterfaceLocale().has_value());
    EXPECT_EQ(GetInterfaceLocale()->territory(), QLocale::China);
    // A number past 23 keeps the language; another replaces the installed texts.
    list.Choose(30);
    EXPECT_EQ(list.Current(), 1);
    list.Choose(18);
    EXPECT_EQ(list.Current(), 6);
    EXPECT_EQ(translated(french), french.translations.front());
    EXPECT_NE(translated(chinese), chinese.translations.front());
    EXPECT_EQ(GetInterfaceLocale()->language(), QLocale::French);
    // A language without files shows English.
    list.Choose(2);
    EXPECT_EQ(list.Current(), 2);
    EXPECT_EQ(translated(french), french.strSource);
    EXPECT_EQ(QtCancel(), "Cancel");
}

} // namespace
