/*
 * Keeps a device's user accounts as one fixed-size table with a working and a fetched copy, and
 * shows the entries in use as rows. The read job fills both copies; showing the page then settles
 * whether the login account is an administrator, and the later button and dialog handling rests on
 * that. Adding, modifying and deleting change only the working copy, which the record set up for
 * the page table sends to the device on save. Row numbers and entry indexes are not the same
 * thing, because free entries have no row, so an administrator's selection is traced back to its
 * entry by the user name in column 0.
 */
#include "CDeviceUserPage.h"
#include "Pages/Config/DevicePages/DeviceWndConfigForm.h"
#include "Pages/Config/Frame/CConfigFrame.h"
#include "Pages/Config/Services/CRemoteUser.h"
#include "UserAccounts.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/CapabilitySet/CBasicCapability.h"
#include "InfoMgr/CapabilitySet/CConfigWriteGate.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/LocalLogMgr/LogCodes.h"
#include "Public/CWarningDlg.h"
#include "Public/UiUtilities.h"

#include <quadrel/Quadrel.h>

#include <QCoreApplication>

#include <sodium.h>

#include <cstring>
#include <optional>
#include <utility>

namespace DevcfgUserPage
{

using namespace UserAccounts;

// Names are shown and looked up through this one conversion; if the two differed, CurrentUserEntry
// could not match a row to its entry.
QString ShownName(const QDR_USER_INFO& user)
{
    return DeviceTextToQString(user.name);
}

// The entry index matters only for TYPE_NONE, where position stands in for the type: entry 0 reads
// as administrator, the others as guest. An unknown type gives an empty label.
QString TypeLabel(uint8_t byType, int iEntry)
{
    switch (byType)
    {
    case TYPE_GUEST:
    case TYPE_GUEST_LIKE:
        return QCoreApplication::translate("CDeviceConfig", "Guest");
    case TYPE_OPERATOR:
        return QCoreApplication::translate("CDeviceConfig", "Operator");
    case TYPE_ADMINISTRATOR:
        return QCoreApplication::translate("CDeviceConfig", "Administrator");
    case TYPE_NONE:
        return iEntry == 0 ? QCoreApplication::translate("CDeviceConfig", "Administrator")
                           : QCoreApplication::translate("CDeviceConfig", "Guest");
    default:
        return QString();
    }
}

// iRow is the table row and iEntry the index into users. With entry 1 free, for example, entry 2
// is shown in row 1.
void ShowUserRow(CTableView* pView, const QDR_USER_CFG& users, int iRow, int iEntry)
{
    const QDR_USER_INFO& user = users.users[iEntry];
    const uint8_t* pMac = user.boundMac;
    pView->SetItemText(iRow, 0, ShownName(user));
    pView->SetItemText(iRow, 1, TypeLabel(user.userType, iEntry));
    // The length is bounded by the field size, so an address that fills the field without a
    // terminator is not read past its end.
    pView->SetItemText(iRow, 2,
                       QString::fromLatin1(user.boundIpv4, static_cast<int>(::strnlen(
                                                               user.boundIpv4, sizeof(user.boundIpv4)))));
    pView->SetItemText(iRow, 3,
                       QString::asprintf("%02x:%02x:%02x:%02x:%02x:%02x", pMac[0], pMac[1], pMac[2], pMac[3],
                                         pMac[4], pMac[5]));
}

// The first entry whose name is the current row's; -1 for no row or no such entry.
int CurrentUserEntry(const CTableView* pView, const QDR_USER_CFG& users)
{
    const QModelIndex current = pView->currentIndex();
    if (!current.isValid())
        return -1;
    const QString strName = pView->GetItemText(current.row(), 0);
    for (int i = 0; i < USER_ENTRIES; ++i)
    {
        // Free entries are skipped so that a row cannot resolve to an unused slot. If two entries
        // share a name, the lower index wins.
        if (!IsFree(users.users[i]) && ShownName(users.users[i]) == strName)
            return i;
    }
    return -1;
}

// The inputs both openers hand the remote-user dialog.
void PrepareRemoteUser(CRemoteUser& dialog, int iMode, const QDR_USER_CFG& users, int iDeviceType,
                       uint8_t byAnalog, bool bLockIpMac, const QDR_IPPARA_CFG* pIPPara)
{
    // The mode is 0 for adding, 1 for an ordinary account, 2 for an administrator's entry and 3
    // for a login that is not an administrator. The table is passed as the working copy, so edits
    // not yet saved are included.
    dialog.SetTitle(QCoreApplication::translate("CDeviceConfig", "User Privilege"));
    dialog.m_iMode = iMode;
    dialog.m_struUserCfg = users;
    dialog.m_wDevType = static_cast<uint16_t>(iDeviceType);
    dialog.m_byChanNum = byAnalog;
    dialog.m_bLockIpMac = bLockIpMac;
    // Without a channel block the dialog keeps its own initial value.
    if (pIPPara != nullptr)
        dialog.m_struIPParaCfgV40 = *pIPPara;
}

} // namespace DevcfgUserPage

