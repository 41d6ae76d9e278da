/*
 * Copies the row when built; the insert itself waits for Execute.
 */
#include "CAlarmLogInsertCmd.h"

namespace Vexmira
{

CAlarmLogInsertCmd::CAlarmLogInsertCmd(const ALARM_LOG_DATA& row) : m_struRow(row) {}

void CAlarmLogInsertCmd::Execute()
{
    CAlarmLogDataProcess::Insert(m_struRow);
}

} // namespace Vexmira
