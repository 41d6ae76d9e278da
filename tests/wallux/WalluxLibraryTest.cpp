// libWallux.so as the program loads it: the records of its interface, its pages and their rights, and
// its decoder queries entered from worker threads while the GUI thread releases the library's model.
#include "i18n/I18nSupport.h"
#include "support/FactoryFiles.h"

#include "DataProcess/CSQLite3Database.h"
#include "Frame/CBaseFrame.h"
#include "Frame/CPageMgr.h"
#include "Public/CObservable.h"
#include "Public/CObserver.h"
#include "Public/CSingleton.h"
#include "WalluxBridge/CWalluxBridge.h"

#include <wallux/WalluxApi.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QLibrary>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeView>

#include <sodium.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <thread>
#include <type_traits>

#include <gtest/gtest.h>

namespace
{

// Counts the events of one type its watched objects get.
class CEventCounter : public QObject
{
public:
    CEventCounter(QEvent::Type eType, int& iCount) : m_eType(eType), m_iCount(iCount) {}
    bool eventFilter(QObject* /*pWatched*/, QEvent* pEvent) override
    {
        m_iCount += pEvent->type() == m_eType ? 1 : 0;
        return false;
    }

private:
    QEvent::Type m_eType;
    int& m_iCount;
};

QLibrary& Library()
{
    static QLibrary s_library(QStringLiteral(VX_BINARY_DIR "/bin/libWallux.so"));
    return s_library;
}

template <typename Fn> Fn Export(const char* pszName)
{
    return reinterpret_cast<Fn>(Library().resolve(pszName));
}

#define WALLUX(name) Export<decltype(&::name)>(#name)

// One program folder for the whole run: the library keeps its connections once it opened them.
class WalluxLibrary : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_pDir = new QTemporaryDir(QDir::tempPath() + "/wallux library-XXXXXX");
        const std::string strFolder = s_pDir->path().toStdString() + "/";
        for (const char* pszName : {"ResourceSys.db", "NetSys.db"})
        {
            std::filesystem::copy_file(FactoryDatabase(pszName), strFolder + pszName);
            std::filesystem::permissions(strFolder + pszName, std::filesystem::perms::owner_read |
                                                                  std::filesystem::perms::owner_write);
        }
        // The host's key, as the program makes it.
        ASSERT_GE(sodium_init(), 0);
        unsigned char key[crypto_secretbox_KEYBYTES];
        randombytes_buf(key, sizeof(key));
        QFile keyFile(QString::fromStdString(strFolder) + "NetSys.key");
        ASSERT_TRUE(keyFile.open(QIODevice::WriteOnly));
        keyFile.write(reinterpret_cast<const char*>(key), sizeof(key));
        keyFile.close();
        keyFile.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        // Two decoders stored before the library starts; their passwords are clear, as in an older file.
        Vexmira::CSQLite3Database db;
        db.Open(strFolder + "ResourceSys.db");
        db.Exec(
            "INSERT INTO TInfo_Decoder (Name, Address, UserPwd, Port, Identifier, GuardState) VALUES "
            "('wall A', '192.0.2.40', 'secret', 8000, 'SN-A', 0), ('wall B', '192.0.2.41', 'secret', 8000, "
            "'SN-B', 1);");
        db.Close();
        ASSERT_TRUE(Library().load()) << Library().errorString().toStdString();
        WALLUX(WALLUX_Init)(strFolder.c_str());
    }

    static void TearDownTestSuite()
    {
        delete s_pDir;
        s_pDir = nullptr;
    }

    static QTemporaryDir* s_pDir;
};

QTemporaryDir* WalluxLibrary::s_pDir = nullptr;

TEST(WalluxExports, RecordSizes)
{
    EXPECT_EQ(928u, sizeof(Wallux::tagDecoderData));
    EXPECT_EQ(916u, offsetof(Wallux::tagDecoderData, GuardState));
    EXPECT_EQ(156u, sizeof(Wallux::tagSMSData));
    EXPECT_EQ(156u, sizeof(Wallux::tagGroupData));
    EXPECT_EQ(244u, sizeof(Wallux::tagStreamData));
    EXPECT_EQ(364u, sizeof(Wallux::tagChannelData));
    EXPECT_EQ(944u, sizeof(Wallux::tagDeviceData));
    EXPECT_EQ(1868u, sizeof(Wallux::SYSTEM_PARAM_DATA));
}

