/*
 * Edits one account of a device's user table: name, password, type, bound addresses, and the
 * rights with their cameras. The opener fills in the mode, device type, table, account and IP
 * channel data, then calls ShowSettings, which builds the lists and loads the account into them.
 * One camera list serves all the rights, so moving through the rights on the left stores the
 * checks of the right being left and loads those of the next. SlotSettings checks the input,
 * completes m_struUserInfo and accepts. Camera checks reach m_struUserInfo while the dialog is
 * still open, so its contents count only after an accept.
 */
#include "CRemoteUser.h"

#include "InfoMgr/CapabilitySet/CDeviceTypeSet.h"
#include "Pages/Config/DevicePages/UserAccounts.h"
#include "Public/CRegExpValidator.h"
#include "Public/CSingleton.h"
#include "Public/CToolTip.h"
#include "Public/UiUtilities.h"
#include "ui_RemoteUser.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>

#include <sodium.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace
{

using namespace UserAccounts;

constexpr int RESERVATION = 21; // never listed, never read or written
// Taken from one camera array but valid for all in the table: CameraRights includes the length in
// its type, so an array of another size would not compile there. The elements are bytes, so sizeof
// is also their number.
constexpr int CAMERA_IDS = static_cast<int>(sizeof(QDR_USER_INFO::remotePreviewChannel));
#ifdef VX_WALLUX_BUILD
constexpr int IP_POSITIONS = 32;
#endif

using CameraRights = uint8_t (QDR_USER_INFO::*)[CAMERA_IDS];

// One right of an account. Its place in PERMISSION_TABLE is its id, which the list rows carry as
// Qt::UserRole data. The camera array is a pointer to member, so it can be applied to any
// QDR_USER_INFO.
struct Permission
{
    const char* pszName;
    CameraRights pCameras; // the cameras the right applies to, nullptr none
};
// The order is fixed. Ids 0-9 index localRight and ids from 10 on index remoteRight, and the
// literals 17 and RESERVATION elsewhere refer to these places, so an entry inserted in the middle
// would shift rights onto the wrong bytes.
constexpr Permission PERMISSION_TABLE[CRemoteUser::PERMISSIONS] = {
    {QT_TRANSLATE_NOOP("CRemoteUser", "Local PTZ Control"), &QDR_USER_INFO::localPtzChannel},
    {QT_TRANSLATE_NOOP("CRemoteUser", "Local Manual Recording"), &QDR_USER_INFO::localRecordChannel},
    {QT_TRANSLATE_NOOP("CRemoteUser", "Local Playback"), &QDR_USER_INFO::localPlaybackChannel},
    {QT_TRANSLATE_NOOP("CRemoteUser", "Local Parameter Settings"), nullptr},
    {QT_TRANSLATE_NOOP("CRemoteUser", "Local Log Query"), nullptr},
    {QT_TRANSLATE_NOOP("CRemoteUser", "Local Advanced Management"), nullptr},
    {QT_TRANSLATE_NOOP("CRemoteUser", "Local Parameters View"), nullptr},
    {QT_TRANSLATE_NOOP("CRemoteUser", "Local Channel Management"), nullptr},
    {QT_TRANSLATE_NOOP("CRemoteUser", "Local Backup"), &QDR_USER_INFO::localBackupChannel},
    {QT_TRANSLATE_NOOP("CRemoteUser", "Local Shutdown/Reboot"), nullptr},
    {QT_TRANSLATE_NOOP("CRemoteUser", "Remote PTZ Control"), &QDR_USER_INFO::remotePtzChannel},
    {QT_TRANSLATE_NOOP("CRemoteUser", "Remote Manual Recording"), &QDR_USER_INFO::remoteRecordChannel},
    {QT_TRANSLATE_NOOP("CRemoteUser", "Remote Playback"), &QDR_USER_INFO::remotePlaybackChannel},
    {QT_TRANSLATE_NOOP("CRemoteUser", "Remote Parameter Settings"), nullptr},
    {QT_TRANSLATE_NOOP("CRemoteUser", "Remote Log Query"), nullptr},
    {QT_TRANSLATE_NOOP("CRemoteUser", "Remote Advanced Management"), nullptr},
    {QT_TRANSLATE_NOOP("CRemoteUser", "Remote Voice Talking"), nullptr},
    {QT_TRANSLATE_NOOP("CRemoteUser", "Remote Preview"), &QDR_USER_INFO::remotePreviewChannel},
    {QT_TRANSLATE_NOOP("CRemoteUser", "Remote Alarm Upload"), nullptr},
    {QT_TRANSLATE_NOOP("CRemoteUser", "Remote Control Local Output"), nullptr},
    {QT_TRANSLATE_NOOP("CRemoteUser", "Remote Control Serial Port"), nullptr},
    {QT_TRANSLATE_NOOP("CRemoteUser", "Remote Reservation"), nullptr},
    {QT_TRANSLATE_NOOP("CRemoteUser", "Remote Channel Management"), nullptr},
    {QT_TRANSLATE_NOOP("CRemoteUser", "Remote Shutdown/Reboot"), nullptr},
};

CameraRights CameraArray(int iId)
{
    // Gives nullptr for an id outside the table, such as -1 for no selection, as well as for a
    // right without cameras. Callers treat both alike and leave the account untouched.
    return iId >= 0 && iId < CRemoteUser::PERMISSIONS ? PERMISSION_TABLE[iId].pCameras : nullptr;
}

// Rights 0-9 are local, 10 on remote.
uint8_t& Right(QDR_USER_INFO& user, int iId)
{
    // Id 3 is localRight[3], id 17 is remoteRight[7]. The id is not checked here, so callers must
    // pass one from the table.
    return iId < 10 ? user.localRight[iId] : user.remoteRight[iId - 10];
}

const Vexmira::CDeviceTypeSet& Types()
{
    return *Vexmira::CSingleton<Vexmira::CDeviceTypeSet>::GetInstance();
}

// Bytes of a text into a fixed field: at most the field, the rest zero.
template <size_t N> void PutText(char (&field)[N], const std::string& strText)
{
    // Zeroing the whole field first keeps the tail of a longer old value from surviving behind a
    // shorter new one. A text that fills the field has no terminating zero, so readers must stop
    // at the field's size.
    std::fill_n(field, N, '\0');
    std::memcpy(field, strText.data(), std::min(N, strText.size()));
}

template <size_t N> std::string FieldText(const char (&field)[N])
{
    // strnlen stops at the field's end, which matters for a value that fills it without a
    // terminating zero.
    return std::string(field, ::strnlen(field, N));
}

} // namespace

