/*
 * Fills one-column lists with ticked rows and turns the ticks back into link bytes, and looks up
 * outputs and handling boxes. AppendRow sets a tick, IsChecked reads it from the list's model, and
 * StoreTick compares it with the byte.
 */
#include "AlarmActionLists.h"

#include "Public/Table/CTableView.h"

#include <QHeaderView>

#include <iterator>

namespace AlarmActionLists
{

void PrepareList(CTableView* pList)
{
    pList->SetColumnCount(1);
    pList->header()->hide();
}

void AppendRow(CTableView* pList, const QString& strText, bool bChecked)
{
    const int iRow = pList->AppendRow();
    pList->SetItemText(iRow, 0, strText);
    pList->SetItemCheckState(iRow, 0, bChecked);
}

bool IsChecked(const CTableView* pList, int iRow)
{
    return static_cast<Qt::CheckState>(pList->model()->index(iRow, 0).data(Qt::CheckStateRole).toInt()) !=
           Qt::Unchecked;
}

void StoreTick(const CTableView* pList, int iRow, uint8_t& byFlag)
{
    // A byte of 2 stays 2 while its row is ticked and becomes 0 once unticked; a 0 byte newly
    // ticked becomes 1.
    if (IsChecked(pList, iRow) != (byFlag != 0))
        byFlag = byFlag != 0 ? 0 : 1;
}

bool OwnOutputExists(const QDR_ALARMOUT_LIST* pOutputs, int i)
{
    if (pOutputs == nullptr || i < 0 || i >= static_cast<int>(std::size(pOutputs->outputs)))
        return false;
    return pOutputs->outputs[i].size != 0;
}

QCheckBox* BoxOfBit(std::span<const int> bits, std::span<QCheckBox* const> boxes, int iBit)
{
    for (size_t n = 0; n < bits.size() && n < boxes.size(); ++n)
        if (bits[n] == iBit)
            return boxes[n];
    return nullptr;
}

} // namespace AlarmActionLists
