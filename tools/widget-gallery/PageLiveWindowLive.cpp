// The live play window in live mode: its bottom bar over a running camera, its context menu, a zoom
// rectangle being drawn, and a tracking camera's window with the tracking-zoom slider.
#include "Gallery.h"

#include "InfoMgr/CGroupMgr.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "MainView/CPreviewPlayBottom.h"
#include "MainView/CPreviewPlayWnd.h"
#include "Public/CSingleton.h"
#include "Public/Video/CVideoSurface.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QMouseEvent>

#include <map>
#include <memory>

namespace
{

// The first camera of a world encoder added under the name, made once; empty when it cannot be reached.
Vexmira::CHandle<Vexmira::CStream> WorldCamera(const std::string& strName, const std::string& strAddress,
                                               int iDeviceType)
{
    static std::map<std::string, Vexmira::CHandle<Vexmira::CStream>> s_mapCameras;
    if (s_mapCameras.count(strName) != 0)
    {
        return s_mapCameras[strName];
    }
    const Vexmira::CHandle<Vexmira::CDevice> hDevice = GalleryWorldEncoder(
        strName.c_str(), strAddress.c_str(), ("GAL-" + strAddress).c_str(), 1, nullptr, iDeviceType);
    Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance()->Login("admin", "Gallery-pass-1");
    if (hDevice.IsEmpty() || !hDevice->IsLogin())
    {
        return {};
    }
    std::vector<Vexmira::CHandle<Vexmira::CChannel>> channels;
    hDevice->GetChannels(channels);
    auto* pGroups = Vexmira::CSingleton<Vexmira::CGroupMgr>::GetInstance();
    const auto hGroup = pGroups->AddGroup(strName);
    if (!channels.empty() && !hGroup.IsEmpty())
    {
        s_mapCameras[strName] = hGroup->AddStream(channels.front(), static_cast<unsigned>(-1));
    }
    return s_mapCameras[strName];
}

// A selected window previewing the camera with its bottom bar up, rebuilt for every shot.
CPreviewPlayWnd* LiveWindow(const Vexmira::CHandle<Vexmira::CStream>& hStream)
{
    static std::unique_ptr<CPreviewPlayWnd> s_pWindow;
    s_pWindow = std::make_unique<CPreviewPlayWnd>(0);
    s_pWindow->resize(482, 302);
    s_pWindow->show();
    s_pWindow->SetSelected(1);
    if (!hStream.IsEmpty() && s_pWindow->StartPreview(hStream))
    {
        QElapsedTimer timer;
        timer.start();
        while ((!s_pWindow->IsStartedLook() || s_pWindow->PreviewSurface()->CurrentImage().isNull()) &&
               timer.elapsed() < 5000)
        {
            Settle(50);
        }
    }
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(s_pWindow.get(), &enter);
    // The clip's first pictures are dark; the bars show from its second second on.
    Settle(1500);
    return s_pWindow.get();
}

Vexmira::CHandle<Vexmira::CStream> LobbyCamera()
{
    return WorldCamera("Reception desk", "192.0.2.71", -1);
}

QImage ShootLiveBar()
{
    return GrabWithPopups(LiveWindow(LobbyCamera()));
}

QImage ShootLiveMenu()
{
    CPreviewPlayWnd* pWindow = LiveWindow(LobbyCamera());
    pWindow->ShowMenu(QPoint(40, 30));
    Settle(200);
    const QImage shot = GrabWithPopups(pWindow, {pWindow->LiveMenu()});
    pWindow->LiveMenu()->hide();
    return shot;
}

QImage ShootEZoom()
{
    CPreviewPlayWnd* pWindow = LiveWindow(LobbyCamera());
    pWindow->EZoom();
    QWidget* pSurface = pWindow->PreviewSurface();
    const QPointF from(pSurface->width() * 0.25, pSurface->height() * 0.2);
    const QPointF to(pSurface->width() * 0.7, pSurface->height() * 0.75);
    QMouseEvent press(QEvent::MouseButtonPress, from, pSurface->mapToGlobal(from), Qt::LeftButton,
                      Qt::LeftButton, {});
    QCoreApplication::sendEvent(pSurface, &press);
    QMouseEvent move(QEvent::MouseMove, to, pSurface->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(pSurface, &move);
    Settle(400);
    return GrabWithPopups(pWindow);
}

QImage ShootTracking()
{
    CPreviewPlayWnd* pWindow = LiveWindow(WorldCamera("Tracking dome", "192.0.2.72", 43));
    pWindow->TrackRate();
    Settle(200);
    return GrabWithPopups(pWindow);
}

const GalleryRegistrar s_liveBar("livewnd", "live-bar", [] { return ShootLiveBar(); });
const GalleryRegistrar s_liveMenu("livewnd", "live-menu", [] { return ShootLiveMenu(); });
const GalleryRegistrar s_ezoom("livewnd", "ezoom", [] { return ShootEZoom(); });
const GalleryRegistrar s_tracking("livewnd", "tracking", [] { return ShootTracking(); });

} // namespace
