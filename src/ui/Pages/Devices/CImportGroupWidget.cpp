/*
 * Drives a two-level tree, camera groups on top and their cameras below, over a group model shared
 * through CModelMgr. Buttons, double clicks, menu actions and drops lead to methods that check the
 * group right, turn rows into handles, change the data through those handles and, for some
 * operations, write a log row or tell the wall. Dialogs and question boxes run the event loop, so
 * handles or persistent indexes carry the targets across them and rows are looked up again
 * afterwards. A handle whose object has gone throws CHandleException, which the operations catch
 * as nothing left to do.
 */
#include "CImportGroupWidget.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/OperationLog.h"
#include "CGroupInfoWnd.h"
#include "DataProcess/CDeviceDataProcess.h"
#include "DataProcess/FixedText.h"
#include "InfoMgr/CGroup.h"
#include "InfoMgr/CGroupMgr.h"
#include "InfoMgr/CStream.h"
#include "InfoMgr/CWorkStateMgr.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Public/CPushButton.h"
#include "Public/CWarningDlg.h"
#include "Public/Model/CGroupModel.h"
#include "Public/Model/CGroupTreeView.h"
#include "Public/Model/CModelMgr.h"
#include "Public/Table/CSearchLineEdit.h"
#include "Public/UiUtilities.h"
#include "WalluxBridge/CWalluxBridge.h"
#include "ui_CImportGroupWidget.h"

#include <QAction>
#include <QCursor>
#include <QDebug>
#include <QIcon>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMetaObject>
#include <QPointer>

#include <algorithm>

using Vexmira::CGroup;
using Vexmira::CGroupMgr;
using Vexmira::CHandle;
using Vexmira::CHandleException;
using Vexmira::CSingleton;
using Vexmira::CStream;

namespace
{

// Limit on top-level rows in the view, tested by the add button alone. CreateGroup tests the
// manager's own MAX_GROUPS as well.
constexpr int MAX_TREE_GROUPS = 256;

// PrepareMenu sets these two images as action icons to show whether all groups are expanded or
// collapsed; the actions themselves are not checkable.
const char* const s_pszChecked = ":/images/public/CheckBox/checkbox.png";
const char* const s_pszUnchecked = ":/images/public/CheckBox/uncheckbox.png";

// The one place that names the right. HasGroupRight adds a notice to it, while the selection rule
// and the menus use the bare result to enable or disable without a message.
bool MayEditGroups()
{
    return CSingleton<Vexmira::CUserMgr>::GetInstance()->HasRight(Vexmira::RIGHT_GROUP_MANAGEMENT, -1);
}

// iKey is read according to eKind: the group's LSH for CameraGroup, the camera's LSH for Camera.
void TellWall(Wallux::WallOperation eOperation, Wallux::WallGroupKind eKind, int32_t iKey)
{
    CSingleton<CWalluxBridge>::GetInstance()->UpdateGroup(eOperation, eKind, iKey);
}

// Group operations have no camera to name and pass -1 as iStreamLSH. The text comes from the code,
// so the two cannot disagree.
void LogOperation(Vexmira::OperationLogCode iCode, int32_t iGroupLSH, int32_t iStreamLSH)
{
    g_AddOperationLog(iGroupLSH, iStreamLSH, iCode, g_GetOperationLogText(iCode));
}

// Goes through the handle, so an empty handle or a deleted group ends in CHandleException.
// UpdateNamesOfCameras counts on that to find out that there is no group to log.
int32_t GroupKey(const CHandle<CGroup>& hGroup)
{
    return hGroup->GetInfo()->LSH;
}

// Returns the record by value. The temporary lives to the end of the full expression, so passing
// StreamRecord(h).Name straight to a converter is fine, but a pointer into it must not be kept.
Vexmira::StreamInfo StreamRecord(const CHandle<CStream>& hStream)
{
    Vexmira::StreamInfo struInfo;
    hStream->GetInfo(struInfo);
    return struInfo;
}

// The name a camera takes from its channel: the device's name, "_" and the channel's name.
std::string ChannelDefaultName(const CHandle<CStream>& hStream)
{
    const CHandle<Vexmira::CChannel>& hChannel = hStream->GetChannel();
    // Holding the shared pointer keeps the device data alive while its name is copied into the
    // string below.
    const std::shared_ptr<const Vexmira::tagDeviceData> pDevice = hChannel->GetDeviceData();
    // Thrown as the handle exception so that the catch in UpdateCameraNames skips this camera and
    // goes on with the next.
    if (pDevice == nullptr)
        throw CHandleException("the channel's device is gone");
    // A device named "Gate" with a channel named "Cam1" gives "Gate_Cam1".
    return Vexmira::FixedText(pDevice->Name) + "_" + Vexmira::FixedText(hChannel->GetInfo()->Name);
}

} // namespace

