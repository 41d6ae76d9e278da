// The Network and User pages of the NVR configuration dialog: the NVR's own address, port and mask
// with its NTP, DDNS and advanced settings, and the accounts of its user table.
#include "CNVRConfig.h"

#include "ui_NVRWndConfig.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "Pages/Config/DevicePages/UserAccounts.h"
#include "Pages/Config/Services/CDDNSSettings.h"
#include "Pages/Config/Services/CNTPSettings.h"
#include "Pages/Config/Services/CNetAdvanceSettings.h"
#include "Pages/Config/Services/CRemoteUser.h"
#include "Public/CIntValidator.h"
#include "Public/CRegExpValidator.h"
#include "Public/CWarningDlg.h"
#include "Public/UiUtilities.h"

#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "Public/CSingleton.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>
#include <string>

namespace
{

// The advanced record keeps an address as the network block does: the IPv4 text, then the IPv6 text.
static_assert(sizeof(Vexmira::tagNetIPAddress::szIPv4) == sizeof(QDR_IPADDR::ipv4) &&
              sizeof(Vexmira::tagNetIPAddress::szIPv6) == sizeof(QDR_IPADDR::ipv6));

// Copies whole fields, terminator and trailing bytes included. The size check above is what lets
// the target's size serve for both sides.
void CopyAddress(Vexmira::tagNetIPAddress& to, const QDR_IPADDR& from)
{
    std::memcpy(to.szIPv4, from.ipv4, sizeof(to.szIPv4));
    std::memcpy(to.szIPv6, from.ipv6, sizeof(to.szIPv6));
}

// The way back: GetDeviceConfig_Network fills the advanced record with the other overload, and
// SetDeviceInfo_Network returns it to the network block with this one.
void CopyAddress(QDR_IPADDR& to, const Vexmira::tagNetIPAddress& from)
{
    std::memcpy(to.ipv4, from.szIPv4, sizeof(to.ipv4));
    std::memcpy(to.ipv6, from.szIPv6, sizeof(to.ipv6));
}

// The user table.
using namespace UserAccounts;

// The level text of an entry; bAppended: the row Add appends, which shows "Guest" for no level.
QString LevelText(uint8_t byLevel, int iEntry, bool bAppended = false)
{
    switch (byLevel)
    {
    case TYPE_GUEST:
        return CNVRConfig::tr("Guest");
    case TYPE_OPERATOR:
        return CNVRConfig::tr("Operator");
    case TYPE_ADMINISTRATOR:
        return CNVRConfig::tr("Administrator");
    case TYPE_NONE:
        // An account without a level is the administrator only as entry 0 of the table. Entry 3
        // shows "Guest", and so does entry 0 when it was just added, since bAppended is then true.
        return iEntry == 0 && !bAppended ? CNVRConfig::tr("Administrator") : CNVRConfig::tr("Guest");
    default:
        return {};
    }
}

// At most the field of the text, as strncpy writes it.
template <size_t N> void SetIpv4Text(char (&field)[N], const QString& strText)
{
    const QByteArray bytes = strText.toLatin1();
    // The rest of the field is zeroed first, so a shorter address leaves no digits of the old one.
    // Text of N bytes or more fills the field without a terminator, and Ipv4Text reads it back
    // correctly.
    std::memset(field, 0, N);
    std::memcpy(field, bytes.constData(), std::min<size_t>(bytes.size(), N));
}

// The array reference makes the compiler insist on six bytes. Each prints as two lower-case hex
// digits, so 10 becomes "0a".
QString MacText(const uint8_t (&mac)[6])
{
    return QString::asprintf("%02x:%02x:%02x:%02x:%02x:%02x", mac[0], mac[1], mac[2], mac[3], mac[4], mac[5]);
}

template <size_t N> QString Ipv4Text(const char (&field)[N])
{
    // The length is bounded by the field, as an address that fills it has no terminator.
    return QString::fromLatin1(field, static_cast<qsizetype>(strnlen(field, N)));
}

} // namespace

