// vx_wall_shots --out DIR: photographs the TV-wall library's monitor widgets over a simulated wall.
//   wall-monitors               2 x 3 normal monitors split 1/4/9/16, an alarm window, disabled windows,
//                               highlights 2 and 3
//   wall-bigscreen              a 2 x 2 big screen with its member names and a rove window on it
//   wall-menu                   the context menu of a decoding window
//   wall-output-<decoder>-<n>   what each shown output of the simulated decoders shows
//   wallpage-select             the TV-wall page's scene: a rubber band over a 2 x 2 wall, red and yellow
//                               marks
//   wallpage-trees              the camera and matrix tree, the decoder tree and the scene tree
//   wallpage-question           the library's question box
//   wallops-bigscreen           a 2 x 2 decoder big screen the page joined, a rove window on it
//   wallops-decode-state, wallops-pic-adjust, wallops-scene-rename, wallops-scene-copy, wallops-logo
//                               the dialogs of the monitor and scene menus
//   wallops-ptz                 the PTZ panel opened on the window that decodes a camera
//   wallops-ptz-switches        the same panel with the light, the wiper and automatic turning on
//   wallmgmt-add-decoder, wallmgmt-resolution, wallmgmt-online-devices
//                               the add decoder dialog, a matrix board's resolution dialog and the LAN
//                               discovery window
//   deccfg-701-<page>           the eight pages of a 701 decoder's configuration dialog
//   deccfg-201-status           the Status page of a card server's configuration dialog
//   deccfg-701-ddns, deccfg-701-ntp, deccfg-701-advanced, deccfg-701-user-add
//                               the library's own DDNS, NTP, advanced network and remote user dialogs
//   deccfg-701-log-progress, deccfg-701-log-rows, deccfg-701-other-upgrade
//                               a 701 decoder's log search (its progress, the rows found) and the Other
//                               page while a firmware upgrade runs
// vx_wall_shots --fit LANG [--out DIR]: the same in the language (en, pseudo: English lengthened by 30 %,
// or the suffix of the library's translation beside it, e.g. zh, fr), listing the texts the shown windows
// cut (shot, widget, class, text, needed and available pixels); fails when the list is not empty, ends
// with 77 when the language's translation is not there.

#include "DecoderConfigShots.h"
#include "DecoderMaintenanceShots.h"
#include "DecoderMgmtShots.h"
#include "WallMgmtShots.h"
#include "WallOpsShots.h"
#include "WallPageShots.h"
#include "WallShotsWorld.h"

#include "FitAudit/CFitAudit.h"
#include "FitAudit/CPseudoTranslator.h"
#include "Public/CSingleton.h"
#include "Resources/VxUiResources.h"
#include "module/DecoderMgr/CDecoder.h"
#include "module/DecoderMgr/CDecoderMgr.h"
#include "ui/CWalluxLanguage.h"
#include "ui/Monitor/CMonitorWidgetMgr.h"
#include "ui/Monitor/Monitor.h"
#include "ui/WalluxPaths.h"

#include <quadrel/SimControl.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QMenu>
#include <QPixmap>
#include <QTemporaryDir>

#include <cstdio>
#include <set>
#include <utility>

using namespace Wallux;

