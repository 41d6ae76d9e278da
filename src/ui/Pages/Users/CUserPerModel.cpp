/*
 * Keeps a working copy of one user's rights as a map from right kind to target keys, and shows it
 * as one row per kind. Edits change only this copy until SaveTo writes it to a user. A second
 * model lists the cameras or devices for one kind, with check states taken from the first when the
 * list is built. The two are not connected here: a later change to a target row reaches the map
 * only when AddTarget or RemoveTarget is called. A kind present with an empty set counts as
 * granted, which is how global rights are held.
 */
#include "CUserPerModel.h"

#include "InfoMgr/CGroup.h"
#include "InfoMgr/CGroupMgr.h"
#include "InfoMgr/CStream.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/UserMgr/CUser.h"
#include "InfoMgr/UserMgr/UserRights.h"
#include "Public/Model/UserNames.h"
#include "Public/UiUtilities.h"

namespace
{

int StreamKey(const Vexmira::CHandle<Vexmira::CStream>& hStream)
{
    Vexmira::StreamInfo info;
    hStream->GetInfo(info);
    return info.LSH;
}

std::vector<Vexmira::CHandle<Vexmira::CGroup>> AllGroups()
{
    std::vector<Vexmira::CHandle<Vexmira::CGroup>> groups;
    Vexmira::CSingleton<Vexmira::CGroupMgr>::GetInstance()->GetAllGroups(groups);
    return groups;
}

std::vector<Vexmira::CHandle<Vexmira::CDevice>> DeviceList()
{
    std::vector<Vexmira::CHandle<Vexmira::CDevice>> devices;
    Vexmira::CSingleton<Vexmira::CDeviceMgr>::GetInstance()->GetAllDevices(devices);
    return devices;
}

} // namespace

// The model starts with its one column because setHeaderData has no effect on a section that does
// not exist.
CUserPerModel::CUserPerModel(QObject* pParent, bool bCheckable)
    : QStandardItemModel(0, 1, pParent), m_bCheckable(bCheckable)
{
    setHeaderData(0, Qt::Horizontal, tr("All"));
    setHeaderData(0, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
    setHeaderData(0, Qt::Horizontal, QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter),
                  Qt::TextAlignmentRole);
}

// The set merges a camera that belongs to several groups: groups holding 4, 7 and 7, 9 give 4, 7,
// 9.
std::set<int> CUserPerModel::AllCameras()
{
    std::set<int> keys;
    for (const auto& hGroup : AllGroups())
    {
        std::vector<Vexmira::CHandle<Vexmira::CStream>> streams;
        hGroup->GetStreams(streams);
        for (const auto& hStream : streams)
            keys.insert(StreamKey(hStream));
    }
    return keys;
}

std::set<int> CUserPerModel::AllDevices()
{
    std::set<int> keys;
    for (const auto& hDevice : DeviceList())
        keys.insert(hDevice->GetInfo()->LSH);
    return keys;
}

// Returns -1 for a kind without a row. That can happen for a kind in the map, since rows follow
// the level's default rights and not the map.
int CUserPerModel::RowOfKind(int iKind) const
{
    for (int iRow = 0; iRow < rowCount(); ++iRow)
    {
        if (KindOfRow(iRow) == iKind)
            return iRow;
    }
    return -1;
}

int CUserPerModel::KindOfRow(int iRow) const
{
    const QStandardItem* pItem = item(iRow, 0);
    return pItem != nullptr ? pItem->data(PermissionIdRole).toInt() : -1;
}

// The caller owns the returned item until appendRow hands it to the model.
QStandardItem* CUserPerModel::MakeRightItem(int iKind) const
{
    const QString strName = GetPermissionName(iKind);
    // Kinds without a name get no row.
    if (strName.isEmpty())
        return nullptr;
    auto* pItem = new QStandardItem(strName);
    pItem->setToolTip(strName);
    pItem->setEditable(false);
    // An item that is not checkable still displays a check state set from code; the user just
    // cannot click it.
    pItem->setCheckable(m_bCheckable);
    pItem->setData(iKind, PermissionIdRole);
    return pItem;
}