void CNVRConfig::InitialControls_Network()
{
    Ui::NVRWndConfig& ui = *m_pUi;
    ui.m_plineEdit_MAC->setEnabled(false);
    ui.m_plineEdit_DevicePort->setValidator(new CIntValidator(0, 65535, ui.m_plineEdit_DevicePort));
    ui.m_plineEdit_DevicePort->setToolTip(tr("Device port ranges from 2000 to 65535."));
    ui.m_pcomboBox_NICType->setEnabled(false);
    const char* const apszTypes[] = {QT_TR_NOOP("10M Half-Dup"),        QT_TR_NOOP("10M Full-Dup"),
                                     QT_TR_NOOP("100M Half-Dup"),       QT_TR_NOOP("100M Full-Dup"),
                                     QT_TR_NOOP("10M/100M/1000M Auto"), QT_TR_NOOP("1000M Full-Dup")};
    // The item data runs from 1 to 6, one more than the row, because the record counts its types
    // from 1: row 0, "10M Half-Dup", is type 1.
    for (int i = 0; i < 6; ++i)
        ui.m_pcomboBox_NICType->addItem(tr(apszTypes[i]), i + 1);
    for (QLineEdit* pEdit : {ui.m_plineEdit_IPAddress, ui.m_plineEdit_Mask, ui.m_plineEdit_Gateway})
        pEdit->setValidator(new CRegExpValidator(15, pEdit));
}

void CNVRConfig::InitialControls_User()
{
    CTableView* pView = m_pUi->m_pUserTreeView;
    pView->SetHeaderLabels({tr("User Name"), tr("Priority"), tr(" IP Address"), tr(" Physical Address")});
    pView->setColumnWidth(0, 100);
}

bool CNVRConfig::GetDeviceConfig_Network()
{
    using App = Vexmira::CRemoteConfigApp;
    // Unlike the steps of the HDD page, this reads straight into the members, and the flag is set
    // anew on each call: a failed repeat read clears it.
    m_NetCfg.bRead = m_pRemoteConfigApp->GetNetCfg(
                         m_lUserID, Vexmira::ServiceBlock(&App::GetNetCfg, m_NetCfg.working)) == 0;
    m_NetCfg.TakeFetched();
    m_DDNSCfg.bRead = m_pRemoteConfigApp->GetDDNSCfg(
                          m_lUserID, Vexmira::ServiceBlock(&App::GetDDNSCfg, m_DDNSCfg.working)) == 0;
    m_DDNSCfg.TakeFetched();
    m_NTPCfg.bRead = m_pRemoteConfigApp->GetNTPCfg(
                         m_lUserID, Vexmira::ServiceBlock(&App::GetNTPCfg, m_NTPCfg.working)) == 0;
    m_NTPCfg.TakeFetched();
    const QDR_NETCFG_V30& net = m_NetCfg.working;
    Vexmira::tagNetAdvanceParam& advance = m_NetAdvance.working;
    // The advanced record is not read from the device by itself; it is a view of four fields of
    // the network block and so has to be filled after that block is read.
    CopyAddress(advance.struDNS1, net.dns1);
    CopyAddress(advance.struDNS2, net.dns2);
    CopyAddress(advance.struAlarmHost, net.alarmHost);
    advance.wAlarmHostPort = net.alarmHostPort;
    m_NetAdvance.TakeFetched();
    // The page's own fields need the network block; NTP and DDNS keep their buttons off when unread.
    if (!m_NetCfg.bRead)
        MarkPageFailed(ROW_NETWORK);
    m_pUi->pNTPBtn->setEnabled(m_NetCfg.bRead && m_NTPCfg.bRead);
    m_pUi->pDDNSBtn->setEnabled(m_NetCfg.bRead && m_DDNSCfg.bRead);
    // True is returned even when a read failed; the failure is reported through MarkPageFailed and
    // the buttons instead.
    return true;
}

