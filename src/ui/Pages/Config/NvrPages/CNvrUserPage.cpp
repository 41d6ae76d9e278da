/*
 * Shows and edits the NVR's account table in a working copy and writes it back whole when it
 * differs from the copy last read or accepted. FetchJob brings the table in, Show picks either the
 * full list or the login's own row, and the add, modify and delete steps change the working copy
 * and the list together without reaching the NVR. SaveJob then sends the result. List rows and
 * table entries are numbered apart, so a selected row is first turned into an entry through
 * CurrentUserEntry.
 */
#include "CNvrUserPage.h"

#include "Pages/Config/NvrPages/NVRWndConfigForm.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "Pages/Config/DevicePages/UserAccounts.h"
#include "Pages/Config/Services/CRemoteUser.h"
#include "Public/CWarningDlg.h"
#include "Public/UiUtilities.h"

#include "InfoMgr/CapabilitySet/CRemoteConfigApp.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "Public/CSingleton.h"

#include <QCoreApplication>

#include <sodium.h>

#include <cstring>
#include <utility>

namespace
{

using namespace UserAccounts;

// The level text of an entry; bAppended: the row Add appends, which shows "Guest" for no level.
QString LevelText(uint8_t byLevel, int iEntry, bool bAppended = false)
{
    // An entry without a level counts as administrator only in slot 0, the same reading Show uses
    // to pick the view: no level in entry 0 gives Administrator, in entry 3 Guest. An unknown
    // level gives an empty text.
    switch (byLevel)
    {
    case TYPE_GUEST:
        return QCoreApplication::translate("CNVRConfig", "Guest");
    case TYPE_OPERATOR:
        return QCoreApplication::translate("CNVRConfig", "Operator");
    case TYPE_ADMINISTRATOR:
        return QCoreApplication::translate("CNVRConfig", "Administrator");
    case TYPE_NONE:
        return iEntry == 0 && !bAppended ? QCoreApplication::translate("CNVRConfig", "Administrator")
                                         : QCoreApplication::translate("CNVRConfig", "Guest");
    default:
        return {};
    }
}

QString MacText(const uint8_t (&mac)[6])
{
    return QString::asprintf("%02x:%02x:%02x:%02x:%02x:%02x", mac[0], mac[1], mac[2], mac[3], mac[4], mac[5]);
}

template <size_t N> QString Ipv4Text(const char (&field)[N])
{
    // The length is bounded by the field, so an address that fills all N bytes without a
    // terminating zero is not read past its end.
    return QString::fromLatin1(field, static_cast<qsizetype>(strnlen(field, N)));
}

} // namespace

CNvrUserPage::CNvrUserPage(Ui::NVRWndConfig& ui, Host host, Channels channels)
    : CNvrPage("User", ui, std::move(host)), m_channels(std::move(channels))
{
}

CNvrUserPage::~CNvrUserPage()
{
    // The table carries the NVR's accounts.
    sodium_memzero(&m_UserCfg.working, sizeof(m_UserCfg.working));
    // Both copies hold the accounts, so both are wiped. Unlike a plain memset on an object about
    // to go, sodium_memzero is not optimised away.
    sodium_memzero(&m_UserCfg.fetched, sizeof(m_UserCfg.fetched));
}

void CNvrUserPage::InitialControls()
{
    CTableView* pView = m_ui.m_pUserTreeView;
    // ShowUserRow fills these columns by number, 0 to 3, so the order here must match it. Column 0
    // also serves as the lookup key in CurrentUserEntry.
    pView->SetHeaderLabels({QCoreApplication::translate("CNVRConfig", "User Name"),
                            QCoreApplication::translate("CNVRConfig", "Priority"),
                            QCoreApplication::translate("CNVRConfig", " IP Address"),
                            QCoreApplication::translate("CNVRConfig", " Physical Address")});
    pView->setColumnWidth(0, 100);
}

