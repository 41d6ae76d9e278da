// The ATM page: whether the recorder takes in an ATM's transaction data, how it arrives, the ATM's
// address or the listening port, the protocol type and, for a customised protocol, the packet,
// transaction and trigger settings of their dialogs. An accepted write asks to reboot; a refused one
// is reported as "ATM ".
#include "CDeviceConfig.h"
#include "CPacketSet.h"
#include "CTransactionSet.h"
#include "CTriggerSet.h"
#include "ui_DeviceWndConfig.h"

#include "Public/CIntValidator.h"
#include "Public/RecordFields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <cstring>
#include <string>

namespace DevcfgATMPage
{

// The ATM frame format.
constexpr size_t ATM_ENABLE = 4;
// Modes run from 0 to 3 and index ATM_LISTS. Mode 0 uses the address field and mode 1 the port.
constexpr size_t ATM_INPUT_MODE = 5;
constexpr size_t ATM_ADDRESS = 40;
constexpr size_t ATM_ADDRESS_WIDTH = 16;
constexpr size_t ATM_PORT = 184;
constexpr size_t ATM_PROTOCOL = 188;
constexpr size_t ATM_PACKET1 = 192;
constexpr size_t ATM_PACKET2 = 232;
// The parts follow each other up to the trigger settings, so a dialog array larger than the gap to
// the next offset (120 bytes for the first layout) would run into the next part.
constexpr size_t ATM_LAYOUT1 = 264;
constexpr size_t ATM_LAYOUT2 = 384;
constexpr size_t ATM_LAYOUT3 = 1392;
constexpr size_t ATM_LAYOUT4 = 1512;
constexpr size_t ATM_TRIGGER = 1632;
// The protocol lists, by input mode, and the custom entry.
constexpr size_t ATM_LISTS[] = {4, 18444, 9224, 27664};
// An entry is a 4-byte code and 32 bytes of text. A list is a 4-byte count and room for 256
// entries, 4 + 256 * 36 = 9220 bytes, which is the spacing of the offsets above. The offsets are
// not in ascending order: mode 1 uses the third list and mode 2 the second.
constexpr size_t ATM_LIST_ENTRY = 36;
constexpr size_t ATM_LIST_TEXT_WIDTH = 32;
constexpr uint32_t ATM_LIST_MAX = 256;
constexpr size_t ATM_CUSTOM = 36884;
// The device parameters.
constexpr size_t ATM_CFG_ANALOG = 124;
constexpr size_t ATM_CFG_FIRST_CHANNEL = 125;

// The destination array sets the number of bytes. Nothing is checked here, so the record must
// reach at least nOffset + N.
template <size_t N>
void CopyOut(std::span<const uint8_t> record, size_t nOffset, std::array<uint8_t, N>& part)
{
    std::memcpy(part.data(), record.data() + nOffset, N);
}

// The reverse of CopyOut; the same offset must be used for both, or the part lands on other
// settings.
template <size_t N> void CopyIn(std::span<uint8_t> record, size_t nOffset, const std::array<uint8_t, N>& part)
{
    std::memcpy(record.data() + nOffset, part.data(), N);
}

} // namespace DevcfgATMPage

void CDeviceConfig::InitialControls_ATM()
{
    Ui::DeviceWndConfig& ui = *m_pUi;
    // A dotted IPv4 address has at most 15 characters, which leaves a zero byte in the 16-byte
    // field.
    ui.m_plineEdit_IP->setMaxLength(15);
    ui.m_plineEdit_Port->setValidator(new CIntValidator(0, 65535, ui.m_plineEdit_Port));
    ui.m_plineEdit_Port->setToolTip(tr("Device port ranges from 0 to 65535."));
    SetHelpBanner(ROW_ATM, tr("Configure ATM parameters."), QString());
}

void CDeviceConfig::DescribePage_ATM(PageTable& table)
{
    using App = Vexmira::CRemoteConfigApp;
    table.Add(Record("frame format", m_struAtmFrameFormat, &App::GetAtmFrameFormat, &App::SetAtmFrameFormat))
        .Result(&m_iRetAtm)
        .Reboot(RebootRule::Needed);
    // Registered without a setter: the page only reads these lists to fill the type box.
    table.Add(Record("protocols", m_struAtmProtocol, &App::GetAtmProtocol, nullptr)).NotCompared();
}

