/*
 * Shows the shared device model through a sorting and filtering proxy and turns the page's buttons
 * into dialogs, removals and log entries. The view's rows are proxy rows, so a handler needs the
 * source index before it can ask the model for a device. The button states are worked out in one
 * method from the selection and the operator's rights, and changes of either lead there. Adding,
 * by hand or from discovery, goes through the add dialog, after which a single device's cameras
 * may be imported into a group of its name. Configuring and importing may log the device in first;
 * a device that goes meanwhile ends them quietly.
 */
#include "CDeviceManage.h"

#include "ui_CDeviceManage.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/CCameraImport.h"
#include "BusinessRelated/OperationLog.h"
#include "CAddDvrDialog.h"
#include "CDeviceLoginJob.h"
#include "CSCEServerCfgDlg.h"
#include "Frame/PageTypes.h"
#include "InfoMgr/CGroup.h"
#include "InfoMgr/CGroupMgr.h"
#include "InfoMgr/CStream.h"
#include "InfoMgr/CWorkStateMgr.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "ListPageSupport.h"
#include "OpenDeviceConfig.h"
#include "PageRights.h"
#include "Public/CRegExpValidator.h"
#include "Public/CWarningDlg.h"
#include "Public/Model/CGroupModel.h"
#include "Public/Model/CModelMgr.h"
#include "Public/Model/DeviceModel.h"
#include "Public/UiUtilities.h"
#include "WalluxBridge/CWalluxBridge.h"
#include "pexd/COnlineDeviceDialog.h"

#include <QDateTime>
#include <QHeaderView>
#include <QSortFilterProxyModel>

#include <vector>

namespace
{

// The device type whose parameters have their own dialog.
constexpr int EncodingServerType = 705;

// Null when the manager has no model under this key or one of another class, so callers test the
// result before they call into it.
DeviceModel* PageDeviceModel()
{
    return qobject_cast<DeviceModel*>(
        Vexmira::CSingleton<CModelMgr>::GetInstance()->GetModel(CModelMgr::DeviceModelKey));
}

// The entry carries the user logged in at the moment of the call and the current time in whole
// seconds. A caller without a stream passes -1 for it.
void AddGroupLog(Vexmira::OperationLogCode iCode, const QString& strText, int32_t iGroupLSH,
                 int32_t iStreamLSH)
{
    Vexmira::USER_DATA user;
    Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance()->GetCurrentUser(user);
    Vexmira::CSingleton<Vexmira::CLocalLogMgr>::GetInstance()->AddOperationLog(
        -1, iGroupLSH, iStreamLSH, QDateTime::currentSecsSinceEpoch(), iCode, QStringToStdString(strText),
        user.LSH, false, -1, false, -1);
}

// Reads the LSH through a pin, so a handle whose device has gone gives -1 and the caller needs no
// catch for it.
int32_t DeviceKey(const Vexmira::CHandle<Vexmira::CDevice>& hDevice)
{
    const auto pDevice = hDevice.TryPin();
    return pDevice ? pDevice->GetInfo()->LSH : -1;
}

} // namespace

CDeviceManage::CDeviceManage(QWidget* pParent)
    : CBaseFrame(pParent), m_pUi(std::make_unique<Ui::CDeviceManageClass>())
{
    // Set before setupUi, whose generated code names the form only when it has no name yet.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CDeviceManageClass"));
    // Also connects the on_m_p..._clicked slots to their buttons by object name. A connect by hand
    // for one of them would run it twice for each click, and a renamed button would lose its slot.
    m_pUi->setupUi(this);
    resize(817, 558);

    CTableView* pTable = m_pUi->m_pTreeView;
    pTable->setSortingEnabled(true);
    // Several rows can be removed in one go, while modifying and configuring need exactly one.
    pTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pProxyModel = new QSortFilterProxyModel(this);
    m_pProxyModel->setSourceModel(PageDeviceModel());
    m_pProxyModel->setFilterKeyColumn(0);
    pTable->setModel(m_pProxyModel);
    // A to Z by nick name until the operator clicks a header, as the NVR and server pages.
    pTable->sortByColumn(0, Qt::AscendingOrder);
    // Wide enough for a name such as "Bank branch recorder".
    pTable->setColumnWidth(0, 170);
    pTable->setColumnWidth(1, 120);

    m_pUi->m_pSearchEdit->setPlaceholderText(tr("Search..."));
    m_pUi->m_pSearchEdit->setValidator(new CRegExpValidator(32, this));

    connect(m_pUi->m_pSearchEdit, &CFilterLineEdit::SignalFilterChanged, this, &CDeviceManage::OnSearchDev);
    // Has to come after setModel, which gives the view a new selection model; a connection made to
    // the earlier one would never fire for this list.
    connect(pTable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CDeviceManage::OnSelectionChanged);
    connect(pTable, &QAbstractItemView::doubleClicked, this, &CDeviceManage::OnDoubleClicked);
    connect(pTable->header(), &QHeaderView::sectionClicked, this, &CDeviceManage::OnSortTable);
    InitControls();
    OnUserChanged();
}

