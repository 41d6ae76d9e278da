/*
 * Sets up one decoder and one 2 x 3 screen in the program's own managers, then photographs the
 * dialogs that add a screen, edit it and change a decoder output. The managers are shared
 * singletons, so the order counts: decoder and screen are registered first, the shared tree models
 * are rebuilt from them, and only then are the dialogs opened. The wall editor binds real cells to
 * real outputs before its picture. Messages for the operator go to the error output until the
 * observer is removed at the end.
 */
#include "WallMgmtShots.h"

#include "WallShotsWorld.h"

#include "DataProcess/FixedText.h"
#include "Public/CSingleton.h"
#include "module/CWallRights.h"
#include "module/DecoderMgr/CDecoderMgr.h"
#include "module/ScreenMgr/CScreenBackGroundMgr.h"
#include "module/ScreenMgr/CWallModelMgr.h"
#include "module/TvwallCtrl/CTvwallCtrlCenter.h"
#include "ui/CWallModels.h"
#include "ui/TvWall/AddScreenDlg.h"
#include "ui/TvWall/CInfoPopup.h"
#include "ui/TvWall/CScreenCfgDlg.h"
#include "ui/TvWall/CTVWallDecOut.h"
#include "ui/TvWall/TreeView.h"
#include "ui/TvWall/TvwallScene.h"
#include "ui/TvWall/ui_AddScreenDlg.h"
#include "ui/TvWall/ui_CScreenCfgDlg.h"
#include "ui/TvwallGroupModelEx.h"

#include <QApplication>
#include <QPixmap>

#include <cstdio>

using namespace Wallux;

namespace
{

template <typename T> T& Get()
{
    return *Vexmira::CSingleton<T>::GetInstance();
}

// The widget is left visible; the callers' dialogs go when their blocks end.
bool SaveMgmtShot(QWidget* pWidget, const QString& strOut, const char* pszName)
{
    pWidget->show();
    QApplication::processEvents();
    return SaveWallShot(pWidget->grab(), strOut, pszName);
}

// The shared trees again, now that the decoders of this part are held.
void RemakeModels()
{
    CWallModelMgr& models = Get<CWallModelMgr>();
    for (int iKey : {CWallModelMgr::DECODER_TREE_MODEL, CWallModelMgr::SCREEN_MODEL})
    {
        // Fetched before the key is released, as the pointer is needed for the delete.
        // Unregistering comes before deleting, so the manager never holds a pointer to a dead
        // model.
        QObject* pModel = models.GetModel(iKey);
        models.UnregisterModel(iKey);
        delete pModel;
    }
    CreateWallModels();
}

} // namespace

int ShootScreenMgmt(WallShotsWorld& world, const QString& strOut)
{
    int iFailures = 0;
    Get<CWallRights>().SetScreenManageRight(true);
    Get<CWallRights>().SetTVWallRight(true);
    SetInfoPopupObserver([](const QString& strText)
                         { std::fprintf(stderr, "vx_wall_shots: screens say: %s\n", qPrintable(strText)); });
    int iWorldId = -1;
    const int iDecoder = world.AddDecoder("Control decoder", "192.0.2.70", 701, &iWorldId, 701);
    const HDecoder hDecoder = Get<CDecoderMgr>().FindDecoderByLsh(iDecoder);
    // Two rows of three columns make six cells. The LSH is not set here; the code below reads it
    // after AddScreen, which is expected to fill it in.
    tagScreenBackGroundData screen;
    Vexmira::CopyFixedText(screen.BackgroundName, "Control room");
    screen.RowNum = 2;
    screen.ColumnNum = 3;
    // Tested from left to right: the screen is added only after the decoder has been pinned and
    // registered. If one step fails, the 3 returned stands for all three shots of this function.
    if (!hDecoder.TryPin() || !Get<CTvwallCtrlCenter>().AddDecoderRc(hDecoder) ||
        !Get<CTvwallCtrlCenter>().AddScreen(screen))
    {
        std::fprintf(stderr, "vx_wall_shots: no decoder or background for the screen shots\n");
        return 3;
    }
    RemakeModels();

    {
        // Declared before the dialog that gets its address, so it is destroyed after it.
        tagScreenBackGroundData rec;
        AddScreenDlg dialog(&rec, nullptr);
        dialog.SetMode(1);
        dialog.SetOkBtnText(QObject::tr("Add"));
        dialog.Form()->m_pEditName->setText("Lobby wall");
        dialog.Form()->m_plineEditRow->setText("2");
        dialog.Form()->m_plineEditColumn->setText("4");
        iFailures += !SaveMgmtShot(&dialog, strOut, "wallmgmt-add-screen");
    }

    {
        CScreenCfgDlg dialog(nullptr);
        // The editor works on the stored screen, so the size passed must be the one it was added
        // with.
        if (!dialog.InitScreen(screen.LSH, screen.RowNum, screen.ColumnNum))
        {
            std::fprintf(stderr, "vx_wall_shots: the wall editor would not open\n");
            ++iFailures;
        }
        else
        {
            std::vector<MONITORINFO_ID> vecIds;
            Get<CScreenBackGroundMgr>().GetMonitors(screen.LSH, vecIds);
            std::vector<CHandle<CDecOutput>> vecOutputs;
            hDecoder->GetOutputs(vecOutputs);
            // The first outputs on the first cells, as the operator would drag them.
            for (size_t i = 0; i < vecIds.size() && i < vecOutputs.size() && i < 3; ++i)
            {
                // Set by a failed binding for the message below. At most three cells are bound,
                // fewer if cells or outputs run out: six cells and two outputs give two bindings.
                // A cell that is not bound is reported but not counted, since the picture is still
                // taken.
                int iCode = 0;
                // The scene does not learn of the binding by this call, so the cell's name is
                // refreshed separately.
                if (Get<CTvwallCtrlCenter>().BindScreenCell(vecIds[i], hDecoder, vecOutputs[i], &iCode))
                    dialog.GetScene()->UpdateMonitorName(vecIds[i]);
                else
                    std::fprintf(stderr, "vx_wall_shots: cell %zu not bound (%d)\n", i, iCode);
            }
            // Opens all branches, so the picture shows the entries below the top level.
            dialog.Form()->treeView->expandAll();
            iFailures += !SaveMgmtShot(&dialog, strOut, "wallmgmt-screen-cfg");
            // Pairs with the successful InitScreen and is called while the dialog still exists.
            dialog.ReleaseScreen();
        }
    }

    {
        std::vector<CHandle<CDecOutput>> vecOutputs;
        hDecoder->GetOutputs(vecOutputs);
        CTVWallDecOut dialog(nullptr);
        dialog.SetTitle(QObject::tr("Modify Decoder Output Info"));
        dialog.SetOkBtnText(QObject::tr("Modify"));
        // The empty test comes first because front() on an empty vector is undefined.
        if (vecOutputs.empty() || !dialog.InitOutputInfo(hDecoder, vecOutputs.front()))
        {
            std::fprintf(stderr, "vx_wall_shots: the output dialog would not open\n");
            ++iFailures;
        }
        else
            iFailures += !SaveMgmtShot(&dialog, strOut, "wallmgmt-decoder-output");
    }
    // The observer is global, so it is removed again to keep later messages out of this function's
    // output.
    SetInfoPopupObserver({});
    return iFailures;
}
