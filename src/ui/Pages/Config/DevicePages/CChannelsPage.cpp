/*
 * Runs the page on which the operator switches analog channels, edits the IP cameras and sets
 * their network address, password and interface. Show fills two icon lists from the shared
 * IP-channel block, and each item carries its zero-based slot, which the button and selection
 * handlers use as the index into that block. Edits go into the block's working copy at once, while
 * what the device takes per camera waits in maps. The block has to be written first; Save then
 * sends the maps in one job and keeps what was refused or cancelled. Pending passwords are zeroed
 * before they are dropped.
 */
#include "CChannelsPage.h"
#include "Pages/Config/DevicePages/DeviceWndConfigForm.h"
#include "Pages/Config/Frame/CConfigFrame.h"
#include "Pages/Config/Services/CIPCConfig.h"
#include "Pages/Config/Services/CIPCCustomProtocol.h"
#include "Pages/Config/Services/CIPCParameter.h"
#include "Pages/Config/Services/CIPCPawwsord.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "DataProcess/CIPParaBlock.h"
#include "InfoMgr/CapabilitySet/CChannelConfigApp.h"
#include "InfoMgr/CapabilitySet/CDeviceTypeSet.h"
#include "InfoMgr/LocalLogMgr/LogCodes.h"
#include "Public/CWarningDlg.h"
#include "Public/RecordFields.h"
#include "Public/SharedFormIcons.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QItemSelection>
#include <QListWidget>

#include <sodium.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <map>
#include <optional>
#include <string>

namespace DevcfgChannelPage
{

// The IP-channel block.
constexpr int CH_SLOTS = static_cast<int>(sizeof(QDR_IPPARA_CFG::analogEnable));

const char* const ANALOG_ON = ":/images/DeviceConfig/Analog_Channel.png";
const char* const ANALOG_OFF = ":/images/DeviceConfig/Analog_Channel_disable.png";
const char* const DIGITAL_ON = ":/images/DeviceConfig/Digital_Channel.png";
const char* const DIGITAL_OFF = ":/images/DeviceConfig/Digital_Channel_disable.png";

// The label counts from 1 with at least two digits while the slot counts from 0: slot 0 reads "IP
// Camera 01" and slot 9 "IP Camera 10".
QString DigitalText(int iSlot)
{
    return QCoreApplication::translate("CDeviceConfig", "IP Camera ") + QString::asprintf("%02d", iSlot + 1);
}

// The analog enable flags of all 64 channels: a change of any restarts the device.
bool IsAnalogEnableChanged(std::span<const uint8_t> working, std::span<const uint8_t> fetched)
{
    // Both spans must hold a whole QDR_IPPARA_CFG, since the casts check no length. Only the
    // enable flags are compared, so a changed camera address gives false, and so does an analog
    // channel switched off and on again before the write.
    const auto& a = *reinterpret_cast<const QDR_IPPARA_CFG*>(working.data());
    const auto& b = *reinterpret_cast<const QDR_IPPARA_CFG*>(fetched.data());
    return std::memcmp(a.analogEnable, b.analogEnable, sizeof(a.analogEnable)) != 0;
}

// The code of the maker's own protocol: the first whose description holds "zan"; 0 without one.
uint32_t MakerProtocol(const QDR_IPC_PROTO_LIST& list)
{
    // The count comes with the record, so it is capped at the size of the array; a larger count
    // would lead the loop past the last entry.
    const size_t nCount = std::min<size_t>(list.count, std::size(list.entries));
    for (size_t i = 0; i < nCount; ++i)
    {
        const QDR_PROTO_ENTRY& entry = list.entries[i];
        // The description is a fixed-size field that need not end in a zero byte. strnlen stops at
        // the end of the field, where a plain C-string conversion would read on.
        const std::string strText(entry.description, ::strnlen(entry.description, sizeof(entry.description)));
        if (QString::fromStdString(strText).contains(QLatin1String("zan"), Qt::CaseInsensitive))
            return entry.code;
    }
    return 0;
}

// Gives the first selected item, or nullptr when nothing is selected. A list can have a current
// item without a selection, so callers test for null before they read the slot.
QListWidgetItem* SelectedItem(const QListWidget* pView)
{
    const QList<QListWidgetItem*> lstItems = pView->selectedItems();
    return lstItems.isEmpty() ? nullptr : lstItems.front();
}

const Vexmira::CDeviceTypeSet& Types()
{
    return *Vexmira::CSingleton<Vexmira::CDeviceTypeSet>::GetInstance();
}

} // namespace DevcfgChannelPage

