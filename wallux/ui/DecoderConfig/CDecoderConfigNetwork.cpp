// The decoder configuration's Status, General and Network pages: showing, checking, collecting and
// writing the device and network blocks, and the NTP, DDNS and advanced sub-dialogs.
#include "CDecoderPages.h"

#include "Pages/Config/Services/CDDNSSettings.h"
#include "Pages/Config/Services/CNTPSettings.h"
#include "Pages/Config/Services/CNetAdvanceSettings.h"
#include "Public/UiUtilities.h"
#include "ui/TvWall/CInfoPopup.h"
#include "ui_DecodeWndConfig.h"

#include "DataProcess/FixedText.h"

#include <QCoreApplication>
#include <QLineEdit>

#include <cstring>
#include <string>

namespace Wallux
{

namespace
{

// This type skips the alarm name check, hides the obtain-automatically box and needs a restart
// after the network block is written.
constexpr int TYPE_CARD_SERVER = 201;

// Marks a block without a DHCP choice. It is neither on nor off, so it must survive a save
// unchanged.
constexpr uint8_t DHCP_NONE = 0xFF;

// Reads a field that may fill all N bytes without a terminator, so the length is bounded by N.
// With N = 4, the bytes A, B, 0, C give "AB", and A, B, C, D give all four letters.
template <class C, size_t N> QString FixedAscii(const C (&field)[N])
{
    const auto* pText = reinterpret_cast<const char*>(field);
    return QString::fromLatin1(pText, static_cast<qsizetype>(::strnlen(pText, N)));
}

// Same bound as FixedAscii, for text in the local encoding. The bytes go through a std::string
// first because LocalToQString takes a C string, and the string supplies the terminator that a
// full field lacks.
template <class C, size_t N> QString FixedLocal(const C (&field)[N])
{
    std::string strText(reinterpret_cast<const char*>(field), N);
    strText.resize(::strnlen(strText.c_str(), N));
    return LocalToQString(strText.c_str(), false);
}

// The text into a zeroed field, cut on a character boundary.
template <size_t N> void WriteFixed(char (&field)[N], const std::string& strText)
{
    // Clearing first removes the tail of a longer old text. A text of exactly N bytes leaves no
    // terminator, which the readers above allow for. With N = 4, "abcé" has five bytes in UTF-8
    // and is cut to "abc" plus one zero, not to half a character.
    std::memset(field, 0, N);
    const size_t nLength = Vexmira::Utf8PrefixLength(strText, N);
    std::memcpy(field, strText.data(), nLength);
}

QString VersionText(uint32_t nVersion, uint32_t nBuild)
{
    return QString::fromStdString(Vexmira::CRemoteConfigApp::FormatVersion(nVersion, nBuild));
}

// Gives 0 for text that is no number or lies above nMax. Parsing in 64 bits lets the limit be
// tested before the cast: with nMax 65535, "70000" gives 0 and does not wrap to 4464.
unsigned ReadUnsigned(const QString& strText, unsigned nMax)
{
    bool bOk = false;
    const qulonglong nValue = strText.trimmed().toULongLong(&bOk);
    return bOk && nValue <= nMax ? static_cast<unsigned>(nValue) : 0;
}

// Gives 0 for anything that is not an int. The range checks below rely on this: their lower bounds
// are 1 or more, so empty or malformed text fails them like a number that is too small.
int ReadSigned(const QString& strText)
{
    bool bOk = false;
    const int iValue = strText.trimmed().toInt(&bOk);
    return bOk ? iValue : 0;
}

} // namespace

// Returns false in every case, so that a Check can show its notice and end in one return
// statement.
bool CDecoderPage::Fail(const QString& strText) const
{
    ShowPopupInformation(strText, m_shared.pDialog);
    return false;
}

// Fills the fields from the shared working device block and makes no device call of its own, so
// that block must have been read before.
void CDecoderPlainPage::ShowStatus()
{
    Ui_DecodeWndConfig& ui = Ui();
    const QDR_DEVICECFG_V40& device = m_shared.deviceCfg.working;
    const QDR_DEVICE_PARAM& dev = device.common;
    ui.m_plineEdit_DeviceType->setText(FixedLocal(device.deviceTypeName));
    // A decoder's channels are its decoding channels; the record's video channels are the encoders'.
    ui.m_plineEdit_ChannelNumber->setText(QString::number(dev.analogChannels + dev.decodeChannels));
    ui.m_plineEdit_AlarmInNumber->setText(QString::number(dev.alarmInCount));
    ui.m_plineEdit_AlarmOutNumber->setText(QString::number(dev.alarmOutCount));
    ui.m_plineEdit_SerialNumber->setText(FixedAscii(dev.serialNumber));
    ui.m_plabel_Version->setText(VersionText(dev.softwareVersion, dev.softwareBuildDate));
    ui.m_plabel_EncodeVersion->setText(QString::fromStdString(
        Vexmira::CRemoteConfigApp::FormatVersionShort(dev.dspVersion, dev.dspBuildDate)));
    ui.m_plabel_PanelVersion->setText(QStringLiteral("V%1").arg(static_cast<int32_t>(dev.panelVersion)));
    // The braces reject a narrowing conversion at compile time and keep the value unsigned, so a
    // set top bit does not print as a minus sign. Base 16 without padding shows 31 as "0x1f".
    ui.m_plabel_HardwareVersion->setText(QStringLiteral("0x%1").arg(uint32_t{dev.hardwareVersion}, 0, 16));
}

// The row has a set call but no get, since the block belongs to the dialog's shared records. A
// save writes the whole device block, including the fields this page does not show.
void CDecoderGeneralPage::Describe(PageTable& table)
{
    table
        .Add(Record("General", m_shared.deviceCfg, nullptr, &Vexmira::CRemoteConfigApp::SetDeviceCfgV40,
                    &m_iSaveRet))
        .ReadByFrame();
}

void CDecoderGeneralPage::Show()
{
    const QDR_DEVICE_PARAM& dev = m_shared.deviceCfg.working.common;
    Ui().m_plineEdit_DeviceName->setText(FixedLocal(dev.deviceName));
    Ui().m_plineEdit_DeviceNumber->setText(QString::number(dev.deviceId));
}

// Moves the widgets into the shared working block. The number is limited here only by its 32 bits;
// the narrower range is enforced in Check.
void CDecoderGeneralPage::Read()
{
    QDR_DEVICE_PARAM& dev = m_shared.deviceCfg.working.common;
    WriteFixed(dev.deviceName, QStringToStdString(Ui().m_plineEdit_DeviceName->text().trimmed(), false));
    dev.deviceId = ReadUnsigned(Ui().m_plineEdit_DeviceNumber->text(), 0xFFFFFFFFu);
}

// Tests the widgets and not the working block, so the result does not depend on whether Read has
// run. The name is trimmed as in Read, so both see the same text.
bool CDecoderGeneralPage::Check()
{
    if (Ui().m_plineEdit_DeviceName->text().trimmed().contains(QLatin1Char('\'')))
        return Fail(QCoreApplication::translate("Wallux::CDecoderConfig",
                                                "Device name cannot contain the following symbol (')."));
    const int iNumber = ReadSigned(Ui().m_plineEdit_DeviceNumber->text());
    if (iNumber < 1 || iNumber > 255)
        return Fail(QCoreApplication::translate("Wallux::CDecoderConfig", "Device No. ranges is 1-255."));
    return true;
}

// Until Show copies the device's values in, the advanced bytes hold three all-zero addresses and
// this port.
CDecoderNetworkPage::CDecoderNetworkPage(DecoderConfigShared& shared) : CDecoderPage("Network", shared)
{
    const uint16_t wAlarmPort = 7200; // the advanced settings' alarm host port, after three addresses
    // The port's offset is counted in whole QDR_IPADDR records. Show and Read use the same
    // offsets, so a change to the layout has to be made in all three places.
    std::memcpy(m_struNetAdvance.data() + 3 * sizeof(QDR_IPADDR), &wAlarmPort, sizeof(wAlarmPort));
}

void CDecoderNetworkPage::Describe(PageTable& table)
{
    using App = Vexmira::CRemoteConfigApp;
    // The restart condition is a lambda, so the device type is looked up when the rule is
    // evaluated and not when the page describes its rows.
    table.Add(Record("Network", m_struNetCfg, &App::GetNetCfg, &App::SetNetCfg, &m_iSaveRet))
        .Reboot(RebootRule::Needed, [this] { return DeviceType() == TYPE_CARD_SERVER; });
    // Without NTP or DDNS the page still works: their launchers stay off.
    table.Add(Record("NTP", m_struNTPCfg, &App::GetNTPCfg, &App::SetNTPCfg, &m_iSaveRetNTP)).Optional();
    table.Add(Record("DDNS", m_struDDNSCfg, &App::GetDDNSCfg, &App::SetDDNSCfg, &m_iSaveRetDDNS)).Optional();
}

// Fills the widgets and the advanced bytes from the working block. Read is the way back, apart
// from the MAC address, which is only shown.
void CDecoderNetworkPage::Show()
{
    // Finds the table row of a record by the address of its working copy and tells whether its
    // read succeeded. A record without a row counts as not read, which keeps its button off.
    const auto read = [this](const CRecordView& record)
    {
        for (const PageRecord& row : Table().records)
        {
            if (row.view().pWorking == record.pWorking)
                return !row.bReadFailed;
        }
        return false;
    };
    Ui_DecodeWndConfig& ui = Ui();
    ui.pNTPBtn->setEnabled(read(CRecordView::Of(m_struNTPCfg)));
    ui.pDDNSBtn->setEnabled(read(CRecordView::Of(m_struDDNSCfg)));
    const QDR_NETCFG_V30& net = m_struNetCfg.working;
    uint8_t* pAdvance = m_struNetAdvance.data();
    // The advanced bytes are an untyped buffer, so values go in by memcpy and not through a cast
    // pointer, which could break alignment and aliasing rules.
    std::memcpy(pAdvance, &net.dns1, sizeof(net.dns1));
    std::memcpy(pAdvance + sizeof(QDR_IPADDR), &net.dns2, sizeof(net.dns2));
    std::memcpy(pAdvance + 2 * sizeof(QDR_IPADDR), &net.alarmHost, sizeof(net.alarmHost));
    // The local fixes the width at two bytes, the same that Read takes out again.
    const uint16_t wAlarmPort = net.alarmHostPort;
    std::memcpy(pAdvance + 3 * sizeof(QDR_IPADDR), &wAlarmPort, sizeof(wAlarmPort));

    const QDR_ETHERNET_V30& card = net.ethernet[0];
    const uint8_t byDhcp = net.useDhcp;
    ui.m_pcheckBox_ObtainAuto->setHidden(byDhcp == DHCP_NONE || DeviceType() == TYPE_CARD_SERVER);
    // findData gives -1 for an interface value the box does not list, and index -1 leaves the box
    // without a selection.
    ui.m_pcomboBox_NICType->setCurrentIndex(
        ui.m_pcomboBox_NICType->findData(static_cast<int>(card.netInterface)));
    ui.m_plineEdit_IPAddress->setText(FixedAscii(card.address.ipv4));
    // Only the value 1 ticks the box; 0 and the no-DHCP marker both leave it clear.
    ui.m_pcheckBox_ObtainAuto->setChecked(byDhcp == 1);
    ui.m_plineEdit_DevicePort->setText(QString::number(card.devicePort));
    ui.m_plineEdit_HTTPPort->setText(QString::number(net.httpPort));
    ui.m_plineEdit_Mask->setText(FixedAscii(card.mask.ipv4));
    ui.m_plineEdit_Gateway->setText(FixedAscii(net.gateway.ipv4));
    const uint8_t* pMac = card.mac;
    // Each byte takes two lower-case hex digits, so 10 appears as "0a".
    ui.m_plineEdit_MAC->setText(QString::asprintf("%02x:%02x:%02x:%02x:%02x:%02x", pMac[0], pMac[1], pMac[2],
                                                  pMac[3], pMac[4], pMac[5]));
}

// Collects the widgets into the working block without judging them; the ranges and address formats
// are tested in Check.
void CDecoderNetworkPage::Read()
{
    Ui_DecodeWndConfig& ui = Ui();
    QDR_NETCFG_V30& net = m_struNetCfg.working;
    QDR_ETHERNET_V30& card = net.ethernet[0];
    const QVariant nic = ui.m_pcomboBox_NICType->currentData();
    // Without a selection currentData is an invalid QVariant, and the interface is stored as 0.
    card.netInterface = nic.isValid() ? nic.toUInt() : 0u;
    // Clears all 16 bytes before copying, so a shorter address leaves nothing of the old one. The
    // longest dotted IPv4 text has 15 characters and keeps one zero at the end; longer text is cut
    // at the field's size.
    const auto writeIPv4 = [](char(&field)[16], const QLineEdit* pEdit)
    {
        const std::string strText = pEdit->text().trimmed().toStdString();
        std::memset(field, 0, sizeof(field));
        std::memcpy(field, strText.data(), std::min(strText.size(), sizeof(field)));
    };
    writeIPv4(card.address.ipv4, ui.m_plineEdit_IPAddress);
    writeIPv4(card.mask.ipv4, ui.m_plineEdit_Mask);
    writeIPv4(net.gateway.ipv4, ui.m_plineEdit_Gateway);
    // The marker is left alone because the box is hidden then. Writing 0 or 1 over it would make
    // the next Show offer a DHCP choice.
    if (net.useDhcp != DHCP_NONE)
        net.useDhcp = ui.m_pcheckBox_ObtainAuto->isChecked() ? 1 : 0;
    card.devicePort = static_cast<uint16_t>(ReadUnsigned(ui.m_plineEdit_DevicePort->text(), 65535));
    net.httpPort = static_cast<uint16_t>(ReadUnsigned(ui.m_plineEdit_HTTPPort->text(), 65535));
    // The advanced settings: first DNS, second DNS, alarm host, its port.
    const uint8_t* pAdvance = m_struNetAdvance.data();
    // The reverse of the copies in Show, with the same offsets. What the advanced dialog changed
    // reaches the network block only here.
    std::memcpy(&net.dns1, pAdvance, sizeof(net.dns1));
    std::memcpy(&net.dns2, pAdvance + sizeof(QDR_IPADDR), sizeof(net.dns2));
    std::memcpy(&net.alarmHost, pAdvance + 2 * sizeof(QDR_IPADDR), sizeof(net.alarmHost));
    uint16_t wAlarmPort = 0;
    std::memcpy(&wAlarmPort, pAdvance + 3 * sizeof(QDR_IPADDR), sizeof(wAlarmPort));
    net.alarmHostPort = wAlarmPort;
}

// Stops at the first failure, so the operator gets one notice at a time. Like the General page's
// check it reads the widgets and not the working block.
bool CDecoderNetworkPage::Check()
{
    Ui_DecodeWndConfig& ui = Ui();
    if (!IsValidIPv4(ui.m_plineEdit_IPAddress->text().trimmed()))
        return Fail(QCoreApplication::translate("Wallux::CDecoderConfig", "IP address is not correct."));
    const int iPort = ReadSigned(ui.m_plineEdit_DevicePort->text());
    // Text that is no number comes back from ReadSigned as 0 and is reported here as out of range.
    if (iPort < 2000 || iPort > 65535)
        return Fail(
            QCoreApplication::translate("Wallux::CDecoderConfig", "Device port ranges is 2000-65535."));
    const int iHttp = ReadSigned(ui.m_plineEdit_HTTPPort->text());
    if (iHttp < 1 || iHttp > 65535)
        return Fail(
            QCoreApplication::translate("Wallux::CDecoderConfig", "HTTP port ranges from 1 to 65535."));
    const QString strMask = ui.m_plineEdit_Mask->text().trimmed();
    if (strMask.isEmpty())
        return Fail(
            QCoreApplication::translate("Wallux::CDecoderConfig", "Subnet mask address cannot be empty."));
    if (strMask != QLatin1String("0.0.0.0") && !IsValidSubnetMask(strMask))
        return Fail(
            QCoreApplication::translate("Wallux::CDecoderConfig", "Subnet mask address is not correct."));
    const QString strGateway = ui.m_plineEdit_Gateway->text().trimmed();
    if (!strGateway.isEmpty() && strGateway != QLatin1String("0.0.0.0") && !IsValidIPv4(strGateway))
        return Fail(QCoreApplication::translate("Wallux::CDecoderConfig", "Default gateway is not correct."));
    return true;
}

// The alarm page's check stays with the others: its text belongs to the dialog's catalogue, not the
// alarm page's.
bool CDecoderAlarmPage::Check()
{
    // On the card server type the name is not tested at all, whatever the field holds.
    if (DeviceType() != TYPE_CARD_SERVER &&
        Ui().m_plineEdit_AlarmInName->text().trimmed().contains(QLatin1Char('\'')))
        return Fail(QCoreApplication::translate("Wallux::CDecoderConfig",
                                                "Alarm name cannot contain the following symbol (')."));
    return true;
}

// The dialog edits its own copy of the bytes. Accepting copies them into the working record and
// sends nothing to the decoder; cancelling leaves the record as it was.
void CDecoderNetworkPage::ShowNTPSettingsDlg()
{
    CNTPSettings dialog(m_shared.pDialog);
    dialog.SetTitle(QCoreApplication::translate("Wallux::CDecoderConfig", "NTP Settings"));
    // Both copies use the record's size, so the build must stop if the dialog's buffer and the
    // record ever differ in length.
    static_assert(sizeof(m_struNTPCfg.working) == CNTPSettings::RECORD_BYTES);
    std::memcpy(dialog.m_struNTPCfg.data(), &m_struNTPCfg.working, sizeof(m_struNTPCfg.working));
    dialog.ShowSettings();
    if (dialog.exec() == QDialog::Accepted)
        std::memcpy(&m_struNTPCfg.working, dialog.m_struNTPCfg.data(), sizeof(m_struNTPCfg.working));
}

void CDecoderNetworkPage::ShowDDNSSettingsDlg()
{
    CDDNSSettings dialog(m_shared.pDialog);
    dialog.SetTitle(QCoreApplication::translate("Wallux::CDecoderConfig", "DDNS Settings"));
    // The type and the record must be in place before ShowSettings, which is called before the
    // dialog runs.
    dialog.m_wDeviceType = static_cast<uint16_t>(DeviceType());
    static_assert(sizeof(m_struDDNSCfg.working) == CDDNSSettings::RECORD_BYTES);
    std::memcpy(dialog.m_struDDNSCfg.data(), &m_struDDNSCfg.working, sizeof(m_struDDNSCfg.working));
    dialog.ShowSettings();
    if (dialog.exec() == QDialog::Accepted)
        std::memcpy(&m_struDDNSCfg.working, dialog.m_struDDNSCfg.data(), sizeof(m_struDDNSCfg.working));
}

// Edits the page's advanced bytes and not the network block. A Show that comes before the next
// Read replaces the accepted values with those of the working block.
void CDecoderNetworkPage::ShowAdvanceSettingsDlg()
{
    CNetAdvanceSettings dialog(m_shared.pDialog);
    dialog.SetTitle(QCoreApplication::translate("Wallux::CDecoderConfig", "Advanced Settings"));
    // Both copies take the dialog's size, so the page's array must be at least as long as the
    // dialog's.
    std::memcpy(dialog.m_struNetAdvance.data(), m_struNetAdvance.data(), dialog.m_struNetAdvance.size());
    dialog.ShowSettings();
    if (dialog.exec() == QDialog::Accepted)
        std::memcpy(m_struNetAdvance.data(), dialog.m_struNetAdvance.data(), dialog.m_struNetAdvance.size());
}

} // namespace Wallux
