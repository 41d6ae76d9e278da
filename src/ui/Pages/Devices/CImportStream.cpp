/*
 * Turns device channels into cameras of a group, and runs the add, modify, remove and refresh
 * commands for the devices they come from. Import Select, Import All and the single-device import
 * check the group right, settle the target group and ask before touching a cycling one. They share
 * m_import, which has to be Reset before the first channel is added and is read by ShowSummary at
 * the end. The device tree's signals carry an LSH instead of a handle, so their slots look the
 * device up anew. A handle that goes stale during an import throws CHandleException, which ends
 * the import quietly.
 */
#include "CImportStream.h"

#include "ui_CImportStream.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/DevicePictures.h"
#include "BusinessRelated/OperationLog.h"
#include "BusinessRelated/StreamQueries.h"
#include "CAddDvrDialog.h"
#include "CDeviceLoginJob.h"
#include "CImportComboBoxModel.h"
#include "CImportDevTree.h"
#include "CImportGroupWidget.h"
#include "Frame/PageTypes.h"
#include "InfoMgr/CGroup.h"
#include "InfoMgr/CGroupMgr.h"
#include "InfoMgr/CStream.h"
#include "InfoMgr/CWorkStateMgr.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "OpenDeviceConfig.h"
#include "PageRights.h"
#include "Public/CWarningDlg.h"
#include "Public/Model/CGroupModel.h"
#include "Public/Model/CModelMgr.h"
#include "Public/Model/DeviceModel.h"
#include "Public/UiUtilities.h"

using Vexmira::CHandle;
using Vexmira::CHandleException;
using Vexmira::CSingleton;

namespace
{

// Null when the registered model is missing or of another type, so callers test it before use.
CGroupModel* ImportGroupModel()
{
    return qobject_cast<CGroupModel*>(
        CSingleton<CModelMgr>::GetInstance()->GetModel(CModelMgr::GroupModelKey));
}

DeviceModel* ImportDeviceModel()
{
    return qobject_cast<DeviceModel*>(
        CSingleton<CModelMgr>::GetInstance()->GetModel(CModelMgr::DeviceModelKey));
}

} // namespace

CImportStream::CImportStream(QWidget* pParent)
    : CBaseFrame(pParent), m_pUi(std::make_unique<Ui::CImportStreamClass>()),
      m_pComboModel(std::make_unique<CImportComboBoxModel>())
{
    m_pUi->setupUi(this);
    // Tree and combo sit on the same device model, which lets a combo index be turned into a
    // device row by subtracting one.
    m_pUi->m_pDeviceTree->SetModel(ImportDeviceModel());
    m_pComboModel->SetSourceModel(ImportDeviceModel());
    m_pUi->m_pComboBoxDevice->SetModel(m_pComboModel.get());
    m_pUi->m_pImportGroupWidget->SetDragEnabled(true);
    setAutoFillBackground(true);

    // Connected after the model is set, so index changes during the setup above do not reach
    // comboxChangeDev.
    connect(m_pUi->m_pComboBoxDevice, &QComboBox::currentIndexChanged, this, &CImportStream::comboxChangeDev);
    m_pUi->m_pBtnExpand->setMaximumSize(22, 22);
    m_pUi->m_pBtnExpand->setToolTip(tr("All Expand"));
    m_pUi->m_pBtnFold->setMaximumSize(22, 22);
    m_pUi->m_pBtnFold->setToolTip(tr("All Shrink"));
    connect(m_pUi->m_pBtnExpand, &QPushButton::clicked, this, &CImportStream::OnExpandAll);
    connect(m_pUi->m_pBtnFold, &QPushButton::clicked, this, &CImportStream::OnFoldAll);
    connect(m_pUi->m_pAddDeviceBtn, &QPushButton::clicked, this, &CImportStream::OnAddDeviceBtnClicked);
    connect(m_pUi->m_pImportSelectBtn, &QPushButton::clicked, this, &CImportStream::OnImportSelectBtnClicked);
    connect(m_pUi->m_pImportAllBtn, &QPushButton::clicked, this, &CImportStream::OnImportAllBtnClicked);

    CImportDevTree* pTree = m_pUi->m_pDeviceTree;
    connect(pTree, &CImportDevTree::SignalDeviceTreeModify, this, &CImportStream::OnDeviceTreeModify);
    connect(pTree, &CImportDevTree::SignalDeviceTreeRemove, this, &CImportStream::OnDeviceTreeRemove);
    connect(pTree, &CImportDevTree::SignalDeviceTreeFresh, this, &CImportStream::OnDeviceTreeFresh);
    connect(pTree, &CImportDevTree::SignalDeviceTreeImport, this, &CImportStream::OnDeviceTreeImportToGroup);
    connect(pTree, &CImportDevTree::SignalDeviceTreeConfig, this, &CImportStream::OnDeviceTreeRemoteConfig);
    // Relayed straight to the tree, with no slot of the page in between.
    connect(this, &CImportStream::SignalImportOneSucceed, pTree, &CImportDevTree::SignalMoveToNextChannel);

    m_pUi->m_pComboBoxDevice->setFocus();
    setFocusPolicy(Qt::StrongFocus);
    UpdateRight();
}

