// The Network and User pages of the NVR configuration dialog: the NVR's own address, port and mask
// with its NTP, DDNS and advanced settings, and the accounts of its user table.
#include "CNVRConfig.h"

#include "ui_NVRWndConfig.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "Pages/Config/CDDNSSettings.h"
#include "Pages/Config/CNTPSettings.h"
#include "Pages/Config/CNetAdvanceSettings.h"
#include "Pages/Config/CRemoteUser.h"
#include "Pages/Config/UserTableLayout.h"
#include "Public/CIntValidator.h"
#include "Public/CRegExpValidator.h"
#include "Public/CWarningDlg.h"
#include "Public/RecordFields.h"
#include "Public/UiUtilities.h"

#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "Public/CSingleton.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>
#include <string>

namespace
{

// The network block.
constexpr size_t NET_IPV4 = 4;
// An address slot takes 144 bytes, so the one at 4 ends at 148. Only its first 16 bytes hold the
// IPv4 text; the code leaves the rest of the slot alone when it writes an address.
constexpr size_t NET_MASK = 148;
constexpr size_t NET_NIC_TYPE = 292;
constexpr size_t NET_PORT = 296;
constexpr size_t NET_MAC = 300;
constexpr size_t NET_ALARM_HOST = 900;
constexpr size_t NET_ALARM_PORT = 1048;
constexpr size_t NET_OBTAIN_AUTO = 1050;
constexpr size_t NET_DNS1 = 1052;
// 1052 + 144 = 1196: the second DNS slot directly follows the first, just as the gateway at 1552
// runs up to the PPPoE fields at 1696.
constexpr size_t NET_DNS2 = 1196;
constexpr size_t NET_GATEWAY = 1552;
constexpr size_t NET_PPPOE = 1696;
constexpr size_t NET_PPPOE_USER = 1700;
constexpr size_t NET_PPPOE_PASSWORD = 1732;
constexpr size_t ADDRESS = 144;
constexpr size_t IPV4_WIDTH = 16;
// The advanced record: DNS 1, DNS 2, alarm host, port.
constexpr size_t ADV_DNS1 = 0;
// The record packs the three address slots without gaps, at 0, 144 and 288, so the two-byte port
// follows at 432.
constexpr size_t ADV_DNS2 = 144;
constexpr size_t ADV_ALARM_HOST = 288;
constexpr size_t ADV_ALARM_PORT = 432;

// The user table.
using namespace UserTableLayout;

// The level text of an entry; bAppended: the row Add appends, which shows "Guest" for no level.
QString LevelText(uint8_t byLevel, int iEntry, bool bAppended = false)
{
    switch (byLevel)
    {
    case 0:
        return CNVRConfig::tr("Guest");
    case 1:
        return CNVRConfig::tr("Operator");
    case LEVEL_ADMINISTRATOR:
        return CNVRConfig::tr("Administrator");
    // An entry without a level counts as administrator only in first place. A row just appended by
    // Add shows "Guest" even there.
    case LEVEL_NONE:
        return iEntry == 0 && !bAppended ? CNVRConfig::tr("Administrator") : CNVRConfig::tr("Guest");
    default:
        return {};
    }
}

// strnlen stops at 16 bytes, so a field without a terminator is read correctly. The offset is not
// checked: the caller has to leave 16 bytes behind it inside the block.
QString Ipv4Text(std::span<const uint8_t> block, size_t nOffset)
{
    const auto* pText = reinterpret_cast<const char*>(block.data() + nOffset);
    return QString::fromLatin1(pText, static_cast<qsizetype>(strnlen(pText, IPV4_WIDTH)));
}

// At most 16 bytes of the text, as strncpy writes them.
void SetIpv4Text(std::span<uint8_t> block, size_t nOffset, const QString& strText)
{
    const QByteArray bytes = strText.toLatin1();
    std::memset(block.data() + nOffset, 0, IPV4_WIDTH);
    std::memcpy(block.data() + nOffset, bytes.constData(), std::min<size_t>(bytes.size(), IPV4_WIDTH));
}

// Takes six raw bytes and writes each as two hex digits, so a byte of 10 appears as 0a. The offset
// is not checked here either.
QString MacText(std::span<const uint8_t> block, size_t nOffset)
{
    return QString::asprintf("%02x:%02x:%02x:%02x:%02x:%02x", block[nOffset], block[nOffset + 1],
                             block[nOffset + 2], block[nOffset + 3], block[nOffset + 4], block[nOffset + 5]);
}

} // namespace

