/*
 * Carries its row as a member, so it can wait as a CLocalLogCmd until Execute writes it.
 */
#pragma once

#include "CLocalLogCmd.h"
#include "DataProcess/CSystemLogDataProcess.h"

namespace Vexmira
{

// Inserts one system-log row.
class CSystemLogInsertCmd : public CLocalLogCmd
{
public:
    explicit CSystemLogInsertCmd(const tagSystemLogData& row);
    void Execute() override;

private:
    tagSystemLogData m_struRow;
};

} // namespace Vexmira