// Defined here because the unique_ptr members need the complete types, which the header only
// forward declares.
CImportStream::~CImportStream() = default;

int CImportStream::GetPageType()
{
    return PageType::CameraImport;
}

CImportGroupWidget* CImportStream::GroupWidget() const
{
    return m_pUi->m_pImportGroupWidget;
}

// Greying out the buttons is not the only guard: ImportChannels and ImportAll are public and the
// tree has its own commands, so those paths ask CheckRight again.
void CImportStream::UpdateRight()
{
    const bool bGroups = PageRights::Has(Vexmira::RIGHT_GROUP_MANAGEMENT, -1);
    m_pUi->m_pImportGroupWidget->SetButtonsEnabled(bGroups);
    m_pUi->m_pImportSelectBtn->setEnabled(bGroups);
    m_pUi->m_pImportAllBtn->setEnabled(bGroups);
    m_pUi->m_pAddDeviceBtn->setEnabled(PageRights::Has(Vexmira::RIGHT_DEVICE_MANAGEMENT, -1));
    m_pUi->m_pDeviceTree->UpdateRights();
}

void CImportStream::OnAppClose() {}

void CImportStream::showEvent(QShowEvent* pEvent)
{
    setFocus();
    CBaseFrame::showEvent(pEvent);
}

// The refusal is already shown when this returns false, so callers just return without a message
// of their own.
bool CImportStream::CheckRight(Vexmira::RightKind iRight, int iTarget, const QString& strRefusal)
{
    if (PageRights::Has(iRight, iTarget))
        return true;
    CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(strRefusal, this, false);
    return false;
}

// The tree passes the LSH as uint while the device manager wants int32_t; the cast brings a
// negative key back, for example 4294967295 becomes -1. The handle may be empty.
CImportStream::DeviceHandle CImportStream::DeviceByKey(uint uDeviceLSH)
{
    return CSingleton<Vexmira::CDeviceMgr>::GetInstance()->GetDeviceByLSH(static_cast<int32_t>(uDeviceLSH));
}

void CImportStream::OnAddDeviceBtnClicked()
{
    Vexmira::CDeviceMgr* pDevices = CSingleton<Vexmira::CDeviceMgr>::GetInstance();
    // Tested before the dialog opens, so the operator does not fill it in for nothing. A count
    // equal to MAX_DEVICES is already refused.
    if (pDevices->GetDeviceCount() >= static_cast<int>(Vexmira::CDeviceMgr::MAX_DEVICES))
    {
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
            tr("Devices number already achieved maximum."), this, false);
        return;
    }
    // The empty handle stands for a new device; OnDeviceTreeModify gives the same dialog an
    // existing one.
    CAddDvrDialog dialog(DeviceHandle(), this);
    dialog.SetTitle(tr("Add DVR"));
    dialog.SetOkBtnText(tr("Add"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!dialog.IsBatchAdd())
    {
        g_AddDeviceOperationLog(dialog.GetDeviceLSH(), Vexmira::OPLOG_ADD_DEVICE, QObject::tr("Add Device"));
        if (dialog.IsImportToGroup())
            ImportDeviceToGroup(pDevices->GetDeviceByLSH(dialog.GetDeviceLSH()));
        return;
    }
    // The adding worker imported already; a channel in its group is not added twice.
    if (dialog.IsImportToGroup())
    {
        const QList<uint> lstAdded = dialog.GetAddedDeviceLSHs();
        // Each device takes the whole single-device path, with its own group, question and
        // summary. A device that has gone since gives an empty handle and is passed over.
        for (const uint uLSH : lstAdded)
            ImportDeviceToGroup(pDevices->GetDeviceByLSH(static_cast<int32_t>(uLSH)));
    }
}