// Binds the view to the shared model and wires the controls. setupUi has to come first, because
// every widget used below is created by it.
CImportGroupWidget::CImportGroupWidget(QWidget* pParent)
    : QWidget(pParent), m_pUi(std::make_unique<Ui::CImportGroupWidgetClass>())
{
    m_pUi->setupUi(this);
    CGroupTreeView* pView = m_pUi->m_pGroupView;
    // Has to precede the selectionModel() connection below: Qt gives a view a new selection model
    // with each setModel, so a connection made earlier would stay on the old one.
    pView->setModel(CSingleton<CModelMgr>::GetInstance()->GetModel(CModelMgr::GroupModelKey));
    pView->SetMultiSelection(true);
    pView->SetGroupDragEnabled(false);
    pView->setAcceptDrops(true);
    // The type under which Qt's QStandardItemModel encodes dragged items.
    pView->SetMimeType(QStringLiteral("application/x-qstandarditemmodeldatalist"));
    pView->setDragDropMode(QAbstractItemView::DragDrop);
    if (pView->model() != nullptr)
    {
        // Made current before the connection is set up, so this first selection does not run the
        // button rule; the buttons keep their initial state until the selection changes or
        // SetButtonsEnabled is called.
        pView->setCurrentIndex(pView->model()->index(0, 0));
        connect(pView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &CImportGroupWidget::OnSlotSelectionChanged);
    }
    connect(m_pUi->m_pAddGroupBtn, &QPushButton::clicked, this, &CImportGroupWidget::OnAddGroupBtnClicked);
    connect(m_pUi->m_pModifyGroupBtn, &QPushButton::clicked, this, &CImportGroupWidget::OnSlotModifyGroup);
    connect(m_pUi->m_pRemoveGroupBtn, &QPushButton::clicked, this, &CImportGroupWidget::OnDelSelectedRows);
    connect(pView, &CGroupTreeView::ItemDoubleClicked, this, &CImportGroupWidget::GroupDoubleClicked);
    connect(pView, &CGroupTreeView::SignalDrop, this, &CImportGroupWidget::OnDrop);
    // The menus must exist before a right click can arrive, since PrepareMenu uses their pointers
    // unchecked.
    CreateMenus();
    connect(pView, &CGroupTreeView::ItemRightClicked, this, &CImportGroupWidget::ItemRightClicked);
    m_pUi->m_pLocationViewWidget->SetTargetView(pView);
}

// Defaulted here and not in the header, because the unique_ptr needs the complete Ui class to
// delete it and the header only declares that class.
CImportGroupWidget::~CImportGroupWidget() = default;

CGroupTreeView* CImportGroupWidget::GroupView() const
{
    return m_pUi->m_pGroupView;
}

CLocationViewWidget* CImportGroupWidget::LocationView() const
{
    return m_pUi->m_pLocationViewWidget;
}

CPushButton* CImportGroupWidget::AddButton() const
{
    return m_pUi->m_pAddGroupBtn;
}

CPushButton* CImportGroupWidget::ModifyButton() const
{
    return m_pUi->m_pModifyGroupBtn;
}

CPushButton* CImportGroupWidget::RemoveButton() const
{
    return m_pUi->m_pRemoveGroupBtn;
}

// Null when the view has no model or one of another type. Callers test the result before using it.
CGroupModel* CImportGroupWidget::GroupModel() const
{
    return qobject_cast<CGroupModel*>(m_pUi->m_pGroupView->model());
}

void CImportGroupWidget::SetDragEnabled(bool bEnabled)
{
    m_pUi->m_pGroupView->SetDragEnabled(bEnabled);
}

void CImportGroupWidget::SetExpanded(const QModelIndex& index, bool bExpanded)
{
    m_pUi->m_pGroupView->setExpanded(index, bExpanded);
}

QModelIndex CImportGroupWidget::CurrentIndex() const
{
    return m_pUi->m_pGroupView->currentIndex();
}

// A view without a model may have no selection model; callers then get an empty list and stop.
QModelIndexList CImportGroupWidget::SelectedIndexes() const
{
    const QItemSelectionModel* pSelection = m_pUi->m_pGroupView->selectionModel();
    return pSelection != nullptr ? pSelection->selectedIndexes() : QModelIndexList();
}

void CImportGroupWidget::SetCurrentIndex(const QModelIndex& index)
{
    m_pUi->m_pGroupView->setCurrentIndex(index);
}

// Qt orders indexes by row, then column, before it looks at the parent. Row 0 of one group
// therefore comes before row 1 of another, and group rows and camera rows can be interleaved.
QModelIndexList CImportGroupWidget::SortedSelection() const
{
    QModelIndexList lstSorted = SelectedIndexes();
    std::sort(lstSorted.begin(), lstSorted.end());
    return lstSorted;
}

// ---- adding -------------------------------------------------------------------------------------

bool CImportGroupWidget::HasGroupRight(const QString& strRefusal)
{
    // Callers pass the refusal that fits their operation and return at once on false, before any
    // dialog opens or any data changes.
    if (MayEditGroups())
        return true;
    CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(strRefusal, this, false);
    return false;
}

void CImportGroupWidget::OnAddGroupBtnClicked()
{
    CBusinessInterfaceMgr* pNotices = CBusinessInterfaceMgr::Instance();
    if (!HasGroupRight(tr("No add group privilege.")))
        return;
    const QAbstractItemModel* pModel = m_pUi->m_pGroupView->model();
    // Tested before the dialog, so the user does not type a name that must be refused. With 255
    // rows the dialog still opens; with 256 it does not.
    if (pModel != nullptr && pModel->rowCount() >= MAX_TREE_GROUPS)
    {
        pNotices->ShowInformationAtScreenRightBottom(tr("Group number already achieved maximum."), this,
                                                     false);
        return;
    }
    CGroupInfoWnd dialog(this, CGroupInfoWnd::GroupMode);
    dialog.SetTitle(tr("Add Group"));
    if (dialog.exec() == QDialog::Accepted)
        CreateGroup(dialog.GetText());
}

