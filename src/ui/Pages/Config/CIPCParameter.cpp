/*
 * Edits one IP channel in a raw settings block, using the byte offsets defined below. Each slot
 * has a stream entry that names a device entry by number and a channel on that device, so several
 * slots can share one device entry. ShowSettings reads the block into the fields and must run
 * after the caller has set the mode, slot and blocks. SlotSettings checks the fields, picks a
 * device entry and then writes both entries. The writes come after the last refusal, so a refused
 * OK leaves the block as it was.
 */
#include "CIPCParameter.h"

#include "Public/CIntValidator.h"
#include "Public/CPasswordLineEdit.h"
#include "Public/CRegExpValidator.h"
#include "Public/CToolTip.h"
#include "Public/RecordFields.h"
#include "Public/UiUtilities.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

#include <sodium.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace
{

// The IP-channel block: IP devices and one stream entry per slot.
constexpr size_t DEVICES = 84;
// The 64 device entries end exactly where the streams begin: 84 + 296 * 64 = 19028.
constexpr size_t DEVICE_SIZE = 296;
constexpr size_t DEVICE_ENABLE = 0;
constexpr size_t DEVICE_PROTOCOL = 1;
constexpr size_t DEVICE_USER = 4;
constexpr size_t DEVICE_PASSWORD = 36;
constexpr size_t DEVICE_IPV4 = 116;
constexpr size_t DEVICE_PORT = 260;
constexpr size_t STREAMS = 19028;
// The last stream entry ends at 19028 + 496 * 64 = 50772, inside the 50792-byte block.
constexpr size_t STREAM_SIZE = 496;
constexpr size_t STREAM_ENABLE = 4;
constexpr size_t STREAM_DEVICE = 5;
constexpr size_t STREAM_CHANNEL = 6;
constexpr int SLOTS = 64;
// The protocol list: count, then entries of code and description.
constexpr size_t PROTO_COUNT = 4;
constexpr size_t PROTO_ENTRIES = 8;
constexpr size_t PROTO_SIZE = 20;
constexpr size_t PROTO_TEXT = 4;
constexpr size_t PROTO_TEXT_WIDTH = 16;
// Fifty entries end at 8 + 20 * 50 = 1008, which still fits the 1016-byte list.
constexpr uint32_t PROTO_MAX = 50;
constexpr size_t NIC_CHOICE = 4;

// Device numbers start at 1, because 0 in a stream entry means no device. Device(1) is 84 and
// Device(2) is 380; callers must check the range first, as 0 gives an offset outside the table.
size_t Device(int iNumber)
{
    return DEVICES + DEVICE_SIZE * static_cast<size_t>(iNumber - 1);
}

// Slots count from 0, unlike device numbers: Stream(1) is 19028 + 496 = 19524.
size_t Stream(int iSlot)
{
    return STREAMS + STREAM_SIZE * static_cast<size_t>(iSlot);
}

// The length stops at the field's width, so a text that fills its field without a terminator does
// not run into the next one.
std::string Text(std::span<const uint8_t> block, size_t nOffset, size_t nWidth)
{
    const auto* pText = reinterpret_cast<const char*>(block.data() + nOffset);
    return std::string(pText, ::strnlen(pText, nWidth));
}

// Clearing the whole field first removes the tail of a longer old text. A text of full width is
// stored without a terminator, which Text can read back; a longer one is cut.
void PutText(std::span<uint8_t> block, size_t nOffset, size_t nWidth, const std::string& strText)
{
    std::memset(block.data() + nOffset, 0, nWidth);
    std::memcpy(block.data() + nOffset, strText.data(), std::min(nWidth, strText.size()));
}

} // namespace