void CNVRConfig::ShowDeviceInfo_Network()
{
    Ui::NVRWndConfig& ui = *m_pUi;
    const QDR_NETCFG_V30& net = m_NetCfg.working;
    const QDR_ETHERNET_V30& card = net.ethernet[0];
    // A type outside the list gives index -1 and an empty box, which SetDeviceInfo_Network
    // recognises by its invalid data.
    ui.m_pcomboBox_NICType->setCurrentIndex(ui.m_pcomboBox_NICType->findData(uint32_t{card.netInterface}));
    ui.m_plineEdit_IPAddress->setText(Ipv4Text(card.address.ipv4));
    // Only the value 1 ticks the box; 0xFF shows as unticked, yet it is not turned into 0 when the
    // page is stored.
    ui.m_pcheckBox_ObtainAuto->setChecked(net.useDhcp == 1);
    ui.m_plineEdit_DevicePort->setText(QString::number(card.devicePort));
    ui.m_plineEdit_Mask->setText(Ipv4Text(card.mask.ipv4));
    ui.m_plineEdit_Gateway->setText(Ipv4Text(net.gateway.ipv4));
    ui.m_plineEdit_MAC->setText(MacText(card.mac));
}

void CNVRConfig::SetDeviceInfo_Network()
{
    Ui::NVRWndConfig& ui = *m_pUi;
    QDR_NETCFG_V30& net = m_NetCfg.working;
    QDR_ETHERNET_V30& card = net.ethernet[0];
    // A type the list does not offer is kept as the NVR reported it.
    const QVariant type = ui.m_pcomboBox_NICType->currentData();
    if (type.isValid())
        card.netInterface = type.toUInt();
    SetIpv4Text(card.address.ipv4, ui.m_plineEdit_IPAddress->text().trimmed());
    // A value of 0xFF is left alone whatever the box says; otherwise the tick is written as 1 or
    // 0.
    if (net.useDhcp != 0xFF)
        net.useDhcp = ui.m_pcheckBox_ObtainAuto->isChecked() ? 1 : 0;
    card.devicePort = static_cast<uint16_t>(ui.m_plineEdit_DevicePort->text().trimmed().toUInt());
    SetIpv4Text(card.mask.ipv4, ui.m_plineEdit_Mask->text().trimmed());
    SetIpv4Text(net.gateway.ipv4, ui.m_plineEdit_Gateway->text().trimmed());
    const Vexmira::tagNetAdvanceParam& advance = m_NetAdvance.working;
    // Changes from the advanced dialog reach the device only through this copy into the network
    // block, so it has to run before SaveDeviceInfo_Network checks and sends that block.
    CopyAddress(net.dns1, advance.struDNS1);
    CopyAddress(net.dns2, advance.struDNS2);
    CopyAddress(net.alarmHost, advance.struAlarmHost);
    net.alarmHostPort = advance.wAlarmHostPort;
}

