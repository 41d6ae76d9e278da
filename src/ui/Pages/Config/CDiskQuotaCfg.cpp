/*
 * Edits picture and recording quotas for one channel at a time, in whole GB, and refuses a sum
 * above the capacity of the disks. SetQuotaData copies the quota table and fills the page from it;
 * GetQuotaData copies the table back out. In between, the two edits belong to the record of
 * m_iCurChannel and are written into the table on a channel change and on OK. Both paths save
 * first and check second, because the check reads the table and not the edits.
 */
#include "CDiskQuotaCfg.h"

#include "ui_CDiskQuotaCfgClass.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "Public/CIntValidator.h"
#include "StorageChannels.h"

#include <cstring>

namespace
{

// Byte offsets. Each quota is a 64-bit MB value whose high half stands at the given offset and low
// half 4 bytes later. In the disk table the count is at 4 and the 144-byte entries start at 8,
// each with its capacity at 4.
constexpr size_t PICTURE_HIGH = 12;
constexpr size_t RECORD_HIGH = 60;
constexpr size_t QUOTA_DISK_COUNT = 4;
constexpr size_t QUOTA_DISK_ENTRY = 8;
constexpr size_t QUOTA_DISK_BYTES = 144;
constexpr size_t QUOTA_DISK_CAPACITY = 4;
constexpr uint32_t QUOTA_DISK_ENTRIES = 33;

// The high half counts units of 4294967296 MB. With its top bit set the result is negative, which
// QuotaGB turns into 0.
int64_t ReadQuotaMB(std::span<const uint8_t> record, size_t nAt)
{
    return static_cast<int64_t>(uint64_t{ReadRecordField(record, nAt, 4)} << 32 |
                                ReadRecordField(record, nAt + 4, 4));
}

// MB to whole GB, truncated toward zero; below zero counts as 0.
int64_t QuotaGB(std::span<const uint8_t> record, size_t nAt)
{
    return std::max<int64_t>(0, ReadQuotaMB(record, nAt) / 1024);
}

void WriteQuotaMB(std::span<uint8_t> record, size_t nAt, int64_t i64MB)
{
    const auto nValue = static_cast<uint64_t>(i64MB);
    WriteRecordField(record, nAt, 4, static_cast<uint32_t>(nValue >> 32));
    WriteRecordField(record, nAt + 4, 4, static_cast<uint32_t>(nValue));
}

} // namespace