// Creates the group in the manager, adds it to the models, then selects its row. The name is
// trimmed first, so "  Hall " is stored as "Hall". The right is not tested here.
CHandle<CGroup> CImportGroupWidget::CreateGroup(QString strName)
{
    CGroupMgr* pGroups = CSingleton<CGroupMgr>::GetInstance();
    CBusinessInterfaceMgr* pNotices = CBusinessInterfaceMgr::Instance();
    // Tested here too, since this method is public and can be called without the button's row
    // check; the manager's count may also differ from the rows shown.
    if (pGroups->GetGroupCount() >= CGroupMgr::MAX_GROUPS)
    {
        pNotices->ShowInformationAtScreenRightBottom(tr("Group number already achieved maximum."), this,
                                                     false);
        return CHandle<CGroup>();
    }
    // A blank name would make a group nobody can tell apart; the manager refuses the empty one.
    const CHandle<CGroup> hGroup = pGroups->AddGroup(QStringToStdString(strName.trimmed()));
    // A name of blanks alone is trimmed to nothing and ends here as well, with the same notice as
    // any other failed creation.
    if (hGroup.IsEmpty())
    {
        pNotices->ShowInformation(tr("Create group failed!"), this);
        return hGroup;
    }
    CModelMgr* pModels = CSingleton<CModelMgr>::GetInstance();
    auto* pTree = qobject_cast<CGroupModel*>(pModels->GetModel(CModelMgr::GroupModelKey));
    const int32_t iGroupLSH = GroupKey(hGroup);
    // The log row and the wall message depend on the models taking the group in. The signal and
    // the returned handle do not: by now the group exists in the manager.
    if (pModels->AddGroupToModels(hGroup))
    {
        LogOperation(Vexmira::OPLOG_ADD_GROUP, iGroupLSH, -1);
        TellWall(Wallux::WallOperation::Add, Wallux::WallGroupKind::CameraGroup, iGroupLSH);
    }
    // The view is touched only if it shows the shared model. The new group is taken to be the last
    // row, so this relies on the models appending groups at the end.
    if (pTree != nullptr && pTree == m_pUi->m_pGroupView->model() && pTree->rowCount() > 0)
    {
        const QModelIndex last = pTree->index(pTree->rowCount() - 1, 0);
        m_pUi->m_pGroupView->setCurrentIndex(last);
        m_pUi->m_pGroupView->expand(last);
    }
    emit SignalGroupAdded(iGroupLSH);
    return hGroup;
}

// ---- renaming -----------------------------------------------------------------------------------

void CImportGroupWidget::OnSlotModifyGroup()
{
    // Groups are top-level rows and cameras sit below them, so a valid parent marks a camera. An
    // invalid index has no parent either and takes the group branch.
    const QModelIndex index = m_pUi->m_pGroupView->currentIndex();
    if (index.parent().isValid())
        ModifyCamera(index);
    else
        ModifyGroup(index);
}

// Acts only when exactly one row is selected, so a double click that leaves several rows selected
// opens no dialog. The clicked index, not the current one, picks the target.
void CImportGroupWidget::GroupDoubleClicked(QModelIndex& index)
{
    const QItemSelectionModel* pSelection = m_pUi->m_pGroupView->selectionModel();
    if (pSelection == nullptr || pSelection->selectedRows(0).size() != 1)
        return;
    if (index.parent().isValid())
        ModifyCamera(index);
    else
        ModifyGroup(index);
}

// Renames by handle and not by row: the handle is taken before the dialog opens and stays with the
// same group whatever happens to the rows meanwhile.
void CImportGroupWidget::ModifyGroup(const QModelIndex& index)
{
    if (!HasGroupRight(tr("No modify group privilege.")))
        return;
    CGroupModel* pModel = GroupModel();
    if (pModel == nullptr)
        return;
    try
    {
        CGroupInfoWnd dialog(this, CGroupInfoWnd::GroupMode);
        const CHandle<CGroup> hGroup = pModel->GetGroup(index.row());
        if (hGroup.IsEmpty())
            return;
        dialog.SetTitle(tr("Modify Group"));
        dialog.SetText(LocalToQString(hGroup->GetName().c_str()));
        if (dialog.exec() != QDialog::Accepted)
            return;
        const QString strName = dialog.GetText();
        // An accepted but empty name counts as a cancel; the group keeps its old name and nothing
        // is logged.
        if (strName.isEmpty())
            return;
        // The dialog ran the event loop: the group shown is renamed only if it is still listed, never
        // whatever its row holds now.
        if (!pModel->IndexOfGroup(hGroup).isValid())
            return;
        // Logged and announced only when the name really changed hands.
        if (!hGroup->SetName(QStringToStdString(strName)))
            return;
        LogOperation(Vexmira::OPLOG_MODIFY_GROUP, GroupKey(hGroup), -1);
        TellWall(Wallux::WallOperation::Modify, Wallux::WallGroupKind::CameraGroup, GroupKey(hGroup));
    }
    catch (const CHandleException&)
    {
        // The group went while the dialog was open: nothing to rename.
    }
}