CDeviceUserPage::CDeviceUserPage(DeviceConfigShared& shared, const Vexmira::CBasicCapability& basicCap)
    : CDevicePage("User", shared), m_basicCap(basicCap)
{
    CTableView* pView = Form().m_pUserTreeView;
    // The column order must match ShowUserRow, and the name must stay in column 0, where
    // CurrentUserEntry reads it back.
    pView->SetHeaderLabels({QCoreApplication::translate("CDeviceConfig", "User Name"),
                            QCoreApplication::translate("CDeviceConfig", "Priority"),
                            QCoreApplication::translate("CDeviceConfig", " IP Address"),
                            QCoreApplication::translate("CDeviceConfig", " Physical Address")});
    pView->setColumnWidth(0, 100);
    SetHelpBanner(Form().m_pUserInfoLabel,
                  QCoreApplication::translate("CDeviceConfig", "Add, modify and delete the user."),
                  QCoreApplication::translate("CDeviceConfig", "Assign operating permission to each user."));
}

// An accepted table that changes the login account's password updates the device's stored password.
void CDeviceUserPage::Describe(PageTable& table)
{
    using App = Vexmira::CRemoteConfigApp;
    // No getter is given because ReadUsers does the reading; the setter named here is replaced by
    // the lambda further down.
    PageRecord row = Record("users", m_struUserCfg, nullptr, &App::SetUserCfg);
    // After an accepted write, on the GUI thread: the working copy is what was sent.
    row.accepted = [this]
    {
        using namespace DevcfgUserPage;
        const auto pDevice = Vexmira::CSingleton<Vexmira::CDeviceMgr>::GetInstance()
                                 ->GetDeviceByUserID(m_shared.lUserID)
                                 .TryPin();
        if (!pDevice)
            return; // the device went meanwhile: nothing to follow
        const std::string strLogin = pDevice->GetLoginUserName();
        // The account is looked up by its login name in the table that was sent, so a login entry
        // that was renamed or removed gives a negative index and leaves the stored password alone.
        const int iEntry = FindUser(m_struUserCfg.working, strLogin);
        if (iEntry < 0)
            return;
        const QDR_USER_INFO& now = m_struUserCfg.working.users[iEntry];
        // The fetched copy must still hold the table from before the write at this point; were it
        // refreshed earlier, both passwords would be equal and the update would be skipped.
        const QDR_USER_INFO& was = m_struUserCfg.fetched.users[iEntry];
        if (sodium_memcmp(now.password, was.password, sizeof(now.password)) == 0)
            return;
        // A password that fills the whole field has no terminator, hence the bounded length.
        std::string strPassword(now.password, ::strnlen(now.password, sizeof(now.password)));
        pDevice->UpdateLoginPassword(strPassword);
        // The plain-text copy is wiped before the string gives its memory back.
        sodium_memzero(strPassword.data(), strPassword.size());
    };
    // The user ID is captured by value, so the worker thread does not reach into the page for it.
    row.set = [iUserID = m_shared.lUserID](int32_t, uint8_t* pWorking)
    {
        // Cleared first, so that a non-zero value afterwards comes from this call and not from an
        // earlier one on the same thread.
        Vexmira::CConfigWriteGate::SetLastError(0);
        const int iResult = App().SetUserCfg(
            iUserID, Vexmira::ServiceBlock(&App::SetUserCfg, *reinterpret_cast<QDR_USER_CFG*>(pWorking)));
        if (iResult == 0)
            return iResult;
        // The device's own reason goes into the save report; the write gate's refusal is told apart
        // by the save itself. Both errors are the worker thread's own.
        const int iDevice = static_cast<int>(QDR_GetLastError());
        // With no gate error and a device error of 7, the result is 7. If the gate reports an
        // error, or the device error is not positive, the call's own result is returned.
        return Vexmira::CConfigWriteGate::LastError() == 0 && iDevice > 0 ? iDevice : iResult;
    };
    table.Add(std::move(row))
        .ReadByFrame()
        .Result(&m_iRetUser)
        .Log(Vexmira::OPLOG_USER_CONFIG, QT_TRANSLATE_NOOP("QObject", "User Param Configuration"));
}