CDiskQuotaCfg::CDiskQuotaCfg(QWidget* pParent) : CBaseDialog(pParent), m_pUi(new Ui::CDiskQuotaCfgClass)
{
    m_pUi->setupUi(GetContentFrame());
    setFixedSize(350, 260);
    SetCloseBtnVisible(true);
    m_pUi->m_pRecordQuotaEdit->setValidator(new CIntValidator(0, 65535, m_pUi->m_pRecordQuotaEdit));
    m_pUi->m_pSnapshotQuotaEdit->setValidator(new CIntValidator(0, 65535, m_pUi->m_pSnapshotQuotaEdit));
    // Drops every connection on the OK click, so that the dialog is accepted only after
    // OnSaveQuotaCfg has checked the sum.
    disconnect(OkButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(OkButton(), &QAbstractButton::clicked, this, &CDiskQuotaCfg::OnSaveQuotaCfg);
}

CDiskQuotaCfg::~CDiskQuotaCfg() = default;

void CDiskQuotaCfg::SetQuotaData(int32_t, const uint8_t* pQuota, uint8_t byAnalog, const uint8_t* pIPPara,
                                 const uint8_t* pDisks)
{
    m_byAnalog = byAnalog;
    // Only the pointer is kept, unlike the two tables below, so the IP data must stay valid as
    // long as ShowSettings may read it.
    m_pIPPara = pIPPara;
    if (pDisks != nullptr)
        std::memcpy(m_aDisks.data(), pDisks, m_aDisks.size());
    if (pQuota != nullptr)
        std::memcpy(m_aQuota.data(), pQuota, m_aQuota.size());
    ShowSettings();
    // Connected after the fill, so the first fill cannot trigger a save from edits that show no
    // record yet. The unique connection keeps a repeated call from running the slot twice per
    // change.
    connect(m_pUi->m_pChannelCmb, &QComboBox::currentIndexChanged, this, &CDiskQuotaCfg::OnChannelCmbChanged,
            Qt::UniqueConnection);
}

void CDiskQuotaCfg::GetQuotaData(uint8_t* pQuota) const
{
    if (pQuota != nullptr)
        std::memcpy(pQuota, m_aQuota.data(), m_aQuota.size());
}

void CDiskQuotaCfg::ShowSettings()
{
    QComboBox* pChannels = m_pUi->m_pChannelCmb;
    pChannels->clear();
    for (const StorageChannel& channel : ListStorageChannels(m_byAnalog, m_pIPPara))
        pChannels->addItem((channel.bIP ? tr("IP Camera ") : tr("Camera ")) +
                               QString::asprintf("%02d", channel.iNumber),
                           channel.iChannel);
    // The count comes from the device data, so it is capped at 33 entries; the last capacity then
    // read is at byte 8 + 144 * 32 + 4 = 4620.
    const uint32_t nDisks = std::min(ReadRecordField(m_aDisks, QUOTA_DISK_COUNT, 4), QUOTA_DISK_ENTRIES);
    uint32_t nTotalMB = 0;
    for (uint32_t i = 0; i < nDisks; ++i)
        nTotalMB +=
            ReadRecordField(m_aDisks, QUOTA_DISK_ENTRY + QUOTA_DISK_BYTES * i + QUOTA_DISK_CAPACITY, 4);
    m_i64TotalGB = nTotalMB / 1024;
    m_pUi->m_pTotalLabel->setText(QString::number(m_i64TotalGB));
    const int iChannel = pChannels->count() > 0 ? pChannels->itemData(pChannels->currentIndex()).toInt() : 0;
    ShowChannelQuota(iChannel);
    m_iCurChannel = iChannel;
}

void CDiskQuotaCfg::ShowChannelQuota(int iChannel)
{
    if (iChannel < 0 || iChannel >= RECORDS)
        return;
    const std::span<const uint8_t> record = Record(iChannel);
    m_pUi->m_pSnapshotQuotaEdit->setText(QString::number(QuotaGB(record, PICTURE_HIGH)));
    m_pUi->m_pRecordQuotaEdit->setText(QString::number(QuotaGB(record, RECORD_HIGH)));
}

void CDiskQuotaCfg::SaveChannelQuota()
{
    if (m_iCurChannel < 0 || m_iCurChannel >= RECORDS)
        return;
    const std::span<uint8_t> record = Record(m_iCurChannel);
    for (const auto& [pEdit, nAt] : {std::pair{m_pUi->m_pSnapshotQuotaEdit, PICTURE_HIGH},
                                     std::pair{m_pUi->m_pRecordQuotaEdit, RECORD_HIGH}})
    {
        // An edit still showing the stored GB keeps the stored MB (1.5 GB stays 1536 MB, not 1024).
        const QString strText = pEdit->text();
        if (strText == QString::number(QuotaGB(record, nAt)))
            continue;
        bool bNumber = false;
        int64_t i64GB = strText.toLongLong(&bNumber);
        // Text that is no number, such as an empty edit, is stored as 0.
        if (!bNumber)
            i64GB = 0;
        WriteQuotaMB(record, nAt, i64GB * 1024);
    }
}

// Adds the truncated GB of the listed channels, as the edits show them: 1536 MB counts as 1. A sum
// equal to the total passes.
bool CDiskQuotaCfg::CheckCapacity() const
{
    int64_t i64Sum = 0;
    const QComboBox* pChannels = m_pUi->m_pChannelCmb;
    for (int i = 0; i < pChannels->count(); ++i)
    {
        const int iChannel = pChannels->itemData(i).toInt();
        if (iChannel < 0 || iChannel >= RECORDS)
            continue;
        const std::span<const uint8_t> record = Record(iChannel);
        i64Sum += QuotaGB(record, PICTURE_HIGH) + QuotaGB(record, RECORD_HIGH);
    }
    return i64Sum <= m_i64TotalGB;
}

// Callers check that iChannel is within 0 to RECORDS - 1 first; subspan does no check of its own.
std::span<uint8_t> CDiskQuotaCfg::Record(int iChannel)
{
    return std::span(m_aQuota).subspan(RECORD_BYTES * static_cast<size_t>(iChannel), RECORD_BYTES);
}

std::span<const uint8_t> CDiskQuotaCfg::Record(int iChannel) const
{
    return std::span(m_aQuota).subspan(RECORD_BYTES * static_cast<size_t>(iChannel), RECORD_BYTES);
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
    // Going back to the old item fires this slot again, but iChannel then equals m_iCurChannel and
    // it returns at once. The edits keep the refused figures for correction.
    m_pUi->m_pChannelCmb->setCurrentIndex(FindItemOfChannel(m_iCurChannel));
}

void CDiskQuotaCfg::OnSaveQuotaCfg()
{
    // On refusal the dialog stays open, with the figures already in the table.
    SaveChannelQuota();
    if (CheckCapacity())
        accept();
    else
        ShowRefusal();
}