CRemoteUser::CRemoteUser(QWidget* pParent) : CBaseDialog(pParent), m_pUi(std::make_unique<Ui::RemoteUser>())
{
    m_pUi->setupUi(GetContentFrame());
    setFixedSize(620, 586);
    SetCloseBtnVisible(true);
    // Drops whatever was connected to the OK click so far, so that OK closes the dialog only
    // through the checks in SlotSettings. It has to stand before the connect below, which it would
    // otherwise remove as well.
    disconnect(OkButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(OkButton(), &QAbstractButton::clicked, this, &CRemoteUser::SlotSettings);
#ifdef VX_WALLUX_BUILD
    // The library counts characters.
    m_pUi->m_pUserName->setMaxLength(32);
    m_pUi->m_pPassword->setMaxLength(16);
    m_pUi->m_pVerifyPassword->setMaxLength(16);
    m_pUi->m_pIPAddress->setMaxLength(15);
    m_pUi->m_pMAC->setMaxLength(17);
#else
    m_pUi->m_pUserName->setValidator(new CRegExpValidator(16, m_pUi->m_pUserName));
    m_pUi->m_pPassword->setValidator(new CRegExpValidator(16, m_pUi->m_pPassword));
    m_pUi->m_pVerifyPassword->setValidator(new CRegExpValidator(16, m_pUi->m_pVerifyPassword));
    m_pUi->m_pIPAddress->setValidator(new CRegExpValidator(15, m_pUi->m_pIPAddress));
    m_pUi->m_pMAC->setValidator(new CRegExpValidator(17, m_pUi->m_pMAC));
#endif
    m_pUi->m_pLeftTreeView->SetColumnCount(1);
    m_pUi->m_pRightTreeView->SetColumnCount(1);
    // The previous index is ignored, because SelectPermission knows from m_iCurPermission which
    // right is being left.
    connect(m_pUi->m_pLeftTreeView, &CTableView::currentItemChanged, this,
            [this](const QModelIndex& current, const QModelIndex&) { OnPerDataChanged(current); });
    // This hears changes made by code as well as by the user, which is why OnCheckedDataChanged
    // looks at m_bShown. The connection belongs to the model present now; one set later would need
    // its own.
    if (QAbstractItemModel* pModel = m_pUi->m_pLeftTreeView->model())
        connect(pModel, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex& topLeft, const QModelIndex&) { OnCheckedDataChanged(topLeft); });
}

