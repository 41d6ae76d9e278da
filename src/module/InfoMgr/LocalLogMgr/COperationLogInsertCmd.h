/*
 * Carries its row as a member, so CLogRowQueue can hold it as a CLocalLogCmd and run it later.
 */
#pragma once

#include "CLocalLogCmd.h"
#include "DataProcess/COperationLogDataProcess.h"

namespace Vexmira
{

// Inserts one operation-log row.
class COperationLogInsertCmd : public CLocalLogCmd
{
public:
    explicit COperationLogInsertCmd(const tagOperationLogData& row);
    void Execute() override;

private:
    tagOperationLogData m_struRow;
};

} // namespace Vexmira
