/*
 * Lists the cameras of a chosen group that an NVR's IP-channel block does not carry yet and writes
 * the ticked ones into free entries of that block. The opener fills in m_struIPParaCfg and
 * m_iUsedCount and then calls ShowGroupStreams. Choosing a group rebuilds the table, where each
 * row keeps its camera's child row in the group model; OK runs SlotSettings, which checks the room
 * left and passes each ticked child row to TakeCamera. Both steps depend on m_iGroupRow, the group
 * last listed. Nothing is sent to the device here: the opener finds the result in the block and in
 * m_vecFilled.
 */
#include "CNVRChannel.h"

#include "InfoMgr/CapabilitySet/CfgBlock.h"

#include "NVRChannelMatch.h"
#include "ui_NVRChannel.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "Public/Model/CGroupModel.h"
#include "Public/Model/CModelMgr.h"
#include "Public/Model/GroupComboModel.h"
#include "Public/Table/ItemRoles.h"
#include "Public/UiUtilities.h"

#include "DataProcess/CDeviceDataProcess.h"
#include "DataProcess/CIPParaBlock.h"
#include "InfoMgr/CSMS.h"
#include "InfoMgr/CSMSMgr.h"
#include "InfoMgr/CStream.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "Public/CSingleton.h"

#include <QCoreApplication>

#include <sodium.h>

#include <string>

namespace
{

// The cast gives null for a model of another type, so the methods that use the result directly
// test it first.
CGroupModel* SharedGroups()
{
    return qobject_cast<CGroupModel*>(
        Vexmira::CSingleton<CModelMgr>::GetInstance()->GetModel(CModelMgr::GroupModelKey));
}

// A copy of a password that is wiped when it goes.
class CWipedText
{
public:
    explicit CWipedText(const char* pszText) : m_str(pszText) {}
    ~CWipedText()
    {
        // sodium_memzero is not optimised away, as a plain fill of memory about to be freed could
        // be.
        if (!m_str.empty())
            sodium_memzero(m_str.data(), m_str.size());
    }
    CWipedText(const CWipedText&) = delete;
    CWipedText& operator=(const CWipedText&) = delete;
    const std::string& Get() const { return m_str; }

private:
    std::string m_str;
};

} // namespace

CNVRChannel::CNVRChannel(QWidget* pParent)
    : CBaseDialog(pParent, true, true, true, false, true), m_pUi(std::make_unique<Ui::NVRChannel>())
{
    m_pUi->setupUi(GetContentFrame());
    setFixedSize(400, 430);
    SetCloseBtnVisible(true);
    SetAutoAccept(false);
    // SlotSettings calls accept() itself and leaves it out when too many cameras are ticked, so
    // that the dialog stays open with the ticks in place.
    connect(OkButton(), &QAbstractButton::clicked, this, &CNVRChannel::SlotSettings);
    m_pGroupModel = new GroupComboModel(false);
    m_pGroupModel->setParent(this);
    m_pGroupModel->SetSourceModel(SharedGroups());
    m_pUi->m_pcombGroup->setModel(m_pGroupModel);
    m_pUi->m_ptableWidgetStream->SetHeaderLabels({tr("All")});
    m_pUi->m_ptableWidgetStream->SetHeaderCheckState(0, false);
    connect(m_pUi->m_pcombGroup, &QComboBox::currentIndexChanged, this, &CNVRChannel::GroupComboSelected);
    connect(m_pUi->m_ptableWidgetStream, &CTableView::SignalHeaderCheckStateChanged, this,
            [this](int iState)
            {
                // Only ticking the header acts on the rows; clearing it leaves their ticks as they
                // are.
                if (iState == Qt::Checked)
                    OnBtnSelectAllClick();
            });
}

CNVRChannel::~CNVRChannel()
{
    // The block carries the cameras' passwords.
    sodium_memzero(&m_struIPParaCfg, sizeof(m_struIPParaCfg));
}

void CNVRChannel::ShowGroupStreams()
{
    GroupComboSelected(m_pUi->m_pcombGroup->currentIndex());
}