// Same course as ModifyGroup, for a camera. The log row needs the camera's group too, which is
// found only after the dialog has closed.
void CImportGroupWidget::ModifyCamera(const QModelIndex& index)
{
    if (!HasGroupRight(tr("No modify stream privilege.")))
        return;
    CGroupModel* pModel = GroupModel();
    if (pModel == nullptr)
        return;
    try
    {
        CGroupInfoWnd dialog(this, CGroupInfoWnd::CameraMode);
        const CHandle<CStream> hStream = pModel->GetStreamByIndex(index);
        if (hStream.IsEmpty())
            return;
        dialog.SetTitle(tr("Modify Camera"));
        dialog.SetText(LocalToQString(StreamRecord(hStream).Name));
        if (dialog.exec() != QDialog::Accepted)
            return;
        const QString strName = dialog.GetText();
        if (strName.isEmpty())
            return;
        // As for a group: the camera shown, and only while it is still listed.
        const QModelIndex now = pModel->IndexOfStream(hStream);
        if (!now.isValid())
            return;
        // Taken from the camera's present row, so if it changed groups while the dialog was open,
        // the log names the group it is in now.
        const CHandle<CGroup> hGroup = pModel->GetGroupByIndex(now.parent());
        if (!hStream->SetName(QStringToStdString(strName)))
            return;
        const int32_t iStreamLSH = StreamRecord(hStream).LSH;
        LogOperation(Vexmira::OPLOG_MODIFY_CAMERA, GroupKey(hGroup), iStreamLSH);
        TellWall(Wallux::WallOperation::Modify, Wallux::WallGroupKind::Camera, iStreamLSH);
    }
    catch (const CHandleException&)
    {
        // The camera went while the dialog was open: nothing to rename.
    }
}

// ---- deleting -----------------------------------------------------------------------------------

void CImportGroupWidget::OnDelSelectedRows()
{
    const QModelIndexList lstSorted = SortedSelection();
    CGroupModel* pModel = GroupModel();
    if (lstSorted.isEmpty() || pModel == nullptr)
        return;
    // The first index after sorting decides for the whole selection: a camera row leads to camera
    // removal, a group row to group removal.
    if (lstSorted.first().parent().isValid())
        DeleteCameras(pModel, lstSorted);
    else
        DeleteGroups(pModel, lstSorted);
}

// Takes the selected cameras out of their groups. A question comes up only if one of them is in
// use; otherwise they are removed without asking.
void CImportGroupWidget::DeleteCameras(CGroupModel* pModel, const QModelIndexList& lstSorted)
{
    if (!HasGroupRight(tr("No remove stream privilege.")))
        return;
    // The question runs the event loop, so the rows are followed through it.
    QList<QPersistentModelIndex> lstRows;
    for (const QModelIndex& index : lstSorted)
        lstRows << QPersistentModelIndex(index);
    // Stops at the first camera found in use, because one yes covers the whole selection. Any
    // other answer returns before a single camera has been removed.
    for (auto it = lstSorted.crbegin(); it != lstSorted.crend(); ++it)
    {
        if (!pModel->IsStreamInUse(pModel->GetStreamByIndex(*it)))
            continue;
        if (ShowQuestionBox(tr("Information"),
                            tr("This camera is at preview or playback. Are you sure want to delete?"),
                            this) != 1)
            return;
        break;
    }
    // Rows that vanished during the question are left out, so the new current row is worked out
    // from indexes the model still has.
    QModelIndexList lstNow;
    for (const QPersistentModelIndex& index : lstRows)
    {
        if (index.isValid())
            lstNow << index;
    }
    MoveCurrentBeforeRemove(lstNow);
    for (auto it = lstRows.crbegin(); it != lstRows.crend(); ++it)
    {
        // The try is inside the loop so that a camera which has gone does not keep the remaining
        // ones from being removed.
        try
        {
            const CHandle<CGroup> hGroup = pModel->GetGroup(it->parent().row());
            const CHandle<CStream> hStream = pModel->GetStreamByIndex(*it);
            if (!it->isValid() || hStream.IsEmpty())
            {
                qDebug() << "[fay] failure to delete stream.";
                continue;
            }
            // Logged before the removal, while the camera and its group can still be read through
            // their handles.
            LogOperation(Vexmira::OPLOG_REMOVE_CAMERA, GroupKey(hGroup), StreamRecord(hStream).LSH);
            hGroup->RemoveStream(hStream);
        }
        catch (const CHandleException&)
        {
            // The camera or its group was deleted meanwhile: there is nothing left to remove.
        }
    }
}

