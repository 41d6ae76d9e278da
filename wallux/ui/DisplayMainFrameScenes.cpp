// The TV-wall page's scenes of scene decoders: switch by double click, and the scene menu's copy,
// initialise and rename.
#include "DisplayMainFrame.h"

#include "ui_DisplayMainFrame.h"

#include "FrameSingletons.h"
#include "module/MonitorInfo/CMonitorInfoMgr.h"
#include "module/ScreenMgr/CScreenBackGroundMgr.h"
#include "module/ScreenMgr/CScreenBuilder.h"
#include "module/TvwallCtrl/BigScreenCtrl.h"
#include "module/TvwallCtrl/CTvwallCtrlCenter.h"
#include "ui/CWallModels.h"
#include "ui/DecoderScreenRead.h"
#include "ui/TvWall/CInfoPopup.h"
#include "ui/TvWall/CTvWallSceneCopy.h"
#include "ui/TvWall/LibrarySheet.h"
#include "ui/TvWall/TvwallScene.h"
#include "ui/TvWall/WallForms.h"
#include "ui/TvwallSceneModelEx.h"

#include "Public/CBaseDialog.h"
#include "Public/CRegExpValidator.h"
#include "Public/OffGuiThread.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QTimer>

namespace Wallux
{

// Resolves the tree's current row into its scene item, group item, decoder handle and numbers. It
// succeeds only for a row of kind 2 whose two casts hold and whose decoder can be pinned, so a
// caller that gets true may use Scene and Group at once. On false some fields may already be
// filled and must not be used.
bool DisplayMainFrame::CurrentScene(tagSceneTarget& out) const
{
    auto* pModel = qobject_cast<TvwallSceneModelEx*>(m_pUi->m_pGroupTree2->model());
    const QModelIndex index = m_pUi->m_pGroupTree2->currentIndex();
    int iKind = 0;
    if (pModel == nullptr || !pModel->GetItemKind(index, iKind) || iKind != 2)
        return false;
    out.Scene = dynamic_cast<CDecoderSceneItem*>(pModel->itemFromIndex(index));
    out.Group = dynamic_cast<CDecoderGroupItem*>(pModel->itemFromIndex(index.parent()));
    if (out.Scene == nullptr || out.Group == nullptr)
        return false;
    out.Model = pModel;
    out.Decoder = out.Group->GetDecoder();
    out.SceneNo = out.Scene->GetSceneNo();
    const auto pDecoder = out.Decoder.TryPin();
    // The pin lasts only for this call, so the target carries the handle and the number instead of
    // a pointer. The -1 goes together with a false result, so callers that check the result don't
    // work with it.
    out.DecoderLsh = pDecoder ? pDecoder->CopyDecoderData().LSH : -1;
    return static_cast<bool>(pDecoder);
}

// Removes from the wall the monitors that belong to one decoder, and as a side effect makes the
// background chosen in the combo box the current one. With bCellsOnly just types 1 and 4 go: a
// type 5 monitor of the same decoder is removed by a full call and kept by a cells-only call.
// False means the background's monitors could not be read; finding nothing to remove is still
// true.
bool DisplayMainFrame::ClearSceneDecoderFromWall(int iSceneDecoder, bool bCellsOnly)
{
    m_iCurBackGround = m_pUi->comboBox->currentData(Qt::UserRole).toInt();
    // The ids are gathered into a list of their own first, so removing monitors inside the loop
    // does not disturb the iteration.
    std::vector<MONITORINFO_ID> vecIds;
    if (!Get<CScreenBackGroundMgr>().GetMonitors(m_iCurBackGround, vecIds))
        return false;
    CTvwallCtrlCenter& centre = Get<CTvwallCtrlCenter>();
    for (const MONITORINFO_ID& id : vecIds)
    {
        // Only what the scene decoder shows: cells of other decoders keep their outputs.
        const auto pInfo = Get<CMonitorInfoMgr>().GetMonitorInfo(id);
        int iDecoderLsh = -1;
        if (!pInfo || !pInfo->GetDecoderLsh(&iDecoderLsh) || iDecoderLsh != iSceneDecoder ||
            (bCellsOnly && id.type != 1 && id.type != 4))
            continue;
        centre.RemoveMonitor(id);
    }
    return true;
}

// Prepares the switch here, lets a worker run it, and continues in FinishSceneSwitch with the
// result. The request is dropped while an earlier scene task is pending, because m_scene is the
// one slot shared by switching, initialising and renaming.
void DisplayMainFrame::OnSceneTreeDbClick(QModelIndex&)
{
    tagSceneTarget target;
    if (m_scene.IsPending() || !CurrentScene(target))
        return;
    // The last argument selects the operation: 3 for the switch here, 2 in InitializeCurrentScene.
    // An empty result means nothing was started, so the page has not been disabled yet and needs
    // no enabling.
    std::optional<tagSceneJob> job =
        Get<BigScreenCtrl>().PrepareSceneControl(target.DecoderLsh, target.SceneNo, 3);
    if (!job)
    {
        ShowInfoPopup(tr("Switch Scene failed!"), this);
        return;
    }
    // The page waits for the decoder and then for it to settle into the scene, without blocking the
    // event loop; a page gone meanwhile drops the answer.
    setEnabled(false);
    // The job is moved into the worker. The answer captures the decoder handle and the numbers by
    // value, not the tree items in target, since the rows may be rebuilt before it arrives.
    m_scene = RunInBackground(
        [job = std::move(*job)]() mutable
        {
            BigScreenCtrl::RunScene(job);
            return job.Done;
        },
        [this, hDecoder = target.Decoder, iDecoderLsh = target.DecoderLsh, iSceneNo = target.SceneNo](
            bool bDone) { FinishSceneSwitch(hDecoder, iDecoderLsh, iSceneNo, bDone); });
}

// Runs with the page disabled by the double click, so each early return has to enable it again; on
// success the last callback does that. The order matters: the decoder's old monitors are cleared,
// the background is redrawn, and only after m_iSceneSettleMs are the new screens read.
void DisplayMainFrame::FinishSceneSwitch(const HDecoder& hDecoder, int iDecoderLsh, int iSceneNo, bool bDone)
{
    if (!bDone)
    {
        setEnabled(true);
        ShowInfoPopup(tr("Switch Scene failed!"), this);
        return;
    }
    if (!ClearSceneDecoderFromWall(iDecoderLsh, false))
    {
        setEnabled(true);
        return;
    }
    OnScreenBackGroundChanged();
    // The switched scene's layout is read on a worker; the page stays disabled until it is drawn.
    QTimer::singleShot(m_iSceneSettleMs, this,
                       [this, iDecoderLsh, hDecoder, iSceneNo]
                       {
                           // Storing this task in m_scene as well keeps the pending check of the
                           // other scene operations working while the layout is read.
                           m_scene =
                               RestoreDecoderScreensInBackground(iDecoderLsh,
                                                                 [this, hDecoder, iSceneNo]
                                                                 {
                                                                     MarkSceneSelected(hDecoder, iSceneNo);
                                                                     setEnabled(true);
                                                                 });
                       });
}

// Finds the row by decoder and scene number each time instead of keeping a pointer, as tree items
// do not survive a rebuild. It returns null when the model, the decoder's row or the scene is
// missing, and children that are not scene items are passed over.
CDecoderSceneItem* DisplayMainFrame::FindSceneItem(const HDecoder& hDecoder, int iSceneNo) const
{
    TvwallSceneModelEx* pModel = SceneTreeModel();
    const int iRow = pModel != nullptr ? pModel->FindDecoderRow(hDecoder) : -1;
    QStandardItem* pGroup = iRow >= 0 ? pModel->item(iRow) : nullptr;
    for (int i = 0; pGroup != nullptr && i < pGroup->rowCount(); ++i)
        if (auto* pScene = dynamic_cast<CDecoderSceneItem*>(pGroup->child(i));
            pScene && pScene->GetSceneNo() == iSceneNo)
            return pScene;
    return nullptr;
}

void DisplayMainFrame::MarkSceneSelected(const HDecoder& hDecoder, int iSceneNo)
{
    TvwallSceneModelEx* pModel = SceneTreeModel();
    const int iRow = pModel != nullptr ? pModel->FindDecoderRow(hDecoder) : -1;
    QStandardItem* pGroup = iRow >= 0 ? pModel->item(iRow) : nullptr;
    if (pGroup == nullptr)
        return;
    // Resetting the whole group first leaves one marked scene at most. If the scene is then not
    // found, the group stays without a mark.
    pModel->ResetSceneIcons(pGroup);
    CDecoderSceneItem* pScene = FindSceneItem(hDecoder, iSceneNo);
    if (pScene == nullptr)
        return;
    pModel->SetSceneSelected(pScene);
    // The switch rebuilt the decoder's scene rows: the scene just chosen stays the chosen row, in view,
    // as the operator left it.
    if (m_pUi->m_pGroupTree2->model() == pModel)
    {
        // These indexes belong to pModel, and a view showing another model could not use them,
        // hence the check before.
        m_pUi->m_pGroupTree2->expand(pGroup->index());
        m_pUi->m_pGroupTree2->setCurrentIndex(pScene->index());
        m_pUi->m_pGroupTree2->scrollTo(pScene->index());
    }
}

// Returns null when the row is not a usable scene or the decoder's running scene can't be read.
// Copying is offered only for the running scene: with scene 3 running and the row of scene 5
// chosen, Copy is grey while the other two entries stay usable.
std::unique_ptr<QMenu> DisplayMainFrame::BuildSceneMenu()
{
    tagSceneTarget target;
    int iCurrent = -1;
    if (!CurrentScene(target) || !Get<BigScreenCtrl>().GetDecoderCurrentScene(target.DecoderLsh, &iCurrent))
        return nullptr;
    auto pMenu = std::make_unique<QMenu>(this);
    QAction* pCopy = pMenu->addAction(tr("Copy Scene To"));
    QAction* pInit = pMenu->addAction(tr("Initialize Scene"));
    QAction* pRename = pMenu->addAction(tr("Rename"));
    pCopy->setEnabled(iCurrent == target.SceneNo);
    connect(pCopy, &QAction::triggered, this, [this] { CopyCurrentScene(); });
    // Whether the scene is the running one is fixed when the menu is built; the scene itself is
    // read from the tree again when the entry is chosen.
    connect(pInit, &QAction::triggered, this,
            [this, bCurrent = iCurrent == target.SceneNo] { InitializeCurrentScene(bCurrent); });
    connect(pRename, &QAction::triggered, this, [this] { RenameCurrentScene(); });
    return pMenu;
}

void DisplayMainFrame::OnSceneItemRightClick(QModelIndex&)
{
    // The pointer declared in the condition keeps the menu alive until exec returns, and then
    // deletes it although the page is its parent.
    if (const std::unique_ptr<QMenu> pMenu = BuildSceneMenu())
        pMenu->exec(QCursor::pos());
}

void DisplayMainFrame::CopyCurrentScene()
{
    tagSceneTarget target;
    if (!CurrentScene(target))
        return;
    CTvWallSceneCopy dialog(this);
    dialog.SetTitle(tr("Copy Scene To"));
    dialog.SetOkBtnText(tr("Copy"));
    // The address of a local is passed; target is declared before the dialog and so outlives it.
    dialog.Init(target.Decoder, &target.SceneNo);
    dialog.exec();
}

// Works like the switch, but leaves the page enabled, so the pending check is what holds back a
// second scene operation meanwhile.
void DisplayMainFrame::InitializeCurrentScene(bool bCurrent)
{
    tagSceneTarget target;
    if (m_scene.IsPending() || !CurrentScene(target))
        return;
    std::optional<tagSceneJob> job =
        Get<BigScreenCtrl>().PrepareSceneControl(target.DecoderLsh, target.SceneNo, 2);
    if (!job)
    {
        ShowInfoPopup(tr("Initialize Scene failed!"), this);
        return;
    }
    m_scene = RunInBackground(
        [job = std::move(*job)]() mutable
        {
            BigScreenCtrl::RunScene(job);
            return job.Done;
        },
        [this, hDecoder = target.Decoder, iDecoderLsh = target.DecoderLsh, bCurrent](bool bDone)
        { FinishSceneInitialize(hDecoder, iDecoderLsh, bCurrent, bDone); });
}

void DisplayMainFrame::FinishSceneInitialize(const HDecoder& hDecoder, int iDecoderLsh, bool bCurrent,
                                             bool bDone)
{
    if (!bDone)
    {
        ShowInfoPopup(tr("Initialize Scene failed!"), this);
        return;
    }
    // Only initialising the running scene changes what the wall shows, so only then are the
    // decoder's cells cleared and read again. For another scene it is enough to refresh the tree.
    if (bCurrent)
    {
        if (!ClearSceneDecoderFromWall(iDecoderLsh, true))
            return;
        OnScreenBackGroundChanged();
        // No callback is needed, because the page was not disabled. The tree refresh and the
        // message below do not wait for this read.
        m_scene = RestoreDecoderScreensInBackground(iDecoderLsh, {});
    }
    if (TvwallSceneModelEx* pModel = SceneTreeModel())
        pModel->RefreshScenes(hDecoder);
    ShowInfoPopup(tr("Initialize Scene succeed!"), this);
}

void DisplayMainFrame::RenameCurrentScene()
{
    tagSceneTarget target;
    if (m_scene.IsPending() || !CurrentScene(target))
        return;
    CBaseDialog dialog(this, true, true, true, false, true);
    UseLibraryLook(dialog);
    dialog.SetTitle(tr("Modify Scene Name"));
    dialog.SetOkBtnText(tr("Modify"));
    dialog.SetCloseBtnVisible(true);
    auto* pForm = new QWidget(&dialog);
    Ui::DlgSceneRename form;
    form.setupUi(pForm);
    dialog.SetContentWidget(pForm);
    form.lineEdit->setValidator(new CRegExpValidator(32, this));
    form.lineEdit->setText(target.Scene->GetSceneName());
    dialog.setFixedSize(354, 200);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The trimmed text goes both to the decoder job and, after success, to the tree row, so the
    // two agree.
    const QString strName = form.lineEdit->text().trimmed();
    std::optional<tagSceneJob> job =
        Get<BigScreenCtrl>().PrepareSceneRename(target.DecoderLsh, target.SceneNo, strName);
    if (!job)
    {
        ShowInfoPopup(tr("Modify Scene Name failed!"), this);
        return;
    }
    // The scene's row is looked up again with the answer: the tree may have been rebuilt meanwhile.
    m_scene = RunInBackground(
        [job = std::move(*job)]() mutable
        {
            BigScreenCtrl::RunScene(job);
            return job.Done;
        },
        [this, hDecoder = target.Decoder, iSceneNo = target.SceneNo, strName](bool bDone)
        {
            if (!bDone)
            {
                ShowInfoPopup(tr("Modify Scene Name failed!"), this);
                return;
            }
            // A row that has gone is skipped without a message. The model can't be null in the
            // call below, as the item was just found through it.
            if (CDecoderSceneItem* pScene = FindSceneItem(hDecoder, iSceneNo))
                SceneTreeModel()->RenameSceneItem(pScene, strName);
        });
}

} // namespace Wallux
