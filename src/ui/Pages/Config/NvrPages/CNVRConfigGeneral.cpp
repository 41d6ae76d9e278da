// The Status and General pages of the NVR configuration dialog: the NVR's identity and versions, and
// its name.
#include "CNVRConfig.h"

#include "Pages/Config/NvrPages/NVRWndConfigForm.h"

#include "Public/CIntValidator.h"
#include "Public/CRegExpValidator.h"
#include "Public/UiUtilities.h"

#include <algorithm>
#include <cstring>

#include <cstdio>

namespace
{

// The bytes of a fixed field of a record.
template <class C, size_t N> std::span<const uint8_t> Bytes(const C (&field)[N])
{
    // The array reference carries N into the span, so the length cannot drift from the record's
    // field.
    return {reinterpret_cast<const uint8_t*>(field), N};
}
// Overload resolution picks this writable form for a field of a non-const record, as in
// SetDeviceInfo_General; the Show methods hold const references and get the read-only one.
template <class C, size_t N> std::span<uint8_t> Bytes(C (&field)[N])
{
    return {reinterpret_cast<uint8_t*>(field), N};
}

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
    // The limit is taken from the record's field, so it follows the field's size. SetFieldText
    // still cuts by bytes after conversion.
    ui.m_plineEdit_DeviceName->setValidator(
        new CRegExpValidator(sizeof(QDR_DEVICE_PARAM::deviceName), ui.m_plineEdit_DeviceName));
    ui.m_pcomboBox_RecordReplace->addItem(tr("No"), 0);
    ui.m_pcomboBox_RecordReplace->addItem(tr("Yes"), 1);
    // The hidden combo box is still filled and used: ShowDeviceInfo_General selects the record's
    // value in it and SetDeviceInfo_General reads it back, so the items must stay.
    ui.label_3->hide();
    ui.m_pcomboBox_RecordReplace->hide();
}

QString CNVRConfig::FieldText(std::span<const uint8_t> field, bool bLanguage)
{
    // A text that fills its field has no terminator.
    std::string strText(reinterpret_cast<const char*>(field.data()), field.size());
    // The string adds its own terminator after the copied bytes, so strlen stops at the first zero
    // or at the field's end. Four bytes "NVR1" keep length 4; "NV", a zero and a leftover byte
    // give 2.
    strText.resize(std::strlen(strText.c_str()));
    return LocalToQString(strText.c_str(), bLanguage);
}

void CNVRConfig::SetFieldText(std::span<uint8_t> field, const QString& strText, bool bLanguage)
{
    // Cut on a character of the text, never inside the bytes of one, whatever the code page.
    QString strCut = strText;
    std::string strBytes = QStringToStdString(strCut, bLanguage);
    // The byte length is known only after conversion, so each turn drops one character and
    // converts again. With two bytes to a character, three characters make 6 bytes; a 5-byte field
    // forces one out and 4 bytes remain.
    while (strBytes.size() > field.size() && !strCut.isEmpty())
    {
        // A character outside the basic plane takes two QChars, and both must go together or half
        // a surrogate pair would be left to convert.
        strCut.chop(strCut.size() >= 2 && strCut.at(strCut.size() - 1).isLowSurrogate() ? 2 : 1);
        strBytes = QStringToStdString(strCut, bLanguage);
    }
    // Zeroing first removes the tail of a longer old text. A text that fills the field exactly
    // gets no terminator, which FieldText allows for.
    std::memset(field.data(), 0, field.size());
    std::memcpy(field.data(), strBytes.data(), std::min(strBytes.size(), field.size()));
}

void CNVRConfig::ShowDeviceInfo_Status()
{
    Ui::NVRWndConfig& ui = *m_pUi;
    const QDR_DEVICECFG_V40& device = m_DeviceCfg.working;
    const QDR_DEVICE_PARAM& common = device.common;
    ui.m_plineEdit_DeviceType->setText(FieldText(Bytes(device.deviceTypeName), true));
    // An NVR's channels are mostly IP channels: both kinds are counted.
    ui.m_plineEdit_ChannelNumber->setText(QString::number(common.analogChannels + common.maxIpChannels));
    ui.label_8->hide();
    ui.m_plineEdit_HDDNumber->hide();
    ui.m_plineEdit_SerialNumber->setText(FieldText(Bytes(common.serialNumber), false));
    ui.m_plabel_Version->setText(QString::fromStdString(
        Vexmira::CRemoteConfigApp::FormatVersion(common.softwareVersion, common.softwareBuildDate)));
    ui.m_plabel_EncodeVersion->setText(QString::fromStdString(
        Vexmira::CRemoteConfigApp::FormatVersionShort(common.dspVersion, common.dspBuildDate)));
    ui.m_plabel_PanelVersion->setText(QString::asprintf("V%d", static_cast<int>(common.panelVersion)));
    ui.m_plabel_HardwareVersion->setText(QString::asprintf("0x%x", uint32_t{common.hardwareVersion}));
}

void CNVRConfig::ShowDeviceInfo_General()
{
    Ui::NVRWndConfig& ui = *m_pUi;
    const QDR_DEVICE_PARAM& common = m_DeviceCfg.working.common;
    ui.m_plineEdit_DeviceName->setText(FieldText(Bytes(common.deviceName), true));
    ui.m_plineEdit_DeviceNumber->setText(QString::number(common.deviceId));
    // A value other than 0 or 1 is not in the list: findData gives -1 and the box is left without
    // a selection.
    const int iIndex = ui.m_pcomboBox_RecordReplace->findData(uint32_t{common.recycleRecord});
    ui.m_pcomboBox_RecordReplace->setCurrentIndex(iIndex);
}

void CNVRConfig::SetDeviceInfo_General()
{
    Ui::NVRWndConfig& ui = *m_pUi;
    QDR_DEVICE_PARAM& common = m_DeviceCfg.working.common;
    SetFieldText(Bytes(common.deviceName), ui.m_plineEdit_DeviceName->text().trimmed(), true);
    // Empty or non-numeric text converts to 0.
    common.deviceId = ui.m_plineEdit_DeviceNumber->text().trimmed().toUInt();
    const QVariant replace = ui.m_pcomboBox_RecordReplace->currentData();
    // Without a selection the current data is invalid, and 0 is stored.
    common.recycleRecord = replace.isValid() ? replace.toUInt() : 0;
}

CNVRConfig::DeviceStep CNVRConfig::SaveDeviceInfo_General()
{
    if (!m_DeviceCfg.NeedsSend())
        return {};
    // The whole device block is sent, not just the name, so the fields this page does not edit go
    // back as they stand in the working copy.
    return [this, iUserID = m_lUserID, block = m_DeviceCfg.working]() -> CConfigPage::FetchApply
    {
        const int32_t iResult = SetDeviceCfg(iUserID, block);
        return [this, iResult, block]
        {
            m_nSaveResult[SAVE_GENERAL] = iResult;
            // The fetched copy follows only after the device accepted the block; after a failure
            // it keeps its old contents and the result code is kept for the dialog.
            if (iResult == 0)
                m_DeviceCfg.fetched = block;
        };
    };
}