// The struct is moved in, but its references still point at the dialog's members, which are filled
// after this page is built. The page therefore reads the start channel, the interface flag and the
// ability map at the time of use and must not copy them here.
CChannelsPage::CChannelsPage(DeviceConfigShared& shared, Device device)
    : CDevicePage("Channels", shared), m_device(std::move(device))
{
    Ui::DeviceWndConfig& ui = Form();
    // These buttons act on a selected item, so they start disabled until one of the two selection
    // handlers enables them. Adding, refreshing and the protocol dialog need no selection.
    for (QWidget* pButton :
         std::initializer_list<QWidget*>{ui.m_pAnalogChannelBtn, ui.m_pDigitalModifyBtn, ui.m_pDigitalRemBtn,
                                         ui.m_pIPCNetCfgBtn, ui.m_pIPCPasswordCfgBtn})
        pButton->setEnabled(false);
    SetHelpBanner(
        ui.m_pChannelInfoLabel,
        QCoreApplication::translate("CDeviceConfig", "Configure channel parameters of a device "),
        QCoreApplication::translate(
            "CDeviceConfig", "(e.g., enable/disable analog camera, add/modify/delete IP camera, etc.)."));
}

CChannelsPage::~CChannelsPage()
{
    // Passwords that were entered but not accepted by the device can still be pending when the
    // page goes, so they are wiped and not left in freed memory.
    ClearPasswords();
}

void CChannelsPage::ClearPasswords()
{
    // The records are zeroed before clear releases them, as they can't be reached afterwards.
    // sodium_memzero is used because a compiler may drop an ordinary memset on memory that is
    // freed right after.
    for (auto& [iSlot, record] : m_mapIPCPassword)
        sodium_memzero(&record, sizeof(record));
    m_mapIPCPassword.clear();
}

// The frame writes the block; the write notes whether it switches an analog channel, which restarts
// the device.
void CChannelsPage::Describe(PageTable& table)
{
    using App = Vexmira::CRemoteConfigApp;
    // The record has a writer but no reader: the dialog reads the block before any page opens, and
    // Refresh reads it again later. That is also why the row is marked ReadByFrame below.
    PageRecord block = Record("IP channels", m_shared.pIPParaCfg, nullptr, &App::SetIPParaCfgV40);
    // Asked before the accepted block becomes the fetched one.
    block.accepted = [this]
    {
        // The pointer is looked up at each call because the dialog creates the block only after
        // the pages are described. Without a block the flag becomes false.
        const std::unique_ptr<CRecordPair<QDR_IPPARA_CFG>>& pIPParaCfg = m_shared.pIPParaCfg;
        m_bAnalogChanged = pIPParaCfg && DevcfgChannelPage::IsAnalogEnableChanged(pIPParaCfg->Working(),
                                                                                  pIPParaCfg->Fetched());
    };
    // m_iRetChannel holds the outcome of this write, and Save puts a refused interface choice into
    // the same field. The reboot condition reads the flag set by the accepted callback above.
    table.Add(std::move(block))
        .ReadByFrame()
        .Result(&m_iRetChannel)
        .Log(Vexmira::OPLOG_CHANNEL_CONFIG, QT_TRANSLATE_NOOP("QObject", "Channel Param Configuration"))
        .Reboot(RebootRule::Rebooting, [this] { return m_bAnalogChanged; });
    // This list has a reader and no writer. DigitalSelectionChanged looks up the maker's code in
    // it, and the camera dialog gets a copy.
    table.Add(Record("protocols", m_struIPCProtoList, &App::GetIPCProtoList, nullptr)).NotCompared();
    // The condition is the same test by which Show hides the protocol button, so the button and
    // the record are present for the same device types. Change both together.
    table
        .Add(Record("custom protocols", m_struCustomProtocol, &App::GetCustomProtocols,
                    &App::SetCustomProtocols))
        .When([this] { return DevcfgChannelPage::Types().IsCustomProtocolType(DeviceType()); })
        .Result(&m_iRetCustomPro);
}