// The library's rows observe the host's camera objects: both sides build these two from one source, and
// a change of either layout must be made on both sides at once.
TEST(WalluxExports, ObserverLayoutsSharedWithTheHost)
{
    EXPECT_EQ(32u, sizeof(Vexmira::CObserver));
    EXPECT_EQ(40u, sizeof(Vexmira::CObservable));
    EXPECT_TRUE(std::has_virtual_destructor_v<Vexmira::CObserver>);
    EXPECT_TRUE(std::has_virtual_destructor_v<Vexmira::CObservable>);
}

TEST_F(WalluxLibrary, AnyCreateBuildsAllThreePagesWithTheirRightsRefused)
{
    auto* pScreens = static_cast<QWidget*>(WALLUX(CreateScreenManage)());
    ASSERT_NE(nullptr, pScreens);
    auto* pWall = static_cast<QWidget*>(WALLUX(CreateWallux)());
    auto* pDecoders = static_cast<QWidget*>(WALLUX(CreateDevManage)());
    ASSERT_NE(nullptr, pWall);
    ASSERT_NE(nullptr, pDecoders);
    EXPECT_EQ(pWall, WALLUX(CreateWallux)());
    EXPECT_EQ(pScreens, WALLUX(CreateScreenManage)());
    for (QWidget* pPage : {pWall, pDecoders, pScreens})
        ASSERT_TRUE(pPage->inherits("CBaseFrame"));
    EXPECT_EQ(6, static_cast<CBaseFrame*>(pWall)->GetPageType());
    EXPECT_EQ(13, static_cast<CBaseFrame*>(pDecoders)->GetPageType());
    EXPECT_EQ(17, static_cast<CBaseFrame*>(pScreens)->GetPageType());

    auto* pTree = pWall->findChild<QTreeView*>("m_pGroupTree");
    auto* pAdd = pDecoders->findChild<QAbstractButton*>("m_pAddBtn");
    ASSERT_NE(nullptr, pTree);
    ASSERT_NE(nullptr, pAdd);
    // The page itself waits for its decoders' first logins: the tree's own state is what the right set.
    EXPECT_FALSE(pTree->isEnabledTo(pWall));
    EXPECT_FALSE(pAdd->isEnabled());
    // A right alone changes nothing on screen; the page's rights hook applies it.
    WALLUX(SetTVWallRight)(0x101);
    WALLUX(SetDecoderManageright)(1);
    EXPECT_FALSE(pTree->isEnabledTo(pWall));
    static_cast<CBaseFrame*>(pWall)->UpdateRight();
    static_cast<CBaseFrame*>(pDecoders)->UpdateRight();
    EXPECT_TRUE(pTree->isEnabledTo(pWall));
    EXPECT_TRUE(pAdd->isEnabled());
    // The first of the library's decoders is the list's current row: one decoder to modify.
    EXPECT_TRUE(pDecoders->findChild<QAbstractButton*>("m_pModifyBtn")->isEnabled());
    // Only the low byte counts.
    WALLUX(SetTVWallRight)(0x100);
    static_cast<CBaseFrame*>(pWall)->UpdateRight();
    EXPECT_FALSE(pTree->isEnabledTo(pWall));
    // Without host callbacks the camera tree is empty; a camera the host does not answer for changes
    // nothing, and a key of 0 is refused.
    ASSERT_NE(nullptr, pTree->model());
    EXPECT_EQ(0, pTree->model()->rowCount());
    EXPECT_TRUE(WALLUX(UpdateGroup)(1, 4, 5));
    EXPECT_FALSE(WALLUX(UpdateGroup)(1, 3, 0));
    // From a worker of the host the change is queued to the page's thread.
    bool bAnswer = false;
    std::thread worker([&bAnswer] { bAnswer = WALLUX(UpdateGroup)(2, 3, 5); });
    worker.join();
    EXPECT_TRUE(bAnswer);
    QCoreApplication::processEvents();
    EXPECT_EQ(0, pTree->model()->rowCount());
}

