/*
 * Shows and saves a device's network settings and opens the dialogs of its network services.
 * Describe lists the records the frame reads; Show puts them into the widgets, Read takes the
 * widgets back into the working records, and Save sends the network, bonding and multi-card
 * records, while the other writable records are given a writer in Describe. The service dialogs
 * mostly edit a copy of a working record, taken back on OK. The work mode decides which record the
 * address fields stand for, and the view kept by Show tells Read whether they hold IPv4 text.
 */
#include "CNetworkPage.h"
#include "Pages/Config/DevicePages/DeviceWndConfigForm.h"
#include "Pages/Config/Frame/CConfigFrame.h"
#include "Pages/Config/Services/CBonjourCfg.h"
#include "Pages/Config/Services/CDDNSSettings.h"
#include "Pages/Config/Services/CDSTSettings.h"
#include "Pages/Config/Services/CEmailSettings.h"
#include "Pages/Config/Services/CFTPSettings.h"
#include "Pages/Config/Services/CHTTPSCfg.h"
#include "Pages/Config/Services/CNTPSettings.h"
#include "Pages/Config/Services/CNetAdvanceSettings.h"
#include "Pages/Config/Services/CPPPOESettings.h"
#include "Pages/Config/Services/CQosCfg.h"
#include "Pages/Config/Services/CSNMPSettings.h"
#include "Pages/Config/Services/CSocksCfg.h"
#include "Pages/Config/Services/CWifiSettings.h"
#include "Pages/Config/Services/UPnPSettings.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"

#include "InfoMgr/CapabilitySet/CBasicCapability.h"
#include "InfoMgr/CapabilitySet/CDeviceTypeSet.h"
#include "InfoMgr/CapabilitySet/CapabilityApp.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "Public/CIntValidator.h"
#include "Public/CRegExpValidator.h"
#include "Public/CSingleton.h"
#include "Public/UiUtilities.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

namespace DevcfgNetworkPage
{

// Show hides the automatic-address box for this device type; Save names the same number among the
// types with the strict reboot rule.
constexpr int ENCODE_SERVER = 200;

struct NicType
{
    const char* pszCaption;
    uint32_t nCode;
};
// The order is part of the meaning: an entry's code is its position plus 1. The multi-card code
// converts between the two by adding or subtracting 1, and the bonded modes pick position 4, the
// automatic entry, so a new entry may only go at the end.
constexpr NicType NIC_TYPES[] = {
    {QT_TRANSLATE_NOOP("CDeviceConfig", "10M Half-Dup"), 1},
    {QT_TRANSLATE_NOOP("CDeviceConfig", "10M Full-Dup"), 2},
    {QT_TRANSLATE_NOOP("CDeviceConfig", "100M Half-Dup"), 3},
    {QT_TRANSLATE_NOOP("CDeviceConfig", "100M Full-Dup"), 4},
    {QT_TRANSLATE_NOOP("CDeviceConfig", "10M/100M/1000M Auto"), 5},
    {QT_TRANSLATE_NOOP("CDeviceConfig", "1000M Full-Dup"), 6},
};

// The size comes from the array type, so the bound follows the field of the record; a plain
// pointer does not compile here.
template <size_t N> QString Text(const char (&field)[N])
{
    return FixedTextToQString(field, N, false);
}

// An address field shows the IPv6 text of its block in IPv6 view, else the IPv4 text.
QString Address(const QDR_IPADDR& address, bool bIPv6)
{
    return bIPv6 ? Text(address.ipv6) : Text(address.ipv4);
}

template <size_t N> void PutText(char (&field)[N], const QString& strText)
{
    // Text longer than the field is cut to N bytes. A text that fills the field leaves no
    // terminating zero, which is why Text reads with the field's size as its bound.
    const QByteArray bytes = strText.trimmed().toLatin1();
    std::memset(field, 0, N);
    std::memcpy(field, bytes.constData(), std::min<size_t>(bytes.size(), N));
}

uint16_t Port(const QLineEdit* pEdit)
{
    bool bOk = false;
    const uint v = pEdit->text().trimmed().toUInt(&bOk);
    // An empty field or one that is not a number gives 0. The MTU fields are read through this as
    // well.
    return bOk ? static_cast<uint16_t>(v) : 0;
}

QString Mac(const uint8_t (&mac)[6])
{
    return QString::asprintf("%02x:%02x:%02x:%02x:%02x:%02x", mac[0], mac[1], mac[2], mac[3], mac[4], mac[5]);
}

QString Multicast(const QDR_IPADDR& address)
{
    const QString strV6 = Text(address.ipv6);
    if (strV6 == QLatin1String("::") || !IsValidIPv6(strV6))
        return Text(address.ipv4);
    return strV6;
}

// A multicast IPv4 text (or 0.0.0.0) goes to the IPv4 field, turning a set IPv6 field into "::"; an
// IPv6 text to the IPv6 field, the IPv4 one becoming 0.0.0.0; anything else changes nothing.
void PutMulticast(QDR_IPADDR& address, const QString& strText)
{
    const QString strTrimmed = strText.trimmed();
    if (IsValidMulticastIPv4(strTrimmed) || strTrimmed == QLatin1String("0.0.0.0"))
    {
        PutText(address.ipv4, strTrimmed);
        // An IPv6 field that was empty stays empty, so showing and reading back an IPv4 address
        // does not alter the record.
        if (!Text(address.ipv6).isEmpty())
            PutText(address.ipv6, QStringLiteral("::"));
    }
    else if (IsValidIPv6(strTrimmed))
    {
        PutText(address.ipv6, strTrimmed);
        PutText(address.ipv4, QStringLiteral("0.0.0.0"));
    }
}

// The dial-up switch and its login; the rest of the block is the dial-up's own state.
bool SamePppoeLogin(const QDR_PPPOE_CFG& a, const QDR_PPPOE_CFG& b)
{
    // The name and the password are compared over their whole fields, so bytes behind the end of
    // the text count as a change too.
    return a.enable == b.enable && std::memcmp(a.userName, b.userName, sizeof(a.userName)) == 0 &&
           std::memcmp(a.password, b.password, sizeof(a.password)) == 0;
}

const Vexmira::CDeviceTypeSet& Types()
{
    return *Vexmira::CSingleton<Vexmira::CDeviceTypeSet>::GetInstance();
}

} // namespace DevcfgNetworkPage

// The form's widgets must exist before the page is made, since the constructor sets their
// validators, tool tips and list entries. Values come later, with Show.
CNetworkPage::CNetworkPage(DeviceConfigShared& shared, Device device)
    : CDevicePage("Network", shared), m_device(std::move(device))
{
    using namespace DevcfgNetworkPage;
    Ui::DeviceWndConfig& ui = Form();
    ui.m_plineEdit_MAC->setEnabled(false);
    // The validator is a child of its edit and goes with it.
    const auto number = [](QLineEdit* pEdit, int iMax, const QString& strTip)
    {
        pEdit->setValidator(new CIntValidator(0, iMax, pEdit));
        pEdit->setToolTip(strTip);
    };
    number(ui.m_plineEdit_DevicePort, 65535,
           QCoreApplication::translate("CDeviceConfig", "Device port ranges from 2000 to 65535."));
    number(ui.m_plineEdit_MTU, 9676,
           QCoreApplication::translate("CDeviceConfig", "MTU ranges from 500 to 9676."));
    number(ui.m_plineEdit_MTU_6, 9676,
           QCoreApplication::translate("CDeviceConfig", "MTU ranges from 500 to 9676."));
    ui.m_plineEdit_HttpPort->setValidator(new CIntValidator(1, 65535, ui.m_plineEdit_HttpPort));
    ui.m_plineEdit_HttpPort->setToolTip(
        QCoreApplication::translate("CDeviceConfig", "Http port ranges from 1 to 65535."));
    ui.m_plineEdit_RtspPort->setValidator(new CIntValidator(1, 65535, ui.m_plineEdit_RtspPort));
    ui.m_plineEdit_RtspPort->setToolTip(
        QCoreApplication::translate("CDeviceConfig", "Rtsp port ranges from 1024 to 65535 or 554."));
    for (QLineEdit* pEdit :
         {ui.m_plineEdit_IPAddress, ui.m_plineEdit_Mask, ui.m_plineEdit_Gateway, ui.m_plineEdit_Multicast,
          ui.m_plineEdit_IPAddress_6, ui.m_plineEdit_Mask_6, ui.m_plineEdit_Gateway_6})
        pEdit->setValidator(new CRegExpValidator(128, pEdit));
    for (QComboBox* pBox : {ui.m_pcomboBox_NICType, ui.m_pcomboBox_NICType_6})
    {
        // Clearing and filling the box moves its current index; the blocker keeps these steps from
        // reaching the box's listeners as a choice of the operator. Each entry carries its code as
        // data, by which Show finds it and ReadNetwork takes it back.
        const QSignalBlocker blocker(pBox);
        pBox->clear();
        for (const NicType& type : NIC_TYPES)
            pBox->addItem(QCoreApplication::translate("CDeviceConfig", type.pszCaption), type.nCode);
        // Position 4 has the longest caption, so its tool tip repeats the text for a box too
        // narrow to show it.
        pBox->setItemData(4, pBox->itemText(4), Qt::ToolTipRole);
    }
    SetHelpBanner(ui.m_pNetworkInfoLabel,
                  QCoreApplication::translate("CDeviceConfig", "Configure network parameters "),
                  QCoreApplication::translate("CDeviceConfig", "(e.g., IP address, port, etc.)."));
}