void CNVRConfig::SaveDeviceInfo_Network()
{
    // The three blocks are sent one after another, each with its own result, so a refused network
    // block does not keep the NTP or DDNS settings from being sent.
    if (m_NetCfg.NeedsSend())
    {
        m_nSaveResult[SAVE_NETWORK] = m_pRemoteConfigApp->SetNetCfg(
            m_lUserID, Vexmira::ServiceBlock(&Vexmira::CRemoteConfigApp::SetNetCfg, m_NetCfg.working));
        if (m_nSaveResult[SAVE_NETWORK] == 0)
        {
            const QDR_NETCFG_V30& now = m_NetCfg.working;
            const QDR_NETCFG_V30& was = m_NetCfg.fetched;
            // Compares only up to the terminator, so differing leftovers behind it do not count as
            // a change: "bob", a zero and "x" equals "bob", a zero and "y".
            const auto text = []<size_t N>(const char(&field)[N])
            { return std::string(field, strnlen(field, N)); };
            const int iType = DeviceType();
            // For these three device types an accepted change of the network block always asks for
            // a reboot; for others only a new device port or changed PPPoE settings do. The flag
            // is only raised here, so a reboot asked for elsewhere stays asked for.
            if (iType == 200 || iType == 201 || iType == 202 ||
                now.ethernet[0].devicePort != was.ethernet[0].devicePort ||
                now.pppoe.enable != was.pppoe.enable ||
                text(now.pppoe.userName) != text(was.pppoe.userName) ||
                text(now.pppoe.password) != text(was.pppoe.password))
                m_bRebootNeeded = true;
            // This has to follow the comparison above, which still needs the fetched copy as it
            // was before the send.
            m_NetCfg.TakeFetched();
        }
    }
    if (m_NTPCfg.NeedsSend())
    {
        m_nSaveResult[SAVE_NTP] = m_pRemoteConfigApp->SetNTPCfg(
            m_lUserID, Vexmira::ServiceBlock(&Vexmira::CRemoteConfigApp::SetNTPCfg, m_NTPCfg.working));
        // Only an accepted block becomes the fetched one; after a failure the old copy stays and
        // the result code tells the dialog.
        if (m_nSaveResult[SAVE_NTP] == 0)
            m_NTPCfg.TakeFetched();
    }
    if (m_DDNSCfg.NeedsSend())
    {
        m_nSaveResult[SAVE_DDNS] = m_pRemoteConfigApp->SetDDNSCfg(
            m_lUserID, Vexmira::ServiceBlock(&Vexmira::CRemoteConfigApp::SetDDNSCfg, m_DDNSCfg.working));
        if (m_nSaveResult[SAVE_DDNS] == 0)
            m_DDNSCfg.TakeFetched();
    }
}

// The dialog edits a byte copy of the working block. Accepting copies it back and cancelling
// leaves the block untouched; nothing goes to the device until SaveDeviceInfo_Network runs.
void CNVRConfig::ShowNTPSettingsDlg()
{
    CNTPSettings dialog(this);
    dialog.SetTitle(tr("NTP Settings"));
    // The record crosses as raw bytes, so a size mismatch would overrun one side; it is caught at
    // compile time.
    static_assert(sizeof(m_NTPCfg.working) == CNTPSettings::RECORD_BYTES);
    std::memcpy(dialog.m_struNTPCfg.data(), &m_NTPCfg.working, sizeof(m_NTPCfg.working));
    dialog.ShowSettings();
    if (dialog.exec() == QDialog::Accepted)
        std::memcpy(&m_NTPCfg.working, dialog.m_struNTPCfg.data(), sizeof(m_NTPCfg.working));
}

void CNVRConfig::ShowDDNSSettingsDlg()
{
    CDDNSSettings dialog(this);
    dialog.SetTitle(tr("DDNS Settings"));
    // The device type and the record must both be in place before ShowSettings is called.
    dialog.m_wDeviceType = static_cast<uint16_t>(DeviceType());
    static_assert(sizeof(m_DDNSCfg.working) == CDDNSSettings::RECORD_BYTES);
    std::memcpy(dialog.m_struDDNSCfg.data(), &m_DDNSCfg.working, sizeof(m_DDNSCfg.working));
    dialog.ShowSettings();
    if (dialog.exec() == QDialog::Accepted)
        std::memcpy(&m_DDNSCfg.working, dialog.m_struDDNSCfg.data(), sizeof(m_DDNSCfg.working));
}

// Accepting changes only m_NetAdvance; SetDeviceInfo_Network carries the result into the network
// block later.
void CNVRConfig::ShowAdvanceSettingsDlg()
{
    CNetAdvanceSettings dialog(true, this);
    dialog.SetTitle(tr("Advanced Settings"));
    static_assert(sizeof(m_NetAdvance.working) == CNetAdvanceSettings::RECORD_BYTES);
    std::memcpy(dialog.m_struNetAdvance.data(), &m_NetAdvance.working, sizeof(m_NetAdvance.working));
    dialog.ShowSettings();
    if (dialog.exec() == QDialog::Accepted)
        std::memcpy(&m_NetAdvance.working, dialog.m_struNetAdvance.data(), sizeof(m_NetAdvance.working));
}