CDeviceManage::~CDeviceManage() = default;

int CDeviceManage::GetPageType()
{
    return PageType::DeviceManagement;
}

// Runs once the table has its model. On an empty list index(0, 0) is invalid, which leaves no
// current row. The buttons switched off here are only a starting state, as the constructor calls
// OnUserChanged right after.
void CDeviceManage::InitControls()
{
    m_pUi->m_pModifyBtn->setEnabled(false);
    m_pUi->m_pRemoveBtn->setEnabled(false);
    m_pUi->m_pConfigBtn->setEnabled(false);
    m_pUi->m_pTreeView->setCurrentIndex(m_pProxyModel->index(0, 0));
    connect(m_pUi->m_pPEXDBtn, &QPushButton::clicked, this, &CDeviceManage::OnShowPEXD);
}

void CDeviceManage::UpdateRight()
{
    OnUserChanged();
}

// Works out the buttons afresh on each call, so it can be called after any change of rights or
// selection. Adding needs just the management right, removal at least one row as well, modifying
// exactly one: with three rows selected Remove is on and Modify is off.
void CDeviceManage::OnUserChanged()
{
    QItemSelectionModel* pSelection = m_pUi->m_pTreeView->selectionModel();
    const QModelIndexList lstRows = pSelection != nullptr ? pSelection->selectedRows(0) : QModelIndexList();
    const int iSelected = static_cast<int>(lstRows.size());
    const bool bManage = PageRights::Has(Vexmira::RIGHT_DEVICE_MANAGEMENT, -1);
    m_pUi->m_pAddBtn->setEnabled(bManage);
    m_pUi->m_pPEXDBtn->setEnabled(bManage);
    m_pUi->m_pRemoveBtn->setEnabled(bManage && iSelected > 0);
    m_pUi->m_pModifyBtn->setEnabled(bManage && iSelected == 1);
    bool bConfig = false;
    if (iSelected == 1)
    {
        DeviceModel* pModel = PageDeviceModel();
        // The parameter right is asked for the selected device itself, unlike the management
        // right, which is asked with -1. A device that has gone since is asked for as -1 too.
        const int32_t iTarget =
            pModel != nullptr
                ? DeviceKey(pModel->GetDeviceByIndex(m_pProxyModel->mapToSource(lstRows.first())))
                : -1;
        bConfig = PageRights::Has(Vexmira::RIGHT_DEVICE_PARAMETERS, iTarget);
    }
    m_pUi->m_pConfigBtn->setEnabled(bConfig);
}

void CDeviceManage::OnSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    OnUserChanged();
}

void CDeviceManage::OnSearchDev(const QString& strText)
{
    ListPage::FilterByName(m_pUi->m_pTreeView, m_pProxyModel, strText);
}

// The view sorts by itself on a header click, since sorting is enabled; this slot only lets
// ListPage choose what the proxy compares for that column.
void CDeviceManage::OnSortTable(int iColumn)
{
    ListPage::ChooseSortRole(m_pProxyModel, iColumn);
}

void CDeviceManage::on_m_pAddBtn_clicked()
{
    AddDevice(QString(), QStringLiteral("8000"));
}