// Either the device type or the hardware capability is enough. The answer decides whether
// ReadNetwork leaves the addresses out of the network record and whether Save considers the
// bonding and multi-card records, so Show, Read and Save must all ask here.
bool CNetworkPage::IsWorkModeDevice() const
{
    const Vexmira::CBasicCapability& cap = m_device.basicCap;
    return DevcfgNetworkPage::Types().IsNetWorkModeType(DeviceType()) ||
           (cap.valid && cap.HardwareCapability.MultiNetworkCard);
}

// The gate of most launchers: it tells the operator why a dialog cannot open and returns true, and
// the caller stops. The result tested is the one the record's read left in its field, so no device
// call is made here.
bool CNetworkPage::Unavailable(int iReadResult, const char* pszNotSupported) const
{
    if (iReadResult == 0)
        return false;
    // Code 23 gets the "not support" notice only where the caller has a text for it; with a null
    // text it is reported as a failed read like the other codes.
    if (iReadResult == 23 && pszNotSupported != nullptr)
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
            QCoreApplication::translate("QObject", pszNotSupported), m_shared.pDialog, false);
    else
        CBusinessInterfaceMgr::Instance()->ShowInformation(
            m_device.name() + QLatin1Char(' ') +
                QCoreApplication::translate("CDeviceConfig", "Read parameters failed."),
            m_shared.pDialog);
    return true;
}

// The NTP dialog on a copy of the record; only OK takes it back, for the next save.
void CNetworkPage::ShowNTPSettingsDlg()
{
    if (Unavailable(m_iGetRetNTP, QT_TRANSLATE_NOOP("QObject", "Device not support NTP config.")))
        return;
    CNTPSettings dialog(m_shared.pDialog);
    dialog.SetTitle(QCoreApplication::translate("CDeviceConfig", "NTP Settings"));
    CopyRecord(dialog.m_struNTPCfg, m_struNTPCfg.working);
    dialog.ShowSettings();
    if (dialog.exec() == QDialog::Accepted)
        CopyRecord(m_struNTPCfg.working, dialog.m_struNTPCfg);
}

// The time-zone and daylight-saving dialog carries the NTP title.
void CNetworkPage::ShowDSTSettingsDlg()
{
    if (Unavailable(m_iGetRetDST, nullptr))
        return;
    CDSTSettings dialog(m_shared.pDialog);
    dialog.SetTitle(QCoreApplication::translate("CDeviceConfig", "NTP Settings"));
    CopyRecord(dialog.m_struDSTCfg, m_struDSTCfg.working);
    dialog.ShowSettings();
    if (dialog.exec() == QDialog::Accepted)
        CopyRecord(m_struDSTCfg.working, dialog.m_struDSTCfg);
}

void CNetworkPage::ShowEmailSettingsDlg()
{
    if (Unavailable(m_iGetRetEmail, QT_TRANSLATE_NOOP("QObject", "Device not support Email config.")))
        return;
    // The device type, the no-reboot flag and the user ID are set before ShowSettings, so that it
    // finds them in place when it fills the form.
    CEmailSettings dialog(m_shared.pDialog);
    dialog.SetTitle(QCoreApplication::translate("CDeviceConfig", "Email Settings"));
    dialog.m_wDeviceType = static_cast<uint16_t>(DeviceType());
    CopyRecord(dialog.m_struEmailCfg, m_struEmailCfg.working);
    dialog.m_bNoReboot = m_device.bNoReboot;
    dialog.m_lUserID = m_shared.lUserID;
    dialog.ShowSettings();
    if (dialog.exec() == QDialog::Accepted)
        CopyRecord(m_struEmailCfg.working, dialog.m_struEmailCfg);
}

void CNetworkPage::OnShowFtpSettingsDlg()
{
    if (Unavailable(m_iGetRetFTP, QT_TRANSLATE_NOOP("QObject", "Device not support Ftp config.")))
        return;
    CFTPSettings dialog(m_shared.pDialog);
    dialog.SetTitle(QCoreApplication::translate("CDeviceConfig", "Ftp Settings"));
    CopyRecord(dialog.m_struFtpCfg, m_struFtpCfg.working);
    CopyRecord(dialog.m_struSecondFtpCfg, m_struFtpSecondCfg.working);
    // Whether there is a second server goes by the device type. Both records are handed over and
    // taken back together, while only the read of the first one decides whether the dialog opens.
    dialog.m_bSecondFtp = DevcfgNetworkPage::Types().IsFtpExtType(DeviceType());
    dialog.ShowSettings();
    if (dialog.exec() != QDialog::Accepted)
        return;
    CopyRecord(m_struFtpCfg.working, dialog.m_struFtpCfg);
    CopyRecord(m_struFtpSecondCfg.working, dialog.m_struSecondFtpCfg);
}

void CNetworkPage::OnShowSnmpSettingsDlg()
{
    if (Unavailable(m_iGetRetSNMP, QT_TRANSLATE_NOOP("QObject", "Device not support SNMP config.")))
        return;
    const std::vector<int32_t>& versions = m_device.basicCap.SoftwareCapability.SNMPVersion;
    const auto offers = [&](int32_t iVersion)
    { return std::find(versions.begin(), versions.end(), iVersion) != versions.end(); };
    // Version 3 is offered by the support bit of the device record or by the capability's list. A
    // list of 1 and 2 with the bit set therefore offers all three; versions 1 and 2 come from the
    // list alone.
    const bool bV3 =
        DevcfgNetworkPage::Types().TestSupportBit0(m_shared.deviceCfg.working.support2) || offers(3);
    CSNMPSettings dialog(m_shared.pDialog);
    dialog.SetTitle(QCoreApplication::translate("CDeviceConfig", "SNMP Settings"));
    if (bV3)
        dialog.setFixedSize(391, 680);
    // The version choices are prepared before the record is shown in them.
    dialog.InitialControls(offers(1), offers(2), bV3);
    CopyRecord(dialog.m_struSnmpCfg, m_struSnmpCfg.working);
    dialog.ShowSettings();
    if (dialog.exec() == QDialog::Accepted)
        CopyRecord(m_struSnmpCfg.working, dialog.m_struSnmpCfg);
}

// The port-mapping state is read again for the dialog; it is never written. A failed read shows no
// state rather than an old one.
void CNetworkPage::OnShowUPnPSettingsDlg()
{
    if (Unavailable(m_iGetRetUPnP, nullptr))
        return;
    using App = Vexmira::CRemoteConfigApp;
    // The job gets the user ID by value and returns the state, so the page's record changes only
    // after the wait is over. An empty result means the wait was cancelled, and then no dialog
    // opens.
    const std::optional<QDR_UPNP_NAT_STATE> state = RunConfigJob(
        m_shared.pDialog, CConfigFrame::ReadWait(),
        [iUserID = m_shared.lUserID]
        {
            QDR_UPNP_NAT_STATE read{};
            if (App().GetUpnpNatState(iUserID, Vexmira::ServiceBlock(&App::GetUpnpNatState, read)) != 0)
                read = {};
            return read;
        });
    if (!state)
        return;
    m_struUpnpNatState.working = *state;
    UPnPSettings dialog(m_shared.pDialog);
    dialog.SetTitle(QCoreApplication::translate("CDeviceConfig", "UPnP Settings"));
    CopyRecord(dialog.m_struUpnpCfg, m_struUpnpCfg.working);
    CopyRecord(dialog.m_struUpnpNatState, m_struUpnpNatState.working);
    dialog.ShowSettings();
    if (dialog.exec() != QDialog::Accepted)
        return;
    CopyRecord(m_struUpnpCfg.working, dialog.m_struUpnpCfg);
    CopyRecord(m_struUpnpNatState.working, dialog.m_struUpnpNatState);
}

