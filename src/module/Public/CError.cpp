/*
 * Builds the exception, which keeps its own copy of the message.
 */
#include "CError.h"

namespace Vexmira
{

CError::CError(int level1, const std::string& message, int level2)
    : m_iLevel1(level1), m_iLevel2(level2), m_strMessage(message)
{
}

CError::~CError() = default;

} // namespace Vexmira
