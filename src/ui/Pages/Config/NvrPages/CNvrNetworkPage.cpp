/*
 * Reads, shows, checks and writes the NVR's network, NTP and DDNS blocks. Fetching and saving each
 * run in two stages: a job talks to the NVR on copies, and the closure it returns brings the
 * results into the page's members. Show() fills the fields from the network block and Read() puts
 * them back, while the settings dialogs edit working records directly. DNS and alarm host values
 * live both in the network block and in the advanced record, so Read() has to run before
 * NeedsSend() or SaveJob() for advanced edits to count.
 */
#include "CNvrNetworkPage.h"

#include "Pages/Config/NvrPages/NVRWndConfigForm.h"

#include "Pages/Config/Services/CDDNSSettings.h"
#include "Pages/Config/Services/CNTPSettings.h"
#include "Pages/Config/Services/CNetAdvanceSettings.h"
#include "Public/CIntValidator.h"
#include "Public/CRegExpValidator.h"
#include "Public/UiUtilities.h"

#include "InfoMgr/CapabilitySet/CRemoteConfigApp.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

namespace
{

// The advanced record keeps an address as the network block does: the IPv4 text, then the IPv6 text.
static_assert(sizeof(Vexmira::tagNetIPAddress::szIPv4) == sizeof(QDR_IPADDR::ipv4) &&
              sizeof(Vexmira::tagNetIPAddress::szIPv6) == sizeof(QDR_IPADDR::ipv6));

// Copies the whole fields, not just the text up to its terminator, so an address that goes to the
// advanced record and back returns with the same bytes. The size check above makes this valid in
// both directions.
void CopyAddress(Vexmira::tagNetIPAddress& to, const QDR_IPADDR& from)
{
    std::memcpy(to.szIPv4, from.ipv4, sizeof(to.szIPv4));
    std::memcpy(to.szIPv6, from.ipv6, sizeof(to.szIPv6));
}

// The way back, used by Read() to bring the advanced settings into the network block.
void CopyAddress(QDR_IPADDR& to, const Vexmira::tagNetIPAddress& from)
{
    std::memcpy(to.ipv4, from.szIPv4, sizeof(to.ipv4));
    std::memcpy(to.ipv6, from.szIPv6, sizeof(to.ipv6));
}

// At most the field of the text, as strncpy writes it.
template <size_t N> void SetIpv4Text(char (&field)[N], const QString& strText)
{
    const QByteArray bytes = strText.toLatin1();
    std::memset(field, 0, N);
    std::memcpy(field, bytes.constData(), std::min<size_t>(bytes.size(), N));
}

// The length is bounded by the field, because a full field need not end in a zero byte.
template <size_t N> QString Ipv4Text(const char (&field)[N])
{
    return QString::fromLatin1(field, static_cast<qsizetype>(strnlen(field, N)));
}

// Two lower-case hex digits per byte, so a byte of 10 prints as "0a".
QString MacText(const uint8_t (&mac)[6])
{
    return QString::asprintf("%02x:%02x:%02x:%02x:%02x:%02x", mac[0], mac[1], mac[2], mac[3], mac[4], mac[5]);
}

} // namespace

