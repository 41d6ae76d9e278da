/*
 * Tests how the client picks its language, which translation files a language needs, what
 * installing the translators does to texts and font, and how the splash screen lays out its
 * messages. The language tests build a small program folder, write the settings they want and then
 * create a language list on that folder. The list looks at the settings when it is asked for the
 * current language, so one list can serve many settings. Settings, installed translators and the
 * application font are shared by the whole process, so the tests put them back.
 */
#include "Public/ClientConfigList.h"
#include "Shell/CSplashScreen.h"
#include "Shell/ClientLanguageList.h"
#include "Shell/ClientLanguageProperty.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using Vexmira::CSingleton;

namespace
{

// A program folder with a tiny set of translation files: English as built, French and Thai from a
// one-text catalogue, Chinese unless told otherwise; no Korean.
class Languages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Settings().Clear();
        ASSERT_TRUE(QDir(m_dir.path()).mkpath("translations"));
        const QString strBuilt = QString(VX_BINARY_DIR) + "/bin/translations/";
        // The English files come from the build's output folder, so the translations have to be
        // built before these tests run. The other languages are copies of one catalogue under
        // different names.
        Copy(strBuilt + "Vexmira_en.qm", "Vexmira_en.qm");
        Copy(strBuilt + "qt_en_CN.qm", "qt_en_CN.qm");
        for (const char* pszName : {"Vexmira_fr.qm", "qt_fr.qm", "Vexmira_th.qm", "Vexmira_zh.qm",
                                    "qt_zh_CN.qm", "tessvia_zh_cn.qm"})
            Copy(VX_LANG_QM, pszName);
    }

    void TearDown() override { Settings().Clear(); }

    static ClientConfigList& Settings() { return *CSingleton<ClientConfigList>::GetInstance(); }

    void Copy(const QString& strFrom, const char* pszName)
    {
        // QFile::copy does not overwrite, so copying onto a name that already exists fails the
        // test. An ASSERT in a helper leaves only the helper, and the calling test goes on.
        ASSERT_TRUE(QFile::copy(strFrom, m_dir.filePath(QString("translations/") + pszName))) << pszName;
    }

    void Remove(const char* pszName)
    {
        ASSERT_TRUE(QFile::remove(m_dir.filePath(QString("translations/") + pszName)));
    }

    // An empty text leaves the setting out.
    void Choose(const char* pszTranslator, const char* pszVersion)
    {
        // Loading appends and the first entry wins, so without clearing the choice made before
        // would stay in force.
        Settings().Clear();
        QByteArray body = "<Setup>";
        if (*pszTranslator != '\0')
            body += QByteArray("<Translator><Value>") + pszTranslator + "</Value></Translator>";
        if (*pszVersion != '\0')
            body += QByteArray("<VersionType><Value>") + pszVersion + "</Value></VersionType>";
        body += "</Setup>";
        const QString strPath = m_dir.filePath("Setup.xml");
        QFile file(strPath);
        // The same file is rewritten for each choice. Truncating keeps the tail of a longer body
        // from staying behind a shorter one.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(body);
        // The write is buffered, and Load opens the file by its path, so it has to be closed
        // first.
        file.close();
        ASSERT_TRUE(Settings().Load(strPath));
    }

    // Call this after the files have been copied or removed as the test needs them. The folder is
    // passed with its closing slash.
    std::unique_ptr<ClientLanguageList> List()
    {
        return std::make_unique<ClientLanguageList>(m_dir.path() + "/");
    }

    QTemporaryDir m_dir;
};

TEST_F(Languages, SelectionRules)
{
    // With VersionType 1 the language number is the Translator value; with 0 or no VersionType it
    // is 12 higher, so 6 becomes 18 and a missing Translator becomes 12. A value that is out of
    // range, is no number or belongs to a language without files gives plain English, 0.
    const struct
    {
        const char* pszTranslator;
        const char* pszVersion;
        int iExpected;
        const char* pszBackground;
    } cases[] = {
        {"6", "1", 6, ":/images/Loading_bg_English.png"},
        {"6", "0", 18, ":/images/Loading_bg_English_Zan.png"},
        {"6", "", 18, ":/images/Loading_bg_English_Zan.png"},
        {"1", "0", 13, ":/images/Loading_bg_Chinese_Zan.png"},
        {"1", "1", 1, ":/images/Loading_bg_Chinese.png"},
        {"0", "1", 0, ":/images/Loading_bg_English.png"},
        {"", "", 12, ":/images/Loading_bg_English_Zan.png"},
        {"30", "1", 0, ":/images/Loading_bg_English.png"},
        {"-1", "1", 0, ":/images/Loading_bg_English.png"},
        {"9", "1", 0, ":/images/Loading_bg_English.png"},
        {"x", "1", 0, ":/images/Loading_bg_English.png"},
    };
    const std::unique_ptr<ClientLanguageList> pList = List();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.pszTranslator) + "/" + c.pszVersion);
        Choose(c.pszTranslator, c.pszVersion);
        const ClientLanguageProperty* pEntry = pList->GetCurrentLanguage();
        ASSERT_NE(pEntry, nullptr);
        EXPECT_EQ(pEntry->GetLanguage(), c.iExpected);
        const QImage expected(c.pszBackground);
        // Rules out a missing picture resource, which would otherwise turn the comparison below
        // into one against an empty image.
        ASSERT_FALSE(expected.isNull());
        // A pixmap may hold its pixels in another format than the file, and images of different
        // formats do not compare as equal, so both are brought to one format first.
        EXPECT_EQ(pEntry->GetBackground().toImage().convertToFormat(expected.format()), expected);
    }
}

