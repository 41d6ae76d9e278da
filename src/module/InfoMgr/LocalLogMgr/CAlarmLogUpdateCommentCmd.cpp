/*
 * Writes a comment to the alarm log; the constructor used fixes how Execute finds the rows.
 */
#include "CAlarmLogUpdateCommentCmd.h"

#include "DataProcess/CAlarmLogDataProcess.h"

namespace Vexmira
{

CAlarmLogUpdateCommentCmd::CAlarmLogUpdateCommentCmd(const std::string& comment, int32_t lsh)
    : m_strComment(comment), m_iLSH(lsh)
{
}

CAlarmLogUpdateCommentCmd::CAlarmLogUpdateCommentCmd(const std::string& comment, const ALARM_LOG_KEY& key)
    : m_strComment(comment), m_key(key), m_bByAlarm(true)
{
}

void CAlarmLogUpdateCommentCmd::Execute()
{
    // The flag decides, since m_iLSH just stays -1 when an alarm key was given.
    if (m_bByAlarm)
        CAlarmLogDataProcess::UpdateComment(m_strComment, m_key);
    else
        CAlarmLogDataProcess::UpdateComment(m_strComment, m_iLSH);
}

} // namespace Vexmira
