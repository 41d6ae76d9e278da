/*
 * Keeps its own row from construction until Execute passes it to COperationLogDataProcess::Insert.
 */
#include "COperationLogInsertCmd.h"

namespace Vexmira
{

COperationLogInsertCmd::COperationLogInsertCmd(const tagOperationLogData& row) : m_struRow(row) {}

void COperationLogInsertCmd::Execute()
{
    COperationLogDataProcess::Insert(m_struRow);
}

} // namespace Vexmira
