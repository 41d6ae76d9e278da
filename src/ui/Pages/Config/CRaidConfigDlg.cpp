/*
 * Shows the RAID levels an adapter offers, the disk limit and a table of disks read from the
 * device. The opener sets the adapter value and the capability before the first show, because
 * showEvent then calls LoadDisks once. The outcome goes to the status label, and the Create button
 * stays disabled.
 */
#include "CRaidConfigDlg.h"

#include "InfoMgr/CapabilitySet/CRaidParamCapability.h"
#include "InfoMgr/CapabilitySet/CRemoteConfigApp.h"
#include "Public/RecordFields.h"

#include <QFormLayout>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace
{

// The disk table: a count, then 33 entries of 144 bytes.
constexpr size_t DISK_COUNT = 4;
// Eight bytes before the table and 33 entries of 144 bytes make 4760, the size of the block
// LoadDisks reads.
constexpr size_t DISKS = 8;
constexpr size_t DISK_ENTRY = 144;
constexpr uint32_t DISK_ENTRIES = 33;
constexpr size_t DISK_CAPACITY = 4;
constexpr int LEVEL_BITS = 16;

} // namespace

CRaidConfigDlg::CRaidConfigDlg(int32_t lUserID, QWidget* pParent) : CBaseDialog(pParent), m_lUserID(lUserID)
{
    auto* pForm = new QWidget(this);
    auto* pLayout = new QVBoxLayout(pForm);
    auto* pRows = new QFormLayout();
    m_pLevelsLabel = new QLabel(tr("RAID Level:"), pForm);
    m_pLevels = new QLabel(pForm);
    m_pLimitsLabel = new QLabel(tr("Max Disks:"), pForm);
    m_pLimits = new QLabel(pForm);
    pRows->addRow(m_pLevelsLabel, m_pLevels);
    pRows->addRow(m_pLimitsLabel, m_pLimits);
    pLayout->addLayout(pRows);
    m_pDisks = new QTreeWidget(pForm);
    m_pDisks->setRootIsDecorated(false);
    m_pDisks->setHeaderLabels({tr("HDD No."), tr("Capacity(MB)")});
    pLayout->addWidget(m_pDisks);
    m_pStatus = new QLabel(pForm);
    m_pStatus->setWordWrap(true);
    pLayout->addWidget(m_pStatus);
    SetContentWidget(pForm);
    setFixedSize(460, 340);
    SetOkBtnText(tr("Create"));
    SetOkBtnEnable(false);
    SetAutoAccept(false);
}

// Bit i stands for level i: 0x0023 has bits 0, 1 and 5 set and gives "RAID0, RAID1, RAID5". A
// value of 0 leaves the text empty.
void CRaidConfigDlg::SetAdapterValue(uint16_t nValue)
{
    m_nAdapterValue = nValue;
    QStringList lstLevels;
    for (int i = 0; i < LEVEL_BITS; ++i)
    {
        if ((nValue >> i) & 1u)
            lstLevels << QStringLiteral("RAID%1").arg(i);
    }
    m_pLevels->setText(lstLevels.join(QStringLiteral(", ")));
}

// Changes visibility only; the texts are kept and come back when the rows are shown again.
void CRaidConfigDlg::SetType199(bool bType199)
{
    for (QWidget* pWidget : {static_cast<QWidget*>(m_pLevelsLabel), static_cast<QWidget*>(m_pLevels),
                             static_cast<QWidget*>(m_pLimitsLabel), static_cast<QWidget*>(m_pLimits)})
        pWidget->setVisible(!bType199);
}

void CRaidConfigDlg::LoadDisks()
{
    // Set before the read, so a failed read is not repeated at each show. A direct call still
    // reads again.
    m_bLoaded = true;
    // The limit stays blank unless the capability is present and its result is 0. The pointer is
    // only read here, never deleted.
    if (m_pRaidCap != nullptr && m_iRaidCapResult == 0)
        m_pLimits->setText(QString::number(m_pRaidCap->MaxPdCount));
    // Cleared before the read, so a second call does not list disks twice and a failed one leaves
    // no old rows.
    m_pDisks->clear();
    Vexmira::tagCfgBlock<4760> disks;
    if (Vexmira::CRemoteConfigApp().GetHDCfg(m_lUserID, &disks) != 0)
    {
        m_pStatus->setText(tr("Failed to get HDD information!"));
        return;
    }
    // The count comes from the device and is capped before it is used as an index. A count of 40
    // becomes 33, whose last entry starts at 4616 and ends exactly at 4760.
    const uint32_t nCount = std::min(ReadU32(disks.bytes, DISK_COUNT), DISK_ENTRIES);
    for (uint32_t i = 0; i < nCount; ++i)
    {
        const size_t at = DISKS + DISK_ENTRY * i;
        // Disk numbers are stored from 0 and shown from 1. The tree takes ownership of the item.
        m_pDisks->addTopLevelItem(
            new QTreeWidgetItem({QString::number(ReadU32(disks.bytes, at) + 1),
                                 QString::number(ReadU32(disks.bytes, at + DISK_CAPACITY))}));
    }
    m_pStatus->setText(tr("Creating arrays is not supported by this client."));
}

QString CRaidConfigDlg::StatusText() const
{
    return m_pStatus->text();
}

void CRaidConfigDlg::showEvent(QShowEvent* pEvent)
{
    CBaseDialog::showEvent(pEvent);
    // Later shows keep the list from the first one; only LoadDisks refreshes it.
    if (!m_bLoaded)
        LoadDisks();
}