// Rebuilds both lists from the working copies, also when Refresh has read the block again.
// Clearing drops the selection; the last two lines select the first row of each list, which runs
// the selection handlers and so sets the buttons. Without a block both lists stay empty.
void CChannelsPage::Show()
{
    using namespace DevcfgChannelPage;
    Ui::DeviceWndConfig& ui = Form();
    if (!Types().IsCustomProtocolType(DeviceType()))
        ui.m_pProManageBtn->hide();
    ui.m_pAnalogView->clear();
    ui.m_pDigitalView->clear();
    if (!m_shared.pIPParaCfg)
        return;
    const QDR_IPPARA_CFG& channels = m_shared.pIPParaCfg->working;
    // The flag array has a fixed number of slots, so a device that reports more analog channels
    // than CH_SLOTS shows only the first CH_SLOTS of them.
    const int iAnalog = std::min<int>(m_shared.deviceCfg.working.common.analogChannels, CH_SLOTS);
    for (int i = 0; i < iAnalog; ++i)
    {
        const QString strText =
            QCoreApplication::translate("CDeviceConfig", "Camera ") + QString::asprintf("%02d", i + 1);
        auto* pItem = new QListWidgetItem(
            SharedIcon(QLatin1String(channels.analogEnable[i] != 0 ? ANALOG_ON : ANALOG_OFF)), strText);
        pItem->setSizeHint(QSize(60, 80));
        pItem->setToolTip(strText);
        // The handlers read this index back and use it directly on analogEnable, so it must stay
        // below CH_SLOTS, which the loop bound ensures.
        pItem->setData(Qt::UserRole, i);
        ui.m_pAnalogView->addItem(pItem);
    }
    const Vexmira::CIPParaBlock view = Vexmira::CIPParaBlock::View(m_shared.pIPParaCfg->Working());
    // Type 0 with device number 0 is an empty slot and is skipped, so later cameras still appear:
    // device numbers 1, 0, 2 in the first three slots give rows for slots 0 and 2. The row number
    // can thus differ from the slot, which is why the slot is stored with the item.
    for (int j = 0; j < CH_SLOTS; ++j)
    {
        const uint8_t byType = view.SourceType(j);
        if (byType == 0)
        {
            if (view.DeviceNumber(j) == 0)
                continue;
        }
        // A free server entry ends the list, as does a source of the recorder's own.
        else if ((byType != 2 && byType != 5) || view.IsFree(j))
        {
            break;
        }
        auto* pItem = new QListWidgetItem(
            SharedIcon(QLatin1String(view.Online(j) ? DIGITAL_ON : DIGITAL_OFF)), DigitalText(j));
        pItem->setData(Qt::UserRole, j);
        ui.m_pDigitalView->addItem(pItem);
    }
    ui.m_pAnalogView->setCurrentRow(0);
    ui.m_pDigitalView->setCurrentRow(0);
}

// Flips one flag in the working block and redraws the item and the button from the new value; the
// device learns of it when the page is saved. Any non-zero flag counts as on and becomes 0. The
// button names the next action, so an enabled channel reads "Disable".
void CChannelsPage::SetAnalogChannel()
{
    using namespace DevcfgChannelPage;
    QListWidgetItem* pItem = SelectedItem(Form().m_pAnalogView);
    if (pItem == nullptr || !m_shared.pIPParaCfg)
        return;
    const int iChannel = pItem->data(Qt::UserRole).toInt();
    uint8_t& byEnable = m_shared.pIPParaCfg->working.analogEnable[iChannel];
    byEnable = byEnable != 0 ? 0 : 1;
    pItem->setIcon(SharedIcon(QLatin1String(byEnable != 0 ? ANALOG_ON : ANALOG_OFF)));
    Form().m_pAnalogChannelBtn->setText(byEnable != 0
                                            ? QCoreApplication::translate("CDeviceConfig", "Disable")
                                            : QCoreApplication::translate("CDeviceConfig", "Enable"));
}

// The button's state follows the newly selected items, its text the channel's flag in the block.
// When nothing is selected the button goes grey and keeps its last text.
void CChannelsPage::AnalogSelectionChanged(const QItemSelection& selected)
{
    using namespace DevcfgChannelPage;
    Form().m_pAnalogChannelBtn->setEnabled(!selected.isEmpty());
    const QListWidgetItem* pItem = SelectedItem(Form().m_pAnalogView);
    if (pItem == nullptr || !m_shared.pIPParaCfg)
        return;
    const bool bOn = m_shared.pIPParaCfg->working.analogEnable[pItem->data(Qt::UserRole).toInt()] != 0;
    Form().m_pAnalogChannelBtn->setText(bOn ? QCoreApplication::translate("CDeviceConfig", "Disable")
                                            : QCoreApplication::translate("CDeviceConfig", "Enable"));
}

