// The decoder configuration's Status, General and Network pages: showing, checking, collecting and
// writing the device and network blocks, and the NTP, DDNS and advanced sub-dialogs.
#include "CDecoderConfig.h"

#include "Pages/Config/CDDNSSettings.h"
#include "Pages/Config/CNTPSettings.h"
#include "Pages/Config/CNetAdvanceSettings.h"
#include "Public/RecordFields.h"
#include "Public/UiUtilities.h"
#include "ui/TvWall/CInfoPopup.h"
#include "ui_DecodeWndConfig.h"

#include "DataProcess/FixedText.h"

#include <cstring>
#include <string>

namespace Wallux
{

namespace
{

constexpr int TYPE_CARD_SERVER = 201;

// Device parameters.
constexpr size_t DEV_NAME = 4;
constexpr size_t NAME_BYTES = 32;
constexpr size_t DEV_NUMBER = 36;
constexpr size_t DEV_SERIAL = 44;
constexpr size_t SERIAL_BYTES = 48;
constexpr size_t DEV_VERSION = 92;
constexpr size_t DEV_BUILD = 96;
constexpr size_t DEV_ENCODER_VERSION = 100;
constexpr size_t DEV_ENCODER_BUILD = 104;
constexpr size_t DEV_PANEL_VERSION = 108;
constexpr size_t DEV_HARDWARE_VERSION = 112;
constexpr size_t DEV_ALARM_INS = 116;
constexpr size_t DEV_ALARM_OUTS = 117;
constexpr size_t DEV_CHANNELS = 124;
constexpr size_t DEV_DECODE_CHANNELS = 126;
constexpr size_t DEV_TYPE_NAME = 140;
constexpr size_t TYPE_NAME_BYTES = 24;

// Network block: address blocks of 144 bytes whose first 16 hold the IPv4 text.
constexpr size_t NET_ADDRESS = 4;
constexpr size_t NET_MASK = 148;
constexpr size_t NET_NIC_TYPE = 292;
constexpr size_t NET_PORT = 296;
constexpr size_t NET_MAC = 300;
constexpr size_t NET_ALARM_HOST = 900;
constexpr size_t NET_ALARM_HOST_PORT = 1048;
constexpr size_t NET_DHCP = 1050;
constexpr size_t NET_DNS1 = 1052;
constexpr size_t NET_DNS2 = 1196;
constexpr size_t NET_HTTP_PORT = 1406;
constexpr size_t NET_GATEWAY = 1552;
constexpr size_t ADDRESS_BLOCK = 144;
constexpr size_t IPV4_TEXT = 16;
constexpr uint8_t DHCP_NONE = 0xFF;

QString FixedAscii(std::span<const uint8_t> record, size_t nOffset, size_t nWidth)
{
    const auto* pText = reinterpret_cast<const char*>(record.data() + nOffset);
    return QString::fromLatin1(pText, static_cast<qsizetype>(::strnlen(pText, nWidth)));
}

QString FixedLocal(std::span<const uint8_t> record, size_t nOffset, size_t nWidth)
{
    std::string strText(reinterpret_cast<const char*>(record.data() + nOffset), nWidth);
    strText.resize(::strnlen(strText.c_str(), nWidth));
    return LocalToQString(strText.c_str(), false);
}

// The text into a zeroed field, cut on a character boundary.
void WriteFixed(std::span<uint8_t> record, size_t nOffset, size_t nWidth, const std::string& strText)
{
    std::memset(record.data() + nOffset, 0, nWidth);
    const size_t nLength = Vexmira::Utf8PrefixLength(strText, nWidth);
    std::memcpy(record.data() + nOffset, strText.data(), nLength);
}

QString VersionText(uint32_t nVersion, uint32_t nBuild)
{
    return QString::fromStdString(Vexmira::CRemoteConfigApp::FormatVersion(nVersion, nBuild));
}

unsigned ReadUnsigned(const QString& strText, unsigned nMax)
{
    bool bOk = false;
    const qulonglong nValue = strText.trimmed().toULongLong(&bOk);
    return bOk && nValue <= nMax ? static_cast<unsigned>(nValue) : 0;
}

int ReadSigned(const QString& strText)
{
    bool bOk = false;
    const int iValue = strText.trimmed().toInt(&bOk);
    return bOk ? iValue : 0;
}

} // namespace

void CDecoderConfig::ShowDeviceInfo_Status()
{
    Ui_DecodeWndConfig& ui = *m_pUi;
    const std::span<const uint8_t> dev = m_struDeviceCfg.Working();
    ui.m_plineEdit_DeviceType->setText(FixedLocal(dev, DEV_TYPE_NAME, TYPE_NAME_BYTES));
    // A decoder's channels are its decoding channels; the record's video channels are the encoders'.
    ui.m_plineEdit_ChannelNumber->setText(
        QString::number(ReadU8(dev, DEV_CHANNELS) + ReadU8(dev, DEV_DECODE_CHANNELS)));
    ui.m_plineEdit_AlarmInNumber->setText(QString::number(ReadU8(dev, DEV_ALARM_INS)));
    ui.m_plineEdit_AlarmOutNumber->setText(QString::number(ReadU8(dev, DEV_ALARM_OUTS)));
    ui.m_plineEdit_SerialNumber->setText(FixedAscii(dev, DEV_SERIAL, SERIAL_BYTES));
    ui.m_plabel_Version->setText(VersionText(ReadU32(dev, DEV_VERSION), ReadU32(dev, DEV_BUILD)));
    ui.m_plabel_EncodeVersion->setText(QString::fromStdString(Vexmira::CRemoteConfigApp::FormatVersionShort(
        ReadU32(dev, DEV_ENCODER_VERSION), ReadU32(dev, DEV_ENCODER_BUILD))));
    ui.m_plabel_PanelVersion->setText(
        QStringLiteral("V%1").arg(static_cast<int32_t>(ReadU32(dev, DEV_PANEL_VERSION))));
    ui.m_plabel_HardwareVersion->setText(
        QStringLiteral("0x%1").arg(ReadU32(dev, DEV_HARDWARE_VERSION), 0, 16));
}

void CDecoderConfig::ShowDeviceInfo_General()
{
    const std::span<const uint8_t> dev = m_struDeviceCfg.Working();
    m_pUi->m_plineEdit_DeviceName->setText(FixedLocal(dev, DEV_NAME, NAME_BYTES));
    m_pUi->m_plineEdit_DeviceNumber->setText(QString::number(ReadU32(dev, DEV_NUMBER)));
}

void CDecoderConfig::SetDeviceInfo_General()
{
    const std::span<uint8_t> dev = m_struDeviceCfg.Working();
    WriteFixed(dev, DEV_NAME, NAME_BYTES,
               QStringToStdString(m_pUi->m_plineEdit_DeviceName->text().trimmed(), false));
    WriteRecordField(dev, DEV_NUMBER, 4, ReadUnsigned(m_pUi->m_plineEdit_DeviceNumber->text(), 0xFFFFFFFFu));
}

void CDecoderConfig::SaveDeviceInfo_General()
{
    WritePage(ROW_GENERAL);
}

void CDecoderConfig::ShowDeviceInfo_Network()
{
    Ui_DecodeWndConfig& ui = *m_pUi;
    const std::span<const uint8_t> net = m_struNetCfg.Working();
    const uint8_t byDhcp = ReadU8(net, NET_DHCP);
    ui.m_pcheckBox_ObtainAuto->setHidden(byDhcp == DHCP_NONE || DeviceType() == TYPE_CARD_SERVER);
    ui.m_pcomboBox_NICType->setCurrentIndex(
        ui.m_pcomboBox_NICType->findData(static_cast<int>(ReadU32(net, NET_NIC_TYPE))));
    ui.m_plineEdit_IPAddress->setText(FixedAscii(net, NET_ADDRESS, IPV4_TEXT));
    ui.m_pcheckBox_ObtainAuto->setChecked(byDhcp == 1);
    ui.m_plineEdit_DevicePort->setText(QString::number(ReadU16(net, NET_PORT)));
    ui.m_plineEdit_HTTPPort->setText(QString::number(ReadU16(net, NET_HTTP_PORT)));
    ui.m_plineEdit_Mask->setText(FixedAscii(net, NET_MASK, IPV4_TEXT));
    ui.m_plineEdit_Gateway->setText(FixedAscii(net, NET_GATEWAY, IPV4_TEXT));
    ui.m_plineEdit_MAC->setText(QString::asprintf("%02x:%02x:%02x:%02x:%02x:%02x", net[NET_MAC],
                                                  net[NET_MAC + 1], net[NET_MAC + 2], net[NET_MAC + 3],
                                                  net[NET_MAC + 4], net[NET_MAC + 5]));
}

void CDecoderConfig::SetDeviceInfo_Network()
{
    Ui_DecodeWndConfig& ui = *m_pUi;
    const std::span<uint8_t> net = m_struNetCfg.Working();
    const QVariant nic = ui.m_pcomboBox_NICType->currentData();
    WriteRecordField(net, NET_NIC_TYPE, 4, nic.isValid() ? nic.toUInt() : 0u);
    const auto writeIPv4 = [&net](size_t nOffset, const QLineEdit* pEdit)
    {
        const std::string strText = pEdit->text().trimmed().toStdString();
        std::memset(net.data() + nOffset, 0, IPV4_TEXT);
        std::memcpy(net.data() + nOffset, strText.data(), std::min(strText.size(), IPV4_TEXT));
    };
    writeIPv4(NET_ADDRESS, ui.m_plineEdit_IPAddress);
    writeIPv4(NET_MASK, ui.m_plineEdit_Mask);
    writeIPv4(NET_GATEWAY, ui.m_plineEdit_Gateway);
    if (ReadU8(net, NET_DHCP) != DHCP_NONE)
        net[NET_DHCP] = ui.m_pcheckBox_ObtainAuto->isChecked() ? 1 : 0;
    WriteRecordField(net, NET_PORT, 2, ReadUnsigned(ui.m_plineEdit_DevicePort->text(), 65535));
    WriteRecordField(net, NET_HTTP_PORT, 2, ReadUnsigned(ui.m_plineEdit_HTTPPort->text(), 65535));
    std::memcpy(net.data() + NET_DNS1, m_struNetAdvance.data(), ADDRESS_BLOCK);
    std::memcpy(net.data() + NET_DNS2, m_struNetAdvance.data() + ADDRESS_BLOCK, ADDRESS_BLOCK);
    std::memcpy(net.data() + NET_ALARM_HOST, m_struNetAdvance.data() + 2 * ADDRESS_BLOCK, ADDRESS_BLOCK);
    std::memcpy(net.data() + NET_ALARM_HOST_PORT, m_struNetAdvance.data() + 3 * ADDRESS_BLOCK, 2);
}

void CDecoderConfig::SaveDeviceInfo_Network()
{
    // Three independent writes: network, NTP, DDNS; a restart only for the card server's network.
    WritePage(ROW_NETWORK);
}

bool CDecoderConfig::CheckValueValid()
{
    Ui_DecodeWndConfig& ui = *m_pUi;
    const auto fail = [this](const QString& strText)
    {
        ShowPopupInformation(strText, this);
        return false;
    };
    if (!m_bGeneralUnloaded)
    {
        if (ui.m_plineEdit_DeviceName->text().trimmed().contains(QLatin1Char('\'')))
            return fail(tr("Device name cannot contain the following symbol (')."));
        const int iNumber = ReadSigned(ui.m_plineEdit_DeviceNumber->text());
        if (iNumber < 1 || iNumber > 255)
            return fail(tr("Device No. ranges is 1-255."));
    }
    if (!m_bNetworkUnloaded && !UnreadPage(m_bNetworkUnloaded))
    {
        if (!IsValidIPv4(ui.m_plineEdit_IPAddress->text().trimmed()))
            return fail(tr("IP address is not correct."));
        const int iPort = ReadSigned(ui.m_plineEdit_DevicePort->text());
        if (iPort < 2000 || iPort > 65535)
            return fail(tr("Device port ranges is 2000-65535."));
        const int iHttp = ReadSigned(ui.m_plineEdit_HTTPPort->text());
        if (iHttp < 1 || iHttp > 65535)
            return fail(tr("HTTP port ranges from 1 to 65535."));
        const QString strMask = ui.m_plineEdit_Mask->text().trimmed();
        if (strMask.isEmpty())
            return fail(tr("Subnet mask address cannot be empty."));
        if (strMask != QLatin1String("0.0.0.0") && !IsValidSubnetMask(strMask))
            return fail(tr("Subnet mask address is not correct."));
        const QString strGateway = ui.m_plineEdit_Gateway->text().trimmed();
        if (!strGateway.isEmpty() && strGateway != QLatin1String("0.0.0.0") && !IsValidIPv4(strGateway))
            return fail(tr("Default gateway is not correct."));
    }
    if (!m_bAlarmUnloaded && !UnreadPage(m_bAlarmUnloaded) && DeviceType() != TYPE_CARD_SERVER &&
        ui.m_plineEdit_AlarmInName->text().trimmed().contains(QLatin1Char('\'')))
        return fail(tr("Alarm name cannot contain the following symbol (')."));
    return true;
}

void CDecoderConfig::ShowNTPSettingsDlg()
{
    CNTPSettings dialog(this);
    dialog.SetTitle(tr("NTP Settings"));
    std::memcpy(dialog.m_struNTPCfg.data(), m_struNTPCfg.working.data(), dialog.m_struNTPCfg.size());
    dialog.ShowSettings();
    if (dialog.exec() == QDialog::Accepted)
        std::memcpy(m_struNTPCfg.working.data(), dialog.m_struNTPCfg.data(), dialog.m_struNTPCfg.size());
}

void CDecoderConfig::ShowDDNSSettingsDlg()
{
    CDDNSSettings dialog(this);
    dialog.SetTitle(tr("DDNS Settings"));
    dialog.m_wDeviceType = static_cast<uint16_t>(DeviceType());
    std::memcpy(dialog.m_struDDNSCfg.data(), m_struDDNSCfg.working.data(), dialog.m_struDDNSCfg.size());
    dialog.ShowSettings();
    if (dialog.exec() == QDialog::Accepted)
        std::memcpy(m_struDDNSCfg.working.data(), dialog.m_struDDNSCfg.data(), dialog.m_struDDNSCfg.size());
}

void CDecoderConfig::ShowAdvanceSettingsDlg()
{
    CNetAdvanceSettings dialog(this);
    dialog.SetTitle(tr("Advanced Settings"));
    std::memcpy(dialog.m_struNetAdvance.data(), m_struNetAdvance.data(), dialog.m_struNetAdvance.size());
    dialog.ShowSettings();
    if (dialog.exec() == QDialog::Accepted)
        std::memcpy(m_struNetAdvance.data(), dialog.m_struNetAdvance.data(), dialog.m_struNetAdvance.size());
}

} // namespace Wallux
