/*
 * Runs the decoder management page: a sortable, filtered tree over the shared decoder list, with
 * buttons to add, modify, delete and configure decoders. The tree shows m_pProxy, which sorts and
 * filters m_pSource, so a view row has to pass through mapToSource before it reaches the source
 * model. The constructor fetches m_pSource, Init wires the widgets to it, and UpdateRight then
 * applies the stored right. Selection changes go through ApplySelectionRule, which sets the
 * buttons. An action is logged only after its dialog, the model or the configuration runner
 * reports success.
 */
#include "CDeviceManageDlg.h"

#include "ui_m_pDeviceManageDlg.h"

#include "Public/CRegExpValidator.h"
#include "Public/CSingleton.h"
#include "Public/Table/CHeaderView.h"
#include "module/CWallRights.h"
#include "module/DecoderMgr/CDecoderMgr.h"
#include "ui/CWallModels.h"
#include "ui/DecodeDevModel.h"
#include "ui/DecoderLoginWait.h"
#include "ui/TvWall/CAddDecoderDlg.h"
#include "ui/TvWall/CInfoPopup.h"
#include "ui/TvWall/CWarnDlg.h"
#include "ui/TvWall/LibrarySheet.h"
#include "ui/TvWall/QtPexd.h"
#include "ui/TvWall/WallOperationLog.h"
#include "ui/TvwallSceneModelEx.h"

#include <QRegularExpression>
#include <QSortFilterProxyModel>

#include <algorithm>
#include <list>