void CImportStream::comboxChangeDev(int iIndex)
{
    // Entry 0 is "All" and the devices follow it: index 3 shows device row 2, and index 0 passes
    // -1.
    m_pUi->m_pDeviceTree->ShowDevice(iIndex - 1);
}

// A row with a parent is a camera and a top-level row is a group. True does not promise a usable
// group: target.hGroup can still be empty, which callers test as well.
bool CImportStream::ChooseTarget(const QModelIndex& current, const QModelIndexList& lstSelected,
                                 bool bAfterCamera, Target& target)
{
    CBusinessInterfaceMgr* pNotices = CBusinessInterfaceMgr::Instance();
    if (!current.isValid())
    {
        pNotices->ShowInformationAtScreenRightBottom(tr("Please select a group."), this, false);
        return false;
    }
    // Two selected groups leave the target open, so they are refused. Several selected cameras
    // pass, since the current row alone decides the group; only the first selected row is looked
    // at.
    if (lstSelected.size() > 1 && !lstSelected.first().parent().isValid())
    {
        pNotices->ShowInformationAtScreenRightBottom(tr("Please select a single group."), this, false);
        return false;
    }
    CGroupModel* pGroups = ImportGroupModel();
    if (pGroups == nullptr)
        return false;
    const bool bCamera = current.parent().isValid();
    target.groupIndex = bCamera ? current.parent() : current;
    target.hGroup = pGroups->GetGroup(target.groupIndex.row());
    // Stays -1 for a group row and for Import All, which asks for no camera position.
    target.iAfterPosition = -1;
    if (bAfterCamera && bCamera && !target.hGroup.IsEmpty())
    {
        // The camera's place in its group's list, which the tree rows follow.
        const int iPosition = target.hGroup->IndexOf(pGroups->GetStreamByIndex(current));
        target.iAfterPosition = iPosition;
    }
    return true;
}

// A group that is not cycling passes without a question. Answer 1 is the consent; with any other
// answer the caller must leave before it adds anything.
bool CImportStream::ConfirmCycling(const GroupHandle& hGroup, const QString& strText)
{
    return !g_IsGroupCycling(hGroup) || ShowQuestionBox(tr("Information"), strText, this) == 1;
}

void CImportStream::OnImportSelectBtnClicked()
{
    QList<Vexmira::CHandle<Vexmira::CChannel>> lstPicked;
    if (!m_pUi->m_pDeviceTree->GetSelectedChannels(&lstPicked))
        return;
    const ChannelList vecChannels(lstPicked.cbegin(), lstPicked.cend());
    CImportGroupWidget* pEditor = m_pUi->m_pImportGroupWidget;
    ImportChannels(pEditor->CurrentIndex(), pEditor->SelectedIndexes(), vecChannels);
}

