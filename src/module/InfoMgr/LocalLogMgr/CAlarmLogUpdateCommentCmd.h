#pragma once

#include "CLocalLogCmd.h"
#include "DataProcess/CAlarmLogDataProcess.h"

#include <cstdint>
#include <string>

namespace Vexmira
{

// Sets the operator's comment of one alarm-log row, found by its key, or of the rows of one alarm.
class CAlarmLogUpdateCommentCmd : public CLocalLogCmd
{
public:
    CAlarmLogUpdateCommentCmd(const std::string& comment, int32_t lsh);
    CAlarmLogUpdateCommentCmd(const std::string& comment, const ALARM_LOG_KEY& key);
    void Execute() override;

private:
    std::string m_strComment;
    int32_t m_iLSH = -1;
    ALARM_LOG_KEY m_key;
    bool m_bByAlarm = false;
};

} // namespace Vexmira
