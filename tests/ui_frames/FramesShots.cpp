// Photographs the main window as a user meets it (run under a virtual X
// display, scripts/run-frames-shots.sh): DIR/main.png (control panel),
// DIR/menus.png (the View menu open), DIR/mainview.png (live tiles of a group),
// DIR/detached.png (a tab dragged out into a window of its own).
#include "WindowTestSupport.h"

#include "Frame/PageTypes.h"
#include "MainView/CMainViewMulit.h"
#include "MainView/CPreviewPlayWnd.h"
#include "Public/Video/CVideoSurface.h"
#include "support/TimeLimitTestSupport.h"
#include "support/WaitTestSupport.h"

#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

namespace
{

QString ShotsDir()
{
    return qEnvironmentVariable("VX_SHOTS_DIR", QDir::tempPath() + "/vx-frames-shots");
}

// The whole screen: pop-up menus and detached windows are windows of their own.
void SaveScreen(const QString& strName)
{
    DeliverQueuedEvents(); // the windows lay themselves out
    const QPixmap pix = QGuiApplication::primaryScreen()->grabWindow(0);
    EXPECT_TRUE(pix.save(ShotsDir() + "/" + strName + ".png")) << strName.toStdString();
}

class FramesShots : public CWindowFixture
{
};

TEST_F(FramesShots, Photograph)
{
    QDir().mkpath(ShotsDir());
    // Three more cameras for the group: a 2 x 2 grid.
    for (const char* pszAddress : {"192.0.2.11"})
    {
        AddWorldEncoder(pszAddress, true);
        auto hDevice = AddByAddress(std::string("DVR ") + pszAddress, pszAddress);
        ASSERT_FALSE(hDevice.IsEmpty());
        ASSERT_TRUE(hDevice->Login());
        std::vector<Vexmira::CHandle<Vexmira::CChannel>> vecChannels;
        hDevice->GetChannels(vecChannels);
        for (size_t i = 0; i < vecChannels.size() && i < 3; ++i)
            m_hGroup->AddStream(vecChannels[i], static_cast<unsigned>(-1));
    }
    OpenWindow();
    m_pWindow->move(0, 0);
    SaveScreen("main");

    QMenuBar* pBar = Frame0()->GetTitle()->MenuBar();
    QAction* pView = pBar->actions().value(2);
    pBar->setActiveAction(pView);
    SaveScreen("menus");
    pView->menu()->hide();

    emit Frame0()->GetTitle()->ShowPage(PageType::MainView);
    auto* pMain = qobject_cast<CMainViewMulit*>(Pages()->FindPage(PageType::MainView));
    ASSERT_NE(pMain, nullptr);
    EXPECT_TRUE(QTest::qWaitFor(
        [&]
        {
            // every tile shows a picture of its own
            for (int i = 0; i < pMain->GetShowPlayWndCount(); ++i)
                if (pMain->GetPlayWndList().at(i)->PreviewSurface()->CurrentImage().isNull())
                    return false;
            return true;
        },
        TimeLimit(8000)));
    SaveScreen("mainview");

    Open(Frame0(), PageType::DeviceManagement);
    QCursor::setPos(240, 220);
    DragCurrentTabOut(Frame0());
    SaveScreen("detached");
}

} // namespace