CIPCParameter::CIPCParameter(QWidget* pParent) : CBaseDialog(pParent, true, true, true, false, true)
{
    auto* pLayout = new QFormLayout(GetContentFrame());
    pLayout->setContentsMargins(20, 16, 20, 16);
    pLayout->setVerticalSpacing(8);
    QWidget* pFrame = GetContentFrame();
    m_pSlot = new QComboBox(pFrame);
    m_pProtocol = new QComboBox(pFrame);
    m_pAddress = new QLineEdit(pFrame);
    m_pAddress->setMaxLength(15);
    m_pPort = new QLineEdit(pFrame);
    m_pPort->setValidator(new CIntValidator(0, 65535, m_pPort));
    m_pUser = new QLineEdit(pFrame);
    m_pUser->setValidator(new CRegExpValidator(32, m_pUser));
    m_pPassword = new CPasswordLineEdit(pFrame);
    m_pPassword->setEchoMode(QLineEdit::Password);
    m_pPassword->setValidator(new CRegExpValidator(16, m_pPassword));
    m_pChannel = new QLineEdit(pFrame);
    m_pChannel->setValidator(new CIntValidator(0, 999, m_pChannel));
    m_pNIC = new QComboBox(pFrame);
    m_pNIC->addItem(tr("NIC 1"), 0);
    m_pNIC->addItem(tr("NIC 2"), 1);
    pLayout->addRow(tr("IP Channel:"), m_pSlot);
    pLayout->addRow(tr("Protocol:"), m_pProtocol);
    pLayout->addRow(tr("IP Address:"), m_pAddress);
    pLayout->addRow(tr("Port:"), m_pPort);
    pLayout->addRow(tr("User Name:"), m_pUser);
    pLayout->addRow(tr("Password:"), m_pPassword);
    pLayout->addRow(tr("Channel No.:"), m_pChannel);
    pLayout->addRow(tr("Network Interface:"), m_pNIC);
    setFixedSize(380, 360);
    // Drops what was connected to the click before, so that OK runs SlotSettings and a refused
    // input keeps the dialog open.
    disconnect(OkButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(OkButton(), &QAbstractButton::clicked, this, &CIPCParameter::SlotSettings);
    // Whether an interface can be chosen depends on the slot, so the row is shown or hidden again
    // when the slot changes.
    connect(m_pSlot, &QComboBox::currentIndexChanged, this,
            [this](int)
            {
                const bool bNIC = OffersNIC(m_pSlot->currentData().toInt());
                m_pNIC->setVisible(bNIC);
                if (auto* pForm = qobject_cast<QFormLayout*>(GetContentFrame()->layout()))
                    pForm->setRowVisible(m_pNIC, bNIC);
            });
}

CIPCParameter::~CIPCParameter()
{
    // The block holds device passwords. A plain memset just before destruction could be optimized
    // away; sodium_memzero is not.
    sodium_memzero(m_struIPParaCfg.data(), m_struIPParaCfg.bytes.size());
}

// The abilities are keyed by device channel number, not by slot: with a start channel of 33, slot
// 2 is looked up as 35. A missing map or an unlisted channel means no choice.
bool CIPCParameter::OffersNIC(int iSlot) const
{
    if (!m_bNICSelect || m_pDynChanAbility == nullptr)
        return false;
    const auto it = m_pDynChanAbility->find(m_iStartDChan + iSlot);
    return it != m_pDynChanAbility->end() && it->second.chanNICConfig.NICSelect;
}

void CIPCParameter::ShowSettings()
{
    const std::span<const uint8_t> block = m_struIPParaCfg.bytes;
    // The count comes from the record, so it is capped to keep the loop inside the list.
    const uint32_t nProtocols = std::min(ReadU32(m_struProtoList.bytes, PROTO_COUNT), PROTO_MAX);
    for (uint32_t i = 0; i < nProtocols; ++i)
    {
        const size_t nAt = PROTO_ENTRIES + PROTO_SIZE * i;
        // The protocol's code travels as item data, so SlotSettings can store it without knowing
        // the list's order. Items are appended, so a second call would list them twice.
        m_pProtocol->addItem(
            QString::fromStdString(Text(m_struProtoList.bytes, nAt + PROTO_TEXT, PROTO_TEXT_WIDTH)),
            ReadU32(m_struProtoList.bytes, nAt));
    }
    // The first item added would change the current index and run the slot handler; the interface
    // row is set once below instead.
    m_pSlot->blockSignals(true);
    if (m_iMode == 0)
    {
        for (int iSlot = 0; iSlot < SLOTS; ++iSlot)
        {
            // A slot is free when both its first byte and its device number are 0. If none is
            // free, the box stays empty and SlotSettings refuses.
            if (block[Stream(iSlot)] == 0 && block[Stream(iSlot) + STREAM_DEVICE] == 0)
                m_pSlot->addItem(tr("IP Camera ") + QString::asprintf("%02d", iSlot + 1), iSlot);
        }
        m_pPort->setText(QStringLiteral("8000"));
        m_pUser->setText(QStringLiteral("admin"));
        m_pChannel->setText(QStringLiteral("1"));
    }
    else
    {
        m_pSlot->addItem(tr("IP Camera ") + QString::asprintf("%02d", m_iSlot + 1), m_iSlot);
        m_pSlot->setEnabled(false);
        const int iDevice = block[Stream(m_iSlot) + STREAM_DEVICE];
        // The number is read from the block, so it is checked before Device() turns it into an
        // offset.
        if (iDevice >= 1 && iDevice <= SLOTS)
        {
            const size_t nAt = Device(iDevice);
            // findData gives -1 for a code that is not in the list; the first protocol is then
            // selected.
            m_pProtocol->setCurrentIndex(std::max(0, m_pProtocol->findData(block[nAt + DEVICE_PROTOCOL])));
            m_pAddress->setText(QString::fromStdString(Text(block, nAt + DEVICE_IPV4, 16)));
            m_pPort->setText(QString::number(ReadU16(block, nAt + DEVICE_PORT)));
            m_pUser->setText(
                DeviceTextToQString(reinterpret_cast<const char*>(block.data() + nAt + DEVICE_USER), 32));
            m_pChannel->setText(QString::number(block[Stream(m_iSlot) + STREAM_CHANNEL]));
        }
        // The stored password is kept unless a new one is typed.
        m_pPassword->setPlaceholderText(tr("unchanged"));
    }
    m_pSlot->blockSignals(false);
    const bool bNIC = OffersNIC(m_pSlot->currentData().toInt());
    if (auto* pForm = qobject_cast<QFormLayout*>(GetContentFrame()->layout()))
        pForm->setRowVisible(m_pNIC, bNIC);
}

void CIPCParameter::SlotSettings()
{
    // Callers return right after this, so the dialog stays open with the focus on the first field
    // that failed.
    const auto refuse = [](QWidget* pField, const QString& strText)
    {
        pField->setFocus();
        CToolTip::ShowText(pField->mapToGlobal(QPoint(0, 0)), strText, pField);
    };
    const QString strAddress = m_pAddress->text().trimmed();
    const QString strPort = m_pPort->text().trimmed();
    const QString strUser = m_pUser->text().trimmed();
    const QString strPassword = m_pPassword->text();
    const QString strChannel = m_pChannel->text().trimmed();
    if (m_pSlot->currentIndex() < 0)
        return refuse(m_pSlot, tr("Channel number already achieved maximum."));
    if (strAddress.isEmpty())
        return refuse(m_pAddress, tr("Address cannot be empty."));
    if (!IsValidIPv4(strAddress))
        return refuse(m_pAddress, tr("IP address is not correct."));
    if (strPort.isEmpty())
        return refuse(m_pPort, tr("Port cannot be empty."));
    // Text that is not a number converts to 0 and is refused by the same range check.
    const int iPort = strPort.toInt();
    if (iPort < 1 || iPort > 65535)
        return refuse(m_pPort, tr("Port range is 1 to 65535."));
    if (strUser.isEmpty())
        return refuse(m_pUser, tr("User name cannot be empty."));
    // A new channel has no stored password to fall back on, so only adding requires one here.
    if (m_iMode == 0 && strPassword.isEmpty())
        return refuse(m_pPassword, tr("Password cannot be empty."));
    if (strChannel.isEmpty())
        return refuse(m_pChannel, tr("Channel No. cannot be empty."));
    const int iChannel = strChannel.toInt();
    if (iChannel < 1 || iChannel > 64)
        return refuse(m_pChannel, tr("Channel No. ranges from 1 to 64."));
    const int iSlot = m_pSlot->currentData().toInt();
    const std::span<uint8_t> block = m_struIPParaCfg.bytes;
    const std::string strAddressBytes = strAddress.toStdString();
    // The device entry of this address and port, if another slot already uses it.
    int iDevice = 0;
    // The match may be the slot's own entry, which is then updated in place. When several slots
    // share the matched entry, the new protocol and user apply to all of them.
    for (int n = 1; n <= SLOTS && iDevice == 0; ++n)
    {
        const size_t nAt = Device(n);
        if (block[nAt + DEVICE_ENABLE] != 0 && Text(block, nAt + DEVICE_IPV4, 16) == strAddressBytes &&
            ReadU16(block, nAt + DEVICE_PORT) == iPort)
            iDevice = n;
    }
    // Slots may share a device but not the same channel on it: if slot 0 uses device 3, channel 1,
    // slot 5 may take channel 2 of device 3 but not channel 1.
    for (int s = 0; s < SLOTS && iDevice != 0; ++s)
    {
        if (s != iSlot && block[Stream(s)] == 0 && block[Stream(s) + STREAM_DEVICE] == iDevice &&
            block[Stream(s) + STREAM_CHANNEL] == iChannel)
            return refuse(m_pAddress, tr("This IP channel already exist."));
    }
    const int iOwn = block[Stream(iSlot) + STREAM_DEVICE];
    if (iDevice == 0)
    {
        // A modified slot keeps its own entry when no other slot shares it; else the first free one.
        bool bShared = false;
        // Rewriting a shared entry with a new address would move the other slots to that address
        // too. If slots 0 and 1 both use device 1 and slot 1 gets a new address, slot 1 must take
        // another entry.
        for (int s = 0; s < SLOTS; ++s)
            bShared =
                bShared || (s != iSlot && block[Stream(s)] == 0 && block[Stream(s) + STREAM_DEVICE] == iOwn);
        if (m_iMode == 1 && iOwn >= 1 && iOwn <= SLOTS && !bShared)
            iDevice = iOwn;
        for (int n = 1; n <= SLOTS && iDevice == 0; ++n)
        {
            if (block[Device(n) + DEVICE_ENABLE] == 0)
                iDevice = n;
        }
        if (iDevice == 0)
            return refuse(m_pAddress, tr("Channel number already achieved maximum."));
        // A slot that had no valid device has no stored password to carry over to the new entry,
        // so one must be typed.
        if (iDevice != iOwn && strPassword.isEmpty() && (iOwn < 1 || iOwn > SLOTS))
            return refuse(m_pPassword, tr("Password cannot be empty."));
    }
    const size_t nAt = Device(iDevice);
    block[nAt + DEVICE_ENABLE] = 1;
    block[nAt + DEVICE_PROTOCOL] = static_cast<uint8_t>(m_pProtocol->currentData().toUInt());
    PutText(block, nAt + DEVICE_USER, 32, QStringToStdString(strUser));
    if (!strPassword.isEmpty())
    {
        std::string strBytes = strPassword.toStdString();
        PutText(block, nAt + DEVICE_PASSWORD, 16, strBytes);
        sodium_memzero(strBytes.data(), strBytes.size());
    }
    else if (iDevice != iOwn && iOwn >= 1 && iOwn <= SLOTS)
    {
        // The slot moves to another entry with the password field left empty, so the stored bytes
        // are copied directly, without passing through a string or a field.
        std::memcpy(block.data() + nAt + DEVICE_PASSWORD, block.data() + Device(iOwn) + DEVICE_PASSWORD, 16);
    }
    PutText(block, nAt + DEVICE_IPV4, 16, strAddressBytes);
    WriteRecordField(block, nAt + DEVICE_PORT, 2, static_cast<uint32_t>(iPort));
    // A first byte of 0 together with a nonzero device number is what the loops above count as a
    // slot in use.
    block[Stream(iSlot)] = 0;
    block[Stream(iSlot) + STREAM_ENABLE] = 1;
    block[Stream(iSlot) + STREAM_DEVICE] = static_cast<uint8_t>(iDevice);
    block[Stream(iSlot) + STREAM_CHANNEL] = static_cast<uint8_t>(iChannel);
    // In add mode this tells the caller which slot was chosen.
    m_iSlot = iSlot;
    // Tells the caller whether the interface record below was filled in this run.
    m_bNICChanged = OffersNIC(iSlot);
    if (m_bNICChanged)
    {
        m_struNICCfg = {};
        // The record starts with its own size, 132, in its first four bytes.
        WriteRecordField(m_struNICCfg.bytes, 0, 4, static_cast<uint32_t>(m_struNICCfg.bytes.size()));
        m_struNICCfg.bytes[NIC_CHOICE] = static_cast<uint8_t>(m_pNIC->currentData().toUInt());
    }
    accept();
}