// The PPPoE block of the record the page saves in its work mode, as it stands, and back into it;
// dial-up leaves no DHCP to choose.
void CNetworkPage::ShowPPPOESettingsDlg()
{
    using namespace DevcfgNetworkPage;
    Ui::DeviceWndConfig& ui = Form();
    // Mode 2 saves the multi-card record, the other modes and devices without a work mode the
    // network record. The reference is taken once, so the login goes back into the record it was
    // read from.
    const bool bMulti = IsWorkModeDevice() && ui.m_pNetWorkModeComboBox->currentIndex() == 2;
    QDR_PPPOE_CFG& pppoe = bMulti ? m_struMultiNetCardCfg.working.pppoe : m_struNetCfg.working.pppoe;
    CPPPOESettings dialog(m_shared.pDialog);
    dialog.SetTitle(QCoreApplication::translate("CDeviceConfig", "PPPOE Settings"));
    CopyRecord(dialog.m_struPPPoECfg, pppoe);
    // The dialog is told whether automatic addressing is ticked for either card, as the form
    // stands now rather than as the record was read.
    dialog.ShowSettings(
        ui.m_pcheckBox_ObtainAuto->isChecked() || ui.m_pcheckBox_ObtainAuto_6->isChecked() ? 1 : 0);
    if (dialog.exec() != QDialog::Accepted)
        return;
    CopyRecord(pppoe, dialog.m_struPPPoECfg);
    // With enable at 1 both boxes are locked; after the dial-up is switched off they can be used
    // again.
    const bool bDialUp = pppoe.enable == 1;
    for (QCheckBox* pBox : {ui.m_pcheckBox_ObtainAuto, ui.m_pcheckBox_ObtainAuto_6})
        pBox->setEnabled(!bDialUp);
}

// The record is read again only while it holds no unsaved edit, which the re-read would drop.
void CNetworkPage::ShowDDNSSettingsDlg()
{
    if (Unavailable(m_iGetRetDDNS, QT_TRANSLATE_NOOP("QObject", "Device not support DDNS config.")))
        return;
    CDDNSSettings dialog(m_shared.pDialog);
    dialog.SetTitle(QCoreApplication::translate("CDeviceConfig", "DDNS Settings"));
    const Vexmira::CSoftwareCapability& software = m_device.basicCap.SoftwareCapability;
    // The list of provider types is limited only when the device's software capability was read;
    // without it the dialog gets no list.
    dialog.m_bTypeList = software.valid;
    if (software.valid)
        dialog.SetSupportedTypes(QList<int>(software.DDNSHostType.begin(), software.DDNSHostType.end()));
    dialog.m_wDeviceType = static_cast<uint16_t>(DeviceType());
    if (!m_struDDNSCfg.Differs())
    {
        using App = Vexmira::CRemoteConfigApp;
        // The job works on a copy that starts from the current values, so a cancelled read leaves
        // the page's record untouched.
        const std::optional<QDR_DDNSCFG> read =
            RunConfigJob(m_shared.pDialog, CConfigFrame::ReadWait(),
                         [iUserID = m_shared.lUserID, record = m_struDDNSCfg.working]() mutable
                         {
                             App().GetDDNSCfg(iUserID, Vexmira::ServiceBlock(&App::GetDDNSCfg, record));
                             return record;
                         });
        if (!read)
            return;
        m_struDDNSCfg.working = *read;
        // The fresh values must also become the fetched side. Otherwise Differs would take what
        // the device just sent for an edit, and the next opening would skip the read.
        m_struDDNSCfg.TakeFetched();
    }
    CopyRecord(dialog.m_struDDNSCfg, m_struDDNSCfg.working);
    dialog.ShowSettings();
    if (dialog.exec() == QDialog::Accepted)
        CopyRecord(m_struDDNSCfg.working, dialog.m_struDDNSCfg);
}

// The name servers and the alarm host are edited in the page's own copy, which Show fills from the
// network record. ReadNetwork and ReadWorkModes put the copy back into the records, so an accepted
// change reaches the device with the next save.
void CNetworkPage::ShowAdvanceSettingsDlg()
{
    CNetAdvanceSettings dialog(!m_device.addressIPv6(), m_shared.pDialog);
    dialog.SetTitle(QCoreApplication::translate("CDeviceConfig", "Advanced Settings"));
    CopyRecord(dialog.m_struNetAdvance, m_network.advance);
    dialog.ShowSettings();
    if (dialog.exec() == QDialog::Accepted)
        CopyRecord(m_network.advance, dialog.m_struNetAdvance);
}

// The PIN and the WPS record are read again for the dialog (failures leave them as they were).
void CNetworkPage::ShowWifiSettingsDlg()
{
    if (Unavailable(m_iGetRetWifi, QT_TRANSLATE_NOOP("QObject", "Device not support Wifi config.")))
        return;
    using App = Vexmira::CRemoteConfigApp;
    // The page keeps the WPS data as bytes, while the device call needs the typed record. The job
    // starts from the kept values and works on its own copy.
    QDR_WPSCFG wpsKept{};
    CopyRecord(wpsKept, m_network.abyWpsCfg);
    std::optional<std::pair<QDR_WPS_PIN, QDR_WPSCFG>> read =
        RunConfigJob(m_shared.pDialog, CConfigFrame::ReadWait(),
                     [iUserID = m_shared.lUserID, wps = wpsKept]() mutable
                     {
                         QDR_WPS_PIN pin{};
                         App().GetWpsDevicePin(iUserID, Vexmira::ServiceBlock(&App::GetWpsDevicePin, pin));
                         App().GetWpsCfg(iUserID, Vexmira::ServiceBlock(&App::GetWpsCfg, wps));
                         return std::make_pair(pin, wps);
                     });
    if (!read)
        return;
    QDR_WPS_PIN& pin = read->first;
    // The WPS data just read is kept even if the dialog is cancelled, as it is the device's state
    // and no edit. The PIN is not kept by the page.
    CopyRecord(m_network.abyWpsCfg, read->second);
    CWifiSettings dialog(m_shared.pDialog);
    dialog.SetTitle(QCoreApplication::translate("CDeviceConfig", "Wi-Fi Settings"));
    dialog.m_lUserID = m_shared.lUserID;
    dialog.m_iGetRetWifiMode = m_iGetRetWifiMode;
    // The dialog gets a pointer to the page's capability, not a copy; FetchJob's apply step fills
    // that member.
    dialog.m_pNetCap = &m_struNetCap;
    CopyRecord(dialog.m_struDevicePin, pin);
    // The PIN is a secret: once the dialog has its copy, the one in this function is wiped instead
    // of staying in memory while the dialog is open.
    WipeBytes(Vexmira::RecordBytes(pin));
    dialog.m_struWpsCfg = m_network.abyWpsCfg;
    CopyRecord(dialog.m_struWifiCfg, m_struWifiCfg.working);
    CopyRecord(dialog.m_struWifiWorkMode, m_struWifiWorkMode.working);
    dialog.m_struWpsConnect = m_network.abyWpsConnect;
    dialog.ShowSettings();
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The WPS state stays with the page, as Describe has no record for it; the two Wi-Fi records
    // wait in their working copies for the next save.
    m_network.abyWpsCfg = dialog.m_struWpsCfg;
    m_network.abyWpsConnect = dialog.m_struWpsConnect;
    CopyRecord(m_struWifiCfg.working, dialog.m_struWifiCfg);
    CopyRecord(m_struWifiWorkMode.working, dialog.m_struWifiWorkMode);
}

// The Bonjour, QoS and HTTPS dialogs on a copy of their record; only OK takes it back, for the next save.
template <class Dialog, size_t N, class T>
static void RunOnCopy(Dialog& dialog, std::array<uint8_t, N>& dialogRecord, CRecordPair<T>& record)
{
    // The dialog holds its record as bytes and the page as a typed struct, so the template takes
    // both types and CopyRecord carries the content across.
    CopyRecord(dialogRecord, record.working);
    dialog.ShowSettings();
    if (dialog.exec() == QDialog::Accepted)
        CopyRecord(record.working, dialogRecord);
}

void CNetworkPage::OnShowBonjourDlg()
{
    if (Unavailable(m_iGetRetBonjour, QT_TRANSLATE_NOOP("QObject", "Device not support Bonjour config.")))
        return;
    CBonjourCfg dialog(m_shared.pDialog);
    dialog.SetTitle(QCoreApplication::translate("CDeviceConfig", "Bonjour Settings"));
    RunOnCopy(dialog, dialog.m_struBonjourCfg, m_struBonjourCfg);
}

void CNetworkPage::OnShowQosDlg()
{
    if (Unavailable(m_iGetRetQos, QT_TRANSLATE_NOOP("QObject", "Device not support Qos config.")))
        return;
    CQosCfg dialog(m_shared.pDialog);
    dialog.SetTitle(QCoreApplication::translate("CDeviceConfig", "Qos Settings"));
    RunOnCopy(dialog, dialog.m_struQosCfg, m_struQosCfg);
}

