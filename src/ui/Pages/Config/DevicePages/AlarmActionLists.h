#pragma once
// The parts the action settings of an alarm input and of the other alarms share: the two ticked lists
// side by side, their rows, and the handling boxes by bit.

#include <quadrel/Quadrel.h>

#include <cstddef>
#include <cstdint>
#include <span>

class CTableView;
class QCheckBox;
class QString;
class QWidget;

namespace AlarmActionLists
{

// One checkable column, no header.
void PrepareList(CTableView* pList);
void AppendRow(CTableView* pList, const QString& strText, bool bChecked);
bool IsChecked(const CTableView* pList, int iRow);
// A link byte follows its row only when the tick changed, so an untouched non-zero byte stays.
void StoreTick(const CTableView* pList, int iRow, uint8_t& byFlag);
// Whether output i of the table exists: its record's size is not 0. None without a table.
bool OwnOutputExists(const QDR_ALARMOUT_LIST* pOutputs, int i);
QCheckBox* BoxOfBit(std::span<const int> bits, std::span<QCheckBox* const> boxes, int iBit);

} // namespace AlarmActionLists