// Modify and remove are set before the early return, so they also go grey when the selection is
// emptied. The rest needs a slot and the block.
void CChannelsPage::DigitalSelectionChanged(const QItemSelection& selected)
{
    using namespace DevcfgChannelPage;
    Ui::DeviceWndConfig& ui = Form();
    ui.m_pDigitalModifyBtn->setEnabled(!selected.isEmpty());
    ui.m_pDigitalRemBtn->setEnabled(!selected.isEmpty());
    const QListWidgetItem* pItem = SelectedItem(ui.m_pDigitalView);
    if (selected.isEmpty() || pItem == nullptr || !m_shared.pIPParaCfg)
        return;
    const int iSlot = pItem->data(Qt::UserRole).toInt();
    const Vexmira::CIPParaBlock view = Vexmira::CIPParaBlock::View(m_shared.pIPParaCfg->Working());
    const int iDevice = view.DeviceNumber(iSlot);
    // The network and password buttons need an online camera that uses the maker's protocol. The
    // slot holds a device number counted from 1, so number 3 reads the protocol of entry 2. The
    // range test stands before the lookup, because number 0 would otherwise become index -1.
    const bool bMaker = view.Online(iSlot) && iDevice >= 1 && iDevice <= CH_SLOTS &&
                        view.DeviceProtocol(iDevice - 1) == MakerProtocol(m_struIPCProtoList.working);
    if (Types().IsIPCNetCfgType(DeviceType()))
        ui.m_pIPCNetCfgBtn->setEnabled(bMaker);
    if (Types().IsIPCPasswordType(DeviceType()))
        ui.m_pIPCPasswordCfgBtn->setEnabled(bMaker);
    // The ability map is keyed by channel, not by slot: with a first digital channel of 33, slot 2
    // looks up channel 35. A channel that can choose its network interface can't be removed, so
    // this may take back the enabling done above.
    const auto it = m_device.mapAbility.find(m_device.iStartDChan + iSlot);
    if (m_device.bNICSelect && it != m_device.mapAbility.end())
        ui.m_pDigitalRemBtn->setEnabled(!it->second.chanNICConfig.NICSelect);
}

// Opens the IP-channel dialog over a copy of the working block; true when it was accepted and taken.
static bool RunIPCParameter(CIPCParameter& dialog)
{
    dialog.ShowSettings();
    return dialog.exec() == QDialog::Accepted;
}

void CChannelsPage::AddIPC()
{
    using namespace DevcfgChannelPage;
    Ui::DeviceWndConfig& ui = Form();
    if (!m_shared.pIPParaCfg)
        return;
    // The limit is compared with the rows in the list, so slots that Show skipped don't count.
    // With a maximum of 16, the sixteenth camera can still be added and the next attempt gets only
    // the notice.
    if (ui.m_pDigitalView->count() >= m_shared.deviceCfg.working.common.maxIpChannels)
    {
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
            QCoreApplication::translate("CDeviceConfig", "Channel number already achieved maximum."),
            m_shared.pDialog, false);
        return;
    }
    CIPCParameter dialog(m_shared.pDialog);
    dialog.SetTitle(QCoreApplication::translate("CDeviceConfig", "IPC Parameters"));
    // In mode 0 the slot is read back from the dialog after it closes; ModifyIPC uses mode 1 and
    // sets the slot beforehand.
    dialog.m_iMode = 0;
    dialog.m_iStartDChan = m_device.iStartDChan;
    dialog.m_bNICSelect = m_device.bNICSelect;
    dialog.m_lUserID = m_shared.lUserID;
    dialog.m_iDevType = DeviceType();
    dialog.m_pDynChanAbility = &m_device.mapAbility;
    // The dialog edits its own copy of the block, so a cancelled dialog leaves the page's working
    // block as it was.
    dialog.m_struIPParaCfg = m_shared.pIPParaCfg->working;
    dialog.m_iMaxIPChannels = m_shared.deviceCfg.working.common.maxIpChannels;
    CopyRecord(dialog.m_struProtoList, m_struIPCProtoList.working);
    if (!RunIPCParameter(dialog))
        return;
    const int iSlot = dialog.m_iSlot;
    // The interface choice isn't stored in the IP-channel block, so it waits here until Save sends
    // it. The key is the channel, unlike the slot keys of the password and network maps: first
    // digital channel 33 and slot 4 give key 37.
    if (dialog.m_bNICChanged)
        CopyRecord(m_mapChanNICCfg[m_device.iStartDChan + iSlot], dialog.m_struNICCfg);
    m_shared.pIPParaCfg->working = dialog.m_struIPParaCfg;
    const bool bRefresh = Types().IsCameraRefreshType(DeviceType());
    // On types whose cameras can be refreshed the new item starts with the offline icon, and
    // Refresh redraws it from the state the device reports. Other types get the online icon at
    // once.
    auto* pItem = new QListWidgetItem(SharedIcon(QLatin1String(bRefresh ? DIGITAL_OFF : DIGITAL_ON)),
                                      DigitalText(iSlot));
    pItem->setData(Qt::UserRole, iSlot);
    ui.m_pDigitalView->addItem(pItem);
    // The channel boxes need the new camera only once the Files page has been loaded. The stored
    // value is first digital channel + slot - 1, so 33 and slot 2 give 34; DeleteIPC computes the
    // same value to find the entry, and the two must stay alike.
    if (m_device.filesShown())
    {
        ui.m_pcomboBoxChannel->addItem(DigitalText(iSlot), iSlot + m_device.iStartDChan - 1);
        ui.m_pSnapshotChannelCmb->addItem(DigitalText(iSlot), iSlot + m_device.iStartDChan - 1);
    }
    ui.m_pDigitalView->setCurrentItem(pItem);
}