// The SOCKS form holds no record.
void CNetworkPage::OnShowSocksDlg()
{
    CSocksCfg dialog(m_shared.pDialog);
    dialog.SetTitle(QCoreApplication::translate("CDeviceConfig", "SOCKS Settings"));
    dialog.exec();
}

// The certificates are read when the dialog opens and written by its buttons at once.
void CNetworkPage::OnShowHTTPSDlg()
{
    if (Unavailable(m_iGetRetHTTPS, QT_TRANSLATE_NOOP("QObject", "Device not support HTTPS config.")))
        return;
    CHTTPSCfg dialog(m_shared.pDialog);
    dialog.SetTitle(QCoreApplication::translate("CDeviceConfig", "HTTPS Settings"));
    using App = Vexmira::CRemoteConfigApp;
    // Each device call of the dialog's buttons waits behind the wait dialog over it; a cancelled one
    // reads as a failure.
    QWidget* pDialog = &dialog;
    const int32_t iUserID = m_shared.lUserID;
    // Shared by the read before the dialog opens and by the dialog's own reread. It holds nothing
    // but the user ID, so it can run on a job without touching the page.
    const auto readBlock = [iUserID]
    {
        QDR_HTTPS_CERT_CFG block{};
        const int iResult =
            App().GetHttpsCertCfg(iUserID, Vexmira::ServiceBlock(&App::GetHttpsCertCfg, block));
        return std::make_pair(iResult, block);
    };
    // The dialog is not on screen yet, so this wait stands over the page's dialog; the later ones
    // use pDialog.
    const std::optional<std::pair<int, QDR_HTTPS_CERT_CFG>> read =
        RunConfigJob(m_shared.pDialog, CConfigFrame::ReadWait(), readBlock);
    if (!read)
        return;
    // After a failed certificate read the dialog still opens for the HTTPS record, but without the
    // four certificate functions set below.
    if (read->first == 0)
    {
        CopyRecord(dialog.m_struCertificates, read->second);
        // Returns the device call's result, or -1 for a cancelled wait. The block is copied into
        // the job, so the dialog's record is not used by the worker.
        dialog.m_fnWriteCertificates = [pDialog, iUserID](const CHTTPSCfg::CertificateRecord& record)
        {
            QDR_HTTPS_CERT_CFG block{};
            CopyRecord(block, record);
            return RunConfigJob(pDialog, CConfigFrame::WriteWait(),
                                [iUserID, block]() mutable {
                                    return App().SetHttpsCertCfg(
                                        iUserID, Vexmira::ServiceBlock(&App::SetHttpsCertCfg, block));
                                })
                .value_or(-1);
        };
        dialog.m_fnReadCertificates = [pDialog, readBlock](CHTTPSCfg::CertificateRecord& record)
        {
            const std::optional<std::pair<int, QDR_HTTPS_CERT_CFG>> reread =
                RunConfigJob(pDialog, CConfigFrame::ReadWait(), readBlock);
            if (!reread)
                return -1;
            // The dialog's record changes only on success, so a failed reread keeps the
            // certificates on show.
            if (reread->first == 0)
                CopyRecord(record, reread->second);
            return reread->first;
        };
        // The certificate bytes are copied into the job, which therefore does not depend on the
        // dialog's vector.
        dialog.m_fnInstallCertificate = [pDialog, iUserID](const std::vector<uint8_t>& vecDer)
        {
            return RunConfigJob(pDialog, CConfigFrame::WriteWait(),
                                [iUserID, vecDer] { return App().InstallCertificate(iUserID, vecDer); })
                .value_or(-1);
        };
        dialog.m_fnReadCertificate = [pDialog, iUserID](std::vector<uint8_t>& vecDer)
        {
            std::optional<std::pair<int, std::vector<uint8_t>>> installed =
                RunConfigJob(pDialog, CConfigFrame::ReadWait(),
                             [iUserID]
                             {
                                 std::vector<uint8_t> vecRead;
                                 const int iResult = App().GetInstalledCertificate(iUserID, vecRead);
                                 return std::make_pair(iResult, std::move(vecRead));
                             });
            if (!installed)
                return -1;
            // Unlike the block above, the bytes are handed over whatever the result was, so the
            // caller has to test the returned code before using them. A cancelled wait leaves its
            // vector as it was.
            vecDer = std::move(installed->second);
            return installed->first;
        };
    }
    // OK and Cancel concern the HTTPS record alone; certificate changes made meanwhile have
    // already gone to the device.
    RunOnCopy(dialog, dialog.m_struHttpsCfg, m_struHttpsCfg);
}

// The headings and the whole second-card column together.
static void ShowSecondNic(Ui::DeviceWndConfig& ui, bool bShow)
{
    // The element type is spelled out because the list mixes labels, edits, boxes and check boxes,
    // from which the loop could not deduce a common type.
    for (QWidget* pWidget : std::initializer_list<QWidget*>{
             ui.label_234, ui.label_206, ui.label_205, ui.m_pcomboBox_NICType_6, ui.label_203,
             ui.m_plineEdit_IPAddress_6, ui.m_pcheckBox_ObtainAuto_6, ui.label_229, ui.m_plineEdit_Mask_6,
             ui.label_204, ui.m_plineEdit_Gateway_6, ui.label_207, ui.m_plineEdit_MAC_6, ui.label_38,
             ui.m_plineEdit_MTU_6})
        pWidget->setVisible(bShow);
}

std::function<CConfigPage::FetchApply()> CNetworkPage::FetchJob()
{
    // The job fills a local capability and the apply step it returns copies it into the page. The
    // member the Wi-Fi dialog points to is thus not written by the device call itself.
    return [this, iUserID = m_shared.lUserID]() -> FetchApply
    {
        Vexmira::CNetworkSettingCapability capability;
        int32_t iError = 0;
        Vexmira::CCapabilityApp::GetNetworkSetting(capability, iError, iUserID);
        return [this, capability] { m_struNetCap = capability; };
    };
}

