#include "CAlarmLogUpdateCommentCmd.h"

#include "DataProcess/CAlarmLogDataProcess.h"

namespace Vexmira
{

CAlarmLogUpdateCommentCmd::CAlarmLogUpdateCommentCmd(const std::string& comment, int32_t lsh)
    : m_strComment(comment), m_iLSH(lsh)
{
}

void CAlarmLogUpdateCommentCmd::Execute()
{
    CAlarmLogDataProcess::UpdateComment(m_strComment, m_iLSH);
}

} // namespace Vexmira
