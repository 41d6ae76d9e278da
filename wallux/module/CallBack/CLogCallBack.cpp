/*
 * Keeps the three log writer slots callable by storing a stub in the constructor and whenever a
 * setter receives null. Each slot is a separate atomic, so replacing one writer leaves the others
 * alone, but a caller that has already loaded the old pointer can still call it after the swap.
 */
#include "CLogCallBack.h"

namespace Wallux
{

namespace
{

bool StubAddAlarmLog(int32_t, int32_t, int32_t, int32_t, uint32_t, uint32_t, int32_t, const char*,
                     const char*, int32_t)
{
    // Drops the entry and reports it through the result.
    return false;
}

bool StubAddOperationLog(int32_t, int32_t, int32_t, uint32_t, uint32_t, int32_t, const char*, int32_t, bool,
                         int32_t, bool, int32_t)
{
    return false;
}

bool StubAddSystemLog(uint32_t, uint32_t, int32_t, const char*, int32_t)
{
    return false;
}

} // namespace

CLogCallBack::CLogCallBack()
    : m_pAddAlarmLogCallBack(StubAddAlarmLog), m_pAddOperationLogCallBack(StubAddOperationLog),
      m_pAddSystemLogCallBack(StubAddSystemLog)
{
}

void CLogCallBack::SetAddAlarmLogCallBack(AddAlarmLogCallBack pFn)
{
    m_pAddAlarmLogCallBack = pFn != nullptr ? pFn : StubAddAlarmLog;
}

void CLogCallBack::SetAddOperationLogCallBack(AddOperationLogCallBack pFn)
{
    m_pAddOperationLogCallBack = pFn != nullptr ? pFn : StubAddOperationLog;
}

void CLogCallBack::SetAddSystemLogCallBack(AddSystemLogCallBack pFn)
{
    m_pAddSystemLogCallBack = pFn != nullptr ? pFn : StubAddSystemLog;
}

} // namespace Wallux
