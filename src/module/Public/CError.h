#pragma once

#include <exception>
#include <string>

namespace Vexmira
{

// The module layer's exception: a kind (level-1 code), a detail code and a message.
class CError : public std::exception
{
public:
    enum Kind
    {
        ObserverFailed = 1,
        UnknownEnumValue = 2,
        SQLiteFailure = 3,
        InconsistentDatabase = 4,
        OutOfMemory = 6,
    };

    CError(int level1, const std::string& message, int level2);
    ~CError() override;

    int GetErrorCodeLevel1() const { return m_iLevel1; }
    int GetErrorCodeLevel2() const { return m_iLevel2; }
    const char* GetErrorMessage() const { return m_strMessage.c_str(); }

private:
    int m_iLevel1;
    int m_iLevel2;
    std::string m_strMessage;
};

} // namespace Vexmira
