/*
 * Holds an alarm-log row by value, so the caller's row may go before Execute inserts it.
 */
#pragma once

#include "CLocalLogCmd.h"
#include "DataProcess/CAlarmLogDataProcess.h"

namespace Vexmira
{

// Inserts one alarm-log row.
class CAlarmLogInsertCmd : public CLocalLogCmd
{
public:
    explicit CAlarmLogInsertCmd(const ALARM_LOG_DATA& row);
    void Execute() override;

private:
    ALARM_LOG_DATA m_struRow;
};

} // namespace Vexmira
