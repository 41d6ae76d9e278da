// The program with hooks, for the end-to-end test, the start-up benchmark and screenshots.
//   vx_shell_driver [--user NAME] [--password PW] [--demo] [--shot FILE --after S] [--quit-after S]
//                   [--close-at-show] [--page NAME] [--menu TEXT] [--world FILE] [--again S]
//                   [--cameras N] [--sync] [--at HH:MM:SS] [--xwd] [--dialog addgroup|adddvr|options|login]
//                   [--snapshot]
//                   [--live-view N] [--device-config NAME --config-page LIST [--set-device-name NAME]
//                   [--upgrade-file FILE] [--popup CHILD] --shot FILE]
//                   [--camera-config NAME --config-page LIST --shot FILE]
//                   [--nvr-config NAME --config-page LIST --shot FILE] [--wall show|join|scene]
// The login dialog is answered with the user (registered as the Super User when there is none yet);
// every other dialog is written out and closed. Each event is one line on standard output:
//   "splash: TEXT", "dialog: TITLE | TEXTS", "logged in", "main window shown MS", "page visible: TYPE", "page
//   opened: TYPE", "shot: FILE", "wallux: loaded" or "wallux: missing REASON" (the TV-wall library), and 4 s
//   after the show "live: WINDOW CAMERA" for each window of the first live view that shows a camera; the
//   TV-wall page adds "tvwall: backgrounds=N monitors=N" once its wall has settled (under --demo its database
//   gets the demo wall first when it holds no decoder), the decoder management page "decoders: rows=N" and
//   the screen management page "screens: rows=N". --demo adds the devices of QuadrelSim.xml (armed), a group
//   of their cameras and a restore file
// holding the control panel and the main view, and previews the group. --page opens a page of the
// table below in a tab once the main window shows; --menu holds the title bar's menu of that text open; the
// alarm panel under --demo arms the devices, switches its sound and automatic preview on and has the world
// raise alarms every few seconds; the playback page under --demo ticks the first N cameras (--cameras),
// searches yesterday, plays in step
// (--sync) and clicks row 0 at a time of yesterday (--at). --world reads the world from FILE in place of
// QuadrelSim.xml; --again takes a second shot S seconds after the first, "-2" before its suffix.
// --xwd takes the shots from the X server's root window (xwd, converted to the file's format), as the
// screen shows it, not as the program would paint it. --dialog opens the Add Group dialog of the camera
// import page, the Add DVR dialog of the device page or the system options (options, with --page), and
// takes the shot while it is open, with the line
//   "dialog shown: TITLE X Y W H" (its frame on the screen); then the driver ends. --dialog login leaves the
// login window unanswered and photographs it.
// --device-config presses Config on NAME's row of the device page and keeps the configuration dialog
// open: "devcfg: open_ms=N" from the press to its first paint, then each page of LIST (list texts joined
// by commas) in front and written to FILE with "-<page>" before its suffix; then the driver ends.
// --set-device-name first types NAME into the general page's device name and saves ("devcfg: device name
// saved: NAME"); --upgrade-file runs an upgrade with FILE after the last page ("devcfg: upgrade ended")
// and writes the screen, with the upgrade's notice, to FILE with "-upgrade" before its suffix.
// --nvr-config does the same with Config on NAME's row of the NVR page and its configuration dialog
// ("nvrcfg: open_ms=N").
// --popup CHILD, with --device-config, acts on the configuration dialog's child of that object name once the
// last page is in front: a combo box's list is opened and told as "popup: CHILD field X Y W H popup X Y W H",
// a button is clicked and the dialog it opens told as "subdialog: TITLE dialog X Y W H parent X Y W H", a
// line edit gets an address no device has and the dialog saves, its refusal told as "bubble: CHILD | TEXT
// field X Y W H tip X Y W H", each where the X server shows it; each is photographed to FILE with "-popup",
// "-subdialog" or "-bubble" before its suffix; then the driver ends.
// --camera-config opens the camera settings page on the camera NAME as a live window's menu does, then
// shows each page of LIST (page button texts joined by commas) and writes the window to FILE with
// "-<page>" before its suffix; then the driver ends.
// --live-view N shows the live view in its 64-window split previewing the first group of at least N
// cameras, and says "memory: VmHWM: ... VmRSS: ... Threads: ... playing: N players: N decoding: N" as
// --quit-after ends it.
// --wall, with --demo --page tvwall and --shot, fills the screen with the main window and, shortly before the
// shot and once the TV-wall page is usable and its wall settled, draws a band over the wall decoder's four
// cells (join; "tvwall: band over the wall decoder") or double-clicks the video wall's scene "Night shift"
// (scene; "tvwall: scene Night shift", then "tvwall: camera NAME chosen" for the camera tree's first camera);
// show does nothing more. The e-map page under --demo gets a "Yard" group, a map per group with hot spots and
// a hot region each way, a motion alarm on a Lobby camera 2 s after it opens, and the line
//   "emap: MAP spots=N regions=N alarms=N picture=ready|loading" once the alarm shows (or after 60 s); the
//   shot waits for that line.
// --soak MINUTES plays an operator's day on the program for that long (see CSoakDay): alarms at
// --soak-alarm-rate a second, a burst every --soak-burst-every seconds, a fault every --soak-fault-every
// seconds, a device's and an NVR's configuration saved and their logs searched every --soak-config-every
// seconds, the TV wall's scene switched every --soak-wall-every seconds, and four playback panes in step
// seeking with a clip downloaded and checked every --soak-playback-every seconds (0: none), and the alarm
// panel's newest alarm mailed to the test mail server on 127.0.0.1:--soak-mail-port every --soak-mail-every
// seconds.
#include "CSoakDay.h"
#include "ProgramDriver.h"
#include "Public/StartupMarks.h"
#include "VexmiraHooks.h"
#include "VexmiraMain.h"

#include "Alarm/Core/CAlarmMgr.h"
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "DataProcess/CSQLite3Database.h"
#include "DataProcess/CSQLite3Recordset.h"
#include "DataProcess/CSecretStore.h"
#include "Emap/CCameraNode.h"
#include "Emap/CHotRegionNode.h"
#include "Frame/CBaseFrame.h"
#include "Frame/CPageMgr.h"
#include "Frame/PageTypes.h"
#include "InfoMgr/CEmapMgr.h"
#include "InfoMgr/CGroup.h"
#include "InfoMgr/CGroupMgr.h"
#include "InfoMgr/CSMSMgr.h"
#include "InfoMgr/CStream.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "Login/CSystemOptionWidget.h"
#include "Login/CUserLoginDialog.h"
#include "MainFrame/CMainWindow.h"
#include "MainView/CMainViewContainer.h"
#include "MainView/CMainViewMulit.h"
#include "MainView/CPreviewPlayWnd.h"
#include "Pages/Config/CameraPages/CStreamConfig.h"
#include "Pages/Devices/CAddDvrDialog.h"
#include "Pages/Devices/CGroupInfoWnd.h"
#include "Pages/Emap/CElectronicMap.h"
#include "Pages/Panel/CAlarmEvent.h"
#include "Pages/Panel/CAlarmModel.h"
#include "Pages/Panel/CAlarmPreviewWnd.h"
#include "Pages/Panel/CEventSearch.h"
#include "Pages/Playback/CPlayBackWidget.h"
#include "Playback/CPlaybackGroupModel.h"
#include "Playback/CPlaybackWnd.h"
#include "Public/CSingleton.h"
#include "Public/CToolTip.h"
#include "Public/Calendar/CCalendarWidget.h"
#include "Public/ChaseDialog.h"
#include "Public/Model/CModelMgr.h"
#include "Public/Model/EmapModel.h"
#include "Public/ModuleText.h"
#include "Public/TimeLine/CTimeSlider.h"
#include "Public/Video/CVideoSurface.h"
#include "WalluxBridge/CWalluxBridge.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include <quadrel/SimControl.h>
#include <rendo/RendoControl.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

