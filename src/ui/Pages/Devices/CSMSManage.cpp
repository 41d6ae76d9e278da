/*
 * Runs the stream media server list page: a table over the shared server model behind a filtering
 * and sorting proxy, with buttons to add, modify, remove and configure servers. UpdateRight sets
 * the buttons from the operator's right and the number of selected rows. Before a server is
 * modified or removed, InUse asks whether it is carrying camera previews: modifying is then
 * refused, removing needs a stronger confirmation. Successful additions, changes and removals are
 * written to the operation log, and an accepted configuration is announced through ConfigFinished.
 */
#include "CSMSManage.h"

#include "ui_CSMSManageClass.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/OperationLog.h"
#include "CAddSMSDlg.h"
#include "CSMSConfigDlg.h"
#include "Frame/PageTypes.h"
#include "InfoMgr/CSMSMgr.h"
#include "InfoMgr/CWorkStateMgr.h"
#include "ListPageSupport.h"
#include "PageRights.h"
#include "Public/CRegExpValidator.h"
#include "Public/CWarningDlg.h"
#include "Public/Model/CModelMgr.h"
#include "Public/Model/SMSModel.h"

#include <QApplication>
#include <QHeaderView>
#include <QSortFilterProxyModel>

#include <vector>

namespace
{

// A server that can no longer be pinned counts as not in use, so a stale handle does not block the
// caller.
bool InUse(const Vexmira::CHandle<Vexmira::CSMS>& hSMS)
{
    const auto pSMS = hSMS.TryPin();
    return pSMS &&
           Vexmira::CSingleton<Vexmira::CWorkStateMgr>::GetInstance()->IsSMSInUse(pSMS->GetInfo()->LSH);
}

} // namespace

CSMSManage::CSMSManage(QWidget* pParent) : CBaseFrame(pParent), m_pUi(std::make_unique<Ui::CSMSManageClass>())
{
    // The button slots are named on_<object>_clicked and have no connect here: setupUi connects
    // them by name. Renaming a button or its slot would break that link without a compile error.
    m_pUi->setupUi(this);
    m_pModel = qobject_cast<SMSModel*>(
        Vexmira::CSingleton<CModelMgr>::GetInstance()->GetModel(CModelMgr::SMSModelKey));
    CTableView* pTable = m_pUi->m_pTreeView;
    m_pProxyModel = new QSortFilterProxyModel(this);
    m_pProxyModel->setSourceModel(m_pModel);
    m_pProxyModel->setFilterKeyColumn(0);
    pTable->setModel(m_pProxyModel);
    pTable->setSortingEnabled(true);
    pTable->sortByColumn(0, Qt::AscendingOrder);
    pTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
    pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pTable->setColumnWidth(0, 120);
    pTable->setColumnWidth(1, 120);

    m_pUi->m_pSearchEdit->setPlaceholderText(tr("Search..."));
    m_pUi->m_pSearchEdit->setValidator(new CRegExpValidator(32, this));
    connect(m_pUi->m_pSearchEdit, &CFilterLineEdit::SignalFilterChanged, this, &CSMSManage::OnSearchDev);
    // The selection model is created by setModel above, so it can only be connected after that
    // call.
    connect(pTable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CSMSManage::OnSelectionChanged);
    connect(pTable, &QAbstractItemView::doubleClicked, this, &CSMSManage::OnDoubleClicked);
    connect(pTable->header(), &QHeaderView::sectionClicked, this, &CSMSManage::OnSortTable);

    m_pUi->m_pModifyBtn->setEnabled(false);
    m_pUi->m_pRemoveBtn->setEnabled(false);
    m_pUi->m_pConfigBtn->setEnabled(false);
    pTable->setCurrentIndex(m_pProxyModel->index(0, 0));
    UpdateRight();
}

CSMSManage::~CSMSManage() = default;

int CSMSManage::GetPageType()
{
    return PageType::SMSManagement;
}

// Runs on every selection change and once from the constructor, which covers an empty list. Remove
// takes one row or more; Modify and Config use the current index and need exactly one.
void CSMSManage::UpdateRight()
{
    QItemSelectionModel* pSelection = m_pUi->m_pTreeView->selectionModel();
    const int iSelected = pSelection != nullptr ? static_cast<int>(pSelection->selectedRows(0).size()) : 0;
    const bool bManage = PageRights::Has(Vexmira::RIGHT_SMS_MANAGEMENT, -1);
    m_pUi->m_pAddBtn->setEnabled(bManage);
    m_pUi->m_pRemoveBtn->setEnabled(bManage && iSelected > 0);
    m_pUi->m_pModifyBtn->setEnabled(bManage && iSelected == 1);
    m_pUi->m_pConfigBtn->setEnabled(bManage && iSelected == 1);
}

void CSMSManage::OnSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    UpdateRight();
}

void CSMSManage::OnSearchDev(const QString& strText)
{
    ListPage::FilterByName(m_pUi->m_pTreeView, m_pProxyModel, strText);
}

// sectionClicked passes the logical column, so the number keeps its meaning if the header sections
// are moved.
void CSMSManage::OnSortTable(int iColumn)
{
    ListPage::ChooseSortRole(m_pProxyModel, iColumn);
}