void CDeviceConfig::ShowDeviceInfo_ATM()
{
    using namespace DevcfgATMPage;
    Ui::DeviceWndConfig& ui = *m_pUi;
    const std::span<const uint8_t> record = m_struAtmFrameFormat.Working();
    ui.m_pcomboBox_ATM_Num->clear();
    ui.m_pcomboBox_ATM_Num->addItem(QStringLiteral("ATM1"));
    ui.m_pcomboBox_ATM_Num->setCurrentIndex(0);
    ui.m_pcomboBox_ATM_Num->setEnabled(false);
    {
        // No slot connected to these two widgets may run while only one of them is set. The
        // blockers end with this scope, and OnSetATMEnable then refreshes the dependent fields
        // once.
        const QSignalBlocker blockEnable(ui.m_pcheckBox_EnableATM);
        const QSignalBlocker blockMode(ui.m_pcomboBox_InputMode);
        ui.m_pcheckBox_EnableATM->setChecked(record[ATM_ENABLE] == 1);
        const uint8_t byMode = record[ATM_INPUT_MODE];
        // A mode above 3 selects no row, and SetDeviceInfo_ATM then leaves the stored mode alone.
        ui.m_pcomboBox_InputMode->setCurrentIndex(byMode <= 3 ? byMode : -1);
    }
    OnSetATMEnable();
}

// Switching off disables everything that depends on the switch but keeps the contents; switching
// on goes through OnInputModeChanged, which reloads the fields and the type list.
void CDeviceConfig::OnSetATMEnable()
{
    Ui::DeviceWndConfig& ui = *m_pUi;
    const bool bOn = ui.m_pcheckBox_EnableATM->isChecked();
    ui.m_pcomboBox_InputMode->setEnabled(bOn);
    ui.m_pcomboBox_ATM_Type->setEnabled(bOn);
    if (!bOn)
    {
        for (QWidget* pWidget :
             std::initializer_list<QWidget*>{ui.m_plineEdit_IP, ui.m_plineEdit_Port, ui.m_pButton_Packet_Set,
                                             ui.m_pButton_Transaction_Set, ui.m_pButton_Channel_Set})
            pWidget->setEnabled(false);
        return;
    }
    const int iMode = ui.m_pcomboBox_InputMode->currentIndex();
    ui.m_plineEdit_IP->setEnabled(iMode == 0);
    ui.m_plineEdit_Port->setEnabled(iMode == 1);
    // No selection (-1) is treated like mode 3: neither address nor port can be edited.
    OnInputModeChanged(iMode >= 0 && iMode <= 2 ? iMode : 3);
}

// The fields show the record's values, not what was typed before the mode changed.
void CDeviceConfig::OnInputModeChanged(int iIndex)
{
    using namespace DevcfgATMPage;
    Ui::DeviceWndConfig& ui = *m_pUi;
    const std::span<const uint8_t> record = m_struAtmFrameFormat.Working();
    ui.m_plineEdit_IP->clear();
    ui.m_plineEdit_Port->clear();
    ui.m_plineEdit_IP->setEnabled(iIndex == 0);
    ui.m_plineEdit_Port->setEnabled(iIndex == 1);
    if (iIndex == 0)
    {
        // The field may fill all 16 bytes without a closing zero, so the length is bounded by its
        // width.
        const auto* pAddress = reinterpret_cast<const char*>(record.data() + ATM_ADDRESS);
        ui.m_plineEdit_IP->setText(
            QString::fromLatin1(pAddress, static_cast<int>(::strnlen(pAddress, ATM_ADDRESS_WIDTH))));
    }
    else if (iIndex == 1)
    {
        ui.m_plineEdit_Port->setText(QString::number(ReadU16(record, ATM_PORT)));
    }
    SetATMType(iIndex >= 0 && iIndex <= 2 ? iIndex : 3);
}