// Deletes whole groups and, unlike the removal of cameras, asks every time; use by preview or
// playback only changes the wording. The groups are held as handles across the question.
void CImportGroupWidget::DeleteGroups(CGroupModel* pModel, const QModelIndexList& lstSorted)
{
    if (!HasGroupRight(tr("No remove group privilege.")))
        return;
    // Camera rows selected along with groups are dropped here.
    QModelIndexList lstGroups;
    for (const QModelIndex& index : lstSorted)
    {
        if (!index.parent().isValid())
            lstGroups << index;
    }
    if (lstGroups.isEmpty() || pModel->GetGroup(lstGroups.last().row()).IsEmpty())
        return;
    std::vector<CHandle<CGroup>> vecGroups;
    for (const QModelIndex& index : lstGroups)
        vecGroups.push_back(pModel->GetGroup(index.row()));
    // Asked about every selected group, so that no group in use goes unasked.
    bool bInUse = false;
    for (const CHandle<CGroup>& hGroup : vecGroups)
        bInUse = bInUse || pModel->IsGroupInUse(hGroup);
    const QString strQuestion =
        bInUse ? tr("There is some camera at preview or playback in this group. Are you sure want to delete?")
               : tr("Are you sure want to delete?");
    if (ShowQuestionBox(tr("Information"), strQuestion, this) != 1)
        return;
    // The question ran the event loop: the rows are looked up again.
    QModelIndexList lstNow;
    for (const CHandle<CGroup>& hGroup : vecGroups)
    {
        const QModelIndex index = pModel->IndexOfGroup(hGroup);
        if (index.isValid())
            lstNow << index;
    }
    // The rows may have shifted during the question, and MoveCurrentBeforeRemove reads the list's
    // first and last entries as the ends of the block being removed.
    std::sort(lstNow.begin(), lstNow.end());
    MoveCurrentBeforeRemove(lstNow);
    auto* pLiveModel = qobject_cast<CGroupModel*>(
        CSingleton<CModelMgr>::GetInstance()->GetModel(CModelMgr::MainviewGroupModelKey));
    for (auto it = vecGroups.crbegin(); it != vecGroups.crend(); ++it)
    {
        const CHandle<CGroup>& hGroup = *it;
        // The key is copied out inside its own block, so the pin is released before DeleteGroup
        // runs and the number can still be used after the group can no longer be read.
        int32_t iGroupLSH = -1;
        {
            const auto pGroup = hGroup.TryPin();
            if (!pGroup)
                continue; // the group went meanwhile: nothing left to remove
            iGroupLSH = pGroup->GetInfo()->LSH;
        }
        // DeleteGroup comes last: the log, the wall and the work state are told by key, and the
        // main view's model is handed the handle, while the group still exists.
        LogOperation(Vexmira::OPLOG_REMOVE_GROUP, iGroupLSH, -1);
        TellWall(Wallux::WallOperation::Remove, Wallux::WallGroupKind::CameraGroup, iGroupLSH);
        CSingleton<Vexmira::CWorkStateMgr>::GetInstance()->OnGroupDeleted(iGroupLSH);
        if (pLiveModel != nullptr)
            pLiveModel->RemoveGroup(hGroup);
        CSingleton<CGroupMgr>::GetInstance()->DeleteGroup(hGroup);
    }
}

// Picks a new current row before the removal, since the neighbours are computed from the old row
// numbers. With rows 2 to 4 of six going, row 5 becomes current; with rows 4 and 5 going, row 3
// does. When a group loses all its cameras, the group's own row is chosen.
void CImportGroupWidget::MoveCurrentBeforeRemove(const QModelIndexList& lstSorted)
{
    if (lstSorted.isEmpty())
        return;
    const QModelIndex first = lstSorted.first();
    const QModelIndex last = lstSorted.last();
    const QAbstractItemModel* pModel = first.model();
    // An index past the last row, or at row -1 for the one below, comes back invalid, which is how
    // the two ends of the list are recognised.
    const QModelIndex after = pModel->index(last.row() + 1, 0, last.parent());
    const QModelIndex before = pModel->index(first.row() - 1, 0, first.parent());
    if (after.isValid())
        SetCurrentIndex(after);
    else if (before.isValid())
        SetCurrentIndex(before);
    else if (!first.parent().isValid())
        SetCurrentIndex(pModel->index(1, 0));
    else
        SetCurrentIndex(first.parent());
}

// ---- dropping -----------------------------------------------------------------------------------

void CImportGroupWidget::OnDrop(int iPosition, int iGroupRow)
{
    // Splits the dragged selection into cameras already in the target group, which are reordered,
    // and cameras of other groups, which are moved in. Handles are collected before anything
    // changes, because rows shift as soon as the first camera moves.
    CGroupModel* pModel = GroupModel();
    if (iGroupRow == -1 || pModel == nullptr)
        return;
    const CHandle<CGroup> hTarget = pModel->GetGroup(iGroupRow);
    if (hTarget.IsEmpty())
        return;
    if (!HasGroupRight(tr("No operate stream privilege.")))
        return;
    const QModelIndexList lstSorted = SortedSelection();
    if (lstSorted.isEmpty())
        return;
    // Each camera comes from its own group: a selection may span several.
    std::vector<CHandle<CStream>> vecReorder;
    std::vector<std::pair<CHandle<CGroup>, CHandle<CStream>>> vecMoves;
    // Covers the target and every source group. One group in use refuses the whole drop, so a drop
    // is never carried out for only the idle groups.
    bool bInUse = pModel->IsGroupInUse(hTarget);
    for (const QModelIndex& index : lstSorted)
    {
        const CHandle<CStream> hStream = pModel->GetStreamByIndex(index);
        if (hStream.IsEmpty())
            continue;
        const CHandle<CGroup> hSource = pModel->GetGroup(index.parent().row());
        if (hSource.IsEmpty())
            continue;
        bInUse = bInUse || pModel->IsGroupInUse(hSource);
        if (hSource == hTarget)
            vecReorder.push_back(hStream);
        else
            vecMoves.emplace_back(hSource, hStream);
    }
    if (bInUse)
    {
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
            tr("There is some camera at preview or playback in this group."), this, false);
        return;
    }
    try
    {
        // Reordering runs first, while the drop position still refers to the target's list as the
        // user saw it; cameras moved in would shift it.
        if (!vecReorder.empty())
            ReorderCameras(pModel, hTarget, vecReorder, iPosition, iGroupRow);
        if (!vecMoves.empty())
            MoveCameras(hTarget, vecMoves, iPosition);
    }
    catch (const CHandleException&)
    {
        // A group or camera went meanwhile: what was done stays.
    }
}

