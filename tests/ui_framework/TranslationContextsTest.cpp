#include "Public/CBaseDialog.h"
#include "Public/CErrorCodeTranslator.h"
#include "Public/CPushButton.h"

#include <QCoreApplication>
#include <QTranslator>

#include "support/UiTestSupport.h"

#include <gtest/gtest.h>

namespace
{

// The fixture translation (fixtures/contexts_de.ts) holds one text of each kind of context: a
// generated form, a class, and "QObject" texts of the global helpers.
class TranslationContexts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_translator.load(QString(VX_BINARY_DIR) + "/tests/ui_framework/contexts_de.qm"));
        QCoreApplication::installTranslator(&m_translator);
    }
    void TearDown() override { QCoreApplication::removeTranslator(&m_translator); }

    QTranslator m_translator;
};

TEST_F(TranslationContexts, FormClassAndQObjectTextsAreTranslated)
{
    CBaseDialog withDefaults;
    EXPECT_EQ(withDefaults.OkButton()->text(), QString::fromUtf8("Bestätigen"));
    CBaseDialog yesNo(nullptr, CBaseDialog::StandardParts | CBaseDialog::Part::YesNoTexts);
    EXPECT_EQ(yesNo.OkButton()->text(), "Ja");
    EXPECT_EQ(QCoreApplication::translate("QObject", "Error code is %1.").arg(7), "Fehlercode 7.");
    // A source without a table of its own: the first sentence alone, translated.
    EXPECT_EQ(Vexmira::CSingleton<CErrorCodeTranslator>::GetInstance()->GetErrorText((9u << 16) | 7u, 7),
              "Fehlercode 7.");
}

TEST_F(TranslationContexts, TheProgramsEnglishCatalogueIsBuilt)
{
    QTranslator english;
    EXPECT_TRUE(english.load(QString(VX_BINARY_DIR) + "/bin/translations/Vexmira_en.qm"));
}

} // namespace
