// The main window at 1280 x 720 with each of its pages in front, in English and in every translation
// beside the programs: no label, button, group title, tab or header section cuts its text.
#include "WindowTestSupport.h"

#include "FitAudit/CFitAudit.h"
#include "Frame/PageTypes.h"
#include "Shell/ClientLanguageList.h"
#include "Shell/ClientLanguageProperty.h"

#include <QFont>

namespace
{

struct FitLanguage
{
    const char* pszName;
    int iLanguage; // the program's language number; English installs nothing
};

class MainWindowFit : public CWindowFixture, public ::testing::WithParamInterface<FitLanguage>
{
protected:
    void SetUp() override
    {
        // The program's font, as its application object sets it.
        m_fontBefore = QApplication::font();
        QFont::insertSubstitutions("Arial", {"Liberation Sans", "DejaVu Sans"});
        QApplication::setFont(QFont("Arial", 9));
        CWindowFixture::SetUp();
    }

    void TearDown() override
    {
        for (QTranslator* pTranslator : m_vecInstalled)
            QCoreApplication::removeTranslator(pTranslator);
        CWindowFixture::TearDown();
        QApplication::setFont(m_fontBefore);
    }

    // The language's translators as the program installs them; false when its files are not there.
    bool Install(int iLanguage)
    {
        static const ClientLanguageList s_list(VX_BINARY_DIR "/bin/");
        const ClientLanguageProperty* pEntry = s_list.FindLanguage(iLanguage);
        if (pEntry == nullptr)
            return false;
        for (QTranslator* pTranslator :
             {pEntry->GetTranslator(), pEntry->GetExtraTranslator(), pEntry->GetQtTranslator()})
        {
            if (pTranslator != nullptr && !pTranslator->isEmpty() &&
                QCoreApplication::installTranslator(pTranslator))
                m_vecInstalled.push_back(pTranslator);
        }
        return true;
    }

    QFont m_fontBefore;
    std::vector<QTranslator*> m_vecInstalled;
};

TEST_P(MainWindowFit, EveryPageShowsItsTextsWhole)
{
    const FitLanguage& language = GetParam();
    if (language.iLanguage != 0 && !Install(language.iLanguage))
        GTEST_SKIP() << "no " << language.pszName << " translations beside the programs";
    OpenWindow();
    m_pWindow->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    // The pages a signed-in Super User reaches from the control panel (the TV-wall library's are absent
    // here).
    const struct
    {
        const char* pszPage;
        int iType;
    } pages[] = {
        {"control panel", PageType::ControlPanel},
        {"main view", PageType::MainView},
        {"e-map", PageType::Emap},
        {"event search", PageType::EventSearch},
        {"playback", PageType::Playback},
        {"camera import", PageType::CameraImport},
        {"local log", PageType::LocalLog},
        {"users", PageType::UserManagement},
        {"devices", PageType::DeviceManagement},
        {"NVR", PageType::NVRManagement},
        {"SMS", PageType::SMSManagement},
        {"alarms", PageType::AlarmEvent},
    };
    QStringList listSeen;
    for (const auto& page : pages)
    {
        Open(Frame0(), page.iType);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        for (const FitFinding& finding : CFitAudit::FindClippedTexts(m_pWindow))
        {
            // The frame's own bars show under every page: each cut is told once.
            const QString strKey = finding.strWidget + '\n' + finding.strText;
            if (listSeen.contains(strKey))
                continue;
            listSeen << strKey;
            ADD_FAILURE() << page.pszPage << ": " << finding.strWidget.toStdString() << " ("
                          << finding.strClass.toStdString() << "): \"" << finding.strText.toStdString()
                          << "\" needs " << finding.iNeeded << " px, has " << finding.iAvailable;
        }
    }
}

void PrintTo(const FitLanguage& language, std::ostream* pOut)
{
    *pOut << language.pszName;
}

// The languages whose forms are fitted (as the gallery's fit tests).
const FitLanguage kLanguages[] = {{"English", 0}, {"Chinese", 1}, {"Greek", 2},  {"Dutch", 3},
                                  {"Czech", 4},   {"Slovak", 5},  {"French", 6}, {"Italian", 7},
                                  {"Russian", 8}, {"Korean", 9},  {"Thai", 10},  {"TraditionalChinese", 11}};
INSTANTIATE_TEST_SUITE_P(Languages, MainWindowFit, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<FitLanguage>& info)
                         { return info.param.pszName; });

} // namespace