void CNVRChannel::GroupComboSelected(int)
{
    // The argument is ignored in favour of the combo's own index, which is kept for TakeCamera. It
    // is used as a row of the shared group model, so combo and model must list the groups in the
    // same order. The table is cleared before any early return, so no row of the former group can
    // be resolved against the new one.
    m_iGroupRow = m_pUi->m_pcombGroup->currentIndex();
    CTableView* pTable = m_pUi->m_ptableWidgetStream;
    pTable->Clear();
    CGroupModel* pGroups = SharedGroups();
    if (pGroups == nullptr || m_iGroupRow < 0 || m_iGroupRow >= pGroups->rowCount())
        return;
    const Vexmira::CIPParaBlock block = Vexmira::CIPParaBlock::View(Vexmira::RecordBytes(m_struIPParaCfg));
    const int iFirst = NVRFirstEntry(block);
    const QModelIndex group = pGroups->index(m_iGroupRow, 0);
    for (int iChild = 0; iChild < pGroups->rowCount(group); ++iChild)
    {
        const QModelIndex child = pGroups->index(iChild, 0, group);
        if (child.data(VxRole::ItemTypeRole).toInt() != VxItemKind::Camera)
            continue;
        const NVRCameraKey key = NVRCameraKey::Of(pGroups->GetStream(m_iGroupRow, iChild));
        // Cameras without a valid key and those of channel type 2 are not offered.
        if (!key.bValid || key.iChannelType == 2)
            continue;
        bool bCarried = false;
        // Entries before iFirst are not compared, just as TakeCamera does not fill them; the
        // search ends at the first entry that carries the camera.
        for (int i = iFirst; i < Vexmira::CIPParaBlock::SLOTS && !bCarried; ++i)
            bCarried = NVREntryCarries(block, i, key, NVRMatchRule::Table);
        if (bCarried)
            continue;
        const int iRow = pTable->AppendRow();
        pTable->SetItemText(iRow, 0, child.data().toString());
        pTable->SetItemCheckState(iRow, 0, false);
        // The child row is stored because skipped children leave gaps: with children 0, 1 and 2 of
        // which 1 is carried already, table rows 0 and 1 stand for children 0 and 2.
        pTable->SetItemData(iRow, 0, iChild, Qt::UserRole);
    }
}

void CNVRChannel::OnBtnSelectAllClick()
{
    CTableView* pTable = m_pUi->m_ptableWidgetStream;
    for (int iRow = 0; iRow < pTable->GetRowCount(); ++iRow)
        pTable->SetItemCheckState(iRow, 0, true);
}

void CNVRChannel::SlotSettings()
{
    CTableView* pTable = m_pUi->m_ptableWidgetStream;
    std::vector<int> vecChecked;
    for (int iRow = 0; iRow < pTable->GetRowCount(); ++iRow)
    {
        if (pTable->GetIndex(iRow, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked)
            vecChecked.push_back(pTable->GetItemData(iRow, 0, Qt::UserRole).toInt());
    }
    // The room is checked for all ticked cameras before the first is taken: with 3 entries left
    // and 4 ticked, the message appears and the block stays as it was.
    if (Vexmira::CIPParaBlock::SLOTS - m_iUsedCount < static_cast<int>(vecChecked.size()))
    {
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
            tr("Digital Channels number already achieved maximum."), this, false);
        return;
    }
    // A camera that cannot be placed does not stop the ones after it; m_vecFilled holds just the
    // entries that were filled.
    for (const int iChild : vecChecked)
        TakeCamera(iChild);
    accept();
}

