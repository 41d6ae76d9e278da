// One pane of the remote playback page playing at double speed: its title, time and speed, the tool bar
// the mouse brings up, and a digital-zoom area being dragged on the picture.
#include "Gallery.h"

#include "InfoMgr/CGroupMgr.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Playback/CPlaybackPageData.h"
#include "Playback/CPlaybackRemote.h"
#include "Playback/CPlaybackWnd.h"
#include "Public/CSingleton.h"

#include <quadrel/SimControl.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QToolButton>

#include <memory>

namespace
{

// A pane of its own page data playing an hour of yesterday from 10:00 on a world recorder's first camera
// until its play time moves; the remote is null when the recorder has no camera.
CPlaybackWnd* PlayingPane(CPlaybackPageData* pData, int iIndex, const char* pszRecorder,
                          const char* pszAddress, const char* pszSerial, const char* pszGroup,
                          const QSize& size, Vexmira::CPlaybackRemote** ppRemote)
{
    Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance()->Login("admin", "Gallery-pass-1");
    const Vexmira::CHandle<Vexmira::CDevice> hDevice =
        GalleryWorldEncoder(pszRecorder, pszAddress, pszSerial, 1, nullptr, 196);
    auto* pPane = new CPlaybackWnd(pData);
    pPane->SetIndex(iIndex);
    pData->m_vecWnd.push_back(pPane);
    pPane->resize(size);
    pPane->show();
    *ppRemote = nullptr;
    std::vector<Vexmira::CHandle<Vexmira::CChannel>> channels;
    if (!hDevice.IsEmpty() && hDevice->IsLogin())
        hDevice->GetChannels(channels);
    const auto hGroup = Vexmira::CSingleton<Vexmira::CGroupMgr>::GetInstance()->AddGroup(pszGroup);
    if (channels.empty() || hGroup.IsEmpty())
        return pPane;
    auto* pRemote = new Vexmira::CPlaybackRemote;
    pData->SetPlayback(iIndex, pRemote);
    pPane->AttachPlayback(pRemote);
    pPane->SetStream(hGroup->AddStream(channels.front(), static_cast<unsigned>(-1)));
    const int64_t i64From = QuadrelSim::WorldLocalTime(-1, 10, 0, 0);
    CPlaybackPageData::Results results;
    pRemote->SearchRecordFiles(&results.records, i64From, i64From + 3600, 255, 255, "");
    pData->SetResults(iIndex, results);
    pPane->OnPlay();
    GalleryWaitFor([pPane] { return pPane->Button(CPlaybackWnd::TOOL_STOP)->isEnabled(); }, 10000);
    GalleryWaitFor([pRemote, i64From] { return pRemote->GetPlayTime() > i64From + 1; }, 10000);
    *ppRemote = pRemote;
    return pPane;
}

QImage ShootPaneTools()
{
    // Kept to the end, like the other pages' players.
    static CPlaybackPageData* s_pData = new CPlaybackPageData;
    static CPlaybackWnd* s_pPane = nullptr;
    if (s_pPane == nullptr)
    {
        Vexmira::CPlaybackRemote* pRemote = nullptr;
        s_pPane = PlayingPane(s_pData, 2, "Dock recorder", "192.0.2.91", "DOCK-91", "Loading bays",
                              QSize(640, 440), &pRemote);
        if (pRemote == nullptr)
            return s_pPane->grab().toImage();
    }
    // The mouse comes in: the tool bar and the speed; then a zoom area is dragged, not yet let go.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(s_pPane, &enter);
    s_pPane->OnFastPlay();
    if (!s_pPane->IsDigitalZoom())
        s_pPane->OnDigitalZoom();
    QWidget* pSurface = s_pPane->GetPlaySurface();
    const auto send = [pSurface](QEvent::Type type, QPointF pt, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, pt, pSurface->mapToGlobal(pt), Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(pSurface, &event);
    };
    send(QEvent::MouseButtonPress, QPointF(180, 110), Qt::LeftButton);
    send(QEvent::MouseMove, QPointF(430, 300), Qt::LeftButton);
    Settle(600);
    return GrabWithPopups(s_pPane);
}

const GalleryRegistrar s_tools(QStringLiteral("playback"), QStringLiteral("page-tools"), ShootPaneTools);

// A paused pane before and after one press of Single Frame: the pictures differ by one frame.
QImage ShootSingleFrame(bool bAfter)
{
    static CPlaybackPageData* s_pData = new CPlaybackPageData;
    static CPlaybackWnd* s_pPane = nullptr;
    if (s_pPane == nullptr)
    {
        Vexmira::CPlaybackRemote* pRemote = nullptr;
        s_pPane = PlayingPane(s_pData, 0, "Gate recorder", "192.0.2.92", "GATE-92", "Gates", QSize(704, 576),
                              &pRemote);
        if (pRemote == nullptr)
            return s_pPane->grab().toImage();
        s_pPane->OnPause();
        GalleryWaitFor([pRemote] { return pRemote->IsPaused(); }, 5000);
        // A picture still on its way as the pause came is shown by the first press.
        s_pPane->Button(CPlaybackWnd::TOOL_FRAME)->click();
        Settle(800);
    }
    if (bAfter)
    {
        s_pPane->Button(CPlaybackWnd::TOOL_FRAME)->click();
        Settle(800);
    }
    return s_pPane->grab().toImage();
}

const GalleryRegistrar s_frameBefore(QStringLiteral("playback"), QStringLiteral("single-frame-before"),
                                     [] { return ShootSingleFrame(false); });
const GalleryRegistrar s_frameAfter(QStringLiteral("playback"), QStringLiteral("single-frame-after"),
                                    [] { return ShootSingleFrame(true); });

} // namespace