// Moves the cameras one at a time against a fixed neighbour, the camera at the drop position,
// because plain positions go stale after each move.
void CImportGroupWidget::ReorderCameras(CGroupModel* pModel, const CHandle<CGroup>& hGroup,
                                        const std::vector<CHandle<CStream>>& vecStreams, int iPosition,
                                        int iGroupRow)
{
    // Empty when the drop is below the last camera; the end of the list then serves as the anchor.
    const CHandle<CStream> hAnchor = pModel->GetStream(iGroupRow, iPosition);
    for (const CHandle<CStream>& hStream : vecStreams)
    {
        // Read afresh on each pass, since the previous move has changed the order.
        std::vector<CHandle<CStream>> vecList;
        hGroup->GetStreams(vecList);
        const auto itStream = std::find(vecList.begin(), vecList.end(), hStream);
        if (itStream == vecList.end())
            break;
        const auto itAnchor =
            hAnchor.IsEmpty() ? vecList.end() : std::find(vecList.begin(), vecList.end(), hAnchor);
        const int iAnchor = static_cast<int>(itAnchor - vecList.begin());
        // Taking out a camera that stands before the anchor shifts the anchor down by one. In A B
        // C D with anchor C (2), A goes to 2 - 1 = 1, giving B A C D, while D goes to 2, giving A
        // B D C. With no anchor, A goes to 4 - 1 = 3, the end.
        const int iIndex = itStream < itAnchor ? iAnchor - 1 : iAnchor;
        hGroup->MoveStream(hStream, static_cast<unsigned>(iIndex));
    }
    // The last camera dropped ends where the drop pointed.
    SetCurrentStreamLater(vecStreams.back());
}

// Moves each camera into the target, keeping the dragged order. Cameras that do not fit are
// collected and reported together at the end, so one full group gives one message and not one per
// camera.
void CImportGroupWidget::MoveCameras(
    const CHandle<CGroup>& hTarget, const std::vector<std::pair<CHandle<CGroup>, CHandle<CStream>>>& vecMoves,
    int iPosition)
{
    CGroupMgr* pGroups = CSingleton<CGroupMgr>::GetInstance();
    int iMoved = 0;
    QStringList lstFailed;
    CHandle<CStream> hFirstMoved;
    for (const auto& [hSource, hStream] : vecMoves)
    {
        // Read before the move, so that both places that record a failure have the name at hand.
        const QString strName = LocalToQString(StreamRecord(hStream).Name);
        // Tested for each camera, as the count grows with the moves of this same loop.
        if (hTarget->GetStreamCount() >= CGroupMgr::MAX_GROUP_STREAMS)
        {
            lstFailed << strName;
            continue;
        }
        // The target's camera of that channel stays as it is; the dragged one leaves its group.
        if (!hTarget->FindStreamByChannelLSH(hStream->GetChannel()->GetInfo()->LSH).IsEmpty())
        {
            hSource->RemoveStream(hStream);
            continue;
        }
        // Only successful moves advance the position. If three cameras are dropped at 2 and the
        // second is skipped, the first goes to 2 and the third to 3, without a gap. The returned
        // handle is the one to use for the camera in its new group.
        const CHandle<CStream> hMoved =
            pGroups->MoveStreamToGroup(hStream, hTarget, static_cast<unsigned>(iPosition + iMoved));
        if (hMoved.IsEmpty())
        {
            // Only the full-group error adds the name, because the message below gives that as the
            // cause.
            if (pGroups->GetErrorCode() == Vexmira::MakeErrorCode64(Vexmira::ERR_MODULE_RESOURCE,
                                                                    Vexmira::ERR_SOURCE_SELF,
                                                                    CGroupMgr::ERR_GROUP_FULL))
                lstFailed << strName;
            continue;
        }
        if (iMoved == 0)
            hFirstMoved = hMoved;
        ++iMoved;
    }
    // If no camera was moved in, the one now at the drop position is selected instead; an empty
    // handle there leaves the selection alone.
    SetCurrentStreamLater(hFirstMoved.IsEmpty() ? hTarget->GetStreamAt(static_cast<unsigned>(iPosition))
                                                : hFirstMoved);
    if (!lstFailed.isEmpty())
    {
        CBusinessInterfaceMgr::Instance()->ShowInformation(
            tr("Move cameras failed!") + tr("This group has maximum cameras.") + " " +
                tr("The failed camera(s) are:") + "\n" + lstFailed.join("\n"),
            this);
    }
}

void CImportGroupWidget::SetCurrentStreamLater(const CHandle<CStream>& hStream)
{
    // The lambda keeps its own copy of the handle, since the caller's may be gone when it runs.
    // With this widget as context, Qt drops the call if the widget is destroyed first.
    if (hStream.IsEmpty())
        return;
    // The model takes group changes in through queued notices, which this call queues after.
    QMetaObject::invokeMethod(
        this,
        [this, hStream]
        {
            // Model and row are resolved when the call runs, not when it is queued; a camera that
            // is not listed by then leaves the current row as it is.
            if (CGroupModel* pModel = GroupModel())
            {
                const QModelIndex index = pModel->IndexOfStream(hStream);
                if (index.isValid())
                    SetCurrentIndex(index);
            }
        },
        Qt::QueuedConnection);
}

// ---- buttons and menus --------------------------------------------------------------------------

void CImportGroupWidget::SetButtonsEnabled(bool bEnabled)
{
    m_pUi->m_pAddGroupBtn->setEnabled(bEnabled);
    m_pUi->m_pModifyGroupBtn->setEnabled(bEnabled);
    m_pUi->m_pRemoveGroupBtn->setEnabled(bEnabled);
    // The slot ignores its arguments, so empty selections will do. With the group right it has the
    // last word on Modify and Remove: SetButtonsEnabled(true) with two rows selected leaves Add
    // and Remove on and Modify off. Without the right the given state stands.
    OnSlotSelectionChanged(QItemSelection(), QItemSelection());
}