// Fills the widgets from the working records. The steps build on each other: the rows are first
// shown or hidden by capability, then the network record's values go in, then the work mode may
// replace them with those of the bond or the cards, and the camera recorder's rules come last
// because they hide rows again.
void CNetworkPage::Show()
{
    using namespace DevcfgNetworkPage;
    Ui::DeviceWndConfig& ui = Form();
    // A device without the daylight-saving record (23) has no launcher for it.
    const bool bDST = m_iGetRetDST != 23;
    ui.m_pLabel_DST->setVisible(bDST);
    ui.m_pBtnDST->setVisible(bDST);
    const QDR_NETCFG_V30& net = m_struNetCfg.working;
    const QDR_ETHERNET_V30& nic = net.ethernet[0];
    const int iType = DeviceType();
    const Vexmira::CSoftwareCapability& software = m_device.basicCap.SoftwareCapability;
    const Vexmira::CHardwareCapability& hardware = m_device.basicCap.HardwareCapability;
    // The software and hardware flags count only when the basic capability and the part itself are
    // valid. Without them most rows below fall back to the device type.
    const bool bSoftware = m_device.basicCap.valid && software.valid;
    const bool bHardware = m_device.basicCap.valid && hardware.valid;
    const auto row = [](std::initializer_list<QWidget*> widgets, bool bShow)
    {
        for (QWidget* pWidget : widgets)
            pWidget->setVisible(bShow);
    };
    // The copy the advanced dialog edits. It has to be filled on each Show, since Read writes it
    // back into the record whether or not that dialog was opened.
    m_network.advance.dns1 = net.dns1;
    m_network.advance.dns2 = net.dns2;
    m_network.advance.alarmHost = net.alarmHost;
    m_network.advance.alarmHostPort = net.alarmHostPort;
    m_network.bUPnPLoaded = m_device.basicCap.valid && software.valid && software.UPNPSupport;
    // Set before the work mode is handled below: OnSlotNewWorkModeChanged does nothing while this
    // is false, as the records hold nothing to show before.
    m_network.bShown = true;
    // The page opens on its addresses.
    ui.tabWidget->setCurrentIndex(0);

    row({ui.m_pLabel_Bonjour, ui.m_pBtnBonjour, ui.m_pLabel_Socks, ui.m_pBtnSOCKS, ui.m_pLabel_Qos,
         ui.m_pBtnQos, ui.m_pLabel_HTTPS, ui.m_pBtnHTTPS},
        false);
    if (bSoftware)
    {
        row({ui.label_14, ui.pEmailBtn}, software.EmailSupport);
        // This only hides the row; a device that supports dial-up keeps it as it is, subject to
        // the device type test that follows.
        if (!software.PPPoEConfig)
            row({ui.label_15, ui.pPPOEBtn}, false);
    }
    if (Types().IsCameraRecorder(iType))
        row({ui.label_15, ui.pPPOEBtn}, false);
    const bool bMtu = Types().GetVersionFormat(m_shared.deviceCfg.working.common.softwareVersion) == 3 &&
                      !Types().UsesScheduleItemType4(iType);
    ui.m_plineEdit_MTU->setEnabled(bMtu);
    ui.m_plineEdit_MTU_6->setEnabled(bMtu);
    row({ui.m_pWifiLabel, ui.m_pWifiBtn},
        bHardware ? hardware.WiFiSupport : Types().UsesScheduleItemType4(iType));
    row({ui.m_pFtpLabel, ui.m_pFtpBtn}, bSoftware ? software.UploadFTP : Types().IsFtpType(iType));
    // These three read results hide the port even if the capability claims support; after another
    // error the row stays.
    const bool bRtsp =
        software.RtspSupport && m_iGetRetRTSP != 23 && m_iGetRetRTSP != 13 && m_iGetRetRTSP != 2;
    row({ui.label_21, ui.m_plineEdit_RtspPort}, bRtsp);
    row({ui.m_pSnmpLabel, ui.m_pSnmpBtn}, bSoftware ? software.SNMPSupport : Types().IsSnmpType(iType));
    row({ui.m_pUPnPLabel, ui.m_pUPnPBtn}, m_network.bUPnPLoaded);
    // The mode and second-card widgets start hidden, and the work-mode branch below brings back
    // what the device's mode needs.
    row({ui.m_pNetWorkModeLabel, ui.m_pNetWorkModeComboBox, ui.m_plabel_DefaultRoute,
         ui.m_pDefaultRouteComboBox, ui.m_plabel_MainNic, ui.m_pMainNicComboBox},
        false);
    ShowSecondNic(ui, false);
    const uint8_t nDhcp = net.useDhcp;
    // 0xFF stands for a device without this switch; ReadNetwork leaves that value alone so that it
    // goes back unchanged.
    ui.m_pcheckBox_ObtainAuto->setVisible(nDhcp != 0xFF && iType != ENCODE_SERVER);
    // An unknown code selects nothing, as findData then gives -1. ReadNetwork finds no data in
    // that case and stores 0.
    ui.m_pcomboBox_NICType->setCurrentIndex(ui.m_pcomboBox_NICType->findData(nic.netInterface));
    // The view is remembered so that Read judges the fields by what was put into them. In IPv6
    // view they are read-only and Read skips them; otherwise IPv6 text would land in the IPv4
    // fields.
    m_network.bIPv6View = m_device.addressIPv6();
    const bool bIPv6 = m_network.bIPv6View;
    ui.m_plineEdit_IPAddress->setText(Address(nic.address, bIPv6));
    ui.m_plineEdit_Mask->setText(Address(nic.mask, bIPv6));
    ui.m_plineEdit_Gateway->setText(Address(net.gateway, bIPv6));
    for (QLineEdit* pEdit : {ui.m_plineEdit_IPAddress, ui.m_plineEdit_Mask, ui.m_plineEdit_Gateway})
        pEdit->setReadOnly(bIPv6);
    // Only a PoE address the device gave is shown: a blank field would pass for an address unset.
    if (m_device.bNICSelect && m_iGetRetPoe == 0)
    {
        ui.m_pPoelineEdit->setText(Address(m_struPoeCfg.working.address, bIPv6));
        ui.m_pPoelineEdit->setReadOnly(bIPv6);
    }
    else
    {
        row({ui.m_pPoe_label, ui.m_pPoelineEdit}, false);
    }
    ui.m_pcheckBox_ObtainAuto->setChecked(nDhcp == 1);
    ui.m_plineEdit_DevicePort->setText(QString::number(nic.devicePort));
    ui.m_plineEdit_HttpPort->setText(QString::number(net.httpPort));
    ui.m_plineEdit_MTU->setText(QString::number(nic.mtu));
    if (software.RtspSupport)
        ui.m_plineEdit_RtspPort->setText(QString::number(m_struRtspCfg.working.port));
    ui.m_plineEdit_MAC->setText(Mac(nic.mac));
    ui.m_plineEdit_Multicast->setText(Multicast(net.multicast));
    // While the network record dials up, the address comes from the dial-up, so the
    // automatic-address box is cleared and locked and the gateway is locked too.
    const bool bPPPoE = net.pppoe.enable == 1;
    if (bPPPoE)
    {
        ui.m_pcheckBox_ObtainAuto->setChecked(false);
        ui.m_pcheckBox_ObtainAuto->setEnabled(false);
        ui.m_plineEdit_Gateway->setEnabled(false);
    }
    if (IsWorkModeDevice())
    {
        row({ui.m_pNetWorkModeLabel, ui.m_pNetWorkModeComboBox}, true);
        ui.m_plineEdit_MAC_6->setEnabled(false);
        const QDR_NETWORK_BONDING& bonding = m_struBondingCfg.working;
        if (bonding.enable != 0)
        {
            ui.m_pcomboBox_NICType->setEnabled(false);
            const int iMode = bonding.bond.mode;
            if (bonding.bond.state == 1)
            {
                ui.m_pNetWorkModeComboBox->setCurrentIndex(iMode);
                // Called directly as well, because setCurrentIndex sends no signal when the box
                // already stands on that mode, and the columns would then keep the network
                // record's values.
                OnSlotNewWorkModeChanged(iMode);
            }
            // Without an applied entry the mode shown is the one compared at the save.
            m_network.iWorkMode = ui.m_pNetWorkModeComboBox->currentIndex();
        }
        else
        {
            // The same case for mode 2: if it is already chosen, setting it again signals nothing,
            // so the card columns are filled by this call.
            if (ui.m_pNetWorkModeComboBox->currentIndex() == 2)
                OnSlotNewWorkModeChanged(2);
            ui.m_pNetWorkModeComboBox->setCurrentIndex(2);
            // The mode Save compares with, to see whether the operator has switched it.
            m_network.iWorkMode = 2;
        }
    }
    // Must stay last: the work-mode branch above may have shown some of these widgets again.
    if (Types().IsCameraRecorder(iType))
    {
        row({ui.m_pNetWorkModeLabel, ui.m_pNetWorkModeComboBox, ui.m_pcheckBox_ObtainAuto, ui.m_pMtuLabel,
             ui.m_plineEdit_MTU, ui.label_164, ui.m_plineEdit_HttpPort, ui.m_plabel_DefaultRoute,
             ui.m_pDefaultRouteComboBox, ui.label_21, ui.m_plineEdit_RtspPort},
            false);
        ui.m_pcomboBox_NICType->setEnabled(false);
    }
}

