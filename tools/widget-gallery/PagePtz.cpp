/*
 * Takes the gallery's pictures of the PTZ panel, the camera state window and the tag download
 * dialog against one simulated camera. Stage() builds the world, the logged-in device, a preview
 * and the panel on its first call and hands back the same objects afterwards, so whatever a shot
 * changes on the panel or the camera is still there for the next one. Some shots build on others:
 * the patrol point dialog first runs the patrol shot, which runs the preset shot. Registrars at
 * the end tie the functions to their shot names.
 */
#include "Gallery.h"

#include "InfoMgr/CSystemParam.h"
#include "InfoMgr/CSystemParamMgr.h"

#include "BusinessRelated/PreviewActions.h"
#include "InfoMgr/CGroupMgr.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "PTZ/CPTZControlWnd.h"
#include "Playback/CPlaybackRemote.h"
#include "PreviewEx/Preview/Preview.h"
#include "Public/Table/CTableView.h"
#include "Public/Video/CVideoSurface.h"
#include "RemoteDownload/CRemoteSearchDownLoad.h"
#include "StreamState/CStreamStateWnd.h"

#include <quadrel/Quadrel.h>
#include <quadrel/SimControl.h>

#include <QApplication>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

namespace
{

// A PTZ camera of the world, previewed, with the panel bound to it; kept between shots.
struct PtzStage
{
    // Members are destroyed in reverse order, so the panel goes before the preview it is bound to,
    // and the preview before the surface whose window it plays into. Keep this order when adding
    // members.
    std::unique_ptr<CVideoSurface> pSurface;
    std::unique_ptr<Vexmira::CPreviewStream> pPreview;
    std::unique_ptr<CPTZControlWnd> pPanel;
    Vexmira::CHandle<Vexmira::CDevice> hDevice;
};

PtzStage& Stage()
{
    static PtzStage s_stage;
    // The panel is the last object built, so its presence marks a finished stage. Later calls bind
    // the preview again, so a shot starts with the panel on this camera.
    if (s_stage.pPanel)
    {
        s_stage.pPanel->SetCurrentPreview(s_stage.pPreview.get());
        return s_stage;
    }
    PrepareGallerySite(true);
    Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance()->Login("admin", "Gallery-pass-1");
    QuadrelSim::ResetWorld();
    QDR_Init();
    QuadrelSim::DeviceSetup setup;
    setup.kind = QuadrelSim::DeviceKind::Camera;
    setup.name = "Gate dome";
    setup.address = "192.0.2.61";
    setup.users = {{"admin", "Gallery-pass-4"}};
    QuadrelSim::AddDevice(setup);
    auto* pDevices = Vexmira::CSingleton<Vexmira::CDeviceMgr>::GetInstance();
    // Address and account repeat the setup above, and port 8000 is what later shots pass to
    // FindDevice; they have to change together.
    s_stage.hDevice =
        pDevices->AddDeviceByAddress("Gate dome", "192.0.2.61", 8000, "admin", "Gallery-pass-4", "");
    Vexmira::CHandle<Vexmira::CStream> hStream;
    // Login is tried only when the device is not logged in yet. If any step here fails, hStream
    // stays empty and the panel is still built, over a preview that was never started.
    if (!s_stage.hDevice.IsEmpty() && (s_stage.hDevice->IsLogin() || s_stage.hDevice->Login()))
    {
        std::vector<Vexmira::CHandle<Vexmira::CChannel>> channels;
        s_stage.hDevice->GetChannels(channels);
        const auto hGroup = Vexmira::CSingleton<Vexmira::CGroupMgr>::GetInstance()->AddGroup("Gate dome");
        if (!channels.empty() && !hGroup.IsEmpty())
            hStream = hGroup->AddStream(channels.front(), static_cast<unsigned>(-1));
    }
    s_stage.pSurface = std::make_unique<CVideoSurface>();
    s_stage.pPreview = std::make_unique<Vexmira::CPreviewStream>();
    if (!hStream.IsEmpty())
        g_StartPreview(s_stage.pPreview.get(), hStream, s_stage.pSurface->WindowHandle(), nullptr);
    s_stage.pPanel = std::make_unique<CPTZControlWnd>(nullptr, 0);
    s_stage.pPanel->resize(205, 390);
    s_stage.pPanel->SetCurrentPreview(s_stage.pPreview.get());
    return s_stage;
}

// Finds the tab widget by its object name, so the name here has to match the one the panel gives
// it.
void ShowTab(CPTZControlWnd* pPanel, int iTab)
{
    pPanel->findChild<QTabWidget*>(QStringLiteral("m_pTabWidget"))->setCurrentIndex(iTab);
}

QImage ShootLight()
{
    CPTZControlWnd* pPanel = Stage().pPanel.get();
    auto* pLight = pPanel->findChild<QPushButton*>(QStringLiteral("m_pBtnLight"));
    // The button toggles and a running timer is taken to mean the light is on; a click in that
    // state would switch it off just before the shot.
    if (!pPanel->findChild<QTimer*>(QStringLiteral("m_pLightTimer"))->isActive())
        pLight->click();
    pPanel->findChild<QPushButton*>(QStringLiteral("m_pBtn3D"))->click();
    ShowTab(pPanel, 0);
    const QImage shot = GrabWithPopups(pPanel);
    // The second clicks undo the first ones, because the panel is shared with the other shots.
    pPanel->findChild<QPushButton*>(QStringLiteral("m_pBtn3D"))->click();
    pLight->click();
    return shot;
}

QImage ShootPresets()
{
    CPTZControlWnd* pPanel = Stage().pPanel.get();
    auto* pPresets = pPanel->findChild<CTableView*>(QStringLiteral("m_pTreeViewPreset"));
    const char* const names[] = {"Gate", "Loading bay", "Parking"};
    for (int i = 0; i < 3; ++i)
    {
        // OnSavePresetData gets a name but no row, so the row must be made current first: with i =
        // 2 the third row is saved as "Parking".
        pPresets->setCurrentIndex(pPresets->GetIndex(i, 0));
        pPanel->OnSavePresetData(QString::fromLatin1(names[i]), QPoint());
    }
    // The loop leaves row 2 current; row 1, "Loading bay", is the one to be seen selected.
    pPresets->setCurrentIndex(pPresets->GetIndex(1, 0));
    ShowTab(pPanel, 0);
    return GrabWithPopups(pPanel);
}

QImage ShootPattern()
{
    CPTZControlWnd* pPanel = Stage().pPanel.get();
    ShowTab(pPanel, 1);
    // The grab has to fall between start and end to show the panel while a pattern is being
    // recorded; ending it afterwards keeps the shared panel out of that state.
    pPanel->OnClickBtnPatternStart();
    const QImage shot = GrabWithPopups(pPanel);
    pPanel->OnClickBtnPatternEnd();
    return shot;
}

// Writes the route straight to the device, past the panel. Each point takes three commands, and
// cmd - 30 picks the column: for i = 1, commands 30, 31 and 32 send 2, 8 and 20 to point 2.
// Without a device the user ID is -1.
void FillRoute()
{
    const int32_t iUser = Stage().hDevice.IsEmpty() ? -1 : Stage().hDevice->GetUserID();
    const uint16_t points[][3] = {{1, 5, 10}, {2, 8, 20}, {3, 5, 10}};
    for (uint8_t i = 0; i < 3; ++i)
        for (uint32_t cmd = 30; cmd <= 32; ++cmd)
            QDR_PTZCruise_Other(iUser, 1, cmd, 1, static_cast<uint8_t>(i + 1), points[i][cmd - 30]);
}

QImage ShootPatrol()
{
    CPTZControlWnd* pPanel = Stage().pPanel.get();
    ShootPresets();
    FillRoute();
    // QTabWidget signals a change only when the index differs, so the panel must stand on another
    // tab before it goes to tab 2 with the new route.
    ShowTab(pPanel, 0);
    ShowTab(pPanel, 2);
    return GrabWithPopups(pPanel);
}

QImage ShootPatrolPointDialog()
{
    CPTZControlWnd* pPanel = Stage().pPanel.get();
    ShootPatrol();
    QImage shot;
    // The double click below blocks while its modal dialog is open, so the grab is queued
    // beforehand and runs inside the dialog's event loop. Closing the dialog lets the call return;
    // with no modal dialog the shot stays a null image.
    QTimer::singleShot(0,
                       [&shot]
                       {
                           QWidget* pDialog = QApplication::activeModalWidget();
                           if (!pDialog)
                               return;
                           shot = GrabWithPopups(pDialog);
                           pDialog->close();
                       });
    auto* pPatrol = pPanel->findChild<CTableView*>(QStringLiteral("m_pTreeViewPatrol"));
    pPanel->OnDoubleClickedPatrol(pPatrol->GetIndex(1, 0));
    return shot;
}

QImage ShootCameraState()
{
    // Called for its effect: the camera must exist before FindDevice looks it up.
    Stage();
    static CStreamStateWnd* s_pWnd = nullptr;
    delete s_pWnd;
    s_pWnd = new CStreamStateWnd;
    s_pWnd->SetStream(Stage().pPreview->GetStream());
    const int iDevice = QuadrelSim::FindDevice("192.0.2.61", 8000);
    // Four samples for the window to collect. The zero rate at i = 2 also makes the third argument
    // true, so the state changes there as well as the rate.
    const int64_t rates[] = {2048 * 1024, 2100 * 1024, 0, 1980 * 1024};
    for (int i = 0; i < 4; ++i)
    {
        QuadrelSim::SetChannelWork(iDevice, 1, rates[i] == 0, rates[i]);
        s_pWnd->UpdateStreamState();
        // Lets a query finish before the next sample is set, as otherwise it could read the wrong
        // rate. The wait ends after 300 turns even if no answer comes.
        for (int j = 0; j < 300 && s_pWnd->IsQuerying(); ++j)
            Settle(10);
    }
    QuadrelSim::SetChannelWork(iDevice, 1, false);
    const QImage shot = GrabWithPopups(s_pWnd);
    s_pWnd->ClickedCloseBtn();
    return shot;
}

QImage ShootTagDownload()
{
    Stage();
    // Static because the dialog is handed its address and lives on after this function returns.
    static Vexmira::CPlaybackRemote s_remote;
    static CRemoteSearchDownLoad* s_pDialog = nullptr;
    delete s_pDialog;
    s_pDialog = new CRemoteSearchDownLoad(nullptr, true);
    s_remote.SetStream(Stage().pPreview->GetStream());
    static QTemporaryDir s_video;
    Vexmira::CSingleton<Vexmira::CSystemParamMgr>::GetInstance()->GetSystemParam()->SetVideoFile(
        s_video.path().toStdString() + "/Video/");
    const int iDevice = QuadrelSim::FindDevice("192.0.2.61", 8000);
    const int64_t iFrom = QuadrelSim::WorldLocalTime(-1, 10, 0, 0);
    const char* const names[] = {"Gate opened", "Truck at bay 2", "Visitor", "Night round"};
    // The labels fall 420, 840, 1260 and 1680 seconds after iFrom, that is 7 to 28 minutes in,
    // well inside the 3600 seconds searched below.
    for (int i = 0; i < 4; ++i)
        QuadrelSim::AddLabel(iDevice, 1, iFrom + 420 * (i + 1), names[i]);
    Vexmira::PlaybackFileList files;
    Vexmira::PlaybackFileList labels;
    s_remote.SearchRecordFiles(&files, iFrom, iFrom + 3600, 255, 255, "");
    s_remote.SearchRecordLabels(&labels, iFrom, iFrom + 3600, "");
    s_pDialog->SetTitle(QStringLiteral("Files download(Gate Gate dome_Camera01)"));
    s_pDialog->SetDownloadList(labels, &s_remote);
    auto* pModel = s_pDialog->findChild<QStandardItemModel*>();
    // Ticks three rows at most, and fewer when the search found fewer labels.
    for (int i = 0; i < 3 && i < pModel->rowCount(); ++i)
        pModel->item(i, 0)->setCheckState(Qt::Checked);
    s_pDialog->OnDownLoad();
    // The states as the live window hands them on, frozen mid-way.
    s_pDialog->OnDownloadState(21, -1);
    s_pDialog->OnDownloadState(26, 0);
    s_pDialog->OnDownloadState(25, 1);
    const QImage shot = GrabWithPopups(s_pDialog);
    s_pDialog->OnStop();
    s_pDialog->hide();
    return shot;
}

const GalleryRegistrar s_light(QStringLiteral("ptz"), QStringLiteral("panel-light"), ShootLight);
const GalleryRegistrar s_preset(QStringLiteral("ptz"), QStringLiteral("panel-preset"), ShootPresets);
const GalleryRegistrar s_pattern(QStringLiteral("ptz"), QStringLiteral("panel-pattern"), ShootPattern);
const GalleryRegistrar s_patrol(QStringLiteral("ptz"), QStringLiteral("panel-patrol"), ShootPatrol);
const GalleryRegistrar s_state(QStringLiteral("ptz"), QStringLiteral("camera-state"), ShootCameraState);
const GalleryRegistrar s_tags(QStringLiteral("ptz"), QStringLiteral("tag-download"), ShootTagDownload);
const GalleryRegistrar s_point(QStringLiteral("ptz"), QStringLiteral("patrol-point-dialog"),
                               ShootPatrolPointDialog);

} // namespace