CRemoteUser::~CRemoteUser()
{
    // Both records hold passwords. sodium_memzero is used because a plain memset just before
    // destruction may be optimised away.
    sodium_memzero(&m_struUserCfg, sizeof(m_struUserCfg));
    sodium_memzero(&m_struUserInfo, sizeof(m_struUserInfo));
}

// Call once, after the opener has set its data, as InitLists appends rows without removing earlier
// ones. Mode 0 creates an account, mode 1 edits one, mode 2 edits the administrator, and any other
// mode keeps the name and type fixed.
void CRemoteUser::ShowSettings()
{
    Ui::RemoteUser& ui = *m_pUi;
    InitLists();
    // Must run while m_struUserInfo is still as the opener copied it, since the slot is found by
    // comparing bytes.
    FindEditedSlot();
    // The stored password is never shown: an empty field keeps it. A new account has none to keep.
    const QString strKept = m_iMode != 0 ? tr("unchanged") : QString();
    ui.m_pPassword->setPlaceholderText(strKept);
    ui.m_pVerifyPassword->setPlaceholderText(strKept);
    QDR_USER_INFO& entry = m_struUserInfo;
    const uint8_t byType = entry.userType;
    const auto selectType = [&ui](int iType)
    {
        // findData gives -1 for a type the box does not list; the first item is shown then.
        const int iIndex = ui.m_pUserComboBox->findData(iType);
        ui.m_pUserComboBox->setCurrentIndex(iIndex >= 0 ? iIndex : 0);
    };
    switch (m_iMode)
    {
    case 0:
        if (m_bSupportUserType)
        {
            ui.m_pUserComboBox->setCurrentIndex(0);
        }
        else
        {
            ui.m_pUserComboBox->clear();
            ui.m_pUserComboBox->addItem(tr("Guest"), TYPE_GUEST);
            ui.m_pUserComboBox->setEnabled(false);
        }
        break;
    case 1:
#ifdef VX_WALLUX_BUILD
        // The library's decoders have no guest-like accounts of their own.
        if (byType == TYPE_NONE)
#else
        if (byType == TYPE_NONE || byType == TYPE_GUEST_LIKE)
#endif
        {
            // An account of such a type has no matching item, so the box shows the first one and
            // is locked.
            ui.m_pUserComboBox->setCurrentIndex(0);
            ui.m_pUserComboBox->setEnabled(false);
            if (byType == TYPE_GUEST_LIKE)
                ui.m_pUserName->setEnabled(false);
        }
        else
        {
            selectType(byType);
        }
        break;
    case 2:
        // InitLists has put Administrator into the box as its single item, so index 0 is that
        // type.
        ui.m_pUserComboBox->setCurrentIndex(0);
        ui.m_pUserComboBox->setEnabled(false);
        break;
    default:
#ifdef VX_WALLUX_BUILD
        if (byType == TYPE_NONE)
#else
        if (byType == TYPE_NONE || byType == TYPE_GUEST_LIKE)
#endif
            ui.m_pUserComboBox->setCurrentIndex(0);
        else
            selectType(byType);
        ui.m_pUserComboBox->setEnabled(false);
        ui.m_pUserName->setEnabled(false);
        break;
    }
#ifndef VX_WALLUX_BUILD
    if (m_bLockIpMac)
    {
        ui.m_pIPAddress->setEnabled(false);
        ui.m_pMAC->setEnabled(false);
    }
#endif
    // A new account keeps the zero addresses from InitLists and starts with its rights unchecked.
    if (m_iMode != 0)
    {
        const uint8_t* pMac = entry.boundMac;
        ui.m_pUserName->setText(DeviceTextToQString(entry.name));
        ui.m_pIPAddress->setText(QString::fromStdString(FieldText(entry.boundIpv4)));
        ui.m_pMAC->setText(QString::asprintf("%02x:%02x:%02x:%02x:%02x:%02x", pMac[0], pMac[1], pMac[2],
                                             pMac[3], pMac[4], pMac[5]));
        for (int iId = 0; iId < PERMISSIONS; ++iId)
        {
            // A right this device type does not show has no row and gives -1. It is skipped here
            // and again when saving, so its stored byte stays as it was.
            const int iRow = iId == RESERVATION ? -1 : FindPermissionRow(iId);
            if (iRow >= 0)
                ui.m_pLeftTreeView->CTableView::SetItemCheckState(iRow, 0, Right(entry, iId) == 1);
        }
    }
    // Set only now, because the check states above also raise dataChanged. With the flag already
    // on, each would run SetAllChannelChecks and overwrite the account's camera arrays.
    m_bShown = true;
#ifndef VX_WALLUX_BUILD
    // Guest goes last, after the index choices above have been made with it in the list. A new
    // account is then left with Operator, or with an empty disabled box on a device without user
    // types, for which SlotSettings stores TYPE_NONE.
    const int iGuest = ui.m_pUserComboBox->findData(TYPE_GUEST);
    if (iGuest >= 0)
        ui.m_pUserComboBox->removeItem(iGuest);
#endif
}