std::function<CConfigPage::FetchApply()> CNvrUserPage::FetchJob()
{
    // The outer step works on its captured copy and user ID and changes no member; only the step
    // it returns touches the page. It is mutable because the read fills that copy.
    return [this, iUserID = m_host.userID(), users = m_UserCfg.working]() mutable -> FetchApply
    {
        using App = Vexmira::CRemoteConfigApp;
        const bool bRead = App().GetUserCfg(iUserID, Vexmira::ServiceBlock(&App::GetUserCfg, users)) == 0;
        return [this, bRead, users]
        {
            m_UserCfg.working = users;
            // Taken from this read alone, so a failed read after a good one blocks sending again
            // through NeedsSend.
            m_UserCfg.bRead = bRead;
            m_UserCfg.TakeFetched();
            // A table that could not be read would wipe every other account when sent.
            if (!m_UserCfg.bRead)
                ReadFailed();
        };
    };
}

void CNvrUserPage::ShowUserRow(int iRow, int iEntry, bool bAppended)
{
    CTableView* pView = m_ui.m_pUserTreeView;
    const QDR_USER_INFO& user = m_UserCfg.working.users[iEntry];
    pView->SetItemText(iRow, 0, LocalToQString(UserName(user).c_str(), false));
    pView->SetItemText(iRow, 1, LevelText(user.userType, iEntry, bAppended));
    pView->SetItemText(iRow, 2, Ipv4Text(user.boundIpv4));
    pView->SetItemText(iRow, 3, MacText(user.boundMac));
}

std::string CNvrUserPage::LoginUserName() const
{
    // The pin holds the NVR while its name is copied out, so the returned string does not depend
    // on the NVR staying.
    if (const auto pNVR =
            Vexmira::CSingleton<Vexmira::CNVRMgr>::GetInstance()->GetNVRByUserID(m_host.userID()).TryPin())
        return std::string(pNVR->GetInfo()->UserName);
    return std::string(); // the NVR went meanwhile
}

void CNvrUserPage::Show()
{
    if (!m_UserCfg.bRead)
        return;
    const auto pNVR =
        Vexmira::CSingleton<Vexmira::CNVRMgr>::GetInstance()->GetNVRByUserID(m_host.userID()).TryPin();
    if (!pNVR)
        return;
    std::string strLogin = pNVR->GetInfo()->UserName;
    // A table entry keeps no more than this many characters of a name, so a longer login name
    // would never compare equal without the cut.
    strLogin = strLogin.substr(0, sizeof(QDR_USER_INFO::name));
    const QDR_USER_CFG& users = m_UserCfg.working;
    for (int i = 0; i < USER_ENTRIES; ++i)
    {
        if (IsFree(users.users[i]) || UserName(users.users[i]) != strLogin)
            continue;
        const uint8_t byLevel = users.users[i].userType;
        // Guests and operators get only their own row. A missing level counts as guest, except in
        // entry 0, where it stands for the administrator.
        if (byLevel == TYPE_GUEST || byLevel == TYPE_OPERATOR || (byLevel == TYPE_NONE && i != 0))
        {
            m_bManageAllUsers = false;
            m_iOwnUserIndex = i;
            m_ui.m_pUserAddBtn->setEnabled(false);
            m_ui.m_pUserRemoveBtn->setEnabled(false);
            ShowUserRow(m_ui.m_pUserTreeView->AppendRow(), i, false);
            return;
        }
        // The login's entry is an administrator's, so the full list follows; later entries of the
        // same name are not looked at.
        break;
    }
    m_bManageAllUsers = true;
    for (int i = 0; i < USER_ENTRIES; ++i)
    {
        if (!IsFree(users.users[i]))
            ShowUserRow(m_ui.m_pUserTreeView->AppendRow(), i, false);
    }
    // Both buttons wait for OnSelectionChanged, which sets them by the account chosen.
    m_ui.m_pUserModifyBtn->setEnabled(false);
    m_ui.m_pUserRemoveBtn->setEnabled(false);
}