// Called once per form: the adapter types are appended without clearing the list, so a second call
// would list them twice. The validators belong to their line edits and are deleted with them.
void CNvrNetworkPage::InitialControls()
{
    m_ui.m_plineEdit_MAC->setEnabled(false);
    // The validator admits numbers below 2000; that lower limit is enforced by Check().
    m_ui.m_plineEdit_DevicePort->setValidator(new CIntValidator(0, 65535, m_ui.m_plineEdit_DevicePort));
    m_ui.m_plineEdit_DevicePort->setToolTip(
        QCoreApplication::translate("CNVRConfig", "Device port ranges from 2000 to 65535."));
    // The adapter type is shown but cannot be chosen by the operator, like the MAC address.
    m_ui.m_pcomboBox_NICType->setEnabled(false);
    const char* const apszTypes[] = {QT_TRANSLATE_NOOP("CNVRConfig", "10M Half-Dup"),
                                     QT_TRANSLATE_NOOP("CNVRConfig", "10M Full-Dup"),
                                     QT_TRANSLATE_NOOP("CNVRConfig", "100M Half-Dup"),
                                     QT_TRANSLATE_NOOP("CNVRConfig", "100M Full-Dup"),
                                     QT_TRANSLATE_NOOP("CNVRConfig", "10M/100M/1000M Auto"),
                                     QT_TRANSLATE_NOOP("CNVRConfig", "1000M Full-Dup")};
    // The item data, 1 for the first type to 6 for the last, is the value kept in netInterface.
    // Show() and Read() go by this data, so the order of the names matters.
    for (int i = 0; i < 6; ++i)
        m_ui.m_pcomboBox_NICType->addItem(QCoreApplication::translate("CNVRConfig", apszTypes[i]), i + 1);
    for (QLineEdit* pEdit : {m_ui.m_plineEdit_IPAddress, m_ui.m_plineEdit_Mask, m_ui.m_plineEdit_Gateway})
        pEdit->setValidator(new CRegExpValidator(15, pEdit));
}

// Reads the three blocks independently, so a failed one does not keep the others from being read.
// The members change only in the returned closure.
std::function<CConfigPage::FetchApply()> CNvrNetworkPage::FetchJob()
{
    struct Read
    {
        bool bNet = false;
        QDR_NETCFG_V30 net{};
        bool bDDNS = false;
        QDR_DDNSCFG ddns{};
        bool bNTP = false;
        QDR_NTPCFG ntp{};
    };
    // The buffers start as copies of the working blocks, taken before the job runs, so the job
    // itself need not touch the members. The values follow the order of the struct's fields.
    Read start{false, m_NetCfg.working, false, m_DDNSCfg.working, false, m_NTPCfg.working};
    return [this, iUserID = m_host.userID(), start]() mutable -> FetchApply
    {
        using App = Vexmira::CRemoteConfigApp;
        const App app;
        // Shared, so the results outlive the job and the closure carries a pointer rather than
        // three blocks.
        auto read = std::make_shared<Read>(start);
        read->bNet = app.GetNetCfg(iUserID, Vexmira::ServiceBlock(&App::GetNetCfg, read->net)) == 0;
        read->bDDNS = app.GetDDNSCfg(iUserID, Vexmira::ServiceBlock(&App::GetDDNSCfg, read->ddns)) == 0;
        read->bNTP = app.GetNTPCfg(iUserID, Vexmira::ServiceBlock(&App::GetNTPCfg, read->ntp)) == 0;
        return [this, read]
        {
            m_NetCfg.working = read->net;
            // Set from this read in both directions: a block that was read earlier and fails now
            // counts as unread again.
            m_NetCfg.bRead = read->bNet;
            m_NetCfg.TakeFetched();
            m_DDNSCfg.working = read->ddns;
            m_DDNSCfg.bRead = read->bDDNS;
            m_DDNSCfg.TakeFetched();
            m_NTPCfg.working = read->ntp;
            m_NTPCfg.bRead = read->bNTP;
            m_NTPCfg.TakeFetched();
            // The advanced record is not read from the NVR. It is rebuilt from the network block
            // just stored, so this has to follow the assignments above.
            const QDR_NETCFG_V30& net = m_NetCfg.working;
            Vexmira::tagNetAdvanceParam& advance = m_NetAdvance.working;
            CopyAddress(advance.struDNS1, net.dns1);
            CopyAddress(advance.struDNS2, net.dns2);
            CopyAddress(advance.struAlarmHost, net.alarmHost);
            advance.wAlarmHostPort = net.alarmHostPort;
            m_NetAdvance.TakeFetched();
            // The page's own fields need the network block; NTP and DDNS keep their buttons off when unread.
            if (!m_NetCfg.bRead)
                ReadFailed();
            // Both buttons also depend on the network block: an NTP block that was read stays out
            // of reach when the network block was not.
            m_ui.pNTPBtn->setEnabled(m_NetCfg.bRead && m_NTPCfg.bRead);
            m_ui.pDDNSBtn->setEnabled(m_NetCfg.bRead && m_DDNSCfg.bRead);
        };
    };
}