// Opens the same dialog as AddIPC on an existing slot and takes the block back only when it was
// accepted. The list item isn't changed here, so its icon stays as it is until Show runs again.
void CChannelsPage::ModifyIPC()
{
    using namespace DevcfgChannelPage;
    Ui::DeviceWndConfig& ui = Form();
    QListWidgetItem* pItem = SelectedItem(ui.m_pDigitalView);
    if (pItem == nullptr || !m_shared.pIPParaCfg)
        return;
    const int iRow = ui.m_pDigitalView->row(pItem);
    CIPCParameter dialog(m_shared.pDialog);
    dialog.SetTitle(QCoreApplication::translate("CDeviceConfig", "IPC Parameters"));
    dialog.m_iMode = 1;
    dialog.m_iSlot = pItem->data(Qt::UserRole).toInt();
    dialog.m_iStartDChan = m_device.iStartDChan;
    dialog.m_bNICSelect = m_device.bNICSelect;
    dialog.m_lUserID = m_shared.lUserID;
    dialog.m_iDevType = DeviceType();
    dialog.m_pDynChanAbility = &m_device.mapAbility;
    dialog.m_struIPParaCfg = m_shared.pIPParaCfg->working;
    dialog.m_iMaxIPChannels = m_shared.deviceCfg.working.common.maxIpChannels;
    CopyRecord(dialog.m_struProtoList, m_struIPCProtoList.working);
    if (RunIPCParameter(dialog))
    {
        if (dialog.m_bNICChanged)
            CopyRecord(m_mapChanNICCfg[m_device.iStartDChan + dialog.m_iSlot], dialog.m_struNICCfg);
        m_shared.pIPParaCfg->working = dialog.m_struIPParaCfg;
    }
    ui.m_pDigitalView->setCurrentRow(iRow);
}

void CChannelsPage::DeleteIPC()
{
    using namespace DevcfgChannelPage;
    Ui::DeviceWndConfig& ui = Form();
    QListWidgetItem* pItem = SelectedItem(ui.m_pDigitalView);
    if (pItem == nullptr || !m_shared.pIPParaCfg)
        return;
    const int iRow = ui.m_pDigitalView->row(pItem);
    if (ShowQuestionBox(
            QCoreApplication::translate("CDeviceConfig", "Delete Channel"),
            QCoreApplication::translate("CDeviceConfig", "Are you sure you want to delete channel?"),
            m_shared.pDialog) != 1)
        return;
    const int iSlot = pItem->data(Qt::UserRole).toInt();
    // This view lies over the working block itself, so the calls below edit the pending record and
    // reach the device with the next write.
    Vexmira::CIPParaBlock view(m_shared.pIPParaCfg->Working());
    // Only a slot of type 0 refers to the device table, by a number that counts from 1. The 0
    // chosen for other types fails the range test, so no entry is cleared for them.
    const int iDevice = view.SourceType(iSlot) == 0 ? view.DeviceNumber(iSlot) : 0;
    if (iDevice >= 1 && iDevice <= CH_SLOTS)
    {
        // Several slots can point to one device. If slots 2 and 5 both hold device 3, deleting
        // slot 2 must keep that device's entry, because slot 5 still needs it; the entry is
        // cleared when its last slot goes.
        bool bShared = false;
        for (int s = 0; s < CH_SLOTS; ++s)
            bShared = bShared || (s != iSlot && view.SourceType(s) == 0 && view.DeviceNumber(s) == iDevice);
        if (!bShared)
            view.ClearDevice(iDevice - 1);
    }
    // The type byte goes too: a kept type 2 or 5 would end the list here and hide every later camera.
    view.EmptyEntry(iSlot);
    // takeItem hands the item over to the caller, so it has to be deleted here. The slot was read
    // from it earlier; pItem must not be used from this point on.
    delete ui.m_pDigitalView->takeItem(iRow);
    if (m_device.filesShown())
    {
        const int iValue = iSlot + m_device.iStartDChan - 1;
        // The file table is cleared while the box still names the deleted camera. Removing the
        // entry first would move the box to another channel, and the comparison would fail.
        if (ui.m_pcomboBoxChannel->currentData().toInt() == iValue)
            ui.m_pFileTableView->Clear();
        for (QComboBox* pBox : {static_cast<QComboBox*>(ui.m_pcomboBoxChannel),
                                static_cast<QComboBox*>(ui.m_pSnapshotChannelCmb)})
        {
            const int iIndex = pBox->findData(iValue);
            if (iIndex >= 0)
                pBox->removeItem(iIndex);
        }
    }
    // The row above is selected next, so deleting row 3 selects row 2, while deleting row 0
    // selects the new row 0.
    ui.m_pDigitalView->setCurrentRow(std::max(iRow - 1, 0));
}

