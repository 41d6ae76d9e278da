// A live window in instant playback: its playback bar with the speed on the top bar, and its playback
// menu while a recording plays.
#include "Gallery.h"

#include "InfoMgr/CGroupMgr.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "MainView/CPreviewPlayBottom.h"
#include "MainView/CPreviewPlayWnd.h"
#include "PlayWnd/CPlayBackSearch.h"
#include "Playback/CPlaybackRemote.h"
#include "Public/CSingleton.h"
#include "Public/Video/CVideoSurface.h"

#include <quadrel/SimControl.h>

#include <QDateTime>
#include <QMenu>

namespace
{

Vexmira::CHandle<Vexmira::CStream> YardCamera()
{
    // A type that takes tag downloads: the bar shows the tag buttons too.
    const Vexmira::CHandle<Vexmira::CDevice> hDevice =
        GalleryWorldEncoder("Depot encoder", "192.0.2.81", "ENC-DEPOT", 1, nullptr, 2201);
    if (hDevice.IsEmpty() || !hDevice->IsLogin())
    {
        return {};
    }
    std::vector<Vexmira::CHandle<Vexmira::CChannel>> channels;
    hDevice->GetChannels(channels);
    const auto hGroup = Vexmira::CSingleton<Vexmira::CGroupMgr>::GetInstance()->AddGroup("Yard");
    if (channels.empty() || hGroup.IsEmpty())
    {
        return {};
    }
    return hGroup->AddStream(channels.front(), static_cast<unsigned>(-1));
}

// The window playing yesterday's 10 o'clock recording of the yard camera, kept between shots.
CPreviewPlayWnd* PlayingWindow()
{
    // Kept to the end, like the other pages' players: freed after the application it would crash.
    static CPreviewPlayWnd* s_pWnd = nullptr;
    if (s_pWnd != nullptr && s_pWnd->IsPlaybackOpen())
    {
        return s_pWnd;
    }
    delete s_pWnd;
    const Vexmira::CHandle<Vexmira::CStream> hCamera = YardCamera();
    Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance()->Login("admin", "Gallery-pass-1");
    s_pWnd = new CPreviewPlayWnd(0);
    s_pWnd->resize(480, 300);
    s_pWnd->show();
    if (hCamera.IsEmpty() || !s_pWnd->StartPreview(hCamera) ||
        !GalleryWaitFor([] { return s_pWnd->IsStartedLook(); }))
    {
        return s_pWnd;
    }
    s_pWnd->SwitchState();
    const int64_t i64From = QuadrelSim::WorldLocalTime(-1, 10, 0, 0);
    bool bFound = false;
    const QMetaObject::Connection found = QObject::connect(
        s_pWnd->GetPlayBackSearch(), &CPlayBackSearch::SearchFinish, s_pWnd, [&bFound] { bFound = true; });
    s_pWnd->GetPlayBackSearch()->StartSearch(hCamera, QDateTime::fromSecsSinceEpoch(i64From).date());
    GalleryWaitFor([&bFound] { return bFound; }, 10000);
    QObject::disconnect(found);
    s_pWnd->StartPlaybackAt(i64From);
    GalleryWaitFor([] { return !s_pWnd->PlaybackSurface()->CurrentImage().isNull(); }, 10000);
    return s_pWnd;
}

QImage ShootPlaybackBar()
{
    CPreviewPlayWnd* pWnd = PlayingWindow();
    pWnd->Bottom()->show();
    pWnd->Bottom()->raise();
    pWnd->PlaybackFast();
    GalleryWaitFor([pWnd] { return pWnd->GetPlaybackState() == 10; });
    Settle(400);
    const QImage shot = GrabWithPopups(pWnd);
    if (pWnd->Playback() != nullptr)
    {
        pWnd->Playback()->NormalSpeed();
    }
    return shot;
}

QImage ShootPlaybackMenu()
{
    CPreviewPlayWnd* pWnd = PlayingWindow();
    pWnd->show();
    Settle(200);
    pWnd->Bottom()->hide();
    pWnd->ShowMenu(QPoint(140, 40));
    Settle(200);
    const QImage shot = GrabWithPopups(pWnd, {pWnd->PlaybackMenu()});
    pWnd->PlaybackMenu()->hide();
    return shot;
}

const GalleryRegistrar s_bar(QStringLiteral("livewnd"), QStringLiteral("playback-bar"), ShootPlaybackBar);
const GalleryRegistrar s_menu(QStringLiteral("livewnd"), QStringLiteral("playback-menu"), ShootPlaybackMenu);

} // namespace