void CNVRConfig::InitialControls_Network()
{
    Ui::NVRWndConfig& ui = *m_pUi;
    ui.m_plineEdit_MAC->setEnabled(false);
    ui.m_plineEdit_DevicePort->setValidator(new CIntValidator(0, 65535, ui.m_plineEdit_DevicePort));
    ui.m_plineEdit_DevicePort->setToolTip(tr("Device port ranges from 2000 to 65535."));
    ui.m_pcomboBox_NICType->setEnabled(false);
    // The position in this list fixes the value stored in the network block: the first entry is
    // type 1, the last type 6. An entry added in the middle would shift the meaning of those
    // behind it. The texts are only marked here and translated when added.
    const char* const apszTypes[] = {QT_TR_NOOP("10M Half-Dup"),        QT_TR_NOOP("10M Full-Dup"),
                                     QT_TR_NOOP("100M Half-Dup"),       QT_TR_NOOP("100M Full-Dup"),
                                     QT_TR_NOOP("10M/100M/1000M Auto"), QT_TR_NOOP("1000M Full-Dup")};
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

// Fetches the network, DDNS and NTP blocks one by one, so a failure of one does not stop the
// others. The result is true even then: a failed read shows in bRead, in the page mark and in the
// disabled buttons. TakeFetched runs after each read, so each block starts out with no change to
// send.
bool CNVRConfig::GetDeviceConfig_Network()
{
    m_NetCfg.bRead = m_pRemoteConfigApp->GetNetCfg(m_lUserID, &m_NetCfg.working) == 0;
    m_NetCfg.TakeFetched();
    m_DDNSCfg.bRead = m_pRemoteConfigApp->GetDDNSCfg(m_lUserID, &m_DDNSCfg.working) == 0;
    m_DDNSCfg.TakeFetched();
    m_NTPCfg.bRead = m_pRemoteConfigApp->GetNTPCfg(m_lUserID, &m_NTPCfg.working) == 0;
    m_NTPCfg.TakeFetched();
    // The advanced settings are no block of their own on the NVR. They are gathered here from the
    // network block so that their dialog can edit them as one record, and SetDeviceInfo_Network
    // puts them back into the same places.
    const std::span<const uint8_t> net = m_NetCfg.Working();
    const std::span<uint8_t> advance = m_NetAdvance.Working();
    std::memcpy(advance.data() + ADV_DNS1, net.data() + NET_DNS1, ADDRESS);
    std::memcpy(advance.data() + ADV_DNS2, net.data() + NET_DNS2, ADDRESS);
    std::memcpy(advance.data() + ADV_ALARM_HOST, net.data() + NET_ALARM_HOST, ADDRESS);
    WriteRecordField(advance, ADV_ALARM_PORT, 2, ReadU16(net, NET_ALARM_PORT));
    m_NetAdvance.TakeFetched();
    // The page's own fields need the network block; NTP and DDNS keep their buttons off when unread.
    if (!m_NetCfg.bRead)
        MarkPageFailed(ROW_NETWORK);
    m_pUi->pNTPBtn->setEnabled(m_NetCfg.bRead && m_NTPCfg.bRead);
    m_pUi->pDDNSBtn->setEnabled(m_NetCfg.bRead && m_DDNSCfg.bRead);
    return true;
}

void CNVRConfig::ShowDeviceInfo_Network()
{
    Ui::NVRWndConfig& ui = *m_pUi;
    const std::span<const uint8_t> net = m_NetCfg.Working();
    // A type outside the list gives index -1 and an empty selection. SetDeviceInfo_Network then
    // finds no valid data and leaves the type as it is.
    ui.m_pcomboBox_NICType->setCurrentIndex(ui.m_pcomboBox_NICType->findData(ReadU32(net, NET_NIC_TYPE)));
    ui.m_plineEdit_IPAddress->setText(Ipv4Text(net, NET_IPV4));
    ui.m_pcheckBox_ObtainAuto->setChecked(net[NET_OBTAIN_AUTO] == 1);
    ui.m_plineEdit_DevicePort->setText(QString::number(ReadU16(net, NET_PORT)));
    ui.m_plineEdit_Mask->setText(Ipv4Text(net, NET_MASK));
    ui.m_plineEdit_Gateway->setText(Ipv4Text(net, NET_GATEWAY));
    ui.m_plineEdit_MAC->setText(MacText(net, NET_MAC));
}

// Moves the fields of the page and the advanced record into the working network block;
// SaveDeviceInfo_Network then decides whether there is anything to send. It has to run first, or
// edits made in the advanced dialog would stay behind in m_NetAdvance.
void CNVRConfig::SetDeviceInfo_Network()
{
    Ui::NVRWndConfig& ui = *m_pUi;
    const std::span<uint8_t> net = m_NetCfg.Working();
    // A type the list does not offer is kept as the NVR reported it.
    const QVariant type = ui.m_pcomboBox_NICType->currentData();
    if (type.isValid())
        WriteRecordField(net, NET_NIC_TYPE, 4, type.toUInt());
    SetIpv4Text(net, NET_IPV4, ui.m_plineEdit_IPAddress->text().trimmed());
    // A value of 0xFF is kept as it came. The box shows it unchecked, as it does for everything
    // but 1, so without this test a mere save would turn it into 0.
    if (net[NET_OBTAIN_AUTO] != 0xFF)
        net[NET_OBTAIN_AUTO] = ui.m_pcheckBox_ObtainAuto->isChecked() ? 1 : 0;
    WriteRecordField(net, NET_PORT, 2,
                     static_cast<uint16_t>(ui.m_plineEdit_DevicePort->text().trimmed().toUInt()));
    SetIpv4Text(net, NET_MASK, ui.m_plineEdit_Mask->text().trimmed());
    SetIpv4Text(net, NET_GATEWAY, ui.m_plineEdit_Gateway->text().trimmed());
    const std::span<const uint8_t> advance = m_NetAdvance.Working();
    std::memcpy(net.data() + NET_DNS1, advance.data() + ADV_DNS1, ADDRESS);
    std::memcpy(net.data() + NET_DNS2, advance.data() + ADV_DNS2, ADDRESS);
    std::memcpy(net.data() + NET_ALARM_HOST, advance.data() + ADV_ALARM_HOST, ADDRESS);
    WriteRecordField(net, NET_ALARM_PORT, 2, ReadU16(advance, ADV_ALARM_PORT));
}

// Sends the three blocks independently, each only when changed and each with its own result. A
// block the NVR refused keeps its old reference and remains to be sent, while the others are
// settled.
void CNVRConfig::SaveDeviceInfo_Network()
{
    if (m_NetCfg.NeedsSend())
    {
        m_nSaveResult[SAVE_NETWORK] = m_pRemoteConfigApp->SetNetCfg(m_lUserID, &m_NetCfg.working);
        if (m_nSaveResult[SAVE_NETWORK] == 0)
        {
            // The old and new values must be compared before TakeFetched below, which makes the
            // two copies equal and would hide each change.
            const std::span<const uint8_t> now = m_NetCfg.Working();
            const std::span<const uint8_t> was = m_NetCfg.Fetched();
            // Compares texts only up to their terminator, so different leftover bytes behind the
            // zero do not count as a change.
            const auto text = [](std::span<const uint8_t> block, size_t nOffset, size_t nWidth)
            {
                const auto* p = reinterpret_cast<const char*>(block.data() + nOffset);
                return std::string(p, strnlen(p, nWidth));
            };
            const int iType = DeviceType();
            // Device types 200 to 202 need a reboot after any accepted network change. For the
            // others it takes a new port, PPPoE setting, PPPoE user or PPPoE password; a new
            // address or mask alone does not set the flag. The flag is only raised here, never
            // cleared.
            if (iType == 200 || iType == 201 || iType == 202 ||
                ReadU16(now, NET_PORT) != ReadU16(was, NET_PORT) ||
                ReadU32(now, NET_PPPOE) != ReadU32(was, NET_PPPOE) ||
                text(now, NET_PPPOE_USER, 32) != text(was, NET_PPPOE_USER, 32) ||
                text(now, NET_PPPOE_PASSWORD, 16) != text(was, NET_PPPOE_PASSWORD, 16))
                m_bRebootNeeded = true;
            m_NetCfg.TakeFetched();
        }
    }
    if (m_NTPCfg.NeedsSend())
    {
        m_nSaveResult[SAVE_NTP] = m_pRemoteConfigApp->SetNTPCfg(m_lUserID, &m_NTPCfg.working);
        if (m_nSaveResult[SAVE_NTP] == 0)
            m_NTPCfg.TakeFetched();
    }
    if (m_DDNSCfg.NeedsSend())
    {
        m_nSaveResult[SAVE_DDNS] = m_pRemoteConfigApp->SetDDNSCfg(m_lUserID, &m_DDNSCfg.working);
        if (m_nSaveResult[SAVE_DDNS] == 0)
            m_DDNSCfg.TakeFetched();
    }
}

// The dialog works on its own copy of the record, so Cancel leaves the page's data untouched. OK
// changes the working copy only; the NVR hears of it when SaveDeviceInfo_Network runs.
void CNVRConfig::ShowNTPSettingsDlg()
{
    CNTPSettings dialog(this);
    dialog.SetTitle(tr("NTP Settings"));
    std::memcpy(dialog.m_struNTPCfg.data(), m_NTPCfg.working.data(), CNTPSettings::RECORD_BYTES);
    dialog.ShowSettings();
    if (dialog.exec() == QDialog::Accepted)
        std::memcpy(m_NTPCfg.working.data(), dialog.m_struNTPCfg.data(), CNTPSettings::RECORD_BYTES);
}

void CNVRConfig::ShowDDNSSettingsDlg()
{
    CDDNSSettings dialog(this);
    dialog.SetTitle(tr("DDNS Settings"));
    // The device type is set before ShowSettings() so that the dialog has it when it fills its
    // controls.
    dialog.m_wDeviceType = static_cast<uint16_t>(DeviceType());
    std::memcpy(dialog.m_struDDNSCfg.data(), m_DDNSCfg.working.data(), CDDNSSettings::RECORD_BYTES);
    dialog.ShowSettings();
    if (dialog.exec() == QDialog::Accepted)
        std::memcpy(m_DDNSCfg.working.data(), dialog.m_struDDNSCfg.data(), CDDNSSettings::RECORD_BYTES);
}

void CNVRConfig::ShowAdvanceSettingsDlg()
{
    CNetAdvanceSettings dialog(true, this);
    dialog.SetTitle(tr("Advanced Settings"));
    std::memcpy(dialog.m_struNetAdvance.data(), m_NetAdvance.working.data(),
                CNetAdvanceSettings::RECORD_BYTES);
    dialog.ShowSettings();
    // Accepted values go into m_NetAdvance and not yet into the network block, which
    // SetDeviceInfo_Network updates.
    if (dialog.exec() == QDialog::Accepted)
        std::memcpy(m_NetAdvance.working.data(), dialog.m_struNetAdvance.data(),
                    CNetAdvanceSettings::RECORD_BYTES);
}

bool CNVRConfig::GetDeviceConfig_User()
{
    m_UserCfg.bRead = m_pRemoteConfigApp->GetUserCfg(m_lUserID, &m_UserCfg.working) == 0;
    m_UserCfg.TakeFetched();
    // A table that could not be read would wipe every other account when sent.
    if (!m_UserCfg.bRead)
        MarkPageFailed(ROW_USER);
    return true;
}

// Row and entry are separate numbers because free entries get no row: with entries 0 and 2 in use,
// entry 2 stands in row 1. The row must already exist.
void CNVRConfig::ShowUserRow(int iRow, int iEntry, bool bAppended)
{
    CTableView* pView = m_pUi->m_pUserTreeView;
    const std::span<const uint8_t> users = m_UserCfg.Working();
    const size_t nAt = UserAt(iEntry);
    pView->SetItemText(iRow, 0, LocalToQString(UserName(users, iEntry).c_str(), false));
    pView->SetItemText(iRow, 1, LevelText(users[nAt + USER_LEVEL], iEntry, bAppended));
    pView->SetItemText(iRow, 2, Ipv4Text(users, nAt + USER_IPV4));
    pView->SetItemText(iRow, 3, MacText(users, nAt + USER_MAC));
}

// Gives an empty name when the NVR is no longer known. The handle can also go stale between the
// IsEmpty() test and the access behind it; the exception raised then is turned into the same empty
// result.
std::string CNVRConfig::LoginUserName() const
{
    try
    {
        const Vexmira::CHandle<Vexmira::CNVR> hNVR =
            Vexmira::CSingleton<Vexmira::CNVRMgr>::GetInstance()->GetNVRByUserID(m_lUserID);
        return hNVR.IsEmpty() ? std::string() : std::string(hNVR->GetInfo()->UserName);
    }
    catch (const Vexmira::CHandleException&)
    {
        return std::string(); // the NVR went meanwhile
    }
}

// Looks up the account this session logged in with and picks one of two views by its level: a
// guest or operator sees just the own account and may not add or remove, an administrator sees the
// whole table. The choice is kept in m_bManageAllUsers and m_iOwnUserIndex, on which the other
// user methods rely.
void CNVRConfig::ShowDeviceInfo_User()
{
    Ui::NVRWndConfig& ui = *m_pUi;
    if (!m_UserCfg.bRead)
        return;
    std::string strLogin;
    try
    {
        const Vexmira::CHandle<Vexmira::CNVR> hNVR =
            Vexmira::CSingleton<Vexmira::CNVRMgr>::GetInstance()->GetNVRByUserID(m_lUserID);
        if (hNVR.IsEmpty())
            return;
        strLogin = hNVR->GetInfo()->UserName;
    }
    catch (const Vexmira::CHandleException&)
    {
        return;
    }
    // The table holds at most USER_NAME_WIDTH bytes of a name, so a longer login name has to be
    // cut the same way or it would match no entry.
    strLogin = strLogin.substr(0, USER_NAME_WIDTH);
    const std::span<const uint8_t> users = m_UserCfg.Working();
    for (int i = 0; i < USER_ENTRIES; ++i)
    {
        // An entry whose first name byte is zero is free. The test comes first, so a free entry is
        // not taken for an account with an empty name.
        if (users[UserAt(i)] == 0 || UserName(users, i) != strLogin)
            continue;
        const uint8_t byLevel = users[UserAt(i) + USER_LEVEL];
        // An account without a level is restricted too, except in entry 0, which LevelText
        // likewise shows as the administrator.
        if (byLevel == 0 || byLevel == 1 || (byLevel == LEVEL_NONE && i != 0))
        {
            m_bManageAllUsers = false;
            m_iOwnUserIndex = i;
            ui.m_pUserAddBtn->setEnabled(false);
            ui.m_pUserRemoveBtn->setEnabled(false);
            ShowUserRow(ui.m_pUserTreeView->AppendRow(), i, false);
            return;
        }
        break;
    }
    m_bManageAllUsers = true;
    for (int i = 0; i < USER_ENTRIES; ++i)
    {
        if (users[UserAt(i)] != 0)
            ShowUserRow(ui.m_pUserTreeView->AppendRow(), i, false);
    }
    // No row is selected yet, so there is nothing to modify or remove; OnSelectionChanged sets
    // both buttons once there is.
    ui.m_pUserModifyBtn->setEnabled(false);
    ui.m_pUserRemoveBtn->setEnabled(false);
}

void CNVRConfig::SetDeviceInfo_User() {}

// Sends the table as a whole and only when it changed. A refused table keeps its old reference, so
// the change is still there for the next save.
void CNVRConfig::SaveDeviceInfo_User()
{
    if (!m_UserCfg.NeedsSend())
        return;
    m_nSaveResult[SAVE_USER] = m_pRemoteConfigApp->SetUserCfg(m_lUserID, &m_UserCfg.working);
    if (m_nSaveResult[SAVE_USER] != 0)
        return;
    const std::span<const uint8_t> now = m_UserCfg.Working();
    const std::span<const uint8_t> was = m_UserCfg.Fetched();
    for (int i = 0; i < USER_ENTRIES; ++i)
    {
        const size_t nAt = UserAt(i);
        // A deleted account is skipped, so removing one asks for no reboot.
        if (now[nAt] == 0)
            continue;
        // Only a changed IP or physical address of an account asks for a reboot, and one such
        // account settles it. A new name or level does not. The comparison needs the old table,
        // hence TakeFetched after the loop.
        if (std::memcmp(now.data() + nAt + USER_IPV4, was.data() + nAt + USER_IPV4, IPV4_WIDTH) != 0 ||
            std::memcmp(now.data() + nAt + USER_MAC, was.data() + nAt + USER_MAC, 6) != 0)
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
    dialog.m_iMode = iMode;
    // The dialog gets a copy of the whole table. The account being edited travels separately in
    // m_struUserInfo, and just that entry is copied back.
    dialog.m_struUserCfg = m_UserCfg.working;
    dialog.m_wDevType = static_cast<uint16_t>(DeviceType());
    dialog.m_byChanNum = static_cast<uint8_t>(AnalogChannelCount());
    dialog.m_struIPParaCfgV40 = m_IPParaCfg.working;
    dialog.m_bIPParaCfgV40 = true;
}

void CNVRConfig::AddRemoteUser()
{
    const std::span<uint8_t> users = m_UserCfg.Working();
    int iFree = -1;
    int iCount = 0;
    // One pass finds the first free entry and counts the used ones. With entries 0, 1 and 3 in
    // use, iFree becomes 2 and iCount 3.
    for (int i = 0; i < USER_ENTRIES; ++i)
    {
        if (users[UserAt(i)] != 0)
            ++iCount;
        else if (iFree < 0)
            iFree = i;
    }
    if (iFree < 0)
    {
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
            QCoreApplication::translate("QObject", "User number already achieved maximum."), this, false);
        return;
    }
    CRemoteUser dialog(this);
    PrepareRemoteUser(dialog, 0);
    // Entry 0 tells whether this NVR's table uses levels at all: LEVEL_NONE there turns the user
    // type off in the dialog.
    dialog.m_bSupportUserType = users[UserAt(0) + USER_LEVEL] != LEVEL_NONE;
    dialog.ShowSettings();
    if (dialog.exec() != QDialog::Accepted)
        return;
    std::memcpy(users.data() + UserAt(iFree), dialog.m_struUserInfo.data(), USER_ENTRY);
    CTableView* pView = m_pUi->m_pUserTreeView;
    // The new account goes to the end of the list even when its entry lies in a gap. In the
    // example above it is stored in entry 2 but shown in row 3, since rows 0 to 2 are taken.
    while (pView->RowCount() <= iCount)
        pView->AppendRow();
    ShowUserRow(iCount, iFree, true);
}

// The entry of the current row: the first entry of its name (full view) or the own account.
int CNVRConfig::CurrentUserEntry() const
{
    CTableView* pView = m_pUi->m_pUserTreeView;
    const QModelIndex current = pView->currentIndex();
    if (!current.isValid())
        return -1;
    // The restricted view has a single row, so its entry is already known and needs no search by
    // name.
    if (!m_bManageAllUsers)
        return m_iOwnUserIndex;
    // Rows do not tell their entry, because free entries are left out and an added account may
    // stand out of order. The name in the first column is therefore looked up in the table; -1
    // means that it is not there.
    std::string strName = QStringToStdString(pView->GetItemText(current.row(), 0), true);
    strName = strName.substr(0, USER_NAME_WIDTH);
    const std::span<const uint8_t> users = m_UserCfg.Working();
    for (int i = 0; i < USER_ENTRIES; ++i)
    {
        if (users[UserAt(i)] != 0 && UserName(users, i) == strName)
            return i;
    }
    return -1;
}

// Hands the dialog a copy of the entry and writes it back only on OK. The row is redrawn from the
// table afterwards, so it shows what will be sent.
void CNVRConfig::ModifyRemoteUser()
{
    const int iEntry = CurrentUserEntry();
    if (iEntry < 0)
        return;
    const std::span<uint8_t> users = m_UserCfg.Working();
    // Mode 3 is the own account in the restricted view, 2 an administrator's entry and 1 any other
    // account; AddRemoteUser uses 0.
    const int iMode = !m_bManageAllUsers ? 3 : (IsAdministrator(users, iEntry) ? 2 : 1);
    CRemoteUser dialog(this);
    PrepareRemoteUser(dialog, iMode);
    std::memcpy(dialog.m_struUserInfo.data(), users.data() + UserAt(iEntry), USER_ENTRY);
    dialog.ShowSettings();
    if (dialog.exec() != QDialog::Accepted)
        return;
    std::memcpy(users.data() + UserAt(iEntry), dialog.m_struUserInfo.data(), USER_ENTRY);
    ShowUserRow(m_pUi->m_pUserTreeView->currentIndex().row(), iEntry, false);
}

// Works only in the full view. The removal rules are checked before the question, so the user is
// not asked to confirm something that would then be refused. The change stays in the working table
// until the page is saved.
void CNVRConfig::DeleteRemoteUser()
{
    if (!m_bManageAllUsers)
        return;
    const int iEntry = CurrentUserEntry();
    if (iEntry < 0)
        return;
    const std::span<uint8_t> users = m_UserCfg.Working();
    if (const char* pszRefusal = UserRemovalRefusal(CheckUserRemoval(users, iEntry, LoginUserName())))
    {
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
            QCoreApplication::translate("QObject", pszRefusal), this, false);
        return;
    }
    if (ShowQuestionBox(tr("Delete User"), tr("Are you sure you want to delete this user?"), this) != 1)
        return;
    // Clearing the entry zeroes its first name byte, which marks it free for AddRemoteUser; the
    // other entries keep their places. The address text written next does not make it used again.
    std::memset(users.data() + UserAt(iEntry), 0, USER_ENTRY);
    SetIpv4Text(users, UserAt(iEntry) + USER_IPV4, "0.0.0.0");
    // The row goes last, because its name was needed to find the entry.
    m_pUi->m_pUserTreeView->RemoveRow(m_pUi->m_pUserTreeView->currentIndex().row());
}

void CNVRConfig::OnDoubleClicked(const QModelIndex&)
{
    ModifyRemoteUser();
}

void CNVRConfig::OnSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    Ui::NVRWndConfig& ui = *m_pUi;
    // A selected account can be modified in either view; in the restricted one ModifyRemoteUser
    // opens it as the own account.
    ui.m_pUserModifyBtn->setEnabled(true);
    if (!m_bManageAllUsers)
    {
        ui.m_pUserRemoveBtn->setEnabled(false);
        return;
    }
    const QModelIndex current = ui.m_pUserTreeView->currentIndex();
    const int iEntry = CurrentUserEntry();
    // Remove is off for the account named admin and for those CheckUserRemoval rejects. It stays
    // on when no entry matches the row, which is harmless to the table: DeleteRemoteUser looks up
    // the entry again and returns on -1.
    ui.m_pUserRemoveBtn->setEnabled(
        !current.isValid() || (ui.m_pUserTreeView->GetItemText(current.row(), 0) != "admin" &&
                               (iEntry < 0 || CheckUserRemoval(m_UserCfg.Working(), iEntry,
                                                               LoginUserName()) == UserRemoval::Allowed)));
}