// Shared by the Add button, which brings no address and port 8000, and by discovery with a single
// device chosen. The limit is tested before the dialog opens: with exactly MaxDevices registered
// the operator gets the notice and no dialog.
void CDeviceManage::AddDevice(const QString& strAddress, const QString& strPort)
{
    // The manager's count: a search filter hides rows, not devices.
    if (Vexmira::CSingleton<Vexmira::CDeviceMgr>::GetInstance()->GetDeviceCount() >= MaxDevices)
    {
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
            tr("Add failed!") + QLatin1Char(' ') + QObject::tr("Devices number already achieved maximum."),
            this, false);
        return;
    }
    // The empty handle stands for a new device; modifying passes the existing one instead.
    CAddDvrDialog dialog(Vexmira::CHandle<Vexmira::CDevice>(), this);
    dialog.SetTitle(tr("Add DVR"));
    dialog.SetOkBtnText(tr("Add"));
    dialog.SetAddressAndPort(strAddress, strPort);
    if (dialog.exec() != QDialog::Accepted)
    {
        return;
    }
    m_pUi->m_pTreeView->setCurrentIndex(m_pProxyModel->index(m_pProxyModel->rowCount() - 1, 0));
    // The dialog can end as a batch even when it was opened for one device. A batch gets neither
    // the entry nor the import here, since GetDeviceLSH names a single device.
    if (!dialog.IsBatchAdd())
    {
        g_AddDeviceOperationLog(-1, Vexmira::OPLOG_ADD_DEVICE, QObject::tr("Add Device"));
        if (dialog.IsImportToGroup())
        {
            ImportCameras(dialog.GetDeviceLSH());
        }
    }
}

void CDeviceManage::OnShowPEXD()
{
    // Discovery has stopped with its window before the devices are added.
    const QList<PEXD_DEVICE_INFO> lstChosen =
        COnlineDeviceDialog::Choose(COnlineDeviceDialog::EncodingDevices, this);
    // One chosen device takes the same path as the Add button, with its address and port filled
    // in; several go into the dialog's batch mode, and none ends the slot without a word.
    if (lstChosen.size() == 1)
    {
        AddDevice(LocalToQString(lstChosen.first().szIPv4Address), QString::number(lstChosen.first().iPort));
        return;
    }
    if (lstChosen.size() > 1)
    {
        // The adding worker writes its own log entries.
        CAddDvrDialog dialog(Vexmira::CHandle<Vexmira::CDevice>(), this);
        dialog.SetTitle(tr("Add DVR"));
        dialog.SetOkBtnText(tr("Add"));
        dialog.EnterBatchMode();
        dialog.SetOnlineDevices(lstChosen);
        if (dialog.exec() == QDialog::Accepted)
        {
            m_pUi->m_pTreeView->setCurrentIndex(m_pProxyModel->index(m_pProxyModel->rowCount() - 1, 0));
        }
    }
}

void CDeviceManage::on_m_pModifyBtn_clicked()
{
    // Asked again because a double-click comes here without the button, and the button's disabled
    // state stops only clicks on itself.
    if (!PageRights::Has(Vexmira::RIGHT_DEVICE_MANAGEMENT, -1))
    {
        return;
    }
    const QModelIndex source = m_pProxyModel->mapToSource(m_pUi->m_pTreeView->currentIndex());
    DeviceModel* pModel = PageDeviceModel();
    if (!source.isValid() || pModel == nullptr)
    {
        return;
    }
    // The device shown is the one logged: its row may hold another device once the dialog closes.
    const Vexmira::CHandle<Vexmira::CDevice> hDevice = pModel->GetDeviceByIndex(source);
    CAddDvrDialog dialog(hDevice, this);
    dialog.SetTitle(tr("Connection Settings"));
    dialog.SetOkBtnText(tr("Modify"));
    if (dialog.exec() == QDialog::Accepted)
    {
        g_AddDeviceOperationLog(DeviceKey(hDevice), Vexmira::OPLOG_MODIFY_DEVICE,
                                QObject::tr("Modify Device"));
    }
}

void CDeviceManage::OnDoubleClicked(const QModelIndex&)
{
    on_m_pModifyBtn_clicked();
}