std::function<CConfigPage::FetchApply()> CNvrUserPage::SaveJob()
{
    if (!m_UserCfg.NeedsSend())
        return {};
    // The same captured copy is sent and later handed to TakeWrite, so an edit made while the
    // write runs still counts as a difference afterwards.
    return [this, iUserID = m_host.userID(), users = m_UserCfg.working]() -> FetchApply
    {
        using App = Vexmira::CRemoteConfigApp;
        const int iResult = App().SetUserCfg(iUserID, Vexmira::ServiceBlock(&App::SetUserCfg, users));
        return [this, iResult, users] { TakeWrite(iResult, users); };
    };
}

void CNvrUserPage::TakeWrite(int iResult, const QDR_USER_CFG& sent)
{
    // A failed write leaves the fetched copy alone, so the table still differs and a later save
    // sends it again.
    m_iRetUser = iResult;
    if (m_iRetUser != 0)
        return;
    for (int i = 0; i < USER_ENTRIES; ++i)
    {
        const QDR_USER_INFO& now = sent.users[i];
        // The comparison needs the previously accepted table, so it must come before fetched is
        // replaced below. One used entry with a changed IP or physical address is enough; freed
        // entries are skipped, so removing an account alone asks for no reboot.
        const QDR_USER_INFO& was = m_UserCfg.fetched.users[i];
        if (IsFree(now))
            continue;
        if (std::memcmp(now.boundIpv4, was.boundIpv4, sizeof(now.boundIpv4)) != 0 ||
            std::memcmp(now.boundMac, was.boundMac, sizeof(now.boundMac)) != 0)
        {
            *m_host.pRebootNeeded = true;
            break;
        }
    }
    m_UserCfg.fetched = sent;
}

void CNvrUserPage::Clear()
{
    m_UserCfg = {};
    m_iRetUser = 0;
}

// The inputs every opening of the remote-user dialog gives it.
void CNvrUserPage::PrepareRemoteUser(CRemoteUser& dialog, int iMode) const
{
    dialog.SetTitle(QCoreApplication::translate("CNVRConfig", "User Parameters"));
    // The callers pass 0 to add an account, 1 to modify an ordinary one, 2 to modify an
    // administrator and 3 when the login may edit only itself.
    dialog.m_iMode = iMode;
    dialog.m_struUserCfg = m_UserCfg.working;
    dialog.m_wDevType = static_cast<uint16_t>(m_host.deviceType());
    dialog.m_byChanNum = static_cast<uint8_t>(m_channels.analogCount());
    dialog.m_struIPParaCfgV40 = m_channels.ipBlock();
    dialog.m_bIPParaCfgV40 = true;
}

void CNvrUserPage::AddRemoteUser()
{
    QDR_USER_CFG& users = m_UserCfg.working;
    const auto [iFree, iCount] = CountUserSlots(users);
    if (iFree < 0)
    {
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
            QCoreApplication::translate("QObject", "User number already achieved maximum."), m_host.pDialog,
            false);
        return;
    }
    CRemoteUser dialog(m_host.pDialog);
    PrepareRemoteUser(dialog, 0);
    // Entry 0 speaks for the whole table here: if it carries no level, the dialog is told that
    // levels are not supported.
    dialog.m_bSupportUserType = users.users[0].userType != TYPE_NONE;
    dialog.ShowSettings();
    if (dialog.exec() != QDialog::Accepted)
        return;
    users.users[iFree] = dialog.m_struUserInfo;
    CTableView* pView = m_ui.m_pUserTreeView;
    // The account is stored in the free entry but shown in row iCount, and the two may differ:
    // entry 2 can appear in row 3. Rows are appended until that one exists.
    while (pView->RowCount() <= iCount)
        pView->AppendRow();
    ShowUserRow(iCount, iFree, true);
}

