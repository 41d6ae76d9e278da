/*
 * Runs the screen management page: a sortable table of wall backgrounds with buttons to add,
 * modify, remove and configure them. The table shows m_pProxy over the shared m_pModel, so
 * selected rows are mapped to source rows before the model is read or changed. Each action checks
 * the manage right again, works on a tagScreenBackGroundData record filled by a dialog or by
 * CurrentScreen, then updates the model and the operation log. RefreshDisplayFrame tells the wall
 * page when a change affects what it draws.
 */
#include "CScreenMgrFrame.h"

#include "ui_CScreenMgrFrame.h"

#include "Public/CSingleton.h"
#include "module/CWallRights.h"
#include "module/ScreenMgr/CWallFrameSignals.h"
#include "module/TvwallCtrl/CTvwallCtrlCenter.h"
#include "module/WalluxGuard.h"
#include "ui/CWallModels.h"
#include "ui/ScreenModel.h"
#include "ui/TvWall/AddScreenDlg.h"
#include "ui/TvWall/CInfoPopup.h"
#include "ui/TvWall/CScreenCfgDlg.h"
#include "ui/TvWall/CWarnDlg.h"
#include "ui/TvWall/WallOperationLog.h"

#include <QHeaderView>
#include <QSortFilterProxyModel>

#include <algorithm>

namespace Wallux
{

namespace
{

// Operation codes handed to WriteWallOperationLog. LOG_SCREEN_CONFIG is written by
// RunScreenConfig, so adding or modifying with configuration can leave two entries.
enum : int
{
    LOG_ADD_SCREEN = 31,
    LOG_MODIFY_SCREEN = 32,
    LOG_REMOVE_SCREEN = 33,
    LOG_SCREEN_CONFIG = 34,
};

// What the library's WALLUX_RefreshDisplayFrame does: the wall page re-reads its backgrounds.
void RefreshDisplayFrame()
{
    emit CWallFrameSignals::Instance().RefreshFrame();
}

CWallRights& Rights()
{
    return *Vexmira::CSingleton<CWallRights>::GetInstance();
}

} // namespace

CScreenMgrFrame::CScreenMgrFrame(QWidget* pParent)
    : CBaseFrame(pParent), m_pForm(std::make_unique<Ui::CScreenMgrFrame>())
{
    m_pForm->setupUi(this);
    m_pModel = ScreenListModel();
    connect(m_pForm->m_pAddBtn_2, &QPushButton::clicked, this, &CScreenMgrFrame::OnAddScreenClicked);
    connect(m_pForm->m_pRemoveBtn_2, &QPushButton::clicked, this, &CScreenMgrFrame::OnRemoveScreenClicked);
    connect(m_pForm->m_pModifyBtn_2, &QPushButton::clicked, this, &CScreenMgrFrame::OnModifyScreenClicked);
    connect(m_pForm->m_pConfigBtn_2, &QPushButton::clicked, this, &CScreenMgrFrame::OnConfigScreenCliked);
    QTreeView* pTable = m_pForm->m_pTreeView_2;
    pTable->setRootIsDecorated(false);
    pTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
    pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pProxy = new QSortFilterProxyModel(this);
    m_pProxy->setSourceModel(m_pModel);
    pTable->setModel(m_pProxy);
    // The selection model is created by setModel, so this connection has to come after it.
    connect(pTable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CScreenMgrFrame::OnSelectionChanged);
    connect(pTable->header(), &QHeaderView::sectionClicked, this, &CScreenMgrFrame::OnSortTable);
    ApplySelectionRule();
    connect(pTable, &QTreeView::doubleClicked, this, &CScreenMgrFrame::OnDoubleClicked);
    pTable->setSortingEnabled(true);
    // Enabling sorting makes the view sort at once by its current indicator. Clearing the
    // indicator and sorting by column -1 puts the rows back in the model's order.
    pTable->header()->setSortIndicator(-1, Qt::AscendingOrder);
    m_pProxy->sort(-1);
    UpdateRight();
}

// Defined here because unique_ptr needs the complete Ui class to delete it, and the header only
// forward-declares that class.
CScreenMgrFrame::~CScreenMgrFrame() = default;

void CScreenMgrFrame::SetScreenManageRight(bool bRight)
{
    Rights().SetScreenManageRight(bRight);
}

// The tree and the add button depend on the right alone. The other three also depend on the
// selection, so they are handed to ApplySelectionRule when the right is held.
void CScreenMgrFrame::UpdateRight()
{
    const bool bRight = Rights().HasScreenManageRight();
    m_pForm->m_pTreeView_2->setEnabled(bRight);
    m_pForm->m_pAddBtn_2->setEnabled(bRight);
    if (bRight)
        ApplySelectionRule();
    else
    {
        for (QPushButton* pButton :
             {m_pForm->m_pModifyBtn_2, m_pForm->m_pRemoveBtn_2, m_pForm->m_pConfigBtn_2})
            pButton->setEnabled(false);
    }
}

void CScreenMgrFrame::OnSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    ApplySelectionRule();
}