void CUserPerModel::SetUser(Vexmira::CUser* pUser)
{
    m_pUser = pUser;
    // removeRows rather than clear(), which would also drop the column together with its header
    // text and check box.
    removeRows(0, rowCount());
    m_rights.clear();
    if (pUser == nullptr)
        return;
    std::vector<Vexmira::USER_PERMISSION_DATA> stored;
    pUser->GetRights(stored);
    for (const Vexmira::USER_PERMISSION_DATA& right : stored)
    {
        // Creates the kind even if no target follows. Stored targets of just -1 leave an empty
        // set, so the kind still counts as granted, while -1 and 5 leave only 5.
        std::set<int>& targets = m_rights[right.PermissionType];
        for (const int iTarget : right.Targets)
        {
            if (iTarget != -1)
                targets.insert(iTarget);
        }
    }
    // Rows come from the level's defaults. A stored right outside them gets no row but stays in
    // the map, so SaveTo writes it back.
    for (const Vexmira::RightKind kind : Vexmira::GetDefaultRights(pUser->GetUserData()->Type))
    {
        const int iKind = Vexmira::RightNumber(kind);
        QStandardItem* pItem = MakeRightItem(iKind);
        if (pItem == nullptr)
            continue;
        // Set before the row enters the model: nothing is reported.
        pItem->setCheckState(m_rights.count(iKind) != 0 ? Qt::Checked : Qt::Unchecked);
        appendRow(pItem);
    }
}

// Starts over from the level alone, dropping all unsaved edits; the user object itself is not
// changed. With cameras 4 and 7, no devices and bGrant set, a camera right gets both cameras and a
// check, a device right stays unchecked and out of the map, and a global right gets an empty set
// and a check.
void CUserPerModel::Rebuild(Vexmira::CUser* pUser, int iLevel, bool bGrant)
{
    m_pUser = pUser;
    removeRows(0, rowCount());
    m_rights.clear();
    const std::set<int> cameras = AllCameras();
    const std::set<int> devices = AllDevices();
    for (const Vexmira::RightKind kind : Vexmira::GetDefaultRights(iLevel))
    {
        const int iKind = Vexmira::RightNumber(kind);
        QStandardItem* pItem = MakeRightItem(iKind);
        if (pItem == nullptr)
            continue;
        // With Unchecked already in place, setting the same state again further down is no change,
        // so a checkable row reports only a grant.
        if (m_bCheckable)
            pItem->setCheckState(Qt::Unchecked);
        appendRow(pItem);
        bool bGranted = bGrant;
        // A camera or device right with nothing to apply to is not granted. Otherwise it would
        // enter the map with an empty set and look like a global right.
        if (bGranted && Vexmira::IsCameraRight(kind))
            bGranted = !cameras.empty();
        else if (bGranted && Vexmira::IsDeviceRight(kind))
            bGranted = !devices.empty();
        if (bGranted)
        {
            // Filled before the check state is set, so that a listener called from that change
            // already finds the targets.
            m_rights[iKind] = Vexmira::IsCameraRight(kind)   ? cameras
                              : Vexmira::IsDeviceRight(kind) ? devices
                                                             : std::set<int>();
        }
        // After the row entered the model, so that a grant is reported to whoever listens.
        pItem->setCheckState(bGranted ? Qt::Checked : Qt::Unchecked);
    }
}

void CUserPerModel::ResetToType(Vexmira::CUser* pUser, int iLevel)
{
    Rebuild(pUser, iLevel,
            iLevel == Vexmira::USER_LEVEL_SUPER || iLevel == Vexmira::USER_LEVEL_ADMINISTRATOR);
}