namespace
{
// Set while a page's line is still to come (the e-map's): the shot waits for it, however busy the machine,
// so that the shot shows what the line says.
bool& ShotHeld()
{
    static bool s_bHeld = false;
    return s_bHeld;
}

CSoakDay::Options NoSoak()
{
    CSoakDay::Options options;
    options.iMinutes = 0;
    return options;
}

struct DriverOptions
{
    QString strUser = "admin";
    QString strPassword = "Admin-Demo-2024";
    bool bDemo = false;
    QString strShot;
    int iShotAfter = 0;
    int iQuitAfter = -1;
    // The orderly close asked for as the main window first shows, before the event loop runs.
    bool bCloseAtShow = false;
    // The page type to open; -1 for none.
    int iPage = -1;
    // The world in place of QuadrelSim.xml beside the program.
    QString strWorld;
    // A second shot this many seconds after the first; 0 for none.
    int iAgain = 0;
    // The playback page's set-up.
    int iCameras = 0;
    bool bSync = false;
    QTime atTime;
    // Shots from the X server itself.
    bool bXwd = false;
    // The dialog to open and photograph: "addgroup", "adddvr", "options" or "login"; empty for none.
    QString strDialog;
    // A snapshot of the first live window under --demo.
    bool bSnapshot = false;
    // The device whose configuration dialog is opened from the device page, and the pages of it to
    // photograph (list texts joined by commas).
    QString strDeviceConfig;
    QString strCameraConfig;
    QString strNVRConfig;
    QStringList lstConfigPages;
    // The configuration dialog's child to open once its pages are shown (--popup).
    QString strPopup;
    // The title bar's menu to hold open for the shot (--menu), by its text without the "&".
    QString strMenu;
    // The live view in split mode 17 previewing the first group with at least this many cameras; 0 for
    // none. The driver says "memory: ..." as it quits.
    int iLiveView = 0;
    // What the operator does on the demo wall once the TV-wall page is usable (--wall): "join" draws a band
    // over the wall decoder's four cells, "scene" switches the video wall to its second scene; empty for
    // nothing.
    QString strWallStep;
    // The operator's day of the soak, played once the main window shows (--soak); none by default.
    CSoakDay::Options soak = NoSoak();
};

QString& PopupTarget()
{
    static QString s_strPopup;
    return s_strPopup;
}

QString& WorldFile()
{
    static QString s_strWorld;
    return s_strWorld;
}

// The file an upgrade of the device configuration's device is run with before its last page is shot.
QString& UpgradeFile()
{
    static QString s_strUpgrade;
    return s_strUpgrade;
}

struct DriverPage
{
    const char* pszName;
    int iPageType;
};

// The pages --page knows by name.
constexpr DriverPage kDriverPages[] = {
    {"controlpanel", PageType::ControlPanel},
    {"logs", PageType::LocalLog},
    {"alarms", PageType::AlarmEvent},
    {"eventsearch", PageType::EventSearch},
    {"emap", PageType::Emap},
    {"playback", PageType::Playback},
    {"tvwall", PageType::TVWall},
    {"decoders", PageType::DecoderManagement},
    {"screens", PageType::ScreenManagement},
    {"import", PageType::CameraImport},
    {"devices", PageType::DeviceManagement},
    {"nvr", PageType::NVRManagement},
    {"sms", PageType::SMSManagement},
};

int DriverPageType(const char* pszName)
{
    for (const DriverPage& page : kDriverPages)
    {
        if (!std::strcmp(page.pszName, pszName))
            return page.iPageType;
    }
    return -1;
}

const auto s_start = std::chrono::steady_clock::now();

// The row of the latest event that began at least a minute before the world's now, so that its
// lead-in and its own seconds lie in today's recording. Row 0 when none is that old.
int LatestPastEventRow(const QAbstractItemModel& events)
{
    const qint64 iBefore = QuadrelSim::Now() / 1000 - 60;
    for (int iRow = events.rowCount() - 1; iRow > 0; --iRow)
    {
        const QDateTime start =
            QDateTime::fromString(events.index(iRow, 0).data().toString(), "yyyy-MM-dd hh:mm:ss");
        if (start.isValid() && start.toSecsSinceEpoch() <= iBefore)
            return iRow;
    }
    return 0;
}

// The event search page of the demo: a motion search of the demo group's first camera over today,
// then the latest event that is over plays.
void DemoEventSearch()
{
    CEventSearch* pPage = nullptr;
    for (const QPointer<CBaseFrame>& pFrame : Vexmira::CSingleton<CPageMgr>::GetInstance()->GetPages())
        if (!pFrame.isNull() && pFrame->GetPageType() == PageType::EventSearch)
            pPage = qobject_cast<CEventSearch*>(pFrame.data());
    if (pPage == nullptr)
    {
        DriverSay("demo: no event search page");
        return;
    }
    pPage->findChild<QRadioButton*>("m_pRBtnMotion")->setChecked(true);
    auto* pGroups = pPage->findChild<QComboBox*>("m_pCmbGroup");
    pGroups->setCurrentIndex(std::max(pGroups->findText("Demo cameras"), 0));
    pPage->findChild<QComboBox*>("m_pCmbStream")->setCurrentIndex(0);
    QObject::connect(pPage, &CEventSearch::SignalSearchEnded, pPage,
                     [pPage](bool bAccepted)
                     {
                         DriverSay(QStringLiteral("event search: %1").arg(bAccepted ? "done" : "failed"));
                         auto* pPlay = pPage->findChild<QAbstractButton*>("m_pBtnPlay");
                         auto* pTable = pPage->findChild<QAbstractItemView*>("m_pTableEvent");
                         if (!bAccepted || !pPlay->isEnabled() || pTable->model()->rowCount() == 0)
                             return;
                         pTable->setCurrentIndex(
                             pTable->model()->index(LatestPastEventRow(*pTable->model()), 0));
                         pPlay->click();
                         // As an operator looking at the event would: the time line's closest window,
                         // where the recordings around it are bars, not the one-pixel marks of a day.
                         if (auto* pLine = pPage->findChild<CTimeSlider*>("frameTimeSlider"))
                             for (int i = 0; i < 6; ++i)
                                 pLine->OnSlotZoomOut();
                     });
    QTimer::singleShot(0, pPage->findChild<QPushButton*>("m_pSearchBtn"), &QPushButton::click);
}

QString ProgramFolder()
{
    char szPath[4096] = {};
    const ssize_t iLength = ::readlink("/proc/self/exe", szPath, sizeof(szPath) - 1);
    return iLength > 0 ? QFileInfo(QString::fromLocal8Bit(szPath, iLength)).absolutePath()
                       : QDir::currentPath();
}

// The TV wall of the demo in the library's database, when it holds no decoder yet: the demo's wall
// decoders, matrix and 3 x 3 wall. The passwords of the file are sealed before anything reads them.
void SeedWallDemo()
{
    const std::string strDatabase = Vexmira::ApplicationDirectory + "ResourceSys.db";
    QFile sql(QString::fromStdString(Vexmira::ApplicationDirectory) +
              QStringLiteral("demo/ResourceSysDemo.sql"));
    Vexmira::CSQLite3Database db;
    Vexmira::CSQLite3Recordset count;
    try
    {
        db.OpenExisting(strDatabase);
        if (!db.Query("SELECT COUNT(*) FROM TInfo_Decoder;", count) || count.IsEOF() || count.GetInt(0) > 0)
            return;
        if (!sql.open(QIODevice::ReadOnly) || !db.Exec(sql.readAll().toStdString()))
        {
            DriverSay("demo: no wall seed");
            return;
        }
        const std::pair<const char*, const char*> tables[] = {{"TInfo_Decoder", "LSH"}, {"TMatrix", "Lsh"}};
        for (const auto& [pszTable, pszKey] : tables)
        {
            Vexmira::CSQLite3Recordset rows;
            db.Query(std::string("SELECT ") + pszKey + ", UserPwd FROM " + pszTable + ";", rows);
            std::vector<std::pair<int, std::string>> vecSealed;
            for (; !rows.IsEOF(); rows.MoveNext())
            {
                std::string strSealed;
                if (Vexmira::CSecretStore::Encrypt(rows.GetString(1), strSealed))
                    vecSealed.emplace_back(rows.GetInt(0), strSealed);
            }
            for (const auto& [iKey, strSealed] : vecSealed)
                db.Exec(std::string("UPDATE ") + pszTable + " SET UserPwd = ? WHERE " + pszKey + " = ?;",
                        {strSealed, iKey});
        }
    }
    catch (const std::exception& e)
    {
        DriverSay(QStringLiteral("demo: wall seed failed: ") + QString::fromUtf8(e.what()));
    }
}

// The runner's stretch of the driver's own patience on a busy machine, as the tests' guards have.
int DriverTimeFactor()
{
    const int iFactor = qEnvironmentVariableIntValue("VX_TEST_TIME_FACTOR");
    return iFactor > 1 ? iFactor : 1;
}

// What the TV-wall page shows: its backgrounds and the monitors placed on the wall.
void SayWallPage()
{
    CBaseFrame* pPage = Vexmira::CSingleton<CPageMgr>::GetInstance()->FindPage(PageType::TVWall);
    const auto* pList = pPage != nullptr ? pPage->findChild<QComboBox*>(QStringLiteral("comboBox")) : nullptr;
    int iMonitors = 0;
    if (pPage != nullptr)
    {
        for (const QWidget* pWidget : pPage->findChildren<QWidget*>())
            iMonitors += pWidget->inherits("Wallux::Monitor") && pWidget->isVisibleTo(pPage) ? 1 : 0;
    }
    DriverSay(QStringLiteral("tvwall: backgrounds=%1 monitors=%2")
                  .arg(pList != nullptr ? pList->count() : 0)
                  .arg(iMonitors));
}

// The TV-wall page is usable and its wall settled: the decoders' first logins ended and no device answer
// the wall waits for (a decoder's video-wall layout among them) is still out.
bool WallPageSettled(const CBaseFrame* pPage)
{
    if (pPage == nullptr || !pPage->isEnabled())
        return false;
    QList<const QObject*> lstFrames{pPage};
    for (const QWidget* pWidget : pPage->findChildren<QWidget*>())
        if (pWidget->inherits("Wallux::DisplayMainFrame"))
            lstFrames.push_back(pWidget);
    return std::none_of(lstFrames.begin(), lstFrames.end(),
                        [](const QObject* pFrame) { return pFrame->property("waitingForDevice").toBool(); });
}

// Runs fnReady once the TV-wall page is usable (and, with bSettled, its wall settled), or fnGaveUp after
// about a minute (longer on a busy machine) of waiting.
void WhenWallPageReady(QWidget* pWindow, bool bSettled, std::function<void(CBaseFrame*)> fnReady,
                       std::function<void()> fnGaveUp)
{
    auto* pTimer = new QTimer(pWindow);
    auto iTries = std::make_shared<int>(0);
    QObject::connect(pTimer, &QTimer::timeout, pWindow,
                     [pTimer, iTries, bSettled, fnReady = std::move(fnReady), fnGaveUp = std::move(fnGaveUp)]
                     {
                         CBaseFrame* pPage =
                             Vexmira::CSingleton<CPageMgr>::GetInstance()->FindPage(PageType::TVWall);
                         const bool bReady =
                             bSettled ? WallPageSettled(pPage) : pPage != nullptr && pPage->isEnabled();
                         if (!bReady && ++*iTries < 300 * DriverTimeFactor())
                             return;
                         pTimer->stop();
                         pTimer->deleteLater();
                         if (bReady)
                             fnReady(pPage);
                         else
                             fnGaveUp();
                     });
    pTimer->start(200);
}

// The wall canvas of the TV-wall page and its monitors that stand on it, by their places.
QWidget* WallCanvas(CBaseFrame* pPage)
{
    for (QWidget* pWidget : pPage->findChildren<QWidget*>())
        if (pWidget->inherits("Wallux::TvwallSceneReal"))
            return pWidget;
    return nullptr;
}

// A band drawn with the mouse over the wall canvas from one point to another, as the operator draws it.
void DrawBand(QWidget* pCanvas, const QPoint& ptFrom, const QPoint& ptTo)
{
    QMouseEvent press(QEvent::MouseButtonPress, ptFrom, pCanvas->mapToGlobal(ptFrom), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pCanvas, &press);
    QMouseEvent move(QEvent::MouseMove, ptTo, pCanvas->mapToGlobal(ptTo), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(pCanvas, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, ptTo, pCanvas->mapToGlobal(ptTo), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(pCanvas, &release);
}

// A double click on the named scene of the TV-wall page's scene tree, as the operator switches the wall;
// false (and said) when the tree has no such scene.
bool DoubleClickScene(CBaseFrame* pPage, const QString& strScene)
{
    auto* pTree = pPage->findChild<QAbstractItemView*>(QStringLiteral("m_pGroupTree2"));
    const QModelIndexList found =
        pTree != nullptr ? pTree->model()->match(pTree->model()->index(0, 0), Qt::DisplayRole, strScene, 1,
                                                 Qt::MatchExactly | Qt::MatchRecursive)
                         : QModelIndexList{};
    if (found.isEmpty())
    {
        DriverSay("tvwall: no scene \"" + strScene + "\"");
        return false;
    }
    pTree->scrollTo(found.front());
    pTree->setCurrentIndex(found.front());
    const QPoint pt = pTree->visualRect(found.front()).center();
    QMouseEvent click(QEvent::MouseButtonDblClick, pt, pTree->viewport()->mapToGlobal(pt), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pTree->viewport(), &click);
    return true;
}

// The demo wall's step once the page is usable: the band over the wall decoder's 2 x 2 cells (the wall's
// top left), or a double click on the video wall's second scene in the scene tree.
void RunWallStep(CBaseFrame* pPage, const QString& strStep)
{
    // The scenes in view, as the operator opens them.
    if (auto* pScenes = pPage->findChild<QTreeView*>(QStringLiteral("m_pGroupTree2")))
        pScenes->expandAll();
    // The soak's switch to a scene of its naming.
    if (strStep.startsWith(QLatin1String("scene:")))
    {
        if (DoubleClickScene(pPage, strStep.mid(6)))
            DriverSay("tvwall: scene " + strStep.mid(6));
        return;
    }
    if (strStep == QLatin1String("join"))
    {
        QWidget* pCanvas = WallCanvas(pPage);
        std::vector<QRect> vecCells;
        for (QWidget* pChild : pCanvas != nullptr
                                   ? pCanvas->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)
                                   : QList<QWidget*>{})
            if (pChild->inherits("Wallux::Monitor") && pChild->isVisible())
                vecCells.push_back(pChild->geometry());
        if (vecCells.empty())
        {
            DriverSay("tvwall: no cells to band");
            return;
        }
        const QRect first = *std::min_element(vecCells.begin(), vecCells.end(),
                                              [](const QRect& a, const QRect& b)
                                              { return a.top() + a.left() < b.top() + b.left(); });
        DriverSay("tvwall: band over the wall decoder");
        // From inside the first cell to inside the cell one down and one right of it.
        DrawBand(pCanvas, first.topLeft() + QPoint(8, 8),
                 first.topLeft() + QPoint(first.width() + 40, first.height() + 40));
        return;
    }
    if (strStep == QLatin1String("scene"))
    {
        if (!DoubleClickScene(pPage, QStringLiteral("Night shift")))
            return;
        DriverSay("tvwall: scene Night shift");
        // A camera chosen in the camera tree too, as before a drag onto the wall: both trees show their band.
        if (auto* pCameras = pPage->findChild<QTreeView*>(QStringLiteral("m_pGroupTree")))
        {
            pCameras->expandAll();
            const QModelIndex camera = pCameras->model()->index(0, 0, pCameras->model()->index(0, 0));
            if (camera.isValid())
            {
                pCameras->setCurrentIndex(camera);
                DriverSay(QStringLiteral("tvwall: camera %1 chosen").arg(camera.data().toString()));
            }
        }
    }
}

// The whole demo wall in view: the main window fills the screen (the restored window keeps a fixed size).
void FillScreenForWall(QWidget* pWindow)
{
    if (const QScreen* pScreen = pWindow->screen())
    {
        pWindow->setFixedSize(pScreen->availableGeometry().size());
        pWindow->move(pScreen->availableGeometry().topLeft());
    }
}

// The wall step waits for the page to be usable; the demo's shot step for its wall to settle too.
void DemoWallStep(QWidget* pWindow, const QString& strStep, bool bSettled)
{
    WhenWallPageReady(
        pWindow, bSettled, [strStep](CBaseFrame* pPage) { RunWallStep(pPage, strStep); },
        [] { DriverSay("tvwall: the page stayed disabled"); });
}

// What the decoder management page lists.
void SayDecoderPage()
{
    CBaseFrame* pPage = Vexmira::CSingleton<CPageMgr>::GetInstance()->FindPage(PageType::DecoderManagement);
    const auto* pList =
        pPage != nullptr ? pPage->findChild<QAbstractItemView*>(QStringLiteral("m_pTreeView")) : nullptr;
    DriverSay(QStringLiteral("decoders: rows=%1").arg(pList != nullptr ? pList->model()->rowCount() : 0));
}

// What the screen management page lists.
void SayScreensPage()
{
    CBaseFrame* pPage = Vexmira::CSingleton<CPageMgr>::GetInstance()->FindPage(PageType::ScreenManagement);
    const auto* pTable =
        pPage != nullptr ? pPage->findChild<QAbstractItemView*>(QStringLiteral("m_pTreeView_2")) : nullptr;
    DriverSay(QStringLiteral("screens: rows=%1")
                  .arg(pTable != nullptr && pTable->model() != nullptr ? pTable->model()->rowCount() : 0));
}

// The demo site: the world's encoders and cameras but those left for discovery, and one group of
// their cameras.
void AddDemoSite()
{
    Vexmira::CDeviceMgr* pDevices = Vexmira::CSingleton<Vexmira::CDeviceMgr>::GetInstance();
    Vexmira::CGroupMgr* pGroups = Vexmira::CSingleton<Vexmira::CGroupMgr>::GetInstance();
    std::vector<Vexmira::CHandle<Vexmira::CDevice>> devices;
    pDevices->GetAllDevices(devices);
    // A site an earlier run made for another world (--world) has no device this world answers for: it
    // would show only offline cameras, so the demo site is made anew for this world.
    const bool bOtherWorld =
        !devices.empty() && std::none_of(devices.begin(), devices.end(),
                                         [](const Vexmira::CHandle<Vexmira::CDevice>& hDevice) {
                                             return QuadrelSim::FindDevice(hDevice->GetInfo()->Address,
                                                                           hDevice->GetInfo()->Port) >= 0;
                                         });
    if (bOtherWorld)
    {
        DriverSay("demo: the site was made for another world; it is made anew");
        std::vector<Vexmira::CHandle<Vexmira::CGroup>> oldGroups;
        pGroups->GetAllGroups(oldGroups);
        for (const Vexmira::CHandle<Vexmira::CGroup>& hGroup : oldGroups)
            pGroups->DeleteGroup(hGroup);
        for (const Vexmira::CHandle<Vexmira::CDevice>& hDevice : devices)
            pDevices->DeleteDevice(hDevice);
        devices.clear();
    }
    bool bSeeded = false;
    if (devices.empty())
    {
        QFile file(WorldFile().isEmpty() ? ProgramFolder() + "/QuadrelSim.xml" : WorldFile());
        QDomDocument world;
        if (!file.open(QIODevice::ReadOnly) || !world.setContent(&file))
        {
            DriverSay("demo: no QuadrelSim.xml");
            return;
        }
        for (QDomElement device = world.documentElement().firstChildElement("Device"); !device.isNull();
             device = device.nextSiblingElement("Device"))
        {
            const QString strKind = device.attribute("kind");
            if (strKind != "encoder" && strKind != "camera")
                continue;
            // A device with a factory password on its label is left for discovery to find and add.
            if (device.firstChildElement("Discovery").hasAttribute("factoryPassword"))
                continue;
            const QDomElement user = device.firstChildElement("User");
            pDevices->AddDeviceByAddress(
                device.attribute("name").toStdString(), device.attribute("address").toStdString(),
                static_cast<uint16_t>(device.attribute("port", "8000").toUInt()),
                user.attribute("name").toStdString(), user.attribute("password").toStdString(), "");
        }
        pDevices->GetAllDevices(devices);
        bSeeded = true;
    }
    // Its devices raise alarms only armed: armed as they are seeded, as the add dialog arms a new device,
    // and so is a site an earlier run made with nothing armed.
    Vexmira::CAlarmMgr* pAlarms = Vexmira::CSingleton<Vexmira::CAlarmMgr>::GetInstance();
    if (bSeeded || !pAlarms->IsAnythingArmed())
    {
        int iArmed = 0;
        for (const Vexmira::CHandle<Vexmira::CDevice>& hDevice : devices)
            iArmed += pAlarms->ArmDevice(hDevice).IsEmpty() ? 0 : 1;
        DriverSay(QStringLiteral("demo: %1 devices armed").arg(iArmed));
    }
    std::vector<Vexmira::CHandle<Vexmira::CGroup>> groups;
    pGroups->GetAllGroups(groups);
    if (!groups.empty())
        return;
    // A device's channels exist once it has logged in.
    for (const Vexmira::CHandle<Vexmira::CDevice>& hDevice : devices)
    {
        if (!hDevice->IsLogin() && !hDevice->Login())
            DriverSay("demo: a device did not log in");
    }
    Vexmira::CHandle<Vexmira::CGroup> hGroup = pGroups->AddGroup("Demo cameras");
    if (hGroup.IsEmpty())
        return;
    unsigned uPosition = 0;
    for (const Vexmira::CHandle<Vexmira::CDevice>& hDevice : devices)
    {
        std::vector<Vexmira::CHandle<Vexmira::CChannel>> channels;
        hDevice->GetChannels(channels);
        for (const Vexmira::CHandle<Vexmira::CChannel>& hChannel : channels)
        {
            // As the operator's "update name" would: the cameras take the names the devices give them.
            hChannel->RefreshName();
            if (uPosition < 9 && !hGroup->AddStream(hChannel, uPosition).IsEmpty())
                ++uPosition;
        }
    }
    DriverSay(QStringLiteral("demo: %1 devices, %2 cameras").arg(devices.size()).arg(uPosition));
}

// The world's NVRs and stream-media server registered as an operator would, and Gate camera routed
// through the server; kept as they are when a run already made them.
void AddDemoServers()
{
    QFile file(WorldFile().isEmpty() ? ProgramFolder() + "/QuadrelSim.xml" : WorldFile());
    QDomDocument world;
    if (!file.open(QIODevice::ReadOnly) || !world.setContent(&file))
        return;
    Vexmira::CNVRMgr* pNVRs = Vexmira::CSingleton<Vexmira::CNVRMgr>::GetInstance();
    Vexmira::CSMSMgr* pServers = Vexmira::CSingleton<Vexmira::CSMSMgr>::GetInstance();
    Vexmira::CHandle<Vexmira::CSMS> hMedia;
    for (QDomElement device = world.documentElement().firstChildElement("Device"); !device.isNull();
         device = device.nextSiblingElement("Device"))
    {
        const std::string strName = device.attribute("name").toStdString();
        const std::string strAddress = device.attribute("address").toStdString();
        const QString strKind = device.attribute("kind");
        if (strKind == "nvr" && pNVRs->GetNVRByName(strName).IsEmpty())
        {
            const QDomElement user = device.firstChildElement("User");
            const auto hNVR = pNVRs->AddNVRByAddress(
                strName, strAddress, static_cast<uint16_t>(device.attribute("port", "8000").toUInt()),
                user.attribute("name").toStdString(), user.attribute("password").toStdString());
            if (!hNVR.IsEmpty() && !hNVR->Login())
                DriverSay("demo: an NVR did not log in");
        }
        else if (strKind == "sms")
        {
            hMedia = pServers->GetSMSByName(strName);
            if (hMedia.IsEmpty())
                hMedia = pServers->AddSMS(strName, strAddress,
                                          static_cast<uint16_t>(device.attribute("port", "554").toUInt()));
        }
    }
    if (hMedia.IsEmpty())
        return;
    std::vector<Vexmira::CHandle<Vexmira::CGroup>> groups;
    Vexmira::CSingleton<Vexmira::CGroupMgr>::GetInstance()->GetAllGroups(groups);
    for (const Vexmira::CHandle<Vexmira::CGroup>& hGroup : groups)
    {
        std::vector<Vexmira::CHandle<Vexmira::CStream>> streams;
        hGroup->GetStreams(streams);
        for (const Vexmira::CHandle<Vexmira::CStream>& hStream : streams)
        {
            Vexmira::StreamInfo info{};
            hStream->GetInfo(info);
            if (std::string(info.Name).find("Gate camera") != std::string::npos && info.SMSLSH == -1)
                hStream->SetSMS(hMedia);
        }
    }
}

// The control panel and the main view in the main window, the main view in front.
void WriteDemoRestoreFile()
{
    QFile file(ProgramFolder() + "/ClientRestore.xml");
    if (file.exists() || !file.open(QIODevice::WriteOnly))
        return;
    file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Vexmira>\n"
               "<Views Screen=\"0\" ViewType=\"2\" WindowFullScreen=\"0\" X=\"0\" Y=\"0\" Width=\"1280\" "
               "Height=\"1024\">\n<View>1</View>\n<View>2</View>\n</Views>\n</Vexmira>\n");
}

void PreviewDemoGroup()
{
    std::vector<Vexmira::CHandle<Vexmira::CGroup>> groups;
    Vexmira::CSingleton<Vexmira::CGroupMgr>::GetInstance()->GetAllGroups(groups);
    CMainViewMulit* pView = Vexmira::CSingleton<CMainViewContainer>::GetInstance()->GetMainView(2);
    if (groups.empty() || pView == nullptr)
        return;
    pView->PreviewGroup(groups.front(), true);
}

// The live view in front, in its largest split, previewing the first group of at least iCameras cameras
// (else the largest group).
void PreviewLargeGroup(int iCameras)
{
    std::vector<Vexmira::CHandle<Vexmira::CGroup>> groups;
    Vexmira::CSingleton<Vexmira::CGroupMgr>::GetInstance()->GetAllGroups(groups);
    Vexmira::CSingleton<CPageMgr>::GetInstance()->OpenPage(PageType::MainView);
    CMainViewMulit* pView = Vexmira::CSingleton<CMainViewContainer>::GetInstance()->GetMainView(2);
    if (groups.empty() || pView == nullptr)
    {
        DriverSay("live view: no group to preview");
        return;
    }
    Vexmira::CHandle<Vexmira::CGroup> hChosen = groups.front();
    for (const Vexmira::CHandle<Vexmira::CGroup>& hGroup : groups)
    {
        if (hGroup->GetStreamCount() > hChosen->GetStreamCount())
            hChosen = hGroup;
        if (hChosen->GetStreamCount() >= iCameras)
            break;
    }
    pView->SetCutMode(17);
    pView->PreviewGroup(hChosen, false);
}

// The process's memory and threads from the kernel, for the memory script.
void SayMemory()
{
    QFile status(QStringLiteral("/proc/self/status"));
    QStringList lstFields;
    if (status.open(QIODevice::ReadOnly))
    {
        for (const QByteArray& line : status.readAll().split('\n'))
        {
            for (const char* pszKey : {"VmHWM:", "VmRSS:", "Threads:"})
                if (line.startsWith(pszKey))
                    lstFields << QString::fromLatin1(line.simplified());
        }
    }
    int iPreviewing = 0;
    if (CMainViewMulit* pView = Vexmira::CSingleton<CMainViewContainer>::GetInstance()->GetMainView(2))
    {
        for (CPreviewPlayWnd* pWnd : pView->GetPlayWndList())
            iPreviewing += pWnd->IsPreviewing() && !pWnd->PreviewSurface()->PictureSize().isEmpty() ? 1 : 0;
    }
    int iDecoding = 0;
    for (int32_t port = 0; port < VIDRA_MAX_PORTS; ++port)
    {
        RendoPortCounters counters;
        if (RendoControl_GetCounters(port, &counters) && counters.decoded > 0)
            ++iDecoding;
    }
    DriverSay(QStringLiteral("memory: %1 playing: %2 players: %3 decoding: %4")
                  .arg(lstFields.join(QStringLiteral(" ")))
                  .arg(iPreviewing)
                  .arg(RendoControl_OpenPorts())
                  .arg(iDecoding));
}

// The first live window's snapshot, as its button takes it; the notice it leaves is told.
void DemoSnapshot()
{
    CMainViewMulit* pView = Vexmira::CSingleton<CMainViewContainer>::GetInstance()->GetMainView(2);
    if (pView == nullptr || pView->GetPlayWndList().isEmpty())
    {
        DriverSay("demo: no live window for a snapshot");
        return;
    }
    pView->GetPlayWndList().front()->Snapshot();
    DriverSay("snapshot: " + CBusinessInterfaceMgr::Instance()->LastNotice());
}

// Arms the demo devices and has the world send an alarm of a rotating kind and camera now and then:
// motion, video loss and tampering start, repeat and, left alone for 10 s, end.
void RaiseDemoAlarms(CMainWindow* pMain)
{
    CAlarmEvent* pPanel = pMain->GetAlarmPanel();
    if (pPanel == nullptr)
        return;
    if (!pPanel->GetAlarmModel()->IsSoundOn())
        pPanel->OnVoiceBtnClicked();
    if (!pPanel->GetAlarmModel()->IsAutoPreview())
        pPanel->OnAutoPreviewBtnClicked();
    std::vector<Vexmira::CHandle<Vexmira::CDevice>> devices;
    Vexmira::CSingleton<Vexmira::CDeviceMgr>::GetInstance()->GetAllDevices(devices);
    auto vecWorld = std::make_shared<std::vector<int>>();
    for (const Vexmira::CHandle<Vexmira::CDevice>& hDevice : devices)
    {
        Vexmira::CSingleton<Vexmira::CAlarmMgr>::GetInstance()->ArmDevice(hDevice);
        const int iWorld = QuadrelSim::FindDevice(hDevice->GetLoginAddress(), hDevice->GetInfo()->Port);
        if (iWorld > 0)
            vecWorld->push_back(iWorld);
    }
    if (vecWorld->empty())
    {
        DriverSay("demo: no device to raise alarms");
        return;
    }
    auto* pTimer = new QTimer(pPanel);
    auto piStep = std::make_shared<int>(0);
    const auto raise = [vecWorld, piStep]
    {
        constexpr int kTypes[] = {3, 2, 3, 6};
        const int iStep = (*piStep)++;
        QuadrelSim::RaisedAlarm alarm;
        alarm.command = 0x4000;
        alarm.type = kTypes[iStep % 4];
        alarm.channels = {iStep % 3};
        QuadrelSim::RaiseAlarm((*vecWorld)[static_cast<size_t>(iStep) % vecWorld->size()], alarm);
    };
    QObject::connect(pTimer, &QTimer::timeout, pPanel, raise);
    raise();
    pTimer->start(3000);
    DriverSay(QStringLiteral("demo: alarms from %1 devices").arg(vecWorld->size()));
}

// The e-map of the demo: a "Yard" group of the yard and gate cameras, a map per group (pictures drawn at
// build time beside the program), six hot spots of the demo group on "Ground floor" and a hot region
// each way. Made through the e-map model as the operator would; what exists from an earlier run stays.
void AddDemoMaps()
{
    auto* pModel = qobject_cast<EmapModel*>(
        Vexmira::CSingleton<CModelMgr>::GetInstance()->GetModel(CModelMgr::EmapModelKey));
    Vexmira::CGroupMgr* pGroups = Vexmira::CSingleton<Vexmira::CGroupMgr>::GetInstance();
    std::vector<Vexmira::CHandle<Vexmira::CGroup>> groups;
    pGroups->GetAllGroups(groups);
    if (pModel == nullptr || groups.empty())
    {
        DriverSay("demo: no e-map model or group");
        return;
    }
    if (pGroups->GetGroupByName("Yard").IsEmpty())
    {
        const Vexmira::CHandle<Vexmira::CGroup> hYard = pGroups->AddGroup("Yard");
        std::vector<Vexmira::CHandle<Vexmira::CDevice>> devices;
        Vexmira::CSingleton<Vexmira::CDeviceMgr>::GetInstance()->GetAllDevices(devices);
        unsigned uPosition = 0;
        for (const Vexmira::CHandle<Vexmira::CDevice>& hDevice : devices)
        {
            const std::string strDevice = hDevice->GetInfo()->Name;
            if (strDevice != "Yard camera" && strDevice != "Gate camera")
                continue;
            std::vector<Vexmira::CHandle<Vexmira::CChannel>> channels;
            hDevice->GetChannels(channels);
            if (!channels.empty() && !hYard->AddStream(channels.front(), uPosition).IsEmpty())
                ++uPosition;
        }
        Vexmira::CSingleton<CModelMgr>::GetInstance()->AddGroupToModels(hYard);
    }
    const QModelIndex demo = pModel->index(0, 0);
    const QModelIndex yard = pModel->IndexOfGroup(pGroups->GetGroupByName("Yard"));
    const QString strMaps = ProgramFolder() + "/demo/maps/";
    if (Vexmira::CSingleton<Vexmira::CEmapMgr>::GetInstance()->GetEmapByGroup(pModel->GetGroup(0)).IsEmpty())
    {
        pModel->AddMap(demo, strMaps + "ground_floor.png", "Ground floor");
        // Nearly the whole floor in view; the overview shows the rest.
        pModel->SetMapScale(demo, 0.4);
        const QPoint spots[] = {{420, 400},  {1110, 1500}, {1800, 400},
                                {420, 1500}, {2300, 1450}, {1750, 1500}};
        for (int i = 0; i < 6; ++i)
        {
            const QModelIndex camera = pModel->index(i + 1, 0, demo);
            pModel->AddHotSpot(camera, camera.data().toString(), spots[i].x(), spots[i].y(),
                               QColor(146, 189, 86), 0);
        }
    }
    if (yard.isValid() && Vexmira::CSingleton<Vexmira::CEmapMgr>::GetInstance()
                              ->GetEmapByGroup(pModel->GetGroup(yard.row()))
                              .IsEmpty())
    {
        pModel->AddMap(yard, strMaps + "yard.jpg", "Yard");
        pModel->SetMapScale(yard, 0.4);
        for (int i = 1; i < pModel->rowCount(yard); ++i)
        {
            const QModelIndex camera = pModel->index(i, 0, yard);
            pModel->AddHotSpot(camera, camera.data().toString(), 400 + 500 * i, 500, QColor(240, 60, 60), 0);
        }
        pModel->AddHotZone(demo, pModel->index(0, 0, yard), "To the yard", 2250, 900, QColor(55, 85, 240), 0);
        pModel->AddHotZone(yard, pModel->index(0, 0, demo), "Back inside", 200, 700, QColor(55, 85, 240), 0);
    }
}

// The e-map page shown with the demo's maps; a motion alarm on the Lobby's first camera 2 s later, and
// the line that tells what the page shows once the alarm is on it.
void DemoEmap()
{
    CElectronicMap* pPage = nullptr;
    for (const QPointer<CBaseFrame>& pFrame : Vexmira::CSingleton<CPageMgr>::GetInstance()->GetPages())
        if (!pFrame.isNull() && pFrame->GetPageType() == PageType::Emap)
            pPage = qobject_cast<CElectronicMap*>(pFrame.data());
    if (pPage == nullptr)
    {
        DriverSay("demo: no e-map page");
        return;
    }
    // Renewed every few seconds, so the alarm stays on until the shot.
    const auto raise = []
    {
        std::vector<Vexmira::CHandle<Vexmira::CDevice>> devices;
        Vexmira::CSingleton<Vexmira::CDeviceMgr>::GetInstance()->GetAllDevices(devices);
        for (const Vexmira::CHandle<Vexmira::CDevice>& hDevice : devices)
        {
            if (hDevice->GetInfo()->Name != std::string("Lobby DVR"))
                continue;
            Vexmira::CSingleton<Vexmira::CAlarmMgr>::GetInstance()->ArmDevice(hDevice);
            QuadrelSim::RaisedAlarm alarm;
            alarm.command = 0x4000;
            alarm.type = 3;
            alarm.channels = {0};
            QuadrelSim::RaiseAlarm(
                QuadrelSim::FindDevice(hDevice->GetLoginAddress(), hDevice->GetInfo()->Port), alarm);
        }
    };
    QTimer::singleShot(2000, pPage,
                       [pPage, raise]
                       {
                           raise();
                           auto* pRenew = new QTimer(pPage);
                           QObject::connect(pRenew, &QTimer::timeout, pPage, raise);
                           pRenew->start(4000);
                       });
    ShotHeld() = true;
    auto* pTimer = new QTimer(pPage);
    auto pStarted = std::make_shared<std::chrono::steady_clock::time_point>(std::chrono::steady_clock::now());
    QObject::connect(pTimer, &QTimer::timeout, pPage,
                     [pPage, pTimer, pStarted]
                     {
                         int iAlarms = 0;
                         for (const CCameraNode* pNode : pPage->CameraNodes())
                             iAlarms += pNode->IsAlarmOn() ? 1 : 0;
                         const bool bLate = std::chrono::steady_clock::now() - *pStarted >
                                            std::chrono::seconds(60) * DriverTimeFactor();
                         if ((iAlarms == 0 || !pPage->IsPictureReady()) && !bLate)
                             return;
                         pTimer->stop();
                         ShotHeld() = false;
                         EMAP_MAP_INFO info;
                         const bool bMap = pPage->Model() != nullptr &&
                                           pPage->Model()->GetMapInfo(pPage->CurrentGroup(), &info);
                         DriverSay(QStringLiteral("emap: %1 spots=%2 regions=%3 alarms=%4 picture=%5")
                                       .arg(bMap ? QString::fromUtf8(info.Name) : QStringLiteral("none"))
                                       .arg(pPage->CameraNodes().size())
                                       .arg(pPage->HotRegionNodes().size())
                                       .arg(iAlarms)
                                       .arg(pPage->IsPictureReady() ? "ready" : "loading"));
                     });
    pTimer->start(200);
}

// Where the shots show the page's parts, in screen pixels: "demo: NAME X Y W H" for the time line and
// the calendar, and per pane of the 2 x 2 split its video surface and the size of the picture it shows.
void SayPlaybackLayout(CPlayBackWidget* pPage)
{
    const auto say = [](const QString& strName, const QWidget* pWidget, const QString& strMore = QString())
    {
        const QPoint pt = pWidget->mapToGlobal(QPoint(0, 0));
        DriverSay(QStringLiteral("demo: %1 %2 %3 %4 %5%6")
                      .arg(strName)
                      .arg(pt.x())
                      .arg(pt.y())
                      .arg(pWidget->width())
                      .arg(pWidget->height())
                      .arg(strMore));
    };
    say(QStringLiteral("timeline"), pPage->findChild<QWidget*>("m_pMultiTimeSlider"));
    say(QStringLiteral("calendar"), pPage->findChild<QWidget*>("m_pCalendarWidget"));
    for (int i = 0; i < 4; ++i)
    {
        const auto* pSurface = qobject_cast<const CVideoSurface*>(pPage->Pane(i)->GetPlaySurface());
        const QSize picture = pSurface != nullptr ? pSurface->PictureSize() : QSize();
        say(QStringLiteral("surface%1").arg(i), pPage->Pane(i)->GetPlaySurface(),
            QStringLiteral(" %1 %2").arg(picture.width()).arg(picture.height()));
    }
}

// The playback page of the demo: the first cameras of the tree ticked, yesterday searched, optionally in
// step, and row 0 clicked at a time of yesterday.
void DemoPlayback(const DriverOptions& options)
{
    CPlayBackWidget* pPage = nullptr;
    for (const QPointer<CBaseFrame>& pFrame : Vexmira::CSingleton<CPageMgr>::GetInstance()->GetPages())
        if (!pFrame.isNull() && pFrame->GetPageType() == PageType::Playback)
            pPage = qobject_cast<CPlayBackWidget*>(pFrame.data());
    CPlaybackGroupModel* pModel = CPlaybackGroupModel::Shared();
    if (pPage == nullptr || pModel == nullptr)
    {
        DriverSay("demo: no playback page");
        return;
    }
    int iTicked = 0;
    QModelIndex first;
    for (int g = 0; g < pModel->rowCount() && iTicked < options.iCameras; ++g)
    {
        const QModelIndex group = pModel->index(g, 0);
        for (int s = 0; s < pModel->rowCount(group) && iTicked < options.iCameras; ++s)
        {
            pModel->setData(pModel->index(s, 0, group), Qt::Checked, Qt::CheckStateRole);
            iTicked = static_cast<int>(pModel->GetCheckedStreams().size());
            if (!first.isValid() && iTicked > 0)
                first = pModel->index(s, 0, group);
        }
    }
    const QDate yesterday = QDateTime::fromSecsSinceEpoch(QuadrelSim::WorldLocalTime(-1, 12, 0, 0)).date();
    pPage->findChild<CCalendarWidget*>("m_pCalendarWidget")->SetSelectDateRange(yesterday, yesterday);
    // The first ticked camera is the tree's current row, as after a click on it: the calendar marks its
    // recorded days.
    if (auto* pTree = pPage->findChild<QAbstractItemView*>("m_pPlayBackTreeView");
        pTree != nullptr && first.isValid())
    {
        pTree->setCurrentIndex(first);
        // The pointer rests below the tree, not on a pane whose tool bar would cover its picture's foot.
        QCursor::setPos(pTree->mapToGlobal(QPoint(pTree->width() / 2, pTree->height() - 10)));
    }
    pPage->findChild<QCheckBox*>("m_pSynchronousChkBox")->setChecked(options.bSync);
    DriverSay(QStringLiteral("demo: %1 cameras ticked").arg(iTicked));
    const QTime at = options.atTime;
    const int iPanes = std::clamp(iTicked, 0, 4);
    QPointer<CPlayBackWidget> guard(pPage);
    // The shot waits for the panes' pictures: a busy machine starts them late.
    ShotHeld() = at.isValid();
    QTimer::singleShot(
        0, pPage,
        [guard, at, iPanes]
        {
            // The search runs behind its modal wait dialog and returns when it ended.
            guard->findChild<QFrame*>("m_pBottomFrame")->findChild<QPushButton*>("m_pSearchBtn")->click();
            DriverSay("demo: searched");
            if (guard.isNull() || !at.isValid())
                return;
            guard->OnStartPlayback(0, QuadrelSim::WorldLocalTime(-1, at.hour(), at.minute(), at.second()));
            DriverSay(QStringLiteral("demo: row 0 clicked at %1").arg(at.toString("hh:mm:ss")));
            auto* pTimer = new QTimer(guard.data());
            const auto started = std::chrono::steady_clock::now();
            QObject::connect(pTimer, &QTimer::timeout, guard.data(),
                             [guard, pTimer, started, iPanes]
                             {
                                 int iShowing = 0;
                                 for (int i = 0; i < iPanes; ++i)
                                 {
                                     const auto* pSurface =
                                         qobject_cast<const CVideoSurface*>(guard->Pane(i)->GetPlaySurface());
                                     iShowing +=
                                         pSurface != nullptr && !pSurface->PictureSize().isEmpty() ? 1 : 0;
                                 }
                                 const bool bLate = std::chrono::steady_clock::now() - started >
                                                    std::chrono::seconds(60) * DriverTimeFactor();
                                 if (iShowing < iPanes && !bLate)
                                     return;
                                 pTimer->stop();
                                 SayPlaybackLayout(guard.data());
                                 ShotHeld() = false;
                             });
            pTimer->start(200);
        });
}

// FILE.png -> FILE-2.png
QString SecondShotName(const QString& strFile)
{
    const QFileInfo info(strFile);
    const QString strSuffix = info.suffix();
    return strSuffix.isEmpty() ? strFile + "-2"
                               : strFile.left(strFile.size() - strSuffix.size() - 1) + "-2." + strSuffix;
}

// The X server's root window as it is on the screen; false without an X display or the tools.
bool TakeXShot(const QString& strFile)
{
    const QString strRaw = strFile + ".xwd";
    const bool bDone =
        QProcess::execute(QStringLiteral("/usr/bin/xwd"), {"-root", "-silent", "-out", strRaw}) == 0 &&
        QProcess::execute(QStringLiteral("/usr/bin/convert"), {"xwd:" + strRaw, strFile}) == 0;
    QFile::remove(strRaw);
    return bDone && QFileInfo::exists(strFile);
}

bool& UseXShots()
{
    static bool s_bXwd = false;
    return s_bXwd;
}

void TakeShot(QWidget* pWindow, const QString& strFile)
{
    if (UseXShots())
    {
        QDir().mkpath(QFileInfo(strFile).absolutePath());
        DriverSay((TakeXShot(strFile) ? "shot: " : "shot failed: ") + strFile);
        return;
    }
    QPixmap shot;
    if (QScreen* pScreen = QGuiApplication::primaryScreen())
        shot = pScreen->grabWindow(0);
    if (shot.isNull())
        shot = pWindow->grab();
    // The screen's picture under Xvfb keeps a separate window's video area as it was first shown: the
    // alarm preview is drawn over it from the window itself.
    if (CAlarmPreviewWnd* pPreview =
            CAlarmPreviewWnd::Find(qobject_cast<CMainWindow*>(pWindow) != nullptr
                                       ? qobject_cast<CMainWindow*>(pWindow)->GetAlarmPanel()
                                       : nullptr);
        pPreview != nullptr && pPreview->isVisible() && !shot.isNull())
    {
        QPainter painter(&shot);
        painter.drawPixmap(pPreview->frameGeometry().topLeft(), pPreview->grab());
    }
    QDir().mkpath(QFileInfo(strFile).absolutePath());
    DriverSay((shot.save(strFile) ? "shot: " : "shot failed: ") + strFile);
}

bool IsAskedDialog(const QString& strDialog, const QDialog* pDialog)
{
    return (strDialog == "addgroup" && qobject_cast<const CGroupInfoWnd*>(pDialog) != nullptr) ||
           (strDialog == "adddvr" && qobject_cast<const CAddDvrDialog*>(pDialog) != nullptr) ||
           (strDialog == "options" && qobject_cast<const CSystemOptionWidget*>(pDialog) != nullptr) ||
           (strDialog == "login" && qobject_cast<const CUserLoginDialog*>(pDialog) != nullptr);
}

// The button an operator clicks for the dialog, on the page that was opened for it.
void OpenAskedDialog(const QString& strDialog)
{
    if (strDialog == "options")
    {
        // Queued: the dialog runs its own event loop.
        QTimer::singleShot(300, [] { Vexmira::CSingleton<CPageMgr>::GetInstance()->OpenSystemOption(0); });
        return;
    }
    const int iPage = strDialog == "addgroup" ? PageType::CameraImport : PageType::DeviceManagement;
    const char* pszButton = strDialog == "addgroup" ? "m_pAddGroupBtn" : "m_pAddBtn";
    for (const QPointer<CBaseFrame>& pFrame : Vexmira::CSingleton<CPageMgr>::GetInstance()->GetPages())
    {
        if (pFrame.isNull() || pFrame->GetPageType() != iPage)
            continue;
        if (auto* pButton = pFrame->findChild<QAbstractButton*>(pszButton))
        {
            // Queued: the dialog runs its own event loop.
            QTimer::singleShot(300, pButton, &QAbstractButton::click);
            return;
        }
    }
    DriverSay("demo: no button for " + strDialog);
}

// The dialog on the screen for a second, photographed, told and closed; then the driver ends.
void ShootDialog(QDialog* pDialog, const QString& strShot)
{
    QPointer<QDialog> guard(pDialog);
    QTimer::singleShot(1500, pDialog,
                       [guard, strShot]
                       {
                           if (guard.isNull())
                               return;
                           const QRect frame = guard->frameGeometry();
                           DriverSay(QStringLiteral("dialog shown: %1 %2 %3 %4 %5")
                                         .arg(guard->windowTitle())
                                         .arg(frame.x())
                                         .arg(frame.y())
                                         .arg(frame.width())
                                         .arg(frame.height()));
                           if (!strShot.isEmpty())
                               TakeShot(guard.data(), strShot);
                           guard->reject();
                           std::raise(SIGTERM);
                       });
}

// FILE.png -> FILE-<page>.png
QString PageShotName(const QString& strFile, const QString& strPage)
{
    const QFileInfo info(strFile);
    const QString strSuffix = info.suffix();
    return strSuffix.isEmpty()
               ? strFile + "-" + strPage
               : strFile.left(strFile.size() - strSuffix.size() - 1) + "-" + strPage + "." + strSuffix;
}

// Where the X server shows the window's top left corner (xwininfo), as the program may not know it;
// elsewhere where Qt has it.
QPoint ShownTopLeft(const QWidget* pWindow)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return pWindow->mapToGlobal(QPoint(0, 0));
    QProcess info;
    info.start(QStringLiteral("/usr/bin/xwininfo"), {"-id", QString::number(pWindow->winId())});
    info.waitForFinished(10000);
    const QString strInfo = QString::fromLatin1(info.readAllStandardOutput());
    const auto value = [&strInfo](const char* pszName)
    {
        return QRegularExpression(QStringLiteral("%1:\\s+(-?\\d+)").arg(QLatin1String(pszName)))
            .match(strInfo)
            .captured(1)
            .toInt();
    };
    return {value("Absolute upper-left X"), value("Absolute upper-left Y")};
}