// Works through the picks in order. Empty handles and channels already in the group are skipped, a
// refused add does not end the loop, and a full group does.
void CImportStream::ImportChannels(const QModelIndex& current, const QModelIndexList& lstSelected,
                                   const ChannelList& vecChannels)
{
    if (!CheckRight(Vexmira::RIGHT_GROUP_MANAGEMENT, -1, tr("No add group privilege.")))
        return;
    Target target;
    if (!ChooseTarget(current, lstSelected, true, target) || target.hGroup.IsEmpty())
        return;
    // Failed() and the summary below must speak of this import alone, so the results of the last
    // one go first.
    m_import.Reset();
    if (vecChannels.empty())
    {
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(tr("Please select camera."),
                                                                              this, false);
        return;
    }
    const GroupHandle& hGroup = target.hGroup;
    try
    {
        int iInserted = 0;
        bool bAsked = false;
        for (auto it = vecChannels.cbegin(); it != vecChannels.cend(); ++it)
        {
            // Tested before each add, since the add before it may have taken the last place. The
            // current channel has not been added yet, so the failed range starts with it.
            if (CCameraImport::IsGroupFull(hGroup))
            {
                m_import.FailRest(hGroup, it, vecChannels.cend());
                break;
            }
            if (it->IsEmpty())
                continue;
            m_pUi->m_pImportGroupWidget->SetExpanded(current, true);
            // Stands before the cycling question, so picks that are all present already never make
            // the operator answer it.
            if (m_import.IsChannelInGroup(hGroup, *it))
                continue;
            // Asked once per import, not before every further channel.
            if (!bAsked)
            {
                // Nothing has been added when this is first reached, so cancelling leaves the
                // group as it was, without a summary.
                if (!ConfirmCycling(
                        hGroup, tr("Some camera under this group is being previewed. Are you sure to stop?")))
                    return;
                bAsked = true;
            }
            // With the chosen camera at position 2 the first new one goes to 3 and the next to 4.
            // Without iInserted each would land at 3 and the picks would end up in reverse order.
            // The cast -1, the largest unsigned value, asks for an append.
            const unsigned uPosition = target.iAfterPosition < 0
                                           ? static_cast<unsigned>(-1)
                                           : static_cast<unsigned>(target.iAfterPosition + iInserted + 1);
            const Vexmira::CHandle<Vexmira::CStream> hStream = m_import.AddChannel(hGroup, *it, uPosition);
            if (hStream.IsEmpty())
                continue;
            // Counts real adds only, so a refused channel leaves no gap: if the second of three
            // fails, the third takes its position.
            ++iInserted;
            // The new camera becomes the current row, so after several picks the last one added is
            // current and the next Import Select carries on behind it.
            if (CGroupModel* pGroups = ImportGroupModel())
                m_pUi->m_pImportGroupWidget->SetCurrentIndex(pGroups->IndexOfStream(hStream));
        }
        // Only a single pick moves the tree on, which lets the operator walk through channels by
        // repeated imports.
        if (m_import.Failed().isEmpty() && vecChannels.size() == 1)
            emit SignalImportOneSucceed();
        m_import.ShowSummary(hGroup, static_cast<int>(vecChannels.size()),
                             tr("The selected channel(s) are already existed in the group."), this);
    }
    catch (const CHandleException&)
    {
        // The group or a device went meanwhile: what was imported stays.
    }
}

void CImportStream::OnImportAllBtnClicked()
{
    CImportGroupWidget* pEditor = m_pUi->m_pImportGroupWidget;
    ImportAll(pEditor->CurrentIndex(), pEditor->SelectedIndexes());
}

