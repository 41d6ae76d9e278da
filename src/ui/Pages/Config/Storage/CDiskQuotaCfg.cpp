/*
 * Edits a private copy of the quota records, one channel at a time. SetQuotaData copies the
 * records and the disk table, fills the channel list and shows the first channel; GetQuotaData
 * copies the records out again. Changing the channel or pressing OK first writes the two edits
 * into the current record and then checks the sum of all listed channels against the disk total.
 * When the sum is too high, the user is kept on the channel just edited. m_iCurChannel names the
 * record the edits belong to, so it may change only after they have been saved.
 */
#include "CDiskQuotaCfg.h"

#include "ui_CDiskQuotaCfgClass.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "Public/CIntValidator.h"
#include "StorageChannels.h"

#include <cstring>

namespace
{

// The two quotas of a channel's record, each as its high and low halves.
enum class Quota
{
    Picture,
    Record,
};

int64_t ReadQuotaMB(const QDR_DISK_QUOTA_CFG& record, Quota quota)
{
    const bool bPicture = quota == Quota::Picture;
    const uint32_t nHigh = bPicture ? record.pictureQuotaHigh : record.recordQuotaHigh;
    const uint32_t nLow = bPicture ? record.pictureQuotaLow : record.recordQuotaLow;
    // The high half is widened to 64 bits before the shift, since shifting a 32-bit value by 32 is
    // undefined. High 1 and low 0 give 4294967296 MB; a high half with its top bit set turns
    // negative, which QuotaGB shows as 0.
    return static_cast<int64_t>(uint64_t{nHigh} << 32 | nLow);
}

// MB to whole GB, truncated toward zero; below zero counts as 0.
int64_t QuotaGB(const QDR_DISK_QUOTA_CFG& record, Quota quota)
{
    return std::max<int64_t>(0, ReadQuotaMB(record, quota) / 1024);
}

// The inverse of ReadQuotaMB: 5 GB arrives as 5120 MB and is stored as high 0, low 5120.
void WriteQuotaMB(QDR_DISK_QUOTA_CFG& record, Quota quota, int64_t i64MB)
{
    const auto nValue = static_cast<uint64_t>(i64MB);
    const auto nHigh = static_cast<uint32_t>(nValue >> 32);
    const auto nLow = static_cast<uint32_t>(nValue);
    if (quota == Quota::Picture)
    {
        record.pictureQuotaHigh = nHigh;
        record.pictureQuotaLow = nLow;
    }
    else
    {
        record.recordQuotaHigh = nHigh;
        record.recordQuotaLow = nLow;
    }
}

} // namespace