void CRemoteUser::InitLists()
{
    Ui::RemoteUser& ui = *m_pUi;
    ui.m_pUserComboBox->clear();
    switch (m_iMode)
    {
    case 0:
        ui.m_pUserComboBox->addItem(tr("Guest"), TYPE_GUEST);
        ui.m_pUserComboBox->addItem(tr("Operator"), TYPE_OPERATOR);
        ui.m_pIPAddress->setText(QStringLiteral("0.0.0.0"));
        ui.m_pMAC->setText(QStringLiteral("00:00:00:00:00:00"));
        break;
    case 1:
        ui.m_pUserComboBox->addItem(tr("Guest"), TYPE_GUEST);
        ui.m_pUserComboBox->addItem(tr("Operator"), TYPE_OPERATOR);
        break;
    case 2:
        ui.m_pUserComboBox->addItem(tr("Administrator"), TYPE_ADMINISTRATOR);
        ui.m_pUserName->setEnabled(false);
        ui.m_pUserComboBox->setEnabled(false);
        break;
    default:
        ui.m_pUserComboBox->addItem(tr("Guest"), TYPE_GUEST);
        ui.m_pUserComboBox->addItem(tr("Operator"), TYPE_OPERATOR);
        ui.m_pUserName->setEnabled(false);
        ui.m_pUserComboBox->setEnabled(false);
        break;
    }
    CTreeView* pRights = ui.m_pLeftTreeView;
    // With the header hidden there is no "All" box to check.
    if (m_iMode == 2 || m_iMode == 3)
    {
        pRights->setHeaderHidden(true);
    }
    else
    {
        pRights->SetHeaderText(0, tr("All"));
        pRights->SetHeaderCheckState(0, false);
    }
    const Vexmira::CDeviceTypeSet& types = Types();
    for (int iId = 0; iId < PERMISSIONS; ++iId)
    {
        // Rows exist only for the rights shown, so a row number is not an id. If id 3 were the
        // first one left out, id 4 would sit in row 3. The id therefore travels with the row as
        // Qt::UserRole data.
        if (iId == RESERVATION)
            continue;
        const bool bShown = iId < 10 ? types.IsLocalRightShown(m_wDevType, iId)
                                     : types.IsRemoteRightShown(m_wDevType, iId - 10);
        if (!bShown)
            continue;
        const int iRow = pRights->AppendRow();
        pRights->SetItemText(iRow, 0, GetPermissionName(iId));
        pRights->SetItemData(iRow, 0, iId, Qt::UserRole);
        pRights->CTableView::SetItemCheckState(iRow, 0, false);
        Qt::ItemFlags flags = pRights->GetItemFlags(iRow, 0) | Qt::ItemIsUserCheckable;
        // In a dialog that may not change rights the checks stay visible but cannot be toggled.
        if (!Checkable())
            flags &= ~Qt::ItemIsUserCheckable;
        pRights->SetItemFlags(iRow, 0, flags);
    }
    // Labels count from 1 and positions from 0: "Camera 01" owns element 0 of the camera arrays.
    for (int j = 0; j < m_byChanNum; ++j)
        AddChannelRow(tr("Camera ") + QString::asprintf("%02d", j + 1), false, j);
#ifdef VX_WALLUX_BUILD
    // A camera's checks are kept by its row: analog rows from position 0, IP rows from position 32. The IP
    // channel block is still opaque in the SDK's headers, so it is read by place as the program's branch is.
    int iIPRow = 0;
    if (m_bIPParaCfgV40)
    {
        const int iStart = static_cast<int>(m_struIPParaCfgV40.firstIpChannel);
        for (int k = std::max(iStart - 1, 0); k < static_cast<int>(std::size(m_struIPParaCfgV40.streams));
             ++k)
        {
            const QDR_STREAM_MODE& stream = m_struIPParaCfgV40.streams[k];
            const uint8_t byKind = stream.sourceType;
            // The label follows the stream's place, the position counts only listed streams. With
            // firstIpChannel 33 and streams 32 and 34 in use, the labels are 01 and 03 but the
            // positions 32 and 33.
            if (byKind == 1 || byKind == 2 || (byKind == 0 && stream.ipDevice != 0))
                AddChannelRow(tr("IP Camera ") + QString::asprintf("%02d", k - std::max(iStart - 1, 0) + 1),
                              false, IP_POSITIONS + iIPRow++);
        }
    }
    else if (m_bIPParaCfg)
    {
        for (int l = 0; l < static_cast<int>(std::size(m_struIPParaCfg.channels)); ++l)
        {
            if (m_struIPParaCfg.channels[l].ipDevice != 0)
                AddChannelRow(tr("IP Camera ") + QString::asprintf("%02d", l + 1), false,
                              IP_POSITIONS + iIPRow++);
        }
    }
#else
    if (m_bIPParaCfgV40)
    {
        const int iStart = static_cast<int>(m_struIPParaCfgV40.firstIpChannel);
        for (int k = 0; k < static_cast<int>(std::size(m_struIPParaCfgV40.streams)); ++k)
        {
            const QDR_STREAM_MODE& stream = m_struIPParaCfgV40.streams[k];
            // Here the position follows the stream's place, so unused streams leave gaps. With
            // firstIpChannel 33, stream 4 is labelled 05 and owns position 36.
            if (stream.sourceType != 0 || stream.ipDevice != 0)
                AddChannelRow(tr("IP Camera ") + QString::asprintf("%02d", k + 1), false, iStart - 1 + k);
        }
    }
    else if (m_bIPParaCfg)
    {
        for (int l = 0; l < static_cast<int>(std::size(m_struIPParaCfg.channels)); ++l)
        {
            // Channel 2 is labelled 03 and owns position 34.
            if (m_struIPParaCfg.channels[l].ipDevice != 0)
                AddChannelRow(tr("IP Camera ") + QString::asprintf("%02d", l + 1), false, l + 32);
        }
    }
#endif
    // No right is selected yet, so there is nothing the cameras could refer to;
    // UpdateChannelColumn brings the column back.
    ui.m_pRightTreeView->setColumnHidden(0, true);
}