// Resolves the child row to its stream, channel and device, finds a free entry and describes the
// camera there: as a media source when the stream names a server, otherwise by the device's login
// type. Each return of false comes before the first write to the block, so a refused camera leaves
// it unchanged. Keep that order when adding a case.
bool CNVRChannel::TakeCamera(int iChildRow)
{
    CGroupModel* pGroups = SharedGroups();
    if (pGroups == nullptr)
        return false;
    const Vexmira::CHandle<Vexmira::CStream> hStream = pGroups->GetStream(m_iGroupRow, iChildRow);
    const auto pStream = hStream.TryPin();
    if (!pStream)
        return false;
    Vexmira::StreamInfo struStream{};
    pStream->GetInfo(struStream);
    const Vexmira::CHandle<Vexmira::CChannel>& hChannel = pStream->GetChannel();
    if (hChannel.IsEmpty())
        return false;
    const std::shared_ptr<const Vexmira::tagDeviceData> pDevice = hChannel->GetDeviceData();
    if (!pDevice)
        return false;
    const int iChannelNo = hChannel->GetInfo()->ChannelNo;
    const auto byChannel = static_cast<uint8_t>(iChannelNo);

    Vexmira::CIPParaBlock block(Vexmira::RecordBytes(m_struIPParaCfg));
    int iEntry = -1;
    // Starts where the table's comparison starts, so earlier entries are left alone. The search is
    // repeated for each camera, as the call before may have filled the entry found then.
    for (int i = NVRFirstEntry(block); i < Vexmira::CIPParaBlock::SLOTS; ++i)
    {
        if (block.IsFree(i))
        {
            iEntry = i;
            break;
        }
    }
    if (iEntry < 0)
        return false;
    // The NVR logs in to the camera with the camera's own account: the password goes into the block
    // in the clear, as the NVR needs it, and the copies taken here are wiped.
    const CWipedText password(pDevice->UserPwd);
    const std::string strAddress = pDevice->Address;
    const QString qstrAddress = QString::fromStdString(strAddress);

    // Any SMSLSH but -1 must lead to a known server. The entry then carries both the server's and
    // the device's address and needs no row in the device table.
    if (struStream.SMSLSH != -1)
    {
        const Vexmira::CHandle<Vexmira::CSMS> hSMS =
            Vexmira::CSingleton<Vexmira::CSMSMgr>::GetInstance()->GetSMSByLSH(struStream.SMSLSH);
        const auto pSMS = hSMS.TryPin();
        if (!pSMS)
            return false;
        const Vexmira::tagSMSData struSMS = *pSMS->GetInfo();
        Vexmira::CIPParaBlock::tagMediaSource source;
        source.strServer = struSMS.Address;
        source.nServerPort = struSMS.Port;
        source.byServerProtocol = static_cast<uint8_t>(struSMS.Protocol & 0xFF);
        // The device address goes into exactly one of three fields, chosen by its form; whatever
        // is neither IPv4 nor IPv6 is taken as a domain name.
        if (IsValidHostIPv4(qstrAddress))
            source.strDeviceIPv4 = strAddress;
        else if (IsValidIPv6(qstrAddress))
            source.strDeviceIPv6 = strAddress;
        else
            source.strDomain = strAddress;
        source.nDevicePort = pDevice->Port;
        source.byChannel = byChannel;
        source.byStreamProtocol = static_cast<uint8_t>(struStream.Protocol);
        source.byStreamType = static_cast<uint8_t>(struStream.StreamType);
        source.strUser = pDevice->UserName;
        source.strPassword = password.Get();
        block.SetMediaSource(iEntry, source);
        // source holds a plain string that does not wipe itself, so it is cleared by hand once the
        // block has taken the password.
        sodium_memzero(source.strPassword.data(), source.strPassword.size());
        m_vecFilled.push_back(iEntry);
        return true;
    }

    switch (pDevice->LoginType)
    {
    case 0:
    // Both login types use the device table, in which one row serves several entries: a second
    // channel of the same device refers to the row the first one made.
    case 1:
    {
        const bool bByName = pDevice->LoginType == 1;
        int iDevice = -1;
        for (int n = 0; n < Vexmira::CIPParaBlock::SLOTS; ++n)
        {
            // Port and address must both match. A row found this way is used as it stands, without
            // rewriting its user or password.
            if (block.DevicePort(n) != pDevice->Port)
                continue;
            const bool bSame = bByName
                                   ? block.DeviceDomain(n) == strAddress
                                   : (block.DeviceIPv4(n) == strAddress || block.DeviceIPv6(n) == strAddress);
            if (bSame)
            {
                iDevice = n;
                break;
            }
        }
        if (iDevice >= 0)
        {
            for (int i = 0; i < Vexmira::CIPParaBlock::SLOTS; ++i)
            {
                // Device numbers count from 1 while rows count from 0, so row 4 is looked for as
                // number 5.
                if (block.SourceType(i) == 0 && block.DeviceNumber(i) == iDevice + 1 &&
                    block.Channel(i) == byChannel)
                    return false; // that device channel is on the NVR already
            }
        }
        else
        {
            iDevice = block.FreeDevice();
            if (iDevice < 0)
                return false;
            block.SetDeviceInUse(iDevice, true);
            block.SetDeviceProtocol(iDevice, 0);
            block.SetDeviceUser(iDevice, pDevice->UserName);
            block.SetDevicePassword(iDevice, password.Get());
            block.SetDeviceDomain(iDevice, "");
            // A name goes into the domain field with the IPv4 field emptied; an address goes into
            // the field of its family, with the domain already emptied above.
            if (bByName)
            {
                block.SetDeviceDomain(iDevice, strAddress);
                block.SetDeviceIPv4(iDevice, "");
            }
            else if (IsValidIPv6(qstrAddress))
                block.SetDeviceIPv6(iDevice, strAddress);
            else
                block.SetDeviceIPv4(iDevice, strAddress);
            block.SetDevicePort(iDevice, pDevice->Port);
        }
        block.SetSourceType(iEntry, 0);
        // Stored with the same offset of 1 that the duplicate search above compares with: row 0
        // becomes number 1.
        block.SetDeviceNumber(iEntry, static_cast<uint8_t>(iDevice + 1));
        block.SetChannel(iEntry, byChannel);
        break;
    }
    case 2:
    {
        const std::string strName = QStringToStdString(LocalToQString(pDevice->Name), false);
        // The server text is cut to 16 characters and the identifier to 48; substr from position 0
        // accepts shorter and empty texts too.
        block.SetServerSource(iEntry, std::string(pDevice->IPServerAddr).substr(0, 16), 7071, strName,
                              std::string(pDevice->Identifier).substr(0, 48), pDevice->UserName,
                              &password.Get(), byChannel);
        break;
    }
    case 3:
    {
        const std::string strName = QStringToStdString(LocalToQString(pDevice->Name), false);
        block.SetDdnsSource(iEntry, std::string(pDevice->IPServerAddr).substr(0, 64), 80, strName,
                            pDevice->UserName, &password.Get(), byChannel);
        // SetDdnsSource takes no identifier, so it is written by a second call on the same entry.
        block.SetDdnsSerial(iEntry, std::string(pDevice->Identifier).substr(0, 48));
        break;
    }
    default:
        return false;
    }
    // Reached by the login-type cases that wrote an entry; the media-source branch records its
    // entry itself before returning.
    m_vecFilled.push_back(iEntry);
    return true;
}

#include "moc_CNVRChannel.cpp"
