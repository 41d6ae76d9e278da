/*
 * Runs the dialog where decoder outputs are bound to the cells of a wall. InitScreen fills the
 * scene from a background's monitors; a drop on the scene then either swaps two monitors or binds
 * the tree's current output to the current cell. A binding takes two background steps, started by
 * BindOutput and StartBindDivide and tracked by m_bind, and ends in BindDone or, when the dialog
 * closes first, in DropBind. The tree's menu and double-clicks edit a decoder or output, and
 * changes made there are carried into the bound monitors' information and names.
 */
#include "ui/TvWall/CScreenCfgDlg.h"

#include "ui_CScreenCfgDlg.h"

#include "Public/CSingleton.h"
#include "Public/OffGuiThread.h"
#include "module/DecRc/DECRCError.h"
#include "module/DecoderMgr/CDecoderMgr.h"
#include "module/MonitorInfo/CMonitorInfoMgr.h"
#include "module/ScreenMgr/CScreenBackGroundMgr.h"
#include "module/TvwallCtrl/CTvwallCtrlCenter.h"
#include "module/WalluxGuard.h"
#include "ui/CWallModels.h"
#include "ui/DecoderLoginWait.h"
#include "ui/FrameSingletons.h"
#include "ui/Monitor/CMonitorWidgetMgr.h"
#include "ui/TvWall/CDecodeState.h"
#include "ui/TvWall/CDecoderResolutionCfg.h"
#include "ui/TvWall/CInfoPopup.h"
#include "ui/TvWall/CTVWallDecOut.h"
#include "ui/TvWall/LibrarySheet.h"
#include "ui/TvWall/TvwallScene.h"
#include "ui/TvwallGroupModelEx.h"

#include <QAction>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

#include <algorithm>