CDiskQuotaCfg::CDiskQuotaCfg(QWidget* pParent) : CBaseDialog(pParent), m_pUi(new Ui::CDiskQuotaCfgClass)
{
    m_pUi->setupUi(GetContentFrame());
    setFixedSize(350, 260);
    SetCloseBtnVisible(true);
    m_pUi->m_pRecordQuotaEdit->setValidator(new CIntValidator(0, 65535, m_pUi->m_pRecordQuotaEdit));
    m_pUi->m_pSnapshotQuotaEdit->setValidator(new CIntValidator(0, 65535, m_pUi->m_pSnapshotQuotaEdit));
    disconnect(OkButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(OkButton(), &QAbstractButton::clicked, this, &CDiskQuotaCfg::OnSaveQuotaCfg);
}

CDiskQuotaCfg::~CDiskQuotaCfg() = default;

void CDiskQuotaCfg::SetQuotaData(int32_t, const void* pQuota, uint8_t byAnalog, const uint8_t* pIPPara,
                                 const void* pDisks)
{
    m_byAnalog = byAnalog;
    // Only the pointer is kept, so the block must stay valid while ShowSettings lists the channels
    // from it.
    m_pIPPara = pIPPara;
    // Copies the whole structure, so the buffer must be at least that large; null keeps the table
    // held so far. The same goes for the quota records below.
    if (pDisks != nullptr)
        std::memcpy(&m_aDisks, pDisks, sizeof(m_aDisks));
    if (pQuota != nullptr)
        std::memcpy(&m_aQuota, pQuota, sizeof(m_aQuota));
    ShowSettings();
    // Connected after the first fill, so building the list does not run the slot. The unique
    // connection keeps a repeated call from adding a second one.
    connect(m_pUi->m_pChannelCmb, &QComboBox::currentIndexChanged, this, &CDiskQuotaCfg::OnChannelCmbChanged,
            Qt::UniqueConnection);
}

void CDiskQuotaCfg::GetQuotaData(void* pQuota) const
{
    if (pQuota != nullptr)
        std::memcpy(pQuota, &m_aQuota, sizeof(m_aQuota));
}

void CDiskQuotaCfg::ShowSettings()
{
    QComboBox* pChannels = m_pUi->m_pChannelCmb;
    pChannels->clear();
    for (const StorageChannel& channel : ListStorageChannels(m_byAnalog, m_pIPPara))
        pChannels->addItem((channel.bIP ? tr("IP Camera ") : tr("Camera ")) +
                               QString::asprintf("%02d", channel.iNumber),
                           channel.iChannel);
    // The count comes with the disk table, so it is capped at the size of the array it indexes.
    const auto nDisks = std::min<size_t>(m_aDisks.diskCount, std::size(m_aDisks.disks));
    uint32_t nTotalMB = 0;
    for (size_t i = 0; i < nDisks; ++i)
        nTotalMB += m_aDisks.disks[i].capacity;
    // Converted after adding up, so partial gigabytes of several disks count together: two disks
    // of 1536 MB make 3 GB, not 1 + 1.
    m_i64TotalGB = nTotalMB / 1024;
    m_pUi->m_pTotalLabel->setText(QString::number(m_i64TotalGB));
    const int iChannel = pChannels->count() > 0 ? pChannels->itemData(pChannels->currentIndex()).toInt() : 0;
    ShowChannelQuota(iChannel);
    m_iCurChannel = iChannel;
}

void CDiskQuotaCfg::ShowChannelQuota(int iChannel)
{
    // A channel without a record leaves the edits as they are.
    if (iChannel < 0 || iChannel >= RECORDS)
        return;
    const QDR_DISK_QUOTA_CFG& record = Record(iChannel);
    m_pUi->m_pSnapshotQuotaEdit->setText(QString::number(QuotaGB(record, Quota::Picture)));
    m_pUi->m_pRecordQuotaEdit->setText(QString::number(QuotaGB(record, Quota::Record)));
}

void CDiskQuotaCfg::SaveChannelQuota()
{
    if (m_iCurChannel < 0 || m_iCurChannel >= RECORDS)
        return;
    QDR_DISK_QUOTA_CFG& record = Record(m_iCurChannel);
    for (const auto& [pEdit, nAt] : {std::pair{m_pUi->m_pSnapshotQuotaEdit, Quota::Picture},
                                     std::pair{m_pUi->m_pRecordQuotaEdit, Quota::Record}})
    {
        // An edit still showing the stored GB keeps the stored MB (1.5 GB stays 1536 MB, not 1024).
        const QString strText = pEdit->text();
        if (strText == QString::number(QuotaGB(record, nAt)))
            continue;
        bool bNumber = false;
        int64_t i64GB = strText.toLongLong(&bNumber);
        // Text that is not a number, such as an emptied edit, is stored as 0.
        if (!bNumber)
            i64GB = 0;
        WriteQuotaMB(record, nAt, i64GB * 1024);
    }
}

// Reads the records, not the edits, so SaveChannelQuota has to run first. Each quota counts as the
// whole GB shown (1536 MB counts as 1), and an exact fit passes: with 100 GB in total, 60 + 40 is
// accepted and 60 + 41 is not.
bool CDiskQuotaCfg::CheckCapacity() const
{
    int64_t i64Sum = 0;
    const QComboBox* pChannels = m_pUi->m_pChannelCmb;
    for (int i = 0; i < pChannels->count(); ++i)
    {
        const int iChannel = pChannels->itemData(i).toInt();
        if (iChannel < 0 || iChannel >= RECORDS)
            continue;
        const QDR_DISK_QUOTA_CFG& record = Record(iChannel);
        i64Sum += QuotaGB(record, Quota::Picture) + QuotaGB(record, Quota::Record);
    }
    return i64Sum <= m_i64TotalGB;
}

QDR_DISK_QUOTA_CFG& CDiskQuotaCfg::Record(int iChannel)
{
    return m_aQuota.channel[iChannel];
}

const QDR_DISK_QUOTA_CFG& CDiskQuotaCfg::Record(int iChannel) const
{
    return m_aQuota.channel[iChannel];
}

int CDiskQuotaCfg::FindItemOfChannel(int iChannel) const
{
    const int iItem = m_pUi->m_pChannelCmb->findData(iChannel);
    return iItem >= 0 ? iItem : 0;
}

void CDiskQuotaCfg::ShowRefusal()
{
    CBusinessInterfaceMgr::Instance()->ShowInformation(
        tr("Max record & image capacity of all channels exceeds the total HDD capacity."), this);
}

void CDiskQuotaCfg::OnChannelCmbChanged(int iIndex)
{
    const int iChannel = m_pUi->m_pChannelCmb->itemData(iIndex).toInt();
    // Also ends the round trip of a refusal: setting the combo back below fires this slot again,
    // now with the current channel.
    if (iChannel == m_iCurChannel)
        return;
    SaveChannelQuota();
    if (CheckCapacity())
    {
        ShowChannelQuota(iChannel);
        m_iCurChannel = iChannel;
        return;
    }
    ShowRefusal();
    // The refused values stay in the record and in the edits, so the user has to lower them before
    // leaving this channel.
    m_pUi->m_pChannelCmb->setCurrentIndex(FindItemOfChannel(m_iCurChannel));
}

// On refusal the dialog stays open; once accepted, the edited records are ready for GetQuotaData.
void CDiskQuotaCfg::OnSaveQuotaCfg()
{
    SaveChannelQuota();
    if (CheckCapacity())
        accept();
    else
        ShowRefusal();
}