// A field of the --popup: an address no device has typed into it and saved, as an installer's typo would
// be; the refusal's balloon is told against its field and photographed.
void ShowRefusal(QDialog* pDialog, QLineEdit* pEdit, const QString& strShot)
{
    auto* pSave = pDialog->findChild<QAbstractButton*>("m_pSaveBtn");
    if (pSave == nullptr)
    {
        DriverSay("popup: no save button");
        pDialog->reject();
        std::raise(SIGTERM);
        return;
    }
    pEdit->setText(QStringLiteral("192.0.2"));
    QTimer::singleShot(0, pSave, &QAbstractButton::click);
    QPointer<QLineEdit> edit(pEdit);
    QTimer::singleShot(1200, pDialog,
                       [edit, strShot]
                       {
                           CToolLabel* pTip = CToolLabel::Instance();
                           if (edit.isNull() || pTip == nullptr || !pTip->isVisible())
                           {
                               DriverSay("bubble: none");
                               std::raise(SIGTERM);
                               return;
                           }
                           const QPoint field =
                               ShownTopLeft(edit->window()) + edit->mapTo(edit->window(), QPoint(0, 0));
                           // A balloon has no frame and is where Qt put it (xwininfo does not tell it).
                           const QPoint tip = pTip->pos();
                           DriverSay(QStringLiteral("bubble: %1 | %2 field %3 %4 %5 %6 tip %7 %8 %9 %10")
                                         .arg(edit->objectName(), pTip->text())
                                         .arg(field.x())
                                         .arg(field.y())
                                         .arg(edit->width())
                                         .arg(edit->height())
                                         .arg(tip.x())
                                         .arg(tip.y())
                                         .arg(pTip->width())
                                         .arg(pTip->height()));
                           if (!strShot.isEmpty())
                               TakeShot(edit->window(), PageShotName(strShot, "bubble"));
                           std::raise(SIGTERM);
                       });
}

