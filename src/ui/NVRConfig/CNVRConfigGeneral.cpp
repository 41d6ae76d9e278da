// The Status and General pages of the NVR configuration dialog: the NVR's identity and versions, and
// its name.
#include "CNVRConfig.h"

#include "ui_NVRWndConfig.h"

#include "Public/CIntValidator.h"
#include "Public/CRegExpValidator.h"
#include "Public/RecordFields.h"
#include "Public/UiUtilities.h"

#include <algorithm>
#include <cstring>

#include <cstdio>

namespace
{

// Offsets in the general device block.
constexpr size_t NAME = 4;
// Widths count bytes, not characters, and a text may use all of them with no terminator.
constexpr size_t NAME_WIDTH = 32;
// The name ends at 4 + 32 = 36, where this field begins; in the same way the serial number ends at
// 44 + 48 = 92, the firmware field. A width cannot grow without running into its neighbour.
constexpr size_t DEVICE_NO = 36;
constexpr size_t RECORD_REPLACE = 40;
constexpr size_t SERIAL = 44;
constexpr size_t SERIAL_WIDTH = 48;
constexpr size_t FIRMWARE = 92;
constexpr size_t FIRMWARE_BUILD = 96;
constexpr size_t ENCODER = 100;
constexpr size_t ENCODER_BUILD = 104;
constexpr size_t PANEL = 108;
constexpr size_t HARDWARE = 112;
// The two channel counts are single bytes and are read by index, unlike the four-byte fields read
// with ReadU32.
constexpr size_t CHANNELS = 124;
constexpr size_t IP_CHANNELS = 131;
constexpr size_t TYPE_NAME = 140;
constexpr size_t TYPE_NAME_WIDTH = 24;

} // namespace

void CNVRConfig::InitialControls_Status()
{
    Ui::NVRWndConfig& ui = *m_pUi;
    ui.m_plineEdit_DeviceType->setEnabled(false);
    ui.m_plineEdit_ChannelNumber->setEnabled(false);
    ui.m_plineEdit_HDDNumber->setEnabled(false);
}

void CNVRConfig::InitialControls_General()
{
    Ui::NVRWndConfig& ui = *m_pUi;
    ui.m_plineEdit_DeviceNumber->setValidator(new CIntValidator(1, 255, ui.m_plineEdit_DeviceNumber));
    ui.m_plineEdit_DeviceNumber->setToolTip(tr("Device No. ranges from 1 to 255."));
    ui.m_plineEdit_DeviceNumber->setEnabled(false);
    ui.m_plineEdit_DeviceName->setValidator(new CRegExpValidator(NAME_WIDTH, ui.m_plineEdit_DeviceName));
    // The item data, not the text or the position, is what goes into the device block and what
    // findData looks for.
    ui.m_pcomboBox_RecordReplace->addItem(tr("No"), 0);
    ui.m_pcomboBox_RecordReplace->addItem(tr("Yes"), 1);
    // Hidden, the box still carries the setting: ShowDeviceInfo_General selects the device's value
    // and SetDeviceInfo_General writes the selection back, so a 1 selects "Yes" and returns as 1.
    ui.label_3->hide();
    ui.m_pcomboBox_RecordReplace->hide();
}

// Reads a fixed-width text and stops at its first zero byte. The bounds are tested by subtraction,
// since offset plus width could overflow: in a block of 30 bytes, offset 4 leaves 26, so a width
// of 32 gives an empty string.
QString CNVRConfig::FieldText(std::span<const uint8_t> block, size_t nOffset, size_t nWidth, bool bLanguage)
{
    if (nOffset > block.size() || nWidth > block.size() - nOffset)
        return {};
    // A text that fills its field has no terminator.
    std::string strText(reinterpret_cast<const char*>(block.data() + nOffset), nWidth);
    strText.resize(std::strlen(strText.c_str()));
    return LocalToQString(strText.c_str(), bLanguage);
}