// Modify works on a single row, Remove on one or more: no row disables both, one enables both,
// three enable Remove alone. Add does not depend on the selection.
void CImportGroupWidget::OnSlotSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    const QItemSelectionModel* pSelection = m_pUi->m_pGroupView->selectionModel();
    if (!MayEditGroups() || pSelection == nullptr)
        return;
    const qsizetype iRows = pSelection->selectedRows(0).size();
    m_pUi->m_pModifyGroupBtn->setEnabled(iRows == 1);
    m_pUi->m_pRemoveGroupBtn->setEnabled(iRows >= 1);
}

// Builds both menus once; PrepareMenu only adjusts them later. The menus are children of this
// widget, so Qt deletes them and their actions with it.
void CImportGroupWidget::CreateMenus()
{
    const QIcon modifyIcon(QStringLiteral(":/images/button/Modify.png"));
    const QIcon removeIcon(QStringLiteral(":/images/button/Remove.png"));
    const QIcon uncheckedIcon(QString::fromLatin1(s_pszUnchecked));

    m_pStreamMenu = new QMenu(this);
    m_pStreamModifyAction = m_pStreamMenu->addAction(modifyIcon, tr("Modify"));
    m_pStreamDeleteAction = m_pStreamMenu->addAction(removeIcon, tr("Delete"));
    m_pStreamUpdateNameAction = m_pStreamMenu->addAction(tr("Update Camera Name"));

    m_pGroupMenu = new QMenu(this);
    m_pExpandAction = m_pGroupMenu->addAction(uncheckedIcon, tr("All Expand"));
    m_pShrinkAction = m_pGroupMenu->addAction(uncheckedIcon, tr("All Shrink"));
    m_pGroupMenu->addSeparator();
    m_pGroupModifyAction = m_pGroupMenu->addAction(modifyIcon, tr("Modify"));
    m_pGroupDeleteAction = m_pGroupMenu->addAction(removeIcon, tr("Delete"));
    m_pGroupUpdateNameAction = m_pGroupMenu->addAction(tr("Update Camera Name"));

    // Both menus share these slots, which tell cameras from groups by the row and not by the
    // action. Modify uses the current row, Delete the whole selection.
    for (QAction* pAction : {m_pStreamModifyAction, m_pGroupModifyAction})
        connect(pAction, &QAction::triggered, this, &CImportGroupWidget::OnSlotModifyGroup);
    for (QAction* pAction : {m_pStreamDeleteAction, m_pGroupDeleteAction})
        connect(pAction, &QAction::triggered, this, &CImportGroupWidget::OnDelSelectedRows);
    // pAction is captured by value, so each connection passes on its own action after the loop has
    // ended.
    for (QAction* pAction :
         {m_pExpandAction, m_pShrinkAction, m_pStreamUpdateNameAction, m_pGroupUpdateNameAction})
        connect(pAction, &QAction::triggered, this, [this, pAction] { OnMenuTriggered(pAction); });
}

// Chooses the menu by the kind of row and refreshes its states on each call, since the selection,
// the right and the expansion may have changed since the last one.
QMenu* CImportGroupWidget::PrepareMenu(const QModelIndex& index)
{
    if (!index.isValid())
        return nullptr;
    const QItemSelectionModel* pSelection = m_pUi->m_pGroupView->selectionModel();
    const bool bOne = pSelection != nullptr && pSelection->selectedRows(0).size() == 1;
    const bool bRight = MayEditGroups();
    // Starts out with the camera menu; a top-level row switches all four pointers to the group
    // menu, so the enabling below is written once for both.
    QMenu* pMenu = m_pStreamMenu;
    QAction* pModify = m_pStreamModifyAction;
    QAction* pDelete = m_pStreamDeleteAction;
    QAction* pUpdate = m_pStreamUpdateNameAction;
    if (!index.parent().isValid())
    {
        bool bAllExpanded = true;
        bool bAllCollapsed = true;
        GetExpandState(bAllExpanded, bAllCollapsed);
        const QIcon checked(QString::fromLatin1(s_pszChecked));
        const QIcon unchecked(QString::fromLatin1(s_pszUnchecked));
        m_pExpandAction->setIcon(bAllExpanded ? checked : unchecked);
        // With no groups shown both flags stay true. Testing !bAllExpanded keeps the two entries
        // from appearing checked at the same time.
        m_pShrinkAction->setIcon(!bAllExpanded && bAllCollapsed ? checked : unchecked);
        pMenu = m_pGroupMenu;
        pModify = m_pGroupModifyAction;
        pDelete = m_pGroupDeleteAction;
        pUpdate = m_pGroupUpdateNameAction;
    }
    // Modify needs exactly one selected row; Delete and Update Camera Name can take several.
    pModify->setEnabled(bRight && bOne);
    pDelete->setEnabled(bRight);
    pUpdate->setEnabled(bRight);
    return pMenu;
}

void CImportGroupWidget::ItemRightClicked(QModelIndex& index)
{
    if (QMenu* pMenu = PrepareMenu(index))
        pMenu->exec(QCursor::pos());
}