// The --popup child of the configuration dialog: a combo box's list opened and told against its field, or a
// button clicked (its dialog is told by ShootSubDialog).
void OpenPopup(QDialog* pDialog, const QString& strShot)
{
    QWidget* pTarget = pDialog->findChild<QWidget*>(PopupTarget());
    if (auto* pButton = qobject_cast<QAbstractButton*>(pTarget))
    {
        // Queued: the dialog it opens runs its own event loop.
        QTimer::singleShot(0, pButton, &QAbstractButton::click);
        return;
    }
    if (auto* pEdit = qobject_cast<QLineEdit*>(pTarget))
    {
        ShowRefusal(pDialog, pEdit, strShot);
        return;
    }
    auto* pBox = qobject_cast<QComboBox*>(pTarget);
    if (pBox == nullptr)
    {
        DriverSay("popup: no " + PopupTarget());
        pDialog->reject();
        std::raise(SIGTERM);
        return;
    }
    pBox->showPopup();
    QPointer<QComboBox> box(pBox);
    QTimer::singleShot(800, pDialog,
                       [box, strShot]
                       {
                           if (box.isNull())
                               return;
                           QWidget* pPopup = box->view()->window();
                           const QPoint field =
                               ShownTopLeft(box->window()) + box->mapTo(box->window(), QPoint(0, 0));
                           const QPoint list = ShownTopLeft(pPopup);
                           DriverSay(QStringLiteral("popup: %1 field %2 %3 %4 %5 popup %6 %7 %8 %9")
                                         .arg(box->objectName())
                                         .arg(field.x())
                                         .arg(field.y())
                                         .arg(box->width())
                                         .arg(box->height())
                                         .arg(list.x())
                                         .arg(list.y())
                                         .arg(pPopup->width())
                                         .arg(pPopup->height()));
                           if (!strShot.isEmpty())
                               TakeShot(box->window(), PageShotName(strShot, "popup"));
                           box->hidePopup();
                           std::raise(SIGTERM);
                       });
}