bool CNVRConfig::GetDeviceConfig_User()
{
    m_UserCfg.bRead =
        m_pRemoteConfigApp->GetUserCfg(
            m_lUserID, Vexmira::ServiceBlock(&Vexmira::CRemoteConfigApp::GetUserCfg, m_UserCfg.working)) == 0;
    m_UserCfg.TakeFetched();
    // A table that could not be read would wipe every other account when sent.
    if (!m_UserCfg.bRead)
        MarkPageFailed(ROW_USER);
    return true;
}

// Row and entry are separate numbers because free entries get no row: with only entries 0 and 4 in
// use, entry 4 stands in row 1.
void CNVRConfig::ShowUserRow(int iRow, int iEntry, bool bAppended)
{
    CTableView* pView = m_pUi->m_pUserTreeView;
    const QDR_USER_INFO& user = m_UserCfg.working.users[iEntry];
    pView->SetItemText(iRow, 0, LocalToQString(UserName(user).c_str(), false));
    pView->SetItemText(iRow, 1, LevelText(user.userType, iEntry, bAppended));
    pView->SetItemText(iRow, 2, Ipv4Text(user.boundIpv4));
    pView->SetItemText(iRow, 3, MacText(user.boundMac));
}

std::string CNVRConfig::LoginUserName() const
{
    // The pinned pointer holds the NVR while its name is read, and the name is returned as a
    // string of its own, so callers need no pin.
    if (const auto pNVR =
            Vexmira::CSingleton<Vexmira::CNVRMgr>::GetInstance()->GetNVRByUserID(m_lUserID).TryPin())
        return std::string(pNVR->GetInfo()->UserName);
    return std::string(); // the NVR went meanwhile
}

void CNVRConfig::ShowDeviceInfo_User()
{
    Ui::NVRWndConfig& ui = *m_pUi;
    // Without a table that was read there are no rows, and the view mode keeps its earlier value.
    if (!m_UserCfg.bRead)
        return;
    const auto pNVR =
        Vexmira::CSingleton<Vexmira::CNVRMgr>::GetInstance()->GetNVRByUserID(m_lUserID).TryPin();
    if (!pNVR)
        return;
    std::string strLogin = pNVR->GetInfo()->UserName;
    // A name in the table holds at most the field's bytes, so the login name is cut to the same
    // length. With a field of 32 bytes, a login of 40 would otherwise match no entry.
    strLogin = strLogin.substr(0, sizeof(QDR_USER_INFO::name));
    const QDR_USER_CFG& users = m_UserCfg.working;
    for (int i = 0; i < USER_ENTRIES; ++i)
    {
        if (IsFree(users.users[i]) || UserName(users.users[i]) != strLogin)
            continue;
        const uint8_t byLevel = users.users[i].userType;
        // Guests, operators and accounts without a level get only their own row, with adding and
        // removing switched off. Entry 0 without a level is the exception, being the administrator
        // as in LevelText: no level at entry 0 gives the full list, at entry 3 the single row.
        if (byLevel == TYPE_GUEST || byLevel == TYPE_OPERATOR || (byLevel == TYPE_NONE && i != 0))
        {
            m_bManageAllUsers = false;
            // In this view the entry is remembered by index, and CurrentUserEntry returns it
            // without looking up a name.
            m_iOwnUserIndex = i;
            ui.m_pUserAddBtn->setEnabled(false);
            ui.m_pUserRemoveBtn->setEnabled(false);
            ShowUserRow(ui.m_pUserTreeView->AppendRow(), i, false);
            return;
        }
        // The first entry with the login name decides; a later duplicate with a lower level is not
        // looked at.
        break;
    }
    m_bManageAllUsers = true;
    for (int i = 0; i < USER_ENTRIES; ++i)
    {
        if (!IsFree(users.users[i]))
            ShowUserRow(ui.m_pUserTreeView->AppendRow(), i, false);
    }
    // No account has been picked yet; OnSelectionChanged switches these buttons on as the
    // selection calls for it.
    ui.m_pUserModifyBtn->setEnabled(false);
    ui.m_pUserRemoveBtn->setEnabled(false);
}

