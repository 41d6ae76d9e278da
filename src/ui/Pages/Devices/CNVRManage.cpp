/*
 * Runs the NVR list page: a table over the shared NVR model, seen through a proxy that filters and
 * sorts it, and the buttons that act on its rows. Selection changes lead to UpdateRight, which
 * weighs the operator's right and the number of selected rows to enable the buttons. Slots that
 * work on existing NVRs turn the table's proxy indexes into source indexes first, because the two
 * differ once a filter or sort applies. Adding a single NVR, by hand or from the online device
 * window, checks the limit before the dialog opens, and configuring logs in to the NVR if it is
 * not logged in yet.
 */
#include "CNVRManage.h"

#include "ui_CDeviceManage.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "CAddNvrDialog.h"
#include "Frame/PageTypes.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "ListPageSupport.h"
#include "PageRights.h"
#include "Pages/Config/NvrPages/CNVRConfig.h"
#include "Public/CRegExpValidator.h"
#include "Public/CWarningDlg.h"
#include "Public/Model/CModelMgr.h"
#include "Public/Model/NVRModel.h"
#include "Public/UiUtilities.h"
#include "pexd/COnlineDeviceDialog.h"

#include <QApplication>
#include <QHeaderView>
#include <QSortFilterProxyModel>

#include <vector>

CNVRManage::CNVRManage(QWidget* pParent)
    : CBaseFrame(pParent), m_pUi(std::make_unique<Ui::CDeviceManageClass>())
{
    m_pUi->setupUi(this);
    connect(m_pUi->m_pAddBtn, &QPushButton::clicked, this, &CNVRManage::OnAddBtn);
    connect(m_pUi->m_pRemoveBtn, &QPushButton::clicked, this, &CNVRManage::OnRemoveBtn);
    connect(m_pUi->m_pModifyBtn, &QPushButton::clicked, this, &CNVRManage::OnModifyBtn);
    connect(m_pUi->m_pConfigBtn, &QPushButton::clicked, this, &CNVRManage::OnConfigBtn);

    // The model comes from CModelMgr and is not created here. qobject_cast gives null if the entry
    // is not an NVRModel, so the slots test m_pModel before they call it.
    m_pModel = qobject_cast<NVRModel*>(
        Vexmira::CSingleton<CModelMgr>::GetInstance()->GetModel(CModelMgr::NVRModelKey));
    CTableView* pTable = m_pUi->m_pTreeView;
    pTable->setSortingEnabled(true);
    m_pProxyModel = new QSortFilterProxyModel(this);
    m_pProxyModel->setSourceModel(m_pModel);
    m_pProxyModel->setFilterKeyColumn(0);
    pTable->setModel(m_pProxyModel);
    // A to Z by nick name until the operator clicks a header.
    pTable->sortByColumn(0, Qt::AscendingOrder);
    pTable->setColumnWidth(0, 120);
    pTable->setSelectionMode(QAbstractItemView::ExtendedSelection);

    m_pUi->m_pSearchEdit->setPlaceholderText(tr("Search..."));
    m_pUi->m_pSearchEdit->setValidator(new CRegExpValidator(32, this));
    connect(m_pUi->m_pSearchEdit, &CFilterLineEdit::SignalFilterChanged, this, &CNVRManage::OnSearchDev);
    // setModel gives the view a new selection model, so this connection has to come after it. Made
    // earlier, it would listen to an object the table no longer uses.
    connect(pTable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CNVRManage::OnSelectionChanged);
    connect(pTable, &QAbstractItemView::doubleClicked, this, &CNVRManage::OnDoubleClicked);
    connect(pTable->header(), &QHeaderView::sectionClicked, this, &CNVRManage::OnSortTable);

    m_pUi->m_pModifyBtn->setEnabled(false);
    m_pUi->m_pRemoveBtn->setEnabled(false);
    m_pUi->m_pConfigBtn->setEnabled(false);
    // On an empty list index(0, 0) is invalid and no selection change follows, so the UpdateRight
    // call at the end is what sets the Add button there.
    pTable->setCurrentIndex(m_pProxyModel->index(0, 0));
    connect(m_pUi->m_pPEXDBtn, &QPushButton::clicked, this, &CNVRManage::OnShowPEXD);
    UpdateRight();
}

