/*
 * Edits the channel flags of the disk groups inside m_struHDGroupCfg, one group at a time.
 * ShowHDDGroupInfo fills the combo box and the channel rows; the groups share these rows, so
 * GetGroupNO stores the ticks into the group being left and then loads those of the chosen one.
 * m_iCurGroupIndex names the entry the ticks belong to. On OK only the group on show still has to
 * be stored.
 */
#include "CHDDGroupAttribute.h"

#include "ui_HDDGroupAttribute.h"

#include "StorageChannels.h"

#include <iterator>

namespace
{

// The array sizes come from the record itself, so the loops and bounds checks follow its layout.
constexpr int GROUP_ENTRIES = static_cast<int>(std::size(QDR_HDGROUP_CFG{}.groups));
constexpr int GROUP_CHANNELS_MAX = static_cast<int>(std::size(QDR_HD_GROUP{}.channels));

} // namespace

CHDDGroupAttribute::CHDDGroupAttribute(QWidget* pParent)
    : CBaseDialog(pParent), m_pUi(new Ui::HDDGroupAttribute)
{
    m_pUi->setupUi(GetContentFrame());
    SetCloseBtnVisible(true);
    setFixedSize(466, 465);
    m_pUi->m_ptableWidget_Channel->SetHeaderLabels({tr("All")});
    m_pUi->m_ptableWidget_Channel->SetHeaderCheckState(0, false);
    connect(m_pUi->m_pcomboBoxGroup, &QComboBox::currentIndexChanged, this, &CHDDGroupAttribute::GetGroupNO);
    disconnect(OkButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(OkButton(), &QAbstractButton::clicked, this, &CHDDGroupAttribute::SaveHDDGroupInfo);
}

CHDDGroupAttribute::~CHDDGroupAttribute() = default;

uint8_t* CHDDGroupAttribute::Flags(int iGroup)
{
    return m_struHDGroupCfg.groups[iGroup].channels;
}

void CHDDGroupAttribute::StoreCheckList()
{
    CTableView* pTable = m_pUi->m_ptableWidget_Channel;
    uint8_t* pFlags = Flags(m_iCurGroupIndex);
    for (int iRow = 0; iRow < pTable->GetRowCount(); ++iRow)
    {
        const int iChannel = pTable->GetItemData(iRow, 0, Qt::UserRole).toInt();
        if (iChannel < 0 || iChannel >= GROUP_CHANNELS_MAX)
            continue;
        // A partly checked state counts as ticked. Flags of channels without a row are left as
        // they were.
        pFlags[iChannel] = pTable->GetItemData(iRow, 0, Qt::CheckStateRole).toInt() != Qt::Unchecked ? 1 : 0;
    }
}

void CHDDGroupAttribute::ShowRelatedChannelInfo()
{
    if (m_iCurGroupIndex < 0)
        return;
    CTableView* pTable = m_pUi->m_ptableWidget_Channel;
    const uint8_t* pFlags = Flags(m_iCurGroupIndex);
    for (int iRow = 0; iRow < pTable->GetRowCount(); ++iRow)
    {
        const int iChannel = pTable->GetItemData(iRow, 0, Qt::UserRole).toInt();
        if (iChannel >= 0 && iChannel < GROUP_CHANNELS_MAX)
            pTable->SetItemCheckState(iRow, 0, pFlags[iChannel] == 1);
    }
}

void CHDDGroupAttribute::ShowHDDGroupInfo()
{
    QComboBox* pGroups = m_pUi->m_pcomboBoxGroup;
    CTableView* pTable = m_pUi->m_ptableWidget_Channel;
    for (int g = 0; g < GROUP_ENTRIES; ++g)
    {
        // Entries numbered 0 are skipped, so a combo box position is not an entry index; the index
        // travels as item data. With numbers 1, 0 and 3, the second item carries entry 2.
        const uint32_t nNumber = m_struHDGroupCfg.groups[g].groupNo;
        if (nNumber != 0)
            pGroups->addItem(tr("HDD Group ") + QString::asprintf("%02u", nNumber), g);
    }
    const auto addRow = [pTable](const QString& strText, int iChannel)
    {
        const int iRow = pTable->AppendRow();
        pTable->SetItemText(iRow, 0, strText);
        pTable->SetItemCheckState(iRow, 0, false);
        pTable->SetItemData(iRow, 0, iChannel, Qt::UserRole);
    };
    for (const StorageChannel& channel : ListStorageChannels(m_byAnalogChanNum, m_pIPParaCfg))
        addRow((channel.bIP ? tr("IP Camera ") : tr("Camera ")) + QString::asprintf("%02d", channel.iNumber),
               channel.iChannel);
    // The list starts on the group the combo box shows (the first numbered entry), entry 0 without one.
    m_iCurGroupIndex = pGroups->count() > 0 ? pGroups->currentData().toInt() : 0;
    ShowRelatedChannelInfo();
}

void CHDDGroupAttribute::GetGroupNO(int iItem)
{
    const int iGroup = m_pUi->m_pcomboBoxGroup->itemData(iItem, Qt::UserRole).toInt();
    // The first addItem in ShowHDDGroupInfo already fires this slot while m_iCurGroupIndex is
    // still -1; without the check StoreCheckList would write in front of the array.
    if (iGroup == m_iCurGroupIndex || iGroup < 0 || m_iCurGroupIndex < 0 || m_iCurGroupIndex >= GROUP_ENTRIES)
        return;
    // Storing must come before the index changes, or the old group's ticks would land in the new
    // group.
    StoreCheckList();
    m_iCurGroupIndex = iGroup;
    ShowRelatedChannelInfo();
}

void CHDDGroupAttribute::SaveHDDGroupInfo()
{
    // Until ShowHDDGroupInfo has set an entry there is nothing to store to, so OK does nothing and
    // the dialog stays open.
    if (m_iCurGroupIndex < 0)
        return;
    StoreCheckList();
    accept();
}