void CUserPerModel::ResetForNewUser(int iLevel)
{
    Rebuild(nullptr, iLevel, iLevel == Vexmira::USER_LEVEL_ADMINISTRATOR);
}

// Returns a copy. An empty result means either that the kind is not granted or that it has no
// targets; Contains with target -1 tells the two apart.
std::set<int> CUserPerModel::GetTargets(int iKind) const
{
    const auto it = m_rights.find(iKind);
    return it != m_rights.end() ? it->second : std::set<int>();
}

// Changes the map only: the row's check state is left to the caller, as it is in RemoveRight.
void CUserPerModel::SetTargets(int iKind, const std::set<int>& targets)
{
    if (!targets.empty())
        m_rights[iKind] = targets;
}

void CUserPerModel::RemoveRight(int iKind)
{
    m_rights.erase(iKind);
}

// Target -1 asks whether the kind is granted at all, whatever its targets.
bool CUserPerModel::Contains(int iKind, int iTarget) const
{
    const auto it = m_rights.find(iKind);
    if (it == m_rights.end())
        return false;
    return iTarget == -1 || it->second.count(iTarget) != 0;
}

void CUserPerModel::SetRowState(int iKind, Qt::CheckState state)
{
    const int iRow = RowOfKind(iKind);
    if (iRow >= 0 && item(iRow, 0)->checkState() != state)
        item(iRow, 0)->setCheckState(state);
}

// The map is updated before the row, because checking the row reports to listeners, and one that
// calls back with the same target then returns at once. For a kind not yet granted, adding 7
// stores it and checks the row; adding 9 afterwards only extends the set.
void CUserPerModel::AddTarget(int iKind, int iTarget)
{
    if (Contains(iKind, iTarget))
        return;
    if (iTarget == -1)
    {
        // The bare lookup is what grants the right: operator[] inserts an empty set if the kind is
        // absent and leaves an existing one as it is.
        m_rights[iKind];
        return;
    }
    m_rights[iKind].insert(iTarget);
    SetRowState(iKind, Qt::Checked);
}

// With targets 7 and 9, removing 7 leaves the row checked; removing 9 as well drops the kind and
// unchecks the row.
void CUserPerModel::RemoveTarget(int iKind, int iTarget)
{
    if (iTarget == -1)
    {
        m_rights.erase(iKind);
        return;
    }
    const auto it = m_rights.find(iKind);
    // A target already gone (the same camera under another group) changes nothing.
    if (it == m_rights.end() || it->second.erase(iTarget) == 0)
        return;
    if (it->second.empty())
    {
        // Erased before the row is unchecked, so listeners to that change no longer find the kind
        // granted.
        m_rights.erase(it);
        SetRowState(iKind, Qt::Unchecked);
    }
}

// Hands over the whole map in one SetRights call. A kind with an empty set is written without
// targets, and SetUser turns such an entry back into a granted kind.
void CUserPerModel::SaveTo(Vexmira::CUser* pUser) const
{
    if (pUser == nullptr)
        return;
    std::vector<Vexmira::USER_PERMISSION_DATA> rights;
    for (const auto& [iKind, targets] : m_rights)
    {
        Vexmira::USER_PERMISSION_DATA right;
        right.PermissionType = iKind;
        right.Targets.assign(targets.begin(), targets.end());
        rights.push_back(std::move(right));
    }
    pUser->SetRights(rights);
}

CUserPerTargetModel::CUserPerTargetModel(QObject* pParent, bool bCheckable)
    : QStandardItemModel(0, 1, pParent), m_bCheckable(bCheckable)
{
}

// The target key is what tells rows apart later: -1 marks a group, anything else a camera or
// device.
QStandardItem* CUserPerTargetModel::MakeItem(const QString& strText, int iTarget) const
{
    auto* pItem = new QStandardItem(strText);
    pItem->setToolTip(strText);
    pItem->setEditable(false);
    pItem->setData(iTarget, TargetRole);
    return pItem;
}