CNVRManage::~CNVRManage() = default;

int CNVRManage::GetPageType()
{
    return PageType::NVRManagement;
}

// Remove accepts several rows, while Modify and Config work on the one current index and so need
// exactly one selected row. With three rows selected and the right held, only Remove is enabled of
// these three.
void CNVRManage::UpdateRight()
{
    QItemSelectionModel* pSelection = m_pUi->m_pTreeView->selectionModel();
    const int iSelected = pSelection != nullptr ? static_cast<int>(pSelection->selectedRows(0).size()) : 0;
    const bool bManage = PageRights::Has(Vexmira::RIGHT_NVR_MANAGEMENT, -1);
    m_pUi->m_pAddBtn->setEnabled(bManage);
    m_pUi->m_pPEXDBtn->setEnabled(bManage);
    m_pUi->m_pRemoveBtn->setEnabled(bManage && iSelected > 0);
    m_pUi->m_pModifyBtn->setEnabled(bManage && iSelected == 1);
    m_pUi->m_pConfigBtn->setEnabled(bManage && iSelected == 1);
}

void CNVRManage::OnSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    UpdateRight();
}

void CNVRManage::OnSearchDev(const QString& strText)
{
    ListPage::FilterByName(m_pUi->m_pTreeView, m_pProxyModel, strText);
}

void CNVRManage::OnSortTable(int iColumn)
{
    ListPage::ChooseSortRole(m_pProxyModel, iColumn);
}

// Without a model there is nothing to count and the answer is yes. At MAX_NVRS rows the next one
// is refused; at one fewer it still passes.
bool CNVRManage::RoomForOneMore()
{
    // The model's count: a search filter hides rows, not NVRs.
    if (m_pModel != nullptr && m_pModel->rowCount() >= Vexmira::CNVRMgr::MAX_NVRS)
    {
        // QObject::tr looks the text up in the QObject translation context, not in that of
        // CNVRManage, so a plain tr here would search for another entry.
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
            QObject::tr("NVR number already achieved maximum."), this, false);
        return false;
    }
    return true;
}

// Takes the last row as the proxy shows it, after filter and sort. With no row shown the row
// number is -1, which gives an invalid index and leaves no current row.
void CNVRManage::SelectLastRow()
{
    m_pUi->m_pTreeView->setCurrentIndex(m_pProxyModel->index(m_pProxyModel->rowCount() - 1, 0));
}

void CNVRManage::OnAddBtn()
{
    if (!RoomForOneMore())
        return;
    // The empty handle stands where OnModifyBtn passes the handle of an existing NVR.
    CAddNvrDialog dialog(Vexmira::CHandle<Vexmira::CNVR>(), this);
    dialog.SetTitle(tr("Add NVR"));
    dialog.SetOkBtnText(tr("Add"));
    if (dialog.exec() == QDialog::Accepted)
        SelectLastRow();
}

// The selection is read after the question is answered, so the rows removed are those selected at
// that moment.
void CNVRManage::OnRemoveBtn()
{
    if (m_pModel == nullptr ||
        ShowQuestionBox(tr("Information"), tr("Are you sure you want to delete selected NVR?"), this) != 1)
        return;
    QModelIndexList lstRows;
    const std::vector<QPersistentModelIndex> vecSources =
        ListPage::SelectedSources(m_pUi->m_pTreeView, m_pProxyModel, lstRows);
    if (lstRows.isEmpty())
        return;
    // Each removal shifts the source rows below it. The persistent indexes follow: if rows 2 and 5
    // are chosen and row 2 went first, the other would read 4. The isValid test skips a row that
    // has already gone from the model.
    for (auto it = vecSources.rbegin(); it != vecSources.rend(); ++it)
    {
        if (it->isValid())
            m_pModel->RemoveNVR(it->row());
    }
    ListPage::SelectAfterRemoval(m_pUi->m_pTreeView, m_pProxyModel, lstRows);
}