// Gathers one device or all of them and imports device by device until the group is full. The
// cycling question comes before that, so it is asked even if every channel proves to be present.
void CImportStream::ImportAll(const QModelIndex& current, const QModelIndexList& lstSelected)
{
    if (!CheckRight(Vexmira::RIGHT_GROUP_MANAGEMENT, -1, tr("No add group privilege.")))
        return;
    Target target;
    if (!ChooseTarget(current, lstSelected, false, target) || target.hGroup.IsEmpty())
        return;
    const GroupHandle& hGroup = target.hGroup;
    if (!ConfirmCycling(hGroup, tr("This Group is cycle previewing. Are you sure to stop?")))
        return;
    m_import.Reset();
    int iConsidered = 0;
    try
    {
        std::vector<DeviceHandle> vecDevices;
        const int iChosen = m_pUi->m_pComboBoxDevice->currentIndex();
        // Both "All" (0) and no selection (-1) fall through to every device.
        if (iChosen > 0)
        {
            // The combo mirrors the device model's rows.
            DeviceModel* pDevices = ImportDeviceModel();
            // Entry 3 is row 2 here. An empty handle leaves the device list empty and the summary
            // gets a count of 0.
            const DeviceHandle hDevice =
                pDevices != nullptr ? pDevices->GetDevice(iChosen - 1) : DeviceHandle();
            if (!hDevice.IsEmpty())
                vecDevices.push_back(hDevice);
        }
        else
        {
            CSingleton<Vexmira::CDeviceMgr>::GetInstance()->GetAllDevices(vecDevices);
        }
        for (auto it = vecDevices.cbegin(); it != vecDevices.cend(); ++it)
        {
            // Counted before the import, so a device that only partly fits still counts in full.
            iConsidered += static_cast<int>(CCameraImport::ImportableChannels(*it).size());
            // False means the group ran full, and then no later device can fit either.
            if (m_import.ImportDeviceChannels(hGroup, *it))
                continue;
            m_import.SetFull();
            // Every later device's channels are listed as failed too.
            for (auto later = std::next(it); later != vecDevices.cend(); ++later)
            {
                // Kept in a local because both iterators passed to FailRest must come from the
                // same vector.
                const ChannelList vecLater = CCameraImport::ImportableChannels(*later);
                iConsidered += static_cast<int>(vecLater.size());
                m_import.FailRest(hGroup, vecLater.cbegin(), vecLater.cend(),
                                  LocalToQString((*later)->GetInfo()->Name));
            }
            break;
        }
        m_pUi->m_pImportGroupWidget->SetExpanded(target.groupIndex, true);
        m_import.ShowSummary(hGroup, iConsidered,
                             tr("The selected channel(s) are already existed in the group."), this);
    }
    catch (const CHandleException&)
    {
        // The group or a device went meanwhile: what was imported stays.
    }
}

// The failure notice is shown only when the login ran to its end and the device still exists. A
// cancelled login or a vanished device returns false without a word.
bool CImportStream::EnsureLogin(const DeviceHandle& hDevice, const QString& strFailure)
{
    if (hDevice->IsLogin())
        return true;
    const DeviceLoginOutcome outcome = CDeviceLoginJob::Run(hDevice, this);
    if (outcome.bLogin)
        return true;
    if (outcome.bDone && !outcome.bVanished)
        CBusinessInterfaceMgr::Instance()->ShowInformation(strFailure, this);
    return false;
}

// Imports a whole device into the group that bears its name, creating that group when there is
// none.
void CImportStream::ImportDeviceToGroup(const DeviceHandle& hDevice)
{
    if (hDevice.IsEmpty())
        return;
    if (!CheckRight(Vexmira::RIGHT_GROUP_MANAGEMENT, -1, tr("No add group privilege.")))
        return;
    try
    {
        // A copy, so name and type stay valid even if the device goes while the login is waited
        // for.
        const Vexmira::tagDeviceData struData = *hDevice->GetInfo();
        // Only CompanyType 0 needs the login. It comes before the group is created, so a failed
        // connection leaves no empty group behind.
        if (struData.CompanyType == 0 && !EnsureLogin(hDevice, tr("Import failed!") + QLatin1Char(' ') +
                                                                   tr("Failed to connect to the device.")))
            return;
        const QString strName = LocalToQString(struData.Name);
        // The lookup takes the name as stored, while CreateGroup takes the converted one.
        GroupHandle hGroup = CSingleton<Vexmira::CGroupMgr>::GetInstance()->GetGroupByName(struData.Name);
        if (hGroup.IsEmpty())
            hGroup = m_pUi->m_pImportGroupWidget->CreateGroup(strName);
        // The group editor has told why it could not create the group.
        if (hGroup.IsEmpty())
            return;
        if (!ConfirmCycling(hGroup, tr("This Group is cycle previewing. Are you sure to stop?")))
            return;
        m_import.Reset();
        const ChannelList vecChannels = CCameraImport::ImportableChannels(hDevice);
        // A device with no importable channel ends here without a summary.
        if (vecChannels.empty())
            return;
        // SetFull has to come before ShowSummary, which reports from m_import.
        if (!m_import.ImportDeviceChannels(hGroup, hDevice))
            m_import.SetFull();
        const QString strAllPresent = tr("All channel(s) of this device are already existed in the group.");
        m_import.ShowSummary(hGroup, static_cast<int>(vecChannels.size()), strAllPresent, this);
        // After a failure the editor's current row is left where it was.
        if (m_import.Failed().isEmpty())
        {
            if (CGroupModel* pGroups = ImportGroupModel())
                m_pUi->m_pImportGroupWidget->SetCurrentIndex(pGroups->IndexOfGroup(hGroup));
        }
    }
    catch (const CHandleException&)
    {
        // The device or the group went meanwhile: what was imported stays.
    }
}

