// The decoder configuration's User page: the decoder's own accounts. An administrator sees and edits
// every account, any other account only itself; every change edits the working table, which the
// dialog's save writes whole.
#include "CDecoderPages.h"

#include "Pages/Config/DevicePages/UserAccounts.h"
#include "Pages/Config/Frame/CConfigFrame.h"
#include "Pages/Config/Services/CRemoteUser.h"
#include "Public/CSingleton.h"
#include "Public/Table/CTableView.h"
#include "Public/UiUtilities.h"
#include "module/DecoderMgr/CDecoderMgr.h"
#include "ui/TvWall/CInfoPopup.h"
#include "ui/TvWall/CWarnDlg.h"
#include "ui_DecodeWndConfig.h"

#include <QCoreApplication>
#include <QPushButton>

#include <cstring>
#include <optional>

namespace Wallux
{

using namespace UserAccounts;

// Writes one account into an existing row. The row and the slot are separate numbers because free
// slots have no row.
void CDecoderUserPage::FillUserRow(int iRow, int iSlot, bool bGuestFor255)
{
    CTableView* pTable = Ui().m_pUserTreeView;
    const QDR_USER_INFO& user = m_struUserCfg.working.users[iSlot];
    const std::string strName = UserName(user);
    QString strType;
    switch (user.userType)
    {
    case TYPE_GUEST:
        strType = QCoreApplication::translate("Wallux::CDecoderConfig", "Guest");
        break;
    case TYPE_OPERATOR:
        strType = QCoreApplication::translate("Wallux::CDecoderConfig", "Operator");
        break;
    case TYPE_ADMINISTRATOR:
        strType = QCoreApplication::translate("Wallux::CDecoderConfig", "Administrator");
        break;
    case TYPE_NONE:
        // An account without a type is named by its position: slot 0 is shown as Administrator and
        // any other slot as Guest. With bGuestFor255 set, as for a newly added account, slot 0 is
        // shown as Guest too.
        strType = iSlot == 0 && !bGuestFor255
                      ? QCoreApplication::translate("Wallux::CDecoderConfig", "Administrator")
                      : QCoreApplication::translate("Wallux::CDecoderConfig", "Guest");
        break;
    default:
        break;
    }
    const uint8_t* pMac = user.boundMac;
    pTable->SetItemText(iRow, 0, LocalToQString(strName.c_str(), false));
    pTable->SetItemText(iRow, 1, strType);
    // The address field may be full without a terminator, so its length is bounded by the field's
    // size.
    pTable->SetItemText(iRow, 2,
                        QString::fromLatin1(user.boundIpv4, static_cast<qsizetype>(::strnlen(
                                                                user.boundIpv4, sizeof(user.boundIpv4)))));
    pTable->SetItemText(iRow, 3,
                        QString::asprintf("%02x:%02x:%02x:%02x:%02x:%02x", pMac[0], pMac[1], pMac[2], pMac[3],
                                          pMac[4], pMac[5]));
}

// Leads from a table row back to its slot by the name shown in column 0. Returns the lowest
// matching used slot, or -1 if there is none.
int CDecoderUserPage::FindUserSlot(const QString& strName) const
{
    std::string strKey = QStringToStdString(strName, false);
    // A stored name cannot be longer than its field, so a longer key is cut to the same number of
    // bytes; otherwise it could not match.
    strKey.resize(std::min(strKey.size(), sizeof(QDR_USER_INFO::name)));
    for (int i = 0; i < USER_ENTRIES; ++i)
    {
        const QDR_USER_INFO& user = m_struUserCfg.working.users[i];
        if (!IsFree(user) && UserName(user) == strKey)
            return i;
    }
    return -1;
}

// Everything the dialog needs is set before ShowSettings. The caller's entry is written only after
// acceptance, so a cancelled dialog changes nothing.
bool CDecoderUserPage::EditAccount(int iMode, bool bUserTypes, const QDR_USER_INFO* pSource,
                                   QDR_USER_INFO& entry)
{
    CRemoteUser dialog(m_shared.pDialog);
    dialog.SetTitle(QCoreApplication::translate("Wallux::CDecoderConfig", "User Parameters"));
    dialog.m_iMode = iMode;
    dialog.m_bSupportUserType = bUserTypes;
    dialog.m_struUserCfg = m_struUserCfg.working;
    if (pSource != nullptr)
        dialog.m_struUserInfo = *pSource;
    dialog.m_wDevType = static_cast<uint16_t>(DeviceType());
    // The dialog reads the channel entries only, which lie alike in the decoder's block.
    static_assert(offsetof(QDR_IPPARA_CFG_V30, channels) == offsetof(QDR_DECODER_IPPARA_CFG, channels));
    CopyRecord(dialog.m_struIPParaCfg, m_shared.ipParaCfg);
    dialog.m_bIPParaCfg = true;
    dialog.ShowSettings();
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The dialog holds its own copy of the source, so pSource and entry may be the same record, as
    // in ModifyRemoteUser.
    entry = dialog.m_struUserInfo;
    return true;
}

// Starts restricted and widens only at the end. When the decoder is gone it returns with no row
// and both buttons off.
void CDecoderUserPage::Show()
{
    // The restricted view until the account is known: nothing of the others shows by mistake.
    m_bAdminLogin = false;
    m_iLoginUserIndex = -1;
    Ui_DecodeWndConfig& ui = Ui();
    ui.m_pUserAddBtn->setEnabled(false);
    ui.m_pUserRemoveBtn->setEnabled(false);
    const CHandle<CDecoder> hDecoder =
        Vexmira::CSingleton<CDecoderMgr>::GetInstance()->FindDecoderByUserID(m_shared.lUserID);
    if (hDecoder.IsEmpty())
        return;
    const std::string strLogin = m_shared.LoginAccount();
    const int iSlot = FindUser(m_struUserCfg.working, strLogin);
    if (iSlot >= 0)
    {
        const uint8_t byType = m_struUserCfg.working.users[iSlot].userType;
        // An untyped account in slot 0 counts as an administrator, the same reading as in
        // FillUserRow. Guests, operators and untyped accounts in other slots get a single row,
        // their own.
        if (byType == TYPE_GUEST || byType == TYPE_OPERATOR || (byType == TYPE_NONE && iSlot != 0))
        {
            // Kept for ModifyRemoteUser, which takes a restricted account's slot from here and not
            // from the table.
            m_iLoginUserIndex = iSlot;
            FillUserRow(ui.m_pUserTreeView->AppendRow(), iSlot, false);
            return;
        }
    }
    m_bAdminLogin = true;
    ui.m_pUserAddBtn->setEnabled(true);
    ui.m_pUserRemoveBtn->setEnabled(true);
    // Free slots are skipped, so row and slot numbers drift apart: with slots 0, 2 and 5 in use
    // the rows are 0, 1 and 2. Later actions therefore look the slot up by name.
    for (int i = 0; i < USER_ENTRIES; ++i)
        if (!IsFree(m_struUserCfg.working.users[i]))
            FillUserRow(ui.m_pUserTreeView->AppendRow(), i, false);
}

void CDecoderUserPage::Describe(PageTable& table)
{
    using App = Vexmira::CRemoteConfigApp;
    table.Add(Record("User", m_struUserCfg, &App::GetUserCfg, &App::SetUserCfg, &m_iSaveRet));
}

// Does nothing once the page's table is loaded or an earlier call has read it, so edits in the
// working table are not overwritten by a second read.
bool CDecoderUserPage::ReadRightTable()
{
    if (Table().IsLoaded() || m_bRightTableRead)
        return true;
    using App = Vexmira::CRemoteConfigApp;
    // The job works on captured copies of the login id and the table; mutable lets the get call
    // fill that copy. The page's own table stays untouched until a result is there.
    const std::optional<QDR_USER_CFG> read =
        RunConfigJob(m_shared.pDialog, CConfigFrame::ReadWait(),
                     [iUserID = m_shared.lUserID, table = m_struUserCfg.working]() mutable
                     {
                         App().GetUserCfg(iUserID, Vexmira::ServiceBlock(&App::GetUserCfg, table));
                         return table;
                     });
    if (!read)
        return false;
    // Set only after a completed read, so a cancelled one is tried again on the next call.
    m_bRightTableRead = true;
    m_struUserCfg.working = *read;
    m_struUserCfg.TakeFetched();
    return true;
}

// Adds to the working table only. The chosen slot is written when the dialog is accepted, so
// cancelling leaves it free and adds no row.
void CDecoderUserPage::AddRemoteUser()
{
    if (!m_bAdminLogin)
        return;
    // The loop runs on after the first free slot because iUsed needs the whole table. With slots
    // 0, 1 and 3 in use, iFree is 2 and iUsed is 3.
    int iFree = -1;
    int iUsed = 0;
    for (int i = 0; i < USER_ENTRIES; ++i)
    {
        if (IsFree(m_struUserCfg.working.users[i]))
        {
            if (iFree < 0)
                iFree = i;
        }
        else
            ++iUsed;
    }
    if (iFree < 0)
    {
        ShowPopupInformation(
            QCoreApplication::translate("Wallux::CDecoderConfig", "User number already achieved maximum."),
            m_shared.pDialog);
        return;
    }
    // A new account starts from an all-zero record.
    if (!EditAccount(0, m_struUserCfg.working.users[0].userType != TYPE_NONE, nullptr,
                     m_struUserCfg.working.users[iFree]))
        return;
    CTableView* pTable = Ui().m_pUserTreeView;
    const int iRow = pTable->AppendRow();
    // The new account takes the lowest free slot; its row goes to the end, after the iUsed others.
    FillUserRow(iRow, iFree, true);
    // Holds because the table has one row for each used slot: Show adds them, this method appends
    // one, and DeleteRemoteUser removes a row with its account.
    Q_ASSERT(iRow == iUsed);
}

// An administrator edits the selected account, any other login its own. The dialog runs on a copy,
// and the row is rewritten only after acceptance.
void CDecoderUserPage::ModifyRemoteUser()
{
    CTableView* pTable = Ui().m_pUserTreeView;
    QModelIndex index = pTable->currentIndex();
    // The name is in column 0, so a click on another cell is moved there before the text is read.
    if (index.isValid() && index.column() != 0)
        index = index.sibling(index.row(), 0);
    if (!index.isValid())
        return;
    int iSlot = -1;
    // Mode 3 is a restricted login editing itself. For an administrator it becomes 2 if the
    // selected account is an administrator, else 1.
    int iMode = 3;
    if (m_bAdminLogin)
    {
        iSlot = FindUserSlot(index.data(Qt::DisplayRole).toString());
        if (iSlot < 0)
            return;
        iMode = IsAdministrator(m_struUserCfg.working, iSlot) ? 2 : 1;
    }
    else
    {
        iSlot = m_iLoginUserIndex;
        if (iSlot < 0)
            return;
    }
    QDR_USER_INFO& user = m_struUserCfg.working.users[iSlot];
    if (!EditAccount(iMode, false, &user, user))
        return;
    FillUserRow(index.row(), iSlot, false);
}

// The removal rules are tested before the question, so the operator is not asked to confirm a
// deletion that would be refused.
void CDecoderUserPage::DeleteRemoteUser()
{
    CTableView* pTable = Ui().m_pUserTreeView;
    QModelIndex index = pTable->currentIndex();
    if (index.isValid() && index.column() != 0)
        index = index.sibling(index.row(), 0);
    if (!index.isValid() || !m_bAdminLogin)
        return;
    const int iSlot = FindUserSlot(index.data(Qt::DisplayRole).toString());
    if (iSlot < 0)
        return;
    QDR_USER_INFO& user = m_struUserCfg.working.users[iSlot];
    switch (CheckUserRemoval(m_struUserCfg.working, iSlot, m_shared.LoginAccount()))
    {
    case UserRemoval::Administrator:
        ShowPopupInformation(
            QCoreApplication::translate("Wallux::CDecoderConfig", "Can not delete administrator."),
            m_shared.pDialog);
        return;
    case UserRemoval::InUse:
        ShowPopupInformation(
            QCoreApplication::translate("Wallux::CDecoderConfig", "Can not delete the user in use."),
            m_shared.pDialog);
        return;
    case UserRemoval::Allowed:
        break;
    }
    if (ShowWarnQuestionBox(QCoreApplication::translate("Wallux::CDecoderConfig", "Delete User"),
                            QCoreApplication::translate("Wallux::CDecoderConfig",
                                                        "Are you sure you want to delete this user?"),
                            m_shared.pDialog) != 1)
        return;
    // The record is cleared in place and later accounts do not move up. Slots must stay put
    // because an untyped account's role depends on whether it is in slot 0.
    std::memset(&user, 0, sizeof(user));
    // Copies the seven characters without a terminator; the memset before it has to come first, as
    // it would wipe the address.
    std::memcpy(user.boundIpv4, "0.0.0.0", 7);
    pTable->RemoveRow(index.row());
}

// Editing is open to every login, since each may change its own account. The Remove button follows
// the test that DeleteRemoteUser makes again before it acts.
void CDecoderUserPage::OnSelectionChanged()
{
    Ui_DecodeWndConfig& ui = Ui();
    ui.m_pUserModifyBtn->setEnabled(true);
    if (!m_bAdminLogin)
    {
        ui.m_pUserRemoveBtn->setEnabled(false);
        return;
    }
    const QModelIndex current = ui.m_pUserTreeView->selectionModel()->currentIndex();
    const QString strName =
        current.isValid() ? current.sibling(current.row(), 0).data().toString() : QString();
    // A name without a slot does not by itself turn the button off; DeleteRemoteUser then returns
    // without a change.
    const int iSlot = FindUserSlot(strName);
    ui.m_pUserRemoveBtn->setEnabled(
        strName != QLatin1String("admin") &&
        (iSlot < 0 ||
         CheckUserRemoval(m_struUserCfg.working, iSlot, m_shared.LoginAccount()) == UserRemoval::Allowed));
}

} // namespace Wallux
