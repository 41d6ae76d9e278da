#pragma once

#include <exception>
#include <string>

namespace Vexmira
{

// An SQLite failure: the (extended) result code and SQLite's message.
class CSQlite3Error : public std::exception
{
public:
    CSQlite3Error(int code, const std::string& message);
    ~CSQlite3Error() override;

    const char* what() const noexcept override;
    int GetErrorCode() const { return m_iCode; }
    const std::string& GetErrorMessage() const { return m_strMessage; }

private:
    int m_iCode;
    std::string m_strMessage;
};

} // namespace Vexmira
