// The languages of the program with the catalogues the build made (the choice's rules over small
// catalogues are tests/ui_shell's): what each language installs and its fall-backs, in a program folder of
// the run.
#include "I18nSupport.h"

#include "Public/ClientConfigList.h"
#include "Shell/ClientLanguageList.h"
#include "Shell/ClientLanguageProperty.h"

#include <QApplication>
#include <QFont>

#include <memory>

using I18nTest::TranslatedSample;
using Vexmira::CSingleton;

namespace
{

// Each test writes a Setup.xml, loads it into the settings singleton, builds a ClientLanguageList
// over the fixture's folder, installs its translators and compares what
// QCoreApplication::translate then gives. Choose has to run before the current language is asked
// for, because the settings decide it. Settings, font and translators belong to the whole process,
// so the fixture clears or restores the first two and a list's lifetime bounds the third. QtCancel
// is the probe for Qt's own catalogue: translate returns the source text when no installed
// translator has it, so "Cancel" means none is active.
QString QtCancel()
{
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

class ProgramLanguages : public ::testing::Test
{
protected:
    void SetUp() override { Settings().Clear(); }
    // The settings singleton and the application font outlive the fixture, so a choice or font
    // left here would reach the next test.
    void TearDown() override
    {
        Settings().Clear();
        QApplication::setFont(m_previousFont);
    }

    static ClientConfigList& Settings() { return *CSingleton<ClientConfigList>::GetInstance(); }

    // An empty text leaves the setting out.
    void Choose(const QByteArray& translator, const QByteArray& version)
    {
        // Choose("6", "1") writes Translator 6 followed by VersionType 1, both inside Setup.
        QByteArray body = "<Setup>";
        if (!translator.isEmpty())
            body += "<Translator><Value>" + translator + "</Value></Translator>";
        if (!version.isEmpty())
            body += "<VersionType><Value>" + version + "</Value></VersionType>";
        body += "</Setup>";
        QFile file(m_files.Path() + "Setup.xml");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(body);
        // Load opens the file by name, so the buffered bytes must be on disk first.
        file.close();
        // Values of an earlier Choose in the same test must not mix with the new file's.
        Settings().Clear();
        ASSERT_TRUE(Settings().Load(file.fileName()));
    }

    std::unique_ptr<ClientLanguageList> List() const
    {
        return std::make_unique<ClientLanguageList>(m_files.Path());
    }

    I18nTest::TranslationFolder m_files;
    // Taken while the fixture is constructed, before a test can install a language.
    const QFont m_previousFont = QApplication::font();
};

TEST_F(ProgramLanguages, ChineseInstallsItsThreeCatalogues)
{
    const I18nTest::Message program = TranslatedSample(VX_SOURCE_DIR "/translations/Vexmira_zh.ts");
    const I18nTest::Message analysis = TranslatedSample(VX_SOURCE_DIR "/translations/tessvia_zh_cn.ts");
    Choose("1", "0");
    const std::unique_ptr<ClientLanguageList> pList = List();
    // Translator 1 with version 0 selects entry 13, not entry 1.
    ASSERT_EQ(pList->GetCurrentLanguage()->GetLanguage(), 13);
    InstallTranslators(*pList);
    const auto translate = [](const I18nTest::Message& m)
    { return QCoreApplication::translate(m.strContext.toUtf8(), m.strSource.toUtf8()); };
    EXPECT_EQ(translate(program), program.translations.front());
    EXPECT_EQ(translate(analysis), analysis.translations.front());
    EXPECT_NE(QtCancel(), "Cancel");
    EXPECT_EQ(pList->GetCurrentLanguage()->GetLocale().territory(), QLocale::China);
    EXPECT_NE(QApplication::font().family(), "Batang");
}

TEST_F(ProgramLanguages, FrenchKeepsItsTextsWithoutQtsFile)
{
    const I18nTest::Message program = TranslatedSample(VX_SOURCE_DIR "/translations/Vexmira_fr.ts");
    const auto translated = [&]
    { return QCoreApplication::translate(program.strContext.toUtf8(), program.strSource.toUtf8()); };
    Choose("6", "1");
    {
        // The inner scope ends the first list's life before the second is built.
        const std::unique_ptr<ClientLanguageList> pList = List();
        InstallTranslators(*pList);
        EXPECT_EQ(translated(), program.translations.front());
        EXPECT_NE(QtCancel(), "Cancel");
    }
    // The translators went with their list, so the source text is back.
    EXPECT_EQ(QtCancel(), "Cancel");
    m_files.Remove("qt_fr.qm");
    const std::unique_ptr<ClientLanguageList> pList = List();
    // French stays selectable without Qt's file, unlike Chinese in the next test.
    ASSERT_EQ(pList->GetCurrentLanguage()->GetLanguage(), 6);
    InstallTranslators(*pList);
    EXPECT_EQ(translated(), program.translations.front());
    EXPECT_EQ(QtCancel(), "Cancel");
}

TEST_F(ProgramLanguages, ChineseWithoutQtsFileAndKoreanWithoutItsOwnGiveEnglish)
{
    m_files.Remove("qt_zh_CN.qm");
    m_files.Remove("Vexmira_ko.qm");
    const std::unique_ptr<ClientLanguageList> pList = List();
    // Both Chinese entries, 1 and 13, depend on the one Qt file.
    EXPECT_EQ(pList->FindLanguage(1), nullptr);
    EXPECT_EQ(pList->FindLanguage(13), nullptr);
    // Translator 1 has lost Qt's file and 9 its own; both end at language 0.
    for (const char* pszTranslator : {"1", "9"})
    {
        SCOPED_TRACE(pszTranslator);
        Choose(pszTranslator, "1");
        EXPECT_EQ(pList->GetCurrentLanguage()->GetLanguage(), 0);
        InstallTranslators(*pList);
        EXPECT_EQ(QtCancel(), "Cancel");
        EXPECT_NE(QApplication::font().family(), "Batang");
    }
}

} // namespace
