/*
 * Adds an IP channel to the parameter block m_struIPParaCfg or modifies one, with m_iMode 0 for
 * adding and 1 for modifying. ShowSettings fills the lists and fields from the block, and the mode
 * and channel signals then refresh the dependent rows. A channel is reached either directly,
 * through a device entry it refers to by number, or through a server whose data sits in the
 * channel's own entry. SlotSettings checks the fields, looks for duplicates and changes the block
 * in memory, along with the network interface choice. The record and the capabilities must be in
 * place before ShowSettings runs.
 */
#include "CIPCParameter.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "DataProcess/CIPParaBlock.h"
#include "InfoMgr/CapabilitySet/CChannelConfigApp.h"
#include "InfoMgr/CapabilitySet/CDeviceTypeSet.h"
#include "Pages/Config/Frame/CConfigFrame.h"
#include "Pages/Config/Frame/PageTable.h"
#include "Public/CIntValidator.h"
#include "Public/CRegExpValidator.h"
#include "Public/CToolTip.h"
#include "Public/ClientConfigList.h"
#include "Public/FitRectToScreen.h"
#include "Public/UiUtilities.h"

#include "ui_IPCParameter.h"

#include <QSignalBlocker>

#include <sodium.h>

#include <algorithm>
#include <optional>
#include <string>

using Vexmira::CIPParaBlock;

namespace
{

// These values are stored as item data in the mode list and read back by Mode(), so they do not
// depend on list positions or on which modes are offered.
enum LoginMode
{
    MODE_IP = 0,
    MODE_DOMAIN = 1,
    MODE_IPSERVER = 2,
    MODE_DDNS = 3,
};

std::string Utf8(const QString& strText)
{
    return strText.toUtf8().toStdString();
}

QString FromUtf8(const std::string& strText)
{
    return QString::fromUtf8(strText.data(), static_cast<qsizetype>(strText.size()));
}

// The slot counts from 0 and the label from 1: slot 0 reads "IP Camera 01".
QString ChannelText(int iIndex)
{
    return CIPCParameter::tr("IP Camera ") + QString::asprintf("%02d", iIndex + 1);
}

} // namespace