// The page under construction asks the host for its groups, and the host asks for the page again: that
// call gets no page, and the one being built is the only one ever made.
TEST_F(WalluxLibrary, ACreateWhileThePageIsBuiltMakesNoSecondPage)
{
    static int s_iCalls = 0;
    static void* s_pInner = &s_iCalls;
    WALLUX(WALLUX_SetGetAllGroupsCallBack)
    (
        [](Wallux::tagGroupData*, int32_t) -> int32_t
        {
            if (s_iCalls++ == 0)
                s_pInner = WALLUX(CreateWallux)();
            return 0;
        });
    void* pWall = WALLUX(CreateWallux)();
    ASSERT_NE(nullptr, pWall);
    ASSERT_GE(s_iCalls, 1);
    EXPECT_EQ(nullptr, s_pInner);
    EXPECT_EQ(pWall, WALLUX(CreateWallux)());
    int iPages = 0;
    for (const QWidget* pWidget : QApplication::allWidgets())
        iPages += std::strcmp(pWidget->metaObject()->className(), "Wallux::DisplayMainFrame") == 0 ? 1 : 0;
    EXPECT_EQ(1, iPages);
}

// The library lays its sheet when it starts, before the host builds its windows: laid on the first
// visit to the wall, it restyled every widget of the host in one turn of the GUI thread.
TEST_F(WalluxLibrary, ItsFirstPageRestylesNoWidgetOfTheHost)
{
    EXPECT_EQ(1, qApp->styleSheet().count(QStringLiteral("/* wallux-sheet */"))) << "laid at the start";
    QWidget host;
    auto* pButton = new QPushButton(QStringLiteral("host"), &host);
    host.ensurePolished();
    int iRestyled = 0;
    CEventCounter counter(QEvent::StyleChange, iRestyled);
    pButton->installEventFilter(&counter);
    const QString strSheet = qApp->styleSheet();
    ASSERT_NE(nullptr, WALLUX(CreateWallux)());
    EXPECT_EQ(strSheet, qApp->styleSheet());
    EXPECT_EQ(0, iRestyled);
}

TEST_F(WalluxLibrary, WalluxBridgePagesComeWithTheUsersRights)
{
    Vexmira::CSingleton<CWalluxBridge>::GetInstance()->SetLibraryFile(VX_BINARY_DIR "/bin/libWallux.so");
    CPageMgr& pages = *Vexmira::CSingleton<CPageMgr>::GetInstance();
    for (int iType : {6, 13, 17})
    {
        CBaseFrame* pPage = pages.CreatePage(iType);
        ASSERT_NE(nullptr, pPage) << iType;
        EXPECT_EQ(iType, pPage->GetPageType());
        EXPECT_EQ(pPage, pages.FindPage(iType));
    }
    // Nobody is logged in: the rights passed are refusals, and the rights hook applied them.
    EXPECT_FALSE(pages.FindPage(6)->findChild<QTreeView*>("m_pGroupTree")->isEnabledTo(pages.FindPage(6)));
    EXPECT_FALSE(pages.FindPage(13)->findChild<QAbstractButton*>("m_pAddBtn")->isEnabled());
    EXPECT_FALSE(pages.FindPage(17)->findChild<QAbstractButton*>("m_pAddBtn_2")->isEnabled());
    Vexmira::CSingleton<CWalluxBridge>::GetInstance()->SetLibraryFile(std::string());
}