void CUserPerTargetModel::Clear()
{
    removeRows(0, rowCount());
}

// Of three cameras, none checked gives Unchecked, two give PartiallyChecked and three give
// Checked.
void CUserPerTargetModel::UpdateGroupState(QStandardItem* pGroup)
{
    int iChecked = 0;
    for (int i = 0; i < pGroup->rowCount(); ++i)
    {
        if (pGroup->child(i)->checkState() == Qt::Checked)
            ++iChecked;
    }
    const Qt::CheckState state = iChecked == 0                    ? Qt::Unchecked
                                 : iChecked == pGroup->rowCount() ? Qt::Checked
                                                                  : Qt::PartiallyChecked;
    if (pGroup->checkState() != state)
        pGroup->setCheckState(state);
}

// Each group is filled while still outside the model, so setting the initial states reports no
// item changes that could be taken for edits. A camera in several groups gets a row under each,
// all with the same state because they read the same target set.
void CUserPerTargetModel::ShowCameras(const CUserPerModel& rights, int iKind)
{
    Clear();
    const std::set<int> targets = rights.GetTargets(iKind);
    for (const auto& hGroup : AllGroups())
    {
        QStandardItem* pGroup = MakeItem(LocalToQString(hGroup->GetName().c_str()), -1);
        std::vector<Vexmira::CHandle<Vexmira::CStream>> streams;
        hGroup->GetStreams(streams);
        pGroup->setCheckable(m_bCheckable && !streams.empty());
        for (const auto& hStream : streams)
        {
            Vexmira::StreamInfo info;
            hStream->GetInfo(info);
            QStandardItem* pCamera = MakeItem(LocalToQString(info.Name), info.LSH);
            pCamera->setCheckable(m_bCheckable);
            pCamera->setCheckState(targets.count(info.LSH) != 0 ? Qt::Checked : Qt::Unchecked);
            pGroup->appendRow(pCamera);
        }
        // An empty group gets neither the checkable flag nor a state, and so shows no check box.
        if (!streams.empty())
            UpdateGroupState(pGroup);
        appendRow(pGroup);
    }
}

// Devices are top-level rows carrying their own key, which is how SetTargetState distinguishes
// them from groups.
void CUserPerTargetModel::ShowDevices(const CUserPerModel& rights, int iKind)
{
    Clear();
    const std::set<int> targets = rights.GetTargets(iKind);
    for (const auto& hDevice : DeviceList())
    {
        const Vexmira::tagDeviceData* pData = hDevice->GetInfo();
        QStandardItem* pDevice = MakeItem(LocalToQString(pData->Name), pData->LSH);
        pDevice->setCheckable(m_bCheckable);
        pDevice->setCheckState(targets.count(pData->LSH) != 0 ? Qt::Checked : Qt::Unchecked);
        appendRow(pDevice);
    }
}

// Does not stop at the first match, because a camera can have a row under several groups. Rows
// already in the wanted state are passed over; each row that does change reports it to listeners.
void CUserPerTargetModel::SetTargetState(int iTarget, Qt::CheckState state)
{
    for (int iRow = 0; iRow < rowCount(); ++iRow)
    {
        QStandardItem* pTop = item(iRow, 0);
        // A key other than -1 means a device row, which has no children to search.
        if (pTop->data(TargetRole).toInt() != -1)
        {
            if (pTop->data(TargetRole).toInt() == iTarget && pTop->checkState() != state)
                pTop->setCheckState(state);
            continue;
        }
        for (int i = 0; i < pTop->rowCount(); ++i)
        {
            QStandardItem* pCamera = pTop->child(i);
            if (pCamera->data(TargetRole).toInt() == iTarget && pCamera->checkState() != state)
                pCamera->setCheckState(state);
        }
    }
}

#include "moc_CUserPerModel.cpp"