namespace Wallux
{

namespace
{

// Operation codes handed to WriteWallOperationLog. Adding by hand and adding from the online
// device list share LOG_ADD_DECODER.
enum : int
{
    LOG_ADD_DECODER = 11,
    LOG_MODIFY_DECODER = 12,
    LOG_DELETE_DECODER = 13,
    LOG_CONFIG_DECODER = 14,
};

// The runner lives in a function-local static, so it exists from the first call whatever the order
// of static initialisation. Returning a reference lets SetConfigRunner replace it; until then it
// is empty and tests false.
std::function<bool(int, QWidget*)>& ConfigRunner()
{
    static std::function<bool(int, QWidget*)> s_fnRunner;
    return s_fnRunner;
}

CDecoderMgr& PageDecoders()
{
    return *Vexmira::CSingleton<CDecoderMgr>::GetInstance();
}

// Collects the Identifier of each managed decoder for the online device list. A handle that can no
// longer be pinned is skipped, so the result may be shorter than the manager's list.
std::list<std::string> RegisteredSerials()
{
    std::vector<HDecoder> vecDecoders;
    PageDecoders().GetAllDecoders(vecDecoders);
    std::list<std::string> lstSerials;
    for (const HDecoder& hDecoder : vecDecoders)
        if (const auto pDecoder = hDecoder.TryPin())
            lstSerials.push_back(WallTree::Text(pDecoder->CopyDecoderData().Identifier).toStdString());
    return lstSerials;
}

} // namespace

CDeviceManageDlg::CDeviceManageDlg(QWidget* pParent)
    : CBaseFrame(pParent), m_pUi(std::make_unique<Ui::m_pDeviceManageDlg>())
{
    m_pUi->setupUi(this);
    UseLibraryLook(*this);
    m_pSource = DecoderListModel();
    // Init hands m_pSource to the proxy, so the model has to be fetched first.
    Init();
    // Refused until the host passes the user's right.
    UpdateRight();
}

// Defined here because the header only forward-declares the Ui class, and unique_ptr needs the
// complete type to delete it.
CDeviceManageDlg::~CDeviceManageDlg() = default;

void CDeviceManageDlg::Init()
{
    QTreeView* pList = m_pUi->m_pTreeView;
    m_pProxy = new QSortFilterProxyModel(this);
    m_pProxy->setSourceModel(m_pSource);
    // Searching looks at the first column only.
    m_pProxy->setFilterKeyColumn(0);
    pList->setModel(m_pProxy);
    pList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    pList->setSelectionBehavior(QAbstractItemView::SelectRows);
    pList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pList->setAllColumnsShowFocus(true);
    pList->setIndentation(0);
    pList->setExpandsOnDoubleClick(false);
    pList->setRootIsDecorated(false);
    auto* pHeader = new CHeaderView(Qt::Horizontal, pList);
    pList->setHeader(pHeader);
    pHeader->setSectionsMovable(false);
    // Column widths belong to the header, so they are set after setHeader has replaced the default
    // one.
    pList->setColumnWidth(0, 120);
    pList->setColumnWidth(1, 240);
    pList->setColumnWidth(2, 360);
    pList->setSortingEnabled(true);
    // Column -1 means no sorting: rows start in the source model's order until a header is
    // clicked.
    pList->sortByColumn(-1, Qt::AscendingOrder);
    // The address column sorts by the number of its IPv4 address, the others by their text.
    connect(pHeader, &QHeaderView::sectionClicked, this, &CDeviceManageDlg::OnSortTable);
    pList->setCurrentIndex(m_pProxy->index(0, 0));

    // The selection model comes into being with setModel, so this connection has to follow it.
    connect(pList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CDeviceManageDlg::OnSelectionChanged);
    connect(pList, &QTreeView::doubleClicked, this, &CDeviceManageDlg::OnDoubleClicked);
    connect(m_pUi->m_pAddBtn, &QPushButton::clicked, this, &CDeviceManageDlg::OnAddDeviceClicked);
    connect(m_pUi->m_pRemoveBtn, &QPushButton::clicked, this, &CDeviceManageDlg::OnRemoveDeviceClicked);
    connect(m_pUi->m_pModifyBtn, &QPushButton::clicked, this, &CDeviceManageDlg::OnModifyDeviceClicked);
    connect(m_pUi->m_pConfigBtn, &QPushButton::clicked, this, &CDeviceManageDlg::OnConfigDeviceClicked);
    connect(m_pUi->m_pPEXDBtn, &QPushButton::clicked, this, &CDeviceManageDlg::OnShowPEXD);
    m_pUi->m_pModifyBtn->setEnabled(false);
    m_pUi->m_pRemoveBtn->setEnabled(false);
    m_pUi->m_pConfigBtn->setEnabled(false);
    m_pUi->m_pAddBtn->setEnabled(true);
    // The current row was set before selectionChanged was connected, so the buttons are brought
    // into line with it by hand.
    ApplySelectionRule();

    m_pUi->m_pSearchEdit->setPlaceholderText(tr("Search..."));
    m_pUi->m_pSearchEdit->setValidator(new CRegExpValidator(32, this));
    m_pUi->m_pSearchEdit->hide();
    connect(m_pUi->m_pSearchEdit, &CFilterLineEdit::SignalFilterChanged, this,
            &CDeviceManageDlg::OnSearchDev);
}

// Stores the right in the shared CWallRights; this page's widgets follow when UpdateRight reads it
// back.
void CDeviceManageDlg::SetDecoderManageRight(bool bRight)
{
    Vexmira::CSingleton<CWallRights>::GetInstance()->SetDecoderManageRight(bRight);
}

void CDeviceManageDlg::SetSupportScreenCtrl(bool bSupport)
{
    Vexmira::CSingleton<CWallRights>::GetInstance()->SetSupportScreenCtrl(bSupport);
}

// Deleting accepts several rows, while modifying and configuring need exactly one. With 3 rows
// selected, only the remove button of these three stays enabled.
void CDeviceManageDlg::ApplySelectionRule()
{
    const auto iSelected = m_pUi->m_pTreeView->selectionModel()->selectedRows(0).size();
    m_pUi->m_pRemoveBtn->setEnabled(iSelected >= 1);
    m_pUi->m_pModifyBtn->setEnabled(iSelected == 1);
    m_pUi->m_pConfigBtn->setEnabled(iSelected == 1);
}

void CDeviceManageDlg::OnSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    ApplySelectionRule();
}

