/*
 * Fills a check list with the free disks of a device, turns the ticked rows back into slot
 * numbers, and closes a dialog after a delay. The first two depend on each other: the disk index
 * that FillFreeDisks stores under Qt::UserRole is what CheckedSlots looks up, so both calls must
 * get the same disk list.
 */
#include "CRaidConfig.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "Public/Table/CTableView.h"

#include <QDialog>
#include <QTimer>

// The RAID dialogs' widget helpers, apart from the records and texts, which build without the page library.

void CRaidConfig::FillFreeDisks(CTableView* pTable, const QDR_PHY_DISK_LIST& struList,
                                const QString& strPattern)
{
    pTable->SetColumnCount(1);
    pTable->setHeaderHidden(true);
    pTable->Clear();
    const int iCount = ClampCount(struList.count, MAX_DISKS);
    for (int i = 0; i < iCount; ++i)
    {
        const QDR_PHY_DISK& disk = struList.disks[i];
        if (disk.type != 0 || disk.arrayId != 0xFFFF)
            continue;
        const int iRow = pTable->AppendRow();
        pTable->SetItemText(iRow, 0, strPattern.arg(disk.slot + 1));
        pTable->SetItemCheckState(iRow, 0, false);
        // The row number is no disk index, since disks in use are skipped: with entries 0 and 1
        // taken and 2 free, row 0 stores 2.
        pTable->SetItemData(iRow, 0, i, Qt::UserRole);
    }
}

// Only the first entries of wSlots, as many as the return value says, are written; the rest keep
// the caller's values.
int CRaidConfig::CheckedSlots(const CTableView* pTable, const QDR_PHY_DISK_LIST& struList,
                              uint16_t (&wSlots)[16])
{
    int iCount = 0;
    for (int iRow = 0; iRow < pTable->GetRowCount() && iCount < MAX_DISKS; ++iRow)
    {
        if (pTable->GetItemData(iRow, 0, Qt::CheckStateRole).toInt() != Qt::Checked)
            continue;
        bool bOk = false;
        const int iIndex = pTable->GetItemData(iRow, 0, Qt::UserRole).toInt(&bOk);
        if (bOk && iIndex >= 0 && iIndex < MAX_DISKS)
            wSlots[iCount++] = struList.disks[iIndex].slot;
    }
    return iCount;
}

void CRaidConfig::AcceptAfterPause(QDialog* pDialog, int iMs, const QString& strNotice)
{
    pDialog->setEnabled(false);
    // The dialog is the timer's context, so the callback is dropped if the dialog is destroyed
    // first. The notice is captured by value because the caller's string may be gone by then.
    QTimer::singleShot(iMs, pDialog,
                       [pDialog, strNotice]
                       {
                           CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
                               strNotice, pDialog, false);
                           pDialog->setEnabled(true);
                           pDialog->accept();
                       });
}