// The job works on its own copy of the table, and the page's record changes only after it has
// returned. A cancelled job gives -1 and leaves both copies as they were.
int CDeviceUserPage::ReadUsers()
{
    using App = Vexmira::CRemoteConfigApp;
    struct Read
    {
        int iResult = -1;
        QDR_USER_CFG users{};
    };
    const std::optional<Read> read =
        RunConfigJob(m_shared.pDialog, CConfigFrame::ReadWait(),
                     [iUserID = m_shared.lUserID, users = m_struUserCfg.working]
                     {
                         Read result{-1, users};
                         result.iResult =
                             App().GetUserCfg(iUserID, Vexmira::ServiceBlock(&App::GetUserCfg, result.users));
                         return result;
                     });
    // A cancelled read is an unread table.
    if (!read)
        return -1;
    // The block is taken over even when the call failed, so callers must go by the returned
    // result. TakeFetched has to follow the assignment to see the new table.
    m_struUserCfg.working = read->users;
    m_struUserCfg.TakeFetched();
    return read->iResult;
}

// Asked of the device at each call, not cached. The result is empty when the device can no longer
// be pinned.
std::string CDeviceUserPage::LoginUserName() const
{
    if (const auto pDevice = Vexmira::CSingleton<Vexmira::CDeviceMgr>::GetInstance()
                                 ->GetDeviceByUserID(m_shared.lUserID)
                                 .TryPin())
        return pDevice->GetLoginUserName();
    return std::string(); // the device went meanwhile
}

// Rows are only appended, so the table must be empty on entry. An administrator gets every entry
// in use; another account gets just its own row.
void CDeviceUserPage::Show()
{
    using namespace DevcfgUserPage;
    Ui::DeviceWndConfig& ui = Form();
    // Only the first two entries have fixed types on such a device; the others keep theirs.
    if (m_basicCap.valid && m_basicCap.SoftwareCapability.valid && m_basicCap.SoftwareCapability.GuestUser)
    {
        // These types go into the working copy before the administrator test below, which reads
        // the same table.
        m_bGuestUserCap = true;
        m_struUserCfg.working.users[0].userType = TYPE_ADMINISTRATOR;
        m_struUserCfg.working.users[1].userType = TYPE_GUEST_LIKE;
    }
    const auto pDevice =
        Vexmira::CSingleton<Vexmira::CDeviceMgr>::GetInstance()->GetDeviceByUserID(m_shared.lUserID).TryPin();
    if (!pDevice)
        return;
    const std::string strLogin = pDevice->GetLoginUserName();
    const QDR_USER_CFG& users = m_struUserCfg.working;
    for (int i = 0; i < USER_ENTRIES; ++i)
    {
        if (UserName(users.users[i]) != strLogin)
            continue;
        if (!IsAdministrator(users, i))
        {
            m_bAdminLogin = false;
            // Kept because ModifyRemoteUser uses this index directly for such a login instead of
            // looking up the selected row.
            m_iLoginUserIndex = i;
            ui.m_pUserAddBtn->setEnabled(false);
            ui.m_pUserModifyBtn->setEnabled(false);
            ui.m_pUserRemoveBtn->setEnabled(false);
            ShowUserRow(ui.m_pUserTreeView, users, ui.m_pUserTreeView->AppendRow(), i);
            return;
        }
        // The first entry with the login name decides; later ones are not looked at.
        break;
    }
    m_bAdminLogin = true;
    for (int i = 0; i < USER_ENTRIES; ++i)
    {
        if (!IsFree(users.users[i]))
            ShowUserRow(ui.m_pUserTreeView, users, ui.m_pUserTreeView->AppendRow(), i);
    }
    // Both wait for a selection, and SelectionChanged switches them on.
    ui.m_pUserModifyBtn->setEnabled(false);
    ui.m_pUserRemoveBtn->setEnabled(false);
}