// A dialog the --popup button opened: told with its parent's window, photographed, then the driver ends.
void ShootSubDialog(QDialog* pDialog, const QString& strShot)
{
    QPointer<QDialog> guard(pDialog);
    QTimer::singleShot(800, pDialog,
                       [guard, strShot]
                       {
                           if (guard.isNull())
                               return;
                           QWidget* pParent = guard->parentWidget()->window();
                           const QPoint dialog = ShownTopLeft(guard.data());
                           const QPoint parent = ShownTopLeft(pParent);
                           DriverSay(QStringLiteral("subdialog: %1 dialog %2 %3 %4 %5 parent %6 %7 %8 %9")
                                         .arg(guard->windowTitle())
                                         .arg(dialog.x())
                                         .arg(dialog.y())
                                         .arg(guard->width())
                                         .arg(guard->height())
                                         .arg(parent.x())
                                         .arg(parent.y())
                                         .arg(pParent->width())
                                         .arg(pParent->height()));
                           if (!strShot.isEmpty())
                               TakeShot(guard.data(), PageShotName(strShot, "subdialog"));
                           guard->reject();
                           std::raise(SIGTERM);
                       });
}

// Notes the first paint of the configuration dialog after the Config button was pressed.
class CDeviceConfigPaintWatch : public QObject
{
public:
    CDeviceConfigPaintWatch(std::chrono::steady_clock::time_point pressed, const char* pszDialog,
                            const char* pszTag)
        : m_pressed(pressed), m_pszDialog(pszDialog), m_pszTag(pszTag)
    {
    }

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Paint && pObject->isWidgetType() &&
            static_cast<QWidget*>(pObject)->window()->inherits(m_pszDialog))
        {
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::steady_clock::now() - m_pressed);
            DriverSay(QStringLiteral("%1: open_ms=%2").arg(QLatin1String(m_pszTag)).arg(ms.count()));
            qApp->removeEventFilter(this);
            deleteLater();
        }
        return QObject::eventFilter(pObject, pEvent);
    }