// Works in passes: collect the selected source rows, put every question, then remove. No device is
// removed before the last question is answered, so a refusal leaves the list as it was.
void CDeviceManage::on_m_pRemoveBtn_clicked()
{
    DeviceModel* pModel = PageDeviceModel();
    if (pModel == nullptr)
    {
        return;
    }
    QModelIndexList lstRows;
    // Qt keeps persistent indexes in step with the model, which matters while question boxes are
    // open and while rows are being removed. With source rows 2 and 5 held, the removal of row 2
    // leaves the other index at 4.
    const std::vector<QPersistentModelIndex> vecSources =
        ListPage::SelectedSources(m_pUi->m_pTreeView, m_pProxyModel, lstRows);
    if (lstRows.isEmpty())
    {
        return;
    }
    // Each device in use gets its own question, and a yes to one of them stands in for the general
    // question below. Three devices selected with two in use means two questions; with none in use
    // it is the general one alone.
    bool bInUseConfirmed = false;
    for (auto it = vecSources.rbegin(); it != vecSources.rend(); ++it)
    {
        const int32_t iLSH = DeviceKey(pModel->GetDeviceByIndex(*it));
        if (iLSH < 0 || !Vexmira::CSingleton<Vexmira::CWorkStateMgr>::GetInstance()->IsDeviceInUse(iLSH))
        {
            continue;
        }
        // Any answer but 1 ends the whole removal, also for the devices confirmed before.
        if (ShowQuestionBox(tr("Information"),
                            tr("There is some channel at preview or playback in this device. Are you sure to "
                               "delete?"),
                            this) != 1)
        {
            return;
        }
        bInUseConfirmed = true;
    }
    if (!bInUseConfirmed &&
        ShowQuestionBox(tr("Information"), tr("Are you sure you want to delete selected device?"), this) != 1)
    {
        return;
    }
    for (auto it = vecSources.rbegin(); it != vecSources.rend(); ++it)
    {
        // The row may have gone while a question box was open; an invalid index would give row -1.
        if (!it->isValid())
        {
            continue;
        }
        // Read before the removal: afterwards the handle can no longer be pinned, and the entry
        // would carry -1 instead of the device.
        const int32_t iLSH = DeviceKey(pModel->GetDeviceByIndex(*it));
        if (pModel->RemoveDevice(it->row()))
        {
            g_AddDeviceOperationLog(iLSH, Vexmira::OPLOG_REMOVE_DEVICE, QObject::tr("Remove Device"));
        }
    }
    ListPage::SelectAfterRemoval(m_pUi->m_pTreeView, m_pProxyModel, lstRows);
}

void CDeviceManage::on_m_pConfigBtn_clicked()
{
    const QModelIndex source = m_pProxyModel->mapToSource(m_pUi->m_pTreeView->currentIndex());
    DeviceModel* pModel = PageDeviceModel();
    if (!source.isValid() || pModel == nullptr)
    {
        return;
    }
    const Vexmira::CHandle<Vexmira::CDevice> hDevice = pModel->GetDeviceByIndex(source);
    if (hDevice.IsEmpty())
    {
        return;
    }
    // Access through the handle throws once the device is gone. That can happen while the wait
    // dialog or the parameter dialog runs its event loop, so all uses of hDevice stay inside this
    // block.
    try
    {
        // A device not logged in is logged in behind the wait dialog; a cancelled wait ends here. The
        // login tells the device's type.
        const int32_t iUserID = CDeviceLoginJob::LoginForUse(hDevice, this);
        // No text is added for a failure, as LoginForUse is declared to give the notice itself.
        if (iUserID < 0)
        {
            return;
        }
        // For type 705 the dialog runs here and an accepted one is logged. Any other type is
        // handed to OpenDeviceConfig and returns before the log entry below.
        if (hDevice->GetInfo()->DVRType != EncodingServerType)
        {
            OpenDeviceConfig(hDevice, this);
            return;
        }
        CSCEServerCfgDlg dialog(nullptr);
        dialog.SetTitle(tr("Device Parameters"));
        dialog.SetUserID(iUserID);
        dialog.ShowParam();
        if (dialog.exec() == QDialog::Accepted)
        {
            g_AddDeviceOperationLog(hDevice->GetInfo()->LSH, Vexmira::OPLOG_REMOTE_SETTING,
                                    QObject::tr("Remote setting"));
        }
    }
    catch (const Vexmira::CHandleException&)
    {
        // The device went meanwhile.
    }
}