// The counterpart of FieldText with the same bounds test: a field that does not fit leaves the
// block unchanged.
void CNVRConfig::SetFieldText(std::span<uint8_t> block, size_t nOffset, size_t nWidth, const QString& strText,
                              bool bLanguage)
{
    if (nOffset > block.size() || nWidth > block.size() - nOffset)
        return;
    // Cut on a character of the text, never inside the bytes of one, whatever the code page.
    QString strCut = strText;
    std::string strBytes = QStringToStdString(strCut, bLanguage);
    // One character goes per round, two UTF-16 units when the last is half of a surrogate pair,
    // and the rest is encoded again because its byte length depends on the code page. With two
    // bytes per character, 17 characters make 34 bytes, and one round brings them to the 32 that
    // fit.
    while (strBytes.size() > nWidth && !strCut.isEmpty())
    {
        strCut.chop(strCut.size() >= 2 && strCut.at(strCut.size() - 1).isLowSurrogate() ? 2 : 1);
        strBytes = QStringToStdString(strCut, bLanguage);
    }
    // Clearing the whole field first keeps the tail of a longer old text from showing behind a
    // shorter new one.
    std::memset(block.data() + nOffset, 0, nWidth);
    std::memcpy(block.data() + nOffset, strBytes.data(), std::min(strBytes.size(), nWidth));
}

void CNVRConfig::ShowDeviceInfo_Status()
{
    Ui::NVRWndConfig& ui = *m_pUi;
    const std::span<const uint8_t> block = m_DeviceCfg.Working();
    ui.m_plineEdit_DeviceType->setText(FieldText(block, TYPE_NAME, TYPE_NAME_WIDTH, true));
    // An NVR's channels are mostly IP channels: both kinds are counted.
    ui.m_plineEdit_ChannelNumber->setText(QString::number(block[CHANNELS] + block[IP_CHANNELS]));
    ui.label_8->hide();
    ui.m_plineEdit_HDDNumber->hide();
    ui.m_plineEdit_SerialNumber->setText(FieldText(block, SERIAL, SERIAL_WIDTH, false));
    ui.m_plabel_Version->setText(QString::fromStdString(
        Vexmira::CRemoteConfigApp::FormatVersion(ReadU32(block, FIRMWARE), ReadU32(block, FIRMWARE_BUILD))));
    ui.m_plabel_EncodeVersion->setText(QString::fromStdString(Vexmira::CRemoteConfigApp::FormatVersionShort(
        ReadU32(block, ENCODER), ReadU32(block, ENCODER_BUILD))));
    ui.m_plabel_PanelVersion->setText(QString::asprintf("V%d", static_cast<int>(ReadU32(block, PANEL))));
    ui.m_plabel_HardwareVersion->setText(QString::asprintf("0x%x", ReadU32(block, HARDWARE)));
}

void CNVRConfig::ShowDeviceInfo_General()
{
    Ui::NVRWndConfig& ui = *m_pUi;
    const std::span<const uint8_t> block = m_DeviceCfg.Working();
    ui.m_plineEdit_DeviceName->setText(FieldText(block, NAME, NAME_WIDTH, true));
    ui.m_plineEdit_DeviceNumber->setText(QString::number(ReadU32(block, DEVICE_NO)));
    const int iIndex = ui.m_pcomboBox_RecordReplace->findData(ReadU32(block, RECORD_REPLACE));
    ui.m_pcomboBox_RecordReplace->setCurrentIndex(iIndex);
}

// Changes only the working copy of the block; nothing reaches the NVR before
// SaveDeviceInfo_General. Text that is no number gives device number 0.
void CNVRConfig::SetDeviceInfo_General()
{
    Ui::NVRWndConfig& ui = *m_pUi;
    const std::span<uint8_t> block = m_DeviceCfg.Working();
    SetFieldText(block, NAME, NAME_WIDTH, ui.m_plineEdit_DeviceName->text().trimmed(), true);
    WriteRecordField(block, DEVICE_NO, 4, ui.m_plineEdit_DeviceNumber->text().trimmed().toUInt());
    const QVariant replace = ui.m_pcomboBox_RecordReplace->currentData();
    WriteRecordField(block, RECORD_REPLACE, 4, replace.isValid() ? replace.toUInt() : 0);
}

// Sends the block only when it needs it. After an accepted send the working copy becomes the new
// reference, so the next save has nothing to do; after a failure the reference stays and the
// change remains to be sent.
void CNVRConfig::SaveDeviceInfo_General()
{
    if (!m_DeviceCfg.NeedsSend())
        return;
    m_nSaveResult[SAVE_GENERAL] = SetDeviceCfg(m_DeviceCfg);
    if (m_nSaveResult[SAVE_GENERAL] == 0)
        m_DeviceCfg.TakeFetched();
}