private:
    std::chrono::steady_clock::time_point m_pressed;
    const char* m_pszDialog;
    const char* m_pszTag;
};

// Config on the row of a device or NVR page, as an operator presses it; the configuration dialog's
// class and the tag of the driver's lines.
struct ConfigTarget
{
    int iPage;
    const char* pszDialog;
    const char* pszTag;
};
constexpr ConfigTarget kDeviceConfig{PageType::DeviceManagement, "CDeviceConfig", "devcfg"};
constexpr ConfigTarget kNVRConfig{PageType::NVRManagement, "CNVRConfig", "nvrcfg"};

void PressConfig(const ConfigTarget& target, const QString& strDevice)
{
    const QString strTag = QLatin1String(target.pszTag);
    for (const QPointer<CBaseFrame>& pFrame : Vexmira::CSingleton<CPageMgr>::GetInstance()->GetPages())
    {
        if (pFrame.isNull() || pFrame->GetPageType() != target.iPage)
            continue;
        auto* pTable = pFrame->findChild<QAbstractItemView*>("m_pTreeView");
        auto* pButton = pFrame->findChild<QAbstractButton*>("m_pConfigBtn");
        if (pTable == nullptr || pButton == nullptr || pTable->model() == nullptr)
            break;
        const QAbstractItemModel* pModel = pTable->model();
        for (int i = 0; i < pModel->rowCount(); ++i)
        {
            if (pModel->index(i, 0).data().toString() != strDevice)
                continue;
            pTable->setCurrentIndex(pModel->index(i, 0));
            // Queued: the dialog runs its own event loop.
            QTimer::singleShot(0, pButton,
                               [pButton, target]
                               {
                                   qApp->installEventFilter(new CDeviceConfigPaintWatch(
                                       std::chrono::steady_clock::now(), target.pszDialog, target.pszTag));
                                   pButton->click();
                               });
            return;
        }
        DriverSay(strTag + ": no device " + strDevice);
        return;
    }
    DriverSay(strTag + ": no device page");
}

// The device name the device configuration saves on its device before its pages are shot.
QString& NewDeviceName()
{
    static QString s_strName;
    return s_strName;
}

// Types the new name into the general page's field and saves, as an installer would.
void SaveDeviceName(QDialog* pDialog)
{
    auto* pName = pDialog->findChild<QLineEdit*>("m_plineEdit_DeviceName");
    auto* pSave = pDialog->findChild<QAbstractButton*>("m_pSaveBtn");
    if (pName == nullptr || pSave == nullptr)
    {
        DriverSay("devcfg: no device name field");
        return;
    }
    pName->setText(NewDeviceName());
    pSave->click();
    DriverSay("devcfg: device name saved: " + NewDeviceName());
}

// Runs the upgrade in the open dialog and, once it ended and its notice is up, photographs the screen.
void ShootUpgrade(QDialog* pDialog, const QString& strFile)
{
    auto* pPath = pDialog->findChild<QComboBox*>("m_pcomboBox_Updatefile");
    auto* pStart = pDialog->findChild<QAbstractButton*>("m_ppushButton_Update");
    if (pPath == nullptr || pStart == nullptr)
    {
        DriverSay("devcfg: no upgrade controls");
        return;
    }
    pPath->clear();
    pPath->addItem(UpgradeFile());
    pStart->click();
    DriverSay("devcfg: upgrade started with " + UpgradeFile());
    QPointer<QDialog> guard(pDialog);
    auto* pPoll = new QTimer(pDialog);
    QObject::connect(pPoll, &QTimer::timeout, pDialog,
                     [guard, pPoll, pStart, strFile]
                     {
                         if (guard.isNull() || !pStart->isEnabled())
                             return;
                         pPoll->stop();
                         DriverSay("devcfg: upgrade ended");
                         QTimer::singleShot(1500, guard.data(),
                                            [guard, strFile]
                                            {
                                                TakeShot(guard.data(), strFile);
                                                guard->reject();
                                                std::raise(SIGTERM);
                                            });
                     });
    pPoll->start(500);
}

// Each asked page of the open configuration dialog in front and photographed in turn; then the dialog
// closes and the driver ends.
void ShootConfigPages(QDialog* pDialog, const QStringList& lstPages, const QString& strShot, int iNext = 0)
{
    QPointer<QDialog> guard(pDialog);
    QTimer::singleShot(
        iNext == 0 ? 800 : 400, pDialog,
        [guard, lstPages, strShot, iNext]
        {
            if (guard.isNull())
                return;
            // Once the first page has read the device: the name typed and saved, then the page shot.
            if (iNext == 1 && !NewDeviceName().isEmpty())
            {
                SaveDeviceName(guard.data());
                NewDeviceName().clear();
                ShootConfigPages(guard.data(), lstPages, strShot, 1);
                return;
            }
            if (iNext > 0 && !strShot.isEmpty())
            {
                const QString strFile = PageShotName(strShot, lstPages[iNext - 1]);
                QDir().mkpath(QFileInfo(strFile).absolutePath());
                DriverSay((guard->grab().save(strFile) ? "shot: " : "shot failed: ") + strFile);
            }
            if (iNext >= lstPages.size() && !UpgradeFile().isEmpty())
            {
                ShootUpgrade(guard.data(), PageShotName(strShot, QStringLiteral("upgrade")));
                return;
            }
            if (iNext >= lstPages.size())
            {
                if (!PopupTarget().isEmpty())
                {
                    OpenPopup(guard.data(), strShot);
                    return;
                }
                guard->reject();
                std::raise(SIGTERM);
                return;
            }
            auto* pList = guard->findChild<QListWidget*>("m_pListWidget");
            const QList<QListWidgetItem*> items = pList != nullptr
                                                      ? pList->findItems(lstPages[iNext], Qt::MatchExactly)
                                                      : QList<QListWidgetItem*>();
            if (items.isEmpty())
                DriverSay("devcfg: no page " + lstPages[iNext]);
            else
                pList->setCurrentItem(items.first());
            // The search pages are shown with what their search finds.
            for (const char* pszSearch : {"m_pFileSearchBtn", "m_pLogSearchBtn"})
            {
                auto* pSearch = guard->findChild<QAbstractButton*>(pszSearch);
                if (pSearch != nullptr && pSearch->isVisible())
                    QTimer::singleShot(0, pSearch, [pSearch] { pSearch->click(); });
            }
            ShootConfigPages(guard.data(), lstPages, strShot, iNext + 1);
        });
}