void CDeviceUserPage::AddRemoteUser()
{
    using namespace DevcfgUserPage;
    // A negative index means that no slot is free. The index is kept across the dialog and
    // receives the new account.
    const int iFree = CountUserSlots(m_struUserCfg.working).iFree;
    if (iFree < 0)
    {
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
            QCoreApplication::translate("QObject", "User number already achieved maximum."), m_shared.pDialog,
            false);
        return;
    }
    // The older IP-channel block is asked at every opening; Cancel opens nothing.
    using App = Vexmira::CRemoteConfigApp;
    const std::optional<std::pair<bool, QDR_IPPARA_CFG_V30>> legacy =
        RunConfigJob(m_shared.pDialog, CConfigFrame::ReadWait(),
                     [iUserID = m_shared.lUserID]
                     {
                         QDR_IPPARA_CFG_V30 block{};
                         // Only -1 counts as absent. The flag travels with the block so the dialog
                         // can tell a real answer from the zeroed default.
                         const bool bPresent =
                             App().GetIPParaCfgLegacy(
                                 iUserID, Vexmira::ServiceBlock(&App::GetIPParaCfgLegacy, block)) != -1;
                         return std::make_pair(bPresent, block);
                     });
    if (!legacy)
        return;
    CRemoteUser dialog(m_shared.pDialog);
    PrepareRemoteUser(dialog, 0, m_struUserCfg.working, DeviceType(),
                      m_shared.deviceCfg.working.common.analogChannels, m_bGuestUserCap,
                      m_shared.pIPParaCfg ? &m_shared.pIPParaCfg->working : nullptr);
    // Entry 0 speaks for the whole table: if it carries no type, the dialog is told that types are
    // not supported.
    dialog.m_bSupportUserType = m_struUserCfg.working.users[0].userType != TYPE_NONE;
    dialog.m_bIPParaCfgV40 = m_shared.bIPParaSupported;
    dialog.m_bIPParaCfg = legacy->first;
    dialog.m_struIPParaCfg = legacy->second;
    dialog.ShowSettings();
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_struUserCfg.working.users[iFree] = dialog.m_struUserInfo;
    // The row goes to the end whatever the entry index. With entries 0, 1 and 3 in use and iFree
    // 2, the new user appears in row 3.
    ShowUserRow(Form().m_pUserTreeView, m_struUserCfg.working, Form().m_pUserTreeView->AppendRow(), iFree);
}