namespace Wallux
{

namespace
{

constexpr const char* kChecked = ":/images/public/CheckBox/checkbox.png";
constexpr const char* kUnchecked = ":/images/public/CheckBox/uncheckbox.png";
// The tree's item type for a decoder row; types 0 to 4 are handled as outputs.
constexpr int kDecoderItem = 5;

// The screen type of a monitor; 0 when it has no information.
int ScreenTypeOf(const MONITORINFO_ID& id)
{
    const auto pInfo = Get<CMonitorInfoMgr>().GetMonitorInfo(id);
    int iType = 0;
    if (pInfo != nullptr)
        pInfo->GetMonitorType(&iType);
    return iType;
}

// The monitor bound to the decoder's output; {-1, 1} when none.
MONITORINFO_ID MonitorOf(int iDecoderLsh, int iOutputNo)
{
    MONITORINFO_ID id;
    // A failed lookup returns a fresh id instead of the local one, so callers can rely on testing
    // id against -1.
    if (!Get<CMonitorInfoMgr>().FindMonitorByOutput(iDecoderLsh, iOutputNo, id))
        return {};
    return id;
}

} // namespace

CScreenCfgDlg::CScreenCfgDlg(QWidget* pParent)
    : CBaseDialog(pParent, Part::BottomFrame), m_pForm(std::make_unique<Ui::CScreenCfgDlg>())
{
    UseLibraryLook(*this);
    m_pForm->setupUi(this);
    // On a screen lower than the form (1280 x 720) the wall and the decoder tree give up the difference,
    // so that the dialog stays wholly on the screen.
    const QScreen* pScreen = pParent != nullptr ? pParent->screen() : QGuiApplication::primaryScreen();
    // With 720 pixels available iShort is 30: the dialog becomes 720 high and the scene 660. With
    // 750 or more it is 0 and the full layout stands.
    const int iShort = pScreen != nullptr ? std::max(0, 750 - pScreen->availableGeometry().height()) : 0;
    resize(1000, 750 - iShort);
    m_pForm->m_pGroupframe->resize(m_pForm->m_pGroupframe->width(),
                                   m_pForm->m_pGroupframe->height() - iShort);
    m_pForm->treeView->resize(m_pForm->treeView->width(), m_pForm->treeView->height() - iShort);
    m_pScene = new TvwallScene(this);
    m_pScene->setGeometry(230, 40, 761, 690 - iShort);
    connect(m_pScene, &TvwallScene::MonitorDropSignal, this, &CScreenCfgDlg::OnMonitorDropSlot);
    connect(m_pForm->treeView, &TreeView::ItemDoubleClicked, this,
            &CScreenCfgDlg::DecoderGroupItemDoubleClicked);
    connect(m_pForm->treeView, &TreeView::ItemRightClicked, this, &CScreenCfgDlg::TreeViewRightClicked);
    const int iState = m_pForm->treeView->GetExpandState();
    // The two icons mirror the expand state: 2 ticks the first, 0 ticks the second, and any other
    // value ticks neither. OnExpandStateChanged repeats this before each decoder menu.
    m_pExpandAll = new QAction(QIcon(iState == 2 ? kChecked : kUnchecked), tr("All Expand"), this);
    m_pShrinkAll = new QAction(QIcon(iState == 0 ? kChecked : kUnchecked), tr("All Shrink"), this);
    connect(m_pExpandAll, &QAction::triggered, m_pForm->treeView, &QTreeView::expandAll);
    connect(m_pShrinkAll, &QAction::triggered, m_pForm->treeView, &QTreeView::collapseAll);
    connect(m_pScene, &TvwallScene::OperatorSceneMonitorAreaClick, this,
            &CScreenCfgDlg::OperatorSceneMonitorAreaClick);
    // The search box finds a decoder or output by the start of its name.
    connect(m_pForm->m_pLocationViewWidget, &QLineEdit::textChanged, m_pForm->treeView,
            [this](const QString& strText)
            {
                // Clearing the box leaves the current row selected instead of jumping to the first
                // one.
                if (strText.isEmpty() || Tree() == nullptr)
                    return;
                // The search starts at the first top-level row, goes down into the outputs and
                // stops at one hit.
                const QModelIndexList lstFound = Tree()->match(Tree()->index(0, 0), Qt::DisplayRole, strText,
                                                               1, Qt::MatchStartsWith | Qt::MatchRecursive);
                if (!lstFound.isEmpty())
                    m_pForm->treeView->setCurrentIndex(lstFound.front());
            });
    m_pForm->m_pLocationViewWidget->setPlaceholderText(tr("Search"));
    SetTitle(tr("Screen Info"));
    SetCloseBtnVisible(true);
    m_pForm->treeView->SetBranchFlag(1);
    m_pForm->treeView->setModel(Tree());
    SetAutoAccept(false);
    // Drops every connection of the button's clicked signal, so that a click runs OnClickedOK
    // alone and the dialog closes only after UpdateBackground has been emitted.
    disconnect(OkButton(), &QPushButton::clicked, nullptr, nullptr);
    connect(OkButton(), &QPushButton::clicked, this, &CScreenCfgDlg::OnClickedOK);
    SetBottomFrameVisible(false);
}

CScreenCfgDlg::~CScreenCfgDlg()
{
    DropBind();
    // Deleted by hand while the form and the other members still exist; left to the parent, the
    // scene would go only after them. A deleted child leaves its parent's list, so it is not
    // deleted twice.
    delete m_pScene;
}

TvwallGroupModelEx* CScreenCfgDlg::Tree() const
{
    return DecoderTreeModel();
}

// Places the background's monitors in two passes: the type 1 cells first, on widgets from the
// shared pool, then the screens of types 2, 5 and 7 on widgets they already have. False means bad
// dimensions or fewer monitors than cells; the scene is cleared only after these checks, so a
// refusal leaves it as it was.
bool CScreenCfgDlg::InitScreen(int iBackGroundLsh, int iRows, int iColumns)
{
    if (iRows < 1 || iColumns < 1)
        return false;
    std::vector<MONITORINFO_ID> vecIds;
    if (!Get<CScreenBackGroundMgr>().GetMonitors(iBackGroundLsh, vecIds) ||
        vecIds.size() < static_cast<size_t>(iRows * iColumns))
        return false;
    CMonitorWidgetMgr& widgets = Get<CMonitorWidgetMgr>();
    m_pScene->ClearScene();
    const int iCells = iRows * iColumns;
    int k = 0;
    for (const MONITORINFO_ID& id : vecIds)
    {
        if (id.type != 1)
            continue;
        // The pool grows one cell at a time, so a cell it lacks is the next one.
        Monitor* pCell = nullptr;
        // For a 2 x 3 wall iCells is 6. If the pool holds four cells, k = 0 to 3 reuse them and k
        // = 4 and 5 create new ones; from k = 6 on no cell is created.
        if (!widgets.GetPoolMonitor(k, pCell) && k < iCells)
            pCell = m_pScene->NewPoolCell();
        if (pCell != nullptr)
        {
            m_pScene->AddMonitor(id, pCell);
            // Counts only the cells placed, so that k stays the pool position of the next cell
            // even when other types come between.
            ++k;
        }
    }
    m_pScene->ResetCellWidgets(0, false);
    for (const MONITORINFO_ID& id : vecIds)
    {
        Monitor* pScreen = nullptr;
        // A screen that has no widget yet is skipped, without making InitScreen fail.
        if ((id.type == 2 || id.type == 5 || id.type == 7) && widgets.FindMonitorWidget(id, pScreen))
        {
            m_pScene->AddMonitor(id, pScreen);
            m_pScene->ResetMonitorWidget(id, 0, false);
        }
    }
    return true;
}

void CScreenCfgDlg::ReleaseScreen()
{
    if (m_pScene != nullptr)
        m_pScene->ClearSelection();
}

// Tells whether the VGA or HDMI output paired with this one is already bound to a monitor. Pairs
// have the same offset from the start number of their type, so with VGA starting at 1 and HDMI at
// 5, VGA output 2 is paired with 2 + 5 - 1 = 6, and 6 leads back to 2. Sub-system types other than
// 701 and 706, and outputs of other types, have no partner here.
bool CScreenCfgDlg::IsPartnerInUse(const tagDecoderData& decoder, const tagDecoderOutputData& output)
{
    if (decoder.SubSysType != 701 && decoder.SubSysType != 706)
        return false;
    int iPartner = -1;
    if (output.OutputType == CDecOutput::TYPE_VGA)
        iPartner = output.OutputNo + decoder.HDMIStartNo - decoder.VGAStartNo;
    else if (output.OutputType == CDecOutput::TYPE_HDMI)
        iPartner = output.OutputNo + decoder.VGAStartNo - decoder.HDMIStartNo;
    else
        return false;
    return MonitorOf(decoder.LSH, iPartner).id != -1;
}

// The first BNC output counts as free when no monitor is bound to it or when the bound one is of a
// type other than 2 and 3. A decoder that can't be pinned gives false, which makes BindOutput
// refuse.
bool CScreenCfgDlg::IsBnc1Free(int iDecoderLsh) const
{
    const auto pDecoder = Get<CDecoderMgr>().FindDecoderByLsh(iDecoderLsh).TryPin();
    if (!pDecoder)
        return false;
    const MONITORINFO_ID bnc1 = MonitorOf(iDecoderLsh, pDecoder->CopyDecoderData().BNCStartNo);
    if (bnc1.id == -1)
        return true;
    const int iType = ScreenTypeOf(bnc1);
    return iType != 2 && iType != 3;
}

// Resolves a tree row to handles. An output row fills both, taking the decoder from its parent
// row; a decoder row fills only hDecoder and still returns true, so a caller that goes on to use
// hOutput must first know that the row is an output.
bool CScreenCfgDlg::ItemHandles(const QModelIndex& index, HDecoder& hDecoder,
                                CHandle<CDecOutput>& hOutput) const
{
    TvwallGroupModelEx* pTree = Tree();
    if (pTree == nullptr || !index.isValid())
        return false;
    if (const auto* pOutputItem = dynamic_cast<const CDecoderOutputItem*>(pTree->itemFromIndex(index)))
    {
        const auto* pDecoderItem = dynamic_cast<const CDecoderItem*>(pOutputItem->parent());
        if (pDecoderItem == nullptr)
            return false;
        hDecoder = pDecoderItem->GetDecoder();
        hOutput = pOutputItem->GetOutput();
        return hDecoder.TryPin() && hOutput.TryPin();
    }
    if (const auto* pDecoderItem = dynamic_cast<const CDecoderItem*>(pTree->itemFromIndex(index)))
    {
        hDecoder = pDecoderItem->GetDecoder();
        return static_cast<bool>(hDecoder.TryPin());
    }
    return false;
}

void CScreenCfgDlg::OnMonitorDropSlot(int iA, int iB, MONITORINFO_ID target, int iKind)
{
    GuardedVoid("CScreenCfgDlg::OnMonitorDropSlot",
                [&]
                {
                    // For kind 1, iA and iB are the type and id of the dragged monitor. For any
                    // other kind they and the target are ignored: the output comes from the tree's
                    // current row and the cell from the scene.
                    if (iKind == 1)
                        ExchangeMonitor(iA, iB, target);
                    else
                        BindOutput(m_pScene->GetCurrentMonitor());
                });
}

void CScreenCfgDlg::ExchangeMonitor(int iSourceType, int iSourceId, const MONITORINFO_ID& target)
{
    MONITORINFO_ID source;
    source.id = iSourceId;
    source.type = iSourceType;
    Get<CTvwallCtrlCenter>().SwapMonitors(source, target);
}

// Checks every rule before touching anything, then starts the first background step. Most refusals
// show a message; a missing cell, a pending binding, a row that is not an output and a cell of
// type 5 end it silently.
void CScreenCfgDlg::BindOutput(const MONITORINFO_ID& cell)
{
    // One binding at a time: the rules below read what the binding out leaves behind.
    if (cell.id == -1 || m_bind.IsPending())
        return;
    if (ScreenTypeOf(cell) == 7)
        return ShowPopupInformation(tr("The output has been used for screen splicing."), this);
    HDecoder hDecoder;
    CHandle<CDecOutput> hOutput;
    const QModelIndex current = m_pForm->treeView->currentIndex();
    // The explicit test for an output row is needed because ItemHandles also accepts a decoder
    // row, and hOutput is dereferenced just below.
    if (Tree() == nullptr ||
        dynamic_cast<const CDecoderOutputItem*>(Tree()->itemFromIndex(current)) == nullptr ||
        !ItemHandles(current, hDecoder, hOutput))
        return;
    const tagDecoderData decoder = hDecoder->CopyDecoderData();
    const tagDecoderOutputData output = *hOutput->GetOutputData();
    if ((output.OutputType == CDecOutput::TYPE_VGA || output.OutputType == CDecOutput::TYPE_HDMI) &&
        IsPartnerInUse(decoder, output))
        return ShowPopupInformation(tr("the VGA0x and HDMI0x can only exist one."), this);
    if (MonitorOf(decoder.LSH, output.OutputNo).id != -1)
        return ShowPopupInformation(tr("the decoder is used."), this);
    // On a decoder with a matrix number above 0, a BNC output other than the first is refused
    // while the first serves a monitor of type 2 or 3. The first output itself skips this rule.
    if (decoder.Lsh_Matrix > 0 && output.OutputType == CDecOutput::TYPE_BNC &&
        output.OutputNo != decoder.BNCStartNo && !IsBnc1Free(decoder.LSH))
        return ShowPopupInformation(
            tr("The decoding system of BNC1 have been used for the big screen, BNC2 cannot use"), this);
    std::vector<MONITORINFO_ID> vecBound;
    // For this sub-system type a single monitor bound to any of the decoder's outputs is enough to
    // refuse another.
    if (decoder.SubSysType == 28 && Get<CMonitorInfoMgr>().GetMonitorsOfDecoder(decoder.LSH, vecBound) &&
        !vecBound.empty())
        return ShowPopupInformation(tr("KX7730 only support one output at the same time."), this);
    if (cell.type == 5)
        return;
    int iCode = 0;
    std::optional<tagBindJob> job = Get<CTvwallCtrlCenter>().PrepareBind(cell, hDecoder, hOutput, &iCode);
    // No job means the preparation was refused, so the code goes straight to BindDone and m_bind
    // stays idle, ready for another attempt.
    if (!job)
        return BindDone(cell, false, iCode);
    // The cell's release and the decoder's displays go first: the division takes its resources from them.
    m_bind = RunInBackground(
        [job = std::move(*job)]() mutable
        {
            CTvwallCtrlCenter::RunBindRead(job);
            return job;
        },
        [this](const tagBindJob& done) { StartBindDivide(done); });
}

// Second step, entered with the first step's result. The job is taken by value so that it can be
// prepared here and then moved into the worker.
void CScreenCfgDlg::StartBindDivide(tagBindJob job)
{
    int iCode = 0;
    if (!Get<CTvwallCtrlCenter>().PrepareBindDivide(job, &iCode))
        return BindDone(job.Cell, false, iCode);
    // Must be set before the job is moved away on the next statement. From here until the answer,
    // a valid id tells DropBind that a division is out and has to be abandoned.
    m_dividing = job.Cell;
    m_bind = RunInBackground(
        [job = std::move(job)]() mutable
        {
            CTvwallCtrlCenter::RunBindDivide(job);
            return job;
        },
        [this](const tagBindJob& done)
        {
            // Cleared before the binding is finished and reported, so that a DropBind from then on
            // does not abandon a binding that is already complete.
            m_dividing = {};
            int iDoneCode = 0;
            const bool bBound = Get<CTvwallCtrlCenter>().FinishBind(done, &iDoneCode);
            BindDone(done.Cell, bBound, iDoneCode);
        });
}

// The common end of a binding, whether refused or completed. Codes 1126 to 1275 get their own
// error text; any other code, 0 included, gets the general message. The cell's name is redrawn in
// both cases.
void CScreenCfgDlg::BindDone(const MONITORINFO_ID& cell, bool bBound, int iCode)
{
    if (!bBound)
        ShowPopupInformation(iCode >= 1126 && iCode <= 1275 ? GetRcErrorText(iCode, 1)
                                                            : tr("set the decoder info failed."),
                             this);
    m_pScene->UpdateMonitorName(cell);
}

// Cancels the pending step first, then abandons the division if one was out; during the first step
// m_dividing holds -1 and there is nothing to abandon. Resetting it makes a second call harmless,
// which matters because both done() and the destructor call this.
void CScreenCfgDlg::DropBind()
{
    m_bind.Cancel();
    if (m_dividing.id != -1)
        Get<CTvwallCtrlCenter>().AbandonBind(m_dividing);
    m_dividing = {};
}

// QDialog's accept() and reject() both end in done(), so OK and cancel alike drop a pending
// binding before the dialog closes.
void CScreenCfgDlg::done(int iResult)
{
    DropBind();
    CBaseDialog::done(iResult);
}

// Builds the context menu of a row and gives it to the caller; null means that the row has no
// menu. Outputs offer their settings unless their partner is in use, and decoders offer the expand
// actions and the status.
std::unique_ptr<QMenu> CScreenCfgDlg::BuildMenu(const QModelIndex& index)
{
    int iType = -1;
    HDecoder hDecoder;
    CHandle<CDecOutput> hOutput;
    if (Tree() == nullptr || !index.isValid() || !Tree()->GetItemType(index, &iType))
        return {};
    // The menu runs its own event loop, during which the tree may change. A persistent index
    // follows its row, or turns invalid if the row is removed, and the slots return on an invalid
    // index.
    QPersistentModelIndex item(index);
    if (iType >= 0 && iType <= 4)
    {
        if (!ItemHandles(index, hDecoder, hOutput))
            return {};
        const tagDecoderData decoder = hDecoder->CopyDecoderData();
        const tagDecoderOutputData output = *hOutput->GetOutputData();
        if (IsPartnerInUse(decoder, output))
            return {};
        const MONITORINFO_ID bound = MonitorOf(decoder.LSH, output.OutputNo);
        if ((decoder.SubSysType == 701 || decoder.SubSysType == 706) && bound.id != -1 &&
            ScreenTypeOf(bound) == 3)
            return {};
        auto pMenu = std::make_unique<QMenu>(this);
        connect(pMenu->addAction(tr("Modify Decoder Output Info")), &QAction::triggered, this,
                [this, item]
                {
                    // The slot takes a non-const reference, so the persistent index is first
                    // copied into a local QModelIndex.
                    QModelIndex index = item;
                    DecoderGroupItemDoubleClicked(index);
                });
        return pMenu;
    }
    if (iType != kDecoderItem || !ItemHandles(index, hDecoder, hOutput))
        return {};
    OnExpandStateChanged();
    auto pMenu = std::make_unique<QMenu>(this);
    // The two expand actions belong to the dialog and are only shown by the menu, so they outlive
    // it and serve the next one.
    pMenu->addAction(m_pExpandAll);
    pMenu->addAction(m_pShrinkAll);
    pMenu->addSeparator();
    if (hDecoder->GetDecoderKind() == 8)
        connect(pMenu->addAction(tr("Modify Decoder Info")), &QAction::triggered, this,
                [this, item]
                {
                    QModelIndex index = item;
                    DecoderGroupItemDoubleClicked(index);
                });
    connect(pMenu->addAction(tr("Get Decoder Status")), &QAction::triggered, this,
            [this, item]
            {
                QModelIndex index = item;
                OnGetDecoderStatus(index);
            });
    return pMenu;
}

void CScreenCfgDlg::TreeViewRightClicked(QModelIndex& index)
{
    if (const std::unique_ptr<QMenu> pMenu = BuildMenu(index))
        pMenu->exec(QCursor::pos());
}

void CScreenCfgDlg::DecoderGroupItemDoubleClicked(QModelIndex& index)
{
    int iType = -1;
    HDecoder hDecoder;
    CHandle<CDecOutput> hOutput;
    if (Tree() == nullptr || !index.isValid() || !Tree()->GetItemType(index, &iType) ||
        !ItemHandles(index, hDecoder, hOutput))
        return;
    if (iType >= 0 && iType <= 4)
    {
        // Same rule as in the menu: an output whose partner is bound can't be edited. The row is
        // an output here, so ItemHandles has filled hOutput.
        if (IsPartnerInUse(hDecoder->CopyDecoderData(), *hOutput->GetOutputData()))
            return;
        GuardedVoid("CScreenCfgDlg::ModifyDecoderOutputInfo", [&] { ModifyDecoderOutputInfo(index); });
    }
    else if (iType == kDecoderItem)
        ModifyDecoderResolutionInfo(index);
}

void CScreenCfgDlg::ModifyDecoderResolutionInfo(const QModelIndex& index)
{
    HDecoder hDecoder;
    CHandle<CDecOutput> hOutput;
    // The comparison with an optional holding true rejects both a failed login and one that gave
    // no result.
    if (!ItemHandles(index, hDecoder, hOutput) || !hDecoder.TryPin() ||
        LoginBehindWaitDialog(this, hDecoder) != std::optional<bool>(true))
        return;
    CDecoderResolutionCfg dialog(this);
    dialog.SetTitle(tr("Modify Decoder Resolution Info"));
    dialog.SetOkBtnText(tr("Modify"));
    // Read before the dialog runs, because OnDecoderResolutionChanged compares it with the
    // decoder's data afterwards.
    const int iOld = hDecoder->CopyDecoderData().DecodingResolution;
    if (dialog.InitResolution(hDecoder) && dialog.exec() == QDialog::Accepted)
        OnDecoderResolutionChanged(hDecoder, iOld);
}

void CScreenCfgDlg::ModifyDecoderOutputInfo(const QModelIndex& index)
{
    HDecoder hDecoder;
    CHandle<CDecOutput> hOutput;
    if (!ItemHandles(index, hDecoder, hOutput) || !hOutput.TryPin() ||
        LoginBehindWaitDialog(this, hDecoder) != std::optional<bool>(true))
        return;
    const tagDecoderData decoder = hDecoder->CopyDecoderData();
    // A copy taken before the dialog edits the output; the changes are found by comparing it with
    // a second copy taken after.
    const tagDecoderOutputData before = *hOutput->GetOutputData();
    const MONITORINFO_ID bound = MonitorOf(decoder.LSH, before.OutputNo);
    if (bound.id != -1 && ScreenTypeOf(bound) == 3)
        return;
    QString strText;
    if (!Tree()->GetItemText(index, strText))
        return;
    CTVWallDecOut dialog(this);
    dialog.SetTitle(tr("Modify Decoder Output Info"));
    dialog.SetOkBtnText(tr("Modify"));
    if (!dialog.InitOutputInfo(hDecoder, hOutput) || dialog.exec() != QDialog::Accepted)
        return;
    const tagDecoderOutputData after = *hOutput->GetOutputData();
    CTvwallCtrlCenter& centre = Get<CTvwallCtrlCenter>();
    if ((after.OutputType != before.OutputType || after.OutputNo != before.OutputNo) && bound.id != -1)
    {
        // The cell kept the old number: it gives the output up.
        if (const auto pInfo = Get<CMonitorInfoMgr>().GetMonitorInfo(bound))
        {
            // The new number is stored before the unbinding, so UnbindScreenCell already finds it
            // in the cell's information.
            pInfo->SetOutput(decoder.LSH, after.OutputNo, after.LSH, decoder.SlotNum);
            centre.UnbindScreenCell(bound);
            m_pScene->UpdateMonitorName(bound);
        }
        Tree()->RefreshDecoderOutputs(hDecoder);
        return;
    }
    // The bound is the size of the array, so the comparison stays inside it even for a name that
    // fills it without a terminator.
    if (std::strncmp(after.Name, before.Name, sizeof(after.Name)) != 0)
    {
        const QString strName = WallTree::Text(after.Name);
        Tree()->SetItemText(index, strName);
        Tree()->setData(index, strName, Qt::ToolTipRole);
        if (bound.id != -1)
        {
            if (const auto pInfo = Get<CMonitorInfoMgr>().GetMonitorInfo(bound))
            {
                // A bound cell's name is built from the decoder and the output, so a renamed
                // output needs the cell's name built again.
                pInfo->SetName(CTvwallCtrlCenter::CellName(*pInfo, decoder, after).c_str());
                m_pScene->UpdateMonitorName(bound);
            }
        }
    }
}

// Releases every monitor bound to the decoder and redraws its name, but only when the resolution
// really differs; accepting the dialog with the old value leaves the bindings alone.
void CScreenCfgDlg::OnDecoderResolutionChanged(const HDecoder& hDecoder, int iOldResolution)
{
    const auto pDecoder = hDecoder.TryPin();
    if (!pDecoder)
        return;
    const tagDecoderData decoder = pDecoder->CopyDecoderData();
    if (decoder.DecodingResolution == iOldResolution)
        return;
    std::vector<MONITORINFO_ID> vecIds;
    Get<CMonitorInfoMgr>().GetMonitorsOfDecoder(decoder.LSH, vecIds);
    for (const MONITORINFO_ID& id : vecIds)
    {
        Get<CTvwallCtrlCenter>().ReleaseScreenCell(id);
        m_pScene->UpdateMonitorName(id);
    }
}

void CScreenCfgDlg::OperatorSceneMonitorAreaClick(MONITORINFO_ID id, int)
{
    // Cleared first, so that clicking a cell without a decoder output leaves no row selected,
    // rather than the previous cell's output.
    m_pForm->treeView->setCurrentIndex(QModelIndex());
    const auto pInfo = Get<CMonitorInfoMgr>().GetMonitorInfo(id);
    int iDecoderLsh = -1;
    int iOutputNo = -1;
    if (pInfo == nullptr || !pInfo->GetDecoderLsh(&iDecoderLsh) || !pInfo->GetOutputNo(&iOutputNo) ||
        iDecoderLsh < 0 || iOutputNo < 0 || Tree() == nullptr)
        return;
    const HDecoder hDecoder = Get<CDecoderMgr>().FindDecoderByLsh(iDecoderLsh);
    const auto pDecoder = hDecoder.TryPin();
    CHandle<CDecOutput> hOutput;
    if (!pDecoder || !pDecoder->GetOutputByNo(iOutputNo, hOutput) || !hOutput.TryPin())
        return;
    const int iRow = Tree()->FindDecoderRow(hDecoder);
    const QModelIndex decoderIndex = Tree()->index(iRow, 0);
    const QModelIndex outputIndex = Tree()->index(Tree()->FindOutputRow(iRow, hOutput), 0, decoderIndex);
    // Both are tested because an invalid decoder index used as parent means the tree's root, and
    // the output's row number could then hit a top-level row.
    if (decoderIndex.isValid() && outputIndex.isValid())
        m_pForm->treeView->setCurrentIndex(outputIndex);
}

void CScreenCfgDlg::OnGetDecoderStatus(QModelIndex& index)
{
    HDecoder hDecoder;
    CHandle<CDecOutput> hOutput;
    if (Tree() == nullptr || !index.isValid())
        return;
    // Only the row number is passed on, so the index has to be a top-level decoder row; the menu
    // offers this action for decoder rows alone.
    hDecoder = Tree()->GetDecoder(index.row());
    if (!hDecoder.TryPin())
        return;
    CDecodeState dialog(this);
    if (!dialog.InitState(hDecoder, -1, -1, -1, -1))
        return ShowPopupInformation(tr("Get the decoder info failed"), this);
    dialog.exec();
}

void CScreenCfgDlg::OnExpandStateChanged()
{
    const int iState = m_pForm->treeView->GetExpandState();
    m_pExpandAll->setIcon(QIcon(iState == 2 ? kChecked : kUnchecked));
    m_pShrinkAll->setIcon(QIcon(iState == 0 ? kChecked : kUnchecked));
}

void CScreenCfgDlg::OnClickedOK()
{
    // Emitted before accept(), so receivers connected directly run while the dialog is still open.
    emit UpdateBackground();
    accept();
}

} // namespace Wallux