void CRemoteUser::FindEditedSlot()
{
    // Stays -1 when no entry equals the account, and the name check then compares against the
    // whole table. Among identical entries the last one wins.
    m_iEditIndex = -1;
    for (int i = 0; i < USER_ENTRIES; ++i)
    {
        if (std::memcmp(&m_struUserCfg.users[i], &m_struUserInfo, sizeof(m_struUserInfo)) == 0)
            m_iEditIndex = i;
    }
}

int CRemoteUser::FindPermissionRow(int iId) const
{
    // Searches by the stored id because hidden rights make rows and ids differ. -1 means the right
    // has no row.
    const CTreeView* pRights = m_pUi->m_pLeftTreeView;
    for (int iRow = 0; iRow < pRights->GetRowCount(); ++iRow)
    {
        if (pRights->GetItemData(iRow, 0, Qt::UserRole).toInt() == iId)
            return iRow;
    }
    return -1;
}

QString CRemoteUser::GetPermissionName(int iId) const
{
#ifndef VX_WALLUX_BUILD
    // Id 17 is the remote preview right; camera recorders show it under a shorter name.
    if (iId == 17 && Vexmira::CDeviceTypeSet::IsCameraRecorder(m_wDevType))
        return tr("Preview");
#endif
    return iId >= 0 && iId < PERMISSIONS ? tr(PERMISSION_TABLE[iId].pszName) : QString();
}

// Turns an id into its index within localRight or remoteRight: 8 stays 8, 10 becomes 0. An id
// outside the table gives -1, which SlotSettings uses as its range check.
int CRemoteUser::RightIndex(int iId)
{
    if (iId >= 0 && iId < 10)
        return iId;
    if (iId >= 10 && iId < PERMISSIONS)
        return iId - 10;
    return -1;
}

