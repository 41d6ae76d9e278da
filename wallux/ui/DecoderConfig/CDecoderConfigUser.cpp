// The decoder configuration's User page: the decoder's own accounts. An administrator sees and edits
// every account, any other account only itself; every change edits the working table, which the
// dialog's save writes whole.
#include "CDecoderConfig.h"

#include "Pages/Config/CRemoteUser.h"
#include "Pages/Config/UserTableLayout.h"
#include "Public/CSingleton.h"
#include "Public/RecordFields.h"
#include "Public/Table/CTableView.h"
#include "Public/UiUtilities.h"
#include "module/DecoderMgr/CDecoderMgr.h"
#include "ui/TvWall/CInfoPopup.h"
#include "ui/TvWall/CWarnDlg.h"
#include "ui_DecodeWndConfig.h"

#include <QPushButton>

#include <cstring>

namespace Wallux
{

namespace
{

constexpr size_t HEADER = 4;
constexpr size_t ENTRY = 792;
constexpr int ENTRIES = 32;
constexpr size_t NAME_BYTES = 32;
constexpr size_t BOUND_IPV4 = 624;
constexpr size_t BOUND_MAC = 768;
constexpr size_t USER_TYPE = 774;
constexpr uint8_t TYPE_ADMIN = 2;
constexpr uint8_t TYPE_UNTYPED = 255;

std::string SlotName(const uint8_t* pEntry)
{
    const auto* pName = reinterpret_cast<const char*>(pEntry);
    return std::string(pName, ::strnlen(pName, NAME_BYTES));
}

} // namespace

void CDecoderConfig::FillUserRow(int iRow, int iSlot, bool bGuestFor255)
{
    CTableView* pTable = m_pUi->m_pUserTreeView;
    const uint8_t* pEntry = m_struUserCfg.working.data() + HEADER + ENTRY * static_cast<size_t>(iSlot);
    char szName[NAME_BYTES + 1] = {};
    std::memcpy(szName, pEntry, NAME_BYTES);
    QString strType;
    switch (pEntry[USER_TYPE])
    {
    case 0:
        strType = tr("Guest");
        break;
    case 1:
        strType = tr("Operator");
        break;
    case TYPE_ADMIN:
        strType = tr("Administrator");
        break;
    case TYPE_UNTYPED:
        strType = iSlot == 0 && !bGuestFor255 ? tr("Administrator") : tr("Guest");
        break;
    default:
        break;
    }
    const auto* pAddress = reinterpret_cast<const char*>(pEntry + BOUND_IPV4);
    const uint8_t* pMac = pEntry + BOUND_MAC;
    pTable->SetItemText(iRow, 0, LocalToQString(szName, false));
    pTable->SetItemText(iRow, 1, strType);
    pTable->SetItemText(iRow, 2,
                        QString::fromLatin1(pAddress, static_cast<qsizetype>(::strnlen(pAddress, 16))));
    pTable->SetItemText(iRow, 3,
                        QString::asprintf("%02x:%02x:%02x:%02x:%02x:%02x", pMac[0], pMac[1], pMac[2], pMac[3],
                                          pMac[4], pMac[5]));
}

int CDecoderConfig::FindUserSlot(const QString& strName) const
{
    std::string strKey = QStringToStdString(strName, false);
    strKey.resize(std::min(strKey.size(), NAME_BYTES));
    for (int i = 0; i < ENTRIES; ++i)
    {
        const uint8_t* pEntry = m_struUserCfg.working.data() + HEADER + ENTRY * static_cast<size_t>(i);
        if (pEntry[0] != 0 && SlotName(pEntry) == strKey)
            return i;
    }
    return -1;
}

bool CDecoderConfig::EditAccount(int iMode, bool bUserTypes, const uint8_t* pSource, uint8_t* pEntry)
{
    CRemoteUser dialog(this);
    dialog.SetTitle(tr("User Parameters"));
    dialog.m_iMode = iMode;
    dialog.m_bSupportUserType = bUserTypes;
    dialog.m_struUserCfg = m_struUserCfg.working;
    if (pSource != nullptr)
        std::memcpy(dialog.m_struUserInfo.data(), pSource, ENTRY);
    dialog.m_wDevType = static_cast<uint16_t>(DeviceType());
    dialog.m_struIPParaCfg = m_struIPParaCfg;
    dialog.m_bIPParaCfg = true;
    dialog.ShowSettings();
    if (dialog.exec() != QDialog::Accepted)
        return false;
    std::memcpy(pEntry, dialog.m_struUserInfo.data(), ENTRY);
    return true;
}

void CDecoderConfig::ShowDeviceInfo_User()
{
    // The restricted view until the account is known: nothing of the others shows by mistake.
    m_bAdminLogin = false;
    m_iLoginUserIndex = -1;
    Ui_DecodeWndConfig& ui = *m_pUi;
    ui.m_pUserAddBtn->setEnabled(false);
    ui.m_pUserRemoveBtn->setEnabled(false);
    const CHandle<CDecoder> hDecoder =
        Vexmira::CSingleton<CDecoderMgr>::GetInstance()->FindDecoderByUserID(m_lUserID);
    if (hDecoder.IsEmpty())
        return;
    const std::string strLogin = LoginAccount();
    int iSlot = -1;
    for (int i = 0; i < ENTRIES && iSlot < 0; ++i)
        if (SlotName(m_struUserCfg.working.data() + HEADER + ENTRY * static_cast<size_t>(i)) == strLogin)
            iSlot = i;
    if (iSlot >= 0)
    {
        const uint8_t byType =
            m_struUserCfg.working.bytes[HEADER + ENTRY * static_cast<size_t>(iSlot) + USER_TYPE];
        if (byType == 0 || byType == 1 || (byType == TYPE_UNTYPED && iSlot != 0))
        {
            m_iLoginUserIndex = iSlot;
            FillUserRow(ui.m_pUserTreeView->AppendRow(), iSlot, false);
            return;
        }
    }
    m_bAdminLogin = true;
    ui.m_pUserAddBtn->setEnabled(true);
    ui.m_pUserRemoveBtn->setEnabled(true);
    for (int i = 0; i < ENTRIES; ++i)
        if (m_struUserCfg.working.bytes[HEADER + ENTRY * static_cast<size_t>(i)] != 0)
            FillUserRow(ui.m_pUserTreeView->AppendRow(), i, false);
}

void CDecoderConfig::SetDeviceInfo_User() {}

void CDecoderConfig::SaveDeviceInfo_User()
{
    WritePage(ROW_USER);
}

void CDecoderConfig::AddRemoteUser()
{
    if (!m_bAdminLogin)
        return;
    int iFree = -1;
    int iUsed = 0;
    for (int i = 0; i < ENTRIES; ++i)
    {
        if (m_struUserCfg.working.bytes[HEADER + ENTRY * static_cast<size_t>(i)] == 0)
        {
            if (iFree < 0)
                iFree = i;
        }
        else
            ++iUsed;
    }
    if (iFree < 0)
    {
        ShowPopupInformation(tr("User number already achieved maximum."), this);
        return;
    }
    // A new account starts from an all-zero record.
    if (!EditAccount(0, m_struUserCfg.working.bytes[HEADER + USER_TYPE] != TYPE_UNTYPED, nullptr,
                     m_struUserCfg.working.data() + HEADER + ENTRY * static_cast<size_t>(iFree)))
        return;
    CTableView* pTable = m_pUi->m_pUserTreeView;
    const int iRow = pTable->AppendRow();
    // The new account takes the lowest free slot; its row goes to the end, after the iUsed others.
    FillUserRow(iRow, iFree, true);
    Q_ASSERT(iRow == iUsed);
}

void CDecoderConfig::ModifyRemoteUser()
{
    CTableView* pTable = m_pUi->m_pUserTreeView;
    QModelIndex index = pTable->currentIndex();
    if (index.isValid() && index.column() != 0)
        index = index.sibling(index.row(), 0);
    if (!index.isValid())
        return;
    int iSlot = -1;
    int iMode = 3;
    if (m_bAdminLogin)
    {
        iSlot = FindUserSlot(index.data(Qt::DisplayRole).toString());
        if (iSlot < 0)
            return;
        const uint8_t byType =
            m_struUserCfg.working.bytes[HEADER + ENTRY * static_cast<size_t>(iSlot) + USER_TYPE];
        iMode = byType == TYPE_ADMIN || (byType == TYPE_UNTYPED && iSlot == 0) ? 2 : 1;
    }
    else
    {
        iSlot = m_iLoginUserIndex;
        if (iSlot < 0)
            return;
    }
    uint8_t* pEntry = m_struUserCfg.working.data() + HEADER + ENTRY * static_cast<size_t>(iSlot);
    if (!EditAccount(iMode, false, pEntry, pEntry))
        return;
    FillUserRow(index.row(), iSlot, false);
}

void CDecoderConfig::DeleteRemoteUser()
{
    CTableView* pTable = m_pUi->m_pUserTreeView;
    QModelIndex index = pTable->currentIndex();
    if (index.isValid() && index.column() != 0)
        index = index.sibling(index.row(), 0);
    if (!index.isValid() || !m_bAdminLogin)
        return;
    const int iSlot = FindUserSlot(index.data(Qt::DisplayRole).toString());
    if (iSlot < 0)
        return;
    uint8_t* pEntry = m_struUserCfg.working.data() + HEADER + ENTRY * static_cast<size_t>(iSlot);
    switch (UserTableLayout::CheckUserRemoval(m_struUserCfg.Working(), iSlot, LoginAccount()))
    {
    case UserTableLayout::UserRemoval::Administrator:
        ShowPopupInformation(tr("Can not delete administrator."), this);
        return;
    case UserTableLayout::UserRemoval::InUse:
        ShowPopupInformation(tr("Can not delete the user in use."), this);
        return;
    case UserTableLayout::UserRemoval::Allowed:
        break;
    }
    if (ShowWarnQuestionBox(tr("Delete User"), tr("Are you sure you want to delete this user?"), this) != 1)
        return;
    std::memset(pEntry, 0, ENTRY);
    std::memcpy(pEntry + BOUND_IPV4, "0.0.0.0", 7);
    pTable->RemoveRow(index.row());
}

void CDecoderConfig::OnDoubleClicked(const QModelIndex& /*index*/)
{
    ModifyRemoteUser();
}

void CDecoderConfig::OnSelectionChanged(const QItemSelection& /*selected*/,
                                        const QItemSelection& /*deselected*/)
{
    Ui_DecodeWndConfig& ui = *m_pUi;
    ui.m_pUserModifyBtn->setEnabled(true);
    if (!m_bAdminLogin)
    {
        ui.m_pUserRemoveBtn->setEnabled(false);
        return;
    }
    const QModelIndex current = ui.m_pUserTreeView->selectionModel()->currentIndex();
    const QString strName =
        current.isValid() ? current.sibling(current.row(), 0).data().toString() : QString();
    const int iSlot = FindUserSlot(strName);
    ui.m_pUserRemoveBtn->setEnabled(
        strName != QLatin1String("admin") &&
        (iSlot < 0 || UserTableLayout::CheckUserRemoval(m_struUserCfg.Working(), iSlot, LoginAccount()) ==
                          UserTableLayout::UserRemoval::Allowed));
}

} // namespace Wallux