void CNvrNetworkPage::Show()
{
    const QDR_NETCFG_V30& net = m_NetCfg.working;
    const QDR_ETHERNET_V30& card = net.ethernet[0];
    // findData() gives -1 for a type outside 1 to 6, which leaves the box without a selection.
    // Read() then finds no valid data and keeps the reported value.
    m_ui.m_pcomboBox_NICType->setCurrentIndex(
        m_ui.m_pcomboBox_NICType->findData(uint32_t{card.netInterface}));
    m_ui.m_plineEdit_IPAddress->setText(Ipv4Text(card.address.ipv4));
    // Only 1 ticks the box. The value 0xFF shows as unticked, and Read() leaves it alone.
    m_ui.m_pcheckBox_ObtainAuto->setChecked(net.useDhcp == 1);
    m_ui.m_plineEdit_DevicePort->setText(QString::number(card.devicePort));
    m_ui.m_plineEdit_Mask->setText(Ipv4Text(card.mask.ipv4));
    m_ui.m_plineEdit_Gateway->setText(Ipv4Text(net.gateway.ipv4));
    m_ui.m_plineEdit_MAC->setText(MacText(card.mac));
}

// Writes the fields into the working block without checking them; Check() looks at the fields
// themselves and must pass before a save.
void CNvrNetworkPage::Read()
{
    QDR_NETCFG_V30& net = m_NetCfg.working;
    QDR_ETHERNET_V30& card = net.ethernet[0];
    // A type the list does not offer is kept as the NVR reported it.
    const QVariant type = m_ui.m_pcomboBox_NICType->currentData();
    if (type.isValid())
        card.netInterface = type.toUInt();
    SetIpv4Text(card.address.ipv4, m_ui.m_plineEdit_IPAddress->text().trimmed());
    // 0xFF is kept as reported rather than replaced by the state of the check box.
    if (net.useDhcp != 0xFF)
        net.useDhcp = m_ui.m_pcheckBox_ObtainAuto->isChecked() ? 1 : 0;
    // Text that is not a number gives 0, which Check() refuses as below 2000.
    card.devicePort = static_cast<uint16_t>(m_ui.m_plineEdit_DevicePort->text().trimmed().toUInt());
    SetIpv4Text(card.mask.ipv4, m_ui.m_plineEdit_Mask->text().trimmed());
    SetIpv4Text(net.gateway.ipv4, m_ui.m_plineEdit_Gateway->text().trimmed());
    // This is how edits of the advanced dialog reach the NVR: the record has no write of its own
    // and travels in the network block.
    const Vexmira::tagNetAdvanceParam& advance = m_NetAdvance.working;
    CopyAddress(net.dns1, advance.struDNS1);
    CopyAddress(net.dns2, advance.struDNS2);
    CopyAddress(net.alarmHost, advance.struAlarmHost);
    net.alarmHostPort = advance.wAlarmHostPort;
}