void CScreenMgrFrame::ApplySelectionRule()
{
    const QItemSelectionModel* pSelection = m_pForm->m_pTreeView_2->selectionModel();
    const qsizetype n = pSelection != nullptr ? pSelection->selectedRows(0).size() : 0;
    // The right is tested here as well, because a selection change arrives without passing through
    // UpdateRight and must not enable a button the user has no right to.
    const bool bRight = Rights().HasScreenManageRight();
    m_pForm->m_pRemoveBtn_2->setEnabled(bRight && n >= 1);
    m_pForm->m_pModifyBtn_2->setEnabled(bRight && n == 1);
    m_pForm->m_pConfigBtn_2->setEnabled(bRight && n == 1);
}

// Nothing to do on a header click: with sorting enabled, the view sorts the proxy itself.
void CScreenMgrFrame::OnSortTable(int) {}

void CScreenMgrFrame::OnDoubleClicked(const QModelIndex&)
{
    OnModifyScreenClicked();
}

bool CScreenMgrFrame::CurrentScreen(tagScreenBackGroundData& rec, int& iSourceRow) const
{
    // The current cell may lie in any column, while the record is read through column 0 of the
    // same row. The row handed back belongs to the source model, not to the table; on failure
    // iSourceRow is left as it was.
    const QModelIndex source = m_pProxy->mapToSource(m_pForm->m_pTreeView_2->currentIndex());
    if (m_pModel == nullptr || !source.isValid() ||
        !m_pModel->GetScreenData(source.sibling(source.row(), 0), &rec))
        return false;
    iSourceRow = source.row();
    return true;
}

bool CScreenMgrFrame::RunScreenConfig(const tagScreenBackGroundData& rec)
{
    CScreenCfgDlg dialog(this);
    // The dialog may run only after InitScreen succeeded, and ReleaseScreen pairs with that
    // success. The result of exec is ignored on purpose of the rule below: cancelling undoes
    // nothing.
    if (!dialog.InitScreen(rec.LSH, rec.RowNum, rec.ColumnNum))
    {
        ShowPopupInformation(tr("Screen Config Frame init failed"), this);
        return false;
    }
    dialog.exec();
    dialog.ReleaseScreen();
    // However the dialog was closed, its bindings were made as the operator went.
    WriteWallOperationLog(LOG_SCREEN_CONFIG, QObject::tr("Screen Config"));
    return true;
}

void CScreenMgrFrame::OnAddScreenClicked()
{
    if (!Rights().HasScreenManageRight() || m_pModel == nullptr)
        return;
    // Reaching the limit already refuses, so the table never grows past MAX_BACKGROUNDS through
    // this button.
    if (m_pModel->GetScreenCount() >= static_cast<int>(CTvwallCtrlCenter::MAX_BACKGROUNDS))
    {
        ShowPopupInformation(tr("Screen number already achieved maximum."), this);
        return;
    }
    tagScreenBackGroundData rec;
    bool bInputConfig = false;
    {
        // The dialog writes into rec through the pointer. The inner block destroys it before the
        // configuration dialog may open.
        AddScreenDlg dialog(&rec, this);
        dialog.SetMode(1);
        dialog.SetOkBtnText(tr("Add"));
        if (dialog.exec() != QDialog::Accepted)
            return;
        bInputConfig = dialog.IsInputConfig();
    }
    m_pModel->AddScreen(rec);
    m_pForm->m_pTreeView_2->setCurrentIndex(m_pProxy->index(m_pProxy->rowCount() - 1, 0));
    if (bInputConfig && !RunScreenConfig(rec))
        return;
    WriteWallOperationLog(LOG_ADD_SCREEN, QObject::tr("Add Screen"));
    RefreshDisplayFrame();
}

