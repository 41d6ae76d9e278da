// The play windows: the local file player in both sizes and with a zoom rectangle being dragged, a
// tool bar whose buttons overflow into their popup, and the small preview dialog playing a channel.
#include "Gallery.h"

#include "InfoMgr/DeviceMgr/CChannel.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "PlayWnd/CBasePlayWnd.h"
#include "PlayWnd/CPicturePlayWnd.h"
#include "PlayWnd/CPlayWndBottom.h"
#include "PlayWnd/CPlayWndFrame.h"
#include "PlayWnd/CPreviewPlayDlg.h"
#include "PlayWnd/CRemotePlayWnd.h"
#include "Playback/CPlaybackLocal.h"
#include "Playback/SdkTime.h"
#include "Public/CSingleton.h"
#include "Public/Video/CVideoSurface.h"

#include <quadrel/Quadrel.h>
#include <quadrel/SimControl.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QToolButton>

#include <ctime>

namespace
{

// A world clip playing and paused on a moving picture; bFourCif the large size, bZoom a rectangle
// being dragged over it.
QImage ShootLocalPlayer(bool bFourCif, bool bZoom)
{
    // Each call deletes the player of the call before, which does nothing the first time, and
    // starts a new one, so no size or zoom carries over. The last player lives on after its shot.
    // Being static, it can also be used in the wait below without a capture.
    static CBasePlayWnd* s_pPlayer = nullptr;
    delete s_pPlayer;
    s_pPlayer = new CBasePlayWnd(nullptr, true);
    s_pPlayer->show();
    if (bFourCif)
    {
        s_pPlayer->On4CifBtnClicked();
    }
    s_pPlayer->PlayFile(QCoreApplication::applicationDirPath() + "/media/B_sub.vxs");
    // The first picture shows that decoding has begun. The time after it lets the clip move on
    // before anything is done to it.
    GalleryWaitFor([] { return !s_pPlayer->Surface()->CurrentImage().isNull(); });
    Settle(400);
    if (bZoom)
    {
        s_pPlayer->OnEnableZoom();
        auto* pFrame = static_cast<CPlayWndFrame*>(s_pPlayer->Surface());
        // The corners are shares of the surface, so the rectangle fits whatever size it has. On
        // one of 400 by 300 it would run from (120, 75) to (280, 210).
        const QPointF ptFrom(pFrame->width() * 0.3, pFrame->height() * 0.25);
        const QPointF ptTo(pFrame->width() * 0.7, pFrame->height() * 0.7);
        QMouseEvent press(QEvent::MouseButtonPress, ptFrom, pFrame->mapToGlobal(ptFrom), Qt::LeftButton,
                          Qt::LeftButton, {});
        QCoreApplication::sendEvent(pFrame, &press);
        // A move has no button of its own, hence NoButton, but the left one is given as held down.
        // No release is sent, so the drag is still open and its rectangle on show when the picture
        // is taken.
        QMouseEvent move(QEvent::MouseMove, ptTo, pFrame->mapToGlobal(ptTo), Qt::NoButton, Qt::LeftButton,
                         {});
        QCoreApplication::sendEvent(pFrame, &move);
        Settle(300);
    }
    // Paused only after the drag, so that the rectangle is drawn while the clip still plays.
    s_pPlayer->OnPause();
    Settle(200);
    return GrabWithPopups(s_pPlayer);
}

// Eleven buttons of 34 pixels need 374, more than the bar's 318, so they cannot all fit and some
// have to go to the popup.
QImage ShootToolBarOverflow()
{
    static QFrame* s_pPane = nullptr;
    delete s_pPane;
    s_pPane = new QFrame;
    s_pPane->setStyleSheet("QFrame{background-color: rgb(77, 82, 86);}");
    s_pPane->resize(320, 200);
    auto* pBar = new CPlayWndBottom(s_pPane);
    QList<QToolButton*> left;
    QList<QToolButton*> right;
    const char* const aszIcons[] = {":/images/Player/Play.png",          ":/images/Player/Stop.png",
                                    ":/images/Player/SlowlyForward.png", ":/images/Player/NextForward.png",
                                    ":/images/Player/Frame.png",         ":/images/Player/Snapshot.png",
                                    ":/images/Player/Zoom.png",          ":/images/Player/Sound.png"};
    // There are eight icons for eleven buttons, so the last three repeat the first three. Six
    // buttons go to the left side and five to the right.
    for (int i = 0; i < 11; ++i)
    {
        auto* pButton = new QToolButton(pBar);
        pButton->setIcon(QIcon(aszIcons[i % 8]));
        pButton->setIconSize(QSize(30, 20));
        pButton->setFixedSize(34, 24);
        (i < 6 ? left : right) << pButton;
    }
    pBar->SetButtons(left, right);
    // Leaves one pixel of the pane free at the left, right and bottom: the bar spans 1 to 319 of
    // 320 across and 171 to 199 of 200 down.
    pBar->setGeometry(1, 200 - 29, 318, 28);
    s_pPane->show();
    pBar->show();
    // Called once the bar has its buttons and its size, since what fits depends on both.
    pBar->UpdateLayout();
    Settle();
    // The arrow is clicked only if the bar has one. The popup is a window of its own, so it is
    // named in the grab below.
    if (QToolButton* pArrow = pBar->findChild<QToolButton*>("m_pBtnExtend"))
    {
        pArrow->click();
    }
    Settle();
    return GrabWithPopups(s_pPane, {pBar->ExtendWnd()});
}

QImage ShootPreviewDialog()
{
    const auto hDevice = GalleryWorldEncoder("Front door", "192.0.2.210", "GAL-0210", 2);
    static CPreviewPlayDlg* s_pDialog = nullptr;
    delete s_pDialog;
    s_pDialog = new CPreviewPlayDlg;
    // Not modal, so that the dialog does not block input to other windows while it stays open
    // after the shot.
    s_pDialog->setModal(false);
    s_pDialog->show();
    if (!hDevice.IsEmpty())
    {
        std::vector<Vexmira::CHandle<Vexmira::CChannel>> channels;
        hDevice->GetChannels(channels);
        // With no channel, or a preview that does not start, the wait is skipped and the dialog is
        // shot without a picture.
        if (!channels.empty() && s_pDialog->StartChannelPreview(channels.front()))
        {
            GalleryWaitFor([] { return !s_pDialog->Surface()->CurrentImage().isNull(); });
            Settle(300);
        }
    }
    return GrabWithPopups(s_pDialog);
}

// A ten-minute recording of a world encoder, played from the device and paused.
QImage ShootRemotePlayer()
{
    int iWorldId = -1;
    const auto hDevice = GalleryWorldEncoder("Back yard", "192.0.2.211", "GAL-0211", 1, &iWorldId);
    const int64_t i64Start = QuadrelSim::WorldLocalTime(0, 9, 0);
    QuadrelSim::RecordingSetup recording;
    recording.channel = 1;
    recording.start = i64Start;
    recording.end = i64Start + 600;
    // The recording is put on the device before the player asks for it, and the file data below
    // repeats its start and end.
    QuadrelSim::AddRecording(iWorldId, recording);
    static CRemotePlayWnd* s_pWnd = nullptr;
    delete s_pWnd;
    s_pWnd = new CRemotePlayWnd;
    s_pWnd->show();
    if (!hDevice.IsEmpty())
    {
        QDR_FINDDATA_V30 data{};
        std::snprintf(data.fileName, sizeof(data.fileName), "ch01_%lld", static_cast<long long>(i64Start));
        data.start = Vexmira::ToSdkTime(i64Start);
        data.stop = Vexmira::ToSdkTime(i64Start + 600);
        // 64 shifted left by 20 bits is 67,108,864 bytes, or 64 MiB.
        data.fileSize = 64u << 20;
        s_pWnd->SetPlayParam(hDevice->GetUserID(), std::string(), -1, -1, 1);
        s_pWnd->SetPlayFile(data);
        s_pWnd->OnStartPlay();
        GalleryWaitFor(
            [] {
                return !static_cast<CVideoSurface*>(s_pWnd->findChild<CPlayWndFrame*>())
                            ->CurrentImage()
                            .isNull();
            });
        // Time for play to move past the first picture before it is paused.
        Settle(1200);
        s_pWnd->OnPause();
        Settle(200);
    }
    return GrabWithPopups(s_pWnd);
}

// A device picture found by a search, the second of three.
QImage ShootPicturePlayer()
{
    static CPicturePlayWnd* s_pWnd = nullptr;
    delete s_pWnd;
    s_pWnd = new CPicturePlayWnd;
    const QString strPicture = DemoPicturePath();
    // The first function gives the same picture for every index, and the second gives the count of
    // three. The path is captured by value because the window keeps living after this function has
    // returned.
    s_pWnd->SetPictureSource(
        [strPicture](int, std::string& strPath)
        {
            strPath = strPicture.toStdString();
            return true;
        },
        [] { return 3; });
    s_pWnd->show();
    // Indexes count from 0, so 1 is the second of the three.
    s_pWnd->ShowPicture(1);
    GalleryWaitFor([] { return !s_pWnd->ShownFile().isEmpty(); });
    Settle(100);
    return GrabWithPopups(s_pWnd);
}

// Large size and zoom are each shown alone, and the two are not combined.
const GalleryRegistrar s_localCif("players", "local-cif", [] { return ShootLocalPlayer(false, false); });
const GalleryRegistrar s_local4Cif("players", "local-4cif", [] { return ShootLocalPlayer(true, false); });
const GalleryRegistrar s_localZoom("players", "local-zoom", [] { return ShootLocalPlayer(false, true); });
const GalleryRegistrar s_overflow("players", "toolbar-overflow", [] { return ShootToolBarOverflow(); });
const GalleryRegistrar s_remote("players", "remote", [] { return ShootRemotePlayer(); });
const GalleryRegistrar s_picture("players", "picture", [] { return ShootPicturePlayer(); });
const GalleryRegistrar s_preview("players", "preview-dialog", [] { return ShootPreviewDialog(); });

} // namespace