// The camera settings page on the named camera, as a live window's "Camera Configure" opens it; then
// each asked page in front and the window photographed in turn, and the driver ends.
void OpenCameraConfig(QWidget* pWindow, const QString& strCamera, const QStringList& lstPages,
                      const QString& strShot)
{
    std::vector<Vexmira::CHandle<Vexmira::CGroup>> vecGroups;
    Vexmira::CSingleton<Vexmira::CGroupMgr>::GetInstance()->GetAllGroups(vecGroups);
    Vexmira::CHandle<Vexmira::CStream> hCamera;
    for (const auto& hGroup : vecGroups)
    {
        std::vector<Vexmira::CHandle<Vexmira::CStream>> vecStreams;
        hGroup->GetStreams(vecStreams);
        for (const auto& hStream : vecStreams)
        {
            Vexmira::StreamInfo info;
            hStream->GetInfo(info);
            // Cameras are named "<device>_<channel>": the channel's name alone finds one too.
            const QString strName = QString::fromUtf8(info.Name);
            if (hCamera.IsEmpty() && (strName == strCamera || strName.endsWith("_" + strCamera)))
                hCamera = hStream;
        }
    }
    if (hCamera.IsEmpty())
    {
        DriverSay("camcfg: no camera " + strCamera);
        std::raise(SIGTERM);
        return;
    }
    CPageMgr* pPages = Vexmira::CSingleton<CPageMgr>::GetInstance();
    pPages->OpenPage(PageType::CameraConfig);
    auto* pPage = dynamic_cast<CStreamConfig*>(pPages->FindPage(PageType::CameraConfig));
    if (pPage == nullptr || !pPage->SelectStream(hCamera))
    {
        DriverSay("camcfg: not opened");
        std::raise(SIGTERM);
        return;
    }
    DriverSay("camcfg: open");
    QPointer<QWidget> guard(pWindow);
    auto shoot = std::make_shared<std::function<void(int)>>();
    *shoot = [guard, pPage, lstPages, strShot, shoot](int iNext)
    {
        // The preview needs its first pictures before the first shot.
        QTimer::singleShot(
            iNext == 0 ? 2500 : 600, qApp,
            [guard, pPage, lstPages, strShot, shoot, iNext]
            {
                if (guard.isNull())
                    return;
                if (iNext > 0 && !strShot.isEmpty())
                {
                    const QString strFile = PageShotName(strShot, lstPages[iNext - 1]);
                    QDir().mkpath(QFileInfo(strFile).absolutePath());
                    DriverSay((guard->grab().save(strFile) ? "shot: " : "shot failed: ") + strFile);
                }
                if (iNext >= lstPages.size())
                {
                    std::raise(SIGTERM);
                    return;
                }
                QToolButton* pButton = nullptr;
                for (QToolButton* pCandidate : pPage->findChildren<QToolButton*>())
                    if (pCandidate->objectName().startsWith("btn") && pCandidate->text() == lstPages[iNext])
                        pButton = pCandidate;
                if (pButton == nullptr)
                    DriverSay("camcfg: no page " + lstPages[iNext]);
                else
                    pButton->click();
                (*shoot)(iNext + 1);
            });
    };
    (*shoot)(0);
}

// The shot of --shot, then the second one of --again or the end; the shot waits while a page's line is
// still to come.
void ShootWhenReady(const QPointer<QWidget>& guard, const QString& strShot, int iAgainMs)
{
    if (guard.isNull())
        return;
    if (ShotHeld())
    {
        QTimer::singleShot(100, guard.data(),
                           [guard, strShot, iAgainMs] { ShootWhenReady(guard, strShot, iAgainMs); });
        return;
    }
    TakeShot(guard.data(), strShot);
    if (iAgainMs <= 0)
    {
        std::raise(SIGTERM);
        return;
    }
    QTimer::singleShot(iAgainMs, guard.data(),
                       [guard, strShot]
                       {
                           TakeShot(guard.data(), SecondShotName(strShot));
                           std::raise(SIGTERM);
                       });
}

} // namespace

