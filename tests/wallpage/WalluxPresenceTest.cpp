// The TV-wall library as the program finds it in its folder at start-up: the real module start-up and the
// page factory, with the library beside the program, without it, and with a library of another build or
// without the interface stamp, both of which count as absent.
#include "shell_core/AppFolderFixture.h"

#include "Frame/CAbsentLibraryPage.h"
#include "Frame/CBaseFrame.h"
#include "Frame/CPageMgr.h"
#include "Frame/PageTypes.h"
#include "WalluxBridge/CWalluxBridge.h"

#include <QLabel>

namespace
{

class WalluxPresence : public CAppFolderFixture
{
protected:
    void TearDown() override
    {
        Vexmira::FiniModule();
        Vexmira::CSingleton<CPageMgr>::GetInstance()->DeleteAllPages();
        CAppFolderFixture::TearDown();
    }

    // Puts the file beside the program under the name; a file once loaded stays mapped, so each try of
    // one process gets a name of its own.
    std::string Place(const char* pszFile, const std::string& strName = CWalluxBridge::LibraryName)
    {
        std::filesystem::copy_file(pszFile, m_dir / strName);
        return m_dir / strName;
    }

    static CBaseFrame* Page(int iType)
    {
        return Vexmira::CSingleton<CPageMgr>::GetInstance()->CreatePage(iType);
    }
    static CWalluxBridge& Bridge() { return *Vexmira::CSingleton<CWalluxBridge>::GetInstance(); }

    // Pages 6, 13 and 17 are placeholders that say why; the program's answers stand in for the library's.
    void ExpectAbsent()
    {
        for (const int iType : {PageType::TVWall, PageType::DecoderManagement, PageType::ScreenManagement})
        {
            CBaseFrame* pPage = Page(iType);
            ASSERT_NE(nullptr, pPage) << iType;
            EXPECT_NE(nullptr, qobject_cast<CAbsentLibraryPage*>(pPage)) << iType;
            EXPECT_EQ(iType, pPage->GetPageType());
            auto* pNote = pPage->findChild<QLabel*>(QStringLiteral("m_pLabelAbsent"));
            ASSERT_NE(nullptr, pNote);
            EXPECT_EQ(QStringLiteral("The TV wall module is not installed."), pNote->text());
        }
        EXPECT_TRUE(Bridge().UpdateGroup(Wallux::WallOperation::Add, Wallux::WallGroupKind::CameraGroup, 7));
        EXPECT_FALSE(Bridge().MonitorAlarmShow(7));
        EXPECT_EQ(1, QuadrelSim::InitCount());
        Vexmira::FiniModule();
        EXPECT_EQ(0, QuadrelSim::InitCount());
    }
};

TEST_F(WalluxPresence, WithoutTheLibraryThePagesSaySoAndTheSdkIsTheProgramsAlone)
{
    ASSERT_NO_THROW(Vexmira::InitModule(3));
    std::string strReason;
    EXPECT_FALSE(Bridge().IsLoaded(&strReason));
    ExpectAbsent();
}

TEST_F(WalluxPresence, WithTheLibraryItsPagesShowAndItsSdkStartEndsWithTheModule)
{
    Place(VX_BINARY_DIR "/bin/libWallux.so");
    ASSERT_NO_THROW(Vexmira::InitModule(3));
    std::string strReason;
    ASSERT_TRUE(Bridge().IsLoaded(&strReason)) << strReason;
    const std::pair<int, const char*> pages[] = {{PageType::TVWall, "Wallux::DisplayMainFrame"},
                                                 {PageType::DecoderManagement, "Wallux::CDeviceManageDlg"},
                                                 {PageType::ScreenManagement, "Wallux::CScreenMgrFrame"}};
    for (const auto& [iType, pszClass] : pages)
    {
        CBaseFrame* pPage = Page(iType);
        ASSERT_NE(nullptr, pPage) << iType;
        EXPECT_STREQ(pszClass, pPage->metaObject()->className());
        EXPECT_EQ(iType, pPage->GetPageType());
    }
    EXPECT_EQ(2, QuadrelSim::InitCount());
    Vexmira::FiniModule();
    EXPECT_EQ(0, QuadrelSim::InitCount());
}

// A stamp of another build, or none at all, and the file is not used: one reason, said once.
TEST_F(WalluxPresence, ALibraryOfAnotherBuildOrWithoutAStampCountsAsAbsent)
{
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {VX_FAKE_WALLUX_STALE, "libWallux-stale.so", "differs from build="},
        {VX_FAKE_WALLUX_NOSTAMP, "libWallux-nostamp.so", "no interface stamp"}};
    for (const auto& [pszFile, pszName, pszReason] : cases)
    {
        SCOPED_TRACE(pszName);
        Bridge().SetLibraryFile(Place(pszFile, pszName));
        std::string strReason;
        EXPECT_FALSE(Bridge().IsLoaded(&strReason));
        EXPECT_NE(std::string::npos, strReason.find(pszReason)) << strReason;
        EXPECT_EQ(nullptr, Bridge().CreateWallux());
    }
    ASSERT_NO_THROW(Vexmira::InitModule(3));
    ExpectAbsent();
}

} // namespace