// Decides now which blocks go out and copies them, so the job does not read the members while it
// runs. Returns an empty function when no block differs; the caller has to test for that before
// calling it.
std::function<CConfigPage::FetchApply()> CNvrNetworkPage::SaveJob()
{
    const bool bNet = m_NetCfg.NeedsSend();
    const bool bNTP = m_NTPCfg.NeedsSend();
    const bool bDDNS = m_DDNSCfg.NeedsSend();
    if (!bNet && !bNTP && !bDDNS)
        return {};
    struct Sent
    {
        QDR_NETCFG_V30 net{};
        QDR_NTPCFG ntp{};
        QDR_DDNSCFG ddns{};
        int iNet = 0;
        int iNTP = 0;
        int iDDNS = 0;
    };
    auto pSent = std::make_shared<Sent>();
    pSent->net = m_NetCfg.working;
    pSent->ntp = m_NTPCfg.working;
    pSent->ddns = m_DDNSCfg.working;
    return [this, iUserID = m_host.userID(), bNet, bNTP, bDDNS, pSent]() -> FetchApply
    {
        using App = Vexmira::CRemoteConfigApp;
        const App app;
        Sent& sent = *pSent;
        // Each write keeps its own result, so a refused block does not stop the ones after it.
        if (bNet)
            sent.iNet = app.SetNetCfg(iUserID, Vexmira::ServiceBlock(&App::SetNetCfg, sent.net));
        if (bNTP)
            sent.iNTP = app.SetNTPCfg(iUserID, Vexmira::ServiceBlock(&App::SetNTPCfg, sent.ntp));
        if (bDDNS)
            sent.iDDNS = app.SetDDNSCfg(iUserID, Vexmira::ServiceBlock(&App::SetDDNSCfg, sent.ddns));
        return [this, bNet, bNTP, bDDNS, pSent]
        {
            const Sent& sent = *pSent;
            if (bNet)
            {
                m_iRetNetwork = sent.iNet;
                if (m_iRetNetwork == 0)
                {
                    const QDR_NETCFG_V30& now = sent.net;
                    const QDR_NETCFG_V30& was = m_NetCfg.fetched;
                    // Compares the text up to the first zero byte, so differing bytes behind the
                    // terminator do not count as a change. The length is bounded for fields that
                    // are filled completely.
                    const auto text = []<size_t N>(const char(&field)[N])
                    { return std::string(field, strnlen(field, N)); };
                    const int iType = m_host.deviceType();
                    // For these three types any accepted network write asks for a reboot; for the
                    // others only a changed port or PPPoE switch, name or password does. A new IP
                    // address alone does not. The flag is only raised here; the dialog's save
                    // report clears it.
                    if (iType == 200 || iType == 201 || iType == 202 ||
                        now.ethernet[0].devicePort != was.ethernet[0].devicePort ||
                        now.pppoe.enable != was.pppoe.enable ||
                        text(now.pppoe.userName) != text(was.pppoe.userName) ||
                        text(now.pppoe.password) != text(was.pppoe.password))
                        *m_host.pRebootNeeded = true;
                    // Must follow the comparison above, which needs the old values. It runs only
                    // after an accepted write, so a refused block keeps its old fetched state to
                    // be compared with.
                    m_NetCfg.fetched = now;
                }
            }
            if (bNTP)
            {
                m_iRetNTP = sent.iNTP;
                // As with the network block, the fetched copy moves on only when the NVR took the
                // write.
                if (m_iRetNTP == 0)
                    m_NTPCfg.fetched = sent.ntp;
            }
            if (bDDNS)
            {
                m_iRetDDNS = sent.iDDNS;
                if (m_iRetDDNS == 0)
                    m_DDNSCfg.fetched = sent.ddns;
            }
        };
    };
}

// Stops at the first field that is wrong and returns what the callback returns, so the operator
// sees one message at a time. The checks do not depend on the automatic address box.
bool CNvrNetworkPage::Check(const Failure& fail) const
{
    const QString strIP = m_ui.m_plineEdit_IPAddress->text().trimmed();
    if (strIP.isEmpty())
        return fail(m_ui.m_plineEdit_IPAddress,
                    QCoreApplication::translate("CNVRConfig", "IP Address cannot be empty."));
    if (!IsValidHostIPv4(strIP))
        return fail(m_ui.m_plineEdit_IPAddress,
                    QCoreApplication::translate("CNVRConfig", "IP Address is not correct."));
    // Parsed from the text as a 64-bit number, not taken from the stored 16-bit port: 70000 would
    // be stored as 4464 and pass. Text that is not a number gives 0 and is refused.
    const qint64 iPort = m_ui.m_plineEdit_DevicePort->text().trimmed().toLongLong();
    if (iPort < 2000 || iPort > 65535)
        return fail(m_ui.m_plineEdit_DevicePort,
                    QCoreApplication::translate("CNVRConfig", "Device Port range is 2000-65535."));
    const QString strMask = m_ui.m_plineEdit_Mask->text().trimmed();
    if (strMask != "0.0.0.0")
    {
        if (strMask.isEmpty())
            return fail(m_ui.m_plineEdit_Mask,
                        QCoreApplication::translate("CNVRConfig", "Subnet mask address cannot be empty."));
        if (!IsValidSubnetMask(strMask))
            return fail(m_ui.m_plineEdit_Mask,
                        QCoreApplication::translate("CNVRConfig", "Subnet mask address is not correct."));
    }
    const QString strGateway = m_ui.m_plineEdit_Gateway->text().trimmed();
    if (strGateway != "0.0.0.0")
    {
        if (strGateway.isEmpty())
            return fail(m_ui.m_plineEdit_Gateway,
                        QCoreApplication::translate("CNVRConfig", "Default gateway cannot be empty."));
        if (!IsValidHostIPv4(strGateway))
            return fail(m_ui.m_plineEdit_Gateway,
                        QCoreApplication::translate("CNVRConfig", "Default Gateway is not correct."));
    }
    return true;
}