void CSMSManage::on_m_pAddBtn_clicked()
{
    // Counts the model's rows, not the proxy's, because a search would hide servers and make the
    // list look shorter than it is.
    if (m_pModel != nullptr && m_pModel->rowCount() >= MaxServers)
    {
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
            tr("Stream Media Servers number already achieved maximum."), this, false);
        return;
    }
    CAddSMSDlg dialog(Vexmira::CHandle<Vexmira::CSMS>(), this);
    dialog.SetTitle(tr("Add Stream Media Server"));
    dialog.SetOkBtnText(tr("Add"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The proxy's last row is the last one as filtered and sorted, not the last row of the model.
    m_pUi->m_pTreeView->setCurrentIndex(m_pProxyModel->index(m_pProxyModel->rowCount() - 1, 0));
    g_AddOperationLog(-1, -1, Vexmira::OPLOG_ADD_SMS, tr("Add Stream Media Server"));
}

void CSMSManage::on_m_pModifyBtn_clicked()
{
    // OnDoubleClicked calls this slot directly, whatever the state of the Modify button, so the
    // right has to be tested here as well.
    if (!PageRights::Has(Vexmira::RIGHT_SMS_MANAGEMENT, -1) || m_pModel == nullptr)
        return;
    const QModelIndex source = m_pProxyModel->mapToSource(m_pUi->m_pTreeView->currentIndex());
    if (!source.isValid())
        return;
    const Vexmira::CHandle<Vexmira::CSMS> hSMS = m_pModel->GetSMSByRow(source.row());
    // Tested before the dialog opens, so a server with running previews cannot have its connection
    // settings changed from this page.
    if (InUse(hSMS))
    {
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
            tr("There is some camera at preview by this stream media server."), this, false);
        return;
    }
    CAddSMSDlg dialog(hSMS, this);
    dialog.SetTitle(tr("Connection Settings"));
    dialog.SetOkBtnText(tr("Modify"));
    if (dialog.exec() == QDialog::Accepted)
        g_AddOperationLog(-1, -1, Vexmira::OPLOG_MODIFY_SMS, tr("Modify Stream Media Server"));
}

void CSMSManage::OnDoubleClicked(const QModelIndex&)
{
    on_m_pModifyBtn_clicked();
}

// Asks one question, then removes the selected servers one by one. The persistent indexes are
// taken before the question opens and follow any change to the model while it waits for an answer.
void CSMSManage::on_m_pRemoveBtn_clicked()
{
    if (m_pModel == nullptr)
        return;
    QModelIndexList lstRows;
    const std::vector<QPersistentModelIndex> vecSources =
        ListPage::SelectedSources(m_pUi->m_pTreeView, m_pProxyModel, lstRows);
    if (lstRows.isEmpty())
        return;
    bool bInUseConfirmed = false;
    // Looks for the first selected server in use and stops there. With three servers selected and
    // two of them in use, the operator sees the stronger question once, and the ordinary one below
    // is skipped. Declining either removes nothing.
    for (auto it = vecSources.rbegin(); it != vecSources.rend(); ++it)
    {
        if (!InUse(m_pModel->GetSMSByRow(it->row())))
            continue;
        if (ShowQuestionBox(
                tr("Information"),
                tr("There are some cameras at preview by Stream Media Server. Are you sure to delete?"),
                this) != 1)
            return;
        bInUseConfirmed = true;
        break;
    }
    if (!bInUseConfirmed &&
        ShowQuestionBox(tr("Information"),
                        tr("Are you sure you want to delete selected Stream Media Server?"), this) != 1)
        return;
    bool bRemoved = false;
    for (auto it = vecSources.rbegin(); it != vecSources.rend(); ++it)
    {
        // A row may have left the model while the question was open, and its index is then
        // invalid.
        if (!it->isValid())
            continue;
        // A failure is reported and the loop goes on with the next server, so part of the
        // selection may be removed. Each server that does go gets its own log entry.
        if (m_pModel->DeleteSMS(it->row()))
        {
            bRemoved = true;
            g_AddOperationLog(-1, -1, Vexmira::OPLOG_REMOVE_SMS, tr("Remove Stream Media Server"));
        }
        else
        {
            CBusinessInterfaceMgr::Instance()->ShowErrorInformation(
                Vexmira::CSingleton<Vexmira::CSMSMgr>::GetInstance()->GetErrorCode(), QString(), QString(),
                this);
        }
    }
    ListPage::SelectAfterRemoval(m_pUi->m_pTreeView, m_pProxyModel, lstRows);
    // The hint about reconnecting appears only if a server was in use when asked and at least one
    // removal succeeded.
    if (bRemoved && bInUseConfirmed)
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
            tr("Delete successful. It will take effect after reconnecting."), this, false);
}

void CSMSManage::on_m_pConfigBtn_clicked()
{
    if (m_pModel == nullptr)
        return;
    const QModelIndex source = m_pProxyModel->mapToSource(m_pUi->m_pTreeView->currentIndex());
    if (!source.isValid())
        return;
    const Vexmira::CHandle<Vexmira::CSMS> hSMS = m_pModel->GetSMSByRow(source.row());
    if (hSMS.IsEmpty())
        return;
    // The server is asked for its ports on the GUI thread.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The constructor does the asking, so the wait cursor covers just this line and is restored
    // before exec hands the dialog to the user.
    CSMSConfigDlg dialog(hSMS, this);
    QApplication::restoreOverrideCursor();
    // The dialog also ends as accepted when nothing was changed, so the signal does not prove a
    // change. A failed send rejects the dialog and emits nothing.
    if (dialog.exec() == QDialog::Accepted)
        emit ConfigFinished();
}

#include "moc_CSMSManage.cpp"