CIPCParameter::CIPCParameter(QWidget* pParent)
    : CBaseDialog(pParent), m_pUi(std::make_unique<Ui::IPCParameter>())
{
    m_pUi->setupUi(GetContentFrame());
    FixSizeWidenedToContent(this, GetContentFrame(), 340, 360);
    SetCloseBtnVisible(true);
    // Points at an empty record until a channel's own record has been read, so the pointer is
    // never null.
    m_pCurNIC = &m_struNICFresh;
    disconnect(OkButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(OkButton(), &QAbstractButton::clicked, this, &CIPCParameter::SlotSettings);
    Ui::IPCParameter& ui = *m_pUi;
    ui.m_plineEditAddr->setValidator(new CRegExpValidator(64, ui.m_plineEditAddr));
    ui.m_plineEditName->setValidator(new CRegExpValidator(32, ui.m_plineEditName));
    ui.m_plineEditPort->setValidator(new CIntValidator(1, 65535, ui.m_plineEditPort));
    ui.m_plineEditChannelNO->setValidator(new CIntValidator(1, 64, ui.m_plineEditChannelNO));
    ui.m_plineEditPass->setMaxLength(16);
    // The rows for the server modes start hidden; ShowModeRows brings them back when such a mode
    // is chosen.
    for (QWidget* pWidget :
         {static_cast<QWidget*>(ui.labelDeviceName), static_cast<QWidget*>(ui.lineEditDeviceName),
          static_cast<QWidget*>(ui.labelServerAddr), static_cast<QWidget*>(ui.lineEditServer),
          static_cast<QWidget*>(ui.labelSerial), static_cast<QWidget*>(ui.lineEditSerial),
          static_cast<QWidget*>(ui.labelDevDomain), static_cast<QWidget*>(ui.lineEditDevDomain)})
        pWidget->hide();
    connect(ui.m_pcomboBoxMode, &QComboBox::currentIndexChanged, this, &CIPCParameter::ModeChange);
    connect(ui.m_pcomboBoxChannel, &QComboBox::currentIndexChanged, this, &CIPCParameter::OnChannelChanged);
    connect(ui.m_pcomboBoxNICType, &QComboBox::currentIndexChanged, this, &CIPCParameter::OnNICTypeChanged);
}

// The block holds passwords, so it is wiped before its memory is released. sodium_memzero is used
// because a compiler may drop a plain memset on memory that is not read again.
CIPCParameter::~CIPCParameter()
{
    sodium_memzero(&m_struIPParaCfg, sizeof(m_struIPParaCfg));
    for (QLineEdit* pEdit : {static_cast<QLineEdit*>(m_pUi->m_plineEditPass)})
        pEdit->clear();
}

// This and the following accessors hand out widgets that the form owns; the pointers are valid
// only while the dialog lives.
QComboBox* CIPCParameter::SlotBox() const
{
    return m_pUi->m_pcomboBoxChannel;
}
QComboBox* CIPCParameter::ModeBox() const
{
    return m_pUi->m_pcomboBoxMode;
}
QComboBox* CIPCParameter::ProtocolBox() const
{
    return m_pUi->m_pcomboBoxManufacturer;
}
QComboBox* CIPCParameter::NICBox() const
{
    return m_pUi->m_pcomboBoxNICType;
}
QLineEdit* CIPCParameter::AddressEdit() const
{
    return m_pUi->m_plineEditAddr;
}
QLineEdit* CIPCParameter::ServerEdit() const
{
    return m_pUi->lineEditServer;
}
QLineEdit* CIPCParameter::PortEdit() const
{
    return m_pUi->m_plineEditPort;
}
QLineEdit* CIPCParameter::DeviceNameEdit() const
{
    return m_pUi->lineEditDeviceName;
}
QLineEdit* CIPCParameter::SerialEdit() const
{
    return m_pUi->lineEditSerial;
}
QLineEdit* CIPCParameter::DeviceDomainEdit() const
{
    return m_pUi->lineEditDevDomain;
}
QLineEdit* CIPCParameter::UserEdit() const
{
    return m_pUi->m_plineEditName;
}
QLineEdit* CIPCParameter::PasswordEdit() const
{
    return m_pUi->m_plineEditPass;
}
QLineEdit* CIPCParameter::ChannelEdit() const
{
    return m_pUi->m_plineEditChannelNO;
}

// With nothing selected the data is empty and converts to 0, which is MODE_IP.
int CIPCParameter::Mode() const
{
    return m_pUi->m_pcomboBoxMode->currentData().toInt();
}

// Gives the zero-based device entry behind the current slot, or -1 when the channel comes through
// a server or has no device. The block counts devices from 1 with 0 for none, so a stored 3 gives
// entry 2 and a stored 0 gives -1.
int CIPCParameter::OwnDevice() const
{
    const CIPParaBlock block = CIPParaBlock::View(Vexmira::RecordBytes(m_struIPParaCfg));
    if (block.SourceType(m_iSlot) != 0)
        return -1;
    const int iNumber = block.DeviceNumber(m_iSlot);
    return iNumber >= 1 && iNumber <= CIPParaBlock::SLOTS ? iNumber - 1 : -1;
}

// Tells whether the channel has a choice of network interface. It also guards the later lookup
// with at(), which would throw for a key that is not in the map.
bool CIPCParameter::OffersNIC(int iKey) const
{
    if (!m_bNICSelect || m_pDynChanAbility == nullptr)
        return false;
    const auto it = m_pDynChanAbility->find(iKey);
    return it != m_pDynChanAbility->end() && it->second.chanNICConfig.NICSelect;
}

// The client configuration selects one of two servers: a nonzero version type, which is also the
// default, takes the first.
QString CIPCParameter::DefaultDdnsServer() const
{
    const ClientConfigList* pConfig = Vexmira::CSingleton<ClientConfigList>::GetInstance();
    return pConfig->ReadInt(ClientConfigList::VersionType, 1) != 0
               ? pConfig->ReadText(ClientConfigList::DDNSServer1, QStringLiteral("ddns1.vexmira.example"))
               : pConfig->ReadText(ClientConfigList::DDNSServer2, QStringLiteral("ddns2.vexmira.example"));
}

// IP and domain mode share the address row, and the two server modes share the server row. Device
// name and serial belong to one server mode, the device domain to the other.
void CIPCParameter::ShowModeRows(int iMode)
{
    Ui::IPCParameter& ui = *m_pUi;
    const bool bAddress = iMode == MODE_IP || iMode == MODE_DOMAIN;
    ui.m_plabel_Addr->setVisible(bAddress);
    ui.m_plineEditAddr->setVisible(bAddress);
    ui.labelServerAddr->setVisible(!bAddress);
    ui.lineEditServer->setVisible(!bAddress);
    ui.labelDeviceName->setVisible(iMode == MODE_IPSERVER);
    ui.lineEditDeviceName->setVisible(iMode == MODE_IPSERVER);
    ui.labelSerial->setVisible(iMode == MODE_IPSERVER);
    ui.lineEditSerial->setVisible(iMode == MODE_IPSERVER);
    ui.labelDevDomain->setVisible(iMode == MODE_DDNS);
    ui.lineEditDevDomain->setVisible(iMode == MODE_DDNS);
}

// Appends to lists it does not clear, so it is meant to run once per dialog. After the common
// lists it takes one of two paths: the single fixed channel being modified, or the free channels
// that can be added.
void CIPCParameter::ShowSettings()
{
    Ui::IPCParameter& ui = *m_pUi;
    // The channel list fills quietly: its current channel's method is read once, at the end.
    QSignalBlocker quiet(ui.m_pcomboBoxChannel);
    const CIPParaBlock block = CIPParaBlock::View(Vexmira::RecordBytes(m_struIPParaCfg));
    // Adding the first mode to an empty list makes it current and runs ModeChange. When adding a
    // channel, this is what puts the default port in the field.
    ui.m_pcomboBoxMode->addItem(tr("IP Address"), MODE_IP);
    ui.m_pcomboBoxMode->addItem(tr("Domain Name"), MODE_DOMAIN);
    if (Vexmira::CDeviceTypeSet::IsCameraRecorder(m_iDevType))
    {
        ui.m_pcomboBoxMode->addItem(tr("IP Server"), MODE_IPSERVER);
        ui.m_pcomboBoxMode->addItem(tr("ZANDDNS"), MODE_DDNS);
        ui.label_2->hide();
        ui.m_pcomboBoxManufacturer->hide();
    }
    // The count comes from the record, so it is limited to the array's size before it is used as a
    // loop bound.
    const uint32_t nProtocols =
        std::min<uint32_t>(m_struProtoList.count, static_cast<uint32_t>(std::size(m_struProtoList.entries)));
    for (uint32_t i = 0; i < nProtocols; ++i)
    {
        const QDR_PROTO_ENTRY& entry = m_struProtoList.entries[i];
        ui.m_pcomboBoxManufacturer->addItem(
            QString::fromUtf8(entry.description, ::strnlen(entry.description, sizeof(entry.description))),
            static_cast<uint32_t>(entry.code));
    }
    if (m_iMode == 1)
    {
        m_iDevice = OwnDevice();
        ui.m_pcomboBoxChannel->addItem(ChannelText(m_iSlot), m_iSlot);
        ui.m_pcomboBoxChannel->setEnabled(false);
        const uint8_t byType = block.SourceType(m_iSlot);
        // A modified password starts empty: the stored one never reaches a widget.
        ui.m_plineEditPass->clear();
        ui.m_plineEditPass->setPlaceholderText(tr("unchanged"));
        if (byType == 0 && m_iDevice >= 0)
        {
            const bool bDomain = !block.DeviceDomain(m_iDevice).empty();
            const std::string strIPv4 = block.DeviceIPv4(m_iDevice);
            if (bDomain || (!strIPv4.empty() && strIPv4 != "0.0.0.0"))
            {
                // The mode is set before the address text, since a mode change runs ModeChange,
                // which writes the address field itself.
                ui.m_pcomboBoxMode->setCurrentIndex(
                    ui.m_pcomboBoxMode->findData(bDomain ? MODE_DOMAIN : MODE_IP));
                ui.m_plineEditAddr->setText(FromUtf8(bDomain ? block.DeviceDomain(m_iDevice) : strIPv4));
            }
            ui.m_plineEditPort->setText(QString::number(block.DevicePort(m_iDevice)));
            ui.m_plineEditName->setText(FromUtf8(block.DeviceUser(m_iDevice)));
            ui.m_plineEditChannelNO->setText(QString::number(block.Channel(m_iSlot)));
        }
        else if (byType == 0)
        {
            // No IP device behind the channel: nothing to show.
            ui.m_plineEditAddr->clear();
            ui.m_plineEditName->clear();
        }
        else if (byType == 2 || byType == 5)
        {
            // On a device without the server modes findData gives -1, and max turns that into the
            // first mode rather than a blank box.
            ui.m_pcomboBoxMode->setCurrentIndex(
                std::max(0, ui.m_pcomboBoxMode->findData(byType == 2 ? MODE_IPSERVER : MODE_DDNS)));
            // Called directly because setCurrentIndex emits nothing if the mode was already
            // current; the server fields are filled here.
            ModeChange();
        }
        if (!Vexmira::CDeviceTypeSet::IsCameraRecorder(m_iDevType) && m_iDevice >= 0)
        {
            // A protocol code missing from the list leaves the current selection as it is.
            const int iIndex = ui.m_pcomboBoxManufacturer->findData(block.DeviceProtocol(m_iDevice));
            if (iIndex >= 0)
                ui.m_pcomboBoxManufacturer->setCurrentIndex(iIndex);
        }
    }
    else
    {
        ui.m_plineEditPass->setText(Vexmira::CSingleton<ClientConfigList>::GetInstance()->ReadText(
            ClientConfigList::IPCDefaultPassword));
        const int iCount = std::min<int>(static_cast<int>(block.IPChannelCount()), CIPParaBlock::SLOTS);
        // Collects the channels that can be added. A slot of type 0 is free when its device number
        // is 0, and all such slots are listed. Of types 2 and 5 only the first free slot is
        // listed, and the scan ends there; any other type ends it at once. With slot 0 in use and
        // slots 1 and 2 free, all of type 0, the list offers IP Camera 02 and 03.
        for (int j = 0; j < iCount; ++j)
        {
            const uint8_t byType = block.SourceType(j);
            if (byType == 0)
            {
                if (block.DeviceNumber(j) == 0)
                    ui.m_pcomboBoxChannel->addItem(ChannelText(j), j);
                continue;
            }
            if (byType == 2 || byType == 5)
            {
                if (block.IsFree(j))
                {
                    ui.m_pcomboBoxChannel->addItem(ChannelText(j), j);
                    break;
                }
                continue;
            }
            break;
        }
        ui.m_pcomboBoxChannel->setEnabled(true);
        if (ui.m_pcomboBoxManufacturer->count() > 0)
            ui.m_pcomboBoxManufacturer->setCurrentIndex(0);
    }
    // Signals return only now, and the current channel is then handled by one direct call. With an
    // empty list the index is -1 and the interface row is hidden.
    quiet.unblock();
    OnChannelChanged(ui.m_pcomboBoxChannel->currentIndex());
}

// Fills the fields of the chosen mode. Stored values appear only when modifying a channel that
// already uses that mode's source type; otherwise the server modes get blanks and their default
// ports. The password field is not touched here.
void CIPCParameter::ModeChange()
{
    Ui::IPCParameter& ui = *m_pUi;
    const int iMode = Mode();
    ShowModeRows(iMode);
    const CIPParaBlock block = CIPParaBlock::View(Vexmira::RecordBytes(m_struIPParaCfg));
    const bool bModify = m_iMode == 1;
    switch (iMode)
    {
    case MODE_IP:
    case MODE_DOMAIN:
        // 15 characters hold the longest dotted address, 255.255.255.255. The limit is set before
        // the text because QLineEdit cuts its text to the limit in force.
        ui.m_plineEditAddr->setMaxLength(iMode == MODE_IP ? 15 : 64);
        if (bModify)
        {
            // Without a device entry of its own, as for a channel that comes through a server, the
            // address starts empty.
            const int iDevice = OwnDevice();
            ui.m_plineEditAddr->setText(
                iDevice < 0
                    ? QString()
                    : FromUtf8(iMode == MODE_IP ? block.DeviceIPv4(iDevice) : block.DeviceDomain(iDevice)));
        }
        else
        {
            ui.m_plineEditPort->setText(QStringLiteral("8000"));
            ui.m_plineEditAddr->clear();
        }
        break;
    case MODE_IPSERVER:
        ui.lineEditServer->setMaxLength(16);
        // A channel of another source type has no data for this mode, so it is treated like a new
        // one.
        if (bModify && block.SourceType(m_iSlot) == 2)
        {
            ui.lineEditServer->setText(FromUtf8(block.ServerIPv4(m_iSlot)));
            ui.m_plineEditPort->setText(QString::number(block.ServerPort(m_iSlot)));
            ui.lineEditDeviceName->setText(FromUtf8(block.ServerDeviceName(m_iSlot)));
            ui.lineEditSerial->setText(FromUtf8(block.ServerSerial(m_iSlot)));
            ui.m_plineEditName->setText(FromUtf8(block.ServerUser(m_iSlot)));
            ui.m_plineEditChannelNO->setText(QString::number(block.ServerChannel(m_iSlot)));
        }
        else
        {
            ui.lineEditServer->clear();
            ui.m_plineEditPort->setText(QStringLiteral("7071"));
            ui.lineEditDeviceName->clear();
            ui.lineEditSerial->clear();
        }
        break;
    case MODE_DDNS:
        ui.lineEditServer->setMaxLength(64);
        // As in the other server mode, stored data is used only when the slot's source type
        // matches.
        if (bModify && block.SourceType(m_iSlot) == 5)
        {
            ui.lineEditServer->setText(FromUtf8(block.DdnsServer(m_iSlot)));
            ui.m_plineEditPort->setText(QString::number(block.DdnsPort(m_iSlot)));
            ui.lineEditDevDomain->setText(FromUtf8(block.DdnsDomain(m_iSlot)));
            ui.m_plineEditName->setText(FromUtf8(block.DdnsUser(m_iSlot)));
            ui.m_plineEditChannelNO->setText(QString::number(block.DdnsChannel(m_iSlot)));
        }
        else
        {
            ui.lineEditServer->setText(DefaultDdnsServer());
            ui.m_plineEditPort->setText(QStringLiteral("80"));
            ui.lineEditDevDomain->clear();
        }
        break;
    default:
        break;
    }
}

// Shows the interface choice for channels that offer one and reads the channel's current method
// from the device, at most once per successful read. Fields that depend on the method are then
// enabled or disabled through OnNICTypeChanged.
void CIPCParameter::OnChannelChanged(int iIndex)
{
    Ui::IPCParameter& ui = *m_pUi;
    const auto hide = [&ui]
    {
        ui.m_plabelNICType->hide();
        ui.m_pcomboBoxNICType->hide();
    };
    if (!m_bNICSelect || iIndex < 0)
        return hide();
    // The item data is the zero-based slot, not the list position, since used slots are left out
    // of the list. With a start channel of 33, slot 2 gives key 35.
    const int iKey = ui.m_pcomboBoxChannel->itemData(iIndex).toInt() + m_iStartDChan;
    if (!OffersNIC(iKey))
        return hide();
    const Vexmira::CDynChannelCapability& ability = m_pDynChanAbility->at(iKey);
    // Filling the list would otherwise run OnNICTypeChanged for the first entry before the real
    // method is known.
    ui.m_pcomboBoxNICType->blockSignals(true);
    ui.m_pcomboBoxNICType->clear();
    // Only the two interface names handled here become choices; other names are passed over.
    for (const std::string& strName : ability.chanNICConfig.NICType.options)
    {
        if (strName == "poe0")
            ui.m_pcomboBoxNICType->addItem(tr("Plug-and-Play"), 0);
        else if (strName == "eth0")
            ui.m_pcomboBoxNICType->addItem(tr("Manual"), 1);
    }
    ui.m_pcomboBoxNICType->blockSignals(false);
    ui.m_plabelNICType->show();
    ui.m_pcomboBoxNICType->show();
    auto it = m_mapNICCache.find(iKey);
    if (it == m_mapNICCache.end())
    {
        ++m_iNICReads;
        // A failed read gives the zero-filled record.
        const std::optional<QDR_CHAN_NIC_CFG> read = RunConfigJob(
            this, CConfigFrame::ReadWait(),
            [lUserID = m_lUserID, iKey]
            {
                QDR_CHAN_NIC_CFG record{};
                if (Vexmira::CChannelConfigApp().GetIPCNetInterfaceCfg(
                        lUserID, iKey,
                        ChannelBlock(&Vexmira::CChannelConfigApp::GetIPCNetInterfaceCfg, record)) != 0)
                    record = {};
                return record;
            });
        if (!read)
        {
            // Cancelled: the channel stays unread and offers no choice, so OK writes no method it never
            // read; choosing the channel again reads it.
            ui.m_pcomboBoxNICType->clear();
            m_pCurNIC = &m_struNICFresh;
            return hide();
        }
        it = m_mapNICCache.emplace(iKey, *read).first;
    }
    // Points into the cache, so a method changed in SlotSettings stays with its channel. This
    // relies on the map keeping its elements in place when further channels are added.
    m_pCurNIC = &it->second;
    const int iChoice = ui.m_pcomboBoxNICType->findData(m_pCurNIC->addMethod);
    if (iChoice >= 0)
        ui.m_pcomboBoxNICType->setCurrentIndex(iChoice);
    // Called directly, as the index may not have changed and the signal would then be missing.
    OnNICTypeChanged(ui.m_pcomboBoxNICType->currentIndex());
}

// Plug-and-Play has the value 0 and disables the listed connection fields; any other choice
// enables them.
void CIPCParameter::OnNICTypeChanged(int iIndex)
{
    if (!m_bNICSelect || iIndex < 0)
        return;
    Ui::IPCParameter& ui = *m_pUi;
    const bool bEnabled = ui.m_pcomboBoxNICType->itemData(iIndex).toInt() != 0;
    for (QWidget* pWidget :
         {static_cast<QWidget*>(ui.m_pcomboBoxMode), static_cast<QWidget*>(ui.m_plineEditAddr),
          static_cast<QWidget*>(ui.m_plineEditPort), static_cast<QWidget*>(ui.m_plineEditName),
          static_cast<QWidget*>(ui.m_plineEditPass), static_cast<QWidget*>(ui.m_plineEditChannelNO),
          static_cast<QWidget*>(ui.m_pcomboBoxManufacturer)})
        pWidget->setEnabled(bEnabled);
}

// Tells whether the typed connection is already in the block. When modifying, the channel's own
// entry is left out, or every unchanged channel would count as its own duplicate. Typed text is
// cut to the stored width where a field can shorten it, so that like is compared with like.
bool CIPCParameter::FindDuplicate(int iMode, int iChannel, int iDevice) const
{
    Ui::IPCParameter& ui = *m_pUi;
    const CIPParaBlock block = CIPParaBlock::View(Vexmira::RecordBytes(m_struIPParaCfg));
    const bool bModify = m_iMode == 1;
    const int iSlot = ui.m_pcomboBoxChannel->currentData().toInt();
    const uint16_t nPort = ui.m_plineEditPort->text().trimmed().toUShort();
    const int iCount = std::min<int>(static_cast<int>(block.IPChannelCount()), CIPParaBlock::SLOTS);
    if (iMode == MODE_IP || iMode == MODE_DOMAIN)
    {
        const std::string strAddress = CIPParaBlock::FitText(Utf8(ui.m_plineEditAddr->text().trimmed()), 64);
        const uint8_t byProtocol = static_cast<uint8_t>(ui.m_pcomboBoxManufacturer->currentData().toUInt());
        // Walks the device entries rather than the channels. The port is compared first, then the
        // domain or the address according to the mode.
        for (int p = 0; p < CIPParaBlock::SLOTS; ++p)
        {
            if (bModify && p == iDevice)
                continue;
            if (block.DevicePort(p) != nPort)
                continue;
            if (iMode == MODE_DOMAIN)
            {
                if (block.DeviceDomain(p) == strAddress)
                    return true;
                continue;
            }
            if (block.DeviceIPv4(p) != strAddress)
                continue;
            int iUser = -1;
            // Finds the first channel that uses this device, as the camera's channel number is
            // kept with the slot and not with the device. Entry p is referred to as p + 1.
            for (int s = 0; s < iCount && iUser < 0; ++s)
            {
                if (block.SourceType(s) == 0 && block.DeviceNumber(s) == p + 1)
                    iUser = s;
            }
            // The same address and port may serve several channels of one device, so it is a
            // duplicate only if the channel number matches too. When adding, the protocol must
            // match as well.
            if (iUser >= 0 && block.Channel(iUser) == iChannel &&
                (bModify || block.DeviceProtocol(p) == byProtocol))
                return true;
        }
        return false;
    }
    const std::string strServer = Utf8(ui.lineEditServer->text().trimmed());
    // Server sources are kept in the slots themselves, so this search goes over slots, and only
    // over those of the chosen mode's source type.
    for (int s = 0; s < CIPParaBlock::SLOTS; ++s)
    {
        if (bModify && s == iSlot)
            continue;
        if (iMode == MODE_IPSERVER && block.SourceType(s) == 2)
        {
            const bool bName = block.ServerDeviceName(s) == Utf8(ui.lineEditDeviceName->text().trimmed());
            const bool bSerial = block.ServerSerial(s) == Utf8(ui.lineEditSerial->text().trimmed());
            // When modifying, name and serial must both match; when adding, one of them is enough.
            if (block.ServerIPv4(s) == CIPParaBlock::FitText(strServer, 16) && block.ServerPort(s) == nPort &&
                block.ServerChannel(s) == iChannel && (bModify ? bName && bSerial : bName || bSerial))
                return true;
        }
        if (iMode == MODE_DDNS && block.SourceType(s) == 5 &&
            block.DdnsServer(s) == CIPParaBlock::FitText(strServer, 64) && block.DdnsPort(s) == nPort &&
            block.DdnsChannel(s) == iChannel &&
            block.DdnsDomain(s) == CIPParaBlock::FitText(Utf8(ui.lineEditDevDomain->text().trimmed()), 32))
            return true;
    }
    return false;
}

// Runs in two stages: all checks that can refuse come first, then the block is changed. Keeping
// that order matters, because the setters work on the record itself and a refusal after them would
// leave a half-changed channel behind.
void CIPCParameter::SlotSettings()
{
    Ui::IPCParameter& ui = *m_pUi;
    const auto refuse = [](QWidget* pField, const QString& strText, bool bFocus = true)
    {
        if (bFocus)
            pField->setFocus();
        CToolTip::ShowText(pField->mapToGlobal(QPoint(0, 0)), strText, pField);
    };
    const int iMode = Mode();
    const QString strAddress = ui.m_plineEditAddr->text().trimmed();
    const QString strPort = ui.m_plineEditPort->text().trimmed();
    const QString strUser = ui.m_plineEditName->text().trimmed();
    const QString strPassword = ui.m_plineEditPass->text().trimmed();
    const QString strChannel = ui.m_plineEditChannelNO->text().trimmed();
    const QString strServer = ui.lineEditServer->text().trimmed();
    const QString strName = ui.lineEditDeviceName->text().trimmed();
    const QString strSerial = ui.lineEditSerial->text().trimmed();
    const QString strDomain = ui.lineEditDevDomain->text().trimmed();
    // Text that is no number or exceeds 65535 gives 0, so a port of 70000 fails the lower limit
    // below. The channel number is handled the same way.
    const int iPort = strPort.toUShort();
    const int iChannel = strChannel.toUShort();

    const int iSlotIndex = ui.m_pcomboBoxChannel->currentIndex();
    const int iKey = ui.m_pcomboBoxChannel->currentData().toInt() + m_iStartDChan;
    // The method is compared only when the channel offers a choice and one is selected; a channel
    // whose read was cancelled has an empty list and is skipped.
    if (iSlotIndex >= 0 && m_bNICSelect && OffersNIC(iKey) && ui.m_pcomboBoxNICType->currentIndex() >= 0)
    {
        const auto byChoice = static_cast<uint8_t>(ui.m_pcomboBoxNICType->currentData().toUInt());
        if (byChoice != m_pCurNIC->addMethod)
        {
            m_pCurNIC->addMethod = byChoice;
            m_bNICChanged = true;
        }
    }
    // Adding needs a channel to add: an empty list must not fall back on the first channel.
    if (m_iMode == 0 && iSlotIndex < 0)
        return refuse(ui.m_pcomboBoxChannel, tr("No free IP channel."));
    const bool bAddressRow = iMode == MODE_IP || iMode == MODE_DOMAIN;
    if (bAddressRow)
    {
        if (strAddress.isEmpty())
            return refuse(ui.m_plineEditAddr, tr("Address cannot be empty."));
        if (iMode != MODE_IP && strAddress.contains(QLatin1Char('\'')))
            return refuse(ui.m_plineEditAddr, tr("Domain name cannot contain the following symbol (')."));
        if (iMode == MODE_IP && !IsValidHostIPv4(strAddress))
            return refuse(ui.m_plineEditAddr, tr("IP address is not correct."));
    }
    if (strPort.isEmpty())
        return refuse(ui.m_plineEditPort, tr("Port cannot be empty."));
    if (iPort < 1 || iPort > 65535)
        return refuse(ui.m_plineEditPort, tr("Port range is 1 to 65535."));
    if (strUser.isEmpty())
        return refuse(ui.m_plineEditName, tr("User name cannot be empty."));
    if (strUser.contains(QLatin1Char('\'')))
        return refuse(ui.m_plineEditName, tr("User name cannot contain the following symbol (')."));
    // A modified channel keeps its stored password while the field stays empty.
    if (strPassword.isEmpty() && m_iMode == 0)
        return refuse(ui.m_plineEditPass, tr("Password cannot be empty."));
    if (strPassword.contains(QLatin1Char('\'')))
        return refuse(ui.m_plineEditPass, tr("Password cannot contain the following symbol (')."));
    if (strChannel.isEmpty())
        return refuse(ui.m_plineEditChannelNO, tr("Channel No. cannot be empty."));
    if (iChannel < 1 || iChannel > 64)
        return refuse(ui.m_plineEditChannelNO, tr("Channel No. ranges from 1 to 64."));
    if (iMode == MODE_IPSERVER && strName.isEmpty() && strSerial.isEmpty())
        return refuse(ui.lineEditSerial, tr("Device name and serial cannot be both empty."));
    if (iMode == MODE_DDNS && strDomain.isEmpty())
        return refuse(ui.lineEditDevDomain, tr("Device name cannot be empty."), false);

    CIPParaBlock block(Vexmira::RecordBytes(m_struIPParaCfg));
    const int iSlot = ui.m_pcomboBoxChannel->currentData().toInt();
    // -1 means that no device entry belongs to the channel yet: it is being added, or it came
    // through a server until now.
    int iDevice = m_iMode == 1 ? OwnDevice() : -1;
    if (FindDuplicate(iMode, iChannel, iDevice))
    {
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
            QObject::tr("This IP channel already exist."), this, false);
        return;
    }
    // Only the direct modes need a device entry. A free one is looked for before anything is
    // written, so a full table can still be refused cleanly.
    if (bAddressRow && iDevice < 0)
    {
        iDevice = block.FreeDevice();
        if (iDevice < 0)
            return refuse(ui.m_plineEditAddr, tr("No free IP device entry."));
    }

    std::string strSecret = Utf8(strPassword);
    // A null pointer marks a password field left empty. In the direct form the stored password is
    // then not written at all.
    const std::string* pPassword = strPassword.isEmpty() ? nullptr : &strSecret;
    if (bAddressRow)
    {
        // A channel that came through a server takes the direct form whole.
        if (block.SourceType(iSlot) != 0)
            block.EmptyEntry(iSlot);
        block.SetDeviceIPv4(iDevice, iMode == MODE_IP ? Utf8(strAddress) : std::string("0.0.0.0"));
        block.SetDeviceDomain(iDevice, iMode == MODE_IP ? std::string() : Utf8(strAddress));
        block.SetDevicePort(iDevice, static_cast<uint16_t>(iPort));
        block.SetDeviceUser(iDevice, Utf8(strUser));
        if (pPassword != nullptr)
            block.SetDevicePassword(iDevice, *pPassword);
        block.SetDeviceInUse(iDevice, true);
        block.SetDeviceProtocol(iDevice,
                                static_cast<uint8_t>(ui.m_pcomboBoxManufacturer->currentData().toUInt()));
        // Stored counting from 1, so entry 0 is written as 1, because 0 stands for no device.
        // OwnDevice subtracts the 1 again.
        block.SetDeviceNumber(iSlot, static_cast<uint8_t>(iDevice + 1));
        block.SetChannel(iSlot, static_cast<uint8_t>(iChannel));
    }
    else if (iMode == MODE_IPSERVER)
    {
        block.SetServerSource(iSlot, Utf8(strServer), static_cast<uint16_t>(iPort), Utf8(strName),
                              Utf8(strSerial), Utf8(strUser), pPassword, static_cast<uint8_t>(iChannel));
    }
    else
    {
        block.SetDdnsSource(iSlot, Utf8(strServer), static_cast<uint16_t>(iPort), Utf8(strDomain),
                            Utf8(strUser), pPassword, static_cast<uint8_t>(iChannel));
    }
    // Wipes the UTF-8 copy of the password once the setters have used it, before the string gives
    // up its memory.
    sodium_memzero(strSecret.data(), strSecret.size());
    // Leaves the device entry and slot that were used in the members, so they match the changed
    // block after the dialog closes. A channel added through a server has no device entry and
    // leaves -1.
    m_iDevice = iDevice;
    m_iSlot = iSlot;
    // The interface record is handed over only if the method was changed; otherwise m_struNICCfg
    // keeps what it held.
    if (m_bNICChanged)
        m_struNICCfg = *m_pCurNIC;
    accept();
}
