/*
 * Plays an operator's session on the main wall page and photographs what it leads to: a joined big
 * screen, decoder status, PTZ control, picture shift, a refused join, scene dialogs and the logo
 * upload. One frame, one scene and one widget pool serve all the parts, so they depend on their
 * order. Pool places 0 to 3 hold the first wall, 4 the camera window and 5 to 8 the corridor
 * cells, each group at its own place in the scene. Operations that open modal dialogs are answered
 * by timers started beforehand. Ten pictures are taken when all goes well.
 */
#include "WallOpsShots.h"

#include "WallShotsWorld.h"

#include "Public/CSingleton.h"
#include "module/CallBack/CDeviceChannelCallBack.h"
#include "module/DecoderMgr/CDecoderMgr.h"
#include "module/MonitorInfo/CMonitorInfoMgr.h"
#include "module/ScreenMgr/CScreenBuilder.h"
#include "ui/CWallModels.h"
#include "ui/DisplayMainFrame.h"
#include "ui/Monitor/CMonitorWidgetMgr.h"
#include "ui/TvWall/CDecodeState.h"
#include "ui/TvWall/CInfoPopup.h"
#include "ui/TvWall/CPTZControlWnd.h"
#include "ui/TvWall/CScreenPicAdjust.h"
#include "ui/TvWall/CWarnDlg.h"
#include "ui/TvWall/TreeView.h"
#include "ui/TvWall/TvwallScene.h"
#include "ui/TvWall/TvwallSceneReal.h"
#include "ui/TvWall/TvwallSceneSelector.h"
#include "ui/TvwallSceneModelEx.h"
#include "ui/WalluxPaths.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <functional>

using namespace Wallux;