TEST_F(Languages, WhichFilesKeepALanguage)
{
    // Both variants of a language depend on the same files, so removing Chinese's Qt file takes
    // away 1 and 13 together.
    Remove("qt_zh_CN.qm");
    Remove("qt_fr.qm");
    Remove("Vexmira_en.qm");
    Remove("qt_en_CN.qm");
    const std::unique_ptr<ClientLanguageList> pList = List();
    // English stays without any file; Chinese needs Qt's file, French does not; Korean has none.
    EXPECT_NE(pList->FindLanguage(0), nullptr);
    EXPECT_NE(pList->FindLanguage(12), nullptr);
    EXPECT_EQ(pList->FindLanguage(1), nullptr);
    EXPECT_EQ(pList->FindLanguage(13), nullptr);
    ASSERT_NE(pList->FindLanguage(6), nullptr);
    // French lost its Qt file but keeps its own, so the translator object is there with nothing
    // loaded in it.
    EXPECT_TRUE(pList->FindLanguage(6)->GetQtTranslator()->isEmpty());
    EXPECT_EQ(pList->FindLanguage(9), nullptr);
    EXPECT_EQ(pList->FindLanguage(6)->GetLocale().language(), QLocale::French);
    EXPECT_EQ(pList->FindLanguage(18)->GetLocale().territory(), QLocale::France);
    EXPECT_EQ(pList->FindLanguage(22)->GetLocale().language(), QLocale::Thai);
    Choose("1", "0");
    // The choice would be 13, Chinese in its second variant. As that is gone the result is 0 and
    // not 12: the fallback does not keep the variant.
    EXPECT_EQ(pList->GetCurrentLanguage()->GetLanguage(), 0);
}

TEST_F(Languages, ChineseLoadsThreeTranslators)
{
    const std::unique_ptr<ClientLanguageList> pList = List();
    const ClientLanguageProperty* pChinese = pList->FindLanguage(13);
    ASSERT_NE(pChinese, nullptr);
    for (const QTranslator* pTranslator :
         {pChinese->GetTranslator(), pChinese->GetExtraTranslator(), pChinese->GetQtTranslator()})
    {
        ASSERT_NE(pTranslator, nullptr);
        EXPECT_FALSE(pTranslator->isEmpty());
    }
    // French has no third file, yet the getter still returns an object, which is simply empty.
    EXPECT_EQ(pList->FindLanguage(6)->GetExtraTranslator()->isEmpty(), true);
}

TEST_F(Languages, InstallingTranslatesTheShellTextsAndSetsTheFont)
{
    // The font belongs to the application and would otherwise carry over into later tests.
    const QFont previous = QApplication::font();
    {
        Choose("6", "1");
        const std::unique_ptr<ClientLanguageList> pList = List();
        // The first of 15 steps is 6.67 percent, cut down to 6, and the step with index 14 is the
        // last and gives 100. Before installation the text is the untranslated source.
        EXPECT_EQ(CSplashScreen::InitClientText(0, 15), "Init Client...(6%)");
        InstallTranslators(*pList);
        EXPECT_EQ(CSplashScreen::InitClientText(0, 15), "Client translated...(6%)");
        EXPECT_EQ(CSplashScreen::InitClientText(14, 15), "Client translated...(100%)");
        // Tahoma is set for Thai, as the next block shows, so French must not bring it in.
        EXPECT_NE(QApplication::font().family(), "Tahoma");
    }
    // The list took its translators with it.
    EXPECT_EQ(CSplashScreen::InitClientText(0, 15), "Init Client...(6%)");
    {
        Choose("10", "1");
        const std::unique_ptr<ClientLanguageList> pList = List();
        InstallTranslators(*pList);
        // Language 10 is Thai. Installing its translators also changes the application's font and
        // size.
        EXPECT_EQ(QApplication::font().family(), "Tahoma");
        EXPECT_EQ(QApplication::font().pointSize(), 9);
    }
    QApplication::setFont(previous);
    {
        // Korean is missing: English, and no Korean font.
        Choose("9", "1");
        const std::unique_ptr<ClientLanguageList> pList = List();
        InstallTranslators(*pList);
        EXPECT_NE(QApplication::font().family(), "Batang");
    }
    QApplication::setFont(previous);
}

TEST(SplashScreen, LayoutTextsAndClicks)
{
    QPixmap picture(":/images/Loading_bg_English.png");
    ASSERT_FALSE(picture.isNull());
    CSplashScreen splash(picture);
    splash.show();
    // The layout gives the labels their final places only once the window is shown, and the
    // geometry is read further down.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&splash));
    EXPECT_EQ(splash.MessageLabel()->objectName(), "pMessageLabel");
    EXPECT_EQ(splash.VersionLabel()->objectName(), "pVersionLabel");
    EXPECT_NE(splash.findChild<QLayout*>("pVerticalLayout"), nullptr);
    // The message is centred while the version text stands at the left, so the alignments are
    // checked separately.
    splash.OnShowMessage(CSplashScreen::InitializingText());
    EXPECT_EQ(splash.MessageLabel()->text(), "Initializing parameters, please wait...");
    EXPECT_EQ(splash.MessageLabel()->alignment(), Qt::AlignCenter);
    splash.OnShowVersionMessage("1.0.0");
    EXPECT_EQ(splash.VersionLabel()->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    // The band sits below the upper part of the picture and inside it.
    const QRect message = splash.MessageLabel()->geometry();
    EXPECT_GE(message.top(), 178);
    EXPECT_LE(splash.VersionLabel()->geometry().bottom(), picture.height());
    EXPECT_EQ(CSplashScreen::RestoreStateText(), "Restore State...");
    // A plain QSplashScreen hides itself when it is clicked. This one has to stay visible until
    // the program closes it.
    QTest::mouseClick(&splash, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_TRUE(splash.isVisible());
}

} // namespace