// The card columns for a work mode: bonded (0, 1) from the first bond entry, each card on its own (2)
// from the multi-card record.
void CNetworkPage::OnSlotNewWorkModeChanged(int iMode)
{
    using namespace DevcfgNetworkPage;
    // An empty selection is -1 and is ignored, like a change that arrives before Show has run.
    if (iMode < 0 || iMode > 2 || !m_network.bShown)
        return;
    Ui::DeviceWndConfig& ui = Form();
    const bool bIPv6 = m_network.bIPv6View;
    const bool bPPPoE = m_struNetCfg.working.pppoe.enable == 1;
    if (iMode != 2)
    {
        const QDR_BOND_ENTRY& bond = m_struBondingCfg.working.bond;
        ShowSecondNic(ui, false);
        ui.m_plabel_DefaultRoute->hide();
        ui.m_pDefaultRouteComboBox->hide();
        // A main card exists in mode 0 alone; mode 1 has no such choice, and ReadWorkModes leaves
        // the stored one as it is.
        ui.m_plabel_MainNic->setVisible(iMode == 0);
        ui.m_pMainNicComboBox->setVisible(iMode == 0);
        if (iMode == 0)
            ui.m_pMainNicComboBox->setCurrentIndex(bond.mainCard);
        // Bonded cards have no speed setting of their own: the box is fixed on position 4, the
        // automatic entry.
        ui.m_pcomboBox_NICType->setCurrentIndex(4);
        ui.m_pcomboBox_NICType->setEnabled(false);
        ui.m_plineEdit_IPAddress->setText(Address(bond.ethernet.address, bIPv6));
        ui.m_plineEdit_Mask->setText(Address(bond.ethernet.mask, bIPv6));
        ui.m_plineEdit_Gateway->setText(Address(bond.gateway, bIPv6));
        ui.m_pcheckBox_ObtainAuto->setChecked(bond.useDhcp == 1);
        ui.m_plineEdit_MTU->setText(QString::number(bond.ethernet.mtu));
        ui.m_plineEdit_MAC->setText(Mac(bond.ethernet.mac));
        ui.m_plineEdit_MAC->setEnabled(false);
        if (bPPPoE)
        {
            ui.m_pcheckBox_ObtainAuto->setChecked(false);
            ui.m_pcheckBox_ObtainAuto->setEnabled(false);
        }
        return;
    }
    const QDR_NETCFG_MULTI& multi = m_struMultiNetCardCfg.working;
    ui.m_plabel_DefaultRoute->show();
    ui.m_pDefaultRouteComboBox->show();
    ui.m_pDefaultRouteComboBox->setCurrentIndex(multi.defaultCard);
    ui.m_plabel_MainNic->hide();
    ui.m_pMainNicComboBox->hide();
    ui.m_pcomboBox_NICType->setEnabled(true);
    // Codes 1 to 6 are positions 0 to 5. Code 0 gives -1, which selects nothing, and ReadWorkModes
    // turns that back into 0.
    ui.m_pcomboBox_NICType->setCurrentIndex(static_cast<int>(multi.cards[0].netInterface) - 1);
    // Fills one card's column, so both cards are shown by the same rules; ReadWorkModes has the
    // counterpart.
    const auto card = [&](const QDR_NETCARD_CFG& entry, QLineEdit* pAddress, QLineEdit* pMask,
                          QLineEdit* pGateway, QCheckBox* pDhcp, QLineEdit* pMac, QLineEdit* pMtu)
    {
        pAddress->setText(Address(entry.address, bIPv6));
        pMask->setText(Address(entry.mask, bIPv6));
        pGateway->setText(Address(entry.gateway, bIPv6));
        pDhcp->setChecked(entry.useDhcp == 1);
        pMac->setText(Mac(entry.mac));
        pMtu->setText(QString::number(entry.mtu));
    };
    card(multi.cards[0], ui.m_plineEdit_IPAddress, ui.m_plineEdit_Mask, ui.m_plineEdit_Gateway,
         ui.m_pcheckBox_ObtainAuto, ui.m_plineEdit_MAC, ui.m_plineEdit_MTU);
    // In this mode the ports and the multicast address come from the multi-card record and replace
    // what Show took from the network record.
    ui.m_plineEdit_DevicePort->setText(QString::number(multi.devicePort));
    ui.m_plineEdit_HttpPort->setText(QString::number(multi.httpPort));
    ui.m_plineEdit_Multicast->setText(Multicast(multi.multicast));
    const bool bTwo = multi.cardCount != 1;
    ShowSecondNic(ui, bTwo);
    if (bTwo)
    {
        ui.m_pcomboBox_NICType_6->setCurrentIndex(static_cast<int>(multi.cards[1].netInterface) - 1);
        card(multi.cards[1], ui.m_plineEdit_IPAddress_6, ui.m_plineEdit_Mask_6, ui.m_plineEdit_Gateway_6,
             ui.m_pcheckBox_ObtainAuto_6, ui.m_plineEdit_MAC_6, ui.m_plineEdit_MTU_6);
        for (QLineEdit* pEdit : {ui.m_plineEdit_IPAddress_6, ui.m_plineEdit_Mask_6, ui.m_plineEdit_Gateway_6})
            pEdit->setReadOnly(bIPv6);
    }
    if (bPPPoE)
    {
        // Dial-up rules out automatic addresses for both cards, even if their records ask for
        // them, so this has to follow the card fill that ticks the boxes.
        for (QCheckBox* pBox : {ui.m_pcheckBox_ObtainAuto, ui.m_pcheckBox_ObtainAuto_6})
        {
            pBox->setChecked(false);
            pBox->setEnabled(false);
        }
        ui.m_plineEdit_Gateway->setEnabled(false);
        ui.m_plineEdit_Gateway_6->setEnabled(false);
    }
}

// Takes the form into the working records without a device call. The same fields go to the network
// record and to the record of the chosen work mode; Save decides which of them are sent.
void CNetworkPage::Read()
{
    ReadNetwork();
    ReadWorkModes();
}

void CNetworkPage::ReadNetwork()
{
    using namespace DevcfgNetworkPage;
    Ui::DeviceWndConfig& ui = Form();
    QDR_NETCFG_V30& net = m_struNetCfg.working;
    QDR_ETHERNET_V30& nic = net.ethernet[0];
    const bool bIPv6 = m_network.bIPv6View;
    const QVariant type = ui.m_pcomboBox_NICType->currentData();
    nic.netInterface = type.isValid() ? type.toUInt() : 0u;
    // On a work-mode device the address fields show a bond or a card. They are left to
    // ReadWorkModes, or they would overwrite the network record's own addresses.
    if (!IsWorkModeDevice())
    {
        if (!bIPv6)
        {
            PutText(nic.address.ipv4, ui.m_plineEdit_IPAddress->text());
            PutText(nic.mask.ipv4, ui.m_plineEdit_Mask->text());
            PutText(net.gateway.ipv4, ui.m_plineEdit_Gateway->text());
        }
        if (net.useDhcp != 0xFF)
            net.useDhcp = ui.m_pcheckBox_ObtainAuto->isChecked() ? 1 : 0;
    }
    nic.devicePort = Port(ui.m_plineEdit_DevicePort);
    PutMulticast(net.multicast, ui.m_plineEdit_Multicast->text());
    // The same conditions under which Show filled the field, plus IPv4 view; without them the text
    // of a hidden field would replace the address in the record.
    if (m_device.bNICSelect && m_iGetRetPoe == 0 && !bIPv6)
        PutText(m_struPoeCfg.working.address.ipv4, ui.m_pPoelineEdit->text());
    net.httpPort = Port(ui.m_plineEdit_HttpPort);
    // Show sets the port under the same flag. On a device without RTSP the field may be empty,
    // which would read as port 0.
    if (m_device.basicCap.SoftwareCapability.RtspSupport)
        m_struRtspCfg.working.port = Port(ui.m_plineEdit_RtspPort);
    nic.mtu = Port(ui.m_plineEdit_MTU);
    net.dns1 = m_network.advance.dns1;
    net.dns2 = m_network.advance.dns2;
    net.alarmHost = m_network.advance.alarmHost;
    net.alarmHostPort = m_network.advance.alarmHostPort;
}

// Runs for devices without work modes too, going by the index of the hidden box. Save sends the
// bonding and multi-card records for work-mode devices only.
void CNetworkPage::ReadWorkModes()
{
    using namespace DevcfgNetworkPage;
    Ui::DeviceWndConfig& ui = Form();
    const bool bIPv6 = m_network.bIPv6View;
    const int iMode = ui.m_pNetWorkModeComboBox->currentIndex();
    if (iMode == 0 || iMode == 1)
    {
        QDR_NETWORK_BONDING& bonding = m_struBondingCfg.working;
        QDR_BOND_ENTRY& bond = bonding.bond;
        bonding.enable = 1;
        bonding.written = 1;
        bond.mode = static_cast<uint8_t>(iMode);
        bond.useDhcp = ui.m_pcheckBox_ObtainAuto->isChecked() ? 1 : 0;
        // A box without a selection gives -1, which would become card 255 in the byte; it is taken
        // as card 0.
        if (iMode == 0)
            bond.mainCard = static_cast<uint8_t>(std::max(0, ui.m_pMainNicComboBox->currentIndex()));
        bond.ethernet.devicePort = Port(ui.m_plineEdit_DevicePort);
        if (!bIPv6)
        {
            PutText(bond.ethernet.address.ipv4, ui.m_plineEdit_IPAddress->text());
            PutText(bond.ethernet.mask.ipv4, ui.m_plineEdit_Mask->text());
            PutText(bond.gateway.ipv4, ui.m_plineEdit_Gateway->text());
        }
        bond.ethernet.mtu = Port(ui.m_plineEdit_MTU);
        return;
    }
    if (iMode != 2)
        return;
    // Separate cards mean no bond. If the device had one, this change makes the bonding record
    // differ, so Save sends it together with the multi-card record.
    m_struBondingCfg.working.enable = 0;
    m_struBondingCfg.working.written = 1;
    QDR_NETCFG_MULTI& multi = m_struMultiNetCardCfg.working;
    multi.defaultCard = static_cast<uint8_t>(std::max(0, ui.m_pDefaultRouteComboBox->currentIndex()));
    multi.devicePort = Port(ui.m_plineEdit_DevicePort);
    multi.httpPort = Port(ui.m_plineEdit_HttpPort);
    // The type is passed in by the caller, as the two boxes are read in different ways: the first
    // by its position plus 1, the second by the entry's data. Both give the same codes, since a
    // code is its position plus 1.
    const auto card = [&](QDR_NETCARD_CFG& entry, QLineEdit* pAddress, QLineEdit* pMask, QLineEdit* pGateway,
                          QCheckBox* pDhcp, QLineEdit* pMtu, uint32_t nType)
    {
        entry.useDhcp = pDhcp->isChecked() ? 1 : 0;
        if (!bIPv6)
        {
            PutText(entry.address.ipv4, pAddress->text());
            PutText(entry.mask.ipv4, pMask->text());
            PutText(entry.gateway.ipv4, pGateway->text());
        }
        entry.netInterface = nType;
        entry.mtu = Port(pMtu);
    };
    card(multi.cards[0], ui.m_plineEdit_IPAddress, ui.m_plineEdit_Mask, ui.m_plineEdit_Gateway,
         ui.m_pcheckBox_ObtainAuto, ui.m_plineEdit_MTU,
         static_cast<uint32_t>(ui.m_pcomboBox_NICType->currentIndex() + 1));
    PutMulticast(multi.multicast, ui.m_plineEdit_Multicast->text());
    // The second column is taken only when the record speaks of two cards; otherwise its fields
    // have no entry to go to.
    if (multi.cardCount == 2)
    {
        const QVariant type = ui.m_pcomboBox_NICType_6->currentData();
        card(multi.cards[1], ui.m_plineEdit_IPAddress_6, ui.m_plineEdit_Mask_6, ui.m_plineEdit_Gateway_6,
             ui.m_pcheckBox_ObtainAuto_6, ui.m_plineEdit_MTU_6, type.isValid() ? type.toUInt() : 0u);
    }
    // The name servers are kept per card in this record and go to the first one; the alarm host
    // belongs to the record as a whole.
    multi.cards[0].dns1 = m_network.advance.dns1;
    multi.cards[0].dns2 = m_network.advance.dns2;
    multi.alarmHost = m_network.advance.alarmHost;
    multi.alarmHostPort = m_network.advance.alarmHostPort;
}