namespace
{

CMonitorWidgetMgr& Widgets()
{
    return *Vexmira::CSingleton<CMonitorWidgetMgr>::GetInstance();
}

// Runs the page's operation and photographs the modal dialog it opens, then closes it.
int ShootModal(const QString& strOut, const char* pszName, const std::function<void()>& fnOpen)
{
    // Set only by a saved picture, so an operation that opens no dialog and a picture that cannot
    // be written both give 1.
    bool bSaved = false;
    // Owned here, so that it cannot fire after an operation that opened nothing.
    QTimer timer;
    timer.setSingleShot(true);
    // Runs inside the modal loop of the dialog that fnOpen opened. Rejecting the dialog ends that
    // loop and lets fnOpen return.
    QObject::connect(&timer, &QTimer::timeout,
                     [&]
                     {
                         if (auto* pDialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                         {
                             QApplication::processEvents();
                             bSaved = SaveWallShot(pDialog->grab(), strOut, pszName);
                             pDialog->reject();
                         }
                     });
    // Must be started before fnOpen, which blocks for as long as its dialog is open.
    timer.start(0);
    fnOpen();
    if (!bSaved)
        std::fprintf(stderr, "vx_wall_shots: %s opened no dialog\n", pszName);
    return bSaved ? 0 : 1;
}

// The host's camera at a device address, as the program answers the library.
bool ShotStreamByDev(const char* pszAddress, uint16_t, uint8_t, tagStreamData* pStream)
{
    // Just the one camera address is known; port and channel are ignored, and a false result
    // leaves the stream data untouched.
    if (std::strcmp(pszAddress, "192.0.2.71") != 0)
        return false;
    pStream->LSH = 1;
    std::snprintf(pStream->Name, sizeof(pStream->Name), "Entrance camera");
    return true;
}

} // namespace

int ShootWallOps(WallShotsWorld& world, const QString& strOut)
{
    int iFailures = 0;
    // Set before the frame is built, so that the page starts with the world's folder.
    SetHostFolder(world.Folder());
    DisplayMainFrame frame;
    frame.resize(1100, 700);
    frame.OnGetBigScreenTimer();
    // ShootModal finds and grabs dialogs as Qt widgets, which a chooser drawn by the system would
    // not be.
    frame.SetNativeChoosers(false);
    frame.show();
    TvwallScene* pScene = frame.GetScene();
    // What the page tells the operator goes to the tool's error output.
    SetInfoPopupObserver([](const QString& strText)
                         { std::fprintf(stderr, "vx_wall_shots: page says: %s\n", qPrintable(strText)); });

    // ---- a 2 x 2 decoder big screen joined by the page, with a rove window on it ------------------------
    int iSpliceWorld = -1;
    const int iSplice = world.AddDecoder("Splice wall", "192.0.2.60", 701, &iSpliceWorld, 701);
    // Output numbers for the cells from left to right, top to bottom: 1 and 2 above 9 and 10.
    const int aiOutputs[] = {1, 2, 9, 10};
    std::vector<Monitor*> vecCells;
    // The pool must hold the places before GetPoolMonitor is asked for them.
    Widgets().EnsurePoolSize(4);
    for (int i = 0; i < 4; ++i)
    {
        WallShotsWorld::MonitorSetup setup;
        // The remainder gives the column and the quotient the row: i = 2 lands at x 0, y 240 and
        // takes output 9. The four cells fill a square of 480 by 480.
        setup.rect = QRect((i % 2) * 240, (i / 2) * 240, 240, 240);
        setup.name = QStringLiteral("Splice %1").arg(i + 1).toStdString();
        setup.decoderLsh = iSplice;
        setup.outputNo = aiOutputs[i];
        const MONITORINFO_ID id = world.BuildMonitor(setup);
        Monitor* pCell = nullptr;
        // Only cells that really got into the scene are kept, as these are the ones selected for
        // joining.
        if (Widgets().GetPoolMonitor(i, pCell) && pScene->AddMonitor(id, pCell))
            vecCells.push_back(pCell);
    }
    TvwallSceneSelector* pSelector = pScene->GetCanvas()->GetSelector();
    for (Monitor* pCell : vecCells)
        pSelector->Add(pCell);
    QTimer answer;
    answer.setSingleShot(true);
    // The join asks a question in a modal dialog and waits for it. This timer presses its OK
    // button; any other modal widget is left alone.
    QObject::connect(&answer, &QTimer::timeout,
                     []
                     {
                         if (auto* pQuestion = qobject_cast<CWarnDlg*>(QApplication::activeModalWidget()))
                             pQuestion->OkButton()->click();
                     });
    // Started before the join, because the call below does not return while the question is open.
    answer.start(0);
    frame.OnSigSelectRubberBand();
    std::vector<MONITORINFO_ID> vecScreens;
    // The join gives its result through the manager: a big screen now listed for this decoder
    // shows that it worked.
    Vexmira::CSingleton<CMonitorInfoMgr>::GetInstance()->GetDecoderScreens(iSplice, vecScreens);
    Monitor* pBig = vecScreens.empty() ? nullptr : Widgets().GetMonitorWidget(vecScreens.front());
    if (pBig == nullptr)
    {
        std::fprintf(stderr, "vx_wall_shots: the page joined no big screen\n");
        ++iFailures;
    }
    else
    {
        // A window 200 by 150 at 150, 110 reaches from 150 to 350 across and from 110 to 260 down,
        // so it crosses both inner borders at 240 and lies over all four cells.
        tagMonitorBuildInfo rove;
        rove.MonitorType = 4;
        rove.ParentId = vecScreens.front();
        rove.Param2 = 1;
        rove.Param3 = 1;
        rove.Param4 = iSplice;
        rove.Rect = QRect(150, 110, 200, 150);
        const MONITORINFO_ID roveId = Vexmira::CSingleton<CScreenBuilder>::GetInstance()->BuildMonitor(rove);
        if (Monitor* pRove = Widgets().GetMonitorWidget(roveId))
        {
            // Placed as a child of the big screen's widget and raised, so that it is drawn above
            // it.
            pScene->AddMonitor(roveId, pRove, pBig);
            pRove->raise();
        }
        // Clears the selection made for the join, so its marks are not in the picture.
        pScene->UnSelectAll();
        QApplication::processEvents();
        iFailures += !SaveWallShot(pScene->grab(QRect(0, 0, 500, 500)), strOut, "wallops-bigscreen");
    }

    // ---- the decoder status of a decoding output --------------------------------------------------------
    int iLobbyWorld = -1;
    const int iLobby = world.AddDecoder("Entrance decoder", "192.0.2.61", 28, &iLobbyWorld);
    // Camera first, then the decoding that refers to it by address; both are needed before the
    // status is asked for below.
    world.AddCamera("192.0.2.71", "Entrance", "Cam-pw-5");
    world.Decode(iLobby, 1, 1, 0, "192.0.2.71", "Cam-pw-5");
    const HDecoder hLobby = Vexmira::CSingleton<CDecoderMgr>::GetInstance()->FindDecoderByLsh(iLobby);
    {
        CDecodeState dialog(&frame);
        // The dialog is shown only if the decoder gave a status; otherwise the missing picture
        // counts as one failure.
        if (dialog.ShowDeviceStatus(hLobby, 0, 0, 0, 1))
        {
            dialog.show();
            QApplication::processEvents();
            iFailures += !SaveWallShot(dialog.grab(), strOut, "wallops-decode-state");
        }
        else
        {
            std::fprintf(stderr, "vx_wall_shots: the lobby decoder reported no status\n");
            ++iFailures;
        }
    }

    // ---- the PTZ panel on the window that decodes the entrance camera ------------------------------------
    {
        WallShotsWorld::MonitorSetup setup;
        // Starts at x 520, to the right of the 480 wide wall, so the two do not overlap.
        setup.rect = QRect(520, 0, 240, 240);
        setup.name = "Entrance";
        setup.decoderLsh = iLobby;
        setup.outputNo = 1;
        const MONITORINFO_ID id = world.BuildMonitor(setup);
        // Grows the pool by one: place 4 is the first after the four wall cells.
        Widgets().EnsurePoolSize(5);
        Monitor* pCell = nullptr;
        if (Widgets().GetPoolMonitor(4, pCell) && pScene->AddMonitor(id, pCell))
        {
            // The panel acts on the selected window, so the old selection is dropped and the first
            // sub-area chosen before the PTZ button is used.
            pCell->ClearSelection();
            pCell->SelectSubArea(0, true);
        }
        frame.OnBtnPtzClick();
        CPTZControlWnd* pPanel = frame.GetPtzPanel();
        // A visible panel is not enough: without a target it would not be controlling the camera
        // window.
        if (pPanel != nullptr && pPanel->isVisible() && pPanel->GetTarget() != nullptr)
        {
            QApplication::processEvents();
            iFailures += !SaveWallShot(pPanel->grab(), strOut, "wallops-ptz");
            // Pressed by object name to get the second picture with the switches changed; a button
            // that is not found is passed over.
            for (const char* pszSwitch : {"m_pBtnLight", "m_pBtnWiper", "m_pBtnMiddle"})
                if (auto* pButton = pPanel->findChild<QPushButton*>(pszSwitch))
                    pButton->click();
            QApplication::processEvents();
            iFailures += !SaveWallShot(pPanel->grab(), strOut, "wallops-ptz-switches");
            pPanel->hide();
        }
        else
        {
            std::fprintf(stderr, "vx_wall_shots: the page opened no PTZ panel\n");
            ++iFailures;
        }
        // The window with the camera it decodes and its state: the source the page keeps when it starts a
        // camera, here set as the page would.
        QDR_DECODE_DEVICE_PART device{};
        // The address has to equal the one ShotStreamByDev compares with, or the window would get
        // no camera name.
        std::snprintf(device.deviceAddress, sizeof(device.deviceAddress), "192.0.2.71");
        device.devicePort = 8000;
        device.channel = 1;
        // The source is handed over as raw bytes with its size, so the structure's layout must be
        // the one the reader expects.
        if (const auto pInfo = Vexmira::CSingleton<CMonitorInfoMgr>::GetInstance()->GetMonitorInfo(id))
            pInfo->SetDecodeSource(0, reinterpret_cast<const uint8_t*>(&device), sizeof(device));
        // Set before the state update, which is when the page can ask for the camera's name, and
        // taken away after the picture.
        Vexmira::CSingleton<CDeviceChannelCallBack>::GetInstance()->SetFindStreamByDevCallBack(
            &ShotStreamByDev);
        frame.UpdateOperateState(true);
        QApplication::processEvents();
        // The area from 500 to 780 holds the camera window, which spans 520 to 760, with a margin
        // around it.
        iFailures += !SaveWallShot(pScene->grab(QRect(500, 0, 280, 260)), strOut, "wallops-decoding");
        Vexmira::CSingleton<CDeviceChannelCallBack>::GetInstance()->SetFindStreamByDevCallBack(nullptr);
    }

    // ---- the picture shifted twice to the left ------------------------------------------------------------
    {
        CScreenPicAdjust dialog(&frame);
        dialog.show();
        for (int i = 0; i < 2; ++i)
        {
            QAbstractButton* pLeft = dialog.PadButton("m_pBtnLeft");
            // The pad button gets a press and a release as from a mouse, once per round, so two
            // rounds give two shifts. The global position is worked out from the button, as Qt's
            // event needs both.
            QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), pLeft->mapToGlobal(QPointF(5, 5)),
                              Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            // sendEvent delivers at once and does not take ownership, so an event on the stack is
            // right here.
            QApplication::sendEvent(pLeft, &press);
            // The left button is the one that changed, but no button is down any more, hence
            // NoButton as the state.
            QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), pLeft->mapToGlobal(QPointF(5, 5)),
                                Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(pLeft, &release);
        }
        QApplication::processEvents();
        iFailures += !SaveWallShot(dialog.grab(), strOut, "wallops-pic-adjust");
    }

    // ---- a band over a decoder that cannot join: the page says why --------------------------------------
    {
        int iCorridorWorld = -1;
        const int iCorridor = world.AddDecoder("Corridor decoder", "192.0.2.63", 28, &iCorridorWorld);
        const int aiCorridor[] = {1, 2, 9, 10};
        // Places 5 to 8 are used below, so nine are needed in all.
        Widgets().EnsurePoolSize(9);
        // Empties the selector, so that the band holds the corridor cells and none from the first
        // wall.
        pSelector->Clear();
        for (int i = 0; i < 4; ++i)
        {
            WallShotsWorld::MonitorSetup setup;
            // Begins at x 780, past the camera window: i = 3 lands at x 930, y 150.
            setup.rect = QRect(780 + (i % 2) * 150, (i / 2) * 150, 150, 150);
            setup.name = QStringLiteral("Corridor %1").arg(i + 1).toStdString();
            setup.decoderLsh = iCorridor;
            setup.outputNo = aiCorridor[i];
            const MONITORINFO_ID id = world.BuildMonitor(setup);
            Monitor* pCell = nullptr;
            if (Widgets().GetPoolMonitor(5 + i, pCell) && pScene->AddMonitor(id, pCell))
                pSelector->Add(pCell);
        }
        frame.OnSigSelectRubberBand();
        QApplication::processEvents();
        // The whole screen is taken and not just the scene, so that a message in a window of its
        // own is in the picture too.
        iFailures +=
            !SaveWallShot(QGuiApplication::primaryScreen()->grabWindow(0), strOut, "wallops-join-refused");
        pScene->UnSelectAll();
    }

    // ---- the scene dialogs of a scene decoder ------------------------------------------------------------
    int iScenesWorld = -1;
    const int iScenes = world.AddDecoder("Control room", "192.0.2.62", 706, &iScenesWorld, 706);
    const HDecoder hScenes = Vexmira::CSingleton<CDecoderMgr>::GetInstance()->FindDecoderByLsh(iScenes);
    if (TvwallSceneModelEx* pModel = SceneTreeModel())
    {
        // The decoder is put into the tree model here, because its row is looked up straight
        // after.
        pModel->AddDecoder(hScenes);
        auto* pTree = frame.findChild<TreeView*>(QStringLiteral("m_pGroupTree2"));
        const QModelIndex decoder = pModel->index(pModel->FindDecoderRow(hScenes), 0);
        // The scenes are rows below the decoder's row. Without the tree or without a scene neither
        // dialog can be opened, and both shots count as failed.
        if (pTree != nullptr && pModel->rowCount(decoder) > 0)
        {
            // Renaming and copying work on the current scene, so the decoder's first one is made
            // current.
            pTree->setCurrentIndex(pModel->index(0, 0, decoder));
            iFailures += ShootModal(strOut, "wallops-scene-rename", [&frame] { frame.RenameCurrentScene(); });
            iFailures += ShootModal(strOut, "wallops-scene-copy", [&frame] { frame.CopyCurrentScene(); });
        }
        else
            iFailures += 2;
    }

    // ---- the logo upload of a decoding cell --------------------------------------------------------------
    if (!vecCells.empty())
    {
        // The upload is for the selected sub-area, so the first cell's is chosen before the
        // operation runs.
        vecCells.front()->ClearSelection();
        vecCells.front()->SelectSubArea(0, true);
        iFailures += ShootModal(strOut, "wallops-logo", [&frame] { frame.UploadLogo(); });
    }
    frame.close();
    // Removed because the observer is global and would otherwise stay set after this function.
    SetInfoPopupObserver({});
    return iFailures;
}
