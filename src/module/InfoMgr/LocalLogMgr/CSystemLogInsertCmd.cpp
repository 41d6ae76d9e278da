/*
 * Keeps its own row from construction until Execute passes it to CSystemLogDataProcess::Insert.
 */
#include "CSystemLogInsertCmd.h"

namespace Vexmira
{

CSystemLogInsertCmd::CSystemLogInsertCmd(const tagSystemLogData& row) : m_struRow(row) {}

void CSystemLogInsertCmd::Execute()
{
    CSystemLogDataProcess::Insert(m_struRow);
}

} // namespace Vexmira
