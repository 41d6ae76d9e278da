/*
 * Out-of-line parts of the alarm base class, with the whole-second clock that stamps messages and
 * an inclusive range test: 901 and 909 both pass.
 */
#include "CAlarmInfo.h"

#include <ctime>

namespace Vexmira
{

CAlarmInfo::CAlarmInfo(int32_t sourceType, int32_t sourceLSH, const std::string& sourceText, int64_t time)
    : m_iSourceType(sourceType), m_iSourceLSH(sourceLSH), m_i64Time(time), m_strSourceText(sourceText)
{
}

CAlarmInfo::~CAlarmInfo() = default;

int64_t CurrentAlarmTime()
{
    return static_cast<int64_t>(std::time(nullptr));
}

bool IsVCAAlarmType(int32_t type)
{
    return type >= 901 && type <= 909;
}

} // namespace Vexmira
