#pragma once

#include "CLocalLogCmd.h"

#include <cstdint>
#include <string>

namespace Vexmira
{

// Sets the operator's comment of one alarm-log row, found by its key.
class CAlarmLogUpdateCommentCmd : public CLocalLogCmd
{
public:
    CAlarmLogUpdateCommentCmd(const std::string& comment, int32_t lsh);
    void Execute() override;

private:
    std::string m_strComment;
    int32_t m_iLSH;
};

} // namespace Vexmira