int CNvrUserPage::CurrentUserEntry() const
{
    CTableView* pView = m_ui.m_pUserTreeView;
    const QModelIndex current = pView->currentIndex();
    if (!current.isValid())
        return -1;
    // The restricted view has a single row, so Show has already stored its entry and no lookup by
    // name is needed.
    if (!m_bManageAllUsers)
        return m_iOwnUserIndex;
    std::string strName = QStringToStdString(pView->GetItemText(current.row(), 0), true);
    strName = strName.substr(0, sizeof(QDR_USER_INFO::name));
    const QDR_USER_CFG& users = m_UserCfg.working;
    for (int i = 0; i < USER_ENTRIES; ++i)
    {
        // Free entries are passed over, and of two accounts with the same name the first is taken.
        if (!IsFree(users.users[i]) && UserName(users.users[i]) == strName)
            return i;
    }
    return -1;
}

void CNvrUserPage::ModifyRemoteUser()
{
    const int iEntry = CurrentUserEntry();
    if (iEntry < 0)
        return;
    QDR_USER_CFG& users = m_UserCfg.working;
    const int iMode = !m_bManageAllUsers ? 3 : (IsAdministrator(users, iEntry) ? 2 : 1);
    CRemoteUser dialog(m_host.pDialog);
    PrepareRemoteUser(dialog, iMode);
    dialog.m_struUserInfo = users.users[iEntry];
    dialog.ShowSettings();
    if (dialog.exec() != QDialog::Accepted)
        return;
    users.users[iEntry] = dialog.m_struUserInfo;
    // The name may have changed, and CurrentUserEntry finds the entry by the name shown, so the
    // row is redrawn at once.
    ShowUserRow(m_ui.m_pUserTreeView->currentIndex().row(), iEntry, false);
}

void CNvrUserPage::DeleteRemoteUser()
{
    if (!m_bManageAllUsers)
        return;
    const int iEntry = CurrentUserEntry();
    if (iEntry < 0)
        return;
    QDR_USER_CFG& users = m_UserCfg.working;
    // An allowed removal gives a null text, so a text both stops the removal and tells the reason.
    if (const char* pszRefusal = UserRemovalRefusal(CheckUserRemoval(users, iEntry, LoginUserName())))
    {
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
            QCoreApplication::translate("QObject", pszRefusal), m_host.pDialog, false);
        return;
    }
    if (ShowQuestionBox(
            QCoreApplication::translate("CNVRConfig", "Delete User"),
            QCoreApplication::translate("CNVRConfig", "Are you sure you want to delete this user?"),
            m_host.pDialog) != 1)
        return;
    QDR_USER_INFO& user = users.users[iEntry];
    // The entry is emptied in place and the others keep their indexes. The zeroing also supplies
    // the terminator for the seven characters of the address copied next.
    std::memset(&user, 0, sizeof(user));
    std::memcpy(user.boundIpv4, "0.0.0.0", 7);
    m_ui.m_pUserTreeView->RemoveRow(m_ui.m_pUserTreeView->currentIndex().row());
}

void CNvrUserPage::OnSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    m_ui.m_pUserModifyBtn->setEnabled(true);
    if (!m_bManageAllUsers)
    {
        m_ui.m_pUserRemoveBtn->setEnabled(false);
        return;
    }
    const QModelIndex current = m_ui.m_pUserTreeView->currentIndex();
    const int iEntry = CurrentUserEntry();
    // Applies the same check as DeleteRemoteUser, so the button is off for an account that would
    // be refused. A row named admin keeps it off whatever the check says.
    m_ui.m_pUserRemoveBtn->setEnabled(
        !current.isValid() || (m_ui.m_pUserTreeView->GetItemText(current.row(), 0) != "admin" &&
                               (iEntry < 0 || CheckUserRemoval(m_UserCfg.working, iEntry, LoginUserName()) ==
                                                  UserRemoval::Allowed)));
}