void CChannelsPage::OnShowIPCConfig()
{
    using namespace DevcfgChannelPage;
    QListWidgetItem* pItem = SelectedItem(Form().m_pDigitalView);
    if (pItem == nullptr || !m_shared.pIPParaCfg)
        return;
    const int iSlot = pItem->data(Qt::UserRole).toInt();
    Vexmira::CIPParaBlock view(m_shared.pIPParaCfg->Working());
    if (!view.Online(iSlot))
    {
        CBusinessInterfaceMgr::Instance()->ShowInformation(
            m_device.name() + QLatin1Char(' ') +
                QCoreApplication::translate("CDeviceConfig", "The channel is offline."),
            m_shared.pDialog);
        return;
    }
    // Device numbers count from 1, so number 1 becomes index 0, and 0, which stands for no device,
    // becomes -1 and is turned away by the range test.
    const int iDevice = view.DeviceNumber(iSlot) - 1;
    if (view.SourceType(iSlot) != 0 || iDevice < 0 || iDevice >= CH_SLOTS)
        return;
    CIPCConfig dialog(m_shared.pDialog);
    dialog.SetTitle(QCoreApplication::translate("CDeviceConfig", "IPC Net Parameter Config"));
    dialog.SetValues(QString::fromStdString(view.DeviceIPv4(iDevice)),
                     QString::number(view.DevicePort(iDevice)), pItem->text());
    dialog.ShowSettings();
    // A dialog closed with OK but without a change ends here too, which spares the device a write.
    if (dialog.exec() != QDialog::Accepted || !dialog.Changed())
        return;
    // The change is kept twice: as a pending record that Save sends on the camera's channel, and
    // in the device table of the block, from which the address and port are shown the next time.
    QDR_IPC_NETCFG& net = m_mapIPCNetCfg[iSlot];
    CopyRecord(net, dialog.Record());
    view.SetDeviceIPv4(iDevice,
                       std::string(net.address.ipv4, ::strnlen(net.address.ipv4, sizeof(net.address.ipv4))));
    view.SetDevicePort(iDevice, net.port);
    // This runs the dialog's OnRefreshCamera: the block is written, Save sends the pending record,
    // and the page is read and shown again. Show rebuilds the lists, so pItem must not be used
    // after it.
    m_device.writeNow();
}