// Rebuilds the type box from the list of the given mode, with each protocol code as item data,
// then selects a type and updates the three buttons.
void CDeviceConfig::SetATMType(int iType)
{
    using namespace DevcfgATMPage;
    Ui::DeviceWndConfig& ui = *m_pUi;
    QComboBox* pTypes = ui.m_pcomboBox_ATM_Type;
    const std::span<const uint8_t> lists = m_struAtmProtocol.Working();
    const int iMode = std::clamp(iType, 0, 3);
    pTypes->clear();
    const size_t nList = ATM_LISTS[iMode];
    // The count comes from the device; the limit keeps the loop within this list's 256 entries.
    const uint32_t nCount = std::min(ReadU32(lists, nList), ATM_LIST_MAX);
    for (uint32_t i = 0; i < nCount; ++i)
    {
        // For mode 0 and i = 2 this is 4 + 4 + 72 = 80: the code is read at 80 and the text at 84.
        const size_t nAt = nList + 4 + ATM_LIST_ENTRY * i;
        const auto* pText = reinterpret_cast<const char*>(lists.data() + nAt + 4);
        pTypes->addItem(QString::fromLatin1(pText, static_cast<int>(::strnlen(pText, ATM_LIST_TEXT_WIDTH))),
                        ReadU32(lists, nAt));
    }
    // Modes 0 and 2 alone offer the customised protocol, whose code is stored after the four
    // lists.
    if (iMode == 0 || iMode == 2)
        pTypes->addItem(tr("Customize"), ReadU32(lists, ATM_CUSTOM));
    const std::span<const uint8_t> record = m_struAtmFrameFormat.Working();
    // The stored code is only meaningful for the stored mode. Under another mode the first type is
    // preselected instead.
    if (iMode == record[ATM_INPUT_MODE])
    {
        // An unknown code stays the record's until the operator picks a type.
        pTypes->setCurrentIndex(pTypes->findData(ReadU32(record, ATM_PROTOCOL)));
    }
    else
    {
        pTypes->setCurrentIndex(pTypes->count() > 0 ? 0 : -1);
    }
    // Called directly so that the buttons are brought up to date even if the selection sends no
    // signal.
    OnATMTypeChanged(pTypes->currentText());
}

// The custom entry is recognised by its translated text, so the string here must stay the same as
// the one SetATMType adds.
void CDeviceConfig::OnATMTypeChanged(const QString& strType)
{
    Ui::DeviceWndConfig& ui = *m_pUi;
    const bool bCustom =
        !strType.isEmpty() && strType == tr("Customize") && ui.m_pcheckBox_EnableATM->isChecked();
    ui.m_pButton_Packet_Set->setEnabled(bCustom);
    ui.m_pButton_Transaction_Set->setEnabled(bCustom);
    ui.m_pButton_Channel_Set->setEnabled(bCustom);
}

void CDeviceConfig::SetDeviceInfo_ATM()
{
    using namespace DevcfgATMPage;
    Ui::DeviceWndConfig& ui = *m_pUi;
    std::span<uint8_t> record = m_struAtmFrameFormat.Working();
    // When off, only the enable byte is written; mode, address, port and protocol stay in the
    // record for the next time it is switched on.
    if (!ui.m_pcheckBox_EnableATM->isChecked())
    {
        record[ATM_ENABLE] = 0;
        return;
    }
    record[ATM_ENABLE] = 1;
    const int iMode = ui.m_pcomboBox_InputMode->currentIndex();
    if (iMode >= 0)
        record[ATM_INPUT_MODE] = static_cast<uint8_t>(iMode);
    if (iMode == 0)
    {
        const std::string strAddress = ui.m_plineEdit_IP->text().trimmed().toStdString();
        // All 16 bytes are cleared first, because an 8-character address copied over one of 13
        // would otherwise keep the last 5 characters.
        std::memset(record.data() + ATM_ADDRESS, 0, ATM_ADDRESS_WIDTH);
        std::memcpy(record.data() + ATM_ADDRESS, strAddress.data(),
                    std::min(ATM_ADDRESS_WIDTH, strAddress.size()));
    }
    else if (iMode == 1)
    {
        // Text that is not a number, such as an empty field, is stored as port 0.
        bool bNumber = false;
        const uint32_t nPort = ui.m_plineEdit_Port->text().trimmed().toUInt(&bNumber);
        WriteRecordField(record, ATM_PORT, 2, bNumber ? nPort : 0u);
    }
    // Without a selected type the stored code stays, which preserves a code that the list does not
    // know.
    if (ui.m_pcomboBox_ATM_Type->currentIndex() >= 0)
        WriteRecordField(record, ATM_PROTOCOL, 4, ui.m_pcomboBox_ATM_Type->currentData().toUInt());
}