namespace
{

// One screen measures 240 scene units; the widgets show the scene at that size.
constexpr int SCREEN = 240;

CMonitorWidgetMgr& Registry()
{
    return *Vexmira::CSingleton<CMonitorWidgetMgr>::GetInstance();
}

QWidget* NewScene(int iWidth, int iHeight)
{
    auto* pScene = new QWidget();
    pScene->setAttribute(Qt::WA_DeleteOnClose);
    pScene->setObjectName("wallScene");
    pScene->setStyleSheet("QWidget#wallScene { background-color: rgb(32, 36, 42); }");
    pScene->resize(iWidth, iHeight);
    return pScene;
}

// A pool monitor placed in the scene for a normal monitor, as the wall frame places them.
Monitor* PlaceNormal(QWidget* pScene, int iPool, const MONITORINFO_ID& id)
{
    Monitor* pMonitor = nullptr;
    Registry().EnsurePoolSize(iPool + 1);
    Registry().GetPoolMonitor(iPool, pMonitor);
    Registry().RegisterNormalMonitor(id, pMonitor);
    pMonitor->SetParentIfChanged(pScene);
    pMonitor->SetMonitorInfo(id);
    pMonitor->SetVisibleIfChanged(true);
    return pMonitor;
}

constexpr int kSkipped = 77;

// The fit run's language; false when the library's translation of it is not beside the program.
bool InstallFitLanguage(const QString& strLanguage)
{
    if (strLanguage == QLatin1String("en"))
        return true;
    if (strLanguage == QLatin1String("pseudo"))
    {
        QCoreApplication::installTranslator(new CPseudoTranslator);
        return true;
    }
    const int iIndex = CWalluxLanguage::FindSuffix(strLanguage);
    if (iIndex < 0 || !QFile::exists(ApplicationFolder() + "translations/wallux_" + strLanguage + ".qm"))
        return false;
    CWalluxLanguage::SetLanguage(iIndex);
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    VxInitUiResources();
    QString strOut;
    QString strFit;
    const QStringList listArgs = app.arguments();
    for (int i = 1; i < listArgs.size(); ++i)
    {
        if (listArgs[i] == "--out" && i + 1 < listArgs.size())
            strOut = listArgs[++i];
        else if (listArgs[i] == "--fit" && i + 1 < listArgs.size())
            strFit = listArgs[++i];
    }
    QTemporaryDir scratch;
    if (strOut.isEmpty() && !strFit.isEmpty())
        strOut = scratch.path();
    if (strOut.isEmpty())
    {
        std::fprintf(stderr, "usage: vx_wall_shots --out DIR | --fit LANG [--out DIR]\n");
        return 2;
    }
    CFitAudit audit;
    if (!strFit.isEmpty())
    {
        if (!InstallFitLanguage(strFit))
        {
            std::printf("no translation of \"%s\" beside the library: skipped\n", qPrintable(strFit));
            return kSkipped;
        }
        CFitAudit::SetActive(&audit);
        // The host program's font: the texts are measured as they show in it.
        QFont::insertSubstitutions("Arial", {"Liberation Sans", "DejaVu Sans"});
        QApplication::setFont(QFont("Arial", 9));
    }
    if (!QDir().mkpath(strOut))
    {
        std::fprintf(stderr, "vx_wall_shots: cannot make %s\n", qPrintable(strOut));
        return 1;
    }

    int iFailures = 0;
    {
        WallShotsWorld world;
        if (!world.IsReady())
        {
            std::fprintf(stderr, "vx_wall_shots: %s\n", world.Error().c_str());
            return 1;
        }
        int iWorldA = -1;
        int iWorldB = -1;
        const int iDecoderA = world.AddDecoder("Hall decoder", "192.0.2.40", 0, &iWorldA);
        const int iDecoderB = world.AddDecoder("Lobby decoder", "192.0.2.41", 0, &iWorldB);
        world.AddCamera("192.0.2.21", "Yard camera", "Cam-1");
        world.AddCamera("192.0.2.22", "Gate camera", "Cam-2");

        // ---- 2 x 3 normal monitors ---------------------------------------------------------------------
        const struct
        {
            const char* name;
            int decoder, output, windows;
        } cells[] = {{"VGA01", iDecoderA, 1, 1},    {"VGA02", iDecoderA, 2, 4}, {"BNC01", iDecoderA, 9, 9},
                     {"HDMI01", iDecoderB, 25, 16}, {"VGA01", iDecoderB, 1, 4}, {"VGA02", iDecoderB, 2, 1}};
        QWidget* pScene = NewScene(3 * SCREEN + 40, 2 * SCREEN + 30);
        std::vector<Monitor*> vecMonitors;
        for (int i = 0; i < 6; ++i)
        {
            const QRect rect(10 + (i % 3) * (SCREEN + 10), 10 + (i / 3) * (SCREEN + 10), SCREEN, SCREEN);
            const MONITORINFO_ID id = world.BuildMonitor({.type = 1,
                                                          .rect = rect,
                                                          .name = cells[i].name,
                                                          .decoderLsh = cells[i].decoder,
                                                          .outputNo = cells[i].output,
                                                          .windows = cells[i].windows});
            Monitor* pMonitor = PlaceNormal(pScene, i, id);
            pMonitor->SetWindowCount(cells[i].windows);
            vecMonitors.push_back(pMonitor);
        }
        vecMonitors[1]->SetWindowMode(3, 2);
        for (int iWnd : {6, 7, 8})
            vecMonitors[2]->EnableSubArea(iWnd, false);
        vecMonitors[1]->SetHighlight(2);
        vecMonitors[1]->SelectSubArea(0, true);
        vecMonitors[4]->SetHighlight(3);
        pScene->show();
        app.processEvents();
        iFailures += !SaveWallShot(pScene->grab(), strOut, "wall-monitors");

        // ---- the context menu of a decoding window ------------------------------------------------------
        world.Decode(iDecoderA, 2, 4, 0, "192.0.2.21", "Cam-1");
        world.Decode(iDecoderA, 2, 4, 1, "192.0.2.22", "wrong");
        {
            const auto pInfo = Vexmira::CSingleton<CMonitorInfoMgr>::GetInstance()->GetMonitorInfo(
                vecMonitors[1]->GetMonitorId());
            if (pInfo)
            {
                pInfo->SetWndShowState(0, 1);
                pInfo->SetWndLoopFlag(0, true);
                pInfo->SetWndLoopState(0, 1);
            }
        }
        if (std::unique_ptr<QMenu> pMenu = vecMonitors[1]->BuildContextMenu(0))
        {
            pMenu->popup(pScene->mapToGlobal(QPoint(SCREEN + 60, 60)));
            app.processEvents();
            iFailures += !SaveWallShot(pMenu->grab(), strOut, "wall-menu");
        }
        else
        {
            std::fprintf(stderr, "vx_wall_shots: no menu on a decoding window\n");
            ++iFailures;
        }

        // ---- a 2 x 2 big screen with a rove window -------------------------------------------------------
        std::vector<MONITORINFO_ID> vecMembers;
        for (int i = 0; i < 4; ++i)
        {
            MONITORINFO_ID member =
                world.BuildMonitor({.type = 3,
                                    .rect = QRect((i % 2) * SCREEN, (i / 2) * SCREEN, SCREEN, SCREEN),
                                    .name = "Screen " + std::to_string(i + 1),
                                    .decoderLsh = iDecoderB,
                                    .outputNo = i + 1});
            member.type = 1;
            vecMembers.push_back(member);
        }
        const MONITORINFO_ID big = world.BuildMonitor({.type = 2,
                                                       .rect = QRect(10, 10, 2 * SCREEN, 2 * SCREEN),
                                                       .name = "Hall wall",
                                                       .decoderLsh = iDecoderB,
                                                       .outputNo = 1,
                                                       .rows = 2,
                                                       .columns = 2,
                                                       .children = vecMembers});
        const MONITORINFO_ID rove = world.BuildMonitor({.type = 4,
                                                        .rect = QRect(140, 50, 200, 150),
                                                        .name = "Rove 1",
                                                        .decoderLsh = iDecoderB,
                                                        .outputNo = 1});
        QWidget* pBigScene = NewScene(2 * SCREEN + 20, 2 * SCREEN + 20);
        Monitor* pBig = Registry().GetMonitorWidget(big);
        Monitor* pRove = Registry().GetMonitorWidget(rove);
        if (!pBig || !pRove)
        {
            std::fprintf(stderr, "vx_wall_shots: the registry made no big screen or rove window\n");
            return 1;
        }
        pBig->SetParentIfChanged(pBigScene);
        pBig->SetVisibleIfChanged(true);
        pRove->SetParentIfChanged(pBigScene);
        pRove->SetVisibleIfChanged(true);
        pRove->raise();
        pBigScene->show();
        app.processEvents();
        iFailures += !SaveWallShot(pBigScene->grab(), strOut, "wall-bigscreen");

        // ---- what the decoders' shown outputs show ------------------------------------------------------
        std::set<std::pair<int, int>> setShown;
        std::map<MONITORINFO_ID, Monitor*> mapWidgets;
        Registry().GetAllMonitorWidgets(mapWidgets);
        for (const auto& [id, pMonitor] : mapWidgets)
        {
            const auto pInfo = Vexmira::CSingleton<CMonitorInfoMgr>::GetInstance()->GetMonitorInfo(id);
            int iDecoder = -1;
            int iOutput = -1;
            if (pInfo && pInfo->GetDecoderLsh(&iDecoder) && pInfo->GetOutputNo(&iOutput) && iDecoder >= 0 &&
                iOutput >= 0)
                setShown.insert({iDecoder, iOutput});
        }
        for (const auto& [iDecoder, iOutput] : setShown)
        {
            const int iWorldId = iDecoder == iDecoderA ? iWorldA : iWorldB;
            const std::vector<uint8_t> png = QuadrelSim::RenderDecoderOutput(iWorldId, iOutput);
            QPixmap picture;
            if (png.empty() || !picture.loadFromData(png.data(), static_cast<uint>(png.size()), "PNG"))
                continue;
            iFailures +=
                !SaveWallShot(picture, strOut, QString("wall-output-%1-%2").arg(iDecoder).arg(iOutput));
        }
        Registry().ResetAll();
        Registry().ResetRoveMonitors();
        Registry().RemoveMonitorWidget(big);
        pScene->close();
        pBigScene->close();
        app.processEvents();
        iFailures += ShootWallPage(world, strOut);
        Registry().ResetAll();
        app.processEvents();
        iFailures += ShootWallOps(world, strOut);
        Registry().ResetAll();
        app.processEvents();
        iFailures += ShootDecoderMgmt(world, strOut);
        Registry().ResetAll();
        app.processEvents();
        iFailures += ShootScreenMgmt(world, strOut);
        Registry().ResetAll();
        app.processEvents();
        iFailures += ShootDecoderConfig(world, strOut);
        app.processEvents();
        iFailures += ShootDecoderMaintenance(world, strOut);
        app.processEvents();
        // The pool's monitors go as the wall page lets them go, before the world they show ends.
        Registry().ResetAll();
        Registry().ResetRoveMonitors();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    if (!strFit.isEmpty())
    {
        audit.Write(stdout);
        std::printf("%s: %d texts cut\n", qPrintable(strFit), static_cast<int>(audit.Findings().size()));
        // A state the shots could not reach is told above; the fit run answers for the texts alone.
        return audit.Findings().empty() ? 0 : 1;
    }
    return iFailures == 0 ? 0 : 1;
}