void CDeviceUserPage::ModifyRemoteUser()
{
    using namespace DevcfgUserPage;
    CTableView* pView = Form().m_pUserTreeView;
    const QModelIndex current = pView->currentIndex();
    if (!current.isValid())
        return;
    int iEntry = -1;
    int iMode = 3;
    if (m_bAdminLogin)
    {
        iEntry = CurrentUserEntry(pView, m_struUserCfg.working);
        if (iEntry < 0)
            return;
        // An administrator's own kind of entry opens in mode 2, others in mode 1; the initial 3
        // stays for a login without administrator rights.
        iMode = IsAdministrator(m_struUserCfg.working, iEntry) ? 2 : 1;
    }
    else
    {
        iEntry = m_iLoginUserIndex;
        if (iEntry < 0)
            return;
    }
    CRemoteUser dialog(m_shared.pDialog);
    PrepareRemoteUser(dialog, iMode, m_struUserCfg.working, DeviceType(),
                      m_shared.deviceCfg.working.common.analogChannels, m_bGuestUserCap,
                      m_shared.pIPParaCfg ? &m_shared.pIPParaCfg->working : nullptr);
    // Must be set before ShowSettings, so that the dialog starts from the account being changed.
    dialog.m_struUserInfo = m_struUserCfg.working.users[iEntry];
    dialog.m_bIPParaCfgV40 = m_shared.pIPParaCfg != nullptr;
    dialog.ShowSettings();
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_struUserCfg.working.users[iEntry] = dialog.m_struUserInfo;
    // Redrawing also keeps column 0 in step with a changed name, without which the next lookup of
    // this row would fail.
    ShowUserRow(pView, m_struUserCfg.working, current.row(), iEntry);
}

void CDeviceUserPage::DeleteRemoteUser()
{
    using namespace DevcfgUserPage;
    CTableView* pView = Form().m_pUserTreeView;
    const int iEntry = CurrentUserEntry(pView, m_struUserCfg.working);
    if (iEntry < 0)
        return;
    // A null refusal text means the removal is allowed; otherwise the text is translated and
    // shown, and nothing changes.
    if (const char* pszRefusal =
            UserRemovalRefusal(CheckUserRemoval(m_struUserCfg.working, iEntry, LoginUserName())))
    {
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
            QCoreApplication::translate("QObject", pszRefusal), m_shared.pDialog, false);
        return;
    }
    if (ShowQuestionBox(
            QCoreApplication::translate("CDeviceConfig", "Delete User"),
            QCoreApplication::translate("CDeviceConfig", "Are you sure you want to delete this user ?"),
            m_shared.pDialog) != 1)
        return;
    QDR_USER_INFO& user = m_struUserCfg.working.users[iEntry];
    // The slot is cleared in place, password included, and later entries do not move up, so their
    // indexes stay valid.
    sodium_memzero(&user, sizeof(user));
    // Seven characters are copied without a terminator; the wipe just before supplies the zero
    // that ends the string, so the order matters.
    std::memcpy(user.boundIpv4, "0.0.0.0", 7);
    pView->RemoveRow(pView->currentIndex().row());
}

void CDeviceUserPage::SelectionChanged()
{
    Ui::DeviceWndConfig& ui = Form();
    if (!m_bAdminLogin)
    {
        // A login without administrator rights may change its own account but not remove it.
        ui.m_pUserModifyBtn->setEnabled(true);
        ui.m_pUserRemoveBtn->setEnabled(false);
        return;
    }
    ui.m_pUserModifyBtn->setEnabled(true);
    ui.m_pUserRemoveBtn->setEnabled(true);
    const QModelIndex current = ui.m_pUserTreeView->currentIndex();
    const QString strName = current.isValid() ? ui.m_pUserTreeView->GetItemText(current.row(), 0) : QString();
    const int iEntry = DevcfgUserPage::CurrentUserEntry(ui.m_pUserTreeView, m_struUserCfg.working);
    // Remove is enabled first and withdrawn here, for the reserved names or when the removal check
    // objects. With no current row the name is empty and iEntry is -1, so it stays enabled, and
    // DeleteRemoteUser returns without doing anything.
    if (strName == QLatin1String("admin") || (m_bGuestUserCap && strName == QLatin1String("guest")) ||
        (iEntry >= 0 && UserAccounts::CheckUserRemoval(m_struUserCfg.working, iEntry, LoginUserName()) !=
                            UserAccounts::UserRemoval::Allowed))
        ui.m_pUserRemoveBtn->setEnabled(false);
}