// The advanced record is not asked: its edits show up here only once Read() has copied them into
// the network block.
bool CNvrNetworkPage::NeedsSend() const
{
    return m_NetCfg.NeedsSend() || m_NTPCfg.NeedsSend() || m_DDNSCfg.NeedsSend();
}

void CNvrNetworkPage::Clear()
{
    m_NetCfg = {};
    m_DDNSCfg = {};
    m_NTPCfg = {};
    // The advanced settings' defaults (the record's own): no addresses, alarm host port 7200.
    m_NetAdvance.Clear();
    // Zero is the result of an accepted write, so no earlier failure remains.
    m_iRetNetwork = 0;
    m_iRetNTP = 0;
    m_iRetDDNS = 0;
}

// The dialog edits its own byte copy of the record. Only accepting it writes the copy back, and
// then to the working block, which goes out with the next save.
void CNvrNetworkPage::ShowNTPSettingsDlg()
{
    CNTPSettings dialog(m_host.pDialog);
    dialog.SetTitle(QCoreApplication::translate("CNVRConfig", "NTP Settings"));
    // The dialog holds the record as plain bytes; equal sizes are what lets the copies below go
    // both ways without overrunning either side.
    static_assert(sizeof(m_NTPCfg.working) == CNTPSettings::RECORD_BYTES);
    // The record has to be in the dialog before ShowSettings(), which is called on the filled
    // copy.
    std::memcpy(dialog.m_struNTPCfg.data(), &m_NTPCfg.working, sizeof(m_NTPCfg.working));
    dialog.ShowSettings();
    if (dialog.exec() == QDialog::Accepted)
        std::memcpy(&m_NTPCfg.working, dialog.m_struNTPCfg.data(), sizeof(m_NTPCfg.working));
}

void CNvrNetworkPage::ShowDDNSSettingsDlg()
{
    CDDNSSettings dialog(m_host.pDialog);
    dialog.SetTitle(QCoreApplication::translate("CNVRConfig", "DDNS Settings"));
    // Handed over before ShowSettings(), together with the record.
    dialog.m_wDeviceType = static_cast<uint16_t>(m_host.deviceType());
    static_assert(sizeof(m_DDNSCfg.working) == CDDNSSettings::RECORD_BYTES);
    std::memcpy(dialog.m_struDDNSCfg.data(), &m_DDNSCfg.working, sizeof(m_DDNSCfg.working));
    dialog.ShowSettings();
    if (dialog.exec() == QDialog::Accepted)
        std::memcpy(&m_DDNSCfg.working, dialog.m_struDDNSCfg.data(), sizeof(m_DDNSCfg.working));
}

// Works on the advanced record, not on the network block. An accepted edit therefore waits in
// m_NetAdvance until Read() merges it.
void CNvrNetworkPage::ShowAdvanceSettingsDlg()
{
    CNetAdvanceSettings dialog(true, m_host.pDialog);
    dialog.SetTitle(QCoreApplication::translate("CNVRConfig", "Advanced Settings"));
    static_assert(sizeof(m_NetAdvance.working) == CNetAdvanceSettings::RECORD_BYTES);
    std::memcpy(dialog.m_struNetAdvance.data(), &m_NetAdvance.working, sizeof(m_NetAdvance.working));
    dialog.ShowSettings();
    if (dialog.exec() == QDialog::Accepted)
        std::memcpy(&m_NetAdvance.working, dialog.m_struNetAdvance.data(), sizeof(m_NetAdvance.working));
}