// Without the right the whole page is switched off, the tree included. With it, the three buttons
// that depend on the selection are left to ApplySelectionRule instead of being enabled outright.
void CDeviceManageDlg::UpdateRight()
{
    const bool bRight = Vexmira::CSingleton<CWallRights>::GetInstance()->HasDecoderManageRight();
    if (!bRight)
    {
        for (QWidget* pWidget :
             std::initializer_list<QWidget*>{m_pUi->m_pAddBtn, m_pUi->m_pConfigBtn, m_pUi->m_pModifyBtn,
                                             m_pUi->m_pRemoveBtn, m_pUi->m_pPEXDBtn, m_pUi->m_pTreeView})
            pWidget->setEnabled(false);
        return;
    }
    m_pUi->m_pTreeView->setEnabled(true);
    m_pUi->m_pAddBtn->setEnabled(true);
    m_pUi->m_pPEXDBtn->setEnabled(true);
    ApplySelectionRule();
}

// Takes a proxy row, not a source row. A row outside the proxy, such as -1 from an empty list,
// gives an invalid index and so no current row.
void CDeviceManageDlg::SetCurrentRow(int iRow)
{
    m_pUi->m_pTreeView->setCurrentIndex(m_pProxy->index(iRow, 0));
}

// True means that adding is refused, for a missing permission as well as for a full list. The
// reason has already been shown by then, so callers just return.
bool CDeviceManageDlg::IsFull()
{
    switch (PageDecoders().CanAddManagedDecoder())
    {
    case CDecoderMgr::MANAGE_OK:
        return false;
    case CDecoderMgr::MANAGE_FULL:
        ShowInfoPopup(tr("Decoder number already achieved maximum."), this);
        return true;
    default:
        ShowInfoPopup(tr("No permission to manage decoders."), this);
        return true;
    }
}