// The network record unless each card stands on its own, and for work-mode devices the bonding and
// multi-card records. It is written only when one of them changed or the work mode did; the reboot test
// and the log entry follow only when every write of the group was accepted.
void CNetworkPage::Save()
{
    using namespace DevcfgNetworkPage;
    // If the device manager no longer has a device under this user ID, there is nothing to write
    // to.
    if (Vexmira::CSingleton<Vexmira::CDeviceMgr>::GetInstance()
            ->GetDeviceByUserID(m_shared.lUserID)
            .IsEmpty())
        return;
    Ui::DeviceWndConfig& ui = Form();
    const bool bWorkMode = IsWorkModeDevice();
    // isHidden asks whether the box itself was hidden, as Show does for devices without work
    // modes. isVisible would also be false while another page is in front, and the save would then
    // take mode 0 for a device in mode 2.
    const int iMode =
        ui.m_pNetWorkModeComboBox->isHidden() ? 0 : std::max(0, ui.m_pNetWorkModeComboBox->currentIndex());
    const bool bNet = m_struNetCfg.Differs();
    const bool bBond = bWorkMode && m_struBondingCfg.Differs();
    const bool bMulti = bWorkMode && iMode == 2 && m_struMultiNetCardCfg.Differs();
    // A switched mode is reason enough to go on, even if no record differs, because it calls for a
    // reboot.
    const bool bModeChanged = bWorkMode && iMode != m_network.iWorkMode;
    if (!bNet && !bBond && !bMulti && !bModeChanged)
        return;
    // The writes run as one job on copies of the records; a cancelled one takes nothing as written.
    struct Writes
    {
        int iNet = 0;
        int iBond = 0;
        int iMulti = 0;
    };
    using App = Vexmira::CRemoteConfigApp;
    // In mode 2 the addresses and ports travel in the multi-card record, so the network record is
    // not sent beside it.
    const bool bSendNet = iMode != 2 && bNet;
    const std::optional<Writes> written = RunConfigJob(
        m_shared.pDialog, CConfigFrame::WriteWait(),
        [iUserID = m_shared.lUserID, bSendNet, bBond, bMulti, net = m_struNetCfg.working,
         bond = m_struBondingCfg.working, multi = m_struMultiNetCardCfg.working]() mutable
        {
            const App app;
            Writes writes;
            // The writes do not depend on each other's success: a refused one is noted as -1 and
            // the next is still tried. The device's own error code is not passed on.
            if (bSendNet)
                writes.iNet =
                    app.SetNetCfg(iUserID, Vexmira::ServiceBlock(&App::SetNetCfg, net)) == 0 ? 0 : -1;
            if (bBond)
                writes.iBond =
                    app.SetNetExtCfg(iUserID, Vexmira::ServiceBlock(&App::SetNetExtCfg, bond)) == 0 ? 0 : -1;
            if (bMulti)
                writes.iMulti =
                    app.SetBondingCfg(iUserID, Vexmira::ServiceBlock(&App::SetBondingCfg, multi)) == 0 ? 0
                                                                                                       : -1;
            return writes;
        });
    if (!written)
    {
        // The results and the fetched sides stay as they were, so the next save finds the same
        // differences and sends them again.
        SaveCancelled();
        return;
    }
    // A result is stored only for a record that was sent; a 0 for one left out would report a
    // write that never took place.
    if (bSendNet)
        m_iRetNetwork = written->iNet;
    if (bBond)
        m_iRetNetwork3 = written->iBond;
    if (bMulti)
        m_iRetNetwork2 = written->iMulti;
    // After a failure the fetched sides are not renewed, so the records still differ and are sent
    // again, and neither the reboot mark nor the log entry is made.
    if (m_iRetNetwork != 0 || m_iRetNetwork3 != 0 || m_iRetNetwork2 != 0)
        return;
    // The comparisons below need the old values, so they must come before the TakeFetched calls,
    // after which both sides are equal.
    const QDR_NETCFG_V30& net = m_struNetCfg.working;
    const QDR_NETCFG_V30& fetched = m_struNetCfg.fetched;
    const QDR_NETCFG_MULTI& multi = m_struMultiNetCardCfg.working;
    const QDR_NETCFG_MULTI& multiFetched = m_struMultiNetCardCfg.fetched;
    const QDR_ETHERNET_V30& nic = net.ethernet[0];
    const QDR_ETHERNET_V30& nicFetched = fetched.ethernet[0];
    const int iType = DeviceType();
    bool bReboot = false;
    // For these types a change anywhere in the network record asks for a reboot; the others are
    // judged field by field.
    if (iType == 200 || iType == 201 || iType == 202 || Types().IsCameraRecorder(iType))
    {
        bReboot = bNet;
    }
    else
    {
        // The no-reboot flag waives the reboot for this group, not for the device port or the
        // dial-up login tested after it. With the flag set, an HTTP port changed from 80 to 8080
        // needs none, while a device port changed from 8000 to 8001 does.
        if (!m_device.bNoReboot)
            bReboot = nic.netInterface != nicFetched.netInterface || net.httpPort != fetched.httpPort ||
                      Text(nic.address.ipv4) != Text(nicFetched.address.ipv4) ||
                      Text(nic.mask.ipv4) != Text(nicFetched.mask.ipv4) ||
                      Text(net.gateway.ipv4) != Text(fetched.gateway.ipv4) ||
                      Text(net.multicast.ipv4) != Text(fetched.multicast.ipv4) ||
                      Text(net.multicast.ipv6) != Text(fetched.multicast.ipv6) ||
                      Text(net.resolverName) != Text(fetched.resolverName);
        bReboot = bReboot || nic.devicePort != nicFetched.devicePort ||
                  !SamePppoeLogin(net.pppoe, fetched.pppoe) ||
                  !SamePppoeLogin(multi.pppoe, multiFetched.pppoe);
    }
    if (bModeChanged)
    {
        // The new mode becomes the one to compare with, or the next save would see the same switch
        // again.
        m_network.iWorkMode = iMode;
        bReboot = true;
    }
    const bool bMulticast = Text(net.multicast.ipv4) != Text(fetched.multicast.ipv4) ||
                            Text(net.multicast.ipv6) != Text(fetched.multicast.ipv6) ||
                            Text(multi.multicast.ipv4) != Text(fetched.multicast.ipv4) ||
                            Text(multi.multicast.ipv6) != Text(fetched.multicast.ipv6);
    // The capability can ask for a reboot after a multicast change even where the no-reboot flag
    // waived it above.
    if (bMulticast && m_device.basicCap.SoftwareCapability.NeedReboot.NetMultiCastIPChange)
        bReboot = true;
    // The mark is set here and not cleared, so a reboot that another save asked for is kept.
    if (bReboot)
        m_device.bNeedReboot = true;
    m_struNetCfg.TakeFetched();
    m_struBondingCfg.TakeFetched();
    m_struMultiNetCardCfg.TakeFetched();
    Log(Vexmira::OPLOG_NETWORK_CONFIG, QT_TRANSLATE_NOOP("QObject", "Net Param Configuration"));
}