// iId is the camera's element in the camera arrays, not its row. LoadChannelChecks and
// StoreChannelChecks rely on it to match rows with elements.
void CRemoteUser::AddChannelRow(const QString& strText, bool bChecked, int iId)
{
    CTreeView* pCameras = m_pUi->m_pRightTreeView;
    const int iRow = pCameras->AppendRow();
    pCameras->SetItemText(iRow, 0, strText);
    pCameras->SetItemData(iRow, 0, iId, Qt::UserRole);
    pCameras->CTableView::SetItemCheckState(iRow, 0, bChecked);
    Qt::ItemFlags flags = pCameras->GetItemFlags(iRow, 0) | Qt::ItemIsUserCheckable;
    if (!Checkable())
        flags &= ~Qt::ItemIsUserCheckable;
    pCameras->SetItemFlags(iRow, 0, flags);
}

void CRemoteUser::OnPerDataChanged(const QModelIndex& index)
{
    // An invalid index, when no row is current, becomes -1; that hides the cameras and loads
    // nothing.
    SelectPermission(
        index.isValid() ? m_pUi->m_pLeftTreeView->GetItemData(index.row(), 0, Qt::UserRole).toInt() : -1);
}

void CRemoteUser::SelectPermission(int iId)
{
    // Must come before LoadChannelChecks, which overwrites the shared rows. Going from right 2 to
    // right 12 first saves the checks to localPlaybackChannel, then shows remotePlaybackChannel.
    // 17 is the highest id with a camera array.
    if (iId != m_iCurPermission && m_iCurPermission >= 0 && m_iCurPermission <= 17)
        StoreChannelChecks(m_iCurPermission);
    UpdateChannelColumn(iId);
    LoadChannelChecks(iId);
    m_iCurPermission = iId;
}

void CRemoteUser::UpdateChannelColumn(int iId)
{
    CTreeView* pCameras = m_pUi->m_pRightTreeView;
    pCameras->setColumnHidden(0, false);
    const Vexmira::CDeviceTypeSet& types = Types();
    // These ids are the ones with a camera array in PERMISSION_TABLE and must change together with
    // it. Testing them first also keeps -1 away from the device type queries.
    const bool bLocal =
        (iId == 0 || iId == 1 || iId == 2 || iId == 8) && types.HasLocalRightChannels(m_wDevType, iId);
    const bool bRemote = (iId == 10 || iId == 11 || iId == 12 || iId == 17) &&
                         types.HasRemoteRightChannels(m_wDevType, iId - 10);
    if (!bLocal && !bRemote)
        pCameras->setColumnHidden(0, true);
}

void CRemoteUser::LoadChannelChecks(int iId)
{
    const CameraRights pArray = CameraArray(iId);
    if (pArray == nullptr)
        return;
    CTreeView* pCameras = m_pUi->m_pRightTreeView;
    for (int iRow = 0; iRow < pCameras->GetRowCount(); ++iRow)
    {
        const int iCamera = pCameras->GetItemData(iRow, 0, Qt::UserRole).toInt();
        // Positions outside the arrays are passed over, both here and when storing. A stored value
        // other than 1 shows as unchecked.
        if (iCamera >= 0 && iCamera < CAMERA_IDS)
            pCameras->CTableView::SetItemCheckState(iRow, 0, (m_struUserInfo.*pArray)[iCamera] == 1);
    }
}

void CRemoteUser::StoreChannelChecks(int iId)
{
    // A right without cameras returns here, so checks left in the hidden rows from an earlier
    // right are not written anywhere.
    const CameraRights pArray = CameraArray(iId);
    if (pArray == nullptr)
        return;
    const CTreeView* pCameras = m_pUi->m_pRightTreeView;
#ifdef VX_WALLUX_BUILD
    // Every position without a row is cleared.
    std::fill_n(m_struUserInfo.*pArray, CAMERA_IDS, uint8_t{0});
#endif
    for (int iRow = 0; iRow < pCameras->GetRowCount(); ++iRow)
    {
        const int iCamera = pCameras->GetItemData(iRow, 0, Qt::UserRole).toInt();
        if (iCamera >= 0 && iCamera < CAMERA_IDS)
            (m_struUserInfo.*pArray)[iCamera] =
                pCameras->GetItemData(iRow, 0, Qt::CheckStateRole).toInt() == Qt::Checked ? 1 : 0;
    }
}