TEST_F(WalluxLibrary, DecodersCrossWithoutTheirPasswords)
{
    WALLUX(CreateWallux)();
    const int32_t iCount = WALLUX(WALLUX_GetAllDecoders)(nullptr, 0);
    ASSERT_GE(iCount, 2);
    std::vector<Wallux::tagDecoderData> vecDecoders(static_cast<size_t>(iCount));
    EXPECT_EQ(iCount, WALLUX(WALLUX_GetAllDecoders)(vecDecoders.data(), iCount));
    EXPECT_STREQ("wall A", vecDecoders[0].Name);
    EXPECT_EQ(1, vecDecoders[1].GuardState);
    EXPECT_STREQ("", vecDecoders[0].UserPwd);

    Wallux::tagDecoderData record;
    record.LSH = 55;
    EXPECT_FALSE(WALLUX(WALLUX_FindeDecoderBySN)("SN-none", &record));
    EXPECT_EQ(55, record.LSH);
    EXPECT_FALSE(WALLUX(WALLUX_FindeDecoderBySN)(nullptr, &record));
    ASSERT_TRUE(WALLUX(WALLUX_FindeDecoderBySN)("SN-B", &record));
    EXPECT_STREQ("wall B", record.Name);
    EXPECT_TRUE(WALLUX(WALLUX_SetGuardDecoder)("wall A", 1));
    EXPECT_FALSE(WALLUX(WALLUX_SetGuardDecoder)("nobody", 1));
    ASSERT_TRUE(WALLUX(WALLUX_FindeDecoderByLsh)(vecDecoders[0].LSH, &record));
    EXPECT_EQ(1, record.GuardState);

    std::vector<Wallux::tagFactoryType> vecTypes(6);
    EXPECT_EQ(6, WALLUX(WALLUX_GetFactoryType)(vecTypes.data(), 6));
    EXPECT_EQ(14, vecTypes[0].Type);
}

TEST_F(WalluxLibrary, WalluxThreads)
{
    WALLUX(CreateWallux)();
    const auto findBySN = WALLUX(WALLUX_FindeDecoderBySN);
    const auto findByLsh = WALLUX(WALLUX_FindeDecoderByLsh);
    Wallux::tagDecoderData first;
    ASSERT_TRUE(findBySN("SN-A", &first));
    std::atomic<bool> bReleased{false};
    std::atomic<int> iSeenAfter{0};
    const auto look = [&](bool bBySN)
    {
        // Until a few answers came after the release; each answer is whole or none.
        while (iSeenAfter.load() < 200)
        {
            const bool bWasReleased = bReleased.load();
            Wallux::tagDecoderData record;
            const bool bFound = bBySN ? findBySN("SN-A", &record) : findByLsh(first.LSH, &record);
            if (bFound)
                EXPECT_STREQ("wall A", record.Name);
            else
                EXPECT_EQ(-1, record.LSH);
            if (bWasReleased)
            {
                EXPECT_FALSE(bFound);
                ++iSeenAfter;
            }
        }
    };
    std::thread bySN(look, true);
    std::thread byLsh(look, false);
    EXPECT_TRUE(WALLUX(ReleaseWallux)());
    bReleased = true;
    bySN.join();
    byLsh.join();
    EXPECT_EQ(0, WALLUX(WALLUX_GetAllDecoders)(nullptr, 0));
    // The pages stay after the release.
    EXPECT_NE(nullptr, WALLUX(CreateWallux)());
}

} // namespace

namespace
{

// The host's language number reaches the library, which installs its own catalogue from the host's folder.
TEST_F(WalluxLibrary, TheHostsLanguageInstallsTheLibrarysCatalogue)
{
    const QString strFolder = s_pDir->path() + "/translations/";
    ASSERT_TRUE(QDir().mkpath(strFolder));
    const QDir built(VX_BINARY_DIR "/bin/translations");
    for (const QString& strName : built.entryList({"wallux_*.qm", "qt_*.qm"}, QDir::Files))
        ASSERT_TRUE(QFile::copy(built.filePath(strName), strFolder + strName)) << strName.toStdString();
    const I18nTest::Message sample =
        I18nTest::TranslatedSample(VX_SOURCE_DIR "/wallux/translations/wallux_zh.ts");
    const auto translated = [&]
    { return QCoreApplication::translate(sample.strContext.toUtf8(), sample.strSource.toUtf8()); };
    WALLUX(WALLUX_SetTranslator)(13);
    EXPECT_EQ(translated(), sample.translations.front());
    WALLUX(WALLUX_SetTranslator)(0);
    EXPECT_EQ(translated(), sample.strSource);
}

} // namespace