// The frame writes the record; an accepted write asks to reboot.
void CDeviceConfig::SaveDeviceInfo_ATM() {}

// The dialog works on copies, which go back into the working record only when it is accepted;
// cancelling leaves both packet parts as they were.
void CDeviceConfig::OnClickPacketSet()
{
    using namespace DevcfgATMPage;
    CPacketSet dialog(this);
    dialog.SetTitle(tr("Packet Analysis"));
    CopyOut(m_struAtmFrameFormat.Working(), ATM_PACKET1, dialog.m_aPacket1);
    CopyOut(m_struAtmFrameFormat.Working(), ATM_PACKET2, dialog.m_aPacket2);
    dialog.ShowSettings();
    if (dialog.exec() != QDialog::Accepted)
        return;
    CopyIn(m_struAtmFrameFormat.Working(), ATM_PACKET1, dialog.m_aPacket1);
    CopyIn(m_struAtmFrameFormat.Working(), ATM_PACKET2, dialog.m_aPacket2);
}

// Works like OnClickPacketSet, with four layout parts that must each return to the offset they
// came from.
void CDeviceConfig::OnClickTransactionSet()
{
    using namespace DevcfgATMPage;
    CTransactionSet dialog(this);
    dialog.SetTitle(tr("Trading information Analysis"));
    CopyOut(m_struAtmFrameFormat.Working(), ATM_LAYOUT1, dialog.m_aLayout1);
    CopyOut(m_struAtmFrameFormat.Working(), ATM_LAYOUT2, dialog.m_aLayout2);
    CopyOut(m_struAtmFrameFormat.Working(), ATM_LAYOUT3, dialog.m_aLayout3);
    CopyOut(m_struAtmFrameFormat.Working(), ATM_LAYOUT4, dialog.m_aLayout4);
    dialog.ShowSettings();
    if (dialog.exec() != QDialog::Accepted)
        return;
    CopyIn(m_struAtmFrameFormat.Working(), ATM_LAYOUT1, dialog.m_aLayout1);
    CopyIn(m_struAtmFrameFormat.Working(), ATM_LAYOUT2, dialog.m_aLayout2);
    CopyIn(m_struAtmFrameFormat.Working(), ATM_LAYOUT3, dialog.m_aLayout3);
    CopyIn(m_struAtmFrameFormat.Working(), ATM_LAYOUT4, dialog.m_aLayout4);
}

void CDeviceConfig::OnClickChannelSet()
{
    using namespace DevcfgATMPage;
    CTriggerSet dialog(this);
    dialog.SetTitle(tr("Trigger Channel"));
    CopyOut(m_struAtmFrameFormat.Working(), ATM_TRIGGER, dialog.m_aTrigger);
    // These two values come from the device parameters, not from the ATM record, and are only
    // handed in; the trigger part alone is copied back.
    dialog.m_iAnalogChanNum = ReadU8(m_struDeviceCfg.Working(), ATM_CFG_ANALOG);
    dialog.m_iStartChan = ReadU8(m_struDeviceCfg.Working(), ATM_CFG_FIRST_CHANNEL);
    dialog.ShowSettings();
    if (dialog.exec() != QDialog::Accepted)
        return;
    CopyIn(m_struAtmFrameFormat.Working(), ATM_TRIGGER, dialog.m_aTrigger);
}