void CRemoteUser::SetAllChannelChecks(int iId, bool bChecked)
{
    CTreeView* pCameras = m_pUi->m_pRightTreeView;
    for (int iRow = 0; iRow < pCameras->GetRowCount(); ++iRow)
    {
        const int iCamera = pCameras->GetItemData(iRow, 0, Qt::UserRole).toInt();
        if (iCamera >= 0 && iCamera < CAMERA_IDS)
            pCameras->CTableView::SetItemCheckState(iRow, 0, bChecked);
    }
    // The rows are set first because StoreChannelChecks takes its values from them.
    StoreChannelChecks(iId);
}

void CRemoteUser::OnCheckedDataChanged(const QModelIndex& index)
{
    // Until ShowSettings has finished, changes come from loading the account and must not reach
    // its camera arrays.
    if (!m_bShown || !index.isValid())
        return;
    const CTreeView* pRights = m_pUi->m_pLeftTreeView;
    const bool bChecked = pRights->GetItemData(index.row(), 0, Qt::CheckStateRole).toInt() == Qt::Checked;
    // Checking a right grants it for the listed cameras and unchecking withdraws it. For right 2,
    // checking sets their elements of localPlaybackChannel to 1.
    SetAllChannelChecks(pRights->GetItemData(index.row(), 0, Qt::UserRole).toInt(), bChecked);
}

// Points at the field with a tooltip and leaves the dialog open. The constant false is dropped by
// SlotSettings, which just returns.
bool CRemoteUser::Refuse(QLineEdit* pField, const QString& strText, bool bFocus)
{
    if (bFocus)
        pField->setFocus();
    CToolTip::ShowText(pField->mapToGlobal(QPoint(0, 0)), strText, pField);
    return false;
}