int main(int argc, char* argv[])
{
    DriverOptions options;
    for (int i = 1; i < argc; ++i)
    {
        const auto next = [&](int& value) { value = i + 1 < argc ? std::atoi(argv[++i]) : 0; };
        if (!std::strcmp(argv[i], "--user") && i + 1 < argc)
            options.strUser = argv[++i];
        else if (!std::strcmp(argv[i], "--password") && i + 1 < argc)
            options.strPassword = argv[++i];
        else if (!std::strcmp(argv[i], "--demo"))
            options.bDemo = true;
        else if (!std::strcmp(argv[i], "--shot") && i + 1 < argc)
            options.strShot = argv[++i];
        else if (!std::strcmp(argv[i], "--after"))
            next(options.iShotAfter);
        else if (!std::strcmp(argv[i], "--quit-after"))
            next(options.iQuitAfter);
        else if (!std::strcmp(argv[i], "--close-at-show"))
            options.bCloseAtShow = true;
        else if (!std::strcmp(argv[i], "--page") && i + 1 < argc && DriverPageType(argv[i + 1]) != -1)
            options.iPage = DriverPageType(argv[++i]);
        else if (!std::strcmp(argv[i], "--world") && i + 1 < argc)
            options.strWorld = QString::fromLocal8Bit(argv[++i]);
        else if (!std::strcmp(argv[i], "--again"))
            next(options.iAgain);
        else if (!std::strcmp(argv[i], "--cameras"))
            next(options.iCameras);
        else if (!std::strcmp(argv[i], "--sync"))
            options.bSync = true;
        else if (!std::strcmp(argv[i], "--xwd"))
            options.bXwd = true;
        else if (!std::strcmp(argv[i], "--snapshot"))
            options.bSnapshot = true;
        else if (!std::strcmp(argv[i], "--live-view"))
            next(options.iLiveView);
        else if (!std::strcmp(argv[i], "--dialog") && i + 1 < argc &&
                 (!std::strcmp(argv[i + 1], "addgroup") || !std::strcmp(argv[i + 1], "adddvr") ||
                  !std::strcmp(argv[i + 1], "options") || !std::strcmp(argv[i + 1], "login")))
            options.strDialog = QString::fromLatin1(argv[++i]);
        else if (!std::strcmp(argv[i], "--nvr-config") && i + 1 < argc)
            options.strNVRConfig = QString::fromLocal8Bit(argv[++i]);
        else if (!std::strcmp(argv[i], "--device-config") && i + 1 < argc)
            options.strDeviceConfig = QString::fromLocal8Bit(argv[++i]);
        else if (!std::strcmp(argv[i], "--camera-config") && i + 1 < argc)
            options.strCameraConfig = QString::fromLocal8Bit(argv[++i]);
        else if (!std::strcmp(argv[i], "--set-device-name") && i + 1 < argc)
            NewDeviceName() = QString::fromLocal8Bit(argv[++i]);
        else if (!std::strcmp(argv[i], "--upgrade-file") && i + 1 < argc)
            UpgradeFile() = QFileInfo(QString::fromLocal8Bit(argv[++i])).absoluteFilePath();
        else if (!std::strcmp(argv[i], "--wall") && i + 1 < argc)
            options.strWallStep = QString::fromLocal8Bit(argv[++i]);
        else if (!std::strcmp(argv[i], "--soak"))
            next(options.soak.iMinutes);
        else if (!std::strcmp(argv[i], "--soak-alarm-rate"))
            next(options.soak.iAlarmsPerSecond);
        else if (!std::strcmp(argv[i], "--soak-burst-every"))
            next(options.soak.iBurstEverySeconds);
        else if (!std::strcmp(argv[i], "--soak-fault-every"))
            next(options.soak.iFaultEverySeconds);
        else if (!std::strcmp(argv[i], "--soak-config-every"))
            next(options.soak.iConfigEverySeconds);
        else if (!std::strcmp(argv[i], "--soak-wall-every"))
            next(options.soak.iWallEverySeconds);
        else if (!std::strcmp(argv[i], "--soak-playback-every"))
            next(options.soak.iPlaybackEverySeconds);
        else if (!std::strcmp(argv[i], "--soak-mail-port"))
            next(options.soak.iMailPort);
        else if (!std::strcmp(argv[i], "--soak-mail-every"))
            next(options.soak.iMailEverySeconds);
        else if (!std::strcmp(argv[i], "--menu") && i + 1 < argc)
            options.strMenu = QString::fromLocal8Bit(argv[++i]);
        else if (!std::strcmp(argv[i], "--popup") && i + 1 < argc)
            options.strPopup = QString::fromLatin1(argv[++i]);
        else if (!std::strcmp(argv[i], "--config-page") && i + 1 < argc)
            options.lstConfigPages = QString::fromLocal8Bit(argv[++i]).split(',', Qt::SkipEmptyParts);
        else if (!std::strcmp(argv[i], "--at") && i + 1 < argc &&
                 QTime::fromString(QString::fromLatin1(argv[i + 1]), "hh:mm:ss").isValid())
            options.atTime = QTime::fromString(QString::fromLatin1(argv[++i]), "hh:mm:ss");
        else
        {
            std::fprintf(
                stderr,
                "usage: %s [--user NAME] [--password PW] [--demo] [--shot FILE --after S] "
                "[--quit-after S] [--close-at-show] [--page "
                "controlpanel|logs|alarms|eventsearch|playback|emap|tvwall|decoders|screens|import|devices|"
                "nvr|sms] [--menu TEXT] [--wall show|join|scene] "
                "[--world FILE] [--again S] [--cameras N] [--sync] [--at HH:MM:SS] [--xwd] "
                "[--dialog addgroup|adddvr|options|login] [--snapshot] [--live-view N] "
                "[--device-config NAME --config-page LIST [--set-device-name NAME] [--upgrade-file FILE] "
                "[--popup CHILD] --shot FILE] "
                "[--camera-config NAME --config-page LIST --shot FILE] "
                "[--nvr-config NAME --config-page LIST --shot FILE] "
                "[--soak MINUTES [--soak-alarm-rate N] [--soak-burst-every S] [--soak-fault-every S] "
                "[--soak-config-every S] [--soak-wall-every S] [--soak-playback-every S] "
                "[--soak-mail-port PORT [--soak-mail-every S]]]\n",
                argv[0]);
            return 2;
        }
    }
    if (!options.strWorld.isEmpty())
    {
        std::string strError;
        if (!QuadrelSim::LoadWorldFile(options.strWorld.toStdString(), &strError))
        {
            std::fprintf(stderr, "%s: %s\n", argv[0], strError.c_str());
            return 2;
        }
        WorldFile() = QFileInfo(options.strWorld).absoluteFilePath();
    }
    if (options.bDemo)
        WriteDemoRestoreFile();
    UseXShots() = options.bXwd;
    PopupTarget() = options.strPopup;

    VexmiraHooks hooks;
    hooks.onDialog = [&options](QDialog* pDialog)
    {
        if (IsAskedDialog(options.strDialog, pDialog) && options.strDialog == "login")
            ShootDialog(pDialog, options.strShot);
        else if (auto* pLogin = qobject_cast<CUserLoginDialog*>(pDialog))
        {
            const auto answer = [pLogin, &options]
            {
                DriverFillLogin(pLogin, options.strUser, options.strPassword);
                DriverSubmitLogin(pLogin);
            };
            // The start-up benchmark times the login window up to its first paint: answer only then.
            if (StartupMarksWanted())
                OnFirstPaint(pLogin, answer);
            else
                answer();
        }
        else if (qobject_cast<ChaseDialog*>(pDialog) != nullptr)
            DriverSay("wait: " + pDialog->windowTitle()); // ends with its job
        else if (pDialog->inherits("CProgress"))
            DriverSay("wait: progress"); // a search's, closes when its rows are in
        else if (qobject_cast<CAlarmPreviewWnd*>(pDialog) != nullptr)
            DriverSay("alarm preview"); // stays open: it is what the alarms page shows
        else if (IsAskedDialog(options.strDialog, pDialog))
            ShootDialog(pDialog, options.strShot);
        else if (!options.strPopup.isEmpty() && pDialog->parentWidget() != nullptr &&
                 pDialog->parentWidget()->window()->inherits("CDeviceConfig"))
            ShootSubDialog(pDialog, options.strShot);
        else if (!options.strDeviceConfig.isEmpty() && pDialog->inherits("CDeviceConfig"))
            ShootConfigPages(pDialog, options.lstConfigPages, options.strShot); // stays open until shot
        else if (options.soak.iMinutes > 0 &&
                 (pDialog->inherits("CDeviceConfig") || pDialog->inherits("CNVRConfig")))
            CSoakDay::PlayConfigDialog(pDialog);
        else if (!options.strNVRConfig.isEmpty() && pDialog->inherits("CNVRConfig"))
            ShootConfigPages(pDialog, options.lstConfigPages, options.strShot);
        else
            DriverReportAndClose(pDialog);
    };
    hooks.onSplashMessage = [](const QString& strText) { DriverSay("splash: " + strText); };
    hooks.onLoggedIn = [&options]
    {
        DriverSay("logged in");
        if (options.soak.iMinutes > 0)
        {
            // The soak's site has the demo's NVRs and wall beside its own devices.
            AddDemoServers();
            SeedWallDemo();
        }
        if (options.bDemo)
        {
            AddDemoSite();
            AddDemoServers();
            // Before the main window makes the library's pages, which read the database once.
            SeedWallDemo();
        }
    };
    hooks.onMainWindowShown = [&options](QWidget* pWindow)
    {
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - s_start);
        DriverSay(QStringLiteral("main window shown %1").arg(ms.count()));
        std::string strMissing;
        DriverSay(Vexmira::CSingleton<CWalluxBridge>::GetInstance()->IsLoaded(&strMissing)
                      ? QStringLiteral("wallux: loaded")
                      : QStringLiteral("wallux: missing ") + QString::fromStdString(strMissing));
        // What each window of the first live view shows, once restored previews have started.
        QTimer::singleShot(4000, pWindow,
                           []
                           {
                               CMainViewMulit* pView =
                                   Vexmira::CSingleton<CMainViewContainer>::GetInstance()->GetMainView(2);
                               if (pView == nullptr)
                                   return;
                               const QList<CPreviewPlayWnd*>& windows = pView->GetPlayWndList();
                               for (int i = 0; i < windows.size(); ++i)
                                   if (windows[i]->IsPreviewing())
                                       DriverSay(QStringLiteral("live: %1 %2")
                                                     .arg(i)
                                                     .arg(windows[i]->PreviewSurface()->Caption()));
                           });
        // Restored pages come in through posted events.
        QTimer::singleShot(500, pWindow,
                           []
                           {
                               for (const QPointer<CBaseFrame>& pPage :
                                    Vexmira::CSingleton<CPageMgr>::GetInstance()->GetPages())
                               {
                                   if (!pPage.isNull() && pPage->isVisible())
                                       DriverSay(
                                           QStringLiteral("page visible: %1").arg(pPage->GetPageType()));
                               }
                           });
        if (options.bDemo)
        {
            // Without a page asked for, the demo shows its live cameras in front, whatever page an earlier
            // run left in front.
            const bool bFrontMainView = options.iPage == -1;
            QTimer::singleShot(300, pWindow,
                               [bFrontMainView]
                               {
                                   if (bFrontMainView)
                                       Vexmira::CSingleton<CPageMgr>::GetInstance()->OpenPage(
                                           PageType::MainView);
                                   PreviewDemoGroup();
                               });
            if (options.bSnapshot)
                QTimer::singleShot(4000, pWindow, [] { DemoSnapshot(); });
        }
        constexpr int kPageOpenMs = 600;
        const bool bShot = !options.strShot.isEmpty() && options.strDialog.isEmpty() &&
                           options.strDeviceConfig.isEmpty() && options.strCameraConfig.isEmpty() &&
                           options.strNVRConfig.isEmpty();
        if (options.iPage != -1)
        {
            const int iPage = options.iPage;
            const bool bDemo = options.bDemo;
            // Timed from the page's opening, after what the page reports: a slow opening on a busy
            // machine would otherwise put an empty page in the shot.
            const int iShotMs = bShot ? std::max(options.iShotAfter * 1000 - kPageOpenMs, 900) : -1;
            QTimer::singleShot(
                kPageOpenMs, pWindow,
                [iPage, bDemo, pWindow, options, iShotMs]
                {
                    if (bDemo && iPage == PageType::Emap)
                        AddDemoMaps();
                    Vexmira::CSingleton<CPageMgr>::GetInstance()->OpenPage(iPage);
                    DriverSay(QStringLiteral("page opened: %1").arg(iPage));
                    auto* pMain = qobject_cast<CMainWindow*>(pWindow);
                    if (bDemo && iPage == PageType::AlarmEvent && pMain != nullptr)
                        RaiseDemoAlarms(pMain);
                    if (bDemo && iPage == PageType::EventSearch)
                        DemoEventSearch();
                    if (bDemo && iPage == PageType::Emap)
                        DemoEmap();
                    if (bDemo && iPage == PageType::Playback)
                        DemoPlayback(options);
                    if (iPage == PageType::TVWall)
                        WhenWallPageReady(
                            pWindow, true, [](CBaseFrame*) { SayWallPage(); }, [] { SayWallPage(); });
                    if (bDemo && iPage == PageType::TVWall && !options.strWallStep.isEmpty())
                    {
                        FillScreenForWall(pWindow);
                        // Shortly before the shot, so that what the step shows is still
                        // there: the refusal's notice goes after 3 s, a scene switch
                        // settles in 1 s.
                        const QString strStep = options.strWallStep;
                        const int iLeadMs = strStep == QLatin1String("scene") ? 4000 : 1500;
                        QTimer::singleShot(std::max(100, iShotMs - iLeadMs), pWindow,
                                           [pWindow, strStep] { DemoWallStep(pWindow, strStep, true); });
                    }
                    if (iPage == PageType::DecoderManagement)
                        QTimer::singleShot(500, pWindow, [] { SayDecoderPage(); });
                    if (iPage == PageType::ScreenManagement)
                        QTimer::singleShot(500, pWindow, [] { SayScreensPage(); });
                    if (!options.strDialog.isEmpty())
                        OpenAskedDialog(options.strDialog);
                    if (iShotMs >= 0)
                    {
                        QPointer<QWidget> guard(pWindow);
                        QTimer::singleShot(
                            iShotMs, pWindow,
                            [guard, strShot = options.strShot, iAgainMs = options.iAgain * 1000]
                            { ShootWhenReady(guard, strShot, iAgainMs); });
                    }
                });
        }
        for (const auto& [pTarget, strDevice] : {std::make_pair(&kDeviceConfig, options.strDeviceConfig),
                                                 std::make_pair(&kNVRConfig, options.strNVRConfig)})
        {
            if (strDevice.isEmpty())
                continue;
            const ConfigTarget target = *pTarget;
            const QString strName = strDevice;
            QTimer::singleShot(kPageOpenMs, pWindow,
                               [target, strName]
                               {
                                   Vexmira::CSingleton<CPageMgr>::GetInstance()->OpenPage(target.iPage);
                                   // The page lists its rows once it shows.
                                   QTimer::singleShot(500, qApp,
                                                      [target, strName] { PressConfig(target, strName); });
                               });
        }
        if (!options.strCameraConfig.isEmpty())
        {
            const QString strCamera = options.strCameraConfig;
            const QStringList lstPages = options.lstConfigPages;
            const QString strShot = options.strShot;
            QPointer<QWidget> guard(pWindow);
            QTimer::singleShot(kPageOpenMs, pWindow,
                               [guard, strCamera, lstPages, strShot]
                               {
                                   if (!guard.isNull())
                                       OpenCameraConfig(guard.data(), strCamera, lstPages, strShot);
                               });
        }
        if (bShot && options.iPage == -1)
        {
            QPointer<QWidget> guard(pWindow);
            const QString strShot = options.strShot;
            const int iShotMs = options.iShotAfter * 1000;
            const int iAgainMs = options.iAgain * 1000;
            QTimer::singleShot(iShotMs, pWindow,
                               [guard, strShot, iAgainMs] { ShootWhenReady(guard, strShot, iAgainMs); });
        }
        if (!options.strMenu.isEmpty())
        {
            // Opened once the page asked for is in front, before the shot.
            const QString strMenu = options.strMenu;
            QPointer<QWidget> guard(pWindow);
            QTimer::singleShot(
                kPageOpenMs + 200, pWindow,
                [guard, strMenu]
                {
                    auto* pBar = guard.isNull() ? nullptr : guard->findChild<QMenuBar*>("pMenuBar");
                    for (QAction* pAction : pBar != nullptr ? pBar->actions() : QList<QAction*>())
                        if (pAction->text().remove('&') == strMenu)
                            pBar->setActiveAction(pAction);
                });
        }
        if (options.iLiveView > 0)
        {
            const int iCameras = options.iLiveView;
            QTimer::singleShot(300, pWindow, [iCameras] { PreviewLargeGroup(iCameras); });
        }
        if (auto* pMain = qobject_cast<CMainWindow*>(pWindow); pMain != nullptr && options.soak.iMinutes > 0)
        {
            CSoakDay::Options soak = options.soak;
            soak.pressDeviceConfig = [](const QString& strDevice) { PressConfig(kDeviceConfig, strDevice); };
            soak.pressNVRConfig = [](const QString& strNVR) { PressConfig(kNVRConfig, strNVR); };
            soak.playbackRound = [pMain](qint64 iRound)
            {
                Vexmira::CSingleton<CPageMgr>::GetInstance()->OpenPage(PageType::Playback);
                if (iRound == 0)
                {
                    // Four cameras in step from 10:00 yesterday, once the page shows.
                    DriverOptions playback;
                    playback.iCameras = 4;
                    playback.bSync = true;
                    playback.atTime = QTime(10, 0);
                    QTimer::singleShot(600, pMain, [playback] { DemoPlayback(playback); });
                    return;
                }
                auto* pPage = qobject_cast<CPlayBackWidget*>(
                    Vexmira::CSingleton<CPageMgr>::GetInstance()->FindPage(PageType::Playback));
                if (pPage == nullptr)
                    return;
                // Another time of yesterday each round, as a click on the time line.
                const int iHour = static_cast<int>(10 + iRound % 12);
                const int iMinute = static_cast<int>(iRound * 7 % 60);
                pPage->OnStartPlayback(0, QuadrelSim::WorldLocalTime(-1, iHour, iMinute, 0));
                DriverSay(
                    QStringLiteral("soak: playback seek %1:%2").arg(iHour).arg(iMinute, 2, 10, QChar('0')));
            };
            soak.switchWallScene = [pMain](const QString& strScene)
            {
                Vexmira::CSingleton<CPageMgr>::GetInstance()->OpenPage(PageType::TVWall);
                DemoWallStep(pMain, "scene:" + strScene, false);
            };
            QTimer::singleShot(1000, pMain, [pMain, soak] { (new CSoakDay(pMain, soak))->Start(); });
        }
        if (options.iQuitAfter >= 0)
            QTimer::singleShot(options.iQuitAfter * 1000 * DriverTimeFactor(), pWindow,
                               [bMemory = options.iLiveView > 0]
                               {
                                   if (bMemory)
                                       SayMemory();
                                   std::raise(SIGTERM);
                               });
        if (auto* pMain = qobject_cast<CMainWindow*>(pWindow); pMain != nullptr && options.bCloseAtShow)
        {
            // As when the close comes in while the first show still handles events.
            pMain->OnCloseWindow();
            QCoreApplication::processEvents();
        }
    };
    return VexmiraMain(argc, argv, &hooks);
}