void CChannelsPage::OnShowIPCPasswordCfg()
{
    using namespace DevcfgChannelPage;
    QListWidgetItem* pItem = Form().m_pDigitalView->currentItem();
    if (pItem == nullptr || !m_shared.pIPParaCfg)
        return;
    const int iSlot = pItem->data(Qt::UserRole).toInt();
    Vexmira::CIPParaBlock view(m_shared.pIPParaCfg->Working());
    if (!view.Online(iSlot))
    {
        CBusinessInterfaceMgr::Instance()->ShowInformation(
            m_device.name() + QLatin1Char(' ') +
                QCoreApplication::translate("CDeviceConfig", "The channel is offline."),
            m_shared.pDialog);
        return;
    }
    const int iDevice = view.DeviceNumber(iSlot) - 1;
    if (view.SourceType(iSlot) != 0 || iDevice < 0 || iDevice >= CH_SLOTS)
        return;
    // The stored password goes into a zeroed buffer of fixed size and is cut if it is longer. The
    // string it came in is wiped at once, which leaves only aStored to wipe at the end.
    CIPCPawwsord::Password aStored{};
    std::string strStored = view.DevicePassword(iDevice);
    std::memcpy(aStored.data(), strStored.data(), std::min(aStored.size(), strStored.size()));
    sodium_memzero(strStored.data(), strStored.size());
    CIPCPawwsord dialog(m_shared.pDialog);
    dialog.SetTitle(QCoreApplication::translate("CDeviceConfig", "IPC Password Config"));
    dialog.ShowSettings(pItem->text(), aStored.data());
    const bool bAccepted = dialog.exec() == QDialog::Accepted;
    if (bAccepted)
    {
        // The map may return a record from an earlier change to this slot that is still pending,
        // so it is zeroed before it is filled. The size has to be set after that, or it would be
        // 0.
        QDR_IPC_PASSWORD& record = m_mapIPCPassword[iSlot];
        sodium_memzero(&record, sizeof(record));
        record.size = sizeof(record);
        std::memcpy(record.oldPassword, aStored.data(), sizeof(record.oldPassword));
        std::memcpy(record.newPassword, dialog.NewPassword().data(), sizeof(record.newPassword));
        const auto* pNew = reinterpret_cast<const char*>(dialog.NewPassword().data());
        // The new password may fill its field without a closing zero, so the field's size bounds
        // the length. The temporary string is wiped once the block has been given it.
        std::string strNew(pNew, ::strnlen(pNew, sizeof(record.newPassword)));
        view.SetDevicePassword(iDevice, strNew);
        sodium_memzero(strNew.data(), strNew.size());
    }
    // This stands before the early return so that the stored password is wiped whether the dialog
    // was accepted or cancelled.
    sodium_memzero(aStored.data(), aStored.size());
    if (!bAccepted)
        return;
    m_device.writeNow();
}

void CChannelsPage::Refresh()
{
    std::unique_ptr<CRecordPair<QDR_IPPARA_CFG>>& pIPParaCfg = m_shared.pIPParaCfg;
    if (!pIPParaCfg)
        return;
    using App = Vexmira::CRemoteConfigApp;
    // The inner optional tells whether the device answered, the outer one whether the job was
    // allowed to finish. The job works on a copied user ID and block, so a cancelled wait leaves
    // the page's records untouched.
    const std::optional<std::optional<QDR_IPPARA_CFG>> fresh = RunConfigJob(
        m_shared.pDialog, CConfigFrame::ReadWait(),
        [iUserID = m_shared.lUserID, block = pIPParaCfg->working]() mutable -> std::optional<QDR_IPPARA_CFG>
        {
            if (App().GetIPParaCfgV40(iUserID, Vexmira::ServiceBlock(&App::GetIPParaCfgV40, block)) != 0)
                return std::nullopt;
            return block;
        });
    // Cancelled: the page keeps what it showed, still differing where it did.
    if (!fresh)
        return;
    // When the device refused the read, the working block stays and is taken as the fetched one.
    // Either way the two copies agree afterwards, and the page has no change of the block left to
    // write.
    if (*fresh)
        pIPParaCfg->working = **fresh;
    pIPParaCfg->TakeFetched();
    Show();
}

void CChannelsPage::OnShowCustomProCfg()
{
    CIPCCustomProtocol dialog(m_shared.pDialog);
    dialog.SetTitle(QCoreApplication::translate("CDeviceConfig", "Custom Protocol Management"));
    // The dialog edits its own list, which replaces the working record only on OK. The frame then
    // writes it as the record described under "custom protocols".
    dialog.Protocols() = m_struCustomProtocol.working;
    dialog.ShowSettings();
    if (dialog.exec() == QDialog::Accepted)
        m_struCustomProtocol.working = dialog.Protocols();
}