// The checks come first and each refusal returns at once, so this method changes nothing in the
// account until the whole input has passed.
void CRemoteUser::SlotSettings()
{
    Ui::RemoteUser& ui = *m_pUi;
    const QString strName = ui.m_pUserName->text().trimmed();
    const QString strAddress = ui.m_pIPAddress->text().trimmed();
    const QString strMac = ui.m_pMAC->text().trimmed();
#ifdef VX_WALLUX_BUILD
    const QString strPassword = ui.m_pPassword->text().trimmed();
    const QString strVerify = ui.m_pVerifyPassword->text().trimmed();
    // An administrator needs a password; the stored one is never shown, so both fields left empty
    // keep it.
    const bool bNeedsPassword =
        ui.m_pUserComboBox->currentData().toInt() == TYPE_ADMINISTRATOR &&
        !(strPassword.isEmpty() && strVerify.isEmpty() && m_struUserInfo.password[0] != 0);
#else
    // Taken as typed, so spaces at either end are part of the password, unlike in the name and the
    // addresses.
    const QString strPassword = ui.m_pPassword->text();
    const QString strVerify = ui.m_pVerifyPassword->text();
#endif
    const QChar quote(QLatin1Char('\''));
    if (strName.isEmpty())
        return static_cast<void>(Refuse(ui.m_pUserName, tr("User name cannot be empty.")));
    if (strName.contains(quote))
        return static_cast<void>(
            Refuse(ui.m_pUserName, tr("User name cannot contain the following symbol (').")));
    // The name can be edited only in these modes. The account's own slot is skipped, so an
    // unchanged name is not reported as a duplicate.
    if (m_iMode == 0 || m_iMode == 1)
    {
        const std::string strBytes = strName.toStdString();
        for (int i = 0; i < USER_ENTRIES; ++i)
        {
            if (i != m_iEditIndex && UserName(m_struUserCfg.users[i]) == strBytes)
                return static_cast<void>(Refuse(ui.m_pUserName, tr("This user name already exist.")));
        }
    }
    // A new account needs a password; an account being modified keeps its own when both fields stay empty.
    if (m_iMode == 0 && strPassword.isEmpty())
        return static_cast<void>(Refuse(ui.m_pPassword, tr("Password cannot be empty.")));
#ifdef VX_WALLUX_BUILD
    if (bNeedsPassword && strPassword.isEmpty())
        return static_cast<void>(Refuse(ui.m_pPassword, tr("Password cannot be empty.")));
#endif
    if (strPassword.contains(quote))
        return static_cast<void>(
            Refuse(ui.m_pPassword, tr("Password cannot contain the following symbol (').")));
#ifdef VX_WALLUX_BUILD
    if (bNeedsPassword && strVerify.isEmpty())
        return static_cast<void>(Refuse(ui.m_pVerifyPassword, tr("Password cannot be empty.")));
#endif
    if (strVerify.contains(quote))
        return static_cast<void>(
            Refuse(ui.m_pVerifyPassword, tr("Password cannot contain the following symbol (').")));
    // Two empty fields are equal and pass, which is how an edited account keeps its password.
    if (strPassword != strVerify)
        return static_cast<void>(Refuse(ui.m_pVerifyPassword, tr("The password you typed do not match.")));
    if (!strAddress.isEmpty() && strAddress != QLatin1String("0.0.0.0") && !IsValidIPv4(strAddress))
        return static_cast<void>(Refuse(ui.m_pIPAddress, tr("IP address is not correct."), false));
#ifdef VX_WALLUX_BUILD
    // Six pairs always; all zeros binds no address.
    if (!IsValidMacAddress(strMac))
        return static_cast<void>(Refuse(ui.m_pMAC, tr("MAC address is not correct.")));
    const bool bNoMac = strMac == QLatin1String("00:00:00:00:00:00");
#else
    // An empty field is accepted here as well and is stored as six zero bytes.
    const bool bNoMac = strMac.isEmpty() || strMac == QLatin1String("00:00:00:00:00:00");
    if (!bNoMac && !IsValidMacAddress(strMac))
        return static_cast<void>(Refuse(ui.m_pMAC, tr("MAC address is not correct.")));
#endif

    QDR_USER_INFO& entry = m_struUserInfo;
    // A disabled box keeps the stored type of an account being modified; a new one on a device without
    // user types says so with 255.
#ifdef VX_WALLUX_BUILD
    // The library takes the type from the box, disabled or not.
    if (ui.m_pUserComboBox->currentIndex() >= 0)
        entry.userType = static_cast<uint8_t>(ui.m_pUserComboBox->currentData().toUInt());
#else
    if (ui.m_pUserComboBox->isEnabled() && ui.m_pUserComboBox->currentIndex() >= 0)
        entry.userType = static_cast<uint8_t>(ui.m_pUserComboBox->currentData().toUInt());
    else if (m_iMode == 0)
        entry.userType = TYPE_NONE;
#endif
    const std::string strNameBytes = QStringToStdString(strName);
    PutText(entry.name, strNameBytes.substr(0, sizeof(entry.name)));
    // An empty field leaves the stored password in place. Otherwise the temporary plain copy is
    // wiped as soon as it is in the record.
    if (!strPassword.isEmpty())
    {
        std::string strBytes = strPassword.toStdString();
        PutText(entry.password, strBytes);
        sodium_memzero(strBytes.data(), strBytes.size());
    }
    PutText(entry.boundIpv4, strAddress.isEmpty() ? std::string("0.0.0.0") : strAddress.toStdString());
    // fromHex skips the separators, so "00:1a:2b:3c:4d:5e" gives the six bytes 00 1a 2b 3c 4d 5e.
    const QByteArray mac =
        bNoMac ? QByteArray(sizeof(entry.boundMac), '\0') : QByteArray::fromHex(strMac.toLatin1());
    std::memcpy(entry.boundMac, mac.constData(),
                std::min<size_t>(sizeof(entry.boundMac), static_cast<size_t>(mac.size())));
    // Checks are otherwise stored only when the selection moves on, so those of the right still
    // selected would be lost without this call.
    StoreChannelChecks(m_iCurPermission);
    const CTreeView* pRights = ui.m_pLeftTreeView;
    for (int iRow = 0; iRow < pRights->GetRowCount(); ++iRow)
    {
        const int iId = pRights->GetItemData(iRow, 0, Qt::UserRole).toInt();
        // Right() does not check its id, so ids outside the table are stopped here.
        if (RightIndex(iId) < 0 || iId == RESERVATION)
            continue;
        Right(entry, iId) = pRights->GetItemData(iRow, 0, Qt::CheckStateRole).toInt() == Qt::Checked ? 1 : 0;
    }
    accept();
}

void CRemoteUser::keyPressEvent(QKeyEvent* pEvent)
{
    switch (pEvent->key())
    {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        // Enter takes the same way as OK, through the checks, and is not passed to the base class,
        // whose own handling could act on it a second time.
        SlotSettings();
        return;
    default:
        CBaseDialog::keyPressEvent(pEvent);
    }
}