// Adding, modifying and deleting write straight into the working table, so there is nothing left
// to collect from the widgets.
void CNVRConfig::SetDeviceInfo_User() {}

void CNVRConfig::SaveDeviceInfo_User()
{
    if (!m_UserCfg.NeedsSend())
        return;
    m_nSaveResult[SAVE_USER] = m_pRemoteConfigApp->SetUserCfg(
        m_lUserID, Vexmira::ServiceBlock(&Vexmira::CRemoteConfigApp::SetUserCfg, m_UserCfg.working));
    if (m_nSaveResult[SAVE_USER] != 0)
        return;
    // Runs before TakeFetched, while the fetched table still holds the old bindings. An account
    // bound to a different IP or MAC address needs a reboot; entries now free are skipped, so
    // deleting an account alone does not ask for one.
    for (int i = 0; i < USER_ENTRIES; ++i)
    {
        const QDR_USER_INFO& now = m_UserCfg.working.users[i];
        const QDR_USER_INFO& was = m_UserCfg.fetched.users[i];
        if (IsFree(now))
            continue;
        // The whole fields are compared, so bytes behind the address text's terminator count as a
        // difference too.
        if (std::memcmp(now.boundIpv4, was.boundIpv4, sizeof(now.boundIpv4)) != 0 ||
            std::memcmp(now.boundMac, was.boundMac, sizeof(now.boundMac)) != 0)
        {
            m_bRebootNeeded = true;
            break;
        }
    }
    m_UserCfg.TakeFetched();
}

// The inputs every opening of the remote-user dialog gives it.
void CNVRConfig::PrepareRemoteUser(CRemoteUser& dialog, int iMode) const
{
    dialog.SetTitle(tr("User Parameters"));
    // AddRemoteUser passes 0; ModifyRemoteUser passes 1 to 3, depending on whose account is edited
    // and by whom.
    dialog.m_iMode = iMode;
    dialog.m_struUserCfg = m_UserCfg.working;
    dialog.m_wDevType = static_cast<uint16_t>(DeviceType());
    dialog.m_byChanNum = static_cast<uint8_t>(AnalogChannelCount());
    dialog.m_struIPParaCfgV40 = IPChannelBlock();
    dialog.m_bIPParaCfgV40 = true;
}

void CNVRConfig::AddRemoteUser()
{
    QDR_USER_CFG& users = m_UserCfg.working;
    const auto [iFree, iCount] = CountUserSlots(users);
    // A negative index means that no entry is free, and the user is told before any dialog opens.
    if (iFree < 0)
    {
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
            QCoreApplication::translate("QObject", "User number already achieved maximum."), this, false);
        return;
    }
    CRemoteUser dialog(this);
    PrepareRemoteUser(dialog, 0);
    // Entry 0 serves as the probe: if it carries a level, the table uses levels and the dialog may
    // offer them.
    dialog.m_bSupportUserType = users.users[0].userType != TYPE_NONE;
    dialog.ShowSettings();
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The account goes into the working table only; SaveDeviceInfo_User sends it.
    users.users[iFree] = dialog.m_struUserInfo;
    CTableView* pView = m_pUi->m_pUserTreeView;
    // The new row goes behind the existing ones: with three accounts, iCount is 3 and one row is
    // appended to make row 3 exist. The row need not match the entry, as the free one may lie in
    // the middle, say entry 1.
    while (pView->RowCount() <= iCount)
        pView->AppendRow();
    ShowUserRow(iCount, iFree, true);
}

// The entry of the current row: the first entry of its name (full view) or the own account.
int CNVRConfig::CurrentUserEntry() const
{
    CTableView* pView = m_pUi->m_pUserTreeView;
    const QModelIndex current = pView->currentIndex();
    // Callers must handle -1, which stands both for no current row and for a name that is not in
    // the table.
    if (!current.isValid())
        return -1;
    if (!m_bManageAllUsers)
        return m_iOwnUserIndex;
    // The row number cannot serve as the entry, since free entries have no row and added accounts
    // stand last, so the name in column 0 is looked up. It is cut to the field's length, as the
    // table's own names are.
    std::string strName = QStringToStdString(pView->GetItemText(current.row(), 0), true);
    strName = strName.substr(0, sizeof(QDR_USER_INFO::name));
    const QDR_USER_CFG& users = m_UserCfg.working;
    for (int i = 0; i < USER_ENTRIES; ++i)
    {
        if (!IsFree(users.users[i]) && UserName(users.users[i]) == strName)
            return i;
    }
    return -1;
}