void CDeviceManageDlg::OnAddDeviceClicked()
{
    if (IsFull())
        return;
    // An empty handle opens the dialog for a new decoder; OnModifyDeviceClicked passes an existing
    // one to the same dialog.
    CAddDecoderDlg dialog(HDecoder(), this);
    dialog.SetTitle(tr("Add Decoder Device"));
    dialog.SetOkBtnText(tr("Add"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    SetCurrentRow(m_pProxy->rowCount() - 1);
    WriteWallOperationLog(LOG_ADD_DECODER, QObject::tr("Add Decoder"));
}

void CDeviceManageDlg::OnShowPEXD()
{
    CBaseDialog online(this, false, false, false, false, true);
    online.SetTitle(tr("Online Device"));
    online.SetCloseBtnVisible(true);
    auto* pPexd = new QtPexd(RegisteredSerials(), 3);
    connect(pPexd, &QtPexd::CancleBtn_Clicked, &online, &QDialog::reject);
    connect(pPexd, &QtPexd::SelectDevBtn_Clicked, &online, &QDialog::accept);
    online.SetContentWidget(pPexd);
    online.resize(pPexd->width(), pPexd->height() + 30);
    if (online.exec() != QDialog::Accepted || pPexd->m_selDeviList.isEmpty())
        return;
    // Copied by value because the list it comes from is destroyed with pPexd on the next line.
    // Only the first selected device is taken.
    const PEXD_DEVICE_INFO chosen = pPexd->m_selDeviList.first();
    delete pPexd;
    // The limit is tested after the device was chosen, so the online list can still be browsed
    // when no decoder can be added.
    if (IsFull())
        return;
    CAddDecoderDlg dialog(HDecoder(), this);
    dialog.SetTitle(tr("Add Decoder"));
    dialog.SetOkBtnText(tr("Add"));
    dialog.SetAddressAndPort(QString::fromLatin1(chosen.szIPv4Address), QString::number(chosen.iPort));
    if (dialog.exec() != QDialog::Accepted)
        return;
    SetCurrentRow(m_pProxy->rowCount() - 1);
    // The handle is pinned only now; if the decoder is already gone, the log entry carries -1 in
    // place of its LSH.
    const auto pAdded = dialog.GetDecoder().TryPin();
    WriteWallOperationLog(LOG_ADD_DECODER, QObject::tr("Add Decoder"),
                          pAdded ? pAdded->CopyDecoderData().LSH : -1);
}

void CDeviceManageDlg::OnModifyDeviceClicked()
{
    const QModelIndex source = m_pProxy->mapToSource(m_pUi->m_pTreeView->selectionModel()->currentIndex());
    if (!source.isValid())
        return;
    CAddDecoderDlg dialog(m_pSource->GetDecoderByIndex(source), this);
    dialog.SetTitle(tr("Connection Settings"));
    dialog.SetOkBtnText(tr("Modify"));
    if (dialog.exec() == QDialog::Accepted)
        WriteWallOperationLog(LOG_MODIFY_DECODER, QObject::tr("Modify Decoder"));
}

void CDeviceManageDlg::OnDoubleClicked(const QModelIndex&)
{
    OnModifyDeviceClicked();
}

void CDeviceManageDlg::OnRemoveDeviceClicked()
{
    if (ShowWarnQuestionBox(tr("Information"), tr("Delete the selected decoder?"), this) != 1)
        return;
    if (!m_pUi->m_pTreeView->currentIndex().isValid())
        return;
    // Row numbers are collected before anything is deleted, because each deletion changes the
    // selection being read.
    QList<int> lstRows;
    for (const QModelIndex& index : m_pUi->m_pTreeView->selectionModel()->selectedRows(0))
        lstRows.append(index.row());
    std::sort(lstRows.begin(), lstRows.end());
    // From the last row up: a removal never moves a row still to go.
    for (auto it = lstRows.crbegin(); it != lstRows.crend(); ++it)
    {
        // Mapped afresh on each pass, since the previous deletion may have shifted the source
        // rows.
        const QModelIndex source = m_pProxy->mapToSource(m_pProxy->index(*it, 0));
        // The entry says what happened: only a decoder really deleted is logged.
        if (m_pSource->DeleteDecoder(source.row(), source.parent()))
            WriteWallOperationLog(LOG_DELETE_DECODER, QObject::tr("Delete Decoder"));
        if (TvwallSceneModelEx* pScenes = SceneTreeModel())
            pScenes->UpdateSceneTreeVisible();
    }
    // Deleting one row selects the row above it, so removing row 3 selects row 2. Removing row 0
    // or several rows selects row 0.
    SetCurrentRow(lstRows.size() == 1 && lstRows.first() != 0 ? lstRows.first() - 1 : 0);
}

// Checks run in order: the management right, the login, a valid user ID, then the runner. An empty
// login result ends the action silently, while false is reported as a failed login.
void CDeviceManageDlg::OnConfigDeviceClicked()
{
    const QModelIndex source = m_pProxy->mapToSource(m_pUi->m_pTreeView->selectionModel()->currentIndex());
    if (!source.isValid())
        return;
    const HDecoder hDecoder = m_pSource->GetDecoderByIndex(source);
    if (PageDecoders().CanManageDecoders() != CDecoderMgr::MANAGE_OK)
        return ShowInfoPopup(tr("Login failed!"), this);
    const std::optional<bool> loggedIn = LoginBehindWaitDialog(this, hDecoder);
    if (!loggedIn)
        return;
    // Pinned after the wait, as the decoder may have gone in the meantime; that case yields -1 and
    // counts as a failed login.
    const auto pDecoder = hDecoder.TryPin();
    const int32_t iUserID = *loggedIn && pDecoder ? pDecoder->GetUserID() : -1;
    if (iUserID < 0)
        return ShowInfoPopup(tr("Login failed!"), this);
    auto& fnRun = ConfigRunner();
    if (!fnRun)
        return ShowInfoPopup(tr("The decoder's remote configuration is not available."), this);
    if (fnRun(iUserID, this))
        WriteWallOperationLog(LOG_CONFIG_DECODER, QObject::tr("Config Decoder"));
}

void CDeviceManageDlg::SetConfigRunner(std::function<bool(int, QWidget*)> fnRunner)
{
    ConfigRunner() = std::move(fnRunner);
}

void CDeviceManageDlg::OnSearchDev(const QString& strFilter)
{
    // The whole text is literal: no character of it acts as an expression.
    m_pProxy->setFilterRegularExpression(QRegularExpression(QRegularExpression::escape(strFilter.trimmed())));
    // The filter may have hidden the current row, so the first remaining one becomes current.
    SetCurrentRow(0);
}

void CDeviceManageDlg::OnSortTable(int iColumn)
{
    m_pProxy->setSortRole(iColumn == 1 ? int{DecodeDevModel::ADDRESS_SORT_ROLE} : int{Qt::DisplayRole});
}

} // namespace Wallux