// Goes from the manager's groups to their rows, leaving out groups that the view's model does not
// list.
QModelIndexList CImportGroupWidget::ShownGroupRows() const
{
    QModelIndexList lstRows;
    const CGroupModel* pModel = GroupModel();
    if (pModel == nullptr)
        return lstRows;
    std::vector<CHandle<CGroup>> vecGroups;
    CSingleton<CGroupMgr>::GetInstance()->GetAllGroups(vecGroups);
    for (const CHandle<CGroup>& hGroup : vecGroups)
    {
        const QModelIndex index = pModel->IndexOfGroup(hGroup);
        if (index.isValid())
            lstRows << index;
    }
    return lstRows;
}

// One expanded group disproves "all collapsed", and one collapsed group disproves "all expanded".
// With one of three groups expanded both come out false, and neither menu entry is checked.
void CImportGroupWidget::GetExpandState(bool& bAllExpanded, bool& bAllCollapsed) const
{
    bAllExpanded = true;
    bAllCollapsed = true;
    for (const QModelIndex& index : ShownGroupRows())
    {
        if (m_pUi->m_pGroupView->isExpanded(index))
            bAllCollapsed = false;
        else
            bAllExpanded = false;
    }
}

// Expansion belongs to the view and not to the model, so the collected indexes stay valid
// throughout the loop.
void CImportGroupWidget::ExpandAll(bool bExpand)
{
    for (const QModelIndex& index : ShownGroupRows())
        m_pUi->m_pGroupView->setExpanded(index, bExpand);
}

void CImportGroupWidget::OnMenuTriggered(QAction* pAction)
{
    if (pAction == nullptr)
        return;
    if (pAction == m_pExpandAction)
        ExpandAll(true);
    else if (pAction == m_pShrinkAction)
        ExpandAll(false);
    // Expand and shrink end here, ahead of the right check: they change no group data and are open
    // to any user.
    if (pAction != m_pGroupUpdateNameAction && pAction != m_pStreamUpdateNameAction)
        return;
    if (!HasGroupRight(tr("No modify stream privilege.")))
        return;
    // The name actions work on the whole selection, not just on the row that was clicked.
    const QModelIndexList lstSorted = SortedSelection();
    CGroupModel* pModel = GroupModel();
    if (lstSorted.isEmpty() || pModel == nullptr)
        return;
    if (pAction == m_pGroupUpdateNameAction)
        UpdateNamesOfGroups(pModel, lstSorted);
    else
        UpdateNamesOfCameras(pModel, lstSorted);
}

// ---- names from channels ------------------------------------------------------------------------

void CImportGroupWidget::UpdateCameraNames(const std::vector<CHandle<CStream>>& vecStreams,
                                           int32_t iLogGroupLSH)
{
    // Cameras are handled one by one, so a failed query or a vanished camera costs only that
    // camera its new name.
    for (const CHandle<CStream>& hStream : vecStreams)
    {
        if (hStream.IsEmpty())
            continue;
        try
        {
            const CHandle<Vexmira::CChannel> hChannel = hStream->GetChannel();
            // Has to run before ChannelDefaultName, which reads the name stored in the channel. On
            // failure the camera keeps its present name and the user gets a notice for it.
            if (!hChannel->RefreshName())
            {
                // The channel keeps the device SDK's error of the failed query.
                CBusinessInterfaceMgr::Instance()->ShowErrorInformation(
                    hChannel->GetErrorCode(), tr("Update camera name failed!"),
                    LocalToQString(StreamRecord(hStream).Name), this);
                continue;
            }
            // Without a group to name, the rows are not written.
            if (hStream->SetName(ChannelDefaultName(hStream)) && iLogGroupLSH != -1)
                LogOperation(Vexmira::OPLOG_MODIFY_CAMERA, iLogGroupLSH, StreamRecord(hStream).LSH);
        }
        catch (const CHandleException&)
        {
            // The camera or its channel went meanwhile: the next camera goes on.
        }
    }
}

// Renames all cameras of each selected group, with the log rows naming that group. Camera rows in
// the selection are passed over.
void CImportGroupWidget::UpdateNamesOfGroups(CGroupModel* pModel, const QModelIndexList& lstSorted)
{
    for (const QModelIndex& index : lstSorted)
    {
        if (index.parent().isValid())
            continue;
        try
        {
            const CHandle<CGroup> hGroup = pModel->GetGroup(index.row());
            // The cameras are copied into a list of handles first, so the renaming does not walk
            // the group's own container.
            std::vector<CHandle<CStream>> vecStreams;
            hGroup->GetStreams(vecStreams);
            UpdateCameraNames(vecStreams, GroupKey(hGroup));
        }
        catch (const CHandleException&)
        {
            // The group went meanwhile: its cameras went with it.
        }
    }
}

// Renames the selected cameras only. Rows that give no camera come through as empty handles, which
// UpdateCameraNames skips.
void CImportGroupWidget::UpdateNamesOfCameras(CGroupModel* pModel, const QModelIndexList& lstSorted)
{
    std::vector<CHandle<CStream>> vecStreams;
    for (const QModelIndex& index : lstSorted)
        vecStreams.push_back(pModel->GetStreamByIndex(index));
    // Stays -1 when the first row's group cannot be resolved; the cameras are then still renamed,
    // but without log rows.
    int32_t iLogGroupLSH = -1;
    try
    {
        iLogGroupLSH = GroupKey(pModel->GetGroup(lstSorted.first().parent().row()));
    }
    catch (const CHandleException&)
    {
        // A group row first: the rows name no group.
    }
    UpdateCameraNames(vecStreams, iLogGroupLSH);
}

#include "moc_CImportGroupWidget.cpp"
