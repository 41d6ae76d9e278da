/*
 * Carries an SQLite result code and its message as an exception, and writes both to the debug
 * output when constructed.
 */
#include "CSQlite3Error.h"

#include <kolt/Kolt.h>

namespace Vexmira
{

CSQlite3Error::CSQlite3Error(int code, const std::string& message) : m_iCode(code), m_strMessage(message)
{
    KOLT_OutputDebug(" ======= sqlite error, code[%d], message[%s] ======= ", m_iCode, m_strMessage.c_str());
}

CSQlite3Error::~CSQlite3Error() = default;

const char* CSQlite3Error::what() const noexcept
{
    return m_strMessage.c_str();
}

} // namespace Vexmira