// Without the basic capability every record that depends on it is read.
void CNetworkPage::Describe(PageTable& table)
{
    using DevcfgNetworkPage::Types;
    using App = Vexmira::CRemoteConfigApp;
    // These helpers look the capability up when a condition is evaluated, not while the table is
    // built. The conditions capture them by value, because the helpers are locals that are gone
    // once Describe returns; a capture by reference would dangle.
    const auto software = [this] { return m_device.basicCap.SoftwareCapability; };
    const auto hardware = [this] { return m_device.basicCap.HardwareCapability; };
    // Without a valid basic capability the answer is yes, so a supported record is not missed; its
    // read result then tells whether the device has it.
    const auto unknownOr = [this](bool bFlag) { return !m_device.basicCap.valid || bFlag; };
    // The network group is written by the page's own save, with its rules.
    table.Add(Record("network", m_struNetCfg, &App::GetNetCfg, nullptr)).Result(&m_iRetNetwork);
    table.Add(Record("bonding", m_struBondingCfg, &App::GetNetExtCfg, nullptr))
        .When([=] { return unknownOr(hardware().BondingSupport); })
        .NotCompared()
        .Result(&m_iRetNetwork2);
    table.Add(Record("network cards", m_struMultiNetCardCfg, &App::GetBondingCfg, nullptr))
        .When([=] { return unknownOr(hardware().MultiNetworkCard); })
        .NotCompared()
        .Result(&m_iRetNetwork3);
    // The pattern of most rows: a condition for the read, a field for the read's result, which
    // Unavailable tests before the dialog opens, and a field for the save's result.
    table.Add(Record("DDNS", m_struDDNSCfg, &App::GetDDNSCfg, &App::SetDDNSCfg))
        .When([=] { return unknownOr(software().DDNSSupport); })
        .ReadResult(&m_iGetRetDDNS)
        .Result(&m_iRetDDNS)
        .Log(Vexmira::OPLOG_DDNS_CONFIG, QT_TRANSLATE_NOOP("QObject", "DDNS Param Configuration"))
        .Reboot(RebootRule::Needed, [this] { return Types().IsNotAdvancedVideoType(DeviceType()); });
    table.Add(Record("NTP", m_struNTPCfg, &App::GetNTPCfg, &App::SetNTPCfg))
        .When([=] { return unknownOr(software().NtpSupport); })
        .ReadResult(&m_iGetRetNTP)
        .Result(&m_iRetNTP)
        .Log(Vexmira::OPLOG_NTP_CONFIG, QT_TRANSLATE_NOOP("QObject", "NTP Param Configuration"));
    table.Add(Record("e-mail", m_struEmailCfg, &App::GetEmailCfg, &App::SetEmailCfg))
        .When([=] { return unknownOr(software().EmailSupport); })
        .ReadResult(&m_iGetRetEmail)
        .Result(&m_iRetEmail)
        .Log(Vexmira::OPLOG_EMAIL_CONFIG, QT_TRANSLATE_NOOP("QObject", "Email Param Configuration"));
    table.Add(Record("RTSP", m_struRtspCfg, &App::GetRtspCfg, &App::SetRtspCfg))
        .When([=] { return unknownOr(software().RtspSupport); })
        .ReadResult(&m_iGetRetRTSP)
        .Result(&m_iRetRTSP)
        .Log(Vexmira::OPLOG_NETWORK_CONFIG, QT_TRANSLATE_NOOP("QObject", "RTSP Param Configuration"))
        .Reboot(RebootRule::NeededUnlessNoReboot);
    table.Add(Record("Wi-Fi", m_struWifiCfg, &App::GetWifiCfg, &App::SetWifiCfg))
        .When([=] { return unknownOr(hardware().WiFiSupport); })
        .ReadResult(&m_iGetRetWifi)
        .Result(&m_iRetWifi)
        .Log(Vexmira::OPLOG_WIFI_CONFIG, QT_TRANSLATE_NOOP("QObject", "WIFI Param Configuration"))
        .Reboot(RebootRule::Needed);
    table.Add(Record("Wi-Fi mode", m_struWifiWorkMode, &App::GetWifiCfg2, &App::SetWifiCfg2))
        .When([=] { return unknownOr(hardware().WiFiSupport); })
        .ReadResult(&m_iGetRetWifiMode)
        .Result(&m_iRetWifi)
        .Log(Vexmira::OPLOG_WIFI_CONFIG, QT_TRANSLATE_NOOP("QObject", "WIFI Param Configuration"))
        .Reboot(RebootRule::Needed);
    // The FTP and SNMP rows go by the capability flag or the device type and do not use the
    // unknown-means-yes rule.
    table.Add(Record("FTP", m_struFtpCfg, &App::GetFtpCfg, &App::SetFtpCfg))
        .When([=] { return software().UploadFTP || Types().IsFtpType(DeviceType()); })
        .ReadResult(&m_iGetRetFTP)
        .Result(&m_iRetFTP);
    table.Add(Record("second FTP", m_struFtpSecondCfg, &App::GetFtpCfg2, &App::SetFtpCfg2))
        .When([this] { return Types().IsFtpExtType(DeviceType()); })
        .ReadResult(&m_iGetRetFTPExt)
        .Result(&m_iRetFtpSecond);
    table.Add(Record("SNMP", m_struSnmpCfg, &App::GetSnmpCfg, &App::SetSnmpCfg))
        .When([=] { return Types().IsSnmpType(DeviceType()) || software().SNMPSupport; })
        .ReadResult(&m_iGetRetSNMP)
        .Result(&m_iRetSNMP)
        .Reboot(RebootRule::Needed,
                [this] { return Types().TestSupportBit0(m_shared.deviceCfg.working.support2); });
    // The opposite of unknownOr: without a valid capability UPnP counts as unsupported and is not
    // read. Show hides the launcher by the same test, so the two have to change together.
    const auto upnp = [this]
    {
        return m_device.basicCap.valid && m_device.basicCap.SoftwareCapability.valid &&
               m_device.basicCap.SoftwareCapability.UPNPSupport;
    };
    table.Add(Record("UPnP", m_struUpnpCfg, &App::GetUpnpCfg, &App::SetUpnpCfg))
        .When(upnp)
        .ReadResult(&m_iGetRetUPnP)
        .Result(&m_iRetUPnP);
    // No writer is given, as this is a state the device reports; the dialog's opening reads it
    // afresh.
    table.Add(Record("UPnP state", m_struUpnpNatState, &App::GetUpnpNatState, nullptr))
        .When(upnp)
        .ReadResult(&m_iGetRetUPnPState)
        .NotCompared();
    // Read without a condition, since the read itself is the test: a result of 23 makes Show hide
    // the launcher.
    table.Add(Record("DST", m_struDSTCfg, &App::GetDSTCfg, &App::SetDSTCfg))
        .ReadResult(&m_iGetRetDST)
        .Result(&m_iRetDST);
    table.Add(Record("Bonjour", m_struBonjourCfg, &App::GetBonjourCfg, &App::SetBonjourCfg))
        .ReadResult(&m_iGetRetBonjour)
        .Result(&m_iRetBonjour)
        .Log(Vexmira::OPLOG_NETWORK_CONFIG, QT_TRANSLATE_NOOP("QObject", "Bonjour Param Configuration"));
    table.Add(Record("QoS", m_struQosCfg, &App::GetQosCfg, &App::SetQosCfg))
        .ReadResult(&m_iGetRetQos)
        .Result(&m_iRetQos)
        .Log(Vexmira::OPLOG_NETWORK_CONFIG, QT_TRANSLATE_NOOP("QObject", "Qos Param Configuration"));
    table.Add(Record("HTTPS", m_struHttpsCfg, &App::GetHttpsCfg, &App::SetHttpsCfg))
        .ReadResult(&m_iGetRetHTTPS)
        .Result(&m_iRetHTTPS)
        .Log(Vexmira::OPLOG_NETWORK_CONFIG, QT_TRANSLATE_NOOP("QObject", "HTTPS Param Configuration"));
    // Show and ReadNetwork test the same flag together with this read result before they touch the
    // PoE field.
    table.Add(Record("PoE", m_struPoeCfg, &App::GetPoeIPCfg, &App::SetPoeIPCfg))
        .When([this] { return m_device.bNICSelect; })
        .ReadResult(&m_iGetRetPoe)
        .Result(&m_iRetPoe);
}