void CNVRConfig::ModifyRemoteUser()
{
    const int iEntry = CurrentUserEntry();
    if (iEntry < 0)
        return;
    QDR_USER_CFG& users = m_UserCfg.working;
    // Mode 3 is the user's own account in the restricted view. In the full view an administrator's
    // entry gives 2 and any other account 1.
    const int iMode = !m_bManageAllUsers ? 3 : (IsAdministrator(users, iEntry) ? 2 : 1);
    CRemoteUser dialog(this);
    PrepareRemoteUser(dialog, iMode);
    // The entry is handed over before ShowSettings, so the dialog starts from the account's
    // present values.
    dialog.m_struUserInfo = users.users[iEntry];
    dialog.ShowSettings();
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The edited account replaces the same entry, so neither its index nor its row moves.
    users.users[iEntry] = dialog.m_struUserInfo;
    ShowUserRow(m_pUi->m_pUserTreeView->currentIndex().row(), iEntry, false);
}

void CNVRConfig::DeleteRemoteUser()
{
    // The restricted view allows no deletion, even if this is called while the button is off.
    if (!m_bManageAllUsers)
        return;
    const int iEntry = CurrentUserEntry();
    if (iEntry < 0)
        return;
    QDR_USER_CFG& users = m_UserCfg.working;
    // A null text means that the removal is allowed; otherwise the reason is shown and the table
    // stays as it is. The login name is passed so that the check can take the current account into
    // account.
    if (const char* pszRefusal = UserRemovalRefusal(CheckUserRemoval(users, iEntry, LoginUserName())))
    {
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
            QCoreApplication::translate("QObject", pszRefusal), this, false);
        return;
    }
    // Any answer other than 1 leaves the account in place.
    if (ShowQuestionBox(tr("Delete User"), tr("Are you sure you want to delete this user?"), this) != 1)
        return;
    QDR_USER_INFO& user = users.users[iEntry];
    // The entry is emptied where it stands and the others are not moved up, so their indexes stay
    // valid, m_iOwnUserIndex included.
    std::memset(&user, 0, sizeof(user));
    // Seven bytes are the text without its terminator, which the zeroing just before supplies; the
    // two lines must keep their order.
    std::memcpy(user.boundIpv4, "0.0.0.0", 7);
    m_pUi->m_pUserTreeView->RemoveRow(m_pUi->m_pUserTreeView->currentIndex().row());
}

void CNVRConfig::OnDoubleClicked(const QModelIndex&)
{
    // The clicked index is not needed, because ModifyRemoteUser works on the view's current row.
    ModifyRemoteUser();
}

void CNVRConfig::OnSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    Ui::NVRWndConfig& ui = *m_pUi;
    ui.m_pUserModifyBtn->setEnabled(true);
    // In the restricted view an account can be modified but not removed, whatever row is picked.
    if (!m_bManageAllUsers)
    {
        ui.m_pUserRemoveBtn->setEnabled(false);
        return;
    }
    const QModelIndex current = ui.m_pUserTreeView->currentIndex();
    const int iEntry = CurrentUserEntry();
    // The row named "admin" keeps the button off whatever its level; other accounts follow the
    // same check as DeleteRemoteUser. With no current row or no matching entry the button is on,
    // but DeleteRemoteUser then returns without a change.
    ui.m_pUserRemoveBtn->setEnabled(
        !current.isValid() || (ui.m_pUserTreeView->GetItemText(current.row(), 0) != "admin" &&
                               (iEntry < 0 || CheckUserRemoval(m_UserCfg.working, iEntry, LoginUserName()) ==
                                                  UserRemoval::Allowed)));
}