void CImportStream::OnDeviceTreeModify(uint uDeviceLSH)
{
    if (!CheckRight(Vexmira::RIGHT_DEVICE_MANAGEMENT, -1, tr("No modify device privilege.")))
        return;
    const DeviceHandle hDevice = DeviceByKey(uDeviceLSH);
    if (hDevice.IsEmpty())
        return;
    CAddDvrDialog dialog(hDevice, this);
    dialog.SetTitle(tr("Connection Settings"));
    dialog.SetOkBtnText(tr("Modify"));
    // Logged only when the dialog was accepted; closing it otherwise leaves no entry.
    if (dialog.exec() == QDialog::Accepted)
        g_AddDeviceOperationLog(static_cast<int32_t>(uDeviceLSH), Vexmira::OPLOG_MODIFY_DEVICE,
                                QObject::tr("Modify Device"));
}

void CImportStream::OnDeviceTreeRemove(uint uDeviceLSH)
{
    if (!CheckRight(Vexmira::RIGHT_DEVICE_MANAGEMENT, -1, tr("No remove device privilege.")))
        return;
    const DeviceHandle hDevice = DeviceByKey(uDeviceLSH);
    DeviceModel* pDevices = ImportDeviceModel();
    if (hDevice.IsEmpty() || pDevices == nullptr)
        return;
    const QString strText =
        CSingleton<Vexmira::CWorkStateMgr>::GetInstance()->IsDeviceInUse(static_cast<int32_t>(uDeviceLSH))
            ? tr("There is some channel at preview or playback in this device. Are you sure to delete?")
            : tr("Are you sure you want to delete selected device?");
    if (ShowQuestionBox(tr("Information"), strText, this) != 1)
        return;
    // The row is looked up after the question, because the model may change while the box is open
    // and an earlier row could then mean another device. The log entry uses the LSH and is written
    // only if the removal succeeded.
    if (pDevices->RemoveDevice(pDevices->FindDevice(hDevice)))
        g_AddDeviceOperationLog(static_cast<int32_t>(uDeviceLSH), Vexmira::OPLOG_REMOVE_DEVICE,
                                QObject::tr("Remove Device"));
}

void CImportStream::OnDeviceTreeFresh(uint uDeviceLSH)
{
    const DeviceHandle hDevice = DeviceByKey(uDeviceLSH);
    // A key without a device means refresh everything: all channel pictures are dropped and the
    // tree gets the empty handle. The tree comes last, after the pictures were dealt with.
    if (hDevice.IsEmpty())
        g_DeleteAllChannelPictures();
    else
        g_RefreshDeviceAndPictures(hDevice);
    m_pUi->m_pDeviceTree->RefreshDevice(hDevice);
}

void CImportStream::OnDeviceTreeImportToGroup(uint uDeviceLSH)
{
    // ImportDeviceToGroup checks the same right again, since the add dialog's path reaches it
    // without this slot.
    if (!CheckRight(Vexmira::RIGHT_GROUP_MANAGEMENT, -1, tr("No add group privilege.")))
        return;
    const DeviceHandle hDevice = DeviceByKey(uDeviceLSH);
    if (!hDevice.IsEmpty())
        ImportDeviceToGroup(hDevice);
}

void CImportStream::OnDeviceTreeRemoteConfig(uint uDeviceLSH)
{
    OpenDeviceConfig(DeviceByKey(uDeviceLSH), this);
}

void CImportStream::OnExpandAll() {}

void CImportStream::OnFoldAll() {}

#include "moc_CImportStream.cpp"