void CScreenMgrFrame::OnModifyScreenClicked()
{
    tagScreenBackGroundData rec;
    int iSourceRow = -1;
    if (!Rights().HasScreenManageRight() || !CurrentScreen(rec, iSourceRow))
        return;
    // The old grid size is kept because the dialog overwrites rec in place.
    const int iRows = rec.RowNum;
    const int iColumns = rec.ColumnNum;
    bool bInputConfig = false;
    {
        AddScreenDlg dialog(&rec, this);
        dialog.SetMode(2);
        dialog.SetOkBtnText(tr("Modify"));
        if (dialog.exec() != QDialog::Accepted)
            return;
        bInputConfig = dialog.IsInputConfig();
    }
    m_pModel->ModifyScreen(iSourceRow, rec);
    WriteWallOperationLog(LOG_MODIFY_SCREEN, QObject::tr("Modify Screen"));
    if (bInputConfig)
    {
        if (RunScreenConfig(rec))
            RefreshDisplayFrame();
        return;
    }
    // Without configuration, only a new grid size redraws the wall: going from 2 x 3 to 3 x 3
    // does, while changing other fields does not.
    if (rec.RowNum != iRows || rec.ColumnNum != iColumns)
        RefreshDisplayFrame();
}

void CScreenMgrFrame::OnConfigScreenCliked()
{
    tagScreenBackGroundData rec;
    int iSourceRow = -1;
    if (!Rights().HasScreenManageRight() || !CurrentScreen(rec, iSourceRow))
        return;
    if (RunScreenConfig(rec))
        RefreshDisplayFrame();
}

void CScreenMgrFrame::OnRemoveScreenClicked()
{
    if (!Rights().HasScreenManageRight() || m_pModel == nullptr)
        return;
    QModelIndexList lstRows = m_pForm->m_pTreeView_2->selectionModel()->selectedRows(0);
    if (lstRows.isEmpty())
        return;
    // The selection comes in no fixed order. Sorting by table row lets the loop run from the
    // bottom up, so with rows 1 and 4 selected, removing 4 leaves 1 where it was.
    std::sort(lstRows.begin(), lstRows.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    if (ShowWarnQuestionBox(tr("Remove"), tr("Are you sure you want to delete selected background?"), this) ==
        0)
        return;
    CTvwallCtrlCenter& centre = *Vexmira::CSingleton<CTvwallCtrlCenter>::GetInstance();
    // Read before the loop, while the indexes still describe the table as it was selected.
    const int iFirst = lstRows.front().row();
    for (auto it = lstRows.crbegin(); it != lstRows.crend(); ++it)
    {
        const QModelIndex source = m_pProxy->mapToSource(*it);
        tagScreenBackGroundData rec;
        if (!m_pModel->GetScreenData(source, &rec))
            return;
        // The background leaves the table only once the database let it go.
        if (!Guarded("CScreenMgrFrame::OnRemoveScreenClicked", false,
                     [&] { return centre.RemoveScreen(rec.LSH); }))
        {
            ShowPopupInformation(tr("Delete failed."), this);
            // Stops at the first failure. Rows removed before it stay removed, so the selection
            // and the wall are still refreshed below.
            break;
        }
        m_pModel->RemoveScreen(static_cast<unsigned>(source.row()));
        WriteWallOperationLog(LOG_REMOVE_SCREEN, QObject::tr("Remove Screen"));
    }
    // Selects the row above the first removed one: 3 gives 2, and 0 stays 0. An emptied table
    // gives an invalid index and is left alone.
    const QModelIndex current = m_pProxy->index(iFirst <= 0 ? 0 : iFirst - 1, 0);
    if (current.isValid())
        m_pForm->m_pTreeView_2->setCurrentIndex(current);
    RefreshDisplayFrame();
}

} // namespace Wallux

#include "moc_CScreenMgrFrame.cpp"