void CNVRManage::OnModifyBtn()
{
    // A double click reaches this slot whatever the state of the Modify button, so the right is
    // tested again here.
    if (!PageRights::Has(Vexmira::RIGHT_NVR_MANAGEMENT, -1) || m_pModel == nullptr)
        return;
    // The current index counts rows as sorted and filtered, so view row 0 may be source row 3. An
    // invalid current index maps to an invalid source index, which ends the slot.
    const QModelIndex source = m_pProxyModel->mapToSource(m_pUi->m_pTreeView->currentIndex());
    if (!source.isValid())
        return;
    CAddNvrDialog dialog(m_pModel->GetNVR(source), this);
    dialog.SetTitle(tr("Connection Settings"));
    dialog.SetOkBtnText(tr("Modify"));
    dialog.exec();
}

void CNVRManage::OnDoubleClicked(const QModelIndex&)
{
    OnModifyBtn();
}

void CNVRManage::OnConfigBtn()
{
    if (m_pModel == nullptr)
        return;
    const QModelIndex source = m_pProxyModel->mapToSource(m_pUi->m_pTreeView->currentIndex());
    if (!source.isValid())
        return;
    const Vexmira::CHandle<Vexmira::CNVR> hNVR = m_pModel->GetNVR(source);
    if (hNVR.IsEmpty())
        return;
    CBusinessInterfaceMgr* pNotices = CBusinessInterfaceMgr::Instance();
    // Access through the handle can throw between setting and restoring the wait cursor. Qt keeps
    // override cursors on a stack, so the handler pops until none is left.
    try
    {
        // The configuration borrows the NVR's own login; a blocking login on the GUI thread, as the
        // configuration reads that follow.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        if (!hNVR->IsLogin())
            hNVR->Login();
        const int32_t iUserID = hNVR->GetUserID();
        QApplication::restoreOverrideCursor();
        // A negative id means there is no login. The wait cursor is already restored, so it does
        // not cover the notice.
        if (iUserID < 0)
        {
            pNotices->ShowErrorInformation(hNVR->GetErrorCode(), LocalToQString(hNVR->GetInfo()->Name),
                                           tr("Login failed!"), this);
            return;
        }
        CNVRConfig dialog(this);
        dialog.SetTitle(tr("NVR Parameters"));
        // ShowDeviceInfo takes no arguments, so the login id must be set before it. It also runs
        // before exec, so a failed read ends in a notice and the window never opens.
        dialog.SetUserID(iUserID);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const bool bRead = dialog.ShowDeviceInfo();
        QApplication::restoreOverrideCursor();
        if (!bRead)
        {
            pNotices->ShowInformation(tr("Login failed!"), this);
            return;
        }
        dialog.exec();
    }
    catch (const Vexmira::CHandleException&)
    {
        // The NVR went meanwhile.
        while (QApplication::overrideCursor() != nullptr)
            QApplication::restoreOverrideCursor();
    }
}

void CNVRManage::OnShowPEXD()
{
    // Discovery has stopped with its window before the add dialog runs.
    const QList<PEXD_DEVICE_INFO> lstChosen = COnlineDeviceDialog::Choose(COnlineDeviceDialog::NVRs, this);
    if (lstChosen.isEmpty())
        return;
    // Only a single pick is held to the limit here, before the form opens.
    if (lstChosen.size() == 1 && !RoomForOneMore())
        return;
    CAddNvrDialog dialog(Vexmira::CHandle<Vexmira::CNVR>(), this);
    dialog.SetTitle(tr("Add NVR"));
    dialog.SetOkBtnText(tr("Add"));
    // One device fills the address and port of the ordinary form; two or more switch the same
    // dialog to its batch mode. The list cannot be empty here, so first() is valid.
    if (lstChosen.size() == 1)
    {
        dialog.SetAddressAndPort(LocalToQString(lstChosen.first().szIPv4Address),
                                 QString::number(lstChosen.first().iPort));
    }
    else
    {
        // The batch itself reports the NVRs the limit left out.
        dialog.SetBatchMode();
        dialog.SetBatchDevices(lstChosen);
    }
    if (dialog.exec() == QDialog::Accepted)
        SelectLastRow();
}

#include "moc_CNVRManage.cpp"