// After the frame wrote the block: the interface choices (once; a refusal reports "Channels "), then the
// passwords and the network records of the cameras, each on its channel (first digital + slot).
void CChannelsPage::Save()
{
    // This is worked out before the job and used again after it, so that a save without pending
    // passwords neither reports a result for them nor writes a log entry.
    const bool bPasswords =
        DevcfgChannelPage::Types().IsIPCPasswordType(DeviceType()) && !m_mapIPCPassword.empty();
    const bool bNetCfgs = DevcfgChannelPage::Types().IsIPCNetCfgType(DeviceType()) && !m_mapIPCNetCfg.empty();
    // The writes run as one job on copies of the pending records; each comes back with its result.
    struct Writes
    {
        std::map<int, QDR_CHAN_NIC_CFG> mapNIC;
        std::map<int, QDR_IPC_PASSWORD> mapPasswords;
        std::map<int, QDR_IPC_NETCFG> mapNetCfgs;
        // Interface results are kept by channel because each choice is dropped or kept on its own.
        // The passwords and the network records have one flag for the whole group.
        std::map<int, int> mapNICResults;
        bool bPasswordsFailed = false;
        bool bNetCfgsFailed = false;
    };
    Writes writes;
    if (m_device.bNICSelect)
        writes.mapNIC = m_mapChanNICCfg;
    if (bPasswords)
        writes.mapPasswords = m_mapIPCPassword;
    if (bNetCfgs)
        writes.mapNetCfgs = m_mapIPCNetCfg;
    // With nothing pending no job is started, and the results of the last save stay as they are.
    if (writes.mapNIC.empty() && writes.mapPasswords.empty() && writes.mapNetCfgs.empty())
        return;
    using App = Vexmira::CRemoteConfigApp;
    using Channels = Vexmira::CChannelConfigApp;
    // The pending copies are moved into the job, so this method keeps no further copy of the
    // passwords, and the whole struct comes back as the result.
    std::optional<Writes> written = RunConfigJob(
        m_shared.pDialog, CConfigFrame::WriteWait(),
        [iUserID = m_shared.lUserID, iStart = m_device.iStartDChan, writes = std::move(writes)]() mutable
        {
            const App app;
            for (auto& [iChannel, record] : writes.mapNIC)
                writes.mapNICResults[iChannel] = Channels().SetIPCNetInterfaceCfg(
                    iUserID, iChannel, ChannelBlock(&Channels::SetIPCNetInterfaceCfg, record));
            // The write stands to the left of ||, so it is made for each camera even after an
            // earlier one failed. With the operands swapped, a failure at the second of three
            // cameras would keep the third from being sent.
            for (auto& [iSlot, record] : writes.mapPasswords)
                writes.bPasswordsFailed =
                    app.SetIPCPasswordCfg(iUserID, iStart + iSlot,
                                          ChannelBlock(&App::SetIPCPasswordCfg, record)) != 0 ||
                    writes.bPasswordsFailed;
            // The passwords' copies go as soon as they were sent.
            for (auto& [iSlot, record] : writes.mapPasswords)
                sodium_memzero(&record, sizeof(record));
            for (auto& [iSlot, record] : writes.mapNetCfgs)
                writes.bNetCfgsFailed = app.SetIPCNetCfg(iUserID, iStart + iSlot,
                                                         ChannelBlock(&App::SetIPCNetCfg, record)) != 0 ||
                                        writes.bNetCfgsFailed;
            // The struct is a member of the closure and not a local variable, so without std::move
            // the return would copy it.
            return std::move(writes);
        });
    // A cancelled wait brings no results. The pending maps stay as they are and go out again with
    // the next save; OnRefreshCamera sees the cancellation and doesn't read the page again.
    if (!written)
    {
        SaveCancelled();
        return;
    }
    // An accepted interface choice is done; a refused one stays for the next save.
    for (const auto& [iChannel, iResult] : written->mapNICResults)
    {
        // The loop runs over the results and erases from another map, so the iteration isn't
        // disturbed.
        if (iResult == 0)
            m_mapChanNICCfg.erase(iChannel);
        else
            m_iRetChannel = iResult;
    }
    CBusinessInterfaceMgr* pNotices = CBusinessInterfaceMgr::Instance();
    if (bPasswords)
    {
        // One refusal fails the whole group: the notice is shown and the records stay pending.
        // Only when each write succeeded are they wiped and the change logged.
        m_iRetIPCPassword = written->bPasswordsFailed ? -1 : 0;
        if (m_iRetIPCPassword != 0)
        {
            pNotices->ShowInformation(
                QCoreApplication::translate("CDeviceConfig", "Save failed! Error item:") +
                    QCoreApplication::translate("CDeviceConfig", "IPC Password "),
                m_shared.pDialog);
        }
        else
        {
            ClearPasswords();
            Log(Vexmira::OPLOG_CHANNEL_CONFIG, QT_TRANSLATE_NOOP("QObject", "Channel Param Configuration"));
        }
    }
    if (bNetCfgs)
    {
        // The network records are judged apart from the passwords, so one save can show two
        // notices or write two log entries.
        m_iRetIPCNetCfg = written->bNetCfgsFailed ? -1 : 0;
        if (m_iRetIPCNetCfg != 0)
        {
            pNotices->ShowInformation(
                QCoreApplication::translate("CDeviceConfig", "Save failed! Error item:") +
                    QCoreApplication::translate("CDeviceConfig", "IPC NetConfig "),
                m_shared.pDialog);
        }
        else
        {
            m_mapIPCNetCfg.clear();
            Log(Vexmira::OPLOG_CHANNEL_CONFIG, QT_TRANSLATE_NOOP("QObject", "Channel Param Configuration"));
        }
    }
}
