/*
 * Stages pieces of the TV-wall page one after another, a wall scene driven by synthetic mouse
 * events, a row of three trees and a question dialog, and saves a picture of each. Each stage has
 * its own block, so its widgets are gone before the next stage builds its own. The monitor
 * registry, the device managers and the rights are singletons, so what a stage puts into them
 * outlasts its block. The small functions ahead of the entry point stand in for the host program
 * and describe two groups of two cameras.
 */
#include "WallPageShots.h"

#include "WallShotsWorld.h"

#include "Public/CSingleton.h"
#include "module/CWallRights.h"
#include "module/CallBack/CGroupStreamCallBack.h"
#include "module/DecoderMgr/CDecoderMgr.h"
#include "module/MatrixMgr/CMatrixMgr.h"
#include "ui/CTvwallStreamModelEx.h"
#include "ui/Monitor/CMonitorWidgetMgr.h"
#include "ui/Monitor/Monitor.h"
#include "ui/TvWall/CWarnDlg.h"
#include "ui/TvWall/TreeView.h"
#include "ui/TvWall/TvwallScene.h"
#include "ui/TvWall/TvwallSceneReal.h"
#include "ui/TvwallGroupModelEx.h"
#include "ui/TvwallSceneModelEx.h"

#include <quadrel/SimControl.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>
#include <cstring>

using namespace Wallux;

namespace
{

// The point is in the target's own coordinates. sendEvent delivers at once, so the widget has
// handled the event when this returns.
void Mouse(QWidget* pTarget, QEvent::Type type, const QPoint& pt)
{
    // The buttons argument is the state after the event: a release reports none held, while a move
    // reports the left button held and so counts as a drag.
    QMouseEvent event(type, QPointF(pt), pTarget->mapToGlobal(QPointF(pt)), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pTarget, &event);
}

// The host's camera groups as the tree asks for them.
int32_t ShotGroups(tagGroupData* pGroups, int32_t iCapacity)
{
    // The answer is 2 even for a null or short buffer, so a caller can learn the count before it
    // provides room.
    const char* const names[] = {"Lobby", "Yard"};
    for (int i = 0; pGroups != nullptr && i < iCapacity && i < 2; ++i)
    {
        pGroups[i].LSH = i + 1;
        std::strncpy(pGroups[i].Name, names[i], sizeof(pGroups[i].Name) - 1);
    }
    return 2;
}

// Takes stream numbers 1 to 4, which the callers guarantee; 0 would index before the names. Stream
// 3, for example, becomes "Gate" in group 2 with channel 103.
void ShotCamera(int iStream, tagStreamData* pStream)
{
    const char* const names[] = {"Entrance", "Reception", "Gate", "Loading bay"};
    pStream->LSH = iStream;
    pStream->GroupLSH = iStream <= 2 ? 1 : 2;
    pStream->ChannelLSH = 100 + iStream;
    std::strncpy(pStream->Name, names[(iStream - 1) % 4], sizeof(pStream->Name) - 1);
}

// An unknown group gives -1, which a caller can tell from a count. Both outputs are optional, and
// the count of 2 does not shrink with the capacity.
int32_t ShotFindGroup(int32_t iGroup, tagGroupData* pGroup, tagStreamData* pStreams, int32_t iCapacity)
{
    if (iGroup != 1 && iGroup != 2)
        return -1;
    if (pGroup != nullptr)
    {
        pGroup->LSH = iGroup;
        std::strncpy(pGroup->Name, iGroup == 1 ? "Lobby" : "Yard", sizeof(pGroup->Name) - 1);
    }
    // Group 1 owns streams 1 and 2, group 2 owns 3 and 4: for group 2 and i = 1 the number is (2 -
    // 1) * 2 + 1 + 1 = 4.
    for (int i = 0; pStreams != nullptr && i < iCapacity && i < 2; ++i)
        ShotCamera((iGroup - 1) * 2 + i + 1, &pStreams[i]);
    return 2;
}

// The reverse lookup, from a stream to its group. Both pointers must be valid once the number is
// in range, and of the group only the key is filled in.
bool ShotFindGroupAndStream(int32_t iStream, tagGroupData* pGroup, tagStreamData* pStream)
{
    if (iStream < 1 || iStream > 4)
        return false;
    ShotCamera(iStream, pStream);
    // Reads the key ShotCamera has just stored, so it has to follow that call.
    pGroup->LSH = pStream->GroupLSH;
    return true;
}

} // namespace

