// Every character of every catalogue of a language is drawn by the fonts the program resolves for that
// language (its own font with the system's fall-backs, under the program's font configuration): no box.
#include "I18nSupport.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QSet>
#include <QTextLayout>

namespace
{

// The interface fonts of a language: the program's font (Arial with its stand-ins) and the faces its
// style sheet names, or the font the language list sets for Thai and Korean.
std::vector<QFont> FontsOf(const QString& strLanguage)
{
    QFont::insertSubstitutions("Arial", {"Liberation Sans", "DejaVu Sans"});
    const auto font = [](const char* pszFamily)
    {
        QFont f(pszFamily, 9);
        f.setStyleHint(QFont::SansSerif, QFont::PreferAntialias);
        return f;
    };
    if (strLanguage == "th")
        return {font("Tahoma")};
    if (strLanguage == "ko")
        return {font("Batang")};
    return {font("Arial"), font("Liberation Sans")};
}

// The characters among TEXT's that FONT draws as the missing glyph.
QString Missing(const QFont& font, const QSet<char32_t>& characters)
{
    QString strMissing;
    for (const char32_t c : characters)
    {
        const QString strText = QString::fromUcs4(&c, 1);
        QTextLayout layout(strText, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        for (const QGlyphRun& run : layout.glyphRuns())
        {
            const QList<quint32> glyphs = run.glyphIndexes();
            if (glyphs.contains(0u))
                strMissing += strText;
        }
    }
    return strMissing;
}

TEST(Glyphs, EveryCharacterOfEveryLanguageIsDrawn)
{
    const QStringList languages = I18nTest::ForeignLanguages();
    ASSERT_FALSE(languages.isEmpty());
    for (const QString& strLanguage : languages)
    {
        QSet<char32_t> characters;
        for (const QString& strCatalogue : I18nTest::CataloguesOf(strLanguage))
        {
            for (const I18nTest::Message& message : I18nTest::ReadCatalogue(strCatalogue))
            {
                for (const QString& strText : message.translations)
                {
                    for (const char32_t c : strText.toUcs4())
                    {
                        if (QChar::isPrint(c) && !QChar::isSpace(c))
                            characters.insert(c);
                    }
                }
            }
        }
        EXPECT_FALSE(characters.isEmpty()) << strLanguage.toStdString();
        for (const QFont& font : FontsOf(strLanguage))
        {
            EXPECT_EQ(Missing(font, characters), QString())
                << strLanguage.toStdString() << " in " << font.family().toStdString();
        }
    }
}

// The faces the design names for Thai and Korean exist under the program's font configuration, and
// draw those scripts; Greek and Cyrillic are drawn by the program's own font.
TEST(Glyphs, TheDesignsFontsDrawTheirScripts)
{
    const struct
    {
        const char* pszLanguage;
        const char* pszSample;
    } cases[] = {
        {"th", "การตั้งค่า"},   {"ko", "설정 장치"},   {"gr", "Ρυθμίσεις"},
        {"ru", "Настройки"}, {"zh_TW", "設定裝置"},
    };
    for (const auto& c : cases)
    {
        QSet<char32_t> characters;
        for (const char32_t ch : QString::fromUtf8(c.pszSample).toUcs4())
            characters.insert(ch);
        characters.remove(U' ');
        for (const QFont& font : FontsOf(c.pszLanguage))
            EXPECT_EQ(Missing(font, characters), QString()) << c.pszLanguage;
    }
    // A character no face has is reported: the check sees boxes.
    EXPECT_FALSE(Missing(FontsOf("fr").front(), {char32_t(0x10FFFD)}).isEmpty());
    // Not a fall-back for one character: the font itself is a face of the script.
    const struct
    {
        const char* pszLanguage;
        QFontDatabase::WritingSystem script;
    } faces[] = {{"th", QFontDatabase::Thai}, {"ko", QFontDatabase::Korean}};
    for (const auto& f : faces)
    {
        const QString strFamily = QFontInfo(FontsOf(f.pszLanguage).front()).family();
        EXPECT_TRUE(QFontDatabase::writingSystems(strFamily).contains(f.script))
            << f.pszLanguage << " resolves to " << strFamily.toStdString();
    }
}

} // namespace
