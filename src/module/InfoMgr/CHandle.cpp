/*
 * Keeps the message inside the exception, so the pointer from what() lives as long as the
 * exception.
 */
#include "CHandle.h"

#include <utility>

namespace Vexmira
{

CHandleException::CHandleException(std::string strMessage) : m_strMessage(std::move(strMessage)) {}

CHandleException::~CHandleException() = default;

const char* CHandleException::what() const noexcept
{
    return m_strMessage.c_str();
}

} // namespace Vexmira