int ShootWallPage(WallShotsWorld& world, const QString& strOut)
{
    int iFailures = 0;
    CMonitorWidgetMgr& registry = *Vexmira::CSingleton<CMonitorWidgetMgr>::GetInstance();

    // ---- the scene: a band drawn over a 2 x 2 wall whose top-left cell is current ----------------------
    {
        TvwallScene scene;
        scene.resize(640, 520);
        // The loop asks the pool for monitors 0 to 3, so four must exist first.
        registry.EnsurePoolSize(4);
        for (int i = 0; i < 4; ++i)
        {
            WallShotsWorld::MonitorSetup setup;
            // Cells run row by row: i = 3 lands at (240, 240) and is named "2-2".
            setup.rect = QRect((i % 2) * 240, (i / 2) * 240, 240, 240);
            setup.name = QStringLiteral("%1-%2").arg(i / 2 + 1).arg(i % 2 + 1).toStdString();
            const MONITORINFO_ID id = world.BuildMonitor(setup);
            Monitor* pCell = nullptr;
            // A cell the pool cannot supply is left out of the scene; the shot is still taken.
            if (registry.GetPoolMonitor(i, pCell))
                scene.AddMonitor(id, pCell);
        }
        scene.SetOperateMode(1, false);
        scene.show();
        QApplication::processEvents();
        QWidget* pCanvas = scene.GetCanvas();
        // Against the cell rectangles above, the drag starts in the middle of the top-left cell
        // and ends inside the bottom-right one, so the band reaches all four.
        Mouse(pCanvas, QEvent::MouseButtonPress, QPoint(120, 120));
        Mouse(pCanvas, QEvent::MouseMove, QPoint(400, 400));
        Mouse(pCanvas, QEvent::MouseButtonRelease, QPoint(400, 400));
        // A second band on its way, as the operator sees it.
        Mouse(pCanvas, QEvent::MouseButtonPress, QPoint(60, 300));
        Mouse(pCanvas, QEvent::MouseMove, QPoint(520, 500));
        QApplication::processEvents();
        // Grabbed before the button is released, because the band is wanted while it is still
        // being drawn. A failed save adds one and the remaining shots go on.
        iFailures += !SaveWallShot(scene.grab(), strOut, "wallpage-select");
        Mouse(pCanvas, QEvent::MouseButtonRelease, QPoint(520, 500));
        // The monitors came from the registry's pool and were not made here, so the scene is
        // emptied while it still exists.
        scene.ClearScene();
    }

    // ---- the three trees ----------------------------------------------------------------------------------
    {
        // The callbacks are in place before the camera model is filled below, so that its groups
        // can be asked for.
        CGroupStreamCallBack& host = *Vexmira::CSingleton<CGroupStreamCallBack>::GetInstance();
        host.SetGetAllGroupsCallBack(&ShotGroups);
        host.SetFindGroupCallBack(&ShotFindGroup);
        host.SetFindGroupAndStreamCallBack(&ShotFindGroupAndStream);
        // A decoder that keeps its scenes on the device.
        QuadrelSim::DeviceSetup setup;
        setup.kind = QuadrelSim::DeviceKind::Decoder;
        setup.name = "Video wall";
        setup.address = "192.0.2.48";
        setup.deviceType = 706;
        setup.users = {{"admin", "Wall-Shots-1"}};
        // The simulated device comes first; the record below repeats its address and account so
        // that the login can find it.
        QuadrelSim::AddDevice(setup);
        tagDecoderData rec;
        std::strncpy(rec.Name, "Video wall", sizeof(rec.Name) - 1);
        std::strncpy(rec.Address, "192.0.2.48", sizeof(rec.Address) - 1);
        std::strncpy(rec.UserName, "admin", sizeof(rec.UserName) - 1);
        std::strncpy(rec.UserPwd, "Wall-Shots-1", sizeof(rec.UserPwd) - 1);
        rec.Port = 8000;
        rec.SubSysType = 706;
        // If the decoder was not added, the pin is empty, the login is skipped and the trees are
        // photographed without it.
        if (const auto pScenes =
                Vexmira::CSingleton<CDecoderMgr>::GetInstance()->AddDecoder(rec, true).TryPin())
            pScenes->Login();
        // The device's scenes are read under the operator's wall right.
        Vexmira::CSingleton<CWallRights>::GetInstance()->SetTVWallRight(true);
        CMatrixMgr& matrices = *Vexmira::CSingleton<CMatrixMgr>::GetInstance();
        matrices.Load();
        tagMatrixData matrix;
        std::strncpy(matrix.MatrixName, "Wall matrix", sizeof(matrix.MatrixName) - 1);
        std::strncpy(matrix.DeviceIP, "192.0.2.49", sizeof(matrix.DeviceIP) - 1);
        std::strncpy(matrix.UserName, "admin", sizeof(matrix.UserName) - 1);
        std::strncpy(matrix.UserPwd, "Wall-Shots-1", sizeof(matrix.UserPwd) - 1);
        CHandle<CMatrixDev> hMatrix;
        matrices.AddMatrix(matrix, hMatrix);

        TvwallGroupModelEx decoders;
        CTvwallStreamModelEx cameras;
        cameras.Fill();
        // An empty handle means the matrix was not added; the lookup then gets -1 instead of a key
        // read through that handle.
        cameras.AddMatrixBigScreenItem(
            0, cameras.FindMatrixGroupRow(hMatrix.IsEmpty() ? -1 : hMatrix->GetKey()), "Screen(1)");
        cameras.SetStreamOnline(1, 0, true);
        cameras.SetStreamOnline(1, 1, true);
        std::vector<int> vecGroups{1};
        std::vector<int> vecRows{1};
        QModelIndex playing;
        cameras.MarkPlayingStreams(vecGroups, vecRows, playing);
        TvwallSceneModelEx scenes;

        // Declared after the three models, so it is destroyed before them and no tree outlives the
        // model it shows.
        QWidget panel;
        panel.setObjectName(QStringLiteral("wallpageTrees"));
        // The object name limits the white background to the panel itself; a bare rule would
        // spread to the labels and trees inside it.
        panel.setStyleSheet(QStringLiteral("QWidget#wallpageTrees { background-color: white; }"));
        auto* pLayout = new QHBoxLayout(&panel);
        const std::pair<QAbstractItemModel*, const char*> trees[] = {
            {&cameras, "Cameras and matrices"}, {&decoders, "Decoders"}, {&scenes, "Scenes"}};
        for (const auto& [pModel, pszTitle] : trees)
        {
            auto* pColumn = new QVBoxLayout();
            pColumn->addWidget(new QLabel(QString::fromLatin1(pszTitle)));
            auto* pTree = new TreeView(&panel);
            pTree->setModel(pModel);
            pTree->SetBranchFlag(1);
            // Expanding works on the rows the view has now, so it must follow setModel.
            pTree->expandAll();
            pTree->setMinimumSize(210, 300);
            // A row chosen in each: the camera, decoder or scene an operator works on stays readable.
            QModelIndex chosen = pModel->index(0, 0);
            // Prefers the first child of the first row, or that row when it has none. In an empty
            // model the index is invalid, rowCount then counts the top level as 0, and no row is
            // chosen.
            if (pModel->rowCount(chosen) > 0)
                chosen = pModel->index(0, 0, chosen);
            pTree->setCurrentIndex(chosen);
            pColumn->addWidget(pTree);
            pLayout->addLayout(pColumn);
        }
        panel.show();
        QApplication::processEvents();
        iFailures += !SaveWallShot(panel.grab(), strOut, "wallpage-trees");
        // The host object outlives this block, so the callbacks are taken out again and later
        // shots do not get these sample cameras.
        host.SetGetAllGroupsCallBack(nullptr);
        host.SetFindGroupCallBack(nullptr);
        host.SetFindGroupAndStreamCallBack(nullptr);
    }

    // ---- the question box -------------------------------------------------------------------------------
    {
        // Never shown; it only serves as parent. Being declared first it is destroyed last, so it
        // does not try to delete the dialog, which lives on the stack.
        QWidget owner;
        owner.resize(400, 300);
        CWarnDlg dialog(&owner);
        dialog.SetMessage(QStringLiteral("Join Screen"), QStringLiteral("Do you want to join the screen?"));
        // show() returns at once, whereas exec() would wait here for somebody to answer the
        // question.
        dialog.show();
        QApplication::processEvents();
        iFailures += !SaveWallShot(dialog.grab(), strOut, "wallpage-question");
        dialog.hide();
    }
    return iFailures;
}