// Puts a device's channels into the group that bears its name, creating the group when there is
// none. The login comes before the group, so a device that cannot be reached leaves no empty group
// behind.
void CDeviceManage::ImportCameras(int iDeviceLSH)
{
    const Vexmira::CHandle<Vexmira::CDevice> hDevice =
        Vexmira::CSingleton<Vexmira::CDeviceMgr>::GetInstance()->GetDeviceByLSH(iDeviceLSH);
    if (hDevice.IsEmpty())
    {
        return;
    }
    CBusinessInterfaceMgr* pNotices = CBusinessInterfaceMgr::Instance();
    try
    {
        // A copy, so the name and company type stay usable whatever becomes of the device during
        // the login wait.
        const Vexmira::tagDeviceData struData = *hDevice->GetInfo();
        const QString strDeviceName = LocalToQString(struData.Name);
        // Only devices of company type 0 are logged in here; others go on to the import as they
        // are.
        if (struData.CompanyType == 0 && !hDevice->IsLogin())
        {
            const DeviceLoginOutcome outcome = CDeviceLoginJob::Run(hDevice, this);
            if (!outcome.bLogin)
            {
                // The notice is for a login that ran to its end and failed with the device still
                // present. A cancelled wait or a removed device ends the import silently.
                if (outcome.bDone && !outcome.bVanished)
                {
                    pNotices->ShowInformation(tr("Import failed!") + QLatin1Char(' ') +
                                                  tr("Failed to connect to the device."),
                                              this);
                }
                return;
            }
        }
        Vexmira::CHandle<Vexmira::CGroup> hGroup =
            Vexmira::CSingleton<Vexmira::CGroupMgr>::GetInstance()->GetGroupByName(struData.Name);
        if (hGroup.IsEmpty())
        {
            hGroup = CreateImportGroup(strDeviceName);
            if (hGroup.IsEmpty())
            {
                return;
            }
        }
        // Channels in the group already are left there as they are.
        CCameraImport import;
        // A false result only marks the import as full; the summary is shown in either case.
        if (!import.ImportDeviceChannels(hGroup, hDevice))
            import.SetFull();
        // No all-present text here: channels found in the group count as imported.
        import.ShowSummary(hGroup, 0, QString(), this);
    }
    catch (const Vexmira::CHandleException&)
    {
        // The device or the group went meanwhile.
    }
}

// Gives its own notice before it returns an empty handle, so the caller just leaves. Access to the
// new group through its handle can throw, and ImportCameras catches that; another caller would
// have to do the same.
Vexmira::CHandle<Vexmira::CGroup> CDeviceManage::CreateImportGroup(const QString& strName)
{
    Vexmira::CGroupMgr* pGroups = Vexmira::CSingleton<Vexmira::CGroupMgr>::GetInstance();
    CBusinessInterfaceMgr* pNotices = CBusinessInterfaceMgr::Instance();
    if (pGroups->GetGroupCount() >= Vexmira::CGroupMgr::MAX_GROUPS)
    {
        pNotices->ShowInformation(
            tr("Import failed!") + QLatin1Char(' ') + tr("Group number already achieved maximum."), this);
        return Vexmira::CHandle<Vexmira::CGroup>();
    }
    const Vexmira::CHandle<Vexmira::CGroup> hGroup = pGroups->AddGroup(QStringToStdString(strName));
    if (hGroup.IsEmpty())
    {
        pNotices->ShowInformation(tr("Import failed!") + QLatin1Char(' ') + tr("Create group failed!"), this);
        return hGroup;
    }
    const int32_t iGroupLSH = hGroup->GetInfo()->LSH;
    // The log entry and the wall update depend on the models taking the group. The handle is
    // returned either way, and the import goes on with it.
    if (Vexmira::CSingleton<CModelMgr>::GetInstance()->AddGroupToModels(hGroup))
    {
        AddGroupLog(Vexmira::OPLOG_ADD_GROUP, tr("Add Group"), iGroupLSH, -1);
        Vexmira::CSingleton<CWalluxBridge>::GetInstance()->UpdateGroup(
            Wallux::WallOperation::Add, Wallux::WallGroupKind::CameraGroup, iGroupLSH);
    }
    return hGroup;
}

#include "moc_CDeviceManage.cpp"
